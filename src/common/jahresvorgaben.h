#pragma once
// The yearly settings record of a user folder (`soldara11.vee`, 5674 bytes, record = year - 1998,
// records 10 to 14 for 2008 to 2012) as it lies on disk. Fields keep their stored form; the
// conversion into the working parameters is the loader's (storage/jahresvorgaben.h).
//
// Layout, offset: field
//    0 kvsaetze            3360 halbsaetze         3384 mitgefuehrtwert     3386 mitgefuehrttabelle1
// 3458 mitgefuehrttabelle2 3494 mitgefuehrttabelle3 3566 mitgefuehrttabelle4 3602 mitgefuehrtschalter
// 3604 grenzpaare          3700 atvjahreswerte     3740 zvkvorgabewerte    3780 dienstverhaeltnisprozente
// 4388 zuschlagsvorgaben   4472 zuschlagsvorgabeflags 4556 multipliers       4588 32 bytes unused
// 4620 atz top-ups         4628 farbtabelle        4700 zvksvevnichterfuellt 4702 unused
// 4704 kindergeldsummen    4716 zvksanierungsgeldsatz 4724 zvkpauschalierungsbetrag 4732 16 unused
// 4748 kvzusatzsatz        4752 pvzusatzsatz       4756 sachbezugsregeln   4852 einbehaltsregeln
// 5158 wochenarbeitszeit   5614 versorgungssaetze (element 18: insolvency levy) 5652 22 unused

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/festkomma.h"

namespace soldara {

inline constexpr size_t jahresvorgabenlaenge = 5674;
inline constexpr int jahresvorgabenersterjahr = 1998;  // record number = year - 1998

// Index of a health-insurance rate in the stored block: fund 0..34 fastest, then month, then kind.
constexpr int kvsatzindex(int art, int monat, int kasse) { return kasse + 35 * monat + 420 * art; }
// Index of the six West/East pairs at 3604.
inline constexpr int grenzpaarkv = 0;
inline constexpr int grenzpaarpv = 1;
inline constexpr int grenzpaarrv = 2;
inline constexpr int grenzpaarav = 3;
inline constexpr int grenzpaaratv = 4;
inline constexpr int grenzpaargeringfuegig = 5;

struct Jahresvorgaben {
    std::array<int16_t, 1680> kvsaetze{};       // hundredths of a percent, see kvsatzindex
    std::array<Festkomma, 3> halbsaetze{};      // PV, RV, AV employee's half, percent
    int16_t mitgefuehrtwert = 0;                // carried along unchanged
    std::array<int16_t, 36> mitgefuehrttabelle1{};
    std::array<int16_t, 18> mitgefuehrttabelle2{};
    std::array<int16_t, 36> mitgefuehrttabelle3{};
    std::array<int16_t, 18> mitgefuehrttabelle4{};
    int16_t mitgefuehrtschalter = 0;            // default -1
    std::array<Festkomma, 12> grenzpaare{};     // element 2 pair + side; value = cents
    std::array<int32_t, 10> atvjahreswerte{};   // side + 2 row, cents; rows 0..3 used
    std::array<Festkomma, 5> zvkvorgabewerte{};
    std::array<Festkomma, 76> dienstverhaeltnisprozente{};  // side 38 + scheme, percent
    std::array<int16_t, 42> zuschlagsvorgaben{};            // assistant + 2 line
    std::array<int16_t, 42> zuschlagsvorgabeflags{};
    Festkomma beamtenmultiplikator{};
    Festkomma beamtenmultiplikatorab{};         // month index as a whole number
    Festkomma angestelltenmultiplikator{};
    Festkomma angestelltenmultiplikatorab{};
    std::array<int32_t, 8> frei4588{};          // 32 bytes, not used
    int32_t atzaufstockungangestellte = 0;      // percent minus 70
    int32_t atzaufstockungbeamte = 0;           // percent minus 70
    std::array<int32_t, 18> farbtabelle{};
    int16_t zvksvevnichterfuellt = 0;
    int16_t frei4702 = 0;
    std::array<int16_t, 6> kindergeldsummen{};  // euros for 1 to 6 children together
    Festkomma zvksanierungsgeldsatz{};
    Festkomma zvkpauschalierungsbetrag{};
    std::array<int32_t, 4> frei4732{};          // 16 bytes, not used
    float kvzusatzsatz = 0;
    float pvzusatzsatz = 0;
    std::array<std::string, 16> sachbezugsregeln;  // six characters each
    std::array<std::string, 51> einbehaltsregeln;
    std::array<int16_t, 228> wochenarbeitszeit{};  // group 19 + Land, hours x 100
    std::array<int16_t, 19> versorgungssaetze{};   // percent x 100 per Land; [18] insolvency levy
    std::array<int32_t, 2> frei5652{};          // 8 bytes, not used
    std::string frei5660;                       // 14 characters, not used

    template <class V>
    void felder(V& v) {
        v.i16(kvsaetze);
        v.festkomma(halbsaetze);
        v.i16(mitgefuehrtwert);
        v.i16(mitgefuehrttabelle1);
        v.i16(mitgefuehrttabelle2);
        v.i16(mitgefuehrttabelle3);
        v.i16(mitgefuehrttabelle4);
        v.i16(mitgefuehrtschalter);
        v.festkomma(grenzpaare);
        v.i32(atvjahreswerte);
        v.festkomma(zvkvorgabewerte);
        v.festkomma(dienstverhaeltnisprozente);
        v.i16(zuschlagsvorgaben);
        v.i16(zuschlagsvorgabeflags);
        v.festkomma(beamtenmultiplikator);
        v.festkomma(beamtenmultiplikatorab);
        v.festkomma(angestelltenmultiplikator);
        v.festkomma(angestelltenmultiplikatorab);
        v.i32(frei4588);
        v.i32(atzaufstockungangestellte);
        v.i32(atzaufstockungbeamte);
        v.i32(farbtabelle);
        v.i16(zvksvevnichterfuellt);
        v.i16(frei4702);
        v.i16(kindergeldsummen);
        v.festkomma(zvksanierungsgeldsatz);
        v.festkomma(zvkpauschalierungsbetrag);
        v.i32(frei4732);
        v.f32(kvzusatzsatz);
        v.f32(pvzusatzsatz);
        v.text(sachbezugsregeln, 6);
        v.text(einbehaltsregeln, 6);
        v.i16(wochenarbeitszeit);
        v.i16(versorgungssaetze);
        v.i32(frei5652);
        v.text(frei5660, 14);
    }
};

std::array<std::byte, jahresvorgabenlaenge> jahresvorgabenkodieren(const Jahresvorgaben& satz);
Jahresvorgaben jahresvorgabendekodieren(std::span<const std::byte, jahresvorgabenlaenge> daten);

}  // namespace soldara
