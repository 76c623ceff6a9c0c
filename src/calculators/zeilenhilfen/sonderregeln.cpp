/*
 * Shows six option frames for the digits of a rule code and stores a changed code right at the
 * click. It works on a single row of the open case (24, 47, 42 to 44) or on the general lists,
 * modes 40 and 41. Opening resets the shared `stand` and records the binding before the window
 * loads; loading splits the stored code into working digits. A click passes the binding check, has
 * its value corrected to suit the entry or amount, and is then saved. A case row also has its
 * month recalculated and its digits read back.
 */
#include "calculators/zeilenhilfen/sonderregeln.h"

#include <algorithm>
#include <array>
#include <string>

#include "calc/dienste.h"
#include "calculators/fensterbindung.h"
#include "calc/fortschreibung.h"
#include "calc/jahressumme.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "tables/fensterbau.h"

namespace soldara {

namespace {

constexpr const char* fenstername = "Sonderregelungen";

// Mode 40 edits the list of benefits in kind, 41 the list of deductions and payments; other modes
// are row numbers of the case.
bool allgemeinmodus(int modus) { return modus == 40 || modus == 41; }

// Digits count from 1 as in the frame captions, the array from 0: digit 5 is element 4. A digit
// below 1 must not be passed.
int16_t& z(Regelziffern& ziffern, int ziffer) { return ziffern[static_cast<size_t>(ziffer - 1)]; }

// One frame per digit: control array, caption, option captions (blanks as the window shows them).
struct Rahmenbild {
    const char* rahmen;
    // Name of the control array; the index of a button in it is the value the digit takes.
    const char* feld;
    const char* titel;
    // Filled from the front; places without a caption stay null and so mark the end.
    std::array<const char*, 8> knoepfe;
};
// The order is the order of the digits: element d belongs to digit d + 1, and the layout relies on
// the flat tax being element 4.
constexpr std::array<Rahmenbild, 6> rahmenbilder = {{
    {"Bezugsart", "Bezug", "1. Der Einbehalt bezieht sich auf",
     {"laufenden Bezug", "einmaligen Bezug               ( 1 )"}},
    {"SSFrame1", "Stwirkung", "2. Steuerpflichtiges Entgelt", {"neutral   ( 0 )", "mindert  ( 1 )", "erhöht  ( 2 )"}},
    {"SVBezüge", "SVWirkung", "3. Sozialversicherungspflichtiges Entgelt",
     {"neutral   ( 0 )", "mindert ( 1 )", "erhöht  ( 2 )"}},
    {"SSFrame2", "ZVKWirkung", "4. Zusatzversorgungspflichtiges Entgelt",
     {"neutral                 ( 0 )", "umlagemindernd   ( 1 )", "beitragsmindernd  ( 2 )", "umlageerhöhend    ( 3 )",
      "beitragserhöhend   ( 4 )"}},
    {"Pauschalv", "Pausch", "5. Pauschalversteuerung",
     {"  0 %                  ( 0 )", "15 %                  ( 1 )", "20 %                  ( 2 )",
      "25 %                  ( 3 )", "  0 %                    ( 4 )", "15 %                    ( 5 )",
      "20 %                    ( 6 )", "25 %                    ( 7 )"}},
    {"AGAufwand", "AGauf", "6. Arbeitgeberaufwand",
     {"NEIN                         ( 0 )", "JA                                ( 1 )"}},
}};

// Counts the captions present. The count also serves as the upper bound for button indexes, which
// holds as long as no null stands between captions.
int knopfanzahl(const Rahmenbild& r) {
    int n = 0;
    for (const char* k : r.knoepfe) n += k != nullptr;
    return n;
}

// Texts of digit 1 by the kind of entry.
enum class Bezugsart { entwurf, sachbezug, einbehalt, auszahlung };
struct Bezugstexte {
    const char* titel;
    const char* laufend;
    const char* einmalig;
};
// Indexed by the value of Bezugsart, so the rows must keep the order of that enum.
constexpr Bezugstexte bezugstexte[] = {
    {"1. Der Einbehalt bezieht sich auf", "laufenden Bezug", "einmaligen Bezug               ( 1 )"},
    {"Der Sachbezug ist ein", "laufender Bezug", "einmaliger Bezug"},
    {"Der Einbehalt bezieht sich auf einen ", "laufenden Bezug", "einmaligen Bezug"},
    {"Die Auszahlung ist ein ", "laufender Bezug", "einmaliger Bezug"},
};

// State of the one window, shared by its handlers and reset at each opening.
struct Fensterstand {
    int modus = 0;  // the row, or 40/41 for the general rules
    // Working copy of the digits; clicks change it first, and the stored code is formed from it.
    Regelziffern ziffern{};
    bool laedt = false;  // the window sets its own option buttons: their handlers return at once
    // Taken at opening and compared at a click, so that a change is not written to another case.
    Fensterbindung bindung;
};
Fensterstand stand;

Formular& fenster() { return formular(fenstername); }

// Row 24 gives slot 0, row 47 slot 1, rows 42 to 44 slots 2 to 4. Modes 40 and 41 have no slot:
// the formula would give them those of rows 24 and 47.
int slotvon(int zeile) { return zeile == 24 ? 0 : zeile == 47 ? 1 : zeile - 40; }

// A list without a selection reports a negative index; that counts as the first entry.
int gewaehlterEintrag() { return std::max(0, fenster().steuer("Combo1").listenindex()); }

// Gathers what the click rules depend on, read afresh at each click. A general rule has no amount,
// so `betrag` keeps its default there; a case row supplies its amount and entry.
Regelumfeld umfeldbilden() {
    Regelumfeld u;
    u.modus = stand.modus;
    if (allgemeinmodus(stand.modus)) {
        u.eintrag = gewaehlterEintrag();
    } else {
        u.betrag = Rechenspalte[static_cast<size_t>(stand.modus)];
        u.eintrag = Fallkopf[static_cast<size_t>(stand.modus)];
    }
    return u;
}

void bezugstextesetzen(Bezugsart art) {
    const Bezugstexte& t = bezugstexte[static_cast<int>(art)];
    Formular& f = fenster();
    f.steuer("Bezugsart").beschriftungsetzen(t.titel);
    f.steuer("Bezug", 0).beschriftungsetzen(t.laufend);
    f.steuer("Bezug", 1).beschriftungsetzen(t.einmalig);
}

// Entries up to 24 are deductions, later ones payments. Entry 0 gets the draft wording in a case
// row, but counts as a deduction in the general list.
Bezugsart einbehaltsart(int eintrag, bool allgemein) {
    if (!allgemein && eintrag == 0) return Bezugsart::entwurf;
    return eintrag <= 24 ? Bezugsart::einbehalt : Bezugsart::auszahlung;
}

// Every frame shows the working digits; the handlers stay quiet meanwhile.
void knoepfezeigen() {
    Formular& f = fenster();
    // The former value is put back instead of plain false, because `laden` calls this while it is
    // still keeping the handlers quiet.
    const bool vorher = stand.laedt;
    stand.laedt = true;
    for (size_t d = 0; d < rahmenbilder.size(); ++d) {
        const Rahmenbild& r = rahmenbilder[d];
        const int wert = stand.ziffern[d];
        // A digit with no matching button leaves the whole frame unselected.
        for (int i = 0; i < knopfanzahl(r); ++i) f.steuer(r.feld, i).wertsetzen(i == wert ? 1 : 0);
    }
    stand.laedt = vorher;
}

// Loads the stored code of the list entry into the working digits and shows them. Digits of the
// entry left behind need no saving, as each accepted click has stored them already.
void eintragwaehlen() {
    const int e = gewaehlterEintrag();
    const bool sachbezug = stand.modus == 40;
    bezugstextesetzen(sachbezug ? Bezugsart::sachbezug : einbehaltsart(e, true));
    const std::string& code = sachbezug ? sachbezugsregeln[static_cast<size_t>(std::min(e, 15))]
                                        : einbehaltsregeln[static_cast<size_t>(std::min(e, 50))];
    stand.ziffern = regelcodezerlegen(code);
    knoepfezeigen();
}

// Rebuilds the code from the slot's digit table and splits it again, so the window follows the
// stored digits and not its own copy.
void fallziffernladen() {
    stand.ziffern = regelcodezerlegen(sonderregelslotbilden(slotvon(stand.modus)));
}

void laden(Formular& f) {
    stand.laedt = true;
    Formular& haupt = form1();
    f.lagesetzen(haupt.links(), haupt.oben(), haupt.steuer("SSPanel2").breite() + 30, haupt.hoehe());
    const int r = stand.modus;
    const bool allgemein = allgemeinmodus(r);
    Steuerelement& combo = f.steuer("Combo1");
    Steuerelement& label = f.steuer("Label3");
    f.steuer("Übertrag").beschriftungsetzen(allgemein ? "Speichern" : "Übertrag");
    label.sichtbarsetzen(!allgemein);
    combo.sichtbarsetzen(allgemein);
    if (allgemein) {
        f.beschriftungsetzen(r == 40 ? "Allgemeine Regeln für die Zeilen 25 und 26 (Sachbezüge)"
                                     : "Allgemeine Regeln für die Zeilen 44 bis 46 (Einbehalte/Auszahlungen)");
        combo.listeleeren();
        // The benefits list has 16 entries, indexes 0 to 15, and the deductions list 46, indexes 0
        // to 45, with the texts of row 42 standing for the three rows 42 to 44.
        const int zeile = r == 40 ? 24 : 42, anzahl = r == 40 ? 16 : 46;
        for (int e = 0; e < anzahl; ++e) combo.eintraghinzufuegen(auswahleintrag(zeile, e));
        combo.listenindexsetzen(0);  // its handler loads the entry's digits
        // Called directly because the list's handler returns at once while `laedt` is set.
        eintragwaehlen();
    } else {
        // The sheet shows row 24 as line 25 and row 47 as line 26; rows 42 to 44 as 44 to 46.
        const std::string titel = r == 24   ? "Sonderregel für Zeile 25 (Sachbezüge)"
                                  : r == 47 ? "Sonderregel für Zeile 26 (Sachbezüge)"
                                            : "Sonderregel für Zeile " + std::to_string(r + 2) + " (Einbehalte/Auszahlungen)";
        f.beschriftungsetzen(titel);
        label.beschriftungsetzen(blattsteuer("z", r).beschriftung());
        bezugstextesetzen(r == 24 || r == 47 ? Bezugsart::sachbezug
                                             : einbehaltsart(Fallkopf[static_cast<size_t>(r)], false));
        fallziffernladen();
        knoepfezeigen();
    }
    f.steuer("Übertrag").sichtbarsetzen(allgemein);
    fensterkennung = 11;
    stand.laedt = false;
}

// The case's code of the row: into the digit table and the codes, the master record, the button;
// then the month is recalculated as after any change of the row and carried into the later months
// (a one-time amount is carried as 0).
void fallregelspeichern() {
    const int r = stand.modus, slot = slotvon(r);
    const std::string code = regelcodebilden(stand.ziffern);
    sonderregelslotzerlegen(slot, code);
    sonderregelcodes[static_cast<size_t>(slot)] = code;
    blattsteuer("SR", r).beschriftungsetzen(code);
    dienstaufrufen(rechendienste.stammsatzspeichern);
    // `monatneuberechnen` takes no arguments, so the changed row and its amount are set in shared
    // variables beforehand; row 42 is passed as 242.
    aenderungscode = 200 + r;
    aenderungsbetrag = Eingabespalte[static_cast<size_t>(r)];
    monatneuberechnen();
    // The calculation brings direction digits into line with the amount's sign: show what is stored.
    fallziffernladen();
    knoepfezeigen();
}

// Limits the index just as `eintragwaehlen` does, so the code goes back to the place it was read
// from, and then has the yearly defaults saved.
void allgemeineregelspeichern() {
    const int e = gewaehlterEintrag();
    const std::string code = regelcodebilden(stand.ziffern);
    if (stand.modus == 40) sachbezugsregeln[static_cast<size_t>(std::min(e, 15))] = code;
    else einbehaltsregeln[static_cast<size_t>(std::min(e, 50))] = code;
    dienstaufrufen(rechendienste.jahresvorgabenspeichern);
}

void optionklicken(int ziffer, int wert) {
    if (stand.laedt) return;
    if (!bindunggilt(stand.bindung, "Sonderregelungen")) {
        // Nothing written: the buttons go back to what the window was showing.
        knoepfezeigen();
        return;
    }
    // May correct the clicked value and clear another digit, so the buttons are set again
    // afterwards: here for a general rule, at the end of `fallregelspeichern` for a case row.
    regelklickanwenden(stand.ziffern, ziffer, wert, umfeldbilden());
    if (allgemeinmodus(stand.modus)) {
        knoepfezeigen();
        allgemeineregelspeichern();
    } else {
        fallregelspeichern();
    }
}

// The notice comes first, while the window still stands; the check after it avoids unloading a
// window that is already gone.
void schliessen() {
    auszahlunghinweisen();
    if (formulargeladen(fenstername)) fenster().entladen();
}

void entwerfen(Formular& f) {
    f.lagesetzen(0, 0, 6225, 8925);
    f.hintergrundfarbesetzen(0xE0E0E0);
    f.tastenvorschausetzen(true);
    // The window takes the width of the sheet's left half: everything fits in 5400 twips.
    steuerelementanlegen(f, Steuerart::knopf, "Vorschrift", -1, 120, 120, 800, 375, "§§");
    steuerelementanlegen(f, Steuerart::knopf, "Hilfe", -1, 980, 120, 1100, 375, "Hilfe");
    steuerelementanlegen(f, Steuerart::knopf, "Übertrag", -1, 2140, 120, 1500, 375, "Übertrag").sichtbarsetzen(false);
    steuerelementanlegen(f, Steuerart::knopf, "Schließen", -1, 3700, 120, 1500, 375, "Schließen");
    Steuerelement& label = steuerelementanlegen(f, Steuerart::beschriftung, "Label3", -1, 120, 600, 5400, 315);
    label.hintergrundfarbesetzen(0xFFFFFF);
    label.randstilsetzen(1);
    // Lies exactly over Label3: loading shows the list for general rules and the label for a case
    // row.
    steuerelementanlegen(f, Steuerart::auswahlliste, "Combo1", -1, 120, 600, 5400, 315).sichtbarsetzen(false);

    constexpr int32_t kopf = 270, zeilenhoehe = 255;
    int32_t oben = 1000;
    for (size_t d = 0; d < rahmenbilder.size(); ++d) {
        const Rahmenbild& r = rahmenbilder[d];
        const int n = knopfanzahl(r);
        // The flat tax has eight options and is laid out as two columns of four under their own
        // headings.
        const bool zweispaltig = d == 4;
        const int zeilen = zweispaltig ? 4 : n;
        // Three options need 270 + 3 * 255 + 30 = 1065 twips; the two-column frame needs 270 + 4 *
        // 255 + 240 + 30 = 1560.
        const int32_t hoehe = kopf + zeilen * zeilenhoehe + (zweispaltig ? 240 : 0) + 30;
        Steuerelement& rahmen = steuerelementanlegen(f, Steuerart::rahmen, r.rahmen, -1, 120, oben, 5400, hoehe, r.titel);
        if (zweispaltig) {
            steuerelementanlegen(f, Steuerart::beschriftung, "Kopf", 0, 240, kopf, 2500, 240, "durch den Arbeit   g e b e r")
                .behaeltersetzen(&rahmen);
            steuerelementanlegen(f, Steuerart::beschriftung, "Kopf", 1, 2800, kopf, 2500, 240, "durch den Arbeit   n e h m e r")
                .behaeltersetzen(&rahmen);
        }
        for (int i = 0; i < n; ++i) {
            // Option 6 of the flat tax lands in column 1, row 2: left 240 + 2560 = 2800, under the
            // second heading, and top 270 + 240 + 510 = 1020 within the frame.
            const int spalte = zweispaltig ? i / 4 : 0, zeile = zweispaltig ? i % 4 : i;
            const int32_t knopfoben = kopf + (zweispaltig ? 240 : 0) + zeile * zeilenhoehe;
            // A single column leaves room for the blanks that set its codes apart.
            Steuerelement& k = steuerelementanlegen(f, Steuerart::optionsknopf, r.feld, i, 240 + spalte * 2560, knopfoben,
                                                    zweispaltig ? 2500 : 3000, 240, r.knoepfe[static_cast<size_t>(i)]);
            k.behaeltersetzen(&rahmen);
            // An employee's flat tax at 0 % counts as none and is never offered.
            if (d == 4 && i == 4) k.sichtbarsetzen(false);
            // Captured by value, since the handler runs long after the loop has ended.
            const int ziffer = static_cast<int>(d) + 1;
            k.beiKlick([ziffer](Steuerelement& s) { optionklicken(ziffer, s.index()); });
        }
        // With the gap of 60 after each frame the running top ends at 8245, within the designed
        // height of 8925.
        oben += hoehe + 60;
    }

    f.steuer("Combo1").beiKlick([](Steuerelement&) {
        if (stand.laedt) return;
        eintragwaehlen();
    });
    f.steuer("Schließen").beiKlick([](Steuerelement&) { schliessen(); });
    f.steuer("Hilfe").beiKlick([](Steuerelement&) { befehlausfuehren(hauptdienste.internetseiteoeffnen, "Hilfe", "111", "102"); });
    f.steuer("Vorschrift").beiKlick([](Steuerelement&) {
        // A case's rule is about its own row and entry (benefits in kind on rows 24 and 47 have
        // other laws than the deductions of rows 42 to 44); a general rule about the entry chosen
        // in the list, read as an entry of row 24 or 42.
        const bool allgemein = allgemeinmodus(stand.modus);
        const int zeile = allgemein ? (stand.modus == 40 ? 24 : 42) : stand.modus;
        befehlausfuehren(hauptdienste.vorschriftoeffnen, "Vorschrift", zeile, allgemein ? gewaehlterEintrag() : -1);
    });
    f.beiLaden(laden);
    escapeschliesst(f);
    f.beiEntladen([](Formular&, int&) {
        // The sheet's buttons belong to the main window, which may already be closed when this one
        // unloads.
        if (!formulargeladen("form1")) return;
        for (int r : {24, 47, 42, 43, 44}) blattsteuer("SR", r).hintergrundfarbesetzen(Farbtabelle[16]);
    });
}

}  // namespace

// Corrects a clicked value `v` to suit the entry or amount, clears a digit that cannot stand
// beside it and stores the result. It works on its arguments alone, without window or saved data.
// `ziffer` must lie in 1 to 6; digit 1 is stored as clicked.
void regelklickanwenden(Regelziffern& ziffern, int ziffer, int v, const Regelumfeld& u) {
    const int e = u.eintrag;
    const int32_t a = u.betrag;
    const bool sachbezugszeile = u.modus == 24 || u.modus == 47;
    const bool einbehaltszeile = u.modus >= 42 && u.modus <= 44;
    switch (ziffer) {
        case 2:
            if (sachbezugszeile || einbehaltszeile) {
                // In a case row the sign of the amount decides: with -5000 a click on 2 (raises)
                // becomes 1 (lowers). An amount of 0 leaves the choice as clicked.
                if (v == 1 && a > 0) v = 2;
                else if (v == 2 && a < 0) v = 1;
            } else if (u.modus == 40) {
                // In the benefits list entries 0 to 12 raise and those from 13 lower; the
                // deductions list below runs the other way, lowering up to 24 and raising from 25.
                if (v == 1 && e <= 12) v = 2;
                else if (v == 2 && e >= 13) v = 1;
            } else {
                if (v == 1 && e >= 25) v = 2;
                else if (v == 2 && e <= 24) v = 1;
            }
            // Taxable pay that is raised or lowered excludes flat tax, so digit 5 falls back to 0.
            // The benefit rows 24 and 47 may hold both.
            if (!sachbezugszeile && v > 0) z(ziffern, 5) = 0;
            break;
        case 3:
        case 4: {
            // Rows 42 to 44 and the general lists follow the kind of entry; the benefit rows keep
            // what was chosen.
            if (einbehaltszeile) {
                if (e <= 24 && v == 2) v = 1;
                else if (e >= 25 && v == 1) v = 2;
            } else if (ziffer == 3 && u.modus == 40) {
                if (v == 1 && e <= 12) v = 2;
                else if (v == 2 && e >= 13) v = 1;
            } else if (ziffer == 3 && u.modus == 41) {
                if (v == 1 && e >= 25) v = 2;
                else if (v == 2 && e <= 24) v = 1;
            } else if (ziffer == 4 && allgemeinmodus(u.modus)) {
                // Raising entries take the raising pension options 3 and 4, lowering ones 1 and 2.
                const bool mindernd = u.modus == 40 ? e >= 13 : e <= 24;
                // The options shift by two and keep their kind: benefits entry 13 turns 4 (raises
                // contribution) into 2 (lowers contribution), and deductions entry 30 turns 1 into
                // 3.
                if (mindernd && v >= 3) v -= 2;
                else if (!mindernd && (v == 1 || v == 2)) v += 2;
            }
            break;
        }
        case 5:
            // Benefit entries from 13 take no flat tax. Since the value becomes 0 here, the
            // general list then leaves digit 2 untouched.
            if ((sachbezugszeile || u.modus == 40) && e >= 13 && v > 0) v = 0;
            // Counterpart of the clearing under digit 2: the later click wins. Rows 42 to 44 reset
            // digit 2 even when 0 % is chosen, the general lists just for a value above 0.
            if (einbehaltszeile) z(ziffern, 2) = 0;
            else if (allgemeinmodus(u.modus) && v > 0) z(ziffern, 2) = 0;
            break;
        case 6:
            // Entries of the general lists that lower pay never count as employer's cost; a case
            // row keeps what was clicked.
            if ((u.modus == 40 && e >= 13) || (u.modus == 41 && e <= 24)) v = 0;
            break;
        default:
            break;
    }
    z(ziffern, ziffer) = static_cast<int16_t>(v);
}

void sonderregelnzeigen(bool allgemein) {
    // A window still open is unloaded before the state is reset, so that showing it loads it anew
    // for the new row.
    if (formulargeladen(fenstername)) fenster().entladen();
    stand = {};
    stand.modus = allgemein ? (zeilenwahl == 40 ? 40 : 41) : zeilenwahl;
    // Rows without special rules end here with no window shown; an earlier one has already been
    // closed.
    if (!allgemein && stand.modus != 24 && stand.modus != 47 && (stand.modus < 42 || stand.modus > 44)) return;
    // Must be recorded before the window appears, because the first click is already checked
    // against it.
    stand.bindung = jetzigebindung();
    fenster().zeigen(Anzeigeart::nichtmodal, &form1());
}

// Makes the window known by name and hands its opener to the main window's services; it has to run
// before either is used.
void sonderregelnregistrieren() {
    formularanmelden(fenstername, entwerfen);
    hauptdienste.sonderregelnzeigen = sonderregelnzeigen;
}

}  // namespace soldara
