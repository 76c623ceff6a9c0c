#pragma once
// The legal and working parameters of the working year that the calculation reads: the
// social-insurance figures, the supplementary-pension amounts, the special-payment shares per pay
// scheme, the child benefit, the weekly working hours, the pension-allocation rates, the church tax
// per Land and the records of the parameter files. They are loaded whenever the working files of a
// user folder are opened (start, switch of year, level or user folder) and hold the working year
// only. The health-insurance table `kvsatztabelle` and `insolvenzumlagesatz` live with the
// calculation's state (calc/rechenstand.h); the supplementary-pension values of the case's fund
// (`umlagesatz` ...) too.
//
// Scales are part of every name's comment: rates in the parameter files are hundredths of a
// percent in 16-bit integers, amounts in cents, fixed point counts ten-thousandths.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/festkomma.h"
#include "common/satzdatei.h"

namespace soldara {

// --- Social-insurance figures of the year -------------------------------------------------------
// Pairs are [0] West, [1] Ost.

extern Festkomma pvhalbsatz;  // care insurance, each side's half, percent (0.975 held as 9750)
extern Festkomma rvhalbsatz;  // pension insurance, each side's half, percent
extern Festkomma avhalbsatz;  // unemployment insurance, each side's half, percent
extern std::array<float, 2> kvbemessungsgrenze;       // health ceiling, cents a month
extern std::array<float, 2> pvbemessungsgrenze;       // care ceiling, cents a month (read by no calculation)
extern std::array<float, 2> rvbemessungsgrenze;       // pension ceiling, cents a month
extern std::array<float, 2> avbemessungsgrenze;       // unemployment ceiling, cents a month (read by no calculation)
extern std::array<float, 2> geringfuegigkeitsgrenze;  // limit of minor employment, cents a month
extern float kvzusatzsatz;  // health rate the employee pays on top, percent (0.9)
extern float pvzusatzsatz;  // care surcharge of the childless, percent (0.25)

// --- Supplementary-pension amounts of the year ---------------------------------------------------

// Thresholds of the 9 % additional levy, cents a month: element 2 (row - 1) West, 2 (row - 1) + 1
// Ost; row 1 is the threshold the calculation uses, rows 2 to 4 are shown only.
extern std::array<int32_t, 8> zusatzumlagegrenzen;
// Monthly ceiling of the pay liable to the levy, cents: [0] West, [1] Ost.
extern std::array<int32_t, 2> umlagebemessungsgrenzen;
// The names the parameter pages use for the same two tables.
inline std::array<int32_t, 8>& atvgrenzbetraege = zusatzumlagegrenzen;
inline std::array<int32_t, 2>& atventgeltgrenzen = umlagebemessungsgrenzen;

// What the yearly record keeps of the supplementary-pension settings; the fund check of a loaded
// month falls back on it.
struct Zvkeigenwerte {
    // Fixed-point percent: [0] the yearly default levy rate, [1] the yearly reference rate of the
    // employee's share (both read by the preset of row 25, option 0); [2] to [4] kept as stored.
    std::array<Festkomma, 5> vorgabewerte{};
    int16_t svevnichterfuellt = 0;   // as `svevnichterfuellt` when the record was written
    Festkomma sanierungsgeldsatz{};  // as `sanierungsgeldsatz` when the record was written, percent
    Festkomma pauschalierungsbetrag{};  // as `pauschalierungsbetrag` when the record was written, cents
    // The record keeps no taxation models of its own: a case's own fund is taxed as the factory
    // presets the yearly values (model 1, the tax-free amount spread over the year).
    int besteuerungsmodell = 1;
    int freibetragsmodell = 0;
};
extern Zvkeigenwerte zvkeigenwerte;
inline constexpr int zvkvorgabeumlagesatz = 0;
inline constexpr int zvkvorgabebezugssatz = 1;

// Church-tax rate applied to flat-rate taxes, fixed-point percent (set per case by the church-tax
// step; the yearly supplementary-pension defaults preset it to 8).
extern Festkomma kirchensteuersatz;

// --- Pay shares, multipliers, part-time retirement ----------------------------------------------

// Percent of the base at which the annual special payment is paid, fixed point:
// [side 0 West, 1 Ost][pay scheme 0..37].
extern std::array<std::array<Festkomma, 38>, 2> dienstverhaeltnisprozente;

// Pay-table multipliers (fixed point, 0.900 to 1.100) and the month index 0..11 from which each
// applies: civil servants (pay schemes 0 to 7) and employees (8 to 37).
extern Festkomma beamtenmultiplikator;
extern int16_t beamtenmultiplikatorab;
extern Festkomma angestelltenmultiplikator;
extern int16_t angestelltenmultiplikatorab;

// Part-time-retirement top-up in percent of employees and of civil servants (default 83).
extern int32_t atzaufstockungangestellte;
extern int32_t atzaufstockungbeamte;

// Allowance-assistant defaults: rates (percent x 100 or cents an hour, by line) and preselection
// (-1 preselected, 0 not), [line 0..20][assistant 0 A, 1 B]; lines 0 to 18 are in use, 19 and 20
// keep their working values across a reload.
extern std::array<std::array<int16_t, 2>, 21> zuschlagsvorgaben;
extern std::array<std::array<int16_t, 2>, 21> zuschlagsvorgabeflags;

// Six-digit special-rule codes: of the 16 benefits in kind (rows 24 and 47) and of the 51
// deductions and payments (rows 42 to 44). "000000" means no special rule.
extern std::array<std::string, 16> sachbezugsregeln;
extern std::array<std::string, 51> einbehaltsregeln;

// --- Child benefit --------------------------------------------------------------------------------

// Monthly child benefit in whole euros for 1 to 6 children together (running sums).
extern std::array<int16_t, 6> kindergeldsummen;
// Working table: [0] = 0, [1..6] = the sums, [7] = 0. Line 34 takes element n - element n - 1.
extern std::array<int16_t, 8> kindergeldtabelle;

// --- Weekly working hours and pension allocation ---------------------------------------------------

inline constexpr int arbeitszeitgruppen = 12;
inline constexpr int arbeitszeitlaender = 19;  // Land codes 0..17 and a spare slot 18
// Regular weekly working hours x 100, [employer group 0..11][Land code 0..18].
extern std::array<std::array<int16_t, arbeitszeitlaender>, arbeitszeitgruppen> wochenarbeitszeit;

// Pension-allocation percentage x 100 per Land code 0..17; element 18 repeats element 3.
extern std::array<int16_t, 19> versorgungssaetze;

// --- Church tax per Land ---------------------------------------------------------------------------

// [Land 0..17][value 0..6]: 0 regular rate in percent, 1 cap in tenths of a percent of the taxable
// income, 2 rate on flat-rate taxes (percent up to 10, tenths of a percent above), 3 monthly
// minimum in cents; 4 to 6 unused.
extern std::array<std::array<int16_t, 7>, 18> kirchensteuerlaender;
// -1: flat-rate church tax only from church members; 0: from all staff.
extern int16_t kirchensteuerschalter;

// --- Records of the parameter files -----------------------------------------------------------------

// Civil servants' special payment of one employer and year (`sonderzahlung.vee`, 1550 bytes).
// Value columns are 32-bit floats indexed by `besoldungsindex` (1..34; 2..32 are pay groups).
struct Sonderzahlungssatz {
    int16_t satzkennung = 0;
    std::array<float, 35> laufendgehaltprozent{};            // percent of salary, every month
    std::array<float, 35> laufendfamilienzuschlagprozent{};  // percent of family allowance, every month
    std::array<float, 35> laufendkinderbetrag{};             // euros per child, every month
    std::array<float, 35> laufendfestbetrag{};               // euros, every month
    std::array<float, 35> julifestbetrag{};                  // euros in July
    std::array<float, 35> julikinderbetrag{};                // euros per child in July
    std::array<float, 35> dezembergehaltprozent{};           // percent of salary in December
    std::array<float, 35> dezemberfestbetrag{};              // euros in December
    std::array<float, 35> dezemberkinderbetrag{};            // euros per child in December
    std::array<float, 35> dezemberfamilienzuschlagprozent{}; // percent of family allowance in December
    std::array<float, 35> reservespalte{};
    // [1..13]: 1 = reduced for part-time work; 1..10 govern the columns in the order laufend
    // gehalt, familienzuschlag, kinder, fest, juli fest, juli kinder, dezember gehalt, dezember
    // familienzuschlag, dezember fest, dezember kinder.
    std::array<int16_t, 14> teilzeitkuerzung{};
    // [1] = 1: the December pay is the base; [2] = 1: all monthly pay of the year is the base.
    std::array<int16_t, 14> bemessungsart{};

