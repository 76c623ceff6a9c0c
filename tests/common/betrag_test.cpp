/*
 * Pins down the German spelling of cent amounts and the check of dates written as dd.mm.yyyy.
 * Amounts run through functions that return values, then through shared variables that one call
 * reads and fills. Each date row is tested twice: by direct answer, and through a shared variable
 * that the check keeps or empties.
 */
#include "common/betrag.h"

#include <gtest/gtest.h>

#include <string>

namespace soldara {
namespace {

TEST(Betrag, DeutscheSchreibweise) {
    // The text has no sign; the result appends a minus or a blank, zero taking the blank.
    // INT64_MIN is a row because its magnitude does not fit int64_t.
    struct Fall { int64_t cent; const char* text; const char* ergebnis; };
    constexpr Fall faelle[] = {
        {0, "0,00", "0,00 "},
        {5, "0,05", "0,05 "},
        {-5, "0,05", "0,05-"},
        {99, "0,99", "0,99 "},
        {12345, "123,45", "123,45 "},
        {99999, "999,99", "999,99 "},
        {100000, "1.000,00", "1.000,00 "},
        {-123456, "1.234,56", "1.234,56-"},
        {99999999, "999.999,99", "999.999,99 "},
        {100000000, "1.000.000,00", "1.000.000,00 "},
        {-123456789012, "1.234.567.890,12", "1.234.567.890,12-"},
        {INT64_MIN, "92.233.720.368.547.758,08", "92.233.720.368.547.758,08-"},
    };
    for (const auto& f : faelle) {
        Betragtext t = betragtextbilden(f.cent);
        EXPECT_EQ(t.text, f.text) << f.cent;
        EXPECT_EQ(t.ergebnis, f.ergebnis) << f.cent;
        EXPECT_EQ(t.vorzeichen, f.cent < 0 ? "-" : " ") << f.cent;
        // A sentence names the amount with its sign in front, as the clerk typed it.
        EXPECT_EQ(betragvorzeichentext(f.cent), (f.cent < 0 ? "-" : "") + std::string(f.text)) << f.cent;
    }
}

TEST(Betrag, GemeinsameFelder) {
    // The input must be set before the call, which takes no arguments.
    formatwert = -100000000;
    betragformatieren();
    EXPECT_EQ(formattext, "1.000.000,00");
    EXPECT_EQ(formatvorzeichen, "-");
    EXPECT_EQ(formatergebnis, "1.000.000,00-");
}

TEST(Datum, Pruefung) {
    struct Fall { const char* datum; bool gueltig; };
    // The rows bracket the accepted years, 1930 to 2020 inclusive, and require exactly ten
    // characters.
    constexpr Fall faelle[] = {
        {"01.01.1930", true},  {"31.12.2020", true},  {"31.12.1929", false}, {"01.01.2021", false},
        {"29.02.2008", true},  {"29.02.2000", true},  {"29.02.2009", false}, {"28.02.2009", true},
        {"31.04.2010", false}, {"30.04.2010", true},  {"31.05.2010", true},  {"00.05.2010", false},
        {"15.00.2010", false}, {"15.13.2010", false}, {"1.5.2010", false},   {"", false},
        {"aa.05.2010", false}, {"15.05.2010 ", false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(datumgueltig(f.datum), f.gueltig) << f.datum;
        pruefdatum = f.datum;
        datumpruefen();
        EXPECT_EQ(pruefdatum, f.gueltig ? std::string(f.datum) : std::string()) << f.datum;
    }
}

}  // namespace
}  // namespace soldara
