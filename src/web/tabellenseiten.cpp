/*
 * Finds the page of the web pay tables that fits a case, as a link code plus a path.
 * tabellenseitesetzen collects the case from the shared program state, has tabellenseitewaehlen
 * decide, and leaves the result in zwischentext for the row icon. Schemes 0 to 5 are looked up in
 * rows that give a date to put behind a grade prefix; schemes from 8 up go through one list of
 * rules. In both, the first row that fits the case decides, and within it the last step already
 * begun by the month, so the order of rows and steps carries meaning. The allowance table has its
 * own small lookup in zulagenseitewaehlen, with no year in it.
 */
#include "web/tabellenseiten.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/arbeitsstand.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/tabellenmeldung.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "web/seitentabelle.h"

namespace soldara {

namespace {

// Packs numbers into a bit mask, one bit per Land: laender({1, 3}) gives binary 1010. A row is
// then tested by shifting the mask right by the Land and looking at the lowest bit.
constexpr uint32_t laender(std::initializer_list<int> liste) {
    uint32_t maske = 0;
    for (int land : liste) maske |= 1u << land;
    return maske;
}
constexpr uint32_t alle = 0x3ffff;  // Länder 0 to 17

// From month index `ab` on, the page `seite`; `ost` in its place with the East flag; `w` appends
// "W" with the West switch on. `code` names another link code for this page.
struct Stufe {
    // Steps left out of a Stufen list keep -1, so stufeimmonat passes over them and a list may
    // hold fewer than four.
    int ab = -1;  // -1: unused
    const char* seite = "";
    // nullptr means that East cases use `seite` like the others.
    const char* ost = nullptr;
    bool w = false;
    // With a code set, beamtenseite takes `seite` as the whole path and adds neither grade prefix
    // nor "W".
    const char* code = nullptr;
};
using Stufen = std::array<Stufe, 4>;

// The step in force in month index `monat`, or none before the first.
const Stufe* stufeimmonat(const Stufen& stufen, int monat) {
    // The last step that has begun wins, so steps must stand in ascending month order. With steps
    // at 0, 2 and 3, month index 2 (March) gives the second one. An empty list, or a month before
    // the first step, gives nullptr.
    const Stufe* gilt = nullptr;
    for (const Stufe& s : stufen)
        if (s.ab >= 0 && s.ab <= monat) gilt = &s;
    return gilt;
}

// ---- Civil servants (schemes 0 to 5): grade prefix + table date

constexpr const char* praefixe[] = {"A", "B", "C", "W", "R", "An"};
// Bit n of these masks stands for entry n of praefixe, which is also scheme n. A new prefix needs
// its bit here as well, or its rows never match.
constexpr uint8_t alleprae = 0x3f;
// Clears bit 2, the "C" entry, and leaves 0x3b. Land 3 needs it because its C grades take a
// federal page while the others take a dated one.
constexpr uint8_t ohnec = 0x3f & ~(1u << 2);
constexpr uint8_t nura = 1u << 0, nuran = 1u << 5, nurc = 1u << 2;
constexpr uint8_t bcwr = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4);

// One row of the lookup: it fits when the year is equal, the bits of Land and scheme are set in
// their masks, and the group lies in gvon to gbis, both ends included.
struct Beamtenzeile {
    int jahr;
    uint32_t laender;
    uint8_t praefixe;
    int gvon, gbis;
    Stufen stufen;
};

// These are whole paths, not dates. They go into a step through bund, whose link code keeps
// beamtenseite from building a grade page out of them.
constexpr const char* anlage13 = "bbesg_bes_gbek_2010/anlage_1_3";
constexpr const char* anlage35 = "bbesg_bes_gbek_2010/anlage_3_5";
constexpr const char* bundesseite = "bbesg_bes_gbek/BJNR164600009";

// A page on the federal law site (link code "779" or "279"), not a table date.
Stufe bund(int ab, const char* seite, const char* code) { return {ab, seite, nullptr, false, code}; }

// Where rows overlap, the narrower one must stand first. In 2012 an A case of Land 0 in March
// (index 2) with group 12 stops at the first row and gets "A0312"; group 13 falls through to the A
// row for all groups and gets "A0812". Land 2 has no row in 2008 and 2009, so it gets no page
// there.
const Beamtenzeile beamtenzeilen[] = {
    // 2008
    {2008, laender({0}), alleprae, 0, 999, {{{0, "0108"}, {7, "0808"}, {10, "1108"}}}},
    {2008, laender({1, 3, 6, 9, 15}), alleprae, 0, 999, {{{0, "0108"}}}},
    {2008, laender({4}), alleprae, 0, 999, {{{0, "0108", nullptr, true}}}},
    {2008, laender({5}), alleprae, 0, 999, {{{0, "0804"}, {10, "0108"}}}},
    {2008, laender({7}), alleprae, 0, 999, {{{0, "0108"}, {3, "0808"}, {6, "1108"}}}},
    {2008, laender({8}), alleprae, 0, 999, {{{0, "0108"}, {7, "0808", nullptr, true}}}},
    {2008, laender({10, 13, 14}), alleprae, 0, 999, {{{0, "0804"}}}},
    {2008, laender({11, 16}), alleprae, 0, 999, {{{0, "0108"}, {6, "0808"}}}},
    {2008, laender({12}), alleprae, 0, 999, {{{0, "0804"}, {3, "0108"}}}},
    {2008, laender({17}), alleprae, 0, 999, {{{0, "0108"}, {3, "0408"}}}},
    // 2009
    {2009, laender({0, 7}), alleprae, 0, 999, {{{0, "1108"}, {2, "0309"}}}},
    {2009, laender({1, 5, 6, 9, 10, 12, 15}), alleprae, 0, 999, {{{0, "0108"}, {2, "0309"}}}},
    {2009, laender({3}), alleprae, 0, 999, {{{0, "0309"}, {6, "0709"}}}},
    {2009, laender({4}), alleprae, 0, 999, {{{0, "0108", nullptr, true}, {2, "0309", nullptr, true}}}},
    {2009, laender({8, 13, 14, 16}), alleprae, 0, 999, {{{0, "0808", nullptr, true}, {2, "0309", nullptr, true}}}},
    {2009, laender({11}), alleprae, 0, 999, {{{0, "0109"}, {2, "0309"}}}},
    {2009, laender({17}), alleprae, 0, 999, {{{0, "0309"}, bund(6, bundesseite, "279")}}},
    // 2010
    {2010,
     laender({0, 1, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}),
     alleprae,
     0,
     999,
     {{{0, "0309", "0110"}, {2, "0310"}}}},
    {2010, laender({2}), alleprae, 0, 999, {{{0, "0804"}, {7, "0810"}}}},
    {2010, laender({3}), ohnec, 0, 999, {{{0, "0310"}}}},
    {2010, laender({3}), nurc, 0, 999, {{bund(0, anlage13, "779")}}},
    {2010, laender({6}), alleprae, 0, 999, {{{0, "0309", "0110"}, {1, "0310", "0110"}, {2, "0410"}}}},
    {2010, laender({17}), alleprae, 0, 999, {{bund(0, anlage35, "779")}}},
    // 2011
    {2011, laender({0}), alleprae, 0, 999, {{{0, "0111"}, {3, "0411"}}}},
    {2011, laender({1}), alleprae, 0, 999, {{{0, "0111"}}}},
    {2011, laender({2}), alleprae, 0, 999, {{{0, "0310"}, {3, "0811"}}}},
    {2011, laender({3}), ohnec, 0, 999, {{{0, "0111"}, {7, "0811"}}}},
    {2011, laender({3}), nurc, 0, 999, {{bund(0, anlage13, "779")}}},
    {2011, laender({4, 8, 9, 10, 11, 13, 14, 15}), alleprae, 0, 999, {{{0, "0310", "0110"}, {2, "0310"}, {3, "0411"}}}},
    {2011, laender({5}), nura, 0, 10, {{{0, "0310", "0110"}, {2, "0310"}, {3, "0411"}}}},
    {2011, laender({5}), nura | bcwr, 0, 999, {{{0, "0310", "0110"}, {2, "0310"}, {3, "0411"}, {9, "1011"}}}},
    {2011, laender({5}), nuran, 0, 999, {{{0, "0310", "0110"}, {2, "0310"}, {3, "0411"}}}},
    {2011, laender({6}), alleprae, 0, 999, {{{0, "0410"}, {3, "0411"}}}},
    {2011, laender({7}), alleprae, 0, 999, {{{0, "0310", "0110"}, {2, "0310"}, {9, "1011"}}}},
    {2011, laender({12}), alleprae, 0, 999, {{{0, "0310", "0110"}, {2, "0310"}}}},
    {2011, laender({16}), alleprae, 0, 999, {{{0, "0310", "0110"}, {2, "0310"}, {9, "0411"}}}},
    {2011, laender({17}), alleprae, 0, 999, {{bund(0, anlage35, "779")}}},
    // 2012
    {2012, laender({0}), nura | nuran, 0, 12, {{{0, "0411"}, {2, "0312"}, {7, "0812"}}}},
    {2012, laender({0}), nuran, 0, 999, {{{0, "0411"}, {2, "0312"}, {7, "0812"}}}},
    {2012, laender({0}), nura, 0, 999, {{{0, "0411"}, {2, "0812"}}}},
    {2012, laender({0}), bcwr, 0, 999, {{{0, "0411"}, {7, "0812"}}}},
    {2012, laender({1}), alleprae, 0, 999, {{{0, "0112"}, {10, "1112"}}}},
    {2012, laender({2}), alleprae, 0, 999, {{{0, "0811"}}}},
    {2012, laender({3}), ohnec, 0, 999, {{{0, "0811"}}}},
    {2012, laender({3}), nurc, 0, 999, {{bund(0, anlage13, "779")}}},
    {2012, laender({4, 8, 9, 10, 11, 13, 14, 15}), alleprae, 0, 999, {{{0, "0112"}}}},
    {2012, laender({5}), nura, 0, 10, {{{0, "0310"}, {3, "0412"}, {9, "1012"}}}},
    {2012, laender({5}), nura, 0, 999, {{{0, "0310"}, {3, "1011"}, {9, "1012"}}}},
    {2012, laender({5}), bcwr, 0, 999, {{{0, "1011"}, {9, "1012"}}}},
    {2012, laender({5}), nuran, 0, 999, {{{0, "0310"}, {3, "0412"}, {9, "1012"}}}},
    {2012, laender({6}), alleprae, 0, 999, {{{0, "0410"}}}},
    {2012, laender({7}), alleprae, 0, 999, {{{0, "1011"}, {7, "1012"}}}},
    {2012, laender({12}), alleprae, 0, 999, {{{0, "0310"}}}},
    {2012, laender({16}), alleprae, 0, 999, {{{0, "0411"}, {3, "0112"}}}},
    {2012, laender({17}), alleprae, 0, 999, {{bund(0, anlage35, "779")}}},
};

// The year view: 2008 has its own dates; the later years show December's page, but for the
// Länder that have none there.
struct Jahresansicht {
    int jahr;
    uint32_t keine;     // Länder without a page
    // The bit only permits the December lookup; the page still has to come from beamtenzeilen.
    // Land 2 is set for 2009 but has no row in that year, so its path stays empty.
    uint32_t dezember;  // Länder with December's page
};
constexpr Jahresansicht jahresansichten[] = {
    {2009, laender({0}), alle & ~laender({0})},
    {2010, alle & ~laender({2, 3, 17}), laender({2, 3, 17})},
    {2011, laender({12}), alle & ~laender({12})},
    {2012, laender({12}), alle & ~laender({12})},
};
// Searched with month 0, so one step at 0 per row is enough. Länder 0 and 2 have no row and
// therefore no page in the 2008 year view.
const Beamtenzeile jahresansicht2008[] = {
    {2008, laender({1, 6, 9, 10, 13, 14, 15}), alleprae, 0, 999, {{{0, "0208"}}}},
    {2008, laender({3, 5, 12}), alleprae, 0, 999, {{{0, "0108"}}}},
    {2008, laender({4}), alleprae, 0, 999, {{{0, "0108", nullptr, true}}}},
    {2008, laender({7}), alleprae, 0, 999, {{{0, "1108"}}}},
    {2008, laender({8}), alleprae, 0, 999, {{{0, "0808", nullptr, true}}}},
    {2008, laender({11, 16}), alleprae, 0, 999, {{{0, "0808"}}}},
    {2008, laender({17}), alleprae, 0, 999, {{{0, "0408"}}}},
};

// Taking the array by reference lets the compiler deduce N, so the monthly rows and the 2008 year
// view share one search. It writes to `wahl` only when a step is found; otherwise the caller's
// link code and path stay as they were. The result tells whether a row matched, not whether it had
// a page.
template <size_t N>
bool beamtenseite(const Beamtenzeile (&zeilen)[N], const Tabellenfall& f, int monat, Linkwahl& wahl) {
    for (const Beamtenzeile& z : zeilen) {
        // Land and scheme are shift counts here and must not be negative. The shift binds tighter
        // than the &, so the lowest bit of the shifted mask is what gets tested.
        if (z.jahr != f.jahr || !(z.laender >> f.land & 1u) || !(z.praefixe >> f.schema & 1u) || f.gruppe < z.gvon ||
            f.gruppe > z.gbis)
            continue;
        const Stufe* gilt = stufeimmonat(z.stufen, monat);
        // The row has decided even without a page, so no later row is tried. As each row starts at
        // month 0, this happens only for a negative month.
        if (!gilt) return true;
        // A page outside the dated tables: its link code replaces the entry code and its path is
        // taken unchanged.
        if (gilt->code) {
            wahl.linkcode = gilt->code;
            wahl.pfad = gilt->seite;
            return true;
        }
        // Grade prefix, date, then the "W" if the step allows it. Scheme 0 in Land 4 in January
        // 2008 gives "A0108", or "A0108W" with the West switch at 1. In January 2010 Land 0 gives
        // "A0309", but "A0110" with the East flag.
        wahl.pfad = std::string(praefixe[f.schema]) + (f.ost == 1 && gilt->ost ? gilt->ost : gilt->seite) +
                    (gilt->w && f.west == 1 ? "W" : "");
        return true;
    }
    return false;
}

void beamtenwaehlen(const Tabellenfall& f, Linkwahl& wahl) {
    // Month indices 0 to 11 are real months; 12 and above mean the year view, handled below.
    if (f.monat < 12) {
        beamtenseite(beamtenzeilen, f, f.monat, wahl);
        return;
    }
    // 2008 is taken out first because jahresansichten has no entry for it.
    if (f.jahr == 2008) {
        beamtenseite(jahresansicht2008, f, 0, wahl);
        return;
    }
    // Index 11 is December. A Land outside the mask keeps an empty path: in 2010 only Länder 2, 3
    // and 17 get a page in the year view, though the others have pages month by month.
    for (const Jahresansicht& j : jahresansichten)
        if (j.jahr == f.jahr && (j.dezember >> f.land & 1u)) beamtenseite(beamtenzeilen, f, 11, wahl);
}

// ---- The online allowance table of civil servants, the same in every working year

struct Zulagenzeile {
    // Has neither year nor grade, so Land and month alone pick the page.
    uint32_t laender;
    Stufen stufen;
};
// No Land stands in two rows, so their order is free. Land 2 is in none and gets no allowance
// page.
const Zulagenzeile zulagenzeilen[] = {
    {laender({0}), {{{0, "Z0108"}, {7, "Z0808"}, {10, "Z1108"}}}},
    {laender({1, 6, 7, 9, 11, 15}), {{{0, "Z0108"}}}},
    {laender({3, 5, 8, 13, 14, 16, 17}), {{{0, "Z0804"}}}},
    {laender({4}), {{{0, "Z0108", nullptr, true}}}},
    {laender({10}), {{{0, "Z0804"}, {6, "Z0808"}}}},
    {laender({12}), {{{0, "Z0804"}, {3, "Z0108"}}}},
};
// Used for month 12 and above and read with month 0, so a step starting later would never be
// reached. Länder 0 and 2 have no row here.
const Zulagenzeile zulagenjahresansicht[] = {
    {laender({1, 3, 10}), {{{0, "Z0808"}}}},
    {laender({4}), {{{0, "Z0108", nullptr, true}}}},
    {laender({5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17}), {{{0, "Z0208"}}}},
    {laender({12}), {{{0, "Z0108"}}}},
};

// ---- Employees and the other schemes

constexpr int beliebig = -1;
// One rule: schemes, years, East flag (-1 either), groups, Länder, job option (-1 any, 0 the
// first, 1 any other); its link code (none: the entry code stays) and its pages by month. No
// pages: no page. `keinetabelle`: the scheme has no tables.
struct Angestelltenregel {
    // 64 bits, because scheme numbers run up to 37 and would not fit a 32-bit mask.
    uint64_t schemata;
    // Both years are included. A rule over several years applies its month steps anew in each of
    // them.
    int jvon, jbis;
    int ost;
    int gvon, gbis;
    uint32_t laender;
    int taetigkeit;
    // A code on the step in force goes before this one.
    const char* code;
    Stufen stufen;
    // Makes tabellenseitesetzen report that there are no tables, while a rule that merely has no
    // pages leaves the page text empty.
    bool keinetabelle = false;
    bool hessen = false;  // Land 7: the Hesse tariff-law site replaces the page
};
// The one being shifted must be 64 bits wide: shifting a 32-bit value by 32 or more, as for scheme
// 36, is undefined.
constexpr uint64_t sch(std::initializer_list<int> liste) {
    uint64_t maske = 0;
    for (int s : liste) maske |= uint64_t{1} << s;
    return maske;
}

// Base of the helpers below: a rule for all Länder and any job option. The others take a finished
// rule by value and return a changed copy, so calls can be nested, as in land(einfach(...),
// laender({6})).
Angestelltenregel r(uint64_t schemata, int jvon, int jbis, int ost, int gvon, int gbis, const char* code,
                    Stufen stufen) {
    return {schemata, jvon, jbis, ost, gvon, gbis, alle, beliebig, code, stufen};
}
// 0 to 999 stands for all groups; a negative group fits no rule.
Angestelltenregel einfach(uint64_t schemata, int jvon, int jbis, int ost, const char* code, Stufen stufen) {
    return r(schemata, jvon, jbis, ost, 0, 999, code, stufen);
}
Angestelltenregel land(Angestelltenregel regel, uint32_t maske) {
    regel.laender = maske;
    return regel;
}
// passt only tells zero from non-zero, so option 1 also covers 2, 3 and higher.
Angestelltenregel taetig(Angestelltenregel regel, int option) {
    regel.taetigkeit = option;
    return regel;
}
// The rule carries no steps, because angestelltewaehlen returns on the flag before it looks at
// pages.
Angestelltenregel ohnetabelle(uint64_t schemata, int jvon, int jbis, int ost) {
    Angestelltenregel regel = einfach(schemata, jvon, jbis, ost, "nnn", {});
    regel.keinetabelle = true;
    return regel;
}
Angestelltenregel hessisch(Angestelltenregel regel) {
    regel.hessen = true;
    return regel;
}

// W and O are compared directly with the East flag of the case and must keep its values 0 and 1. X
// is the -1 that passt lets through for both.
constexpr int W = 0, O = 1, X = beliebig;

// The BAT family and the workers: West and East pages of the 54 tables by number.
std::vector<Angestelltenregel> batregeln() {
    // The Hesse rules go in first. The general West rules further down cover the same schemes for
    // all Länder and would otherwise win for Land 7 too.
    std::vector<Angestelltenregel> regeln;
    struct Hessen {
        int schema;
        const char* seite2008;  // nullptr: as West
        bool index;             // 2009 to 2011 from April the Hesse index
    };
    const Hessen hessen[] = {
        {28, "BAT-Hessen/Grundverguetungen", true},      {29, "BAT-Hessen/Grundverguetungen", true},
        {31, "BAT-Hessen/Kr-Grundverguetungen", true},   {33, "BAT-Hessen/Monatstabellenloehne", true},
        {36, "BAT-Hessen/Ausbildungsverguetung", false}, {37, "BAT-Hessen/Praktikantenentgelt", false}};
    for (const Hessen& h : hessen) {
        regeln.push_back(land(einfach(sch({h.schema}), 2008, 2008, W, "130", {{{0, h.seite2008}}}), laender({7})));
        // Schemes 36 and 37 have a Hesse page for 2008 only; from 2009 their Land 7 cases run on
        // to the general rules.
        if (h.index) {
            // Until March the Hesse cases use the same West page as the other Länder, so these
            // names must agree with the `west` entries of `bat` below.
            const char* west = h.schema == 31 ? "t_w_54_5" : "t_w_54_1";
            // The rule itself has no code, so the entry code stays until March. From April (index
            // 3) the step brings its own: scheme 28 in April 2009 gives code "130" with
            // "BAT-Hessen/Index".
            regeln.push_back(land(einfach(sch({h.schema}), 2009, 2011, W, nullptr,
                                          {{{0, west}, {3, "BAT-Hessen/Index", nullptr, false, "130"}}}),
                                  laender({7})));
        }
    }
    struct Bat {
        int schema;
        const char* west;
        const char* ost;  // "" no page
    };
    const Bat bat[] = {{28, "t_w_54_1", ""},         {29, "t_w_54_1", ""},         {30, "t_w_54_3", "VKA-Ost-07-2007"},
                       {31, "t_w_54_5", "t_o_54_5"}, {33, "t_w_54_1", "t_o_54_1"}, {34, "t_w_54_2", "t_o_54_2"},
                       {35, "t_w_54_3", "t_o_54_3"}};
    for (const Bat& b : bat) {
        // The East rule must come before the rule for either region. For schemes 28 and 29 its
        // page is the empty string: it still matches, and so keeps East cases off the West page.
        // From 2011 no East rule fits, and East cases get the West page.
        regeln.push_back(einfach(sch({b.schema}), 2008, 2010, O, nullptr, {{{0, b.ost}}}));
        regeln.push_back(einfach(sch({b.schema}), 2008, 2012, X, nullptr, {{{0, b.west}}}));
    }
    // The East pass comes first for the same reason.
    for (int ost : {O, X}) {
        const int bis = ost == O ? 2010 : 2012;
        const bool o = ost == O;
        regeln.push_back(r(sch({36}), 2008, bis, ost, 0, 2, nullptr, {{{0, o ? "t_o_54_11" : "t_w_54_11"}}}));
        regeln.push_back(r(sch({36}), 2008, bis, ost, 3, 3, nullptr, {{{0, o ? "t_o_54_12" : "t_w_54_12"}}}));
        regeln.push_back(r(sch({37}), 2008, bis, ost, 0, 8, nullptr, {{{0, o ? "t_o_54_13" : "t_w_54_13"}}}));
        regeln.push_back(r(sch({37}), 2008, bis, ost, 10, 10, nullptr, {{{0, o ? "t_o_54_14" : "t_w_54_14"}}}));
        // Catches groups without a page, such as group 9 of scheme 37. In the East pass it also
        // stops those cases before they reach the rules for either region.
        regeln.push_back(einfach(sch({36, 37}), 2008, bis, ost, nullptr, {}));
    }
    return regeln;
}

// Collects all rules in the order in which they are tried. Within a scheme the narrow rules come
// first, and a rule without pages often closes it for the groups or Länder left over. A rule added
// after one that already covers its cases has no effect.
std::vector<Angestelltenregel> angestelltenregeln() {
    std::vector<Angestelltenregel> v;
    auto add = [&v](Angestelltenregel regel) { v.push_back(regel); };
    // Church guidelines: the East appendix on its own site; otherwise the region's page.
    add(einfach(sch({8}), 2008, 2010, O, nullptr, {{{0, "avr-anlage03-ost"}}}));
    // Stands before the regional rows, which hold for both regions, so until 2010 an East case
    // gets the appendix even in Länder 0, 1, 3 and 10.
    add(einfach(sch({9}), 2008, 2010, O, nullptr, {{{0, "avr-anlage03a-ost"}}}));
    struct Kirche {
        int schema, jvon, jbis, land;
        Stufen stufen;
    };
    const Kirche kirche[] = {
        {8, 2008, 2008, 0, {{{0, "0/3-1"}, {6, "0/3-2"}}}},
        {8, 2008, 2008, 1, {{{0, "1/Anlage3"}, {6, "1/Anlage3-2"}}}},
        {8, 2008, 2008, 3, {{{0, "3/3-2008"}}}},
        {8, 2008, 2008, 10, {{{0, "10/3-2008"}}}},
        {9, 2008, 2008, 0, {{{0, "0/3a-1"}, {6, "0/3a-2"}}}},
        {9, 2008, 2008, 1, {{{0, "1/Anlage3a"}, {6, "1/Anlage3a-2"}}}},
        {9, 2008, 2008, 3, {{{0, "3/3a-2008"}}}},
        {9, 2008, 2008, 10, {{{0, "10/3a-2008"}}}},
        {8, 2009, 2012, 0, {{{0, "0/3-4"}}}},
        {8, 2009, 2012, 1, {{{0, "1/Anlage3-2009"}}}},
        {8, 2009, 2012, 3, {{{0, "3/3-2009"}}}},
        {8, 2009, 2012, 10, {{{0, "10/3-2009"}}}},
        {9, 2009, 2012, 0, {{{0, "0/3a-4"}}}},
        {9, 2009, 2012, 1, {{{0, "1/Anlage3a-2009"}}}},
        {9, 2009, 2012, 3, {{{0, "3/3a-2009"}}}},
        {9, 2009, 2012, 10, {{{0, "10/3a-2009"}}}},
    };
    for (const Kirche& k : kirche)
        add(land(einfach(sch({k.schema}), k.jvon, k.jbis, X, "198", k.stufen), laender({k.land})));
    // For Länder without a row above, the path is empty but the link code still becomes "198".
    add(einfach(sch({8, 9}), 2008, 2012, X, "198", {}));

    // TVöD of the Federation and the municipalities.
    add(einfach(sch({10}), 2008, 2008, W, nullptr, {{{0, "Bund-West-01-2008"}}}));
    add(einfach(sch({10}), 2008, 2008, O, nullptr, {{{0, "Bund-Ost-01-2008"}, {3, "Bund-04-2008"}}}));
    add(einfach(sch({10}), 2009, 2009, X, nullptr, {{{0, "Bund-01-2009"}}}));
    add(einfach(sch({10}), 2010, 2010, X, nullptr, {{{0, "2010Bund"}}}));
    // Index 7 is August: "20111Bund" holds from January to July, "20118Bund" from August on and
    // through 2012. The schemes below that change in 2011 follow the same pattern.
    add(einfach(sch({10}), 2011, 2011, X, nullptr, {{{0, "20111Bund"}, {7, "20118Bund"}}}));
    add(einfach(sch({10}), 2012, 2012, X, nullptr, {{{0, "20118Bund"}}}));
    // Scheme 16 is missing here, unlike in the next lines, because its 2008 West cases depend on
    // the group and are handled with scheme 13 below.
    add(einfach(sch({12, 14}), 2008, 2008, W, nullptr, {{{0, "VKA-West-01-2008"}}}));
    add(einfach(sch({12, 14, 16}), 2008, 2008, O, nullptr, {{{0, "VKA-Ost-01-2008"}, {3, "VKA-Ost-04-2008"}}}));
    add(einfach(sch({12, 14, 16}), 2009, 2009, W, nullptr, {{{0, "VKA-West-01-2009"}}}));
    add(einfach(sch({12, 14, 16}), 2009, 2009, O, nullptr, {{{0, "VKA-Ost-01-2009"}}}));
    add(einfach(sch({12}), 2010, 2010, X, nullptr, {{{0, "2010VKA"}}}));
    add(einfach(sch({14}), 2010, 2010, X, nullptr, {{{0, "2010SundE"}}}));
    add(einfach(sch({12}), 2011, 2011, X, nullptr, {{{0, "20111VKA"}, {7, "20118VKA"}}}));
    add(einfach(sch({14}), 2011, 2011, X, nullptr, {{{0, "20111SundE"}, {7, "20118SundE"}}}));
    add(einfach(sch({12}), 2012, 2012, X, nullptr, {{{0, "20118VKA"}}}));
    add(einfach(sch({14}), 2012, 2012, X, nullptr, {{{0, "20118SundE"}}}));

    // TVöD-K (13) and, in the West until 2009, TVöD-S (16): nursing groups and the doctors' groups.
    for (int s : {13, 16}) {
        // The two schemes share their page names but reach them through different link codes.
        const char* pflege = s == 13 ? "147" : "136";
        add(r(sch({s}), 2008, 2008, W, 0, 14, pflege, {{{0, "Kr-Anwendung-West-1-08"}}}));
        add(r(sch({s}), 2008, 2008, W, 19, 25, pflege, {{{0, "Kr-Anwendung-West-1-08"}}}));
        // Groups 15 to 18 lie between the two nursing ranges and have pages under a code of their
        // own; the change at index 3 is April.
        add(r(sch({s}), 2008, 2008, W, 15, 18, "130",
              {{{0, "TV-Aerzte/TVKAE-0-07-07"}, {3, "TV-Aerzte/TVKAE-04-08"}}}));
        // Only groups above 25 get this far.
        add(r(sch({s}), 2008, 2008, W, 0, 999, pflege, {}));
    }
    // Only scheme 13 from here: the 2009 cases of scheme 16 were covered above with schemes 12 and
    // 14.
    add(r(sch({13}), 2009, 2009, W, 0, 14, "147", {{{0, "Kr-Anwendung-West-1-09"}}}));
    add(r(sch({13}), 2009, 2009, W, 19, 25, "147", {{{0, "Kr-Anwendung-West-1-09"}}}));
    add(r(sch({13}), 2009, 2009, W, 15, 18, "130", {{{0, "TV-Aerzte/TVKAE-01-09"}}}));
    add(r(sch({13}), 2009, 2009, W, 0, 999, "147", {}));
    // The same pages on both sides of groups 15 to 18, which have their own rules after the loop.
    for (auto [von, bis] : {std::pair{0, 14}, std::pair{19, 25}}) {
        add(r(sch({13}), 2008, 2008, O, von, bis, "147",
              {{{0, "Kr-Anwendung-Ost-1-08"}, {3, "Kr-Anwendung-Ost-4-08"}}}));
        add(r(sch({13}), 2009, 2009, O, von, bis, "147", {{{0, "Kr-Anwendung-Ost-1-09"}}}));
    }
    add(r(sch({13}), 2008, 2008, O, 15, 18, "147", {{{0, "Tabelle-Ost-Arzt-07-07"}}}));
    add(r(sch({13}), 2009, 2009, O, 15, 18, "130", {{{0, "TV-Aerzte/TVKAE-01-09"}}}));
    add(r(sch({13}), 2008, 2009, O, 0, 999, "147", {}));
    // From 2010 neither group nor region matters, and both schemes share one page.
    add(einfach(sch({13, 16}), 2010, 2010, X, "132", {{{0, "2010KR"}}}));
    add(einfach(sch({13, 16}), 2011, 2011, X, "132", {{{0, "20111KR"}, {7, "20118KR"}}}));
    add(einfach(sch({13, 16}), 2012, 2012, X, "132", {{{0, "20118KR"}}}));

    // TV-Länder; in Hesse (from 2010 its West cases) the state's own agreement.
    for (auto [von, bis] : {std::pair{0, 14}, std::pair{19, 25}}) {
        // Again the groups on both sides of 15 to 18; index 4 in the East rows is May, index 2
        // March.
        add(r(sch({11}), 2008, 2008, W, von, bis, "135", {{{0, "TVLA2"}}}));
        add(r(sch({11}), 2008, 2008, O, von, bis, "135", {{{0, "TVL-B2"}, {4, "TVL-B3"}}}));
        add(r(sch({11}), 2009, 2009, O, von, bis, "135", {{{0, "TVL-B3"}, {2, "TVL2009O"}}}));
        add(hessisch(r(sch({11}), 2010, 2010, X, von, bis, "135", {{{0, "TVL2009W"}, {2, "TVL2010"}}})));
        add(hessisch(r(sch({11}), 2011, 2011, X, von, bis, "135", {{{0, "TVL2010"}, {3, "TVL2011"}}})));
        add(hessisch(r(sch({11}), 2012, 2012, X, von, bis, "135", {{{0, "TVL2012"}}})));
    }
    // West 2009 has a single rule for all groups, 15 to 18 included, so it can stand outside the
    // loop.
    add(r(sch({11}), 2009, 2009, W, 0, 999, "135", {{{0, "TVLA2"}, {2, "TVL2009W"}}}));
    add(r(sch({11}), 2008, 2008, W, 15, 18, nullptr, {{{0, "TVL-AE-W-1-08"}}}));
    // Must stand before the next rule, which holds for both regions and would take the East cases
    // of 2010.
    add(r(sch({11}), 2008, 2010, O, 15, 18, nullptr, {{{0, "TVL-AE-O-11-06"}, {4, "TVL-AE-O-5-08"}}}));
    add(hessisch(r(sch({11}), 2010, 2012, X, 15, 18, nullptr, {{{0, "TVL-AE-W-1-08"}}})));
    // Has no pages, yet the Hesse mark still counts: a Land 7 case with a group above 25 is sent
    // to the Hesse site, while other Länder get an empty path.
    add(hessisch(einfach(sch({11}), 2010, 2012, X, nullptr, {})));
    add(einfach(sch({11}), 2008, 2009, X, nullptr, {}));

    // TVöD-F (15).
    const Angestelltenregel f15[] = {
        r(sch({15}), 2008, 2008, W, 0, 3, nullptr, {{{0, "TVLAE-W-1-08"}}}),
        r(sch({15}), 2008, 2008, O, 0, 3, nullptr, {{{0, "TVLAE-O-11-06"}, {4, "TVLAE-OST-5-08"}}}),
        r(sch({15}), 2009, 2009, W, 0, 3, nullptr, {{{0, "TVLAE-W-1-08"}, {4, "TVLAE-W-5-09"}}}),
        r(sch({15}), 2009, 2009, O, 0, 3, nullptr, {{{0, "TVLAE-OST-5-08"}, {4, "TVLAE-O-5-09"}}}),
        r(sch({15}), 2010, 2011, W, 0, 3, nullptr, {{{0, "TVLAE-W-5-09"}, {7, "TVLAE-8-10"}}}),
        r(sch({15}), 2010, 2010, O, 0, 3, nullptr, {{{0, "TVLAE-O-1-10"}, {7, "TVLAE-8-10"}}}),
        r(sch({15}), 2011, 2011, O, 0, 3, nullptr, {{{0, "TVLAE-O-5-09"}, {7, "TVLAE-8-10"}}}),
        r(sch({15}), 2012, 2012, X, 0, 3, nullptr, {{{0, "TVLAE-8-10"}}}),
        r(sch({15}), 2008, 2008, W, 4, 7, nullptr, {{{0, "TVKAE-W-08-06"}, {3, "TVKAE-4-08"}}}),
        r(sch({15}), 2008, 2008, O, 4, 7, nullptr, {{{0, "TVKAE-0-07-07"}, {3, "TVKAE-4-08"}}}),
        r(sch({15}), 2009, 2012, X, 4, 7, nullptr, {{{0, "TVKAE-1-09"}}}),
        r(sch({15}), 2008, 2008, W, 8, 11, "135", {{{0, "TVL-AE-W-1-08"}}}),
        r(sch({15}), 2008, 2008, O, 8, 11, "135", {{{0, "TVL-AE-O-11-06"}, {4, "TVL-AE-O-5-08"}}}),
        r(sch({15}), 2009, 2009, W, 8, 11, "135", {{{0, "TVL-AE-W-1-08"}, {2, "TVL-AE-W-3-09"}}}),
        r(sch({15}), 2009, 2009, O, 8, 11, "135", {{{0, "TVL-AE-O-5-08"}, {2, "TVL-AE-O-3-09"}}}),
        r(sch({15}), 2010, 2010, W, 8, 11, "135", {{{0, "TVL-AE-W-3-09"}, {2, "TVL-AE-W-3-10"}}}),
        r(sch({15}), 2010, 2010, O, 8, 11, "135", {{{0, "TVL-AE-O-3-09"}, {2, "TVL-AE-W-3-10"}}}),
        r(sch({15}), 2011, 2011, X, 8, 11, "135", {{{0, "TVL-AE-W-3-10"}, {2, "TVL-AE-0411"}}}),
        r(sch({15}), 2012, 2012, X, 8, 11, "135", {{{0, "TVL-AE-0112"}}}),
        r(sch({15}), 2008, 2008, X, 12, 15, "135", {{{0, "TVLA2"}}}),
        r(sch({15}), 2009, 2009, X, 12, 15, "135", {{{0, "TVLA2"}, {2, "TVL2009W"}}}),
        r(sch({15}), 2010, 2010, X, 12, 15, "135", {{{0, "TVL2009W"}, {2, "TVL2010"}}}),
        r(sch({15}), 2011, 2011, X, 12, 15, "135", {{{0, "TVL2010"}, {2, "TVL2011"}}}),
        r(sch({15}), 2012, 2012, X, 12, 15, "135", {{{0, "TVL2010"}}}),
        r(sch({15}), 2008, 2008, W, 16, 17, "136", {{{0, "Tabelle-Arzt-W-01-08"}, {3, "Tabelle-Arzt-4-08"}}}),
        r(sch({15}), 2008, 2008, O, 16, 17, "136", {{{0, "Tabelle-Arzt-Ost-01-08"}, {3, "Tabelle-Arzt-4-08"}}}),
        r(sch({15}), 2009, 2012, X, 16, 17, "136", {{{0, "Tabelle-Arzt-1-09"}}}),
        einfach(sch({15}), 2008, 2012, X, nullptr, {}),
    };
    // The groups fall into five blocks: 0 to 3 and 4 to 7 keep the entry code, 8 to 11 and 12 to
    // 15 use "135", 16 and 17 use "136". Higher groups reach the last row, which has no pages.
    v.insert(v.end(), std::begin(f15), std::end(f15));

    // TVöD-AOK (17).
    const Angestelltenregel aok[] = {
        r(sch({17}), 2008, 2008, W, 0, 14, "135", {{{0, "KRW0108"}}}),
        r(sch({17}), 2008, 2008, W, 15, 18, "143", {{{0, "TVLAE-W-1-08"}}}),
        r(sch({17}), 2008, 2008, W, 19, 19, "135", {{{0, "TVL_A2"}}}),
        r(sch({17}), 2008, 2008, O, 0, 14, "135", {{{0, "KROst0108"}, {4, "KROst0508"}}}),
        r(sch({17}), 2008, 2009, O, 15, 18, "143", {{{0, "TVLAE-O-11-06"}, {4, "TVLAE-O-1-08"}}}),
        r(sch({17}), 2008, 2009, O, 19, 19, "135", {{{0, "TVL_B1"}, {4, "TVL_B2"}}}),
        r(sch({17}), 2009, 2009, W, 0, 14, "135", {{{0, "KRW0108"}, {2, "KRW0309"}}}),
        r(sch({17}), 2009, 2009, W, 15, 18, "143", {}),
        r(sch({17}), 2009, 2012, W, 19, 19, "135", {{{0, "TVL_A2"}}}),
        r(sch({17}), 2009, 2009, O, 0, 14, "135", {{{0, "KROst0508"}, {4, "KROst0309"}}}),
        r(sch({17}), 2010, 2010, W, 0, 14, "135", {{{0, "KRW0309"}, {2, "KR0310"}}}),
        r(sch({17}), 2010, 2012, W, 15, 18, "143", {{{0, "TVLAE-W-1-08"}}}),
        r(sch({17}), 2010, 2010, O, 0, 14, "135", {{{0, "KROst0110"}, {2, "KR0310"}}}),
        r(sch({17}), 2010, 2010, O, 15, 18, "143", {{{0, "TVLAE-O-11-06"}, {2, "TVLAE-O-1-08"}}}),
        r(sch({17}), 2010, 2010, O, 19, 19, "135", {{{0, "TVL_B1"}, {2, "TVL_B2"}}}),
        r(sch({17}), 2011, 2011, X, 0, 14, "135", {{{0, "KR0310"}, {3, "KR0411"}}}),
        r(sch({17}), 2012, 2012, X, 0, 14, "135", {{{0, "KR0112"}}}),
        r(sch({17}), 2011, 2012, X, 15, 18, "143", {{{0, "TVLAE-W-1-08"}}}),
        r(sch({17}), 2011, 2012, X, 19, 19, "135", {{{0, "TVL_A2"}}}),
        einfach(sch({17}), 2008, 2012, X, nullptr, {}),
    };
    // Three blocks: groups 0 to 14, 15 to 18, and 19. The row for West 2009, groups 15 to 18, has
    // no pages but a code, so such a case ends there with "143" and an empty path. Groups above 19
    // reach the last row.
    v.insert(v.end(), std::begin(aok), std::end(aok));

    // Drivers: the federal agreement by the job option (0 the former drivers, else the new).
    for (int neu : {0, 1}) {
        // `neu` is both the option the rule is tied to and the choice of page: 0 takes the first
        // name, 1 the second.
        auto k = [neu](const char* vorh, const char* neue) { return neu ? neue : vorh; };
        add(taetig(einfach(sch({18}), 2008, 2008, W, nullptr, {{{0, k("Kraft-B-vorh-2008", "Kraft-B-neu-2008")}}}),
                   neu));
        add(taetig(einfach(sch({18}), 2009, 2009, X, nullptr, {{{0, k("Kraft-B-vorh-2009", "Kraft-B-neu-2009")}}}),
                   neu));
        add(taetig(einfach(sch({18}), 2010, 2010, W, nullptr, {{{0, k("Kraft-B-vorh-2010", "Kraft-B-neu-2010")}}}),
                   neu));
        // East cases of 2010 stay on the 2009 pages, which is why that year needs a rule per
        // region.
        add(taetig(einfach(sch({18}), 2010, 2010, O, nullptr, {{{0, k("Kraft-B-vorh-2009", "Kraft-B-neu-2009")}}}),
                   neu));
        add(taetig(einfach(sch({18}), 2011, 2012, X, nullptr,
                           {{{0, k("Kraft-B-vorh-2011", "Kraft-B-neu-2011")},
                             {7, k("Kraft-B-vorh-20118", "Kraft-B-neu-20118")}}}),
                   neu));
    }
    // Holds for any job option; the option rules for 2008 above are West only.
    add(einfach(sch({18}), 2008, 2008, O, nullptr, {{{0, "Kraft-B_A4"}}}));
    // Land 6 has its own page and must come before the rule for all Länder that follows.
    add(land(einfach(sch({19}), 2008, 2009, W, nullptr, {{{0, "Kraft-L_A2b"}}}), laender({6})));
    add(einfach(sch({19}), 2008, 2009, W, nullptr, {{{0, "Kraft-L_1b"}}}));
    add(einfach(sch({19}), 2008, 2009, O, nullptr, {{{0, "Kraft-L_3b"}, {4, "Kraft-L_3c"}}}));
    struct Fahrer {
        uint32_t laender;
        // First index is the year minus 2010, second is 0 before April and 1 from April on.
        const char* seiten[3][2];  // 2010 to 2012: until March (April 2011), from April
    };
    const Fahrer fahrer[] = {
        {laender({0, 1, 9, 10, 11, 12, 15}),
         {{"Kraft-L-W-0309", "Kraft-L-W-0310"},
          {"Kraft-L-W-0310", "Kraft-L-W-0411"},
          {"Kraft-L-W-0112", "Kraft-L-W-0112"}}},
        {laender({4, 8, 13, 14, 16}),
         {{"Kraft-L-O-0309", "Kraft-L-O-0310"},
          {"Kraft-L-O-0310", "Kraft-L-O-0411"},
          {"Kraft-L-O-0112", "Kraft-L-O-0112"}}},
        {laender({6}),
         {{"Kraft-L-HH-0309", "Kraft-L-HH-0310"},
          {"Kraft-L-HH-0310", "Kraft-L-HH-0411"},
          {"Kraft-L-HH-0112", "Kraft-L-HH-0112"}}},
    };
    for (const Fahrer& fa : fahrer)
        for (int j = 0; j < 3; ++j)
            add(land(einfach(sch({19}), 2010 + j, 2010 + j, X, nullptr, {{{0, fa.seiten[j][0]}, {3, fa.seiten[j][1]}}}),
                     fa.laender));
    // Reached by Länder 2, 3, 5, 7 and 17, which are in none of the three sets.
    add(einfach(sch({19}), 2010, 2012, X, nullptr, {}));

    // Trainees (20) and interns (21) of the TVöD.
    auto azubiwest = [&](int jvon, int jbis, int ost) {
        add(r(sch({20}), jvon, jbis, ost, 0, 0, nullptr, {{{0, "BBiG-8"}}}));
        add(r(sch({20}), jvon, jbis, ost, 2, 2, nullptr, {{{0, "BBiG-8"}}}));
        // Groups 1 and 4 have their pages under another link code, so each group needs a rule of
        // its own.
        add(r(sch({20}), jvon, jbis, ost, 1, 1, "130", {{{0, "TVA-L-BBiG/TVA-LB-8"}}}));
        add(r(sch({20}), jvon, jbis, ost, 3, 3, nullptr, {{{0, "TVA-Pflege8"}}}));
        add(r(sch({20}), jvon, jbis, ost, 4, 4, "130", {{{0, "TVA-L-BBiG/TVA-LP-8"}}}));
    };
    auto azubiost = [&](int jvon, int jbis, int ost) {
        // In this set group 1 shares the page of groups 0 and 2, and group 4 has no rule, so it
        // ends at the closing rule without a page.
        add(r(sch({20}), jvon, jbis, ost, 0, 2, nullptr, {{{0, "BBiG-8"}}}));
        add(r(sch({20}), jvon, jbis, ost, 3, 3, nullptr, {{{0, "TVA-Pflege8"}}}));
    };
    azubiwest(2008, 2009, W);
    azubiost(2008, 2009, O);
    azubiost(2010, 2010, W);
    azubiwest(2010, 2010, O);
    azubiwest(2011, 2012, X);
    add(einfach(sch({20}), 2008, 2012, X, nullptr, {}));
    // Must stand before the next rule, which would otherwise give these East cases a page. From
    // 2011 it no longer fits, and they do get that page.
    add(ohnetabelle(sch({21}), 2008, 2010, O));
    add(r(sch({21}), 2008, 2012, X, 0, 3, "130", {{{0, "TVPoeD/TVPoeD-8-Entgelt"}}}));
    add(einfach(sch({21}), 2008, 2012, X, "130", {}));

    // Other agreements and the schemes without tables.
    add(einfach(sch({22}), 2008, 2008, W, "149", {{{0, "Tariftabelle-2008-West"}}}));
    add(einfach(sch({22}), 2008, 2009, O, "149", {{{0, "Tariftabelle-2008-Ost"}}}));
    add(einfach(sch({22}), 2009, 2009, W, "149", {{{0, "Tariftabelle-2009-West"}}}));
    add(einfach(sch({22}), 2010, 2010, X, "149", {{{0, "2010"}}}));
    add(einfach(sch({22}), 2011, 2012, X, "149", {{{0, "2011"}}}));
    add(ohnetabelle(sch({23}), 2008, 2010, O));
    // The remaining cases of scheme 23 get an empty page text, not the no-table message of the
    // line above.
    add(einfach(sch({23}), 2008, 2012, X, nullptr, {}));
    add(einfach(sch({24}), 2008, 2012, X, "111", {{{0, "20415"}}}));
    add(ohnetabelle(sch({25, 26, 27, 32}), 2008, 2012, X));

    // These rules cover schemes 28 to 31 and 33 to 37, which appear in no rule above, so their
    // place at the end is harmless. Their order among themselves must be kept.
    const auto bat = batregeln();
    v.insert(v.end(), bat.begin(), bat.end());
    return v;
}

const std::vector<Angestelltenregel>& regeln() {
    // Built once, on the first call, and shared from then on. The rules hold bare pointers, which
    // stay valid because the page names and codes are string literals.
    static const std::vector<Angestelltenregel> alleregeln = angestelltenregeln();
    return alleregeln;
}

// The scheme is a shift count on a 64-bit mask and must lie in 0 to 63; the Land must not be
// negative. The job option is compared as zero against non-zero.
bool passt(const Angestelltenregel& r, const Tabellenfall& f) {
    return (r.schemata >> f.schema & 1u) && f.jahr >= r.jvon && f.jahr <= r.jbis && (r.ost == X || r.ost == f.ost) &&
           f.gruppe >= r.gvon && f.gruppe <= r.gbis && (r.laender >> f.land & 1u) &&
           (r.taetigkeit == beliebig || (r.taetigkeit == 0) == (f.taetigkeit == 0));
}

void angestelltewaehlen(const Tabellenfall& f, Tabellenwahl& ergebnis) {
    // The year view shows December's table.
    const int monat = f.monat >= 12 ? 11 : f.monat;
    // The first fitting rule ends the search, even when it yields no page. If none fits, the entry
    // code and the empty path set by the caller stay.
    for (const Angestelltenregel& r : regeln()) {
        if (!passt(r, f)) continue;
        if (r.keinetabelle) {
            ergebnis.keinetabelle = true;
            ergebnis.wahl = {"nnn", "", 0};
            return;
        }
        // The rule's code replaces the entry code, and the code of the step in force replaces
        // both, so these lines must keep their order.
        if (r.code) ergebnis.wahl.linkcode = r.code;
        const Stufe* gilt = stufeimmonat(r.stufen, monat);
        if (gilt && gilt->code) ergebnis.wahl.linkcode = gilt->code;
        // Without a step in force the path is empty, which is how a rule without pages says that
        // there is none.
        ergebnis.wahl.pfad = gilt ? gilt->seite : "";
        // The Hesse tariff law lies on a site of its own, which "Seiten.txt" names.
        if (r.hessen && f.land == 7 && (f.jahr > 2010 || f.ost == 0)) ergebnis.wahl = {"000", "@tarifrechthessen", 0};
        return;
    }
}

}  // namespace

