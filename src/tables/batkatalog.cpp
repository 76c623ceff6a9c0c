/*
 * Holds the fixed tables of three grade catalogues and the lookups over them. What ties the tables
 * together is the grade position, an index into the list `batgruppen` returns: it numbers the bits
 * of the button masks, the start values and the keys of the index and link tables. A chart leads
 * through `batkategorie` to a category with its title and clickable positions, and through
 * `batstartgruppe` to a first position; category and position then lead to record numbers through
 * `batindexsatz` and `batlinksatz`. The lookups keep no state, but a position means something only
 * within the catalogue it came from.
 */
#include "tables/batkatalog.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace soldara {

// 17 is the last position of the Bund/Länder list, the value `batletzterknopf` gives for that
// catalogue. The functions below neither read nor set this variable or the five after it, so
// keeping them in step with the catalogue is up to the code that uses them.
int letztergruppenknopf = 17;
int kategorienummer = 0;
int mittelgruppe = 0;
int linksgruppe = keinegruppe;
int rechtsgruppe = keinegruppe;
int indexsatznummer = 0;

namespace {

using Stellen = uint32_t;  // bit p: grade position p may be clicked

// Builds the mask at compile time from single positions and from ranges whose two ends both count:
// `stellen({8, 10, 11}, {{1, 5}})` sets bits 1 to 5, 8, 10 and 11. A position must stay below 32,
// and `batkategorie` looks at 0 to 17 only.
constexpr Stellen stellen(std::initializer_list<int> einzeln, std::initializer_list<std::pair<int, int>> bereiche = {}) {
    Stellen s = 0;
    for (int p : einzeln) s |= Stellen{1} << p;
    for (auto [von, bis] : bereiche)
        for (int p = von; p <= bis; ++p) s |= Stellen{1} << p;
    return s;
}

// The order of this list and the two after it defines the positions, so a grade put in or taken
// out shifts the meaning of the masks, starts, index entries and link rows of that catalogue. The
// same number is a different grade in each: position 7 is Vc here, Vb in the municipal list and Kr
// 7 in the nursing list.
constexpr std::string_view gruppenbund[] = {"X",   "IXb", "IXa", "VIII", "VII", "VIb", "VIa", "Vc", "Vb",
                                            "Va",  "IVb", "IVa", "III",  "IIb", "IIa", "Ib",  "Ia", "I"};
constexpr std::string_view gruppenvka[] = {"X", "IX", "IXa", "VIII", "VII", "VIb", "Vc", "Vb",
                                           "IVb", "IVa", "III", "II", "Ib", "Ia", "I"};
constexpr std::string_view gruppenpflege[] = {"Kr 1", "Kr 2", "Kr 3",  "Kr 4",  "Kr 5",  "Kr 5a", "Kr 6",
                                              "Kr 7", "Kr 8", "Kr 9",  "Kr 10", "Kr 11", "Kr 12", "Kr 13"};

// Captions of the Bund/Länder categories; the municipal catalogue shares most of them.
constexpr std::string_view titel3 =
    "Ärzte und Fachärzte A = Anästhesie B = Blutzentrale P = Pathologie R = Röntgenologie Z = Zentrallaboratorium";
constexpr std::string_view titel5 = "Diplombibliothekare Angestellte in Büchereien Angestellte im Archivdienst";
constexpr std::string_view titel6 = "Boten Pförtner Vervielfältiger";
constexpr std::string_view titel7 = "Fleischkontrolleure Geflügelfleischkontrolleure";
constexpr std::string_view titel9 = "Angestellte im Kanzeldienst Leiter von Kanzleien Vertreter";
constexpr std::string_view titel10 =
    "Kassenangestellte, Kassiere, Leiter von Kassen einschließlich Vertreter Zahlstellenverwalter.";
constexpr std::string_view titel11 =
    "Vermessungstechnische und landkartentechnische Angestellte mit techn. Ausbildung nach Nr. 2 der Vorbemerkungen "
    "zu allen Vergütungsgruppen";
constexpr std::string_view titel12 = "Angestellte im Magazindienst Magazin- Lager- Lagerhof- verwalter/vorsteher";
constexpr std::string_view titel13 = "Angestellte im Registraturdienst Registraturangestellte Leiter von Registraturen";
constexpr std::string_view titel14 =
    "Technische Angestellte mit technischer Ausbildung nach Nr. 2 der Vorbemerkungen zu allen Vergütungsgruppen";
constexpr std::string_view titel24 =
    "Sozialarbeiter Sozialpädagogen Heilpädagogen Bewährungshelfer Kinderpsychotherapeuten "
    "Jugendpsychotherapeuten/ Psychagogen";
constexpr std::string_view titel27 =
    "Leiter von Kindertagesstätten für Behinderte (§ 39 BSHG) Kinder oder Jugendliche mit wesentlichen "
    "Erziehungsschwierigkeiten";
constexpr std::string_view titel28 =
    "Angestellte im handwerkl. Erziehungsdienst Angestellte als Leiter von ... Werkstätten H = Handwerksmeister "
    "I = Industriemeister G = Gärtnermeister";

struct Kategoriezeile {
    // A list that fills all 13 places has no closing 0, as the first municipal row shows; the
    // search then ends with the array.
    std::array<int16_t, 13> schaubilder;  // 0 ends the list
    // A number of its own, not the place in the table: 15 is left out here, and the municipal
    // table also lacks 8 and 16. The two tables share the numbering, on which the exceptions in
    // the link tables and the test for 24 to 30 in `batlinksatz` rely.
    int kategorie;
    std::string_view titel;
    Stellen knoepfe;
};

// Each position enabled here has its entry in `indexbund`, so a change to a mask needs the
// matching change there. No chart stands in two rows, which matters because the first row listing
// it is taken.
constexpr Kategoriezeile kategorienbund[] = {
    {{1, 11, 49, 57, 84, 87, 93, 99, 120, 124, 136, 165}, 1, "Sonstige Angestellte der Anlage 1a Bund/Länder",
     stellen({8, 10, 11}, {{1, 5}})},
    {{3, 156, 173}, 2, "Apotheker, Zahnärzte, Tierärzte", stellen({}, {{14, 17}})},
    {{5, 40}, 3, titel3, stellen({}, {{14, 17}})},
    {{13}, 4, "Bezügerechner, D./V. = Dienst- oder Versorgungsbezüge, Verg./L = Vergütungen oder Löhne",
     stellen({4, 5, 7, 8, 10})},
    {{4, 14}, 5, titel5, stellen({7, 8, 10, 11}, {{0, 5}})},
    {{15, 116, 163}, 6, titel6, stellen({}, {{0, 2}})},
    {{45}, 7, titel7, stellen({}, {{0, 4}})},
    {{53}, 8, "Angestellte im Überseetelegraphendienst Überseefunkdienst Europafunkdienst Küstenfunkdienst",
     stellen({9, 10}, {{3, 6}})},
    {{76, 135, 146}, 9, titel9, stellen({4, 5, 7, 8, 10}, {{0, 2}})},
    {{77, 164}, 10, titel10, stellen({7, 8, 10, 11}, {{0, 5}})},
    {{90, 161}, 11, titel11, stellen({14}, {{9, 12}})},
    {{98}, 12, titel12, stellen({}, {{0, 5}})},
    {{126}, 13, titel13, stellen({7, 8, 10}, {{0, 5}})},
    {{70, 152}, 14, titel14, stellen({14}, {{9, 12}})},
    {{170}, 16,
     "Wirtschaftsvorsteher Wirtschafter Wirtschaftsgehilfen Waschmeister - gültig nur für den Bereich des Bundes -",
     stellen({}, {{0, 5}})},
    {{171}, 17, "Angestellte mit wissenschaftlicher Hochschulausbildung", stellen({}, {{14, 17}})},
    {{30}, 18, "Angestellte als Leiter von DV-Gruppen", stellen({14}, {{10, 12}})},
    {{32}, 19, "Angestellte in der DV-Organisation", stellen({8}, {{10, 12}})},
    {{28}, 20, "Angestellte in der Anwendungsprogrammierung", stellen({7, 8}, {{10, 12}})},
    {{34, 69}, 21, "Angestellte in der Systemtechnik", stellen({8, 14}, {{10, 12}})},
    {{29}, 22, "Angestellte in der Datenerfassung", stellen({1, 7, 8}, {{3, 5}})},
    {{33}, 23, "Angestellte in der DV-Produktionssteuerung", stellen({5, 7, 8}, {{10, 12}})},
    {{12, 66, 72, 79, 122, 141, 142}, 24, titel24, stellen({7, 8, 14}, {{10, 12}})},
    {{38}, 25, "Leiter von Erziehungsheimen einschl. Vertreter", stellen({14}, {{10, 12}})},
    {{80}, 26, "Leiter von Kindertagesstätten einschl. Vertreter", stellen({7, 8}, {{10, 12}})},
    {{81}, 27, titel27, stellen({8}, {{10, 12}})},
    {{168}, 28, titel28, stellen({4, 5, 7, 8, 10})},
    {{37}, 29, "Erzieherinnen", stellen({4, 5, 7, 8})},
    {{78}, 30, "Kinderpflegerinnen", stellen({1}, {{3, 5}})},
    {{31}, 31, "Angestellte in der DV-Maschinenbedienung", stellen({3, 4, 5, 7, 8}, {{10, 12}})},
};

// A chart can belong to another category than in the Bund/Länder table, or to none: 53 is category
// 8 there and category 1 here, while 4, 70, 90 and 170 are not listed here. The masks count in
// municipal positions, so they cannot be copied across: category 2 is 14 to 17 there and 11 to 14
// here.
constexpr Kategoriezeile kategorienvka[] = {
    {{1, 11, 49, 53, 57, 84, 87, 93, 99, 120, 124, 136, 165}, 1, "Sonstige Angestellte der Anlage 1a VKA",
     stellen({}, {{1, 5}, {7, 9}})},
    {{3, 156, 173}, 2, "Apotheker, Zahnärzte, Tierärzte", stellen({}, {{11, 14}})},
    {{5, 40}, 3, titel3, stellen({}, {{11, 14}})},
    {{13}, 4, "Bezügerechner\r\rD./V. = Dienst- oder Versorgungsbezüge\r\rVerg./L = Vergütungen oder Löhne",
     stellen({}, {{4, 8}})},
    {{14}, 5, titel5, stellen({}, {{0, 9}})},
    {{15, 116, 163}, 6, titel6, stellen({}, {{0, 2}})},
    {{45}, 7, titel7, stellen({}, {{0, 4}})},
    {{76, 135, 146}, 9, titel9, stellen({}, {{0, 2}, {4, 7}})},
    {{77, 164}, 10, titel10, stellen({}, {{0, 9}})},
    {{161}, 11, titel11, stellen({14}, {{7, 11}})},
    {{98}, 12, titel12, stellen({}, {{0, 5}})},
    {{126}, 13, titel13, stellen({}, {{0, 8}})},
    {{152}, 14, titel14, stellen({14}, {{9, 12}})},
    {{171}, 17, "Angestellte mit wissenschaftlicher Hochschulausbildung", stellen({}, {{11, 14}})},
    {{30}, 18, "Angestellte als Leiter von DV-Gruppen", stellen({}, {{8, 11}})},
    {{32}, 19, "Angestellte in der DV-Organisation", stellen({}, {{7, 10}})},
    {{28}, 20, "Angestellte in der Anwendungsprogrammierung", stellen({}, {{6, 10}})},
    {{34, 69}, 21, "Angestellte in der Systemtechnik", stellen({}, {{7, 11}})},
    {{29}, 22, "Angestellte in der Datenerfassung", stellen({1}, {{3, 7}})},
    {{33}, 23, "Angestellte in der DV-Produktionssteuerung", stellen({}, {{5, 10}})},
    {{12, 66, 72, 79, 122, 141, 142}, 24, titel24, stellen({}, {{6, 11}})},
    {{38}, 25, "Leiter von Erziehungsheimen einschl. Vertreter", stellen({}, {{8, 11}})},
    {{80}, 26, "Leiter von Kindertagesstätten einschl. Vertreter", stellen({}, {{6, 10}})},
    {{81}, 27, titel27, stellen({}, {{7, 10}})},
    {{168}, 28, titel28, stellen({}, {{4, 8}})},
    {{37}, 29, "", stellen({}, {{4, 7}})},
    {{78}, 30, "", stellen({1}, {{3, 5}})},
    {{31}, 31, "Angestellte in der DV-Maschinenbedienung", stellen({}, {{3, 10}})},
};

// The nursing catalogue: the chart is the row of the nursing list.
constexpr Kategoriezeile kategorienpflege[] = {
    {{0, 10, 17, 21, 23}, 1,
     "BAT Anlage 1b A: Stations-, Gruppen-, Abteilungs- und Unterrichtsschwestern (SR2a oder 2e III)",
     stellen({}, {{5, 13}})},
    {{1, 6, 9, 13, 15, 19}, 2,
     "BAT Anlage 1b A: Krankenschwestern, Pflege-, Krankenpflege- und Altenpflegehelferinnen (SR2a oder 2e III)",
     stellen({}, {{0, 5}})},
    {{5, 7, 12, 18, 22}, 3, "BAT Anlage 1b A: Krankenschwestern, die bes. Diensten vorstehen (SR2a oder 2e III)",
     stellen({}, {{4, 10}})},
    {{8}, 4, "BAT Anlage 1b A: Krankenschwestern in Funktionsbereichen (SR2a oder 2e III)", stellen({}, {{4, 7}})},
    {{3}, 5, "BAT Anlage 1b A: Altenpflegerinnen (SR2a oder 2e III)", stellen({}, {{3, 10}})},
    {{11, 24}, 6, "BAT Anlage 1b A: Wochenpflegerinnen, Hebammen (SR2a oder 2e III)", stellen({}, {{1, 10}})},
    {{4, 16}, 7, "BAT Anlage 1b B: Krankenschwestern, Altenpflegerinnen (nicht SR2a oder 2e III)",
     stellen({}, {{3, 11}})},
    {{2, 14, 20}, 8,
     "BAT Anlage 1b B: Pflege-, Krankenpflege, und Altenpflegehelferinnen (nicht SR2a oder 2e III)",
     stellen({}, {{0, 5}})},
};

// Row 0 of the nursing list is a chart of its own: the list of a row ends at the first 0 after
// the first entry.
bool schaubildgelistet(const Kategoriezeile& z, int schaubild) {
    for (size_t i = 0; i < z.schaubilder.size(); ++i) {
        // The end test has to come before the comparison. Otherwise chart 0 would match the zeros
        // that pad a short list and find category 1 of the Bund/Länder table; as it stands, 0 is
        // found only where it is the first entry, in the first nursing row.
        if (i > 0 && z.schaubilder[i] == 0) break;
        if (z.schaubilder[i] == schaubild) return true;
    }
    return false;
}

// The position a chart starts at, once in each catalogue's own counting. Chart 28 starts at 7 for
// Bund/Länder and at 6 for the municipal catalogue, which is Vc in both.
struct Startzeile {
    std::array<int16_t, 11> schaubilder;
    int bund;
    int vka;
};
// The charts here are not quite those of the category tables: 127 has a start but no category, 4
// has a category but no start. One lookup succeeding therefore says nothing about the other.
constexpr Startzeile starts[] = {
    {{14, 15, 45, 76, 77, 98, 116, 126, 162, 163, 170}, 0, 0},
    {{1, 29, 57, 78, 124}, 1, 1},
    {{31, 53, 84, 87}, 3, 3},
    {{13, 37, 93, 127, 165, 168}, 4, 4},
    {{33}, 5, 5},
    {{28, 66, 80, 141, 142}, 7, 6},
    {{11, 32, 34, 49, 69, 81, 99, 120, 136}, 8, 7},
    {{70}, 9, 9},
    {{90, 152, 161}, 9, 7},
    {{12, 30, 38}, 10, 8},
    {{72, 79, 122}, 12, 10},
    {{3, 5, 156, 171, 173}, 14, 11},
    {{40}, 15, 12},
};

// Start of the nursing catalogue by row of the nursing list.
constexpr std::array<int8_t, 25> startpflege = {5, 0, 0, 3, 3, 6, 0, 5, 4, 0, 5, 3, 6,
                                                0, 0, 3, 3, 7, 6, 0, 0, 5, 4, 6, 1};

struct Indexeintrag {
    int8_t kategorie;
    int8_t position;
    int16_t satz;
};
// The record numbers do not follow from the position: category 5 runs from 22 to 28 and goes on at
// 184, and 46 and 67 are not used. That is why they are listed singly and not worked out as for
// nursing.
constexpr Indexeintrag indexbund[] = {
    {1, 1, 1},    {1, 2, 2},    {1, 3, 3},    {1, 4, 4},    {1, 5, 5},    {1, 8, 6},    {1, 10, 7},   {1, 11, 8},
    {2, 14, 9},   {2, 15, 10},  {2, 16, 11},  {2, 17, 12},  {3, 14, 13},  {3, 15, 14},  {3, 16, 15},  {3, 17, 16},
    {4, 4, 17},   {4, 5, 18},   {4, 7, 19},   {4, 8, 20},   {4, 10, 21},  {5, 0, 22},   {5, 1, 23},   {5, 2, 24},
    {5, 3, 25},   {5, 4, 26},   {5, 5, 27},   {5, 7, 28},   {5, 8, 184},  {5, 10, 185}, {5, 11, 186}, {6, 0, 29},
    {6, 1, 30},   {6, 2, 31},   {7, 0, 32},   {7, 1, 33},   {7, 2, 34},   {7, 3, 35},   {7, 4, 36},   {8, 3, 37},
    {8, 4, 38},   {8, 5, 39},   {8, 6, 40},   {8, 9, 41},   {8, 10, 42},  {9, 0, 43},   {9, 1, 44},   {9, 2, 45},
    {9, 4, 47},   {9, 5, 48},   {9, 7, 49},   {9, 8, 50},   {9, 10, 51},  {10, 0, 52},  {10, 1, 53},  {10, 2, 54},
    {10, 3, 55},  {10, 4, 56},  {10, 5, 57},  {10, 7, 58},  {10, 8, 59},  {10, 10, 60}, {10, 11, 61}, {11, 9, 62},
    {11, 10, 63}, {11, 11, 64}, {11, 12, 65}, {11, 14, 66}, {12, 0, 68},  {12, 1, 69},  {12, 2, 70},  {12, 3, 71},
    {12, 4, 72},  {12, 5, 73},  {13, 0, 74},  {13, 1, 75},  {13, 2, 76},  {13, 3, 77},  {13, 4, 78},  {13, 5, 79},
    {13, 7, 80},  {13, 8, 81},  {13, 10, 82}, {14, 9, 83},  {14, 10, 84}, {14, 11, 85}, {14, 12, 86}, {14, 14, 87},
    {16, 0, 95},  {16, 1, 96},  {16, 2, 97},  {16, 3, 98},  {16, 4, 99},  {16, 5, 100}, {17, 14, 101}, {17, 15, 102},
    {17, 16, 103}, {17, 17, 104}, {18, 10, 139}, {18, 11, 140}, {18, 12, 141}, {18, 14, 142}, {19, 8, 143},
    {19, 10, 144}, {19, 11, 145}, {19, 12, 146}, {20, 7, 147}, {20, 8, 148}, {20, 10, 149}, {20, 11, 150},
    {20, 12, 151}, {21, 8, 152}, {21, 10, 153}, {21, 11, 154}, {21, 12, 155}, {21, 14, 156}, {22, 1, 157},
    {22, 3, 158}, {22, 4, 159}, {22, 5, 160}, {22, 7, 161}, {22, 8, 162}, {23, 5, 163}, {23, 7, 164},
    {23, 8, 165}, {23, 10, 166}, {23, 11, 167}, {23, 12, 168}, {24, 7, 105}, {24, 8, 106}, {24, 10, 107},
    {24, 11, 108}, {24, 12, 109}, {24, 14, 110}, {25, 10, 111}, {25, 11, 112}, {25, 12, 113}, {25, 14, 114},
    {26, 7, 115}, {26, 8, 116}, {26, 10, 117}, {26, 11, 118}, {26, 12, 119}, {27, 8, 120}, {27, 10, 121},
    {27, 11, 122}, {27, 12, 123}, {28, 4, 124}, {28, 5, 125}, {28, 7, 126}, {28, 8, 127}, {28, 10, 128},
    {29, 4, 129}, {29, 5, 130}, {29, 7, 131}, {29, 8, 132}, {30, 1, 135}, {30, 3, 136}, {30, 4, 137},
    {30, 5, 138}, {31, 3, 169}, {31, 4, 170}, {31, 5, 171}, {31, 7, 172}, {31, 8, 180}, {31, 10, 181},
    {31, 11, 182}, {31, 12, 183},
};

// Nursing: the records run 1 to 59 through the categories, each over its enabled positions.
struct Pflegeindex {
    // `von` and `bis` are the first and last enabled position, `erster` the record of `von`.
    int von, bis, erster;
};
// The entry for a category stands at its number less one, and its range repeats the mask in
// `kategorienpflege`. Each `erster` follows from the entry before: category 1 has nine positions
// from record 1, so category 2 starts at 10. Widening one range moves the start of all later ones.
constexpr Pflegeindex indexpflege[] = {{5, 13, 1}, {0, 5, 10}, {4, 10, 16}, {4, 7, 23},
                                       {3, 10, 27}, {1, 10, 35}, {3, 11, 45}, {0, 5, 54}};

// Link records of a grade: the usual one, then the categories that have their own.
struct Linkzeile {
    int16_t standard;
    // Pairs of category and record. Unused places are zero, so 0 cannot serve as a category with a
    // record of its own.
    std::array<std::pair<int8_t, int16_t>, 7> ausnahmen;
};
// One row for each Bund/Länder position, found by index alone: the 18 rows must stay in the order
// of `gruppenbund`, and a grade without exceptions still needs its row.
constexpr Linkzeile linksbund[] = {
    {379, {}},
    {383, {{{22, 384}}}},
    {388, {}},
    {392, {{{22, 393}, {31, 394}}}},
    {399, {{{22, 400}, {31, 401}}}},
    {407, {{{22, 408}, {23, 409}, {31, 410}}}},
    {416, {}},
    {424, {{{20, 425}, {22, 426}, {23, 427}, {31, 428}}}},
    {438, {{{19, 439}, {20, 440}, {21, 441}, {22, 442}, {23, 443}, {31, 444}}}},
    {454, {}},
    {464, {{{18, 465}, {19, 466}, {20, 467}, {21, 468}, {23, 469}, {31, 470}}}},
    {480, {{{18, 481}, {19, 482}, {20, 483}, {21, 484}, {23, 485}, {31, 486}}}},
    {492, {{{18, 493}, {19, 494}, {20, 495}, {21, 496}, {23, 497}, {31, 498}}}},
    {501, {}},
    {504, {{{18, 505}, {21, 506}}}},
    {508, {}},
    {509, {}},
    {510, {}},
};
// The same for the 15 municipal positions in the order of `gruppenvka`. Vb is row 7 here but row 8
// in `linksbund`.
constexpr Linkzeile linksvka[] = {
    {380, {}},
    {534, {{{22, 385}}}},
    {389, {}},
    {535, {{{22, 395}, {31, 396}}}},
    {402, {{{22, 403}, {31, 404}}}},
    {1, {{{22, 411}, {23, 412}, {31, 413}}}},
    {417, {{{20, 418}, {22, 419}, {23, 420}, {31, 421}}}},
    {429, {{{19, 430}, {20, 431}, {21, 432}, {22, 433}, {23, 434}, {31, 435}}}},
    {445, {{{18, 446}, {19, 447}, {20, 448}, {21, 449}, {23, 450}, {31, 451}}}},
    {455, {{{18, 456}, {19, 457}, {20, 458}, {21, 459}, {23, 460}, {31, 461}}}},
    {471, {{{18, 472}, {19, 473}, {20, 474}, {21, 475}, {23, 476}, {31, 477}}}},
    {487, {{{18, 488}, {21, 489}}}},
    {499, {}},
    {502, {}},
    {507, {}},
};
// Nursing: categories 1 to 6, then 7 and 8.
constexpr std::array<std::pair<int16_t, int16_t>, 14> linkspflege = {{{381, 382},
                                                                      {386, 387},
                                                                      {390, 391},
                                                                      {397, 398},
                                                                      {405, 406},
                                                                      {414, 415},
                                                                      {422, 423},
                                                                      {436, 437},
                                                                      {452, 453},
                                                                      {462, 463},
                                                                      {478, 479},
                                                                      {490, 491},
                                                                      {500, 500},
                                                                      {503, 503}}};

// The social and educational charts have one text page each, whatever the grade.
struct Sozialzeile {
    // Padded with zeros, which `enthaelt` does not match.
    std::array<int16_t, 3> schaubilder;
    int16_t bund;
    int16_t vka;
};
// These are exactly the charts of categories 24 to 30, the range for which `batlinksatz` looks
// here. A chart added to one of those categories but not to this table would fall back to the
// record of its grade.
constexpr Sozialzeile sozialseiten[] = {
    {{12}, 524, 513},  {{37}, 525, 514},  {{38}, 529, 518},  {{66}, 526, 515},
    {{72, 79, 122}, 527, 516}, {{78}, 528, 517}, {{80}, 530, 519}, {{81}, 531, 520},
    {{141}, 532, 521}, {{142}, 533, 522}, {{168}, 523, 511},
};

template <size_t N>
bool enthaelt(const std::array<int16_t, N>& liste, int wert) {
    // 0 is refused at once because the arrays are filled up with zeros; without that, chart 0
    // would be found in the first list that is not full.
    return wert != 0 && std::find(liste.begin(), liste.end(), static_cast<int16_t>(wert)) != liste.end();
}

// The nursing table is the default branch, so a further catalogue added to the enumeration would
// silently get it until it has a case of its own; the same goes for `batgruppen`.
std::span<const Kategoriezeile> kategorien(Batkatalog k) {
    switch (k) {
        case Batkatalog::bundlaender: return kategorienbund;
        case Batkatalog::gemeinden: return kategorienvka;
        default: return kategorienpflege;
    }
}

}  // namespace

