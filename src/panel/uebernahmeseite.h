#pragma once
// Page 221: the take-over from the previous edition.

namespace soldara {

void uebernahmeseitezeigen();
void uebernahmeseiteregistrieren();

}  // namespace soldara
