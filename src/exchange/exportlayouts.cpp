/*
 * Turns the grids on screen, or for the salary statement the working data of the month, into lines
 * of spreadsheet cells, with formulas in place of sums. The three header lines come first, then
 * one layout; each layout pushes its cells and formulas into the same block, left to right and top
 * to bottom. Many formulas name fixed line numbers of the block, so a line added or dropped above
 * them shifts what they point at, and the numbers must change with it.
 */
#include "exchange/exportlayouts.h"

#include <cstdint>
#include <string>

#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "common/arbeitsstand.h"
#include "common/aufstockung.h"
#include "common/auswahllisten.h"
#include "common/festkomma.h"
#include "common/monatssatz.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

// Line n of the block as a row of the sheet. Formulas have to go through this, because a block
// appended to a file need not begin at row 1; the rows worked out in the comments below take one
// that does.
std::string r(const Exportblock& b, int n) { return std::to_string(b.reihe(n)); }
std::string jetzt(const Exportblock& b) { return std::to_string(b.reihe(b.nummer())); }

// Both ends are included. The cells follow what the line already holds, so the columns to the left
// must have been filled before.
void zellen(Exportblock& b, const Gitter& g, int zeile, int von, int bis) {
    for (int s = von; s <= bis; ++s) b.zelle(g.textmatrix(zeile, s));
}
void rohzellen(Exportblock& b, const Gitter& g, int zeile, int von, int bis) {
    for (int s = von; s <= bis; ++s) b.rohzelle(g.textmatrix(zeile, s));
}

// One formula per column letter; the last one without its ";" where the layout says so.
void spaltenformeln(Exportblock& b, std::string_view buchstaben, const std::function<std::string(char)>& formel,
                    bool letztertrenner = true) {
    // The letter only goes into the formula text; the cell itself lands in the next free column.
    // The string must therefore start at the letter of that column and skip none, or a column sums
    // its neighbour. Upper or lower case makes no difference to a spreadsheet.
    for (size_t i = 0; i < buchstaben.size(); ++i) b.formel(formel(buchstaben[i]), letztertrenner || i + 1 < buchstaben.size());
}

void titelzeilen(Exportblock& b, std::string_view titel) {
    b.zeile().rohzelle(titel, false);
    b.zeile();
}

}  // namespace

void exportkopf(Exportblock& b, int jahr, std::string_view datum, std::string_view uhrzeit) {
    b.zeile().rohzelle("Import aus SOLDARA" + std::to_string(jahr), false);
    b.zeile().rohzelle(" am " + std::string(datum) + " um " + std::string(uhrzeit) + " Uhr:");
    b.zeile();
}

void jahresexport39(Exportblock& b, const Gitter& g, std::string_view titel, bool einzeln) {
    titelzeilen(b, titel);
    for (int z = 0; z <= 4; ++z) zellen(b.zeile(), g, z, 0, 10);
    for (int z = 5; z <= 16; ++z) {
        zellen(b.zeile(), g, z, 0, 3);
        b.formel("=summe(B" + jetzt(b) + ":D" + jetzt(b) + ")");
        zellen(b, g, z, 5, 8);
        b.formel("=summe(E" + jetzt(b) + ":I" + jetzt(b) + ")");
        b.zelle(g.textmatrix(z, 10));
    }
    b.zeile();
    // Single months are added up over their twelve lines. Otherwise the months are running totals
    // and the last one already is the year, so it is only repeated: column C gets =summe(C11:C22)
    // in the first case and =c22 in the second.
    auto summen = [&](int zeile, std::string_view einzelbuchstaben, std::string_view akkbuchstaben, int von, int bis) {
        b.zeile().zelle(g.textmatrix(zeile, 0));
        if (einzeln)
            spaltenformeln(b, einzelbuchstaben, [&](char x) { return "=summe(" + std::string(1, x) + r(b, von) + ":" + std::string(1, x) + r(b, bis) + ")"; });
        else
            spaltenformeln(b, akkbuchstaben, [&](char x) { return "=" + std::string(1, x) + r(b, bis); });
    };
    summen(18, "bCDEFGHIJk", "bcdefghijk", 11, 22);
    b.leerzeilen(4);
    for (int z = 21; z <= 25; ++z) zellen(b.zeile(), g, z, 0, 10);
    for (int z = 26; z <= 37; ++z) {
        b.zeile().zelle(g.textmatrix(z, 0));
        b.formel("=E" + r(b, b.nummer() - 23));
        zellen(b, g, z, 2, 4);
        b.formel("=summe(B" + jetzt(b) + ":E" + jetzt(b) + ")");
        zellen(b, g, z, 6, 8);
        b.formel("=summe(F" + jetzt(b) + ":I" + jetzt(b) + ")");
        b.zelle(g.textmatrix(z, 10));
    }
    b.zeile();
    // Nine letters against ten above: column K of the lower table gets no sum.
    summen(40, "bCDEFGHIJ", "bcdefghij", 34, 45);
}

