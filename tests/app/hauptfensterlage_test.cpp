// Where the main window opens: centred on a first start, at its stored place afterwards, and
// always whole on the screen it opens on.

#include "mainwindow/form1.h"
#include "programmfixture.h"
#include "storage/einstellungen.h"

namespace soldara {
namespace {

constexpr int32_t twips = 15;  // per pixel at 96 dpi

class Hauptfensterlage : public test::Programmtest {
protected:
    void SetUp() override {
        bildschirmgroessesetzen(1600 * twips, 1000 * twips);
        Programmtest::SetUp();
    }
    void TearDown() override {
        Programmtest::TearDown();
        bildschirmgroessesetzen(1024 * twips, 768 * twips);
    }
    static void ganzaufdemschirm(Formular& f) {
        EXPECT_GE(f.links(), 0);
        EXPECT_GE(f.oben(), 0);
        EXPECT_LE(f.links() + f.breite(), bildschirmbreite());
        EXPECT_LE(f.oben() + f.hoehe(), bildschirmhoehe());
    }
};

TEST_F(Hauptfensterlage, ErsterStartMittigUndDanachAmGespeichertenPlatz) {
    Formular& f = form1();
    ASSERT_TRUE(f.sichtbar());
    EXPECT_EQ(f.links(), (bildschirmbreite() - f.breite()) / 2);
    EXPECT_EQ(f.oben(), (bildschirmhoehe() - f.hoehe()) / 2);
    EXPECT_GT(f.links(), 0);
    ganzaufdemschirm(f);

    // The clerk moves and enlarges it; the next start opens it there.
    f.lagesetzen(900, 600, 13000, 10000);
    programmbeenden();
    programmstarten(2011);
    EXPECT_EQ(form1().links(), 900);
    EXPECT_EQ(form1().oben(), 600);
    EXPECT_EQ(form1().breite(), 13000);
    EXPECT_EQ(form1().hoehe(), 10000);
}

TEST_F(Hauptfensterlage, GespeicherterPlatzAufKleineremSchirmKommtGanzInsBild) {
    form1().lagesetzen(14000, 9000, 20000, 14000);  // right and low on the large screen
    programmbeenden();
    bildschirmgroessesetzen(1024 * twips, 768 * twips);
    programmstarten(2011);
    Formular& f = form1();
    ganzaufdemschirm(f);
    EXPECT_EQ(f.breite(), 1024 * twips);  // as large as fits, not cut
    EXPECT_EQ(f.hoehe(), 768 * twips);
}

// The menu bar offers "maximise" for a window stored at the sheet's design width and "normal size"
// for any other.
TEST_F(Hauptfensterlage, GroessenknopfNachDerGespeichertenBreite) {
    for (const int32_t breite : {13000, blattbreite, 9000}) {
        form1().lagesetzen(900, 600, breite, 10000);
        programmbeenden();
        programmstarten(2011);
        ASSERT_EQ(form1().breite(), breite);
        EXPECT_EQ(form1().steuer("men", 1).sichtbar(), breite != blattbreite) << breite;
        EXPECT_EQ(form1().steuer("men", 10).sichtbar(), breite == blattbreite) << breite;
    }
}

}  // namespace
}  // namespace soldara
