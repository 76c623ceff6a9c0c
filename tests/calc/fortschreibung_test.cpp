#include "calc/fortschreibung.h"

#include <gtest/gtest.h>

#include "calc/monatsberechnung.h"
#include "rechenfall.h"
#include "testhilfe/monatsspeicher.h"

namespace soldara {
namespace {

// A year of a case paid by agreement (300,000 cents, holiday pay of 50,000 in line 17 each month),
// stored month by month; month `aktuell` (1 to 12) stays loaded.
struct Jahresfall {
    test::Monatsspeicher* speicher = nullptr;
    explicit Jahresfall(int aktuell) {
        test::rechenfallvorbereiten();
        Fallkopf[4] = 25;
        Fallkopf[17] = 7;
        Eingabespalte[7] = 300000;
        Eingabespalte[17] = 50000;
        speicher = new test::Monatsspeicher;
        for (int m = 1; m <= 12; ++m) {
            Fallkopf[20] = static_cast<int16_t>(m - 1);
            monatstagesetzen();
            monatberechnen();
        }
        monatsnummer = aktuell;
        speicher->laden();
        speicher->schreibungen = 0;
    }
    ~Jahresfall() { delete speicher; }
    const Spalte& gespeichert(int monat) { return speicher->monate[monat].spalte; }
};

TEST(Fortschreibung, BetragErreichtAlleFolgemonate) {
    Jahresfall jahr(3);
    Eingabespalte[7] = 320000;
    aenderungscode = 207;
    aenderungsbetrag = 320000;
    monatneuberechnen();
    for (int m = 1; m <= 2; ++m) EXPECT_EQ(jahr.gespeichert(m)[7], 300000) << m;
    for (int m = 3; m <= 12; ++m) EXPECT_EQ(jahr.gespeichert(m)[7], 320000) << m;
    EXPECT_EQ(Fallkopf[20], 2);  // March is loaded again
    EXPECT_EQ(Rechenspalte[7], 320000);
    EXPECT_GE(jahr.speicher->stammsatzschreibungen, 1);
}

TEST(Fortschreibung, EinmalzahlungBleibtImMonat) {
    Jahresfall jahr(3);
    Eingabespalte[17] = 70000;
    aenderungscode = 217;
    aenderungsbetrag = 70000;
    monatneuberechnen();
    EXPECT_EQ(jahr.gespeichert(3)[17], 70000);
    for (int m = 4; m <= 12; ++m) EXPECT_EQ(jahr.gespeichert(m)[17], 50000) << m;
}

TEST(Fortschreibung, DezemberUndRueckrechnungTragenNichtsWeiter) {
    {
        Jahresfall jahr(12);
        Eingabespalte[7] = 320000;
        aenderungscode = 207;
        aenderungsbetrag = 320000;
        monatneuberechnen();
        EXPECT_EQ(jahr.speicher->schreibungen, 1);
        EXPECT_EQ(jahr.speicher->stammsatzschreibungen, 0);
        for (int m = 1; m <= 11; ++m) EXPECT_EQ(jahr.gespeichert(m)[7], 300000) << m;
    }
    {
        Jahresfall jahr(3);
        rueckrechnungsmodus = 1;
        Rechenspalte[20] = 500000;
        aenderungscode = 207;
        aenderungsbetrag = 320000;
        monatneuberechnen();
        EXPECT_EQ(jahr.speicher->schreibungen, 0);
        EXPECT_EQ(jahr.speicher->stammsatzschreibungen, 0);
    }
}

TEST(Fortschreibung, OhneFolgemonateNurStammsatz) {
    Jahresfall jahr(3);
    folgemonate = false;
    Eingabespalte[7] = 320000;
    aenderungscode = 207;
    aenderungsbetrag = 320000;
    monatneuberechnen();
    EXPECT_EQ(jahr.speicher->schreibungen, 1);
    EXPECT_EQ(jahr.speicher->stammsatzschreibungen, 1);
    EXPECT_EQ(jahr.gespeichert(4)[7], 300000);
}

TEST(Fortschreibung, TageAenderungEinesAngestelltenHaeltAn) {
    Jahresfall jahr(3);
    stammwerte.atzaltvereinbarung = -1;
    Fallkopf[22] = 2;
    aenderungscode = 202;
    aenderungsbetrag = 2500000;
    Eingabespalte[2] = 2500000;
    monatneuberechnen();
    for (int m = 4; m <= 12; ++m) EXPECT_EQ(jahr.gespeichert(m)[2], kalendertage(m - 1, 2011) * 100000) << m;
    EXPECT_EQ(Fallkopf[20], 2);
}

TEST(Fortschreibung, EinmaligeSonderzeileWirdInFolgemonatenNull) {
    Jahresfall jahr(3);
    Fallkopf[42] = 30;
    Eingabespalte[42] = 5000;
    sonderregelcodes[2] = "100000";
    sonderregelziffer(2, 1) = 1;
    aenderungscode = 242;
    aenderungsbetrag = 5000;
    monatneuberechnen();
    EXPECT_EQ(jahr.gespeichert(3)[42], 5000);
    for (int m = 4; m <= 12; ++m) EXPECT_EQ(jahr.gespeichert(m)[42], 0) << m;
}

TEST(Fortschreibung, MerkerUndOptionen) {
    Jahresfall jahr(6);
    steuermerker[2] = 0;
    steuermerkerwert = 0;
    aenderungscode = 309;
    monatneuberechnen();
    for (int m = 7; m <= 12; ++m) EXPECT_EQ(jahr.speicher->monate[m].merker[0][2], 0) << m;
    EXPECT_EQ(jahr.speicher->monate[5].merker[0][2], -1);

    aenderungscode = 141;
    aenderungswert = 0;
    Fallkopf[41] = 0;
    monatneuberechnen();
    for (int m = 7; m <= 12; ++m) EXPECT_EQ(jahr.speicher->monate[m].fallkopf[41], 0) << m;
}

TEST(Fortschreibung, KvCodeFolgtDemSatzDesMonats) {
    Jahresfall jahr(3);
    Fallkopf[46] = 0;
    Fallkopf[37] = 100;  // 15.0 %
    for (auto& monat : kvsatztabelle[0]) monat[0] = Festkomma::ausganzzahl(1500);
    for (int m = 6; m <= 11; ++m) kvsatztabelle[0][static_cast<size_t>(m)][0] = Festkomma::ausganzzahl(1550);
    aenderungscode = 137;
    aenderungswert = 100;
    monatneuberechnen();
    for (int m = 4; m <= 6; ++m) EXPECT_EQ(jahr.speicher->monate[m].fallkopf[37], 100) << m;
    for (int m = 7; m <= 12; ++m) EXPECT_EQ(jahr.speicher->monate[m].fallkopf[37], 110) << m;
}

TEST(Fortschreibung, FolgemonateImDezemberNurNeuberechnet) {
    Jahresfall jahr(12);
    folgemonateberechnen();
    EXPECT_EQ(jahr.speicher->schreibungen, 1);
    EXPECT_EQ(Fallkopf[20], 11);
    EXPECT_EQ(folgemonatslauf, 0);
}

TEST(Fortschreibung, FolgemonateUeberschreibenMitDemAktuellenMonat) {
    Jahresfall jahr(9);
    Eingabespalte[7] = 330000;
    monatberechnen();
    folgemonateberechnen();
    for (int m = 10; m <= 12; ++m) {
        EXPECT_EQ(jahr.gespeichert(m)[7], 330000) << m;
        EXPECT_EQ(jahr.gespeichert(m)[17], 0) << m;
        EXPECT_EQ(jahr.gespeichert(m)[2], kalendertage(m - 1, 2011) * 100000) << m;
    }
    EXPECT_EQ(Fallkopf[20], 8);
    EXPECT_EQ(Rechenspalte[17], 50000);
}

TEST(Fortschreibung, Monatstage) {
    struct Fall { int monat, jahr, tage; };
    const Fall faelle[] = {{1, 2008, 29}, {1, 2011, 28}, {1, 2012, 29}, {3, 2011, 30}, {11, 2011, 31}, {12, 2011, 0}};
    for (auto f : faelle) EXPECT_EQ(kalendertage(f.monat, f.jahr), f.tage) << f.monat << "/" << f.jahr;
}

}  // namespace
}  // namespace soldara
