// The July 2009 pay-transfer window on the assembled program: opened from the main window's
// transition button for a federal A 9 case of 2009, its result carried into July to December,
// its inputs kept in "BesÜG.ttt" and restored after a restart.

#include <cstring>
#include <fstream>
#include <optional>
#include <tuple>

#include "common/belehrungstext.h"
#include "common/besuegsatz.h"
#include "common/stammsatz.h"
#include "mainwindow/blattstand.h"
#include "altoderneu.h"
#include "besuegfall.h"
#include "falscheeingaben.h"
#include "programmfixture.h"
#include "saetzeamort.h"
#include "storage/satzjournal.h"
#include "testhilfe/dateistoerung.h"

namespace soldara {
namespace {

using test::dateiinhalt;

// Record of A 9 m.D. (group index 9) in the federal rows of both tables.
constexpr int a9satz = 1981 + 9;

class Besuegfenster : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        test::volletarifeschreiben(ordner.pfad(), 2009);
        // June 2009: steps 1 to 11 from 2.000,00 by 60,00, job allowance 75,00. July 2009: steps 1
        // to 8 from 2.300,40 by 100,00 (whole euros: 2.300,00 ...), each transitional step 50,00
        // above the step before it.
        Tarifsatz juni, juli;
        for (int i = 0; i < 11; ++i) juni.betraege[size_t(i)] = 200000 + 6000 * i;
        juni.betraege[25] = 7500;
        for (int k = 0; k < 8; ++k) juli.betraege[size_t(k)] = 230040 + 10000 * k;
        for (int k = 0; k < 7; ++k) juli.betraege[size_t(k + 8)] = 235000 + 10000 * k;
        tabellenzeile(6, juni);
        tabellenzeile(7, juli);
        jahrwaehlen(2009);
        ASSERT_EQ(arbeitsjahr, 2009);
    }
    void tabellenzeile(int monat, const Tarifsatz& satz) {
        Satzdatei datei(ordner.pfad() / "Tarife" / ("2009" + std::to_string(monat) + ".ttt"), tarifsatzlaenge);
        datei.schreiben(size_t(a9satz), tarifsatzkodieren(satz));
        tarifstandmerken();  // the test stands for this program here
    }

    Formular& haupt() { return formular("form1"); }
    Formular& b() { return formular("BesÜG"); }

    // A federal civil servant in A 9 m.D., step 5, pay seniority from 1 January 1995, as the user
    // enters it month by month.
    void faelleerfassen() {
        for (int fall : {1, 2})
            fallerfassen(fall, [](int) { test::besuegfalleingeben(); });
    }
    // The carry of case 1 under a crash and a failure at each of its file calls; after each crash
    // `neustarten`, when given, starts the program on what it left.
    test::Altoderneu uebertragenaltoderneu(const std::function<void()>& neustarten) {
        faelleerfassen();
        programmbeenden();
        return test::altoderneupruefen(
            benutzer(),
            [&] {
                programmstarten(2009);
                oeffnen(1);
            },
            [&] { programmbeenden(); }, [&] { b().steuer("SSCommand6").klicken(); }, neustarten);
    }
    void oeffnen(int fall) {
        fallwaehlen(fall);
        monatzeigen(1);
        haupt().steuer("TVD").klicken();
        ASSERT_TRUE(formulargeladen("BesÜG"));
    }
    // The compensatory allowance typed and confirmed with Enter.
    void ausgleichtippen(const char* text) {
        Steuerelement& ausgleich = b().steuer("Ausgleich");
        ausgleich.fokussetzen();
        ausgleich.textsetzen(text);
        ausgleich.tastedruecken(taste::eingabe);
    }
    std::string stammdatei() const { return dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 13)); }
    int16_t merker(int fall) const {
        const std::string d = stammdatei();
        int16_t m = 0;
        std::memcpy(&m, d.data() + size_t(fall - 1) * stammsatzlaenge + 1826, 2);
        return m;
    }
};

