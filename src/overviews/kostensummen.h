#pragma once
// The employer's costs of all cases of the working year and level, by case, month and cost
// centre, in sixteen columns by pay-scheme group: what the annual totals window shows and prints.
//
// Every view takes each case's columns as read from its twelve month records and its master
// record (`summenbestand`) and forms all its figures from them in memory: the month totals, the
// case rows and the blocks of the cost centres. What was read is kept for the next view while the
// files are unchanged. Amounts are whole cents in 64-bit integers; the stored month records are
// read as they are and nothing is written.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/monatssatz.h"
#include "common/stammsatz.h"

namespace soldara {

// Columns: 0 "Nr." and 1 "Name" hold no amount; 2 civil servants' pay, 3 employees' pay,
// 4 workers' wages, 5 civil servants' pension provision, 6 and 7 the employer's social insurance
// of employees and of workers, 8 supplementary pension, 9 taxes borne by the employer, 10 the
// personnel costs (2 to 9), 11 benefits in kind and part-time-retirement top-up, 12 levies,
// 13 performance pay, 14 and 15 performance pay of cases with civil servants' or employees' pay.
inline constexpr int kostenspaltenzahl = 16;
using Kostenzeile = std::array<int64_t, kostenspaltenzahl>;

// Entries of the cost-centre list: 0 the cases without a cost centre, 1 to 120 the named ones.
inline constexpr int kostenstelleneintraege = 121;

// What the column rule reads of the master record: whether the special-rule codes 0 to 4 (rows
// 24, 47 and 42 to 44) make their lines an employer's expense.
using Kostenmarken = std::array<bool, 5>;
Kostenmarken kostenmarken(const Stammsatz& stamm);

// One stored month by the column rule. `insolvenzumlage` is the month's U3 in cents (0 where the
// case does not pay it). Columns 14 and 15 take column 13 when the month has civil servants'
// or employees' pay.
Kostenzeile kostenmonatberechnen(const Monatssatz& monat, const Stammsatz& stamm, int64_t insolvenzumlage);
Kostenzeile kostenmonatberechnen(const Monatssatz& monat, const Kostenmarken& marken, int64_t insolvenzumlage);

// The performance part of line 7 at the case's part-time factor: line 52 x line 1 / line 0 to
// whole cents, a half up; nothing where line 0 is 0 (no full-time week stored).
int64_t leistungsstufenanteil(int32_t zeile52, int32_t zeile1, int32_t zeile0);

// One case as read: its name, each month's columns and each month's stored cost-centre code.
struct Kostenfall {
    int fall = 0;  // record number
    std::string name;
    std::array<Kostenzeile, 12> monate{};
    std::array<int, 12> kostenstelle{};  // element 27 as stored
};

// A month whose stored cost-centre code names no entry of the list.
struct Fremdkostenstelle {
    int fall = 0;
    int monat = 0;  // 1 to 12
    int code = 0;
};

struct Kostenbestand {
    std::vector<Kostenfall> faelle;  // cases 1 to fallanzahl - 1 in order
    std::vector<Fremdkostenstelle> fremd;
};

// Reads every case of the open year and level (records 1 to `fallanzahl` - 1; the spare is no
// case) with the U3 rate of the year. A month file shorter than the case count reads as zeros.
Kostenbestand summenladen();
// The same, kept from the last read while nothing it was read from has changed: the thirteen
// files (compared with the disk first, so that a write by this program or another, or a file
// replaced, gives a new read), the case count, the case list and the U3 rate. The names are
// taken from the case list at each call. A failed read reaches the caller as a Dateifehler and
// keeps nothing.
std::shared_ptr<const Kostenbestand> summenbestand();

// The year row of a case: the sum of its months, all of them (`kostenstelle` -1) or those whose
// stored code is `kostenstelle`; column 10 is 2 to 9; columns 14 and 15 hold the year's
// performance pay where the year has civil servants' or employees' pay.
Kostenzeile jahreszeile(const Kostenfall& fall, int kostenstelle = -1);

// Month totals over all cases (index 0 January) and the year totals (the sum of the case rows).
struct Monatstafel {
    std::array<Kostenzeile, 12> monate{};
    Kostenzeile summe{};
};
Monatstafel monatstafelbilden(const Kostenbestand& bestand, int kostenstelle = -1);
// Running totals from January.
std::array<Kostenzeile, 12> akkumulieren(const std::array<Kostenzeile, 12>& einzeln);

// One listed row of a view.
struct Kostenreihe {
    int fall = 0;
    std::string name;
    Kostenzeile werte{};
};

// Case order: a row for every case, or only for those whose personnel costs are not exactly 0.
std::vector<Kostenreihe> fallreihenbilden(const Kostenbestand& bestand, bool leerzeilen);

// The block of one cost centre: the cases that join it with their months in it, and the totals.
// With blank rows shown a case joins when its December code is the centre; otherwise when its
// personnel costs there are above 0.
struct Kostenblock {
    int kostenstelle = 0;
    std::vector<Kostenreihe> reihen;
    Kostenzeile summe{};
};
Kostenblock kostenblockbilden(const Kostenbestand& bestand, int kostenstelle, bool leerzeilen);
// The blocks of all entries 0 to 120 without blank rows, as the cost-centre order lists them, in
// one pass over the cases: each case's year row is formed once for each centre its months carry.
std::vector<Kostenblock> kostenbloeckebilden(const Kostenbestand& bestand);

}  // namespace soldara
