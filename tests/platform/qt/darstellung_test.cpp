// The Qt renderer under the offscreen platform: mirrored forms, input reaching the model, PDF.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/drucker.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdrucker.h"
#include "testhilfe/fensterprobe.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

QApplication& qtanwendung() {
    static int argc = 1;
    static char name[] = "tests_platform_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class Qtdarstellung : public test::Fensterprobe {
protected:
    std::vector<std::string> ablauf;
    std::unique_ptr<qt::Darstellung> darstellung;

    void SetUp() override {
        qtanwendung();
        Fensterprobe::SetUp();
        darstellung = std::make_unique<qt::Darstellung>();
        formularanmelden("muster", [this](Formular& f) {
            f.beschriftungsetzen("Muster");
            f.rahmenstilsetzen(0);
            f.lagesetzen(0, 0, 9000, 6000);
            f.hintergrundfarbesetzen(rgbfarbe(224, 224, 224));
            auto& l = f.anlegen(Steuerart::beschriftung, "Tip");
            l.lagesetzen(150, 150, 4500, 300);
            l.beschriftungsetzen("Bruttobezüge");
            f.feldanlegen(Steuerart::knopf, "com", 0, 1);
            f.steuer("com", 0).lagesetzen(150, 600, 1200, 375);
            f.steuer("com", 0).beschriftungsetzen("Zeile 1");
            f.steuer("com", 1).lagesetzen(1500, 600, 1200, 375);
            f.steuer("com", 1).beschriftungsetzen("Zeile 2");
            f.feld("com").beiKlick([this](Steuerelement& s) { ablauf.push_back("Click " + std::to_string(s.index())); });
            auto& t = f.anlegen(Steuerart::betragsfeld, "t", 7);
            t.lagesetzen(3000, 600, 1500, 375);
            t.wertsetzen(1234.5);
            t.beiTastendruck([this](Steuerelement& s, int& z) {
                if (z == taste::eingabe) ablauf.push_back("Enter " + s.text());
            });
            auto& g = f.anlegen(Steuerart::gitter, "MSFlexGrid1");
            g.lagesetzen(150, 1200, 6000, 3000);
            g.gitter().zeilensetzen(5);
            g.gitter().spaltensetzen(3);
            g.gitter().textmatrixsetzen(0, 1, "Monat");
            g.gitter().textmatrixsetzen(1, 1, "Januar");
        });
    }
    void TearDown() override {
        Fensterprobe::TearDown();
        darstellung->abgleichen();
        darstellung.reset();
        QCoreApplication::processEvents();
    }
    Formular& gezeigt() {
        Formular& f = formular("muster");
        f.zeigen();
        darstellung->abgleichen();
        return f;
    }
    // A click in the middle of a widget, or at a point of it.
    static void mausklick(QWidget* w, std::optional<QPointF> punkt = std::nullopt) {
        QPointF mitte = punkt.value_or(QPointF(w->width() / 2.0, w->height() / 2.0));
        QPointF global = w->mapToGlobal(mitte);
        QMouseEvent ab(QEvent::MouseButtonPress, mitte, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent auf(QEvent::MouseButtonRelease, mitte, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &ab);
        QApplication::sendEvent(w, &auf);
    }
};

TEST_F(Qtdarstellung, SpiegeltBeschriftungenUndLagen) {
    Formular& f = gezeigt();
    auto* l = qobject_cast<QLabel*>(darstellung->steuerwidget(f.steuer("Tip")));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), QString::fromUtf8("Bruttobezüge"));
    EXPECT_EQ(l->geometry(), QRect(pixelaustwips(150), pixelaustwips(150), pixelaustwips(4500), pixelaustwips(300)));
    auto* k = qobject_cast<QPushButton*>(darstellung->steuerwidget(f.steuer("com", 1)));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->text(), QStringLiteral("Zeile 2"));
    auto* t = qobject_cast<QLineEdit*>(darstellung->steuerwidget(f.steuer("t", 7)));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), QStringLiteral("1.234,50"));

    // A change in the model reaches the widget at the next step.
    f.steuer("Tip").beschriftungsetzen("Nettobezüge");
    f.steuer("com", 1).sichtbarsetzen(false);
    darstellung->abgleichen();
    EXPECT_EQ(l->text(), QString::fromUtf8("Nettobezüge"));
    EXPECT_FALSE(k->isVisible());
}

TEST_F(Qtdarstellung, FensterbildHatDieErwarteteGroesse) {
    Formular& f = gezeigt();
    test::Tempordner tmp;
    QString datei = QString::fromStdString((tmp / "muster.png").string());
    Bild b = formularabbilden(f);  // model picture without the renderer's hook
    ASSERT_TRUE(darstellung->fensterwidget(f)->grab().save(datei));
    QImage geladen(datei);
    EXPECT_EQ(geladen.size(), QSize(pixelaustwips(9000), pixelaustwips(6000)));
    EXPECT_EQ(QSize(b.breite, b.hoehe), geladen.size());
}

TEST_F(Qtdarstellung, KlickInQtErreichtDenHandlerDesModells) {
    Formular& f = gezeigt();
    mausklick(darstellung->steuerwidget(f.steuer("com", 1)));
    EXPECT_EQ(ablauf, (std::vector<std::string>{"Click 1"}));
    EXPECT_TRUE(f.steuer("com", 1).hatfokus());
}

