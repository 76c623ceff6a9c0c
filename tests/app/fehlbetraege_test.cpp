// On the pay tables the program ships, amounts they lack are not paid as 0.00 in silence: the
// family allowance of 2010 and 2011 and of the postal area, the allowance of A 13 upper service
// before 2012 and a step the group has no amount for. The month shown says once what is missing
// and how to enter it, "Alle Fälle neu durchrechnen" names such cases, and the step box refuses a
// step without an amount.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc/fortschreibung.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "mainwindow/form1.h"
#include "programmfixture.h"
#include "storage/jahresabschluss.h"

namespace soldara {
namespace {

constexpr int bund = 3;
constexpr int post = 17;
constexpr int a9 = 9;
constexpr int a10 = 10;
constexpr int a13mitzulage = 17;
constexpr int verheiratet = 1;
constexpr int verheiratetzweikinder = 3;

class Fehlbetraege : public test::Programmtest {
protected:
    // Every message box is answered with OK and kept: the shipped tables have no row for a new
    // case's Land, which the program says on each such month shown.
    struct Boxen : Dialogskript {
        std::vector<Dialogaufruf> gezeigt;
        // What the clerk answers and sees while the box is open; OK when not set.
        std::function<Antwort(const Dialogaufruf&)> antwort;
        Antwort meldung(const Dialogaufruf& a) override {
            gezeigt.push_back(a);
            return antwort ? antwort(a) : Antwort::ok;
        }
    } boxen;

