// The online pay table of row icon 7: the page by year, scheme, Land, month, group, East flag and
// the West switch, and the link code where the page lies elsewhere.

#include <gtest/gtest.h>

#include <tuple>

#include "web/internetseite.h"
#include "web/tabellenseiten.h"

namespace soldara {
namespace {

// Runs tables of sample cases through the two page choosers and compares the link code and path
// they return. Months count from 0 for January and 12 stands for the year view, so {2010, 0, 13,
// 2, ...} is March 2010 and expects A0310. The choosers get their whole input as arguments, so no
// fixture is needed. The last test takes the next step, in which internetadresse turns a code and
// path into an address.
TEST(Tabellenseiten, SeiteNachFall) {
    struct Fall {
        // These inputs are all ints, so a row with two of them swapped still compiles; keep the
        // order year, scheme, Land, month, group, taetigkeit, East, West.
        int jahr, schema, land, monat, gruppe, taetigkeit, ost, west;
        const char* code;
        const char* pfad;  // "" no page
    };
    // Many rows differ from a neighbour in one input and so pin the boundary between two tables.
    // In October 2011 (month 9) Land 5 gives A0411 for group 10 but A1011 for group 11; scheme 10
    // in the East moves from Bund-Ost-01-2008 in month 2 to Bund-04-2008 in month 3.
    const Fall faelle[] = {
        // Civil servants: grade prefix and table date.
        {2008, 0, 8, 8, 0, 0, 0, 1, "119", "A0808W"},
        {2008, 0, 8, 6, 0, 0, 0, 1, "119", "A0108"},
        {2008, 3, 2, 4, 0, 0, 0, 0, "119", ""},
        {2009, 3, 17, 6, 0, 0, 0, 0, "279", "bbesg_bes_gbek/BJNR164600009"},
        {2009, 3, 17, 5, 0, 0, 0, 0, "119", "W0309"},
        {2010, 0, 13, 0, 0, 0, 1, 0, "119", "A0110"},
        {2010, 0, 13, 0, 0, 0, 0, 0, "119", "A0309"},
        {2010, 0, 13, 2, 0, 0, 1, 0, "119", "A0310"},
        {2010, 2, 3, 4, 0, 0, 0, 0, "779", "bbesg_bes_gbek_2010/anlage_1_3"},
        {2010, 1, 3, 4, 0, 0, 0, 0, "119", "B0310"},
        {2011, 3, 7, 9, 0, 0, 0, 0, "119", "W1011"},
        {2011, 0, 5, 9, 10, 0, 0, 0, "119", "A0411"},
        {2011, 0, 5, 9, 11, 0, 0, 0, "119", "A1011"},
        {2011, 5, 5, 9, 11, 0, 0, 0, "119", "An0411"},
        {2012, 0, 0, 2, 12, 0, 0, 0, "119", "A0312"},
        {2012, 0, 0, 2, 13, 0, 0, 0, "119", "A0812"},
        {2012, 0, 0, 7, 12, 0, 0, 0, "119", "A0812"},
        {2012, 1, 7, 7, 0, 0, 0, 0, "119", "B1012"},
        {2012, 0, 5, 0, 0, 0, 0, 0, "119", "A0310"},
        {2012, 3, 5, 0, 0, 0, 0, 0, "119", "W1011"},
        // Year views.
        {2008, 0, 4, 12, 0, 0, 0, 1, "119", "A0108W"},
        {2008, 0, 0, 12, 0, 0, 0, 0, "119", ""},
        {2009, 0, 0, 12, 0, 0, 0, 0, "119", ""},
        {2009, 0, 3, 12, 0, 0, 0, 0, "119", "A0709"},
        {2010, 0, 1, 12, 0, 0, 0, 0, "119", ""},
        {2011, 0, 12, 12, 0, 0, 0, 0, "119", ""},
        {2011, 10, 0, 12, 0, 0, 0, 0, "132", "20118Bund"},
        // Employees.
        {2008, 10, 0, 2, 0, 0, 1, 0, "132", "Bund-Ost-01-2008"},
        {2008, 10, 0, 3, 0, 0, 1, 0, "132", "Bund-04-2008"},
        {2008, 11, 0, 0, 16, 0, 0, 0, "135", "TVL-AE-W-1-08"},
        {2008, 11, 0, 0, 26, 0, 0, 0, "135", ""},
        {2010, 11, 7, 0, 3, 0, 0, 0, "000", "@tarifrechthessen"},
        {2010, 11, 1, 3, 3, 0, 0, 0, "135", "TVL2010"},
        {2011, 12, 0, 6, 0, 0, 0, 0, "132", "20111VKA"},
        {2011, 12, 0, 7, 0, 0, 0, 0, "132", "20118VKA"},
        {2008, 13, 0, 1, 16, 0, 0, 0, "130", "TV-Aerzte/TVKAE-0-07-07"},
        {2009, 20, 0, 0, 1, 0, 1, 0, "145", "BBiG-8"},
        {2010, 20, 0, 0, 1, 0, 1, 0, "130", "TVA-L-BBiG/TVA-LB-8"},
        {2010, 20, 0, 0, 1, 0, 0, 0, "145", "BBiG-8"},
        {2009, 31, 7, 2, 0, 0, 0, 0, "134", "t_w_54_5"},
        {2009, 31, 7, 3, 0, 0, 0, 0, "130", "BAT-Hessen/Index"},
        {2008, 28, 0, 0, 0, 0, 1, 0, "134", ""},
        {2008, 30, 0, 0, 0, 0, 1, 0, "134", "VKA-Ost-07-2007"},
        {2011, 18, 0, 8, 0, 0, 0, 0, "139", "Kraft-B-vorh-20118"},
        {2011, 18, 0, 8, 0, 2, 0, 0, "139", "Kraft-B-neu-20118"},
        {2011, 19, 6, 4, 0, 0, 0, 0, "139", "Kraft-L-HH-0411"},
        {2011, 19, 3, 4, 0, 0, 0, 0, "139", ""},
        {2009, 17, 0, 0, 16, 0, 0, 0, "143", ""},
        {2011, 9, 1, 0, 0, 0, 0, 0, "198", "1/Anlage3a-2009"},
        {2009, 8, 0, 0, 0, 0, 1, 0, "192", "avr-anlage03-ost"},
        {2011, 24, 0, 0, 0, 0, 0, 0, "111", "20415"},
    };
    for (const Fall& f : faelle) {
        const Tabellenwahl w =
            tabellenseitewaehlen({f.jahr, f.schema, f.land, f.monat, f.gruppe, f.taetigkeit, f.ost, f.west});
        // A missing page is not a missing table: rows with an empty path must still leave this
        // flag unset.
        EXPECT_FALSE(w.keinetabelle);
        EXPECT_EQ(w.wahl.pfad, f.pfad) << f.jahr << " scheme " << f.schema << " Land " << f.land << " month "
                                       << f.monat;
        // Where no page is expected the code is not compared, so the code written in such a row
        // has no effect.
        if (*f.pfad) {
            EXPECT_EQ(w.wahl.linkcode, f.code) << f.jahr << " scheme " << f.schema << " " << f.pfad;
        }
    }
    // No tables at all: said before the no-page message; East interns and transport workers too.
    for (auto [jahr, schema, ost] :
         {std::tuple{2011, 26, 0}, std::tuple{2008, 32, 0}, std::tuple{2009, 21, 1}, std::tuple{2010, 23, 1}}) {
        const Tabellenwahl w = tabellenseitewaehlen({jahr, schema, 0, 0, 0, 0, ost, 0});
        EXPECT_TRUE(w.keinetabelle) << schema;
        // This code has no base address, so internetadresse gives nothing for it, as the last test
        // shows.
        EXPECT_EQ(w.wahl.linkcode, "nnn") << schema;
    }
}

// The allowance table of civil servants: the same dates in every working year.
TEST(Tabellenseiten, Zulagenseite) {
    struct Fall {
        int land, monat, west;
        const char* pfad;
    };
    // Land 10 changes from Z0804 to Z0808 between months 5 and 6, and in month 3 the West switch
    // turns Z0108 into Z0108W for Land 4. Land 0 has a page in month 10 but none in the year view.
    const Fall faelle[] = {{10, 6, 0, "Z0808"}, {10, 5, 0, "Z0804"}, {4, 3, 1, "Z0108W"},  {4, 3, 0, "Z0108"},
                           {0, 10, 0, "Z1108"}, {2, 3, 0, ""},       {12, 12, 0, "Z0108"}, {0, 12, 0, ""},
                           {8, 12, 0, "Z0208"}, {4, 12, 1, "Z0108W"}};
    for (const Fall& f : faelle) {
        const Linkwahl w = zulagenseitewaehlen(f.land, f.monat, f.west);
        EXPECT_EQ(w.pfad, f.pfad) << "Land " << f.land << " month " << f.monat;
        EXPECT_EQ(w.linkcode, "119");
    }
}

// A page under another code than the row icon's reaches the opener as "@code|path".
TEST(Tabellenseiten, EigenerLinkcodeImPfad) {
    // The code between @ and | replaces the 119 passed in, and .html is added to the path.
    // value_or turns a missing address into an empty string, so the comparison fails instead of
    // reading an empty optional.
    EXPECT_EQ(internetadresse("119", "@279|bbesg_bes_gbek/BJNR164600009").value_or(""),
              "https://www.gesetze-im-internet.de/bbesg_bes_gbek/BJNR164600009.html");
    EXPECT_EQ(internetadresse("119", "@779|bbesg_bes_gbek_2010/anlage_1_3").value_or(""),
              "https://gesetze-im-internet.de/bbesg_bes_gbek_2010/anlage_1_3.html");
    // A code without a base has no host: the host named in the path is not taken over "http://".
    EXPECT_FALSE(internetadresse("119", "@700|gesetze-im-internet.de/bbesg_bes_gbek_2010/anlage_1_3").has_value());
    EXPECT_FALSE(internetadresse("119", "@nnn|").has_value());
}

}  // namespace
}  // namespace soldara
