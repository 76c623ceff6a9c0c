#pragma once
// How many pay steps the pay group of a case has in a month: the step options of row 7 before the
// trailing entry for an amount typed by hand. The pay tables changed their number of steps at
// fixed dates in single Länder, so the count depends on the month and year as well.

namespace soldara {

// What the count depends on. `dienstbezeichnung` is row 6 (pay schemes 14, 18 and 19),
// `datumsart` row 1 (pay scheme 5); `monatsindex` 0 = January.
struct Stufenlage {
    int schema = 0;
    int gruppe = 0;
    int land = 0;
    int monatsindex = 0;
    int jahr = 2011;
    int dienstbezeichnung = 0;
    int datumsart = 0;
};

// The step count; 1 for a combination no group list offers, so that a caller never reads a count
// left by another case.
int stufenzahlzaehlen(const Stufenlage& lage);

// The count for the loaded case month (`Fallkopf`, `arbeitsjahr`), stored in `stufenzahl`.
int stufenzahlbestimmen();

}  // namespace soldara
