// Message boxes under the Qt renderer: Enter presses the button the question names as its default
// (a question that throws data away names "Nein" or "Abbrechen"), and a key that reaches the box
// the moment it appears, typed for the window behind it, answers nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "platform/dialoge.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdienste.h"

namespace soldara {
namespace {

class Meldungsknoepfe : public ::testing::Test {
protected:
    std::unique_ptr<qt::Darstellung> darstellung;
    void SetUp() override {
        test::qtanwendung();
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
    }
    void TearDown() override {
        dialogdienstsetzen(nullptr);
        darstellung.reset();
    }
};

void tastesenden(QWidget* ziel, Qt::Key taste) {
    QKeyEvent ab(QEvent::KeyPress, taste, Qt::NoModifier, taste == Qt::Key_Return ? QStringLiteral("\r") : QString());
    QCoreApplication::sendEvent(ziel, &ab);
    QKeyEvent auf(QEvent::KeyRelease, taste, Qt::NoModifier, taste == Qt::Key_Return ? QStringLiteral("\r") : QString());
    QCoreApplication::sendEvent(ziel, &auf);
}

// Each kind of box with each default it may have: the box shows that button as its default, an
// Enter that arrives as it appears is dropped, and an Enter after the pause answers with it.
TEST_F(Meldungsknoepfe, EnterDruecktDenVorgabeknopfErstNachDerSperre) {
    struct Fall {
        Knoepfe knoepfe;
        Antwort vorgabe;
        QMessageBox::StandardButton knopf;
    };
    const Fall faelle[] = {
        {Knoepfe::ok, Antwort::ok, QMessageBox::Ok},
        {Knoepfe::okabbrechen, Antwort::ok, QMessageBox::Ok},
        {Knoepfe::okabbrechen, Antwort::abbrechen, QMessageBox::Cancel},
        {Knoepfe::janein, Antwort::ja, QMessageBox::Yes},
        {Knoepfe::janein, Antwort::nein, QMessageBox::No},
        {Knoepfe::janeinabbrechen, Antwort::ja, QMessageBox::Yes},
        {Knoepfe::janeinabbrechen, Antwort::abbrechen, QMessageBox::Cancel},
    };
    for (const Fall& f : faelle) {
        const std::string wo = std::to_string(static_cast<int>(f.knoepfe)) + "/" + std::to_string(static_cast<int>(f.vorgabe));
        QMessageBox::StandardButton gezeigt = QMessageBox::NoButton;
        bool offennachfruehertaste = false;
        QElapsedTimer uhr;
        auto ziel = [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box && box->focusWidget() ? box->focusWidget() : static_cast<QWidget*>(box);
        };
        // Timers of this round only: they end with it.
        QTimer spaeter, notbremse;
        std::function<void()> frueh = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(2, frueh);
                return;
            }
            gezeigt = box->standardButton(box->defaultButton());
            // The Enter of an amount typed on: it arrives as the box appears.
            tastesenden(ziel(), Qt::Key_Return);
            offennachfruehertaste = QApplication::activeModalWidget() == box;
            uhr.start();
            spaeter.start(qt::tastensperrezeit + 100);
            notbremse.start(qt::tastensperrezeit + 3000);
        };
        spaeter.setSingleShot(true);
        notbremse.setSingleShot(true);
        QObject::connect(&spaeter, &QTimer::timeout, [&] {
            if (QWidget* w = ziel()) tastesenden(w, Qt::Key_Return);
        });
        // A box that an Enter cannot close would hang the test: it is closed, and fails.
        QObject::connect(&notbremse, &QTimer::timeout, [&] {
            if (auto* offen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "Enter schloss die Box nicht " << wo;
                offen->done(QMessageBox::Abort);
            }
        });
        QTimer::singleShot(0, frueh);
        const Antwort a = meldung("Frage", "Titel", f.knoepfe, Symbol::frage, f.vorgabe);
        EXPECT_EQ(gezeigt, f.knopf) << wo;
        EXPECT_TRUE(offennachfruehertaste) << wo;
        EXPECT_EQ(a, f.vorgabe) << wo;
        EXPECT_GE(uhr.elapsed(), qt::tastensperrezeit) << wo;
    }
}

}  // namespace
}  // namespace soldara
