#include "calculators/altersteilzeit/altersteilzeit.h"

#include <algorithm>
#include <array>

#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/kirchensteuer.h"
#include "calc/lohnsteuer.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sonderzahlung.h"
#include "calc/steuerberechnung.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"

namespace soldara {

Festkomma ganzcentrunden(Festkomma wert) {
    const int64_t ganz = abschneiden(wert);
    const int64_t bruch = rundengerade(wert * 100) % 100;
    return Festkomma::ausganzzahl(bruch > 49 ? ganz + 1 : ganz);
}

namespace {

constexpr int32_t hundertprozent = 10000000;  // 100.00 days, the scale of lines 2 and 3
constexpr int32_t haelfte = 5000000;

Festkomma cent(int64_t betrag) { return Festkomma::ausganzzahl(betrag); }

namespace ls = lohnsteuer;

// --- The civil servants' top-up -------------------------------------------------------------------
//
// Two fictitious months side by side in the variant table: full time (column 2, cents) and the
// part-time-retirement month (column 4, euros from the rounding on), each with its own wage tax,
// surcharge and church tax and no contributions. The top-up lifts the second net to the share of
// the first that the Land guarantees. Column 3 holds the shares in percent, column 5 what the
// runs put aside, column 6 the year sums of December.

constexpr int vollzeit = 2;
constexpr int anteil = 3;
constexpr int altersteilzeit = 4;
constexpr int ablage = 5;
constexpr int jahr = 6;
constexpr int32_t einmalzahlungsgrenze = 15000;  // cents: a line 18 up to this stays monthly wage

Festkomma& zelle(int spalte, int zeile) { return variantenzelle(spalte, zeile); }
int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }
int32_t& zeile(int n) { return Rechenspalte[static_cast<size_t>(n)]; }
bool ab(int j, int monatsindex) { return arbeitsjahr > j || (arbeitsjahr == j && fk(20) >= monatsindex); }

// The church-tax rate of the part-time-retirement month: 8 or 9 per cent by the case's option,
// none for an own rate or no church tax; any other option keeps the rate of the month's tax step.
Festkomma aufstockungskirchenquote() {
    switch (fk(36)) {
        case 0: return Festkomma::ausroh(800);
        case 1: return Festkomma::ausroh(900);
        case 2:
        case 3: return Festkomma{};
        default: return ls::kirchensteueranteil;
    }
}

// Church tax at `quote` on the base of the last run, cut to whole cents, as a deduction.
Festkomma kirche(Festkomma quote) { return -cent(abschneiden(ls::BK * quote)); }

// The Land's monthly minimum raises a smaller church tax of a month with wage tax.
void mindestkirche(Festkomma lohnsteuer, Festkomma& kirchensteuer, Festkomma minimum) {
    if (lohnsteuer.roh() < 0 && (fk(36) == 0 || fk(36) == 1) && -kirchensteuer < minimum) kirchensteuer = -minimum;
}

void lauf(int16_t zeitraum, Festkomma brutto) {
    ls::LZZ = zeitraum;
    ls::RE4 = brutto;
    ls::lohnsteuerberechnen();
}

// The inputs every run shares: not insured in the pension insurance, privately insured without
// contributions of its own in the full-time runs; no payment for several years.
void laufvorbereiten(Festkomma privat) {
    ls::KRV = arbeitsjahr < 2010 ? 1 : 2;
    if (arbeitsjahr >= 2010) {
        ls::PKV = 1;
        ls::PVS = 0;
        ls::PVZ = 1;
        ls::PKPV = privat;
    }
    ls::JFREIB = ls::JHINZU = ls::JRE4 = ls::VMT = ls::VKAPA = Festkomma{};
}

// December: the year share of line 18, from the case's stored months and this month's amounts.
// `betrag` picks the stored amount of a line, `aktuell` this month's; the result are the three
// differences the line-18 payment makes to the year's taxes, in cents.
template <typename Gespeichert, typename Aktuell>
std::array<Festkomma, 3> jahresanteil(Gespeichert betrag, Aktuell aktuell, Festkomma zeile18, Festkomma quote) {
    for (int r = 1; r <= 20; ++r) zelle(jahr, r) = Festkomma{};
    for (int monat = 1; monat <= 11; ++monat) {
        const Monatsauszug a = monatsauszuglesen(monat);
        for (int n : {7, 8, 9, 11, 12, 13, 14, 17})
            if (a.steuermerker[static_cast<size_t>(n - 7)] == -1) zelle(jahr, n) += betrag(a, n);
    }
    zelle(jahr, 10) = Festkomma{};
    for (int n : {7, 8, 9, 11, 12, 13, 14})
        if (steuermerker[static_cast<size_t>(n - 7)] == -1) zelle(jahr, n) += aktuell(n);
    zelle(jahr, 15) = Festkomma{};
    for (int r = 7; r <= 14; ++r) zelle(jahr, 15) += zelle(jahr, r);
    ls::ALTER1 = 0;
    const Festkomma brutto = zelle(jahr, 15) + zelle(jahr, 17);
    lauf(1, brutto);
    zelle(jahr, 15) = -ls::LSTLZZ;
    zelle(jahr, 16) = -ls::SOLZLZZ;
    zelle(jahr, 17) = kirche(quote);
    lauf(1, brutto + zeile18);
    zelle(jahr, 18) = -ls::LSTLZZ;
    zelle(jahr, 19) = -ls::SOLZLZZ;
    zelle(jahr, 20) = kirche(quote);
    ls::LZZ = 2;
    return {zelle(jahr, 18) - zelle(jahr, 15), zelle(jahr, 19) - zelle(jahr, 16), zelle(jahr, 20) - zelle(jahr, 17)};
}

// The case's setting of the master-data page: for Land 0 part-time retirement agreed before
// 1 January 2011, for Land 1 from 2010 begun after 31 December 2009.
bool stichtag() { return stammwerte.atzaltvereinbarung == -1; }

// Land 1 from 2010: a phase begun after 2009 guarantees a share of the average net pay of the five
// years before instead of the fictitious full-time net.
bool fuenfjahresnetto() { return fk(2) == 1 && arbeitsjahr >= 2010 && stichtag(); }

// The share of the full-time net the Land guarantees, percent. Land 0 guarantees 83 % until 2010
// and from 2011 still to a part-time retirement agreed before 2011, else 80 %. Land 1 guarantees
// 80 % of the five-year average net to a phase begun after 2009; its sheet tries other shares.
int64_t garantieprozent() {
    if (fk(2) == 0) return arbeitsjahr < 2011 || stammwerte.atzaltvereinbarung != 0 ? 83 : 80;
    if (fk(2) == 1 && fk(4) < 5 && stichtag() && seitencode != 200 && arbeitsjahr >= 2010) return 80;
    return atzaufstockungbeamte;
}

}  // namespace

