// The coupled digits of a row's special rules when one of them is clicked.

#include <gtest/gtest.h>

#include "calc/regelcode.h"
#include "calculators/zeilenhilfen/sonderregeln.h"

namespace soldara {
namespace {

// The couplings of one click: the clicked value as stored, and the digits it resets.
TEST(Sonderregelklick, Kopplungen) {
    // The environment is given as row, amount and entry. A digit is counted from 1 at the left of
    // the six-character code, and wert is the value clicked, which need not be the value stored:
    // in row 24 with a positive amount, digit 2 clicked as 1 is stored as 2.
    struct Fall {
        const char* was;
        Regelumfeld umfeld;
        const char* vorher;
        int ziffer, wert;
        const char* nachher;
    };
    // Many clicks recur under another row, sign or entry, because the environment decides the
    // coupling. In row 43 digits 2 and 5 exclude each other, and even choosing 0 for digit 5
    // resets digit 2, so 020030 ends as 000000. Row 24 has no such exclusion and keeps the 3 in
    // digit 5.
    const Fall faelle[] = {
        {"row 24, positive amount: lowers becomes raises", {24, 10000, 1}, "000000", 2, 1, "020000"},
        {"row 24, negative amount: raises becomes lowers", {24, -10000, 13}, "000000", 2, 2, "010000"},
        {"row 24 keeps the flat tax beside a tax effect", {24, 10000, 1}, "000030", 2, 2, "020030"},
        {"row 42, deduction: SI raises becomes lowers", {42, -5000, 10}, "000000", 3, 2, "001000"},
        {"row 42, payment: SI lowers becomes raises", {42, 5000, 30}, "000000", 3, 1, "002000"},
        {"row 43: a flat tax clears the tax effect", {43, 5000, 30}, "020000", 5, 1, "000010"},
        {"row 43: no flat tax clears it as well", {43, 5000, 30}, "020030", 5, 0, "000000"},
        {"row 43: a tax effect clears the flat tax", {43, 5000, 30}, "000030", 2, 2, "020000"},
        {"row 47, entry 14: no flat tax", {47, -3000, 14}, "000000", 5, 2, "000000"},
        {"row 47, entry 3: flat tax as chosen", {47, 3000, 3}, "000000", 5, 3, "000030"},
        {"general 40, entry 14: pension raise 3 becomes 1", {40, 0, 14}, "000000", 4, 3, "000100"},
        {"general 40, entry 14: no employer's expense", {40, 0, 14}, "000000", 6, 1, "000000"},
        {"general 40, entry 14: no flat tax", {40, 0, 14}, "000000", 5, 2, "000000"},
        {"general 40, entry 3: lowers becomes raises", {40, 0, 3}, "000000", 2, 1, "020000"},
        {"general 40, entry 3: a flat tax clears the tax digit", {40, 0, 3}, "020000", 5, 3, "000030"},
        {"general 40, entry 3: pension lowering 2 becomes 4", {40, 0, 3}, "000000", 4, 2, "000400"},
        {"general 41, entry 30: pension lowering 2 becomes 4", {41, 0, 30}, "000000", 4, 2, "000400"},
        {"general 41, entry 10: no employer's expense", {41, 0, 10}, "000000", 6, 1, "000000"},
        {"general 41, entry 10: pension raise 3 becomes 1", {41, 0, 10}, "000000", 4, 3, "000100"},
        {"general 41, entry 40: the flat tax is not restricted", {41, 0, 40}, "020001", 5, 6, "000061"},
        {"digit 1 is stored as it stands", {42, -5000, 4}, "011000", 1, 1, "111000"},
    };
    for (const auto& f : faelle) {
        // The click changes the digits in place, so each case starts from its own code. Joining
        // all six again also catches a digit that should have been left alone: 020001 with digit 5
        // set to 6 must become 000061, where digit 2 is cleared but the 1 in digit 6 stays.
        Regelziffern z = regelcodezerlegen(f.vorher);
        regelklickanwenden(z, f.ziffer, f.wert, f.umfeld);
        EXPECT_EQ(regelcodebilden(z), f.nachher) << f.was;
    }
}

}  // namespace
}  // namespace soldara
