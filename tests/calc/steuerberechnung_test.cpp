// The month's wage-tax step: regular pay, flat rates, church-tax cap and minimum, one-time
// payments by the annual method, the December adjustment and the church-tax settings.

#include "calc/steuerberechnung.h"

#include <gtest/gtest.h>

#include <tuple>

#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/kirchensteuer.h"
#include "calc/lohnsteuer.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "calc/abzugsgrundlagen.h"
#include "calc/monatsstand.h"
#include "common/stammsatz.h"

namespace soldara {
namespace {

namespace ls = lohnsteuer;

Festkomma cent(int64_t c) { return Festkomma::ausganzzahl(c); }
int64_t zeile(int n) { return rundengerade(ergebnisspalte[static_cast<size_t>(n)]); }

// The annual tax of the published flow on a year's taxable pay, as the step's runs see it.
struct Jahressteuer { int64_t lst, solz, bk; };
Jahressteuer jahressteuer(int64_t jahreslohn) {
    steuerklassesetzen();
    steuermerkmalesetzen();
    versorgungsjahrsetzen();
    ls::R = 1;
    ls::F = Festkomma::ausganzzahl(1);
    ls::KRV = ls::PKV = ls::PVS = ls::PVZ = 0;
    ls::PKPV = ls::VMT = ls::VKAPA = Festkomma{};
    ls::LZZ = 1;
    ls::RE4 = ls::JRE4 = cent(jahreslohn);
    ls::LZZFREIB = ls::LZZHINZU = ls::JFREIB = ls::JHINZU = Festkomma{};
    ls::lohnsteuerberechnen();
    return {abschneiden(ls::LSTLZZ), abschneiden(ls::SOLZLZZ), abschneiden(ls::BK)};
}

class Steuerschritt : public ::testing::Test {
protected:
    std::array<Monatsauszug, 13> gespeichert{};  // month files 1 to 12 of the case

    void SetUp() override {
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        jahreswertezuruecksetzen();
        stammsatz = Stammsatz{};
        mindestkirchensteuer = {};
        sonderzeilevmt = sonderzeilevkapa = 0;
        rechendienste = Rechendienste{};
        rechendienste.monatsauszuglesen = [this](int monat) { return gespeichert[static_cast<size_t>(monat)]; };
        monatsetzen(2011, 0, 300000);
    }
    void TearDown() override { rechendienste = Rechendienste{}; }