void aufstockungberechnen() {
    const bool dezember = fk(20) == 11;
    const Festkomma minimum = cent(mindestkirchensteuer[0]);
    // The fifth rule's taxes of the month stay as the month's own tax step left them.
    const std::array<int32_t, 3> fuenftel = {zeile(54), zeile(55), zeile(56)};

    // 1 and 2: private contributions aside, the sums of both columns empty.
    zelle(0, 0) = cent(zeile(58));
    zelle(0, 1) = cent(zeile(59));
    zeile(58) = zeile(59) = 0;
    for (int spalte : {vollzeit, altersteilzeit})
        for (int r : {14, 18, 19}) zelle(spalte, r) = Festkomma{};

    // 3 to 5: the full-time amounts of lines 7 to 18 and the shares of the phase; lines 10, 15,
    // 16 and 19 count in neither column.
    const Festkomma prozent = cent(zeile(3)) / 100000;
    for (int r = 1; r <= 13; ++r) {
        const bool zaehlt = r != 4 && r != 9 && r != 10 && r != 13;
        zelle(vollzeit, r) = zaehlt ? teilzeitbetraege[static_cast<size_t>(r - 1)] : Festkomma{};
        zelle(anteil, r) = zaehlt ? prozent : Festkomma{};
    }
    // The one-off payment of 360 euros in 2011 is not part of the full-time month.
    if (arbeitsjahr == 2011 && zelle(vollzeit, 11) == cent(36000)) zelle(vollzeit, 11) = Festkomma{};
    if (arbeitsjahr == 2011 && zelle(anteil, 11) == cent(50)) zelle(anteil, 11) = Festkomma{};
    zelle(vollzeit, 14) = Festkomma{};
    for (int r = 1; r <= 13; ++r) zelle(vollzeit, 14) += zelle(vollzeit, r);

    // 6: the full-time month's taxes, 8 % church tax whatever the case's kind.
    zelle(ablage, 1) = cent(zeile(23));
    zelle(ablage, 2) = ergebnisspalte[23];
    zelle(ablage, 3) = ls::LZZFREIB;
    zelle(ablage, 4) = ls::LZZHINZU;
    zelle(ablage, 5) = ls::ZKF;
    zeile(23) = 0;
    ergebnisspalte[23] = ls::LZZFREIB = ls::LZZHINZU = ls::ZKF = Festkomma{};
    laufvorbereiten(Festkomma{});
    steuerklassesetzen();
    ls::R = 1;
    ls::ALTER1 = 0;
    const Festkomma acht = Festkomma::ausroh(800);
    lauf(2, zelle(vollzeit, 14) - zelle(vollzeit, 12));
    zelle(vollzeit, 15) = -ls::LSTLZZ;
    zelle(vollzeit, 16) = -ls::SOLZLZZ;
    zelle(vollzeit, 17) = kirche(acht);
    if ((fk(2) == 16 && fk(36) == 3) || (fk(2) == 5 && ab(2008, 1))) zelle(vollzeit, 17) = Festkomma{};
    mindestkirche(zelle(vollzeit, 15), zelle(vollzeit, 17), minimum);

    // 7: December adds the year share of line 18 at full time.
    if (dezember) {
        const auto d = jahresanteil([](const Monatsauszug& a, int n) { return cent(a.rechenspalte[static_cast<size_t>(n)]); },
                                    [](int n) { return teilzeitbetraege[static_cast<size_t>(n - 7)]; },
                                    teilzeitbetraege[11], acht);
        for (int i = 0; i < 3; ++i) zelle(vollzeit, 15 + i) += d[static_cast<size_t>(i)];
        mindestkirche(zelle(vollzeit, 15), zelle(vollzeit, 17), minimum);
    }

    // 8: the fictitious full-time net.
    zelle(vollzeit, 18) = zelle(vollzeit, 14) + zelle(vollzeit, 15) + zelle(vollzeit, 16) + zelle(vollzeit, 17);
    if (fuenfjahresnetto()) {
        // The average net entered in euros; nothing entered guarantees nothing.
        const Festkomma durchschnitt = stammsatz.atznettodurchschnitt;
        zelle(vollzeit, 18) = durchschnitt < Festkomma::ausganzzahl(1) ? Festkomma{} : durchschnitt * 100;
    }

    // 9: what was put aside comes back.
    zeile(58) = static_cast<int32_t>(rundengerade(zelle(0, 0)));
    zeile(59) = static_cast<int32_t>(rundengerade(zelle(0, 1)));
    const Festkomma privat = arbeitsjahr >= 2010 ? cent(int64_t{zeile(58)} + zeile(59)) : Festkomma{};
    zeile(23) = static_cast<int32_t>(rundengerade(zelle(ablage, 1)));
    ergebnisspalte[23] = zelle(ablage, 2);
    ls::LZZFREIB = zelle(ablage, 3);
    ls::LZZHINZU = zelle(ablage, 4);
    ls::ZKF = zelle(ablage, 5);

    // 10: the part-time-retirement amounts, cents for now.
    auto z4 = [](int r) -> Festkomma& { return zelle(altersteilzeit, r); };
    z4(1) = zelle(vollzeit, 1) * zelle(anteil, 1) / 100;
    if (fk(8) >= 1 && fk(8) <= 13) {
        if (fk(3) == 1 || fk(3) == 2) {
            // Half the marriage component is paid in full, not by the share of the phase.
            z4(2) = zelle(vollzeit, 2) - cent(tarifwerte[15]) / 2;
            zelle(anteil, 2) = cent(100);
        } else {
            z4(2) = zelle(vollzeit, 2) / 100 * zelle(anteil, 2);
        }
    } else {
        z4(2) = atzmerker[1] == 1 ? zelle(vollzeit, 2) / 100 * zelle(anteil, 2) : zelle(vollzeit, 2);
    }
    monatsbetraege[1] = z4(2);
    for (int r = 3; r <= 13; ++r) z4(r) = zelle(vollzeit, r) * zelle(anteil, r) / 100;
    z4(9) = Festkomma{};
    if (fk(18) < 7) sonderzahlungberechnen();
    if (fk(17) < 7 && einmalzahlungsbetrag > 0)
        monatsbetraege[10] = Festkomma::ausdouble(teilzeitbetraege[10].alsdouble() * static_cast<double>(tagefaktor));
    z4(11) = monatsbetraege[10];
    if ((fk(2) == 16 && arbeitsjahr == 2008 && fk(20) >= 6) || (fk(4) < 5 && arbeitsjahr == 2011 && fk(20) == 3 && zeile(17) == 36000))
        z4(11) = Festkomma{};
    z4(12) = monatsbetraege[11];
    if (fk(17) == 7) z4(11) = cent(Eingabespalte[17]) / 2;
    if (fk(20) == 1 && fk(2) == 4 && teilzeitmerker[11] == -1) z4(12) = cent(Eingabespalte[18]) / 2;
    if (fk(18) == 7) z4(12) = cent(Eingabespalte[18]);

    // 11: the guaranteed net, whole cents.
    zelle(vollzeit, 19) = ganzcentrunden(zelle(vollzeit, 18) * garantieprozent() / 100);

    // 12: column 4 to euros of whole cents.
    z4(14) = Festkomma{};
    for (int r = 1; r <= 13; ++r) {
        z4(r) = ganzcentrunden(z4(r)) / 100;
        z4(14) += z4(r);
    }

    // 13: the part-time-retirement month's taxes at the case's church tax.
    const Festkomma quote = aufstockungskirchenquote();
    ls::R = fk(36) == 2 || fk(36) == 3 ? 0 : 1;
    Festkomma brutto = z4(14) * 100;
    if (z4(12) * 100 > cent(einmalzahlungsgrenze)) brutto -= z4(12) * 100;
    steuerklassesetzen();
    laufvorbereiten(privat);
    ls::LZZFREIB = cent(zeile(23));
    versorgungsjahrsetzen();
    lauf(2, brutto);
    z4(15) = -ls::LSTLZZ / 100;
    z4(16) = -ls::SOLZLZZ / 100;
    z4(17) = kirche(quote) / 100;
    if (fk(2) == 5 && ab(2008, 1)) z4(17) = Festkomma{};
    mindestkirche(z4(15), z4(17), minimum / 100);

    // 14: December adds the year share of line 18 in the phase.
    if (dezember) {
        const auto d = jahresanteil([](const Monatsauszug& a, int n) { return cent(a.monatsbetraege[static_cast<size_t>(n - 7)]); },
                                    [](int n) { return monatsbetraege[static_cast<size_t>(n - 7)]; },
                                    z4(12) * 100, quote);
        for (int i = 0; i < 3; ++i) z4(15 + i) += d[static_cast<size_t>(i)] / 100;
        mindestkirche(z4(15), z4(17), minimum / 100);
    }

    // 15: the top-up lifts the net to the guaranteed net; kind 7 pays a fifth of the gross.
    z4(18) = z4(14) + z4(15) + z4(16) + z4(17);
    z4(20) = std::max(zelle(vollzeit, 19) / 100 - z4(18), Festkomma{});
    z4(21) = z4(18) + z4(20);
    if (fk(22) == 7) z4(20) = z4(14) / 5;
    zeile(34) = zuint32(z4(20) * 100);
    for (int i = 0; i < 3; ++i) zeile(54 + i) = fuenftel[static_cast<size_t>(i)];
}

