/*
 * Builds a year table from a case's stored months, view 40 for the monthly salaries and view 41
 * for the employer's costs, and lays it out in a grid. jahressichtfuellen comes first: it fills
 * columns 1 to 12 of werte, and akkumulieren adds the year in column 13. jahressichtgitterfuellen
 * then formats the grid and copies table rows to grid rows, while mittelteilfuellen rewrites the
 * middle part alone. Many captions come from the global Fallkopf, so the case held there must be
 * the one the table was filled from.
 */
#include "overviews/jahressichten.h"

#include <cmath>
#include <vector>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/aufstockung.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "mainwindow/form1.h"
#include "overviews/monatsgehaelter.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

constexpr const char* monatskoepfe[12] = {"JAN.", "FEB.", "MÄRZ", "APRIL", "MAI", "JUNI",
                                          "JULI", "AUG.", "SEP.", "OKT.", "NOV.", "DEZ."};
constexpr int32_t gelb = rgbfarbe(255, 255, 0), blassgelb = rgbfarbe(255, 255, 192), weiss = rgbfarbe(255, 255, 255);

// Reads the setting now in Fallkopf, not the stored months, so a caption describes one state even
// if the setting changed during the year.
std::string option(int zeile) { return auswahleintrag(zeile, Fallkopf[static_cast<size_t>(zeile)]); }

// German decimal text without thousands points and without fixed decimals (6,45; 2).
std::string satztext(double wert) { return zahlformatieren(wert, ""); }

// Row 5 (sheet row 11): a percentage option shows its rate before the text.
std::string leistungskopf(bool auchangestellte) {
    const std::string text = option(11);
    // The rate is put in front for setting 13 with schemes below 5 and, when auchangestellte is
    // set, for setting 6 with schemes above 9. A Rechenspalte[60] of 450 puts 4,50 before the
    // trimmed text.
    const bool prozent = (Fallkopf[4] < 5 && Fallkopf[11] == 13) || (auchangestellte && Fallkopf[4] > 9 && Fallkopf[11] == 6);
    if (!prozent) return text;
    return zahlformatieren(Rechenspalte[60] / 100.0, "##0.00") + " " + trimmen(text);
}

void akkumulieren(Jahressicht& j, bool akkumuliert) {
    // The sum is taken before the cell is overwritten, so 100, 200, 300 becomes 100, 300, 600.
    // Column 13 gets the same year total in both modes and equals December when accumulated.
    for (size_t r = 0; r < 43; ++r) {
        int64_t summe = 0;
        for (size_t m = 1; m <= 12; ++m) {
            summe += j.werte[m][r];
            if (akkumuliert) j.werte[m][r] = summe;
        }
        j.werte[13][r] = summe;
    }
}

}  // namespace

// The first part scales an amount from full time to the case's working time: with zeilen[52] =
// 10000, zeilen[0] = 4000 and zeilen[1] = 2000 it adds 5000. The cast keeps the division out of
// integers, and rounding happens once, at the end.
int64_t leistungsanteil(const Monatssatz& s) {
    double anteil = 0;
    // A stored full time of 0 adds nothing rather than dividing by zero.
    if (s.leistungsmerker[0] == 1 && s.zeilen[0] != 0)
        anteil = static_cast<double>(s.zeilen[52]) / s.zeilen[0] * s.zeilen[1];
    int64_t summe = std::llround(anteil);
    // The k are sheet rows, and the arrays start at sheet row 7: row 11 is place 4 and row 19
    // place 12. Place 0 is dealt with by the share above.
    for (int k : {11, 12, 13, 14, 19})
        if (s.leistungsmerker[static_cast<size_t>(k - 7)] == 1) summe += s.monatsbetraege[static_cast<size_t>(k - 7)];
    return summe;
}

