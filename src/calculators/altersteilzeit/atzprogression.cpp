// The window loads its view once: later changes of the month do not reach an open window, and
// the print reads the grid's texts, so paper always says what the window says.

#include "calculators/altersteilzeit/atzprogression.h"

#include <string>

#include "calc/jahreswerte.h"
#include "calc/rechenstand.h"
#include "calculators/altersteilzeit/altersteilzeit.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenladen.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"
#include "tables/fensterbau.h"

namespace soldara {

// Builds and prints a window with two views on one grid: the progression estimate when this
// variable is 1, the labour office's reimbursement otherwise. progressfensterzeigen sets the
// variable and shows the form; entwerfen then creates the controls and laden fills the grid for
// the chosen view from the variant table. The print takes the row texts and amounts back out of
// that grid, so it needs the window open. Grid row numbers are the common key of texts, values,
// colours and print, and a moved row has to be moved in all of them.
int progressansicht = 1;

namespace {

// Registration, opening, closing and printing all find the window by this name.
constexpr const char* fenstername = "Progress";
// The designed inside of the window; the frame and the caption bar come on top.
constexpr int32_t innenbreite = 10020, innenhoehe = 6255;
constexpr int32_t rahmenbreite = 120, rahmenhoehe = 420;
// Red marks the two cells that show the same income, magenta the additional burden and yellow the
// shortfall against full time. Cyan and green mark the result rows of the two reimbursement
// columns.
constexpr int32_t rot = rgbfarbe(255, 0, 0), magenta = rgbfarbe(255, 0, 255), gelb = rgbfarbe(255, 255, 0),
                  cyan = rgbfarbe(0, 255, 255), gruen = rgbfarbe(0, 255, 0);

// Column first, then row, the reverse of the grid calls, which take the row first.
Festkomma V(int spalte, int zeile) { return variantenzelle(spalte, zeile); }

// The two trailing blanks keep the amount off the cell's right edge. They also count in the width
// that rechtsfeld cuts to in the print.
std::string betrag(Festkomma euro) { return zahlformatieren(euro.alsdouble(), "###,##0.00") + " EURO  "; }

Schrift schrift(const char* name, double groesse) {
    Schrift s;
    s.name = name;
    s.groesse = groesse;
    return s;
}

// The grid of either view starts from the same empty state: no texts, formats or spans left
// from the view before.
Gitter& rasterleeren(Steuerelement& raster, int zeilen, int spalten, int festzeilen, int festspalten) {
    Gitter& g = raster.gitter();
    g.leeren();
    g.zellformateleeren();
    raster.schriftsetzen(schrift("Arial", 10));
    // Cells keep their text on one line, as the columns are laid out for it.
    g.mehrzeiligsetzen(false);
    // The row count is more than layout: fensterdrucken recognises the progression view by its 14
    // rows.
    g.zeilensetzen(zeilen);
    g.spaltensetzen(spalten);
    g.festzeilensetzen(festzeilen);
    g.festspaltensetzen(festspalten);
    g.festfarbesetzen(Farbtabelle[9]);
    return g;
}

// Fills the fixed 14 by 5 grid: texts in column 0, amounts from variant column 10 in columns 1 to
// 4. Rows 1 and 9 carry no text and serve as thin dividers.
void progressionsansichtbauen(Formular& f) {
    // Must run before the first `wert` call, which copies the cells as text; a later computation
    // does not change the grid.
    progressionberechnen();
    Steuerelement& raster = f.steuer("MSFlexGrid1");
    Gitter& g = rasterleeren(raster, 14, 5, 1, 1);
    const double w = raster.breite();
    // The shares add up to 0.99, which leaves a small reserve in the grid. At the designed width
    // of 9855 the columns take 4040 + 1576 + 3 * 1379 = 9753.
    const double anteile[5] = {0.41, 0.16, 0.14, 0.14, 0.14};
    for (int c = 0; c < 5; ++c) g.spaltenbreitesetzen(c, static_cast<int32_t>(w * anteile[c]));
    g.zeilenhoehesetzen(0, 350);
    g.zeilenhoehesetzen(1, 20);
    g.zeilenhoehesetzen(9, 20);
    for (int r = 2; r <= 8; ++r) g.zeilenhoehesetzen(r, 310);
    g.zeilenhoehesetzen(11, 350);
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 4; ++c) {
            g.zellausrichtungsetzen(r, c, 1);
            g.zellsenkrechtsetzen(r, c, Gitter::mitte);
            g.zellschriftgroessesetzen(r, c, 9);
        }
    // The percentage is left-aligned, unlike the amounts. This has to follow the loop, which would
    // otherwise set the cell back to 1.
    g.zellausrichtungsetzen(6, 1, 0);

