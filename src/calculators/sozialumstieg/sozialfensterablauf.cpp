// The transfer window's inputs: the old side in its prescribed order, the S group and the case
// group, the characteristics editor and the protocol notes. Every handler reads the fields, hands
// them to the transfer computation and shows what it returns.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "calculators/sozialumstieg/merkmalstexte.h"
#include "calculators/sozialumstieg/sozialfensterstand.h"
#include "calculators/sozialumstieg/sozialumstieg.h"
#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "mainwindow/hauptdienste.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara::sozialfenster {

namespace {

Fensterstand& st() { return fensterstand(); }

void zeigen(std::initializer_list<const char*> namen, bool an) {
    for (const char* n : namen) el(n).sichtbarsetzen(an);
}

// A table gap is told once, not at every recomputation of the same inputs.
void lueckemelden(const std::string& text) {
    // The message text itself is the key. Only the last one told is remembered, so a different gap
    // is told at once, and an earlier one is told again after it.
    if (text.empty() || st().gemeldeteluecke == text) return;
    st().gemeldeteluecke = text;
    meldung(text, "Keine Entgelttabelle");
}

// Drops the S result and hides "fertig" in one step, so the button does not stay on screen without
// an assignment behind it.
void ohnesstufe() {
    st().zuordnung.reset();
    el("fertig").sichtbarsetzen(false);
}

}  // namespace

double betragswert(int64_t cent) { return double(cent) / 100.0; }

// Writes the stored cents and the field together so the two agree. Any name other than "VGZ" and
// "Sonstiges" lands in the end step amount, so a misspelt field name would overwrite that one.
// 12345 cents appear in the field as 123.45.
void betragsetzen(std::string_view feld, int64_t cent) {
    Fensterstand& s = st();
    (feld == "VGZ" ? s.vgzcent : feld == "Sonstiges" ? s.sonstigescent : s.endstufecent) = cent;
    el(feld).wertsetzen(betragswert(cent));
}

// Takes one snapshot for both computations, partly from controls and partly from the window state.
// Amounts and the step date come from the state, so text that is typed but not yet accepted does
// not count. The start of the step's running time, by contrast, is read from its field, which must
// therefore be filled before this call.
Umstiegseingaben eingabenlesen() {
    const Fensterstand& s = st();
    Umstiegseingaben e;
    e.uebergeleitet = el("SSOption1", 0).wert() != 0;
    e.altgruppe = s.altgruppe;
    // A list without a selection, index -1, counts as the first step here.
    e.altstufe = std::clamp(el("Stufenliste").listenindex(), 0, 5);
    e.stufebeginn = st().stufebeginn;
    e.stufenlaufzeitbeginn = trimmen(el("Stufenlaufzeitbeginn").text());
    e.endstufenerhoehung = float(betragswert(st().endstufecent));
    e.sonstiges = float(betragswert(st().sonstigescent));
    e.vgz = float(betragswert(st().vgzcent));
    e.s8schalter = s.s8schalter;
    e.gpschalter = s.gpschalter;
    e.gruppeS = s.gruppeS;
    e.fallgruppennummer = s.fallgruppennummer;
    e.eingabestand = s.eingabestand;
    e.ladevorgang = s.ladevorgang;
    e.fenstersichtbar = fenster().sichtbar();
    e.fallkopf6 = s.kopie.fallkopf6;
    return e;
}

