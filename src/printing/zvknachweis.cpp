/*
 * Builds and prints the statement of pension fund contributions, for one month over the cases or
 * for one case over the year. `zvkbetraege` turns a month record into eight amounts or into
 * nothing; the two builders name the lines and hand them to `hinzufuegen`, which also keeps the
 * totals. `nachweislauf` receives one function that builds the statement and one that draws it,
 * and the drawing calls `kopfdrucken` before `tabelledrucken`. Frame strings, `felder` and
 * `einheiten` share one grid of 160 columns and must be changed together.
 */
#include "printing/zvknachweis.h"

#include "calc/jahreswerte.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "mainwindow/hauptdienste.h"
#include "platform/drucker.h"
#include "printing/druckrahmen.h"
#include "printing/nachweisrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

constexpr const char* nachweisname = "ZVK-Umlagenachweis";

// The standard lift of the frame lines, so that the bars of consecutive lines join.
constexpr int hub = 80;

// The bars stand at columns 36, 51, 81, 115, 130 and 160. Those at 66, 99 and 145 are left out,
// because there a group spans two columns.
constexpr const char* gruppenrahmen =
    "                                   |              |                             |                                 |              |"
    "                             |";
constexpr const char* spaltenrahmen =
    " |              |              |              |                 |               |              |              |              |";
// The column heads and their "EURO" end in the column where the amounts below them end, so that
// every figure stands under its head.
constexpr const char* gruppenkopf =
    "N A M E                            |     ATV-pfl. |       Normalumlage          |          Kapitalbeitrag         |  Sanierungs- |"
    "      9 % Zusatzumlage       |";
constexpr const char* spaltenkopf =
    " |      Entgelt |    AG-Anteil |    AN-Anteil |       AG-Anteil |     AN-Anteil |         geld |      Entgelt |       Umlage |";

// A field's last column lies two before its bar: the first runs from 37 to 49 with the bar at 51.
// The fourth starts at 85 because its column is wider, and ends at 97 before the bar at 99.
constexpr int felder[8] = {37, 52, 67, 85, 101, 116, 131, 146};  // each field 13 wide

// The unit line: the bars of the frame and "EURO" over the last four columns of each field, in
// the order of their columns (a column left of the print position would run past the page).
struct Einheit {
    int spalte;
    const char* text;
};
constexpr Einheit einheiten[] = {{36, "|"},  {46, "EURO"},  {51, "|"},  {61, "EURO"},  {66, "|"},  {76, "EURO"},
                                 {81, "|"},  {94, "EURO"},  {99, "|"},  {110, "EURO"}, {115, "|"}, {125, "EURO"},
                                 {130, "|"}, {140, "EURO"}, {145, "|"}, {155, "EURO"}, {160, "|"}};

constexpr std::array<std::string_view, 12> titelmonate = {
    "J A N U A R   ", "F E B R U A R   ",     "M Ä R Z   ",       "A P R I L   ",       "M A I   ",           "J U N I   ",
    "J U L I   ",     "A U G U S T   ",       "S E P T E M B E R   ", "O K T O B E R   ", "N O V E M B E R   ", "D E Z E M B E R   "};

// The dash takes several bytes in UTF-8, so it is appended as a string; the repeat constructor of
// `std::string` takes a single char.
std::string striche(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "—";
    return s;
}

// Starts at 35 because the string opens with a blank, which puts its first bar at 36.
void spaltenrahmendrucken(Drucker& d) { zeiledrucken(d, 35, spaltenrahmen); }

// Writes the bar to the right of each amount but not the one at 36, which the caller has to set
// beforehand. The array must follow the order of `felder`.
void betragsfelder(Drucker& d, const std::array<int64_t, 8>& b) {
    for (size_t i = 0; i < 8; ++i) {
        betragbisspalte(d, felder[i] + 12, b[i]);
        d.drucken(" |");
    }
    d.zeilenende();
}

