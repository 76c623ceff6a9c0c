/*
 * Builds the allowance assistant's window and runs it in two modes chosen by `seitencode`: 175 and
 * 176 work out a case's allowances, 173 and 174 edit the defaults of assistants A and B. Loading
 * resets the shared `stand`, takes the case binding and lets `neuanzeigen` read the stored record,
 * then the rates. A typed value passes through `annehmen` into `stand`, from where `neuberechnen`
 * feeds the arithmetic and fills the amount labels. `uebertragen` puts the totals into the month's
 * rows, saves the record and recalculates the month. While `stand.fuellt` is set, texts written by
 * code start no computation.
 */
#include "calculators/zeilenhilfen/zuschlagsfenster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "calc/dienste.h"
#include "calc/fortschreibung.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/regelvorgaben.h"
#include "calculators/fensterbindung.h"
#include "calculators/zeilenhilfen/satzberechnung.h"
#include "calculators/zeilenhilfen/stundensatzregeln.h"
#include "calculators/zeilenhilfen/zuschlagsberechnung.h"
#include "calculators/zeilenhilfen/zuschlagsdruck.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/festkomma.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/textsatz.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/listenladen.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/taschenrechner.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "storage/falldateien.h"
#include "tables/fensterbau.h"

namespace soldara {

// The month comes first as 16 bits, then the values as 32 bits each. `zuschlagssatzdekodieren`
// reads in this same order, so a change here needs the same change there or stored records are
// misread.
std::vector<std::byte> zuschlagssatzkodieren(const Zuschlagssatz& s) {
    std::vector<std::byte> roh(zuschlagssatzlaenge);
    Satzschreiber w(roh);
    w.i16(s.zuschlagsmonat);
    for (int32_t v : s.stundenwerte) w.i32(v);
    return roh;
}

// A buffer shorter than one record yields the default record instead of a half-read one.
Zuschlagssatz zuschlagssatzdekodieren(std::span<const std::byte> roh) {
    Zuschlagssatz s;
    if (roh.size() < zuschlagssatzlaenge) return s;
    Satzleser r(roh);
    s.zuschlagsmonat = r.i16();
    for (auto& v : s.stundenwerte) v = r.i32();
    return s;
}

namespace {

constexpr const char* fenstername = "Zuschläge";
constexpr const char* titel = "Zuschläge";
constexpr const char* zeile14text = "Zeitzuschläge SV-pflichtig";
// The first pair colours the window while a case is computed, the second pair while defaults are
// edited; yellow marks the fields meant for input.
constexpr int32_t farbeA = rgbfarbe(221, 238, 221), farbeB = rgbfarbe(255, 238, 128), vorgabefarbeA = rgbfarbe(255, 192, 128),
                  vorgabefarbeB = rgbfarbe(255, 255, 128), gelb = rgbfarbe(255, 255, 0), weiss = rgbfarbe(255, 255, 255),
                  grau = rgbfarbe(224, 224, 224);
constexpr double hoechststunden = 300, hoechstsatz = 999.99;

// Columns of a line (twips; inside a frame less the frame's left edge).
constexpr int32_t rahmenlinks = 60, zeilenhoehe = 270;
constexpr int32_t gruppex = 120, gruppebreite = 1780, textx = 1950, textbreite = 1870, stundenx = 3880, stundenbreite = 850,
                  knopfx = 4760, knopfbreite = 420, prozentx = 5220, prozentbreite = 750, einheitx = 5990, einheitbreite = 220,
                  spalte16x = 6260, pfeilx = 7540, pfeilbreite = 400, spalte17x = 7970, spalte15x = 9260, spaltenbreite = 1250;

// One state for the one window. It is replaced as a whole on each load, so nothing of the case
// shown before carries over.
struct Fensterstand {
    Fensterbindung bindung;
    Zuschlagssatz satz;
    int64_t stundensatz = 0, ueberstundensatz = 0, mehrarbeitssatz = 0;  // cents an hour
    // What the hours (thousandths) and rate fields (hundredths) hold as taken: a typed text counts
    // only once the sheet's input rules have taken it. The base rate `Stunden`(19) is `stundensatz`.
    std::array<int64_t, zuschlagszeilen> stunden{}, prozent{};
    // Set while code writes into the fields. `neuberechnen`, `annehmen` and the change handlers
    // return at once then, so half-filled lines are not computed and a value set by code is not
    // taken for a typed one.
    bool fuellt = false;
    Zuschlagsergebnis ergebnis;
    int rechnerziel = -1;           // the hours field the calculator was opened for
    bool rechnervorgabe = false;    // the display shows the field's value, no key pressed yet
    double rechnerwert = 0;
};
Fensterstand stand;

Formular& fenster() { return formular(fenstername); }
Steuerelement& el(std::string_view name, int index = -1) { return fenster().steuer(name, index); }
int modus() { return seitencode; }
// 173 and 175 belong to assistant A, 174 and 176 to B; the lower pair edits defaults, the upper
// pair works on a case.
bool vorgabemodus() { return seitencode == 173 || seitencode == 174; }
// 0 for A and 1 for B, used as the second index of `zuschlagsvorgaben` and
// `zuschlagsvorgabeflags`.
size_t assistent() { return seitencode == 174 || seitencode == 176 ? 1 : 0; }
std::string buchstabe() { return assistent() == 0 ? "A" : "B"; }

// The product is rounded before the cast, because a cast alone cuts: 19.99 x 100 is slightly below
// 1999 as a double and would become 1998.
int64_t ganzzahl(double x, double faktor) { return static_cast<int64_t>(rundengerade(x * faktor)); }

// Rates (the base rate and the `Prozent` column) in hundredths up to 999,99; hours in
// thousandths up to 300.
bool satzfeld(const Steuerelement& s) { return s.name() == "Prozent" || s.index() == 19; }
int64_t skala(const Steuerelement& s) { return satzfeld(s) ? 100 : 1000; }
int64_t hoechstwert(const Steuerelement& s) { return satzfeld(s) ? 99999 : 300000; }
// Returns a reference, so callers store through it. The index is clamped to 0 to 18 for the arrays
// only; `Stunden`(19) lies outside them and leads to `stundensatz`.
int64_t& angenommen(const Steuerelement& s) {
    const size_t i = static_cast<size_t>(std::clamp(s.index(), 0, zuschlagszeilen - 1));
    if (s.name() == "Prozent") return stand.prozent[i];
    return s.index() == 19 ? stand.stundensatz : stand.stunden[i];
}

// Sets the shown text and the taken value together, so the computation sees what the field shows.
// The base rate in field 19 is not stored here: callers that show it keep `stand.stundensatz`
// themselves.
void feldsetzen(std::string_view name, int index, double w) {
    Steuerelement& s = el(name, index);
    s.textsetzen(zahlformatieren(w, s.format()));
    if (index != 19) angenommen(s) = ganzzahl(w, static_cast<double>(skala(s)));
}

// Without an open catalogue the captions stay empty instead of the window failing.
std::string katalogtext(int nummer) {
    if (!textkatalog.offen()) return {};
    return textsatzlesen(textkatalog, static_cast<size_t>(nummer));
}

// ---------------------------------------------------------------- computation

void neuberechnen() {
    // A call in the middle of filling, or without a loaded window, does nothing; `neuanzeigen`
    // therefore clears `fuellt` before it computes.
    if (stand.fuellt || !formulargeladen(fenstername)) return;
    Zuschlagseingabe e;
    for (int i = 0; i < zuschlagszeilen; ++i) {
        const size_t z = static_cast<size_t>(i);
        e.stunden[z] = stand.stunden[z];
        e.saetze[z] = stand.prozent[z];
        // The arrow's caption is itself the setting for the computation; there is no copy of it in
        // `stand`.
        e.pflichtig[z] = el("Pfeil", i).beschriftung() == "<--";
    }
    e.stundensatz = stand.stundensatz;
    // For schemes below 7 the arithmetic moves the third column into the second, so `Zeile15`
    // stays at 0 for them.
    e.schema = Fallkopf[4];
    stand.ergebnis = zuschlaegeberechnen(e);
    const Zuschlagsergebnis& r = stand.ergebnis;
    // In the order of the result columns: liable to both, free of both, liable to social insurance
    // only. Another order would put the amounts under the wrong heads.
    constexpr const char* spalten[3] = {"Zeile16", "Zeile17", "Zeile15"};
    for (int i = 0; i < zuschlagszeilen; ++i) {
        const auto& s = r.spalten[static_cast<size_t>(i)];
        for (size_t k = 0; k < 3; ++k) {
            // Ten-thousandths of a cent to euros. 2.5 hours at 25 % of 18.00 euros, liable to tax:
            // 450 cents an hour, 1125 cents in all, held as 11250000 and shown as 11.25.
            const double euro = static_cast<double>(s[k]) / 1000000.0;
            el(spalten[k], i).beschriftungsetzen(zahlformatieren(euro, "##,##0.00") + "  ");
            el(spalten[k], i).fettsetzen(s[k] != 0);
        }
        el("Stunden", i).fettsetzen(s[0] > 0 || s[1] > 0);
    }
    // The totals arrive in whole cents, unlike the line amounts, hence 100 as the divisor. Index
    // 19 of each column is the total's label.
    for (size_t k = 0; k < 3; ++k)
        el(spalten[k], 19).beschriftungsetzen(zahlformatieren(static_cast<double>(r.summen[k]) / 100.0, "####0.00") + "  ");
    // The frame's heading quotes the base rate, so it is rewritten with each computation.
    el("SSFrame1").beschriftungsetzen("2. Zeitzuschläge auf der Basis eines Stundensatzes von " +
                                      zahlformatieren(static_cast<double>(stand.stundensatz) / 100.0, el("Stunden", 19).format()) + " Euro:");
}

// ---------------------------------------------------------------- rates

// The rates of the case's pay-table row as the month read it.
void tabellensaetzeholen() {
    // Schemes 23 to 27 match no branch and leave the rates as they were, which is why
    // `stundensaetzeholen` zeroes them first. Scheme 22 sets the base rate alone.
    const int schema = Fallkopf[4];
    // The step is clamped to 0 to 14, so an odd step of the case cannot read outside that part of
    // the table row.
    auto tarif = [](int stufe) { return tarifwerte[static_cast<size_t>(std::clamp(stufe, 0, 14))]; };
    if ((schema >= 0 && schema <= 9) || (schema >= 28 && schema <= 37)) {
        stand.stundensatz = stand.ueberstundensatz = stand.mehrarbeitssatz = tarifwerte[26];
    } else if (schema >= 10 && schema <= 21) {
        // The base rate comes from step 2 whatever the case's own step is; overtime and extra work
        // follow the case's step below. 3000.00 euros at 39 hours: 300000 / 3900000 / 4.348 x
        // 100000 = 1769.16, so 1769 cents an hour.
        stand.stundensatz = tarifstundensatz(tarif(2), Rechenspalte[0]);
        stand.ueberstundensatz = stand.mehrarbeitssatz = tarifstundensatz(tarif(Fallkopf[7]), Rechenspalte[0]);
    } else if (schema == 22) {
        stand.stundensatz = tarifstundensatz(tarif(Fallkopf[7]), Rechenspalte[0]);
    }
}

// The three rates of the case: those stored with the month after a transfer, else from the
// case's pay-table row; a scheme that gives no rate starts at 0, whatever was shown before. A
// rate the month holds as 0 was never stored: the table's stands in for it.
void stundensaetzeholen() {
    // All three are cleared before the table is asked, as not each scheme writes all of them.
    stand.stundensatz = stand.ueberstundensatz = stand.mehrarbeitssatz = 0;
    tabellensaetzeholen();
    // Civil servants are paid the table's hourly amounts; employees' rates follow from the pay.
    const int schema = Fallkopf[4];
    satzartenwaehlen((schema >= 0 && schema <= 9) || (schema >= 28 && schema <= 37) ? 1 : 0);
    // For a month without a stored record the table's rates stand; the elements read below count
    // only beside a stored record.
    if (!stand.satz.gespeichert()) return;
    for (auto [element, satz, rahmen] : {std::tuple{31, &stand.stundensatz, zeitzuschlagsrahmen},
                                         std::tuple{32, &stand.ueberstundensatz, ueberstundenrahmen},
                                         std::tuple{33, &stand.mehrarbeitssatz, mehrarbeitsrahmen}}) {
        const int32_t gespeichert = arbeitgeberanteile[static_cast<size_t>(element)];
        if (gespeichert == 0) continue;
        *satz = gespeichert;
        // The rate stored with the month stands in its individual field, and is the one chosen.
        satzindividuellzeigen(rahmen, gespeichert, true);
    }
}

// ---------------------------------------------------------------- file

std::filesystem::path dateipfad() {
    // Assistants A and B keep separate files for each working year, so the same case number can
    // hold different hours in each.
    return dateisuchen(benutzerpfad(), std::string("Zuschläge") + buchstabe() + "." + jahresendung(arbeitsjahr));
}

// Zero-based month, held within 0 to 11 because it indexes both the month names and the months of
// the record.
int monat() { return std::clamp<int>(Fallkopf[20], 0, 11); }

// False only when the file could not be read; `neuanzeigen` then keeps the transfer button
// disabled.
bool satzlesen() {
    // Cleared first, so that after a missing file or a read error the window shows an empty record
    // and not the previous one.
    stand.satz = {};
    try {
        // Only looking creates nothing: a missing file reads as a record never stored.
        const std::filesystem::path pfad = dateipfad();
        if (!std::filesystem::exists(pfad)) return true;
        Satzdatei datei(pfad, zuschlagssatzlaenge);
        std::vector<std::byte> roh(zuschlagssatzlaenge);
        // The record number is the case the window was bound to on loading, the same one
        // `datenspeichern` writes.
        datei.lesen(static_cast<size_t>(stand.bindung.fall), roh);
        stand.satz = zuschlagssatzdekodieren(roh);
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), titel);
        return false;
    }
    return true;
}