// Recomputes the comparison pay from the current inputs and keeps it in the state, where
// stufeanzeigen later builds on it. Nothing here computes the S step, so a caller that needs it
// has to call stufeanzeigen afterwards.
void vergleichanzeigen() {
    Fensterstand& s = st();
    sleeren();
    s.vergleich = vergleichsentgeltberechnen(eingabenlesen(), s.tabellen);
    const Vergleichsergebnis& v = s.vergleich;
    el("Stufe", 11).beschriftungsetzen(trimmen(el("Stufenlaufzeitbeginn").text()));
    el("Label1").beschriftungsetzen(v.label1.empty() ? "Tabellenentgelt " + altgruppenbeschriftung(s.altgruppe) : v.label1);
    // Without a valid comparison the amounts are emptied, the S result is dropped and the gap is
    // reported. Cell 11 is left out because it has just received the date. The invalid result
    // stays stored, and that makes stufeanzeigen stop as well.
    if (!v.gueltig) {
        for (int i = 0; i <= 12; ++i)
            if (i != 11) el("Stufe", i).beschriftungsetzen("");
        ohnesstufe();
        lueckemelden(v.fehlermeldung);
        return;
    }
    // Cell 11 keeps the date from the input field unless the computation supplies a text of its
    // own.
    for (int i = 0; i <= 12; ++i)
        if (i != 11 || !v.stufentexte[11].empty()) el("Stufe", i).beschriftungsetzen(v.stufentexte[size_t(i)]);
    const int liste = std::clamp(el("Stufenliste").listenindex(), 0, 5);
    for (int i = 0; i <= 5; ++i) el("Stufe", i).hintergrundfarbesetzen(blassgelb);
    // With a fictitious step the computed step is marked instead of the selected one: if the list
    // stands at 5 and the computation gives 4, cell 4 turns yellow. The loop before it has to
    // clear the old mark first.
    el("Stufe", std::clamp(v.fiktiv ? v.stufe : liste, 0, 5)).hintergrundfarbesetzen(gelb);
    if (v.fiktiv) el("Jahre", std::clamp(v.stufe, 0, 5)).beschriftungsetzen(v.jahrefiktivtext);
    el("Jahrealt").beschriftungsetzen(std::to_string(v.jahrealt));
    // These texts are optional: without a value the label is not written here, which is different
    // from writing an empty text.
    if (v.zuordnung) el("Zuordnung").beschriftungsetzen(*v.zuordnung);
    if (v.fiktivtext) el("Fiktiv").beschriftungsetzen(*v.fiktivtext);
    // Copies what "Fiktiv" shows at this moment, so it has to follow the assignment above.
    el("Label8").beschriftungsetzen(el("Fiktiv").beschriftung());
    el("Prozente").beschriftungsetzen(v.prozente);
    el("Grund").beschriftungsetzen(v.grund);
    el("labelVGZ").beschriftungsetzen("+ Vergütungsgr.Zulage");
    // Ties each amount cell to its caption, so that both appear and disappear together.
    for (auto [betrag, label, an] : {std::tuple{6, "labelendstufe", v.endstufesichtbar}, std::tuple{7, "labelVGZ", v.vgzsichtbar},
                                     std::tuple{12, "Label26", v.sonstigessichtbar}}) {
        el("Stufe", betrag).sichtbarsetzen(an);
        el(label).sichtbarsetzen(an);
    }
}

// Computes the S step from the inputs and the stored comparison, so vergleichanzeigen must have
// run on the same inputs before. Without a valid comparison or a chosen S group (gruppeS below 0),
// any earlier result is discarded. On success the result goes into s.zuordnung, which malklicken
// checks before it shows "fertig".
void stufeanzeigen() {
    Fensterstand& s = st();
    if (!s.vergleich.gueltig || s.gruppeS < 0) return ohnesstufe();
    const Zuordnungsergebnis z = sstufezuordnen(eingabenlesen(), s.tabellen, s.vergleich);
    if (!z.gueltig) {
        ohnesstufe();
        lueckemelden(z.fehlermeldung);
        return;
    }
    s.zuordnung = z;
    el("Ürot").sichtbarsetzen(z.uerot);
    for (int k = 0; k <= 10; ++k) el("Stufes", k).beschriftungsetzen(z.stufesleer ? std::string() : z.stufestexte[size_t(k)]);
    // Resets the marks of all six steps before the one that applies is set below. The caption and
    // the amount of a step share one visibility flag, so neither stands alone.
    for (int k = 0; k <= 5; ++k) {
        el("Stufes", k).hintergrundfarbesetzen(blassgelb);
        el("minus", k).sichtbarsetzen(false);
        el("Stufe0", k).beschriftungsetzen(z.stufe0texte[size_t(k)]);
        el("Stufe0", k).sichtbarsetzen(z.stufe0sichtbar[size_t(k)]);
        el("Stufes", k).sichtbarsetzen(z.stufe0sichtbar[size_t(k)]);
    }
    el("Stufes", z.stufeS).hintergrundfarbesetzen(gelb);
    el("minus", z.stufeS).sichtbarsetzen(true);
    // Comes after the yellow mark on purpose: if the assigned step is 5 itself, orange replaces
    // yellow.
    if (z.stufe5orange) el("Stufes", 5).hintergrundfarbesetzen(orange);
    // From here on cell 11 shows the new date in place of the old one that vergleichanzeigen put
    // there. The next comparison sets it back.
    el("Stufe", 11).beschriftungsetzen(z.bdaneu);
    el("BDAneu").beschriftungsetzen(z.bdaneu);
    el("Jahreneu").beschriftungsetzen(z.jahreneu);
    if (z.zuordnungS) el("ZuordnungS").beschriftungsetzen(*z.zuordnungS);
    el("Label2", 17).beschriftungsetzen(z.label2);
    el("Label2", 17).sichtbarsetzen(true);
    el("Stufes", 7).sichtbarsetzen(true);
    el("neueindividuell").beschriftungsetzen(z.neueindividuell);
    el("neueindividuell").sichtbarsetzen(z.neueindividuellsichtbar);
    el("Stufes", 8).sichtbarsetzen(z.neueindividuellsichtbar);
    el("nachstufe").beschriftungsetzen(z.nachstufe);
    for (Steuerelement* n : {&el("Nächster"), &el("nachstufe"), &el("Stufes", 9), &el("Stufes", 10)})
        n->sichtbarsetzen(z.naechstersichtbar);
    el("Begründungslabel").beschriftungsetzen(z.begruendung);
    el("Entgeltgruppeneu").beschriftungsetzen(z.entgeltgruppeneu);
    el("Abwahl").sichtbarsetzen(z.abwahl);
    // The computation may change the switch as well as the offer. Both are written back so that
    // the next eingabenlesen passes on the new switch and the button colour below matches it.
    s.gpangebot = z.gpangebot;
    s.gpschalter = z.gpschalter;
    el("Günstiger").sichtbarsetzen(z.guenstigersichtbar);
    el("Günstiger").hintergrundfarbesetzen(s.gpschalter == 1 ? gruen : grau);
    if (z.guenstigermeldung) meldung(guenstigertext(), guenstigertitel);
    if (z.wahlrechtmeldung) meldung(wahlrechttext(), wahlrechttitel);
}

