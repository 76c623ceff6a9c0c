// Page 148 in the assembled program: cases from the other personnel system's files, written into
// the stored cases after the question, recalculated and carried; refused files leave the user
// folder byte for byte as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/falscheeingaben.h"
#include "common/arbeitsstand.h"
#include "common/stammsatz.h"
#include "common/tarifsatz.h"
#include "exchange/personalfallimport.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/ersetzungsjournal.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "altoderneu.h"
#include "austauschfixture.h"
#include "testhilfe/dateistoerung.h"

namespace soldara {
namespace {

// One record of the file: fields 1 to `anzahl`, the given ones filled, the others empty.
std::string satz(const std::map<int, std::string>& felder, int anzahl = 87, const char* ende = "\r\n") {
    std::string s;
    for (int f = 1; f <= anzahl; ++f) {
        if (f > 1) s += ';';
        if (auto it = felder.find(f); it != felder.end()) s += it->second;
    }
    return s + ende;
}

std::map<int, std::string> person(const std::string& name, int monat = 0) {
    return {{1, std::to_string(monat)}, {2, name}, {3, "1"}, {5, "5"}, {7, "10"}, {8, "5"}, {10, "3"},
            {11, "250000"}, {36, "x"}, {57, "1"}, {81, "38,5"}, {82, "38,5"}};
}

class Personalfallimport : public test::Austauschtest {
protected:
    std::filesystem::path dateischreiben(const std::string& name, const std::string& inhalt) {
        const auto pfad = quelle.pfad() / name;
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad;
    }
    // The page as the user leaves it after clicking the file in the file list.
    void seiteoeffnen(const std::filesystem::path& datei, int format = 0, int ab = 1) {
        importseiteoeffnen(datei, format, ab);
    }
    void importieren() { tablett().steuer("SSCommand4").klicken(); }
    std::string name(int fall) {
        return fallnamen.size() >= static_cast<size_t>(fall) ? fallnamen[static_cast<size_t>(fall - 1)] : "";
    }
    test::Tempordner quelle;
};

// The first target case takes a whole number by the sheet's rules: letters, "1e9", a sign and more
// cases than the import fills are refused and the field keeps the number taken; a 0 becomes 1.
TEST_F(Personalfallimport, ErsterDatensatzNimmtNurWasDasBlattNimmt) {
    hauptdienste.tablettseitezeigen(148);
    Formular& t = tablett();
    Steuerelement& ab = t.steuer("tdbnumber", 1);
    test::eingeben(ab, "3");
    test::allefalschen(ab, t.steuer("Text", 15), [&](const char* text) { EXPECT_EQ(ab.text(), "3") << text; });
    test::eingeben(ab, "0");
    EXPECT_EQ(ab.text(), "1");
}

TEST_F(Personalfallimport, SeiteOeffnetMitGesperrtemKnopfUndUmschaltbarerDateiwahl) {
    faelleanlegen(1);
    hauptdienste.tablettseitezeigen(148);
    Formular& t = tablett();
    EXPECT_FALSE(t.steuer("SSCommand4").aktiv());
    EXPECT_EQ(t.steuer("Text", 15).text(), "");
    const Gitter& g = t.steuer("MSFlexGrid1").gitter();
    EXPECT_TRUE(t.steuer("MSFlexGrid1").sichtbar());
    EXPECT_EQ(g.textmatrix(91, 0), "89");
    EXPECT_EQ(g.textmatrix(91, 1), "");
    EXPECT_EQ(g.textmatrix(6, 2), "String \"MM/JJJJ\"");
    t.steuer("SSCommand3").klicken();
    EXPECT_TRUE(t.steuer("File1").sichtbar());
    EXPECT_FALSE(t.steuer("MSFlexGrid1").sichtbar());
    t.steuer("SSCommand3").klicken();
    EXPECT_FALSE(t.steuer("Drive1").sichtbar());
    EXPECT_TRUE(t.steuer("MSFlexGrid1").sichtbar());
}

// Three people from case 2 on: case 2 exists, so the user is asked; the second person has a
// January and a June record. The cases are stored, recalculated and carried, the log shown.
TEST_F(Personalfallimport, Ab2007UeberschreibtNachRueckfrageUndSetztFort) {
    faelleanlegen(3);
    auto anna = person("Anna Berg");
    anna[5] = "200";      // Land beyond its codes: two lines (20, 200) and 0
    anna[4] = "13/2005";  // month 13: a line and January
    auto bernd = person("M\xfcller, Bernd");
    auto juni = person("M\xfcller, Bernd", 5);
    juni[11] = "260000";
    juni[8] = "6";
    const auto datei = dateischreiben("import.dat", satz(anna) + satz(bernd) + satz(juni) + satz(person("Carla Dorn")));
    seiteoeffnen(datei, 0, 2);
    ASSERT_TRUE(tablett().steuer("SSCommand4").aktiv());
    dialogskript().antworten(Antwort::ja, "Ersetzt werden die Personalfälle Nr. 2 „Personalfall 2“ und Nr. 3 „Personalfall 3“ des Jahres 2011. Fortfahren?");
    dialogskript().antworten(Antwort::ok, "Datensatz 2, Bundesland (Zeile 2) korrigiert von 20 auf 0");
    importieren();
    EXPECT_EQ(dialogskript().offen(), 0u);
    const auto& log = dialogskript().protokoll().back();
    EXPECT_EQ(log.text,
              "Datensatz 2, Dienstalter (Datum in Zeile 7) Monat korrigiert von 13 auf 01\r"
              "Datensatz 2, Bundesland (Zeile 2) korrigiert von 20 auf 0\r"
              "Datensatz 2, Bundesland (Zeile 2) korrigiert von 200 auf 0\r");
    EXPECT_TRUE(tablett().steuer("zeile", 7).sichtbar());
    EXPECT_EQ(tablett().steuer("zeile", 6).beschriftung(), "3 importierte Personalfälle");
    EXPECT_EQ(name(2), "Anna Berg");
    EXPECT_EQ(name(3), "Müller. Bernd");
    EXPECT_EQ(name(4), "Carla Dorn");
    EXPECT_EQ(name(1), "Personalfall 1");
    EXPECT_GE(fallanzahl, 5);
    EXPECT_EQ(fallnummer, 2);
    const Monatssatz jan2 = monatssatzvon(2, 1);
    EXPECT_EQ(jan2.fallkopf[1], 0);  // Land corrected
    EXPECT_EQ(jan2.fallkopf[3], 10);
    EXPECT_EQ(jan2.zeilen[0], 3850000);
    EXPECT_EQ(jan2.datumsfeld.substr(0, 10), "01.01.2005");
    // Bernd: January carried up to May, the June record from June on.
    EXPECT_EQ(monatssatzvon(3, 5).fallkopf[4], 5);
    EXPECT_EQ(monatssatzvon(3, 6).fallkopf[4], 6);
    EXPECT_EQ(monatssatzvon(3, 12).fallkopf[4], 6);
    EXPECT_EQ(monatssatzvon(3, 6).fallkopf[19], 5);
    // After a restart the cases are there as stored.
    programmbeenden();
    programmstarten(2011);
    EXPECT_EQ(name(4), "Carla Dorn");
    EXPECT_EQ(monatssatzvon(3, 12).fallkopf[4], 6);
}

TEST_F(Personalfallimport, NeinAufDieRueckfrageAendertNichts) {
    faelleanlegen(2);
    const auto datei = dateischreiben("import.dat", satz(person("Anna Berg")));
    seiteoeffnen(datei, 0, 1);
    const auto vorher = test::ordnerinhalt(benutzer());
    dialogskript().antworten(Antwort::nein, "Fortfahren?");
    importieren();
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
    EXPECT_FALSE(tablett().steuer("zeile", 7).sichtbar());
}

// Files that cannot be taken: a message naming what is wrong, the user folder byte for byte as
// before, the first case's name included.
TEST_F(Personalfallimport, DefekteDateienWerdenGanzAbgelehnt) {
    faelleanlegen(2);
    const std::string gut = satz(person("Anna Berg"));
    auto betrag = person("Bernd");
    betrag[11] = "2500,00";
    auto tausender = person("Bernd");
    tausender[13] = "1.234,56";
    auto zahl = person("Bernd");
    zahl[15] = "12x";
    auto stunden = person("Bernd");
    stunden[82] = "-38,5";
    // A figure that is not wholly a number would be taken by its leading digits.
    auto verdorben = [&](int feld, const char* wert) {
        auto p = person("Bernd");
        p[feld] = wert;
        return gut + satz(p);
    };
    struct Fall {
        const char* name;
        std::string inhalt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"import.dat", verdorben(81, "1e3"), "Zeile 2, Feld 81 (reguläre Wochenstundenzahl): \"1e3\" ist keine Zahl."},
        {"import.dat", verdorben(81, "38x"), "Zeile 2, Feld 81 (reguläre Wochenstundenzahl): \"38x\" ist keine Zahl."},
        {"import.dat", verdorben(81, "38.5.5"), "Zeile 2, Feld 81 (reguläre Wochenstundenzahl): \"38.5.5\" ist keine Zahl."},
        {"import.dat", verdorben(5, "5a"), "Zeile 2, Feld 5 (Bundesland): \"5a\" ist keine ganze Zahl (Kennzahl)."},
        {"import.dat", verdorben(3, "1.5"), "Zeile 2, Feld 3 (Dienstalter): \"1.5\" ist keine ganze Zahl"},
        {"import.dat", verdorben(86, "ja"), "Zeile 2, Feld 86 (U1 (Entgeltfortzahlung)): \"ja\""},
        {"import.dat", "", "handelt es sich nicht um eine"},
        {"import.dat", "x" + gut, "handelt es sich nicht um eine"},
        {"import.DAT", gut, "import.dat"},
        {"import.dat", satz(person("Anna Berg"), 87, ""), "Zeile 1, Feld 87 mitten in einem Datensatz"},
        {"import.dat", "0;Anna\n1;2\n", "Zeile 1, Feld 3 mitten in einem Datensatz"},
        // Implausible values in a later record: refused before the first case is touched.
        {"import.dat", gut + gut + satz(person("Bernd")).substr(0, 40), "Die Datei endet in Zeile 3, Feld"},
        {"import.dat", gut + satz(person("Bernd", 13)), "Zeile 2, Feld 1 (Angabe des Startmonats): \"13\" ist kein Startmonat"},
        {"import.dat", gut + satz(stunden), "Zeile 2, Feld 82 (Teilzeit Wochenstundenzahl): \"-38.5\" ist negativ"},
        {"import.dat", gut + satz(person("Bernd"), 200), "Zeile 2: Der Datensatz hat mehr als 89 Felder"},
        // Fields missing: the case would lose every field the record leaves out.
        {"import.dat", gut + "0;Bernd\r\n", "Zeile 2: Der Datensatz hat nur 2 Felder"},
        {"import.dat", gut + satz(person("\xe6\x95\xb0\xe6\x8d\xae")), "Zeile 2, Feld 2 (PersonalNr#VertragsNr#/): Der Name \"数据\" ist in UTF-8"},
        {"import.dat", gut + satz(betrag), "Zeile 2, Feld 11 (Grundgehalt): \"2500.00\" ist kein Betrag in ganzen Cent"},
        {"import.dat", gut + satz(tausender), "Zeile 2, Feld 13 (Ortszuschlag)"},
        {"import.dat", gut + satz(zahl), "Zeile 2, Feld 15"},
        // Bytes of no text in the name and the date (field 3, a figure, now holds one): taken to
        // the question, and "Nein" changes nothing.
        {"import.dat", "0;A\x01\x02;1;\xff\xfe" + std::string(83, ';') + "\r" + std::string("\x00\x01", 2), ""},
        {"import.dat", "0;A;\xff\xfe" + std::string(84, ';') + "\r", "Zeile 1, Feld 3 (Dienstalter): \"\xc3\xbf\xc3\xbe\" ist keine ganze Zahl"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        const auto datei = dateischreiben(f.name, f.inhalt);
        seiteoeffnen(datei, 0, 1);
        const auto vorher = test::ordnerinhalt(benutzer());
        if (*f.meldung == 0) dialogskript().antworten(Antwort::nein, "Ersetzt wird");
        else dialogskript().antworten(Antwort::ok, f.meldung);
        importieren();
        EXPECT_EQ(dialogskript().offen(), 0u);
        EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
        EXPECT_EQ(name(1), "Personalfall 1");
        std::filesystem::remove(datei);
        tablettschliessen();
    }
}

// A failure while the cases are put in place (the disk full, say) leaves every case as it was.
TEST_F(Personalfallimport, SchreibfehlerLaesstAlleFaelleWieSieWaren) {
    faelleanlegen(2);
    const auto datei = dateischreiben("import.dat", satz(person("Anna Berg")) + satz(person("Bernd")) + satz(person("Carla")));
    seiteoeffnen(datei, 0, 2);
    const auto vorher = test::ordnerinhalt(benutzer());
    ersetzungsunterbrechung = [](int stufe) {
        if (stufe == 1) throw Dateifehler("Kein Platz auf dem Datenträger");
    };
    dialogskript().antworten(Antwort::ja, "Ersetzt wird der Personalfall Nr. 2 „Personalfall 2“ des Jahres 2011. Fortfahren?");
    dialogskript().antworten(Antwort::ok, "abgebrochen; es wurde nichts verändert.\rKein Platz auf dem Datenträger");
    importieren();
    ersetzungsunterbrechung = nullptr;
    EXPECT_EQ(dialogskript().offen(), 0u);
    for (const auto& d : test::unterschiede(vorher, test::ordnerinhalt(benutzer()))) ADD_FAILURE() << d;
    EXPECT_FALSE(tablett().steuer("zeile", 7).sichtbar());
    EXPECT_EQ(name(2), "Personalfall 2");
    EXPECT_EQ(fallanzahl, 3);
}

// After an import cut short by a crash (before each changing file call) the next start opens on
// the case and month the clerk had, or on the first imported case in January; after one whose
// tidying failed (the January file not opened again) the program shows that first case, loaded
// from the files, and takes the next entry there.
TEST_F(Personalfallimport, UnterbrochenerOderHalbAufgeraeumterImportZeigtDenFallDesSachbearbeiters) {
    namespace fs = std::filesystem;
    faelleanlegen(2);
    fallwaehlen(1);
    form1().steuer("mon", 3).klicken();
    const auto datei = dateischreiben("import.dat", satz(person("Anna Berg")) + satz(person("Bernd")) + satz(person("Carla")));
    programmbeenden();
    const fs::path vorlage = ordner.pfad() / "Vorlage", abbrueche = ordner.pfad() / "Abbrueche";
    fs::copy(benutzer(), vorlage, fs::copy_options::recursive);
    auto beginnen = [&] {
        fs::remove_all(benutzer());
        fs::copy(vorlage, benutzer(), fs::copy_options::recursive);
        programmstarten(2011);
        ASSERT_EQ(fallnummer, 1);
        ASSERT_EQ(monatsnummer, 4);
        seiteoeffnen(datei, 0, 3);
        dialogskript().antworten(Antwort::ja, "Fortfahren?");
    };
    // The crash points, from one run.
    beginnen();
    int stellen = 0;
    test::Dateistoerung stoerung;
    stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
        std::error_code ec;
        if (!test::aendernderaufruf(art) || (art == Dateiaufruf::oeffnen && fs::exists(pfad, ec))) return;
        fs::copy(benutzer(), abbrueche / std::to_string(stellen++), fs::copy_options::recursive);
    };
    fs::create_directories(abbrueche);
    dialogskript().fehlerhook = nullptr;
    stoerung.zaehlen();
    importieren();
    stoerung.aus();
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    ASSERT_EQ(name(3), "Anna Berg");
    programmbeenden();
    ASSERT_GT(stellen, 10);
    for (int n : test::stichprobe(stellen, 16)) {
        const int i = n - 1;
        fs::remove_all(benutzer());
        fs::copy(abbrueche / std::to_string(i), benutzer(), fs::copy_options::recursive);
        dialogskript().zuruecksetzen();
        prozessstarten();
        const bool alt = fallnummer == 1 && monatsnummer == 4, erster = fallnummer == 3 && monatsnummer == 1;
        EXPECT_TRUE(alt || erster) << "Absturz vor Aufruf " << i << ": Fall " << fallnummer << ", Monat " << monatsnummer;
        programmbeenden();
    }
    fs::remove_all(abbrueche);

