// The field forms of the personnel-case file: amounts, plain numbers, the health-insurance rate
// text and the file name.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exchange/personalfallexport.h"

namespace soldara {
namespace {

// Calls the formatting functions directly with fixed inputs and compares the returned strings
// exactly, with the amount or code appended on a mismatch so that the failing table row can be
// told apart.
TEST(Personalfallfelder, BetraegeUndZahlen) {
    const std::vector<std::pair<int64_t, std::string>> betraege = {
        {123456, "1.234,56"}, {0, "0,00"}, {-5, "-0,05"}, {100000000, "1.000.000,00"}, {99, "0,99"}, {-123456, "-1.234,56"}};
    for (const auto& [cent, text] : betraege) EXPECT_EQ(exportbetrag(cent), text) << cent;
    // Here cents lose the thousands dots and trailing decimal zeros: 123450 gives 1234,5 and 1200
    // gives 12, but 105 keeps its inner zero as 1,05.
    const std::vector<std::pair<int64_t, std::string>> zahlen = {
        {123450, "1234,5"}, {1200, "12"}, {0, "0"}, {123456, "1234,56"}, {-7, "-0,07"}, {105, "1,05"}};
    for (const auto& [cent, text] : zahlen) EXPECT_EQ(exportzahl(cent), text) << cent;
}

TEST(Personalfallfelder, KrankenkassensatzNachCode) {
    // 130 and -1 have no rate text and yield an empty string, unlike 127, which yields 0,00.
    const std::vector<std::pair<int, std::string>> faelle = {
        {0, "10,00"},   {1, "10,00"},         {2, "10,10"},       {110, "15,50"}, {111, "15,50"}, {121, "16,00"},
        {122, "10,00"}, {123, "befreit"},     {124, "lt. Eingabe"}, {126, "11,00"}, {127, "0,00"}, {128, "Gleitzone"},
        {129, "Gleitzone"}, {130, ""},        {-1, ""}};
    for (const auto& [code, text] : faelle) EXPECT_EQ(kvsatzfeld(code), text) << code;
}

TEST(Personalfallfelder, Dateiname) {
    EXPECT_EQ(personalfalldateiname(1, 2, 2011, 8, 5, 9), "PKO_01-02-11_08-05-09.txt");
}

}  // namespace
}  // namespace soldara