// Brings the S side in line with the old group: it enables only the S groups reachable from it,
// takes over a preset and recomputes the comparison. It reads altgruppe and s8schalter from the
// state, so callers set both first.
void gruppeneinfaerben() {
    Fensterstand& s = st();
    for (int k = 3; k <= 13; ++k) el("Entgeltgruppe", k).hintergrundfarbesetzen(k == s.altgruppe ? gruen : grau);
    for (int i = 0; i <= 16; ++i) {
        el("EntgeltgruppeS", i).hintergrundfarbesetzen(grau);
        el("Merkmale", i).hintergrundfarbesetzen(grau);
        el("EntgeltgruppeS", i).aktivsetzen(false);
    }
    zeigen({"Label10", "Pfeil"}, false);
    const Sgruppenbereich b = sgruppenbereich(s.altgruppe, s.s8schalter);
    // The range is cut to the seventeen existing buttons: from -1 to 4 would enable 0 to 4. A
    // range whose start lies above its end enables none.
    for (int i = std::max(0, b.von); i <= std::min(16, b.bis); ++i) {
        el("EntgeltgruppeS", i).hintergrundfarbesetzen(cyan);
        el("Merkmale", i).hintergrundfarbesetzen(cyan);
        el("EntgeltgruppeS", i).aktivsetzen(true);
    }
    // A negative preset means there is none, and the S group chosen before stays in the state.
    if (b.voreinstellung >= 0) s.gruppeS = b.voreinstellung;
    s.gpangebot = 0;
    for (int i = 0; i <= 5; ++i) {
        el("labelstufe", i).sichtbarsetzen(true);
        el("Stufe", i).sichtbarsetzen(true);
    }
    vergleichanzeigen();
}

// Fills rows 0 to 6 of the list with the case groups of gruppeS and opens the panel. As a side
// effect the group's first case group number becomes the current one, until malklicken replaces it
// with the number of the clicked row.
void fallgruppenlisten() {
    Fensterstand& s = st();
    el("Titelalt").sichtbarsetzen(false);
    for (int p = 0; p <= 6; ++p) el("Mal", p).beschriftungsetzen("");
    // Undoes the merged layout a previous group may have left, before the new list decides on its
    // own.
    el("Mal", 0).hoehesetzen(el("Mal", 1).hoehe());
    el("Mal", 1).sichtbarsetzen(true);
    const Fallgruppenliste liste = fallgruppenliste(s.gruppeS);
    s.fallgruppennummer = liste.erstenummer;
    const std::vector<std::string> texte = fallgruppentexte(s.gruppeS, merkmallesen);
    for (size_t p = 0; p < texte.size() && p <= 6; ++p) el("Mal", int(p)).beschriftungsetzen(texte[p]);
    // A merged list is one entry: row 0 takes double height and covers the place of row 1, which
    // is hidden.
    if (liste.verbunden) {
        el("Mal", 0).hoehesetzen(2 * el("Mal", 1).hoehe());
        el("Mal", 1).sichtbarsetzen(false);
    }
    // Grey falls on rows 1, 3 and 5 only, and only where there is text, so empty rows stay white.
    for (int p = 0; p <= 6; ++p)
        el("Mal", p).hintergrundfarbesetzen(p % 2 == 1 && !trimmen(el("Mal", p).beschriftung()).empty() ? hellgrau : weiss);
    el("Fallgruppen").linkssetzen(el("Ergebnisalt").links());
    el("Fallgruppen").sichtbarsetzen(true);
}

