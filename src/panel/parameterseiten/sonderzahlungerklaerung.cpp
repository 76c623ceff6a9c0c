// Page 118: the employees' annual special payment of the current case month by month, side by
// side for full time, part time and the amounts paid, as November's calculation formed it. The
// page brings November onto the main window and calculates it first, so it never shows another
// case's or month's figures.

#include <string>

#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sonderzahlung.h"
#include "calc/jahreswerte.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/monatsanzeige.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"
#include "panel/tablettdienste.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

using namespace fallseite;

constexpr int seite = 118;
constexpr int32_t kopffarbe = 12648447;  // red 255, green 255, blue 192
constexpr const char* monate[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// Both ends count: 10 and 24 lie within 10 to 24.
bool zwischen(int x, int von, int bis) { return x >= von && x <= bis; }

// The amounts are kept in cents, so 123456 is formatted as 1234.56 euros.
std::string euro(Festkomma cent) { return zahlformatieren(cent.alsdouble() / 100.0, "###,##0.00"); }

// Puts the month bases, shares and payments to zero before November is calculated. If the main
// window is not loaded and no calculation runs, these figures then stand at zero instead of
// showing an earlier run's.
void werteleeren() {
    for (int m = 1; m <= 12; ++m) {
        vollzeitbasen[static_cast<size_t>(m)] = teilzeitbasen[static_cast<size_t>(m)] = auszahlungsbasen[static_cast<size_t>(m)] = {};
        basismonate[static_cast<size_t>(m)] = auszahlungsbasismonate[static_cast<size_t>(m)] = 0;
        // The missing days count January as element 0, whereas the other month arrays here count
        // it as element 1.
        fehltage[static_cast<size_t>(m - 1)] = 0;
    }
    vollzeitbasis = teilzeitbasis = auszahlungsbasis = {};
    vollzeitanteil = teilzeitanteil = auszahlungsanteil = {};
    vollzeitsonderzahlung = teilzeitsonderzahlung = auszahlungssonderzahlung = {};
}

// November on the main window, loaded and calculated: its run fills the special payment.
void novemberzeigen() {
    // Without the main window there is nothing to calculate on; the page is still built, from the
    // cleared values.
    if (!formulargeladen("form1")) return;
    Formular& haupt = formular("form1");
    if (Steuerelement* box = haupt.suchen("Kcombo")) box->sichtbarsetzen(false);
    // November is 10 for the month tab and `Fallkopf[20]`, which count from 0, but 11 for
    // `monatsnummer`, which counts from 1. All three must agree before `monatanzeigen` runs.
    monatsreiterwahl = 10;
    monatsreitermarkieren();
    Fallkopf[20] = 10;
    monatsnummer = 11;
    zeilenwahl = 20;
    monatanzeigen();
    haupt.sichtbarsetzen(true);
}

// Fills a grid already laid out with 19 rows and 5 columns: the heading, rows 1 to 12 for the
// months and rows 13 to 18 for the way from the base to the sum. The figures are those November's
// run left behind; only the child amounts and the sums are formed here.
void gitterfuellen(Gitter& g) {
    const int schema = Fallkopf[4];
    const bool atz = Fallkopf[22] == 2 || Fallkopf[22] == 3;
    const int n = sonderzahlungskinder;
    const Festkomma k = kinderbetrag * n;
    // Two children at 100 euros make 200 for full time; a part-time factor of 0.5 makes 100 of it,
    // and part-time retirement pays 50.
    const Festkomma teilzeitkind = Festkomma::ausdouble(k.alsdouble() * static_cast<double>(teilzeitfaktor));
    // The paid column adds the per-child amount at the part-time factor, as line 18 pays it; in
    // part-time retirement half of it.
    const Festkomma auszahlungskind = atz ? Festkomma::ausdouble(teilzeitkind.alsdouble() / 2) : teilzeitkind;
    const size_t gebiet = sonderzahlungsgebiet == 1 ? 1 : 0;
    // The percentage serves only the label "davon ... %"; the payments below are already
    // calculated. A scheme outside 0 to 37 gets zero instead of reading past the table.
    const Festkomma prozent = zwischen(schema, 0, 37) ? dienstverhaeltnisprozente[gebiet][static_cast<size_t>(schema)] : Festkomma{};

    const char* kopf[] = {"     1)", "Vollzeit", "Teilzeit", atz ? "A T Z" : "Tatsächlich", "3)"};
    for (int s = 0; s < 5; ++s) g.textmatrixsetzen(0, s, kopf[s]);
    for (int m = 1; m <= 12; ++m) {
        // December repeats November's bases: the base is fixed in November.
        const size_t q = static_cast<size_t>(m == 12 ? 11 : m);
        g.textmatrixsetzen(m, 0, monate[m - 1]);
        g.textmatrixsetzen(m, 1, euro(vollzeitbasen[q]));
        g.textmatrixsetzen(m, 2, euro(teilzeitbasen[q]));
        g.textmatrixsetzen(m, 3, euro(auszahlungsbasen[q]));
        // December stays blank here, since its row only repeats November's bases.
        g.textmatrixsetzen(m, 4, m == 12 ? std::string() : std::to_string(fehltage[static_cast<size_t>(m - 1)]));
        if (m <= 11) {
            // -1 marks a month that counts for the base; the footnotes refer to its yellow. Full
            // time and part time share one set of marks, the paid column has its own.
            const int32_t farbe = basismonate[q] == -1 ? grundfarbe(14) : grundfarbe(15);
            g.zellhintergrundsetzen(m, 1, farbe);
            g.zellhintergrundsetzen(m, 2, farbe);
            g.zellhintergrundsetzen(m, 3, auszahlungsbasismonate[q] == -1 ? grundfarbe(14) : grundfarbe(15));
        }
    }
    const std::string prozenttext = zahlformatieren(prozent.alsdouble(), "");
    struct Zeile {
        std::string text;
        std::string werte[3];
    };
    // Each row builds on those above it. By the labels, a base of 3000 euros with 8 months gives
    // 2000, 80 percent of that 1600, and with 200 for children the sum is 1800. The paid column
    // counts its own months.
    const Zeile zeilen[] = {
        {"Belegte Monate", {std::to_string(bezugsmonate), std::to_string(bezugsmonate), std::to_string(auszahlungsmonate)}},
        {"Basis-Gehalt 2)", {euro(vollzeitbasis), euro(teilzeitbasis), euro(auszahlungsbasis)}},
        {"/ 12 * belegte M.", {euro(vollzeitanteil), euro(teilzeitanteil), euro(auszahlungsanteil)}},
        {"davon " + prozenttext + " %", {euro(vollzeitsonderzahlung), euro(teilzeitsonderzahlung), euro(auszahlungssonderzahlung)}},
        {" + " + std::to_string(n) + " Kinderzuschl.", {euro(k), euro(teilzeitkind), euro(auszahlungskind)}},
        {"S U M M E ",
         {euro(vollzeitsonderzahlung + k), euro(teilzeitsonderzahlung + teilzeitkind), euro(auszahlungssonderzahlung + auszahlungskind)}},
    };
    for (int i = 0; i < 6; ++i) {
        g.textmatrixsetzen(13 + i, 0, zeilen[i].text);
        for (int s = 0; s < 3; ++s) g.textmatrixsetzen(13 + i, s + 1, zeilen[i].werte[s]);
    }
}

// The footnotes in `sonderzahlungzeigen` split the schemes by the same range 10 to 24; a change
// here must be made there too.
std::string titelwort(int schema) {
    if (zwischen(schema, 10, 24)) return "Jahressonderzahlung";
    return "Jährliche Sonderzuwendung";
}

}  // namespace

