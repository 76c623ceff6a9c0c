// Page 230: the three inputs of the pension allowance of the wage tax for a case that receives a
// pension: the year the payments began, the first full monthly amount and the special payment
// the case had a claim to in that year. A choice or an amount is stored in the case's master
// record at once and the month is computed again; opening the page stores nothing.

#include <string>

#include "calc/dienste.h"
#include "common/arbeitsstand.h"
#include "common/stammsatz.h"
#include "panel/feldhandler.h"
#include "panel/seitengitter.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/tablett.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

constexpr int seite = 230;
constexpr int erstesjahr = 2005;
// The first full monthly pension and the special payment of its year: up to 99.999,99 euros.
constexpr int64_t hoechstcent = 9'999'999;

const char* const erklaerung =
    "Ab 2005 wird die Besteuerung der Renten und Pensionen schrittweise angeglichen, d.h. es wird durchgängig zu "
    "einem System der nachgelagerten Besteuerung übergangen.\n\n"
    "Nachgelagerte Besteuerung bedeutet: Alterseinkünfte wie die gesetzlichen Renten, die Pensionen der Beamten, "
    "Betriebsrenten, private Leibrenten und staatlich geförderte private Altersvorsorgeprodukte werden erst bei der "
    "Auszahlung besteuert. Im Gegenzug bleiben die Beiträge zur Altersvorsorge während des Erwerbslebens bis zu einem "
    "jährlichen Höchstbetrag steuerfrei.\n\n"
    "Der Übergang geschieht schrittweise: die nachgelagerte Besteuerung bis zum Jahr 2040, die Steuerfreiheit der "
    "Altersvorsorgebeiträge bis zum Jahr 2025. Entsprechend sinkt der Versorgungsfreibetrag bis 2040 stufenweise, "
    "abhängig vom Beginn und vom ersten Betrag der Versorgung.";

// While the builder sets the list and the fields, their events are not the user's.
bool aufbau = false;

void jahrbeschriften(int jahr) {
    tablettfeld("zeile", 3).beschriftungsetzen("Im Jahr " + std::to_string(jahr) + " betrug der erste volle Monatsbetrag der Versorgung:");
    tablettfeld("zeile", 4).beschriftungsetzen("Im Jahr " + std::to_string(jahr) + (jahr == arbeitsjahr ? " besteht " : " bestand ") +
                                               " ein Rechtsanspruch auf eine Sonderzahlung zur Versorgung von:");
}

void speichernundrechnen() {
    dienstaufrufen(rechendienste.stammsatzspeichern);
    dienstaufrufen(speicherdienste.monatneuberechnen);
}

void jahrgewaehlt(Steuerelement& liste) {
    if (aufbau || liste.index() != 0 || liste.listenindex() < 0) return;
    const int jahr = erstesjahr + liste.listenindex();
    jahrbeschriften(jahr);
    stammsatz.rentenbeginnjahr = static_cast<int16_t>(jahr);
    speichernundrechnen();
}

// A typed amount in euros, taken by the sheet's rules on Enter or when the field is left: stored
// in cents and the month computed again. A refused text brings the stored amount back.
void betragnehmen(Steuerelement& feld) {
    if (aufbau || (feld.index() != 1 && feld.index() != 2)) return;
    int32_t& gespeichert = stammsatz.rentenbetraege[static_cast<size_t>(feld.index() - 1)];
    int64_t cent = gespeichert;
    if (!poolzahlnehmen(feld, cent, 100, hoechstcent)) return;
    gespeichert = static_cast<int32_t>(cent);
    speichernundrechnen();
}

}  // namespace

void versorgungsbeginnseitezeigen() {
    Formular& f = tablett();
    const int32_t w = f.breite();
    aufbau = true;
    for (int i = 1; i <= 2; ++i) {
        Steuerelement& z = zeilesetzen(i, i == 1 ? "Zusätzliche Angaben zur " : "Berechnung des Versorgungsfreibetrags", w / 20,
                                       i == 1 ? 100 : 500, w * 9 / 10, 400);
        z.schriftgroessesetzen(12);
        z.fettsetzen(true);
    }
    Steuerelement& liste = tablettfeld("combo", 0);
    liste.lagesetzen(w / 10, 1000, w * 8 / 10, liste.hoehe());
    liste.listeleeren();
    liste.eintraghinzufuegen("Beginn der Versorgung im Jahr 2005 oder vorher");
    for (int jahr = erstesjahr + 1; jahr <= std::min(arbeitsjahr, 2012); ++jahr)
        liste.eintraghinzufuegen("Beginn der Versorgung im Jahr " + std::to_string(jahr));
    liste.sichtbarsetzen(true);

    // The two questions wrap onto two and three lines beside their amounts.
    const int32_t oben[] = {1450, 2000}, hoehen[] = {520, 720};
    for (int i = 0; i < 2; ++i) {
        Steuerelement& z = zeilesetzen(3 + i, "", w / 10, oben[i], w * 63 / 100, hoehen[i]);
        z.schriftgroessesetzen(10);
        z.fettsetzen(false);
        z.wortumbruchsetzen(true);
        Steuerelement& betrag = tablettfeld("tdbnumber", 1 + i);
        betrag.lagesetzen(w * 75 / 100, oben[i] + 100, w * 15 / 100, 300);
        betrag.wertsetzen(stammsatz.rentenbetraege[static_cast<size_t>(i)] / 100.0);
        betrag.sichtbarsetzen(true);
    }
    // The stored year is only shown (a year before 2005 counts as 2005): opening stores nothing.
    const int eintrag = std::clamp(stammsatz.rentenbeginnjahr - erstesjahr, 0, static_cast<int>(liste.eintraege().size()) - 1);
    liste.listenindexsetzen(eintrag);
    jahrbeschriften(erstesjahr + eintrag);

    knopfsetzen("SSCommand3", "Hilfe", w / 10, 2770, w * 35 / 100, 400);
    knopfsetzen("SSCommand1", "Schließen", w / 2, 2770, w * 4 / 10, 400);
    for (const char* k : {"SSCommand1", "SSCommand3"}) f.steuer(k).schriftgroessesetzen(10);
    Steuerelement& text = zeilesetzen(5, erklaerung, w / 10, 3220, w * 85 / 100, 4980);
    text.schriftgroessesetzen(10);
    text.fettsetzen(false);
    text.wortumbruchsetzen(true);
    f.mauszeigersetzen(Mauszeiger::pfeil);
    aufbau = false;
}

void versorgungsbeginnregistrieren() {
    feldzweig(seite, "combo", Poolereignis::klick, jahrgewaehlt);
    zahlfeldzweig(seite, "tdbnumber", betragnehmen);
    klickzweig(seite, "SSCommand3", [] { verweisoeffnen("111", "105"); });
    klickzweig(seite, "SSCommand1", seiteschliessen);
}

}  // namespace soldara
