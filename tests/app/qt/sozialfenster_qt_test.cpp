// The transfer window into table S under the Qt renderer: it shows at its size, and a click on
// an old group reaches the window's choice.

// Before any Qt header: Qt defines `slots` as a keyword, a field name there.
#include "calculators/sozialumstieg/merkmalstexte.h"

#include <QImage>
#include <QWidget>
#include <cstdlib>

#include "app/pdfdruck.h"
#include "app/programmfixture.h"
#include "app/qt/qtprogrammtest.h"
#include "calc/monatsberechnung.h"
#include "platform/qt/darstellung.h"
#include "storage/jahreswechsel.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Sozialfensterqt : public test::Qtprogrammtest {
protected:
    Sozialfensterqt() : Qtprogrammtest(1) {}
    // A 2009 case of pay scheme 14 in EG 8 Stufe 3, October shown, the window opened.
    void oeffnen() {
    test::volletarifeschreiben(ordner.pfad(), 2009);
    jahrwaehlen(2009);
    fallwaehlen(1);
    // The activity characteristics the window reads; a folder without them is named as damaged.
    for (int n = 1; n <= 90; ++n) merkmalstextschreiben(n, "Merkmal " + std::to_string(n));
    monatzeigen(10);
    for (auto [zeile, wert] : {std::pair{4, 14}, {5, 7}, {7, 2}}) test::optionwaehlen(zeile, wert);
    monatberechnen();
    formular("form1").steuer("TVD").klicken();
    }
};

TEST_F(Sozialfensterqt, ZeigtSichUndNimmtEinenKlick) {
    oeffnen();
    Formular& f = formular("Sozialumstieg");
    ASSERT_TRUE(f.sichtbar());
    const QImage bild = fensterbild(f);
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(bild.save(QString::fromStdString((ordner.pfad() / "Sozialumstieg.png").string()), "PNG"));

    QWidget* eg10 = darstellung->steuerwidget(f.steuer("Entgeltgruppe", 5));
    ASSERT_NE(eg10, nullptr);
    test::qtklicken(eg10);
    darstellung->abgleichen(true);
    EXPECT_EQ(f.steuer("Entgeltgruppe", 5).hintergrundfarbe(), rgbfarbe(128, 255, 128));
    EXPECT_EQ(f.steuer("Label1").beschriftung(), "Tabellenentgelt Entgeltgruppe 10");
    EXPECT_TRUE(f.steuer("EntgeltgruppeS", 1).aktiv());
    EXPECT_FALSE(f.steuer("EntgeltgruppeS", 9).aktiv());
    f.entladen();
}

// The transition sheet is the window's picture: printed into a real PDF file it makes one page
// with an image and no text of its own.
TEST_F(Sozialfensterqt, DrucktDasBlattAlsBild) {
    oeffnen();
    Formular& f = formular("Sozialumstieg");
    f.steuer("SSOption1", 0).klicken();
    Steuerelement& datum = f.steuer("Stufebeginn");
    datum.fokussetzen();
    datum.tippen("01.03.2008");
    datum.tastedruecken(13);
    f.steuer("EntgeltgruppeS", 11).klicken();
    f.steuer("Mal", 0).klicken();
    ASSERT_TRUE(f.steuer("fertig").sichtbar());
    const auto pdf = ordner.pfad() / "Blatt.pdf";
    test::indiepdf(pdf, [&] { f.steuer("SSCommand4").klicken(); });
    EXPECT_GT(std::filesystem::file_size(pdf), 10000u);
    if (const char* ablage = std::getenv("LAYOUTBILDER")) std::filesystem::copy_file(pdf, std::filesystem::path(ablage) / "Sozialblatt.pdf",
                                                                                      std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(f.steuer("Alterzustand").sichtbar());
    EXPECT_FALSE(f.steuer("Arbeitgeber").sichtbar());
    f.entladen();
}

}  // namespace
}  // namespace soldara
