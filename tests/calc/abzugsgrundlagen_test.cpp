#include "calc/abzugsgrundlagen.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rechenfall.h"

namespace soldara {
namespace {

struct Zeile {
    int zeile;
    int32_t betrag;
    const char* code;
    int option;
};

void setzen(std::initializer_list<Zeile> zeilen) {
    test::rechenfallvorbereiten();
    for (const auto& z : zeilen) {
        const int slot = z.zeile == 24 ? 0 : z.zeile == 47 ? 1 : z.zeile - 40;
        Rechenspalte[static_cast<size_t>(z.zeile)] = z.betrag;
        Fallkopf[static_cast<size_t>(z.zeile)] = static_cast<int16_t>(z.option);
        sonderregelcodes[static_cast<size_t>(slot)] = z.code;
        for (int j = 1; j <= 6; ++j) sonderregelziffer(slot, j) = static_cast<int16_t>(z.code[j - 1] - '0');
    }
    abzugsgrundlagenbilden();
}

// Every element of `abzugsgrundlagen` not named is 0.
void erwarten(const std::map<int, int32_t>& werte, const std::string& fall) {
    for (int i = 0; i < 40; ++i) {
        auto it = werte.find(i);
        EXPECT_EQ(abzugsgrundlagen[static_cast<size_t>(i)], it == werte.end() ? 0 : it->second) << fall << ", element " << i;
    }
}

TEST(Abzugsgrundlagen, Faelle) {
    setzen({});
    erwarten({}, "nichts");
    EXPECT_EQ(sonderzeilevkapa, 0);
    EXPECT_EQ(sonderzeilevmt, 0);

    setzen({{24, 0, "120000", 0}});
    erwarten({}, "Zeile 24 mit Code, ohne Betrag");

    setzen({{24, 5000, "000001", 0}, {47, 0, "000001", 0}});
    erwarten({}, "Zeile 47 mit Code und 0 setzt Element 38 auf 0");

    setzen({{24, 5000, "000001", 0}, {42, 0, "000001", 0}});
    erwarten({{38, 5000}}, "Zeile 42 braucht Code und Betrag");

    setzen({{42, 5000, "000000", 30}});
    erwarten({}, "ohne Code übergangen");

    setzen({{42, 5000, "020000", 30}});
    erwarten({{0, 5000}}, "laufend, erhöht den Steuerlohn");

    setzen({{43, -3000, "110000", 5}});
    erwarten({{17, 3000}, {16, -6000}}, "einmalig, mindert den Steuerlohn");

    setzen({{44, 10000, "020000", 45}});
    erwarten({}, "mehrjährige Tätigkeit");
    EXPECT_EQ(sonderzeilevmt, 10000);

    setzen({{24, 1000, "000001", 0}, {43, 2000, "000001", 30}});
    erwarten({{38, 2000}}, "Element 38 hält die spätere Zeile");

    setzen({{24, -4000, "011100", 13}});
    erwarten({{24, -4000}, {26, -4000}, {28, -4000}}, "Sachbezug mindert");

    setzen({{42, 10000, "000020", 30}});
    erwarten({{33, 10000}, {0, 10000}}, "Pauschalsteuer 20 % des Arbeitgebers");
}

}  // namespace
}  // namespace soldara
