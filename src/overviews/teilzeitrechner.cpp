#include "overviews/teilzeitrechner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/form1.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

Formular& fenster() { return formular("Form3"); }
Steuerelement& steuer(const char* name) { return fenster().steuer(name); }
Steuerelement& knopf(int n) { return fenster().steuer("SSCommand" + std::to_string(n)); }

constexpr int gitterzeilen = 54;
constexpr int32_t weiss = rgbfarbe(255, 255, 255);

Teilzeitvergleichssatz satz;
Teilzeitvergleich vergleich;
// The case and month the view was built for: a run for another one rebuilds the view first.
int vergleichsfall = 0;
int vergleichsmonat = -1;
// The weekly hours (1/100,000 hours) and days the fields last took: a refused text brings them
// back into the field, and the comparison runs only on taken values, never on text as typed.
int64_t stundengenommen = 0;
int64_t tagegenommen = 0;
// True while a field is taken: the message of a refusal may move the focus, which must not take
// the same text a second time.
bool nimmt = false;
// The fields' own limits: 1 to 300 hours with five decimals, 1 to 31 days.
constexpr int64_t stundenskala = 100000;
constexpr int64_t hoechststunden = 300 * stundenskala;
constexpr int64_t hoechsttage = 31;

std::string option(int zeile) { return auswahleintrag(zeile, Fallkopf[static_cast<size_t>(zeile)]); }
std::string betragtext(int64_t cent) { return zahlformatieren(static_cast<double>(cent) / 100.0, "###,##0.00"); }

// Column 0 of rows 3 to 53; an empty text is a separator row.
std::string zeilentext(int r) {
    if (r >= 3 && r <= 15) {
        const int z = r + 4;
        if (z == 11 && Fallkopf[4] < 5 && Fallkopf[11] == 13)
            return zahlformatieren(Rechenspalte[60] / 100.0, "##0.00") + " " + trimmen(option(11));
        return option(z);
    }
    switch (r) {
    case 17: return option(20);
    case 19: return option(23);
    case 20: return option(24);
    case 21: return "st.pfl. Anteil der ATV-Umlage";
    case 22: return "SV-pfl. Anteil der ATV-Umlage";
    case 24: return option(33);
    case 25: return option(35);
    case 26: return option(36);
    case 27: return "KV-Beitrag";
    case 28: return option(38);
    case 29: return option(39);
    case 30: return option(40);
    case 31: return formulargeladen("form1") ? form1().steuer("z", 41).beschriftung() : std::string();
    case 32: return option(26);
    case 33: return option(34);
    case 34: return option(42);
    case 35: return option(43);
    case 36: return option(44);
    case 38: return option(45);
    case 40: return "Bruttogehalt";
    case 41: return "+ AG-Anteil Krankenversicherung";
    case 42: return "+ AG-Anteil Pflegeversicherung";
    case 43: return "+ AG-Anteil Renteversicherung";
    case 44: return "+ AG-Anteil Arbeitslosenvers.";
    case 45: return Fallkopf[4] < 8 ? "+ Umlage an die Pensionskasse" : "+ AG-Anteil an der ATV-Umlage";
    case 46: return "+ AG-Anteil am ATV-Beitrag";
    case 47: return "+ ATV-Sanierungsgeld";
    case 48: return "+ ATZ-Aufstockung";
    case 49: return "+ Übernommene Steuern";
    case 50: return "+ Sonstiges (Z.25,26,44-46)";
    case 52: return "= ARBEITGEBERAUFWAND (ohne U1,U2,U3)";
    default: return {};
    }
}

// Headers of column 3 by the kind of the days entry (row 22 of the sheet).
const char* drittkopf(int art, int zeile) {
    if (art <= 1) return zeile == 0 ? "Teilmonatsgehalt" : "Bruchteilfaktor";
    if (art <= 3) return zeile == 0 ? "ATZ-Gehalt" : "ATZ-Faktor";
    if (art == 4) return zeile == 0 ? "Ruhegehalt" : "Anp.Faktor";
    return "";
}

