// The pages of the supplementary pension and the deductions on the panel of the assembled
// program; the tax and social-insurance derivations the deductions page copies are fixtures.

#include <gtest/gtest.h>

#include "app/programmfixture.h"
#include "calc/rechenstand.h"
#include "panel/parameterseiten/abzugsseite.h"
#include "panel/seitenverteiler.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/drucker.h"

namespace soldara {
namespace {

using Zeilen = std::vector<std::pair<std::string, std::string>>;

// Opens pages of the tablet form for case 1 in March and checks their texts, colours, amounts and
// printouts. The tests write straight into globals such as Fallkopf and Rechenspalte and then open
// a page by its number; those values decide which page appears and what it holds, so they must be
// set first. For the deductions page, generated label and amount pairs are hooked into
// tablettdienste, which makes each copied line recognisable by its number in the grid and on
// paper.
Zeilen ableitung(const char* art, int n) {
    Zeilen z;
    for (int i = 0; i < n; ++i) z.emplace_back(std::string(art) + " Zeile " + std::to_string(i), std::to_string(i) + ",00 ");
    return z;
}

class Umlagenseiten : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        fallwaehlen(1);
        monatzeigen(3);
    }
    // The hooks live in a global that outlasts the test object, so the two derivations are cleared
    // here before the base class takes the program down.
    void TearDown() override {
        tablettdienste.steuerableitungbilden = nullptr;
        tablettdienste.svableitungbilden = nullptr;
        Programmtest::TearDown();
    }
    // The page number travels in the global seitencode, and opening may change it: 8 stays 8 with
    // Fallkopf[25] = 5 but becomes 172 with Fallkopf[25] = 0, so tests read it again afterwards.
    static void seiteoeffnen(int seite) {
        seitencode = seite;
        tablettseitezeigen();
    }
    static void ableitungensetzen() {
        tablettdienste.steuerableitungbilden = [] { return ableitung("Steuer", 34); };
        tablettdienste.svableitungbilden = [] {
            Zeilen z = ableitung("SV", 25);
            z[20].first = "PV-Beitrag / 2 des AN xyz";
            return z;
        };
    }
};

TEST_F(Umlagenseiten, VersorgungsumlageNebenDenBruttozeilen) {
    Fallkopf[4] = 2;   // a civil servant
    Fallkopf[25] = 0;  // without a supplementary-pension fund
    // 3500 stands for the factor 0,35. On 1.234,56 that gives 432,096, so 432,10 and 43210 cents
    // are expected; cutting instead of rounding would give 43209.
    Rechenspalte[25] = 3500;
    // A value that no sum of the lines could produce, so the total can only come from here.
    Rechenspalte[31] = -99999;
    monatsbetraege[0] = Festkomma::ausganzzahl(123456);
    zvkmerker[0] = -1;
    // With the marker at 0 the second gross line keeps its place on the page, but with factor
    // 0,000 and amount 0,00; the first, at -1, is charged.
    zvkmerker[1] = 0;
    seiteoeffnen(8);
    EXPECT_EQ(seitencode, 172);
    Formular& t = tablett();
    EXPECT_EQ(t.steuer("zeile", 7).beschriftung().substr(0, 6), "0,35 x");
    EXPECT_EQ(t.steuer("Kasten", 7).beschriftung(), "432,10");
    EXPECT_EQ(zvkzeilen[7], 43210);
    EXPECT_EQ(t.steuer("zeile", 8).beschriftung().substr(0, 7), "0,000 x");
    EXPECT_EQ(t.steuer("Kasten", 8).beschriftung(), "0,00");
    // The total is line 31, not the sum of the lines.
    EXPECT_EQ(t.steuer("zeile", 22).beschriftung(), "GESAMTUMLAGE");
    EXPECT_EQ(t.steuer("Kasten", 22).beschriftung(), "-999,99");
    std::string geoeffnet;
    tablettdienste.internetseiteoeffnen = [&](const std::string& code, const std::string& pfad) { geoeffnet = code + "/" + pfad; };
    EXPECT_TRUE(seitenzweigausfuehren(172, t.steuer("SSCommand3"), Poolereignis::klick));
    EXPECT_EQ(geoeffnet, "111/218764");
}

// The year view's annex is the year overview's employee view: one job, no message.
TEST_F(Umlagenseiten, AnlageInDerJahresansichtIstDieJahresuebersicht) {
    Fallkopf[25] = 5;
    Fallkopf[20] = 12;
    drucker().aufzeichnung().leeren();
    anlagedrucken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    EXPECT_FALSE(formulargeladen("Form3"));
}