void datenholen() {
    // The month of work is stored as 22200 plus the list index: 22200 is November of the year
    // before, 22202 January and 22213 December of the working year.
    const int index = stand.satz.zuschlagsmonat - 22200;
    // Without a usable stored month the pay month's number serves as the list index. The list
    // starts two months before January, so March, number 2, preselects the work done in January.
    el("Combo1").listenindexsetzen(stand.satz.gespeichert() && index >= 0 && index <= 13 ? index : monat());
    if (!stand.satz.gespeichert()) return;
    for (int z = 0; z <= 19; ++z) {
        const double stunden = stand.satz.wert(z, monat()) / 1000.0;
        // A stored value outside the range is shown as 0, not cut to the limit.
        feldsetzen("Stunden", z, stunden > hoechststunden || stunden < 0 ? 0 : stunden);
    }
}

// Writes the month shown and the months after it; earlier months of the record stay as they were
// read. False means that the file was not written and the message has been shown.
bool datenspeichern() {
    Zuschlagssatz& s = stand.satz;
    // A list without a selection reports a negative index, which counts as the first entry.
    s.zuschlagsmonat = static_cast<int16_t>(22200 + std::max(0, el("Combo1").listenindex()));
    const int m = monat();
    // The taken values are saved, not the texts in the fields, so the record holds the hours the
    // totals were computed from.
    for (int z = 0; z < zuschlagszeilen; ++z) s.wert(z, m) = static_cast<int32_t>(stand.stunden[static_cast<size_t>(z)]);
    // The base rate is kept in thousandths of a euro like the hours.
    s.wert(19, m) = static_cast<int32_t>(stand.stundensatz * 10);
    // A flat amount repeats the month's hours in the later months; a computed one empties them.
    const bool pauschal15 = Fallkopf[15] == 1, pauschal16 = Fallkopf[16] == 1;
    // With October, month 9, months 10 and 11 are rewritten; with December the loop does not run.
    for (int spaeter = m + 1; spaeter <= 11; ++spaeter) {
        for (int z = 0; z < zuschlagszeilen; ++z) {
            // Whether a line follows the flat setting of row 15 or of row 16 depends on its
            // treatment: lines liable to tax feed row 15, the others row 16.
            const bool pflichtig = zuschlagsvorgabeflags[static_cast<size_t>(z)][assistent()] == -1;
            s.wert(z, spaeter) = (pflichtig ? pauschal15 : pauschal16) ? s.wert(z, m) : 0;
        }
        // Both kinds of line use the base rate, so it is carried on as soon as one of the two rows
        // is flat.
        s.wert(19, spaeter) = pauschal15 || pauschal16 ? s.wert(19, m) : 0;
    }
    try {
        Satzdatei datei(dateipfad(), zuschlagssatzlaenge);
        datei.schreiben(static_cast<size_t>(stand.bindung.fall), zuschlagssatzkodieren(s));
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), titel);
        return false;
    }
    arbeitgeberanteile[31] = static_cast<int32_t>(stand.stundensatz);
    arbeitgeberanteile[32] = static_cast<int32_t>(stand.prozent[0]);
    arbeitgeberanteile[33] = static_cast<int32_t>(stand.prozent[16]);
    return true;
}