    // The tidying: once the journal is gone, the January file does not open again.
    beginnen();
    dialogskript().fehlerhook = nullptr;
    dateiaufrufpruefung = [getauscht = false, fertig = false](Dateiaufruf art, const fs::path& pfad) mutable {
        if (art == Dateiaufruf::loeschen && pfad.filename() == journalname) getauscht = true;
        if (getauscht && !fertig && art == Dateiaufruf::oeffnen && pfad.filename() == falldateiname(2011, ebeneinfo, 1)) {
            fertig = true;
            throw Dateifehler(test::Dateistoerung::fehlermeldung(art, pfad));
        }
        return true;
    };
    importieren();
    dateiaufrufpruefung = nullptr;
    bool abgeschlossen = false;
    for (const auto& m : dialogskript().protokoll()) abgeschlossen = abgeschlossen || m.titel == "Vorgang abgeschlossen";
    EXPECT_TRUE(abgeschlossen);
    dialogskript().zuruecksetzen();
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    EXPECT_TRUE(arbeitsdateienbereit());
    EXPECT_EQ(fallnummer, 3);
    EXPECT_EQ(monatsnummer, 1);
    EXPECT_EQ(name(3), "Anna Berg");
    // The next entry is stored on that case, and every other case keeps what the import gave.
    const std::string zweiter = monatsbytes(4, 1);
    test::blattfeldeingeben(13, "55,55");
    EXPECT_EQ(monatssatzvon(3, 1).zeilen[13], 5555);
    EXPECT_EQ(monatsbytes(4, 1), zweiter);
    EXPECT_EQ(monatssatzvon(1, 4).zeilen[13], 0);
    fs::remove_all(vorlage);
}

// Cases whose employment has no pay tables yet are named in the import's closing log, under its
// title, where they used to bring one box each (10,000 boxes for 10,000 cases).
TEST_F(Personalfallimport, FehlendeTariftabellenStehenImSchlussprotokoll) {
    faelleanlegen(1);
    // A TVöD employee of the municipalities in Niedersachsen; the year's row of the table emptied.
    fallerfassen(1, [](int) {
        Fallkopf[2] = 9;
        Fallkopf[4] = 12;
        Fallkopf[5] = 8;
        Fallkopf[7] = 3;
    });
    monatzeigen(1);
    tarifzeileschreiben(Tarifsatz{});
    auto tvoed = [](const std::string& name, int monat = 0) {
        auto p = person(name, monat);
        p[5] = "9";
        p[7] = "12";
        p[8] = "8";
        return p;
    };
    const auto datei = dateischreiben("import.dat", satz(tvoed("Anna")) + satz(tvoed("Bernd")) + satz(tvoed("Bernd", 6)) +
                                                         satz(person("Carla")) + satz(tvoed("Dora")));
    seiteoeffnen(datei, 0, 2);
    const size_t vorher = dialogskript().protokoll().size();
    dialogskript().antworten(Antwort::ok, "Derzeit sind für die Dienstverhältnisse dieser Personalfälle");
    importieren();
    EXPECT_EQ(dialogskript().offen(), 0u);
    const auto& protokoll = dialogskript().protokoll();
    ASSERT_EQ(protokoll.size(), vorher + 1) << "one closing log, no box per case";
    EXPECT_EQ(protokoll.back().titel, "Import von Personalfällen: Protokoll");
    EXPECT_NE(protokoll.back().text.find("Tariftabellen verfügbar:\rFall 2: Anna\rFall 3: Bernd\rFall 5: Dora\r"),
              std::string::npos)
        << protokoll.back().text;
    EXPECT_EQ(name(4), "Carla");
}

TEST_F(Personalfallimport, Bis2006UebersetztDasDienstverhaeltnisUndLiestHundertstelStunden) {
    faelleanlegen(1);
    auto alt = person("Alt");
    alt[7] = "3";  // pay scheme 4
    alt[8] = "2";
    alt[81] = "3850";
    alt[9] = "20";  // beyond this format's 19
    auto unbekannt = person("Unbekannt");
    unbekannt[7] = "40";
    const auto datei = dateischreiben("import.txt", satz(alt, 84) + satz(unbekannt, 87));
    seiteoeffnen(datei, 1, 2);
    dialogskript().antworten(Antwort::ok, "Dienstbezeichnung (Zeile 6) korrigiert von 20 auf 0");
    importieren();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_NE(dialogskript().protokoll().back().text.find("Datensatz 3, Dienstverhältnis (Zeile 4) korrigiert von 40 auf 0"),
              std::string::npos);
    const Monatssatz a = monatssatzvon(2, 1);
    EXPECT_EQ(a.fallkopf[3], 4);
    EXPECT_EQ(a.zeilen[0], 3850000);
    EXPECT_EQ(monatssatzvon(3, 1).fallkopf[3], 0);
    EXPECT_EQ(name(3), "Unbekannt");
}

}  // namespace
}  // namespace soldara
