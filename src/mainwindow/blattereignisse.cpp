#include "mainwindow/blattereignisse.h"
#include "mainwindow/blatttipps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "calc/betragseintraege.h"
#include "calc/fortschreibung.h"
#include "calc/jahressumme.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/zusatzkassen.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/zeilenverweise.h"
#include "mainwindow/assistent.h"
#include "mainwindow/atztabelle.h"
#include "mainwindow/zeilen/beschriftungseditor.h"
#include "mainwindow/betragseingabe.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/listenladen.h"
#include "mainwindow/monatsanzeige.h"
#include "mainwindow/rechenblatt.h"
#include "mainwindow/tabellenmeldung.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "storage/falldateien.h"
#include "storage/fallbelegung.h"
#include "storage/fallbestand.h"
#include "storage/fallverwaltung.h"
#include "storage/jahreswechsel.h"
#include "storage/meldung.h"
#include "storage/satzjournal.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

int fk(int n) { return Fallkopf[static_cast<size_t>(n)]; }
bool jahresansicht() { return Fallkopf[20] == 12; }

void sonderregelungenentladen() {
    if (formulargeladen("Sonderregelungen")) formular("Sonderregelungen").entladen();
}

// ---------------------------------------------------------------- hints in the footer line

void fett(Steuerelement& s, bool an) { s.fettsetzen(an); }

// The two fields of the working time: the left one holds the full-time figure, the right one the
// employee's, in the unit the kind of the entry (row 21) gives. Typed into the wrong one, the
// part-time factor turns over (20 hours as full time doubles the pay).
std::string stundenfeldtip(int n) {
    struct Art {
        const char* links;
        const char* rechts;
    };
    constexpr Art arten[] = {
        {"regelmäßige Wochenstunden eines Vollbeschäftigten", "vereinbarte Wochenstunden des Beschäftigten"},
        {"die Teile, die einer Vollbeschäftigung entsprechen (Nenner)", "die Teile des Beschäftigten (Zähler)"},
        {"100 % einer Vollbeschäftigung", "Prozentsatz der Arbeitszeit des Beschäftigten"},
        {"Prozentsatz, auf den sich der Ruhegehaltssatz bezieht", "Ruhegehaltssatz des Versorgungsempfängers in %"},
    };
    const Art& a = arten[static_cast<size_t>(std::clamp(fk(21), 0, 3))];
    const std::string l = betragsnummertext(n);
    return n == 0 ? " e" + l + ". Linkes Feld: " + a.links + ". Der Wert des Beschäftigten gehört in das rechte Feld."
                  : " e" + l + ". Rechtes Feld: " + a.rechts + ". Der Wert der Vollbeschäftigung steht im linken Feld.";
}

std::string betragstip(Steuerelement& t) {
    int n = t.index();
    std::string l = betragsnummertext(n);
    std::string text;
    if (n >= 7 && n <= 45) {
        if (t.eingabemodus() == 3)
            text = " e" + l + ". Der Betrag ist manuell einzugeben, entweder mit der Tastatur oder mit dem Taschenrechner "
                                "(aufrufbar mit Klick auf Währungsfeld).";
        else
            text = " e" + l + ". Der Betrag wird vom Programm aufgrund der Einstellung in Zeile " + l +
                   " berechnet. Für eine manuelle Eingabe ist in Zeile " + l + " \"lt. Eingabe\" einzustellen.";
    }
    switch (n) {
        case 0:
        case 1:
            return stundenfeldtip(n);
        case 5:
            return "  Der Stundensatz stammt aus der Tariftabelle für die in Zeile 5 eingestellte Gehaltsgruppe. Der Betrag kann "
                   "unter \"Tarife\" allgemein geändert werden.";
        case 15:
        case 16:
            return " e" + betragsnummertext(n) +
                   " Bitte benutzen Sie zur Eingabe der Mehrarbeitsvergütung und der Zeitzuschläge den Assistenten A oder B "
                   "(z.B. A für Angestellte, B für Beamte).";
        case 25:
            return " e" + l + ". Prozentsatz der Umlage zur ATV-Betriebsrente (AG- und AN-Anteil zusammen). Einstellung im Menü " +
                   menueverweis(Menueverweis::zusatzversorgung) + ".";
        case 42:
        case 43:
        case 44:
            return " e" + l + ". Der Betrag ist manuell einzugeben und zwar ein Einbehalt als negativer Betrag.";
        case 45:
            return " e" + l + ". Der Betrag wird vom Programm berechnet nach der Vorgabe in Zeile " + betragsnummertext(45) + ".";
        case 50:
            return " e" + l + ". Prozentsatz des Kapitalbeitrags zur ATV-Betriebsrente (AG- und AN-Anteil zusammen). "
                              "Einstellung im Menü " + menueverweis(Menueverweis::zusatzversorgung) + ".";
        case 51:
            return "  " + l + ". Prozentsatz, um den die aus Tabellen entnommenen Werte verändert werden; lt-Eingabe-Beträge "
                              "bleiben unverändert!";
        case 53:
            return "\"-\" Monate = Stufenverkürzung bei überdurchschnittl. Leistung; \"+\" Monate = Stufenverlängerung bei "
                   "schlechter Leistung.";
        case 57:
            return "Faktor für die Verteilung der Steuern auf die beiden Ehegatten bei Steuerklasse IV. Faktorberechnung mit dem "
                   "Faktorrechner der Finanzverwaltung.";
        case 58:
            return "Nachrichtlich: Steuerlich abzugsfähiger Anteil am Beitrag zur privaten Krankenversicherung (als positive "
                   "Zahl einzugeben)";
        case 59:
            return "Nachrichtlich: Steuerlich abzugsfähiger Anteil am Beitrag zur privaten Pflegeversicherung (als positive "
                   "Zahl einzugeben)";
        default:
            return text;
    }
}