// ---------------------------------------------------------------- display

// The window's colour tells the assistant and the mode; its frames take it as well.
void farbesetzen(int32_t farbe) {
    fenster().hintergrundfarbesetzen(farbe);
    for (const char* rahmen : {"SSFrame9", "SSFrame1"}) el(rahmen).hintergrundfarbesetzen(farbe);
}

// The two captions are compared as text in `neuberechnen` and `vorgabenspeichern`; a different
// spelling here would turn each line tax-free there.
void pfeilsetzen(int i, bool pflichtig) { el("Pfeil", i).beschriftungsetzen(pflichtig ? "<--" : "-->"); }

// Shows the defaults over the same controls that serve a case. It leaves hours fields disabled and
// rate fields unlocked, which `neuanzeigen` undoes when it builds the case view.
void vorgabenzeigen() {
    Formular& f = fenster();
    const size_t a = assistent();
    farbesetzen(a == 0 ? vorgabefarbeA : vorgabefarbeB);
    el("Textfeld", 22).beschriftungsetzen(buchstabe());
    el("Textfeld", 23).beschriftungsetzen(buchstabe());
    feldsetzen("Prozent", 0, static_cast<double>(stand.stundensatz) / 100.0);
    el("SSCommand6").sichtbarsetzen(true);
    el("SSCommand4").sichtbarsetzen(false);
    f.beschriftungsetzen("  Sie können die Werte in den gelben Feldern allgemeingültig als Werte des Assistenten " + buchstabe() +
                         " ändern und speichern.");
    el("SSCommand1").beschriftungsetzen("Speichern");
    el("SSCommand1").hinweistextsetzen("  Speichert die Werte in den gelben Feldern als Vorgabewerte des Assistenten " + buchstabe() + ".  ");
    feldsetzen("Stunden", 19, 0);
    for (int i : {19, 0}) el("Stunden", i).aktivsetzen(false);
    for (int i : {0, 10, 16}) {
        el("Prozent", i).aktivsetzen(false);
        el("Prozent", i).hintergrundfarbesetzen(systemfarbe_knopfflaeche);
    }
    for (int i = 1; i < zuschlagszeilen; ++i) {
        Steuerelement& stunden = el("Stunden", i);
        stunden.aktivsetzen(false);
        stunden.hintergrundfarbesetzen(weiss);
        if (i == 10 || i == 16) continue;
        Steuerelement& prozent = el("Prozent", i);
        prozent.gesperrtsetzen(false);
        prozent.hintergrundfarbesetzen(gelb);
        el("Pfeil", i).hintergrundfarbesetzen(gelb);
        // Defaults are kept in hundredths: 2500 is shown as 25.00.
        feldsetzen("Prozent", i, zuschlagsvorgaben[static_cast<size_t>(i)][a] / 100.0);
        pfeilsetzen(i, zuschlagsvorgabeflags[static_cast<size_t>(i)][a] == -1);
    }
    for (int i : {10, 16}) {
        el("Pfeil", i).hintergrundfarbesetzen(gelb);
        pfeilsetzen(i, zuschlagsvorgabeflags[static_cast<size_t>(i)][a] == -1);
    }
}

