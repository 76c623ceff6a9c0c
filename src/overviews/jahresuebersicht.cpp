#include "overviews/jahresuebersicht.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/entschuldigung.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/befehle/tastenmaschine.h"
#include "mainwindow/befehle/werkzeugicons.h"
#include "overviews/einstellungskontrolle.h"
#include "overviews/jahressichten.h"
#include "overviews/monatsgehaelter.h"
#include "overviews/teilzeitrechner.h"
#include "overviews/uebersichtsdruck.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "printing/druckrahmen.h"
#include "overviews/uebersichtsdaten.h"
#include "platform/fenster.h"
#include "storage/einstellungen.h"
#include "storage/fallbestand.h"
#include "storage/fallverwaltung.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

Formular& fenster() { return formular("Form3"); }
Steuerelement& knopf(int n) { return fenster().steuer("SSCommand" + std::to_string(n)); }

// The mode button names the mode that is not shown.
constexpr const char* einzelntext = "akkumuliert";
constexpr const char* akkumuliert = "Monate einzeln";
bool akkumuliertgezeigt() { return knopf(4).beschriftung() == akkumuliert; }

// The case shown, as the last build read it, and the employee's or employer's year of it.
Uebersichtsdaten gezeigt;
Jahressicht gezeigtesicht;

bool teilagezeigt() { return knopf(7).beschriftung() == "Mittelteil A"; }

void knopfleisteanordnen() {
    Formular& f = fenster();
    const auto h = static_cast<int32_t>(std::lround(f.hoehe() * 0.03));
    // Eighths of the inside: eighths of the outer width put the last button's end under the
    // window's right border.
    const auto w = static_cast<int32_t>(std::lround(f.innenbreite() / 8.0));
    f.steuer("HScroll1").lagesetzen(0, 0, w * 3 / 2, h);
    struct Platz {
        int knopf;
        int32_t links, breite;
    };
    const Platz plaetze[] = {{4, w * 3 / 2, w}, {7, w * 5 / 2, w}, {3, w * 7 / 2, w},
                             {2, w * 9 / 2, w * 3 / 2}, {5, 6 * w, w}, {1, 7 * w, w}};
    for (const Platz& p : plaetze) knopf(p.knopf).lagesetzen(p.links, 0, p.breite, h);
    if (seitencode != 39) knopf(7).sichtbarsetzen(true);
}

// The remembered place of the window, kept on the screen.
void fensterplatzieren() {
    Formular& f = fenster();
    if (f.fensterzustand() != Fensterzustand::normal) return;
    const int32_t links = form3geometrie.breite > 0 ? form3geometrie.links : f.links();
    const int32_t oben = form3geometrie.hoehe > 0 ? form3geometrie.oben : f.oben();
    f.lagesetzen(std::clamp(links, 0, std::max(0, bildschirmbreite() - std::max(f.breite(), int32_t{1500}))),
                 std::clamp(oben, 0, std::max(0, bildschirmhoehe() - std::max(f.hoehe(), int32_t{1500}))), f.breite(), f.hoehe());
}

// Fills the grid with the layout's shares of the screen, kept inside the window: the columns
// (together `spaltenanteil` of the width they share) leave room for the edge, and rows that would
// run past the window's bottom are made lower, so that no scroll bar hides the year.
void einpassen(Steuerelement& gitter, double spaltenanteil, const std::function<int32_t(int32_t, int32_t)>& fuellen) {
    Formular& f = fenster();
    const auto platz = static_cast<int32_t>((f.innenbreite() - 120) / spaltenanteil);
    const int32_t breite = std::min(bildschirmbreite(), platz + 750);
    const int32_t verfuegbar = f.innenhoehe() - gitter.oben() - 60;
    int32_t hoehe = fuellen(gitter.hoehe(), breite);
    if (hoehe > verfuegbar && verfuegbar > 0) {
        const double faktor = static_cast<double>(verfuegbar) / hoehe;
        hoehe = fuellen(static_cast<int32_t>(gitter.hoehe() * faktor * 0.97), breite);
    }
    gitter.hoehesetzen(hoehe);
}

