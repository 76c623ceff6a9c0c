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

}  // namespace
}  // namespace soldara
