#pragma once
// The parameter files of a user folder: `sonderzahlung.vee` (civil servants' special payment per
// employer and year), `Jasoza.vee` (employees' annual special-payment shares per year and area),
// `atv.vee` (supplementary-pension funds per year) and `kipausch.vee` (church tax per Land and
// year). Their record codecs, their factory records for 2008 to 2012, and opening them.
//
// Opening repairs what it finds: a torn tail (a file whose length is not a whole number of records)
// is cut back to its whole records, and every record of 2008 to 2012 that the file does not hold is
// written with that year's factory values; a file that held records before is named in a message. Records the file holds are never overwritten by
// opening, so a damaged file is mended without losing what the user stored and without touching
// any other file. The calculation itself never writes a parameter file.

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

#include "calc/jahreswerte.h"

namespace soldara {

// --- Codecs ---------------------------------------------------------------------------------------
std::array<std::byte, sonderzahlungssatzlaenge> sonderzahlungssatzkodieren(const Sonderzahlungssatz& satz);
Sonderzahlungssatz sonderzahlungssatzdekodieren(std::span<const std::byte> daten);
std::array<std::byte, jahressonderzahlungssatzlaenge> jahressonderzahlungssatzkodieren(const Jahressonderzahlungssatz& satz);
Jahressonderzahlungssatz jahressonderzahlungssatzdekodieren(std::span<const std::byte> daten);
std::array<std::byte, atvkassensatzlaenge> atvkassensatzkodieren(const Atvkassensatz& satz);
Atvkassensatz atvkassensatzdekodieren(std::span<const std::byte> daten);
std::array<std::byte, kirchensteuervorgabensatzlaenge> kirchensteuervorgabensatzkodieren(const Kirchensteuervorgabensatz& satz);
Kirchensteuervorgabensatz kirchensteuervorgabensatzdekodieren(std::span<const std::byte> daten);

// --- Record numbers (from 1) ----------------------------------------------------------------------
// Slot 0..17 = Land code; the Federation (Land 3 and 17) is computed with slot 17.
constexpr size_t sonderzahlungssatznummer(int jahr, int slot) { return static_cast<size_t>((jahr - 2003) * 20 + slot + 1); }
// Area 1..14 = pay scheme - 9; 15 = TV-Hessen (pay scheme 11 in Land 7, and pay scheme 24).
constexpr size_t jahressonderzahlungssatznummer(int jahr, int bereich) { return static_cast<size_t>((jahr - 2005) * 15 + bereich); }
constexpr size_t atvkassensatznummer(int jahr, int kasse) { return static_cast<size_t>((jahr - 2005) * 40 + kasse); }
constexpr size_t kirchensteuervorgabensatznummer(int jahr) { return static_cast<size_t>(jahr - 2005); }

// --- Factory records ------------------------------------------------------------------------------
Sonderzahlungssatz sonderzahlungsvorgabe(int jahr, int slot);
Jahressonderzahlungssatz jahressonderzahlungsvorgabe(int jahr, int bereich);
Atvkassensatz atvkassenvorgabe(int jahr, int kasse);
Kirchensteuervorgabensatz kirchensteuervorgabe(int jahr);

// A file of the user folder: `datenpfad` + `benutzerordner` + "/" + name.
std::filesystem::path benutzerdatei(const std::string& name);

// True for a record of zeros: one that was never written.
bool nullsatz(std::span<const std::byte> daten);

// Opens a record file of the user folder and cuts a torn tail back to its whole records.
void parameterdateioeffnen(Satzdatei& datei, const std::filesystem::path& pfad, size_t satzlaenge);
// Notes that a record of `datei` was written from the factory values because the file lacked it; a
// file that held records when it was opened is then reported as damaged.
void parameterdateiergaenzt(const Satzdatei& datei);
// One message per parameter file found torn, foreign or incomplete since the last report, naming
// the file: it is repaired, never silently.
void parameterdateischaedenmelden();

// Opens the four parameter files of the user folder, writes the factory records that are missing,
// and loads the working year's fund tables and church-tax settings. Failures are `Dateifehler`.
void parameterdateienoeffnen();
void parameterdateienschliessen();
// Writes the factory records of 2008 to 2012 that `sonderzahlung.vee` and `Jasoza.vee` lack.
void sonderzahlungsdateienergaenzen();

// --- Civil servants' special payment ---------------------------------------------------------------
// The 18 factory records of `arbeitsjahr`, overwriting what they held (the page's "Vorgabewerte").
void sonderzahlungsvorgabenschreiben();
// Loads the record of `arbeitsjahr` and the slot into `sonderzahlungssatzpuffer`.
void sonderzahlungssatzladen(int slot);

// --- Employees' annual special payment ------------------------------------------------------------
// Area 1..15 of `arbeitsjahr` into `jahressonderzahlungspuffer` and its record; other areas: nothing.
void jahressonderzahlungvorgeben(int bereich);
// Area 15 (TV-Hessen) of `arbeitsjahr` into the buffer and its record.
void hessensonderzahlungvorgeben();
// The factory shares of an area into the buffer only; the calculation uses this, it writes no file.
void jahressonderzahlungvorgabenfuellen(int bereich);
// Loads the record of `arbeitsjahr` and the area into `jahressonderzahlungspuffer`.
void jahressonderzahlungladen(int bereich);

// --- Supplementary-pension funds --------------------------------------------------------------------
// The 175 factory records of 2008 to 2012, overwriting what they held.
void atvkassenvorgabenschreiben();
// Opens `atv.vee` when it is not open (repairing it as above) and loads `atvkassentabellen`.
void atvkassenladen();

// --- Church tax -------------------------------------------------------------------------------------
// Writes the factory record of a year into the buffer and the file; for the working year the
// working table follows, so that restoring the defaults changes file and memory together.
void kirchensteuervorgabeschreiben(int jahr);
void kirchensteuervorgabe2008schreiben();
void kirchensteuervorgabe2009schreiben();
void kirchensteuervorgabe2010schreiben();
void kirchensteuervorgabe2011schreiben();
void kirchensteuervorgabe2012schreiben();
// Reads the record of `arbeitsjahr` into the buffer and `kirchensteuerlaender` (Land codes 0 to
// 17) and `kirchensteuerschalter`.
void kirchensteuervorgabenladen();
// Stores the working table and switch as the record of `arbeitsjahr` (the page's "Schließen").
void kirchensteuervorgabenspeichern();

}  // namespace soldara