// What leaving an amount field does: the amount typed there and not yet taken is taken.
void getipptenbetragannehmen(Steuerelement& t) {
    if (jahresansicht() || !betragsfeldoffen(t.index())) {
        // Left without an amount: a notice the choice held back is told now.
        wartendemeldungzeigen();
        return;
    }
    betragannehmen(t.index(), Eingabeweg::verlassen);
}

// Month tabs and level buttons take no focus: the amount field keeps it and is never left, and
// the month shown next wrote over the amount typed there. It is taken first, as leaving takes it.
void offenenbetragannehmen() {
    if (!formulargeladen("form1")) return;
    Steuerelement* feld = form1().fokus();
    if (feld && feld->name() == "t") getipptenbetragannehmen(*feld);
}

void betragsfeldersetzen(Formular& f) {
    f.feld("t")
        .beiKlick([](Steuerelement& t) {
            sonderregelungenentladen();
            if (jahresansicht()) return;
            betragsfeldnummer = t.index();
        })
        .beiFokuserhalt([](Steuerelement& t) {
            if (jahresansicht()) return;
            if (realgesperrt()) {
                blattsteuer("z", 0).fokussetzen();
                return;
            }
            // The wizard's open box is its next step: closed by a salary typed on the way (the
            // focus handed to line 08 after "lt. Eingabe", or a click into a field), the wizard
            // stood still with the next rows hidden and no step to click.
            const bool assistentwartet = assistentschritt >= 1 && assistentschritt <= 11 && zeilenwahl == assistentschritt;
            if (!assistentwartet) auswahlboxschliessen();
            befehlscode = t.index();
            betragsfeldnummer = t.index();
        })
        .beiTastendruck([](Steuerelement& t, int& zeichen) {
            if (jahresansicht()) {
                zeichen = 0;
                jahrfix();
                t.textsetzen("");
                jahressummebilden();
                return;
            }
            if (zeichen != taste::eingabe && zeichen != taste::tab) return;
            zeichen = 0;
            betragannehmen(t.index(), Eingabeweg::taste);
        })
        .beiAenderung([](Steuerelement& t) { betragsfeldbearbeitet(t.index()); })
        .beiFokusverlust([](Steuerelement& t) { getipptenbetragannehmen(t); })
        .beiMauseintritt([](Steuerelement& t) {
            fett(t, true);
            if (realgesperrt()) return;
            std::string tip = betragstip(t);
            if (!tip.empty()) tipzeigen(tip);
        })
        .beiMausaustritt([](Steuerelement& t) { fett(t, false); });
}

// What the last left press on the option list hit: 1 an entry, 0 none, -1 no press (a choice by
// key or by the program).
int auswahlgridgetroffen = -1;

}  // namespace

namespace {

// The open list has the keys; closed, it hands them back to the row's button, where the click
// that opened it left them (a key typed next starts a command, and is not lost on a hidden list).
void listenfokuszurueckgeben() {
    if (!blattsteuer("zgrid").hatfokus()) return;
    Steuerelement* knopf = form1().suchen("z", zeilenwahl);
    if (knopf && knopf->fokusfaehig()) knopf->fokussetzen();
}

}  // namespace

void auswahlboxschliessen() {
    if (!formulargeladen("form1")) return;
    listenfokuszurueckgeben();
    blattsteuer("Kcombo").sichtbarsetzen(false);
}

namespace {

// The entry line 10 (row 9) is left on when the clerk goes on in the wizard without a choice: the
// row's "none" ("Keine …", "Kein …", "Ohne …") where its box offers one, else its "keine" entry;
// -1 where it has neither and stays as it is. The entry a new case starts on pays something nobody
// chose (a TV-L employee or a trainee got "Individuelle Erhöh. d. Entgeltstufe").
int ohneauswahleintrag(int zeile) {
    if (zeile != 9) return -1;
    const Gitter& g = blattsteuer("zgrid").gitter();
    for (int i = 0; i < g.zeilen(); ++i) {
        if (g.zeilenhoehe(i) == 0) continue;
        const std::string text = trimmen(auswahleintrag(zeile, i));
        for (const char* keine : {"Kein", "kein", "Ohne", "ohne"})
            if (text.rfind(keine, 0) == 0) return i;
    }
    // Only the collective agreements' list holds it: another scheme's list may still carry it
    // from the case shown before.
    if (fk(4) < 10 || fk(4) > 24) return -1;
    const int anzahl = static_cast<int>(auswahllisten[static_cast<size_t>(zeile)].size());
    for (int i = 0; i < anzahl; ++i)
        if (trimmen(auswahleintrag(zeile, i)) == "keine") return i;
    return -1;
}

// A click beside the open box (its free area, its instructions, the sheet) chooses nothing. In
// the wizard it is the way past a row that offers nothing for the case: the step goes on, as the
// status line promises, instead of leaving the later lines hidden and their step button grey.
void auswahlboxdanebenschliessen() {
    const bool offen = formulargeladen("form1") && blattsteuer("Kcombo").sichtbar();
    auswahlboxschliessen();
    if (!offen || zeilenwahl != assistentschritt) return;
    const int keiner = ohneauswahleintrag(zeilenwahl);
    if (keiner < 0) {
        assistentohneauswahlweiter();
        return;
    }
    // Applied as a choice of that entry: the row's rule, the month and the later months computed,
    // and the wizard's next step from the common tail.
    Fallkopf[static_cast<size_t>(zeilenwahl)] = static_cast<int16_t>(keiner);
    auswahlanwenden();
}

}  // namespace

