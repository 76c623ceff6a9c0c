#pragma once
// Conversions between the window model and Qt: colours, fonts, key codes.

#include <QColor>
#include <QFont>
#include <QKeyEvent>

#include "platform/fenster.h"

namespace soldara::qt {

QColor qtfarbe(int32_t farbe);

// The family installed in place of a font the program names: metric-compatible faces for the
// fonts of the reports ("Courier New" prints with Liberation Mono at the same widths).
QString schriftfamilie(const std::string& name);
// Font for the screen: sizes in points at the screen resolution the model uses.
QFont bildschirmschrift(const Schrift& schrift);
// Font for a paint device at its own resolution (printing).
QFont druckschrift(const Schrift& schrift);

// A Qt key event as the model's key code (0 for keys the model does not know) and shift state.
int tastencode(const QKeyEvent& e);
int umschaltzustand(Qt::KeyboardModifiers m);

}  // namespace soldara::qt
