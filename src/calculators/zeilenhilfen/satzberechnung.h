#pragma once
// The hourly-rate panel `Satzberechnung` of the allowance assistant: it derives the overtime,
// extra-work and time-allowance rates from a row of the pay table of a chosen month (a step's
// monthly amount plus further components over the hours of a month), or takes the table's own
// hourly rate, or one typed by the user. "Auswahl übernehmen" carries the chosen rates into the
// window and keeps the choices with the case's master record; the panel opens on them again.

#include <cstdint>
#include <functional>

#include "platform/fenster.h"

namespace soldara {

// What the panel needs of its window.
struct Satzanschluss {
    std::function<bool()> bindungpruefen;  // false: the case changed meanwhile, nothing is taken over
    std::function<void()> neuberechnen;    // the lines with the rates just taken over
};

// Lays the panel over the window, hidden, with its handlers.
void satzberechnungentwerfen(Formular& f, Satzanschluss anschluss);
// "Stundensätze festlegen": shows the panel and fills it for the case and the month chosen.
void satzberechnungoeffnen();
bool satzberechnungsichtbar();
// The rate kind every frame starts on: 0 computed, 1 the table's rate, 2 individual.
void satzartenwaehlen(int art);
// A rate of the window for the individual field of frame `rahmen` (cents); `waehlen`: that
// field becomes the frame's choice.
void satzindividuellzeigen(int rahmen, int64_t cent, bool waehlen = false);

}  // namespace soldara