// Builds the whole content, on loading and on the way back from the defaults. The order counts:
// captions and empty fields first, then the stored record, then the rates, and the computation
// last.
void neuanzeigen() {
    Formular& f = fenster();
    stand.fuellt = true;
    monatsnamensetzen();
    Steuerelement& monate = el("Combo1");
    // Emptied because this function can run more than once on the same window, and the entries
    // would double.
    monate.listeleeren();
    // The two months of the previous year take entries 0 and 1; `datenholen` and `datenspeichern`
    // rely on these positions.
    monate.eintraghinzufuegen("Im NOVEMBER " + std::to_string(arbeitsjahr - 1) + " erarbeitete Zuschläge");
    monate.eintraghinzufuegen("Im DEZEMBER " + std::to_string(arbeitsjahr - 1) + " erarbeitete Zuschläge");
    for (int m = 0; m < 12; ++m)
        monate.eintraghinzufuegen("Im " + trimmen(monatsnamen[static_cast<size_t>(m)]) + " " + std::to_string(arbeitsjahr) +
                                  " erarbeitete Zuschläge");
    // Case numbers start at 1 and the list of names at 0; a number beyond the list leaves the name
    // empty.
    const size_t fall = static_cast<size_t>(std::max(0, fallnummer - 1));
    f.beschriftungsetzen("Berechnung von Zuschlägen für " + (fall < fallnamen.size() ? fallnamen[fall] : std::string()));

    // Catalogue texts 5201 to 5218 fill captions 0 to 17 first; the fixed and joined texts below
    // must follow, or they would be overwritten.
    for (int i = 0; i <= 17; ++i) el("Textfeld", i).beschriftungsetzen(katalogtext(5201 + i));
    el("Textfeld", 1).beschriftungsetzen("a) Überstunden");
    el("Textfeld", 18).beschriftungsetzen("b) Mehrarbeitsstunden, Rufbereitschaft");
    el("Textfeld", 13).beschriftungsetzen("c) Arbeit in der Rufbereitschaft");
    el("Textfeld", 19).beschriftungsetzen("d) Zulage für Wechselschichtarbeit");
    el("Textfeld", 20).beschriftungsetzen("e) Zulage für Schichtarbeit");
    el("Textfeld", 0).beschriftungsetzen(katalogtext(5201) + " " + trimmen(monatsnamen[static_cast<size_t>(monat())]) + "-Gehalt " +
                                         std::to_string(arbeitsjahr));
    // Two catalogue texts in one caption, joined by a blank; the print-out breaks them apart again
    // at a blank.
    el("Textfeld", 7).beschriftungsetzen(katalogtext(5208) + " " + katalogtext(5222));
    el("Textfeld", 10).beschriftungsetzen(katalogtext(5211) + " " + katalogtext(5223));
    el("Textfeld", 24).beschriftungsetzen("Arbeiter");
    const int schema = Fallkopf[4];
    // The pay scheme decides the wording of the overtime lines. Only captions are emptied, so the
    // fields of the lines concerned stay open for input.
    if ((schema >= 10 && schema <= 21) || schema == 23 || schema == 24) {
        el("Textfeld", 24).beschriftungsetzen("Entgeltgr. 1 bis 9");
        el("Textfeld", 3).beschriftungsetzen("");
        el("Textfeld", 4).beschriftungsetzen("");
        el("Textfeld", 5).beschriftungsetzen("Entgeltgr. 10 bis 15 Ü");
        el("Textfeld", 17).beschriftungsetzen("von 13 bis 21 Uhr");
    } else if (schema == 22) {
        el("Textfeld", 24).beschriftungsetzen("Entgeltgr. 1 bis 15");
        for (int i : {3, 4, 5}) el("Textfeld", i).beschriftungsetzen("");
        el("Textfeld", 17).beschriftungsetzen("von 13 bis 21 Uhr");
    }

    // Every build starts from the design's state of the fields.
    for (int i = 0; i <= 19; ++i) {
        Steuerelement& stunden = el("Stunden", i);
        stunden.aktivsetzen(true);
        stunden.hintergrundfarbesetzen(weiss);
        feldsetzen("Stunden", i, 0);
    }
    for (int i = 0; i < zuschlagszeilen; ++i) {
        Steuerelement& prozent = el("Prozent", i);
        prozent.aktivsetzen(true);
        // On a case the rates can be read but not typed over; `vorgabenzeigen` unlocks them for
        // editing the defaults.
        prozent.gesperrtsetzen(true);
        prozent.hintergrundfarbesetzen(grau);
        el("Pfeil", i).hintergrundfarbesetzen(f.hintergrundfarbe());
    }
    el("SSCommand1").beschriftungsetzen("Übertrag ");
    el("SSCommand1").hinweistextsetzen(
        "Speichert die Daten, überträgt die beiden Summen in die Zeilen 16 und 17 der Gehaltsberechnung und schließt das Fenster.");

    const bool gelesen = satzlesen();
    // Must follow `satzlesen`, whose record it shows, and precede the rates: further down the
    // field of the base rate is asked whether the record supplied one.
    datenholen();
    el("Textfeld", 0).sichtbarsetzen(modus() != 173);
    el("Vorgabekommentar").sichtbarsetzen(vorgabemodus());
    if (vorgabemodus()) {
        vorgabenzeigen();
    } else {
        stundensaetzeholen();
        farbesetzen(assistent() == 0 ? farbeA : farbeB);
        // Set a second time because the window's colour has just changed; the loop above still
        // used the colour from before.
        for (int i = 0; i < zuschlagszeilen; ++i) el("Pfeil", i).hintergrundfarbesetzen(f.hintergrundfarbe());
        el("Textfeld", 22).beschriftungsetzen(buchstabe());
        el("Textfeld", 23).beschriftungsetzen(buchstabe());
        el("SSCommand6").sichtbarsetzen(false);
        el("SSCommand4").sichtbarsetzen(true);
        if (assistent() == 1)
            for (int i = 0; i < zuschlagszeilen; ++i) el("Stunden", i).hintergrundfarbesetzen(gelb);
        for (int i = 0; i < zuschlagszeilen; ++i) {
            const size_t z = static_cast<size_t>(i);
            double satz = zuschlagsvorgaben[z][assistent()] / 100.0;
            if (i == 0 || i == 10) satz = static_cast<double>(stand.ueberstundensatz) / 100.0;
            if (i == 16) satz = static_cast<double>(stand.mehrarbeitssatz) / 100.0;
            feldsetzen("Prozent", i, satz);
            pfeilsetzen(i, zuschlagsvorgabeflags[z][assistent()] == -1);
        }
        el("Pfeil", 6).hinweistextsetzen("steuerfrei ist, was 100 % übersteigt");
        el("Pfeil", 8).hinweistextsetzen("steuerfrei ist, was 100 % übersteigt");
        // A stored month shows its own rate; otherwise that of the pay table.
        if (!stand.satz.gespeichert() || el("Stunden", 19).wert() == 0)
            feldsetzen("Stunden", 19, static_cast<double>(stand.stundensatz) / 100.0);
        // Read back from the field, so the computation uses the rate shown. A stored month's own
        // 18.25 thus replaces whatever `stundensaetzeholen` had found, and becomes 1825 cents.
        stand.stundensatz = ganzzahl(el("Stunden", 19).wert(), 100);
    }
    // After a failed read the record in memory is empty. Without this lock a transfer could write
    // that empty record over the stored one.
    el("SSCommand1").aktivsetzen(gelesen || vorgabemodus());
    el("Vorgabewe").sichtbarsetzen(!vorgabemodus());
    el("Berechnungaufrufen").sichtbarsetzen(modus() == 175 || modus() == 176);
    el("Satzberechnung").sichtbarsetzen(false);
    el("Calculator").sichtbarsetzen(false);
    // Has to come before the computation, which returns at once while the flag is set.
    stand.fuellt = false;
    if (!vorgabemodus()) neuberechnen();
    (vorgabemodus() ? el("Prozent", 1) : el("Stunden", 19)).fokussetzen();
}

// ---------------------------------------------------------------- buttons

