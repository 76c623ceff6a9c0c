/*
 * Shows the year's personnel costs of the case file in one grid window: month rows and a yearly
 * total on top, and below them the cases in number order, in cost-centre blocks, or for one chosen
 * centre. The window is built once by name, then loading lays it out and fills it. Option clicks
 * change the controls under a guard flag and rebuild the grid through one shared wrapper, which
 * fetches the cost data, handles read errors and restores the display. The month figures of the
 * last load are kept in two arrays, so accumulating and printing need no new load. Which view is
 * on screen is read back from the controls themselves, so their values and colours must be set
 * before a rebuild or a print.
 */
#include "overviews/jahressummen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/entschuldigung.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/listenladen.h"
#include "mainwindow/befehle/tastenmaschine.h"
#include "overviews/jahresuebersicht.h"
#include "overviews/monatsgehaelter.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "printing/jahressummendruck.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "storage/fallbestand.h"
#include "storage/fallverwaltung.h"
#include "calc/dienste.h"
#include "storage/speicherdienste.h"

namespace soldara {

// Set by druckenklicken to -1 for a page break after each cost centre and 0 for none; druckstand
// tests it only for non-zero.
int16_t seitenwechsel = 0;
// The list entry last shown by combo1darstellen, or kostenstelleneintraege after the view with the
// cost-centre blocks. The plain case order leaves it as it was.
int kostenstellenwahl = 0;

namespace {

Formular& fenster() { return formular("Form2"); }
Steuerelement& el(std::string_view name, int index = -1) { return fenster().steuer(name, index); }
Gitter& gitter() { return el("MSFlexGrid1").gitter(); }

// The month rows on screen and the single months of the last load they come from.
std::array<Kostenzeile, 12> gezeigtemonate{};
// Kept unaccumulated, so that akkumzeigen can switch back and forth without a new load and without
// adding up figures that are already accumulated.
std::array<Kostenzeile, 12> einzelmonate{};

// Rows 0 and 1 hold titles, 3 to 14 the months, 16 the total, 18 "davon", 19 and 20 the titles
// again. Case rows and blocks start at 21 or later, and their row counts are added to this number.
constexpr int obereszeilen = 23;

// The window sets its own options without running them.
class Eigenaenderung {
public:
    // The click handlers of the options and the list return at once while the flag is set. The
    // earlier value is restored rather than false, so guards may be nested.
    Eigenaenderung() : vorher_(programmaenderung) { programmaenderung = true; }
    ~Eigenaenderung() { programmaenderung = vorher_; }
    // A copy would restore the flag a second time, possibly after another guard has set it.
    Eigenaenderung(const Eigenaenderung&) = delete;
    Eigenaenderung& operator=(const Eigenaenderung&) = delete;

private:
    bool vorher_;
};

bool gewaehlt(std::string_view feld, int index) { return el(feld, index).wert() != 0; }
// The box's background colour is the only mark of the single-centre view: combo1darstellen sets
// grundfarbe(12), sortierenklicken and laden set the window's colour again. A change of these
// colours therefore changes what is rebuilt and printed.
bool einzelansicht() { return el("Umrandung").hintergrundfarbe() == grundfarbe(12); }

// The titles of columns 2 to 13, two lines each.
constexpr std::array<std::pair<const char*, const char*>, 12> titel = {{
    {"Beamten-", "bezüge"}, {"Angest.-", "verg."}, {"Arbeiter-", "löhne"}, {"Versorg.", "Beamte"},
    {"Soz.Vers.", "Angestellte"}, {"Soz.Vers.", "Arbeiter"}, {"ATV", "Uml.+Zusch."}, {"Steuern", "des AG."},
    {"Summe", "Personalkosten"}, {"Sachbezüge", "ATZ-Aufst."}, {"Sonstiges", "(u.a.Umlagen)"}, {"Leistungs-", "entgelt"},
}};

// The index in a Kostenzeile is also the grid column. Columns 0 and 1 carry number and name, so
// the amounts begin at 2.
void wertezeigen(Gitter& g, int zeile, const Kostenzeile& w) {
    for (int n = 2; n < kostenspaltenzahl; ++n) g.textmatrixsetzen(zeile, n, eurotext(w[static_cast<size_t>(n)]));
}

// Column n takes titel[n - 2], so column 10 gets titel[8], "Summe Personalkosten". That is why the
// views test summe[10] to decide whether a cost centre has anything to show.
void titelzeilen(Gitter& g) {
    for (int r : {0, 19}) {
        g.textmatrixsetzen(r, 0, "Nr.");
        g.textmatrixsetzen(r, 1, "Name");
        for (int n = 2; n <= 13; ++n) {
            g.textmatrixsetzen(r, n, titel[static_cast<size_t>(n - 2)].first);
            g.textmatrixsetzen(r + 1, n, titel[static_cast<size_t>(n - 2)].second);
        }
    }
}

// Month m stands in row m + 2, January in row 3 and December in row 14. Only these rows are
// rewritten, so the total in row 16 stays the year's total when the months are shown accumulated.
void monatszellenfuellen() {
    Gitter& g = gitter();
    for (int m = 1; m <= 12; ++m) {
        g.textmatrixsetzen(m + 2, 1, trimmen(monatsnamen[static_cast<size_t>(m - 1)]));
        wertezeigen(g, m + 2, gezeigtemonate[static_cast<size_t>(m - 1)]);
    }
}

// Rows 0 to 22: titles, months, the year's total and the second title rows.
void oberenteilanzeigen(const Monatstafel& tafel) {
    Gitter& g = gitter();
    g.leeren();
    g.zeilensetzen(obereszeilen);
    // Both arrays start with the single months. A caller that keeps the option "akkumuliert" must
    // run akkumzeigen afterwards, and one that does not must set the option back to "einzeln".
    einzelmonate = tafel.monate;
    gezeigtemonate = tafel.monate;
    monatszellenfuellen();
    g.textmatrixsetzen(16, 1, "GESAMTSUMME " + std::to_string(arbeitsjahr));
    wertezeigen(g, 16, tafel.summe);
    g.textmatrixsetzen(18, 1, "davon");
    titelzeilen(g);
}

// The countdown of a long pass.
void fortschrittzeigen(const char* was, int rest) {
    // The two labels lie where the button LEDruck lies, so one or the other is visible. A negative
    // rest ends the countdown and brings the button back.
    Steuerelement& b = el("Bearbeite");
    Steuerelement& f = el("Fortschritt");
    if (rest < 0) {
        b.beschriftungsetzen("");
        f.beschriftungsetzen("");
        b.sichtbarsetzen(false);
        f.sichtbarsetzen(false);
        el("LEDruck").sichtbarsetzen(true);
        return;
    }
    el("LEDruck").sichtbarsetzen(false);
    b.beschriftungsetzen(was);
    f.beschriftungsetzen(std::to_string(rest));
    b.sichtbarsetzen(true);
    f.sichtbarsetzen(true);
    // Drawn at once, because the work that was announced goes on in the same call.
    jetztzeichnen();
}

// Case numbers run from 1 to fallanzahl - 1, hence the number shown. The caller must hold the
// returned pointer for as long as it reads from the data.
std::shared_ptr<const Kostenbestand> bestandladen() {
    fortschrittzeigen("Personalfall", std::max(0, fallanzahl - 1));
    return summenbestand();
}

// The case rows of the grid below the upper part, by grid row from `erste` on (-1: no case row).
// Their texts are made only when the grid's rows are read: thousands of cases cost a regrouping
// only the rows drawn, and a print or an export reads every row as it always did.
struct Fallzeilen {
    explicit Fallzeilen(int ab) : erste(ab) {}
    int erste = 0;
    std::vector<Kostenreihe> reihen;
    std::vector<int> zeile;  // index into reihen
    void hinzufuegen(int gitterzeile, Kostenreihe r) {
        // Rows must be added in ascending order, since a smaller one would cut off entries. Rows
        // skipped are filled with -1: with erste 22, adding row 22 and then row 26 gives five
        // entries, the middle three being -1.
        zeile.resize(static_cast<size_t>(gitterzeile - erste + 1), -1);
        zeile.back() = static_cast<int>(reihen.size());
        reihen.push_back(std::move(r));
    }
};

// The list is moved into a shared object that the row function holds, so it lives on for later
// drawing, printing and export after the view has been built.
void fallzeilensetzen(Gitter& g, Fallzeilen zeilen) {
    if (zeilen.reihen.empty()) return;
    const int erste = zeilen.erste, letzte = erste + static_cast<int>(zeilen.zeile.size()) - 1;
    auto liste = std::make_shared<const Fallzeilen>(std::move(zeilen));
    g.zeilenquellesetzen(erste, letzte, [liste](int z, std::vector<std::string>& texte) {
        const int i = liste->zeile[static_cast<size_t>(z - liste->erste)];
        // Name rows, "Summe" rows and gaps between blocks lie inside the range too; their texts
        // are left as they were handed in.
        if (i < 0) return;
        const Kostenreihe& r = liste->reihen[static_cast<size_t>(i)];
        texte[0] = std::to_string(r.fall);
        texte[1] = r.name;
        for (int n = 2; n < kostenspaltenzahl && n < static_cast<int>(texte.size()); ++n)
            texte[static_cast<size_t>(n)] = eurotext(r.werte[static_cast<size_t>(n)]);
    });
}

// Case order: the first case in row 22, one empty row at the end.
void faelledarstellen(const Kostenbestand& bestand) {
    // This must come first, as it clears the grid and sets it back to 23 rows.
    oberenteilanzeigen(monatstafelbilden(bestand));
    Gitter& g = gitter();
    auto reihen = fallreihenbilden(bestand, gewaehlt("Leerzeilenopt", 1));
    // With 100 cases the grid has 123 rows: the cases fill rows 22 to 121 and row 122 stays empty.
    g.zeilensetzen(obereszeilen + static_cast<int>(reihen.size()));
    Fallzeilen zeilen(22);
    int zeile = 21;
    for (Kostenreihe& r : reihen) zeilen.hinzufuegen(++zeile, std::move(r));
    fallzeilensetzen(g, std::move(zeilen));
}

// One block three rows below `zeiger`: its name row, its cases and its "Summe"; `zeiger` ends on
// the last case row. The grid has its rows already. The name row stands in bold with its number
// column empty (a "." there stood on screen before every name); the prints know a later block's
// head by its bold name.
void blockdarstellen(const Kostenblock& block, int& zeiger, Fallzeilen& zeilen) {
    Gitter& g = gitter();
    // Starting at 18, a block with two cases has its name in row 21, the cases in 22 and 23 and
    // "Summe" in 24. The pointer ends at 23, so the next name stands in row 26, with row 25 empty
    // between them.
    zeiger += 3;
    // Trimmed: the catalogue pads the name to 35 characters, and the padding made the grid draw
    // the head in a smaller font where its column is narrow.
    g.textmatrixsetzen(zeiger, 1, trimmen(kostenstellennamen[static_cast<size_t>(block.kostenstelle)]));
    g.zellfettsetzen(zeiger, 1, true);
    // The rows are copied, so the grid's row source does not depend on the block after this call.
    for (const Kostenreihe& r : block.reihen) zeilen.hinzufuegen(++zeiger, r);
    g.textmatrixsetzen(zeiger + 1, 1, "Summe");
    wertezeigen(g, zeiger + 1, block.summe);
}

// The rows of the blocks drawn: each adds its cases and three rows.
int blockzeilen(const std::vector<const Kostenblock*>& bloecke) {
    int n = 0;
    for (const Kostenblock* b : bloecke) n += static_cast<int>(b->reihen.size()) + 3;
    return n;
}

void bloeckedarstellen(const std::vector<const Kostenblock*>& bloecke, int zeiger) {
    Gitter& g = gitter();
    // The rows are added to those the upper part has set, so oberenteilanzeigen must have run just
    // before; otherwise the grid would grow with each view.
    g.zeilensetzen(g.zeilen() + blockzeilen(bloecke));
    // The first case stands one row below the first name row, which is zeiger + 3: from 18 that is
    // row 22, from 19 row 23.
    Fallzeilen zeilen(zeiger + 4);
    for (const Kostenblock* b : bloecke) blockdarstellen(*b, zeiger, zeilen);
    fallzeilensetzen(g, std::move(zeilen));
}

void kostenstellenladen(const Kostenbestand& bestand) {
    oberenteilanzeigen(monatstafelbilden(bestand));
    const std::vector<Kostenblock> bloecke = kostenbloeckebilden(bestand);
    // Holds pointers into bloecke, which must stay unchanged until the drawing is done. Centres
    // whose total in column 10 is not above zero are left out.
    std::vector<const Kostenblock*> gezeigt;
    for (const Kostenblock& b : bloecke)
        if (b.summe[10] > 0) gezeigt.push_back(&b);
    bloeckedarstellen(gezeigt, 18);
    kostenstellenwahl = kostenstelleneintraege;
}

void akkumzeigen() {
    // Calculated anew from the single months each time, so repeated clicks give the same figures.
    gezeigtemonate = gewaehlt("akkumopt", 1) ? akkumulieren(einzelmonate) : einzelmonate;
    monatszellenfuellen();
}

// A failed read stops the view with its message; what the grid showed before is cleared.
template <class F>
void ansichtbauen(F bauen) {
    // The grid is hidden and redrawing held back while rows are set. After a Dateifehler the grid
    // is emptied to its 23 upper rows, and the lines after the catch then run as after a success:
    // progress off, grid visible, normal pointer.
    Neuzeichnensperre sperre;
    Steuerelement& g = el("MSFlexGrid1");
    bildschirmzeigersetzen(Mauszeiger::sanduhr);
    try {
        g.sichtbarsetzen(false);
        bauen();
    } catch (const Dateifehler& fehler) {
        gitter().leeren();
        gitter().zeilensetzen(obereszeilen);
        meldung(fehler.what(), "Gesamtzusammenstellung", Knoepfe::ok, Symbol::ausruf);
    }
    fortschrittzeigen("", -1);
    g.sichtbarsetzen(true);
    bildschirmzeigersetzen(Mauszeiger::pfeil);
}

void sortierendarstellen() {
    ansichtbauen([] {
        seitencode = 777;
        const auto bestand = bestandladen();
        if (gewaehlt("sortierenopt", 1)) {
            fortschrittzeigen("Kostenstelle", kostenstelleneintraege - 1);
            kostenstellenladen(*bestand);
        } else {
            faelledarstellen(*bestand);
        }
    });
}

// Entry 0 of the list reads "Alle Kostenstellen" in the cost-centre order and "Alle ohne
// Kostenstelle" once an entry is shown; the list keeps no chosen entry afterwards.
void ersteneintragsetzen(const std::string& text) {
    Steuerelement& combo = el("Combo1");
    // Without a change the list is left alone. Otherwise it is refilled as a whole, so callers set
    // the chosen index after this call and do both under an Eigenaenderung.
    if (combo.listenanzahl() == 0 || combo.eintrag(0) == text) return;
    std::vector<std::string> eintraege = combo.eintraege();
    eintraege[0] = text;
    combo.listeleeren();
    for (const std::string& t : eintraege) combo.eintraghinzufuegen(t);
}

// One entry of the list: its months and total above, its block from row 22.
void combo1darstellen() {
    Steuerelement& combo = el("Combo1");
    // Read before the list is refilled, which loses the choice. A negative index, with nothing
    // chosen, counts as entry 0.
    const int wahl = std::max(0, combo.listenindex());
    {
        Eigenaenderung e;
        ersteneintragsetzen("Alle ohne Kostenstelle");
        combo.listenindexsetzen(wahl);
        // One centre is neither of the two orders, so both options go off. As a result
        // druckenklicken does not ask about page breaks here.
        el("sortierenopt", 0).wertsetzen(0);
        el("sortierenopt", 1).wertsetzen(0);
    }
    kostenstellenwahl = wahl;
    seitencode = 777;
    el("Umrandung").hintergrundfarbesetzen(grundfarbe(12));
    fenster().beschriftungsetzen((wahl == 0 ? "Monatsgehälter für Personalfälle " : "Monatsgehälter für ") + combo.eintrag(wahl));
    ansichtbauen([wahl] {
        const auto bestand = bestandladen();
        oberenteilanzeigen(monatstafelbilden(*bestand, wahl));
        const Kostenblock block = kostenblockbilden(*bestand, wahl, gewaehlt("Leerzeilenopt", 1));
        // From 19 the name row is 22 and the first case row 23. A centre without costs shows only
        // the upper part.
        if (block.summe[10] > 0) bloeckedarstellen({&block}, 19);
    });
    Eigenaenderung e;
    // The upper part has just been filled with single months, and the option has to agree with it.
    el("akkumopt", 0).wertsetzen(1);
}

void sortierenklicken(int index) {
    if (programmaenderung) return;
    // Ends the single-centre view before the rebuild; otherwise druckstand would still pass on a
    // chosen centre.
    el("Umrandung").hintergrundfarbesetzen(fenster().hintergrundfarbe());
    {
        Eigenaenderung e;
        if (index == 1) {
            el("Leerzeilen").sichtbarsetzen(false);
            // The cost-centre blocks are formed without regard to this option, so it is hidden and
            // set back to "unterdrücken".
            el("Leerzeilenopt", 0).wertsetzen(1);
            Steuerelement& combo = el("Combo1");
            combo.sichtbarsetzen(true);
            ersteneintragsetzen("Alle Kostenstellen");
            combo.listenindexsetzen(0);
        } else {
            el("Leerzeilen").sichtbarsetzen(true);
            el("Combo1").sichtbarsetzen(false);
        }
    }
    sortierendarstellen();
    // The rebuild shows single months. Here the accumulation option is kept, unlike after a choice
    // in the list, so it is applied again.
    akkumzeigen();
}

void leerzeilenklicken() {
    if (programmaenderung) return;
    if (einzelansicht()) combo1darstellen();
    else if (!gewaehlt("sortierenopt", 1)) sortierendarstellen();
    Eigenaenderung e;
    el("akkumopt", 0).wertsetzen(1);
    // Called directly, because the click handler does nothing while the guard is held.
    akkumzeigen();
}

// A level outside 0 to 2 gives an empty text. A blank caption is replaced by the default: level 1
// then reads "P L A N".
std::string ebenentext() {
    if (arbeitsebene < 0 || arbeitsebene > 2) return {};
    const std::string& t = ebenenbeschriftungen[static_cast<size_t>(arbeitsebene)];
    if (!trimmen(t).empty()) return t;
    static const char* const vorgabe[3] = {"I N F O", "P L A N", "R E A L"};
    return vorgabe[arbeitsebene];
}

Summendruckstand druckstand() {
    Summendruckstand s;
    s.jahr = arbeitsjahr;
    s.ebene = ebenentext();
    // Outside the single-centre view einzelwahl and einzelname keep the defaults of
    // Summendruckstand.
    if (einzelansicht()) {
        s.einzelwahl = std::max(0, el("Combo1").listenindex());
        s.einzelname = el("Combo1").text();
    }
    s.seitenwechsel = seitenwechsel != 0;
    s.fortschritt = [](int rest) {
        if (rest < 0) return fortschrittzeigen("", -1);
        fortschrittzeigen("Zeile", rest);
    };
    return s;
}

void druckergebnismelden(const Druckergebnis& e) {
    if (!e.ok) meldung(e.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

void druckenklicken(int index) {
    if (programmaenderung) return;
    if (index == 1) {
        if (gewaehlt("sortierenopt", 1)) {
            const Antwort a = meldung("Seitenwechsel nach jeder Kostenstelle?\r\n\r\nWährend der Berechnung des Drucks läuft die Sanduhr lange!",
                                      "Seitenwechsel?", Knoepfe::janeinabbrechen, Symbol::frage, Antwort::ja);
            if (a == Antwort::abbrechen) return;
            seitenwechsel = static_cast<int16_t>(a == Antwort::ja ? -1 : 0);
        } else {
            // Clears a "ja" from an earlier print, since the value outlives the call.
            seitenwechsel = 0;
        }
        bildschirmzeigersetzen(Mauszeiger::sanduhr);
        druckergebnismelden(jahresgehaelterdrucken(gitter(), druckstand()));
        bildschirmzeigersetzen(Mauszeiger::pfeil);
    } else {
        druckergebnismelden(monatsgehaelterdrucken(gezeigtemonate, einzelmonate, gewaehlt("akkumopt", 1), druckstand()));
    }
    // The two options serve as buttons: with both cleared, the same one can be clicked again.
    Eigenaenderung e;
    el("Druckenopt", 0).wertsetzen(0);
    el("Druckenopt", 1).wertsetzen(0);
}

// A case row opens the case's year on the main window and the employer's view of its year.
void gitterklicken() {
    Gitter& g = gitter();
    // The early returns set this back to 0; on the way to Form3 it stays 1.
    klicksperre = 1;
    const std::string nr = trimmen(g.textmatrix(g.zeile(), 0));
    int fall = 0;
    // Title, month and sum rows have no pure number in column 0 and leave fall at 0. At most eight
    // digits are accepted, so std::stoi cannot overflow: 99999999 still fits.
    if (!nr.empty() && std::all_of(nr.begin(), nr.end(), [](char c) { return c >= '0' && c <= '9'; }) && nr.size() < 9)
        fall = std::stoi(nr);
    if (fall < 1 || fall >= fallanzahl) {
        klicksperre = 0;
        return;
    }
    if (fall != fallnummer) {
        // If the main window's number field already holds this number, the change of case is
        // started directly; otherwise the number is put into the field. Whether it worked is seen
        // afterwards from fallnummer.
        if (speicherdienste.fallnummerfeldwert && speicherdienste.fallnummerfeldwert() == fall) {
            fallnummereingabe = fall;
            dateivorgang(fallwechseln);
        } else {
            dienstaufrufen(speicherdienste.fallnummerfeldsetzen, fall);
        }
    }
    if (fallnummer != fall) {
        klicksperre = 0;
        return;  // the case could not be loaded; the message has been shown
    }
    if (formulargeladen("form1") && form1().gibt("mon", 12)) form1().steuer("mon", 12).ausloesen(&Ereignisse::klick);
    seitencode = 41;
    uebersichtsfall = fallnummer;
    if (!formularangemeldet("Form3")) {
        klicksperre = 0;
        return entschuldigung();
    }
    // A view still open for another case is unloaded first, so that it loads again with the case
    // and view number just set.
    if (formulargeladen("Form3")) formular("Form3").entladen();
    formular("Form3").zeigen(Anzeigeart::nichtmodal, &form1());
}

// Values beyond the 16-bit range are held at its ends instead of wrapping round: 40000 becomes
// 32767.
int16_t auf16bit(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// The top strip and the grid by the window's width; the grid fills the rest of the window.
void anordnen(Formular& f) {
    const double w = f.innenbreite();
    auto x = [w](double anteil) { return static_cast<int32_t>(std::lround(anteil * w)); };
    constexpr int32_t rahmenhoehe = 900;
    el("akkum").lagesetzen(0, 0, x(0.16707044), rahmenhoehe);
    el("Sortieren").lagesetzen(x(0.17810677), 0, x(0.34939435), rahmenhoehe);
    el("Leerzeilen").lagesetzen(x(0.5359354), 0, x(0.14499776), rahmenhoehe);
    el("Drucken").lagesetzen(x(0.68784208), 0, x(0.11045312), rahmenhoehe);
    // Two buttons with a gap must fit to the right of the Drucken frame. At width 20000 each gets
    // 1800; the second bound takes effect only below a width of about 3430.
    const int32_t knopf = std::min(x(0.09), x(1.0) - x(0.80251234) - x(0.09) - 60);
    el("Exportieren").lagesetzen(x(0.80251234), 60, knopf, 360);
    el("Schließen").lagesetzen(x(0.80251234) + knopf + 30, 60, knopf, 360);
    el("LEDruck").lagesetzen(x(0.80251234), 480, 2 * knopf + 30, 360);
    el("Bearbeite").lagesetzen(x(0.80251234), 480, knopf, 360);
    el("Fortschritt").lagesetzen(x(0.80251234) + knopf + 50, 480, knopf - 20, 360);
    // Inside the frames: the options one above the other, the list beside the order's options.
    for (const char* name : {"akkumopt", "sortierenopt", "Leerzeilenopt", "Druckenopt"}) {
        // One side is made a std::string so that the text is compared; two const char* would
        // compare addresses.
        Steuerelement& rahmen = el(name == std::string("akkumopt") ? "akkum"
                                   : name == std::string("sortierenopt") ? "Sortieren"
                                   : name == std::string("Leerzeilenopt") ? "Leerzeilen"
                                                                          : "Drucken");
        const int32_t breite = name == std::string("sortierenopt") ? std::min<int32_t>(1700, rahmen.breite() / 3) : rahmen.breite() - 240;
        for (int i = 0; i < 2; ++i) el(name, i).lagesetzen(120, 260 + i * 300, breite, 270);
    }
    Steuerelement& sort = el("Sortieren");
    // Uses the same width as the order's options above. With 1700 these end at 1820 and the box
    // begins at 1900, so both formulas must change together.
    const int32_t links = std::min<int32_t>(1700, sort.breite() / 3) + 200;
    el("Umrandung").lagesetzen(links, 260, sort.breite() - links - 120, 560);
    el("Combo1").lagesetzen(60, 100, sort.breite() - links - 240, 360);

    Steuerelement& g = el("MSFlexGrid1");
    const int32_t oben = rahmenhoehe + 50;
    g.lagesetzen(0, oben, f.innenbreite(), std::max<int32_t>(1500, f.innenhoehe() - oben));
    // On a narrow screen the columns' shares of the width leave too little room for the titles,
    // the year's total row and amounts in the millions at the usual size.
    g.schriftgroessesetzen(f.innenbreite() < 18000 ? 7 : 8.25);
    Gitter& gt = g.gitter();
    const int32_t gw = f.innenbreite() - Gitter::leistenbreite - 60;
    constexpr double anteile[16] = {0.03, 0.1, 0.072, 0.072, 0.068, 0.068, 0.068, 0.068, 0.068, 0.068, 0.079, 0.068, 0.068, 0.072, 0, 0};
    // The shares add up to 0.969, and dividing by that spreads the columns over the whole usable
    // width. Whoever changes a share must adjust the divisor. Columns 14 and 15 get width 0.
    for (int n = 0; n < 16; ++n) gt.spaltenbreitesetzen(n, static_cast<int32_t>(std::lround(anteile[n] / 0.969 * gw)));
}

void laden(Formular& f) {
    f.lagesetzen(0, 0, bildschirmbreite(), std::max<int32_t>(3000, bildschirmhoehe() - 360));
    f.hintergrundfarbesetzen(Farbtabelle[0]);
    klicksperre = 0;
    // Must come before the first fill, which reads monatsnamen for the month rows.
    monatsnamensetzen();
    el("Combo1").sichtbarsetzen(false);
    Gitter& g = gitter();
    g.spaltensetzen(16);
    g.zeilensetzen(std::max(obereszeilen, fallanzahl + 24));
    g.festzeilensetzen(2);
    g.festspaltensetzen(2);
    g.festfarbesetzen(Farbtabelle[0]);
    for (int n = 2; n <= 13; ++n) g.spaltenausrichtungsetzen(n, 1);
    anordnen(f);
    {
        Eigenaenderung e;
        el("akkumopt", 0).wertsetzen(1);
        el("sortierenopt", 0).wertsetzen(1);
        el("Leerzeilenopt", 0).wertsetzen(1);
        el("Umrandung").hintergrundfarbesetzen(f.hintergrundfarbe());
        Steuerelement& combo = el("Combo1");
        combo.listeleeren();
        combo.eintraghinzufuegen("Alle Kostenstellen");
        if (kostenstellennamen[0].empty()) kostenstellennamenladen();
        // Entry i of the list is kostenstellennamen[i], as entry 0 is taken by the general text.
        // combo1darstellen passes the list index straight on as the cost centre, so the order must
        // not be changed or sorted.
        for (size_t i = 1; i < kostenstellennamen.size(); ++i) combo.eintraghinzufuegen(trimmen(kostenstellennamen[i]));
        combo.listenindexsetzen(0);
    }
    f.beschriftungsetzen("Monatsgehälter - Gesamtzusammenstellung ");
    // Declared outside the builder so that the check below can read it; it stays null if loading
    // failed.
    std::shared_ptr<const Kostenbestand> bestand;
    ansichtbauen([&] {
        bestand = bestandladen();
        faelledarstellen(*bestand);
    });
    // A stored cost-centre code the list does not know counts under no centre; say so once.
    if (bestand && !bestand->fremd.empty()) {
        std::string text = "Diese Monate tragen eine unbekannte Kostenstelle und zählen bei keiner Kostenstelle:";
        for (const Fremdkostenstelle& k : bestand->fremd)
            text += "\r\nPersonalfall " + std::to_string(k.fall) + ", " + trimmen(monatsnamen[static_cast<size_t>(k.monat - 1)]) +
                    ": Kostenstelle " + std::to_string(k.code);
        meldung(text, "Gesamtzusammenstellung", Knoepfe::ok, Symbol::ausruf);
    }
}

void entladen(Formular& f, int&) {
    // A minimised or maximised window does not have the position and size worth keeping, so the
    // last normal ones remain stored.
    if (f.fensterzustand() == Fensterzustand::normal)
        form2geometrie = {auf16bit(f.oben()), auf16bit(f.links()), auf16bit(f.hoehe()), auf16bit(f.breite())};
    fensterkennung = 0;
    if (formulargeladen("form1") && form1().gibt("SSPanel2")) form1().steuer("SSPanel2").sichtbarsetzen(true);
}

void entwerfen(Formular& f) {
    f.beschriftungsetzen("Aufsummierung der Jahresgehälter aller Bediensteten");
    // Lets the window see Escape first, whichever control has the focus.
    f.tastenvorschausetzen(true);
    struct Rahmen {
        const char* name;
        const char* text;
        const char* feld;
        const char* optionen[2];
    };
    // The order of the two texts fixes the option index: gewaehlt(feld, 1) asks for "akkumuliert",
    // "Kostenstellen" or "anzeigen", and druckenklicken prints the grid for index 1.
    constexpr Rahmen rahmen[] = {{"akkum", "     Monatsgehälter", "akkumopt", {"einzeln", "akkumuliert"}},
                                 {"Sortieren", "     Personalfälle sortiert nach", "sortierenopt", {"Reihenfolge", "Kostenstellen"}},
                                 {"Leerzeilen", "     Leerzeilen", "Leerzeilenopt", {"unterdrücken", "anzeigen"}},
                                 {"Drucken", "     Drucken", "Druckenopt", {"Monate", "Gehälter"}}};
    for (const Rahmen& r : rahmen) {
        Steuerelement& fr = f.anlegen(Steuerart::rahmen, r.name);
        fr.beschriftungsetzen(r.text);
        for (int i = 0; i < 2; ++i) {
            Steuerelement& o = f.anlegen(Steuerart::optionsknopf, r.feld, i);
            o.beschriftungsetzen(r.optionen[i]);
            o.behaeltersetzen(&fr);
        }
    }
    Steuerelement& umrandung = f.anlegen(Steuerart::tafel, "Umrandung");
    umrandung.behaeltersetzen(&f.steuer("Sortieren"));
    Steuerelement& combo = f.anlegen(Steuerart::auswahlliste, "Combo1");
    combo.behaeltersetzen(&umrandung);
    combo.schriftnamesetzen("Arial");
    combo.schriftgroessesetzen(9);
    for (auto [name, text] : {std::pair{"Exportieren", "Exportieren"}, std::pair{"Schließen", "Schließen"},
                              std::pair{"LEDruck", "Leistungsentgelt drucken"}})
        f.anlegen(Steuerart::knopf, name).beschriftungsetzen(text);
    Steuerelement& g = f.anlegen(Steuerart::gitter, "MSFlexGrid1");
    g.hinweistextsetzen("Das Anklicken in der Zeile eines Bediensteten öffnet dessen Jahreszusammenstellung.");
    for (auto [name, groesse] : {std::pair{"Bearbeite", 9.75}, std::pair{"Fortschritt", 12.0}}) {
        Steuerelement& l = f.anlegen(Steuerart::beschriftung, name);
        l.beschriftungsetzen(name == std::string("Bearbeite") ? "Bearbeite" : "0");
        l.vordergrundfarbesetzen(rgbfarbe(255, 0, 0));
        l.schriftnamesetzen("Arial");
        l.schriftgroessesetzen(groesse);
        l.fettsetzen(true);
        l.ausrichtungsetzen(2);
        l.sichtbarsetzen(false);
    }

    f.feld("akkumopt").beiKlick([](Steuerelement&) {
        if (!programmaenderung) akkumzeigen();
    });
    f.feld("sortierenopt").beiKlick([](Steuerelement& s) { sortierenklicken(s.index()); });
    f.feld("Leerzeilenopt").beiKlick([](Steuerelement&) { leerzeilenklicken(); });
    f.feld("Druckenopt").beiKlick([](Steuerelement& s) { druckenklicken(s.index()); });
    combo.beiKlick([](Steuerelement&) {
        if (programmaenderung) return;
        el("Leerzeilen").sichtbarsetzen(false);
        combo1darstellen();
    });
    f.steuer("LEDruck").beiKlick([](Steuerelement&) {
        // Prints from the grid as it stands, so the view on screen decides what goes into the
        // print.
        druckergebnismelden(leistungsentgeltedrucken(gitter(), druckstand()));
    });
    f.steuer("Exportieren").beiKlick([](Steuerelement&) {
        // Set before the export window opens, in place of the 777 of the totals views.
        seitencode = 205;
        if (formularangemeldet("Export")) formular("Export").zeigen(Anzeigeart::nichtmodal, &fenster());
        else entschuldigung();
    });
    f.steuer("Schließen").beiKlick([](Steuerelement&) { fenster().entladen(); });
    g.beiKlick([](Steuerelement&) { gitterklicken(); });
    f.beiLaden(laden);
    f.beiEntladen(entladen);
    // Turning away from the totals brings a minimised main window back; a maximised one stays as
    // the clerk set it (the export dialog this window opens took it down to its normal size).
    f.beiDeaktivieren([](Formular&) {
        if (formulargeladen("form1") && form1().fensterzustand() == Fensterzustand::minimiert)
            form1().fensterzustandsetzen(Fensterzustand::normal);
    });
    f.beiTasteab([](Formular& w, int& code, int) {
        if (code != taste::escape) return;
        w.entladen();
        tastenmaschinezuruecksetzen();
    });
}

}  // namespace

// Both return references to the window's own arrays, whose contents change with the next load; the
// shown months also change with the accumulation option.
const std::array<Kostenzeile, 12>& jahressummenmonate() { return gezeigtemonate; }
const std::array<Kostenzeile, 12>& jahressummeneinzelmonate() { return einzelmonate; }

// Ties entwerfen to the name "Form2", under which fenster() looks the window up; the two names
// must agree.
void jahressummenanmelden() { formularanmelden("Form2", entwerfen); }

}  // namespace soldara
