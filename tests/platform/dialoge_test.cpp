// Message and input boxes answered by the script; unexpected boxes are caught.

#include <optional>
#include <string>
#include <vector>

#include "testhilfe/fensterprobe.h"

namespace soldara {
namespace {

// Adds nothing to Fensterprobe; the separate name only groups the tests that answer their boxes
// through skript().
class Dialoge : public test::Fensterprobe {};

TEST_F(Dialoge, AntwortenKommenDerReiheNachUndWerdenProtokolliert) {
    // Answers are used up in the order they are queued. The text given with an answer has to occur
    // in the question, as "löschen" does here; nullopt plays a cancelled input, which eingabe
    // returns as an empty string.
    skript().antworten(Antwort::ja, "löschen").eingeben("Kasse 3").eingeben(std::nullopt);
    EXPECT_EQ(meldung("Wollen Sie den Fall löschen?", Knoepfe::janein, Symbol::frage, "Löschen"), Antwort::ja);
    EXPECT_EQ(eingabe("Name der Kasse:", "", "Kasse"), "Kasse 3");
    EXPECT_EQ(eingabe("Noch einmal:"), "");  // cancelled
    ASSERT_EQ(skript().protokoll().size(), 3u);
    EXPECT_EQ(skript().protokoll()[0].titel, "Löschen");
    EXPECT_EQ(skript().protokoll()[1].titel, anwendungstitel);  // the default title
    // The record keeps the default that was offered, not the "Kasse 3" the script typed.
    EXPECT_EQ(skript().protokoll()[1].vorgabe, "Kasse");
}

TEST_F(Dialoge, UnerwarteteMeldungIstEinFehlerMitVorsichtigerAntwort) {
    std::vector<std::string> fehler;
    skript().fehlerhook = [&](const std::string& f) { fehler.push_back(f); };
    // With nothing queued, the box reports an error and still returns the answer that commits to
    // nothing: nein here, abbrechen where the box has that button.
    EXPECT_EQ(meldung("Alles löschen?", Knoepfe::janein), Antwort::nein);
    EXPECT_EQ(meldung("Speichern?", Knoepfe::janeinabbrechen), Antwort::abbrechen);
    // "Drucker" does not occur in the message below, so the queued answer does not fit and the
    // third error names the awaited text.
    skript().antworten(Antwort::ok, "Drucker");
    meldung("Die Datei fehlt.");  // the script waited for another text
    ASSERT_EQ(fehler.size(), 3u);
    EXPECT_NE(fehler[0].find("Alles löschen?"), std::string::npos);
    EXPECT_NE(fehler[2].find("Drucker"), std::string::npos);
}

// The button Enter presses: the one the question names when the box has it, else the first;
// the script's Enter answers with it.
TEST_F(Dialoge, EnterDruecktDenVorgabeknopf) {
    struct Fall {
        Knoepfe knoepfe;
        std::optional<Antwort> gewuenscht;
        Antwort vorgabe;
    };
    // A wish counts only if the box has that button: abbrechen on janein falls back to ja, the
    // first button, while on janeinabbrechen it holds.
    const Fall faelle[] = {
        {Knoepfe::ok, std::nullopt, Antwort::ok},
        {Knoepfe::ok, Antwort::nein, Antwort::ok},
        {Knoepfe::okabbrechen, std::nullopt, Antwort::ok},
        {Knoepfe::okabbrechen, Antwort::abbrechen, Antwort::abbrechen},
        {Knoepfe::janein, std::nullopt, Antwort::ja},
        {Knoepfe::janein, Antwort::nein, Antwort::nein},
        {Knoepfe::janein, Antwort::abbrechen, Antwort::ja},
        {Knoepfe::janeinabbrechen, Antwort::nein, Antwort::nein},
        {Knoepfe::janeinabbrechen, Antwort::abbrechen, Antwort::abbrechen},
    };
    for (const Fall& f : faelle) {
        skript().eingabetaste("Frage");
        EXPECT_EQ(meldung("Frage", "Titel", f.knoepfe, Symbol::frage, f.gewuenscht), f.vorgabe) << static_cast<int>(f.knoepfe);
        EXPECT_EQ(skript().protokoll().back().vorgabeantwort, f.vorgabe);
    }
    // Each pass queued one Enter and used it, so none may be left over.
    EXPECT_EQ(skript().offen(), 0u);
}

TEST_F(Dialoge, WaehlerAusDemSkript) {
    // A cancelled colour choice comes back as nullopt, which keeps it distinct from every real
    // colour, including black with the value 0.
    skript().ordner("/tmp/daten").farbe(std::nullopt).druckereinrichtung(true);
    EXPECT_EQ(ordnerwaehlen("Speicherort wählen"), std::optional<std::string>("/tmp/daten"));
    EXPECT_EQ(farbewaehlen(grundfarbe(12)), std::nullopt);
    EXPECT_TRUE(druckereinrichten());
}

TEST_F(Dialoge, VergessenesModalesFensterWirdGeschlossenUndGemeldet) {
    std::vector<std::string> fehler;
    skript().fehlerhook = [&](const std::string& f) { fehler.push_back(f); };
    formularanmelden("offen", [](Formular&) {});
    // The modal step leaves the window open. zeigen must still return, with the window closed and
    // exactly one error reported, or the test would hang.
    skript().modal("offen", [](Formular&) {});
    formular("offen").zeigen(Anzeigeart::modal);
    EXPECT_FALSE(formular("offen").sichtbar());
    EXPECT_EQ(fehler.size(), 1u);
}

TEST(Farben, GrundpaletteUndSystemfarben) {
    EXPECT_EQ(grundfarbe(12), rgbfarbe(255, 0, 0));
    EXPECT_EQ(grundfarbe(14), rgbfarbe(255, 255, 0));
    EXPECT_EQ(grundfarbe(7), rgbfarbe(192, 192, 192));
    // An index past the last palette entry, 15, gives 0.
    EXPECT_EQ(grundfarbe(16), 0);
    // 14737632 is 0xE0E0E0, a plain colour that passes through as 224 in each channel; the system
    // colour below is resolved to a fixed value instead.
    EXPECT_EQ(farbeaufloesen(14737632), rgbfarbe(224, 224, 224));
    EXPECT_EQ(farbeaufloesen(systemfarbe_knopfflaeche), rgbfarbe(240, 240, 240));
}

}  // namespace
}  // namespace soldara