void uebertragen() {
    // The window can stay open while the program moves on, so the binding taken on loading is
    // checked before anything of the case is changed.
    if (!bindunggilt(stand.bindung, titel)) return;
    // Brings `stand.ergebnis` up to date before its totals are taken.
    neuberechnen();
    // Named after the lines on the sheet, which count from 1: the line the window calls 15 is row
    // 14 in the arrays, 16 is row 15 and 17 is row 16.
    const int32_t t15 = static_cast<int32_t>(stand.ergebnis.summen[2]), t16 = static_cast<int32_t>(stand.ergebnis.summen[0]),
                  t17 = static_cast<int32_t>(stand.ergebnis.summen[1]);
    auto& row14 = auswahllisten[14];
    // Row 14 is claimed only when there is an amount liable to social insurance alone. Its caption
    // then identifies it as this window's, which the withdrawal below checks.
    if (t15 > 0) {
        Eingabespalte[14] = Rechenspalte[14] = t15;
        auswahleintragsetzen(14, 0, zeile14text);
        stammsatz.beschriftungen[2] = zeile14text;
        stammwerte.zeilentext14 = zeile14text;
        if (formulargeladen("form1")) {
            Formular& haupt = form1();
            haupt.steuer("z", 14).beschriftungsetzen(zeile14text);
            // The marks on the sheet repeat the flags set further down: liable to social insurance
            // and to nothing else.
            for (const char* spalte : {"lst", "zvk", "Wei", "tei", "bru"}) haupt.steuer(spalte, 14).beschriftungsetzen("-");
            haupt.steuer("soz", 14).beschriftungsetzen("x");
        }
        Fallkopf[14] = 0;
        // The flag arrays begin with row 7, so row 14 is element 7.
        constexpr size_t m = 14 - 7;
        steuermerker[m] = 0;
        svmerker[m] = -1;
        zvkmerker[m] = 0;
        sonderzahlungsmerker[m] = 0;
        teilzeitmerker[m] = 0;
        atzmerker[m] = 0;
    } else if (!row14.empty() && trimmen(row14[0]) == zeile14text) {
        // An earlier transfer is withdrawn; a row 14 in other use stays as it is.
        Eingabespalte[14] = Rechenspalte[14] = 0;
    }
    // Rows 15 and 16 are set even at 0, so a second transfer without hours clears the first one's
    // amounts.
    Eingabespalte[15] = t16;
    Eingabespalte[16] = t17;
    // When the file cannot be written the window stays open and the month is not recalculated.
    if (!datenspeichern()) return;
    fenster().entladen();
    // Elements 6 and 7 describe row 15 and elements 8 and 9 row 16: whether the row is flat, and
    // its amount. They are set before the month is recalculated, and the change code follows from
    // the two flags.
    hilfswerte[6] = Fallkopf[15] == 1 ? 1 : 0;
    hilfswerte[7] = Eingabespalte[15];
    hilfswerte[8] = Fallkopf[16] == 1 ? 1 : 0;
    hilfswerte[9] = Eingabespalte[16];
    aenderungscode = hilfswerte[6] == 1 || hilfswerte[8] == 1 ? 903 : 0;
    monatneuberechnen();
}

void vorgabenspeichern() {
    const size_t a = assistent();
    for (int i = 0; i < zuschlagszeilen; ++i) {
        const size_t z = static_cast<size_t>(i);
        zuschlagsvorgaben[z][a] = static_cast<int16_t>(stand.prozent[z]);
        zuschlagsvorgabeflags[z][a] = el("Pfeil", i).beschriftung() == "<--" ? -1 : 0;
    }
    dienstaufrufen(rechendienste.jahresvorgabenspeichern);
    fenster().entladen();
}

void speichernklick() {
    if (vorgabemodus()) return vorgabenspeichern();
    if (modus() == 175 || modus() == 176) uebertragen();
}

void werksvorgaben() {
    el("Vorgabekommentar").sichtbarsetzen(true);
    if (!vorgabemodus()) return;
    if (assistent() == 0)
        zuschlagsvorgabeneinssetzen();
    else
        zuschlagsvorgabenzweisetzen();
    // Redraws from the arrays just reset; the call that saves the defaults is made only by
    // `vorgabenspeichern`.
    vorgabenzeigen();
}

// "Vorgabe": between the case and the defaults of the same assistant.
void moduswechseln() {
    el("Vorgabewe").sichtbarsetzen(false);
    el("Berechnungaufrufen").sichtbarsetzen(false);
    el("Vorgabekommentar").sichtbarsetzen(true);
    // The assistant stays the same, only the mode changes: 173 with 175, 174 with 176. The way to
    // a case rebuilds everything from the stored record, the way to the defaults only redraws over
    // what is there.
    switch (seitencode) {
        case 173: seitencode = 175; return neuanzeigen();
        case 174: seitencode = 176; return neuanzeigen();
        case 175: seitencode = 173; break;
        case 176: seitencode = 174; break;
        default: return;
    }
    el("Textfeld", 0).sichtbarsetzen(seitencode != 173);
    vorgabenzeigen();
}

void vorschriftoeffnen() {
    const int s = Fallkopf[4];
    // Civil servants: the extra-work pay of the federal pay law, the page rows 15 and 16 show.
    if (s >= 0 && s <= 7) return linkoeffnen("116", 0, "48-Mehrarbeitsverguetung");
    if (s == 8 || s == 9) return linkoeffnen("192", 644);
    if (s == 10 || s == 12 || (s >= 14 && s <= 18)) return linkoeffnen("132", 645);
    if (s == 11 || s == 19) return linkoeffnen("135", 646);
    if (s == 13) return linkoeffnen("136", 647);
    if (s >= 28 && s <= 35) return linkoeffnen("134", 648);
    if (s == 36 || s == 37) return linkoeffnen("134", 649);
    // Reached by schemes 20 to 27 and by numbers outside 0 to 37.
    linkoeffnen("", 0);
}

// The base rate typed by hand stands as the time allowances' individual rate.
void stundensatzvonhand() {
    el("Stunden", 19).hinweistextsetzen("Der Stundensatz wurde manuell eingegeben und wurde nicht aus dem aktuellen Monatstabellenlohn berechnet.");
    // Reads the rate from `stand`, so callers must have stored the typed value there first; both
    // do.
    satzindividuellzeigen(zeitzuschlagsrahmen, stand.stundensatz);
}

// Hours and rates are taken by the sheet's number rules and messages, on Enter or when the field
// is left; a refused text leaves the value taken before, in the field and in the computation.
void annehmen(Steuerelement& s) {
    if (stand.fuellt) return;
    // A reference into `stand`: the accepted number is written straight through it, which is why
    // the old value is copied before the call.
    int64_t& wert = angenommen(s);
    const int64_t vorher = wert;
    // Set around the call because taking a number may rewrite the field's text, which must not run
    // the change handler as well.
    stand.fuellt = true;
    const bool genommen = fensterzahlannehmen(s, wert, skala(s), hoechstwert(s));
    stand.fuellt = false;
    // An unchanged value ends here, so leaving a field after Enter does not compute a second time
    // or mark the base rate as typed by hand.
    if (!genommen || wert == vorher) return;
    if (s.name() == "Stunden" && s.index() == 19) stundensatzvonhand();
    if (!vorgabemodus()) neuberechnen();
}

// ---------------------------------------------------------------- pocket calculator

// The calculator is the program's one (registers and history shared with the sheet's); only
// its keys and display lie on this window.
void rechneranzeigen() {
    el("Readout").beschriftungsetzen(stand.rechnervorgabe ? zahlformatieren(stand.rechnerwert, "##,##0.00") : taschenrechner.anzeige());
}

void rechnerschliessen() {
    taschenrechner.zuruecksetzen();
    stand.rechnervorgabe = false;
    el("Calculator").sichtbarsetzen(false);
    rechneranzeigen();
}

