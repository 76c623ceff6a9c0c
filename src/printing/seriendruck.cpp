/*
 * Prints pay calculations in series, either for a range of cases or for a range of months of the
 * current case. `seriendruckentwerfen` builds the selection window and `laden` fills it; the
 * handlers bring typed numbers through the range rules into `bereich` and the chosen type into
 * `seriendruckart`. `seriedrucken` takes its range and type from these two, switches case or month
 * for each document and prints them within one `Druckserie`. The first failure ends the batch and
 * is reported with the position reached. The batch works on the program's shared state, so
 * afterwards the case or month it ended on is the current one. `druckregistrieren` must have run
 * before the window can be opened by its name.
 */
#include "printing/seriendruck.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/dienste.h"
#include "calc/jahressumme.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/monatsanzeige.h"
#include "mainwindow/zeilen/listenladen.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"
#include "printing/druckrahmen.h"
#include "printing/gehaltsdruck.h"
#include "storage/fallbestand.h"
#include "storage/fallverwaltung.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

constexpr int druckarten = 16;

// The position in the list is the print type and carries meaning: 0 to 3 run over cases, 4 to 11
// are year overviews over cases, 12 to 15 run over months. Types 12 to 15 repeat 0 to 3 in order,
// so that `art % 12` leads to the same document. An entry put in between would shift all of this.
const std::array<const char*, druckarten> druckarttexte = {
    "Brutto",
    "Brutto und Netto",
    "Brutto, Netto und Arbeitgeberaufwand",
    "Anlage ZVK/Soz/LSt",
    "AN-Sicht, Monate einzeln, MittelteilA (Basis für Abzüge)",
    "AN-Sicht, Monate einzeln, Mittelteil B (Personaldaten)",
    "AN-Sicht, Monate akkummuliert, Mittelteil A",
    "AN-Sicht, Monate akkummuliert, Mittelteil B",
    "AG-Sicht, Monate einzeln, Mittelteil A",
    "AG-Sicht, Monate einzeln, Mittelteil B",
    "AG-Sicht, Monate akkummuliert, Mittelteil A",
    "AG-Sicht, Monate akkummuliert, Mittelteil B",
    "Brutto",
    "Brutto und Netto",
    "Brutto, Netto und Arbeitgeberaufw.",
    "Anlage ZVK/Soz/LSt",
};

Formular& fenster() { return formular("Seriendruck"); }
Steuerelement& feld(const char* name, int index = -1) { return fenster().steuer(name, index); }

// Case numbers count from 1, the list from 0. A number outside the list gives an empty name, which
// also covers an empty stock where `laden` asks for case 0. The test for less than 1 must come
// first, as a negative number would turn into a huge one in the cast.
std::string fallname(int fall) {
    if (fall < 1 || static_cast<size_t>(fall) > fallnamen.size()) return {};
    return trimmen(fallnamen[static_cast<size_t>(fall - 1)]);
}

// 13 stands for the whole year. The leading blanks set the name off in its label and serve as the
// gap after "beim Monat" in the message of a stopped batch.
std::string monatsname(int monat) {
    if (monat == 13) return "  JAHRESGEHALT " + std::to_string(arbeitsjahr);
    if (monat < 1 || monat > 12) return {};
    return "  " + trimmen(monatsnamen[static_cast<size_t>(monat - 1)]) + " " + std::to_string(arbeitsjahr);
}

// Whether a type can print in this build: the annex and the year views need their owners.
bool druckartverfuegbar(int art) {
    // Types 3 and 15 are the same annex, reached once over cases and once over months, and both
    // depend on the one hook.
    if (art == 3 || art == 15) return static_cast<bool>(hauptdienste.anlagedrucken);
    if (art >= 4 && art <= 11) return formularangemeldet("Form3");
    return art >= 0 && art < druckarten;
}

// ---------------------------------------------------------------- field rules

// The range the fields last took: the batch runs on these values, never on text as typed, and a
// refused text brings them back into its field.
struct Bereich {
    // The values outlive the window because `bereich` is a variable of the file; `laden` sets them
    // anew each time the window opens.
    int64_t anfang = 1, ende = 1, monatsanfang = 1, monatsende = 12;
};
Bereich bereich;
// True while a field is taken: the message of a refusal may move the focus, which must not take
// the same text a second time.
bool nimmt = false;
// A case or month number is at most a record number.
constexpr int64_t hoechstfeldwert = 32767;

