// Refused entries on the real window: typed key by key into the sheet's fields and the master-data
// page's birth date under the Qt renderer, refused with a message, and the widget then shows what
// stays stored, not the refused text.

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/abgelehnteeingaben.h"
#include "app/qt/qtprogrammtest.h"
#include "calc/monatsstand.h"
#include "common/stammsatz.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "platform/dialoge.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Eingabefelderqt : public test::Qtprogrammtest {
protected:
    Eingabefelderqt() : Qtprogrammtest(1) {}
    QLineEdit* zeile(Steuerelement& s) {
        darstellung->abgleichen(true);
        return qobject_cast<QLineEdit*>(darstellung->steuerwidget(s));
    }
    // A click into the field (which selects what it holds), the text key by key, then Enter.
    void tippen(Steuerelement& s, const QString& text) {
        QLineEdit* e = zeile(s);
        ASSERT_NE(e, nullptr) << s.name();
        s.fokussetzen();
        darstellung->abgleichen(true);
        test::qtklicken(e);
        s.markierungsetzen(0, s.text().size());
        darstellung->abgleichen(true);
        for (QChar c : text) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(zeile(s), &k);
        }
        QKeyEvent ein(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(zeile(s), &ein);
        darstellung->abgleichen(true);
    }
};

TEST_F(Eingabefelderqt, AbgelehnterBetragZeigtDenGespeichertenWert) {
    for (const test::Abgelehnteeingabe& f : test::abgelehnteeingaben) {
        Steuerelement& feld = form1().steuer("t", f.zeile);
        tippen(feld, f.gut);
        ASSERT_EQ(zeile(feld)->text().toStdString(), f.gezeigt) << f.zeile;
        dialogskript().antworten(Antwort::ok, f.meldung);
        tippen(feld, f.falsch);
        EXPECT_EQ(dialogskript().offen(), 0u) << f.falsch;
        EXPECT_EQ(zeile(feld)->text().toStdString(), f.gezeigt) << f.zeile << " " << f.falsch;
    }
}

TEST_F(Eingabefelderqt, UnmoeglichesGeburtsdatumZeigtDasGespeicherte) {
    hauptdienste.tablettseitezeigen(23);
    Steuerelement& datum = formular("Tablett").steuer("Datumsfeld", 0);
    tippen(datum, "15031960");
    ASSERT_EQ(stammsatz.geburtsdatum, "15.03.1960");
    dialogskript().antworten(Antwort::ok, "ist kein gültiges Datum");
    Steuerelement& wieder = formular("Tablett").steuer("Datumsfeld", 0);
    tippen(wieder, "31021975");
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(zeile(wieder)->text().toStdString(), "15.03.1960");
    EXPECT_EQ(stammsatz.geburtsdatum, "15.03.1960");
}

// The refusal as the desktop shows it: a real message box over the panel, and when it closes the
// desktop hands the activation to the main window below, as the window manager does. The panel
// stays open with the field showing the stored date; a turn to the main window later still closes
// it as before.
TEST_F(Eingabefelderqt, MeldungUeberDemTablettSchliesstEsNicht) {
    // The activations the desktop sends for the windows just shown come first, then the time in
    // which the renderer takes them for the desktop's runs out.
    auto ruhe = [this] {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            darstellung->abgleichen(true);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        QCoreApplication::processEvents();
        darstellung->abgleichen(true);
    };
    ruhe();
    hauptdienste.tablettseitezeigen(23);
    ruhe();
    tippen(formular("Tablett").steuer("Datumsfeld", 0), "15031960");
    ruhe();
    ASSERT_TRUE(formulargeladen("Tablett") && formular("Tablett").aktiv());
    qt::qtdiensteeinrichten(*darstellung);
    struct Skriptzurueck {
        ~Skriptzurueck() { dialogdienstsetzen(nullptr); }
    } zurueck;
    QWidget* haupt = darstellung->fensterwidget(form1());
    ASSERT_NE(haupt, nullptr);
    std::string gemeldet;
    std::function<void()> bestaetigen = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, bestaetigen);
            return;
        }
        gemeldet = box->text().toStdString();
        box->button(QMessageBox::Ok)->click();
        QTimer::singleShot(0, haupt, [haupt] { haupt->activateWindow(); });
    };
    QTimer::singleShot(0, bestaetigen);
    tippen(formular("Tablett").steuer("Datumsfeld", 0), "31021975");
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        darstellung->abgleichen(true);
    }
    ASSERT_TRUE(formulargeladen("Tablett"));
    EXPECT_NE(gemeldet.find("gültiges Datum"), std::string::npos) << gemeldet;
    EXPECT_TRUE(formular("Tablett").aktiv());
    QLineEdit* feld = zeile(formular("Tablett").steuer("Datumsfeld", 0));
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->text().toStdString(), "15.03.1960");
    EXPECT_EQ(stammsatz.geburtsdatum, "15.03.1960");

    ruhe();
    haupt->activateWindow();
    QCoreApplication::processEvents();
    darstellung->abgleichen(true);
    EXPECT_FALSE(formulargeladen("Tablett"));
}

}  // namespace
}  // namespace soldara
