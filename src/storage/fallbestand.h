#pragma once
// Operations on the whole set of cases of a user folder: sorting, deleting, moving, copying a case
// between working levels and clearing a year. Every per-case file of the folder (the month and
// year files of the three levels, the companion files of the year and those without a year) gets
// the same new order, written through one journaled swap so that an interruption leaves either
// the old or the new order in every file.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "storage/falldateien.h"
// `dateivorgang`, which runs the operations of this module and the others, is kept with the messages.
#include "storage/meldung.h"

namespace soldara {

// Puts new record k of every per-case file of `jahr` from old record quelle[k - 1], for the
// `bereich` records of the working year's cases (at least quelle.size(); more when a case is
// deleted). Records behind that range stay where they are, byte for byte; a range that shrinks
// leaves blank records before them. A file that holds fewer records than the cases keeps only
// what it has (it is never lengthened beyond its last moved record), and a missing file stays
// missing.
void falldateienumordnen(int jahr, const std::vector<int>& quelle, int bereich = 0);
// Up to how many bytes of old and new records a reordering changes, it goes record by record
// through the journal that stays for the next click, whatever moves: a small folder's deletion or
// sort costs less so than through a move's compartments or new files. Tests set it to 0 to take a
// small folder through the roads of large ones.
extern size_t satzweiseklein;

// Sort key of a case name: the first five characters upper-cased, padded to 35, compared as
// Windows-1252 bytes (blank, digits, A to Z, then the upper-case umlauts).
std::string sortierschluessel(const std::string& name);

// The case order of page 150's sort: names of records 1 to `fallanzahl` - 1 of the current level,
// stable, the spare last. Result: old record number per new position.
std::vector<int> sortierreihenfolge(const std::vector<std::string>& namen, int anzahl);

// Progress of the sort for the button that started it.
extern std::function<void(const std::string&)> sortierfortschritt;

// Sorts the cases by name; the clerk comes to case 1 of the first level, stored with the sort.
void faellesortieren();
// Deletes case `x` (1 to `fallanzahl` - 1); the spare record cannot be deleted. The clerk stays with
// the case he was on, at its new number, and that place is stored with the deletion. True when
// the deletion is written whole and the last record is the blank spare, renamed to its new number
// with it: nothing of the spare is left for the caller to check or rename.
bool fallloeschen(int x);
// What a failure behind a stored deletion is told after: case `fall` (`name`) is gone.
std::string loeschungerledigt(int fall, const std::string& name);
// Exchanges case r with its upper (r - 1) or lower (r + 1) neighbour in every per-case file; the
// clerk's case keeps him, at its new number, stored with the exchange. Nothing happens for the
// first case upwards, the last case downwards or the spare.
void fallnachobenverschieben(int r);
void fallnachuntenverschieben(int r);

// When page 150 is left: the last record must be a blank spare. A last record that holds a case
// (the user may have entered data into it through the case-number field) is kept, and a new
// spare is appended behind it instead of writing the blank case over it.
void reservesichern();

// What a question before an operation that writes over cases names of them: "Ersetzt wird der
// Personalfall Nr. 3 „Schulz“ des Jahres 2011." for `faelle` (ascending, record numbers), the first
// ten by their names in the year file of `ebene`, the rest counted. Empty for no case.
std::string ersetztefaelletext(int jahr, int ebene, const std::vector<int>& faelle);
// The same for the case files in `ordner` (another user folder than the one worked in).
std::string ersetztefaelletext(const std::filesystem::path& ordner, int jahr, int ebene, const std::vector<int>& faelle);
// How many cases such a question names by number and name; the rest are counted.
inline constexpr size_t genanntefaelle = 10;
// The cases (number, name; a blank name leaves it out) as such a question lists them:
// "Nr. 3 „Schulz“ und Nr. 4", the first `genanntefaelle`, the rest counted.
std::string fallliste(const std::vector<std::pair<int, std::string>>& faelle);

// Whether the roll-over of case `fall` of `jahr` into the next year would put a blank record over
// a case there; if so the clerk is told, and nothing is to be carried.
bool leerenfallabweisen(int jahr, int fall);

// Copies the current case's twelve months and master record from level `quelle` to level `ziel`;
// true once the copy is stored.
bool fallkopieren(int quelle, int ziel);
void infonachplankopieren();
void plannachrealkopieren();
void plannachinfokopieren();
void realnachplankopieren();
void infonachrealkopieren();
void realnachinfokopieren();

// The year being worked in when the command to clear a year was given.
extern int geladenesjahr;
// Clears the personnel data of year `arbeitsjahr` after asking; returns to `geladenesjahr`.
void personaldatenloeschen();

}  // namespace soldara