// Returns a reference so that the caller writes straight into `bereich`. A name that is none of
// the first three falls through to the end month, so a further field would need a line of its own
// here.
int64_t& genommen(const std::string& name) {
    if (name == "Anfang") return bereich.anfang;
    if (name == "Ende") return bereich.ende;
    if (name == "Anfang1") return bereich.monatsanfang;
    return bereich.monatsende;
}

void feldsetzen(Steuerelement& s, int64_t wert) {
    // Number and text are both compared: a field that reads "07" has the right value but is still
    // written again as "7", and a field that already reads right is left alone.
    if (static_cast<int64_t>(std::lround(s.wert())) != wert || s.text() != std::to_string(wert))
        s.wertsetzen(static_cast<double>(wert));
}

void anfanggeaendert() {
    // A start beyond the end is pulled back to the end. To move the whole range upwards, the end
    // has to be entered first.
    bereich.anfang = anfangregel(static_cast<int>(bereich.anfang), static_cast<int>(bereich.ende));
    feldsetzen(feld("Anfang"), bereich.anfang);
    feld("erstername").beschriftungsetzen("  " + fallname(static_cast<int>(bereich.anfang)));
}

void endegeaendert() {
    // An end below the start is raised to the start, and one beyond the stock is lowered: with
    // `fallanzahl` 10, an entry of 50 becomes 9, because the last record is left out.
    bereich.ende = enderegel(static_cast<int>(bereich.ende), static_cast<int>(bereich.anfang), fallanzahl);
    feldsetzen(feld("Ende"), bereich.ende);
    if (bereich.anfang > bereich.ende) {
        bereich.anfang = bereich.ende;
        anfanggeaendert();
    }
    feld("letztername").beschriftungsetzen("  " + fallname(static_cast<int>(bereich.ende)));
}

void monatsanfanggeaendert() {
    bereich.monatsanfang = monatsanfangregel(static_cast<int>(bereich.monatsanfang), static_cast<int>(bereich.monatsende));
    feldsetzen(feld("Anfang1"), bereich.monatsanfang);
    feld("ersterMonat").beschriftungsetzen(monatsname(static_cast<int>(bereich.monatsanfang)));
}

void monatsendegeaendert() {
    // Takes 13 for the year as a valid end; 14 and values below 1 are turned into a month by the
    // rule.
    bereich.monatsende = monatsenderegel(static_cast<int>(bereich.monatsende), static_cast<int>(bereich.monatsanfang));
    feldsetzen(feld("Ende1"), bereich.monatsende);
    feld("LetzterMonat").beschriftungsetzen(monatsname(static_cast<int>(bereich.monatsende)));
}

// Enter in a range field, or the field left: the number is taken by the sheet's rules, then the
// field's range rule applies. A month beyond 14 is refused and the month taken before stands.
void feldnehmen(Steuerelement& s) {
    if (nimmt) return;
    // A reference into `bereich`: the call below already stores the new number there, which is why
    // the old one is kept for a month that is refused afterwards.
    int64_t& wert = genommen(s.name());
    const int64_t vorher = wert;
    nimmt = true;
    bool ok = fensterzahlannehmen(s, wert, 1, hoechstfeldwert);
    // The two month fields are the ones whose names end in 1, `Anfang1` and `Ende1`.
    const bool monat = s.name().ends_with('1');
    if (ok && monat && wert > hoechstermonatswert) {
        meldung("Bitte geben Sie einen Monat von 1 bis 12 ein, 13 für das ganze Jahr.", "Seriendruck", Knoepfe::ok, Symbol::ausruf);
        wert = vorher;
        feldsetzen(s, wert);
        ok = false;
    }
    // Must be cleared before the return for a refused entry, otherwise no field would take a
    // number any more.
    nimmt = false;
    if (!ok) return;
    if (s.name() == "Anfang") anfanggeaendert();
    else if (s.name() == "Ende") endegeaendert();
    else if (s.name() == "Anfang1") monatsanfanggeaendert();
    else monatsendegeaendert();
}

// ---------------------------------------------------------------- window

void druckartklicken(int i) {
    // Goes through all the buttons because the one chosen before has to lose its bold type and
    // colour. The choice is kept in the global `seriendruckart`, so `laden` can mark it again when
    // the window is next opened.
    for (int k = 0; k < druckarten; ++k) {
        Steuerelement& o = feld("Druckart", k);
        o.fettsetzen(k == i);
        o.vordergrundfarbesetzen(k == i ? grundfarbe(12) : grundfarbe(0));
    }
    seriendruckart = static_cast<int16_t>(i);
}

