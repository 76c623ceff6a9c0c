#pragma once
// The colour settings window `Form14`: one panel per window segment of the main window (the narrow
// bars at its edges stand for the sheet's areas), the border-style panel, the presets of 2008 to
// 2012 and the save for a chosen year. Every change is painted on the main window at once; the
// window closes when it loses the focus.

#include <string>

namespace soldara {

class Formular;

// Registers the design of `Form14` in the form registry.
void form14anmelden();
void form14entwerfen(Formular& f);

// Registers the colour window and sets the hooks through which storage paints the window.
void farbenregistrieren();

// The segment whose colour "Farben ändern" changes (0 to 16); 0 at every opening.
extern int ausgewaehltessegment;

// Paints the selected segment of the main window from `Farbtabelle` (the border style for 17).
void farbeuebertragen();

// The caption of the border-style panel when the window opens, "" for a value outside 0 to 3.
std::string rahmenartname(int art);

// Stores `Farbtabelle` as the colours of `jahr` (2008 to 2012): for the working year the whole
// in-memory settings record is written, for another year only the colour group of its record.
void farbenspeichern(int jahr);

}  // namespace soldara
