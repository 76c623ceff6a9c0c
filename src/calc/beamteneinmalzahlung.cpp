#include "calc/beamteneinmalzahlung.h"

#include <array>
#include <cstddef>

namespace soldara {

namespace {

// 2011, Land 0, April: one-off payment of the civil servants by pay scheme 0 to 4 and group, cents;
// 0 where the group gets nothing from this table.
constexpr std::array<int32_t, 21> einmal2011a = {28000, 28000, 28000, 28000, 28000, 28000, 28000, 27000, 26000,
                                                 24000, 23000, 24000, 23000, 21000, 18000, 0,     16000, 16000,
                                                 15000, 12000, 10000};
constexpr std::array<int32_t, 3> einmal2011c = {16000, 12000, 10000};
constexpr std::array<int32_t, 2> einmal2011w = {18000, 16000};
constexpr std::array<int32_t, 2> einmal2011r = {12000, 10000};
// Candidates, Land 0, April 2011, by group 0 to 7.
constexpr std::array<int32_t, 8> einmal2011anwaerter = {9000, 9000, 8000, 7000, 7000, 7000, 9000, 8000};

template <size_t N>
bool tabellenwert(const std::array<int32_t, N>& tabelle, int index, int32_t& wert) {
    if (index < 0 || index >= static_cast<int>(N) || tabelle[static_cast<size_t>(index)] == 0) return false;
    wert = tabelle[static_cast<size_t>(index)];
    return true;
}

}  // namespace

// Federal civil servants: § 85 BBesG in the wording of Art. 2 BBVAnpG 2008/2009 (BGBl. I 2008
// S. 1582) pays 225 euros with the pay for January 2009 to "Beamte, Richter und Soldaten" (both
// federal areas); the BBVAnpG 2010/2011 (BGBl. I 2010 S. 1552) pays 240 euros to every holder of
// Dienstbezüge and 50 euros to candidates for January 2011 (area 3: the civil servants at the
// postal successor companies of area 17 are paid by the rules of § 10 PostPersRG and § 78 BBesG,
// and their line takes the clerk's entry). The Länder's acts of 2011 pay theirs
// per holder of pay too, not by children: e.g. § 18 Abs. 1 SächsBesG as worded by the Seventh Act
// amending it of 16 June 2011 (SächsGVBl. S. 170) pays 360 euros with the pay for June 2011, 120
// euros to candidates.
int32_t beamteneinmalzahlung(const std::array<int16_t, 56>& kopf, int jahr) {
    const int s = kopf[4];
    const int l = kopf[2];
    const int g = kopf[5];
    const int m = kopf[20];
    auto im = [m](int zahlmonat, int32_t betrag) { return m == zahlmonat ? betrag : 0; };
    const bool bund = l == 3 || l == 17;
    if (jahr == 2009) return s >= 0 && s <= 5 && bund ? im(0, 22500) : 0;
    if (jahr != 2011 || s < 0 || s > 5) return 0;
    const bool anwaerter = s == 5;
    int32_t betrag = 0;
    switch (l) {
    case 0:
        if (s == 0) tabellenwert(einmal2011a, g, betrag);
        else if (s == 2) tabellenwert(einmal2011c, g, betrag);
        else if (s == 3) tabellenwert(einmal2011w, g, betrag);
        else if (s == 4) tabellenwert(einmal2011r, g, betrag);
        else if (anwaerter) tabellenwert(einmal2011anwaerter, g, betrag);
        return im(3, betrag);
    case 3: return im(0, anwaerter ? 5000 : 24000);
    case 4: case 8: case 9: case 10: case 11: case 15: return im(3, anwaerter ? 12000 : 36000);
    case 5: return anwaerter ? 0 : im(3, g < 6 ? 36000 : 0);
    case 13: return im(5, anwaerter ? 12000 : 36000);
    case 14: return im(4, anwaerter ? 12000 : 36000);
    default: return 0;
    }
}

}  // namespace soldara
