// The Qt renderer of the window model.

#include "platform/qt/darstellung.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <set>

#include "platform/qt/qthilfen.h"

namespace soldara::qt {

namespace {

const char* const eigenschaftformular = "soldara_formular";
const char* const eigenschaftkennung = "soldara_kennung";
const char* const eigenschafteil = "soldara_teil";
const char* const eigenschaftmausfokus = "soldara_mausfokus";

int mausknopf(Qt::MouseButton b) {
    return b == Qt::RightButton ? maus_rechts : b == Qt::MiddleButton ? maus_mitte : maus_links;
}

QString qtext(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

int px(int32_t twips) { return pixelaustwips(twips); }

bool formularlebt(Formular* f) {
    for (Formular* g : geladeneformulare())
        if (g == f) return true;
    return false;
}

// When the program itself closes or opens a window, the window manager hands the focus on as it
// likes, often for a moment to the window below. Such an activation within this time is the
// desktop's, not the user's, and must not run a form's Activate (which may close the new window).
QElapsedTimer fensterwechsel;
constexpr qint64 fensterwechselms = 500;

// The text of a control switched off: the grey the desktop gives such text.
const QColor grautext(128, 128, 128);

bool fensterwechselkuerzlich() { return fensterwechsel.isValid() && fensterwechsel.elapsed() < fensterwechselms; }

// The top-level window of a form.
class Formfenster : public QWidget {
public:
    explicit Formfenster(Formular* f) : formular_(f) {
        setProperty(eigenschaftformular, QVariant::fromValue(static_cast<void*>(f)));
        setAttribute(Qt::WA_DeleteOnClose, false);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }
    bool wirdgesetzt = false;  // geometry set by the renderer, not by the user
    // Set when the window is shown: the desktop's first placement of it, frame and all, is
    // checked against the screen (below).
    bool platzpruefen = false;

    // The desktop puts a framed window where the program asked for its inside only once it knows
    // its frame: before that, some desktops lay the frame where the inside was meant to go, and a
    // window that fitted the screen in the model reaches a caption bar's height over the screen's
    // bottom. Once the frame is drawn, the window is moved (and, when sizable, shrunk) so that it
    // lies whole on the screen's free area; a place that fits stays. The model learns the new
    // place through the move and resize events.
    void insbildlegen() {
        platzpruefen = false;
        if (!isVisible() || isMaximized() || isMinimized() || !formularlebt(formular_)) return;
        QScreen* schirm = screen();
        if (!schirm) return;
        const QRect frei = schirm->availableGeometry();
        const QRect rahmen = frameGeometry(), innen = geometry();
        const int zusatzb = rahmen.width() - innen.width(), zusatzh = rahmen.height() - innen.height();
        QSize groesse = innen.size();
        if (minimumSize() != maximumSize())
            groesse = groesse.boundedTo(QSize(std::max(1, frei.width() - zusatzb), std::max(1, frei.height() - zusatzh)));
        const int x = std::clamp(rahmen.x(), frei.left(), std::max(frei.left(), frei.x() + frei.width() - groesse.width() - zusatzb));
        const int y = std::clamp(rahmen.y(), frei.top(), std::max(frei.top(), frei.y() + frei.height() - groesse.height() - zusatzh));
        if (groesse != innen.size()) resize(groesse);
        // A top-level window's move places its frame.
        if (QPoint(x, y) != rahmen.topLeft()) move(x, y);
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        if (!formularlebt(formular_)) return;
        formular_->schliessenanfragen();
        if (formularlebt(formular_) && formular_->sichtbar()) e->ignore();
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (wirdgesetzt || !formularlebt(formular_)) return;
        int32_t rahmenb = formular_->breite() - formular_->innenbreite();
        int32_t rahmenh = formular_->hoehe() - formular_->innenhoehe();
        formular_->lagesetzen(formular_->links(), formular_->oben(), twipsauspixel(width()) + rahmenb,
                              twipsauspixel(height()) + rahmenh);
    }
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        // The window's place is kept by the model: the main window stores it at the end.
        if (wirdgesetzt || !formularlebt(formular_) || !isVisible()) return;
        // The inside is where the model has its inside; the model's place is outside its border.
        const int32_t randlinks = formular_->innenlinks() - formular_->links();
        const int32_t randoben = formular_->innenoben() - formular_->oben();
        formular_->lagesetzen(twipsauspixel(geometry().x()) - randlinks, twipsauspixel(geometry().y()) - randoben,
                              formular_->breite(), formular_->hoehe());
        // The desktop's first placement after showing: checked when this event has ended.
        if (platzpruefen) {
            platzpruefen = false;
            QTimer::singleShot(0, this, [this] { insbildlegen(); });
        }
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange && !wirdgesetzt && formularlebt(formular_)) {
            Fensterzustand z = isMinimized()   ? Fensterzustand::minimiert
                               : isMaximized() ? Fensterzustand::maximiert
                                               : Fensterzustand::normal;
            if (z != formular_->fensterzustand()) formular_->fensterzustandsetzen(z);
        }
        if (e->type() == QEvent::ActivationChange && isActiveWindow() && formularlebt(formular_)) {
            Formular* aktiv = aktivesformular();
            if (aktiv && aktiv != formular_ && aktiv->sichtbar() && fensterwechselkuerzlich()) {
                // Give the focus back to the window the program made active.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* f = dynamic_cast<Formfenster*>(w); f && f->formular_ == aktiv && f->isVisible()) {
                        f->activateWindow();
                        break;
                    }
                return;
            }
            formular_->aktivieren();
        }
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (formularlebt(formular_)) p.fillRect(rect(), qtfarbe(formular_->hintergrundfarbe()));
    }

private:
    Formular* formular_;
};

// A 3D panel: caption in nine positions, bevels and an outline.
class Tafelwidget : public QFrame {
public:
    using QFrame::QFrame;
    QString text;
    int ausrichtung = 7, aussen = 0, innen = 0, fasenbreite = 1, randbreite = 0;
    bool umriss = false;
    QColor hintergrund, vordergrund;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), hintergrund);
        auto fase = [&](QRect r, int art, int breite) {
            if (art == 0) return r;
            QColor hell = art == 2 ? Qt::white : Qt::gray, dunkel = art == 2 ? Qt::gray : Qt::white;
            for (int i = 0; i < breite; ++i) {
                p.setPen(hell);
                p.drawLine(r.topLeft(), r.topRight());
                p.drawLine(r.topLeft(), r.bottomLeft());
                p.setPen(dunkel);
                p.drawLine(r.bottomLeft(), r.bottomRight());
                p.drawLine(r.topRight(), r.bottomRight());
                r.adjust(1, 1, -1, -1);
            }
            return r;
        };
        QRect r = rect();
        if (umriss) {
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            r.adjust(1, 1, -1, -1);
        }
        r = fase(r.adjusted(0, 0, -1, -1), aussen, std::max(1, fasenbreite));
        r.adjust(randbreite, randbreite, -randbreite, -randbreite);
        r = fase(r, innen, std::max(1, fasenbreite));
        if (text.isEmpty()) return;
        // 0-2 left, 3-5 right, 6-8 centre; within each top, middle, bottom.
        Qt::Alignment waag = ausrichtung <= 2 ? Qt::AlignLeft : ausrichtung <= 5 ? Qt::AlignRight : Qt::AlignHCenter;
        int v = ausrichtung % 3;
        Qt::Alignment senk = v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
        p.setPen(vordergrund);
        const QRect innen = r.adjusted(2, 1, -2, -1);
        int umbruch = 0;
        p.setFont(tafelschrift(font(), innen, text, umbruch));
        p.drawText(innen, int(waag | senk) | umbruch, text);
    }
};

