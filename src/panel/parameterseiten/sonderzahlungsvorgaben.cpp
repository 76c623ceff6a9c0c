// Page 500: the civil servants' special-payment rules of one employer for the working year, a
// record of `sonderzahlung.vee`, as a grid of pay groups by value columns with the part-time
// switches under it and the two choices of the December basis. Edits stay on the page until
// "Änderungen speichern"; "Vorgabewerte" rewrites the year's factory records of every employer.

#include <array>
#include <optional>
#include <string>

#include "calc/jahreswerte.h"
#include "calc/parameterdateien.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "panel/parameterseiten/parametergitter.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/tablett.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

constexpr int seite = 500;
constexpr int erstezeile = 6, letztezeile = 36;  // besoldungsindex 2 to 32 (row = index + 4)
constexpr std::array<int, 10> wertspalten = {1, 2, 3, 4, 6, 7, 9, 10, 11, 12};

constexpr const char* gruppen[] = {
    "A 2      (F2)", "A 3      (F3)", "A 4      (F4)", "A 5      (F5)", "A 6      (F6)", "A 7      (F7)", "A 8      (F8)",
    "A 9      (F9)", "A 10 (F10)", "A 11 (F11)", "A 12 (F12)", "A 13 (F13)", "A 14 (F14)", "A 15 (F15)", "A 16 (F16)",
    "B (F17-26)", "C 1", "C 2", "C 3", "C 4", "W 1", "W 2", "W 3", "W 4", "R 1", "R 2", "R 3-11",
    "Anw.einf.", "Anw.mitt", "Anw.geh.", "Anw.höh."};

constexpr const char* kopf[13][6] = {
    {"Besold.", "gruppe", "", "", "", ""},
    {"Zahlung mit den lfd. Bezügen", "% vom", "Gehalt", "O H N E", "Familien-", "zuschlag"},
    {"Zahlung mit den lfd. Bezügen", "% vom", "Familien-", "zuschlag", "", ""},
    {"Zahlung mit den lfd. Bezügen", "Fest-", "betrag", "je", "Kind", "EURO"},
    {"Zahlung mit den lfd. Bezügen", "Sonst.", "Fest-", "betrag", "", "EURO"},
    {"", "", "", "", "", ""},
    {"im Juli", "Fest-", "Betrag", "", "", "EURO"},
    {"im Juli", "Sonder-", "betrag", "je Kind", "", "EURO"},
    {"", "", "", "", "", ""},
    {"im Dezember", "% vom", "Gehalt", "O H N E", "Familien-", "zuschlag"},
    {"im Dezember", "% vom", "Familien-", "zuschlag", "", ""},
    {"im Dezember", "Fest-", "Betrag", "", "", "EURO"},
    {"im Dezember", "Sonder-", "betrag", "je Kind", "", "EURO"},
};

constexpr double spaltenanteile[13] = {0.09, 0.1, 0.09, 0.09, 0.09, 0.002, 0.09, 0.08, 0.002, 0.1, 0.09, 0.09, 0.08};

// The record field a grid column shows.
std::array<float, 35>& spaltenfeld(Sonderzahlungssatz& s, int spalte) {
    switch (spalte) {
        case 1: return s.laufendgehaltprozent;
        case 2: return s.laufendfamilienzuschlagprozent;
        case 3: return s.laufendkinderbetrag;
        case 4: return s.laufendfestbetrag;
        case 6: return s.julifestbetrag;
        case 7: return s.julikinderbetrag;
        case 9: return s.dezembergehaltprozent;
        case 10: return s.dezemberfamilienzuschlagprozent;
        case 11: return s.dezemberfestbetrag;
        default: return s.dezemberkinderbetrag;
    }
}

bool wertspalte(int s) {
    for (int w : wertspalten)
        if (w == s) return true;
    return false;
}

// The employer an entry of the list stands for: both federal entries are the Federation's record,
// the one the monthly calculation uses, so what is saved there is what a federal case gets.
int slotzu(int eintrag) { return eintrag == 3 || eintrag == 17 ? 17 : eintrag; }

// German form with at most seven significant digits: 0, 25,56, 5,833333.
std::string zahlzeigen(float wert) { return einfachgenautext(wert); }