// Apart from rows 0 to 18, 38 and 39, the meaning of a row in w depends on ansicht: row 20 is the
// wage tax in view 40 and the health insurance contribution in view 41. The caption lists in
// jahressichtgitterfuellen must be changed along with it.
Jahressicht jahressichtfuellen(const Uebersichtsdaten& d, int ansicht, bool akkumuliert, int jahr) {
    Jahressicht j;
    j.ansicht = ansicht;
    j.daten = d;
    const auto texte = monatskurztextebilden(d.monate, jahr);
    for (size_t m = 1; m <= 12; ++m) j.texte[m] = texte[m];
    const auto& codes = d.stamm.sonderregelcodes;
    for (int m = 1; m <= 12; ++m) {
        const Monatssatz& s = d.monate[static_cast<size_t>(m - 1)];
        auto& w = j.werte[static_cast<size_t>(m)];
        auto z = [&](int n) -> int64_t { return d.zeile(m, n); };
        auto b = [&](int k) -> int64_t { return d.block(m, k); };
        for (int k = 0; k <= 12; ++k) w[static_cast<size_t>(k)] = ansicht == 40 ? s.monatsbetraege[static_cast<size_t>(k)] : b(7 + k);
        w[13] = z(22);
        w[14] = z(23);
        w[15] = d.element(m, 24) < 10 ? z(24) : 0;
        w[16] = z(30);
        w[17] = z(27);
        w[18] = z(29);
        w[38] = d.element(m, 47) < 10 ? z(47) : 0;
        w[39] = leistungsanteil(s);
        if (ansicht == 40) {
            w[19] = z(28);
            // The flat-rate taxes are taken out of the stored taxes here and shown in rows 40 to
            // 42, so that they do not appear twice. A tax of 50000 with 2000 at flat rate gives
            // 48000 and 2000.
            w[20] = z(33) - s.pauschalsteuern[0];
            w[21] = z(35) - s.pauschalsteuern[1];
            w[22] = z(36) - s.pauschalsteuern[2];
            for (int k = 0; k < 5; ++k) w[static_cast<size_t>(23 + k)] = z(37 + k);
            w[28] = z(34);
            for (int k = 0; k < 3; ++k) w[static_cast<size_t>(29 + k)] = z(42 + k);
            w[32] = z(45);
            w[33] = z(26);
            for (int k = 0; k < 3; ++k) w[static_cast<size_t>(40 + k)] = s.pauschalsteuern[static_cast<size_t>(k)];
        } else {
            const int atz = d.element(m, 22);
            w[19] = atz == 2 || atz == 3 ? b(24) : z(28);
            for (int k = 0; k < 4; ++k) w[static_cast<size_t>(20 + k)] = b(k);
            w[24] = z(31);
            w[25] = z(32) + b(23);
            w[26] = z(6);
            w[27] = aufstockungsoption(d.element(m, 34)) ? z(34) : 0;
            int64_t sach = 0, zahlungen = 0;
            // The limit is 15 here but 10 for rows 15 and 38 above. With setting 12 the benefit is
            // missing from row 15, yet counts in row 28 if arbeitgeberkosten accepts the case's
            // first code.
            if (d.element(m, 24) < 15 && arbeitgeberkosten(codes[0])) sach += z(24);
            if (d.element(m, 47) < 15 && arbeitgeberkosten(codes[1])) sach += z(47);
            for (int k = 0; k < 3; ++k)
                if (arbeitgeberkosten(codes[static_cast<size_t>(2 + k)])) zahlungen += z(42 + k);
            w[28] = sach;
            w[29] = zahlungen;
            w[31] = b(25);
            w[32] = b(4) + b(5) + b(6);
            w[33] = z(5);
            w[34] = b(29);
            w[35] = b(30);
            w[40] = insolvenzumlagedesmonats(d, m);
        }
    }
    akkumulieren(j, akkumuliert);
    if (ansicht == 41) {
        // The two totals are formed from columns that are already accumulated, the year included;
        // being plain sums, they come out the same as if monthly totals had been added up. Row 37
        // uses row 36, so the two lines must stay in this order. Rows 34, 35 and 40 enter the
        // total cost but not the ancillary cost.
        for (auto& w : j.werte) {
            w[36] = w[20] + w[21] + w[22] + w[23] + w[24] + w[25] + w[26] + w[27] + w[33] + w[32] + w[31];
            w[37] = w[13] + w[28] + w[29] + w[36] + w[34] + w[35] + w[40];
        }
        // The employer view keeps December's fund and rate in the year column.
        j.texte[13].kasse = j.texte[12].kasse;
        j.texte[13].kvsatz = j.texte[12].kvsatz;
    }
    return j;
}

