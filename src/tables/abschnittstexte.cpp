/*
 * Puts together the row names and column captions of one pay-table section from its number, the
 * two areas, the year and the month. `abschnittstexte` runs one chain of branches for the names
 * and a second, separate one for the captions; both start from empty texts, so whatever no branch
 * fills stays empty. Names that depend on the section alone come mostly from the table
 * `namensregeln`, those that vary with date or area from code. For the allowance sections
 * `zulagennamen` picks the names, and `zulagenbasis` the first catalogue record from which
 * `zulagentexte` reads the captions. Nothing is kept between calls.
 */
#include "tables/abschnittstexte.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace soldara {

namespace {

// Row names from a range of catalogue records, followed by fixed texts for the next rows.
struct Namensregel {
    std::initializer_list<int> abschnitte;
    int von, bis;
    // These go on in the row after the range, whose two ends both count: for section 17 the
    // records 3304 to 3318 fill rows 1 to 15 and the five texts rows 16 to 20.
    std::initializer_list<std::string_view> danach;
};

// The search stops at the first rule that lists a section, so a section belongs in one rule only.
// Sections 13 and 32 share a range but not the extra row, hence their separate rules.
const Namensregel namensregeln[] = {
    {{1, 7}, 3023, 3034, {}},
    {{2, 8}, 3035, 3038, {}},
    {{3, 9}, 3040, 3049, {}},
    {{4, 10}, 3301, 3303, {}},
    {{5}, 3051, 3056, {"Mittlerer Dienst (A6 - A9)", "Rechtspflegeranwärter (A9 West)"}},
    {{6}, 3001, 3021, {}},
    {{12}, 4410, 4426, {"Praktikanten", "Pflegeschüler", "Auszubildende"}},
    {{13}, 3097, 3110, {"Verg.Gr. KR XIV"}},
    {{32}, 3097, 3110, {}},
    {{17}, 3304, 3318, {"Ä1 Arzt", "Ä2 Facharzt", "Ä3 Oberarzt", "Ä4 Chefarzt-Vertreter", "Entgeltstufe S 11 SundE"}},
    {{19}, 6871, 6888, {}},
    {{20, 21}, 3304, 3318, {"Ä1 Arzt", "Ä2 Facharzt", "Ä3 Oberarzt", "Ä4 Chefarzt-Vertreter", "Entgeltstufe 1"}},
    {{24, 37}, 3181, 3190, {}},
    {{25, 38}, 1799, 1809, {}},
    {{26, 27, 28}, 3271, 3287, {}},
    {{29, 30}, 3058, 3077, {}},
    {{31}, 3079, 3095, {}},
    {{33}, 3164, 3179, {}},
    {{34}, 3112, 3128, {}},
    {{35}, 3129, 3148, {}},
    {{36}, 3150, 3159, {}},
};

constexpr std::string_view fahrer[] = {
    "E4, Pauschalgr. I (>185 Std)", "E4, Pauschalgr. II (>196 Std)", "E4, Pauschalgr. III (>221 Std)",
    "E4, Pauschalgr. IV (>244 Std)", "E4, Chefkraftfahrer", "E5, Pauschalgr. I (>185 Std)",
    "E5, Pauschalgr. II (>196 Std)", "E5, Pauschalgr. III (>221 Std)", "E5, Pauschalgr. IV (>244 Std)",
    "E5, Chefkraftfahrer"};

// This list and the two after it must hold six texts each, because `zulagennamen` reads six
// through a bare pointer that carries no length.
constexpr std::string_view zulagentitelbundalt[] = {"Allgemein",  "Behörden",      "Ministerien/Caritas",
                                                    "Bundeswehr", "Flugsicherung", "%-Zulagen"};
constexpr std::string_view zulagentitelbundneu[] = {"Anl.IX Nr. 1 bis 5a",   "Anl.IX Nr. 5a - 7",     "Anl.IX Nr. 7 bis 8b",
                                                    "Anl.IX Nr. 8b - 13c", "Anl.IX Nr. 13c bis 30", "Anl.IX Amtszulagen"};
constexpr std::string_view zulagentitelangestellte[] = {"Allgemein",  "Behörden",    "Ministerien",
                                                        "TV zu § 33", "Schichtzul.", "Verg.Gr.-Zulagen"};

bool enthalten(std::initializer_list<int> liste, int wert) {
    for (int w : liste)
        if (w == wert) return true;
    return false;
}

bool bundesgebiet(int gebiet) { return gebiet == 3 || gebiet == 17; }

// From July 2009 the federal allowances follow the new annex.
bool bundab2009juli(const Abschnittslage& l) { return l.jahr > 2009 || (l.jahr == 2009 && l.monatsindex >= 6); }

// The order of the tests decides: sections from 40 on take the employees' titles whatever the
// year, then years before 2008 take the old federal ones for every area, and only after that does
// the chosen area count.
void zulagennamen(const Abschnittslage& l, std::array<std::string, 31>& namen) {
    auto setzen = [&](const std::string_view* texte) {
        for (size_t i = 0; i < 6; ++i) namen[i] = texte[i];
    };
    if (l.abschnitt >= 40) return setzen(zulagentitelangestellte);
    if (l.jahr < 2008) return setzen(zulagentitelbundalt);
    if (bundesgebiet(l.gewaehltesgebiet)) return setzen(bundab2009juli(l) ? zulagentitelbundneu : zulagentitelbundalt);
    const bool landesordnung = l.fallgebiet == 1 && l.jahr > 2010;
    namen[0] = "Vorb.BesO A/B";
    namen[1] = "Behörden";
    namen[2] = "Ministerien/Caritas";
    namen[3] = landesordnung ? "LBesO. Teil 1" : "Bundes-Bes.Ordn.";
    namen[4] = landesordnung ? "LBesO. Teil 2" : "Landes-Bes.Ordn.";
    namen[5] = "%-Zulagen";
}

// The first catalogue record of the captions of allowance row `zeile` (1 to 6).
int zulagenbasis(const Abschnittslage& l, int zeile) {
    // The first three tests go by the case's area and the date and come before the section, so
    // their bases also serve sections 40 to 44; below the section test they would no longer reach
    // them.
    if (l.fallgebiet == 0 && l.jahr >= 2011) return 6940;
    if (bundesgebiet(l.fallgebiet) && bundab2009juli(l)) return 6751;
    if (l.fallgebiet == 14 && (l.jahr > 2011 || (l.jahr == 2011 && l.monatsindex >= 3))) return 7048;
    if (l.abschnitt >= 40) return 3387;
    if (l.jahr < 2008 || bundesgebiet(l.gewaehltesgebiet)) return 4500;
    const bool landesordnung = l.fallgebiet == 1 && l.jahr > 2010;
    switch (zeile) {
        case 1: return l.gewaehltesgebiet == 16 ? 6481 : 6099;
        case 4: return landesordnung ? 6847 : 6064;
        // The caller still adds 18 for each row above, here 72: area 2 without the state order
        // reads from 6064 + 36 + 72 = 6172.
        case 5: return landesordnung ? 6847 : 6064 + 18 * l.gewaehltesgebiet;
        default: return 4500;
    }
}

}  // namespace

