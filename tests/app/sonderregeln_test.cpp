// The special-rules window as the assembled program opens it: from a row's rule button or the
// general-rules command, with its couplings between the digits, what a click stores, and the
// refusal when the main window has moved on to another case meanwhile.

#include <gtest/gtest.h>

#include <utility>

#include <string>
#include <vector>

#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calculators/zeilenhilfen/sonderregeln.h"
#include "common/arbeitsstand.h"
#include "common/jahresvorgaben.h"
#include "common/stammsatz.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Sonderregelfenster : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        fallwaehlen(1);
        monatzeigen(1);
    }
    static Formular& fenster() { return formular("Sonderregelungen"); }
    // The case's code of slot `slot` as its master record in the year file holds it.
    std::string gespeicherterCode(int fall, int slot) const {
        const std::string inhalt = test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 13));
        const size_t stelle = static_cast<size_t>(fall - 1) * stammsatzlaenge + 1295 + 6 * static_cast<size_t>(slot);
        return inhalt.size() < stelle + 6 ? std::string() : inhalt.substr(stelle, 6);
    }
    // Row 24 on a taxable benefit in kind of 100,00 typed on the sheet.
    void sachbezugerfassen() {
        test::optionwaehlen(24, 1);
        Steuerelement& feld = form1().steuer("t", 24);
        feld.fokussetzen();
        feld.klicken();
        feld.markierungsetzen(0, feld.text().size() + 8);
        feld.tippen("100,00");
        feld.tastedruecken(taste::eingabe);
        ASSERT_EQ(Rechenspalte[24], 10000);
    }
};

TEST_F(Sonderregelfenster, RegelAusDerZeileWirktAufDieGrundlagenUndWirdGespeichert) {
    sachbezugerfassen();
    ASSERT_EQ(sonderregelcodes[0], "000000");
    const int32_t steuerbasis = abzugsgrundlagen[8];

    form1().steuer("SR", 24).klicken();
    ASSERT_TRUE(formulargeladen("Sonderregelungen"));
    EXPECT_TRUE(fenster().sichtbar());
    EXPECT_EQ(fenster().beschriftung(), "Sonderregel für Zeile 25 (Sachbezüge)");
    EXPECT_EQ(fenster().steuer("Bezugsart").beschriftung(), "Der Sachbezug ist ein");

    // "mindert" on a positive benefit: the window stores "erhöht", as the amount's sign says.
    fenster().steuer("Stwirkung", 1).klicken();
    EXPECT_EQ(sonderregelcodes[0], "020000");
    EXPECT_EQ(form1().steuer("SR", 24).beschriftung(), "020000");
    EXPECT_EQ(abzugsgrundlagen[8], steuerbasis + 10000) << "the benefit raises the taxable current pay";
    EXPECT_EQ(fenster().steuer("Stwirkung", 2).wert(), 1) << "the window shows what is stored";
    EXPECT_EQ(gespeicherterCode(1, 0), "020000");

    // The rule holds for the year: a later month loads it with the case.
    fenster().steuer("Schließen").klicken();
    EXPECT_FALSE(formulargeladen("Sonderregelungen"));
    monatzeigen(5);
    EXPECT_EQ(sonderregelziffer(0, 2), 2);
}

// "§§" opens the law of the row the rule is about: a benefit in kind on row 24 is not a
// deduction of row 42; a general rule's law is that of the entry chosen in its list, not of the
// entry the sheet's row happens to hold.
TEST_F(Sonderregelfenster, VorschriftDerEigenenZeile) {
    sachbezugerfassen();
    std::vector<std::pair<int, int>> aufrufe;
    hauptdienste.vorschriftoeffnen = [&](int zeile, int eintrag) { aufrufe.emplace_back(zeile, eintrag); };
    form1().steuer("SR", 24).klicken();
    fenster().steuer("Vorschrift").klicken();
    fenster().steuer("Schließen").klicken();
    zeilenwahl = 41;
    hauptdienste.sonderregelnzeigen(true);
    fenster().steuer("Combo1").listenindexsetzen(7);
    fenster().steuer("Vorschrift").klicken();
    zeilenwahl = 40;
    fenster().steuer("Schließen").klicken();
    hauptdienste.sonderregelnzeigen(true);
    fenster().steuer("Combo1").listenindexsetzen(3);
    fenster().steuer("Vorschrift").klicken();
    EXPECT_EQ(aufrufe, (std::vector<std::pair<int, int>>{{24, -1}, {42, 7}, {24, 3}}));
}

TEST_F(Sonderregelfenster, AllgemeineRegelGehtInDieJahresvorgaben) {
    zeilenwahl = 41;
    hauptdienste.sonderregelnzeigen(true);
    ASSERT_TRUE(formulargeladen("Sonderregelungen"));
    Steuerelement& liste = fenster().steuer("Combo1");
    EXPECT_EQ(liste.listenanzahl(), 46u);
    liste.listenindexsetzen(30);
    EXPECT_EQ(fenster().steuer("AGauf", 1).wert(), 1) << "entry 30 shows its stored code 000001";
    fenster().steuer("ZVKWirkung", 2).klicken();
    EXPECT_EQ(einbehaltsregeln[30], "000401");
    // Record 2011 - 1998 of the settings file, entry 30 of the deduction/payment rules.
    const std::string inhalt = test::dateiinhalt(benutzer() / "soldara11.vee");
    const size_t stelle = static_cast<size_t>(2011 - 1998 - 1) * jahresvorgabenlaenge + 4852 + 6 * 30;
    ASSERT_GE(inhalt.size(), stelle + 6);
    EXPECT_EQ(inhalt.substr(stelle, 6), "000401");
}

// The user leaves the window open, goes on to another case in the main window and clicks a rule:
// the rule would land in the other case's master record. Refused, nothing written.
TEST_F(Sonderregelfenster, FallGewechseltWaehrendOffen) {
    sachbezugerfassen();
    form1().steuer("SR", 24).klicken();
    ASSERT_TRUE(formulargeladen("Sonderregelungen"));
    fallwaehlen(2);
    monatzeigen(1);
    ASSERT_TRUE(formulargeladen("Sonderregelungen")) << "the window stays open over the switch";
    const auto vorher = test::ordnerinhalt(ordner.pfad());
    const auto codes = sonderregelcodes;
    dialogskript().antworten(Antwort::ok, "Der Fall wurde inzwischen gewechselt. Bitte öffnen Sie das Fenster erneut.");
    fenster().steuer("Stwirkung", 2).klicken();
    EXPECT_EQ(sonderregelcodes, codes);
    EXPECT_EQ(sonderregelziffer(0, 2), 0);
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad())).empty());
    EXPECT_EQ(gespeicherterCode(1, 0), "000000");
    EXPECT_EQ(gespeicherterCode(2, 0), "000000");
    EXPECT_EQ(fenster().steuer("Stwirkung", 0).wert(), 1) << "the buttons show the unchanged rule";
}

}  // namespace
}  // namespace soldara