// Labels grid rows 17 to 24; the order must match the value arrays in mittelteilspaltefuellen.
void mittelteilbeschriften(Gitter& g, const Jahressicht& j, bool teila) {
    if (teila) {
        const char* koepfe[8] = {"", "Steuerklasse", "Steuerpflichtiges Entgelt", "KV-pflichtiges Entgelt",
                                 "RV-pflichtiges Entgelt", "ATV-pflichtiges Entgelt", "Krankenkasse", "KV-Beitragssatz"};
        g.textmatrixsetzen(17, 0, trimmen(option(23)));
        for (int z = 1; z < 8; ++z) g.textmatrixsetzen(17 + z, 0, koepfe[z]);
        return;
    }
    // The pay scheme of the record read last, December's.
    const int c = j.daten.element(12, 4);
    const char* spalten[5][3] = {{"Bes.Gruppe", "DA-Stufe", "Fam.Z.Stufe"},
                                 {"Entg.Gruppe", "Entgeltstufe", "Besitzstand für Kinder"},
                                 {"Verg.Gruppe", "Altersstufe", "Ortsz.-Stufe"},
                                 {"Lohngruppe", "Lohnstufe", "Kinderzuschl."},
                                 {"Verg.Gruppe", "Altersstufe", "Verh.Z."}};
    // Pay by agreement has no pay group and a family allowance, no protected amount for children.
    constexpr const char* vereinbarung[3] = {"Vergütung", "Entgeltstufe", "Familienzuschlag"};
    // Scheme 25 lies within 10 to 27 and must be caught before the groups. Otherwise scheme 12
    // leads to the second group and 34 to the fourth; a negative scheme leaves the three captions
    // as they were.
    if (c == 25) {
        for (int z = 0; z < 3; ++z) g.textmatrixsetzen(17 + z, 0, vereinbarung[z]);
    } else if (c >= 0) {
        const int k = c <= 9 ? 0 : c <= 27 ? 1 : c <= 32 ? 2 : c <= 35 ? 3 : 4;
        for (int z = 0; z < 3; ++z) g.textmatrixsetzen(17 + z, 0, spalten[k][z]);
    }
    const char* fest[5] = {"Sachbezug Zeile 25", "Sachbezug Zeile 26", "Arbeitsstunden", "Tage", "Kostenstelle"};
    for (int z = 0; z < 5; ++z) g.textmatrixsetzen(20 + z, 0, fest[z]);
}

void mittelteilspaltefuellen(Gitter& g, const Jahressicht& j, bool teila, int m) {
    const Kurztexte& t = j.texte[static_cast<size_t>(m)];
    auto betrag = [&](int zeile) { return eurotext(j.wert(m, zeile)); };
    if (teila) {
        // In the year column the fund stays empty, while the rate is printed from texte[13], which
        // the employer view copies from December.
        const std::string werte[8] = {betrag(14), trimmen(t.steuerklasse), betrag(17), betrag(18), betrag(19), betrag(16),
                                      m == 13 ? std::string() : trimmen(t.kasse), zahlformatieren(t.kvsatz, "###,##0.00")};
        for (int z = 0; z < 8; ++z) g.textmatrixsetzen(17 + z, m, werte[z]);
    } else {
        const std::string werte[8] = {trimmen(t.gruppe), trimmen(t.stufe), trimmen(t.familie), betrag(15),
                                      betrag(38), trimmen(t.arbeitszeit), trimmen(t.tage), trimmen(t.kostenstelle)};
        for (int z = 0; z < 8; ++z) g.textmatrixsetzen(17 + z, m, werte[z]);
    }
}

// Touches just rows 17 to 24 and relies on jahressichtgitterfuellen having sized and coloured the
// grid before.
void mittelteilfuellen(Gitter& g, const Jahressicht& j, bool teila) {
    mittelteilbeschriften(g, j, teila);
    for (int m = 1; m <= 13; ++m) mittelteilspaltefuellen(g, j, teila, m);
}