// Makes gruppeS the visible choice, refills its case group list and recomputes the comparison.
// Only colours change here: the other S buttons enabled by gruppeneinfaerben turn grey but can
// still be clicked.
void sgruppewaehlen() {
    Fensterstand& s = st();
    if (s.gruppeS < 0 || s.gruppeS > 16) return;
    for (int i = 0; i <= 16; ++i) {
        el("EntgeltgruppeS", i).hintergrundfarbesetzen(grau);
        el("Merkmale", i).hintergrundfarbesetzen(grau);
    }
    el("Fallgruppeanklicken").beschriftungsetzen(fallgruppenanklickentext);
    el("EntgeltgruppeS", s.gruppeS).hintergrundfarbesetzen(cyan);
    el("Merkmale", s.gruppeS).hintergrundfarbesetzen(cyan);
    fallgruppenlisten();
    // Set before vergleichanzeigen because eingabenlesen hands this value to the computation.
    s.eingabestand = 8;
    const auto stufen0 = sstufenbeschriftungen(s.gruppeS);
    for (int k : {4, 5}) el("Stufe0", k).beschriftungsetzen(stufen0[size_t(k)]);
    vergleichanzeigen();
}

// Starts the input over from a new old group. During loading the S8 switch keeps its value and the
// hint for group 6 is left out. altgruppe must be set before gruppeneinfaerben, which reads it for
// the range and, through vergleichanzeigen, for the pay.
void altgruppewaehlen(int k) {
    Fensterstand& s = st();
    if (!s.ladevorgang) {
        s.s8schalter = 0;
        if (k == 6)
            meldung("Wenn nach S8 oder S9 übergeleitet werden soll,\rist die benachbarte Schaltfläche S8/9 zu aktivieren", "Achtung");
    }
    el("S8").hintergrundfarbesetzen(grau);
    zeigen({"fertig", "Abwahl", "Ergebnis", "pfeilweiss"}, false);
    s.altgruppe = k;
    el("Label3").hintergrundfarbesetzen(blinkgruen);
    gruppeneinfaerben();
    s.eingabestand = 3;
}

namespace {

// Reacts to a choice in the step list: resets the duration captions and marks the chosen step.
// While the list is visible, the choice also discards the step date, in the field and in the
// state, so a date entered for another step cannot carry over.
void stufenlisteklicken() {
    Fensterstand& s = st();
    zeigen({"Abwahl", "fertig"}, false);
    Steuerelement& liste = el("Stufenliste");
    if (liste.sichtbar()) {
        el("Stufebeginn").textsetzen("");
        s.stufebeginn.clear();
        liste.hintergrundfarbesetzen(weiss);
        s.eingabestand = 4;
        if (fenster().sichtbar()) el("Stufebeginn").fokussetzen();
    }
    constexpr const char* jahre[6] = {"(Dauer 1 Jahr)",  "(Dauer 2 Jahre)", "(Dauer 3 Jahre)",
                                      "(Dauer 4 Jahre)", "(Dauer 5 Jahre)", "(Endstufe)"};
    for (int i = 0; i <= 5; ++i) {
        el("labelstufe", i).sichtbarsetzen(true);
        el("Stufe", i).sichtbarsetzen(true);
        el("Jahre", i).sichtbarsetzen(true);
        el("Stufe", i).hintergrundfarbesetzen(blassgelb);
        el("Jahre", i).beschriftungsetzen(jahre[i]);
    }
    // With the S8 switch on, index 3 lasts nine years, index 4 is the end step and index 5
    // disappears. A selection of 5 is moved to 4, and the early return leaves the highlighting to
    // the click that this change brings about.
    if (s.s8schalter == 1) {
        el("Jahre", 3).beschriftungsetzen("(Dauer 9 Jahre)");
        el("Jahre", 4).beschriftungsetzen("(Endstufe)");
        el("Stufe", 5).sichtbarsetzen(false);
        el("Jahre", 5).sichtbarsetzen(false);
        el("labelstufe", 5).sichtbarsetzen(false);
        // Under S 8/9 old step 5 is the end step.
        if (liste.listenindex() == 5) return liste.listenindexsetzen(4);
    }
    // The button needs both the offer from the last S computation and list index 4.
    el("Günstiger").sichtbarsetzen(s.gpangebot == 1 && liste.listenindex() == 4);
    if (liste.listenindex() >= 0) el("Stufe", liste.listenindex()).hintergrundfarbesetzen(gelb);
}

}  // namespace

// Makes sure the click handling runs even if the index stays the same: it is then called directly,
// while a different index relies on the list's own click event.
void stufenlistesetzen(int index) {
    Steuerelement& liste = el("Stufenliste");
    if (liste.listenindex() == index) stufenlisteklicken();
    else liste.listenindexsetzen(index);
}

