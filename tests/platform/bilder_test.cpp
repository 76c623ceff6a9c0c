// Pictures by name: every icon in data/bilder is compiled in and decodes whole; further
// pictures come from the picture folder; damaged files and path-like names give no picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/bilder.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

TEST(Bilder, JedesBildDesOrdnersIstEingebautUndVollstaendig) {
    std::vector<std::string> dateien;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(SOLDARA_DATEN) / "bilder"))
        if (e.path().extension() == ".xpm") dateien.push_back(e.path().stem().string());
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(eingebautebilder(), dateien);
    for (const auto& name : eingebautebilder()) {
        auto b = bildladen(name);
        ASSERT_TRUE(b) << name;
        EXPECT_EQ(b->breite, 16) << name;
        EXPECT_EQ(b->hoehe, 16) << name;
        // A drawing, not an empty frame: some pixels opaque, some transparent or light.
        long deckend = std::count_if(b->pixel.begin(), b->pixel.end(), [](uint32_t p) { return (p >> 24) != 0; });
        EXPECT_GT(deckend, 10) << name;
    }
    // The names the main window's row pictures use, in any case.
    for (const char* name : {"Ia", "Ib", "lupe", "bueroklammer", "fernglas", "doppelkopf", "hilfe", "drucker"})
        EXPECT_TRUE(bildvorhanden(name)) << name;
}

TEST(Bilder, WeitereBilderAusDemBilderordner) {
    test::Tempordner ordner;
    bilderordner = ordner.pfad();
    test::dateischreiben(ordner / "punkt.xpm",
                         "/* XPM */\nstatic const char* const punkt_xpm[] = {\n\"2 1 2 1\",\n\". c None\",\n"
                         "\"x c #FF0000\",\n\"x.\"};\n");
    test::dateischreiben(ordner / "kaputt.xpm", "\"2 2 1 1\",\n\"x c #FF0000\",\n\"xx\"\n");
    auto b = bildladen("Punkt");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->pixel, (std::vector<uint32_t>{0xFFFF0000u, 0u}));
    EXPECT_FALSE(bildladen("kaputt"));  // a row missing
    EXPECT_FALSE(bildladen("fehlt"));
    EXPECT_FALSE(bildladen("../punkt"));
    EXPECT_FALSE(bildladen(""));
    bilderordner.clear();
}

TEST(Bilder, BeschaedigteKoepfeUndFarbenGebenKeinBild) {
    using V = std::vector<std::string_view>;
    const V faelle[] = {
        {},
        {"16 16"},
        {"1 1 1 2", "xx c #000000", "xx"},        // two characters a pixel: not ours
        {"1 1 1 1", "x c rot", "x"},              // colour by name
        {"1 1 1 1", "x c #12345", "x"},           // short colour
        {"1 1 1 1", "x c #000000", "y"},          // pixel without a colour
        {"99999 1 1 1", "x c #000000", "x"},      // oversized
        {"-1 1 1 1", "x c #000000", "x"},
        {"2 1 1 1", "x c #000000", "x"},          // short row
    };
    for (const auto& f : faelle) EXPECT_FALSE(xpmdekodieren(f)) << (f.empty() ? "" : f[0]);
    EXPECT_TRUE(xpmdekodieren(V{"1 1 1 1", "x c #0000ff", "x"}));
}

}  // namespace
}  // namespace soldara
