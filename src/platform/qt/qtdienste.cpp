// The Qt dialog service and the hard copy of a window.

#include <algorithm>

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QUrl>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPushButton>
#include <QLabel>
#include <QPrintDialog>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <memory>

#include "platform/dialoge.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtdrucker.h"
#include "platform/qt/qthilfen.h"
#include "platform/systemdienste.h"

namespace soldara::qt {

namespace {

QString zeilen(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// A message box takes the width of its text; a short text under a long title left the caption bar
// cut in the middle ("Bitte Quellverze… och auswählen"). The box is made wide enough for its title
// in the caption bar's bold font beside the bar's icon and its three buttons.
void titelplatzschaffen(QMessageBox& box) {
    QFont fett = box.font();
    fett.setBold(true);
    const int titel = QFontMetrics(fett).horizontalAdvance(box.windowTitle()) + 140;
    auto* gitter = qobject_cast<QGridLayout*>(box.layout());
    if (!gitter) return;
    gitter->addItem(new QSpacerItem(titel, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), gitter->rowCount(), 0, 1,
                    gitter->columnCount());
}

// Marks the end of a desktop dialog however it returns, so that the activation the desktop then
// hands on does not close the window the dialog stood over.
class Dialogende {
public:
    explicit Dialogende(Darstellung& d) : darstellung_(d) {}
    ~Dialogende() { darstellung_.dialogbeendet(); }
    Dialogende(const Dialogende&) = delete;
    Dialogende& operator=(const Dialogende&) = delete;

private:
    Darstellung& darstellung_;
};

// A key that reaches a message box before the clerk can have read it was typed for the window
// behind it: a clerk who picks "… lt. Eingabe" and types the amount at once, Enter included,
// would otherwise answer a question she never saw. Keys for the box are dropped until it has been
// shown for a moment; those queued before it appeared arrive within that moment too.
class Tastensperre : public QObject {
public:
    explicit Tastensperre(QWidget& box) : box_(box) { QCoreApplication::instance()->installEventFilter(this); }
    ~Tastensperre() override { QCoreApplication::instance()->removeEventFilter(this); }
    Tastensperre(const Tastensperre&) = delete;
    Tastensperre& operator=(const Tastensperre&) = delete;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show && objekt == &box_) {
            gezeigt_.start();
            return false;
        }
        switch (ereignis->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut: break;
            default: return false;
        }
        auto* w = qobject_cast<QWidget*>(objekt);
        if (!w || (w != &box_ && !box_.isAncestorOf(w))) return false;
        return !gezeigt_.isValid() || gezeigt_.elapsed() < tastensperrezeit;
    }

private:
    QWidget& box_;
    QElapsedTimer gezeigt_;
};

QMessageBox::StandardButton qtknopf(Antwort antwort) {
    switch (antwort) {
        case Antwort::ja: return QMessageBox::Yes;
        case Antwort::nein: return QMessageBox::No;
        case Antwort::abbrechen: return QMessageBox::Cancel;
        case Antwort::ok: break;
    }
    return QMessageBox::Ok;
}

class Qtdialoge : public Dialogdienst {
public:
    explicit Qtdialoge(Darstellung& d) : darstellung_(d) {}

    QWidget* elternfenster() {
        Formular* a = aktivesformular();
        return a ? darstellung_.fensterwidget(*a) : nullptr;
    }