void jahresexport4041(Exportblock& b, const Gitter& g, std::string_view titel, int ansicht, bool einzeln,
                      const std::function<void(bool teila)>& mittelteil) {
    // Column N. With single months the year is the sum of B to M; with running totals the last
    // month in column M already is the year.
    auto jahreszelle = [&] {
        b.formel(einzeln ? "=summe(B" + jetzt(b) + ":M" + jetzt(b) + ")" : "=M" + jetzt(b));
    };
    // A grid row: its caption, the twelve months and the year. Amounts get the year as a formula;
    // a row of texts (pay group, tax class, fund, cost centre) or of rates has no sum, its year
    // cell is the one the window shows.
    auto monatszeile = [&](int zeile, bool summe) {
        zellen(b.zeile(), g, zeile, 0, 12);
        if (summe) jahreszelle();
        else b.zelle(g.textmatrix(zeile, 13));
    };
    // The middle part's rows 17 to 24 that hold amounts: part A the option of row 23 and the four
    // liable pays, part B the two payments in kind.
    auto mittelzeilen = [&](bool teila) {
        constexpr bool betragA[8] = {true, false, true, true, true, true, false, false};
        constexpr bool betragB[8] = {false, false, false, true, true, false, false, false};
        for (int z = 17; z <= 24; ++z) monatszeile(z, (teila ? betragA : betragB)[z - 17]);
    };
    auto summenzeile = [&](int zeile, const std::function<std::string(char)>& formel) {
        b.zeile().zelle(g.textmatrix(zeile, 0));
        spaltenformeln(b, "BCDEFGHIJKLMN", formel, false);
    };
    auto bereich = [&](int von, int bis) {
        return [&b, von, bis](char x) { return "=summe(" + std::string(1, x) + r(b, von) + ":" + std::string(1, x) + r(b, bis) + ")"; };
    };
    auto gesamt = [&](int von, int bis) {
        return [&b, von, bis](char x) {
            const std::string s(1, x);
            return "=" + s + r(b, 31) + "+summe(" + s + r(b, von) + ":" + s + r(b, bis) + ")";
        };
    };
    // The callback refills grid rows 17 to 24, so each call must come before its part is read:
    // part B here, part A further down. Exchanged or merged, both places would show the same part.
    mittelteil(false);
    titelzeilen(b, titel);
    zellen(b.zeile(), g, 0, 0, 13);
    mittelzeilen(false);
    b.zeile();
    mittelteil(true);
    zellen(b.zeile(), g, 0, 0, 13);
    const int letzte = ansicht == 40 ? 14 : 13;
    for (int z = 1; z <= letzte; ++z) monatszeile(z, true);
    if (ansicht == 41) b.zeile();
    summenzeile(15, bereich(17, 29));
    monatszeile(16, true);
    b.zeile();
    mittelzeilen(true);
    b.zeile();
    if (ansicht == 40) {
        for (int z = 25; z <= 40; ++z) monatszeile(z, true);
        b.zeile();
        summenzeile(42, gesamt(42, 58));
        return;
    }
    for (int z = 25; z <= 36; ++z) monatszeile(z, true);
    summenzeile(38, bereich(43, 54));
    b.zeile();
    for (int z = 40; z <= 44; ++z) monatszeile(z, true);
    b.zeile();
    summenzeile(46, gesamt(55, 61));
}