TEST_F(Besuegfenster, UebertraegtNachJuliBisDezemberUndStelltNachNeustartWiederHer) {
    faelleerfassen();
    oeffnen(1);
    // The window works on June: the main window shows it now.
    EXPECT_EQ(Fallkopf[20], 5);
    EXPECT_EQ(b().steuer("CGruppe").listenindex(), 9);
    EXPECT_EQ(b().steuer("CBDA").text(), "01.01.1995");
    // 1995 + 14 years is January 2009, + 17 is 2012: step 7 was reached in June.
    EXPECT_EQ(b().steuer("Stufe", 6).wert(), 1);
    EXPECT_EQ(b().steuer("BDA", 7).beschriftung(), "01.01.2012");
    EXPECT_EQ(b().steuer("Allgemeine").text(), "75,00");

    // A compensatory allowance of 5,00 and the performance step 9.
    Steuerelement& ausgleich = b().steuer("Ausgleich");
    ausgleich.fokussetzen();
    ausgleich.textsetzen("5");
    ausgleich.tastedruecken(taste::eingabe);
    b().steuer("StufeL", 8).klicken();
    // 2.360 + 75 + 60,875 + 5 = 2.500,875: 2.501 reaches the transitional step to step 4 (2.550);
    // with step 9 2.480 + 75 + 63,875 + 5 = 2.623,875: 2.624 reaches the one to step 5 (2.650).
    EXPECT_EQ(b().steuer("Grundgehalt", 22).beschriftung(), "2.501,00");
    EXPECT_EQ(b().steuer("GrundgehaltL", 22).beschriftung(), "2.624,00");
    EXPECT_EQ(b().steuer("GrundgehaltÜ", 17).beschriftung(), "100,00");
    EXPECT_EQ(b().steuer("BDAÜ", 6).beschriftung(), "01.01.2012");
    EXPECT_TRUE(b().steuer("BDAÜ", 6).sichtbar());

    const std::string juni = monatsbytes(1, 6);
    const std::string fall2 = dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 7)).substr(monatssatzlaenge);
    b().steuer("SSCommand6").klicken();
    EXPECT_EQ(Fallkopf[20], 6);
    for (int monat = 7; monat <= 12; ++monat) {
        const Monatssatz m = monatssatzvon(1, monat);
        EXPECT_EQ(m.fallkopf[7 - 1], 10) << monat;  // the transitional step to step 4
        EXPECT_EQ(m.fallkopf[5 - 1], 9) << monat;
        EXPECT_EQ(m.fallkopf[1 - 1], 0) << monat;   // the date row holds the next step rise
        EXPECT_EQ(m.fallkopf[9 - 1], 1) << monat;
        EXPECT_EQ(m.datumsfeld, "01.01.2012") << monat;
        EXPECT_EQ(m.zeilen[9], 10000) << monat;
    }
    EXPECT_EQ(merker(1), 22);
    EXPECT_EQ(merker(2), 0);
    EXPECT_EQ(monatsbytes(1, 6).substr(0, 100), juni.substr(0, 100));
    EXPECT_EQ(dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 7)).substr(monatssatzlaenge), fall2);
    EXPECT_FALSE(haupt().steuer("ueberleiten").sichtbar());

    // The file holds the window's inputs at the case's record, byte for byte.
    std::string satz;
    const auto i16 = [&](int v) { satz += char(v & 0xFF), satz += char((v >> 8) & 0xFF); };
    const auto i64 = [&](int64_t v) {
        for (int k = 0; k < 8; ++k) satz += char((v >> (8 * k)) & 0xFF);
    };
    i16(22);
    i16(0);
    std::string name = trimmen(fallnamen[0]);
    satz += name + std::string(35 - name.size(), ' ');
    i16(9);
    i16(6);
    i16(8);
    satz += "01.01.1995";
    i64(750000);
    i64(50000);
    i16(0);
    i16(0);
    satz += std::string(20, '\0');
    EXPECT_EQ(dateiinhalt(benutzer() / "BesÜG.ttt"), satz);

    // A restart, the case shown again: the window takes its inputs from the file, not the case.
    programmbeenden();
    programmstarten(2009);
    oeffnen(1);
    EXPECT_EQ(b().steuer("CBDA").text(), "01.01.1995");
    EXPECT_EQ(b().steuer("CGruppe").listenindex(), 9);
    EXPECT_EQ(b().steuer("Ausgleich").text(), "5,00");
    EXPECT_EQ(b().steuer("Allgemeine").text(), "75,00");
    // The steps follow the restored date, both columns at the same step.
    EXPECT_EQ(b().steuer("Stufe", 6).wert(), 1);
    EXPECT_EQ(b().steuer("Grundgehalt", 22).beschriftung(), "2.501,00");
    b().steuer("SSCommand2").klicken();
    EXPECT_FALSE(formulargeladen("BesÜG"));
}

