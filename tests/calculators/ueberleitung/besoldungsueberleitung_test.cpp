#include "calculators/ueberleitung/besoldungsueberleitung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "common/arbeitsstand.h"
#include "testhilfe/tariftabellen.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

Festkomma euro(int64_t cent) { return Festkomma::ausroh(cent * 100); }

// A usable table built directly: June steps and July rows from the two functions (cents).
Bestabelle tabelle(const std::function<int32_t(int)>& juni, const std::function<int32_t(int)>& juli, int32_t aufstockung = 0) {
    Bestabelle t;
    for (int i = 0; i < 12; ++i) t.juni[size_t(i)] = juni(i);
    for (int r = 0; r < 15; ++r) t.juli[size_t(r)] = juli(r);
    t.aufstockung = euro(aufstockung);
    return t;
}
// June 3.000,00 + 100,00 a step; July 3.500,00 + 150,00 a row.
Bestabelle standardtabelle(int32_t aufstockung = 0) {
    return tabelle([](int i) { return 300000 + 10000 * i; }, [](int r) { return 350000 + 15000 * r; }, aufstockung);
}

// The window's inputs as it fills them after the date: both June steps from the date.
Beseingabe eingabe(int schema, int gruppe, const std::string& bda, const Bestabelle& t) {
    Beseingabe e;
    e.schema = schema;
    e.gruppe = gruppe;
    e.bda = bda;
    e.tabelle = t;
    besstufenuebernehmen(e, besstufendaten(schema, gruppe, bda, t));
    return e;
}

std::string datumvon(const Besergebnis& r, int zeile) {
    return r.zeilen[size_t(zeile)].datumsichtbar ? r.zeilen[size_t(zeile)].datum : "-";
}

TEST(Besoldungsueberleitung, UeberleitungsbetragAufVolleEuro) {
    struct Fall {
        int gruppe;
        int32_t juni;
        int64_t stellenzulage, ausgleich;  // ten-thousandths of a euro
        int64_t erhoehung, summe, betrag;  // erhoehung and summe in ten-thousandths, betrag in euros
    };
    const Fall faelle[] = {
        {9, 200000, 0, 2955000, 500000, 23455000, 2346},   // 2.345,5000: half a euro up
        {9, 200000, 0, 2954999, 500000, 23454999, 2345},   // 2.345,4999 stays
        {9, 199000, 202400, 0, 502560, 20604960, 2060},    // 2,5 % of 2.010,24 kept to four decimals
        {8, 199000, 202400, 0, 502560, 20709160, 2071},    // A 8: the top-up of 10,42 on top
    };
    for (const Fall& f : faelle) {
        Bestabelle t = tabelle([&](int) { return f.juni; }, [](int r) { return 300000 + 100 * r; },
                               f.gruppe <= 8 ? 1042 : 0);
        Beseingabe e = eingabe(besschemaa, f.gruppe, "", t);
        e.stellenzulage = Festkomma::ausroh(f.stellenzulage);
        e.ausgleichszulage = Festkomma::ausroh(f.ausgleich);
        const Besergebnis r = besberechnung(e);
        EXPECT_EQ(r.erhoehungohne.roh(), f.erhoehung) << f.summe;
        EXPECT_EQ(r.summeohne.roh(), f.summe);
        EXPECT_EQ(r.ueberleitungsbetragohne, Festkomma::ausganzzahl(f.betrag)) << f.summe;
        EXPECT_EQ(r.ueberleitungsbetragmit, r.ueberleitungsbetragohne);
    }
}