// Builds the page. The order matters: clearing comes before the calculation, as it would otherwise
// wipe the fresh figures, and the grid is filled only after both.
void sonderzahlungzeigen() {
    werteleeren();
    novemberzeigen();
    Formular& f = tablett();
    const int schema = Fallkopf[4];
    const int32_t breite = f.breite(), hoehe = f.hoehe();
    // A negative case number is read as case 0, and one beyond the list leaves the name empty.
    const size_t fall = static_cast<size_t>(std::max<int>(Fallkopf[0], 0));
    const std::string name = fall < fallnamen.size() ? trimmen(fallnamen[fall]) : std::string();
    // The title wraps onto a second line on the narrow sheet half; the grid starts below it.
    Steuerelement& titel = legen("zeile", 0, 200, 420, breite - 400, 560);
    beschriften(titel, titelwort(schema) + " " + std::to_string(arbeitsjahr) + " für " + name, 11, true);
    titel.wortumbruchsetzen(true);

    // The 19 rows are one heading, twelve months and six summary rows, as `gitterfuellen` writes
    // them.
    Gitter& g = gitterlegen(60, 1000, breite - 120, static_cast<int32_t>(0.7 * hoehe) - 210, 19, 1,
                            {0.31, 0.185, 0.185, 0.22, 0.08});
    Steuerelement& feld = f.steuer("MSFlexGrid1");
    // Hidden while it is filled.
    feld.sichtbarsetzen(false);
    g.leeren();
    feld.hintergrundfarbesetzen(f.hintergrundfarbe());
    g.festfarbesetzen(kopffarbe);
    feld.schriftgroessesetzen(10);
    // Dividing by 19.3 instead of 19 leaves about a third of a row spare: a height of 5790 gives
    // rows of 300, which fill 5700.
    const int32_t zeilenhoehe = static_cast<int32_t>(rundengerade(feld.hoehe() / 19.3));
    for (int z = 0; z < 19; ++z) g.zeilenhoehesetzen(z, zeilenhoehe);
    for (int z = 1; z <= 18; ++z)
        for (int s = 1; s <= 4; ++s) {
            g.zellausrichtungsetzen(z, s, 1);
        }
    gitterfuellen(g);
    feld.sichtbarsetzen(true);

    // Entries not set below stay empty, but all six lines are still laid out.
    std::string fussnoten[6] = {"1) Die gelb markierten Beträge enthalten nur ", "    Gehaltsteile mit \"x\" in Spalte \"W\"."};
    if (zwischen(schema, 10, 24)) {
        fussnoten[2] = "2) Durchschnittsbetrag der gelb markierten";
        fussnoten[3] = "    Monatsgehälter.";
        fussnoten[4] = "3) Fehltage in maßgeblichen Bruchteilsmonaten";
        fussnoten[5] = "    werden mit Durchschnittstagesgehalt gefüllt.";
    } else {
        fussnoten[2] = "2) Basisgehalt ist das gelb markierte Monatsgehalt";
    }
    const int32_t u = static_cast<int32_t>(rundengerade(hoehe / 30.0));
    // One line height is taken off because `k` starts at 1. With the grid ending at 7090 and lines
    // of 300, `b` is 6790, so the first footnote starts at 7090 and the sixth at 8590.
    const int32_t b = feld.oben() + feld.hoehe() - u;
    for (int k = 1; k <= 6; ++k) beschriften(legen("zeile", k, 100, k * u + b, static_cast<int32_t>(0.9 * breite), u), fussnoten[k - 1]);

    // The 600 are two margins of 200 and two gaps of 100. A width of 6600 gives buttons of 2000 at
    // 200, 2300 and 4400, the last ending at 6400.
    const int32_t w = static_cast<int32_t>(rundengerade((breite - 600) / 3.0));
    knopf(3, "Drucken", 200, 0, w, 400);
    knopf(1, "Hilfe", w + 300, 0, w, 400);
    knopf(2, "Schließen", 2 * w + 400, 0, w, 400);
}

void sonderzahlungerklaerungregistrieren() {
    seitenbauerregistrieren("sonderzahlungzeigen", sonderzahlungzeigen);
    // The print service is looked up at the click, not at registration, so it may be set later.
    seitenzweigregistrieren(seite, "SSCommand3", Poolereignis::klick,
                            [](Steuerelement&, int&, int) { tablettdienstausfuehren(tablettdienste.jahressonderzahlungdrucken); });
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, [](Steuerelement&, int&, int) { linkoeffnen("111", "20510"); });
    seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, [](Steuerelement&, int&, int) { tablettschliessen(); });
}

}  // namespace soldara
