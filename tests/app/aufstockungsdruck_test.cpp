// The printed top-up sheet of a civil servant in part-time retirement, from page 200 as the row
// icon of line 42 opens it: what the page shows, on one portrait page, and the extra burden of the
// progression proviso.

#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <string>

#include "app/programmfixture.h"
#include "calc/rechenstand.h"
#include "calculators/altersteilzeit/altersteilzeit.h"
#include "common/arbeitsstand.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "panel/tablett.h"
#include "platform/drucker.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "platform/zahlformat.h"
#include "storage/einstellungen.h"

namespace soldara {
namespace {

class Aufstockungsdruck : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        briefkopf = {"Stadt Musterhausen", "Personalamt", "Bonn, 01.04.2011"};
        schlusstext = "Mit freundlichen Grüßen$Ihr Personalamt";
    }
    void TearDown() override {
        drucker().aufzeichnung().fehlerbeimende.reset();
        drucker().ausgabesetzen(nullptr);
        Programmtest::TearDown();
    }
    // A civil servant of pay scheme 2 in part-time retirement: by the top-up of row 34, or by the
    // kind of row 22 (7: the 20 % supplement).
    void beamtenfall(int land, int zeile, int option, int32_t freibetrag = 0) {
        fallerfassen(1, [=](int) {
            Eingabespalte[23] = Rechenspalte[23] = freibetrag;  // the tax card's monthly allowance, cents
            Fallkopf[2] = static_cast<int16_t>(land);
            Fallkopf[4] = 2;
            Fallkopf[5] = 9;
            Fallkopf[7] = 5;
            test::optionwaehlen(zeile, option);
        });
        monatzeigen(3);
        stammsatz.bemerkungabrechnung = "Vermerk zur Altersteilzeit$bis Ende 2013";
        befehlscode = 42;  // the row icon of line 42
        zeileniconauswerten();
        ASSERT_EQ(seitencode, 200);
    }
    // "Drucken" on the page; the page's text of the one job it printed.
    std::string drucken() {
        drucker().aufzeichnung().leeren();
        tablett().steuer("SSCommand2").klicken();
        const auto& auftraege = drucker().aufzeichnung().auftraege();
        if (auftraege.size() != 1u || auftraege[0].seiten.size() != 1u) {
            ADD_FAILURE() << "one job of one page expected";
            return {};
        }
        EXPECT_EQ(auftraege[0].ausrichtung, Ausrichtung::hochformat);
        return auftraege[0].seiten[0].klartext();
    }
    static const Gitter& gitter() { return tablett().steuer("MSFlexGrid1").gitter(); }
    // A grid amount as the print sets it: trimmed, in the fixed-pitch column, with " EURO".
    static std::string betrag(int r, int c) { return trimmen(gitter().textmatrix(r, c)) + " EURO"; }
    static bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }
};

