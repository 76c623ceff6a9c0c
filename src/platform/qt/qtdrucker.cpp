// Printer outputs through Qt.

#include "platform/qt/qtdrucker.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_map>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/qt/qthilfen.h"

namespace soldara::qt {

namespace {

// A quarter inch, the unprintable edge of a common office printer.
const QMarginsF druckrand(6.35, 6.35, 6.35, 6.35);

QPageLayout::Orientation qtausrichtung(Ausrichtung a) {
    return a == Ausrichtung::querformat ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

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
    Schrift schrift;
    QFont font;
    QFontMetricsF messung;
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
    const Druckfont& f = druckfont(schrift);
    if (gesetzt_ != &f) {
        maler_->setFont(f.font);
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

// ---------------------------------------------------------------- PDF

// The PDF engine compresses each finished page through two buffers of sixteen megabytes, taken and
// given back page by page. The allocator gave their memory back to the system after every page
// and took it anew for the next, so that each page paid for page faults, clearing and a flush of
// the address tables over thirty-two megabytes: most of a batch's time. While a PDF job
// runs, blocks of that size come from the heap and freed memory at its top is kept (up to 64
// megabytes), so every page reuses the memory of the one before; the job's end gives it back and
// leaves the thresholds where the allocator's own adjustment puts them after such a block.
class Seitenspeicher {
public:
    Seitenspeicher() {
#if defined(__GLIBC__)
        if (auftraege_++ > 0) return;
        ::mallopt(M_MMAP_THRESHOLD, mappgrenze);
        ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    }
    ~Seitenspeicher() {
#if defined(__GLIBC__)
        if (--auftraege_ > 0) return;
        ::mallopt(M_TRIM_THRESHOLD, 2 * mappgrenze);
        ::malloc_trim(0);
#endif
    }
    Seitenspeicher(const Seitenspeicher&) = delete;
    Seitenspeicher& operator=(const Seitenspeicher&) = delete;

private:
    static constexpr int mappgrenze = 17 << 20;  // above the engine's sixteen megabytes and their header
    static inline int auftraege_ = 0;
};

Pdfausgabe::Pdfausgabe(QString datei) : datei_(std::move(datei)) {}
Pdfausgabe::~Pdfausgabe() { abbrechen(); }

std::optional<std::string> Pdfausgabe::beginnen(Ausrichtung a) {
    QFileInfo info(datei_);
    if (!info.absoluteDir().exists())
        return "Der Ordner für die Druckdatei " + datei_.toStdString() + " existiert nicht.";
    seitenspeicher_ = std::make_unique<Seitenspeicher>();
    auto schreiber = std::make_unique<QPdfWriter>(datei_);
    schreiber->setResolution(1440);
    schreiber->setCreator(QStringLiteral("Soldara"));
    schreiber->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), qtausrichtung(a), druckrand, QPageLayout::Millimeter));
    schreiber_ = std::move(schreiber);
    if (auto f = malenbeginnen(*schreiber_, 1440)) {
        schreiber_.reset();
        seitenspeicher_.reset();
        return "Die Druckdatei " + datei_.toStdString() + " kann nicht geschrieben werden.";
    }
    return std::nullopt;
}

std::optional<std::string> Pdfausgabe::beenden() {
    if (auto f = Malausgabe::beenden()) return f;
    // The writer reports no failed write of its own: a file that is not there afterwards is one.
    QFileInfo info(datei_);
    if (!info.exists() || info.size() == 0)
        return "Die Druckdatei " + datei_.toStdString() + " konnte nicht geschrieben werden.";
    return std::nullopt;
}

QPagedPaintDevice* Pdfausgabe::geraet() { return schreiber_.get(); }

void Pdfausgabe::geraetschliessen(bool abgebrochen) {
    schreiber_.reset();
    seitenspeicher_.reset();
    if (abgebrochen) QFile::remove(datei_);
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

QString Systemdruckerausgabe::freiedatei() {
    // A file chosen in the set-up dialog is the first print's; each later print gets "(2)",
    // "(3)", ... beside it, so that no print overwrites an earlier one unasked.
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

}  // namespace soldara::qt
