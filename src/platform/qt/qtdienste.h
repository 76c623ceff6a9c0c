#pragma once
// The Qt services of the platform layer: dialogs, opening pages, the screen hard copy and the
// screen resolution, set up for one renderer and ended with it.

#include <QString>

#include "platform/qt/darstellung.h"

class QFileDialog;
class QWidget;

namespace soldara::qt {

// How long a message box takes no keys after it appeared (milliseconds): they were typed before
// the clerk could read it.
inline constexpr int tastensperrezeit = 500;

// Installs the Qt services: dialogs, hard copy, the screen resolution. Call once after the
// QApplication exists and before the first form is shown.
void qtdiensteeinrichten(Darstellung& darstellung);
// Ends the services set up for `darstellung` (they end with it by themselves).
void qtdiensteabmelden(const Darstellung& darstellung);

// The folder picker (Qt's own dialog, folders only, its date column German); the caller owns it.
QFileDialog* ordnerdialogbauen(QWidget* eltern, const QString& titel, const QString& vorgabe);

// German for Qt's own widgets and dialogs whatever the system's locale: the German locale as the
// default and Qt's German translations. Call once after the QApplication exists. False when the
// translations are not installed (the locale is set all the same).
bool deutscheinrichten();

}  // namespace soldara::qt
