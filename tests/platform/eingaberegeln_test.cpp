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
                           {"1.2.3", 100, std::nullopt}, {"1.23,5", 100, std::nullopt}, {"12.3456,7", 100, std::nullopt}};
    for (const Fall& f : faelle) {
        auto z = zahleingabelesen(f.text);
        std::optional<int32_t> wert = z ? skaliert(*z, f.skala) : std::nullopt;
        EXPECT_EQ(wert, f.wert) << f.text;
    }
}

}  // namespace
}  // namespace soldara