// The main window is shown before this one is unloaded. The unload handler calls the same service,
// which covers a close that does not come through here.
void schliessen() {
    dienstaufrufen(speicherdienste.hauptfensterzeigen);
    fenster().entladen();
}

void laden(Formular& f) {
    if (speicherdienste.hauptfensterlage)
        if (auto lage = speicherdienste.hauptfensterlage()) f.lagesetzen(lage->links, lage->oben, lage->breite, lage->hoehe);
    monatsnamensetzen();
    // The range starts as cases 1 to `fallanzahl` - 1 and months 1 to 12. The lower limit of 1
    // keeps it valid with an empty stock or a single record. It has to be set before the four
    // calls below, which write it into the fields and labels.
    bereich = {1, std::max(fallanzahl - 1, 1), 1, 12};
    anfanggeaendert();
    endegeaendert();
    monatsanfanggeaendert();
    monatsendegeaendert();
    f.steuer("erstername").beschriftungsetzen(fallname(1));
    f.steuer("bediensteter1").beschriftungsetzen(fallname(fallnummer));
    // With fewer than two records there is no last one to leave out, so the name of record
    // `fallanzahl` itself is shown, or nothing if there is none.
    f.steuer("letztername").beschriftungsetzen(fallname(fallanzahl < 2 ? fallanzahl : fallanzahl - 1));
    // Index 12, which `periodesetzen` stores for the year, is allowed here, so `monatsnamen` needs
    // a thirteenth entry.
    const int periode = std::clamp<int>(Fallkopf[20], 0, 12);
    Steuerelement& l3 = f.steuer("Label3");
    // Month and year are appended to the caption already there. This relies on the caption having
    // been set afresh by `seriendruckentwerfen` before this load.
    l3.beschriftungsetzen(l3.beschriftung() + " " + trimmen(monatsnamen[static_cast<size_t>(periode)]) + " " +
                          std::to_string(arbeitsjahr));
    Steuerelement& l2 = f.steuer("Label2");
    l2.beschriftungsetzen(l2.beschriftung() + "  " + std::to_string(arbeitsjahr));
    // Types whose hook or window is not registered are disabled here; `seriedrucken` tests the
    // same condition again before it prints.
    for (int k = 0; k < druckarten; ++k) f.steuer("Druckart", k).aktivsetzen(druckartverfuegbar(k));
    // The stored type may lie outside the list while nothing has been chosen, and then no button
    // is marked.
    if (seriendruckart >= 0 && seriendruckart < druckarten) {
        f.steuer("Druckart", seriendruckart).fettsetzen(true);
        f.steuer("Druckart", seriendruckart).vordergrundfarbesetzen(grundfarbe(12));
    }
}

// Creates a control with its position and returns it for further settings. An index of -1 is used
// for a control that stands alone, 0 and up for the members of an array such as `Druckart`.
Steuerelement& anlegen(Formular& f, Steuerart art, const char* name, int index, int32_t links, int32_t oben, int32_t breite,
                       int32_t hoehe, const std::string& text = {}) {
    Steuerelement& s = f.anlegen(art, name, index);
    s.lagesetzen(links, oben, breite, hoehe);
    if (!text.empty()) s.beschriftungsetzen(text);
    return s;
}

