#pragma once
// Cases set up for the supplementary-pension levy: the tests of row 41's share start from them.

#include "mainwindow/form1.h"
#include "programmfixture.h"

namespace soldara::test {

class Zusatzkassentest : public Programmtest {
protected:
    static Steuerelement& s(const char* name, int index = -1) { return form1().steuer(name, index); }
    // Case `fall` in March, with the carry into the later months as a new program starts: pay
    // scheme, pay group and Land chosen in rows 2, 4 and 5, and fund 5 (7,86 %, the employee
    // 1,41 %) in row 25.
    void kasse5immaerz(int fall) {
        fallwaehlen(fall);
        monatzeigen(3);
        optionboxwaehlen(2, 2);
        optionboxwaehlen(4, 12);
        optionboxwaehlen(5, 8);
        optionboxwaehlen(25, 5);
    }
};

}  // namespace soldara::test
