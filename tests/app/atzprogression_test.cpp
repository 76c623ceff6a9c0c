// The progression-proviso window of the top-up sheets, its reimbursement view, their prints and the
// employee's notice letter, in the assembled program: an employee of 2011 in the working phase
// from March (4,000.00 EUR full time, 2,000.00 EUR paid), and a federal civil servant.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <string>

#include "app/atzfall.h"
#include "calc/fortschreibung.h"
#include "calc/rechenstand.h"
#include "calculators/altersteilzeit/altersteilzeit.h"
#include "common/arbeitsstand.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "panel/tablett.h"
#include "platform/drucker.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "platform/zahlformat.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"
#include "testhilfe/pdftext.h"

namespace soldara {
namespace {

class Atzprogression : public test::Atzangestelltentest {
protected:
    void SetUp() override {
        test::Atzangestelltentest::SetUp();
        briefkopf = {"Stadt Musterhausen", "Personalamt", ""};
        schlusstext = "Mit freundlichen Grüßen";
    }
    void TearDown() override {
        drucker().aufzeichnung().fehlerbeimende.reset();
        drucker().ausgabesetzen(nullptr);
        test::Atzangestelltentest::TearDown();
    }

    // Page 199 of the shared employee in March.
    void angestelltenblatt(int jahr = 2011) {
        erfassen(jahr);
        stammsatz.bemerkungabrechnung = "Vermerk zur Altersteilzeit";
        seiteoeffnen(199);
    }
    // Page 200 of the civil servant with the 20 % supplement of row 22.
    void beamtenblatt() {
        beamtenerfassen(22, 7);
        seiteoeffnen(200);
    }
    static void seiteoeffnen(int seite) {
        befehlscode = 42;  // the row icon of line 42
        zeileniconauswerten();
        ASSERT_EQ(seitencode, seite);
    }

    static Formular& fenster() { return formular("Progress"); }
    static const Gitter& raster() { return fenster().steuer("MSFlexGrid1").gitter(); }
    static std::string euro(Festkomma betrag) { return zahlformatieren(betrag.alsdouble(), "###,##0.00") + " EURO  "; }
    static double wert(const std::string& zelle) { return zahllesen(zelle); }
    static bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