// The nursing chart wins over the pay type, which counts only for the other charts. Once nursing
// is chosen, `batkategorie` and `batstartgruppe` expect the row of the nursing list as their
// chart, not this chart number.
Batkatalog batkatalogwaehlen(int besoldungsart, int schaubild) {
    return schaubild == pflegeschaubild ? Batkatalog::pflege : batkatalogzuschema(besoldungsart);
}

// Gives 17 for Bund/Länder, 14 for the municipal catalogue and 13 for nursing.
int batletzterknopf(Batkatalog k) { return static_cast<int>(batgruppen(k).size()) - 1; }

// The span points into a constant array of static lifetime, so a caller may keep it.
std::span<const std::string_view> batgruppen(Batkatalog k) {
    switch (k) {
        case Batkatalog::bundlaender: return gruppenbund;
        case Batkatalog::gemeinden: return gruppenvka;
        default: return gruppenpflege;
    }
}

// Returns nothing for a chart that no row of the catalogue lists, which a caller must expect,
// since the catalogues do not cover the same charts.
std::optional<Batkategorie> batkategorie(Batkatalog k, int schaubild) {
    for (const Kategoriezeile& z : kategorien(k)) {
        if (!schaubildgelistet(z, schaubild)) continue;
        Batkategorie c{z.kategorie, z.titel, {}};
        // Spreads the mask over 18 flags, the length of the longest grade list. For the shorter
        // catalogues the flags past their last grade stay false, because their masks set no bit
        // there.
        for (int p = 0; p < 18; ++p) c.knoepfe[static_cast<size_t>(p)] = (z.knoepfe >> p) & 1U;
        return c;
    }
    return std::nullopt;
}

