/*
 * Builds three panel pages about the supplementary pension: the levy per sheet row (172), the cost
 * comparison (201) and the year's fund rates and limits (65). On page 65 a number passes from its
 * field into satzwerte or grenzwerte; rates and list choices go on into the chosen fund's row of
 * the working table. Closing the page with its button writes table and limits to storage and
 * recalculates the cases. atvzeilenbauen and atvkastenfuellen renew the captions and amounts of
 * the pension statement on the panel. atvseitenregistrieren ties builders, buttons and fields
 * together and has to run before the pages can react.
 */
#include "panel/parameterseiten/atvseiten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <functional>

#include "calc/atvaufwand.h"
#include "calc/atvzeilen.h"
#include "calc/jahresvorgabewerte.h"
#include "calc/jahreswerte.h"
#include "calc/parameterdateien.h"
#include "calc/rechenstand.h"
#include "common/anteil.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/textsatz.h"
#include "common/auswahllisten.h"
#include "common/betrag.h"
#include "common/festkomma.h"
#include "mainwindow/hauptdienste.h"
#include "panel/feldhandler.h"
#include "panel/parameterseiten/parametergitter.h"
#include "panel/seitenaufruf.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/dialoge.h"
#include "platform/zahlformat.h"
#include "storage/einstellungen.h"
#include "storage/jahresabschluss.h"
#include "storage/jahresvorgaben.h"

