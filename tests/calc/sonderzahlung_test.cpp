/*
 * Checks the special payments of civil servants and employees against expected amounts in cents. A
 * fixture resets the global calculation state and creates a month storage in memory; the test then
 * sets rates, header fields and stored months and calls the calculation. Full-time results are
 * read from Rechenspalte, part-time results from teilzeitbetraege and paid amounts from
 * monatsbetraege. Because the fixture overwrites the header and pay lines, a test has to build it
 * before setting its own. Some tests call the single steps, others run the whole month through
 * monatberechnen.
 */
#include "calc/sonderzahlung.h"

#include <gtest/gtest.h>

#include "calc/monatsberechnung.h"
#include "rechenfall.h"
#include "testhilfe/monatsspeicher.h"
#include "testhilfe/tariftabellen.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

constexpr int b = 10;  // besoldungsindex of grade A 10 (scheme 0, group 10)

// A civil servant of grade A 10 paid by entry (no pay table), in `land`, month index `monat`.
struct Beamtenfall {
    // Created in the constructor body, after the preparation has replaced rechendienste with an
    // empty set; a plain member object would be constructed before that reset.
    test::Monatsspeicher* speicher;
    Beamtenfall(int land, int monat, int jahr = 2009) {
        test::rechenfallvorbereiten(jahr, monat);
        speicher = new test::Monatsspeicher;
        Fallkopf[2] = static_cast<int16_t>(land);
        Fallkopf[4] = 0;
        Fallkopf[5] = 10;
        Rechenspalte[7] = 300000;
        Rechenspalte[8] = 20000;
        sonderzahlungssatzpuffer = Sonderzahlungssatz{};
        besoldungsindex = b;
    }
    ~Beamtenfall() { delete speicher; }
};

// The rate record holds one value per grade in 35 columns; this picks the column the fixture
// selected through besoldungsindex.
float& spalte(std::array<float, 35>& werte) { return werte[static_cast<size_t>(b)]; }

// Rates are in euros and results in cents: 332.34 plus two children at 25.56 gives 33234 + 5112 =
// 38346. The December case builds a second fixture, which resets everything the July case set.
TEST(Beamtensonderzahlung, JuliUndFesterDezember) {
    Beamtenfall fall(1, 6);
    spalte(sonderzahlungssatzpuffer.julifestbetrag) = 332.34f;
    spalte(sonderzahlungssatzpuffer.julikinderbetrag) = 25.56f;
    Fallkopf[18] = 2;
    beamtensonderzahlungberechnen();
    EXPECT_EQ(Rechenspalte[18], 33234 + 2 * 2556);
    EXPECT_EQ(Eingabespalte[18], Rechenspalte[18]);

    // Land 9 in December, four children: two at the column's amount, two at 400 euros.
    Beamtenfall dezember(9, 11);
    spalte(sonderzahlungssatzpuffer.dezemberkinderbetrag) = 25.56f;
    Fallkopf[18] = 4;
    beamtensonderzahlungberechnen();
    EXPECT_EQ(Rechenspalte[18], 2 * 2556 + 2 * 40000);
}

// Full time, 4.17 % of 300000 is 12510 and of 20000 is 834; with the fixed 10 euros that makes
// 14344.
TEST(Beamtensonderzahlung, LaufenderAnteilVollUndTeilzeit) {
    Beamtenfall fall(1, 3);
    spalte(sonderzahlungssatzpuffer.laufendgehaltprozent) = 4.17f;
    spalte(sonderzahlungssatzpuffer.laufendfamilienzuschlagprozent) = 4.17f;
    spalte(sonderzahlungssatzpuffer.laufendfestbetrag) = 10.0f;
    sonderzahlungssatzpuffer.teilzeitkuerzung[4] = 1;
    sonderzahlungsmerker.fill(0);  // no salary line marked
    beamtensonderzahlungberechnen();
    // Full time: line 7 counts whether marked or not.
    EXPECT_EQ(Rechenspalte[17], 12510 + 834 + 1000);
    teilzeitfaktor = 0.5f;
    teilzeitbetraege[1] = Festkomma::ausganzzahl(10000);
    teilzeitsonderzahlungberechnen();
    // The 834 is still 4.17 % of the full-time 20000; the 10000 set above would give 417. The
    // fixed 1000 is halved to 500, and no salary share is included.
    EXPECT_EQ(teilzeitbetraege[10], Festkomma::ausganzzahl(834 + 500));
}