    void SetUp() override {
        Programmtest::SetUp();
        // The shipped tables of every year in place of the fixture's full ones.
        programmbeenden();
        std::filesystem::copy(std::filesystem::path(SOLDARA_AUSLIEFERUNG) / "Tarife", ordner.pfad() / "Tarife",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        dialogdienstsetzen(&boxen);
        programmstarten(2011);
    }
    void TearDown() override {
        Programmtest::TearDown();
        dialogdienstsetzen(nullptr);
    }

    // A federal civil servant of pay order A entered into every month of case `fall`.
    void beamtererfassen(int fall, int land, int gruppe, int stufe, int familie) {
        fallerfassen(fall, [=](int) {
            Fallkopf[2] = static_cast<int16_t>(land);
            Fallkopf[4] = 0;
            Fallkopf[5] = static_cast<int16_t>(gruppe);
            Fallkopf[7] = static_cast<int16_t>(stufe);
            Fallkopf[8] = static_cast<int16_t>(familie);
        });
    }

    std::vector<Dialogaufruf> meldungen(const std::string& teil) const {
        std::vector<Dialogaufruf> gefunden;
        for (const Dialogaufruf& a : boxen.gezeigt)
            if (a.text.find(teil) != std::string::npos) gefunden.push_back(a);
        return gefunden;
    }
};

constexpr const char* kopf = "In der Tariftabelle dieses Monats fehlt";

// Each case shown in August of its year: a notice naming what the shipped row lacks, or none
// where the tables carry every amount the case is paid.
TEST_F(Fehlbetraege, MonatNenntWasDerTabelleFehlt) {
    struct Fall {
        const char* name;
        int jahr, land, gruppe, stufe, familie;
        const char* genannt;  // nullptr: no notice
        int zeile;            // the line paid 0.00 for what is missing; -1: a line paid too little
    };
    const Fall faelle[] = {
        {"2009 Post A 9 verheiratet", 2009, post, a9, 4, verheiratet, "der Familienzuschlag", 8},
        {"2010 Post A 9 verheiratet, 2 Kinder", 2010, post, a9, 4, verheiratetzweikinder, "der Familienzuschlag", 8},
        {"2011 Bund A 9 verheiratet", 2011, bund, a9, 4, verheiratet, "der Familienzuschlag", 8},
        {"2011 Bund A 13 g.D. mit Zulage", 2011, bund, a13mitzulage, 4, 0, "die Amtszulage", -1},
        {"2011 Bund A 10 Überleitungsstufe", 2011, bund, a10, 8, 0, "das Grundgehalt der gewählten Stufe", 7},
        {"2012 Bund A 9 verheiratet, 2 Kinder", 2012, bund, a9, 4, verheiratetzweikinder, nullptr, 0},
        {"2012 Bund A 13 g.D. mit Zulage", 2012, bund, a13mitzulage, 4, verheiratet, nullptr, 0},
        {"2012 Bund A 10 Überleitungsstufe", 2012, bund, a10, 8, 0, nullptr, 0},
        {"2011 Bund A 9 ledig", 2011, bund, a9, 4, 0, nullptr, 0},
    };
    int fall = 0;
    for (const Fall& f : faelle) {
        if (f.jahr != arbeitsjahr) {
            jahrwaehlen(f.jahr);
            fall = 0;
        }
        beamtererfassen(++fall, f.land, f.gruppe, f.stufe, f.familie);
        const size_t vorher = meldungen(kopf).size();
        monatzeigen(8);
        // Shown again and computed again: told once.
        monatzeigen(8);
        aenderungscode = 0;
        monatneuberechnen();
        const auto gesagt = meldungen(kopf);
        ASSERT_EQ(gesagt.size(), vorher + (f.genannt ? 1u : 0u)) << f.name;
        if (f.genannt) {
            EXPECT_EQ(gesagt.back().titel, "Hinweis") << f.name;
            EXPECT_NE(gesagt.back().text.find(f.genannt), std::string::npos) << f.name;
            if (f.zeile >= 0) {
                EXPECT_EQ(monatssatzvon(fall, 8).zeilen[static_cast<size_t>(f.zeile)], 0) << f.name;
            }
        }
    }
}

// A federal case of 2010 lacks the family allowance in every month: the clerk paging through its
// months is told once per case and year, not at each month change; the next case is told anew.
TEST_F(Fehlbetraege, EinmalJeFallUndJahr) {
    jahrwaehlen(2010);
    for (int fall : {1, 2}) {
        beamtererfassen(fall, bund, a9, 4, verheiratet);
        const size_t vorher = meldungen(kopf).size();
        for (int monat : {3, 4, 5, 9, 3}) monatzeigen(monat);
        EXPECT_EQ(meldungen(kopf).size(), vorher + 1) << "Fall " << fall;
    }
    fallwaehlen(1);
    monatzeigen(6);
    EXPECT_EQ(meldungen(kopf).size(), 2u);
}

// The notice says how to enter the family allowance; entered so, the month pays it and says no more.
TEST_F(Fehlbetraege, FamilienzuschlagLtEingabe) {
    beamtererfassen(1, bund, a9, 4, verheiratet);
    monatzeigen(3);
    const auto gesagt = meldungen(kopf);
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_NE(gesagt[0].text.find("\"Familienzuschlag lt. Eingabe\""), std::string::npos) << gesagt[0].text;

    Fallkopf[8] = 15;  // "Familienzuschlag lt. Eingabe"
    zeilenwahl = 8;
    auswahlanwenden();
    test::blattfeldeingeben(8, "123,45");
    monatzeigen(4);
    monatzeigen(3);
    EXPECT_EQ(meldungen(kopf).size(), 1u);
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[8], 12345);
    EXPECT_EQ(monatssatzvon(1, 4).zeilen[8], 12345);
}

// A transfer step the shipped table of 2011 holds no amount for is refused in the step box; the
// month keeps its step and its pay. In 2012 the same step has its amount and is taken.
TEST_F(Fehlbetraege, StufeOhneBetragWirdAbgelehnt) {
    beamtererfassen(1, bund, a10, 4, 0);
    monatzeigen(3);
    const int32_t grundgehalt = monatssatzvon(1, 3).zeilen[7];
    ASSERT_GT(grundgehalt, 0);
    Fallkopf[7] = 8;  // "Überleitungsstufe zu Stufe 2"
    zeilenwahl = 7;
    auswahlanwenden();
    ASSERT_EQ(meldungen("keinen Betrag in der gewählten Stufe").size(), 1u);
    EXPECT_EQ(meldungen("keinen Betrag in der gewählten Stufe")[0].titel, "Stufe ohne Betrag");
    EXPECT_EQ(Fallkopf[7], 4);
    EXPECT_EQ(monatssatzvon(1, 3).fallkopf[6], 4);
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[7], grundgehalt);

