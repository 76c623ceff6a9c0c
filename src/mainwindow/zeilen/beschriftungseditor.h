#pragma once
// Captions the user writes himself (the case name, the free first entry of several rows, the cost
// centres), edited in place in a small panel over the row.

#include <string>

namespace soldara {

class Formular;

// The keyboard command's entry: opens the editor for row `zeilenwahl` where its caption is free.
void Linkerklick();
// Places, titles and shows the editor for row `zeilenwahl`.
void beschriftungseditoroeffnen();
// Stores the caption `text` of row `bearbeitungszeile` (Enter in the editor); false when nothing
// was stored (a text the case files cannot hold is refused with a message).
bool beschriftungspeichern(const std::string& text);
// Closes the editor without storing its text (leaving the text box, Escape).
void beschriftungseditorverlassen();
// Whether row `zeile` has a free caption for the case's pay scheme.
bool freiebeschriftung(int zeile);

void beschriftungseditoranlegen(Formular& f);

}  // namespace soldara