TEST(Beamtensonderzahlung, VolleZeitUebernimmtVollzeitbetraege) {
    Beamtenfall fall(1, 6);
    // The whole month's calculation gets its salary in the entry column, which the fixture leaves
    // at 0 because it fills only Rechenspalte.
    Eingabespalte[7] = 300000;
    Fallkopf[5] = 10;
    spalte(sonderzahlungssatzpuffer.julifestbetrag) = 100.0f;
    monatberechnen();
    EXPECT_EQ(Rechenspalte[18], 10000);
    EXPECT_EQ(teilzeitbetraege[11], Festkomma::ausganzzahl(10000));
}

// At a part-time factor of 0.5 the three children still count in full, 3 * 2556 = 7668, next to
// the 37444. The amount in monatsbetraege has no child part.
TEST(Beamtensonderzahlung, Land14KinderOhneTeilzeitkuerzung) {
    Beamtenfall fall(14, 11, 2008);
    spalte(sonderzahlungssatzpuffer.dezemberkinderbetrag) = 25.56f;
    Fallkopf[18] = 3;
    teilzeitfaktor = 0.5f;
    teilzeitsonderzahlungberechnen();
    EXPECT_EQ(rundengerade(teilzeitbetraege[11]), 3 * 2556 + 37444);
    sonderzahlungberechnen();
    EXPECT_EQ(rundengerade(monatsbetraege[11]), 37444);
}

// One call fills both columns: the full-time 16800 is taken over unchanged, and the paid amount is
// halved to 8400.
TEST(Beamtensonderzahlung, FebruarInLand4) {
    Beamtenfall fall(4, 1);
    Rechenspalte[18] = 16800;
    teilzeitfaktor = 0.5f;
    teilzeitsonderzahlungberechnen();
    EXPECT_EQ(teilzeitbetraege[11], Festkomma::ausganzzahl(16800));
    EXPECT_EQ(monatsbetraege[11], Festkomma::ausganzzahl(8400));
}

// December is computed from all twelve months, which means reading stored months while another one
// is on screen. The calculation must leave the stored months as they were.
TEST(Beamtensonderzahlung, AlleMonateOhneDezemberZuUeberschreiben) {
    Beamtenfall fall(1, 11);
    sonderzahlungssatzpuffer.bemessungsart[1] = 1;
    sonderzahlungssatzpuffer.bemessungsart[2] = 1;
    spalte(sonderzahlungssatzpuffer.dezembergehaltprozent) = 5.0f;
    for (int m = 1; m <= 12; ++m) {
        test::Gespeichertermonat& monat = fall.speicher->monate[m];
        monat.fallkopf[2] = m == 5 ? 7 : 1;  // May was spent under another Land
        monat.fallkopf[4] = 0;
        monat.fallkopf[5] = 10;
        monat.spalte[7] = 300000;
        monat.spalte[18] = m == 5 ? 20000 : 0;
        monat.merker[3].fill(-1);
        monat.merker[3][1] = 0;
    }
    // A copy, not a reference, so that a change to the stored headers shows up in the comparison
    // below.
    const auto vorher = fall.speicher->monate;
    Fallkopf[4] = 3;  // the pay scheme on screen differs from December's stored one
    Fallkopf[5] = 1;
    Fallkopf[4] = 0;
    Fallkopf[5] = 10;
    sonderzahlungsmerker.fill(-1);
    sonderzahlungsmerker[1] = 0;
    beamtensonderzahlungberechnen();
    // Ten months at 5 % of 3000.00, May at 5 % of its stored line 18, and December's own line 7.
    EXPECT_EQ(Rechenspalte[18], 10 * 15000 + 1000 + 15000);
    EXPECT_EQ(Rechenspalte[17], 0);
    EXPECT_EQ(fall.speicher->schreibungen, 0);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(fall.speicher->monate[m].fallkopf, vorher.at(m).fallkopf) << m;
    teilzeitfaktor = 0.5f;
    teilzeitsonderzahlungberechnen();
    EXPECT_EQ(Fallkopf[18], 7);  // a month under another Land: the amount comes from the entry
}

// --- Employees ---------------------------------------------------------------------------------------

