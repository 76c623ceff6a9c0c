#include "calc/tarifwerte.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "calc/besoldungsindex.h"
#include "calc/betragseintraege.h"
#include "calc/einmalzahlungen.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/tabellenzulagen.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/festkomma.h"
#include "common/monatssatz.h"
#include "common/tarifsatz.h"

namespace soldara {

namespace {

// Section start per pay scheme 0 to 37 inside a Land area; -1: no pay section.
constexpr std::array<int16_t, 38> abschnittstarts = {
    1,   23,  35,  49,  39,  52,  60,  90,  120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320,
    340, 360, 370, 380, 400, 420, -1,  -1,  -1,  440, 463, 485, 505, 525, 545, 565, 585, 605, 615,
};

// Offset of the allowance section per pay scheme 0 to 37.
constexpr std::array<int8_t, 38> zulagenversaetze = {
    0,  0,  0,  0,  0,  0,  0,  0,   // civil servants
    12, 12,                          // church schemes
    18, 24, 30, 30, 30, 30, 30, 24, 18, 24, 30, 30, 30, 30, 12,
    0,  0,  0,                       // 25 to 27 read the civil servants' section
    6,  6,  12, 12, 12, 12, 6,  6,  12, 12,
};

constexpr int gebietsgroesse = 660;

// The lines 7 to 9 taken from the entry are not multiplied by the factor of line 51.
bool eingabe7 = false;
bool eingabe8 = false;
bool eingabe9 = false;

// Lines 7, 8, 9 and 11 whose amount this lookup did not take from the pay table: typed by the
// clerk, or left as the month stored it. A multiplier or the factor of line 51 that scales such a
// line of 7 to 9 leaves its unscaled amount in the entry, which the month keeps apart from the
// line (`eingabeskaliert`): the next computation starts from it again, never from the amount
// scaled before. Line 11 keeps one amount only: a kept line 11 is not scaled.
std::array<bool, 16> gehalten{};

// Marks a line before a step that may leave it alone; no amount of a pay line reaches it.
constexpr int32_t unberuehrt = std::numeric_limits<int32_t>::min();

// Allowance rows 12 to 14 with code 63: half of what the step of record 9 exceeds the basic pay
// by, both as the tables give them. The basic pay is this month's own, known only after the
// allowance rows are read; taking the one stored with the month made the first computation pay
// another amount than every later one.
std::array<bool, 15> zulage63{};
std::array<int32_t, 15> zulage63stufenbetrag{};

int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }
int32_t& zeile(int n) { return Rechenspalte[static_cast<size_t>(n)]; }
int32_t& eingabe(int n) { return Eingabespalte[static_cast<size_t>(n)]; }
bool& gehaltenezeile(int n) { return gehalten[static_cast<size_t>(n)]; }

// After a step that may have left line n alone: the amount the month stored stands and is kept.
void unberuehrtbehalten(int n, int32_t gespeichert) {
    if (zeile(n) != unberuehrt) return;
    zeile(n) = gespeichert;
    gehaltenezeile(n) = true;
}
// The same for lines 7 to 9: a line the computation before scaled starts from its entry.
void unberuehrtbehalten(int n, int32_t gespeichert, const std::array<bool, 3>& skaliert) {
    unberuehrtbehalten(n, skaliert[static_cast<size_t>(n - 7)] ? eingabe(n) : gespeichert);
}

// An index outside the row reads 0: a step or option beyond the table is no amount.
int32_t tw(int i) { return i >= 0 && i < 27 ? tarifwerte[static_cast<size_t>(i)] : 0; }
int32_t puffer(int i) { return i >= 0 && i < 27 ? tarifsatzpuffer[static_cast<size_t>(i)] : 0; }

int monatsindex() { return fk(20); }
int land() { return fk(2); }
int schema() { return fk(4); }
int gruppe() { return fk(5); }
int stufe() { return fk(7); }

float faktor() { return einfachgenau(tabellenfaktor); }
// At the usual factor of exactly 1 the product through double is the amount itself.
int32_t malfaktor(int32_t betrag) {
    const float f = faktor();
    return f == 1.0f ? betrag : zuint32(static_cast<double>(betrag) * f);
}

void pufferlesen(int satznummer, int monat = -1) {
    tarifsatzpuffer = tarifsatzlesen(monat < 0 ? monatsindex() : monat, satznummer).betraege;
}

bool istbund(int l) { return l == 3 || l == 17; }
bool westbox() { return leistungsmerker[1] == 1; }

void zeile7auseingabe() { zeile(7) = eingabe(7); eingabe7 = gehalten[7] = true; }
void zeile8auseingabe() { zeile(8) = eingabe(8); eingabe8 = gehalten[8] = true; }
void zeile9auseingabe() { zeile(9) = eingabe(9); eingabe9 = gehalten[9] = true; }
// The typed amount, without counting as a basic pay by entry where a missing row is told.
void eingabebehalten(int n) { zeile(n) = eingabe(n); gehaltenezeile(n) = true; }

bool prozentcode(int c) { return c == 17 || c == 30 || c >= 90; }

// --- Steps 1 to 4: record number and allowance rows ---------------------------------------------

void zulagenzeilenlesen() {
    const int l = land();
    const int jahr = arbeitsjahr;
    const int versatz = zulagenabschnittversatz(schema());
    int basis = -1;  // allowance record before the offset; -1: none yet
    for (int r = 12; r <= 14; ++r) {
        zulagenzeile = static_cast<int16_t>(r);
        const int c = fk(r);
        if (c == 0) basis = -1;
        else if (c >= 1 && c <= 89) basis = (westbox() && ostschalter == 1 ? 112 : 625) + c / 18;
        else if (c >= 90 && c <= 107) basis = 630;
        const int a = basis < 0 ? -1 : basis + versatz;

        auto tabellenbetrag = [&](bool sonderregel63) {
            zulage63[static_cast<size_t>(r)] = sonderregel63 && c == 63;
            if (sonderregel63 && c == 63) {
                pufferlesen(l * gebietsgroesse + 9);
                tarifwerteuebernehmen();
                zulage63stufenbetrag[static_cast<size_t>(r)] = tw(stufe());
                zeile(r) = eingabe(r) = 0;  // filled once the month's basic pay is known
            } else {
                tarifwerteuebernehmen();
                zeile(r) = tw(c % 18);
            }
            zeile(r) = malfaktor(zeile(r));
            eingabe(r) = zeile(r);
        };
        auto prozentbetrag = [&] {
            // A code without a percentage of the tables keeps the stored amount, unscaled.
            const int32_t gespeichert = eingabe(r);
            eingabe(r) = unberuehrt;
            tabellenzulageberechnen();
            eingabe(r) = eingabe(r) == unberuehrt ? gespeichert : malfaktor(eingabe(r));
            zeile(r) = eingabe(r);
        };

        if (c != 0 && a >= 0) {
            if (!prozentcode(c)) {
                if (schema() == 11 && (jahr == 2008 || jahr == 2009)) {
                    const int g = gruppe();
                    if (g >= 6 && g <= 14) pufferlesen(a);
                    else if ((g >= 0 && g <= 5) || (g >= 15 && g <= 25)) pufferlesen(a + l * gebietsgroesse);
                } else {
                    pufferlesen(a + l * gebietsgroesse);
                }
                tabellenbetrag(true);
            } else {
                const bool tabellenwert = (l == 0 && jahr >= 2011) || (istbund(l) && jahr >= 2010) ||
                                          (istbund(l) && jahr < 2010 && stammwerte.stammsatzmerker == 22);
                pufferlesen(a + l * gebietsgroesse);
                if (tabellenwert) tabellenbetrag(false);
                else prozentbetrag();
            }
            // The federal areas handle the row once more; the second result stands.
            const bool neuesbundesrecht = schema() <= 5 && (jahr > 2009 || (jahr == 2009 && monatsindex() >= 6));
            if (istbund(l) && !neuesbundesrecht) {
                if (!prozentcode(c)) {
                    pufferlesen(a + l * gebietsgroesse);
                    tabellenbetrag(false);
                } else {
                    prozentbetrag();
                }
            }
        }
        if (schema() >= 10 && schema() <= 19) {
            if (c == 16 || c == 17) {
                int32_t betrag = stammwerte.stammzeilenbetraege[static_cast<size_t>(r)];
                zeile(r) = betrag > 100000 ? 0 : betrag;
            }
        } else {
            zeile(r) = eingabe(r);
        }
    }
}

// Before the multipliers, which scale these rows with the others in Saxony.
void zulagen63bilden() {
    for (int r = 12; r <= 14; ++r) {
        const auto i = static_cast<size_t>(r);
        if (!zulage63[i]) continue;
        eingabe(r) = malfaktor(zuint32((static_cast<double>(zulage63stufenbetrag[i]) - zeile(7)) / 2.0));
        zeile(r) = eingabe(r);
    }
}

// --- Step 5: line 7 -------------------------------------------------------------------------------

void vergleichszeile() {
    zeile(52) = zeile(53) != 0 ? tw(stufe()) - tw(fk(55)) : 0;
}

void grundgehalteingabeuebernehmen() {
    const int s = stufe();
    const int g = gruppe();
    if ((schema() == 0 || schema() == 4) && s > 15) zeile(7) = tw(s + 7);
    int eingabestufe = -1;
    if (g == 2 || g == 19 || g == 20) eingabestufe = 15;
    else if (g == 3 || g == 5) eingabestufe = 16;
    else if (g == 4 || g == 6) eingabestufe = 17;
    else if (g >= 7 && g <= 18) eingabestufe = 18;
    if (eingabestufe >= 0 && s == eingabestufe) eingabebehalten(7);
}

void zeile7bilden() {
    const int s = stufe();
    const int g = gruppe();
    // Whether the step is the amount by entry is the sheet's table, which the cell reads too.
    const bool lauteingabe = grundgehaltstufenimmtbetrag(Fallkopf, s, stufenzahl);
    auto eingabeohne52 = [] { zeile7auseingabe(); zeile(52) = 0; };
    auto eingabeohne5253 = [] { zeile7auseingabe(); zeile(52) = 0; zeile(53) = 0; };
    switch (schema()) {
    case 0: case 1: case 2: case 3: case 4: case 5:
        if (lauteingabe) zeile7auseingabe();
        else zeile(7) = tw(s);
        if (land() == 14 && ((arbeitsjahr == 2011 && monatsindex() >= 3) || arbeitsjahr > 2011)) grundgehalteingabeuebernehmen();
        break;
    case 6: case 7: case 20: case 9: case 36:
        if (lauteingabe) zeile7auseingabe();
        else zeile(7) = tw(s);
        break;
    case 8: {
        constexpr std::array<int8_t, 18> stufen = {12, 12, 11, 11, 11, 10, 10, 10, 9, 10, 10, 11, 9, 8, 9, 9, 9, 2};
        if (g >= 0 && g <= 17) stufenzahl = stufen[static_cast<size_t>(g)];
        if (g == 17 && s == 1) eingabebehalten(7);
        else if (lauteingabe) zeile7auseingabe();
        else if (g >= 0 && g <= 16) zeile(7) = tw(s);
        else if (g == 17) { zeile(7) = tw(fk(6)); eingabe7 = true; }
        else if (g == 18 || g == 19) zeile(7) = tw(s);
        break;
    }
    case 10:
        zeile(7) = tw(s);
        vergleichszeile();
        if (lauteingabe) eingabeohne52();
        break;
    case 11:
        zeile(7) = tw(s);
        vergleichszeile();
        if (lauteingabe) eingabeohne52();
        if (zeile(53) == 0) zeile(52) = 0;
        break;
    case 12: case 14: case 16: case 22: case 23:
        vergleichszeile();
        // Group 20 of scheme 16 takes its amount below step 6 too, keeping line 53.
        if (lauteingabe && s >= 6) eingabeohne5253();
        else if (lauteingabe) eingabeohne52();
        else zeile(7) = tw(s);
        break;
    case 13:
        vergleichszeile();
        if (lauteingabe) eingabeohne5253();
        else if (g <= 19) zeile(7) = tw(s);
        break;
    case 15:
        vergleichszeile();
        if (lauteingabe) eingabeohne5253();
        else zeile(7) = tw(s);
        break;
    case 17:
        vergleichszeile();
        if (lauteingabe) eingabeohne5253();
        else if (g <= 19) zeile(7) = tw(s);
        break;
    case 18: case 19:
        if (lauteingabe) zeile7auseingabe();
        else if (fk(6) == 0) zeile(7) = tw(s + 4);
        else if (fk(6) == 1) zeile(7) = tw(s);
        break;
    case 21:
        if (lauteingabe) zeile7auseingabe();
        else zeile(7) = g < 10 ? tw(0) : tw(4);
        break;
    case 24: case 28: case 29: case 30: case 31: case 32: case 33: case 34: case 35:
        zeile(7) = tw(s);
        break;
    case 37: {
        const int o = fk(8);
        if (g >= 0 && g <= 8) {
            zeile(7) = tw(2 * g + s);
            zeile(8) = o != 0 ? tw(2 * g + o) : 0;
        } else if (g == 9) {
            zeile(7) = s != 0 ? tw(20) : tw(18);
            zeile(8) = o != 0 ? (s != 0 ? tw(21) : tw(19)) : 0;
        } else if (g == 10) {
            zeile(7) = tw(22);
            zeile(8) = tw(23);
        }
        break;
    }
    default:
        break;
    }
}

// --- Step 7: line 8 -----------------------------------------------------------------------------

// Digit k (1 = the leading digit) of the counting-children code, 0 when it has no such digit.
int kennungsziffer(int k) {
    std::string text = std::to_string(zaehlkinderkennung);
    if (k < 1 || static_cast<size_t>(k) > text.size()) return 0;
    return text[static_cast<size_t>(k - 1)] - '0';
}

void familienzuschlagsregel() {
    const int o = fk(8);
    if (schema() <= 5 && (land() == 6 || land() == 14)) tarifwerte[15] = 0;
    int32_t verheiratet;
    if (fk(3) == 0) {
        verheiratet = tw(16) + tw(15);
    } else {
        // Half the married share: an odd amount is first made even so that both halves are whole cents.
        if (tarifwerte[16] % 2 != 0) tarifwerte[16] += 1;
        verheiratet = tw(16) / 2 + tw(15);
    }
    if (o == 0) zeile(8) = tw(15);
    else if (o == 1) zeile(8) = verheiratet;
    else if (o >= 2 && o <= 7) zeile(8) = verheiratet + tw(o + 15);
    else if (o >= 8 && o <= 13) zeile(8) = tw(o + 9) + tw(15);
    else if (o == 15) zeile(8) = tw(20);
    else if (o == 16) {
        int32_t betrag = kennungsziffer(2) == 2 ? verheiratet : 0;
        if (kennungsziffer(3) == 1) betrag += tw(17);
        for (int kind = 2; kind <= 6; ++kind)
            if (kennungsziffer(kind + 2) == kind) betrag += tw(kind + 16) - tw(kind + 15);
        zeile(8) = betrag;
    } else if (o == 14) {
        const int s = schema();
        const int g = gruppe();
        if (s == 0 || s == 5) {
            if (g <= 14) zeile(8) = tw(23);
            else if (g <= 20) zeile(8) = 0;
        } else if (s >= 1 && s <= 4) {
            zeile(8) = 0;
        } else if (s == 8 || s == 30) {
            if (g <= 3) zeile(8) = 0;
            else if (g <= 8) zeile(8) = tw(23);
            else if (g <= 16) zeile(8) = tw(24);
        } else if (s == 9 || s == 31) {
            if (g == 13) zeile(8) = 0;
            else if (g >= 7 && g <= 12) zeile(8) = tw(23);
            else if (g >= 0 && g <= 6) zeile(8) = tw(24);
        } else if (s == 28 || s == 29) {
            if (g <= 4) zeile(8) = 0;
            else if (g <= 10) zeile(8) = tw(23);
            else if (g <= 19) zeile(8) = tw(24);
        }
    }
    if ((schema() == 8 || schema() == 9) && arbeitsjahr >= 2008) {
        if (eintragnimmtbetrag(8, o)) zeile8auseingabe();
        else if (o == 1) { zeile(8) = 0; eingabe(8) = 0; }
        else if (o >= 2 && o <= 7) zeile(8) = (o - 1) * tw(15);
        else if (o >= 8 && o <= 14) zeile(8) = tw(o + 9);
    }
}

void zeile8bilden() {
    const int o = fk(8);
    const int s = schema();
    // The entry that takes the typed amount is the table's, for every scheme; the branches below
    // compute the others.
    const bool getippt = eintragnimmtbetrag(8, o);
    if ((s >= 10 && s <= 19) || s == 24) {
        if (getippt) zeile8auseingabe();
        else if (o == 1) { zeile(8) = 0; eingabe(8) = 0; }
        else zeile(8) = tw(o + 15);
    } else if (s == 21) {
        const std::string jahrtext = datumsfeld.size() >= 10 ? datumsfeld.substr(6, 4) : std::string();
        int datumsjahr = 0;
        for (char z : jahrtext) datumsjahr = (z >= '0' && z <= '9') ? datumsjahr * 10 + (z - '0') : -100000;
        if (datumsjahr == 2005) zeile(8) = monatsindex() < 9 ? tw(16) : 0;
        else if (datumsjahr > 2005 && (o == 0 || o == 1)) zeile(8) = 0;
    } else if (s == 22) {
        if (getippt) {
            zeile8auseingabe();
        } else if (o == 1) {
            pufferlesen(tarifsatznummer - 1);
            int32_t differenz = puffer(stufe()) - zeile(7);
            zeile(8) = differenz < 0 ? 0 : differenz;
            pufferlesen(tarifsatznummer);
            tarifwerteuebernehmen();
        }
    } else if (s == 6 || s == 7) {
        if (o == 0) zeile(8) = 0;
        else if (o >= 1 && o <= 6) zeile(8) = tw(o + 16);
    } else if (s >= 33 && s <= 35) {
        zeile(8) = tw(o + 16);
    } else if (s == 36) {
        zeile(8) = tw(o + 15);
    } else if (s <= 5 || s == 8 || s == 9 || s == 20 || s == 23 || (s >= 28 && s <= 32)) {
        familienzuschlagsregel();
    }
    if (getippt) zeile8auseingabe();
}

// --- Step 8: line 9 -----------------------------------------------------------------------------

// Entries 0 and 1 of the allowance: the tables' amount, entry 1 up to step 13 only.
void stellenzulagesetzen() {
    const int n = fk(9);
    if (n == 0) zeile(9) = tw(25);
    else if (n == 1) {
        if (stufe() <= 13) zeile(9) = tw(14);
        if (schema() == 4) zeile(9) = 0;
    }
}

void zeile9bilden() {
    const int n = fk(9);
    const int s = schema();
    const int jahr = arbeitsjahr;
    // Whether the entry takes the typed amount is the table's; here only how: the federal areas'
    // line from July 2009 and the entry "lt. Eingabe" of the other tables' schemes stand beside the
    // factor, the civil servants' and trainees' entry is kept as typed, and every other one leaves
    // the line as the month has it.
    if (eintragnimmtbetrag(9, n)) {
        const bool bundeszulage = istbund(land()) && (jahr > 2009 || (jahr == 2009 && monatsindex() >= 6));
        if (s <= 5 ? bundeszulage : n == 2 && (s == 8 || s == 9 || s >= 28)) zeile9auseingabe();
        else if ((s <= 5 && n == 2 && !(land() == 14 && s == 4)) || (s >= 20 && s <= 23)) eingabebehalten(9);
        return;
    }
    if (s <= 5) {
        if (n == 3) {
            zeile(9) = 0;
            eingabe(9) = 0;
        } else if (land() == 14 && s == 4) {
            zeile(9) = 0;
        } else {
            stellenzulagesetzen();
            if (land() == 1 && jahr >= 2011 && s == 0 && (gruppe() == 3 || gruppe() == 5) && n == 1) zeile(9) = tw(25);
        }
    } else if (s >= 28 && s <= 37) {
        stellenzulagesetzen();
    } else if (s == 6 || s == 7) {
        zeile(9) = 0;
    } else if (s == 8 || s == 9) {
        if (n == 0) zeile(9) = 0;
        else if (fk(3) == 0) zeile(9) = tw(16);
        else if (fk(3) == 1 || fk(3) == 2) zeile(9) = zuint32(tw(16) / 2.0);
        else if (fk(3) == 3) zeile(9) = zuint32(tw(16) * static_cast<double>(teilzeitfaktor));
    }
}

// --- Step 9: line 11 ----------------------------------------------------------------------------

void leistungsentgeltberechnen() {
    // Line 10 as this month pays it: the one the computation before left is stale right after its
    // option changed, and the month would pay another amount when computed again.
    vwlsetzen();
    int64_t summe = 0;
    for (int n : {7, 8, 9, 10, 12, 13, 14, 15, 16})
        if (sonderzahlungsmerker[static_cast<size_t>(n - 7)] == -1) summe += zeile(n);
    eingabe(11) = zuint32(zeile(60) / 10000.0 * static_cast<double>(summe));
}

int32_t differenz(int a, int b) {
    int32_t d = tw(a) - tw(b);
    return d > 0 ? d : 0;
}
// Made even by taking off an odd cent, then halved.
int32_t geradehalb(int32_t betrag) { return (betrag - (betrag % 2)) / 2; }
int32_t halbgerundet(int32_t betrag) {
    int32_t h = zuint32(betrag / 2.0);
    return h > 0 ? h : 0;
}

void zeile11bilden() {
    const int k = fk(11);
    const int s = schema();
    const int st = stufe();
    const int jahr = arbeitsjahr;
    const int32_t besitzstand = stammwerte.besitzstandsbetrag;
    // Line 11 counts as kept until an amount of the tables is found for it.
    gehaltenezeile(11) = true;
    if (s >= 10 && s <= 24) {
        if (s == 10) {
            if (besitzstand > 0) eingabe(11) = besitzstand;
        } else if (s == 11 || s == 17 || s == 19) {
            if (besitzstand >= 1) {
                eingabe(11) = besitzstand;
                if (k == 1 || k == 4 || k == 5) {
                    const int g = gruppe();
                    double erhoehung = 0;
                    if (jahr == 2008 && ostschalter == 1 && monatsindex() > 3 && ((g >= 6 && g <= 14) || g == 22))
                        erhoehung = 1.029;
                    else if (jahr == 2009 && monatsindex() >= 2) erhoehung = 1.03;
                    else if ((jahr == 2010 || jahr == 2011) && monatsindex() >= 2) erhoehung = 1.012;
                    if (erhoehung > 0) eingabe(11) = zuint32(besitzstand * erhoehung);
                }
            }
        } else {
            if (besitzstand >= 1) eingabe(11) = besitzstand;
        }
        // The performance pay of the month's percentage, or the amount the entry takes.
        if (!eintragnimmtbetrag(11, k)) leistungsentgeltberechnen();
        zeile(11) = eingabe(11);
        return;
    }
    // Whether the entry takes the typed amount is the table's; the branches below compute the
    // other entries. A taken entry keeps the line as the month has it, the church's entry 1 as
    // typed.
    const bool getippt = eintragnimmtbetrag(11, k);
    if (s == 6 || s == 7) {
        if (getippt) {
            if (k == 0) zeile(11) = eingabe(11);
        } else if (k == 1) {
            zeile(11) = 0;
        } else {
            zeile(11) = tw(k + 3);
            gehaltenezeile(11) = false;
        }
        return;
    }
    if (!(s <= 4 || s == 8 || s == 9 || s >= 28)) return;
    gehaltenezeile(11) = false;
    const int32_t gespeichert = zeile(11);
    zeile(11) = unberuehrt;
    if (getippt) {
        if (k == 1) eingabebehalten(11);
    } else switch (k) {
    case 0:
        // Land 1's church schemes, 2008: the difference of July's table to June's.
        if (monatsindex() < 6) {
            zeile(11) = 0;
        } else {
            pufferlesen(tarifsatznummer, 5);
            tarifwerteuebernehmen();
            int32_t betrag = zeile(7) - tw(st);
            const int g = gruppe();
            if (s == 8 && g >= 14 && g <= 16) betrag -= 5000;
            else if (s == 8 && g > 16) betrag = 0;
            else if (s == 9 && g <= 1) betrag -= 5000;
            zeile(11) = betrag;
            pufferlesen(tarifsatznummer);
            tarifwerteuebernehmen();
        }
        break;
    case 1: zeile(11) = st >= 14 ? 0 : halbgerundet(tw(st + 1) - tw(st)); break;
    case 2: zeile(11) = st >= 14 ? 0 : differenz(st + 1, st); break;
    case 3:
        zeile(11) = (st >= 14 ? 0 : differenz(st + 1, st)) + (st >= 13 ? 0 : halbgerundet(tw(st + 2) - tw(st + 1)));
        break;
    case 4: zeile(11) = st >= 13 ? 0 : differenz(st + 2, st); break;
    case 5: zeile(11) = st < 1 ? 0 : -geradehalb(differenz(st, st - 1)); break;
    case 6: zeile(11) = st < 1 ? 0 : -differenz(st, st - 1); break;
    case 7: {
        int32_t a = st >= 1 ? differenz(st, st - 1) : 0;
        int32_t b = st >= 2 ? geradehalb(differenz(st - 1, st - 2)) : 0;
        zeile(11) = -(a + b);
        break;
    }
    case 8: zeile(11) = st < 2 ? 0 : -differenz(st, st - 2); break;
    case 9: {
        int32_t a = st >= 1 ? differenz(st, st - 1) : 0;
        int32_t b = st >= 2 ? differenz(st - 1, st - 2) : 0;
        int32_t c = st >= 3 ? geradehalb(differenz(st - 2, st - 3)) : 0;
        zeile(11) = -(a + b + c);
        break;
    }
    case 10: zeile(11) = st < 3 ? 0 : -differenz(st, st - 3); break;
    case 11: zeile(11) = zuint32((static_cast<double>(zeile(7)) + zeile(9)) * -0.04); break;
    case 13: zeile(11) = zuint32(zeile(60) / 10000.0 * zeile(7)); break;
    default:
        break;
    }
    unberuehrtbehalten(11, gespeichert);
    if (k > 0 && !gehaltenezeile(11)) zeile(11) = malfaktor(zeile(11));
    eingabe(11) = zeile(11);
}

// --- Amounts the row lacks ------------------------------------------------------------------------

// The elements of the row the family-allowance option reads, beside element 15 (a share for the
// unmarried that most orders pay nobody, so 0 there is an amount). Empty: nothing is read.
std::vector<int> familienzuschlagsspalten() {
    const int o = fk(8);
    const int s = schema();
    const bool kirche = (s == 8 || s == 9) && arbeitsjahr >= 2008;
    if (kirche) {
        if (o >= 2 && o <= 7) return {15};
        if (o >= 8 && o <= 14) return {o + 9};
        return {};
    }
    if (!(s <= 5 || s == 8 || s == 9 || s == 20 || s == 23 || (s >= 28 && s <= 32))) return {};
    if (o == 1) return {16};
    if (o >= 2 && o <= 7) return {16, o + 15};
    if (o >= 8 && o <= 13) return {o + 9};
    if (o == 16) {
        const std::string ziffern = std::to_string(zaehlkinderkennung);
        auto ziffer = [&](size_t k) { return k <= ziffern.size() ? ziffern[k - 1] - '0' : 0; };
        std::vector<int> spalten;
        if (ziffer(2) == 2) spalten.push_back(16);
        for (int kind = 1; kind <= 6; ++kind)
            if (ziffer(static_cast<size_t>(kind) + 2) == kind) spalten.push_back(kind + 16);
        return spalten;
    }
    return {};
}

// Pay scheme 0, group 17 ("A 13 gehobener Dienst mit Zulage"): the allowance is part of the basic
// pay (§ 42 Abs. 2 BBesG), so the row carries more than the row of group 16 ("A 13 gehobener
// Dienst") at every step. A row equal to it there lacks the allowance.
bool amtszulagefehlt(int32_t stufenbetrag) {
    if (schema() != 0 || gruppe() != 17 || stufenbetrag == 0) return false;
    const auto ohnezulage = tarifzeileuebernehmen(tarifsatzlesen(monatsindex(), tarifsatznummer - 1).betraege);
    const int s = stufe();
    return s >= 0 && s < 27 && ohnezulage[static_cast<size_t>(s)] == stufenbetrag;
}

// --- Steps 10 and 11: multipliers and the factor of line 51 -------------------------------------

int32_t malmultiplikator(int32_t betrag, Festkomma multiplikator) {
    // A multiplier of exactly 1 leaves every amount as it is; most years have no other.
    if (multiplikator == Festkomma::ausganzzahl(1)) return betrag;
    return static_cast<int32_t>(rundengerade(Festkomma::ausganzzahl(betrag) * multiplikator));
}

// A multiplier of 0 or below was never set (the parameter page allows 0.900 to 1.100); applying
// it would wipe the pay.
bool multiplikatorgueltig(Festkomma m) { return m > Festkomma{}; }

void multiplikatorenanwenden() {
    const int s = schema();
    if (s <= 7) {
        if (monatsindex() < beamtenmultiplikatorab || !multiplikatorgueltig(beamtenmultiplikator)) return;
        const Festkomma m = beamtenmultiplikator;
        // Typed or kept lines too: they start from the entry, so the product is formed once.
        zeile(7) = malmultiplikator(zeile(7), m);
        if (fk(8) < 15) zeile(8) = malmultiplikator(zeile(8), m);
        if (fk(9) < 2) zeile(9) = malmultiplikator(zeile(9), m);
        if (land() == 13 && m == Festkomma::ausroh(9950)) {
            if (fk(10) < 7) zeile(10) = malmultiplikator(zeile(10), m);
            for (int n = 11; n <= 15; ++n)
                if (fk(n) > 0 && !gehaltenezeile(n)) zeile(n) = malmultiplikator(zeile(n), m);
        }
    } else {
        if (monatsindex() < angestelltenmultiplikatorab || !multiplikatorgueltig(angestelltenmultiplikator)) return;
        const Festkomma m = angestelltenmultiplikator;
        zeile(7) = malmultiplikator(zeile(7), m);
        if (fk(8) != 15) zeile(8) = malmultiplikator(zeile(8), m);
        if (fk(9) < 2) zeile(9) = malmultiplikator(zeile(9), m);
    }
}

// An amount by entry (its switch) is the clerk's own and is not a table amount to scale; a line
// kept without the switch is scaled like the table's.
void faktoranwenden() {
    if (!eingabe7) zeile(7) = malfaktor(zeile(7));
    if (!eingabe8 && fk(8) < 15) zeile(8) = malfaktor(zeile(8));
    if (!eingabe9 && fk(9) < 2) zeile(9) = malfaktor(zeile(9));
}

}  // namespace

