// The Qt renderer offscreen: the grid's row 0 and scroll bars, the start-up window's place and
// caption bar, the stacking of light-weight controls, buttons alike drawn once, the mouse buttons,
// pointers, pictures, the "draw now" service and German in Qt's own widgets.

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextLayout>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "platform/bilder.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qthilfen.h"
#include "platform/qt/qtanwendung.h"
#include "testhilfe/fensterprobe.h"

namespace soldara {
namespace {

class Darstellungsprobe : public test::Fensterprobe {
protected:
    std::vector<std::string> ablauf;
    std::unique_ptr<qt::Darstellung> darstellung;

    void SetUp() override {
        test::qtanwendung();
        Fensterprobe::SetUp();
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        dialogdienstsetzen(nullptr);  // message boxes stay with the test's script
    }
    void TearDown() override {
        Fensterprobe::TearDown();
        darstellung->abgleichen(true);
        abbildhook = nullptr;
        zeichenhook = nullptr;
        signaltonhook = nullptr;
        darstellung.reset();
    }
    QWidget* widget(Steuerelement& s) {
        darstellung->abgleichen(true);
        return darstellung->steuerwidget(s);
    }
    QWidget* fenster(Formular& f) {
        darstellung->abgleichen(true);
        return darstellung->fensterwidget(f);
    }
    // A form of the test's design, registered, shown and drawn.
    Formular& gezeichnet(const std::string& name, Formularentwurf entwurf) {
        formularanmelden(name, std::move(entwurf));
        Formular& f = formular(name);
        f.zeigen();
        darstellung->abgleichen(true);
        return f;
    }
    static void maus(QWidget* w, QEvent::Type art, QPoint p, Qt::MouseButton knopf) {
        QMouseEvent e(art, QPointF(p), QPointF(w->mapToGlobal(p)), knopf,
                      art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf), Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static void klick(QWidget* w, QPoint p, Qt::MouseButton knopf) {
        maus(w, QEvent::MouseButtonPress, p, knopf);
        maus(w, QEvent::MouseButtonRelease, p, knopf);
    }
    void protokollieren(Steuerelement& s) {
        std::string n = s.name();
        s.beiMausab([this, n](Steuerelement&, const Mausdaten& m) {
            ablauf.push_back(n + " MouseDown " + std::to_string(m.knopf));
        });
        s.beiKlick([this, n](Steuerelement&) { ablauf.push_back(n + " Click"); });
        s.beiDoppelklick([this, n](Steuerelement&) { ablauf.push_back(n + " DblClick"); });
    }
};

TEST_F(Darstellungsprobe, ZeileNullWirdOhneFesteZeilenGezeichnetUndGetroffen) {
    formularanmelden("gitter", [](Formular& f) {
        auto& g = f.anlegen(Steuerart::gitter, "Raster");
        g.lagesetzen(0, 0, 4000, 2000);
        g.gitter().zeilensetzen(4);
        g.gitter().spaltensetzen(3);
        g.gitter().festzeilensetzen(0);
        g.gitter().festspaltensetzen(0);
        g.gitter().zellhintergrundsetzen(0, 0, rgbfarbe(255, 0, 0));
    });
    Formular& f = formular("gitter");
    f.zeigen();
    auto& g = f.steuer("Raster");
    QWidget* w = widget(g);
    ASSERT_TRUE(w);
    QImage bild = w->grab().toImage();
    EXPECT_EQ(bild.pixelColor(5, 5), QColor(255, 0, 0));
    // A click in the top left cell chooses row 0, one further down row 1.
    g.gitter().zellewaehlen(2, 2);
    klick(w, QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(g.gitter().zeile(), 0);
    EXPECT_EQ(g.gitter().spalte(), 0);
    klick(w, QPoint(5, pixelaustwips(Gitter::standardzeilenhoehe) + 3), Qt::LeftButton);
    EXPECT_EQ(g.gitter().zeile(), 1);
}

// A column of no width is hidden: beyond the last shown column lies only the grid's ground, no
// frame line or sliver of the hidden cells' text.
TEST_F(Darstellungsprobe, VerborgeneSpalteZeichnetNichts) {
    formularanmelden("gitter", [](Formular& f) {
        auto& g = f.anlegen(Steuerart::gitter, "Raster");
        g.lagesetzen(0, 0, 4000, 1000);
        g.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
        Gitter& r = g.gitter();
        r.bildlaufleistensetzen(Gitter::leisten_keine);
        r.zeilensetzen(2);
        r.spaltensetzen(3);
        r.festzeilensetzen(0);
        r.festspaltensetzen(0);
        r.spaltenbreitesetzen(0, 1200);
        r.spaltenbreitesetzen(1, 0);
        r.spaltenbreitesetzen(2, 0);
        for (int z = 0; z < 2; ++z)
            for (int sp = 1; sp < 3; ++sp) {
                r.textmatrixsetzen(z, sp, "WWWWWWWW");
                r.zellhintergrundsetzen(z, sp, rgbfarbe(255, 0, 0));
                r.zellausrichtungsetzen(z, sp, 2);  // centred text spills around a cell of no width
            }
    });
    Formular& f = formular("gitter");
    f.zeigen();
    QWidget* w = widget(f.steuer("Raster"));
    ASSERT_TRUE(w);
    const QImage bild = w->grab().toImage();
    const int rand = pixelaustwips(1200);
    for (int y = 0; y < pixelaustwips(2 * Gitter::standardzeilenhoehe); ++y)
        for (int x = rand + 1; x < rand + 40; ++x)
            ASSERT_EQ(bild.pixelColor(x, y), QColor(255, 255, 255)) << x << "," << y;
}

TEST_F(Darstellungsprobe, GitterZeigtBildlaufleisteUndRolltMitIhr) {
    formularanmelden("gitter", [](Formular& f) {
        auto& g = f.anlegen(Steuerart::gitter, "Raster");
        g.lagesetzen(0, 0, 4000, 2000);
        g.gitter().zeilensetzen(50);
        g.gitter().spaltensetzen(3);
        g.gitter().textmatrixsetzen(20, 1, "zwanzig");
    });
    Formular& f = formular("gitter");
    f.zeigen();
    auto& g = f.steuer("Raster");
    QWidget* w = widget(g);
    auto leisten = w->findChildren<QScrollBar*>();
    QScrollBar* senkrecht = nullptr;
    QScrollBar* waagrecht = nullptr;
    for (auto* l : leisten) (l->orientation() == Qt::Vertical ? senkrecht : waagrecht) = l;
    ASSERT_TRUE(senkrecht && waagrecht);
    EXPECT_TRUE(senkrecht->isVisible());
    EXPECT_FALSE(waagrecht->isVisible());
    EXPECT_EQ(senkrecht->maximum(), g.gitter().hoechsteoberstezeile());
    senkrecht->setValue(20);  // the user drags the bar
    EXPECT_EQ(g.gitter().oberstezeile(), 20);
    g.gitter().bildlaufleistensetzen(Gitter::leisten_keine);
    darstellung->abgleichen(true);
    EXPECT_FALSE(senkrecht->isVisible());
}

// A window whose place fits the size the model was told but not the screen the desktop shows it
// on (a place kept from a larger screen, a frame larger than the model's) is brought whole onto
// that screen once shown, and the model learns the new place: the main window stood off the
// bottom of a 1024 x 768 screen.
TEST_F(Darstellungsprobe, FensterKommtGanzAufDenEchtenSchirm) {
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    bildschirmgroessesetzen(twipsauspixel(frei.width() * 3), twipsauspixel(frei.height() * 3));
    formularanmelden("gross", [&frei](Formular& f) {
        f.rahmenstilsetzen(2);
        f.lagesetzen(twipsauspixel(frei.width() - 100), twipsauspixel(frei.height() - 80), twipsauspixel(frei.width() / 2),
                     twipsauspixel(frei.height() / 2));
    });
    Formular& f = formular("gross");
    f.zeigen();
    QWidget* w = fenster(f);
    ASSERT_TRUE(w);
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 1000 && !frei.contains(w->frameGeometry())) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        darstellung->abgleichen(true);
    }
    EXPECT_TRUE(frei.contains(w->frameGeometry()));
    EXPECT_EQ(w->size(), QSize(frei.width() / 2, frei.height() / 2) - QSize(8, 28));  // the size it had
    darstellung->abgleichen(true);
    // The model has the place the window went to, and gives it back unchanged.
    EXPECT_LE(pixelaustwips(f.innenlinks() + f.innenbreite()), frei.right() + 1);
    EXPECT_LE(pixelaustwips(f.innenoben() + f.innenhoehe()), frei.bottom() + 1);
    EXPECT_EQ(w->geometry().topLeft(), QPoint(pixelaustwips(f.innenlinks()), pixelaustwips(f.innenoben())));
    bildschirmgroessesetzen(twipsauspixel(frei.width()), twipsauspixel(frei.height()));
}

TEST_F(Darstellungsprobe, StartfensterMittigOhneKontrollfeldUndKnoepfe) {
    formularanmelden("Splash", [](Formular& f) {
        f.rahmenstilsetzen(1);
        f.kontrollfeldsetzen(false);
        f.minimierknopfsetzen(false);
        f.maximierknopfsetzen(false);
        f.intaskleistesetzen(false);
        f.startpositionsetzen(Formular::start_bildschirm);
        f.lagesetzen(0, 0, 4605, 2595);
    });
    Formular& f = formular("Splash");
    f.zeigen();
    QRect schirm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(bildschirmbreite(), twipsauspixel(schirm.width()));
    EXPECT_EQ(f.links(), (bildschirmbreite() - 4605) / 2);
    EXPECT_EQ(f.oben(), (bildschirmhoehe() - 2595) / 2);
    QWidget* w = fenster(f);
    ASSERT_TRUE(w);
    // The window's inside lies where the model has it, inside the model's border and caption bar,
    // whatever the desktop draws around it.
    EXPECT_EQ(w->geometry().topLeft(), QPoint(pixelaustwips(f.innenlinks()), pixelaustwips(f.innenoben())));
    EXPECT_EQ(w->size(), QSize(pixelaustwips(f.innenbreite()), pixelaustwips(f.innenhoehe())));
    Qt::WindowFlags flaggen = w->windowFlags();
    EXPECT_FALSE(flaggen & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flaggen & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flaggen & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flaggen & Qt::WindowSystemMenuHint);
    // A window with its control box keeps the close box and the buttons it asks for.
    formularanmelden("Dialog", [](Formular& d) {
        d.rahmenstilsetzen(2);
        d.maximierknopfsetzen(false);
    });
    formular("Dialog").zeigen();
    Qt::WindowFlags andere = fenster(formular("Dialog"))->windowFlags();
    EXPECT_TRUE(andere & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(andere & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(andere & Qt::WindowMaximizeButtonHint);
}

TEST_F(Darstellungsprobe, LeichteSteuerelementeLiegenUnterFensterSteuerelementen) {
    formularanmelden("stapel", [](Formular& f) {
        f.anlegen(Steuerart::tafel, "Tafel").lagesetzen(0, 0, 3000, 3000);
        f.anlegen(Steuerart::beschriftung, "Text").lagesetzen(300, 300, 3000, 600);
        f.anlegen(Steuerart::linie, "Strich").liniesetzen(0, 1500, 4000, 1500);
        f.anlegen(Steuerart::knopf, "Knopf").lagesetzen(2000, 200, 1500, 600);
    });
    Formular& f = formular("stapel");
    f.zeigen();
    QWidget* w = fenster(f);
    QWidget* tafel = widget(f.steuer("Tafel"));
    // Inside the panel the panel covers the label and the line created after it; outside it the
    // label shows; the button created last covers all.
    EXPECT_EQ(w->childAt(QPoint(pixelaustwips(600), pixelaustwips(500))), tafel);
    EXPECT_EQ(w->childAt(QPoint(pixelaustwips(1000), pixelaustwips(1500))), tafel);
    EXPECT_EQ(w->childAt(QPoint(pixelaustwips(3200), pixelaustwips(850))), widget(f.steuer("Text")));
    EXPECT_EQ(w->childAt(QPoint(pixelaustwips(2500), pixelaustwips(400))), widget(f.steuer("Knopf")));
}

// A page kept hidden costs the window's first drawing nothing: its controls get their widgets when
// it is first shown, complete, in the stacking of their creation and under the window's buttons.
TEST_F(Darstellungsprobe, VerborgeneSeiteBekommtIhreWidgetsBeimErstenZeigen) {
    formularanmelden("seiten", [](Formular& f) {
        Steuerelement& seite = f.anlegen(Steuerart::rahmen, "Seite");
        seite.lagesetzen(0, 0, 4000, 3000);
        seite.sichtbarsetzen(false);
        Steuerelement& text = f.anlegen(Steuerart::beschriftung, "Text");
        text.behaeltersetzen(&seite);
        text.lagesetzen(300, 300, 3000, 600);
        text.beschriftungsetzen("Zulage für Lehrkräfte");
        f.anlegen(Steuerart::knopf, "Knopf").lagesetzen(200, 200, 1500, 600);
    });
    Formular& f = formular("seiten");
    f.zeigen();
    QWidget* w = fenster(f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(widget(f.steuer("Seite")), nullptr);
    EXPECT_EQ(widget(f.steuer("Text")), nullptr);
    ASSERT_NE(widget(f.steuer("Knopf")), nullptr);
    f.steuer("Seite").sichtbarsetzen(true);
    QWidget* seite = widget(f.steuer("Seite"));
    auto* text = qobject_cast<QLabel*>(widget(f.steuer("Text")));
    ASSERT_NE(seite, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->parentWidget(), seite);
    EXPECT_TRUE(text->isVisibleTo(w));
    EXPECT_EQ(text->text(), QStringLiteral("Zulage für Lehrkräfte"));
    // The button, created after the page, still lies above it.
    EXPECT_EQ(w->childAt(QPoint(pixelaustwips(300), pixelaustwips(300))), widget(f.steuer("Knopf")));
    // Hidden again, the widgets stay and only hide.
    f.steuer("Seite").sichtbarsetzen(false);
    EXPECT_EQ(widget(f.steuer("Text")), text);
    EXPECT_FALSE(seite->isVisible());
}

// The renderer walks a drawn window's controls in an order it keeps between events: a control
// added, removed or put into another container after the first drawing still gets, loses or moves
// its widget, and a text changed afterwards still reaches its widget.
TEST_F(Darstellungsprobe, SteuerelementeKommenGehenUndWechselnDenBehaelterNachDemZeichnen) {
    Formular& f = gezeichnet("umbau", [](Formular& f) {
        f.anlegen(Steuerart::rahmen, "Rahmen").lagesetzen(0, 0, 4000, 3000);
        f.anlegen(Steuerart::beschriftung, "Text").lagesetzen(300, 300, 2000, 600);
        f.anlegen(Steuerart::knopf, "Knopf").lagesetzen(200, 2000, 1500, 600);
    });
    QWidget* w = darstellung->fensterwidget(f);
    ASSERT_NE(w, nullptr);
    auto* text = qobject_cast<QLabel*>(widget(f.steuer("Text")));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->parentWidget(), w);

    f.steuer("Text").behaeltersetzen(&f.steuer("Rahmen"));
    EXPECT_EQ(widget(f.steuer("Text"))->parentWidget(), widget(f.steuer("Rahmen")));
    Steuerelement& neu = f.anlegen(Steuerart::beschriftung, "Neu");
    neu.lagesetzen(300, 1200, 2000, 600);
    neu.beschriftungsetzen("Dienstbezüge");
    auto* neuwidget = qobject_cast<QLabel*>(widget(neu));
    ASSERT_NE(neuwidget, nullptr);
    EXPECT_EQ(neuwidget->text(), QStringLiteral("Dienstbezüge"));
    f.entfernen("Knopf");
    darstellung->abgleichen(true);
    const auto knoepfe = w->findChildren<QPushButton*>();
    EXPECT_TRUE(std::none_of(knoepfe.begin(), knoepfe.end(), [](QPushButton* k) { return k->isVisible(); }));

    f.steuer("Text").beschriftungsetzen("Zulage für Lehrkräfte");
    neu.beschriftungsetzen("Kinderzuschlag");
    EXPECT_EQ(qobject_cast<QLabel*>(widget(f.steuer("Text")))->text(), QStringLiteral("Zulage für Lehrkräfte"));
    EXPECT_EQ(neuwidget->text(), QStringLiteral("Kinderzuschlag"));
}

// Notes the palette each command button is drawn with: the style keeps a drawn button face by the
// palette's identity.
class Knopfprotokoll : public QProxyStyle {
public:
    Knopfprotokoll() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    std::map<const QWidget*, QPalette> gezeichnet;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p, const QWidget* w) const override {
        if (element == CE_PushButton) const_cast<Knopfprotokoll*>(this)->gezeichnet[w] = option->palette;
        QProxyStyle::drawControl(element, option, p, w);
    }
};

// The main window's sheet has some hundred buttons of a few sizes and colours: buttons alike are
// drawn with one palette, so the style draws their face once, and each still in its own colours.
TEST_F(Darstellungsprobe, GleicheKnoepfeTeilenIhrGezeichnetesGesicht) {
    formularanmelden("knoepfe", [](Formular& f) {
        struct Knopf {
            const char* name;
            int32_t links, farbe;
        };
        for (const Knopf& k : {Knopf{"Gelb1", 200, rgbfarbe(255, 255, 0)}, Knopf{"Gelb2", 1600, rgbfarbe(255, 255, 0)},
                               Knopf{"Gruen", 3000, rgbfarbe(0, 160, 0)}}) {
            auto& s = f.anlegen(Steuerart::knopf, k.name);
            s.lagesetzen(k.links, 200, 1200, 400);
            s.hintergrundfarbesetzen(k.farbe);
        }
    });
    Formular& f = formular("knoepfe");
    f.zeigen();
    QWidget* w = fenster(f);
    ASSERT_NE(w, nullptr);
    Knopfprotokoll stil;
    std::map<std::string, QWidget*> k;
    struct Stilzurueck {
        std::map<std::string, QWidget*>& k;
        ~Stilzurueck() {
            for (auto& [name, knopf] : k)
                if (knopf) knopf->setStyle(nullptr);
        }
    } zurueck{k};
    for (const char* name : {"Gelb1", "Gelb2", "Gruen"}) {
        k[name] = widget(f.steuer(name));
        ASSERT_NE(k[name], nullptr);
        k[name]->setStyle(&stil);
    }
    auto zeichnen = [&] {
        stil.gezeichnet.clear();
        (void)w->grab();
        for (auto& [name, knopf] : k) ASSERT_TRUE(stil.gezeichnet.contains(knopf)) << name;
    };
    zeichnen();
    const QPalette gelb1 = stil.gezeichnet[k["Gelb1"]];
    EXPECT_EQ(gelb1.cacheKey(), stil.gezeichnet[k["Gelb2"]].cacheKey());
    EXPECT_NE(gelb1.cacheKey(), stil.gezeichnet[k["Gruen"]].cacheKey());
    EXPECT_EQ(gelb1.color(QPalette::Button), QColor(255, 255, 0));
    EXPECT_EQ(stil.gezeichnet[k["Gruen"]].color(QPalette::Button), QColor(0, 160, 0));
    // A button switched off keeps its grey text on the shared face.
    f.steuer("Gelb1").aktivsetzen(false);
    darstellung->abgleichen(true);
    zeichnen();
    EXPECT_EQ(stil.gezeichnet[k["Gelb1"]].currentColorGroup(), QPalette::Disabled);
    EXPECT_EQ(stil.gezeichnet[k["Gelb1"]].color(QPalette::ButtonText), QColor(128, 128, 128));
    EXPECT_NE(stil.gezeichnet[k["Gelb2"]].currentColorGroup(), QPalette::Disabled);
    EXPECT_EQ(stil.gezeichnet[k["Gelb2"]].color(QPalette::ButtonText), QColor(0, 0, 0));
    // A button given another colour is drawn in it, with the face of its new colour.
    f.steuer("Gelb2").hintergrundfarbesetzen(rgbfarbe(0, 160, 0));
    darstellung->abgleichen(true);
    zeichnen();
    EXPECT_EQ(stil.gezeichnet[k["Gelb2"]].color(QPalette::Button), QColor(0, 160, 0));
    EXPECT_EQ(stil.gezeichnet[k["Gelb2"]].cacheKey(), stil.gezeichnet[k["Gruen"]].cacheKey());
    EXPECT_NE(stil.gezeichnet[k["Gelb2"]].cacheKey(), stil.gezeichnet[k["Gelb1"]].cacheKey());
}

TEST_F(Darstellungsprobe, RechteMaustasteMeldetKnopfOhneKlickUndZellwahl) {
    formularanmelden("maus", [this](Formular& f) {
        protokollieren(f.anlegen(Steuerart::knopf, "Knopf"));
        auto& t = f.anlegen(Steuerart::beschriftung, "Text");
        t.lagesetzen(0, 600, 1200, 300);
        protokollieren(t);
        auto& g = f.anlegen(Steuerart::gitter, "Raster");
        g.lagesetzen(0, 1200, 3000, 1500);
        g.gitter().zeilensetzen(5);
        protokollieren(g);
        auto& d = f.anlegen(Steuerart::drehfeld, "Dreh");
        d.lagesetzen(0, 3000, 1200, 300);
        protokollieren(d);
    });
    Formular& f = formular("maus");
    f.zeigen();
    klick(widget(f.steuer("Knopf")), QPoint(5, 5), Qt::RightButton);
    klick(widget(f.steuer("Text")), QPoint(5, 5), Qt::RightButton);
    Gitter& g = f.steuer("Raster").gitter();
    klick(widget(f.steuer("Raster")), QPoint(5, pixelaustwips(3 * Gitter::standardzeilenhoehe) + 3), Qt::RightButton);
    EXPECT_EQ(g.zeile(), 1);  // unchanged
    EXPECT_EQ(ablauf, (std::vector<std::string>{"Knopf MouseDown 2", "Text MouseDown 2", "Raster MouseDown 2"}));
    ablauf.clear();
    klick(widget(f.steuer("Text")), QPoint(5, 5), Qt::LeftButton);
    klick(widget(f.steuer("Raster")), QPoint(5, pixelaustwips(3 * Gitter::standardzeilenhoehe) + 3), Qt::LeftButton);
    EXPECT_EQ(g.zeile(), 3);
    EXPECT_EQ(ablauf, (std::vector<std::string>{"Text MouseDown 1", "Text Click", "Raster MouseDown 1", "Raster Click"}));
    ablauf.clear();
    // A double click into the spin field's text.
    auto* text = widget(f.steuer("Dreh"))->findChild<QLineEdit*>();
    ASSERT_TRUE(text);
    maus(text, QEvent::MouseButtonDblClick, QPoint(3, 3), Qt::LeftButton);
    EXPECT_EQ(ablauf, (std::vector<std::string>{"Dreh DblClick"}));
}

TEST_F(Darstellungsprobe, MauszeigerBilderUndTafelrand) {
    formularanmelden("zeiger", [](Formular& f) {
        f.anlegen(Steuerart::beschriftung, "Kreuz").mauszeigersetzen(Mauszeiger::kreuz);
        auto& e = f.anlegen(Steuerart::beschriftung, "Eigen");
        e.mauszeigersetzen(Mauszeiger::eigenes);
        e.mauszeigerbildsetzen("stift");
        f.anlegen(Steuerart::knopf, "Lupe").bildnamesetzen("lupe");
        auto& b = f.anlegen(Steuerart::bild, "Ia");
        b.bildnamesetzen("Ia");
        auto& t = f.anlegen(Steuerart::tafel, "Tafel");
        t.lagesetzen(0, 2000, 1500, 1500);
        t.aussenfasesetzen(0);
        t.innenfasesetzen(1);
        t.randbreitesetzen(3);
        Werkzeugknopf hilfe;
        hilfe.bild = "hilfe";
        f.anlegen(Steuerart::werkzeugleiste, "Leiste").werkzeugknopfhinzufuegen(hilfe);
    });
    Formular& f = formular("zeiger");
    f.zeigen();
    EXPECT_EQ(widget(f.steuer("Kreuz"))->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(widget(f.steuer("Eigen"))->cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE(static_cast<QPushButton*>(widget(f.steuer("Lupe")))->icon().isNull());
    EXPECT_FALSE(static_cast<QLabel*>(widget(f.steuer("Ia")))->pixmap().isNull());
    auto* knopf = widget(f.steuer("Leiste"))->findChild<QToolButton*>();
    ASSERT_TRUE(knopf);
    EXPECT_FALSE(knopf->icon().isNull());
    // The sunken inner bevel starts 3 pixels in: its grey top line there, panel colour outside.
    QImage tafel = widget(f.steuer("Tafel"))->grab().toImage();
    EXPECT_EQ(tafel.pixelColor(10, 3), QColor(Qt::gray));
    EXPECT_EQ(tafel.pixelColor(10, 1), qt::qtfarbe(f.steuer("Tafel").hintergrundfarbe()));
}

TEST_F(Darstellungsprobe, JetztZeichnenUndWiederZeigenHoltNachVorn) {
    formularanmelden("a", [](Formular& f) { f.anlegen(Steuerart::beschriftung, "Text"); });
    formularanmelden("b", [](Formular&) {});
    Formular& a = formular("a");
    a.zeigen();
    darstellung->abgleichen(true);
    // Inside a long handler: the label shows its new text without returning to the event loop.
    a.steuer("Text").beschriftungsetzen("Bitte warten");
    jetztzeichnen();
    EXPECT_EQ(static_cast<QLabel*>(darstellung->steuerwidget(a.steuer("Text")))->text(), QString("Bitte warten"));
    formular("b").zeigen();
    darstellung->abgleichen(true);
    uint64_t vorher = a.vorholstand();
    a.zeigen();  // shown again while open
    EXPECT_EQ(a.vorholstand(), vorher + 1);
    EXPECT_TRUE(a.aktiv());
    darstellung->abgleichen(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), darstellung->fensterwidget(a));
}

TEST_F(Darstellungsprobe, KalenderUndDialogeSprechenDeutsch) {
    bool uebersetzt = qt::deutscheinrichten();
    formularanmelden("kal", [](Formular& f) {
        auto& k = f.anlegen(Steuerart::kalender, "Kalender");
        k.lagesetzen(0, 0, 4000, 3000);
        k.textsetzen("15.03.2011");
    });
    Formular& f = formular("kal");
    f.zeigen();
    auto* kalender = static_cast<QCalendarWidget*>(widget(f.steuer("Kalender")));
    auto* monat = kalender->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_TRUE(monat);
    EXPECT_EQ(monat->text(), QStringLiteral("März"));
    EXPECT_EQ(kalender->locale().dayName(1), QStringLiteral("Montag"));
    // Qt's own buttons (message boxes, file and colour dialogs) from its German translations.
    ASSERT_TRUE(uebersetzt) << "Qt's German translations are missing (scripts/setup installs them)";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}


// What a clerk's fingers expect of every line edit: keys on the Qt widget change the model's
// text and selection as a Qt line edit would.
TEST_F(Darstellungsprobe, TextfeldTastenWieJedesEingabefeld) {
    formularanmelden("Felder", [](Formular& f) {
        f.anlegen(Steuerart::textfeld, "Name").breitesetzen(3000);
        f.anlegen(Steuerart::datumsfeld, "Datum").obensetzen(600);
    });
    Formular& f = formular("Felder");
    f.zeigen();
    auto& s = f.steuer("Name");
    auto* w = qobject_cast<QLineEdit*>(widget(s));
    ASSERT_TRUE(w);
    struct Taste {
        Qt::Key taste;
        Qt::KeyboardModifiers umschalt;
        const char* text;      // the model's text afterwards
        size_t anfang, laenge;  // its selection afterwards
    };
    // Start: "Meier" with the cursor at its end.
    const Taste folge[] = {
        {Qt::Key_A, Qt::ControlModifier, "Meier", 0, 5},     // select all, no "a" typed
        {Qt::Key_Right, Qt::NoModifier, "Meier", 5, 0},      // a plain arrow ends the selection at its right end
        {Qt::Key_Left, Qt::ShiftModifier, "Meier", 4, 1},    // Shift extends leftwards from the cursor
        {Qt::Key_Home, Qt::ShiftModifier, "Meier", 0, 5},    // ... up to the start
        {Qt::Key_Right, Qt::ShiftModifier, "Meier", 1, 4},   // the anchor stays at the end
        {Qt::Key_X, Qt::ControlModifier, "M", 1, 0},         // cut
        {Qt::Key_V, Qt::ControlModifier, "Meier", 5, 0},     // and pasted back
        {Qt::Key_Home, Qt::NoModifier, "Meier", 0, 0},
        {Qt::Key_End, Qt::ShiftModifier, "Meier", 0, 5},
        {Qt::Key_C, Qt::ControlModifier, "Meier", 0, 5},     // copy changes nothing
        {Qt::Key_Delete, Qt::NoModifier, "", 0, 0},          // Delete takes the whole selection
    };
    s.textsetzen("Meier");
    s.fokussetzen();
    s.markierungsetzen(5, 0);
    darstellung->abgleichen(true);
    for (const auto& t : folge) {
        QKeyEvent ab(QEvent::KeyPress, t.taste, t.umschalt);
        QCoreApplication::sendEvent(w, &ab);
        darstellung->abgleichen(true);
        EXPECT_EQ(s.text(), t.text) << t.taste;
        EXPECT_EQ(s.markierungsanfang(), t.anfang) << t.taste;
        EXPECT_EQ(s.markierungslaenge(), t.laenge) << t.taste;
        EXPECT_EQ(w->text().toStdString(), s.text());
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Meier");

    // The date field: a click behind the text puts the cursor at the first free place, so the
    // digits fill the day and not the year.
    auto& d = f.steuer("Datum");
    auto* dw = widget(d);
    ASSERT_TRUE(dw);
    d.fokussetzen();
    klick(dw, QPoint(dw->width() - 3, dw->height() / 2), Qt::LeftButton);
    for (Qt::Key k : {Qt::Key_3, Qt::Key_1, Qt::Key_1, Qt::Key_2})
        QCoreApplication::sendEvent(dw, std::make_unique<QKeyEvent>(QEvent::KeyPress, k, Qt::NoModifier, QString(QChar(k))).get());
    darstellung->abgleichen(true);
    EXPECT_EQ(d.text(), "31.12.____");
}

// An amount field entered by a click selects its whole amount, so the next figure replaces it; a
// second click into the field that has the focus places the cursor as in any text.
TEST_F(Darstellungsprobe, BetragsfeldMarkiertBeimErstenKlickDenGanzenBetrag) {
    formularanmelden("Betraege", [](Formular& f) {
        auto& b = f.anlegen(Steuerart::betragsfeld, "Betrag");
        b.breitesetzen(2000);
        b.formatsetzen("###,##0.00");
        f.anlegen(Steuerart::textfeld, "Name").obensetzen(600);
    });
    Formular& f = formular("Betraege");
    f.zeigen();
    auto& b = f.steuer("Betrag");
    b.textsetzen("1.234,50");
    auto* w = qobject_cast<QLineEdit*>(widget(b));
    auto* name = widget(f.steuer("Name"));
    ASSERT_TRUE(w && name);
    auto fokus = [](QWidget* ziel, Qt::FocusReason grund) {
        QFocusEvent e(QEvent::FocusIn, grund);
        QCoreApplication::sendEvent(ziel, &e);
    };
    fokus(w, Qt::MouseFocusReason);
    klick(w, QPoint(w->width() / 2, w->height() / 2), Qt::LeftButton);
    darstellung->abgleichen(true);
    EXPECT_EQ(b.markierungsanfang(), 0u);
    EXPECT_EQ(b.markierungslaenge(), 8u);
    EXPECT_EQ(w->selectedText().toStdString(), "1.234,50");
    // The next click lands in a field that already has the focus: no selection.
    klick(w, QPoint(w->width() / 2, w->height() / 2), Qt::LeftButton);
    darstellung->abgleichen(true);
    EXPECT_EQ(b.markierungslaenge(), 0u);
    // A text field keeps the plain click.
    f.steuer("Name").textsetzen("Meier");
    fokus(name, Qt::MouseFocusReason);
    klick(name, QPoint(3, name->height() / 2), Qt::LeftButton);
    darstellung->abgleichen(true);
    EXPECT_EQ(f.steuer("Name").markierungslaenge(), 0u);
    // A text field whose entry handler presets and selects "0,00": the first click keeps the
    // selection, so "380" typed replaces the preset instead of making it "0,00380".
    formularanmelden("Vorgabe", [](Formular& g) {
        g.anlegen(Steuerart::textfeld, "Monate");  // has the focus when the form opens
        auto& lohn = g.anlegen(Steuerart::textfeld, "Lohn");
        lohn.obensetzen(600);
        lohn.beiFokuserhalt([](Steuerelement& t) {
            t.textsetzen("0,00");
            t.markierungsetzen(0, t.text().size());
        });
    });
    Formular& g = formular("Vorgabe");
    g.zeigen();
    auto* lohn = qobject_cast<QLineEdit*>(widget(g.steuer("Lohn")));
    ASSERT_TRUE(lohn);
    fokus(lohn, Qt::MouseFocusReason);
    klick(lohn, QPoint(lohn->width() - 3, lohn->height() / 2), Qt::LeftButton);
    darstellung->abgleichen(true);
    for (Qt::Key k : {Qt::Key_3, Qt::Key_8, Qt::Key_0})
        QCoreApplication::sendEvent(lohn, std::make_unique<QKeyEvent>(QEvent::KeyPress, k, Qt::NoModifier, QString(QChar(k))).get());
    darstellung->abgleichen(true);
    EXPECT_EQ(g.steuer("Lohn").text(), "380");
}

// A key the focused button leaves unused travels up through the panel it lies on; the form's
// key preview sees it once, or a typed command would count a digit twice.
TEST_F(Darstellungsprobe, TasteErreichtDieVorschauEinmalAuchDurchEinenBehaelter) {
    std::vector<int> gesehen;
    formularanmelden("Tasten", [&gesehen](Formular& f) {
        f.tastenvorschausetzen(true);
        f.beiTasteab([&gesehen](Formular&, int& code, int) { gesehen.push_back(code); });
        auto& tafel = f.anlegen(Steuerart::tafel, "Kasten");
        tafel.lagesetzen(0, 0, 3000, 1500);
        auto& knopf = f.anlegen(Steuerart::knopf, "Knopf");
        knopf.behaeltersetzen(&tafel);
        knopf.lagesetzen(100, 100, 1200, 400);
    });
    Formular& f = formular("Tasten");
    f.zeigen();
    f.steuer("Knopf").fokussetzen();
    QWidget* knopf = widget(f.steuer("Knopf"));
    ASSERT_TRUE(knopf);
    QApplication::setActiveWindow(fenster(f));
    knopf->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), knopf);
    QKeyEvent fuenf(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QCoreApplication::sendEvent(knopf, &fuenf);
    EXPECT_EQ(gesehen, std::vector<int>{'5'});
}

// A spin field's text is the model's: Ctrl+A selects it and a digit typed then replaces it, in
// the model the handler reads and in what Qt shows ("2" typed over "1" read "12" or "21").
TEST_F(Darstellungsprobe, DrehfeldTextWirdMarkiertUndErsetzt) {
    std::vector<std::string> gelesen;
    formularanmelden("Dreh", [&gelesen](Formular& f) {
        auto& d = f.anlegen(Steuerart::drehfeld, "Fall");
        d.lagesetzen(100, 100, 900, 300);
        d.grenzensetzen(0, 9999);
        d.wertsetzen(1);
        d.beiAenderung([&gelesen](Steuerelement& s) { gelesen.push_back(s.text()); });
    });
    Formular& f = formular("Dreh");
    f.zeigen();
    Steuerelement& feld = f.steuer("Fall");
    feld.fokussetzen();
    darstellung->abgleichen(true);
    auto* dreh = qobject_cast<QSpinBox*>(widget(feld));
    ASSERT_TRUE(dreh);
    QApplication::setActiveWindow(fenster(f));
    dreh->setFocus();
    QApplication::processEvents();
    gelesen.clear();
    QKeyEvent alles(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QCoreApplication::sendEvent(QApplication::focusWidget(), &alles);
    QKeyEvent zwei(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    QCoreApplication::sendEvent(QApplication::focusWidget(), &zwei);
    darstellung->abgleichen(true);
    EXPECT_EQ(feld.text(), "2");
    EXPECT_EQ(gelesen, std::vector<std::string>{"2"});
    auto* zeile = dreh->findChild<QLineEdit*>();
    ASSERT_TRUE(zeile);
    EXPECT_EQ(zeile->text(), QStringLiteral("2"));
}

// A message box lays its text out in lines of its width: a path stays whole after each "/", and
// a grade "A 9" on one line.
TEST(Meldungstext, PfadUndBesoldungsgruppeBrechenNichtAmSchraegstrich) {
    test::qtanwendung();
    const std::string texte[] = {
        "Die Datei /tmp/walk-az2/home/soldara/User001/G2011I.13 kann nicht geschrieben werden.",
        "Die Überleitung gilt für die Besoldungsgruppe A 9 und die Stufen der Besoldungsordnung A 9 des Bundes, E 13 und R 1.",
    };
    QFont schrift = QApplication::font();
    for (const std::string& text : texte)
        for (int breite : {120, 180, 260, 340}) {
            QTextLayout layout(qt::meldungstext(text), schrift);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            std::vector<QString> zeilen;
            for (QTextLine z = layout.createLine(); z.isValid(); z = layout.createLine()) {
                z.setLineWidth(breite);
                zeilen.push_back(layout.text().mid(z.textStart(), z.textLength()));
            }
            layout.endLayout();
            for (QString z : zeilen) {
                z.remove(QChar(0x2060));
                z = z.trimmed();
                EXPECT_FALSE(z.endsWith(QLatin1Char('/'))) << breite << ": " << z.toStdString();
                for (const char* grad : {" A", " E", " R"})
                    EXPECT_FALSE(z.endsWith(QLatin1String(grad))) << breite << ": " << z.toStdString();
            }
        }
    EXPECT_EQ(qt::meldungstext("Zeile 1\r\nZeile 2\rZeile 3"), QStringLiteral("Zeile 1\nZeile 2\nZeile 3"));
}

}  // namespace
}  // namespace soldara
