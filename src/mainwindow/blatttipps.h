#pragma once
// The status line explains the sheet's own controls as the mouse passes over them: the areas, the
// column headers and marker toggles of the gross lines, the help buttons, the amount labels and
// the row icons.

#include <optional>
#include <string>

namespace soldara {

class Formular;

// The explanation of sheet control name(index) for the case and month on screen; nothing where
// the control writes none. A row icon without a text of its own gives nothing here: on the
// screen it repeats the last icon's text.
std::optional<std::string> blatttipp(const std::string& name, int index);

// Sets the mouse handlers that write these explanations (and embolden the controls that say so).
void blatttippssetzen(Formular& f);

}  // namespace soldara
