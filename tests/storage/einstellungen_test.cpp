// The settings of a new folder take the full-screen windows' size from the screen.
#include <gtest/gtest.h>

#include "platform/fenster.h"
#include "storage/einstellungen.h"

namespace soldara {
namespace {

TEST(Einstellungsvorgaben, VollbildfensterNachDerBildschirmgroesse) {
    struct Fall {
        int32_t breite, hoehe;        // twips of the screen
        int16_t feldbreite, feldhoehe;  // what the 16-bit fields keep
    };
    // 1920 x 1080 pixels at 96 dpi; a screen beyond the fields is held at their limit.
    const Fall faelle[] = {{28800, 16200, 28800, 16200}, {57600, 32400, 32767, 32400}};
    const int32_t breite = bildschirmbreite(), hoehe = bildschirmhoehe();
    for (const Fall& f : faelle) {
        bildschirmgroessesetzen(f.breite, f.hoehe);
        const Einstellungssatz s = einstellungsvorgaben();
        for (int fenster : {6, 10, 14}) {
            EXPECT_EQ(s.geometrie[static_cast<size_t>(fenster)], f.feldhoehe) << f.breite << " " << fenster;
            EXPECT_EQ(s.geometrie[static_cast<size_t>(fenster + 1)], f.feldbreite) << f.breite << " " << fenster;
        }
    }
    bildschirmgroessesetzen(breite, hoehe);
}

}  // namespace
}  // namespace soldara