void progressionberechnen() {
    auto z10 = [](int r) -> Festkomma& { return zelle(10, r); };
    auto euro = [](Festkomma c) { return c / 100; };
    // The withheld taxes come as deductions (negative); the table keeps them positive.
    Festkomma lohnsteuer, soli, kirchensteuer, nettomitaufstockung, vollzeitnetto, quote;
    if (fk(4) <= 7) {
        z10(9) = euro(cent(zeile(27)));
        z10(12) = zelle(altersteilzeit, 20);
        lohnsteuer = -zelle(altersteilzeit, 15);
        soli = -zelle(altersteilzeit, 16);
        kirchensteuer = -zelle(altersteilzeit, 17);
        nettomitaufstockung = zelle(altersteilzeit, 21);
        vollzeitnetto = euro(zelle(vollzeit, 18));
        quote = aufstockungskirchenquote();
    } else {
        z10(9) = euro(zelle(3, 20));
        z10(10) = euro(ganzcentrunden(zelle(9, 32)));
        z10(11) = euro(ganzcentrunden(zelle(9, 34)));
        z10(12) = z10(10) + z10(11);
        lohnsteuer = -euro(zelle(3, 23));
        soli = -euro(zelle(3, 24));
        kirchensteuer = -euro(zelle(3, 25));
        nettomitaufstockung = euro(zelle(3, 35));
        vollzeitnetto = euro(zelle(1, 31));
        quote = ls::kirchensteueranteil;
    }
    z10(13) = lohnsteuer;
    z10(14) = z10(9) + z10(12);
    lauf(2, z10(14) * 100);
    z10(15) = euro(cent(rundengerade(ls::LSTLZZ)));
    // No taxable income at all has no average rate: 0 %, so that the prints still show the month.
    const double satz = z10(14).roh() == 0 ? 0.0 : z10(15).alsdouble() / z10(14).alsdouble() * 100.0;
    z10(16) = Festkomma::ausdouble(satz);
    z10(17) = euro(ganzcentrunden(Festkomma::ausdouble(z10(9).alsdouble() * z10(16).alsdouble() / 100.0) * 100));
    z10(18) = z10(17) - z10(13);
    z10(20) = soli;
    z10(21) = z10(17) * Festkomma::ausroh(550);
    z10(22) = z10(21) - z10(20);
    z10(23) = kirchensteuer;
    z10(24) = z10(17) * quote;
    z10(25) = z10(24) - z10(23);
    z10(26) = z10(18) + z10(22) + z10(25);
    z10(27) = nettomitaufstockung - z10(26);
    z10(28) = vollzeitnetto - z10(27);
}

void teilzeitfaktorensetzen() {
    const int32_t bezahlt = Fallkopf[4] <= 5 ? atzteilzeitprozent * 100000 : haelfte;
    Rechenspalte[2] = Eingabespalte[2] = hundertprozent;
    Rechenspalte[3] = Eingabespalte[3] = bezahlt;
}

void altersteilzeitregistrieren() {
    rechendienste.aufstockungberechnen = aufstockungberechnen;
    rechendienste.teilzeitfaktorensetzen = teilzeitfaktorensetzen;
    rechendienste.atzberechnen = atzberechnen;
}

}  // namespace soldara
