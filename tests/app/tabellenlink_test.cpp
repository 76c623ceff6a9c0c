// Row icon 7 of the assembled program: the online pay table of the case's month opens in the
// browser, a page under another link code too, and a scheme without tables says so twice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adresshinweis.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "platform/systemdienste.h"
#include "programmfixture.h"
#include "storage/einstellungen.h"

namespace soldara {
namespace {

class Tabellenlink : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        systemhaken.oeffnen = [this](std::string_view adresse) {
            adressen.emplace_back(adresse);
            return Dienstergebnis{};
        };
        fallwaehlen(1);
    }
    void TearDown() override {
        systemhaken = Systemhaken{};
        Programmtest::TearDown();
    }
    void tabelleoeffnen() {
        befehlscode = 7;
        zeileniconauswerten();
    }
    std::vector<std::string> adressen;
};

TEST_F(Tabellenlink, TabelleDesMonatsOeffnet) {
    // The office's server for the program's own pages, which ship without a host.
    test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\tprodukt\thttps\thandbuch.example.org\n");
    monatzeigen(8);
    test::optionwaehlen(4, 12);
    tabelleoeffnen();
    ASSERT_EQ(adressen.size(), 1u);
    EXPECT_EQ(adressen[0], "https://www.handbuch.example.org/Tarifvertrag/TVoeD/TVoeD-Text/20118VKA.htm");

    // The federal administration East's civil servants: the annex on the federal law site.
    test::optionwaehlen(4, 3);
    test::optionwaehlen(2, 17);
    tabelleoeffnen();
    ASSERT_EQ(adressen.size(), 2u);
    EXPECT_EQ(adressen[1], "https://gesetze-im-internet.de/bbesg_bes_gbek_2010/anlage_3_5.html");

    // Web pages switched off: the chooser runs, the opener says so.
    einstellungssatz.internetsperre = 1;
    dialogskript().antworten(Antwort::ok, "Der Aufruf von Internetseiten ist im Programm deaktiviert.");
    tabelleoeffnen();
    EXPECT_EQ(adressen.size(), 2u);
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// Interns of the TVöD have no link code of their own: the chooser names the interns' table under
// the agreement's code, and that page opens (groups 0 to 3 from 2011, and in the West before).
TEST_F(Tabellenlink, PraktikantenOeffnenIhreTabelle) {
    // The office's server for the program's own pages, which ship without a host.
    test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\tprodukt\thttps\thandbuch.example.org\n");
    monatzeigen(3);
    test::optionwaehlen(4, 21);
    test::optionwaehlen(5, 0);
    tabelleoeffnen();
    ASSERT_EQ(adressen.size(), 1u);
    EXPECT_EQ(adressen[0], "https://www.handbuch.example.org/Tarifvertrag/TVPoeD/TVPoeD-8-Entgelt.htm");
}

TEST_F(Tabellenlink, OhneTabellenZweiMeldungen) {
    monatzeigen(3);
    test::optionwaehlen(4, 26);
    dialogskript().antworten(Antwort::ok, "noch keine Tariftabellen verfügbar");
    dialogskript().antworten(Antwort::ok, "Leider ist die Internetseite noch nicht fertig");
    tabelleoeffnen();
    EXPECT_TRUE(adressen.empty());
    EXPECT_EQ(dialogskript().offen(), 0u);
    const auto& boxen = dialogskript().protokoll();
    ASSERT_GE(boxen.size(), 2u);
    EXPECT_EQ(boxen[boxen.size() - 2].titel, "Sorry ... ");
}

// A civil servant's table lies in the state's folder on the program's own site, which the shipped
// table leaves without a host: the click names the line to write, and once it is written the
// state's table opens.
TEST_F(Tabellenlink, BeamtentabelleOhneAdresseNenntDieZeile) {
    monatzeigen(3);
    test::optionwaehlen(4, 0);
    test::optionwaehlen(2, 5);
    dialogskript().antworten(Antwort::ok, "in der Zeile „seite produkt“ ein");
    tabelleoeffnen();
    EXPECT_TRUE(adressen.empty());
    ASSERT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(dialogskript().protokoll().back().titel, "Keine Adresse eingerichtet");
    test::adresshinweisbefolgen(dialogskript().protokoll().back().text, "handbuch.example.org");
    tabelleoeffnen();
    ASSERT_EQ(adressen.size(), 1u);
    EXPECT_TRUE(adressen[0].starts_with("https://www.handbuch.example.org/Beamte/")) << adressen[0];
}

}  // namespace
}  // namespace soldara
