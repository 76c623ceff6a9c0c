/*
 * Runs the window in which the contribution and levy rates of 35 health-insurance funds are edited
 * by month, together with the insolvency levy rate. Enter in a rate box goes through tastefiltern
 * to satzeingeben, which has kvsatzpruefen judge the text, changes kvsatztabelle and saves the
 * year's record at once; a failed save puts the earlier rates back. The flag kvsaetzegeaendert is
 * cleared on loading, set by changes to the fund rates and read by kvverlassen, which then
 * recalculates all cases. kventwerfen builds the controls and attaches the handlers, while
 * formularladen fits the window to the main window and fills the fund list.
 */
#include "panel/parameterseiten/kv.h"

#include <climits>
#include <exception>

#include "calc/atvzeilen.h"
#include "calc/jahresvorgabewerte.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"
#include "panel/fensterbau.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "storage/jahresabschluss.h"
#include "storage/jahresvorgaben.h"

namespace soldara {

// -1 means changed and 0 unchanged; kvverlassen tests for exactly -1.
int16_t kvsaetzegeaendert = 0;

namespace {

constexpr int32_t entwurfsbreite = 9600;
constexpr int32_t entwurfshoehe = 7800;
constexpr int kassenzahl = 35;  // funds 0 to 34; 35 has no rates of its own
// The position in this array is the table number used throughout: 0 and 3 are the general and the
// reduced contribution rate, 1 and 2 the levies U 1 and U 2. Names, kvsatztabelle and the column
// positions in kventwerfen must keep the same order.
constexpr const char* spaltennamen[4] = {"kvzahl", "u1zahl", "u2zahl", "kvzahle"};  // by table
constexpr const char* monatsnamen[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                         "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

Formular& kv() { return formular("KV"); }

// Any list index outside 0 to 34, such as that of an empty selection, becomes fund 0, so callers
// can index the rate table with the result unchecked.
int gewaehltekasse() {
    int i = kv().steuer("Combo1").listenindex();
    return i >= 0 && i < kassenzahl ? i : 0;
}

// Rates are kept in hundredths of a percent: a stored 1490 is passed on as 14.9.
std::string satztext(Festkomma satz) { return satzalstext(satz.alsdouble() / 100.0); }

// Refills all 48 boxes from the table for the selected fund, so text typed but not yet stored is
// overwritten.
void kassezeigen() {
    Formular& f = kv();
    auto kasse = static_cast<size_t>(gewaehltekasse());
    for (int t = 0; t < 4; ++t)
        for (int m = 0; m < 12; ++m)
            f.steuer(spaltennamen[t], m).textsetzen(satztext(kvsatztabelle[static_cast<size_t>(t)][static_cast<size_t>(m)][kasse]));
}

void korrekturmelden() {
    meldung("Ihre Eingabe lag außerhalb des Bereichs und mußte korrigiert werden.", "Korrektor", Knoepfe::ok, Symbol::ausruf);
}

// This rate is kept in thousandths of a percent, unlike the fund rates: a stored 410 is 0.41 and
// is shown with three decimals.
void insolvenzsatzzeigen() {
    kv().steuer("Umlagesatz").textsetzen(zahlformatieren(insolvenzumlagesatz.alsdouble() / 1000.0, "0.000"));
}

// The rates as stored: every change is saved at once, so what the window held before a change is
// what the disk holds.
struct Gespeichertesaetze {
    // The whole table is kept, not just one fund, because the default rates can replace more than
    // the fund on display. decltype lets the copy follow any change of the table's type.
    decltype(kvsatztabelle) tabelle;
    Festkomma insolvenz;
};
// Must be called before the first change to a rate; taken later, the copy would hold the new
// values and speichern could not undo them.
Gespeichertesaetze gespeichertesaetze() { return {kvsatztabelle, insolvenzumlagesatz}; }

// The record is rewritten at once; a failed write is not passed over. After a failure the rates
// stored before come back, so that no case is ever computed with rates the disk does not hold.
bool speichern(const Gespeichertesaetze& vorher) {
    // Failure is recognised by an exception derived from std::exception; any other kind passes
    // through without the rates being restored.
    try {
        jahresvorgabenspeichern();
        return true;
    } catch (const std::exception& fehler) {
        meldung(std::string("Die Sätze konnten nicht gespeichert werden.\r") + fehler.what() +
                    "\rEs gelten weiter die gespeicherten Sätze.",
                "Speichern", Knoepfe::ok, Symbol::kritisch);
    }
    // The tables are restored before the boxes are redrawn, since both display functions read from
    // them.
    kvsatztabelle = vorher.tabelle;
    insolvenzumlagesatz = vorher.insolvenz;
    kassezeigen();
    insolvenzsatzzeigen();
    return false;
}

// The box's index is the month, 0 for January. The text is checked before anything changes, and
// the copy for undoing is taken ahead of the loop that writes the months.
void satzeingeben(int tabelle, Steuerelement& feld) {
    auto kasse = static_cast<size_t>(gewaehltekasse());
    const Gespeichertesaetze vorher = gespeichertesaetze();
    Kvsatzeingabe e = kvsatzpruefen(tabelle, feld.text());
    if (e.keinezahl) {
        // Refused: nothing changed, the box shows the stored rate again.
        satzannehmbar(feld.text());
        feld.textsetzen(satztext(kvsatztabelle[static_cast<size_t>(tabelle)][static_cast<size_t>(feld.index())][kasse]));
        return;
    }
    kvsaetzegeaendert = -1;
    // A blank entry ends here: the box shows 0, while the table and the record keep their rate.
    if (e.leer) {
        feld.textsetzen("0");
        return;
    }
    if (e.korrigiert) korrekturmelden();
    // An entry holds from its month to December; the months before keep their rates.
    for (int m = feld.index(); m < 12; ++m) {
        // An entry for April has index 3 and fills the indexes 3 to 11, which is nine months. The
        // corrected and rounded rate goes into both table and box, so the user sees what is
        // stored.
        kvsatztabelle[static_cast<size_t>(tabelle)][static_cast<size_t>(m)][kasse] = Festkomma::ausganzzahl(e.satz);
        kv().steuer(spaltennamen[tabelle], m).textsetzen(satztext(Festkomma::ausganzzahl(e.satz)));
    }
    // Saved once after the loop, so that a failure takes back all the months of the entry
    // together.
    speichern(vorher);
}

void insolvenzsatzeingeben(Steuerelement& feld) {
    std::string text = feld.text();
    if (text.find_first_not_of(' ') == std::string::npos) {
        feld.textsetzen("0");
        return;
    }
    const auto wert = satzannehmbar(text);
    if (!wert) {
        insolvenzsatzzeigen();
        return;
    }
    // A rate above 1 percent is not stored in corrected form, as a fund rate would be. The box
    // only proposes 0.410, and another Enter is needed to store it.
    if (ueber(*wert, 1)) {
        korrekturmelden();
        feld.textsetzen("0.410");
        return;
    }
    const Gespeichertesaetze vorher = gespeichertesaetze();
    // An entry of 0.41 becomes 410, the scale that insolvenzsatzzeigen divides by 1000 again.
    insolvenzumlagesatz = Festkomma::ausganzzahl(skaliert(*wert, 1000).value_or(0));
    speichern(vorher);
}

// The keys a rate box takes: digits and the point (a comma becomes one), Enter to store.
// Anything else is refused with a beep and empties the box.
bool tastefiltern(Steuerelement& feld, int& zeichen) {
    // The comma (44) is turned into a point (46) before the test below, which knows only the point
    // and the digits 48 to 57.
    if (zeichen == 44) zeichen = 46;
    // True tells the caller to store. The character is left as it is, and the handlers set it to 0
    // themselves.
    if (zeichen == 13) return true;
    bool erlaubt = zeichen == 46 || (zeichen >= 48 && zeichen <= 57);
    if (!erlaubt) {
        // Setting the character to 0 discards the key. Everything outside the list ends here, a
        // backspace character included, so a typing error is mended by entering the figure again.
        zeichen = 0;
        signalton();
        feld.textsetzen("");
        feld.fokussetzen();
    }
    return false;
}

// After Enter the box keeps the focus and shows the stored rate: the next figure typed replaces
// it, where it would otherwise be typed into it ("0.37" before "0,2").
void ganzmarkieren(Steuerelement& feld) { feld.markierungsetzen(0, feld.text().size()); }

// Runs on every mouse movement over the window, so a main window that is not loaded or has no tip
// line is passed over quietly.
void hauptfenstertipleeren() {
    if (!formulargeladen("form1")) return;
    if (Steuerelement* tip = formular("form1").suchen("Tip")) tip->beschriftungsetzen("");
}

// The service is a hook that may be unset, hence the test before the call.
void tastenmaschinezuruecksetzen() {
    if (tablettdienste.tastenmaschinezuruecksetzen) tablettdienste.tastenmaschinezuruecksetzen();
}

// Leaving the window. The rates are on disk already; after a change the recalculation brings the
// stored months of all cases up to date, whichever way the user leaves.
void kvverlassen() {
    // The flag is read and cleared before the window is unloaded. Should unloading set off the
    // focus-loss handler, the nested call finds 0 and does not start a second recalculation.
    bool geaendert = kvsaetzegeaendert == -1;
    kvsaetzegeaendert = 0;
    // Button, Escape and focus loss all lead here, so the window may already be gone.
    if (formulargeladen("KV")) kv().entladen();
    if (geaendert) allefaelleneuberechnen();
}

void linkoeffnen(const std::string& code, const std::string& pfad) {
    befehlausfuehren(hauptdienste.internetseiteoeffnen, "Internetseite", code, pfad);
}

void vorgabensetzen() {
    kvsaetzegeaendert = -1;
    // The copy has to precede the switch, because the functions called there overwrite the rates.
    const Gespeichertesaetze vorher = gespeichertesaetze();
    // From 2009 to 2012 the health-fund panel is opened as well. A year outside 2008 to 2012 keeps
    // its rates, though the record is still written.
    switch (arbeitsjahr) {
        case 2008: kvsaetze2008setzen(); break;
        case 2009: gesundheitsfondsinfo(); kvsaetze2009setzen(); break;
        case 2010: gesundheitsfondsinfo(); kvsaetze2010setzen(); break;
        case 2011: gesundheitsfondsinfo(); kvsaetze2011setzen(); break;
        case 2012: gesundheitsfondsinfo(); kvsaetze2012setzen(); break;
        default: break;
    }
    kassezeigen();
    speichern(vorher);
}

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t l, int32_t o, int32_t b,
                       int32_t h, std::string_view text = {}) {
    return steueranlegen(f, art, name, index, l, o, b, h, text);
}

void formularladen(Formular& f) {
    // These values hold when the main window is not loaded, and in part when one of its panels is
    // missing.
    int32_t links = 0, oben = 640, breite = entwurfsbreite, hoehe = entwurfshoehe;
    if (formulargeladen("form1")) {
        Formular& h = formular("form1");
        links = h.links();
        oben = h.oben() + 640;
        Steuerelement* tip = h.suchen("Tip");
        Steuerelement* links2 = h.suchen("SSPanel2");
        Steuerelement* rechts1 = h.suchen("SSPanel1");
        if (tip && links2) hoehe = tip->hoehe() + links2->hoehe() - 500;
        if (rechts1) breite = h.breite() - rechts1->breite();
        // If either measure is below 3000, both return to the design size: a width of 2800 with a
        // height of 7000 gives 9600 by 7800.
        if (hoehe < 3000 || breite < 3000) {
            hoehe = entwurfshoehe;
            breite = entwurfsbreite;
        }
    }
    f.hintergrundfarbesetzen(Farbtabelle[0]);
    for (int m = 0; m < 12; ++m) f.steuer("monate", m).hintergrundfarbesetzen(Farbtabelle[0]);
    f.steuer("Label3").beschriftungsetzen(std::to_string(arbeitsjahr));
    Steuerelement& liste = f.steuer("Combo1");
    liste.listeleeren();
    for (int k = 0; k < kassenzahl; ++k) {
        std::string name = auswahleintrag(46, k);
        size_t a = name.find_first_not_of(' ');
        size_t e = name.find_last_not_of(' ');
        // A name of blanks only has no first character to cut from, and substr with npos would
        // throw; it becomes an empty name.
        name = a == std::string::npos ? std::string() : name.substr(a, e - a + 1);
        // The trimmed name goes back into the shared list, so other readers of list 46 get it
        // without the blanks too.
        auswahleintragsetzen(46, k, name);
        // The number shown with each fund runs from 4921 for entry 0 to 4955 for entry 34.
        liste.eintraghinzufuegen(name + "  (Text " + std::to_string(4921 + k) + ")");
    }
    int kasse = Fallkopf[46];
    // A case whose fund has no rates here opens the window on entry 32, the 33rd in the list.
    if (kasse >= kassenzahl || kasse < 0) kasse = 32;
    f.lagesetzen(links, oben, breite, hoehe);
    // Comes after the filling loop, since an entry must exist before it can be selected.
    liste.listenindexsetzen(kasse);
    insolvenzsatzzeigen();
    // Reset last, so that nothing done while loading counts as a change by the user.
    kvsaetzegeaendert = 0;
}

}  // namespace

// Judges the text without touching window or tables. With leer or keinezahl set, satz carries no
// result; otherwise it holds the rate in hundredths of a percent, and korrigiert tells whether a
// limit replaced the entry.
Kvsatzeingabe kvsatzpruefen(int tabelle, std::string_view text) {
    Kvsatzeingabe e;
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        e.leer = true;
        return e;
    }
    // A rate box reads the point as the decimal mark ("14.950" is 14,95 %), and refuses a text
    // that is not wholly a number. Read exactly to the typed decimals, rounded once to the hundredth.
    const auto zahl = satzeingabelesen(text);
    if (!zahl) {
        e.keinezahl = true;
        return e;
    }
    // Beyond 32 bits is above every range and corrected like any rate above it.
    int32_t r = skaliert(*zahl, 100).value_or(INT32_MAX);
    // The two contribution rates must lie between 11.00 and 16.90 percent.
    if (tabelle == 0 || tabelle == 3) {
        // A rate below the range is raised to its lower limit, not to the upper one.
        if (r > 1690 || r < 1100) {
            e.korrigiert = true;
            r = r > 1690 ? 1690 : 1100;
        }
        // Integer division cuts to whole tenths of a percent without reporting a correction: 1495
        // becomes 1490. The limits 1100 and 1690 are multiples of ten and stay as they are.
        r = 10 * (r / 10);
    } else if (r < 1 || r > 1000) {
        // The levies allow 0.01 to 10.00 percent. Anything outside, a plain 0 included, is
        // replaced by a fixed rate instead of the nearer limit: 3.00 for U 1 and 0.20 for U 2.
        e.korrigiert = true;
        r = tabelle == 1 ? 300 : 20;
    }
    e.satz = r;
    return e;
}