struct Angestelltenfall {
    test::Monatsspeicher* speicher;
    Angestelltenfall(int schema, int land = 0, int jahr = 2011) {
        test::rechenfallvorbereiten(jahr, 10);
        speicher = new test::Monatsspeicher;
        Fallkopf[2] = static_cast<int16_t>(land);
        Fallkopf[4] = static_cast<int16_t>(schema);
        Fallkopf[5] = 5;
        Fallkopf[18] = 1;
        stammwerte.novembermarke = " ";
        for (int m = 1; m <= 11; ++m) monat(m, 300000);
    }
    ~Angestelltenfall() { delete speicher; }
    // Copies the current header into the stored month, so the constructor sets Fallkopf before its
    // loop. A test that changes Fallkopf afterwards leaves the months already stored under the old
    // group. Calling it again for the same month replaces the amounts.
    void monat(int m, int32_t betrag) {
        test::Gespeichertermonat& monat = speicher->monate[m];
        monat.fallkopf[2] = Fallkopf[2];
        monat.fallkopf[4] = Fallkopf[4];
        monat.fallkopf[5] = Fallkopf[5];
        monat.spalte[2] = 3000000;
        monat.spalte[3] = 3000000;
        monat.spalte[7] = betrag;
        monat.spalte[20] = monat.spalte[21] = monat.spalte[22] = betrag;
        monat.teilzeitbetraege[0] = monat.monatsbetraege[0] = betrag;
        monat.merker[3].fill(0);
        monat.merker[3][0] = -1;
    }
};

// The unpaid August is left out of the average instead of lowering it: 600000 over two months is
// 300000. The payment is 90 % of that, 270000, times 11/12 for the months with pay, which gives
// 247500.
TEST(Jahressonderzahlung, DurchschnittJuliBisSeptember) {
    Angestelltenfall fall(10);
    fall.monat(8, 0);
    jahressonderzahlungspuffer.anteile[5] = Festkomma::ausganzzahl(90);  // group 5, West
    Rechenspalte[7] = 300000;
    jahressonderzahlungberechnen();
    EXPECT_EQ(vollzeitbasis, Festkomma::ausganzzahl(300000));
    EXPECT_EQ(dienstverhaeltnisprozente[0][10], Festkomma::ausganzzahl(90));
    // Months with pay: the stored months but August, and December counted with November's pay.
    EXPECT_EQ(bezugsmonate, 11);
    EXPECT_EQ(Rechenspalte[18], 247500);
}

// With nothing paid from January to September there is no July to September average, so October
// becomes the base month.
TEST(Jahressonderzahlung, OhneBezugBisSeptemberNimmtOktober) {
    Angestelltenfall fall(10);
    for (int m = 1; m <= 9; ++m) fall.monat(m, 0);
    dienstverhaeltnisprozente[0][10] = Festkomma::ausganzzahl(90);
    Rechenspalte[7] = 300000;
    jahressonderzahlungberechnen();
    EXPECT_EQ(ohnebezug, -1);
    EXPECT_EQ(massgeblichermonat, 10);
    EXPECT_EQ(vollzeitbasis, Festkomma::ausganzzahl(300000));
}

// Three months of one cent each give a base of 3, their sum, and not the average of 1.
TEST(Jahressonderzahlung, CentbetraegeTeilenNichtDurchNull) {
    Angestelltenfall fall(10);
    for (int m = 7; m <= 9; ++m) fall.monat(m, 1);
    dienstverhaeltnisprozente[0][10] = Festkomma::ausganzzahl(90);
    jahressonderzahlungberechnen();
    EXPECT_EQ(vollzeitbasis, Festkomma::ausganzzahl(3));
}

// Missing days switch the average from months to days. July to September has 92 days; ten missing
// leave 82, so 900000 / 82 * 30.67 is about 336622. Without missing days the plain monthly average
// of 300000 applies, where the day formula would give about 300033.
TEST(Jahressonderzahlung, FehltageImGezahltenBetrag) {
    struct Fall { int juli, august; int32_t augustbetrag; double basis; };
    const Fall faelle[] = {
        {31, 31, 0, 300000.0},                          // July and August unpaid: September alone
        {10, 0, 300000, 900000.0 / 82.0 * 30.67},       // ten days missing in July
        {0, 0, 300000, 300000.0},
    };
    for (const auto& f : faelle) {
        Angestelltenfall fall(10);
        fall.monat(8, f.augustbetrag);
        if (f.august == 31) fall.monat(7, 0);
        dienstverhaeltnisprozente[0][10] = Festkomma::ausganzzahl(100);
        jahressonderzahlungberechnen();
        teilzeitfaktor = 1.0f;
        teilzeitbasen = {};
        // teilzeitbasen is indexed by month number, 1 to 11, while fehltage below counts from 0,
        // so July is index 6 there.
        for (int m = 1; m <= 11; ++m) teilzeitbasen[static_cast<size_t>(m)] = Festkomma::ausganzzahl(fall.speicher->monate[m].teilzeitbetraege[0]);
        fehltage = {};
        fehltage[6] = static_cast<int16_t>(f.juli);
        fehltage[7] = static_cast<int16_t>(f.august);
        jahressonderzahlungtatsaechlichberechnen();
        EXPECT_NEAR(auszahlungsbasis.alsdouble(), f.basis, 0.01) << f.juli << "/" << f.august;
    }
}