bool duenn(int r) { return r == 16 || r == 18 || r == 23 || r == 37 || r == 39 || r == 51 || r == 53; }
bool hoch(int r) { return r <= 2 || r == 17 || r == 52; }

// Row heights from the grid's height: one fiftieth each, the header and total rows 40 twips
// higher, the separators thin. A window too low for that gets lower rows, never a scroll bar.
int32_t zeilenhoehensetzen(Gitter& g, int32_t gitterhoehe, int32_t verfuegbar) {
    auto setzen = [&](int32_t hoehe) {
        const int32_t h = std::max<int32_t>(hoehe / 50, 60);
        int32_t summe = 0;
        for (int r = 0; r < gitterzeilen; ++r) {
            const int32_t zh = duenn(r) ? 20 : hoch(r) ? h + 40 : h;
            g.zeilenhoehesetzen(r, zh);
            summe += zh;
        }
        return summe + 50;
    };
    int32_t summe = setzen(gitterhoehe);
    if (summe > verfuegbar && verfuegbar > 0) {
        // 47 rows carry the base height; the rest is fixed.
        const int32_t fest = 5 * 40 + 7 * 20 + 50;
        summe = setzen(std::max<int32_t>((verfuegbar - fest) * 50 / 47, 0));
    }
    return summe;
}

int32_t zeilenoben(const Gitter& g, int zeile) {
    int32_t y = 0;
    for (int r = 0; r < zeile && r < gitterzeilen; ++r) y += g.zeilenhoehe(r);
    return y;
}

void vergleichsrasterfaerben(Gitter& g) {
    for (int r = 3; r <= 52; ++r) {
        for (int c = 1; c <= 2; ++c) g.zellhintergrundsetzen(r, c, grundfarbe(r <= 18 ? 15 : 7));
        g.zellhintergrundsetzen(r, 3, grundfarbe(14));
        g.zellhintergrundsetzen(r, 4, grundfarbe(7));
        for (int c = 1; c <= 4; ++c) g.zellvordergrundsetzen(r, c, grundfarbe(0));
    }
    for (int r : {17, 37, 51})
        for (int c = 1; c <= 4; ++c) g.zellhintergrundsetzen(r, c, grundfarbe(14));
    for (int r : {17, 37, 52})
        for (int c = 1; c <= 3; ++c) {
            g.zellfettsetzen(r, c, true);
            g.zellhintergrundsetzen(r, c, grundfarbe(15));
        }
    g.zellfettsetzen(51, 4, false);
}

void vergleichzeigen() {
    Gitter& g = steuer("MSFlexGrid1").gitter();
    const Vergleichsspalte* spalten[4] = {&vergleich.vollzeit, &vergleich.teilzeit, &vergleich.teilmonat, &vergleich.differenz};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < vergleichszeilen; ++i)
            g.textmatrixsetzen(vergleichsgitterzeile(i), c + 1, betragtext((*spalten[c])[static_cast<size_t>(i)]));
    g.textmatrixsetzen(2, 2, faktortext(vergleich.teilzeitfaktor));
    g.textmatrixsetzen(2, 3, faktortext(vergleich.tagefaktor));
    vergleichsrasterfaerben(g);
    Steuerelement& stunden = steuer("MSFlexGrid2");
    if (Fallkopf[21] != 0) {
        stunden.sichtbarsetzen(false);
        return;
    }
    // A kind of part time without a per-hour rule keeps what the grid held.
    if (!vergleich.stundenwerte) return;
    Gitter& s = stunden.gitter();
    for (size_t i = 0; i < 3; ++i) {
        s.textmatrixsetzen(static_cast<int>(i) + 1, 1, zahlformatieren(vergleich.jestundevoll[i], "###,##0.00") + " EURO");
        s.textmatrixsetzen(static_cast<int>(i) + 1, 2, zahlformatieren(vergleich.jestundeteil[i], "###,##0.00") + " EURO");
    }
}

