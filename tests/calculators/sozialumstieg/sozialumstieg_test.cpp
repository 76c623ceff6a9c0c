/*
 * Checks the move from an October 2009 pay row to a November 2009 row of table S, from reading the
 * tables to the printed check grid. Inputs and tables go first into the comparison pay, whose
 * result feeds the choice of the S step, and that result in turn feeds the transfer values and the
 * grid. Fall runs this chain on tables built in memory, while Gitterfall fills the intermediate
 * results by hand so that the grid is tested alone. Two tests touch state that outlives them, the
 * global datenpfad and the shared record of drucker(), and put it back or empty it.
 */
#include "calculators/sozialumstieg/sozialumstieg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "testhilfe/tariftabellen.h"
#include "testhilfe/tempordner.h"
#include "calculators/sozialumstieg/merkmalstexte.h"
#include "common/arbeitsstand.h"
#include "platform/drucker.h"

namespace soldara {
namespace {

// Amounts are whole cents: 234567 is shown further on as 2.345,67. Only the first six amounts are
// written here, so the others keep what Tarifsatz starts with.
Tarifsatz zeile(std::array<int32_t, 6> stufen) {
    Tarifsatz t;
    for (size_t i = 0; i < 6; ++i) t.betraege[i] = stufen[i];
    return t;
}

// Tables with one old row of October and the given S rows of November.
struct Fall {
    Sozialtabellen t;
    // Step and group inputs are zero-based places, not the printed numbers: altstufe 2 is step 3.
    // Old groups count downwards (altgruppe 7 is group 8, altgruppe 6 is group 9), and so do the S
    // groups (gruppeS 13 is S 5, gruppeS 10 is S 8).
    Umstiegseingaben e;
    void alt(int altgruppe, std::array<int32_t, 6> stufen) {
        t.oktober[size_t(altgruppe)] = zeile(stufen);
        t.oktobervorhanden[size_t(altgruppe)] = true;
        // Sets the input along with the row, so both name the same old group. neu() has no such
        // line: a test that wants an S row used must set e.gruppeS itself.
        e.altgruppe = altgruppe;
    }
    void neu(int z, std::array<int32_t, 6> stufen) {
        t.november[size_t(z)] = zeile(stufen);
        t.novembervorhanden[size_t(z)] = true;
    }
    Vergleichsergebnis v() const { return vergleichsentgeltberechnen(e, t); }
    // Computes the comparison pay afresh on each call, so a test may change e or t and call z()
    // again without a stale value from an earlier v().
    Zuordnungsergebnis z() const { return sstufezuordnen(e, t, v()); }
};

// ---------------------------------------------------------------- tables

TEST(Sozialtabellen, ZeilenDerTabellenVonOktoberUndNovember2009) {
    // A record number is 240 plus the row plus 660 for each area, except that row 20 sits just
    // before the block at 239. Row 5 in area 2 is thus 245 + 1320 = 1565.
    EXPECT_EQ(sozialsatznummer(0, 0), 240);
    EXPECT_EQ(sozialsatznummer(0, 20), 239);
    EXPECT_EQ(sozialsatznummer(2, 5), 245 + 2 * 660);
    test::Tempordner ordner;
    const std::string alterpfad = datenpfad;
    // datenpfad is global, so the old path is kept and put back in the last line. The checks
    // between are EXPECTs, which let the test run on to that line even when one fails.
    datenpfad = ordner.pfad().string() + "/";
    // No tables: every row missing, and no file made by looking.
    Sozialtabellen t = sozialtabellenladen(3);
    EXPECT_EQ(std::count(t.oktobervorhanden.begin(), t.oktobervorhanden.end(), true), 0);
    EXPECT_FALSE(std::filesystem::exists(ordner / "Tarife"));

    // Three October records for three outcomes when area 3 is loaded: row 7 has amounts and counts
    // as present, row 8 holds only zeros and counts as missing, and row 6 belongs to area 0 and
    // must not show up in area 3.
    test::tariftabelleschreiben(ordner.pfad(), 2009, 10, {{sozialsatznummer(3, 7), zeile({1, 2, 3, 4, 5, 6})},
                                                          {sozialsatznummer(3, 8), zeile({0, 0, 0, 0, 0, 0})},
                                                          {sozialsatznummer(0, 6), zeile({9, 9, 9, 9, 9, 9})}});
    // A single amount other than zero is enough for a row to be present, whether it is the first
    // of the six or the last. The first record is written by its bare number, 239 + 3 * 660, to
    // show that it arrives in row 20.
    test::tariftabelleschreiben(ordner.pfad(), 2009, 11, {{239 + 3 * 660, zeile({7, 0, 0, 0, 0, 0})},
                                                          {sozialsatznummer(3, 10), zeile({0, 0, 0, 0, 0, 8})}});
    t = sozialtabellenladen(3);
    EXPECT_TRUE(t.oktobervorhanden[7]);
    EXPECT_EQ(t.oktober[7].betraege[5], 6);
    EXPECT_FALSE(t.oktobervorhanden[8]);
    EXPECT_FALSE(t.oktobervorhanden[6]);
    EXPECT_TRUE(t.novembervorhanden[20]);
    EXPECT_EQ(t.november[20].betraege[0], 7);
    EXPECT_TRUE(t.novembervorhanden[10]);
    EXPECT_EQ(std::count(t.novembervorhanden.begin(), t.novembervorhanden.end(), true), 2);
    datenpfad = alterpfad;
}

// ---------------------------------------------------------------- comparison pay

TEST(Vergleichsentgelt, ErhoehungUmZweiKommaSechsFuenfProzent) {
    Fall f;
    f.alt(7, {200000, 220000, 234567, 250000, 260000, 270000});
    // Step 3 of the row pays 2.345,67. The raise of 2.65 percent is 62.160255, rounded to 62,16,
    // which gives 2.407,83. From 01.05.2006 to 1 October 2009 are 41 months, three full years and
    // a begun one, hence jahrealt 4.
    f.e.altstufe = 2;
    f.e.stufenlaufzeitbeginn = "01.05.2006";
    const auto v = f.v();
    ASSERT_TRUE(v.gueltig);
    EXPECT_FLOAT_EQ(v.vergleichswerte[8], 2345.67f);
    EXPECT_EQ(v.stufentexte[9], "     62,16");
    EXPECT_EQ(v.stufentexte[10], "2.407,83");
    EXPECT_EQ(v.prozente, "+ 2,65 Prozent");
    EXPECT_EQ(v.grund, "");
    EXPECT_EQ(v.stufenmonate, 41);
    EXPECT_EQ(v.jahrealt, 4);
    EXPECT_FALSE(v.fiktiv);
    EXPECT_EQ(v.fiktivtext, "am Stichtag also im Jahre");
    EXPECT_EQ(v.label1, "Tabellenentgelt Entgeltgruppe 8");
    EXPECT_EQ(v.zuordnung, "3/1");
}

TEST(Vergleichsentgelt, TausendstelEntscheidenDenCent) {
    // The raise is rounded to whole cents with half a cent going up: 10.005 becomes 10.01 while
    // 10.0049 stays at 10.00. The value 62.160255 is the raise from the test above.
    struct {
        float roh, gerundet;
    } faelle[] = {{10.005f, 10.01f}, {10.0049f, 10.00f}, {62.160255f, 62.16f}, {0.0f, 0.0f}, {7.999f, 8.00f}};
    for (auto f : faelle) EXPECT_FLOAT_EQ(steigerungrunden(f.roh), f.gerundet) << f.roh;
}

TEST(Vergleichsentgelt, AusnahmenNennenDenLetztenGrund) {
    // Several exceptions can hold at once, but only one reason is reported and the one checked
    // last wins. In the last row both an end-step increase of 5 and a hiring after the cut-off
    // date apply, and the hiring is named. An empty reason goes with a paid raise.
    struct {
        int altgruppe, gruppeS, altstufe;
        bool uebergeleitet;
        float vgz, endstufe;
        const char* grund;
        bool erhoeht;
    } faelle[] = {
        {7, -1, 0, true, 0, 0, "wegen Stufe 1", false},
        {7, -1, 5, true, 0, 0, "wegen Endstufe", false},
        {7, -1, 1, true, 0, 0, "", true},
        {6, 9, 4, true, 0, 0, "weil in Endstufe", false},
        {6, 10, 5, true, 0, 0, "weil in Endstufe", false},
        {6, 10, 3, true, 0, 0, "", true},
        {6, 10, 4, false, 0, 0, "wegen Einstellung nach dem 30.09.05", false},
        {7, 2, 2, true, 100, 0, "weil bes. Tabellenwerte S 16 Ü", false},
        {7, 2, 3, true, 100, 0, "weil bes. Tabellenwerte S 16 Ü", false},
        {7, 2, 1, true, 100, 0, "", true},
        {7, 2, 4, true, 100, 0, "", true},
        {7, 5, 2, true, 100, 0, "weil bes. Tabellenwerte S 13 Ü", false},
        {7, 7, 1, true, 100, 0, "weil bes. Tabellenwerte S 11 Ü", false},
        {7, 7, 1, true, 0, 0, "", true},
        {7, -1, 1, true, 0, 0.01f, "wegen Endstufenerhöhung", false},
        {7, 5, 1, true, 100, 0.01f, "wegen Endstufenerhöhung", false},
        {7, -1, 3, false, 0, 0, "wegen Einstellung nach dem 30.09.05", false},
        {7, -1, 3, false, 0, 5, "wegen Einstellung nach dem 30.09.05", false},
    };
    for (const auto& c : faelle) {
        Fall f;
        f.alt(c.altgruppe, {200000, 210000, 220000, 230000, 240000, 250000});
        f.e.gruppeS = c.gruppeS;
        f.e.altstufe = c.altstufe;
        f.e.uebergeleitet = c.uebergeleitet;
        f.e.vgz = c.vgz;
        f.e.endstufenerhoehung = c.endstufe;
        // The sum expected below is the pay of the step as entered. A start this far back keeps
        // the case clear of the fictitious rise in the next test, which would lift the pay by
        // another 100,00.
        f.e.stufenlaufzeitbeginn = "01.05.1990";
        const auto v = f.v();
        EXPECT_EQ(v.grund, c.grund) << c.altgruppe << "/" << c.gruppeS << "/" << c.altstufe;
        EXPECT_EQ(v.steigerungssatz > 0, c.erhoeht) << c.grund;
        EXPECT_EQ(v.prozente, c.erhoeht ? "+ 2,65 Prozent" : "+ 0,00 Prozent");
        // The carried-over amounts count in full, with or without the raise.
        const float summe = 200000.0f / 100 + 10000.0f * float(c.altstufe) / 100 + c.vgz + c.endstufe;
        EXPECT_FLOAT_EQ(v.vergleichswerte[8], summe) << c.grund;
        EXPECT_EQ(v.vgzsichtbar, c.vgz != 0);
        EXPECT_EQ(v.endstufesichtbar, c.endstufe != 0);
    }
}

TEST(Vergleichsentgelt, FiktiverStufenaufstiegAmStichtag) {
    // Someone whose next rise falls on 1 November 2009 is treated as already risen on the October
    // date. Step 2 reached on 01.11.2007 lasts two years, so 35 months of running time move place
    // 1 to place 2. Reached a year later it gives 23 months, and the step stays.
    struct {
        int altstufe;
        const char* erreicht;
        const char* beginn;
        int monate, jahre, stufe;
        bool fiktiv;
    } faelle[] = {
        {1, "01.11.2007", "01.11.2006", 35, 3, 2, true},
        {1, "01.11.2008", "01.11.2007", 23, 2, 1, false},
        {0, "01.11.2008", "01.11.2008", 11, 1, 1, true},
    };
    for (auto c : faelle) {
        const auto b = stufebeginnverarbeiten(c.altstufe, c.erreicht, 0, 0);
        EXPECT_FALSE(b.korrigiert);
        EXPECT_EQ(b.stufenlaufzeitbeginn, c.beginn);
        Fall f;
        f.alt(7, {200000, 210000, 220000, 230000, 240000, 250000});
        f.e.altstufe = c.altstufe;
        // The calculation wants the start of the whole running time, not the day the current step
        // was reached. stufebeginnverarbeiten() turns one into the other, here taking one year off
        // for step 2 and nothing for step 1.
        f.e.stufenlaufzeitbeginn = b.stufenlaufzeitbeginn;
        const auto v = f.v();
        EXPECT_EQ(v.stufenmonate, c.monate) << c.erreicht;
        EXPECT_EQ(v.jahrealt, c.jahre) << c.erreicht;
        EXPECT_EQ(v.stufe, c.stufe) << c.erreicht;
        EXPECT_EQ(v.fiktiv, c.fiktiv) << c.erreicht;
        EXPECT_EQ(v.jahrefiktivtext, c.fiktiv ? "fiktiv ab 1.10.2009" : "");
        // The raised step is paid with the raise.
        EXPECT_FLOAT_EQ(v.vergleichswerte[8], 2000.0f + 100.0f * float(c.stufe));
        EXPECT_EQ(v.grund, "");
    }
}

TEST(Vergleichsentgelt, FehlendeTabellenzeileStopptMitMeldung) {
    Fall f;
    f.e.altgruppe = 6;
    // The comparison pay needs the October row and the step assignment the November row as well,
    // so the two messages come one after the other as the rows are supplied. A missing row gives
    // gueltig false and a text instead of amounts.
    auto v = f.v();
    EXPECT_FALSE(v.gueltig);
    EXPECT_EQ(v.fehlermeldung, "Für Oktober 2009 ist keine Entgelttabelle für die Entgeltgruppe 9 installiert.");
    f.alt(6, {200000, 210000, 220000, 230000, 240000, 250000});
    f.e.gruppeS = 10;
    f.e.stufenlaufzeitbeginn = "01.05.2000";
    auto z = f.z();
    EXPECT_FALSE(z.gueltig);
    EXPECT_EQ(z.fehlermeldung, "Für November 2009 ist keine Entgelttabelle für die Entgeltgruppe S 8 installiert.");
    EXPECT_EQ(tabellenfehlttext(true, 18), "Für November 2009 ist keine Entgelttabelle für die Entgeltgruppe S 13 Ü installiert.");
    // A row of zeros is as good as none.
    f.neu(10, {0, 0, 0, 0, 0, 0});
    // neu() marks a row as present whatever it holds, whereas loading from a file leaves a row of
    // zeros marked as missing. Clearing the flag by hand reproduces the loaded state.
    f.t.novembervorhanden[10] = false;
    EXPECT_FALSE(f.z().gueltig);
}

// ---------------------------------------------------------------- step date

TEST(Stufenbeginn, TastenUndPruefung) {
    std::string text;
    for (char c : std::string("01,01,2009x")) {
        // Each key is filtered by itself: digits and dots pass, a comma becomes a dot, and other
        // characters such as the x yield nothing, so the text simply does not grow.
        if (auto z = stufebeginnzeichen(c)) text += *z;
    }
    EXPECT_EQ(text, "01.01.2009");
    EXPECT_FALSE(stufebeginnzeichen('-'));
    EXPECT_FALSE(stufebeginnzeichen('a'));
    // The check looks at form and ranges, not at the calendar: two digits, dot, two digits, dot,
    // four digits, with the day up to 31, the month up to 12 and the year from 1960 to 2009. That
    // is why 31.02.2009 and even 00.00.1960 pass, while a trailing blank fails.
    struct {
        const char* text;
        bool gueltig;
    } faelle[] = {{"31.02.2009", true}, {"00.00.1960", true}, {"01.13.2009", false}, {"1.1.2009", false},
                  {"01-01-2009", false}, {"01.01.2010", false}, {"01.01.1959", false}, {"32.01.2009", false},
                  {"01..1.2009", false}, {"01.01.2009 ", false}};
    for (auto f : faelle) EXPECT_EQ(stufebeginngueltig(f.text), f.gueltig) << f.text;
}

TEST(Stufenbeginn, FruehesterBeginnUndLaufzeitbeginn) {
    // A start whose next rise would have come before November 2009 contradicts the step entered,
    // so it is moved to put that rise on 1 December 2009: step 2 lasts two years, and 01.01.2007
    // becomes 01.12.2007. The running time then begins earlier by the years of the lower steps, 1,
    // 3, 6, 10 and 15 for places 1 to 5. With the s8 switch step 4 lasts nine years, so step 5
    // lies 15 years after the start.
    struct {
        int altstufe, s8, gp;
        const char* eingabe;
        const char* beginn;
        bool korrigiert;
        const char* laufzeit;
        const char* jahre;
    } faelle[] = {
        {1, 0, 0, "01.01.2007", "01.12.2007", true, "01.12.2006", "(2 J.ab 01.12.2007)"},
        {1, 0, 0, "01.11.2007", "01.11.2007", false, "01.11.2006", "(2 J.ab 01.11.2007)"},
        {0, 0, 0, "01.10.2008", "01.12.2008", true, "01.12.2008", "(1 J.ab 01.12.2008)"},
        {0, 0, 0, "", "01.01.2009", false, "01.01.2009", "(1 J.ab 01.01.2009)"},
        {2, 0, 0, "01.10.2006", "01.12.2006", true, "01.12.2003", "(3 J.ab 01.12.2006)"},
        {3, 0, 0, "01.10.2005", "01.12.2005", true, "01.12.1999", "(4 J.ab 01.12.2005)"},
        {3, 1, 0, "01.10.2005", "01.10.2005", false, "01.10.1999", "(9 J.ab 01.10.2005)"},
        {3, 1, 0, "01.10.2000", "01.12.2000", true, "01.12.1994", "(9 J.ab 01.12.2000)"},
        {4, 0, 0, "01.10.2004", "01.12.2004", true, "01.12.1994", "(5 J.ab 01.12.2004)"},
        {4, 0, 1, "01.10.2002", "01.10.2002", false, "01.10.1992", "(5 J.ab 01.10.2002)"},
        {4, 1, 0, "01.10.2002", "01.10.2002", false, "01.10.1987", "(Endst.ab 10.2002)"},
        {5, 0, 0, "01.10.1990", "01.10.1990", false, "01.10.1975", "(Endst.ab 10.1990)"},
    };
    for (auto f : faelle) {
        const auto r = stufebeginnverarbeiten(f.altstufe, f.eingabe, f.s8, f.gp);
        EXPECT_EQ(r.stufebeginn, f.beginn) << f.eingabe;
        EXPECT_EQ(r.korrigiert, f.korrigiert) << f.eingabe;
        EXPECT_EQ(r.stufenlaufzeitbeginn, f.laufzeit) << f.eingabe;
        EXPECT_EQ(r.jahretext, f.jahre) << f.eingabe;
    }
}

// ---------------------------------------------------------------- step/year labels

TEST(Stufenzuordnung, AlteTabelle) {
    // j counts full years since the start, and the label gives the step and the year within it.
    // Step 4 starts after 6 years, so j 9 is its fourth year. A longer stay is held at the last
    // year, 4/4 normally and 4/9 with s8. Too few years for the step give no label, as for step 2
    // with j 0.
    struct {
        int stufe, j, s8;
        std::optional<std::string> text;
    } faelle[] = {
        {0, 0, 0, "1/-"},   {1, 0, 0, std::nullopt}, {1, 1, 0, "2/1"},  {1, 5, 0, "2/2"},
        {2, 4, 0, "3/2"},   {3, 9, 0, "4/4"},         {3, 20, 0, "4/4"}, {4, 12, 0, "5/3"},
        {5, 14, 0, std::nullopt}, {5, 15, 0, "6/1"},  {5, 25, 0, "6/11"}, {5, 26, 0, "6/-"},
        {2, 3, 1, "3/1"},   {3, 6, 1, "4/1"},         {3, 14, 1, "4/9"}, {3, 20, 1, "4/9"},
        {4, 14, 1, std::nullopt}, {4, 26, 1, "5/12"}, {4, 30, 1, "5/16"}, {5, 15, 1, "6/1"},
        {5, 16, 1, "6/2"},
    };
    for (const auto& f : faelle) EXPECT_EQ(stufenzuordnung(f.stufe, f.j, f.s8), f.text) << f.stufe << "/" << f.j << "/" << f.s8;
}

TEST(Stufenzuordnung, TabelleS) {
    // The usual ladder starts steps 2 to 6 after 1, 4, 8, 12 and 17 years. In S 8 (place 10) steps
    // 5 and 6 start only after 16 and 26 years, so j 12 is 4/5 there instead of 5/1. Number 13 in
    // S 8 and number 5 in S 4 end with step 4, shown as 4/- from j 12 on. A negative j has no
    // label except in the case coming from old group 9 with s8.
    struct {
        int j, gruppeS, nummer, s8, altgruppe;
        std::optional<std::string> text;
    } faelle[] = {
        {-1, 5, 20, 0, 7, std::nullopt}, {0, 5, 20, 0, 7, "1/-"}, {3, 5, 20, 0, 7, "2/3"},
        {11, 5, 20, 0, 7, "4/4"},        {12, 5, 20, 0, 7, "5/1"}, {17, 5, 20, 0, 7, "6/-"},
        {12, 10, 9, 0, 7, "4/5"},        {16, 10, 9, 0, 7, "5/1"}, {26, 10, 12, 0, 7, "6/-"},
        {12, 10, 13, 0, 7, "4/-"},       {11, 10, 13, 0, 7, "4/4"}, {12, 14, 5, 0, 10, "4/-"},
        {11, 14, 5, 0, 10, "4/4"},       {12, 14, 4, 0, 10, "5/1"}, {-1, 10, 9, 1, 6, "1/-"},
        {15, 10, 9, 1, 6, "4/8"},        {20, 10, 9, 1, 6, "5/5"}, {10, 9, 13, 1, 6, "4/3"},
        {13, 9, 13, 1, 6, "5/2"},        {17, 9, 13, 1, 6, "6/-"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(stufenzuordnungS(f.j, f.gruppeS, f.nummer, f.s8, f.altgruppe), f.text) << f.j << " S" << 18 - f.gruppeS;
}

// ---------------------------------------------------------------- step in table S

// Old EG 8, step 3, hired after 2005 (no raise): comparison pay = the old table value.
Fall sfall(int gruppeS, int32_t altwert, std::array<int32_t, 6> s, const char* beginn = "01.05.2006") {
    Fall f;
    // altwert has to stand in the third place because altstufe is 2. With uebergeleitet false no
    // raise is added, so a test can choose the comparison pay to the cent.
    f.alt(7, {200000, 210000, altwert, 230000, 240000, 250000});
    f.e.altstufe = 2;
    f.e.uebergeleitet = false;
    f.e.gruppeS = gruppeS;
    // Takes the first case group of the S group. Tests that depend on the length of the ladder or
    // on the opt-out hint overwrite this number afterwards.
    f.e.fallgruppennummer = fallgruppenliste(gruppeS).erstenummer;
    f.e.stufenlaufzeitbeginn = beginn;
    f.neu(gruppeS, s);
    return f;
}

TEST(SStufe, VergleichsentgeltGleichDemStufenwert) {
    const Fall f = sfall(13, 250000, {200000, 250000, 260000, 270000, 280000, 290000});
    const auto z = f.z();
    ASSERT_TRUE(z.gueltig);
    // The assignment counts up to 1 November, one month more than the 41 of the comparison pay for
    // the same start. Step 2 covers months 12 to 47, so 42 months land in place 1, and step 3
    // follows four years after the start, on 01.05.2010.
    EXPECT_EQ(z.stufenmonate, 42);
    EXPECT_EQ(z.stufeS, 1);
    EXPECT_EQ(z.label2, "= individuelle Stufenerhöhung");
    EXPECT_EQ(z.stufestexte[7], "      0,00");
    EXPECT_EQ(z.neueindividuell, "Neue individ. Zwischenstufe");
    EXPECT_TRUE(z.neueindividuellsichtbar);
    EXPECT_TRUE(z.naechstersichtbar);
    // A table pay that reaches the comparison pay is paid as it stands: sentence 1, not 2.
    EXPECT_EQ(z.begruendung, "gemäß TVÜ-VKA § 28a Abs. 4 Satz 1");
    EXPECT_EQ(z.stufestexte[9], "01.05.2010");
    EXPECT_EQ(z.nachstufe, "nach Stufe 3 (ab 5. Jahr)");
    EXPECT_EQ(z.stufestexte[10], "2.600,00");
    EXPECT_FLOAT_EQ(z.stufenbetraegeS[1], 250000.0f);
    EXPECT_EQ(z.entgeltgruppeneu, "Tabellenentgelt in Entgeltgruppe S 5");
    const auto u = uebertragungswerteberechnen(z, 13, 7);
    EXPECT_EQ(u.entgeltgruppe, 13);
    EXPECT_EQ(u.stufe, 1);
    // Kind 3 means that the date carried over is the next rise. Kind 0, in the next test, marks it
    // as a fictitious hiring date.
    EXPECT_EQ(u.datumsart, 3);
    EXPECT_EQ(u.datum, "01.05.2010");
    EXPECT_EQ(u.stufenerhoehungcent, 0);
}

TEST(SStufe, VerbesserungZeigtDenNaechstenAufstieg) {
    const Fall f = sfall(13, 250000, {200000, 260000, 270000, 280000, 290000, 300000});
    const auto z = f.z();
    EXPECT_TRUE(z.verbesserung);
    EXPECT_EQ(z.label2, "Verbesserung");
    // The table pays 2.600,00 against a comparison pay of 2.500,00. The difference is shown
    // without a sign and label2 tells its direction. Nothing is carried as an increase, since the
    // table amount already holds it.
    EXPECT_EQ(z.stufestexte[7], "    100,00");
    EXPECT_FALSE(z.neueindividuellsichtbar);
    EXPECT_TRUE(z.naechstersichtbar);
    EXPECT_EQ(z.begruendung, "gemäß TVÜ-VKA § 28a Abs. 4 Satz 1");
    // An improvement whose next rise falls in 2010 counts from the fictitious hiring date.
    const auto u = uebertragungswerteberechnen(z, 13, 7);
    EXPECT_EQ(u.datumsart, 0);
    EXPECT_EQ(u.datum, "01.05.2006");
    EXPECT_EQ(u.stufenerhoehungcent, 0);
}

TEST(SStufe, VergleichsentgeltBleibtBisEineStufeMehrZahlt) {
    // Figures of our own: comparison pay 2.463,60 (old EG 8 step 3, hired 01.10.2008), placed in
    // step 2 of a row paying 2.000,00, 2.200,00, 2.300,00, 2.400,00, 2.500,00 and 2.600,00. Steps 3
    // and 4 pay less than the comparison pay: it stays until step 5 (2.500,00), due after 12 years.
    Fall f = sfall(13, 246360, {200000, 220000, 230000, 240000, 250000, 260000}, "01.10.2008");
    auto z = f.z();
    ASSERT_TRUE(z.gueltig);
    EXPECT_EQ(z.stufeS, 1);
    // 13 months since 01.10.2008 lead to step 2 with 2.200,00, and 2.463,60 less that leaves
    // 263,60. The same difference is carried further down as 26360 cents.
    EXPECT_EQ(z.stufestexte[7], "    263,60");
    EXPECT_EQ(z.neueindividuell, "Neue individ. Zwischenstufe");
    EXPECT_TRUE(z.naechstersichtbar);
    EXPECT_EQ(z.stufestexte[9], "01.10.2020");
    EXPECT_EQ(z.nachstufe, "nach Stufe 5 (ab 13. Jahr)");
    EXPECT_EQ(z.stufestexte[10], "2.500,00");
    EXPECT_EQ(z.begruendung, "gemäß TVÜ-VKA § 28a Abs. 4 Satz 2");
    // The check grid pays the comparison pay through steps 2, 3 and 4.
    for (int k : {1, 2, 3}) EXPECT_FLOAT_EQ(z.stufenbetraegeS[size_t(k)], 246360.0f) << k;
    EXPECT_FLOAT_EQ(z.stufenbetraegeS[4], 250000.0f);
    // The carry pays the increase up to step 5, not from the step 4 rise of 01.10.2016 on.
    auto u = uebertragungswerteberechnen(z, 13, 7);
    EXPECT_EQ(u.stufe, 1);
    EXPECT_EQ(u.datumsart, 3);
    EXPECT_EQ(u.datum, "01.10.2020");
    EXPECT_EQ(u.stufenerhoehungcent, 26360);

    // Step 6 (2.460,00) below it as well: the comparison pay stays as the individual end step, no
    // rise is due and the increase is carried without an end.
    f.neu(13, {200000, 220000, 230000, 240000, 245000, 246000});
    z = f.z();
    EXPECT_EQ(z.stufeS, 1);
    EXPECT_EQ(z.neueindividuell, "Neue individ. Endstufe");
    EXPECT_FALSE(z.naechstersichtbar);
    EXPECT_EQ(z.stufestexte[9], "");
    EXPECT_EQ(z.stufestexte[10], "2.463,60");
    EXPECT_EQ(z.begruendung, "gemäß TVÜ-VKA § 28a Abs. 4 Satz 3");
    for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(z.stufenbetraegeS[size_t(k)], 246360.0f) << k;
    u = uebertragungswerteberechnen(z, 13, 7);
    EXPECT_EQ(u.datum, "");
    EXPECT_EQ(u.stufenerhoehungcent, 26360);
    EXPECT_EQ(stufenerhoehungimmonat(u, 11), 26360);
}

TEST(SStufe, IndividuelleEndstufeOhneNaechstenAufstieg) {
    Fall f;
    // The running time of 294 months is beyond the 17 years of step 6, so the old end step of
    // 5.000,00 meets the new one of 4.800,00 and 200,00 remain as an increase. This end step
    // carries a different caption from the one above, where the person is still in step 2.
    f.alt(3, {300000, 320000, 340000, 360000, 380000, 500000});
    f.e.altstufe = 5;
    f.e.uebergeleitet = false;
    f.e.gruppeS = 0;
    f.e.fallgruppennummer = 45;
    f.e.stufenlaufzeitbeginn = "01.05.1985";
    f.neu(0, {300000, 350000, 400000, 450000, 470000, 480000});
    auto z = f.z();
    EXPECT_EQ(z.stufeS, 5);
    EXPECT_EQ(z.neueindividuell, "neue individuelle Endstufe");
    EXPECT_FALSE(z.naechstersichtbar);
    EXPECT_EQ(z.nachstufe, "nach individueller Endstufe");
    EXPECT_EQ(z.stufestexte[10], "5.000,00");
    EXPECT_EQ(z.begruendung, "gemäß TVÜ-VKA § 28a Abs. 4 Satz 3");
    // The end step has no next rise: no date, and the transfer writes none.
    EXPECT_EQ(z.stufestexte[9], "");
    auto u = uebertragungswerteberechnen(z, 0, 0);
    EXPECT_EQ(u.datumsart, 3);
    EXPECT_EQ(u.datum, "");
    EXPECT_EQ(u.stufenerhoehungcent, 20000);

    // An end-step increase leaves the step as it is but changes the legal ground from sentence 3
    // to sentence 5, which satzmerker[3] records.
    f.e.endstufenerhoehung = 10;
    z = f.z();
    EXPECT_EQ(z.stufeS, 5);
    EXPECT_EQ(z.satzmerker[3], 3);
    EXPECT_EQ(z.begruendung, "gemäß TVÜ-VKA § 28a Abs. 4 Satz 5");
}

TEST(SStufe, StufenerhoehungGiltBisZumNaechstenAufstieg) {
    // Month index 10 is November, 11 December 2009.
    const struct {
        int16_t datumsart;
        const char* datum;
        int32_t november, dezember;
    } faelle[] = {
        {3, "01.03.2012", 11758, 11758},  // rise long after the year
        {3, "01.12.2009", 11758, 0},      // rise on 1 December ends it in December
        {3, "02.12.2009", 11758, 11758},  // a rise later in December leaves December whole
        {3, "", 11758, 11758},            // end step: no next rise
        {0, "01.12.2009", 11758, 11758},  // a fictitious hiring date is no rise
    };
    for (const auto& f : faelle) {
        Uebertragungswerte u;
        u.datumsart = f.datumsart;
        u.datum = f.datum;
        u.stufenerhoehungcent = 11758;
        EXPECT_EQ(stufenerhoehungimmonat(u, 10), f.november) << f.datum;
        EXPECT_EQ(stufenerhoehungimmonat(u, 11), f.dezember) << f.datum;
    }
}

TEST(SStufe, KurzeLeiterAuchNachDemWiederherstellen) {
    // S 8, fifth case group (number 13), 200 months: the ladder ends with step 4.
    Fall f = sfall(10, 250000, {200000, 220000, 240000, 250000, 260000, 270000}, "01.03.1993");
    f.e.altstufe = 2;
    f.e.fallgruppennummer = 13;
    auto z = f.z();
    EXPECT_EQ(z.stufenmonate, 200);
    EXPECT_EQ(z.stufeS, 3);
    EXPECT_EQ(z.stufe0texte[3], "Stufe 4 (Endstufe ab 9.J.)");
    EXPECT_FALSE(z.stufe0sichtbar[4]);
    EXPECT_FALSE(z.stufe0sichtbar[5]);
    EXPECT_FALSE(z.naechstersichtbar);
    // Step 4 ends this ladder: no rise into a step 5 it has not, and the carry writes no date.
    EXPECT_EQ(z.stufestexte[9], "");
    EXPECT_EQ(uebertragungswerteberechnen(z, 10, 7).datum, "");
    EXPECT_TRUE(z.wahlrechtmeldung);
    EXPECT_FALSE(z.abwahl);
    // The first case group of S 8 runs the whole ladder.
    f.e.fallgruppennummer = 9;
    z = f.z();
    EXPECT_EQ(z.stufeS, 4);
    EXPECT_EQ(z.stufe0texte[3], "Stufe 4 (ab 9. Jahr)");
    EXPECT_TRUE(z.stufe0sichtbar[5]);
    // Same for S 4's third case group (number 5).
    Fall g = sfall(14, 250000, {200000, 220000, 240000, 250000, 260000, 270000}, "01.03.1993");
    g.e.fallgruppennummer = 5;
    EXPECT_EQ(g.z().stufeS, 3);
    // S 4 follows the usual ladder apart from its short case group: 200 months lie between the 12
    // years of step 5 and the 17 of step 6, hence place 4.
    g.e.fallgruppennummer = 4;
    EXPECT_EQ(g.z().stufeS, 4);
}

TEST(SStufe, S8UeberspringtEineStufeMitSechsundzwanzigJahren) {
    // 116 months put the person in step 4 of S 8. The comparison pay of 2.600,00 is above steps 4
    // and 5 (2.500,00 and 2.550,00), so the next real rise is step 6 after 26 years, 01.03.2026,
    // and the grid pays 2.600,00 through both steps.
    Fall f = sfall(10, 260000, {200000, 220000, 240000, 250000, 255000, 280000}, "01.03.2000");
    const auto z = f.z();
    EXPECT_EQ(z.stufeS, 3);
    EXPECT_EQ(z.stufestexte[9], "01.03.2026");
    EXPECT_EQ(z.nachstufe, "nach Stufe 6 (ab 27. Jahr)");
    EXPECT_EQ(z.stufestexte[10], "2.800,00");
    EXPECT_FLOAT_EQ(z.stufenbetraegeS[3], 260000.0f);
    EXPECT_FLOAT_EQ(z.stufenbetraegeS[4], 260000.0f);
}

TEST(SStufe, SonderwerteNachBesitzstandszulage) {
    Fall f = sfall(5, 250000, {200000, 250000, 260000, 270000, 280000, 290000});
    f.e.uebergeleitet = true;
    f.e.vgz = 100;
    // Both rows are filled with different amounts, so the first amount shows which one was read.
    // The allowance in vgz moves the group from row 5 to the special row 18, and the transfer then
    // writes 18 as the pay group. Without the allowance it is row 5 again.
    f.neu(18, {210000, 260000, 270000, 280000, 290000, 300000});
    auto z = f.z();
    EXPECT_EQ(z.zeile, 18);
    EXPECT_TRUE(z.uerot);
    EXPECT_EQ(z.stufestexte[0], "2.100,00");
    EXPECT_EQ(uebertragungswerteberechnen(z, 5, 3).entgeltgruppe, 18);
    f.e.vgz = 0;
    z = f.z();
    EXPECT_EQ(z.zeile, 5);
    EXPECT_FALSE(z.uerot);
    EXPECT_EQ(uebertragungswerteberechnen(z, 5, 3).entgeltgruppe, 5);
}

TEST(SStufe, GuenstigerpruefungBietetStufeFuenfAn) {
    Fall f;
    // The old end step gets no raise and stays at 2.550,00, while step 5 with 2.65 percent on top
    // makes 2.566,25, and the switch to step 5 is offered. With an end step of 2.600,00 further
    // down the offer is gone.
    f.alt(7, {200000, 210000, 220000, 230000, 250000, 255000});
    f.e.altstufe = 5;
    f.e.gruppeS = 11;
    f.e.fallgruppennummer = 7;
    f.e.stufenlaufzeitbeginn = "01.05.1985";
    f.neu(11, {200000, 220000, 240000, 250000, 260000, 270000});
    auto z = f.z();
    EXPECT_EQ(z.gpangebot, 1);
    EXPECT_EQ(z.gpschalter, 1);
    EXPECT_TRUE(z.guenstigersichtbar);
    EXPECT_TRUE(z.guenstigermeldung);
    EXPECT_NE(guenstigertext().find("akzepieren"), std::string::npos);
    // While a saved case is being loaded the message is held back. Only the message is checked
    // here.
    f.e.ladevorgang = true;
    EXPECT_FALSE(f.z().guenstigermeldung);
    f.t.oktober[7].betraege[5] = 260000;
    // The switch is set on purpose before the run: without an offer the result has to return it as
    // 0, or a choice made earlier would live on after the amounts changed.
    f.e.gpschalter = 1;
    z = f.z();
    EXPECT_EQ(z.gpangebot, 0);
    EXPECT_EQ(z.gpschalter, 0);
    EXPECT_FALSE(z.guenstigersichtbar);
}

TEST(SStufe, RueckstufungFindetUnterStufeEinsKeineStufe) {
    // Old step 6 with an end-step increase landing in step 1: nothing below it to compare with.
    Fall f;
    f.alt(7, {200000, 210000, 220000, 230000, 240000, 180000});
    f.e.altstufe = 5;
    f.e.endstufenerhoehung = 1;
    f.e.gruppeS = 11;
    f.e.fallgruppennummer = 7;
    // Five months up to 1 November mean step 1 of table S, although the old step was the sixth.
    // Its 2.000,00 exceeds the 1.801,00 of old pay plus increase, hence the improvement.
    f.e.stufenlaufzeitbeginn = "01.06.2009";
    f.neu(11, {200000, 220000, 240000, 250000, 260000, 270000});
    const auto z = f.z();
    EXPECT_EQ(z.stufeS, 0);
    EXPECT_EQ(z.satzmerker[4], 0);
    EXPECT_TRUE(z.verbesserung);
}

TEST(SStufe, AbwahlHinweis) {
    struct {
        // The hint depends on the group together with the case group, not on the number alone: 13
        // brings it in S 9 but not in S 8. It also needs uebergeleitet, which sfall() switches off
        // and the loop sets again.
        int gruppeS, nummer;
        bool uebergeleitet, abwahl;
    } faelle[] = {{9, 13, true, true}, {10, 12, true, true}, {10, 13, true, false}, {9, 13, false, false}, {11, 7, true, false}};
    for (auto c : faelle) {
        Fall f = sfall(c.gruppeS, 250000, {200000, 250000, 260000, 270000, 280000, 290000});
        f.e.uebergeleitet = c.uebergeleitet;
        f.e.fallgruppennummer = c.nummer;
        EXPECT_EQ(f.z().abwahl, c.abwahl) << c.gruppeS << "/" << c.nummer;
    }
}

TEST(Uebertragung, StufenerhoehungUndDatum) {
    struct {
        float d;
        bool verbesserung;
        const char* naechster;
        int32_t cent;
        int art;
        const char* datum;
    } faelle[] = {
        {-3.5f, true, "01.05.2011", 0, 3, "01.05.2011"},
        {12.34f, false, "01.05.2010", 1234, 3, "01.05.2010"},
        {0.0f, false, "01.05.2012", 0, 3, "01.05.2012"},
        {-1.0f, true, "01.05.2010", 0, 0, "01.05.2006"},
    };
    for (auto c : faelle) {
        Zuordnungsergebnis z;
        z.stufeS = 2;
        // Place 7 holds the comparison pay less the table pay in euros. A negative value is an
        // improvement and is carried as 0 cents, while 12.34 becomes 1234.
        z.stufenwerteS[7] = c.d;
        z.verbesserung = c.verbesserung;
        // The date depends on the year as well: an improvement with its next rise in 2010 carries
        // bdaneu with kind 0, one with a rise in 2011 carries the rise itself. Without an
        // improvement a rise in 2010 keeps kind 3.
        z.stufestexte[9] = c.naechster;
        z.bdaneu = "01.05.2006";
        const auto u = uebertragungswerteberechnen(z, 8, 0);
        EXPECT_EQ(u.stufenerhoehungcent, c.cent) << c.d;
        EXPECT_EQ(u.datumsart, c.art) << c.d;
        EXPECT_EQ(u.datum, c.datum) << c.d;
        EXPECT_EQ(u.entgeltgruppe, 8);
    }
}

// ---------------------------------------------------------------- check grid

TEST(Pruefgitter, OeffnenNurFuerS8MitSchalter) {
    // The window opens only from step 3 on (place 2), with a step date, the s8 switch and S 8 as
    // the target. A date of blanks counts as none. An empty result, as in the last check, means
    // that nothing stands in the way.
    EXPECT_EQ(pruefungpruefen(1, "01.01.2008", 1, 10)->titel, "Erst ab Stufe 3");
    EXPECT_EQ(pruefungpruefen(2, " ", 1, 10)->titel, "Bitte Stufenbeginn angeben");
    EXPECT_EQ(pruefungpruefen(2, "01.01.2008", 0, 10)->titel, "Nur für Entgeltgruppe 9");
    EXPECT_EQ(pruefungpruefen(2, "01.01.2008", 1, 9)->text,
              "Diese Funktion steht nur für die Entgeltgruppe 9\rzur Verfügung, wenn eine Überleitung nach S 8 ansteht.");
    EXPECT_FALSE(pruefungpruefen(2, "01.01.2008", 1, 10));
}

struct Gitterfall {
    Umstiegseingaben e;
    Vergleichsergebnis v;
    Zuordnungsergebnis z;
    Pruefgitter bauen() const { return pruefgitterberechnen(e, v, z, "  Entgeltgr. 9", "Entgeltgruppe S 8"); }
};
Gitterfall gitterfall(int altstufe, const char* erreicht) {
    Gitterfall g;
    g.e.altstufe = altstufe;
    g.e.stufebeginn = erreicht;
    // 199 full months lie between this date and November 2009, so November is month 200 of the
    // running time. Step 5 of S 8 starts after 192 months, which makes it the eighth month of that
    // step.
    g.e.stufenlaufzeitbeginn = "01.04.1993";
    // The places are steps counted from zero and the amounts are cents, so this is the old pay of
    // steps 3, 4 and 5. The S amounts below fill only steps 5 and 6, and a test starting in a
    // lower step has to supply the others.
    g.v.vergleichswerte = {0, 0, 230000, 240000, 250000, 0};
    g.v.gueltig = true;
    g.z.gueltig = true;
    g.z.stufeS = 4;
    g.z.stufenbetraegeS = {0, 0, 0, 0, 255000, 265000};
    return g;
}
// First and last row of every run of (step, month) in columns `s` and `s + 1`.
std::string laeufe(const Pruefgitter& g, size_t s) {
    std::string text;
    std::string stufe;
    for (int r = 2; r < pruefgitterzeilen; ++r) {
        const auto& c = g.zellen[size_t(r)];
        // A run ends when the step changes, an empty step included, and is closed with the month
        // of the row before. So 3@2:21-17:36 reads: step 3 from row 2, month 21, to row 17, month
        // 36. A run that stops early leaves a blank at the end of the text, one that reaches row
        // 327 does not.
        if (c[s] != stufe) {
            if (!stufe.empty()) text += "-" + std::to_string(r - 1) + ":" + g.zellen[size_t(r - 1)][s + 1] + " ";
            stufe = c[s];
            if (!stufe.empty()) text += stufe + "@" + std::to_string(r) + ":" + c[s + 1];
        }
    }
    if (!stufe.empty()) text += "-327:" + g.zellen[327][s + 1];
    return text;
}

TEST(Pruefgitter, AlteStufenLaufenWeiter) {
    struct {
        int altstufe;
        const char* erreicht;
        const char* alt;
    } faelle[] = {
        {2, "01.03.2008", "3@2:21-17:36 4@18:1-125:108 5@126:1-327:202"},
        {3, "01.11.2009", "4@2:1-109:108 5@110:1-327:218"},
        {3, "01.12.2009", "4@2:0-110:108 5@111:1-327:217"},
        {4, "01.06.2009", "5@2:6-326:330 "},
        {4, "01.07.2009", "5@2:5-327:330"},
        {5, "01.07.2009", ""},
    };
    // The first month is the number of months since the step was reached, plus one: 01.03.2008
    // gives 21, and 01.12.2009 gives 0. Step 3 runs to month 36, step 4 to 108 and step 5 to 330,
    // which ends one row early when November is already month 6. The old end step has no run at
    // all.
    for (auto f : faelle) EXPECT_EQ(laeufe(gitterfall(f.altstufe, f.erreicht).bauen(), 2), f.alt) << f.erreicht;
    // A side whose 2009 table row is missing shows no amounts rather than zeros.
    auto ohne = gitterfall(2, "01.03.2008");
    ohne.v.gueltig = false;
    ohne.z.gueltig = false;
    const auto g = ohne.bauen();
    EXPECT_EQ(laeufe(g, 2), "");
    EXPECT_EQ(laeufe(g, 6), "");
    EXPECT_EQ(g.summecent, 0);
}

TEST(Pruefgitter, SStufenNachPhasen) {
    const auto g = gitterfall(2, "01.03.2008").bauen();
    // Step 5 assigned with M = 200: month 8 of step 5, 113 months, then step 6 up to month 180.
    EXPECT_EQ(laeufe(g, 6), "5@2:8-114:120 6@115:1-294:180 ");
    EXPECT_EQ(g.phasenanfang[4], 8);
    // Step 4 was passed before November 2009, so its phase stays empty with 0. The places again
    // count steps from zero.
    EXPECT_EQ(g.phasenende[3], 0);
    // The phases last 36, 48, 96, 120 and 180 months for steps 2 to 6, and each starts at month 1
    // once the one before is full. Step 6 either fills its 180 months, as from 01.11.1983, or is
    // cut off by the last row, as at month 26 in the first case.
    struct {
        int s;
        const char* beginn;
        const char* laeufe;
    } faelle[] = {
        {1, "01.11.2008", "2@2:1-37:36 3@38:1-85:48 4@86:1-181:96 5@182:1-301:120 6@302:1-327:26"},
        {2, "01.11.2005", "3@2:1-49:48 4@50:1-145:96 5@146:1-265:120 6@266:1-327:62"},
        {5, "01.11.1983", "6@2:1-181:180 "},
    };
    for (auto f : faelle) {
        Gitterfall h = gitterfall(2, "01.03.2008");
        h.z.stufeS = f.s;
        h.z.stufenbetraegeS = {0, 215000, 225000, 235000, 255000, 265000};
        h.e.stufenlaufzeitbeginn = f.beginn;
        EXPECT_EQ(laeufe(h.bauen(), 6), f.laeufe) << f.s;
    }
}

TEST(Pruefgitter, BeschriftungUndDifferenzen) {
    auto f = gitterfall(2, "01.03.2008");
    f.e.endstufenerhoehung = 10;
    f.e.vgz = 5.5f;
    const auto g = f.bauen();
    EXPECT_EQ(g.zellen[0][2], "  Entgeltgr. 9");
    EXPECT_EQ(g.zellen[0][8], "Entgeltgruppe S 8");
    EXPECT_EQ(g.zellen[1][11], "angesammelt");
    EXPECT_EQ(g.zellen[2][0], "1");
    EXPECT_EQ(g.zellen[2][1], "2009  November");
    EXPECT_EQ(g.zellen[3][1], "2009  Dezember");
    EXPECT_EQ(g.zellen[4][1], "2010  Januar");
    EXPECT_EQ(g.zellen[327][1], "2036  Dezember");
    EXPECT_EQ(g.zellen[327][0], "326");
    // 2.300,00 for step 3 plus the end-step increase of 10,00 and the allowance of 5,50. Column 10
    // is the S pay less this, 2.550,00 - 2.315,50 = 234,50, and column 11 adds the months up, so
    // the second month shows 469,00.
    EXPECT_EQ(g.zellen[2][4], "2.315,50");
    EXPECT_EQ(g.zellen[2][8], "2.550,00");
    EXPECT_EQ(g.zellen[2][10], "234,50");
    EXPECT_EQ(g.zellen[3][11], "469,00  ");
    // Where the S side has ended, its months count as 0.
    EXPECT_EQ(g.zellen[295][8], "");
    // Row 294 was the last month of step 6 on the S side. The old side goes on in step 5 with
    // 2.500,00 + 15,50, and the whole of it counts against the change.
    EXPECT_EQ(g.zellen[295][10], "-2.515,50");
}

TEST(Pruefgitter, DruckMitNotizen) {
    auto& a = drucker().aufzeichnung();
    // The record is shared by the whole program, so it is emptied first as well as last. The
    // ASSERTs below can leave the test before its final line, and the count of exactly one job
    // needs a clean start.
    a.leeren();
    drucker().ausgabesetzen(nullptr);
    const auto g = gitterfall(2, "01.03.2008").bauen();
    // The $ in the notes separates lines. The name is given with a trailing blank, and the heading
    // must print it with the colon directly after the last letter.
    const auto e = pruefgitterdrucken(g.zellen, "Muster, Erika ", "Notiz 1$Notiz 2", "Mit Gruß");
    EXPECT_TRUE(e.ok);
    ASSERT_EQ(a.auftraege().size(), 1u);
    const auto& seiten = a.auftraege()[0].seiten;
    ASSERT_GE(seiten.size(), 2u);
    bool weniger = false, angesammelt = false;
    for (const auto& t : seiten[0].texte) {
        // The two headings are looked for by position and text together, because the captions must
        // stand over their own columns. Their order among the texts of the page does not matter.
        weniger = weniger || (t.x == 8500 && t.text == "weniger (-)");
        angesammelt = angesammelt || (t.x == 9750 && t.text == "angesammelt");
    }
    EXPECT_TRUE(weniger);
    EXPECT_TRUE(angesammelt);
    EXPECT_NE(seiten[0].klartext().find("Muster, Erika:"), std::string::npos);
    const std::string ende = seiten.back().klartext();
    EXPECT_NE(ende.find("Deshalb wurde sie nicht über das Jahr 2036 hinaus fortgeführt."), std::string::npos);
    EXPECT_NE(ende.find("Notiz 2"), std::string::npos);
    EXPECT_NE(ende.find("Mit Gruß"), std::string::npos);
    a.leeren();
}

}  // namespace
}  // namespace soldara
