/*
 * Produces the footer help for an option button from the row number and the case's settings in
 * Fallkopf. zeilenerklaerungzeigen formats the button, fetches the text from zeilenerklaerungtext
 * and hands it to the footer. zeilenerklaerungtext puts the line-number prefix before what
 * optionsfelderklaerung finds, which tries rows with special conditions first and then a table
 * keyed by row and pay scheme. A row without an explanation for the current settings leaves the
 * shared zwischentext as it was, so the result depends on earlier calls as well as on the
 * arguments.
 */
#include "mainwindow/zeilen/zeilenerklaerung.h"

#include <vector>

#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/zeilenverweise.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/listenhilfe.h"
#include "mainwindow/zeilen/listenladen.h"
#include "platform/fenster.h"

namespace soldara {

// Keeps its value between calls: zeilenerklaerungtext overwrites it when a row has an explanation,
// an empty one included, and otherwise reads back what is there. As the header exports it, a write
// elsewhere also changes the text shown for a row without its own explanation.
std::string zwischentext;

namespace {

// Row, pay schemes von..bis (-1: any), text.
struct Erklaerung {
    // Both ends of the range count, so 10 to 19 covers schemes 10 and 19. A negative von makes the
    // entry fit whatever the scheme is, and bis is then not looked at.
    int zeile, von, bis;
    std::string text;
};

// Shared by row 1's table entries for schemes 25 to 27 and 37 and by the exception for federal
// civil servants in optionsfelderklaerung, so a change of wording reaches both.
const std::string datumnurinformation =
    "Bedeutung des Datums im benachbarten Datumsfeld. Das Datum dient nur der Information und wird bei keiner Berechnung verwendet.";

// The number of the line a text names, as the sheet shows it.
std::string z(Verweis v) { return zeilenverweis(v); }

// Built once: the texts take the line numbers they name from the table of line references.
const std::vector<Erklaerung>& erklaerungen() {
    // The search takes the first entry that fits, so a narrow range must stand before a general
    // entry of the same row: row 19 with scheme 15 gets the text for 10 to 21, with scheme 3 the
    // empty one after it. An empty text and a gap are different results. Row 11 with scheme 6 has
    // an empty entry and shows just its number; row 1 with scheme 5 fits no entry and yields
    // nothing, so the previous explanation stays.
    static const std::vector<Erklaerung> tabelle = {
    {0, -1, -1, "(n01) Bestimmt, welche der gespeicherten Berechnungen angezeigt werden soll. Ermöglicht das Hinzufügen einer Berechnung."},
    {1, 0, 4, "Im benachbarten Datumsfeld können Sie den Beginn der Stufenlaufzeit für die Bestimmung der Grundgehaltsstufe in Zeile " + z(Verweis::grundgehalt) + " eingeben."},
    {1, 8, 9, "Im benachbarten Datumsfeld können Sie den Beginn der Stufenlaufzeit für die Bestimmung der Grundgehaltsstufe in Zeile " + z(Verweis::grundgehalt) + " eingeben."},
    {1, 28, 36, "Im benachbarten Datumsfeld können Sie den Beginn der Stufenlaufzeit für die Bestimmung der Grundgehaltsstufe in Zeile " + z(Verweis::grundgehalt) + " eingeben."},
    {1, 6, 7, "Keine Auswahlbox."},
    {1, 20, 21, "Keine Auswahlbox."},
    {1, 10, 19, "Ausgehend vom benachbarten Datum wird die Entgeltstufe in Programmzeile 8 bei durchschnittlicher Leistung berechnet."},
    {1, 22, 24, "Ausgehend vom benachbarten Datum wird die Entgeltstufe in Programmzeile 8 bei durchschnittlicher Leistung berechnet."},
    {1, 25, 27, datumnurinformation},
    {1, 37, 37, datumnurinformation},
    {2, -1, -1, "Stellt nachfolgende Zeilen mit landesspezifischen Funktionen (West/Ost-Tarife, Krankenkasse, Kirchensteuersatz u.a.) entsprechend ein."},
    {3, 0, 7, "Bestimmt die Höhe der familienbezogenen Anteile im Familienzuschlag in Zeile " + z(Verweis::familienzuschlag) + ", insbes. bei Teilzeit."},
    {3, 8, 9, "Bestimmt die Höhe der familienbezogenen Anteile im Ortszuschlag in Zeile " + z(Verweis::familienzuschlag) + ", insbes. bei Teilzeit."},
    {3, 28, 32, "Bestimmt die Höhe der familienbezogenen Anteile im Ortszuschlag in Zeile " + z(Verweis::familienzuschlag) + ", insbes. bei Teilzeit."},
    {3, 10, 24, "\"-\" Monate = Stufenverkürzung bei überdurchschnittl. Leistung; \"+\" Monate = Stufenverlängerung bei schlechter Leistung."},
    {3, 25, 27, "Beschäftigungsdienststelle. 1. Zeile der Auswahlbox editierbar nach Klick mit rechter Maustaste."},
    {3, 33, 35, "Legt die Anzahl der Kinder fest für die Berechnung des Sozialzuschlags in Zeile " + z(Verweis::familienzuschlag) + "."},
    {4, -1, -1, "Wählt die Art des Dienstverhältnisses und füllt die nachfolgenden Zeilen mit den entsprechenden Vorgaben."},
    {5, 5, 5, ""},
    {5, 20, 21, ""},
    {5, 25, 27, ""},
    {5, 36, 37, ""},
    {5, 0, 4, "Wählt die Besoldungsgruppe aus und schlägt in Zeile " + z(Verweis::dienstbezeichnung) + " eine Amtsbezeichnung vor."},
    {5, 6, 8, "Wählt die Besoldungsgruppe aus und schlägt in Zeile " + z(Verweis::dienstbezeichnung) + " eine Amtsbezeichnung vor."},
    {5, 9, 9, "Wählt die Vergütungsgruppe aus und schlägt in Zeile " + z(Verweis::dienstbezeichnung) + " eine Dienstbezeichnung vor."},
    {5, 28, 32, "Wählt die Vergütungsgruppe aus und schlägt in Zeile " + z(Verweis::dienstbezeichnung) + " eine Dienstbezeichnung vor."},
    {5, 10, 19, "Wählt die Entgeltgruppe aus und schlägt in Zeile " + z(Verweis::dienstbezeichnung) + " eine Dienstbezeichnung vor."},
    {5, 22, 24, "Wählt die Entgeltgruppe aus und schlägt in Zeile " + z(Verweis::dienstbezeichnung) + " eine Dienstbezeichnung vor."},
    {5, 33, 35, "Wählt die Lohngruppe aus und schlägt in Zeile " + z(Verweis::dienstbezeichnung) + " eine Dienstbezeichnung vor."},
    {6, -1, -1, "(n05) Listet die Dienstbezeichnungen zur Auswahl auf. Die Auswahl hat derzeit noch keine Wirkung auf die Berechnung."},
    {7, 0, 9, "Legt die Altersstufe fest, unabhängig von der Vorgabe in Zeile " + z(Verweis::datumsfeld) + "."},
    {7, 28, 37, "Legt die Altersstufe fest, unabhängig von der Vorgabe in Zeile " + z(Verweis::datumsfeld) + "."},
    {7, 10, 25, "Legt die Entgeltstufe fest, unabhängig von der Vorgabe in Zeile " + z(Verweis::datumsfeld) + "."},
    {7, 26, 27, ""},
    {8, 0, 7, "Bestimmt den Familienzuschlag aufgrund der Familienverhältnisse und der Einstellung in Zeile " + z(Verweis::familienstand) + "."},
    {8, 8, 9, "Bestimmt den Ortszuschlag aufgrund der Familienverhältnisse und der Einstellung in Zeile " + z(Verweis::familienstand) + "."},
    {8, 28, 32, "Bestimmt den Ortszuschlag aufgrund der Familienverhältnisse und der Einstellung in Zeile " + z(Verweis::familienstand) + "."},
    {8, 10, 24, "Zeigt den besitzstandsgesicherten Ortszuschlag aus der TVöD-Überleitung an. Änderung nur in den Stammdaten."},
    {8, 33, 35, "Bestimmt den Sozialzuschlag aufgrund der Anzahl der Kinder."},
    {8, 36, 37, ""},
    {9, 0, 5, "Wechselt zwischen der Vorgabe des Betrags durch das Programm und der manuellen Eingabemöglichkeit."},
    {9, 8, 37, "Wechselt zwischen der Vorgabe des Betrags durch das Programm und der manuellen Eingabemöglichkeit."},
    {9, 6, 7, "Diese Zeile hat nur eine Bedeutung für Beamte, die von der BesO A/B in die BezO F übergeleitet wurden (frühestens 1.1.2008)."},
    {10, -1, -1, "Wählt die Höhe der VWL aus."},
    {11, 0, 4, "Leistungsbelohnung durch vorzeitigen Aufstieg in den Altersstufen - oder das Gegenteil."},
    {11, 8, 9, "Leistungsbelohnung durch vorzeitigen Aufstieg in den Altersstufen - oder das Gegenteil."},
    {11, 28, 32, "Leistungsbelohnung durch vorzeitigen Aufstieg in den Altersstufen - oder das Gegenteil."},
    {11, 5, 7, ""},
    {11, 20, 27, ""},
    {11, 33, 37, ""},
    {15, -1, -1, "Verwenden Sie zur Berechnung der Mehrarbeitsvergütung und der Zeitzuschläge den Assistenten A oder B (z.B. A für Angestellte, B für Beamte)."},
    {16, -1, -1, "Verwenden Sie zur Berechnung der Mehrarbeitsvergütung und der Zeitzuschläge den Assistenten A oder B (z.B. A für Angestellte, B für Beamte)."},
    {17, 0, 9, "Wechselt zwischen manuellen Eingabe des Urlaubsgelds und Einsteuerung durch das Programm."},
    {17, 25, 37, "Wechselt zwischen manuellen Eingabe des Urlaubsgelds und Einsteuerung durch das Programm."},
    {17, 10, 24, "Im TVöD gibt es kein Urlaubsgeld."},
    {18, -1, -1, ""},
    {19, 10, 21, "(n20) Die Einmalzahlungen für 2005 nach dem TVÜ können ausgewählt werden."},
    {19, -1, -1, ""},
    {20, -1, -1, "Der Monat ergibt sich aus der Einstellung in der Schaltfläche \"Zeitraum\"."},
    {22, -1, -1, "Schaltet zur Berechnung des Altersteilzeitgehalts um. Ermöglicht auf Pos. 2 die Berechnung gekürzter Ruhegehälter."},
    {23, -1, -1, "Einstellungen \"Freibetrag\", \"Zurechnungsbetrag\", \"Versorgungsbezüge\" für die Berechnung der Steuern."},
    {24, -1, -1, "(n25) Die Sachbezüge werden in die Berechnung der Abzüge einbezogen. "},
    {26, -1, -1, "Vom Beschäftigten allein zu tragende SV-Beiträge. Die SV-Beiträge in Zeile " + z(Verweis::kvbeitrag) + " und " + z(Verweis::pvbeitrag) + " werden je zur Hälfte von AG und AN getragen."},
    {27, -1, -1, "(n28) Weist dem Bediensteten eine Kostenstelle zu. Dies ermöglicht mit nebenstehendem Icon eine nach Kostenstellen gegliederte Kostenübersicht."},
    {28, -1, -1, "Wählt das Bekenntnis für den Lohnsteuernachweis."},
    {29, -1, -1, "Wählt zwischen der Allgemeinen und Besonderen Lohnsteuertabelle."},
    {30, -1, -1, "Schaltet den Lohnsteuer-Jahresausgleich des Arbeitgebers im Dezember ein und aus."},
    {31, -1, -1, "Schaltet den Altersfreibetrag für die Lohnsteuerberechnung ein bzw. aus."},
    {32, -1, -1, "Voreinstellung für die Berechnung der Abzüge."},
    {34, -1, -1, "Angabe der Kinderzahl, für die Kindergeld zu zahlen ist."},
    {35, -1, -1, "Ermöglicht die Umstellung auf manuelle Eingabe."},
    {36, -1, -1, "Ermöglicht die Umstellung auf manuelle Eingabe."},
    {38, -1, -1, "Legt die Art der Berechnung des PV-Beitrags fest."},
    {39, -1, -1, "Legt die Art der Berechnung des RV-Beitrags fest."},
    {40, -1, -1, "Legt die Art der Berechnung des AV-Beitrags fest."},
    {41, -1, -1, "Legt den vom AN zu tragenden Anteil an der ATV-Umlage (U) bzw. am Kapitalbeitrag (K) fest."},
    {45, -1, -1, "Bei \"AUSZAHLUNG\" werden die Beträge in den Feldern " + z(Verweis::einbehalte) + " bis " + z(Verweis::einbehalteende) + " in die Summe einbezogen, bei \"NETTOGEHALT\" nicht."},
    {46, -1, -1, "Wählt eine Krankenkassen und gibt deren KV-Beitragssatz in Zeile " + z(Verweis::kvart) + " vor."},
    {47, -1, -1, "(n26) Bis zum eingegebenen Betrag bleibt das Bruttogehalt von allen Abzügen (ATV, SV, Steuern) verschont; z.B. bei nebenberufl. Übungsleitern, Pflegekräften u.ä."},
    {49, -1, -1, "Berechnung des Ruhegehalts"},
    {50, -1, -1, "Wählt die Lohnsteuerklasse für die Berechnung der Steuern in Zeile " + z(Verweis::lohnsteuer) + ", " + z(Verweis::soli) + ", " + z(Verweis::kirchensteuer) + ". A68 öffnet die Auswahl der KFB"},
    {52, -1, -1, "Bestimmt die Art des KV-Beitragssatz der Kasse in Zeile " + z(Verweis::krankenkasse) + ". A74 öffnet die Auswahl des Beitragssatzes."},
    };
    // The static is filled on the first call, so the line references are asked for then and stay
    // in the texts for the rest of the run; a later change of the references would not reach them.
    return tabelle;
}

// Indexed by the setting of row 25, the last text standing for settings from 5 upwards. Unlike the
// table above, these strings are built during static initialisation, so menueverweis and
// zeilenverweis must be able to answer that early.
const std::string kassentexte[6] = {
    "Gesamtumlagesatz = AG-Anteil + AN-Anteil   o h n e   steuerfreien Sanierungszuschuß des AG. Letzterer ist im AG-Aufwand derzeit nicht enthalten !!!",
    "Berechnet die Umlage zur Pensionskasse für Beamte und weist diese bei den Arbeitgeberaufwendungen aus. Sonst keine Auswirkungen.",
    "Umlage des AG an kapitalgedeckten ATV-Pensionsfonds bis 4 % des Entgelts: steuer- und sv-beitragsfrei, Ausweisung nur beim AG-Aufwand.",
    "Manuelle Eingabe des Versorgungsaufwands. Er wird nur als AG-Aufwand ausgewiesen.",
    "Bei Beamten ist Maßstab für die Versorgungsumlage die Besoldung im Juli. Formel: 12 * (Grundgehalt + Familienzuschlag + Allg. Zulage) * Teilzeitfaktor ",
    "Auswahl der Zusatzversorgungskasse. Die hinterlegten Umlagesätze können nur im Menü " +
        menueverweis(Menueverweis::zusatzversorgung) + " verändert werden. Ein in Zeile " + z(Verweis::zusatzkasse) +
        " eingegebener Umlagesatz gilt nur für diesen Fall; 0 oder ein leeres Feld stellt den Umlagesatz der Kasse wieder her.",
};

}  // namespace

// The special rows are tested before the table, since their text depends on more than row and
// scheme. Rows 12 to 14, 21, 25 and 42 to 44 have no table entries, while rows 1 and 31 fall back
// to the table when their special condition does not hold.
std::optional<std::string> optionsfelderklaerung(int k) {
    const int p = Fallkopf[4];
    if ((k >= 12 && k <= 14) || (k >= 42 && k <= 44)) {
        // The number in the text is one above k here, row 12 giving n13, but two above k for rows
        // 42 to 44, row 42 giving n44. The two groups therefore cannot share one formula.
        if (k <= 14) return "(n" + std::to_string(k + 1) + ") Öffnet eine Liste mit 108 Zulagen. Bei der Auswahl hilft der Zulagenassistent (Icon Lupe).";
        return "(n" + std::to_string(k + 2) +
               ") Wählt unter den Bezeichnungen für den Einbehalt aus. Ab Pos. 25 erfolgt pauschale Versteuerung durch den AG.";
    }
    // Both branches return, which is why the table has no entry of row 11 for schemes 10 to 19.
    // Settings up to 3, a negative one included, get the first text and those from 4 on the
    // second.
    if (k == 11 && p >= 10 && p <= 19) {
        if (Fallkopf[11] <= 3)
            return "Ein TVöD-Leistungsentgelt wird erst ab 1.1.2007 eingeführt. Solange werden hier Besitzstandszulagen abgewickelt.";
        return "Wurden beide Ehegatten in den TVöD übergeleitet, steht der hälftige Verheiratetenzuschlag auch bei Teilzeit ungekürzt zu.";
    }
    // Settings 0 to 2 share one text and 3 has its own. A negative setting or one above 3 gives
    // nothing, so zeilenerklaerungtext repeats the explanation built before.
    if (k == 21) {
        if (Fallkopf[21] >= 0 && Fallkopf[21] <= 2) return "Läßt die Einstellung der Teilzeit nach Stunden, Prozentsätzen und sonstigen Anteilen zu.";
        if (Fallkopf[21] == 3)
            return " Bei \"Ruhegehalt\" wird der Betrag in Zeile 23 bei der Berechnung der Steuern als Versorgungsbezug behandelt.";
        return std::nullopt;
    }
    // With a caption present, the amount beside the button is not what the button sets, so the
    // text explains both and reads the current choice from the selection list. With this caption
    // and the one tested next both empty, the row falls through to its table entry.
    if (k == 31 && !versorgungsbeschriftung().empty()) {
        // The caption names the allocation; the choice the button opens is said here.
        return "Der Betrag ist der Versorgungsaufwand des Dienstherrn (nur AG-Aufwand). Die Schaltfläche wählt den "
               "Altersfreibetrag für die Lohnsteuer, eingestellt: " +
               trimmen(auswahleintrag(31, Fallkopf[31])) + ".";
    }
    // Reached only when versorgungsbeschriftung is empty, so with both captions present the text
    // about the pension cost wins over this one.
    if (k == 31 && !zusatzumlagebeschriftung().empty()) {
        return "Der Betrag ist die Umlage des Arbeitgebers zur Zusatzversorgung (nur AG-Aufwand). Die Schaltfläche "
               "wählt den Altersfreibetrag für die Lohnsteuer, eingestellt: " +
               trimmen(auswahleintrag(31, Fallkopf[31])) + ".";
    }
    // Federal civil servants rise by experience from July 2009 on: the date of the first kind (of
    // every kind for judges) no longer moves the step, and the line says so rather than promise it.
    if (k == 1 && (Fallkopf[2] == 3 || Fallkopf[2] == 17) && (p == 4 || (p == 0 && Fallkopf[1] == 0)) && auswahl::ab(2009, 6))
        return datumnurinformation;
    if (k == 25) {
        // A negative setting must be caught before the index is formed. Settings above 5 are
        // folded onto the last text: 2 picks kassentexte[2], 9 picks kassentexte[5].
        int e = Fallkopf[25];
        if (e < 0) return std::nullopt;
        return kassentexte[e >= 5 ? 5 : e];
    }
    for (const Erklaerung& e : erklaerungen())
        if (e.zeile == k && (e.von < 0 || (p >= e.von && p <= e.bis))) return e.text;
    return std::nullopt;
}

// Works for rows 0 to 53; any other number returns an empty string before optionsfelderklaerung
// runs, so zwischentext is left untouched. Rows 50, 51 and 53 carry fixed line numbers instead of
// asking zeilennummertext, row 50 giving a34.
std::string zeilenerklaerungtext(int k) {
    std::string vorsatz;
    if (k >= 0 && k <= 49)
        vorsatz = " a" + zeilennummertext(k) + ". ";
    else if (k == 50)
        vorsatz = " a34. ";
    else if (k == 51)
        vorsatz = " a68. ";
    else if (k == 52)
        vorsatz = " a" + zeilennummertext(52) + ". ";
    else if (k == 53)
        vorsatz = " a74. ";
    else
        return "";
    // The test is for the presence of a value, not for a non-empty string. An empty explanation is
    // stored and clears the previous one, so a row without its own text visited next shows just
    // its prefix.
    if (auto text = optionsfelderklaerung(k)) zwischentext = *text;
    return vorsatz + zwischentext;
}

void zeilenerklaerungzeigen(int k) {
    Steuerelement& knopf = blattsteuer("z", k);
    knopf.fettsetzen(true);
    if (k == 3) {
        int p = Fallkopf[4];
        // The hand is the pointer for schemes 6, 7, 25 to 27, 36 and 37. The arrow is set
        // explicitly for the others, because the scheme can change between two visits and the hand
        // would otherwise remain.
        bool rechtsklick = p == 6 || p == 7 || (p >= 25 && p <= 27) || p == 36 || p == 37;
        knopf.mauszeigersetzen(rechtsklick ? Mauszeiger::hand : Mauszeiger::pfeil);
    }
    tipzeigen(zeilenerklaerungtext(k));
}

}  // namespace soldara
