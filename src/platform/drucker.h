#pragma once
// The printer: one drawing surface on which reports place text and lines in twips from the
// top-left corner of the printable area, with the state the reports rely on (orientation, font,
// the print position) persisting from one report to the next.
//
// A print statement is a list of column moves and texts; it ends the line unless it keeps it.
// Column n starts at (n - 1) times the average character width of the current font; a move to
// a column left of the position goes to that column of the next line. A line end returns to
// x 0 and advances by the line height of the font current at that moment. Text whose line would
// pass the bottom of the printable area starts a new page first, at the same column.
//
// Where the pages go is the output in use: a recording for tests (the default), a PDF file or
// the system printer (both in the Qt layer). The first output of a report opens the job; the end
// of the document closes it. A job that could not be opened or written reports that at its end,
// never success.
//
// A batch holds a `Druckserie`: while it is held every document ends inside one job, the next
// starting on a new page at the top left in its own orientation, and the series' end closes the
// job once. One job is one file or one spool job however many documents it holds.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/fenster.h"

namespace soldara {

// Metrics of the fonts the reports name, from their published tables (average character width
// and ascent/descent per em). Other names use those of Arial.
struct Schriftmetrik {
    double zeichenbreite;  // average character width in em
    double oberlaenge;     // ascent in em
    double unterlaenge;    // descent in em
    bool festbreite;
};
const Schriftmetrik& schriftmetrik(std::string_view name);
// Average character width and line height of a font in twips (rounded to whole twips).
int32_t durchschnittsbreite(const Schrift& schrift);
int32_t zeilenhoehe(const Schrift& schrift);

enum class Ausrichtung { hochformat = 1, querformat = 2 };

// Where the pages go.
class Druckausgabe {
public:
    virtual ~Druckausgabe() = default;
    // Opens a job; a German message when that fails (no printer, the file not writable).
    virtual std::optional<std::string> beginnen(Ausrichtung ausrichtung) = 0;
    // Printable area in twips for an orientation.
    virtual int32_t seitenbreite(Ausrichtung ausrichtung) const = 0;
    virtual int32_t seitenhoehe(Ausrichtung ausrichtung) const = 0;
    virtual int32_t textbreite(const Schrift& schrift, std::string_view text) = 0;
    // y is the top of the text line.
    virtual void text(int32_t x, int32_t y, const Schrift& schrift, std::string_view text) = 0;
    virtual void linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int breite) = 0;
    virtual void bild(const Bild& bild, int32_t x, int32_t y, int32_t breite, int32_t hoehe) = 0;
    virtual void neueseite() = 0;
    // The next document of a series: a new page in the document's orientation where the device
    // can turn its pages (the recording and PDF can); otherwise a plain new page. A German message
    // when the device refuses the page (a printer gone in the middle of a batch).
    virtual std::optional<std::string> neuesdokument(Ausrichtung ausrichtung) {
        (void)ausrichtung;
        neueseite();
        return std::nullopt;
    }
    // Closes the job; a German message when the pages could not be written or handed on.
    virtual std::optional<std::string> beenden() = 0;
    // After a job whose file `beenden` put whole in its place: what failed after that (the flush
    // of the file's folder), asked once; nothing when all went well. The job counts as done, and
    // the printer tells the user what failed after it.
    virtual std::optional<std::string> nachdemende() { return std::nullopt; }
    virtual void abbrechen() = 0;
    // The printer chosen in the set-up dialog as one text the settings can keep (a printer's
    // name, or "Datei:" and the path of the print file), and that choice given back at the next
    // start; empty: the device's default. A device without a choice keeps none.
    virtual std::string druckerwahl() const { return {}; }
    virtual void druckerwahlsetzen(std::string_view wahl) { (void)wahl; }
};

// ---------------------------------------------------------------- the recording