    const char* koepfe[5] = {"", "Entgelt", "Lohnsteuer", "Soli.Zuschl.", "Ki.-Steuer"};
    for (int c = 0; c < 5; ++c) g.textmatrixsetzen(0, c, koepfe[c]);
    auto zeile = [&g](int r, const char* text) { g.textmatrixsetzen(r, 0, text); };
    // `quelle` is a row of variant column 10. The default colour -1 leaves the background as it
    // is, since real colour values are not negative.
    auto wert = [&g](int r, int c, int quelle, int32_t farbe = -1) {
        g.textmatrixsetzen(r, c, betrag(V(10, quelle)));
        if (farbe >= 0) g.zellhintergrundsetzen(r, c, farbe);
    };
    zeile(2, " Steuerpflichtiges Monatsgehalt");
    wert(2, 1, 9, rot);
    wert(2, 2, 13);
    wert(2, 3, 20);
    wert(2, 4, 23);
    zeile(3, " + Aufstockungsbeträge ");
    wert(3, 1, 12);
    zeile(4, " = maßgebl. zu versteuerndes Entgelt");
    wert(4, 1, 14);
    zeile(5, " darauf entfallende Lohnsteuer");
    wert(5, 1, 15);
    zeile(6, " Durchschnittlicher Steuersatz");
    g.textmatrixsetzen(6, 1, zahlformatieren(V(10, 16).alsdouble(), "###,##0.00") + " %");
    zeile(7, " Wird dieser Steuersatz angewandt auf");
    // The same cell V(10, 9) as in row 2, in the same red, so the reader sees that the rate is
    // applied to that income.
    wert(7, 1, 9, rot);
    zeile(8, " ergeben sich");
    wert(8, 2, 17);
    wert(8, 3, 21);
    wert(8, 4, 24);
    zeile(10, " = Nachbelastung je Monat und je Steuerart");
    wert(10, 2, 18, magenta);
    wert(10, 3, 22, magenta);
    wert(10, 4, 25, magenta);
    zeile(11, " = Nachbelastung je Monat insgesamt");
    wert(11, 1, 26, magenta);
    // The 20 % supplement is no guaranteed net: there is no net to compare with full time.
    if (Fallkopf[22] != 7) {
        // When these two rows are left out they stay in the grid as empty rows, so the row count
        // and with it the print's choice of view do not change.
        zeile(12, " Verbleibendes Nettogehalt");
        wert(12, 1, 27);
        zeile(13, " = netto weniger als bei Vollzeitarbeit");
        wert(13, 1, 28, gelb);
    }
}

// Reworks the form that entwerfen laid out for the progression view: new caption, size and button
// places, the sentences hidden and the footnote shown. The figures are copied from the variant
// table as it stands; nothing is computed here.
void erstattungsansichtbauen(Formular& f) {
    f.beschriftungsetzen("Erstattungsmöglichkeiten durch das Arbeitsamt");
    // Over the panel, from the screen's left edge, as high as the panel.
    Formular& t = tablett();
    // The form gets its final size first, because the inner width and height read below place
    // everything else.
    f.lagesetzen(0, t.oben(), f.breite() + 2000, t.hoehe());
    for (int i = 0; i <= 3; ++i) f.steuer("Zeilen", i).sichtbarsetzen(false);

    // The footnote and the buttons share the bottom line, the grid takes the room above them.
    const int32_t iw = f.innenbreite(), ih = f.innenhoehe();
    Steuerelement& schliessen = f.steuer("SSCommand1");
    Steuerelement& drucken = f.steuer("SSCommand2");
    const int32_t knopfoben = ih - schliessen.hoehe() - 120;
    schliessen.lagesetzen(iw - schliessen.breite() - 200, knopfoben, schliessen.breite(), schliessen.hoehe());
    // Both buttons have the same width, which leaves a gap of 200 between them: this one ends at
    // iw - width - 400 and the other starts at iw - width - 200.
    drucken.lagesetzen(iw - 2 * schliessen.breite() - 400, knopfoben, drucken.breite(), drucken.hoehe());
    Steuerelement& fussnote = f.steuer("Label3");
    // Uses the print button's new position, so it has to follow the move. Starting at 270 with a
    // width of links - 370, the footnote ends 100 before the button.
    fussnote.lagesetzen(270, knopfoben + 45, drucken.links() - 370, fussnote.hoehe());
    fussnote.sichtbarsetzen(true);

    Steuerelement& raster = f.steuer("MSFlexGrid1");
    // Hidden while it is moved and filled; laden shows it once the view is complete.
    raster.sichtbarsetzen(false);
    // From 100 down with a height of knopfoben - 220 the grid ends at knopfoben - 120, clear of
    // the buttons.
    raster.lagesetzen(190, 100, iw - 400, knopfoben - 220);
    Neuzeichnensperre sperre;
    // No fixed rows here, so the column heads sit in ordinary cells of rows 0 to 4; the two fixed
    // columns hold number and text.
    Gitter& g = rasterleeren(raster, 37, 4, 0, 2);
    const double w = raster.breite();
    const double anteile[4] = {0.04, 0.62, 0.166, 0.165};
    for (int c = 0; c < 4; ++c) g.spaltenbreitesetzen(c, static_cast<int32_t>(w * anteile[c]));
    // Amounts end flush, as in the progression view.
    for (int c : {2, 3}) g.spaltenausrichtungsetzen(c, 1);
    g.zeilenhoehesetzen(0, 350);
    for (int r = 1; r <= 30; ++r) g.zeilenhoehesetzen(r, 248);
    // Rows 14 to 18 and 24 hold frame B as the labour office once drew it: the print reads
    // them, the window gives them no room.
    for (int r : {14, 15, 16, 17, 18, 24}) g.zeilenhoehesetzen(r, 0);

    // These numbers are for the window only. The print does not read column 0 and has its own
    // list, which puts 2.1 at row 13 and 2.2 at row 18.
    const std::pair<int, const char*> nummern[] = {{4, "1."}, {10, "2.1"}, {19, "2.2"}, {25, "2.3"}, {27, "3."}, {30, "4."}};
    for (auto [r, text] : nummern) {
        g.textmatrixsetzen(r, 0, text);
        g.zellfettsetzen(r, 0, true);
        g.zellausrichtungsetzen(r, 0, 0);
        g.zellsenkrechtsetzen(r, 0, Gitter::mitte);
    }
    const std::string satzzeile = " Bei einem Beitragssatz von " + rentensatztext() + " % ergibt sich ein zusätzlicher Beitrag von";
    // The index is the grid row. The lists of heights, bold rows, colours and values and the row
    // tests of the print count by it, so an inserted line shifts all of them.
    const std::string texte[37] = {
        " Aufstockung der Beiträge zur Rentenversicherung durch den Arbeitgeber",
        " Der Arbeitgeber entrichtet zusätzliche Beiträge zur Rentenversicherung.",
        " Die Beiträge werden wie folgt berechnet:",
        "",
        " Laufende Bezüge",
        " Regelarbeitsentgelt (ohne Einmalzahlungen, max. BBG)",
        " Davon 80 % =",
        " höchstens 90 % der BBG abzüglich Regelarbeitsentgelt",
        " = vom Arbeitgeber für lfd. Gehalt zusätzlich zu verbeitragen",
        "",
        " Einmalige Zahlungen (Vollzeitanteil)",
        " davon 90 %",
        " -  Teilzeitanteil (bereits regulär verbeitragt)",
        " = Höchstbetrag   A  für eine zusätzliche Verbeitragung ",
        " Begrenzung auf 90 % des fiktiven Vollzeitgehalts nach AtG",
        " Fiktives beitragspfl. Vollzeitentgelt nach AtG bis einschl. lfd. Monat",
        " davon 90 %",
        " -  bis einschl. lfd. Monat verbeitragt ohne Einmalzahlung im lfd. Monat",
        " = Höchstbetrag   B  für eine zusätzliche Verbeitragung",
        " Beitragsbemessungsgrenze",
        " Beitragsbemessungsgrenze / 12 mal ATZ-Monate im lfd. Jahr",
        " davon 90 %",
        " -  bis einschl. lfd. Monat verbeitragt ohne Einmalzahlung im lfd. Monat",
        " = Höchstbetrag   B  für eine zusätzliche Verbeitragung",
        " = R a h m e n   B",
        " Zu verbeitragen unter Berücksichtigung der Höchstbeträge A und B",
        "",
        " Insgesamt vom AG zusätzlich zu verbeitragendes Entgelt",
        satzzeile,
        "",
        " Erstattungen nach dem Altersteilzeitgesetz (AtG)",
        " Unter den im AtG genannten Voraussetzungen ergeben sich folgende",
        " Erstattungsansprüche des Arbeitgebers an das Arbeitsamt:",
        " a) Aufstockung um 20 % des Regelarbeitsentgelts",
        " b) Aufstockung auf 70 % des Vollzeit-Nettoentgelts",
        " c) Zusätzliche Beiträge zur Rentenversicherung",
        " = Summe",
    };
    for (int r = 0; r <= 36; ++r) g.textmatrixsetzen(r, 1, texte[r]);
    for (int r : {0, 4, 10, 14, 19, 25, 27, 30}) g.zellfettsetzen(r, 1, true);
    // Five head lines for grid columns 2 and 3, hence the index c - 2. The last line shares row 4
    // with the first section's heading.
    const char* koepfe[5][2] = {{"Berechnung", "Berechnung *)"},
                                {"für die", "für die"},
                                {"Erstattung", "Erhöhung der"},
                                {"durch das", "Sozialversiche-"},
                                {"Arbeitsamt", "rungsbeiträge"}};
    for (int r = 0; r <= 4; ++r)
        for (int c = 2; c <= 3; ++c) {
            g.textmatrixsetzen(r, c, koepfe[r][c - 2]);
            g.zellausrichtungsetzen(r, c, 2);
            g.zellsenkrechtsetzen(r, c, Gitter::mitte);
            g.zellfettsetzen(r, c, true);
        }

    // Target first, then source: `zeile` and `spalte` are the grid cell, `vs` and `vz` the variant
    // table's column and row. {8, 2, 10, 3} puts V(10, 3) into row 8, column 2. Cells without an
    // entry stay empty, such as column 3 of rows 33 to 36.
    struct Wert { int zeile, spalte, vs, vz; };
    constexpr Wert werte[] = {
        {5, 2, 10, 1},  {6, 2, 10, 4},  {7, 2, 10, 0},  {8, 2, 10, 3},  {5, 3, 12, 1},  {6, 3, 12, 4},  {7, 3, 12, 0},
        {8, 3, 12, 3},  {10, 2, 11, 4}, {11, 2, 11, 5}, {12, 2, 11, 6}, {13, 2, 11, 7}, {10, 3, 11, 4}, {11, 3, 11, 5},
        {12, 3, 11, 6}, {13, 3, 11, 7}, {20, 2, 11, 0}, {21, 2, 11, 1}, {22, 2, 13, 4}, {23, 2, 13, 5}, {20, 3, 11, 0},
        {21, 3, 11, 1}, {22, 3, 11, 2}, {23, 3, 11, 3}, {24, 3, 11, 7}, {25, 2, 13, 6}, {25, 3, 11, 8}, {27, 2, 13, 7},
        {27, 3, 12, 5}, {28, 2, 13, 8}, {28, 3, 12, 6}, {33, 2, 10, 6}, {34, 2, 10, 7}, {35, 2, 13, 8}, {36, 2, 10, 8},
    };
    for (const Wert& x : werte) g.textmatrixsetzen(x.zeile, x.spalte, betrag(V(x.vs, x.vz)));
    for (int r : {8, 25, 27}) {
        g.zellhintergrundsetzen(r, 2, cyan);
        g.zellhintergrundsetzen(r, 3, gruen);
    }
}

// Runs when the form is loaded, after entwerfen has created the controls. It reads
// progressansicht, so the view must be chosen before the form is shown.
void laden(Formular& f) {
    // The reimbursement view replaces this top edge with the panel's.
    f.obensetzen(0);
    if (progressansicht == 1) {
        Neuzeichnensperre sperre;
        progressionsansichtbauen(f);
    } else {
        erstattungsansichtbauen(f);
    }
    // A one-time payment's full-time share stands alone in the statutory column.
    if (V(11, 4) > Festkomma{}) f.steuer("MSFlexGrid1").gitter().spaltenbreitesetzen(2, 0);
    // The grid is created hidden and appears only now, with texts, widths and colours in place.
    f.steuer("MSFlexGrid1").sichtbarsetzen(true);
}

// Lays out the controls for both views with the progression view's places and caption;
// erstattungsansichtbauen changes what differs. The outer size is 10020 + 120 by 6255 + 420.
void entwerfen(Formular& f) {
    f.lagesetzen(60, 345, innenbreite + rahmenbreite, innenhoehe + rahmenhoehe);
    f.beschriftungsetzen("Progressionsvorbehalt");
    f.hintergrundfarbesetzen(grundfarbe(15));
    f.tastenvorschausetzen(true);
    f.minimierknopfsetzen(false);
    f.maximierknopfsetzen(false);
    const char* saetze[4] = {
        "Die steuerfreien Aufstockungsbeträge bei Altersteilzeitarbeit unterliegen dem Progressionsvorbehalt",
        "nach § 32b Abs. 1 Buchst. g des Einkommensteuergesetzes. Die aus diesem Grund zu zahlenden",
        "Steuern können erst bei der Einkommensteuerveranlagung ermittelt werden. Zur Abschätzung kann",
        "Ihnen folgende Berechnung dienen:",
    };
    // One line each, read together as one sentence: a size that fits the longest on screen.
    for (int i = 0; i < 4; ++i) {
        // Four labels under one name with the indices 0 to 3, at tops 60, 315, 570 and 825. The
        // last ends at 1080, above the grid at 1170. The other view hides them and the print reads
        // their captions.
        Steuerelement& z = steuerelementanlegen(f, Steuerart::beschriftung, "Zeilen", i, 75, 60 + 255 * i, 9870, 255, saetze[i]);
        z.schriftsetzen(schrift("Arial", 10));
        z.transparentsetzen(true);
    }
    Steuerelement& raster = steuerelementanlegen(f, Steuerart::gitter, "MSFlexGrid1", -1, 90, 1170, 9855, 3885);
    raster.sichtbarsetzen(false);
    steuerelementanlegen(f, Steuerart::beschriftung, "Label3", -1, 270, 5100, 8535, 285,
                         "*) hier werden auch Überstundenpauschalen berücksichtigt.")
        .transparentsetzen(true);
    // The footnote belongs to the reimbursement view, which shows it.
    f.steuer("Label3").sichtbarsetzen(false);
    for (auto [name, links, text] : {std::tuple{"SSCommand2", 5430, "D r u c k e n"}, std::tuple{"SSCommand1", 7740, "S c h l i e ß e n"}})
        steuerelementanlegen(f, Steuerart::knopf, name, -1, links, 5790, 2205, 375, text);
    // The handler looks the window up by name when clicked and so holds no reference to a form
    // that may be unloaded.
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) { formular(fenstername).entladen(); });
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { progressdrucken(); });
    f.beiLaden(laden);
    escapeschliesst(f);
}

