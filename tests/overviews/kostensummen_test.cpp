// The column rule of the annual totals over small month records, and the year rows, month totals
// and cost-centre blocks formed from them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "overviews/kostensummen.h"

namespace soldara {
namespace {

Monatssatz monat(int schema, const std::function<void(Monatssatz&)>& fuellen = {}) {
    Monatssatz m;
    m.fallkopf[3] = static_cast<int16_t>(schema);  // element 4
    m.zeilen[0] = 3850000;
    m.zeilen[1] = 3850000;
    if (fuellen) fuellen(m);
    return m;
}

// Every amount the rule may read, set to a distinct value.
void allesetzen(Monatssatz& m) {
    m.zeilen[22] = 100000;
    m.zeilen[31] = 7000;
    m.zeilen[5] = 500;
    m.zeilen[6] = 60;
    m.zeilen[32] = 320;
    for (int j : {0, 1, 2, 3}) m.arbeitgeberblock[static_cast<size_t>(j)] = 1000 * (j + 1);
    for (int j : {4, 5, 6, 23, 25}) m.arbeitgeberblock[static_cast<size_t>(j)] = j;
    m.arbeitgeberblock[29] = 290;
    m.arbeitgeberblock[30] = 300;
    m.fallkopf[33] = 8;  // element 34: top-up
    m.zeilen[34] = 3400;
    m.leistungsmerker[4] = 1;  // line 11
    m.monatsbetraege[4] = 1100;
}

TEST(Kostensummen, SpaltenregelNachDienstverhaeltnis) {
    const Stammsatz stamm;
    struct Fall {
        const char* was;
        int schema;
        Kostenzeile erwartet;
    };
    const Fall faelle[] = {
        {"Arbeiter", 26, {0, 0, 0, 0, 100000, 0, 0, 10000, 7525, 418, 117943, 3400, 590 + 7, 1100, 0, 0}},
        {"Angestellter 8", 8, {0, 0, 0, 100000, 0, 0, 10000, 0, 7525, 418, 117943, 3400, 597, 1100, 0, 1100}},
        // The employer bears a flat tax whatever the status (§ 40 Abs. 3 EStG): column 9 as above.
        {"Beamter", 3, {0, 0, 100000, 0, 0, 7000, 0, 0, 0, 418, 107418, 3400, 597, 1100, 1100, 0}},
        {"nicht belegt 7", 7, {0, 0, 100000, 0, 0, 7000, 0, 0, 0, 418, 107418, 3400, 597, 1100, 1100, 0}},
        {"Code 38", 38, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3400, 597, 1100, 0, 0}},
    };
    for (const Fall& f : faelle) {
        const Kostenzeile k = kostenmonatberechnen(monat(f.schema, allesetzen), stamm, 7);
        EXPECT_EQ(k, f.erwartet) << f.was;
        int64_t summe = 0;
        for (int n = 2; n <= 9; ++n) summe += k[static_cast<size_t>(n)];
        EXPECT_EQ(k[10], summe) << f.was;
    }
}

TEST(Kostensummen, SachbezuegeAufstockungUndLeistungsentgelt) {
    auto mitcode = [](const std::string& c0, const std::string& c2) {
        Stammsatz s;
        s.sonderregelcodes = {c0, "000000", c2, "000000", "000000"};
        return s;
    };
    struct Fall {
        const char* was;
        int option24, option34;
        std::string code24, code42;
        int64_t spalte11;
    };
    const Fall faelle[] = {
        {"Option 12, Code 1", 12, 0, "000001", "000000", 2400},
        {"Option 13", 13, 0, "000001", "000000", 0},
        {"Code 0", 12, 0, "000000", "000000", 0},
        {"Zeile 34 bei 7", 0, 7, "000000", "000000", 0},
        {"Zeile 34 bei 8", 0, 8, "000000", "000000", 3400},
        {"Zeile 42 als Aufwand", 0, 0, "000000", "000001", 4200},
    };
    for (const Fall& f : faelle) {
        const Monatssatz m = monat(10, [&](Monatssatz& s) {
            s.fallkopf[23] = static_cast<int16_t>(f.option24);
            s.fallkopf[33] = static_cast<int16_t>(f.option34);
            s.zeilen[24] = 2400;
            s.zeilen[34] = 3400;
            s.zeilen[42] = 4200;
        });
        EXPECT_EQ(kostenmonatberechnen(m, mitcode(f.code24, f.code42), 0)[11], f.spalte11) << f.was;
    }

    // The performance step at the case's part-time factor, and no share without a full-time week.
    EXPECT_EQ(leistungsstufenanteil(100000, 1925000, 3850000), 50000);
    EXPECT_EQ(leistungsstufenanteil(100001, 1925000, 3850000), 50001);  // 50000,5 a half up
    EXPECT_EQ(leistungsstufenanteil(100000, 1925000, 0), 0);
    const Monatssatz teilzeit = monat(10, [](Monatssatz& s) {
        s.zeilen[22] = 1;
        s.zeilen[1] = 1925000;
        s.zeilen[52] = 100000;
        s.leistungsmerker[0] = 1;
        s.leistungsmerker[1] = 1;  // line 8: not a performance line here
        s.monatsbetraege[1] = 999;
    });
    EXPECT_EQ(kostenmonatberechnen(teilzeit, Stammsatz{}, 0)[13], 50000);
    Monatssatz ohnewoche = teilzeit;
    ohnewoche.zeilen[0] = 0;
    EXPECT_EQ(kostenmonatberechnen(ohnewoche, Stammsatz{}, 0)[13], 0);
}

TEST(Kostensummen, InsolvenzgeldumlageAufGanzeCent) {
    insolvenzumlagesatz = Festkomma::ausganzzahl(410);
    struct Fall {
        int32_t basis;
        int32_t umlage;
    };
    constexpr Fall faelle[] = {{100000, 410}, {123456, 506}, {100125, 411}, {100250, 411}, {101220, 415}, {121000, 496}};
    for (const Fall& f : faelle) EXPECT_EQ(insolvenzgeldumlageberechnen(f.basis), f.umlage) << f.basis;
    // A base far beyond a 32-bit product.
    EXPECT_EQ(insolvenzgeldumlageberechnen(2000000000), 8200000);
    insolvenzumlagesatz = Festkomma::ausganzzahl(0);
    EXPECT_EQ(insolvenzgeldumlageberechnen(123456), 0);
    insolvenzumlagesatz = {};
}

// A case from hand-made month columns: `kosten` the month's personnel costs, `code` its centre.
Kostenfall fall(int nummer, const std::array<int, 12>& codes, int64_t kosten, int schema = 10) {
    Kostenfall f;
    f.fall = nummer;
    f.name = "Fall " + std::to_string(nummer);
    f.kostenstelle = codes;
    for (size_t m = 0; m < 12; ++m) {
        Monatssatz s = monat(schema, [&](Monatssatz& x) {
            x.zeilen[22] = static_cast<int32_t>(kosten);
            x.leistungsmerker[4] = 1;
            x.monatsbetraege[4] = 100;
        });
        f.monate[m] = kostenmonatberechnen(s, Stammsatz{}, 0);
    }
    return f;
}

TEST(Kostensummen, JahreszeileMitBeamtenUndAngestelltenmonaten) {
    Kostenfall f = fall(1, {}, 1000, 3);
    const Kostenfall angestellt = fall(1, {}, 1000, 10);
    for (size_t m = 6; m < 12; ++m) f.monate[m] = angestellt.monate[m];
    const Kostenzeile j = jahreszeile(f);
    EXPECT_EQ(j[2], 6000);
    EXPECT_EQ(j[3], 6000);
    EXPECT_EQ(j[13], 1200);
    EXPECT_EQ(j[14], 1200);
    EXPECT_EQ(j[15], 1200);
    const Kostenzeile arbeiter = jahreszeile(fall(2, {}, 1000, 26));
    EXPECT_EQ(arbeiter[14] + arbeiter[15], 0);
}

TEST(Kostensummen, BloeckeZaehlenJedenMonatBeiSeinerKostenstelle) {
    Kostenbestand b;
    b.faelle.push_back(fall(1, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 1000));  // from March at 2
    b.faelle.push_back(fall(2, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 500));
    b.faelle.push_back(fall(3, {}, 0));      // no costs, no centre
    b.faelle.push_back(fall(4, {}, -300));   // negative costs, no centre
    b.faelle.push_back(fall(5, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 200));

    const Kostenblock eins = kostenblockbilden(b, 1, false);
    ASSERT_EQ(eins.reihen.size(), 1u);
    EXPECT_EQ(eins.reihen[0].werte[10], 2000);
    const Kostenblock zwei = kostenblockbilden(b, 2, false);
    ASSERT_EQ(zwei.reihen.size(), 2u);
    EXPECT_EQ(zwei.reihen[0].werte[10], 10000);
    EXPECT_EQ(zwei.summe[10], 16000);
    // Without a centre: neither the zero nor the negative case joins; shown blank, both do by December.
    EXPECT_TRUE(kostenblockbilden(b, 0, false).reihen.empty());
    EXPECT_EQ(kostenblockbilden(b, 0, true).reihen.size(), 2u);

    // The blocks of all centres add up to the year total of the cases that join them; formed in
    // one pass they are the blocks formed one by one.
    const Monatstafel alle = monatstafelbilden(b);
    const std::vector<Kostenblock> einpass = kostenbloeckebilden(b);
    ASSERT_EQ(einpass.size(), static_cast<size_t>(kostenstelleneintraege));
    int64_t bloecke = 0;
    for (int s = 0; s < kostenstelleneintraege; ++s) {
        const Kostenblock einzeln = kostenblockbilden(b, s, false);
        const Kostenblock& gemeinsam = einpass[static_cast<size_t>(s)];
        EXPECT_EQ(gemeinsam.kostenstelle, s);
        EXPECT_EQ(gemeinsam.summe, einzeln.summe) << s;
        ASSERT_EQ(gemeinsam.reihen.size(), einzeln.reihen.size()) << s;
        for (size_t i = 0; i < einzeln.reihen.size(); ++i) {
            EXPECT_EQ(gemeinsam.reihen[i].fall, einzeln.reihen[i].fall) << s;
            EXPECT_EQ(gemeinsam.reihen[i].werte, einzeln.reihen[i].werte) << s;
        }
        bloecke += einzeln.summe[10];
    }
    EXPECT_EQ(bloecke, alle.summe[10] + 3600);  // the negative case is in no block
    EXPECT_EQ(alle.summe[10], 2000 + 10000 + 6000 - 3600 + 2400);
    int64_t monate = 0;
    for (const auto& m : alle.monate) monate += m[10];
    EXPECT_EQ(monate, alle.summe[10]);
    // One centre's months: case 1 only from March.
    EXPECT_EQ(monatstafelbilden(b, 2).monate[1][10], 500);
    EXPECT_EQ(monatstafelbilden(b, 2).monate[2][10], 1500);

    // Case order: "unterdrücken" leaves out exactly the zero case.
    EXPECT_EQ(fallreihenbilden(b, false).size(), 4u);
    EXPECT_EQ(fallreihenbilden(b, true).size(), 5u);

    const auto akk = akkumulieren(alle.monate);
    EXPECT_EQ(akk[2][10], alle.monate[0][10] + alle.monate[1][10] + alle.monate[2][10]);
    EXPECT_EQ(akk[11][10], alle.summe[10]);
}

}  // namespace
}  // namespace soldara