TEST_F(Qtdarstellung, KlickAufBeschriftungGehoertNichtDemFenster) {
    Formular& f = gezeigt();
    f.beiKlick([this](Formular&) { ablauf.push_back("Form Click"); });
    f.steuer("Tip").beiKlick([this](Steuerelement&) { ablauf.push_back("Tip Click"); });
    mausklick(darstellung->steuerwidget(f.steuer("Tip")));
    QWidget* fenster = darstellung->fensterwidget(f);
    mausklick(fenster, QPointF(fenster->width() - 5, fenster->height() - 5));  // free background
    mausklick(fenster, QPointF(fenster->width() / 2.0, fenster->height() / 2.0));  // on the grid
    EXPECT_EQ(ablauf, (std::vector<std::string>{"Tip Click", "Form Click"}));
}

TEST_F(Qtdarstellung, TasteAufEinemKnopfKommtEinmalAn) {
    Formular& f = gezeigt();
    int tasten = 0;
    f.steuer("com", 0).beiTasteab([&](Steuerelement&, int&, int) { ++tasten; });
    f.steuer("com", 0).fokussetzen();
    darstellung->abgleichen();
    // Qt passes a key the button does not use on to the window; the model sees it once.
    QKeyEvent k(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
    QApplication::sendEvent(darstellung->steuerwidget(f.steuer("com", 0)), &k);
    EXPECT_EQ(tasten, 1);
}

TEST_F(Qtdarstellung, TastenGehenDurchDasModell) {
    Formular& f = gezeigt();
    QWidget* w = darstellung->steuerwidget(f.steuer("t", 7));
    f.steuer("t", 7).textsetzen("");
    f.steuer("t", 7).fokussetzen();
    darstellung->abgleichen();
    for (QString z : {QStringLiteral("4"), QStringLiteral("2")}) {
        QKeyEvent k(QEvent::KeyPress, z.at(0).unicode(), Qt::NoModifier, z);
        QApplication::sendEvent(w, &k);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &enter);
    EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text(), QStringLiteral("42"));
    EXPECT_EQ(ablauf, (std::vector<std::string>{"Enter 42"}));
}

TEST_F(Qtdarstellung, EntladenEntferntDasFenster) {
    Formular& f = gezeigt();
    EXPECT_NE(darstellung->fensterwidget(f), nullptr);
    f.entladen();
    darstellung->abgleichen();
    EXPECT_EQ(darstellung->fensterwidget(f), nullptr);
}

TEST_F(Qtdarstellung, ModalesFensterWartetBisEsGeschlossenIst) {
    qt::qtdiensteeinrichten(*darstellung);
    formularanmelden("frage", [](Formular& f) {
        f.rahmenstilsetzen(3);
        f.anlegen(Steuerart::knopf, "ok").beiKlick([](Steuerelement& s) { s.formular().entladen(); });
    });
    QTimer::singleShot(50, [this] {
        mausklick(darstellung->steuerwidget(formular("frage").steuer("ok")));
    });
    formular("frage").zeigen(Anzeigeart::modal);
    EXPECT_FALSE(formulargeladen("frage"));
    dialogdienstsetzen(nullptr);
    abbildhook = nullptr;
}

TEST(Systemdrucker, OhneDruckerKeinErfolg) {
    qtanwendung();
    qt::Systemdruckerausgabe system;
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "Auf diesem Rechner ist ein Drucker eingerichtet";
    Drucker& d = drucker();
    d.ausgabesetzen(&system);
    d.drucken({"Text"});
    Druckergebnis e = d.dokumentbeenden();
    d.ausgabesetzen(nullptr);
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.meldung.find("kein Drucker"), std::string::npos) << e.meldung;
}

TEST(Pdfdruck, SchreibtEineDateiMitDemText) {
    qtanwendung();
    test::Tempordner tmp;
    std::string datei = (tmp / "abrechnung.pdf").string();
    qt::Pdfausgabe pdf(QString::fromStdString(datei));
    Drucker& d = drucker();
    d.ausgabesetzen(&pdf);
    d.schriftsetzen({"courier new", 10, true, false, false});
    d.drucken({Tab(9), "GEHALTSBERECHNUNG"});
    d.schriftsetzen({"courier new", 10, false, false, false});
    d.drucken({Tab(9), "Grundgehalt", Tab(63), "2.345,67"});
    d.linie(1000, 1200, 9000, 1200);
    d.neueseite();
    d.drucken({Tab(9), "Seite 2"});
    Druckergebnis e = d.dokumentbeenden();
    d.ausgabesetzen(nullptr);
    ASSERT_TRUE(e.ok) << e.meldung;

    std::string befehl = "pdftotext -layout '" + datei + "' -";
    FILE* rohr = popen(befehl.c_str(), "r");
    ASSERT_NE(rohr, nullptr);
    std::string text;
    char puffer[4096];
    size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, rohr)) > 0) text.append(puffer, n);
    ASSERT_EQ(pclose(rohr), 0);
    EXPECT_NE(text.find("GEHALTSBERECHNUNG"), std::string::npos) << text;
    EXPECT_NE(text.find("Grundgehalt"), std::string::npos);
    EXPECT_NE(text.find("2.345,67"), std::string::npos);
    EXPECT_NE(text.find("\f"), std::string::npos);  // two pages
    EXPECT_NE(text.find("Seite 2"), std::string::npos);
}

TEST(Pdfdruck, NichtSchreibbarerOrtIstEinFehler) {
    qtanwendung();
    qt::Pdfausgabe pdf(QStringLiteral("/gibt/es/nicht/x.pdf"));
    Drucker& d = drucker();
    d.ausgabesetzen(&pdf);
    d.drucken({"Text"});
    Druckergebnis e = d.dokumentbeenden();
    d.ausgabesetzen(nullptr);
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.meldung.empty());
}

}  // namespace
}  // namespace soldara