void monatsgehaeltersichtaufbauen() {
    Formular& f = fenster();
    gezeigt = uebersichtsdatenlesen(uebersichtsfall);
    const bool akk = akkumuliertgezeigt();
    const Monatsgehaeltertabelle tabelle = monatsgehaeltertabellefuellen(gezeigt, akk);
    fensterplatzieren();
    knopfleisteanordnen();
    Steuerelement& gitter = f.steuer("MSFlexGrid1");
    const int32_t oben = knopf(4).hoehe();
    gitter.lagesetzen(0, oben, f.innenbreite(), static_cast<int32_t>(std::lround(f.hoehe() * 0.95)));
    gitter.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
    einpassen(gitter, 1.0, [&](int32_t hoehe, int32_t breite) {
        return monatsgehaeltergitterfuellen(gitter.gitter(), gezeigt, tabelle, hoehe, breite);
    });
    gitter.sichtbarsetzen(true);
    f.beschriftungsetzen(monatsgehaeltertitel(gezeigt, akk));
}

// The views of the employee (40) and of the employer (41).
void jahressichtaufbauen() {
    Formular& f = fenster();
    gezeigt = uebersichtsdatenlesen(uebersichtsfall);
    const bool akk = akkumuliertgezeigt();
    gezeigtesicht = jahressichtfuellen(gezeigt, seitencode, akk, arbeitsjahr);
    fensterplatzieren();
    knopfleisteanordnen();
    Steuerelement& gitter = f.steuer("MSFlexGrid1");
    const double anteil = seitencode == 41 ? 0.85 * bildschirmhoehe() : 0.95 * f.hoehe();
    gitter.lagesetzen(0, knopf(4).hoehe(), f.innenbreite(), static_cast<int32_t>(std::lround(anteil)));
    gitter.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
    einpassen(gitter, 1.004, [&](int32_t hoehe, int32_t breite) {
        return jahressichtgitterfuellen(gitter.gitter(), gezeigtesicht, teilagezeigt(), hoehe, breite);
    });
    gitter.sichtbarsetzen(true);
    f.beschriftungsetzen(jahressichttitel(gezeigtesicht, akk));
}

void einstellungskontrolleaufbauen() {
    Formular& f = fenster();
    gezeigt = uebersichtsdatenlesen(uebersichtsfall);
    fensterplatzieren();
    knopfleisteanordnen();
    for (int n : {2, 4, 6, 7}) knopf(n).sichtbarsetzen(false);
    Steuerelement& gitter = f.steuer("MSFlexGrid1");
    gitter.lagesetzen(0, knopf(4).hoehe(), f.innenbreite(), static_cast<int32_t>(std::lround(f.hoehe() * 0.95)));
    gitter.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
    einpassen(gitter, 1.0, [&](int32_t hoehe, int32_t breite) {
        return einstellungskontrollegitterfuellen(gitter.gitter(), gezeigt, hoehe, breite);
    });
    gitter.sichtbarsetzen(true);
    f.beschriftungsetzen(einstellungskontrolletitel(gezeigt));
}

void ansichtaufbauen() {
    // No half-built grid on the screen.
    Neuzeichnensperre sperre;
    switch (seitencode) {
    case 39: monatsgehaeltersichtaufbauen(); break;
    case 40:
    case 41: jahressichtaufbauen(); break;
    case 42: einstellungskontrolleaufbauen(); break;
    case 45:
        fensterplatzieren();
        teilzeitrechneraufbauen();
        break;
    default: break;
    }
}

void mittelteilanzeigen() {
    if (seitencode != 40 && seitencode != 41) return;
    Neuzeichnensperre sperre;
    mittelteilfuellen(fenster().steuer("MSFlexGrid1").gitter(), gezeigtesicht, teilagezeigt());
}

void mittelteilwechseln() {
    // The projection of the part-time-retirement pay has no rule yet.
    if (seitencode == 45) return entschuldigung();
    knopf(7).beschriftungsetzen(teilagezeigt() ? "Mittelteil B" : "Mittelteil A");
    mittelteilanzeigen();
}

// Browsing runs over the cases 1 to `fallanzahl` - 1 (the last record is the spare, no case) and
// wraps around at both ends. A folder whose only record is the one on screen still shows it.
int letzterfall() { return std::max(1, fallanzahl - 1); }

