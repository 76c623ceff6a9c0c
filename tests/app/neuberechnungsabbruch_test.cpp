// "Alle Fälle neu durchrechnen" failing at a file call in the assembled program: every case stays
// as stored, and the main window stays on the case and the month it showed, as after a
// recalculation that succeeds. The case where the loop stopped is not left in the working state,
// where the next display would show it and compute and save its month.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/altoderneu.h"
#include "common/arbeitsstand.h"
#include "mainwindow/form1.h"
#include "platform/dialoge.h"
#include "programmfixture.h"
#include "storage/falldateien.h"
#include "storage/jahresabschluss.h"
#include "testhilfe/dateistoerung.h"

namespace soldara {
namespace {

class Neuberechnungsabbruch : public test::Programmtest {
protected:
    // Cases 1 to 3; case 2 as the clerk picks it, in the case-number field, April shown. Returns
    // the file calls of a recalculation of all cases from there.
    int faelleundaufrufe() {
        for (int fall = 1; fall <= 3; ++fall)
            fallerfassen(fall, [fall](int) { test::optionwaehlen(7, fall); });
        form1().steuer("tdbnumber1").textsetzen("2");
        EXPECT_EQ(fallnummer, 2);
        form1().steuer("mon", 3).klicken();
        test::Dateistoerung stoerung;
        stoerung.zaehlen();
        dialogskript().antworten(Antwort::ok, "Neuberechnen");
        allefaelleneuberechnen();
        stoerung.aus();
        return stoerung.aufrufe;
    }
    // A recalculation of all cases whose file call `k` fails; the titles of the boxes it showed.
    static std::set<std::string> neuberechnenmitfehler(test::Dateistoerung& stoerung, int k) {
        dialogskript().zuruecksetzen();
        dialogskript().antworten(Antwort::ok, "Neuberechnen");
        dialogskript().fehlerhook = nullptr;
        stoerung.fehlerbei([](Dateiaufruf) { return true; }, k);
        allefaelleneuberechnen();
        stoerung.aus();
        std::set<std::string> titel;
        for (const auto& m : dialogskript().protokoll()) titel.insert(m.titel);
        return titel;
    }
    // The main window on case 2, April, as the clerk had it.
    static void fall2imapril(const std::string& stelle) {
        EXPECT_EQ(fallnummer, 2) << stelle;
        EXPECT_EQ(Fallkopf[20], 3) << stelle;
        EXPECT_EQ(monatsnummer, 4) << stelle;
        EXPECT_EQ(form1().steuer("tdbnumber1").wert(), 2) << stelle;
        EXPECT_EQ(form1().steuer("z", 0).beschriftung(), fallnamen[1]) << stelle;
        EXPECT_EQ(Fallkopf[7], 2) << stelle;
    }
};

TEST_F(Neuberechnungsabbruch, HauptfensterBleibtAufDemGezeigtenFallUndMonat) {
    const int aufrufe = faelleundaufrufe();
    ASSERT_EQ(fallnummer, 2);
    ASSERT_EQ(Fallkopf[20], 3);
    test::Dateistoerung stoerung;
    const auto vorher = test::fallstand(benutzer());
    // Sixteen of its calls, from the working versions' set-up through the loop to the swap.
    int fehlschlaege = 0;
    for (int i = 0; i < 16; ++i) {
        const int k = 1 + i * (aufrufe - 1) / 15;
        const auto titel = neuberechnenmitfehler(stoerung, k);
        const bool gemeldet = titel.contains("Dateifehler"), abgeschlossen = titel.contains("Vorgang abgeschlossen");
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        if (!gemeldet || abgeschlossen) continue;
        ++fehlschlaege;
        const std::string stelle = "Fehler bei Aufruf " + std::to_string(k) + " (" + stoerung.fehlerpfad + ")";
        EXPECT_EQ(test::standunterschied(test::fallstand(benutzer()), vorher), "") << stelle;
        fall2imapril(stelle);
        // The next display shows the same case's May and changes nothing stored.
        form1().steuer("mon", 4).klicken();
        EXPECT_EQ(fallnummer, 2) << stelle;
        EXPECT_EQ(test::standunterschied(test::fallstand(benutzer()), vorher), "") << stelle;
        form1().steuer("mon", 3).klicken();
    }
    EXPECT_GT(fehlschlaege, 3);
}

// A recalculation that is complete but whose tidying after the swap failed ("Vorgang
// abgeschlossen") shows the case and the month the clerk had, as after one that succeeded.
TEST_F(Neuberechnungsabbruch, NachFehlgeschlagenemAufraeumenAufDemGezeigtenFallUndMonat) {
    const int aufrufe = faelleundaufrufe();
    test::Dateistoerung stoerung;
    // The swap and what follows it are the last calls.
    int abgeschlossen = 0;
    for (int k = std::max(1, aufrufe - 60); k <= aufrufe; ++k) {
        const bool fertig = neuberechnenmitfehler(stoerung, k).contains("Vorgang abgeschlossen");
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        if (!fertig) continue;
        ++abgeschlossen;
        const std::string stelle = "Fehler bei Aufruf " + std::to_string(k) + " (" + stoerung.fehlerpfad + ")";
        EXPECT_TRUE(arbeitsdateienbereit()) << stelle;
        fall2imapril(stelle);
    }
    EXPECT_GT(abgeschlossen, 0);
}

}  // namespace
}  // namespace soldara
