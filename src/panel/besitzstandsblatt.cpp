/*
 * Builds page 179, which carries a vested amount forward through dated pay rises and marks the
 * amount in force in the working month. `besitzstandsblattzeigen` lays out the rows, fills them
 * from the table for agreement, West or East and pay group, and on opening starts the first
 * computation. Typed amounts and factors are stored by their handlers, which then run
 * `besitzstandsketteberechnen`; that writes the rows below the start row and leaves the row in
 * force in `besitzstandszeile` for the transfer. `besitzstandssperre` at -1 stops the sheet's own
 * writing to the fields from starting further computations.
 */
#include "panel/besitzstandsblatt.h"

#include <array>
#include <charconv>
#include <cmath>

#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/stammsatz.h"
#include "panel/arbeitsblattseiten.h"
#include "panel/feldhandler.h"
#include "panel/seitenaufruf.h"
#include "panel/seitengitter.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/fenster.h"

namespace soldara {

namespace {

constexpr int seite = 179;
constexpr int zeilen = besitzstandszeilen;
// A stored vested amount above 100,000.00 euros comes from a damaged record.
constexpr int32_t hoechstbetrag = 10'000'000;  // cents
// What the fields take: an amount up to 99.999,99 euros, a factor up to 10 (a pay rise is a
// factor a little above 1; 0 ends the chain).
constexpr int64_t hoechstcent = 9'999'999;
// Factors are edited as whole millionths, so all six decimals are kept: 1.081081 becomes 1081081.
constexpr int64_t faktorskala = 1'000'000, hoechstfaktor = 10 * faktorskala;

// A row's factor multiplies the amount of the row above it from the given date on. Row 0 is the
// basis, and its factor is never applied.
struct Tabellenzeile {
    const char* datum;
    double faktor;
};
using Tabelle = std::vector<Tabellenzeile>;

// The dated pay rises by agreement and view. The West tables of Bund and Länder keep a neutral
// second row of January 2008, so that their rows line up with the East's.
const Tabelle bundwest = {{"01.10.2005", 1}, {"01.01.2008", 1.031}, {"01.01.2008", 1}, {"01.01.2009", 1.028},
                          {"01.01.2010", 1.012}, {"01.01.2011", 1.006}, {"01.08.2011", 1.005}};
// Differs from `bundostab10` only in the date of the factor 1.081081: January instead of April
// 2008.
const Tabelle bundostbis9 = {{"01.10.2005", 1}, {"01.01.2008", 1.031}, {"01.01.2008", 1.081081}, {"01.01.2009", 1.028},
                             {"01.01.2010", 1.012}, {"01.01.2011", 1.006}, {"01.08.2011", 1.005}};
const Tabelle bundostab10 = {{"01.10.2005", 1}, {"01.01.2008", 1.031}, {"01.04.2008", 1.081081}, {"01.01.2009", 1.028},
                             {"01.01.2010", 1.012}, {"01.01.2011", 1.006}, {"01.08.2011", 1.005}};
const Tabelle laenderwest = {{"01.11.2006", 1}, {"01.01.2008", 1.029}, {"01.01.2008", 1}, {"01.03.2009", 1.03},
                             {"01.03.2010", 1.012}, {"01.04.2011", 1.015}, {"01.01.2012", 1.019}};
const Tabelle laenderostbis9 = {{"01.11.2006", 1}, {"01.01.2008", 1.029}, {"01.05.2008", 1.081081}, {"01.03.2009", 1.03},
                                {"01.03.2010", 1.012}, {"01.04.2011", 1.015}, {"01.01.2012", 1.019}};
// Here the factor 1.081081 comes after the rise of March 2009, not before it. Rows must stay in
// order of date, because the search for the row in force starts at the bottom and stops at the
// first date that has been reached.
const Tabelle laenderostab10 = {{"01.11.2006", 1}, {"01.01.2008", 1.029}, {"01.03.2009", 1.03}, {"01.01.2010", 1.081081},
                                {"01.03.2010", 1.012}, {"01.04.2011", 1.015}, {"01.01.2012", 1.019}};
const Tabelle vkawest = {{"01.10.2005", 1}, {"01.01.2008", 1.031}, {"01.01.2009", 1.028},
                         {"01.01.2010", 1.012}, {"01.01.2011", 1.006}, {"01.08.2011", 1.005}};
// Two rows may share a date, as in January 2010 here. The lower one then counts, and its amount
// already contains both rises.
const Tabelle vkaostab10 = {{"01.10.2005", 1}, {"01.07.2006", 1.01596}, {"01.07.2007", 1.01571}, {"01.04.2008", 1.031},
                            {"01.01.2009", 1.028}, {"01.01.2010", 1.03093}, {"01.01.2010", 1.012}, {"01.01.2011", 1.006},
                            {"01.08.2011", 1.005}};
const Tabelle vkaostbis9 = {{"01.10.2005", 1}, {"01.07.2006", 1.01596}, {"01.07.2007", 1.01571}, {"01.01.2008", 1.03093},
                            {"01.04.2008", 1.031}, {"01.01.2009", 1.028}, {"01.01.2010", 1.012}, {"01.01.2011", 1.006},
                            {"01.08.2011", 1.005}};

bool zwischen(int x, int a, int b) { return x >= a && x <= b; }

// The pay group matters only in the East. The borders differ by agreement: group 15 takes the
// later table under schemes 10, 11 and 17 but `vkaostbis9` under scheme 12. No match gives
// nullptr, and the sheet then shows empty rows for the user to fill.
const Tabelle* tabellewaehlen(int schema, bool ost, int g) {
    const bool bund = schema == 10, laender = schema == 11 || schema == 17;
    if (bund || laender) {
        if (!ost) return bund ? &bundwest : &laenderwest;
        if (zwischen(g, 6, 14) || g == 22 || g == 23) return bund ? &bundostbis9 : &laenderostbis9;
        if (zwischen(g, 0, 5) || zwischen(g, 15, 21)) return bund ? &bundostab10 : &laenderostab10;
        return nullptr;
    }
    if (schema == 12 || zwischen(schema, 14, 16)) {
        if (!ost) return &vkawest;
        if (zwischen(g, 0, 5) || g == 16) return &vkaostab10;
        if (zwischen(g, 6, 15)) return &vkaostbis9;
    }
    return nullptr;
}

// Month count of a date text "TT.MM.JJJJ"; nothing when it is no date.
std::optional<int> monatszahl(const std::string& datum) {
    if (datum.size() != 10 || datum[2] != '.' || datum[5] != '.') return std::nullopt;
    int monat = 0, jahr = 0;
    auto m = std::from_chars(datum.data() + 3, datum.data() + 5, monat);
    auto j = std::from_chars(datum.data() + 6, datum.data() + 10, jahr);
    // The end pointers are checked as well because `from_chars` stops quietly at the first
    // character that is no digit: a month "1x" would otherwise pass as 1.
    if (m.ec != std::errc{} || j.ec != std::errc{} || m.ptr != datum.data() + 5 || j.ptr != datum.data() + 10) return std::nullopt;
    if (monat < 1 || monat > 12) return std::nullopt;
    // Months count from 0, as in `Fallkopf[20]`: "01.08.2011" gives 2011 * 12 + 7 = 24139. The day
    // is not looked at.
    return jahr * 12 + monat - 1;
}

std::string trimmen(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

Steuerelement& s(const char* name, int index = -1) { return tablett().steuer(name, index); }

// The labels beside the fields of a row: "ab" before the date, "x" before the factor, "=" before
// the amount.
Steuerelement& ablabel(int k) { return s("Kasten", k); }
// The "Kasten" labels are shared out in blocks of twelve: 0 to 11 for "ab", 12 to 23 for "x", 24
// to 35 for "=". With more than twelve rows the blocks would overlap.
Steuerelement& mallabel(int k) { return s("Kasten", 12 + k); }
Steuerelement& gleichlabel(int k) { return s("Kasten", 24 + k); }

// The rows stand 400 twips apart where the panel is high enough, closer on a small screen, so
// that what stands below the last row stays on the panel: the transfer button, or in its place
// the four lines that refuse a transfer across West and East.
int32_t zeilenabstand() {
    // 2400 twips lie above the first row and 1300 are kept for what follows the last. With twelve
    // rows, a panel height of 8200 gives 4500 / 12 = 375; results outside 350 to 400 are set to
    // the nearer limit.
    const int32_t frei = (tablett().hoehe() - 2400 - 1300) / zeilen;
    return frei >= 400 ? 400 : frei <= 350 ? 350 : frei;
}
int32_t zeilenoben(int k) { return 2400 + zeilenabstand() * k; }

// The stored vested amount of a kind (0 end-step increase, 1 pay-group allowance), in cents; an
// amount beyond reason counts as 0, and so it is kept in the loaded master record.
int32_t gespeicherterbetrag(int art) {
    // Taken by reference so that the correction stays in `stammwerte`. The same amount sits at
    // another index in `stammsatz` (13 and 14 here are 5 and 6 there), and both must be set to 0
    // together. Exactly 100,000.00 is still accepted.
    int32_t& betrag = stammwerte.stammzeilenbetraege[art == 1 ? 14 : 13];
    if (betrag > hoechstbetrag) {
        betrag = 0;
        stammsatz.stammzeilenbetraege[art == 1 ? 6 : 5] = 0;
    }
    return betrag;
}

std::string monatsbeginn() {
    // `Fallkopf[20]` counts months from 0, so 7 in 2011 gives "01.08.2011". A value outside 0 to
    // 11 falls back to January.
    const int m = zwischen(Fallkopf[20], 0, 11) ? Fallkopf[20] + 1 : 1;
    return std::string(m < 10 ? "01.0" : "01.") + std::to_string(m) + "." + std::to_string(arbeitsjahr);
}

// Also runs when the sheet is built again, so it must show everything that `zeileverbergen` may
// have hidden before. The date is emptied here and filled from the table later.
void zeilelegen(int k) {
    const int32_t oben = zeilenoben(k);
    const int32_t hg = tablett().hintergrundfarbe();
    for (auto [label, text, links, breite] : {std::tuple{&ablabel(k), "ab", 50, 280}, std::tuple{&mallabel(k), "x", 1500, 200},
                                             std::tuple{&gleichlabel(k), "=", 2600, 200}}) {
        label->beschriftungsetzen(text);
        label->lagesetzen(links, oben, breite, 330);
        label->schriftgroessesetzen(8.25);
        label->fettsetzen(false);
        label->hintergrundfarbesetzen(hg);
        label->sichtbarsetzen(true);
    }
    Steuerelement& datum = s("Datumsfeld", k);
    datum.lagesetzen(330, oben, 1150, 330);
    datum.schriftgroessesetzen(10);
    datumsfeldsetzen(k, "");
    datum.sichtbarsetzen(true);
    Steuerelement& faktor = s("Dezi", k);
    faktor.lagesetzen(1700, oben, 900, 330);
    faktor.formatsetzen("0.0#####");
    faktor.sichtbarsetzen(true);
    Steuerelement& betrag = s("tdbnumber", k);
    betrag.lagesetzen(2850, oben, 1000, 330);
    betrag.sichtbarsetzen(true);
    Steuerelement& wahl = s("opt", k);
    wahl.lagesetzen(4000, oben, 300, 330);
    wahl.beschriftungsetzen("");
    wahl.hintergrundfarbesetzen(hg);
    wahl.sichtbarsetzen(true);
}

// The option button is not among the hidden controls: it stays visible in rows that have dropped
// out of the chain.
void zeileverbergen(int k) {
    for (Steuerelement* e : {&ablabel(k), &mallabel(k), &gleichlabel(k), &s("Datumsfeld", k), &s("Dezi", k), &s("tdbnumber", k)})
        e->sichtbarsetzen(false);
}

// A typed amount or factor of a row, taken by the sheet's rules; the chain follows what was taken.
void betragnehmen(Steuerelement& feld) {
    // The upper limit also keeps out fields 12 and 13, which share the control name but show the
    // stored amounts. At -1 the sheet itself is writing, and the event is ignored.
    const int k = feld.index();
    if (k < 0 || k >= zeilen || besitzstandssperre == -1) return;
    // The stored euros are rounded to whole cents so that binary fractions do not shift the
    // amount. Only the start row's amount serves as input; the computation that follows writes the
    // rows below it again.
    auto cent = static_cast<int64_t>(rundengerade(besitzstandsbetraege[static_cast<size_t>(k)] * 100.0));
    if (!poolzahlnehmen(feld, cent, 100, hoechstcent)) return;
    besitzstandsbetraege[static_cast<size_t>(k)] = static_cast<double>(cent) / 100.0;
    besitzstandsketteberechnen();
}

void faktornehmen(Steuerelement& feld) {
    const int k = feld.index();
    // Row 0 is excluded because the basis has no factor.
    if (k < 1 || k >= zeilen || besitzstandssperre == -1) return;
    auto wert = static_cast<int64_t>(std::llround(besitzstandsfaktoren[static_cast<size_t>(k)] * faktorskala));
    if (!poolzahlnehmen(feld, wert, faktorskala, hoechstfaktor)) return;
    besitzstandsfaktoren[static_cast<size_t>(k)] = static_cast<double>(wert) / faktorskala;
    besitzstandsketteberechnen();
}

}  // namespace

std::vector<Anpassungsstufe> besitzstandstabelle(int schema, bool ost, int gruppe) {
    // Rows beyond the table stay with an empty date and factor 0, which makes their amounts 0. A
    // table must not have more than `zeilen` rows, since the copy below does not check for it.
    std::vector<Anpassungsstufe> zeilenliste(zeilen, Anpassungsstufe{"", 0});
    if (const Tabelle* t = tabellewaehlen(schema, ost, gruppe))
        for (size_t k = 0; k < t->size(); ++k) zeilenliste[k] = {(*t)[k].datum, (*t)[k].faktor};
    return zeilenliste;
}

// The start row takes the basis as it is, without its own factor. A basis of 100 with factors 1,
// 1.031, 1, 1.028 from row 0 gives 100, 103.10, 103.10 and 105.9868; nothing is rounded in
// between. Rows before the start stay 0, and a start outside the list leaves all amounts at 0.
std::vector<double> besitzstandskette(double basis, const std::vector<double>& faktoren, int start) {
    std::vector<double> betraege(faktoren.size(), 0.0);
    if (start < 0 || static_cast<size_t>(start) >= faktoren.size()) return betraege;
    betraege[static_cast<size_t>(start)] = basis;
    for (size_t k = static_cast<size_t>(start) + 1; k < faktoren.size(); ++k) betraege[k] = faktoren[k] * betraege[k - 1];
    return betraege;
}

std::optional<int> besitzstandgueltigezeile(const std::vector<std::string>& daten, int jahr, int monatsindex) {
    const int jetzt = jahr * 12 + monatsindex;
    // Searching from the bottom finds the latest row reached. In March 2010 (24122) the `bundwest`
    // rows of 2011 are still ahead, so row 4 of January 2010 (24120) is returned. Empty and
    // unreadable dates are passed over.
    for (int k = static_cast<int>(daten.size()) - 1; k >= 0; --k) {
        const std::string d = trimmen(daten[static_cast<size_t>(k)]);
        if (d.empty()) continue;
        const auto m = monatszahl(d);
        if (m && *m <= jetzt) return k;
    }
    return std::nullopt;
}

void besitzstandsblattzeigen() {
    Formular& f = tablett();
    // The page opens on an emptied panel; the West/East switch builds it again over itself and
    // keeps the kind and the base amount the user has.
    const bool oeffnen = !s("tdbnumber", 0).sichtbar();
    // Locked while the fields are filled, or each write could start a computation on a half-built
    // sheet. The earlier value is put back at the end rather than 0, so a lock set by the caller
    // remains.
    const int alt = besitzstandssperre;
    besitzstandssperre = -1;

    struct Knopf {
        const char* name;
        const char* text;
        int32_t links, breite;
    };
    for (const Knopf& k : {Knopf{"SSCommand1", "H i l f e", 50, 1500}, Knopf{"SSCommand2", "D r u c k e n", 1600, 1500},
                           Knopf{"SSCommand3", "S c h l i e ß e n", 3150, 1800}}) {
        knopfsetzen(k.name, k.text, k.links, 50, k.breite, 360);
        s(k.name).schriftgroessesetzen(10);
    }
    const int32_t w = f.breite();
    Steuerelement& titel = zeilesetzen(2, "Anpassung von BAT-Besitzständen", 100, 500, w - 200, 300);
    titel.schriftgroessesetzen(12);
    titel.fettsetzen(true);
    std::string schema;
    if (formulargeladen("form1"))
        if (Steuerelement* z4 = formular("form1").suchen("z", 4)) schema = trimmen(z4->beschriftung());
    Steuerelement& bereich = zeilesetzen(3, "im Geltungsbereich des " + schema, 100, 800, w - 200, 280);
    bereich.schriftgroessesetzen(10);
    bereich.fettsetzen(false);

    const char* arten[] = {"Individ. Erhöh. der Endstufe", "Vergütungsgruppenzulage"};
    for (int i = 0; i <= 1; ++i) {
        Steuerelement& kasten = s("Check", i);
        kasten.beschriftungsetzen(arten[i]);
        kasten.lagesetzen(100, 1100 + 300 * i, 2700, 300);
        kasten.hintergrundfarbesetzen(f.hintergrundfarbe());
        kasten.sichtbarsetzen(true);
        // The stored amounts use fields 12 and 13, behind those of the rows. They are read-only
        // here; the button beside them leads to the master data.
        Steuerelement& gespeichert = s("tdbnumber", 12 + i);
        gespeichert.lagesetzen(2850, 1100 + 300 * i, 1000, 300);
        gespeichert.wertsetzen(gespeicherterbetrag(i) / 100.0);
        gespeichert.gesperrtsetzen(true);
        gespeichert.sichtbarsetzen(true);
    }
    knopfsetzen("Dyn", "Stammdaten", 3950, 1100, 1000, 300);

    for (int k = 0; k < zeilen; ++k) zeilelegen(k);
    // The basis row has neither factor nor "x"; the West/East button takes their place in the row.
    besitzstandfaktorsetzen(0, 0);
    s("Dezi", 0).sichtbarsetzen(false);
    mallabel(0).sichtbarsetzen(false);
    // The chain starts at row 0 again after every build, whatever row was chosen before.
    for (int k = 0; k < zeilen; ++k) s("opt", k).wertsetzen(k == 0 ? 1 : 0);
    zeilesetzen(0, "Basis-", 3950, 1850, 1000, 250);
    zeilesetzen(1, "betrag", 3950, 2100, 1000, 250);
    Steuerelement& gebiet = s("SSCommand4");
    gebiet.lagesetzen(1500, zeilenoben(0), 1100, 330);
    gebiet.sichtbarsetzen(true);

    // Any caption other than "West" counts as East, an empty one included.
    const bool ost = gebiet.beschriftung() != "West";
    const auto tabelle = besitzstandstabelle(Fallkopf[4], ost, Fallkopf[5]);
    for (int k = 0; k < zeilen; ++k) {
        datumsfeldsetzen(k, tabelle[static_cast<size_t>(k)].datum);
        if (k > 0) besitzstandfaktorsetzen(k, tabelle[static_cast<size_t>(k)].faktor);
    }
    Steuerelement& uebertrag = s("SSCommand5");
    uebertrag.lagesetzen(50, zeilenoben(11) + 420, 4900, 330);
    uebertrag.schriftgroessesetzen(10);
    uebertrag.sichtbarsetzen(true);

    // Only a first opening presets the end-step increase and its stored amount; building again
    // would otherwise overwrite what the user chose and typed.
    if (oeffnen) {
        besitzstandsart = 0;
        s("Check", 0).wertsetzen(1);
        s("Check", 1).wertsetzen(0);
        besitzstandbetragsetzen(0, gespeicherterbetrag(0) / 100.0);
    }
    besitzstandssperre = alt;
    // The chain is there as soon as the page shows: a transfer always has a row to take.
    if (oeffnen) besitzstandsketteberechnen();
}

void besitzstandsketteberechnen() {
    // Besides the lock, the page itself is checked, because the computation is also offered as a
    // panel service and could be called while another page is showing.
    if (besitzstandssperre == -1 || !formulargeladen("Tablett") || seitencode != seite) return;
    besitzstandssperre = -1;
    // If several options are set, the lowest row on the sheet wins; if none is, the chain starts
    // at row 0.
    int start = 0;
    for (int k = 0; k < zeilen; ++k)
        if (s("opt", k).wert() != 0) start = k;
    const auto kette = besitzstandskette(besitzstandsbetraege[static_cast<size_t>(start)],
                                         std::vector<double>(besitzstandsfaktoren.begin(), besitzstandsfaktoren.end()), start);
    for (int k = start + 1; k < zeilen; ++k) besitzstandbetragsetzen(k, kette[static_cast<size_t>(k)]);
    // A later start row becomes the new basis: the rows above it are set to 0 and hidden, and it
    // loses its own factor field and "x".
    if (start > 0) {
        for (int k = 0; k < start; ++k) {
            besitzstandbetragsetzen(k, 0);
            besitzstandfaktorsetzen(k, 0);
            zeileverbergen(k);
        }
        s("Dezi", start).sichtbarsetzen(false);
        mallabel(start).sichtbarsetzen(false);
    }
    // Released with a plain 0, since the check at the top has already ruled out -1 on entry.
    besitzstandssperre = 0;

    const std::string beginn = monatsbeginn();
    s("SSCommand5").beschriftungsetzen((s("Check", 0).wert() == 1 ? "Übertrag nach Zeile 9 ab " : "Übertrag nach Zeile 14 ab ") + beginn);
    // All rows get the plain colour first, so that the mark of an earlier computation does not
    // remain beside the new one.
    for (int k = 0; k < zeilen; ++k) s("tdbnumber", k).hintergrundfarbesetzen(grundfarbe(15));
    std::vector<std::string> daten(zeilen);
    // Rows before the start row are out of the chain (their amounts are 0): none of them is in force.
    for (int k = start; k < zeilen; ++k) daten[static_cast<size_t>(k)] = datumsfeldwert(k);
    // Without a valid month in `Fallkopf[20]` no row is in force, even though the button's caption
    // then names January.
    const auto gueltig = zwischen(Fallkopf[20], 0, 11) ? besitzstandgueltigezeile(daten, arbeitsjahr, Fallkopf[20]) : std::nullopt;
    // No row in force, no transfer: an earlier computation's row must not be taken.
    besitzstandszeile = gueltig.value_or(-1);
    if (gueltig) s("tdbnumber", *gueltig).hintergrundfarbesetzen(grundfarbe(14));
}

void besitzstandsblattregistrieren() {
    seitenbauerregistrieren("besitzstandsblattzeigen", besitzstandsblattzeigen);
    tablettdienste.besitzstandsblattzeigen = besitzstandsblattzeigen;
    tablettdienste.besitzstandsketteberechnen = besitzstandsketteberechnen;
    zahlfeldzweig(seite, "tdbnumber", betragnehmen);
    zahlfeldzweig(seite, "Dezi", faktornehmen);
    // The page code is set after the panel is closed and before the page is shown, because
    // `tablettseitezeigen` gets no argument saying which page is wanted.
    klickzweig(seite, "Dyn", [] {
        tablettschliessen();
        seitencode = 23;
        tablettseitezeigen();
    });
}

}  // namespace soldara