// For nursing the chart is itself the index into `startpflege`, valid from 0 to 24, so row 24
// starts at position 1. The other catalogues search `starts`, where chart 0 finds nothing.
std::optional<int> batstartgruppe(Batkatalog k, int schaubild) {
    if (k == Batkatalog::pflege) {
        if (schaubild < 0 || schaubild >= static_cast<int>(startpflege.size())) return std::nullopt;
        return startpflege[static_cast<size_t>(schaubild)];
    }
    for (const Startzeile& z : starts)
        if (enthaelt(z.schaubilder, schaubild)) return k == Batkatalog::bundlaender ? z.bund : z.vka;
    return std::nullopt;
}

std::optional<int> batindexsatz(Batkatalog k, int kategorie, int position) {
    if (k == Batkatalog::pflege) {
        if (kategorie < 1 || kategorie > 8) return std::nullopt;
        const Pflegeindex& p = indexpflege[kategorie - 1];
        // Without this test the sum below would run into the records of a neighbouring category:
        // category 4 ends at position 7, and position 8 would give 23 + 8 - 4 = 27, the first
        // record of category 5. Within the range, category 3 at position 6 gives 16 + 6 - 4 = 18.
        if (position < p.von || position > p.bis) return std::nullopt;
        return p.erster + position - p.von;
    }
    for (const Indexeintrag& e : indexbund)
        if (e.kategorie == kategorie && e.position == position) return e.satz;
    return std::nullopt;
}

