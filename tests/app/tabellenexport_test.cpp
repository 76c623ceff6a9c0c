// The spreadsheet export of the year overview in the assembled program: the dialog's proposed
// name, the file a spreadsheet reads with working sums (a first and an appended block), names the
// file system cannot hold and a failed write, each with the dialog left open and nothing changed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../exchange/tabellenlesen.h"
#include "common/arbeitsstand.h"
#include "exchange/exportfenster.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "austauschfixture.h"

namespace soldara {
namespace {

class Tabellenexport : public test::Austauschtest {
protected:
    void faelleanlegen() {
        Austauschtest::faelleanlegen(2);
        fallwaehlen(1);
        monatzeigen(3);
    }
    void oeffnen(int icon) {
        befehlscode = icon;
        zeileniconauswerten();
        formular("Form3").steuer("SSCommand2").klicken();
        ASSERT_TRUE(formulargeladen("Export"));
    }
    Formular& dialog() { return formular("Export"); }
    // The user names the file and exports; a written file is confirmed with its place.
    std::filesystem::path exportieren(const std::string& name, bool geschrieben = true) {
        dialog().steuer("Text1").textsetzen(name);
        const auto datei = benutzer() / (name + ".csv");
        if (geschrieben) dialogskript().antworten(Antwort::ok, "wurde exportiert in die Datei\r" + datei.string());
        dialog().steuer("SSCommand1").klicken();
        return datei;
    }
    static double zahl(const std::string& text) {
        std::string t;
        for (char c : text)
            if (c == ',') t += '.';
            else if (c != '.' && c != ' ') t += c;
        return t.empty() ? 0 : std::stod(t);
    }
};

TEST_F(Tabellenexport, VorschlagNenntTabelleMonatJahrUndFall) {
    faelleanlegen();
    EXPECT_EQ(exportnamevorschlagen(40, 10, 12, 2026, 15, 21), "AN_MÄR_2011_" + fallnamen[0] + "__am_10_12_26_um_15_21");
    Fallkopf[20] = 12;
    EXPECT_EQ(exportnamevorschlagen(39, 1, 2, 2027, 9, 5).substr(0, 15), "AN_AG_JAH_2011_");
    Fallkopf[20] = 0;
    EXPECT_EQ(exportnamevorschlagen(199, 1, 2, 2027, 9, 5).substr(0, 12), "ATZJAN_2011_");
    EXPECT_EQ(exportnamevorschlagen(7, 1, 2, 2027, 9, 5).substr(0, 9), "JAN_2011_");
}

// A case name with characters a file name cannot hold: the dialog takes its own proposal.
TEST_F(Tabellenexport, VorschlagErsetztZeichenDieKeinDateinameTraegt) {
    faelleanlegen();
    oeffnen(47);
    dialog().entladen();
    fallnamen[0] = "Meier/Schulz: \"A*B\"?";
    EXPECT_EQ(exportnamevorschlagen(40, 10, 12, 2026, 15, 21), "AN_MÄR_2011_Meier-Schulz- -A-B--__am_10_12_26_um_15_21");
    formular("Form3").steuer("SSCommand2").klicken();
    const std::string vorschlag = dialog().steuer("Text1").text();
    // The ending beside the name is the one written, drawn in the name's font: a larger one made
    // its small letters read as ".CSV".
    EXPECT_EQ(dialog().steuer("Label2").beschriftung(), ".csv");
    EXPECT_EQ(dialog().steuer("Label2").schrift(), dialog().steuer("Text1").schrift());
    dialogskript().antworten(Antwort::ok, "wurde exportiert");
    dialog().steuer("SSCommand1").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_FALSE(formulargeladen("Export"));
    EXPECT_TRUE(std::filesystem::exists(benutzer() / (vorschlag + ".csv"))) << vorschlag;
}

TEST_F(Tabellenexport, ArbeitgebersichtRechnetInDerTabellenkalkulationWieAufDemSchirm) {
    faelleanlegen();
    oeffnen(48);
    const Gitter& g = formular("Form3").steuer("MSFlexGrid1").gitter();
    const std::string knopf = formular("Form3").steuer("SSCommand7").beschriftung();
    const std::string mitte = g.textmatrix(17, 0);
    const auto datei = exportieren("AG Sicht");
    EXPECT_FALSE(formulargeladen("Export"));
    // The part on screen stays what its button names.
    EXPECT_EQ(formular("Form3").steuer("SSCommand7").beschriftung(), knopf);
    EXPECT_EQ(g.textmatrix(17, 0), mitte);
    formular("Form3").steuer("SSCommand2").klicken();
    exportieren("AG Sicht");
    const test::Tabelle t = test::tabellelesen(datei);
    ASSERT_GE(t.zeilen, 0) << t.fehler;
    const int zweiter = 63 + 2;  // the first block's 63 lines and its two empty lines
    EXPECT_EQ(t.zelle(zweiter + 1, 0), "Import aus SOLDARA2011");
    // Every table line: its caption, twelve months and the year, texts and rates without a sum,
    // amounts as numbers without a blank in front.
    for (int reihe = 6; reihe <= 63; ++reihe) {
        int zellen = 0;
        while (t.text.count({reihe, zellen})) ++zellen;
        // A line ended by ";" reads with one more, empty cell.
        if (zellen > 1) {
            EXPECT_TRUE(zellen == 14 || (zellen == 15 && t.zelle(reihe, 14).empty())) << reihe << " " << zellen;
        }
        for (int spalte = 1; spalte <= 13; ++spalte)
            EXPECT_TRUE(t.zelle(reihe, spalte).empty() || t.zelle(reihe, spalte)[0] != ' ') << reihe << "/" << spalte;
    }
    for (const char* text : {"Steuerklasse", "Krankenkasse", "KV-Beitragssatz", "Kostenstelle"}) {
        int gefunden = 0;
        for (int reihe = 6; reihe <= 63; ++reihe)
            if (t.zelle(reihe, 0) == text) {
                ++gefunden;
                EXPECT_EQ(t.zelle(reihe, 13).rfind("=", 0), std::string::npos) << text;
            }
        EXPECT_EQ(gefunden, 1) << text;
    }
    for (int block : {0, zweiter}) {
        for (int spalte = 1; spalte <= 13; ++spalte) {
            // Personnel costs (row 15), ancillary costs (38) and the total (46) as the grid shows them.
            EXPECT_NEAR(t.formel(block + 31, spalte), zahl(g.textmatrix(15, spalte)), 0.005) << block << "/" << spalte;
            EXPECT_NEAR(t.formel(block + 55, spalte), zahl(g.textmatrix(38, spalte)), 0.005) << block << "/" << spalte;
            EXPECT_NEAR(t.formel(block + 63, spalte), zahl(g.textmatrix(46, spalte)), 0.005) << block << "/" << spalte;
        }
    }
}

TEST_F(Tabellenexport, Druckvorlage45MitDifferenzen) {
    faelleanlegen();
    monatzeigen(5);
    oeffnen(20);
    const Gitter& g = formular("Form3").steuer("MSFlexGrid1").gitter();
    const auto datei = exportieren("Vorlage");
    const test::Tabelle t = test::tabellelesen(datei);
    ASSERT_GE(t.zeilen, 0) << t.fehler;
    EXPECT_EQ(t.zelle(45, 0), "ARBEITGEBERAUFWAND:");
    for (int zeile : {3, 10, 15}) {
        const int reihe = zeile + 6;
        EXPECT_NEAR(t.formel(reihe, 4), zahl(g.textmatrix(zeile, 1)) - zahl(g.textmatrix(zeile, 3)), 0.005) << zeile;
    }
    for (int spalte = 1; spalte <= 3; ++spalte)
        EXPECT_NEAR(t.formel(59, spalte), zahl(g.textmatrix(52, spalte)), 0.005) << spalte;
}

TEST_F(Tabellenexport, UnbrauchbarerNameOderFehlerBeimSchreibenLassenDenDialogOffen) {
    faelleanlegen();
    oeffnen(47);
    const auto vorher = test::ordnerinhalt(benutzer());
    for (const char* name : {"", "a/b", "a:b", ".csv", "a?b"}) {
        dialogskript().antworten(Antwort::ok, "Exportdatei");
        exportieren(name, false);
        EXPECT_TRUE(formulargeladen("Export")) << name;
    }
    // A folder in the file's place: the write fails, the message names the file.
    std::filesystem::create_directory(benutzer() / "Belegt.csv");
    dialogskript().antworten(Antwort::ok, "Belegt.csv");
    exportieren("Belegt", false);
    EXPECT_TRUE(formulargeladen("Export"));
    std::filesystem::remove(benutzer() / "Belegt.csv");
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
    EXPECT_EQ(dialogskript().offen(), 0u);
}

TEST_F(Tabellenexport, FallnameMitSemikolonUndAnfuehrungszeichenBleibtEineZelle) {
    faelleanlegen();
    monatzeigen(5);
    oeffnen(20);
    formular("Form3").steuer("MSFlexGrid1").gitter().textmatrixsetzen(0, 0, "Meier; \"Hans\"");
    const test::Tabelle t = test::tabellelesen(exportieren("Name"));
    ASSERT_GE(t.zeilen, 0) << t.fehler;
    EXPECT_EQ(t.zelle(6, 0), "Meier; \"Hans\"");
}

}  // namespace
}  // namespace soldara