TEST_F(Aufstockungsdruck, DruckZeigtDasBlattUndDieNachbelastung) {
    beamtenfall(7, 34, 8);
    const Gitter& g = gitter();
    const std::string text = drucken();
    const std::string name = trimmen(formular("form1").steuer("z", 0).beschriftung());
    ASSERT_FALSE(name.empty());
    ASSERT_EQ(Fallkopf[36], 1) << "Land 7 levies 9 % church tax";
    for (const std::string& teil :
         {std::string("Stadt Musterhausen Bonn, 01.04.2011\nPersonalamt"), std::string("Berechnung des   A U F S T O C K U N G S B E T R A G S"),
          std::string("für das Altersteilzeitgehalt des Monats März  2011"), name, std::string("Vollzeitgehalt 1) anteil gehalt 2)"),
          std::string("1 2 3"), g.textmatrix(7, 1), g.textmatrix(21, 1), g.textmatrix(27, 1),
          std::string(" -   Kirchensteuer (Sp.1 = 8%, Sp. 3 =  9%)"), g.textmatrix(30, 1) + " 3)",
          std::string("Vermerk zur Altersteilzeit\nbis Ende 2013\nMit freundlichen Grüßen\nIhr Personalamt")})
        EXPECT_TRUE(hat(text, teil)) << teil << "\n" << text;
    // The amount rows: column B (the guaranteed share without column D) and column D in euros.
    for (int r : {7, 21, 25, 27, 29}) EXPECT_TRUE(hat(text, betrag(r, 2))) << r << "\n" << text;
    for (int r : {7, 21, 25, 27, 30, 32}) EXPECT_TRUE(hat(text, betrag(r, 4))) << r;
    EXPECT_TRUE(hat(text, " 50 % ")) << "the share of column C";
    EXPECT_GT(variantenzelle(4, 20), Festkomma{}) << "a month with a top-up";
    // Lines the sheet shows as "0,00" in column B, and those it leaves aside, are not printed.
    EXPECT_EQ(trimmen(g.textmatrix(10, 2)), "0,00");
    for (const char* weg : {"VWL (hier", "Ü.Std.Verg.", "Einm.Z.", "wird nur in Sp.3"}) EXPECT_FALSE(hat(text, weg)) << weg;

    // The progression proviso: the top-up on the month's taxable pay, the burden to the cent.
    EXPECT_EQ(variantenzelle(10, 9), Festkomma::ausganzzahl(Rechenspalte[27]) / 100);
    EXPECT_EQ(variantenzelle(10, 12), variantenzelle(4, 20));
    EXPECT_EQ(variantenzelle(10, 14), variantenzelle(10, 9) + variantenzelle(10, 12));
    EXPECT_GT(variantenzelle(10, 16), Festkomma{});
    const Festkomma last = variantenzelle(10, 26);
    const Festkomma summe = variantenzelle(10, 18) + variantenzelle(10, 22) + variantenzelle(10, 25);
    EXPECT_EQ(last, ganzcentrunden(summe * 100) / 100) << "rounded to the cent and kept so";
    EXPECT_NE(last, summe) << "a sum with fractions of a cent shows the rounding";
    EXPECT_TRUE(hat(text, "für diesen Monat  " + zahlformatieren(last.alsdouble(), "##0.00") + "  EURO nachbelastet."));

    // Printed again, the same page; a failing printer says so and reports nothing printed.
    EXPECT_EQ(drucken(), text);
    drucker().aufzeichnung().leeren();
    drucker().aufzeichnung().fehlerbeimende = "Der Drucker meldet einen Papierstau.";
    dialogskript().antworten(Antwort::ok, "Papierstau");
    tablett().steuer("SSCommand2").klicken();
    EXPECT_TRUE(drucker().aufzeichnung().auftraege().empty());
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// Land 3's 20 % supplement of 2011 has no guaranteed net: the top-up row alone follows the total.
// A tax-card allowance is named above the table.
TEST_F(Aufstockungsdruck, ZwanzigProzentZuschlagOhneNettovergleich) {
    beamtenfall(3, 22, 7, 25000);
    const Gitter& g = gitter();
    const std::string text = drucken();
    ASSERT_EQ(Rechenspalte[23], 25000);
    ASSERT_FALSE(trimmen(formular("form1").steuer("t", 23).text()).empty());
    const std::string steuerkarte = trimmen(formular("form1").steuer("z", 23).beschriftung()) + " " +
                                    formular("form1").steuer("t", 23).text() + " EURO (wird nur in Sp.3 berücksichtgt)";
    EXPECT_TRUE(hat(text, steuerkarte)) << steuerkarte << "\n" << text;
    EXPECT_TRUE(hat(text, " + 20 % ATZ-Zuschlag (str.frei mit Progressionsvorbehalt) 3)")) << text;
    EXPECT_TRUE(hat(text, betrag(30, 4)));
    EXPECT_TRUE(hat(text, g.textmatrix(21, 1)));
    for (int r : {23, 27, 29, 32}) EXPECT_FALSE(hat(text, g.textmatrix(r, 1))) << r;

    // An amount wider than its column keeps every digit.
    tablett().steuer("MSFlexGrid1").gitter().textmatrixsetzen(21, 4, "12.345.678,90   ");
    EXPECT_TRUE(hat(drucken(), "12.345.678,90 EURO"));
}

// Whole cents of the progression figures: a half rounds up, a negative amount loses its fraction;
// no taxable income gives a rate of 0 %, not a division by zero.
TEST_F(Aufstockungsdruck, GanzeCentUndKeinEinkommen) {
    for (auto [roh, cent] : {std::pair{12345000, 1235}, std::pair{12344000, 1234}, std::pair{-12345000, -1234}, std::pair{500, 0}})
        EXPECT_EQ(ganzcentrunden(Festkomma::ausroh(roh)), Festkomma::ausganzzahl(cent)) << roh;
    Fallkopf[4] = 2;
    Variantentabelle = {};
    Rechenspalte[27] = 0;
    progressionberechnen();
    EXPECT_EQ(variantenzelle(10, 16), Festkomma{});
    EXPECT_EQ(variantenzelle(10, 26), Festkomma{});
}

// The sheet as a real PDF file, read back as text.
TEST_F(Aufstockungsdruck, PdfDatei) {
    test::qtanwendung();
    beamtenfall(7, 34, 8);
    const auto pdf = ordner.pfad() / "aufstockung.pdf";
    {
        qt::Pdfausgabe ausgabe(QString::fromStdString(pdf.string()));
        drucker().ausgabesetzen(&ausgabe);
        tablett().steuer("SSCommand2").klicken();
        drucker().ausgabesetzen(nullptr);
    }
    const auto txt = ordner.pfad() / "aufstockung.txt";
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'").c_str()), 0);
    const std::string inhalt = test::dateiinhalt(txt);
    for (const std::string& teil : {std::string("A U F S T O C K U N G S B E T R A G S"), std::string("März"), betrag(7, 4),
                                    std::string("EURO nachbelastet.")})
        EXPECT_TRUE(hat(inhalt, teil)) << teil << "\n" << inhalt;
}

}  // namespace
}  // namespace soldara
