#include "calc/tarifwerte.h"

#include <gtest/gtest.h>

#include "calc/monatsberechnung.h"
#include "common/monatssatz.h"
#include "rechenfall.h"
#include "testhilfe/tariftabellen.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

struct Tarifumgebung {
    test::Tempordner ordner;
    explicit Tarifumgebung(const test::Tarifinhalt& inhalt, int jahr = 2011) {
        test::jahrestabellenschreiben(ordner.pfad(), jahr, inhalt);
        test::tarifdateienoeffnen(ordner.pfad(), jahr);
    }
    ~Tarifumgebung() { test::tarifdateienschliessen(); }
};

Tarifsatz reihe(std::initializer_list<std::pair<int, int32_t>> werte) {
    Tarifsatz satz;
    for (auto [i, w] : werte) satz.betraege[static_cast<size_t>(i)] = w;
    return satz;
}

// Steps 0 to 14 rising by 10000 from 200000; family shares from element 15.
Tarifsatz stufenreihe() {
    Tarifsatz satz;
    for (int i = 0; i <= 14; ++i) satz.betraege[static_cast<size_t>(i)] = 200000 + 10000 * i;
    for (int i = 15; i <= 26; ++i) satz.betraege[static_cast<size_t>(i)] = 1000 * (i - 14);
    return satz;
}

void fall(int jahr, int monat, int land, int schema, int gruppe) {
    test::rechenfallvorbereiten(jahr, monat);
    Fallkopf[2] = static_cast<int16_t>(land);
    Fallkopf[4] = static_cast<int16_t>(schema);
    Fallkopf[5] = static_cast<int16_t>(gruppe);
}

TEST(Tarifwerte, Satznummern) {
    struct Fall { int jahr, land, schema, gruppe; bool west; int ost; int32_t nummer; };
    const Fall faelle[] = {
        {2011, 0, 0, 0, false, 0, 1},
        {2011, 5, 10, 3, false, 0, 3463},
        {2011, 2, 37, 7, false, 0, 1935},
        {2011, 0, 21, 12, false, 0, 372},
        {2011, 1, 14, 20, false, 0, 899},
        {2009, 0, 11, 21, false, 0, 178},
        {2009, 0, 11, 19, false, 0, 0},     // the lookup changes nothing
        {2010, 0, 11, 21, false, 0, 201},
        {2009, 4, 2, 5, true, 1, 2740},
        {2010, 4, 2, 5, true, 1, 2680},
        {2009, 2, 0, 3, true, 0, 1 + 60 + 3 + 1320},  // Berlin under the West rule
        {2011, 0, 25, 0, false, 0, 0},      // pay by agreement has no row
    };
    for (const auto& f : faelle) {
        fall(f.jahr, 0, f.land, f.schema, f.gruppe);
        leistungsmerker[1] = f.west ? 1 : 0;
        ostschalter = f.ost;
        EXPECT_EQ(tarifsatznummerermitteln(), f.nummer) << f.jahr << " Land " << f.land << " Schema " << f.schema;
    }
}

TEST(Tarifwerte, ZulagenzeilenAusDemZulagenabschnitt) {
    // Code 40: band 2, column 4; pay scheme 10 reads the section of TVöD Bund (offset 18).
    Tarifumgebung tabelle({{627 + 18, reihe({{4, 12345}})}, {3 * 660 + 114, reihe({{4, 777}})}});
    fall(2011, 0, 0, 10, 3);
    Fallkopf[13] = 40;
    tabellenfaktor = 0.5;
    tarifwertelesen();
    EXPECT_EQ(Rechenspalte[13], 6172);  // 6172.5 to the even cent
    EXPECT_EQ(Eingabespalte[13], 6172);

    // West box in an East Land before 2010: the allowances of the West civil servants in the East.
    fall(2009, 0, 3, 3, 0);
    Fallkopf[13] = 40;
    leistungsmerker[1] = 1;
    ostschalter = 1;
    tarifwertelesen();
    EXPECT_EQ(Rechenspalte[13], 777);

    // Code 0 of a civil servant: the user's amount stands.
    fall(2011, 0, 0, 5, 0);
    Eingabespalte[12] = 4321;
    tarifwertelesen();
    EXPECT_EQ(Rechenspalte[12], 4321);
}

