// Prints that reach real files: payslips and a batch into PDF files read back with pdftotext,
// the clerk's walk from the batch window into a PDF chosen in the printer set-up, and the batch
// window under the Qt renderer offscreen.

#include <gtest/gtest.h>

#ifdef SOLDARA_MIT_QT

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>
#include <array>
#include <cstdio>
#include <memory>
#include <regex>

#include "app/falscheeingaben.h"
#include "app/programmfixture.h"
#include "printing/druckfaelle.h"
#include "testhilfe/pdftext.h"
#include "common/stammsatz.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "printing/gehaltsdruck.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

using test::pdftext;

// pdftotext ends each page with a form feed, so the number of form feeds is the number of pages;
// empty text counts as 0.
size_t seitenzahl(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\f')); }

// SetUp names the cases "Bedienstete 1" to "Bedienstete 11" and leaves case 1 in March on screen,
// so the tests can find a payslip in the PDF text by its name.
class Druckdateien : public test::Druckfaelle {
protected:
    // Ten cases and the spare record after them.
    Druckdateien() : Druckfaelle(11, "Bedienstete") {}
};

// The heading a variant must print is paired with one that belongs to another variant, so a print
// with too many sections fails as well as one with too few.
TEST_F(Druckdateien, JedeVarianteAlsPdfFuerMonatUndJahr) {
    struct Fall {
        int variante;
        bool jahr;
        const char* muss;
        const char* nicht;
    };
    const Fall faelle[] = {
        {1, false, "A U S S E R D E M :", "A U S Z A H L U N G"}, {2, false, "A U S Z A H L U N G", "ARBEITGEBERAUFWAND"},
        {3, false, "ARBEITGEBERAUFWAND INSGESAMT", "A U S S E R D E M"}, {1, true, "A U S S E R D E M :", "A U S Z A H L U N G"},
        {2, true, "A U S Z A H L U N G", "ARBEITGEBERAUFWAND"},    {3, true, "ARBEITGEBERAUFWAND INSGESAMT", "A U S S E R D E M"},
    };
    for (const Fall& f : faelle) {
        // Fallkopf[20] holds the month counted from 0, with 12 for the year view. The switch
        // happens once and is not undone, so the month rows must stay ahead of the year rows in
        // the table.
        if (f.jahr && Fallkopf[20] != 12) {
            Fallkopf[20] = 12;
            monatsnummer = 13;
            speicherdienste.monatanzeigen();
        }
        const auto datei = ordner.pfad() / ("variante" + std::to_string(f.variante) + (f.jahr ? "j" : "m") + ".pdf");
        qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
        drucker().ausgabesetzen(&pdf);
        hauptdienste.gehaltsberechnungdrucken(f.variante);
        // The file is read while pdf still exists, so it has to be complete without waiting for
        // the destructor.
        drucker().ausgabesetzen(nullptr);
        const std::string text = pdftext(datei);
        EXPECT_EQ(seitenzahl(text), 1u) << datei;
        EXPECT_NE(text.find("Bedienstete 1"), std::string::npos) << datei;
        EXPECT_NE(text.find(f.muss), std::string::npos) << datei;
        EXPECT_EQ(text.find(f.nicht), std::string::npos) << datei;
    }
}

// With eleven cases the names ending in 4, 5 and 6 are not the beginning of another name, so a
// plain search finds the right payslip; "Bedienstete 1" would also match 10 and 11.
TEST_F(Druckdateien, DreiFaelleInEinerDateiInIhrerFolge) {
    const auto datei = ordner.pfad() / "serie.pdf";
    qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
    drucker().ausgabesetzen(&pdf);
    Formular& f = formular("Seriendruck");
    f.zeigen();
    f.steuer("Druckart", 1).klicken();
    test::eingeben(f.steuer("Anfang"), "4");
    test::eingeben(f.steuer("Ende"), "6");
    f.steuer("Druckbefehl").klicken();
    // Detached before the assertions, which may leave the test early: pdf is a local and is gone
    // by the time TearDown detaches the output.
    drucker().ausgabesetzen(nullptr);
    const std::string text = pdftext(datei);
    EXPECT_EQ(seitenzahl(text), 3u);
    const size_t a = text.find("Bedienstete 4"), b = text.find("Bedienstete 5"), c = text.find("Bedienstete 6");
    // npos is the largest size_t, so without these assertions a missing case 6 would still pass
    // the order check b < c.
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
}

TEST_F(Druckdateien, ZehnGehaltsabrechnungenImMaerzInEinePdfDatei) {
    // The printer set-up: Qt's printer, printing into a file the clerk chose.
    const auto datei = ordner.pfad() / "maerz.pdf";
    // Declared before the window is used, because the output must outlive every print sent to it
    // until ausgabesetzen(nullptr) below.
    qt::Systemdruckerausgabe systemdrucker;
    systemdrucker.qtdrucker().setOutputFormat(QPrinter::PdfFormat);
    systemdrucker.qtdrucker().setOutputFileName(QString::fromStdString(datei.string()));
    drucker().ausgabesetzen(&systemdrucker);

    Formular& f = formular("Seriendruck");
    f.zeigen();
    EXPECT_EQ(f.steuer("Label3").beschriftung(), "für den  Monat MÄRZ 2011");
    f.steuer("Druckart", 2).klicken();  // "Brutto, Netto und Arbeitgeberaufwand"
    EXPECT_EQ(f.steuer("Anfang").wert(), 1);
    // The range offered ends at 10 although the fixture filled 11 records: the last one is left
    // out.
    EXPECT_EQ(f.steuer("Ende").wert(), 10);
    f.steuer("Druckbefehl").klicken();
    // The main window stays hidden after the batch has printed and comes back only when the batch
    // window is closed.
    EXPECT_FALSE(form1().sichtbar());
    f.steuer("Schließen").klicken();
    drucker().ausgabesetzen(nullptr);

    EXPECT_TRUE(form1().sichtbar());
    // The batch moves through the cases itself: it started on case 1 and leaves the last printed
    // one current, still in March (month index 2).
    EXPECT_EQ(fallnummer, 10);
    EXPECT_EQ(Fallkopf[20], 2);
    const std::string text = pdftext(datei);
    EXPECT_EQ(seitenzahl(text), 10u);
    // Each search starts at the previous hit, so a payslip out of order is not found and the
    // assertion fails.
    size_t pos = 0;
    // Ten cases and the spare record after them.
        for (int fall = 1; fall <= 10; ++fall) {
        // The name with a line end is tried first, so that "Bedienstete 1" does not stop at
        // "Bedienstete 10"; the bare name is the fallback when pdftotext puts more text on the
        // same line.
        const size_t hier = text.find("Bedienstete " + std::to_string(fall) + "\n", pos) == std::string::npos
                                ? text.find("Bedienstete " + std::to_string(fall), pos)
                                : text.find("Bedienstete " + std::to_string(fall) + "\n", pos);
        ASSERT_NE(hier, std::string::npos) << fall;
        pos = hier;
    }
    const std::regex insgesamt("ARBEITGEBERAUFWAND INSGESAMT");
    // One total for each of the ten payslips; the section heading "ARBEITGEBERAUFWAND:" does not
    // match the pattern.
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), insgesamt), std::sregex_iterator()), 10);
}