TEST(Besoldungsueberleitung, JuliZeileZuordnen) {
    // 3.000,00 in June gives 3.075 euros.
    const auto juni = [](int) { return 300000; };
    struct Fall {
        const char* name;
        std::function<int32_t(int)> juli;
        bool soldatzeit;
        int neustufe;
    };
    const Fall faelle[] = {
        {"erste Zeile, die erreicht", [](int r) { return 300000 + 5000 * r; }, false, 2},
        {"genau erreicht", [](int r) { return r == 1 ? 307500 : 300000 + 10000 * r; }, false, 1},
        {"zwei gleiche: die höhere", [](int r) { return r <= 3 ? 300000 + 5000 * (r == 3 ? 2 : r) : 400000; }, false, 3},
        {"Soldat auf Zeit aus Zeile 1", [](int r) { return r == 0 ? 300000 : 310000 + 1000 * r; }, true, 2},
        {"Soldat auf Zeit aus Zeile 3", [](int r) { return r < 3 ? 300000 : 310000 + 1000 * r; }, true, 4},
        {"über jeder Juli-Zeile", [](int r) { return 200000 + 100 * r; }, false, -1},
    };
    for (const Fall& f : faelle) {
        Beseingabe e = eingabe(besschemaa, 16, "01.01.2009", tabelle(juni, f.juli));
        e.soldatzeit = f.soldatzeit;
        const Besergebnis r = besberechnung(e);
        EXPECT_EQ(r.neustufe, f.neustufe) << f.name;
        if (f.neustufe < 0) {
            EXPECT_EQ(r.fehler, "Überleitungsbetrag über der Endstufe") << f.name;
            EXPECT_EQ(r.tragbarermehrbetrag(), 0);
            for (const Besneuzeile& z : r.zeilen) EXPECT_FALSE(z.sichtbar || z.datumsichtbar) << f.name;
        } else {
            EXPECT_EQ(r.fehler, "") << f.name;
            EXPECT_EQ(r.zeilen[size_t(f.neustufe)].farbe, Besfarbe::gruen) << f.name;  // both columns on one row
            EXPECT_EQ(r.mehrbetrag, 0) << f.name;
        }
    }
}

TEST(Besoldungsueberleitung, MehrbetragAusDerLeistungsstufe) {
    Beseingabe e = eingabe(besschemaa, 16, "01.01.2009", standardtabelle());
    e.leistungsstufe = 6;  // 3.600,00 -> 3.690 euros -> row 2 (3.800,00)
    Besergebnis r = besberechnung(e);
    EXPECT_EQ(r.neustufe, 0);
    EXPECT_EQ(r.neustufemit, 2);
    EXPECT_EQ(r.zeilen[0].farbe, Besfarbe::gelb);
    EXPECT_EQ(r.zeilen[2].farbe, Besfarbe::gruen);
    EXPECT_EQ(r.betragmit, 380000);
    EXPECT_EQ(r.betragohne, 350000);
    EXPECT_EQ(r.mehrbetrag, 30000);
    EXPECT_EQ(r.tragbarermehrbetrag(), 30000);
    EXPECT_EQ(besplausibilitaet(0, 6), std::nullopt);

    // The step with performance steps below the one without: computed as chosen, told, never carried.
    e.altstufe = 6;
    e.leistungsstufe = 0;
    r = besberechnung(e);
    EXPECT_EQ(r.mehrbetrag, -30000);
    EXPECT_EQ(r.tragbarermehrbetrag(), 0);
    EXPECT_EQ(besplausibilitaet(6, 0), "Die Stufe mit Leistungsstufen liegt unter der Stufe ohne Leistungsstufen.");
}

TEST(Besoldungsueberleitung, PostnachfolgeunternehmenOhneAufstockung) {
    // July with performance steps 2.000,00: 0,9756 of it, in A 8 and below of it less the top-up.
    for (auto [gruppe, text] : {std::pair{9, "1.951,20"}, std::pair{8, "1.941,03"}}) {
        Bestabelle t = tabelle([](int) { return 150000; }, [](int r) { return 200000 + 100 * r; }, gruppe <= 8 ? 1042 : 0);
        Beseingabe e = eingabe(besschemaa, gruppe, "01.01.2009", t);
        e.gebiet = 17;
        const Besergebnis r = besberechnung(e);
        ASSERT_EQ(r.neustufemit, 0);
        EXPECT_TRUE(r.post);
        EXPECT_EQ(bespostext(r.postbetrag), std::string("* 0,9756 bei Postnachfolgeunternehmen = ") + text) << gruppe;
        e.gebiet = 3;
        EXPECT_FALSE(besberechnung(e).post);
    }
    // The top-up belongs to A 2 to A 8 of the group chosen: grade R keeps its whole amount.
    Beseingabe r = eingabe(besschemar, 0, "15.03.1970", tabelle([](int) { return 150000; }, [](int z) { return 200000 + 100 * z; }));
    r.gebiet = 17;
    EXPECT_EQ(bespostext(besberechnung(r).postbetrag), "* 0,9756 bei Postnachfolgeunternehmen = 1.951,20");
}