void jahresexport45(Exportblock& b, const Gitter& g, std::string_view titel) {
    titelzeilen(b, titel);
    // Expects the caption in A, fills B to D from the grid and sets E to B minus D; column C takes
    // no part in the difference.
    auto differenz = [&](bool trimmen, int zeile) {
        if (trimmen) zellen(b, g, zeile, 1, 3);
        else rohzellen(b, g, zeile, 1, 3);
        b.formel("=B" + jetzt(b) + "-D" + jetzt(b), false);
    };
    auto summen = [&](const std::function<std::string(char)>& formel) { spaltenformeln(b, "BCDE", formel); };
    for (int z = 0; z <= 1; ++z) zellen(b.zeile(), g, z, 0, 4);
    b.zeile();
    for (int z = 3; z <= 15; ++z) {
        b.zeile().zelle(g.textmatrix(z, 0));
        differenz(true, z);
    }
    b.zeile();
    b.zeile().zelle(g.textmatrix(17, 0));
    summen([&](char x) { const std::string s(1, x); return "=summe(" + s + r(b, 9) + ":" + s + r(b, 21) + ")"; });
    b.zeile();
    for (int z = 19; z <= 22; ++z) {
        b.zeile().zelle(g.textmatrix(z, 0));
        differenz(true, z);
    }
    b.zeile();
    for (int z = 24; z <= 35; ++z) {
        b.zeile().zelle(g.textmatrix(z, 0));
        differenz(true, z);
    }
    b.zeile();
    b.zeile().zelle(g.textmatrix(37, 0));
    summen([&](char x) {
        const std::string s(1, x);
        return "=" + s + r(b, 23) + "+summe(" + s + r(b, 30) + ":" + s + r(b, 41) + ")";
    });
    b.zeile();
    b.zeile().rohzelle("ARBEITGEBERAUFWAND:");
    for (int z = 39; z <= 40; ++z) {
        b.zeile().rohzelle(g.textmatrix(z, 0));
        differenz(false, z);
    }
    // These captions lose their first two characters and keep at most 32. The caption of the sum
    // below is trimmed before the cut, so there the two characters come off the text itself and
    // not off leading blanks.
    for (int z = 41; z <= 50; ++z) {
        b.zeile().rohzelle(zeichenteil(g.textmatrix(z, 0), 2, 32));
        differenz(false, z);
    }
    b.zeile();
    b.zeile().rohzelle(zeichenteil(getrimmt(g.textmatrix(52, 0)), 2, 30));
    summen([&](char x) { const std::string s(1, x); return "=summe(" + s + r(b, 46) + ":" + s + r(b, 57) + ")"; });
}

