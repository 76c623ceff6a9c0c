#include "web/zeilenhilfe.h"

#include "common/arbeitsstand.h"

namespace soldara {

namespace {

// A manual page for the rows `von` to `bis` and the pay schemes `svon` to `sbis`; the first entry
// that fits counts. Rows a line of its own chooses by option, Land or year are not here.
struct Hilfeseite {
    int von, bis;
    int svon, sbis;
    int seite;
};
constexpr int alle = 99;
constexpr Hilfeseite hilfeseiten[] = {
    {0, 0, 0, alle, 35},
    {1, 1, 0, 7, 20170},       {1, 1, 26, 37, 20170},     {1, 1, 10, 25, 123},
    {2, 2, 0, alle, 7},
    {3, 3, 0, 7, 8},           {3, 3, 26, 37, 8},         {3, 3, 10, 25, 123},
    {4, 4, 0, alle, 37},
    {5, 5, 0, 7, 20147},       {5, 5, 10, 24, 20149},     {5, 5, 25, 25, 131},
    {5, 5, 26, 26, 20247},     {5, 5, 28, 31, 41},        {5, 5, 33, 37, 41},
    {6, 6, 0, alle, 20085},
    {8, 8, 0, 5, 20225},       {8, 8, 10, 21, 122},       {8, 8, 24, 24, 131},       {8, 8, 28, alle, 20360},
    // Rows 9 and 11 to 18: civil servants, the agreements 22 to 24 and the workers share one page,
    // the employees' agreements 10 to 21 another.
    {9, 9, 0, 7, 20070},       {9, 9, 22, 24, 20070},     {9, 9, 28, 37, 20070},     {9, 9, 10, 21, 121},
    {10, 10, 0, alle, 17},
    {11, 11, 0, 7, 19},        {11, 11, 22, 24, 19},      {11, 11, 28, 37, 19},      {11, 11, 10, 21, 124},
    {12, 14, 0, 7, 20520},     {12, 14, 22, 24, 20520},   {12, 14, 28, 37, 20520},   {12, 14, 10, 21, 125},
    {15, 16, 0, 7, 25},        {15, 16, 22, 24, 25},      {15, 16, 28, 37, 25},      {15, 16, 10, 21, 126},
    {17, 17, 0, 7, 20470},     {17, 17, 22, 24, 20470},   {17, 17, 28, 37, 20470},   {17, 17, 10, 21, 129},
    {18, 18, 0, 7, 20510},     {18, 18, 22, 24, 20510},   {18, 18, 28, 37, 20510},   {18, 18, 10, 21, 127},
    {19, 19, 0, alle, 20220},
    {20, 20, 0, alle, 20165},
    {24, 24, 0, alle, 102},
    {26, 26, 0, alle, 116},
    {27, 27, 0, alle, 20300},
    {28, 28, 0, alle, 119000},
    {29, 29, 0, alle, 20325},
    {30, 30, 0, alle, 43},
    {31, 31, 0, alle, 6},
    {32, 32, 0, alle, 27},
    {33, 33, 0, alle, 20320},
    {34, 34, 0, alle, 20280},
    {36, 36, 0, alle, 20290},
    {37, 37, 0, alle, 20310},      {46, 46, 0, alle, 20310},
    {38, 38, 0, alle, 20390},
    {39, 39, 0, alle, 20400},
    {40, 40, 0, alle, 20110},
    {45, 45, 0, alle, 20355},
    {47, 47, 0, alle, 13},
    {49, 49, 0, alle, 106},
};

Linkwahl handbuch(int seite) { return {"111", std::to_string(seite)}; }
Linkwahl seitenpfad(const char* pfad) { return {"110", pfad}; }
Linkwahl keine() { return {"111", ""}; }

// A manual page chosen by an option: `seiten[option]`, 0 for none.
template <size_t N>
Linkwahl nachoption(const int (&seiten)[N], int option) {
    if (option < 0 || static_cast<size_t>(option) >= N || seiten[option] == 0) return keine();
    return handbuch(seiten[option]);
}

}  // namespace

Linkwahl zeilenhilfewaehlen(int zeile, const std::array<int16_t, 56>& fallkopf, int jahr) {
    const int schema = fallkopf[4];
    switch (zeile) {
    case 7:
        if (schema < 8) return seitenpfad("G/Grundgehalt/Index");
        // The employees' basic pay has a page since the new agreements; 2006 was the year of the
        // change-over with its own manual page.
        if (jahr == 2006) return handbuch(120);
        return jahr > 2006 ? seitenpfad("G/Grundentgelt/Index") : keine();
    case 21: {
        constexpr int seiten[] = {20460, 20460, 161, 108};
        return nachoption(seiten, fallkopf[21]);
    }
    case 22: {
        if (fallkopf[22] == 2 || fallkopf[22] == 3) return seitenpfad("A/Altersteilzeit/Index");
        constexpr int seiten[] = {20163, 161, 0, 0, 107};
        return nachoption(seiten, fallkopf[22]);
    }
    case 23:
        return handbuch(fallkopf[23] < 2 ? 9 : 113);
    case 25:
        if (fallkopf[2] == 6 && (schema == 11 || schema == 29)) return handbuch(136);
        return handbuch(schema < 8 ? 218764 : 20531);
    case 35:
        return seitenpfad("S/Solidaritaetszuschlag");
    case 41:
        return fallkopf[25] == 35 ? handbuch(136) : seitenpfad("Z/Zusatzversicherung");
    case 42:
    case 43:
    case 44: {
        const int option = fallkopf[static_cast<size_t>(zeile)];
        if (option == 6) return handbuch(111);
        if (zeile == 44 && (option == 44 || option == 45)) return {"310", "Abfindungsrechner"};
        return handbuch(20210);
    }
    default:
        break;
    }
    for (const Hilfeseite& h : hilfeseiten)
        if (zeile >= h.von && zeile <= h.bis && schema >= h.svon && schema <= h.sbis) return handbuch(h.seite);
    return keine();
}

void zeilenhilfeoeffnen(int zeile) { linkwahloeffnen(zeilenhilfewaehlen(zeile, Fallkopf, arbeitsjahr)); }

}  // namespace soldara