void fallblaettern() {
    Steuerelement& lauf = fenster().steuer("HScroll1");
    const int wert = static_cast<int>(lauf.wert());
    const int letzter = letzterfall();
    if (seitencode < 46) {
        if (wert <= 0) return lauf.wertsetzen(letzter);
        if (wert > letzter) return lauf.wertsetzen(1);
    }
    uebersichtsfall = wert;
    ansichtaufbauen();
}

// The print template's buttons print the month's salary calculation through the main window's
// tool command: 16 gross and employer cost, 11 gross and net, 12 everything with the per-hour
// block of the comparison.
void monatsabrechnungdrucken(int befehl) {
    befehlscode = befehl;
    druckzusatz = static_cast<int16_t>(befehl == 12 ? 12 : 0);
    menueiconauswerten();
    druckzusatz = 0;
}

void moduswechseln() {
    if (seitencode == 45) return monatsabrechnungdrucken(16);
    if (seitencode < 39 || seitencode > 42) return;
    knopf(4).beschriftungsetzen(akkumuliertgezeigt() ? einzelntext : akkumuliert);
    if (seitencode <= 41) ansichtaufbauen();
    else fenster().beschriftungsetzen(einstellungskontrolletitel(gezeigt));
}

// The shown case and month onto the main window, by the same steps as the user's choice there:
// the case field loads the case, the month tab shows the month.
void monatoeffnen(int index) {
    if (formulargeladen("Form2")) formular("Form2").fensterzustandsetzen(Fensterzustand::minimiert);
    const int fall = uebersichtsfall;
    fenster().entladen();
    if (fall != fallnummer) {
        // A field that already names the case raises no change; storage then switches directly.
        if (speicherdienste.fallnummerfeldwert && speicherdienste.fallnummerfeldwert() == fall) {
            fallnummereingabe = fall;
            dateivorgang(fallwechseln);
        } else {
            dienstaufrufen(speicherdienste.fallnummerfeldsetzen, fall);
        }
    }
    if (fallnummer != fall) return;  // the case could not be loaded; the message has been shown
    form1().steuer("mon", index).ausloesen(&Ereignisse::klick);
}

void gitterklicken(Steuerelement& g) {
    // The annual totals window's own click may reach this grid: it sets the guard first.
    const bool gesperrt = klicksperre != 0;
    klicksperre = 0;
    if (gesperrt) {
        if (formulargeladen("Form2")) formular("Form2").fensterzustandsetzen(Fensterzustand::minimiert);
        return;
    }
    const int index = monatsindexausklick(seitencode, g.gitter().zeile(), g.gitter().spalte());
    if (index >= 0) monatoeffnen(index);
}

void hilfeoeffnen() {
    if (seitencode >= 39 && seitencode <= 42)
        befehlausfuehren(hauptdienste.internetseiteoeffnen, "Hilfeseite", std::string("111"), std::string("31"));
    else if (seitencode == 45)
        befehlausfuehren(hauptdienste.internetseiteoeffnen, "Hilfeseite", std::string("111"), std::string("161"));
}

