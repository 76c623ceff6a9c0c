// The number of pay steps of a group in a month: the Länder that changed their tables at fixed
// dates, and the schemes whose count depends on the job title or the kind of the date field.
#include <gtest/gtest.h>

#include "calc/rechenstand.h"
#include "calc/stufenzahl.h"
#include "common/arbeitsstand.h"

namespace soldara {
namespace {

struct Fall {
    int schema, gruppe, land, monatsindex, jahr, dienstbezeichnung, datumsart;
    int zahl;
};

constexpr Fall faelle[] = {
    {0, 0, 2, 6, 2011, 0, 0, 7},    // Land 2: the new table from August 2011
    {0, 0, 2, 7, 2011, 0, 0, 15},
    {0, 8, 5, 1, 2009, 0, 0, 11},   // Land 5 from March 2009: every group above 7 has 12
    {0, 8, 5, 2, 2009, 0, 0, 12},
    {0, 14, 11, 5, 2012, 0, 0, 12}, // Land 11 from July 2012 leaves the groups it does not list
    {0, 14, 11, 6, 2012, 0, 0, 12},
    {0, 1, 14, 0, 2012, 0, 0, 7},   // Land 14 from April 2011 keeps groups 0 and 1
    {0, 2, 14, 0, 2012, 0, 0, 15},
    {0, 5, 1, 0, 2011, 0, 0, 9},    // Land 1 after 2010
    {0, 5, 1, 11, 2010, 0, 0, 8},
    {0, 3, 3, 6, 2009, 0, 0, 15},   // the Federation from July 2009
    {0, 3, 6, 1, 2010, 0, 0, 16},   // Land 6 from February 2010
    {0, 21, 2, 0, 2011, 0, 0, 1},   // no such group: a fixed count, never one left by another case
    {4, 0, 6, 0, 2010, 0, 0, 15},
    {4, 0, 6, 1, 2010, 0, 0, 18},
    {4, 0, 6, 0, 2011, 0, 0, 16},
    {4, 1, 0, 0, 2011, 0, 0, 11},
    {4, 0, 14, 3, 2011, 0, 0, 20},
    {4, 2, 0, 0, 2011, 0, 0, 1},
    {5, 0, 0, 0, 2011, 0, 0, 1},
    {5, 0, 0, 0, 2011, 0, 1, 2},
    {8, 5, 0, 0, 2011, 0, 0, 11},
    {8, 19, 0, 0, 2011, 0, 0, 6},
    {11, 16, 0, 0, 2009, 0, 0, 4},
    {11, 16, 0, 0, 2010, 0, 0, 6},
    {14, 10, 0, 10, 2009, 9, 0, 4}, // job title 9 in group 10: only from November 2009 to December
    {14, 10, 0, 0, 2010, 9, 0, 7},
    {14, 14, 0, 0, 2010, 3, 0, 4},
    {15, 1, 0, 3, 2009, 0, 0, 3},
    {15, 1, 0, 4, 2009, 0, 0, 4},
    {17, 16, 0, 4, 2009, 0, 0, 5},
    {18, 0, 0, 0, 2011, 0, 0, 5},
    {18, 0, 0, 0, 2011, 2, 0, 4},
    {28, 12, 0, 0, 2011, 0, 0, 15},
    {30, 15, 0, 0, 2011, 0, 0, 8},
    {37, 9, 0, 0, 2011, 0, 0, 2},
    {38, 0, 0, 0, 2011, 0, 0, 1},
};

TEST(Stufenzahl, NachSchemaGruppeLandUndDatum) {
    for (const Fall& f : faelle) {
        const Stufenlage lage{f.schema, f.gruppe, f.land, f.monatsindex, f.jahr, f.dienstbezeichnung, f.datumsart};
        EXPECT_EQ(stufenzahlzaehlen(lage), f.zahl)
            << "Schema " << f.schema << " Gruppe " << f.gruppe << " Land " << f.land << " " << f.monatsindex + 1 << "/" << f.jahr;
    }
}

TEST(Stufenzahl, AusDemGeladenenMonat) {
    Fallkopf = {};
    Fallkopf[2] = 2;
    Fallkopf[5] = 0;
    Fallkopf[20] = 7;
    arbeitsjahr = 2011;
    stufenzahl = 99;
    EXPECT_EQ(stufenzahlbestimmen(), 15);
    EXPECT_EQ(stufenzahl, 15);
}

}  // namespace
}  // namespace soldara
