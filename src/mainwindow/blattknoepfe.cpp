/*
 * Wires the sheet's buttons, check boxes, hint panels and timer to their handlers, and holds the
 * routines those handlers call. blattknoepfesetzen attaches everything to the form; afterwards
 * control comes in through clicks, pointer movements and timer ticks. A click that changes the pay
 * case first writes the shared state and then hands the recalculation to dateivorgang, so the
 * order of these two steps matters. Clicks that open a window go through befehlausfuehren with an
 * entry of hauptdienste, and the row or page is left in shared variables beforehand.
 */
#include "mainwindow/blattknoepfe.h"

#include <ctime>
#include <string>

#include "calc/fortschreibung.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/stufenaufstieg.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/zeilenverweise.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/blattereignisse.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/listenladen.h"
#include "mainwindow/monatsanzeige.h"
#include "mainwindow/rechenblatt.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/fallbestand.h"
#include "storage/programmstart.h"
#include "storage/fallverwaltung.h"

namespace soldara {

namespace {

int fk(int n) { return Fallkopf[static_cast<size_t>(n)]; }
// Besides the lock and the value 12 in Fallkopf[20], which lies past the month indices 0 (January)
// to 11, this also refuses clicks raised while programmaenderung is set, so that a control changed
// by the program does not count as user input.
bool aenderungverboten() { return realgesperrt() || Fallkopf[20] == 12 || programmaenderung; }

void hinweis(Formular& f, const char* name, std::string text) {
    // The text is captured by value because the handler runs long after this call has returned.
    f.steuer(name).beiMauseintritt([text](Steuerelement&) { tipzeigen(text); });
}

}  // namespace

// Opens the special-rule window for row n, moving the case to January first if another month is
// selected. The value 12 is turned away at the top, so the move starts from an ordinary month
// only.
void sonderregelklicken(int n) {
    if (realgesperrt() || Fallkopf[20] == 12) return;
    // A window still showing another row is unloaded before zeilenwahl changes; the last step
    // opens it again for the new row.
    if (formulargeladen("Sonderregelungen") && formular("Sonderregelungen").sichtbar()) formular("Sonderregelungen").entladen();
    if (fk(20) > 0) {
        // A rule holds for the whole year, so it is set in January.
        befehlscode = 0;
        std::string art = (n == 24 || n == 47) ? "den Sachbezug" : (fk(n) > 18 ? "die Auszahlung" : "den Einbehalt");
        meldung("Es wird auf den Monat Januar zurückgestellt,\nweil die Regel für " + art +
                    "\nnur einheitlich für alle 12 Monate\neingestellt werden kann.",
                "Rückstellung auf Januar");
        // monatwaehlen is run without arguments and so depends on shared state: the tab, 0 for
        // January, has to be chosen before the call.
        monatsreiterwahl = 0;
        dateivorgang(monatwaehlen);
    }
    // The call that opens the window does not carry the row number, so it must already stand here.
    zeilenwahl = n;
    blattsteuer("SR", n).hintergrundfarbesetzen(grundfarbe(14));
    befehlausfuehren(hauptdienste.sonderregelnzeigen, "Sonderregelungen", false);
}

// The blattzeichnetgerade test keeps a redraw that sets the check box from starting another
// recalculation.
void soldatklicken(bool an) {
    if (aenderungverboten() || blattzeichnetgerade()) return;
    // One choice is held in three variables with different codings: switched on they are -1, 1 and
    // 1, switched off all are 0. Change them together.
    soldatenmerker = an ? -1 : 0;
    soldatenwahl = an ? 1 : 0;
    soldatenschalter = an ? 1 : 0;
    dateivorgang([] {
        // The step advancement comes first, so that the captions and the month's figures are
        // worked out after it.
        stufenaufstiegberechnen();
        auswahlknoepfebeschriften();
        monatneuberechnen();
    });
}

void westklicken(bool an) {
    if (programmaenderung || blattzeichnetgerade()) return;
    if (realgesperrt() || Fallkopf[20] == 12) return;
    // The switch is entry 1 of leistungsmerker, but leistungsmerkerfortschreiben below addresses
    // it by its line number, 8.
    leistungsmerker[1] = an ? 1 : 0;
    // The switch belongs to the whole year: into this and every later month's record, then the
    // recalculation of the month.
    const int16_t wert = leistungsmerker[1];
    dateivorgang([wert] {
        leistungsmerkerfortschreiben(8, wert);
        monatneuberechnen();
    });
}

void nichtkuerzenklicken() {
    if (aenderungverboten()) return;
    // Flips the stored value without asking the control for its state: 1000 becomes 0, and 0 or
    // any other value becomes 1000.
    tageskuerzung = static_cast<int16_t>(tageskuerzung == 1000 ? 0 : 1000);
    dateivorgang(monatneuberechnen);
}

void fenstertakt() {
    // The update search of the start waits for the window's first tick: a page shown before the
    // main window is on the screen would lie beneath it.
    if (startupdateausstehend) {
        // Cleared before the call, so a tick arriving while the search is still running cannot
        // start it a second time.
        startupdateausstehend = false;
        dienstaufrufen(hauptdienste.startupdatepruefen);
    }
    // Page 199 skips the rest of the tick, but not the pending update search above.
    if (seitencode == 199) return;
    Formular& f = form1();
    if (fk(4) > 7 && (fk(22) == 2 || fk(22) == 3)) {
        Steuerelement& kopf = f.steuer("SSCommand2");
        // Blinks by swapping colours 15 and 0 on successive ticks; a caption in any other colour
        // goes to 15 first.
        kopf.vordergrundfarbesetzen(kopf.vordergrundfarbe() == grundfarbe(15) ? grundfarbe(0) : grundfarbe(15));
    }
    if (f.gibt("Iconträger") && f.gibt("Coolbar1")) {
        // Keeps the icon strip directly under the toolbar: with a top of 10 and a height of 40 it
        // belongs at 50. It is moved only when its position differs, not on every tick.
        int32_t oben = f.steuer("Coolbar1").oben() + f.steuer("Coolbar1").hoehe();
        if (f.steuer("Iconträger").oben() != oben) f.steuer("Iconträger").obensetzen(oben);
    }
    // The open calendar carries the time in its title, the caption of the panel it lies on.
    if (f.gibt("Kalender") && f.gibt("Calculator")) {
        Steuerelement& panel = f.steuer("Calculator");
        if (f.steuer("Kalender").tatsaechlichsichtbar()) {
            const std::time_t jetzt = std::time(nullptr);
            std::tm t{};
            localtime_r(&jetzt, &t);
            // The time needs eight characters and the terminating null, so 16 bytes are ample.
            char uhr[16];
            std::strftime(uhr, sizeof uhr, "%H:%M:%S", &t);
            panel.ausrichtungsetzen(6);  // centred at the top, above the calendar
            panel.beschriftungsetzen(std::string("K A L E N D E R    ") + uhr);
        } else if (panel.beschriftung().rfind("K A L E N D E R", 0) == 0) {
            // Reached with the calendar hidden, and only if the caption still begins with the
            // calendar title; other text on the panel stays untouched.
            panel.beschriftungsetzen("");
        }
    }
}

// SR and par are control arrays: one handler serves all their elements and learns the row from
// index().
void blattknoepfesetzen(Formular& f) {
    f.feld("SR").beiKlick([](Steuerelement& s) { sonderregelklicken(s.index()); });
    f.feld("SR").beiMauseintritt([](Steuerelement& s) {
        s.fettsetzen(true);
        int n = s.index();
        std::string vorsatz = n == 24 ? " i25" : n == 47 ? " i26" : " i" + zeilennummertext(n);
        tipzeigen(vorsatz + " Schlüsselfeld: 1. Stelle = Zahlungsart, 2. Stelle = Steuer, 3. Stelle = SV, 4. Stelle = ZVK, 4. "
                            "Stelle = Pauschsteuer, 5. Stelle = AG-Aufwand.");
    });
    f.feld("SR").beiMausaustritt([](Steuerelement& s) { s.fettsetzen(false); });
    f.feld("par").beiKlick([](Steuerelement& s) {
        auswahlboxschliessen();
        befehlscode = s.index();
        befehlausfuehren(hauptdienste.vorschriftoeffnen, "Vorschriften zur Zeile " + zeilennummertext(s.index()), s.index(), -1);
    });
    f.feld("par").beiMauseintritt([](Steuerelement& s) {
        s.fettsetzen(true);
        s.vordergrundfarbesetzen(grundfarbe(9));
        int n = s.index();
        std::string l = zeilennummertext(n);
        std::string text;
        // The order of the cases counts: row 4 gets the pay-law text only while fk(4) is at most
        // 5; with 6 it falls through to the general sentence.
        if (n == 0) text = ". Damit beginnt der Export der Daten des Monatsgehalts nach Excel.";
        else if (n == 2) text = ". Damit wird zum Bundes- bzw. Landesbeamtengesetz im Internet verlinkt.";
        else if (n == 4 && fk(4) <= 5) text = ". Damit wird zum Bundes- bzw. Landesbesoldungsgesetz im Internet verlinkt.";
        else text = ". Öffnet die für Zeile " + l + " anzuwendenden Vorschriften.";
        tipzeigen(" v" + l + text);
    });
    f.feld("par").beiMausaustritt([](Steuerelement& s) {
        s.fettsetzen(false);
        s.vordergrundfarbesetzen(grundfarbe(0));
    });
    f.steuer("Soldat").beiKlick([](Steuerelement& s) { soldatklicken(s.wert() == 1); });
    hinweis(f, "Soldat", " 05 Bei aktivierter Checkbox werden die für Soldaten festgelegten Stufenlaufzeiten verwendet.");
    f.steuer("Westcheck").beiKlick([](Steuerelement& s) { westklicken(s.wert() == 1); });
    hinweis(f, "Westcheck",
            "  i03. Umschalter zwischen Ost- und Westtarifen. Westbeamte, die sich in Ostländer versetzen ließen, erhalten "
            "weiterhin Westtarife.");
    f.steuer("Stufenbewegung").beiKlick([](Steuerelement&) {
        // Without a date the click ends here, before seitencode is changed.
        if (datumsfeld.empty()) {
            meldung("Ohne Datum in Zeile " + zeilenverweis(Verweis::datumsfeld) + " ohne Funktion", "Einstellungsdatum nicht vorhanden.");
            return;
        }
        seitencode = 273;
        befehlausfuehren(hauptdienste.tablettseitezeigen, "Stufenrechner", 273);
    });
    f.steuer("nichtkürzen").beiKlick([](Steuerelement&) { nichtkuerzenklicken(); });
    hinweis(f, "Tip",
            "  Der Mauszeiger zeigt hier zu jedem Bildschirmelement eine kurze Erläuterung an. Weitere Hilfen durch Anklicken der "
            "Zeilennummern, §§ oder \"Handbuch\".");
    hinweis(f, "SSPanel1", "  Rechte Seite = Nettoseite");
    hinweis(f, "SSPanel2", "  LinkeSeite = Bruttoseite.");
    const std::pair<const char*, std::string> balken[] = {
        {"SSPanel10", "  Der Anteil der Steuern (Lohnsteuer, Soli und Kirchensteuer) am Bruttogehalt in Zeile 23: "},
        {"SSPanel11", "  Anteil der Sozialversicherungsbeiträge (Zeile " + zeilenverweis(Verweis::kvbeitrag) + " bis " +
                          zeilenverweis(Verweis::avbeitrag) + ") am Bruttogehalt in Zeile 23: "},
        {"SSPanel12", ""}};
    for (auto [name, text] : balken) {
        // The handler needs a copy of its own, since balken and the loop variables are gone by the
        // time the pointer enters the panel. Row references built into the text are therefore
        // fixed at wiring, whereas the share from hinweistext() is read afresh on each entry.
        std::string vorsatz = text;
        // The bar's share stands in its hint: a bar too low for its caption shows none.
        f.steuer(name).beiMauseintritt([vorsatz](Steuerelement& s) {
            tipzeigen(vorsatz.empty() ? "  Anteil des Nettogehalts am Bruttogehalt in Zeile 23 dar. Die Beträge in den Zeilen " +
                                            zeilenverweis(Verweis::atvbeitrag) + " bis " + zeilenverweis(Verweis::einbehalteende) +
                                            " werden dabei nicht berücksichtigt."
                                      : vorsatz + s.hinweistext());
        });
    }
    f.steuer("SSPanel3").beiKlick([](Steuerelement&) { tastesenden(taste::leer); });
    f.steuer("Timer2").beiZeitgeber([](Steuerelement&) { fenstertakt(); });
}

}  // namespace soldara
