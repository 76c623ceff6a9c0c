#pragma once
// The saved entries of the jubilee and service-time window for one case, 1,292 bytes; record n of
// "jda.<yyy>" (one file per year in the user folder) belongs to case n.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace soldara {

inline constexpr size_t jdasatzlaenge = 1292;

struct Jdasatz {
    int16_t altersjahre = 0;                       //    0: the retirement age chosen, years
    std::array<std::string, 36> datumsfelder{};    //    2, 36 x 10: the date fields 0 to 35
    std::array<std::string, 14> zeitraumtexte{};   //  362, 14 x 60: the period descriptions
    // Spare room the window never sets; written back byte for byte as it was read.
    std::string reserve;                           // 1202, 58
    int16_t altersmonate = 0;                      // 1260
    std::array<int16_t, 14> anrechnung{};          // 1262: the rows' ticks, -1 ticked, 0 not
    int16_t jdarechenart = 0;                      // 1290: 1 the service-time view, else 0

    template <class V>
    void felder(V& v) {
        v.i16(altersjahre);
        v.text(datumsfelder, 10);
        v.text(zeitraumtexte, 60);
        v.text(reserve, 58);
        v.i16(altersmonate);
        v.i16(anrechnung);
        v.i16(jdarechenart);
    }
};

std::array<std::byte, jdasatzlaenge> jdasatzkodieren(const Jdasatz& satz);
Jdasatz jdasatzdekodieren(std::span<const std::byte, jdasatzlaenge> puffer);

}  // namespace soldara