// ---------------------------------------------------------------- selectors

void jahresknopfklicken(int i) {
    if (jahresansicht()) {
        meldung("Ein Jahreswechsel ist nur möglich, wenn ein Monatsgehalt eingestellt ist.");
        return;
    }
    Neuzeichnensperre sperre;
    auswahlboxschliessen();
    jahrknopf = i;
    jahresindex = i;
    dateivorgang(jahrwechseln);
}

void monatsreiterklicken(int i) {
    offenenbetragannehmen();
    auswahlboxschliessen();
    monatsreiterwahl = i;
    blattsteuer("tdbnumber1").aktivsetzen(i != 12);
    dateivorgang(monatwaehlen);
}

void ebenenknopfklicken(int i) {
    offenenbetragannehmen();
    auswahlboxschliessen();
    dateivorgang([i] {
        arbeitsebene = i;
        arbeitsdateienoeffnen();
        dienstaufrufen(speicherdienste.farbenanwenden);
        ebenenknoepfemarkieren();
        auswahlknoepfemarkieren();
        monatanzeigen();
        if (jahresansicht()) auswahlknoepfebeschriften();
    });
}

namespace {

// The field shows `fall` with the cursor behind its digits, so that the next digit typed is
// appended, not put in front.
void fallnummerzeigen(Steuerelement& feld, int fall, bool markiert) {
    feld.wertsetzen(fall);
    const std::string text = std::to_string(fall);
    feld.textsetzen(text);
    if (markiert) feld.markierungsetzen(0, text.size());
    else feld.markierungsetzen(text.size(), 0);
}

// Set by the field's step buttons just before the value they step to arrives.
bool fallnummergedreht = false;

}  // namespace

void fallnummerfeldgeaendert() {
    static bool laeuft = false;
    const bool gedreht = std::exchange(fallnummergedreht, false);
    if (fallwechselsperre == -1 || laeuft) return;
    Steuerelement& feld = blattsteuer("tdbnumber1");
    // Emptied to type another number: nothing is switched until a digit comes; leaving the field
    // shows the case again.
    if (trimmen(feld.text()).empty()) return;
    laeuft = true;
    auto zahl = zahleingabelesen(feld.text());
    auto wert = zahl ? skaliert(*zahl, 1) : std::nullopt;
    // No number or below 1 keeps the case. A number beyond the list makes no case: new cases
    // come from "Einen neuen Fall anlegen", and a mistyped digit must not append blank ones.
    // The step buttons stop at the last record without a word.
    const bool zugross = wert && *wert > fallanzahl && !gedreht;
    const int fall = wert && *wert >= 1 && !zugross ? std::min<int32_t>(*wert, fallanzahl) : fallnummer;
    fallnummerzeigen(feld, fall, zugross);
    laeuft = false;
    if (zugross) {
        meldung("Einen Personalfall " + std::to_string(*wert) + " gibt es nicht: die Liste reicht von 1 bis " +
                    std::to_string(fallanzahl) + ".\rEinen neuen Fall legen Sie mit \"Einen neuen Fall anlegen\" an.",
                "Personalfall wählen", Knoepfe::ok, Symbol::ausruf);
        return;
    }
    if (!wert || *wert < 1) return;
    fallnummerwahl = fall;
    fallnummereingabe = fall;
    dateivorgang(fallwechseln);
}

// ---------------------------------------------------------------- option buttons and grid

