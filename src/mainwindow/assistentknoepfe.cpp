#include "mainwindow/assistentknoepfe.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/beschriftungseditor.h"
#include "mainwindow/blattereignisse.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/monatsanzeige.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/fallbestand.h"
#include "storage/fallverwaltung.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

// The row whose box the wizard opens at step button i (2 to 12), as its step table walks them.
constexpr std::array<int, 13> schrittzeilen = {-1, -1, 2, 4, 5, 6, 1, 3, 7, 9, 8, 11, 10};

constexpr int gesperrteicons[] = {0, 1, 3, 4, 7, 8, 10, 11};

// What the wizard started from and what it took: the case and month shown before, and the spare
// case it took into use (0: none), so that Escape can put things back.
int vorherfall = 0;
int vorhermonat = 1;
int assistentfall = 0;

void fensterzeigen(const char* name) {
    if (!formularangemeldet(name)) {
        entschuldigung();
        return;
    }
    formular(name).zeigen(Anzeigeart::nichtmodal, &form1());
}

void datummelden() {
    // The date stands on the sheet's line 07; its calculator is the icon at the end of that line.
    meldung("Der Überleitungsrechner funktioniert nur,\nwenn Sie in Zeile 07 den Beginn des\nBesoldungsdienstalters "
            "angegeben haben.\nSie können ihn mit dem Symbol am Ende der Zeile 07 berechnen.",
            "Bitte Zeile 07 ergänzen");
}

// The pay-transfer window switches the case to June while it loads; June's pay scheme decides
// whether there is anything to transfer.
void besuegoeffnen() {
    fensterzeigen("BesÜG");
    const bool zulaessig = Fallkopf[4] == 0 || (Fallkopf[4] == 4 && Fallkopf[5] >= 0 && Fallkopf[5] <= 1);
    if (formulargeladen("BesÜG") && !zulaessig) {
        formular("BesÜG").entladen();
        meldung("Im Juni 2009 gibt es keine überzuleitende Besoldung.", "Überleitung?");
    }
}

bool bdadatumvorhanden() {
    std::string d = trimmen(stammsatz.stufenbeginn);
    return !d.empty() && d != "__.__.____";
}

void bereichezeigen(bool an) {
    Formular& f = form1();
    for (int i = 1; i <= 5; ++i) f.steuer("Abereich", i).sichtbarsetzen(an);
    for (int i : {11, 12}) f.steuer("Abereich", i).aktivsetzen(an);
}

// Left of step button i (2 to 13) on a strip that begins at the start button's left edge: the
// one-digit lines narrower than the two-digit ones.
int32_t schrittknopflinks(const Steuerelement& start, int i) {
    return start.links() + (i <= 10 ? (i - 2) * 215 : 8 * 215 + (i - 10) * 255);
}

void sheetwiederherstellen() {
    Formular& f = form1();
    for (int w = 2; w <= 13; ++w) f.steuer("wiz", w).sichtbarsetzen(false);
    // The right half of the sheet, hidden while the wizard ran, comes back with the window's colour.
    f.steuer("SSPanel1").sichtbarsetzen(true);
    f.hintergrundfarbesetzen(systemfarbe_knopfflaeche);
}

void schrittleistezeigen(int knopf) {
    Formular& f = form1();
    if (knopf < 0) {
        sheetwiederherstellen();
        return;
    }
    if (knopf == 0) {
        for (int w = 2; w <= 12; ++w) {
            Steuerelement& s = f.steuer("wiz", w);
            s.sichtbarsetzen(true);
            s.aktivsetzen(true);
            s.hintergrundfarbesetzen(systemfarbe_knopfflaeche);
        }
        return;
    }
    // The open step in the colour of the working level's button, not clickable; nothing after it
    // but the end button.
    Steuerelement& offen = f.steuer("wiz", knopf);
    offen.hintergrundfarbesetzen(f.steuer("modi", std::clamp(arbeitsebene, 0, 2)).hintergrundfarbe());
    offen.aktivsetzen(false);
    for (int w = knopf + 1; w <= 12; ++w) f.steuer("wiz", w).sichtbarsetzen(false);
    Steuerelement& zwoelf = f.steuer("wiz", 12);
    f.steuer("wiz", 13).linkssetzen(knopf < 12 ? f.steuer("wiz", knopf + 1).links() : zwoelf.links() + zwoelf.breite());
}

}  // namespace

