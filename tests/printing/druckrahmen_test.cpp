// The print frame on the recording printer: the memo with "$" breaks, the two amount forms and
// their columns, the laser lift of rules and the page break of the long lists.

#include <gtest/gtest.h>

#include "common/betrag.h"
#include "common/uhr.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {
namespace {

class Druckrahmen : public ::testing::Test {
protected:
    void SetUp() override {
        drucker().ausgabesetzen(nullptr);
        drucker().abbrechen();
        drucker().aufzeichnung().leeren();
        drucker().ausrichtungsetzen(Ausrichtung::hochformat);
        schriftsetzen("courier new", 10);
        einstellungssatz.druckerart = 0;
        berichtbeginnen();
        druckrand = 8;
        notizspalte = 8;
    }
    static const Druckauftrag& auftrag() { return drucker().aufzeichnung().auftraege().at(0); }
    static int32_t spalte(int n) { return (n - 1) * 120; }
    static int32_t zeile() { return zeilenhoehe(drucker().schrift()); }
};

TEST_F(Druckrahmen, NotizMitDollarAlsZeilenumbruch) {
    struct Fall {
        const char* notiz;
        std::vector<std::pair<std::string, int>> erwartet;  // text and line
        bool zeileoffen;
    };
    const Fall faelle[] = {
        {"A$B", {{"A", 0}, {"B", 1}}, false},
        {"A$$B", {{"A", 0}, {"B", 1}}, false},  // no empty line between
        {"   ", {}, false},
        {"A$", {{"A", 0}}, true},
        {"$A", {{"A", 0}}, false},
        {"Erste Zeile$  zweite", {{"Erste Zeile", 0}, {"  zweite", 1}}, false},
    };
    for (const Fall& f : faelle) {
        drucker().aufzeichnung().leeren();
        drucker().drucken({"Kopf"});
        const int32_t anfang = drucker().y();
        notizpuffer = f.notiz;
        notizdrucken();
        EXPECT_TRUE(notizpuffer.empty());
        EXPECT_EQ(drucker().x() != 0, f.zeileoffen) << f.notiz;
        ASSERT_TRUE(drucker().dokumentbeenden().ok);
        const auto& texte = auftrag().seiten[0].texte;
        std::vector<std::pair<std::string, int>> gedruckt;
        for (size_t i = 1; i < texte.size(); ++i) {
            EXPECT_EQ(texte[i].x, spalte(8)) << f.notiz;
            gedruckt.emplace_back(texte[i].text, (texte[i].y - anfang) / zeile());
        }
        EXPECT_EQ(gedruckt, f.erwartet) << f.notiz;
    }
}

TEST_F(Druckrahmen, BetraegeBehaltenJedeZifferUndIhreLetzteSpalte) {
    EXPECT_EQ(feldbetragtext(-123456), " -1.234,56");
    EXPECT_EQ(feldbetragtext(1234567890), "12.345.678,90");
    EXPECT_EQ(feldbetragtext(0), "      0,00");
    // Nine digits keep their comma and points (bare digits read as a hundred times the amount).
    EXPECT_EQ(betragformattext(123456789), "1.234.567,89 ");
    EXPECT_EQ(betragformattext(-5), "0,05-");
    EXPECT_EQ(betragformattext(12345678), "123.456,78 ");

    formatwert = 77;  // the shared input of another caller stays
    const int d = druckrand;
    drucker().drucken({Tab(d), "Gehalt"}, true);
    feldbetragdrucken(d + 62, -123456);
    drucker().zeilenende();
    feldbetragdrucken(d + 62, 1234567890);
    drucker().zeilenende();
    aussenbetragdrucken(d + 73, 123456789);
    drucker().zeilenende();
    aussenbetragdrucken(d + 73, -5);
    // A column left of the position continues on the next line.
    drucker().drucken({"xxxxxxxxxxxxxxxxxxxx"}, true);
    feldbetragdrucken(d + 62, 100);
    EXPECT_EQ(formatwert, 77);
    ASSERT_TRUE(drucker().dokumentbeenden().ok);
    const auto& t = auftrag().seiten[0].texte;
    ASSERT_EQ(t.size(), 7u);
    auto letzte = [](const Drucktext& x) { return x.x / 120 + static_cast<int>(x.text.size()); };  // 1-based
    EXPECT_EQ(t[1].text, " -1.234,56");
    EXPECT_EQ(letzte(t[1]), d + 71);
    EXPECT_EQ(t[2].text, "12.345.678,90");
    EXPECT_EQ(letzte(t[2]), d + 71);
    EXPECT_EQ(t[3].text, "1.234.567,89 ");
    EXPECT_EQ(letzte(t[3]), d + 72);  // the sign's blank in d + 72
    EXPECT_EQ(t[4].text, "0,05-");
    EXPECT_EQ(letzte(t[4]), d + 72);
    EXPECT_EQ(t[6].y, t[5].y + zeile());
    EXPECT_EQ(letzte(t[6]), d + 71);
}

TEST_F(Druckrahmen, RegelnStehenAufDemLaserHoeher) {
    struct Fall {
        int art;
        Regelhub hub;
        int32_t abstand;  // from the line below the text
    };
    for (Fall f : {Fall{0, Regelhub::gehalt, -100}, Fall{1, Regelhub::gehalt, 0}, Fall{0, Regelhub::uebersicht, -80},
                   Fall{1, Regelhub::uebersicht, 0}}) {
        drucker().aufzeichnung().leeren();
        einstellungssatz.druckerart = static_cast<int16_t>(f.art);
        berichtbeginnen();
        drucker().drucken({Tab(8), "Text"});
        regeldrucken(8, 72, f.hub);
        drucker().drucken({Tab(8), "Summe"});
        ASSERT_TRUE(drucker().dokumentbeenden().ok);
        const auto& t = auftrag().seiten[0].texte;
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[1].text, std::string(72, '_'));
        EXPECT_EQ(t[1].y, zeile() + f.abstand) << f.art;
        // The payslip's rule keeps its line and is lowered again: the next text is on the next
        // line; the overview's rule ended its line where it was lifted.
        EXPECT_EQ(t[2].y, t[1].y + zeile() - (f.hub == Regelhub::gehalt ? f.abstand : 0)) << f.art;
    }
}