// A frame as the desktop of the forms draws it: an etched border whose top line runs through the
// middle of the caption, the caption on the frame's background over the line. A frame of the
// widget set draws its border below the caption instead, through the first row of controls that
// the forms place right under the top line.
class Rahmenwidget : public QWidget {
public:
    using QWidget::QWidget;
    QString titel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics m(font());
        const int oben = m.height() / 2;
        const QRect r = rect().adjusted(0, oben, -1, -1);
        p.setPen(Qt::gray);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::white);
        p.drawRect(r.adjusted(1, 1, 0, 0));
        if (titel.isEmpty()) return;
        const QRect kopf(6, 0, std::min(m.horizontalAdvance(titel) + 4, std::max(0, width() - 12)), m.height());
        p.fillRect(kopf, palette().color(QPalette::Window));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(kopf, Qt::AlignCenter | Qt::TextSingleLine, titel);
    }
};

// A check box or option button whose caption wraps inside its width, as the forms' boxes do: the
// widget set's own draws one line and cuts it at the edge ("AN zahlt auch"). The indicator stands
// beside the first line; a click anywhere on the caption toggles the box.
template <class Knopf, QStyle::PrimitiveElement Zeichen, QStyle::SubElement Anzeiger>
class Umbruchknopf : public Knopf {
public:
    using Knopf::Knopf;

protected:
    bool hitButton(const QPoint& punkt) const override { return this->rect().contains(punkt); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QRect anzeiger = this->style()->subElementRect(Anzeiger, &option, this);
        const int abstand = this->style()->pixelMetric(Zeichen == QStyle::PE_IndicatorCheckBox ? QStyle::PM_CheckBoxLabelSpacing
                                                                                              : QStyle::PM_RadioButtonLabelSpacing,
                                                       &option, this);
        const QFontMetrics m(this->font());
        const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
        QRect textfeld = this->rect().adjusted(anzeiger.width() + abstand, 0, 0, 0);
        const int hoehe = std::min(textfeld.height(), m.boundingRect(textfeld, flags, this->text()).height());
        textfeld.setTop((this->height() - hoehe) / 2);
        QStyleOptionButton zeichen = option;
        zeichen.rect = QRect(anzeiger.left(), textfeld.top() + (m.height() - anzeiger.height()) / 2, anzeiger.width(), anzeiger.height());
        this->style()->drawPrimitive(Zeichen, &zeichen, &p, this);
        p.setPen(this->palette().color(this->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(textfeld, flags, this->text());
        if (this->hasFocus()) {
            QStyleOptionFocusRect fokus;
            fokus.initFrom(this);
            fokus.rect = m.boundingRect(textfeld, flags, this->text()).adjusted(-1, 0, 1, 0) & this->rect();
            this->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, &p, this);
        }
    }
};
using Kontrollkastenwidget = Umbruchknopf<QCheckBox, QStyle::PE_IndicatorCheckBox, QStyle::SE_CheckBoxIndicator>;
using Optionsknopfwidget = Umbruchknopf<QRadioButton, QStyle::PE_IndicatorRadioButton, QStyle::SE_RadioButtonIndicator>;

class Linienwidget : public QWidget {
public:
    using QWidget::QWidget;
    QPoint von, bis;
    QColor farbe;
    int breite = 1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(farbe, breite));
        p.drawLine(von, bis);
    }
};

// The flex grid, painted from the model, with its scroll bars as child widgets.
class Gitterwidget : public QWidget {
public:
    Gitterwidget(Formular* f, uint64_t kennung, QWidget* eltern) : QWidget(eltern), formular_(f), kennung_(kennung) {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        senkrecht = new QScrollBar(Qt::Vertical, this);
        waagrecht = new QScrollBar(Qt::Horizontal, this);
        senkrecht->hide();
        waagrecht->hide();
    }
    QScrollBar* senkrecht;
    QScrollBar* waagrecht;

    // Bars in step with the model: shown when the model shows them, range and value from the
    // top row and left column.
    void leistenabgleichen(const Steuerelement& s) {
        const Gitter& g = s.gitter();
        int lb = px(Gitter::leistenbreite);
        bool sk = g.senkrechteleiste(), wg = g.waagrechteleiste();
        senkrecht->setVisible(sk);
        waagrecht->setVisible(wg);
        if (sk) {
            senkrecht->setGeometry(width() - lb, 0, lb, height() - (wg ? lb : 0));
            senkrecht->setRange(g.festzeilen(), g.hoechsteoberstezeile());
            senkrecht->setPageStep(std::max(1, g.hoechsteoberstezeile() - g.festzeilen()) / 4 + 1);
            senkrecht->setValue(g.oberstezeile());
        }
        if (wg) {
            waagrecht->setGeometry(0, height() - lb, width() - (sk ? lb : 0), lb);
            waagrecht->setRange(g.festspalten(), g.hoechstelinkespalte());
            waagrecht->setValue(g.linkespalte());
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        Steuerelement* s = Darstellung::aufloesen(formular_, kennung_);
        if (!s) return;
        const Gitter& g = s->gitter();
        QPainter p(this);
        p.fillRect(rect(), qtfarbe(s->hintergrundfarbe()));
        int lb = px(Gitter::leistenbreite);
        p.setClipRect(QRect(0, 0, width() - (g.senkrechteleiste() ? lb : 0), height() - (g.waagrechteleiste() ? lb : 0)));
        QFont grund = bildschirmschrift(s->schrift());
        std::set<std::pair<int, int>> gezeichnet;
        for (int z = 0; z < g.zeilen(); ++z) {
            if (g.zeilenoben(z) < 0) continue;
            // Rows lie lower with each one from the top row on: those below the widget are not
            // drawn, nor are their texts made (a grid may make them only when read).
            if (px(g.zeilenoben(z)) >= height()) break;
            for (int sp = 0; sp < g.spalten(); ++sp) {
                if (g.spaltenlinks(sp) < 0) continue;
                Zellbereich b = g.verbund(z, sp);
                if (!gezeichnet.insert({b.zeile1, b.spalte1}).second) continue;
                // The block from its first visible cell to its last.
                int32_t x1 = g.spaltenlinks(sp), y1 = g.zeilenoben(z);
                int32_t x2 = x1, y2 = y1;
                for (int k = sp; k <= b.spalte2; ++k)
                    if (g.spaltenlinks(k) >= 0) x2 = g.spaltenlinks(k) + g.spaltenbreite(k);
                for (int k = z; k <= b.zeile2; ++k)
                    if (g.zeilenoben(k) >= 0) y2 = g.zeilenoben(k) + g.zeilenhoehe(k);
                QRect r(px(x1), px(y1), px(x2) - px(x1), px(y2) - px(y1));
                // A hidden column or row (no width or height) draws nothing, not a hairline of text.
                if (r.width() <= 0 || r.height() <= 0) continue;
                bool fest = z < g.festzeilen() || sp < g.festspalten();
                int32_t hg = g.zellhintergrund(b.zeile1, b.spalte1);
                p.fillRect(r, qtfarbe(hg >= 0 ? hg : fest ? g.festfarbe() : s->hintergrundfarbe()));
                p.setPen(qtfarbe(g.gitterlinienfarbe()));
                p.drawRect(r.adjusted(0, 0, -1, -1));
                int32_t vg = g.zellvordergrund(b.zeile1, b.spalte1);
                p.setPen(qtfarbe(vg >= 0 ? vg : s->vordergrundfarbe()));
                Schrift zs = s->schrift();
                if (g.zellschriftgroesse(b.zeile1, b.spalte1) > 0) zs.groesse = g.zellschriftgroesse(b.zeile1, b.spalte1);
                zs.fett = g.zellfett(b.zeile1, b.spalte1) || s->schrift().fett;
                if (int u = g.zellunterstrichen(b.zeile1, b.spalte1); u >= 0) zs.unterstrichen = u == 1;
                p.setFont(zs == s->schrift() ? grund : bildschirmschrift(zs));
                int a = g.zellausrichtung(b.zeile1, b.spalte1);
                if (a < 0) a = g.spaltenausrichtung(b.spalte1);
                Qt::Alignment waag = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
                int sk = g.zellsenkrecht(b.zeile1, b.spalte1);
                Qt::Alignment senk = sk == Gitter::oben ? Qt::AlignTop : sk == Gitter::unten ? Qt::AlignBottom : Qt::AlignVCenter;
                int flags = int(waag | senk) | (g.mehrzeilig() ? Qt::TextWordWrap : 0);
                const QString zelltext = qtext(g.textmatrix(b.zeile1, b.spalte1));
                const QRect textfeld = r.adjusted(2, 0, -2, 0);
                // A single line too wide for its cell takes a smaller font rather than losing its
                // ends.
                if (!g.mehrzeilig() && !zelltext.contains(QLatin1Char('\n')))
                    p.setFont(zellschrift(p.font(), textfeld.width(), zelltext));
                p.drawText(textfeld, flags, zelltext);
            }
        }
        if (hasFocus() && g.zeilenoben(g.zeile()) >= 0 && g.spaltenlinks(g.spalte()) >= 0) {
            QRect r(px(g.spaltenlinks(g.spalte())), px(g.zeilenoben(g.zeile())), px(g.spaltenbreite(g.spalte())),
                    px(g.zeilenhoehe(g.zeile())));
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(r.adjusted(1, 1, -2, -2));
        }
    }

private:
    Formular* formular_;
    uint64_t kennung_;
};

class Drehwidget : public QSpinBox {
public:
    Drehwidget(Formular* f, uint64_t kennung, QWidget* eltern) : QSpinBox(eltern), formular_(f), kennung_(kennung) {}
    void stepBy(int schritte) override {
        Steuerelement* s = Darstellung::aufloesen(formular_, kennung_);
        if (!s) return;
        for (int i = 0; i < std::abs(schritte); ++i) schritte > 0 ? s->hochdrehen() : s->runterdrehen();
    }

private:
    Formular* formular_;
    uint64_t kennung_;
};

// A command button. The style keeps a drawn button face by the palette's identity, not its
// colours, and every widget's palette is its own: the sheet's some hundred buttons of a few sizes
// and colours would each be drawn afresh. A button whose colours are those of a palette the
// renderer shares hands the style that one, so buttons alike are drawn once.
class Knopfwidget : public QPushButton {
public:
    using QPushButton::QPushButton;
    const QPalette* gemeinsam = nullptr;

protected:
    void initStyleOption(QStyleOptionButton* option) const override {
        QPushButton::initStyleOption(option);
        if (!gemeinsam || !(option->palette == *gemeinsam)) return;
        // The group (a button switched off, a window not active) is the option's own.
        const QPalette::ColorGroup gruppe = option->palette.currentColorGroup();
        option->palette = *gemeinsam;
        option->palette.setCurrentColorGroup(gruppe);
    }
};

// Light-weight controls: drawn on their container, beneath every windowed control in it.
bool istleicht(Steuerart a) {
    return a == Steuerart::beschriftung || a == Steuerart::linie || a == Steuerart::bild;
}

void zeigersetzen(QWidget* w, Mauszeiger z, const std::string& bildname) {
    switch (z) {
        case Mauszeiger::pfeil: w->setCursor(Qt::ArrowCursor); break;
        case Mauszeiger::kreuz: w->setCursor(Qt::CrossCursor); break;
        case Mauszeiger::textcursor: w->setCursor(Qt::IBeamCursor); break;
        case Mauszeiger::sanduhr: w->setCursor(Qt::WaitCursor); break;
        case Mauszeiger::hand: w->setCursor(Qt::PointingHandCursor); break;
        case Mauszeiger::eigenes: {
            QPixmap bild = bildpixmap(bildname);
            if (bild.isNull()) w->setCursor(Qt::ArrowCursor);
            else w->setCursor(QCursor(bild));
            break;
        }
        default: w->unsetCursor(); break;
    }
}

bool istpassiv(Steuerart a) {
    return a == Steuerart::beschriftung || a == Steuerart::tafel || a == Steuerart::rahmen || a == Steuerart::bild;
}

bool istbearbeitungswidget(Steuerart a) {
    return a == Steuerart::textfeld || a == Steuerart::betragsfeld || a == Steuerart::datumsfeld;
}

}  // namespace

