/*
 * Creates and places a form's controls in one call, and installs the key handler that closes a
 * form on Escape.
 */
#include "tables/fensterbau.h"

#include "panel/tablettdienste.h"

namespace soldara {

Steuerelement& steuerelementanlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t links,
                                    int32_t oben, int32_t breite, int32_t hoehe, std::string_view text) {
    Steuerelement& e = f.anlegen(art, name, index);
    e.lagesetzen(links, oben, breite, hoehe);
    if (!text.empty()) e.beschriftungsetzen(text);
    return e;
}

void escapeschliesst(Formular& f) {
    f.beiTasteab([](Formular& fo, int& code, int) {
        if (code != taste::escape) return;
        // Cleared through the reference before the form unloads; the reset hook is called only if
        // something has filled it.
        code = 0;
        fo.entladen();
        if (tablettdienste.tastenmaschinezuruecksetzen) tablettdienste.tastenmaschinezuruecksetzen();
    });
}

}  // namespace soldara