// ---------------------------------------------------------------- the prints

// Blanks in front and the last `n` characters: texts of `n` - blanks characters and more end flush.
std::string rechtsfeld(const std::string& text, size_t blanks, size_t n) {
    // Blanks go in front, then the surplus is cut from the left. With 11 blanks and a limit of 20,
    // the 15 characters of `1.234,56 EURO  ` make 26; six blanks go and five remain before the
    // text. A text longer than the limit loses its own first characters.
    const std::string feld = std::string(blanks, ' ') + text;
    const size_t laenge = zeichenanzahl(feld);
    size_t i = 0;
    // Steps over whole UTF-8 characters, so the cut does not fall inside one and the width counts
    // characters, not bytes.
    for (size_t weg = laenge > n ? laenge - n : 0; weg > 0; --weg) utf8lesen(feld, i);
    return feld.substr(i);
}

// Leaves the line open, so several texts can be set side by side at their own x; the caller ends
// the line.
void bei(int32_t x, const std::string& text) {
    Drucker& d = drucker();
    d.xsetzen(x);
    d.drucken(text);
}

void regel(int32_t x, int laenge) {
    bei(x, std::string(static_cast<size_t>(laenge), '_'));
    drucker().zeilenende();
}

// Prints the part common to both views and leaves bold switched on for the subtitle that follows;
// each of the two parts switches it off itself.
void kopfdrucken() {
    Drucker& d = drucker();
    d.ausrichtungsetzen(Ausrichtung::querformat);
    schriftsetzen("Times New Roman", 10);
    d.zeilenende();
    d.zeilenende();
    bei(1000, briefkopf[0]);
    bei(12500, briefkopfdatum(false));
    d.zeilenende();
    bei(1000, briefkopf[1]);
    d.zeilenende();
    d.zeilenende();
    d.zeilenende();
    d.fettsetzen(true);
    // Brings the global month names up to date before one is read below.
    monatsnamensetzen();
    const int monat = Fallkopf[20];
    // A month outside 0 to 12 gives an empty name instead of reading past the table.
    const std::string monatsname = monat >= 0 && monat <= 12 ? trimmen(monatsnamen[static_cast<size_t>(monat)]) : "";
    const size_t fall = static_cast<size_t>(fallnummer - 1);
    // Case numbers start at 1 and the list at 0. Testing for at least 1 is needed because 0 - 1
    // turns into a huge index in the unsigned type; an unknown case prints without a name.
    const std::string name = fallnummer >= 1 && fall < fallnamen.size() ? fallnamen[fall] : "";
    bei(1000, "A N L A G E   zur Berechnung des Altersteilzeitgehalts für " + monatsname + " " + std::to_string(arbeitsjahr) + " für " +
                  name);
    d.zeilenende();
}