struct Drucktext {
    int32_t x = 0, y = 0;
    Schrift schrift;
    std::string text;
};
struct Drucklinie {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int breite = 1;
};
struct Druckbild {
    int32_t x = 0, y = 0, breite = 0, hoehe = 0;
    int pixelbreite = 0, pixelhoehe = 0;
};
struct Druckseite {
    Ausrichtung ausrichtung = Ausrichtung::hochformat;
    std::vector<Drucktext> texte;
    std::vector<Drucklinie> linien;
    std::vector<Druckbild> bilder;
    // The texts of the page joined line by line (texts at the same y, by x), for assertions.
    std::string klartext() const;
};
struct Druckauftrag {
    Ausrichtung ausrichtung = Ausrichtung::hochformat;
    std::vector<Druckseite> seiten;
    // Index of the first page of each document (one document unless a series joined several).
    std::vector<size_t> dokumentanfaenge{0};
};

// Records every job as pages of placed texts, lines and pictures. Text widths come from a
// deterministic table (monospaced fonts exact, proportional ones close to their real widths),
// so tests do not depend on the fonts installed.
class Druckaufzeichnung : public Druckausgabe {
public:
    const std::vector<Druckauftrag>& auftraege() const { return auftraege_; }
    // The job being printed, or nothing.
    const Druckauftrag* laufender() const { return laeuft_ ? &laufend_ : nullptr; }
    void leeren();
    // Failures to simulate: the job cannot be opened, or not be finished.
    std::optional<std::string> fehlerbeimbeginn;
    std::optional<std::string> fehlerbeimende;
    // A job may hold at most this many documents (0: any number); the next one fails, as a
    // printer that goes away in the middle of a batch.
    size_t hoechstedokumente = 0;

    std::optional<std::string> beginnen(Ausrichtung ausrichtung) override;
    int32_t seitenbreite(Ausrichtung ausrichtung) const override;
    int32_t seitenhoehe(Ausrichtung ausrichtung) const override;
    int32_t textbreite(const Schrift& schrift, std::string_view text) override;
    void text(int32_t x, int32_t y, const Schrift& schrift, std::string_view text) override;
    void linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int breite) override;
    void bild(const Bild& bild, int32_t x, int32_t y, int32_t breite, int32_t hoehe) override;
    void neueseite() override;
    std::optional<std::string> neuesdokument(Ausrichtung ausrichtung) override;
    std::optional<std::string> beenden() override;
    void abbrechen() override;
    // The recording keeps the choice as it is given, as a device of its own would.
    std::string druckerwahl() const override { return wahl_; }
    void druckerwahlsetzen(std::string_view wahl) override { wahl_ = wahl; }

private:
    std::string wahl_;
    std::vector<Druckauftrag> auftraege_;
    Druckauftrag laufend_;
    bool laeuft_ = false;
};

// Printable area of A4 with the margins of a common office printer (a quarter inch), in twips.
constexpr int32_t a4breite = 11906 - 720;
constexpr int32_t a4hoehe = 16838 - 720;

// ---------------------------------------------------------------- the printer

// A column move in a print statement: Tab(n).
struct Tab {
    int spalte;
};
using Druckteil = std::variant<Tab, std::string_view>;

struct Druckergebnis {
    bool ok = true;
    std::string meldung;  // German, for the message box, when not ok
};

class Drucker {
public:
    // The output in use; nullptr returns to the recording.
    void ausgabesetzen(Druckausgabe* ausgabe);
    Druckausgabe& ausgabe();
    Druckaufzeichnung& aufzeichnung() { return aufzeichnung_; }

    Ausrichtung ausrichtung() const { return ausrichtung_; }
    // Takes effect with the next job: the printer reads it when a job begins.
    void ausrichtungsetzen(Ausrichtung a) { ausrichtung_ = a; }

