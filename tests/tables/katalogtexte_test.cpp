// The shipped text catalogues as the running program shows them: every entry an option box offers
// has a text, and a payslip names its month and every deduction.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/programmfixture.h"
#include "calc/kvcode.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "mainwindow/zeilen/auswahlbox.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/hauptdienste.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "printing/druckprobe.h"
#include "printing/druckrahmen.h"
#include "printing/gehaltsdruck.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

const fs::path ausgeliefert = SOLDARA_AUSLIEFERUNG;

// A fresh program folder with the shipped catalogues; the pay tables are the test tables of every
// year, so that no case stops at a missing table.
class Katalogtexte : public test::Programmtest {
protected:
    void mitkatalog(int jahr) {
        programmbeenden();
        for (int j = 2008; j <= 2012; ++j) test::volletarifeschreiben(ordner.pfad(), j);
        fs::copy(ausgeliefert / "Texte", ordner.pfad() / "Texte", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        programmstarten(jahr);
    }
    // The user picks Land, pay scheme and group and shows March again, as after a change.
    void fallanlegen(int land, int schema, int gruppe) {
        fallwaehlen(1);
        monatzeigen(3);
        test::optionwaehlen(2, land);
        test::optionwaehlen(4, schema);
        test::optionwaehlen(5, gruppe);
        monatberechnen();
        monatzeigen(3);
    }
};

// One pay scheme of every family: civil servants A, B, C, W and R, candidates, church employers,
// TVöD and TV-L with their special sections, trainees, interns, minor jobs, BAT, workers.
struct Familie {
    int schema, gruppe;
};
constexpr Familie familien[] = {{0, 9},  {1, 2},  {2, 1},  {3, 1},  {4, 0},  {5, 2},  {8, 5},  {9, 3},  {10, 6},
                                {11, 6}, {13, 4}, {14, 3}, {15, 2}, {18, 1}, {20, 0}, {21, 2}, {22, 4}, {24, 3},
                                {25, 1}, {26, 0}, {27, 1}, {28, 7}, {30, 5}, {31, 4}, {32, 3}, {33, 6}, {34, 5},
                                {35, 2}, {36, 1}, {37, 0}};

TEST_F(Katalogtexte, JedeAngeboteneOptionHatEinenText) {
    for (int jahr = 2008; jahr <= 2012; ++jahr) {
        mitkatalog(jahr);
        // Changing a pay scheme may ask or inform; the boxes are not what this test looks at.
        dialogskript().fehlerhook = [](const std::string&) {};
        for (const auto& f : familien) {
            for (int land : {10, 5, 17}) {
                fallanlegen(land, f.schema, f.gruppe);
                for (int zeile = 0; zeile <= 53; ++zeile) {
                    const Auswahlbox b = auswahlboxbilden(zeile, 9000);
                    if (!b.gezeigt) continue;
                    for (int i = 0; i < b.anzahl(); ++i) {
                        const auto& e = b.eintraege[static_cast<size_t>(i)];
                        EXPECT_TRUE(e.hoehe == 0 || !trimmen(e.text).empty())
                            << jahr << " Schema " << f.schema << " Land " << land << " Zeile " << zeile << " Eintrag " << i;
                    }
                }
                // The month captions of row 20 (no box of its own) name month and year.
                EXPECT_TRUE(trimmen(auswahleintrag(20, 2)).ends_with("März  " + std::to_string(jahr)))
                    << jahr << " Schema " << f.schema << ": " << auswahleintrag(20, 2);
            }
        }
        dialogskript().fehlerhook = [](const std::string& t) { ADD_FAILURE() << t; };
    }
}

TEST_F(Katalogtexte, EbenenKassenUndSteuernSindBenannt) {
    mitkatalog(2011);
    EXPECT_EQ(ebenenbeschriftungen[0], "INFO");
    EXPECT_EQ(ebenenbeschriftungen[2], "REAL");
    EXPECT_EQ(trimmen(auswahleintrag(46, 0)), "Kasse 1");
    EXPECT_EQ(trimmen(auswahleintrag(46, 33)), "Kasse 34");
    EXPECT_EQ(trimmen(auswahleintrag(46, 34)), "Minijob-Zentrale");  // the office of the mini-jobs
    EXPECT_EQ(trimmen(auswahleintrag(50, 0)), "Steuerklasse I");
    EXPECT_EQ(trimmen(auswahleintrag(36, 1)), "Kirchensteuer 9 %");
    EXPECT_EQ(trimmen(auswahleintrag(34, 2)), "Kindergeld für 2 Kinder");
}

TEST_F(Katalogtexte, GehaltsabrechnungMaerz2011) {
    mitkatalog(2011);
    drucker().ausgabesetzen(nullptr);
    drucker().aufzeichnung().leeren();
    fallerfassen(1, [](int) {
        Fallkopf[2] = 10;  // Nordrhein-Westfalen
        Fallkopf[4] = 11;  // TV-L
        Fallkopf[5] = 6;
        Fallkopf[7] = 2;
        Fallkopf[33] = 0;  // class I, no child allowance
        Fallkopf[36] = 1;  // church tax 9 %
        Fallkopf[46] = 0;
        Fallkopf[52] = 0;
        kvcodesetzen();
        Fallkopf[25] = 5;  // VBL West
    });
    monatzeigen(3);
    ASSERT_TRUE(hauptdienste.gehaltsberechnungdrucken);
    hauptdienste.gehaltsberechnungdrucken(3);
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    const std::vector<std::string> zeilen = test::druckzeilen(drucker().aufzeichnung().auftraege().back());
    std::string alles;
    for (const auto& z : zeilen) alles += z + "\n";
    for (const char* text : {"ENTGELT FÜR MÄRZ  2011", "BRUTTO-ENTGELT FÜR MÄRZ  2011", "Lohnsteuer StKl. I / 0,0 KFB",
                             "Solidaritätszuschlag 5,5 %", "Kirchensteuer 9 %", "+ VBL West"})
        EXPECT_NE(alles.find(text), std::string::npos) << text << "\n" << alles;
    drucker().aufzeichnung().leeren();
}

// Land 5's notice on the changed positions of the pay-group list: the list until February 2009
// from the catalogue beside the list by career group from March 2009.
TEST_F(Katalogtexte, BremerHinweisZeigtBeideGruppenlisten) {
    mitkatalog(2009);
    fallanlegen(5, 0, 16);
    Formular& f = formular("Bremen");
    f.zeigen();
    const Steuerelement& vorher = f.steuer("List", 0);
    const Steuerelement& nachher = f.steuer("List", 1);
    ASSERT_EQ(vorher.listenanzahl(), 21u);
    ASSERT_EQ(nachher.listenanzahl(), 17u);
    EXPECT_EQ(vorher.eintrag(0), "Besoldungsgruppe A 2");
    EXPECT_EQ(vorher.eintrag(16), "BesGr. A 13 gehobener Dienst");
    EXPECT_EQ(vorher.eintrag(20), "Besoldungsgruppe A 16");
    EXPECT_EQ(nachher.eintrag(0), "LBGr. 1: Besold.Gr. A 3");
    EXPECT_EQ(nachher.eintrag(16), "LBGr. 2: Besold.Gr. A 16");
    // The list the case offers from March is the right-hand one.
    for (int i = 0; i < 17; ++i) EXPECT_EQ(trimmen(auswahleintrag(5, i)), nachher.eintrag(i)) << i;
    f.steuer("SSCommand2").klicken();
    EXPECT_FALSE(formulargeladen("Bremen"));
}

}  // namespace
}  // namespace soldara