const QPalette& Darstellung::farbpalette(QWidget* w, const QColor& hg, const QColor& vg) {
    auto [it, neu] = paletten_.try_emplace({w->metaObject(), hg.rgba(), vg.rgba()});
    if (neu) {
        QPalette& pal = it->second;
        pal = w->palette();
        pal.setColor(QPalette::Window, hg);
        pal.setColor(QPalette::Button, hg);
        pal.setColor(QPalette::Base, hg);
        pal.setColor(QPalette::WindowText, vg);
        pal.setColor(QPalette::ButtonText, vg);
        pal.setColor(QPalette::Text, vg);
        // A control switched off shows it: its text greyed as the desktop greys it, not in the
        // colour of one that takes a click.
        for (QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            pal.setColor(QPalette::Disabled, rolle, grautext);
    }
    return it->second;
}

Darstellung::Darstellung(QObject* eltern) : QObject(eltern) {
    takt_.setInterval(25);
    connect(&takt_, &QTimer::timeout, this, [this] { abgleichen(); });
    takt_.start();
}

Darstellung::~Darstellung() {
    if (beimende_) beimende_();
    for (auto& [f, e] : fenster_) delete e.fenster.data();
}

Steuerelement* Darstellung::aufloesen(Formular* f, uint64_t kennnummer) {
    if (!f || !formularlebt(f)) return nullptr;
    for (Steuerelement* s : f->steuerelemente())
        if (s->kennnummer() == kennnummer) return s;
    return nullptr;
}

void Darstellung::jetztzeichnen() {
    abgleichen();
    if (Neuzeichnensperre::aktiv()) return;
    for (auto& [f, e] : fenster_)
        if (e.fenster && e.fenster->isVisible()) e.fenster->repaint();
}

QWidget* Darstellung::fensterwidget(const Formular& f) const {
    auto it = fenster_.find(const_cast<Formular*>(&f));
    return it == fenster_.end() ? nullptr : it->second.fenster.data();
}

QWidget* Darstellung::steuerwidget(const Steuerelement& s) const {
    auto it = fenster_.find(&s.formular());
    if (it == fenster_.end()) return nullptr;
    auto st = it->second.steuer.find(s.kennnummer());
    return st == it->second.steuer.end() ? nullptr : st->second.widget.data();
}

template <typename F>
void Darstellung::handeln(QObject* quelle, F aktion) {
    if (abgleichend_) return;
    auto* f = static_cast<Formular*>(quelle->property(eigenschaftformular).value<void*>());
    Steuerelement* s = aufloesen(f, quelle->property(eigenschaftkennung).toULongLong());
    if (!s) return;
    aktion(*s);
    abgleichen();
}

void Darstellung::abgleichen(bool trotzsperre) {
    if (abgleichend_) return;
    // The hourglass follows the model even while windows are frozen.
    bool sanduhr = bildschirmzeiger() == Mauszeiger::sanduhr;
    if (sanduhr != sanduhr_) {
        sanduhr_ = sanduhr;
        if (sanduhr) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    }
    if ((Neuzeichnensperre::aktiv() && !trotzsperre) || modellstand() == zuletzt_) return;
    abgleichend_ = true;
    auto geladen = geladeneformulare();
    std::set<Formular*> lebend(geladen.begin(), geladen.end());
    for (auto it = fenster_.begin(); it != fenster_.end();) {
        if (!lebend.contains(it->first)) {
            if (it->second.fenster) {
                it->second.fenster->hide();
                it->second.fenster->deleteLater();
                fensterwechsel.start();
            }
            it = fenster_.erase(it);
        } else {
            ++it;
        }
    }
    for (Formular* f : geladen) {
        auto it = fenster_.find(f);
        if (!f->sichtbar()) {
            if (it != fenster_.end() && it->second.fenster && it->second.fenster->isVisible()) {
                it->second.fenster->hide();
                fensterwechsel.start();
            }
            continue;
        }
        fensterabgleichen(*f, fenster_[f]);
    }
    zuletzt_ = modellstand();
    abgleichend_ = false;
    bool offen = std::any_of(geladen.begin(), geladen.end(), [](Formular* f) { return f->sichtbar(); });
    // Only between events: a handler may close one window before it shows the next, and a
    // message box in between must not end the program.
    if (warfensteroffen_ && !offen && Ereignisrahmen::tiefe() == 0) emit keinfensteroffen();
    if (offen || Ereignisrahmen::tiefe() == 0) warfensteroffen_ = offen;
}

void Darstellung::dialogbeendet() {
    fensterwechsel.start();
    Formular* aktiv = aktivesformular();
    if (!aktiv || !aktiv->sichtbar()) return;
    auto it = fenster_.find(aktiv);
    if (it != fenster_.end() && it->second.fenster && it->second.fenster->isVisible())
        it->second.fenster->activateWindow();
}

void Darstellung::fensterabgleichen(Formular& f, Fenstereintrag& e) {
    bool neu = !e.fenster;
    if (neu) {
        e.fenster = new Formfenster(&f);
        e.fenster->installEventFilter(this);
    }
    auto* w = static_cast<Formfenster*>(e.fenster.data());
    if (neu || f.stand() != e.stand) {
        Qt::WindowFlags flags = Qt::Window;
        if (f.rahmenstil() == 0) flags |= Qt::FramelessWindowHint;
        if (f.rahmenstil() == 4 || !f.intaskleiste()) flags |= Qt::Tool;
        if (f.rahmenstil() == 3) flags |= Qt::Dialog;
        if (f.rahmenstil() != 0) {
            // The caption bar carries what the window asks for: the control box with the close
            // box, and the minimise and maximise buttons only with the control box.
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            if (f.kontrollfeld()) {
                flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
                if (f.minimierknopf() && f.rahmenstil() <= 2) flags |= Qt::WindowMinimizeButtonHint;
                if (f.maximierknopf() && f.rahmenstil() <= 2) flags |= Qt::WindowMaximizeButtonHint;
            }
        }
        if (!e.flaggengesetzt || flags != e.flaggen) {
            w->setWindowFlags(flags);
            e.flaggen = flags;
            e.flaggengesetzt = true;
        }
        // Only what changed: a new font for the window would go to each of its controls, and a
        // repaint of the window to each control over it, where a carry changes a dozen texts.
        const bool erstes = !e.gesetzt;
        if (erstes) e.gesetzt.emplace();
        Fenstergesetzt& g = *e.gesetzt;
        if (erstes || g.zeiger != f.mauszeiger()) {
            zeigersetzen(w, f.mauszeiger(), {});
            g.zeiger = f.mauszeiger();
        }
        if (erstes || g.symbol != f.symbol()) {
            w->setWindowIcon(QIcon(bildpixmap(f.symbol().empty() ? std::string("soldara") : f.symbol())));
            g.symbol = f.symbol();
        }
        if (erstes || g.titel != f.beschriftung()) {
            w->setWindowTitle(QString::fromStdString(f.beschriftung()));
            g.titel = f.beschriftung();
        }
        if (erstes || !(g.schrift == f.schrift())) {
            w->setFont(bildschirmschrift(f.schrift()));
            g.schrift = f.schrift();
        }
        w->wirdgesetzt = true;
        QSize groesse(px(f.innenbreite()), px(f.innenhoehe()));
        const QRect lage(QPoint(px(f.innenlinks()), px(f.innenoben())), groesse);
        if (f.fensterzustand() != Fensterzustand::normal) {
            // A maximised or minimised window keeps the size the desktop gave it.
        } else if (erstes || lage != g.lage || (f.rahmenstil() == 2) != (w->maximumWidth() == QWIDGETSIZE_MAX)) {
            if (f.rahmenstil() == 2) {
                w->setMinimumSize(0, 0);
                w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                w->resize(groesse);
            } else {
                w->setFixedSize(groesse);
            }
            // The inside goes where the model has it, whatever border and caption bar the
            // desktop draws: a window the program lays over another's inside (the panel over the
            // main window) then lies flush with it.
            w->setGeometry(lage);
            g.lage = lage;
        }
        w->wirdgesetzt = false;
        if (f.modal() && (erstes || !g.modal)) w->setWindowModality(Qt::ApplicationModal);
        g.modal = f.modal();
        e.stand = f.stand();
        // The window paints its own background only: the controls on it repaint themselves.
        if (erstes || g.hg != f.hintergrundfarbe()) {
            g.hg = f.hintergrundfarbe();
            w->update();
        }
    }
    steuerabgleichen(f, e);
    Fensterzustand gezeigt = w->isMinimized()   ? Fensterzustand::minimiert
                             : w->isMaximized() ? Fensterzustand::maximiert
                                                : Fensterzustand::normal;
    if (!w->isVisible() || gezeigt != f.fensterzustand()) {
        bool neugezeigt = !w->isVisible();
        if (neugezeigt) fensterwechsel.start();
        w->wirdgesetzt = true;
        switch (f.fensterzustand()) {
            case Fensterzustand::maximiert: w->showMaximized(); break;
            case Fensterzustand::minimiert: w->showMinimized(); break;
            default: w->showNormal(); break;
        }
        w->wirdgesetzt = false;
        if (neugezeigt && QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
        if (neugezeigt && f.rahmenstil() != 0 && f.fensterzustand() == Fensterzustand::normal) {
            // Checked at the desktop's first move of it, or a little later when it left the
            // window where it was asked to go.
            w->platzpruefen = true;
            QTimer::singleShot(400, w, [w] {
                if (w->platzpruefen) w->insbildlegen();
            });
        }
        e.vorgeholt = f.vorholstand();
    }
    if (f.vorholstand() != e.vorgeholt) {
        // Shown again while open: to the front and active.
        e.vorgeholt = f.vorholstand();
        w->raise();
        w->activateWindow();
    }
    if (f.aktiv()) {
        if (!w->isActiveWindow()) w->activateWindow();
        if (Steuerelement* fokus = f.fokus()) {
            auto it = e.steuer.find(fokus->kennnummer());
            if (it != e.steuer.end() && it->second.widget && !it->second.widget->hasFocus())
                it->second.widget->setFocus(Qt::OtherFocusReason);
        }
    }
}

void Darstellung::steuerabgleichen(Formular& f, Fenstereintrag& e) {
    const bool neugebaut = e.baustand != f.baustand() || e.ordnung.empty();
    if (neugebaut) {
        // Controls added or removed, or put into another container: their widgets go, the order
        // is taken anew.
        auto steuer = f.steuerelemente();
        std::set<uint64_t> vorhanden;
        for (Steuerelement* s : steuer) vorhanden.insert(s->kennnummer());
        for (auto it = e.steuer.begin(); it != e.steuer.end();) {
            if (!vorhanden.contains(it->first)) {
                if (it->second.widget) {
                    it->second.widget->hide();
                    it->second.widget->deleteLater();
                }
                if (it->second.zeitgeber) it->second.zeitgeber->deleteLater();
                it = e.steuer.erase(it);
            } else {
                ++it;
            }
        }
        // Outer containers first, so that every child finds its parent widget.
        auto tiefe = [](Steuerelement* s) {
            int t = 0;
            for (Steuerelement* b = s->behaelter(); b && t < 64; b = b->behaelter()) ++t;
            return t;
        };
        std::vector<std::pair<int, Steuerelement*>> getieft;
        getieft.reserve(steuer.size());
        for (Steuerelement* s : steuer) getieft.emplace_back(tiefe(s), s);
        std::stable_sort(getieft.begin(), getieft.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        e.ordnung.clear();
        e.ordnung.reserve(getieft.size());
        for (const auto& [t, s] : getieft) {
            auto it = e.steuer.find(s->kennnummer());
            e.ordnung.push_back({s, it == e.steuer.end() ? nullptr : &it->second, nullptr});
        }
        e.baustand = f.baustand();
    }
    bool umgebaut = false;
    for (Fenstereintrag::Ordnung& o : e.ordnung) {
        Steuerelement* s = o.steuer;
        // A control not to be seen (hidden, or on a hidden frame or page) gets its widget when it
        // is first shown: the pages a window keeps hidden at its start cost the start nothing.
        // Timers have no widget and run hidden too.
        if (!o.eintrag) {
            if (s->art() != Steuerart::zeitgeber && !s->tatsaechlichsichtbar()) continue;
            o.eintrag = &e.steuer[s->kennnummer()];
        }
        Steuereintrag& se = *o.eintrag;
        if (s->art() == Steuerart::zeitgeber) {
            if (!se.zeitgeber) {
                se.zeitgeber = new QTimer(e.fenster);
                se.zeitgeber->setProperty(eigenschaftformular, QVariant::fromValue(static_cast<void*>(&f)));
                se.zeitgeber->setProperty(eigenschaftkennung, QVariant::fromValue<qulonglong>(s->kennnummer()));
                QTimer* t = se.zeitgeber;
                connect(t, &QTimer::timeout, this, [this, t] { handeln(t, [](Steuerelement& z) { z.ticken(); }); });
            }
            if (s->zeitgeberlaeuft()) {
                if (!se.zeitgeber->isActive() || se.zeitgeber->interval() != s->intervall())
                    se.zeitgeber->start(s->intervall());
            } else {
                se.zeitgeber->stop();
            }
            continue;
        }
        QWidget* eltern = e.fenster;
        if (s->behaelter()) {
            if (!o.behaelter) {
                auto b = e.steuer.find(s->behaelter()->kennnummer());
                if (b != e.steuer.end()) o.behaelter = &b->second;
            }
            if (o.behaelter && o.behaelter->widget) eltern = o.behaelter->widget;
        }
        if (!se.widget || se.art != s->art()) {
            delete se.widget.data();
            se.widget = widgeterzeugen(f, *s, eltern);
            se.art = s->art();
            se.stand = 0;
            se.gesetzt = {};
            se.behaelter = s->behaelter();
            umgebaut = true;
        }
        if (se.widget->parentWidget() != eltern) {
            se.widget->setParent(eltern);
            se.stand = 0;
            se.gesetzt = {};
            umgebaut = true;
        }
        if (se.stand != s->stand()) {
            eigenschaftenuebertragen(*s, se);
            se.stand = s->stand();
        }
    }
    if (umgebaut) {
        // Qt stacks siblings in creation order; here windowed controls lie above the light-weight
        // ones of the same container, and among themselves in creation order.
        for (Steuerelement* s : f.steuerelemente()) {
            auto it = e.steuer.find(s->kennnummer());
            if (it != e.steuer.end() && it->second.widget && !istleicht(s->art())) it->second.widget->raise();
        }
    }
}

QWidget* Darstellung::widgeterzeugen(Formular& f, Steuerelement& s, QWidget* eltern) {
    QWidget* w = nullptr;
    switch (s.art()) {
        case Steuerart::beschriftung: {
            // Captions are plain text: a "<" in a text must not switch the label to HTML.
            auto* l = new QLabel(eltern);
            l->setTextFormat(Qt::PlainText);
            w = l;
            break;
        }
        case Steuerart::tafel: w = new Tafelwidget(eltern); break;
        case Steuerart::rahmen: w = new Rahmenwidget(eltern); break;
        case Steuerart::knopf: w = new Knopfwidget(eltern); break;
        case Steuerart::kontrollkasten: w = new Kontrollkastenwidget(eltern); break;
        case Steuerart::optionsknopf: {
            auto* r = new Optionsknopfwidget(eltern);
            r->setAutoExclusive(false);
            w = r;
            break;
        }
        case Steuerart::textfeld:
            w = s.mehrzeilig() ? static_cast<QWidget*>(new QPlainTextEdit(eltern)) : new QLineEdit(eltern);
            break;
        case Steuerart::betragsfeld:
        case Steuerart::datumsfeld: w = new QLineEdit(eltern); break;
        case Steuerart::drehfeld: w = new Drehwidget(&f, s.kennnummer(), eltern); break;
        case Steuerart::auswahlliste: w = new QComboBox(eltern); break;
        case Steuerart::liste:
        case Steuerart::laufwerksliste:
        case Steuerart::ordnerliste:
        case Steuerart::dateiliste: w = new QListWidget(eltern); break;
        case Steuerart::bildlauf: w = new QScrollBar(s.breite() >= s.hoehe() ? Qt::Horizontal : Qt::Vertical, eltern); break;
        case Steuerart::kalender: w = new QCalendarWidget(eltern); break;
        case Steuerart::werkzeugleiste: {
            w = new QWidget(eltern);
            auto* l = new QHBoxLayout(w);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(2);
            break;
        }
        case Steuerart::bild: w = new QLabel(eltern); break;
        case Steuerart::linie: {
            w = new Linienwidget(eltern);
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
            break;
        }
        case Steuerart::gitter: w = new Gitterwidget(&f, s.kennnummer(), eltern); break;
        case Steuerart::zeitgeber: break;
    }
    w->setProperty(eigenschaftformular, QVariant::fromValue(static_cast<void*>(&f)));
    w->setProperty(eigenschaftkennung, QVariant::fromValue<qulonglong>(s.kennnummer()));
    w->setMouseTracking(true);
    w->installEventFilter(this);
    if (auto* d = qobject_cast<QSpinBox*>(w)) {
        // The spin field's text is a widget of its own: its double clicks are the field's.
        if (auto* text = d->findChild<QLineEdit*>()) {
            text->setProperty(eigenschaftformular, w->property(eigenschaftformular));
            text->setProperty(eigenschaftkennung, w->property(eigenschaftkennung));
            text->setProperty(eigenschafteil, true);
            text->installEventFilter(this);
        }
    }
    verbinden(f, s, w);
    return w;
}

void Darstellung::verbinden(Formular&, Steuerelement& s, QWidget* w) {
    switch (s.art()) {
        case Steuerart::knopf:
            connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this,
                    [this, w] { handeln(w, [](Steuerelement& st) { st.klicken(); }); });
            break;
        case Steuerart::kontrollkasten:
        case Steuerart::optionsknopf:
            connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, [this, w] {
                handeln(w, [](Steuerelement& st) { st.klicken(); });
                zuletzt_ = 0;  // the model may have refused Qt's own toggle
            });
            break;
        case Steuerart::auswahlliste:
            connect(static_cast<QComboBox*>(w), &QComboBox::activated, this,
                    [this, w](int i) { handeln(w, [i](Steuerelement& st) { st.listenindexsetzen(i); }); });
            break;
        case Steuerart::liste:
        case Steuerart::laufwerksliste:
        case Steuerart::ordnerliste:
        case Steuerart::dateiliste:
            connect(static_cast<QListWidget*>(w), &QListWidget::currentRowChanged, this,
                    [this, w](int i) { handeln(w, [i](Steuerelement& st) { st.listenindexsetzen(i); }); });
            if (s.art() == Steuerart::ordnerliste)
                connect(static_cast<QListWidget*>(w), &QListWidget::itemDoubleClicked, this,
                        [this, w](QListWidgetItem*) { handeln(w, [](Steuerelement& st) { st.doppelklicken(); }); });
            break;
        case Steuerart::bildlauf:
            connect(static_cast<QScrollBar*>(w), &QScrollBar::valueChanged, this,
                    [this, w](int v) { handeln(w, [v](Steuerelement& st) { st.bildlaufziehen(v); }); });
            break;
        case Steuerart::gitter: {
            auto* g = static_cast<Gitterwidget*>(w);
            connect(g->senkrecht, &QScrollBar::valueChanged, this,
                    [this, w](int v) { handeln(w, [v](Steuerelement& st) { st.gitter().oberstezeilesetzen(v); }); });
            connect(g->waagrecht, &QScrollBar::valueChanged, this,
                    [this, w](int v) { handeln(w, [v](Steuerelement& st) { st.gitter().linkespaltesetzen(v); }); });
            break;
        }
        case Steuerart::kalender:
            connect(static_cast<QCalendarWidget*>(w), &QCalendarWidget::clicked, this, [this, w](QDate d) {
                handeln(w, [d](Steuerelement& st) {
                    st.textsetzen(d.toString(QStringLiteral("dd.MM.yyyy")).toStdString());
                    st.klicken();
                });
            });
            break;
        default:
            break;
    }
}

void Darstellung::eigenschaftenuebertragen(Steuerelement& s, Steuereintrag& se) {
    QWidget* w = se.widget;
    Gesetzt& g = se.gesetzt;
    const bool alles = !g.gueltig;
    g.gueltig = true;
    // Each property only when it differs from what the widget was given last (see Gesetzt).
    auto anders = [alles](auto& gesetzt, const auto& neu) {
        if (!alles && gesetzt == neu) return false;
        gesetzt = neu;
        return true;
    };
    QRect r(px(s.links()), px(s.oben()), std::max(1, px(s.breite())), std::max(1, px(s.hoehe())));
    if (s.art() == Steuerart::linie) {
        auto* l = static_cast<Linienwidget*>(w);
        QRect box = QRect(QPoint(px(s.x1()), px(s.y1())), QPoint(px(s.x2()), px(s.y2()))).normalized();
        box.adjust(-s.linienbreite(), -s.linienbreite(), s.linienbreite(), s.linienbreite());
        const QPoint von = QPoint(px(s.x1()), px(s.y1())) - box.topLeft(), bis = QPoint(px(s.x2()), px(s.y2())) - box.topLeft();
        const QColor farbe = qtfarbe(s.vordergrundfarbe());
        const bool neu = alles || l->geometry() != box || l->von != von || l->bis != bis || l->farbe != farbe ||
                         l->breite != s.linienbreite();
        l->setGeometry(box);
        l->von = von;
        l->bis = bis;
        l->farbe = farbe;
        l->breite = s.linienbreite();
        l->setVisible(s.sichtbar());
        if (neu) l->update();
        return;
    }
    if (anders(g.rahmen, r)) w->setGeometry(r);
    if (anders(g.sichtbar, s.sichtbar())) w->setVisible(s.sichtbar());
    if (anders(g.aktiv, s.aktiv())) w->setEnabled(s.aktiv());
    if (anders(g.schrift, s.schrift())) w->setFont(bildschirmschrift(s.schrift()));
    if (anders(g.hinweis, s.hinweistext())) w->setToolTip(QString::fromStdString(s.hinweistext()));
    QColor hg = qtfarbe(s.hintergrundfarbe()), vg = qtfarbe(s.vordergrundfarbe());
    const bool farbeneu = anders(g.hg, s.hintergrundfarbe()) | anders(g.vg, s.vordergrundfarbe());
    if (farbeneu) {
        const QPalette& pal = farbpalette(w, hg, vg);
        w->setPalette(pal);
        if (auto* k = dynamic_cast<Knopfwidget*>(w)) k->gemeinsam = &pal;
    }
    if (anders(g.zeiger, s.mauszeiger()) | anders(g.zeigerbild, s.mauszeigerbild()))
        zeigersetzen(w, s.mauszeiger(), s.mauszeigerbild());
    QString text = qtext(s.text());
    switch (s.art()) {
        case Steuerart::beschriftung: {
            auto* l = static_cast<QLabel*>(w);
            l->setText(text);
            if (anders(g.wortumbruch, s.wortumbruch())) l->setWordWrap(s.wortumbruch());
            if (anders(g.ausrichtung, s.ausrichtung())) {
                Qt::Alignment a = s.ausrichtung() == 1 ? Qt::AlignRight : s.ausrichtung() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
                l->setAlignment(a | Qt::AlignTop);
            }
            if (anders(g.transparent, s.transparent())) l->setAutoFillBackground(!s.transparent());
            if (anders(g.randstil, s.randstil())) l->setFrameShape(s.randstil() == 1 ? QFrame::Box : QFrame::NoFrame);
            break;
        }
        case Steuerart::tafel: {
            auto* t = static_cast<Tafelwidget*>(w);
            const bool neu = alles || farbeneu || t->text != text || t->ausrichtung != s.ausrichtung() ||
                             t->aussen != s.aussenfase() || t->innen != s.innenfase() || t->fasenbreite != s.fasenbreite() ||
                             t->randbreite != s.randbreite() || t->umriss != s.umriss();
            t->text = text;
            t->ausrichtung = s.ausrichtung();
            t->aussen = s.aussenfase();
            t->innen = s.innenfase();
            t->fasenbreite = s.fasenbreite();
            t->randbreite = s.randbreite();
            t->umriss = s.umriss();
            t->hintergrund = hg;
            t->vordergrund = vg;
            if (neu) t->update();
            break;
        }
        case Steuerart::rahmen:
            if (alles || static_cast<Rahmenwidget*>(w)->titel != text) {
                static_cast<Rahmenwidget*>(w)->titel = text;
                w->update();
            }
            w->setAutoFillBackground(true);
            break;
        case Steuerart::knopf: {
            auto* k = static_cast<QPushButton*>(w);
            k->setText(text);
            if (anders(g.bildname, s.bildname())) k->setIcon(s.bildname().empty() ? QIcon() : QIcon(bildpixmap(s.bildname())));
            k->setAutoFillBackground(true);
            break;
        }
        case Steuerart::kontrollkasten: {
            auto* c = static_cast<QCheckBox*>(w);
            c->setText(text);
            c->setTristate(s.wert() == 2);
            c->setCheckState(s.wert() == 1 ? Qt::Checked : s.wert() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
            break;
        }
        case Steuerart::optionsknopf: {
            auto* o = static_cast<QRadioButton*>(w);
            o->setText(text);
            o->setChecked(s.wert() != 0);
            break;
        }
        case Steuerart::textfeld:
        case Steuerart::betragsfeld:
        case Steuerart::datumsfeld: {
            if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
                if (p->toPlainText() != text) p->setPlainText(text);
                p->setReadOnly(s.gesperrt());
                break;
            }
            auto* e = static_cast<QLineEdit*>(w);
            if (e->text() != text) e->setText(text);
            e->setEchoMode(s.kennwortzeichen().empty() ? QLineEdit::Normal : QLineEdit::Password);
            e->setAlignment(s.art() == Steuerart::betragsfeld ? Qt::AlignRight | Qt::AlignVCenter
                            : s.ausrichtung() == 2 || s.art() == Steuerart::datumsfeld ? Qt::AlignCenter
                                                                                       : Qt::AlignLeft | Qt::AlignVCenter);
            e->setReadOnly(s.gesperrt());
            e->setCursorPosition(static_cast<int>(s.markierungsanfang()));
            if (s.markierungslaenge() > 0) {
                int anfang = static_cast<int>(s.markierungsanfang()), laenge = static_cast<int>(s.markierungslaenge());
                // Qt puts the cursor at the end the selection was drawn to.
                if (s.cursoramanfang()) e->setSelection(anfang + laenge, -laenge);
                else e->setSelection(anfang, laenge);
            }
            break;
        }
        case Steuerart::drehfeld: {
            auto* d = static_cast<QSpinBox*>(w);
            d->setRange(static_cast<int>(std::min(s.minimum(), s.maximum())), static_cast<int>(std::max(s.minimum(), s.maximum())));
            d->setValue(static_cast<int>(s.wert()));
            // The text typed into the field is the model's, with its cursor and selection: the
            // model reads it digit by digit, and Ctrl+A then a digit replaces it as in any field.
            if (auto* e = d->findChild<QLineEdit*>()) {
                const QString t = qtext(s.text());
                if (e->text() != t) e->setText(t);
                const int anfang = static_cast<int>(s.markierungsanfang()), laenge = static_cast<int>(s.markierungslaenge());
                if (laenge > 0) e->setSelection(anfang, laenge);
                else e->setCursorPosition(anfang);
            }
            break;
        }
        case Steuerart::auswahlliste: {
            auto* c = static_cast<QComboBox*>(w);
            QStringList eintraege;
            for (const auto& t : s.eintraege()) eintraege << qtext(t);
            QStringList alt;
            for (int i = 0; i < c->count(); ++i) alt << c->itemText(i);
            if (alt != eintraege) {
                c->clear();
                c->addItems(eintraege);
            }
            c->setCurrentIndex(s.listenindex());
            break;
        }
        case Steuerart::liste:
        case Steuerart::laufwerksliste:
        case Steuerart::ordnerliste:
        case Steuerart::dateiliste: {
            auto* l = static_cast<QListWidget*>(w);
            QStringList eintraege;
            for (const auto& t : s.eintraege()) eintraege << qtext(t);
            QStringList alt;
            for (int i = 0; i < l->count(); ++i) alt << l->item(i)->text();
            if (alt != eintraege) {
                l->clear();
                l->addItems(eintraege);
            }
            l->setCurrentRow(s.listenindex());
            break;
        }
        case Steuerart::bildlauf: {
            auto* b = static_cast<QScrollBar*>(w);
            b->setRange(static_cast<int>(std::min(s.minimum(), s.maximum())), static_cast<int>(std::max(s.minimum(), s.maximum())));
            b->setSingleStep(static_cast<int>(s.kleinschritt()));
            b->setPageStep(static_cast<int>(s.grossschritt()));
            b->setValue(static_cast<int>(s.wert()));
            break;
        }
        case Steuerart::kalender: {
            QDate d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
            if (d.isValid()) static_cast<QCalendarWidget*>(w)->setSelectedDate(d);
            break;
        }
        case Steuerart::werkzeugleiste: {
            auto* l = static_cast<QHBoxLayout*>(w->layout());
            // Rebuilt only when the buttons change: a rebuild under an open menu would pull
            // the menu from under the user.
            QString signatur;
            for (const auto& k : s.werkzeugknoepfe()) {
                signatur += QString::fromStdString(k.text + "\x1f" + k.bild);
                for (const auto& m : k.menue) signatur += QString::fromStdString("\x1e" + m.schluessel + "\x1f" + m.text);
                signatur += QLatin1Char('\x1d');
            }
            if (w->property("soldara_signatur").toString() != signatur || l->count() == 0) {
                w->setProperty("soldara_signatur", signatur);
                while (QLayoutItem* it = l->takeAt(0)) {
                    delete it->widget();
                    delete it;
                }
                int nummer = 0;
                for (const auto& k : s.werkzeugknoepfe()) {
                    ++nummer;
                    auto* b = new QToolButton(w);
                    b->setText(qtext(k.text));
                    b->setProperty(eigenschaftformular, w->property(eigenschaftformular));
                    b->setProperty(eigenschaftkennung, w->property(eigenschaftkennung));
                    b->setProperty("soldara_knopf", nummer);
                    b->installEventFilter(this);
                    if (!k.bild.empty()) b->setIcon(QIcon(bildpixmap(k.bild)));
                    if (!k.menue.empty()) {
                        auto* m = new QMenu(b);
                        for (const auto& eintrag : k.menue) {
                            QAction* a = m->addAction(qtext(eintrag.text));
                            std::string schluessel = eintrag.schluessel;
                            connect(a, &QAction::triggered, this, [this, b, schluessel] {
                                handeln(b, [&](Steuerelement& st) { st.menueeintragwaehlen(schluessel); });
                            });
                            connect(a, &QAction::hovered, this, [this, b, schluessel] {
                                handeln(b, [&](Steuerelement& st) { st.menueeintragzeigen(schluessel); });
                            });
                        }
                        // Closed without a choice: the model's menu is closed as well.
                        connect(m, &QMenu::aboutToHide, this,
                                [this, b] { handeln(b, [](Steuerelement& st) { st.menueoeffnen(0); }); });
                        b->setMenu(m);
                        b->setPopupMode(QToolButton::DelayedPopup);
                    }
                    connect(b, &QToolButton::clicked, this,
                            [this, b, nummer] { handeln(b, [&](Steuerelement& st) { st.werkzeugknopfklicken(nummer); }); });
                    l->addWidget(b);
                }
                l->addStretch();
            }
            // The model opens a menu (a click or the keyboard commands); the renderer shows it.
            int offen = s.offenesmenue();
            if (offen > 0 && offen <= l->count()) {
                auto* b = qobject_cast<QToolButton*>(l->itemAt(offen - 1)->widget());
                if (b && b->menu() && !b->menu()->isVisible())
                    QTimer::singleShot(0, b, [b] {
                        if (b->menu() && !b->menu()->isVisible()) b->showMenu();
                    });
            }
            break;
        }
        case Steuerart::bild: {
            auto* l = static_cast<QLabel*>(w);
            // A picture box shows its picture at its own size from the top left, as icons are
            // placed; a larger picture is cut at the box's edge.
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (anders(g.bildname, s.bildname())) l->setPixmap(bildpixmap(s.bildname()));
            break;
        }
        case Steuerart::gitter: {
            auto* g = static_cast<Gitterwidget*>(w);
            g->leistenabgleichen(s);
            g->update();
            break;
        }
        default: break;
    }
}

bool Darstellung::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (abgleichend_) return false;
    // Most events a widget gets (paint, polish, show, move, resize, layout) are Qt's own: they
    // pass before the control is looked up, which the first painting of a window with some
    // hundred controls would otherwise do for every one of them.
    switch (ereignis->type()) {
        case QEvent::FocusIn:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::KeyPress: break;
        default: return false;
    }
    auto* f = static_cast<Formular*>(objekt->property(eigenschaftformular).value<void*>());
    if (!f || !formularlebt(f)) return false;
    bool istfenster = !objekt->property(eigenschaftkennung).isValid();
    auto* w = qobject_cast<QWidget*>(objekt);
    auto twips = [](QPoint p) { return std::pair{twipsauspixel(p.x()), twipsauspixel(p.y())}; };

    if (istfenster) {
        // Qt passes input a control did not use on to the window; the control has had it.
        auto vonsteuer = [w](QEvent* e) {
            if (e->type() == QEvent::KeyPress) {
                QWidget* fokus = w->focusWidget();
                return fokus && fokus != w;
            }
            return w->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()) != nullptr;
        };
        switch (ereignis->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
                if (vonsteuer(ereignis)) return false;
                break;
            default:
                break;
        }
        switch (ereignis->type()) {
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(ereignis);
                f->tastedruecken(tastencode(*k), umschaltzustand(k->modifiers()));
                abgleichen();
                return true;
            }
            case QEvent::MouseButtonRelease:
                f->klicken();
                abgleichen();
                return false;
            case QEvent::MouseMove: {
                auto [x, y] = twips(static_cast<QMouseEvent*>(ereignis)->position().toPoint());
                f->mausbewegen(x, y);
                abgleichen();
                return false;
            }
            default: return false;
        }
    }

    Steuerelement* s = aufloesen(f, objekt->property(eigenschaftkennung).toULongLong());
    if (!s) return false;
    QVariant knopf = objekt->property("soldara_knopf");
    // A part of a control's widget (the text of a spin field) reports double clicks only.
    bool teil = objekt->property(eigenschafteil).toBool();
    if (teil && ereignis->type() != QEvent::MouseButtonDblClick) return false;
    switch (ereignis->type()) {
        case QEvent::FocusIn: {
            // Right after a dialog or a window change the program made, the desktop may hand the
            // focus to another window (the main window behind a panel page whose message box
            // just closed): that window is not made active, which would close the page; the
            // window the program made active gets the focus back.
            if (Formular* aktiv = aktivesformular();
                aktiv && aktiv != f && aktiv->sichtbar() && fensterwechselkuerzlich() && !s->hatfokus()) {
                auto it = fenster_.find(aktiv);
                if (it != fenster_.end() && it->second.fenster && it->second.fenster->isVisible()) {
                    it->second.fenster->activateWindow();
                    return false;
                }
            }
            // An amount field entered by a click takes the whole amount on that first click, so a
            // new figure replaces it, as amount fields do everywhere. A text field whose own entry
            // handler selects what it shows (a preset "0,00" to be typed over) keeps that
            // selection too: the click's cursor would put the figure typed behind the preset.
            const bool maus = static_cast<QFocusEvent*>(ereignis)->reason() == Qt::MouseFocusReason;
            if (s->art() == Steuerart::betragsfeld) objekt->setProperty(eigenschaftmausfokus, maus);
            const bool hatte = s->hatfokus();
            if (!hatte) {
                s->fokussetzen();
                abgleichen();
            }
            if (s->art() == Steuerart::textfeld)
                objekt->setProperty(eigenschaftmausfokus, maus && !hatte && s->markierungslaenge() > 0 &&
                                                              s->markierungsanfang() == 0 &&
                                                              s->markierungslaenge() >= s->text().size());
            return false;
        }
        case QEvent::Enter:
            if (knopf.isValid()) s->werkzeugknopfzeigen(knopf.toInt());
            else s->mausbetreten();
            abgleichen();
            return false;
        case QEvent::Leave:
            if (!knopf.isValid()) s->mausverlassen();
            abgleichen();
            return false;
        case QEvent::MouseMove: {
            auto [x, y] = twips(static_cast<QMouseEvent*>(ereignis)->position().toPoint());
            s->mausbewegen(x, y);
            abgleichen();
            return false;
        }
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(ereignis);
            auto [x, y] = twips(m->position().toPoint());
            int taste = mausknopf(m->button());
            if (teil) return false;
            if (taste != maus_links) {
                // Right and middle buttons raise MouseDown with the real button and nothing else:
                // no Click, no cell choice, nothing that a left click would apply.
                s->mausdruecken(x, y, taste);
                abgleichen();
                return s->art() == Steuerart::gitter || istpassiv(s->art()) || s->art() == Steuerart::knopf;
            }
            if (s->art() == Steuerart::gitter) {
                s->klicken(x, y);
                abgleichen();
                return true;
            }
            // A click on a label or panel is theirs; it must not fall through to the form.
            return istpassiv(s->art());
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(ereignis);
            if (teil) return false;
            int taste = mausknopf(m->button());
            auto [x, y] = twips(m->position().toPoint());
            if (taste != maus_links) {
                s->mausloslassen(x, y, taste);
                abgleichen();
                return s->art() == Steuerart::gitter || istpassiv(s->art()) || s->art() == Steuerart::knopf;
            }
            // The grid took its click on the press; its release must not reach the panel under it
            // as a click of its own (the option box would close on the choice it just opened).
            if (s->art() == Steuerart::gitter) return true;
            if (!w || !w->rect().contains(m->position().toPoint())) return istpassiv(s->art());
            switch (s->art()) {
                case Steuerart::beschriftung:
                case Steuerart::tafel:
                case Steuerart::rahmen:
                case Steuerart::bild:
                    s->klicken(x, y);
                    abgleichen();
                    return true;
                case Steuerart::textfeld:
                case Steuerart::betragsfeld:
                case Steuerart::datumsfeld: {
                    // The click puts the cursor where Qt put it, then the model's click runs.
                    if (auto* e = qobject_cast<QLineEdit*>(w)) {
                        int anfang = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
                        int laenge = e->hasSelectedText() ? static_cast<int>(e->selectedText().size()) : 0;
                        if (objekt->property(eigenschaftmausfokus).toBool()) {
                            objekt->setProperty(eigenschaftmausfokus, false);
                            if (laenge == 0) {
                                anfang = 0;
                                laenge = static_cast<int>(e->text().size());
                            }
                        }
                        s->klicken(x, y);
                        s->markierungsetzen(static_cast<size_t>(anfang), static_cast<size_t>(laenge));
                    } else {
                        s->klicken(x, y);
                    }
                    abgleichen();
                    return false;
                }
                default: return false;
            }
        }
        case QEvent::MouseButtonDblClick:
            if (s->art() != Steuerart::knopf) {
                s->ausloesen(&Ereignisse::doppelklick);
                abgleichen();
            }
            return false;
        case QEvent::Wheel:
            if (s->art() == Steuerart::gitter) {
                auto* r = static_cast<QWheelEvent*>(ereignis);
                Gitter& g = s->gitter();
                g.oberstezeilesetzen(std::min(g.hoechsteoberstezeile(), g.oberstezeile() + (r->angleDelta().y() < 0 ? 3 : -3)));
                abgleichen();
                return true;
            }
            return false;
        case QEvent::ShortcutOverride:
            // Keys are the model's, not Qt's shortcuts, while a field has the focus.
            if (istbearbeitungswidget(s->art()) || s->art() == Steuerart::drehfeld) {
                ereignis->accept();
                return true;
            }
            return false;
        case QEvent::InputMethod: {
            // Composed characters (dead keys, input methods) arrive here instead of as keys.
            auto* e = static_cast<QInputMethodEvent*>(ereignis);
            if (istbearbeitungswidget(s->art()) && !e->commitString().isEmpty()) {
                s->tippen(e->commitString().toStdString());
                abgleichen();
                return true;
            }
            return false;
        }
        case QEvent::KeyPress: {
            // A key the focused control's widget leaves unused travels up to its parents; a
            // container control among them must not hand it to the model a second time (a
            // command "Y52" would count its 5 twice).
            if (QWidget* fokus = QApplication::focusWidget()) {
                QWidget* eigner = fokus;
                while (eigner && !eigner->property(eigenschaftkennung).isValid()) eigner = eigner->parentWidget();
                if (eigner && eigner->property(eigenschaftkennung) != objekt->property(eigenschaftkennung)) return false;
            }
            auto* k = static_cast<QKeyEvent*>(ereignis);
            int code = tastencode(*k);
            int umschalt = umschaltzustand(k->modifiers());
            if (istbearbeitungswidget(s->art()) && k->matches(QKeySequence::Paste)) {
                // Pasting types the clipboard's first line, so the field's key handling sees it.
                QString t = QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0);
                t.remove(QLatin1Char('\r'));
                if (!t.isEmpty()) s->tippen(t.toStdString());
                abgleichen();
                return true;
            }
            if (istbearbeitungswidget(s->art()) && k->matches(QKeySequence::Copy)) return false;
            if (istbearbeitungswidget(s->art()) && k->matches(QKeySequence::Cut)) {
                // The selection goes to the clipboard, then leaves the field as Delete removes it,
                // so the field's own key rules see the change.
                if (s->markierungslaenge() > 0 && s->kennwortzeichen().empty()) {
                    QString t = qtext(s->text()).mid(static_cast<int>(s->markierungsanfang()), static_cast<int>(s->markierungslaenge()));
                    QGuiApplication::clipboard()->setText(t);
                    s->tastedruecken(taste::entf, 0);
                }
                abgleichen();
                return true;
            }
            QString text = k->text();
            bool zeichen = !text.isEmpty() && text.at(0).isPrint() && !(umschalt & (umschalt_strg | umschalt_alt));
            if (istbearbeitungswidget(s->art()) || s->art() == Steuerart::gitter || code == taste::tab ||
                code == taste::eingabe || code == taste::escape) {
                const bool knopf = s->art() == Steuerart::knopf;
                const auto kennung = objekt->property(eigenschaftkennung).toULongLong();
                if (zeichen && code != taste::leer) s->tippen(text.toStdString());
                else if (zeichen) s->tippen(" ");
                else s->tastedruecken(code, umschalt);
                // The key may have closed the control's window (Escape unloads a panel page), and
                // the control with it: it is looked up again, not touched.
                if (knopf && code == taste::eingabe && formularlebt(f))
                    if (Steuerelement* noch = aufloesen(f, kennung)) noch->klicken();
                abgleichen();
                return true;
            }
            // A spin field's text is edited by the model alone (Qt's copy in its line edit would
            // part from it: "2" typed after "2" read "22"); its arrows still step through Qt.
            if (s->art() == Steuerart::drehfeld &&
                (zeichen || code == taste::rueck || code == taste::entf || code == taste::links || code == taste::rechts ||
                 code == taste::pos1 || code == taste::ende || ((umschalt & umschalt_strg) && code == 'A'))) {
                if (zeichen) s->tippen(text.toStdString());
                else s->tastedruecken(code, umschalt);
                abgleichen();
                return true;
            }
            // Other controls: the model sees the key, Qt still navigates lists and presses buttons.
            if (zeichen) s->tippen(text.toStdString());
            else if (code != 0) s->tastedruecken(code, umschalt);
            abgleichen();
            return false;
        }
        default: return false;
    }
}

}  // namespace soldara::qt
