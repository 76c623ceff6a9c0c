#include "common/tarifsatz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testhilfe/tariftabellen.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

TEST(Tarifsatz, KodiertLittleEndianOhneLuecken) {
    Tarifsatz satz;
    satz.betraege[0] = 0x01020304;
    satz.betraege[26] = -2;
    auto daten = tarifsatzkodieren(satz);
    EXPECT_EQ(daten[0], std::byte{0x04});
    EXPECT_EQ(daten[3], std::byte{0x01});
    EXPECT_EQ(daten[104], std::byte{0xFE});
    EXPECT_EQ(daten[107], std::byte{0xFF});
    EXPECT_EQ(tarifsatzdekodieren(daten), satz);
}

TEST(Tarifsatz, LesenAusDerGeoeffnetenMonatstabelle) {
    test::Tempordner ordner;
    Tarifsatz satz;
    satz.betraege[3] = 250000;
    test::tariftabelleschreiben(ordner.pfad(), 2011, 3, {{3 * 660 + 161, satz}});
    test::tarifdateienoeffnen(ordner.pfad(), 2011);
    EXPECT_EQ(std::filesystem::file_size(test::tarifpfad(ordner.pfad(), 2011, 3)), (3u * 660 + 161) * 108);
    EXPECT_EQ(tarifsatzlesen(2, 3 * 660 + 161), satz);
    // Past the end, below record 1, a closed month and a month index out of range read as zeros.
    EXPECT_EQ(tarifsatzlesen(2, 20000), Tarifsatz{});
    EXPECT_EQ(tarifsatzlesen(2, 0), Tarifsatz{});
    EXPECT_EQ(tarifsatzlesen(0, 3 * 660 + 161), Tarifsatz{});
    EXPECT_EQ(tarifsatzlesen(12, 1), Tarifsatz{});
    EXPECT_EQ(tarifsatzlesen(-1, 1), Tarifsatz{});
    test::tarifdateienschliessen();
}

// The check at every opening reads a table in blocks of records: a damaged record is found in the
// first block, in a later one and in the last, partly filled one, and the first of two is named.
TEST(Tarifsatz, PruefungFindetDenErstenBeschaedigtenSatzJedesBlocks) {
    test::Tempordner ordner;
    const Tarifsatz gut{{250000, -1, 0, tarifbetraghoechstwert - 1, -(tarifbetraghoechstwert - 1)}};
    Tarifsatz schlecht = gut;
    schlecht.betraege[26] = tarifbetraghoechstwert;
    struct Fall { std::vector<int> beschaedigt; size_t erwartet; };
    const Fall faelle[] = {{{}, 0}, {{7}, 7}, {{1024}, 1024}, {{1025}, 1025}, {{3000, 1500}, 1500}, {{3001}, 3001}};
    for (const Fall& f : faelle) {
        const auto pfad = ordner.pfad() / "tabelle.ttt";
        std::filesystem::remove(pfad);
        Satzdatei datei(pfad, tarifsatzlaenge);
        for (int nummer = 1; nummer <= 3001; ++nummer) {
            const bool defekt = std::find(f.beschaedigt.begin(), f.beschaedigt.end(), nummer) != f.beschaedigt.end();
            datei.schreiben(static_cast<size_t>(nummer), tarifsatzkodieren(defekt ? schlecht : gut));
        }
        EXPECT_EQ(tarifdateipruefen(datei), f.erwartet) << f.erwartet;
    }
}

}  // namespace
}  // namespace soldara