    Antwort meldung(const Dialogaufruf& a) override {
        Dialogende ende(darstellung_);
        darstellung_.abgleichen();
        QMessageBox box(elternfenster());
        box.setWindowTitle(QString::fromStdString(a.titel));
        box.setTextFormat(Qt::PlainText);
        box.setText(meldungstext(a.text));
        switch (a.symbol) {
            case Symbol::kritisch: box.setIcon(QMessageBox::Critical); break;
            case Symbol::frage: box.setIcon(QMessageBox::Question); break;
            case Symbol::ausruf: box.setIcon(QMessageBox::Warning); break;
            case Symbol::information: box.setIcon(QMessageBox::Information); break;
            default: break;
        }
        switch (a.knoepfe) {
            case Knoepfe::ok: box.setStandardButtons(QMessageBox::Ok); break;
            case Knoepfe::okabbrechen: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
            case Knoepfe::janein: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
            case Knoepfe::janeinabbrechen:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                break;
        }
        if (auto* k = box.button(QMessageBox::Yes)) k->setText(QStringLiteral("Ja"));
        if (auto* k = box.button(QMessageBox::No)) k->setText(QStringLiteral("Nein"));
        if (auto* k = box.button(QMessageBox::Cancel)) k->setText(QStringLiteral("Abbrechen"));
        // Left to itself Qt makes the first button the default, "Ja" too where it throws data away.
        if (box.button(qtknopf(a.vorgabeantwort))) box.setDefaultButton(qtknopf(a.vorgabeantwort));
        titelplatzschaffen(box);
        // The label is as tall as its font's ascent: the dots of a capital Ä, Ö or Ü in the first
        // line stand above it in the default font and were cut ("BesÜG" read "BesUG"). The text
        // gets the room its highest glyphs need.
        if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            const QFontMetrics masse(text->font());
            const int ueberstand = -masse.tightBoundingRect(QStringLiteral("ÄÖÜÂÉ")).top() - masse.ascent();
            if (ueberstand > -2) text->setContentsMargins(0, std::max(ueberstand, 0) + 2, 0, 0);
        }
        Tastensperre sperre(box);
        switch (box.exec()) {
            case QMessageBox::Yes: return Antwort::ja;
            case QMessageBox::No: return Antwort::nein;
            case QMessageBox::Ok: return Antwort::ok;
            default: return a.knoepfe == Knoepfe::ok ? Antwort::ok : Antwort::abbrechen;
        }
    }

    std::optional<std::string> eingabe(const Dialogaufruf& a) override {
        Dialogende ende(darstellung_);
        darstellung_.abgleichen();
        bool ok = false;
        QString t = QInputDialog::getText(elternfenster(), QString::fromStdString(a.titel), zeilen(a.text),
                                          QLineEdit::Normal, QString::fromStdString(a.vorgabe), &ok);
        if (!ok) return std::nullopt;
        return t.toStdString();
    }

    void modalausfuehren(Formular& f) override {
        // A modal window must be usable even when its opener froze the redraw.
        darstellung_.abgleichen(true);
        QEventLoop schleife;
        QTimer pruefung;
        QObject::connect(&pruefung, &QTimer::timeout, &schleife, [&] {
            if (!formulargeladen(f.name()) || !f.sichtbar()) schleife.quit();
            else darstellung_.abgleichen(true);
        });
        pruefung.start(30);
        schleife.exec();
        darstellung_.abgleichen();
    }

    std::optional<std::string> ordnerwaehlen(const Dialogaufruf& a) override {
        Dialogende ende(darstellung_);
        std::unique_ptr<QFileDialog> dialog(ordnerdialogbauen(elternfenster(), zeilen(a.text), QString::fromStdString(a.vorgabe)));
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
        QString o = dialog->selectedFiles().constFirst();
        if (o.isEmpty()) return std::nullopt;
        return o.toStdString();
    }

    std::optional<int32_t> farbewaehlen(const Dialogaufruf& a) override {
        Dialogende ende(darstellung_);
        QColor c = QColorDialog::getColor(qtfarbe(a.farbe), elternfenster());
        if (!c.isValid()) return std::nullopt;
        return rgbfarbe(c.red(), c.green(), c.blue());
    }

    bool druckereinrichten(const Dialogaufruf&) override {
        Dialogende ende(darstellung_);
        auto* s = dynamic_cast<Systemdruckerausgabe*>(&drucker().ausgabe());
        if (auto* wahl = dynamic_cast<Druckwahlausgabe*>(&drucker().ausgabe())) s = &wahl->system();
        if (!s) return false;
        QPrintDialog dialog(&s->qtdrucker(), elternfenster());
        dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
        return dialog.exec() == QDialog::Accepted;
    }

private:
    Darstellung& darstellung_;
};

