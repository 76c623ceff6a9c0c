#include "calc/optionstexte.h"

#include <array>
#include <initializer_list>

#include "calc/monatsstand.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/textsatz.h"

namespace soldara {

namespace {

// The element is not range-checked, so it must exist in Fallkopf.
int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }
int land() { return fk(2); }
int schema() { return fk(4); }
// The month counts only within the start year: ab(2009, 6) holds for all of 2010, but in 2009 only
// from month index 6 on.
bool ab(int jahr, int monatsindex) { return arbeitsjahr > jahr || (arbeitsjahr == jahr && fk(20) >= monatsindex); }

// Entries from `ab` on take the catalogue records `von` to `bis`: the lists are filled anew for
// every case, from the block read once while the catalogue stays as it is.
void ausdemkatalog(int zeile, int ab, int von, int bis) {
    // Without the catalogue the same entries are still written, with empty texts, so that no
    // caption of the previous case stays behind.
    if (!textkatalog.offen()) {
        for (int satz = von; satz <= bis; ++satz) auswahleintragsetzen(zeile, ab + satz - von, {});
        return;
    }
    // Both ends are included: records 3382 to 3384 placed from entry 0 fill the entries 0, 1 and
    // 2.
    const std::vector<std::string>& texte = textbereichlesen(textkatalog, static_cast<size_t>(von), static_cast<size_t>(bis));
    for (size_t i = 0; i < texte.size(); ++i) auswahleintragsetzen(zeile, ab + static_cast<int>(i), texte[i]);
}

// Numbers the texts upwards from `ab`, so their order in the braces is their option index.
void feste(int zeile, std::initializer_list<const char*> texte, int ab = 0) {
    int i = ab;
    for (const char* t : texte) auswahleintragsetzen(zeile, i++, t);
}

// Writes six entries, `ab` to `ab` + 5; the first has its own text because of the singular. With
// `ab` = 2 the text for 6 children lands at entry 7, and a second row can start at 8.
void zaehlreihe(int zeile, int ab, const std::string& eins, const std::string& vor, const std::string& nach) {
    auswahleintragsetzen(zeile, ab, eins);
    for (int n = 2; n <= 6; ++n) auswahleintragsetzen(zeile, ab + n - 1, vor + std::to_string(n) + nach);
}

void beamtenschwanz() {
    feste(8, {"Zuschlag für 5 Kinder  ( - / 5 )", "Zuschlag für 6 Kinder  ( - / 6 )", "Anrechnungsbetrag f. Unterkunft",
              "Familienzuschlag lt. Eingabe"},
          12);
    // A kennung in this range has eight digits and can be spelled out by kinderzuschlagtext; any
    // other value gets the general caption.
    if (zaehlkinderkennung >= 10000000 && zaehlkinderkennung <= 12123456) kinderzuschlagbenennen();
    else auswahleintragsetzen(8, 16, "Familienzuschlag mit Zählkindern");
}

// Same positions 12 to 15 as in beamtenschwanz, but without an entry 16 for counted children.
void ortszuschlagsschwanz() {
    feste(8, {"Ortszuschlag für 5 Kinder ( - / 5 )", "Ortszuschlag für 6 Kinder ( - / 6 )", "Anrechnungsbetrag f. Unterkunft",
              "Ortszuschlag lt. Eingabe"},
          12);
}

// Old federal allowance codes 0 to 89 and their codes from July 2009; 0: none.
constexpr std::array<int8_t, 90> bundeszulagen = [] {
    // Starts at zero, so a code missing from the pairs below yields 0.
    std::array<int8_t, 90> t{};
    constexpr std::pair<int, int> paare[] = {
        {1, 84},  {2, 84},  {12, 84}, {5, 57},  {6, 58},  {7, 64},  {8, 65},  {9, 85},  {10, 86}, {11, 67},
        {13, 1},  {18, 51}, {19, 54}, {20, 55}, {21, 56}, {26, 41}, {27, 42}, {28, 43}, {31, 90}, {33, 99},
        {34, 102}, {35, 103}, {36, 31}, {37, 32}, {38, 33}, {39, 36}, {46, 36}, {47, 36}, {40, 37}, {48, 37},
        {41, 38}, {49, 38}, {42, 39}, {50, 39}, {43, 40}, {51, 97}, {52, 98}, {53, 2},  {54, 3},  {55, 4},
        {56, 5},  {57, 6},  {58, 7},  {59, 26}, {60, 27}, {61, 28}, {62, 44}, {63, 45}, {64, 46}, {65, 47},
        {66, 59}, {67, 60}, {68, 61}, {69, 62}, {70, 63}, {71, 30}, {72, 8},  {73, 9},  {74, 10}, {75, 11},
        {76, 12}, {77, 13}, {78, 14}, {79, 18}, {80, 19}, {81, 21}, {82, 22}, {83, 23}, {84, 24}, {85, 25},
        {88, 93}, {89, 95},
    };
    // Several old codes may share a new one, as 1, 2 and 12 all become 84. The table is built at
    // compile time, so an old code of 90 or more would not compile; new codes must fit int8_t, at
    // most 127.
    for (auto [alt, neu] : paare) t[static_cast<size_t>(alt)] = static_cast<int8_t>(neu);
    return t;
}();

// Texts for the entries 54 to 71, so there must be 18 of them; the last two simply show their own
// entry numbers, 54 + 16 = 70 and 54 + 17 = 71.
constexpr const char* funktionszulagenland6[18] = {
    "A4 Fn2 (JHptWachtmstr.)",         "A5 Fn1 (1.JHptWachtmstr.)",         "A6 Fn2 (im JWachtmstrDienst)",
    "A6 Fn3 (ltd.Funkt.im JWachtmstD.)", "A9 Fn1 (herausgeh.Funkt. im m.D.)", "A13 Fn1 (Amtsanwalt, Herausheb.)",
    "A13 Fn2 (Rechtspfleger, Heraush.)", "A13 Fn3 (techn.Dienst, Heraush.)",  "A13 Fn5 (Kon-/Rektor, Herausheb.)",
    "A14 Fn1 (Kon-/Rektor, Heraush.)",  "A14 Fn2 (Konrektor, Herausheb.)",   "A15 Fn3 (Schuldir., Herausheb.)",
    "A16 Fn2 (Ltd.Direktor)",           "R2 Fn 3,4,5,7,8 (Leit.Funktion)",   "R3 Fn 3,4 (Leitungsfunktion)",
    "C2 Fn 1 (Oberarzt Uni-Klinik)",    "70",                                "71",
};

// The three allowance lines get the same records, so an option index means the same in each of
// them.
void zulagenlisten(int ab, int von, int bis) {
    for (int zeile = 12; zeile <= 14; ++zeile) ausdemkatalog(zeile, ab, von, bis);
}

void zulageneintrag(int eintrag, const char* text) {
    for (int zeile = 12; zeile <= 14; ++zeile) auswahleintragsetzen(zeile, eintrag, text);
}

// Goes from the complete lists, which return at once, to the list for schemas from 8 on and last
// to the one assembled from blocks. A new special case has to stand before the more general one
// that would otherwise catch it.
void zulagenlistenfuellen() {
    const int s = schema();
    const int l = land();
    const bool bund = l == 3 || l == 17;
    if (s <= 4 && l == 0 && arbeitsjahr >= 2011) return zulagenlisten(0, 6940, 7047);
    if (s <= 4 && bund && ab(2009, 6)) return zulagenlisten(0, 6751, 6858);
    if (l == 14 && ab(2011, 3)) return zulagenlisten(0, 7048, 7101);
    if (s >= 8) {
        zulagenlisten(0, 3387, 3494);
        // These fixed texts replace catalogue entries just written, so they must follow the fill
        // above.
        zulageneintrag(16, "Besitzstandszulage (dynamisch)");
        zulageneintrag(17, "Besitzstandszulage (fix)");
        if (s == 8 || s == 9) {
            zulageneintrag(47, "Besitzstandszulage zu § 2 Anl.1b");
            constexpr const char* gruppen[] = {"A", "B", "C", "D", "E", "F"};
            // Group A goes to entry 48 and F to 53, right behind entry 47.
            for (int i = 0; i < 6; ++i)
                zulageneintrag(48 + i, (std::string("Vergütungsgruppenzulage ") + gruppen[i]).c_str());
        }
        if (s <= 26) {
            zulageneintrag(72, "Wechselschichtzulage § 8 TVöD/TV-L");
            zulageneintrag(73, "Schichtzulage nach § 8 TVöD/TV-L");
        }
        // Without this return the blocks below would overwrite the list.
        return;
    }
    // Civil servants from 2008, in blocks of 18 entries.
    if (bund) zulagenlisten(0, 4500, 4517);
    else if (l == 16) zulagenlisten(0, 6481, 6498);
    else zulagenlisten(0, 6099, 6116);
    // The blocks from entries 18, 36 and 90 are common to all cases that get here; those from 0,
    // 54 and 72 depend on the land.
    zulagenlisten(18, 4518, 4535);
    zulagenlisten(36, 4536, 4553);
    if (bund) zulagenlisten(54, 4554, 4571);
    else if (l == 1 && arbeitsjahr >= 2011) zulagenlisten(54, 6901, 6918);
    else if (l == 6 && ab(2010, 1))
        for (int i = 0; i < 18; ++i) zulageneintrag(54 + i, funktionszulagenland6[i]);
    else zulagenlisten(54, 6118, 6135);
    // Otherwise each land has 18 records of its own, one block after the other: land 2 reads 6136
    // + 36 = 6172 to 6189.
    if (bund) zulagenlisten(72, 4572, 4589);
    else if (l == 1 && arbeitsjahr >= 2011) zulagenlisten(72, 6919, 6936);
    else zulagenlisten(72, 6136 + l * 18, 6136 + l * 18 + 17);
    zulagenlisten(90, 4590, 4607);
}

}  // namespace