void progressionsteildrucken(Formular& f, const Gitter& g) {
    Drucker& d = drucker();
    bei(2480, "hier: Progressionsvorbehalt");
    d.zeilenende();
    d.fettsetzen(false);
    d.schriftgroessesetzen(12);
    d.zeilenende();
    for (int i = 0; i <= 3; ++i) {
        bei(1000, f.steuer("Zeilen", i).beschriftung());
        d.zeilenende();
    }
    d.zeilenende();
    const int32_t xs[5] = {1000, 6000, 8000, 10000, 12000};
    // All rows are printed, so the window's thin divider rows 1 and 9 become blank lines on paper.
    // Rules go before row 1 and before the last row.
    for (int r = 0; r <= 13; ++r) {
        if (r == 1 || r == 13) regel(1000, 100);
        d.schriftnamesetzen("Times New Roman");
        bei(xs[0], g.textmatrix(r, 0));
        d.schriftnamesetzen("Courier new");
        // Padding with blanks lines up only in a fixed-pitch font, hence the switch to Courier
        // above. Odd columns get 11 blanks and even ones 12, and both are cut to 20 characters. A
        // rate such as `12,34 %` makes 18, so it ends where the word EURO ends in the amounts.
        for (int c = 1; c <= 4; ++c) bei(xs[c], rechtsfeld(g.textmatrix(r, c), c % 2 == 1 ? 11 : 12, 20));
        d.zeilenende();
    }
}

