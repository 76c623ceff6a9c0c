#include "mainwindow/zeilen/regeln.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/besoldungsindex.h"
#include "calc/dienste.h"
#include "calc/fortschreibung.h"
#include "calc/geringfuegigkeit.h"
#include "calc/jahreswerte.h"
#include "calc/kirchensteuer.h"
#include "calc/kvcode.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "calc/optionstexte.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "calc/stufenaufstieg.h"
#include "calc/zusatzversorgung.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/blattzeilen.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/zeilenverweise.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenhilfe.h"
#include "mainwindow/zeilen/listenladen.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/programmstart.h"
#include "storage/speicherdienste.h"

namespace soldara {

using namespace auswahl;

namespace {


void beide(int zeile, int32_t wert) { Rechenspalte[static_cast<size_t>(zeile)] = Eingabespalte[static_cast<size_t>(zeile)] = wert; }
void beide(int von, int bis, int32_t wert) {
    for (int n = von; n <= bis; ++n) beide(n, wert);
}
void zeilen(std::initializer_list<int> zeilen, int wert) {
    for (int z : zeilen) fksetzen(z, wert);
}
void merker(Zeilenmerker& m, int von, int bis, int16_t wert) {
    for (int n = von; n <= bis; ++n) m[static_cast<size_t>(n - 7)] = wert;
}

void anzeige(const std::function<void()>& f) { if (f) f(); }
void knopfsichtbar(int zeile, bool sichtbar) {
    if (auswahlanzeige.knopfsichtbar) auswahlanzeige.knopfsichtbar(zeile, sichtbar);
}
void datumsfeldleeren() {
    datumsfeld.clear();
    if (auswahlanzeige.datumsfeldanzeigen) auswahlanzeige.datumsfeldanzeigen("");
}
void zvkmerkersetzen(int zeile, bool an) {
    zvkmerker[static_cast<size_t>(zeile - 7)] = an ? -1 : 0;
    if (auswahlanzeige.zvkmerkeranzeigen) auswahlanzeige.zvkmerkeranzeigen(zeile, an);
}
void atzmodusstarten() { anzeige(auswahlanzeige.atzmodusstarten); }
void atzmodusbeenden() { dienstaufrufen(speicherdienste.atzmodusbeenden); }
void kassensaetzeladen(int fonds) { dienstaufrufen(rechendienste.kassensaetzeladen, fonds); }

// The month index the fund's rate is read for; the year view reads January.
int ratenmonat() { return zwischen(fk(20), 0, 11) ? fk(20) : 0; }

// Row 37 from the fund's rate of the month, by the one rule of the KV code, with the kind of
// contribution kept: a subsidy (odd code) stays a subsidy, and `ermaessigt` selects the reduced
// rate of the free phase (kinds 10, 11). Rows 52 and 53 follow the code. A fund without a rate
// that month keeps its code and kind; the shared rate table is only read.
void kvcodeausrate(int fonds, bool ermaessigt, bool zuschuss) {
    const std::optional<int> code = kvratencodeermitteln(ratenmonat(), fonds, ermaessigt);
    if (!code) return;
    const int c = zuschuss ? (*code | 1) : (*code & ~1);
    fksetzen(37, c);
    fksetzen(52, (ermaessigt ? 10 : 0) + (c % 2));
    fksetzen(53, c / 2);
}
bool zuschussart() { return fk(52) == 1 || fk(52) == 11; }

}  // namespace

// --- Derived attributes ---------------------------------------------------------------------------

Steuerklassenteile steuerklassenteile(int o) {
    if (zwischen(o, 0, 8)) return {0, o};
    if (zwischen(o, 9, 20)) return {1, o - 8};
    if (zwischen(o, 21, 33)) return {2, o - 21};
    if (zwischen(o, 34, 46)) return {3, o - 34};
    if (zwischen(o, 47, 54)) {
        static constexpr int kategorien[] = {4, 5, 6, 7, 11, 10, 8, 9};
        return {kategorien[o - 47], 0};
    }
    return {-1, 0};
}

void steuerklassezerlegen() {
    const Steuerklassenteile t = steuerklassenteile(fk(zeilesteuerklasse));
    if (t.kategorie < 0) return;
    fksetzen(50, t.kategorie);
    fksetzen(51, t.freibetraege);
}

bool kvohnezusatzbeitrag(int kvcode) {
    return kvcode == 122 || kvcode == 123 || kvcode == 125 || kvcode == 126 || kvcode == 127;
}

void kvartableiten() {
    const int code = fk(37);
    if (zwischen(code, 0, 121)) {
        // Row 53 is not stored: the reduced kinds name their rate from the code as well, or the
        // month shown would name the rate of the month shown before.
        if (fk(52) == 0 || fk(52) == 1) {
            fksetzen(52, code % 2);
            fksetzen(53, code / 2);
        } else if (fk(52) == 10 || fk(52) == 11) {
            fksetzen(52, 10 + code % 2);
            fksetzen(53, code / 2);
        }
        return;
    }
    if (kvohnezusatzbeitrag(code)) fksetzen(26, 0);
    switch (code) {
    case 122: fksetzen(52, 4); break;
    case 123: fksetzen(52, 3); break;
    case 125: fksetzen(52, 8); break;
    case 126: fksetzen(52, 5); break;
    case 127: fksetzen(52, 6); break;
    case 124: fksetzen(52, 7); if (fk(26) == 0) fksetzen(26, 1); break;
    case 128: fksetzen(52, 2); if (fk(26) == 0) fksetzen(26, 1); break;
    case 129: fksetzen(52, 9); if (fk(26) == 0) fksetzen(26, 1); break;
    default: break;
    }
}

namespace {

// The supplementary-pension fund of the Land's employees by default.
int landeskasse(int land) {
    static constexpr int landeskassen[] = {7, 8, 5, 6, 9, 5, 5, 13, 14, 16, 18, 18, 24, 25, 26, 27, 28};
    return zwischen(land, 0, 16) ? landeskassen[land] : 5;
}
constexpr int ohnezusatzkasse = 39;  // row 25: no supplementary pension
constexpr int kasseart4 = 35;        // row 46: the rate typed in line 37, which kind 4 of row 25 sets

// Whether a job of pay scheme 26 is insured in the supplementary pension by the collective
// agreements (ATV and ATV-K, Anlage 2 Satz 1, and the funds' statutes after them): a short-term
// job (§ 8 Abs. 1 Nr. 2 SGB IV) never; a job of marginal pay (§ 8 Abs. 1 Nr. 1, § 8a SGB IV) only
// where the employee has waived its freedom from pension insurance (§ 5 Abs. 2 Satz 2 SGB VI:
// row 39 option 3, the employee tops up the employer's 15 %). The sliding zone and pay by entry
// are no marginal jobs and are insured like any employee. An employer who insures a marginal job
// voluntarily chooses the fund by hand.
bool geringfuegigzusatzversichert() {
    const int art = fk(7);  // 0, 1 marginal pay (commercial, household), 2 sliding zone, 3 short-term, 4 by entry
    if (gruppe() == 1 || art == 3) return false;
    if (art == 0 || art == 1) return fk(39) == 3;
    return true;
}

}  // namespace

int zusatzkassevorgabe() {
    const int s = schema();
    const int g = gruppe();
    const int l = land();
    const int j = arbeitsjahr;
    const bool ost = ostgebiet == 1;
    if (zwischen(s, 0, 5)) return -1;
    // Employees of the Land and its municipalities in some groups belong to the general funds.
    if (s == 15 && (zwischen(g, 0, 3) || zwischen(g, 8, 11))) return ost ? 6 : 5;
    if (s == 10 || s == 11 || s == 28 || s == 29 || s == 34 || s == 35) {
        int f = ost ? 6 : 5;
        if (s == 11 && l == 6) f = 35;
        if (j >= 2008 && ost) {
            if (s == 10) f = j >= 2010 ? 6 : ((zwischen(g, 0, 5) || g == 16 || g == 17) ? 36 : (zwischen(g, 6, 15) ? 6 : f));
            else if (s == 11) f = j >= 2010 ? 6 : ((zwischen(g, 0, 5) || zwischen(g, 15, 21)) ? 37
                                                   : ((zwischen(g, 6, 14) || g == 22 || g == 23) ? 29 : f));
            else if (s == 28) f = j >= 2009 ? 6 : (zwischen(g, 0, 8) ? 36 : 6);
            else if (s == 29) f = j >= 2009 ? 6 : (zwischen(g, 0, 8) ? 37 : 29);
            else if (s == 34) f = 6;
            else if (s == 35) f = 29;
        }
        return f;
    }
    if (s == 8 || s == 9 || zwischen(s, 12, 25) || zwischen(s, 30, 33)) return landeskasse(l);
    if (s == 26) return geringfuegigzusatzversichert() ? landeskasse(l) : ohnezusatzkasse;
    if (s == 36 || s == 37) return 5;
    return 0;
}

void zusatzkassewaehlen() {
    const int s = schema();
    zvkmerkersetzen(10, false);
    const int f = zusatzkassevorgabe();
    if (f < 0) {
        beide(25, 3500);
        umlagesatz = {};
        arbeitnehmerumlagesatz = {};
        fksetzen(25, 1);
        fksetzen(41, 0);
        return;
    }
    if (land() == 6 && (s == 10 || s == 11 || s == 28 || s == 29 || s == 34 || s == 35)) zvkmerkersetzen(10, true);
    if (f > 0) kassensaetzeladen(f);
}

void arbeitszeitvorgeben() {
    if (fk(21) != 0) {
        Eingabespalte[0] = 10000000;
    } else {
        const int s = schema();
        const int g = gruppe();
        int abschnitt = -1;  // sections 1 to 12 of the weekly hours
        if (zwischen(s, 0, 5)) abschnitt = 1;
        else if (s == 10) abschnitt = 2;
        else if (s == 11) abschnitt = 3;
        else if (s == 12) abschnitt = 4;
        else if (s == 13) abschnitt = 5;
        else if (s == 16 || s == 17) abschnitt = 6;
        else if (s == 14) abschnitt = 7;
        else if (s == 15) abschnitt = (zwischen(g, 0, 3) || zwischen(g, 8, 11)) ? 8 : 9;
        else if (s == 22 || s == 23) abschnitt = 10;
        else if (s == 8 || s == 9) abschnitt = 11;
        else if (s == 7 || zwischen(s, 18, 21) || zwischen(s, 24, 37)) abschnitt = 12;
        const int l = land();
        // Pay scheme 6 has no section of its own: its hours stay as entered.
        if (abschnitt > 0 && zwischen(l, 0, arbeitszeitlaender - 1))
            Eingabespalte[0] = 1000 * wochenarbeitszeit[static_cast<size_t>(abschnitt - 1)][static_cast<size_t>(l)];
    }
    if (zwischenwert2 == 9876) Eingabespalte[1] = zuint32(Eingabespalte[0] * zwischenwert1);
}

void eintrittsregelsetzen() {
    if (schema() != 21 || gruppe() >= 9) return;
    const std::string& d = datumsfeld;
    if (d.size() < 10 || d[2] != '.') return;
    const int jahr = std::atoi(d.substr(6, 4).c_str());
    const int monat = std::atoi(d.substr(3, 2).c_str());
    if (jahr < 2005) fksetzen(10, 2);
    else if (jahr == 2005) fksetzen(10, monat >= 10 ? 3 : 2);
    else fksetzen(10, 3);
}

void soldatenstatussetzen() {
    if (land() != 3 || arbeitsjahr < 2010) return;
    struct Titel { int von, bis; };
    static constexpr Titel soldaten[] = {{-1, -1}, {8, 10},  {10, 11}, {13, 18}, {12, 13}, {15, 19}, {12, 13},
                                         {12, 20}, {11, 15}, {12, 17}, {-1, -1}, {13, 14}, {5, 7},   {7, 8},
                                         {13, 14}, {17, 19}, {11, 16}, {-1, -1}, {23, 27}, {23, 29}, {25, 30}};
    const int g = gruppe();
    if (!zwischen(g, 0, 20) || soldaten[g].von < 0) return;
    if (zwischen(fk(6), soldaten[g].von, soldaten[g].bis)) soldatenmerker = -1;
}

void restjahrberechnen() {
    const int m0 = zwischen(fk(20), 0, 11) ? fk(20) : 0;
    for (int m = m0; m <= 11; ++m) {
        fksetzen(20, m);
        monatsnummer = m + 1;
        dienstaufrufen(rechendienste.fallmonatladen);
        fksetzen(20, m);
        monatberechnen();
    }
    fksetzen(20, m0);
    monatsnummer = m0 + 1;
    dienstaufrufen(rechendienste.fallmonatladen);
    fksetzen(20, m0);
    monatberechnen();
    dienstaufrufen(rechendienste.rechenblattanzeigen);
}

// --- Rules of pay scheme, group, job title, step and family status ---------------------------------

void regelzeile01() {
    const int s = schema();
    if (s == 4 && gruppe() < 2) stufenaufstiegberechnen();
    // A marginal job keeps the kind of date the clerk chose, and the date typed beside it: the
    // scheme's own choice ("Befristet bis") is made when the scheme is chosen, not at every choice
    // of the kind.
    if (fk(1) == 4 && (s == 8 || s == 9 || zwischen(s, 28, 35))) {
        datumsfeldleeren();
        zeilen({7, 8, 9}, 0);
        fksetzen(10, 2);
        beide(10, 0);
        zeilen({11, 18}, 0);
        fksetzen(21, 2);
        beide(1, 8500000);
        beide(0, 10000000);
        zeilen({31, 33, 34}, 0);
    }
}

void regelzeile03() {
    const int s = schema();
    if (stufenmonatsschema(s)) {
        if (trimmen(datumsfeld).empty()) {
            // Entry 0 is the row's only entry and shortens nothing by itself (the months are typed
            // in line 53): choosing it needs no date, and a message would call the clerk's only
            // choice an error.
            if (folgemonatslauf == 0 && fk(3) != 0)
                meldung("Eine Stufenkürzung oder -verlängerung benötigt ein Bezugsdatum in Programmzeile " + zeilenverweis(Verweis::datumsfeld),
                        "Einstellungsdatum fehlt");
            fksetzen(3, 0);
        }
        stufenaufstiegberechnen();
        return;
    }
    if ((zwischen(s, 0, 9) || zwischen(s, 28, 37)) && fk(3) == 1) {
        if (fk(8) == 0 && s <= 32) fksetzen(8, 1);
        const int o = fk(zeilesteuerklasse);
        if (zwischen(o, 0, 8)) fksetzen(zeilesteuerklasse, o + 34);
        else if (zwischen(o, 9, 20)) fksetzen(zeilesteuerklasse, o + 26);
        steuerklassezerlegen();
    }
}

void regelzeile04() {
    const int s = schema();
    const int j = arbeitsjahr;
    if (s != 25 && s != 26 && s != 27 && tarifefehlen) {
        // The page that says the pay tables are missing; the page code goes back, or every later
        // choice would count as made on that page. The choice itself still stands in full: a year
        // without tables (2008 has none to ship) is worked with amounts entered by hand ("lt.
        // Eingabe"). Stopping here left the new scheme in the shown month alone, without its working
        // time and lists, and the later months with the old one.
        const int vorher = seitencode;
        seitencode = 334;
        if (auswahlanzeige.tablettseitezeigen) auswahlanzeige.tablettseitezeigen(334);
        seitencode = vorher;
    }
    knopfsichtbar(10, true);
    ostgebietableiten();
    if (fk(21) == 3 && s > 3) zeilen({21, 22}, 0);
    Rechenspalte[52] = Rechenspalte[53] = 0;
    familienlisteladen();

    if (s == 26) {
        beide(4, 5, 0);
        fksetzen(5, 0);
        zeilen({7, 8, 9, 10}, 0);
        datumsfeldleeren();
        fksetzen(11, 11);
        fksetzen(15, 0);
        fksetzen(17, 1);
        fksetzen(18, 7);
        fksetzen(29, 0);
        fksetzen(38, 4);
        fksetzen(39, 2);
        fksetzen(40, 2);
        beide(25, 0);
        beide(7, 19, 0);
        Eingabespalte[11] = 40000;
        // The kind of the marginal job first; the flat-rate tax, church tax and health code of a
        // new marginal job then stand, or its kind would put it back under a tax class.
        geringfuegigregelsetzen();
        if (fk(zeilesteuerklasse) != 53 && fk(zeilesteuerklasse) != 54) fksetzen(zeilesteuerklasse, 53);
        fksetzen(35, 3);
        fksetzen(36, 8);
        fksetzen(37, kvcodeminijob13);
        fksetzen(46, 34);
        steuerklassezerlegen();
    } else {
        for (int z = 7; z <= 19; ++z) fksetzen(z, 0);
        kirchensteuersatzsetzen();
    }

    anzeige(auswahlanzeige.betragsfeldereinstellen);
    if (s == 8 || s == 9) fksetzen(34, 0);
    if (s == 25 || s == 26 || s == 27 || s == 36 || s == 37) {
        fksetzen(1, 3);
        datumsfeldleeren();
    }
    if (s == 4) datumsfeld.clear();
    fksetzen(1, (s == 4 || (s == 0 && land() == 1 && j >= 2011)) ? 1 : 0);

    if (zwischen(s, 0, 7)) {
        merker(svmerker, 7, 19, 0);
        fksetzen(29, 1);
        fksetzen(37, kvcodebefreit);
        fksetzen(52, 3);
        fksetzen(38, 4);
        fksetzen(39, 1);
        fksetzen(40, 2);
        fksetzen(41, 0);
        fksetzen(46, 35);
        beide(25, 3500);
    } else if (s != 26) {
        if (s > 9 && auswahlanzeige.tvdknopfsichtbar) auswahlanzeige.tvdknopfsichtbar(true);
        fksetzen(29, 0);
        const int altfonds = fk(46);
        const bool ermaessigt = (altfonds == 33 || altfonds == 35) && fk(52) >= 10;
        fksetzen(46, land());
        kvcodeausrate(fk(46), ermaessigt, false);
        fksetzen(38, land() == 13 ? 2 : 0);
        fksetzen(19, s == 15 ? 0 : 1);
        zeilen({39, 40}, 0);
        fksetzen(41, 1);
        // The care surcharge of the childless only after the 23rd year (§ 55 Abs. 3 SGB XI): a
        // younger member, a trainee most often, starts with the health extra alone.
        fksetzen(26, pvzuschlagnochnichtfaellig(trimmen(stammsatz.geburtsdatum), arbeitsjahr, fk(20) + 1) ? 1 : 3);
        merker(svmerker, 7, 19, -1);
        svmerker[16 - 7] = 0;
    }

    fksetzen(5, 0);
    if (s == 0 && land() == 0 && j >= 2011) fksetzen(5, 5);
    if (s == 14 && j == 2009 && fk(20) < 10) fksetzen(5, 3);
    fksetzen(6, (s == 25 || s == 18 || s == 19) ? 0 : 1);
    fksetzen(7, s == 4 ? 3 : 0);
    if (s == 3) {
        fksetzen(11, 13);
        // Pay order W knows no general allowance.
        fksetzen(9, 3);
    }
    if (s == 26) fksetzen(11, 11);

    gruppenlisteladen();
    datumsartenladen();
    dienstbezeichnungenladen();
    stufenlisteladen();
    familienzuschlagbenennen();
    tarifzeilenbenennen();
    sonderzahlungslistenladen();
    anzeige(auswahlanzeige.svspaltezeigen);

    if (s == 25) {
        fksetzen(1, 0);
        for (int z = 7; z <= 15; ++z) fksetzen(z, 0);
        fksetzen(17, 1);
        fksetzen(18, 7);
        beide(4, 19, 0);
    }

    const bool insolvenz = (zwischen(s, 6, 9) || zwischen(s, 22, 27)) && j >= 2009;
    stammsatz.umlage3pflicht = insolvenz ? -1 : 0;
    if (s == 20) fksetzen(10, ostgebiet == 1 ? 2 : 3);

    eintrittsregelsetzen();
    zusatzkassewaehlen();
    if (s == 36) fksetzen(8, 0);
    arbeitszeitvorgeben();
    Eingabespalte[1] = Eingabespalte[0];

    if (zwischen(s, 0, 7)) {
        stammsatz.umlage1pflicht = stammsatz.umlage2pflicht = 0;
    } else if (zwischen(s, 10, 23)) {
        stammsatz.umlage1pflicht = 0;
        stammsatz.umlage2pflicht = -1;
        if (s == 18 || s == 19) fksetzen(1, 1);
        zvkmerkersetzen(17, true);
    } else if (s == 8 || s == 9 || zwischen(s, 24, 37)) {
        stammsatz.umlage1pflicht = stammsatz.umlage2pflicht = -1;
        zvkmerkersetzen(17, false);
        if (land() == 7 && j == 2008) fksetzen(19, 3);
    }

    if (s == 4) fksetzen(1, 1);
    if (s == 27) {
        fksetzen(10, 0);
        beide(7, 19, 0);
        teilzeitbetraege = {};
        monatsbetraege = {};
        beide(42, 44, 0);
    }

    if (j == 2008 && land() == 7 && s < 6) fksetzen(19, 3);
    if (j == 2009) {
        if (s == 11 || s == 17 || s == 19) fksetzen(17, 2);
        if (s == 29 || s == 31 || s == 33 || s == 35) fksetzen(19, 3);
    }
    if (land() == 7 && s == 11 && j > 2009) {
        sonderzahlungsmerker[8 - 7] = 0;
        sonderzahlungsmerker[11 - 7] = 0;
    }
    // The rows derived from the health code (52, 53 and the extra contribution of row 26) follow
    // the code just set, as showing the month derives them: a month carried into without being
    // shown must not keep the pay scheme's old kind of contribution.
    kvartableiten();
    arbeiterbezeichnungsetzen();
    dienstaufrufen(rechendienste.jahresvorgabenspeichern);
}

void regelzeile05() {
    const int s = schema();
    const int g = gruppe();
    // A new group starts from its first job title; merely opening the list leaves the title.
    fksetzen(6, (s == 25 || s == 18 || s == 19) ? 0 : 1);
    datumsartenladen();
    fksetzen(1, (s == 4 && g > 1) ? 1 : 0);
    if (s == 0 && land() == 1 && arbeitsjahr >= 2011) fksetzen(1, 1);
    dienstbezeichnungenladen();
    stufenlisteladen();
    if (s == 5) familienzuschlagbenennen();
    if (s == 26) {
        familienzuschlagbenennen();
        tarifzeilenbenennen();
        if (g == 0) {
            if (fk(zeilesteuerklasse) != 53 && fk(zeilesteuerklasse) != 54) fksetzen(zeilesteuerklasse, 0);
            fksetzen(37, kvcodeminijob10);
            fksetzen(38, 4);
            fksetzen(39, 2);
            fksetzen(40, 2);
        } else {
            fksetzen(zeilesteuerklasse, 0);
            fksetzen(37, kvcodebefreit);
            fksetzen(52, 3);
            fksetzen(38, 4);
            fksetzen(39, 1);
            fksetzen(40, 2);
        }
    }
    anzeige(auswahlanzeige.betragsfeldereinstellen);
    if (s == 17 && g == 16) fksetzen(29, 2);
    if (s == 15) {
        arbeitszeitvorgeben();
        zusatzkassewaehlen();
    }
    if (s == 0 && zwischen(g, 1, 6)) {
        static constexpr int zulagentitel[] = {0, 8, 4, 7, 4, 4, 3};
        if (fk(6) == zulagentitel[g]) {
            fksetzen(12, 32);
        } else {
            fksetzen(12, 0);
            Eingabespalte[12] = 0;
        }
    }
    if (s == 19 && g > 4 && land() == 6) {
        fksetzen(6, 0);
        fksetzen(7, 3);
        datumsfeldleeren();
    }
    ostgebietableiten();
    if (arbeitsjahr >= 2008 && ostgebiet == 1 && (zwischen(s, 12, 16) || s == 30 || s == 31 || s == 33) && fk(25) < 39)
        zusatzkassewaehlen();
}

void regelzeile06() {
    const int s = schema();
    const int g = gruppe();
    const int t = fk(6);
    auto zuruecksetzen = [] {
        fksetzen(12, 0);
        Eingabespalte[12] = 0;
    };
    if (s == 0) {
        switch (g) {
        case 0:
            if (t == 8) fksetzen(12, 32); else zuruecksetzen();
            soldatenmerker = soldatenwahl == 1 ? -1 : 0;
            break;
        case 1: zuruecksetzen(); if (t == 4) fksetzen(12, 32); if (t == 8) fksetzen(12, 88); break;
        case 2: zuruecksetzen(); if (t == 7) fksetzen(12, 32); if (t == 11) fksetzen(12, 89); break;
        case 3: zuruecksetzen(); if (t == 4) fksetzen(12, 32); if (t == 18) fksetzen(12, 31); break;
        case 4: if (arbeitsjahr >= 2008) { if (t == 3) fksetzen(12, 62); else zuruecksetzen(); } break;
        case 5: zuruecksetzen(); if (t == 4) fksetzen(12, 32); break;
        case 6: zuruecksetzen(); if (t == 3) fksetzen(12, 32); break;
        case 7: zuruecksetzen(); if (t == 3) fksetzen(12, 32); if (t == 17 || t == 18) fksetzen(12, 51); break;
        case 8: zuruecksetzen(); if (t == 11 || t == 12 || t == 14 || t == 15) fksetzen(12, 52); break;
        case 9: zuruecksetzen(); if (t == 15 || t == 17) fksetzen(12, 33); break;
        case 14: fksetzen(9, t == 2 ? 3 : 0); break;
        case 15:
            if (t == 4) { fksetzen(9, 3); zuruecksetzen(); }
            else if (t == 5 || t == 7 || t == 8 || t == 10) { fksetzen(9, 3); fksetzen(12, 35); }
            else { fksetzen(9, 0); zuruecksetzen(); }
            break;
        default: break;
        }
    } else if (s == 18) {
        stufenlisteladen();
    } else if (s == 19) {
        if (g > 4 && land() == 6) {
            fksetzen(6, 0);
            fksetzen(7, 4);
        }
        stufenlisteladen();
    } else if ((s == 28 || s == 29) && zwischen(g, 0, 9)) {
        static constexpr int strukturtitel[] = {5, 9, 9, 7, 2, 4, 6, 5, 3, 12};
        if (t == strukturtitel[g]) fksetzen(9, 1);
    }
}

void regelzeile07() {
    const int s = schema();
    stammsatz.stufenbeginn = datumsfeld;
    if ((s == 0 || s == 4) && land() == 14 && ab(2011, 4) && fk(7) > 7) {
        fksetzen(1, 1);
        // The step progression moves the date of the transferred steps itself.
        stufenaufstiegberechnen();
    }
    if (s == 26) {
        geringfuegigregelsetzen();
        zusatzkassewaehlen();
    }
}

namespace {

// Row 33 of a family status, per tax class I, II, III, IV of the old option; -1 = unchanged.
struct Steuerzug { int klasse[4]; };
constexpr Steuerzug familiensteuer[] = {
    {{0, 21, 21, 34}},   {{21, 0, 21, 34}},   {{23, 10, 23, 36}},  {{25, 12, 25, 38}},  {{27, 14, 27, 40}},
    {{29, 16, 29, 42}},  {{31, 18, 31, 44}},  {{33, 20, 33, 46}},  {{10, 10, 10, 10}},  {{12, 12, 12, 12}},
    {{14, 14, 14, 14}},  {{16, 16, 16, 16}},  {{18, 18, 18, 18}},  {{20, 20, 20, 20}},  {{0, 0, 0, 0}},
    {{-1, -1, -1, -1}},  {{-1, -1, -1, -1}}};
constexpr Steuerzug arbeitersteuer[] = {{{0, 0, 21, 34}},   {{23, 10, 23, 36}}, {{25, 12, 25, 38}}, {{27, 14, 27, 40}},
                                        {{29, 16, 29, 42}}, {{31, 18, 31, 44}}, {{33, 20, 33, 46}}};

void steuerklasseziehen(const Steuerzug& zug) {
    const int o = fk(zeilesteuerklasse);
    int klasse = -1;
    if (zwischen(o, 0, 8)) klasse = 0;
    else if (zwischen(o, 9, 20)) klasse = 1;
    else if (zwischen(o, 21, 33)) klasse = 2;
    else if (zwischen(o, 34, 46)) klasse = 3;
    if (klasse >= 0 && zug.klasse[klasse] >= 0) fksetzen(zeilesteuerklasse, zug.klasse[klasse]);
    // The buttons of line 34 show the class and allowances of row 33: the month is computed in
    // the class row 33 holds, so they must not keep the one the family status had before.
    steuerklassezerlegen();
}

// The children a civil servant's family allowance counts, by the family status of row 8: the
// count rows 17 and 18 take for the special and one-off payments. Nothing where the allowance is
// typed ("Familienzuschlag lt. Eingabe"): the case's children stay as the rows counted them.
std::optional<int> familienkinder() {
    const int s = schema();
    const int f = fk(8);
    if (zwischen(s, 0, 5)) {
        static constexpr int kinder[] = {0, 0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 0};
        if (zwischen(f, 0, 14)) return kinder[f];
        if (f == 16) {
            // The counting children ticked in the children's window: digit k + 2 of the code is k.
            const std::string ziffern = std::to_string(zaehlkinderkennung);
            int n = 0;
            for (size_t kind = 1; kind <= 6; ++kind)
                if (kind + 2 <= ziffern.size() && ziffern[kind + 1] - '0' == static_cast<int>(kind)) ++n;
            return n;
        }
        return std::nullopt;
    }
    // "Kein Familienzuschlag", "Familienzuschlag für 1 Kind" to "für 6 Kinder".
    if ((s == 6 || s == 7) && zwischen(f, 0, 6)) return f;
    return std::nullopt;
}

// One child count on lines 9, 18 and 19: the special payment of row 18 and the one-off payment
// of row 17 count the children the family allowance counts, whichever way they were entered. A
// row standing on its own typed amount (option 7) keeps it.
void kinderzahlangleichen() {
    if (!zwischen(schema(), 0, 7)) return;
    if (const std::optional<int> n = familienkinder()) {
        if (fk(17) < 7) fksetzen(17, *n);
        if (fk(18) < 7) fksetzen(18, *n);
    } else if (zwischen(fk(17), 0, 6) && zwischen(fk(18), 0, 6)) {
        fksetzen(17, fk(18));
    }
}

}  // namespace

void regelzeile08() {
    const int s = schema();
    const int f = fk(8);
    if (s < 5) {
        static constexpr int zuschlag[] = {0, 0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 0};
        if (zwischen(f, 0, 14)) fksetzen(17, zuschlag[f]);
    }
    if (zwischen(s, 0, 5) || s == 8 || s == 9 || zwischen(s, 28, 32) || s == 36 || s == 37) {
        auto k = [s](int v) {
            if (s < 8 && fk(17) < 7) fksetzen(17, v);
        };
        if (f == 0) {
            zeilen({18, 3, 17}, 0);
            if (s < 5) fksetzen(50, 0);
        } else if (f == 1) {
            if (fk(18) < 7) fksetzen(18, 0);
            fksetzen(51, 0);
        } else if (zwischen(f, 2, 7)) {
            k(f - 1);
            fksetzen(18, f - 1);
        } else if (zwischen(f, 8, 13)) {
            k(f - 7);
            fksetzen(18, f - 7);
            fksetzen(3, 0);
        } else if (f == 14) {
            k(0);
            if (fk(18) < 7) fksetzen(18, 0);
            fksetzen(3, 0);
        }
        if (zwischen(f, 0, 16)) steuerklasseziehen(familiensteuer[f]);
        static constexpr int kindergeld[] = {0, 0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 0};
        if (zwischen(f, 0, 14)) fksetzen(34, kindergeld[f]);
        if (f == 16) fksetzen(34, 11);
        if (s == 8 || s == 9) fksetzen(34, 0);
    } else if (zwischen(s, 33, 35)) {
        if (zwischen(f, 0, 6)) {
            fksetzen(18, f);
            fksetzen(34, f);
            steuerklasseziehen(arbeitersteuer[f]);
        } else if (f == 7) {
            fksetzen(18, 0);
        }
    } else if (s == 26) {
        geringfuegigkvsetzen();
    }
    kinderzahlangleichen();
    if (fk(51) < 2 * fk(34)) fksetzen(51, 2 * fk(34));
}

void regelzeile09() {
    if (schema() != 26) return;
    const int art = fk(7);
    const int n = fk(9);
    if (art == 0 || art == 1 || art == 4) {
        if (n == 0) fksetzen(39, 2);
        else if (n == 1) fksetzen(39, 3);
    } else if (art == 2) {
        fksetzen(38, 4);
        fksetzen(39, n == 0 ? 2 : 3);
    } else if (art == 3) {
        if (n == 0 || n == 1) fksetzen(39, 2);
        else if (n == 2) fksetzen(39, 3);
    }
    // The waiver of pension-insurance freedom decides the supplementary pension too.
    zusatzkassewaehlen();
}

// Rows 17 and 18 share the number of children (entries 0 to 6) that both payments count. Entry 7
// ("lt. Eingabe") of one row is that row's own typed amount: passed on, it would replace the
// other payment the program computes by an empty entry, and a row standing on its own amount
// keeps it.
namespace {
void kinderzahlteilen(int von, int nach) {
    if (zwischen(fk(von), 0, 6) && zwischen(fk(nach), 0, 6)) fksetzen(nach, fk(von));
}
}  // namespace
void regelzeile17() { kinderzahlteilen(17, 18); }
void regelzeile18() { kinderzahlteilen(18, 17); }

void geringfuegigregelsetzen() {
    familienzuschlagbenennen();
    tarifzeilenbenennen();
    const int art = fk(7);
    if (art < 0 || art > 4) return;
    zeilen({8, 9, 10}, 0);
    if (art == 0 || art == 1) {
        fksetzen(46, 34);
        zeilen({26, 33, 36}, 0);
        kirchensteuerartsetzen();
        fksetzen(35, 0);
        zeilen({50, 51}, 0);
        fksetzen(37, kvcodeminijob13);
        fksetzen(52, 5);
        fksetzen(38, 4);
        fksetzen(39, 2);
        fksetzen(40, 2);
        knopfsichtbar(8, true);
        knopfsichtbar(9, true);
        return;
    }
    fksetzen(46, land());
    if (art == 2) {
        zeilen({33, 35, 36}, 0);
        kirchensteuerartsetzen();
        zeilen({50, 51}, 0);
        fksetzen(37, kvcodegleitzoneeingabe);
        fksetzen(52, 9);
        fksetzen(38, 8);
        fksetzen(39, 9);
        fksetzen(40, 4);
        fksetzen(26, 1);
    } else if (art == 3) {
        fksetzen(26, 0);
        fksetzen(zeilesteuerklasse, 54);
        fksetzen(50, 9);
        fksetzen(51, 0);
        fksetzen(35, 3);
        fksetzen(36, 8);
        fksetzen(37, kvcodebefreit);
        fksetzen(52, 3);
        fksetzen(38, 4);
        fksetzen(39, 1);
        fksetzen(40, 2);
    } else {
        fksetzen(zeilesteuerklasse, 54);
        fksetzen(50, 9);
        fksetzen(51, 0);
        fksetzen(35, 3);
        fksetzen(36, 8);
        fksetzen(52, 0);
        kvcodeausrate(fk(46), false, false);
        zeilen({52, 38, 39, 40}, 0);
        fksetzen(26, 1);
    }
    knopfsichtbar(8, false);
    knopfsichtbar(9, false);
}

void geringfuegigkvsetzen() {
    if (fk(7) != 0 && fk(7) != 1) return;
    if (fk(8) == 0) {
        fksetzen(37, kvcodeminijob13);
        fksetzen(52, 5);
    } else {
        fksetzen(37, kvcodeminijob0);
        fksetzen(52, 6);
    }
}

// --- Rules of Land, part time, funds, tax and insurance codes --------------------------------------

void regelzeile02() {
    const int s = schema();
    const int l = land();
    if ((zwischen(s, 0, 7) || zwischen(s, 10, 38)) && l <= 18) {
        if ((l == 3 || l == 17) && s > 7) {
            fksetzen(4, 0);
            fksetzen(5, 1);
            fksetzen(6, 1);
            zeilen({7, 8, 9}, 0);
        }
    }
    ostgebietableiten();
    // The calculation's own East switch follows the Land at once: a month computed before it is
    // loaded again (December, or any month with carrying forward off) must not keep the old area.
    ostschalterableiten();
    arbeiterbezeichnungsetzen();
    sonderzahlungslistenladen();
    if (schema() > 9 && fk(46) <= 16) fksetzen(46, land());
    regelzeile46();
    kirchensteuersatzsetzen();
    kirchensteuerartsetzen();
    if (schema() > 7) zvkmerkersetzen(15, land() == 6);
    zusatzkassewaehlen();
    if (schema() > 7) fksetzen(38, land() == 13 ? 2 : 0);
    arbeitszeitvorgeben();
    if (schema() == 20) fksetzen(10, ostgebiet == 1 ? 2 : 3);
    batbezeichnungensetzen();
}

void regelzeile21() {
    fksetzen(24, 0);
    const int o = fk(21);
    if (o < 0 || o > 2) return;
    auto zeile1 = [] {
        const int32_t wert = zuint32(static_cast<double>(teilzeitfaktor) * Rechenspalte[0]);
        beide(1, wert);
    };
    auto zeile23 = [] {
        fksetzen(23, 0);
        beide(23, 0);
    };
    if (o == 0) {
        arbeitszeitvorgeben();
        Rechenspalte[0] = Eingabespalte[0];
        zeile1();
        fksetzen(22, 0);
        monatstagesetzen();
        if (fk(23) > 1) zeile23();
    } else if (o == 1) {
        if (Rechenspalte[0] > 20000000) Rechenspalte[0] = 20000000;
        Eingabespalte[0] = Rechenspalte[0];
        zeile1();
        if (fk(23) > 1) zeile23();
    } else {
        beide(0, 10000000);
        zeile1();
        fksetzen(22, 0);
        monatstagesetzen();
        zeile23();
    }
    Eingabespalte[49] = 0;
}

void regelzeile22() {
    const int o = fk(22);
    if (o == 1) {
        beide(2, 10000000);
        beide(3, 10000000);
    }
    // Days are the month's own calendar days, whatever the lines held for another kind (100 % of a
    // percentage, or a part-time-retirement share).
    if (o == 0) monatstagesetzen();
    if (o == 0 || o == 1) {
        atzmodusbeenden();
        if (fk(52) == 10) fksetzen(52, 0);
        else if (fk(52) == 11) fksetzen(52, 1);
        return;
    }
    if (o != 2 && o != 3 && o != 7) return;
    atzteilzeitprozent = 50;
    const int fonds = fk(46);
    const bool mitsatz = fonds < 33 || fonds == 34;
    if (o == 2 && mitsatz) {
        // The working phase pays the general rate; a subsidy stays a subsidy.
        const bool zuschuss = zuschussart();
        kvcodeausrate(fonds, false, zuschuss);
        fksetzen(38, zuschuss ? 1 : 0);
    } else if (o == 3 && schema() > 5) {
        fksetzen(52, 10);
        fksetzen(38, 0);
        if (mitsatz) kvcodeausrate(fonds, true, false);
    }
    const int s = schema();
    if (s < 8) {
        besoldungsindexsetzen();
        atzmodusstarten();
        dienstaufrufen(rechendienste.aufstockungberechnen);
    } else if (s <= 37 && s != 20 && s != 21 && s != 36 && s != 37) {
        atzmodusstarten();
    }
}

namespace {

// What a month had before kind 4 of row 25 changed it, by user folder, year, level, case and
// month: the Z marks of lines 7 to 19, the insurer of row 46 and the contribution group of row 29.
// Leaving kind 4 gives them back, the clerk's as the template's.
using Merkerort = std::tuple<std::string, int, int, int, int>;
struct Vorart4 {
    int16_t kasse = 0, beitragsgruppe = 0;
    bool geleert = false;  // the marks were cleared (an employee's kind 4)
    Zeilenmerker sv{}, zvk{};
};
std::map<Merkerort, Vorart4> merkervorart4;

Merkerort merkerort() { return {datenpfad + benutzerordner, arbeitsjahr, arbeitsebene, fallnummer, fk(20)}; }

}  // namespace

void regelzeile25() {
    const int o = fk(25);
    bool zurueckgegeben = false;
    if (o != 4) {
        // Leaving kind 4: what it changed comes back. The insurer first, which kind 4 set to the
        // entry of a rate typed in line 37: left there, the month is counted under that entry in
        // the contribution statement and takes its levy rates. A row the clerk changed since
        // keeps the clerk's choice.
        if (auto it = merkervorart4.find(merkerort()); it != merkervorart4.end()) {
            const Vorart4& v = it->second;
            if (fk(46) == kasseart4) fksetzen(46, v.kasse);
            if (fk(29) == 1) fksetzen(29, v.beitragsgruppe);
            if (v.geleert) {
                svmerker = v.sv;
                zvkmerker = v.zvk;
            }
            merkervorart4.erase(it);
            zurueckgegeben = true;
        }
    }
    if (o == 0) {
        zvkanteilvorgeben();
    } else if (zwischen(o, 1, 3)) {
        beide(25, 0);
        fksetzen(41, 0);
        beide(41, 0);
    } else if (o == 4) {
        // Another pension promise of an employee: the pay lines are then no base of social
        // insurance or levy here. A civil servant's kind 4 is the allocation of July (schemes 0 to
        // 7), which takes the marks as they are.
        merkervorart4.try_emplace(merkerort(), Vorart4{static_cast<int16_t>(fk(46)), static_cast<int16_t>(fk(29)), schema() > 7,
                                                       svmerker, zvkmerker});
        if (schema() > 7) {
            merker(svmerker, 7, 19, 0);
            merker(zvkmerker, 7, 19, 0);
        }
        Rechenspalte[31] = 0;
        fksetzen(29, 1);
        fksetzen(46, kasseart4);
        fksetzen(41, 0);
    } else if (o >= 5) {
        // Row 29 is the clerk's choice (a trainee's employer who bears all contributions); only
        // what kind 4 put there goes when a fund follows it, and given back above it is the
        // clerk's again. Where no record of the month tells (kind 4 chosen in an earlier session),
        // a fund after kind 4 takes kind 4's setting back; a fund after another keeps the row.
        if (!zurueckgegeben && monatsauszuglesen(monatsnummer).fallkopf[25] == 4) fksetzen(29, 0);
        // A fund chosen takes its own rate, whatever rate was typed before.
        getipptekasse = 0;
        kassensaetzeladen(o);
    }
}

void regelzeile28() {
    if (fk(28) == 6) fksetzen(36, 3);
    else kirchensteuersatzsetzen();
}

bool pauschsteuerabgelehnt() {
    // The uniform flat tax of 2 % is allowed for a job of marginal pay only (§ 40a Abs. 2 EStG:
    // pay up to the limit of § 8 Abs. 1 Nr. 1 SGB IV, 400.00 a month up to 2012, with the flat
    // pension contribution); whether the job is marginal in this month is the one decision the
    // month's calculation reads as well: a one-time payment or an occasional excess keeps it so.
    if (fk(zeilesteuerklasse) != 53 && fk(zeilesteuerklasse) != 54) return false;
    const Geringfuegigkeitsbefund g = geringfuegigkeitdesmonats();
    if (g.geringfuegig) return false;
    meldung("Die einheitliche Pauschsteuer von 2 % ist nur bei einer geringfügigen Beschäftigung mit einem "
            "regelmäßigen Arbeitsentgelt bis " + betragtextbilden(g.monatsgrenze).text + " EURO zulässig (§ 40a Abs. 2 EStG).\r" +
            geringfuegigkeitbefundtext(g) +
            "\rEs gilt die Lohnsteuer nach der Steuerklasse.\r"
            "Der bisherige Wert bleibt erhalten.",
            "Pauschsteuer nicht zulässig", Knoepfe::ok, Symbol::ausruf);
    return true;
}

void regelzeile33() {
    // The later months carry row 33 alone; its category and allowance index follow from it.
    steuerklassezerlegen();
    if (fk(50) == 1 && fk(51) == 0) fksetzen(51, 2);
    if (fk(zeilesteuerklasse) == 49 || fk(zeilesteuerklasse) == 50) {
        fksetzen(35, 2);
        fksetzen(36, 4);
    }
    if (fk(zeilesteuerklasse) <= 48) {
        fksetzen(35, 0);
        if (fk(36) < 2) kirchensteuersatzsetzen();
    }
}

void regelzeile34() {
    const int o = fk(34);
    if (o != 8 && o != 9) {
        // Only a month in the phase has a mode to leave: outside it the end of the mode would
        // reset the month's days and proration markers to the calendar's.
        if (fk(22) == 2 || fk(22) == 3) atzmodusbeenden();
        return;
    }
    atzteilzeitprozent = 50;
    const int s = schema();
    if (zwischen(s, 0, 4) || s == 6 || s == 7) {
        fksetzen(22, o == 8 ? 2 : 3);
        dienstaufrufen(rechendienste.teilzeitfaktorensetzen);
        dienstaufrufen(rechendienste.aufstockungberechnen);
    } else if (s > 7) {
        fksetzen(22, o == 8 ? 2 : 3);
        atzmodusstarten();
    }
}

void regelzeile37() {
    const int code = fk(37);
    // The later months carry row 37 alone; the kind of contribution and the rate index follow
    // from it (a rate code after a fixed kind becomes a contribution or a subsidy by its parity).
    if (zwischen(code, 0, 121) && fk(52) != 0 && fk(52) != 1 && fk(52) != 10 && fk(52) != 11) fksetzen(52, code % 2);
    kvartableiten();
    if (zwischen(code, 0, 121)) {
        fksetzen(52, (fk(52) >= 10 ? 10 : 0) + code % 2);
        fksetzen(53, code / 2);
    }
    const bool sachsen = land() == 13;
    if (code == 0) {
        zeilen({38, 39, 40}, 0);
    } else if (zwischen(code, 1, 121)) {
        if (code % 2 == 1) fksetzen(26, 0);
        switch (fk(52)) {
        case 0: fksetzen(38, sachsen ? 2 : 0); break;
        case 1: fksetzen(38, sachsen ? 3 : 1); break;
        case 2: fksetzen(38, 7); break;
        case 3: fksetzen(38, 4); break;
        case 7: fksetzen(38, 6); break;
        case 8: fksetzen(38, 5); break;
        case 9: fksetzen(38, 8); break;
        default: break;
        }
    } else if (code == 123) {
        fksetzen(38, 4);
    } else if (code == 124) {
        fksetzen(38, 6);
    } else if (code == 125) {
        fksetzen(26, 0);
        fksetzen(38, 5);
    } else if (code == 128) {
        fksetzen(38, 7);
        fksetzen(39, 7);
        fksetzen(40, 3);
    } else if (code == 129) {
        fksetzen(38, 8);
        fksetzen(39, 9);
        fksetzen(40, 4);
    }
}

void regelzeile46() {
    const bool freiphase = fk(22) == 3;
    kvcodeausrate(fk(46), freiphase, zuschussart());
    if (fk(46) == 33) {
        fksetzen(52, 1);
        fksetzen(38, 1);
        if (fk(37) <= 121 && fk(37) % 2 == 0) fksetzen(37, fk(37) + 1);
    }
}

std::optional<int32_t> getipptesgrundgehalt() {
    const Monatsauszug vorher = monatsauszuglesen(monatsnummer);
    if (!grundentgeltlauteingabe(stufenlistefuer(vorher.fallkopf), vorher.fallkopf[7])) return std::nullopt;
    return Eingabespalte[7];
}

int grundgehalteingabeeintrag() {
    const std::vector<std::string> liste = stufenlistefuer(Fallkopf);
    for (size_t i = 0; i < liste.size(); ++i)
        if (grundentgeltlauteingabe(liste, static_cast<int>(i))) return static_cast<int>(i);
    return -1;
}

// Left to the rule alone, the bounds of the new list put the month on a step of the tables (the
// last one, or the first of another scheme) and the next amount typed was refused.
void mitgetipptemgrundgehalt(void (*regel)()) {
    const std::optional<int32_t> betrag = getipptesgrundgehalt();
    regel();
    if (!betrag) return;
    if (const int eintrag = grundgehalteingabeeintrag(); eintrag >= 0) {
        // The list the entry belongs to, for the caption and the count of steps of the month.
        stufenlisteladen();
        fksetzen(7, eintrag);
        beide(7, *betrag);
    }
}

void regelzeileanwenden(int zeile) {
    switch (zeile) {
    case 1: regelzeile01(); break;
    case 2: mitgetipptemgrundgehalt(regelzeile02); break;
    case 3: regelzeile03(); break;
    case 4: regelzeile04(); break;
    case 5: mitgetipptemgrundgehalt(regelzeile05); break;
    case 6: regelzeile06(); break;
    case 7: regelzeile07(); break;
    case 8: regelzeile08(); break;
    case 9: regelzeile09(); break;
    case 17: regelzeile17(); break;
    case 18: regelzeile18(); break;
    case 21: regelzeile21(); break;
    case 22: regelzeile22(); break;
    case 25: regelzeile25(); break;
    case 28: regelzeile28(); break;
    case 33: regelzeile33(); break;
    case 34: regelzeile34(); break;
    case 37: regelzeile37(); break;
    case 46: regelzeile46(); break;
    // Rows 45 and 48 carry their own element only: the values of the social-insurance status
    // assistant travel under the assistant's own change codes, not under a choice's.
    case 45: case 48: break;
    default: break;
    }
}

void auswahlregistrieren() {
    rechendienste.regelzeileanwenden = regelzeileanwenden;
    rechendienste.auswahllisteladen = [](int zeile) {
        if (zeile == 1) {
            datumsartenladen();
            // The caption names the kind in the list just built, not in one of another month.
            if (auswahlanzeige.knopfbeschriften) auswahlanzeige.knopfbeschriften(1, auswahlknopftext(1));
        } else if (zeile == 5) {
            gruppenlisteladen();
        } else if (zeile == 7) {
            stufenlisteladen();
        }
    };
    stufelauteingabefragesetzen([] { return grundentgeltlauteingabe(stufenlistefuer(Fallkopf), fk(7)); });
    rechendienste.avtexteaufbauen = avtexteaufbauen;
    speicherdienste.auswahllistenladen = auswahllistenladen;
    speicherdienste.geburtsjahrgaengeladen = geburtsjahrgaengeladen;
    speicherdienste.zusatzkassewaehlen = zusatzkassewaehlen;
    speicherdienste.zvktexteaufbauen = auswahlknoepfebeschriften;
}

}  // namespace soldara
