/*
 * Builds, fills and prints the window that shows a case's levies month by month. Once its name is
 * registered, umlagekassenentwerfen places the controls and attaches the handlers, and laden fills
 * them from the shared case state (Fallkopf, stammsatz, arbeitsjahr) and the stored months. The
 * monthly values pass from umlagemonatelesen through the grid builders into gitterfuellen. The
 * print-out takes captions and figures from the filled controls instead of calculating them again,
 * so it needs the window loaded first. Buttons that lead to another page or window close this one
 * before they open it.
 */
#include "panel/parameterseiten/umlagekassen.h"


#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/stammsatz.h"
#include "common/uhr.h"
#include "mainwindow/hauptdienste.h"
#include "panel/seitenaufruf.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "panel/fensterbau.h"
#include "platform/fenster.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

// Width and height of the client area in the units of the control positions below. The controls
// are placed for exactly this area, so a change here means moving them too.
constexpr int32_t entwurfsbreite = 11040;
constexpr int32_t entwurfshoehe = 8565;
constexpr int32_t gelb = rgbfarbe(255, 255, 0);
constexpr int32_t hellgrau = 0xE0E0E0;

// Looks the window up by name at each call, so no reference is kept beyond its unloading.
Formular& fenster() { return formular("Umlagekassen"); }

