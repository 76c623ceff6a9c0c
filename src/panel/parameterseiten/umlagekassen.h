#pragma once
// The window `Umlagekassen`: the employer's levies U1, U2 and the insolvency-money levy of the
// current case month by month, read from the stored months, and its print-out. It reads only.

#include <array>

#include "calc/umlagenuebersicht.h"

namespace soldara {

class Formular;

void umlagekassenanmelden();
void umlagekassenentwerfen(Formular& f);

// The twelve stored months of the current case, read without touching the loaded month.
std::array<Umlagemonat, 12> umlagemonatelesen();

// Prints the U1 and U2 tables of the open window with the letterhead; a failed print says so.
void umlagekassendrucken();

}  // namespace soldara