TEST(Besoldungsueberleitung, TabellenzeilenJuniUndJuli) {
    Tarifsatz juni, juli;
    for (int i = 0; i < 11; ++i) juni.betraege[size_t(i)] = 250000 + 7000 * i;  // A 9: 11 steps
    juni.betraege[25] = 1234;
    for (int k = 0; k < 15; ++k) juli.betraege[size_t(k)] = 260000 + 9000 * k;
    juli.betraege[0] = 123450;  // 1.234,50 -> 1.235
    juli.betraege[8] = 123449;  // 1.234,49 -> 1.234 (transitional step to step 2: row 1)
    Bestabelle t = bestabellebilden(besschemaa, 9, juni, juli);
    EXPECT_TRUE(t.brauchbar()) << t.fehler;
    EXPECT_EQ(t.juli[0], 123500);
    EXPECT_EQ(t.juli[1], 123400);
    EXPECT_EQ(t.juli[2], 269000);   // step 2 from column 1
    EXPECT_EQ(t.juli[13], 386000);  // transitional step to step 8 from column 14
    EXPECT_EQ(t.juni[10], 320000);
    EXPECT_EQ(t.juniallgemeine, 1234);
    EXPECT_EQ(t.aufstockung, Festkomma{});

    struct Fall {
        const char* name;
        int schema, gruppe;
        std::function<void(Tarifsatz&, Tarifsatz&)> aendern;
        std::string fehler;
    };
    const Fall faelle[] = {
        {"Juni ohne Stufe 11", 0, 9, [](Tarifsatz& j, Tarifsatz&) { j.betraege[10] = 0; },
         "Die Besoldungstabelle Juni 2009 (Tarife/20096.ttt) enthält keine Werte für A 9."},
        {"Juni leer", 0, 11, [](Tarifsatz& j, Tarifsatz&) { j = {}; },
         "Die Besoldungstabelle Juni 2009 (Tarife/20096.ttt) enthält keine Werte für A 9."},
        {"Juli ohne eine Überleitungsstufe", 0, 9, [](Tarifsatz&, Tarifsatz& n) { n.betraege[12] = 0; },
         "Die Besoldungstabelle Juli 2009 (Tarife/20097.ttt) enthält keine Werte für A 9."},
        {"Juli nur mit Stufen", 0, 9, [](Tarifsatz&, Tarifsatz& n) { for (int k = 8; k < 15; ++k) n.betraege[size_t(k)] = 0; },
         "Die Besoldungstabelle Juli 2009 (Tarife/20097.ttt) enthält keine Werte für A 9."},
        {"Juli ohne Stufe 8", 0, 9, [](Tarifsatz&, Tarifsatz& n) { n.betraege[7] = 0; },
         "Die Besoldungstabelle Juli 2009 (Tarife/20097.ttt) enthält keine Werte für A 9."},
        {"Betrag über jeder Grenze", 0, 9, [](Tarifsatz& j, Tarifsatz&) { j.betraege[3] = 2000000000; },
         "Die Besoldungstabelle Juni 2009 (Tarife/20096.ttt) enthält keine Werte für A 9."},
        // The annexes give A 2 to A 5 no transitional steps to steps 2, 3, 4 and 8, A 6 none to step 8,
        // R 2 none to steps 2 and 3: their zeros are no gap.
        {"A 4 ohne Ü-Stufen 2, 3, 4, 8", 0, 2,
         [](Tarifsatz&, Tarifsatz& n) { for (int k : {8, 9, 10, 14}) n.betraege[size_t(k)] = 0; }, ""},
        {"A 5 m.D. ohne Ü-Stufen 2, 3, 4, 8", 0, 5,
         [](Tarifsatz&, Tarifsatz& n) { for (int k : {8, 9, 10, 14}) n.betraege[size_t(k)] = 0; }, ""},
        {"A 6 ohne Ü-Stufe 8", 0, 6, [](Tarifsatz&, Tarifsatz& n) { n.betraege[14] = 0; }, ""},
        {"A 6 ohne Ü-Stufe 7", 0, 6, [](Tarifsatz&, Tarifsatz& n) { n.betraege[13] = 0; },
         "Die Besoldungstabelle Juli 2009 (Tarife/20097.ttt) enthält keine Werte für A 6."},
        {"R 2 ohne Ü-Stufen 2, 3", 4, 1, [](Tarifsatz& j, Tarifsatz& n) {
             for (int i = 0; i < 12; ++i) j.betraege[size_t(i + 3)] = 400000 + 1000 * i;
             n.betraege[8] = n.betraege[9] = 0;
         }, ""},
        {"R 2 ohne Ü-Stufe 4", 4, 1, [](Tarifsatz& j, Tarifsatz& n) {
             for (int i = 0; i < 12; ++i) j.betraege[size_t(i + 3)] = 400000 + 1000 * i;
             n.betraege[10] = 0;
         }, "Die Besoldungstabelle Juli 2009 (Tarife/20097.ttt) enthält keine Werte für R 2."},
        {"R 1 mit Stufen ab Spalte 3 des Juni", 4, 0, [](Tarifsatz& j, Tarifsatz&) {
             j = {};
             for (int i = 0; i < 12; ++i) j.betraege[size_t(i + 3)] = 400000 + 1000 * i;
         }, ""},
    };
    for (const Fall& f : faelle) {
        Tarifsatz j = juni, n = juli;
        if (f.schema == besschemaa) j.betraege[11] = 330000;
        f.aendern(j, n);
        EXPECT_EQ(bestabellebilden(f.schema, f.gruppe, j, n).fehler, f.fehler) << f.name;
    }

    // A 4: the transitional steps it has not are cleared even where the table holds amounts; the top-up.
    t = bestabellebilden(besschemaa, 2, juni, juli);
    EXPECT_TRUE(t.brauchbar());
    for (int r : {1, 3, 5, 13}) EXPECT_EQ(t.juli[size_t(r)], 0) << r;
    EXPECT_EQ(t.aufstockung, Festkomma::ausroh(104200));
    // Grade R: the June steps from column 3, no job allowance from the table.
    Tarifsatz rjuni = juni;
    for (int i = 0; i < 12; ++i) rjuni.betraege[size_t(i + 3)] = 400000 + 1000 * i;
    t = bestabellebilden(besschemar, 0, rjuni, juli);
    EXPECT_EQ(t.juni[0], 400000);
    EXPECT_EQ(t.juni[11], 411000);
    EXPECT_EQ(t.juniallgemeine, 0);
}

