// Whole months, gross to net, against the law of each year as a clerk enters them: pay by agreement
// West and East, at, below and above the ceilings, in tax classes I to VI with and without children,
// church tax and the childless surcharge, Saxony's care split, 2008 to 2012 and both halves of 2009;
// child allowances in the surcharge and church tax, tax class IV with factor, one-time payments
// against the year's ceilings, the employer's annual adjustment, marginal and short-term jobs,
// trainees, private health insurance with the employer's subsidy, civil servants and their pensions.
// The expected figures come from a small calculator of its own below (the published rates and
// ceilings) and, for the wage tax, from the independently computed check data; never from the
// program's own functions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/kvcode.h"
#include "calc/sozialversicherung.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "programmfixture.h"
#include "testhilfe/pruefdaten.h"

namespace soldara {
namespace {

constexpr int badenwuerttemberg = 0;
constexpr int bayern = 1;
constexpr int brandenburg = 4;
constexpr int hessen = 7;
constexpr int niedersachsen = 9;
constexpr int nordrheinwestfalen = 10;
constexpr int sachsen = 13;

// The law's figures of one month (percent x 1000, euros x 100).
struct Recht {
    int kvallgemein;   // general health rate without the member's 0.9 points
    int pv;            // care insurance, whole rate
    int rv, av;        // pension and unemployment, whole rates
    int64_t kvgrenze;  // monthly ceilings
    int64_t rvwest, rvost;
};

Recht rechtvon(int jahr, int monat) {
    // Health: 2008 each fund's own rate (fund 0 of the defaults: 14.5 % general, 15.1 % from
    // October); from 2009 one rate for all, 15.5 % (14.6 + 0.9), 14.9 % (14.0 + 0.9) from July
    // 2009 to 2010, 15.5 % in 2011 and 2012. Care: 1.7 % until June 2008, then 1.95 %.
    switch (jahr) {
    case 2008: return {monat <= 9 ? 14500 : 15100, monat <= 6 ? 1700 : 1950, 19900, 3300, 360000, 530000, 450000};
    case 2009: return {monat <= 6 ? 14600 : 14000, 1950, 19900, 2800, 367500, 540000, 455000};
    case 2010: return {14000, 1950, 19900, 2800, 375000, 550000, 465000};
    case 2011: return {14600, 1950, 19900, 3000, 371250, 550000, 480000};
    default: return {14600, 1950, 19600, 3000, 382500, 560000, 480000};
    }
}

// Contributions are rounded to the cent, a half cent up.
int64_t beitrag(int64_t basis, int satz1000) { return (basis * satz1000 + 50000) / 100000; }

// The kind of employment: liable to every branch; the sliding zone of 400.01 to 800 EUR; a
// marginal job with the employer's lump sums; a trainee below the low-pay limit of 325 EUR, whose
// contributions the employer bears alone; a civil servant (no social insurance, private health);
// a marginal job whose employee tops up the pension contribution and bears the flat tax; an employee
// above the health ceiling with the employer's subsidies to health and care, insured voluntarily
// with fund 0 or privately (fund 33, the premium entered); a short-term job free of contributions,
// taxed at the flat 25 %; the sliding zone with the employee paying the full pension share.
enum class Art { voll, gleitzone, minijob, azubi, beamter, minijobaufgestockt, privat, privatkasse, kurzfristig,
                 gleitzoneaufgestockt };

struct Fall {
    int jahr, monat, land;
    int64_t brutto;
    int stkl;
    double zkf;
    bool kirche, kinderlos;
    Art art = Art::voll;
    int64_t privatbeitrag = 0;  // private health premium a month (a civil servant's: health and care)
    int64_t privatpflege = 0;   // private care premium a month
    int64_t einmalzahlung = 0;  // a one-time payment in the month (line 19), the other months none
    bool praemieeingetragen = true;  // a private insurer's health premium typed into line 49
    // A civil servant's pension (the whole pay, line 23 marked as pension): the year it began and,
    // for the old-age relief, the year after which the pensioner turned 64 (0: not yet).
    int versorgungsbeginn = 0, altersjahr = 0;
    int faktor = 1000;  // the factor of tax class IV with factor, in thousandths (line 57)
    bool jahresausgleich = false;  // the employer's annual tax adjustment in December
};

struct Erwartung {
    int64_t lst, soli, kist, kv, kvzusatz, pv, pvzusatz, rv, av, agkv, agpv, agrv, agav, pauschsteuer, netto;
    int64_t umlagebasis = -1, insolvenzbasis = -1, insolvenzumlage = 0;  // the levies' bases (none: -1), U3
};

// The sliding zone's reduced base of the year: F x 400 + (2 - F) x (pay - 400), F in ten-thousandths.
int64_t gleitzonenbasis(int jahr, int64_t brutto) {
    const int64_t f = jahr == 2008 ? 7732 : jahr == 2009 ? 7472 : jahr == 2010 ? 7585 : jahr == 2011 ? 7435 : 7491;
    return (f * 40000 + (20000 - f) * (brutto - 40000) + 5000) / 10000;
}

// The wage tax of the check data for the case's inputs, of a month (`lzz` 2) or of a year (1).
struct Steuer {
    int64_t lst = -1, soli = 0, bk = 0;
};

bool ost(int land) { return land == brandenburg || land == sachsen; }

Steuer steuerauspruefdaten(const Fall& f, int lzz, int64_t re4) {
    // Before 2010 the flow knows only liable (0) or not (1); from 2010 West (0), East (1), not (2).
    const int krv = f.art == Art::beamter ? (f.jahr < 2010 ? 1 : 2) : (f.jahr >= 2010 && ost(f.land) ? 1 : 0);
    // Private health: 1 without, 2 with the employer's subsidy. The flow reads the childless
    // surcharge only for the statutory care insurance.
    const int pkv = f.art == Art::beamter ? 1 : (f.art == Art::privat || f.art == Art::privatkasse) ? 2 : 0;
    static const std::vector<test::Pruefwerte> bezuege = test::pruefdatenzeilen("lohnsteuer-pruefdaten.tsv");
    static const std::vector<test::Pruefwerte> versorgung = test::pruefdatenzeilen("lohnsteuer-pruefdaten-versorgung.tsv");
    const bool pension = f.versorgungsbeginn > 0;
    for (const test::Pruefwerte& w : pension ? versorgung : bezuege) {
        auto ganz = [&](const char* n) { return std::stoll(w.at(n)); };
        // Pensions: all of the pay, unchanged since they began; the year they began counts from
        // 2005 on, every year before it alike.
        const bool versorgungpasst =
            pension ? ganz("VBEZ") == re4 && ganz("VBEZM") == re4 &&
                          std::max<int64_t>(ganz("VJAHR"), 2005) == std::max(f.versorgungsbeginn, 2005)
                    : ganz("VBEZ") == 0;
        const bool alterpasst = f.altersjahr == 0 ? ganz("ALTER1") == 0 : ganz("ALTER1") == 1 && ganz("AJAHR") == f.altersjahr;
        // Without statutory health insurance the flow reads neither Saxony's care split nor the
        // childless surcharge.
        if (ganz("jahr") == f.jahr && ganz("LZZ") == lzz && ganz("RE4") == re4 && ganz("STKL") == f.stkl &&
            std::stod(w.at("ZKF")) == f.zkf && ganz("KRV") == krv &&
            (pkv == 1 || ganz("PVS") == (f.land == sachsen ? 1 : 0)) &&
            (pkv > 0 || ganz("PVZ") == (f.kinderlos ? 1 : 0)) && ganz("R") == (f.kirche ? 1 : 0) &&
            ganz("PKV") == pkv && (pkv == 0 || ganz("PKPV") == f.privatbeitrag + f.privatpflege) && alterpasst &&
            versorgungpasst && ganz("LZZFREIB") == 0 && ganz("LZZHINZU") == 0 &&
            std::lround(std::stod(w.at("F")) * 1000) == f.faktor && ganz("AF") == (f.faktor != 1000 ? 1 : 0))
            return {ganz("LSTLZZ"), ganz("SOLZLZZ"), ganz("BK")};
    }
    return {};
}

// Church tax: 8 % in Baden-Württemberg and Bavaria, 9 % elsewhere.
int kirchensteuerprozent(int land) { return land == badenwuerttemberg || land == bayern ? 8 : 9; }

// The Länder's cap on church tax, as this program applies it to the month: 3 % of the taxable pay
// in Berlin, Brandenburg, Bremen, Hamburg, Mecklenburg-Western Pomerania and Schleswig-Holstein (and
// the federal administration West), 3.5 % in Lower Saxony, Saxony, Saxony-Anhalt and Thuringia;
// none in the other Länder. In tenths of a percent, 0 for none.
int kappungspromille(int land) {
    switch (land) {
    case 2: case 3: case 4: case 5: case 6: case 8: case 15: return 30;
    case 9: case 13: case 14: case 16: return 35;
    default: return 0;
    }
}

Erwartung erwarten(const Fall& f) {
    const Recht r = rechtvon(f.jahr, f.monat);
    const int64_t kvgrenze = r.kvgrenze, rvgrenze = ost(f.land) ? r.rvost : r.rvwest;
    // A one-time payment is liable as far as the ceilings of the months so far, less the regular
    // pay they bore, leave room (the employee began in January; every month paid alike).
    const int64_t kvbasis =
        std::min(f.brutto, kvgrenze) + std::min(f.einmalzahlung, f.monat * (kvgrenze - std::min(f.brutto, kvgrenze)));
    const int64_t rvregulaer = std::min(f.brutto, rvgrenze);
    const int64_t rvbasis = rvregulaer + std::min(f.einmalzahlung, f.monat * (rvgrenze - rvregulaer));
    Erwartung e{};
    const Steuer st = steuerauspruefdaten(f, 2, f.brutto);
    e.lst = st.lst;
    // Pay of 800 EUR or less a month stays under the basic allowance in classes I to IV.
    if (st.lst < 0 && f.brutto <= 80000 && f.stkl <= 4) e.lst = 0;
    e.soli = st.soli;
    const int prozent = kirchensteuerprozent(f.land);
    e.kist = f.kirche ? st.bk * prozent / 100 : 0;  // cut to the cent
    if (const int kappung = kappungspromille(f.land); kappung > 0)
        e.kist = std::min(e.kist, (f.brutto * kappung + 500) / 1000);
    if (f.jahresausgleich && f.monat == 12 && e.lst >= 0) {
        // December settles the year: the year's tax, surcharge (with its zero zone) and church tax
        // (from the tax with child allowances) on the year's pay, less what January to November
        // deducted; the regular months here owe nothing.
        const Steuer jahr = steuerauspruefdaten(f, 1, 12 * f.brutto + f.einmalzahlung);
        e.lst = e.lst != 0 || e.soli != 0 || e.kist != 0 ? -1 : jahr.lst;
        e.soli = jahr.soli;
        e.kist = f.kirche ? jahr.bk * prozent / 100 : 0;
    } else if (f.einmalzahlung > 0 && e.lst >= 0) {
        // The tax on a one-time payment: the year's tax with it less the year's tax without it, the
        // year's pay being twelve months like this one. Its surcharge is 5.5 % of it (no zero zone,
        // no child allowances), its church tax the rate of it.
        Steuer ohne = steuerauspruefdaten(f, 1, 12 * f.brutto);
        if (ohne.lst < 0 && f.brutto <= 80000 && f.stkl <= 4) ohne.lst = 0;  // as for the month
        const Steuer mit = steuerauspruefdaten(f, 1, 12 * f.brutto + f.einmalzahlung);
        if (ohne.lst < 0 || mit.lst < 0) {
            e.lst = -1;
            return e;
        }
        const int64_t stv = mit.lst - ohne.lst;
        e.lst += stv;
        e.soli += stv * 55 / 1000;
        if (f.kirche) e.kist += (stv * prozent + 50) / 100;
    }
    // The levies U1 and U2 are due on the regular pay the pension contributions are (in the sliding
    // zone the reduced base, unless the pension share is topped up), U3, the insolvency levy, on all
    // of it, one-time payments included;
    // U3 from 2009: 0.10 %, 0.41 % in 2010, none in 2011, 0.04 % in 2012. Civil servants owe none.
    if (f.art != Art::beamter) {
        e.umlagebasis = f.art == Art::gleitzone ? gleitzonenbasis(f.jahr, f.brutto) : rvregulaer;
        e.insolvenzbasis = f.art == Art::gleitzone ? e.umlagebasis : rvbasis;
        const int u3 = f.jahr == 2009 ? 100 : f.jahr == 2010 ? 410 : f.jahr == 2012 ? 40 : 0;
        e.insolvenzumlage = (e.insolvenzbasis * u3 + 50000) / 100000;
    }
    if (f.art == Art::minijob || f.art == Art::minijobaufgestockt) {
        // Lump sums of the employer: 13 % health, 15 % pension, 2 % flat tax.
        e.agkv = beitrag(f.brutto, 13000);
        e.agrv = beitrag(f.brutto, 15000);
        e.pauschsteuer = (f.brutto * 2 + 50) / 100;
        e.netto = f.brutto;
        if (f.art == Art::minijobaufgestockt) {
            // The employee tops the pension up to the full rate, on at least 155 EUR, and here bears
            // the flat tax himself.
            e.rv = beitrag(std::max<int64_t>(f.brutto, 15500), r.rv) - e.agrv;
            e.lst = e.pauschsteuer;
            e.pauschsteuer = 0;
            e.netto = f.brutto - e.rv - e.lst;
        }
        return e;
    }
    if (f.art == Art::kurzfristig) {
        // The flat tax, its 5.5 % surcharge and the church tax at the Land's rate of it.
        e.lst = (f.brutto * 25 + 50) / 100;
        e.soli = e.lst * 55 / 1000;
        e.kist = f.kirche ? (e.lst * prozent + 50) / 100 : 0;
    }
    if (f.art == Art::beamter || f.art == Art::kurzfristig) {
        e.netto = f.brutto - e.lst - e.soli - e.kist;
        return e;
    }
    e.agkv = beitrag(kvbasis, r.kvallgemein / 2);
    // The member's share is half the general rate and the 0.9 points, rounded once.
    e.kv = e.agkv;
    e.kvzusatz = beitrag(kvbasis, r.kvallgemein / 2 + 900) - e.agkv;
    // Saxony keeps the repentance day: its employees bear one point more of care than the employer.
    const int pvag = f.land == sachsen ? (r.pv - 1000) / 2 : r.pv / 2;
    e.agpv = beitrag(kvbasis, pvag);
    e.pv = beitrag(kvbasis, r.pv - pvag);
    e.pvzusatz = f.kinderlos ? beitrag(kvbasis, 250) : 0;
    e.agrv = e.rv = beitrag(rvbasis, r.rv / 2);
    e.agav = e.av = beitrag(rvbasis, r.av / 2);
    if (f.art == Art::privat || f.art == Art::privatkasse) {
        // The employer pays half of what the statutory insurance would cost at the ceiling, at most
        // half the private premium; the subsidies are paid out with the pay, nothing is deducted.
        if (f.art == Art::privat || f.praemieeingetragen) e.agkv = std::min(e.agkv, (f.privatbeitrag + 1) / 2);
        e.agpv = std::min(e.agpv, (f.privatpflege + 1) / 2);
        e.kv = -e.agkv;
        e.pv = -e.agpv;
        e.kvzusatz = e.pvzusatz = 0;
    }
    if (f.art == Art::gleitzone || f.art == Art::gleitzoneaufgestockt) {
        // The whole contribution on the reduced base (the half rounded and doubled), the employer's
        // half on the actual pay, the employee the rest; the member's extras on the reduced base.
        const int64_t be = gleitzonenbasis(f.jahr, f.brutto);
        auto arbeitnehmer = [&](int satz, int64_t ag) { return 2 * beitrag(be, satz / 2) - ag; };
        e.kv = arbeitnehmer(r.kvallgemein, e.agkv);
        e.kvzusatz = beitrag(be, 900);
        e.pv = arbeitnehmer(r.pv, e.agpv);
        // Saxony's unequal care shares: the whole contribution on the reduced base at once.
        if (f.land == sachsen) e.pv = beitrag(be, r.pv) - e.agpv;
        e.pvzusatz = f.kinderlos ? beitrag(be, 250) : 0;
        // Who gave up the sliding zone in pension insurance pays the ordinary half on the pay.
        if (f.art == Art::gleitzone) e.rv = arbeitnehmer(r.rv, e.agrv);
        e.av = arbeitnehmer(r.av, e.agav);
    }
    if (f.art == Art::azubi) {
        // Below the low-pay limit the employer bears the employee's shares too.
        e.agkv += e.kv + e.kvzusatz;
        e.agpv += e.pv + e.pvzusatz;
        e.agrv += e.rv;
        e.agav += e.av;
        e.kv = e.kvzusatz = e.pv = e.pvzusatz = e.rv = e.av = 0;
    }
    e.netto = f.brutto + f.einmalzahlung - e.lst - e.soli - e.kist - e.kv - e.kvzusatz - e.pv - e.pvzusatz - e.rv - e.av;
    return e;
}

// Option of row 33 for a tax class and its child allowances.
int klassenoption(int stkl, double zkf) {
    const int halbe = static_cast<int>(zkf * 2);
    switch (stkl) {
    case 1: return halbe;
    case 2: return 8 + halbe;
    case 3: return 21 + halbe;
    case 4: return 34 + halbe;
    case 5: return 47;
    default: return 48;
    }
}

// The user picks option `wert` in row `zeile` through the option box.
void waehlen(int zeile, int wert) {
    Fallkopf[static_cast<size_t>(zeile)] = static_cast<int16_t>(wert);
    zeilenwahl = zeile;
    auswahlanwenden();
}

class Monatsrecht : public test::Programmtest {
protected:
    void jahrbeginnen(int jahr) {
        programmbeenden();
        programmstarten(jahr);
    }