TEST_F(Druckdateien, SeriendruckfensterOffscreen) {
    auto darstellung = std::make_unique<qt::Darstellung>();
    qt::qtdiensteeinrichten(*darstellung);
    dialogdienstsetzen(nullptr);
    Formular& f = formular("Seriendruck");
    f.zeigen();
    // The widgets are looked up only after this call has brought the renderer in line with the
    // form just shown.
    darstellung->abgleichen(true);
    QWidget* fenster = darstellung->fensterwidget(f);
    ASSERT_NE(fenster, nullptr);
    const QImage bild = fenster->grab().toImage();
    // grab() returns device pixels, so the sizes agree at a device pixel ratio of 1.
    EXPECT_EQ(bild.width(), fenster->width());
    EXPECT_EQ(bild.height(), fenster->height());
    const auto datei = ordner.pfad() / "seriendruck.png";
    EXPECT_TRUE(bild.save(QString::fromStdString(datei.string()), "PNG"));
    EXPECT_GT(std::filesystem::file_size(datei), 0u);

    QWidget* option = darstellung->steuerwidget(f.steuer("Druckart", 2));
    ASSERT_NE(option, nullptr);
    // The click goes to the Qt widget, not to the form's control as in the tests above, so
    // seriendruckart shows that the event travelled from the widget back to the form.
    test::qtklicken(option);
    EXPECT_EQ(seriendruckart, 2);
    // The form is unloaded and the renderer brought up to date while it still exists; it is
    // destroyed at the end of this test.
    f.entladen();
    darstellung->abgleichen(true);
    // The hook outlives this test but the renderer does not, so it is cleared before later tests
    // can call it.
    abbildhook = nullptr;
}

}  // namespace
}  // namespace soldara

#endif  // SOLDARA_MIT_QT
