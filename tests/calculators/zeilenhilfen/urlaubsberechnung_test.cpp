// The leave entitlement, remaining leave and compensation as plain values: base days by scheme,
// group and age, the week's working days, proration by months, the statutory minimums and the
// additional leave of the severely disabled.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calculators/zeilenhilfen/urlaubsberechnung.h"
#include "calculators/zeilenhilfen/urlaubssatz.h"

namespace soldara {
namespace {

// The base days by scheme, group, the year of life completed in the working year and the year.
// § 26 Abs. 1 TVöD/TV-L up to February 2012: 26 days "bis zum vollendeten 30. Lebensjahr", 29 "bis
// zum vollendeten 40. Lebensjahr", 30 after it. For 2012 the TVöD parties kept every claim beyond
// that scale (30 days for all), and the Länder employers granted 30 days for 2012.
TEST(Urlaubsberechnung, Grundurlaub) {
    struct Fall { int schema, gruppe, alter, jahr, tage; };
    constexpr Fall faelle[] = {
        {0, 5, 25, 2010, 26},  {0, 5, 35, 2010, 29},  {0, 5, 41, 2010, 30},  {0, 19, 35, 2010, 30},
        {0, 21, 20, 2010, 30}, {1, 0, 29, 2010, 26},  {1, 0, 31, 2010, 30},  {2, 0, 31, 2010, 29},
        {2, 1, 20, 2010, 30},  {3, 4, 20, 2010, 26},  {3, 2, 20, 2010, 30},  {8, 1, 35, 2010, 30},
        {8, 2, 35, 2010, 29},  {12, 7, 29, 2010, 26}, {31, 0, 45, 2010, 30}, {25, 0, 20, 2010, 30},
        {6, 0, 20, 2010, 30},  {12, 3, -2, 2010, 30},  // born after the working year
        {10, 0, 30, 2011, 26},  // TVöD: the 30th year completed in 2011
        {12, 0, 31, 2011, 29},  {12, 0, 40, 2011, 29}, {12, 0, 41, 2011, 30},
        {11, 0, 30, 2010, 26},  // TV-L
        {11, 0, 30, 2011, 26},  {19, 0, 41, 2011, 30},
        {17, 0, 40, 2010, 29},
        {12, 0, 25, 2012, 30},  // TVöD 2012: 30 for all, trainees included
        {20, 0, 19, 2012, 30},
        {11, 0, 30, 2012, 30},  // TV-L 2012
        {28, 0, 30, 2012, 26},  // BAT and civil servants keep their scales
        {0, 0, 40, 2012, 29},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(grundurlaubberechnen(f.schema, f.gruppe, f.alter, f.jahr), f.tage)
            << f.schema << "/" << f.gruppe << "/" << f.alter << "/" << f.jahr;
}

// JArbSchG § 19 by the age at the start of 2011; one born on 1 January has completed the year.
TEST(Urlaubsberechnung, JugendlicheNachAlterZuJahresbeginn) {
    struct Fall { Kalendertag geburt; int werktage; };
    constexpr Fall faelle[] = {{{1995, 6, 15}, 30}, {{1995, 1, 1}, 27}, {{1995, 1, 2}, 30}, {{1994, 6, 15}, 27},
                               {{1993, 6, 15}, 25}, {{1993, 1, 1}, 0},  {{1992, 6, 15}, 0}};
    for (const Fall& f : faelle)
        EXPECT_EQ(jugendwerktage(f.geburt, 2011), f.werktage) << f.geburt.jahr << "-" << f.geburt.monat << "-" << f.geburt.tag;
}

TEST(Urlaubsberechnung, Anspruch) {
    struct Fall {
        const char* was;
        Urlaubseingabe e;
        float zeile6, zeile12, zeile13, zeile14, jahresanspruch;
        bool m12, m13, m14;
    };
    auto ein = [](int grund, int schema, int monate, int tageindex = 9, int jugend = 0, bool sb = false, int korrektur = 25) {
        Urlaubseingabe e;
        e.grundurlaub = grund;
        e.schema = schema;
        e.monate = monate;
        e.tageindex = tageindex;
        e.korrekturindex = korrektur;
        e.jugendwerktage = jugend;
        e.schwerbehindert = sb;
        return e;
    };
    const Fall faelle[] = {
        {"five-day week: line 6 = line 5", ein(30, 12, 12), 30, 30, 20, 0, 30, true, false, false},
        {"4.5-day week: 30 become 27", ein(30, 12, 12, 8), 27, 27, 18, 0, 27, true, false, false},
        {"1.5-day week: 8.7 whole-day rounded", ein(29, 12, 12, 2), 9, 9, 6, 0, 9, true, false, false},
        {"7 months employee: 17.5 becomes 18", ein(30, 12, 7), 30, 18, 20, 0, 20, false, true, false},
        {"7 months civil servant keeps 17.5", ein(30, 0, 7), 30, 17.5f, 20, 0, 17.5f, true, false, false},
        {"29 with 5 months: the BUrlG alone keeps 12.083", ein(29, 24, 5), 29, 12.083f, 8.333f, 0, 12.083f, true, false, false},
        // § 26 Abs. 1 Satz 4 TVöD: less than half a day is left out, half a day and more is a day.
        {"29 with 5 months under the TVöD: 12", ein(29, 12, 5), 29, 12, 8.333f, 0, 12, true, false, false},
        {"29 with 5 months under the TV-L: 12", ein(29, 11, 5), 29, 12, 8.333f, 0, 12, true, false, false},
        {"26 with 7 months under the TVöD: 15.166 is 15", ein(26, 12, 7), 26, 15, 20, 0, 20, false, true, false},
        {"29 with 7 months under the TVöD: 16.916 is 17", ein(29, 12, 7), 29, 17, 20, 0, 20, false, true, false},
        {"civil servant with 5 months keeps 12.083", ein(29, 0, 5), 29, 12.083f, 8.333f, 0, 12.083f, true, false, false},
        {"3 months: line 13 = 5", ein(30, 12, 3), 30, 7.5f + 0.5f, 5, 0, 8, true, false, false},
        {"under 16 (30 Werktage): 25 below 26", ein(26, 12, 12, 9, 30), 26, 26, 20, 25, 26, true, false, false},
        {"six-day week: 31 over 30", ein(26, 12, 12, 11, 30), 31, 31, 24, 30, 31, true, false, false},
        {"16 at the start (27 Werktage): 22.5 lifted to 23, over 20", ein(20, 12, 12, 9, 27), 20, 20, 20, 23, 23, false, false, true},
        {"17 at the start (25 Werktage): 20.833 to 21", ein(20, 12, 12, 9, 25), 20, 20, 20, 21, 21, false, false, true},
        {"severely disabled on a four-day week adds 4", ein(30, 12, 12, 7, 0, true), 24, 24, 16, 0, 28, true, false, false},
        {"civil servant never has line 13 marked", ein(10, 0, 12), 10, 10, 20, 0, 10, true, false, false},
    };
    for (const Fall& f : faelle) {
        const Urlaubsergebnis r = urlaubberechnen(f.e);
        EXPECT_FLOAT_EQ(r.zeile6, f.zeile6) << f.was;
        EXPECT_FLOAT_EQ(r.zeile12, f.zeile12) << f.was;
        EXPECT_FLOAT_EQ(r.zeile13, f.zeile13) << f.was;
        EXPECT_FLOAT_EQ(r.zeile14, f.zeile14) << f.was;
        EXPECT_FLOAT_EQ(r.jahresanspruch, f.jahresanspruch) << f.was;
        EXPECT_EQ(r.markiert12, f.m12) << f.was;
        EXPECT_EQ(r.markiert13, f.m13) << f.was;
        EXPECT_EQ(r.markiert14, f.m14) << f.was;
    }
    EXPECT_EQ(jahresarbeitstageberechnen(9, 25), 260);
    EXPECT_EQ(jahresarbeitstageberechnen(8, 25), 234);
    EXPECT_EQ(jahresarbeitstageberechnen(9, 20), 255) << "five days off a year";
    EXPECT_EQ(urlaubberechnen(ein(30, 12, 3)).formel13, "(24 Werktage / 312 * 260 = gerundet 20 Arb.Tage) x 3 Zwölftel");
    EXPECT_EQ(urlaubberechnen(ein(30, 2, 12)).formel13, "(gilt nicht für Beamte)");
    EXPECT_EQ(urlaubberechnen(ein(30, 12, 12, 7, 0, true)).formel15, "(5 Werktage / 260 * 208 = 4 Arb.Tage)");
}

TEST(Urlaubsberechnung, RestUndAbgeltung) {
    Urlaubseingabe e;
    e.grundurlaub = 30;
    e.schema = 12;
    e.vorjahresbasis = 30;
    e.basis.fill(30);
    // A new record: nothing taken, the whole entitlement left.
    Urlaubsergebnis r = urlaubberechnen(e);
    EXPECT_FLOAT_EQ(r.restanteil, 1);
    EXPECT_FLOAT_EQ(r.resturlaub, 30);
    EXPECT_EQ(r.kuerzungshinweis, "");
    EXPECT_EQ(r.abzugeltendetage, 30);

    // 5 of 30 from the previous year, 10 of 30 taken.
    e.vorjahresrest = 5;
    e.genommen[0] = 10;
    e.genommen[1] = 4;
    e.basis[1] = 0;  // a period without base counts nothing
    r = urlaubberechnen(e);
    EXPECT_NEAR(r.anteilvorjahr, 0.166667, 1e-6);
    EXPECT_NEAR(r.anteile[0], 0.333333, 1e-6);
    EXPECT_FLOAT_EQ(r.anteile[1], 0);
    EXPECT_NEAR(r.restanteil, 0.833333, 1e-6);
    EXPECT_FLOAT_EQ(r.resturlaub, 25);
    e.vorjahresbasis = 0.5f;
    EXPECT_FLOAT_EQ(urlaubberechnen(e).anteilvorjahr, 0) << "a base below 1 gives no share";

    // A civil servant with six months: line 12 = 15 is what the year gives; 45.5 left less the
    // 15 not earned → 30 days.
    Urlaubseingabe h;
    h.grundurlaub = 30;
    h.schema = 0;
    h.monate = 6;
    h.vorjahresrest = 15.5f;
    h.vorjahresbasis = 30;
    r = urlaubberechnen(h);
    ASSERT_FLOAT_EQ(r.zeile12, 15);
    EXPECT_FLOAT_EQ(r.kuerzungstage, 15);
    EXPECT_EQ(r.kuerzungshinweis, "(lt. Zeile 12)");
    EXPECT_FLOAT_EQ(r.resturlaub, 45.5f);
    EXPECT_EQ(r.abzugeltendetage, 30);
    // An employee in the same place: BUrlG's 20 days beat line 12's 15 and are what is owed.
    Urlaubseingabe g = h;
    g.schema = 12;
    r = urlaubberechnen(g);
    ASSERT_TRUE(r.markiert13);
    EXPECT_FLOAT_EQ(r.bezugsanspruch, 20);
    EXPECT_FLOAT_EQ(r.kuerzungstage, 10);
    EXPECT_EQ(r.kuerzungshinweis, "(lt. Zeile 13)");
    EXPECT_FLOAT_EQ(r.resturlaub, 30.33f);
    EXPECT_EQ(r.abzugeltendetage, 20);
    // More taken than left: nothing to compensate.
    h.vorjahresrest = 0;
    h.genommen[0] = 20;
    h.basis[0] = 30;
    EXPECT_EQ(urlaubberechnen(h).abzugeltendetage, 0);

    Urlaubseingabe a;
    a.monatsverguetung = 2357.45;
    a.abzugeltendetage = 3;
    Urlaubsergebnis b;
    abgeltungberechnen(a, b);
    EXPECT_EQ(b.abgeltungszeile, "2357,45 Euro x 12 x 3 / 260 = 326,42 Euro");
}

TEST(Urlaubsberechnung, KurzeZahlen) {
    EXPECT_EQ(kurzzahl(17.5), "17,5");
    EXPECT_EQ(kurzzahl(12.083f), "12,083");
    EXPECT_EQ(kurzzahl(20), "20");
    EXPECT_EQ(kurzzahl(-2.5), "-2,5");
}

TEST(Urlaubssatz, VorgabeByteGenau) {
    const Urlaubssatz s = urlaubssatzvorgabe(26);
    const auto roh = urlaubssatzkodieren(s);
    auto f32 = [&](size_t o) {
        float f;
        std::memcpy(&f, roh.data() + o, 4);
        return f;
    };
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(roh.data()), 10), "01.01.1960");
    EXPECT_FLOAT_EQ(f32(10), 30);
    EXPECT_FLOAT_EQ(f32(49), 9);
    EXPECT_FLOAT_EQ(f32(53), 25);
    EXPECT_FLOAT_EQ(f32(65), 12);
    EXPECT_FLOAT_EQ(f32(85), 26);  // last year's rest weighed against the base days, as the rows are
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(roh.data()) + 89, 24), "von .. bis .. = Arb.Tage");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(roh.data()) + 89 + 40 * 5, 24), "von .. bis .. = Arb.Tage");
    for (size_t i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(f32(353 + 4 * i), 26);
    EXPECT_EQ(static_cast<char>(roh[888]), ' ') << "the dates are blanks";
    const Urlaubssatz zurueck = urlaubssatzdekodieren(roh);
    EXPECT_EQ(urlaubssatzkodieren(zurueck), roh);
}

}  // namespace
}  // namespace soldara
