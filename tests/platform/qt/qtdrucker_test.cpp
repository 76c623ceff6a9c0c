// The PDF output: the page break of a line past the bottom reaches the file's pages, and the
// finished file stays when the output goes away.

#include <gtest/gtest.h>

#include <QPrinter>
#include <filesystem>
#include <map>
#include <regex>

#include "platform/drucker.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "platform/qt/qthilfen.h"
#include "testhilfe/pdftext.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

size_t pdfseiten(const std::string& inhalt) {
    static const std::regex seite(R"(/Type\s*/Page[^s])");
    return static_cast<size_t>(std::distance(std::sregex_iterator(inhalt.begin(), inhalt.end(), seite), std::sregex_iterator()));
}

TEST(Pdfausgabe, HundertZeilenZuZehnPunktFuellenZweiSeiten) {
    test::qtanwendung();
    test::Tempordner ordner;
    auto datei = ordner / "druck.pdf";
    {
        qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
        Drucker& d = drucker();
        d.ausgabesetzen(&pdf);
        d.schriftsetzen({"Courier New", 10, false, false, false});
        d.ausrichtungsetzen(Ausrichtung::hochformat);
        for (int i = 1; i <= 100; ++i) d.drucken({"Zeile " + std::to_string(i)});
        EXPECT_EQ(d.seite(), 2);
        ASSERT_TRUE(d.dokumentbeenden().ok);
        d.ausgabesetzen(nullptr);
    }
    EXPECT_EQ(pdfseiten(test::dateiinhalt(datei)), 2u);
}

// Widths are measured once per font and text and then remembered: each font keeps its own,
// in whatever order texts of several fonts are measured, as a fresh output measures them.
TEST(Pdfausgabe, BreiteJeSchriftWieFrischGemessen) {
    test::qtanwendung();
    const Schrift schriften[] = {
        {"Arial", 10, false, false, false},
        {"Arial", 10, true, false, false},
        {"Arial", 12, false, false, false},
        {"Courier New", 10, false, false, false},
    };
    const std::string texte[] = {"Grundgehalt", "1.234,56", "Grundgehalt 1.234,56 EUR"};
    std::map<std::pair<size_t, std::string>, int32_t> frisch;
    for (size_t i = 0; i < std::size(schriften); ++i)
        for (const auto& t : texte) frisch[{i, t}] = qt::Pdfausgabe("x.pdf").textbreite(schriften[i], t);
    const int32_t normal = frisch[{0, texte[2]}], fett = frisch[{1, texte[2]}];
    EXPECT_LT(normal, fett);
    qt::Pdfausgabe eine("x.pdf");
    for (int runde = 0; runde < 2; ++runde)
        for (const auto& t : texte)
            for (size_t i = 0; i < std::size(schriften); ++i) {
                const int32_t erwartet = frisch[{i, t}];
                EXPECT_EQ(eine.textbreite(schriften[i], t), erwartet) << i << " " << t;
            }
}

TEST(Pdfausgabe, SerieSchreibtAlleDokumenteInEineDatei) {
    test::qtanwendung();
    test::Tempordner ordner;
    auto datei = ordner / "serie.pdf";
    {
        qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
        Drucker& d = drucker();
        d.ausgabesetzen(&pdf);
        d.schriftsetzen({"Courier New", 10, false, false, false});
        Druckserie serie(d);
        for (int i = 1; i <= 3; ++i) {
            d.ausrichtungsetzen(i == 3 ? Ausrichtung::querformat : Ausrichtung::hochformat);
            d.drucken({"Dokument " + std::to_string(i)});
            ASSERT_TRUE(d.dokumentbeenden().ok);
        }
        ASSERT_TRUE(serie.beenden().ok);
        d.ausgabesetzen(nullptr);
        d.ausrichtungsetzen(Ausrichtung::hochformat);
    }
    const std::string inhalt = test::dateiinhalt(datei);
    EXPECT_EQ(pdfseiten(inhalt), 3u);
    // The last page is landscape: its media box is wider than high.
    std::smatch m;
    std::string rest = inhalt;
    std::vector<std::pair<double, double>> boxen;
    static const std::regex box(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    while (std::regex_search(rest, m, box)) {
        boxen.emplace_back(std::stod(m[1]), std::stod(m[2]));
        rest = m.suffix();
    }
    ASSERT_EQ(boxen.size(), 3u);
    EXPECT_LT(boxen[0].first, boxen[0].second);
    EXPECT_GT(boxen[2].first, boxen[2].second);
}

// Printing into a file chosen in the printer set-up: each print keeps the earlier ones.
TEST(Druckdatei, JederDruckBehaeltDieFruehererDrucke) {
    test::qtanwendung();
    test::Tempordner ordner;
    const auto datei = ordner / "lohn.pdf";
    test::dateischreiben(ordner / "lohn.pdf", "aus einer anderen Sitzung");
    qt::Systemdruckerausgabe ausgabe;
    ausgabe.qtdrucker().setOutputFormat(QPrinter::PdfFormat);
    ausgabe.qtdrucker().setOutputFileName(QString::fromStdString(datei.string()));
    Drucker& d = drucker();
    d.ausgabesetzen(&ausgabe);
    for (const char* text : {"Erster Druck", "Zweiter Druck"}) {
        d.drucken({text});
        ASSERT_TRUE(d.dokumentbeenden().ok);
    }
    d.ausgabesetzen(nullptr);
    EXPECT_EQ(test::dateiinhalt(datei), "aus einer anderen Sitzung");
    EXPECT_EQ(pdfseiten(test::dateiinhalt(ordner / "lohn (2).pdf")), 1u);
    EXPECT_EQ(pdfseiten(test::dateiinhalt(ordner / "lohn (3).pdf")), 1u);
    // A new choice in the set-up dialog starts from that file again.
    ausgabe.qtdrucker().setOutputFileName(QString::fromStdString((ordner / "neu.pdf").string()));
    d.ausgabesetzen(&ausgabe);
    d.drucken({"Dritter Druck"});
    ASSERT_TRUE(d.dokumentbeenden().ok);
    d.ausgabesetzen(nullptr);
    EXPECT_TRUE(std::filesystem::exists(ordner / "neu.pdf"));
    EXPECT_FALSE(std::filesystem::exists(ordner / "lohn (4).pdf"));
}

// The words of a one-page PDF file with the width and height of their boxes, in points, as
// pdftotext finds them.
std::map<std::string, std::pair<double, double>> wortboxen(const std::filesystem::path& pdf) {
    const std::string xml = test::befehlsausgabe("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null");
    static const std::regex wort(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::map<std::string, std::pair<double, double>> boxen;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), wort); it != std::sregex_iterator(); ++it)
        boxen[(*it)[5]] = {std::stod((*it)[3]) - std::stod((*it)[1]), std::stod((*it)[4]) - std::stod((*it)[2])};
    return boxen;
}

