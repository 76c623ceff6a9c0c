#pragma once
// The per-page branches of the panel's pooled events. No page owns a control of the pool: every
// handler of the pool looks up what the open page (`seitencode`) does with that control and that
// event here. The page's owner registers its branches beside its builder; the pool's handlers
// dispatch through `seitenzweigausfuehren`. An event without a branch for the open page does
// nothing, as a control the page does not use.

#include <functional>
#include <string_view>

namespace soldara {

class Steuerelement;

// The events of the pool a page can answer.
enum class Poolereignis {
    klick,         // buttons, boxes, labels, options, list choices, grid clicks
    doppelklick,
    aenderung,     // the value of a field, list or scroll bar changed
    bildlauf,      // a scroll bar being dragged
    fokuserhalt,
    fokusverlust,
    tastendruck,   // `taste` is the character and may be changed or set to 0 (swallowed)
    tasteab,       // `taste` is the key code and may be set to 0 (swallowed); `umschalt` the modifiers
    tasteauf,
    zellbetreten,  // grids
    zellverlassen,
};

// A branch: the control the event came from (its pool name and index tell which one), the key of
// a key event (0 otherwise), the modifier state.
using Seitenzweig = std::function<void(Steuerelement& feld, int& taste, int umschalt)>;

// Registers what page `seite` does when control `feld` (the pool's array name without index, e.g.
// "SSCommand1", "combo", "Text", "MSFlexGrid1") raises `art`. A later registration replaces an
// earlier one. Several pages may share one branch by registering it for each code.
void seitenzweigregistrieren(int seite, std::string_view feld, Poolereignis art, Seitenzweig zweig);

// Runs the branch of the open page for this control and event; false when there is none.
bool seitenzweigausfuehren(int seite, Steuerelement& feld, Poolereignis art, int& taste, int umschalt = 0);
bool seitenzweigausfuehren(int seite, Steuerelement& feld, Poolereignis art);

// Whether page `seite` has any branch for `feld` and `art` (tests, and handlers that fall back).
bool seitenzweigvorhanden(int seite, std::string_view feld, Poolereignis art);

// What page `seite` does when the panel closes while it is open, by whatever way (a page that
// must forget what was typed on it). A later registration replaces an earlier one.
void seitenverlassenregistrieren(int seite, std::function<void()> zweig);
// Runs the leave branch of page `seite`; false when it has none.
bool seitenverlassenausfuehren(int seite);

// Forgets every branch (with `seitenregisterleeren`).
void seitenzweigeleeren();

}  // namespace soldara
