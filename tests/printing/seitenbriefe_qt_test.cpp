// The annexes, letters and lists printed from panel pages into real PDF files, read back with
// pdftotext: one file per print, its texts where a reader finds them.

#include <gtest/gtest.h>

#ifdef SOLDARA_MIT_QT

#include "app/programmfixture.h"
#include "calc/kvcode.h"
#include "common/stammsatz.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "testhilfe/pdftext.h"

namespace soldara {
namespace {

using test::pdftext;

// Opens five panel pages in turn for case 1 in June, clicks the print button of the open page and
// looks for typical texts in the resulting PDF. The test enters three cases first, then a table
// drives the loop: page number, button name, expected texts. indatei() gives one print its own
// output and file, so the text it returns comes from that print alone. The Qt application has to
// exist before the base class sets up.
class Seitenbriefdatei : public test::Programmtest {
protected:
    void SetUp() override {
        test::qtanwendung();
        Programmtest::SetUp();
    }
    void TearDown() override {
        drucker().ausgabesetzen(nullptr);
        Programmtest::TearDown();
    }
    // The open page's print button into a PDF file; its text.
    std::string indatei(const std::string& name, const char* knopf) {
        const auto datei = ordner.pfad() / (name + ".pdf");
        qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
        drucker().ausgabesetzen(&pdf);
        tablett().steuer(knopf).klicken();
        // Detached while pdf still exists: the printer was given the address of this local object,
        // which is gone once the function returns.
        drucker().ausgabesetzen(nullptr);
        return pdftext(datei);
    }
};

TEST_F(Seitenbriefdatei, JederBriefAlsPdf) {
    for (int fall = 1; fall <= 3; ++fall)
        fallerfassen(fall, [fall](int monat) {
            stammsatz.fallname = "Fall " + std::to_string(fall);
            Fallkopf[4] = 25;
            Fallkopf[46] = 3;
            kvcodesetzen();
            Eingabespalte[7] = 360000;
            // Only month 6 gets this amount, and month 6 is the one shown when the pages print.
            Eingabespalte[19] = monat == 6 ? 200000 : 0;
        });
    fallwaehlen(1);
    monatzeigen(6);

    struct Druck {
        int seite;
        const char* knopf;
        std::vector<std::string> texte;
    };
    const Druck druecke[] = {
        {6, "SSCommand1", {"hier: Berechnung der Steuerabzüge", "BRUTTOGEHALT", "Steuerberechnung aus der Einmalzahlung", "Festgestellt:"}},
        {130, "SSCommand3", {"Lohnsteuer-Jahresausgleich 2011", "JANUAR", "Jahressteuer lt. Tabelle", "also Steuern im Dezember"}},
        {38, "SSCommand1", {"Überweisungsliste für den Monat JUNI 2011", "Nettogehalt", "Gesamtsumme für JUNI 2011", "Sachlich und rechnerisch richtig:"}},
        {273, "SSCommand3", {"aus der Stufenbewegung das Leistungsentgelt:", "Jan."}},
        {118, "SSCommand3", {"Januar", "Belegte Monate", "gelbmarkierten Monatsgehälter"}},
    };
    for (const Druck& d : druecke) {
        // Page 6 is opened by its button on the main window, the others directly by number.
        if (d.seite == 6) formular("form1").steuer("extra", 33).klicken();
        else hauptdienste.tablettseitezeigen(d.seite);
        // Stops here if another page is open, since the button name would then be looked up on the
        // wrong page.
        ASSERT_EQ(seitencode, d.seite);
        const std::string text = indatei("seite" + std::to_string(d.seite), d.knopf);
        ASSERT_FALSE(text.empty()) << d.seite;
        // Each text is searched from the start, so their order on the page is not checked.
        for (const std::string& t : d.texte) EXPECT_NE(text.find(t), std::string::npos) << d.seite << ": " << t;
        tablettschliessen();
    }
}

}  // namespace
}  // namespace soldara

#endif
