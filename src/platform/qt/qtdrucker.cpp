// Printer outputs through Qt.

#include "platform/qt/qtdrucker.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/qt/qthilfen.h"

namespace soldara::qt {

namespace {

// A quarter inch, the unprintable edge of a common office printer.
const QMarginsF druckrand(6.35, 6.35, 6.35, 6.35);

QPageLayout::Orientation qtausrichtung(Ausrichtung a) {
    return a == Ausrichtung::querformat ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

Malausgabe::Malausgabe() = default;
Malausgabe::~Malausgabe() = default;

int32_t Malausgabe::seitenbreite(Ausrichtung a) const { return a == Ausrichtung::querformat ? a4hoehe : a4breite; }
int32_t Malausgabe::seitenhoehe(Ausrichtung a) const { return a == Ausrichtung::querformat ? a4breite : a4hoehe; }

std::optional<std::string> Malausgabe::malenbeginnen(QPagedPaintDevice& geraet, double dpi) {
    maler_ = std::make_unique<QPainter>();
    gesetzt_ = nullptr;
    if (!maler_->begin(&geraet)) {
        maler_.reset();
        return std::string("Der Druckauftrag konnte nicht begonnen werden.");
    }
    skala_ = dpi / 1440.0;
    maler_->scale(skala_, skala_);
    return std::nullopt;
}

namespace {
struct Texthash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
}  // namespace

struct Malausgabe::Druckfont {
    explicit Druckfont(const Schrift& s) : schrift(s), font(druckschrift(s)), messung(font, &messflaeche()) {}
    // Measured at 1440 dpi so that widths are in twips whatever the device.
    static const QImage& messflaeche() {
        static const QImage flaeche = [] {
            QImage f(1, 1, QImage::Format_Mono);
            f.setDotsPerMeterX(static_cast<int>(std::lround(1440 / 0.0254)));
            f.setDotsPerMeterY(static_cast<int>(std::lround(1440 / 0.0254)));
            return f;
        }();
        return flaeche;
    }
    // The font as the painter draws it: Qt sizes a point font for the device's resolution, and the
    // painter's scale to twips would shrink it once more (10 pt to 8.3 pt at 1200 dpi). Sized
    // for 1440 dpi, it comes out at the size the job names on every device.
    const QFont& zeichenfont(double skala) {
        if (skala != zeichenskala) {
            zeichen = font;
            zeichen.setPointSizeF(font.pointSizeF() / skala);
            zeichenskala = skala;
        }
        return zeichen;
    }
    Schrift schrift;
    QFont font;
    QFontMetricsF messung;
    QFont zeichen;
    double zeichenskala = 0;
    // Widths measured so far: a batch prints the same captions on every page, and measuring
    // shapes the text anew each time.
    std::unordered_map<std::string, int32_t, Texthash, std::equal_to<>> breiten;
};

Malausgabe::Druckfont& Malausgabe::druckfont(const Schrift& schrift) {
    for (const auto& f : fonts_)
        if (f->schrift == schrift) return *f;
    return *fonts_.emplace_back(std::make_unique<Druckfont>(schrift));
}

int32_t Malausgabe::textbreite(const Schrift& schrift, std::string_view text) {
    Druckfont& f = druckfont(schrift);
    if (auto b = f.breiten.find(text); b != f.breiten.end()) return b->second;
    const auto breite = static_cast<int32_t>(
        std::lround(f.messung.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))));
    // Bounded: the amounts of a long batch differ from case to case.
    if (f.breiten.size() >= 16384) f.breiten.clear();
    f.breiten.emplace(text, breite);
    return breite;
}

void Malausgabe::text(int32_t x, int32_t y, const Schrift& schrift, std::string_view text) {
    if (!maler_) return;
    Druckfont& f = druckfont(schrift);
    if (gesetzt_ != &f) {
        maler_->setFont(f.zeichenfont(skala_));
        gesetzt_ = &f;
    }
    maler_->setPen(Qt::black);
    // The model places the top of the line; the face's ascent in the model's metrics gives the
    // base line, so that texts of mixed faces on one line share their base line.
    const Schriftmetrik& m = schriftmetrik(schrift.name);
    double grundlinie = y + schrift.groesse * 20.0 * m.oberlaenge;
    maler_->drawText(QPointF(x, grundlinie), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Malausgabe::linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int breite) {
    if (!maler_) return;
    // Line widths count printer pixels of a 600 dpi office printer: 2.4 twips each.
    maler_->setPen(QPen(Qt::black, std::max(1, breite) * 2.4));
    maler_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Malausgabe::bild(const Bild& b, int32_t x, int32_t y, int32_t breite, int32_t hoehe) {
    if (!maler_ || b.breite <= 0 || b.hoehe <= 0) return;
    QImage bild(reinterpret_cast<const uchar*>(b.pixel.data()), b.breite, b.hoehe, b.breite * 4, QImage::Format_ARGB32);
    maler_->drawImage(QRectF(x, y, breite, hoehe), bild);
}

void Malausgabe::neueseite() {
    if (!maler_) return;
    if (QPagedPaintDevice* g = geraet()) g->newPage();
}

std::optional<std::string> Malausgabe::neuesdokument(Ausrichtung a) {
    QPagedPaintDevice* g = maler_ ? geraet() : nullptr;
    if (!g) return std::nullopt;
    // The layout set before the new page is the layout of that page (PDF and most printers).
    g->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), qtausrichtung(a), druckrand, QPageLayout::Millimeter));
    if (!g->newPage()) return std::string("Der Drucker konnte keine neue Seite beginnen.");
    return std::nullopt;
}

