#pragma once
// The saved entries of the social-insurance status window for one case, 624 bytes, record n of
// "SV.<yyy>" (one file per year, shared by the three working levels) belongs to case n.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "common/festkomma.h"

namespace soldara {

inline constexpr size_t svstatussatzlaenge = 624;

struct Svstatussatz {
    std::array<std::string, 4> arbeitgeber{};    //   0, 4 x 35: main, short-term, first and later minor jobs
    int16_t hauptart = 0;                        // 140
    int16_t kvart = 0;                           // 142: as held by the main-job column
    int16_t schuelerart = 0;                     // 144
    int16_t ueber20std = 0;                      // 146
    int16_t hrvoll = 0;                          // 148
    Festkomma hauptentgelt;                      // 150
    int16_t kurzart = 0;                         // 158
    int16_t reserve160 = 0;                      // 160
    int16_t regelmaessig = 0;                    // 162
    int16_t ueber400 = 0;                        // 164
    int16_t berufsmaessig = 0;                   // 166
    int16_t kvartgeringfuegig = 0;               // 168: kvart as held by the minor-job column
    int16_t rvverzicht = 0;                      // 170
    std::array<int16_t, 2> privathaushalt{};     // 172
    std::array<int16_t, 4> reserve176{};         // 176, 180
    std::array<Festkomma, 2> monatslohn{};       // 184
    std::array<int16_t, 2> monate{};             // 200
    std::array<Festkomma, 2> urlaubsgeld{};      // 204
    std::array<Festkomma, 2> weihnachtsgeld{};   // 220
    // 236: column c (1 to 4) and row r (37 to 40) at element (c - 1) + 4 (r - 37).
    std::array<int16_t, 16> svcodes{};
    int16_t uebertragspalte = 0;                 // 268: 0 to 3, 5 = none
    std::array<int16_t, 4> reserve270{};         // 270
    std::array<Festkomma, 2> reserve278{};       // 278, 286
    std::array<int16_t, 2> reserve294{};         // 294, 296
    std::array<int16_t, 21> reserve298{};        // 298
    std::array<Festkomma, 4> reserve340{};       // 340
    std::array<std::string, 4> arbeitgeberlang{};  // 372, 4 x 50
    std::string fallname;                        // 572, 50
    int16_t reserve622 = 0;                      // 622

    template <class V>
    void felder(V& v) {
        v.text(arbeitgeber, 35);
        v.i16(hauptart);
        v.i16(kvart);
        v.i16(schuelerart);
        v.i16(ueber20std);
        v.i16(hrvoll);
        v.festkomma(hauptentgelt);
        v.i16(kurzart);
        v.i16(reserve160);
        v.i16(regelmaessig);
        v.i16(ueber400);
        v.i16(berufsmaessig);
        v.i16(kvartgeringfuegig);
        v.i16(rvverzicht);
        v.i16(privathaushalt);
        v.i16(reserve176);
        v.festkomma(monatslohn);
        v.i16(monate);
        v.festkomma(urlaubsgeld);
        v.festkomma(weihnachtsgeld);
        v.i16(svcodes);
        v.i16(uebertragspalte);
        v.i16(reserve270);
        v.festkomma(reserve278);
        v.i16(reserve294);
        v.i16(reserve298);
        v.festkomma(reserve340);
        v.text(arbeitgeberlang, 50);
        v.text(fallname, 50);
        v.i16(reserve622);
    }
};

std::array<std::byte, svstatussatzlaenge> svstatussatzkodieren(const Svstatussatz& satz);
Svstatussatz svstatussatzdekodieren(std::span<const std::byte, svstatussatzlaenge> puffer);

// The stored record of a case, or nothing when it has never been saved: a record beyond the end
// of the file or one of zero bytes only. Anything else is the user's saved entries and is kept,
// whatever its first employer name begins with.
std::optional<Svstatussatz> svstatussatzauswerten(std::span<const std::byte> roh, bool jenseitsdesendes);

}  // namespace soldara
