/*
 * Turns the coded fields of twelve month records into the short texts of a year: pay group, step,
 * family status, tax class, working time, days, health fund with its rate, and cost centre. The
 * functions for single fields mostly return an optional, where no value means that the code has no
 * text. `monatskurztextebilden` calls them month by month on one working set, so a field without a
 * value keeps the text of the month before. Codes are mostly positions in a list, and what a
 * position means depends on the pay scheme.
 */
#include "overviews/monatskurztexte.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <string_view>

#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "mainwindow/zeilen/listenladen.h"
#include "overviews/monatsgehaelter.h"

namespace soldara {

namespace {

std::string zahl(int n) { return std::to_string(n); }

// Prefix and word: the trimmed prefix, a blank and the word; a code without a word of its own
// gives the prefix alone (no word of another month or case is carried over).
std::string mitwort(std::string_view praefix, std::string_view wort, bool leer = true) {
    // The prefix is trimmed, so the blank before the word comes from `leer` alone: "LGr.F " and
    // "4a" give "LGr.F4a" without it and "LGr.F 4a" with it.
    const std::string p = trimmen(praefix);
    if (wort.empty()) return p;
    return p + (leer ? " " : "") + std::string(wort);
}

template <size_t N>
std::string_view wortaus(const std::array<const char*, N>& woerter, int g) {
    // A code outside the list gives an empty word, which `mitwort` turns into the bare prefix.
    // That still counts as a value and replaces the text of the month before.
    return g >= 0 && static_cast<size_t>(g) < N ? std::string_view(woerter[static_cast<size_t>(g)]) : std::string_view();
}

// The shortest decimal text of a value with at most 15 significant digits and a decimal comma.
std::string dezimaltext(double wert) {
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.15g", wert);
    std::string t = puffer;
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

// A number as a plain number-to-text conversion writes it without regional settings: a blank
// for a value that is not negative, a point, no zero before it (0.5 gives " .5").
std::string basistext(double wert) {
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.15g", std::fabs(wert));
    std::string t = puffer;
    // Only a leading "0." loses its zero: 10.5 stays as it is, and a plain 0 is written " 0".
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    return (wert < 0 ? "-" : " ") + t;
}

// Steps are stored from 0 and shown from 1.
std::string stufetext(int s) { return "Stufe " + zahl(s + 1); }

// The position is the stored group code, so entries must not be moved or dropped. The two lists
// are not interchangeable: code 4 is "IIb" here and "III" in the list below.
constexpr std::array<const char*, 20> blwoerter = {"I",   "Ia",    "Ib",    "IIa",     "IIb",     "III",  "IVa",
                                                   "IVb", "Va",    "Vb gD", "Vb mD",   "Vc",      "VIa",  "VIb",
                                                   "VII", "VIII mD", "VIII eD", "IXa", "IX",      "X"};
constexpr std::array<const char*, 17> vkawoerter = {"I",     "Ia", "Ib",  "II",      "III",     "IVa", "IVb", "Vb gD", "Vb mD",
                                                    "Vc",    "VIb", "VII", "VIII mD", "VIII eD", "IXa", "IX",  "X"};

}  // namespace

// The numbering has two runs that overlap: 0 to 7 give A 3 to A 10, 8 to 11 give A 9 to A 12. So 6
// and 8 both read "A 9", and 7 and 9 both read "A 10". From 13 on the code is the grade itself.
std::string besoldungsgruppekuerzen(int g) {
    if (g < 0) return "A";
    if (g <= 7) return "A " + zahl(g + 3);
    if (g <= 11) return "A " + zahl(g + 1);
    if (g == 12) return "A 12a";
    return "A " + zahl(g);
}

// The scheme picks the list and `g` the entry in it; Land, year and month matter only where a
// scheme changed its grades. Some schemes give the bare prefix for an unknown group, others give
// no value, and the caller treats the two differently.
std::optional<std::string> gruppekuerzen(int schema, int g, int land, int jahr, int monat) {
    auto eg = [&](int n) { return "EG. " + zahl(n); };
    switch (schema) {
    case 0: {
        std::string wort;
        // Three runs follow a formula: 0 to 2 give 2 to 4, 6 to 8 stand for themselves, 18 to 20
        // give 14 to 16. The codes between them come from the table, where 16 and 17 share "13h".
        if (g >= 0 && g <= 2) wort = zahl(g + 2);
        else if (g >= 6 && g <= 8) wort = zahl(g);
        else if (g >= 18 && g <= 20) wort = zahl(g - 4);
        else {
            constexpr std::pair<int, const char*> woerter[] = {{3, "5e"},  {4, "6e"},  {5, "5m"},  {9, "9m"},  {10, "10m"}, {11, "9g"},
                                                               {12, "10g"}, {13, "11"}, {14, "12"}, {15, "13g"}, {16, "13h"}, {17, "13h"}};
            for (auto [code, w] : woerter)
                if (code == g) wort = w;
        }
        // The Land's renumbered grades from March 2009.
        if (land == 5 && ((jahr == 2009 && monat >= 3) || jahr > 2009)) return besoldungsgruppekuerzen(g);
        return mitwort("A", wort);
    }
    case 1: return "B " + zahl(g + 1);
    case 2: return "C " + zahl(g + 1);
    case 3: return "W " + zahl(g + 1);
    case 4: return "R " + zahl(g + 1);
    case 5: return mitwort("Anw. ", wortaus(std::array<const char*, 6>{"e.D.", "m.D.", "g.D.", "h.D.", "h.D.", "h.D."}, g));
    case 6:
    case 7: return "F " + zahl(g + 1);
    case 8:
        return mitwort("Car. ", wortaus(std::array<const char*, 17>{"1", "1a", "1b", "2", "3", "4a", "4b", "5b", "5c", "6b", "7",
                                                                    "8", "9a", "9", "10", "11", "12"},
                                        g));
    case 9:
    case 31:
        return mitwort("KR ", wortaus(std::array<const char*, 15>{"I", "II", "III", "IV", "V", "Va", "VI", "VII", "VIII", "IX", "X",
                                                                  "XI", "XII", "XIII", "XIV"},
                                      g));
    case 10:
    case 12:
    case 18:
    case 19:
    case 22:
    case 23:
    case 24:
    zehn:
        // The list runs from the highest group down: 0 is "EG. 15" and 14 is "EG. 1".
        if (g >= 0 && g <= 14) return eg(15 - g);
        if (g == 15) return std::string("EG. 2Ü");
        if (g == 16) return std::string("EG. 15Ü");
        if (g == 17) return std::string("a.t. ");
        return std::nullopt;
    case 11:
        if (g >= 0 && g <= 14) return eg(15 - g);
        if (g >= 15 && g <= 18) return std::string(std::array<const char*, 4>{"a.t.", "EG.15Ü", "EG.13Ü", "EG. 2Ü"}[static_cast<size_t>(g - 15)]);
        return std::nullopt;
    case 13:
    case 16:
    case 17: {
        // Codes 9 to 11 share the text "EG.7a", so the code cannot be recovered from the text.
        constexpr std::array<const char*, 21> t = {"EG.12a", "EG.11b", "EG.11a", "EG.10a", "EG.9d ", "EG.9c",   "EG.9b",
                                                   "EG.9a",  "EG.8a ", "EG.7a",  "EG.7a",  "EG.7a",  "EG.4b ",  "EG.4a",
                                                   "EG.3a",  "EG.A I", "EG.A II", "EG.A III", "EG.A IV", "EG.1", "a.t."};
        if (g >= 0 && g <= 20) return std::string(t[static_cast<size_t>(g)]);
        return std::nullopt;
    }
    case 14:
        // From January to October 2009 this scheme's codes are read by the list of scheme 10: code
        // 0 is "EG. 15" in October 2009 and "EG S18" in November.
        if (jahr == 2009 && monat <= 10) goto zehn;
        if (g >= 0 && g <= 16) return "EG S" + zahl(18 - g);
        if (g >= 17 && g <= 20) return std::string(std::array<const char*, 4>{"EG S16Ü", "EG S13Ü", "EG S12Ü", "EG S11Ü"}[static_cast<size_t>(g - 17)]);
        return std::nullopt;
    case 15: {
        // Three runs of four groups share the numbers 1 to 4, so 1, 5 and 9 all read "Ä 2".
        if (g >= 0 && g <= 11) return "Ä " + zahl(g % 4 + 1);
        constexpr std::array<const char*, 8> t = {"Arzt", "Facharzt", "Oberarzt", "Stv.CA", "EG I", "EG II", "Chefarzt", "stv. CA"};
        if (g >= 12 && g <= 19) return std::string(t[static_cast<size_t>(g - 12)]);
        return std::nullopt;
    }
    case 20:
    case 36:
        return mitwort("Azubi ", wortaus(std::array<const char*, 10>{"Bund", "Land", "Gde.", "Pflege", "Arb.", "Kir", "Car", "KR(C)",
                                                                     "AWO", "DRK"},
                                         g));
    case 21:
    case 37: {
        constexpr std::array<const char*, 10> t = {"Soz.Arb.", "Soz.Päd.", "Heil.P.", "PTA",     "Erzieh.",
                                                   "K.Gymn.",  "K.Pfl.",   "Mass.",   "Rett.A.", "Arzt"};
        if (g >= 0 && g <= 9) return std::string(t[static_cast<size_t>(g)]);
        return std::nullopt;
    }
    case 25:
        // Pay by agreement has no pay group: its row 5 names the agreed pay 1 to 5 or the pay
        // outside the agreements.
        if (g >= 0 && g <= 4) return "Vereinb. " + zahl(g + 1);
        if (g == 16) return std::string("außertarifl.");
        return std::nullopt;
    case 26:
        if (g == 0) return std::string("Geringf.B. ");
        if (g == 1) return std::string("kurzfr.B. ");
        return std::nullopt;
    case 27: return std::string("ohne");
    case 28:
    case 29: return mitwort("B/L ", wortaus(blwoerter, g));
    case 30: return mitwort("VKA ", wortaus(vkawoerter, g));
    // Counts downwards, code 0 being "AOK 16"; the code is not checked against a range.
    case 32: return "AOK " + zahl(16 - g);
    case 33:
        return mitwort("LG. ", wortaus(std::array<const char*, 17>{"1", "1a", "2", "2a", "3", "3a", "4", "4a", "5", "5a", "6", "6a", "7",
                                                                   "7a", "8", "8a", "9"},
                                       g));
    case 34: {
        // The tests build on each other, so their order matters: 0 to 4 give "4", 5 to 9 "4a", 10
        // to 13 "5" and 14 to 17 "5a". Other codes leave the prefix alone.
        const char* w = g >= 0 && g <= 4 ? "4" : g <= 9 && g >= 0 ? "4a" : g <= 13 && g >= 0 ? "5" : g <= 17 && g >= 0 ? "5a" : "";
        return mitwort("LGr.F ", w, false);
    }
    case 35: return mitwort("LGr.F ", g >= 0 && g <= 4 ? "4" : g >= 5 && g <= 9 ? "4a" : "");
    default: return std::nullopt;
    }
}

// Needs the group as well as the scheme, because within one scheme some groups have numbered steps
// and others have years of service or a fixed text.
std::optional<std::string> stufekuerzen(int schema, int g, int s) {
    // A step beyond the end of the list gives no value instead of reading past it.
    auto lt = [&](std::initializer_list<const char*> t) -> std::optional<std::string> {
        if (s >= 0 && static_cast<size_t>(s) < t.size()) return std::string(t.begin()[s]);
        return std::nullopt;
    };
    switch (schema) {
    case 0:
    case 2:
    case 8:
    case 9:
    case 30:
    case 31:
    case 32:
    case 33: return stufetext(s);
    case 1: return std::string("fest");
    case 3:
        // Groups W 1 and W 2 go on to the age steps of scheme 5; from W 3 on there are no steps.
        if (g >= 2) return std::string("fest");
        [[fallthrough]];
    // Two years of age per step: step 0 reads "ab 21 Lj." and step 5 "ab 31 Lj.".
    case 5: return "ab " + zahl(2 * s + 21) + " Lj.";
    case 4: return std::string(s == 0 ? "vor 26.Lj." : "nach 26.Lj.");
    case 6:
    case 7: return lt({"unt. 6 J.", "ab 6 J.", "ab 11 J.", "ab 21 J.", "lt.Eing."});
    case 10:
    case 12:
    case 15:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
        // Groups 0 to 14 have numbered steps. Groups 15 to 17 get one text whatever the step, and
        // groups above that get no value.
        if (g >= 0 && g <= 14) return stufetext(s);
        if (g == 15) return std::string("Stufe 2Ü");
        if (g == 16) return std::string("Stufe 15Ü");
        if (g == 17) return std::string("außerh.TV");
        return std::nullopt;
    case 11:
        if ((g >= 0 && g <= 14) || (g >= 19 && g <= 22)) return stufetext(s);
        if (g == 15) return lt({"im 1. J.", "im 2. J.", "im 3. J.", "im 4. J.", "ab 5. J.", "lt.Eing."});
        if (g >= 16 && g <= 18) return lt({"ab 1. J.", "ab 4. J.", "ab 7. J.", "lt.Eing."});
        return std::nullopt;
    case 13:
        if ((g >= 0 && g <= 14) || (g >= 19 && g <= 22)) return stufetext(s);
        if (g == 15) return lt({"M 1-12", "M 13-24", "M 25-42", "M 43-60", "M > 60", "lt.Eing."});
        if (g >= 16 && g <= 18) return lt({"J 1-3", "J 4-6", "J 7-10", "J 11-15", "J > 15", "lt.Eing."});
        return std::nullopt;
    case 14:
        if (s >= 0 && s <= 5) return stufetext(s);
        if (s == 6) return std::string("lt.Eing.");
        return std::nullopt;
    case 16:
    case 17:
        if (g >= 0 && g <= 22) return stufetext(s);
        return std::nullopt;
    case 25:
    // An empty text is a value and clears the field; returning no value would leave last month's
    // step standing.
    case 27: return std::string();
    case 26: return lt({"einzige", "< 400", "< 400", "zusätzl.", "zusätzl."});
    case 28:
    case 29: return "ab " + zahl(2 * s + 21) + ". Lj.";
    case 34:
    case 35: return lt({"1.-8.J.", "9.-12.J.", "ab 13.J."});
    case 36: return zahl(s + 1) + ".Jahr";
    case 37:
        // Group 9 is the "Arzt" entry of this scheme's group list and the one with a second year.
        if (g == 9) return std::string(s == 0 ? "1.Jahr" : "2.Jahr");
        return std::string("fest");
    default: return std::nullopt;
    }
}

// Unpacks a month record for the function above and first deals with basic pay that was typed in.
std::optional<std::string> stufekuerzen(const Monatssatz& satz, int monat) {
    std::array<int16_t, 56> kopf{};
    // The record counts its elements from 0, while the lookup expects element k at index k. Index
    // 0 and those above 50 stay 0.
    for (size_t k = 1; k <= 50; ++k) kopf[k] = satz.fallkopf[k - 1];
    // Replaces the stored element 20 by the month asked for, counted from 0, so the lookup below
    // works for that month. The record itself is not changed.
    kopf[20] = static_cast<int16_t>(monat - 1);
    const int stufe = kopf[7];
    // The basic pay typed by hand is no step: the sheet's list for the group says where it stands.
    // Schemes 25 to 27 take no pay from the tables; their row 7 names the kind of job, not a step.
    const bool tabellenschema = kopf[4] <= 24 || kopf[4] >= 28;
    if (tabellenschema && grundentgeltlauteingabe(kopf, stufe)) return std::string("lt.Eing.");
    return stufekuerzen(kopf[4], kopf[5], stufe);
}

std::optional<std::string> familienstandkuerzen(int schema, int f) {
    // The same code means different things by scheme: 1 is "verh." here, "1 K." in the next branch
    // and "keine" in the one after.
    if ((schema >= 0 && schema <= 5) || (schema >= 28 && schema <= 32) || schema == 36) {
        constexpr std::array<const char*, 18> t = {"ledig",  "verh.",  "vh. 1K", "vh. 2K", "vh. 3K", "vh. 4K",
                                                   "vh. 5K", "vh. 6K", "ld. 1K", "ld. 2K", "ld. U",  "lt.Eing.",
                                                   "OZ 1K",  "OZ 2K",  "OZ 3K",  "OZ 4K",  "OZ 5K",  "OZ 6K"};
        if (f < 0) return std::nullopt;
        return std::string(f >= 18 ? "k.D." : t[static_cast<size_t>(f)]);
    }
    // Has to stand before the range 10 to 27, which contains scheme 25 and would read its codes
    // differently.
    if ((schema >= 6 && schema <= 9) || schema == 25) {
        if (f == 0) return std::string("ohne");
        if (f >= 1 && f <= 6) return zahl(f) + " K.";
        // Pay by agreement lists the family allowance by entry last, not first.
        if (schema == 25 && f == 7) return std::string("lt.Eing.");
        return std::nullopt;
    }
    if (schema >= 10 && schema <= 27) {
        if (f < 0) return std::nullopt;
        if (f == 0) return std::string("lt.Eing.");
        if (f == 1) return std::string("keine");
        // Two entries come before the children, so code 2 is "1 K." and code 7 is "6 K.".
        if (f <= 7) return zahl(f - 1) + " K.";
        return std::string("k.A.");
    }
    if (schema >= 33 && schema <= 35) return "SZ " + zahl(f) + " Ki";
    if (schema == 37) return std::string(f == 0 ? "led" : "Vh.Zuschl.");
    return std::nullopt;
}

std::optional<std::string> steuerklassekuerzen(int k, int c) {
    // The allowance code runs through four stretches that start counting again, in half
    // allowances: 0 to 8, 9 to 20 (from one half), 21 to 33 and from 34 on (both from 0). Codes 3,
    // 11 and 24 all stand for 1.5.
    const int halbe = c <= 8 ? c : c <= 20 ? c - 8 : c <= 33 ? c - 21 : c - 34;
    const std::string x = basistext(halbe / 2.0);
    constexpr std::array<const char*, 12> t = {"I / ", "II / ", "III / ", "IV / ", "V", "VI", "P 20 %", "P 25 %", "2% / 0 %", "0 % / 2 %", "NV", "lt.Eing."};
    if (k < 0 || k > 11) return std::nullopt;
    // The allowances' number follows the class with one blank ("I / 0", not "I /  0").
    return k <= 3 ? std::string(t[static_cast<size_t>(k)]) + trimmen(x) : std::string(t[static_cast<size_t>(k)]);
}

std::optional<std::string> teilzeitkuerzen(int art, int32_t vollzeit, int32_t teilzeit) {
    // Hours are stored in units of 1/100000: a part time of 1950000 and a full time of 3900000
    // give "19,5/39".
    if (art == 0 || art == 1) return dezimaltext(teilzeit / 100000.0) + "/" + dezimaltext(vollzeit / 100000.0);
    if (art == 2 || art == 3) {
        // A stored full time of 0 gives 0 rather than a division by zero.
        const double f = vollzeit == 0 ? 0.0 : static_cast<double>(teilzeit) / vollzeit;
        // The factor is cut, not rounded, to eight characters before it becomes a percentage: 13
        // of 39 hours is "0,333333" and then "33,3333%".
        const std::string gekuerzt = zeichenanfang(dezimaltext(f), 8);
        double gelesen = 0;
        std::string mitpunkt = gekuerzt;
        // The number is read back with a point, so the comma set by `dezimaltext` has to be turned
        // back first.
        for (char& ch : mitpunkt)
            if (ch == ',') ch = '.';
        std::sscanf(mitpunkt.c_str(), "%lf", &gelesen);
        return dezimaltext(gelesen * 100) + "%";
    }
    return std::nullopt;
}

std::optional<std::string> tagekuerzen(int art, int32_t kalendertage, int32_t arbeitstage) {
    // A negative kind becomes a large number here and ends at the last line without a value.
    const auto a = static_cast<uint16_t>(art);
    if (a == 0) return dezimaltext(arbeitstage / 100000.0) + "/" + dezimaltext(kalendertage / 100000.0);
    if (a == 1) {
        const double anteil = kalendertage == 0 ? 0.0 : static_cast<double>(arbeitstage) / kalendertage;
        // The leading blank counts among the five characters, and the rest is cut off: 20 of 30
        // days gives " .666".
        return zeichenanfang(basistext(anteil), 5);
    }
    if (a == 2 || a == 3) return std::string("ATZ");
    return std::nullopt;
}

std::string kassekuerzen(int kasse) {
    // A stored fund outside the list has no text.
    if (kasse < 0 || kasse > 35) return {};
    // Entry 35 is no fund but the rate typed on the sheet: its first ten characters would read
    // "KV-Beitrag" where a fund's name belongs.
    if (kasse == 35) return "keine";
    return zeichenanfang(auswahleintrag(46, kasse), 10);
}

// No value means that the rate of the month before stays; 0 is a value and replaces it.
std::optional<float> kvsatzermitteln(int schema, int code, int jahr, int monat, int kasse) {
    // Scheme 26 is decided by year and month alone, and its code and fund are not looked at. In
    // 2006 the rate is 11 up to June and 13 from July.
    if (schema == 26) {
        if (jahr < 2006) return std::nullopt;
        if (jahr == 2006) return monat <= 6 ? 11.0f : 13.0f;
        return 13.0f;
    }
    if (code < 0 || code > 129) return std::nullopt;
    if (code <= 121) return static_cast<float>(kvcodesatz(code).alsdouble());
    if (code == 122) return 10.0f;
    if (code == 126) return 13.0f;
    // The sliding zone charges the fund's general rate of the month (the base is reduced, not
    // the rate).
    if (code == kvcodegleitzone && kasse >= 0 && kasse <= 35 && monat >= 1 && monat <= 12)
        return static_cast<float>((kvsatztabelle[0][static_cast<size_t>(monat - 1)][static_cast<size_t>(kasse)] / 100).alsdouble());
    return 0.0f;
}

// Entry 0 of the result stays empty, so the index is the month number.
std::array<Kurztexte, 13> monatskurztextebilden(const std::array<Monatssatz, 12>& monate, int jahr) {
    std::array<Kurztexte, 13> t{};
    Kurztexte arbeit;  // the work slot: empty at the start of every year
    for (int m = 1; m <= 12; ++m) {
        const Monatssatz& s = monate[static_cast<size_t>(m - 1)];
        // Elements are numbered from 1 as in the rest of the program, the array from 0.
        auto e = [&](int element) { return int{s.fallkopf[static_cast<size_t>(element - 1)]}; };
        auto setzen = [](std::string& ziel, const std::optional<std::string>& wert, size_t breite) {
            // Without a value the working text is left alone: a group unknown in May shows April's
            // text, one unknown in January stays empty. Texts are cut to the width given.
            if (wert) ziel = zeichenanfang(*wert, breite);
        };
        const int schema = e(4);
        setzen(arbeit.gruppe, gruppekuerzen(schema, e(5), e(2), jahr, m), 20);
        setzen(arbeit.stufe, stufekuerzen(s, m), 20);
        setzen(arbeit.familie, familienstandkuerzen(schema, e(8)), 20);
        setzen(arbeit.steuerklasse, steuerklassekuerzen(e(50), e(33)), 20);
        setzen(arbeit.arbeitszeit, teilzeitkuerzen(e(21), s.zeilen[0], s.zeilen[1]), 10);
        setzen(arbeit.tage, tagekuerzen(e(22), s.zeilen[2], s.zeilen[3]), 10);
        // Assigned directly, unlike the fields above: an unknown fund clears the text instead of
        // keeping last month's.
        arbeit.kasse = kassekuerzen(e(46));
        if (auto satz = kvsatzermitteln(schema, e(37), jahr, m, e(46))) arbeit.kvsatz = *satz;
        // Entry 0 names no cost centre: "Keine Kostenstelle" would read as one. A name is kept
        // from its start: cut from the left "Kostenstelle 1" read "stenstelle 1".
        arbeit.kostenstelle = e(27) == 0 ? std::string("keine") : zeichenanfang(trimmen(kostenstellentext(e(27))), 20);
        // Stores a copy, so changes made for the next month do not reach back into this one.
        t[static_cast<size_t>(m)] = arbeit;
    }
    return t;
}

}  // namespace soldara