TEST_F(Besuegfenster, MitAnderemFallImHauptfensterAendertDasUebertragenNichts) {
    faelleerfassen();
    oeffnen(1);
    fallwaehlen(2);
    monatzeigen(1);
    const test::Ordnerinhalt vorher = test::ordnerinhalt(ordner.pfad());
    dialogskript().antworten(Antwort::ok, "anderen Fall");
    b().steuer("SSCommand6").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad())), std::vector<std::string>{});
    EXPECT_EQ(fallnummer, 2);
}

// A write that fails stops the carry with its message, and the case stays as stored.
TEST_F(Besuegfenster, SchreibfehlerBeendetDasUebertragen) {
    faelleerfassen();
    oeffnen(1);
    // The month shown again after the failure is saved as any month shown: it may leave the
    // record journal wiped beside the files, which holds nothing they depend on.
    const test::Ordnerinhalt vorher = test::fallstand(benutzer(), true);
    {
        test::Dateistoerung stoerung;
        stoerung.fehlerbei([](Dateiaufruf a) { return a == Dateiaufruf::schreiben; }, 1);
        dialogskript().antworten(Antwort::ok, "kann nicht");
        b().steuer("SSCommand6").klicken();
        EXPECT_EQ(dialogskript().offen(), 0u);
    }
    EXPECT_EQ(stammwerte.stammsatzmerker, 0);
    EXPECT_EQ(merker(1), 0);
    EXPECT_FALSE(std::filesystem::exists(benutzer() / "BesÜG.ttt"));
    EXPECT_EQ(test::unterschiede(vorher, test::fallstand(benutzer(), true)), std::vector<std::string>{});
}

// The carry changes the master record, July to December and "BesÜG.ttt": a failure or a crash at
// any of its file calls leaves all of them as they were or all carried, never the case marked as
// carried with its months unchanged.
TEST_F(Besuegfenster, UebertragenBeiFehlerUndAbsturzAnJedemDateiaufrufAltOderNeu) {
    const auto bilanz = uebertragenaltoderneu({});
    EXPECT_GT(bilanz.absturzstellen, 10);
    EXPECT_GT(bilanz.fehlerstellen, bilanz.absturzstellen);
}

// The carry of one case costs what it changes: the case's records are written in place, no file of
// the level is replaced or copied, every other case's records keep their bytes. "BesÜG.ttt",
// missing before the first carry, is created whole under its name; the next carry writes it in place.
TEST_F(Besuegfenster, UebertraegtNurDieSaetzeDesFallesAnIhremOrt) {
    faelleerfassen();
    for (int fall : {1, 2}) {
        oeffnen(fall);
        std::vector<Falldatei> dateien = ebenenfalldateien(2009, arbeitsebene);
        dateien.push_back({benutzer() / "soldara11.dim", 0});
        const bool neu = !std::filesystem::exists(benutzer() / "BesÜG.ttt");
        if (!neu) dateien.push_back({benutzer() / "BesÜG.ttt", besuegsatzlaenge});
        test::Saetzeamort ort(dateien);
        b().steuer("SSCommand6").klicken();
        const std::set<std::string> umbenannt =
            neu ? std::set<std::string>{satzjournalname, "BesÜG.ttt"} : std::set<std::string>{satzjournalname};
        // July to December and the master record at least.
        EXPECT_GE(ort.pruefen(fall, umbenannt), 7) << fall;
        EXPECT_EQ(merker(fall), 22);
        EXPECT_FALSE(std::filesystem::exists(benutzer() / satzjournalname));
        b().steuer("SSCommand2").klicken();
    }
    EXPECT_EQ(test::dateiinhalt(benutzer() / "BesÜG.ttt").size(), 2 * besuegsatzlaenge);
}

// A write that puts down only part of its bytes before it fails: the case, "BesÜG.ttt" and the
// month on screen stay as they were, also after a crash right there.
TEST_F(Besuegfenster, HalberSchreibvorgangLaesstDenFallWieErWar) {
    faelleerfassen();
    programmbeenden();
    const int schreibvorgaenge = test::halbgeschriebenpruefen(
        benutzer(),
        [&] {
            programmstarten(2009);
            oeffnen(1);
        },
        [&] { programmbeenden(); }, [&] { b().steuer("SSCommand6").klicken(); }, true);
    EXPECT_GT(schreibvorgaenge, 7);
}

// The settings record (the case and month on screen) goes with the carry: after a crash at any of
// its file calls the next start opens the month the clerk had with the cases as they were, or
// July with the cases carried, never the carry's July over cases not carried.
TEST_F(Besuegfenster, UebertragenAltOderNeuMitDemGezeigtenMonat) {
    const auto bilanz = uebertragenaltoderneu([&] { programmstarten(2009); });
    EXPECT_GT(bilanz.absturzstellen, 10);
}