void optionsknopfklicken(int k) {
    if (assistentschritt >= 1 && assistentschritt <= 99) return;
    if (realgesperrt()) return;
    int p = fk(4);
    if ((k == 6 || k == 7) && p == 19 && fk(2) == 6 && fk(5) >= 5) return;
    if ((k == 11 || k == 17 || k == 18) && p == 26) return;
    if (k == 53 && ((fk(46) >= 0 && fk(46) <= 32) || fk(46) == 34)) {
        if (!formularangemeldet("KV")) {
            entschuldigung();
            return;
        }
        formular("KV").zeigen();
        formular("KV").steuer("Combo1").listenindexsetzen(fk(46));
        return;
    }
    sonderregelungenentladen();
    if (k == 20 || k == 49 || (k == 1 && p == 22) || (k == 1 && p == 11 && fk(5) >= 15 && fk(5) <= 18)) {
        auswahlboxschliessen();
        return;
    }
    if (form1().gibt("SSPanel5")) blattsteuer("SSPanel5").sichtbarsetzen(false);
    auswahlboxschliessen();
    if (k >= 12 && k <= 14) {
        Eingabespalte[static_cast<size_t>(k)] = 0;
        Rechenspalte[static_cast<size_t>(k)] = 0;
        befehlscode = k;
        auswahlboxschliessen();
        befehlausfuehren(hauptdienste.zeileniconauswerten, "Zulagenassistent");
        return;
    }
    umbenennungszeile = k;
    if (rechtsklickmerker == -1) {
        rechtsklickmerker = 0;
        return;
    }
    if (k != 20 && jahresansicht()) {
        meldung("Stellen Sie zuerst den Monat ein, ab dem die Änderung gelten soll.");
        return;
    }
    {
        Neuzeichnensperre sperre;
        auswahlboxschliessen();
        zeilenknoepfefaerben();
        zeilenwahl = k;
        befehlausfuehren(hauptdienste.auswahlboxzeigen, "Auswahlliste der Zeile " + zeilennummertext(k));
    }
    if (hauptdienste.auswahlboxzeigen) {
        blattsteuer("Kcombo").sichtbarsetzen(true);
        blattsteuer("zgrid").sichtbarsetzen(true);
    }
}

void optionsknopfgedrueckt(int k, int knopf) {
    if (k == 6 && (fk(4) == 18 || fk(4) == 19)) return;
    Formular& f = form1();
    f.steuer("SSPanel4").linkssetzen(f.steuer("Kcombo").sichtbar() && k == zeilenwahl ? 120 : 100);
    f.steuer("Eingabefeld").sichtbarsetzen(false);
    zeilenwahl = k;
    if (knopf != maus_rechts || !freiebeschriftung(k)) return;
    if (realgesperrt()) return;
    if (k == 27 && fk(27) == 0) {
        meldung("Die 1. Position der Liste (Keine Kostenstelle)\nkann nicht verändert werden.", "Geschützter Datensatz");
        return;
    }
    f.steuer("Eingabefeld").sichtbarsetzen(true);
    umbenennungszeile = k;
    // A right click raises no Click of its own, so no later click is swallowed for it.
    beschriftungseditoroeffnen();
}

void auswahlgridrechtsklick(int zeile) {
    const int k = zeilenwahl;
    constexpr int zeilen[] = {6, 12, 13, 19, 24, 42, 43, 44, 47};
    if (k == 0 || std::find(std::begin(zeilen), std::end(zeilen), k) == std::end(zeilen)) return;
    Gitter& g = blattsteuer("zgrid").gitter();
    // Below the last entry there is nothing to rename.
    if (zeile < 0 || zeile >= g.zeilen() || g.zeilenhoehe(zeile) == 0) return;
    if (realgesperrt()) return;
    blattsteuer("Kcombo").sichtbarsetzen(false);
    blattsteuer("Eingabefeld").sichtbarsetzen(false);
    beschriftungseditoroeffnen();
}

