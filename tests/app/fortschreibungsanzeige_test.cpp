// A change typed into January and carried into the later months: the sheet is drawn once, when
// the carry is done, and shows the month typed into with the change in place; the window hears of
// no month computed behind it, and the months are those typed by hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Fortschreibungsanzeige : public test::Programmtest {
protected:
    void TearDown() override {
        folgemonate = true;
        test::Programmtest::TearDown();
    }
    // What the clerk sees of the main window: every control's text, caption, visibility and colour.
    static std::vector<std::string> blatt() {
        std::vector<std::string> zeilen;
        for (Steuerelement* s : form1().steuerelemente())
            zeilen.push_back(s->name() + "(" + std::to_string(s->index()) + ") '" + s->text() + "' '" + s->beschriftung() +
                             "' " + (s->sichtbar() ? "an " : "aus ") + std::to_string(s->vordergrundfarbe()));
        return zeilen;
    }
};

TEST_F(Fortschreibungsanzeige, BlattEinmalNachDemUebertrag) {
    fallerfassen(1, [](int) {});
    // The sheet's drawing of a recalculated month, counted where the program registered it.
    int gezeichnet = 0;
    const auto zeichnen = rechendienste.rechenblattanzeigen;
    ASSERT_TRUE(zeichnen);
    rechendienste.rechenblattanzeigen = [&] {
        ++gezeichnet;
        zeichnen();
    };
    for (bool folge : {true, false}) {
        folgemonate = folge;
        fallwaehlen(1);
        monatzeigen(1);
        gezeichnet = 0;
        const std::string betrag = folge ? "265,00" : "270,00";
        test::blattfeldeingeben(12, betrag);
        EXPECT_EQ(gezeichnet, 1) << (folge ? "mit" : "ohne") << " Folgemonate";
        // What the sheet shows is January with the change, not the last month carried into.
        EXPECT_EQ(Fallkopf[20], 0);
        EXPECT_EQ(form1().steuer("t", 12).text(), betrag);
        EXPECT_EQ(monatssatzvon(1, 1).zeilen[12], folge ? 26500 : 27000);
        EXPECT_EQ(monatssatzvon(1, 7).zeilen[12], 26500) << "carried into July only with the later months";
    }
    rechendienste.rechenblattanzeigen = zeichnen;
}

// The main window shows one month: its hooks are called for that month only, not for the eleven
// months a change is carried into behind it (the flat church-tax caption was set for each).
TEST_F(Fortschreibungsanzeige, FensterHoertNurVomGezeigtenMonat) {
    fallerfassen(1, [](int) {});
    fallwaehlen(1);
    monatzeigen(1);
    std::vector<std::string> fremd;
    int kirchensteuertexte = 0;
    Rechendienste gemerkt = rechendienste;
    auto zaehlen = [&](const char* name) {
        if (Fallkopf[20] != 0) fremd.push_back(std::string(name) + " im Monat " + std::to_string(Fallkopf[20] + 1));
    };
    rechendienste.rechenblattanzeigen = [&] { zaehlen("Blatt"); gemerkt.rechenblattanzeigen(); };
    rechendienste.pauschalkirchensteueranzeigen = [&](const std::string& text) {
        ++kirchensteuertexte;
        zaehlen("Kirchensteuersatz");
        gemerkt.pauschalkirchensteueranzeigen(text);
    };
    rechendienste.auswahllisteladen = [&](int zeile) { zaehlen("Auswahlliste"); gemerkt.auswahllisteladen(zeile); };
    rechendienste.statuszeilezeigen = [&](const std::string& text) { zaehlen("Statuszeile"); gemerkt.statuszeilezeigen(text); };
    test::blattfeldeingeben(12, "265,00");
    rechendienste = gemerkt;
    EXPECT_TRUE(fremd.empty()) << fremd.size() << " Aufrufe, zuerst: " << fremd.front();
    EXPECT_GT(kirchensteuertexte, 0) << "the shown month names its rate";
    EXPECT_EQ(monatssatzvon(1, 12).zeilen[12], 26500);
}

// The carry gives every month what the clerk gets by typing the amount into each month by hand,
// and leaves the sheet as showing January afresh draws it.
TEST_F(Fortschreibungsanzeige, UebertragWieVonHand) {
    fallerfassen(1, [](int) {});
    fallerfassen(2, [](int) {});
    fallwaehlen(1);
    monatzeigen(1);
    test::blattfeldeingeben(12, "265,00");
    const std::vector<std::string> nachuebertrag = blatt();
    monatzeigen(2);
    monatzeigen(1);
    EXPECT_EQ(blatt(), nachuebertrag);

    folgemonate = false;
    fallwaehlen(2);
    for (int monat = 1; monat <= 12; ++monat) {
        monatzeigen(monat);
        test::blattfeldeingeben(12, "265,00");
    }
    for (int monat = 1; monat <= 12; ++monat)
        EXPECT_EQ(test::monatsunterschied(monatsbytes(1, monat), monatsbytes(2, monat)), "") << "Monat " << monat;
}

// A month's save that fails on the way ends the run through the later months all the same: the
// next change's rules and captions speak again. No month keeps the change (the carry is stored
// whole or not at all).
TEST_F(Fortschreibungsanzeige, FehlgeschlagenerUebertragEndetDenLauf) {
    fallerfassen(1, [](int) {});
    fallwaehlen(1);
    monatzeigen(1);
    const std::string juni = falldateiname(arbeitsjahr, arbeitsebene, 6);
    dateiaufrufpruefung = [&](Dateiaufruf art, const std::filesystem::path& pfad) {
        // The month's record is written in place into its file once the record journal is down.
        if (art == Dateiaufruf::schreiben && pfad.filename() == juni) throw Dateifehler("Datenträger voll");
        return true;
    };
    dialogskript().antworten(Antwort::ok, "Datenträger voll");
    test::blattfeldeingeben(12, "265,00");
    dateiaufrufpruefung = nullptr;
    EXPECT_EQ(dialogskript().offen(), 0u) << "the failed save is told";
    EXPECT_EQ(folgemonatslauf, 0);
    for (int monat : {1, 5, 12}) EXPECT_EQ(monatssatzvon(1, monat).zeilen[12], 0) << "no month keeps the change: " << monat;
}

}  // namespace
}  // namespace soldara