// "Besoldungsgruppe A 5" of the list (the einfacher Dienst, place 3) takes the old-law date of its
// next step in any step (§ 3 Abs. 1 Satz 3 BesÜG), shown in the window and carried into July to
// December; "Besoldungsgruppe A 6" (place 4) does so only from step 7.
TEST_F(Besuegfenster, A5EinfacherDienstTraegtDenFruehenStufentermin) {
    // Both rows: June steps 1 to 9 from 1.800,00 by 50,00, no job allowance; July steps 1 to 8 from
    // 2.000,00 by 100,00, the transitional steps to steps 5 to 7 at 2.350,00, 2.450,00 and 2.550,00
    // (A 6 also those to steps 2 to 4, at 2.050,00, 2.150,00 and 2.250,00).
    Tarifsatz juni, juli;
    for (int i = 0; i < 9; ++i) juni.betraege[size_t(i)] = 180000 + 5000 * i;
    for (int k = 0; k < 8; ++k) juli.betraege[size_t(k)] = 200000 + 10000 * k;
    for (int k : {11, 12, 13}) juli.betraege[size_t(k)] = 235000 + 10000 * (k - 11);
    Tarifsatz juli6 = juli;
    for (int k : {8, 9, 10}) juli6.betraege[size_t(k)] = 205000 + 10000 * (k - 8);
    for (auto [satz, monat, werte] : {std::tuple{1984, 6, juni}, std::tuple{1984, 7, juli}, std::tuple{1985, 6, juni},
                                      std::tuple{1985, 7, juli6}}) {
        Satzdatei datei(ordner.pfad() / "Tarife" / ("2009" + std::to_string(monat) + ".ttt"), tarifsatzlaenge);
        datei.schreiben(size_t(satz), tarifsatzkodieren(werte));
    }
    tarifstandmerken();  // the test stands for this program here
    for (int fall : {1, 2})
        fallerfassen(fall, [fall](int) {
            test::optionwaehlen(2, 3);
            test::optionwaehlen(4, 0);
            test::optionwaehlen(5, fall == 1 ? 3 : 4);
            test::optionwaehlen(7, 6);
            Steuerelement& datum = formular("form1").steuer("bdabeginn");
            datum.textsetzen("01.02.1993");
            datum.fokussetzen();
            datum.tastedruecken(taste::eingabe);
        });
    oeffnen(1);
    EXPECT_EQ(b().steuer("CGruppe").listenindex(), 3);
    // 1993 + 14 is 2007: step 7 in June, step 8 due on 01.02.2010. 2.100,00 x 1,025 + 10,42 =
    // 2.162,92: 2.163 reaches step 3 (2.200,00).
    EXPECT_EQ(b().steuer("Stufe", 6).wert(), 1);
    EXPECT_EQ(b().steuer("Grundgehalt", 22).beschriftung(), "2.163,00");
    EXPECT_EQ(b().steuer("BDAÜ", 4).beschriftung(), "01.07.2009");
    // Step 4 on the old-law date, not three years on (01.07.2012).
    EXPECT_TRUE(b().steuer("BDAÜ", 6).sichtbar());
    EXPECT_EQ(b().steuer("BDAÜ", 6).beschriftung(), "01.02.2010");
    EXPECT_EQ(b().steuer("BDAÜ", 8).beschriftung(), "01.02.2013");
    b().steuer("SSCommand6").klicken();
    for (int monat = 7; monat <= 12; ++monat) {
        const Monatssatz m = monatssatzvon(1, monat);
        EXPECT_EQ(m.fallkopf[7 - 1], 2) << monat;  // step 3
        EXPECT_EQ(m.datumsfeld, "01.02.2010") << monat;
    }
    b().steuer("SSCommand2").klicken();

    oeffnen(2);
    EXPECT_EQ(b().steuer("CGruppe").listenindex(), 4);
    EXPECT_EQ(b().steuer("Grundgehalt", 22).beschriftung(), "2.163,00");
    EXPECT_EQ(b().steuer("BDAÜ", 4).beschriftung(), "01.07.2009");
    EXPECT_EQ(b().steuer("BDAÜ", 6).beschriftung(), "01.07.2012");
}

