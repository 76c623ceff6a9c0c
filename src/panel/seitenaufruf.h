#pragma once
// The page dispatcher of the panel: every page opens by its code in `seitencode` through
// `tablettseitezeigen`, which discards the open page, empties the panel, places it over the
// sheet as the page needs and runs the page's builder. Builders belong to the subsystems whose
// data the pages edit; they register here by the builder's name, refreshers by page code. The
// dispatcher knows no page: a page includes this header to register itself and to switch pages,
// and the panel's registration (`seitenverteiler.h`) calls the pages' registrations.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soldara {

// Where a page lies: D the default (the whole sheet below the tool band), R right of the line-7
// switch, S over the right half of the sheet, P over the left half.
enum class Platzierung : char { D = 'D', R = 'R', S = 'S', P = 'P' };

// The placement of a page code in the page table; nullopt for a code the table does not hold.
std::optional<Platzierung> seitenplatzierung(int seite);

struct Tablettlage {
    int32_t links = 0, oben = 0, breite = 0, hoehe = 0;
    bool operator==(const Tablettlage&) const = default;
};
// The panel's place for a placement group, from the main window's place and controls.
Tablettlage tablettlage(Platzierung platz);

// Registers a page builder under its name in the page table (owners, at registration time).
void seitenbauerregistrieren(std::string_view name, std::function<void()> bauer);
// Registers what refreshes page `seite` while it is open (after a recalculation of the month).
void seitenaktualisiererregistrieren(int seite, std::function<void()> aktualisierer);
// Forgets every builder and refresher (tests that put the program together again).
void seitenregisterleeren();

// The codes of the pages whose builders are registered, in the page table's order.
std::vector<int> seitencodes();

// Opens page `seitencode`.
void tablettseitezeigen();
// Refreshes page `seite` when it is the open page and has a refresher.
void tablettseiteaktualisieren(int seite);

// The panel's background and its first option buttons in the year's panel colour.
void tablettfarbensetzen();

}  // namespace soldara