// The columns of percentages; the others hold euros.
bool prozentspalte(int s) { return s == 1 || s == 2 || s == 9 || s == 10; }

// Limits of a cell: a special payment is at most a whole month's pay, so a percentage of pay or of
// the family allowance above 100 is a typing error; an amount keeps its cents in the seven digits
// the page shows below 100.000 euros. The check counts in millionths of a percent and ten-
// thousandths of a euro, so that the decimals of the defaults (70/12 %, 125/12 euros) pass.
struct Zellgrenze {
    int64_t skala;
    int64_t hoechst;
    const char* format;
};
constexpr Zellgrenze prozentgrenze{1000000, 100 * 1000000LL, "##0.00"};
constexpr Zellgrenze betragsgrenze{10000, 999999900, "#,##0.00"};  // 99.999,99 euros

// A cell's text by the sheet's rules: a number, not negative, within its column's limit. The
// record holds single-precision floats, so the taken text is stored as the number it denotes, as
// it always was; a refused text is said with the sheet's message and nothing is returned.
std::optional<float> zellwertlesen(const std::string& t, int spalte) {
    const Zellgrenze& grenze = prozentspalte(spalte) ? prozentgrenze : betragsgrenze;
    if (!zellzahlannehmen(t, grenze.skala, grenze.hoechst, false, grenze.format)) return std::nullopt;
    return static_cast<float>(zahlwert(kommazupunkt(t)));
}

// While the record is shown the boxes are set by the program; their clicks are not the user's.
bool laden = false;

void kastenklick(Steuerelement& kasten) {
    if (kasten.index() < 1 || kasten.index() > 10) return;
    kasten.beschriftungsetzen(kasten.beschriftung() == "Ja" ? "Nein" : "Ja");
}

// At most one basis is ticked: a click that leaves both ticked clears both; the December basis
// clears the other.
void basisklick() {
    if (laden) return;
    Steuerelement& dezember = tablettfeld("Check", 0);
    Steuerelement& alle = tablettfeld("Check", 1);
    laden = true;
    if (dezember.wert() == 1 && alle.wert() == 1) {
        dezember.wertsetzen(0);
        alle.wertsetzen(0);
    } else if (dezember.wert() == 1) {
        alle.wertsetzen(0);
    }
    laden = false;
}

void tastegedrueckt(Gitter& g, int& code) {
    if (g.zeile() < erstezeile || g.zeile() > letztezeile || !wertspalte(g.spalte())) return;
    if (gittergrundtaste(g, code)) return;
    if (code == ',' || code == '.') g.textsetzen(g.text() + ",");
    else if (code == taste::eingabe) g.zeilewaehlen(g.zeile() == letztezeile ? erstezeile : g.zeile() + 1);
}

}  // namespace

void sonderzahlungsrasterladen() {
    const int eintrag = tablettfeld("combo", 1).listenindex();
    if (eintrag < 0 || eintrag > 17) return;
    sonderzahlungssatzladen(slotzu(eintrag));
    Sonderzahlungssatz& s = sonderzahlungssatzpuffer;
    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gf.gitter();
    gf.sichtbarsetzen(false);
    for (int spalte : wertspalten)
        for (int z = erstezeile; z <= letztezeile; ++z) g.textmatrixsetzen(z, spalte, zahlzeigen(spaltenfeld(s, spalte)[static_cast<size_t>(z - 4)]));
    for (int k = 1; k <= 10; ++k) tablettfeld("Kasten", k).beschriftungsetzen(s.teilzeitkuerzung[static_cast<size_t>(k)] != 0 ? "Ja" : "Nein");
    laden = true;
    tablettfeld("Check", 0).wertsetzen(s.bemessungsart[1] == 1 ? 1 : 0);
    tablettfeld("Check", 1).wertsetzen(s.bemessungsart[2] == 1 ? 1 : 0);
    laden = false;
    gf.sichtbarsetzen(true);
}

