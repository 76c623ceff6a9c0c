// The branches of the part-time-retirement pages: the defaults (page 83) and the sheets, page 199
// (employees) and page 200 (civil servants). Their builders belong to part-time retirement and
// reach the panel through `tablettdienste`; the sheets only show what the calculation left in
// `Variantentabelle`. Their scroll bars try other percentages in memory; closing page 199 brings
// the stored ones back, while page 83 stores its percentages at once.

#include "panel/atzseiten.h"

#include <cmath>
#include <string>
#include <tuple>

#include "calc/dienste.h"
#include "calc/fortschreibung.h"
#include "calc/jahreswerte.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/festkomma.h"
#include "common/monatssatz.h"
#include "mainwindow/rechenblatt.h"
#include "panel/seitenaufruf.h"
#include "panel/seitengitter.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/fenster.h"
#include "storage/fallbestand.h"
#include "storage/jahresvorgaben.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

constexpr int vorgaben = 83;
constexpr int angestellte = 199;
constexpr int beamte = 200;

// Cell (row, variant) of the work table as the sheets name it.
Festkomma& v(int zeile, int variante) { return variantenzelle(variante, zeile); }

int bildlaufwert(const Steuerelement& bar) { return static_cast<int>(bar.wert()); }

void angestelltenblattneu() { tablettdienstausfuehren(tablettdienste.angestelltenblattzeigen); }
void beamtenblattneu() {
    dienstaufrufen(rechendienste.aufstockungberechnen);
    tablettdienstausfuehren(tablettdienste.beamtenblattzeigen);
}

// The progression-proviso window builds its view once, when it loads: an open one goes first.
void progressfensteroeffnen(int ansicht) {
    if (formulargeladen("Progress")) formular("Progress").entladen();
    tablettdienstausfuehren(tablettdienste.progressfensterzeigen, ansicht);
}

void hilfeoeffnen() {
    if (Fallkopf[4] >= 5)
        verweisoeffnen("110", "A/Altersteilzeit/Index");
    else
        verweisoeffnen("000", "altersteilzeitzuschlagsverordnung");
}

// While page 83 selects the stored percentages its lists raise no choice: opening the page
// stores nothing.
bool vorgabenaufbau = false;

Schrift seitenschrift(const Steuerelement& s, double groesse, bool fett) {
    Schrift schrift = s.schrift();
    schrift.groesse = groesse;
    schrift.fett = fett;
    return schrift;
}

// A percentage the year's record holds outside the lists' 70 to 100 counts as the default.
int32_t gueltigesprozent(int32_t prozent) { return prozent >= 70 && prozent <= 100 ? prozent : 83; }

}  // namespace

void atzvorgabenzeigen() {
    Formular& f = tablett();
    const double w = std::round(static_cast<double>(f.breite()));
    auto x = [w](double anteil) { return static_cast<int32_t>(std::lround(w * anteil)); };
    auto feld = [&](const char* name, int index, int32_t oben, int32_t links, int32_t breite, int32_t hoehe,
                    const std::string& text, double groesse, bool fett = false) -> Steuerelement& {
        Steuerelement& s = poolfeldzeigen(name, index, oben, links, breite, hoehe, text);
        s.schriftsetzen(seitenschrift(s, groesse, fett));
        return s;
    };
    feld("zeile", 1, 300, x(0.5) - 1300, x(0.35), 300, "Altersteilzeit " + std::to_string(arbeitsjahr), 12, true);
    feld("zeile", 2, 1000, x(0.05), x(0.4), 240, "für Beamte:", 10, true);
    feld("zeile", 3, 1000, x(0.55), x(0.4), 240, "für Angestellte", 10, true);
    feld("SSCommand1", -1, 1500, x(0.05), x(0.4), 400, "Altersteilzeitzuschlagsverordnung", 12);
    feld("SSCommand3", -1, 1500, x(0.55), x(0.4), 400, "Altersteilzeitgesetz", 12);
    feld("SSCommand2", -1, 2000, x(0.55), x(0.4), 400, "Tarifvertrag Altersteilzeit", 12);

    atzaufstockungangestellte = gueltigesprozent(atzaufstockungangestellte);
    atzaufstockungbeamte = gueltigesprozent(atzaufstockungbeamte);
    vorgabenaufbau = true;
    for (auto [index, links, prozent] : {std::tuple{2, x(0.37), atzaufstockungbeamte}, std::tuple{1, x(0.87), atzaufstockungangestellte}}) {
        Steuerelement& liste = poolfeldzeigen("combo", index, 2500, links, x(0.08), 300);
        liste.schriftsetzen(seitenschrift(liste, 12, false));
        liste.listeleeren();
        for (int p = 70; p <= 100; ++p) liste.eintraghinzufuegen(std::to_string(p));
        liste.listenindexsetzen(prozent - 70);
    }
    vorgabenaufbau = false;

    feld("zeile", 4, 3200, x(0.05), x(0.9), 300, "Sie haben hier die Möglichkeit, den gesetzlich bzw. tariflich festgelegten", 12);
    feld("zeile", 5, 3500, x(0.05), x(0.9), 300, "Prozentsatz für ''Was wäre wenn''-Berechnungen zu ändern.", 12);
    feld("zeile", 6, 3800, x(0.05), x(0.9), 300,
         "Stellen Sie dann die ATZ-Berechnung für die einzelnen Bediensteten in Zeile 23 ein.", 12);
    feld("SSCommand6", -1, 5500, x(0.3), x(0.4), 400, "Hilfe", 10);
    feld("SSCommand5", -1, 5900, x(0.3), x(0.4), 400, "Vorgabewerte", 10);
    feld("SSCommand4", -1, 6300, x(0.3), x(0.4), 400, "S c h l i e ß e n", 10);
}

