#pragma once
// The settings of a user folder, one 584-byte record in "soldara11.dim": letterhead and closing
// text of the print-outs, the folder's switches, where work stopped, the case count per year, the
// geometry of three windows and the user folder to start with.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace soldara {

inline constexpr size_t einstellungssatzlaenge = 584;

struct Einstellungssatz {
    std::string reserve0;        //   0, 35
    std::string reserve35;       //  35, 5
    std::string reserve40;       //  40, 41
    std::string briefkopf1;      //  81, 39: the employer
    std::string briefkopf2;      // 120, 40: the paying office
    std::string briefkopf3;      // 160, 20: date of the letters, blank = today
    std::string schlusstext;     // 180, 150: "$" = line break
    std::string frei330;         // 330, 8
    std::string frei338;         // 338, 12
    std::string frei350;         // 350, 20
    // 370, 80: the printer chosen in the printer set-up, as the platform names it (a printer's
    // name, or "Datei:" and the path of the print file); blank = the system's default printer.
    std::string druckerwahl;
    std::array<int16_t, 3> reserve450{};  // 450, 452, 454
    int16_t internetsperre = 0;  // 456: 1 = web pages are not opened
    int16_t druckerart = 0;      // 458: 0 laser, 1 line printer
    int16_t realsperre = 0;      // 460: 1 = REAL locked against changes
    int16_t frei462 = 0;
    int16_t tresoraus = 0;       // 464: 1 = backup safe off
    int16_t updatealarm = 0;     // 466
    int16_t frei468 = 0;
    int16_t updatequelle = 0;    // 470: 0 web, else the office server
    int16_t jahr = 0;            // 472
    int16_t fall = 0;            // 474
    int16_t monat = 0;           // 476: 1 to 12, 13 = year view
    int16_t ebene = 0;           // 478
    // 480: case counts of 2007, 2008, ..., 2012, three unused, 2006 (see fallzahlindex).
    std::array<int16_t, 10> fallzahlen{};
    // 500: Top, Left, Height, Width of the main window, of Form2 and of Form3, then 524, 526
    // (kept), 528, 530, 532, 534 (unused).
    std::array<int16_t, 18> geometrie{};
    int16_t startbenutzer = 0;   // 536
    int16_t frei538 = 0;         // 538
    std::string frei540;         // 540, 44

    template <class V>
    void felder(V& v) {
        v.text(reserve0, 35);
        v.text(reserve35, 5);
        v.text(reserve40, 41);
        v.text(briefkopf1, 39);
        v.text(briefkopf2, 40);
        v.text(briefkopf3, 20);
        v.text(schlusstext, 150);
        v.text(frei330, 8);
        v.text(frei338, 12);
        v.text(frei350, 20);
        v.text(druckerwahl, 80);
        v.i16(reserve450);
        v.i16(internetsperre);
        v.i16(druckerart);
        v.i16(realsperre);
        v.i16(frei462);
        v.i16(tresoraus);
        v.i16(updatealarm);
        v.i16(frei468);
        v.i16(updatequelle);
        v.i16(jahr);
        v.i16(fall);
        v.i16(monat);
        v.i16(ebene);
        v.i16(fallzahlen);
        v.i16(geometrie);
        v.i16(startbenutzer);
        v.i16(frei538);
        v.text(frei540, 44);
    }
};

// Index into `fallzahlen` of a year's case count, -1 for a year without one (before 2006, after 2012).
int fallzahlindex(int jahr);

// The first field of a read record outside what the program ever writes there, empty when every
// field is within its range: a record holding such a value is damaged (random bytes, a sector of
// another file), and none of its values may be taken. Kept fields of no meaning to the program
// (the reserves, the free fields) can hold anything.
std::string einstellungssatzfehler(const Einstellungssatz& satz);

std::array<std::byte, einstellungssatzlaenge> einstellungssatzkodieren(const Einstellungssatz& satz);
Einstellungssatz einstellungssatzdekodieren(std::span<const std::byte, einstellungssatzlaenge> puffer);

}  // namespace soldara
