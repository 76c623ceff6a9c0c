// Every amount the sheet shows, in the one German form a clerk reads: thousands points and a
// decimal comma, the payout line included.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "programmfixture.h"

namespace soldara {
namespace {

class Blattbetraege : public test::Programmtest {};

TEST_F(Blattbetraege, JedesBetragsfeldMitTausenderpunktUndKomma) {
    // A federal civil servant of grade A 9: the pay tables give a payout above a thousand euros.
    fallerfassen(1, [](int) {
        test::optionwaehlen(2, 3);
        test::optionwaehlen(4, 0);
        test::optionwaehlen(5, 9);
    });
    monatzeigen(1);
    Formular& f = formular("form1");
    ASSERT_GT(Rechenspalte[45], 100000) << "the case pays out less than 1.000,00; the thousands point is not tried";
    const std::regex betrag(R"(-?\d{1,3}(\.\d{3})*,\d{2})");
    int geprueft = 0;
    for (int n = 0; n <= 60; ++n) {
        Steuerelement* t = f.suchen("t", n);
        if (!t || !t->tatsaechlichsichtbar() || t->format() != "###,##0.00" || t->text().empty()) continue;
        EXPECT_TRUE(std::regex_match(t->text(), betrag)) << "t(" << n << ") zeigt \"" << t->text() << "\"";
        ++geprueft;
    }
    EXPECT_GT(geprueft, 10);
    // The payout is one of them, with its thousands point.
    EXPECT_NE(f.steuer("t", 45).text().find('.'), std::string::npos) << f.steuer("t", 45).text();
}

}  // namespace
}  // namespace soldara
