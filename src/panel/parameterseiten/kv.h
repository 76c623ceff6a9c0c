#pragma once
// The window `KV`: the health-insurance rates (general and reduced) and the levy rates U1 and U2
// per fund and month of the working year, and the year's insolvency levy rate. Every confirmed
// entry is written to the yearly settings at once; leaving the window after a change offers to
// recalculate all cases of the year and level.

#include <cstdint>
#include <string>
#include <string_view>

namespace soldara {

class Formular;

// -1 once a rate of the four columns was confirmed by Enter (also an empty one) or the factory
// rates were restored; 0 when the window loads. The insolvency levy rate alone does not set it.
extern int16_t kvsaetzegeaendert;

// Registers the window's design under its name.
void kvfensteranmelden();
void kventwerfen(Formular& f);

// What an entry into a rate box comes to. `tabelle` 0 general, 1 U1, 2 U2, 3 reduced.
struct Kvsatzeingabe {
    bool leer = false;        // blank: nothing is stored
    bool keinezahl = false;   // not wholly a number: refused, nothing is stored
    bool korrigiert = false;  // out of range: replaced (the user is told)
    int32_t satz = 0;         // hundredths of a percent
};
Kvsatzeingabe kvsatzpruefen(int tabelle, std::string_view text);

// The info text on the health fund for a working year (lines joined by CR).
std::string gesundheitsfondstext(int jahr);
// Fills the info panel of the open window and shows it.
void gesundheitsfondsinfo();

// The link record of a fund for "Ihre Krankenkasse im Internet".
int kassenlinknummer(int kasse);

}  // namespace soldara