    // Enters case `f` into a freshly started program of its year, computes its year and compares
    // the month stored to the law's figures.
    void pruefen(const Fall& f) {
        SCOPED_TRACE(std::to_string(f.jahr) + "-" + std::to_string(f.monat) + " Land " + std::to_string(f.land) +
                     " Brutto " + std::to_string(f.brutto) + " StKl " + std::to_string(f.stkl));
        const Erwartung e = erwarten(f);
        EXPECT_GE(e.lst, 0) << "keine Prüfzeile";
        if (e.lst < 0) return;
        jahrbeginnen(f.jahr);
        fallerfassen(1, [&f](int monat) {
            // The case is set up anew each month: its typed pay is cleared first, so that the
            // scheme's rule has nothing typed to ask about (it asks before dropping typed pay).
            // The later months still hold the pay carried from the month before, which the rule
            // clears there too: asked, and agreed to, as each of them is entered anew.
            for (size_t z = 7; z <= 19; ++z) Eingabespalte[z] = 0;
            datumsfeld.clear();
            dialogskript().antworten(Antwort::ja, "gehen diese Eingaben verloren");
            waehlen(4, 25);  // pay by agreement
            if (dialogskript().offen() > 0) dialogskript().zuruecksetzen();
            waehlen(2, f.land);
            // No supplementary pension: the own fund at a rate of 0.
            Fallkopf[25] = 0;
            Eingabespalte[25] = 0;
            Eingabespalte[7] = static_cast<int32_t>(f.brutto);
            Eingabespalte[19] = static_cast<int32_t>(monat == f.monat ? f.einmalzahlung : 0);
            Fallkopf[30] = static_cast<int16_t>(f.jahresausgleich ? 0 : 1);  // the annual adjustment in December
            Eingabespalte[57] = Rechenspalte[57] = f.faktor;  // typed into its field, kept in both columns
            Fallkopf[33] = static_cast<int16_t>(klassenoption(f.stkl, f.zkf));
            Fallkopf[36] = static_cast<int16_t>(f.kirche ? 1 : 2);
            Fallkopf[46] = 0;
            Fallkopf[52] = 0;
            kvcodesetzen();
            Fallkopf[38] = static_cast<int16_t>(f.land == sachsen ? 2 : 0);
            Fallkopf[26] = static_cast<int16_t>(f.kinderlos ? 3 : 1);
            switch (f.art) {
            case Art::voll: break;
            case Art::gleitzone:
            case Art::gleitzoneaufgestockt:
                Fallkopf[52] = 2;  // health in the sliding zone
                kvcodesetzen();
                Fallkopf[38] = 7;
                Fallkopf[39] = static_cast<int16_t>(f.art == Art::gleitzone ? 7 : 8);
                Fallkopf[40] = 3;
                break;
            case Art::minijob:
                Fallkopf[52] = 5;   // the employer's 13 %
                kvcodesetzen();
                Fallkopf[33] = 53;  // the employer's 2 % flat tax
                Fallkopf[38] = 4;
                Fallkopf[39] = 2;   // the employer's 15 %
                Fallkopf[40] = 2;
                Fallkopf[26] = 0;
                break;
            case Art::minijobaufgestockt:
                Fallkopf[52] = 5;
                kvcodesetzen();
                Fallkopf[33] = 54;  // the 2 % flat tax borne by the employee
                Fallkopf[38] = 4;
                Fallkopf[39] = 3;   // the employee tops up the pension contribution
                Fallkopf[40] = 2;
                Fallkopf[26] = 0;
                break;
            case Art::privat:
            case Art::privatkasse:
                Fallkopf[52] = 1;  // the employer's subsidy to health insurance
                kvcodesetzen();
                if (f.art == Art::privatkasse) {
                    Fallkopf[46] = 33;  // a private insurer, its premium entered
                    kvcodesetzen();
                    // Typed into the field of line 49, which keeps it in both columns.
                    Eingabespalte[49] = Rechenspalte[49] = static_cast<int32_t>(f.praemieeingetragen ? f.privatbeitrag : 0);
                }
                Fallkopf[38] = static_cast<int16_t>(f.land == sachsen ? 3 : 1);
                Fallkopf[26] = 0;
                Eingabespalte[58] = static_cast<int32_t>(f.privatbeitrag);
                Eingabespalte[59] = static_cast<int32_t>(f.privatpflege);
                break;
            case Art::azubi: Fallkopf[29] = 1; break;  // the employer bears all
            case Art::kurzfristig:
                Fallkopf[33] = 50;  // flat 25 %
                Fallkopf[36] = static_cast<int16_t>(f.kirche ? (kirchensteuerprozent(f.land) == 8 ? 0 : 1) : 3);
                Fallkopf[52] = 3;
                kvcodesetzen();
                Fallkopf[38] = 4;
                Fallkopf[39] = 1;
                Fallkopf[40] = 2;
                Fallkopf[26] = 0;
                break;
            case Art::beamter:
                Fallkopf[29] = 1;
                Fallkopf[52] = 3;  // no statutory health insurance
                kvcodesetzen();
                Fallkopf[38] = 4;
                Fallkopf[39] = 1;
                Fallkopf[40] = 2;
                Fallkopf[26] = 0;
                Eingabespalte[58] = static_cast<int32_t>(f.privatbeitrag);
                if (f.versorgungsbeginn > 0) {
                    Fallkopf[23] = 2;  // line 23 holds pensions
                    Eingabespalte[23] = static_cast<int32_t>(f.brutto);
                    // The birth cohort: option k is the k-th newest, the oldest stands for 2005.
                    Fallkopf[31] = static_cast<int16_t>(f.altersjahr == 0 ? 0 : f.jahr + 1 - f.altersjahr);
                    // What the pension window keeps: the year the pension began, its first amount.
                    stammsatz.rentenbeginnjahr = static_cast<int16_t>(std::max(f.versorgungsbeginn, 2005));
                    stammsatz.rentenbetraege = {static_cast<int32_t>(f.brutto), 0};
                    stammsatz.rentenmonate = 12;
                }
                break;
            }
        });
        monatzeigen(f.monat);
        const Monatssatz m = monatssatzvon(1, f.monat);
        EXPECT_EQ(m.zeilen[22], f.brutto + f.einmalzahlung);
        EXPECT_EQ(m.zeilen[33], -e.lst);
        EXPECT_EQ(m.zeilen[35], -e.soli);
        EXPECT_EQ(m.zeilen[36], -e.kist);
        EXPECT_EQ(m.zeilen[37], -e.kv);
        EXPECT_EQ(m.zeilen[26], -(e.kvzusatz + e.pvzusatz));
        EXPECT_EQ(m.zeilen[38], -e.pv);
        EXPECT_EQ(m.zeilen[39], -e.rv);
        EXPECT_EQ(m.zeilen[40], -e.av);
        EXPECT_EQ(m.arbeitgeberblock[0], e.agkv);
        EXPECT_EQ(m.arbeitgeberblock[1], e.agpv);
        EXPECT_EQ(m.arbeitgeberblock[2], e.agrv);
        EXPECT_EQ(m.arbeitgeberblock[3], e.agav);
        EXPECT_EQ(m.arbeitgeberblock[4], e.pauschsteuer);
        EXPECT_EQ(m.zeilen[45], e.netto);
        if (e.umlagebasis >= 0) {
            EXPECT_EQ(m.arbeitgeberblock[28], e.umlagebasis);
            EXPECT_EQ(m.arbeitgeberblock[34], e.insolvenzbasis);
            if (f.jahr >= 2009) {
                EXPECT_EQ(insolvenzgeldumlageberechnen(m.arbeitgeberblock[34]), e.insolvenzumlage);
            }
        }
    }
};

TEST_F(Monatsrecht, GanzeMonateBruttoNettoNachDemRechtJedesJahres) {
    const Fall faelle[] = {
        // 2008: above the health ceiling; East above the pension ceiling, care 1.95 % from July.
        {2008, 3, niedersachsen, 439584, 1, 0.0, false, false},
        {2008, 9, brandenburg, 566115, 1, 0.0, true, false},
        // 2009: the general rate falls from 15.5 to 14.9 % in July.
        {2009, 3, niedersachsen, 736798, 1, 1.0, false, false},
        {2009, 8, niedersachsen, 736798, 1, 1.0, false, false},
        {2009, 8, brandenburg, 442109, 5, 0.0, true, true},
        // 2010: West above every ceiling with three children; Saxony's care split, childless.
        {2010, 3, niedersachsen, 600502, 1, 3.0, true, false},
        {2010, 3, sachsen, 353073, 6, 0.0, true, true},
        {2010, 5, brandenburg, 436982, 5, 0.0, false, false},
        // 2011: 15.5 % again, unemployment 3.0 %.
        {2011, 5, niedersachsen, 437712, 6, 0.0, false, true},
        {2011, 3, brandenburg, 783765, 1, 1.0, true, true},
        {2011, 3, brandenburg, 176052, 1, 3.0, true, false},
        // 2012: pension 19.6 %.
        {2012, 3, niedersachsen, 678785, 1, 1.0, true, true},
        {2012, 3, niedersachsen, 341910, 1, 1.5, true, true},
        {2012, 3, niedersachsen, 534948, 6, 0.0, true, false},
        // The sliding zone, a marginal job, a trainee and a civil servant.
        {2011, 5, niedersachsen, 60000, 1, 0.0, false, false, Art::gleitzone},
        {2012, 5, niedersachsen, 45000, 1, 0.0, false, true, Art::gleitzone},
        {2009, 3, brandenburg, 72519, 1, 0.0, false, false, Art::gleitzone},
        {2010, 3, niedersachsen, 40001, 1, 0.0, false, false, Art::gleitzone},
        {2012, 3, niedersachsen, 80000, 1, 0.0, true, true, Art::gleitzone},
        {2011, 9, sachsen, 55555, 1, 0.0, false, true, Art::gleitzone},
        {2008, 7, niedersachsen, 191460, 1, 0.0, true, true},
        {2011, 5, niedersachsen, 40000, 1, 0.0, false, false, Art::minijob},
        {2011, 5, niedersachsen, 30000, 1, 0.0, false, false, Art::azubi},
        {2012, 3, niedersachsen, 511961, 3, 0.0, false, false, Art::beamter, 24015},
        {2008, 3, niedersachsen, 205844, 6, 0.0, false, false, Art::beamter, 77165},
    };
    for (const Fall& f : faelle) pruefen(f);
}

// Tax classes I to IV with child allowances: the wage tax without them, the surcharge (with its zero
// zone and transition) and the church tax from the tax with them; classes IV to VI at the ceilings;
// church tax at 8 % and 9 %, with and without the Land's cap; Saxony's care split in every year.
TEST_F(Monatsrecht, KinderSteuerklassenKirchensteuerUndSachsen) {
    const Fall faelle[] = {
        {2009, 4, bayern, 346305, 1, 2.5, true, false},
        {2008, 5, badenwuerttemberg, 453135, 2, 2.5, true, false},  // single parent
        {2010, 6, hessen, 231341, 2, 1.0, true, false},
        {2011, 2, niedersachsen, 683285, 2, 1.5, true, true},
        {2008, 4, niedersachsen, 475072, 3, 1.0, true, false},
        {2008, 10, nordrheinwestfalen, 333202, 3, 1.5, true, false},  // surcharge in its transition
        {2008, 11, brandenburg, 646508, 3, 2.5, true, false},
        {2008, 2, bayern, 408327, 4, 2.0, true, false},
        {2009, 11, niedersachsen, 216746, 4, 1.5, true, true},
        {2011, 7, hessen, 2404655, 4, 1.0, true, true},
        // Classes IV to VI above every ceiling; in Lower Saxony the cap takes the church tax down.
        {2008, 6, niedersachsen, 2151266, 6, 0.0, true, false},
        {2008, 6, nordrheinwestfalen, 2185279, 5, 0.0, true, false},
        {2010, 9, badenwuerttemberg, 695916, 5, 0.0, true, false},
        {2010, 12, brandenburg, 632440, 4, 3.0, false, false},
        {2011, 4, nordrheinwestfalen, 891872, 4, 0.0, true, true},
        {2011, 8, brandenburg, 596522, 6, 0.0, false, true},
        // Saxony: the employee bears half the care rate and half a point more.
        {2008, 6, sachsen, 333131, 5, 0.0, true, false},
        {2008, 7, sachsen, 333131, 5, 0.0, true, false},
        {2009, 2, sachsen, 321187, 6, 0.0, true, true},
        {2011, 10, sachsen, 792959, 3, 0.0, true, false},
        {2012, 12, sachsen, 610481, 6, 0.0, true, false},
    };
    for (const Fall& f : faelle) pruefen(f);
}

// Tax class IV with factor: the wage tax, the surcharge and the church tax of class IV times the factor.
TEST_F(Monatsrecht, SteuerklasseVierMitFaktor) {
    Fall faelle[] = {
        {2010, 3, niedersachsen, 594524, 4, 2.5, true, false},
        {2011, 5, nordrheinwestfalen, 726594, 4, 0.0, true, false},
        {2011, 9, hessen, 366282, 4, 2.0, true, true},
        {2012, 6, brandenburg, 636043, 4, 0.5, false, false},
        {2012, 11, bayern, 750742, 4, 1.0, true, true},
    };
    const int faktoren[] = {503, 681, 895, 841, 788};
    for (size_t i = 0; i < std::size(faelle); ++i) {
        faelle[i].faktor = faktoren[i];
        pruefen(faelle[i]);
    }
}

// The sliding zone in every year with the year's factor, its edges, with children and church tax.
TEST_F(Monatsrecht, GleitzoneJedesJahres) {
    const Fall faelle[] = {
        {2008, 3, niedersachsen, 40288, 5, 0.0, true, false, Art::gleitzone},
        {2008, 9, bayern, 79999, 1, 0.0, true, true, Art::gleitzone},
        {2009, 4, hessen, 59324, 5, 0.0, true, false, Art::gleitzone},
        {2009, 9, niedersachsen, 66900, 3, 1.0, true, false, Art::gleitzone},
        {2010, 7, nordrheinwestfalen, 65469, 4, 1.0, false, false, Art::gleitzone},
        {2010, 11, niedersachsen, 79999, 2, 1.0, true, false, Art::gleitzone},
        {2011, 2, badenwuerttemberg, 57551, 1, 2.5, true, false, Art::gleitzone},
        {2011, 6, sachsen, 60142, 4, 0.0, false, false, Art::gleitzone},
        {2012, 8, niedersachsen, 63745, 6, 0.0, false, false, Art::gleitzone},
        {2012, 1, brandenburg, 40001, 1, 0.0, true, true, Art::gleitzone},
        // Saxony's care split on the reduced base, before and after the care change of July 2008.
        {2008, 4, sachsen, 65000, 1, 0.0, false, true, Art::gleitzone},
        {2008, 10, sachsen, 70000, 1, 0.0, true, false, Art::gleitzone},
        {2009, 7, sachsen, 45000, 1, 0.0, false, false, Art::gleitzone},
        {2012, 3, sachsen, 79999, 1, 0.0, true, true, Art::gleitzone},
        // The pension share topped up to the ordinary half.
        {2010, 6, niedersachsen, 55000, 1, 0.0, false, true, Art::gleitzoneaufgestockt},
        {2012, 9, brandenburg, 72000, 1, 0.0, true, false, Art::gleitzoneaufgestockt},
    };
    for (const Fall& f : faelle) pruefen(f);
}

// A one-time payment: taxed by the year's tax with and without it, liable to contributions as far as
// the ceilings of the year so far leave room; the levies U1 and U2 leave it out, U3 takes it in.
TEST_F(Monatsrecht, EinmalzahlungGegenDieAnteiligenJahresgrenzen) {
    const Fall faelle[] = {
        {2009, 1, niedersachsen, 24975, 1, 4.0, false, false, Art::voll, 0, 0, 12598188},
        {2009, 11, niedersachsen, 24975, 1, 4.0, false, false, Art::voll, 0, 0, 12598188},
        // Low regular pay, so that the year without the payment owes no tax: church tax at 8 % and
        // 9 %, with children, childless, East and Saxony, December without the annual adjustment.
        {2009, 6, bayern, 30000, 1, 0.0, true, false, Art::voll, 0, 0, 7348260},
        {2011, 3, niedersachsen, 30000, 1, 1.0, true, false, Art::voll, 0, 0, 3379752},
        {2012, 12, hessen, 30000, 3, 1.5, true, true, Art::voll, 0, 0, 6950148},
        {2010, 8, brandenburg, 30000, 1, 0.0, true, false, Art::voll, 0, 0, 11180604},
        {2009, 9, sachsen, 30000, 3, 0.0, true, false, Art::voll, 0, 0, 4992000},
    };
    for (const Fall& f : faelle) pruefen(f);
}

// The employer's annual adjustment in December with a payment in December: the year's own tax,
// surcharge and church tax take the place of the taxes of the payment.
TEST_F(Monatsrecht, JahresausgleichImDezember) {
    Fall faelle[] = {
        {2009, 12, bayern, 30000, 1, 0.0, true, false, Art::voll, 0, 0, 7348260},
        // (December 2011 is left out: its flow takes the employee lump sum of 1,000 EUR that the law
        // of that year brought in, the check data the 920 EUR of the flow of the year.)
        {2010, 12, brandenburg, 30000, 1, 0.0, true, false, Art::voll, 0, 0, 11180604},
        {2012, 12, hessen, 30000, 3, 1.5, true, true, Art::voll, 0, 0, 6950148},
    };
    for (Fall& f : faelle) {
        f.jahresausgleich = true;
        pruefen(f);
    }
}

// Marginal jobs topped up by the employee (at least on 155 EUR), private health insurance above the
// ceiling with the employer's subsidies, civil servants with private insurance in classes I, III, V.
TEST_F(Monatsrecht, MinijobsPrivatVersicherteUndBeamte) {
    const Fall faelle[] = {
        {2008, 5, niedersachsen, 40000, 1, 0.0, false, false, Art::minijobaufgestockt},
        {2010, 5, niedersachsen, 10000, 1, 0.0, false, false, Art::minijobaufgestockt},
        {2012, 5, brandenburg, 40000, 1, 0.0, false, false, Art::minijobaufgestockt},
        {2009, 3, niedersachsen, 392464, 2, 2.0, false, false, Art::privat, 58807, 8000},
        {2010, 4, brandenburg, 1844990, 1, 3.0, true, false, Art::privat, 67453, 8000},
        {2011, 6, nordrheinwestfalen, 1698514, 6, 0.0, true, true, Art::privat, 62895, 8000},
        {2012, 10, brandenburg, 1311514, 2, 3.0, false, true, Art::privat, 63236, 8000},
        // Half the premium is less than half the statutory contribution: the subsidy is half the premium.
        {2009, 3, niedersachsen, 392464, 2, 2.0, false, false, Art::privatkasse, 50000, 16807},
        {2011, 6, nordrheinwestfalen, 1698514, 6, 0.0, true, true, Art::privatkasse, 67995, 2900},
        // Saxony: the employer's care share is half a point lower, and so is the subsidy; here
        // half the care premium is lower still.
        {2012, 6, sachsen, 478726, 2, 1.0, true, false, Art::privatkasse, 51644, 3000},
        // No premium typed into line 49: the statutory half, not half of it again.
        {2012, 10, brandenburg, 1311514, 2, 3.0, false, true, Art::privatkasse, 63236, 8000, 0, false},
        {2008, 4, niedersachsen, 721156, 1, 2.0, true, false, Art::beamter, 40001},
        {2010, 5, hessen, 228385, 5, 0.0, true, false, Art::beamter, 44030},
        {2012, 7, niedersachsen, 246591, 3, 0.0, false, false, Art::beamter, 49174},
        // Trainees at and below the low-pay limit of 325 EUR: the employer bears everything, in
        // Saxony and for the childless too.
        {2012, 8, sachsen, 32000, 1, 0.0, false, true, Art::azubi},
        {2010, 9, brandenburg, 32500, 1, 0.0, false, false, Art::azubi},
        // Short-term jobs at the flat 25 %, with church tax at 8 % and 9 %.
        {2011, 7, niedersachsen, 120000, 1, 0.0, true, false, Art::kurzfristig},
        {2009, 8, bayern, 98765, 1, 0.0, true, false, Art::kurzfristig},
        {2012, 4, hessen, 150001, 1, 0.0, false, false, Art::kurzfristig},
    };
    for (const Fall& f : faelle) pruefen(f);
}

// Civil servants' pensions: the pension allowance and its extra by the year the pension began, the
// old-age relief by the birth cohort, with children and church tax.
TEST_F(Monatsrecht, VersorgungsbezuegeNachBeginnUndJahrgang) {
    const Fall faelle[] = {
        {2009, 5, niedersachsen, 528121, 2, 1.5, true, false, Art::beamter, 24058, 0, 0, true, 2006, 2008},
        {2012, 9, niedersachsen, 203118, 5, 0.0, true, false, Art::beamter, 16142, 0, 0, true, 2004, 0},
        {2010, 2, hessen, 2154181, 6, 0.0, false, false, Art::beamter, 84665, 0, 0, true, 2005, 2005},
        {2008, 11, bayern, 418327, 2, 1.5, true, false, Art::beamter, 55442, 0, 0, true, 2005, 0},
        {2012, 4, niedersachsen, 3126278, 1, 0.0, true, false, Art::beamter, 68358, 0, 0, true, 2012, 2008},
    };
    for (const Fall& f : faelle) pruefen(f);
}

}  // namespace
}  // namespace soldara
