#pragma once
// The jubilee letter and the service-time statement of the window `JDA`: one portrait page with
// letterhead, address, the decision, the creditable periods and the dates. It prints what the
// window shows and computes nothing.

#include <array>
#include <cstdint>
#include <string_view>
#include <string>

#include "calculators/dienstzeiten/dienstzeit.h"

namespace soldara {

struct Jdabrief {
    bool jubilaeum = true;                  // the jubilee letter, else the service-time statement
    std::array<std::string, 40> datum{};    // the window's date fields as shown, empty when empty
    std::array<std::string, 15> texte{};    // 1 to 14: the period descriptions
    std::array<bool, 15> angerechnet{};     // 1 to 14: the rows' ticks
    struct Zeit {
        std::string tage, monate, jahre;    // the captions of a result row
    };
    std::array<Zeit, 18> zeiten{};          // 1 to 17: the rows, the employment, the sums
    std::array<bool, 3> nichterreicht{};    // the 25-, 40-, 50-year jubilee is not reached
    std::string ruhestandstext;             // "Erreichen der Regelaltersgrenze" or "Eintritt in den Ruhestand"
    Rentenalter alter;
    std::string name;                       // the case's name
};

// Prints the letter on the printer in use; a failed print says so in a message box.
void jdabriefdrucken(const Jdabrief& brief);

}  // namespace soldara
