#pragma once
// The panel's pool answering through the branches of the open page.

#include "common/arbeitsstand.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "platform/fenster.h"

namespace soldara::test {

// Until every pooled control answers through its page's branches on its own, the tests give the
// pool the dispatch the panel's handlers make.
inline void poolverdrahten(Formular& f) {
    for (Steuerelement* s : f.steuerelemente()) {
        s->beiKlick([](Steuerelement& e) { seitenzweigausfuehren(seitencode, e, Poolereignis::klick); });
        s->beiAenderung([](Steuerelement& e) { seitenzweigausfuehren(seitencode, e, Poolereignis::aenderung); });
        s->beiFokuserhalt([](Steuerelement& e) { seitenzweigausfuehren(seitencode, e, Poolereignis::fokuserhalt); });
        s->beiFokusverlust([](Steuerelement& e) { seitenzweigausfuehren(seitencode, e, Poolereignis::fokusverlust); });
        s->beiTastendruck([](Steuerelement& e, int& z) { seitenzweigausfuehren(seitencode, e, Poolereignis::tastendruck, z, 0); });
        s->beiTasteab([](Steuerelement& e, int& c, int u) { seitenzweigausfuehren(seitencode, e, Poolereignis::tasteab, c, u); });
        s->beiTasteauf([](Steuerelement& e, int& c, int u) { seitenzweigausfuehren(seitencode, e, Poolereignis::tasteauf, c, u); });
    }
}

inline void tablettmitzweigenanmelden() {
    formularanmelden("Tablett", [](Formular& f) {
        tablettentwerfen(f);
        poolverdrahten(f);
    });
}

}  // namespace soldara::test
