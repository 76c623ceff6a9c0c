// The flex grid model: hidden rows, merged neighbours, hit-testing and the cell events.

#include <string>
#include <vector>

#include "testhilfe/fensterprobe.h"

namespace soldara {
namespace {

class Gittermodell : public test::Fensterprobe {
protected:
    std::vector<std::string> ablauf;
    void SetUp() override {
        Fensterprobe::SetUp();
        formularanmelden("gitter", [this](Formular& f) {
            auto& g = f.anlegen(Steuerart::gitter, "MSFlexGrid1");
            g.lagesetzen(0, 0, 6000, 3000);
            g.gitter().zeilensetzen(6);
            g.gitter().spaltensetzen(4);
            g.beiZellbetreten([this](Steuerelement& s) {
                ablauf.push_back("EnterCell " + std::to_string(s.gitter().zeile()) + "," +
                                 std::to_string(s.gitter().spalte()));
            });
            g.beiMausab([this](Steuerelement&, const Mausdaten& m) {
                ablauf.push_back("MouseDown " + std::to_string(m.zeile) + "," + std::to_string(m.spalte));
            });
            g.beiKlick([this](Steuerelement&) { ablauf.push_back("Click"); });
        });
    }
    Gitter& g() { return formular("gitter").steuer("MSFlexGrid1").gitter(); }
};

TEST_F(Gittermodell, VersteckteZeilenBleibenLesbarUndNehmenKeinenPlatz) {
    g().textmatrixsetzen(2, 1, "verborgen");
    g().zeilenhoehesetzen(2, 0);
    EXPECT_EQ(g().textmatrix(2, 1), "verborgen");
    EXPECT_EQ(g().zeilenoben(2), -1);
    // Row 0 (fixed) 0..239, row 1 240..479, row 2 hidden, row 3 from 480.
    EXPECT_EQ(g().treffer(1000, 500), (std::pair<int, int>{3, 1}));
    EXPECT_EQ(g().treffer(100, 100), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(g().treffer(5000, 100), (std::pair<int, int>{-1, -1}));  // right of the last column
}

TEST_F(Gittermodell, TrefferBeachtetBildlaufUndSpaltenbreiten) {
    g().spaltenbreitesetzen(0, 500);
    g().oberstezeilesetzen(3);
    // Fixed row 0 stays; below it row 3 follows directly.
    EXPECT_EQ(g().treffer(600, 300), (std::pair<int, int>{3, 1}));
    EXPECT_EQ(g().treffer(499, 100), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(g().zeilenoben(1), -1);  // scrolled away
}

TEST_F(Gittermodell, GleicheNachbarnVerbinden) {
    for (int s = 0; s < 4; ++s) g().textmatrixsetzen(1, s, s < 3 ? "Summe" : "x");
    g().textmatrixsetzen(2, 0, "Summe");
    g().zeileverbindensetzen(1, true);
    EXPECT_EQ(g().verbund(1, 1), (Zellbereich{1, 1, 1, 1}));  // merge mode still 0
    g().verbindungsartsetzen(Gitter::verbinden_frei);
    EXPECT_EQ(g().verbund(1, 1), (Zellbereich{1, 0, 1, 2}));
    EXPECT_EQ(g().verbund(1, 3), (Zellbereich{1, 3, 1, 3}));
    g().spalteverbindensetzen(0, true);
    g().zeileverbindensetzen(1, false);
    EXPECT_EQ(g().verbund(2, 0), (Zellbereich{1, 0, 2, 0}));
}

// Equal cells two by two merge into one block when rows and columns may merge; a row whose run
// is wider or narrower stays a block of its own.
TEST_F(Gittermodell, GleicheNachbarnBildenEinenBlock) {
    g().verbindungsartsetzen(Gitter::verbinden_frei);
    for (int z = 1; z <= 3; ++z) g().zeileverbindensetzen(z, true);
    for (int s = 0; s < 4; ++s) g().spalteverbindensetzen(s, true);
    for (int z : {1, 2})
        for (int s : {1, 2}) g().textmatrixsetzen(z, s, "Ende");
    for (int s : {0, 1, 2}) g().textmatrixsetzen(3, s, "Ende");
    for (auto [z, s] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}})
        EXPECT_EQ(g().verbund(z, s), (Zellbereich{1, 1, 2, 2})) << z << " " << s;
    EXPECT_EQ(g().verbund(3, 0), (Zellbereich{3, 0, 3, 2}));
}

TEST_F(Gittermodell, KlickAufZelleMeldetTrefferUndBetritt) {
    formular("gitter").zeigen();
    ablauf.clear();
    formular("gitter").steuer("MSFlexGrid1").zelleklicken(3, 2);
    EXPECT_EQ(ablauf, (std::vector<std::string>{"MouseDown 3,2", "EnterCell 3,2", "Click"}));
    EXPECT_EQ(g().zeile(), 3);
    EXPECT_EQ(g().spalte(), 2);
}

TEST_F(Gittermodell, PfeiltastenUeberspringenVersteckteZeilenUndRollen) {
    auto& s = formular("gitter").steuer("MSFlexGrid1");
    s.hoehesetzen(3 * Gitter::standardzeilenhoehe);  // the fixed row and two more fit
    g().zeilenhoehesetzen(2, 0);
    formular("gitter").zeigen();
    s.fokussetzen();
    ablauf.clear();
    s.tastedruecken(taste::runter);
    EXPECT_EQ(g().zeile(), 3);  // row 2 is hidden
    s.tastedruecken(taste::runter);
    EXPECT_EQ(g().zeile(), 4);
    EXPECT_GT(g().oberstezeile(), 1);  // scrolled so that row 4 shows
    EXPECT_GE(g().zeilenoben(4), 0);
    s.tastedruecken(taste::hoch);
    s.tastedruecken(taste::hoch);
    EXPECT_EQ(g().zeile(), 1);
    EXPECT_EQ(g().oberstezeile(), 1);
    s.tastedruecken(taste::hoch);  // the fixed row is not entered
    EXPECT_EQ(g().zeile(), 1);
    EXPECT_EQ(ablauf.front(), "EnterCell 3,1");
}

TEST_F(Gittermodell, AusserhalbLesenGibtLeerUndSchreibenWirdIgnoriert) {
    g().textmatrixsetzen(99, 0, "weg");
    EXPECT_EQ(g().textmatrix(99, 0), "");
    g().textmatrixsetzen(5, 3, "bleibt");
    g().zeilensetzen(8);  // growing keeps the contents
    EXPECT_EQ(g().textmatrix(5, 3), "bleibt");
    g().zeilensetzen(3);
    EXPECT_EQ(g().zeile(), 1);
}

// With no fixed rows and columns row 0 and column 0 are the first scrolling ones: shown at the
// top left and hit there; a fixed count set back again keeps the top row at the first
// scrolling one.
TEST_F(Gittermodell, OhneFesteZeilenStehtZeileNullObenUndWirdGetroffen) {
    g().festzeilensetzen(0);
    g().festspaltensetzen(0);
    EXPECT_EQ(g().oberstezeile(), 0);
    EXPECT_EQ(g().linkespalte(), 0);
    EXPECT_EQ(g().zeilenoben(0), 0);
    EXPECT_EQ(g().spaltenlinks(0), 0);
    EXPECT_EQ(g().treffer(10, 10), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(g().treffer(1000, 250), (std::pair<int, int>{1, 1}));
    formular("gitter").zeigen();
    ablauf.clear();
    EXPECT_EQ(g().zeile(), 0);  // the current cell follows to the first scrolling one
    formular("gitter").steuer("MSFlexGrid1").zelleklicken(0, 2);
    EXPECT_EQ(ablauf, (std::vector<std::string>{"MouseDown 0,2", "EnterCell 0,2", "Click"}));
    g().festzeilensetzen(2);
    EXPECT_EQ(g().oberstezeile(), 2);
    EXPECT_EQ(g().treffer(10, 500), (std::pair<int, int>{2, 0}));
}

TEST_F(Gittermodell, SenkrechteAusrichtungUndSchriftgroesseJeZelle) {
    EXPECT_EQ(g().zellsenkrecht(1, 1), Gitter::mitte);
    g().zellsenkrechtsetzen(1, 1, Gitter::oben);
    g().zellschriftgroessesetzen(1, 1, 12);
    EXPECT_EQ(g().zellsenkrecht(1, 1), Gitter::oben);
    EXPECT_EQ(g().zellschriftgroesse(1, 1), 12);
    EXPECT_EQ(g().zellschriftgroesse(1, 2), 0);  // the grid's own size
    g().zellsenkrechtsetzen(1, 1, -1);
    EXPECT_EQ(g().zellsenkrecht(1, 1), Gitter::mitte);
    g().zellsenkrechtsetzen(99, 1, Gitter::unten);  // out of range: ignored
    EXPECT_EQ(g().zellsenkrecht(99, 1), Gitter::mitte);
}

// A grid that shows one table after another: clearing the formats leaves no mark of the first
// table's cells on the second, and keeps the texts.
TEST_F(Gittermodell, FormateLeerenBehaeltTexte) {
    g().textmatrixsetzen(2, 1, "A");
    g().zellfettsetzen(2, 1, true);
    g().zellvordergrundsetzen(2, 1, rgbfarbe(255, 0, 0));
    g().zellhintergrundsetzen(2, 1, rgbfarbe(192, 192, 192));
    g().zellunterstrichensetzen(2, 1, 0);
    g().zellausrichtungsetzen(2, 1, 2);
    EXPECT_EQ(g().zellunterstrichen(2, 1), 0);
    EXPECT_EQ(g().zellunterstrichen(2, 2), -1);  // as the grid's font
    g().zellformateleeren();
    EXPECT_EQ(g().textmatrix(2, 1), "A");
    EXPECT_FALSE(g().zellfett(2, 1));
    EXPECT_EQ(g().zellvordergrund(2, 1), -1);
    EXPECT_EQ(g().zellhintergrund(2, 1), -1);
    EXPECT_EQ(g().zellunterstrichen(2, 1), -1);
    EXPECT_EQ(g().zellausrichtung(2, 1), -1);
}

// Bars appear only when the cells do not fit and only those allowed; a bar takes its strip at
// the edge away from the cells, and its range ends where the last row just fits.
TEST_F(Gittermodell, BildlaufleistenNurWennNoetigUndNichtTreffbar) {
    auto& s = formular("gitter").steuer("MSFlexGrid1");
    EXPECT_FALSE(g().senkrechteleiste());  // 6 rows of 240 in 3000 twips
    EXPECT_FALSE(g().waagrechteleiste());
    g().zeilensetzen(40);
    EXPECT_TRUE(g().senkrechteleiste());
    EXPECT_FALSE(g().waagrechteleiste());  // 4 columns of 960 and the bar fit in 6000
    EXPECT_EQ(g().treffer(6000 - 100, 300), (std::pair<int, int>{-1, -1}));
    // 3000 twips hold the fixed row and 11 more rows (12 x 240 = 2880).
    EXPECT_EQ(g().hoechsteoberstezeile(), 40 - 11);
    g().spaltensetzen(7);  // 6720 twips: the horizontal bar as well
    EXPECT_TRUE(g().waagrechteleiste());
    EXPECT_EQ(g().treffer(100, 3000 - 100), (std::pair<int, int>{-1, -1}));
    EXPECT_EQ(g().hoechsteoberstezeile(), 40 - 10);  // the bottom bar takes a row's room
    g().bildlaufleistensetzen(Gitter::leisten_senkrecht);
    EXPECT_FALSE(g().waagrechteleiste());
    EXPECT_TRUE(g().senkrechteleiste());
    g().bildlaufleistensetzen(Gitter::leisten_keine);
    EXPECT_FALSE(g().senkrechteleiste());
    EXPECT_EQ(g().treffer(6000 - 100, 300), (std::pair<int, int>{1, 6}));
    s.hoehesetzen(20000);
    g().bildlaufleistensetzen(Gitter::leisten_beide);
    EXPECT_FALSE(g().senkrechteleiste());
}

// Rows made when first read: they read as the source writes them, and nothing else of the grid
// is changed by their being made late; a cell written into a waiting row keeps the row's others.
TEST_F(Gittermodell, ZeilenAusDerQuelleLesenSichWieGeschriebene) {
    g().zeilensetzen(40);
    g().textmatrixsetzen(3, 0, "Kopf");
    std::vector<int> abgerufen;
    g().zeilenquellesetzen(3, 30, [&](int z, std::vector<std::string>& texte) {
        abgerufen.push_back(z);
        if (z % 5 == 0) return;  // a row the source leaves as it stands
        for (size_t s = 0; s < texte.size(); ++s) texte[s] = std::to_string(z) + "/" + std::to_string(s);
    });
    EXPECT_TRUE(abgerufen.empty());
    EXPECT_EQ(g().textmatrix(7, 2), "7/2");
    EXPECT_EQ(g().textmatrix(7, 3), "7/3");
    EXPECT_EQ(g().textmatrix(5, 1), "");
    EXPECT_EQ(abgerufen, (std::vector<int>{7, 5}));  // each row once
    EXPECT_EQ(g().textmatrix(3, 0), "3/0");          // a waiting row takes the source's texts
    g().textmatrixsetzen(9, 1, "neu");
    EXPECT_EQ(g().textmatrix(9, 1), "neu");
    EXPECT_EQ(g().textmatrix(9, 2), "9/2");
    EXPECT_EQ(g().textmatrix(31, 0), "");  // outside the rows given
    // Rows cut off and added again wait no longer; what is left still does.
    g().zeilensetzen(12);
    g().zeilensetzen(40);
    EXPECT_EQ(g().textmatrix(20, 1), "");
    EXPECT_EQ(g().textmatrix(11, 1), "11/1");
    // A new column count takes the waiting rows' texts along, a cleared grid none.
    g().spaltensetzen(5);
    EXPECT_EQ(g().textmatrix(8, 3), "8/3");
    EXPECT_EQ(g().textmatrix(8, 4), "");
    g().zeilenquellesetzen(0, 39, [](int, std::vector<std::string>& texte) { texte[0] = "x"; });
    g().leeren();
    EXPECT_EQ(g().textmatrix(1, 0), "");
}

}  // namespace
}  // namespace soldara