void auswahlgridklicken() {
    // The date typed beside the box of its kind and not yet confirmed with Enter is taken before
    // the kind: a clerk who types the hiring date and then picks "Einstellungsdatum" keeps it.
    if (zeilenwahl == 1 && !jahresansicht()) {
        const Steuerelement& datum = blattsteuer("bdabeginn");
        if (datum.text() != (trimmen(datumsfeld).empty() ? datum.maske() : datumsfeld)) datumsfeldannehmen();
    }
    listenfokuszurueckgeben();
    blattsteuer("Kcombo").sichtbarsetzen(false);
    blattsteuer("zgrid").sichtbarsetzen(false);
    zeilenknoepfefaerben();
    const int k = zeilenwahl;
    bool ersatzfallangelegt = false;
    // The entry clicked is read once: appending the spare loads the month again, which refills
    // the list and moves its current row, and the second pass must apply what the clerk chose.
    const int e = blattsteuer("zgrid").gitter().zeile();
    const int16_t vorher = Fallkopf[static_cast<size_t>(std::clamp(k, 0, 55))];
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        if (k == 50 && e == 12) {
            befehlausfuehren(hauptdienste.internetseiteoeffnen, "Steuerklassenrechner", std::string("110"),
                             std::string("Steuerklassenrechner"));
            return;
        }
        if (k == 25 && fk(4) >= 8 && e <= 3) return;
        if (k == 4 && (e == 6 || e == 7)) {
            meldung("Dieses Dienstverhältnis ist derzeit nicht belegt.", "Reserve");
            return;
        }
        if (k == 41) {
            switch (e) {
                case 0:
                    // None already set is no choice to refuse: it changes nothing.
                    if (fk(25) <= 4 || fk(25) >= 39 || Fallkopf[41] == 0) {
                        Fallkopf[41] = 0;
                        Rechenspalte[41] = 0;
                    } else {
                        meldung("Die Einstellung in Zeile " + zeilenverweis(Verweis::atvbeitrag) + " ist mit Zeile " +
                                    zeilenverweis(Verweis::zusatzkasse) + " fest verknüpft.\nBitte stellen Sie die Vorgaben "
                                    "für die ZVK in Zeile " + zeilenverweis(Verweis::zusatzkasse) +
                                    " korrekt ein\nund zwar im Menü " + menueverweis(Menueverweis::zusatzversorgung) + ".\n"
                                "oder wählen Sie die Option \"lt.Eingabe\"",
                                "Leider ist die gewählte Auswahl nicht möglich.");
                    }
                    break;
                case 1:
                    // The share in force stays; another entry gives way to the share the fund
                    // gives, its capital contribution included (an East fund's whole share).
                    if (Fallkopf[41] < 1 || Fallkopf[41] > 400) Fallkopf[41] = arbeitnehmeranteilcode();
                    break;
                case 2: Fallkopf[41] = 401; break;
                case 3: Fallkopf[41] = 402; break;
                case 4: Fallkopf[41] = 403; break;
                default: break;
            }
        } else {
            Fallkopf[static_cast<size_t>(k)] = static_cast<int16_t>(e);
        }
            if (durchgang == 0 && auswahlschongesetzt(k, vorher)) return;
        if (k == 45) auszahlunghinweisen();
        if (durchgang == 0 && fk(0) + 1 == fallanzahl) {
            // The last record is the spare case: taking it into use appends a new spare, which
            // leaves the clerk on his case and month. The tabs are marked for that month, not for
            // the tab last clicked: a month shown another way (a case opened, a roll-over) left the
            // tabs on January, and marking them took the sheet there, so that "Nein" to a question
            // of this choice read back January's entry.
            // A case that stands on the last record with no spare behind it (as a roll-over leaves
            // its last carried case) gets its spare all the same, but the entry it holds, chosen
            // again, is no choice: none of its months changes.
            bool fallbleibt = false;
            if (gleicheauswahl(k, vorher)) dateivorgang([&] { fallbleibt = satzhaeltfall(arbeitsjahr, fallnummer); });
            const int gemerkt = fallnummer, gemerktermonat = monatsnummer;
            if (!dateivorgang(reserveanhaengen)) {
                fallnummer = gemerkt;
                monatsnummer = gemerktermonat;
                dateivorgang(fallmonatladen);
            }
            ersatzfallangelegt = true;
            befehlscode = 0;
            monatsreiterwahl = std::clamp(gemerktermonat - 1, 0, 12);
            monatsreitermarkieren();
            if (fallbleibt) {
                rechenblattanzeigen();
                return;
            }
            continue;
        }
        break;
    }
    // The federal areas keep the federal pay orders (A, B, W, R and the candidates of A) as the
    // clerk chose them, grade, step and a typed salary with them; a civil servant of another order
    // (C, the church's) is put on the federal civil servants there, and is asked first.
    const int schemavorher = fk(4);
    const bool bundesordnung = schemavorher == 0 || schemavorher == 1 || schemavorher == 3 || schemavorher == 4 || schemavorher == 5;
    if (k == 2 && (fk(2) == 3 || fk(2) == 17) && schemavorher <= 7 && !bundesordnung &&
        meldung("Die Einstellung \"" + trimmen(auswahleintrag(2, fk(2))) + "\" in Zeile " + zeilenverweis(Verweis::land) +
                    " ist für die Bundesbeamten bestimmt; \"" + trimmen(auswahleintrag(4, schemavorher)) +
                    "\" gibt es dort nicht. Die Zeilen " + zeilenverweis(Verweis::dienstverhaeltnis) + " bis " +
                    zeilenverweis(Verweis::stellenzulage) + " werden auf \"" + trimmen(auswahleintrag(4, 0)) +
                    "\" zurückgesetzt.\rWollen Sie das?",
                "Bundesbeamte", Knoepfe::janein, Symbol::keins, Antwort::nein) != Antwort::ja) {
        Fallkopf[2] = monatsauszuglesen(monatsnummer).fallkopf[2];
        blattsteuer("z", 2).beschriftungsetzen(auswahleintrag(2, fk(2)));
        if (ersatzfallangelegt) rechenblattanzeigen();
        return;
    }
    zeilenwahl = k;
    {
        // A notice the choice raises is told after the focus is placed: where the entry asks for
        // an amount, once that amount has landed (betragseingabe).
        Tabellenmeldungaufschub aufschub;
        auswahlanwenden();
        // Writing the new spare case computed it and drew it on the sheet; a choice that then
        // computes nothing (a refused one) would leave the spare's zeros in place of this month.
        if (ersatzfallangelegt) rechenblattanzeigen();
    }
    // An entry that takes a typed amount hands the focus to its line's amount, its text
    // selected: what the clerk types next is that amount. Left on the row's button, the keys went
    // nowhere, Enter opened the box again and the line kept 0,00. Which entry does is the table
    // the computation reads, not the caption. Lines whose every entry is an amount keep the
    // focus on the button, where the clerk may choose again, and so does a fund, whose own rate
    // the clerk seldom types.
    const bool jedereintrag = k == 15 || k == 16 || k == 19 || k == 23 || k == 24 || (k >= 42 && k <= 47) ||
                              (k == 25 && fk(25) >= 5);
    const bool betragfolgt = k >= 7 && k <= 47 && !jedereintrag && eintragnimmtbetrag(k, fk(k));
    bool betragwartet = false;
    if (betragfolgt && !jahresansicht() && betragsfeldeditierbar(k)) {
        Steuerelement& betrag = blattsteuer("t", k);
        if (betrag.fokusfaehig()) {
            betrag.fokussetzen();
            betrag.markierungsetzen(0, betrag.text().size());
            betragwartet = form1().fokus() == &betrag;
        }
    }
    if (betragwartet) meldungnachbetrag();
    else tabellenmeldungpruefen();
    if (k == 2 && fk(4) <= 7 && (fk(2) == 3 || fk(2) == 17) && (schemavorher > 7 || !bundesordnung)) {
        zeilenwahl = 4;
        Fallkopf[4] = 0;
        Fallkopf[5] = 1;
        Fallkopf[6] = 1;
        Fallkopf[7] = 0;
        Fallkopf[8] = 0;
        Fallkopf[9] = 0;
        auswahlanwenden();
    }
}

