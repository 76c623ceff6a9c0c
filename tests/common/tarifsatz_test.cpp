#include "common/tarifsatz.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace soldara