    // The one page of the one job the click printed.
    static std::string gedruckt(Steuerelement& knopf, Ausrichtung ausrichtung) {
        drucker().aufzeichnung().leeren();
        knopf.klicken();
        const auto& auftraege = drucker().aufzeichnung().auftraege();
        if (auftraege.size() != 1u || auftraege[0].seiten.size() != 1u) {
            ADD_FAILURE() << "one job of one page expected";
            return {};
        }
        EXPECT_EQ(auftraege[0].ausrichtung, ausrichtung);
        return auftraege[0].seiten[0].klartext();
    }
    static std::string pdfdrucken(Steuerelement& knopf, const std::filesystem::path& pdf) {
        test::qtanwendung();
        {
            qt::Pdfausgabe ausgabe(QString::fromStdString(pdf.string()));
            drucker().ausgabesetzen(&ausgabe);
            knopf.klicken();
            drucker().ausgabesetzen(nullptr);
        }
        return test::pdftext(pdf);
    }
};

// "Progression" on page 199: the proviso's figures add up in the window, the rate applies to the
// taxable pay alone, the colours mark what the clerk looks for; Escape closes the window and the
// main window drops the key.
TEST_F(Atzprogression, ProgressionsansichtAddiertSich) {
    angestelltenblatt();
    tablett().steuer("SSCommand6").klicken();
    ASSERT_TRUE(fenster().sichtbar());
    EXPECT_EQ(fenster().beschriftung(), "Progressionsvorbehalt");
    // The window belongs to the page it opened from: closed, it hands the focus back to the page,
    // which the main window would otherwise cover.
    EXPECT_EQ(fenster().besitzer(), &tablett());
    EXPECT_EQ(fenster().oben(), 0);
    const Gitter& g = raster();
    ASSERT_EQ(g.zeilen(), 14);
    EXPECT_EQ(g.spaltenbreite(0), 4040);
    EXPECT_EQ(g.spaltenbreite(1), 1576);
    EXPECT_EQ(g.spaltenbreite(2), 1379) << "no one-time payment: the wage-tax column shows";
    EXPECT_EQ(g.textmatrix(2, 1), euro(variantenzelle(10, 9)));
    EXPECT_EQ(g.textmatrix(2, 1), g.textmatrix(7, 1));
    EXPECT_GT(wert(g.textmatrix(3, 1)), 400.0) << "the top-ups of the month";
    EXPECT_NEAR(wert(g.textmatrix(4, 1)), wert(g.textmatrix(2, 1)) + wert(g.textmatrix(3, 1)), 0.005);
    EXPECT_TRUE(g.textmatrix(6, 1).ends_with(" %")) << g.textmatrix(6, 1);
    EXPECT_NEAR(wert(g.textmatrix(6, 1)), wert(g.textmatrix(5, 1)) / wert(g.textmatrix(4, 1)) * 100, 0.005);
    EXPECT_GT(wert(g.textmatrix(8, 2)), wert(g.textmatrix(2, 2))) << "the higher rate on the same pay";
    for (int c = 2; c <= 4; ++c)
        EXPECT_NEAR(wert(g.textmatrix(10, c)), wert(g.textmatrix(8, c)) - wert(g.textmatrix(2, c)), 0.005) << c;
    EXPECT_NEAR(wert(g.textmatrix(11, 1)), wert(g.textmatrix(10, 2)) + wert(g.textmatrix(10, 3)) + wert(g.textmatrix(10, 4)), 0.01);
    EXPECT_EQ(g.textmatrix(12, 1), euro(variantenzelle(3, 35) / 100 - variantenzelle(10, 26)));
    EXPECT_EQ(g.zellhintergrund(2, 1), rgbfarbe(255, 0, 0));
    EXPECT_EQ(g.zellhintergrund(10, 3), rgbfarbe(255, 0, 255));
    EXPECT_EQ(g.zellhintergrund(13, 1), rgbfarbe(255, 255, 0));

    tastensperre = false;
    fenster().tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("Progress"));
    EXPECT_EQ(aktivesformular(), &tablett()) << "page 199 comes back, not the sheet";
    EXPECT_EQ(seitencode, 199);
    EXPECT_FALSE(tastensperre) << "the main window counts its next key";
    EXPECT_EQ(tastenstatus, 0);
}

// "Erstattungen": the additional pension base and contribution of the published example at the
// year's rate, the claims that add up to their sum, rows kept for the print but hidden; the window
// stands over the panel. Opening the other view closes the open one.
TEST_F(Atzprogression, Erstattungsansicht) {
    struct Fall { int jahr; const char* satz; const char* beitrag; };
    for (Fall f : {Fall{2011, "19,9", "318,40 EURO  "}, Fall{2012, "19,6", "313,60 EURO  "}}) {
        angestelltenblatt(f.jahr);
        tablett().steuer("SSCommand6").klicken();
        tablett().steuer("SSCommand1").klicken();
        ASSERT_TRUE(fenster().sichtbar());
        EXPECT_EQ(fenster().beschriftung(), "Erstattungsmöglichkeiten durch das Arbeitsamt");
        const Gitter& g = raster();
        ASSERT_EQ(g.zeilen(), 37) << "the progression view was closed, the reimbursements built anew";
        EXPECT_EQ(fenster().links(), 0);
        EXPECT_EQ(fenster().oben(), tablett().oben());
        EXPECT_EQ(fenster().hoehe(), tablett().hoehe());
        EXPECT_TRUE(fenster().steuer("Label3").sichtbar());
        for (int i = 0; i <= 3; ++i) EXPECT_FALSE(fenster().steuer("Zeilen", i).sichtbar());
        // 80 % of the regular 2,000.00, below 90 % of the ceiling less 2,000.00; the labour office
        // reimburses the contribution on the same amount.
        const std::string grenzrest = f.jahr == 2011 ? "2.950,00 EURO  " : "3.040,00 EURO  ";
        for (int c : {2, 3}) {
            EXPECT_EQ(g.textmatrix(5, c), "2.000,00 EURO  ") << f.jahr;
            EXPECT_EQ(g.textmatrix(6, c), "1.600,00 EURO  ");
            EXPECT_EQ(g.textmatrix(7, c), grenzrest);
            EXPECT_EQ(g.textmatrix(8, c), "1.600,00 EURO  ");
        }
        EXPECT_EQ(g.textmatrix(27, 3), "1.600,00 EURO  ");
        EXPECT_EQ(g.textmatrix(28, 3), f.beitrag) << f.jahr;
        EXPECT_EQ(g.textmatrix(28, 1), std::string(" Bei einem Beitragssatz von ") + f.satz + " % ergibt sich ein zusätzlicher Beitrag von");
        EXPECT_EQ(g.textmatrix(10, 2), "0,00 EURO  ");
        EXPECT_NEAR(wert(g.textmatrix(36, 2)), wert(g.textmatrix(33, 2)) + wert(g.textmatrix(34, 2)) + wert(g.textmatrix(35, 2)), 0.005);
        EXPECT_EQ(g.textmatrix(35, 2), g.textmatrix(28, 2));
        for (int r : {14, 15, 16, 17, 18, 24}) {
            EXPECT_EQ(g.zeilenhoehe(r), 0) << r;
            EXPECT_FALSE(g.textmatrix(r, 1).empty()) << r;
        }
        EXPECT_GT(g.spaltenbreite(2), 0);
        EXPECT_EQ(g.zellhintergrund(27, 2), rgbfarbe(0, 255, 255));
        EXPECT_EQ(g.zellhintergrund(27, 3), rgbfarbe(0, 255, 0));
        fenster().steuer("SSCommand1").klicken();
        EXPECT_FALSE(formulargeladen("Progress"));
    }
}

// Later in the phase the row "bis einschl. lfd. Monat verbeitragt" holds one sum in both columns:
// the pay contributed in the months of the phase so far, regular and additional (May: three months
// of 2,000.00 + 1,600.00), not the additional bases of the months before beside this month's pay.
TEST_F(Atzprogression, ErstattungsansichtZaehltDasVerbeitragteDerMonateBisher) {
    erfassen(2011);
    monatzeigen(5);
    seiteoeffnen(199);
    // The 20 % top-up is a share of the Regelarbeitsentgelt, not of the part-time gross, and the
    // page and the view say so.
    const Gitter& blatt = tablett().steuer("MSFlexGrid1").gitter();
    EXPECT_EQ(blatt.textmatrix(45, 1), " + 20 %-Aufstockung v.Regelarbeitsentgelt (AtG)");
    // The column heads over that row's amounts in both blocks name the same base.
    for (int spalte : {7, 11}) {
        std::string kopf;
        for (int zeile = 4; zeile <= 7; ++zeile) kopf += blatt.textmatrix(zeile, spalte) + " ";
        EXPECT_NE(kopf.find("vom Regel- arbeitsentgelt"), std::string::npos) << spalte << ": " << kopf;
        EXPECT_EQ(kopf.find("Teilzeit-"), std::string::npos) << spalte << ": " << kopf;
    }
    tablett().steuer("SSCommand6").klicken();
    tablett().steuer("SSCommand1").klicken();
    const Gitter& g = raster();
    ASSERT_EQ(g.zeilen(), 37);
    EXPECT_EQ(g.textmatrix(22, 2), "10.800,00 EURO  ");
    EXPECT_EQ(g.textmatrix(22, 3), "10.800,00 EURO  ");
    EXPECT_EQ(g.textmatrix(32, 1), " Erstattungsansprüche des Arbeitgebers an das Arbeitsamt:");
    EXPECT_EQ(g.textmatrix(33, 1), " a) Aufstockung um 20 % des Regelarbeitsentgelts");
    // Maximum B of the reimbursement column is the frame less that same sum.
    EXPECT_NEAR(wert(g.textmatrix(23, 2)), wert(g.textmatrix(21, 2)) - wert(g.textmatrix(22, 2)), 0.005);
}

// Page 200's "Progression" for the 20 % supplement: no guaranteed net, so rows 12 and 13 stay
// empty. The page closing takes the window with it.
TEST_F(Atzprogression, BeamterMitZwanzigProzentZuschlag) {
    beamtenblatt();
    tablett().steuer("SSCommand5").klicken();
    const Gitter& g = raster();
    ASSERT_EQ(g.zeilen(), 14);
    EXPECT_EQ(g.textmatrix(3, 1), euro(variantenzelle(4, 20)));
    EXPECT_EQ(g.textmatrix(11, 0), " = Nachbelastung je Monat insgesamt");
    for (int c = 0; c <= 1; ++c) {
        EXPECT_EQ(g.textmatrix(12, c), "");
        EXPECT_EQ(g.textmatrix(13, c), "");
    }
    EXPECT_EQ(g.zellhintergrund(13, 1), -1);
    tablett().steuer("SSCommand4").klicken();
    EXPECT_FALSE(formulargeladen("Progress"));
}

// Both views print what they show, as a landscape annex; the one-time detail only with a one-time
// payment; a failing printer says so.
TEST_F(Atzprogression, DruckeDesFensters) {
    angestelltenblatt();
    tablett().steuer("SSCommand6").klicken();
    const std::string heute = briefkopfdatum(false);
    std::string text = gedruckt(fenster().steuer("SSCommand2"), Ausrichtung::querformat);
    const std::string name = fallnamen.at(static_cast<size_t>(fallnummer - 1));
    for (const std::string& teil :
         {"Stadt Musterhausen " + heute, std::string("Personalamt"),
          "A N L A G E   zur Berechnung des Altersteilzeitgehalts für MÄRZ 2011 für " + trimmen(name),
          std::string("hier: Progressionsvorbehalt"), fenster().steuer("Zeilen", 3).beschriftung(),
          trimmen(raster().textmatrix(11, 0)), trimmen(raster().textmatrix(11, 1)), std::string("Soli.Zuschl.")})
        EXPECT_TRUE(hat(text, teil)) << teil << "\n" << text;

    tablett().steuer("SSCommand1").klicken();
    text = gedruckt(fenster().steuer("SSCommand2"), Ausrichtung::querformat);
    const Gitter& g = raster();
    for (const std::string& teil : {std::string("hier: Erstattung durch das Arbeitsamt und zusätzliche SV-Beiträge des AG"),
                                    std::string("Berechnung der Erstattung Berechnung der zusätzlichen"), std::string("1. Laufende Bezüge"),
                                    "2.  " + g.textmatrix(10, 1), "3. " + g.textmatrix(27, 1), "= Summe      " + trimmen(g.textmatrix(36, 2)),
                                    trimmen(g.textmatrix(28, 3))})
        EXPECT_TRUE(hat(text, teil)) << teil << "\n" << text;
    EXPECT_FALSE(hat(text, "Höchstbetrag   A")) << "no one-time payment, no detail";
    EXPECT_FALSE(hat(text, "R a h m e n"));

    drucker().aufzeichnung().leeren();
    drucker().aufzeichnung().fehlerbeimende = "Der Drucker meldet einen Papierstau.";
    dialogskript().antworten(Antwort::ok, "Papierstau");
    fenster().steuer("SSCommand2").klicken();
    EXPECT_TRUE(drucker().aufzeichnung().auftraege().empty());
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// A full-time share of one-time payments left in the table hides the statutory column in either
// view, and the reimbursement print then gives the one-time detail, the hidden column included.
TEST_F(Atzprogression, EinmalzahlungBlendetDieSpalteAusUndDruecktDasDetail) {
    angestelltenblatt();
    variantenzelle(11, 4) = Festkomma::ausganzzahl(200);
    tablett().steuer("SSCommand6").klicken();
    EXPECT_EQ(raster().spaltenbreite(2), 0) << "the wage-tax column";
    tablett().steuer("SSCommand1").klicken();
    const Gitter& g = raster();
    EXPECT_EQ(g.spaltenbreite(2), 0);
    EXPECT_EQ(g.textmatrix(10, 2), "200,00 EURO  ");
    const std::string text = gedruckt(fenster().steuer("SSCommand2"), Ausrichtung::querformat);
    for (const std::string& teil : {"2.1 " + g.textmatrix(13, 1), g.textmatrix(15, 1), "2.2 " + g.textmatrix(18, 1),
                                    "2.3 " + g.textmatrix(25, 1), std::string("200,00 EURO")})
        EXPECT_TRUE(hat(text, teil)) << teil << "\n" << text;
    EXPECT_FALSE(hat(text, "R a h m e n")) << "row 24 is never printed";
}

// "Hinweis drucken": the letter's notes add up and name the year's pension rate; the remark is
// printed bold, the closing text regular; today's date stands in for a blank date.
TEST_F(Atzprogression, Hinweisbrief) {
    angestelltenblatt();
    const std::string text = gedruckt(tablett().steuer("SSCommand2"), Ausrichtung::hochformat);
    auto betrag = [](Festkomma euro) { return zahlformatieren(euro.alsdouble(), "###,##0.00") + " EURO"; };
    EXPECT_EQ(std::min(variantenzelle(12, 4), variantenzelle(12, 0)), variantenzelle(12, 5)) << "note 1 adds up";
    for (const std::string& teil :
         {"Stadt Musterhausen " + briefkopfdatum(true), "Berechnung des Gehalts für  " + trimmen(formular("form1").steuer("z", 0).beschriftung()) +
                                                           "  bei Altersteilzeitarbeit",
          std::string("- ohne Gewähr -"), "davon 80 % = " + betrag(variantenzelle(12, 4)),
          "höchstens 90 % der BBG abzüglich Regelarbeitsentgelt " + betrag(variantenzelle(12, 0)),
          "= vom AG zusätzlich zu versichernder Betrag " + betrag(variantenzelle(12, 5)),
          std::string("Bei einem Beitragssatz von 19,9 % ergibt sich ein zusätzlicher Beitrag von 318,40 EURO"),
          "Summe " + betrag(variantenzelle(10, 8)), std::string("Lohnsteuer Soli.Zuschl. Ki.-Steuer"),
          "= Nachbelastung je Monat insgesamt " + betrag(variantenzelle(10, 26)),
          std::string("Wir beraten Sie gerne.\nVermerk zur Altersteilzeit\nMit freundlichen Grüßen")})
        EXPECT_TRUE(hat(text, teil)) << teil << "\n" << text;
    const auto& texte = drucker().aufzeichnung().auftraege().at(0).seiten.at(0).texte;
    for (const Drucktext& t : texte) {
        if (t.text == "Vermerk zur Altersteilzeit") {
            EXPECT_TRUE(t.schrift.fett);
        }
        if (t.text == "Mit freundlichen Grüßen") {
            EXPECT_FALSE(t.schrift.fett);
        }
    }
}

// The letter and the salary sheet's print as real PDF files, read back as text.
TEST_F(Atzprogression, PdfDateien) {
    angestelltenblatt();
    const std::string brief = pdfdrucken(tablett().steuer("SSCommand2"), ordner.pfad() / "hinweis.pdf");
    for (const char* teil : {"ohne Gewähr", "Progressionsvorbehalt nach § 32 b", "318,40 EURO", "Kirchensteuer"})
        EXPECT_TRUE(hat(brief, teil)) << teil << "\n" << brief;
    const std::string blatt = pdfdrucken(tablett().steuer("SSCommand5"), ordner.pfad() / "berechnung.pdf");
    const std::string auszahlung = trimmen(tablett().steuer("MSFlexGrid1").gitter().textmatrix(49, 5));
    for (const std::string& teil : {std::string("für den Monat März 2011"), std::string("Vollzeit-Nettogehalt"), auszahlung})
        EXPECT_TRUE(hat(blatt, teil)) << teil << "\n" << blatt;
}

}  // namespace
}  // namespace soldara