// ---------------------------------------------------------------- marker columns

namespace {

struct Markerspalte {
    const char* name;
    Zeilenmerker* merker;
    int basis;
    int16_t* wert;
};

const Markerspalte* markerspaltesuchen(const std::string& name) {
    static const Markerspalte spalten[] = {{"lst", &steuermerker, 300, &steuermerkerwert},
                                           {"soz", &svmerker, 400, &svmerkerwert},
                                           {"zvk", &zvkmerker, 500, &zvkmerkerwert},
                                           {"Wei", &sonderzahlungsmerker, 600, &sonderzahlungsmerkerwert},
                                           {"tei", &teilzeitmerker, 700, &teilzeitmerkerwert}};
    for (const Markerspalte& s : spalten)
        if (name == s.name) return &s;
    return nullptr;
}

}  // namespace

// The performance-pay marker of line n into the stored months from the current one to December,
// each read and written as a record of its own; the loaded month keeps its working state.
void leistungsmerkerfortschreiben(int n, int16_t wert) {
    for (int monat = std::max(monatsnummer, 1); monat <= 12; ++monat) {
        Satzdatei& datei = monatsdateien[static_cast<size_t>(monat - 1)];
        if (static_cast<size_t>(fallnummer) > datei.satzanzahl()) continue;
        std::array<std::byte, monatssatzlaenge> roh{};
        datei.lesen(static_cast<size_t>(fallnummer), roh);
        Monatssatz satz = monatssatzdekodieren(roh);
        satz.leistungsmerker[static_cast<size_t>(n - 7)] = wert;
        datei.schreiben(static_cast<size_t>(fallnummer), monatssatzkodieren(satz));
        if (monat == monatsnummer) monatssatz.leistungsmerker = satz.leistungsmerker;
    }
}

void markerspalteklicken(const char* spalte, int n) {
    if (programmaenderung || n < 7 || n > 19) return;
    const Markerspalte* s = markerspaltesuchen(spalte);
    if (!s) return;
    if (realgesperrt()) return;
    auswahlboxschliessen();
    if (jahresansicht()) return;
    int16_t& m = (*s->merker)[static_cast<size_t>(n - 7)];
    m = m != 0 ? 0 : -1;
    blattsteuer(s->name, n).beschriftungsetzen(m != 0 ? "x" : "-");
    if (std::string(spalte) == "tei") {
        // Overtime and time supplements are never prorated.
        for (int z : {15, 16}) {
            teilzeitmerker[static_cast<size_t>(z - 7)] = 0;
            blattsteuer("tei", z).beschriftungsetzen("-");
        }
    }
    aenderungscode = n + s->basis;
    *s->wert = m;
    monatneuberechnen();
}

void atzspalteklicken(int n) {
    if (programmaenderung || n < 7 || n > 19) return;
    if (realgesperrt()) return;
    auswahlboxschliessen();
    if (jahresansicht()) return;
    Neuzeichnensperre sperre;
    int16_t& m = atzmerker[static_cast<size_t>(n - 7)];
    bool atz = fk(22) == 2 || fk(22) == 3;
    if (!atz || fk(4) <= 7) {
        m = m == 0 ? 1 : 0;
        blattsteuer("bru", n).beschriftungsetzen(m == 1 ? "x" : "-");
        for (int z : {15, 16}) {
            atzmerker[static_cast<size_t>(z - 7)] = 0;
            blattsteuer("bru", z).beschriftungsetzen("-");
        }
    } else {
        // Only the red letters take a category; the others keep theirs and carry nothing.
        if (!atzkategoriezeile(n)) return;
        m = static_cast<int16_t>(m >= 12 || m < 0 ? 0 : m + 1);
        blattsteuer("bru", n).beschriftungsetzen(atzkategorietext(m));
        kategorientabelleoeffnen(m);
    }
    aenderungscode = 800 + n;
    atzmerkerwert = atzmerker[static_cast<size_t>(n - 7)];
    monatneuberechnen();
}

void leistungsspalteklicken(int n) {
    if (programmaenderung) return;
    if (realgesperrt()) return;
    auswahlboxschliessen();
    if (jahresansicht() || n == 8 || n < 7 || n > 19) return;
    int16_t& m = leistungsmerker[static_cast<size_t>(n - 7)];
    m = m == 1 ? 0 : 1;
    blattsteuer("lei", n).beschriftungsetzen(m == 1 ? "L" : "N");
    if (n == 19) {
        // Lines 17 to 19 hold entries of the month only.
        fallmonatsichern();
        return;
    }
    // The marker steers only sums of other views: it goes into this and every later month's
    // record without a recalculation.
    const int16_t wert = m;
    dateivorgang([n, wert] { leistungsmerkerfortschreiben(n, wert); });
}