// Copies values only, without formulas. In rows 2 to 4 the cells are picked singly and leer holds
// each skipped column open, so that grid column 7, for example, still lands in H. Grid row 1 is
// not exported.
void atzexport199(Exportblock& b, const Gitter& g, std::string_view titel, std::string_view fallname) {
    titelzeilen(b, titel);
    std::string name(fallname);
    // 35 characters, trailing blanks kept.
    size_t zeichenzahl = 0;
    // Counts characters, not bytes: in UTF-8 a byte of the form 10xxxxxx continues a character, so
    // an umlaut counts once. Padding by the byte length would leave such a name too short.
    for (unsigned char c : name) zeichenzahl += (c & 0xC0) != 0x80;
    name = zeichenteil(name, 0, 35);
    if (zeichenzahl < 35) name.append(35 - zeichenzahl, ' ');
    auto t = [&](int z, int s) { return g.textmatrix(z, s); };
    b.zeile().leer().rohzelle(name).rohzelle(t(0, 3));
    b.zeile().leer().rohzelle(t(2, 1)).leer().rohzelle(t(2, 3)).leer().leer().leer().rohzelle(t(2, 7));
    b.zeile().leer().rohzelle(t(3, 1)).leer().rohzelle(t(3, 3)).rohzelle(t(3, 4)).rohzelle(t(3, 5)).leer().rohzelle(t(3, 7));
    b.leer().leer().leer().rohzelle(t(3, 11), false);
    b.zeile().leer().rohzelle(t(4, 1)).leer().rohzelle(t(4, 3)).rohzelle(t(4, 4)).rohzelle(t(4, 5)).leer().rohzelle(t(4, 7));
    b.rohzelle(t(4, 8)).leer().leer().rohzelle(t(4, 11)).rohzelle(t(4, 12), false);
    for (int z = 5; z <= 7; ++z) {
        b.zeile().leer().rohzelle(t(z, 1)).leer();
        rohzellen(b, g, z, 3, 13);
    }
    for (int z = 8; z <= 19; ++z) zellen(b.zeile(), g, z, 0, 13);
    for (int z = 20; z < g.zeilen(); ++z) {
        b.zeile().rohzelle(t(z, 0)).rohzelle(t(z, 1)).leer();
        zellen(b, g, z, 3, 13);
    }
}

void summenexport205(Exportblock& b, const Gitter& g, std::string_view titel, bool einzeln) {
    auto summenform = [&](int z) {
        zellen(b.zeile(), g, z, 0, 9);
        b.formel("=summe(c" + jetzt(b) + ":J" + jetzt(b) + ")");
        zellen(b, g, z, 11, 12);
        b.formel("=summe(k" + jetzt(b) + ":M" + jetzt(b) + ")");
        b.zelle(g.textmatrix(z, 13));
    };
    titelzeilen(b, titel);
    zellen(b.zeile(), g, 0, 0, 12);
    b.rohzelle("Gesamt-").rohzelle("davon");
    zellen(b.zeile(), g, 1, 0, 12);
    b.rohzelle("summe").rohzelle("Leist.entgelt");
    b.leerzeilen(2);
    for (int z = 3; z <= 14; ++z) summenform(z);
    b.zeile();
    b.zeile();
    zellen(b, g, 16, 0, 1);
    if (einzeln)
        spaltenformeln(b, "cDEFGHIJKLMNO", [&](char x) { const std::string s(1, x); return "=summe(" + s + r(b, 10) + ":" + s + r(b, 21) + ")"; });
    else
        spaltenformeln(b, "cdefghijklmnO", [&](char x) { return "=" + std::string(1, x) + r(b, 21); });
    b.zeile();
    b.zeile().rohzelle("davon", false);
    b.leerzeilen(2);
    // Below "davon" every grid row keeps a line of its own, the first block's name row 21 too: an
    // empty row stays empty, a cost centre's name row carries its name alone (the "." that marks
    // a later block on screen and sum formulas over nothing stay out), cases and sums get their
    // formulas.
    auto leer = [&](int z, int von) {
        // True if the row is blank from column von to the last one; a cell holding only blanks
        // counts as empty.
        for (int s = von; s < g.spalten(); ++s)
            if (!getrimmt(g.textmatrix(z, s)).empty()) return false;
        return true;
    };
    // The stricter test must come first: a wholly empty row also passes the second one and would
    // be written as a name row. Column 0 is not looked at, so a mark standing there alone does not
    // make a row count as filled. The grid's last row is left out.
    for (int z = 21; z <= g.zeilen() - 2; ++z) {
        if (leer(z, 1)) b.zeile();
        else if (leer(z, 2)) b.zeile().leer().zelle(g.textmatrix(z, 1), false);
        else summenform(z);
    }
}

