// Its notes read the figures the reimbursement view shows, so the letter and the window agree.

#include "calculators/altersteilzeit/atzhinweisdruck.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "calc/rechenstand.h"
#include "calculators/altersteilzeit/altersteilzeit.h"
#include "calculators/altersteilzeit/atzprogression.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

// Prints the one-page letter that explains a part-time-retirement month in five numbered notes.
// briefdrucken refreshes the proviso's figures, then sends the page from top to bottom to one
// shared printer object, so the order of the calls is the order on paper. The reimbursement and
// contribution amounts are not computed here: V reads them from the variant table and betragbis
// sets them flush. Font, bold and the note buffer are shared state that one step leaves for the
// next. A failed print comes back as a result and ends in a message box.
constexpr int links = 10, text = 13;  // headings and the indented body

// The column comes first, then the row: V(13, 8) is row 8 of column 13. The month's computation
// must have filled the table before the letter starts.
Festkomma V(int spalte, int zeile) { return variantenzelle(spalte, zeile); }
std::string zahl(Festkomma euro) { return zahlformatieren(euro.alsdouble(), "###,##0.00"); }

// Called without the second argument `true`, drucken ends the line itself, so successive calls
// stack downwards; the amount helpers pass `true` to stay on the line.
void zeile(int spalte, const std::string& inhalt) { drucker().drucken({Tab(spalte), inhalt}); }
void leerzeile() { zeile(text, ""); }
// A numbered note: its bold heading, then its sentences indented.
void abschnitt(const char* ueberschrift, std::initializer_list<const char*> saetze) {
    // Bold is switched off after the heading whatever it was before, so a caller that wants bold
    // text after a note has to set it again.
    Drucker& d = drucker();
    d.fettsetzen(true);
    zeile(links, ueberschrift);
    d.fettsetzen(false);
    for (const char* satz : saetze) zeile(text, satz);
}

// The amount in the fixed-pitch font, its last digit in column `ende`, then `einheit`.
void betragbis(int ende, Festkomma euro, const char* einheit) {
    Drucker& d = drucker();
    // The number is formatted first because its length decides where it starts. With `ende` 69 and
    // eight characters such as 1.234,56 the start is 69 + 1 - 8 = 62, so the last digit lands in
    // 69 and the unit follows to the right of it.
    const std::string z = zahl(euro);
    d.schriftnamesetzen("courier new");
    d.drucken({Tab(ende + 1 - static_cast<int>(zeichenanzahl(z))), z + einheit}, true);
    // The letter's text font comes back here, otherwise the next label would be printed in the
    // fixed-pitch font.
    d.schriftnamesetzen("times new roman");
}

// Label and amount share one line: both are printed with the line held open, and only the last
// call ends it.
void betragszeile(const std::string& label, Festkomma euro) {
    drucker().drucken({Tab(text), label}, true);
    betragbis(69, euro, " EURO");
    drucker().zeilenende();
}

// The table of the progression proviso: the first amount column ends at 46, the three tax
// columns at 58, 69 and 80.
void progressionstabelle() {
    Drucker& d = drucker();
    // `zellen` holds rows of variant column 10, one for each amount column, and -1 leaves that
    // column blank. The first entry prints V(10, 9) up to column 46, V(10, 13) up to 58, V(10, 20)
    // up to 69 and V(10, 23) up to 80. `satz` marks the row whose figure is a percentage.
    struct Zeile { const char* label; int zellen[4]; bool satz; };
    constexpr Zeile zeilen[] = {
        {"Steuerpflichtiges Monatseinkommen", {9, 13, 20, 23}, false},
        {"+ Aufstockungsbeträge nach TV ATZ", {12, -1, -1, -1}, false},
        {"= maßgebl. zu versteuerndes Einkommen", {14, -1, -1, -1}, false},
        {"darauf entfallende Lohnsteuer", {15, -1, -1, -1}, false},
        {"Durchschnittlicher Steuersatz", {16, -1, -1, -1}, true},
        {"Wird dieser Steuersatz angewandt auf   ", {9, -1, -1, -1}, false},
        {"ergeben sich ", {-1, 17, 21, 24}, false},
        {"= Nachbelastung je Monat und je Steuerart", {-1, 18, 22, 25}, false},
        {"= Nachbelastung je Monat insgesamt", {26, -1, -1, -1}, false},
    };
    constexpr int enden[4] = {46, 58, 69, 80};
    for (const Zeile& z : zeilen) {
        d.drucken({Tab(text), z.label}, true);
        for (int i = 0; i < 4; ++i)
            if (z.zellen[i] >= 0) betragbis(enden[i], V(10, z.zellen[i]), z.satz ? " %" : " EURO");
        // The last row leaves its line open; the leerzeile that the caller prints next carries on
        // from there.
        if (&z != &zeilen[std::size(zeilen) - 1]) d.zeilenende();
    }
}

// The name is taken from the main window's caption field `z`, not from the records. Without that
// window or field the result is empty and the heading is printed without a name.
std::string fallname() {
    Steuerelement* s = formulargeladen("form1") ? formular("form1").suchen("z", 0) : nullptr;
    return s ? trimmen(s->beschriftung()) : std::string();
}