namespace {

// Copy button i: the current case from one level into another, all twelve months.
void ebenekopieren(int i) {
    auswahlboxschliessen();
    struct Kopie {
        int quelle, ziel;
    };
    static constexpr Kopie kopien[6] = {{ebeneinfo, ebeneplan}, {ebeneplan, ebenereal}, {ebeneplan, ebeneinfo},
                                        {ebenereal, ebeneplan}, {ebeneinfo, ebenereal}, {ebenereal, ebeneinfo}};
    if (i < 0 || i > 5) return;
    const Kopie k = kopien[i];
    // A failed copy has its month loaded again as stored, by the road of every failed operation.
    if (!fallkopieren(k.quelle, k.ziel) || k.ziel != arbeitsebene) return;
    // A copy into the level on screen replaced the month the working state holds: it is read
    // again, or the next save would write the old month over the copy. The copy is stored: should
    // showing the month fail, the clerk learns that it is complete all the same. Shown, the month is
    // computed and saved again (its record and the master record), forced as every save the sheet
    // shows.
    folgeschritt([] { wiederholtersatzvorgang(monatanzeigen); },
                 "Der Personalfall ist vollständig kopiert, alle Monate sind gespeichert.");
}

}  // namespace

// ---------------------------------------------------------------- explanations of the selectors

