// The option box's settings per sheet row: where the grid starts, how many entries it offers,
// which are hidden or coloured, and the help and note texts by pay scheme, Land, year and month.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "calc/besoldungsindex.h"
#include "calc/lohnsteuer.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "common/zeilenverweise.h"
#include "common/arbeitsstand.h"
#include "common/blattzeilen.h"
#include "common/auswahllisten.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/auswahlboxzeilen.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenhilfe.h"
#include "mainwindow/zeilen/listenladen.h"
#include "mainwindow/zeilen/regeln.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {

using namespace auswahl;

namespace {

constexpr int32_t hellrot = 12;  // basic colour index, resolved when drawn

// Lines joined by line breaks (character 13), with none after the last.
std::string zeilen(std::initializer_list<std::string> liste) {
    std::string text;
    // A flag of its own, not a test for an empty `text`, decides on the break, so an empty first
    // line still counts: {"", "BAT"} gives "\rBAT". The help of row 3 opens with a blank line in
    // this way.
    bool erste = true;
    for (const auto& z : liste) {
        if (!erste) text += '\r';
        text += z;
        erste = false;
    }
    return text;
}

// The three helpers fill a `Boxanker` by position: button, area, twips. This one adds a button's
// top to that of its area, for a grid that starts level with the button.
Boxanker neben(int knopf, int bereich) { return {knopf, bereich, 0}; }
Boxanker bereichoben(int bereich) { return {-1, bereich, 0}; }
Boxanker fest(int twips) { return {-1, -1, twips}; }

// The 2008 note on the raise of the collective agreements.
std::string hoeherstufungshinweis() {
    // Outside 2008 the result is empty, so `datumshilfe` and `zeile7` append it without asking for
    // the year themselves. In 2008 it is empty too for schemes outside 10 to 23.
    if (arbeitsjahr != 2008) return {};
    std::string t;
    if (schema() == 11) t += "\rDie tarifliche Höherstufung zum 1. November 2008\r";
    if (zwischen(schema(), 10, 23)) t += "unterbleibt, wenn im Januar " + std::to_string(arbeitsjahr) + "\rdas Datumfeld in Zeile " + zeilenverweis(Verweis::datumsfeld) + " leer ist.";
    return t;
}

// ---- Rows 0 to 4 ---------------------------------------------------------------------------------

void zeile0(Auswahlbox& b) {
    b.gitteroben = fest(400);
    eintraegefuellen(b, fallanzahl);
    b.hilfetext = zeilen({"1. Personalfall neu anlegen:", "     auf den letzten Namen der Liste klicken",
                          "     oder Icon \"Doppelkopf\" und \"10 neue Fälle\" anklicken.", "2. Bezeichnung ändern:",
                          "     r e c h t e r   Mausklick auf Namen in Zeile 1", "3. Personalfälle durchblättern:",
                          "     Schaltflächen AUF und AB in Programmzeile 1 anklicken",
                          "4. Personalfall suchen: Icon \"Fernglas\" in Zeile 1.",
                          "5. Personalfälle sortieren: Icon \"grüne Pfeile\" in Menüzeile"});
}

std::string datumshilfe() {
    // The help is chosen by the first scheme test that matches, and each match returns at once.
    // The order therefore matters where ranges overlap, as with 20 and 21 inside 10 to 24. For
    // schemes 0 and 2 the text also depends on Land and date.
    const int s = schema();
    if (s == 0 || s == 2) {
        if (land() == 14 && arbeitsjahr >= 2011) {
            // From 2011 on Land 14 leaves here in either case: with no help before `ab(2011, 3)`
            // holds, with the four lines on the two date options after it. The general text on the
            // fictitious start of seniority below is thus for the other Länder and for earlier
            // years.
            if (!ab(2011, 3)) return {};
            return zeilen({"Für Beamte, die nach dem 31. März 2011 neu eingestellt werden,", "ist die Option in Zeile 03 zu verwenden.",
                           "Wenn für die Option in Zeile 02 ein Datum eingegeben wird,",
                           "hat dies keine Funktion, sondern dient nur als Merkposten."});
        }
        return "Die Grundgehaltsstufe in Zeile 8 richtet sich nach einem fiktiven Beginn des Dienstalters. Im allgemeinen ist "
               "dies der Monat, in dem das 21. Lebensjahr beginnt. Geben Sie diesen Monat in das nebenstehende Feld ein oder "
               "nehmen Sie den Assistenten (Icon DA) zu Hilfe. \r\r Wenn Sie kein Datum eingeben, können Sie die Einstellung "
               "in Zeile 8 manuell vornehmen.\r\rBei \"Diensteintritt (fiktiv)\" beginnt die Stufenlaufzeit am Einstellungstag "
               "in der Stufe des Anfangsgrundgehalts. Wählen Sie diese Option, wenn der Personalfall bereits von Altersstufen "
               "in Erfahrungsstufen übergeleitet ist und statt des Besoldungsdienstalters der (fiktive) Tag der Einstellung "
               "die Stufenlaufzeiten bestimmt. Dieser Tag ist der tatsächliche Einstellungstag, verschoben um Zeiten wie "
               "Grundwehrdienst oder Urlaub ohne Bezüge. Er wird gebraucht, damit spätere Stufenaufstiege automatisch "
               "erfolgen können.";
    }
    if (s == 1 || s == 3 || s == 5 || zwischen(s, 25, 27) || s == 37)
        return "Das Datum dient lediglich der Information und hat keine Funktion bei der Gehaltsberechnung.";
    if (s == 4) return "Das Datum dient ab R 3 lediglich der Information und hat keine Funktion bei der Gehaltsberechnung.";
    if (s == 6 || s == 7)
        return "Die Stufen der Bezahlung in Zeile 8 richtet sich nach einem fiktiven Beginn des Dienstalters.";
    if (s == 8 || s == 9 || zwischen(s, 28, 32))
        return "Die Stufe in Zeile 8 richtet sich nach einem fiktiven Beginn des Dienstalters. Im allgemeinen ist dies der "
               "Monat, in dem das 21. Lebensjahr beginnt. Geben Sie diesen Monat in das nebenstehende Feld ein oder nehmen Sie "
               "den Assistenten (Icon Werkzeugschlüssel) zu Hilfe.\r\rAngestellte unter 18 Jahren erhalten 85 % der Stufe 1; "
               "dies wird in Zeile 22 dargestellt.\r Wenn Sie kein Datum eingeben, können Sie die Einstellung in Zeile 8 "
               "manuell vornehmen.";
    // Schemes 20 and 21 also lie in the range 10 to 24 tested further down. If this test moved
    // below that one, trainees and interns would get the text on step shortening and former
    // workers.
    if (s == 20 || s == 21) {
        // Trainees and interns have no pay steps and were never workers: the date sets the
        // training year (or an intern's pay after the first year), and nothing shortens it.
        const std::string was = s == 20 ? "das Ausbildungsjahr" : "das Entgelt";
        return "Das Programm berechnet nach dem Einstellungsdatum " + was + " in Zeile " +
               zeilenverweis(Verweis::grundgehalt) + ".\r\rBitte lassen Sie das Feld für das Einstellungsdatum leer, wenn "
               "kein maßgebliches Einstellungsdatum bekannt ist. In diesem Fall ist " + was + " in Zeile " +
               zeilenverweis(Verweis::grundgehalt) + " manuell einzustellen.";
    }
    if (zwischen(s, 10, 24)) {
        std::string t =
            "Das Programm berechnet nach dem Einstellungsdatum die Entgeltstufe in Zeile 8 und berücksichtigt dabei die in "
            "Zeile " + zeilenverweis(Verweis::stufenmonate) + " eingestellten Stufenverkürzungen bzw. -verlängerungen.\r\rWenn wegen der Berücksichtigung von "
            "einschlägiger Berufserfahrung nicht in Entgeltstufe 1 eingestellt worden ist, ist ein fiktives "
            "Einstellungsdatum einzutragen, von dem ausgehend die Zeitpunkte für folgende Stufenaufstiege berechnet werden "
            "können. \r\rBitte lassen Sie das Feld für das Einstellungsdatum leer, wenn kein maßgebliches Einstellungsdatum "
            "bekannt ist. In diesem Fall ist die Entgeltstufe in Zeile 8 manuell einzustellen.\r\rZeile 4 für ehemalige "
            "Arbeiter\r";
        // The first literal is wrapped in std::string because both it and the conditional
        // expression are plain character data, which + cannot join. Only the date differs by
        // scheme; the sentence around it is shared.
        t += std::string("Durch diese Auswahl wird bei ehemaligen Arbeitern die individuelle Zwischenstufe nicht automatisch ") +
             (s == 11 ? "zum 1. November 2008" : "zum 1. Oktober 2007") + " durch Übergang in die nächst höhere Stufe aufgelöst.\r";
        return t + hoeherstufungshinweis();
    }
    if (s == 33)
        return "Das Programm berechnet ausgehend vom Beginn der Beschäftigungszeit die Lohnstufe in Zeile 8. Jeweils nach 2 "
               "Jahren wird die nächste Lohnstufe erreicht.\r\rArbeiter unter 18 Jahren erhalten 85 % des Lohnstufe 1; dies "
               "wird in Zeile 22 dargestellt.\r\r Wenn Sie kein Datum eingeben, können Sie die Einstellung in Zeile 8 manuell "
               "vornehmen.";
    if (zwischen(s, 34, 36))
        return "Das Programm berechnet nach dem Einstellungsdatum die Altersstufe in Zeile 8\rBitte lassen Sie das Feld für "
               "das Einstellungsdatum leer, wenn kein maßgebliches Einstellungsdatum bekannt ist. In diesem Fall ist die "
               "Entgeltstufe in Zeile 8 manuell einzustellen.";
    // The tests above cover schemes 0 to 37, so this line is reached only with a value outside
    // that range.
    return {};
}

void zeile1(Auswahlbox& b) {
    b.gitteroben = neben(1, 1);
    const int s = schema();
    // Four entries are the starting value and stay for schemes 1, 3, 5, 9 to 27 and 37. The
    // branches below name the schemes with another number.
    int n = 4;
    if (s == 0) {
        // For scheme 0 the later tests overrule the earlier ones. In 2011 the year gives 2
        // entries, Land 0 puts that back to 1, and Land 14 raises it to 3 once `ab(2011, 3)`
        // holds.
        n = arbeitsjahr >= 2009 ? 2 : 1;
        if (land() == 0 && arbeitsjahr >= 2011) n = 1;
        if (land() == 14 && ab(2011, 3)) n = 3;
    } else if (s == 2 || s == 6 || s == 7) {
        n = 1;
    } else if (s == 4 || s == 8 || zwischen(s, 28, 36)) {
        n = 2;
    }
    eintraegefuellen(b, n);
    b.hilfetext = datumshilfe();
}

void zeile2(Auswahlbox& b) {
    b.gitteroben = neben(2, 0);
    // One entry for each Land number from 0 to 17, the same range that `versorgungslinkssetzen`
    // accepts. Adding an entry here means extending the table there.
    eintraegefuellen(b, 18);
    b.hilfetext = "Diese Einstellung wirkt auf Tariftabellen, Sonderzahlungen,\rWeihnachtsgeldquote, Krankenkasse, "
                  "KV-Beitragssatz,\rBeitragsbemessungsgrenzen und Kirchensteuersatz. \r\r";
    // `auswahleintrag` counts from 0, so its elements 3 and 17 are the entries that the box
    // numbers 04 and 18. Schemes 8 and 9 get the general text alone.
    if (schema() != 8 && schema() != 9)
        // The two federal entries by the names the list gives them in the working year.
        b.hilfetext += "Die Einstellung 04-" + trimmen(auswahleintrag(2, 3)) + " und\r18-" + trimmen(auswahleintrag(2, 17)) +
                       " ist \rausschließlich für die Bundesbeamten bestimmt.\r\r";
}

void zeile3(Auswahlbox& b) {
    b.gitteroben = neben(3, 1);
    const int s = schema();
    // Three families of schemes use this row differently: four entries on the family allowance for
    // 0 to 5, 8, 9 and 28 to 35; eleven names of offices for 6, 7, 18 to 21, 25 to 27, 36 and 37;
    // one entry for the rest, 10 to 17 and 22 to 24, whose help explains the pay steps.
    if (zwischen(s, 0, 5) || s == 8 || s == 9 || zwischen(s, 28, 35)) {
        eintraegefuellen(b, 4);
        b.hilfetext = zeilen({"", "BAT-Angestellte und Beamte erhalten einen Orts- bzw.", "Familienzuschlag. Er besteht aus",
                              "einem Grundbetrag, dem Verheiratetenanteil", "und den Kinderanteilen.",
                              "Ist der Ehegatte ebenfalls im öffentlichen Dienst", "beschäftigt, wird der Verheiratetenanteil",
                              "hälftig geteilt. Teilzeit ändert daran nichts,", "es sei denn, beide zusammen arbeiten weniger",
                              "als 100 %; dann werden alle Zuschläge beider", "für Teilzeit gekürzt.",
                              "Der Kinderanteil steht ganz dem zu, der das", "Kindergeld bezieht.", "",
                              "N E U   durch TVöD und TV-L", std::string(40, '-'),
                              "Im TVöD und TV-L gibt es keine familienbezogenen", "Zuschläge. Ein BAT-Angestellter oder Beamter,",
                              "dessen Ehegatte unter TVöD oder TV-L arbeitet,", "erhält deshalb den vollen Verheiratetenanteil,",
                              "dann aber mit der Teilzeitkürzung, also", "auch der Teilzeitkürzung."});
    } else if (s == 6 || s == 7 || zwischen(s, 18, 21) || zwischen(s, 25, 27) || s == 36 || s == 37) {
        eintraegefuellen(b, 11);
        b.hilfetext = "Die Bezeichnungen der Dienststellen dienen nur der Information und können im Menü " + menueverweis(Menueverweis::programmtexte) +
                      " geändert werden. Die Bezeichnung auf Position 01 kann individuell für den eingestellten Personalfall "
                      "eingegeben werden. Klicken Sie dazu mit der rechten Maustaste auf die Auswahlbox der Programmzeile " +
                      zeilenverweis(Verweis::dienststelle) + ".";
    } else {
        eintraegefuellen(b, 1);
        b.hilfetext = zeilen({"Wenn in Zeile " + zeilenverweis(Verweis::datumsfeld) +
                                  " ein Datum für den Dienstantritt vorhanden ist, berechnet das Programm die "
                                  "Entgeltstufe in Zeile " + zeilenverweis(Verweis::grundgehalt) + " automatisch.",
                              "Ab der Entgeltstufe 3 wird dabei die Anzahl der Monate berücksichtigt, die in Zeile " +
                                  zeilenverweis(Verweis::stufenmonate) + " als "
                              "Stufenverkürzung (-) oder als Stufenverlängerung (+) angegeben ist.",
                              "Die Wirkung der Stufenverkürzung/verlängerung im laufenden Monat wird im rechten Zahlenfeld "
                              "der Zeile " + zeilenverweis(Verweis::stufenmonate) + " nachrichtlich in Euro angezeigt.",
                              "Überdurchschnittliche Leistungen können durch eine Verkürzung der Stufenlaufzeit honoriert "
                              "werden. Bei unterdurchschnittlichen Leistungen können die Stufen verlängert werden."});
    }
}

// Family colours of the pay schemes in row 4, with and without the pay tables of the year.
int32_t schemafarbe(int eintrag, bool januartabelle) {
    const int32_t weiss = rgbfarbe(255, 255, 255);
    // Asked before the test for pay tables, so 25 to 27 keep their colour in a year without
    // tables, while every other scheme then turns white.
    if (zwischen(eintrag, 25, 27)) return rgbfarbe(255, 192, 255);
    if (!januartabelle) return weiss;
    if (zwischen(eintrag, 0, 5)) return rgbfarbe(255, 255, 176);
    if (zwischen(eintrag, 6, 9)) return weiss;
    // 13 and 17 lie inside the range 10 to 21 of the next line, so they have to be tested before
    // it. They get a slightly darker green, 238 instead of 255 in the middle component.
    if (eintrag == 13 || eintrag == 17) return rgbfarbe(192, 238, 192);
    if (zwischen(eintrag, 10, 21)) return rgbfarbe(192, 255, 192);
    if (zwischen(eintrag, 22, 24)) return rgbfarbe(192, 255, 255);
    return rgbfarbe(255, 224, 192);
}

void zeile4(Auswahlbox& b, bool januartabelle) {
    b.gitteroben = bereichoben(0);
    // Set after `bereichoben`, which leaves the offset at 0: the grid starts 60 twips above the
    // top of area 0.
    b.gitteroben.twips = -60;
    // -1 marks no entry, so the fill paints all 38 white and takes `inkraft` from row 4 of the
    // case. Passing the option in force would gain nothing, since the loop below gives each entry
    // the colour of its family.
    eintraegefuellen(b, 38, -1);
    // This has to follow the fill, which writes the texts from the list and would overwrite the
    // name. Element 11 is the entry numbered 12.
    b.eintraege[11].text = arbeitsjahr < 2010 ? "TV-Länder" : "TV-Länder / TV-Hessen";
    for (int i = 0; i < 38; ++i) b.eintraege[static_cast<size_t>(i)].farbe = schemafarbe(i, januartabelle);
    // In Land 17 from 2009 the three ranges leave the elements 0, 1, 10, 29, 30 and 31 in sight,
    // which the box numbers 01, 02, 11, 30, 31 and 32. The hidden ones keep their places, so an
    // entry's position still equals its scheme number.
    if (land() == 17 && arbeitsjahr >= 2009) {
        eintraegeverbergen(b, 2, 9);
        eintraegeverbergen(b, 11, 28);
        eintraegeverbergen(b, 32, 37);
    }
    b.knopftipp5 = land() == 5 && arbeitsjahr >= 2009 ? "LBGr. = Laufbahngruppe" : "";
}

// ---- Rows 5 to 9 ---------------------------------------------------------------------------------

int gruppenzahl() {
    // The number depends on the scheme, for 0, 4 and 19 also on the Land, and for 0, 4, 11 and 14
    // on the date. `zeile5` hides single groups afterwards, so a number here counts places, hidden
    // ones included.
    const int s = schema();
    const int j = arbeitsjahr;
    switch (s) {
    case 0: return land() == 5 && ab(2009, 2) ? 17 : 21;
    case 1: return 11;
    case 2: return 4;
    case 3: return 3;
    case 4: return land() == 0 && j >= 2011 ? 8 : 10;
    case 5: return 8;
    case 6: case 7: return 0;
    case 8: return 20;
    case 9: return 15;
    case 10: case 12: return 18;
    // Read from left to right: 23 up to 2007; in 2008 and 2009 24 if `ostgebiet` is 1 and 23 if
    // not; 19 from 2010. `ostgebiet` has to be up to date at this point, see `zeile5`.
    case 11: return j <= 2007 ? 23 : (j <= 2009 ? (ostgebiet == 1 ? 24 : 23) : 19);
    case 13: case 16: case 17: return 21;
    // From `ab(2009, 10)` on scheme 14 has 21 groups, and `titelzahl` changes at the same point to
    // a table with one number for each of them.
    case 14: return ab(2009, 10) ? 21 : 15;
    case 15: case 21: case 28: case 29: case 34: return 20;
    case 18: case 20: case 35: case 37: return 10;
    case 19: return land() == 6 ? 10 : 5;
    case 22: case 23: case 24: case 32: return 16;
    case 25: case 36: return 5;
    case 26: return 2;
    case 27: return 3;
    case 30: return 17;
    case 31: return 15;
    case 33: return 17;
    default: return 0;
    }
}

void zeile5(Auswahlbox& b) {
    b.gitteroben = neben(5, 1);
    const int s = schema();
    // This call has to come before `gruppenzahl`, which reads `ostgebiet` for scheme 11 in 2008
    // and 2009.
    ostgebietableiten();
    if (s == 30) {
        // At most one notice is set. Group 4 gets its own text whatever the step; the other groups
        // get the general one only if row 7 holds a value above 6. In both cases the box itself is
        // still filled below.
        if (gruppe() == 4)
            b.vorabmeldung = "Eine Höhergruppierung nach BAT II ist immer mit einer Rückstufung um eine oder zwei "
                             "Dienstaltersstufen verbunden. Benutzen Sie deshalb den Assistenten in Zeile 7 (DA-Icon).";
        else if (fk(7) > 6)
            b.vorabmeldung = "Im VKA-Bereich kann eine Höhergruppierung mit einer Rückstufung um eine oder zwei "
                             "Dienstaltersstufen verbunden sein. Benutzen Sie deshalb bei einer Höhergruppierung den "
                             "Assistenten in Zeile 7 (DA-Icon)";
    }
    eintraegefuellen(b, gruppenzahl());
    const int j = arbeitsjahr;
    if (j <= 2009 && (s == 11 || s == 13 || s == 16 || s == 17)) {
        // Up to 2009 these schemes leave out elements 15 to 19. Schemes 13, 16 and 17 have 21
        // groups, so 0 to 14 and 20 stay in sight.
        eintraegeverbergen(b, 15, 19);
        // Scheme 11 does offer element 19: it was hidden with the range above and gets the normal
        // entry height back. With 23 groups, 0 to 14 and 19 to 22 are then shown.
        if (s == 11) eintraegeverbergen(b, 19, 19, b.zeilenhoehe);
    }
    // From 2010 the same range stays hidden for 13, 16 and 17. Scheme 11 has 19 entries from that
    // year and shows all of them.
    if (j >= 2010 && (s == 13 || s == 16 || s == 17)) eintraegeverbergen(b, 15, 19);
    // Leaves 16 of the 21 groups, elements 5 to 20. They keep their numbers, so the first visible
    // entry is 06.
    if (s == 0 && land() == 0 && j >= 2011) eintraegeverbergen(b, 0, 4);
    if (s == 14 && j == 2009 && fk(20) < 10) {
        // Height 1 instead of 0: these entries shrink to one twip but do not count as hidden,
        // because 0 is the value that hides. Before `ab(2009, 10)` there are 15 entries, so
        // element 14 is the last one.
        eintraegeverbergen(b, 0, 2, 1);
        eintraegeverbergen(b, 14, 14, 1);
    }
    // Line 18 holds holiday pay, a one-time or a special payment by scheme, Land and year: named
    // as its list names it, not as holiday pay where the line pays none.
    const std::string zeile18 = [] {
        // Element 0 of list 17 is what the row offers first. The words are looked for in this
        // order, and a text with neither of them, an empty one included, becomes "Sonderzahlung",
        // so the help sentence always has a name to print.
        const std::string eintrag = trimmen(auswahleintrag(17, 0));
        if (eintrag.find("Urlaubsgeld") != std::string::npos) return "Urlaubsgeld";
        if (eintrag.find("Einmalzahlung") != std::string::npos) return "Einmalzahlung";
        return "Sonderzahlung";
    }();
    // Pay order W knows no general post allowance.
    const std::string stellenzulage = s == 3 ? "" : "Allg.Stellenzulage(" + zeilenverweis(Verweis::stellenzulage) + "), ";
    // Schemes up to 7 speak of basic salary and family allowance, 8, 9 and 28 to 37 of basic
    // remuneration and local allowance. Schemes 10 to 27 match neither test and get no help text
    // here.
    if (s <= 7)
        b.hilfetext = "Diese Einstellung wirkt auf Grundgehalt(" + zeilenverweis(Verweis::grundgehalt) + "), Familienzuschlag(" + zeilenverweis(Verweis::familienzuschlag) + "), " + stellenzulage +
                      "Stundenvergütung(" + zeilenverweis(Verweis::stundenverguetung) + "), " + zeile18 + "(" + zeilenverweis(Verweis::urlaubsgeld) + ").";
    else if (s == 8 || s == 9 || zwischen(s, 28, 37))
        b.hilfetext = "Diese Einstellung wirkt auf Grundvergütung(" + zeilenverweis(Verweis::grundgehalt) + "), Ortszuschlag(" + zeilenverweis(Verweis::familienzuschlag) + "), Allg.Stellenzulage(" + zeilenverweis(Verweis::stellenzulage) + "), "
                      "Stundenvergütung(" + zeilenverweis(Verweis::stundenverguetung) + "), " + zeile18 + "(" + zeilenverweis(Verweis::urlaubsgeld) + ").";
}

int sozialdiensttitelzahl(int fallback) {
    // One number of titles for each of the 21 groups 0 to 20. The range test keeps the index
    // inside the table: group 5 gives 11, while group 21 or -1 gives `fallback`. Whoever adds a
    // group must extend both the table and the upper bound.
    static constexpr int zahlen[] = {4, 10, 7, 10, 4, 11, 3, 2, 5, 3, 9, 2, 2, 6, 3, 1, 1, 7, 11, 3, 2};
    return zwischen(gruppe(), 0, 20) ? zahlen[gruppe()] : fallback;
}

int titelzahl() {
    const int s = schema();
    const int g = gruppe();
    // `je` looks the pay group up in a small table of group lists and numbers. The first list
    // holding the group wins, and `sonst` stands for all groups not named. For scheme 0 group 15
    // gives 40; group 1 is in no list and gives 20.
    auto je = [g](std::initializer_list<std::pair<std::initializer_list<int>, int>> tabelle, int sonst) {
        for (const auto& [gruppen, zahl] : tabelle)
            for (int x : gruppen)
                if (x == g) return zahl;
        return sonst;
    };
    switch (s) {
    case 0: return je({{{0, 10, 17}, 10}, {{4, 5, 7, 8}, 25}, {{9, 11}, 30}, {{15, 16, 18, 19, 20}, 40}}, 20);
    case 1: return je({{{1, 4}, 30}, {{2, 3, 6}, 40}, {{5}, 70}, {{7, 8}, 20}}, 10);
    case 2: case 9: case 10: case 12: case 22: case 31: case 33: case 34: case 35: case 36: return 10;
    case 3: return g == 0 ? 1 : 10;
    case 4: return je({{{1}, 40}, {{2}, 30}, {{6, 8}, 10}, {{9}, 4}, {{10}, 6}}, 20);
    // Groups 6 and 7 of scheme 5 are in no list and give 0. `zeile6` adds one, so the box still
    // offers entry 01.
    case 5: return je({{{0}, 2}, {{1, 2, 3}, 3}, {{4}, 4}, {{5}, 5}}, 0);
    // Scheme 8 has 20 groups: 0 to 16 give 10 titles, 17 gives 12, 18 gives 4 and 19 falls to the
    // 1 at the end.
    case 8: return g <= 16 ? 10 : je({{{17}, 12}, {{18}, 4}}, 1);
    case 11: case 13: case 16: return zwischen(g, 15, 18) ? 40 : 10;
    // The number per group applies from `ab(2009, 10)`; before it, and for a group outside the
    // table, the answer is 9.
    case 14: return ab(2009, 10) ? sozialdiensttitelzahl(9) : 9;
    case 15: return 40;
    case 17: case 27: case 32: return 8;
    case 18: case 19: return 2;
    case 20: case 23: case 24: return 5;
    case 21: case 37: return 1;
    case 25: return 6;
    case 26: return 20;
    case 28: case 29: return g == 12 ? 10 : (g == 19 ? 20 : 15);
    case 30: return 15;
    // Of the schemes 0 to 37 only 6 and 7 come here; `gruppenzahl` gives them no pay groups
    // either.
    default: return 0;
    }
}

std::string lehrerhinweis() {
    const int s = schema();
    const int j = arbeitsjahr;
    // Scheme 8 gets the note from 2008 on. In earlier years it falls through to the empty text at
    // the end, since the test below names only 11 and 12.
    if (s == 8 && j >= 2008) {
        std::string erste = "in Verg.Gr. 2 bis 5b um 75,90 Euro,";
        std::string zweite = "in Verg.Gr. 5c bis 8 um 68,31 Euro.";
        if (j == 2008) {
            // Within 2008 the amounts change with the value of row 20: one pair up to 5, one for 6
            // and 7, one from 8 on. The tests run upward, so each needs only its upper limit. From
            // 2009 the pair set at the start stands.
            const int m = fk(20);
            if (m <= 5) { erste = "in Verg.Gr. 2 bis 5b um 72,77 Euro,"; zweite = "in Verg.Gr. 5c bis 8 um 64,46 Euro."; }
            else if (m <= 7) { erste = "in Verg.Gr. 2 bis 5b um 75,74 Euro,"; zweite = "in Verg.Gr. 5c bis 8 um 64,88 Euro."; }
            else { erste = "in Verg.Gr. 2 bis 5b um 73,92 Euro,"; zweite = "in Verg.Gr. 5c bis 8 um 66,52 Euro."; }
        }
        return zeilen({"Besonderheit bei   L E H R E R N / D O Z E N T E N:", "Bei Lehrkräften nach Ziffer VI der Anm.",
                       "zu den Tätigkeitsmerkmalen der Anlage 2 AVR", "wird die Regelvergütung gekürzt ", erste, zweite,
                       "Das Programm nimmt diese Kürzung vor, wenn in der", "obenstehenden Auswahlbox die Dienstbezeichnung auf",
                       "Position 5 gewählt wird (egal was dort jetzt steht)."});
    }
    if (s == 11 || s == 12)
        return zeilen({"Besonderheit bei   L E H R E R N / D O Z E N T E N :",
                       s == 11 ? "Nach § 20 TVÜ-L ist bei Lehrern das Tabellenentgelt"
                               : "Nach § 19 TVÜ-VKA ist bei Lehrern das Tabellenentgelt",
                       "der Entgeltgruppen 5 bis 8 um 64 Euro und", "der Entgeltgruppen 9 bis 13 um 72 Euro zu vermindern.",
                       "Das Programm nimmt diese Kürzung vor, wenn in der", "obenstehenden Auswahlbox die Dienstbezeichnung auf",
                       "Position 5 gewählt wird.",
                       s == 11 ? "Für neue Bundesländer 92,5 %: 59,20 Euro bzw. 66,60 Euro."
                               : "Für neue Bundesländer 97 %: 62,08 Euro bzw. 69,64 Euro.",
                       "Die Beträge werden bei jeder linearen", "Gehaltserhöhung um 10 % reduziert."});
    // An empty text also tells `zeile6` that there is no reduction to explain, so it adds no
    // sentence about a missing amount.
    return {};
}

void zeile6(Auswahlbox& b) {
    const int basis = titelzahl();
    // One entry is added to the number of titles, except for schemes 18 and 19, whose number is
    // taken as it is. Scheme 0 with group 4 gets 25 + 1 = 26 entries; scheme 18 gets 2.
    int n = (schema() == 18 || schema() == 19) ? basis : basis + 1;
    // The list holds 71 entries; a count beyond it is offered up to the list's end.
    if (n > 71) n = 71;
    eintraegefuellen(b, n);
    // A list of up to 25 entries starts level with button 6, a longer one at the top of area 0.
    // The 26 entries of scheme 0, group 4, already take the second way.
    b.gitteroben = n <= 25 ? neben(6, 1) : bereichoben(0);
    b.hinweistext = zeilen({"Die Auswahl einer Dienstbezeichnung ist derzeit noch nicht mit weiteren Funktionen verbunden.",
                            "Wenn keine der angebotenen Dienstbezeichnungen zutrifft, können Sie auf Position 1 eine "
                            "Dienstbezeichnung frei eingeben. Klicken Sie dazu mit der rechten Maustaste auf Position 1 "
                            "der Auswahlbox oder auf Programmzeile " + zeilenverweis(Verweis::dienstbezeichnung) + "."});
    b.hinweisvisible = 1;
    b.hilfetext = lehrerhinweis();
    // Added only after an existing teacher note, so the "\r" joins two texts and does not open
    // one. The sentence appears when `lehrerkuerzungsliste()` holds and `tarifwerte[23]` is 0,
    // that is, when there is no amount to deduct.
    if (!b.hilfetext.empty() && lehrerkuerzungsliste() && tarifwerte[23] == 0)
        b.hilfetext += "\r" + zeilen({"Die Tariftabelle nennt keinen Betrag (0,00 €): Position 5",
                                       "kürzt derzeit nicht, ein in Zeile " + zeilenverweis(Verweis::grundgehalt) +
                                           " eingegebenes Entgelt nie."});
}

std::string besoldungsneuregelung() {
    // `zeilen` puts no break after its last line, so the head adds one of its own before the part
    // for scheme 0 or 4 follows. The only caller here, `zeile7`, asks for this text for Land 14
    // from `ab(2011, 3)` on.
    std::string t = zeilen({"Besoldungsneuregelung Sachsen-Anhalt ab 1.4.2011:", "Die Stufen wurden von 12 auf 8 reduziert.",
                            "Die Stufen 1 bis 8 auf den Zeilen 01 bis 08 gelten für", "nach dem 31.3.2011 eingestellte Beamte.",
                            "Die Stufen ab der Zeile 09 gelten für übergeleitete Beamte.",
                            "Übergeleitete Beamte verbleiben in der Überleitungsstufe "}) + "\r";
    if (schema() == 0)
        t += zeilen({"bis zum Aufstiegszeitpunkt nach altem Recht (Zeile " + zeilenverweis(Verweis::datumsfeld) + ").",
                     "\"Dann\" steigen sie in die unten speziell genannte Stufe auf.",
                     "* = hier nicht dargestellte Aufstiegs-Besonderheit"});
    else if (schema() == 4)
        t += zeilen({"bis zum Aufstiegszeitpunkt nach altem Recht.", "Die Überleitungsstufen werden als Grundlage benutzt",
                     "für Regelungen, mit denen anschließend ein gleitender", "Übergang von 12 auf 8 Stufen erreicht wird.",
                     "* = nur für Zahlung, für Fristenrechnung 1 Stufe niederer"});
    return t;
}

// A rate in hundredths of a percent as the help texts write it: "13 %", "7,50 %".
std::string prozenttext(int hundertstel) {
    // The remainder decides on the form: 1300 % 100 is 0, so integer division gives 13; 750 leaves
    // 50 and is divided as a floating-point number, 7.5, with two decimals. Testing the integer
    // avoids comparing rounded fractions.
    return (hundertstel % 100 == 0 ? std::to_string(hundertstel / 100) : zahlformatieren(hundertstel / 100.0, "0.00")) + " %";
}

void zeile7(Auswahlbox& b) {
    b.gitteroben = neben(7, 2);
    // Called first because the next line reads `stufenzahl`.
    stufenzahlermitteln();
    // Schemes up to 5 get one entry more than there are steps. With `stufenzahl` 12, scheme 0
    // offers 13 entries and scheme 10 offers 12. The next line cuts the list at 23.
    const int n = stufenzahl + (schema() <= 5 ? 1 : 0);
    eintraegefuellen(b, n > 23 ? 23 : n);
    // A place the step list leaves without a caption behind steps it names (a table naming fewer
    // steps than the scheme counts) offers nothing a clerk could choose: it is not shown. A list
    // whose table names no step at all keeps its places, chosen by their position.
    bool benannt = false;
    // `benannt` turns true at the first entry with a caption and stays true. With the captions "",
    // "1", "", "2" the first place stays, because nothing was named before it, and the third is
    // hidden. An empty place is therefore judged by what precedes it, not by what follows.
    for (int i = 0; i < b.anzahl(); ++i) {
        const bool leer = trimmen(b.eintraege[static_cast<size_t>(i)].text).empty();
        if (leer && benannt) eintraegeverbergen(b, i, i);
        benannt = benannt || !leer;
    }
    const int s = schema();
    if (s == 26) {
        // The flat rates are fetched for the working year, so the percentages in the text follow
        // the year. Scheme 26 ends here and gets none of the texts on dates and automatic steps
        // below.
        const Minijobpauschalen p = minijobpauschalen(arbeitsjahr);
        b.hilfetext = zeilen({"zu 1.: Brutto = Netto; AG zahlt " + prozenttext(p.kv) + " KV und " + prozenttext(p.rv) + " RV",
                              "zu 2.: Beide Jobs wie 1.",
                              "zu 3.: Alle gf. Beschäftigungen sind voll SV-pflichtig.",
                              "zu 4.: Die zuerst aufgen. Beschäftigung ist versicherungsfrei.", "zu 5.: voll versicherungspflichtig.",
                              "Überprüfen Sie die Einstellungen in den Programmzeilen " + zeilenverweis(Verweis::kvbeitrag) + " bis " +
                                  zeilenverweis(Verweis::atvbeitrag) + " anhand der Hilfetexte für "
                                  "Geringverdiener und mit dem Assistenten SV in Zeile " + zeilenverweis(Verweis::kvbeitrag) + "."});
        return;
    }
    // Without a date there is no automatic step to warn about. What remains is the 2008 note,
    // which is empty in other years.
    if (trimmen(datumsfeld).empty()) {
        b.hilfetext = hoeherstufungshinweis();
        return;
    }
    const std::string datum = zeilenverweis(Verweis::datumsfeld);
    // This warning is the starting text for a case with a date. It stays if row 1 holds another
    // option than 0; with option 0 the branches below replace it by scheme. Scheme 9, and scheme
    // 15 outside groups 12 to 15, match no branch and keep it as well.
    std::string t = "Das Programm hat die Dienstaltersstufe bereits aufgrund des in Zeile " + datum +
                    " eingegebenen Datums berechnet. Wenn Sie jetzt die Stufe manuell ändern, wird das Datum in Zeile " + datum +
                    " gelöscht und die automatische Berechnung wird abgeschaltet. Später kann durch Eingabe eines Datums in Zeile " +
                    datum + " die automatische "
                    "Berechnung wieder aktiviert werden.\r";
    if (fk(1) == 0) {
        if (zwischen(s, 0, 5) || zwischen(s, 27, 37)) {
            t = "Sie können die Gehaltsstufe durch den Assistenten in Zeile " + datum + " berechnen lassen.\r";
            if (land() == 14 && ab(2011, 3)) {
                // Land 14 swaps the labels: the help text is emptied and the long text on the new
                // steps goes to the note label, in light red and switched on.
                t.clear();
                b.hinweistext = besoldungsneuregelung();
                b.hinweisfarbe = hellrot;
                b.hinweisvisible = 1;
            }
        } else if (s == 20) {
            // A trainee has no pay steps: the training pay rises with each year of training.
            t = zeilen({"Das Entgelt in der Ausbildung richtet sich nach dem", "Ausbildungsjahr. Wenn Sie in Zeile " + datum,
                        "den Ausbildungsbeginn eingeben, berechnet das Programm", "davon ausgehend das Ausbildungsjahr."}) + "\r";
        } else if (zwischen(s, 10, 14) || zwischen(s, 16, 23)) {
            // Scheme 20 lies in the range 16 to 23 as well and is caught by the branch before;
            // with the order reversed a trainee would read about performance and step duration.
            t = zeilen({"Bei durchschnittlicher Leistung (also in der Mehrzahl", "der Fälle) richtet sich der Stufenaufstieg nach der ",
                        "regelmäßigen Stufenlaufzeit. Wenn Sie in Zeile " + datum, "das Eintrittsdatum eingeben, berechnet das Programm ",
                        "davon ausgehend die Entgeltstufe."}) + "\r";
        } else if (s == 15 && zwischen(gruppe(), 12, 15)) {
            t = zeilen({"Ä R Z T E", "Für Ärzte nach § 42 TV-L gelten   k e i n e   besonderen",
                        "Eingruppierungsvorschriften und Entgelttabellen.", "Verwenden Sie deshalb in Zeile " + zeilenverweis(Verweis::dienstverhaeltnis) + " das Dienstverhältnis",
                        "\"TV-Länder\"", "", "Nur wenn Ihnen der Betrag des Grundentgelts bekannt ist,",
                        "können Sie diese Einstellung verwenden und dann den", "Betrag des Grundentgelts manuell eintragen.",
                        "Die Grundentgelttabelle ist mit dem Tabellen-Icon", "am Ende der Zeile " + zeilenverweis(Verweis::grundgehalt) + " aufrufbar."});
        } else if (s == 24 || s == 25) {
            t = "Die Bezeichnungen der Entgeltstufen können im Menü " + menueverweis(Menueverweis::programmtexte) + " angepasst werden (Datensätze " +
                (s == 24 ? "6051 - 6065).\r" : "6066 - 6080).\r");
        } else if (s >= 6 && s <= 8) {
            t.clear();
        }
    }
    // Choosing the typed salary keeps the date: the clerk reads so before she chooses it.
    const std::vector<std::string>& liste = auswahllisten[7];
    // The loop stops at the first entry that means typed salary, so the sentence is added at most
    // once and quotes the caption of that entry. It comes after the branches above, so it is also
    // added where they emptied `t`.
    for (size_t i = 0; i < liste.size(); ++i)
        if (grundentgeltlauteingabe(liste, static_cast<int>(i))) {
            t += "Mit \"" + trimmen(liste[i]) + "\" bleibt das Datum in Zeile " + datum +
                 " stehen; nur die automatische Berechnung der Stufe ruht, solange das Entgelt eingegeben ist.\r";
            break;
        }
    b.hilfetext = t + hoeherstufungshinweis();
}

void zeile8(Auswahlbox& b) {
    b.gitteroben = neben(8, 2);
    const int s = schema();
    // Eight entries hold for the schemes not named below: 6, 7, 10 to 19, 24, 25 and 33 to 35.
    int n = 8;
    if (zwischen(s, 0, 4)) n = 17;
    else if (s == 5 || s == 23 || zwischen(s, 28, 31)) n = 16;
    else if (s == 8 || s == 9) n = gruppe() <= 16 ? 14 : 2;
    else if (s == 20 || s == 36) n = 1;
    else if (s == 21 || s == 22 || s == 26 || s == 37) n = 2;
    else if (s == 27) n = 10;
    else if (s == 32) n = 12;
    eintraegefuellen(b, n);
    // At most one help text is chosen: the family allowance for 0 to 5 and 27 to 37, then 20
    // before the range 10 to 24 that contains it, then 26. Schemes 6 to 9 and 25 get none.
    if (zwischen(s, 0, 5) || zwischen(s, 27, 37))
        b.hilfetext = zeilen({"Die Einstellung wirkt auf diese Zeile (" + zeilenverweis(Verweis::familienzuschlag) +
                                  ") und zusätzlich auf die Kinderzahl bei der Jahressonderzahlung (" +
                                  zeilenverweis(Verweis::jahressonderzahlung) + ") und der Steuerklasse (" +
                                  zeilenverweis(Verweis::steuerklasse) + ").",
                              "Für Zählkinder wählen Sie Position 17."});
    // The note on the protected allowances for children belongs to the schemes transferred from the
    // BAT; negotiated pay (scheme 25) has no such allowance in its list.
    // Trainees of the TVAöD were never transferred from the BAT: their list offers no family
    // allowance and no protected allowance for children, and the note on those would mislead.
    else if (s == 20)
        b.hilfetext = zeilen({"Auszubildende erhalten keinen Familienzuschlag und keinen",
                              "Besitzstandszuschlag für Kinder: diese Zeile (" + zeilenverweis(Verweis::familienzuschlag) +
                                  ") bleibt ohne Betrag."});
    else if (zwischen(s, 10, 24))
        // What the clerk needs to know of the protected allowance for children; a note on an
        // earlier program version and a request to fetch tables belong to no clerk's year.
        b.hilfetext = zeilen({"Die Besitzstandszulage für Kinder wird nicht aus den",
                              "Stammdaten entnommen, sondern durch Auswahl", "der Kinderanzahl aus der hinterlegten",
                              "Tariftabelle geholt."});
    else if (s == 26)
        b.hilfetext = "Geringfügig Beschäftigte sind von KV-Beiträgen befreit. Jedoch muß der Arbeitgeber einen pauschalen "
                      "KV-Beitrag in Höhe von " + prozenttext(minijobpauschalen(arbeitsjahr).kv) +
                      " entrichten. Dieser AG-Anteil entfällt, wenn der Beschäftigte nicht "
                      "gesetzlich krankenversichert ist. Siehe Programmzeile " + zeilenverweis(Verweis::kvart) + ".";
    if (zwischen(s, 10, 19)) {
        b.hinweistext = zeilen({"EGr. 1 bis 5 bitte   m a n u e l l   !", "Der eingespeiste Tabellenwert ist bei den Entgelt-",
                                "gruppen 1 bis 5 zu gering, wenn zuvor in der", "BAT-Verg.Gr. X bis VIII bzw. KR I und KR II",
                                "Aufschläge zu den Kinderzuschlägen zustanden.", "Diese Aufschläge sind deshalb in einer",
                                "Zulagenzeile zusätzlich einzugeben."});
        // The text is set for all groups, but shown only from group 10 on. Below that the label is
        // hidden with 0 and not left at -1, so a note from a row opened before cannot stay on
        // screen.
        const bool zeigen = gruppe() >= 10;
        b.hinweisfarbe = zeigen ? hellrot : 0;
        b.hinweisvisible = zeigen ? 1 : 0;
    }
}

std::string strukturausgleichtext() {
    // Three wordings for the first line: schemes 10 and 18, schemes 11 and 19, and all others,
    // which in the calls from `zeile9` means 12 to 17. The year from which the amount can be
    // stored differs for 11 and 19 alone.
    const int s = schema();
    std::string erste = (s == 10 || s == 18) ? "Nach § 12 TVÜ-Bund erhalten aus dem BAT über-"
                        : (s == 11 || s == 19) ? "Nach § 12 TVÜ-Länder erhalten aus dem BAT über-"
                                               : "Nach § 12 TVÜ-VKA erhalten aus dem BAT über-";
    return zeilen({erste, "geleitete Beschäftigte in bestimmten Fällen für eine", "bestimmte Dauer einen Strukturausgleich. Er ist",
                   "- n i c h t    dynamisch,", "- wird bei einer Höhergruppierung aufgezehrt,",
                   "- unterliegt ggfl. der Teilzeitkürzung,", "- zählt nicht zur Basis für Leistungsentgelt,",
                   "- kann einzelvertraglich abgefunden werden.", "",
                   (s == 11 || s == 19) ? "Ab 2009 kann der Betrag des Strukturausgleichs"
                                        : "Ab 2008 kann der Betrag des Strukturausgleichs",
                   "in den Stammdaten hinterlegt werden und wird ", "dann in den Folgejahren fortgeführt.", "",
                   "Wenn neben einem Strukturausgleich auch eine", "individuelle Endstufe zusteht, ist die Zeile " + zeilenverweis(Verweis::stellenzulage) + " für",
                   "die individuelle Endstufe zu verwenden und der", "Strukturausgleich ist in einer Zulagenzeile einzugeben."});
}

std::string besitzstandtext() {
    // `zeile9` shows this text up to the point where it changes to `strukturausgleichtext`.
    // Schemes 11 and 19 have a date of their own for the intermediate step; the rest of the text
    // is shared.
    const int s = schema();
    return zeilen({"Hat sich bei der Überleitung vom BAT in den TVöD/TV-L", "eine individuelle Zwischenstufe oder eine individuelle",
                   "Endstufe ergeben, wird dieser Betrag als Besitzstand", "weitergezahlt und zwar ",
                   (s == 11 || s == 19) ? "- die individuelle Zwischenstufe bis 30.10.2008"
                                        : "- die individuelle Zwischenstufe bis 30.09.2007",
                   "- die individuelle Endstufe bis zur nächsten", "   Höhergruppierung.", "",
                   "Damit dieser Betrag für künftige Berechnungen immer", "bereitsteht, ist er in den Stammdaten zu hinterlegen",
                   "(Icon Büroklammer in Programmzeile 1) und zwar in ", "seiner   u r s p r ü n g l i c h e n   Höhe.", "",
                   "So kann der Besitzstandsbetrag bei linearen Tarif-", "erhöhungen vom Programm entsprechend erhöht werden.",
                   "Auch bei den weiteren Schritten der Westanpassung", "der Ostgehälter werden die Besitzstandsbeträge vom",
                   "Programm entsprechend angepasst."});
}

void zeile9(Auswahlbox& b) {
    b.gitteroben = neben(9, 2);
    const int s = schema();
    const int j = arbeitsjahr;
    // Three entries stay for the schemes without a branch: 6, 7, 9, 25 and 27 to 37.
    int n = 3;
    // Some numbers depend on time. Scheme 12 has 3 entries up to 2006, in 2007 still 3 while row
    // 20 holds 8 and 5 once it holds 9, then 5 in later years. Scheme 11 goes from 3 to 7 in 2008
    // and to 5 after that.
    if (zwischen(s, 0, 5)) n = 4;
    else if (s == 8) n = gruppe() <= 17 ? 3 : 1;
    else if (s == 10 || zwischen(s, 12, 24)) n = j <= 2006 ? 3 : (j == 2007 ? (fk(20) >= 9 ? 5 : 3) : 5);
    else if (s == 11) n = j <= 2007 ? 3 : (j == 2008 ? 7 : 5);
    else if (s == 26) n = fk(7) == 3 ? 3 : 2;
    // Scheme 3 has four entries. The loop after this call hides 0 to 2 except the one in force, so
    // entry 04 is in sight for every professor.
    eintraegefuellen(b, n);
    // A professor of pay order W has no general allowance: its entries are offered only to a case
    // that still holds one of them, so that nothing chosen before disappears unseen.
    if (s == 3)
        for (int i = 0; i <= 2; ++i)
            if (i != fk(9)) eintraegeverbergen(b, i, i);
    // The text changes for these schemes at (2007, 9), the same value of row 20 at which the
    // number of entries goes from 3 to 5. Schemes 11 and 19 change a year later.
    if (s == 10 || zwischen(s, 12, 18)) b.hilfetext = ab(2007, 9) ? strukturausgleichtext() : besitzstandtext();
    else if (s == 11 || s == 19) b.hilfetext = ab(2008, 9) ? strukturausgleichtext() : besitzstandtext();
}

// ---- Rows 10 to 25 -------------------------------------------------------------------------------

void zeilen10bis19(Auswahlbox& b) {
    // Sets up rows 10 to 19 one by one. Rows 12 to 14 have no case here and leave the function
    // through `default` with nothing changed.
    const int k = b.zeile;
    const int s = schema();
    const int j = arbeitsjahr;
    // Scheme 26 has no box for these three rows. The early return comes before any fill, so the
    // list is left as it was passed in.
    if (s == 26 && (k == 11 || k == 17 || k == 18)) {
        b.gezeigt = false;
        return;
    }
    switch (k) {
    case 10:
        b.gitteroben = bereichoben(3);
        eintraegefuellen(b, 8);
        b.hilfetext = "Diese Einstellung wirkt nur auf diese Zeile (" + zeilenverweis(Verweis::vwl) + ").";
        break;
    case 11: {
        b.gitteroben = neben(11, 2);
        // Seven entries hold for schemes 10 to 21, 23 and 24; 26 has already left above. For 8 and
        // 9 the usual 11 shrink to 2 in Land 1 in 2008.
        int n = 7;
        if (zwischen(s, 0, 4)) n = 14;
        else if (s == 5) n = 2;
        else if (s == 6 || s == 7 || s == 25) n = 6;
        else if (s == 8 || s == 9 || zwischen(s, 27, 37)) n = ((s == 8 || s == 9) && land() == 1 && j == 2008) ? 2 : 11;
        else if (s == 22) n = 4;
        // Schemes 0 to 4 have 14 entries. For scheme 3 the loop below leaves element 0 and
        // elements 11 to 13 in sight, plus the one in force; entries 01 and 14, which its help
        // text names, are among them.
        eintraegefuellen(b, n);
        // A W salary is fixed: the entries that move the step ahead or hold it back do not apply
        // (one a case still holds stays in sight).
        if (s == 3)
            for (int i = 1; i <= 10; ++i)
                if (i != fk(11)) eintraegeverbergen(b, i, i);
        if (s == 0 && land() == 3 && j >= 2010)
            b.hilfetext = zeilen({"Bundesbeamten kann für den Zeitraum bis zum Erreichen", "der nächsten Stufe das Grundgehalt der nächsthöheren",
                                  "Stufe gezahlt werden, wenn sie dauerhaft", "herausragende Leistungen erbringen.",
                                  "(Leistungsstufe nach § 3 der", "Bundesleistungsbesoldungsverordnung)"});
        else if (s == 3)
            b.hilfetext = zeilen({"Leistungsbezüge der Professoren (§ 33 BBesG) werden",
                                  "aus Anlass von Berufungs- und Bleibeverhandlungen, für",
                                  "besondere Leistungen oder für die Wahrnehmung von",
                                  "Funktionen gewährt.", "",
                                  "Den Monatsbetrag geben Sie mit \"01 W-Leistungsbezüge",
                                  "lt. Eingabe\" in das Betragsfeld ein; ein Prozentsatz",
                                  "des Grundgehalts wird mit \"14\" berechnet."});
        else if (zwischen(s, 10, 24))
            b.hilfetext = zeilen({"Hat sich bei der Überleitung vom BAT in den TVöD/TV-L", "ergeben, dass eine Leistungszulage als Besitzstandszulage",
                                  "weiter zu zahlen ist, kann dieser Betrag in den Stammdaten",
                                  "(Icon Büroklammer in Programmzeile 1) hinterlegt werden. ",
                                  "Ist dort kein Betrag hinterlegt, kann der Betrag manuell", "in das Betragsfeld eingetragen werden.", "",
                                  "Wird \"02 Leistungszulage Besitzstand dyn.,\"", "\"05 Teilzeitkürzung Verh.Zuschlag zurück\" oder",
                                  "\"06 Garantiebetrag § 17 Abs. 4\"", "gewählt, wird der in den Stammdaten",
                                  "hinterlegte Betrag entsprechend den allgemeinen", "Tariferhöhungen im laufenden Jahr erhöht.",
                                  "Ansonsten dienen die Bezeichnungen nur der", "Erläuterung des Betrages."});
        break;
    }
    case 15: case 16:
        b.gitteroben = neben(k, 3);
        eintraegefuellen(b, k == 15 ? 4 : 2);
        b.hilfetext = zeilen({"Pos. 1 = Der Eingabewert gilt nur für den aktuellen Monat. Bei der Berechnung helfen die Assistenten "
                              "A und B. Jeder Assistent bedient die Zeilen " + zeilenverweis(Verweis::stundenverguetung) + " und " +
                                  zeilenverweis(Verweis::zeitzuschlaege) + " gleichzeitig. Unter " +
                                  menueverweis(Menueverweis::zuschlaege) +
                                  " und \"Zuschläge B\" können für die einzelnen Zuschlagsassistenten unterschiedliche "
                                  "Vorgabewerte eingegeben werden.",
                              "Pos.2 = Die Pauschale wird automatisch in die Folgemonate übertragen."});
        break;
    case 17:
        if (s <= 7) {
            // The eight entries start at button 13 in area 3, not at the row's own button; rows 18
            // and 19 do the same. Moving button 13 on the form moves the grid in all three places.
            b.gitteroben = neben(13, 3);
            eintraegefuellen(b, 8);
        } else {
            b.gitteroben = neben(17, 4);
            eintraegefuellen(b, (j == 2009 && (s == 11 || s == 17 || s == 19)) ? 3 : 2);
        }
        // Only the church employers' entry of 2009 is holiday pay; elsewhere the row pays no
        // holiday pay, and a note on it would tell the clerk of a payment she cannot choose.
        if ((s == 8 || s == 9) && j == 2009 && fk(20) != 0)
            b.hilfetext = "Das Urlaubsgeld kann bei \"lt. Eingabe\" auch für einen anderen Monat als den Juli eingegeben werden.";
        else if (s <= 7)
            b.hilfetext = zeilen({"Die Einträge 01 bis 07 nennen die Zahl der Kinder, die bei der Einmalzahlung und "
                                  "bei der jährlichen Sonderzahlung (Zeile 19) berücksichtigt wird.",
                                  "Bei \"lt. Eingabe\" gilt der Betrag, der in diese Zeile eingegeben wird."});
        else if (s <= 23)
            b.hilfetext = zeilen({"Pos. 1: die tariflichen Einmalzahlungen werden ", "automatisch im richtigen Monat angezeigt.",
                                  "Pos. 2: Die Einmalzahlungen können manuell eingegeben werden."});
        break;
    case 18:
        b.gitteroben = neben(13, 3);
        // For schemes 10 to 21, 23 and 24 the loop below hides elements 1 to 6 except the one in
        // force. With option 3 in force the entries 01, 04 and 08 are left; with option 0 they are
        // 01 and 08. Scheme 22 has two entries and is not part of that loop.
        eintraegefuellen(b, s == 22 ? 2 : 8);
        if (zwischen(s, 10, 21))
            b.hilfetext = zeilen({"A C H T U N G", "Im TVöD und TV-L sind für die Jahressonderzahlung", "keine Kinderzuschläge vorgesehen."});
        // Without child amounts entries 01 to 07 pay alike: one of them is offered (the one the
        // case holds stays visible).
        if (zwischen(s, 10, 21) || s == 23 || s == 24)
            for (int i = 1; i <= 6; ++i)
                if (i != fk(18)) eintraegeverbergen(b, i, i);
        break;
    case 19:
        b.gitteroben = neben(13, 3);
        eintraegefuellen(b, 10);
        b.hilfetext = "Einmalige Zahlungen werden nicht auf Folgemonate übertragen. Die Steuern und SV-Beiträge werden "
                      "gesondert berechnet.";
        break;
    default: break;
    }
}

void zeilen21bis25(Auswahlbox& b, int fensterhoehe) {
    // Row 20 has no case and passes through `default` unchanged. The window height is needed for
    // row 25 alone, which sets an entry height of its own.
    const int k = b.zeile;
    const int s = schema();
    const int j = arbeitsjahr;
    switch (k) {
    case 21:
        b.gitteroben = bereichoben(4);
        eintraegefuellen(b, 3);
        b.hilfetext = "Das Teizeitgehalt steht im gleichen Verhältnis zum Vollzeitgehalt wie der linke Betrag zum rechten Betrag.";
        break;
    case 22: {
        b.gitteroben = neben(22, 3);
        // From 2011 schemes 0 to 4 have 8 entries; from 2010 the schemes above 5 have 7. Before
        // that both have 4, and scheme 5 has 2 in every year.
        int n = 4;
        if (s <= 4) n = j >= 2011 ? 8 : 4;
        else if (s == 5) n = 2;
        else n = j >= 2010 ? 7 : 4;
        eintraegefuellen(b, n);
        // With n above 4 and a scheme up to 5 this applies to schemes 0 to 4 from 2011 alone. Of
        // their 8 entries 05 to 07 vanish, so 01 to 04 and 08 can be chosen.
        if (n > 4 && s <= 5 && j >= 2010) eintraegeverbergen(b, 4, 6);
        b.hilfetext = "Beim Bruchteilsgehalt (Pos. 1 und 2) werden die Abzüge vom Betrag in Zeile 22 berechnet und nach dem "
                      "Verhältnis in Zeile 23 angesetzt. Bei den übrigen Einstellungen werden die Abzüge aus dem Betrag in "
                      "Zeile 23 berechnet und voll angesetzt. ";
        if (s <= 5 && land() == 0 && j >= 2011)
            b.hinweistext = zeilen({"Bei B A D E N - W Ü R T T E M B E R G :", "Die ATZ-Aufstockung beträgt bei Altfällen 83 %",
                                    "und bei Neufällen ab 2011 nur noch 80 %.", "Wenn es sich um einen Altfall handelt, ist in den",
                                    "Stammdaten (Icon Büroklammer in Zeile 1)", "die entsprechende Checkbox zu markieren."});
        else
            b.hinweistext = zeilen({"A C H T U N G   bei A T Z - Freizeitphase", "Nach § 243 SGB V ist der KV-Beitrag zu kürzen,",
                                    "wenn kein Anspruch auf Krankengeld besteht.", "Dies ist in der Freizeitphase der Fall.",
                                    "Die Kürzung wird in Programmzeile " + zeilenverweis(Verweis::kvart) + " vorgenommen."});
        break;
    }
    case 23:
        b.gitteroben = neben(0, 0);
        eintraegefuellen(b, 3);
        b.hilfetext = "Sowohl der Freibetrag als auch der Hinzurechnungsbetrag sind ohne Vorzeichen (also als positive Werte) "
                      "einzugeben.\r\rVersorgungsbezüge benötigen Zusatzangaben !\rBitte klicken Sie auf das blaue Fragezeichen "
                      "in Programmzeile 24 und machen Sie dort Angaben zum Versorgungsbezug im Erstbezugsjahr.\r\rWenn die "
                      "Eingabemöglichkeit in Programmzeile 24 für Versorgungsbezüge verbraucht worden ist und noch ein "
                      "Steuerfreibetrag zu berücksichtigen ist, kann der Steuerfreibetrag in Programmzeile 25 eingegeben "
                      "werden, wenn in der Auswahlbox 25 die Option \"16 - Steuerfreibetrag\" gewählt wird. Er ist dann als "
                      "negativer Betrag einzugeben.";
        break;
    case 24:
        b.gitteroben = neben(24, 6);
        eintraegefuellen(b, 16);
        b.hilfetext = "Die Sachbezüge zählen zu den Arbeitgeberaufwendungen. Als solche werden sie folgendermaßen in die "
                      "Berechnung der Abzüge einbezogen: Pos.1 Steuern, SV und ATV, Pos. 2 Steuern und SV, Pos 3 bis 9 nur "
                      "Steuern.";
        break;
    case 25:
        // The entry height must be changed before the fill, which copies it into every entry. A
        // window of 9400 twips gives 9400 / 47 = 200 for each entry.
        b.zeilenhoehe = rundezeilenhoehe(fensterhoehe, 47);
        if (s <= 4) {
            b.gitteroben = fest(0);
            eintraegefuellen(b, 5);
        } else {
            b.gitteroben = bereichoben(6);
            eintraegefuellen(b, 40);
        }
        // Employees have no pension reserve: options 1 to 4 are not theirs to choose.
        if (s >= 8) {
            // The names from the list are replaced after the fill, for schemes from 8 on. These
            // schemes have 40 entries, so elements 0 to 4 exist. Schemes 5 to 7 also have the long
            // list but keep its names.
            for (int i = 0; i < 4; ++i) b.eintraege[static_cast<size_t>(i)].text = "nicht belegt";
            b.eintraege[4].text = "Anderweitig mit Versorgungszusage";
        }
        // The texts on the pension levy appear while one of the first five options is in force.
        // For a higher option, or a value below 0, both labels get no text from here.
        if (fk(25) <= 4 && fk(25) >= 0) {
            b.hilfetext = zeilen({"Die Umlagesätze für die Versorgungskassen", "können im Menü",
                                  menueverweis(Menueverweis::pensionsumlage) + " für jedes", "Land und den Bund festgelegt werden.",
                                  "Die dort als Vorgabewerte hinterlegten Werte", "sind nicht korrekt und müssen noch angepasst werden.",
                                  "Das Programm nimmt nur eine Multiplikation", "der in der Spalte \"Z\" markierten Bruttobeträge",
                                  "mit dem Umlagesatz vor ohne spezielle Berechnungs-", "vorschriften zu beachten. Das Ergebnis kann deshalb",
                                  "nur für eine grobe Kalkulation dienen.", "Bitte beachten Sie deshalb die Satzung Ihre",
                                  "Versorgungskasse (Internetlink siehe unten).", "", "Zu Zeile 05 ",
                                  "Ab 2008 lautet die Berechnungsformel:", "((Endst. + St.Z) * 0,984 + FZ) * %"});
            b.hinweistext = zeilen({"Der hier berechnete Versorgungsaufwand", "hat Auswirkungen   n u r   auf den Arbeitgeberaufwand,",
                                    "der in der AG-Sicht (Schalter unter Zeile " + zeilenverweis(Verweis::arbeitgebersicht) + ") und in der",
                                    "Kostenstellenübersicht (Icon Zeile " + zeilenverweis(Verweis::kostenstelle) + ") dargestellt wird."});
        }
        break;
    default: break;
    }
}

// ---- Rows 26 to 53 -------------------------------------------------------------------------------

namespace {
// Row 33 on a flat tax or a certificate of non-assessment: the month has no surcharge or church
// tax of its own.
bool pauschalversteuert() {
    // Codes 52, 53 and 54 of the row held in `zeilesteuerklasse` count as such a case. Rows 35 and
    // 36 ask this to hide one entry each.
    const int code = fk(zeilesteuerklasse);
    return code >= 52 && code <= 54;
}
}  // namespace

void zeilen26bis41(Auswahlbox& b) {
    const int k = b.zeile;
    const int j = arbeitsjahr;
    switch (k) {
    case 26:
        b.gitteroben = neben(26, 8);
        // The note explains these seven entries by number, so a new entry in the list needs a line
        // there too. If `kvohnezusatzbeitrag` holds for the value of row 37, entry 01 alone stays
        // in sight.
        eintraegefuellen(b, 7);
        // Without a health contribution of the employee's own the month shown again sets the row
        // to none: an extra chosen or typed here would be gone the next time.
        if (kvohnezusatzbeitrag(fk(37))) eintraegeverbergen(b, 1, 6);
        b.hinweistext = zeilen({"01: bis 31.12.2004", "02: ab 1.7.2005 für alle KV-Versicherten", "03: ab 1.1.2005 für Kinderlose über 23 Jahre",
                                "04: 02 und 03 zusammen", "05: für Korrekturen von 02", "06: für Korrekturen von 03",
                                "07: für Korrekturen von 04"}) + "\r";
        break;
    case 27:
        b.gitteroben = fest(60);
        // The texts 4801 to 4920 named in the help are 120 records; the box has one entry more.
        // The fill takes the names from `kostenstellennamen` and leaves the text empty beyond its
        // end.
        eintraegefuellen(b, 121);
        b.hilfetext = "Sie können die Personalkosten Ihres Amtes mit dem Icon in Zeile " + zeilenverweis(Verweis::kostenstelle) +
                      " nach Kostenstellen und Kostenarten "
                      "gliedern, wenn Sie hier jeden Bediensteten mit einer Kostenstelle kennzeichnen. Näheres dazu finden Sie "
                      "in der Bedienungsanleitung. Die Namen der Kostenstellen ändern Sie im Menü " + menueverweis(Menueverweis::programmtexte) +
                      " in "
                      "den Textsätzen 4801 bis 4920; dort können die Namen auch in die Folgejahre übernommen werden.";
        break;
    case 28:
        b.gitteroben = neben(28, 6);
        eintraegefuellen(b, 7);
        b.hilfetext = "Diese Angabe wird für den ausdruckbaren Lohnsteuernachweises benötigt und hat keine anderen Wirkungen. ";
        break;
    case 29:
        b.gitteroben = neben(29, 6);
        eintraegefuellen(b, 2);
        // The same two entries are explained in a different way from 2010: before, by the tax
        // table to use, afterwards by who pays the social insurance contributions.
        b.hilfetext = j < 2010 ? "Allgemeine LSt-Tabelle für Angestellte und Arbeiter, Besondere Lohnsteuertabelle für Beamte und "
                                 "besondere Angestellte mit Versorgungszusage."
                               : zeilen({"01: Die Beiträge zur Kranken-, Pflege-, Renten- und",
                                         "Arbeitslosenversicherung richten sich nach den",
                                         "Einstellungen der Zeilen " + zeilenverweis(Verweis::kvbeitrag) + " bis " +
                                             zeilenverweis(Verweis::avbeitrag) + ".",
                                         "02: Der Arbeitgeber trägt alle SV-Beiträge allein, auch",
                                         "die Anteile des Beschäftigten. So bei Auszubildenden,",
                                         "deren Arbeitsentgelt im Monat 325 Euro nicht",
                                         "übersteigt (§ 20 Abs. 3 SGB IV)."});
        break;
    case 30:
        b.gitteroben = neben(30, 6);
        eintraegefuellen(b, 2);
        b.hilfetext = "Ein LSt-Jahres-Ausgl. d. AG setzt voraus, daß alle Vormonate richtig eingestellt sind. Andernfalls "
                      "ergeben sich unzutreffende Steuern im Dezember.";
        break;
    case 31:
        b.gitteroben = neben(31, 6);
        // One entry is added with every year: 2004 gives 1, 2010 gives 7. For 2003 and earlier the
        // number is 0 or negative, which the fill turns into an empty list.
        eintraegefuellen(b, j - 2003);
        b.hilfetext = "Von dieser Einstellung hängt ab, ob bei der Berechnung der Lohnsteuer ein Altersentlastungsbetrag "
                      "berücksichtigt wird oder nicht.";
        break;
    case 34:
        b.gitteroben = bereichoben(7);
        // A twelfth entry exists if row 8 holds 16. None of the branches below hides element 11,
        // so it is in sight whenever it exists.
        eintraegefuellen(b, fk(8) == 16 ? 12 : 11);
        // The values 2 and 3 have to be tested before the general `> 1`, which would hide the
        // first eight entries for them as well. Element 10 is hidden in all three branches. From
        // the value 4 on elements 8 and 9 remain, for 0 and 1 elements 0 to 7, in each case with
        // the twelfth entry if it exists.
        if (fk(22) == 2 || fk(22) == 3) {
            // In the phase the row chooses the phase and leaves it by any other entry.
            eintraegeverbergen(b, 10, 10);
        } else if (fk(22) > 1) {
            eintraegeverbergen(b, 0, 7);
            eintraegeverbergen(b, 10, 10);
        } else {
            eintraegeverbergen(b, 8, 10);
            b.hilfetext = "Das Kindergeld wird im öffentlichen Dienst vom Dienstherrn zusammen mit dem Gehalt ausgezahlt, "
                          "zählt aber nicht zu den Personalausgaben und unterliegt keinen Abzügen.";
        }
        break;
    case 35:
        b.gitteroben = neben(35, 7);
        eintraegefuellen(b, 4);
        // The flat tax holds the surcharge and the church tax: a typed amount beside it would be
        // cleared by the month's tax step.
        if (pauschalversteuert()) eintraegeverbergen(b, 1, 1);
        b.hinweistext = zeilen({"Aufgrund des Solidaritätszuschlagsgesetzes", "wird seit 1991 ein Solidaritätszuschlag erhoben.",
                                "Die Höhe beträgt derzeit 5,5 % der Einkommen-", "steuer und damit auch der Lohnsteuer.", "",
                                "Er wurde eingeführt, um die Kosten der", "Wiedervereinigung zu finanzieren und die",
                                "neuen Bundesländer an das wirtschaftliche", "Niveau der alten Länder heranzuführen.",
                                "Er wird in West und Ost gleichermaßen", "erhoben. Das Aufkommen beträgt",
                                "jährlich rund 10 Mrd. Euro. "});
        b.hilfetext = zeilen({"Bei der Berechnung ist die Lohnsteuer unter", "Berücksichtigung der Kinderfreibeträge",
                              "zugrunde zu legen. Da für Kinder primär ", "Kindergeld gezahlt wird und die Kinder-",
                              "freibeträge erst bei der Veranlagung in", "der Günstigerprüfung zählen, braucht",
                              "der Solidaritätszuschlag eine Neben-", "rechnung der Lohnsteuer mit den",
                              "Kinderfreibeträgen.", "Dies erklärt, warum bei einer Änderung der",
                              "Anzahl der Kinderfreibeträge sich die Lohn-", "steuer nicht ändert, wohl aber der Soli-Zuschlag.", ""}) +
                      "\r";
        break;
    case 36:
        b.gitteroben = neben(36, 7);
        eintraegefuellen(b, 9);
        if (pauschalversteuert()) eintraegeverbergen(b, 2, 2);
        b.hinweistext = zeilen({"Bemessungsgrundlage ist die Lohnsteuer unter", "Berücksichtigung der Kinderfreibeträge.",
                                "Die Kinderfreibeträge wirken sich zunächst", "nur auf die Kirchensteuer und den",
                                "Solidaritätszuschlag aus.", "", "Der Kirchensteuersatz beträgt in Ba.-Wü. und",
                                "Bayern 8 %, in allen anderen Bundesländern 9 %.", "",
                                "Bei hohen Einkommen wird die Kirchensteuer", "auf einen Prozentsatz des zu versteuernden",
                                "Einkommens begrenzt (Kappungsatz 3 - 4 %). Die Kappung ",
                                "wendet nur die Einkommensteuer-", "veranlagung an, nicht der", "Lohnsteuerabzug.", ""}) +
                        "\r";
        // The rate's button stands below the child-benefit line (row 34), the last of its area.
        b.hilfetext = zeilen({"Für die Pauschalversteuerung (z.B. der ZVK-Umlage)", "gilt ein besonderer Steuersatz, der auf der kleinen",
                              "Schaltfläche unter Zeile " + zeilennummertext(34) + " angezeigt wird. ", "Klicken Sie auf diese Schaltfläche, um diesen",
                              "Prozenzsatz anzupassen oder mehr darüber zu erfahren."}) +
                      "\r";
        break;
    case 38:
        b.gitteroben = neben(38, 8);
        eintraegefuellen(b, 9);
        b.hinweistext = zeilen({"01: bei Versicherungspflicht in der KV", "02: bei privater Krankenversicherung",
                                "03: Sonderfall Sachsen wg. Beibehaltung Buß- und Bettag",
                                "04: Sonderfall Sachsen wg. Beibehaltung Buß- und Bettag", "05: bei Beamten u.ä.",
                                "06: für Korrekturen", "07: für Korrekturen", "08: bei einzigem Entgelt unter 800 Euro",
                                "09: bei mehreren Entgelten mit zusammen unter 800 Euro"});
        b.hilfetext = "Zusatzbeitrag von Kinderlosen in Programmzeile " + zeilenverweis(Verweis::kvzusatz);
        b.hilfefarbe = hellrot;
        break;
    case 39:
        b.gitteroben = neben(39, 8);
        eintraegefuellen(b, j <= 2010 ? 12 : 14);
        b.hinweistext = zeilen({"01: bei Versicherungspflicht in der RV", "02: Beamte u.ä.", "03: Minijob bis 400 Euro",
                                "04: Minijob, AN stockt RV-Beitrag auf", "05: für Korrekturen", "06: bei Versicherungsfreiheit",
                                "07: bei Altersrentnern unter 65 J.", "08: einziges Entgelt und in Gleitzone (400 - 800 Euro)",
                                "09: wie 08, AN stockt RV-Beitrag auf", "10: bei mehreren Entgelten in der Gleitzone",
                                "11: wie 10, AN stockt RV-Beitrag auf", "12: geplant"});
        break;
    case 40:
        // In 2010 this call comes before the fill, because the fill copies the entry texts; a
        // change to the list after it would not reach the box.
        if (j == 2010) avtexteaufbauen();
        b.gitteroben = neben(40, 8);
        eintraegefuellen(b, 7);
        b.hinweistext = zeilen({"01: bei Versicherungspflicht in der AV", "02: für Korrekturen", "03: Beamte, Praktikanten, Minijobber",
                                "04: einziges Entgelt und in Gleitzone (400 - 800 Euro)", "05: bei mehreren Entgelten in der Gleitzone",
                                "06: wenn AG den vollen Beitrag trägt", "07: bei Altersrentnern über 65 J."});
        break;
    case 41: {
        b.gitteroben = bereichoben(7);
        // The row holds the share in hundredths of a percent (entry 2) or 401 to 403 (entries 3 to
        // 5): the entry in force is the one whose choice gives that code.
        const int code = fk(41);
        // A code of 0 or less marks entry 01; 1 to 400 marks 02, so 141 for a share of 1.41 %
        // does; 401, 402 and 403 give 2, 3 and 4, that is entries 03 to 05. `std::min` holds a
        // larger code at the last entry. The two-argument fill cannot be used here: it would take
        // the code itself for a position.
        eintraegefuellen(b, 5, code <= 0 ? 0 : (code <= 400 ? 1 : std::min(code - 399, 4)));
        // A civil servant has no share in the supplementary pension of the employees: loading his
        // month sets the row to none, so nothing else is offered.
        if (schema() <= 7) eintraegeverbergen(b, 1, 4);
        // The employee's share is the sum of two rates, levy and capital contribution. They are
        // added before the conversion, so the sum is formed in their own type and not in double.
        const double anteil = (arbeitnehmerumlagesatz + kapitalbeitragssatzarbeitnehmer).alsdouble();
        // The caption of entry 02 is built here, after the fill, which would overwrite it. A sum
        // of 1.41 reads "ATV-Betriebsrente 1,41 %" if `atvvorsatz` is empty; otherwise that prefix
        // comes first.
        b.eintraege[1].text = (atvvorsatz.empty() ? std::string("ATV-Betriebsrente ") : atvvorsatz) +
                              zahlformatieren(anteil, "0.00") + " %";
        b.hilfetext = zeilen({"Nach dem TV Altersversorgung (ATV) haben sich die", "Beschäftigten mit einem bestimmten Prozentsatz des ",
                              "ZVK-pflichtigen Entgelts an der Umlage oder/und des", "Beitrags zu beteiligen. ",
                              "Bei Auswahl der obigen Zeile 2 wird der Prozentsatz",
                              "verwendet, der für die in Programmzeile " + zeilenverweis(Verweis::zusatzkasse) + " ",
                              "eingestellte Versorgungskasse hinterlegt ist. ",
                              "\"U\" = Beteiligung an Umlage (vorgelagerte Besteuerung)",
                              "\"K\" = Beteiligung am Kapitalbeitrag (nachgelagerte Best.)"});
        break;
    }
    default: break;
    }
}

void zeilen42bis53(Auswahlbox& b, int fensterhoehe) {
    // Sets up rows 42 to 53; 48 and 49 have no case and stay as passed in. The window height is
    // used for row 53 alone.
    const int k = b.zeile;
    switch (k) {
    case 42: case 43: case 44:
        b.gitteroben = fest(0);
        eintraegefuellen(b, 46);
        if (k != 42)
            b.hinweistext = "Sie können die Bezeichnung des Einbehalts auf Pos. 1 der Liste für den Bediensteten individuell "
                            "mit Wirkung einheitlich für alle 12 Monate ändern. Klicken Sie dazu eine Zeile mit der rechten "
                            "Maustaste an. Allgemeine Änderungen der Bezeichnungen auf den anderen Positionen der Liste nehmen "
                            "Sie im Menü " + menueverweis(Menueverweis::programmtexte) + " vor.";
        break;
    case 45:
        b.gitteroben = bereichoben(8);
        eintraegefuellen(b, 2);
        break;
    case 46:
        b.gitteroben = fest(400);
        // The last of the 36 entries is the one the note calls number 36, the typed contribution.
        // If the list grows or is reordered, that number in the text has to follow.
        eintraegefuellen(b, 36);
    {
        const std::string land = zeilenverweis(Verweis::land), kasse = zeilenverweis(Verweis::krankenkasse),
                          satz = zeilenverweis(Verweis::kvart);
        b.hinweistext = "Durch Einstellung eines Bundeslandes in Zeile " + land + " wird die zugehörige AOK in Zeile " + kasse +
                        " mit dem KV-Beitragssatz in Zeile " + satz + " voreingestellt. Mit der Auswahl einer anderen Kasse in Zeile " +
                        kasse + " wird auch der KV-Beitrag in Zeile " + satz +
                        " geändert. Die Namen der Kassen und ihre Beitragssätze passen Sie im Menü " + menueverweis(Menueverweis::kvbeitraege) +
                        " an.\r\rNur wenn \"36. KV-Beitrag lt. Eing.\" gewählt ist, kann in Zeile " + satz +
                        " der KV-Beitragssatz losgelöst von Zeile " + kasse + " eingestellt werden.";
    }
        break;
    case 47:
        b.gitteroben = neben(47, 6);
        eintraegefuellen(b, 15);
        break;
    case 50:
        b.gitteroben = neben(50, 7);
        eintraegefuellen(b, 13);
        // Set after the fill, which would paint the entry white or in the box colour. Element 12
        // therefore stays light red even when it is the option in force; `inkraft` still names it.
        b.eintraege[12].farbe = hellrot;
        b.hinweistext = zeilen({"E I N S", "- Ledige, Geschiedene,", "- Verheiratete, die dauernd getrennt leben",
                                "- Verwitwete, sofern nicht in Klasse III", "Z W E I",
                                "Personen, denen ein Entlastungsbetrag für Alleinerziehende nach § 24b EStG zusteht.", "D R E I",
                                "- Verheiratete Alleinverdiener", "- Verheiratete mit Ehegatte in Klasse V",
                                "- Verwitwete im Jahr nach dem Tod des Gatten", "V I E R",
                                "- Nicht dauernd getrennt lebende Verheiratete.", "Die gemeinsamen Freibeträge werden gespittet.",
                                "Günstig, wenn jeder etwa gleich viel verdient."}) +
                        "\r";
        b.hilfetext = zeilen({"F Ü N F", "- Nicht dauernd getrennt lebende Verheiratete.", "Die gemeinsamen Freibeträge zählen beim Gatten.",
                              "Günstig bei geringem Arbeitslohn.", "S E C H S", "- Für zweites und weiteres Arbeitsverhältnis,",
                              "daher keine Freibeträge"});
        break;
    case 51: {
        b.gitteroben = neben(50, 7);
        // The list has 9 entries if row 50 holds 0 and 13 otherwise, so the box depends on the tax
        // class chosen before.
        eintraegefuellen(b, fk(50) == 0 ? 9 : 13);
        // The allowances are fetched for the working year, so the amounts and their total in the
        // note change with the year and need no edit here.
        const lohnsteuer::Kinderfreibetraege kfb = lohnsteuer::kinderfreibetraege(arbeitsjahr);
        b.hinweistext = zeilen({"Die Betreuung, Erziehung und Ausbildung von", "Kindern wird durch Kindergeld   o d e r   ",
                                "Steuerfreibeträge gefördert.", "Primär wird Kindergeld gezahlt. ",
                                "Bei der Steuerveranlagung findet dann eine", "Günstigerprüfung statt.",
                                "Die Freibeträge für Kinder (KFB) sind in § 32 EStG geregelt.",
                                "Beiden Ehegatten stehen für ein Kind steuerfrei zu:",
                                "- " + zahlformatieren(static_cast<double>(kfb.existenzminimum), "#,##0") + " Euro für das sächliche Existenzminimum",
                                "- " + zahlformatieren(static_cast<double>(kfb.betreuung), "#,##0") + " Euro für Betreuung, Erziehung und Ausbildung",
                                "Die Aufteilung des Gesamtfreibetrags von " + std::to_string(kfb.summe()) + " Euro",
                                "auf die Steuerpflichtigen wird durch die Steuer-", "klassen und Kinderfreibeträge geregelt."});
        b.hilfetext = "\rK F B  = Kinderfreibeträge\r\r" +
                      zeilen({"Die Kinderfreibeträge wirken sich zunächst nur auf die Höhe",
                              "des Solidaritätszuschlags und der Kirchensteuer aus.", "Die Wirkung auf die Lohnsteuer ergibt sich erst im",
                              "Veranlagungsverfahren (siehe oben)."});
        break;
    }
    case 52:
        b.gitteroben = neben(52, 8);
        eintraegefuellen(b, 12);
        b.hinweistext = zeilen({"01: bei Versicherungspflicht in der KV", "02: bei privater Krankenversicherung",
                                "03: einziges Entgelt zwischen 400 und 800 Euro", "04: Beamte u.ä.", "05: bis 2003 bei Minijobs",
                                "06: ab 2004 bei Minijobs bis 400 Euro", "       (bis 30.6.2006 11 %, danach 13 %)",
                                "07: Beamter mit Minijob bis 400 Euro", "08: für Korrekturen (AN-Anteil = AG-Anteil)",
                                "09: für Korrekturen (AN-Anteil = AG-Anteil)", "10: bei mehreren Entgelten mit zusammen unter 800 Euro",
                                "       (Nicht korrigierbarer Fehler: AN-Anteil = AG-Anteil)",
                                "11/12: wenn kein Anspruch auf Krankengeld besteht", "            z.B. in der ATZ-Freizeitphase"});
        b.hilfetext = "Zusatzbeitrag zur Krankenvers. in Programmzeile " + zeilenverweis(Verweis::kvzusatz);
        b.hilfefarbe = hellrot;
        break;
    case 53:
        // As in row 25 the height is set before the fill that copies it. The divisor 52 makes the
        // entries lower than the 47 there: a window of 10400 twips gives 200 here and 221 in row
        // 25.
        b.zeilenhoehe = rundezeilenhoehe(fensterhoehe, 52);
        b.gitteroben = fest(0);
        eintraegefuellen(b, 61);
    {
        const std::string kasse = zeilenverweis(Verweis::krankenkasse), satz = zeilenverweis(Verweis::kvart);
        b.hinweistext = "Die Einstellung in Zeile " + zeilenverweis(Verweis::land) + " bestimmt die AOK in Zeile " + kasse +
                        " und dies bestimmt den Beitragssatz in Zeile " + satz + ". In Zeile " + satz +
                        " kann der Beitragssatz nur dann dauerhaft geändert werden, wenn zuvor in Zeile " + kasse +
                        " die Einstellung >KV-Beitrag lt. Eingabe in Zeile " + satz + "< gewählt worden ist.";
    }
        break;
    default: break;
    }
}

}  // namespace