// A rate of 90 % and two children are set, yet all three columns must stay at 0. The stored months
// keep group 5 from the constructor; only the current header says 16.
TEST(Jahressonderzahlung, Gruppe16Vor2010OhneZahlung) {
    Angestelltenfall fall(11, 0, 2009);
    Fallkopf[5] = 16;
    Fallkopf[18] = 2;
    dienstverhaeltnisprozente[0][11] = Festkomma::ausganzzahl(90);
    jahressonderzahlungberechnen();
    teilzeitjahressonderzahlungberechnen();
    jahressonderzahlungtatsaechlichberechnen();
    EXPECT_EQ(Rechenspalte[18], 0);
    EXPECT_EQ(teilzeitbetraege[11], Festkomma{});
    EXPECT_EQ(monatsbetraege[11], Festkomma{});
}

// The expected area follows ostschalter in each row, whatever the scheme and Land.
TEST(Jahressonderzahlung, SpalteDerProzentsaetze) {
    struct Fall { int schema, land, ost, gebiet; };
    const Fall faelle[] = {{29, 3, 0, 0}, {28, 3, 0, 0}, {10, 3, 0, 0}, {29, 17, 1, 1}, {8, 4, 1, 1}, {8, 0, 0, 0}};
    for (auto f : faelle) {
        Angestelltenfall fall(f.schema, f.land);
        ostschalter = f.ost;
        jahressonderzahlungberechnen();
        EXPECT_EQ(sonderzahlungsgebiet, f.gebiet) << f.schema << " Land " << f.land;
    }
}

TEST(Jahressonderzahlung, EinBasismonatMitKinderbetrag) {
    Angestelltenfall fall(30);
    fall.speicher->monate[9].spalte[20] = 0;
    fall.monat(10, 250000);
    Fallkopf[18] = 2;
    Rechenspalte[7] = 300000;
    dienstverhaeltnisprozente[0][30] = Festkomma::ausganzzahl(80);
    jahressonderzahlungberechnen();
    EXPECT_EQ(massgeblichermonat, 10);
    EXPECT_EQ(Rechenspalte[18], 200000 + 2 * 2556);
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

// Land 0 pays no running special payment from a parameter record: a record left in memory by
// another case must not give the part-time column an amount the full-time column lacks.
TEST(Beamtensonderzahlung, TeilzeitOhneSonderzahlungsregelBleibtOhneBetrag) {
    Beamtenfall fall(0, 2, 2011);
    Eingabespalte[7] = 300000;
    // 19.25 of 38.5 hours, a half-time post, so the part-time column is really calculated.
    Eingabespalte[1] = 1925000;
    // If this leftover rate were applied, the salary would yield 12510 in the full-time column.
    spalte(sonderzahlungssatzpuffer.laufendgehaltprozent) = 4.17f;
    monatberechnen();
    EXPECT_EQ(Rechenspalte[17], 0);
    EXPECT_EQ(teilzeitbetraege[10], Festkomma{});
    EXPECT_EQ(monatsbetraege[10], Festkomma{});
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

TEST(Jahressonderzahlung, AuszubildendeErhaltenSieImMonat) {
    test::Tempordner ordner;
    Tarifsatz satz;
    satz.betraege[0] = 80000;
    test::jahrestabellenschreiben(ordner.pfad(), 2011, {{361, satz}});
    test::tarifdateienoeffnen(ordner.pfad(), 2011);
    Angestelltenfall fall(20);
    Fallkopf[5] = 1;
    jahressonderzahlungspuffer.anteile[1] = Festkomma::ausganzzahl(90);
    monatberechnen();
    // The tables are closed while their folder still exists; ordner is declared first and so
    // destroyed last.
    test::tarifdateienschliessen();
    EXPECT_GT(Rechenspalte[18], 0);
    // The hours are those of a full-time post, so the part-time and paid columns must equal the
    // full-time amount.
    EXPECT_EQ(teilzeitbetraege[11], Festkomma::ausganzzahl(Rechenspalte[18]));
    EXPECT_EQ(monatsbetraege[11], Festkomma::ausganzzahl(Rechenspalte[18]));
    EXPECT_EQ(Rechenspalte[22], Rechenspalte[20]);
}

}  // namespace
}  // namespace soldara
