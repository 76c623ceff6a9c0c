// The fixed maps of the BAT pay-group catalogue: categories, start grades, index records and
// the link records behind the grades' text pages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/batkatalog.h"

namespace soldara {
namespace {

// Checks the lookups that lead from a chart number to the records of a pay grade. `batkategorie`
// turns catalogue and chart into a category with its title and button flags, `batstartgruppe`
// gives the preset position, and category and position together select the index record; the link
// record needs the chart as well. `knoepfe` lists the set flags in ascending order, so the
// expected lists must be ascending too. A position has a meaning only within its catalogue.
std::vector<int> knoepfe(const Batkategorie& k) {
    std::vector<int> p;
    for (int i = 0; i < 18; ++i)
        if (k.knoepfe[static_cast<size_t>(i)]) p.push_back(i);
    return p;
}

TEST(Batkatalog, KategorieStartUndIndexsatz) {
    struct Fall {
        Batkatalog katalog;
        int schaubild;
        int kategorie;
        std::string titelanfang;
        std::vector<int> knoepfe;
        int start;
        int indexsatz;  // of the start grade; 0 none
    };
    using enum Batkatalog;
    // Chart 12 shows how the catalogues part: both give category 24, but bundlaender starts at
    // position 10 with index record 107, gemeinden at 8 with record 106.
    const Fall faelle[] = {
        {bundlaender, 12, 24, "Sozialarbeiter", {7, 8, 10, 11, 12, 14}, 10, 107},
        {gemeinden, 12, 24, "Sozialarbeiter", {6, 7, 8, 9, 10, 11}, 8, 106},
        {bundlaender, 53, 8, "Angestellte im Überseetelegraphendienst", {3, 4, 5, 6, 9, 10}, 3, 37},
        {gemeinden, 53, 1, "Sonstige Angestellte der Anlage 1a VKA", {1, 2, 3, 4, 5, 7, 8, 9}, 3, 3},
        {bundlaender, 3, 2, "Apotheker", {14, 15, 16, 17}, 14, 9},
        {bundlaender, 1, 1, "Sonstige Angestellte der Anlage 1a Bund/Länder", {1, 2, 3, 4, 5, 8, 10, 11}, 1, 1},
        {bundlaender, 29, 22, "Angestellte in der Datenerfassung", {1, 3, 4, 5, 7, 8}, 1, 157},
        // The municipal start "II" has no entry in the shared map.
        {gemeinden, 3, 2, "Apotheker", {11, 12, 13, 14}, 11, 0},
        {gemeinden, 13, 4, "Bezügerechner\r\rD./V.", {4, 5, 6, 7, 8}, 4, 17},
        {pflege, 11, 6, "BAT Anlage 1b A: Wochenpflegerinnen, Hebammen (SR2a oder 2e III)", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3, 37},
        {pflege, 8, 4, "BAT Anlage 1b A: Krankenschwestern in Funktionsbereichen", {4, 5, 6, 7}, 4, 23},
        {pflege, 0, 1, "BAT Anlage 1b A: Stations-", {5, 6, 7, 8, 9, 10, 11, 12, 13}, 5, 1},
    };
    for (const Fall& f : faelle) {
        const auto k = batkategorie(f.katalog, f.schaubild);
        // Stops the whole test on an unknown chart, since `k` is dereferenced below; the EXPECT
        // checks let the remaining rows run.
        ASSERT_TRUE(k) << f.schaubild;
        EXPECT_EQ(k->kategorie, f.kategorie) << f.schaubild;
        // Only the beginning is compared, so a row may hold a shortened title.
        EXPECT_EQ(k->titel.substr(0, f.titelanfang.size()), f.titelanfang) << f.schaubild;
        EXPECT_EQ(knoepfe(*k), f.knoepfe) << f.schaubild;
        EXPECT_EQ(batstartgruppe(f.katalog, f.schaubild), f.start) << f.schaubild;
        const auto satz = batindexsatz(f.katalog, f.kategorie, f.start);
        // A missing record becomes 0, which is how the row for gemeinden chart 3 expresses "none".
        EXPECT_EQ(satz.value_or(0), f.indexsatz) << f.schaubild;
    }
    // A position other than the start: category 4 starts at 4 with record 23, and position 7,
    // three further on, has record 26.
    EXPECT_EQ(batindexsatz(Batkatalog::pflege, 4, 7), 26);
    // Charts a catalogue does not know: the nursing staff as a whole, rows past the list, the
    // municipal gaps.
    for (auto [katalog, schaubild] : {std::pair{Batkatalog::pflege, 115}, {Batkatalog::pflege, 25},
                                      {Batkatalog::gemeinden, 4}, {Batkatalog::gemeinden, 70},
                                      {Batkatalog::gemeinden, 90}, {Batkatalog::bundlaender, 2}})
        EXPECT_FALSE(batkategorie(katalog, schaubild)) << schaubild;
    EXPECT_FALSE(batstartgruppe(Batkatalog::pflege, 115));
    // Chart 115 selects pflege with either first argument, although pflege has no category for it;
    // with 12, chart 3 selects gemeinden.
    EXPECT_EQ(batkatalogwaehlen(29, 115), Batkatalog::pflege);
    EXPECT_EQ(batkatalogwaehlen(12, 115), Batkatalog::pflege);
    EXPECT_EQ(batkatalogwaehlen(12, 3), Batkatalog::gemeinden);
    EXPECT_EQ(batletzterknopf(Batkatalog::bundlaender), 17);
    EXPECT_EQ(batletzterknopf(Batkatalog::gemeinden), 14);
    EXPECT_EQ(batletzterknopf(Batkatalog::pflege), 13);
    // The same grade sits at 7 here and at 8 in bundlaender, so a position must not be carried
    // from one catalogue to the other.
    EXPECT_EQ(batgruppen(Batkatalog::gemeinden)[7], "Vb");
    EXPECT_EQ(batgruppen(Batkatalog::bundlaender)[8], "Vb");
}

// The Bund/Länder index map lists exactly the buttons of each category: a grade that may be
// clicked always finds its modules there.
TEST(Batkatalog, BundlaenderIndexDecktJedeWahl) {
    for (int schaubild = 1; schaubild <= 173; ++schaubild) {
        const auto k = batkategorie(Batkatalog::bundlaender, schaubild);
        // Numbers without a category, such as 2, are gaps in this catalogue and not failures.
        if (!k) continue;
        // Tests both directions: chart 3 has buttons 14 to 17, so position 14 needs a record and
        // position 13 must have none.
        for (int p = 0; p < 18; ++p)
            EXPECT_EQ(batindexsatz(Batkatalog::bundlaender, k->kategorie, p).has_value(), k->knoepfe[static_cast<size_t>(p)])
                << "Schaubild " << schaubild << " Stelle " << p;
        const auto start = batstartgruppe(Batkatalog::bundlaender, schaubild);
        // A category without a start grade is accepted; where there is one, it has to be a button
        // that can be clicked.
        if (start) {
            EXPECT_TRUE(k->knoepfe[static_cast<size_t>(*start)]) << schaubild;
        }
    }
}

TEST(Batkatalog, Linksaetze) {
    struct Fall {
        Batkatalog katalog;
        int kategorie, position, schaubild, satz;
    };
    using enum Batkatalog;
    // Here the category comes before the chart, unlike in the table of the first test. Different
    // positions may share a record, as 7 and 14 of bundlaender category 24 do with 526, and in
    // pflege positions 12 and 13 give 500 and 503 for category 1 as well as 8.
    const Fall faelle[] = {
        {bundlaender, 4, 8, 13, 438},  {bundlaender, 4, 7, 13, 424},  {bundlaender, 4, 10, 13, 464},
        {bundlaender, 22, 3, 29, 393}, {gemeinden, 22, 3, 29, 395},   {bundlaender, 31, 11, 31, 486},
        {bundlaender, 18, 11, 30, 481}, {bundlaender, 24, 7, 66, 526}, {bundlaender, 24, 14, 66, 526},
        {gemeinden, 24, 6, 66, 515},   {gemeinden, 1, 5, 1, 1},       {gemeinden, 23, 5, 33, 412},
        {pflege, 8, 2, 2, 391},        {pflege, 1, 12, 0, 500},       {pflege, 8, 12, 2, 500},
        {pflege, 1, 13, 0, 503},       {pflege, 8, 13, 2, 503},       {bundlaender, 30, 1, 78, 528},
        {gemeinden, 28, 4, 168, 511},  {bundlaender, 1, 17, 1, 510},  {gemeinden, 2, 14, 3, 507},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(batlinksatz(f.katalog, f.kategorie, f.position, f.schaubild), f.satz)
            << static_cast<int>(f.katalog) << " " << f.kategorie << " " << f.position;
}

}  // namespace
}  // namespace soldara