TEST(Tarifwerte, DienstbezeichnungVierMindertDieStufen) {
    Tarifsatz satz = stufenreihe();
    satz.betraege[23] = 500;
    Tarifumgebung tabelle({{200 + 3, satz}});
    fall(2011, 0, 0, 12, 3);
    Fallkopf[6] = 4;
    tarifwertelesen();
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(tarifwerte[static_cast<size_t>(i)], satz.betraege[static_cast<size_t>(i)] - 500) << i;
    for (int i = 6; i <= 26; ++i) EXPECT_EQ(tarifwerte[static_cast<size_t>(i)], satz.betraege[static_cast<size_t>(i)]) << i;
}

TEST(Tarifwerte, Grundgehalt) {
    struct Fall { int schema, gruppe, stufe, stufen; int32_t zeile7; int32_t zeile52; };
    const Fall faelle[] = {
        {10, 3, 5, 0, 99999, 0},      // entry from step 5
        {10, 3, 4, 0, 240000, 0},
        {21, 12, 0, 0, 240000, 0},
        {21, 9, 0, 0, 200000, 0},
        {3, 0, 4, 4, 99999, 0},       // the step of an amount by entry
        {3, 0, 3, 4, 230000, 0},
    };
    for (const auto& f : faelle) {
        Tarifumgebung tabelle({{tarifabschnittstart(f.schema) + f.gruppe - (f.schema == 21 && f.gruppe >= 10 ? 10 : 0), stufenreihe()}});
        fall(2011, 0, 0, f.schema, f.gruppe);
        Fallkopf[7] = static_cast<int16_t>(f.stufe);
        stufenzahl = f.stufen;
        Eingabespalte[7] = 99999;
        Rechenspalte[53] = 0;
        tarifwertelesen();
        EXPECT_EQ(Rechenspalte[7], f.zeile7) << f.schema << "/" << f.gruppe << "/" << f.stufe;
        EXPECT_EQ(Rechenspalte[52], f.zeile52);
    }
}

// A typed basic pay takes the multiplier from its month but not the factor of line 51; computed
// again from the same entry (the month keeps it apart from the line) it gives the same pay.
TEST(Tarifwerte, EingabeMitMultiplikatorOhneFaktor) {
    Tarifumgebung tabelle({{49, stufenreihe()}});
    fall(2011, 5, 0, 3, 0);
    Fallkopf[7] = 4;
    stufenzahl = 4;
    Eingabespalte[7] = 100000;
    tabellenfaktor = 0.5;
    beamtenmultiplikator = Festkomma::ausroh(9950);
    beamtenmultiplikatorab = 3;
    tarifwertelesen();
    EXPECT_EQ(Rechenspalte[7], 99500);
    EXPECT_TRUE(eingabeskaliert[0]);
    tarifwertelesen();
    EXPECT_EQ(Rechenspalte[7], 99500);
    EXPECT_EQ(Eingabespalte[7], 100000);
    Fallkopf[7] = 3;
    tarifwertelesen();
    EXPECT_EQ(Rechenspalte[7], 114425);  // 230000 x 0.995 x 0.5
    EXPECT_FALSE(eingabeskaliert[0]);
}

TEST(Tarifwerte, Familienzuschlag) {
    struct Fall { int schema; int option; int art3; int32_t kennung; int32_t erwartet; };
    // Element 15 = 1000, 16 = 12345, 17 = 3000, 18 = 4000 ... (stufenreihe with 16 odd).
    const Fall faelle[] = {
        {2, 1, 1, 0, 6173 + 1000},          // half the married share, made even first
        {2, 1, 0, 0, 12345 + 1000},
        {2, 0, 0, 0, 1000},
        {2, 3, 0, 0, 12345 + 1000 + 4000},     // married base + element 18
        {2, 16, 0, 12100000, 12345 + 1000 + 3000},
        {2, 16, 0, 12120000, 12345 + 1000 + 4000},
        {2, 16, 0, 10100000, 3000},
        {8, 4, 0, 0, 3 * 1000},             // church scheme from 2008: (o - 1) x element 15
    };
    for (const auto& f : faelle) {
        Tarifsatz satz = stufenreihe();
        satz.betraege[16] = 12345;
        satz.betraege[17] = 3000;
        satz.betraege[18] = 4000;
        Tarifumgebung tabelle({{tarifabschnittstart(f.schema), satz}});
        fall(2011, 0, 0, f.schema, 0);
        Fallkopf[8] = static_cast<int16_t>(f.option);
        Fallkopf[3] = static_cast<int16_t>(f.art3);
        zaehlkinderkennung = f.kennung;
        stufenzahl = 15;
        tarifwertelesen();
        EXPECT_EQ(Rechenspalte[8], f.erwartet) << f.schema << " option " << f.option << " " << f.kennung;
    }
}

