// The jubilee and service-time calculation on values: row sums with their carry, the notice line
// the whole service time reaches, the jubilee start, and the checks of a date the user leaves.

#include "calculators/dienstzeiten/jdaberechnung.h"

#include <gtest/gtest.h>

namespace soldara {
namespace {

Jdaeingabe fall(const char* geb, const char* beginn, const char* stichtag) {
    Jdaeingabe e;
    e.geburtstag = geb;
    e.zahlbeginn = beginn;
    e.stichtag = stichtag;
    e.alter = regelaltersgrenze(std::stoi(std::string(geb).substr(6)));
    return e;
}

TEST(Jdaberechnung, SummenMitUebertrag) {
    struct Fall {
        Zeitraum a, b, summe;
    };
    constexpr Fall faelle[] = {
        {{0, 5, 20}, {0, 6, 15}, {1, 0, 5}},   // 35 days and 11 months carry into a year
        {{2, 3, 29}, {0, 0, 0}, {2, 3, 29}},
        {{0, 11, 29}, {0, 0, 1}, {1, 0, 0}},
        {{-1, 0, 0}, {0, 3, 0}, {-1, 3, 0}},   // negative parts stay
    };
    for (const Fall& f : faelle) EXPECT_EQ(zeitraumsummieren(f.a, f.b), f.summe) << f.a.jahre << " " << f.a.tage;
}

// Rows count only when complete, ticked and in the right direction; the jubilee start is the pay
// start moved back by their sum.
TEST(Jdaberechnung, ZeilenUndJubilaeumsbeginn) {
    Jdaeingabe e = fall("10.05.1960", "01.08.1990", "15.11.2011");
    e.zeilen[0] = {"01.05.1986", "30.06.1986", true};    // 2 months
    e.zeilen[1] = {"01.01.1987", "01.01.1987", true};    // 1 day
    e.zeilen[2] = {"01.01.1988", "31.12.1988", false};   // unticked: nothing
    e.zeilen[3] = {"01.03.1989", "28.02.1989", true};    // reversed: nothing
    e.zeilen[4] = {"01.06.1989", "", true};              // incomplete: nothing
    e.zeilen[5] = {"01.08.1986", "31.07.1989", true};    // 3 years
    const Jdaergebnis r = jdaberechnen(e);
    EXPECT_EQ(r.zeilen[0], (Zeitraum{0, 2, 0}));
    EXPECT_EQ(r.zeilen[1], (Zeitraum{0, 0, 1}));
    for (size_t i : {2u, 3u, 4u}) EXPECT_EQ(r.zeilen[i], Zeitraum{}) << i;
    EXPECT_EQ(r.vorzeiten, (Zeitraum{3, 2, 1}));
    ASSERT_TRUE(r.jubilaeen);
    // 01.08.1990 less one day is 31.07., counted as the 30th; then 2 months and 3 years back.
    EXPECT_EQ(r.jubilaeen->beginn, "30.05.1987");
    EXPECT_EQ(r.jubilaeen->tage[0], "30.05.2012");
    EXPECT_EQ(r.jubilaeen->grenze, "09.09.2026");
    EXPECT_EQ(r.jubilaeen->ruhestand, "01.10.2026");
    EXPECT_EQ(r.beschaeftigung, (Zeitraum{21, 3, 15}));
    EXPECT_EQ(r.gesamt, (Zeitraum{24, 5, 16}));
    ASSERT_TRUE(r.frist);
    EXPECT_EQ(r.frist->zeile, 6);  // West, 15 years and over 40
    e.ost = true;
    EXPECT_EQ(jdaberechnen(e).frist->zeile, 5);
}

// The notice line and dates by the whole service time on a reference date, and a reference date
// changed alone: the current employment follows it.
TEST(Jdaberechnung, KuendigungNachGesamtzeit) {
    struct Fall {
        const char* beginn;
        const char* stichtag;
        int zeile;
        const char* letztertag;
        const char* wirksam;
        const char* geburt = "20.06.1980";
    };
    // § 34 TVöD/TV-L: the first six months of the employment, one year exactly, fifteen years
    // exactly and a latest notice day already passed (then the next end that can be reached).
    constexpr Fall faelle[] = {
        {"15.01.2011", "14.04.2011", 7, "16.04.2011", "30.04.2011"},  // three months: two weeks
        {"01.01.2010", "31.12.2010", 0, "31.12.2010", "31.01.2011"},  // "bis zu einem Jahr"
        {"01.01.2010", "01.01.2011", 1, "17.02.2011", "31.03.2011"},  // a year and a day
        {"01.01.1996", "31.12.2010", 5, "31.12.2010", "30.06.2011", "15.03.1960"},  // 15 years exactly, 50, West
        {"01.01.1996", "01.01.2011", 6, "", "", "15.03.1960"},  // "mehr als 15 Jahren": no ordinary notice
        {"15.05.2005", "15.05.2011", 2, "30.06.2011", "30.09.2011"},  // six years: 31.03.2011 has passed
        {"01.03.2011", "15.01.2012", 0, "31.01.2012", "29.02.2012"},
        {"01.03.2011", "31.01.2012", 0, "31.01.2012", "29.02.2012"},
        {"01.01.2008", "15.11.2011", 1, "19.11.2011", "31.12.2011"},
        {"01.01.2007", "15.11.2011", 1, "19.11.2011", "31.12.2011"},  // 4 years 10 months 15 days
        {"01.11.2006", "15.11.2011", 2, "31.12.2011", "31.03.2012"},
        {"01.05.2002", "15.05.2012", 4, "31.07.2012", "31.12.2012"},
        {"01.05.2002", "15.05.2011", 3, "31.05.2011", "30.09.2011"},
        {"01.05.1999", "15.05.2011", 5, "30.06.2011", "31.12.2011"},
        {"01.05.2003", "15.01.2012", 3, "29.02.2012", "30.06.2012"},  // the leap year's February
    };
    for (const Fall& f : faelle) {
        const Jdaergebnis r = jdaberechnen(fall(f.geburt, f.beginn, f.stichtag));
        ASSERT_TRUE(r.frist) << f.beginn;
        EXPECT_EQ(r.frist->zeile, f.zeile) << f.beginn << " " << f.stichtag;
        EXPECT_EQ(r.frist->letztertag, f.letztertag) << f.beginn << " " << f.stichtag;
        EXPECT_EQ(r.frist->wirksam, f.wirksam) << f.beginn << " " << f.stichtag;
    }
    // Under way: no reference date, no notice dates; the pay start missing, no results at all.
    EXPECT_FALSE(jdaberechnen(fall("20.06.1980", "01.03.2011", "")).frist);
    Jdaeingabe ohne = fall("20.06.1980", "", "15.01.2012");
    ohne.zeilen[0] = {"01.01.2000", "31.12.2000", true};
    const Jdaergebnis r = jdaberechnen(ohne);
    EXPECT_FALSE(r.jubilaeen);
    EXPECT_EQ(r.zeilen[0], (Zeitraum{1, 0, 0}));  // the rows themselves are kept and shown
}

TEST(Jdaberechnung, DatumspruefungenInIhrerReihenfolge) {
    Jdaeingabe e = fall("15.03.1960", "01.08.1990", "15.11.2011");
    e.zeilen[0] = {"01.01.1985", "31.12.1985", true};
    e.zeilen[2] = {"01.01.1987", "31.12.1987", false};
    struct Fall {
        int zeile;   // 1 to 14
        bool ende;
        const char* datum;
        const char* meldung;  // the start of the message, or empty for none
    };
    const Fall faelle[] = {
        {2, false, "01.01.1959", "Das Datum 01.01.1959 liegt   v o r   dem Geburtstag am 15.03.1960."},
        {2, false, "02.08.1990", "Das Datum 02.08.1990 liegt   n a c h   dem Beginn der Dienstbezüge am 01.08.1990 und"},
        {2, false, "01.08.1990", "Das Datum 01.08.1990 liegt   n a c h   dem Beginn"},
        {2, false, "15.06.1985", "Das Datum 15.06.1985 liegt in der bereits verwendeten Zeitspanne vom 01.01.1985 bis 31.12.1985"},
        {2, false, "15.06.1987", ""},  // inside an unticked row
        {2, false, "31.07.1990", ""},
    };
    for (const Fall& f : faelle) {
        Jdaeingabe x = e;
        Jdazeile& z = x.zeilen[size_t(f.zeile - 1)];
        (f.ende ? z.bis : z.von) = f.datum;
        const int index = 2 * f.zeile + (f.ende ? 1 : 0);
        const auto m = jdadatumpruefen(x, index);
        if (*f.meldung == 0)
            EXPECT_FALSE(m) << f.datum << ": " << m.value_or("");
        else
            EXPECT_TRUE(m && m->starts_with(f.meldung)) << f.datum << ": " << m.value_or("keine");
    }
    // An end before its own start; an unticked row is never refused.
    Jdaeingabe x = e;
    x.zeilen[1] = {"10.05.1988", "09.05.1988", true};
    EXPECT_EQ(jdadatumpruefen(x, 5),
              "Das Datum 09.05.1988 liegt   v o r   dem Datum 10.05.1988 und damit nicht in der richtigen Zeitrichtung.");
    x.zeilen[1].angerechnet = false;
    EXPECT_FALSE(jdadatumpruefen(x, 5));
    // The age warning names the chosen age and counts its years of 365 days.
    Jdaeingabe alt = fall("01.01.1946", "02.01.2011", "15.11.2011");
    EXPECT_EQ(jdaalterswarnung(alt), "Zwischen Geburtstag und Ernennung liegen mehr als 65 Jahre.");
    alt.zahlbeginn = "01.01.2010";
    EXPECT_FALSE(jdaalterswarnung(alt));
}

}  // namespace
}  // namespace soldara
