#pragma once
// The view of monthly pay and employer cost: the year table from the stored month records of
// one case, and the grid that shows it (two blocks of twelve months and a year line each).

#include <array>
#include <cstdint>
#include <string>

#include "overviews/uebersichtsdaten.h"

namespace soldara {

class Gitter;

// Cents by month (1 to 12, 13 the year) and table row (1 to 10 pay, 11 to 19 employer cost).
struct Monatsgehaeltertabelle {
    std::array<std::array<int64_t, 20>, 14> werte{};
    std::array<int, 13> kostenstellen{};  // the month's cost-centre index, 1 to 12

    int64_t wert(int monat, int zeile) const { return werte[static_cast<size_t>(monat)][static_cast<size_t>(zeile)]; }
};

// The name of cost centre `index`; a stored index outside the list gives an empty text.
std::string kostenstellentext(int index);

// The insolvency-money levy of month `monat`: only where the case's switch is on.
int64_t insolvenzumlagedesmonats(const Uebersichtsdaten& d, int monat);

// The year table; accumulated, month m holds January to m. The year column is the year's total
// in both modes.
Monatsgehaeltertabelle monatsgehaeltertabellefuellen(const Uebersichtsdaten& d, bool akkumuliert);

// Amount texts of the grid: cents as euros with thousands points and a decimal comma.
std::string eurotext(int64_t cent);

// Lays out and fills the grid of the view. `gitterhoehe` is the grid's first height (95 % of the
// window's), `breite` the screen width the columns share. Returns the height the grid control
// takes: its rows and a margin.
int32_t monatsgehaeltergitterfuellen(Gitter& g, const Uebersichtsdaten& d, const Monatsgehaeltertabelle& t,
                                  int32_t gitterhoehe, int32_t breite);

// Window caption of the view.
std::string monatsgehaeltertitel(const Uebersichtsdaten& d, bool akkumuliert);

}  // namespace soldara
