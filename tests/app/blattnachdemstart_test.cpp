// The sheet right after the start of the program, before any other year or case was shown: every
// line drawn as it is after a change of year.

#include <gtest/gtest.h>

#include <filesystem>

#include "programmfixture.h"

namespace soldara {
namespace {

class Blattnachdemstart : public test::Katalogtest {
protected:
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
};

TEST_F(Blattnachdemstart, KostenstelleUndUmlagenknopfSindGleichGezeichnet) {
    fallerfassen(1, [](int) { test::optionwaehlen(27, 3); });
    const std::string kostenstelle = "Kostenstelle 3";  // as the shipped catalogue names it
    programmbeenden();
    programmstarten(2011);
    fallwaehlen(1);
    EXPECT_EQ(trimmen(s("z", 27).beschriftung()), kostenstelle);
    EXPECT_EQ(s("extra", 32).beschriftung(), "U1-U3");
    // A case without a cost centre says so at once as well.
    programmbeenden();
    programmstarten(2011);
    fallwaehlen(2);
    EXPECT_EQ(s("z", 27).beschriftung(), "Keine Kostenstelle");
    EXPECT_EQ(s("extra", 32).beschriftung(), "U1-U3");
}

}  // namespace
}  // namespace soldara