bool sonderzahlungsrasterspeichern() {
    const int eintrag = tablettfeld("combo", 1).listenindex();
    if (eintrag < 0 || eintrag > 17) return false;
    const int slot = slotzu(eintrag);
    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gf.gitter();
    gf.sichtbarsetzen(false);
    std::array<std::array<std::string, 35>, 13> texte{};
    for (int spalte : wertspalten) {
        for (int z = erstezeile; z <= letztezeile; ++z) {
            if (g.textmatrix(z, spalte).empty()) g.textmatrixsetzen(z, spalte, "0");
            texte[static_cast<size_t>(spalte)][static_cast<size_t>(z - 4)] = g.textmatrix(z, spalte);
        }
    }
    gf.sichtbarsetzen(true);
    // Every cell is checked before anything is stored: a refused cell keeps the whole record as it
    // was, becomes the current cell and shows its stored value again.
    std::array<std::array<float, 35>, 13> werte{};
    for (int spalte : wertspalten) {
        for (int z = erstezeile; z <= letztezeile; ++z) {
            const auto wert = zellwertlesen(texte[static_cast<size_t>(spalte)][static_cast<size_t>(z - 4)], spalte);
            if (!wert) {
                sonderzahlungssatzladen(slot);
                g.textmatrixsetzen(z, spalte, zahlzeigen(spaltenfeld(sonderzahlungssatzpuffer, spalte)[static_cast<size_t>(z - 4)]));
                g.zellewaehlen(z, spalte);
                return false;
            }
            werte[static_cast<size_t>(spalte)][static_cast<size_t>(z - 4)] = *wert;
        }
    }
    // The record as stored, so that the fields the page does not show keep their values.
    sonderzahlungssatzladen(slot);
    Sonderzahlungssatz& s = sonderzahlungssatzpuffer;
    for (int spalte : wertspalten)
        for (int z = erstezeile; z <= letztezeile; ++z)
            spaltenfeld(s, spalte)[static_cast<size_t>(z - 4)] = werte[static_cast<size_t>(spalte)][static_cast<size_t>(z - 4)];
    for (int k = 1; k <= 10; ++k) s.teilzeitkuerzung[static_cast<size_t>(k)] = tablettfeld("Kasten", k).beschriftung() == "Nein" ? 0 : 1;
    s.bemessungsart[1] = tablettfeld("Check", 0).wert() == 1 ? 1 : 0;
    s.bemessungsart[2] = tablettfeld("Check", 1).wert() == 1 ? 1 : 0;
    sonderzahlungsdatei.schreiben(sonderzahlungssatznummer(arbeitsjahr, slot), sonderzahlungssatzkodieren(s));
    tablettfeld("SSCommand4").beschriftungsetzen("Änderungen wurden gespeichert.");
    return true;
}

