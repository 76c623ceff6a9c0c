// The help and the regulation button of the sheet rows in the assembled program: a case on
// screen, the user clicks a row's buttons, and the browser is handed the row's page.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "common/satzdatei.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "platform/systemdienste.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Zeilenlinks : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        systemhaken.oeffnen = [this](std::string_view adresse) {
            adressen.emplace_back(adresse);
            return Dienstergebnis{};
        };
    }
    void TearDown() override {
        systemhaken = Systemhaken{};
        Programmtest::TearDown();
    }
    Steuerelement& knopf(const char* feld, int zeile) { return formular("form1").steuer(feld, zeile); }
    std::vector<std::string> adressen;
};

TEST_F(Zeilenlinks, HilfeUndVorschriftDerZeileOeffnenIhreSeite) {
    std::string satz = "TVoeD-Stufen";
    satz.resize(35, ' ');
    Satzdatei(ordner.pfad() / "Links.txt", 35).schreiben(37, std::as_bytes(std::span(satz.data(), satz.size())));
    fallwaehlen(1);
    monatzeigen(3);
    test::optionwaehlen(4, 12);

    knopf("com", 1).klicken();
    knopf("par", 3).klicken();
    ASSERT_EQ(adressen.size(), 2u);
    EXPECT_EQ(adressen[0], "http://www.soldara.de/manual/123.htm");
    EXPECT_EQ(adressen[1], "http://www.soldara.de/Tarifvertrag/TVoeD/TVoeD-Text/TVoeD-Stufen.htm");
    EXPECT_EQ(linknummer, 0);
    // The regulation button of the step-movement page is row 3's.
    seitencode = 273;
    tablettseitezeigen();
    tablett().steuer("SSCommand1").klicken();
    ASSERT_EQ(adressen.size(), 3u);
    EXPECT_EQ(adressen[2], adressen[1]);

    // A row without a page says so; row 0 opens the export of the sheet and no page.
    dialogskript().antworten(Antwort::ok, "Leider ist die Internetseite noch nicht fertig");
    knopf("par", 32).klicken();
    knopf("par", 0).klicken();
    EXPECT_TRUE(formulargeladen("Export"));
    EXPECT_EQ(adressen.size(), 3u);
    EXPECT_EQ(dialogskript().offen(), 0u);
}

}  // namespace
}  // namespace soldara
