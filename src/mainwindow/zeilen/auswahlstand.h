#pragma once
// State of the sheet rows' option model that outlives one call: the East/West area of the case,
// the record range a list builder copies, the level-button captions, the month names and the
// working values a choice hands on to the rules and windows that follow it. Defined once here.

#include <array>
#include <functional>
#include <string>

namespace soldara {

// 1 when the case's pay area is East (`ostgebietableiten`), else 0.
extern int ostgebiet;
// First and last text-catalogue record of the range a list builder copies.
extern int textanfang;
extern int textende;
// Put before the formatted employee rate of the supplementary pension ("ATV-Betriebsrente ").
extern std::string atvvorsatz;
// Captions of the three level buttons INFO, PLAN, REAL from the year's catalogue.
extern std::array<std::string, 3> ebenenbeschriftungen;
// "JANUAR" ... "DEZEMBER", "JAHRESGEHALT"; index = month index, 12 the whole year.
extern std::array<std::string, 13> monatsnamen;
// Two working values a choice hands to the rules and windows it starts; 9876 in
// `zwischenwert2` marks a Land change that keeps the part-time ratio held in `zwischenwert1`.
extern double zwischenwert1;
extern double zwischenwert2;
// Step of the new-case wizard: 100 none, 0 started, 1 to 11 the row it expects, 12 finished.
extern int assistentschritt;
// 1 when the user last ticked the soldiers' check box.
extern int soldatenwahl;
// Set by the counting-children window's confirmation before it applies row 8 option 16 again.
extern bool kinderfensterbestaetigt;

// What the rules and list builders change on the main window besides the shared records. The
// main window sets these when it is built; without a window (carry-forward, tests) they stay
// unset and the rules work on the records alone.
struct Auswahlanzeige {
    std::function<void(int zeile, const std::string& text)> knopfbeschriften;  // caption of z(k)
    std::function<void(int zeile, bool sichtbar)> knopfsichtbar;             // z(k) and its buttons
    std::function<void(const std::string& text)> datumsfeldanzeigen;          // bdabeginn
    std::function<void(int zeile, bool an)> zvkmerkeranzeigen;                // "x" / "-" of line n
    std::function<void(bool sichtbar)> tvdknopfsichtbar;
    std::function<void(int zeile, bool sichtbar)> zeileniconsichtbar;        // extra(k)
    std::function<void(bool monatsfelder)> zeile3anordnen;  // row 3 beside the month fields 52, 53
    std::function<void()> betragsfeldereinstellen;
    std::function<void()> svspaltezeigen;
    std::function<void(int seite)> tablettseitezeigen;
    std::function<void()> atzmodusstarten;  // part-time retirement (its owner sets it)
    // Applying a choice.
    std::function<void(int zeile, bool eingabe)> betragsfeldlook;  // input or computed look of line n
    // Caption and visibility of a control of the sheet by name and index ("Wei", 15).
    std::function<void(const std::string& name, int index, const std::string& text)> steuerbeschriften;
    std::function<void(const std::string& name, int index, bool sichtbar)> steuersichtbar;
    std::function<void(int monatsindex)> monatwaehlen;  // the month tab, loading that month
    std::function<void()> kinderfensterzeigen;          // the counting-children window, modeless
    std::function<void()> tastenzuruecksetzen;          // the keyboard command machine to idle
    std::function<void()> auswahlboxzeigen;             // the box of `zeilenwahl` (wizard steps)
    std::function<void()> nettobruttoneurechnen;        // the open net-to-gross panel, computed again
    std::function<void(const std::string& name, int index, bool an)> steuerfreigeben;  // Enabled
    // Whether line n's amount cell is open for the clerk's amount (what stands there was typed).
    std::function<bool(int zeile)> betragsfeldoffen;
    // The wizard's step strip: 0 shows wiz(2) to wiz(12) unmarked; k marks wiz(k) as the open
    // step in the working level's colour, hides the later buttons and puts wiz(13) after it;
    // -1: the wizard is over, the strip goes and the sheet's right half comes back.
    std::function<void(int knopf)> schrittleistezeigen;
    // A web page of the help links by link code and path.
    std::function<void(const std::string& linkcode, const std::string& pfad)> internetseiteoeffnen;
};

extern Auswahlanzeige auswahlanzeige;

// Puts every value above back to the state of a fresh start (the hooks stay).
void auswahlstandzuruecksetzen();

}  // namespace soldara