int tarifabschnittstart(int besoldungsart) {
    if (besoldungsart < 0 || besoldungsart >= static_cast<int>(abschnittstarts.size())) return -1;
    return abschnittstarts[static_cast<size_t>(besoldungsart)];
}

int zulagenabschnittversatz(int besoldungsart) {
    if (besoldungsart < 0 || besoldungsart >= static_cast<int>(zulagenversaetze.size())) return 0;
    return zulagenversaetze[static_cast<size_t>(besoldungsart)];
}

void tarifabschnittsetzen() {
    int start = tarifabschnittstart(schema());
    if (start >= 0) tarifsatznummer = start;
}

int32_t tarifsatznummerermitteln() {
    const int s = schema();
    int32_t nummer = tarifabschnittstart(s);
    if (nummer < 0) return 0;
    const int g = gruppe();
    if (westbox() && s <= 4 && arbeitsjahr < 2010) {
        if (ostschalter == 1) nummer += 60;
        if (land() == 2) nummer += 60;
    }
    if (s != 37) nummer += g;
    if (s == 21 && g >= 10) nummer -= 10;
    if (s == 14 && g == 20) nummer = 239;
    if (s == 11 && arbeitsjahr < 2010) {
        if (g == 19) return 0;
        if (g == 20) nummer = 177;
        else if (g == 21) nummer = 178;
        else if (g == 22) nummer = 179;
        else if (g == 23) nummer = 199;
    }
    return nummer + land() * gebietsgroesse;
}

