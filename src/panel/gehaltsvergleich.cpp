/*
 * Builds the panel page that sets two stored months of one case side by side, A and B, with their
 * difference. `gehaltsvergleichzeigen` lays out the lists, the grid and the buttons, then fills
 * both sides through `vergleichsspalteladen`. A fill reads the side's month record from disk, puts
 * the figures into the shared array `werte`, recomputes the differences and rewrites the grid from
 * that array. The rows from 12 down on the right depend on `arbeitgebersicht`, so after it changes
 * the captions and both sides have to be refreshed. The naming functions turn the option numbers
 * kept in a record into text.
 */
#include "panel/gehaltsvergleich.h"

#include <array>
#include <cstring>
#include <fstream>
#include <vector>

#include "calc/monatsstand.h"
#include "calc/sozialversicherung.h"
#include "common/arbeitsstand.h"
#include "common/blattzeilen.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/zeilen/listenladen.h"
#include "panel/arbeitsblattseiten.h"
#include "panel/seitenaufruf.h"
#include "panel/seitengitter.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "storage/falldateien.h"

namespace soldara {

namespace {

using Liste = std::vector<const char*>;

// In this and the following lists the position is the option number kept in the record's
// `fallkopf`, so an entry inserted or moved would rename the groups of months already stored.
const Liste gruppena = {"1", "2", "3", "4", "5 e.D.", "5 m.D.", "6", "7", "8", "9 m.D.", "10 m.D.", "9 g.D.", "10 g.D.",
                        "11", "12", "13 g.D.", "13 h.D.", "13 kl.Z.", "14", "15", "16"};
// Runs downwards, unlike the A groups: option 0 is "15", option 14 is "1", and the special groups
// follow from 15 on.
const Liste gruppentvoed = {"15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "2Ü", "15Ü", "Außertar."};
const Liste gruppentvl = {"15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1",
                          "Ä1", "Ä2", "Ä3", "Ä4", "Außertar.", "15Ü", "13Ü", "2Ü"};
const Liste gruppen16 = {"16", "15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "Außertar."};
const Liste gruppenfahrer = {"E4 I", "E4 II", "E4 III", "E4 IV", "E4 Chef", "E5 I", "E5 II", "E5 III", "E5 IV", "E5 Chef"};
const Liste gruppenazubi = {"Verw.B", "Verw.L", "Verw.G", "Krankenpfl.", "Entsorg", "Flugh.", "Spark.", "AOK", "Versorg.", "Verkehr"};
// Options 9 and 10 both read "Arzt", so the text alone does not tell which of the two is stored.
const Liste gruppenprakt = {"Soz.Arb.", "Soz.Päd.", "Heilpäd.", "PTA", "Erzieher", "Kr.Gymn.", "Ki.Pfleg.", "Masseur", "Rett.D.", "Arzt", "Arzt"};
const Liste gruppenversorg = {"15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "Außertar."};
const Liste gruppenbat = {"I", "Ia", "Ib", "IIa", "IIb", "III", "IVa", "IVb", "Va", "Vb g.D.", "Vb m.D.", "Vc", "VIa", "VIb",
                          "VII", "VIII m.D.", "VIII e.D.", "IXa", "IXb", "X"};
const Liste gruppenbatvka = {"I", "Ia", "Ib", "II", "III", "IVa", "IVb", "Vb g.D.", "Vb m.D.", "Vc", "VIb", "VII",
                             "VIII m.D.", "VIII g.D.", "IXa", "IXb", "X"};
const Liste gruppenkr = {"I", "II", "III", "IV", "V", "Va", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII"};
const Liste gruppenlohn = {"1", "1a", "2", "2a", "3", "3a", "4", "4a", "5", "5a", "6", "6a", "7", "7a", "8", "8a", "9"};
const Liste gruppenazubiarten = {"B/L", "VKA", "Pfleged.", "Caritas", "AVR KR", "Arbeiter", "AOK"};
const Liste gruppenanwaerter = {"einf.D.", "mittl.D.", "geh.D.", "h.D. A12", "h.D. A13", "h.D. A13Z"};

// The entry at `i` with the prefix before it, or nothing when `i` lies outside the list. The
// negative test comes first because the cast to `size_t` would turn -1 into a huge number. For
// example `aus(gruppena, 4, "A ")` gives "A 5 e.D.".
std::optional<std::string> aus(const Liste& liste, int i, const char* praefix = "") {
    if (i < 0 || static_cast<size_t>(i) >= liste.size()) return std::nullopt;
    return std::string(praefix) + liste[static_cast<size_t>(i)];
}
// Both ends belong to the range.
bool zwischen(int x, int a, int b) { return x >= a && x <= b; }

// The size of `werte` and of the grid alike. The rows are addressed by literal numbers in
// `seitefuellen` and in the caption tables, so a new row means renumbering there too.
constexpr int zeilen = 30, spalten = 9;
const int32_t weiss = rgbfarbe(255, 255, 255);

// The compared values by grid row and column: cents for amounts, plain ratios for factors.
std::array<std::array<Festkomma, spalten>, zeilen> werte{};

Steuerelement& s(const char* name, int index = -1) { return tablett().steuer(name, index); }

// Indexed by grid row, in step with the row numbers `seitefuellen` uses. The empty entries 7, 21
// and 25 are spacer rows, whose cells are blanked again after each fill.
const char* linkezeilen[zeilen] = {
    "", " Eheg. im öffentl. D,", " Dienstverhältnis", " Gruppe", " Stufe", " Teilzeitfaktor", " Bruchteilfaktor", "",
    " Grundgehalt ", " Zuschlag ", " Allg.St.Zul ", " Verm.wirks.Leist.", " Leist.Zulagen ", " Zulage 1", " Zulage 2",
    " Zulage 3", " Zeitzuschläge 1", " Zeitzuschläge 2", " Urlaubsgeld", " Zuwendung", " Einmalzahlung", "",
    " BRUTTOGEHALT", " TEILZEITGEHALT", " BRUCHTEILGEHALT", "", " Steuerpflichtig", " KV-pflichtig", " RV-pflichtig",
    " ATV-pflichtig"};
// Used for rows 1 to 11; below that the captions come from one of the two view lists.
const char* rechtezeilen[12] = {"", " Lohnsteuertabelle", " Lohnsteuerklasse", " Steuerfreibetrag", " Sachbezüge",
                                " Sachbezüge", " Altersentlastungsbetr.", " AG-Lohnstr.J.Ausgleich", " Kirchensteuersatz",
                                " KV-Beitragssatz", " Umlagesatz", ""};
// Entry 0 belongs to grid row 12. The empty entries 3, 14 and 16 are therefore rows 15, 26 and 28,
// the ones `seitefuellen` blanks in this view.
const char* arbeitnehmerzeilen[18] = {" Lohnsteuer", " Solidaritätszuschlag", " Kirchensteuer", "", " KV-Beitrag",
                                      " PV-Beitrag", " RV-Beitrag", " AV-Beitrag", " ATV-Beitrag", " Zusatzbeitrag",
                                      " Kindergeld / ATZ-Aufstockung", " Einbehalt 1", " Einbehalt 2", " Einbehalt 3", "",
                                      " ABZÜGE INSGESAMT", "", " AUSZAHLUNG"};
// Also counted from grid row 12: the total in entry 17 stands in row 29, and the empty entry 1 is
// row 13.
const char* arbeitgeberzeilen[18] = {" Bruttogehalt", "", " KV-AG-Anteil", " PV-AG-Anteil", " RV-AG-Anteil", " AV-AG-Anteil",
                                     " ATV-Beitrag", " ATV/Pens.-Umlage", " Steuern f. ATV-Umlage", " KiStr. für ATV-Umlage",
                                     " ATV-Sanierungsgeld", " Übernommene Steuern", " ATZ-Aufstockungsbetrag", " Sachbezüge",
                                     " Kalkulatorische Kosten", " Sonst. Geldleistungen", " Umlagen (U1, U2, U3)",
                                     " AG-GESAMTAUFWAND"};

// The stored month of the current case in the side's year, level and month, read from its own
// file; a month not stored reads as an empty one.
Monatssatz monatlesen(const Vergleichsseite& seite) {
    // Each early return hands back this untouched record, so a missing file or a file too short
    // for the case shows up as an empty month, not as an error.
    Monatssatz satz;
    if (fallnummer < 1) return satz;
    std::ifstream ein(benutzerpfad() / falldateiname(seite.jahr, seite.ebene, seite.monatsindex + 1), std::ios::binary);
    if (!ein) return satz;
    std::array<std::byte, monatssatzlaenge> roh{};
    // Records have a fixed length and case numbers start at 1, so case 3 begins two record lengths
    // into the file.
    ein.seekg(static_cast<std::streamoff>(fallnummer - 1) * static_cast<std::streamoff>(monatssatzlaenge));
    if (!ein.read(reinterpret_cast<char*>(roh.data()), static_cast<std::streamsize>(roh.size()))) return satz;
    return monatssatzdekodieren(roh);
}

// Whether the year holds a record for the case, judged by the size of the first month's file at
// the working level: case 3 needs at least three record lengths. Other months and levels are not
// looked at.
bool fallimjahr(int jahr) {
    std::error_code fehler;
    const auto groesse = std::filesystem::file_size(benutzerpfad() / falldateiname(jahr, arbeitsebene, 1), fehler);
    // The error is tested first, since a failed `file_size` returns the largest possible number,
    // which would pass the size comparison.
    return !fehler && fallnummer >= 1 && groesse >= static_cast<uintmax_t>(fallnummer) * monatssatzlaenge;
}

// Takes whole cents over unscaled; the division by 100 happens in `betrag`, when the text is made.
Festkomma cent(int64_t c) { return Festkomma::ausganzzahl(c); }
// A denominator below 1, as in an empty month, gives a factor of 0 instead of a division by zero.
Festkomma faktor(int32_t zaehler, int32_t nenner) {
    if (nenner < 1) return {};
    return Festkomma::ausdouble(static_cast<double>(zaehler) / nenner);
}
// Only the last character of the code counts; an empty code is a no.
bool regelcodeeins(int slot) {
    const std::string& code = sonderregelcodes[static_cast<size_t>(slot)];
    return !code.empty() && code.back() == '1';
}

// Expects cents: 123456 is formatted as 1234.56. Row 10 on the right goes through here too, its
// percentage being held in hundredths.
std::string betrag(Festkomma c) { return zahlformatieren(c.alsdouble() / 100.0, "###,##0.00"); }

// Fills side `d` (1 for A, 2 for B): first the numbers into `werte`, then the differences, then
// the cells. The columns of the other side are redrawn from what `werte` already holds, without
// reading its month again.
void seitefuellen(int d) {
    const Vergleichsseite& seite = vergleichsseiten[static_cast<size_t>(d - 1)];
    const Monatssatz m = monatlesen(seite);
    // The record keeps `Fallkopf` elements 1 to 50.
    auto fk = [&m](int n) { return n >= 1 && n <= 50 ? int{m.fallkopf[static_cast<size_t>(n - 1)]} : 0; };
    auto z = [&m](int n) { return cent(m.zeilen[static_cast<size_t>(n)]); };
    auto ag = [&m](int n) { return cent(m.arbeitgeberblock[static_cast<size_t>(n)]); };
    // Side A owns columns 1 and 6, side B columns 2 and 7; columns 3 and 8 hold the differences.
    const int l = d, r = d + 5;
    // Clearing matters because the two views fill different rows: a row not set below would
    // otherwise keep the figure of the previous view or month and enter the totals.
    for (int zeile = 0; zeile < zeilen; ++zeile) werte[static_cast<size_t>(zeile)][static_cast<size_t>(l)] = werte[static_cast<size_t>(zeile)][static_cast<size_t>(r)] = {};
    auto setzen = [](int zeile, int spalte, Festkomma w) { werte[static_cast<size_t>(zeile)][static_cast<size_t>(spalte)] = w; };

    setzen(5, l, faktor(m.zeilen[1], m.zeilen[0]));
    setzen(6, l, faktor(m.zeilen[3], m.zeilen[2]));
    // Elements 7 to 19 of the employer block land one row lower, in rows 8 to 20.
    for (int k = 7; k <= 19; ++k) setzen(k + 1, l, ag(k));
    setzen(22, l, z(20));
    setzen(23, l, z(21));
    setzen(24, l, z(22));
    setzen(26, l, z(27));
    setzen(27, l, z(29));
    setzen(28, l, z(28));
    setzen(29, l, z(30));
    setzen(3, r, z(23));
    setzen(4, r, z(24));
    setzen(5, r, z(47));
    setzen(10, r, z(25));
    if (arbeitgebersicht == 0) {
        // The record line for each row from 12 on; -1 marks the empty row 15. The sum over the
        // sources goes to row 27, while the payout in row 29 is taken from the record and not
        // derived from that sum.
        const int quellen[] = {33, 35, 36, -1, 37, 38, 39, 40, 41, 26, 34, 42, 43, 44};
        Festkomma summe;
        for (int i = 0; i < 14; ++i) {
            if (quellen[i] < 0) continue;
            setzen(12 + i, r, z(quellen[i]));
            summe += z(quellen[i]);
        }
        setzen(27, r, summe);
        setzen(29, r, z(45));
    } else {
        // The same record line as row 24 on the left; here it is the first item of the employer's
        // total.
        setzen(12, r, z(22));
        for (int k = 0; k <= 3; ++k) setzen(14 + k, r, ag(k));
        setzen(18, r, z(5));
        setzen(19, r, z(31));
        setzen(20, r, z(32) + ag(23));
        setzen(21, r, z(6));
        setzen(22, r, ag(25));
        setzen(23, r, ag(4) + ag(5) + ag(6));
        setzen(24, r, fk(34) > 7 ? z(34) : Festkomma{});
        Festkomma sach, kalk, sonst;
        // Pairs of rule code slot and record line. The line's option number decides where the
        // amount goes: below 10 to `sach`, 10 to 12 to `kalk`, above 12 to neither.
        const std::pair<int, int> sachzeilen[] = {{0, 24}, {1, 47}};
        for (auto [slot, zeile] : sachzeilen) {
            if (!regelcodeeins(slot)) continue;
            if (fk(zeile) < 10) sach += z(zeile);
            else if (fk(zeile) <= 12) kalk += z(zeile);
        }
        for (int slot = 2; slot <= 4; ++slot)
            if (regelcodeeins(slot)) sonst += z(40 + slot);
        setzen(25, r, sach);
        setzen(26, r, kalk);
        setzen(27, r, sonst);
        // The insolvency levy by the landed rule, only for a case that pays it.
        const int32_t u3 = stammsatz.umlage3pflicht == -1 ? insolvenzgeldumlageberechnen(m.arbeitgeberblock[34]) : 0;
        // The three levies share one row. `u3` comes back as whole cents and needs converting
        // before it can be added.
        setzen(28, r, ag(29) + ag(30) + cent(u3));
        // Adds up what stands in rows 12 to 28, so it has to follow the last `setzen` for these
        // rows. Row 13 adds nothing, being still zero from the clearing above.
        Festkomma summe;
        for (int zeile = 12; zeile <= 28; ++zeile) summe += werte[static_cast<size_t>(zeile)][static_cast<size_t>(r)];
        setzen(29, r, summe);
    }
    // A minus B, computed afresh whichever side was filled. The right-hand difference makes sense
    // only when both sides were filled under the same `arbeitgebersicht`, because the same row
    // means something else in the other view.
    for (int zeile = 5; zeile < zeilen; ++zeile) setzen(zeile, 3, werte[static_cast<size_t>(zeile)][1] - werte[static_cast<size_t>(zeile)][2]);
    for (int zeile = 12; zeile < zeilen; ++zeile) setzen(zeile, 8, werte[static_cast<size_t>(zeile)][6] - werte[static_cast<size_t>(zeile)][7]);

    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gf.gitter();
    // The grid stays hidden while its cells are rewritten and is shown again by the last
    // statement; a return added in between would leave it invisible.
    gf.sichtbarsetzen(false);
    constexpr const char* ehegatte[] = {"Nein", "Ja, voll", "mind. 50 %", "unter 50 %"};
    constexpr const char* kirche[] = {"8 %", "9 %", "lt. Eing.", "keine", "7 % p.", "8 % p."};
    // An option number without a name leaves the cell blank.
    auto text = [&g](int zeile, int spalte, const std::optional<std::string>& t) { g.textmatrixsetzen(zeile, spalte, t.value_or("")); };
    // The range is tested before the array is indexed, since the option number comes straight from
    // a file.
    text(1, l, zwischen(fk(3), 0, 3) ? std::optional<std::string>(ehegatte[fk(3)]) : std::nullopt);
    text(2, l, schemabezeichnung(fk(4)));
    text(3, l, gruppenbezeichnung(fk(4), fk(5)));
    text(4, l, stufenbezeichnung(fk(4), fk(7)));
    text(1, r, fk(29) == 0 ? "Allgem." : "Besond.");
    text(2, r, steuerklassenbezeichnung(fk(zeilesteuerklasse)));
    text(6, r, "AEB " + std::to_string(fk(31)));
    text(7, r, fk(30) == 0 ? "Ja" : "Nein");
    text(8, r, zwischen(fk(36), 0, 5) ? std::optional<std::string>(kirche[fk(36)]) : std::nullopt);
    text(9, r, kvsatzbezeichnung(fk(37)));

    auto w = [](int zeile, int spalte) { return werte[static_cast<size_t>(zeile)][static_cast<size_t>(spalte)]; };
    for (int sp = 1; sp <= 3; ++sp) {
        // Rows 5 and 6 hold plain ratios, so they must not pass through `betrag`, which would
        // divide them by 100.
        for (int zeile : {5, 6}) g.textmatrixsetzen(zeile, sp, zahlformatieren(w(zeile, sp).alsdouble(), "##0.0000") + " ");
        for (int zeile = 8; zeile < zeilen; ++zeile) g.textmatrixsetzen(zeile, sp, betrag(w(zeile, sp)) + " ");
        // The loop above wrote a zero amount into these spacer rows; blanking has to come after
        // it.
        for (int zeile : {7, 21, 25}) g.textmatrixsetzen(zeile, sp, "");
    }
    for (int sp = 6; sp <= 8; ++sp) {
        // Tax class, allowance and the like get no difference: column 8 stays empty here and in
        // row 10.
        for (int zeile : {3, 4, 5}) g.textmatrixsetzen(zeile, sp, sp == 8 ? "" : betrag(w(zeile, sp)));
        g.textmatrixsetzen(10, sp, sp == 8 ? "" : betrag(w(10, sp)) + " %");
        for (int zeile = 11; zeile < zeilen; ++zeile) g.textmatrixsetzen(zeile, sp, betrag(w(zeile, sp)) + " ");
        g.textmatrixsetzen(11, sp, "");
        // The spacer rows differ by view and match the empty entries of the two caption lists.
        for (int zeile : arbeitgebersicht == 1 ? std::vector<int>{13} : std::vector<int>{15, 26, 28}) g.textmatrixsetzen(zeile, sp, "");
    }
    gf.sichtbarsetzen(true);
}

}  // namespace

// Names pay group `i` of a pay scheme. No value means the pair is unknown; an empty string means a
// known scheme that has no group to name. The comparison grid shows both as a blank cell.
std::optional<std::string> gruppenbezeichnung(int schema, int i) {
    switch (schema) {
        case 0: return aus(gruppena, i, "A ");
        case 1: return i >= 0 && i <= 10 ? std::optional<std::string>("B " + std::to_string(i + 1)) : std::nullopt;
        // The stored number counts from 0, so option 0 is "B 1" and option 10 is "B 11".
        case 2: return i >= 0 && i <= 3 ? std::optional<std::string>("C " + std::to_string(i + 1)) : std::nullopt;
        case 3: return i >= 0 && i <= 2 ? std::optional<std::string>("W " + std::to_string(i + 1)) : std::nullopt;
        case 4: return i >= 0 && i <= 9 ? std::optional<std::string>("R " + std::to_string(i + 1)) : std::nullopt;
        case 5: return aus(gruppenanwaerter, i);
        case 6: case 7: case 8: case 9: return "F" + std::to_string(i + 1);
        case 10: case 12: case 14: case 15: case 16: return aus(gruppentvoed, i, "EGr. ");
        case 11: return aus(gruppentvl, i, "EGr. ");
        case 17: case 32: return aus(gruppen16, i, "EGr. ");
        case 18: case 19: return aus(gruppenfahrer, i);
        case 20: return aus(gruppenazubi, i);
        case 21: case 37: return aus(gruppenprakt, i);
        case 22: case 23: return aus(gruppenversorg, i, "EGr. ");
        case 25: case 26: case 27: return std::string();
        case 28: case 29: return aus(gruppenbat, i, "BAT ");
        case 30: return aus(gruppenbatvka, i, "BAT ");
        case 31: return aus(gruppenkr, i, "KR ");
        case 33: return aus(gruppenlohn, i, "LGr. ");
        case 36: return aus(gruppenazubiarten, i);
        default: return std::nullopt;
    }
}

// Names pay step `i`. Depending on the scheme this is a number counted from 1, a fixed word, an
// age or a span of years; unknown schemes give no value.
std::optional<std::string> stufenbezeichnung(int schema, int i) {
    if (schema == 0 || schema == 2 || schema == 4 || zwischen(schema, 10, 24) || zwischen(schema, 30, 33))
        return std::to_string(i + 1);
    if (schema == 1 || schema == 3) return std::string("fest");
    if (schema == 5) return std::string("Grd.Betr.");
    if (zwischen(schema, 25, 27) || schema == 37) return std::string();
    // Two years of age to a step: option 0 is "ab 21. J.", option 3 is "ab 27. J.".
    if (schema == 28 || schema == 29) return "ab " + std::to_string(21 + 2 * i) + ". J.";
    if (schema == 34 || schema == 35) return aus({"1.-8. J.", "9.-12. J.", "ab 13. J."}, i);
    if (schema == 36) return aus({"1. Jahr", "2. Jahr", "3. Jahr", "4. Jahr"}, i);
    return std::nullopt;
}

// The position is the scheme number that the two functions above switch on, so the order of this
// list and their case numbers have to stay together.
std::optional<std::string> schemabezeichnung(int schema) {
    static const Liste namen = {"Bes.O. A", "Bes.O. B", "Bes.O. C", "Bes.O. W", "Bes.O. R", "Anwärter", "Diakonie", "Diakonie",
                                "Caritas", "Caritas-Pflege", "TVöD-Bund", "TV-Länder", "TVöD-VKA", "TVöD-K", "TVöD-E",
                                "TVöD-F", "TVöD-S", "TVöD-AOK", "Kf-TV-Bund", "PKW-F-Land", "TVöD-Azubi", "TVöD-Prakt.",
                                "TV-Versorg.", "TV-Verk.", "Bes. Tab.", "n.Vereinb.", "Geringv.", "ohne Gehalt", "BAT Bund",
                                "BAT Land", "BAT VKA", "BAT KR", "BAT-AOK", "Arbeiter", "Fahrer B.", "Fahrer L", "Azubi.",
                                "Prakt."};
    return aus(namen, schema);
}

// Child allowances with a decimal comma where they have a half.
namespace {
// Takes a count of halves: 3 gives "1,5" and 4 gives "2".
std::string halbe(int halbe) { return std::to_string(halbe / 2) + (halbe % 2 ? ",5" : ""); }
}  // namespace

// One option number holds both the tax class and the child allowances in halves. Each range is
// brought back to its own start: 24 is three halves into class III and gives "III / 1,5". Class II
// starts at one half, so 9 gives "II / 0,5". From 47 on the entries have no allowances.
std::optional<std::string> steuerklassenbezeichnung(int v) {
    if (zwischen(v, 0, 8)) return "I / " + halbe(v);
    if (zwischen(v, 9, 20)) return "II / " + halbe(v - 8);
    if (zwischen(v, 21, 33)) return "III / " + halbe(v - 21);
    if (zwischen(v, 34, 46)) return "IV / " + halbe(v - 34);
    return aus({"V", "VI", "20 % p.", "25 % p.", "Eingabe", "NV-Besch."}, v - 47);
}

std::optional<std::string> kvsatzbezeichnung(int c) {
    if (zwischen(c, 0, 121)) {
        // The rate in tenths of a percent, from 10.0 to 16.0. The halving drops the remainder, so
        // neighbouring options share a rate: 110 and 111 both give 155, shown as "15.5 %".
        const int zehntel = 100 + c / 2;
        return " " + std::to_string(zehntel / 10) + "." + std::to_string(zehntel % 10) + " %";
    }
    return aus({"AG 10 %", "befreit", "Eingabe", "Eingabe"}, c - 122);
}

// Gives the number behind a cell, unrounded by the display: cents for amounts, a ratio in rows 5
// and 6. Positions outside the grid give 0.
double vergleichswert(int zeile, int spalte) {
    if (zeile < 0 || zeile >= zeilen || spalte < 0 || spalte >= spalten) return 0;
    return werte[static_cast<size_t>(zeile)][static_cast<size_t>(spalte)].alsdouble();
}

// Changes the captions alone; the figures below them keep the old view until both sides are loaded
// again.
void vergleichszeilenbeschriften() {
    Gitter& g = tablettgitter();
    g.textmatrixsetzen(0, 5, arbeitgebersicht == 1 ? "Arbeitgeber-Sicht" : " Arbeitnehmer-Sicht");
    for (int zeile = 12; zeile < zeilen; ++zeile)
        g.textmatrixsetzen(zeile, 5, (arbeitgebersicht == 1 ? arbeitgeberzeilen : arbeitnehmerzeilen)[zeile - 12]);
}

// Works on the side named by the global `vergleichsseite`, which the caller sets beforehand. Other
// values are ignored, as `seitefuellen` indexes its arrays with the side.
void vergleichsspalteladen() {
    if (vergleichsseite == 1 || vergleichsseite == 2) seitefuellen(vergleichsseite);
}

void gehaltsvergleichzeigen() {
    Formular& f = tablett();
    const int32_t w = f.breite(), h = f.hoehe();
    const auto sp = static_cast<int32_t>(ganzgerade(0.2 * w)), c = static_cast<int32_t>(ganzgerade(w / 10.0));
    Steuerelement& a = zeilesetzen(0, "Vergleiche A", 500, 550, 1600, 400);
    Steuerelement& b = zeilesetzen(2, "mit B", sp + w / 2 - 700, 550, 700, 400);
    for (Steuerelement* t : {&a, &b}) {
        t->schriftgroessesetzen(12);
        t->fettsetzen(true);
    }
    // A month index from 0 to 11 is needed for the lists and the file name; a stored 12 is shown
    // as the last month.
    const int monat = Fallkopf[20] == 12 ? 11 : std::clamp<int>(Fallkopf[20], 0, 11);
    vergleichsseiten[0] = {arbeitsebene, monat, arbeitsjahr};
    // Side B opens on the first month of the same level and year, side A on the month of the case.
    vergleichsseiten[1] = {arbeitsebene, 0, arbeitsjahr};
    monatsnamensetzen();
    for (int seite = 0; seite <= 1; ++seite) {
        const int32_t links = seite == 0 ? sp : sp + w / 2;
        // Side A uses the pool's `combo` elements 0 to 2, side B 3 to 5, in the order level,
        // month, year.
        Steuerelement& ebene = s("combo", 3 * seite);
        Steuerelement& monate = s("combo", 3 * seite + 1);
        Steuerelement& jahre = s("combo", 3 * seite + 2);
        // The lists come from the panel's shared pool, and filling them without emptying them
        // first would append to what they already hold.
        for (Steuerelement* liste : {&ebene, &monate, &jahre}) liste->listeleeren();
        for (const std::string& t : ebenenbeschriftungen) ebene.eintraghinzufuegen("  " + trimmen(t));
        for (int m = 0; m < 12; ++m) monate.eintraghinzufuegen("  " + zeichenanfang(trimmen(monatsnamen[static_cast<size_t>(m)]), 3));
        int gewaehlt = -1;
        for (int jahr = 2008; jahr <= 2012; ++jahr) {
            // Years without a record for the case are left out, except the working year, which
            // stays selectable.
            if (!fallimjahr(jahr) && jahr != arbeitsjahr) continue;
            // Years can be missing, so the position is counted, not computed from the year: with
            // 2010 and 2012 listed, 2012 is at position 1. It has to be taken before the entry is
            // added.
            if (jahr == arbeitsjahr) gewaehlt = static_cast<int>(jahre.listenanzahl());
            jahre.eintraghinzufuegen("  " + std::to_string(jahr));
        }
        for (int k = 0; k < 3; ++k) {
            Steuerelement* liste = k == 0 ? &ebene : k == 1 ? &monate : &jahre;
            liste->lagesetzen(links + k * c, 550, c, liste->hoehe());
            liste->sichtbarsetzen(true);
        }
        ebene.listenindexsetzen(arbeitsebene);
        monate.listenindexsetzen(vergleichsseiten[static_cast<size_t>(seite)].monatsindex);
        jahre.listenindexsetzen(gewaehlt);
    }

    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gitteranlegen(zeilen, spalten, 1, 0);
    g.bildlaufleistensetzen(Gitter::leisten_keine);
    // All thirty rows on the panel without scroll bars: the grid ends above the panel's foot.
    const int32_t gitterhoehe = h - 1000;
    // Starting at 950 with a height of `h` - 1000, the grid ends 50 above the panel's foot.
    gf.lagesetzen(0, 950, w, gitterhoehe);
    g.festfarbesetzen(Farbtabelle[15]);
    gf.hintergrundfarbesetzen(weiss);
    // Rounded down so that thirty rows fit: a grid height of 9000 gives rows of 298. There are no
    // scroll bars to reach a row that did not fit.
    const int32_t hoehe = (gitterhoehe - 40) / zeilen;
    for (int zeile = 0; zeile < zeilen; ++zeile) g.zeilenhoehesetzen(zeile, hoehe);
    // The right-hand labels are the longer ones ("Kindergeld / ATZ-Aufstockung").
    const double anteile[spalten] = {0.18, 0.1, 0.1, 0.1, 0.005, 0.22, 0.1, 0.1, 0.09};
    // The shares add up to 0.995, just under the full width. Column 4, with 0.005, is the thin
    // divider between the halves.
    for (int spalte = 0; spalte < spalten; ++spalte) g.spaltenbreitesetzen(spalte, static_cast<int32_t>(ganzgerade(anteile[spalte] * w)));
    // The zeros stand for the label and divider columns, which the loop below does not colour.
    const int32_t toene[spalten] = {0, rgbfarbe(0, 255, 0), rgbfarbe(128, 255, 128), rgbfarbe(192, 255, 192), 0, 0,
                                    rgbfarbe(0, 255, 255), rgbfarbe(128, 255, 255), rgbfarbe(192, 255, 255)};
    for (int zeile = 1; zeile < zeilen; ++zeile)
        for (int spalte : {1, 2, 3, 6, 7, 8}) g.zellhintergrundsetzen(zeile, spalte, toene[spalte]);
    // The case number counts from 1 and the name list from 0; a number outside the list leaves the
    // corner cell empty.
    const std::string name = fallnummer >= 1 && static_cast<size_t>(fallnummer) <= fallnamen.size() ? trimmen(fallnamen[static_cast<size_t>(fallnummer - 1)]) : "";
    g.textmatrixsetzen(0, 0, name);
    const char* kopf[] = {"A", "B", "A - B"};
    for (int k = 0; k < 3; ++k)
        for (int spalte : {1 + k, 6 + k}) {
            g.textmatrixsetzen(0, spalte, kopf[k]);
            g.zellausrichtungsetzen(0, spalte, 2);
        }
    for (int zeile = 1; zeile < zeilen; ++zeile) g.textmatrixsetzen(zeile, 0, linkezeilen[zeile]);
    for (int zeile = 1; zeile <= 11; ++zeile) g.textmatrixsetzen(zeile, 5, rechtezeilen[zeile]);
    for (int zeile = 1; zeile <= 6; ++zeile)
        for (int spalte = 1; spalte <= 3; ++spalte) g.zellausrichtungsetzen(zeile, spalte, 0);
    for (int zeile = 1; zeile <= 11; ++zeile)
        for (int spalte = 6; spalte <= 8; ++spalte) g.zellausrichtungsetzen(zeile, spalte, 0);
    // Reset before the captions and before the sides are read, so that labels and figures start
    // out in the same view.
    arbeitgebersicht = 0;
    vergleichszeilenbeschriften();

    // Five buttons with six gaps of 100. At a width of 10600 each is 2000 wide, with "Hilfe" at
    // 100 and the next ones at 2200 and 4300.
    const int32_t knopf = (w - 600) / 5;
    const char* knoepfe[][2] = {{"SSCommand2", "Drucken"}, {"SSCommand3", "Arbeitgeber-Sicht"}, {"SSCommand5", "Exportieren"}, {"SSCommand4", "Schließen"}};
    for (int k = 0; k < 4; ++k) knopfsetzen(knoepfe[k][0], knoepfe[k][1], (k + 1) * knopf + 100 * (k + 2), 30, knopf, 400);
    gf.sichtbarsetzen(true);
    // The lists count from here on; both sides are read now.
    knopfsetzen("SSCommand1", "Hilfe", 100, 30, knopf, 400);
    // `werte` outlives the page, so the differences after side A may still rest on an older side
    // B; loading B settles them.
    for (int seite : {1, 2}) {
        vergleichsseite = seite;
        vergleichsspalteladen();
    }
}

// Makes the page known by name and fills the two service slots through which other panel code can
// reload a side or relabel the rows without calling this module directly.
void gehaltsvergleichregistrieren() {
    seitenbauerregistrieren("gehaltsvergleichzeigen", gehaltsvergleichzeigen);
    tablettdienste.vergleichsspalteladen = vergleichsspalteladen;
    tablettdienste.vergleichszeilenbeschriften = vergleichszeilenbeschriften;
}

}  // namespace soldara