// Qt's file system model writes the modification dates by the system's locale, not by the
// program's default: under an English or C locale the folder dialog read "12 Dec 2026". The
// date column is written German here, as every date of the program.
class Deutschesdatum : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.column() == 3)
            if (const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale(QLocale::German, QLocale::Germany)
                    .toString(dateien->lastModified(mapToSource(index)), QStringLiteral("dd.MM.yyyy HH:mm"));
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

QFileDialog* ordnerdialogbauen(QWidget* eltern, const QString& titel, const QString& vorgabe) {
    auto* dialog = new QFileDialog(eltern, titel, vorgabe);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    // The desktop's own dialog speaks the desktop's language; Qt's speaks ours.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setProxyModel(new Deutschesdatum(dialog));
    // The size, kind and date columns as wide as what they show: at their first widths a folder's
    // kind read "Ver…nis" and its date "13.12.2…6 03:25".
    if (auto* liste = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* kopf = liste->header();
        for (int spalte = 1; spalte <= 3; ++spalte) kopf->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);
        kopf->setSectionResizeMode(0, QHeaderView::Stretch);
        kopf->setStretchLastSection(false);
    }
    return dialog;
}

namespace {
// The dialogs of the renderer the services were set up for; they end with it.
std::unique_ptr<Qtdialoge> dialoge;
const Darstellung* eingerichtet = nullptr;
}  // namespace

void qtdiensteabmelden(const Darstellung& darstellung) {
    if (eingerichtet != &darstellung) return;
    // Every hook below reaches the renderer: none may outlive it.
    zeichenhook = nullptr;
    abbildhook = nullptr;
    if (dialoge && &dialogdienst() == dialoge.get()) dialogdienstsetzen(nullptr);
    dialoge.reset();
    eingerichtet = nullptr;
}

void qtdiensteeinrichten(Darstellung& darstellung) {
    eingerichtet = &darstellung;
    darstellung.beimendesetzen([&darstellung] { qtdiensteabmelden(darstellung); });
    dialoge = std::make_unique<Qtdialoge>(darstellung);
    dialogdienstsetzen(dialoge.get());
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        bildschirmdpi = s->logicalDotsPerInch();
        // What windows may take: the screen less the desktop's own bars.
        bildschirmgroessesetzen(twipsauspixel(s->availableGeometry().width()), twipsauspixel(s->availableGeometry().height()));
    }
    zeichenhook = [&darstellung] { darstellung.jetztzeichnen(); };
    signaltonhook = [] { QApplication::beep(); };
    // Under the desktop, pages and documents open through it without waiting for the browser.
    systemhaken.oeffnen = [](std::string_view adresse) {
        if (adresse.empty()) return Dienstergebnis{false, "Es ist keine Adresse angegeben."};
        QUrl url = QUrl::fromUserInput(QString::fromUtf8(adresse.data(), static_cast<qsizetype>(adresse.size())));
        if (!url.isValid() || !QDesktopServices::openUrl(url))
            return Dienstergebnis{false, "Die Seite \"" + std::string(adresse) + "\" konnte nicht geöffnet werden."};
        return Dienstergebnis{};
    };
    abbildhook = [&darstellung](Formular& f) {
        darstellung.abgleichen(true);
        QWidget* w = darstellung.fensterwidget(f);
        if (!w) {
            auto haken = std::move(abbildhook);
            abbildhook = nullptr;
            Bild b = formularabbilden(f);
            abbildhook = std::move(haken);
            return b;
        }
        QImage bild = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        Bild b;
        b.breite = bild.width();
        b.hoehe = bild.height();
        b.pixel.resize(static_cast<size_t>(b.breite) * b.hoehe);
        for (int y = 0; y < b.hoehe; ++y) {
            auto* zeile = reinterpret_cast<const uint32_t*>(bild.constScanLine(y));
            std::copy(zeile, zeile + b.breite, b.pixel.begin() + static_cast<ptrdiff_t>(y) * b.breite);
        }
        return b;
    };
}

bool deutscheinrichten() {
    // Dates, numbers, month and day names of Qt's own widgets (the calendar) follow the default
    // locale; the texts of its dialogs and buttons come from its translations.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    static QTranslator qtbasis;
    static bool geladen = false;
    if (!geladen) {
        geladen = qtbasis.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (geladen) QCoreApplication::installTranslator(&qtbasis);
    }
    return geladen;
}

}  // namespace soldara::qt