namespace {
void zeileanpassen(std::array<int32_t, 27>& werte) {
    if (fk(6) == 4) {
        const int bis = schema() == 8 ? 12 : (schema() == 11 || schema() == 12) ? 5 : -1;
        for (int i = 0; i <= bis; ++i) werte[static_cast<size_t>(i)] -= werte[23];
    }
}
}  // namespace

std::array<int32_t, 27> tarifzeileuebernehmen(const std::array<int32_t, 27>& zeile) {
    std::array<int32_t, 27> werte = zeile;
    zeileanpassen(werte);
    return werte;
}

// In place: a month takes a row two or three times, and each copy through a temporary counts.
void tarifwerteuebernehmen() {
    tarifwerte = tarifsatzpuffer;
    zeileanpassen(tarifwerte);
}

bool stufeohnetabellenbetrag() {
    const int s = schema();
    const int m = monatsindex();
    if (s > 5 || m < 0 || m > 11 || !tarifdateien[static_cast<size_t>(m)].offen()) return false;
    // Land 14 takes some steps from other places of the row or by entry; its tables hold them so.
    if (land() == 14) return false;
    stufenzahlermitteln();
    if (stufenzahl > 0 && stufe() == stufenzahl) return false;
    const int32_t nummer = tarifsatznummerermitteln();
    if (nummer == 0) return false;
    const auto werte = tarifzeileuebernehmen(tarifsatzlesen(m, nummer).betraege);
    if (std::all_of(werte.begin(), werte.end(), [](int32_t b) { return b == 0; })) return false;
    return stufe() < 0 || stufe() >= 27 || werte[static_cast<size_t>(stufe())] == 0;
}

