#pragma once
// The notice that fixes a case's structural compensation: letterhead, address, the amounts of the
// years with a payment, the status it rests on and the notes. It prints what the window shows.

#include <array>
#include <string>

#include "common/stammsatz.h"

namespace soldara {

struct Strukturbrief {
    int dienst = 6, entgeltgruppe = 3, zuschlag = 1, halbierung = 1;
    std::string gebiet, zuschlagtext, vgruppe, aufstieg, stufe;  // captions of the chosen options
    std::array<std::string, 17> jahr{}, monat{}, gesamt{};        // rows 1 to 16 as shown
    bool zahlungsende = false;
    std::string name;  // the case chosen in the window
    Stammsatz stammsatz;  // that case's address
};

// Prints the notice on the printer in use; a failed print says so in a message box.
void strukturbriefdrucken(const Strukturbrief& brief);

// The period text of an amounts row: "    (Okt. bis Dez.)" and the like, empty for a full year.
std::string strukturzeitraumtext(int dienst, const std::string& monat, const std::string& gesamt);
// An amount caption right-aligned in ten characters with " €": "   87,50 €".
std::string strukturbetragfeld(const std::string& text);

}  // namespace soldara
