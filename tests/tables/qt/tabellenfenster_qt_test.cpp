// The windows of the pay tables and the catalogue under the Qt renderer, offscreen: each renders
// at its size, and a click on a widget reaches the window's model.

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "app/programmfixture.h"
#include "common/arbeitsstand.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "platform/drucker.h"
#include "testhilfe/tempordner.h"
#include <cstdio>
#include <regex>
#include "tables/tarifeditor.h"
#include "tables/batkatalog.h"
#include "mainwindow/hauptdienste.h"
#include "common/satzkodierung.h"
#include "platform/qt/qthilfen.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

// Puts the real Qt widgets over the window models and checks both directions: a model must come
// out as a picture, and a click on a widget must change the model. The fixture starts the program
// for 2011 on the shipped tables and texts, then lays the renderer over it. Widgets follow their
// models only through abgleichen, so the helpers call it before they look for one. The print test
// sends the printer's output to PDF files and searches their extracted text.
class Tabellenfensterqt : public test::Programmtest {
protected:
    std::unique_ptr<qt::Darstellung> darstellung;

    void SetUp() override {
        // Qt needs its application object before the first widget is made.
        test::qtanwendung();
        test::Programmtest::SetUp();
        // The base fixture has already started the program on its test tables, so it is ended
        // before the files are exchanged and started again afterwards.
        programmbeenden();
        // Removed entirely, so that no test table remains among the shipped ones; the texts are
        // only copied over.
        fs::remove_all(ordner.pfad() / "Tarife");
        fs::copy(fs::path(SOLDARA_AUSLIEFERUNG) / "Tarife", ordner.pfad() / "Tarife", fs::copy_options::recursive);
        fs::copy(fs::path(SOLDARA_AUSLIEFERUNG) / "Texte", ordner.pfad() / "Texte",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        programmstarten(2011);
        fallwaehlen(1);
        monatzeigen(1);
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        // Comes after the Qt services are set up, so that the tests run without a dialog service.
        dialogdienstsetzen(nullptr);
    }
    void TearDown() override {
        // The forms are dropped first and the renderer is brought in line with that, then
        // destroyed, all before the program itself ends.
        formularezuruecksetzen();
        darstellung->abgleichen(true);
        darstellung.reset();
        test::Programmtest::TearDown();
    }
    // The window drawn into a PNG of its own size.
    void zeichnen(Formular& f) {
        darstellung->abgleichen(true);
        QWidget* w = darstellung->fensterwidget(f);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(w, nullptr);
        QImage bild = w->grab().toImage();
        ASSERT_FALSE(bild.isNull());
        EXPECT_EQ(bild.width(), w->width());
        EXPECT_EQ(bild.height(), w->height());
        const fs::path datei = ordner.pfad() / (f.name() + ".png");
        ASSERT_TRUE(bild.save(QString::fromStdString(datei.string())));
        EXPECT_GT(fs::file_size(datei), 1000u);
    }
    void klick(Steuerelement& s) {
        // Synchronised before the click so that the control has its widget, and again after it so
        // that the widgets show what the click changed.
        darstellung->abgleichen(true);
        QWidget* w = darstellung->steuerwidget(s);
        ASSERT_NE(w, nullptr);
        test::qtklicken(w);
        darstellung->abgleichen(true);
    }
};

TEST_F(Tabellenfensterqt, TarifeditorZeichnetUndNimmtKlicks) {
    seitencode = 151;
    Fallkopf[2] = 3;
    Formular& f = formular("Tarife");
    f.zeigen();
    zeichnen(f);
    klick(f.steuer("Schalter", 1));
    EXPECT_EQ(tarifeditorstand().abschnitt, 1);
}

TEST_F(Tabellenfensterqt, TexteditorZeichnetUndNimmtKlicks) {
    Formular& f = formular("Textedit");
    f.zeigen();
    zeichnen(f);
    f.steuer("Text2").textsetzen("Bund");
    klick(f.steuer("SSCommand1"));
    // Record 5281 reads "TVöD Bund", so the search also finds a word inside a text, and the scroll
    // bar's value is the record number.
    EXPECT_EQ(f.steuer("ssScroll1").wert(), 5281);
}

TEST_F(Tabellenfensterqt, BausteinfensterZeichnen) {
    for (const char* name : {"BATedit", "BATAno", "BATHilfe"}) {
        Formular& f = formular(name);
        f.zeigen();
        zeichnen(f);
    }
    klick(formular("BATHilfe").steuer("H2"));
    EXPECT_FALSE(formulargeladen("BATHilfe"));
}

// The catalogue window over the occupation index: drawn at its size with the icon its
// catalogue names, and a click on a grade button reaches the window's model.
TEST_F(Tabellenfensterqt, KatalogfensterZeichnetUndNimmtKlicks) {
    Fallkopf[4] = 29;
    befehlscode = 5;
    hauptdienste.zeileniconauswerten();
    formular("form1").steuer("MSFlexGrid1").zelleklicken(1, 0);  // chart 1
    Formular& f = formular("BATKR");
    // The test never shows this window itself; the click on the grid cell must have opened it.
    ASSERT_TRUE(f.sichtbar());
    zeichnen(f);
    QWidget* w = darstellung->fensterwidget(f);
    // Compared as images, since QPixmap has no comparison of its own.
    EXPECT_EQ(w->windowIcon().pixmap(16, 16).toImage(), qt::bildpixmap("ia").toImage());
    klick(f.steuer("VG", 8));
    EXPECT_EQ(mittelgruppe, 8);
    EXPECT_EQ(trimmen(f.steuer("Spalte", 2).beschriftung()), "IVb");
    zeichnen(formular("form1"));
}

// The text of a PDF as pdftotext reads it.
std::string pdftext(const fs::path& datei) {
    std::string text;
    FILE* rohr = ::popen(("pdftotext -layout '" + datei.string() + "' -").c_str(), "r");
    // Without a pipe the text stays empty and the searches in the test fail.
    if (!rohr) return text;
    char puffer[4096];
    size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) text.append(puffer, n);
    ::pclose(rohr);
    return text;
}

