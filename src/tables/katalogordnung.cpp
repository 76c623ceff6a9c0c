/*
 * Answers from fixed tables of record ranges how catalogue records, categories and headings belong
 * together, and offers a text search and the check of a text before it is stored. `bereiche` leads
 * from a category to its records and may overlap; `kategorien` leads from a record back to one
 * category and does not. Headings come from block starts for records 1 to 850, then from `feste`,
 * then from `reihen`. No state is kept; only the search reads the catalogue.
 */
#include "tables/katalogordnung.h"

#include <array>

#include "common/satzkodierung.h"
#include "common/textsatz.h"

namespace soldara {

namespace {

// The category number is the index, so the order of the entries counts. Ranges may overlap:
// records 1 to 850 make up category 6 and category 7, and are split between 0 and 1 as well. For
// category 49 `katalogbereich` computes the range itself.
constexpr std::array<Katalogbereich, katalogkategorien> bereiche{{
    {1, 530},     {531, 850},   {851, 890},   {868, 882},   {891, 1080},  {1081, 1100}, {1, 850},
    {1, 850},     {1081, 1100}, {1091, 1100}, {1831, 1990}, {2001, 2170}, {2171, 2340}, {2341, 2490},
    {5501, 5575}, {5576, 5650}, {5310, 5384}, {2541, 2668}, {2830, 2840}, {2830, 2840}, {1816, 1820},
    {1812, 1812}, {2681, 2830}, {5385, 5459}, {5576, 5650}, {3263, 3267}, {2521, 2540}, {2980, 2987},
    {1101, 1430}, {1101, 1430}, {5711, 5965}, {1431, 1570}, {2541, 2668}, {1571, 1740}, {1741, 1750},
    {1751, 1760}, {2970, 2979}, {1812, 1812}, {4500, 4607}, {3387, 3494}, {3387, 3494}, {4456, 4465},
    {4111, 4119}, {4801, 4920}, {4921, 4955}, {5460, 5499}, {3713, 3742}, {6100, 6116}, {6118, 6135},
    {6136, 6153}, {1, 8000},
}};

// Entry 0 belongs to category 38, the last one to 50; an insertion shifts the captions behind it.
constexpr std::string_view beschriftungen[] = {
    "Zulagen Beamte",           "Zulagen BAT",   "Zulagen TVöD", "Einmalzahlungen",
    "Sachbezüge",               "Kostenstellen", "Krankenkassen", "Zusatzversorgungskassen",
    "Einbehalte",               "Zulagen nach BBesO Vorb.", "Zulagen nach BBesO für Bes.Gr.",
    "Zulagen nach Landes-BesO", "Sonstiges"};

struct Zuordnung {
    int von, bis, kategorie;
};
// These ranges differ in places from `bereiche`: record 2830 also lies in the paging range of
// category 22, but belongs to 18 here.
constexpr Zuordnung kategorien[] = {
    {1, 530, 0},       {531, 850, 1},     {851, 890, 2},     {891, 1080, 4},    {1081, 1100, 5},
    {1101, 1430, 28},  {1431, 1570, 31},  {1571, 1740, 33},  {1741, 1750, 34},  {1751, 1760, 35},
    {1812, 1812, 21},  {1816, 1820, 20},  {1831, 1990, 10},  {2001, 2170, 11},  {2171, 2340, 12},
    {2341, 2500, 13},  {2521, 2540, 26},  {2541, 2668, 17},  {2681, 2829, 22},  {2830, 2840, 18},
    {2970, 2979, 36},  {2980, 2987, 27},  {3263, 3267, 25},  {5310, 5384, 16},  {5385, 5459, 23},
    {5501, 5575, 14},  {5576, 5650, 15},  {5711, 5965, 30},  {6100, 6116, 47},  {6118, 6135, 48},
    {6136, 6500, 49},  {6501, 6680, 8},
};

// Job-title blocks of pay scheme 0 (21) and 1 (11), by their first records.
constexpr int schema0bloecke[] = {1,   11,  31,  51,  71,  96,  121, 141, 166, 191, 221,
                                  231, 261, 281, 301, 321, 361, 401, 411, 451, 491};
constexpr int schema1bloecke[] = {531, 541, 571, 611, 651, 682, 751, 791, 811, 831, 841};

struct Ueberschrift {
    int von, bis, satz;
};
constexpr Ueberschrift feste[] = {
    {851, 860, 3035},   {861, 870, 3036},   {871, 880, 3037},   {881, 890, 3038},   {891, 910, 3040},
    {911, 950, 3041},   {951, 980, 3042},   {981, 1000, 3043},  {1001, 1020, 3044}, {1021, 1040, 3045},
    {1041, 1050, 3046}, {1051, 1070, 3047}, {1071, 1074, 3048}, {1075, 1080, 3049}, {1081, 1100, 3051},
    {1101, 1115, 3058}, {1116, 1130, 3059}, {1131, 1145, 3060}, {1146, 1160, 3082}, {1161, 1175, 3061},
    {1176, 1190, 3062}, {1191, 1205, 3063}, {1206, 1220, 3064}, {1221, 1235, 3065}, {1236, 1250, 3066},
    {1251, 1265, 3067}, {1266, 1280, 3068}, {1281, 1295, 3069}, {1296, 1305, 3070}, {1306, 1320, 3071},
    {1321, 1335, 3072}, {1336, 1350, 3073}, {1351, 1365, 3074}, {1366, 1380, 3094},
    {1381, 1395, 3075}, {1396, 1410, 3076}, {1411, 1430, 3077}, {1741, 1760, 4000}, {1812, 1812, 4000},
    {1816, 1820, 4000}, {2521, 2540, 4000}, {2830, 2840, 4000}, {2980, 2987, 4000}, {3263, 3267, 4000},
    {5460, 5500, 4000}, {1761, 1770, 4492}, {1981, 1990, 3534}, {2151, 2160, 3534}, {2321, 2330, 3534},
    {1991, 2000, 3535}, {2161, 2170, 3535}, {2331, 2340, 3535}, {3387, 3494, 4724}, {3713, 3742, 4729},
    {4111, 4119, 4726}, {4456, 4465, 4725}, {4500, 4607, 4723}, {4801, 4920, 4727}, {4921, 4955, 4728},
    {6100, 6500, 6117},
};

// Blocks of equal length in a row: block k from `anfang` + `laenge` * k, k = 0 .. anzahl - 1,
// headed by `kopf` + k.
struct Blockreihe {
    int anfang, laenge, anzahl, kopf;
};
constexpr Blockreihe reihen[] = {
    {1431, 10, 14, 3097}, {1571, 10, 17, 3112}, {1831, 10, 15, 3271},
    {2001, 10, 15, 3271}, {2171, 10, 15, 3271}, {2681, 10, 15, 3271}, {2341, 10, 16, 3304},
    {2541, 8, 16, 3164},  {5310, 5, 15, 3271},  {5385, 5, 15, 3271},  {5501, 5, 15, 3271},
    {5576, 5, 15, 3271},  {5711, 15, 17, 3079}, {6501, 10, 17, 4410},
};

}  // namespace

// An unknown category falls back to the whole catalogue, records 1 to 8000. Category 49 moves by
// 18 records per Land: `land` 3 gives 6136 + 54 = 6190 to 6207. The caller answers for the range
// of `land`.
Katalogbereich katalogbereich(int kategorie, int land) {
    if (kategorie < 0 || kategorie >= katalogkategorien) return {1, katalogletztersatz};
    if (kategorie == 49) return {6136 + 18 * land, 6153 + 18 * land};
    return bereiche[static_cast<size_t>(kategorie)];
}

// Empty also for a number below 0 or above 50.
std::string_view kategoriebeschriftung(int kategorie) {
    if (kategorie < 38 || kategorie >= katalogkategorien) return {};
    return beschriftungen[static_cast<size_t>(kategorie - 38)];
}

int katalogkategorie(int satz) {
    for (const auto& z : kategorien)
        if (satz >= z.von && satz <= z.bis) return z.kategorie;
    // Gaps between the ranges, such as record 1765, go to 50, whose range is the whole catalogue.
    return 50;
}

int katalogueberschrift(int satz) {
    if (satz >= 1 && satz <= 530) {
        int g = 0;
        while (g + 1 < 21 && satz >= schema0bloecke[g + 1]) ++g;
        // `g` ends at the last block that starts at or before the record: record 100 passes 96 but
        // not 121, so g = 5 and the heading is record 3006.
        return 3001 + g;
    }
    if (satz >= 531 && satz <= 850) {
        int g = 0;
        while (g + 1 < 11 && satz >= schema1bloecke[g + 1]) ++g;
        return 3023 + g;
    }
    // The fixed ranges first: they carve exceptions out of the rows below (record 2830 of the
    // drivers' rows belongs to the heading 4000).
    for (const auto& u : feste)
        if (satz >= u.von && satz <= u.bis) return u.satz;
    // The integer division yields the block number: record 2365 in the row from 2341 gives 24 / 10
    // = 2, so heading 3304 + 2 = 3306.
    for (const auto& r : reihen)
        if (satz >= r.anfang && satz < r.anfang + r.laenge * r.anzahl) return r.kopf + (satz - r.anfang) / r.laenge;
    return 1;
}

std::optional<int> katalogsuchen(const Satzdatei& katalog, std::string_view wort, int von) {
    // The word is trimmed like the records, so blanks around it cannot prevent a match. An empty
    // word matches at once and returns the first record searched.
    const std::string gesucht = trimmen(wort);
    if (von < 1) von = 1;
    if (von > katalogsuchende) return std::nullopt;
    // One read of the whole range: the search runs over thousands of records.
    const auto daten = katalog.bereichlesen(static_cast<size_t>(von), katalogsuchende);
    for (int n = von; n <= katalogsuchende; ++n) {
        // Offsets count from `von`, because the buffer begins with that record and not with record
        // 1.
        const size_t anfang = static_cast<size_t>(n - von) * textsatzlaenge;
        const std::string text =
            trimmen(auswindows1252(std::string_view(reinterpret_cast<const char*>(daten.data()) + anfang, textsatzlaenge)));
        if (text.find(gesucht) != std::string::npos) return n;
    }
    return std::nullopt;
}

std::optional<std::string> katalogtextpruefen(std::string_view text) {
    // Length is judged after trimming, so blanks around the text do not count against the limit.
    if (zeichenanzahl(trimmen(text)) > textsatzlaenge)
        return std::string("Der Text ist länger als 35 Zeichen. Bitte kürzen Sie ihn; gespeichert wurde nichts.");
    if (!windows1252darstellbar(text))
        return std::string("Der Text enthält Zeichen, die in der Textdatei nicht gespeichert werden können. "
                           "Gespeichert wurde nichts.");
    return std::nullopt;
}

}  // namespace soldara
