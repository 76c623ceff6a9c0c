// Windows the program opens itself under the Qt renderer: the window manager's hand-over of the
// focus while the program closes the panel and opens the pay-table editor is not a user's click
// on the main window, so the editor stays open; a click after that closes it as it should.

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <memory>

#include "app/programmfixture.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "panel/tablett.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtanwendung.h"

namespace soldara {
namespace {

class Fensterwechselqt : public test::Programmtest {
protected:
    std::unique_ptr<qt::Darstellung> darstellung;

    void SetUp() override {
        test::qtanwendung();
        Programmtest::SetUp();
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        dialogdienstsetzen(nullptr);
        darstellung->abgleichen(true);
    }
    void TearDown() override {
        Programmtest::TearDown();
        darstellung->abgleichen(true);
        darstellung.reset();
    }
    // What the window manager does when a window goes: the one below becomes active.
    void hauptfensteraktivieren() {
        QWidget* w = darstellung->fensterwidget(formular("form1"));
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        darstellung->abgleichen(true);
    }
};

TEST_F(Fensterwechselqt, TarifeditorBleibtOffenBisDerNutzerDasHauptfensterWaehlt) {
    zwischentext = "Y20";
    menueauswertung();
    darstellung->abgleichen(true);
    ASSERT_TRUE(formulargeladen("Tablett"));
    tablett().steuer("opt", 6).klicken();
    darstellung->abgleichen(true);
    ASSERT_TRUE(formulargeladen("Tarife"));
    hauptfensteraktivieren();
    EXPECT_TRUE(formulargeladen("Tarife")) << "the desktop's focus hand-over closed the editor";
    // Later the clerk clicks the main window: the editor closes, as the main window's
    // activation says.
    QThread::msleep(600);
    hauptfensteraktivieren();
    EXPECT_FALSE(formulargeladen("Tarife"));
}

}  // namespace
}  // namespace soldara