// A step chosen with the mouse stands without dates: the carry leaves the main window's date.
TEST_F(Besuegfenster, VonHandGewaehlteStufeVerbirgtDieDaten) {
    faelleerfassen();
    oeffnen(1);
    b().steuer("Stufe", 8).klicken();
    EXPECT_EQ(b().steuer("StufeL", 8).wert(), 1);
    // One step in each column.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(b().steuer("Stufe", i).wert(), i == 8 ? 1 : 0) << i;
        EXPECT_EQ(b().steuer("StufeL", i).wert(), i == 8 ? 1 : 0) << i;
    }
    EXPECT_EQ(b().steuer("CBDA").text(), "__.__.____");
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(b().steuer("BDA", i).sichtbar()) << i;
    for (int r = 0; r < 15; ++r) EXPECT_FALSE(b().steuer("BDAÜ", r).sichtbar()) << r;
    // 2.480 + 75 + 63,875 = 2.618,875: 2.619 reaches the transitional step to step 5.
    EXPECT_EQ(b().steuer("Grundgehalt", 22).beschriftung(), "2.619,00");
    b().steuer("SSCommand6").klicken();
    const Monatssatz juli = monatssatzvon(1, 7);
    EXPECT_EQ(juli.fallkopf[7 - 1], 11);
    EXPECT_EQ(juli.datumsfeld, "01.01.1995");
}

// An amount above every July step, and a July table without the group's amounts, carry nothing.
TEST_F(Besuegfenster, UebertragenVerweigertOhneZuordnung) {
    faelleerfassen();
    oeffnen(1);
    Steuerelement& ausgleich = b().steuer("Ausgleich");
    ausgleich.textsetzen("2000");
    ausgleich.tastedruecken(taste::eingabe);
    const test::Ordnerinhalt vorher = test::ordnerinhalt(ordner.pfad());
    dialogskript().antworten(Antwort::ok, "Überleitungsbetrag über der Endstufe");
    b().steuer("SSCommand6").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad())), std::vector<std::string>{});

    b().steuer("SSCommand2").klicken();
    tabellenzeile(7, Tarifsatz{});
    // The window says so when it opens, and again when the user tries to carry.
    const char* fehlt = "Die Besoldungstabelle Juli 2009 (Tarife/20097.ttt) enthält keine Werte für A 9.";
    dialogskript().antworten(Antwort::ok, fehlt);
    oeffnen(1);
    const test::Ordnerinhalt leer = test::ordnerinhalt(ordner.pfad());
    dialogskript().antworten(Antwort::ok, fehlt);
    b().steuer("SSCommand6").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(test::unterschiede(leer, test::ordnerinhalt(ordner.pfad())), std::vector<std::string>{});
}

// The window stays open when the main window turns to another year, but carries nothing there.
TEST_F(Besuegfenster, UebertraegtNurIm2009) {
    faelleerfassen();
    oeffnen(1);
    jahrwaehlen(2011);
    ASSERT_TRUE(formulargeladen("BesÜG"));
    const test::Ordnerinhalt vorher = test::ordnerinhalt(ordner.pfad());
    dialogskript().antworten(Antwort::ok, "nur im Jahr 2009");
    b().steuer("SSCommand6").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad())), std::vector<std::string>{});
}

// The editor shows the template while the user has no text of his own; closing it stores the
// text as the user's copy and leaves the template as it was.
TEST_F(Besuegfenster, VorlageWirdZurBenutzerkopie) {
    faelleerfassen();
    const std::filesystem::path vorlage = std::filesystem::path(datenpfad) / "Texte" / "Belehrung.txt";
    std::filesystem::create_directories(vorlage.parent_path());
    {
        const auto roh = belehrungstextkodieren("Gegen diesen Bescheid kann Widerspruch erhoben werden.$Ort");
        std::ofstream(vorlage, std::ios::binary).write(reinterpret_cast<const char*>(roh.data()), std::streamsize(roh.size()));
    }
    const std::string vorher = dateiinhalt(vorlage);
    const std::filesystem::path kopie = benutzer() / "Belehrung.txt";
    std::filesystem::remove(kopie);
    oeffnen(1);
    b().steuer("SSCommand5").klicken();
    EXPECT_FALSE(std::filesystem::exists(kopie));  // opening writes nothing
    ASSERT_TRUE(b().steuer("Rechtsmittelträger").sichtbar());
    EXPECT_EQ(b().steuer("Rechtsmittelträger").text(), "Gegen diesen Bescheid kann Widerspruch erhoben werden.$Ort");
    b().steuer("SSCommand8").klicken();
    EXPECT_FALSE(b().steuer("Rechtsmittelträger").sichtbar());
    EXPECT_EQ(dateiinhalt(kopie), vorher);
    EXPECT_EQ(dateiinhalt(vorlage), vorher);
}

