#include "printing/ableitungsseiten.h"

#include <cmath>
#include <exception>

#include "calc/dienste.h"
#include "calc/lohnsteuer.h"
#include "calc/monatsstand.h"
#include "calc/jahreswerte.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "calc/steuerberechnung.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/betrag.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/textsatz.h"
#include "mainwindow/rechenblatt.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenladen.h"
#include "panel/parameterseiten/abzugsseite.h"
#include "panel/seitenverteiler.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

constexpr int32_t orange = 0x00C0FF;      // &H0000C0FF&
constexpr int32_t gelb = 0x00FFFF;        // &H0000FFFF&
constexpr int32_t blassgelb = 0xC0FFFF;   // &H00C0FFFF&
constexpr int32_t hellrot = rgbfarbe(255, 0, 0);
constexpr int32_t hellgruen = rgbfarbe(128, 255, 128);
constexpr int32_t hellcyan = rgbfarbe(128, 255, 255);
constexpr int32_t kvgelb = rgbfarbe(255, 255, 192);
constexpr int32_t blassgruen = rgbfarbe(192, 255, 192);
constexpr int32_t blasscyan = rgbfarbe(192, 255, 255);

bool imhintergrund() { return anlagedruckmodus == 41; }

// The shortest decimal text with a decimal comma (38,5).
std::string kurzzahl(double wert) { return zahlformatieren(wert, ""); }

std::string euro(int64_t cent) { return zahlformatieren(static_cast<double>(cent) / 100.0, "###,##0.00"); }

int32_t feld(int64_t wert) {
    return static_cast<int32_t>(std::clamp<int64_t>(wert, INT32_MIN, INT32_MAX));
}

Steuerelement& zeile(int i) { return tablett().steuer("zeile", i); }
Steuerelement& kasten(int i) { return tablett().steuer("Kasten", i); }

// A record of the year's text catalogue with its full 35 characters; empty when it cannot be read.
std::string katalog(int nummer) {
    try {
        return textsatzlesen(textkatalog, static_cast<size_t>(nummer));
    } catch (const std::exception&) {
        return {};
    }
}

std::string optionstext(int zeile, int option) { return trimmen(auswahleintrag(zeile, option)); }

// ---- page 6

// A part month shows how the pay was raised to a full month, in days (the stored day counts
// carry five decimals).
bool teilmonat() { return tagefaktor < 1.0F && Fallkopf[22] == 0 && steuerklasse < 20; }

std::string steuerbetrag(int64_t cent) { return betragtextbilden(feld(cent)).ergebnis + "   "; }

}  // namespace

