// The transfer window into table S on the assembled program: a case of pay scheme 14 in 2009,
// opened from the main window's button, worked through as a clerk does, transferred into its
// November and December, reopened after a restart; the messages of its inputs, its prints, and
// that closing it without a transfer leaves the case and the sheet as they were.

#include <cstring>
#include <optional>
#include <random>
#include <utility>

#include "app/altoderneu.h"
#include "app/saetzeamort.h"
#include "app/sozialfall.h"
#include "common/stammsatz.h"
#include "common/ueberleitungssatz.h"
#include "mainwindow/form1.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "storage/falldateien.h"
#include "storage/satzjournal.h"

namespace soldara {
namespace {

using test::dateiinhalt;

class Sozialfenster : public test::Sozialfalltest {
protected:
    std::filesystem::path sunde() const { return benutzer() / "SundE.ttt"; }
    Ueberleitungssatz gespeichert(int fall) const {
        const std::string roh = dateiinhalt(sunde());
        std::array<std::byte, ueberleitungssatzlaenge> daten{};
        std::memcpy(daten.data(), roh.data() + size_t(fall - 1) * ueberleitungssatzlaenge, daten.size());
        return ueberleitungssatzdekodieren(daten);
    }
    std::string stammbytes(int fall) const {
        return dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 13)).substr(size_t(fall - 1) * stammsatzlaenge, stammsatzlaenge);
    }
    static int16_t i16(const std::string& s, size_t o) { return int16_t(uint8_t(s[o]) | uint8_t(s[o + 1]) << 8); }
    static int32_t i32(const std::string& s, size_t o) {
        return int32_t(uint32_t(uint8_t(s[o])) | uint32_t(uint8_t(s[o + 1])) << 8 | uint32_t(uint8_t(s[o + 2])) << 16 |
                       uint32_t(uint8_t(s[o + 3])) << 24);
    }

    // EG 8 Stufe 3 reached on 01.03.2008, no carried-over amounts but the pay-group allowance
    // `vgz` (euros), into S 8, first case group.
    void eg8nachs8(double vgz = 0, bool fensteroeffnen = true) {
        if (fensteroeffnen) oeffnen();
        ASSERT_TRUE(w().sichtbar());
        el("SSOption1", 0).klicken();
        datumeingeben("01.03.2008");
        enter("Endstufenerhöhung");
        if (vgz != 0) el("VGZ").wertsetzen(vgz);
        enter("VGZ");
        el("EntgeltgruppeS", 10).klicken();
        dialogskript().antworten(Antwort::ok, "von Entgeltgruppe 8 nach Entgeltgruppe S 8");
        el("Mal", 0).klicken();
        ASSERT_TRUE(el("fertig").sichtbar());
    }
    // Case 1 worked through into S 8 in October, as the program starts on it after a crash.
    void startenbisfertig() {
        programmstarten(2009);
        fallwaehlen(1);
        // October as the clerk clicks it, stored in the settings as the month on screen.
        formular("form1").steuer("mon", 9).klicken();
        eg8nachs8();
    }
    // The button `knopf` clicked. Saving closes the window, also when it failed: the clerk opens
    // it again for the next try, which is no part of the operation tried.
    void knopfklicken(const char* knopf) {
        if (!formulargeladen(sozialumstiegname)) {
            const auto pruefung = std::exchange(dateiaufrufpruefung, nullptr);
            eg8nachs8();
            dateiaufrufpruefung = pruefung;
        }
        el(knopf).klicken();
    }
    // The button under a crash and a failure at each of its file calls; each crash followed by a
    // start on what it left.
    test::Altoderneu knopfaltoderneu(const char* knopf) {
        sozialfallanlegen(7, 2);
        programmbeenden();
        return test::altoderneupruefen(
            benutzer(), [&] { startenbisfertig(); }, [&] { programmbeenden(); }, [&] { knopfklicken(knopf); },
            [&] { programmstarten(2009); });
    }
    // The button under a write put down by half at each write in turn.
    int knopfhalbgeschrieben(const char* knopf) {
        sozialfallanlegen(7, 2);
        programmbeenden();
        return test::halbgeschriebenpruefen(
            benutzer(), [&] { startenbisfertig(); }, [&] { programmbeenden(); }, [&] { knopfklicken(knopf); }, true);
    }
};

