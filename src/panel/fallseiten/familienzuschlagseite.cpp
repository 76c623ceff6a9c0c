// Page 108: the components of the case's family-dependent allowance from its row of the month's
// pay table, the ones that make up its own allowance in yellow, and the increases for children
// against the reference row of the case's own Land area. It only shows.

#include <string>

#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/festkomma.h"
#include "common/tarifsatz.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"

namespace soldara {

namespace {

using namespace fallseite;

// Builds one table of captions and amounts, rows 1 to 18, and draws it with an amount box beside
// most rows. The amounts come from shared state that must already be loaded: the case header, the
// pay-table row and the calculation's result column. One further pay-table record is read as the
// reference. gelbefelder chooses the boxes to colour by the same row numbers, so its indices and
// the order of the table must change together. The page builder and the clicks of the two buttons
// are hooked up in the registering function at the end.
constexpr int seite = 108;
constexpr int landbereich = 660;  // records of one Land area in a pay table
constexpr int32_t hellgelb = rgbfarbe(255, 255, 192);
constexpr int32_t weiss = rgbfarbe(255, 255, 255);

// Both ends belong to the range.
bool zwischen(int x, int von, int bis) { return x >= von && x <= bis; }

// The reference row's record inside the area that holds the case's own row.
int referenzsatz(int schema) {
    // Records count from 1, hence the minus 1 before the division: record 660 still lies in the
    // first area (offset 0), record 661 in the second (offset 660). For record 700 the result is
    // 670 with schema 5, 820 with schema 28 and 669 with schema 12. A record number of 0 or less
    // falls back to the first area.
    const int bereich = tarifsatznummer > 0 ? (tarifsatznummer - 1) / landbereich * landbereich : 0;
    if (schema <= 7) return bereich + 10;
    if (schema >= 28) return bereich + 160;
    return bereich + 9;
}

const char* titel(int schema) {
    if (zwischen(schema, 28, 32)) return "Ortszuschlag";
    if (zwischen(schema, 33, 35)) return "Sozialzuschlag";
    return "Familienzuschlag";
}

// An amount as the sheet writes it; a negative one keeps its minus.
std::string betragtext(int64_t cent) {
    const Betragtext t = betragtextbilden(cent);
    return (cent < 0 ? "-" : "") + t.text;
}

// The panels that make up the case's own allowance, by family status f and married-allowance
// option m.
std::array<bool, 19> gelbefelder(int schema, int f, int m) {
    // An index is a row of the page's table: 1 the basic amount, 2 and 3 the halves, 4 to 9 one to
    // six children, 10 the sum. A status outside 0 to 13 marks nothing.
    std::array<bool, 19> gelb{};
    const bool beamte = zwischen(schema, 0, 5) || zwischen(schema, 28, 32);
    if (f == 0) {
        gelb[1] = true;
    } else if (f >= 1 && f <= 7) {
        gelb[1] = gelb[2] = true;
        gelb[3] = m == 0;
        if (f >= 2) {
            // Here status 2 marks row 4 and status 7 row 9. The other group lies one row further
            // down, so status 7 reaches row 10, the sum. A schema in neither group, such as 12,
            // gets no child row.
            if (beamte) gelb[static_cast<size_t>(f + 2)] = true;
            else if (zwischen(schema, 6, 9) || zwischen(schema, 33, 35)) gelb[static_cast<size_t>(f + 3)] = true;
        }
    } else if (f >= 8 && f <= 13) {
        gelb[1] = true;
        // Status 8 marks row 4 and status 13 row 9; with schemas 6 to 8 these become rows 5 and
        // 10. Schema 9 is in neither group and keeps row 1 alone.
        if (zwischen(schema, 0, 5) || zwischen(schema, 10, 37)) gelb[static_cast<size_t>(f - 4)] = true;
        else if (zwischen(schema, 6, 8)) gelb[static_cast<size_t>(f - 3)] = true;
    }
    return gelb;
}

}  // namespace

void familienzuschlagseitezeigen() {
    const int schema = Fallkopf[4], f = Fallkopf[8], m = Fallkopf[3];
    const auto& eigen = tarifwerte;
    // A month index above 11 reads the table of month 0 instead. Entry 17 is also what the case's
    // own row supplies for one child, so the two can be subtracted below.
    const int32_t r = tarifsatzlesen(Fallkopf[20] <= 11 ? Fallkopf[20] : 0, referenzsatz(schema)).betraege[17];
    const auto e = [&eigen](int i) { return int64_t{eigen[static_cast<size_t>(i)]}; };
    const bool ohnegrund = zwischen(schema, 6, 8);

    Steuerelement& kopf = legen("zeile", 0, 100, 0, 5000, 350);
    beschriften(kopf, titel(schema), 13, true);
    kopf.transparentsetzen(false);
    kopf.hintergrundfarbesetzen(hellgelb);
    tablett().steuer("Kasten", 0).sichtbarsetzen(false);

    struct Zeile {
        const char* text;
        int64_t betrag;
        bool kasten = true;
    };
    // Halved as a fixed-point number and rounded afterwards, so that integer division does not
    // simply drop the half cent of an odd amount.
    const int64_t halb = ohnegrund ? 0 : rundengerade(Festkomma::ausganzzahl(e(16)) / 2);
    // What the second child adds in the own row, less the reference amount. With 105.00 for one
    // child, 260.00 for two and a reference of 100.00 this gives 55.00, and the first child's
    // increase is 5.00.
    const int64_t erhoehung2 = e(18) - e(17) - r;
    // The position in this array is the row, the box number and the index into gelb. Entry 0 only
    // fills the place of the heading. The sum in row 10 is the calculation's own figure and is not
    // added up from the boxes.
    const Zeile zeilen[19] = {{"", 0, false},
                              {"Grundbetrag", ohnegrund ? 0 : e(15)},
                              {"1/2 Verh.Zuschl. für sich", halb},
                              {"1/2 Verh.Zuschl. f. Eheg.", halb},
                              {"Zuschlag für 1 Kind", e(17)},
                              {"Zuschlag für 2 Kinder", e(18)},
                              {"Zuschlag für 3 Kinder", e(19)},
                              {"Zuschlag für 4 Kinder", e(20)},
                              {"Zuschlag für 5 Kinder", e(21)},
                              {"Zuschlag für 6 Kinder", e(22)},
                              {"Summe der gelben Felder", Rechenspalte[8]},
                              {"", 0, false},
                              {"darin sind folgende Erhöhungsbeträge enthalten:", 0, false},
                              {"für das 1. Kind", e(17) - r},
                              {"für das 2. Kind", erhoehung2},
                              {"für das 3. Kind", erhoehung2},
                              {"für das 4. Kind", erhoehung2},
                              {"für das 5. Kind", erhoehung2},
                              {"für das 6. Kind", erhoehung2}};
    // Used when the main form is not loaded or has no such line; otherwise the sheet's font size
    // applies.
    double groesse = 8.25;
    if (formulargeladen("form1"))
        if (Steuerelement* z8 = formular("form1").suchen("z", 8)) groesse = z8->schrift().groesse;
    const std::array<bool, 19> gelb = gelbefelder(schema, f, m);
    // The two cases in which the child index of gelbefelder runs on to row 10.
    const bool summegelb = (f == 7 && (zwischen(schema, 6, 9) || zwischen(schema, 33, 35))) || (f == 13 && zwischen(schema, 6, 8));
    for (int i = 1; i <= 18; ++i) {
        const Zeile& z = zeilen[i];
        Steuerelement& label = legen("zeile", i, 100, 200 + 300 * i, i == 12 ? 4500 : 2600, 300);
        beschriften(label, z.text, groesse, i == 10);
        Steuerelement& kasten = tablett().steuer("Kasten", i);
        // Rows 11 and 12 have no amount; their box is hidden and the rest of the step skipped.
        if (!z.kasten) {
            kasten.sichtbarsetzen(false);
            continue;
        }
        legen("Kasten", i, 2800, 200 + 300 * i, 1500, 300);
        kasten.beschriftungsetzen(betragtext(z.betrag));
        kasten.hintergrundfarbesetzen(gelb[static_cast<size_t>(i)] || (i == 10 && summegelb) ? hellgelb : weiss);
    }
    knopf(1, "Hilfe", 100, 6500, 2000, 400);
    knopf(2, "Schließen", 2300, 6500, 2000, 400);
}

void familienzuschlagseiteregistrieren() {
    seitenbauerregistrieren("familienzuschlagseitezeigen", familienzuschlagseitezeigen);
    // The schema is read at the click, so the help topic fits the case open at that moment.
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick,
                            [](Steuerelement&, int&, int) { linkoeffnen("111", Fallkopf[4] <= 9 ? "20225" : "20360"); });
    seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, [](Steuerelement&, int&, int) { tablettschliessen(); });
}

}  // namespace soldara