void tarifzeilenbenennen() {
    const int s = schema();
    const int l = land();
    // Fills the entries 0 to 2 only; where a fourth entry is wanted, the caller adds it.
    auto katalog3 = [] { ausdemkatalog(9, 0, 3382, 3384); };
    if (s >= 10 && s <= 24) {
        feste(9, {"Individuelle Erhöh. d. Entgeltstufe", "Individuelle Endstufenerhöhung", "Erhöhung der Entgeltstufe lt. Eing.",
                  "Strukturausgleich", "Strukturausgleich lt. Eingabe", "Indiv.Zwischenstufe ist entfallen",
                  "Fixe Entgeltstufenerhöh.lt.Eing."});
        // Every entry of these schemes pays something; a line nobody chose stands on "keine".
        auswahleintragsetzen(9, 7, "keine");
    } else if (s == 0 || s == 4) {
        if ((l == 0 || l == 1) && arbeitsjahr >= 2011)
            feste(9, {"Strukturzulage", "Strukturzulage A5 Pol.Vollz.D", "Strukturzulage lt. Eingabe", "Keine Strukturzulage"});
        else if ((l == 3 || l == 17) && ab(2009, 6))
            feste(9, {"Allg.Stellenzul. (in Zeile 8 enth.)", "Mehrbetrag (wg.bish.Leistungsstufe)",
                      "Ergänzung des Grundgehalts lt. Eing."});
        else katalog3();
        // The lists of three above end at entry 2, so the "none" text is added here. Schema 0 with
        // land 1 keeps its "Keine Strukturzulage" from 2011 on.
        if (!(s == 0 && l == 1 && arbeitsjahr >= 2011)) auswahleintragsetzen(9, 3, "Keine Allgemeine Stellenzulage");
    } else if (s == 1 || s == 2 || s == 3 || s == 5) {
        katalog3();
        auswahleintragsetzen(9, 3, "Keine Allgemeine Stellenzulage");
    } else if (s == 6 || s == 7) {
        feste(9, {"Kein Besitzstand aus BesO. A/B", "Besitzstand aus BesO. A/B ", "Besitzstand aus BesO. A/B lt. Eing."});
    } else if (s == 8 || s == 9) {
        feste(9, {"Kein Verheiratetenzuschlag", "Eheg.bezog. Besitzstandszulage", "Eheg.bezog. Besitzst.Zul. lt. Eing."});
    } else if (s == 25 || s >= 27) {
        katalog3();
    } else if (s == 26) {
        const int st = fk(7);
        if (fk(5) == 0) {
            if (st == 0 || st == 1 || st == 4) ausdemkatalog(9, 0, 5266, 5267);
            else if (st == 3) ausdemkatalog(9, 0, 5263, 5265);
        } else if (fk(5) == 1) {
            auswahleintragsetzen(9, 0, "");
        }
    }
}