void steuerableitungaufbauen() {
    static constexpr const char* texte[34] = {
        "Berechnung der Steuern",
        "1.  BRUTTOGEHALT",
        "2.   -   davon steuerfrei",
        "3.  +   steuerpflichtige ATV-Umlage",
        "4.  -    davon versteuert AG pauschal",
        "5.  +   steuerpflichtige Sachleistungen",
        "6.  +   steuerpflichtige Geldleistungen",
        "7.   -   AG versteuert pauschal",
        "8.   -   AN versteuert pauschal",
        "9.   -   str.freie Beträge §§ 3, 40 EStG",
        "10. = STEUERPFL. ENTGELT",
        "11. +/- Betrag lt. Lohnsteuerkarte",
        "12.  -  Einmalzahlung",
        "13.  -  Anteil d.Einmalzahl.an 3-4",
        "14. =  zu versteuern vom lfd. Entgelt",
        "15. Nr. 14 = voller Monat",
        "16. Lohnsteuer aus Nr. 15",
        "17. Solizuschl. aus Nr. 15",
        "18. Kirchenstr. aus Nr. 15",
        "19. Pauschale Lohnsteuer aus Nr. 8",
        "20.  5,5 % Solizuschlag aus Nr. 19",
        "",
        "Steuerberechnung aus der Einmalzahlung",
        "22. Str.pfl.Entgelt i.d. Vormonaten",
        "",
        "24. = vorauss. Jahresentgelt \"ohne\"",
        "25. + Einmalzahlung (Nr.12 + Nr.13)",
        "26. = vorauss. Jahresentgelt \"mit\"",
        "27. jeweils +/- Jahresbeträge lt.LStKarte",
        "28. Lohnsteuer aus Nr. 24 mit 27",
        "29. Lohnsteuer aus Nr. 26 mit 27",
        "30. mehr (Nr. 29 minus Nr. 28)",
        "31. 5,5 % Soli-Zuschlag aus Nr. 30",
        "",
    };
    for (int i = 0; i <= 33; ++i) zeile(i).beschriftungsetzen(texte[i]);
    if (teilmonat()) {
        const std::string c = kurzzahl(Rechenspalte[2] / 100000.0);
        const std::string p = tageskuerzung == 1000 ? c : kurzzahl(Rechenspalte[3] / 100000.0);
        const std::string faktor = c + " * " + p;
        zeile(15).beschriftungsetzen("15. Nr. 14 / " + p + " * " + c + " = voller Monat");
        for (int i = 16; i <= 18; ++i) zeile(i).beschriftungsetzen(std::string(texte[i]) + " / " + faktor);
        if (tagestabellemonat()) {
            // The taxes of a part month come from the daily table on the pay of one day, times
            // the days; the full month of row 15 serves the one-time payments.
            const std::string tage = kurzzahl(Rechenspalte[3] / 100000.0);
            for (int i = 16; i <= 18; ++i) {
                std::string text = texte[i];
                text.replace(text.rfind("Nr. 15"), 6, "Nr. 14 / " + tage + " (Tagestabelle) * " + tage);
                zeile(i).beschriftungsetzen(text);
            }
        }
    }
    const std::string kirche = Fallkopf[36] == 3 ? "0,0" : zahlformatieren(kirchensteuersatz.alsdouble(), "0.0");
    zeile(21).beschriftungsetzen("21.  " + kirche + " %   Kirchensteuer aus Nr. 19");
    const int restmonate = 12 - std::clamp<int>(Fallkopf[20], 0, 12);
    zeile(24).beschriftungsetzen("23. + " + std::to_string(restmonate) + " restliche Monate ohne Einmalz.");
    zeile(33).beschriftungsetzen("32. " + kurzzahl(100.0 * lohnsteuer::kirchensteueranteil.alsdouble()) +
                                 "    % Kirchensteuer aus Nr. 30");
    if (imhintergrund()) return;

    Formular& f = tablett();
    // The 34 rows and the buttons below them share the panel's height; a row never grows past
    // its text's height, and boxes of neighbouring rows do not cover each other.
    const int32_t schritt = std::clamp<int32_t>((f.hoehe() - 520) / 34, 200, 228);
    const int32_t knopfoben = 100 + 34 * schritt + 20;
    for (int k = 0; k <= 33; ++k) {
        zeile(k).lagesetzen(200, schritt * k + 100, 6000, std::min<int32_t>(230, schritt));
        Steuerelement& b = kasten(k);
        b.lagesetzen(f.breite() - 1600, schritt * k + 100, 1500, std::min<int32_t>(250, schritt + 25));
        b.hintergrundfarbesetzen(systemfarbe_fenster);
        b.vordergrundfarbesetzen(0);
    }
    Steuerelement& titel = zeile(0);
    titel.lagesetzen(200, 50, 4200, schritt + 75);
    titel.schriftgroessesetzen(12);
    titel.fettsetzen(true);
    zeile(22).breitesetzen(4200);
    zeile(22).fettsetzen(true);
    for (int k : {16, 19, 31}) kasten(k).hintergrundfarbesetzen(orange);
    for (int k : {17, 20, 32}) kasten(k).hintergrundfarbesetzen(gelb);
    for (int k : {18, 21, 33}) kasten(k).hintergrundfarbesetzen(blassgelb);
    const auto w = static_cast<int32_t>(std::lround((f.breite() - 400) / 2.0));
    Steuerelement& drucken = f.steuer("SSCommand1");
    drucken.beschriftungsetzen("Drucken");
    drucken.lagesetzen(100, knopfoben, w, 300);
    drucken.schriftgroessesetzen(10);
    drucken.sichtbarsetzen(true);
    Steuerelement& zu = f.steuer("SSCommand2");
    zu.beschriftungsetzen("Schließen");
    zu.lagesetzen(w + 300, knopfoben, w, 300);
    zu.schriftgroessesetzen(10);
    zu.sichtbarsetzen(true);
}

