/*
 * Builds the two bars above the sheet and connects their buttons to the commands. The upper bar
 * holds seven drop-down menus, the program date and a help button; the strip below holds the icon
 * buttons, a memo field and the display of typed keys. A menu choice puts its code into
 * `zwischentext` and calls `menueauswertung`, an icon puts its index into `befehlscode` and calls
 * `menueiconauswerten`. Hover texts come from the constant tables, looked up by code, number or
 * index. `werkzeugleisteanlegen` must run once, after the sheet's own controls exist, as each run
 * moves the sheet down.
 */
#include "mainwindow/befehle/werkzeugleiste.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/befehle/werkzeugicons.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "platform/fenster.h"

namespace soldara {

namespace {

// One line of a drop-down menu. The views point to string literals, which live as long as the
// program, so nothing has to be copied or freed here.
struct Eintrag {
    // Number of the tool-bar button, counted from 1 to 7.
    int knopf;
    std::string_view text;
    // What is sent when the line is chosen. It alone decides the command; the shown text may carry
    // another number, as with "F15  Personalfälle ordnen", which sends Y74.
    std::string_view code;
};

// Lines appear in a menu in the order they have here, as `werkzeugleisteanlegen` goes through the
// table for each button and picks its own. The button number does the grouping, not the code: Y27
// stands under button 3, between codes of the Y20 and Y40 groups. The same code may occur under
// two buttons, as Y10 does under 1 and 5, and then runs the same command.
constexpr Eintrag menueeintraege[] = {
    {1, "Y01  Bedienungsanleitung", "Y01"},
    {1, "Y02  Userdaten speichern unter ... ", "Y02"},
    {1, "Y03  Nach Updates suchen", "Y03"},
    {1, "Y05  Daten über den Arbeitgeber", "Y05"},
    {1, "Y06  Farben ", "Y06"},
    {1, "Y07  Druckereinrichtung", "Y07"},
    {1, "Y08  Programmtexte anpassen", "Y08"},
    {1, "Y09  Wiederherstellung der letzten Sitzung", "Y09"},
    {1, "Y10  Musterpersonalfall anlegen ...", "Y10"},
    {1, "Y11  Beenden", "Y11"},
    {2, "Tariftabellen", "Y20"},
    {2, "Wochenarbeitszeit", "Y21"},
    {2, "Sonderzahlungen für Beamte", "Y22"},
    {2, "Jahressonderzahlung TVöD/TV-L", "Y23"},
    {2, "Sonderzahlung BAT", "Y24"},
    {2, "Zuschläge A", "Y25"},
    {2, "Zuschläge B", "Y26"},
    {2, "Kindergeld", "Y28"},
    {2, "Altersteilzeit", "Y29"},
    {3, "Sachbezüge", "Y27"},
    {3, "Einbehalte", "Y40"},
    {3, "Kirchensteuer", "Y41"},
    {3, "KV-Beiträge, Umlagen", "Y42"},
    {3, "Sozialversicherungsdaten", "Y43"},
    {3, "VBL, ZVK, ATV", "Y44"},
    {3, "Pensionsumlage", "Y45"},
    {4, "Beitragsnachweis, lfd. Monat, alle Kassen", "Y50"},
    {4, "Beitragsnachweis für die Minijob-Zentrale", "Y51"},
    {4, "Lohnsteuernachweis, lfd. Monat", "Y52"},
    {4, "VBL/ZVK-Nachweis, aktueller Monat, alle Bediensteten", "Y53"},
    {4, "VBL/ZVK-Nachweis, ganzes Jahr,      aktueller Bediensteter", "Y54"},
    {4, "Beitragsnachweis für Bediensteten, ganzes Jahr", "Y55"},
    {4, "Lohnsteuernachweis, Bediensteter, ganzes Jahr", "Y56"},
    {5, "Alle Fälle neu durchrechnen", "Y60"},
    {5, "Datenübernahme aus Version 2010", "Y61"},
    {5, "Pers.Daten Dez 08 > Jan 09", "Y62"},
    {5, "Pers.Daten Dez 09 > Jan 10", "Y63"},
    {5, "Pers.Daten Dez 10 > Jan 11", "Y64"},
    {5, "Pers.Daten Dez 11 > Jan 12", "Y65"},
    {5, "Personaldaten 2008 löschen ...", "Y66"},
    {5, "Personaldaten 2009 löschen ...", "Y67"},
    {5, "Personaldaten 2010 löschen ...", "Y68"},
    {5, "Personaldaten 2011 löschen ...", "Y69"},
    {5, "Personaldaten 2012 löschen ...", "Y70"},
    {5, "Export von Personalfällen", "Y71"},
    {5, "Import von Personalfällen", "Y72"},
    {5, "Y10  Musterpersonalfall anlegen ...", "Y10"},
    {5, "F15  Personalfälle ordnen", "Y74"},
    {6, "Beamtengesetze", "Y80"},
    {6, "Besoldungsgesetze", "Y81"},
    {6, "Besoldungstabellen", "Y82"},
    {6, "Tarifverträge", "Y83"},
    {6, "Sozialbesetzbücher", "Y84"},
    {6, "Steuergesetze", "Y85"},
    {6, "Sonstige Gesetze", "Y86"},
    {6, "Geringverdiener-Info", "Y87"},
    {7, "Bedienungsanleitung", "Y90"},
    {7, "Programmbeschreibung", "Y91"},
    {7, "Nutzungsbedingungen", "Y92"},
    {7, "Fehlermeldung absetzen", "Y93"},
    {7, "Hotline", "Y94"},
};

// Hover text for a menu code, kept apart from the menu lines so that a code used in two menus
// needs its text once.
struct Erklaerung {
    std::string_view code;
    std::string_view text;
};

// The order has no effect on the lookup as long as a code occurs once, since the first match wins.
// A new menu line needs an entry here as well; without one, hovering over it leaves the previous
// tip standing.
constexpr Erklaerung eintragtexte[] = {
    {"Y01", "y01  Verlinkt ins Internet zur Startseite der Bedienungsanleitung."},
    {"Y02", "y02  Die Änderung der Speicherorts ist nur bei einer Installation in einem Netzwerk erforderlich"},
    {"Y03", "y03  Vergleicht Programm und Tariftabellen mit dem letzten Update auf dem Server und lädt neue Tariftabellen."},
    {"Y05", "y05  Die Daten über den Arbeitgeber werden für den Druck von Gehaltsberechnungen benötigt."},
    {"Y06", "y06  Die Farben des Programmbildschirms können je Jahrgang eingestellt werden, für die Bereiche unterschiedlich."},
    {"Y07", "y07  Die Druckereinstellungen wirken allgemein und nicht speziell für den Gehaltsrechner."},
    {"Y08", "y08  Editierbar sind die meisten Texte in den Auswahlboxen der 47 Programmzeilen."},
    {"Y09", "y09  Beim Beenden des Programms werden die Userdaten gesichert, damit auf sie notfalls zurückgegriffen werden kann."},
    {"Y10", "y10  Ein neuer Personalfall wird immer mit den Einstellungen des Musterfalls angelegt."},
    {"Y73", "y10  Ein neuer Personalfall wird immer mit den Einstellungen des Musterfalls angelegt."},
    {"Y11", "y11  Die Userdaten werden gesichert und das Programm beendet."},
    {"Y20", "y20  Mit einem komfortablen Editor können alle hinterlegten Tariftabellen editiert werden."},
    {"Y21", "y21  Die Wochenarbeitszeit in Zeile 22 kann für jedes Dienstverhältnis und jedes Bundesland vorgegeben werden."},
    {"Y22", "y22  Für die Beamten der einzelnen Bundesländer kann vorgegeben werden, wie die Sonderzahlung zu berechnen ist."},
    {"Y23", "y23  Für die TVöD- und TV-L-Dienstverhältnisse kann der Prozentsatz der Jahressonderzahlung je Entgeltgruppe "
            "vorgegeben werden."},
    {"Y24", "y24  Für die BAT- und MT-Arb-Dienstverhältnisse kann der Prozentsatz des Weihnachtsgeldes vorgegeben werden."},
    {"Y25", "y25  Die Stundensätze für die Zeitzuschläge in den Zeilen 16 und 17 können hier vorgegeben werden."},
    {"Y26", "y25  Die Stundensätze für die Zeitzuschläge in den Zeilen 16 und 17 können hier vorgegeben werden."},
    {"Y27", "y27  Die Inhalte der Schlüsselfelder für die einzelnen Sachbezüge in den Zeilen 25 und 26 können vorgegeben werden."},
    {"Y28", "y28  Die in Zeile 51 einstellbaren Beträge für das Kindergeld können hier vorgegeben werden."},
    {"Y29", "y29  Der Prozentsatz des tariflich garantierten Mindestnettogehalts bei ATZ kann hier verändert werden."},
    {"Y40", "y40  Die Inhalte der Schlüsselfelder für die einzelnen Einbehalte in den Zeilen 44 bis 46 können vorgegeben "
            "werden."},
    {"Y41", "y41  Für die Kirchensteuer und die pauschale Kirchensteuer in den einzelnen Bundesländern können die "
            "Prozentsätze vorgegeben werden."},
    {"Y42", "y42  Die KV-Beitragssätze und die Umlagesätze für die U1, U2 und die Insolvenzgeldumlage können vorgegeben "
            "werden."},
    {"Y43", "y43  Die Beitragsbemessungsgrenzen in der Sozialversicherung können vorgegeben werden."},
    {"Y44", "y44  Für die Zusatzversicherungen im öffentlichen Dienst können die Parameter vorgegeben werden."},
    {"Y45", "y45  Der Prozentsatz der vom Dienstherrn aufzubringenden Pensionsumlage für Beamte kann vorgegeben werden."},
    {"Y50", "y50  Startbefehl für den Ausdruck des Beitragsnachweises für den eingestellten Monat."},
    {"Y51", "y51  Startbefehl für den Ausdruck des Beitragsnachweises für geringfügig Beschäftigte."},
    {"Y52", "y52  Startbefehl für den Ausdruck des Lohnsteuernachweises für den eingestellten Monat."},
    {"Y53", "y53  Startbefehl für den Ausdruck des ZVK-Umlagnachweises für den eingestellten Monat."},
    {"Y54", "y54  Startbefehl für den Ausdruck des ZVK-Umlagenachweises für das eingestellte Jahr."},
    {"Y55", "y55  Startbefehl für den Ausdruck des Beitragsnachweises für das eingestellte Jahr."},
    {"Y56", "y56  Startbefehl für den Ausdruck des Lohnsteuernachweises für das eingestellte Jahr."},
    {"Y60", "y60  Ohne das Neudurchrechnen werden Änderungen von Vorgabewerten nicht wirksam!"},
    {"Y61", "y61  Die Daten werden in den aktuell eingestellten User übernommen. Deshalb ist zuvor der richtige User "
            "einzustellen."},
    {"Y62", "y62  Die im Jahr 2008 angelegten Fälle werden in das Jahr 2009 übertragen und dort bis Dezember 2009 "
            "fortgeführt."},
    {"Y63", "y63  Die im Jahr 2009 angelegten Fälle werden in das Jahr 2010 übertragen und dort bis Dezember 2010 "
            "fortgeführt."},
    {"Y64", "y64  Die im Jahr 2010 angelegten Fälle werden in das Jahr 2011 übertragen und dort bis Dezember 2011 "
            "fortgeführt."},
    {"Y65", "y65  Die im Jahr 2011 angelegten Fälle werden in das Jahr 2012 übertragen und dort bis Dezember 2012 "
            "fortgeführt."},
    {"Y66", "y66  Alle Personalfälle des Jahres 2008 werden nach einer Warnung komplett und unwiderruflich gelöscht."},
    {"Y67", "y67  Alle Personalfälle des Jahres 2009 werden nach einer Warnung komplett und unwiderruflich gelöscht."},
    {"Y68", "y68  Alle Personalfälle des Jahres 2010 werden nach einer Warnung komplett und unwiderruflich gelöscht."},
    {"Y69", "y69  Alle Personalfälle des Jahres 2011 werden nach einer Warnung komplett und unwiderruflich gelöscht."},
    {"Y70", "y70  Alle Personalfälle des Jahres 2012 werden nach einer Warnung komplett und unwiderruflich gelöscht."},
    {"Y71", "y71  Export für das HIS (Hochschul-Informations-System)"},
    {"Y72", "y72  Import vom HIS (Hochschul-Informations-System)"},
    {"Y74", "y74  Einzelne Personalfälle in Zeile 1 können gelöscht oder umsortiert werden."},
    {"Y80", "y80  Verlinkt ins Internet zu den Beamtengesetzen der 16 Bundesländer"},
    {"Y81", "y81  Verlinkt ins Internet zu den Besoldungsgesetzen der 16 Bundesländer"},
    {"Y82", "y82  Verlinkt ins Internet zu den Besoldungstabellen der Beamten aller Bundesländer, die das Programm "
            "enthält."},
    {"Y83", "y83  Verlinkt ins Internet zu einem Verzeichnis der Tarifverträge für den öffentlichen Dienst."},
    {"Y84", "y84  Verlinkt ins Internet zu den Sozialgesetzbüchern I bis XII."},
    {"Y85", "y85  Verlinkt ins Internet zum Einkommensteuergesetz und weiteren Steuergesetzen."},
    {"Y86", "y86  Verlinkt ins Internet zu den Web-Gesetzen (340 Gesetze mit eigener Domain)."},
    {"Y87", "y87  Verlinkt ins Internet zu Informationen über Gehälter bis 400 Euro (Mini-Jobs) und bis 800 Euro "
            "(Gleitzone)."},
    {"Y90", "Verlinkt zu der Bedienungsanleitung im Internet."},
    {"Y91", "Verlinkt zu einer kurzen Programmbeschreibung im Internet."},
    {"Y92", "Verlinkt ins Internet zu den Bedingungen für die Nutzung des Programms durch Dienststellen."},
    {"Y93", "Verlinkt zu einer Anleitung, wie ein Screenshot einer Fehlermeldung beigefügt werden kann."},
    {"Y94", "Zeigt die Kontaktdaten des Supports an."},
};

// Hover texts of the tool-bar buttons at position number minus 1: 1 to 7 are the menus, 8 the
// program date, 9 the help button. Neighbouring literals without a comma are joined, as in the
// first text. A comma lost between two entries would therefore merge them, move the later ones up
// and leave the ninth empty, without an error from the compiler.
constexpr std::string_view knopftexte[9] = {
    "ys  Grundeinstellungen und Programmpflege: Anleitung, Speicherort, Arbeitgeber, Farben, Drucker, Texte, Tresor, "
    "Musterfall",
    "yb  Editierbare Tariftabellen, Vorgaben für Sonderzahlungen und Zeitzuschläge",
    "ya  Vorgaben für SV-Beiträge, Umlagen und Entgeltumwandlungen",
    "yn  Druckbefehle für den Druck von Gehaltsberechnungen und Auswertungen",
    "yp  Personalfälle ordnen oder löschen, Personalfälle ins Folgejahr übertragen",
    "yv  Links ins Internet zu Vorschriften des Besoldungs- und Tarifrechts",
    "yi  Links ins Internet zur Bedienungsanleitung und Programmbeschreibung,",
    "Datum der installierten Programmversion, Verlinkung ins Internet zur Seite AKTUELLES",
    "Verlinkung ins Internet zur Hilfedatei (Bedienungsanleitung)",
};

// Captions of buttons 1 to 7, again at number minus 1. The blanks belong to the caption and are
// handed on untrimmed.
constexpr std::string_view knopfbeschriftungen[7] = {"     Start    ", "Bruttovorgaben", "    Abzüge   ",
                                                     "  Nachweise drucken", "  Personaldaten", "  Vorschriften",
                                                     "  Info"};

// Menu-bar buttons: the explaining text and the picture.
struct Menueknopf {
    // Index in the control array `men` and at the same time the `befehlscode` that a click sets,
    // so renumbering here means renumbering the branches of `menueiconauswerten`.
    int index;
    std::string_view text;
    // Name of the picture; empty where the button shows none, as with 20, which has a caption.
    std::string_view bild;
};
// The row order is the order on the strip from left to right, with 10 moved onto the place of 1
// afterwards. The F number in a text is not the index: F21 belongs to index 0 and F09 to index 5.
// F02 stands at both 1 and 10, the pair of which one is shown at a time.
constexpr Menueknopf menueknoepfe[] = {
    {0, " f21 Übertrag des eingestellten Personalfalles in das Folgejahr (Stand Dezember in die folgenden 12 Monate)",
     "folgejahr"},
    {1, " f02 Wechselt die Fenstergröße zwischen der Originalgröße und maximiert.", "fensterklein"},
    {2, " f15 Namen ordnen. Da neue Namen immer an Schluß angefügt werden, können Sie damit Ordnung in Zeile 1 schaffen.",
     "pfeilegruen"},
    {3, " f01 Zugang zur Userverwaltung und zum Administratorbereich.", "benutzer"},
    {4, "  f19 Link ins Internet zum Abgabenrechner des Bundesministers der Finanzen.", "internet"},
    {5, " f09 Öffnet das Menü für den Seriendruck (für einen Bediensteten alle Monate, ein Monat für alle Bedienstete)",
     "seriendruck"},
    {6, " f14 Ermöglicht eine Voreinstellung für die Neuanlage einer Berechnung, damit immer gleiche Einstellungen schon zu "
        "Anfang vorhanden sind.",
     "vorgabe"},
    {7, " f17 Öffnet ein Fenster zur Berechnung des Beginns des Jubiläumsdienstalters.", "jubilaeum"},
    {8, " f03 Ausdruck eines bereinigten Programmbildschirms in Farbe. Fenstergröße bitte verändern, wenn Druck nicht auf "
        "A4-Blatt passt.",
     "druckerfarbe"},
    {9, " f04 Ausdruck eines bereinigten Programmbildschirms in schwarz/weiß. Fenstergröße verändern, wenn Druck nicht auf "
        "A4-Blatt passt.",
     "drucker"},
    {10, " f02 Wechselt die Fenstergröße zwischen der Originalgröße und maximiert.", "fenstergross"},
    {11, " f06 Ausdruck der Gehaltsberechnung brutto und netto.", "seiten"},
    {12, " f07 Ausdruck der Gehaltsberechnung brutto und netto mit Arbeitgeberaufwand.", "seiteag"},
    {13, " f08 Ausdruck der Anlage zur Gehaltsberechnung mit detaillierter Darstellung der Berechnung der Abzüge.",
     "liste"},
    {14, " f16 Öffnet ein Fenster für die Berechnung der Urlaubstage bei Teilzeit.", "urlaub"},
    {15, " f13 Ermittelt den Unterschied zwischen Gehaltsberechnungen unterschiedlicher Zeiträume.", "vergleich"},
    {16, " f05 Ausdruck der Gehaltsberechnung mit dem Bruttogehalt und den Arbeitgeberaufwendungen.", "seitebrutto"},
    {17, " f12 Internet-Links zu Gesetzen und Service-Links.", "paragraph"},
    {18, " f18 Bestimmung der SV-Pflicht bei mehreren geringfügigen Beschäftigungsverhältnissen.", "sozialversicherung"},
    {19, " ", ""},
    {20, " f20 Für Korrekturen eines Vormonats kann die automatische Berechnung der Folgemonate bis Dezember deaktiviert "
         "werden.",
     ""},
    {21, " f10 Öffnet und schließt einen Kalender. Er läßt zu allen Monaten vor- und zurückblättern.", "kalender"},
    {22, " ", ""},
    {23, " ", ""},
    {24, "f11 Öffnet und schließt einen Taschenrechner.", "rechner"},
};

// Height of the upper bar; the icon strip gets the rest of `leistenhoehe`, so that value has to
// stay clearly above this one.
constexpr int32_t werkzeughoehe = 450;
// Step from one icon to the next: 330 for the button and 30 for the gap.
constexpr int32_t knopfbreite = 360;

// Switches between carrying a change on to December and working on the current month alone. The
// caption is what tells the present state, so caption and `folgemonate` must change together;
// setting only one of them elsewhere would turn the next click the wrong way round.
void folgemonateumschalten() {
    Steuerelement& knopf = blattsteuer("men", 20);
    knopf.schriftgroessesetzen(10);
    // Must match, character for character, the caption given in `werkzeugleisteanlegen`; any other
    // caption is taken for the switched-off state.
    if (knopf.beschriftung() == "-->DEZ") {
        knopf.beschriftungsetzen("lfd.Monat");
        knopf.vordergrundfarbesetzen(grundfarbe(12));
        folgemonate = false;
    } else {
        knopf.beschriftungsetzen("-->DEZ");
        knopf.vordergrundfarbesetzen(grundfarbe(0));
        folgemonate = true;
    }
}

// Only the date button (8) and the help button (9) act on a click. The numbers 1 to 7 fall
// through, as their commands come from the menu lines.
void werkzeugknopfgeklickt(int nummer) {
    if (nummer == 8) {
        linkoeffnen("110", 753);
    } else if (nummer == 9) {
        // Help takes the way of the menu line Y01, so the code has to be in `zwischentext` before
        // the call.
        zwischentext = "Y01";
        menueauswertung();
    }
}

}  // namespace

// Gives the day this source was compiled, as dd.mm.yyyy. It changes only when this source is
// compiled again, not when other parts of the program are.
std::string programmdatum() {
    // __DATE__ is "Mmm dd yyyy".
    constexpr std::string_view monate = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const std::string_view datum = __DATE__;
    // Each name is three letters long, so the position divided by 3 counts the months: "Mar" is
    // found at 6, and 6 / 3 + 1 = 3. Only the first letter of a name is a capital, so a match
    // cannot begin inside another name.
    const int monat = static_cast<int>(monate.find(datum.substr(0, 3)) / 3) + 1;
    // `__DATE__` fills a one-digit day with a blank: " 5" gives 0 * 10 + 5 = 5, while "17" gives 1
    // * 10 + 7 = 17. Taking the blank as a digit would give a negative tens value.
    const int tag = (datum[4] == ' ' ? 0 : datum[4] - '0') * 10 + (datum[5] - '0');
    char text[32];
    // The remainders hold both numbers to two digits, so six characters and the end mark are
    // written, well within the buffer. The year follows as text from position 7.
    std::snprintf(text, sizeof text, "%02d.%02d.", tag % 100, monat % 100);
    return text + std::string(datum.substr(7, 4));
}

// An unknown code gives an empty string, which the hover handler takes as a sign to show nothing
// new.
std::string menueeintragtext(const std::string& code) {
    for (const Erklaerung& e : eintragtexte)
        if (e.code == code) return std::string(e.text);
    return {};
}

// The check has to precede the access, as number 0 would read before the array and 10 behind it.
std::string werkzeugknopftext(int nummer) {
    if (nummer < 1 || nummer > 9) return {};
    return std::string(knopftexte[nummer - 1]);
}

// Searches by the stored index and not by position, so rows can be rearranged without changing
// which text a button gets. An unknown index gives an empty string.
std::string menueknopftext(int index) {
    for (const Menueknopf& m : menueknoepfe)
        if (m.index == index) return std::string(m.text);
    return {};
}

// Buttons 8 and 9 have no menu, so their numbers are ignored like those out of range.
void menueoeffnen(int nummer) {
    if (nummer < 1 || nummer > 7) return;
    blattsteuer("Coolbar1").menueoeffnen(nummer);
}

// Any width other than exactly `blattbreite` offers button 1, the way back to the original size;
// the original width offers button 10. The two conditions are opposites, so one of the pair is
// visible whatever the width. This agrees with `normalgroesse`, which sets `blattbreite` and shows
// button 10.
void groessenknoepfesetzen(int breite) {
    Formular& f = form1();
    f.steuer("men", 1).sichtbarsetzen(breite != blattbreite);
    f.steuer("men", 10).sichtbarsetzen(breite == blattbreite);
}

// Entry for a button click. Button 20 only flips its switch and returns, so neither the open list
// `Kcombo` nor `tastenzahl` is touched and no month is saved. For the others, both are reset
// first, and `befehlscode` must be set before `menueiconauswerten`, which takes no argument.
void menueknopfklicken(int index) {
    if (index == 20) {
        folgemonateumschalten();
        return;
    }
    blattsteuer("Kcombo").sichtbarsetzen(false);
    tastenzahl = 0;
    befehlscode = index;
    menueiconauswerten();
}

// Moves only controls without a container, since the others go along with theirs. That loop has to
// come before the bars are created, or they would be pushed down as well. `Calculator` and
// `nichtkürzen` are used further down and must be on the form by then.
void werkzeugleisteanlegen(Formular& f) {
    // The sheet moves down below the two bars, and the window grows by them.
    for (Steuerelement* s : f.steuerelemente())
        if (s->behaelter() == nullptr) s->obensetzen(s->oben() + leistenhoehe);
    f.hoehesetzen(f.hoehe() + leistenhoehe);
    // Common width of both bars, read once from the form.
    const int32_t breite = f.breite() - 120;

    Steuerelement& leiste = f.anlegen(Steuerart::werkzeugleiste, "Coolbar1");
    leiste.lagesetzen(0, 0, breite, werkzeughoehe);
    // The order of adding matters: seven menus, then date, then help. The handlers and
    // `knopftexte` count the buttons from 1 to 9 in just this order.
    for (int nummer = 1; nummer <= 7; ++nummer) {
        Werkzeugknopf knopf;
        knopf.text = knopfbeschriftungen[nummer - 1];
        for (const Eintrag& e : menueeintraege)
            if (e.knopf == nummer) knopf.menue.push_back({std::string(e.code), std::string(e.text)});
        leiste.werkzeugknopfhinzufuegen(std::move(knopf));
    }
    leiste.werkzeugknopfhinzufuegen(Werkzeugknopf{programmdatum(), "", {}});
    leiste.werkzeugknopfhinzufuegen(Werkzeugknopf{"", "hilfe", {}});
    // `menueauswertung` takes no argument and reads its command from `zwischentext`.
    leiste.beiMenuewahl([](Steuerelement&, const std::string& code) {
        zwischentext = code;
        menueauswertung();
    });
    // Hovering writes `zwischentext` too, so a value kept there does not survive the mouse passing
    // over a menu. The choice itself sets the code anew and does not rely on this one.
    leiste.beiMenuezeigen([](Steuerelement&, const std::string& code) {
        zwischentext = code;
        const std::string text = menueeintragtext(code);
        if (!text.empty()) tipzeigen(text);
    });
    leiste.beiKnopfklick([](Steuerelement&, int nummer) { werkzeugknopfgeklickt(nummer); });
    leiste.beiKnopfzeigen([](Steuerelement&, int nummer) {
        if (nummer >= 1 && nummer <= 9) tipzeigen(werkzeugknopftext(nummer));
    });

    // Container of the icons, the memo field and the key display; their positions count from its
    // upper left corner, not from the window's.
    Steuerelement& traeger = f.anlegen(Steuerart::tafel, "Iconträger");
    traeger.lagesetzen(0, werkzeughoehe, breite, leistenhoehe - werkzeughoehe);
    // Left edge of the next button, moved on at the end of each pass: index 0 stands at 60, index
    // 1 at 420, index 2 at 780.
    int32_t links = 60;
    for (const Menueknopf& m : menueknoepfe) {
        // These two rows get no control. They keep their place in the numbering, and code 23 still
        // has a branch in `menueiconauswerten`.
        if (m.index == 22 || m.index == 23) continue;
        Steuerelement& k = f.anlegen(Steuerart::knopf, "men", m.index);
        k.behaeltersetzen(&traeger);
        const int32_t b = m.index == 20 ? 900 : knopfbreite - 30;
        // Top 15 and a height reduced by 30 leave a margin of 15 above and below.
        k.lagesetzen(links, 15, b, leistenhoehe - werkzeughoehe - 30);
        if (m.index == 20) {
            k.beschriftungsetzen("-->DEZ");
        } else {
            k.bildnamesetzen(m.bild);
        }
        // One of the two window-size buttons is offered at a time; the start chooses by the
        // stored width.
        if (m.index == 1) k.sichtbarsetzen(false);
        // Button 10 takes up no room of its own. It is first laid at 3660, and as the edge does
        // not move on, button 11 gets 3660 too and follows button 9 at 3300 without a hole.
        if (m.index != 10) links += b + 30;
    }
    // Brings button 10 from under button 11 to its real place at 420, on top of button 1. Skipping
    // this would leave two buttons on one spot as soon as 10 is visible.
    f.steuer("men", 10).linkssetzen(f.steuer("men", 1).links());
    Steuerelement& memo = f.anlegen(Steuerart::betragsfeld, "mencalc");
    memo.behaeltersetzen(&traeger);
    memo.lagesetzen(links + 60, 15, 1200, leistenhoehe - werkzeughoehe - 30);
    // The calendar shares the calculator's panel; the pad's keys and it take turns.
    Steuerelement& kalender = f.anlegen(Steuerart::kalender, "Kalender");
    // `steuer` gives a reference, so the panel has to exist already. The position set next is
    // provisional, as `kalenderumschalten` centres the calendar at each opening; the size 2160 by
    // 2280 is kept and used for that.
    kalender.behaeltersetzen(&f.steuer("Calculator"));
    kalender.lagesetzen(0, 0, 2160, 2280);
    kalender.sichtbarsetzen(false);
    Steuerelement& stand = f.anlegen(Steuerart::beschriftung, "Tastenstand");
    stand.behaeltersetzen(&traeger);
    // The offset is the memo field's 60 plus its width of 1200 plus a gap of 60. Whoever widens
    // the memo field has to change this as well.
    stand.lagesetzen(links + 1320, 45, 900, leistenhoehe - werkzeughoehe - 60);

    // One handler serves the whole array; the index of the clicked button selects the command.
    f.feld("men").beiKlick([](Steuerelement& s) { menueknopfklicken(s.index()); });
    f.feld("men").beiMauseintritt([](Steuerelement& s) {
        if (s.index() >= 0 && s.index() <= 24) tipzeigen(menueknopftext(s.index()));
    });
    // The flag is raised before the key is sent, so what F4 sets off already finds it set.
    memo.beiFokuserhalt([](Steuerelement&) {
        eingabemerker = true;
        tastesenden(taste::f4);
    });
    // The first change after the focus came lowers the flag again; later changes find it down and
    // do nothing.
    memo.beiAenderung([](Steuerelement&) {
        if (eingabemerker) eingabemerker = false;
    });
    // The memo field is not a button of the array `men`, so its text stands here and not in
    // `menueknoepfe`; its F22 has nothing to do with index 22.
    memo.beiMauseintritt([](Steuerelement&) {
        tipzeigen(" f22 Memofeld: Hier können Sie einen Betrag eintragen, den Sie nicht vergessen möchten.");
    });
    nettobruttoknoepfesetzen(f);
    f.steuer("nichtkürzen").beiMauseintritt([](Steuerelement&) {
        tipzeigen("Bei \"X\" werden die Freibeträge für Steuer und ZVK sowie die Beitragsbemessungsgrenzen im Verhältnis der "
                  "Tagesangaben gekürzt. ");
    });
}

}  // namespace soldara
