// The PDF file of a batch against the same batch drawn by Qt's PDF writer: the same texts at the
// same places, every face embedded once as a one-byte Windows-1252 face, umlauts intact.

#include <gtest/gtest.h>

#ifdef SOLDARA_MIT_QT

#include <QPageLayout>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/programmfixture.h"
#include "printing/druckfaelle.h"
#include "common/stammsatz.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "printing/beitragsnachweis.h"
#include "printing/gehaltsdruck.h"
#include "storage/einstellungen.h"
#include "testhilfe/dateistoerung.h"
#include "testhilfe/pdftext.h"

namespace soldara {
namespace {

struct Wort {
    double x, y;  // left edge and base of the box, in points
    std::string text;
};
// Every word of every page with its box, as pdftotext finds it.
std::vector<std::vector<Wort>> woerter(const std::filesystem::path& pdf) {
    const std::string xml = test::befehlsausgabe("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null");
    static const std::regex wort(R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>|<page )re");
    std::vector<std::vector<Wort>> seiten;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), wort); it != std::sregex_iterator(); ++it) {
        if ((*it)[0].str() == "<page ") {
            seiten.emplace_back();
            continue;
        }
        if (seiten.empty()) seiten.emplace_back();
        seiten.back().push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
    }
    // In reading order: the writers put a page's texts into the file in orders of their own.
    for (auto& seite : seiten)
        std::stable_sort(seite.begin(), seite.end(), [](const Wort& a, const Wort& b) {
            return std::lround(a.y) != std::lround(b.y) ? a.y < b.y : a.x < b.x;
        });
    return seiten;
}