    const Schrift& schrift() const { return schrift_; }
    void schriftsetzen(const Schrift& s) { schrift_ = s; }
    void schriftnamesetzen(std::string_view name) { schrift_.name = name; }
    void schriftgroessesetzen(double punkte) { schrift_.groesse = punkte; }
    void fettsetzen(bool an) { schrift_.fett = an; }
    void kursivsetzen(bool an) { schrift_.kursiv = an; }
    void unterstrichensetzen(bool an) { schrift_.unterstrichen = an; }
    void durchgestrichensetzen(bool an) { schrift_.durchgestrichen = an; }

    int32_t x() const { return x_; }
    int32_t y() const { return y_; }
    void xsetzen(int32_t x) { x_ = x; }
    void ysetzen(int32_t y) { y_ = y; }

    // Column move Tab(n).
    void tab(int spalte);
    // Text at the print position; the position moves to its end.
    void drucken(std::string_view text);
    // Ends the line: x 0, y down by the current font's line height.
    void zeilenende();
    // A whole print statement; without zeilehalten it ends the line.
    void drucken(std::initializer_list<Druckteil> teile, bool zeilehalten = false);

    void linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int breite = 1);
    void bilddrucken(const Bild& bild, int32_t x, int32_t y, int32_t breite, int32_t hoehe);
    int32_t textbreite(std::string_view text);
    int32_t texthoehe() const { return zeilenhoehe(schrift_); }
    int32_t spaltenbreite() const { return durchschnittsbreite(schrift_); }
    // Printable area of the orientation set.
    int32_t seitenbreite();
    int32_t seitenhoehe();

    // Ejects the page; the position returns to the top left of the next one. The eject takes
    // effect with the next text, line or picture, so that a report which ejects after its last
    // line and then ends (or hands on to the next document of a series) leaves no empty page.
    void neueseite();
    // Ends the document and hands the job on. Without any output there is no job and nothing
    // to report. A file in place whose tidying failed after it is a job done: its message box
    // (nachdemende) is shown here, for every report alike. While a series is held the job stays open for the next document; the result
    // then tells whether the job has failed so far.
    Druckergebnis dokumentbeenden();
    // Abandons the running job.
    void abbrechen();

    bool imauftrag() const { return imauftrag_; }
    bool inserie() const { return serie_; }
    int seite() const { return seite_; }
    // The failure of the running job so far, if any.
    const std::optional<std::string>& fehler() const { return fehler_; }

private:
    friend class Druckserie;
    // Opens the job at the first output; false while it is failed.
    bool bereit();
    // The eject asked for by `neueseite`, before the first output on the new page.
    void seiteauswerfen();
    void positionzuruecksetzen();

    Druckaufzeichnung aufzeichnung_;
    Druckausgabe* ausgabe_ = nullptr;
    Ausrichtung ausrichtung_ = Ausrichtung::hochformat;
    Schrift schrift_{"Courier New", 10, false, false, false};
    int32_t x_ = 0, y_ = 0;
    bool imauftrag_ = false;
    int seite_ = 0;
    std::optional<std::string> fehler_;
    bool serie_ = false;
    bool dokumentfaellig_ = false;  // a series' next output starts a new document
    bool seitefaellig_ = false;     // the next output starts a new page
};

// Holds the printer in one job across several documents (a batch). Its end, or its destructor
// when `beenden` was not called, closes the job; after a failure nothing more is drawn and the
// job is abandoned, so nothing of a failed batch reaches the paper or the file.
class Druckserie {
public:
    explicit Druckserie(Drucker& drucker);
    ~Druckserie();
    Druckserie(const Druckserie&) = delete;
    Druckserie& operator=(const Druckserie&) = delete;
    // Closes the job once: ok when every document went out, the failure's message otherwise.
    Druckergebnis beenden();

private:
    Drucker& drucker_;
    bool offen_ = true;
};

// The one printer of the program.
Drucker& drucker();

// The printer set-up dialog of the dialog service in use; the printer picked there is set on the
// device. False when cancelled.
bool druckereinrichten();

// Prints a window's client area as a picture at the top left of the page (the window print),
// shrunk to the printable area when it is larger; the caller ends the document.
void formulardrucken(Formular& formular);

}  // namespace soldara
