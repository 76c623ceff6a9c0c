// The PDF output: the page break of a line past the bottom reaches the file's pages, and the
// finished file stays when the output goes away.

#include <gtest/gtest.h>

#include <regex>

#include "platform/drucker.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

size_t pdfseiten(const std::string& inhalt) {
    static const std::regex seite(R"(/Type\s*/Page[^s])");
    return static_cast<size_t>(std::distance(std::sregex_iterator(inhalt.begin(), inhalt.end(), seite), std::sregex_iterator()));
}

TEST(Pdfausgabe, HundertZeilenZuZehnPunktFuellenZweiSeiten) {
    test::qtanwendung();
    test::Tempordner ordner;
    auto datei = ordner / "druck.pdf";
    {
        qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
        Drucker& d = drucker();
        d.ausgabesetzen(&pdf);
        d.schriftsetzen({"Courier New", 10, false, false, false});
        d.ausrichtungsetzen(Ausrichtung::hochformat);
        for (int i = 1; i <= 100; ++i) d.drucken({"Zeile " + std::to_string(i)});
        EXPECT_EQ(d.seite(), 2);
        ASSERT_TRUE(d.dokumentbeenden().ok);
        d.ausgabesetzen(nullptr);
    }
    EXPECT_EQ(pdfseiten(test::dateiinhalt(datei)), 2u);
}

}  // namespace
}  // namespace soldara