// The PDF file as Qt's own PDF writer draws it at 1440 dots an inch (one device unit a twip): the
// pages as they were before the files went through libharu.
class Qtpdf : public qt::Malausgabe {
public:
    explicit Qtpdf(const std::filesystem::path& datei) : datei_(QString::fromStdString(datei.string())) {}
    ~Qtpdf() override { abbrechen(); }
    std::optional<std::string> beginnen(Ausrichtung a) override {
        schreiber_ = std::make_unique<QPdfWriter>(datei_);
        schreiber_->setResolution(1440);
        schreiber_->setPageLayout(layout(a));
        return malenbeginnen(*schreiber_, 1440);
    }
    std::optional<std::string> neuesdokument(Ausrichtung a) override {
        schreiber_->setPageLayout(layout(a));
        schreiber_->newPage();
        return std::nullopt;
    }

protected:
    QPagedPaintDevice* geraet() override { return schreiber_.get(); }
    void geraetschliessen(bool) override { schreiber_.reset(); }

private:
    static QPageLayout layout(Ausrichtung a) {
        return QPageLayout(QPageSize(QPageSize::A4), a == Ausrichtung::querformat ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    }
    QString datei_;
    std::unique_ptr<QPdfWriter> schreiber_;
};

// The layout's text with each run of blanks one blank and no empty lines.
std::string woertlich(const std::string& text) {
    std::string aus;
    for (char c : text) {
        if (c == ' ' && (aus.empty() || aus.back() == ' ' || aus.back() == '\n')) continue;
        if (c == '\n' && (aus.empty() || aus.back() == '\n')) continue;
        if (c == '\n' && aus.back() == ' ') aus.pop_back();
        aus += c;
    }
    return aus;
}

class Pdfdatei : public test::Druckfaelle {
protected:
    Pdfdatei() : Druckfaelle(4, "Jürgen Müßig-Öztürk") {}
    // The batch of one print type over the cases, into the output given.
    static void seriedrucken(Druckausgabe& ausgabe, int art) {
        drucker().ausgabesetzen(&ausgabe);
        Formular& f = formular("Seriendruck");
        f.zeigen();
        f.steuer("Druckart", art).klicken();
        f.steuer("Druckbefehl").klicken();
        f.steuer("Schließen").klicken();
        drucker().ausgabesetzen(nullptr);
    }
    // The same print through both outputs: the layouts alike, each word where Qt put it.
    static void vergleichen(const std::filesystem::path& qtdatei, const std::filesystem::path& datei, const std::string& was) {
        const std::string text = test::pdftext(datei);
        ASSERT_FALSE(text.empty()) << was;
        // pdftotext rounds each word to a column of its own: a few hundredths of a point decide
        // whether a word lands one column off. The words, lines and pages must match; the places
        // are checked below, word by word.
        EXPECT_EQ(woertlich(text), woertlich(test::pdftext(qtdatei))) << was;
        const auto seiten = woerter(datei), qtseiten = woerter(qtdatei);
        ASSERT_EQ(seiten.size(), qtseiten.size()) << was;
        for (size_t s = 0; s < seiten.size(); ++s) {
            ASSERT_EQ(seiten[s].size(), qtseiten[s].size()) << was << " Seite " << s + 1;
            for (size_t w = 0; w < seiten[s].size(); ++w) {
                const Wort &a = seiten[s][w], &b = qtseiten[s][w];
                EXPECT_EQ(a.text, b.text) << was << " Seite " << s + 1;
                // Within half a point: a word later in a long string moves by the rounding of
                // its glyphs' widths, nothing more.
                EXPECT_NEAR(a.x, b.x, 0.5) << was << " Seite " << s + 1 << " \"" << a.text << "\"";
                EXPECT_NEAR(a.y, b.y, 0.1) << was << " Seite " << s + 1 << " \"" << a.text << "\"";
            }
        }
    }
};

TEST_F(Pdfdatei, SerieWieUeberQtMitEingebettetenWindows1252Schriften) {
    for (int art : {0, 1, 2, 3}) {
        const auto datei = ordner.pfad() / ("serie" + std::to_string(art) + ".pdf");
        const auto qtdatei = ordner.pfad() / ("qt" + std::to_string(art) + ".pdf");
        qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
        seriedrucken(pdf, art);
        Qtpdf qtpdf(qtdatei);
        seriedrucken(qtpdf, art);
        vergleichen(qtdatei, datei, "Druckart " + std::to_string(art));
        if (art == 2) {
            EXPECT_NE(test::pdftext(datei).find("Jürgen Müßig-Öztürk 3"), std::string::npos);
        }
        // Each face once, embedded, one byte a character in the program's code page.
        const std::string fonts = test::befehlsausgabe("pdffonts '" + datei.string() + "' 2>/dev/null");
        std::istringstream zeilen(fonts);
        std::string zeile;
        int faces = 0;
        std::set<std::string> namen;
        while (std::getline(zeilen, zeile)) {
            if (zeile.starts_with("name") || zeile.starts_with("----")) continue;
            ++faces;
            EXPECT_NE(zeile.find("TrueType "), std::string::npos) << zeile;
            EXPECT_NE(zeile.find("WinAnsi"), std::string::npos) << zeile;
            EXPECT_NE(zeile.find(" yes "), std::string::npos) << "embedded: " << zeile;
            namen.insert(zeile.substr(0, zeile.find(' ')));
        }
        EXPECT_GT(faces, 0);
        EXPECT_EQ(namen.size(), static_cast<size_t>(faces)) << fonts;
    }
}

TEST_F(Pdfdatei, MonatsnachweisWieUeberQt) {
    // A statement needs an insurer that is owed something: the first case earns in March.
    test::blattfeldeingeben(7, "2500,00");
    const auto datei = ordner.pfad() / "nachweis.pdf";
    const auto qtdatei = ordner.pfad() / "qtnachweis.pdf";
    {
        qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
        drucker().ausgabesetzen(&pdf);
        beitragsnachweisealledrucken();
        drucker().ausgabesetzen(nullptr);
    }
    {
        Qtpdf qtpdf(qtdatei);
        drucker().ausgabesetzen(&qtpdf);
        beitragsnachweisealledrucken();
        drucker().ausgabesetzen(nullptr);
    }
    vergleichen(qtdatei, datei, "Beitragsnachweis");
}


// The printer of the running program (as main() sets it up) with a file chosen as the printer
// and kept in the settings: the batch goes through the PDF file output, not Qt's PDF engine, page
// for page what Qt would draw; each later print beside the chosen file; private to its owner; a
// full disk leaves the message and no half file.
TEST_F(Pdfdatei, DruckInDateiDesProgrammsSchreibtDiePdfausgabe) {
    const auto gewaehlt = ordner.pfad() / "Lohn März.pdf";
    const auto zweite = ordner.pfad() / "Lohn März (2).pdf";
    const auto qtdatei = ordner.pfad() / "qt.pdf";
    qt::Druckwahlausgabe programmdrucker;
    programmdrucker.druckerwahlsetzen("Datei:" + gewaehlt.string());
    for (int runde = 0; runde < 2; ++runde) seriedrucken(programmdrucker, 2);
    Qtpdf qtpdf(qtdatei);
    seriedrucken(qtpdf, 2);
    for (const auto& datei : {gewaehlt, zweite}) {
        const std::string info = test::befehlsausgabe("pdfinfo '" + datei.string() + "' 2>/dev/null");
        EXPECT_NE(info.find("Producer:        Soldara"), std::string::npos) << info;
        EXPECT_EQ(info.find("Qt "), std::string::npos) << info;
        const std::string fonts = test::befehlsausgabe("pdffonts '" + datei.string() + "' 2>/dev/null");
        EXPECT_NE(fonts.find("TrueType          WinAnsi"), std::string::npos) << fonts;
        EXPECT_EQ(fonts.find("Identity-H"), std::string::npos) << fonts;
        EXPECT_EQ(fonts.find("WinAnsi          no "), std::string::npos) << "every face embedded: " << fonts;
        vergleichen(qtdatei, datei, datei.filename().string());
        EXPECT_NE(test::pdftext(datei).find("Jürgen Müßig-Öztürk 3"), std::string::npos);
        struct stat st {};
        ASSERT_EQ(::stat(datei.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << datei;
    }
    // The choice kept in the settings is the file chosen, not the one the last print went to.
    EXPECT_EQ(programmdrucker.druckerwahl(), "Datei:" + gewaehlt.string());

    // The disk runs full while the third file is written: the clerk reads why, and neither a half
    // file under the print's name nor the file beside it stays.
    const auto vorher = test::ordnerinhalt(ordner.pfad());
    test::Dateistoerung stoerung;
    stoerung.zaehlen();
    stoerung.beiaufruf = [](Dateiaufruf art, const std::filesystem::path& pfad) {
        if (art == Dateiaufruf::schreiben && pfad.filename().string().find(".pdf.neu.") != std::string::npos)
            throw Dateifehler(test::Dateistoerung::fehlermeldung(art, pfad));
    };
    dialogskript().antworten(Antwort::ok, "Seriendruck");
    seriedrucken(programmdrucker, 2);
    stoerung.aus();
    ASSERT_FALSE(dialogskript().protokoll().empty());
    const std::string meldung = dialogskript().protokoll().back().text;
    EXPECT_NE(meldung.find("Lohn März (3).pdf"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("kein Speicherplatz"), std::string::npos) << meldung;
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad())).empty());
}

// A fault while the print to a file ends: before the rename (the copy written, flushed, renamed)
// the clerk reads that the file was not written and none is there; after it (the flush of the
// folder) the whole PDF is in place, and the clerk reads that it was written and what failed after.
TEST_F(Pdfdatei, FehlerNachDemUmbenennenNenntDieGeschriebeneDatei) {
    struct Fall {
        Dateiaufruf art;
        bool geschrieben;
    };
    int n = 0;
    for (const Fall f : {Fall{Dateiaufruf::schreiben, false}, Fall{Dateiaufruf::sichern, false}, Fall{Dateiaufruf::umbenennen, false},
                         Fall{Dateiaufruf::ordnersichern, true}}) {
        SCOPED_TRACE(static_cast<int>(f.art));
        const auto datei = ordner.pfad() / ("Gehalt" + std::to_string(++n) + ".pdf");
        qt::Druckwahlausgabe programmdrucker;
        programmdrucker.druckerwahlsetzen("Datei:" + datei.string());
        test::Dateistoerung stoerung;
        stoerung.zaehlen();
        std::string gemeldet;
        stoerung.beiaufruf = [&](Dateiaufruf art, const std::filesystem::path& pfad) {
            const bool druck = pfad == datei || pfad.filename().string().starts_with(datei.filename().string() + ".neu.") ||
                               (art == Dateiaufruf::ordnersichern && pfad == ordner.pfad());
            if (art != f.art || !druck || !gemeldet.empty()) return;
            gemeldet = test::Dateistoerung::fehlermeldung(art, pfad);
            throw Dateifehler(gemeldet);
        };
        dialogskript().antworten(Antwort::ok, f.geschrieben ? datei.string() + " wurde vollständig geschrieben. Danach ist fehlgeschlagen"
                                                            : datei.string() + " konnte nicht geschrieben werden");
        seriedrucken(programmdrucker, 2);
        stoerung.aus();
        EXPECT_EQ(dialogskript().offen(), 0u);
        ASSERT_FALSE(dialogskript().protokoll().empty());
        const std::string meldung = dialogskript().protokoll().back().text;
        ASSERT_FALSE(gemeldet.empty());
        EXPECT_NE(meldung.find(gemeldet), std::string::npos) << meldung;
        // Only a file not written is a batch broken off.
        EXPECT_EQ(meldung.find("nichts gedruckt") == std::string::npos, f.geschrieben) << meldung;
        EXPECT_EQ(std::filesystem::exists(datei), f.geschrieben);
        if (f.geschrieben) {
            EXPECT_NE(test::pdftext(datei).find("Jürgen Müßig-Öztürk 3"), std::string::npos);
        }
        for (const auto& e : std::filesystem::directory_iterator(ordner.pfad()))
            EXPECT_EQ(e.path().filename().string().find(".pdf.neu."), std::string::npos) << e.path();
    }
}

// The working copy a crash left in the middle of a print to a file (a whole payslip, private to
// its owner) is removed by the next print to that file and by the next start that finds the file
// chosen as the printer; a copy of another file, one that is no working copy and one that
// another program is still writing stay.
TEST_F(Pdfdatei, ArbeitskopieEinesAbgebrochenenDrucksRaeumtDerNaechsteDruckOderStartAuf) {
    const auto gewaehlt = ordner.pfad() / "Gehalt.pdf";
    const auto rest = [&](const std::string& name) {
        const auto pfad = ordner.pfad() / name;
        test::dateischreiben(pfad, "%PDF-1.4 Gehaltsabrechnung");
        std::filesystem::permissions(pfad, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return pfad;
    };
    const std::vector<std::string> fremde = {"Brief.pdf.neu.Qw56Er", "Gehalt.pdf.neu.kurz", "Gehalt (x).pdf.neu.Kl78Mn"};
    for (bool start : {false, true}) {
        SCOPED_TRACE(start ? "nächster Start" : "nächster Druck");
        qt::Druckwahlausgabe programmdrucker;
        drucker().ausgabesetzen(&programmdrucker);
        programmdrucker.druckerwahlsetzen("Datei:" + gewaehlt.string());
        EXPECT_EQ(druckerwahlmerken(), "");
        std::vector<std::filesystem::path> eigene = {rest("Gehalt.pdf.neu.Ab12Cd"), rest("Gehalt (2).pdf.neu.Xy34Zw")};
        for (const auto& name : fremde) rest(name);
        // Still being written by another program: it holds the copy's lock.
        const auto belegt = rest("Gehalt (3).pdf.neu.Gh90Jk");
        const int sperre = ::open(belegt.c_str(), O_RDONLY);
        ASSERT_GE(sperre, 0);
        ASSERT_EQ(::flock(sperre, LOCK_EX), 0);
        if (start) {
            programmbeenden();
            prozessstarten();
            EXPECT_EQ(drucker().ausgabe().druckerwahl(), "Datei:" + gewaehlt.string());
        } else {
            seriedrucken(programmdrucker, 2);
            EXPECT_TRUE(std::filesystem::exists(gewaehlt));
        }
        for (const auto& pfad : eigene) EXPECT_FALSE(std::filesystem::exists(pfad)) << pfad;
        for (const auto& name : fremde) EXPECT_TRUE(std::filesystem::exists(ordner.pfad() / name)) << name;
        EXPECT_TRUE(std::filesystem::exists(belegt));
        ::close(sperre);
        drucker().ausgabesetzen(nullptr);
    }
}

}  // namespace
}  // namespace soldara

#endif