TEST_F(Druckrahmen, LangeListeBrichtNach15000TwipsMitSeite2) {
    int seitennummer = 1;
    int umbrueche = 0;
    for (int i = 1; i <= 80; ++i) {
        drucker().drucken({Tab(14), "Zeile " + std::to_string(i)});
        if (seitenumbruchpruefen(seitennummer)) ++umbrueche;
    }
    ASSERT_TRUE(drucker().dokumentbeenden().ok);
    EXPECT_EQ(umbrueche, 1);
    ASSERT_EQ(auftrag().seiten.size(), 2u);
    for (const auto& t : auftrag().seiten[0].texte) EXPECT_LE(t.y, seitenumbruchgrenze + zeile());
    const auto& zweite = auftrag().seiten[1].texte;
    ASSERT_FALSE(zweite.empty());
    EXPECT_EQ(zweite[0].text, "Seite 2");
    EXPECT_EQ(zweite[0].x, 5500);
    EXPECT_EQ(zweite[0].y, 3 * zeile());
    EXPECT_EQ(zweite[1].y, 6 * zeile());
}

TEST_F(Druckrahmen, BriefkopfdatumVorgabeOderHeute) {
    briefkopf[2] = "  31.12.2011        ";
    EXPECT_EQ(briefkopfdatum(false), "31.12.2011");
    briefkopf[2] = std::string(20, ' ');
    uhrstellen(Kalendertag{2011, 3, 5});
    EXPECT_EQ(briefkopfdatum(true), "05.03.2011");
    EXPECT_EQ(briefkopfdatum(false), "05. März 2011");
    uhrstellen(std::nullopt);
    EXPECT_EQ(briefkopfdatum(true), kurzdatum(heutigertag()));
    EXPECT_EQ(grossschreiben("März 2011"), "MÄRZ 2011");
}

}  // namespace
}  // namespace soldara
