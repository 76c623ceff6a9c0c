#include "calc/svklassifikation.h"

#include <gtest/gtest.h>

#include "calc/rechenstand.h"

namespace soldara {
namespace {

Festkomma euro(int64_t cent) { return Festkomma::ausganzzahl(cent) / 100; }

// A person with the defaults a user meets first, changed per case.
struct Eingabe {
    int hauptart = 0;
    int64_t haupt = 0;  // cents
    int64_t loh1 = 0, loh2 = 0;
    int mon1 = 12, mon2 = 12;
    int64_t url1 = 0, wei1 = 0;
    int kvart = 0;
    bool priv1 = false, rvverzicht = false;
    int kasse = 5, kvoption = 98, steuer = 1;
};

struct Ergebnis {
    Svzustand z;
    Svanzeige a;
    Svfall f;
};

Ergebnis klassifizieren(const Eingabe& e) {
    rechenstandzuruecksetzen();
    for (auto& monat : kvsatztabelle[0]) monat.fill(Festkomma::ausganzzahl(1490));
    kvsatztabelle[0][0][7] = Festkomma{};  // fund 7 has no rate
    Ergebnis r;
    r.z.hauptart = e.hauptart;
    r.z.hauptentgelt = euro(e.haupt);
    r.z.monatslohn[1] = euro(e.loh1);
    r.z.monatslohn[2] = euro(e.loh2);
    r.z.monate[1] = e.mon1;
    r.z.monate[2] = e.mon2;
    r.z.urlaubsgeld[1] = euro(e.url1);
    r.z.weihnachtsgeld[1] = euro(e.wei1);
    r.z.kvart = e.kvart;
    r.z.privathaushalt[1] = e.priv1;
    r.z.rvverzicht = e.rvverzicht;
    r.f = {e.steuer, e.kvoption, e.kasse, 0};
    svzentrum(r.z, r.a, r.f);
    return r;
}

std::array<int, 5> codes(const Svzustand& z, int c) {
    const auto& s = z.svcodes[static_cast<size_t>(c)];
    return {s[36], s[37], s[38], s[39], s[40]};
}

TEST(Svklassifikation, HauptbeschaeftigungUnterDerGrenzeWirdRechtsGeprueft) {
    auto r = klassifizieren({.hauptart = 0, .haupt = 35000});
    EXPECT_EQ(r.z.hauptentgelt, Festkomma{});
    EXPECT_TRUE(r.a.vielleicht[0]);
    EXPECT_NE(r.a.vielleichttext[0].find("unter 400,01 Euro"), std::string::npos);
}

TEST(Svklassifikation, JahreszahlenUndGesamtentgelt) {
    // No main job, 380 x 12 + 40 + 200: exactly 400.00 on average is still a minor job.
    auto r = klassifizieren({.hauptart = 12, .haupt = 0, .loh1 = 38000, .url1 = 4000, .wei1 = 20000});
    EXPECT_EQ(r.z.jahressumme[1], euro(480000));
    EXPECT_EQ(r.z.monatsdurchschnitt[1], euro(40000));
    EXPECT_EQ(r.z.gesamtentgelt, Festkomma{});
    EXPECT_EQ(codes(r.z, 3), (std::array<int, 5>{53, 126, 4, 2, 2}));
    EXPECT_TRUE(r.a.lstinfo);
    EXPECT_EQ(r.z.lstinfoart, 1);

    // 450 a month without a main job: the sliding zone of one job.
    r = klassifizieren({.hauptart = 12, .loh1 = 45000});
    EXPECT_EQ(r.z.gesamtentgelt, euro(45000));
    EXPECT_EQ(r.z.gleitzonenart, 1);
    EXPECT_EQ(codes(r.z, 3), (std::array<int, 5>{1, 128, 7, 7, 3}));

    // A main job keeps the single minor job apart; the later ones are added.
    r = klassifizieren({.hauptart = 0, .haupt = 150000, .loh1 = 30000});
    EXPECT_EQ(r.z.gesamtentgelt, euro(150000));
    EXPECT_EQ(codes(r.z, 1), (std::array<int, 5>{1, 98, 0, 0, 0}));
    EXPECT_EQ(codes(r.z, 3), (std::array<int, 5>{53, 126, 4, 2, 2}));
    r = klassifizieren({.hauptart = 0, .haupt = 150000, .loh1 = 30000, .loh2 = 20000});
    EXPECT_EQ(r.z.gesamtentgelt, euro(170000));
    EXPECT_EQ(codes(r.z, 4), (std::array<int, 5>{48, 98, 0, 0, 2}));
}

TEST(Svklassifikation, GleitzonenartAnDenNahenGrenzen) {
    struct Fall { int64_t loh1, loh2; int art; };
    constexpr Fall faelle[] = {{30000, 10005, 1}, {30000, 10010, 2}, {40005, 0, 2}, {40000, 0, 1}};
    for (auto f : faelle) {
        auto r = klassifizieren({.haupt = 150000, .loh1 = f.loh1, .loh2 = f.loh2});
        EXPECT_EQ(r.z.gleitzonenart, f.art) << f.loh1 << " + " << f.loh2;
    }
}

TEST(Svklassifikation, KrankenversicherungscodesNachStatusUndKasse) {
    // Self-payer at 14.90 %: the subsidy code beside the rate code, PV 1.
    auto r = klassifizieren({.haupt = 150000, .kvart = 2});
    EXPECT_EQ(codes(r.z, 1)[1], 99);
    EXPECT_EQ(codes(r.z, 1)[2], 1);
    r = klassifizieren({.hauptart = 12, .loh1 = 45000, .kvart = 2});
    EXPECT_EQ(codes(r.z, 3)[1], 99);
    EXPECT_EQ(codes(r.z, 3)[2], 1);
    // Several jobs in the sliding zone: the special calculation.
    r = klassifizieren({.hauptart = 12, .loh1 = 30000, .loh2 = 20000, .kvart = 2});
    EXPECT_EQ(r.z.gleitzonenart, 2);
    EXPECT_EQ(codes(r.z, 4)[1], 129);
    EXPECT_EQ(codes(r.z, 4)[2], 8);
    // Privately insured: exempt in every column.
    r = klassifizieren({.haupt = 150000, .loh1 = 30000, .kvart = 3});
    EXPECT_EQ(codes(r.z, 1)[1], 123);
    EXPECT_EQ(codes(r.z, 3)[1], 123);
    // Fund 34 writes 126 into the case and gives it wherever the code is fetched.
    r = klassifizieren({.haupt = 150000, .kasse = 34});
    EXPECT_EQ(r.f.kvoption, 126);
    EXPECT_EQ(codes(r.z, 1)[1], 126);
    // A fund without a rate: 0 for the contribution, 1 in the one-job sliding zone.
    r = klassifizieren({.haupt = 150000, .kasse = 7, .kvoption = 40});
    EXPECT_EQ(codes(r.z, 1)[1], 0);
    r = klassifizieren({.hauptart = 12, .loh1 = 45000, .kvart = 2, .kasse = 7});
    EXPECT_EQ(codes(r.z, 3)[1], 1);
}

TEST(Svklassifikation, PrivathaushaltUndRentner) {
    auto r = klassifizieren({.hauptart = 12, .loh1 = 30000, .priv1 = true, .rvverzicht = true});
    EXPECT_EQ(codes(r.z, 3)[1], 127);
    EXPECT_EQ(codes(r.z, 3)[3], 12);
    // An old-age pensioner over 65 with later minor jobs in the sliding zone.
    r = klassifizieren({.hauptart = 7, .haupt = 0, .loh1 = 30000, .loh2 = 20000});
    EXPECT_EQ(codes(r.z, 4)[2], 4);
    EXPECT_EQ(codes(r.z, 4)[3], 6);
    EXPECT_EQ(codes(r.z, 4)[4], 5);
}

TEST(Svklassifikation, KurzfristigeBeschaeftigungUndSpaeteSpalte) {
    Eingabe e{.haupt = 150000};
    auto r = klassifizieren(e);
    EXPECT_EQ(codes(r.z, 2), (std::array<int, 5>{48, 123, 4, 1, 2}));
    EXPECT_TRUE(r.a.uebertrag[1]);
    // Longer than two months or fifty days: not a short-term minor job, no transfer.
    Svzustand z;
    z.hauptart = 0;
    z.hauptentgelt = euro(150000);
    z.kurzart = 2;
    Svanzeige a;
    Svfall f{1, 98, 5, 0};
    svzentrum(z, a, f);
    EXPECT_TRUE(a.vielleicht[1]);
    EXPECT_FALSE(a.uebertrag[1]);
    EXPECT_EQ(codes(z, 2)[1], 0);
    // Without months of the first minor job the later ones are covered and cleared.
    r = klassifizieren({.haupt = 150000, .loh1 = 30000, .loh2 = 20000, .mon1 = 0});
    EXPECT_TRUE(r.a.deckel2);
    EXPECT_EQ(r.z.monatslohn[2], Festkomma{});
    EXPECT_EQ(r.z.monate[2], 0);
}

}  // namespace
}  // namespace soldara