void steuerableitungfuellen() {
    // The page writes nothing: an implausible earlier-employment pay is the tax step's to clear,
    // and the rows of the annual method show the figures the step taxed.
    const auto s = [](int n) { return int64_t{steuerzeilen[static_cast<size_t>(n)]}; };
    const int64_t rest = 12 - std::clamp<int>(Fallkopf[20], 0, 12);
    // Box k of the page; the sums are formed in 64 bits, so a large year cannot wrap.
    const int64_t betraege[34] = {
        0,     s(1),  s(2),  s(5),  s(6),  s(37), s(38), s(39), s(40), s(41),  // rows 0 to 9
        s(7),  s(4),  s(3),  s(28), s(8),  s(9),  s(10), s(11), s(12), s(30),  // rows 10 to 19
        s(31), s(32), 0,                                                        // rows 20 to 22
        s(16) - s(15), s(15), s(16), s(17), s(18), rest * s(4) + s(42),         // rows 23 to 28
        s(19), s(20), s(21), s(22), s(23)};                                     // rows 29 to 33
    for (int k = 1; k <= 33; ++k)
        if (k != 22) kasten(k).beschriftungsetzen(steuerbetrag(betraege[k]));
    for (int k = 31; k <= 33; ++k) kasten(k).vordergrundfarbesetzen(hellrot);
    for (int k = 0; k <= 33; ++k) {
        zeile(k).sichtbarsetzen(true);
        kasten(k).sichtbarsetzen(k != 0 && k != 22);
    }
}

// ---- page 29: the month table of the contribution ceilings below the rows

// Euros of the table: KV charged, ceiling, left over, then the same for RV; row m the month with
// index m, row 13 the totals of the left-over columns, row 14 an earlier employment's rest. Kept
// in a table of the page's own: the shared work table belongs to the calculations that fill it.
std::array<std::array<double, 6>, 15> grenzentabelle{};

std::string grenzentext(double euro) { return zahlformatieren(euro, "###,##0.00") + "   "; }