// Works from the general to the particular, each step replacing the one before: the record of the
// grade, then that of the category, then the page of a social or educational chart. Bund/Länder
// position 7 gives 424, or 426 in category 22; category 24 with chart 12 gives 524 at any valid
// position. A position outside the catalogue gives 0. For nursing the chart is not looked at.
int batlinksatz(Batkatalog k, int kategorie, int position, int schaubild) {
    if (k == Batkatalog::pflege) {
        if (position < 0 || position >= static_cast<int>(linkspflege.size())) return 0;
        const auto [vorn, hinten] = linkspflege[static_cast<size_t>(position)];
        return kategorie > 6 ? hinten : vorn;
    }
    // The two arrays differ in length, so in a plain choice between them they would decay to
    // pointers; as spans they keep the row count the range test below needs.
    const std::span<const Linkzeile> zeilen = k == Batkatalog::bundlaender ? std::span<const Linkzeile>(linksbund)
                                                                           : std::span<const Linkzeile>(linksvka);
    if (position < 0 || position >= static_cast<int>(zeilen.size())) return 0;
    const Linkzeile& z = zeilen[static_cast<size_t>(position)];
    int satz = z.standard;
    // The test for 0 skips the unused places. Without it a category of 0 would match them and
    // replace the grade's record with 0.
    for (auto [kat, eigen] : z.ausnahmen)
        if (kat != 0 && kat == kategorie) satz = eigen;
    // No link row has an exception for these categories, so this step replaces the grade's usual
    // record. Where the chart is not in the table, that record stands.
    if (kategorie >= 24 && kategorie <= 30)
        for (const Sozialzeile& s : sozialseiten)
            if (enthaelt(s.schaubilder, schaubild)) satz = k == Batkatalog::bundlaender ? s.bund : s.vka;
    return satz;
}

}  // namespace soldara