namespace {

constexpr const char* kopiertipps[6] = {
    "  Kopiert von der Bearbeitungsebene INFO nach PLAN, und zwar immer den gesamten Personalfall von Januar bis Dezember.",
    "  Kopiert von der Bearbeitungsebene PLAN nach REAL, und zwar immer den gesamten Personalfall von Januar bis Dezember.",
    "  Kopiert von der Bearbeitungsebene PLAN nach INFO, und zwar immer den gesamten Personalfall von Januar bis Dezember.",
    "  Kopiert von der Bearbeitungsebene REAL nach PLAN, und zwar immer den gesamten Personalfall von Januar bis Dezember.",
    "  Kopiert von der Bearbeitungsebene INFO nach REAL und läßt PLAN unverändert. Kopiert wird der gesamte Personalfall von "
    "Jan. bis Dez.",
    "  Kopiert von der Bearbeitungsebene REAL nach INFO und läßt PLAN unverändert. Kopiert wird der gesamte Personalfall von "
    "Jan. bis Dez.",
};

std::string zweistellig(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace

std::string selektortipp(const std::string& name, int i) {
    if (name == "year" && i >= 0 && i <= 4)
        return "  j" + zweistellig(i + 8) + " Ruft die entsprechende Berechnung des Jahres " + std::to_string(2008 + i) +
               " auf, falls vorhanden.";
    if (name == "mon" && i >= 0 && i <= 11)
        return " m" + zweistellig(i + 1) + " Ruft die Berechnung für den Monat " + blattsteuer("mon", i).beschriftung() + " " +
               std::to_string(arbeitsjahr) + " auf.";
    if (name == "mon" && i == 12)
        return " m13 Ruft das Jahresgehalt auf. Da alle Änderungen einem Monat zuzuordnen sind, können in diesem Zustand keine "
               "Einstellungen geändert werden.";
    if (name == "modi")
        return "  INFO, PLAN und REAL sind voneinander völlig getrennte Speicherbereiche. Das Programm verfügt in jedem dieser "
               "Bereiche über alle Funktionen.   ";
    if (name == "kopier" && i >= 0 && i <= 5) return kopiertipps[i];
    return {};
}

void selektortippssetzen(Formular& f) {
    for (const char* name : {"year", "mon", "modi", "kopier"}) {
        f.feld(name).beiMauseintritt([](Steuerelement& s) {
            s.fettsetzen(true);
            tipzeigen(selektortipp(s.name(), s.index()));
        });
        f.feld(name).beiMausaustritt([](Steuerelement& s) { s.fettsetzen(false); });
    }
}

// ---------------------------------------------------------------- wiring

void blattereignissesetzen(Formular& f) {
    betragsfeldersetzen(f);
    f.feld("mon").beiKlick([](Steuerelement& s) { monatsreiterklicken(s.index()); });
    f.feld("year").beiKlick([](Steuerelement& s) { jahresknopfklicken(s.index()); });
    f.feld("modi").beiKlick([](Steuerelement& s) { ebenenknopfklicken(s.index()); });
    f.feld("kopier").beiKlick([](Steuerelement& s) { ebenekopieren(s.index()); });
    selektortippssetzen(f);
    blatttippssetzen(f);
    Steuerelement& fall = f.steuer("tdbnumber1");
    fall.beiAenderung([](Steuerelement&) { fallnummerfeldgeaendert(); });
    fall.beiHochdrehen([](Steuerelement&) { fallnummergedreht = true; });
    fall.beiRunterdrehen([](Steuerelement&) { fallnummergedreht = true; });
    fall.beiDoppelklick([](Steuerelement&) {
        if (!jahresansicht()) befehlausfuehren(hauptdienste.restjahrberechnen, "Neuberechnung bis Dezember");
    });
    fall.beiMauseintritt([](Steuerelement&) {
        tipzeigen("  1. Personalfälle durchblättern oder die Nummer eines Personalfalls eintippen (1 bis " +
                  std::to_string(std::max(1, fallanzahl)) + "). Ab eingestelltem Monat bis Dez. neu durchrechnen mit Doppelklick.");
    });
    // Left emptied or half typed, the field shows the case on screen again.
    fall.beiFokusverlust([](Steuerelement& s) {
        if (s.text() != std::to_string(fallnummer) && fallwechselsperre != -1 && fallnummer >= 1) {
            const bool sperre = std::exchange(programmaenderung, true);
            fallnummerzeigen(s, fallnummer, false);
            programmaenderung = sperre;
        }
    });
    Steuerelement& datum = f.steuer("bdabeginn");
    datum.beiFokuserhalt([](Steuerelement& d) { d.vordergrundfarbesetzen(grundfarbe(9)); });
    datum.beiFokusverlust([](Steuerelement& d) { d.vordergrundfarbesetzen(grundfarbe(0)); });
    datum.beiMauseintritt([](Steuerelement&) {
        tipzeigen(" " + zeilennummertext(1) + ".  Basisdatum für die Berechnung der Stufe in Zeile " + zeilennummertext(7) +
                  ". Eingabe mit ENTER-Taste abschließen!");
    });
    datum.beiTastendruck([](Steuerelement&, int& zeichen) {
        if (zeichen != taste::eingabe) return;
        zeichen = 0;
        if (jahresansicht()) {
            jahrfix();
            return;
        }
        datumsfeldannehmen();
    });
    f.feld("z").beiKlick([](Steuerelement& s) { optionsknopfklicken(s.index()); });
    f.feld("z").beiMausab([](Steuerelement& s, const Mausdaten& m) { optionsknopfgedrueckt(s.index(), m.knopf); });
    f.steuer("zgrid").beiMausab([](Steuerelement&, const Mausdaten& m) {
        if (m.knopf == maus_rechts) auswahlgridrechtsklick(m.zeile);
        else if (m.knopf == maus_links) auswahlgridgetroffen = m.zeile >= 0 ? 1 : 0;
    });
    f.feld("z").beiFokusverlust([](Steuerelement&) { zeilenknoepfefaerben(); });
    f.feld("z").beiMauseintritt([](Steuerelement& s) { zeilenerklaerungzeigen(s.index()); });
    f.feld("z").beiMausaustritt([](Steuerelement& s) { s.fettsetzen(false); });
    f.steuer("zgrid").beiKlick([](Steuerelement&) {
        // A click beside the entries (the free band under the last one, the margin right of the
        // text) chose nothing: the list's current row is then still the one a former list, key or
        // click left, and applying it would set an option the clerk never pointed at. It closes
        // the box as a click on the box's free area does.
        const int getroffen = std::exchange(auswahlgridgetroffen, -1);
        if (getroffen == 0) {
            auswahlboxdanebenschliessen();
            return;
        }
        auswahlgridklicken();
    });
    // Return on the open list chooses its current row, which the box put on the option in force
    // as it opened (or the row the arrow keys moved to since).
    f.steuer("zgrid").beiTastendruck([](Steuerelement&, int& zeichen) {
        if (zeichen != taste::eingabe) return;
        zeichen = 0;
        if (!blattsteuer("Kcombo").sichtbar()) return;
        auswahlgridgetroffen = -1;
        auswahlgridklicken();
    });
    for (const char* spalte : {"lst", "soz", "zvk", "Wei", "tei"})
        f.feld(spalte).beiKlick([spalte](Steuerelement& s) { markerspalteklicken(spalte, s.index()); });
    f.feld("bru").beiKlick([](Steuerelement& s) { atzspalteklicken(s.index()); });
    atztabelleereignissesetzen(f);
    f.feld("lei").beiKlick([](Steuerelement& s) { leistungsspalteklicken(s.index()); });
    f.feld("com").beiKlick([](Steuerelement& s) {
        auswahlboxschliessen();
        befehlscode = s.index();
        befehlausfuehren(hauptdienste.zeilenhilfeoeffnen, "Hilfe zur Zeile " + zeilennummertext(s.index()), s.index());
    });
    f.feld("extra").beiKlick([](Steuerelement& s) {
        auswahlboxschliessen();
        befehlscode = s.index();
        befehlausfuehren(hauptdienste.zeileniconauswerten, "Zeilensymbol " + zeilennummertext(s.index()));
    });
    f.feld("Abereich").beiMausab([](Steuerelement&, const Mausdaten&) { auswahlboxdanebenschliessen(); });
    // A click on the box's free area or on its instructions closes it.
    for (const char* name : {"Kcombo", "Anleitungstext", "Anleitungstext1"})
        f.steuer(name).beiKlick([](Steuerelement&) { auswahlboxdanebenschliessen(); });
    f.steuer("CheckNr63").beiKlick([](Steuerelement& s) {
        if (programmaenderung || blattzeichnetgerade() || realgesperrt() || jahresansicht()) return;
        aenderungscode = 906;
        zvkanteilsteuerfrei = s.wert() == 1 ? -1 : 0;
        aenderungsbetrag = zvkanteilsteuerfrei;
        monatneuberechnen();
    });
}

}  // namespace soldara
