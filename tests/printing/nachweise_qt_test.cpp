// The contribution statements of all insurers into one real PDF file, read back with pdftotext.

#include <gtest/gtest.h>

#ifdef SOLDARA_MIT_QT

#include <array>
#include <cstdio>

#include "app/programmfixture.h"
#include "testhilfe/pdftext.h"
#include "calc/kvcode.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "storage/fallbestand.h"

namespace soldara {
namespace {

using test::pdftext;

// Enters four cases with different insurers, prints their contribution statements from the menu
// into one PDF, and checks the page count and the order of the texts that pdftotext reads back.
// The fixture creates the Qt application before the base class sets up and detaches the printer's
// output before the base class tears down, because that output is an object local to the test.
class Nachweisdatei : public test::Programmtest {
protected:
    void SetUp() override {
        test::qtanwendung();
        Programmtest::SetUp();
    }
    void TearDown() override {
        drucker().ausgabesetzen(nullptr);
        Programmtest::TearDown();
    }
};

TEST_F(Nachweisdatei, AlleKassenUndMinijobInEinerPdfDatei) {
    struct Fall {
        const char* name;
        int kasse;
    };
    // Entered as 0, 3, 34, 7 but expected as 0, 3, 7, 34: the swapped last two show that the pages
    // follow the insurer index, not the case number.
    const Fall faelle[] = {{"Erste Kasse Null", 0}, {"Zweite Kasse Drei", 3}, {"Dritte Minijob", 34}, {"Vierte Kasse Sieben", 7}};
    for (int i = 0; i < 4; ++i) {
        const Fall f = faelle[i];
        fallerfassen(i + 1, [f](int) {
            stammsatz.fallname = f.name;
            Fallkopf[4] = f.kasse == 34 ? 26 : 12;
            Fallkopf[5] = 8;
            Fallkopf[7] = 3;
            Fallkopf[46] = static_cast<int16_t>(f.kasse);
            kvcodesetzen();
            if (f.kasse == 34) {
                // Set after kvcodesetzen(), so nothing that call derives can overwrite the
                // mini-job values.
                Fallkopf[37] = kvcodeminijob13;
                Fallkopf[39] = 2;
                Fallkopf[40] = 2;
                Fallkopf[33] = 54;
                Eingabespalte[12] = 40000;
            }
        });
    }
    reservesichern();
    fallwaehlen(1);
    monatzeigen(3);
    const auto datei = ordner.pfad() / "nachweise.pdf";
    qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
    drucker().ausgabesetzen(&pdf);
    zwischentext = "Y50";
    menueauswertung();
    drucker().ausgabesetzen(nullptr);
    const std::string text = pdftext(datei);
    ASSERT_FALSE(text.empty());
    // pdftotext ends a page with a form feed, so four statements give 4.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 4);  // four pages, none empty
    size_t p = 0;
    // By insurer index: 0, 3, 7, then the mini-job office (34).
    for (const char* erwartet : {"Erste Kasse Null", "Gesamtsumme:", "Zweite Kasse Drei", "Gesamtsumme:", "Vierte Kasse Sieben",
                                 "Gesamtsumme:", "hier: Deutsche Rentenversicherung", "Dritte Minijob", "Gesamtsumme:"}) {
        const size_t q = text.find(erwartet, p);
        ASSERT_NE(q, std::string::npos) << erwartet;
        // The next search starts behind this hit; otherwise all four "Gesamtsumme:" entries would
        // match the first total.
        p = q + 1;
    }
}

}  // namespace
}  // namespace soldara

#endif
