#pragma once
// The transfer of a federal civil servant's basic pay of June 2009 (grade A, or R 1 and R 2) into
// the step tables valid from 1 July 2009: the June and July rows of the chosen group, the June
// step and its dates from the start of the pay seniority (the birthday for grade R), the transfer
// amount rounded to whole euros, the July row it reaches without and with performance steps, the
// pensionable extra amount, the dates of the later steps, the reduced amount of the postal
// successor companies and the comparison of the old and the new course up to the final step.
//
// Plain values only: the window `BesÜG` fills a `Beseingabe`, calls `besberechnung` and shows
// the `Besergebnis`; the letter prints from both. Every run starts from nothing: nothing of an
// earlier run, case or group carries over.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/festkomma.h"
#include "common/tarifsatz.h"

namespace soldara {

// --- The two pay tables -------------------------------------------------------------------------

// Pay schemes the transfer serves (`Fallkopf` element 4).
inline constexpr int besschemaa = 0;
inline constexpr int besschemar = 4;
// The groups of the window's list: grade A 0 (A 2) to 20 (A 16), grade R 0 (R 1) and 1 (R 2).
int besgruppenanzahl(int schema);
// Whether a case month of this scheme and group can be transferred (scheme 0, or 4 with group 0/1).
bool besueberleitbar(int schema, int gruppe);
// The grade a group belongs to as the tables name it: "A 9" for A 9 m.D. and A 9 g.D., "R 2".
std::string besgradtext(int schema, int gruppe);
// Record of the group's federal row in "Tarife/20096.ttt" and "Tarife/20097.ttt".
int bestabellensatz(int schema, int gruppe);
// Number of June steps of the group (`stufenzahl`): 7 to 12.
int besstufenzahl(int schema, int gruppe);

// The group's rows as the transfer uses them.
struct Bestabelle {
    std::array<int32_t, 12> juni{};   // June 2009 basic pay of steps 1 to 12, cents (`junitabelle`)
    int32_t juniallgemeine = 0;       // June general job allowance, cents (grade A; 0 for R)
    // July 2009 amounts in the order of the window's third column (`neuetabelle`): row 2k step
    // k + 1, row 2k + 1 the transitional step to step k + 2; whole euros, in cents. 0: no such step.
    std::array<int32_t, 15> juli{};
    Festkomma aufstockung;            // euros: 10,42 for A 2 to A 8, else 0
    // Empty when both rows hold what the transfer needs; otherwise the German message, e.g.
    // "Die Besoldungstabelle Juni 2009 (Tarife/20096.ttt) enthält keine Werte für A 9.".
    std::string fehler;
    bool brauchbar() const { return fehler.empty(); }
};

// Builds the rows from the two records: the June steps (grade R from column 3), the job allowance
// of column 25, the July steps and transitional steps rounded to whole euros (half a euro up),
// the transitional steps the law does not give to A 2 to A 6 e.D. cleared. A row lacking a June
// step of the group, a July step or a transitional step the group has gives `fehler`.
Bestabelle bestabellebilden(int schema, int gruppe, const Tarifsatz& juni, const Tarifsatz& juli);
// The same from "Tarife/20096.ttt" and "Tarife/20097.ttt" under `datenpfad`, read only: a missing
// file or record reads as empty (and so gives `fehler`); no file is ever created or changed.
Bestabelle bestabellelesen(int schema, int gruppe);

// --- The June step from the date ----------------------------------------------------------------

struct Besstufen {
    // `BDA`(0) to `BDA`(11): from when June step i + 1 applies; all empty when the date is none.
    std::array<std::string, 12> daten{};
    int stufe = 0;        // the June step reached (index 0 to 11) for `altstufe` and `leistungsstufe`
    int stufenzahl = 12;  // the group's number of steps
    // Rows of column 1 shown: from the step on, where the June amount is above 0.
    std::array<bool, 12> sichtbar{};
};
// From the date field (`CBDA`: start of the pay seniority, for grade R the birthday). An empty or
// invalid date derives nothing: no dates, step 0, the rows with an amount shown.
Besstufen besstufendaten(int schema, int gruppe, std::string_view bda, const Bestabelle& tabelle);

// --- The computation ----------------------------------------------------------------------------

struct Beseingabe {
    int schema = besschemaa;          // `Fallkopf` element 4 (0 or 4)
    int gruppe = 0;                   // list index of `CGruppe`: the group whose amounts are used
    int gebiet = 0;                   // `Fallkopf` element 2; 17 = postal successor companies
    int altstufe = 0;                 // June step without performance steps, 0 to 11
    int leistungsstufe = 0;           // June step with performance steps, 0 to 11
    std::string bda;                  // text of `CBDA`; empty when the user chose the step by hand
    // The June step dates as `besstufendaten` gave them (not as column 1 shows them after a run),
    // the group's step count and the rows column 1 shows.
    std::array<std::string, 12> junidaten{};
    int stufenzahl = 12;
    std::array<bool, 12> junisichtbar{};
    Bestabelle tabelle;
    Festkomma stellenzulage;          // euros: the field `Allgemeine`
    Festkomma ausgleichszulage;       // euros: the field `Ausgleich`
    bool soldatzeit = false;          // `Check1`: soldiers on time go to steps 2 and 3, not to the
                                      // transitional steps leading to them
    bool soldat = false;              // `Check2`: kept with the inputs, no effect on the result
};

// Takes the June step and its dates into the inputs as the window does after the date: dates,
// step count, rows shown, and both columns at the step reached.
void besstufenuebernehmen(Beseingabe& eingabe, const Besstufen& stufen);

enum class Besfarbe : uint8_t { weiss, gelb, gruen };  // gelb: without, gruen: with performance steps

// One row of the July column (`BDAÜ`, `StufeÜ`, `GrundgehaltÜ`, `malÜ`, `MultiÜ`).
struct Besneuzeile {
    std::string datum;                // the date from which the row applies; empty when none
    bool datumsichtbar = false;
    bool sichtbar = false;            // caption and amount
    bool vergleichsichtbar = false;   // `malÜ` and `MultiÜ`
    Besfarbe farbe = Besfarbe::weiss;
};

// The comparison of the old and the new course up to the later of the two final steps. Amounts in
// cents with four decimals.
struct Besvergleich {
    std::string alteralt;                      // date of the final June step (`Alteralt`)
    std::string vergleichsende;                // the end of the comparison
    std::array<std::string, 12> junidaten{};   // column 1's dates after the run: the step chosen from 01.07.2009
    std::array<int, 13> monatealt{};           // months per June step, [12] the total
    std::array<bool, 12> malsichtbar{};        // `mal`(i) shown (the rows of column 1 shown)
    // [0..11] months times June amount, [12] basic pay, [13] job allowance, [14] their sum,
    // [15] 2,5 %, [16] top-up, [17] the old course.
    std::array<Festkomma, 18> betraegealt{};
    std::array<int, 16> monateneu{};           // months per July row, [15] the total
    std::array<Festkomma, 16> betraegeneu{};   // months times July amount, [15] the new course
    Festkomma ergebnis;                        // new minus old course (`GrundgehaltÜ`(18))
};

struct Besergebnis {
    // The transfer amount, in euros with four decimals; "ohne" from `altstufe`, "mit" from
    // `leistungsstufe`.
    Festkomma grundgehaltohne, grundgehaltmit;
    Festkomma stellenzulage, ausgleichszulage, aufstockung;
    Festkomma zwischensummeohne, zwischensummemit;
    Festkomma erhoehungohne, erhoehungmit;        // 2,5 %, not rounded to cents
    Festkomma summeohne, summemit;
    Festkomma ueberleitungsbetragohne, ueberleitungsbetragmit;  // whole euros
    // The July rows reached (0 to 14), -1 when the amount lies above every July amount.
    int neustufe = -1, neustufemit = -1;
    std::array<Besneuzeile, 15> zeilen{};
    std::array<int, 8> erfahrungszeiten{};        // [k]: years in step k before step k + 1 (1 to 7)
    // The pensionable extra amount that replaces a performance step, cents: the July amount with
    // minus the one without (`GrundgehaltÜ`(15) to (17)). Negative when the step with performance
    // steps was chosen below the one without; such an amount is shown, never carried.
    int32_t betragmit = 0, betragohne = 0, mehrbetrag = 0;
    // Postal successor companies: the July amount with performance steps times 0,9756 (less the
    // top-up first), cents.
    bool post = false;
    int32_t postbetrag = 0;
    Besvergleich vergleich;
    // Empty when the transfer can be carried into the case; else the German reason
    // ("Überleitungsbetrag über der Endstufe", or the table's message).
    std::string fehler;

