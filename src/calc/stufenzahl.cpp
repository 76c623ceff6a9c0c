/*
 * Works out how many steps a pay group has in one month and publishes the figure in the global
 * stufenzahl. stufenzahlbestimmen copies the case header and the working year into a Stufenlage,
 * and stufenzahlzaehlen picks the rule set: schemes 0 and 4 have their own functions because they
 * weigh Land and date together, the other schemes share one switch. The counting itself reads
 * nothing but the Stufenlage. The stored figure belongs to the month it was counted for, so
 * stufenzahlbestimmen has to run again after Fallkopf or arbeitsjahr changes.
 */
#include "calc/stufenzahl.h"

#include <array>
#include <initializer_list>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"

namespace soldara {

namespace {

constexpr int unbekannt = 1;

// A pay-table change "from month m of year j" holds from then on in every later month and year.
bool ab(const Stufenlage& l, int jahr, int monatsindex) {
    // Months count from 0, so ab(l, 2011, 7) starts in August 2011. January 2012 passes on the
    // year alone; a test of the month index by itself would reject it.
    return l.jahr > jahr || (l.jahr == jahr && l.monatsindex >= monatsindex);
}
bool nach(const Stufenlage& l, int jahr) { return l.jahr > jahr; }

bool in(int wert, std::initializer_list<int> werte) {
    for (int w : werte)
        if (w == wert) return true;
    return false;
}
bool zwischen(int wert, int von, int bis) { return wert >= von && wert <= bis; }

// Grades A by pay group 0 to 20 before any Land changed its table.
constexpr std::array<int, 21> grundzahlen = {7, 7, 7, 8, 9, 8, 9, 10, 11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 12, 12, 12};

int besoldunga(const Stufenlage& l) {
    const int g = l.gruppe;
    const bool bekannt = zwischen(g, 0, 20);
    // The range test has to come before the array access. This value also serves the Land cases
    // below that leave by break, so a month before the change or a group without its own rule ends
    // here.
    const int grund = bekannt ? grundzahlen[static_cast<size_t>(g)] : unbekannt;
    switch (l.land) {
    case 1:
        if (nach(l, 2010) && bekannt) return g <= 7 ? 9 : g <= 12 ? 10 : 11;
        break;
    case 2:
        if (ab(l, 2011, 7)) return 15;
        break;
    case 3: case 17:
        if (ab(l, 2009, 6)) return 15;
        break;
    case 5:
        if (ab(l, 2009, 2) && g >= 0) {
            if (g <= 1) return 7;
            // Groups 2, 3 and 4 get 8, 9 and 10 steps.
            if (g <= 4) return g + 6;
            return g <= 7 ? 11 : 12;
        }
        break;
    case 6:
        if (ab(l, 2010, 1)) return 16;
        break;
    case 11:
        if (ab(l, 2012, 6)) {
            if (g == 0) return 7;
            if (zwischen(g, 1, 7)) return 10;
            if (zwischen(g, 8, 12)) return 11;
            if (g == 13) return 12;
        }
        break;
    case 14:
        if (ab(l, 2011, 3)) {
            if (in(g, {2, 19, 20})) return 15;
            if (in(g, {3, 5})) return 16;
            if (in(g, {4, 6})) return 17;
            if (zwischen(g, 7, 18)) return 18;
        }
        break;
    default:
        break;
    }
    return grund;
}

int besoldungc(const Stufenlage& l) {
    if (l.gruppe < 0) return unbekannt;
    // Groups from 2 up have a single step whatever the Land and date, so only groups 0 and 1 reach
    // the tests below.
    if (l.gruppe >= 2) return 1;
    if ((l.land == 0 || l.land == 1) && nach(l, 2010)) return 11;
    // Index 1 is February: January 2010 falls through to 15, February to December 2010 give 18,
    // and 2011 onwards gives 16.
    if (l.land == 6 && l.jahr == 2010 && l.monatsindex >= 1) return 18;
    if (l.land == 6 && nach(l, 2010)) return 16;
    if (l.land == 14 && ab(l, 2011, 3)) return 20;
    return 15;
}

// Pay schemes whose count depends only on the group: one entry per group from 0, -1 = not listed.
int nachgruppe(int gruppe, std::initializer_list<int> zahlen) {
    if (gruppe < 0 || gruppe >= static_cast<int>(zahlen.size())) return unbekannt;
    const int z = *(zahlen.begin() + gruppe);
    return z < 0 ? unbekannt : z;
}

int uebrige(const Stufenlage& l) {
    const int g = l.gruppe;
    switch (l.schema) {
    case 1: case 3: case 6: case 7: case 27: return 1;
    case 2: return nachgruppe(g, {14, 15, 15, 15});
    case 5: return l.datumsart == 0 ? 1 : 2;
    case 8: return nachgruppe(g, {13, 13, 12, 12, 12, 11, 11, 11, 10, 11, 11, 12, 10, 9, 10, 10, 10, 2, 5, 6});
    case 9: return 10;
    case 10: return nachgruppe(g, {6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 6, 6});
    case 11:
        // The list from 2010 ends at group 18, the older one at group 23, so group 20 has 6 steps
        // in 2009 and the fallback 1 in 2010.
        if (l.jahr >= 2010) return nachgruppe(g, {6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 6, 7, 7});
        return nachgruppe(g, {6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 6, 4, 4, 4, 6, 6, 7, 7, 6});
    case 12: case 16: return 7;
    case 13: return nachgruppe(g, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 6, 6, 3, 2, 7, 7, 6});
    case 14:
        if (g == 14 && l.dienstbezeichnung == 3 && ab(l, 2009, 10)) return 4;
        if (g == 10 && l.dienstbezeichnung == 9 && l.jahr == 2009 && l.monatsindex >= 10) return 4;
        return 7;
    case 15:
        if (g == 1) return ab(l, 2009, 4) ? 4 : 3;
        if (g >= 18) return 1;
        return nachgruppe(g, {5, 3, 3, 3, 5, 6, 2, 1, 5, 3, 3, 3, 1, 1, 1, 1, 5, 4});
    case 17:
        // Group 16 is answered before the list is read; the -1 in its place keeps the later groups
        // at their index.
        if (g == 16) return ab(l, 2009, 4) ? 5 : 4;
        return nachgruppe(g, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 6, -1, 4, 4, 7, 1, 6});
    case 18: case 19: return l.dienstbezeichnung == 0 ? 5 : 4;
    case 20: case 26: return 5;
    case 21: return 2;
    case 22: case 23: return 6;
    case 24: case 25: return 15;
    case 28: case 29: return nachgruppe(g, {14, 14, 14, 13, 13, 13, 13, 13, 13, 13, 13, 11, 15, 12, 12, 10, 10, 9, 9, 9});
    case 30: return nachgruppe(g, {12, 12, 11, 11, 11, 10, 10, 10, 10, 9, 10, 10, 11, 11, 9, 8, 9});
    case 31: case 33: return 9;
    case 32: return 10;
    case 34: case 35: return 3;
    case 36: return 4;
    case 37: return nachgruppe(g, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1});
    default: return unbekannt;
    }
}

}  // namespace

int stufenzahlzaehlen(const Stufenlage& lage) {
    if (lage.schema == 0) return besoldunga(lage);
    if (lage.schema == 4) return besoldungc(lage);
    return uebrige(lage);
}

int stufenzahlbestimmen() {
    Stufenlage lage;
    lage.schema = Fallkopf[4];
    lage.gruppe = Fallkopf[5];
    lage.land = Fallkopf[2];
    lage.monatsindex = Fallkopf[20];
    lage.jahr = arbeitsjahr;
    lage.dienstbezeichnung = Fallkopf[6];
    lage.datumsart = Fallkopf[1];
    stufenzahl = stufenzahlzaehlen(lage);
    return stufenzahl;
}

}  // namespace soldara