// Sets the two halves of the grid, columns 0 to 2 and 5 to 7, below each other in A to C. The
// formulas name only their own line, so lines can be added here without renumbering.
void vergleichsexport300(Exportblock& b, const Gitter& g, const std::array<std::string, 6>& wahl) {
    auto differenz = [&](int z, int a) {
        zellen(b.zeile(), g, z, a, a + 2);
        b.formel("=B" + jetzt(b) + "-C" + jetzt(b));
    };
    b.zeile();
    b.zeile().rohzelle(g.textmatrix(0, 0), false);
    b.zeile().rohzelle("G E H A L T S V E R G L E I C H   aus " + g.textmatrix(0, 5), false);
    b.zeile();
    // Pairs each entry of the first three lists with the one three places on, so that the two
    // choices stand above the columns B and C they belong to.
    b.zeile().leer().rohzelle(wahl[0]).rohzelle(wahl[3]).rohzelle("Differenz", false);
    b.zeile().leer().rohzelle(wahl[1]).rohzelle(wahl[4], false);
    b.zeile().leer().rohzelle(wahl[2]).rohzelle(wahl[5], false);
    b.zeile();
    for (int z = 1; z <= 6; ++z) zellen(b.zeile(), g, z, 0, 2);
    for (int z = 1; z <= 10; ++z) zellen(b.zeile(), g, z, 5, 7);
    b.zeile();
    for (int z = 8; z <= 20; ++z) differenz(z, 0);
    b.zeile();
    for (int z = 22; z <= 29; ++z) differenz(z, 0);
    b.zeile();
    for (int z = 12; z <= 29; ++z) differenz(z, 5);
}

namespace {

// A value as the system's default number conversion writes it: no thousands separator, a
// decimal comma, only the decimals the value needs.
std::string zahltext(double wert) { return zahlformatieren(wert, ""); }
// Amounts are held in cents: 123450 becomes 1234,5.
std::string cents(int64_t betrag) { return zahltext(static_cast<double>(betrag) / 100.0); }
std::string zeilenbetrag(int zeile) { return cents(Rechenspalte[static_cast<size_t>(zeile)]); }

// The option chosen in sheet row `zeile`, 35 characters with its trailing blanks.
std::string optionstext(int zeile, int index) {
    // A negative index or one past the end of the list gives 35 blanks instead of an access
    // outside it; the row itself must be valid.
    const auto& liste = auswahllisten[static_cast<size_t>(zeile)];
    std::string t = index >= 0 && static_cast<size_t>(index) < liste.size() ? liste[static_cast<size_t>(index)] : std::string();
    size_t zeichen = 0;
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) ++zeichen;
    if (zeichen < 35) t.append(35 - zeichen, ' ');
    return t;
}
std::string option(int zeile) { return optionstext(zeile, Fallkopf[static_cast<size_t>(zeile)]); }

// The special rows 24, 47, 42, 43, 44 in the order of their code slots.
constexpr std::array<int, 5> sonderzeilen = {24, 47, 42, 43, 44};
// A row that is not among the five falls to slot 0, the slot of row 24, so callers must pass one
// of the five.
int sonderslot(int zeile) {
    for (int s = 0; s < 5; ++s)
        if (sonderzeilen[static_cast<size_t>(s)] == zeile) return s;
    return 0;
}
std::string sondercode(int zeile) { return "S" + sonderregelcodes[static_cast<size_t>(sonderslot(zeile))]; }
bool arbeitgeberseitig(int zeile) { return sonderregelziffer(sonderslot(zeile), 6) == 1; }

}  // namespace