// Opened beside its button; a value in the field is shown as the result to take over. The field
// keeps it, so that closing the calculator loses nothing.
void rechneroeffnen(Steuerelement& knopf) {
    const int i = knopf.index();
    stand.rechnerziel = i;
    // A control's position counts from its container, while the panel lies on the window itself,
    // so the offsets of all containers are added up.
    int32_t x = knopf.links(), y = knopf.oben();
    for (Steuerelement* b = knopf.behaelter(); b; b = b->behaelter()) {
        x += b->links();
        y += b->oben();
    }
    Steuerelement& panel = el("Calculator");
    // The limits keep the panel inside the window: with 11040 wide and a panel of 5775 the left
    // edge goes no further than 5025, and with 8640 high and a panel of 975 the top no further
    // than 7065.
    const int32_t links = std::clamp(x + knopf.breite() + 60, 0, fenster().breite() - panel.breite() - 240);
    const int32_t oben = std::clamp(y + knopf.hoehe() + 30, 0, 8640 - panel.hoehe() - 600);
    panel.lagesetzen(links, oben, panel.breite(), panel.hoehe());
    taschenrechner.zuruecksetzen();
    Steuerelement& feld = el("Stunden", i);
    // Starts from the value last taken, not from the text, which may be half typed.
    stand.rechnerwert = static_cast<double>(angenommen(feld)) / static_cast<double>(skala(feld));
    stand.rechnervorgabe = stand.rechnerwert != 0;
    panel.sichtbarsetzen(true);
    rechneranzeigen();
}

// The first key drops the preset value; it was only on display and does not enter the sum. The
// parameter is a plain function pointer, so keys that need their index have handlers of their own.
void rechnertaste(void (*taste)()) {
    stand.rechnervorgabe = false;
    taste();
    rechneranzeigen();
}

void rechneruebertragen() {
    // Has to be read before the calculator is closed, because closing resets both its registers
    // and the preset flag.
    const double wert = stand.rechnervorgabe ? stand.rechnerwert : taschenrechner.anzeigewert();
    const int ziel = stand.rechnerziel;
    rechnerschliessen();
    // Without a target, or with a disabled field as in the defaults mode, the result is dropped.
    if (ziel < 0 || ziel > 19 || !el("Stunden", ziel).aktiv()) return;
    Steuerelement& feld = el("Stunden", ziel);
    // Keeps the change handler from storing the raw result; `annehmen` afterwards applies the
    // limits, so an overlarge result is treated like an overlarge entry.
    stand.fuellt = true;
    feld.textsetzen(zahlformatieren(wert, feld.format()));
    stand.fuellt = false;
    // The result is taken like a typed one.
    annehmen(feld);
}

// ---------------------------------------------------------------- design

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t x, int32_t y, int32_t b, int32_t h,
                       std::string_view text = {}, Steuerelement* in = nullptr) {
    Steuerelement& s = steuerelementanlegen(f, art, name, index, x, y, b, h, text);
    // Without a container the control lies directly on the window, and its position counts from
    // there.
    if (in) s.behaeltersetzen(in);
    return s;
}

void text(Formular& f, std::string_view name, int index, int32_t x, int32_t y, int32_t b, std::string_view t = {},
          Steuerelement* in = nullptr, int32_t h = 255) {
    Steuerelement& s = anlegen(f, Steuerart::beschriftung, name, index, x, y, b, h, t, in);
    s.transparentsetzen(true);
    // Only captions higher than 300 twips wrap: the column heads at 400 and the group captions at
    // 500, not the ordinary 255.
    s.wortumbruchsetzen(h > 300);
}

Steuerelement& betrag(Formular& f, std::string_view name, int index, int32_t x, int32_t y, int32_t b, const char* format,
                      Steuerelement* in) {
    Steuerelement& s = anlegen(f, Steuerart::betragsfeld, name, index, x, y, b, 255, {}, in);
    s.formatsetzen(format);
    s.ausrichtungsetzen(1);
    return s;
}

// One allowance line at `y` of frame `in`, its caption `Textfeld`(`beschriftung`) unless -1.
void zeileanlegen(Formular& f, Steuerelement* in, int zeile, int32_t y, int beschriftung, bool breit = false) {
    const int32_t d = rahmenlinks;
    if (beschriftung >= 0)
        text(f, "Textfeld", beschriftung, (breit ? gruppex : textx) - d, y + 15, breit ? textx + textbreite - gruppex : textbreite, {}, in);
    // Three decimals here and two for the rate below match the thousandths and hundredths of
    // `skala`; a finer format would show digits that are not kept.
    betrag(f, "Stunden", zeile, stundenx - d, y, stundenbreite, "##0.000", in);
    anlegen(f, Steuerart::knopf, "Knopf", zeile, knopfx - d, y, knopfbreite, 255, "Std.", in);
    betrag(f, "Prozent", zeile, prozentx - d, y, prozentbreite, "##0.00", in);
    // The unit sign is named `Geld` or `Anteil` by the kind of line, and the print-out looks it up
    // under these names. A line that changes its kind in `betragszeile` must change there too.
    text(f, betragszeile(zeile) ? "Geld" : "Anteil", zeile, einheitx - d, y + 15, einheitbreite, betragszeile(zeile) ? "€" : "%", in);
    auto ergebnis = [&](const char* name, int32_t x) {
        Steuerelement& s = anlegen(f, Steuerart::beschriftung, name, zeile, x - d, y, spaltenbreite, 255, {}, in);
        s.randstilsetzen(1);
        s.ausrichtungsetzen(1);
        s.hintergrundfarbesetzen(weiss);
    };
    ergebnis("Zeile16", spalte16x);
    Steuerelement& pfeil = anlegen(f, Steuerart::beschriftung, "Pfeil", zeile, pfeilx - d, y, pfeilbreite, 255, "<--", in);
    pfeil.ausrichtungsetzen(2);
    pfeil.randstilsetzen(1);
    ergebnis("Zeile17", spalte17x);
    ergebnis("Zeile15", spalte15x);
}