// Names given here are the keys by which `laden`, `feldnehmen` and the range functions find their
// controls, so a renamed control has to be renamed there as well.
void seriendruckentwerfen(Formular& f) {
    f.beschriftungsetzen("   Auswahlmenü für den Druck von Gehaltsberechnungen in Serie");
    f.lagesetzen(0, 0, blattbreite, blatthoehe);
    // Lets the form see keys before the control that has the focus; the Escape handler below
    // depends on it.
    f.tastenvorschausetzen(true);
    const Schrift schrift{"MS Sans Serif", 8.25, false, false, false};
    auto beschriftung = [&](const char* name, int32_t x, int32_t y, int32_t breite, const std::string& text = {}) {
        anlegen(f, Steuerart::beschriftung, name, -1, x, y, breite, 255, text).schriftsetzen(schrift);
    };
    auto zahlfeld = [&](const char* name, int32_t x, int32_t y) {
        Steuerelement& s = anlegen(f, Steuerart::betragsfeld, name, -1, x, y, 800, 300);
        s.formatsetzen("0");
        s.wertsetzen(1);
    };
    beschriftung("Label1", 240, 240, 5000, "Gehaltsberechnungen  für folgende Bedienstete");
    beschriftung("Label4", 240, 700, 500, "von");
    zahlfeld("Anfang", 840, 660);
    beschriftung("erstername", 1800, 700, 3600);
    beschriftung("Label5", 240, 1100, 500, "bis");
    zahlfeld("Ende", 840, 1060);
    beschriftung("letztername", 1800, 1100, 3600);
    beschriftung("Label3", 240, 1560, 5200, "für den  Monat");
    beschriftung("Label2", 240, 3360, 5200, "Jahresübersichten");
    beschriftung("Label6", 5880, 240, 5100, "Gehaltsberechnungen für den aktuell eingestellten Bediensteten");
    beschriftung("bediensteter1", 5880, 600, 5100);
    beschriftung("Label9", 5880, 1000, 5100, "für folgende Monate");
    zahlfeld("Anfang1", 5880, 1400);
    beschriftung("ersterMonat", 6840, 1440, 4000);
    zahlfeld("Ende1", 5880, 1800);
    beschriftung("LetzterMonat", 6840, 1840, 4000);
    for (int k = 0; k < druckarten; ++k) {
        // The buttons form three blocks: 0 to 3 at the upper left, 4 to 11 below them from 3700
        // on, 12 to 15 at the right. Type 11 lands at 3700 + 330 * 7 = 6010 and with its height of
        // 300 still ends above the line at 6500.
        int32_t x = 480, y = 1900 + 330 * k;
        if (k >= 4 && k <= 11) y = 3700 + 330 * (k - 4);
        if (k >= 12) x = 6120, y = 2400 + 330 * (k - 12);
        anlegen(f, Steuerart::optionsknopf, "Druckart", k, x, y, k >= 12 ? 4800 : 5000, 300, druckarttexte[static_cast<size_t>(k)])
            .schriftsetzen(schrift);
    }
    anlegen(f, Steuerart::linie, "Line1", -1, 0, 0, 0, 0).liniesetzen(5640, 120, 5640, 6500);
    anlegen(f, Steuerart::linie, "Line2", -1, 0, 0, 0, 0).liniesetzen(120, 6500, 10900, 6500);
    anlegen(f, Steuerart::knopf, "Druckbefehl", -1, 840, 6840, 2200, 480, "Druckbefehl");
    anlegen(f, Steuerart::knopf, "Hilfe", -1, 4440, 6840, 2200, 480, "Hilfe");
    anlegen(f, Steuerart::knopf, "Schließen", -1, 8040, 6840, 2200, 480, "Schließen");

    // One handler serves the four fields on Enter and on leaving, and finds out by name which one
    // it has. After Enter, leaving the field takes the same number again, which changes nothing
    // because the range rules give back a value that already fits.
    for (const char* name : {"Anfang", "Ende", "Anfang1", "Ende1"}) {
        f.steuer(name).beiTastendruck([](Steuerelement& s, int& zeichen) {
            if (zeichen == taste::eingabe) feldnehmen(s);
        });
        f.steuer(name).beiFokusverlust(feldnehmen);
    }
    // One handler is set for the whole button array; the index of the clicked member is the print
    // type.
    f.feld("Druckart").beiKlick([](Steuerelement& s) { druckartklicken(s.index()); });
    f.steuer("Druckbefehl").beiKlick([](Steuerelement&) {
        dienstaufrufen(speicherdienste.hauptfensterverbergen);
        seriedrucken();
        dienstaufrufen(speicherdienste.hauptfensterverbergen);
    });
    f.steuer("Hilfe").beiKlick([](Steuerelement&) {
        befehlausfuehren(hauptdienste.internetseiteoeffnen, "Hilfe", std::string("111"), std::string("723001"));
    });
    f.steuer("Schließen").beiKlick([](Steuerelement&) { schliessen(); });
    f.beiTasteab([](Formular&, int& code, int) {
        if (code != taste::escape) return;
        // A code of 0 marks the key as used, so that Escape is not handled further after the
        // window has closed.
        code = 0;
        if (auswahlanzeige.tastenzuruecksetzen) auswahlanzeige.tastenzuruecksetzen();
        schliessen();
    });
    f.beiLaden(laden);
    f.beiEntladen([](Formular&, int&) { dienstaufrufen(speicherdienste.hauptfensterzeigen); });
}

// ---------------------------------------------------------------- the batch

