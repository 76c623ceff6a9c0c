// Page 62: the user folder's letterhead, closing text, printer type, start user and switches.
// Every change is stored in the settings record at once; closing the page only closes it.

#include <string>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"
#include "storage/benutzerregister.h"
#include "storage/einstellungen.h"
#include "storage/fallbestand.h"

namespace soldara {

namespace {

using namespace fallseite;

constexpr int seite = 62;
constexpr int zusatzbreite = 150;
// True while the page is being filled. The three change handlers return at once then, so that
// setting a control's value from the settings cannot write a half-filled page back.
bool aufbau = false;

struct Textfeld {
    int index;
    size_t breite;
};
// Index of each text field with the number of characters kept of it. An index added here also
// needs its own case in `feldwert`, whose default is the closing text.
constexpr Textfeld textfelder[] = {{4, 39}, {5, 40}, {6, 20}, {15, zusatzbreite}};

std::string& feldwert(int index) {
    switch (index) {
        case 4: return briefkopf[0];
        case 5: return briefkopf[1];
        case 6: return briefkopf[2];
        default: return schlusstext;
    }
}

void speichern() { dateivorgang(einstellungenspeichern); }

// Characters left for the closing text: 140 typed give 10. The field itself is not cut, so 153
// typed give -3; the cast to int keeps that subtraction signed.
void zaehlersetzen() {
    const int frei = zusatzbreite - static_cast<int>(zeichenanzahl(trimmen(tablett().steuer("Text", 15).text())));
    tablett().steuer("zeile", 11).beschriftungsetzen(std::to_string(frei));
}

void textgeaendert(Steuerelement& feld) {
    if (aufbau) return;
    for (const Textfeld& t : textfelder) {
        if (t.index != feld.index()) continue;
        // Only the stored value is trimmed and cut to the width; the field keeps what was typed,
        // so the cursor and a blank just entered are not disturbed.
        feldwert(t.index) = zeichenanfang(trimmen(feld.text()), t.breite);
        if (t.index == 15) zaehlersetzen();
        speichern();
    }
}

// A negative list index means no selection and is ignored. List 0 stores its index directly, list
// 1 counts users from 1, so entry 0 is user 1.
void listenwahl(Steuerelement& liste) {
    if (aufbau || liste.listenindex() < 0) return;
    if (liste.index() == 0) einstellungssatz.druckerart = static_cast<int16_t>(liste.listenindex());
    else if (liste.index() == 1) startbenutzer = liste.listenindex() + 1;
    else return;
    speichern();
}

void kastenklick(Steuerelement& kasten) {
    if (aufbau) return;
    const int16_t an = kasten.wert() == 1 ? 1 : 0;
    if (kasten.index() == 0) einstellungssatz.realsperre = an;
    else if (kasten.index() == 1) einstellungssatz.internetsperre = an;
    else return;
    speichern();
}

std::string startbenutzertext(int n) {
    if (n == 1) return "Mit User001 starten = öffentlich";
    std::string nummer = std::to_string(n);
    // Pads to three digits: 7 becomes "007", 100 gets no zero. The subtraction is unsigned, so `n`
    // must not have more than three digits.
    nummer.insert(0, 3 - nummer.size(), '0');
    return "Mit User" + nummer + " starten = " + trimmen(registersatzlesen(n).bezeichnung);
}

}  // namespace

void druckangabenseitezeigen() {
    aufbau = true;
    Formular& f = tablett();
    const int32_t rechts = breite() / 2 + 200;
    beschriften(legen("zeile", 0, rechts, 200, 5000, 300), "Angaben, die auf Ausdrucken erscheinen:", 12, true);
    struct Zeile {
        int label, text;
        int32_t oben;
        const char* beschriftung;
    };
    // Label index, text field index, top edge and caption. The text index must be one that
    // `feldwert` and `textfelder` know, or the field shows or stores the wrong value.
    constexpr Zeile zeilen[] = {{1, 4, 930, "Dienstherr"},
                                {2, 5, 1630, "Gehaltsabrechnende Stelle"},
                                {3, 6, 2330, "Vorgabedatum (sonst Systemdatum)"},
                                {4, 15, 3030, "Zusatz am Ende der Gehaltsabrechnung"}};
    for (const Zeile& z : zeilen) {
        beschriften(legen("zeile", z.label, rechts, z.oben, 5000, 270), z.beschriftung, 12);
        // The closing text is taller: it starts at 3030 + 270 = 3300 and ends at 4800, just above
        // the note at 4850.
        Steuerelement& t = legen("Text", z.text, rechts, z.oben + 270, 4500, z.text == 15 ? 1500 : 300);
        t.schriftgroessesetzen(11);
        t.hintergrundfarbesetzen(systemfarbe_fenster);
        t.textsetzen(trimmen(feldwert(z.text)));
    }
    beschriften(legen("zeile", 11, rechts + 4600, 3600, 600, 300), "", 12);
    zaehlersetzen();
    beschriften(legen("zeile", 5, rechts, 4850, 5000, 300), "$-Zeichen ergibt neue Druckzeile", 12);

    Steuerelement& drucker = legen("combo", 0, rechts, 5400, 4000, f.steuer("combo", 0).hoehe());
    drucker.schriftgroessesetzen(12);
    drucker.listeleeren();
    drucker.eintraghinzufuegen("Laserdrucker");
    drucker.eintraghinzufuegen("Zeilendrucker");
    // A printer type outside the two entries falls back to the first before it is used as a list
    // index. It changes in memory here, without a call to `speichern`.
    if (einstellungssatz.druckerart < 0 || einstellungssatz.druckerart > 1) einstellungssatz.druckerart = 0;
    drucker.listenindexsetzen(einstellungssatz.druckerart);

    Steuerelement& real = legen("Check", 0, rechts, 6000, 4000, 400);
    beschriften(real, "REAL gesperrt", 12);
    real.wertsetzen(einstellungssatz.realsperre == 1 ? 1 : 0);
    Steuerelement& internet = legen("Check", 1, rechts, 6600, 4000, 400);
    beschriften(internet, "Internetaufrufe gesperrt", 12);
    internet.wertsetzen(einstellungssatz.internetsperre == 1 ? 1 : 0);
    knopf(2, "Hilfe", rechts, 7200, 4000, 400, 12);
    knopf(1, "Schließen", rechts, 7800, 4000, 400, 12);

    beschriften(legen("zeile", 6, 300, 3030, 4600, 270), "Nur in User001 kann der Start-User festgelegt werden.", 9);
    Steuerelement& start = legen("combo", 1, 300, 3300, 4600, f.steuer("combo", 1).hoehe());
    start.listeleeren();
    // Entries must be added in user order from 1, since both the selection below and `listenwahl`
    // convert between number and position by one.
    dateivorgang([&start] {
        for (int n = 1; n <= 100; ++n) start.eintraghinzufuegen(startbenutzertext(n));
    });
    // Checked against the entries actually present, so a start user outside the list selects
    // nothing.
    if (startbenutzer >= 1 && startbenutzer <= static_cast<int>(start.eintraege().size())) start.listenindexsetzen(startbenutzer - 1);
    // The start-up reads the start user from the public folder's settings only.
    start.aktivsetzen(benutzerordner == "User001");
    // Released only after the last value is set; from here on each change is stored.
    aufbau = false;
    tablett().zeigen(Anzeigeart::nichtmodal, formulargeladen("form1") ? &formular("form1") : nullptr);
    f.steuer("Text", 4).fokussetzen();
}

void druckangabenseiteregistrieren() {
    seitenbauerregistrieren("druckangabenseitezeigen", druckangabenseitezeigen);
    seitenzweigregistrieren(seite, "Text", Poolereignis::aenderung, [](Steuerelement& s, int&, int) { textgeaendert(s); });
    seitenzweigregistrieren(seite, "combo", Poolereignis::klick, [](Steuerelement& s, int&, int) { listenwahl(s); });
    seitenzweigregistrieren(seite, "Check", Poolereignis::klick, [](Steuerelement& s, int&, int) { kastenklick(s); });
    seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, [](Steuerelement&, int&, int) { linkoeffnen("111", "148"); });
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, [](Steuerelement&, int&, int) { schliessenundblattzeigen(); });
}

}  // namespace soldara
