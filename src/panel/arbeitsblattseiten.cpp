// The controls of the transition worksheets on the panel: the vested amounts (page 179), the
// salary comparison (page 300) and the end-step worksheets (pages 400 to 402). The worksheets'
// layouts, chains and prints belong to the transition worksheets and reach the panel through
// `tablettdienste`.

#include "panel/arbeitsblattseiten.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "calc/dienste.h"
#include "calc/fortschreibung.h"
#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/festkomma.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "panel/seitengitter.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"

namespace soldara {

std::array<Vergleichsseite, 2> vergleichsseiten{};
int vergleichsseite = 1;
int besitzstandszeile = 0;
int besitzstandsart = 0;
int besitzstandssperre = 0;
std::array<double, besitzstandszeilen> besitzstandsbetraege{};
std::array<double, besitzstandszeilen> besitzstandsfaktoren{};

namespace {

constexpr int besitzstand = 179;
constexpr int vergleich = 300;

Steuerelement& s(const char* name, int index = -1) { return tablett().steuer(name, index); }

// The chain follows every change of the worksheet's fields, as the decimal fields' shared
// handling does; without a worksheet there is nothing to follow.
void ketteberechnen() { dienstaufrufen(tablettdienste.besitzstandsketteberechnen); }

void hauptknopfbeschriften(int zeile, const std::string& text) {
    if (formulargeladen("form1"))
        if (Steuerelement* knopf = formular("form1").suchen("z", zeile)) knopf->beschriftungsetzen(text);
}

// Button 4 names the area whose factors the worksheet uses: "West" or "O s t".
void gebietwechseln() {
    Steuerelement& knopf = s("SSCommand4");
    knopf.beschriftungsetzen(knopf.beschriftung() == "West" ? "O s t" : "West");
    for (int i = 1; i <= 11; ++i) {
        besitzstandfaktorsetzen(i, 0);
        besitzstandbetragsetzen(i, 0);
    }
    s("zeile", 4).sichtbarsetzen(false);
    s("SSCommand5").sichtbarsetzen(true);
    tablettdienstausfuehren(tablettdienste.besitzstandsblattzeigen);
    ketteberechnen();
}

// The adjusted vested amount of the row valid for the month goes into sheet line 9 (check box 0
// ticked) or line 14. Amounts adjusted for the West must not reach a case in the East, nor the
// reverse: the pay tables of the transition were not yet alike.
void uebertragen() {
    const bool ost = s("SSCommand4").beschriftung() == "O s t";
    Steuerelement& hinweis = s("zeile", 4);
    if (ost != (ostgebiet == 1)) {
        hinweis.schriftgroessesetzen(8);
        hinweis.fettsetzen(false);
        // Four lines of 8 points in the button's place, from just below the last row and no
        // lower than the panel's foot.
        const int32_t oben = s("SSCommand5").oben() - 60;
        hinweis.lagesetzen(100, oben, tablett().breite() - 200, std::min<int32_t>(900, tablett().hoehe() - oben));
        hinweis.beschriftungsetzen(std::string("Bei der Überleitung vom BAT zum TVöD/TV-L waren die\r") +
                                   "Ost-Tarife noch nicht auf dem Niveau der West-Tarife.\r" +
                                   "Deshalb fällt die Anpassung unterschiedlich aus und\r" +
                                   (ost ? "Ost-Beträge dürfen nicht in ein Westland übertragen werden."
                                        : "West-Beträge dürfen nicht in ein Ostland übertragen werden."));
        hinweis.sichtbarsetzen(true);
        s("SSCommand5").sichtbarsetzen(false);
        return;
    }
    hinweis.sichtbarsetzen(false);
    // Without a row in force (a month before every date, or the year view) there is no amount to
    // take; an earlier computation's row would carry a wrong one.
    if (besitzstandszeile < 0 || besitzstandszeile > 11 || Fallkopf[20] < 0 || Fallkopf[20] > 11) {
        meldung("Für diesen Monat gilt keine Zeile.");
        return;
    }
    const int32_t betrag = static_cast<int32_t>(rundengerade(besitzstandbetrag(besitzstandszeile) * 100));
    if (s("Check", 0).wert() == 1) {
        hauptknopfbeschriften(9, auswahleintrag(9, 2));
        Fallkopf[9] = 2;
        aenderungscode = 109;
        aenderungswert = 2;
        monatneuberechnen();
        // The calculation takes line 9 from the entry: the amount goes into both, as a typed one.
        Rechenspalte[9] = Eingabespalte[9] = betrag;
        aenderungsbetrag = betrag;
        aenderungscode = 209;
        monatneuberechnen();
    } else {
        const std::string text = "Besitzstandszulage (angepasst)";
        hauptknopfbeschriften(13, text);
        stammwerte.zeilentext14 = text;
        Fallkopf[13] = 0;
        aenderungscode = 113;
        aenderungswert = 0;
        monatneuberechnen();
        Rechenspalte[13] = Eingabespalte[13] = betrag;
        aenderungsbetrag = betrag;
        aenderungscode = 213;
        monatneuberechnen();
    }
}

// Either check box switches to the other kind of vested amount; the clicks its own ticking raises
// are held off by the guard. The number field then shows the case's stored amount of that kind
// (lines 13 and 14 of the master record's own amounts, as the master-data page keeps them).
void besitzstandsartwechseln() {
    if (besitzstandssperre == -1) return;
    besitzstandssperre = -1;
    s("Check", 0).wertsetzen(0);
    s("Check", 1).wertsetzen(0);
    besitzstandsart = besitzstandsart == 0 ? 1 : 0;
    s("Check", besitzstandsart).wertsetzen(1);
    besitzstandssperre = 0;
    const int32_t cent = stammwerte.stammzeilenbetraege[besitzstandsart == 1 ? 14 : 13];
    besitzstandbetragsetzen(0, cent / 100.0);
    ketteberechnen();
}

void vergleichsseiteladen(int seite) {
    vergleichsseite = seite;
    tablettdienstausfuehren(tablettdienste.vergleichsspalteladen);
}

// The caption names the view the next click shows.
void sichtwechseln() {
    Steuerelement& knopf = s("SSCommand3");
    const bool zumarbeitgeber = knopf.beschriftung() == "Arbeitgeber-Sicht";
    knopf.beschriftungsetzen(zumarbeitgeber ? "Arbeitnehmer-Sicht" : "Arbeitgeber-Sicht");
    arbeitgebersicht = zumarbeitgeber ? 1 : 0;
    vergleichsseiteladen(1);
    vergleichsseiteladen(2);
    tablettdienstausfuehren(tablettdienste.vergleichszeilenbeschriften);
}

// Boxes 0 to 2 set side A's level, month and year, 3 to 5 side B's; they count only once the
// page is complete, which its first button shows.
void seitewaehlen(Steuerelement& liste) {
    if (!s("SSCommand1").sichtbar()) return;
    const int box = liste.index(), eintrag = liste.listenindex();
    if (box >= 0 && box <= 5 && eintrag >= 0) {
        Vergleichsseite& seite = vergleichsseiten[static_cast<size_t>(box / 3)];
        if (box % 3 == 0) seite.ebene = eintrag;
        if (box % 3 == 1) seite.monatsindex = eintrag;
        if (box % 3 == 2) {
            const std::string jahr = liste.eintrag(eintrag);
            int wert = 0;
            const auto [ende, fehler] = std::from_chars(jahr.data(), jahr.data() + jahr.size(), wert);
            if (fehler != std::errc{} || ende != jahr.data() + jahr.size()) return;
            seite.jahr = wert;
        }
        vergleichsseiteladen(box / 3 + 1);
        return;
    }
    vergleichsseiteladen(vergleichsseite);
}

}  // namespace

void besitzstandbetragsetzen(int k, double euro) {
    if (k < 0 || k >= besitzstandszeilen) return;
    besitzstandsbetraege[static_cast<size_t>(k)] = euro;
    s("tdbnumber", k).wertsetzen(euro);
}

void besitzstandfaktorsetzen(int k, double faktor) {
    if (k < 0 || k >= besitzstandszeilen) return;
    besitzstandsfaktoren[static_cast<size_t>(k)] = faktor;
    s("Dezi", k).wertsetzen(faktor);
}

double besitzstandbetrag(int k) {
    return k >= 0 && k < besitzstandszeilen ? besitzstandsbetraege[static_cast<size_t>(k)] : 0.0;
}

void arbeitsblattseitenregistrieren() {
    // ---- Page 179, the vested amounts
    klickzweig(besitzstand, "SSCommand1", [] { verweisoeffnen("110", "D/Dynamisierung"); });
    klickzweig(besitzstand, "SSCommand2", [] { tablettdienstausfuehren(tablettdienste.besitzstandsblattdrucken); });
    klickzweig(besitzstand, "SSCommand3", tablettschliessen);
    klickzweig(besitzstand, "SSCommand4", gebietwechseln);
    klickzweig(besitzstand, "SSCommand5", uebertragen);
    feldzweig(besitzstand, "opt", Poolereignis::klick, [](Steuerelement&) { ketteberechnen(); });
    feldzweig(besitzstand, "Check", Poolereignis::klick, [](Steuerelement& kasten) {
        if (kasten.index() == 0 || kasten.index() == 1) besitzstandsartwechseln();
    });

    // ---- Page 300, the salary comparison
    klickzweig(vergleich, "SSCommand1", [] { verweisoeffnen("111", "20480"); });
    klickzweig(vergleich, "SSCommand2", [] { tablettdienstausfuehren(tablettdienste.gehaltsvergleichdrucken); });
    klickzweig(vergleich, "SSCommand3", sichtwechseln);
    klickzweig(vergleich, "SSCommand4", tablettschliessen);
    klickzweig(vergleich, "SSCommand5", [] { tablettdienstausfuehren(tablettdienste.exportfensterzeigen); });
    feldzweig(vergleich, "combo", Poolereignis::klick, seitewaehlen);

    // ---- Pages 400 to 402, the end-step worksheets
    for (int seite : {400, 401, 402}) klickzweig(seite, "SSCommand2", seiteschliessenblattzeigen);
}

}  // namespace soldara