void tarifwertelesen() {
    eingabe7 = eingabe8 = eingabe9 = false;
    gehalten = {};
    tarifzeilefehlt = false;
    tariftabellebeschaedigt = false;
    fehlendebetraege = 0;
    const int32_t nummer = tarifsatznummerermitteln();
    if (nummer == 0) return;
    const int m = monatsindex();
    // A table cut short is not open, and damaged all the same.
    tariftabellebeschaedigt = m >= 0 && m <= 11 && tarifdateibeschaedigt[static_cast<size_t>(m)];
    tarifsatznummer = nummer;
    tarifdateinummer = static_cast<int16_t>(monatsindex() + 41);

    zulage63 = {};
    zulagenzeilenlesen();

    pufferlesen(tarifsatznummer);
    tarifwerteuebernehmen();

    // Line 8 too: pay scheme 37 takes it with line 7.
    const std::array<bool, 3> vorherskaliert = eingabeskaliert;
    const int32_t gespeichert7 = zeile(7), gespeichert8 = zeile(8), gespeichert9 = zeile(9);
    zeile(7) = zeile(8) = unberuehrt;
    zeile7bilden();
    unberuehrtbehalten(7, gespeichert7, vorherskaliert);
    zulagen63bilden();
    // A row past the end of the file reads as zeros, so missing and empty rows look alike.
    tarifzeilefehlt = !eingabe7 && std::all_of(tarifsatzpuffer.begin(), tarifsatzpuffer.end(), [](int32_t b) { return b == 0; });
    // Line 7 from the row (neither by entry nor kept): a 0 there is an amount the row lacks.
    const bool tabellengehalt = !tarifzeilefehlt && !eingabe7 && !gehalten[7];
    if (tabellengehalt && zeile(7) == 0) fehlendebetraege |= fehltstufenbetrag;
    if (tabellengehalt && amtszulagefehlt(zeile(7))) fehlendebetraege |= fehltamtszulage;
    zeile8bilden();
    if (!tarifzeilefehlt && !eingabe8) {
        for (int spalte : familienzuschlagsspalten())
            if (tw(spalte) == 0) fehlendebetraege |= fehltfamilienzuschlag;
    }
    unberuehrtbehalten(8, gespeichert8, vorherskaliert);
    zeile(9) = unberuehrt;
    zeile9bilden();
    unberuehrtbehalten(9, gespeichert9, vorherskaliert);
    zeile11bilden();
    const std::array<int32_t, 3> unskaliert = {zeile(7), zeile(8), zeile(9)};
    multiplikatorenanwenden();
    faktoranwenden();
    for (int n = 7; n <= 9; ++n) {
        const auto i = static_cast<size_t>(n - 7);
        eingabeskaliert[i] = gehalten[static_cast<size_t>(n)] && zeile(n) != unskaliert[i];
        if (eingabeskaliert[i]) eingabe(n) = unskaliert[i];
    }
}

}  // namespace soldara