std::string gesundheitsfondstext(int jahr) {
    const std::string cr = "\r";
    std::string t = "Der einheitliche KV-Beitragssatz zum GESUNDHEITSFONDS" + cr + "setzt sich wie folgt zusammen:" + cr + cr;
    // The year 2010 meets neither condition and gets the two heading lines alone.
    if (jahr < 2010) {
        t += "bis 30.06.2009:" + cr + "in Zeile 37: 14,6 % getragen je zur Hälfte von AG und AN" + cr +
             "in Zeile 42:  0,9 % Zusatzbeitrag des AN." + cr + cr + "ab 01.07.2009:" + cr +
             "in Zeile 37: 14,0 % getragen je zur Hälfte von AG und AN" + cr + "in Zeile 42:  0,9 % Zusatzbeitrag des AN." +
             cr + cr;
    } else if (jahr >= 2011) {
        t += "ab 01.01.2011:" + cr + "in Zeile 37: 14,6 % getragen je zur Hälfte von AG und AN" + cr +
             "in Zeile 42:  0,9 % Zusatzbeitrag des AN." + cr + cr + cr + "Insolvenzgeldumlage:" + cr;
        // This branch starts at 2011, so the estimated rate is the text for 2012 and later.
        t += jahr == 2011 ? "Erhebung 2011 ausgesetzt wegen hoher Überschüsse aus 2010." : "Umlagesatz auf 0,100 % geschätzt.";
    }
    return t;
}