// Entry point for the settings of one row. `b.zeile` selects the function; `b.farbe` and
// `b.zeilenhoehe` have to be set beforehand, because the fill copies them into the entries (rows
// 25 and 53 replace the height). The window height is passed on for rows 21 to 25 and 42 to 53,
// the flag for pay tables goes to row 4 alone. A row without a case leaves `b` unchanged.
void zeileneinstellen(Auswahlbox& b, int fensterhoehe, bool januartabelle) {
    const int k = b.zeile;
    switch (k) {
    case 0: zeile0(b); break;
    case 1: zeile1(b); break;
    case 2: zeile2(b); break;
    case 3: zeile3(b); break;
    case 4: zeile4(b, januartabelle); break;
    case 5: zeile5(b); break;
    case 6: zeile6(b); break;
    case 7: zeile7(b); break;
    case 8: zeile8(b); break;
    case 9: zeile9(b); break;
    default:
        // The limits are tested in rising order, so each function gets the rows above the previous
        // limit. Everything above 41 goes to the last function, which ignores what is beyond 53.
        if (k <= 19) zeilen10bis19(b);
        else if (k <= 25) zeilen21bis25(b, fensterhoehe);
        else if (k <= 41) zeilen26bis41(b);
        else zeilen42bis53(b, fensterhoehe);
        break;
    }
}