void kopfdrucken(Drucker& d, const std::string& titel) {
    querformatbeginnen(12, true);
    for (int i = 0; i < 3; ++i) d.zeilenende();
    const std::string vorgabe = trimmen(briefkopf[2]);
    textanspalte(d, 1, briefkopf[0]);
    // The date joins the line begun with the first letterhead text. A text given in the third
    // letterhead line replaces it and starts further left, at 60.
    if (vorgabe.empty()) zeiledrucken(d, 80, briefkopfdatum(true));
    else zeiledrucken(d, 60, vorgabe);
    zeiledrucken(d, 1, briefkopf[1]);
    for (int i = 0; i < 3; ++i) d.zeilenende();
    d.schriftgroessesetzen(14);
    zeiledrucken(d, 1, titel);
    d.schriftgroessesetzen(8);
    d.zeilenende();
    zeiledrucken(d, 1, striche(160));
    zeilenhub(d, 100);
    zeiledrucken(d, 1, gruppenrahmen);
    zeilenhub(d, hub);
    zeiledrucken(d, 1, gruppenkopf);
    zeilenhub(d, hub);
    zeiledrucken(d, 1, gruppenrahmen);
    zeilenhub(d, hub);
    zeiledrucken(d, 35, spaltenkopf);
    zeilenhub(d, hub);
    spaltenrahmendrucken(d);
    zeilenhub(d, hub);
    // The pieces share one line and must run from left to right; the line is ended after the loop.
    for (const Einheit& e : einheiten) textanspalte(d, e.spalte, e.text);
    d.zeilenende();
    zeilenhub(d, hub);
    spaltenrahmendrucken(d);
    zeilenhub(d, 100);
    zeiledrucken(d, 1, striche(160));
    zeilenhub(d, hub);
    spaltenrahmendrucken(d);
    zeilenhub(d, 150);
}

// The lines and the totals line; `fettbleibt` keeps every line bold (the year statement).
void tabelledrucken(Drucker& d, const Zvknachweis& n, bool fettbleibt) {
    for (const auto& eintrag : n.eintraege) {
        // Switched off anew for each entry, since the previous one may have left bold on. In the
        // month statement the frame line above an entry is therefore light, its text and amounts
        // bold.
        if (!fettbleibt) d.fettsetzen(false);
        zeilenhub(d, hub);
        spaltenrahmendrucken(d);
        zeilenhub(d, hub);
        // An entry without amounts keeps its place as an empty frame line, so the year statement
        // shows a month without contributions as a gap.
        if (!eintrag) continue;
        d.fettsetzen(true);
        textanspalte(d, 1, eintrag->text);
        textanspalte(d, 36, "|");
        betragsfelder(d, eintrag->betraege);
        zeilenhub(d, hub);
        spaltenrahmendrucken(d);
        zeilenhub(d, hub);
    }
    // Needed when the last entry was empty and left bold off; the totals are bold in both
    // statements.
    d.fettsetzen(true);
    zeilenhub(d, 120);
    zeiledrucken(d, 1, std::string(160, '_'));
    zeilenhub(d, 60);
    spaltenrahmendrucken(d);
    zeilenhub(d, 120);
    spaltenrahmendrucken(d);
    zeilenhub(d, hub);
    textanspalte(d, 1, "Summe");
    textanspalte(d, 36, "|");
    betragsfelder(d, n.summen);
    zeilenhub(d, hub);
    spaltenrahmendrucken(d);
}

void aufwandzeile(Drucker& d, std::string_view label, int64_t cent) {
    textanspalte(d, 1, label);
    // Ends in column 49 like the first amount field, right above the 13 underscores printed from
    // 37 before the sum.
    betragbisspalte(d, 49, cent);
    d.zeilenende();
}

// The amounts are added before the entry is moved away. An empty entry is stored too, so the
// position in `eintraege` still matches the case or month.
void hinzufuegen(Zvknachweis& n, std::optional<Zvkzeile> z) {
    if (z)
        for (size_t i = 0; i < 8; ++i) n.summen[i] += z->betraege[i];
    n.eintraege.push_back(std::move(z));
}

}  // namespace

std::optional<Zvkzeile> zvkbetraege(const Monatssatz& s) {
    if (kopffeld(s, 4) <= 4 || (zeilenbetrag(s, 25) <= 0 && zeilenbetrag(s, 5) <= 0)) return std::nullopt;
    const int fonds = kopffeld(s, 25);
    // A fund number outside the table's range gets a default record instead of reading past the
    // table.
    const Atvkassensatz kasse = fonds >= atverstekasse && fonds <= atvletztekasse ? atvkassentabellen[static_cast<size_t>(fonds)]
                                                                                  : Atvkassensatz{};
    Zvkzeile z;
    auto& b = z.betraege;
    b[0] = zeilenbetrag(s, 30);
    b[1] = zeilenbetrag(s, 31) - agbetrag(s, 20);
    // One contribution, shown once: counted twice it would inflate the totals, not at all it
    // would vanish from them.
    const bool kapital = kasse.kapitalanteilan >= 1 && kasse.umlageanteilan == 0;
    (kapital ? b[4] : b[2]) = -zeilenbetrag(s, 41);
    b[3] = zeilenbetrag(s, 5);
    b[5] = agbetrag(s, 25);
    b[6] = agbetrag(s, 21);
    b[7] = agbetrag(s, 20);
    return z;
}

