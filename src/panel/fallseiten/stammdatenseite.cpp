// Page 23: the master record of the current case in the open year and level. Every key, every
// change of a date or amount and every click stores the whole record at once, so no way of
// closing the page loses what was typed.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/monatsstand.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/textsatz.h"
#include "mainwindow/assistentknoepfe.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/regeln.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/feldhandler.h"
#include "panel/seitenzweige.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "storage/falldateien.h"
#include "storage/fallbestand.h"

namespace soldara {

namespace {

using namespace fallseite;

constexpr int seite = 23;
constexpr int erstertext = 4, letztertext = 17;
// The stored width of each text box's field; typing stops there (boxes 5 and 6 take any length
// and are cut when stored).
constexpr std::array<int, 18> feldbreite = {0, 0, 0, 0, 7, 12, 8, 30, 30, 40, 15, 48, 48, 48, 47, 50, 100, 95};
constexpr int ersterzaehler = 7;
constexpr int regelatvsteuerfrei = 11;
constexpr int regeluebergeleitet = 22;

// Filling the page's fields must not count as the user's input.
bool aufbau = false;

std::string& textfeld(Stammsatz& s, int i) {
    switch (i) {
        case 4: return s.personalnummer;
        case 5: return s.kontonummer;
        case 6: return s.bankleitzahl;
        case 7: return s.namenszeile1;
        case 8: return s.namenszeile2;
        case 9: return s.zusatzzeile;
        case 10: return s.eintrag171;
        case 11:
        case 12:
        case 13: return s.bemerkungen[static_cast<size_t>(i - 11)];
        case 14: return s.bemerkung4;
        case 15: return s.eintrag708;
        case 16: return s.bemerkungabrechnung;
        default: return s.bemerkungjahr;
    }
}

std::string& datumsfeldvon(Stammsatz& s, int i) {
    switch (i) {
        case 0: return s.geburtsdatum;
        case 1: return s.eintrittsdatum;
        case 2: return s.stufenbeginn;
        default: return s.viertesdatum;
    }
}

// Dates of another locale ("03/04/1961") read as "03.04.1961"; never-finished input ("__") as
// empty.
std::string datumnormalisieren(std::string datum) {
    datum = trimmen(datum);
    if (datum.rfind("__", 0) == 0) return {};
    if (datum.size() >= 10 && datum[2] == '/') return datum.substr(0, 2) + "." + datum.substr(3, 2) + "." + datum.substr(datum.size() - 4);
    return datum;
}

Steuerelement& text(int i) { return tablett().steuer("Text", i); }
Steuerelement& betrag(int i) { return tablett().steuer("tdbnumber", i); }
Steuerelement& kasten(int i) { return tablett().steuer("Check", i); }

// Amounts typed into the page: no more than 999.999,99 euros of earlier pay or remaining
// ceilings, 99.999,99 of a vested amount or an average net pay. What stands beyond that in a
// record is shown and kept as stored.
constexpr int64_t hoechstvorbeschaeftigung = 99'999'999, hoechstbetrag = 9'999'999;

// The amounts of the page as taken (cents; the average net pay in 1/10000 euro), what the record
// gets: never the text of a field as it is being typed.
std::array<int64_t, 12> betraege{};

int64_t skala(int feld) { return feld == 11 ? 10000 : 100; }

int32_t cent(int64_t wert) { return saettigenauf<int32_t>(wert); }

void zaehlersetzen(int i) {
    const int frei = feldbreite[static_cast<size_t>(i)] - static_cast<int>(zeichenanzahl(trimmen(text(i).text())));
    tablett().steuer("zeile", i + 11).beschriftungsetzen(std::to_string(frei));
}

const char* atzbeschriftung() {
    const int land = Fallkopf[2], schema = Fallkopf[4];
    if (land == 1) return arbeitsjahr > 2009 && schema < 5 ? " Altersteilzeit angetreten nach dem 31.12.2009:"
                                                           : "Altersteilzeit vereinbart vor dem 1.1.2003:";
    if (land == 0 && schema < 6) return "Altersteilzeit vereinbart vor dem 1.1.2011:";
    return "Altersteilzeit vereinbart vor dem 1.1.2003:";
}

bool nettofeldgezeigt() { return Fallkopf[2] == 1 && arbeitsjahr > 2009; }

int anredeindex(const std::string& code, int sonst) {
    if (code == "a") return 0;
    if (code == "b") return 1;
    if (code == "c") return 2;
    if (code == "d") return 3;
    return sonst;
}

void satzschreiben() {
    dateivorgang([] { jahresdatei.schreiben(static_cast<size_t>(fallnummer), stammsatzkodieren(stammsatz)); });
}

// The loaded month carries its own copy of some master fields and writes it back when it is
// saved; the page's changes go into that copy too, so that the next save keeps them.
void stammwerteabgleichen() {
    stammwerte.atzaltvereinbarung = stammsatz.atzaltvereinbarung;
    stammwerte.zusatzumlagegezahlt = stammsatz.zusatzumlagegezahlt;
    stammwerte.stammsatzmerker = stammsatz.stammsatzmerker;
    for (size_t k = 0; k < stammsatz.stammzeilenbetraege.size(); ++k)
        stammwerte.stammzeilenbetraege[8 + k] = stammsatz.stammzeilenbetraege[k];
}

void januarhinweisverbergen() { tablett().steuer("Januar").sichtbarsetzen(false); }

void januarhinweiszeigen() {
    Steuerelement& hinweis = tablett().steuer("Januar");
    const Steuerelement& k0 = kasten(0);
    hinweis.lagesetzen(k0.links() + k0.breite(), betrag(3).oben() + betrag(3).hoehe(), hinweis.breite(), hinweis.hoehe());
    hinweis.sichtbarsetzen(true);
}

// A typed amount taken by the sheet's rules on Enter or when the field is left; the record is
// written with it.
void betragnehmen(Steuerelement& feld) {
    const int i = feld.index();
    if (aufbau || i < 1 || i > 11 || (i > 5 && i != 11)) return;
    int64_t& wert = betraege[static_cast<size_t>(i)];
    const int64_t hoechst = i <= 3 ? hoechstvorbeschaeftigung : (i == 11 ? hoechstbetrag * 100 : hoechstbetrag);
    const bool genommen = poolzahlnehmen(feld, wert, skala(i), hoechst);
    if (i == 2 || i == 3) {
        // The remaining ceilings of an earlier job only start January's running ceilings.
        if (genommen && Fallkopf[20] > 0) {
            wert = 0;
            aufbau = true;
            feld.wertsetzen(0);
            aufbau = false;
            januarhinweiszeigen();
        } else {
            januarhinweisverbergen();
        }
    }
    if (genommen) stammdatenspeichern();
}

void kastenklick(Steuerelement& feld) {
    if (aufbau) return;
    const bool an = feld.wert() == 1;
    const int16_t wert = an ? -1 : 0;
    switch (feld.index()) {
        case 0: stammsatz.atzaltvereinbarung = wert; break;
        case 1: stammsatz.zusatzumlagegezahlt = wert; break;
        case 2: stammsatz.umlage1pflicht = wert; break;
        case 3: stammsatz.umlage2pflicht = wert; break;
        case 4:
            if (arbeitsjahr < 2009) {
                aufbau = true;
                feld.wertsetzen(0);
                aufbau = false;
                feld.beschriftungsetzen("Erst ab 2009");
                stammsatz.umlage3pflicht = 0;
            } else {
                stammsatz.umlage3pflicht = wert;
            }
            break;
        case 5:
            if (Fallkopf[4] > 9 && stammsatz.stammsatzmerker == regeluebergeleitet) {
                // The code of a case taken into the social-services table carries its own rule;
                // the box never overwrites it.
                meldung("Dieser Fall ist in die Tabelle des Sozial- und Erziehungsdienstes übergeleitet "
                        "(Kennzeichen 22); das Kennzeichen bleibt erhalten.",
                        "Stammdaten", Knoepfe::ok);
            } else if (Fallkopf[4] > 9) {
                stammsatz.stammsatzmerker = an ? regelatvsteuerfrei : 0;
            }
            aufbau = true;
            feld.wertsetzen(stammsatz.stammsatzmerker == regelatvsteuerfrei ? 1 : 0);
            aufbau = false;
            break;
        default: break;
    }
    stammdatenspeichern();
}

void texttaste(Steuerelement& feld, int& taste, int) {
    const int i = feld.index();
    if (i < erstertext || i > letztertext) return;
    // The record gets the texts as they stand before this key.
    stammdatenspeichern();
    const bool zeichen = taste >= 32;
    if (i >= ersterzaehler && zeichen &&
        static_cast<int>(zeichenanzahl(trimmen(feld.text()))) >= feldbreite[static_cast<size_t>(i)]) {
        taste = 0;
        return;
    }
    if (taste == taste::eingabe) {
        if (i >= 5 && i <= 16) text(i + 1).fokussetzen();
        else if (i == letztertext) tablett().steuer("Datumsfeld", 0).fokussetzen();
    }
}

void textlos(Steuerelement& feld, int&, int) {
    const int i = feld.index();
    if (i < erstertext || i > letztertext) return;
    if (i >= ersterzaehler) zaehlersetzen(i);
    // The key has arrived: stored now, so that closing the page any way keeps it.
    stammdatenspeichern();
}

void schliessen(Steuerelement&, int&, int) {
    stammdatenspeichern();
    tablettschliessen();
    if (Fallkopf[20] <= 11) restjahrberechnen();
    // The new-case walk-through goes on with the Land once the master data are in.
    if (assistentschritt == 0) assistentschrittklicken(2);
}

void hilfe(Steuerelement&, int&, int) { tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, std::string("111"), std::string("155")); }

}  // namespace

