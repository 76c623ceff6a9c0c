#pragma once
// The multi-purpose panel `Tablett`: one borderless window over the main window's sheet that
// shows one page at a time. No page owns a control: every page lays out the same pool anew, and
// every handler of the pool acts by `seitencode`. Unloading destroys all page state; the next
// touch recreates the window in its design state.

#include <cstdint>
#include <string_view>

namespace soldara {

class Formular;
class Steuerelement;

inline constexpr int tablettbreite = 13155;  // design size, twips
inline constexpr int tabletthoehe = 8850;
inline constexpr int tablettfarbe = 14737632;  // red, green and blue 224

// Registers the design of `Tablett` (once, when the program is put together).
void tablettanmelden();
// The panel window (touching it loads it, invisible).
Formular& tablett();
// The design function: the window and its control pool with their handlers.
void tablettentwerfen(Formular& f);

// Hides every pool control and restores the defaults every page builds on.
void tablettleeren();
// The password input area: placed beside `Text`(1) and shown, or hidden (`Sonderzeichen` with it
// or, for `tablettfelderausblenden`, without it).
void eingabefeldereinblenden();
void eingabefelderausblenden();
void tablettfelderausblenden();

// Places pool control `name`(`index`; -1 for a single control) on the page and shows it, with
// its caption when one is given.
Steuerelement& poolfeldzeigen(std::string_view name, int index, int32_t oben, int32_t links, int32_t breite,
                              int32_t hoehe);
Steuerelement& poolfeldzeigen(std::string_view name, int index, int32_t oben, int32_t links, int32_t breite,
                              int32_t hoehe, std::string_view text);

// Closes the panel when it is open (the window's Unload with its steps).
void tablettschliessen();

}  // namespace soldara
