#pragma once
// Printer outputs: a PDF file (A4) and the system printer with its set-up dialog through Qt.
// The printer draws with a painter at 1440 dots an inch, so that one device unit is one twip, and places
// text with the metric-compatible faces of the fonts the reports name.

#include <QString>
#include <memory>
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
class Pdfausgabe : public Druckausgabe {
public:
    explicit Pdfausgabe(QString datei);
    ~Pdfausgabe() override;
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

private:
    struct Dokument;
    QString datei_;
    std::unique_ptr<Dokument> dokument_;
};

// The system printer; druckereinrichten of the dialog service shows its set-up dialog.
class Systemdruckerausgabe : public Malausgabe {
public:
    Systemdruckerausgabe();
    ~Systemdruckerausgabe() override;
    std::optional<std::string> beginnen(Ausrichtung ausrichtung) override;
    std::string druckerwahl() const override;
    void druckerwahlsetzen(std::string_view wahl) override;
    QPrinter& qtdrucker() { return *drucker_; }

protected:
    QPagedPaintDevice* geraet() override;
    void geraetschliessen(bool abgebrochen) override;

private:
    QString freiedatei();
    QString dateiwahl() const;
    std::unique_ptr<QPrinter> drucker_;
    QString dateiwahl_;    // the print file the user chose
    QString letztedatei_;  // the file the last print went to
};

}  // namespace soldara::qt