// Creates the controls and ties the handlers only; values, captions and colours that depend on the
// case or the mode come from `neuanzeigen` on loading.
void entwerfen(Formular& f) {
    f.lagesetzen(0, 0, 11040, 8640);
    f.tastenvorschausetzen(true);
    Schrift schrift = f.schrift();
    schrift.name = "Arial";
    f.schriftsetzen(schrift);
    escapeschliesst(f);

    // Top row: month of work, base rate of the time allowances, mode switch; the heading line.
    Steuerelement& monate = anlegen(f, Steuerart::auswahlliste, "Combo1", -1, 120, 60, 4300, 315);
    monate.hinweistextsetzen("Nur zur Information.");
    text(f, "Label13", -1, 4600, 90, 1400, "für Zeitzuschläge");
    // Element 19 of the hours fields is a rate in euros, not hours, which is why `skala`,
    // `hoechstwert` and `angenommen` treat it apart.
    betrag(f, "Stunden", 19, 6050, 60, 900, "##0.00", nullptr).hoehesetzen(285);
    anlegen(f, Steuerart::knopf, "Knopf", 19, 6980, 60, 420, 285, "€");
    anlegen(f, Steuerart::knopf, "Vorgabewe", -1, 9260, 45, 1250, 315, "Vorgabe");
    Steuerelement& kopf = anlegen(f, Steuerart::beschriftung, "Textfeld", 0, 120, 450, 9000, 255);
    kopf.fettsetzen(true);
    kopf.transparentsetzen(true);
    // Lies exactly on the heading above; `neuanzeigen` shows it in the defaults mode.
    Steuerelement& kommentar = anlegen(f, Steuerart::beschriftung, "Vorgabekommentar", -1, 120, 450, 9000, 255,
                                       "   Die Vorgabewerte können in den gelben Feldern festgelegt werden.");
    kommentar.hintergrundfarbesetzen(gelb);
    kommentar.sichtbarsetzen(false);

    // Column heads over the three amounts.
    text(f, "Label38", -1, spalte16x, 750, spaltenbreite, "steuer- und SV-pflichtig", nullptr, 400);
    text(f, "Label39", -1, spalte17x, 750, spaltenbreite, "   befreit von Steuer und SV", nullptr, 400);
    text(f, "Label4", -1, spalte15x, 750, spaltenbreite, "   SV- pflichtig", nullptr, 400);
    text(f, "Textfeld", 22, pfeilx, 730, pfeilbreite, {}, nullptr, 220);
    text(f, "Textfeld", 23, pfeilx, 960, pfeilbreite, {}, nullptr, 220);
    for (int i : {22, 23}) f.steuer("Textfeld", i).ausrichtungsetzen(2);

    // 1. Pay for hours: lines 0, 16, 10, 17, 18.
    int32_t oben = 1180;
    Steuerelement& entgelt = anlegen(f, Steuerart::rahmen, "SSFrame9", -1, rahmenlinks, oben, 10860, 270 + 5 * zeilenhoehe + 60, "1. Entgelt");
    // Pairs of line and caption in screen order. The print-out holds the same pairs in
    // `entgeltdrucken`, so a change belongs in both.
    constexpr int entgeltzeilen[5][2] = {{0, 1}, {16, 18}, {10, 13}, {17, 19}, {18, 20}};
    for (int k = 0; k < 5; ++k) zeileanlegen(f, &entgelt, entgeltzeilen[k][0], 270 + k * zeilenhoehe, entgeltzeilen[k][1], true);

    // 2. Time allowances, grouped; a group caption stands left of its first line.
    oben += 270 + 5 * zeilenhoehe + 60 + 40;
    Steuerelement& zeit = anlegen(f, Steuerart::rahmen, "SSFrame1", -1, rahmenlinks, oben, 10860, 270 + 14 * zeilenhoehe + 60,
                                  "2. Zeitzuschläge für  ");
    // A caption or group of -1 means that the line has none.
    struct Zeitzeile {
        int zeile, beschriftung, gruppe;
    };
    constexpr Zeitzeile zeitzeilen[14] = {{1, 24, 2},  {2, 3, -1},  {3, 4, -1},  {4, 5, -1},   {5, 6, -1},   {11, 14, -1}, {6, 8, 7},
                                          {7, 9, -1},  {8, 11, 10}, {9, 12, -1}, {12, -1, 15}, {13, -1, -1}, {14, -1, 16}, {15, -1, 17}};
    for (int k = 0; k < 14; ++k) {
        const int32_t y = 270 + k * zeilenhoehe;
        const Zeitzeile& z = zeitzeilen[k];
        // A group caption may take two rows where the line below has none of its own.
        if (z.gruppe >= 0) text(f, "Textfeld", z.gruppe, gruppex - rahmenlinks, y + 15, gruppebreite, {}, &zeit, z.gruppe == 16 || z.gruppe == 17 ? 255 : 500);
        zeileanlegen(f, &zeit, z.zeile, y, z.beschriftung);
    }

    // Totals and what they feed.
    oben += 270 + 14 * zeilenhoehe + 60 + 60;
    for (auto [name, x, unter, beschriftung] :
         {std::tuple{"Zeile16", spalte16x, "Label10", "nach Zeile 16"}, std::tuple{"Zeile17", spalte17x, "Label11", "nach Zeile 17"},
          std::tuple{"Zeile15", spalte15x, "Label12", "nach Zeile 15"}}) {
        Steuerelement& s = anlegen(f, Steuerart::beschriftung, name, 19, x, oben, spaltenbreite, 285);
        s.randstilsetzen(1);
        s.ausrichtungsetzen(1);
        s.fettsetzen(true);
        s.hintergrundfarbesetzen(weiss);
        text(f, unter, -1, x, oben + 300, spaltenbreite, beschriftung);
        f.steuer(unter).ausrichtungsetzen(2);
    }

    // Button row; "Vorgabewerte" and "Drucken" share one place.
    const int32_t knopfy = oben + 650;
    constexpr const char* knoepfe[5][2] = {{"SSCommand1", "Übertrag "}, {"SSCommand4", "Drucken  "}, {"SSCommand2", "Vorschrift"},
                                           {"SSCommand3", "Hilfe"}, {"SSCommand5", "Schließen"}};
    for (int k = 0; k < 5; ++k) anlegen(f, Steuerart::knopf, knoepfe[k][0], -1, 120 + 1600 * k, knopfy, 1500, 360, knoepfe[k][1]);
    anlegen(f, Steuerart::knopf, "SSCommand6", -1, 120 + 1600, knopfy, 1500, 360, "Vorgabewerte").sichtbarsetzen(false);
    f.steuer("SSCommand2").hinweistextsetzen("Zeigt im Hilfefenster die einschlägige Vorschrift an.");
    f.steuer("SSCommand3").hinweistextsetzen("Zeigt im Hilfefenster Erläuterungen zur Verwendung dieses Assistenten.");
    f.steuer("SSCommand5").hinweistextsetzen("Schließt dieses Fenster ohne die Daten zu speichern.");
    f.steuer("SSCommand4").hinweistextsetzen("Druckt diese Tabelle als Anlage zur Gehaltsberechnung.");

    // The pocket calculator lies over the window until a "Std." button shows it.
    Steuerelement& rechner = anlegen(f, Steuerart::tafel, "Calculator", -1, 4800, 1200, 5775, 975);
    rechner.randstilsetzen(1);
    rechner.sichtbarsetzen(false);
    auto taste = [&](const char* name, int index, const char* aufschrift, int32_t x, int32_t y, int32_t b = 420) {
        anlegen(f, Steuerart::knopf, name, index, x, y, b, 390, aufschrift, &rechner);
    };
    for (int d = 1; d <= 5; ++d) taste("Number", d, std::to_string(d).c_str(), 60 + (d - 1) * 432, 60);
    taste("Calcübertrag", -1, "Übertr.", 2220, 60, 700);
    Steuerelement& anzeige = anlegen(f, Steuerart::beschriftung, "Readout", -1, 2960, 60, 1480, 390, "0,", &rechner);
    anzeige.randstilsetzen(1);
    anzeige.ausrichtungsetzen(1);
    anzeige.hintergrundfarbesetzen(weiss);
    anzeige.beiMauseintritt([](Steuerelement& r) { r.mauszeigersetzen(Mauszeiger::kreuz); });
    taste("Cancel", -1, "C", 4470, 60);
    taste("AusEin", -1, "Verl.", 4900, 60);
    taste("Calcend", -1, "Ende", 5330, 60, 400);
    constexpr int ziffern[5] = {6, 7, 8, 9, 0};
    for (int k = 0; k < 5; ++k) taste("Number", ziffern[k], std::to_string(ziffern[k]).c_str(), 60 + k * 432, 510);
    taste("Decimal", -1, ",", 60 + 5 * 432, 510);
    // Picks the labels below by index, giving the row = + - X / and then the percent key for -1.
    // The index is also what `operatortaste` receives, so only this order may change freely, not
    // the labels' positions.
    constexpr int operatorfolge[6] = {4, 1, 3, 2, 0, -1};
    constexpr const char* operatoren[6] = {"/", "+", "X", "-", "=", "+/-"};
    for (int k = 0; k < 6; ++k) {
        const int32_t x = 60 + (6 + k) * 432;
        if (operatorfolge[k] < 0) taste("Percent", -1, "%", x, 510);
        else taste("Operator", operatorfolge[k], operatoren[operatorfolge[k]], x, 510);
    }
    taste("Operator", 5, "+/-", 60 + 12 * 432, 510, 400);
    f.steuer("Calcübertrag").hinweistextsetzen("Überträgt das Ergebnis in das Feld neben der Taste.");
    f.steuer("AusEin").hinweistextsetzen("Zeigt den Verlauf der Rechnungen.");
    f.steuer("Calcend").hinweistextsetzen("Schließt den Rechner.");
    f.feld("Knopf").beiKlick([](Steuerelement& k) { rechneroeffnen(k); });
    f.feld("Number").beiKlick([](Steuerelement& k) {
        stand.rechnervorgabe = false;
        taschenrechner.ziffer(k.index());
        rechneranzeigen();
    });
    f.feld("Operator").beiKlick([](Steuerelement& k) {
        stand.rechnervorgabe = false;
        taschenrechner.operatortaste(k.index());
        rechneranzeigen();
    });
    f.steuer("Decimal").beiKlick([](Steuerelement&) { rechnertaste([] { taschenrechner.komma(); }); });
    f.steuer("Percent").beiKlick([](Steuerelement&) { rechnertaste([] { taschenrechner.prozent(); }); });
    f.steuer("Cancel").beiKlick([](Steuerelement&) { rechnertaste([] { taschenrechner.abbrechen(); }); });
    f.steuer("AusEin").beiKlick([](Steuerelement&) { meldung(taschenrechner.verlauf(), "Verlauf"); });
    f.steuer("Calcübertrag").beiKlick([](Steuerelement&) { rechneruebertragen(); });
    f.steuer("Calcend").beiKlick([](Steuerelement&) { rechnerschliessen(); });
    // Only hides the panel. What is left in the calculator does no harm, since opening it resets
    // it.
    f.feld("Stunden").beiKlick([](Steuerelement&) { el("Calculator").sichtbarsetzen(false); });

    // Tab order: the base rate, then the hours from top to bottom as they stand on screen.
    int tab = 0;
    f.steuer("Stunden", 19).tabindexsetzen(tab++);
    for (const auto& z : entgeltzeilen) f.steuer("Stunden", z[0]).tabindexsetzen(tab++);
    for (const auto& z : zeitzeilen) f.steuer("Stunden", z.zeile).tabindexsetzen(tab++);

    // A text being typed counts once it is taken; a value the rate panel sets counts at once.
    f.feld("Stunden").beiAenderung([](Steuerelement& s) {
        // A field with the focus is being typed in and waits for Enter or for the focus to leave;
        // only a change from elsewhere goes on.
        if (stand.fuellt || s.hatfokus()) return;
        angenommen(s) = ganzzahl(s.wert(), static_cast<double>(skala(s)));
        if (s.index() == 19) stundensatzvonhand();
        neuberechnen();
    });
    // Unlike a change of hours, a changed rate is only stored here; the next computation uses it.
    f.feld("Prozent").beiAenderung([](Steuerelement& s) {
        if (stand.fuellt || s.hatfokus()) return;
        angenommen(s) = ganzzahl(s.wert(), static_cast<double>(skala(s)));
    });
    for (const char* name : {"Stunden", "Prozent"}) {
        f.feld(name).beiTastendruck([](Steuerelement& s, int& zeichen) {
            if (zeichen == taste::eingabe) annehmen(s);
        });
        f.feld(name).beiFokusverlust(annehmen);
    }
    f.feld("Pfeil").beiKlick([](Steuerelement& s) {
        // On a case the arrows only show the treatment; they can be turned only while the defaults
        // are edited.
        if (!vorgabemodus()) return;
        const bool pflichtig = s.beschriftung() != "<--";
        pfeilsetzen(s.index(), pflichtig);
        // Caption and flag change together, because the computation reads the caption and
        // `datenspeichern` the flag.
        zuschlagsvorgabeflags[static_cast<size_t>(s.index())][assistent()] = pflichtig ? -1 : 0;
    });
    f.steuer("Combo1").beiKlick([](Steuerelement& s) {
        if (stand.fuellt) return;
        // Same coding as in `datenspeichern`. The choice alters no hours and no amount by itself.
        stand.satz.zuschlagsmonat = static_cast<int16_t>(22200 + std::max(0, s.listenindex()));
        // The rates follow the month's pay table.
        if (satzberechnungsichtbar()) satzberechnungoeffnen();
    });
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) { speichernklick(); });
    f.steuer("SSCommand6").beiKlick([](Steuerelement&) { werksvorgaben(); });
    f.steuer("SSCommand4").beiKlick([](Steuerelement&) { zuschlagsanlagedrucken(); });
    f.steuer("SSCommand5").beiKlick([](Steuerelement&) { fenster().entladen(); });
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { vorschriftoeffnen(); });
    f.steuer("SSCommand3").beiKlick([](Steuerelement&) { linkoeffnen("111", 0, "25"); });
    f.steuer("Vorgabewe").beiKlick([](Steuerelement&) { moduswechseln(); });
    // The hourly-rate panel lies over everything else of the window.
    Satzanschluss anschluss;
    // The rate panel reaches this window only through these two functions: one to check that the
    // case still matches, one to recompute after it has set a rate.
    anschluss.bindungpruefen = [] { return bindunggilt(stand.bindung, titel); };
    anschluss.neuberechnen = [] { neuberechnen(); };
    satzberechnungentwerfen(f, std::move(anschluss));
    f.beiLaden([](Formular& fo) {
        zuschlagsassistentaktiv = -1;
        // Must come before the binding is stored, which it would wipe, and the binding before
        // `neuanzeigen`, which reads the record of the bound case.
        stand = {};
        stand.bindung = jetzigebindung();
        if (formulargeladen("form1")) {
            Formular& haupt = form1();
            // Opens over the main window but not beyond the screen: with the main window at 9000
            // and a screen 15360 wide, 15360 - 11040 = 4320 is used. The outer limit of 0 keeps
            // the left edge visible on a screen narrower than the window.
            fo.lagesetzen(std::max(0, std::min(haupt.links(), bildschirmbreite() - fo.breite())),
                          std::max(0, std::min(haupt.oben(), bildschirmhoehe() - fo.hoehe())), fo.breite(), fo.hoehe());
        }
        neuanzeigen();
    });
    f.beiEntladen([](Formular&, int&) { zuschlagsassistentaktiv = 0; });
}

}  // namespace

void zuschlagsfensterregistrieren() { formularanmelden(fenstername, entwerfen); }

}  // namespace soldara
