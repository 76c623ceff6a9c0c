// What the controls of the user-area pages do: 208 (entering a protected area with its password,
// changing it, the administrator's code) and 209 (the administrator's renaming, password reset,
// protection switch and office servers). Pages 207 to 209 share the help and close buttons.
// The page itself is laid out by its own builder.

#include "panel/benutzerverwaltung.h"

#include <string>

#include "common/arbeitsstand.h"
#include "common/benutzersatz.h"
#include "common/satzkodierung.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/benutzerregister.h"
#include "storage/falldateien.h"
#include "storage/fallbestand.h"
#include "storage/jahreswechsel.h"
#include "storage/programmstart.h"
#include "storage/speicherort.h"

namespace soldara {

// 0 until a list entry is chosen. The functions below check its range themselves: password work
// needs at least 2, renaming accepts 1 to 100.
int gewaehlterbereich = 0;

namespace {

// The administrator's first password, typed once and waiting to be typed again.
std::string erstesadminpasswort;
// True between the first and the second typing of a new administrator password; `admincodeeingabe`
// tells by it which of the two an Enter belongs to.
bool adminbestaetigung = false;

Formular& t() { return tablett(); }
std::string eingabe(const char* name) { return trimmen(t().steuer(name).text()); }

void falscheseingabe() {
    meldung("Ihre Eingabe stimmt mit dem Paßwort nicht überein.", "Sorry... ", Knoepfe::ok);
    eingabefelderausblenden();
}

// The switch into the chosen area happens only here, after its password; before, the program
// stays in the area it works in.
void bereichbetreten(int nummer, bool neustart) {
    // Neither of the two switching calls is given the area, so number and folder must both be set
    // before them.
    tablettschliessen();
    benutzernummer = nummer;
    benutzerordner = benutzerordnername(nummer);
    if (neustart)
        programmstarten();
    else
        benutzerbereichwechseln();
}

// Enter leads from Eingabe2 to Eingabe3 and on to Eingabe1, emptying the field it moves to; only
// Enter in Eingabe1 starts the check. A change is therefore typed as new password, repetition, and
// the current password last.
void passwortfeldeingabe(Steuerelement& feld, int& taste) {
    if (taste != soldara::taste::eingabe) return;
    taste = 0;
    const std::string& name = feld.name();
    if (name == "Eingabe2" || name == "Eingabe3") {
        Steuerelement& naechstes = t().steuer(name == "Eingabe2" ? "Eingabe3" : "Eingabe1");
        naechstes.textsetzen("");
        naechstes.fokussetzen();
        return;
    }
    const int nummer = gewaehlterbereich;
    // 0 means that no area is chosen, and area 1 is public and has no password to check.
    if (nummer < 2) return;
    if (!bereichspasswortpruefen(nummer, t().steuer("Eingabe1").text())) return falscheseingabe();
    const std::string neu = eingabe("Eingabe2"), wiederholt = eingabe("Eingabe3");
    // The password changes only when both new fields are filled. If either is empty, the correct
    // current password simply opens the area, without a restart.
    if (neu.empty() || wiederholt.empty()) return bereichbetreten(nummer, false);
    if (neu != wiederholt) return falscheseingabe();
    // Cutting to 35 characters can leave a blank at the end, hence the second trim. If storing
    // fails, the panel stays open and the area is not entered.
    if (!bereichspasswortsetzen(nummer, trimmen(zeichenanfang(neu, 35)))) return;
    dateivorgang(registerverteilen);
    bereichbetreten(nummer, true);
}

// Turns the open page 208 into 209 without building it again: the new page code goes with the
// branches registered for 209, and the administrator's controls are shown and enabled.
void adminmoduseinschalten() {
    Formular& f = t();
    seitencode = 209;
    eingabefelderausblenden();
    Steuerelement& code = f.steuer("Text", 0);
    // Text 0 held the code and now takes an area's name, so its masking is removed and the typed
    // code is cleared.
    code.kennwortzeichensetzen("");
    code.textsetzen("");
    f.steuer("Adminmodus").sichtbarsetzen(true);
    for (int i = 1; i <= 10; ++i) f.steuer("Text", i).aktivsetzen(true);
    for (const char* knopf : {"SSCommand1", "SSCommand2"}) f.steuer(knopf).aktivsetzen(true);
}

// Registered for the "Text" fields of page 208 as a group, but the code is read from Text 0
// whichever of them reports the Enter.
void admincodeeingabe(Steuerelement& feld, int& taste) {
    (void)feld;
    if (taste != soldara::taste::eingabe) return;
    taste = 0;
    const std::string code = t().steuer("Text", 0).text();
    if (!adminpasswortvorhanden()) {
        // The first administrator password is typed twice before it is stored.
        if (!adminbestaetigung) {
            // First typing: the password is kept, the field emptied and the handler left. The next
            // Enter comes back here with the flag set and goes on to the comparison.
            erstesadminpasswort = code;
            adminbestaetigung = true;
            t().steuer("Text", 0).textsetzen("");
            meldung("Es gibt noch kein Administrator-Passwort. Bitte geben Sie das gewählte Passwort zur "
                    "Bestätigung noch einmal ein.",
                    "Administrator-Passwort", Knoepfe::ok);
            return;
        }
        // Cleared before the comparison, so that after a mismatch the next entry counts as a first
        // typing again.
        adminbestaetigung = false;
        if (code != erstesadminpasswort) {
            erstesadminpasswort.clear();
            t().steuer("Text", 0).textsetzen("");
            meldung("Die beiden Eingaben stimmen nicht überein.", "Administrator-Passwort", Knoepfe::ok);
            return;
        }
        // From here on only the local `code` is used, so the module variable does not keep the
        // password whether storing succeeds or fails.
        erstesadminpasswort.clear();
        if (!adminpasswortsetzen(code)) return;
        adminmoduseinschalten();
        return;
    }
    if (!adminzugangpruefen(code)) {
        t().steuer("Text", 0).textsetzen("");
        meldung("Ihre Eingabe stimmt mit dem Paßwort nicht überein.", "Sorry... ", Knoepfe::ok);
        return;
    }
    adminmoduseinschalten();
}

// Blanks are added before the cut so that short and empty names also fill 35 characters. The first
// dot ends the number; `bereichwaehlen209` relies on it to get the name back.
std::string listeneintrag(int nummer) {
    return std::to_string(nummer) + "." + zeichenanfang(registersatzlesen(nummer).bezeichnung + std::string(35, ' '), 35);
}

void bereichwaehlen208(Steuerelement& liste) {
    const int b = liste.index(), e = liste.listenindex();
    if (b < 0 || b > 9 || e < 0) return;
    // The hundred areas are spread over ten boxes of ten entries: box 2, entry 4 is area 10 * 2 +
    // 4 + 1 = 25.
    const int nummer = 10 * b + e + 1;
    if (nummer == 1) {
        meldung("Der Speicherbereich des Users 001 ist öffentlich und kann nicht mit einem Paßwort geschützt werden.",
                "Öffentlicher Speicherbereich", Knoepfe::ok);
        gewaehlterbereich = 1;
        bereichbetreten(1, false);
        return;
    }
    gewaehlterbereich = nummer;
    liste.hintergrundfarbesetzen(grundfarbe(14));
    eingabefeldereinblenden();
    // There is no default password to show.
    t().steuer("Label", 1).sichtbarsetzen(false);
    t().steuer("Label", 2).sichtbarsetzen(false);
    // Emptied at each choice, so that nothing typed for one area is checked against or stored for
    // the next.
    for (const char* name : {"Eingabe1", "Eingabe2", "Eingabe3"}) t().steuer(name).textsetzen("");
    t().steuer("Eingabe1").fokussetzen();
}

// Choosing here only selects the area for the administrator's actions; unlike on page 208, the
// program does not switch into it.
void bereichwaehlen209(Steuerelement& liste) {
    const int b = liste.index(), e = liste.listenindex();
    if (b < 0 || b > 9 || e < 0) return;
    const int nummer = 10 * b + e + 1;
    gewaehlterbereich = nummer;
    Formular& f = t();
    f.steuer("zeile", 22).beschriftungsetzen(benutzerordnername(nummer));
    f.steuer("zeile", 23).beschriftungsetzen("");
    for (const char* knopf : {"SSCommand1", "SSCommand5", "SSCommand8"}) f.steuer(knopf).aktivsetzen(true);
    const std::string eintrag = liste.eintrag(e);
    const auto punkt = eintrag.find('.');
    Steuerelement& name = f.steuer("Text", 0);
    // Splits at the first dot only, so dots inside the name survive: "25.Abt. 3" gives "Abt. 3".
    // An entry without a dot gives an empty name.
    name.textsetzen(punkt == std::string::npos ? std::string() : eintrag.substr(punkt + 1));
    name.fokussetzen();
}

// Enter in Text 0 renames the chosen area; in Text 1 to 10 it labels records 101 to 110. The
// register is distributed only after the record was written.
void umbenennen(Steuerelement& feld, int& taste) {
    if (taste != soldara::taste::eingabe) return;
    taste = 0;
    const int i = feld.index();
    Formular& f = t();
    if (i == 0) {
        const int nummer = gewaehlterbereich;
        if (nummer < 1 || nummer > 100) return;
        // The record is read first and only its name replaced, so that its other contents are
        // written back unchanged. On failure the typed name stays in the field and the list is
        // left alone.
        if (!dateivorgang([&] {
                Benutzersatz satz = registersatzlesen(nummer);
                satz.bezeichnung = zeichenanfang(feld.text(), 35);
                registersatzschreiben(nummer, satz);
            }))
            return;
        feld.textsetzen("");
        // Only the box holding the area is refilled. For area 30, g is 29 / 10 = 2, the box gets
        // areas 21 to 30, and entry 29 % 10 = 9 is selected again.
        const int g = (nummer - 1) / 10;
        Steuerelement& liste = f.steuer("combo", g);
        liste.listeleeren();
        for (int n = 10 * g + 1; n <= 10 * g + 10; ++n) liste.eintraghinzufuegen(listeneintrag(n));
        liste.listenindexsetzen((nummer - 1) % 10);
        liste.hintergrundfarbesetzen(grundfarbe(14));
    } else if (i >= 1 && i <= 10) {
        // Only the label changes: record 101 keeps the protection, 102 the administrator's password.
        if (!dateivorgang([&] {
                Benutzersatz satz = registersatzlesen(100 + i);
                satz.bezeichnung = zeichenanfang(feld.text(), 35);
                registersatzschreiben(100 + i, satz);
            }))
            return;
        // Enter walks through the ten labels in a ring, from 10 back to 1.
        f.steuer("Text", i == 10 ? 1 : i + 1).fokussetzen();
    } else {
        return;
    }
    dateivorgang(registerverteilen);
}

// The switch is kept as text, "1" or "0", in the name field of the server's register record.
// Writing and distributing run in one file operation.
void serverschalten(Steuerelement& kasten) {
    const int i = kasten.index();
    if (i < 0 || i > 9) return;
    dateivorgang([&] {
        Benutzersatz satz = registersatzlesen(ersterserversatz + i);
        satz.bezeichnung = kasten.wert() == 1 ? "1" : "0";
        registersatzschreiben(ersterserversatz + i, satz);
        registerverteilen();
    });
}

void serverordnerwaehlen(Steuerelement& zeile) {
    const int i = zeile.index() - 12;
    if (i < 0 || i > 9) return;
    // Set before the folder choice is called, because that call gets no argument saying which
    // server is meant.
    befehlscode = i;
    if (t().steuer("Check", i).wert() == 1) speicherortfestlegen();
}

void schutzschalten() {
    // -1 means switched on; every other value counts as off, so the click then turns the
    // protection on.
    const bool an = tabellenschutz != -1;
    dateivorgang([an] {
        tabellenschutzsetzen(an);
        registerverteilen();
    });
    // The caption reads `tabellenschutz` again instead of using `an`, so it shows the state held
    // after the operation, not the one that was asked for.
    t().steuer("zeile", 24).beschriftungsetzen(tabellenschutz == -1 ? " E I N   für Texte und Tarife"
                                                                    : " A U S   für Texte und Tarife");
}

void passwortzuruecksetzen() {
    const int nummer = gewaehlterbereich;
    // Area 1 is left out because it has no password, and 0 because no area is chosen.
    if (nummer < 2 || nummer > 100) return;
    dateivorgang([nummer] {
        bereichspasswortzuruecksetzen(nummer);
        registerverteilen();
    });
    t().steuer("zeile", 23).beschriftungsetzen(" zurückgesetzt, ohne Passwort");
}

void schliessen() {
    seitencode = 0;
    tablettschliessen();
    if (formulargeladen("form1")) formular("form1").sichtbarsetzen(true);
}

}  // namespace

void benutzerverwaltungregistrieren() {
    // Adapts actions without parameters to the branch signature. The pointer is captured by value
    // because the branch is called long after this function has returned; lambdas passed here must
    // therefore have no captures.
    auto klick = [](int seite, const char* feld, void (*aktion)()) {
        seitenzweigregistrieren(seite, feld, Poolereignis::klick, [aktion](Steuerelement&, int&, int) { aktion(); });
    };
    for (int seite : {207, 208, 209}) {
        klick(seite, "SSCommand6", [] { tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, std::string("111"), std::string("20357")); });
        klick(seite, "SSCommand9", [] { tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, std::string("111"), std::string("20375")); });
        klick(seite, "SSCommand7", schliessen);
    }
    for (const char* feld : {"Eingabe1", "Eingabe2", "Eingabe3"})
        seitenzweigregistrieren(208, feld, Poolereignis::tastendruck,
                                [](Steuerelement& f, int& taste, int) { passwortfeldeingabe(f, taste); });
    seitenzweigregistrieren(208, "Text", Poolereignis::tastendruck,
                            [](Steuerelement& f, int& taste, int) { admincodeeingabe(f, taste); });
    // The administrator's code is not shown as it is typed.
    seitenzweigregistrieren(208, "Text", Poolereignis::fokuserhalt, [](Steuerelement& f, int&, int) {
        if (f.index() == 0) f.kennwortzeichensetzen("*");
    });
    seitenzweigregistrieren(208, "combo", Poolereignis::klick, [](Steuerelement& f, int&, int) { bereichwaehlen208(f); });
    seitenzweigregistrieren(209, "combo", Poolereignis::klick, [](Steuerelement& f, int&, int) { bereichwaehlen209(f); });
    seitenzweigregistrieren(209, "Text", Poolereignis::tastendruck,
                            [](Steuerelement& f, int& taste, int) { umbenennen(f, taste); });
    seitenzweigregistrieren(209, "Check", Poolereignis::klick, [](Steuerelement& f, int&, int) { serverschalten(f); });
    seitenzweigregistrieren(209, "zeile", Poolereignis::klick, [](Steuerelement& f, int&, int) { serverordnerwaehlen(f); });
    klick(209, "SSCommand1", schutzschalten);
    klick(209, "SSCommand2", speicherortfestlegen);
    klick(209, "SSCommand5", passwortzuruecksetzen);
}

}  // namespace soldara