// The view belongs to one case month; the main window may have moved on while it was open.
bool ansichtpasst() { return vergleichsfall == fallnummer && vergleichsmonat == Fallkopf[20]; }
bool monatrechenbar() { return Fallkopf[20] >= 0 && Fallkopf[20] <= 11 && Rechenspalte[1] != 0 && Rechenspalte[3] != 0; }

void vergleichlaufen() {
    if (!ansichtpasst()) {
        if (monatrechenbar()) teilzeitrechneraufbauen();
        return;
    }
    bildschirmzeigersetzen(Mauszeiger::sanduhr);
    {
        // No half-filled table on the screen.
        Neuzeichnensperre sperre;
        vergleich = teilzeitvergleichrechnen(satz);
        vergleichzeigen();
    }
    bildschirmzeigersetzen(Mauszeiger::pfeil);
}

void stundensetzen();

void stundenblocklegen(int32_t breite, const Gitter& g, int32_t gitteroben) {
    Steuerelement& label = steuer("Stundenlohn");
    Steuerelement& stunden = steuer("MSFlexGrid2");
    const bool zeigen = Fallkopf[21] == 0;
    label.sichtbarsetzen(zeigen);
    stunden.sichtbarsetzen(zeigen);
    if (!zeigen) return;
    const int32_t links = static_cast<int32_t>(std::lround(0.7 * breite)) + 100;
    const int32_t rest = breite - links - 100;
    label.lagesetzen(links, gitteroben + zeilenoben(g, 22), std::min<int32_t>(4000, rest), g.zeilenhoehe(22));
    label.hintergrundfarbesetzen(Farbtabelle[15]);
    label.beschriftungsetzen("Es entfallen auf eine Arbeitsstunde:");
    const int32_t sbreite = static_cast<int32_t>(std::lround(0.3 * breite)) - 200;
    stunden.lagesetzen(links, gitteroben + zeilenoben(g, 23), sbreite, 1500);
    Gitter& s = stunden.gitter();
    s.leeren();
    s.zeilensetzen(4);
    s.spaltensetzen(3);
    s.festzeilensetzen(1);
    s.festspaltensetzen(1);
    s.festfarbesetzen(Farbtabelle[15]);
    s.bildlaufleistensetzen(Gitter::leisten_keine);
    stunden.hintergrundfarbesetzen(weiss);
    for (int c = 0; c < 3; ++c) s.spaltenbreitesetzen(c, sbreite / 3);
    for (int r = 0; r < 4; ++r) s.zeilenhoehesetzen(r, 1500 / 4 - 10);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c) s.zellausrichtungsetzen(r, c, 2);
    s.textmatrixsetzen(1, 0, "Brutto");
    s.textmatrixsetzen(2, 0, "Netto");
    s.textmatrixsetzen(3, 0, "AG-Aufwand");
    s.textmatrixsetzen(0, 1, "bei Vollzeit");
    s.textmatrixsetzen(0, 2, "bei Teilzeit");
}

}  // namespace

const Teilzeitvergleichssatz& teilzeitvergleichssatz() { return satz; }
const Teilzeitvergleich& letzterteilzeitvergleich() { return vergleich; }

