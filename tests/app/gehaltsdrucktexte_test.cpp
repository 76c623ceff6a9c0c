// The texts of the printed salary calculation that repeat the sheet's options, with the shipped
// catalogue, and the header's days and hours.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mainwindow/hauptdienste.h"
#include "platform/drucker.h"
#include "printing/druckprobe.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Gehaltsdrucktexte : public test::Katalogtest {
protected:
    void SetUp() override {
        Katalogtest::SetUp();
        drucker().ausgabesetzen(nullptr);
        drucker().aufzeichnung().leeren();
    }
    std::vector<std::string> drucken() {
        hauptdienste.gehaltsberechnungdrucken(3);
        const auto& auftraege = drucker().aufzeichnung().auftraege();
        if (auftraege.empty()) return {};
        return test::druckzeilen(auftraege.back());
    }
};

// A civil servant whose employer pays a pension allocation of 30 %: the payslip names it whole,
// and the header counts the month's days as a clerk reads them.
TEST_F(Gehaltsdrucktexte, VersorgungszuschlagUndTageLesbar) {
    fallerfassen(1, [](int) {
        test::optionwaehlen(2, 3);
        test::optionwaehlen(4, 0);
        test::optionwaehlen(25, 1);
        Eingabespalte[25] = 3000;
    });
    monatzeigen(3);
    ASSERT_NE(Rechenspalte[31], 0);
    const auto z = drucken();
    const auto zuschlag = test::zeilemit(z, "Versorgungszuschlag");
    ASSERT_TRUE(zuschlag);
    EXPECT_NE(zuschlag->find("+ Versorgungszuschlag 30"), std::string::npos) << *zuschlag;
    const auto tage = test::zeilemit(z, "für");
    ASSERT_TRUE(tage);
    EXPECT_NE(tage->find("31,00"), std::string::npos) << *tage;
    EXPECT_EQ(tage->find("31,000"), std::string::npos) << *tage;
}

}  // namespace
}  // namespace soldara