// The agreement's top-up at the guaranteed percentage `atzaufstockungangestellte` of the flat
// full-time net: variant 7 is the 20 % (34 %) top-up of the part-time gross, 8 the flat full-time
// net, 9 the fictitious part-time net, 3 the month itself; row 31 the net, 32 and 34 the top-ups,
// 35 the payout.
void tarifaufstockungneuberechnen() {
    v(32, 3) = v(32, 7);
    v(32, 9) = v(32, 7);
    v(34, 8) = v(31, 8) * atzaufstockungangestellte / 100;
    v(34, 9) = v(34, 8) - v(32, 7) - v(31, 9);
    if (v(34, 9) < Festkomma{}) v(34, 9) = Festkomma{};
    if (Fallkopf[4] == 32 && v(31, 9) + v(32, 9) > v(31, 8)) v(34, 9) = v(31, 8) - v(31, 9) - v(32, 9);
    v(35, 9) = v(31, 9) + v(32, 9) + v(34, 9);
    v(34, 3) = v(34, 9);
    v(35, 3) = v(31, 3) + v(32, 3) + v(34, 3);
    // The month's top-up to whole cents by the digit after rounding to one decimal, as the month
    // line it stands for is rounded.
    const Festkomma summe = v(32, 3) + v(34, 3);
    const int64_t ziffer = rundengerade(summe * 10) % 10;
    v(10, 10) = Festkomma::ausganzzahl(abschneiden(summe) + (ziffer > 4 ? 1 : 0));
}