// The main window switched to case `fall` as its case-number field switches it.
void fallumschalten(int fall) {
    // Where the main window offers its number field, the switch goes through it, as if the user
    // had entered the number. If the current case is still another one afterwards, or there is no
    // field, the switch is made directly. With a field that shows `fall` and `fall` as the current
    // case, nothing happens.
    const bool feld = speicherdienste.fallnummerfeldsetzen && speicherdienste.fallnummerfeldwert;
    if (feld && speicherdienste.fallnummerfeldwert() != fall) speicherdienste.fallnummerfeldsetzen(fall);
    if (fallnummer != fall || !feld) {
        fallnummereingabe = fall;
        fallwechseln();
    }
}

// Case `fall` loaded and computed for the print, the main window left as it stands: the batch
// shows only the case it ends on. False when a file failed (the user has been told).
bool fallungezeigtumschalten(int fall) {
    // The current case counts as loaded and computed already.
    if (fallnummer == fall) return true;
    // The number is handed over through this variable, so it has to be set before the switch.
    fallnummereingabe = fall;
    return dateivorgang([] { fallungezeigtwechseln(monatungezeigtrechnen); });
}

// `monat` is 1 to 13, while list and `Fallkopf[20]` count from 0: March is 3 and is stored as 2,
// the year is 13 and is stored as 12. Both numbers must be set before the last step, which for the
// year builds the sums and for a month brings up its display.
void periodesetzen(int monat) {
    blattsteuer("z", 20).beschriftungsetzen(zeichenanfang(auswahleintrag(20, monat - 1), 35));
    Fallkopf[20] = static_cast<int16_t>(monat - 1);
    monatsnummer = monat;
    zeilenwahl = 20;
    if (monat > 12) jahressummebilden();
    else dienstaufrufen(speicherdienste.monatanzeigen);
}

// Types 4 to 11: the employee (4 to 7) or employer (8 to 11) view of the year overview for case
// `fall`, single months or accumulated, middle part A or B, built in the overview window without
// touching the main window's case.
Druckergebnis jahresuebersichtdrucken(int art, int fall) {
    // View and case are passed to the overview through shared variables. They must be set before
    // the window is fetched, and a window still open is unloaded so that it does not keep the
    // content of the case before.
    seitencode = art <= 7 ? 40 : 41;
    uebersichtsfall = fall;
    if (formulargeladen("Form3")) formular("Form3").entladen();
    Formular& f = formular("Form3");
    // Within each view the first two types are single months and the last two accumulated: type 9
    // gives 5 % 4 = 1 and stays single, type 10 gives 6 % 4 = 2 and presses the button that
    // changes over.
    if ((art - 4) % 4 >= 2) f.steuer("SSCommand4").ausloesen(&Ereignisse::klick);
    // Even types are part A, odd ones part B. The caption is set before the middle part is filled,
    // and the filling comes before the print.
    f.steuer("SSCommand7").beschriftungsetzen(art % 2 == 0 ? "Mittelteil A" : "Mittelteil B");
    befehlausfuehren(hauptdienste.mittelteilfuellen, "Mittelteil");
    befehlausfuehren(hauptdienste.jahresuebersichtdrucken, "Jahresübersicht");
    f.entladen();
    // The commands above hand no result back, so a failure is read from the printer itself.
    if (drucker().fehler()) return {false, *drucker().fehler()};
    return {};
}

// The annex runs as a command without a result, hence the look at the printer's error; the pay
// calculation returns its own result.
Druckergebnis dokumentdrucken(int art) {
    if (art == 3 || art == 15) {
        befehlausfuehren(hauptdienste.anlagedrucken, "Anlage");
        if (drucker().fehler()) return {false, *drucker().fehler()};
        return {};
    }
    return gehaltsberechnungdrucken();
}

}  // namespace

// The limit by the end comes first and the floor of 1 last, so the result is at least 1 even if
// the end is not: 7 with end 5 gives 5, and 0 gives 1.
int anfangregel(int anfang, int ende) {
    if (anfang > ende) anfang = ende;
    if (anfang <= 0) anfang = 1;
    return anfang;
}

// The start has the last word: with 10 cases and start 3, an end of 50 becomes 9, 0 becomes first
// 1 and then 3. The result is therefore not below the start, provided the start itself is kept by
// `anfangregel`.
int enderegel(int ende, int anfang, int faelle) {
    if (ende >= faelle) ende = faelle - 1;
    if (ende <= 0) ende = 1;
    if (ende < anfang) ende = anfang;
    return ende;
}

