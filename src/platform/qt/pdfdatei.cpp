// The PDF output through libharu.

#include <fontconfig/fontconfig.h>
#include <hpdf.h>
// The page's content stream, which the texts are written into directly (see `textschreiben`).
#include <hpdf_doc.h>
#include <hpdf_font.h>
#include <hpdf_pages.h>
#include <hpdf_streams.h>

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <vector>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "common/dateisperren.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "platform/qt/qtdrucker.h"
#include "platform/qt/qthilfen.h"

namespace soldara::qt {

namespace {

// A4 in whole points and the quarter inch a common office printer cannot reach, as the system
// printer's path lays out the page: the model's twips start at the top left of that margin.
constexpr double a4punktebreite = 595, a4punktehoehe = 842;
constexpr double randpunkte = 18;

double punkte(int32_t twips) { return twips / 20.0; }

// The face file fontconfig chooses for a family, weight and slant: the choice Qt makes for the
// screen and the system printer.
std::string schriftdatei(const std::string& familie, bool fett, bool kursiv) {
    static std::map<std::tuple<std::string, bool, bool>, std::string> bekannt;
    const auto schluessel = std::make_tuple(familie, fett, kursiv);
    if (auto b = bekannt.find(schluessel); b != bekannt.end()) return b->second;
    std::string datei;
    if (FcPattern* muster = FcPatternCreate()) {
        FcPatternAddString(muster, FC_FAMILY, reinterpret_cast<const FcChar8*>(familie.c_str()));
        FcPatternAddInteger(muster, FC_WEIGHT, fett ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(muster, FC_SLANT, kursiv ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        // Only faces libharu embeds: TrueType outlines.
        FcPatternAddString(muster, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
        FcConfigSubstitute(nullptr, muster, FcMatchPattern);
        FcDefaultSubstitute(muster);
        FcResult ergebnis = FcResultNoMatch;
        if (FcPattern* treffer = FcFontMatch(nullptr, muster, &ergebnis)) {
            FcChar8* pfad = nullptr;
            if (FcPatternGetString(treffer, FC_FILE, 0, &pfad) == FcResultMatch && pfad)
                datei = reinterpret_cast<const char*>(pfad);
            FcPatternDestroy(treffer);
        }
        FcPatternDestroy(muster);
    }
    if (!datei.ends_with(".ttf") && !datei.ends_with(".TTF")) datei.clear();
    bekannt.emplace(schluessel, datei);
    return datei;
}

void fehlermerken(HPDF_STATUS, HPDF_STATUS, void* daten) { *static_cast<bool*>(daten) = true; }

struct Texthash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A length in thousandths of a point as the content stream writes numbers: "-12.345", "18".
void tausendstelanhaengen(std::string& aus, int64_t wert) {
    if (wert < 0) {
        aus += '-';
        wert = -wert;
    }
    aus += std::to_string(wert / 1000);
    if (int64_t rest = wert % 1000; rest != 0) {
        char ziffern[4] = {static_cast<char>('0' + rest / 100), static_cast<char>('0' + rest / 10 % 10),
                           static_cast<char>('0' + rest % 10), '\0'};
        size_t n = 3;
        while (ziffern[n - 1] == '0') --n;
        aus += '.';
        aus.append(ziffern, n);
    }
}

int64_t intausendstel(double punkte) { return std::llround(punkte * 1000.0); }

// A page's content in one growing buffer in place of libharu's memory stream, which copies every
// byte in a loop of its own: once as each text is written and again as the document is saved.
// libharu's own page operators reach it through the same functions, so everything keeps its order.
struct Seiteninhalt {
    std::string bytes;
    size_t lesestelle = 0;
};

Seiteninhalt& inhalt(HPDF_Stream strom) { return *static_cast<Seiteninhalt*>(strom->attr); }

HPDF_STATUS inhaltschreiben(HPDF_Stream strom, const HPDF_BYTE* daten, HPDF_UINT laenge) {
    // No exception may pass through libharu: a full memory is its error, as its own stream reports it.
    try {
        inhalt(strom).bytes.append(reinterpret_cast<const char*>(daten), laenge);
    } catch (const std::bad_alloc&) {
        return HPDF_SetError(strom->error, HPDF_FAILD_TO_ALLOC_MEM, 0);
    }
    return HPDF_OK;
}

HPDF_STATUS inhaltlesen(HPDF_Stream strom, HPDF_BYTE* ziel, HPDF_UINT* laenge) {
    Seiteninhalt& s = inhalt(strom);
    const size_t gewuenscht = *laenge;
    const size_t n = std::min(gewuenscht, s.bytes.size() - std::min(s.lesestelle, s.bytes.size()));
    if (n > 0) std::memcpy(ziel, s.bytes.data() + s.lesestelle, n);
    s.lesestelle += n;
    *laenge = static_cast<HPDF_UINT>(n);
    return n < gewuenscht ? HPDF_STREAM_EOF : HPDF_OK;
}

HPDF_STATUS inhaltsuchen(HPDF_Stream strom, HPDF_INT stelle, HPDF_WhenceMode art) {
    Seiteninhalt& s = inhalt(strom);
    int64_t ziel = stelle;
    if (art == HPDF_SEEK_CUR) ziel += static_cast<int64_t>(s.lesestelle);
    else if (art == HPDF_SEEK_END) ziel = static_cast<int64_t>(s.bytes.size()) - stelle;
    if (ziel < 0 || ziel > static_cast<int64_t>(s.bytes.size())) return HPDF_SetError(strom->error, HPDF_STREAM_EOF, 0);
    s.lesestelle = static_cast<size_t>(ziel);
    return HPDF_OK;
}

HPDF_INT32 inhaltstelle(HPDF_Stream strom) { return static_cast<HPDF_INT32>(inhalt(strom).lesestelle); }
HPDF_UINT32 inhaltgroesse(HPDF_Stream strom) { return static_cast<HPDF_UINT32>(inhalt(strom).bytes.size()); }

void inhaltfreigeben(HPDF_Stream strom) {
    delete static_cast<Seiteninhalt*>(strom->attr);
    strom->attr = nullptr;
}

// The new page's content stream, still empty, moved onto a buffer of its own.
bool inhaltumstellen(HPDF_Stream strom) {
    if (!strom || strom->size != 0) return false;
    auto* s = new (std::nothrow) Seiteninhalt;
    if (!s) return false;
    if (strom->free_fn) strom->free_fn(strom);  // libharu's buffers, none written yet
    strom->type = HPDF_STREAM_CALLBACK;
    strom->attr = s;
    strom->write_fn = inhaltschreiben;
    strom->read_fn = inhaltlesen;
    strom->seek_fn = inhaltsuchen;
    strom->tell_fn = inhaltstelle;
    strom->size_fn = inhaltgroesse;
    strom->free_fn = inhaltfreigeben;
    return true;
}

// A finished document is freed beside the program: libharu releases its objects one by one, which
// for a thousand pages took as long as writing the file, and nothing waits for it. One document at
// a time; the next one, and the program's end, wait for the one before.
class Nachlauf {
public:
    ~Nachlauf() { warten(); }
    void warten() {
        if (faden_.joinable()) faden_.join();
    }
    // `aufgabe` owns the document. Without a thread to be had the document is freed here, as
    // before, with the task the failed thread would have run.
    template <class Aufgabe>
    void freigeben(Aufgabe aufgabe) {
        warten();
        try {
            faden_ = std::thread(std::move(aufgabe));
        } catch (const std::system_error&) {
        }
    }

private:
    std::thread faden_;
};

Nachlauf& nachlauf() {
    static Nachlauf n;
    return n;
}

}  // namespace

struct Pdfausgabe::Dokument {
    // A face of the reports: the libharu font in Windows-1252 and the horizontal scale of a
    // narrow face drawn from its normal one (percent).
    struct Face {
        Schrift schrift;
        const Schriftmetrik* metrik = nullptr;
        HPDF_Font font = nullptr;
        double dehnung = 100;
        // Widths in 1/1000 em per text: the captions of a batch repeat on every page.
        std::unordered_map<std::string, int64_t, Texthash, std::equal_to<>> breiten;
    };

    Dokument() : pdf(HPDF_New(fehlermerken, &gescheitert)) {
        if (!pdf) {
            gescheitert = true;
            return;
        }
        // The pages' text stays as it is written: deflating a thousand payslips' pages took as
        // long as laying them out. The faces and pictures, written once, are compressed.
        HPDF_SetCompressionMode(pdf, HPDF_COMP_IMAGE | HPDF_COMP_METADATA);
        HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, "Soldara");
        HPDF_SetInfoAttr(pdf, HPDF_INFO_PRODUCER, "Soldara");
    }
    ~Dokument() {
        if (pdf) HPDF_Free(pdf);
    }
    Dokument(const Dokument&) = delete;
    Dokument& operator=(const Dokument&) = delete;

    Face& face(const Schrift& s) {
        // A payslip asks for the face of every text twice (its width, then the text), and the
        // faces differ mostly in size and weight: those are compared before the name.
        auto gleich = [&s](const Face& f) {
            return f.schrift.groesse == s.groesse && f.schrift.fett == s.fett && f.schrift.kursiv == s.kursiv &&
                   f.schrift.unterstrichen == s.unterstrichen && f.schrift.durchgestrichen == s.durchgestrichen &&
                   f.schrift.name == s.name;
        };
        if (zuletzt && gleich(*zuletzt)) return *zuletzt;
        for (Face& f : faces)
            if (gleich(f)) return *(zuletzt = &f);
        Face& f = faces.emplace_back();
        zuletzt = &f;
        f.schrift = s;
        f.metrik = &schriftmetrik(s.name);
        const QFont q = druckschrift(s);
        f.dehnung = q.stretch() > 0 ? q.stretch() : 100;
        const std::string familie = q.family().toStdString();
        const std::string pfad = schriftdatei(familie, s.fett, s.kursiv);
        // A face loaded once is the same font object for every size and decoration.
        auto geladen = fontnamen.find(pfad);
        if (geladen == fontnamen.end() && !pfad.empty()) {
            const char* name = HPDF_LoadTTFontFromFile(pdf, pfad.c_str(), HPDF_TRUE);
            geladen = fontnamen.emplace(pfad, name ? std::string(name) : std::string()).first;
        }
        const std::string name = geladen != fontnamen.end() ? geladen->second : std::string();
        f.font = name.empty() ? nullptr : HPDF_GetFont(pdf, name.c_str(), "WinAnsiEncoding");
        // Without a TrueType face on the system a standard face keeps the page readable.
        if (!f.font) f.font = HPDF_GetFont(pdf, s.fett ? "Helvetica-Bold" : "Helvetica", "WinAnsiEncoding");
        return f;
    }

    // Width in 1/1000 em of the scaled face.
    int64_t tausendstel(Face& f, std::string_view utf8) {
        if (auto b = f.breiten.find(utf8); b != f.breiten.end()) return b->second;
        const std::string text = nachwindows1252(utf8);
        int64_t breite = 0;
        if (f.font && !text.empty()) {
            HPDF_TextWidth w = HPDF_Font_TextWidth(f.font, reinterpret_cast<const HPDF_BYTE*>(text.data()),
                                                   static_cast<HPDF_UINT>(text.size()));
            breite = static_cast<int64_t>(w.width);
        }
        // Bounded: the amounts of a long batch differ from case to case.
        if (f.breiten.size() >= 16384) f.breiten.clear();
        f.breiten.emplace(std::string(utf8), breite);
        return breite;
    }

    void seiteanlegen(Ausrichtung a) {
        textende();
        seite = HPDF_AddPage(pdf);
        if (seite && !inhaltumstellen(static_cast<HPDF_PageAttr>(seite->attr)->stream)) gescheitert = true;
        ausrichtung = a;
        const bool quer = a == Ausrichtung::querformat;
        HPDF_Page_SetWidth(seite, static_cast<HPDF_REAL>(quer ? a4punktehoehe : a4punktebreite));
        HPDF_Page_SetHeight(seite, static_cast<HPDF_REAL>(quer ? a4punktebreite : a4punktehoehe));
        hoehe = quer ? a4punktebreite : a4punktehoehe;
        gesetzt = nullptr;
        seitenfonts.clear();
        stiftbreite = -1;
    }
    void textanfang() {
        if (imtext) return;
        HPDF_Page_BeginText(seite);
        imtext = true;
        gesetzt = nullptr;
        zeilex = zeiley = 0;
    }
    // One text at a base-line position in points, as "dx dy Td (text) Tj" into the page's
    // content stream. libharu's own text call clears a scratch buffer byte by byte, converts the
    // position back through the text matrix and measures the string again for every text of a
    // batch; here the position moves from the last text's by whole thousandths of a point, which
    // keeps it exact however many texts a page holds, and the string goes out as it is, in one
    // buffer kept for the document. The face has measured the string before (`tausendstel`),
    // which marks its glyphs for embedding as libharu's own call would.
    // The face and size for the next texts, as "/F1 9.5 Tf" into the content stream. libharu's
    // own call clears two scratch buffers byte by byte and formats the size anew for every change
    // of face, and a payslip changes face with nearly every text. The font's name on the page is
    // asked for once per page (which enters it in the page's resources), and libharu's state
    // learns the face and size as its own call would set them.
    void fontsetzen(HPDF_Font font, double groesse) {
        // What libharu's call refuses fails the document here too.
        if (!font || !(groesse > 0 && groesse <= HPDF_MAX_FONTSIZE)) {
            gescheitert = true;
            return;
        }
        const char* name = nullptr;
        for (const auto& [f, n] : seitenfonts)
            if (f == font) name = n;
        if (!name) {
            name = HPDF_Page_GetLocalFontName(seite, font);
            if (!name) {
                gescheitert = true;
                return;
            }
            seitenfonts.emplace_back(font, name);
        }
        puffer.clear();
        puffer += '/';
        puffer += name;
        puffer += ' ';
        tausendstelanhaengen(puffer, intausendstel(groesse));
        puffer += " Tf\n";
        auto* seitenattr = static_cast<HPDF_PageAttr>(seite->attr);
        if (HPDF_Stream_Write(seitenattr->stream, reinterpret_cast<const HPDF_BYTE*>(puffer.data()),
                              static_cast<HPDF_UINT>(puffer.size())) != HPDF_OK)
            gescheitert = true;
        seitenattr->gstate->font = font;
        seitenattr->gstate->font_size = static_cast<HPDF_REAL>(groesse);
        seitenattr->gstate->writing_mode = static_cast<HPDF_FontAttr>(font->attr)->writing_mode;
    }
    void textschreiben(double x, double y, std::string_view zeichen) {
        const int64_t zx = intausendstel(x), zy = intausendstel(y);
        puffer.clear();
        tausendstelanhaengen(puffer, zx - zeilex);
        puffer += ' ';
        tausendstelanhaengen(puffer, zy - zeiley);
        puffer += " Td (";
        for (char c : zeichen) {
            const auto b = static_cast<unsigned char>(c);
            if (b == 0) break;  // the end of the text, as a C string would have it
            if (c == '(' || c == ')' || c == '\\') {
                puffer += '\\';
                puffer += c;
            } else if (b < 0x20) {
                // Line ends and controls as octal escapes: a raw line end would read as a newline.
                puffer += '\\';
                puffer += static_cast<char>('0' + (b >> 6));
                puffer += static_cast<char>('0' + ((b >> 3) & 7));
                puffer += static_cast<char>('0' + (b & 7));
            } else {
                puffer += c;
            }
        }
        puffer += ") Tj\n";
        zeilex = zx;
        zeiley = zy;
        auto* seitenattr = static_cast<HPDF_PageAttr>(seite->attr);
        if (HPDF_Stream_Write(seitenattr->stream, reinterpret_cast<const HPDF_BYTE*>(puffer.data()),
                              static_cast<HPDF_UINT>(puffer.size())) != HPDF_OK)
            gescheitert = true;
    }
    void textende() {
        if (!imtext) return;
        HPDF_Page_EndText(seite);
        imtext = false;
    }
    // Page coordinates in points of a model position in twips.
    double xpunkte(double twips) const { return randpunkte + twips / 20.0; }
    double ypunkte(double twips) const { return hoehe - randpunkte - twips / 20.0; }
    void strich(double x1, double y1, double x2, double y2, double breite) {
        textende();
        if (breite != stiftbreite) {
            HPDF_Page_SetLineWidth(seite, static_cast<HPDF_REAL>(breite));
            stiftbreite = breite;
        }
        HPDF_Page_MoveTo(seite, static_cast<HPDF_REAL>(x1), static_cast<HPDF_REAL>(y1));
        HPDF_Page_LineTo(seite, static_cast<HPDF_REAL>(x2), static_cast<HPDF_REAL>(y2));
        HPDF_Page_Stroke(seite);
    }

    bool gescheitert = false;
    HPDF_Doc pdf;
    HPDF_Page seite = nullptr;
    Ausrichtung ausrichtung = Ausrichtung::hochformat;
    double hoehe = a4punktehoehe;
    bool imtext = false;
    int64_t zeilex = 0, zeiley = 0;  // the text line's start in thousandths of a point
    std::string puffer;              // the text operator being written
    const Face* gesetzt = nullptr;  // the face and size the text object holds
    std::vector<std::pair<HPDF_Font, const char*>> seitenfonts;  // the page's names of its fonts
    double stiftbreite = -1;
    std::deque<Face> faces;  // stays in place as faces are added: the text object points at one
    Face* zuletzt = nullptr;  // the face asked for last
    std::map<std::string, std::string> fontnamen;  // face file to libharu's font name
};

void pdffreigabeabwarten() { nachlauf().warten(); }

void druckresteentfernen(const QString& datei) {
    const std::filesystem::path pfad(QFile::encodeName(datei).toStdString());
    const std::string endung = pfad.extension().string();
    std::string stamm = pfad.stem().string();
    // "Gehalt (2).pdf" is a later print to the choice "Gehalt.pdf".
    if (const auto klammer = stamm.rfind(" ("); klammer != std::string::npos && stamm.ends_with(')') &&
                                                 klammer + 3 < stamm.size() &&
                                                 std::all_of(stamm.begin() + static_cast<std::ptrdiff_t>(klammer) + 2, stamm.end() - 1,
                                                             [](char c) { return c >= '0' && c <= '9'; }))
        stamm.resize(klammer);
    const std::filesystem::path ordner = pfad.parent_path().empty() ? std::filesystem::path(".") : pfad.parent_path();
    ersetzungsresteentfernen(ordner, [&](const std::string& ziel) {
        if (ziel == stamm + endung) return true;
        if (!ziel.starts_with(stamm + " (") || !ziel.ends_with(")" + endung)) return false;
        const std::string_view nummer = std::string_view(ziel).substr(stamm.size() + 2, ziel.size() - stamm.size() - 3 - endung.size());
        return !nummer.empty() && std::all_of(nummer.begin(), nummer.end(), [](char c) { return c >= '0' && c <= '9'; });
    });
}

Pdfausgabe::Pdfausgabe(QString datei) : datei_(std::move(datei)) {}
Pdfausgabe::~Pdfausgabe() { abbrechen(); }

void Pdfausgabe::dateisetzen(QString datei) {
    // Between jobs only: the running job's pages belong to the file it was begun for.
    if (dokument_ && dokument_->seite) return;
    datei_ = std::move(datei);
}

int32_t Pdfausgabe::seitenbreite(Ausrichtung a) const { return a == Ausrichtung::querformat ? a4hoehe : a4breite; }
int32_t Pdfausgabe::seitenhoehe(Ausrichtung a) const { return a == Ausrichtung::querformat ? a4breite : a4hoehe; }

std::optional<std::string> Pdfausgabe::beginnen(Ausrichtung a) {
    QFileInfo info(datei_);
    if (!info.absoluteDir().exists())
        return "Der Ordner für die Druckdatei " + datei_.toStdString() + " existiert nicht.";
    // The faces measured before the job are in the document already; a finished job's are not.
    if (!dokument_ || dokument_->seite) dokument_ = std::make_unique<Dokument>();
    if (dokument_->gescheitert) {
        dokument_.reset();
        return "Die Druckdatei " + datei_.toStdString() + " kann nicht geschrieben werden.";
    }
    dokument_->seiteanlegen(a);
    return std::nullopt;
}

int32_t Pdfausgabe::textbreite(const Schrift& schrift, std::string_view text) {
    if (!dokument_) dokument_ = std::make_unique<Dokument>();
    Dokument::Face& f = dokument_->face(schrift);
    const double em = static_cast<double>(dokument_->tausendstel(f, text)) / 1000.0;
    return static_cast<int32_t>(std::lround(em * schrift.groesse * 20.0 * f.dehnung / 100.0));
}

void Pdfausgabe::text(int32_t x, int32_t y, const Schrift& schrift, std::string_view text) {
    Dokument* d = dokument_.get();
    if (!d || !d->seite || text.empty()) return;
    Dokument::Face& f = d->face(schrift);
    // The model places the top of the line; the face's ascent in the model's metrics gives the
    // base line, so that texts of mixed faces on one line share their base line.
    const Schriftmetrik& m = *f.metrik;
    const double grundlinie = y + schrift.groesse * 20.0 * m.oberlaenge;
    d->textanfang();
    if (d->gesetzt != &f) {
        d->fontsetzen(f.font, schrift.groesse);
        if (!d->gesetzt || d->gesetzt->dehnung != f.dehnung)
            HPDF_Page_SetHorizontalScalling(d->seite, static_cast<HPDF_REAL>(f.dehnung));
        d->gesetzt = &f;
    }
    d->tausendstel(f, text);
    const double xp = d->xpunkte(x), yp = d->ypunkte(grundlinie);
    d->textschreiben(xp, yp, nachwindows1252(text));
    if (schrift.unterstrichen || schrift.durchgestrichen) {
        // The decorations at the places and in the thickness of the metric-compatible faces'
        // own tables (post and OS/2), in em of the size.
        const double breite = punkte(textbreite(schrift, text));
        const double groesse = schrift.groesse;
        if (schrift.unterstrichen) d->strich(xp, yp - 0.106 * groesse, xp + breite, yp - 0.106 * groesse, 0.073 * groesse);
        if (schrift.durchgestrichen) d->strich(xp, yp + 0.259 * groesse, xp + breite, yp + 0.259 * groesse, 0.05 * groesse);
    }
}

void Pdfausgabe::linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int breite) {
    Dokument* d = dokument_.get();
    if (!d || !d->seite) return;
    if (d->stiftbreite < 0) {
        // Lines end square past their end point, as the system printer's pen draws them.
        d->textende();
        HPDF_Page_SetLineCap(d->seite, HPDF_PROJECTING_SCUARE_END);
    }
    // Line widths count printer pixels of a 600 dpi office printer: 2.4 twips each.
    d->strich(d->xpunkte(x1), d->ypunkte(y1), d->xpunkte(x2), d->ypunkte(y2), punkte(1) * 2.4 * std::max(1, breite));
}

void Pdfausgabe::bild(const Bild& b, int32_t x, int32_t y, int32_t breite, int32_t hoehe) {
    Dokument* d = dokument_.get();
    if (!d || !d->seite || b.breite <= 0 || b.hoehe <= 0) return;
    const size_t punkte_ = static_cast<size_t>(b.breite) * static_cast<size_t>(b.hoehe);
    if (b.pixel.size() < punkte_) return;
    std::vector<HPDF_BYTE> farbe(punkte_ * 3), deckung(punkte_);
    bool durchsichtig = false;
    for (size_t i = 0; i < punkte_; ++i) {
        const uint32_t p = b.pixel[i];
        farbe[3 * i] = static_cast<HPDF_BYTE>((p >> 16) & 0xFF);
        farbe[3 * i + 1] = static_cast<HPDF_BYTE>((p >> 8) & 0xFF);
        farbe[3 * i + 2] = static_cast<HPDF_BYTE>(p & 0xFF);
        deckung[i] = static_cast<HPDF_BYTE>(p >> 24);
        durchsichtig = durchsichtig || deckung[i] != 0xFF;
    }
    const auto w = static_cast<HPDF_UINT>(b.breite), h = static_cast<HPDF_UINT>(b.hoehe);
    HPDF_Image bild = HPDF_LoadRawImageFromMem(d->pdf, farbe.data(), w, h, HPDF_CS_DEVICE_RGB, 8);
    if (!bild) return;
    if (durchsichtig) {
        if (HPDF_Image maske = HPDF_LoadRawImageFromMem(d->pdf, deckung.data(), w, h, HPDF_CS_DEVICE_GRAY, 8))
            HPDF_Image_AddSMask(bild, maske);
    }
    d->textende();
    HPDF_Page_DrawImage(d->seite, bild, static_cast<HPDF_REAL>(d->xpunkte(x)), static_cast<HPDF_REAL>(d->ypunkte(y + hoehe)),
                        static_cast<HPDF_REAL>(punkte(breite)), static_cast<HPDF_REAL>(punkte(hoehe)));
}

void Pdfausgabe::neueseite() {
    if (dokument_ && dokument_->seite) dokument_->seiteanlegen(dokument_->ausrichtung);
}

std::optional<std::string> Pdfausgabe::neuesdokument(Ausrichtung a) {
    if (!dokument_ || !dokument_->seite) return std::nullopt;
    dokument_->seiteanlegen(a);
    if (dokument_->gescheitert) return std::string("Der Drucker konnte keine neue Seite beginnen.");
    return std::nullopt;
}

std::optional<std::string> Pdfausgabe::beenden() {
    nachdemende_.reset();
    if (!dokument_ || !dokument_->seite) return std::string("Es wurde kein Druckauftrag begonnen.");
    std::unique_ptr<Dokument> d = std::move(dokument_);
    std::optional<std::string> ergebnis = speichern(*d);
    nachlauf().freigeben([d = std::move(d)]() mutable { d.reset(); });
    return ergebnis;
}

std::optional<std::string> Pdfausgabe::speichern(Dokument& d) {
    d.textende();
    const std::string meldung = "Die Druckdatei " + datei_.toStdString() + " konnte nicht geschrieben werden";
    if (d.gescheitert) return meldung + ".";
    // The file is written beside its place and renamed into it once complete and on the disk: a
    // full disk or any failure on the way leaves no half file under the print's name, only the
    // message. The new file is the owner's alone (0600), as pay data are.
    // A print to this file that a crash cut short left its working copy beside it.
    druckresteentfernen(datei_);
    try {
        Dateiersetzung ersetzung(std::filesystem::path(QFile::encodeName(datei_).toStdString()));
        // libharu writes the document into a stream of its own; that stream here hands the bytes
        // straight on to the new file in large pieces, where its memory stream copied each byte
        // in and out again.
        struct Ziel {
            Dateiersetzung& ersetzung;
            std::string puffer;
            std::string fehler;
            bool weitergeben() {
                try {
                    ersetzung.anhaengen(std::as_bytes(std::span(puffer.data(), puffer.size())));
                    puffer.clear();
                    return true;
                } catch (const Dateifehler& f) {
                    fehler = f.what();
                    return false;
                }
            }
        } ziel{ersetzung, {}, {}};
        ziel.puffer.reserve(256 * 1024);
        auto schreiben = [](HPDF_Stream strom, const HPDF_BYTE* daten, HPDF_UINT laenge) -> HPDF_STATUS {
            // No exception may pass through libharu: a failure is its status and noted here.
            auto* z = static_cast<Ziel*>(strom->attr);
            if (!z->fehler.empty()) return HPDF_FILE_IO_ERROR;
            z->puffer.append(reinterpret_cast<const char*>(daten), laenge);
            if (z->puffer.size() >= 256 * 1024 && !z->weitergeben()) return HPDF_FILE_IO_ERROR;
            return HPDF_OK;
        };
        HPDF_Stream strom = HPDF_CallbackWriter_New(d.pdf->mmgr, schreiben, &ziel);
        if (!strom) return meldung + ".";
        if (d.pdf->stream) HPDF_Stream_Free(d.pdf->stream);
        d.pdf->stream = strom;  // freed with the document
        const bool gespeichert = HPDF_SaveToStream(d.pdf) == HPDF_OK && !d.gescheitert;
        if (gespeichert && !ziel.puffer.empty()) ziel.weitergeben();
        if (!ziel.fehler.empty()) return meldung + ": " + ziel.fehler;
        if (!gespeichert) return meldung + ".";
        ersetzung.uebernehmen();
    } catch (const Nachersetzungsfehler& fehler) {
        // The whole document is in place under its name: the print is done, and what failed
        // after it is told apart from a file that was not written.
        nachdemende_ = "Die Druckdatei " + datei_.toStdString() + " wurde vollständig geschrieben. Danach ist fehlgeschlagen:\r" +
                       fehler.what() + "\rPrüfen Sie, ob der Datenträger voll oder schreibgeschützt ist.";
        return std::nullopt;
    } catch (const Dateifehler& fehler) {
        return meldung + ": " + fehler.what();
    }
    return std::nullopt;
}

void Pdfausgabe::abbrechen() {
    // Only a running job is abandoned: a finished file stays, also when the output goes away.
    if (!dokument_ || !dokument_->seite) return;
    dokument_.reset();
}

}  // namespace soldara::qt
