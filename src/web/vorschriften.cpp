/*
 * Chooses the web page behind the link of a sheet row, from the row number and the case header, as
 * a Linkwahl of a link code with either a record number or a path. vorschriftoeffnen copies the
 * loaded case into a Vorschriftfall and asks landesvorschriftzeile whether a Land's own pay law
 * answers; otherwise vorschriftwaehlen tries sonderfall, which ends with the group table, and then
 * the general table. An empty optional means "ask the next table", while an empty Linkwahl means
 * "no page"; mixing the two up would open a page from the wrong table.
 */
#include "web/vorschriften.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>

#include "common/arbeitsstand.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "web/tabellenseiten.h"

namespace soldara {

namespace {

// The final answer "no page", without even a link code. Helpers that return an optional use
// nullopt instead to pass the question on.
Linkwahl keine() { return {}; }
// Record and path exclude each other: a record choice leaves the path empty, and a path choice
// carries record 0.
Linkwahl satzwahl(const char* code, int satz) { return {code, "", satz}; }
Linkwahl pfadwahl(const char* code, std::string pfad) { return {code, std::move(pfad), 0}; }

// A page whose path the program does not know (Brandenburg's pay law, whose document key no public
// source gives): the button says that there is no page rather than open a half address.
Linkwahl fremdseite(const char* code) { return {code, "", 0}; }

// Pages of other sites: the Hesse tariff law, the ordinances of performance steps, overtime pay
// and the part-time-retirement top-up, the Länder's special-payment laws, the pension authority's
// overview, the encyclopaedia, the church-tax overview and the Minijob-Zentrale. "Seiten.txt"
// gives each its address by name and the button appends its own path; a site the office left
// without a host, or removed, gets the opener's message in place of a half address.
Linkwahl andereseite(const char* code, const char* name, std::string pfad = {}) {
    // The leading "@" marks a site name in place of a plain path: "enzyklopaedie" with
    // "/wiki/Kostenrechnung" gives "@enzyklopaedie/wiki/Kostenrechnung". Nothing is put between
    // the two, so the path has to begin with its own slash.
    return {code, "@" + std::string(name) + pfad, 0};
}
Linkwahl hessentarifrecht() { return andereseite("000", "tarifrechthessen"); }
Linkwahl altersteilzeitzuschlag(const char* code) { return andereseite(code, "altersteilzeitzuschlag"); }

// One entry of the general table: rows `von` to `bis`, pay schemes `svon` to `sbis`. A record
// (`satz`) or a path; `ost` the record in the East tariff area. A split (schemes 11 and 13) takes
// `code2`:`satz2` for the groups 15 to 18 (an empty `code2`: no page) and the first entry for
// 0 to 14 and 19 to 25; groups from 26 have no page unless `weiter`. `hessen`: for Land 7 the
// Hesse tariff-law site replaces the entry.
struct Regel {
    int von, bis, svon, sbis;
    const char* code;
    // Above 0 the record is taken and `pfad` is ignored; 0 selects `pfad`, so no entry can name a
    // record 0.
    int satz;
    const char* pfad;
    // 0 means that the East has no record of its own and shares `satz`.
    int ost;
    // nullptr means no split at all, "" a split whose groups 15 to 18 have no page. regelanwenden
    // tests the pointer first and its first character after that.
    const char* code2;
    int satz2;
    // Matters only for a split entry: one without `code2` serves the groups from 26 anyway.
    bool weiter;
    bool hessen;
};
// s(1, 1, 18, 18, "139", 14, 15) is row 1, scheme 18: record 14, or 15 when the case lies in the
// East.
constexpr Regel s(int von, int bis, int svon, int sbis, const char* code, int satz, int ost = 0) {
    return {von, bis, svon, sbis, code, satz, "", ost, nullptr, 0, false, false};
}
// Record 0 makes eintragwahl fall through to the path; a path has no East variant.
constexpr Regel p(int von, int bis, int svon, int sbis, const char* code, const char* pfad) {
    return {von, bis, svon, sbis, code, 0, pfad, 0, nullptr, 0, false, false};
}
// t(5, 5, 13, 13, "155", 83, "143", 85, 84): group 14 gets record 83, or 84 in the East, group 15
// gets 85 in both areas and group 26 nothing. The East record belongs to the first half only.
constexpr Regel t(int von, int bis, int svon, int sbis, const char* code, int satz, const char* code2, int satz2,
                  int ost = 0) {
    return {von, bis, svon, sbis, code, satz, "", ost, code2, satz2, false, false};
}
// Takes the entry by value and returns the changed copy, so it can wrap t() inside the constant
// table. With it, group 26 falls back to the first half.
constexpr Regel weiter(Regel r) {
    r.weiter = true;
    return r;
}
// The flag is applied after the split is resolved, so it also replaces the answer "no page": row
// 8, scheme 11, group 15 has none, yet in Land 7 it opens the Hesse site.
constexpr Regel hessen(Regel r) {
    r.hessen = true;
    return r;
}

// vorschriftwaehlen takes the first entry whose row and scheme ranges, both inclusive, fit, so a
// narrower entry has to stand before a wider one that covers it. The table is read only after
// sonderfall has passed: a case answered there, or a row and scheme listed in `gruppenregeln`,
// does not get here, whatever this table says. A pair without an entry has no page.
constexpr Regel regeln[] = {
    // Row 1 (schemes 0 and 2 to 4 by Land and date, below)
    s(1, 1, 1, 1, "122", 2), s(1, 1, 5, 5, "122", 5), s(1, 1, 8, 9, "073", 6), s(1, 1, 10, 10, "132", 7),
    t(1, 1, 11, 11, "135", 8, "143", 9), s(1, 1, 12, 12, "132", 10), t(1, 1, 13, 13, "136", 11, "143", 12),
    p(1, 1, 14, 14, "132", "V-VKA-56-1"), s(1, 1, 15, 17, "132", 13), s(1, 1, 18, 18, "139", 14, 15),
    s(1, 1, 19, 19, "139", 17, 19), s(1, 1, 20, 20, "145", 20), s(1, 1, 21, 21, "145", 21), s(1, 1, 22, 22, "149", 22),
    s(1, 1, 28, 29, "134", 23, 24), s(1, 1, 30, 30, "134", 25, 26), s(1, 1, 31, 31, "134", 27, 29),
    s(1, 1, 33, 35, "150", 30),
    // Row 3
    p(3, 3, 0, 7, "116", "40-Stufen"), s(3, 3, 8, 9, "073", 36), s(3, 3, 10, 10, "132", 37), s(3, 3, 12, 12, "132", 37),
    t(3, 3, 11, 11, "135", 38, "143", 39), t(3, 3, 13, 13, "147", 40, "143", 41), s(3, 3, 14, 17, "132", 42),
    s(3, 3, 22, 22, "149", 43), s(3, 3, 28, 31, "134", 44), s(3, 3, 33, 34, "150", 45), s(3, 3, 35, 35, "150", 46),
    // Row 4 (scheme 0 of Brandenburg, 8, 9, 15, 36, 37 and 11 of Hesse below)
    p(4, 4, 0, 0, "128", "IndexA"), p(4, 4, 1, 1, "128", "IndexB"), p(4, 4, 2, 2, "128", "IndexC"),
    p(4, 4, 3, 3, "128", "IndexW"), p(4, 4, 4, 4, "128", "IndexR"), p(4, 4, 5, 5, "128", "Index"),
    s(4, 4, 10, 10, "131", 54), s(4, 4, 12, 12, "131", 54), t(4, 4, 11, 11, "135", 55, "143", 56),
    t(4, 4, 13, 13, "136", 57, "144", 58), p(4, 4, 14, 14, "132", "V-VKA-56-0"), s(4, 4, 16, 16, "132", 61),
    s(4, 4, 18, 18, "139", 62), s(4, 4, 19, 19, "140", 63), s(4, 4, 20, 20, "145", 64), s(4, 4, 21, 21, "174", 65),
    s(4, 4, 22, 22, "149", 66), s(4, 4, 26, 26, "152", 67), s(4, 4, 28, 31, "133", 68), s(4, 4, 33, 33, "171", 69),
    // Row 5 (grade keys, 14 and 15 below)
    p(5, 5, 2, 2, "360", "Landesbesoldungsordnung"), s(5, 5, 5, 5, "000", 78), s(5, 5, 10, 10, "153", 79),
    hessen(t(5, 5, 11, 11, "154", 80, "143", 81)), s(5, 5, 12, 12, "155", 82), s(5, 5, 16, 16, "155", 82),
    t(5, 5, 13, 13, "155", 83, "143", 85, 84), s(5, 5, 18, 18, "139", 86), s(5, 5, 19, 19, "139", 87),
    s(5, 5, 20, 20, "145", 88), s(5, 5, 21, 21, "174", 65), p(5, 5, 26, 26, "152", "Index"),
    // Row 6 (grade keys, 14 and 25 below)
    s(6, 6, 10, 10, "132", 93), s(6, 6, 12, 12, "132", 93), s(6, 6, 15, 17, "132", 93),
    hessen(t(6, 6, 11, 11, "135", 94, "143", 95)), t(6, 6, 13, 13, "132", 96, "143", 97), s(6, 6, 18, 18, "139", 98),
    s(6, 6, 19, 19, "139", 99),
    // Row 7 (schemes 0 and 2 to 4 by Land and date, below)
    s(7, 7, 1, 1, "122", 101), s(7, 7, 5, 5, "121", 102), s(7, 7, 8, 8, "073", 103), s(7, 7, 9, 9, "073", 104),
    s(7, 7, 10, 10, "132", 105), hessen(t(7, 7, 11, 11, "135", 106, "143", 107)), s(7, 7, 12, 12, "132", 108),
    t(7, 7, 13, 13, "136", 109, "143", 110), p(7, 7, 14, 17, "132", "V-VKA-56-1"), s(7, 7, 18, 18, "139", 112),
    s(7, 7, 19, 19, "139", 113), s(7, 7, 20, 20, "145", 114), s(7, 7, 21, 21, "174", 900), s(7, 7, 22, 22, "149", 115),
    s(7, 7, 28, 29, "134", 116, 117), s(7, 7, 30, 30, "134", 118, 119), s(7, 7, 31, 31, "134", 120, 122),
    s(7, 7, 33, 35, "150", 123),
    // Row 8
    p(8, 8, 0, 5, "116", "40-Stufen"), p(8, 8, 8, 9, "198", "3/B-IV"), p(8, 8, 10, 10, "053", "Index.htm#§_11"),
    hessen(t(8, 8, 11, 11, "154", 129, "", 0)), s(8, 8, 12, 12, "055", 130), s(8, 8, 14, 16, "055", 130),
    t(8, 8, 13, 13, "055", 131, "", 0), s(8, 8, 28, 31, "134", 132), s(8, 8, 33, 35, "171", 133),
    // Row 9 (11 by date below)
    p(9, 9, 0, 5, "310", "A/Allgemeine-Stellenzulage"), p(9, 9, 8, 9, "198", "3/F-II"), s(9, 9, 10, 10, "053", 140),
    s(9, 9, 12, 13, "055", 148), s(9, 9, 15, 16, "055", 148),
    p(9, 9, 14, 14, "010", "Sozial-und-Erziehungsdienst/TVUE-VKA-3.htm#(4)"), s(9, 9, 28, 29, "134", 149, 150),
    s(9, 9, 30, 31, "134", 151, 152),
    // Row 10
    p(10, 10, 0, 7, "360", "VWL-Gesetz"), s(10, 10, 8, 9, "173", 154), s(10, 10, 10, 10, "132", 155),
    s(10, 10, 12, 12, "132", 155), s(10, 10, 14, 17, "132", 155), hessen(t(10, 10, 11, 11, "135", 156, "143", 157)),
    t(10, 10, 13, 13, "136", 158, "143", 159), s(10, 10, 20, 20, "145", 160), s(10, 10, 21, 21, "174", 901),
    s(10, 10, 22, 22, "149", 161), s(10, 10, 24, 27, "060", 339), s(10, 10, 28, 31, "134", 162, 163),
    s(10, 10, 36, 36, "134", 164, 165),
    // Row 11 (the performance-step ordinance of civil servants lies on another site)
    s(11, 11, 8, 9, "173", 166), s(11, 11, 10, 10, "132", 167), hessen(s(11, 11, 11, 11, "135", 168)),
    s(11, 11, 12, 12, "132", 169), s(11, 11, 14, 17, "132", 169), t(11, 11, 13, 13, "136", 170, "143", 171),
    s(11, 11, 18, 18, "139", 172), s(11, 11, 19, 19, "139", 173), s(11, 11, 22, 22, "149", 174),
    s(11, 11, 30, 30, "134", 175), s(11, 11, 31, 31, "134", 176),
    // Rows 15 and 16 (the overtime ordinance of civil servants lies on another site)
    p(15, 16, 8, 9, "198", "3/C-IV"), s(15, 16, 10, 10, "132", 214), hessen(t(15, 16, 11, 11, "135", 215, "143", 216)),
    s(15, 16, 12, 12, "132", 217), s(15, 16, 14, 17, "132", 217), t(15, 15, 13, 13, "136", 218, "143", 219),
    t(16, 16, 13, 13, "136", 218, "143", 220), s(15, 16, 18, 18, "139", 221), s(15, 16, 19, 19, "139", 222),
    s(15, 16, 21, 21, "174", 902), s(15, 16, 22, 22, "149", 223), s(15, 16, 28, 31, "134", 224, 225),
    s(15, 16, 33, 35, "150", 226),
    // Row 17 (one-time payments of 2009 below)
    p(17, 17, 8, 9, "198", "3/C-VI"), s(17, 17, 28, 31, "134", 229, 230),
    // Row 18 (36 and 37 by group below)
    p(18, 18, 8, 9, "198", "3/C-II"), s(18, 18, 10, 10, "132", 238), s(18, 18, 18, 18, "132", 238),
    hessen(s(18, 18, 11, 11, "135", 239)), hessen(s(18, 18, 19, 19, "135", 239)), s(18, 18, 12, 12, "132", 241),
    s(18, 18, 14, 16, "132", 241), t(18, 18, 13, 13, "136", 242, "144", 243), s(18, 18, 20, 20, "145", 244),
    s(18, 18, 21, 21, "174", 903), s(18, 18, 22, 22, "149", 245), s(18, 18, 28, 31, "134", 246, 247),
    // Row 19 (11 by group below)
    s(19, 19, 8, 9, "173", 256), s(19, 19, 10, 10, "132", 257), s(19, 19, 12, 12, "132", 259),
    s(19, 19, 14, 16, "132", 259), s(19, 19, 13, 13, "136", 260),
    // Row 20
    p(20, 20, 0, 7, "116", "3-Anspruch-auf-Besoldung"), s(20, 20, 8, 9, "073", 263), s(20, 20, 10, 10, "132", 264),
    s(20, 20, 12, 12, "132", 264), s(20, 20, 14, 17, "132", 264), weiter(t(20, 20, 11, 11, "135", 265, "143", 266)),
    weiter(t(20, 20, 13, 13, "136", 267, "143", 268)), s(20, 20, 20, 20, "145", 269), s(20, 20, 22, 22, "149", 270),
    s(20, 20, 28, 31, "134", 271, 272), s(20, 20, 33, 35, "150", 273),
    // Row 21 (civil servants by the option of the row, below)
    s(21, 21, 8, 9, "073", 276), s(21, 21, 10, 10, "132", 277), s(21, 21, 12, 12, "132", 277),
    weiter(t(21, 21, 11, 11, "135", 278, "143", 279)), weiter(t(21, 21, 13, 13, "136", 280, "143", 281)),
    s(21, 21, 22, 22, "149", 282), s(21, 21, 28, 31, "149", 283), s(21, 21, 33, 35, "150", 284),
    // Row 22 with option 0 or 1 (the other options below)
    s(22, 22, 8, 9, "173", 287), s(22, 22, 10, 10, "132", 288), s(22, 22, 12, 12, "132", 288),
    s(22, 22, 14, 17, "132", 288), weiter(t(22, 22, 11, 11, "135", 289, "143", 290)),
    weiter(t(22, 22, 13, 13, "136", 291, "143", 292)), s(22, 22, 22, 22, "149", 294), s(22, 22, 28, 31, "134", 293),
    // Row 25 (civil servants: the pension authority's site)
    s(25, 25, 8, 9, "173", 311), s(25, 25, 10, 11, "   ", 312), s(25, 25, 12, 37, "000", 313),
    // Row 41
    s(41, 41, 8, 9, "173", 336), s(41, 41, 10, 11, "137", 337), s(41, 41, 18, 19, "137", 337),
    s(41, 41, 28, 29, "137", 337), s(41, 41, 34, 35, "137", 337), s(41, 41, 12, 14, "138", 338),
    s(41, 41, 16, 17, "138", 338), s(41, 41, 20, 27, "138", 338), s(41, 41, 30, 33, "138", 338),
    s(41, 41, 37, 37, "138", 338),
    // Row 45
    p(45, 45, 0, 7, "116", "17a-Zahlungsweise"), s(45, 45, 10, 10, "132", 375), s(45, 45, 12, 12, "132", 375),
    s(45, 45, 14, 16, "132", 375), s(45, 45, 18, 18, "132", 375), s(45, 45, 11, 11, "135", 376),
    s(45, 45, 19, 19, "135", 376), s(45, 45, 13, 13, "136", 377),
};

// Entries by the pay group: row, scheme, groups `gvon` to `gbis`.
struct Gruppenregel {
    // A row and scheme named in one entry belong to this table completely: a group outside the
    // ranges gets no page, not the general table's entry.
    int zeile, schema, gvon, gbis;
    const char* code;
    int satz;
    const char* pfad;
    int ost;
};
// Row 4, scheme 36 shows why one pair can need several entries: groups 0 to 2 and 4 share record
// 70, in the East 72, while group 3 between them has 71 and 73. Group 5 is in no range and has no
// page.
constexpr Gruppenregel gruppenregeln[] = {
    {4, 15, 0, 7, "143", 0, "Index", 0},
    {4, 15, 8, 15, "135", 0, "Index", 0},
    {4, 15, 16, 17, "136", 0, "Index", 0},
    {4, 36, 0, 2, "134", 70, "", 72},
    {4, 36, 4, 4, "134", 70, "", 72},
    {4, 36, 3, 3, "134", 71, "", 73},
    {4, 37, 0, 8, "134", 74, "", 76},
    {4, 37, 9, 9, "134", 75, "", 77},
    {5, 15, 0, 3, "143", 0, "TVLAE12-Eingruppierung", 0},
    {5, 15, 4, 7, "143", 0, "TVKAE-16-Eingruppierung", 0},
    {5, 15, 8, 15, "135", 0, "TVL41-7-Eingruppierung", 0},
    {5, 15, 16, 17, "136", 0, "TVL12-Eingruppierung", 0},
    {17, 36, 3, 3, "134", 231, "", 232},
    {17, 36, 0, 2, "134", 233, "", 234},
    {17, 36, 4, 99, "134", 233, "", 234},
    {18, 36, 3, 3, "134", 248, "", 250},
    {18, 36, 0, 2, "134", 249, "", 251},
    {18, 36, 4, 99, "134", 249, "", 251},
    {19, 11, 0, 14, "135", 258, "", 0},
    {41, 15, 0, 3, "143", 0, "TVLAE25-Betriebliche-Altersversorgung", 0},
    {41, 15, 4, 7, "143", 0, "TVKAE-26-Altersversorgung", 0},
    {41, 15, 8, 11, "136", 0, "25-Betriebliche-Altersversorgung", 0},
    {41, 15, 16, 17, "138", 338, "", 0},
};

// Entries by an option: options `ovon` to `obis`.
struct Optionsregel {
    // Inclusive range of the option. Options between the ranges have no page, such as 9 to 17 in
    // the first table below.
    int ovon, obis;
    const char* code;
    int satz;
    const char* pfad;
    int ost;
};
// Allowance rows 12 to 14 of the agreements 10, 11, 28 and 29 (option 0 below).
constexpr Optionsregel zulagen10[] = {
    {1, 1, "134", 1, "", 0},       {2, 2, "134", 183, "", 0},     {3, 3, "134", 184, "", 0},
    {4, 4, "134", 185, "", 0},     {5, 5, "134", 186, "", 0},     {6, 7, "134", 187, "", 0},
    {8, 8, "134", 188, "", 0},     {18, 21, "134", 189, "", 0},   {36, 40, "134", 190, "", 191},
    {54, 69, "134", 192, "", 0},   {72, 75, "132", 193, "", 0},   {90, 107, "134", 194, "", 0},
};
// Of the agreements 12 and 14 to 16.
constexpr Optionsregel zulagen12[] = {
    {0, 0, "132", 196, "", 0},     {1, 1, "134", 197, "", 0},     {2, 2, "134", 198, "", 0},
    {3, 3, "134", 199, "", 0},     {5, 5, "134", 200, "", 0},     {18, 21, "134", 201, "", 0},
    {54, 69, "134", 202, "", 0},   {72, 75, "132", 203, "", 0},   {90, 107, "134", 204, "", 0},
};
// Of the agreement 30.
constexpr Optionsregel zulagen30[] = {
    {1, 1, "134", 205, "", 0},     {2, 2, "134", 206, "", 0},     {3, 3, "134", 207, "", 0},
    {5, 5, "134", 208, "", 0},     {36, 40, "134", 209, "", 0},   {72, 75, "134", 210, "", 211},
    {90, 107, "134", 212, "", 0},
};
// Tax-free and flat-taxed payments of rows 24 and 47.
constexpr Optionsregel steuerfreie[] = {
    {0, 0, "111", 0, "20211", 0},           {1, 1, "095", 0, "4.htm#4.10", 0},
    {2, 2, "096", 0, "3.htm#R3.59", 0},     {3, 3, "099", 0, "#§_2", 0},
    {4, 4, "096", 0, "39b.htm#R39b.2", 0},  {5, 5, "093", 0, "3.htm#62", 0},
    {6, 12, "199", 0, "Index", 0},          {13, 14, "096", 0, "3.htm#R3.26", 0},
    {15, 15, "194", 0, "39a", 0},
};
// Special rules of rows 42 to 44 (options 44 and 45 below).
constexpr Optionsregel sonderregeln[] = {
    {0, 0, "111", 0, "20210", 0},        {1, 1, "060", 339, "", 0},           {2, 4, "093", 0, "3.htm#63", 0},
    {5, 6, "194", 0, "40b", 0},          {8, 8, "160", 345, "", 0},           {9, 9, "160", 346, "", 0},
    {12, 12, "160", 347, "", 0},         {13, 13, "110", 348, "", 0},         {14, 14, "000", 349, "", 0},
    {15, 15, "000", 350, "", 0},         {17, 17, "000", 351, "", 0},         {18, 18, "000", 352, "", 0},
    {19, 19, "000", 353, "", 0},         {20, 20, "172", 354, "", 0},         {21, 21, "172", 355, "", 0},
    {22, 22, "000", 356, "", 0},         {25, 25, "160", 357, "", 0},         {26, 26, "360", 358, "", 0},
    {27, 27, "096", 0, "9.htm#R9.5", 0}, {28, 28, "099", 0, "Index.htm#§_2", 0},
    {29, 29, "000", 361, "", 0},         {30, 30, "000", 362, "", 0},         {31, 31, "000", 363, "", 0},
    {32, 32, "000", 364, "", 0},         {33, 33, "000", 365, "", 0},         {34, 34, "079", 366, "", 0},
    {35, 35, "000", 367, "", 0},         {36, 36, "093", 0, "3.htm#50", 0},   {37, 37, "093", 0, "3.htm#12", 0},
    {38, 40, "194", 0, "40", 0},         {41, 41, "060", 324, "", 0},
};

// The one place where the East record is picked, for the general, group and option tables alike.
// Option 38 of the first allowance table gives record 190, or 191 with `ost` 1; an entry whose
// East record is 0 keeps its common record and does not ask for record 0.
Linkwahl eintragwahl(const char* code, int satz, const char* pfad, int ost, const Vorschriftfall& f) {
    if (satz > 0) return satzwahl(code, f.ost == 1 && ost > 0 ? ost : satz);
    return pfadwahl(code, pfad);
}

// N is deduced from the table passed in, so an added entry is covered without a count to adjust.
template <size_t N>
Linkwahl nachoption(const Optionsregel (&tabelle)[N], int option, const Vorschriftfall& f) {
    for (const Optionsregel& r : tabelle)
        if (option >= r.ovon && option <= r.obis) return eintragwahl(r.code, r.satz, r.pfad, r.ost, f);
    // An option in no range, a negative one included, ends here as "no page"; no other table is
    // asked.
    return keine();
}

// The Hesse tariff-law site for Land 7 in place of the chosen entry.
Linkwahl hessenlinksetzen(Linkwahl wahl, const Vorschriftfall& f) {
    // The choice already made is dropped, even an empty one, so callers pass in their finished
    // result.
    return f.fallkopf[2] == 7 ? hessentarifrecht() : wahl;
}

Linkwahl regelanwenden(const Regel& r, const Vorschriftfall& f) {
    const int gruppe = f.fallkopf[5];
    Linkwahl wahl;
    // The order matters: groups 15 to 18 are split off first, then groups from 26 are refused
    // unless `weiter` is set, and the rest, 19 to 25 included, takes the first half. Row 20,
    // scheme 11: group 16 gives record 266, and group 26 gives 265 because that entry is marked
    // `weiter`; in row 3 the same group gives nothing.
    if (r.code2 && gruppe >= 15 && gruppe <= 18) wahl = *r.code2 ? satzwahl(r.code2, r.satz2) : keine();
    else if (r.code2 && gruppe >= 26 && !r.weiter) wahl = keine();
    else wahl = eintragwahl(r.code, r.satz, r.pfad, r.ost, f);
    return r.hessen ? hessenlinksetzen(wahl, f) : wahl;
}

// Element 20 counts months from 0, so 6 is July: June 2009 is before, July 2009 is not. The year
// view of 2009, index 12, counts as after the change.
bool vorjuli2009(const Vorschriftfall& f) { return f.jahr < 2009 || (f.jahr == 2009 && f.fallkopf[20] < 6); }
// The same test with 10 for November; October 2009, index 9, is still before.
bool vornovember2009(const Vorschriftfall& f) { return f.jahr < 2009 || (f.jahr == 2009 && f.fallkopf[20] < 10); }

// Grade keys appended to a fixed page of the church guidelines and the older agreements.
struct Schluesselliste {
    int svon, sbis;
    const char* code;
    const char* pfad;
    const char* const* schluessel;
    // The pointer above does not know its length, so this count is the only upper bound of the
    // lookup and has to change together with the key array.
    int anzahl;
};
// The position is the pay group from element 5: group 5 is "4a", group 13 is "9". Inserting or
// sorting keys would shift later groups to wrong pages.
constexpr const char* avr8[] = {"1", "1a", "1b", "2", "3", "4a", "4b", "5b", "5c", "6b", "7", "8", "9a", "9", "10", "11", "12"};
constexpr const char* avr9[] = {"1", "2", "3", "4", "5", "5a", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
// The repeated keys are needed: groups 9 and 10 both open "vb", groups 15 and 16 both "viii".
// Dropping one would move the groups after it.
constexpr const char* bat28[] = {"i",  "ia", "ib",  "iia", "iib", "iii",  "iva",  "ivb", "va",  "vb",
                                 "vb", "vc", "via", "vib", "vii", "viii", "viii", "ixa", "ixb", "x"};
// Here groups 7 and 8 share "05b", and groups 12 and 13 share "08".
constexpr const char* bat30[] = {"01", "01a", "01b", "02", "03", "04a", "04b", "05b", "05b",
                                 "05c", "06b", "07", "08", "08", "09a", "09", "10"};
constexpr const char* bat31[] = {"01", "02", "03", "04", "05", "05a", "06", "07", "08", "09", "10", "11", "12", "13"};
constexpr const char* mt33[] = {"1", "1a", "2", "2a", "3", "3a", "4", "4a", "5", "5a", "6", "6a", "7", "7a", "8", "8a", "9"};
// Runs downwards: the key is 15 minus the group, so group 0 is "15" and group 14 is "1".
constexpr const char* tvue22[] = {"15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"};
// Page and key are joined without a separator, so `pfad` has to end with whatever stands before
// the key: scheme 9, group 5 gives "avr-anlage02a.htm#5a", and scheme 28, group 3 gives
// "bat1ablvgiia".
constexpr Schluesselliste schluessellisten[] = {
    {8, 8, "073", "/avr-anlage02.htm#", avr8, 17},
    {9, 9, "073", "avr-anlage02a.htm#", avr9, 15},
    {22, 22, "149", "Entgeltgruppe-", tvue22, 15},
    {28, 29, "134", "bat1ablvg", bat28, 20},
    {30, 30, "134", "bat1avkai_", bat30, 17},
    {31, 31, "134", "bat1b_", bat31, 14},
    {33, 33, "150", "gehalt/mtbl_lg", mt33, 17},
};

// The grade key of a scheme with a key list; nothing for a scheme without one. A group beyond
// the list has no page.
std::optional<Linkwahl> gruppenschluessel(int zeile, int schema, int gruppe) {
    for (const Schluesselliste& l : schluessellisten) {
        if (schema < l.svon || schema > l.sbis) continue;
        if (zeile == 6 && schema > 22) return std::nullopt;  // row 6 has keys of 8, 9 and 22 only
        if (gruppe < 0 || gruppe >= l.anzahl) return keine();
        return pfadwahl(l.code, std::string(l.pfad) + l.schluessel[gruppe]);
    }
    return std::nullopt;
}

// Rows 5 and 6 by the pay group; nothing when the general table decides.
std::optional<Linkwahl> gradzeile(int zeile, const Vorschriftfall& f) {
    const int schema = f.fallkopf[4];
    const int gruppe = f.fallkopf[5];
    switch (schema) {
    case 0: return gruppenschluesselasetzen(gruppe);
    case 1: return gruppenschluesselbsetzen(gruppe);
    case 3: return gruppenschluesselwsetzen(gruppe);
    case 4: return gruppenschluesselrsetzen(gruppe);
    // Scheme 2 borrows the grade keys of scheme 3 in row 6. In row 5 nothing is returned, and the
    // general table gives its fixed page.
    case 2:
        if (zeile == 6) return gruppenschluesselwsetzen(gruppe);
        return std::nullopt;
    case 14:
        // Up to October 2009 fixed records hold, 82 for row 5 and 93 for row 6; from November on
        // the group picks the key. The date therefore has to be tested before the group is used.
        if (vornovember2009(f)) return satzwahl(zeile == 5 ? "155" : "132", zeile == 5 ? 82 : 93);
        return sozialerziehungsschluesselsetzen(gruppe);
    case 25:
        // Element 6 is the option of row 6 itself, and only its value 6 has a page. Row 5 of this
        // scheme goes on to the tables.
        if (zeile == 6) return f.fallkopf[6] == 6 ? pfadwahl("110", "B/Bundesfreiwilligendienst") : keine();
        return std::nullopt;
    default:
        return gruppenschluessel(zeile, schema, gruppe);
    }
}

// The civil servants' pay-measure page: the federal area East changed its law in July 2009.
Linkwahl bemessungsseite(const Vorschriftfall& f) {
    // June 2009 in Land 17 still gets the old page, July 2009 the new one. Other Länder that reach
    // this function get the old page in any year.
    if (f.fallkopf[2] == 17 && !vorjuli2009(f)) return pfadwahl("116", "27-Bemessung");
    return pfadwahl("116", "27-Bemessung-alt");
}

// Rows whose choice depends on more than row and scheme; nothing when the tables decide.
std::optional<Linkwahl> sonderfall(int zeile, const Vorschriftfall& f) {
    // A `break` leaves the switch for the group table at the end and, if that does not know the
    // pair, for the general one; a `return` is final, keine() included. A new case without an
    // answer of its own has to break, or it hides the table entries of its row.
    const auto& k = f.fallkopf;
    const int schema = k[4];
    const int gruppe = k[5];
    const int land = k[2];
    const bool beamte = schema >= 0 && schema <= 7;
    switch (zeile) {
    case 1:
        // Schemes 1 and 5 stay out of this test and are found in the general table, with records 2
        // and 5.
        if (schema == 0 || (schema >= 2 && schema <= 4))
            return land == 17 ? bemessungsseite(f) : pfadwahl("127", "Index");
        break;
    case 2:
        // Row 2 does not look at the scheme. The Land decides, and for Land 17 also the year: one
        // page up to 2008, the other from 2009. A Land outside 0 to 17 has none.
        if (land == 17) return f.jahr <= 2008 ? pfadwahl("360", "Bundesbesoldungsgesetz") : pfadwahl("310", "P/Postnachfolgeunternehmen");
        // The Länder's pay-law site: its start page, on the host the office names for it.
        if (land >= 0 && land <= 16) return pfadwahl("014", "index.htm");
        return keine();
    case 4:
        // The Brandenburg pay law lies on the state's portal.
        if (schema == 0 && land == 4) return fremdseite("063");
        if (schema == 8 || schema == 9) {
            // Länder 0, 1 and 10 have folders of their own, the others use folder 3: Land 10 gives
            // "10/Beschluss", Land 5 gives "3/Beschluss".
            const bool eigen = land == 0 || land == 1 || land == 10;
            return pfadwahl("198", (eigen ? std::to_string(land) : std::string("3")) + "/Beschluss");
        }
        // Has to be caught here because the general entry for row 4, scheme 11 is not marked
        // `hessen` and would give Land 7 the common records.
        if (schema == 11 && land == 7) return satzwahl("000", 900);
        break;
    case 5:
    case 6:
        // A result is final even when it holds no page. Only nullopt goes on, as for scheme 15,
        // whose row 5 entries are in the group table.
        if (auto wahl = gradzeile(zeile, f)) return wahl;
        break;
    case 7:
        if (schema == 0 || (schema >= 2 && schema <= 4)) return bemessungsseite(f);
        break;
    case 9:
        // Three periods by the month of the case: record 144 from 2009, 143 for November and
        // December 2008, 142 before that. October 2008 has index 9 and still gets 142, while the
        // year view of 2008, index 12, gets 143. Land 7 leaves before the date counts.
        if (schema == 11) {
            if (land == 7) return hessentarifrecht();
            if (f.jahr >= 2009) return satzwahl("154", 144);
            return satzwahl("154", f.jahr == 2008 && k[20] >= 10 ? 143 : 142);
        }
        break;
    case 11:
        // Performance steps are a rule of the pay orders A to R and of the candidates: the other
        // civil-servant schemes have none to open, unlike the overtime pay of rows 15 and 16.
        if (schema >= 0 && schema <= 5) return andereseite("000", "leistungsstufenverordnung");
        break;
    case 15:
    case 16:
        if (beamte) return andereseite("000", "mehrarbeitsverordnung");
        break;
    case 12:
    case 13:
    case 14: {
        // The row number doubles as the index of its option: rows 12, 13 and 14 read elements 12,
        // 13 and 14.
        const int option = k[static_cast<size_t>(zeile)];
        // Civil servants are served by Land, month and West switch, and their option is not
        // consulted. Leaving here also keeps them out of the option tables below, which are made
        // for the agreements.
        if (beamte) return land == 17 ? keine() : zulagenseitewaehlen(land, k[20], f.west);
        if (schema == 8 || schema == 9) return satzwahl("173", 178);
        if (schema == 21) return satzwahl("174", 902);
        if (schema == 10 || schema == 11 || schema == 28 || schema == 29) {
            // Option 0 is not in this table because its answer depends on the agreement: 10 has
            // record 179, 11 is split by group, 28 and 29 have none.
            if (option != 0) return nachoption(zulagen10, option, f);
            if (schema == 10) return satzwahl("132", 179);
            // A rule built on the spot lets regelanwenden do the group split: groups 15 to 18 get
            // record 181 in row 12 and 182 in rows 13 and 14, the others up to 25 get record 180.
            if (schema == 11)
                return regelanwenden(t(zeile, zeile, 11, 11, "135", 180, "143", zeile == 12 ? 181 : 182), f);
            return keine();
        }
        // Unlike the table before, this one lists option 0 itself, so the lookup needs no test in
        // front of it.
        if (schema == 12 || (schema >= 14 && schema <= 16)) return nachoption(zulagen12, option, f);
        if (schema == 30) return nachoption(zulagen30, option, f);
        // Schemes that none of the tests above names, 13 for example, end here without a page, and
        // the general table is not asked.
        return keine();
    }
    case 17:
    case 18:
        if (beamte) {
            // The federal area East keeps the special-payment rules of the postal successors.
            if (land == 17) return pfadwahl("310", "P/Postnachfolgeunternehmen");
            return andereseite("000", "sonderzahlungsgesetz");
        }
        if (zeile == 17) {
            // The one-time payment belongs to 2009: scheme 10 has a page for that year only and
            // scheme 11 has none, while 12 to 16 fall back to record 228 in other years. Schemes
            // not tested in this block go on to the tables.
            if (schema == 10 || schema == 11)
                return f.jahr == 2009 && schema == 10 ? pfadwahl("057", "Einmalzahlung-2009.htm") : keine();
            if (schema >= 12 && schema <= 16)
                return f.jahr == 2009 ? pfadwahl("057", "Einmalzahlung-2009.htm") : satzwahl("055", 228);
            if (schema == 18) return f.jahr == 2009 ? pfadwahl("057", "TVAoeD/Einmalzahlung-2009.htm") : keine();
        }
        if (zeile == 18 && schema == 37) {
            if (f.ost == 1) return satzwahl("134", gruppe == 0 ? 254 : 255);
            return satzwahl("134", gruppe == 9 ? 252 : 253);
        }
        break;
    case 19:
        if (schema == 11) {
            // Groups outside 0 to 14 have no page, but the Hesse replacement comes after that, so
            // in Land 7 each group opens the Hesse site.
            const Linkwahl wahl = gruppe >= 0 && gruppe <= 14 ? satzwahl("135", 258) : keine();
            return hessenlinksetzen(wahl, f);
        }
        break;
    case 21:
        if (beamte) return k[21] >= 0 && k[21] <= 2 ? pfadwahl("116", "6-Teilzeitbeschaeftigung") : keine();
        break;
    case 22:
        // Options 0 and 1 of the employees break to the general table's row 22. The other options
        // are all answered below and never reach it, which is why its entries need no option.
        if (k[22] == 0 || k[22] == 1) {
            if (beamte) return k[21] >= 0 && k[21] <= 2 ? pfadwahl("116", "3-Anspruch-auf-Besoldung") : keine();
            break;
        }
        if (k[22] == 2 || k[22] == 3) {
            // Civil servants are tested first, then schemes 8 and 9, then the range 10 to 31;
            // schemes from 32 have no page for these two options.
            if (beamte) return altersteilzeitzuschlag("000");
            if (schema == 8 || schema == 9) return satzwahl("173", 296);
            if (schema >= 10 && schema <= 31) return satzwahl("146", 297);
            return keine();
        }
        // One page for each scheme, civil servants included.
        if (k[22] == 4) return pfadwahl("130", "TV-FlexAZ/Index");
        return keine();
    case 23:
        return k[23] < 2 ? pfadwahl("194", "39a") : pfadwahl("096", "19.htm#R19.8");
    case 24:
    case 47:
        // Both rows share one list but read their own element, 24 or 47, so the case header has to
        // hold at least 48 elements.
        return nachoption(steuerfreie, k[static_cast<size_t>(zeile)], f);
    case 25:
        // Employees break to the general table and get one of the records 311 to 313 there.
        if (beamte) return andereseite("   ", "versorgungsueberblick", "/portal/page/portal/aka/beamte/ueberblick-bv_0.pdf");
        break;
    case 26:
        if (k[26] == 0 || k[26] == 1 || k[26] == 3) return pfadwahl("280", "sgb_5/__249");
        return k[26] == 2 ? satzwahl("280", 335) : keine();
    case 27: return andereseite("   ", "enzyklopaedie", "/wiki/Kostenrechnung");
    case 28: return satzwahl("   ", 318);
    case 29: return pfadwahl("096", "39b.htm#R39b.7");
    case 30: return pfadwahl("194", "42b");
    case 31: return pfadwahl("093", "Einkunftsarten/24.htm#§_24a");
    case 33: return k[21] == 3 ? keine() : pfadwahl("194", "38b");
    case 34:
        if (k[34] >= 0 && k[34] <= 7) return pfadwahl("194", "72");
        // Options 8 to 10 depend on the scheme as well. Schemes 5 to 9 are in neither range and
        // have no page.
        if (k[34] >= 8 && k[34] <= 10) {
            if (schema >= 0 && schema <= 4) return altersteilzeitzuschlag("500");
            if (schema >= 10 && schema <= 37) return satzwahl("146", 327);
        }
        return keine();
    case 35: return pfadwahl("110", "S/Solidaritaetszuschlag");
    // The overview's last year is 2010: the later years read it.
    case 36: return andereseite("100", "kirchensteuerueberblick", "/uebersicht-" + std::to_string(std::min(f.jahr, 2010)));
    case 37: return satzwahl("100", 329);
    case 38: return satzwahl("280", 331);
    case 39: return satzwahl("160", 332);
    case 40: return satzwahl("280", 333);
    case 42:
    case 43:
    case 44: {
        const int option = k[static_cast<size_t>(zeile)];
        if (option == 44 || option == 45) return k[44] >= 44 ? pfadwahl("193", "Tarif/34") : keine();
        return nachoption(sonderregeln, option, f);
    }
    case 46:
        if ((k[46] >= 0 && k[46] <= 32) || k[46] == 35) return satzwahl("000", 378);
        if (k[46] == 33) return pfadwahl("280", "sgb_5/__257");
        return k[46] == 34 ? andereseite("000", "minijobzentrale", "/DE/0__Home/navNode.html__nnn=true") : keine();
    default:
        break;
    }
    // A group that does not fit must not end the search at the first entry of its pair, since a
    // later entry may hold it: row 4, scheme 15, group 16 is found only in the third one.
    for (const Gruppenregel& r : gruppenregeln)
        if (r.zeile == zeile && r.schema == schema) {
            if (gruppe >= r.gvon && gruppe <= r.gbis) return eintragwahl(r.code, r.satz, r.pfad, r.ost, f);
        }
    // Reached when no range held the group. If the pair is listed at all, the answer is "no page";
    // otherwise the nullopt below hands over to the general table.
    for (const Gruppenregel& r : gruppenregeln)
        if (r.zeile == zeile && r.schema == schema) return keine();
    return std::nullopt;
}

}  // namespace

namespace {

// Indexed by the pay group. Several groups lead to one grade: 3 and 5 to A5, 4 and 6 to A6, 9 and
// 11 to A9, 10 and 12 to A10, 15 to 17 to A13. The repeats keep the later positions right.
constexpr const char* agruppen[] = {"A2", "A3", "A4", "A5", "A6",  "A5",  "A6",  "A7",  "A8",  "A9",  "A10",
                                    "A9", "A10", "A11", "A12", "A13", "A13", "A13", "A14", "A15", "A16"};

// Groups start at 0 and grades at 1: order B gives "B1" for group 0 and "B11" for group 10. A
// negative group, or one from `anzahl` on, leaves the path empty but keeps the code 128.
Linkwahl bundesordnung(char ordnung, int gruppe, int anzahl) {
    if (gruppe < 0 || gruppe >= anzahl) return {"128", "", 0};
    return {"128", std::string(1, ordnung) + std::to_string(gruppe + 1), 0};
}

// Federal allowance rows 12 to 14: the preliminary remark or grade of the federal pay order by
// the allowance chosen; a few allowances depend on the group as well.
struct Bundeszulage {
    int ovon, obis;
    const char* schluessel;
};
// The options that depend on the group, 90 to 92, 94 to 96, 102 and 106, are left to the switch in
// bundeszulageschluessel, which runs first. Option 1 gets its page in bundesvorschriftwaehlen; 0
// and 6 have no entry and so no page.
constexpr Bundeszulage bundeszulagen[] = {
    {2, 2, "2"},     {3, 3, "4"},     {4, 4, "4a"},    {5, 5, "5"},     {7, 7, "5"},     {8, 25, "5a"},
    {26, 29, "6"},   {30, 30, "6a"},  {31, 40, "7"},   {41, 43, "8"},   {44, 50, "8a"},  {51, 56, "8b"},
    {57, 58, "9"},   {59, 63, "9a"},  {64, 65, "10"},  {66, 66, "11"},  {67, 67, "12"},  {68, 68, "13a"},
    {69, 74, "13c"}, {75, 81, "13d"}, {82, 82, "19"},  {83, 83, "21"},  {84, 84, "25"},  {85, 86, "26"},
    {87, 89, "30"},  {93, 93, "A3"},  {97, 97, "A7"},  {98, 98, "A8"},  {99, 99, "A9"},  {100, 100, "A12"},
    {101, 101, "A13"}, {103, 103, "A13"}, {104, 104, "B10"}, {105, 105, "RV4"}, {107, 107, "R8"},
};

std::string bundeszulageschluessel(int option, int gruppe) {
    // For the A grades the groups are positions in `agruppen`: with option 94, groups 3 and 5 are
    // both A5, and with option 102, group 18 is A14 and 19 is A15. A group that fits no test gets
    // the last key of its line.
    switch (option) {
    case 90: case 91: case 92: return gruppe == 1 ? "A3" : gruppe == 2 ? "A4" : "A2";
    case 94: case 95: return gruppe == 3 || gruppe == 5 ? "A5" : "A4";
    case 96: return gruppe == 6 ? "A6" : "A5";
    case 102: return gruppe == 18 ? "A14" : gruppe == 19 ? "A15" : "A13";
    case 106: return gruppe == 1 ? "R2" : gruppe == 2 ? "R3" : "R1";
    default: break;
    }
    for (const Bundeszulage& z : bundeszulagen)
        if (option >= z.ovon && option <= z.obis) return z.schluessel;
    return {};
}


// The pay laws of Baden-Württemberg (civil servants from 2011), Bavaria, Saxony-Anhalt and
// Thuringia on the state law portals (base 63 of the Land): a search key for the paragraph,
// annex, pay order or grade behind the row, then the portal's fixed part. "%C2%A7+31" is "§ 31"
// as the portal's search reads it. Where a row has no key the path stays empty and the opener
// says that there is no page; row 2 opens the law itself.

std::string landesweg(std::string schluessel, const char* anhang) {
    // Without this test a row that has no key would get the fixed part alone, which is the very
    // path that opens the law itself in row 2.
    return schluessel.empty() ? std::string() : schluessel + anhang;
}

std::string par(int n) { return "%C2%A7+" + std::to_string(n); }

// The key of pay scheme `schema` (0 to 5) from a list in scheme order; none for another scheme.
std::string jeschema(int schema, std::initializer_list<std::string> schluessel) {
    // Refuses a scheme outside the list. An entry may itself be empty, as for scheme 2 in rows 1
    // and 7 of Thuringia, with the same effect.
    if (schema < 0 || schema >= static_cast<int>(schluessel.size())) return {};
    return *(schluessel.begin() + schema);
}

// Key by the option of an allowance row: options `ovon` to `obis`.
struct Zulagenschluessel {
    int ovon, obis;
    const char* schluessel;
};
// Searched from the top, so the order of the ranges is free as long as they do not overlap: 82 and
// 83 stand next to 58 to 62, which have the same key. Options 0 and 97 are in no range and have no
// key.
constexpr Zulagenschluessel bwzulagen[] = {
    {1, 2, "%C2%A7+48"},   {3, 4, "%C2%A7+49"},   {5, 6, "%C2%A7+50"},   {7, 7, "%C2%A7+51"},
    {8, 9, "%C2%A7+52"},   {10, 11, "%C2%A7+53"}, {12, 14, "%C2%A7+54"}, {15, 17, "%C2%A7+56"},
    {18, 35, "%C2%A7+57"}, {36, 36, "%C2%A7+44"}, {37, 38, "%C2%A7+45"}, {39, 53, "%C2%A7+55"},
    {54, 55, "11"},        {56, 57, "12"},        {58, 62, "13"},        {82, 83, "13"},
    {63, 64, "14"},        {65, 71, "15"},        {84, 84, "15"},        {72, 74, "5"},
    {75, 75, "6"},         {76, 76, "8"},         {77, 80, "9"},         {81, 81, "10"},
    {85, 89, "%C2%A7+58"}, {90, 91, "Besoldungsgruppe+R+1"},           {92, 93, "Besoldungsgruppe+R+2"},
    {94, 94, "Besoldungsgruppe+R+3"},             {95, 96, "%C2%A7+62"},
    {98, 98, "Besoldungsgruppe+A+5+kw"},          {99, 99, "Besoldungsgruppe+A+9+kw"},
    {100, 100, "Besoldungsgruppe+A+13+kw"},       {101, 102, "Besoldungsgruppe+A+14+kw"},
    {103, 106, "Besoldungsgruppe+A+15+kw"},       {107, 107, "Besoldungsgruppe+B+3+kw"},
};

// The grade of pay order A by the group option of row 5 (groups 0 to 4 have none in the Land's
// order: the simple service was abolished).
constexpr const char* bwagruppen[] = {"", "", "", "", "", "5", "6", "7", "8", "9", "10",
                                      "9", "10", "11", "12", "13", "13", "13", "14", "15", "16"};

// An empty string means that the row has no key, and landesweg then keeps the whole path empty.
std::string bwschluessel(int zeile, const Vorschriftfall& f) {
    const int schema = f.fallkopf[4];
    const int gruppe = f.fallkopf[5];
    // Grades of the orders B, C, W and R are the group plus 1, so group 0 is grade 1. Order A
    // cannot be counted this way and reads `bwagruppen`.
    const std::string nummer = gruppe >= 0 ? std::to_string(gruppe + 1) : std::string();
    switch (zeile) {
    case 1:
    case 7: return jeschema(schema, {par(31), par(28), "3.+Landesbesoldungsordnung+C+kw", par(37), par(35), par(79)});
    case 3:
    case 8: return par(41);
    case 4: return jeschema(schema, {"Anlage+1", "Anlage+2", "3.+Landesbesoldungsordnung+C+kw", "Anlage+4", "Anlage+3", par(79)});
    case 5:
    case 6:
        if (gruppe < 0) return {};
        switch (schema) {
        case 0:
            // Two ways to have no page: a group past the list, or one of the groups 0 to 4, whose
            // entries are empty. Group 5 is the first with a key, "Besoldungsgruppe+A+5".
            if (gruppe >= static_cast<int>(std::size(bwagruppen)) || !*bwagruppen[gruppe]) return {};
            return std::string("Besoldungsgruppe+A+") + bwagruppen[gruppe];
        case 1: return "Besoldungsgruppe+B+" + nummer;
        case 2: return "Besoldungsgruppe+C+" + nummer + "+kw";
        case 3: return "Besoldungsgruppe+W+" + nummer;
        case 4: return "Besoldungsgruppe+R+" + nummer;
        case 5: return par(79);
        default: return {};
        }
    case 9: return par(46);
    case 10: return par(85);
    case 11:
        // The row's own option comes before scheme and group: with option 11 the key is § 23
        // whatever the scheme.
        if (f.fallkopf[11] == 11) return par(23);
        switch (schema) {
        case 0:
            // Positions in `bwagruppen`: group 14 is grade 12, groups 16 and 17 are grade 13.
            // These get § 23, the rest of 0 to 20 gets § 76, group 15 included although it is
            // grade 13 as well.
            if (gruppe == 14 || gruppe == 16 || gruppe == 17) return par(23);
            return gruppe >= 0 && gruppe <= 20 ? par(76) : std::string();
        case 1:
        case 2:
        case 5: return par(76);
        case 3: return gruppe == 0 ? par(23) : par(38);
        case 4: return gruppe == 0 ? par(23) : par(76);
        default: return {};
        }
    case 12:
    case 13:
    case 14: {
        const int option = f.fallkopf[static_cast<size_t>(zeile)];
        for (const Zulagenschluessel& z : bwzulagen)
            if (option >= z.ovon && option <= z.obis) return z.schluessel;
        return {};
    }
    case 15: return "Anlage+15";
    case 16: return par(63);
    case 17: return par(71);
    case 18:
    case 19: return par(76);
    case 20: return par(5);
    case 21: return par(8);
    case 22: return par(11);
    case 34: return par(69);
    default: return {};
    }
}

// Bavaria: a document key before the portal's fixed part and an article key after it.
struct Bayernschluessel {
    // The two keys travel as a pair, and landesvorschriftwaehlen sets them at the two ends of the
    // fixed part. Changing one alone would join a document to another article's name.
    const char* dokument;
    const char* artikel;
};
// Rows 5 and 6 by the group of pay orders A, B, C, W and R.
struct Bayerngruppe {
    int schema, gvon, gbis;
    Bayernschluessel schluessel;
};
// Groups of one grade repeat the same pair of keys: 3 and 5 share "3q" with "Anlage1a-G23", and
// the range 15 to 17 shares "3y" with "Anlage1a-G31". The groups are the same positions as in
// `agruppen`.
constexpr Bayerngruppe bayerngruppen[] = {
    {0, 0, 1, {"3o", "Anlage1a-G21"}},  {0, 2, 2, {"3p", "Anlage1a-G22"}},   {0, 3, 3, {"3q", "Anlage1a-G23"}},
    {0, 5, 5, {"3q", "Anlage1a-G23"}},  {0, 4, 4, {"3r", "Anlage1a-G24"}},   {0, 6, 6, {"3r", "Anlage1a-G24"}},
    {0, 7, 7, {"3s", "Anlage1a-G25"}},  {0, 8, 8, {"3t", "Anlage1a-G26"}},   {0, 9, 9, {"3u", "Anlage1a-G27"}},
    {0, 11, 11, {"3u", "Anlage1a-G27"}}, {0, 10, 10, {"3v", "Anlage1a-G28"}}, {0, 12, 12, {"3v", "Anlage1a-G28"}},
    {0, 13, 13, {"3w", "Anlage1a-G29"}}, {0, 14, 14, {"3x", "Anlage1a-G30"}}, {0, 15, 17, {"3y", "Anlage1a-G31"}},
    {0, 18, 18, {"3z", "Anlage1a-G32"}}, {0, 19, 19, {"40", "Anlage1a-G33"}}, {0, 20, 20, {"41", "Anlage1a-G34"}},
    {1, 0, 1, {"43", "Anlage1b-G35"}},  {1, 2, 2, {"44", "Anlage1b-G36"}},   {1, 3, 3, {"45", "Anlage1b-G37"}},
    {1, 4, 4, {"46", "Anlage1b-G38"}},  {1, 5, 5, {"47", "Anlage1b-G39"}},   {1, 6, 6, {"48", "Anlage1b-G40"}},
    {1, 7, 7, {"49", "Anlage1b-G41"}},  {1, 8, 8, {"4a", "Anlage1b-G42"}},   {1, 9, 9, {"4b", "Anlage1b-G43"}},
    {2, 0, 0, {"5e", "Anlage1e-G79"}},  {2, 1, 1, {"5f", "Anlage1e-G80"}},   {2, 2, 2, {"5g", "Anlage1e-G81"}},
    {2, 3, 3, {"5h", "Anlage1e-G82"}},  {3, 0, 0, {"4e", "Anlage1c-G45"}},   {3, 1, 1, {"4f", "Anlage1c-G46"}},
    {3, 2, 2, {"4g", "Anlage1c-G47"}},  {4, 0, 0, {"4i", "Anlage1b-G48"}},   {4, 1, 1, {"4j", "Anlage1b-G49"}},
    {4, 2, 2, {"4k", "Anlage1b-G50"}},  {4, 3, 3, {"4l", "Anlage1b-G51"}},   {4, 4, 4, {"4m", "Anlage1b-G52"}},
    {4, 5, 5, {"4n", "Anlage1b-G53"}},  {4, 6, 6, {"4o", "Anlage1b-G54"}},   {4, 7, 7, {"4p", "Anlage1b-G55"}},
    {4, 8, 8, {"4q", "Anlage1b-G56"}},
};

Bayernschluessel bayernschluessel(int zeile, const Vorschriftfall& f) {
    const int schema = f.fallkopf[4];
    const int gruppe = f.fallkopf[5];
    switch (zeile) {
    case 1:
    case 7:
        switch (schema) {
        case 0: return {"y", "Art30"};
        case 1: return {"q", "Art22"};
        case 3: return {"1b", "Art42"};
        case 4: return {"1h", "Art47"};
        case 5: return {"2i", "Art75"};
        default: return {"", ""};
        }
    case 2: return {"1", "IVZ"};
    case 3: return {"13", "Art35"};
    case 4: return {"3m", "Anlage1"};
    case 5:
    case 6:
        for (const Bayerngruppe& g : bayerngruppen)
            if (g.schema == schema && gruppe >= g.gvon && gruppe <= g.gbis) return g.schluessel;
        return {"", ""};
    case 8: return {"14", "Art36"};
    case 9: return {"11", "Art33"};
    case 10: return {"2y", "Art89"};
    case 11:
        if (schema == 0 || schema == 1) return {"27", "Art66"};
        // Article 70 (performance pay of pay orders C and W), named as every other article is.
        if (schema == 2 || schema == 3) return {"2c", "Art70"};
        return {"", ""};
    case 12:
    case 13:
    case 14:
        // Allowances are told apart by the pay scheme only; the option of the row is not read
        // here, unlike in bwschluessel.
        if (schema == 0 || schema == 1) return {"1o", "Art51"};
        if (schema == 2 || schema == 3) return {"1u", "Art57"};
        if (schema == 4) return {"1t", "Art56"};
        return {"", ""};
    case 15: return {"20", "Art61"};
    case 16: return {"1s", "Art55"};
    case 17:
    case 18: return {"2q", "Art82"};
    case 19: return {"31", "Art91"};
    case 20: return {"k", "Art18"};
    case 21: return {"8", "Art6"};
    case 22: return {"b", "Art9"};
    default: return {"", ""};
    }
}

// Same plan by rows as bwschluessel, but the group counts only once, in row 11: scheme 3 gets § 28
// for group 0 and § 29 for the other groups.
std::string sachsenanhaltschluessel(int zeile, const Vorschriftfall& f) {
    const int schema = f.fallkopf[4];
    const int gruppe = f.fallkopf[5];
    switch (zeile) {
    case 1:
    case 7: return jeschema(schema, {par(23), par(19), "3.+Landesbesoldungsordnung+C+kw", par(27), par(36), par(51)});
    case 3:
    case 8: return par(38);
    // Each list has one place per scheme, so shared keys are written out again: schemes 0 and 1
    // use the same annex, and scheme 2 uses the key of order W.
    case 4: return jeschema(schema, {"Anlage+1", "Anlage+1", "Besoldungsordnung+W", "Besoldungsordnung+W", "Anlage+3", par(51)});
    case 5:
    case 6:
        return jeschema(schema, {"Besoldungsordnung+A", "Besoldungsordnung+B", "Besoldungsordnung+W", "Besoldungsordnung+W",
                         "Besoldungsordnung+R", par(51)});
    case 9: return par(40);
    case 10: return par(57);
    case 11: return jeschema(schema, {par(43), par(43), par(43), gruppe == 0 ? par(28) : par(29), par(76), par(43)});
    case 12:
    case 13:
    case 14: return par(40);
    case 15: return par(45);
    case 16: return par(44);
    case 17: return par(43);
    case 18:
    case 19: return par(56);
    case 20: return par(17);
    case 21: return par(6);
    case 22: return par(9);
    default: return {};
    }
}

std::string thueringenschluessel(int zeile, const Vorschriftfall& f) {
    const int schema = f.fallkopf[4];
    switch (zeile) {
    case 1:
    // The empty third key holds the place of scheme 2. Leaving it out would move schemes 3 to 5 to
    // the key of their neighbour.
    case 7: return jeschema(schema, {par(24), par(18), "", par(26), par(36), par(50)});
    case 3:
    case 8: return par(38);
    case 4:
    case 5:
    case 6:
        // Rows 4 to 6 share this list and the group is not read, so the link leads to the annex
        // and not to a single grade.
        return jeschema(schema, {"TH+II.+Stellenzulagen", "TH+II.+Stellenzulagen", "3.+Landesbesoldungsordnung+C+kw",
                         "TH+Anlage+2", "TH+Anlage+3", par(50)});
    case 9: return par(40);
    case 10: return par(56);
    case 11: return jeschema(schema, {par(47), par(47), par(47), par(28), par(47), par(47)});
    case 12:
    case 13:
    case 14: {
        const int option = f.fallkopf[static_cast<size_t>(zeile)];
        // Has to be tested before the next line, whose range 0 to 107 includes these options:
        // option 20 gives § 40, option 60 the other key.
        if (option >= 18 && option <= 53) return par(40);
        if (option >= 0 && option <= 107) return "TH+II.+Stellenzulagen";
        return {};
    }
    case 15: return par(44);
    case 16: return par(43);
    case 17: return par(42);
    case 18:
    case 19: return par(48);
    case 20: return par(3);
    case 21: return par(6);
    case 22: return par(8);
    default: return {};
    }
}

}  // namespace

// The bound is the size of `agruppen`, so groups 0 to 20 have a grade: group 20 gives "A16", group
// 21 an empty path.
Linkwahl gruppenschluesselasetzen(int gruppe) {
    if (gruppe < 0 || gruppe >= static_cast<int>(std::size(agruppen))) return {"128", "", 0};
    return {"128", agruppen[gruppe], 0};
}
// The last argument is the number of grades that have a page: group 10 gives "B11", group 11 an
// empty path. For order W below only groups 0 to 2 count.
Linkwahl gruppenschluesselbsetzen(int gruppe) { return bundesordnung('B', gruppe, 11); }
Linkwahl gruppenschluesselrsetzen(int gruppe) { return bundesordnung('R', gruppe, 10); }
Linkwahl gruppenschluesselwsetzen(int gruppe) { return bundesordnung('W', gruppe, 3); }

Linkwahl sozialerziehungsschluesselsetzen(int gruppe) {
    // The grades run down from S18: group 0 gives "#S18", group 16 gives "#S2". Groups above 16
    // have to be caught first, as the subtraction would turn 17 into S1 and 18 into S0.
    if (gruppe > 16) return {"010", "Sozial-und-Erziehungsdienst/TVUE-VKA-3.htm#S16Ue", 0};
    if (gruppe < 0) return keine();
    return {"032", "V-VKA-56-M.htm#S" + std::to_string(18 - gruppe), 0};
}

bool landesvorschriftzeile(int zeile, const Vorschriftfall& f) {
    const int land = f.fallkopf[2];
    const int schema = f.fallkopf[4];
    // Land 0 asks for more than the row: schemes 0 to 5, a year from 2011 on, and in row 34 an
    // option from 8. A case refused here goes on to vorschriftwaehlen.
    if (land == 0) {
        if (schema < 0 || schema > 5 || f.jahr < 2011) return false;
        return (zeile >= 1 && zeile <= 22) || (zeile == 34 && f.fallkopf[34] >= 8);
    }
    // Row 0 stays the export of the sheet in every Land: the state routines have no page for it.
    if (land == 1 || land == 3 || land == 14 || land == 16)
        return (zeile >= 1 && zeile <= 5) || (zeile >= 7 && zeile <= 22) || zeile == 34;
    // Other Länder, and row 6 of the four above, are left to the common choice; for those four the
    // row number alone decides.
    return false;
}

Linkwahl bundesvorschriftwaehlen(int zeile, const Vorschriftfall& f) {
    const int schema = f.fallkopf[4];
    const int gruppe = f.fallkopf[5];
    auto seite = [](const char* pfad) { return pfadwahl("116", pfad); };
    switch (zeile) {
    case 1:
    case 7: {
        constexpr const char* bemessung[] = {"27-Bemessung", "BesoldungsordnungenAG", "BesoldungsordnungW",
                                             "BesoldungsordnungW", "38-Bemessung", "59-Anwaerterbezuege"};
        // The scheme is the index of the list above, so the range test has to stand before the
        // access.
        if (schema < 0 || schema > 5) return {"116", "", 0};
        return seite(bemessung[schema]);
    }
    case 2: return seite("Index");
    case 3:
    case 8: return seite("40-Stufen");
    case 4: return pfadwahl("128", "Index");
    case 5:
    case 6:
        switch (schema) {
        case 0: return gruppenschluesselasetzen(gruppe);
        case 1: return bundesordnung('B', gruppe, 99);
        case 2: return bundesordnung('C', gruppe, 99);
        case 3: return bundesordnung('W', gruppe, 99);
        case 4: return bundesordnung('R', gruppe, 99);
        case 5: return pfadwahl("128", "59-Anwaerterbezuege");
        default: return {"128", "", 0};
        }
    case 9: return pfadwahl("128", "27");
    case 10: return seite("1-Geltungsbereich");
    case 11: return andereseite("500", "leistungsstufenverordnung");
    case 12:
    case 13:
    case 14: {
        const int option = f.fallkopf[static_cast<size_t>(zeile)];
        if (option == 1) return seite("44-Lehrkraefte");
        return pfadwahl("128", bundeszulageschluessel(option, gruppe));
    }
    case 15:
    case 16: return seite("48-Mehrarbeitsverguetung");
    case 17:
    case 18:
    case 19: return seite("51-andere-Zulagen");
    case 20: return seite("3-Anspruch-auf-Besoldung");
    case 21: return seite("6-Teilzeitbeschaeftigung");
    case 22: return f.fallkopf[22] == 0 || f.fallkopf[22] == 1 ? seite("9-Fernbleiben") : altersteilzeitzuschlag("300");
    case 34:
        if (f.fallkopf[34] >= 0 && f.fallkopf[34] <= 7) return pfadwahl("194", "72");
        // After the options 0 to 7, options 8 and 9 open the top-up page and 10 gets an empty
        // path.
        return f.fallkopf[34] <= 9 ? altersteilzeitzuschlag("300") : Linkwahl{"116", "", 0};
    default: return {"116", "", 0};
    }
}

// Expects a case that landesvorschriftzeile has accepted. Land 3 has no keys of its own here and
// uses the federal pages; a Land without a case gets no page.
Linkwahl landesvorschriftwaehlen(int zeile, const Vorschriftfall& f) {
    switch (f.fallkopf[2]) {
    case 0: {
        constexpr const char* anhang = "&psml=bsbawueprod.psml&max=true";
        // Row 2 is the one row where the fixed part alone is right, so it goes round landesweg.
        // Row 20 gives "%C2%A7+5&psml=bsbawueprod.psml&max=true".
        return pfadwahl("063", zeile == 2 ? std::string(anhang) : landesweg(bwschluessel(zeile, f), anhang));
    }
    case 1: {
        const Bayernschluessel b = bayernschluessel(zeile, f);
        // Row 20 gives "k&showdoccase=1&doc.id=jlr-BesGBY2010pArt18": the document key in front,
        // the article key at the end.
        return pfadwahl("063", std::string(b.dokument) + "&showdoccase=1&doc.id=jlr-BesGBY2010p" + b.artikel);
    }
    case 3: return bundesvorschriftwaehlen(zeile, f);
    case 14: {
        constexpr const char* anhang = "&psml=bssahprod.psml&max=true";
        return pfadwahl("063", zeile == 2 ? std::string(anhang) : landesweg(sachsenanhaltschluessel(zeile, f), anhang));
    }
    case 16: {
        constexpr const char* anhang = "&psml=bsthueprod.psml&max=true";
        return pfadwahl("063", zeile == 2 ? std::string(anhang) : landesweg(thueringenschluessel(zeile, f), anhang));
    }
    default: return keine();
    }
}

Linkwahl vorschriftwaehlen(int zeile, const Vorschriftfall& f) {
    // Row 3, scheme 33 shows the way through: sonderfall has no case for the row and the group
    // table no such pair, so the general table answers with record 45 and code "150".
    if (auto wahl = sonderfall(zeile, f)) return *wahl;
    const int schema = f.fallkopf[4];
    for (const Regel& r : regeln)
        if (zeile >= r.von && zeile <= r.bis && schema >= r.svon && schema <= r.sbis) return regelanwenden(r, f);
    return keine();
}

void vorschriftoeffnen(int zeile, int eintrag) {
    // Shared text in which link code leaves a path for the opener; cleared so that nothing of an
    // earlier link remains in it.
    zwischentext.clear();
    Vorschriftfall fall;
    // Works on a copy, so that an entry put in below affects this link only and the loaded case
    // keeps its own. A negative `eintrag` leaves the row's own option in place.
    fall.fallkopf = Fallkopf;
    // An entry chosen elsewhere (the general special rules' list) stands for the row's own.
    if (eintrag >= 0 && zeile >= 0 && zeile < static_cast<int>(fall.fallkopf.size()))
        fall.fallkopf[static_cast<size_t>(zeile)] = static_cast<int16_t>(eintrag);
    fall.jahr = arbeitsjahr;
    fall.ost = ostgebiet;
    fall.west = leistungsmerker[1];
    // Asked first: once a Land's own law has the row, neither the export nor the common tables are
    // considered.
    if (landesvorschriftzeile(zeile, fall)) {
        linkwahloeffnen(landesvorschriftwaehlen(zeile, fall));
        return;
    }
    if (zeile == 0) {
        // Returns before `seitencode` is touched, so the year view leaves the page code as it was.
        if (Fallkopf[20] == 12) {
            meldung("Für das Jahresgehalt stehen nur die Tabellen zur Verfügung,\r"
                    "die unterhalb der Zeile mit AG-Sicht bzw. AN-Sicht aufgerufen werden.",
                    "Export der Tabelle für das Jahresgehalt");
            return;
        }
        // The month on the sheet goes to the spreadsheet export; the dialog does not block the sheet.
        seitencode = 206;
        // form1 is passed along only when it is loaded already; otherwise a null pointer takes its
        // place and the form is not asked for.
        formular("Export").zeigen(Anzeigeart::nichtmodal, formulargeladen("form1") ? &formular("form1") : nullptr);
        return;
    }
    linkwahloeffnen(vorschriftwaehlen(zeile, fall));
}

}  // namespace soldara