void blattexport206(Exportblock& b, std::string_view fallname, const std::array<std::string, 13>& markertexte) {
    auto zeile = [&b]() -> Exportblock& { return b.zeile(); };
    auto text = [&b](std::string_view t, bool trenner = true) { b.rohzelle(t, trenner); };
    auto f = [&b](int n) { return std::to_string(b.reihe(n)); };

    zeile();
    text(getrimmt(option(20)) + " für", false);
    std::string name(fallname);
    size_t zeichen = 0;
    for (unsigned char c : name)
        if ((c & 0xC0) != 0x80) ++zeichen;
    if (zeichen < 35) name.append(35 - zeichen, ' ');
    // A name the spreadsheet would read as a formula or a number stays a text.
    if (!name.empty() && (name[0] == '/' || name[0] == '*' || name[0] == '+' || name[0] == '-')) name.insert(0, 1, '\'');
    zeile();
    text(name, false);
    for (int k : {3, 2, 4, 5, 6, 46}) {
        zeile();
        text(option(k), false);
    }
    zeile();
    text(getrimmt(option(1)) + ": " + datumsfeld, false);
    zeile();

    zeile().rohzelle("B R U T T O");
    // Only the captions change with the option of row 22; the amounts below come from the same
    // fields in each case.
    switch (Fallkopf[22]) {
    case 2:
    case 3: b.rohzelle("Vollzeit").rohzelle("Teilzeit").rohzelle("A T Z").rohzelle("LSZ WTA"); break;
    case 4: b.rohzelle("Vollzeit").rohzelle("VollPens.").rohzelle("Angep.Pension").rohzelle("LSZ WTB"); break;
    default: b.rohzelle("Vollzeit").rohzelle("Teilzeit").rohzelle("Teilmonat").rohzelle("LSZ WTB"); break;
    }
    zeile().leer().rohzelle(" 100 %").rohzelle(einfachgenautext(teilzeitfaktor)).rohzelle(einfachgenautext(tagefaktor));
    zeile();
    // The arrays begin at row 7: row 7 is entry 0, row 19 entry 12.
    for (int k = 7; k <= 19; ++k) {
        const auto i = static_cast<size_t>(k - 7);
        zeile().rohzelle(option(k)).rohzelle(zeilenbetrag(k));
        b.rohzelle(zahltext(teilzeitbetraege[i].alsdouble() / 100.0)).rohzelle(zahltext(monatsbetraege[i].alsdouble() / 100.0));
        b.rohzelle(markertexte[i]);
    }
    zeile();
    zeile().rohzelle(option(20));
    b.formel("=summe(B" + f(17) + ":B" + f(30) + ")").formel("=summe(c" + f(17) + ":c" + f(30) + ")");
    b.formel("=summe(d" + f(17) + ":d" + f(30) + ")");
    zeile();
    // Option 0 subtracts: the caption gets a minus and the amount is negated, widened first so
    // that the negation cannot overflow a narrower type.
    if (Fallkopf[23] != 0) b.rohzelle(" + " + option(23) + " ").leer().leer().rohzelle(zeilenbetrag(23), false);
    else b.rohzelle(" - " + option(23) + " ").leer().leer().rohzelle(cents(-static_cast<int64_t>(Rechenspalte[23])), false);
    for (int k : {24, 47}) zeile().rohzelle(" " + option(k) + " ").leer().leer().rohzelle(zeilenbetrag(k)).rohzelle(sondercode(k), false);
    zeile().rohzelle(" + steuerpflichtig aus ATV-Umlage ").leer().leer().rohzelle(cents(zvkzeilen[15]), false);
    zeile().rohzelle(" + soz.vers.pflichtig aus ATV-Umlage ").leer().leer().rohzelle(cents(zvkzeilen[18]), false);
    zeile();
    for (int k : {25, 27, 28, 29, 30, 31}) zeile().rohzelle(option(k), false);
    zeile();
    zeile().rohzelle("A B Z Ü G E", false);
    // The basis goes into C as text and the amount into D, so the total over column D adds amounts
    // only.
    auto abzug = [&](std::string_view titeltext, int basis, int zeilennummer) {
        zeile().rohzelle(titeltext).leer().rohzelle("aus " + zeilenbetrag(basis) + " = ").rohzelle(zeilenbetrag(zeilennummer), false);
    };
    // Rows 33, 35 and 36 show row 27 as their basis, rows 37 and 38 row 28, rows 39 and 40 row 29.
    for (int k : {33, 35, 36, 37, 38, 39, 40}) abzug(option(k), k <= 36 ? 27 : (k <= 38 ? 28 : 29), k);
    if (Fallkopf[41] == 401 || Fallkopf[41] == 402) zeile().rohzelle("ATV-Umlage lt.Eing.").leer().leer().rohzelle(zeilenbetrag(41), false);
    else if (Fallkopf[41] == 403) abzug(optionstext(41, 4), 30, 41);
    else abzug("ATV-Umlage", 30, 41);
    abzug(option(26), 28, 26);
    zeile().rohzelle(option(34)).leer().leer().rohzelle(zeilenbetrag(34), false);
    for (int k : {42, 43, 44}) zeile().rohzelle(" " + option(k)).leer().leer().rohzelle(zeilenbetrag(k)).rohzelle(sondercode(k), false);
    zeile();
    zeile().rohzelle(option(45)).leer().leer().formel("=d" + f(31) + " + summe(d" + f(45) + ":d" + f(59) + ")", false);
    zeile();
    zeile().rohzelle("ARBEITGEBERAUFWAND", false);
    auto aufwand = [&](std::string_view titeltext, const std::string& betrag) {
        zeile().rohzelle(titeltext).leer().leer().rohzelle(betrag, false);
    };
    aufwand("Bruttogehalt", zeilenbetrag(22));
    aufwand(" + AG-Anteil Krankenversicherung", cents(arbeitgeberanteile[0]));
    aufwand(" + AG-Anteil Pflegeversicherung", cents(arbeitgeberanteile[1]));
    aufwand(" + AG-Anteil Rentenversicherung", cents(arbeitgeberanteile[2]));
    aufwand(" + AG-Anteil Arbeitslosenvers.", cents(arbeitgeberanteile[3]));
    aufwand(" + AG-Anteil ATV-Umlage " + zahltext(arbeitgeberumlagesatz.alsdouble()) + " %", zeilenbetrag(31));
    aufwand(" + AG-Anteil ATV-Beitrag " + einfachgenautext(einfachgenau((kapitalbeitragssatz - kapitalbeitragssatzarbeitnehmer).alsdouble())) + " %",
            zeilenbetrag(5));
    aufwand(" + AG-Anteil ATV-Sanierungsgeld " + zahltext(sanierungsgeldsatz.alsdouble()) + " %", cents(arbeitgeberanteile[25]));
    // The first operand is widened so that the whole sum is formed in 64 bits.
    const int64_t steuern = int64_t{arbeitgeberanteile[4]} + arbeitgeberanteile[5] + arbeitgeberanteile[6] + arbeitgeberanteile[23] +
                            Rechenspalte[6] + Rechenspalte[32];
    aufwand(" + Übernommene Steuern", cents(steuern));
    const bool atz = Fallkopf[22] == 2 || Fallkopf[22] == 3;
    // One line in all three cases: 0 outside options 2 and 3 of row 22, the amount where the
    // option of row 34 qualifies, otherwise an empty cell D, which the sum passes over.
    if (!atz) aufwand(" + Aufstockung Altersteilzeit", "0");
    else if (aufstockungsoption(Fallkopf[34])) aufwand(" + Aufstockung Altersteilzeit", zeilenbetrag(34));
    else zeile().rohzelle(" + Aufstockung Altersteilzeit").leer().leer();
    aufwand(" + Umlage U1 für Entgeltfortzahlung", cents(arbeitgeberanteile[29]));
    aufwand(" + Umlage U2 für Mutterschaft", cents(arbeitgeberanteile[30]));
    // The levy as the month's calculation rounds it, to the cent.
    aufwand(" + Umlage U3 für Insolvenzgeld", cents(insolvenzgeldumlageberechnen(arbeitgeberanteile[34])));
    // All five rows are listed with their code, but one that is not the employer's shows 0. It
    // adds nothing to the total, and the lines up to 80 keep their places.
    for (int k : sonderzeilen)
        zeile().rohzelle(" " + option(k)).leer().leer().rohzelle(arbeitgeberseitig(k) ? zeilenbetrag(k) : "0").rohzelle(sondercode(k), false);
    zeile();
    if (!arbeitgeberseitig(44)) zeile();
    zeile().rohzelle("ARBEITGEBERAUFWAND INSGESAMT").leer().leer().formel("= summe(d" + f(62) + ":d" + f(80) + ")", false);
}

}  // namespace soldara
