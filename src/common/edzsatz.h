#pragma once
// The saved entries of the experience-period window for one case, 819 bytes; record n of
// "EDZ.ttt" in the user folder belongs to case n in every year and on every level.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace soldara {

inline constexpr size_t edzsatzlaenge = 819;
// Marks a record the window has written; any other value means none yet.
inline constexpr int16_t edzsatzkennung = 12345;

struct Edzsatz {
    int16_t satzkennung = 0;                    //   0
    std::string fallname;                       //   2, 35: the case's name when the record was made
    std::array<int16_t, 9> reservezahlen1{};    //  37
    std::array<int16_t, 9> reservezahlen2{};    //  55
    std::string reservetext1;                   //  73, 10
    std::string reservetext2;                   //  83, 10
    std::string reservetext3;                   //  93, 52
    std::array<int16_t, 3> reserveschalter{};   // 145
    std::string geburtsdatum;                   // 151, 10
    std::string ernennungsdatum;                // 161, 10
    std::array<std::string, 6> vorzeitentexte{};  // 171, 6 x 80
    std::array<int16_t, 6> prozente{};          // 651
    std::array<std::string, 6> vondaten{};      // 663, 6 x 10
    std::array<std::string, 6> bisdaten{};      // 723, 6 x 10
    std::array<int16_t, 9> reservezahlen3{};    // 783
    std::array<int16_t, 9> reservezahlen4{};    // 801

    template <class V>
    void felder(V& v) {
        v.i16(satzkennung);
        v.text(fallname, 35);
        v.i16(reservezahlen1);
        v.i16(reservezahlen2);
        v.text(reservetext1, 10);
        v.text(reservetext2, 10);
        v.text(reservetext3, 52);
        v.i16(reserveschalter);
        v.text(geburtsdatum, 10);
        v.text(ernennungsdatum, 10);
        v.text(vorzeitentexte, 80);
        v.i16(prozente);
        v.text(vondaten, 10);
        v.text(bisdaten, 10);
        v.i16(reservezahlen3);
        v.i16(reservezahlen4);
    }
};

std::array<std::byte, edzsatzlaenge> edzsatzkodieren(const Edzsatz& satz);
Edzsatz edzsatzdekodieren(std::span<const std::byte, edzsatzlaenge> puffer);

// The record a case gets when the window first opens for it. The appointment is the day of entry
// when that is a first of the month, else the first of the current month (`monat` 1 to 12).
// The reserve texts stay as `gelesen` held them.
Edzsatz edzgrundstellung(const Edzsatz& gelesen, const std::string& fallname, const std::string& geburtstag,
                         const std::string& einstellungstag, int monat, int jahr);

}  // namespace soldara