void stammdatenspeichern() {
    if (aufbau || !formulargeladen("Tablett")) return;
    Formular& f = tablett();
    Stammsatz& s = stammsatz;
    for (int i = 0; i <= 3; ++i) datumsfeldvon(s, i) = datumsfeldwert(i);
    // The case files hold Windows-1252: a text with characters beyond it would reach the disk
    // with "?" in their place. It is refused and the field shows the stored text again.
    bool abgelehnt = false;
    for (int i = erstertext; i <= letztertext; ++i) {
        Steuerelement& feld = f.steuer("Text", i);
        const std::string text = zeichenanfang(trimmen(feld.text()), static_cast<size_t>(feldbreite[static_cast<size_t>(i)]));
        if (!windows1252darstellbar(text)) {
            abgelehnt = true;
            feld.textsetzen(trimmen(textfeld(s, i)));
            continue;
        }
        textfeld(s, i) = text;
    }
    if (abgelehnt)
        meldung("Der Text enthält Zeichen, die das Programm nicht speichern kann (zum Beispiel chinesische Schriftzeichen "
                "oder Emojis). Er wurde nicht übernommen.",
                "Eingabefehler", Knoepfe::ok, Symbol::ausruf);
    constexpr const char* anreden[] = {"a", "b", "c", "d"};
    const int anrede = f.steuer("combo", 0).listenindex();
    if (anrede >= 0 && anrede <= 3) s.anrede = anreden[anrede];
    const int32_t entgelt = cent(betraege[1]), kvrest = cent(betraege[2]), rvrest = cent(betraege[3]);
    s.vorarbeitsentgelt.fill(entgelt);
    s.vorkvgrenzrest.fill(kvrest);
    s.vorrvgrenzrest.fill(rvrest);
    s.atzaltvereinbarung = kasten(0).wert() == 1 ? -1 : 0;
    s.zusatzumlagegezahlt = kasten(1).wert() == 1 ? -1 : 0;
    s.umlage1pflicht = kasten(2).wert() == 1 ? -1 : 0;
    s.umlage2pflicht = kasten(3).wert() == 1 ? -1 : 0;
    s.umlage3pflicht = kasten(4).wert() == 1 ? -1 : 0;
    s.stammzeilenbetraege[13 - 8] = cent(betraege[4]);
    s.stammzeilenbetraege[14 - 8] = cent(betraege[5]);
    s.atznettodurchschnitt = nettofeldgezeigt() ? Festkomma::ausroh(betraege[11]) : Festkomma{};
    stammwerteabgleichen();
    satzschreiben();
}

