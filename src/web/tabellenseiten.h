#pragma once
// Row icon 7, the table link: the online pay table in force for the case in the month shown, by
// working year, pay scheme, Land, month, group, job option, East flag and the West switch.

#include "web/linkwahl.h"

namespace soldara {

struct Tabellenfall {
    int jahr = 2011;
    int schema = 0;      // pay scheme, case header element 4
    int land = 0;        // element 2
    int monat = 0;       // element 20: 0 January to 11 December, 12 the year view
    int gruppe = 0;      // element 5, the pay-group option
    int taetigkeit = 0;  // element 6, the job-title option of row 6
    int ost = 0;         // 1: East tariff area
    int west = 0;        // 1: the "West" box of a civil servant in an East Land
};

struct Tabellenwahl {
    Linkwahl wahl;              // an empty path: no page
    bool keinetabelle = false;  // the scheme has no pay tables: say so before the no-page message
};

// The page of the online pay table; the link code starts as the row icon's entry code of the
// scheme and changes only where a page lies elsewhere.
Tabellenwahl tabellenseitewaehlen(const Tabellenfall& fall);
// The online allowance table of a civil servant in Land `land`, month index `monat` (12 the year
// view), with the West switch `west`: link code "119", an empty path where the Land has none.
Linkwahl zulagenseitewaehlen(int land, int monat, int west);
// For the row icon of the loaded case in `jahr`: leaves the path in `zwischentext` for the
// opener, naming its own link code where it differs from the entry code.
void tabellenseitesetzen(int jahr);

}  // namespace soldara