void bemessungsgrenzentabellezeigen() {
    Formular& f = tablett();
    Steuerelement& flex = f.steuer("MSFlexGrid1");
    flex.sichtbarsetzen(false);
    // Below both columns: the right one's last box and the left one's last (empty) row.
    const int32_t oben = std::max(kasten(24).oben() + kasten(24).hoehe(), zeile(12).oben() + zeile(12).hoehe()) + 20;
    flex.lagesetzen(0, oben, f.breite(), std::max(0, f.hoehe() - oben));
    flex.schriftgroessesetzen(10);
    flex.hintergrundfarbesetzen(f.hintergrundfarbe());
    Gitter& g = flex.gitter();
    g.leeren();
    g.zeilensetzen(21);
    g.spaltensetzen(7);
    g.festspaltensetzen(1);
    g.festzeilensetzen(5);
    g.bildlaufleistensetzen(Gitter::leisten_keine);
    const int32_t spalte = (flex.breite() - 200) / 7;
    for (int s = 0; s < 7; ++s) g.spaltenbreitesetzen(s, spalte + (s == 2 || s == 5 ? 35 : 0));
    // Nineteen rows of text, two thin separators and a little more for the heads and totals, all
    // inside the panel: the table has no scroll bars.
    const int32_t h = std::max<int32_t>(0, (flex.hoehe() - 30 - 450) / 19);
    for (int z = 0; z < 21; ++z) {
        const int32_t mehr = z == 0 || z == 19 || z == 20 ? 50 : z == 1 ? 60 : 0;
        g.zeilenhoehesetzen(z, z == 4 || z == 18 ? 50 : h + mehr);
    }
    flex.hoehesetzen(19 * h + 450);

    const char* kopf[4][7] = {
        {"Monat", "K R A N K E N V E R S I C H E R U N G", "K R A N K E N V E R S I C H E R U N G",
         "K R A N K E N V E R S I C H E R U N G", "R E N T E N V E R S I C H E R U N G",
         "R E N T E N V E R S I C H E R U N G", "R E N T E N V E R S I C H E R U N G"},
        {"", "verbeitragt", "Bemess.Grenze", "ungenutzt", "verbeitragt", "Bemess.Grenze", "ungenutzt"},
        {"", "", "", "Sp.3 - Sp.2", "", "", "Sp.6 - Sp.5"},
        {"1", "2", "3", "4", "5", "6", "7"}};
    for (int z = 0; z < 4; ++z)
        for (int s = 0; s < 7; ++s) {
            g.textmatrixsetzen(z, s, kopf[z][s]);
            g.zellausrichtungsetzen(z, s, 2);
        }
    g.verbindungsartsetzen(Gitter::verbinden_frei);
    for (int z : {0, 5, 19, 20}) g.zeileverbindensetzen(z, true);
    g.textmatrixsetzen(5, 0, "s. Icon Zeile 1");
    g.textmatrixsetzen(5, 1, "aus früherem Arbeitsverhältnis");
    g.textmatrixsetzen(5, 2, "aus früherem Arbeitsverhältnis");
    for (auto [z, text] : {std::pair{19, "Verwendbar in Folgemonaten"}, {20, "Im lfd. Monat wurden verwendet"}})
        for (int s : {1, 2, 4, 5}) {
            g.textmatrixsetzen(z, s, text);
            g.zellausrichtungsetzen(z, s, 1);
        }
    monatsnamensetzen();
    for (int m = 0; m < 12; ++m) g.textmatrixsetzen(6 + m, 0, trimmen(monatsnamen[static_cast<size_t>(m)]));

    grenzentabelle = {};
    const auto ebene = std::clamp(arbeitsebene, 0, 2);
    const auto e = static_cast<size_t>(ebene);
    // The earlier employment's rests as stored: the calculation carried them as they are.
    grenzentabelle[14][2] = stammsatz.vorkvgrenzrest[e] / 100.0;
    grenzentabelle[14][5] = stammsatz.vorrvgrenzrest[e] / 100.0;
    g.textmatrixsetzen(5, 3, grenzentext(grenzentabelle[14][2]));
    g.textmatrixsetzen(5, 6, grenzentext(grenzentabelle[14][5]));

    const auto ost = static_cast<size_t>(ostschalter == 1 ? 1 : 0);
    const double kvgrenze = kvbemessungsgrenze[ost] / 100.0, rvgrenze = rvbemessungsgrenze[ost] / 100.0;
    // In the year view every month comes from its record; otherwise the current month comes from
    // the calculation just made.
    const int aktuell = Fallkopf[20] >= 0 && Fallkopf[20] <= 11 ? Fallkopf[20] : -1;
    const int letzter = aktuell >= 0 ? aktuell : 11;
    for (int m = 0; m <= letzter; ++m) {
        auto& zeile = grenzentabelle[static_cast<size_t>(m)];
        double kv = 0, rv = 0;
        if (m == aktuell) {
            kv = svzeilen[14] / 100.0;
            rv = svzeilen[17] / 100.0;
        } else {
            const Monatsauszug a = monatsauszuglesen(m + 1);
            kv = a.rechenspalte[29] / 100.0;
            rv = a.rechenspalte[28] / 100.0;
        }
        // The current month shows the ceiling the calculation applied, after the day factor.
        zeile[0] = kv;
        zeile[1] = kv > 0 ? (m == aktuell ? kvmonatsgrenze / 100.0 : kvgrenze) : 0;
        zeile[3] = rv;
        zeile[4] = rv > 0 ? (m == aktuell ? rvmonatsgrenze / 100.0 : rvgrenze) : 0;
        // The change of the carried rest in that month, as the calculation stored it: the column
        // then adds up to the carry after the last month shown.
        const int64_t kvvorher = m == 0 ? stammsatz.vorkvgrenzrest[e] : stammsatz.kvgrenzrestvon(ebene, m - 1);
        const int64_t rvvorher = m == 0 ? stammsatz.vorrvgrenzrest[e] : stammsatz.rvgrenzrestvon(ebene, m - 1);
        zeile[2] = (stammsatz.kvgrenzrestvon(ebene, m) - kvvorher) / 100.0;
        zeile[5] = (stammsatz.rvgrenzrestvon(ebene, m) - rvvorher) / 100.0;
        for (int s = 0; s < 6; ++s) g.textmatrixsetzen(6 + m, s + 1, grenzentext(zeile[static_cast<size_t>(s)]));
    }
    for (size_t s : {size_t{2}, size_t{5}}) {
        double summe = grenzentabelle[14][s];
        for (size_t m = 0; m <= 12; ++m) summe += grenzentabelle[m][s];
        grenzentabelle[13][s] = summe;
    }
    g.textmatrixsetzen(19, 3, grenzentext(grenzentabelle[13][2]));
    g.textmatrixsetzen(19, 6, grenzentext(grenzentabelle[13][5]));
    g.textmatrixsetzen(20, 3, grenzentext(svzeilen[13] / 100.0));
    g.textmatrixsetzen(20, 6, grenzentext(svzeilen[16] / 100.0));
    g.zellhintergrundsetzen(19, 3, kvgelb);
    g.zellhintergrundsetzen(19, 6, kvgelb);
    g.zellhintergrundsetzen(20, 3, hellgruen);
    g.zellhintergrundsetzen(20, 6, hellcyan);
    flex.sichtbarsetzen(true);
}

