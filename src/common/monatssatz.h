#pragma once
// The month record: one personnel case in one month of one year and working level, 864 bytes,
// record n of the month files "G<year><I|P|R>.<1..12>" belongs to case n. It keeps what the
// calculation needs to reproduce the month and what prints and statements read back from months
// other than the one on screen.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/festkomma.h"

namespace soldara {

inline constexpr size_t monatssatzlaenge = 864;

struct Monatssatz {
    std::array<int16_t, 50> fallkopf{};           //   0: Fallkopf elements 1 to 50
    std::array<int32_t, 56> zeilen{};             // 100: sheet lines 0 to 53; 54 unused; 55 = Fallkopf 52
    std::array<int32_t, 13> teilzeitbetraege{};   // 324: lines 7 to 19 after the part-time factor, cents
    std::array<int32_t, 13> monatsbetraege{};     // 376: lines 7 to 19 as due in the month, cents
    // 428: employer block: 0..6 and 20..34 employer shares, 7..19 the month amounts again,
    // 35..38 sheet lines 57 to 60, 39..41 sheet lines 54 to 56 (whole euros), 42..44 the entries
    // of lines 7 to 9 kept apart from the lines and 45 their mark (see `getrennteeingabe`),
    // 46 the uniform 2 % flat tax within element 4 and 47 its mark (see `einheitlichepauschsteuerfeld`),
    // 48 the mark of a typed levy rate (see `getipptersatzmarke`), 49..50 unused.
    std::array<int32_t, 51> arbeitgeberblock{};
    std::array<int16_t, 13> steuermerker{};       // 632
    std::array<int16_t, 13> svmerker{};           // 658
    std::array<int16_t, 13> zvkmerker{};          // 684
    std::array<int16_t, 13> sonderzahlungsmerker{};  // 710
    std::array<int16_t, 13> teilzeitmerker{};     // 736
    std::array<int16_t, 13> atzmerker{};          // 762
    std::array<int16_t, 13> leistungsmerker{};    // 788
    std::string datumsfeld;                       // 814: "TT.MM.JJJJ" or blank, 10 characters
    int16_t tageskuerzung = 0;                    // 824: 0, or 1000 = deductions not scaled by days
    int16_t stufenverlauf = 0;                    // 826: Fallkopf element 55
    std::array<int32_t, 3> pauschalsteuern{};     // 828: employer's flat-rate tax, surcharge, church tax
    int32_t kinderkennung = 0;                    // 840: digit-coded children of the family allowance
    int16_t soldatenmerker = 0;                   // 844: check box "Soldat", -1 ticked
    int16_t zvkanteilsteuerfrei = 0;              // 846: check box "frei", -1 ticked
    std::string reserve;                          // 848: 16 characters, unused

    template <class V>
    void felder(V& v) {
        v.i16(fallkopf);
        v.i32(zeilen);
        v.i32(teilzeitbetraege);
        v.i32(monatsbetraege);
        v.i32(arbeitgeberblock);
        v.i16(steuermerker);
        v.i16(svmerker);
        v.i16(zvkmerker);
        v.i16(sonderzahlungsmerker);
        v.i16(teilzeitmerker);
        v.i16(atzmerker);
        v.i16(leistungsmerker);
        v.text(datumsfeld, 10);
        v.i16(tageskuerzung);
        v.i16(stufenverlauf);
        v.i32(pauschalsteuern);
        v.i32(kinderkennung);
        v.i16(soldatenmerker);
        v.i16(zvkanteilsteuerfrei);
        v.text(reserve, 16);
    }
};

std::array<std::byte, monatssatzlaenge> monatssatzkodieren(const Monatssatz& satz);
Monatssatz monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge> puffer);
// The same into a record already there, whose text storage is reused.
void monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge> puffer, Monatssatz& ziel);

// The one month-record buffer every routine shares: reading another month or case into it
// overwrites it, so the current month is packed from the working state right before each save.
extern Monatssatz monatssatz;

// --- Working state the month record mirrors, beside the arrays of the calculation -----------------
// The calculation reads and writes these; case storage loads and saves them with the month.