// Works on the case passed in and touches no program state itself, so it can be called for any
// case. An empty path in the result means that there is no page.
Tabellenwahl tabellenseitewaehlen(const Tabellenfall& fall) {
    Tabellenwahl ergebnis;
    const int s = fall.schema;
    // These schemes start with an empty link code instead of their entry code; a rule may still
    // set one, as for scheme 21.
    const bool ohneeintrag = s == 21 || s == 23 || (s >= 25 && s <= 27) || s == 32;
    ergebnis.wahl.linkcode = ohneeintrag ? "" : tabellenlinkcode(s);
    // The rows and rules cover 2008 to 2012 only. Leaving here also keeps a negative scheme from
    // being used as a shift count.
    if (fall.jahr < 2008 || fall.jahr > 2012 || s < 0) return ergebnis;
    // Schemes 6 and 7 fall into neither branch and keep their entry code with an empty path.
    if (s <= 5)
        beamtenwaehlen(fall, ergebnis.wahl);
    else if (s >= 8)
        angestelltewaehlen(fall, ergebnis);
    return ergebnis;
}

// Gives the allowance page under the fixed link code "119". The path stays empty for a Land
// without a row or outside 0 to 17.
Linkwahl zulagenseitewaehlen(int land, int monat, int west) {
    Linkwahl wahl{"119", "", 0};
    const bool jahresansicht = monat >= 12;
    // The two tables differ in length, so they are viewed as spans to give both branches of the
    // choice one type.
    for (const Zulagenzeile& z : jahresansicht ? std::span<const Zulagenzeile>(zulagenjahresansicht)
                                               : std::span<const Zulagenzeile>(zulagenzeilen)) {
        // The range test must come before the shift, since a negative Land is no valid shift
        // count.
        if (land < 0 || land > 17 || !(z.laender >> land & 1u)) continue;
        // The year-view rows have a single step at 0, hence month 0 there. Land 4 in January gives
        // "Z0108", or "Z0108W" with the West switch at 1.
        if (const Stufe* gilt = stufeimmonat(z.stufen, jahresansicht ? 0 : monat))
            wahl.pfad = std::string(gilt->seite) + (gilt->w && west == 1 ? "W" : "");
        break;
    }
    return wahl;
}