void svableitungaufbauen() {
    std::array<std::string, 29> texte{};
    for (int r = 0; r <= 7; ++r) texte[static_cast<size_t>(r)] = katalog(3773 + r);
    texte[8] = "8.  -  Anteil von 7 an 3";
    for (int r = 9; r <= 13; ++r) texte[static_cast<size_t>(r)] = katalog(3772 + r);
    texte[13] = trimmen(texte[12]) + " " + trimmen(texte[13]);
    texte[12].clear();
    texte[14] = "-  in der Krankenversicherung";
    texte[15] = "    -  verwendet werden";
    texte[16] = "   somit krankenversicherungspflichtig";
    texte[17] = "-  in der Rentenversicherung ";
    texte[18] = "    -  verwendet werden";
    texte[19] = "   somit rentenversicherungspflichtig";
    monatsnamensetzen();
    const auto monat = static_cast<size_t>(std::clamp<int>(Fallkopf[20], 0, 12));
    texte[0] = trimmen(texte[0]) + " " + zeichenanfang(monatsnamen[monat], 3) + ". " + std::to_string(arbeitsjahr);

    const std::string kvbasis = euro(svzeilen[14]), rvbasis = euro(svzeilen[17]);
    texte[20] = Fallkopf[52] > 1 ? knopfbeschriftung(52) : knopfbeschriftung(52) + " " + knopfbeschriftung(53) + " aus " + kvbasis;
    texte[21] = optionstext(38, Fallkopf[38]);
    if (Fallkopf[38] <= 1) texte[21] += " aus             " + kvbasis;
    texte[22] = optionstext(39, Fallkopf[39]);
    if (Fallkopf[39] <= 0) texte[22] += " aus          " + rvbasis;
    texte[23] = optionstext(40, Fallkopf[40]);
    if (Fallkopf[40] <= 0) texte[23] += " aus    " + rvbasis;
    texte[24] = optionstext(26, Fallkopf[26]);
    for (int r = 0; r <= 24; ++r) zeile(r).beschriftungsetzen(texte[static_cast<size_t>(r)]);
    const int zeilen[5] = {37, 38, 39, 40, 26};
    for (int r = 20; r <= 24; ++r)
        kasten(r).beschriftungsetzen(euro(-int64_t{Rechenspalte[static_cast<size_t>(zeilen[r - 20])]}) + "  ");
    if (imhintergrund()) return;

    Formular& f = tablett();
    // The right column starts below the title, in rows a little closer than the left one, so that
    // the ceiling table below it keeps rows tall enough for its text.
    constexpr int32_t rechtsschritt = 240;
    for (int r = 0; r <= 24; ++r) {
        const bool links = r <= 12;
        int32_t oben = links ? 600 + 260 * r : 740 + rechtsschritt * (r - 13);
        if (r >= 17 && r <= 19) oben += 50;
        if (r >= 20) oben += rechtsschritt;
        Steuerelement& z = zeile(r);
        z.lagesetzen(links ? 100 : 5300, oben, links ? (r == 0 ? 3200 : 4500) : 4100, 260);
        z.sichtbarsetzen(true);
        Steuerelement& b = kasten(r);
        b.lagesetzen(links ? 3300 : 9400, oben + (r >= 17 && r <= 19 ? 50 : 0), 1500, links ? 280 : 260);
        b.hintergrundfarbesetzen(systemfarbe_fenster);
        b.vordergrundfarbesetzen(0);
        b.sichtbarsetzen(true);
    }
    zeile(13).breitesetzen(std::max(0, f.breite() - 5300 - 100));
    for (int r = 20; r <= 24; ++r) kasten(r).vordergrundfarbesetzen(hellrot);
    for (int r = 25; r <= 28; ++r) {
        zeile(r).beschriftungsetzen("");
        kasten(r).beschriftungsetzen("");
    }
    Steuerelement& titel = zeile(0);
    titel.lagesetzen(titel.links(), 460, 8000, titel.hoehe());
    titel.fettsetzen(true);
    titel.schriftgroessesetzen(12);
    const auto w = static_cast<int32_t>(std::lround((f.breite() - 400) / 3.0));
    const std::pair<const char*, const char*> knoepfe[3] = {{"SSCommand1", "Drucken"}, {"SSCommand3", "Hilfe"}, {"SSCommand2", "Schließen"}};
    for (int k = 0; k < 3; ++k) {
        Steuerelement& b = f.steuer(knoepfe[k].first);
        b.beschriftungsetzen(knoepfe[k].second);
        b.lagesetzen(100 + k * (w + 100), 30, w, 350);
        b.schriftgroessesetzen(10);
        b.sichtbarsetzen(true);
    }
    if (seitencode != 8 && seitencode != 178) bemessungsgrenzentabellezeigen();
}