void sonderzahlungsvorgabenseitezeigen() {
    Formular& f = tablett();
    const int32_t w = f.breite(), h = f.hoehe();
    const auto u = static_cast<int32_t>(ganzgerade((w - 100) / 11.0));
    const auto b = static_cast<int32_t>(ganzgerade(0.04 * h));
    f.hintergrundfarbesetzen(rgbfarbe(253, 253, 253));

    Steuerelement& liste = tablettfeld("combo", 1);
    liste.lagesetzen(50, 0, 3 * u, liste.hoehe());
    liste.sichtbarsetzen(true);
    knopfsetzen("SSCommand1", "Vorschrift", 3 * u + 50, 0, u, b);
    knopfsetzen("SSCommand2", "Vorgabewerte", 4 * u + 50, 0, 2 * u, b);
    knopfsetzen("SSCommand3", "Drucken", 6 * u + 50, 0, u, b);
    knopfsetzen("SSCommand4", "Änderungen speichern", 7 * u + 50, 0, 3 * u, b);
    knopfsetzen("SSCommand5", "Schließen", 10 * u + 50, 0, u, b);

    Steuerelement& titel = zeilesetzen(0, "Vorgaben für die Sonderzahlungen im Jahr " + std::to_string(arbeitsjahr), 0,
                                       static_cast<int32_t>(1.1 * b), w * 7 / 10, static_cast<int32_t>(1.2 * b));
    titel.ausrichtungsetzen(2);
    titel.schriftgroessesetzen(16);
    titel.fettsetzen(true);
    titel.vordergrundfarbesetzen(rgbfarbe(255, 0, 0));
    const char* basis[] = {"maßgeblich sind die Dezemberbezüge", "maßgeblich sind alle Monatsbezüge"};
    for (int i = 0; i <= 1; ++i) {
        Steuerelement& c = tablettfeld("Check", i);
        c.beschriftungsetzen(basis[i]);
        c.lagesetzen(w * 71 / 100, static_cast<int32_t>((i == 0 ? 1.1 : 1.8) * b), w - w * 71 / 100 - 100, 200);
        c.hintergrundfarbesetzen(f.hintergrundfarbe());
        c.sichtbarsetzen(true);
    }

    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gitteranlegen(37, 13, 6, 1);
    g.festfarbesetzen(rgbfarbe(239, 239, 239));
    g.bildlaufleistensetzen(Gitter::leisten_keine);
    const int32_t breite = w - 100;
    const auto zeilenhoehe = static_cast<int32_t>(ganzgerade(0.85 * h / 37));
    for (int z = 0; z < 37; ++z) g.zeilenhoehesetzen(z, zeilenhoehe);
    gf.lagesetzen(50, static_cast<int32_t>(2.5 * b), breite, 37 * zeilenhoehe + 100);
    for (int s = 0; s < 13; ++s) g.spaltenbreitesetzen(s, static_cast<int32_t>(breite * spaltenanteile[s]));
    g.verbindungsartsetzen(Gitter::verbinden_frei);
    g.zeileverbindensetzen(0, true);
    for (int s = 0; s < 13; ++s)
        for (int z = 0; z <= 5; ++z) {
            g.textmatrixsetzen(z, s, kopf[s][z]);
            if (z == 0) g.zellfettsetzen(0, s, true);
            if (s >= 1) g.zellausrichtungsetzen(z, s, 2);
        }
    for (int z = erstezeile; z <= letztezeile; ++z) {
        g.textmatrixsetzen(z, 0, gruppen[z - erstezeile]);
        if (z >= 22) g.zellausrichtungsetzen(z, 0, 1);
        if (z % 2 != 0) continue;
        for (int s = 1; s <= 12; ++s) {
            if (s == 8) continue;
            g.zellhintergrundsetzen(z, s, s <= 5 ? rgbfarbe(192, 255, 255) : s <= 7 ? rgbfarbe(255, 255, 192) : rgbfarbe(192, 255, 192));
        }
    }
    gf.sichtbarsetzen(true);

    const int32_t v = w / 11;
    for (int k = 1; k <= 10; ++k) {
        Steuerelement& kasten = f.steuer("Kasten", k);
        kasten.lagesetzen(v / 3 + k * v, gf.oben() + gf.hoehe(), 600, 250);
        kasten.sichtbarsetzen(true);
    }
    Steuerelement& label = f.steuer("Label1");
    label.beschriftungsetzen("Kürzung b.Teilzeit");
    // The caption ends where the first month's box begins.
    label.lagesetzen(0, gf.oben() + gf.hoehe(), v / 3 + v - 40, 250);
    label.sichtbarsetzen(true);

    liste.listeleeren();
    for (int land = 0; land <= 17; ++land) liste.eintraghinzufuegen(landname(land));
    liste.listenindexsetzen(Fallkopf[2] >= 0 && Fallkopf[2] <= 17 ? Fallkopf[2] : 0);
}

void sonderzahlungsvorgabenregistrieren() {
    feldzweig(seite, "combo", Poolereignis::klick, [](Steuerelement& feld) {
        if (feld.index() == 1) sonderzahlungsrasterladen();
    });
    klickzweig(seite, "SSCommand1", sonderzahlungsgesetzoeffnen);
    klickzweig(seite, "SSCommand2", [] {
        sonderzahlungsvorgabenschreiben();
        sonderzahlungsrasterladen();
    });
    klickzweig(seite, "SSCommand4", [] { sonderzahlungsrasterspeichern(); });
    klickzweig(seite, "SSCommand5", seiteschliessen);
    feldzweig(seite, "Kasten", Poolereignis::klick, kastenklick);
    feldzweig(seite, "Check", Poolereignis::klick, [](Steuerelement&) { basisklick(); });
    gittertastenzweig(seite, tastegedrueckt);
}

}  // namespace soldara