// The case must already stand in Fallkopf, ostgebiet and leistungsmerker when this is called; only
// the year is passed in. The result replaces zwischentext.
void tabellenseitesetzen(int jahr) {
    Tabellenfall fall;
    fall.jahr = jahr;
    fall.schema = Fallkopf[4];
    fall.land = Fallkopf[2];
    fall.monat = Fallkopf[20];
    fall.gruppe = Fallkopf[5];
    fall.taetigkeit = Fallkopf[6];
    fall.ost = ostgebiet;
    fall.west = leistungsmerker[1];
    const Tabellenwahl gewaehlt = tabellenseitewaehlen(fall);
    // Cleared before the no-table exit, so that no page of an earlier case is left behind.
    zwischentext.clear();
    if (gewaehlt.keinetabelle) {
        keinetabellenmelden();
        return;
    }
    // Fetched again because the choice may have overwritten the link code it started with. A
    // negative scheme has no entry code, and its path is empty anyway.
    const std::string eingang = fall.schema >= 0 ? tabellenlinkcode(fall.schema) : "";
    // The row icon opens with the scheme's entry code; a page elsewhere names its own.
    if (gewaehlt.wahl.pfad.empty() || gewaehlt.wahl.linkcode == eingang)
        zwischentext = gewaehlt.wahl.pfad;
    else
        zwischentext = "@" + gewaehlt.wahl.linkcode + "|" + gewaehlt.wahl.pfad;
}

}  // namespace soldara
