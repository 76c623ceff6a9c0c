#pragma once
// The leave calculator's entries for one case, 889 bytes; record n of "Urlaub.<yyy>" (one file
// per year in the user folder) belongs to case n.

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace soldara {

inline constexpr size_t urlaubssatzlaenge = 889;

struct Urlaubssatz {
    std::string geburtsdatum;                  //   0, 10: written back as read
    float grundurlaub = 0;                     //  10: line 3 (kept for schemes 24 to 27)
    std::string gruppentext;                   //  14, 35: written back as read
    float tageindex = 0;                       //  49: days a week, list index
    float korrekturindex = 0;                  //  53: yearly correction, list index
    float zusatz4 = 0, zusatz7 = 0;            //  57, 61
    float monate = 0;                          //  65: line 9
    float rentenmonate = 0;                    //  69: line 10
    float sonderurlaubsmonate = 0;             //  73: line 11
    float schwerbehindert = 0;                 //  77: 0 or -1
    float vorjahresrest = 0, vorjahresbasis = 0;  // 81, 85: line 17
    std::array<std::string, 6> zeitraeume{};   //  89, 6 x 40: line 18's period texts
    std::array<float, 6> genommen{};           // 329: line 18's days taken
    std::array<float, 6> basis{};              // 353: line 18's bases
    std::array<float, 3> reserve{};            // 377: written as 0
    std::array<std::string, 50> daten{};       // 389, 50 x 10: written back as read

    template <class V>
    void felder(V& v) {
        v.text(geburtsdatum, 10);
        v.f32(grundurlaub);
        v.text(gruppentext, 35);
        for (float* f : {&tageindex, &korrekturindex, &zusatz4, &zusatz7, &monate, &rentenmonate, &sonderurlaubsmonate,
                         &schwerbehindert, &vorjahresrest, &vorjahresbasis})
            v.f32(*f);
        v.text(zeitraeume, 40);
        for (float& f : genommen) v.f32(f);
        for (float& f : basis) v.f32(f);
        for (float& f : reserve) v.f32(f);
        v.text(daten, 10);
    }
};

std::array<std::byte, urlaubssatzlaenge> urlaubssatzkodieren(const Urlaubssatz& satz);
Urlaubssatz urlaubssatzdekodieren(std::span<const std::byte, urlaubssatzlaenge> puffer);

// The record of a case the calculator never stored, its line 18 bases at `grundurlaub`.
Urlaubssatz urlaubssatzvorgabe(int grundurlaub);

}  // namespace soldara
