// The printer model on the recording output: columns, line advance, pages and failures.

#include <gtest/gtest.h>

#include "platform/drucker.h"

namespace soldara {
namespace {

class Druckermodell : public ::testing::Test {
protected:
    void SetUp() override {
        drucker().ausgabesetzen(nullptr);
        drucker().abbrechen();
        aufzeichnung().leeren();
        aufzeichnung().fehlerbeimbeginn.reset();
        aufzeichnung().fehlerbeimende.reset();
        drucker().schriftsetzen({"courier new", 10, false, false, false});
        drucker().ausrichtungsetzen(Ausrichtung::hochformat);
    }
    static Druckaufzeichnung& aufzeichnung() { return drucker().aufzeichnung(); }
    static const Druckseite& seite(size_t n) { return aufzeichnung().auftraege().at(0).seiten.at(n); }
};

TEST_F(Druckermodell, TabMitCourierSetztAufGanzeZeichen) {
    Drucker& d = drucker();
    EXPECT_EQ(d.spaltenbreite(), 120);  // 10 pt Courier New: 0.6 em
    d.drucken({Tab(9), "Gehalt", Tab(63), "1.234,56"});
    d.drucken({Tab(9), "Zulage"});
    ASSERT_TRUE(d.dokumentbeenden().ok);
    const auto& t = seite(0).texte;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].x, 8 * 120);
    EXPECT_EQ(t[1].x, 62 * 120);
    EXPECT_EQ(t[2].y, zeilenhoehe(d.schrift()));
    EXPECT_EQ(seite(0).klartext(), "Gehalt 1.234,56\nZulage");
}

TEST_F(Druckermodell, TabRueckwaertsGehtInDieNaechsteZeileGenauDortBleibtEs) {
    Drucker& d = drucker();
    d.drucken({Tab(20), "ABCDEFGHIJ"}, true);  // ends at column 30
    d.tab(31);  // exactly there: no move
    d.drucken("x");
    d.tab(5);   // left of the position: next line
    d.drucken("y");
    d.dokumentbeenden();
    const auto& t = seite(0).texte;
    EXPECT_EQ(t[1].x, 30 * 120);
    EXPECT_EQ(t[1].y, 0);
    EXPECT_EQ(t[2].x, 4 * 120);
    EXPECT_EQ(t[2].y, zeilenhoehe(d.schrift()));
}

TEST_F(Druckermodell, TabMitProportionalschriftNachDurchschnittsbreite) {
    Drucker& d = drucker();
    d.schriftsetzen({"Arial", 8, false, false, false});
    int32_t w = d.spaltenbreite();
    EXPECT_EQ(w, 71);  // 160 twips * 904/2048
    // Ten narrow letters end before column 10, ten wide ones beyond it: the same statement
    // stays on its line in the first case and moves to the next in the second.
    d.drucken({"iiiiiiiiii", Tab(10), "a"});
    d.drucken({"WWWWWWWWWW", Tab(10), "b"});
    d.dokumentbeenden();
    const auto& t = seite(0).texte;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1].x, 9 * w);
    EXPECT_EQ(t[1].y, t[0].y);
    EXPECT_EQ(t[3].x, 9 * w);
    EXPECT_EQ(t[3].y, t[2].y + zeilenhoehe(d.schrift()));
}

TEST_F(Druckermodell, ZeilenvorschubNachDerSchriftAmZeilenende) {
    Drucker& d = drucker();
    d.drucken({"klein"}, true);
    d.schriftsetzen({"courier new", 14, true, false, false});
    d.drucken({"GROSS"});
    EXPECT_EQ(d.y(), zeilenhoehe({"courier new", 14, true, false, false}));
    EXPECT_EQ(d.x(), 0);
    d.drucken({});  // an empty statement at the start of a line: one empty line
    EXPECT_EQ(d.y(), 2 * zeilenhoehe(d.schrift()));
    d.dokumentbeenden();
}

TEST_F(Druckermodell, SeitenumbruchUndEinAuftragJeDokument) {
    Drucker& d = drucker();
    d.ysetzen(15100);
    d.xsetzen(5500);
    d.drucken({"Seite 1"});
    d.neueseite();
    EXPECT_EQ(d.y(), 0);
    d.xsetzen(5500);
    d.drucken({"Seite 2"});
    d.linie(1000, 500, 9000, 500);
    EXPECT_TRUE(d.dokumentbeenden().ok);
    d.drucken({"Nächstes Dokument"});
    EXPECT_TRUE(d.dokumentbeenden().ok);
    ASSERT_EQ(aufzeichnung().auftraege().size(), 2u);
    ASSERT_EQ(aufzeichnung().auftraege()[0].seiten.size(), 2u);
    EXPECT_EQ(seite(0).texte[0].x, 5500);  // the preset position of the first line holds
    EXPECT_EQ(seite(0).texte[0].y, 15100);
    EXPECT_EQ(seite(1).klartext(), "Seite 2");
    EXPECT_EQ(seite(1).linien.size(), 1u);
}

