#pragma once
// What the windows of the tables library share in their design: placing a control, and Escape.

#include <cstdint>
#include <string_view>

#include "platform/fenster.h"

namespace soldara {

// A control at its place, with its caption or text when one is given.
Steuerelement& steuerelementanlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t links,
                                    int32_t oben, int32_t breite, int32_t hoehe, std::string_view text = {});

// The window sees every key first: Escape unloads it and resets the main window's keyboard
// commands, so that the key does not reach the main window as well.
void escapeschliesst(Formular& f);

}  // namespace soldara