void familienzuschlagbenennen() {
    const int s = schema();
    if (s <= 4) {
        // Twelve records fill the entries 0 to 11, and the tail continues at 12.
        ausdemkatalog(8, 0, 4141, 4152);
        beamtenschwanz();
    } else if (s == 5) {
        // The shorter block ends at entry 5, yet the tail keeps its place from 12 on, so those
        // indexes mean the same in either case.
        if (fk(1) != 0) ausdemkatalog(8, 0, 4064, 4069);
        else ausdemkatalog(8, 0, 4141, 4152);
        beamtenschwanz();
    } else if (s == 6 || s == 7 || s == 25) {
        auswahleintragsetzen(8, 0, "Kein Familienzuschlag");
        zaehlreihe(8, 1, "Familienzuschlag für 1 Kind", "Familienzuschlag für ", " Kinder");
        auswahleintragsetzen(8, 7, "Familienzuschlag lt. Eingabe");
    } else if (s == 8 || s == 9) {
        feste(8, {"Kinderzulage lt.Eing.", "Keine Kinderzulage"});
        // Children 1 to 6 take the entries 2 to 7 and the second row 8 to 13, without overlap.
        zaehlreihe(8, 2, "Kinderzulage für 1 Kind", "Kinderzulage für ", " Kinder");
        zaehlreihe(8, 8, "Besitzstandszulage für 1 Kind", "Besitzstandszulage für ", " Kinder");
    } else if (s >= 28 && s <= 31) {
        ausdemkatalog(8, 0, 3359, 3370);
        ortszuschlagsschwanz();
    } else if ((s >= 10 && s <= 19) || s == 23 || s == 24 || s == 27) {
        // Both variants use the same layout, 0 for input, 1 for none and 2 to 7 by number of
        // children; only the wording differs.
        if (s == 11 && land() == 7) {
            feste(8, {"Kinderzulage lt.Eing.", "Keine Kinderzulage"});
            zaehlreihe(8, 2, "Kinderzulage für 1 Kind", "Kinderzulage für ", " Kinder");
        } else {
            feste(8, {"Besitzstandszuschl.f.Kinder lt.Eing.", "Kein Besitzstandszuschl.f.Kinder"});
            zaehlreihe(8, 2, "Besitzstandszuschlag für 1 Kind", "Besitzstandszuschlag für ", " Kinder");
        }
    } else if (s == 20 || s == 36) {
        ausdemkatalog(8, 0, 1810, 1814);
    } else if (s == 21 || s == 37) {
        ausdemkatalog(8, 0, 1810, 1811);
    } else if (s == 22) {
        feste(8, {"Zul. f. höherw. Tätigk. lt. Eingabe", "Zulage für höherwertige Tätigkeit"});
    } else if (s == 26) {
        const int st = fk(7);
        if (fk(5) == 0) {
            if (st == 2) ausdemkatalog(8, 0, 2551, 2551);
            else if (st == 3) ausdemkatalog(8, 0, 5261, 5262);
            else if (st == 0 || st == 1 || st == 4) ausdemkatalog(8, 0, 3268, 3269);
        } else if (fk(5) == 1) {
            ausdemkatalog(8, 0, 2551, 2551);
        }
    } else if (s == 32) {
        ausdemkatalog(8, 0, 3886, 3896);
        // The eleven records reach up to entry 10, so this replaces the catalogue text at 7 and
        // must come second.
        auswahleintragsetzen(8, 7, "Sozialzuschlag lt. Eingabe");
    } else if (s >= 33 && s <= 35) {
        ausdemkatalog(8, 0, 3371, 3377);
        // Here the seven records end at entry 6, and this adds the eighth entry.
        auswahleintragsetzen(8, 7, "Sozialzuschlag lt. Eingabe");
    }
}