int monatsanfangregel(int anfang, int ende) {
    if (anfang > ende) anfang = ende;
    if (anfang <= 0) anfang = 1;
    return anfang;
}

// 14 is no period to print and is treated like 0: it becomes 1 and is then raised to the start, so
// with start 3 the result is 3. 13 stays, as the year.
int monatsenderegel(int ende, int anfang) {
    if (ende == 14 || ende <= 0) ende = 1;
    if (ende < anfang) ende = anfang;
    return ende;
}

bool seriedrucken() {
    const int art = seriendruckart;
    // Nothing chosen, or a type that is not available, prints nothing and does not count as a
    // failure.
    if (art < 0 || art >= druckarten || !druckartverfuegbar(art)) return true;
    const bool faelle = art <= 11;
    const int von = static_cast<int>(faelle ? bereich.anfang : bereich.monatsanfang);
    const int bis = static_cast<int>(faelle ? bereich.ende : bereich.monatsende);
    // Types 12 to 14 are folded onto 0 to 2 and get the same variant and command code. Type 3, the
    // overviews 4 to 11 and type 15 take the default branch, which leaves the variant as it was.
    switch (art % 12) {
        case 0: ausdruckvariante = 1, befehlscode = 16; break;
        case 1: ausdruckvariante = 2, befehlscode = 11; break;
        case 2: ausdruckvariante = 3, befehlscode = 12; break;
        default: befehlscode = 13; break;
    }
    // Matters for pay calculations over cases alone. The sums belong to the current case and are
    // therefore built again in the loop after each switch.
    const bool jahr = faelle && art <= 2 && serienjahrgewaehlt();
    std::string erreicht;
    Druckergebnis fehler;
    {
        // The block ends the life of the series before the main window is switched and a message
        // may appear.
        Druckserie serie(drucker());
        for (int position = von; position <= bis; ++position) {
            // The overviews are given the case number directly and need no switch, so the current
            // case stays as it was.
            if (art >= 4 && art <= 11) {
                erreicht = "bei Fall " + std::to_string(position) + " (" + fallname(position) + ")";
                fehler = jahresuebersichtdrucken(art, position);
                if (!fehler.ok) break;
                continue;
            }
            if (faelle) {
                erreicht = "bei Fall " + std::to_string(position) + " (" + fallname(position) + ")";
                // Payslips print from the case alone; the annex still reads the drawn sheet.
                if (position < bis && art <= 2) {
                    // Cases before the last are loaded without being shown; the last one takes the
                    // visible switch below, which leaves the main window on it. The annex, type 3,
                    // takes the visible switch for each case.
                    if (!fallungezeigtumschalten(position)) {
                        fehler = {false, "Der Fall konnte nicht geladen werden."};
                        break;
                    }
                } else {
                    fallumschalten(position);
                }
                if (jahr) jahressummebilden();
            } else {
                periodesetzen(position);
                erreicht = "beim Monat" + monatsname(position);
            }
            fehler = dokumentdrucken(art);
            if (!fehler.ok) break;
        }
        // The series is ended after a failure too. Its own result counts only if no document
        // failed before, so that the message gives the first cause.
        const Druckergebnis ende = serie.beenden();
        if (fehler.ok) fehler = ende;
    }
    // A batch stopped before its last case shows the case it reached, once.
    if (faelle && art <= 2 && fallnummer >= von && fallnummer <= bis) fallumschalten(fallnummer);
    if (fehler.ok) return true;
    // `erreicht` was set at the start of each position and so names the case or month at which the
    // loop broke off, or the last one if ending the series failed.
    meldung("Der Seriendruck wurde " + erreicht + " abgebrochen; es wurde nichts gedruckt.\n" + fehler.meldung, "Seriendruck",
            Knoepfe::ok, Symbol::ausruf);
    return false;
}

// Has to run at program start, before the window is opened or one of the two hooks is called.
void druckregistrieren() {
    formularanmelden("Seriendruck", seriendruckentwerfen);
    hauptdienste.gehaltsberechnungdrucken = [](int variante) {
        ausdruckvariante = static_cast<int16_t>(variante);
        // These are the codes that `seriedrucken` sets for the variants 1, 2 and 3, and both
        // places have to agree. A variant other than 1 or 2 gets the code of the third.
        befehlscode = variante == 1 ? 16 : variante == 2 ? 11 : 12;
        gehaltsberechnungdruckenmelden();
    };
    hauptdienste.notizdrucken = [] { notizdrucken(); };
}

}  // namespace soldara
