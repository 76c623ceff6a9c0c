// Page 149 in the assembled program: every case's twelve stored months into the file of the other
// personnel system, read back by Python's csv module, and a folder that cannot take the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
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
#include "testhilfe/dateistoerung.h"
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

// A basic pay typed by hand is no step, wherever the group's step list puts its entry: behind an
// agreement's fixed steps, behind the steps of a civil servant's grade (which the grade and the
// Land set), before a church group's last place, or behind the steps the job title sets (schemes
// 18 and 19). The option's place was written as a step ("Stufe 6", "Stufe 12", "Stufe 5").
TEST_F(Personalfallexport, GrundentgeltLautEingabeIstKeineStufe) {
    struct Fall {
        const char* wer;
        int land, schema, gruppe, dienstbezeichnung, stufe;
        const char* kurztext;  // what every month of the case exports
    };
    const Fall faelle[] = {
        {"TVöD-Bund EG 12", 5, 10, 3, 0, 5, "lt.Eing."},
        {"Bundesbeamter A 11", 0, 0, 8, 0, 11, "lt.Eing."},
        {"Landesbeamter A 11 mit Überleitungsstufen", 3, 0, 8, 0, 15, "lt.Eing."},
        {"Caritas", 5, 8, 3, 0, 11, "lt.Eing."},
        {"Caritas-Pflege", 5, 9, 3, 0, 9, "lt.Eing."},
        {"Caritas-Praktikant", 5, 8, 17, 0, 1, "lt.Eing."},
        {"Kf-TV-Bund", 5, 18, 0, 0, 4, "lt.Eing."},
        {"Kf-TV-Bund mit Dienstbezeichnung", 5, 18, 0, 1, 3, "lt.Eing."},
        {"PKW-F-Land mit Dienstbezeichnung", 5, 19, 2, 3, 3, "lt.Eing."},
        // A step of the table beside them is still a step.
        {"Bundesbeamter A 11 in Stufe 4", 0, 0, 8, 0, 3, "Stufe 4"},
        {"Kf-TV-Bund mit Dienstbezeichnung, dritte Stufe", 5, 18, 0, 1, 2, "Stufe 3"},
    };
    int fall = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wer);
        fallerfassen(fall, [&f](int) {
            test::optionwaehlen(2, f.land);
            test::optionwaehlen(4, f.schema);
            test::optionwaehlen(5, f.gruppe);
            if (f.dienstbezeichnung != 0) test::optionwaehlen(6, f.dienstbezeichnung);
            Fallkopf[7] = static_cast<int16_t>(f.stufe);
            Eingabespalte[7] = 250000;
        });
        monatzeigen(3);
        const std::string knopf = trimmen(form1().steuer("z", 7).beschriftung());
        ASSERT_EQ(knopf.find("lt. Eingabe") != std::string::npos, std::string(f.kurztext) == "lt.Eing.") << knopf;
        ++fall;
    }
    // The last record: the fixture typed case 11 straight into it, so it is a case, not the spare.
    fallwaehlen(fallanzahl);
    seiteoeffnen();
    test::Tempordner ziel;
    t().steuer("Text", 15).textsetzen(ziel.pfad().string() + "/");
    t().steuer("SSCommand4").klicken();
    std::filesystem::path datei;
    for (const auto& e : std::filesystem::directory_iterator(ziel.pfad())) datei = e.path();
    const test::Tabelle tab = test::tabellelesen(datei);
    ASSERT_EQ(tab.zeilen, 1 + 12 * static_cast<int>(std::size(faelle))) << tab.fehler;
    for (size_t i = 0; i < std::size(faelle); ++i)
        for (int monat = 1; monat <= 12; ++monat)
            EXPECT_EQ(tab.zelle(2 + 12 * static_cast<int>(i) + monat - 1, 3), faelle[i].kurztext) << faelle[i].wer << ", Monat " << monat;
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

// The folder flush after the rename fails: the file is in place with every case, the page says
// "Fertig" with the count, and the box says that the cases were exported and what failed after.
TEST_F(Personalfallexport, FehlerNachDemUmbenennenMeldetDenExport) {
    faelleanlegen();
    seiteoeffnen();
    test::Tempordner ziel;
    t().steuer("Text", 15).textsetzen(ziel.pfad().string() + "/");
    test::Dateistoerung stoerung;
    stoerung.fehlerbei([](Dateiaufruf art) { return art == Dateiaufruf::ordnersichern; }, 1);
    dialogskript().antworten(Antwort::ok, "Danach ist fehlgeschlagen");
    t().steuer("SSCommand4").klicken();
    stoerung.aus();
    EXPECT_EQ(dialogskript().offen(), 0u);
    ASSERT_FALSE(dialogskript().protokoll().empty());
    EXPECT_NE(dialogskript().protokoll().back().text.find("Die Personalfälle wurden exportiert in die Datei"), std::string::npos);
    EXPECT_EQ(t().steuer("zeile", 7).beschriftung(), "Fertig");
    EXPECT_EQ(t().steuer("zeile", 6).beschriftung(), "3 exportierte Personalfälle");
    std::filesystem::path datei;
    for (const auto& e : std::filesystem::directory_iterator(ziel.pfad())) datei = e.path();
    EXPECT_EQ(test::tabellelesen(datei).zeilen, 37);
}

}  // namespace
}  // namespace soldara