// Processes a step date that has already been accepted: derives the start of the running time,
// corrects the date if necessary and recomputes. The end step amount is set to zero first, so it
// has to be entered after the date, not before.
void stufebeginnuebernehmen() {
    Fensterstand& s = st();
    betragsetzen("Endstufenerhöhung", 0);
    const Stufenbeginnergebnis r = stufebeginnverarbeiten(std::clamp(el("Stufenliste").listenindex(), 0, 5),
                                                          trimmen(el("Stufebeginn").text()), s.s8schalter, s.gpschalter);
    if (r.korrigiert) meldung(stufenkorrekturtext, stufenkorrekturtitel);
    // Field and state receive the same text. The focus handler compares the two, so a date taken
    // with Enter is not processed again when the field is left.
    el("Stufebeginn").textsetzen(r.stufebeginn);
    s.stufebeginn = r.stufebeginn;
    // Must be filled before vergleichanzeigen, since eingabenlesen reads the running time from
    // this field.
    el("Stufenlaufzeitbeginn").textsetzen(r.stufenlaufzeitbeginn);
    el("Jahre", std::clamp(el("Stufenliste").listenindex(), 0, 5)).beschriftungsetzen(r.jahretext);
    vergleichanzeigen();
    s.eingabestand = 5;
    el("Stufebeginn").hintergrundfarbesetzen(weiss);
}