// Strips blanks only, no tabs or line ends. A text of nothing but blanks must return early,
// because substr throws when its start lies past the end of the text.
std::string getrimmt(std::string s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Takes the name from row 46 of the selection lists; the number passed by laden comes from
// Fallkopf[46].
std::string kassenname(int kasse) { return getrimmt(auswahleintrag(46, kasse)); }

// Only -1 counts as yes; every other value, 1 included, means that the levy does not apply.
bool gefuehrt(int16_t pflicht) { return pflicht == -1; }

// The check makes a call harmless when the window is already gone.
void schliessen() {
    if (formulargeladen("Umlagekassen")) fenster().entladen();
}

void linkoeffnen(const std::string& code, const std::string& pfad) {
    befehlausfuehren(hauptdienste.internetseiteoeffnen, "Internetseite", code, pfad);
}

// The KV window opens beside the main window without blocking it; if form1 is not loaded, it is
// shown without an owner.
void kvzeigen() {
    schliessen();
    formular("KV").zeigen(Anzeigeart::nichtmodal, formulargeladen("form1") ? &formular("form1") : nullptr);
}

// The columns share the grid's own width, so that no scroll bar appears under twelve months; a
// heading too long for its column wraps in the high first row.
void gitterfuellen(Steuerelement& flex, const Umlagegitter& inhalt, int aktuell) {
    // Row 0 holds the headings, rows 1 to 12 the months and row 13 the year, so a month's number
    // is also its row. The content must supply 14 rows of three columns.
    Gitter& g = flex.gitter();
    g.mehrzeiligsetzen(true);
    g.zeilensetzen(14);
    g.spaltensetzen(3);
    g.festzeilensetzen(1);
    g.festspaltensetzen(0);
    // The heading row and the 13 lower rows together stay within the grid: at a height of 5400
    // they take 900 + 13 * 337 = 5281.
    g.zeilenhoehesetzen(0, flex.hoehe() / 6);
    for (int z = 1; z < 14; ++z) g.zeilenhoehesetzen(z, flex.hoehe() / 16);
    for (int s = 0; s < 3; ++s) {
        g.spaltenbreitesetzen(s, (flex.breite() - 30) / 3);
        g.zellausrichtungsetzen(0, s, 2);
        for (int z = 0; z < 14; ++z) g.textmatrixsetzen(z, s, inhalt[static_cast<size_t>(z)][static_cast<size_t>(s)]);
        // Marks the current month across all three columns; aktuell is a row number from 1 to 12.
        g.zellhintergrundsetzen(aktuell, s, gelb);
    }
}

void laden(Formular& f) {
    const int32_t farbe = Farbtabelle[1];
    f.hintergrundfarbesetzen(farbe);
    f.steuer("ZuständigeKasse").hintergrundfarbesetzen(farbe);
    // The window takes over the main window's place and size. This has to happen before the grids
    // are filled, since their row heights and column widths are computed from control sizes that
    // scale with the window.
    if (formulargeladen("form1")) {
        Formular& h = formular("form1");
        f.lagesetzen(h.links(), h.oben(), h.breite(), h.hoehe());
    }
    f.beschriftungsetzen("Umlagen nach dem Aufwendungsausgleichsgesetz im Jahr " + std::to_string(arbeitsjahr));

    // The order U1, U2, insolvency levy matches the indices 0 to 2 of "Marke" and "Flex", which
    // the loop below relies on.
    const bool pflicht[3] = {gefuehrt(stammsatz.umlage1pflicht), gefuehrt(stammsatz.umlage2pflicht),
                             gefuehrt(stammsatz.umlage3pflicht)};
    for (int k = 0; k < 3; ++k) {
        f.steuer("Marke", k).beschriftungsetzen(pflicht[k] ? "X" : "");
        f.steuer("Flex", k).sichtbarsetzen(pflicht[k]);
    }
    f.steuer("Label2").sichtbarsetzen(pflicht[0]);
    const int kasse = Fallkopf[46];
    f.steuer("ZuständigeKasse").beschriftungsetzen("Zuständige Kasse: " + kassenname(kasse));

    // The header counts months from 0, the grid rows from 1: a stored 4 marks row 5. A value
    // outside 0 to 11 falls back to row 1.
    const int aktuell = (Fallkopf[20] >= 0 && Fallkopf[20] <= 11 ? Fallkopf[20] : 0) + 1;
    // The month numbers sit in a grid of their own beside the three value grids. It needs the same
    // 14 rows and the same height fractions as in gitterfuellen, or the months would no longer
    // line up with their figures.
    Steuerelement& monate = f.steuer("Flex", 3);
    Gitter& mg = monate.gitter();
    mg.zeilensetzen(14);
    mg.spaltensetzen(1);
    mg.festzeilensetzen(0);
    mg.festspaltensetzen(0);
    mg.spaltenbreitesetzen(0, monate.breite() - 30);
    mg.zeilenhoehesetzen(0, monate.hoehe() / 6);
    mg.textmatrixsetzen(0, 0, "Monat");
    for (int z = 1; z <= 12; ++z) {
        mg.zeilenhoehesetzen(z, monate.hoehe() / 16);
        mg.textmatrixsetzen(z, 0, std::to_string(z));
        mg.zellhintergrundsetzen(z, 0, z == aktuell ? gelb : hellgrau);
    }
    mg.zeilenhoehesetzen(13, monate.hoehe() / 16);
    mg.textmatrixsetzen(13, 0, std::to_string(arbeitsjahr));
    mg.spaltenausrichtungsetzen(0, 2);
    for (int z = 0; z < 14; ++z) mg.zellausrichtungsetzen(z, 0, 2);

    // The stored months are read once and shared by all the grid builders.
    const auto monatswerte = umlagemonatelesen();
    gitterfuellen(f.steuer("Flex", 0), umlagegitterbilden(1, monatswerte), aktuell);
    gitterfuellen(f.steuer("Flex", 1), umlagegitterbilden(2, monatswerte), aktuell);
    // Up to 2008 the third levy is hidden whatever the master record says, so this must follow the
    // loop above that sets the visibility of "Flex" and "Marke".
    if (arbeitsjahr <= 2008) {
        f.steuer("Flex", 2).sichtbarsetzen(false);
        f.steuer("Marke", 2).sichtbarsetzen(false);
        f.steuer("Label4").sichtbarsetzen(false);
    } else {
        gitterfuellen(f.steuer("Flex", 2), insolvenzgitterbilden(monatswerte), aktuell);
    }
    // For funds 33 and 35 the button carries a notice naming the fund whose rates are used, for
    // all others a plain caption. A click opens the KV window in both cases.
    f.steuer("SSCommand2").beschriftungsetzen(
        kasse == 33 || kasse == 35
            ? "Bei der Einstellung \"KV-Beitragssatz lt. Eingabe in Zeile 37\" werden die Sätze der Kasse auf Pos. 33 (" +
                  kassenname(32) + ") verwendet."
            : std::string("Umlagesätze aktualisieren"));
}

// Index -1 goes with names that occur once; "Marke" and "Flex" are numbered from 0.
Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t l, int32_t o, int32_t b,
                       int32_t h, std::string_view text = {}) {
    return steueranlegen(f, art, name, index, l, o, b, h, text);
}

// --- the print-out

