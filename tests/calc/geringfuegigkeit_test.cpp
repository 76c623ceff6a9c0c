// The one decision whether a job is marginal (§ 8 Abs. 1 Nr. 1 SGB IV, 400,00 euros a month in
// 2011), made for each month forward: the pay that holds in the month with the certain one-time
// payments spread over the months with pay; a raise acts from its month on; an excess in at most
// two months of twelve occasional, the third month not marginal.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "calc/geringfuegigkeit.h"
#include "common/arbeitsstand.h"

namespace soldara {
namespace {

struct Abweichung {
    int monat;  // 1 to 12; 0 to -11 the year before (0 its December)
    Geringfuegigkeitsmonat m;
};

struct Fall {
    const char* name;
    int64_t regel;  // every month of the working year, cents
    std::initializer_list<Abweichung> abweichungen;
    const char* geringfuegig;  // month by month: 'j' marginal, 'n' not
};

TEST(Geringfuegigkeit, VorausschauendJeMonat) {
    arbeitsjahr = 2011;
    const Fall faelle[] = {
        {"400 jeden Monat", 40000, {}, "jjjjjjjjjjjj"},
        {"400,01 jeden Monat", 40001, {}, "nnnnnnnnnnnn"},
        {"ab Juli 450", 40000, {{7, {45000}}, {8, {45000}}, {9, {45000}}, {10, {45000}}, {11, {45000}}, {12, {45000}}},
         "jjjjjjnnnnnn"},
        {"450 im Maerz, Juli, Oktober", 40000, {{3, {45000}}, {7, {45000}}, {10, {45000}}}, "jjjjjjjjjnjj"},
        {"vier Mal darueber", 40000, {{3, {45000}}, {5, {45000}}, {7, {45000}}, {10, {45000}}}, "jjjjjjnjjnjj"},
        {"sichere 300 im Dezember", 40000, {{12, {70000, 30000, 0}}}, "nnnnnnnnnnnn"},
        {"Jubilaeum 300 im Dezember", 40000, {{12, {70000, 0, 30000}}}, "jjjjjjjjjjjj"},
        {"380 und sichere 120", 38000, {{11, {50000, 12000, 0}}}, "jjjjjjjjjjjj"},
        {"ab Juli 400, September 450", 40000,
         {{1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}, {9, {45000}}}, "jjjjjjjjjjjj"},
        // The year before's excesses count in the twelve months ending with the month judged.
        {"zwei im Vorjahr", 40000, {{-3, {45000}}, {-1, {45000}}, {3, {45000}}}, "jjnjjjjjjjjj"},
        {"zwei im Vorjahr, lange her", 40000, {{-10, {45000}}, {-9, {45000}}, {3, {45000}}}, "jjjjjjjjjjjj"},
        {"ohne Entgelt", 0, {}, "jjjjjjjjjjjj"},
    };
    for (const Fall& f : faelle) {
        Geringfuegigkeitsverlauf v{};
        // The year before as the working year runs, where a case names none.
        for (int t = 0; t < 24; ++t) v[static_cast<size_t>(t)] = {f.regel, 0, 0};
        for (const Abweichung& a : f.abweichungen) v[static_cast<size_t>(11 + a.monat)] = a.m;
        const std::array<Geringfuegigkeitsbefund, 12> jahr = geringfuegigkeitdesjahres(v, 40000);
        std::string ergebnis;
        for (const Geringfuegigkeitsbefund& b : jahr) ergebnis += b.geringfuegig ? 'j' : 'n';
        EXPECT_EQ(ergebnis, f.geringfuegig) << f.name;
        // Each month reads what comes after it only for the forecast: a month decided alone is
        // decided as in the year.
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(geringfuegigkeitbeurteilen(v, m, 40000), jahr[static_cast<size_t>(m - 1)]) << f.name << m;
    }
}

TEST(Geringfuegigkeit, TexteNennenMonateUndGrund) {
    arbeitsjahr = 2011;
    Geringfuegigkeitsverlauf v{};
    for (int t = 12; t < 24; ++t) v[static_cast<size_t>(t)] = {40000, 0, 0};
    for (int m : {3, 7, 10}) v[static_cast<size_t>(11 + m)] = {45000, 0, 0};
    std::array<Geringfuegigkeitsbefund, 12> jahr = geringfuegigkeitdesjahres(v, 40000);
    EXPECT_EQ(geringfuegigkeitjahrestext(jahr),
              "Im Oktober ist die Beschäftigung nicht geringfügig. Im Oktober übersteigt das Arbeitsentgelt von 450,00 EURO die "
              "Grenze der geringfügigen Beschäftigung von 400,00 EURO zum dritten Mal innerhalb von zwölf Monaten (März, Juli "
              "und Oktober). Nur bis zu 2 gelegentliche Überschreitungen im Jahr lassen die Beschäftigung geringfügig (§ 8 Abs. 1 "
              "Nr. 1 SGB IV); deshalb ist der Oktober nicht geringfügig.");
    EXPECT_NE(geringfuegigkeitbefundtext(jahr[6]).find("gelegentlich und nicht vorhersehbar (März und Juli"), std::string::npos);

    // A certain payment in December: every month, with what it counted.
    for (int t = 12; t < 24; ++t) v[static_cast<size_t>(t)] = {40000, 0, 0};
    v[23] = {70000, 30000, 0};
    jahr = geringfuegigkeitdesjahres(v, 40000);
    const std::string text = geringfuegigkeitjahrestext(jahr);
    EXPECT_EQ(text, "In den Monaten Januar bis Dezember ist die Beschäftigung nicht geringfügig. Das regelmäßige Arbeitsentgelt "
                    "von 400,00 EURO und mit den sicher zu erwartenden Einmalzahlungen des Jahres (300,00 EURO, verteilt auf 12 "
                    "Monate mit Entgelt) 425,00 EURO übersteigt ab Januar auf Dauer die Grenze der geringfügigen Beschäftigung von "
                    "400,00 EURO; im Januar ist die Beschäftigung deshalb nicht geringfügig (§ 8 Abs. 1 Nr. 1 SGB IV).");
    // A raise: from its month, the months before staying marginal.
    for (int t = 18; t < 24; ++t) v[static_cast<size_t>(t)] = {45000, 0, 0};
    v[23] = {45000, 0, 0};
    jahr = geringfuegigkeitdesjahres(v, 40000);
    EXPECT_NE(geringfuegigkeitbefundtext(jahr[9]).find("übersteigt ab Juli auf Dauer die Grenze der geringfügigen Beschäftigung von "
                                                       "400,00 EURO; im Oktober ist die Beschäftigung deshalb nicht geringfügig (§ 8 "
                                                       "Abs. 1 Nr. 1 SGB IV). Für die Monate vor Juli bleibt es bei der Geringfügigkeit"),
              std::string::npos)
        << geringfuegigkeitbefundtext(jahr[9]);
    // A jubilee payment is named as not counted.
    for (int t = 12; t < 24; ++t) v[static_cast<size_t>(t)] = {40000, 0, 0};
    v[23] = {70000, 0, 30000};
    EXPECT_NE(geringfuegigkeitbefundtext(geringfuegigkeitbeurteilen(v, 12, 40000)).find("Die Einmalzahlung von 300,00 EURO im Dezember zählt nicht"),
              std::string::npos);
    EXPECT_EQ(monatsfolgetext({1, 3, 7, 8, 9, 10, 11, 12}), "Januar, März und Juli bis Dezember");
}

}  // namespace
}  // namespace soldara
