/*
 * Lays the supplementary pension, the wage taxes and the social-insurance contributions of a case
 * month side by side, once as a grid on the panel and once as a landscape print. Both paths call
 * anlagetexteaufbauen, which fills the shared table anlagetexte from two derivation services and
 * the pension statement, and then pick rows out of that table by fixed numbers. A change to the
 * row layout has to be followed in both. In the year view the print hands over to the year
 * overview.
 */
#include "panel/parameterseiten/abzugsseite.h"

#include <algorithm>
#include <cmath>

#include "calc/atvzeilen.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/blattzeilen.h"
#include "common/satzkodierung.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/hauptdienste.h"
#include "panel/parameterseiten/atvseiten.h"
#include "panel/seitenaufruf.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {

// The sources fill rows 0 to 33 at most; rows 34 to 36 of column 1 take the three tax totals that
// anlagedrucken adds while it prints.
std::array<std::array<std::string, 37>, 6> anlagetexte;
int16_t anlagedruckmodus = 0;

namespace {

// Blue is the highest byte and red the lowest: 0xC0FFFF is blue C0, green FF, red FF, which makes
// yellow.
constexpr int32_t blassgelb = 0xC0FFFF;
constexpr int32_t blasscyan = 0xFFFFC0;
constexpr int32_t blassgruen = 0xC0FFC0;
constexpr int32_t weiss = 0xFFFFFF;

std::string getrimmt(std::string s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The first pass changes single bytes and so leaves the umlauts alone, which are two bytes long in
// UTF-8; the second pass exchanges those.
std::string gross(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // The umlauts of the month names.
    for (auto [klein, gross] : {std::pair{"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"}}) {
        // The position need not move past a replacement, because the capital no longer matches and
        // the search runs on from there.
        size_t p = 0;
        while ((p = s.find(klein, p)) != std::string::npos) s.replace(p, 2, gross);
    }
    return s;
}

std::string zeilenknopf(int zeile) {
    if (!formulargeladen("form1")) return {};
    Steuerelement* z = formular("form1").suchen("z", zeile);
    return z ? z->beschriftung() : std::string();
}

std::string titeltext() { return gross(getrimmt(zeilenknopf(20))) + " für " + zeilenknopf(0); }

// Cuts to 40 characters here, so callers need not watch the length. The indexes are unchecked: 0
// to 5 for columns, 0 to 36 for rows.
void setzen(int spalte, int zeile, const std::string& text) {
    anlagetexte[static_cast<size_t>(spalte)][static_cast<size_t>(zeile)] = zeichenanfang(text, 40);
}
const std::string& text(int spalte, int zeile) { return anlagetexte[static_cast<size_t>(spalte)][static_cast<size_t>(zeile)]; }

// A label that contains "/ 2" cut after it (and `mehr` characters further).
std::string haelftekuerzen(const std::string& s, size_t mehr) {
    // With mehr = 0 the text "Anteil / 2 (x)" becomes "Anteil / 2"; with mehr = 1 the character
    // after the 2 stays too. The min keeps the cut inside the text.
    size_t p = s.find("/ 2");
    return p == std::string::npos ? s : s.substr(0, std::min(s.size(), p + 3 + mehr));
}

bool ableitungenvorhanden() { return tablettdienste.steuerableitungbilden && tablettdienste.svableitungbilden; }

// --- the print

void rechtsbuendig(Drucker& d, const std::string& s, int spalte) {
    // The text ends one column before `spalte`: 8 characters with 46 start at column 38 and fill
    // 38 to 45. Characters are counted, not bytes, so an umlaut does not shift the line.
    d.tab(std::max(1, spalte - static_cast<int>(zeichenanzahl(s))));
    d.drucken(s);
}

void fettdrucken(Drucker& d, const char* s, bool danach) {
    d.fettsetzen(true);
    d.drucken(s);
    d.fettsetzen(danach);
}

std::string euro(int64_t cent) { return zahlformatieren(static_cast<double>(cent) / 100.0, "###,##0.00"); }

}  // namespace

// Returns before touching the table when a service is absent, so the earlier texts then stay in
// it.
bool anlagetexteaufbauen() {
    if (!ableitungenvorhanden()) return false;
    const auto steuer = tablettdienste.steuerableitungbilden();
    const auto sv = tablettdienste.svableitungbilden();
    // Rows the derivation does not deliver are written as empty texts; skipping them would leave
    // those of an earlier month in the shared table.
    for (int i = 0; i <= 33; ++i) {
        auto k = static_cast<size_t>(i);
        setzen(0, i, k < steuer.size() ? steuer[k].first : std::string());
        setzen(1, i, k < steuer.size() ? steuer[k].second : std::string());
    }
    for (int i = 0; i <= 24; ++i) {
        auto k = static_cast<size_t>(i);
        setzen(2, i, k < sv.size() ? sv[k].first : std::string());
        setzen(3, i, k < sv.size() ? sv[k].second : std::string());
    }
    // Two blank separator rows into the social-insurance section.
    for (int spalte : {2, 3}) {
        // Old rows 20 to 24 move down by two and 17 to 19 by one, which frees 17 and 21: 24 lands
        // in 26, 20 in 22, 19 in 20. Both loops run from the bottom up and the lower block goes
        // first, otherwise a row would be overwritten before it was copied.
        for (int r = 24; r >= 20; --r) setzen(spalte, r + 2, text(spalte, r));
        for (int r = 19; r >= 17; --r) setzen(spalte, r + 1, text(spalte, r));
        setzen(spalte, 17, "");
        setzen(spalte, 21, "");
    }
    const auto zeilen = atvzeilentexte("");
    const auto betraege = atvzeilenbetraege();
    for (int i = 0; i <= 33; ++i) {
        setzen(4, i, zeilen[static_cast<size_t>(i)]);
        setzen(5, i, i == 0 || i == 25 ? std::string() : betragtextbilden(betraege[static_cast<size_t>(i)]).ergebnis);
    }
    // The headings replace what the fills above put into row 0, so they have to come after them.
    setzen(0, 0, "S  T  E  U  E  R  N");
    setzen(1, 0, "");
    setzen(2, 0, "S O Z I A L V E R S I C H E R U N G");
    setzen(4, 0, "A T V - B E T R I E B S R E N T E");
    setzen(5, 0, "");
    return true;
}

void abzugsseitebauen() {
    if (!ableitungenvorhanden()) {
        entschuldigung();
        return;
    }
    Formular& f = tablett();
    if (formulargeladen("form1")) {
        Formular& h = formular("form1");
        f.lagesetzen(h.links(), h.oben(), h.breite(), h.hoehe());
    }
    // Measured after the panel has taken the main window's size, since the grid and the buttons
    // are laid out from these two values.
    const int32_t pb = f.breite(), ph = f.hoehe();
    Steuerelement& flex = f.steuer("MSFlexGrid1");
    Gitter& g = flex.gitter();
    g.leeren();
    g.zeilensetzen(35);
    g.spaltensetzen(9);
    g.festzeilensetzen(1);
    g.festspaltensetzen(0);
    // Three columns of labels up to 40 characters share the main window's width: a smaller
    // font and narrower amount columns show each label whole.
    flex.schriftsetzen(Schrift{"arial", 7.5, false});
    flex.lagesetzen(60, 300, pb - 120, ph - 350);
    g.bildlaufleistensetzen(Gitter::leisten_keine);
    flex.hintergrundfarbesetzen(weiss);
    // Free merging joins neighbouring cells that hold the same text. Row 0 gets the title in all
    // nine cells for this reason, and a differing cell would split the band.
    g.verbindungsartsetzen(Gitter::verbinden_frei);
    g.zeileverbindensetzen(0, true);
    const double w = flex.breite() / 60.0;
    // Sixtieths of the width: label 15.6, amount 4.2 and gap 0.2 make 20 for a section. The last
    // gap is 0, so the columns add up to 59.8 and fit without a scroll bar.
    const double anteile[9] = {15.6, 4.2, 0.2, 15.6, 4.2, 0.2, 15.6, 4.2, 0};
    for (int s = 0; s < 9; ++s) g.spaltenbreitesetzen(s, static_cast<int32_t>(std::lround(anteile[s] * w)));
    for (int z = 0; z < 35; ++z) g.zeilenhoehesetzen(z, flex.hoehe() / 35);
    for (int z = 1; z <= 34; ++z) {
        int32_t atv = z <= 15 ? blassgelb : z <= 19 ? blasscyan : z <= 25 ? blassgruen : z <= 33 ? weiss : blassgelb;
        for (int s = 0; s < 9; ++s) {
            g.zellhintergrundsetzen(z, s, s <= 2 ? atv : s <= 5 ? blasscyan : blassgruen);
            bool betrag = s == 1 || s == 4 || s == 7;
            g.zellausrichtungsetzen(z, s, betrag ? 1 : 0);
        }
    }
    anlagetexteaufbauen();
    const int32_t ebenenfarbe = arbeitsebene == ebeneinfo ? grundfarbe(14) : arbeitsebene == ebeneplan ? grundfarbe(10) : 15662916;
    const std::string titel = "   " + titeltext();
    for (int s = 0; s < 9; ++s) {
        g.zellhintergrundsetzen(0, s, ebenenfarbe);
        g.zellschriftgroessesetzen(0, s, 12);
        g.textmatrixsetzen(0, s, titel);
    }
    g.textmatrixsetzen(1, 3, text(0, 0));
    g.textmatrixsetzen(1, 4, "EURO");
    g.textmatrixsetzen(1, 6, text(2, 0));
    g.textmatrixsetzen(1, 7, "EURO");
    g.textmatrixsetzen(1, 0, text(4, 0));
    g.textmatrixsetzen(1, 1, "EURO");
    // Pairs of grid column and table column: pension to the left, taxes in the middle, social
    // insurance to the right. Table row n stands in grid row n + 1, because the title takes row 0.
    const std::pair<int, int> abbildung[6] = {{3, 0}, {4, 1}, {6, 2}, {7, 3}, {0, 4}, {1, 5}};
    for (int r = 2; r <= 34; ++r)
        for (auto [ziel, quelle] : abbildung) g.textmatrixsetzen(r, ziel, getrimmt(text(quelle, r - 1)));
    // The taxed parts of the levy (dark blue) and its contribution-liable part (green).
    auto betonen = [&](int z, int s, int farbe) {
        g.zellhintergrundsetzen(z, s, grundfarbe(farbe));
        g.zellvordergrundsetzen(z, s, weiss);
        g.zellschriftgroessesetzen(z, s, 10);
        g.zellfettsetzen(z, s, true);
    };
    // Grid rows 17, 18 and 25 are table rows 16, 17 and 24, which the print marks A> and B>; the
    // cells in rows 4 and 5 further right are their counterparts A< and B<. These numbers and the
    // marks in anlagedrucken have to move together.
    betonen(17, 1, 1);
    betonen(18, 1, 1);
    betonen(25, 1, 2);
    if (Fallkopf[zeilesteuerklasse] == 48) betonen(32, 1, 1);
    betonen(4, 4, 1);
    betonen(5, 4, 1);
    betonen(4, 7, 2);
    for (int r = 22; r <= 25; ++r) g.textmatrixsetzen(r, 6, haelftekuerzen(g.textmatrix(r, 6), 0));
    // Table rows 12 and 13 show no amount in this section; the print likewise leaves out 12 and
    // gives 13 as a label alone.
    g.textmatrixsetzen(13, 7, "");
    g.textmatrixsetzen(14, 7, "");
    flex.sichtbarsetzen(true);
    for (int i = 0; i <= 33; ++i) {
        f.steuer("zeile", i).sichtbarsetzen(false);
        f.steuer("Kasten", i).sichtbarsetzen(false);
    }
    // Three equal buttons with gaps of 150: a width of 9600 gives u = 3000 and left edges at 100,
    // 3250 and 6400.
    const auto u = static_cast<int32_t>(std::lround((pb - 600) / 3.0));
    Steuerelement& drucken = f.steuer("SSCommand3");
    drucken.lagesetzen(100, 0, u, 300);
    drucken.beschriftungsetzen("Drucken");
    drucken.hintergrundfarbesetzen(systemfarbe_knopfflaeche);
    drucken.sichtbarsetzen(true);
    f.steuer("SSCommand1").lagesetzen(u + 250, 0, u, 300);
    f.steuer("SSCommand1").beschriftungsetzen("Hilfe");
    f.steuer("SSCommand2").lagesetzen(2 * u + 400, 0, u, 300);
}

// The year has no derivation of its own: its annex is the case's employee view of the year
// overview, built in a window of its own for the case on the main window and printed.
void jahresanlagedrucken() {
    if (!formularangemeldet("Form3") || !hauptdienste.jahresuebersichtdrucken) {
        entschuldigung();
        return;
    }
    // Page code and case are set before the service runs, which gets neither as an argument. A
    // Form3 that is already open is unloaded first, so the print does not work on a window left
    // from another use.
    seitencode = 40;
    uebersichtsfall = fallnummer;
    if (formulargeladen("Form3")) formular("Form3").entladen();
    Formular& f = formular("Form3");
    befehlausfuehren(hauptdienste.jahresuebersichtdrucken, "Jahresübersicht");
    f.entladen();
}

void anlagedrucken() {
    seitencode = 178;
    tablett().verbergen();
    // 12 is the year view. It branches off before the derivation check because the year's print
    // makes its own.
    if (Fallkopf[20] == 12) {
        jahresanlagedrucken();
        return;
    }
    if (!ableitungenvorhanden()) {
        entschuldigung();
        return;
    }
    Drucker& d = drucker();
    d.ausrichtungsetzen(Ausrichtung::querformat);
    anlagedruckmodus = 41;
    d.schriftsetzen(Schrift{"courier new", 12, true});
    d.zeilenende();
    d.zeilenende();
    // Built again for the print, as the shared table may still hold an earlier month or
    // calculation.
    anlagetexteaufbauen();
    d.schriftgroessesetzen(14);
    if (rueckrechnungsmodus != 1) {
        d.tab(1);
        d.drucken("A N L A G E  zu :  " + titeltext());
    } else {
        d.tab(1);
        d.drucken(titeltext());
    }
    d.zeilenende();
    d.zeilenende();
    d.zeilenende();
    d.schriftgroessesetzen(8.25);
    d.fettsetzen(true);
    d.tab(1);
    d.drucken(text(4, 0));
    d.tab(43);
    d.drucken("EURO");
    d.tab(52);
    d.drucken(text(0, 0));
    d.tab(99);
    d.drucken("EURO");
    d.tab(108);
    d.drucken(text(2, 0));
    d.tab(155);
    d.drucken("EURO");
    d.zeilenende();
    d.zeilenende();
    d.fettsetzen(false);

    const char* summentexte[3] = {"Lohnsteuer insgesamt (16+19+30)", "Soli-Zuschl. insgesamt (17+20+31)",
                                  "Kirchenst. insgesamt (18+21+32)"};
    for (int n = 1; n <= 38; ++n) {
        if (n == 34) {
            d.drucken(std::string(160, '_'));
            d.zeilenende();
        }
        const bool fett = n >= 34;
        d.fettsetzen(fett);
        d.ysetzen(d.y() + 50);
        // Supplementary pension.
        if (n <= 31 || n == 34 || n == 35) {
            int r = n <= 31 ? n : n - 2;
            d.tab(1);
            d.drucken(zeichenanfang(text(4, r), 34));
            rechtsbuendig(d, getrimmt(text(5, r)), 46);
            if (n == 16 || n == 17) fettdrucken(d, " A>", fett);
            if (n == 24) fettdrucken(d, " B>", fett);
        }
        // Taxes.
        if (n >= 34 && n <= 36) {
            const auto k = static_cast<size_t>(n - 34);
            int64_t summe = int64_t{steuerzeilen[10 + k]} + steuerzeilen[21 + k] + steuerzeilen[30 + k];
            setzen(1, n, euro(summe));
            d.tab(52);
            d.drucken(summentexte[k]);
            rechtsbuendig(d, getrimmt(text(1, n)), 102);
        } else if (n == 22) {
            d.tab(52);
            d.drucken(text(0, 22));
        } else if (n <= 33) {
            d.tab(52);
            d.drucken(zeichenanfang(text(0, n), 38));
            rechtsbuendig(d, getrimmt(text(1, n)), 102);
            if (n == 3 || n == 4) fettdrucken(d, " A<", fett);
        }
        // Social insurance.
        if (n == 12 || (n >= 22 && n <= 32)) {
            // The line has to be ended here, because continue skips the line end at the bottom of
            // the loop.
            d.zeilenende();
            continue;
        }
        int r = n <= 21 ? n : n - 12;
        std::string label = text(2, r);
        d.tab(108);
        if (n == 13) {
            d.drucken(zeichenanfang(label, 45));
            d.zeilenende();
            continue;
        }
        if (n >= 34 && n <= 37)
            d.drucken(haelftekuerzen(label, 1));
        else
            d.drucken(zeichenanfang(label, n == 38 ? 35 : 38));
        rechtsbuendig(d, getrimmt(text(3, r)), 158);
        if (n == 3) fettdrucken(d, " B<", fett);
        d.zeilenende();
    }
    d.fettsetzen(false);
    Druckergebnis ergebnis = d.dokumentbeenden();
    // Reset whatever the result was, so that a failed print does not leave the mode at 41.
    anlagedruckmodus = 0;
    if (!ergebnis.ok) meldung(ergebnis.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

void abzugsseiteregistrieren() {
    seitenbauerregistrieren("abzugsseitebauen", abzugsseitebauen);
    seitenzweigregistrieren(8, "SSCommand3", Poolereignis::klick, [](Steuerelement&, int&, int) { anlagedrucken(); });
    hauptdienste.anlagedrucken = anlagedrucken;
    // While the page is open every calculation renews the statement on the hidden labels; the grid
    // is a snapshot of the moment it was built.
    seitenaktualisiererregistrieren(8, [] {
        atvzeilenbauen();
        atvkastenfuellen();
    });
}

}  // namespace soldara