namespace soldara {

namespace {

// Gives nullptr when the main window is not loaded, and callers test the result for a control that
// was not found as well.
Steuerelement* hauptsteuer(const char* name, int index = -1) {
    if (!formulargeladen("form1")) return nullptr;
    return formular("form1").suchen(name, index);
}

std::string getrimmt(std::string s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string zeilenknopftext(int zeile) {
    Steuerelement* z = hauptsteuer("z", zeile);
    return z ? getrimmt(z->beschriftung()) : std::string();
}

// The top of sheet row `zeile` in the main window: its button in the area that holds it.
int32_t zeilenoben(int zeile) {
    // A control's top counts from its container, so the container's own top is added. One level of
    // nesting is covered; a missing button gives 0.
    Steuerelement* z = hauptsteuer("z", zeile);
    if (!z) return 0;
    return z->oben() + (z->behaelter() ? z->behaelter()->oben() : 0);
}

// The height a line of the page may take: the pitch of the sheet's rows, at most 300.
int32_t zeilenabstand() {
    // Row 8 stands for the pitch of the sheet. A button height of 240 gives 255, one of 330 is
    // capped at 300, and without the button 300 is used.
    Steuerelement* z = hauptsteuer("z", 8);
    return z ? std::min<int32_t>(300, z->hoehe() + 15) : 300;
}

std::string betrag(int64_t cent) {
    return betragvorzeichentext(cent);
}

// A record of the year's text catalogue, trimmed; empty when the catalogue cannot be read.
std::string katalogtext(int nummer) {
    // An unreadable catalogue costs the page some captions but does not stop it from being built.
    try {
        return getrimmt(textsatzlesen(textkatalog, static_cast<size_t>(nummer)));
    } catch (const std::exception&) {
        return {};
    }
}

Schrift schrift(double groesse, bool fett = false) { return Schrift{"arial", groesse, fett}; }

void schliessen() { tablettschliessen(); }

}  // namespace

// Shows which levy the amounts of sheet rows 7 to 19 bear, and the month's total below them.
// Building the page also writes the results into the shared zvkzeilen, so calling it is more than
// a display.
void versorgungsumlagezeigen() {
    Formular& f = tablett();
    const int32_t breite = f.breite();
    for (int i = 0; i <= 1; ++i) {
        Steuerelement& z = f.steuer("zeile", i);
        z.beschriftungsetzen(i == 0 ? "U M L A G E   F Ü R   D I E" : "B E A M T E N V E R S O R G U N G");
        z.schriftsetzen(schrift(10, true));
        z.lagesetzen(150, i == 0 ? 150 : 450, 4000, 300);
        z.sichtbarsetzen(true);
    }
    const int32_t satz = Rechenspalte[25];
    // Each line lies beside its sheet row and takes no more than a row's height, and its caption
    // ends before the amount: taller or wider, the boxes covered the lines around them.
    const int32_t hoehe = zeilenabstand();
    const int32_t kastenlinks = breite - 1350;
    // The caption starts at 150, so this width ends it 60 before the amount box. On a panel 4500
    // wide the box starts at 3150 and the caption ends at 3090.
    const int32_t textbreite = std::min<int32_t>(4000, kastenlinks - 210);
    // Rows lower than the 300 twips of a 10-point line take a size that fits them.
    const double groesse = hoehe >= 300 ? 10 : 7;
    for (int n = 7; n <= 19; ++n) {
        auto k = static_cast<size_t>(n - 7);
        int64_t umlage = 0;
        std::string text;
        // -1 marks a row that bears the levy. The rate counts in ten-thousandths: 645 is a factor
        // of 0.0645, so 2,000.00 euros (200000 cents) give 12900 cents. Other rows still get a
        // line, with factor and amount 0.
        if (zvkmerker[k] == -1) {
            umlage = anteilgerade(monatsbetraege[k], Festkomma::ausganzzahl(satz), 10000);
            text = satzalstext(satz / 10000.0) + " x " + zeilenknopftext(n);
        } else {
            text = "0,000 x " + zeilenknopftext(n);
        }
        // Rows without the levy store their 0 as well, which clears what an earlier month or case
        // left there.
        zvkzeilen[static_cast<size_t>(n)] = static_cast<int32_t>(umlage);
        Steuerelement& z = f.steuer("zeile", n);
        z.wortumbruchsetzen(false);
        z.beschriftungsetzen(getrimmt(text));
        z.schriftsetzen(schrift(groesse));
        const int32_t oben = zeilenoben(n);
        z.lagesetzen(150, oben, textbreite, hoehe);
        z.sichtbarsetzen(true);
        Steuerelement& kasten = f.steuer("Kasten", n);
        kasten.hintergrundfarbesetzen(systemfarbe_fenster);
        kasten.vordergrundfarbesetzen(0);
        kasten.schriftsetzen(schrift(groesse));
        kasten.ausrichtungsetzen(5);
        kasten.lagesetzen(kastenlinks, oben, 1150, hoehe);
        kasten.beschriftungsetzen(betrag(umlage));
        kasten.sichtbarsetzen(true);
    }
    // The total is the month's pension allocation, which may rest on other amounts than the
    // liable lines above.
    // Above the buttons, below the last gross line.
    const int32_t summenoben = std::max(zeilenoben(21) - 400, zeilenoben(19) + hoehe + 15);
    const int32_t knopfoben = std::max(zeilenoben(21), summenoben + std::min<int32_t>(250, hoehe) + 30);
    Steuerelement& gesamt = f.steuer("zeile", 22);
    gesamt.beschriftungsetzen("GESAMTUMLAGE");
    gesamt.schriftsetzen(schrift(groesse));
    gesamt.lagesetzen(150, summenoben, textbreite, std::min<int32_t>(250, hoehe));
    gesamt.sichtbarsetzen(true);
    Steuerelement& summe = f.steuer("Kasten", 22);
    summe.hintergrundfarbesetzen(systemfarbe_fenster);
    summe.vordergrundfarbesetzen(0);
    summe.schriftsetzen(schrift(groesse));
    summe.ausrichtungsetzen(5);
    summe.lagesetzen(kastenlinks, summenoben, 1150, std::min<int32_t>(250, hoehe));
    summe.beschriftungsetzen(betrag(Rechenspalte[31]));
    summe.sichtbarsetzen(true);

    // The code under which atvseitenregistrieren registers the buttons of this page.
    seitencode = 172;
    Steuerelement& hilfe = f.steuer("SSCommand3");
    hilfe.beschriftungsetzen("Hilfe");
    hilfe.lagesetzen(200, knopfoben, (breite - 600) / 2, 400);
    hilfe.sichtbarsetzen(true);
    Steuerelement& zu = f.steuer("SSCommand2");
    zu.beschriftungsetzen("Schließen");
    zu.lagesetzen((breite + 400) / 2, knopfoben, (breite - 600) / 2, 400);
    zu.sichtbarsetzen(true);
}

// Gives the left four fifths of the panel to the grid and the rest to the note and the buttons.
// atvaufwandberechnen supplies the figures, atvaufwandgitterbilden turns them into texts and
// colours, and the loop at the end copies those cell by cell.
void atvaufwandzeigen() {
    Formular& f = tablett();
    const int32_t breite = f.breite(), hoehe = f.hoehe();
    Steuerelement& titel = f.steuer("zeile", 0);
    // A negative case number is raised to 0 before the cast, which would otherwise turn it into a
    // huge index. A number beyond the list gives a title without a name.
    size_t fall = static_cast<size_t>(std::max<int>(0, Fallkopf[0]));
    titel.beschriftungsetzen("Aufwendungen für die ATV-Betriebsrente für " +
                             getrimmt(fall < fallnamen.size() ? fallnamen[fall] : std::string()));
    titel.lagesetzen(500, 30, 8400, 360);
    titel.schriftsetzen(schrift(14));
    titel.sichtbarsetzen(true);

    const int32_t l = static_cast<int32_t>(std::lround(0.8 * breite)) + 50;
    const int32_t w = breite - l;
    Steuerelement& notiz = f.steuer("zeile", 1);
    notiz.beschriftungsetzen(
        "Wenn Sie diese Berechnung in der Umstellungsphase vom Umlageverfahren auf das Kapitaldeckungs- verfahren mit "
        "verschiedenen Fallbeispielen (einzustellen unter Abzüge / VBL, ZVK, ATV) aufrufen, können Sie erkennen, wie sich "
        "die Belastungen für die ATV-Betriebs- rente zwischen Arbeitnehmer und Arbeitgeber aktuell verlagern. "
        "Die künftige Mehrbelastung des Arbeitnehmers durch die nachgelagerte Besteuerung des Rentenanteils, der auf "
        "Kapitalbeiträgen beruht, kann auf dieser Seite nicht dargestellt werden.");
    notiz.wortumbruchsetzen(true);
    notiz.schriftsetzen(schrift(9));
    // The note ends above the buttons under it.
    notiz.lagesetzen(l, 400, w, static_cast<int32_t>(std::lround(0.7 * hoehe)) - 450);
    notiz.sichtbarsetzen(true);
    const char* knoepfe[3] = {"Hilfe", "Drucken", "Schließen"};
    const double hoehen[3] = {0.7, 0.75, 0.8};
    for (int k = 0; k < 3; ++k) {
        Steuerelement& b = f.steuer("SSCommand" + std::to_string(k + 1));
        b.beschriftungsetzen(knoepfe[k]);
        b.lagesetzen(l, static_cast<int32_t>(std::lround(hoehen[k] * hoehe)), w, 400);
        b.schriftgroessesetzen(12);
        b.sichtbarsetzen(true);
    }

    const Atvaufwand werte = atvaufwandberechnen();
    // Month indexes 0 to 11 become 1 to 12, so 4 is passed on as 5. The year view's 12, like a
    // value outside the range, is passed on as 12.
    const int monat = Fallkopf[20] >= 0 && Fallkopf[20] <= 11 ? Fallkopf[20] + 1 : 12;
    const Atvaufwandgitter inhalt = atvaufwandgitterbilden(werte, monat, arbeitsjahr);
    Steuerelement& flex = f.steuer("MSFlexGrid1");
    const int32_t gbreite = static_cast<int32_t>(std::lround(0.8 * breite));
    flex.lagesetzen(0, hoehe / 20, gbreite, hoehe - hoehe / 20);
    // The lines' labels and the columns' two-row heads show whole in a somewhat smaller font.
    flex.schriftsetzen(Schrift{"MS Sans Serif", 7.5, false});
    flex.hintergrundfarbesetzen(f.hintergrundfarbe());
    Gitter& g = flex.gitter();
    g.leeren();
    g.zeilensetzen(atvaufwandzeilen);
    g.spaltensetzen(atvaufwandspalten);
    g.festzeilensetzen(2);
    g.festspaltensetzen(1);
    // The label column with 35.2 % and seven columns with 9.25 % add up to 99.95 % of the grid, so
    // the last column is not pushed over the edge.
    g.spaltenbreitesetzen(0, static_cast<int32_t>(std::lround(0.352 * gbreite)));
    for (int s = 1; s < 8; ++s) g.spaltenbreitesetzen(s, static_cast<int32_t>(std::lround(0.0925 * gbreite)));
    const int32_t zh = flex.hoehe() / 31;
    for (int z = 0; z < atvaufwandzeilen; ++z) {
        // Five rows get a fixed low height, the others a thirty-first of the grid. The numbers
        // belong to the row order of atvaufwandgitterbilden and have to follow a change there.
        g.zeilenhoehesetzen(z, (z == 10 || z == 13 || z == 21) ? 160 : (z == 26 || z == 28) ? 150 : zh);
        for (int s = 0; s < atvaufwandspalten; ++s) {
            g.textmatrixsetzen(z, s, inhalt.text[static_cast<size_t>(z)][static_cast<size_t>(s)]);
            int32_t farbe = inhalt.farbe[static_cast<size_t>(z)][static_cast<size_t>(s)];
            // A negative colour means that the content sets none; the cell then turns light grey.
            g.zellhintergrundsetzen(z, s, farbe >= 0 ? farbe : rgbfarbe(238, 238, 238));
            if (z <= 1 && s >= 1) g.zellausrichtungsetzen(z, s, 2);
            if (z >= 2 && s == 0) g.zellausrichtungsetzen(z, s, 0);
        }
    }
    flex.sichtbarsetzen(true);
}

void atvzeilenbauen() {
    Formular& f = tablett();
    // The present caption of row 33 goes into the new texts. They are complete before the loop
    // overwrites the first caption, row 33 included.
    auto texte = atvzeilentexte(f.steuer("zeile", 33).beschriftung());
    for (int i = 0; i < atvzeilenanzahl; ++i) f.steuer("zeile", i).beschriftungsetzen(texte[static_cast<size_t>(i)]);
}

void atvkastenfuellen() {
    Formular& f = tablett();
    auto betraege = atvzeilenbetraege();
    // Row 0 is the heading, so the boxes start at 1. Row 25 has no amount and is emptied rather
    // than skipped, so that no old text stays in its box.
    for (int i = 1; i < atvzeilenanzahl; ++i) {
        Betragtext t = betragtextbilden(betraege[static_cast<size_t>(i)]);
        f.steuer("Kasten", i).beschriftungsetzen(i == 25 ? std::string() : t.ergebnis);
    }
}

namespace {

// What the number fields 1 to 6 and the amount boxes of page 65 hold as taken: rates in
// hundredths of a percent (a 16-bit column), the flat-tax limit and the amounts in cents. The
// fund's row and the year's limits get these, never the text of a field as it is being typed.
std::array<int64_t, 7> satzwerte{};
// Indexed by the number of the Text box; the places of numbers that grenzfeld turns down stay
// unused.
std::array<int64_t, 18> grenzwerte{};
constexpr int64_t hoechstsatz = INT16_MAX;      // 327,67 %
constexpr int64_t hoechstpauschal = 9'999'999;  // 99.999,99 euros
constexpr int64_t hoechstgrenze = 5'000'000;    // 50.000,00 euros, as the year's record takes them

// Boxes 0 to 3 are the West amounts of four rows and 5 to 8 the East amounts of the same rows; 16
// and 17 are the pair in umlagebemessungsgrenzen.
bool grenzfeld(int index) { return (index >= 0 && index <= 3) || (index >= 5 && index <= 8) || index == 16 || index == 17; }

void zahlfeldsetzen(int feld, double wert) {
    // Value and display are set together, because the stored number comes from satzwerte and not
    // from the field. The product needs rounding: 1.15 * 100 falls just short of 115 in binary.
    satzwerte[static_cast<size_t>(feld)] = rundengerade(Festkomma::ausdouble(wert * 100.0));
    tablett().steuer("tdbnumber", feld).wertsetzen(wert);
}

void grenzfeldsetzen(int index, int64_t cent) {
    // Cents are kept as they come and divided for the display alone, so showing an amount does not
    // change it.
    grenzwerte[static_cast<size_t>(index)] = cent;
    tablett().steuer("Text", index).textsetzen(satzalstext(static_cast<double>(cent) / 100.0));
}

}  // namespace

// Builds page 65 around a centred block 4700 wide. The lists are filled before an entry is chosen
// in them, and the fund is chosen after the model lists and number fields are in place, since
// kasseladen writes to both.
void atvvorgabenzeigen() {
    Formular& f = tablett();
    const int32_t x = static_cast<int32_t>(std::lround(f.breite() / 2.0 - 2350));
    auto zeile = [&](int i, const std::string& text, int32_t oben, int32_t breite, double groesse, bool fett = false,
                     int32_t einzug = 0) -> Steuerelement& {
        Steuerelement& z = f.steuer("zeile", i);
        z.beschriftungsetzen(text);
        z.schriftsetzen(schrift(groesse, fett));
        z.lagesetzen(x + einzug, oben, breite - einzug, groesse >= 15 ? 400 : 300);
        z.sichtbarsetzen(true);
        return z;
    };
    zeile(1, "A T V  -  R E N T E", 0, 4700, 15, true);
    zeile(2, "im Jahr " + std::to_string(arbeitsjahr) + " in EURO", 400, 4700, 15, true);
    const int32_t oben3[] = {800, 1100, 1400, 1700, 2000, 2300, 2600, 2900};
    for (int r = 3; r <= 10; ++r) {
        std::string text = r == 10 ? "ab  1 / " + std::to_string(arbeitsjahr) : katalogtext(r + 4037);
        // The rows with amounts beside them end before the West column and take a smaller
        // font so that "Zweiter Grenzbetrag" fits there.
        const bool breit = r == 3 || r == 4 || r == 9;
        zeile(r, text, oben3[r - 3], breit ? 4700 : 2150, breit ? 12 : 10);
    }
    f.steuer("zeile", 4).beschriftungsetzen(f.steuer("zeile", 4).beschriftung() + " EURO:");
    f.steuer("zeile", 3).beschriftungsetzen(std::string(37, ' ') + f.steuer("zeile", 3).beschriftung());
    const int textfelder[4][2] = {{0, 5}, {1, 6}, {2, 7}, {3, 8}};
    const int32_t obenwerte[4] = {1400, 1700, 2000, 2300};
    for (int i = 0; i < 4; ++i) {
        for (int seite = 0; seite < 2; ++seite) {
            Steuerelement& t = f.steuer("Text", textfelder[i][seite]);
            t.lagesetzen(seite == 0 ? x + 2200 : x + 3600, obenwerte[i], 1100, 250);
            t.formatsetzen("");
            // The limits lie in pairs of West and East. Row i = 2 shows entry 4 in box 2 and entry
            // 5 in box 7; atvvorgabenschliessen puts them back by the same rule.
            grenzfeldsetzen(textfelder[i][seite], zusatzumlagegrenzen[static_cast<size_t>(2 * i + seite)]);
            t.hintergrundfarbesetzen(systemfarbe_fenster);
            t.sichtbarsetzen(true);
        }
    }
    for (int seite = 0; seite < 2; ++seite) {
        Steuerelement& t = f.steuer("Text", 16 + seite);
        t.lagesetzen(seite == 0 ? x + 2200 : x + 3600, 2900, 1100, 250);
        t.formatsetzen("");
        grenzfeldsetzen(16 + seite, umlagebemessungsgrenzen[static_cast<size_t>(seite)]);
        t.hintergrundfarbesetzen(systemfarbe_fenster);
        t.sichtbarsetzen(true);
    }
    const char* satzzeilen[5] = {"Umlagesatz in %", "davon Arbeitnehmeranteil in %", "Sanierungsgeld des AG in %",
                                 "Kapitalbeitrag in %", "davon Arbeitnehmeranteil in %"};
    // The employee's shares are indented under their rates and end before the amount field.
    for (int i = 0; i < 5; ++i) zeile(11 + i, satzzeilen[i], 5100 + 400 * i, 3550, 12, false, i == 1 || i == 4 ? 300 : 0);

    // The lists: the fund and its three models.
    const int kasse = Fallkopf[25];
    for (int i = 0; i < 4; ++i) {
        Steuerelement& c = f.steuer("combo", i);
        c.listeleeren();
        c.lagesetzen(x, 3400 + 400 * i, 4700, 300);
        c.tabindexsetzen(100 + i);
        c.sichtbarsetzen(true);
    }
    Steuerelement& fonds = f.steuer("combo", 0);
    fonds.eintraghinzufuegen("Hier Vorgabewerte für die Felder darunter wählen:");
    // Entry 0 is the prompt, so option k stands at entry k - 4: option 5 at 1, option 38 at 34.
    // gewaehltekasse and the table kassenlinks rely on this order.
    for (int k = 5; k <= 38; ++k) fonds.eintraghinzufuegen(getrimmt(auswahleintrag(25, k)));
    // The position in the list is the stored model code, so entries must not be reordered. The
    // sixth one, position 5, works with a typed limit and brings number field 6 into view.
    for (int k = 0; k < 5; ++k) f.steuer("combo", 1).eintraghinzufuegen(katalogtext(3559 + k));
    f.steuer("combo", 1).eintraghinzufuegen("AG versteuert Umlage bis ..... (lt. Eingabe)");
    // The wording changes with 2008, but the positions and the codes stored from them do not.
    if (arbeitsjahr < 2008) {
        f.steuer("combo", 2).eintraghinzufuegen("ATV-Versteuerung zu 1/12 des Limits");
        f.steuer("combo", 2).eintraghinzufuegen("ATV-Verst.anfangs voll bis Limit erreicht");
    } else {
        f.steuer("combo", 2).eintraghinzufuegen("Verteilmodell (mtl. 1/12 des Steuerfreibetrags)");
        f.steuer("combo", 2).eintraghinzufuegen("Aufzehrmodell (Steuerfreibetr. baldigst aufbrauchen)");
    }
    f.steuer("combo", 3).eintraghinzufuegen("§1 Abs.1 Satz 3 SvEV erfüllt (75 % und mehr)");
    f.steuer("combo", 3).eintraghinzufuegen("§1 Abs.1 Satz 3 SvEV   n i c h t   erfüllt (< 75 %).");

    const double saetze[5] = {umlagesatz.alsdouble(), arbeitnehmerumlagesatz.alsdouble(), sanierungsgeldsatz.alsdouble(), 0, 0};
    for (int i = 1; i <= 5; ++i) {
        Steuerelement& n = f.steuer("tdbnumber", i);
        n.lagesetzen(x + 3600, 5100 + 400 * (i - 1), 1100, 330);
        n.schriftgroessesetzen(12);
        n.tabindexsetzen(104 + i);
        // Without a fund the fields show the general values, with 0 for the capital contribution
        // and its share. With one they are left to kasseladen, which takes them from the fund's
        // record.
        if (kasse < 5) zahlfeldsetzen(i, saetze[i - 1]);
        n.sichtbarsetzen(true);
    }
    Steuerelement& pauschal = f.steuer("tdbnumber", 6);
    pauschal.lagesetzen(x + 4800, 3800, 1100, 330);
    if (kasse < 5) zahlfeldsetzen(6, pauschalierungsbetrag.alsdouble());
    pauschal.sichtbarsetzen(besteuerungsmodell == 5);
    if (kasse < 5) {
        f.steuer("combo", 1).listenindexsetzen(besteuerungsmodell);
        f.steuer("combo", 2).listenindexsetzen(freibetragsmodell);
        f.steuer("combo", 3).listenindexsetzen(svevnichterfuellt);
    }
    // The reverse of gewaehltekasse: fund 5 gives entry 1, fund 12 gives 8, and 39 or more is held
    // at the last entry, 34. Below 5 the prompt is shown.
    fonds.listenindexsetzen(kasse >= 39 ? 34 : kasse >= 5 ? kasse - 4 : 0);

    Steuerelement& hinweis = f.steuer("zeile", 16);
    hinweis.lagesetzen(x + 4800, 5500, 2500, 1800);
    hinweis.schriftsetzen(schrift(10));
    hinweis.vordergrundfarbesetzen(rgbfarbe(255, 0, 0));
    hinweis.beschriftungsetzen("");
    hinweis.sichtbarsetzen(false);
    Steuerelement& gelb = f.steuer("zeile", 20);
    gelb.lagesetzen(x + 4800, 3400, 1500, 800);
    gelb.schriftsetzen(schrift(10));
    gelb.hintergrundfarbesetzen(rgbfarbe(255, 255, 0));
    gelb.transparentsetzen(false);
    gelb.wortumbruchsetzen(false);
    // Positions are listed per button because the numbers do not follow the layout: the bottom row
    // reads 2, 3, 1 from left to right.
    struct Knopf { int nummer; const char* text; int32_t links, oben, hoehe; double groesse; };
    const Knopf knoepfe[] = {{2, "Vorgabewerte", x, 7400, 400, 10},        {3, "Hilfe", x + 1600, 7400, 400, 10},
                             {1, "Schließen", x + 3200, 7400, 400, 10},      {5, "Im Internet", x + 4800, 3400, 400, 10},
                             {6, "ATV / ATV-K", x + 4800, 3800, 400, 10},    {7, "SvEV", x + 4800, 4600, 400, 10},
                             {4, "Übersicht", x + 4800, 5100, 300, 8}};
    for (const Knopf& k : knoepfe) {
        Steuerelement& b = f.steuer("SSCommand" + std::to_string(k.nummer));
        b.beschriftungsetzen(k.text);
        b.lagesetzen(k.links, k.oben, 1500, k.hoehe);
        b.schriftgroessesetzen(k.groesse);
        b.sichtbarsetzen(true);
    }
}

namespace {

// ---- page 65: the funds of the working year

Formular& seite() { return tablett(); }

// The fund chosen in list 0: option k + 4 of row 25 for entry k; 0 without a fund.
int gewaehltekasse() {
    // The prompt and a negative index, where nothing is selected, both give 0, which callers treat
    // as no fund.
    const int eintrag = seite().steuer("combo", 0).listenindex();
    return eintrag >= 1 ? eintrag + 4 : 0;
}

// Refers into the working table: a write through it changes the fund's row at once, but not the
// file. The index is unchecked, so the 0 of gewaehltekasse has to be turned away first.
Atvkassensatz& kassensatz(int kasse) { return atvkassentabellen[static_cast<size_t>(kasse)]; }

void kassenhinweis(const Atvkassensatz& satz) {
    Steuerelement& hinweis = seite().steuer("zeile", 20);
    // A fund without levy and without capital contribution counts as not set up, whatever its
    // other columns hold. Otherwise the label is hidden, as it may still be showing from the fund
    // chosen before.
    if (satz.umlagesatz == 0 && satz.kapitalbeitrag == 0) {
        hinweis.beschriftungsetzen(Fallkopf[25] == 35 ? "Vorgaben sind nicht erforderlich"
                                                      : "Für diese Kasse sind noch keine Vorgaben angelegt worden.");
        hinweis.sichtbarsetzen(true);
    } else {
        hinweis.sichtbarsetzen(false);
    }
}

// The rate columns of the number fields 1 to 5 (hundredths of a percent).
int16_t* satzspalte(Atvkassensatz& satz, int feld) {
    // The pointer leads into the record passed in and is valid as long as that record. Field 6 has
    // no case here, because its limit is a fixed-point value and not a 16-bit column.
    switch (feld) {
        case 1: return &satz.umlagesatz;
        case 2: return &satz.umlageanteilan;
        case 3: return &satz.sanierungsgeld;
        case 4: return &satz.kapitalbeitrag;
        case 5: return &satz.kapitalanteilan;
        default: return nullptr;
    }
}

// Shows the fund's record of atv.vee and makes it the working row, so that what the page shows is
// what "Schließen" stores.
void kasseladen() {
    Formular& f = seite();
    const int kasse = gewaehltekasse();
    // The three model lists describe a fund, so they are locked while none is chosen; the numbers
    // on the page stay as they are.
    for (int i = 1; i <= 3; ++i) f.steuer("combo", i).aktivsetzen(kasse != 0);
    if (kasse == 0) return;
    Atvkassensatz satz;
    // Decoded into a local record first: if reading fails, the working row and the fields keep
    // what they had.
    try {
        satz = atvkassensatzdekodieren(atvdatei.lesen(atvkassensatznummer(arbeitsjahr, kasse)));
    } catch (const std::exception& fehler) {
        meldung(std::string("Die Vorgaben der Kasse konnten nicht gelesen werden.\r") + fehler.what(), "atv.vee",
                Knoepfe::ok, Symbol::kritisch);
        return;
    }
    kassensatz(kasse) = satz;
    f.steuer("combo", 1).listenindexsetzen(satz.besteuerungsart);
    f.steuer("combo", 2).listenindexsetzen(satz.steuermodell);
    f.steuer("combo", 3).listenindexsetzen(satz.svevmerker);
    // The columns hold hundredths and the fields show percent: 141 appears as 1.41, and
    // zahlfeldsetzen turns it back into 141 for satzwerte.
    for (int feld = 1; feld <= 5; ++feld) zahlfeldsetzen(feld, *satzspalte(satz, feld) / 100.0);
    zahlfeldsetzen(6, satz.pauschalgrenze.alsdouble() / 100.0);
    f.steuer("tdbnumber", 6).sichtbarsetzen(satz.besteuerungsart == 5);
    kassenhinweis(satz);
}

void listewaehlen(Steuerelement& liste) {
    const int nummer = liste.index();
    if (nummer == 0) {
        kasseladen();
        return;
    }
    // Comes before the test for a fund, so the limit field follows the list even when none is
    // chosen.
    if (nummer == 1) seite().steuer("tdbnumber", 6).sichtbarsetzen(liste.listenindex() == 5);
    const int kasse = gewaehltekasse();
    // Without a fund there is no row to change, and a negative index must not be stored as a model
    // code.
    if (kasse == 0 || liste.listenindex() < 0) return;
    Atvkassensatz& satz = kassensatz(kasse);
    auto wert = static_cast<int16_t>(liste.listenindex());
    if (nummer == 1) satz.besteuerungsart = wert;
    if (nummer == 2) satz.steuermodell = wert;
    if (nummer == 3) satz.svevmerker = wert;
}

// A share of the employee never exceeds its rate, nor 2.51 %.
void anteilbegrenzen(int anteilfeld, int satzfeld) {
    // In hundredths of a percent: a share of 300 under a rate of 645 becomes 251, under a rate of
    // 200 it becomes 200, and a share of 150 under 200 stays.
    const int64_t anteil = std::min({satzwerte[static_cast<size_t>(anteilfeld)], satzwerte[static_cast<size_t>(satzfeld)], int64_t{251}});
    if (anteil != satzwerte[static_cast<size_t>(anteilfeld)]) zahlfeldsetzen(anteilfeld, static_cast<double>(anteil) / 100.0);
}

// A typed rate or amount of number fields 1 to 6, taken by the sheet's rules on Enter or when the
// field is left, into the chosen fund's row.
void zahlfeldnehmen(Steuerelement& feld) {
    const int nummer = feld.index();
    if (nummer < 1 || nummer > 6) return;
    // The upper limit of a rate is what its 16-bit column can hold, which the cast further down
    // depends on. A result of false ends the method before a row is touched.
    if (!poolzahlnehmen(feld, satzwerte[static_cast<size_t>(nummer)], 100, nummer == 6 ? hoechstpauschal : hoechstsatz)) return;
    // The shares are cut before the row is written, so that the shortened value is stored and not
    // the typed one.
    if (nummer == 2) anteilbegrenzen(2, 1);
    if (nummer == 5) anteilbegrenzen(5, 4);
    const int kasse = gewaehltekasse();
    // Without a fund the number remains in satzwerte and goes into no row.
    if (kasse == 0) return;
    Atvkassensatz& satz = kassensatz(kasse);
    if (nummer == 6) {
        // The limit goes into the row in cents; kasseladen divides by 100 when it shows it.
        satz.pauschalgrenze = Festkomma::ausganzzahl(satzwerte[6]);
        return;
    }
    if (int16_t* spalte = satzspalte(satz, nummer)) *spalte = static_cast<int16_t>(satzwerte[static_cast<size_t>(nummer)]);
}

// An amount box of the year's limits, taken the same way; "Schließen" stores what was taken.
void grenzfeldnehmen(Steuerelement& feld) {
    // Other box numbers are turned away before the index reaches grenzwerte.
    if (!grenzfeld(feld.index())) return;
    poolzahlnehmen(feld, grenzwerte[static_cast<size_t>(feld.index())], 100, hoechstgrenze);
}

int32_t grenzcent(int index) {
    // Clamped before it is narrowed: an oversized amount becomes the largest 32-bit number and is
    // then cut by zugrossbegrenzen, where a wrapped one could turn negative and pass.
    return static_cast<int32_t>(std::clamp<int64_t>(grenzwerte[static_cast<size_t>(index)], INT32_MIN, INT32_MAX));
}

// A stored amount beyond what the year's record takes (from an older file) is cut back when the
// page stores it, and said so; a typed one is refused at its box.
void zugrossbegrenzen(int32_t& betrag) {
    // In cents, so 50,000.00 euros. The amount is changed in place and each cut shows its own
    // message, which makes the order of the calls the order of the messages.
    constexpr int32_t grenze = 5000000;
    if (betrag <= grenze) return;
    meldung("Ein Betrag war zu groß und wurde auf 50.000 zurückgesetzt.", "Eingriff", Knoepfe::ok, Symbol::ausruf);
    betrag = grenze;
}

// Every write of the page is checked: a failure stops the closing and names what was not stored.
bool gespeichert(const std::function<void()>& schreiben, const char* was) {
    // The text in `was` begins a sentence that goes on with "konnten", so it has to be a plural.
    // The result tells the caller whether to go on.
    try {
        schreiben();
        return true;
    } catch (const std::exception& fehler) {
        meldung(std::string(was) + " konnten nicht gespeichert werden.\r" + fehler.what(), "Speichern", Knoepfe::ok,
                Symbol::kritisch);
        return false;
    }
}

void kassenschreiben() {
    // Writes the whole range of funds for the working year and not just the chosen one, because
    // several may have been changed while the page was open.
    for (int kasse = atverstekasse; kasse <= atvletztekasse; ++kasse)
        atvdatei.schreiben(atvkassensatznummer(arbeitsjahr, kasse), atvkassensatzkodieren(kassensatz(kasse)));
}

// Saves first and closes last: the fund rows, then the limits, then the page goes and the cases
// are recalculated. A failed write returns with the page still open, so the entries remain and
// closing can be tried again.
void atvvorgabenschliessen() {
    if (!gespeichert(kassenschreiben, "Die Vorgaben der Kassen")) return;
    std::array<int32_t, 8> grenzen{};
    for (int zeile = 0; zeile < 4; ++zeile) {
        // `zeile` is at once the West box number and the row of the pair; the East box lies five
        // numbers higher.
        grenzen[static_cast<size_t>(2 * zeile)] = grenzcent(zeile);
        grenzen[static_cast<size_t>(2 * zeile + 1)] = grenzcent(zeile + 5);
    }
    // Told in the page's order: the West amounts of rows 1 to 4, then the East ones.
    for (int seite = 0; seite < 2; ++seite)
        for (int zeile = 0; zeile < 4; ++zeile) zugrossbegrenzen(grenzen[static_cast<size_t>(2 * zeile + seite)]);
    std::array<int32_t, 2> bemessung = {grenzcent(16), grenzcent(17)};
    for (int32_t& b : bemessung) zugrossbegrenzen(b);
    // The save below is called without arguments, so the shared values have to carry the new
    // amounts before it runs.
    zusatzumlagegrenzen = grenzen;
    umlagebemessungsgrenzen = bemessung;
    if (!gespeichert(jahresvorgabenspeichern, "Die Vorgaben des Jahres")) return;
    tablettschliessen();
    if (Steuerelement* rechts = hauptsteuer("SSPanel1")) rechts->sichtbarsetzen(true);
    // Comes after the saving, because the new rates and limits have to be in force for it, and
    // they can change cases other than the one on screen.
    allefaelleneuberechnen();
}

// Only the working year's funds return to their defaults; what the user stored for other years
// stays.
void atvvorgabenzuruecksetzen() {
    // Sets the year's values to their defaults, overwrites the fund records and reads them back
    // into the working table. Without the reading back, closing the page would write the old rates
    // over the defaults again.
    atvjahreswertesetzen();
    try {
        for (int kasse = atverstekasse; kasse <= atvletztekasse; ++kasse)
            atvdatei.schreiben(atvkassensatznummer(arbeitsjahr, kasse),
                               atvkassensatzkodieren(atvkassenvorgabe(arbeitsjahr, kasse)));
        atvkassenladen();
    } catch (const std::exception& fehler) {
        meldung(std::string("Die Vorgaben der Kassen konnten nicht zurückgesetzt werden.\r") + fehler.what(), "atv.vee",
                Knoepfe::ok, Symbol::kritisch);
        return;
    }
    // The fields still show the old values, so the page is built anew. A failed write returns
    // before this and leaves the page as it was.
    seitencode = 65;
    tablettseitezeigen();
}

// One row per entry of the fund list, with a link number for each of four periods. The rows are
// found by position, so a change to the list in atvvorgabenzeigen has to be repeated in the table.
struct Kassenlink {
    const char* code;
    std::array<int, 4> nummer;  // up to 2008, 2009, 2010, from 2011; 0 = the fund's own site
};

// Entry k of the fund list (0 to 34).
constexpr Kassenlink kassenlinks[35] = {
    {"000", {774, 911, 911, 911}}, {"000", {774, 911, 911, 911}}, {"000", {775, 911, 911, 911}},
    {"000", {776, 872, 904, 915}}, {"000", {779, 880, 906, 917}}, {"000", {781, 781, 781, 781}},
    {"000", {782, 782, 782, 782}}, {"000", {784, 784, 784, 920}}, {"000", {786, 786, 786, 923}},
    {"000", {882, 882, 882, 882}}, {"000", {788, 788, 788, 788}}, {"000", {789, 789, 789, 789}},
    {"000", {885, 885, 885, 885}}, {"000", {794, 794, 925, 925}}, {"000", {796, 796, 796, 796}},
    {"000", {798, 798, 798, 798}}, {"000", {794, 794, 925, 925}}, {"000", {779, 880, 906, 917}},
    {"000", {882, 882, 882, 882}}, {"000", {784, 784, 784, 920}}, {"000", {800, 887, 908, 927}},
    {"000", {802, 802, 802, 802}}, {"600", {805, 890, 890, 890}}, {"000", {774, 911, 911, 911}},
    {"000", {0, 0, 0, 0}},         {"000", {781, 911, 911, 911}}, {"000", {788, 911, 911, 911}},
    {"000", {892, 892, 892, 892}}, {"000", {810, 810, 810, 810}}, {"000", {811, 811, 811, 811}},
    {"000", {812, 812, 812, 812}}, {"000", {813, 813, 813, 813}}, {"000", {802, 911, 911, 911}},
    {"600", {805, 911, 911, 911}}, {"000", {774, 911, 911, 911}},
};

// Web pages can be switched off for the user folder; the fund's own address obeys that as well.
void kasseiminternet() {
    // A negative index is treated like the prompt at 0, and the upper bound keeps the access
    // within the 35 rows.
    const int eintrag = std::clamp(seite().steuer("combo", 0).listenindex(), 0, 34);
    // Picks the period: entry 3 opens number 904 in 2010, which is column 2, and 915 from 2011 on.
    const size_t spalte = arbeitsjahr <= 2008 ? 0 : arbeitsjahr == 2009 ? 1 : arbeitsjahr == 2010 ? 2 : 3;
    const Kassenlink& link = kassenlinks[static_cast<size_t>(eintrag)];
    const int nummer = link.nummer[spalte];
    if (nummer != 0) {
        linksatzoeffnen(link.code, nummer);
        return;
    }
    if (einstellungssatz.internetsperre == 1) {
        meldung("Der Aufruf von Internetseiten ist im Programm deaktiviert.\r"
                "Die gewünschte Information befindet sich auf einer Internetseite.\r"
                "Aktivierung in der Menüzeile unter Start / Daten über den Arbeitgeber",
                "Alle Hilfetexte und Vorschriften nur noch im Internet");
        return;
    }
    // The one fund without a record of the link table: its site is a path key of the link data,
    // like every address the program opens, never an address written into the code.
    verweisoeffnen("000", "Kassenseite/index.php?id=73");
}

}  // namespace

void atvseitenregistrieren() {
    // Builders are registered under their names as text, so renaming a function does not rename
    // its entry.
    seitenbauerregistrieren("versorgungsumlagezeigen", versorgungsumlagezeigen);
    seitenbauerregistrieren("atvaufwandzeigen", atvaufwandzeigen);
    seitenbauerregistrieren("atvvorgabenzeigen", atvvorgabenzeigen);
    // Fits a function without parameters to the form a branch needs. `was` is captured by value,
    // because the branch is called after this function has returned.
    auto klick = [](int seite, const char* feld, std::function<void()> was) {
        seitenzweigregistrieren(seite, feld, Poolereignis::klick, [was](Steuerelement&, int&, int) { was(); });
    };
    // The command buttons are shared and change their task with the page: SSCommand1 is help on
    // 201 but closes 65, SSCommand3 closes 201 but is help on 172 and 65. These lines have to
    // agree with the captions the builders set.
    klick(172, "SSCommand3", [] { verweisoeffnen("111", "218764"); });
    klick(172, "SSCommand2", schliessen);
    klick(201, "SSCommand3", schliessen);
    klick(201, "SSCommand1", [] { verweisoeffnen("111", "20531"); });
    klick(201, "SSCommand2", [] { tablettdienstausfuehren(tablettdienste.atvaufwandanlagedrucken); });
    klick(65, "SSCommand1", atvvorgabenschliessen);
    klick(65, "SSCommand2", atvvorgabenzuruecksetzen);
    klick(65, "SSCommand3", [] { verweisoeffnen("111", "20531"); });
    klick(65, "SSCommand4", [] { verweisoeffnen("111", "47"); });
    klick(65, "SSCommand5", kasseiminternet);
    klick(65, "SSCommand6", [] { linksatzoeffnen("130", Fallkopf[4] < 12 ? 817 : 818); });
    klick(65, "SSCommand7", [] { linksatzoeffnen("060", 820); });
    // One branch serves the four lists; listewaehlen tells them apart by their index.
    seitenzweigregistrieren(65, "combo", Poolereignis::klick, [](Steuerelement& liste, int&, int) { listewaehlen(liste); });
    zahlfeldzweig(65, "tdbnumber", zahlfeldnehmen);
    zahlfeldzweig(65, "Text", grenzfeldnehmen);
}

}  // namespace soldara
