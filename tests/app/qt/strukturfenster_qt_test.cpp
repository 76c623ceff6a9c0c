// The structural-compensation window under the Qt renderer: it shows at its size, and a click on
// an area reaches the window's choice.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "app/programmfixture.h"
#include "app/qt/qtprogrammtest.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "platform/qt/darstellung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Strukturfensterqt : public test::Qtprogrammtest {
protected:
    Strukturfensterqt() : Qtprogrammtest(1) {}
};

TEST_F(Strukturfensterqt, ZeigtSichUndNimmtEinenKlick) {
    std::filesystem::create_directories(std::filesystem::path(datenpfad) / "Tarife");
    // The temporary stream closes at the end of this statement, so all 823 * 35 = 28805 blanks are
    // on disk before the window is opened. Binary mode keeps that length exact.
    std::ofstream(std::filesystem::path(datenpfad) / "Tarife" / "Strukturausgleich.txt", std::ios::binary)
        << std::string(823 * 35, ' ');
    // The call below takes no argument; the command code has to be set first for it to open
    // "Struktur".
    befehlscode = 9;
    zeileniconauswerten();
    Formular& f = formular("Struktur");
    ASSERT_TRUE(f.sichtbar());
    const QImage bild = fensterbild(f);
    ASSERT_FALSE(bild.isNull());

    // Index 5 must be the same in the click and in the checks below, whose captions belong to this
    // choice.
    QWidget* land = darstellung->steuerwidget(f.steuer("Dienst", 5));
    ASSERT_NE(land, nullptr);
    test::qtklicken(land);
    darstellung->abgleichen(true);
    EXPECT_EQ(f.steuer("Dienst", 5).wert(), 1);
    EXPECT_EQ(f.steuer("SSFrame2").beschriftung(), " 2. TV-L Entgeltgruppe, in die am 1. November 2006 übergeleitet wurde:");
    EXPECT_EQ(f.steuer("monatlich").beschriftung(), "jeweils von Nov. bis Okt.");
    EXPECT_EQ(f.steuer("Gebiet", 1).beschriftung(), "Ost = 92,5%");
    // Comes last, because f refers to the window being unloaded.
    f.entladen();
}

}  // namespace
}  // namespace soldara