void svableitungfuellen() {
    constexpr int elemente[11] = {1, 2, 4, 5, 28, 29, 3, 27, 6, 7, 8};
    for (int r = 1; r <= 11; ++r)
        kasten(r).beschriftungsetzen(betragtextbilden(svzeilen[static_cast<size_t>(elemente[r - 1])]).ergebnis + "  ");
    for (int r = 14; r <= 19; ++r)
        kasten(r).beschriftungsetzen(betragtextbilden(svzeilen[static_cast<size_t>(r - 2)]).ergebnis + "  ");
    const std::pair<int, int32_t> farben[] = {{10, hellgruen}, {11, hellcyan}, {14, kvgelb},     {15, hellgruen},
                                              {16, hellgruen}, {17, kvgelb},   {18, hellcyan},   {19, hellcyan},
                                              {20, hellgruen}, {21, blassgruen}, {22, hellcyan}, {23, blasscyan}};
    for (auto [r, farbe] : farben) kasten(r).hintergrundfarbesetzen(farbe);
    for (int r = 0; r <= 24; ++r) {
        zeile(r).sichtbarsetzen(true);
        kasten(r).sichtbarsetzen(r != 0 && r != 12 && r != 13);
    }
}

namespace {

// Builds a page out of sight, as the annex does, and reads its captions.
std::vector<std::pair<std::string, std::string>> ausserhalbbilden(void (*aufbauen)(), void (*fuellen)(), int zeilen) {
    const int16_t vorher = anlagedruckmodus;
    anlagedruckmodus = 41;
    aufbauen();
    fuellen();
    anlagedruckmodus = vorher;
    std::vector<std::pair<std::string, std::string>> ergebnis;
    for (int i = 0; i < zeilen; ++i) ergebnis.emplace_back(zeile(i).beschriftung(), kasten(i).beschriftung());
    return ergebnis;
}


}  // namespace

std::vector<std::pair<std::string, std::string>> steuerableitungbilden() {
    return ausserhalbbilden(steuerableitungaufbauen, steuerableitungfuellen, 34);
}

std::vector<std::pair<std::string, std::string>> svableitungbilden() {
    return ausserhalbbilden(svableitungaufbauen, svableitungfuellen, 25);
}

void ableitungsseitenregistrieren() {
    seitenbauerregistrieren("steuerableitungaufbauen", steuerableitungaufbauen);
    seitenbauerregistrieren("steuerableitungfuellen", steuerableitungfuellen);
    seitenbauerregistrieren("svableitungaufbauen", svableitungaufbauen);
    seitenbauerregistrieren("svableitungfuellen", svableitungfuellen);
    // The open page always shows the last calculation; a rebuild writes over it in place.
    seitenaktualisiererregistrieren(6, [] {
        steuerableitungaufbauen();
        steuerableitungfuellen();
    });
    seitenaktualisiererregistrieren(29, [] {
        svableitungaufbauen();
        svableitungfuellen();
    });
    // Their buttons and the clicks that close them are the panel's branches of pages 6 and 29.
    tablettdienste.steuerableitungbilden = steuerableitungbilden;
    tablettdienste.svableitungbilden = svableitungbilden;
}

}  // namespace soldara
