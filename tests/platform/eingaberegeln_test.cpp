// Typed numbers as every window reads them: German decimal comma, thousands points, the scale.

#include <gtest/gtest.h>

#include <optional>

#include "platform/eingaberegeln.h"

namespace soldara {
namespace {

TEST(Zahleingabe, LiestDeutscheZahlenExakt) {
    struct Fall {
        const char* text;
        int64_t skala;
        std::optional<int32_t> wert;
    };
    const Fall faelle[] = {{"21,5", 100000, 2150000}, {"12,34", 100, 1234},    {"", 100, 0},
                           {"1.234,5", 100, 123450},  {"-0,005", 100, 0},      {"0,015", 100, 2},
                           {"0,915", 1000, 915},      {"abc", 100, std::nullopt}, {"12a", 100, std::nullopt},
                           {"1,2,3", 100, std::nullopt}, {"30000000", 100, std::nullopt},
                           {"1.234.567", 100, 123456700}, {"1.5", 100, 150},  {"-1.000", 1, -1000},
                           // Points group thousands three digits at a time: any other is no number.
                           {"1.2.3", 100, std::nullopt}, {"1.23,5", 100, std::nullopt}, {"12.3456,7", 100, std::nullopt},
                           // ... and follow a digit.
                           {".123", 100, std::nullopt}, {"-.500", 100, std::nullopt}, {".123,5", 100, std::nullopt},
                           {",5", 100, 50}};
    for (const Fall& f : faelle) {
        auto z = zahleingabelesen(f.text);
        std::optional<int32_t> wert = z ? skaliert(*z, f.skala) : std::nullopt;
        EXPECT_EQ(wert, f.wert) << f.text;
    }
}

// A rate box reads a point or a comma as the decimal mark, and only a text that is wholly a number.
TEST(Zahleingabe, SatzIstGanzEineZahl) {
    struct Fall {
        const char* text;
        std::optional<int32_t> hundertstel;
    };
    const Fall faelle[] = {{"14.950", 1495}, {"14,95", 1495}, {" 0.3 ", 30}, {".5", 50}, {"7", 700},
                           {"1.2.3", std::nullopt}, {"2..5", std::nullopt}, {"14.9.5", std::nullopt},
                           {"1e3", std::nullopt}, {"-1", std::nullopt}, {"", std::nullopt}, {".", std::nullopt}};
    for (const Fall& f : faelle) {
        auto z = satzeingabelesen(f.text);
        EXPECT_EQ(z ? skaliert(*z, 100) : std::nullopt, f.hundertstel) << f.text;
    }
}

// A typed date takes a dash or slash for the point and is kept as TT.MM.JJJJ; letters and mixed
// marks are no date.
TEST(Datumseingabe, TrennzeichenUndBuchstaben) {
    struct Fall {
        const char* text;
        std::optional<std::string> datum;
    };
    const Fall faelle[] = {{"01.01.1996", "01.01.1996"}, {"01-01-1996", "01.01.1996"}, {" 15/03/1991 ", "15.03.1991"},
                           {"01x01y1996", std::nullopt}, {"01-01.1996", std::nullopt}, {"01 01 1996", std::nullopt},
                           {"1.1.1996", std::nullopt},   {"0a.01.1996", std::nullopt}, {"01.01.96", std::nullopt}};
    for (const Fall& f : faelle) EXPECT_EQ(datumtextlesen(f.text), f.datum) << f.text;
}

}  // namespace
}  // namespace soldara
