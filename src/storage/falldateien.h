#pragma once
// The files of a user folder: names and paths, the working files that stay open while the folder
// is active (month and year files of the working year and level, the settings, the template case,
// the pay tables and the text catalogue), and the complete set of per-case files, in which record
// n belongs to case n everywhere.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/satzdatei.h"
// `dateisuchen`, by which every file of a folder is named, lies below the case files and the tables.
#include "storage/dateisuche.h"
// A folder's files are opened once its journals are settled (`journalabschliessen`).
#include "storage/journalabschluss.h"
// `benutzerpfad`, the user folder, where a user's operations run.
#include "storage/meldung.h"

namespace soldara {

namespace fs = std::filesystem;

// --- Names -------------------------------------------------------------------------------------

char ebenenbuchstabe(int ebene);  // 'I', 'P', 'R'
// "G2011I.1" to "G2011I.12", and "G2011I.13" for the year file.
std::string falldateiname(int jahr, int ebene, int monat);
std::string jahresendung(int jahr);  // "011" for 2011

// "User001" to "User100".
std::string benutzerordnername(int nummer);

// Whether `ordner` is an existing folder whose own name is exactly the last part of the path.
bool ordnervorhanden(const fs::path& ordner);

// --- Working files -------------------------------------------------------------------------------

extern std::array<Satzdatei, 12> monatsdateien;  // month m of the working year and level at m - 1
extern Satzdatei jahresdatei;                    // "G<year><L>.13"
extern Satzdatei einstellungsdatei;              // "soldara11.dim"
extern Satzdatei vorlagemonatsdatei;             // "soldara11.vaa"
extern Satzdatei vorlagestammdatei;              // "soldara11.vbb"

// -1 while the correction records of the text catalogues are still to be copied in this run.
extern int korrekturenfaellig;
// Cost-centre names: 0 "Keine Kostenstelle", n = text record 4800 + n of the year's catalogue.
extern std::array<std::string, 121> kostenstellennamen;
// Closes every file (`alledateienschliessen`) and forgets what the opening of a folder's files
// learnt: its corrections are due again, its cost-centre names gone.
void falldateienzuruecksetzen();

// Closes every file of the folder that storage keeps open.
void alledateienschliessen();
// Closes all files and opens the working set for `datenpfad`, `benutzerordner`, `arbeitsjahr`
// and `arbeitsebene`; copies the correction records once per start. A pending rewrite of the
// folder is completed first, so that no case file is created empty in its place.
void arbeitsdateienoeffnen();
// After an operation that wrote the case files in place and left the pay tables, the texts and the
// other working files alone: the month and year files of the working level are opened again (a
// journal left in the folder carried out first), the other working files stay open as they are.
// A failure leaves every file closed, as a failed `arbeitsdateienoeffnen` does; files that were not
// all open are opened whole.
void falldateienwiederoeffnen();
// Whether the last `arbeitsdateienoeffnen` opened every file and the case month in memory is the
// files' (`arbeitsstandverworfen` is not set): after a swap whose files could not be opened again
// or whose tidying failed otherwise (reported as such), nothing may be read or shown from closed
// files, nor stored from what memory held before.
bool arbeitsdateienbereit();
// A start or a switch whose files did not all open: every file is closed, and no month is loaded,
// computed into or stored, nor the settings written, until an `arbeitsdateienoeffnen` opens them
// all again. `grund` tells the clerk which file failed and what to do.
void arbeitsdateiensperren(const std::string& grund);
// Throws a Dateifehler with that reason while the working files are not all open: what loads or
// stores a case month asks first, so that nothing is computed from an empty month or without its
// pay tables.
void arbeitsdateienverlangen();
// The same for loading a case month from the files: every working file open is enough, as the
// load replaces what a failed tidying left in memory.
void arbeitsdateienoffenverlangen();
// The same for a failed start or switch alone: what writes the settings or switches the year asks
// first, as settings never loaded from the folder would be written over the stored ones.
void arbeitsdateiensperrepruefen();
// Creates every missing folder along `datenpfad`.
void verzeichnissichern();
void kostenstellennamenladen();
// Clears lines 17 to 19 in the month-record buffer, in both per-line blocks and in `Rechenspalte`.
void einmalzahlungenloeschen();

// Records in the January file of the working year and level.
int januarsatzanzahl();
int monatsdateisatzanzahl(int jahr, int ebene);

// Before the files of a level are opened (which would create missing ones): a month or year file
// whose length is no whole number of records, or a January file that is missing or empty while
// another file of the level holds records, stops with a Dateifehler naming the file. Nothing is
// created or changed.
void ebenepruefen(int jahr, int ebene);
// Records of the longest open month file of the working year and level.
int laengstemonatsdatei();
// At start-up and at a year or level switch, before `ebene` of `jahr` is loaded: a per-case file
// whose length is no whole number of records, and a month or year file with a record that cannot
// belong to a case (zeros or foreign bytes where a date or a name stands), is named in a message.
// Month and year files whose record count differs from most are named as well. Damage in the
// files of `ebene`, which would be loaded and written next, stops with a Dateifehler instead,
// before anything is loaded or written.
void fallbestandpruefen(int jahr, int ebene);
// Whether the last `fallbestandpruefen` found damage (or could not finish): a backup taken now
// would push a sound generation out for a damaged one.
bool fallbestandbeschaedigt();
// Whether that check named `pfad` (damaged, or of another record count than the others): the user
// was told that it stays as it is, so no operation writes into it unasked.
bool alsbeschaedigtgemeldet(const fs::path& pfad);
// Cases of the working year and level, the spare included: the records of its longest month file,
// so that a short January file never hides cases behind it (differing lengths are reported by
// fallbestandpruefen).
int fallanzahlermitteln();
// Whether record `nummer` lies inside any month or year file of `jahr` on any level: such a
// record holds a case and is never overwritten by a new one.
std::optional<fs::path> satzbelegt(int jahr, int nummer);

// --- The per-case files ---------------------------------------------------------------------------

struct Falldatei {
    fs::path pfad;
    size_t satzlaenge = 0;
    bool monatoderjahr = false;  // one of the 39 month and year files of the three levels
};

// Every per-case file of the user folder for `jahr`: the twelve month files and the year file of
// INFO, PLAN and REAL, the companion files of the year (bda, jda, ZuschlägeA, ZuschlägeB, Urlaub,
// SV) and the companion files without a year (SundE.ttt, EDZ.ttt, BesÜG.ttt).
std::vector<Falldatei> falldateiensatz(int jahr);
std::vector<Falldatei> jahresbegleitdateien(int jahr);
std::vector<Falldatei> begleitdateienohnejahr();
// The twelve month files and the year file of `ebene` in `jahr`.
std::vector<fs::path> ebenendateien(int jahr, int ebene);
// The same with their record lengths.
std::vector<Falldatei> ebenenfalldateien(int jahr, int ebene);

// Runs `vorgang`, which changes records of `dateien` (files of the user folder) in place, on
// working versions of them, and puts them in place as one journaled swap at its end: a failure or
// a crash inside leaves every file as it was. The working files are open on the working versions
// while `vorgang` runs, and on the files again afterwards. Inside another such operation,
// `vorgang` joins it.
void inarbeitsfassungen(const std::vector<fs::path>& dateien, const std::function<void()>& vorgang);

class Ersetzungsjournal;

// The same as an object for longer operations: from its construction the working files are open
// on working versions of `dateien`; vollziehen() swaps them in and reopens the working files.
// Without vollziehen() the working versions are dropped, the files stay as they were, and the
// working files are those of the year and level the operation began in.
class Arbeitsvorgang {
public:
    explicit Arbeitsvorgang(const std::vector<fs::path>& dateien);
    // For an operation that writes the records of `dateien` in order, reading and writing them
    // only through the working files: each working version is written once, in blocks of
    // `blocksaetze` records, instead of a copy that records are written into.
    Arbeitsvorgang(const std::vector<Falldatei>& dateien, size_t blocksaetze);
    ~Arbeitsvorgang();
    Arbeitsvorgang(const Arbeitsvorgang&) = delete;
    Arbeitsvorgang& operator=(const Arbeitsvorgang&) = delete;
    void vollziehen();

private:
    void beginnen(const std::function<void(Ersetzungsjournal&)>& fassungen);
    void dateienschliessen() const;
    void dateienoeffnen() const;
    Ersetzungsjournal* journal_ = nullptr;  // owned; none when joining an outer operation
    bool beendet_ = false;
    int jahr_ = 0, ebene_ = 0;  // the working year and level to return to after a failure
};

}  // namespace soldara
