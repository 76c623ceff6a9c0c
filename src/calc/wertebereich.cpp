/*
 * Tests the loaded month's payout against the limit: exactly 100000000 cents still passes, and a
 * Fallkopf 45 other than 0 skips the test.
 */
#include "calc/wertebereich.h"

#include "common/arbeitsstand.h"

namespace soldara {

const char* const wertebereichtext =
    "Der Wertebereich des Programms wurde überschritten. Alle Werte ab Zeile 45 können deshalb nicht berechnet werden.";

bool wertebereichueberschritten() { return Fallkopf[45] == 0 && Rechenspalte[45] > hoechstauszahlung; }

Wertebereichfehler::Wertebereichfehler() : std::runtime_error(wertebereichtext) {}

}  // namespace soldara
