#pragma once
// Printer outputs: a PDF file (A4) and the system printer with its set-up dialog through Qt.
// The printer draws with a painter at 1440 dots an inch, so that one device unit is one twip, and places
// text with the metric-compatible faces of the fonts the reports name.

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/drucker.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace soldara::qt {

class Malausgabe : public Druckausgabe {
public:
    Malausgabe();
    ~Malausgabe() override;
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

protected:
    // Opens the painter on the device of the job; a German message when it cannot.
    std::optional<std::string> malenbeginnen(QPagedPaintDevice& geraet, double dpi);
    virtual QPagedPaintDevice* geraet() = 0;
    virtual void geraetschliessen(bool abgebrochen) = 0;

private:
    // A font of the reports as Qt draws it, with its metrics at 1440 dpi; made once per output, as
    // a report names few fonts and measures and draws every text.
    struct Druckfont;
    Druckfont& druckfont(const Schrift& schrift);
    std::vector<std::unique_ptr<Druckfont>> fonts_;
    const Druckfont* gesetzt_ = nullptr;  // the font the painter holds
    std::unique_ptr<QPainter> maler_;
    double skala_ = 1;  // device units per twip
};

// Writes each job to one PDF file through libharu: each text is one string of one text operator
// in its face's Windows-1252 encoding (the program's own code page), each face embedded once,
// so that a batch of a thousand payslips costs near a plain PDF of the same pages. The faces are
// the metric-compatible ones the screen and the system printer use, found through fontconfig.
// The file is written beside its place and renamed into it when complete, private to its owner.
class Pdfausgabe : public Druckausgabe {
public:
    explicit Pdfausgabe(QString datei);
    ~Pdfausgabe() override;
    // The file of the next job; a running job keeps its own.
    void dateisetzen(QString datei);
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
    std::optional<std::string> nachdemende() override { return std::exchange(nachdemende_, std::nullopt); }
    void abbrechen() override;

private:
    struct Dokument;
    // The finished document into the file, beside it and renamed into place.
    std::optional<std::string> speichern(Dokument& d);
    QString datei_;
    std::unique_ptr<Dokument> dokument_;
    std::optional<std::string> nachdemende_;
};

// Returns once the last finished PDF document is freed: that runs beside the program, after its
// file is complete.
void pdffreigabeabwarten();

// Removes what a print to `datei` cut short by a crash left beside it: the working copies
// ("<name>.neu.XXXXXX", a whole payslip private to its owner) of that file and of the numbered
// files " (2)", " (3)", ... the later prints to the same choice go to. A copy another program is
// still writing stays, and so does every other file of the folder.
void druckresteentfernen(const QString& datei);

// The system printer; druckereinrichten of the dialog service shows its set-up dialog.
class Systemdruckerausgabe : public Malausgabe {
public:
    Systemdruckerausgabe();
    ~Systemdruckerausgabe() override;
    std::optional<std::string> beginnen(Ausrichtung ausrichtung) override;
    std::string druckerwahl() const override;
    void druckerwahlsetzen(std::string_view wahl) override;
    QPrinter& qtdrucker() { return *drucker_; }
    // Whether the printer chosen is a file ("Datei:..." in the settings, or "print to file" in
    // the set-up dialog).
    bool indatei() const;
    // The file the next print to the chosen file goes to: the file chosen for the first print,
    // "(2)", "(3)", ... beside it for each later one, so that no print overwrites an earlier one
    // unasked. Taken by the print.
    QString freiedatei();

protected:
    QPagedPaintDevice* geraet() override;
    void geraetschliessen(bool abgebrochen) override;

private:
    QString dateiwahl() const;
    std::unique_ptr<QPrinter> drucker_;
    QString dateiwahl_;    // the print file the user chose
    QString letztedatei_;  // the file the last print went to
};

// The program's printer: the system printer through Qt, and a print to a file (the choice kept
// as "Datei:..." in the settings, or "print to file" in the set-up dialog) through the PDF file
// output, with the system printer's numbering of the files. Each job goes where the choice stood
// when it began.
class Druckwahlausgabe : public Druckausgabe {
public:
    Druckwahlausgabe();
    ~Druckwahlausgabe() override;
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
    std::optional<std::string> nachdemende() override { return zuletzt_ ? zuletzt_->nachdemende() : std::nullopt; }
    void abbrechen() override;
    std::string druckerwahl() const override { return system_.druckerwahl(); }
    void druckerwahlsetzen(std::string_view wahl) override { system_.druckerwahlsetzen(wahl); }
    Systemdruckerausgabe& system() { return system_; }

private:
    // The output of the running job, or the one the choice names between jobs (texts are
    // measured before a job begins).
    Druckausgabe& ziel();
    const Druckausgabe& ziel() const;
    Systemdruckerausgabe system_;
    Pdfausgabe datei_;
    Druckausgabe* laufend_ = nullptr;
    Druckausgabe* zuletzt_ = nullptr;  // the output of the job ended last
};

}  // namespace soldara::qt
