// A case whose pay-table row is missing is not computed with a basic pay of 0 in silence: the
// month shown says so once, and recalculating all cases names such cases in one message.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "calc/fortschreibung.h"
#include "common/stammsatz.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "platform/fenster.h"
#include "storage/fallbestand.h"
#include "programmfixture.h"
#include "testhilfe/gitterklick.h"
#include "storage/jahresabschluss.h"

namespace soldara {
namespace {

constexpr const char* meldetext = "Derzeit sind für dieses Dienstverhältnis noch keine Tariftabellen verfügbar.";

class Tabellenmeldung : public test::Programmtest {
protected:
    // A TVöD employee of the municipalities in Niedersachsen, or a federal civil servant in A 9.
    static void tvoed(int) {
        Fallkopf[2] = 9;
        Fallkopf[4] = 12;
        Fallkopf[5] = 8;
        Fallkopf[7] = 3;
    }
    static void bundA9(int) {
        Fallkopf[2] = 3;
        Fallkopf[4] = 0;
        Fallkopf[5] = 7;
        Fallkopf[7] = 3;
    }
    // The TVöD row of the year is empty, as the shipped tables leave it.
    void tvoedzeileleeren() {
        fallwaehlen(1);
        monatzeigen(1);
        tarifzeileschreiben(Tarifsatz{});
    }
    // The message boxes shown so far whose text contains `teil`.
    std::vector<Dialogaufruf> meldungen(const std::string& teil) const {
        std::vector<Dialogaufruf> gefunden;
        for (const Dialogaufruf& a : dialogskript().protokoll())
            if (a.text.find(teil) != std::string::npos) gefunden.push_back(a);
        return gefunden;
    }
};

// Shown once per employment and year: a second display, a recalculation, another month, the first
// one shown again, the case shown again after another and a second case of the same employment
// say nothing more; another pay scheme says it anew. The federal case has its row.
TEST_F(Tabellenmeldung, TvoedOhneTabelleBundA9Nicht) {
    fallerfassen(1, tvoed);
    fallerfassen(2, bundA9);
    fallerfassen(3, tvoed);
    tvoedzeileleeren();
    ASSERT_TRUE(meldungen("Tariftabellen").empty());
    fallwaehlen(2);
    monatzeigen(3);
    EXPECT_GT(monatssatzvon(2, 3).zeilen[7], 0);

    // Two notices and no more: a third box would find no answer and fail the test.
    for (int i = 0; i < 2; ++i) dialogskript().antworten(Antwort::ok, meldetext);
    fallwaehlen(1);
    monatzeigen(3);
    ASSERT_EQ(meldungen(meldetext).size(), 1u);
    EXPECT_EQ(meldungen(meldetext)[0].titel, "Sorry ... ");
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[7], 0);
    aenderungscode = 0;
    monatneuberechnen();
    EXPECT_EQ(meldungen(meldetext).size(), 1u);
    for (int monat : {4, 12, 3}) {
        monatzeigen(monat);
        EXPECT_EQ(meldungen(meldetext).size(), 1u) << monat;
    }
    fallwaehlen(2);
    fallwaehlen(1);
    monatzeigen(5);
    EXPECT_EQ(meldungen(meldetext).size(), 1u);
    for (int fall : {3, 2, 3, 1}) {
        fallwaehlen(fall);
        monatzeigen(fall == 3 ? 7 : 5);
        EXPECT_EQ(meldungen(meldetext).size(), 1u) << fall;
    }
    // Another employment of the same month, also without a row, is told anew.
    Fallkopf[4] = 11;
    tarifzeileschreiben(Tarifsatz{});
    aenderungscode = 104;
    monatneuberechnen();
    EXPECT_EQ(meldungen(meldetext).size(), 2u);
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// Choosing TVöD in the option box tells once, when the sheet shows the result, not while the
// choice still holds the window's redraw.
TEST_F(Tabellenmeldung, WahlImAuswahlfeldMeldetEinmalNachDemNeuzeichnen) {
    struct Boxen : Dialogskript {
        std::vector<std::pair<std::string, bool>> gezeigt;  // text, redraw held
        Antwort meldung(const Dialogaufruf& a) override {
            gezeigt.emplace_back(a.text, Neuzeichnensperre::aktiv());
            return Antwort::ok;
        }
    } boxen;
    fallwaehlen(1);
    monatzeigen(3);
    Fallkopf[2] = 9;
    Fallkopf[4] = 12;
    for (int gruppe = 0; gruppe <= 25; ++gruppe) {
        Fallkopf[5] = static_cast<int16_t>(gruppe);
        tarifzeileschreiben(Tarifsatz{});
    }
    fallwaehlen(2);
    monatzeigen(3);
    Fallkopf[2] = 9;
    dialogdienstsetzen(&boxen);
    Fallkopf[4] = 12;
    zeilenwahl = 4;
    auswahlanwenden();
    dialogdienstsetzen(nullptr);
    int gesagt = 0;
    for (const auto& [text, gehalten] : boxen.gezeigt) {
        if (text != meldetext) continue;
        ++gesagt;
        EXPECT_FALSE(gehalten);
    }
    EXPECT_EQ(gesagt, 1);
}

// Recalculating all cases tells no month on its way and names the cases without tables at its end
// in one message; the case shown afterwards adds none of its own.
TEST_F(Tabellenmeldung, AlleFaelleNeuBerechnenNenntDieFaelle) {
    fallerfassen(1, tvoed);
    fallerfassen(2, bundA9);
    fallerfassen(3, tvoed);
    fallerfassen(4, bundA9);
    tvoedzeileleeren();
    dialogskript().antworten(Antwort::ok, "Neuberechnen");
    dialogskript().antworten(Antwort::ok, "noch keine Tariftabellen");
    allefaelleneuberechnen();
    const auto gesagt = meldungen("noch keine Tariftabellen");
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_EQ(gesagt[0].titel, "Hinweis");
    EXPECT_EQ(gesagt[0].text,
              "Derzeit sind für die Dienstverhältnisse dieser Personalfälle noch keine Tariftabellen verfügbar:\r"
              "Fall 1: Personalfall 1\rFall 3: Personalfall 3");
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// Ordering the names on their page shows one case after another behind the list: none of them
// is told then. The case the sheet shows once the page is left is told as any case shown; Berta
// works in another Land than Anton, another employment without tables.
TEST_F(Tabellenmeldung, NamenOrdnenMeldetNichts) {
    for (const auto& [fall, name, land] : {std::tuple{1, "Berta", 10}, std::tuple{2, "Anton", 9}})
        fallerfassen(fall, [name, land](int monat) {
            tvoed(monat);
            Fallkopf[2] = static_cast<int16_t>(land);
            stammsatz.fallname = name;
        });
    reservesichern();
    for (int fall : {1, 2}) {
        fallwaehlen(fall);
        monatzeigen(1);
        tarifzeileschreiben(Tarifsatz{});
    }
    ASSERT_TRUE(meldungen("Tariftabellen").empty());
    dialogskript().antworten(Antwort::ok, meldetext);
    fallwaehlen(2);
    monatzeigen(1);
    ASSERT_EQ(meldungen(meldetext).size(), 1u);

    hauptdienste.tablettseitezeigen(150);
    ASSERT_EQ(seitencode, 150);
    tablett().steuer("SSCommand1").klicken();  // nach oben: case 2 becomes case 1
    ASSERT_EQ(fallnummer, 1);
    tablett().steuer("SSCommand2").klicken();  // nach unten
    tablett().steuer("SSCommand6").klicken();  // alle sortieren
    EXPECT_EQ(meldungen(meldetext).size(), 1u);

    dialogskript().antworten(Antwort::ok, meldetext);
    tablett().steuer("SSCommand3").klicken();  // schließen: case 1 shown for itself
    EXPECT_EQ(meldungen(meldetext).size(), 2u);
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// A year without any pay tables on a 1024 x 768 screen: choosing a pay scheme tells that the
// tables are missing over the sheet, below the month tabs and the year and level buttons, which
// the clerk's next click is for; the main window lies on the screen; that click takes the notice
// away.
TEST_F(Tabellenmeldung, FehlendeTabellenLassenMonateUndRahmenFrei) {
    programmbeenden();
    bildschirmgroessesetzen(1024 * 15, 768 * 15);
    programmstarten(2008);
    fallwaehlen(1);
    monatzeigen(1);
    Formular& haupt = formular("form1");
    haupt.steuer("z", 4).klicken();
    ASSERT_TRUE(haupt.steuer("Kcombo").sichtbar());
    test::gitterzeileklicken(haupt.steuer("zgrid"), 12);
    ASSERT_EQ(Fallkopf[4], 12);
    ASSERT_TRUE(formulargeladen("Tablett") && tablett().sichtbar());
    EXPECT_NE(tablett().steuer("zeile", 0).beschriftung().find("keine Tariftabellen"), std::string::npos);

    EXPECT_GE(haupt.oben(), 0);
    EXPECT_LE(haupt.oben() + haupt.hoehe(), bildschirmhoehe());
    EXPECT_LE(haupt.links() + haupt.breite(), bildschirmbreite());
    const Steuerelement& monate = haupt.steuer("Abereich", 12);
    const int32_t monateunten = haupt.innenoben() + monate.formoben() + monate.hoehe();
    EXPECT_GE(tablett().oben(), monateunten) << "die Monatsreiter endeten bei " << monateunten;
    EXPECT_LE(tablett().oben() + tablett().hoehe(), haupt.innenoben() + haupt.innenhoehe());

    haupt.aktivieren();
    EXPECT_FALSE(formulargeladen("Tablett"));
}

}  // namespace
}  // namespace soldara