    // What the case may take into line 9: the extra amount, never below 0.
    int32_t tragbarermehrbetrag() const { return mehrbetrag > 0 ? mehrbetrag : 0; }
};

inline constexpr const char* besueberendstufetext = "Überleitungsbetrag über der Endstufe";

// The whole computation: transfer amount, July rows, dates, extra amount, the postal amount and
// the comparison. A table that is not `brauchbar` computes nothing and passes its `fehler` on.
Besergebnis besberechnung(const Beseingabe& eingabe);

// The check of the step with performance steps (the mouse on `StufeL`): the text of the
// "Unplausibel" box when it lies below the step without them, else nothing. The choice stands.
std::optional<std::string> besplausibilitaet(int altstufe, int leistungsstufe);
inline constexpr const char* besunplausibeltitel = "Unplausibel";

// --- Texts of the window and the letter ---------------------------------------------------------

// Euros as the window's amount panels show them ("#,##0.00": "1.234,50", "10,42", "-3,00").
std::string beseurotext(Festkomma euro);
std::string beseurotext(int64_t cent);
// Cents with four decimals as the comparison shows them ("###,##0.00" in euros).
std::string besvergleichtext(Festkomma cent);
// "x 24 =".
std::string besmonatstext(int monate);
// Caption of a July row: "Stufe 1", "Überleitungsstufe zu Stufe 2", ..., "Stufe 8".
std::string besneustufentext(int zeile);
// The postal caption: "* 0,9756 bei Postnachfolgeunternehmen = 1.951,20".
std::string bespostext(int32_t cent);
// The date field's text advanced by whole years (day and month kept; 29.02 becomes 28.02 in a
// common year); empty for no date.
std::string besdatumplusjahre(std::string_view datum, int jahre);
// Calendar months from `von` to `bis`, days ignored; 0 when either is no date.
int besmonatsdifferenz(std::string_view von, std::string_view bis);

}  // namespace soldara