extern std::string datumsfeld;                        // the sheet's date field, "TT.MM.JJJJ" or ""
extern std::array<int32_t, 3> arbeitnehmerpauschalsteuern;  // flat-rate tax, surcharge, church tax
extern int32_t zaehlkinderkennung;                    // children code of the family allowance
extern int16_t soldatenmerker;                        // -1: the soldiers' step durations apply
extern int16_t zvkanteilsteuerfrei;                   // -1: employee's pension share tax-free ("frei")
// Part-time percentage in part-time retirement: days of line 3 while row 22 is 2, 3 or 7.
extern int32_t atzteilzeitprozent;
// Line 25 of the template month record / 100: the levy rate a new case starts from.
extern Festkomma vorlageumlagesatz;

// Lines 7 to 9 (index line - 7) whose amount the month's computation formed from the clerk's
// entry and scaled (a pay multiplier, the factor of line 51): the line is no longer the entry.
// The record keeps such an entry in a field of its own, so that the next computation scales the
// entry again and not the amount it scaled before. Set by the pay-table lookup and by loading.
extern std::array<bool, 3> eingabeskaliert;

// Record elements of the employer block that keep the entries of lines 7 to 9 apart, and the one
// that marks which of them hold one. A record written before knew no such field: its unused
// elements are 0 (or anything but the mark), and its lines are their entries.
inline constexpr size_t getrennteeingabe = 42;
inline constexpr size_t getrennteeingabenmarke = 45;
inline constexpr int32_t getrennteeingabenkennung = 0x45490000;  // "EI" and the lines' bits

// Record elements of the employer block that keep the uniform 2 % flat tax of a marginal job borne
// by the employer apart from the § 40 EStG flat taxes that element 4 sums with it, and the mark that
// says the record keeps it. Element 4 keeps its meaning (all the employer's flat taxes); a record
// written before knew no such field and its share is formed again from its base.
inline constexpr size_t einheitlichepauschsteuerfeld = 46;
inline constexpr size_t einheitlichepauschsteuermarke = 47;
inline constexpr int32_t einheitlichepauschsteuerkennung = 0x50530002;  // "PS", 2 %

// Record element of the employer block that marks line 25 as a levy rate the clerk typed for the
// fund of the record's row 25 (the fund's number in the low half), not the rate of the fund table.
// A record written before knew no such field: its rate is the table's, as it always was.
inline constexpr size_t getipptersatzmarke = 48;
inline constexpr int32_t getipptersatzkennung = 0x4B530000;  // "KS"

// The fund (5 to 39) whose rate line 25 holds as the clerk typed it, 0 where it holds the table's:
// loading the month keeps such a rate and its share of row 41. Loaded and saved with the month.
extern int16_t getipptekasse;
// The fund a record marks as typed for its row 25, else 0.
int16_t getipptekassevon(const Monatssatz& satz);
// Writes the mark of `getipptekasse` into `satz`; a record that never held one keeps its bytes.
void getipptekasseeinpacken(Monatssatz& satz, const Monatssatz& gespeichert);

// The entries of the record's lines: the stored lines, except where the record keeps an entry apart.
// `zeilen` receives lines 0 to 53; `skaliert` which of lines 7 to 9 were kept apart.
void eingabenauslesen(const Monatssatz& satz, std::array<int32_t, 61>& zeilen, std::array<bool, 3>& skaliert);
// Writes the entries kept apart into `satz` (whose lines are the computed ones) from the working
// entries; `gespeichert` is the record as the file holds it, whose own bytes stay where nothing is
// kept apart now or before, so a month without a scaled entry is written as it always was.
void eingabeneinpacken(Monatssatz& satz, const Monatssatz& gespeichert, const std::array<int32_t, 61>& eingaben,
                       const std::array<int32_t, 61>& zeilen, const std::array<bool, 3>& skaliert);

// Puts the loaded month record and the values kept with it back to the state of a fresh start.
void monatssatzzuruecksetzen();

}  // namespace soldara