TEST_F(Sozialfenster, UebertraegtEg8Stufe3NachS8UndZeigtDasNachDemNeustart) {
    sozialfallanlegen(7, 2);
    // November pays a carried-over allowance in row 13, which table S takes over.
    monatzeigen(11);
    test::optionwaehlen(13, 17);
    monatberechnen();
    ASSERT_EQ(monatssatzvon(1, 11).fallkopf[12], 17);
    monatzeigen(10);
    const std::string oktober = monatsbytes(1, 10);
    eg8nachs8();
    EXPECT_EQ(el("Überzuleiten").text(), trimmen(fallnamen[0]));
    EXPECT_EQ(el("Entgeltgruppe", 7).hintergrundfarbe(), rgbfarbe(128, 255, 128));
    // EG 8 leads to S 9 down to S 5 only.
    for (int i = 0; i <= 16; ++i) EXPECT_EQ(el("EntgeltgruppeS", i).aktiv(), i >= 9 && i <= 13) << i;
    EXPECT_EQ(el("Stufe", 2).beschriftung(), "2.500,00");
    EXPECT_EQ(el("Mal", 7).beschriftung(), "Merkmal 9");
    // A click on the chosen text chooses the same case group again, not the seventh after it.
    dialogskript().antworten(Antwort::ok, "von Entgeltgruppe 8 nach Entgeltgruppe S 8");
    el("Mal", 7).klicken();
    EXPECT_EQ(el("Mal", 7).beschriftung(), "Merkmal 9");
    EXPECT_TRUE(el("fertig").sichtbar());
    EXPECT_EQ(el("Entgeltgruppeneu").beschriftung(), "Tabellenentgelt in Entgeltgruppe S 8");
    int stufe = -1;
    for (int k = 0; k <= 5; ++k)
        if (el("minus", k).sichtbar()) stufe = k;
    ASSERT_GE(stufe, 0);
    const std::string naechster = el("Stufes", 9).beschriftung();
    // Nothing reaches the case before the transfer.
    EXPECT_EQ(monatssatzvon(1, 11).fallkopf[4], 7);
    EXPECT_FALSE(std::filesystem::exists(sunde()));

    el("SSCommand5").klicken();
    EXPECT_TRUE(w().sichtbar());
    for (int monat : {11, 12}) {
        const Monatssatz m = monatssatzvon(1, monat);
        EXPECT_EQ(m.fallkopf[3], 14) << monat;
        EXPECT_EQ(m.fallkopf[4], 10) << monat;
        EXPECT_EQ(m.fallkopf[6], stufe) << monat;
        EXPECT_EQ(m.fallkopf[8], 0) << monat;
        EXPECT_EQ(m.fallkopf[12], 0) << monat;
        EXPECT_EQ(m.zeilen[13], 0) << monat;
        if (el("Label2", 17).beschriftung() == "Verbesserung") {
            EXPECT_EQ(m.fallkopf[0], 0) << monat;
            EXPECT_EQ(trimmen(m.datumsfeld), el("BDAneu").beschriftung()) << monat;
        } else {
            EXPECT_EQ(m.fallkopf[0], 3) << monat;
            EXPECT_EQ(trimmen(m.datumsfeld), naechster) << monat;
        }
    }
    // October stays as it was; the main window shows November.
    EXPECT_EQ(test::monatsunterschied(monatsbytes(1, 10), oktober), "");
    EXPECT_EQ(Fallkopf[20], 10);
    const std::string stamm = stammbytes(1);
    EXPECT_EQ(i16(stamm, 1826), 22);
    EXPECT_GE(i32(stamm, 1465), 0);
    const Ueberleitungssatz s = gespeichert(1);
    EXPECT_EQ(trimmen(s.name), trimmen(fallnamen[0]));
    EXPECT_EQ(s.kennung, 0);
    EXPECT_EQ(s.nacheinstellung, 0);
    EXPECT_EQ(s.altgruppenindex, 7);
    EXPECT_EQ(s.altstufe, 2);
    EXPECT_EQ(trimmen(s.stufenbeginn), "01.03.2008");
    EXPECT_EQ(s.sgruppenindex, 10);
    EXPECT_EQ(s.fallgruppensatz, 9);
    // The window moved the main window to November itself; saving afterwards still belongs to
    // the same case.
    el("SSCommand1").klicken();
    EXPECT_FALSE(formulargeladen(sozialumstiegname));
    EXPECT_EQ(gespeichert(1).kennung, 22);

    // A restart: the saved transfer comes back with the same case-group text and the same step.
    programmstarten(2009);
    fallwaehlen(1);
    monatzeigen(10);
    oeffnen();
    ASSERT_TRUE(w().sichtbar());
    EXPECT_EQ(el("Mal", 7).beschriftung(), "Merkmal 9");
    EXPECT_TRUE(el("Ergebnis").sichtbar());
    EXPECT_TRUE(el("fertig").sichtbar());
    EXPECT_TRUE(el("minus", stufe).sichtbar());
    EXPECT_EQ(el("Stufebeginn").text(), "01.03.2008");
    w().entladen();
}