// The view on screen to the printer: letterhead, the view, the case's memo and, for the pay view,
// the folder's closing text; the job ends once. The screen shows the same grid afterwards.
void jahresuebersichtdrucken() {
    if (seitencode < 39 || seitencode > 42) return;
    Formular& f = fenster();
    Gitter& g = f.steuer("MSFlexGrid1").gitter();
    Neuzeichnensperre sperre;
    berichtbeginnen();
    uebersichtsbriefkopfdrucken();
    switch (seitencode) {
    case 39: monatsgehaeltersichtdrucken(g, gezeigt.stamm.fallname, akkumuliertgezeigt()); break;
    case 40:
    case 41:
        jahressichtdrucken(g, f.beschriftung(), seitencode, [&](bool teila) { mittelteilfuellen(g, gezeigtesicht, teila); });
        mittelteilfuellen(g, gezeigtesicht, teilagezeigt());
        break;
    default: einstellungskontrolledrucken(g, f.beschriftung()); break;
    }
    if (seitencode != 42) {
        // The memo as stored now, not as the view read it.
        const Uebersichtsdaten frisch = uebersichtsdatenlesen(uebersichtsfall);
        drucker().zeilenende();
        schriftsetzen("arial", 8, drucker().schrift().fett);
        notizspalte = 14;
        notizpuffer = seitencode == 39 ? frisch.stamm.bemerkungabrechnung : frisch.stamm.bemerkungjahr;
        notizdrucken();
        if (seitencode == 39) {
            notizpuffer = schlusstext;
            notizdrucken();
        }
    }
    const Druckergebnis e = drucker().dokumentbeenden();
    // A batch reports its own failure once, naming the case it reached.
    if (!e.ok && !drucker().inserie()) meldung(e.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

void laden(Formular& f) {
    f.obensetzen(0);
    if (seitencode > 43) {
        // The main window's place, but wide enough for the comparison's five columns and its side
        // panel to show their texts whole where the screen has the room.
        Formular& h = form1();
        const int32_t breite = std::max(h.breite(), std::min(bildschirmbreite(), int32_t{15000}));
        const int32_t links = std::clamp(h.links(), 0, std::max(0, bildschirmbreite() - breite));
        f.lagesetzen(links, h.oben(), breite, h.hoehe());
    } else {
        f.lagesetzen(650, 0, bildschirmbreite() - 650, static_cast<int32_t>(std::lround(bildschirmhoehe() * 0.95)));
    }
    f.hintergrundfarbesetzen(Farbtabelle[0]);
    klicksperre = 0;
    if (seitencode < 46) f.steuer("HScroll1").grenzensetzen(0, letzterfall() + 1);
    knopf(4).beschriftungsetzen(einzelntext);
    if (jahresansichtgebaut(seitencode)) {
        Steuerelement& lauf = f.steuer("HScroll1");
        if (uebersichtsfall < 1 || uebersichtsfall > letzterfall()) ansichtaufbauen();  // the spare on screen
        else if (static_cast<int>(lauf.wert()) == uebersichtsfall) fallblaettern();
        else lauf.wertsetzen(uebersichtsfall);
    }
    const std::string tip = " Sie können die Gehaltsberechnung eines bestimmten Monats aufrufen, indem Sie auf die entsprechende ";
    f.steuer("MSFlexGrid1").hinweistextsetzen(seitencode == 39 ? tip + "Zeile klicken." : seitencode <= 42 ? tip + "Spalte klicken." : "");
    bildschirmzeigersetzen(Mauszeiger::pfeil);
}

void entladen(Formular& f, int&) {
    if (f.fensterzustand() == Fensterzustand::normal) form3geometrie = {f.oben(), f.links(), f.hoehe(), f.breite()};
    fensterkennung = 0;
    if (formulargeladen("Export")) formular("Export").entladen();
    dienstaufrufen(speicherdienste.hauptfensterzeigen);
}

void entwerfen(Formular& f) {
    f.beschriftungsetzen("Jahresübersicht");
    f.tastenvorschausetzen(true);
    Steuerelement& g1 = f.anlegen(Steuerart::gitter, "MSFlexGrid1");
    g1.beiKlick(gitterklicken);
    f.anlegen(Steuerart::gitter, "MSFlexGrid2").sichtbarsetzen(false);
    Steuerelement& lauf = f.anlegen(Steuerart::bildlauf, "HScroll1");
    lauf.grenzensetzen(0, 1);
    lauf.beiAenderung([](Steuerelement&) { fallblaettern(); });
    constexpr const char* beschriftungen[8] = {"", "Schließen", "Daten exportieren", "Drucken", "akkumuliert",
                                               "Hilfe", "", "Mittelteil A"};
    for (int n = 1; n <= 7; ++n) {
        Steuerelement& k = f.anlegen(Steuerart::knopf, "SSCommand" + std::to_string(n));
        k.beschriftungsetzen(beschriftungen[n]);
        k.schriftnamesetzen("Arial");
    }
    knopf(6).sichtbarsetzen(false);
    knopf(7).sichtbarsetzen(false);
    knopf(1).beiKlick([](Steuerelement&) { fenster().entladen(); });
    knopf(4).beiKlick([](Steuerelement&) { moduswechseln(); });
    knopf(3).beiKlick([](Steuerelement&) {
        if (seitencode == 45) monatsabrechnungdrucken(11);
        else jahresuebersichtdrucken();
    });
    knopf(2).beiKlick([](Steuerelement&) {
        if (formularangemeldet("Export")) formular("Export").zeigen(Anzeigeart::nichtmodal, &fenster());
        else entschuldigung();
    });
    knopf(5).beiKlick([](Steuerelement&) { hilfeoeffnen(); });
    knopf(7).beiKlick([](Steuerelement&) { mittelteilwechseln(); });
    knopf(6).beiKlick([](Steuerelement&) {
        if (seitencode == 45) monatsabrechnungdrucken(12);
    });
    // The fields take their limits through the sheet's number rules when Enter is pressed or the
    // field is left: no limits of the control, which would clamp a refused text into a value.
    Steuerelement& effektiv = f.anlegen(Steuerart::betragsfeld, "effektiv");
    effektiv.formatsetzen("0.00000");
    effektiv.maxlaengesetzen(9);
    effektiv.sichtbarsetzen(false);
    effektiv.beiTastendruck([](Steuerelement&, int& zeichen) {
        if (zeichen == taste::eingabe && seitencode == 45) teilzeitstundenuebernehmen();
    });
    effektiv.beiFokusverlust([](Steuerelement&) { teilzeitstundenuebernehmen(true); });
    Steuerelement& bruch = f.anlegen(Steuerart::betragsfeld, "Bruch");
    bruch.formatsetzen("0");
    bruch.maxlaengesetzen(2);
    bruch.sichtbarsetzen(false);
    bruch.beiFokusverlust([](Steuerelement&) { teilzeitbruchuebernehmen(true); });
    bruch.beiTastendruck([](Steuerelement&, int& zeichen) {
        if (zeichen == taste::eingabe) teilzeitbruchuebernehmen();
    });
    for (const char* name : {"Bruchbezeichnung", "Bezeichnung", "Stundenlohn"}) {
        Steuerelement& l = f.anlegen(Steuerart::beschriftung, name);
        l.beschriftungsetzen("Label1");
        l.sichtbarsetzen(false);
    }
    Steuerelement& hilfe = f.anlegen(Steuerart::beschriftung, "Hilfetext");
    hilfe.beschriftungsetzen("Wenn Sie die Stunden- bzw. Tagesangabe ändern, wird die Tabelle neu berechnet. Ihre "
                             "Gehaltsberechnung bleibt davon unberührt.");
    hilfe.sichtbarsetzen(false);
    f.beiLaden(laden);
    f.beiEntladen(entladen);
    f.beiAktivieren([](Formular& w) {
        // A view not built yet says so instead of showing an empty window.
        if (jahresansichtgebaut(seitencode)) return;
        w.entladen();
        entschuldigung();
    });
    f.beiTasteab([](Formular& w, int& code, int) {
        if (code != taste::escape) return;
        w.entladen();
        tastenmaschinezuruecksetzen();
    });
}

}  // namespace

int16_t klicksperre = 0;

bool jahresansichtgebaut(int ansicht) { return (ansicht >= 39 && ansicht <= 42) || ansicht == 45; }

int monatsindexausklick(int ansicht, int zeile, int spalte) {
    switch (ansicht) {
    case 39:
        if (zeile >= 5 && zeile <= 16) return zeile - 5;
        if (zeile >= 26 && zeile <= 37) return zeile - 26;
        return -1;
    case 40:
    case 41: return spalte >= 1 && spalte <= 13 ? spalte - 1 : -1;
    case 42: return spalte >= 2 && spalte <= 14 ? spalte - 2 : -1;
    default: return -1;
    }
}

void jahresmittelteilsetzen(bool teila) {
    if (seitencode != 40 && seitencode != 41) return;
    mittelteilfuellen(fenster().steuer("MSFlexGrid1").gitter(), gezeigtesicht, teila);
}

bool jahresteilagezeigt() { return teilagezeigt(); }

void jahresuebersichtanmelden() {
    formularanmelden("Form3", entwerfen);
    hauptdienste.jahresuebersichtdrucken = jahresuebersichtdrucken;
    hauptdienste.mittelteilfuellen = mittelteilanzeigen;
}

}  // namespace soldara
