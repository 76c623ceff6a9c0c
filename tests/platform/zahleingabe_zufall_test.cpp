// Random and over-long text typed into an amount field: a number or a refusal, never a value the
// scaling cannot hold (the sanitizers of the test build watch the 128-bit arithmetic).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/eingaberegeln.h"

namespace soldara {
namespace {

TEST(Zahleingabezufall, JederTextGibtZahlOderAblehnung) {
    static const std::string_view stuecke[] = {"0", "1", "5", "9", ",", ".", "-", "+", " ", "a", "ä", "\xFF", "e", "€"};
    std::mt19937_64 z(19);
    for (int runde = 0; runde < 20000; ++runde) {
        std::string text;
        const size_t laenge = z() % (runde % 10 == 0 ? 80 : 14);
        while (text.size() < laenge) text += stuecke[z() % std::size(stuecke)];
        const auto zahl = zahleingabelesen(text);
        if (!zahl) continue;
        EXPECT_GE(zahl->stellen, 0) << text;
        for (int64_t skala : {1, 100, 10000, 100000}) {
            if (auto wert = skaliert(*zahl, skala)) {
                EXPECT_EQ(skaliert(*zahl, skala), wert) << text;
            }
        }
        ueber(*zahl, 200);
    }
}

}  // namespace
}  // namespace soldara
