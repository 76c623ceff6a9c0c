#include "mainwindow/monatsanzeige.h"

#include <algorithm>
#include <cstdio>

#include "calc/jahressumme.h"
#include "calc/jahreswerte.h"
#include "calc/kirchensteuer.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "calc/optionstexte.h"
#include "calc/rechenstand.h"
#include "calc/regelcode.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/listenladen.h"
#include "mainwindow/zeilen/regeln.h"
#include "mainwindow/rechenblatt.h"
#include "mainwindow/tabellenmeldung.h"
#include "platform/fenster.h"
#include "storage/einstellungen.h"
#include "storage/fallverwaltung.h"
#include "storage/jahreswechsel.h"

namespace soldara {

namespace {

int fk(int n) { return Fallkopf[static_cast<size_t>(n)]; }
Steuerelement& Z(int n) { return blattsteuer("z", n); }

void falltexteuebernehmen() {
    const Stammsatz& st = stammsatz;
    constexpr std::pair<int, int> felder[] = {{12, 0}, {13, 1}, {14, 2}, {19, 3}, {6, 4}, {42, 5}, {43, 6}, {44, 7}};
    for (auto [zeile, feld] : felder) {
        if (zeile == 6 && (fk(4) == 18 || fk(4) == 19)) continue;
        auswahleintragsetzen(zeile, 0, st.beschriftungen[static_cast<size_t>(feld)]);
    }
    auswahleintragsetzen(24, 0, st.beschriftung24);
    auswahleintragsetzen(47, 0, st.beschriftung47);
}

void datumsfeldbereinigen() {
    std::string d;
    for (char c : datumsfeld)
        if (c != ' ') d += c;
    datumsfeld = d.size() < 10 ? std::string() : d;
}

// The year view shows the totals with their sign marks.
void jahreswertezeigen() {
    for (int n = 7; n <= 45; ++n) {
        std::string text = jahreszeilentext(n);
        if (!text.empty()) blattsteuer("t", n).textsetzen(text);
    }
    // The care part of line 26 beside its health part, signed as that is.
    if (fk(26) == 3) blattsteuer("dem", 26).beschriftungsetzen(jahresbetragtext(arbeitgeberanteile[27]));
}

void schlussschritte() {
    betragsfeldereinstellen();
    blattsteuer("extra", 25).sichtbarsetzen(fk(25) != 3);
    blattsteuer("extra", 42).sichtbarsetzen(fk(22) == 2 || fk(22) == 3 || fk(22) == 7);
}

}  // namespace

void eingabenabgleichen() {
    for (int n = 0; n <= 45; ++n) {
        // A line a multiplier or the factor scaled keeps its entry apart: the scaled amount taken
        // for the entry would be scaled again by the next computation.
        if (n >= 7 && n <= 9 && eingabeskaliert[static_cast<size_t>(n - 7)]) continue;
        if (n <= 14 || n >= 19) Eingabespalte[static_cast<size_t>(n)] = Rechenspalte[static_cast<size_t>(n)];
    }
}

void svspalteabgleichen() {
    if (fk(4) < 8) {
        zvkmerker[10] = -1;
    } else {
        if (fk(25) == 1) Fallkopf[25] = 0;
        int64_t voll = 2 * rvhalbsatz.roh();  // 1/10000 percent
        std::string zahl = std::to_string(voll / 10000);
        if (voll % 10000 != 0) {
            std::string d = std::to_string(voll % 10000);
            d.insert(0, 4 - d.size(), '0');
            while (d.back() == '0') d.pop_back();
            zahl += "," + d;
        }
        auswahleintragsetzen(39, 0, "Rentenvers. " + zahl + " % / 2");
    }
    zulagenbenennen();
}

void svspaltezeigen() {
    svspalteabgleichen();
    if (fk(4) < 8) blattsteuer("zvk", 17).beschriftungsetzen("x");
    else blattsteuer("com", 46).sichtbarsetzen(true);
    for (int n = 7; n <= 19; ++n) blattsteuer("soz", n).beschriftungsetzen(svmerker[static_cast<size_t>(n - 7)] == -1 ? "x" : "-");
    entgeltartanzeigen();
}

namespace {

// The month of the case loaded with its lists and computed; `zeigen` also puts the option
// buttons' captions and the marker columns on the sheet.
void monatladenundrechnen(bool zeigen) {
    fallmonatladen();
    if (stammsatz.rentenmonate > 12 || stammsatz.rentenmonate < 0) {
        stammsatz.rentenmonate = 12;
        stammsatz.rentenbeginnjahr = 2005;
        stammsatz.rentenbetraege = {};
    }
    gebietslisteladen();
    gruppenlisteladen();
    dienstbezeichnungenladen();
    familienlisteladen();
    stufenlisteladen();
    datumsartenladen();
    familienzuschlagbenennen();
    tarifzeilenbenennen();
    leistungslisteladen();
    sonderzahlungslistenladen();
    eingabenabgleichen();
    if (seitencode == 48 || seitencode == 49) seitencode = 0;
    zeigen ? svspaltezeigen() : svspalteabgleichen();
    batbezeichnungensetzen();
    falltexteuebernehmen();
    sonderregelnzerlegen();
    if (fk(25) < 5)
        dienstaufrufen(hauptdienste.zusatzkasseabgleichen);
    else if (rechendienste.kassensaetzeladen)
        rechendienste.kassensaetzeladen(fk(25));
    Fallkopf[0] = static_cast<int16_t>(fallnummer - 1);
    if (Fallkopf[7] < 0) Fallkopf[7] = 0;
    steuerklassezerlegen();
    kvartableiten();
    zeigen ? auswahlknoepfebeschriften() : auswahllistenabgleichen();
    kirchensteuersatzsetzen();
    datumsfeldbereinigen();
    leistungslisteladen();
    monatberechnen();
}

// The steps before the month is loaded; false when the year view is shown, which is summed, not
// computed.
bool monatbeginnen(bool zeigen) {
    if (assistentschritt >= 1 && assistentschritt <= 99) dienstaufrufen(hauptdienste.assistentbeenden);
    // No step of the display writes the field of row 5: left alone it showed, on every case and
    // month opened after, the text last typed there (a refused one as well).
    if (zeigen) blattsteuer("t", 5).textsetzen("");
    // A caption is bold while the pointer rests on it. A box or window opened over it can take the
    // pointer away without the caption hearing of it: the next month or case shown starts with
    // every caption in its plain face.
    if (zeigen)
        for (int k = 0; k <= 53; ++k)
            if (Steuerelement* knopf = form1().suchen("z", k)) knopf->fettsetzen(false);
    markierungsauswahl = 100;
    programmaenderung = true;
    monatsnummer = fk(20) + 1;
    if (monatsnummer != 13) return true;
    jahressummebilden();
    return monatsnummer != 13;
}

}  // namespace

void monatungezeigtrechnen() {
    if (!monatbeginnen(false)) return;
    monatladenundrechnen(false);
    rechenblattabgleichen();
    programmaenderung = false;
}

void monatanzeigen() {
    if (!monatbeginnen(true)) {
        jahreswertezeigen();
        schlussschritte();
        return;
    }
    monatladenundrechnen(true);
    rechenblattanzeigen();
    steuerspalteanzeigen();
    sozialspalteanzeigen();
    teilzeitspalteanzeigen();
    weihnachtsspalteanzeigen();
    atzspalteanzeigen();
    entgeltartanzeigen();
    programmaenderung = false;
    schlussschritte();
    tabellenmeldungpruefen();
}

void monatsreitermarkieren() {
    Formular& f = form1();
    int32_t ebenenfarbe = f.steuer("modi", std::clamp(arbeitsebene, 0, 2)).hintergrundfarbe();
    for (int i = 0; i <= 12; ++i) {
        Steuerelement& tab = f.steuer("mon", i);
        bool gewaehlt = i == monatsreiterwahl;
        tab.randstilsetzen(0);
        tab.aussenfasesetzen(gewaehlt ? 1 : 2);
        tab.fasenbreitesetzen(gewaehlt ? 2 : 1);
        tab.hintergrundfarbesetzen(gewaehlt ? ebenenfarbe : Farbtabelle[12]);
        tab.fettsetzen(gewaehlt);
    }
    Z(20).beschriftungsetzen(trimmen(auswahleintrag(20, monatsreiterwahl)));
    Fallkopf[20] = static_cast<int16_t>(monatsreiterwahl);
    monatsnummer = monatsreiterwahl + 1;
}

void monatwaehlen() {
    monatsreitermarkieren();
    zeilenwahl = 20;
    constexpr const char* jahrestexte[3] = {"Jährl. Steuerfreibetrag", "Jährl. Hinzurechnungsbetrag", "davon Versorgungsbezüge"};
    constexpr const char* monatstexte[3] = {"Monatl. Steuerfreibetrag", "Monatl. Hinzurechnungsbetrag", "davon Versorgungsbezüge"};
    const char* const* texte;
    if (fk(20) >= 12) {
        jahressummebilden();
        jahreswertezeigen();
        schlussschritte();
        texte = jahrestexte;
    } else {
        monatanzeigen();
        texte = monatstexte;
    }
    if (fk(23) >= 0 && fk(23) <= 2) Z(23).beschriftungsetzen(texte[fk(23)]);
    einstellungenspeichern();
}

void markierungenanzeigen() {
    if (!formulargeladen("form1")) return;
    Formular& f = form1();
    for (int i = 0; i <= 4; ++i) f.steuer("year", i).fettsetzen(i == arbeitsjahr - 2008);
    for (int i = 0; i <= 2; ++i) {
        Steuerelement& m = f.steuer("modi", i);
        m.aussenfasesetzen(i == arbeitsebene ? 1 : 2);
        m.fettsetzen(i == arbeitsebene);
    }
    monatsreiterwahl = std::clamp(monatsnummer - 1, 0, 12);
    monatsreitermarkieren();
}

}  // namespace soldara