void atzseitenregistrieren() {
    // ---- Page 83, the guaranteed percentages of the working year (entry e stands for 70 + e)
    seitenbauerregistrieren("atzvorgabenzeigen", atzvorgabenzeigen);
    feldzweig(vorgaben, "combo", Poolereignis::klick, [](Steuerelement& liste) {
        if (vorgabenaufbau) return;
        const int eintrag = liste.listenindex();
        if (eintrag >= 0 && liste.index() == 1) atzaufstockungangestellte = 70 + eintrag;
        if (eintrag >= 0 && liste.index() == 2) atzaufstockungbeamte = 70 + eintrag;
        dateivorgang(jahresvorgabenspeichern);
    });
    klickzweig(vorgaben, "SSCommand1", [] { verweisoeffnen("000", "altersteilzeitzuschlagsverordnung"); });
    klickzweig(vorgaben, "SSCommand2", [] { linksatzoeffnen("030", 754); });
    klickzweig(vorgaben, "SSCommand3", [] { verweisoeffnen("000", "@alttzg"); });
    klickzweig(vorgaben, "SSCommand4", [] {
        // The percentages are stored already; the sheet shows the month computed with them.
        seiteschliessenblattzeigen();
        monatberechnen();
        dienstaufrufen(rechendienste.rechenblattanzeigen);
    });
    klickzweig(vorgaben, "SSCommand5", [] {
        for (int box : {1, 2}) tablett().steuer("combo", box).listenindexsetzen(13);
    });
    klickzweig(vorgaben, "SSCommand6", [] { verweisoeffnen("110", "A/Altersteilzeit/Index"); });

    // ---- Page 199, the employees' sheet
    feldzweig(angestellte, "ssScroll1", Poolereignis::aenderung, [](Steuerelement& bar) {
        const int wert = bildlaufwert(bar);
        if (wert == 68 || wert == 69 || wert == atzaufstockungangestellte) return;
        atzaufstockungangestellte = wert;
        tarifaufstockungneuberechnen();
        angestelltenblattneu();
    });
    feldzweig(angestellte, "MSFlexGrid1", Poolereignis::klick, [](Steuerelement& gitter) {
        const int r = gitter.gitter().zeile();
        if (r >= 21) {
            tablettschliessen();
            return;
        }
        if (r < 11 || r == 18 || r == 19) return;
        // Rows 11 to 17 and 20 are the lines whose category the sheet can change.
        dienstaufrufen(speicherdienste.hauptfensterverbergen);
        const int n = r - 1;
        int16_t& kategorie = atzmerker[static_cast<size_t>(n - 7)];
        kategorie = static_cast<int16_t>(kategorie >= 12 || kategorie < 0 ? 0 : kategorie + 1);
        if (formulargeladen("form1"))
            if (Steuerelement* knopf = formular("form1").suchen("bru", n)) knopf->beschriftungsetzen(atzkategorietext(kategorie));
        aenderungscode = 800 + n;
        atzmerkerwert = kategorie;
        monatneuberechnen();
        angestelltenblattneu();
    });
    klickzweig(angestellte, "SSCommand1", [] { progressfensteroeffnen(2); });
    klickzweig(angestellte, "SSCommand2", [] { tablettdienstausfuehren(tablettdienste.atzhinweisdrucken); });
    klickzweig(angestellte, "SSCommand3", hilfeoeffnen);
    klickzweig(angestellte, "SSCommand4", [] {
        // The trial percentages of the sheet are not kept: the stored ones come back.
        tablettschliessen();
        seitencode = 0;
        atzaufstockungangestellte = jahresvorgabenpuffer.atzaufstockungangestellte + 70;
        atzaufstockungbeamte = jahresvorgabenpuffer.atzaufstockungbeamte + 70;
        monatberechnen();
        dienstaufrufen(speicherdienste.hauptfensterzeigen);
    });
    klickzweig(angestellte, "SSCommand5", [] { tablettdienstausfuehren(tablettdienste.atzberechnungdrucken); });
    klickzweig(angestellte, "SSCommand6", [] { progressfensteroeffnen(1); });
    klickzweig(angestellte, "SSCommand7", [] { tablettdienstausfuehren(tablettdienste.exportfensterzeigen); });

    // ---- Page 200, the civil servants' sheet
    feldzweig(beamte, "ssScroll1", Poolereignis::aenderung, [](Steuerelement& bar) {
        int wert = bildlaufwert(bar);
        const bool stichtag = Fallkopf[4] >= 0 && Fallkopf[4] <= 4 && stammwerte.atzaltvereinbarung == -1;
        if (stichtag && wert < 70) {
            // Under the cut-off rule the guarantee does not fall below 80 %.
            bar.wertsetzen(80);
            if (atzaufstockungbeamte == 80) return;  // taken by the change that setting raised
            wert = 80;
        } else if (wert < 70 || wert == atzaufstockungbeamte) {
            return;
        }
        atzaufstockungbeamte = wert;
        beamtenblattneu();
    });
    auto teilzeitnehmen = [](int wert) {
        atzteilzeitprozent = wert;
        Rechenspalte[3] = wert * 100000;
        beamtenblattneu();
    };
    feldzweig(beamte, "ssScroll2", Poolereignis::aenderung, [teilzeitnehmen](Steuerelement& bar) {
        const int wert = bildlaufwert(bar);
        // While the builder sets the bar's range the counter stands at 0.
        if (wert == 49 || wert == 101 || schleifenzaehler <= 0) return;
        if (atzteilzeitprozent > 50 && wert == atzteilzeitprozent) return;
        teilzeitnehmen(wert);
    });
    feldzweig(beamte, "ssScroll2", Poolereignis::bildlauf, [teilzeitnehmen](Steuerelement& bar) {
        const int wert = bildlaufwert(bar);
        // 100 while dragging waits for the release.
        if (wert == 49 || wert == 100) return;
        if (atzteilzeitprozent > 50 && wert == atzteilzeitprozent) return;
        teilzeitnehmen(wert);
    });
    klickzweig(beamte, "SSCommand1", [] {
        // The tried part-time percentage goes into the case like a change of line 3.
        atzteilzeitprozent = static_cast<int32_t>(rundengerade(Rechenspalte[3] / 100000.0));
        Eingabespalte[3] = Rechenspalte[3];
        tablettschliessen();
        aenderungscode = 203;
        aenderungsbetrag = Eingabespalte[3];
        monatneuberechnen();
    });
    klickzweig(beamte, "SSCommand2", [] { tablettdienstausfuehren(tablettdienste.aufstockungdrucken); });
    klickzweig(beamte, "SSCommand3", hilfeoeffnen);
    klickzweig(beamte, "SSCommand4", tablettschliessen);
    klickzweig(beamte, "SSCommand5", [] { progressfensteroeffnen(1); });
}

}  // namespace soldara