// The transfer changes "SundE.ttt", November, December and the master record and recalculates
// the rest of the year: a failure or a crash at any of its file calls leaves all of it as it was
// or all transferred; a failure after the transfer is complete is not reported as a failed one.
// The month on screen it stores goes with the case: a start after a crash that left the case as it
// was opens October, and showing the month it opens changes nothing stored.
TEST_F(Sozialfenster, UebertragenBeiFehlerUndAbsturzAnJedemDateiaufrufAltOderNeu) {
    const auto bilanz = knopfaltoderneu("SSCommand5");
    EXPECT_GT(bilanz.absturzstellen, 5);
    EXPECT_GT(bilanz.fehlerstellen, bilanz.absturzstellen);
}

// Saving the inputs writes "SundE.ttt" and the marker in the master record together: a failure or a
// crash at any of its file calls leaves both as they were, with no "SundE.ttt" made, or both saved.
TEST_F(Sozialfenster, SpeichernBeiFehlerUndAbsturzAnJedemDateiaufrufAltOderNeu) {
    const auto bilanz = knopfaltoderneu("SSCommand1");
    EXPECT_GT(bilanz.absturzstellen, 3);
}

// The transfer and the saving of one case cost what they change: the case's records are written in
// place, no file of the level is replaced or copied. "SundE.ttt", missing before the transfer, is
// created whole under its name; the saving after it writes it in place.
TEST_F(Sozialfenster, UebertragenUndSpeichernSchreibenNurDieSaetzeDesFallesAnIhremOrt) {
    sozialfallanlegen(7, 2);
    monatzeigen(10);
    eg8nachs8();
    std::vector<Falldatei> dateien = ebenenfalldateien(2009, arbeitsebene);
    dateien.push_back({benutzer() / "soldara11.dim", 0});
    ASSERT_FALSE(std::filesystem::exists(sunde()));
    {
        test::Saetzeamort ort(dateien);
        el("SSCommand5").klicken();
        // November, December and the master record at least.
        EXPECT_GE(ort.pruefen(1, {satzjournalname, "SundE.ttt"}), 3);
    }
    EXPECT_EQ(gespeichert(1).kennung, 0);
    dateien.push_back({sunde(), ueberleitungssatzlaenge});
    test::Saetzeamort ort(dateien);
    el("SSCommand1").klicken();
    EXPECT_GE(ort.pruefen(1, {satzjournalname}), 1);
    EXPECT_EQ(gespeichert(1).kennung, 22);
    EXPECT_FALSE(std::filesystem::exists(benutzer() / satzjournalname));
}

// A write that puts down only part of its bytes before it fails, in the transfer and in the saving:
// the case, "SundE.ttt" and the month on screen stay as they were, also after a crash right there.
TEST_F(Sozialfenster, HalberSchreibvorgangBeimUebertragenLaesstDenFallWieErWar) {
    EXPECT_GT(knopfhalbgeschrieben("SSCommand5"), 3);
}
TEST_F(Sozialfenster, HalberSchreibvorgangBeimSpeichernLaesstDenFallWieErWar) {
    EXPECT_GT(knopfhalbgeschrieben("SSCommand1"), 1);
}

