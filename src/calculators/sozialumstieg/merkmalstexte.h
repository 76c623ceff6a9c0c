#pragma once
// The activity characteristics of table S: the file "Texte/TMerkmale.ttt" under `datenpfad`
// (90 records of 450 Windows-1252 characters: case-group texts, structural-compensation notes,
// protocol notes, the employer box of the transition sheet), the case groups of each S group with
// the numbers a saved transfer keeps, the admissible S groups of an old group, the protocol notes
// as the window lays them out, and the editor of the texts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The size and count of the records, `merkmalstextlaenge` and `merkmalssaetze`, with the file's check.
#include "calculators/begleitdateien.h"

namespace soldara {

// One record, padded with blanks; "$" is not interpreted.
std::array<std::byte, merkmalstextlaenge> merkmalstextkodieren(std::string_view text);
std::string merkmalstextdekodieren(std::span<const std::byte, merkmalstextlaenge> daten);

std::filesystem::path merkmalsdateipfad();  // `datenpfad` + "Texte/TMerkmale.ttt"
// Record `nummer` (1 to 90) as stored, padding removed at the end; a missing file or record reads
// empty. Raises Dateifehler when the file exists but cannot be read.
std::string merkmalstextlesen(int nummer);
// Writes record `nummer`, cut or padded to 450 characters; the file is created when missing.
// Raises Dateifehler.
void merkmalstextschreiben(int nummer, std::string_view text);

// How the window reads records (tests pass their own).
using Merkmalsleser = std::function<std::string(int nummer)>;

// ---------------------------------------------------------------- case groups

struct Fallgruppenliste {
    int erstenummer = 0;           // `fallgruppennummer` of the first text
    std::vector<int> saetze;       // records shown in `Mal(0)`, `Mal(1)`, ...
    bool verbunden = false;        // S 14: records 26 and 27 joined into one text
};
// The list of S group `gruppeS` (0 to 16); empty outside.
Fallgruppenliste fallgruppenliste(int gruppeS);

struct Fallgruppenfund {
    int position = 0;  // 1-based position in the list (`fallgruppenposition`)
    int satz = 0;      // record of its text (the first of a joined text)
};
// The case group a saved number stands for within its S group: S 8 number 13 -> record 86,
// position 5; S 4 numbers 3, 4, 5 -> records 2, 3, 85. Nothing for a number outside the list.
std::optional<Fallgruppenfund> fallgruppesuchen(int gruppeS, int fallgruppennummer);

// A click on the text at index `p` of the list (`Mal(p)`, the chosen box `Mal(7)` answers with 7):
// the number is the group's first number plus `p`, also where the list shows the notes of the
// structural compensation.
struct Fallgruppenwahl {
    int fallgruppennummer = 0;
    int fallgruppenposition = 0;  // p + 1
};
Fallgruppenwahl fallgruppeklicken(int gruppeS, int p);

// Headings of the list panel and the message of a case-group click without a step date.
inline constexpr std::string_view fallgruppenanklickentext = "Bitte zutreffendende Fallgruppe anklicken";
inline constexpr std::string_view strukturausgleichtitel = "S T R U K T U R A U S G L E I C H ";
// "Fallgruppen der Entgeltgruppe S " followed by the group's number.
std::string fallgruppenlistentitel(int gruppeS);
inline constexpr std::string_view stufenbeginnfehlttext = "Es fehlt noch das Datum für den Beginn der Stufe";
inline constexpr std::string_view stufenbeginnfehlttitel = "Bitte Stufenbeginn angeben";

// The texts of the list (`Mal(0..6)`), S 14 as one joined text.
std::vector<std::string> fallgruppentexte(int gruppeS, const Merkmalsleser& lesen);
// The text of a chosen case group as `Mal(7)` shows it: from the list when the number belongs to
// the group, else record `fallgruppennummer` (0 taken as 1).
std::string fallgruppentext(int gruppeS, int fallgruppennummer, const Merkmalsleser& lesen);
// 10 for a text (without surrounding blanks) shorter than 391 characters, else 8.
int merkmalsschriftgroesse(std::string_view text);

// The notes of the button `Strukturausgleich`: records 81, 82, 87, 88.
inline constexpr std::array<int, 4> strukturausgleichsaetze{81, 82, 87, 88};
// The text of the employer box of the transition sheet.
inline constexpr int arbeitgebersatz = 89;

// ---------------------------------------------------------------- admissible S groups

struct Sgruppenbereich {
    int von = 0;               // first admissible `gruppeS`
    int bis = -1;              // last admissible, inclusive
    int voreinstellung = -1;   // `gruppeS` preset, -1 = unchanged
};
Sgruppenbereich sgruppenbereich(int altgruppe, int s8schalter);

// ---------------------------------------------------------------- protocol notes

struct Protokollnotiz {
    std::array<std::string, 7> texte{};      // `Prot(0..6)`
    int slots = 1;                            // height of `Prot(0)` in slots
    std::array<bool, 7> sichtbar{};           // labels covered by a tall `Prot(0)` are hidden
    std::array<bool, 7> grau{};               // `Prot(1)`, `(3)`, `(5)` light grey where filled
};
// Note `n` (1 to 12) from its records; an empty note outside 1 to 12.
Protokollnotiz protokollnotizbilden(int n, const Merkmalsleser& lesen);

// ---------------------------------------------------------------- editor

// The editor of the texts: one record on screen; moving to another record and closing both store
// the text on screen, so that no edit is lost.
class Merkmalseditor {
public:
    // Opens on record 1 and returns its text.
    std::string oeffnen();
    // Stores `bildschirmtext` into the record shown and returns the text of record `nummer`
    // (0 is taken as 1). Raises Dateifehler.
    std::string blaettern(int nummer, std::string_view bildschirmtext);
    // Stores `bildschirmtext` into the record shown. Raises Dateifehler.
    void schliessen(std::string_view bildschirmtext);
    int satznummer() const { return satznummer_; }

private:
    int satznummer_ = 1;
};
// "übrig " followed by 450 minus the length of the text without surrounding blanks.
std::string merkmalsresttext(std::string_view text);

}  // namespace soldara
