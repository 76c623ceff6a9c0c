// The print copies the texts page 199's grid shows at this moment, so paper and screen agree; it
// computes nothing.

#include "calculators/altersteilzeit/atzberechnungsdruck.h"

#include <array>
#include <string>

#include "calc/jahreswerte.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "panel/tablett.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "printing/druckrahmen.h"

namespace soldara {

namespace {

// Looks up a control of array "z" on form1. If the form is not loaded or has no such index the
// result is an empty string, so the head keeps its layout and merely lacks that text.
std::string knopftext(int zeile) {
    Steuerelement* s = formulargeladen("form1") ? formular("form1").suchen("z", zeile) : nullptr;
    return s ? s->beschriftung() : std::string();
}

// Thirteen blanks in front and the last `n` characters: the right-aligned amount columns.
std::string rechts(const std::string& text, size_t n, bool strich = false) {
    // The closing bar counts towards `n`. "1.234,56" with n = 12 and a bar makes 22 characters;
    // the first 10 go, leaving three blanks, the amount and the bar. Text longer than the field
    // loses its leading characters, not its last ones.
    const std::string feld = std::string(13, ' ') + text + (strich ? "|" : "");
    const size_t laenge = zeichenanzahl(feld);
    size_t i = 0;
    // Drops whole characters instead of bytes, so an umlaut is never cut in half and the width
    // stays right.
    for (size_t weg = laenge > n ? laenge - n : 0; weg > 0; --weg) utf8lesen(feld, i);
    return feld.substr(i);
}

void strich(int32_t x) {
    Drucker& d = drucker();
    d.xsetzen(x);
    d.drucken("|");
}

// Leaves bold switched off whatever it was before, so text printed after it is in normal weight.
void fetterstrich() {
    Drucker& d = drucker();
    d.fettsetzen(true);
    d.drucken("|");
    d.fettsetzen(false);
}

// The segment widths mirror the tab stops in `berechnungdrucken`: with the first bar in column 1,
// the later ones fall in columns 4, 40, 52, 59, 72, 85, 98 and 111, just where the rows put
// theirs. Change both together, and call it with the fixed-width font set.
void regel() {
    Drucker& d = drucker();
    fetterstrich();
    d.drucken("__|___________________________________|___________|______|____________");
    fetterstrich();
    d.drucken("____________|____________|____________");
    fetterstrich();
    d.drucken("____________|____________|____________");
    fetterstrich();
    d.zeilenende();
}

// The head is set in proportional Arial, so its bars stand at absolute positions: 30 and 14320 are
// the outer edges, 3750 ends the case data, 6860 opens the statutory block and 10590 the
// agreement's.
void kopfdrucken() {
    Drucker& d = drucker();
    schriftsetzen("arial", 9, true);
    d.xsetzen(30);
    d.drucken(std::string(142, '_'));
    d.zeilenende();
    strich(30);
    d.drucken("   " + knopftext(0));
    strich(3750);
    const int monat = Fallkopf[20];
    // The month is stored from 0, so 10 is November; a value outside 0 to 11 prints no name
    // instead of reading past the table.
    const std::string monatsname = monat >= 0 && monat <= 11 ? std::string(atzmonatsnamen[static_cast<size_t>(monat)]) + " " : "";
    d.drucken("                 B e r e c h n u n g   d e s   A l t e r s t e i l z e i t g e h a l t s   für den Monat  " +
              monatsname + " " + std::to_string(arbeitsjahr));
    d.schriftgroessesetzen(8);
    strich(14320);
    d.zeilenende();
    d.fettsetzen(false);
    strich(30);
    d.drucken(std::string(42, '_'));
    strich(3750);
    d.drucken(std::string(118, '_'));
    strich(14320);
    d.zeilenende();
    strich(30);
    d.drucken("    " + knopftext(5));
    strich(3750);
    strich(6860);
    d.drucken("                  N     E     B     E     N     R     E     C     H     N     U     N     G     E     N");
    strich(14320);
    d.zeilenende();
    strich(30);
    d.drucken(std::string(41, '_'));
    d.xsetzen(3750);
    d.drucken("|             G    E    H    A    L    T");
    strich(6860);
    d.drucken(std::string(84, '_'));
    strich(14320);
    d.zeilenende();
    strich(30);
    d.drucken("    " + trimmen(knopftext(50)) + "  " + trimmen(knopftext(51)));
    strich(3750);
    strich(6860);
    d.xsetzen(6860);
    d.drucken("      nach dem Altersteilzeitgesetz (AtG) ");
    strich(10590);
    d.drucken("       nach dem Tarifvertrag TV ATZ");
    strich(14320);
    d.zeilenende();
    const std::pair<int32_t, int> striche[] = {{30, 41}, {3750, 34}, {6860, 41}, {10590, 41}};
    for (auto [x, n] : striche) {
        strich(x);
        d.drucken(std::string(static_cast<size_t>(n), '_'));
    }
    strich(14320);
    d.zeilenende();

    // The column heads; the agreement's minimum net names the percentage in use.
    const std::string zvkcode = Fallkopf[41] >= 401 ? auswahleintrag(41, Fallkopf[41] == 403 ? 4 : Fallkopf[41] - 399)
                                                    : knopftext(41);
    // The case data beside the four lines of column heads. A code from 401 on is read from
    // selection list 41, 401 giving entry 2; smaller codes use the text on the form.
    const std::string erster[4] = {
        "    " + knopftext(36),
        "    " + trimmen(knopftext(52)) + "  " + trimmen(knopftext(53)),
        "    AG-Anteil an der ATV  " + zahlformatieren(arbeitgeberumlagesatz.alsdouble(), "") + " %",
        "    AN-Anteil " + trimmen(zvkcode),
    };
    // A nullptr leaves the cell without text. The 34 % head for agreement 32 has to match the
    // factor `atzberechnen` passes for column 7.
    const std::array<const char*, 9> koepfe[4] = {
        {"    für Arbeit", "    Teil-", "        für", "       20 % -", "Erhöh.->70% Vollzeit-Nettogehalt", nullptr,
         Fallkopf[4] == 32 ? "       34 % -" : "       20 % -", nullptr, nullptr},
        {" in bisherigem", "    zeit-", "      Alters-", "   Aufstockung", " Pauschaliertes", "   Fiktives", "   Aufstockung",
         " Pauschaliertes", "   Fiktives"},
        {"    Umfang", "   anteil", "     teilzeit", "     vom Regel-", "     Vollzeit-", "    Teilzeit-", "      vom Regel-",
         "      Vollzeit-", "    Teilzeit-"},
        {"   (\"Vollzeit\")", "     %", "      arbeit", "  arbeitsentgelt", "   Nettoentgelt", "    Nettoentgelt", "   arbeitsentgelt",
         "   Nettoentgelt", "    Nettoentgelt"},
    };
    // Ten stops for nine heads: the last one only carries the closing bar.
    constexpr int spalten[10] = {53, 69, 78, 96, 113, 131, 148, 166, 183, 200};
    const std::string tarifkopf = "Erhöh.-> " + std::to_string(atzaufstockungangestellte) + "% Vollzeit-Nettogehalt";
    for (int z = 0; z < 4; ++z) {
        strich(30);
        d.drucken(erster[z]);
        for (int i = 0; i < 10; ++i) {
            // The agreement's minimum net head spans the remaining columns, so the first line ends
            // here. The skip below does the same for the statutory head, which runs from stop 113
            // across 131.
            if (z == 0 && i == 7) {
                d.tab(spalten[i]);
                d.drucken("|" + tarifkopf);
                break;
            }
            if (z == 0 && (i == 5 || i == 8 || i == 9)) continue;
            d.tab(spalten[i]);
            d.drucken("|");
            if (i < 9 && koepfe[z][static_cast<size_t>(i)]) d.drucken(koepfe[z][static_cast<size_t>(i)]);
        }
        d.zeilenende();
    }
}

Druckergebnis berechnungdrucken() {
    Drucker& d = drucker();
    berichtbeginnen();
    d.ausrichtungsetzen(Ausrichtung::querformat);
    kopfdrucken();

    const Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    // A cell beyond the grid's size reads as empty, so a smaller grid prints blank fields.
    auto zelle = [&g](int r, int c) { return r < g.zeilen() && c < g.spalten() ? g.textmatrix(r, c) : std::string(); };
    schriftsetzen("courier new", 8);
    for (int r = 8; r <= 50; ++r) {
        // A rule goes above the first row of each block. The rows skipped next are not printed;
        // row 21, for instance, gives way to the rule drawn before row 22.
        if (r == 8 || r == 22 || r == 24 || r == 34 || r == 43 || r == 45 || r == 49) regel();
        if (r == 21 || r == 23 || r == 33 || r == 44 || r == 48 || r == 50) continue;
        fetterstrich();
        // A one-character label starting in column 3 and a two-character one starting in column 2
        // both put the bar in column 4.
        d.tab(r < 17 ? 3 : 2);
        d.drucken(zelle(r, 0) + "|");
        d.schriftnamesetzen("Arial narrow");
        d.tab(8);
        d.drucken("    " + zelle(r, 1));
        // Back to fixed width before the amounts, because `rechts` aligns by counting characters.
        d.schriftnamesetzen("courier new");
        // Percentages appear only above row 21; rows up to 44 keep the column empty. From row 45
        // on columns 37 to 52 stay open, without bars.
        if (r < 21) {
            d.tab(37);
            d.drucken("|" + rechts(zelle(r, 2), 3, true));
        } else if (r < 45) {
            d.tab(37);
            d.drucken("   |");
        }
        if (r < 45) {
            d.tab(41);
            d.drucken(rechts(zelle(r, 3), 12, true));
        }
        d.tab(53);
        d.drucken(rechts(zelle(r, 4), 7, true));
        d.tab(60);
        d.drucken(rechts(zelle(r, 5), 12));
        fetterstrich();
        // Pairs of tab stop and grid column, the statutory group first, then the agreement's. Grid
        // columns 6 and 10 are not printed. The third field is 12 wide without its own bar, since
        // the bold bar closes the group.
        const std::pair<int, int> gruppen[2][3] = {{{73, 7}, {86, 8}, {99, 9}}, {{112, 11}, {125, 12}, {138, 13}}};
        for (const auto& gruppe : gruppen) {
            for (int i = 0; i < 3; ++i) {
                d.tab(gruppe[i].first);
                d.drucken(i < 2 ? rechts(zelle(r, gruppe[i].second), 13, true) : rechts(zelle(r, gruppe[i].second), 12));
            }
            fetterstrich();
        }
        d.zeilenende();
    }
    regel();
    return d.dokumentbeenden();
}

}  // namespace

void atzberechnungdrucken() {
    // Success passes silently; only a failed print job brings up a message, with the printer's own
    // text attached.
    const Druckergebnis e = berechnungdrucken();
    if (!e.ok) meldung("Die Berechnung wurde nicht gedruckt.\n" + e.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

}  // namespace soldara
