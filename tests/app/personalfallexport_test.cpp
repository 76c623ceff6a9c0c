// Page 149 in the assembled program: every case's twelve stored months into the file of the other
// personnel system, read back by Python's csv module, and a folder that cannot take the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../exchange/tabellenlesen.h"
#include "calc/jahreswerte.h"
#include "common/arbeitsstand.h"
#include "exchange/personalfallexport.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "austauschfixture.h"

namespace soldara {
namespace {

class Personalfallexport : public test::Austauschtest {
protected:
    void faelleanlegen() {
        Austauschtest::faelleanlegen(3);
        fallwaehlen(2);
        monatzeigen(4);
    }
    void seiteoeffnen() { hauptdienste.tablettseitezeigen(149); }
    Formular& t() { return tablett(); }
};

TEST_F(Personalfallexport, JederFallZwoelfZeilenMit43FeldernAusDenGespeichertenMonaten) {
    faelleanlegen();
    const int fall = fallnummer, monat = monatsnummer;
    seiteoeffnen();
    EXPECT_TRUE(t().steuer("MSFlexGrid1").sichtbar());
    EXPECT_EQ(t().steuer("MSFlexGrid1").gitter().textmatrix(3, 1), "Name");
    test::Tempordner ziel;
    t().steuer("Text", 15).textsetzen(ziel.pfad().string() + "/");
    t().steuer("SSCommand4").klicken();
    ASSERT_TRUE(t().steuer("zeile", 7).sichtbar());
    EXPECT_EQ(t().steuer("zeile", 6).beschriftung(), "3 exportierte Personalfälle");
    std::filesystem::path datei;
    for (const auto& e : std::filesystem::directory_iterator(ziel.pfad())) datei = e.path();
    ASSERT_EQ(datei.filename().string().substr(0, 4), "PKO_");
    const std::string roh = test::dateiinhalt(datei);
    EXPECT_EQ(roh.find("\r\r"), std::string::npos);
    const test::Tabelle tab = test::tabellelesen(datei);
    ASSERT_EQ(tab.zeilen, 37) << tab.fehler;
    EXPECT_EQ(tab.zelle(1, 0), datei.stem().string());
    for (int reihe = 2; reihe <= 37; ++reihe) {
        EXPECT_FALSE(tab.zelle(reihe, 42).empty()) << reihe;
        EXPECT_TRUE(tab.zelle(reihe, 43).empty()) << reihe;
    }
    // Case 3, May: line 2 + 2 * 12 + 4.
    const Monatssatz s = monatssatzvon(3, 5);
    EXPECT_EQ(tab.zelle(30, 1), "5");
    EXPECT_EQ(tab.zelle(30, 2), "2011");
    EXPECT_EQ(tab.zelle(30, 4), exportbetrag(s.monatsbetraege[0]));
    EXPECT_EQ(tab.zelle(30, 22), exportbetrag(s.zeilen[27]));
    EXPECT_EQ(tab.zelle(30, 31), exportbetrag((2 * avhalbsatz.roh() + 50) / 100));
    EXPECT_EQ(tab.zelle(30, 31), "3,00");
    // The main window still works on its case and month.
    EXPECT_EQ(fallnummer, fall);
    EXPECT_EQ(monatsnummer, monat);
}

// A basic pay typed by hand is no step: the option's place in the step list (the sixth entry of
// a TVöD group up to 6) was written as "Stufe 6".
TEST_F(Personalfallexport, GrundentgeltLautEingabeIstKeineStufe) {
    faelleanlegen();
    fallerfassen(1, [](int) {
        Fallkopf[7] = 5;
        Eingabespalte[7] = 250000;
    });
    monatzeigen(3);
    ASSERT_EQ(trimmen(form1().steuer("z", 7).beschriftung()), "Basisentgelt lt. Eingabe");
    seiteoeffnen();
    test::Tempordner ziel;
    t().steuer("Text", 15).textsetzen(ziel.pfad().string() + "/");
    t().steuer("SSCommand4").klicken();
    std::filesystem::path datei;
    for (const auto& e : std::filesystem::directory_iterator(ziel.pfad())) datei = e.path();
    const test::Tabelle tab = test::tabellelesen(datei);
    ASSERT_EQ(tab.zeilen, 37) << tab.fehler;
    for (int reihe = 2; reihe <= 13; ++reihe) EXPECT_EQ(tab.zelle(reihe, 3), "lt.Eing.") << reihe;
    EXPECT_EQ(tab.zelle(14, 3), "Stufe 4") << "case 2 in January keeps its step";
}

TEST_F(Personalfallexport, OrdnerOhneSchreibrechtMeldetUndSchreibtNichts) {
    faelleanlegen();
    seiteoeffnen();
    test::Tempordner ziel;
    const auto fehlt = ziel.pfad() / "fehlt";
    t().steuer("Text", 15).textsetzen(fehlt.string() + "/");
    dialogskript().antworten(Antwort::ok, "konnte nicht geschrieben werden");
    t().steuer("SSCommand4").klicken();
    EXPECT_FALSE(t().steuer("zeile", 7).sichtbar());
    EXPECT_TRUE(std::filesystem::is_empty(ziel.pfad()));
    EXPECT_EQ(dialogskript().offen(), 0u);
}

}  // namespace
}  // namespace soldara