    // An employee in Land 0, class 1 without children, 9 % church tax, without the December
    // adjustment; the gross is line 7, taxable.
    void monatsetzen(int jahr, int monatsindex, int64_t brutto) {
        arbeitsjahr = jahr;
        Fallkopf[4] = 10;
        Fallkopf[20] = static_cast<int16_t>(monatsindex);
        Fallkopf[30] = 1;
        Fallkopf[33] = 0;
        Fallkopf[36] = 1;
        tagefaktor = 1.0f;
        steuermerker.fill(-1);
        ergebnisspalte = {};
        ergebnisspalte[7] = cent(brutto);
        ergebnisspalte[22] = cent(brutto);
    }
    void einmalzahlungsetzen(int64_t betrag) {
        ergebnisspalte[17] = cent(betrag);
        ergebnisspalte[22] += cent(betrag);
    }
    // Stored earlier month with the given taxable pay and taxes.
    Monatsauszug& vormonat(int monat, int32_t steuerpflichtig, int32_t lst = 0, int32_t solz = 0, int32_t kist = 0) {
        Monatsauszug& s = gespeichert[static_cast<size_t>(monat)];
        s.rechenspalte[27] = steuerpflichtig;
        s.rechenspalte[33] = lst;
        s.rechenspalte[35] = solz;
        s.rechenspalte[36] = kist;
        s.fallkopf[23] = 2;  // row 23: line 23 holds no allowance
        return s;
    }
};

TEST_F(Steuerschritt, RegulaererMonat) {
    steuerberechnen();
    EXPECT_EQ(steuerzeilen[7], 300000);
    EXPECT_EQ(steuerzeilen[8], 300000);
    EXPECT_EQ(zeile(33), -47591);
    EXPECT_EQ(zeile(35), -2617);
    EXPECT_EQ(zeile(36), -4283);  // 9 % of 475.91, cut
    EXPECT_EQ(steuerzeilen[21], 0) << "no one-time payment";
}

TEST_F(Steuerschritt, SteuerfreierArbeitnehmeranteilDerZusatzversorgung) {
    zvkzeilen[30] = -4500;
    struct Fall { int jahr; int16_t dienstverhaeltnis; int16_t merker; int32_t element41; };
    constexpr Fall faelle[] = {
        {2011, 10, 11, -4500},  // employee from 2011, marked tax-free
        {2010, 10, 11, 0},      // not before 2011
        {2011, 5, 11, 0},       // not for civil servants
        {2011, 10, 22, 0},      // another mark of the master record
    };
    for (const auto& f : faelle) {
        monatsetzen(f.jahr, 0, 300000);
        Fallkopf[4] = f.dienstverhaeltnis;
        stammsatz.stammsatzmerker = f.merker;
        steuerberechnen();
        EXPECT_EQ(steuerzeilen[41], f.element41) << f.jahr << " " << f.dienstverhaeltnis << " " << f.merker;
    }
}

// Before 2010 row 29 (not liable to social insurance, e.g. civil servants) chooses the special tax
// table with the shortened lump sum; from 2010 row 39 (no pension insurance) decides.
TEST_F(Steuerschritt, RentenversicherungsmerkmalNachJahr) {
    struct Fall { int jahr; int16_t zeile29, zeile39; int16_t krv; };
    constexpr Fall faelle[] = {{2009, 1, 0, 1}, {2009, 0, 1, 0}, {2010, 1, 0, 0}, {2010, 0, 1, 2}};
    for (const auto& f : faelle) {
        monatsetzen(f.jahr, 0, 300000);
        Fallkopf[29] = f.zeile29;
        Fallkopf[39] = f.zeile39;
        steuerberechnen();
        EXPECT_EQ(ls::KRV, f.krv) << f.jahr << " rows " << f.zeile29 << "/" << f.zeile39;
    }
    // The special table of 2009 takes more tax from 3,000 euros than the general one.
    monatsetzen(2009, 0, 300000);
    steuerberechnen();
    const int64_t allgemein = zeile(33);
    Fallkopf[29] = 1;
    steuerberechnen();
    EXPECT_LT(zeile(33), allgemein);
}

TEST_F(Steuerschritt, SteuerfaktorAusZeile57) {
    struct Fall { int32_t zeile57; int64_t faktor; };
    constexpr Fall faelle[] = {{0, 10000}, {1000, 10000}, {750, 7500}, {1, 10}};
    for (const auto& f : faelle) {
        Rechenspalte[57] = f.zeile57;
        steuerberechnen();
        EXPECT_EQ(steuerfaktor.roh(), f.faktor) << f.zeile57;
    }
    Rechenspalte[57] = 750;
    steuerberechnen();
    EXPECT_EQ(zeile(33), -(5711 * 75 / 100 * 100 / 12));  // 5,711 euros x 0.75, cut, a twelfth
}

TEST_F(Steuerschritt, MonatOhneBezahlteTage) {
    tagefaktor = 0.0f;
    mindestkirchensteuer = {300, 300};
    steuerberechnen();
    EXPECT_EQ(steuerzeilen[1], 0);
    EXPECT_EQ(steuerzeilen[9], 0);
    EXPECT_EQ(zeile(33), 0);
    EXPECT_EQ(zeile(36), 0) << "no minimum church tax without wage tax";
}

TEST_F(Steuerschritt, KirchensteuerKappungNachLand) {
    // 50,000 euros a month: 9 % church tax is above 3 % of the pay.
    monatsetzen(2011, 0, 5000000);
    steuerberechnen();
    const int64_t ungekappt = steuerzeilen[12];
    ASSERT_GT(ungekappt, 175000);
    struct Fall { int land; int minderung; int64_t kirchensteuer; };
    const Fall faelle[] = {{2, 0, 150000}, {15, 0, 150000}, {9, 0, 175000}, {0, 0, ungekappt}, {2, 1, ungekappt}};
    for (const auto& f : faelle) {
        monatsetzen(2011, 0, 5000000);
        Fallkopf[2] = static_cast<int16_t>(f.land);
        Fallkopf[22] = static_cast<int16_t>(f.minderung);
        steuerberechnen();
        EXPECT_EQ(steuerzeilen[12], f.kirchensteuer) << f.land << " " << f.minderung;
    }
}

TEST_F(Steuerschritt, PauschalsteuerKlasse25) {
    monatsetzen(2011, 0, 40000);
    Fallkopf[33] = 50;
    steuerberechnen();
    EXPECT_EQ(steuerklasse, 25);
    EXPECT_EQ(zeile(33), -10000);
    EXPECT_EQ(zeile(35), -550);
    EXPECT_EQ(zeile(36), -900);
    Fallkopf[33] = 49;
    Fallkopf[36] = 0;
    steuerberechnen();
    EXPECT_EQ(zeile(33), -8000);
    EXPECT_EQ(zeile(36), -640);
}

TEST_F(Steuerschritt, Mindestkirchensteuer) {
    mindestkirchensteuer = {300, 300};
    struct Fall { int64_t brutto; int16_t monat; int16_t ausgleich; int64_t kirchensteuer; };
    const Fall faelle[] = {
        {100000, 0, 1, -300},   // 9 % of the wage tax is below the minimum
        {80000, 0, 1, 0},       // no wage tax, no church tax
        {300000, 0, 1, -4283},  // above the minimum
    };
    for (const auto& f : faelle) {
        monatsetzen(2011, f.monat, f.brutto);
        Fallkopf[30] = f.ausgleich;
        steuerberechnen();
        EXPECT_EQ(zeile(36), f.kirchensteuer) << f.brutto;
    }
    // Half the days paid: half the minimum.
    monatsetzen(2011, 0, 50000);
    tagefaktor = 0.5f;
    steuerberechnen();
    EXPECT_EQ(zeile(36), -150);
}

TEST_F(Steuerschritt, EinmalzahlungImJanuarNachJahresmethode) {
    einmalzahlungsetzen(100000);
    steuerberechnen();
    EXPECT_EQ(steuerzeilen[3], -100000);
    EXPECT_EQ(steuerzeilen[8], 300000);
    EXPECT_EQ(steuerzeilen[14], 0);
    EXPECT_EQ(steuerzeilen[15], 12 * 300000);
    EXPECT_EQ(steuerzeilen[18], 12 * 300000 + 100000);
    int64_t ohne = jahressteuer(3600000).lst, mit = jahressteuer(3700000).lst;
    EXPECT_EQ(steuerzeilen[21], mit - ohne);
    EXPECT_EQ(zeile(33), -(47591 + mit - ohne));
    EXPECT_EQ(steuerzeilen[22], (mit - ohne) * 55 / 1000);
}

TEST_F(Steuerschritt, EinmalzahlungMitVormonaten) {
    monatsetzen(2011, 2, 300000);
    einmalzahlungsetzen(100000);
    vormonat(1, 280000);
    vormonat(2, 320000);
    stammsatz.vorarbeitsentgelt[static_cast<size_t>(arbeitsebene)] = 500000;
    steuerberechnen();
    EXPECT_EQ(steuerzeilen[14], 600000);
    EXPECT_EQ(steuerzeilen[16], 10 * 300000 + 600000 + 500000);
    EXPECT_EQ(steuerzeilen[21], jahressteuer(4200000).lst - jahressteuer(4100000).lst);

    // An earlier employment above 100,000 euros is stale: cleared and the master record written.
    int geschrieben = 0;
    rechendienste.stammsatzspeichern = [&] { ++geschrieben; };
    stammsatz.vorarbeitsentgelt[static_cast<size_t>(arbeitsebene)] = 10000001;
    steuerberechnen();
    EXPECT_EQ(stammsatz.vorarbeitsentgelt[static_cast<size_t>(arbeitsebene)], 0);
    EXPECT_EQ(geschrieben, 1);
}

TEST_F(Steuerschritt, FreibetraegeDerVormonate) {
    monatsetzen(2011, 3, 300000);
    vormonat(1, 300000).fallkopf[23] = 0;  // allowance
    gespeichert[1].rechenspalte[23] = 20000;
    // Row 24 on option 15: the month's allowance stands in line 24, not in line 23.
    Monatsauszug& maerz = vormonat(3, 300000);
    maerz.fallkopf[24] = 15;
    maerz.rechenspalte[23] = 99999;
    maerz.rechenspalte[24] = 30000;
    steuerberechnen();
    EXPECT_EQ(steuerzeilen[42], -50000);
}

TEST_F(Steuerschritt, FallBNachFallAWieFallBAllein) {
    auto fallA = [this] {
        monatsetzen(2011, 2, 400000);
        einmalzahlungsetzen(150000);
        Fallkopf[23] = 0;
        Rechenspalte[23] = 50000;  // monthly tax-card allowance
        Fallkopf[31] = 3;          // old-age relief
        stammsatz.rentenbeginnjahr = 2009;
        stammsatz.rentenbetraege = {120000, 50000};
        for (int m = 1; m <= 2; ++m) {
            vormonat(m, 400000).fallkopf[23] = 0;
            gespeichert[static_cast<size_t>(m)].rechenspalte[23] = 50000;
        }
    };
    auto fallB = [this] {
        stammsatz = Stammsatz{};
        gespeichert = {};
        monatsetzen(2011, 2, 250000);
        einmalzahlungsetzen(80000);
        Fallkopf[23] = 1;
        Rechenspalte[23] = 20000;  // monthly add-on
        Fallkopf[31] = 0;
        for (int m = 1; m <= 2; ++m) vormonat(m, 250000);
    };
    fallB();
    steuerberechnen();
    auto allein = steuerzeilen;
    auto alleinlinien = std::array{zeile(33), zeile(35), zeile(36)};

    SetUp();
    fallA();
    steuerberechnen();
    ASSERT_NE(steuerzeilen[24], allein[24]);
    fallB();
    steuerberechnen();
    EXPECT_EQ(steuerzeilen, allein);
    EXPECT_EQ((std::array{zeile(33), zeile(35), zeile(36)}), alleinlinien);
}

TEST_F(Steuerschritt, VariantenspalteDerAltersteilzeit) {
    // Variant 5 taxes the variant's gross without children, at 8 % church tax kept out of line 36,
    // and leaves one-time payments to the ordinary run.
    Fallkopf[33] = 2;  // one child allowance
    Fallkopf[36] = 3;  // no church tax in the ordinary run
    einmalzahlungsetzen(100000);
    variantenspalte = 5;
    variantenzelle(5, 22) = cent(300000);
    steuerberechnen();
    EXPECT_EQ(ls::ZKF, Festkomma{});
    EXPECT_EQ(ls::R, 1);
    EXPECT_EQ(steuerzeilen[10], 47591);
    EXPECT_EQ(steuerzeilen[12], 47591 * 8 / 100);
    EXPECT_EQ(steuerzeilen[21], 0);
    EXPECT_EQ(zeile(36), 0);
}

// A month without a one-time payment runs the flow on the year's pay only once: a second run on
// the same inputs, as the payment's own run would be, must find and leave everything as it is,
// the values the explanation page reads and the fifth rule's lines included.
TEST_F(Steuerschritt, OhneEinmalzahlungGibtEinWeitererLaufDasselbe) {
    auto stand = [] {
        return std::tuple{ls::LSTLZZ, ls::SOLZLZZ, ls::BK, ls::ZRE4J, ls::ZVE, ls::ST, ls::LSTJAHR, ls::JBMG, ls::ANTEIL1,
                          ls::STV, Rechenspalte[54], Rechenspalte[55], Rechenspalte[56]};
    };
    for (int monat : {0, 6}) {
        monatsetzen(2011, monat, 300000);
        vormonat(1, 290000);
        sonderzeilevmt = 1000000;  // the fifth rule writes lines 54 to 56 as well
        steuerberechnen();
        ASSERT_EQ(steuerzeilen[21], 0) << monat;
        const auto nachdemmonat = stand();
        ls::LZZ = 1;
        ls::lohnsteuerberechnen();
        EXPECT_EQ(stand(), nachdemmonat) << monat;
        EXPECT_EQ(abschneiden(ls::LSTLZZ), steuerzeilen[19]) << monat;
    }
}

TEST_F(Steuerschritt, FuenftelregelungBeiKeinerLohnsteuerOhneWirkung) {
    sonderzeilevmt = 1000000;
    steuerberechnen();
    EXPECT_LT(Rechenspalte[54], 0);
    for (int16_t option : {52, 53, 54}) {
        Fallkopf[33] = option;
        steuerberechnen();
        EXPECT_EQ(Rechenspalte[54], 0) << option;
        EXPECT_EQ(Rechenspalte[55], 0) << option;
        EXPECT_EQ(Rechenspalte[56], 0) << option;
    }
}

TEST_F(Steuerschritt, JahresansichtBildetNurSummen) {
    int aufrufe = 0;
    rechendienste.jahressummebilden = [&] { ++aufrufe; };
    Fallkopf[20] = 12;
    ergebnisspalte[33] = cent(-1);
    steuerberechnen();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(zeile(33), -1);
}

// --- December adjustment -------------------------------------------------------------------------

class Jahresausgleich : public Steuerschritt {
protected:
    void SetUp() override {
        Steuerschritt::SetUp();
        monatsetzen(2011, 11, 300000);
        Fallkopf[30] = 0;
    }
    void vormonatealle(int32_t lst, int32_t solz, int32_t kist) {
        for (int m = 1; m <= 11; ++m) vormonat(m, 300000, lst, solz, kist);
    }
};

TEST_F(Jahresausgleich, ErstattungUndNachzahlung) {
    Jahressteuer jahr = jahressteuer(3600000);
    for (int32_t monatlich : {-50000, -40000}) {
        vormonatealle(monatlich, -2000, -3000);
        steuerberechnen();
        EXPECT_EQ(zeile(33), -(jahr.lst + 11 * int64_t{monatlich})) << monatlich;
        EXPECT_EQ(Rechenspalte[33], zeile(33));
        EXPECT_EQ(zeile(35), -(jahr.solz - 11 * 2000));
        EXPECT_EQ(zeile(36), -(jahr.bk * 9 / 100 - 11 * 3000));
    }
    // Without the adjustment December is taxed as any other month (in 2011 with the period lump
    // sum of 1,880 euros: 5,409 euros a year).
    Fallkopf[30] = 1;
    steuerberechnen();
    EXPECT_EQ(zeile(33), -45075);
    Fallkopf[30] = 0;
    // What December stored before plays no part, and no minimum church tax applies.
    gespeichert[12].rechenspalte[33] = -999999;
    mindestkirchensteuer = {30000, 30000};
    steuerberechnen();
    EXPECT_EQ(zeile(33), -(jahr.lst - 11 * 40000));
    EXPECT_EQ(zeile(36), -(jahr.bk * 9 / 100 - 11 * 3000));
}

TEST_F(Jahresausgleich, KirchensteuerErstattungGekappt) {
    Jahressteuer jahr = jahressteuer(3600000);
    vormonatealle(-40000, -2000, -30000);
    int64_t erstattung = 11 * 30000 - jahr.bk * 9 / 100;
    // Land 5 with a cap of 3.5 %: 1,260 euros of 36,000.
    Fallkopf[2] = 5;
    kirchensteuerlaender[5][1] = 35;
    steuerberechnen();
    ASSERT_GT(erstattung, 126000);
    EXPECT_EQ(zeile(36), 126000);
    // A Land without a cap limits nothing.
    kirchensteuerlaender[5][1] = 0;
    steuerberechnen();
    EXPECT_EQ(zeile(36), erstattung);
    // A deduction is never limited.
    kirchensteuerlaender[5][1] = 35;
    vormonatealle(-40000, -2000, 0);
    steuerberechnen();
    EXPECT_EQ(zeile(36), -(jahr.bk * 9 / 100));
}

TEST_F(Jahresausgleich, FuenftelsteuernDerVormonateBleibenAbgezogen) {
    vormonatealle(-40000, -2000, -3000);
    steuerberechnen();
    auto ohne = std::array{zeile(33), zeile(35), zeile(36)};
    // March carried 120 euros of wage tax by the fifth rule (with surcharge and church tax) in its
    // stored lines; they were due on a payment outside the annual pay and are not refunded.
    Spalte& maerz = gespeichert[3].rechenspalte;
    maerz[33] -= 12000;
    maerz[35] -= 600;
    maerz[36] -= 1000;
    maerz[54] = -120;
    maerz[55] = -6;
    maerz[56] = -10;
    steuerberechnen();
    EXPECT_EQ((std::array{zeile(33), zeile(35), zeile(36)}), ohne);
}

TEST_F(Jahresausgleich, VersorgungsbezuegeUndFreibetraegeNurEinmal) {
    vormonatealle(-40000, -2000, -3000);
    steuerberechnen();
    int64_t ohne = zeile(33);
    // Pension payments in line 23 are part of the stored taxable pay already.
    for (int m = 1; m <= 11; ++m) gespeichert[static_cast<size_t>(m)].rechenspalte[23] = 100000;
    steuerberechnen();
    EXPECT_EQ(zeile(33), ohne);

    // A monthly allowance of 200 euros lowers the annual pay once: by 2,400 euros.
    for (int m = 1; m <= 11; ++m) {
        gespeichert[static_cast<size_t>(m)].fallkopf[23] = 0;
        gespeichert[static_cast<size_t>(m)].rechenspalte[23] = 20000;
    }
    Fallkopf[23] = 0;
    Rechenspalte[23] = 20000;
    steuerberechnen();
    EXPECT_EQ(zeile(33), -(jahressteuer(3600000 - 240000).lst - 11 * 40000));
}

TEST_F(Jahresausgleich, VersorgungsbezuegeDesGanzenJahres) {
    // 2,500 euros a month, 2,000 of them pension payments since 2008, taxed month by month at
    // what a twelfth of the annual tax is: the adjustment leaves (almost) nothing to settle.
    stammsatz.rentenbeginnjahr = 2008;
    stammsatz.rentenbetraege = {200000, 0};
    ls::VJAHR = 2008;
    ls::VBEZM = cent(200000);
    Fallkopf[23] = 2;
    Rechenspalte[23] = 2400000;
    Jahressteuer jahr = jahressteuer(3000000);
    int32_t monatlich = static_cast<int32_t>(jahr.lst / 12);
    for (int m = 1; m <= 11; ++m) vormonat(m, 250000, -monatlich).rechenspalte[23] = 200000;
    monatsetzen(2011, 11, 250000);
    Fallkopf[30] = 0;
    Rechenspalte[23] = 200000;
    steuerberechnen();
    EXPECT_EQ(zeile(33), -(jahr.lst - 11 * int64_t{monatlich}));
    EXPECT_EQ(Rechenspalte[23], 200000) << "the month's line is back after the year's runs";
}

// --- Church-tax settings -------------------------------------------------------------------------

TEST_F(Steuerschritt, KirchensteuerartNachLand) {
    struct Fall { int land; int16_t vorher, nachher; };
    constexpr Fall faelle[] = {{1, 1, 0}, {0, 1, 0}, {5, 0, 1}, {16, 0, 1}, {17, 0, 0}, {5, 3, 3}, {0, 2, 2}};
    for (const auto& f : faelle) {
        Fallkopf[2] = static_cast<int16_t>(f.land);
        Fallkopf[36] = f.vorher;
        kirchensteuerartsetzen();
        EXPECT_EQ(Fallkopf[36], f.nachher) << f.land << " " << f.vorher;
    }
}

TEST_F(Steuerschritt, KirchensteuersatzFuerPauschsteuern) {
    std::string beschriftung;
    rechendienste.pauschalkirchensteueranzeigen = [&](const std::string& text) { beschriftung = text; };
    Fallkopf[2] = 17;  // the federal East area has its own settings too
    kirchensteuerlaender[17] = {9, 35, 65, 300, 0, 0, 0};
    struct Fall { int16_t schalter; int16_t art; int64_t satz; const char* text; };
    const Fall faelle[] = {
        {-1, 1, 90000, "P 9 %"},   // members only: the regular rate
        {-1, 3, 0, "P 0 %"},       // not a member
        {0, 1, 65000, "P 6,5 %"},  // all staff: 65 tenths
    };
    for (const auto& f : faelle) {
        kirchensteuerschalter = f.schalter;
        Fallkopf[36] = f.art;
        kirchensteuersatzsetzen();
        EXPECT_EQ(kirchensteuersatz.roh(), f.satz) << f.text;
        EXPECT_EQ(beschriftung, f.text);
        EXPECT_EQ(mindestkirchensteuer, (std::array<int16_t, 2>{300, 300}));
    }
    kirchensteuerlaender[17][2] = 7;
    kirchensteuersatzsetzen();
    EXPECT_EQ(kirchensteuersatz, cent(7));
    variantenspalte = 5;
    mindestkirchensteuersetzen();
    EXPECT_EQ(mindestkirchensteuer, (std::array<int16_t, 2>{0, 0}));
}

TEST_F(Steuerschritt, VersorgungsjahrUndSteuerklasse) {
    arbeitsjahr = 2012;
    struct Jahrgang { int16_t option; int16_t alter1, ajahr; };
    constexpr Jahrgang jahrgaenge[] = {{0, 0, 2005}, {1, 1, 2012}, {7, 1, 2006}, {8, 1, 2005}};
    for (const auto& j : jahrgaenge) {
        Fallkopf[31] = j.option;
        versorgungsjahrsetzen();
        EXPECT_EQ(ls::ALTER1, j.alter1) << j.option;
        EXPECT_EQ(ls::AJAHR, j.ajahr) << j.option;
    }
    struct Klasse { int16_t option; int16_t klasse; int64_t kinder; };  // children in ten-thousandths
    constexpr Klasse klassen[] = {{0, 1, 0},     {8, 1, 40000},  {9, 2, 5000},   {20, 2, 60000}, {21, 3, 0},
                                  {33, 3, 60000}, {34, 4, 0},    {35, 4, 5000},  {47, 5, 0},     {48, 6, 0},
                                  {49, 20, 0},    {50, 25, 0}};
    for (const auto& k : klassen) {
        Fallkopf[33] = k.option;
        steuerklassesetzen();
        steuermerkmalesetzen();
        EXPECT_EQ(steuerklasse, k.klasse) << k.option;
        EXPECT_EQ(ls::ZKF.roh(), k.kinder) << k.option;
    }
}

}  // namespace
}  // namespace soldara