// 10 pt Courier New takes 227 twips a line: 71 lines fit the 16118 twips of the page (the 71st
// ends at 16117), the 72nd starts the second page at the top, in its column.
TEST_F(Druckermodell, ZeileUeberDemUnterenRandBeginntEineNeueSeite) {
    Drucker& d = drucker();
    ASSERT_EQ(d.texthoehe(), 227);
    for (int i = 1; i <= 100; ++i) d.drucken({Tab(5), "Zeile " + std::to_string(i)});
    ASSERT_TRUE(d.dokumentbeenden().ok);
    const auto& seiten = aufzeichnung().auftraege().at(0).seiten;
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_EQ(seiten[0].texte.size(), 71u);
    EXPECT_EQ(seiten[0].texte.back().y, 70 * 227);
    EXPECT_EQ(seiten[1].texte.size(), 29u);
    EXPECT_EQ(seiten[1].texte.front().text, "Zeile 72");
    EXPECT_EQ(seiten[1].texte.front().y, 0);
    EXPECT_EQ(seiten[1].texte.front().x, 4 * 120);
}

// A report that ejects its own pages before the bottom gets no extra page, also when its last
// line ends exactly at the bottom.
TEST_F(Druckermodell, EigeneSeitenumbruecheBleibenUnberuehrt) {
    Drucker& d = drucker();
    for (int seite = 0; seite < 3; ++seite) {
        if (seite > 0) d.neueseite();
        for (int i = 0; i < 71; ++i) d.drucken({"x"});
    }
    ASSERT_TRUE(d.dokumentbeenden().ok);
    const auto& seiten = aufzeichnung().auftraege().at(0).seiten;
    ASSERT_EQ(seiten.size(), 3u);
    for (const auto& s : seiten) EXPECT_EQ(s.texte.size(), 71u);
}

TEST_F(Druckermodell, FehlerWerdenAmEndeGemeldetNieAlsErfolg) {
    aufzeichnung().fehlerbeimbeginn = "Es ist kein Drucker eingerichtet.";
    drucker().drucken({"Text"});
    auto e = drucker().dokumentbeenden();
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.meldung, "Es ist kein Drucker eingerichtet.");
    EXPECT_TRUE(aufzeichnung().auftraege().empty());

    aufzeichnung().fehlerbeimbeginn.reset();
    aufzeichnung().fehlerbeimende = "Die Druckdatei konnte nicht geschrieben werden.";
    drucker().drucken({"Text"});
    EXPECT_FALSE(drucker().dokumentbeenden().ok);

    aufzeichnung().fehlerbeimende.reset();
    EXPECT_TRUE(drucker().dokumentbeenden().ok);  // no output, no job, nothing to report
}

TEST_F(Druckermodell, FensterdruckPasstDasBildAufDieSeite) {
    formularanmelden("breit", [](Formular& f) {
        f.rahmenstilsetzen(0);
        f.lagesetzen(0, 0, 30000, 6000);  // wider than a landscape page
    });
    drucker().ausrichtungsetzen(Ausrichtung::querformat);
    formulardrucken(formular("breit"));
    ASSERT_TRUE(drucker().dokumentbeenden().ok);
    const Druckbild& b = seite(0).bilder.at(0);
    EXPECT_EQ(b.pixelbreite, pixelaustwips(30000));
    EXPECT_LE(b.breite, drucker().seitenbreite());
    EXPECT_NEAR(static_cast<double>(b.breite) / b.hoehe, 5.0, 0.05);
    alleformulareentladen();
}

TEST_F(Druckermodell, QuerformatTauschtDieSeitenmasse) {
    drucker().ausrichtungsetzen(Ausrichtung::querformat);
    EXPECT_GT(drucker().seitenbreite(), drucker().seitenhoehe());
}

TEST_F(Druckermodell, SerieIstEinAuftragMitJedemDokumentAufNeuerSeite) {
    Drucker& d = drucker();
    {
        Druckserie serie(d);
        for (int i = 1; i <= 3; ++i) {
            d.ausrichtungsetzen(i == 2 ? Ausrichtung::querformat : Ausrichtung::hochformat);
            d.drucken({Tab(9), "Dokument " + std::to_string(i)});
            EXPECT_TRUE(d.dokumentbeenden().ok);
            EXPECT_TRUE(aufzeichnung().auftraege().empty());  // the job stays open
        }
        EXPECT_TRUE(serie.beenden().ok);
    }
    ASSERT_EQ(aufzeichnung().auftraege().size(), 1u);
    const Druckauftrag& a = aufzeichnung().auftraege()[0];
    ASSERT_EQ(a.seiten.size(), 3u);
    EXPECT_EQ(a.dokumentanfaenge, (std::vector<size_t>{0, 1, 2}));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(a.seiten[i].klartext(), "Dokument " + std::to_string(i + 1));
        EXPECT_EQ(a.seiten[i].texte[0].y, 0);  // top left of its page
        EXPECT_EQ(a.seiten[i].ausrichtung, i == 1 ? Ausrichtung::querformat : Ausrichtung::hochformat);
    }
    // Outside the series every document is its own job again.
    d.drucken({"allein"});
    EXPECT_TRUE(d.dokumentbeenden().ok);
    EXPECT_EQ(aufzeichnung().auftraege().size(), 2u);
}