TEST(Besoldungsueberleitung, AufstockungNurFuerA2BisA8) {
    // The list places name the grades of the program's pay-group list (sheet row 5): place 0 is
    // A 2 (there is no A 1), 3 and 4 are A 5 and A 6 of the einfacher Dienst, 5 and 6 the same
    // grades of the mittlerer Dienst.
    const std::pair<int, const char*> namen[] = {{0, "A 2"}, {2, "A 4"}, {3, "A 5"}, {4, "A 6"}, {5, "A 5"},
                                                 {6, "A 6"}, {8, "A 8"}, {9, "A 9"}, {20, "A 16"}};
    for (auto [gruppe, grad] : namen) EXPECT_EQ(besgradtext(besschemaa, gruppe), grad) << gruppe;
    EXPECT_EQ(bestabellebilden(besschemaa, 0, Tarifsatz{}, Tarifsatz{}).fehler,
              "Die Besoldungstabelle Juni 2009 (Tarife/20096.ttt) enthält keine Werte für A 2.");

    // § 2 Abs. 2 Satz 3 BesÜG adds 10,42 in A 2 to A 8: June 1.500,00 is 1.537,50 with the 2,5 %,
    // 1.548 euros with the 10,42 (1.547,92), 1.538 without.
    Tarifsatz juni, juli;
    for (int i = 0; i < 12; ++i) juni.betraege[size_t(i)] = 150000;
    for (int k = 0; k < 15; ++k) juli.betraege[size_t(k)] = 150000 + 500 * k;
    struct Fall {
        int gruppe;
        int64_t aufstockung;  // ten-thousandths of a euro
        int64_t betrag;       // euros
    };
    const Fall faelle[] = {{0, 104200, 1548}, {4, 104200, 1548}, {8, 104200, 1548}, {9, 0, 1538}, {11, 0, 1538}};
    for (const Fall& f : faelle) {
        const Bestabelle t = bestabellebilden(besschemaa, f.gruppe, juni, juli);
        ASSERT_TRUE(t.brauchbar()) << t.fehler;
        EXPECT_EQ(t.aufstockung.roh(), f.aufstockung) << f.gruppe;
        const Besergebnis r = besberechnung(eingabe(besschemaa, f.gruppe, "", t));
        EXPECT_EQ(r.ueberleitungsbetragohne, Festkomma::ausganzzahl(f.betrag)) << f.gruppe;
    }
    EXPECT_EQ(bestabellebilden(besschemar, 0, juni, juli).aufstockung, Festkomma{});
}