// The amount and date fields take what the sheet takes: letters, "1e9", a negative amount and
// twenty nines are refused with the sheet's message, confirmed with Enter or left; the amount
// taken before stays, in the field, the computation and the carried file. An impossible date is
// refused too, and the date before stays.
TEST_F(Besuegfenster, FelderNehmenNurWasDasBlattNimmt) {
    faelleerfassen();
    oeffnen(1);
    Steuerelement& ausgleich = b().steuer("Ausgleich");
    ausgleichtippen("5");
    const std::string betrag = b().steuer("GrundgehaltL", 22).beschriftung();
    ASSERT_EQ(betrag, "2.501,00");
    for (bool verlassen : {false, true})
        for (const auto& f : test::falschebetraege) {
            ausgleich.fokussetzen();
            ausgleich.textsetzen(f.text);
            dialogskript().antworten(Antwort::ok, f.meldung);
            if (verlassen)
                b().steuer("Allgemeine").fokussetzen();
            else
                ausgleich.tastedruecken(taste::eingabe);
            EXPECT_EQ(dialogskript().offen(), 0u) << f.text;
            EXPECT_EQ(ausgleich.text(), "5,00") << f.text;
            EXPECT_EQ(b().steuer("GrundgehaltL", 22).beschriftung(), betrag) << f.text;
        }
    Steuerelement& bda = b().steuer("CBDA");
    bda.fokussetzen();
    bda.textsetzen("31.02.2011");
    dialogskript().antworten(Antwort::ok, "kein gültiges Datum");
    ausgleich.fokussetzen();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(bda.text(), "01.01.1995");
    ausgleich.fokussetzen();
    b().steuer("SSCommand6").klicken();
    // 5,00 euros as the file keeps them, and the date.
    const std::string satz = dateiinhalt(benutzer() / "BesÜG.ttt");
    ASSERT_EQ(satz.size(), 95u);
    EXPECT_EQ(satz.substr(45, 10), "01.01.1995");
    int64_t euro = 0;
    std::memcpy(&euro, satz.data() + 63, 8);
    EXPECT_EQ(euro, 50000);
}

// A damaged "BesÜG.ttt" is named when the window opens; nothing is restored from it, the inputs
// come from the case, and the carry does not write over it. A missing or empty file holds no
// saved inputs, which is no damage: the inputs come from the case and the carry writes the file.
TEST_F(Besuegfenster, BeschaedigteDateiWirdGenanntUndNichtUeberschrieben) {
    faelleerfassen();
    oeffnen(1);
    ausgleichtippen("5");
    b().steuer("SSCommand6").klicken();
    b().steuer("SSCommand2").klicken();
    const std::filesystem::path datei = benutzer() / "BesÜG.ttt";
    const std::string heil = dateiinhalt(datei);
    ASSERT_EQ(merker(1), 22);
    for (const auto& s : test::besuegschaeden(heil)) {
        std::filesystem::remove(datei);
        if (s.inhalt) test::dateischreiben(datei, *s.inhalt);
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = nullptr;
        oeffnen(1);
        std::string gezeigt;
        for (const auto& m : dialogskript().protokoll()) gezeigt += m.text + " | ";
        EXPECT_EQ(gezeigt.find("BesÜG.ttt") != std::string::npos, s.beschaedigt) << s.art << ": " << gezeigt;
        // From the case, not from the file: the compensatory allowance of the carry is not there.
        EXPECT_EQ(b().steuer("Ausgleich").text(), "0,00") << s.art;
        EXPECT_EQ(b().steuer("CBDA").text(), "01.01.1995") << s.art;
        dialogskript().zuruecksetzen();
        b().steuer("SSCommand6").klicken();
        gezeigt.clear();
        for (const auto& m : dialogskript().protokoll()) gezeigt += m.text + " | ";
        if (s.beschaedigt) {
            EXPECT_NE(gezeigt.find("Es wurde nichts übertragen."), std::string::npos) << s.art << ": " << gezeigt;
            EXPECT_EQ(dateiinhalt(datei), *s.inhalt) << s.art;
        } else {
            EXPECT_EQ(gezeigt, "") << s.art;
            EXPECT_EQ(dateiinhalt(datei).size(), 95u) << s.art;
        }
        b().steuer("SSCommand2").klicken();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    }
}

}  // namespace
}  // namespace soldara