TEST_F(Sozialfenster, UebertragenVerlangtDieFertigeBerechnung) {
    sozialfallanlegen(7, 2);
    oeffnen();
    // The date is due: its field blinks, light green against white.
    Steuerelement& timer = el("Timer1");
    EXPECT_EQ(timer.intervall(), 500);
    timer.ticken();
    EXPECT_EQ(el("Stufebeginn").hintergrundfarbe(), rgbfarbe(192, 255, 192));
    timer.ticken();
    EXPECT_EQ(el("Stufebeginn").hintergrundfarbe(), rgbfarbe(255, 255, 255));
    datumeingeben("01.03.2008");
    const auto vorher = test::ordnerinhalt(benutzer());
    dialogskript().antworten(Antwort::ok, "Bitte stellen Sie die Berechnung fertig,\rbevor Sie sie übertragen.");
    el("SSCommand5").klicken();
    dialogskript().antworten(Antwort::ok, "bevor Sie sie ausdrucken.");
    el("SSCommand4").klicken();
    EXPECT_TRUE(drucker().aufzeichnung().auftraege().empty());
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
}

TEST_F(Sozialfenster, Eg13BleibtOhneUeberleitung) {
    sozialfallanlegen(2, 0);
    dialogskript().antworten(Antwort::ok, "Für die Entgeltgruppen 13 bis 15 gibt es keine Überleitung");
    oeffnen();
    EXPECT_TRUE(w().sichtbar());
    EXPECT_EQ(el("Überzuleiten").text(), "");
    EXPECT_EQ(el("Stufe", 0).beschriftung(), "");
}

TEST_F(Sozialfenster, Eg9HinweisUndS89) {
    sozialfallanlegen(7, 2);
    oeffnen();
    dialogskript().antworten(Antwort::ok, "ist die benachbarte Schaltfläche S8/9 zu aktivieren");
    el("Entgeltgruppe", 6).klicken();
    // EG 9 alone leads to S 15 down to S 7; with S 8/9 only to S 9 and S 8.
    for (int i = 0; i <= 16; ++i) EXPECT_EQ(el("EntgeltgruppeS", i).aktiv(), i >= 3 && i <= 11) << i;
    el("S8").klicken();
    EXPECT_EQ(el("S8").hintergrundfarbe(), rgbfarbe(128, 255, 128));
    for (int i = 0; i <= 16; ++i) EXPECT_EQ(el("EntgeltgruppeS", i).aktiv(), i == 9 || i == 10) << i;
    el("Stufenliste").listenindexsetzen(5);
    EXPECT_EQ(el("Stufenliste").listenindex(), 4);
    EXPECT_FALSE(el("Stufe", 5).sichtbar());
    EXPECT_EQ(el("Jahre", 3).beschriftung(), "(Dauer 9 Jahre)");
    el("S8").klicken();
    for (int i = 0; i <= 16; ++i) EXPECT_EQ(el("EntgeltgruppeS", i).aktiv(), i >= 3 && i <= 11) << i;
    // The switch belongs to EG 9: with EG 8 it stays off.
    el("Entgeltgruppe", 7).klicken();
    el("S8").klicken();
    EXPECT_EQ(el("S8").hintergrundfarbe(), rgbfarbe(224, 224, 224));
}

TEST_F(Sozialfenster, FallgruppeOhneDatumMeldetSich) {
    sozialfallanlegen(7, 2);
    oeffnen();
    el("EntgeltgruppeS", 11).klicken();
    dialogskript().antworten(Antwort::ok, "Es fehlt noch das Datum für den Beginn der Stufe");
    el("Mal", 0).klicken();
    EXPECT_TRUE(el("Ergebnis").sichtbar());
    EXPECT_EQ(el("Mal", 7).beschriftung(), "Merkmal 7");
    EXPECT_FALSE(el("fertig").sichtbar());
    EXPECT_EQ(el("Stufes", 0).beschriftung(), "");
}

