#pragma once
// What the statutory statements share: the stored records of the level read into copies of
// their own (the current case's buffers and working arrays stay as they are), the letterhead,
// the spaced month names, amounts placed by their last digit, and the end of a job that names
// the statement when it fails.
//
// A statement is built in two steps: a plain value (its rows and totals) from the month records,
// then laid out on `drucker()`. A file that cannot be read stops the statement before anything is
// printed.

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/monatssatz.h"
#include "common/stammsatz.h"
#include "platform/drucker.h"

namespace soldara {

inline constexpr int minijobstelle = 34;  // insurer index of the mini-job office

// Fields of a stored month record by the numbers the sheet uses.
inline int kopffeld(const Monatssatz& s, int element) { return s.fallkopf[static_cast<size_t>(element - 1)]; }
inline int64_t zeilenbetrag(const Monatssatz& s, int zeile) { return s.zeilen[static_cast<size_t>(zeile)]; }
// The saved `arbeitgeberanteile` entry (0 to 6, 20 to 34).
inline int64_t agbetrag(const Monatssatz& s, int eintrag) { return s.arbeitgeberblock[static_cast<size_t>(eintrag)]; }

// Whether the mini-job office collects the month's contributions and uniform flat tax: the
// insurer named in row 46, or any job of marginal pay whatever insurer row 46 names (§ 28i Satz 5
// SGB IV, § 40a Abs. 6 EStG).
bool anminijobstelle(const Monatssatz& s);
// The uniform 2 % flat tax the employer bears (§ 40a Abs. 2 EStG) and the flat taxes of § 40 EStG
// beside it, both within employer element 4, cents.
int64_t einheitlichepauschsteuerag(const Monatssatz& s);
inline int64_t paragraph40pauschsteuer(const Monatssatz& s) { return agbetrag(s, 4) - einheitlichepauschsteuerag(s); }

// The cases of the level: records 1 to `fallanzahl`, the last one included. It is mostly the
// blank spare, which no statement lists for want of pay; but a folder's first case before the
// clerk chose it from the list, and the last case carried into a new year, are that record too.
int nachweisfallanzahl();
// Month `monat` (1 to 12) of every case, element k - 1 for case k.
std::vector<Monatssatz> monatssaetzelesen(int monat);
// Month `monat` of case `fall`.
Monatssatz fallmonatlesen(int fall, int monat);
// The master records of every case, element k - 1 for case k.
std::vector<Stammsatz> stammsaetzelesen();

// The case's name as the case list holds it (35 characters).
std::string fallnameliste(int fall);

// The insolvency-money levy U3 of a month in cents: due only where the case's switch is on.
int64_t insolvenzumlage(const Monatssatz& satz, bool pflicht);

// The month statements print the month shown; on the year they refuse with a message.
// The month (1 to 12), or nothing after the message.
std::optional<int> nachweismonat();
void jahrabgelehnt();

// "J A N U A R" ... "D E Z E M B E R" for month 1 to 12.
std::string_view gesperrtermonat(int monat);

// "##,##0.00": thousands points, decimal comma, a leading minus, 0,00 at least.
std::string nachweisbetrag(int64_t cent);
// Places the amount so that its last character stands in column `letzte`; a longer amount keeps
// every digit and grows to the left, but never past the print position (no line is broken).
void betragbisspalte(Drucker& d, int letzte, int64_t cent);
// Column `spalte`, or one blank where the print position is already past it (no line break).
void spaltesetzen(Drucker& d, int spalte);
// A text at a column, the line kept; trailing blanks are not drawn.
void textanspalte(Drucker& d, int spalte, std::string_view text);
// Ends the line after the text (trailing blanks are not drawn).
void zeiledrucken(Drucker& d, int spalte, std::string_view text);

// Lifts the print position by `twips` on a laser printer (the bars of consecutive frame lines
// join); a line printer prints at the normal position.
void zeilenhub(Drucker& d, int twips);

// The printer's orientation and font come back when a statement or letter is done; the second
// form sets the print's own orientation first.
class Druckzustand {
public:
    Druckzustand();
    explicit Druckzustand(Ausrichtung ausrichtung);
    ~Druckzustand();
    Druckzustand(const Druckzustand&) = delete;
    Druckzustand& operator=(const Druckzustand&) = delete;

private:
    Ausrichtung ausrichtung_;
    Schrift schrift_;
};

// Sets a landscape page in "courier new" at `groesse`.
void querformatbeginnen(double groesse, bool fett);

// After the end of a statement's job: a failure names the statement in a German message.
void nachweisergebnismelden(const Druckergebnis& ergebnis, std::string_view nachweis);
// A file that could not be read: the job is abandoned and the message names the statement.
void nachweisfehlermelden(std::string_view nachweis, std::string_view grund);

// One statement as one job: its value built from the records first (a file that cannot be read
// stops it before anything is printed), then laid out and the job ended; the printer's
// orientation and font come back afterwards.
template <typename Bauen, typename Ausgeben>
void nachweislauf(std::string_view nachweis, Bauen bauen, Ausgeben ausgeben) {
    Druckzustand zustand;
    decltype(bauen()) wert;
    try {
        wert = bauen();
    } catch (const std::exception& e) {
        nachweisfehlermelden(nachweis, e.what());
        return;
    }
    ausgeben(drucker(), wert);
    nachweisergebnismelden(drucker().dokumentbeenden(), nachweis);
}

}  // namespace soldara
