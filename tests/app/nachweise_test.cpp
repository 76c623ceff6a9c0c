// The statutory statements in the assembled program: cases typed, computed and saved, the
// statements printed from the menu, their totals checked against the stored month records and
// against the law's figures, and the folder and working state left as they were.

#include <gtest/gtest.h>

#include <numeric>

#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "common/stammsatz.h"
#include "common/uhr.h"
#include "mainwindow/menuebefehle.h"
#include "mainwindow/zeilenerklaerung.h"
#include "platform/drucker.h"
#include "printing/lohnsteuernachweis.h"
#include "printing/nachweisrahmen.h"
#include "programmfixture.h"
#include "storage/einstellungen.h"
#include "storage/fallbestand.h"

namespace soldara {
namespace {

struct Person {
    int land = 2;
    int schema = 12;
    int gruppe = 8;
    int stufe = 3;
    int fonds = 39;         // row 25: 5 to 38 a fund, 39 none
    int steuerklasse = 0;   // row 33
    int kirche = 1;         // row 36: 1 9 %, 3 none
    int kvkasse = 0;        // row 46
    int bekenntnis = 0;     // row 28
};

void person(const Person& p) {
    Fallkopf[2] = static_cast<int16_t>(p.land);
    Fallkopf[4] = static_cast<int16_t>(p.schema);
    Fallkopf[5] = static_cast<int16_t>(p.gruppe);
    Fallkopf[7] = static_cast<int16_t>(p.stufe);
    Fallkopf[25] = static_cast<int16_t>(p.fonds);
    Fallkopf[28] = static_cast<int16_t>(p.bekenntnis);
    Fallkopf[33] = static_cast<int16_t>(p.steuerklasse);
    Fallkopf[36] = static_cast<int16_t>(p.kirche);
    Fallkopf[46] = static_cast<int16_t>(p.kvkasse);
    kvcodesetzen();
}

// The entries of a case, under its name.
test::Eingaben benannt(std::string name, test::Eingaben eingaben) {
    return [name, eingaben](int monat) {
        stammsatz.fallname = name;
        eingaben(monat);
    };
}

const std::string& seitentext(const Druckauftrag& a) {
    static std::string text;
    text.clear();
    for (const auto& s : a.seiten) text += s.klartext() + "\f";
    return text;
}

// The amount as the statements print it.
std::string betrag(int64_t cent) { return nachweisbetrag(cent); }

class Nachweise : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        uhrstellen(Kalendertag{2011, 3, 5});
        drucker().ausgabesetzen(nullptr);
        drucker().abbrechen();
        drucker().aufzeichnung().leeren();
    }
    void TearDown() override {
        uhrstellen(std::nullopt);
        Programmtest::TearDown();
    }
    void menue(const std::string& code) {
        zwischentext = code;
        menueauswertung();
    }
    const std::vector<Druckauftrag>& auftraege() { return drucker().aufzeichnung().auftraege(); }

    // A small level: church tax shared (codes 3 and 5), a civil servant, a mini-job, a case
    // without church, a part-time-retirement top-up in line 34, a child benefit in line 34.
    void ebeneerfassen() {
        fallerfassen(1, benannt("Anna Evangelisch-Katholisch", [](int) { person({.kirche = 1, .kvkasse = 3, .bekenntnis = 3}); }));
        fallerfassen(2, benannt("Bernd Beamter", [](int) { person({.land = 5, .schema = 0, .gruppe = 9, .stufe = 5, .steuerklasse = 21, .kvkasse = 7, .bekenntnis = 5}); }));
        fallerfassen(3, benannt("Carla Minijob", [](int) {
            person({.schema = 26, .gruppe = 0, .stufe = 0, .steuerklasse = 54, .kirche = 3, .kvkasse = 34});
            Fallkopf[37] = 125;
            Eingabespalte[12] = 40000;
        }));
        fallerfassen(4, benannt("Dora Altersteilzeit", [](int) { person({.kirche = 3, .kvkasse = 7, .bekenntnis = 6}); test::optionwaehlen(34, 8); }));
        fallerfassen(5, benannt("Emil Kindergeld", [](int) { person({.kvkasse = 3, .bekenntnis = 1}); test::optionwaehlen(34, 1); }));
        abschliessen();
    }
    // The level as page 150 leaves it: a blank spare behind the last case.
    void abschliessen() {
        reservesichern();
        fallwaehlen(1);
        monatzeigen(3);
    }
};