// The same grid row numbers recur in the heights, the colours and the list unten, so a line added
// to one view has to be carried through all three.
int32_t jahressichtgitterfuellen(Gitter& g, const Jahressicht& j, bool teila, int32_t gitterhoehe, int32_t breite) {
    const bool ag = j.ansicht == 41;
    const int zeilen = ag ? 48 : 43;
    g.leeren();
    g.zellformateleeren();
    g.zeilensetzen(zeilen);
    g.spaltensetzen(14);
    g.festzeilensetzen(1);
    g.festspaltensetzen(1);
    g.festfarbesetzen(Farbtabelle[0]);
    for (int z = 0; z < zeilen; ++z)
        for (int s = 0; s < 14; ++s) {
            g.zellschriftgroessesetzen(z, s, 8);
            if (z > 0 && s > 0) g.zellhintergrundsetzen(z, s, weiss);
        }
    const auto basis = static_cast<int32_t>(std::lround(gitterhoehe / 44.0));
    for (int z = 0; z < zeilen; ++z) g.zeilenhoehesetzen(z, basis);
    if (ag) {
        g.zeilenhoehesetzen(0, basis + 100);
        for (int z : {15, 38, 46}) g.zeilenhoehesetzen(z, basis + 80);
        for (int z : {14, 37, 39, 45, 47}) g.zeilenhoehesetzen(z, 50);
    } else {
        g.zeilenhoehesetzen(0, basis + 80);
        g.zeilenhoehesetzen(15, basis + 70);
        g.zeilenhoehesetzen(42, basis + 70);
        g.zeilenhoehesetzen(14, 40);
        g.zeilenhoehesetzen(41, 40);
    }
    const int32_t w = breite - 750;
    g.spaltenbreitesetzen(0, static_cast<int32_t>(std::lround(w * 0.185)));
    for (int s = 1; s <= 13; ++s) g.spaltenbreitesetzen(s, static_cast<int32_t>(std::lround(w * 0.063)));
    for (int s = 0; s < 14; ++s) g.spaltenausrichtungsetzen(s, 1);
    for (int z = 1; z < zeilen; ++z) g.zellausrichtungsetzen(z, 0, 0);
    const std::vector<int> summen = ag ? std::vector<int>{15, 38, 46} : std::vector<int>{15};
    const std::vector<int> trenner = ag ? std::vector<int>{14, 16, 37, 39, 45, 47} : std::vector<int>{14, 16, 41};
    for (int s = 1; s <= 13; ++s) {
        for (int z : summen) g.zellhintergrundsetzen(z, s, gelb);
        for (int z : trenner) g.zellhintergrundsetzen(z, s, Farbtabelle[15]);
    }
    // Must come after the alignments set above, which it replaces for the middle part, the caption
    // column included.
    for (int z = 17; z <= 24; ++z)
        for (int s = 0; s < 14; ++s) {
            g.zellhintergrundsetzen(z, s, blassgelb);
            g.zellausrichtungsetzen(z, s, 1);
        }
    if (!ag) g.zellausrichtungsetzen(42, 0, 1);

    for (int m = 1; m <= 12; ++m) g.textmatrixsetzen(0, m, monatskoepfe[m - 1]);
    g.textmatrixsetzen(0, 13, std::to_string(arbeitsjahr));
    for (int k = 1; k <= 13; ++k) g.textmatrixsetzen(k, 0, option(6 + k));
    // The loop has just filled row 5 as sheet row 11, and this replaces it, so the order matters.
    // The employer view passes false and thus gets no rate for schemes above 9.
    g.textmatrixsetzen(5, 0, leistungskopf(!ag));
    g.textmatrixsetzen(15, 0, ag ? "P E R S O N A L K O S T E N" : "B R U T T O G E H A L T ");
    g.textmatrixsetzen(16, 0, "davon Leistungsentgelt");
    mittelteilbeschriften(g, j, teila);

    // Grid row, caption and table row of the lower part.
    struct Zeile {
        int gitter;
        std::string kopf;
        int tabelle;  // -1: 0 in every column
    };
    std::vector<Zeile> unten;
    if (!ag) {
        // The caption of this row is read from the button on form1; without the form loaded it
        // stays empty.
        const std::string z41 = formulargeladen("form1") ? form1().steuer("z", 41).beschriftung() : std::string();
        unten = {{25, "Lohnsteuer", 20},           {26, option(35), 21},         {27, option(36), 22},
                 {28, "Pauschale Lohnsteuer", 40}, {29, "Pauschaler Soli-Zuschlag", 41}, {30, "Pauschale Kirchensteuer", 42},
                 {31, "KV-Beitrag", 23},           {32, option(38), 24},         {33, option(39), 25},
                 {34, option(40), 26},             {35, z41, 27},                {36, option(26), 33},
                 {37, option(34), 28},             {38, option(42), 29},         {39, option(43), 30},
                 {40, option(44), 31},             {42, "A U S Z A H L U N G ", 32}};
    } else {
        const double r = j.daten.zeile(12, 25) / 100.0;
        std::string zv;
        switch (Fallkopf[25]) {
        case 0: zv = "Versorgungsumlage " + satztext(r) + " %"; break;
        case 1: zv = "Versorgungsrücklage " + satztext(r) + " %"; break;
        case 2: zv = "Versorgungsaufwand  " + satztext(r) + " %"; break;
        case 3: zv = "Versorgungsaufwand lt Eingabe"; break;
        case 4: zv = Fallkopf[4] > 7 ? "Anderweitig mit Versorgungszusage" : "Vers.Aufw.=Juli(Endst.+FZ+StZ)*" + satztext(r) + "%"; break;
        default: zv = "ATV-AG-Umlageanteil (" + satztext((umlagesatz - arbeitnehmerumlagesatz).alsdouble()) + " %)"; break;
        }
        unten = {{25, "KV-Beitrag", 20},
                 {26, Fallkopf[2] == 13 ? "Pflegevers. AG-Anteil " : option(38), 21},
                 {27, option(39), 22},
                 {28, option(40), 23},
                 {29, zv, 24},
                 {30, "ATV-AG-Kapitalbeitrag (" + satztext((kapitalbeitragssatz - kapitalbeitragssatzarbeitnehmer).alsdouble()) + " %)", 33},
                 {31, "Lohnst.+Sol.Z. für ATV-AG-Anteil", 25},
                 {32, "Kirchensteuer für ATV-AG-Anteil", 26},
                 {33, "AG-Sanierungszuschuß ATV " + satztext(sanierungsgeldsatz.alsdouble()) + " %", 31},
                 {34, "ATZ-Aufstockung", 27},
                 {35, "Sonstiges", -1},
                 {36, "Vom AG übernommene Steuern", 32},
                 {38, "N E B E N K O S T E N", 36},
                 {40, "Sonst. Zahlungen Zeile 25-26", 28},
                 {41, "Sonst. Zahlungen Zeile 44-46", 29},
                 {42, "U1 für Entgeltfortzahlung", 34},
                 {43, "U2 für Mutterschutz", 35},
                 {44, "U3 für Insolvenzgeld " + zahlformatieren(insolvenzumlagesatz.alsdouble() / 1000.0, "0.000") + " %", 40},
                 {46, "G E S A M T K O S T E N", 37}};
        // Has to follow mittelteilbeschriften, which writes the general caption into the same
        // cell.
        if (teila && Fallkopf[4] == 26) g.textmatrixsetzen(24, 0, "KV-Beitragssatz, AG allein");
    }
    for (const Zeile& z : unten) g.textmatrixsetzen(z.gitter, 0, z.kopf);

    for (int m = 1; m <= 13; ++m) {
        // Grid rows count from 1 and table rows from 0, hence k - 1; table row 13 is the gross sum
        // and goes to grid row 15.
        for (int k = 1; k <= 13; ++k) g.textmatrixsetzen(k, m, eurotext(j.wert(m, k - 1)));
        g.textmatrixsetzen(15, m, eurotext(j.wert(m, 13)));
        g.textmatrixsetzen(16, m, eurotext(j.wert(m, 39)));
        mittelteilspaltefuellen(g, j, teila, m);
        for (const Zeile& z : unten) g.textmatrixsetzen(z.gitter, m, eurotext(z.tabelle < 0 ? 0 : j.wert(m, z.tabelle)));
    }
    // With a grid height of 8800 the base is 200, and the monthly view comes to 280 + 2 * 270 + 2
    // * 40 + 38 * 200 + 50 = 8550 if the grid returns heights as set.
    int32_t summe = ag ? 100 : 50;
    for (int z = 0; z < zeilen; ++z) summe += g.zeilenhoehe(z);
    return summe;
}

// A view other than 41 is titled as monthly salaries. akkumuliert is passed in separately, so it
// must be the value jahressichtfuellen was given, or the title contradicts the figures.
std::string jahressichttitel(const Jahressicht& j, bool akkumuliert) {
    const std::string mitte = j.ansicht == 41 ? "    -   A R B E I T G E B E R A U F W A N D   " : "    - Monatsgehälter ";
    return trimmen(j.daten.stamm.fallname) + mitte + std::to_string(arbeitsjahr) +
           (akkumuliert ? " (akkumuliert) in EURO" : " (Monate einzeln) in EURO");
}

}  // namespace soldara