void gesundheitsfondsinfo() {
    Formular& f = kv();
    f.steuer("Gesundheitstext").beschriftungsetzen(gesundheitsfondstext(arbeitsjahr));
    f.steuer("Gesundheitsfonds").sichtbarsetzen(true);
}

// Several funds share a number: entries 2 and 3 have 682, entries 22 to 33 have 727. An index
// outside the table gets 680, the number of entry 0.
int kassenlinknummer(int kasse) {
    static constexpr int saetze[35] = {680, 681, 682, 682, 683, 684, 685, 686, 687, 690, 692, 694,
                                       697, 702, 703, 706, 709, 712, 713, 720, 722, 723, 727, 727,
                                       727, 727, 727, 727, 727, 727, 727, 727, 727, 727, 728};
    return kasse >= 0 && kasse < 35 ? saetze[kasse] : 680;
}

void kventwerfen(Formular& f) {
    f.rahmenstilsetzen(0);
    f.intaskleistesetzen(false);
    // Lets the form see keys ahead of the focused box, which the Escape handler at the end relies
    // on.
    f.tastenvorschausetzen(true);
    f.lagesetzen(0, 640, entwurfsbreite, entwurfshoehe);
    f.groessenanpassungsetzen(true);

    Schrift arial{"Arial", 8.25, false};
    // Each call works on its own copy of the base font, so size and weight set for one control do
    // not carry over to the next.
    auto schrift = [&](Steuerelement& s, double groesse, bool fett) {
        Schrift sch = arial;
        sch.groesse = groesse;
        sch.fett = fett;
        s.schriftsetzen(sch);
        return &s;
    };
    anlegen(f, Steuerart::knopf, "SSCommand6", -1, 0, 0, 1600, 420, "Vorgaben");
    anlegen(f, Steuerart::knopf, "SSCommand4", -1, 1600, 0, 1600, 420, "Hilfe");
    anlegen(f, Steuerart::knopf, "SSCommand5", -1, 3200, 0, 1600, 420, "Schließen");
    anlegen(f, Steuerart::knopf, "SSCommand1", -1, 0, 420, entwurfsbreite, 360, "Ihre Krankenkasse im Internet");
    schrift(anlegen(f, Steuerart::beschriftung, "Label2", -1, 120, 840, 6600, 380,
                    "Beitrags- und Umlagesätze der Krankenkassen"), 14.25, true);
    schrift(anlegen(f, Steuerart::beschriftung, "Label3", -1, 7200, 780, 2000, 560), 24, false);
    Steuerelement& liste = anlegen(f, Steuerart::auswahlliste, "Combo1", -1, 120, 1260, 6600, 360);
    schrift(liste, 12, true);
    // One line over both rate columns, up to the levy headings.
    schrift(anlegen(f, Steuerart::beschriftung, "Label1", -1, 1800, 1700, 2760, 380, "Krankenversicherung"), 12, true);
    anlegen(f, Steuerart::beschriftung, "Label8", -1, 1800, 2100, 1300, 420, "allgemeiner Beitragssatz").wortumbruchsetzen(true);
    anlegen(f, Steuerart::beschriftung, "Label9", -1, 3100, 2100, 1300, 420, "ermäßigter*) Beitragsssatz").wortumbruchsetzen(true);
    schrift(anlegen(f, Steuerart::beschriftung, "Label7", 0, 4600, 1700, 1300, 380, "U 1"), 14.25, true);
    schrift(anlegen(f, Steuerart::beschriftung, "Label7", 1, 5900, 1700, 1300, 380, "U 2"), 14.25, true);
    anlegen(f, Steuerart::beschriftung, "Label5", -1, 4600, 2100, 1300, 420, "%-Satz der Umlage für die Entgeltfortzahl.")
        .wortumbruchsetzen(true);
    anlegen(f, Steuerart::beschriftung, "Label6", -1, 5900, 2100, 1300, 420, "%-Satz der Umlage für den Mutterschutz")
        .wortumbruchsetzen(true);
    // Table 3 is drawn second, between the general rate and U 1, although it comes last by number.
    const int32_t spaltenlinks[4] = {1800, 4600, 5900, 3100};  // by table
    for (int m = 0; m < 12; ++m) {
        int32_t oben = 2600 + m * 330;
        anlegen(f, Steuerart::tafel, "monate", m, 120, oben, 1600, 330, std::string("   ") + monatsnamen[m]).ausrichtungsetzen(1);
        for (int t = 0; t < 4; ++t) {
            Steuerelement& box = anlegen(f, Steuerart::textfeld, spaltennamen[t], m, spaltenlinks[t], oben, 1250, 330);
            box.ausrichtungsetzen(2);
            schrift(box, 9.75, true);
            // The tab order runs down a column by month: table 0 takes 10 to 21 and table 3 takes
            // 46 to 57, so the levy box with 60 follows them all.
            box.tabindexsetzen(10 + t * 12 + m);
        }
    }
    anlegen(f, Steuerart::beschriftung, "Label4", -1, 120, 6650, 6000, 260, "Die Eingabetaste bewirkt das Speichern.");
    anlegen(f, Steuerart::beschriftung, "Label10", -1, 120, 6950, 6000, 260, "*) z.B. bei Altersteilzeit  in der Freizeitphase");
    anlegen(f, Steuerart::tafel, "insolvenz", -1, 7300, 2600, 2200, 420, "Insolvenzgeldumlage in %");
    Steuerelement& umlage = anlegen(f, Steuerart::textfeld, "Umlagesatz", -1, 7300, 3060, 1100, 330);
    umlage.ausrichtungsetzen(2);
    schrift(umlage, 9, true);
    umlage.tabindexsetzen(60);
    anlegen(f, Steuerart::knopf, "SSCommand3", -1, 8450, 3060, 1050, 330, "Info");
    Steuerelement& info = anlegen(f, Steuerart::tafel, "Gesundheitsfonds", -1, 1800, 1700, 5400, 4800);
    info.hintergrundfarbesetzen(rgbfarbe(0, 0, 128));
    // Stays hidden until gesundheitsfondsinfo has set its text and shows it.
    info.sichtbarsetzen(false);
    Steuerelement& infotext = anlegen(f, Steuerart::beschriftung, "Gesundheitstext", -1, 120, 120, 5160, 4000);
    infotext.behaeltersetzen(&info);
    infotext.vordergrundfarbesetzen(rgbfarbe(255, 255, 255));
    infotext.transparentsetzen(true);
    infotext.wortumbruchsetzen(true);
    schrift(infotext, 9, false);
    // Placed within the panel: the text ends at 4120 and the button at 4670, inside the panel's
    // height of 4800.
    anlegen(f, Steuerart::knopf, "SSCommand2", -1, 1800, 4250, 1800, 420, "INFO schließen").behaeltersetzen(&info);

    f.beiLaden(formularladen);
    liste.beiKlick([](Steuerelement&) { kassezeigen(); });
    for (int t = 0; t < 4; ++t) {
        // One registration serves the twelve month boxes of a table. The table number is captured
        // by value, because the handlers outlive the loop.
        f.feld(spaltennamen[t])
            .beiFokuserhalt([](Steuerelement& s) { s.textsetzen(""); })
            .beiTastendruck([t](Steuerelement& s, int& zeichen) {
                if (tastefiltern(s, zeichen)) {
                    // Enter has done its work and is cleared, so the box does not process it as a
                    // character.
                    zeichen = 0;
                    satzeingeben(t, s);
                    ganzmarkieren(s);
                }
            });
    }
    // This box has no focus handler that empties it, so the stored levy rate stays visible on
    // entering.
    umlage.beiTastendruck([](Steuerelement& s, int& zeichen) {
        if (tastefiltern(s, zeichen)) {
            zeichen = 0;
            insolvenzsatzeingeben(s);
            ganzmarkieren(s);
        }
    });
    f.steuer("SSCommand6").beiKlick([](Steuerelement&) { vorgabensetzen(); });
    f.steuer("SSCommand5").beiKlick([](Steuerelement&) { kvverlassen(); });
    f.steuer("SSCommand4").beiKlick([](Steuerelement&) { linkoeffnen("111", "50"); });
    f.steuer("SSCommand3").beiKlick([](Steuerelement&) { linkoeffnen("310", "I/Insolvenzgeldumlage"); });
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) { linkoeffnen("000", std::to_string(kassenlinknummer(gewaehltekasse()))); });
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { kv().steuer("Gesundheitsfonds").sichtbarsetzen(false); });
    f.beiTasteab([](Formular&, int& code, int) {
        if (code != taste::escape) return;
        // The key is used up here, and the key machine is reset before kvverlassen unloads the
        // window.
        code = 0;
        tastenmaschinezuruecksetzen();
        kvverlassen();
    });
    // Moving to another window counts as leaving too, so the recalculation cannot be bypassed by
    // clicking elsewhere.
    f.beiFokusverlust([](Formular&) { kvverlassen(); });
    f.beiMausbewegung([](Formular&, const Mausdaten&) { hauptfenstertipleeren(); });
}

// Ties the builder to the name "KV", under which kv and kvverlassen look the window up.
void kvfensteranmelden() { formularanmelden("KV", kventwerfen); }

}  // namespace soldara