// Heads and the first section title are written out here; grid rows 5 to 35 follow in the loop and
// the sum of row 36 stands below a rule. Zero row heights do not matter to the print, which reads
// texts only.
void erstattungsteildrucken(const Gitter& g) {
    Drucker& d = drucker();
    bei(2480, "hier: Erstattung durch das Arbeitsamt und zusätzliche SV-Beiträge des AG");
    d.zeilenende();
    d.fettsetzen(false);
    regel(1000, 135);
    d.zeilenende();
    bei(9500, "Berechnung der Erstattung");
    bei(12500, "Berechnung der zusätzlichen");
    d.zeilenende();
    bei(9500, "durch das Arbeitsamt");
    bei(12500, "Sozialversicherungsbeiträge");
    d.zeilenende();
    regel(1000, 135);
    d.zeilenende();
    d.fettsetzen(true);
    bei(1000, "1.");
    bei(1500, "Laufende Bezüge");
    d.zeilenende();
    // The one-time payments' detail only when the month's computation counted one: below the
    // threshold it leaves the full-time share at 0 and the rows say nothing.
    const bool einmalig = V(11, 4) > Festkomma{};
    // 10 blanks and a limit of 18: an amount of 15 characters makes 25 and is cut to 18, with
    // three blanks left in front. An empty cell prints as blanks.
    auto spalte = [&g](int r, int c) { return rechtsfeld(g.textmatrix(r, c), 10, 18); };
    for (int r = 5; r <= 35; ++r) {
        d.fettsetzen(false);
        if (r == 24) continue;
        // Without a one-time payment rows 11 to 26 shrink to a single blank line, printed at row
        // 11. Row 10 is still printed with its number and amounts.
        if (!einmalig && r >= 11 && r <= 26) {
            if (r == 11) d.zeilenende();
            continue;
        }
        // Keyed by grid row; a row without a number gets nullptr and stays in plain type.
        const char* nummer = r == 10 ? "2. " : r == 13 ? "2.1" : r == 18 ? "2.2" : r == 25 ? "2.3" : r == 27 ? "3." : r == 30 ? "4." : nullptr;
        d.schriftnamesetzen("Times New Roman");
        if (nummer) {
            // Bold lasts for the whole row, amounts included, and is reset at the top of the next
            // pass.
            d.fettsetzen(true);
            bei(1000, nummer);
        }
        bei(1500, g.textmatrix(r, 1));
        d.schriftnamesetzen("Courier New");
        bei(9000, spalte(r, 2));
        bei(12500, spalte(r, 3));
        d.zeilenende();
    }
    d.fettsetzen(true);
    // The rule stands only under the reimbursement column, the only one with a sum.
    regel(9000, 16);
    d.schriftnamesetzen("Times New Roman");
    bei(1520, "= Summe");
    d.schriftnamesetzen("Courier New");
    bei(9000, spalte(36, 2));
    d.zeilenende();
}