TEST_F(Tabellenfensterqt, DruckeAlsPdf) {
    const fs::path tabelle = ordner.pfad() / "tabelle.pdf";
    const fs::path texte = ordner.pfad() / "texte.pdf";
    {
        qt::Pdfausgabe pdf(QString::fromStdString(tabelle.string()));
        drucker().ausgabesetzen(&pdf);
        seitencode = 151;
        Fallkopf[2] = 3;
        Fallkopf[4] = 0;
        formular("Tarife").zeigen();
        formular("Tarife").steuer("SSCommand2").klicken();
        // The printer holds a plain pointer to the local output object, so it is detached before
        // the block ends. The PDF is read only after that object is gone.
        drucker().ausgabesetzen(nullptr);
    }
    const std::string t = pdftext(tabelle);
    EXPECT_NE(t.find("Soldara"), std::string::npos) << t;
    EXPECT_NE(t.find("Kontr.Su. 1"), std::string::npos);
    EXPECT_NE(t.find("20803,28"), std::string::npos);
    {
        qt::Pdfausgabe pdf(QString::fromStdString(texte.string()));
        drucker().ausgabesetzen(&pdf);
        Formular& f = formular("Textedit");
        f.zeigen();
        f.steuer("IMnumber1").fokussetzen();
        f.steuer("IMnumber1").textsetzen("6681");
        // Moving the focus on leaves the first field with its number entered; Enter in the second
        // field then prints the range.
        f.steuer("IMnumber2").fokussetzen();
        f.steuer("IMnumber2").textsetzen("6698");
        f.steuer("IMnumber2").tastedruecken(taste::eingabe);
        drucker().ausgabesetzen(nullptr);
    }
    const std::string k = pdftext(texte);
    // pdftotext lays the fixed-pitch columns out with blanks of its own.
    EXPECT_TRUE(std::regex_search(k, std::regex("6681 +Baden-Württemberg"))) << k;
    // Both ends of the range, 6681 and 6698, must be in the printout.
    EXPECT_TRUE(std::regex_search(k, std::regex("6698 +Bund-Ost")));
}

}  // namespace
}  // namespace soldara