void teilzeitrechneraufbauen() {
    Formular& f = fenster();
    // The view computes the month the main window holds, never another case's.
    uebersichtsfall = fallnummer;
    vergleichsfall = fallnummer;
    vergleichsmonat = Fallkopf[20];
    satz = teilzeitvergleichssatzbilden();
    vergleich = {};
    steuer("HScroll1").sichtbarsetzen(false);

    const int32_t breite = f.innenbreite();
    Steuerelement& gitter = steuer("MSFlexGrid1");
    Gitter& g = gitter.gitter();
    g.leeren();
    g.zellformateleeren();
    const int32_t gbreite = static_cast<int32_t>(std::lround(0.7 * breite));
    const auto hoehe = static_cast<int32_t>(std::lround(0.95 * f.hoehe()));
    gitter.lagesetzen(0, 0, gbreite, hoehe);
    g.spaltensetzen(5);
    g.zeilensetzen(gitterzeilen);
    g.festzeilensetzen(3);
    g.festspaltensetzen(1);
    g.festfarbesetzen(Farbtabelle[0]);
    g.bildlaufleistensetzen(Gitter::leisten_keine);
    gitter.hintergrundfarbesetzen(weiss);
    for (int r = 0; r < gitterzeilen; ++r)
        for (int c = 0; c < 5; ++c) g.zellschriftgroessesetzen(r, c, 8);
    // Amounts right-aligned in every column, as a grid aligns numbers of its own accord.
    g.spaltenausrichtungsetzen(0, 0);
    for (int c = 1; c <= 4; ++c) g.spaltenausrichtungsetzen(c, 1);
    gitter.hoehesetzen(zeilenhoehensetzen(g, hoehe, f.innenhoehe()));
    g.spaltenbreitesetzen(0, static_cast<int32_t>(0.4 * gbreite));
    for (int c = 1; c <= 4; ++c) g.spaltenbreitesetzen(c, static_cast<int32_t>(0.15 * gbreite));

    f.beschriftungsetzen(trimmen(stammsatz.fallname) +
                         "    -   D R U C K V O R L A G E   und   T E I L Z E I T R E C H N E R");
    const int art = Fallkopf[22];
    g.textmatrixsetzen(0, 1, "Vollzeitgehalt");
    g.textmatrixsetzen(0, 2, "Teilzeitgehalt");
    g.textmatrixsetzen(0, 3, drittkopf(art, 0));
    g.textmatrixsetzen(0, 4, "Differenz zum ");
    g.textmatrixsetzen(1, 2, "Teilzeitfaktor");
    g.textmatrixsetzen(1, 3, drittkopf(art, 1));
    g.textmatrixsetzen(1, 4, "Vollzeitgehalt");
    g.textmatrixsetzen(2, 2, faktortext(teilzeitfaktor));
    g.textmatrixsetzen(2, 3, faktortext(tagefaktor));
    for (int r = 3; r < gitterzeilen; ++r) g.textmatrixsetzen(r, 0, zeilentext(r));
    gitter.sichtbarsetzen(true);

    stundenblocklegen(breite, g, gitter.oben());

    // The side panel beside the grid.
    const int32_t x = gitter.breite() + 100;
    const int32_t b = std::max<int32_t>(breite - gitter.breite() - 200, 600);
    const int32_t feld = std::min<int32_t>(1100, b / 3);
    Steuerelement& hilfe = steuer("Hilfetext");
    hilfe.lagesetzen(x, 100, b, 1200);
    hilfe.hintergrundfarbesetzen(Farbtabelle[15]);
    hilfe.wortumbruchsetzen(true);
    hilfe.sichtbarsetzen(true);
    struct Eingabe {
        const char* feld;
        const char* bezeichnung;
        int32_t oben;
        int zeile;       // the sheet row whose option names the kind of entry
        int32_t menge;   // the full-time hours or calendar days, times 100,000
    };
    const Eingabe eingaben[2] = {{"effektiv", "Bezeichnung", 1400, 21, Rechenspalte[0]},
                                 {"Bruch", "Bruchbezeichnung", 1800, 22, Rechenspalte[2]}};
    for (const Eingabe& e : eingaben) {
        steuer(e.feld).lagesetzen(x, e.oben, feld, 315);
        steuer(e.feld).sichtbarsetzen(true);
        Steuerelement& l = steuer(e.bezeichnung);
        l.lagesetzen(x + feld, e.oben, std::min<int32_t>(4000, b - feld), 315);
        l.hintergrundfarbesetzen(Farbtabelle[15]);
        l.beschriftungsetzen(trimmen(option(e.zeile)) + "  " + zahlformatieren(e.menge / 100000.0, ""));
        l.sichtbarsetzen(true);
    }

    const int32_t oben = gitter.oben();
    const int32_t zeile = g.zeilenhoehe(3);
    const int32_t knopfhoehe = std::clamp<int32_t>(2 * zeile - 40, 240, 400);
    struct Platz {
        int knopf;
        const char* text;  // nullptr: the caption stays
        int32_t oben, einzug;
    };
    const Platz plaetze[] = {{4, "Bruttoteil drucken", oben + zeilenoben(g, 16), 0},
                             {3, "Brutto- und Nettoteil drucken", oben + zeilenoben(g, 36), 0},
                             {2, "Exportieren", oben + zeilenoben(g, 41), 300},
                             {5, nullptr, oben + zeilenoben(g, 43), 300},
                             {1, nullptr, oben + zeilenoben(g, 45), 300},
                             {6, "Alles drucken", oben + zeilenoben(g, 52) - 100, 0}};
    for (const Platz& p : plaetze) {
        Steuerelement& k = knopf(p.knopf);
        if (p.text) k.beschriftungsetzen(p.text);
        k.lagesetzen(x + p.einzug, p.oben, b - 2 * p.einzug, knopfhoehe);
        k.sichtbarsetzen(true);
    }
    Steuerelement& hochrechnung = knopf(7);
    hochrechnung.beschriftungsetzen("Hochrechnung des ATZ-Gehalts");
    const Steuerelement& stunden = steuer("MSFlexGrid2");
    hochrechnung.lagesetzen(x, stunden.oben() + stunden.hoehe() + 50, b, knopfhoehe);
    hochrechnung.sichtbarsetzen(art == 2 || art == 3);

    // The first run: the month's own hours; its days are shown without a second run.
    stundengenommen = Eingabespalte[1];
    tagegenommen = (Eingabespalte[3] + stundenskala / 2) / stundenskala;
    steuer("Bruch").wertsetzen(Eingabespalte[3] / 100000.0);
    stundensetzen();
}

