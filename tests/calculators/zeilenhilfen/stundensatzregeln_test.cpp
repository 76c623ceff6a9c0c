// The rules of the allowance assistant's hourly-rate panel: the pay table a month choice reads,
// the steps each rate starts from, the rate of a salary and the regulations named per scheme.

#include "calculators/zeilenhilfen/stundensatzregeln.h"

#include <gtest/gtest.h>

namespace soldara {
namespace {

// Two steps are tested as a chain: satzmonatswahl settles on a valid choice, and satztabellenmonat
// turns it into year and month, here for 2011. The month of the case counts from 0 for January.
TEST(Stundensatzregeln, Tabellenmonat) {
    struct Fall {
        const char* was;
        int fallmonat, wahl;
        Tabellenmonat erwartet;
    };
    // Choices run from 22200 to 22213, fourteen months from November of the year before to
    // December, so 22205 is the sixth entry, April. Without a valid choice the table two months
    // before the case month is read: for month 5, June, that is April as well.
    const Fall faelle[] = {
        {"January without a choice: November of the year before", 0, 0, {2010, 11}},
        {"February: December of the year before", 1, 0, {2010, 12}},
        {"March: January", 2, 0, {2011, 1}},
        {"December: October", 11, 0, {2011, 10}},
        {"a stored choice stands", 0, 22205, {2011, 4}},
        {"the last entry is December", 4, 22213, {2011, 12}},
        {"the first entry is November before", 7, 22200, {2010, 11}},
        {"a choice past the list falls back to the default", 5, 22214, {2011, 4}},
        {"a damaged choice below the list as well", 5, 22199, {2011, 4}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(satztabellenmonat(2011, satzmonatswahl(f.fallmonat, f.wahl)), f.erwartet) << f.was;
}

TEST(Stundensatzregeln, Vorwahl) {
    struct Fall {
        int schema, gruppe, eigene;
        std::array<int, 3> erwartet;  // overtime, extra work, time allowances
    };
    // In scheme 11 extra work keeps the person's own step, while overtime may be capped: in group
    // 3 step 5 becomes 3, but step 2 stays 2. Group 15 lowers overtime to 1. The time allowances
    // there follow the group and not the own step: 2 in groups 3, 15 and 19, 0 in groups 16 and
    // 18, and -1 without a group.
    const Fall faelle[] = {
        {0, 5, 6, {6, 6, 6}},     {7, 0, 2, {2, 2, 2}},      {9, 3, 4, {4, 4, 4}},     {10, 8, 5, {5, 5, 2}},
        {12, 3, 0, {0, 0, 2}},    {21, 0, 1, {1, 1, 2}},     {11, 3, 5, {3, 5, 2}},    {11, 3, 2, {2, 2, 2}},
        {11, 19, 5, {3, 5, 2}},   {11, 15, 5, {1, 5, 2}},    {11, 16, 4, {1, 4, 0}},   {11, 18, 4, {1, 4, 0}},
        {11, -1, 5, {-1, 5, -1}}, {13, 14, 5, {5, 5, 2}},    {13, 17, 5, {1, 5, 2}},   {13, 19, 5, {-1, 5, 2}},
        {22, 0, 3, {0, 3, 0}},    {23, 0, 3, {0, 3, 0}},     {24, 2, 3, {-1, 3, 0}},   {25, 0, 3, {-1, -1, -1}},
        {27, 0, 3, {-1, -1, -1}}, {28, 0, 3, {3, 3, 3}},     {32, 0, 3, {3, 3, 3}},    {33, 0, 3, {3, 3, 0}},
        {37, 0, 3, {3, 3, 0}},
    };
    for (const Fall& f : faelle) {
        // Only the steps are filled in; the comparison takes the whole value, so anything else in
        // it has to come back at its default.
        Stufenvorwahl v;
        v.stufe = f.erwartet;
        EXPECT_EQ(satzstufenvorwaehlen(f.schema, f.gruppe, f.eigene), v) << f.schema << "/" << f.gruppe << "/" << f.eigene;
    }
}

// TVöD § 24 Abs. 3: the monthly pay over 4.348 weeks of 38.5 hours.
TEST(Stundensatzregeln, SatzEinesGehalts) {
    // The divisor is 167.398 hours. 300000 cents give 1792.13 and round down to 1792, 300080 give
    // 1792.61 and round up to 1793.
    const double stunden = 4.348 * 38.5;
    EXPECT_EQ(gehaltsstundensatz(300000, stunden), 1792);
    EXPECT_EQ(gehaltsstundensatz(300080, stunden), 1793);
    EXPECT_EQ(gehaltsstundensatz(250000, stunden), 1493);
    EXPECT_EQ(gehaltsstundensatz(1005, 2.0), 503) << "half a cent goes up";
    // Zero or negative hours give a rate of 0 instead of a division.
    EXPECT_EQ(gehaltsstundensatz(300000, 0), 0);
    EXPECT_EQ(gehaltsstundensatz(300000, -1), 0);
}

// Each result holds one entry per frame, for overtime, extra work and time allowances, with a
// button label, a page key and an explaining text. Labels are compared in full, so even the comma
// that separates the two Caritas labels matters.
TEST(Stundensatzregeln, Vorschriften) {
    const auto beamte = vorschrifthinweise(3, 0);
    EXPECT_EQ(beamte[ueberstundenrahmen].knopf, "§ 4 Mehrarbeitsvergütungsverordnung");
    EXPECT_EQ(beamte[ueberstundenrahmen].seite, "@marbv4");
    EXPECT_TRUE(beamte[ueberstundenrahmen].text.starts_with("Für Beamte sind die Mehrarbeitsvergütungen"));
    EXPECT_EQ(beamte[mehrarbeitsrahmen].knopf, "Mehrarbeitsvergütungsverordnung");
    EXPECT_EQ(beamte[mehrarbeitsrahmen].text, "Bei Beamten wird nicht zwischen Mehrarbeitsstunden und Überstunden unterschieden.");
    EXPECT_EQ(beamte[zeitzuschlagsrahmen].seite, "@ezulv4");

    const auto caritas = vorschrifthinweise(8, 0);
    EXPECT_EQ(caritas[ueberstundenrahmen].knopf, "AVR Caritas, Anlage 6a");
    EXPECT_EQ(caritas[zeitzuschlagsrahmen].knopf, "AVR Caritas Anlage 6a");
    EXPECT_EQ(caritas[zeitzuschlagsrahmen].text, "");

    // Groups 19 and 20 of scheme 13 both leave the allowance frame empty, yet their overtime
    // frames name different agreements. A change to one group must not carry over to its
    // neighbour.
    const auto gruppe19 = vorschrifthinweise(13, 19);
    EXPECT_EQ(gruppe19[ueberstundenrahmen].knopf, "§ 7 TVöD");
    EXPECT_EQ(gruppe19[mehrarbeitsrahmen].knopf, "§ 8 TVöD");
    EXPECT_EQ(gruppe19[zeitzuschlagsrahmen], Vorschrifthinweis{});
    EXPECT_EQ(vorschrifthinweise(13, 20)[zeitzuschlagsrahmen], Vorschrifthinweis{});
    EXPECT_EQ(vorschrifthinweise(13, 20)[ueberstundenrahmen].knopf, "§ 11 TV-Ärzte/VKA");

    // These searches pin the spacing and dots of the texts: two blanks after EG IV, four dots in
    // scheme 33 and five in scheme 10. The words on both sides fix the count, so a tidied or
    // shared text would fail here.
    EXPECT_NE(vorschrifthinweise(13, 16)[zeitzuschlagsrahmen].text.find("EG IV  ist die höchste"), std::string::npos);
    EXPECT_NE(vorschrifthinweise(33, 0)[zeitzuschlagsrahmen].text.find("je Stunde .... % des"), std::string::npos);
    EXPECT_NE(vorschrifthinweise(10, 0)[zeitzuschlagsrahmen].text.find("je Stunde ..... % des"), std::string::npos);
    EXPECT_EQ(vorschrifthinweise(11, 16)[zeitzuschlagsrahmen].knopf, "§ 8 TV-Ärzte");
    EXPECT_EQ(vorschrifthinweise(11, 20)[ueberstundenrahmen].knopf, "§ 8 TV-L");
    EXPECT_EQ(vorschrifthinweise(22, 0)[zeitzuschlagsrahmen].seite, "@tvv10");
    EXPECT_EQ(vorschrifthinweise(29, 0)[mehrarbeitsrahmen].seite, "");
    EXPECT_TRUE(vorschrifthinweise(29, 0)[mehrarbeitsrahmen].text.starts_with("§ 35 Abs. 3 BAT"));
    // In these cases all three frames stay empty. Scheme 11 does so with group -1, whereas its
    // groups 16 and 20 above do name regulations; the other schemes are asked with group 0.
    for (int schema : {11, 24, 25, 31, 36}) {
        const int gruppe = schema == 11 ? -1 : 0;
        for (const auto& h : vorschrifthinweise(schema, gruppe)) EXPECT_EQ(h, Vorschrifthinweis{}) << schema;
    }
}

}  // namespace
}  // namespace soldara
