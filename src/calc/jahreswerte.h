#pragma once
// Yearly legal parameters read by the social-insurance and supplementary-pension steps. The
// yearly parameter tables fill them (factory values per year, the user folder's settings); the
// steps only read them, except that the care-insurance step replaces the 2008 half rate in memory.

#include <array>
#include <cstdint>

#include "common/festkomma.h"

namespace soldara {

struct Svrechengroessen {
    Festkomma pvhalbsatz;  // care insurance, half rate in percent
    Festkomma rvhalbsatz;  // pension insurance
    Festkomma avhalbsatz;  // unemployment insurance
    // Monthly contribution ceilings in cents, element 0 West, 1 East.
    std::array<float, 2> kvgrenze{};
    std::array<float, 2> pvgrenze{};
    std::array<float, 2> rvgrenze{};
    std::array<float, 2> avgrenze{};
    float kvzusatzsatz = 0;           // extra health rate borne by the employee, percent
    float pvkinderlosenzuschlag = 0;  // care surcharge for the childless, percent
};
extern Svrechengroessen svrechengroessen;

// Supplementary pension: monthly levy ceiling West / East and the thresholds of the 9 % additional
// levy (pairs West / East), cents.
extern std::array<int32_t, 2> umlagebemessungsgrenzen;
extern std::array<int32_t, 8> zusatzumlagegrenzen;
// Default levy rate and reference rate of the year for a case's own rates, percent.
extern Festkomma atvvorgabeumlagesatz;
extern Festkomma atvreferenzumlagesatz;

}  // namespace soldara
