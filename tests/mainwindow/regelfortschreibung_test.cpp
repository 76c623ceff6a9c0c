// A choice carried into the later months of a case stored in a real user folder, with the hooks
// the program registers.
#include <gtest/gtest.h>

#include "calc/dienste.h"
#include "calc/fortschreibung.h"
#include "calc/kvcode.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "calc/steuerberechnung.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "mainwindow/auswahlstand.h"
#include "mainwindow/regeln.h"
#include "platform/dialoge.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresvorgaben.h"
#include "storage/programmstart.h"
#include "storage/speicherdienste.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

// Works without the main window: it opens a user folder in a temporary directory, loads case 1 for
// January 2011, and lets each test make choices through waehlen and read the stored months back
// with monatsauszuglesen.
class Regelfortschreibung : public ::testing::Test {
protected:
    void SetUp() override {
        alledateienschliessen();
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        monatsstandzuruecksetzen();
        auswahlstandzuruecksetzen();
        // Both service tables are emptied before the registrations below, so no hook of an earlier
        // test stays in them and none of the new ones is wiped.
        rechendienste = Rechendienste{};
        speicherdienste = Speicherdienste{};
        speicherdiensteverbinden();
        jahresvorgabendiensteanmelden();
        steuerschrittregistrieren();
        svschritteregistrieren();
        auswahlregistrieren();
        korrekturenfaellig = -1;
        datenpfad = ordner.pfad().string() + "/";
        programmpfad = datenpfad;
        benutzerordner = "User001";
        benutzernummer = 1;
        arbeitsjahr = 2011;
        arbeitsebene = 0;
        monatsnummer = 1;
        fallnummer = 1;
        fallanzahl = 1;
        // The user folder has to exist before the working files are opened in it.
        std::filesystem::create_directories(benutzerpfad());
        dialogskript().zuruecksetzen();
        // An error reported by the dialog script fails the running test; TearDown takes the hook
        // out again.
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        arbeitsdateienoeffnen();
        einstellungenladen();
        // Set a second time after the settings are loaded, so that the case is read for 2011 at
        // level 0 whatever the settings held.
        arbeitsjahr = 2011;
        arbeitsebene = 0;
        vorlagefallladen();
        fallnamenladen();
        fallmonatladen();
        folgemonate = true;
        tarifefehlen = 0;
    }
    void TearDown() override {
        // The files are closed here because the temporary folder is a member and is destroyed only
        // after TearDown.
        alledateienschliessen();
        dialogskript().fehlerhook = nullptr;
        dialogskript().zuruecksetzen();
        rechendienste = Rechendienste{};
        speicherdienste = Speicherdienste{};
    }

    // The month is loaded, the option stored and its rule run, then recalculated and carried on,
    // as a choice on the sheet does.
    static void waehlen(int monat, int zeile, int wert) {
        // fallmonatladen takes no argument and works from monatsnummer, so the month is set before
        // it; the option is stored after it, or loading would overwrite the choice.
        monatsnummer = monat;
        fallmonatladen();
        // Element 20 counts months from zero: March is monat 3 and stored as 2.
        Fallkopf[20] = static_cast<int16_t>(monat - 1);
        Fallkopf[static_cast<size_t>(zeile)] = static_cast<int16_t>(wert);
        regelzeileanwenden(zeile);
        // The change code is 100 plus the row, so a choice in row 4 gives 104. It is set after the
        // rule has run and before the recalculation.
        aenderungscode = 100 + zeile;
        aenderungswert = static_cast<int16_t>(wert);
        monatneuberechnen();
    }

    test::Tempordner ordner;
};

TEST_F(Regelfortschreibung, SchemaImMaerzErreichtAprilBisDezember) {
    // Gives the same rate to all twelve months; the copy taken next shows at the end that neither
    // change of scheme altered the table.
    for (int m = 0; m < 12; ++m) kvsatztabelle[0][static_cast<size_t>(m)][1] = Festkomma::ausganzzahl(1550);
    const auto tabelle = kvsatztabelle;
    const int vorher = monatsauszuglesen(1).fallkopf[4];
    // Were the case already on scheme 0, the switch to 0 in March would prove nothing.
    ASSERT_NE(vorher, 0);
    waehlen(1, 2, 1);
    waehlen(3, 4, 0);
    for (int monat = 1; monat <= 12; ++monat) {
        const Monatsauszug a = monatsauszuglesen(monat);
        // January and February lie before the choice and must keep the old scheme; the values
        // checked further down apply from March on.
        if (monat < 3) {
            EXPECT_EQ(a.fallkopf[4], vorher) << monat;
            continue;
        }
        EXPECT_EQ(a.fallkopf[4], 0) << monat;
        EXPECT_EQ(a.fallkopf[37], kvcodebefreit) << monat;
        EXPECT_EQ(a.fallkopf[46], 35) << monat;
        EXPECT_EQ(a.fallkopf[29], 1) << monat;
    }
    // Back to an employee from June: the fund of the Land and its rate in every later month.
    waehlen(6, 4, 10);
    for (int monat = 6; monat <= 12; ++monat) {
        const Monatsauszug a = monatsauszuglesen(monat);
        EXPECT_EQ(a.fallkopf[4], 10) << monat;
        EXPECT_EQ(a.fallkopf[46], 1) << monat;
        EXPECT_EQ(a.fallkopf[37], 110) << monat;
    }
    // May is the last month before the second choice, so it still has scheme 0 from March.
    EXPECT_EQ(monatsauszuglesen(5).fallkopf[4], 0);
    EXPECT_EQ(kvsatztabelle, tabelle);
}

TEST_F(Regelfortschreibung, FamilienstandJeMonatVonSeinerSteuerklasse) {
    waehlen(1, 4, 0);
    // Tax class IV in May, class I elsewhere: each later month moves from its own option.
    waehlen(1, 33, 5);
    // The later choice is made first, so the change in March meets two different options on its
    // way to December.
    waehlen(5, 33, 38);
    waehlen(3, 8, 3);
    EXPECT_EQ(monatsauszuglesen(3).fallkopf[33], 25);
    EXPECT_EQ(monatsauszuglesen(4).fallkopf[33], 25);
    // March and April move from 5 to 25, while December ends at 38; element 17 is 2 there all the
    // same, so the choice made in March did reach it.
    EXPECT_EQ(monatsauszuglesen(12).fallkopf[33], 38);
    EXPECT_EQ(monatsauszuglesen(12).fallkopf[17], 2);
    EXPECT_EQ(monatsauszuglesen(2).fallkopf[17], 0);
}

}  // namespace
}  // namespace soldara