std::optional<std::string> Malausgabe::beenden() {
    if (!maler_) return std::string("Es wurde kein Druckauftrag begonnen.");
    bool ok = maler_->end();
    maler_.reset();
    geraetschliessen(false);
    if (!ok) return std::string("Der Druckauftrag konnte nicht abgeschlossen werden.");
    return std::nullopt;
}

void Malausgabe::abbrechen() {
    // Only a running job is abandoned: a finished file stays, also when the output goes away.
    if (!maler_) return;
    maler_->end();
    maler_.reset();
    geraetschliessen(true);
}

// ---------------------------------------------------------------- system printer

Systemdruckerausgabe::Systemdruckerausgabe() : drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}
Systemdruckerausgabe::~Systemdruckerausgabe() { abbrechen(); }

std::optional<std::string> Systemdruckerausgabe::beginnen(Ausrichtung a) {
    if (drucker_->outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty())
        return std::string("Es ist kein Drucker eingerichtet. Bitte richten Sie einen Drucker ein.");
    if (!drucker_->outputFileName().isEmpty()) drucker_->setOutputFileName(freiedatei());
    drucker_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), qtausrichtung(a), druckrand, QPageLayout::Millimeter));
    drucker_->setFullPage(false);
    if (!drucker_->isValid()) return std::string("Der Drucker ist nicht bereit.");
    return malenbeginnen(*drucker_, drucker_->resolution());
}

namespace {
constexpr std::string_view dateivorsilbe = "Datei:";
}

std::string Systemdruckerausgabe::druckerwahl() const {
    if (!drucker_->outputFileName().isEmpty()) return std::string(dateivorsilbe) + dateiwahl().toStdString();
    return drucker_->printerName().toStdString();
}

void Systemdruckerausgabe::druckerwahlsetzen(std::string_view wahl) {
    if (wahl.starts_with(dateivorsilbe)) {
        const QString datei = QString::fromUtf8(wahl.substr(dateivorsilbe.size()));
        drucker_->setOutputFileName(datei);
        dateiwahl_ = letztedatei_ = datei;
        // The choice kept from the last run: a print to it that a crash cut short left its copy.
        druckresteentfernen(datei);
        return;
    }
    // A printer kept from an earlier start that is no longer set up leaves the default in use.
    const QString name = QString::fromUtf8(wahl);
    if (name.isEmpty() || QPrinterInfo::printerInfo(name).isNull()) return;
    drucker_->setOutputFileName(QString());
    drucker_->setPrinterName(name);
}