    jahrwaehlen(2012);
    beamtererfassen(1, bund, a10, 4, 0);
    monatzeigen(3);
    Fallkopf[7] = 8;
    zeilenwahl = 7;
    auswahlanwenden();
    EXPECT_EQ(monatssatzvon(1, 3).fallkopf[6], 8);
    EXPECT_GT(monatssatzvon(1, 3).zeilen[7], 0);
}

// Recalculating all cases names, in its closing message, the cases whose months lack an amount
// and what they lack; the case with every amount is not named.
TEST_F(Fehlbetraege, AlleFaelleNeuBerechnenNenntDieFaelle) {
    beamtererfassen(1, bund, a9, 4, verheiratet);
    beamtererfassen(2, bund, a9, 4, 0);
    beamtererfassen(3, bund, a13mitzulage, 4, verheiratet);
    beamtererfassen(4, bund, a9, 4, 0);  // the last case stays the spare the run leaves out
    const size_t vorher = boxen.gezeigt.size();
    allefaelleneuberechnen();
    const auto gesagt = meldungen("Den Tariftabellen fehlen");
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_EQ(gesagt[0].titel, "Hinweis");
    EXPECT_EQ(gesagt[0].text,
              "Den Tariftabellen fehlen Beträge dieser Personalfälle; sie sind mit 0,00 gerechnet und lt. Eingabe "
              "einzutragen:\rFall 1: Personalfall 1 (Familienzuschlag)\r"
              "Fall 3: Personalfall 3 (Amtszulage A 13, Familienzuschlag)");
    // The question, the closing message, and no notice of a month on the way or of the case shown after.
    EXPECT_EQ(boxen.gezeigt.size(), vorher + 2);
    EXPECT_TRUE(meldungen(kopf).empty());
}

// Carried by f21 from December 2009, a federal case lacking its family allowance in 2010 is told so
// as January 2010 is shown. The screen behind the box is the new year's: its year button and
// January marked and its colours, as the clerk finds them once the box is closed.
TEST_F(Fehlbetraege, NachDemUebertragStehtDasNeueJahrHinterDemHinweis) {
    jahrwaehlen(2009);
    beamtererfassen(1, bund, a9, 4, verheiratet);
    auto markierungen = [] {
        std::vector<std::string> zeilen;
        for (Steuerelement* s : form1().steuerelemente())
            if (s->name() == "year" || s->name() == "mon" || s->name() == "modi" || s->name() == "Abereich")
                zeilen.push_back(s->name() + "(" + std::to_string(s->index()) + ") " + std::to_string(s->hintergrundfarbe()) +
                                 " " + std::to_string(s->aussenfase()) + (s->schrift().fett ? " fett" : ""));
        return zeilen;
    };
    std::vector<std::string> hinterdemhinweis;
    boxen.antwort = [&](const Dialogaufruf& a) {
        if (a.text.find(kopf) != std::string::npos) {
            EXPECT_EQ(arbeitsjahr, 2010);
            hinterdemhinweis = markierungen();
        }
        if (a.knoepfe == Knoepfe::janein) return Antwort::ja;
        if (a.text.find("Das Neuberechnen") != std::string::npos) return Antwort::abbrechen;
        return Antwort::ok;
    };
    form1().steuer("mon", 11).klicken();
    form1().steuer("men", 0).klicken();
    ASSERT_EQ(arbeitsjahr, 2010);
    ASSERT_EQ(meldungen(kopf).size(), 1u);
    const std::vector<std::string> danach = markierungen();
    EXPECT_TRUE(form1().steuer("year", 2).schrift().fett);
    EXPECT_TRUE(form1().steuer("mon", 0).schrift().fett);
    ASSERT_EQ(hinterdemhinweis.size(), danach.size());
    for (size_t i = 0; i < danach.size(); ++i) EXPECT_EQ(hinterdemhinweis[i], danach[i]);
}

}  // namespace
}  // namespace soldara