TEST(Besoldungsueberleitung, TabellenAusDenDateienNurLesen) {
    test::Tempordner ordner;
    const std::string vorher = datenpfad;
    datenpfad = ordner.pfad().string() + "/";
    Tarifsatz juni, juli;
    for (int i = 0; i < 12; ++i) juni.betraege[size_t(i)] = 250000 + 7000 * i;
    for (int k = 0; k < 15; ++k) juli.betraege[size_t(k)] = 260000 + 9000 * k;
    test::tariftabelleschreiben(ordner.pfad(), 2009, 7, {{1990, juli}});
    // June missing: no values, and no file appears.
    Bestabelle t = bestabellelesen(besschemaa, 9);
    EXPECT_EQ(t.fehler, "Die Besoldungstabelle Juni 2009 (Tarife/20096.ttt) enthält keine Werte für A 9.");
    EXPECT_FALSE(std::filesystem::exists(ordner.pfad() / "Tarife" / "20096.ttt"));
    // The federal row of A 9 m.D. at 1981 + 9; A 9 g.D. (record 1992) has none.
    test::tariftabelleschreiben(ordner.pfad(), 2009, 6, {{1990, juni}});
    t = bestabellelesen(besschemaa, 9);
    EXPECT_TRUE(t.brauchbar()) << t.fehler;
    EXPECT_EQ(t.juni[3], 271000);
    EXPECT_EQ(t.juli[14], 323000);
    EXPECT_FALSE(bestabellelesen(besschemaa, 11).brauchbar());
    datenpfad = vorher;
}

TEST(Besoldungsueberleitung, JunistufeAusDemDatum) {
    const Bestabelle t = standardtabelle();
    struct Fall {
        int schema, gruppe;
        const char* bda;
        int stufe;
        const char* erstes;   // BDA(1)
        const char* letztes;  // BDA(11)
    };
    const Fall faelle[] = {
        // 01.01.1992, 1994, 1996, 1998, 2001, 2004, 2007, 2010 ...: step 8
        {0, 16, "01.01.1990", 7, "01.01.1992", "01.01.2022"},
        // ... but A 4 has only 7 steps
        {0, 2, "01.01.1990", 6, "01.01.1992", "01.01.2022"},
        // a step that begins in July 2009 is not reached in June
        {0, 16, "01.07.2007", 0, "01.07.2009", "01.07.2039"},
        {0, 16, "30.06.2007", 1, "30.06.2009", "30.06.2039"},
        // the twelfth date in or before July 2009: step 12 from 01.07.2009
        {0, 16, "15.07.1977", 11, "15.07.1979", "01.07.2009"},
        {0, 16, "01.01.1970", 11, "01.01.1972", "01.07.2009"},
        // a seniority that begins after June 2009: step 1, not below
        {0, 16, "01.08.2009", 0, "01.08.2011", "01.08.2041"},
        // 29 February moved into a common year
        {0, 16, "29.02.2008", 0, "28.02.2010", "29.02.2040"},
        // grade R: from the first of the birth month at 27, every two years
        {4, 0, "15.03.1970", 6, "01.03.1999", "01.03.2019"},
        // invalid: no dates, step 1
        {0, 16, "31.02.1990", 0, "", ""},
        {0, 16, "", 0, "", ""},
    };
    for (const Fall& f : faelle) {
        const Besstufen s = besstufendaten(f.schema, f.gruppe, f.bda, t);
        EXPECT_EQ(s.stufe, f.stufe) << f.bda;
        EXPECT_EQ(s.daten[1], f.erstes) << f.bda;
        EXPECT_EQ(s.daten[11], f.letztes) << f.bda;
        for (int i = 0; i < 12; ++i) EXPECT_EQ(s.sichtbar[size_t(i)], i >= f.stufe) << f.bda << " " << i;
    }
    EXPECT_EQ(besstufendaten(0, 16, "01.01.1990", t).daten[8], "01.01.2010");
    EXPECT_EQ(besstufendaten(4, 0, "15.03.1970", t).daten[0], "01.03.1997");
    EXPECT_EQ(besstufendaten(0, 2, "01.01.1990", t).stufenzahl, 7);
    // Steps the group's June row lacks stay hidden.
    Bestabelle kurz = t;
    for (int i = 7; i < 12; ++i) kurz.juni[size_t(i)] = 0;
    EXPECT_FALSE(besstufendaten(0, 2, "01.01.2009", kurz).sichtbar[7]);
    EXPECT_EQ(besdatumplusjahre("15.03.2010", 3), "15.03.2013");
    EXPECT_EQ(besdatumplusjahre("29.02.2008", 4), "29.02.2012");
    EXPECT_EQ(besmonatsdifferenz("31.01.2009", "01.03.2009"), 2);
    EXPECT_EQ(besmonatsdifferenz("01.07.2009", "15.01.2009"), -6);
}

