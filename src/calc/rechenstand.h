#pragma once
// State of the month calculation that its steps hand to one another: the factors, the prorated
// amounts, the values passed to and from the deduction steps, the employer's side and the
// derivations the explanation pages show. Filled anew by every calculation of a month.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "common/festkomma.h"

namespace soldara {

// Part-time factor (line 1 / line 0) and day factor (line 3 / line 2), single precision, each at
// most 2; formed at the start of every calculation.
extern float teilzeitfaktor;
extern float tagefaktor;

// Gross lines 7 to 19 (element = line - 7) at the part-time factor and as due in the month,
// each rounded to whole cents.
extern std::array<Festkomma, 13> teilzeitbetraege;
extern std::array<Festkomma, 13> monatsbetraege;

// Values handed to and returned by the deduction steps; element n belongs to line n.
extern std::array<Festkomma, 52> ergebnisspalte;

// The employer's side of the month in cents: 0..3 health, care, pension, unemployment shares;
// 4..6 flat-rate wage tax with surcharge and church tax; 20..34 supplementary pension and levies.
extern std::array<int32_t, 40> arbeitgeberanteile;
// The part of element 4 that is the uniform 2 % flat tax of a marginal job borne by the employer
// (§ 40a Abs. 2 EStG, row 33 option 53), cents. The mini-job office collects it with the
// contributions (§ 40a Abs. 6 EStG); the flat taxes of § 40 EStG beside it in element 4 go with
// the wage tax, so the statements must tell the two apart.
extern int32_t einheitlichepauschsteuer;
// What the month's calculation found about the uniform 2 % flat tax of row 33 (options 53, 54),
// judged by the one decision whether the job is marginal (calc/geringfuegigkeit.h): `art` 0
// nothing to say, 1 not charged because the job is no marginal job, 2 charged although this
// month's pay is above the limit (a one-time payment, or an occasional excess of the regular pay,
// keeps the job marginal). The sheet says so.
struct Pauschsteuerbefund {
    int art = 0;
    int64_t entgelt = 0;  // the month's regular pay (1) or this month's pay (2), cents
    int64_t grenze = 0;   // the monthly limit, cents
    bool operator==(const Pauschsteuerbefund&) const = default;
};
extern Pauschsteuerbefund pauschsteuerbefund;
extern std::array<Festkomma, 42> arbeitgeberanteilskopie;

// Sums of the special lines 24, 47 and 42 to 44 by their special-rule digits.
extern std::array<int32_t, 40> abzugsgrundlagen;

// Derivations of the wage tax, the contributions and the supplementary pension of the month.
extern std::array<int32_t, 43> steuerzeilen;
extern std::array<int32_t, 32> svzeilen;
extern std::array<int32_t, 33> zvkzeilen;

// Health-insurance and levy rates of the working year in hundredths of a percent:
// [0 general, 1 U1, 2 U2, 3 reduced][month 0..11][fund 0..35].
extern std::array<std::array<std::array<Festkomma, 36>, 12>, 4> kvsatztabelle;
// Insolvency levy rate in thousandths of a percent.
extern Festkomma insolvenzumlagesatz;

// The case's pay-table row after the last lookup (27 amounts, cents).
extern std::array<int32_t, 27> tarifwerte;
extern double tabellenfaktor;  // line 51 / 10000
extern int ostschalter;        // 1 when the case's Land is an East area
extern int stufenzahl;         // steps of the case's pay group
extern int besoldungsindex;    // 2 to 32: a civil servant's pay group across the tables

// 1000 = allowances and ceilings are not shortened by the day factor; any other value = shortened.
extern int16_t tageskuerzung;
// 0 in the ordinary calculation, 1 to 9 while a part-time-retirement variant runs.
extern int16_t variantenspalte;
// 1 while the net-to-gross sliders are open: the calculation saves nothing.
extern int16_t rueckrechnungsmodus;

// Supplementary-pension parameters of the case's fund, set by the rules of row 25.
extern Festkomma umlagesatz;
extern Festkomma arbeitnehmerumlagesatz;
extern Festkomma arbeitgeberumlagesatz;
extern int besteuerungsmodell;
extern int freibetragsmodell;
extern Festkomma sanierungsgeldsatz;
extern int svevnichterfuellt;
extern Festkomma pauschalierungsbetrag;
extern Festkomma kapitalbeitragssatz;
extern Festkomma kapitalbeitragssatzarbeitnehmer;

// Sets an array of plain values to zero through the library's vector stores. The compiler turns
// a `= {}` of a hundred bytes or more into `rep stos`, whose start-up costs more than the stores.
void speicherleeren(void* ziel, size_t groesse);
template <typename T, size_t N>
void leeren(std::array<T, N>& feld) {
    static_assert(std::is_trivially_copyable_v<T>);
    speicherleeren(feld.data(), sizeof feld);
}

// Puts every value above back to zero (the state before the first calculation).
void rechenstandzuruecksetzen();
// The same but for the year's rate tables and the net-to-gross mode: what one case month leaves.
void rechenergebnissezuruecksetzen();

// `ostschalter` from the case's Land (`Fallkopf` element 2): 1 for Brandenburg, Mecklenburg-
// Vorpommern, Sachsen, Sachsen-Anhalt, Thüringen and the federal East area. Every place that loads
// a month or changes its Land derives it here, so a month computes alike however it was reached.
void ostschalterableiten();

}  // namespace soldara
