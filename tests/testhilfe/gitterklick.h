#pragma once
// A click on row `zeile` of a grid, in its second column, as the user picks an entry of an option
// box.

#include "platform/fenster.h"

namespace soldara::test {

inline void gitterzeileklicken(Steuerelement& gitter, int zeile) {
    const Gitter& g = gitter.gitter();
    int32_t y = g.zeilenhoehe(zeile) / 2;
    for (int r = 0; r < zeile; ++r) y += g.zeilenhoehe(r);
    gitter.klicken(g.spaltenbreite(0) + 100, y);
}

}  // namespace soldara::test