TEST(Tarifwerte, LeistungsstufenDerZeile11) {
    struct Fall { int option; int stufe; int32_t s0, s1; int32_t erwartet; };
    const Fall faelle[] = {
        {2, 14, 0, 0, 0},
        {5, 1, 200000, 210001, -5000},
        {2, 0, 200000, 210000, 10000},
        {1, 0, 200000, 210001, 5000},
        {6, 1, 200000, 210000, -10000},
    };
    for (const auto& f : faelle) {
        Tarifsatz satz;
        satz.betraege[0] = f.s0;
        satz.betraege[1] = f.s1;
        Tarifumgebung tabelle({{1, satz}});
        fall(2011, 0, 0, 0, 0);
        Fallkopf[11] = static_cast<int16_t>(f.option);
        Fallkopf[7] = static_cast<int16_t>(f.stufe);
        stufenzahl = 15;
        tarifwertelesen();
        EXPECT_EQ(Rechenspalte[11], f.erwartet) << "option " << f.option;
        EXPECT_EQ(Eingabespalte[11], f.erwartet);
    }
    // Option 11: 4 % of basic pay and post allowance are withheld.
    Tarifsatz satz;
    satz.betraege[0] = 300000;
    satz.betraege[25] = 10000;
    Tarifumgebung tabelle({{1, satz}});
    fall(2011, 0, 0, 0, 0);
    Fallkopf[11] = 11;
    stufenzahl = 15;
    tarifwertelesen();
    EXPECT_EQ(Rechenspalte[11], -12400);
}

TEST(Tarifwerte, Zeile9EingabeBehaeltVollenBetrag) {
    Tarifumgebung tabelle({{29 * 0 + 440, stufenreihe()}});
    fall(2011, 0, 0, 28, 0);
    Fallkopf[9] = 2;
    Eingabespalte[9] = 8000;
    tabellenfaktor = 0.5;
    tarifwertelesen();
    EXPECT_EQ(Rechenspalte[9], 8000);
    EXPECT_EQ(Rechenspalte[7], 100000);
}

TEST(Tarifwerte, MultiplikatorLand13AbSeinemMonat) {
    Tarifsatz satz = stufenreihe();
    for (int monat : {0, 3}) {
        Tarifumgebung tabelle({{13 * 660 + 1, satz}});
        fall(2011, monat, 13, 0, 0);
        stufenzahl = 15;
        Fallkopf[12] = 0;
        Fallkopf[15] = 1;
        Rechenspalte[15] = 10000;
        beamtenmultiplikator = Festkomma::ausroh(9950);
        beamtenmultiplikatorab = 3;
        tarifwertelesen();
        EXPECT_EQ(Rechenspalte[7], monat == 0 ? 200000 : 199000);
        EXPECT_EQ(Rechenspalte[15], monat == 0 ? 10000 : 9950);
    }
}

TEST(Tarifwerte, FehlendeTabelleGibtNullen) {
    fall(2011, 0, 0, 10, 3);
    Rechenspalte[7] = Rechenspalte[8] = Rechenspalte[9] = 5;
    Eingabespalte[1] = 3850000;
    monatberechnen();
    EXPECT_EQ(Rechenspalte[7], 0);
    EXPECT_EQ(Rechenspalte[8], 0);
    EXPECT_EQ(Rechenspalte[9], 0);
}

}  // namespace
}  // namespace soldara
