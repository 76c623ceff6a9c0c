#include "calc/jahresvorgabewerte.h"

#include <cmath>
#include <limits>

#include "calc/jahreswerte.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"

namespace soldara {

namespace {

// --- Health insurance -----------------------------------------------------------------------------

constexpr int kvallgemein = 0;
constexpr int kvu1 = 1;
constexpr int kvu2 = 2;
constexpr int kvermaessigt = 3;
constexpr int kvkassen = 35;  // funds 0..34 are stored in the year's record
constexpr int pauschalkasse = 34;  // its reduced rate of 0.99 % stands in every year
constexpr int eingabekasse = 35;  // rate entered in line 37; the sliding zone still needs one

// General and reduced rate 2008 per fund (hundredths of a percent).
constexpr std::array<std::array<int16_t, 2>, kvkassen> kv2008 = {{
    {1450, 1350}, {1450, 1310}, {1580, 1200}, {1580, 1200}, {1490, 1350}, {1430, 1310}, {1430, 1300},
    {1490, 1330}, {1580, 1440}, {1410, 1320}, {1380, 1230}, {1550, 1450}, {1580, 1420}, {1290, 1190},
    {1480, 1360}, {1530, 1400}, {1290, 1190}, {1430, 1300}, {1440, 1360}, {1450, 1360}, {1390, 1300},
    {1380, 1280}, {1300, 1200}, {1310, 1210}, {1320, 1220}, {1330, 1230}, {1340, 1240}, {1350, 1250},
    {1360, 1260}, {1370, 1270}, {1380, 1280}, {1390, 1290}, {1400, 1300}, {1330, 1230}, {1200, 99},
}};

// Levies U1 / U2 per fund and year 2008..2012, the value at the start of the year.
// Fund 10 from 2010 keeps its 2009 values (the insurer merged away; a fresh folder and the defaults
// button agree on them); fund 15 in 2011 and 2012 starts the year with its 2010 values.
constexpr std::array<std::array<std::array<int16_t, 2>, 5>, kvkassen> kvumlagen = {{
    {{{310, 10}, {390, 15}, {370, 20}, {370, 20}, {370, 23}}},
    {{{150, 10}, {270, 10}, {270, 20}, {270, 28}, {270, 39}}},
    {{{360, 2}, {360, 15}, {400, 17}, {200, 30}, {200, 30}}},
    {{{360, 2}, {360, 15}, {400, 17}, {200, 30}, {200, 30}}},
    {{{310, 0}, {310, 15}, {400, 17}, {200, 30}, {200, 30}}},
    {{{290, 10}, {290, 15}, {390, 20}, {390, 25}, {390, 25}}},
    {{{260, 8}, {260, 12}, {260, 20}, {260, 20}, {260, 20}}},
    {{{390, 5}, {390, 5}, {390, 14}, {340, 19}, {340, 19}}},
    {{{190, 5}, {210, 20}, {280, 20}, {200, 30}, {200, 30}}},
    {{{290, 7}, {330, 16}, {350, 22}, {340, 30}, {340, 30}}},
    {{{310, 9}, {310, 9}, {310, 9}, {310, 9}, {310, 9}}},
    {{{410, 5}, {410, 15}, {410, 19}, {100, 19}, {100, 19}}},
    {{{230, 5}, {230, 5}, {390, 15}, {390, 15}, {390, 15}}},
    {{{180, 30}, {190, 35}, {310, 45}, {310, 45}, {310, 45}}},
    {{{340, 5}, {340, 12}, {340, 20}, {300, 28}, {300, 28}}},
    {{{280, 10}, {280, 10}, {330, 20}, {330, 20}, {330, 20}}},
    {{{180, 30}, {190, 35}, {310, 45}, {310, 45}, {310, 45}}},
    {{{260, 8}, {260, 12}, {260, 20}, {260, 20}, {260, 20}}},
    {{{340, 15}, {340, 15}, {340, 20}, {330, 33}, {330, 33}}},
    {{{320, 15}, {320, 15}, {320, 20}, {390, 33}, {390, 33}}},
    {{{320, 15}, {320, 15}, {320, 20}, {390, 33}, {390, 33}}},
    {{{280, 10}, {280, 10}, {280, 20}, {330, 30}, {330, 30}}},
    {{{250, 20}, {250, 20}, {250, 20}, {250, 20}, {250, 20}}},
    {{{250, 20}, {250, 20}, {250, 20}, {250, 20}, {250, 20}}},
    {{{250, 20}, {250, 20}, {250, 20}, {250, 20}, {250, 20}}},
    {{{250, 20}, {250, 20}, {250, 20}, {250, 20}, {250, 20}}},
    {{{250, 20}, {250, 20}, {250, 20}, {250, 20}, {250, 20}}},
    {{{250, 20}, {250, 20}, {250, 20}, {250, 20}, {250, 20}}},
    {{{250, 20}, {250, 20}, {250, 20}, {250, 20}, {250, 20}}},
    {{{250, 20}, {250, 20}, {250, 20}, {250, 20}, {250, 20}}},
    {{{250, 20}, {250, 20}, {250, 20}, {250, 20}, {250, 20}}},
    {{{250, 20}, {250, 20}, {250, 20}, {250, 20}, {250, 20}}},
    {{{250, 20}, {250, 20}, {250, 20}, {250, 20}, {250, 20}}},
    {{{250, 20}, {250, 20}, {250, 20}, {250, 20}, {250, 20}}},
    {{{10, 0}, {60, 7}, {60, 7}, {60, 14}, {70, 14}}},
}};

// A rate that changes within the year: from month index `ab` to December.
struct Kvaenderung {
    int jahr;
    int kasse;
    int ab;
    int art;
    int16_t wert;
};

// The funds' own changes within a year: 2008's general rate of fund 0, and the levies, which
// stay each fund's own after 2008.
constexpr Kvaenderung kvaenderungen[] = {
    {2008, 0, 9, kvallgemein, 1510}, {2008, 0, 9, kvu1, 390}, {2008, 0, 9, kvu2, 15},
    {2008, 8, 6, kvu1, 210},         {2008, 8, 6, kvu2, 20},  {2008, 14, 10, kvu2, 12},
    {2009, 8, 9, kvu1, 220},
    {2010, 8, 8, kvu2, 25},          {2010, 14, 6, kvu2, 28},
    {2010, 15, 9, kvu1, 360},        {2010, 15, 9, kvu2, 18},
    {2011, 0, 6, kvu2, 23},          {2011, 1, 9, kvu2, 39},
    {2011, 15, 9, kvu1, 360},        {2011, 15, 9, kvu2, 18},
    {2012, 15, 9, kvu1, 360},        {2012, 15, 9, kvu2, 18},
};

// From 2009 the law sets one general and one reduced rate for every fund (the member's extra
// 0.9 points lie outside them): 14.6 / 14.0 % until June 2009, 14.0 / 13.4 % from July 2009 to
// December 2010 (the economic stimulus cut), 14.6 / 14.0 % again from 2011. Each span holds
// from month index `ab` to the next span of its year.
struct Kvgesetzessatz {
    int jahr;
    int ab;
    int16_t allgemein;
    int16_t ermaessigt;
};

constexpr Kvgesetzessatz kvgesetzessaetze[] = {
    {2009, 0, 1460, 1400}, {2009, 6, 1400, 1340}, {2010, 0, 1400, 1340}, {2011, 0, 1460, 1400}, {2012, 0, 1460, 1400},
};

void kvsatzsetzen(int art, int ab, int kasse, int16_t wert) {
    for (int monat = ab; monat < 12; ++monat)
        kvsatztabelle[art][monat][kasse] = Festkomma::ausganzzahl(wert);
}

// The law's two rates of the year into funds `von` to `bis`; fund 34 keeps its reduced rate of
// 0.99 %. A year before 2009 writes nothing.
void kvgesetzessaetzesetzen(int jahr, int von, int bis) {
    for (const auto& g : kvgesetzessaetze) {
        if (g.jahr != jahr) continue;
        for (int kasse = von; kasse <= bis; ++kasse) {
            kvsatzsetzen(kvallgemein, g.ab, kasse, g.allgemein);
            kvsatzsetzen(kvermaessigt, g.ab, kasse, kasse == pauschalkasse ? int16_t{99} : g.ermaessigt);
        }
    }
}

// --- Social insurance -----------------------------------------------------------------------------

struct Svjahr {
    int jahr;
    double pv, rv, av;    // half rates, percent
    int32_t kvgrenze;     // KV and PV, West and Ost, cents a month
    int32_t rvgrenzewest; // RV and AV
    int32_t rvgrenzeost;
};

constexpr Svjahr svjahre[] = {
    {2006, 0.85, 9.75, 3.25, 356250, 525000, 440000},
    {2007, 0.85, 9.95, 2.1, 356250, 525000, 455000},
    {2008, 0.85, 9.95, 1.65, 360000, 530000, 450000},
    {2009, 0.975, 9.95, 1.4, 367500, 540000, 455000},
    {2010, 0.975, 9.95, 1.4, 375000, 550000, 465000},
    {2011, 0.975, 9.95, 1.5, 371250, 550000, 480000},
    {2012, 0.975, 9.8, 1.5, 382500, 560000, 480000},
};

// --- Supplementary pension ------------------------------------------------------------------------

struct Atvjahr {
    int jahr;
    std::array<int32_t, 8> zusatzumlagegrenzen;  // cents, West/Ost per row
    std::array<int32_t, 2> umlagebemessungsgrenzen;
};

constexpr Atvjahr atvjahre[] = {
    {2006, {570030, 535827, 570030, 535877, 570030, 535827, 570030, 535827}, {1312500, 1100000}},
    {2007, {570030, 535827, 570030, 535877, 570030, 535827, 570030, 535827}, {1312500, 1137500}},
    {2008, {593406, 552791, 593406, 575605, 593406, 575605, 593406, 575605}, {1325000, 1125000}},
    {2009, {610022, 591722, 610022, 591722, 610022, 591722, 610022, 591722}, {1350000, 1137500}},
    {2010, {617342, 617342, 617342, 617342, 617342, 617342, 617342, 617342}, {1375000, 1162500}},
    {2011, {621046, 621046, 621046, 621046, 621046, 621046, 621046, 621046}, {1375000, 1162500}},
    {2012, {621046, 621046, 621046, 621046, 621046, 621046, 621046, 621046}, {1375000, 1162500}},
};

// --- Special-payment percentages per pay scheme ---------------------------------------------------

// Percent x 100, West and Ost; codes 8 and 9 West are 8084 in 2008 (see below).
constexpr std::array<std::array<int32_t, 2>, 38> dienstverhaeltnisprozentevorgabe = {{
    {0, 0},       {0, 0},       {0, 0},       {0, 0},       {0, 0},       {0, 0},       {0, 0},
    {0, 0},       {7751, 6160}, {7751, 6160}, {8214, 6160}, {8214, 6160}, {8214, 6160}, {8214, 6160},
    {8214, 6160}, {8214, 6160}, {8214, 6160}, {8214, 6160}, {8214, 6160}, {8214, 6160}, {9500, 7150},
    {10000, 6160}, {8214, 6160}, {8214, 6160}, {10000, 10000}, {10000, 10000}, {10000, 10000}, {0, 0},
    {8214, 6160}, {8214, 6160}, {8214, 6160}, {8214, 6160}, {10000, 10000}, {8214, 6160}, {8214, 6160},
    {8214, 6160}, {8320, 6241},  {10000, 6160},
}};

// --- Weekly working hours ---------------------------------------------------------------------------

// Hours x 100, [Land code][group]; two cells depend on the year (see wochenarbeitszeitvorgeben).
constexpr std::array<std::array<int16_t, arbeitszeitgruppen>, 18> wochenarbeitszeitvorgabe = {{
    {4100, 3900, 3950, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 4000, 4000},
    {4200, 3900, 4010, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 4000, 4000},
    {4000, 3900, 4000, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 4000, 4000},
    {4100, 3900, 4000, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 4000, 4000},
    {4000, 4000, 4000, 3900, 4000, 4000, 4000, 4200, 4000, 4000, 4000, 4000},
    {4000, 3900, 3920, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 4000, 4000},
    {4000, 3900, 3900, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 4000, 4000},
    {4200, 3900, 4000, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 4000, 4000},
    {4000, 3900, 4000, 4000, 4000, 4000, 4000, 4200, 4000, 4000, 4000, 4000},
    {4000, 3900, 3980, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 4000, 4000},
    {4100, 3900, 3983, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 4000, 4000},
    {4000, 3900, 3900, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 4000, 4000},
    {4000, 3900, 3950, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 4000, 4000},
    {4000, 3900, 4000, 4000, 4000, 4000, 4000, 4200, 4000, 4000, 4000, 4000},
    {4000, 3900, 4000, 4000, 4000, 4000, 3900, 4200, 4000, 4000, 4000, 4000},
    {4100, 3900, 3870, 3900, 3850, 3950, 4000, 4200, 4000, 4000, 4000, 4000},
    {4200, 3900, 4000, 4000, 4000, 4000, 4000, 4200, 4000, 4000, 4000, 4000},
    {4100, 3900, 4000, 4000, 3850, 3950, 3900, 4200, 4000, 4000, 4000, 4000},
}};

// Group per pay scheme 0..37 (-2: scheme 15, decided by the pay group; -1: no column).
constexpr std::array<int8_t, 38> arbeitszeitgruppen_je_dienstverhaeltnis = {
    0, 0, 0, 0, 0, 0, -1, 11, 10, 10, 1, 2, 3, 4, 6, -2, 5, 5, 11,
    11, 11, 11, 9, 9, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11,
};

// --- Child benefit ----------------------------------------------------------------------------------

struct Kindergeldjahr {
    int bisjahr;  // valid up to this year
    std::array<int16_t, 6> summen;
};

constexpr Kindergeldjahr kindergeldjahre[] = {
    {2008, {154, 308, 462, 641, 820, 999}},
    {2009, {164, 328, 498, 693, 888, 1083}},
    {std::numeric_limits<int>::max(), {184, 368, 558, 773, 988, 1203}},
};

void kindergeldtabellefuellen() {
    kindergeldtabelle = {};
    for (int n = 0; n < 6; ++n) kindergeldtabelle[n + 1] = kindergeldsummen[n];
}

}  // namespace

void kvsaetzesetzen(int jahr) {
    if (jahr < 2008 || jahr > 2012) return;
    const int spalte = jahr - 2008;
    for (int kasse = 0; kasse < kvkassen; ++kasse) {
        if (jahr == 2008) {
            kvsatzsetzen(kvallgemein, 0, kasse, kv2008[kasse][0]);
            kvsatzsetzen(kvermaessigt, 0, kasse, kv2008[kasse][1]);
        }
        kvsatzsetzen(kvu1, 0, kasse, kvumlagen[kasse][spalte][0]);
        kvsatzsetzen(kvu2, 0, kasse, kvumlagen[kasse][spalte][1]);
    }
    kvgesetzessaetzesetzen(jahr, 0, eingabekasse);
    for (const auto& a : kvaenderungen)
        if (a.jahr == jahr) kvsatzsetzen(a.art, a.ab, a.kasse, a.wert);
}

void eingabekassesetzen(int jahr) {
    for (int art : {kvallgemein, kvermaessigt}) kvsatzsetzen(art, 0, eingabekasse, 0);
    kvgesetzessaetzesetzen(jahr, eingabekasse, eingabekasse);
}

void kvsaetze2008setzen() { kvsaetzesetzen(2008); }
void kvsaetze2009setzen() { kvsaetzesetzen(2009); }
void kvsaetze2010setzen() { kvsaetzesetzen(2010); }
void kvsaetze2011setzen() { kvsaetzesetzen(2011); }
void kvsaetze2012setzen() { kvsaetzesetzen(2012); }

void svrechengroessensetzen() {
    for (const auto& z : svjahre) {
        if (z.jahr != arbeitsjahr) continue;
        pvhalbsatz = Festkomma::ausdouble(z.pv);
        rvhalbsatz = Festkomma::ausdouble(z.rv);
        avhalbsatz = Festkomma::ausdouble(z.av);
        const auto kv = static_cast<float>(z.kvgrenze);
        kvbemessungsgrenze = pvbemessungsgrenze = {kv, kv};
        rvbemessungsgrenze = avbemessungsgrenze = {static_cast<float>(z.rvgrenzewest), static_cast<float>(z.rvgrenzeost)};
        geringfuegigkeitsgrenze = {40000.0f, 40000.0f};
        kvzusatzsatz = 0.9f;
        pvzusatzsatz = 0.25f;
    }
}

void atvjahreswertesetzen() {
    for (const auto& z : atvjahre) {
        if (z.jahr != arbeitsjahr) continue;
        zusatzumlagegrenzen = z.zusatzumlagegrenzen;
        umlagebemessungsgrenzen = z.umlagebemessungsgrenzen;
        umlagesatz = Festkomma::ausroh(78600);
        arbeitnehmerumlagesatz = Festkomma::ausroh(50400);
        besteuerungsmodell = 1;
        sanierungsgeldsatz = Festkomma::ausganzzahl(1);
        // The yearly default levy and reference rate that the preset of row 25 reads: kept with the
        // year's record so that a folder created by the program carries them instead of zeros.
        zvkeigenwerte.vorgabewerte[zvkvorgabeumlagesatz] = umlagesatz;
        zvkeigenwerte.vorgabewerte[zvkvorgabebezugssatz] = arbeitnehmerumlagesatz;
    }
    pauschalierungsbetrag = Festkomma{};
    freibetragsmodell = 0;
    svevnichterfuellt = 0;
    kirchensteuersatz = Festkomma::ausganzzahl(8);
}

void dienstverhaeltnisprozentesetzen() {
    for (int code = 0; code < 38; ++code) {
        for (int seite = 0; seite < 2; ++seite) {
            int32_t wert = dienstverhaeltnisprozentevorgabe[code][seite];
            if (arbeitsjahr <= 2008 && seite == 0 && (code == 8 || code == 9)) wert = 8084;
            dienstverhaeltnisprozente[seite][code] = Festkomma::ausroh(wert * 100);
        }
    }
}

void wochenarbeitszeitvorgeben() {
    for (int land = 0; land < 18; ++land)
        for (int gruppe = 0; gruppe < arbeitszeitgruppen; ++gruppe)
            wochenarbeitszeit[gruppe][land] = wochenarbeitszeitvorgabe[land][gruppe];
    if (arbeitsjahr >= 2011) wochenarbeitszeit[2][2] = 3900;   // Berlin, TV-L
    if (arbeitsjahr >= 2012) wochenarbeitszeit[0][16] = 4000;  // Thüringen, civil servants
}

int arbeitszeitgruppe(int dienstverhaeltnis, int entgeltgruppe) {
    if (dienstverhaeltnis < 0 || dienstverhaeltnis > 37) return -1;
    const int gruppe = arbeitszeitgruppen_je_dienstverhaeltnis[dienstverhaeltnis];
    if (gruppe != -2) return gruppe;
    return (entgeltgruppe >= 4 && entgeltgruppe <= 7) || entgeltgruppe > 11 ? 8 : 7;
}

std::string wochenarbeitszeitsetzen(int land, int gruppe, double stunden) {
    if (land < 0 || land >= arbeitszeitlaender || gruppe < 0 || gruppe >= arbeitszeitgruppen)
        return "Diese Zelle der Wochenarbeitszeit gibt es nicht.";
    const double hundertstel = std::nearbyint(stunden * 100.0);
    if (!(hundertstel >= 0.0 && hundertstel <= std::numeric_limits<int16_t>::max()))
        return "Die Wochenarbeitszeit muss zwischen 0 und 327,67 Stunden liegen.";
    wochenarbeitszeit[gruppe][land] = static_cast<int16_t>(hundertstel);
    return {};
}

void kindergeldsetzen() {
    for (const auto& z : kindergeldjahre) {
        if (arbeitsjahr > z.bisjahr) continue;
        kindergeldsummen = z.summen;
        break;
    }
    kindergeldtabellefuellen();
}

std::string kindergeldsummenbilden(const std::array<int64_t, 6>& einzelbetraege) {
    std::array<int16_t, 6> summen{};
    int64_t summe = 0;
    for (int n = 0; n < 6; ++n) {
        summe += einzelbetraege[n];
        if (summe < 0 || summe > std::numeric_limits<int16_t>::max())
            return "Die Summe des Kindergeldes für " + std::to_string(n + 1) +
                   " Kinder ist zu groß (höchstens 32.767 Euro). Es wurde nichts geändert.";
        summen[n] = static_cast<int16_t>(summe);
    }
    kindergeldsummen = summen;
    kindergeldtabellefuellen();
    return {};
}

}  // namespace soldara
