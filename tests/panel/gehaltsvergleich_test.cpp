// The captions of the pay comparison: groups, steps, tax classes, health-insurance rates, schemes.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "panel/gehaltsvergleich.h"

namespace soldara {
namespace {

// Calls the caption lookups directly, with no panel involved, and compares their texts with fixed
// expectations. Group and step lookups share one signature, so a single table holds the function
// together with its scheme and index, and one loop runs them.
TEST(Vergleichsbezeichnungen, GruppenStufenUndKlassen) {
    struct Fall {
        std::optional<std::string> (*holen)(int, int);
        int schema, index;
        std::optional<std::string> text;
    };
    // std::nullopt and an empty text are different results: scheme 10 has a caption at index 17
    // but none at 18, whereas scheme 25 answers index 4 with a blank one.
    const Fall faelle[] = {
        {gruppenbezeichnung, 0, 17, "A 13 kl.Z."}, {gruppenbezeichnung, 0, 11, "A 9 g.D."},
        {gruppenbezeichnung, 10, 0, "EGr. 15"},    {gruppenbezeichnung, 10, 14, "EGr. 1"},
        {gruppenbezeichnung, 10, 17, "EGr. Außertar."}, {gruppenbezeichnung, 11, 15, "EGr. Ä1"},
        {gruppenbezeichnung, 11, 22, "EGr. 2Ü"},   {gruppenbezeichnung, 8, 3, "F4"},
        {gruppenbezeichnung, 21, 9, "Arzt"},       {gruppenbezeichnung, 21, 10, "Arzt"},
        {gruppenbezeichnung, 25, 4, ""},           {gruppenbezeichnung, 13, 0, std::nullopt},
        {gruppenbezeichnung, 10, 18, std::nullopt}, {gruppenbezeichnung, 1, 10, "B 11"},
        {stufenbezeichnung, 28, 3, "ab 27. J."},   {stufenbezeichnung, 30, 3, "4"},
        {stufenbezeichnung, 37, 2, ""},            {stufenbezeichnung, 1, 7, "fest"},
        {stufenbezeichnung, 5, 2, "Grd.Betr."},    {stufenbezeichnung, 7, 0, std::nullopt},
        {stufenbezeichnung, 34, 3, std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.holen(f.schema, f.index), f.text) << f.schema << "/" << f.index;
    // The index steps by half an allowance within a class: 34 is "IV / 0", and twelve steps on, 46
    // is "IV / 6".
    EXPECT_EQ(steuerklassenbezeichnung(34), "IV / 0");
    EXPECT_EQ(steuerklassenbezeichnung(46), "IV / 6");
    EXPECT_EQ(steuerklassenbezeichnung(9), "II / 0,5");
    EXPECT_EQ(steuerklassenbezeichnung(52), "NV-Besch.");
    EXPECT_EQ(steuerklassenbezeichnung(53), std::nullopt);
    EXPECT_EQ(kvsatzbezeichnung(0), " 10.0 %");
    // Nine steps raise the rate by only 0.4, so a rate cannot be worked out by adding a tenth per
    // index.
    EXPECT_EQ(kvsatzbezeichnung(9), " 10.4 %");
    EXPECT_EQ(kvsatzbezeichnung(123), "befreit");
    EXPECT_EQ(schemabezeichnung(7), "Diakonie");
    EXPECT_EQ(schemabezeichnung(38), std::nullopt);
}

}  // namespace
}  // namespace soldara