Zvknachweis zvknachweismonat(int monat) {
    Zvknachweis n;
    n.monat = monat;
    const std::vector<Monatssatz> saetze = monatssaetzelesen(monat);
    std::vector<Stammsatz> stamm;
    for (size_t k = 0; k < saetze.size(); ++k) {
        std::optional<Zvkzeile> z = zvkbetraege(saetze[k]);
        if (z) {
            // Read once, at the first case with contributions, and not at all when there is none.
            // The index k is used for both lists, so month and master records must come in the
            // same order.
            if (stamm.empty()) stamm = stammsaetzelesen();
            z->text = zeichenanfang(stamm[k].fallname, 25);
        }
        hinzufuegen(n, std::move(z));
    }
    return n;
}

Zvknachweis zvknachweisjahr(int fall) {
    Zvknachweis n;
    n.name = fallnameliste(fall);
    // Months count from 1, the name list from 0. Twelve entries result in any case, empty ones
    // included.
    for (int monat = 1; monat <= 12; ++monat) {
        std::optional<Zvkzeile> z = zvkbetraege(fallmonatlesen(fall, monat));
        if (z) z->text = zeichenanfang(auswahleintrag(20, monat - 1), 35);
        hinzufuegen(n, std::move(z));
    }
    return n;
}

void zvknachweismonatdrucken() {
    const std::optional<int> monat = nachweismonat();
    // Without a month nothing is built or printed.
    if (!monat) return;
    // The title takes its month from the statement as `n.monat` - 1, so the builder must have set
    // it to 1 to 12.
    nachweislauf(nachweisname, [&] { return zvknachweismonat(*monat); },
              [&](Drucker& d, const Zvknachweis& n) {
                  kopfdrucken(d, "Z V K - UMLAGENACHWEIS  für den Monat   " +
                                     std::string(titelmonate[static_cast<size_t>(n.monat - 1)]) + " " +
                                     std::to_string(arbeitsjahr) + " ");
                  tabelledrucken(d, n, false);
                  zeilenhub(d, hub);
                  spaltenrahmendrucken(d);
                  zeilenhub(d, 60);
                  zeiledrucken(d, 1, std::string(160, '='));
              });
}

void zvknachweisjahrdrucken() {
    nachweislauf(nachweisname, [] { return zvknachweisjahr(fallnummer); },
              [](Drucker& d, const Zvknachweis& n) {
                  kopfdrucken(d, "Z V K - UMLAGENACHWEIS " + std::to_string(arbeitsjahr) + " für " + n.name);
                  tabelledrucken(d, n, true);
                  zeilenhub(d, 60);
                  spaltenrahmendrucken(d);
                  zeilenhub(d, 60);
                  zeiledrucken(d, 1, std::string(160, '='));
                  d.zeilenende();
                  d.zeilenende();
                  zeiledrucken(d, 1, "ARBEITGEBERAUFWAND");
                  zeilenhub(d, 120);
                  zeiledrucken(d, 1, "__________________");
                  d.zeilenende();
                  // The employer's parts alone are listed: totals 1, 7, 5 and 3. The employee
                  // shares 2 and 4 and the pay bases 0 and 6 stay out.
                  aufwandzeile(d, "Normalumlage", n.summen[1]);
                  aufwandzeile(d, "9 % Zusatzumlage", n.summen[7]);
                  aufwandzeile(d, "Sanierungsgeld", n.summen[5]);
                  aufwandzeile(d, "Kapitalbeitrag", n.summen[3]);
                  zeiledrucken(d, 37, std::string(13, '_'));
                  // Moves down, unlike the lifts before, to keep the sum clear of the rule.
                  d.ysetzen(d.y() + 100);
                  aufwandzeile(d, "SUMME", n.arbeitgeberaufwand());
              });
}

void zvknachweisregistrieren() {
    hauptdienste.zvknachweismonatdrucken = zvknachweismonatdrucken;
    hauptdienste.zvknachweisjahrdrucken = zvknachweisjahrdrucken;
}

}  // namespace soldara
