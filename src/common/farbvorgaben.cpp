/*
 * Holds one row of colours and border style per year and lays it over a table.
 * farbvorgabeeintraege turns a row into optional entries, farbvorgabeanwenden writes those that
 * are set, and farbvorgabe repeats this from the first year up to the one asked for, so that gaps
 * in a row are filled by earlier years.
 */
#include "common/farbvorgaben.h"

namespace soldara {

namespace {

// Red sits in the lowest byte: farbe(255, 255, 192) is 255 + 65280 + 12582912 = 12648447.
constexpr int32_t farbe(int rot, int gruen, int blau) { return rot + 256 * gruen + 65536 * blau; }

constexpr int32_t weiss = farbe(255, 255, 255);
constexpr int32_t gruen1 = farbe(236, 255, 236);
constexpr int32_t gruen2 = farbe(225, 255, 230);
constexpr int32_t gruen3 = farbe(222, 255, 222);
constexpr int32_t gruen4 = farbe(200, 255, 205);
constexpr int32_t gruen5 = farbe(180, 255, 183);
constexpr int32_t cyan1 = farbe(243, 255, 255);
constexpr int32_t cyan2 = farbe(221, 255, 255);
constexpr int32_t cyan3 = farbe(213, 247, 247);
constexpr int32_t cyan4 = farbe(202, 236, 236);
constexpr int32_t mint = farbe(238, 255, 221);
constexpr int32_t hellgelb = farbe(255, 255, 192);
constexpr int32_t lavendel = farbe(245, 244, 255);
constexpr int32_t hellblau = farbe(217, 217, 255);
constexpr int32_t grau1 = farbe(229, 229, 229);
constexpr int32_t grau2 = farbe(224, 224, 224);
// Colour 15 of the standard sixteen-colour palette.
constexpr int32_t palettenweiss = weiss;

// Cannot be mistaken for an entry, since colours from parts of 0 to 255 and border styles are
// never negative.
constexpr int32_t bleibt = -1;  // entry the preset leaves as it was

// One row per year 2008 to 2012, entries 0 to 17 (17 is the border style).
constexpr std::array<std::array<int32_t, 18>, 5> vorgaben = {{
    {weiss, gruen1, gruen2, gruen3, gruen4, gruen5, weiss, cyan1, cyan2, cyan3, cyan4, grau1, grau1, grau2, grau2, grau2,
     grau2, 1},
    {mint, mint, mint, mint, mint, mint, mint, mint, mint, mint, mint, grau1, grau1, grau2, grau2, grau2, grau2, 0},
    {hellgelb, hellgelb, hellgelb, hellgelb, hellgelb, hellgelb, hellgelb, hellgelb, hellgelb, hellgelb, hellgelb, grau1,
     grau1, bleibt, grau2, bleibt, grau2, 0},
    {lavendel, lavendel, lavendel, lavendel, lavendel, lavendel, lavendel, lavendel, lavendel, lavendel, lavendel,
     hellblau, hellblau, hellblau, hellblau, hellblau, hellblau, 0},
    {palettenweiss, palettenweiss, palettenweiss, palettenweiss, palettenweiss, palettenweiss, palettenweiss,
     palettenweiss, palettenweiss, palettenweiss, palettenweiss, grau1, grau1, grau2, grau2, grau2, grau2, 0},
}};

}  // namespace

std::array<std::optional<int32_t>, 18> farbvorgabeeintraege(int jahr) {
    std::array<std::optional<int32_t>, 18> eintraege{};
    // Must come before the row is looked up, because the year less the first year is the index.
    if (jahr < farbvorgabeerstesjahr || jahr > farbvorgabeletztesjahr) return eintraege;
    const auto& zeile = vorgaben[static_cast<size_t>(jahr - farbvorgabeerstesjahr)];
    for (size_t i = 0; i < zeile.size(); ++i)
        if (zeile[i] != bleibt) eintraege[i] = zeile[i];
    return eintraege;
}

void farbvorgabeanwenden(int jahr, Farbwerte& tabelle) {
    const auto eintraege = farbvorgabeeintraege(jahr);
    for (size_t i = 0; i < tabelle.size(); ++i)
        if (eintraege[i]) tabelle[i] = *eintraege[i];
}

Farbwerte farbvorgabe(int jahr) {
    // Replaced before the loop, which would not run at all for a year before 2008 and would leave
    // a table of zeros.
    if (jahr < farbvorgabeerstesjahr || jahr > farbvorgabeletztesjahr) jahr = 2011;
    Farbwerte tabelle{};
    // The records are created year after year with one table: a preset that leaves an entry keeps
    // the year before's.
    for (int j = farbvorgabeerstesjahr; j <= jahr; ++j) farbvorgabeanwenden(j, tabelle);
    return tabelle;
}

}  // namespace soldara