void assistentstarten() {
    Formular& f = form1();
    vorherfall = fallnummer;
    vorhermonat = monatsnummer;
    f.steuer("Wizard").sichtbarsetzen(false);
    f.steuer("wiz", 2).sichtbarsetzen(false);
    f.steuer("wiz", 3).sichtbarsetzen(false);
    f.steuer("wiz", 13).linkssetzen(f.steuer("wiz", 2).links());
    f.steuer("wiz", 13).sichtbarsetzen(true);
    f.steuer("bdabeginn").sichtbarsetzen(false);
    for (int i : gesperrteicons) f.steuer("extra", i).aktivsetzen(false);
    f.steuer("tdbnumber1").aktivsetzen(false);
    monatsreiterwahl = 0;
    dateivorgang(monatwaehlen);
    Fallkopf[20] = 0;
    zeilenwahl = 0;
    Fallkopf[0] = static_cast<int16_t>(fallanzahl - 1);
    dienstaufrufen(hauptdienste.auswahlboxzeigen);
    dateivorgang(auswahlanwenden);
    assistentschritt = 0;
    // The spare case at the end of the list is chosen: it is taken into use and a new spare follows.
    Gitter& g = f.steuer("zgrid").gitter();
    if (g.zeilen() < fallanzahl) g.zeilensetzen(fallanzahl);
    const int reserve = fallanzahl;
    g.zellewaehlen(fallanzahl - 1, 1);
    auswahlgridklicken();
    assistentfall = fallnummer == reserve && fallanzahl == reserve + 1 ? reserve : 0;
    f.steuer("Eingabefeld").sichtbarsetzen(true);
    zeilenwahl = 0;
    umbenennungszeile = 0;
    beschriftungseditoroeffnen();
    for (int k = 0; k <= 6; ++k) f.steuer("z", k).sichtbarsetzen(false);
    bereichezeigen(false);
    f.hintergrundfarbesetzen(f.steuer("SSPanel1").hintergrundfarbe());
    f.steuer("SSPanel1").sichtbarsetzen(false);
}

void assistentschrittklicken(int i) {
    Formular& f = form1();
    if (i == 2) {
        assistentschritt = 0;
        zeilenwahl = 2;
        dienstaufrufen(hauptdienste.auswahlboxzeigen);
        f.steuer("z", 0).sichtbarsetzen(true);
        f.steuer("z", 2).beschriftungsetzen("Bitte rechts auswählen. ");
        f.steuer("z", 2).sichtbarsetzen(true);
        // Line 2 lies in the first area: without it the request to choose on the right is not seen.
        // The date field of that area waits for its own step.
        f.steuer("Abereich", 1).sichtbarsetzen(true);
        f.steuer("bdabeginn").sichtbarsetzen(false);
        assistentschritt = 2;
        return;
    }
    // The step table of the wizard expects rows 9, 8 and 11 behind the buttons 10 to 12.
    int r;
    switch (i) {
        case 3: r = 2; break;
        case 4: r = 4; break;
        case 5: r = 5; break;
        case 6: r = 6; break;
        case 7: r = 1; break;
        case 8: r = 3; break;
        case 9: r = 7; break;
        case 10: r = 9; break;
        case 11: r = 8; break;
        case 12: r = 11; break;
        case 13: r = 100; break;
        default: return;
    }
    if (r == 100) {
        sheetwiederherstellen();
        bereichezeigen(true);
        f.steuer("bdabeginn").sichtbarsetzen(true);
        for (int k : gesperrteicons) f.steuer("extra", k).aktivsetzen(true);
        f.steuer("tdbnumber1").aktivsetzen(true);
        for (int k = 0; k <= 12; ++k) f.steuer("z", k).sichtbarsetzen(true);
        f.steuer("Wizard").sichtbarsetzen(true);
        auswahlboxschliessen();
    } else {
        bereichezeigen(false);
    }
    assistentschritt = r;
    zeilenwahl = r == 100 ? 0 : r;
    dateivorgang(auswahlanwenden);
}

void assistentabbrechen() {
    const int fall = assistentfall;
    assistentfall = 0;
    assistentschrittklicken(13);
    // Only the case the wizard took goes, through the one deletion of cases (all levels of the
    // year, in one journalled swap); the spare behind it moves up into its place.
    if (fall < 1 || fall != fallnummer || fall + 1 != fallanzahl) return;
    const int vorher = fallanzahl;
    fallloeschen(fall);
    if (fallanzahl == vorher) return;  // refused or failed; its message has been shown
    const int zurueck = std::clamp(vorherfall, 1, std::max(1, fallanzahl));
    fallnummer = fallnummereingabe = zurueck;
    Fallkopf[0] = static_cast<int16_t>(zurueck - 1);
    monatsnummer = std::clamp(vorhermonat, 1, 13);
    Fallkopf[20] = static_cast<int16_t>(monatsnummer - 1);
    const bool bisherigeaenderung = programmaenderung;
    programmaenderung = true;
    dienstaufrufen(speicherdienste.fallnummerfeldsetzen, zurueck);
    programmaenderung = bisherigeaenderung;
    monatsreiterwahl = monatsnummer - 1;
    dateivorgang(monatwaehlen);
}

