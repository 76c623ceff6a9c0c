/*
 * Works out the structural supplement (Strukturausgleich) after the move into the new pay table
 * for Bund, Länder, VKA and KR, and prepares the captions and colours of the options from which it
 * is chosen. A choice is kept in two fixed-width text fields. strukturberechnen turns it into a
 * ten-character key, finds the record in the range of its dienst and spreads that record over 16
 * rows of years, monthly amounts and totals. The table has to be loaded first, since an empty one
 * finds nothing. Old pay groups and promotions travel as indexes shared by the key, the caption
 * tables and the admissible rows, so their order must not change.
 */
#include "calculators/ueberleitung/strukturausgleich.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>
#include <sstream>

#include "common/satzkodierung.h"

namespace soldara {

namespace {

// The characters a..b (from 1) of t, blank-padded when t is shorter.
std::string teil(const std::string& t, size_t von, size_t laenge) {
    // The size test comes first because substr throws when the start lies past the end of the
    // text; a field missing altogether becomes blanks instead.
    std::string r = von - 1 < t.size() ? t.substr(von - 1, laenge) : std::string();
    r.resize(laenge, ' ');
    return r;
}

// The characters as a whole number in [min, max], or nothing.
std::optional<int> zahlimbereich(const std::string& t, int min, int max) {
    // The empty text needs its own test, because all_of is true for it and stoi would throw. A
    // blank is no digit, so a blank-padded field also gives nothing, and that is what lets the
    // caller fall back to another source. The callers pass at most two characters, so stoi cannot
    // overflow.
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const int n = std::stoi(t);
    if (n < min || n > max) return std::nullopt;
    return n;
}

// Keeps the last two digits, so 7 becomes "07" and 123 becomes "23"; the width stays two whatever
// the number, which the fixed-width fields rely on.
std::string zweistellig(int n) {
    std::string t = "0" + std::to_string(n);
    return t.substr(t.size() - 2);
}

// A numeric field as the table reads it: blanks ignored, "." the decimal point, reading stops
// at any other character, empty is 0.
double feldwert(const std::string& t) {
    std::string s;
    bool punkt = false;
    for (char c : t) {
        if (c == ' ') continue;
        if (c >= '0' && c <= '9') s += c;
        else if (c == '.' && !punkt) { s += c; punkt = true; }
        else break;
    }
    // A lone point has to be caught here as well, since stod throws when it finds no digit.
    if (s.empty() || s == ".") return 0;
    return std::stod(s);
}

// Ties to even on a double, as the conversions of the table fields round.
double geradegerundet(double v) { return std::nearbyint(v); }

// The East amount of Bund and Länder: 92.5 % in single precision, cut to cents and raised by a
// cent when the thousandths digit is 5 or more.
float ostfaktor(float betrag) {
    // An amount of 35 gives 32.375: the thousandths are 32375, the last digit is 5, the cut leaves
    // 32.37 and the added cent makes 32.38. With 50 the result is 46.25, the last digit is 0 and
    // nothing is added.
    const float v = betrag * 0.925f;
    const long long tausendstel = static_cast<long long>(geradegerundet(double(v) * 1000.0));
    const int d = int(tausendstel % 10);
    float neu = float(std::trunc(double(v) * 100.0) / 100.0);
    if (d > 4) neu += 0.01f;
    return neu;
}

}  // namespace

// Restores a choice from the two stored fields. Each part is range-checked on its own and falls
// back to a default, so one bad part does not discard the rest. Without the mark "st" the defaults
// are returned and gespeichert is not set. Both fields are padded first, so the fixed positions up
// to 34 exist even in a short record.
Strukturgelesen strukturwahllesen(const std::string& feld35, const std::string& feld6) {
    Strukturgelesen g;
    Strukturwahl& w = g.wahl;
    const std::string a = teil(feld35, 1, 35), b = teil(feld6, 1, 6);
    if (a.substr(0, 2) != "st") return g;
    g.gespeichert = true;
    w.kennziffer = a[2] >= '0' && a[2] <= '9' ? a[2] - '0' : 0;
    // The 6-character field is the newer store; the 35-character one speaks for older records.
    int e = zahlimbereich(b.substr(0, 2), 0, 17).value_or(zahlimbereich(a.substr(3, 2), 0, 17).value_or(3));
    // 17 is the stored form of index 0, the group shown as "13Ü"; strukturwahlschreiben and
    // strukturauswahltext write it the same way.
    w.entgeltgruppe = e == 17 ? 0 : e;
    w.dienst = zahlimbereich(a.substr(6, 1), 4, 7).value_or(6);
    w.verguetungsgruppe = zahlimbereich(b.substr(2, 2), 0, 19).value_or(zahlimbereich(a.substr(7, 2), 0, 19).value_or(6));
    w.aufstieg = zahlimbereich(b.substr(4, 2), 0, 17).value_or(0);
    if (w.aufstieg > 12) w.aufstieg = 0;
    w.stufe = zahlimbereich(a.substr(11, 2), 0, 20).value_or(1);
    if (w.stufe > 14) w.stufe = 1;
    w.gebiet = zahlimbereich(a.substr(13, 1), 0, 1).value_or(0);
    int oz = 1;
    // One digit carries both the allowance step and the halving: 3 and 4 mean step 2 halved, 1 and
    // 2 the step unhalved, and 0 counts as step 1. A blank quietly takes step 1, while other
    // characters also take step 1 but are reported through ortszuschlagzurueck.
    const char c = a[30];
    if (c >= '0' && c <= '4') oz = c - '0';
    else if (c != ' ') g.ortszuschlagzurueck = true;
    if (oz == 3 || oz == 4) {
        w.zuschlag = 2;
        w.halbierung = 2;
    } else {
        w.zuschlag = oz == 0 ? 1 : oz;
        w.halbierung = 1;
    }
    return g;
}

// Overwrites only the parts of the 35-character field that belong to the choice and keeps the
// other characters as they were. The old pay group and the promotion go into the 6-character field
// alone, which strukturwahllesen asks first, so the older positions may hold earlier values.
void strukturwahlschreiben(const Strukturwahl& w, std::string& feld35, std::string& feld6) {
    std::string a = teil(feld35, 1, 35);
    std::string neu = "st" + std::to_string(w.kennziffer % 10);
    // The new group is written here only when it is index 0, as "17"; otherwise the two old
    // characters stay, and the current group stands in feld6.
    neu += w.entgeltgruppe == 0 ? std::string("17") : a.substr(3, 2);
    neu += a.substr(5, 1);
    neu += std::to_string(w.dienst);
    neu += a.substr(7, 4);
    neu += zweistellig(w.stufe);
    neu += std::to_string(w.gebiet);
    // The pieces add up to exactly 14 characters (2+1+2+1+1+4+2+1) as long as dienst and gebiet
    // have one digit each. A longer piece would shift everything behind it, including the digit at
    // position 30.
    a.replace(0, 14, neu);
    // A halved choice is stored as 3 whatever the step, so it is read back with zuschlag 2.
    a[30] = w.halbierung == 2 ? '3' : char('0' + w.zuschlag);
    feld35 = a;
    feld6 = zweistellig(w.entgeltgruppe) + zweistellig(w.verguetungsgruppe) + zweistellig(w.aufstieg);
}

std::string strukturauswahltext(const Strukturwahl& w) {
    return "st" + std::to_string(w.kennziffer % 10) + (w.entgeltgruppe == 0 ? std::string("17") : zweistellig(w.entgeltgruppe)) +
           std::to_string(w.zuschlag) + std::to_string(w.dienst) + zweistellig(w.verguetungsgruppe) + zweistellig(w.aufstieg) +
           zweistellig(w.stufe) + std::to_string(w.gebiet);
}

// Cuts the key out of the choice text: pay group, allowance step, dienst, old pay group, promotion
// and step, without the leading mark and the trailing gebiet. The table counts dienst from 0, so 4
// to 7 become 0 to 3. Group 9, step 2, dienst 6, old group 6, promotion 0 and stufe 4 give
// "0926060004", and after the shift "0922060004".
std::string strukturschluesselbilden(const Strukturwahl& w) {
    std::string s = strukturauswahltext(w).substr(3, 10);
    s[3] = char(s[3] - 4);
    return s;
}

// Splits a record by fixed offsets; the character at offset 10 and those from 28 on are not used.
// With "2 5 50" at offsets 11 to 16 the supplement begins after 2 years, runs 5 years and amounts
// to 50. Blank fields read as 0, so a blank record gives zeros and not an error.
Strukturausgleichssatz strukturausgleichssatzlesen(const std::string& roh) {
    const std::string r = teil(roh, 1, 35);
    Strukturausgleichssatz s;
    s.schluessel = r.substr(0, 10);
    s.beginnjahre = int(geradegerundet(feldwert(r.substr(11, 1))));
    s.dauerjahre = int(geradegerundet(feldwert(r.substr(12, 2))));
    s.betrag = float(feldwert(r.substr(14, 3)));
    s.folgejahre = float(feldwert(r.substr(17, 2)));
    s.folgebetrag = float(feldwert(r.substr(19, 3)));
    s.ostbetrag = float(feldwert(r.substr(22, 3)));
    s.ostfolgebetrag = float(feldwert(r.substr(25, 3)));
    return s;
}

// Record numbers count from 1 and both ends are included. An unknown dienst gets the range 1 to 0,
// over which the loops of bereichbelegt and suchen do not run.
Satzbereich strukturbereich(int dienst) {
    switch (dienst) {
    case 4: return {1, 225};
    case 5: return {583, 823};
    case 6: return {239, 439};
    case 7: return {448, 582};
    default: return {1, 0};
    }
}

// Drops the earlier records before opening, so a failed load leaves the table empty and not stale.
// The file has no separators: records are cut every 35 raw bytes before conversion, and an
// incomplete rest at the end is ignored. An empty file counts as loaded, with no records.
bool Strukturtabelle::laden(const std::filesystem::path& pfad) {
    saetze_.clear();
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return false;
    std::stringstream puffer;
    puffer << ein.rdbuf();
    const std::string inhalt = puffer.str();
    for (size_t p = 0; p + 35 <= inhalt.size(); p += 35) saetze_.push_back(auswindows1252(std::string_view(inhalt).substr(p, 35)));
    return ein.good() || ein.eof();
}

// A number outside the table yields a blank record, so callers can walk a whole range even when
// the file is shorter than expected.
std::string Strukturtabelle::satz(int nummer) const {
    if (nummer < 1 || size_t(nummer) > saetze_.size()) return std::string(35, ' ');
    return saetze_[size_t(nummer - 1)];
}

bool Strukturtabelle::bereichbelegt(int dienst) const {
    const Satzbereich b = strukturbereich(dienst);
    for (int n = b.anfang; n <= b.ende; ++n) {
        const std::string k = satz(n).substr(0, 10);
        // The length 2 has to be given, because the NUL would otherwise end the literal and keys
        // filled with NUL bytes would count as occupied.
        if (k.find_first_not_of(std::string(" \0", 2)) != std::string::npos) return true;
    }
    return false;
}

// Runs through the whole range without stopping, so the last record wins when a key occurs twice.
// 0 means not found, which is unambiguous because records count from 1.
int Strukturtabelle::suchen(int dienst, const std::string& schluessel) const {
    const Satzbereich b = strukturbereich(dienst);
    int fund = 0;
    for (int n = b.anfang; n <= b.ende; ++n)
        if (satz(n).substr(0, 10) == schluessel) fund = n;
    return fund;
}

// Rounds to whole cents first, so euros and cents cannot disagree: 1234.5 becomes "1.234,50" with
// two blanks behind it. Below one euro the part before the comma stays empty, as in ",50". The
// result is never empty, and strukturberechnen relies on that when it tests whether a row was
// filled.
std::string strukturbetragtext(float betrag) {
    const long long cent = std::llround(double(betrag) * 100.0);
    const long long euro = cent / 100;
    std::string ganz = euro == 0 ? std::string() : std::to_string(euro);
    for (int i = int(ganz.size()) - 3; i > 0; i -= 3) ganz.insert(size_t(i), ".");
    return ganz + "," + zweistellig(int(cent % 100)) + "  ";
}

Strukturergebnis strukturberechnen(const Strukturwahl& w, const Strukturtabelle& tabelle) {
    Strukturergebnis e;
    // Rows count from 1 to 16. These years, 2005 to 2020, remain only when no record is found; a
    // found record relabels them, for Länder starting with 2006.
    for (int r = 1; r <= 16; ++r) e.jahr[size_t(r)] = std::to_string(2004 + r);
    const bool laender = w.dienst == 5;
    // The first and last calendar years are partial and together make twelve months: 3 and 9, or 2
    // and 10 for Länder. That is why a period of n years takes n + 1 rows.
    const int erstemonate = laender ? 2 : 3, letztemonate = laender ? 10 : 9;
    const int jahrbasis = laender ? 2005 : 2004;

    e.fundsatz = tabelle.suchen(w.dienst, strukturschluesselbilden(w));
    // These are positions in the table file, all within the range of dienst 5, so the flag depends
    // on the record order staying as it is.
    e.ab2009 = e.fundsatz == 818 || e.fundsatz == 822 || e.fundsatz == 823;
    int endzeile = 0;
    if (e.fundsatz != 0) {
        Strukturausgleichssatz s = strukturausgleichssatzlesen(tabelle.satz(e.fundsatz));
        // Halving comes before the East factor, so the rounding to cents in ostfaktor applies to
        // the halved amount.
        const int halb = w.halbierung == 2 ? 2 : 1;
        s.betrag /= float(halb);
        s.folgebetrag /= float(halb);
        s.ostbetrag /= float(halb);
        s.ostfolgebetrag /= float(halb);
        // Bund and Länder derive the East amounts by the factor, while VKA and KR take them from
        // the record's own East fields further down. The two conditions exclude each other, so no
        // amount is reduced twice.
        if (w.dienst < 6 && w.gebiet == 1) {
            s.betrag = ostfaktor(s.betrag);
            s.folgebetrag = ostfaktor(s.folgebetrag);
        }
        int beginn = std::clamp(s.beginnjahre, 0, 16), dauer = std::max(s.dauerjahre, 0);
        if (dauer >= 16) dauer = 16;
        // Start and duration together are held to 16, the number of rows. A sum of exactly 16 then
        // means that the supplement has no end, so capped records and records that reach 16 by
        // themselves are treated alike.
        if (beginn + dauer > 16) dauer = 16 - beginn;
        endzeile = std::min(beginn + dauer + 1, 16);
        const bool dauerhaft = beginn + dauer == 16;
        e.beginnjahre = beginn;
        e.dauerjahre = dauer;
        e.folgejahre = s.folgejahre;
        const bool ostvorgabe = (w.dienst == 6 || w.dienst == 7) && w.gebiet == 1;
        const float m1 = ostvorgabe ? s.ostbetrag : s.betrag, m2 = ostvorgabe ? s.ostfolgebetrag : s.folgebetrag;
        for (int r = 1; r <= 16; ++r) e.jahr[size_t(r)] = std::to_string(jahrbasis + r);
        // With a start after 2 years and a duration of 5, rows 3 to 8 are filled, 2007 to 2012
        // outside Länder: 3 months, four times 12 and then 9, which is 60 months or 5 years. A
        // supplement without end gets 12 months in its last row.
        for (int r = beginn + 1; r <= endzeile; ++r) {
            e.monat[size_t(r)] = strukturbetragtext(m1);
            float summe;
            if (r == beginn + 1) summe = m1 * float(erstemonate);
            else if (r == endzeile) summe = m1 * float(dauerhaft ? 12 : letztemonate);
            else summe = m1 * 12.0f;
            e.gesamt[size_t(r)] = strukturbetragtext(summe);
        }
        if (dauerhaft) {
            e.jahr[16] = "dauerhaft";
            e.dauerhaftgelb = true;
        }
        // A second period needs a row after the first; a record whose first period fills the
        // table has none, and its second amount is not shown.
        if (s.folgejahre > 0 && endzeile < 16) {
            const int folgeende = std::min(endzeile + int(geradegerundet(s.folgejahre)), 16);
            // The year label falls back by one because the second period begins in the calendar
            // year in which the first one ends. If the first ends in row 8 with 9 months of 2012,
            // row 9 is again 2012 with the remaining 3 months.
            for (int r = endzeile + 1; r <= 16; ++r) e.jahr[size_t(r)] = std::to_string(jahrbasis - 1 + r);
            if (!laender && folgeende == 16) {
                e.jahr[16] = "dauerhaft";
                e.dauerhaftgelb = true;
            }
            for (int r = endzeile + 1; r <= folgeende; ++r) {
                e.monat[size_t(r)] = strukturbetragtext(m2);
                e.gesamt[size_t(r)] = strukturbetragtext(m2 * float(r == endzeile + 1 ? erstemonate : 12));
            }
            // Adds the partial last year: 4 further years after row 8 fill rows 9 to 12 with 3,
            // 12, 12 and 12 months, and row 13 gets the last 9, together 48. When the period
            // reaches row 16 no row is left behind it, so row 16 itself takes the partial total.
            // The test below keeps the opening row from being overwritten.
            const int letzte = (folgeende == 16 ? 15 : folgeende) + 1;
            if (letzte > endzeile + 1) {
                e.monat[size_t(letzte)] = strukturbetragtext(m2);
                e.gesamt[size_t(letzte)] = strukturbetragtext(m2 * float(letztemonate));
            }
        }
    }

    const float gesamtjahre = float(e.dauerjahre) + e.folgejahre;
    e.dauernd = (e.fundsatz != 0 && e.beginnjahre + e.dauerjahre == 16) || gesamtjahre > 16;
    // The stream prints the float without trailing zeros, so 5 and 4 years appear as "9" and a
    // fraction would still be shown.
    std::ostringstream dauer;
    dauer << gesamtjahre;
    e.ergebnis = "nach " + std::to_string(e.beginnjahre) + (e.beginnjahre == 1 ? " Jahr" : " Jahren") + " für " +
                 (e.dauernd ? std::string(" dauernd") : dauer.str() + " Jahre");

    for (int r = 1; r <= 16; ++r) e.jahrsichtbar[size_t(r)] = e.monatsichtbar[size_t(r)] = e.gesamtsichtbar[size_t(r)] = true;
    // Row 13 decides for the whole block 13 to 16: if it has no amount, these rows are hidden and
    // zahlungsende is set.
    if (!e.monat[13].empty()) {
        e.zahlungsende = false;
    } else {
        for (int r = 13; r <= 16; ++r) e.jahrsichtbar[size_t(r)] = e.monatsichtbar[size_t(r)] = e.gesamtsichtbar[size_t(r)] = false;
        e.zahlungsende = true;
    }
    if (!e.dauernd) {
        // Copies the year visibility and does not simply set true, so rows 13 to 16 stay hidden if
        // the step above hid them; the order of the two steps matters.
        for (int r = 11; r <= 16; ++r) e.gesamtsichtbar[size_t(r)] = e.jahrsichtbar[size_t(r)];
        e.hoehergruppierung = false;
    } else {
        for (int r = 11; r <= 16; ++r) e.gesamtsichtbar[size_t(r)] = false;
        e.hoehergruppierung = true;
    }
    // Has to come last: with a duration of 0 it overrides both decisions above, shows rows 11 to
    // 16 in full and clears both flags.
    if (e.dauerjahre == 0) {
        for (int r = 11; r <= 16; ++r) e.jahrsichtbar[size_t(r)] = e.monatsichtbar[size_t(r)] = e.gesamtsichtbar[size_t(r)] = true;
        e.zahlungsende = e.hoehergruppierung = false;
    }
    return e;
}

// ---------------------------------------------------------------- captions

namespace {

// The position is the number stored as verguetungsgruppe. bundletztesalter, bundaufstiege and the
// rows of bundzeilen and landzeilen use the same numbers, so a new entry in the middle would shift
// all of them.
constexpr const char* vgruppenbund[20] = {"Verg.Gr. I",    "Verg.Gr. Ia",   "Verg.Gr. Ib",        "Verg.Gr. IIa",  "Verg.Gr. IIb",
                                          "Verg.Gr. III",  "Verg.Gr. IVa",  "Verg.Gr. IVb",       "Verg.Gr. Va",   "Verg.Gr. Vb g.D.",
                                          "Verg.Gr. Vb",   "Verg.Gr. Vc",   "Verg.Gr. VIa",       "Verg.Gr. VIb",  "Verg.Gr. VII",
                                          "Verg.Gr. VIII m.D.", "Verg.Gr. VIII", "Verg.Gr. IXa",  "Verg.Gr. XIb",  "Verg.Gr. X"};
constexpr const char* vgruppenvka[17] = {"Verg.Gr. I",   "Verg.Gr. Ia",   "Verg.Gr. Ib",   "Verg.Gr. II",        "Verg.Gr. III",
                                         "Verg.Gr. IVa", "Verg.Gr. IVb",  "Verg.Gr. Vb",   "Verg.Gr. Vb m.D.",   "Verg.Gr. Vc",
                                         "Verg.Gr. VIb", "Verg.Gr. VII",  "Verg.Gr. VIII", "Verg.Gr. VIII e.D.", "Verg.Gr. IXa",
                                         "Verg.Gr. XI",  "Verg.Gr. X"};
constexpr const char* vgruppenkr[14] = {"Kr. I",  "Kr. II", "Kr. III", "Kr. IV", "Kr. V",   "Kr. Va",  "Kr. VI",
                                        "Kr. VII", "Kr. VIII", "Kr. IX", "Kr. X", "Kr. XI", "Kr. XII", "Kr. XIII"};

// Bund and Länder by old pay group: the last age step and the last promotion option.
constexpr int bundletztesalter[20] = {47, 47, 47, 45, 45, 45, 45, 45, 45, 45, 45, 41, 49, 43, 43, 39, 39, 37, 37, 37};
// The value is an option index, not a count: 8 shows options 0 and 2 to 8. With 0,
// strukturoptionenbilden offers "Ja" as option 1 beside "ohne".
constexpr int bundaufstiege[20] = {0, 0, 8, 12, 0, 10, 8, 6, 0, 6, 8, 0, 0, 0, 0, 0, 0, 0, 0, 2};
// Number of steps shown from "Stufe 1" on, by VKA group; for index 4 strukturoptionenbilden can
// add one more option behind them.
constexpr int vkaletztestufe[17] = {12, 12, 11, 11, 11, 10, 10, 10, 10, 9, 10, 10, 11, 11, 9, 8, 9};
constexpr int vkaaufstiege[17] = {0, 0, 0, 6, 10, 8, 8, 6, 0, 0, 0, 0, 0, 0, 0, 2, 2};

}  // namespace

// Rebuilds the options for the current choice in an object that the caller keeps. Visibility and
// height are reset on each call, but captions are only overwritten where a branch sets them, so
// the caption of a hidden option may be left over and must not be relied on.
void strukturoptionenbilden(Strukturoptionen& o, const Strukturwahl& w) {
    o.vgruppesichtbar.fill(false);
    o.aufstiegsichtbar.fill(false);
    o.stufesichtbar.fill(false);
    o.aufstieghoch.fill(false);
    const int v = w.verguetungsgruppe;
    if (w.dienst == 4 || w.dienst == 5) {
        for (int i = 0; i < 20; ++i) {
            o.vgruppe[size_t(i)] = vgruppenbund[i];
            // Indexes 9 and 15 keep their place so that the numbering holds, but are not offered;
            // no row of bundzeilen or landzeilen names them. The same goes for 8 and 13 of VKA.
            o.vgruppesichtbar[size_t(i)] = i != 9 && i != 15;
        }
    } else if (w.dienst == 6) {
        for (int i = 0; i < 17; ++i) {
            o.vgruppe[size_t(i)] = vgruppenvka[i];
            o.vgruppesichtbar[size_t(i)] = i != 8 && i != 13;
        }
    } else if (w.dienst == 7) {
        for (int i = 0; i < 14; ++i) {
            o.vgruppe[size_t(i)] = vgruppenkr[i];
            o.vgruppesichtbar[size_t(i)] = true;
        }
    }

    for (int i = 2; i <= 11; ++i) o.aufstieg[size_t(i)] = "nach " + std::to_string(i) + " Jahren";
    // Option 1 stands only for "Ja" of the groups without promotion; between the year counts of
    // another group it would show a caption left from an earlier choice.
    auto aufstiegezeigen = [&](int n) {
        for (int i = 0; i <= n && i < 13; ++i) o.aufstiegsichtbar[size_t(i)] = i != 1;
    };
    if (w.dienst == 4 || w.dienst == 5) {
        o.aufstieg[0] = "ohne";
        const int vv = std::clamp(v, 0, 19);
        const int alter = bundletztesalter[vv];
        // Option k stands for the age 21 + 2k, so 35 is option 7; strukturfarbenbilden reverses
        // this and has to change with it. The highest entry, 49, gives k = 14 and just fits the 15
        // options.
        for (int a = 21, k = 0; a <= alter && k < 15; a += 2, ++k) {
            o.stufe[size_t(k)] = "ab " + std::to_string(a) + ". Lebensjahr";
            o.stufesichtbar[size_t(k)] = true;
        }
        // Here the index is not the number of years: option 12 means 15 years. Among these groups
        // only index 3 has promotions up to 12, so the caption is set for it alone.
        if (vv == 3) o.aufstieg[12] = "nach 15 Jahren";
        const int n = bundaufstiege[vv];
        aufstiegezeigen(n);
        if (n == 0) {
            o.aufstieg[1] = "Ja";
            o.aufstiegsichtbar[1] = true;
        }
    } else if (w.dienst == 6) {
        o.aufstieg[0] = "mit und ohne";
        // The old pay group may still come from Bund or Länder, where it runs to 19; the clamp
        // keeps it inside the 17 entries of the VKA tables.
        const int vv = std::clamp(v, 0, 16);
        for (int k = 1; k <= vkaletztestufe[vv]; ++k) {
            o.stufe[size_t(k - 1)] = "Stufe " + std::to_string(k);
            o.stufesichtbar[size_t(k - 1)] = true;
        }
        if (v == 4) {
            struct Sonder {
                int zuschlag, aufstieg1, aufstieg2;
                std::array<std::pair<int, const char*>, 2> texte;
                int auchsichtbar;
            };
            // Each row gives an allowance step, a range of promotion options, replacement captions
            // by option index and an extra option to show; -1 means none. The ranges do not
            // overlap within a step, so at most one row applies. Index 4 has 11 regular steps,
            // options 0 to 10, so the extra options 11 to 13 have to be made visible here. This
            // must follow the loop above, which would otherwise overwrite the captions.
            static constexpr Sonder sonder[] = {
                {1, 8, 8, {{{4, "Stufe 5 der VGr. III"}, {12, "Stufe 5 der VGr. II"}}}, 12},
                {1, 10, 10, {{{5, "Stufe 6 der VGr. III"}, {-1, ""}}}, -1},
                {2, 5, 6, {{{3, "Stufe 4 der VGr. III"}, {11, "Stufe 4 der VGr. II"}}}, 11},
                {2, 8, 8, {{{4, "Stufe 5 der VGr. III"}, {-1, ""}}}, -1},
                {2, 10, 10, {{{5, "Stufe 6 der VGr. III"}, {13, "Stufe 6 der VGr. II"}}}, 13},
            };
            for (const Sonder& s : sonder) {
                if (s.zuschlag != w.zuschlag || w.aufstieg < s.aufstieg1 || w.aufstieg > s.aufstieg2) continue;
                for (auto [i, t] : s.texte)
                    if (i >= 0) o.stufe[size_t(i)] = t;
                if (s.auchsichtbar >= 0) o.stufesichtbar[size_t(s.auchsichtbar)] = true;
            }
        }
        aufstiegezeigen(vkaaufstiege[vv]);
    } else if (w.dienst == 7) {
        o.aufstieg[0] = "mit und ohne";
        for (int k = 1; k <= 9; ++k) {
            o.stufe[size_t(k - 1)] = "Stufe " + std::to_string(k);
            o.stufesichtbar[size_t(k - 1)] = true;
        }
        // Shows options 0 and 2 to 7. Options 8 and 10 lie beyond that and are made visible only
        // for old group 3, whose captions name an occupation.
        aufstiegezeigen(7);
        o.aufstieg[4] = w.entgeltgruppe == 9 && v == 4 ? "V=4J,Va=2J,VI" : "nach 4 Jahren";
        o.aufstieg[2] = v == 1 ? "II=2J,III=4J,IV" : v == 3 ? "IV=2J,V=4J,Va" : "nach 2 Jahren";
        if (v == 3) {
            // Two lines: the tall options hold the group path under the occupation.
            o.aufstieg[8] = "Hebamme\nIV=1J, V=4J, Va";
            o.aufstieg[10] = "Altenpflegerin\nIV=3J, V=4J, Va";
            o.aufstiegsichtbar[8] = o.aufstiegsichtbar[10] = true;
            o.aufstieghoch[8] = o.aufstieghoch[10] = true;
        } else {
            o.aufstieg[8] = o.aufstieg[10] = "";
        }
    }
}

// Translates the index into the printed group name. For dienst 7 the same numbers name other
// groups, so index 9 is "8a" there and "9" elsewhere; an index without a name gives an empty text.
std::string entgeltgruppentext(int dienst, int index) {
    if (dienst == 7) {
        static constexpr const char* kr[13] = {"", "12a", "11b", "11a", "10a", "9d", "9c", "9b", "9a", "8a", "7a", "4a", "3a"};
        return index >= 1 && index <= 12 ? kr[index] : "";
    }
    if (index == 0) return "13Ü";
    if (index == 1) return "2";
    if (index == 2) return "2Ü";
    if (index == 16) return "15Ü";
    return index >= 3 && index <= 15 ? std::to_string(index) : "";
}

// ---------------------------------------------------------------- admissible choices

namespace {

// One row of an area's table: the local-allowance step, the new and the old pay group, the
// promotion options (indexes) and the age steps as the captions count them: the age N for Bund
// and Länder, the step n for VKA and KR; "oK" names option K itself.
struct Zulaessigzeile {
    int zuschlag, egruppe, vgruppe;
    const char* aufstiege;
    const char* stufen;
};

// When two rows share step and new group, the old group tells them apart: {1, 9, 7} and {1, 9, 10}
// both lead to group 9 but allow different promotions and ages. Order within the table does not
// matter, since strukturfarbenbilden collects all matching rows.
constexpr Zulaessigzeile bundzeilen[] = {
    {1, 9, 7, "0", "35"}, {1, 9, 10, "0 2 3 4 6", "29 31 33 35 37"},
    {1, 10, 6, "0", "35 41 43"}, {1, 10, 7, "2 4 6", "35 41 43"},
    {1, 11, 5, "0", "41 43"}, {1, 11, 6, "4 6 8", "41 43"},
    {1, 12, 5, "5 6 8 10", "29 33 35 37 39 41 43"},
    {1, 14, 2, "0", "35 41 43 45"}, {1, 14, 3, "5 6 11 12", "31 33 35 39 41 43 45"},
    {1, 15, 1, "0", "37 39 43 45"}, {1, 15, 2, "4 8", "39 43 45"},
    {2, 1, 19, "2", "23 29 31 33 35"},
    {2, 3, 16, "0", "25 27 29 31 33 35 37"},
    {2, 6, 13, "0", "29 31 33 35 37 39"},
    {2, 8, 11, "0", "37 39"},
    {2, 9, 7, "0", "31 37 39 41"}, {2, 9, 10, "0 2 3 4 6", "27 29 31 33 35 37 39 41"},
    {2, 10, 6, "0", "37 39 41 43"}, {2, 10, 7, "2 4 6", "29 37 39 41 43"},
    {2, 11, 5, "0", "37 39 41 43"}, {2, 11, 6, "4 6 8", "37 39 41 43"},
    {2, 12, 5, "5 6 8 10", "31 33 35 37 39 41 43"},
    {2, 13, 3, "0", "39 41 43"},
    {2, 14, 2, "0", "33 39 41 43 45"}, {2, 14, 3, "5 6 11 12", "31 33 35 37 39 41 43 45"},
    {2, 15, 1, "0", "37 41 43 45"}, {2, 15, 2, "4 8", "37 41 43 45"},
    {2, 16, 0, "0", "43 45"},
};

constexpr Zulaessigzeile landzeilen[] = {
    {1, 0, 3, "11 12", "27 29 33 35 37 39 41 43 45"},
    {1, 9, 7, "0", "35"}, {1, 9, 10, "0 2 3 4 6", "29 31 33 35"},
    {1, 10, 6, "0", "35 41 43"}, {1, 10, 7, "2 4 6", "35 41 43"},
    {1, 11, 4, "0", "31 39 41"}, {1, 11, 5, "0", "41 43"}, {1, 11, 6, "4 6 8", "41 43"},
    {1, 12, 5, "5 6 8 10", "29 33 35 39 41 43"},
    {1, 14, 2, "0", "35 41 43 45"}, {1, 14, 3, "5 6", "31 35 41 43 45"},
    {1, 15, 1, "0", "39 43 45"}, {1, 15, 2, "4 8", "39 43 45"},
    {2, 0, 3, "11 12", "27 35 37 39 41 43 45"},
    {2, 1, 19, "2", "23 29 31 33 35"},
    {2, 3, 16, "0", "25 27 29 31 33 35 37"},
    {2, 6, 13, "0", "29 31 33 35 37 39"},
    {2, 8, 11, "0", "37 39"},
    {2, 9, 7, "0", "31 37 39 41"}, {2, 9, 10, "0 2 3 4 6", "27 29 31 35 37 39 41"},
    {2, 10, 6, "0", "37 39 41 43"}, {2, 10, 7, "2 4 6", "29 37 39 41 43"},
    {2, 11, 4, "0", "29 35 37 39 41"}, {2, 11, 5, "0", ""}, {2, 11, 6, "4 6 8", ""},
    {2, 12, 5, "5 6 8 10", "29 31 33 35 37 39 41 43"},
    {2, 13, 3, "0", "39 41 43"},
    {2, 14, 2, "0", "33 39 41 43 45"}, {2, 14, 3, "5 6", "31 33 39 41 43 45"},
    {2, 15, 1, "0", "37 41 43 45"}, {2, 15, 2, "4 8", "37 41 43 45"},
    {2, 16, 0, "0", "43 45"},
};

// The entries o11 to o13 point at the extra options that strukturoptionenbilden captions for old
// group 4. They bypass the step count because their captions do not follow the numbering "Stufe
// n".
constexpr Zulaessigzeile vkazeilen[] = {
    {1, 1, 16, "2", "5"},
    {1, 3, 12, "0", "7 9"},
    {1, 6, 10, "0", "2 3 4 5 6 7 8 9"},
    {1, 8, 9, "0", "2 3 4 5 6 7 8"},
    {1, 9, 6, "0", "5 8"}, {1, 9, 7, "2 4 5 6", "4 5 8"},
    {1, 10, 6, "5 6 8", "4"},
    {1, 11, 4, "0", "5 9"}, {1, 11, 5, "4 6 8", "5 9"},
    {1, 12, 4, "5 6 8 10", "5 6 8 o12"},
    {1, 13, 3, "0", "9"},
    {1, 14, 2, "0", "5 8"}, {1, 14, 3, "5 6", "4 5 8"},
    {1, 15, 1, "0", "6 8 9 10 11"},
    {1, 16, 0, "0", "9"},
    {2, 1, 15, "2", "4"}, {2, 1, 16, "2", "3 4 5 6 7"},
    {2, 3, 12, "0", "3 4 5 6 7 8 9 10"},
    {2, 5, 11, "0", "4 5 6 7 8"},
    {2, 6, 10, "0", "2 3 4 5 6 7 8 9"},
    {2, 8, 9, "0", "2 3 4 5 6 7 8"},
    {2, 9, 6, "0", "4 6 7"}, {2, 9, 7, "0 2 4 5 6", "4 5 6 7 8"},
    {2, 10, 5, "0", "4 7 8 9"}, {2, 10, 6, "2 4 5 6 8", "4 5 7 8 9"},
    {2, 11, 4, "0", "4 7 8"}, {2, 11, 5, "4 6 8", "4 5 7 8 9"},
    {2, 12, 4, "5 6 8 10", "4 5 6 7 8 9 10 o11 o12 o13"},
    {2, 13, 3, "0", "8"},
    {2, 14, 2, "0", "5 7 8 9"}, {2, 14, 3, "5 6", "4 5 7 8 9"},
    {2, 15, 1, "0", "6 7 8 9 10"},
    {2, 16, 0, "0", "8 10 11"},
};

constexpr Zulaessigzeile krzeilen[] = {
    {1, 2, 11, "5", "6 7"},
    {1, 3, 10, "5", "5 6"},
    {1, 4, 9, "5", "5 6"},
    {1, 5, 8, "5", "6"},
    {1, 6, 7, "5", "5 6 7"},
    {1, 7, 6, "5 7", "5 6 7"}, {1, 7, 7, "0", "6 7"},
    {1, 8, 6, "0", "5 6 7"},
    {1, 9, 4, "4 6", "3 4 7"}, {1, 9, 5, "3 5", "3 4 5 7"},
    {1, 10, 3, "2 4", "3 4 5 6 7"}, {1, 10, 4, "4 5", "5 7"},
    {1, 11, 1, "2", "5 7"}, {1, 11, 2, "4", "5 7"},
    {1, 12, 0, "3", "2 4"},
    {2, 1, 12, "5", "6"},
    {2, 2, 11, "5", "6"},
    {2, 3, 10, "5", "4 5"},
    {2, 4, 9, "5", "5 6 7 8"},
    {2, 5, 8, "5", "5 6 7 8"},
    {2, 6, 7, "5", "4 5 6"},
    {2, 7, 6, "5 7", "6 7 8"}, {2, 7, 7, "0", "5 6 7 8"},
    {2, 8, 6, "0", "4 5"},
    {2, 9, 4, "4 6", "2 3 4 5 7 8"}, {2, 9, 5, "3 5", "3 5"},
    {2, 10, 3, "2 4 8 10", "3 4 5 6 7 8"}, {2, 10, 4, "4 5", "3 4 5 7 8"},
    {2, 11, 1, "2", "3 4 5 7 8"}, {2, 11, 2, "4", "3 4 5 7 8"},
    {2, 12, 0, "3", "2 7 8"},
};

// What differs between the four areas when colouring: the last index of each option group,
// included in the loops, the new groups greyed out, and the rows to search. The span only refers
// to the constant tables above and owns nothing.
struct Bereichsregel {
    bool gebietweiss;
    int vgruppebis, aufstiegbis, stufebis;
    std::array<bool, 17> grau;
    std::span<const Zulaessigzeile> zeilen;
    bool lebensjahre;  // age steps named by the age
};

std::array<bool, 17> grauesetzen(std::initializer_list<int> indexe) {
    std::array<bool, 17> g{};
    for (int i : indexe) g[size_t(i)] = true;
    return g;
}

// Ignores an index outside the array, so a table entry without a matching option has no effect.
template <size_t N>
void weissen(std::array<Optionsfarbe, N>& a, int i) {
    if (i >= 0 && size_t(i) < N) a[size_t(i)] = Optionsfarbe::weiss;
}

}  // namespace

// Colours in layers: first the base colours of the area, then white over whatever the current
// choice admits. Each early return therefore leaves a usable state in which less is narrowed down,
// for example only the old groups when the chosen one does not fit.
Strukturfarben strukturfarbenbilden(const Strukturwahl& w) {
    Strukturfarben f;
    // Indexed by dienst - 4, so the order has to be Bund, Länder, VKA, KR. For the first three the
    // grey indexes are exactly the new groups without a row in their table; adding a row for such
    // a group means taking it out of the grey list too.
    const Bereichsregel regeln[4] = {
        {true, 19, 12, 14, grauesetzen({0, 2, 4, 5, 7}), bundzeilen, true},
        {true, 19, 12, 14, grauesetzen({2, 4, 5, 7}), landzeilen, true},
        {false, 16, 11, 14, grauesetzen({0, 2, 4, 7}), vkazeilen, false},
        {false, 14, 10, 8, grauesetzen({}), krzeilen, false},
    };
    if (w.dienst < 4 || w.dienst > 7) return f;
    const Bereichsregel& r = regeln[w.dienst - 4];
    if (r.gebietweiss && (w.gebiet == 0 || w.gebiet == 1)) f.gebiet[size_t(w.gebiet)] = Optionsfarbe::weiss;
    for (int i = 0; i <= r.vgruppebis; ++i) f.vgruppe[size_t(i)] = Optionsfarbe::fenster;
    for (int i = 0; i <= 16; ++i) f.egruppe[size_t(i)] = r.grau[size_t(i)] ? Optionsfarbe::grau : Optionsfarbe::weiss;
    for (int i = 0; i <= r.aufstiegbis; ++i) f.aufstieg[size_t(i)] = Optionsfarbe::fenster;
    for (int i = 0; i <= r.stufebis; ++i) f.stufe[size_t(i)] = Optionsfarbe::fenster;
    f.zuschlag[1] = f.zuschlag[2] = Optionsfarbe::weiss;
    if (w.zuschlag != 1 && w.zuschlag != 2) return f;

    std::vector<const Zulaessigzeile*> zeilen;
    for (const Zulaessigzeile& z : r.zeilen)
        if (z.zuschlag == w.zuschlag && z.egruppe == w.entgeltgruppe) zeilen.push_back(&z);
    if (zeilen.empty()) return f;
    for (const Zulaessigzeile* z : zeilen) weissen(f.vgruppe, z->vgruppe);
    const Zulaessigzeile* gilt = nullptr;
    // A single matching row applies even if another old group is currently chosen. With several
    // rows the chosen old group has to pick one, otherwise promotions and steps keep their base
    // colour.
    if (zeilen.size() == 1) gilt = zeilen.front();
    else
        for (const Zulaessigzeile* z : zeilen)
            if (z->vgruppe == w.verguetungsgruppe) gilt = z;
    if (!gilt) return f;
    std::istringstream aufstiege(gilt->aufstiege);
    for (int i; aufstiege >> i;) weissen(f.aufstieg, i);
    std::istringstream stufen(gilt->stufen);
    for (std::string t; stufen >> t;) {
        // The prefix is tested first because stoi would throw on a leading letter. "o12" is option
        // 12 as it stands, the age 35 becomes (35 - 21) / 2 = 7, and step 5 becomes option 4.
        if (t[0] == 'o') weissen(f.stufe, std::stoi(t.substr(1)));
        else if (r.lebensjahre) weissen(f.stufe, (std::stoi(t) - 21) / 2);
        else weissen(f.stufe, std::stoi(t) - 1);
    }
    return f;
}

}  // namespace soldara