namespace {

// The typed step date by the sheet's date rules, then the window's own years; true when a date
// was taken and processed. An emptied field empties the date and nothing else happens.
bool stufebeginnnehmen(Steuerelement& feld) {
    Fensterstand& s = st();
    // Works on a copy, so a date outside the allowed period leaves the stored one untouched and it
    // can be put back into the field.
    std::string datum = s.stufebeginn;
    if (!fensterdatumannehmen(feld, datum)) return false;
    if (datum.empty()) {
        feld.textsetzen("");
        s.stufebeginn.clear();
        return false;
    }
    if (!stufebeginngueltig(datum)) {
        meldung("Der Beginn der Stufe muss zwischen dem 01.01.1960 und dem 31.12.2009 liegen.\nDas bisherige Datum bleibt "
                "erhalten.",
                "Ungültiges Datum", Knoepfe::ok, Symbol::ausruf);
        feld.textsetzen(s.stufebeginn);
        return false;
    }
    feld.textsetzen(datum);
    stufebeginnuebernehmen();
    return true;
}

// The highest amount of each field: what its format shows; the guaranteed amount no more than a
// saved transfer keeps (10.000,00 euros).
int64_t hoechstcent(const std::string& feld) { return feld == "Sonstiges" ? 1000000 : 9999999; }

// Uses the same mapping of names as betragsetzen and returns a reference, so accepting an amount
// changes the state directly. The focus handler relies on this when it compares the cents before
// and after.
int64_t& gespeichert(std::string_view feld) {
    Fensterstand& s = st();
    return feld == "VGZ" ? s.vgzcent : feld == "Sonstiges" ? s.sonstigescent : s.endstufecent;
}

// The typed text of an amount field; true when it was taken.
bool betragnehmen(Steuerelement& feld) { return fensterbetragannehmen(feld, gespeichert(feld.name()), hoechstcent(feld.name())); }

void stufebeginntaste(Steuerelement& feld, int& zeichen) {
    el("fertig").sichtbarsetzen(false);
    // Backspace empties the whole field instead of one character. The stored date remains until
    // the field is confirmed or left. Setting the character to 0 swallows the key.
    if (zeichen == 8) {
        zeichen = 0;
        feld.textsetzen("");
        return;
    }
    if (zeichen == 13) {
        zeichen = 0;
        if (stufebeginnnehmen(feld)) el("Endstufenerhöhung").fokussetzen();
        return;
    }
    // Only codes 1 to 127 are converted to char and checked. The check may return a different
    // character, and whatever it refuses is swallowed as 0.
    const auto z = zeichen > 0 && zeichen < 128 ? stufebeginnzeichen(char(zeichen)) : std::nullopt;
    zeichen = z ? *z : 0;
}

// Enter in one of the three amount fields.
void betragbestaetigen(const std::string& feld) {
    Fensterstand& s = st();
    zeigen({"Abwahl", "fertig"}, false);
    Steuerelement& f = el(feld);
    if (!betragnehmen(f)) return;
    if (feld == "Sonstiges") el("Stufe", 12).beschriftungsetzen("   " + zahlformatieren(betragswert(s.sonstigescent), "##0.00"));
    f.hintergrundfarbesetzen(weiss);
    if (feld == "VGZ") {
        s.eingabestand = 7;
        vergleichanzeigen();
        return;
    }
    vergleichanzeigen();
    s.eingabestand = 6;
    el("VGZ").fokussetzen();
    if (s.stufebeginn.empty()) {
        s.eingabestand = 4;
        el("Stufebeginn").fokussetzen();
    }
}

// Turns a click on a list row into the chosen case group and computes the S step. A refused
// amount, a missing group or a row beyond the list ends it early, before a new choice is stored.
void malklicken(int p) {
    Fensterstand& s = st();
    // The chosen text answers a click as its own list entry: the same case group again.
    if (p == 7) p = s.fallgruppenposition - 1;
    if (p < 0 || s.gruppeS < 0) return;
    // Refills the rows from gruppeS before they are read, because the panel may be showing the
    // texts of strukturausgleichklicken. It also recomputes the comparison that stufeanzeigen
    // needs, and resets the case group number, so the choice has to be stored after it.
    sgruppewaehlen();
    if (s.gruppeS == 9 || s.gruppeS == 10) vergleichanzeigen();
    // Only a row of the group's list is a case group, whether its text is filled or not.
    const Fallgruppenliste liste = fallgruppenliste(s.gruppeS);
    if (p >= (liste.verbunden ? 1 : int(liste.saetze.size()))) return;
    el("Titelalt").sichtbarsetzen(true);
    const Fallgruppenwahl wahl = fallgruppeklicken(s.gruppeS, p);
    s.fallgruppenposition = wahl.fallgruppenposition;
    s.fallgruppennummer = wahl.fallgruppennummer;
    s.listenansicht = false;
    zeigen({"Fallgruppen", "Protokollerklärung"}, false);
    el("Ergebnis").sichtbarsetzen(true);
    el("Mal", 7).beschriftungsetzen(el("Mal", p).beschriftung());
    el("Mal", 7).schriftgroessesetzen(merkmalsschriftgroesse(el("Mal", p).beschriftung()));
    el("Mal", 7).sichtbarsetzen(true);
    s.eingabestand = 8;
    // Without a step date the chosen case group stays selected, but no S step is computed.
    if (st().stufebeginn.empty()) {
        meldung(stufenbeginnfehlttext, stufenbeginnfehlttitel);
        return;
    }
    stufeanzeigen();
    // stufeanzeigen may have dropped the result, for instance at a table gap, so the button
    // follows the stored result and not the click.
    el("fertig").sichtbarsetzen(s.zuordnung.has_value());
}

// Opens the case group list of one S group; a second click on the same group while the list is
// open closes it again. Opening already stores i in gruppeS, because malklicken takes the group
// from there when a row is clicked.
void merkmaleklicken(int i) {
    Fensterstand& s = st();
    zeigen({"Protokollerklärung", "Titelalt"}, false);
    s.listenansicht = true;
    if (i == s.gruppeS && el("Fallgruppen").sichtbar()) {
        el("Fallgruppen").sichtbarsetzen(false);
        el("Titelalt").sichtbarsetzen(true);
        s.listenansicht = false;
        return;
    }
    s.gruppeS = i;
    el("Fallgruppeanklicken").beschriftungsetzen(fallgruppenlistentitel(i));
    fallgruppenlisten();
}

// Borrows the case group panel for four other texts. The rows keep their click handler, so a click
// on one is treated as a row of the current S group.
void strukturausgleichklicken() {
    Fensterstand& s = st();
    el("Titelalt").sichtbarsetzen(false);
    s.listenansicht = true;
    el("Fallgruppeanklicken").beschriftungsetzen(strukturausgleichtitel);
    for (int p = 0; p <= 3; ++p) el("Mal", p).beschriftungsetzen(merkmallesen(strukturausgleichsaetze[size_t(p)]));
    el("Fallgruppen").linkssetzen(el("Ergebnisalt").links());
    el("Fallgruppen").sichtbarsetzen(true);
}

void editorschreibfehler(const Dateifehler& fehler) { meldung(fehler.what(), "Tätigkeitsmerkmale"); }

void editoroeffnen() {
    Fensterstand& s = st();
    try {
        // Read before the panel is touched: if it throws, the editor stays closed and only the
        // error is shown.
        const std::string text = s.editor.oeffnen();
        Steuerelement& e = el("Merkmaleerfassen");
        // Over the old-side inputs, leaving the input order and the warning line in sight.
        const Steuerelement& alt = el("Alterzustand");
        e.lagesetzen(alt.links(), alt.oben(), alt.breite(), alt.hoehe());
        // Setting the scroll bar can trigger editorblaettern, which would pass the field's old
        // content to the editor as if it had been edited. The flag suppresses that until the new
        // text is in place.
        programmaenderung = true;
        el("HScroll1").wertsetzen(1);
        programmaenderung = false;
        el("Label11").beschriftungsetzen("1");
        el("Merkmalstext").textsetzen(text);
        el("übrig").beschriftungsetzen(merkmalsresttext(text));
        e.sichtbarsetzen(true);
        zeigen({"Protokollerklärung", "Ergebnisneu"}, false);
    } catch (const Dateifehler& fehler) {
        editorschreibfehler(fehler);
    }
}

void editorblaettern() {
    if (programmaenderung) return;
    Fensterstand& s = st();
    const int n = std::max(1, int(el("HScroll1").wert()));
    el("Label11").beschriftungsetzen(std::to_string(n));
    try {
        // Hands over the text on screen together with the new number, so the field must not be
        // overwritten before this call returns.
        const std::string text = s.editor.blaettern(n, el("Merkmalstext").text());
        el("Merkmalstext").textsetzen(text);
        el("übrig").beschriftungsetzen(merkmalsresttext(text));
    } catch (const Dateifehler& fehler) {
        editorschreibfehler(fehler);
    }
}

// A write error is reported, but the panel closes either way.
void editorschliessen() {
    try {
        st().editor.schliessen(el("Merkmalstext").text());
    } catch (const Dateifehler& fehler) {
        editorschreibfehler(fehler);
    }
    el("Merkmaleerfassen").sichtbarsetzen(false);
    el("Ergebnisneu").sichtbarsetzen(true);
}

void vgzhilfeklicken(int i) {
    Fensterstand& s = st();
    // The buttons count from 1, the table from 0. Rounding matters because products of doubles can
    // fall just short: 1.15 * 100 gives slightly less than 115, and cutting it off would lose a
    // cent.
    betragsetzen("VGZ", std::llround(vgzulagen[size_t(i - 1)].betrag * 100));
    zeigen({"VGZTräger", "Abwahl", "fertig"}, false);
    s.eingabestand = 7;
    el("VGZ").hintergrundfarbesetzen(weiss);
    vergleichanzeigen();
}

}  // namespace

