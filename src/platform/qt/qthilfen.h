#pragma once
// Conversions between the window model and Qt: colours, fonts, key codes.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QRect>

#include "platform/fenster.h"

namespace soldara::qt {

QColor qtfarbe(int32_t farbe);

// A picture of the model as a Qt image (a deep copy), and a picture by name (bilder.h); a null
// pixmap when there is no picture of that name.
QImage qtbild(const Bild& bild);
QPixmap bildpixmap(const std::string& name);

// The family installed in place of a font the program names: metric-compatible faces for the
// fonts of the reports ("Courier New" prints with Liberation Mono at the same widths).
QString schriftfamilie(const std::string& name);
// Font for the screen: sizes in points at the screen resolution the model uses.
QFont bildschirmschrift(const Schrift& schrift);
// Font for a paint device at its own resolution (printing).
QFont druckschrift(const Schrift& schrift);

// How a panel's caption goes into its inner rectangle: wrapped at words where the lines fit the
// height; otherwise on one line, in a smaller font where the line is too wide (a short bar of the
// main window's chart has room for one line only). `flags` receives the wrap flag or none.
QFont tafelschrift(const QFont& schrift, const QRect& innen, const QString& text, int& flags);

// The font of a grid cell's single line of `breite` pixels: the cell's own, or smaller where the
// text is wider (a fund's name in a month column of the small screen), down to the same least
// size as a panel's caption.
QFont zellschrift(const QFont& schrift, int breite, const QString& text);

// The text of a message box: its line ends as Qt's, and what a clerk reads as one word kept on
// one line: a path is not broken after a "/", a grade "A 9" not between letter and number.
QString meldungstext(const std::string& text);

// A Qt key event as the model's key code (0 for keys the model does not know) and shift state.
int tastencode(const QKeyEvent& e);
int umschaltzustand(Qt::KeyboardModifiers m);

}  // namespace soldara::qt