TEST_F(Nachweise, LohnsteuerMonatSummiertDieGespeichertenZeilen) {
    ebeneerfassen();
    const auto kopf = Fallkopf;
    const auto spalte = Rechenspalte;
    const auto vorher = test::ordnerinhalt(benutzer());
    menue("Y52");
    ASSERT_EQ(auftraege().size(), 1u);
    EXPECT_EQ(Fallkopf, kopf);
    EXPECT_EQ(Rechenspalte, spalte);
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());

    const Lohnsteuernachweis n = lohnsteuernachweismonat(3);
    // Totals from the stored fields, independently of the statement's row builder.
    std::array<int64_t, 11> erwartet{};
    int gelistet = 0;
    for (int fall = 1; fall <= 5; ++fall) {
        const Monatssatz s = monatssatzvon(fall, 3);
        if (s.zeilen[45] == 0) continue;
        ++gelistet;
        erwartet[0] -= s.zeilen[33];
        erwartet[1] -= s.zeilen[35];
        const int64_t c = -s.zeilen[36];
        switch (s.fallkopf[27]) {
            case 0: erwartet[2] += c; break;
            case 1: erwartet[3] += c; break;
            case 3: erwartet[2] += c / 2; erwartet[3] += c - c / 2; break;
            case 5: erwartet[3] += c / 2; erwartet[4] += c - c / 2; break;
            default: break;
        }
        erwartet[5] += s.zeilen[32];
        erwartet[6] += s.arbeitgeberblock[23];
        if (s.fallkopf[33] < 8 || s.fallkopf[33] > 10) erwartet[10] += s.zeilen[34];
    }
    EXPECT_EQ(static_cast<int>(n.zeilen.size()), gelistet);
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(n.summen[i], erwartet[i]) << i;
    // 184,00 child benefit for one child in 2011 (§ 66 EStG), the top-up of case 4 is none.
    EXPECT_EQ(erwartet[10], 18400);
    EXPECT_GT(erwartet[3], 0);
    EXPECT_GT(erwartet[4], 0);

    const std::string text = seitentext(auftraege()[0]);
    EXPECT_NE(text.find("L O H N S T E U E R   -   N A C H W E I S    für den Monat   M Ä R Z   2011"), std::string::npos);
    const int64_t an = erwartet[0] - erwartet[10] + erwartet[1] + erwartet[2] + erwartet[3] + erwartet[4];
    const int64_t ag = erwartet[5] + erwartet[6] + erwartet[7] + erwartet[8] + erwartet[9];
    const size_t z = text.find("= Abzuliefernde Summe");
    ASSERT_NE(z, std::string::npos);
    const std::string zeile = text.substr(z, text.find('\n', z) - z);
    EXPECT_NE(zeile.find(betrag(an)), std::string::npos) << zeile;
    EXPECT_NE(zeile.find(betrag(an + ag)), std::string::npos) << zeile;
    EXPECT_NE(text.find("./. Kindergeld"), std::string::npos);
}

// One case alone: the twelve monthly statements add up, column by column, to the year's.
TEST_F(Nachweise, ZwoelfMonateErgebenDasJahr) {
    fallerfassen(1, benannt("Anna Allein", [](int monat) {
        person({.kirche = 1, .bekenntnis = 3});
        test::optionwaehlen(34, monat <= 6 ? 1 : 11);
    }));
    abschliessen();
    ASSERT_EQ(fallanzahl, 2);
    const Lohnsteuernachweis jahr = lohnsteuernachweisjahr(1);
    ASSERT_EQ(jahr.zeilen.size(), 12u);
    std::array<int64_t, 11> summe{};
    for (int monat = 1; monat <= 12; ++monat) {
        const Lohnsteuernachweis m = lohnsteuernachweismonat(monat);
        for (size_t i = 0; i < 11; ++i) summe[i] += m.summen[i];
    }
    EXPECT_EQ(summe, jahr.summen);
    EXPECT_GT(jahr.summen[10], 0);  // option 11 is child benefit too
    menue("Y56");
    ASSERT_EQ(auftraege().size(), 1u);
    const std::string text = seitentext(auftraege()[0]);
    EXPECT_NE(text.find("L O H N S T E U E R   -   N A C H W E I S    2011   für"), std::string::npos);
    EXPECT_NE(text.find("Dezember  2011"), std::string::npos);
}

}  // namespace
}  // namespace soldara