QString Systemdruckerausgabe::dateiwahl() const {
    // The file the user chose, not the "(2)" beside it that the last print went to.
    const QString jetzt = drucker_->outputFileName();
    return jetzt == letztedatei_ && !dateiwahl_.isEmpty() ? dateiwahl_ : jetzt;
}

bool Systemdruckerausgabe::indatei() const { return !drucker_->outputFileName().isEmpty(); }

QString Systemdruckerausgabe::freiedatei() {
    const QString jetzt = drucker_->outputFileName();
    if (jetzt != letztedatei_) dateiwahl_ = jetzt;
    QFileInfo wahl(dateiwahl_);
    const QString ordner = wahl.absolutePath() + QLatin1Char('/');
    const QString endung = wahl.suffix().isEmpty() ? QString() : QLatin1Char('.') + wahl.suffix();
    QString name = dateiwahl_;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = ordner + wahl.completeBaseName() + QStringLiteral(" (%1)").arg(n) + endung;
    letztedatei_ = name;
    return name;
}

QPagedPaintDevice* Systemdruckerausgabe::geraet() { return drucker_.get(); }

void Systemdruckerausgabe::geraetschliessen(bool) {}

// ---------------------------------------------------------------- the program's printer

Druckwahlausgabe::Druckwahlausgabe() : datei_(QString()) {}
Druckwahlausgabe::~Druckwahlausgabe() { abbrechen(); }

Druckausgabe& Druckwahlausgabe::ziel() {
    if (laufend_) return *laufend_;
    return system_.indatei() ? static_cast<Druckausgabe&>(datei_) : system_;
}

const Druckausgabe& Druckwahlausgabe::ziel() const { return const_cast<Druckwahlausgabe*>(this)->ziel(); }

std::optional<std::string> Druckwahlausgabe::beginnen(Ausrichtung a) {
    laufend_ = nullptr;
    if (system_.indatei()) datei_.dateisetzen(system_.freiedatei());
    Druckausgabe& z = ziel();
    auto fehler = z.beginnen(a);
    if (!fehler) laufend_ = &z;
    return fehler;
}

int32_t Druckwahlausgabe::seitenbreite(Ausrichtung a) const { return ziel().seitenbreite(a); }
int32_t Druckwahlausgabe::seitenhoehe(Ausrichtung a) const { return ziel().seitenhoehe(a); }
int32_t Druckwahlausgabe::textbreite(const Schrift& s, std::string_view t) { return ziel().textbreite(s, t); }
void Druckwahlausgabe::text(int32_t x, int32_t y, const Schrift& s, std::string_view t) { ziel().text(x, y, s, t); }
void Druckwahlausgabe::linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int breite) { ziel().linie(x1, y1, x2, y2, breite); }
void Druckwahlausgabe::bild(const Bild& b, int32_t x, int32_t y, int32_t breite, int32_t hoehe) { ziel().bild(b, x, y, breite, hoehe); }
void Druckwahlausgabe::neueseite() { ziel().neueseite(); }
std::optional<std::string> Druckwahlausgabe::neuesdokument(Ausrichtung a) { return ziel().neuesdokument(a); }

std::optional<std::string> Druckwahlausgabe::beenden() {
    if (!laufend_) return std::string("Es wurde kein Druckauftrag begonnen.");
    Druckausgabe* z = std::exchange(laufend_, nullptr);
    zuletzt_ = z;
    return z->beenden();
}

void Druckwahlausgabe::abbrechen() {
    if (Druckausgabe* z = std::exchange(laufend_, nullptr)) z->abbrechen();
}

}  // namespace soldara::qt
