#pragma once
// The arithmetic of the transfer into table S of the social and educational services as of
// 1 November 2009, as plain functions over values: the comparison pay on the key date, the step
// date checks, the step/year labels, the S step with its individual intermediate or end step, the
// values the transfer writes into the case and the rows of the month-by-month check grid.
//
// Everything is computed on the window's own copy of the case: the scheme-14 rows of the October
// and November 2009 pay tables of the case's Land (`sozialtabellenladen`), whatever the working
// year, so that looking at a saved transfer never touches the main window's working state.
// The amounts are single precision (table values in cents, the rest in euros), as the transfer
// rules were computed when they were published; texts are those the window shows.
//
//   Sozialtabellen t = sozialtabellenladen(land);
//   Umstiegseingaben e{...};                       // what the old-side fields hold
//   Vergleichsergebnis v = vergleichsentgeltberechnen(e, t);
//   Zuordnungsergebnis z = sstufezuordnen(e, t, v);   // after a case group is chosen
//   Uebertragungswerte u = uebertragungswerteberechnen(z, e.gruppeS, gelesenegruppe);
//   Pruefgitter g = pruefgitterberechnen(e, v, z, altbeschriftung, sbeschriftung);

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/tarifsatz.h"

namespace soldara {

struct Druckergebnis;

// ---------------------------------------------------------------- tables of October/November 2009

// Rows of the scheme-14 section: the old pay groups EG 12 to EG 2 are rows 3 to 13 (row k is
// EG 15 - k), the S groups S 18 to S 2 rows 0 to 16 (row i is S 18 - i), rows 17 to 20 the special
// values "S 16 Ü", "S 13 Ü", "S 12 Ü", "S 11 Ü".
inline constexpr int sozialzeilen = 21;

struct Sozialtabellen {
    std::array<Tarifsatz, sozialzeilen> oktober{};   // table of October 2009, cents
    std::array<Tarifsatz, sozialzeilen> november{};  // table of November 2009, cents
    // A row that is missing (no file, past its end) or all zero is not there.
    std::array<bool, sozialzeilen> oktobervorhanden{};
    std::array<bool, sozialzeilen> novembervorhanden{};
};

// Record number of row `zeile` of the scheme-14 section in area `land` (row 20 lies just before
// the section).
int sozialsatznummer(int land, int zeile);
// Reads the two tables "Tarife/200910.ttt" and "Tarife/200911.ttt" under `datenpfad`, read only:
// a missing file is not created. Raises Dateifehler when a file exists but cannot be read.
Sozialtabellen sozialtabellenladen(int land);

// The message for a missing row: "Für Oktober 2009 ist keine Entgelttabelle für die
// Entgeltgruppe 9 installiert." (old group index 3 to 13), November alike with the S group
// ("S 8", "S 13 Ü").
std::string tabellenfehlttext(bool november, int zeile);

// ---------------------------------------------------------------- captions

// "Entgeltgruppe 12" ... "  Entgeltgr. 9" ... "Entgeltgruppe 2" for the old-group index 3 to 13.
std::string altgruppenbeschriftung(int altgruppe);
// "Entgeltgruppe S 18" ... "Entgeltgruppe S 2" for the S-group index 0 to 16.
std::string sgruppenbeschriftung(int gruppeS);
// The S-side step captions `Stufe0(0..5)`: "Stufe 1 (im 1. Jahr)" ...; S 8 (index 10) has
// "Stufe 5 (ab 17. Jahr)" and "Stufe 6 (ab 27. Jahr)".
std::array<std::string, 6> sstufenbeschriftungen(int gruppeS);
// An amount in euros in the form "##,##0.00" (thousands point, decimal comma).
std::string eurotext(float euro);

// ---------------------------------------------------------------- inputs

struct Umstiegseingaben {
    bool uebergeleitet = true;       // `SSOption1(0)`: moved from BAT into the TVöD on 1 October 2005
    int altgruppe = 7;               // 3 to 13 (EG 15 - k)
    int altstufe = 0;                // `Stufenliste` index 0 to 5 (Stufe 1 to 6)
    std::string stufebeginn;         // "TT.MM.JJJJ", the date the old step was reached
    std::string stufenlaufzeitbeginn;  // the fictitious hiring date (from `stufebeginnverarbeiten`)
    float endstufenerhoehung = 0;    // euros
    float sonstiges = 0;             // "Garantiebetrag ...", euros
    float vgz = 0;                   // Besitzstandszulage from a former Vergütungsgruppenzulage, euros
    int s8schalter = 0;              // switch "S 8/9"
    int gpschalter = 0;              // switch `Günstiger`
    int gruppeS = -1;                // 0 to 16, -1 before a choice
    int fallgruppennummer = 0;       // number of the chosen case group (0 before a choice)
    int eingabestand = 8;            // input stage 1 to 8
    bool ladevorgang = false;        // a saved transfer is being restored (suppresses a message)
    bool fenstersichtbar = true;     // the right-of-choice warning only while the window shows
    int fallkopf6 = 0;               // `Fallkopf` element 6 of the case (short ladders of the table)
};

// ---------------------------------------------------------------- step date (old side)

// A key typed into the step-date field: digits and "." pass, "," becomes ".", anything else
// (Backspace and Enter are the window's) is dropped.
std::optional<char> stufebeginnzeichen(char taste);
// The check on Enter: exactly 10 characters, "." at positions 3 and 6, digits elsewhere, month not
// above 12, day not above 31, year 1960 to 2009.
bool stufebeginngueltig(std::string_view text);

struct Stufenbeginnergebnis {
    std::string stufebeginn;           // as entered, or corrected to the earliest possible date
    bool korrigiert = false;           // "Der Stufenbeginn wurde auf den frühest möglichen Beginn korrigiert"
    std::string stufenlaufzeitbeginn;  // the fictitious hiring date
    std::string jahretext;             // caption of the `Jahre` label of the chosen step
};
inline constexpr std::string_view stufenkorrekturtext = "Der Stufenbeginn wurde auf den frühest möglichen Beginn korrigiert";
inline constexpr std::string_view stufenkorrekturtitel = "Korrektur";
// An empty date becomes "01.01.2009"; a date earlier than the old step allows is replaced by the
// earliest one; the hiring date lies the step's years back.
Stufenbeginnergebnis stufebeginnverarbeiten(int altstufe, std::string_view stufebeginn, int s8schalter, int gpschalter);

// ---------------------------------------------------------------- step/year labels

// `Zuordnung` of the old side for the list step and J whole years of the step period;
// nothing when the table gives no label (the label keeps its caption).
std::optional<std::string> stufenzuordnung(int altstufe, int jahre, int s8schalter);
// `ZuordnungS` of the S side; nothing where the label keeps its caption.
std::optional<std::string> stufenzuordnungS(int jahre, int gruppeS, int fallgruppennummer, int s8schalter, int altgruppe);

// ---------------------------------------------------------------- comparison pay

struct Vergleichsergebnis {
    bool gueltig = false;            // false: the October row is missing (see `fehlermeldung`)
    std::string fehlermeldung;       // "Für Oktober 2009 ist keine Entgelttabelle ..."
    std::array<float, 13> vergleichswerte{};  // 0-5 cents, 6-10 and 12 euros (element 11 unused)
    float steigerungssatz = 0;       // 0.0265 or 0
    int stufe = 0;                   // step index the comparison uses (raised when fictitious)
    bool fiktiv = false;             // raised to the next step on the key date
    int stufenmonate = 0;            // months from the hiring date to 01.10.2009
    bool datumbrauchbar = false;     // the hiring date could be read
    int jahrealt = 0;                // `Jahrealt`
    std::optional<std::string> fiktivtext;   // `Fiktiv` (and `Label8`); nothing = keep
    std::optional<std::string> zuordnung;    // `Zuordnung`; nothing = keep
    std::string prozente;            // "+ 2,65 Prozent"
    std::string grund;               // "wegen Stufe 1", "weil in Endstufe", ...
    std::string label1;              // "Tabellenentgelt Entgeltgruppe 8"
    std::array<std::string, 13> stufentexte{};  // captions `Stufe(0..12)`
    std::string jahrefiktivtext;     // caption of `Jahre(stufe)` when fictitious: "fiktiv ab 1.10.2009"
    bool endstufesichtbar = false;   // `Stufe(6)`, `labelendstufe`
    bool vgzsichtbar = false;        // `Stufe(7)`, `labelVGZ` ("+ Vergütungsgr.Zulage")
    bool sonstigessichtbar = false;  // `Stufe(12)`, `Label26`
};
Vergleichsergebnis vergleichsentgeltberechnen(const Umstiegseingaben& e, const Sozialtabellen& t);
// The raise to the cent: cut unless its thousandths digit is 5 or more (10.005 -> 10.01,
// 10.0049 -> 10.00).
float steigerungrunden(float erhoehung);

// ---------------------------------------------------------------- step in table S

inline constexpr std::string_view guenstigertitel = "Günstigerprüfung ...";
std::string guenstigertext();  // the eight lines, each ending in a carriage return
inline constexpr std::string_view wahlrechttitel = "Wahlrecht ???";
std::string wahlrechttext();   // the ten lines joined by carriage returns

struct Zuordnungsergebnis {
    bool gueltig = false;            // false: the November row is missing or no comparison pay
    std::string fehlermeldung;
    int zeile = 0;                   // row of the November table read (gruppeS or 17 to 20)
    bool uerot = false;              // a special "Ü" row is used
    int stufeS = 0;                  // assigned step index 0 to 5
    int stufenmonate = 0;            // months from the hiring date to 01.11.2009
    std::array<float, 13> stufenwerteS{};   // 0-5 cents; 6, 8 comparison pay; 7 D; 10 N (euros)
    std::array<float, 6> stufenbetraegeS{}; // monthly amount per S step as the grid shows it, cents
    std::array<int, 10> satzmerker{};       // element n = n when sentence n applies (1 to 9)
    std::array<int, 6> phasenende{};        // elements 1 to 5: 36, 48, 96, 120, 180
    std::array<std::string, 11> stufestexte{};  // captions `Stufes(0..10)`
    bool stufesleer = false;         // input stage 5 or less: the window shows `Stufes` empty
    std::string bdaneu;              // `BDAneu`
    std::string jahreneu;            // `Jahreneu`
    std::optional<std::string> zuordnungS;  // `ZuordnungS`; nothing = keep
    std::array<std::string, 6> stufe0texte{};   // `Stufe0(0..5)`
    std::array<bool, 6> stufe0sichtbar{};       // also `Stufes(k)` for k = 4, 5
    std::string label2;              // `Label2(17)`: "= individuelle Stufenerhöhung" or "Verbesserung"
    bool verbesserung = false;
    std::string neueindividuell;     // "Neue individ. Zwischenstufe", ...
    bool neueindividuellsichtbar = true;   // also `Stufes(8)`
    std::string nachstufe;           // "nach Stufe 5 (ab 13. Jahr)", "Endstufe", ...
    bool naechstersichtbar = true;   // the next-step block `Nächster`, `nachstufe`, `Stufes(9)`, `(10)`
    bool stufe5orange = false;       // `Stufes(5)` light orange (improvement in the end step)
    std::string begruendung;         // "gemäß TVÜ-VKA § 28a Abs. 4 Satz n"
    std::string entgeltgruppeneu;    // "Tabellenentgelt in Entgeltgruppe S 8"
    bool abwahl = false;             // "Übergeleitet wird nur, wenn dies bis 31.12.09 beantragt wird."
    int gpangebot = 0;               // 1: the more-favourable check offers old step 5
    int gpschalter = 0;              // the switch as the check leaves it
    bool guenstigersichtbar = false; // `Günstiger`
    bool guenstigermeldung = false;  // show "Günstigerprüfung ..."
    bool wahlrechtmeldung = false;   // show "Wahlrecht ???"
};
// Runs with the comparison pay of the same inputs. The case group decides the short ladders by
// its position in its S group's list, found from `gruppeS` and `fallgruppennummer`.
Zuordnungsergebnis sstufezuordnen(const Umstiegseingaben& e, const Sozialtabellen& t, const Vergleichsergebnis& v);

// The text "gemäß TVÜ-VKA § 28a Abs. 4 Satz n", n = 1 to 7.
std::string begruendungstext(int n);

// ---------------------------------------------------------------- transfer into the case

struct Uebertragungswerte {
    int16_t entgeltgruppe = 0;  // `Fallkopf` element 5
    int16_t stufe = 0;          // element 7
    int16_t datumsart = 3;      // meaning of the row-1 date: 0 "Gilt als eingestellt am", 3 "Nächster Stufenaufstieg am"
    std::string datum;          // "TT.MM.JJJJ" or empty (the end step has no next rise)
    int32_t stufenerhoehungcent = 0;
};
// `gelesenegruppe` is the pay group the month record held (kept for a special row of a group
// that has none).
Uebertragungswerte uebertragungswerteberechnen(const Zuordnungsergebnis& z, int gruppeS, int gelesenegruppe);
// The individual step increase paid in line 9 of month index `monatsindex` of 2009, cents: the
// increase until the next step rise, 0 from the month whose first day the rise has reached.
int32_t stufenerhoehungimmonat(const Uebertragungswerte& u, int monatsindex);

// ---------------------------------------------------------------- check grid

struct Pruefmeldung {
    std::string text;
    std::string titel;
};
// The checks before the grid opens; nothing when it may open.
std::optional<Pruefmeldung> pruefungpruefen(int altstufe, std::string_view stufebeginn, int s8schalter, int gruppeS);

inline constexpr int pruefgitterzeilen = 328;
inline constexpr int pruefgitterspalten = 12;
// Column shares of the grid width.
extern const std::array<double, pruefgitterspalten> pruefgitterbreiten;

struct Pruefgitter {
    // Every cell as the grid shows it; rows 0 and 1 are the captions, rows 2 to 327 November 2009
    // to December 2036.
    std::vector<std::array<std::string, pruefgitterspalten>> zellen;
    std::array<int, 6> altphasenanfang{}, altphasenende{};  // elements 3 to 5 (old steps)
    std::array<int, 6> phasenanfang{}, phasenende{};        // elements 1 to 5 (S steps 2 to 6)
    int64_t summecent = 0;                                  // running total at the last row
};
// Phases of the S steps from the assigned step and the hiring date.
void sphasenberechnen(int stufeS, std::string_view stufenlaufzeitbeginn, std::array<int, 6>& phasenanfang,
                      std::array<int, 6>& phasenende);
// The grid from the inputs, the comparison pay and the step assignment of the same moment.
Pruefgitter pruefgitterberechnen(const Umstiegseingaben& e, const Vergleichsergebnis& v, const Zuordnungsergebnis& z,
                                 std::string_view altbeschriftung, std::string_view sbeschriftung);
// Prints the grid's cells on the printer with the case name, the case memo and the closing text
// (memo texts through `notizdrucken`). Returns what the print job reports.
Druckergebnis pruefgitterdrucken(const std::vector<std::array<std::string, pruefgitterspalten>>& zellen,
                        std::string_view fallname, std::string_view notiz, std::string_view schlusstext);

}  // namespace soldara
