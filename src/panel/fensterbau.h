#pragma once
// Design-time helper of the windows of this folder: a control placed and captioned in one call.

#include <string_view>

#include "platform/fenster.h"

namespace soldara {

inline Steuerelement& steueranlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t links, int32_t oben,
                                    int32_t breite, int32_t hoehe, std::string_view text = {}, Steuerelement* in = nullptr) {
    Steuerelement& s = f.anlegen(art, name, index);
    if (in) s.behaeltersetzen(in);
    s.lagesetzen(links, oben, breite, hoehe);
    if (!text.empty()) s.textsetzen(text);
    return s;
}

}  // namespace soldara