void stammdatenseitezeigen() {
    aufbau = true;
    Formular& f = tablett();
    f.sichtbarsetzen(false);
    if (formulargeladen("form1")) {
        Formular& haupt = formular("form1");
        f.lagesetzen(haupt.innenlinks(), f.oben(), haupt.innenbreite(), f.hoehe());
    }
    const int32_t halb = f.breite() / 2;
    knopf(2, "H i l f e", 0, 0, halb - 10, 400, 16).fettsetzen(true);
    knopf(1, "S c h l i e ß e n", halb, 0, f.breite() - halb, 400, 16).fettsetzen(true);

    Steuerelement& titel = legen("Text", 0, 200, 500, 7241, text(0).hoehe());
    titel.schriftgroessesetzen(12);
    titel.fettsetzen(true);
    titel.gesperrtsetzen(true);
    titel.hintergrundfarbesetzen(rgbfarbe(255, 255, 192));
    const size_t fall = static_cast<size_t>(std::max(fallnummer, 1) - 1);
    titel.textsetzen("Stammdaten von " + (fall < fallnamen.size() ? fallnamen[fall] : std::string()));

    // Two columns: captions right-aligned before the fields at `feldlinks`, wide enough for the
    // longest caption ("Beginn der Stufenlaufzeit"); the previous employment, the levies and the
    // BAT amounts to the right of the fields and their remaining-character counters.
    constexpr int32_t feldlinks = 2500, feldbreite = 1700, textbreite = 3700, zaehlerlinks = 6300, rechtslinks = 6750;
    Steuerelement& anrede = legen("combo", 0, feldlinks, 1000, feldbreite, 300);
    anrede.listeleeren();
    for (const char* eintrag : {"keine Anrede", "Herrn", "Frau", "Fräulein"}) anrede.eintraghinzufuegen(eintrag);
    // The page keeps its design size however large the main window is: the box writes in the size
    // of the fields beside it, not in the sheet's grown one that cut "keine Anrede" short.
    anrede.schriftgroessesetzen(8.25);
    Steuerelement& anredelabel = legen("Kasten", 16, 60, 1000, feldlinks - 120, 300);
    anredelabel.beschriftungsetzen("Anrede");
    anredelabel.hintergrundfarbesetzen(f.hintergrundfarbe());

    for (int i = 0; i <= 17; ++i) {
        Steuerelement& z = f.steuer("zeile", i);
        std::string text = trimmen(textsatzlesen(textkatalog, static_cast<size_t>(4093 + i)));
        z.schriftsetzen(Schrift{"Arial", 10, false});
        if (i <= 14) {
            z.lagesetzen(60, 1400 + 300 * i, feldlinks - 120, 240);
            z.ausrichtungsetzen(1);
        } else {
            if (i >= 16) text += " (Ein $-Zeichen ergibt eine Zeilenschaltung)";
            z.lagesetzen(200, i == 15 ? 5950 : (i == 16 ? 6650 : 7350), i == 15 ? 6000 : 9000, 240);
        }
        z.beschriftungsetzen(text);
        z.sichtbarsetzen(true);
    }
    for (int i = 0; i <= 3; ++i) {
        Steuerelement& d = legen("Datumsfeld", i, feldlinks, 1350 + 300 * i, feldbreite, 300);
        d.fettsetzen(false);
        d.schriftgroessesetzen(10);
    }
    for (int i = erstertext; i <= 14; ++i) {
        Steuerelement& t = legen("Text", i, feldlinks, 1400 + 300 * i, i <= 6 ? feldbreite : textbreite, 315);
        t.schriftgroessesetzen(11);
        t.fettsetzen(true);
        t.hintergrundfarbesetzen(systemfarbe_fenster);
    }
    for (int i = 15; i <= letztertext; ++i) {
        Steuerelement& t = legen("Text", i, 200, i == 15 ? 6200 : (i == 16 ? 6900 : 7600), std::min<int32_t>(10400, f.breite() - 680), 300);
        t.schriftgroessesetzen(8.25);
        t.fettsetzen(true);
    }
    text(4).ausrichtungsetzen(2);
    text(4).aktivsetzen(false);

    // The record as it stands on disk; the salutation is first chosen as the buffer had it.
    const int vorher = anredeindex(stammsatz.anrede, trimmen(stammsatz.anrede).empty() ? 1 : -1);
    anrede.listenindexsetzen(vorher);
    dateivorgang([] {
        std::array<std::byte, stammsatzlaenge> roh{};
        jahresdatei.lesen(static_cast<size_t>(fallnummer), roh);
        stammsatz = stammsatzdekodieren(roh);
    });
    Stammsatz& s = stammsatz;
    for (int i = 0; i <= 3; ++i) {
        std::string& datum = datumsfeldvon(s, i);
        datum = datumnormalisieren(datum);
        datumsfeldsetzen(i, datum);
    }
    for (int i = erstertext; i <= letztertext; ++i) text(i).textsetzen(trimmen(textfeld(s, i)));
    const int nachher = anredeindex(trimmen(s.anrede), trimmen(s.anrede).empty() ? 1 : -1);
    if (nachher >= 0) anrede.listenindexsetzen(nachher);

    Steuerelement& atz = legen("Kasten", 0, 5100, 2700, 4000, 300);
    atz.hintergrundfarbesetzen(f.hintergrundfarbe());
    atz.beschriftungsetzen(atzbeschriftung());
    if (nettofeldgezeigt()) {
        // The average net pay shares the row: caption, box, net caption and field side by side
        // in a smaller font.
        atz.lagesetzen(4250, 2700, 3800, 300);
        atz.schriftgroessesetzen(8.25);
        // Not the salutation's caption box (16), which stays in place.
        Steuerelement& netto = legen("Kasten", 5, 8300, 2700, 1350, 300);
        netto.beschriftungsetzen(" Ø Nettobes.");
        netto.schriftgroessesetzen(9);
        netto.hintergrundfarbesetzen(f.hintergrundfarbe());
        Steuerelement& feld = legen("tdbnumber", 11, 9700, 2690, 1200, 300);
        feld.schriftgroessesetzen(8);
        betraege[11] = s.atznettodurchschnitt.roh();
        feld.wertsetzen(s.atznettodurchschnitt.alsdouble());
    }
    legen("Check", 0, nettofeldgezeigt() ? 8080 : 9400, 2700, 180, 300).wertsetzen(s.atzaltvereinbarung == -1 ? 1 : 0);

    Steuerelement& atv = legen("Kasten", 1, 4900, 3000, 4200, 300);
    atv.beschriftungsetzen("Zusätzl. ATV-Umlage 12/01 und 01/02 gezahlt:");
    atv.hintergrundfarbesetzen(f.hintergrundfarbe());
    legen("Check", 1, 9400, 3000, 200, 300).wertsetzen(s.zusatzumlagegezahlt == -1 ? 1 : 0);

    struct Umlage { int index; const char* text; int32_t links, oben, breite; int16_t wert; };
    const Umlage umlagen[] = {{2, "Umlage U1 ", 7575, 500, 1671, s.umlage1pflicht},
                              {3, "Umlage U2 ", 9246, 500, 1671, s.umlage2pflicht},
                              {4, "Insolvenzgeldumlage", 7575, 850, 3342, s.umlage3pflicht}};
    for (const Umlage& u : umlagen) {
        Steuerelement& k = legen("Check", u.index, u.links, u.oben, u.breite, 350);
        beschriften(k, u.text, 11, true);
        k.wertsetzen(u.wert == -1 ? 1 : 0);
    }
    if (arbeitsjahr >= 2011) {
        Steuerelement& k = legen("Check", 5, 7352, 3300, 3565, 350);
        beschriften(k, "AN-Beitragsanteil zur ATV steuerfrei", 10, false);
        k.wertsetzen(s.stammsatzmerker == regelatvsteuerfrei ? 1 : 0);
    }

    const char* vorbeschaeftigung[] = {"Bei der Berechnung der Abzüge von Einmalzahlungen",
                                       "zu berücksichtigende Beträge aus früherem Arbeitsverh.:",
                                       "lohnsteuerpflichtiges Entgelt", "ungenutzte Krankenvers.-Beitragsbemessungsgrenze",
                                       "ungenutzte Rentenvers. -Beitragsbemessungsgrenze"};
    for (int k = 0; k < 5; ++k) {
        Steuerelement& z = legen("zeile", 29 + k, 4300, 1200 + 300 * k, 4900, 240);
        z.schriftsetzen(Schrift{"Arial", 10, false});
        z.ausrichtungsetzen(1);
        z.beschriftungsetzen(vorbeschaeftigung[k]);
    }
    const auto ebene = static_cast<size_t>(std::clamp(arbeitsebene, 0, 2));
    // Amounts above 100,000.00 euros are shown and kept as stored: the page never zeroes them.
    const int32_t vorwerte[] = {s.vorarbeitsentgelt[ebene], s.vorkvgrenzrest[ebene], s.vorrvgrenzrest[ebene]};
    for (int k = 1; k <= 3; ++k) {
        betraege[static_cast<size_t>(k)] = vorwerte[k - 1];
        legen("tdbnumber", k, 9400, 1750 + 300 * (k - 1), 1500, 320).wertsetzen(vorwerte[k - 1] / 100.0);
    }
    januarhinweisverbergen();

    Steuerelement& besitz = legen("Kasten", 2, rechtslinks, 4000, f.breite() - 60 - rechtslinks, 300);
    besitz.beschriftungsetzen("BAT-Besitzstände in Originalhöhe");
    besitz.unterstrichensetzen(true);
    for (int k = 2; k <= 4; ++k) f.steuer("Kasten", k).hintergrundfarbesetzen(f.hintergrundfarbe());
    legen("Kasten", 3, rechtslinks, 4300, 9800 - rechtslinks - 50, 300).beschriftungsetzen("Individ. Erhöh. der Endstufe");
    legen("Kasten", 4, rechtslinks, 4600, 9800 - rechtslinks - 50, 300).beschriftungsetzen("Vergütungsgruppenzulage");
    for (int k = 4; k <= 5; ++k) {
        Steuerelement& b = legen("tdbnumber", k, 9800, 4300 + 300 * (k - 4), 1200, 320);
        b.schriftgroessesetzen(10);
        betraege[static_cast<size_t>(k)] = s.stammzeilenbetraege[static_cast<size_t>(k + 9 - 8)];
        b.wertsetzen(s.stammzeilenbetraege[static_cast<size_t>(k + 9 - 8)] / 100.0);
    }

    for (int i = ersterzaehler; i <= letztertext; ++i) {
        Steuerelement& z = legen("zeile", i + 11, i <= 14 ? zaehlerlinks : f.breite() - 460, text(i).oben() + 30, 450, 250);
        z.schriftsetzen(Schrift{"Arial", 10, false});
        zaehlersetzen(i);
    }
    aufbau = false;
    f.sichtbarsetzen(true);
}

void stammdatenseiteregistrieren() {
    seitenbauerregistrieren("stammdatenseitezeigen", stammdatenseitezeigen);
    // Enter in a date field stores through the panel's shared date handling, which then moves on
    // (and sets the birth-year group from the birth date).
    tablettdienste.stammdatenspeichern = stammdatenspeichern;
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, schliessen);
    seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, hilfe);
    seitenzweigregistrieren(seite, "Text", Poolereignis::tastendruck, texttaste);
    seitenzweigregistrieren(seite, "Text", Poolereignis::tasteauf, textlos);
    // Dates and amounts are taken by the sheet's rules on Enter or when their field is left
    // (the dates through the panel's shared handling), and written then.
    zahlfeldzweig(seite, "tdbnumber", betragnehmen);
    seitenzweigregistrieren(seite, "Check", Poolereignis::klick, [](Steuerelement& feld, int&, int) { kastenklick(feld); });
    seitenzweigregistrieren(seite, "combo", Poolereignis::klick, [](Steuerelement&, int&, int) { stammdatenspeichern(); });
}

}  // namespace soldara