// The system printer paints at its own resolution through a painter scaled to twips: the glyphs
// have the size the job names, as wide as measured for the layout and as high as in the PDF file.
TEST(Druckdatei, SystemdruckerDrucktDieSchriftInIhrerGroesse) {
    test::qtanwendung();
    test::Tempordner ordner;
    const Schrift schriften[] = {
        {"Arial", 10, false, false, false},
        {"Courier New", 12, true, false, false},
        {"Times New Roman", 8.5, false, false, false},
    };
    const std::string woerter[] = {"Grundgehalt", "1.234,56"};
    const Schrift vorher = drucker().schrift();
    int nummer = 0;
    for (const Schrift& s : schriften) {
        const std::string was = s.name + " " + std::to_string(s.groesse);
        const auto druckdatei = ordner / ("drucker" + std::to_string(++nummer) + ".pdf");
        const auto pdfdatei = ordner / ("datei" + std::to_string(nummer) + ".pdf");
        qt::Systemdruckerausgabe ausgabe;
        ausgabe.qtdrucker().setOutputFormat(QPrinter::PdfFormat);
        ausgabe.qtdrucker().setOutputFileName(QString::fromStdString(druckdatei.string()));
        // A printer's resolution, not the twips the layout counts in.
        ASSERT_NE(ausgabe.qtdrucker().resolution(), 1440);
        qt::Pdfausgabe pdf(QString::fromStdString(pdfdatei.string()));
        Drucker& d = drucker();
        for (Druckausgabe* a : {static_cast<Druckausgabe*>(&ausgabe), static_cast<Druckausgabe*>(&pdf)}) {
            d.ausgabesetzen(a);
            d.schriftsetzen(s);
            d.drucken({woerter[0] + " " + woerter[1]});
            ASSERT_TRUE(d.dokumentbeenden().ok) << was;
            d.ausgabesetzen(nullptr);
        }
        const auto gedruckt = wortboxen(druckdatei), datei = wortboxen(pdfdatei);
        for (const std::string& w : woerter) {
            ASSERT_TRUE(gedruckt.count(w) && datei.count(w)) << was << " " << w;
            const double breite = ausgabe.textbreite(s, w) / 20.0;
            EXPECT_NEAR(gedruckt.at(w).first, breite, breite * 0.02) << was << " " << w;
            EXPECT_NEAR(gedruckt.at(w).first, datei.at(w).first, breite * 0.02) << was << " " << w;
            EXPECT_NEAR(gedruckt.at(w).second, datei.at(w).second, datei.at(w).second * 0.03) << was << " " << w;
        }
    }
    drucker().schriftsetzen(vorher);
}

// A struck-through font reaches Qt's font on paper and on screen; the plain one stays plain.
TEST(Pdfausgabe, DurchgestrichenWirdQtsDurchstreichung) {
    test::qtanwendung();
    Schrift s{"arial", 12, true};
    EXPECT_FALSE(qt::druckschrift(s).strikeOut());
    s.durchgestrichen = true;
    EXPECT_TRUE(qt::druckschrift(s).strikeOut());
    EXPECT_TRUE(qt::bildschirmschrift(s).strikeOut());
    EXPECT_TRUE(qt::druckschrift(s).bold());
}

}  // namespace
}  // namespace soldara