TEST_F(Umlagenseiten, AbzugsseiteUndAnlageAusDenDreiAbschnitten) {
    // The derivations have to be in place before the page opens, because it copies their lines
    // into the grid while it is being built.
    ableitungensetzen();
    Fallkopf[25] = 5;
    Fallkopf[33] = 48;  // tax class VI
    seiteoeffnen(8);
    EXPECT_EQ(seitencode, 8);
    const Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    ASSERT_EQ(g.zeilen(), 35);
    EXPECT_EQ(g.textmatrix(1, 0), "A T V - B E T R I E B S R E N T E");
    EXPECT_EQ(g.textmatrix(1, 3), "S  T  E  U  E  R  N");
    EXPECT_EQ(g.textmatrix(1, 6), "S O Z I A L V E R S I C H E R U N G");
    EXPECT_EQ(g.textmatrix(5, 3), "Steuer Zeile 4");
    // The separator rows of the social-insurance section: line 17 lies two rows lower.
    EXPECT_EQ(g.textmatrix(18, 6), "");
    EXPECT_EQ(g.textmatrix(19, 6), "SV Zeile 17");
    EXPECT_EQ(g.textmatrix(23, 6), "PV-Beitrag / 2");
    EXPECT_TRUE(g.zellfett(32, 1));
    EXPECT_TRUE(g.zellfett(4, 4));
    EXPECT_EQ(g.zellhintergrund(25, 1), grundfarbe(2));
    EXPECT_EQ(g.zellhintergrund(3, 0), 0xC0FFFF);
    EXPECT_EQ(g.zellhintergrund(3, 6), 0xC0FFC0);
    // The three sections begin in columns 0, 3 and 6, and the top heading spans all nine columns,
    // 0 to 8.
    EXPECT_EQ(g.verbund(0, 0), (Zellbereich{0, 0, 0, 8}));
    EXPECT_EQ(g.textmatrix(13, 7), "");

    drucker().aufzeichnung().leeren();
    EXPECT_TRUE(seitenzweigausfuehren(8, tablett().steuer("SSCommand3"), Poolereignis::klick));
    const auto& auftraege = drucker().aufzeichnung().auftraege();
    ASSERT_EQ(auftraege.size(), 1u);
    EXPECT_EQ(auftraege[0].ausrichtung, Ausrichtung::querformat);
    std::string text;
    // The pages are joined into one text, so the checks below do not depend on where the page
    // breaks fall.
    for (const auto& s : auftraege[0].seiten) text += s.klartext();
    EXPECT_NE(text.find("A N L A G E  zu :  "), std::string::npos);
    EXPECT_NE(text.find(" A>"), std::string::npos);
    EXPECT_NE(text.find(" B<"), std::string::npos);
    // None of the generated lines contains this label, so the page or the annex must supply it
    // itself.
    EXPECT_NE(text.find("Lohnsteuer insgesamt (16+19+30)"), std::string::npos);
    EXPECT_NE(text.find("PV-Beitrag / 2 "), std::string::npos);
    // The print mode is global and has to be back at 0 once the annex is out.
    EXPECT_EQ(anlagedruckmodus, 0);
}

TEST_F(Umlagenseiten, AufwandsseiteUndParameterseite) {
    Fallkopf[25] = 5;
    seiteoeffnen(201);
    const Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    EXPECT_EQ(g.zeilen(), 32);
    EXPECT_EQ(g.textmatrix(29, 0), "23. Summe");
    EXPECT_EQ(g.zellhintergrund(30, 3), rgbfarbe(192, 255, 192));
    EXPECT_NE(tablett().steuer("zeile", 0).beschriftung().find("Aufwendungen für die ATV-Betriebsrente für "), std::string::npos);

    Fallkopf[25] = 39;
    seiteoeffnen(65);
    // The list index is no fixed offset from the code: 39 selects entry 34, five lower, while 2
    // selects entry 0.
    EXPECT_EQ(tablett().steuer("combo", 0).listenindex(), 34);
    Fallkopf[25] = 2;
    seiteoeffnen(65);
    EXPECT_EQ(tablett().steuer("combo", 0).listenindex(), 0);
    EXPECT_EQ(tablett().steuer("tdbnumber", 4).wert(), 0);
    // Compared with the taxation model in force rather than a fixed value, so the check holds
    // whichever model the year uses.
    EXPECT_EQ(tablett().steuer("tdbnumber", 6).sichtbar(), besteuerungsmodell == 5);
}

}  // namespace
}  // namespace soldara