TEST(Besoldungsueberleitung, DatenDerJulizeilen) {
    struct Fall {
        const char* name;
        int schema, gruppe;
        const char* bda;
        std::function<int32_t(int)> juli;  // chosen so that the row `m` is reached
        int m;
        std::array<const char*, 15> daten;  // "-" = no date shown
    };
    // June 3.000,00 at step 1 gives 3.075 euros; the July rows reach it where wanted.
    auto ab = [](int m) { return [m](int r) { return r < m ? 300000 : 310000 + 1000 * r; }; };
    const char* s = "01.07.2009";
    const Fall faelle[] = {
        {"A 13 h.D. Zeile 0", 0, 16, "01.01.2009", ab(0), 0,
         {s, "-", "01.07.2011", "-", "01.07.2013", "-", "01.07.2016", "-", "01.07.2019", "-", "01.07.2023", "-", "01.07.2027", "-", "01.07.2031"}},
        // A 4, the next June step (01.08.2011) after row 2's date: the standard durations
        {"A 4 Zeile 0", 0, 2, "01.08.2009", ab(0), 0,
         {s, "-", "01.07.2011", "-", "01.07.2013", "-", "01.07.2016", "-", "01.07.2019", "-", "01.07.2022", "-", "01.07.2025", "-", "01.07.2028"}},
        // ... the next June step (01.01.2011) earlier: row 2 takes it, the later rows follow from it
        {"A 4 Zeile 0, Juni früher", 0, 2, "01.01.2009", ab(0), 0,
         {s, "-", "01.01.2011", "-", "01.01.2013", "-", "01.01.2016", "-", "01.01.2019", "-", "01.01.2022", "-", "01.01.2025", "-", "01.01.2028"}},
        // A transitional step in grade A: the next June date, then 3, 3 years and the standard ones
        {"A 13 h.D. Ü-Stufe 1", 0, 16, "01.01.2009", ab(1), 1,
         {"-", s, "01.01.2011", "-", "01.01.2013", "-", "01.01.2016", "-", "01.01.2019", "-", "01.01.2023", "-", "01.01.2027", "-", "01.01.2031"}},
        // A 9 m.D. at step 5: the transitional step to step 6 shown with the next June date
        {"A 9 Zeile 8", 0, 9, "01.01.2009", ab(8), 8,
         {"-", "-", "-", "-", "-", "-", "-", "-", s, "01.01.2011", "01.07.2013", "-", "01.07.2017", "-", "01.07.2021"}},
        // A 15, a transitional step: its next step skipped, the next June date leads to the one after
        {"A 15 Ü-Stufe 5", 0, 19, "01.01.2009", ab(5), 5,
         {"-", "-", "-", "-", "-", s, "-", "-", "01.01.2011", "-", "01.01.2015", "-", "01.01.2019", "-", "01.01.2023"}},
        // Grade R at a transitional step 9: row 10 without date, row 12 the next June date, row 14 four years on
        {"R 1 Ü-Stufe 9", 4, 0, "15.03.1970", ab(9), 9,
         {"-", "-", "-", "-", "-", "-", "-", "-", "-", s, "-", "-", "01.03.2011", "-", "01.07.2013"}},
        // Grade R at step 1: row 2 the next June date, then 3, 3, 3, 4, 4, 4 years
        {"R 2 Zeile 0", 4, 1, "15.03.1980", ab(0), 0,
         {s, "-", "01.03.2011", "-", "01.03.2014", "-", "01.03.2017", "-", "01.03.2020", "-", "01.03.2024", "-", "01.03.2028", "-", "01.03.2032"}},
        // R 2 from age step 3 (from 31, reached 01.03.2008) placed in step 2: step 3 on the next June
        // date, steps 4 and 5 a year sooner (§ 5 Abs. 1 Satz 4 BesÜG), step 6 after its full four
        // years, not three
        {"R 2 Lebensaltersstufe 3, Zeile 2", 4, 1, "15.03.1977", ab(2), 2,
         {"-", "-", s, "-", "01.03.2010", "-", "01.03.2012", "-", "01.03.2014", "-", "01.03.2018", "-", "01.03.2022", "-", "01.03.2026"}},
        // A 5 einfacher Dienst (place 3) placed in step 3, its June step 8 due on 01.02.2010: step 4
        // comes then, not three years on (§ 3 Abs. 1 Satz 3 BesÜG: A 2 to A 5 in any step) ...
        {"A 5 e.D. Zeile 4, Juni früher", 0, 3, "01.02.1993", ab(4), 4,
         {"-", "-", "-", "-", s, "-", "01.02.2010", "-", "01.02.2013", "-", "01.02.2016", "-", "01.02.2019", "-", "01.02.2022"}},
        // ... A 6 einfacher Dienst (place 4) only from step 7: from step 3 the ordinary three years
        {"A 6 e.D. Zeile 4, Juni früher", 0, 4, "01.02.1993", ab(4), 4,
         {"-", "-", "-", "-", s, "-", "01.07.2012", "-", "01.07.2015", "-", "01.07.2018", "-", "01.07.2021", "-", "01.07.2024"}},
        // A transitional step whose next June step (01.05.2013) lies beyond what an ordinary rise from
        // 1 July 2009 allows (step 1: two years): its step comes on 01.07.2011 at the latest
        // (§ 3 Abs. 2 Satz 1 BesÜG)
        {"A 13 h.D. Ü-Stufe 1, spätestens", 0, 16, "01.05.1989", ab(1), 1,
         {"-", s, "01.07.2011", "-", "01.07.2013", "-", "01.07.2016", "-", "01.07.2019", "-", "01.07.2023", "-", "01.07.2027", "-", "01.07.2031"}},
        // ... the same cap where A 15 skips the step after its transitional step (step 3: three years)
        {"A 15 Ü-Stufe 5, spätestens", 0, 19, "01.05.1989", ab(5), 5,
         {"-", "-", "-", "-", "-", s, "-", "-", "01.07.2012", "-", "01.07.2016", "-", "01.07.2020", "-", "01.07.2024"}},
        // From the final June step no further June step dates a transitional step: its step follows
        // when the experience time allows it (A 13: four years, A 4: three), not on a date past
        // the group's steps.
        {"A 13 h.D. Endstufe Juni, Ü-Stufe 8", 0, 16, "01.01.1970", ab(13), 13,
         {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", s, "01.07.2013"}},
        {"A 4 Endstufe Juni, Ü-Stufe 7", 0, 2, "01.01.1990", ab(11), 11,
         {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", s, "01.07.2012", "-", "01.07.2015"}},
        // ... and an A 9 at its final June step never reaches the transitional step to step 6
        {"A 9 Endstufe Juni, Zeile 8", 0, 9, "01.01.1970", ab(8), 8,
         {"-", "-", "-", "-", "-", "-", "-", "-", s, "-", "01.07.2013", "-", "01.07.2017", "-", "01.07.2021"}},
        // The final step: only its own date
        {"Endstufe", 0, 16, "01.01.2009", ab(14), 14,
         {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", s}},
        // No date in the window: the assignment as usual, no dates
        {"ohne BDA", 0, 16, "", ab(4), 4,
         {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    };
    for (const Fall& f : faelle) {
        Bestabelle t = tabelle([](int) { return 300000; }, f.juli);
        const Besergebnis r = besberechnung(eingabe(f.schema, f.gruppe, f.bda, t));
        ASSERT_EQ(r.neustufe, f.m) << f.name;
        for (int z = 0; z < 15; ++z) EXPECT_EQ(datumvon(r, z), f.daten[size_t(z)]) << f.name << " Zeile " << z;
        if (f.m > 0) {
            EXPECT_TRUE(r.zeilen[size_t(f.m - 1)].sichtbar) << f.name;  // the row below: caption and amount
        }
        for (int z = 0; z < f.m - 1; ++z) EXPECT_FALSE(r.zeilen[size_t(z)].sichtbar) << f.name << " " << z;
        if (f.m == 8) {
            EXPECT_EQ(r.zeilen[9].sichtbar, f.daten[9] != std::string("-")) << f.name;
        }
    }
}

TEST(Besoldungsueberleitung, VergleichBisZurEndstufe) {
    const Bestabelle t = standardtabelle();
    // The final June step (01.01.2041) begins after the final July row (01.07.2031).
    Beseingabe e = eingabe(besschemaa, 16, "01.01.2009", t);
    e.stellenzulage = Festkomma::ausroh(123400);
    Besergebnis r = besberechnung(e);
    ASSERT_EQ(r.neustufe, 0);
    EXPECT_EQ(r.vergleich.alteralt, "01.01.2041");
    EXPECT_EQ(r.vergleich.vergleichsende, "01.01.2041");
    EXPECT_EQ(r.vergleich.junidaten[0], "01.07.2009");
    EXPECT_EQ(r.vergleich.monatealt, (std::array<int, 13>{18, 24, 24, 24, 36, 36, 36, 36, 48, 48, 48, 0, 378}));
    EXPECT_EQ(r.vergleich.monateneu, (std::array<int, 16>{24, 0, 24, 0, 36, 0, 36, 0, 48, 0, 48, 0, 48, 0, 114, 378}));
    EXPECT_EQ(besvergleichtext(r.vergleich.betraegealt[13]), "4.664,52");  // 378 x 12,34
    EXPECT_EQ(besvergleichtext(r.vergleich.betraegealt[15]), "34.046,61");
    EXPECT_EQ(besvergleichtext(r.vergleich.ergebnis), "443.688,87");

    // The final July row (01.07.2029) begins after the final June step (01.01.2022).
    e = eingabe(besschemaa, 16, "01.01.1990", t);
    r = besberechnung(e);
    ASSERT_EQ(r.neustufe, 2);
    EXPECT_EQ(r.vergleich.vergleichsende, "01.07.2029");
    EXPECT_EQ(r.vergleich.monatealt, (std::array<int, 13>{0, 0, 0, 0, 0, 0, 0, 6, 48, 48, 48, 90, 240}));
    EXPECT_EQ(r.vergleich.monateneu[14], 0);
    EXPECT_EQ(r.vergleich.monateneu[15], 240);
    EXPECT_EQ(besvergleichtext(r.vergleich.ergebnis), "140.580,00");

    // A June step left hidden adds no amount though its months count.
    e.junisichtbar[8] = false;
    const Besergebnis ohne = besberechnung(e);
    EXPECT_EQ(ohne.vergleich.monatealt[8], 48);
    EXPECT_EQ(ohne.vergleich.betraegealt[8], Festkomma{});
    EXPECT_EQ(besvergleichtext(ohne.vergleich.ergebnis), "327.540,00");  // 48 x 3.800,00 x 1,025 less

    // Already at the final June step: only that step counts, from 1 July 2009 to the end.
    const Bestabelle ende = tabelle([](int) { return 300000; }, [](int r) { return r < 13 ? 300000 : 430000 + 1000 * (r - 13); });
    r = besberechnung(eingabe(besschemaa, 16, "01.01.1970", ende));
    ASSERT_EQ(r.neustufe, 13);
    EXPECT_EQ(r.vergleich.vergleichsende, "01.07.2013");
    EXPECT_EQ(r.vergleich.monatealt, (std::array<int, 13>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 48, 48}));
    EXPECT_EQ(r.vergleich.monateneu[13], 48);
    EXPECT_EQ(r.vergleich.monateneu[15], 48);
    EXPECT_EQ(besvergleichtext(r.vergleich.ergebnis), "58.800,00");  // 48 x (4.300,00 - 3.000,00 x 1,025)

    // Each run starts from nothing: the second run of the same inputs after another case is the first.
    const Besergebnis vorher = besberechnung(e);
    besberechnung(eingabe(besschemar, 0, "15.03.1970", t));
    const Besergebnis nachher = besberechnung(e);
    EXPECT_EQ(nachher.vergleich.ergebnis, vorher.vergleich.ergebnis);
    EXPECT_EQ(nachher.vergleich.monateneu, vorher.vergleich.monateneu);
}

TEST(Besoldungsueberleitung, TexteDesFensters) {
    EXPECT_EQ(beseurotext(Festkomma::ausroh(104200)), "10,42");
    EXPECT_EQ(beseurotext(int64_t(123456789)), "1.234.567,89");
    EXPECT_EQ(beseurotext(int64_t(-300)), "-3,00");
    EXPECT_EQ(beseurotext(int64_t(0)), "0,00");
    EXPECT_EQ(besvergleichtext(Festkomma::ausroh(5000)), "0,01");  // half a cent up
    EXPECT_EQ(besmonatstext(24), "x 24 =");
    EXPECT_EQ(besneustufentext(0), "Stufe 1");
    EXPECT_EQ(besneustufentext(1), "Überleitungsstufe zu Stufe 2");
    EXPECT_EQ(besneustufentext(13), "Überleitungsstufe zu Stufe 8");
    EXPECT_EQ(besneustufentext(14), "Stufe 8");
    EXPECT_EQ(besgradtext(0, 11), "A 9");
    EXPECT_EQ(besgradtext(4, 1), "R 2");
    EXPECT_EQ(bestabellensatz(0, 9), 1990);
    EXPECT_EQ(bestabellensatz(4, 1), 2020);
    EXPECT_TRUE(besueberleitbar(4, 1));
    EXPECT_FALSE(besueberleitbar(4, 2));
    EXPECT_FALSE(besueberleitbar(1, 0));
}

}  // namespace
}  // namespace soldara