bool zulagenabschnitt(int abschnitt) { return abschnitt == 11 || (abschnitt >= 39 && abschnitt <= 44); }

std::array<std::string, 19> zulagentexte(const Abschnittslage& lage, int zeile, const Katalogtext& roh) {
    std::array<std::string, 19> texte;
    // Rows lie 18 records apart but 19 are read, so with the same base the last caption of a row
    // is also the first of the next: from 4500, row 1 reads 4500 to 4518 and row 2 starts at 4518.
    const int basis = zulagenbasis(lage, zeile) + 18 * (zeile - 1);
    for (int b = 0; b < 19; ++b) texte[static_cast<size_t>(b)] = roh(basis + b);
    return texte;
}

Abschnittstexte abschnittstexte(const Abschnittslage& l, const Katalogtext& getrimmt, const Katalogtext& roh,
                                const Gruppeneintrag& gruppe) {
    Abschnittstexte t;
    // Returns the index after the last row filled, where fixed texts can go on. A range too long
    // for the array is cut off at its end.
    auto bereich = [&](int von, int bis, size_t ab = 0) {
        for (int n = von; n <= bis && ab < t.zeilennamen.size(); ++n, ++ab) t.zeilennamen[ab] = getrimmt(n);
        return ab;
    };
    const int a = l.abschnitt;
    // Row names.
    if (a == 0) {
        bereich(3001, 3021);
        // The group list replaces rows 1 to 19 only; rows 20 and 21 keep records 3020 and 3021.
        if (l.fallgebiet == 5 && l.jahr > 2008)
            for (int i = 0; i < 19; ++i) t.zeilennamen[static_cast<size_t>(i)] = gruppe(i);
    } else if (a == 14 || a == 16 || (a == 18 && (l.jahr < 2009 || (l.jahr == 2009 && l.monatsindex < 10)))) {
        // 15 records are read, so n is 15 and the two texts land in rows 16 and 17. Section 18
        // comes here up to October 2009 (month index 9).
        const size_t n = bereich(3271, 3285);
        t.zeilennamen[n] = "Entgeltgruppe 2Ü";
        t.zeilennamen[n + 1] = "Entgeltgruppe 15Ü";
    } else if (a == 18) {
        // Counts down from S 18 in row 1 to S 3 in row 16.
        for (int r = 1; r <= 16; ++r) t.zeilennamen[static_cast<size_t>(r - 1)] = "Entgeltgruppe S " + std::to_string(18 - (r - 1));
        t.zeilennamen[16] = "Entgeltgruppe S 2";
        t.zeilennamen[17] = "Entgeltgruppe S 16Ü";
        t.zeilennamen[18] = "Entgeltgruppe S 13Ü";
        t.zeilennamen[19] = "Entgeltgruppe S 12Ü";
    } else if (a == 15) {
        const size_t n = bereich(3271, 3285);
        const std::vector<std::string_view> ab2010 = {"Außertariflich", "TV-L 15 Ü", "TV-L 13 Ü", "TV-L 2 Ü"};
        const std::vector<std::string_view> vor2010 = {"Ä1 Arzt an der Uni-Klinik", "Ä2 Facharzt an der Uni-Klinik",
                                                       "Ä3 Oberarzt an der Uni-Klikik", "Ä4 Chefarzt-Vertreter"};
        const auto& liste = l.jahr >= 2010 ? ab2010 : vor2010;
        for (size_t i = 0; i < liste.size(); ++i) t.zeilennamen[n + i] = liste[i];
    } else if (a == 22 || a == 23) {
        for (size_t i = 0; i < 10; ++i) t.zeilennamen[i] = fahrer[i];
        if (a == 23) t.zeilennamen[4] = "E4, Ständiger persönl. Fahrer";
    } else if (zulagenabschnitt(a)) {
        zulagennamen(l, t.zeilennamen);
    } else {
        for (const auto& r : namensregeln) {
            if (!enthalten(r.abschnitte, a)) continue;
            size_t n = bereich(r.von, r.bis);
            for (auto text : r.danach)
                if (n < t.zeilennamen.size()) t.zeilennamen[n++] = text;
            break;
        }
    }
    // Column captions.
    auto beschriften = [&](int von, int anzahl) {
        // There is no bound here as in `bereich`: `anzahl` may be at most 27, the size of the
        // array.
        for (int k = 0; k < anzahl; ++k) t.beschriftungen[static_cast<size_t>(k)] = getrimmt(von + k);
    };
    if ((a >= 0 && a <= 4) || (a >= 6 && a <= 10) || a == 12 || a == 13 || a == 16 || a == 23 || (a >= 29 && a <= 38)) {
        beschriften(4220, 27);
    } else if (a == 5) {
        t.beschriftungen[0] = "Anwärter-Grundbetrag";
        t.beschriftungen[1] = "Anwärter-Verheiratetenzuschlag";
        t.beschriftungen[2] = "Anwärter-Sonderzuschlag";
    } else if (a == 14 || a == 15 || (a >= 17 && a <= 21) || (a >= 26 && a <= 28)) {
        beschriften(3196, 21);
    } else if (a == 24) {
        beschriften(1791, 4);
    } else if (a == 25) {
        beschriften(3230, 4);
    } else if (zulagenabschnitt(a)) {
        // These are the captions of allowance row 1; `zulagentexte` gives those of the other rows.
        const auto z = zulagentexte(l, 1, roh);
        for (size_t k = 0; k < z.size(); ++k) t.beschriftungen[k] = z[k];
    }
    return t;
}

}  // namespace soldara
