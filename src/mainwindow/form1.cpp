#include "mainwindow/form1.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/ebenen.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"

namespace soldara {

namespace {

// ---------------------------------------------------------------- geometry of a sheet line
// Columns of a line inside its area, twips.
constexpr int32_t zeilenhoehe = 210;
constexpr int32_t comlinks = 30, combreite = 270;
constexpr int32_t parlinks = 300, parbreite = 150;
constexpr int32_t zlinks = 450, zbreite = 2550;
constexpr int32_t extralinks = 3000, extrabreite = 240;
constexpr int32_t demlinks = 3240, dembreite = 240;
constexpr int32_t tlinks = 3480, tbreite = 1000;
// Seven marker columns from the amount's right edge to the area's: the last, "A" and "N", ends at
// the area's inner edge.
constexpr int32_t spaltelinks = 4490, spalteschritt = 150, spaltebreite = 150;
constexpr int32_t seitenlinks = 4600;  // buttons and boxes right of the amount on lines without columns

constexpr int32_t linkebreite = 5640;   // left half of the sheet (SSPanel2)
constexpr int32_t rechtebreite = 5385;  // right half (SSPanel1)
constexpr int32_t blattoben = 720;
constexpr int32_t blatthoehe_ = 7980;

// One line of the sheet: the row whose option button it carries (-1 none) and the amount line
// shown at the right (-1 none). Lines 7 to 19 carry the marker columns.
struct Blattzeile {
    int zeile;
    int betrag;
};

struct Bereich {
    int nummer;                     // Abereich index
    bool rechts;                    // right half
    std::vector<Blattzeile> zeilen;
    bool kopfzeile = false;         // a caption line before the rows (column headers, tax factor)
};

// The order of the lines is the order of their printed numbers: the help button of the k-th line
// shows k.
const std::vector<Bereich>& bereiche() {
    static const std::vector<Bereich> b = {
        {0, false, {{0, -1}}},
        {1, false, {{2, -1}, {3, 53}, {4, 51}, {5, 5}, {6, -1}, {1, -1}}},
        {2, false, {{7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}}, true},
        {3, false, {{12, 12}, {13, 13}, {14, 14}, {15, 15}, {16, 16}}},
        {4, false, {{17, 17}, {18, 18}, {19, 19}}},
        {5, false, {{20, 20}, {21, 21}, {22, 22}}},
        {6, false, {{23, 23}, {24, 24}, {47, 47}, {25, 25}, {27, -1}, {28, -1}, {29, -1}, {30, -1}, {31, 31}, {32, -1}}},
        {7, true, {{50, -1}, {33, 33}, {35, 35}, {36, 36}}, true},
        {8, true, {{37, 37}, {52, -1}, {38, 38}, {39, 39}, {40, 40}, {41, 41}}},
        {9, true, {{42, 42}, {43, 43}, {44, 44}}},
        {10, true, {{45, 45}, {46, 46}, {26, 26}, {49, 49}, {34, 34}}},
    };
    return b;
}

// Printed number per row (the caption of its help button) and per amount line (the number of
// the line it sits on), filled from the layout. Rows and amount lines share indices but not
// places: amounts 0 to 3 sit on the lines of rows 21 and 22.
std::array<int, 61> nummern = [] {
    std::array<int, 61> n{};
    n.fill(-1);
    return n;
}();
std::array<int, 61> betragsnummern = nummern;

void nummernbilden() {
    int k = 1;
    for (const Bereich& b : bereiche())
        for (const Blattzeile& z : b.zeilen) {
            nummern[static_cast<size_t>(z.zeile)] = k;
            if (z.betrag >= 0) betragsnummern[static_cast<size_t>(z.betrag)] = k;
            ++k;
        }
    constexpr std::pair<int, int> mitbenutzt[] = {{0, 21}, {1, 21}, {2, 22}, {3, 22}, {60, 11}, {50, 25},
                                                  {57, 33}, {58, 38}, {59, 38}, {54, 45}, {55, 45}, {56, 45}};
    for (auto [betrag, zeile] : mitbenutzt) betragsnummern[static_cast<size_t>(betrag)] = nummern[static_cast<size_t>(zeile)];
}

const char* const monatskuerzel[13] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez", "Jahr"};

constexpr const char* spaltennamen[6] = {"lst", "soz", "zvk", "Wei", "tei", "bru"};
constexpr int leizeilen[6] = {7, 11, 12, 13, 14, 19};

Steuerelement& anlegen(Formular& f, Steuerart art, const char* name, int index, Steuerelement* in, int32_t links,
                       int32_t oben, int32_t breite, int32_t hoehe) {
    Steuerelement& s = f.anlegen(art, name, index);
    if (in) s.behaeltersetzen(in);
    s.lagesetzen(links, oben, breite, hoehe);
    return s;
}

Schrift klein() { return Schrift{"MS Sans Serif", 7.5, false, false, false}; }

void betragsfeldanlegen(Formular& f, int n, Steuerelement* in, int32_t links, int32_t oben, int32_t breite) {
    Steuerelement& t = anlegen(f, Steuerart::betragsfeld, "t", n, in, links, oben, breite, zeilenhoehe - 15);
    t.tabannehmensetzen(true);
    t.schriftsetzen(klein());
    t.formatsetzen(n <= 3 ? "##0.00" : n == 53 ? "0" : n == 57 ? "0.000" : (n >= 54 && n <= 56) ? "###,##0" : "###,##0.00");
    t.ausrichtungsetzen(1);
    Steuerelement& d = anlegen(f, Steuerart::beschriftung, "dem", n, in, links - dembreite, oben, dembreite, zeilenhoehe - 15);
    d.beschriftungsetzen(n <= 3 || n == 51 || n == 60 ? "%" : "€");
    d.ausrichtungsetzen(2);
    d.schriftsetzen(klein());
}

// The icon beside a row carries the row's index, except in the last area, whose lines 47 to 51
// hold the payment's and the year overviews' icons 45 to 49 in order (their hints and the typed
// icon numbers I47 to I51 name those lines); the administrative-cost icon 26 that would lie there
// sits beside row 47 instead. Without this the employer's year view (icon 48) had no place.
int zeilenicon(int zeile) {
    constexpr std::pair<int, int> umgelegt[] = {{26, 47}, {49, 48}, {34, 49}, {47, 26}};
    for (auto [z, icon] : umgelegt)
        if (z == zeile) return icon;
    return zeile;
}

void zeileanlegen(Formular& f, Steuerelement* bereich, int32_t oben, const Blattzeile& z, bool rechts) {
    const int k = z.zeile;
    Steuerelement& com = anlegen(f, Steuerart::knopf, "com", k, bereich, comlinks, oben, combreite, zeilenhoehe - 15);
    char nummer[8];
    std::snprintf(nummer, sizeof nummer, "%02d", nummern[static_cast<size_t>(k)]);
    com.beschriftungsetzen(nummer);
    com.schriftsetzen(klein());
    anlegen(f, Steuerart::knopf, "par", k, bereich, parlinks, oben, parbreite, zeilenhoehe - 15).beschriftungsetzen("§");
    Steuerelement& knopf = anlegen(f, Steuerart::knopf, "z", k, bereich, zlinks, oben, zbreite, zeilenhoehe - 15);
    knopf.schriftsetzen(klein());
    knopf.ausrichtungsetzen(0);
    if (k == 33 || k == 37) knopf.sichtbarsetzen(false);  // rows without options of their own
    Steuerelement& icon = anlegen(f, Steuerart::knopf, "extra", zeilenicon(k), bereich, extralinks, oben, extrabreite, zeilenhoehe - 15);
    // The levy-funds icon carries a caption ("U1,U2", "U1-U3"), not a picture; its line has
    // nothing else to the right, so it takes the room its caption needs.
    if (k == 32) {
        icon.breitesetzen(700);
        icon.schriftsetzen(klein());
    }

    // Rows whose line carries more than one field.
    switch (k) {
        case 21:
        case 22: {
            int a = k == 21 ? 0 : 2;
            knopf.breitesetzen(1100);
            // Two rates between the caption and the row icon: a narrow "%" before each leaves
            // the fields the room of "100,00", which the part-time-retirement phases show.
            constexpr int32_t prozentbreite = 130, feldbreite = (extralinks - 50 - 1550) / 2 - prozentbreite;
            for (int i = 0; i < 2; ++i) {
                const int32_t links = 1550 + (i + 1) * prozentbreite + i * feldbreite;
                betragsfeldanlegen(f, a + i, bereich, links, oben, feldbreite);
                Steuerelement& prozent = f.steuer("dem", a + i);
                prozent.lagesetzen(links - prozentbreite, prozent.oben(), prozentbreite, prozent.hoehe());
            }
            break;
        }
        case 11:
            betragsfeldanlegen(f, 60, bereich, zlinks + dembreite, oben, 500);
            f.steuer("t", 60).sichtbarsetzen(false);
            f.steuer("dem", 60).linkssetzen(zlinks);
            f.steuer("dem", 60).sichtbarsetzen(false);
            break;
        case 25:
            break;
        case 50:
        case 52: {
            knopf.breitesetzen(1260);
            Steuerelement& zweiter = anlegen(f, Steuerart::knopf, "z", k + 1, bereich, zlinks + 1290, oben, 1260, zeilenhoehe - 15);
            zweiter.schriftsetzen(klein());
            zweiter.ausrichtungsetzen(0);
            break;
        }
        case 49: {
            Steuerelement& traeger = anlegen(f, Steuerart::tafel, "Träger49", -1, bereich, demlinks, oben, dembreite + tbreite, zeilenhoehe);
            traeger.aussenfasesetzen(0);
            betragsfeldanlegen(f, 49, &traeger, dembreite, 0, tbreite);
            traeger.sichtbarsetzen(false);
            break;
        }
        default:
            break;
    }
    if (z.betrag >= 0 && k != 49) {
        int n = z.betrag;
        betragsfeldanlegen(f, n, bereich, tlinks, oben, tbreite);
        if (k == 25) {
            // Line 25 shares its place with the fund rate of line 50, which runs on to the right
            // (a rate such as "12,34" needs the room).
            betragsfeldanlegen(f, 50, bereich, tlinks + tbreite / 2 + 50 + dembreite, oben, 600);
            f.steuer("t", 50).sichtbarsetzen(false);
            f.steuer("dem", 50).beschriftungsetzen("U");
        }
    }
    if (k >= 7 && k <= 19) {
        for (int s = 0; s < 6; ++s) {
            Steuerelement& b = anlegen(f, Steuerart::knopf, spaltennamen[s], k, bereich, spaltelinks + s * spalteschritt, oben,
                                       spaltebreite, zeilenhoehe - 15);
            b.beschriftungsetzen("-");
            b.schriftsetzen(klein());
            b.mauszeigersetzen(Mauszeiger::hand);
        }
        if (std::find(std::begin(leizeilen), std::end(leizeilen), k) != std::end(leizeilen)) {
            Steuerelement& l = anlegen(f, Steuerart::knopf, "lei", k, bereich, spaltelinks + 6 * spalteschritt, oben, 120,
                                       zeilenhoehe - 15);
            l.beschriftungsetzen("N");
            l.schriftsetzen(klein());
        }
    }
    // Special-rule buttons beside their amount.
    if (k == 24 || k == 47 || (k >= 42 && k <= 44)) {
        Steuerelement& sr = anlegen(f, Steuerart::knopf, "SR", k, bereich, seitenlinks, oben, rechts ? 600 : 700, zeilenhoehe - 15);
        sr.schriftsetzen(klein());
    }
}

// Column headers above line 7.
void spaltenkoepfeanlegen(Formular& f, Steuerelement* bereich) {
    constexpr std::pair<const char*, const char*> koepfe[] = {{"Label6", "L"}, {"Label8", "S"}, {"Label4", "Z"},
                                                              {"Label5", " W"}, {"Label9", "T"}};
    for (int s = 0; s < 5; ++s) {
        Steuerelement& l = anlegen(f, Steuerart::beschriftung, koepfe[s].first, -1, bereich, spaltelinks + s * spalteschritt, 0,
                                   spaltebreite, zeilenhoehe - 15);
        l.beschriftungsetzen(koepfe[s].second);
        l.ausrichtungsetzen(2);
        l.schriftsetzen(klein());
    }
    Steuerelement& b = anlegen(f, Steuerart::knopf, "SSCommand2", -1, bereich, spaltelinks + 5 * spalteschritt, 0, spaltebreite,
                               zeilenhoehe - 15);
    b.beschriftungsetzen("B");
    b.schriftsetzen(klein());
    Steuerelement& a = anlegen(f, Steuerart::beschriftung, "Label11", -1, bereich, spaltelinks + 6 * spalteschritt, 0, 120,
                               zeilenhoehe - 15);
    a.beschriftungsetzen("A");
    a.ausrichtungsetzen(2);  // centred like the other headers: the narrow column leaves no room to its right
    a.schriftsetzen(klein());
}

void sheetanlegen(Formular& f) {
    Steuerelement& links = anlegen(f, Steuerart::tafel, "SSPanel2", -1, nullptr, 0, blattoben, linkebreite, blatthoehe_);
    Steuerelement& rechts = anlegen(f, Steuerart::tafel, "SSPanel1", -1, nullptr, linkebreite, blattoben, rechtebreite, blatthoehe_);
    links.aussenfasesetzen(1);
    rechts.aussenfasesetzen(1);
    int32_t obenlinks = 45, obenrechts = 45;
    for (const Bereich& b : bereiche()) {
        int32_t& oben = b.rechts ? obenrechts : obenlinks;
        int zeilen = static_cast<int>(b.zeilen.size()) + (b.kopfzeile ? 1 : 0);
        if (b.nummer == 8) zeilen += 1;   // private contributions of lines 58 and 59
        if (b.nummer == 10) zeilen += 1;  // severance lines 54 to 56
        int32_t hoehe = zeilen * zeilenhoehe + 30;
        Steuerelement& bereich = anlegen(f, Steuerart::tafel, "Abereich", b.nummer, b.rechts ? &rechts : &links, 45, oben,
                                         (b.rechts ? rechtebreite : linkebreite) - 90 - (b.rechts && b.nummer <= 8 ? 760 : 0), hoehe);
        bereich.aussenfasesetzen(2);
        bereich.ausrichtungsetzen(0);
        bereich.schriftsetzen(klein());
        int32_t y = 15;
        if (b.kopfzeile) {
            if (b.nummer == 2) spaltenkoepfeanlegen(f, &bereich);
            if (b.nummer == 7) {
                bereich.beschriftungsetzen("          Steuern");
                betragsfeldanlegen(f, 57, &bereich, tlinks, y, tbreite);
                f.steuer("t", 57).sichtbarsetzen(false);
            }
            y += zeilenhoehe;
        }
        for (const Blattzeile& z : b.zeilen) {
            zeileanlegen(f, &bereich, y, z, b.rechts);
            y += zeilenhoehe;
        }
        if (b.nummer == 8) {
            Steuerelement& e = anlegen(f, Steuerart::beschriftung, "Eigenbeitrag", -1, &bereich, zlinks, y, zbreite, zeilenhoehe - 15);
            e.beschriftungsetzen("Priv. Beiträge");
            e.schriftsetzen(klein());
            e.sichtbarsetzen(false);
            betragsfeldanlegen(f, 58, &bereich, 2000 + dembreite, y, 480);
            betragsfeldanlegen(f, 59, &bereich, tlinks, y, tbreite);
            f.steuer("t", 58).sichtbarsetzen(false);
            f.steuer("t", 59).sichtbarsetzen(false);
        }
        if (b.nummer == 10) {
            Steuerelement& a = anlegen(f, Steuerart::beschriftung, "Abfindungslabel", -1, &bereich, zlinks, y, 1500, zeilenhoehe - 15);
            a.beschriftungsetzen("aus Zeile 46       aus lfd.Gehalt");
            a.schriftsetzen(klein());
            a.sichtbarsetzen(false);
            betragsfeldanlegen(f, 54, &bereich, 2000 + dembreite, y, 600);
            betragsfeldanlegen(f, 55, &bereich, 2850 + dembreite, y, 600);
            betragsfeldanlegen(f, 56, &bereich, tlinks + 400, y, 600);
            for (int n = 54; n <= 56; ++n) {
                f.steuer("t", n).sichtbarsetzen(false);
                f.steuer("dem", n).sichtbarsetzen(false);
            }
            // The church-tax rate of flat-rate taxation stands where the severance lines do when
            // they are hidden.
            Steuerelement& p = anlegen(f, Steuerart::knopf, "extra", 51, &bereich, tlinks, y, 700, zeilenhoehe - 15);
            p.schriftsetzen(klein());
        }
        oben += hoehe + 30;
    }
    // Indices without a line of their own exist as hidden controls, so loops over all of them work.
    for (int n = 0; n <= 60; ++n)
        if (!f.gibt("t", n)) {
            betragsfeldanlegen(f, n, &links, 0, 0, tbreite);
            f.steuer("t", n).sichtbarsetzen(false);
            f.steuer("dem", n).sichtbarsetzen(false);
        }
    for (int k = 0; k <= 53; ++k) {
        if (!f.gibt("z", k)) anlegen(f, Steuerart::knopf, "z", k, &links, 0, 0, zbreite, zeilenhoehe).sichtbarsetzen(false);
        if (!f.gibt("com", k)) anlegen(f, Steuerart::knopf, "com", k, &links, 0, 0, combreite, zeilenhoehe).sichtbarsetzen(false);
        if (!f.gibt("par", k)) anlegen(f, Steuerart::knopf, "par", k, &links, 0, 0, parbreite, zeilenhoehe).sichtbarsetzen(false);
        if (!f.gibt("extra", k) && k <= 51) anlegen(f, Steuerart::knopf, "extra", k, &links, 0, 0, extrabreite, zeilenhoehe).sichtbarsetzen(false);
    }
    // Row 49 sits outside the sheet, as the option box of the health-insurance fund places it.
    // It is only the box's anchor: never seen there.
    f.steuer("z", 49).obensetzen(-500);
    f.steuer("z", 49).sichtbarsetzen(false);

    // Head controls beside the rows.
    Steuerelement& a1 = f.steuer("Abereich", 1);
    int32_t y1 = f.steuer("z", 1).oben();
    Steuerelement& datum = anlegen(f, Steuerart::datumsfeld, "bdabeginn", -1, &a1, tlinks, y1, tbreite, zeilenhoehe - 15);
    datum.schriftsetzen(klein());
    f.steuer("z", 1).breitesetzen(extralinks - zlinks);
    auto seitenknopf = [&](Steuerart art, const char* name, int zeile, const char* text, int32_t breite) -> Steuerelement& {
        Steuerelement& z = f.steuer("z", zeile);
        Steuerelement& s = anlegen(f, art, name, -1, z.behaelter(), seitenlinks, z.oben(), breite, zeilenhoehe - 15);
        s.beschriftungsetzen(text);
        s.schriftsetzen(klein());
        return s;
    };
    seitenknopf(Steuerart::tafel, "BBGLBG", 2, "L B G", 700).sichtbarsetzen(false);
    seitenknopf(Steuerart::knopf, "Stufenbewegung", 3, "", 700).sichtbarsetzen(false);
    seitenknopf(Steuerart::knopf, "TVD", 4, "T V ö D", 700).sichtbarsetzen(false);
    seitenknopf(Steuerart::knopf, "ueberleiten", 5, "Überleiten", 700).sichtbarsetzen(false);
    seitenknopf(Steuerart::kontrollkasten, "Soldat", 6, "Soldat", 800).sichtbarsetzen(false);
    seitenknopf(Steuerart::kontrollkasten, "Westcheck", 1, "West", 800).sichtbarsetzen(false);
    seitenknopf(Steuerart::knopf, "nichtkürzen", 22, "X", 240);
    seitenknopf(Steuerart::kontrollkasten, "CheckNr63", 41, "frei", 700).sichtbarsetzen(false);

    // Bar chart of tax, social insurance and net pay.
    Steuerelement& balken = anlegen(f, Steuerart::tafel, "SSPanel3", -1, &rechts, rechtebreite - 780, 45, 720, 3300);
    balken.aussenfasesetzen(1);
    constexpr std::pair<const char*, int> balkenfarben[] = {{"SSPanel10", 12}, {"SSPanel11", 14}, {"SSPanel12", 10}};
    int32_t y = 150;
    for (auto [name, farbe] : balkenfarben) {
        Steuerelement& b = anlegen(f, Steuerart::tafel, name, -1, &balken, 30, y, 660, 1000);
        b.hintergrundfarbesetzen(grundfarbe(farbe));
        b.schriftsetzen(klein());
        b.wortumbruchsetzen(true);
        y += 1000;
    }
}

void kopfanlegen(Formular& f) {
    Steuerelement& ebenen = anlegen(f, Steuerart::tafel, "Abereich", 11, nullptr, 0, 30, 7290, 360);
    ebenen.aussenfasesetzen(0);
    for (int i = 0; i <= 4; ++i) {
        Steuerelement& j = anlegen(f, Steuerart::knopf, "year", i, &ebenen, 60 + i * 540, 30, 510, 300);
        j.beschriftungsetzen(std::to_string(2008 + i));
    }
    for (int i = 0; i <= 2; ++i) {
        Steuerelement& m = anlegen(f, Steuerart::tafel, "modi", i, &ebenen, 2880 + i * 660, 30, 630, 300);
        m.beschriftungsetzen(ebenenname(i));
        m.ausrichtungsetzen(4);
    }
    constexpr const char* kopiertexte[6] = {"I›P", "P›R", "P›I", "R›P", "I›R", "R›I"};
    for (int i = 0; i <= 5; ++i) {
        Steuerelement& k = anlegen(f, Steuerart::knopf, "kopier", i, &ebenen, 4920 + i * 390, 30, 375, 300);
        k.beschriftungsetzen(kopiertexte[i]);
        k.schriftsetzen(klein());
    }
    Steuerelement& fall = anlegen(f, Steuerart::drehfeld, "tdbnumber1", -1, nullptr, 7320, 60, 800, 300);
    fall.grenzensetzen(0, 9999);
    fall.wertsetzen(1);

    Steuerelement& monate = anlegen(f, Steuerart::tafel, "Abereich", 12, nullptr, 0, 405, blattbreite - 120, 300);
    monate.aussenfasesetzen(0);
    for (int i = 0; i <= 12; ++i) {
        Steuerelement& m = anlegen(f, Steuerart::tafel, "mon", i, &monate, 30 + i * 840, 0, 810, 285);
        m.beschriftungsetzen(monatskuerzel[i]);
        m.ausrichtungsetzen(4);
        m.randstilsetzen(0);
    }
}

void ueberlagenanlegen(Formular& f) {
    // The option box of the sheet rows; the option model fills and places it.
    Steuerelement& box = anlegen(f, Steuerart::tafel, "Kcombo", -1, nullptr, linkebreite - 2600, blattoben + 300, 5400, 5200);
    box.sichtbarsetzen(false);
    Steuerelement& raster = anlegen(f, Steuerart::gitter, "zgrid", -1, &box, 120, 360, 5160, 4700);
    raster.gitter().spaltensetzen(2);
    raster.gitter().zeilensetzen(1);
    raster.gitter().festzeilensetzen(0);
    raster.gitter().festspaltensetzen(0);
    raster.gitter().spaltenbreitesetzen(0, 360);
    raster.gitter().spaltenbreitesetzen(1, 4700);
    for (int i = 0; i <= 3; ++i) anlegen(f, Steuerart::knopf, "zgridwww", i, &box, 120 + i * 1300, 45, 1250, 270).sichtbarsetzen(false);
    anlegen(f, Steuerart::tafel, "SSPanel4", -1, &box, 100, 0, 120, 5200).sichtbarsetzen(false);
    // The notes are long sentences: they wrap at the box's width instead of running out of it.
    Steuerelement& a0 = anlegen(f, Steuerart::beschriftung, "Anleitungstext", -1, &box, 240, 45, 5000, 270);
    a0.schriftsetzen(klein());
    a0.wortumbruchsetzen(true);
    Steuerelement& a1 = anlegen(f, Steuerart::beschriftung, "Anleitungstext1", -1, &box, 240, 5070, 5000, 120);
    a1.schriftsetzen(klein());
    a1.wortumbruchsetzen(true);

    // Caption editor.
    Steuerelement& editor = anlegen(f, Steuerart::tafel, "Eingabefeld", -1, nullptr, 450, blattoben, 5000, 720);
    editor.sichtbarsetzen(false);
    editor.ausrichtungsetzen(1);
    Steuerelement& text = anlegen(f, Steuerart::textfeld, "Text1", -1, &editor, 60, 240, 4880, 255);
    text.maxlaengesetzen(35);
    Steuerelement& l3 = anlegen(f, Steuerart::beschriftung, "Label3", -1, &editor, 60, 510, 4850, 200);
    l3.schriftsetzen(klein());
    Steuerelement& l2 = anlegen(f, Steuerart::beschriftung, "label2", -1, &editor, 60, 30, 4850, 200);
    l2.schriftsetzen(klein());

    // Part-time-retirement category table (replaces the right half while shown).
    Steuerelement& tabelle = anlegen(f, Steuerart::tafel, "SSPanel6", -1, nullptr, linkebreite, blattoben, rechtebreite, blatthoehe_);
    tabelle.sichtbarsetzen(false);
    Steuerelement& g = anlegen(f, Steuerart::gitter, "MSFlexGrid1", -1, &tabelle, 60, 360, rechtebreite - 120, 6000);
    g.gitter().spaltensetzen(5);
    g.gitter().zeilensetzen(31);
    anlegen(f, Steuerart::beschriftung, "Label21", -1, &tabelle, 60, 60, 2000, 240).beschriftungsetzen("Altersteilzeit");
    // The hint heads the table: the table is laid out below it and would be squeezed into the
    // panel's last strip if the hint stood at the foot.
    Steuerelement& l22 = anlegen(f, Steuerart::beschriftung, "Label22", -1, &tabelle, 60, 330, rechtebreite - 120, 480);
    l22.beschriftungsetzen("Klicken Sie in Spalte A die roten Buchstaben an, um für jeden Gehaltsbestandteil die Kategorie festzulegen.");
    l22.wortumbruchsetzen(true);
}

void fussanlegen(Formular& f) {
    Steuerelement& tip = anlegen(f, Steuerart::tafel, "Tip", -1, nullptr, 0, blattoben + blatthoehe_ + 30, blattbreite - 120, 270);
    tip.ausrichtungsetzen(0);
    tip.schriftsetzen(klein());
    tip.aussenfasesetzen(1);
    Steuerelement& uhr = anlegen(f, Steuerart::zeitgeber, "Timer2", -1, nullptr, 0, 0, 0, 0);
    uhr.intervallsetzen(2000);
    uhr.aktivsetzen(false);
}

}  // namespace

namespace {
std::string nummertext(const std::array<int, 61>& tabelle, int n) {
    if (nummern[0] < 0) nummernbilden();
    if (n < 0 || n > 60 || tabelle[static_cast<size_t>(n)] < 0) return "";
    std::string text = std::to_string(tabelle[static_cast<size_t>(n)]);
    return text.size() < 2 ? "0" + text : text;
}
}  // namespace

std::string zeilennummertext(int n) { return nummertext(nummern, n); }
std::string betragsnummertext(int n) { return nummertext(betragsnummern, n); }

void form1anlegen(Formular& f) {
    if (nummern[0] < 0) nummernbilden();
    f.beschriftungsetzen("SOLDARA 2011");
    f.lagesetzen(0, 0, blattbreite, blatthoehe);
    f.rahmenstilsetzen(2);
    f.tastenvorschausetzen(true);
    kopfanlegen(f);
    sheetanlegen(f);
    ueberlagenanlegen(f);
    fussanlegen(f);
}

Formular& form1() { return formular("form1"); }

void ueberhauptfensterlegen(Formular& f, int32_t innenbreite, int32_t innenhoehe) {
    const int32_t schirmbreite = bildschirmbreite(), schirmhoehe = bildschirmhoehe();
    int32_t breite = innenbreite + f.breite() - f.innenbreite();
    int32_t hoehe = innenhoehe + f.hoehe() - f.innenhoehe();
    int32_t mittex = schirmbreite / 2, mittey = schirmhoehe / 2;
    if (formulargeladen("form1")) {
        Formular& h = form1();
        breite = std::max(breite, h.breite());
        hoehe = std::max(hoehe, h.hoehe());
        mittex = h.links() + h.breite() / 2;
        mittey = h.oben() + h.hoehe() / 2;
    }
    breite = std::min(breite, schirmbreite);
    hoehe = std::min(hoehe, schirmhoehe);
    f.lagesetzen(std::clamp(mittex - breite / 2, 0, schirmbreite - breite), std::clamp(mittey - hoehe / 2, 0, schirmhoehe - hoehe),
                 breite, hoehe);
}
Steuerelement& blattsteuer(const char* name, int index) { return formular("form1").steuer(name, index); }

void tipzeigen(const std::string& text) {
    Steuerelement& tip = blattsteuer("Tip");
    tip.vordergrundfarbesetzen(grundfarbe(0));
    tip.beschriftungsetzen(text);
}

void realtiptext() {
    Steuerelement& tip = blattsteuer("Tip");
    tip.vordergrundfarbesetzen(grundfarbe(12));
    tip.beschriftungsetzen(
        "REAL ist gesperrt. Rein- und Rauskopieren von und zu PLAN funktioniert. Entsperrung in der Menüzeile unter "
        "DATEN / Druckangaben und Sperren");
}

void jahrfix() {
    if (Fallkopf[20] != 12) return;
    meldung("Während das JAHRESGEHALT eingestellt ist, können keine Änderungen vorgenommen werden. Bitte stellen Sie ein "
            "Monatsgehalt ein.",
            "Jahresgehalt ändern", Knoepfe::ok, Symbol::ausruf);
}

void allessichtbar() {
    Formular& f = form1();
    auto zeigen = [&f](const char* name, int von, int bis) {
        for (int i = von; i <= bis; ++i)
            if (Steuerelement* s = f.suchen(name, i)) s->sichtbarsetzen(true);
    };
    zeigen("z", 0, 47);
    for (auto [von, bis] : {std::pair{0, 3}, {7, 26}, {31, 45}, {47, 50}}) zeigen("t", von, bis);
    zeigen("par", 0, 47);
    zeigen("com", 0, 47);
    for (auto [von, bis] : {std::pair{0, 3}, {5, 5}, {7, 26}, {33, 43}, {45, 45}, {47, 47}, {50, 50}}) zeigen("dem", von, bis);
    for (auto [von, bis] : {std::pair{0, 9}, {11, 11}, {15, 27}, {29, 40}, {42, 43}, {45, 51}}) zeigen("extra", von, bis);
    for (const char* spalte : spaltennamen) zeigen(spalte, 7, 19);
    zeigen("kopier", 0, 5);
    zeigen("Abereich", 0, 12);
    zeigen("mon", 0, 12);
    // Rows the sheet never shows stay hidden.
    for (int k : {33, 37}) f.steuer("z", k).sichtbarsetzen(false);
}

}  // namespace soldara