TEST_F(Druckermodell, SerieNachFehlerZeichnetNichtsMehrUndMeldetIhn) {
    Drucker& d = drucker();
    aufzeichnung().fehlerbeimende = "Die Druckdatei konnte nicht geschrieben werden.";
    {
        Druckserie serie(d);
        d.drucken({"eins"});
        EXPECT_TRUE(d.dokumentbeenden().ok);
        Druckergebnis e = serie.beenden();
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.meldung, "Die Druckdatei konnte nicht geschrieben werden.");
    }
    aufzeichnung().fehlerbeimende.reset();
    aufzeichnung().hoechstedokumente = 2;  // the printer goes away at the third document
    {
        Druckserie serie(d);
        for (const char* text : {"eins", "zwei"}) {
            d.drucken({text});
            EXPECT_TRUE(d.dokumentbeenden().ok);
        }
        d.drucken({"drei"});
        Druckergebnis e = d.dokumentbeenden();
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.meldung, "Der Drucker hat das nächste Dokument nicht angenommen.");
        d.drucken({"vier"});  // nothing more is drawn, the failure stays
        EXPECT_FALSE(d.dokumentbeenden().ok);
        // The destructor closes the series when the caller does not.
    }
    aufzeichnung().hoechstedokumente = 0;
    EXPECT_FALSE(d.inserie());
    EXPECT_TRUE(aufzeichnung().auftraege().empty());
    d.drucken({"danach"});
    EXPECT_TRUE(d.dokumentbeenden().ok);
    EXPECT_EQ(aufzeichnung().auftraege().size(), 1u);
}

// An eject is carried out by the next output: a report that ejects after its last line and then
// ends, alone or inside a series, leaves no empty sheet; an eject followed by text does turn the
// page, and one followed by a line alone does too.
TEST_F(Druckermodell, AuswurfWirktErstMitDerNaechstenAusgabe) {
    Drucker& d = drucker();
    d.drucken({"eins"});
    d.neueseite();
    EXPECT_EQ(d.y(), 0);
    ASSERT_TRUE(d.dokumentbeenden().ok);
    {
        Druckserie serie(d);
        d.drucken({"zwei"});
        d.neueseite();
        d.linie(0, 100, 1000, 100);
        d.neueseite();
        EXPECT_TRUE(d.dokumentbeenden().ok);
        d.drucken({"drei"});
        d.neueseite();
        d.neueseite();
        EXPECT_TRUE(serie.beenden().ok);
    }
    ASSERT_EQ(aufzeichnung().auftraege().size(), 2u);
    EXPECT_EQ(aufzeichnung().auftraege()[0].seiten.size(), 1u);
    const Druckauftrag& a = aufzeichnung().auftraege()[1];
    ASSERT_EQ(a.seiten.size(), 3u);
    EXPECT_EQ(a.seiten[0].klartext(), "zwei");
    EXPECT_EQ(a.seiten[1].linien.size(), 1u);
    EXPECT_EQ(a.seiten[2].klartext(), "drei");
    EXPECT_EQ(a.dokumentanfaenge, (std::vector<size_t>{0, 2}));
}

// A struck-through figure keeps its stroke in the recording, and only that figure has it.
TEST_F(Druckermodell, DurchgestrichenBleibtBeimText) {
    Drucker& d = drucker();
    d.schriftsetzen({"arial", 12, true});
    d.drucken("(");
    d.durchgestrichensetzen(true);
    d.drucken("17");
    d.durchgestrichensetzen(false);
    d.drucken(")");
    d.zeilenende();
    ASSERT_TRUE(d.dokumentbeenden().ok);
    const auto& texte = seite(0).texte;
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_FALSE(texte[0].schrift.durchgestrichen);
    EXPECT_TRUE(texte[1].schrift.durchgestrichen);
    EXPECT_EQ(texte[1].text, "17");
    EXPECT_FALSE(texte[2].schrift.durchgestrichen);
    EXPECT_TRUE(texte[1].schrift.fett);
}

}  // namespace
}  // namespace soldara