TEST_F(Sozialfenster, GuenstigerpruefungBietetStufe5An) {
    sozialfallanlegen(7, 5);
    // EG 8: step 6 only 20 euros above step 5, less than the 2.65 percent raise of step 5.
    Tarifsatz okt;
    for (int i = 0; i <= 5; ++i) okt.betraege[size_t(i)] = oktoberwert(7, i);
    okt.betraege[5] = okt.betraege[4] + 2000;
    tabellezeileschreiben(10, 7, okt);
    oeffnen();
    el("SSOption1", 0).klicken();
    datumeingeben("01.03.2004");
    el("EntgeltgruppeS", 9).klicken();
    dialogskript().antworten(Antwort::ok, "ein höheres Vergleichsentgelt ergibt.");
    el("Mal", 0).klicken();
    EXPECT_TRUE(el("Günstiger").sichtbar());
    EXPECT_EQ(el("Günstiger").hintergrundfarbe(), rgbfarbe(128, 255, 128));
    el("Günstiger").klicken();
    EXPECT_EQ(el("Günstiger").hintergrundfarbe(), rgbfarbe(224, 224, 224));
    EXPECT_FALSE(el("fertig").sichtbar());
}

// A carried-over pay-group allowance of 50 euros (at its amount then) lifts the comparison pay above
// S 8 Stufe 3: the difference of 117,58 is the individual step increase, and November and December
// pay it in line 9 after the transfer, after a restart and however often they are computed again.
TEST_F(Sozialfenster, UebertragungZahltDieIndividuelleStufenerhoehung) {
    sozialfallanlegen(7, 2);
    eg8nachs8(50);
    ASSERT_EQ(el("Label2", 17).beschriftung(), "= individuelle Stufenerhöhung");
    ASSERT_EQ(trimmen(el("Stufes", 7).beschriftung()), "117,58");
    el("SSCommand5").klicken();
    EXPECT_EQ(i32(stammbytes(1), 1465), 11758);
    const auto pruefen = [&](const char* wann) {
        for (int monat : {11, 12}) {
            const Monatssatz m = monatssatzvon(1, monat);
            EXPECT_EQ(m.fallkopf[8], 0) << wann << " " << monat;
            EXPECT_EQ(m.zeilen[9], 11758) << wann << " " << monat;
            EXPECT_EQ(m.monatsbetraege[2], 11758) << wann << " " << monat;
        }
        // October keeps its old group and pays no increase.
        EXPECT_EQ(monatssatzvon(1, 10).zeilen[9], 0) << wann;
    };
    pruefen("Übertrag");
    el("SSCommand1").klicken();

    programmstarten(2009);
    fallwaehlen(1);
    for (int runde = 0; runde < 2; ++runde)
        for (int monat : {11, 12}) {
            monatzeigen(monat);
            monatberechnen();
            EXPECT_EQ(Rechenspalte[9], 11758) << monat;
        }
    pruefen("Neustart");
}

TEST_F(Sozialfenster, GespeicherteWerteWerdenBeimOeffnenRepariert) {
    sozialfallanlegen(7, 2);
    eg8nachs8();
    el("Sonstiges").fokussetzen();
    el("Sonstiges").textsetzen("123,45");
    enter("Sonstiges");
    el("SSCommand1").klicken();
    EXPECT_FALSE(formulargeladen(sozialumstiegname));
    EXPECT_EQ(gespeichert(1).kennung, 22);
    EXPECT_EQ(gespeichert(1).sonstigesbetrag, 123.45f);
    // Reopened, the saved amount comes back.
    oeffnen();
    EXPECT_EQ(el("Sonstiges").text(), "123,45");
    EXPECT_EQ(el("Stufe", 12).beschriftung(), "   123,45");
    EXPECT_EQ(el("Mal", 7).beschriftung(), "Merkmal 9");
    w().entladen();
    // A record with a guaranteed amount of 12000 and an S 8/9 switch of 5 holds values no window
    // wrote: the file is named as damaged, and the window reads the case instead.
    Ueberleitungssatz s = gespeichert(1);
    s.sonstigesbetrag = 12000;
    s.s8 = 5;
    Satzdatei(sunde(), ueberleitungssatzlaenge).schreiben(1, ueberleitungssatzkodieren(s));
    dialogskript().antworten(Antwort::ok, "SundE.ttt ist beschädigt: Satz 1");
    dialogskript().antworten(Antwort::ok, "keine gespeicherte Überleitung");
    oeffnen();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(el("Sonstiges").wert(), 0);
    EXPECT_EQ(el("S8").hintergrundfarbe(), rgbfarbe(224, 224, 224));
    EXPECT_EQ(el("Mal", 7).beschriftung(), "");
}