    bool dezemberbezuegemassgeblich() const { return bemessungsart[1] == 1; }
    bool monatsbezuegemassgeblich() const { return bemessungsart[2] == 1; }
};
inline constexpr size_t sonderzahlungssatzlaenge = 1550;

// Employees' annual special-payment shares of one year and area (`Jasoza.vee`, 400 bytes):
// element half x 25 + position, fixed-point percent, half 0 West, 1 Ost.
struct Jahressonderzahlungssatz {
    std::array<Festkomma, 50> anteile{};
};
inline constexpr size_t jahressonderzahlungssatzlaenge = 400;

// One supplementary-pension fund of one year (`atv.vee`, 24 bytes).
struct Atvkassensatz {
    int16_t besteuerungsart = 0;  // taxation mode 0..5
    Festkomma pauschalgrenze{};   // cents a month up to which the levy is taxed flat (mode 5)
    int16_t steuermodell = 0;     // 0 spread over the year, 1 used up first
    int16_t svevmerker = 0;       // 1 = the 75 % condition of the SvEV is not met
    int16_t umlagesatz = 0;       // hundredths of a percent
    int16_t umlageanteilan = 0;   // employee's share of it
    int16_t sanierungsgeld = 0;   // employer's restructuring money
    int16_t kapitalbeitrag = 0;   // capital-funded contribution
    int16_t kapitalanteilan = 0;  // employee's share of it
};
inline constexpr size_t atvkassensatzlaenge = 24;
inline constexpr int atverstekasse = 5;
inline constexpr int atvletztekasse = 39;

// Church tax of one year (`kipausch.vee`, 218 bytes): per Land six values, then the switch.
struct Kirchensteuervorgabensatz {
    std::array<std::array<int16_t, 6>, 18> laender{};
    int16_t schalter = 0;
};
inline constexpr size_t kirchensteuervorgabensatzlaenge = 218;

// The one buffer of each file, filled right before every use.
extern Sonderzahlungssatz sonderzahlungssatzpuffer;
extern Jahressonderzahlungssatz jahressonderzahlungspuffer;
extern Kirchensteuervorgabensatz kirchensteuervorgabenpuffer;
// The working year's funds 5..39 (index = fund; 0..4 unused).
extern std::array<Atvkassensatz, 40> atvkassentabellen;

// The parameter files of the user folder, open while it is active.
extern Satzdatei sonderzahlungsdatei;        // sonderzahlung.vee
extern Satzdatei jahressonderzahlungsdatei;  // Jasoza.vee
extern Satzdatei atvdatei;                   // atv.vee
extern Satzdatei kirchensteuerdatei;         // kipausch.vee

// Puts every value above back to zero (the state before a user folder is opened).
void jahreswertezuruecksetzen();

}  // namespace soldara