void tvdklicken() {
    const int p = Fallkopf[4];
    if (p == 0 || p == 4) {
        if (!bdadatumvorhanden()) {
            datummelden();
            return;
        }
        if (p == 4 && Fallkopf[5] > 1) {
            meldung("Im Juni 2009 gibt es keine überzuleitende Besoldung.", "Überleitung?");
            return;
        }
        besuegoeffnen();
    } else if (p == 1 || p == 6 || p == 7) {
        meldung("Derzeit ohne Funktion", "Leer");
    } else if ((p >= 10 && p <= 13) || p == 15 || p == 16 || (p >= 28 && p <= 35)) {
        std::string text =
            "Der Assistent für die Überleitung vom BAT in den TVöD und den TV-L ist in dieser Ausgabe nicht enthalten, weil "
            "die Tariftabellen der Jahre 2005 und 2006 nicht mehr mitgeliefert werden.\r"
            "Die Ausgabe des Vorjahres mit diesem Assistenten ist kostenlos erhältlich";
        text += hauptdienste.programmseitehinweis ? hauptdienste.programmseitehinweis() : std::string(".");
        meldung(text, "S o r r y . . . .");
    } else if (p == 14) {
        if (arbeitsjahr >= 2010 && stammsatz.stammsatzmerker != 22) {
            meldung("Hier können die Überleitungsdaten aufgerufen werden,\ndie im Jahr 2009 gespeichert und ins\nJahr 2010 "
                    "übertragen worden sind.\nDies ist bisher nicht geschehen.",
                    "Bitte Überleitung im Jahr 2009 durchfürhen");
            return;
        }
        fensterzeigen("Sozialumstieg");
    }
}

void ueberleitenklicken() {
    const int p = Fallkopf[4];
    if (p >= 0 && p <= 4) {
        if (Fallkopf[2] == 5)
            fensterzeigen("Bremen");
        else if (bdadatumvorhanden())
            besuegoeffnen();
        else
            datummelden();
    } else if (p == 14) {
        fensterzeigen("Sozialumstieg");
    }
}

void assistentknoepfeanlegen(Formular& f) {
    Steuerelement& start = f.anlegen(Steuerart::knopf, "Wizard");
    start.lagesetzen(8160, 60, 2600, 300);
    start.beschriftungsetzen("Einen neuen Fall anlegen");
    start.beiKlick([](Steuerelement&) {
        if (realgesperrt()) return;
        assistentstarten();
    });
    // The step strip takes the place of the start button, which the wizard hides: buttons for
    // lines 2 to 12 side by side, the end button after the open step.
    for (int i = 2; i <= 13; ++i) {
        Steuerelement& w = f.anlegen(Steuerart::knopf, "wiz", i);
        w.lagesetzen(schrittknopflinks(start, i), start.oben(), i <= 9 ? 225 : 255, start.hoehe());
        w.schriftsetzen(Schrift{"MS Sans Serif", 7.5, false, false, false});
        if (i == 13) {
            w.bildnamesetzen("schliessen");
            w.hinweistextsetzen("Assistenten beenden und das ganze Blatt zeigen");
        } else {
            // The button of a step carries the number the sheet prints on the line whose box the
            // step opens: the wizard walks the rows in its own order, not in the sheet's.
            const std::string nummer = zeilennummertext(schrittzeilen[static_cast<size_t>(i)]);
            w.beschriftungsetzen(nummer.substr(nummer[0] == '0' ? 1 : 0));
            w.hinweistextsetzen("Zurück zu Zeile " + nummer);
        }
        w.sichtbarsetzen(false);
    }
    f.feld("wiz").beiKlick([](Steuerelement& s) { assistentschrittklicken(s.index()); });
    auswahlanzeige.schrittleistezeigen = schrittleistezeigen;
    f.steuer("TVD").beiKlick([](Steuerelement&) { tvdklicken(); });
    f.steuer("TVD").beiMauseintritt([](Steuerelement&) {
        int p = Fallkopf[4];
        if ((p >= 8 && p <= 16) || (p >= 28 && p <= 35))
            tipzeigen("i05. Assistent für die Überleitung von der BAT-Vergütung zur TVöD-Tariftabelle.");
        else if (p == 0 || p == 1 || p == 6 || p == 7)
            tipzeigen("i05. Überleitungsrechner für die Überleitung der Besoldung der Bundesbeamten zum 1.7.2009");
    });
    f.steuer("ueberleiten").beiKlick([](Steuerelement&) { ueberleitenklicken(); });
}

}  // namespace soldara