// The amount fields and the step date take what the sheet takes: letters, "1e9", a negative
// amount and twenty nines are refused with the sheet's message, confirmed with Enter or left, and
// the amount taken before stays in the field, the comparison pay and the saved record. A date
// that no calendar has is refused, and the date before stays.
TEST_F(Sozialfenster, FelderNehmenNurWasDasBlattNimmt) {
    sozialfallanlegen(7, 2);
    eg8nachs8(85.65);
    const std::string summe = el("Stufe", 8).beschriftung();
    const struct {
        const char* text;
        const char* meldung;
    } faelle[] = {{"abc", "Bitte geben Sie eine Zahl ein."},
                  {"1e9", "Bitte geben Sie eine Zahl ein."},
                  {"1.2.3", "Bitte geben Sie eine Zahl ein."},
                  {"-5", "kein negativer Betrag"},
                  {"99999999999999999999", "zu groß"}};
    for (bool verlassen : {false, true})
        for (const auto& f : faelle) {
            el("VGZ").fokussetzen();
            el("VGZ").textsetzen(f.text);
            dialogskript().antworten(Antwort::ok, f.meldung);
            if (verlassen)
                el("Sonstiges").fokussetzen();
            else
                el("VGZ").tastedruecken(13);
            EXPECT_EQ(dialogskript().offen(), 0u) << f.text;
            EXPECT_EQ(el("VGZ").text(), "85,65") << f.text;
            EXPECT_EQ(el("Stufe", 8).beschriftung(), summe) << f.text;
        }
    Steuerelement& datum = el("Stufebeginn");
    datum.fokussetzen();
    datum.textsetzen("31.02.2008");
    dialogskript().antworten(Antwort::ok, "kein gültiges Datum");
    datum.tastedruecken(13);
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(datum.text(), "01.03.2008");
    datum.textsetzen("31.02.2008");
    dialogskript().antworten(Antwort::ok, "kein gültiges Datum");
    el("VGZ").fokussetzen();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(datum.text(), "01.03.2008");
    el("SSCommand1").klicken();
    EXPECT_EQ(gespeichert(1).vgzcent, 8565.0f);
    EXPECT_EQ(trimmen(gespeichert(1).stufenbeginn), "01.03.2008");
}

