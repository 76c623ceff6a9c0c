#include "calc/einmalzahlungen.h"

#include <gtest/gtest.h>

#include "calc/monatsberechnung.h"
#include "calc/versorgungsumlage.h"
#include "rechenfall.h"
#include "testhilfe/monatsspeicher.h"

namespace soldara {
namespace {

TEST(Einmalzahlungen, TabellenDerJahre) {
    struct Fall { int jahr, monat, land, schema, gruppe; int32_t zeile17; };
    const Fall faelle[] = {
        {2011, 3, 0, 0, 7, 27000},
        {2011, 2, 0, 0, 7, 0},
        {2011, 0, 0, 9, 1, 28800},
        {2011, 0, 0, 9, 2, 24000},
        {2011, 0, 5, 9, 1, 24000},
        {2009, 0, 0, 9, 1, 22500},
        {2011, 11, 2, 11, 5, 34920},
        {2011, 3, 4, 11, 5, 36000},
        {2011, 3, 0, 0, 15, 0},
    };
    for (const auto& f : faelle) {
        test::rechenfallvorbereiten(f.jahr, f.monat);
        Fallkopf[2] = static_cast<int16_t>(f.land);
        Fallkopf[4] = static_cast<int16_t>(f.schema);
        Fallkopf[5] = static_cast<int16_t>(f.gruppe);
        einmalzahlungensetzen();
        EXPECT_EQ(Rechenspalte[17], f.zeile17) << f.jahr << "/" << f.monat << " Land " << f.land << " Schema " << f.schema;
    }
}

TEST(Einmalzahlungen, UrlaubsgeldNurNachGezahltemJanuar) {
    for (int32_t januar : {250000, 0}) {
        test::rechenfallvorbereiten(2010, 6);
        test::Monatsspeicher speicher;
        speicher.monate[1].spalte[45] = januar;
        Fallkopf[4] = 8;
        Fallkopf[5] = 10;
        urlaubsgeldsetzen();
        EXPECT_EQ(Rechenspalte[17], januar != 0 ? 33633 : 0);
        Fallkopf[5] = 5;
        urlaubsgeldsetzen();
        EXPECT_EQ(Rechenspalte[17], januar != 0 ? 25872 : 0);
    }
}

TEST(Einmalzahlungen, DezemberAusSeptemberbasis) {
    test::rechenfallvorbereiten(2009, 11);
    Fallkopf[4] = 13;
    Fallkopf[19] = 1;
    stammwerte.septemberbasis[2] = Festkomma::ausganzzahl(400000);
    einmalzahlungensetzen();
    EXPECT_EQ(Rechenspalte[19], 24000);
    Fallkopf[5] = 16;
    einmalzahlungensetzen();
    EXPECT_EQ(Rechenspalte[19], 0);

    // A stored base of 100,000 euros or more is a remnant before 2011, but used as stored in 2011.
    test::rechenfallvorbereiten(2011, 11);
    Fallkopf[4] = 12;
    Fallkopf[19] = 1;
    stammwerte.septemberbasis[1] = Festkomma::ausganzzahl(12000000);
    stammwerte.septemberbasis[4] = Festkomma::ausganzzahl(12000000);
    einmalzahlungensetzen();
    EXPECT_EQ(stammwerte.septemberbasis[1], Festkomma{});
    EXPECT_EQ(Rechenspalte[19], 720000);
}

// Scheme 11 in December up to 2008: 12 % of the line-7 pay due in September; in 2008 the groups of
// the September-base rule take that base instead.
TEST(Einmalzahlungen, DezemberZwoelfProzentDesSeptembers) {
    struct Fall { int jahr, gruppe; int32_t zeile19; };
    const Fall faelle[] = {{2008, 16, 36000}, {2007, 5, 36000}, {2008, 5, 24000}};
    for (const auto& f : faelle) {
        test::rechenfallvorbereiten(f.jahr, 11);
        test::Monatsspeicher speicher;
        speicher.monate[9].monatsbetraege[0] = 300000;
        Fallkopf[4] = 11;
        Fallkopf[5] = static_cast<int16_t>(f.gruppe);
        Fallkopf[19] = 1;
        stammwerte.septemberbasis[1] = Festkomma::ausganzzahl(200000);
        einmalzahlungensetzen();
        EXPECT_EQ(Rechenspalte[19], f.zeile19) << f.jahr << " group " << f.gruppe;
    }
}

TEST(Einmalzahlungen, VermoegenswirksameLeistung) {
    test::rechenfallvorbereiten();
    Fallkopf[10] = 2;
    vwlsetzen();
    EXPECT_EQ(Rechenspalte[10], 665);
    EXPECT_EQ(Eingabespalte[10], 665);
}

TEST(Versorgungsumlage, Arten) {
    struct Fall { int art; int32_t zeile25; int32_t eingabe25; int schema; int32_t zeile31; };
    const Fall faelle[] = {
        {0, 0, 0, 0, 86180},     // 27.80 % of 3100.00
        {2, 0, 0, 0, 0},         // entered percentage 0
        {3, 0, 45000, 0, 45000}, // entered amount
        {4, 0, 0, 6, 0},         // kind 4 handles schemes 0 to 5 only
    };
    for (const auto& f : faelle) {
        test::rechenfallvorbereiten(2011, 2);
        Fallkopf[4] = static_cast<int16_t>(f.schema);
        Fallkopf[25] = static_cast<int16_t>(f.art);
        versorgungssaetze.fill(2780);
        Rechenspalte[25] = f.zeile25;
        Eingabespalte[25] = f.eingabe25;
        monatsbetraege = {};
        monatsbetraege[0] = Festkomma::ausganzzahl(300000);
        monatsbetraege[2] = Festkomma::ausganzzahl(10000);
        versorgungsumlageberechnen();
        EXPECT_EQ(Rechenspalte[31], f.zeile31) << "Art " << f.art;
    }
}

}  // namespace
}  // namespace soldara

#include "testhilfe/tariftabellen.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

TEST(Versorgungsumlage, JuliwertDerEndstufeInLand0) {
    test::Tempordner ordner;
    Tarifsatz satz;
    satz.betraege[2] = 250000;
    satz.betraege[16] = 10000;
    satz.betraege[25] = 2000;
    test::tariftabelleschreiben(ordner.pfad(), 2009, 7, {{1, satz}});
    test::tarifdateienoeffnen(ordner.pfad(), 2009);
    for (int altersteilzeit : {0, 2}) {
        test::rechenfallvorbereiten(2009, 2);
        Fallkopf[4] = 0;
        Fallkopf[25] = 4;
        Fallkopf[22] = static_cast<int16_t>(altersteilzeit);
        stufenzahl = 3;
        teilzeitfaktor = 0.8f;
        versorgungssaetze.fill(3000);
        versorgungsumlageberechnen();
        // The final step and the post allowance at 98.4 %, the family allowance in full.
        EXPECT_EQ(Rechenspalte[31], altersteilzeit ? 38695 : 61912) << altersteilzeit;
        EXPECT_EQ(Eingabespalte[31], Rechenspalte[31]);
    }
    test::tarifdateienschliessen();
}

}  // namespace
}  // namespace soldara