Druckergebnis briefdrucken() {
    // This has to come before the table of note 4, which prints cells of variant column 10. The
    // letter can be printed without the progression window ever having been opened, so it cannot
    // rely on that window's call.
    progressionberechnen();
    Drucker& d = drucker();
    berichtbeginnen();
    d.ausrichtungsetzen(Ausrichtung::hochformat);
    schriftsetzen("times new roman", 11);
    d.zeilenende();
    d.drucken({Tab(links), trimmen(briefkopf[0]), Tab(90), briefkopfdatum(true)});
    // Cut to 40 characters, counted as characters and not bytes, so an umlaut is not split.
    d.drucken({Tab(links), zeichenanfang(briefkopf[1], 40)});
    d.zeilenende();
    d.zeilenende();

    schriftsetzen("times new roman", 12, true);
    d.drucken({Tab(9), "Berechnung des Gehalts für  " + fallname() + "  bei Altersteilzeitarbeit"});
    d.drucken({Tab(9), "- ohne Gewähr -"});
    d.schriftgroessesetzen(11);
    leerzeile();
    // Bold ends with the heading block; from here on abschnitt switches it for its own headings.
    d.fettsetzen(false);
    zeile(links, "Sie erhalten die o.g. Berechnung auf beiliegendem Blatt. Bitte beachten Sie folgende Hinweise:");
    zeile(links, "");

    using Betraege = std::initializer_list<std::pair<std::string, Festkomma>>;
    abschnitt("1. Aufstockung der Beiträge zur Rentenversicherung durch den Arbeitgeber",
              {"Der Arbeitgeber entrichtet zusätzliche Beiträge zur Rentenversicherung.", "Die Beiträge werden wie folgt berechnet:"});
    // The additional base as the law forms it: 80 % of the regular pay, at most up to 90 % of the
    // ceiling.
    for (const auto& [label, betrag] : Betraege{
             {"Regelarbeitsentgelt (Teilzeit-Entgelt ohne Einmalzahlungen, max. BBG)", V(12, 1)},
             {"davon 80 % =", V(12, 4)},
             {"höchstens 90 % der BBG abzüglich Regelarbeitsentgelt", V(12, 0)},
             {" = vom AG zusätzlich zu versichernder Betrag", V(12, 5)},
             {"Bei einem Beitragssatz von " + rentensatztext() + " % ergibt sich ein zusätzlicher Beitrag von", V(12, 6)}})
        betragszeile(label, betrag);

    leerzeile();
    abschnitt("2. Erstattungen nach dem Altersteilzeitgesetz (AtG)",
              {"Unter den im AtG genannten Voraussetzungen ergeben sich folgende Erstattungsansprüche",
               "des Arbeitgebers an das Arbeitsamt:"});
    for (const auto& [label, betrag] : Betraege{{"a) Aufstockung um 20 % des Regelarbeitsentgelts = ", V(10, 6)},
                                                {"b) Aufstockung auf 70 % des Vollzeit-Nettoentgelts =", V(10, 7)},
                                                {"c) Zusätzliche Beiträge zur Rentenversicherung ", V(13, 8)},
                                                {"Summe", V(10, 8)}})
        betragszeile(label, betrag);

    leerzeile();
    abschnitt("3. Steuerfreibeträge", {"Ein Steuerfreibetrag führt zu einem höheren Nettogehalt und vermindert dadurch die",
                                       "Aufstockungsbeträge. Bitte bedenken Sie, ob es für Sie günstiger ist, die steuermindernden",
                                       "Umstände erst bei der Steuererklärung geltend zu machen."});

    leerzeile();
    abschnitt("4. Progressionsvorbehalt nach § 32 b Abs. 1 Buchst. g EStG",
              {"Die Aufstockungsbeträge nach dem Altersteilzeitgesetz unterliegen dem Progressionsvorbehalt.",
               "Die aus diesem Grund zu zahlenden Steuern können erst bei der Einkommensteuerveranlagung",
               "ermittelt werden. Zur Abschätzung kann Ihnen folgende Berechnung dienen:"});
    // These heads are set in the proportional font and therefore have Tab positions of their own;
    // the amounts beneath are set in Courier New and end at 58, 69 and 80. Moving one set of
    // columns means adjusting the other by eye.
    d.drucken({Tab(text), "", Tab(80), "Lohnsteuer", Tab(96), "Soli.Zuschl.", Tab(113), "Ki.-Steuer"});
    progressionstabelle();

    leerzeile();
    abschnitt("5. Kirchensteuer", {"Bei der Berechnung des pauschalierten Bruttoentgelts als Basis für die Aufstockungsbeträge",
                                   "wird eine Zugehörigkeit zu einer Kirche und ein Kirchensteuersatz von 8 % zugrunde gelegt.",
                                   "Bei Personen, die nicht kirchensteuerpflichtig sind, wird das höhere Nettoentgelt durch",
                                   "einen entsprechend niedrigeren Aufstockungsbetrag ausgeglichen. Eine Person erhält also",
                                   "den gleichen   A u s z a h l u n g s b e t r a g , unabhängig von ihrer Kirchensteuerpflicht."});

    leerzeile();
    zeile(8, "   Bitte wenden Sie sich wieder an uns, wenn Sie Fragen haben. Wir beraten Sie gerne.");

    // notizdrucken takes no arguments: column and text are handed over in the globals
    // `notizspalte` and `notizpuffer`, so both must be set before the call.
    notizspalte = links;
    d.fettsetzen(true);
    notizpuffer = stammsatz.bemerkungabrechnung;
    notizdrucken();
    d.zeilenende();
    d.fettsetzen(false);
    // The buffer is filled again for the second note, this time in plain type. It still holds the
    // closing text after the letter is done.
    notizpuffer = schlusstext;
    notizdrucken();
    // Success or failure of the print is read from this one result; the calls above are not
    // checked one by one.
    return d.dokumentbeenden();
}

}  // namespace

void atzhinweisdrucken() {
    const Druckergebnis e = briefdrucken();
    if (!e.ok) meldung("Der Hinweis wurde nicht gedruckt.\n" + e.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

// The panel calls the letter through this slot, so the registration has to run before the button
// is used.
void atzhinweisregistrieren() { tablettdienste.atzhinweisdrucken = atzhinweisdrucken; }

}  // namespace soldara