// Prints what the open window shows: the grid's texts are read back, not computed again. The
// window must therefore be loaded when this is called.
Druckergebnis fensterdrucken() {
    Formular& f = formular(fenstername);
    const Gitter& g = f.steuer("MSFlexGrid1").gitter();
    berichtbeginnen();
    kopfdrucken();
    // The grid's size tells the view: the progression view has 14 rows.
    if (g.zeilen() == 14)
        progressionsteildrucken(f, g);
    else
        erstattungsteildrucken(g);
    return drucker().dokumentbeenden();
}

}  // namespace

// The stored rate is half of the contribution, so it is doubled: 9.75 becomes 19,5. The decimal
// point is turned into a comma for the German text. The letter and the window both use this
// function and so name the same rate.
std::string rentensatztext() {
    std::string text = zahlformatieren((rvhalbsatz * 2).alsdouble(), "");
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

void progressfensterzeigen(int ansicht) {
    // An open window is closed first, because the grid is filled only on loading; otherwise the
    // old view would stay.
    if (formulargeladen(fenstername)) formular(fenstername).entladen();
    // Set before the form is shown, since laden picks the view from it.
    progressansicht = ansicht;
    // The window opens from a page of the panel and belongs to it: closed, it gives the focus
    // back to that page, which would otherwise lie hidden behind the main window.
    Formular* besitzer = formulargeladen("Tablett") ? &formular("Tablett")
                         : formulargeladen("form1") ? &formular("form1")
                                                    : nullptr;
    // Not modal, so the user can go on working in the other windows. Without panel and main window
    // the owner is null.
    formular(fenstername).zeigen(Anzeigeart::nichtmodal, besitzer);
}

// The print button calls this too. A failure is reported here and not passed on, so callers learn
// nothing of it.
void progressdrucken() {
    const Druckergebnis e = fensterdrucken();
    if (!e.ok) meldung("Die Anlage wurde nicht gedruckt.\n" + e.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

// Has to run before the window is first shown, since the name must already be tied to entwerfen by
// then.
void atzprogressionregistrieren() {
    formularanmelden(fenstername, entwerfen);
    tablettdienste.progressfensterzeigen = progressfensterzeigen;
}

}  // namespace soldara
