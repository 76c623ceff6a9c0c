#include "mainwindow/schieberegler.h"

#include <string>

#include "calc/rechenstand.h"
#include "calc/rueckwaertsrechnung.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "mainwindow/betragseingabe.h"
#include "mainwindow/blattereignisse.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/monatsanzeige.h"
#include "mainwindow/rechenblatt.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/regeln.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/fallbestand.h"

namespace soldara {

namespace {

constexpr const char* aufwandtexte[10] = {"BRUTTOGEHALT",
                                          "+ AG-Anteil Krankenversicherung",
                                          "+ AG-Anteil Pflegeversicherung",
                                          "+ AG-Anteil Rentenversicherung",
                                          "+ AG-Anteil Arbeitslosenvers.",
                                          "+ ZVK-Umlage+Beitrag+San.-geld",
                                          "+ Vom AG übernommene Steuern",
                                          "+ Umlage U1 + U2",
                                          "+ ATZ-Aufstockungsbetrag",
                                          "= Summe Arbeitgeberaufwand"};

int stellung(const char* name) { return static_cast<int>(blattsteuer(name).wert()); }

// The gross the panel computes with in this opening: the stored month's until a slider moves. The
// sliders keep their places from an earlier opening, so a choice made before any slider moved
// must not compute the month for a gross the panel does not show.
int32_t rechenbrutto = 0;
// The gross the panel shows (its first field), which "Übernehmen" takes.
int64_t gezeigtesbrutto = 0;

// Each amount in the sheet's form, two decimals and thousands points: the shortest form showed
// "612,5" and a lone "0" beside amounts in cents.
void aufwandzeigen(const Arbeitgeberaufwand& a) {
    gezeigtesbrutto = a[0];
    for (int i = 0; i <= 9; ++i) {
        blattsteuer("TNetto", i).textsetzen(betragvorzeichentext(a[static_cast<size_t>(i)]));
    }
}

}  // namespace

void schiebereglerrechnen() {
    if (rueckrechnungsmodus != 1) return;
    rechenbrutto = schiebereglerbrutto(stellung("HScroll1"), stellung("HScroll2"), stellung("HScroll3"));
    aufwandzeigen(rueckwaertsrechnen(rechenbrutto));
}

void nettobruttoneurechnen() {
    if (rueckrechnungsmodus != 1) return;
    blattsteuer("SSPanel5").sichtbarsetzen(true);
    aufwandzeigen(rueckwaertsrechnen(rechenbrutto));
}

void nettobruttooeffnen() {
    if (realgesperrt()) return;
    if (Fallkopf[20] == 12) {
        jahrfix();
        return;
    }
    auswahlboxschliessen();
    // Until a slider moves, the sheet behind the panel shows the month as stored and the panel
    // its employer's cost: a month computed for the sliders' last gross (0 at first) would show
    // a clerk figures of no month of hers.
    aufwandzeigen(arbeitgeberaufwandbilden());
    rechenbrutto = Rechenspalte[22];
    rueckrechnungsmodus = 1;
    for (int n = 7; n <= 19; ++n) {
        Eingabespalte[static_cast<size_t>(n)] = 0;
        Rechenspalte[static_cast<size_t>(n)] = 0;
    }
    blattsteuer("SSPanel5").sichtbarsetzen(true);
}

void nettobruttoschliessen() {
    blattsteuer("SSPanel5").sichtbarsetzen(false);
    if (rueckrechnungsmodus != 1) return;
    rueckrechnungsmodus = 0;
    // The sliders changed only the working state: the stored month comes back.
    dateivorgang(monatanzeigen);
}

void nettobruttouebernehmen() {
    if (realgesperrt()) return;
    // A refusal leaves the panel open and its figures as they are: the clerk may go on or close.
    if (Fallkopf[4] <= 5) {
        meldung("Diese Funktion steht für Beamtenverhältnisse nicht zur Verfügung", "Nur für Gehälter nach Vereinbarung");
        return;
    }
    // What the panel shows, not what the sliders would give: after a reopening the panel shows
    // the stored month while the sliders still stand where the last opening left them.
    const auto brutto = static_cast<int32_t>(gezeigtesbrutto);
    blattsteuer("SSPanel5").sichtbarsetzen(false);
    rueckrechnungsmodus = 0;
    dateivorgang([brutto] {
        // The stored month again, then the gross as a salary by agreement.
        monatanzeigen();
        if (Fallkopf[4] != 25) {
            Fallkopf[4] = 25;
            regelzeileanwenden(4);
        }
        Eingabespalte[7] = brutto;
        Rechenspalte[7] = brutto;
        betragsfeldnummer = 7;
        betragpruefen();
    });
}

void schiebereglerpanelanlegen(Formular& f) {
    Steuerelement& panel = f.anlegen(Steuerart::tafel, "SSPanel5");
    // Tall enough for the note in full and the cost lines on two lines each beside their fields.
    panel.lagesetzen(0, 1500, 5640, 5700);
    panel.sichtbarsetzen(false);
    auto teil = [&](Steuerart art, const char* name, int index, int32_t l, int32_t o, int32_t b, int32_t h) -> Steuerelement& {
        Steuerelement& s = f.anlegen(art, name, index);
        s.behaeltersetzen(&panel);
        s.lagesetzen(l, o, b, h);
        return s;
    };
    teil(Steuerart::beschriftung, "Label12", -1, 120, 60, 5400, 240).beschriftungsetzen("Rückwärtsrechnung vom Netto zum Brutto");
    constexpr const char* namen[3] = {"HScroll1", "HScroll2", "HScroll3"};
    constexpr const char* stufen[3] = {"grob", "mittel", "fein"};
    for (int i = 0; i < 3; ++i) {
        Steuerelement& regler = teil(Steuerart::bildlauf, namen[i], -1, 780, 360 + i * 300, 1680, 255);
        regler.grenzensetzen(0, 150);
        regler.schrittesetzen(1, 1);
        regler.beiAenderung([](Steuerelement&) { schiebereglerrechnen(); });
        regler.beiBildlauf([](Steuerelement&) { schiebereglerrechnen(); });
        teil(Steuerart::beschriftung, "Label13", i, 120, 360 + i * 300, 600, 255).beschriftungsetzen(stufen[i]);
    }
    Steuerelement& hinweis = teil(Steuerart::beschriftung, "Label14", -1, 120, 1320, 2340, 3840);
    hinweis.wortumbruchsetzen(true);
    hinweis.beschriftungsetzen(
        "Bei der Berechnung wird die normale Berechnungsrichtung vom Brutto zum Netto beibehalten und es werden die gewohnten "
        "Anzeigefelder benutzt. Die drei Schieberegler helfen Ihnen, sich an den erforderlichen Bruttobetrag heranzutasten. "
        "Alle Einstellungen der zuvor aktivierten Gehaltsberechnung auf der rechten Bildschirmhälfte sind weiterhin wirksam und "
        "können verändert werden. Die Berechnungen werden nicht gespeichert. Sie haben keine Wirkung auf die zuvor eingestellte "
        "Gehaltsberechung");
    teil(Steuerart::beschriftung, "Label15", -1, 2580, 360, 2880, 240).beschriftungsetzen("Arbeitgeberaufwand");
    for (int i = 0; i <= 9; ++i) {
        Steuerelement& text = teil(Steuerart::beschriftung, "Label16", i, 2580, 660 + i * 420, 2040, 405);
        text.wortumbruchsetzen(true);
        text.beschriftungsetzen(aufwandtexte[i]);
        Steuerelement& feld = teil(Steuerart::textfeld, "TNetto", i, 4680, 660 + i * 420 + 75, 840, 255);
        feld.gesperrtsetzen(true);
        feld.ausrichtungsetzen(1);
    }
    teil(Steuerart::knopf, "SSCommand3", -1, 2580, 4920, 1380, 330).beschriftungsetzen("Übernehmen");
    teil(Steuerart::knopf, "SSCommand1", -1, 4080, 4920, 1440, 330).beschriftungsetzen("Schließen");
    teil(Steuerart::knopf, "SSCommand4", -1, 120, 5280, 2340, 330).beschriftungsetzen("Netto-Brutto-Rechner im Internet");
    auswahlanzeige.nettobruttoneurechnen = nettobruttoneurechnen;
    f.steuer("SSCommand3").beiKlick([](Steuerelement&) { nettobruttouebernehmen(); });
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) { nettobruttoschliessen(); });
    f.steuer("SSCommand4").beiKlick([](Steuerelement&) {
        befehlausfuehren(hauptdienste.internetseiteoeffnen, "Netto-Brutto-Rechner", std::string("110"),
                         std::string("N/Netto-Brutto-Rechner"));
    });
}

}  // namespace soldara