// Shows protocol note n, or closes the panel if that same note is already open. Another number
// replaces the content without closing.
void protokollzeigen(int n) {
    Fensterstand& s = st();
    Steuerelement& panel = el("Protokollerklärung");
    el("Titelneu").sichtbarsetzen(false);
    if (panel.sichtbar() && n == s.protokollgezeigt) {
        panel.sichtbarsetzen(false);
        el("Titelneu").sichtbarsetzen(true);
        return;
    }
    s.protokollgezeigt = n;
    Formular& f = fenster();
    // While the case group list is open, the panel takes a fixed place scaled to the window size;
    // otherwise it covers the old-side area.
    if (el("Fallgruppen").sichtbar()) {
        panel.lagesetzen(int32_t(6360 * f.skalax()), int32_t(960 * f.skalay()), int32_t(6855 * f.skalax()),
                         int32_t(8175 * f.skalay()));
    } else {
        const Steuerelement& a = el("Alterzustand");
        panel.lagesetzen(a.links(), a.oben(), a.breite(), a.hoehe());
    }
    // Aligned to the panel's right edge, so it must follow the placing that sets the width.
    el("SSCommand7").linkssetzen(panel.breite() - el("SSCommand7").breite() - 45);
    const Protokollnotiz notiz = protokollnotizbilden(n, merkmallesen);
    // Seven slots fill the panel below its heading.
    const int32_t oben = el("Label14").oben() + el("Label14").hoehe() + 60;
    // With a panel height of 8175 and a top of 600, (8175 - 600 - 60) / 7 gives slots of 1073. The
    // lower limit of 200 keeps the slots usable in a small panel.
    const int32_t slot = std::max<int32_t>(200, (panel.hoehe() - oben - 60) / 7);
    for (int i = 0; i <= 6; ++i) {
        Steuerelement& p = el("Prot", i);
        // Only the first text may span several slots: three slots of 1073 make 3219, less 15 for
        // the gap. The others keep their fixed places, and the note's flags decide whether they
        // show.
        const int32_t hoehe = i == 0 ? slot * std::clamp(notiz.slots, 1, 7) : slot;
        p.lagesetzen(60, oben + i * slot, panel.breite() - 120, hoehe - 15);
        p.beschriftungsetzen(notiz.texte[size_t(i)]);
        p.sichtbarsetzen(i == 0 || notiz.sichtbar[size_t(i)]);
        p.transparentsetzen(false);
        p.hintergrundfarbesetzen(notiz.grau[size_t(i)] ? hellgrau : weiss);
    }
    panel.sichtbarsetzen(true);
}

