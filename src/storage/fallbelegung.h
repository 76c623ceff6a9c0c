#pragma once
// Whether a record of the case files holds a case: the test every operation asks before it takes
// the last record for the blank spare.

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace soldara {

class Satzdatei;

// Whether record `nummer` of the case files of `jahr` holds a case on any level: master data, an
// option or an amount that the blank case made there from the template would not hold, whatever
// its name. The last record is the spare only while this is false. Reads that record alone.
bool satzhaeltfall(int jahr, int nummer);
// The same through files opened already: `datei(ebene, monat)` gives the level's open month file
// (1 to 12) or year file (13), or none where it is missing.
bool satzhaeltfall(int nummer, const std::function<const Satzdatei*(int ebene, int monat)>& datei);
// How many of the first `saetze` records of `jahr` are cases: all but the last, unless the last
// holds a case and so is no spare.
int faelleohnereserve(int jahr, int saetze);
// The records `von` to `bis` of `jahr` that hold no case while the same record of `zieljahr` holds
// one: a blank record is no case, and what copies one year's records over another's never puts one
// over a case. Reads the information level's master records, and every level only of those that
// carry a blank case's name.
std::vector<int> leereueberfaellen(int jahr, int zieljahr, int von, int bis);
// The records `von` to `bis` of `jahr` that hold a case: what a question before copying over them
// names (a blank record is no case to name).
std::vector<int> faellemitdaten(int jahr, int von, int bis);
// The same test on one level's records of a case as read: months 1 to 12, then the master record.
bool saetzehaltenfall(std::span<const std::vector<std::byte>> saetze);

}  // namespace soldara
