// Page 130: how the employer's annual tax adjustment in December comes about, month by month.
// The figures are the calculation's own: when December carries the adjustment its row shows what
// December deducted; otherwise the adjustment is worked out as December would.

#include <array>
#include <string>

#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/steuerberechnung.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/blattzeilen.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenladen.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"
#include "panel/tablettdienste.h"

namespace soldara {

namespace {

using namespace fallseite;

// Works in two steps: tabellefuellen computes the figures into the shared cells behind zelle, then
// gitterfuellen copies them as text into the visible grid, so the order of the two calls matters.
// In the cells, columns 1 to 5 are taxable pay, the three taxes and the tax-card amount. Rows 0 to
// 10 are January to November, 11 is December's pay, 12 the totals, and 13 to 15 hold the annual
// taxes, the capping amount and December's taxes. Taxes are kept there as positive amounts, while
// the stored month lines and the adjustment's result carry deductions as negative ones.
constexpr int seite = 130;
constexpr int32_t summenfarbe = 0xC0FFFF;
constexpr int32_t jahresfarbe = 0x80FFFF;
constexpr int32_t dezemberfarbe = 0x00FFFF;

Festkomma& zelle(int spalte, int zeile) { return variantenzelle(spalte, zeile); }
int64_t cent(int spalte, int zeile) { return rundengerade(zelle(spalte, zeile)); }
void setzen(int spalte, int zeile, int64_t wert) { zelle(spalte, zeile) = Festkomma::ausganzzahl(wert); }

// The tax-card amount of a month with its sign: an allowance lowers the taxable pay, an add-on
// raises it, other kinds (pension payments) are in the pay already.
int64_t steuerkartenbetrag(const Monatsauszug& m) {
    const int64_t betrag = m.rechenspalte[23];
    switch (m.fallkopf[zeilefreibetrag]) {
        case 0: return -betrag;
        case 1: return betrag;
        default: return 0;
    }
}

// A month's tax of line `zeile` as deducted from its regular pay: the stored deduction without
// the taxes by the fifth rule (lines 54 to 56, whole euros), sign turned.
int64_t abgezogen(const Monatsauszug& m, int zeile, int fuenftel) {
    // The fifth-rule line must have the same sign as the deduction for this to take it out. With
    // -50000 cents and -100 euros the result is -(-50000 + 10000) = 40000 cents.
    return -(int64_t{m.rechenspalte[static_cast<size_t>(zeile)]} - 100 * int64_t{m.rechenspalte[static_cast<size_t>(fuenftel)]});
}

std::string euro(int64_t betrag) {
    const Betragtext t = betragtextbilden(betrag);
    return (betrag < 0 ? "-" : "") + t.text;
}

// Takes tenths of a percent: 35 becomes "3,5" and 30 becomes "3".
std::string kappungssatztext(int zehntel) {
    std::string text = std::to_string(zehntel / 10);
    if (zehntel % 10 != 0) text += "," + std::to_string(zehntel % 10);
    return text;
}

// The rate of the case's Land in tenths of a percent. A Land index outside the table gives 0.
int kappungssatz() {
    const int land = Fallkopf[2];
    if (land < 0 || land >= static_cast<int>(kirchensteuerlaender.size())) return 0;
    return kirchensteuerlaender[static_cast<size_t>(land)][1];
}

void tabellefuellen() {
    // Row 12 is built up by adding, so it has to start at zero; the cells outlive this call and
    // would still hold earlier totals.
    for (int s = 1; s <= 5; ++s) setzen(s, 12, 0);
    int64_t versorgung = 0;
    for (int monat = 1; monat <= 11; ++monat) {
        const Monatsauszug m = monatsauszuglesen(monat);
        const int r = monat - 1;
        setzen(1, r, m.rechenspalte[27]);
        setzen(2, r, abgezogen(m, 33, 54));
        setzen(3, r, abgezogen(m, 35, 55));
        setzen(4, r, abgezogen(m, 36, 56));
        setzen(5, r, steuerkartenbetrag(m));
        for (int s = 1; s <= 5; ++s) zelle(s, 12) += zelle(s, r);
        // Pension payments are summed separately because the adjustment takes them as a figure of
        // their own; December's share is added after the loop.
        if (versorgungsbezugsmonat(m.fallkopf[zeilefreibetrag], m.fallkopf[zeilevorgabe])) versorgung += m.rechenspalte[23];
    }
    const Monatsauszug dezember = monatsauszuglesen(12);
    // December's pay goes into the total of column 1, but its tax-card amount stays apart in row
    // 13. Column 5 of row 12 therefore covers January to November, and whoever needs the year must
    // add both cells.
    setzen(1, 11, dezember.rechenspalte[27]);
    zelle(1, 12) += zelle(1, 11);
    setzen(5, 13, steuerkartenbetrag(dezember));
    if (versorgungsbezugsmonat(dezember.fallkopf[zeilefreibetrag], dezember.fallkopf[zeilevorgabe]))
        versorgung += dezember.rechenspalte[23];
    // Pay of 36,000.00 with tax-card amounts of -1,100.00 up to November and -100.00 in December
    // gives 34,800.00.
    const int64_t jahresentgelt = cent(1, 12) + cent(5, 12) + cent(5, 13);

    // Deducted January to November as the stored lines hold them (negative).
    const Jahresausgleich j = jahresausgleichermitteln(jahresentgelt, versorgung, -cent(2, 12), -cent(3, 12), -cent(4, 12));
    // The adjustment is worked out in either case, since its capping amount is shown even when
    // December's stored deductions replace these three values.
    std::array<int64_t, 3> dezemberbetrag = {-j.zeile33, -j.zeile35, -j.zeile36};
    if (dezember.fallkopf[zeilejahresausgleich] == 0) {
        // December has carried the adjustment: its row is what December deducted.
        dezemberbetrag = {abgezogen(dezember, 33, 54), abgezogen(dezember, 35, 55), abgezogen(dezember, 36, 56)};
    }
    for (int s = 2; s <= 4; ++s) {
        setzen(s, 15, dezemberbetrag[static_cast<size_t>(s - 2)]);
        // The annual tax is derived from December's figure and not the other way round: 1,100.00
        // up to November and a refund of 50.00 (-50.00) in December give 1,050.00.
        zelle(s, 13) = zelle(s, 12) + zelle(s, 15);
    }
    setzen(4, 14, j.kappungsbetrag);
}

void gitterfuellen() {
    // Grid row 0 holds the headings, so cell row r appears in grid row r + 1.
    Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    const char* kopf[] = {"Monat", "St.pfl. Entgelt", "+/- lt. Steuerkarte", "Lohnsteuer", "Soli.Zuschlag", "Kirchensteuer"};
    for (int s = 0; s < 6; ++s) g.textmatrixsetzen(0, s, kopf[s]);
    for (int r = 0; r <= 10; ++r) {
        g.textmatrixsetzen(r + 1, 0, monatsnamen[static_cast<size_t>(r)]);
        // The grid shows the tax-card amount second, though it is column 5 of the cells. The taxes
        // in columns 2 to 4 move one to the right, which is why later rows write to s + 1.
        const int spalten[] = {1, 5, 2, 3, 4};
        for (int k = 0; k < 5; ++k) g.textmatrixsetzen(r + 1, k + 1, euro(cent(spalten[k], r)));
    }
    // December's row shows only pay and tax-card amount; its taxes follow in row 18.
    g.textmatrixsetzen(12, 0, monatsnamen[11]);
    g.textmatrixsetzen(12, 1, euro(cent(1, 11)));
    g.textmatrixsetzen(12, 2, euro(cent(5, 13)));
    const int64_t steuerkarte = cent(5, 12) + cent(5, 13);
    g.textmatrixsetzen(13, 0, "Summe");
    g.textmatrixsetzen(13, 1, euro(cent(1, 12)));
    g.textmatrixsetzen(13, 2, euro(steuerkarte));
    // These tax totals end with November, unlike the pay total beside them, which includes
    // December.
    for (int s = 2; s <= 4; ++s) g.textmatrixsetzen(13, s + 1, euro(cent(s, 12)));
    for (int s = 1; s <= 5; ++s) g.zellhintergrundsetzen(13, s, summenfarbe);
    g.textmatrixsetzen(14, 0, "+ / - lt. Steuerkarte");
    // Repeated in the pay column so that rows 13 and 14 add up to row 15 there.
    g.textmatrixsetzen(14, 1, euro(steuerkarte));
    g.textmatrixsetzen(15, 0, "Zu verst. Entgelt");
    g.textmatrixsetzen(15, 1, euro(cent(1, 12) + steuerkarte));
    g.zellhintergrundsetzen(15, 1, jahresfarbe);
    g.textmatrixsetzen(16, 0, "Jahressteuer lt. Tabelle");
    for (int s = 2; s <= 4; ++s) g.textmatrixsetzen(16, s + 1, euro(cent(s, 13)));
    for (int s = 2; s <= 5; ++s) g.zellhintergrundsetzen(16, s, jahresfarbe);
    g.textmatrixsetzen(17, 0, "Ki-Steuerkappung bei " + kappungssatztext(kappungssatz()) + " %");
    g.textmatrixsetzen(17, 5, euro(cent(4, 14)));
    g.textmatrixsetzen(18, 0, "also Steuern im Dezember");
    for (int s = 2; s <= 4; ++s) {
        g.textmatrixsetzen(18, s + 1, euro(cent(s, 15)));
        g.zellhintergrundsetzen(18, s + 1, dezemberfarbe);
    }
}

}  // namespace

// The month names are set first because gitterfuellen writes them into the grid. The content is
// centred by taking half of the 10000 grid width from the middle of the page.
void jahresausgleichseitezeigen() {
    monatsnamensetzen();
    const int32_t x = breite() / 2 - 5000;
    beschriften(legen("zeile", 0, x, 500, 5000, 350), "Jahresausgleich des Arbeitgebers", 12, true);
    constexpr int32_t gitterbreite = 10000;
    Gitter& g = gitterlegen(x, 1000, gitterbreite, 5550, 19, 1, {0.3, 0.13, 0.165, 0.13, 0.13, 0.13});
    // Emptied before filling, as gitterfuellen leaves some cells unwritten, such as December's
    // taxes in row 12.
    g.leeren();
    tabellefuellen();
    gitterfuellen();
    // Three buttons and two gaps of 100 fill the grid's width: 3 * 3266 + 200 = 9998.
    const int32_t w = (gitterbreite - 200) / 3;
    knopf(3, "Drucken", x, 7000, w, 400);
    knopf(5, "Hilfe", x + w + 100, 7000, w, 400);
    knopf(4, "Schließen", x + 2 * w + 200, 7000, w, 400);
}

void jahresausgleichseiteregistrieren() {
    seitenbauerregistrieren("jahresausgleichseitezeigen", jahresausgleichseitezeigen);
    // The service is looked up at the click, so it may be set after this registration.
    seitenzweigregistrieren(seite, "SSCommand3", Poolereignis::klick,
                            [](Steuerelement&, int&, int) { tablettdienstausfuehren(tablettdienste.jahresausgleichanlagedrucken); });
    seitenzweigregistrieren(seite, "SSCommand5", Poolereignis::klick, [](Steuerelement&, int&, int) {
        tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, std::string("111"), std::string("43"));
    });
    seitenzweigregistrieren(seite, "SSCommand4", Poolereignis::klick, [](Steuerelement&, int&, int) { schliessenundblattzeigen(); });
}

}  // namespace soldara
