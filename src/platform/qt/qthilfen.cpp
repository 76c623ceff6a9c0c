// Conversions between the window model and Qt.

#include "platform/qt/qthilfen.h"

#include <cmath>
#include <cstring>

#include <QFontMetrics>

#include "platform/bilder.h"

namespace soldara::qt {

namespace {

// Turns the program's own values into what Qt takes: font names and fonts, colours, pictures,
// message texts, keys and modifiers. Screen and print fonts start from the same base, which swaps
// the face through one constant table and sets the style; they differ only in the unit of their
// size. Fonts for panels and cells are then shrunk from a font already built until the text fits.
// Nothing is kept between calls.
struct Ersatz {
    const char* name;     // lower case, as the program names it
    const char* familie;  // installed face
    int dehnung;          // QFont stretch in percent
};

// The whole name is compared after lower-casing, so an entry written with capitals would never
// match and the order of the entries plays no part.
constexpr Ersatz ersatzschriften[] = {
    {"courier new", "Liberation Mono", 100},
    {"courier", "Liberation Mono", 100},
    {"arial", "Liberation Sans", 100},
    {"arial narrow", "Liberation Sans", 82},
    {"times new roman", "Liberation Serif", 100},
    {"ms sans serif", "Liberation Sans", 100},
    {"verdana", "DejaVu Sans", 100},
    {"tahoma", "DejaVu Sans", 100},
};

const Ersatz* ersatzfuer(const std::string& name) {
    QString klein = QString::fromStdString(name).trimmed().toLower();
    for (const auto& e : ersatzschriften)
        if (klein == QLatin1String(e.name)) return &e;
    return nullptr;
}

QFont grundschrift(const Schrift& schrift) {
    QFont f(schriftfamilie(schrift.name));
    f.setBold(schrift.fett);
    f.setItalic(schrift.kursiv);
    f.setUnderline(schrift.unterstrichen);
    f.setStrikeOut(schrift.durchgestrichen);
    if (const Ersatz* e = ersatzfuer(schrift.name); e && e->dehnung != 100) f.setStretch(e->dehnung);
    return f;
}

}  // namespace

QColor qtfarbe(int32_t farbe) {
    // The resolved colour holds red in its lowest byte: 0x0000FF gives QColor(255, 0, 0).
    int32_t f = farbeaufloesen(farbe);
    return QColor(f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF);
}

QImage qtbild(const Bild& b) {
    // A picture without area or with fewer pixels than its size claims gives a null image, so the
    // copy below never reads past the buffer.
    if (b.breite <= 0 || b.hoehe <= 0 || b.pixel.size() < static_cast<size_t>(b.breite) * b.hoehe) return {};
    QImage bild(b.breite, b.hoehe, QImage::Format_ARGB32);
    for (int y = 0; y < b.hoehe; ++y)
        std::memcpy(bild.scanLine(y), b.pixel.data() + static_cast<size_t>(y) * b.breite, static_cast<size_t>(b.breite) * 4);
    return bild;
}

QPixmap bildpixmap(const std::string& name) {
    auto b = bildladen(name);
    return b ? QPixmap::fromImage(qtbild(*b)) : QPixmap();
}

QString schriftfamilie(const std::string& name) {
    if (const Ersatz* e = ersatzfuer(name)) return QString::fromLatin1(e->familie);
    return QString::fromStdString(name);
}

QFont bildschirmschrift(const Schrift& schrift) {
    QFont f = grundschrift(schrift);
    // Points become pixels at the fixed screen resolution; at 96 dpi, 10 points would give 13.33,
    // rounded to 13. Qt refuses a pixel size of zero, hence the lower bound.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(schrift.groesse * bildschirmdpi / 72.0))));
    return f;
}

QFont druckschrift(const Schrift& schrift) {
    QFont f = grundschrift(schrift);
    // The size stays in points because the printer output divides it by the painter's scale: 10
    // points at 1200 dpi become 12.
    f.setPointSizeF(std::max(1.0, schrift.groesse));
    return f;
}

namespace {
// Smaller step by step until `text` fits `breite` on one line, down to a size still read at a
// glance (7 pixels, 6 points).
QFont einzeilig(const QFont& schrift, int breite, const QString& text) {
    QFont f = schrift;
    // Qt reports a pixel size of -1 for a font sized in points, which tells the two units apart.
    const bool pixel = f.pixelSize() > 0;
    while (QFontMetrics(f).horizontalAdvance(text) > breite) {
        // Text still too wide at the lower limit is returned that way, and a font that starts at
        // or below the limit is left as it is.
        if (pixel ? f.pixelSize() <= 7 : f.pointSizeF() <= 6.0) break;
        if (pixel)
            f.setPixelSize(f.pixelSize() - 1);
        else
            f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    return f;
}
}  // namespace

QFont tafelschrift(const QFont& schrift, const QRect& innen, const QString& text, int& flags) {
    // The caller has to draw with the flags handed back: wrapped in full size when the height
    // suffices, otherwise one line in the reduced font.
    flags = Qt::TextWordWrap;
    if (QFontMetrics(schrift).boundingRect(innen, flags, text).height() <= innen.height()) return schrift;
    flags = 0;
    return einzeilig(schrift, innen.width(), text);
}

QFont zellschrift(const QFont& schrift, int breite, const QString& text) { return einzeilig(schrift, breite, text); }

QString meldungstext(const std::string& text) {
    QString t = QString::fromStdString(text);
    // The pair goes first, or each "\r\n" would end up as two line breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    constexpr QChar festesleer(0x00A0), wortbinder(0x2060);
    QString aus;
    aus.reserve(t.size() + 8);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // A grade ("A 9", "E 13", "R 1"): a capital standing alone before its number.
        if (c == QLatin1Char(' ') && i >= 1 && i + 1 < t.size() && t.at(i - 1).isUpper() && t.at(i + 1).isDigit() &&
            (i < 2 || !t.at(i - 2).isLetterOrNumber())) {
            // "A 9" stays together, while "EG 13" keeps its ordinary space, as a letter stands
            // before the G.
            aus += festesleer;
            continue;
        }
        aus += c;
        // Unicode allows a break after a slash before a letter: the word joiner forbids it.
        if (c == QLatin1Char('/') && i + 1 < t.size() && !t.at(i + 1).isSpace()) aus += wortbinder;
    }
    return aus;
}

int tastencode(const QKeyEvent& e) {
    int k = e.key();
    switch (k) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return taste::eingabe;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own; the direction is left to the modifiers.
        case Qt::Key_Backtab: return taste::tab;
        case Qt::Key_Escape: return taste::escape;
        case Qt::Key_Backspace: return taste::rueck;
        case Qt::Key_Delete: return taste::entf;
        case Qt::Key_Insert: return taste::einfg;
        case Qt::Key_Left: return taste::links;
        case Qt::Key_Right: return taste::rechts;
        case Qt::Key_Up: return taste::hoch;
        case Qt::Key_Down: return taste::runter;
        case Qt::Key_Home: return taste::pos1;
        case Qt::Key_End: return taste::ende;
        case Qt::Key_PageUp: return taste::bildauf;
        case Qt::Key_PageDown: return taste::bildab;
        case Qt::Key_Space: return taste::leer;
        case Qt::Key_Shift: return taste::umschalt;
        case Qt::Key_Control: return taste::strg;
        default: break;
    }
    // Needs the program's codes for F1 to F12 to be consecutive: F3 gives f1 + 2.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return taste::f1 + (k - Qt::Key_F1);
    // Qt's codes here equal the ASCII capitals and digits, so "a" and "A" both give 65. Zero
    // stands for a key without a code.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    return 0;
}

int umschaltzustand(Qt::KeyboardModifiers m) {
    int u = 0;
    if (m & Qt::ShiftModifier) u |= umschalt_shift;
    if (m & Qt::ControlModifier) u |= umschalt_strg;
    if (m & Qt::AltModifier) u |= umschalt_alt;
    return u;
}

}  // namespace soldara::qt