void versorgungslinkssetzen(Auswahlbox& b) {
    // The pension bodies of the Länder on buttons 0 to 2 (an empty text: not shown). Each opens its
    // page through the help links by a key of its own ("hilfe:versorgung-<Land>-<button>"), so the
    // addresses live in one table with the program's other web pages; a body named without a page
    // has no key.
    struct Koerper { const char* text; bool seite; };
    struct Land { Koerper knopf[2]; };
    // The index is the Land number, so the order of the lines must not change and a Land without a
    // body needs its empty line. `seite` says whether the body has a page among the help links.
    // Button 2 is not in the table; the loop below sets it.
    static constexpr Land laender[18] = {
        {{{"Kommunaler Versorgungsverband Ba-Wü", true}, {"", false}}},
        {{{"Bayerischer Versorgungsverband", true}, {"", false}}},
        // Länder 2 and 3 have no body of their own: the Baden-Württemberg body is Land 0's.
        {{{"", false}, {"", false}}},
        {{{"", false}, {"", false}}},
        {{{"Kommunaler Versorgungsverband Brandenburg", true}, {"", false}}},
        {{{"", false}, {"", false}}},
        {{{"", false}, {"", false}}},
        {{{"Versorgungskasse für die Beamten der Gemeinden", true}, {"Beamtenversorgungskasse Kurhessen-Waldeck", true}}},
        {{{"Kommunaler Versorgungsverband Meckl.-Vorp.", false}, {"", false}}},
        {{{"Niedersächsische Versorgungskasse", true}, {"Versorgungskasse Oldenburg", true}}},
        {{{"Rheinische Versorgungskassen", true}, {"Westfälisch-Lippische Versorgungskasse", true}}},
        {{{"Pfälzische Pensionsanstalt", true}, {"", false}}},
        {{{"Ruhegehaltskasse Saarland", true}, {"", false}}},
        {{{"Kommunaler Versorgungsverband Sachsen", true}, {"", false}}},
        {{{"Pensionsfonds-ZuführungsVO Sachsen-Anhalt", true}, {"", false}}},
        {{{"Versorgungsausgleichskasse Schleswig-Holstein", false}, {"", false}}},
        {{{"Kommunaler Versorgungsverband Thüringen", true}, {"", false}}},
        {{{"", false}, {"", false}}},
    };
    const int l = land();
    // Keeps the index inside the 18 lines of the table. For any other value the links stay as they
    // were passed in.
    if (!zwischen(l, 0, 17)) return;
    // The buttons stand one below the other at 60, 65 and 70 % of the box height. The loop fills
    // links 0 to 2; `links[3]` is not touched.
    static constexpr double anteile[] = {0.6, 0.65, 0.7};
    for (int i = 0; i < 3; ++i) {
        Auswahlboxlink& link = b.links[static_cast<size_t>(i)];
        // Starts from a fresh link, so no address from an earlier setting remains when a branch
        // below leaves that field unset.
        link = Auswahlboxlink{};
        // Land 9, button 1 gives "hilfe:versorgung-9-1". Changing the form of the key breaks the
        // match with the table of help links.
        const std::string schluessel = "hilfe:versorgung-" + std::to_string(l) + "-" + std::to_string(i);
        // Buttons 0 and 1 come from the table. Button 2 shows a third body for Land 7 and for all
        // other Länder the federal act, whose key is the same everywhere and has no Land in it.
        if (i < 2) {
            link.text = laender[l].knopf[i].text;
            if (laender[l].knopf[i].seite) link.adresse = schluessel;
        } else if (l == 7) {
            link.text = "Kommunalbeamten-Versorgungskasse Nassau";
            link.adresse = schluessel;
        } else {
            link.text = "Versorgungsrücklagegesetz des Bundes";
            link.adresse = "hilfe:versorgungsruecklagegesetz";
        }
        link.obenanteil = anteile[i];
        link.amhilfetext = true;
        // Button 1 disappears where the table has no second body. Button 2 has a text in both
        // branches above, so it is visible for every Land from 0 to 17.
        link.sichtbar = i == 0 || !link.text.empty();
    }
}

}  // namespace soldara
