#pragma once
// The Qt renderer: mirrors every shown form of the window model as a top-level QWidget with
// absolutely placed child widgets (twips to pixels by bildschirmdpi), keeps them in step with
// the model, and turns Qt's input into the model's user actions. The model stays the one truth:
// typed keys go to the model, which decides what the field shows.

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "platform/fenster.h"

namespace soldara::qt {

class Darstellung : public QObject {
    Q_OBJECT
public:
    explicit Darstellung(QObject* eltern = nullptr);
    ~Darstellung() override;

    // Brings every widget in step with the model now (also runs by itself after every input and
    // on a short timer). While a redraw freeze holds it waits, unless a picture of the windows is
    // needed now (hard copy).
    void abgleichen(bool trotzsperre = false);
    // Brings the model in and paints every shown window at once (the "draw now" service).
    void jetztzeichnen();
    // The window of a form and the widget of a control, when shown.
    QWidget* fensterwidget(const Formular& formular) const;
    QWidget* steuerwidget(const Steuerelement& steuer) const;

    // A dialog of the desktop (message box, input, folder, colour, printer) the program showed has
    // closed. The desktop then hands the activation on as it likes, often to the main window
    // below; that is not the user's turn to another window and must not run a form's Deactivate
    // (the panel would close under the clerk). The window the model holds active gets it back.
    void dialogbeendet();

    // The control behind a widget of this renderer, or nullptr when it is gone.
    static Steuerelement* aufloesen(Formular* formular, uint64_t kennnummer);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    // Runs first when the renderer ends, before its windows go: services set up for it (dialogs,
    // hooks that reach it) end there, so that none outlives it.
    void beimendesetzen(std::function<void()> ende) { beimende_ = std::move(ende); }

signals:
    // The last shown form has gone: the program has ended its windows.
    void keinfensteroffen();

private:
    // What the renderer last gave a widget: a property is handed to Qt only when it differs,
    // since many of Qt's setters repaint the widget even when the value stays (a label's word
    // wrap and frame, a button's icon), and the model marks a control changed when any of its
    // properties moved, also back and forth within one event.
    struct Gesetzt {
        bool gueltig = false;
        QRect rahmen;
        bool sichtbar = false, aktiv = false;
        Schrift schrift;
        std::string hinweis;
        int32_t hg = 0, vg = 0;
        Mauszeiger zeiger{};
        std::string zeigerbild;
        bool wortumbruch = false, transparent = false;
        int ausrichtung = -1, randstil = -1;
        std::string bildname;
    };
    struct Steuereintrag {
        QPointer<QWidget> widget;
        QPointer<QTimer> zeitgeber;
        uint64_t stand = 0;
        Steuerelement* behaelter = nullptr;
        Steuerart art{};
        Gesetzt gesetzt;
    };
    struct Fenstergesetzt {
        Mauszeiger zeiger{};
        std::string symbol, titel;
        Schrift schrift;
        QRect lage;
        int32_t hg = 0;
        bool modal = false;
    };
    struct Fenstereintrag {
        QPointer<QWidget> fenster;
        uint64_t stand = 0;
        Qt::WindowFlags flaggen;
        bool flaggengesetzt = false;
        uint64_t vorgeholt = 0;
        std::map<uint64_t, Steuereintrag> steuer;
        std::optional<Fenstergesetzt> gesetzt;
    };

    void fensterabgleichen(Formular& f, Fenstereintrag& e);
    void steuerabgleichen(Formular& f, Fenstereintrag& e);
    QWidget* widgeterzeugen(Formular& f, Steuerelement& s, QWidget* eltern);
    void eigenschaftenuebertragen(Steuerelement& s, Steuereintrag& e);
    // The palette of a control's colours, one for each kind of widget and pair of colours: the
    // style caches a button's drawn face by its palette, so buttons alike share one face.
    const QPalette& farbpalette(QWidget* w, const QColor& hg, const QColor& vg);
    void verbinden(Formular& f, Steuerelement& s, QWidget* w);
    // Runs a user action on the control behind a widget and brings the screen in step.
    template <typename F>
    void handeln(QObject* quelle, F aktion);

    std::map<Formular*, Fenstereintrag> fenster_;
    std::map<std::tuple<const QMetaObject*, QRgb, QRgb>, QPalette> paletten_;
    std::function<void()> beimende_;
    QTimer takt_;
    uint64_t zuletzt_ = 0;
    bool abgleichend_ = false;
    bool sanduhr_ = false;
    bool warfensteroffen_ = false;
};

}  // namespace soldara::qt