std::string rechts(std::string text, size_t breite, size_t blanks) {
    // Puts blanks in front and keeps the last characters: "1,60" with width 10 and 8 blanks grows
    // to 12 characters and is cut to six blanks and "1,60". A text longer than the width loses its
    // beginning.
    text = std::string(blanks, ' ') + text;
    return text.size() > breite ? text.substr(text.size() - breite) : text;
}

// The letter date of today, from the program's clock.
std::string heute() { return kurzdatum(heutigertag()); }

// Pads on the right but never shortens, so a longer text keeps its full length.
std::string aufbreite(std::string text, size_t breite) {
    if (text.size() < breite) text.append(breite - text.size(), ' ');
    return text;
}

void arial(Drucker& d) { d.schriftnamesetzen("arial"); }

// Expects a grid filled by gitterfuellen, with headings in row 0 and the year in row 13. It leaves
// the printer in the font used last, so callers set Arial again before printing on.
void tabelledrucken(Drucker& d, const std::string& titel, const Gitter& g, bool pflicht, bool u2) {
    d.xsetzen(4000);
    d.fettsetzen(true);
    d.drucken(titel);
    d.zeilenende();
    d.fettsetzen(false);
    for (int r = 0; r <= 13; ++r) {
        // The month column is in Arial; the previous pass ended in Courier New.
        arial(d);
        // The rule is printed as a line of its own before the row, which sets off the headings
        // from January and December from the year.
        if (r == 1 || r == 13) {
            d.xsetzen(1000);
            d.drucken(std::string(67, '_'));
            d.zeilenende();
        }
        if (r == 0) {
            d.tab(15);
            d.drucken("Monat");
        } else if (r <= 12) {
            d.tab(18);
            d.drucken(" " + std::to_string(r) + " ");
        } else {
            d.tab(17);
            d.drucken(" " + std::to_string(arbeitsjahr) + " ");
        }
        // Without an obligation this is reached in the first pass, so the table consists of its
        // title, the word "Monat" and this sentence.
        if (!pflicht) {
            d.zeilenende();
            d.xsetzen(4400);
            d.drucken("Es besteht keine Umlagepflicht");
            d.zeilenende();
            d.zeilenende();
            return;
        }
        // The right alignment made by rechts counts characters, so it only works in a font whose
        // characters are equally wide.
        d.schriftnamesetzen("courier new");
        d.xsetzen(3500);
        // The U2 heading gets one more character and one blank less than the other cells of the
        // first column.
        d.drucken(u2 && r == 0 ? rechts(g.textmatrix(0, 0), 11, 7) : rechts(g.textmatrix(r, 0), 10, 8));
        d.xsetzen(6000);
        d.drucken(rechts(getrimmt(g.textmatrix(r, 1)), 10, 8));
        if (r >= 1) {
            d.xsetzen(8500);
            d.drucken(rechts(getrimmt(g.textmatrix(r, 2)), 10, 8));
        } else {
            // The third heading is printed uncut and starts 300 units further left than the
            // figures below it.
            d.xsetzen(8200);
            d.drucken(g.textmatrix(0, 2));
        }
        d.zeilenende();
    }
}

}  // namespace

std::array<Umlagemonat, 12> umlagemonatelesen() {
    std::array<Umlagemonat, 12> monate{};
    // Month m goes to element m - 1, so January is element 0.
    for (int m = 1; m <= 12; ++m) {
        const Monatsauszug a = monatsauszuglesen(m);
        auto& u = monate[static_cast<size_t>(m - 1)];
        u.basis = a.arbeitgeberanteile[28];
        u.umlage1 = a.arbeitgeberanteile[29];
        u.umlage2 = a.arbeitgeberanteile[30];
        u.insolvenzbasis = a.arbeitgeberanteile[34];
        // Each month brings the fund number from its own header, so a change of fund during the
        // year remains visible to the grid builders.
        u.kasse = a.fallkopf[46];
    }
    return monate;
}