// Damaged companion files met by the window: a damaged "SundE.ttt" is named, nothing is
// restored from it, and saving does not write over it; a missing or empty one while the case is
// marked as transferred is named as holding no transfer. Damaged texts in "TMerkmale.ttt" are
// named, never shown as a case-group text, and the editor does not write over them.
TEST_F(Sozialfenster, BeschaedigteBegleitdateienWerdenGenanntUndNichtUeberschrieben) {
    sozialfallanlegen(7, 2);
    eg8nachs8();
    el("SSCommand1").klicken();
    ASSERT_EQ(gespeichert(1).kennung, 22);
    const std::filesystem::path texte = std::filesystem::path(datenpfad) / "Texte" / "TMerkmale.ttt";
    const std::string sundeheil = dateiinhalt(sunde()), texteheil = dateiinhalt(texte);
    const auto zufall = [](size_t n) {
        std::mt19937 z(4711);
        std::string s(n, '\0');
        for (char& c : s) c = char(z());
        return s;
    };
    const struct {
        const char* art;
        bool merkmale;                      // TMerkmale.ttt, else SundE.ttt
        std::optional<std::string> inhalt;  // nothing: missing
        bool beschaedigt;
    } schaeden[] = {
        {"SundE Nullbytes", false, std::string(sundeheil.size() * 2, '\0'), true},
        {"SundE Zufallsbytes", false, zufall(sundeheil.size()), true},
        {"SundE abgerissen", false, sundeheil.substr(0, 70), true},
        {"SundE leer", false, std::string(), false},
        {"SundE fehlt", false, std::nullopt, false},
        {"Merkmale Nullbytes", true, std::string(texteheil.size(), '\0'), true},
        {"Merkmale Zufallsbytes", true, zufall(texteheil.size()), true},
        {"Merkmale abgerissen", true, texteheil.substr(0, texteheil.size() - 1), true},
        {"Merkmale leer", true, std::string(), true},
        {"Merkmale fehlt", true, std::nullopt, true},
    };
    for (const auto& s : schaeden) {
        test::dateischreiben(sunde(), sundeheil);
        test::dateischreiben(texte, texteheil);
        const std::filesystem::path datei = s.merkmale ? texte : sunde();
        std::filesystem::remove(datei);
        if (s.inhalt) test::dateischreiben(datei, *s.inhalt);
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = nullptr;
        oeffnen();
        ASSERT_TRUE(formulargeladen(sozialumstiegname)) << s.art;
        std::string gezeigt;
        for (const auto& m : dialogskript().protokoll()) gezeigt += m.text + " | ";
        EXPECT_NE(gezeigt.find(datei.filename().string()), std::string::npos) << s.art << ": " << gezeigt;
        if (s.merkmale) {
            // The saved choice comes back, its text only where the record is text.
            for (unsigned char c : el("Mal", 7).beschriftung()) EXPECT_TRUE(c >= 0x20 || c == '\n' || c == '\r') << s.art;
            el("SSCommand2").klicken();
            el("Merkmalstext").textsetzen("Neu");
            el("HScroll1").wertsetzen(2);
            el("SSCommand6").klicken();
            if (s.beschaedigt && s.inhalt && !s.inhalt->empty()) {
                EXPECT_EQ(dateiinhalt(datei), *s.inhalt) << s.art;
            }
            w().entladen();
        } else {
            // Read from the case: no case group chosen.
            EXPECT_EQ(el("Mal", 7).beschriftung(), "") << s.art;
            EXPECT_FALSE(el("fertig").sichtbar()) << s.art;
            eg8nachs8(0, false);
            el("SSCommand1").klicken();
            if (s.beschaedigt) {
                EXPECT_EQ(dateiinhalt(datei), *s.inhalt) << s.art;
            } else {
                EXPECT_EQ(gespeichert(1).kennung, 22) << s.art;
            }
        }
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    }
}

TEST_F(Sozialfenster, SpeichernIn2010AendertKeineDatei) {
    sozialfallanlegen(7, 2);
    eg8nachs8();
    el("SSCommand1").klicken();
    jahrwaehlen(2010);
    // The case carried into 2010 with its transfer marker.
    fallwaehlen(1);
    monatzeigen(10);
    test::optionwaehlen(4, 14);
    stammwerte.stammsatzmerker = 22;
    monatberechnen();
    const auto vorher = test::ordnerinhalt(benutzer());
    ASSERT_EQ(Fallkopf[4], 14);
    ASSERT_EQ(stammsatz.stammsatzmerker, 22);
    oeffnen();
    ASSERT_TRUE(w().sichtbar());
    // The saved transfer of 2009, computed on the tables of October and November 2009.
    EXPECT_EQ(el("Mal", 7).beschriftung(), "Merkmal 9");
    EXPECT_EQ(el("Stufe", 2).beschriftung(), "2.500,00");
    dialogskript().antworten(Antwort::ok, "Speichern ist nur möglich, wenn das Jahr 2009 eingestellt ist.");
    el("SSCommand1").klicken();
    EXPECT_FALSE(formulargeladen(sozialumstiegname));
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
}

// The sheet as the main window shows it: every caption and text of form1.
std::vector<std::string> blatt() {
    std::vector<std::string> texte;
    for (Steuerelement* s : formular("form1").steuerelemente()) texte.push_back(s->pfadname() + "=" + s->text());
    return texte;
}