namespace {

// Hours above twice a full-time post are a typing error: one hour, not the limit; below one
// hour, the field's least.
void stundensetzen() {
    if (stundengenommen > 2 * int64_t{Rechenspalte[0]} || stundengenommen < stundenskala) stundengenommen = stundenskala;
    steuer("effektiv").wertsetzen(static_cast<double>(stundengenommen) / stundenskala);
    satz[1] = static_cast<int32_t>(stundengenommen);
    vergleichlaufen();
}

// Takes the text of `feld` into `wert` by the sheet's rules, once.
bool nehmen(Steuerelement& feld, int64_t& wert, int64_t skala, int64_t hoechst) {
    if (nimmt) return false;
    nimmt = true;
    const bool genommen = fensterzahlannehmen(feld, wert, skala, hoechst);
    nimmt = false;
    return genommen;
}

}  // namespace

void teilzeitstundenuebernehmen(bool verlassen) {
    if (seitencode != 45) return;
    const int64_t vorher = stundengenommen;
    if (!nehmen(steuer("effektiv"), stundengenommen, stundenskala, hoechststunden)) return;
    // Enter reruns the comparison; leaving the field only when the hours changed.
    if (!verlassen || stundengenommen != vorher) stundensetzen();
}

void teilzeitbruchuebernehmen(bool verlassen) {
    if (seitencode != 45 || nimmt) return;
    Steuerelement& feld = steuer("Bruch");
    if (Fallkopf[22] == 2 || Fallkopf[22] == 3) {
        feld.wertsetzen(50);
        return;
    }
    const int64_t vorher = tagegenommen;
    if (!nehmen(feld, tagegenommen, 1, hoechsttage) || (verlassen && tagegenommen == vorher)) return;
    // Not more days than the month has; no days is the smallest fraction of a day.
    int64_t tage = tagegenommen * stundenskala;
    if (tage > Rechenspalte[2]) {
        tage = Rechenspalte[2];
        tagegenommen = tage / stundenskala;
        feld.wertsetzen(static_cast<double>(tage) / stundenskala);
    }
    satz[3] = static_cast<int32_t>(std::max<int64_t>(tage, 1));
    vergleichlaufen();
}

}  // namespace soldara