// Reads the kennung by its decimal digits, counted from 1 at the left: digit 2 chooses the opening
// words, and digit k + 2 equal to k names child k. So 11020000 gives "Zuschlag für 2. Kind".
std::string kinderzuschlagtext(int kennung) {
    const std::string ziffern = std::to_string(kennung);
    // A position past the end gives -1, which matches no child, so a short kennung such as 0 is
    // harmless.
    auto ziffer = [&](int k) { return static_cast<size_t>(k) <= ziffern.size() ? ziffern[static_cast<size_t>(k - 1)] - '0' : -1; };
    std::string text = ziffer(2) == 2 ? "Verh.Z + KiZ f. " : "Zuschlag für ";
    for (int k = 1; k <= 6; ++k)
        if (ziffer(k + 2) == k) text += std::to_string(k) + ".";
    text += " Kind";
    // With no child named, "Zuschlag für " and " Kind" make 13 + 5 = 18 characters, while one
    // child already makes 20. Changing either wording means adjusting the 19.
    if (zeichenanzahl(text) < 19) text = "Verheiratetenzuschlag";
    return text;
}

// Renews entry 16 alone and does not test the range of the kennung, as beamtenschwanz does before
// calling it.
void kinderzuschlagbenennen() { auswahleintragsetzen(8, 16, kinderzuschlagtext(zaehlkinderkennung)); }

void zulagenbenennen(bool vonlandregel) {
    // Has to run first, since it writes entry 0, which the captions below replace.
    zulagenlistenfuellen();
    if (!vonlandregel) return;
    for (int zeile = 12; zeile <= 14; ++zeile) {
        const int index = beschriftungsindex(zeile);
        // Only entry 0 takes the master record's caption; with a negative index the line keeps its
        // list text.
        if (index >= 0) auswahleintragsetzen(zeile, 0, trimmen(stammsatz.beschriftungen[static_cast<size_t>(index)]));
    }
}

// A code outside 0 to 89 gives 0, the same as one without a counterpart: 12 becomes 84, but 3 and
// 90 both return 0.
int zulagentextwaehlen(int code) {
    if (code < 0 || code >= static_cast<int>(bundeszulagen.size())) return 0;
    return bundeszulagen[static_cast<size_t>(code)];
}

}  // namespace soldara