TEST_F(Sozialfenster, SchliessenOhneUebertragHinterlaesstNichts) {
    sozialfallanlegen(7, 2);
    const auto dateien = test::ordnerinhalt(benutzer());
    const auto kopf = Fallkopf;
    const std::string datum = datumsfeld;
    const Spalte rechen = Rechenspalte, eingabe = Eingabespalte;
    const int monat = monatsnummer;
    const auto sheet = blatt();
    eg8nachs8();
    el("Sonstiges").wertsetzen(50);
    // A click into the main window closes the transfer window without saving.
    formular("form1").aktivieren();
    EXPECT_FALSE(formulargeladen(sozialumstiegname));
    EXPECT_EQ(Fallkopf, kopf);
    EXPECT_EQ(datumsfeld, datum);
    EXPECT_EQ(Rechenspalte, rechen);
    EXPECT_EQ(Eingabespalte, eingabe);
    EXPECT_EQ(monatsnummer, monat);
    EXPECT_EQ(blatt(), sheet);
    EXPECT_TRUE(test::unterschiede(dateien, test::ordnerinhalt(benutzer())).empty());
}

TEST_F(Sozialfenster, OeffnenIm2009ZeigtDenOktober) {
    sozialfallanlegen(7, 2);
    monatzeigen(3);
    oeffnen();
    EXPECT_EQ(Fallkopf[20], 9);
    EXPECT_EQ(monatsnummer, 10);
    EXPECT_TRUE(w().sichtbar());
}

TEST_F(Sozialfenster, DrucktPruefgitterUndBlatt) {
    sozialfallanlegen(6, 3);
    oeffnen();
    el("SSOption1", 0).klicken();
    el("S8").klicken();
    datumeingeben("01.11.2009");
    el("EntgeltgruppeS", 10).klicken();
    el("Mal", 0).klicken();
    ASSERT_TRUE(el("fertig").sichtbar());
    el("Probe").klicken();
    ASSERT_TRUE(el("Prüfung").sichtbar());
    const Gitter& g = el("SETabelle").gitter();
    EXPECT_EQ(g.zeilen(), 328);
    EXPECT_EQ(g.spalten(), 12);
    EXPECT_EQ(g.textmatrix(0, 2), "  Entgeltgr. 9");
    EXPECT_EQ(g.verbund(0, 2).spalte2, 4);
    EXPECT_EQ(g.textmatrix(2, 1), "2009  November");
    EXPECT_EQ(g.textmatrix(2, 2), "4");
    EXPECT_EQ(g.textmatrix(2, 3), "1");
    EXPECT_EQ(g.textmatrix(327, 1), "2036  Dezember");
    el("Image1").klicken();
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    const Druckauftrag& liste = drucker().aufzeichnung().auftraege()[0];
    EXPECT_GT(liste.seiten.size(), 1u);
    EXPECT_NE(liste.seiten[0].klartext().find("Gegenüberstellung des Entgelts vor und nach der Überleitung"), std::string::npos);
    el("SSCommand10").klicken();
    EXPECT_FALSE(el("Prüfung").sichtbar());

    // The sheet: the window re-laid for paper, printed as a picture, then put back.
    std::vector<std::tuple<std::string, int32_t, int32_t, int32_t, int32_t, bool>> vorher;
    for (Steuerelement* s : w().steuerelemente())
        if (s->name() != "Überleitungshinweis") vorher.emplace_back(s->pfadname(), s->links(), s->oben(), s->breite(), s->hoehe(), s->sichtbar());
    el("SSCommand4").klicken();
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 2u);
    EXPECT_EQ(drucker().aufzeichnung().auftraege()[1].seiten.at(0).bilder.size(), 1u);
    std::vector<std::tuple<std::string, int32_t, int32_t, int32_t, int32_t, bool>> nachher;
    for (Steuerelement* s : w().steuerelemente())
        if (s->name() != "Überleitungshinweis") nachher.emplace_back(s->pfadname(), s->links(), s->oben(), s->breite(), s->hoehe(), s->sichtbar());
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(el("Überleitungshinweis").beschriftung(), "am 1. Oktober 2005 vom BAT in den TVöD übergeleitet");
    EXPECT_EQ(el("Titelalt").hintergrundfarbe(), rgbfarbe(192, 255, 192));
    EXPECT_EQ(el("Ergebnis").hintergrundfarbe(), rgbfarbe(255, 255, 192));
}

}  // namespace
}  // namespace soldara