// Connects the controls with the handlers above. Handlers that change an input hide "fertig", so
// an outdated result cannot be confirmed; it returns once a case group click has produced a new S
// step.
void eingabenverbinden(Formular& f) {
    f.feld("SSOption1").beiKlick([](Steuerelement&) {
        el("fertig").sichtbarsetzen(false);
        st().eingabestand = 2;
    });
    f.feld("Entgeltgruppe").beiKlick([](Steuerelement& b) { altgruppewaehlen(b.index()); });
    f.steuer("Stufenliste").beiKlick([](Steuerelement&) { stufenlisteklicken(); });
    f.steuer("Stufebeginn").beiTastendruck(stufebeginntaste);
    // A text left without Enter is taken, or refused, as Enter would take it.
    f.steuer("Stufebeginn").beiFokusverlust([](Steuerelement& feld) {
        if (trimmen(feld.text()) != st().stufebeginn) stufebeginnnehmen(feld);
    });
    for (const char* feld : {"Endstufenerhöhung", "Sonstiges", "VGZ"}) {
        f.steuer(feld).beiTastendruck([name = std::string(feld)](Steuerelement&, int& zeichen) {
            if (zeichen != 13) return;
            zeichen = 0;
            betragbestaetigen(name);
        });
        // Leaving a field recomputes only if the stored cents really changed. Unlike Enter, it
        // neither moves the focus nor changes the input stage.
        f.steuer(feld).beiFokusverlust([](Steuerelement& s) {
            const int64_t vorher = gespeichert(s.name());
            if (!betragnehmen(s) || gespeichert(s.name()) == vorher) return;
            zeigen({"Abwahl", "fertig"}, false);
            if (s.name() == "Sonstiges")
                el("Stufe", 12).beschriftungsetzen("   " + zahlformatieren(betragswert(st().sonstigescent), "##0.00"));
            vergleichanzeigen();
        });
    }
    f.steuer("extra", 23).beiKlick([](Steuerelement&) { el("VGZTräger").sichtbarsetzen(!el("VGZTräger").sichtbar()); });
    f.steuer("SSCommand9").beiKlick([](Steuerelement&) { el("VGZTräger").sichtbarsetzen(false); });
    f.feld("VGZulage").beiKlick([](Steuerelement& o) { vgzhilfeklicken(o.index()); });
    // Flips the switch without computing. The result is hidden instead, and the new value takes
    // effect with the next computation.
    f.steuer("Günstiger").beiKlick([](Steuerelement& b) {
        Fensterstand& s = st();
        el("Abwahl").sichtbarsetzen(false);
        s.gpschalter = s.gpschalter == 1 ? 0 : 1;
        b.hintergrundfarbesetzen(s.gpschalter == 1 ? gruen : grau);
        s.eingabestand = 4;
        zeigen({"fertig", "Ergebnis"}, false);
    });
    f.steuer("S8").beiKlick([](Steuerelement& b) {
        Fensterstand& s = st();
        el("Abwahl").sichtbarsetzen(false);
        // The switch applies to old group 6 only; for any other group a click turns it off.
        if (s.altgruppe != 6) {
            s.s8schalter = 0;
            b.hintergrundfarbesetzen(grau);
            return;
        }
        s.s8schalter = s.s8schalter == 1 ? 0 : 1;
        b.hintergrundfarbesetzen(s.s8schalter == 1 ? gruen : grau);
        s.eingabestand = 3;
        // The switch changes the range of S groups, so the buttons are rebuilt after it is set.
        gruppeneinfaerben();
        zeigen({"fertig", "Ergebnis"}, false);
    });
    f.feld("EntgeltgruppeS").beiKlick([](Steuerelement& b) {
        Fensterstand& s = st();
        s.gruppeS = b.index();
        s.listenansicht = false;
        zeigen({"fertig", "Label10", "Pfeil"}, false);
        sgruppewaehlen();
    });
    f.feld("Merkmale").beiKlick([](Steuerelement& b) { merkmaleklicken(b.index()); });
    f.steuer("Strukturausgleich").beiKlick([](Steuerelement&) { strukturausgleichklicken(); });
    // Row 7, the chosen text, belongs to this field too and arrives in malklicken as index 7.
    f.feld("Mal").beiKlick([](Steuerelement& m) { malklicken(m.index()); });
    f.steuer("SSCommand8").beiKlick([](Steuerelement&) {
        el("Fallgruppen").sichtbarsetzen(false);
        el("Titelalt").sichtbarsetzen(true);
        st().listenansicht = false;
    });
    f.steuer("SSCommand7").beiKlick([](Steuerelement&) {
        el("Protokollerklärung").sichtbarsetzen(false);
        el("Titelneu").sichtbarsetzen(true);
    });
    f.feld("Protokoll").beiKlick([](Steuerelement& b) { protokollzeigen(b.index()); });
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { editoroeffnen(); });
    f.steuer("HScroll1").beiAenderung([](Steuerelement&) { editorblaettern(); });
    f.steuer("SSCommand6").beiKlick([](Steuerelement&) { editorschliessen(); });
    f.steuer("SSCommand3").beiKlick([](Steuerelement&) {
        // Without a registered service the button does nothing.
        if (hauptdienste.internetseiteoeffnen) hauptdienste.internetseiteoeffnen("111", "SundE");
    });
}

}  // namespace soldara::sozialfenster
