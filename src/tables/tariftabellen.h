#pragma once
// The working year's pay tables as the editor, the selective copy and the print address them:
// the 45 sections of an area block, the record of a row, writing one amount into a month and all
// later months, zeroing a row, copying sections between areas, months and years, and the comment
// lines of a month.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/satzdatei.h"
#include "common/tarifkommentar.h"
#include "common/tarifsatz.h"

namespace soldara {

struct Tarifabschnitt {
    std::string_view beschriftung;  // as on the editor's button, with its blanks
    int start;                      // first record within the area block
    int ende;                       // last record of its span
    int zeilen;                     // rows the editor offers
    bool zulagen;                   // an allowance section (columns 0 to 18)
};
inline constexpr int tarifabschnittanzahl = 45;
const std::array<Tarifabschnitt, tarifabschnittanzahl>& tarifabschnitte();

// Record of row `zeile` (from 1) of the section that starts at `start`, in area `gebiet`.
constexpr int tarifsatzadresse(int gebiet, int start, int zeile) { return gebiet * tarifgebietsaetze + start + zeile - 1; }

// The section the editor opens on for a pay scheme; schemes without a section of their own (6, 7
// and 25 to 27) open the civil servants' section 0.
int tarifabschnittzuschema(int besoldungsart);

// "<datenpfad>Tarife/<year><month>.ttt", month 1 to 12 without a leading zero.
std::filesystem::path tarifdateipfad(int jahr, int monat);

// A save of the tables refused before anything was written: the tables changed by another program
// since this one read them, or a place outside the table. Any other Dateifehler of a save is a
// failed file call, after which every table is as it was.
class Tarifspeicherungabgelehnt : public Dateifehler {
public:
    using Dateifehler::Dateifehler;
};

// Stores column `spalte` of record `satz` in the working year's table of month index `monatsindex`
// (0 = January) and of every later month, all of them together or none; the other columns of each
// month keep their values. A later month whose table is missing is created. Raises Dateifehler.
void tarifbetragfortschreiben(int monatsindex, int satz, int spalte, int32_t cent);
// Sets all 27 columns of the record to 0 from the month on.
void tarifsatznullen(int monatsindex, int satz);

// Cents as the field shows them: "1234,56", "-0,5" never arises (always two decimals).
std::string tarifbetragtext(int32_t cent);

// --- Selective copy

// The entries of the copy's section lists: 0 to 44 the sections, 45 the civil servants with the
// candidates (records 1 to 60), 46 the civil servants into the block of those serving in the East.
inline constexpr int kopiereintraege = 47;
struct Kopierbereich {
    int erster;  // first record within the area block
    int anzahl;
};
Kopierbereich kopierquelle(int eintrag);
// Where the copy of an entry starts in the target area block.
int kopierziel(int eintrag);

struct Tarifkopie {
    int quelljahr, quellmonat, quellgebiet, quelleintrag;
    int zieljahr, zielmonat;  // zielmonat 13: all twelve months
    int zielgebiet, zieleintrag;
};
// Copies the records unchanged. Refuses (with the German reason, nothing written) a source file
// that does not exist and entries whose spans differ in length. Raises Dateifehler.
std::optional<std::string> tarifekopieren(const Tarifkopie& kopie);

// --- Comment lines

std::filesystem::path tarifkommentarpfad();
// "Tarife ab JANUAR 2011:  line1; line2; line3; line4" (lines trimmed).
std::string kommentartitel(std::string_view monatsname, int jahr, const Tarifkommentar& k);
// Stores line `zeile` (0 to 3) of the month's comment, cut to 75 characters; the other lines are
// written as they stand on disk.
void kommentarzeileschreiben(int jahr, int monat, int zeile, std::string_view text);

}  // namespace soldara
