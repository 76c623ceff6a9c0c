#pragma once
// The notice "Überleitung Ihrer Besoldung zum 1. Juli 2009": letterhead, address, the new steps
// and basic pay from their dates, the pensionable extra amount, the reasoning from the June pay to
// the rounded sum and the legal-remedy text of the user folder. It prints what the window
// `BesÜG` shows and computes nothing.

#include <array>
#include <string>

#include "calculators/ueberleitung/besoldungsueberleitung.h"
#include "common/festkomma.h"
#include "common/stammsatz.h"

namespace soldara {

struct Besbrief {
    std::string name;         // the case the main window shows
    std::string gruppentext;  // the group chosen in the window's list, whose amounts are printed
    std::string bda;          // the date field (`CBDA`)
    Stammsatz stammsatz;      // that case's address
    // The July column: date, step caption and amount of each row; only rows with a shown date print.
    struct Neuzeile {
        std::string datum, stufe, betrag;
        bool datumsichtbar = false;
    };
    std::array<Neuzeile, 15> neu{};
    std::string mehrbetrag;                   // "= Ruhegehaltsfähiger Mehrbetrag" as shown
    std::array<std::string, 12> junibetrag{}; // June basic pay of steps 1 to 12 as shown
    int altstufe = 0, leistungsstufe = 0;
    Festkomma stellenzulage;                  // euros
    std::string erhoehung, aufstockung, summe;// 2,5 %, the top-up, the rounded sum as shown
    Festkomma ausgleich;                      // euros
    std::string ausgleichtext;                // the field's text
    // Why the transfer cannot be carried (the computation's `fehler`): such a letter is refused.
    std::string fehler;
};

// The letter's data from the window's inputs and the computation's result.
Besbrief besbriefbilden(const Beseingabe& eingabe, const Besergebnis& ergebnis, std::string name, std::string gruppentext,
                        const Stammsatz& stammsatz);

// Prints the notice on the printer in use, as one job. The legal-remedy text is the user folder's
// copy of "Belehrung.txt", the template's while the copy is missing or blank; no file is created.
// A text that cannot be read or a failed print says so in a message box.
void besbriefdrucken(const Besbrief& brief);

}  // namespace soldara