// The captions and grids come from the window, while the obligations are read from stammsatz
// again.
void umlagekassendrucken() {
    Formular& f = fenster();
    Drucker& d = drucker();
    d.schriftsetzen(Schrift{"arial", 12, false});
    for (int i = 0; i < 3; ++i) d.zeilenende();
    d.xsetzen(1000);
    d.drucken(aufbreite(einstellungssatz.briefkopf1, 39));
    d.xsetzen(8000);
    // A third letterhead line that is not blank replaces today's date.
    std::string datum = getrimmt(einstellungssatz.briefkopf3);
    d.drucken(datum.empty() ? heute() : datum);
    d.zeilenende();
    d.xsetzen(1000);
    d.drucken(aufbreite(einstellungssatz.briefkopf2, 40));
    d.zeilenende();
    d.zeilenende();
    d.zeilenende();
    d.fettsetzen(true);
    d.xsetzen(1000);
    d.drucken(getrimmt(f.beschriftung()));
    d.zeilenende();
    d.xsetzen(1000);
    size_t fall = static_cast<size_t>(Fallkopf[0]);
    // A case number beyond the list prints a blank name. A negative one turns into a very large
    // size_t and fails the same test.
    d.drucken("für " + aufbreite(fall < fallnamen.size() ? fallnamen[fall] : std::string(), 35));
    d.zeilenende();
    d.zeilenende();
    d.fettsetzen(false);
    d.xsetzen(1000);
    d.drucken(getrimmt(f.steuer("ZuständigeKasse").beschriftung()));
    for (int i = 0; i < 4; ++i) d.zeilenende();
    // The last argument only selects the wider U2 heading and is therefore false here.
    tabelledrucken(d, f.steuer("Label1").beschriftung(), f.steuer("Flex", 0).gitter(), gefuehrt(stammsatz.umlage1pflicht), false);
    d.zeilenende();
    arial(d);
    tabelledrucken(d, f.steuer("Label3").beschriftung(), f.steuer("Flex", 1).gitter(), gefuehrt(stammsatz.umlage2pflicht), true);
    arial(d);
    d.xsetzen(1000);
    d.zeilenende();
    d.zeilenende();
    d.xsetzen(1000);
    d.drucken("Sachlich und rechnerisch richtig: " + std::string(23, ' ') + "Festgestellt:");
    d.zeilenende();
    d.zeilenende();
    d.zeilenende();
    d.xsetzen(1000);
    d.drucken(std::string(25, '_') + std::string(26, ' ') + std::string(27, '_'));
    d.zeilenende();
    d.zeilenende();
    d.zeilenende();
    // The footnote is set smaller than the 12 points chosen at the start of the print-out.
    d.schriftgroessesetzen(8);
    arial(d);
    d.xsetzen(1000);
    d.drucken(f.steuer("Label2").beschriftung());
    d.zeilenende();
    // The outcome is checked once for the whole document, when it is closed, and a failure is
    // reported with the printer's own message.
    Druckergebnis ergebnis = d.dokumentbeenden();
    if (!ergebnis.ok) meldung(ergebnis.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

void umlagekassenentwerfen(Formular& f) {
    // The design size is the client area the controls fill; it scales with the window from there.
    f.lagesetzen(0, 0, entwurfsbreite, entwurfshoehe);
    // The first call sets the outer size to the design size, which makes the client area smaller
    // by the frame. The second adds that difference: with an inner width of 10800 the outer width
    // becomes 22080 - 10800 = 11280, and the client area is 11040 wide.
    f.lagesetzen(0, 0, 2 * entwurfsbreite - f.innenbreite(), 2 * entwurfshoehe - f.innenhoehe());
    f.groessenanpassungsetzen(true);
    // Lets the window see keys before the focused control does; the Escape handler below depends
    // on it.
    f.tastenvorschausetzen(true);
    // The six buttons of the top row adjoin without gaps and their widths add up to 11040, the
    // full design width. Widening one means moving all those to its right.
    anlegen(f, Steuerart::knopf, "Vorgabe", -1, 0, 0, 2175, 705, "Vorgabewerte")
        .hinweistextsetzen("  Ersetzt alle Eingaben durch die Vorgabewerte der Programmversion.  ");
    anlegen(f, Steuerart::knopf, "Drucken", -1, 2175, 0, 1500, 705, "      Drucken");
    anlegen(f, Steuerart::knopf, "Vorschrift", -1, 3675, 0, 2250, 705, "U1, U2 (AAG)  ")
        .hinweistextsetzen("  Zeigt im Hilfefenster die Rechtsvorschrift.  ");
    anlegen(f, Steuerart::knopf, "SSCommand3", -1, 5925, 0, 2010, 705, "Insolvenzgeld")
        .hinweistextsetzen("  Zeigt im Hilfefenster die Rechtsvorschrift.  ");
    anlegen(f, Steuerart::knopf, "Hilfe", -1, 7935, 0, 1305, 705, "Hilfe  ")
        .hinweistextsetzen("  Erläutert im Hilfefenster die Funktionsweise dieses Fensters.  ");
    anlegen(f, Steuerart::knopf, "Schließen", -1, 9240, 0, 1800, 705, "Schließen ")
        .hinweistextsetzen("  Schließt das Fenster   o h n e    Änderungen zu speichern.  ");
    anlegen(f, Steuerart::tafel, "ZuständigeKasse", -1, 405, 840, 10290, 405);
    anlegen(f, Steuerart::knopf, "SSCommand1", -1, 120, 1200, 10785, 285,
            "Die Umlagepflicht für Umlagen ist in den Stammdaten einzustellen (Icon \"Büroklammer\" in Programmzeile 1)");
    anlegen(f, Steuerart::knopf, "SSCommand2", -1, 120, 1560, 10785, 285);
    Schrift titel{"Arial", 12, true};
    anlegen(f, Steuerart::beschriftung, "Label1", -1, 2040, 2055, 2325, 660, "Umlage U1 Entgeltfortzahlung").schriftsetzen(titel);
    anlegen(f, Steuerart::beschriftung, "Label3", -1, 5685, 2055, 1590, 660, "Umlage U2 Mutterschutz").schriftsetzen(titel);
    anlegen(f, Steuerart::beschriftung, "Label4", -1, 8880, 2040, 1695, 660, "Umlage Ux Insolvenzgeld").schriftsetzen(titel);
    for (auto& s : {&f.steuer("Label1"), &f.steuer("Label3"), &f.steuer("Label4")}) {
        s->wortumbruchsetzen(true);
        s->transparentsetzen(true);
    }
    // Each box ends shortly before the heading it belongs to, the first at 1440 + 495 = 1935 with
    // "Label1" starting at 2040.
    const int32_t markelinks[3] = {1440, 5055, 8280};
    for (int k = 0; k < 3; ++k) anlegen(f, Steuerart::tafel, "Marke", k, markelinks[k], 2160, 495, 390).ausrichtungsetzen(4);
    // Top and height must equal those of the three value grids, because the rows are matched by
    // position alone.
    anlegen(f, Steuerart::gitter, "Flex", 3, 0, 2760, 1050, 5400);
    // The grids are 3000 wide with gaps of 360: the first ends at 4200, the second starts at 4560.
    const int32_t flexlinks[3] = {1200, 4560, 7920};
    for (int k = 0; k < 3; ++k) anlegen(f, Steuerart::gitter, "Flex", k, flexlinks[k], 2760, 3000, 5400);
    anlegen(f, Steuerart::beschriftung, "Label2", -1, 120, 8280, 10815, 285,
            "*) Umlagepflichtig ist das RV-pflichtige Entgelt, bei U1 und U2 ohne Einmalzahlungen.")
        .schriftsetzen(Schrift{"Arial", 9.75, false});

    // The handlers come last because steuer finds controls by name, and these have to exist by
    // then.
    f.beiLaden(laden);
    f.steuer("Vorgabe").beiKlick([](Steuerelement&) { kvzeigen(); });
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { kvzeigen(); });
    // The window is unloaded inside its own button's handler, so nothing of it may be used after
    // schliessen. The page number has to be set before the page is shown.
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) {
        schliessen();
        seitencode = 23;
        tablettseitezeigen();
    });
    f.steuer("Vorschrift").beiKlick([](Steuerelement&) { linkoeffnen("000", "642"); });
    f.steuer("SSCommand3").beiKlick([](Steuerelement&) { linkoeffnen("000", "@insolvenzgeldumlage"); });
    f.steuer("Hilfe").beiKlick([](Steuerelement&) { linkoeffnen("111", "20497"); });
    f.steuer("Schließen").beiKlick([](Steuerelement&) { schliessen(); });
    f.steuer("Drucken").beiKlick([](Steuerelement&) { umlagekassendrucken(); });
    // Clearing the code marks Escape as used up. The reset service is optional and is called only
    // if it has been set.
    f.beiTasteab([](Formular&, int& code, int) {
        if (code != taste::escape) return;
        code = 0;
        if (tablettdienste.tastenmaschinezuruecksetzen) tablettdienste.tastenmaschinezuruecksetzen();
        schliessen();
    });
}

// The name must be the same as in fenster and schliessen, which find the window by it.
void umlagekassenanmelden() { formularanmelden("Umlagekassen", umlagekassenentwerfen); }

}  // namespace soldara
