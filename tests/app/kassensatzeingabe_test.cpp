// A levy rate of her own typed into line 25 for an employee of a fund of the tables, in the
// assembled program: row 41 names the employee's share the rate gives (what it exceeds the
// employer's part by), the month computes with that share, and the carry into the later months
// ("-->DEZ") gives the month the same result as without it; the fund's rate cell takes the typing
// whatever the sheet showed before; the rate the cell shows typed again changes nothing; a typed
// rate lasts until the clerk chooses a fund.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "mainwindow/blattereignisse.h"
#include "mainwindow/blatttipps.h"
#include "mainwindow/form1.h"
#include "mainwindow/rechenblatt.h"
#include "programmfixture.h"
#include "testhilfe/gitterklick.h"
#include "zusatzkasse.h"

namespace soldara {
namespace {

class Kassensatzeingabe : public test::Zusatzkassentest {};

// Fund 5 (7,86 %, the employee 1,41 %): 6,95 typed in March with the carry off and with it on.
TEST_F(Kassensatzeingabe, GetippterSatzGiltMitUndOhneFortschreibung) {
    std::map<bool, int32_t> zeile41;
    int fall = 0;
    for (const bool fortschreiben : {true, false}) {
        // The case is set up with the carry on, as a new program starts.
        ASSERT_TRUE(folgemonate);
        kasse5immaerz(++fall);
        ASSERT_EQ(Fallkopf[25], 5);
        ASSERT_EQ(Fallkopf[41], 141) << s("t", 25).text() << " " << s("z", 41).beschriftung();
        ASSERT_EQ(s("t", 25).text(), "7,86");
        std::vector<std::string> spaeter;
        for (int monat = 4; monat <= 12; ++monat) spaeter.push_back(monatsbytes(fall, monat));
        if (folgemonate != fortschreiben) s("men", 20).klicken();
        ASSERT_EQ(folgemonate, fortschreiben);
        ASSERT_EQ(s("men", 20).beschriftung(), fortschreiben ? "-->DEZ" : "lfd.Monat");

        test::blattfeldeingeben(25, "6,95");
        EXPECT_EQ(s("t", 25).text(), "6,95") << fortschreiben;
        EXPECT_EQ(Fallkopf[41], 50) << fortschreiben;
        EXPECT_EQ(trimmen(s("z", 41).beschriftung()), "ATV-Betriebsrente 0,50 %") << fortschreiben;
        const Monatssatz maerz = monatssatzvon(fall, 3);
        EXPECT_EQ(maerz.fallkopf[41 - 1], 50) << fortschreiben;
        EXPECT_EQ(maerz.zeilen[25], 695) << fortschreiben;
        EXPECT_EQ(maerz.zeilen[41], Rechenspalte[41]) << fortschreiben;
        zeile41[fortschreiben] = Rechenspalte[41];

        for (int monat = 4; monat <= 12; ++monat) {
            if (!fortschreiben) {
                EXPECT_EQ(monatsbytes(fall, monat), spaeter[static_cast<size_t>(monat - 4)]) << monat;
                continue;
            }
            const Monatssatz m = monatssatzvon(fall, monat);
            EXPECT_EQ(m.zeilen[25], 695) << monat;
            EXPECT_EQ(m.fallkopf[41 - 1], 50) << monat;
            // November and December pay the annual special payment on top.
            if (monat <= 10) {
                EXPECT_EQ(m.zeilen[41], maerz.zeilen[41]) << monat;
            }
        }
    }
    EXPECT_LT(zeile41[false], 0);
    EXPECT_EQ(zeile41[true], zeile41[false]);
}

// The fund's rate cell takes typing whatever the sheet showed before: after a civil servant's
// month, whose line 25 is computed, and after the kind "Anderweitig mit Versorgungszusage" and
// back to the fund, the rate typed is the month's rate.
TEST_F(Kassensatzeingabe, SatzDerKasseNimmtGetipptesNachJedemVorigenZustand) {
    for (const bool zurueck : {false, true}) {
        SCOPED_TRACE(zurueck ? "Art 4 und zurück" : "nach einem Beamten");
        const int fall = zurueck ? 3 : 2;
        // A civil servant's March is on the sheet first.
        fallwaehlen(1);
        monatzeigen(3);
        test::optionboxwaehlen(4, 0);
        ASSERT_FALSE(betragsfeldeditierbar(25));
        fallwaehlen(fall);
        monatzeigen(3);
        test::optionboxwaehlen(2, 2);
        test::optionboxwaehlen(4, 12);
        test::optionboxwaehlen(5, 8);
        if (zurueck) test::optionboxwaehlen(25, 4);
        test::optionboxwaehlen(25, 5);
        ASSERT_EQ(s("t", 25).text(), "7,86");
        test::blattfeldeingeben(25, "6,95");
        EXPECT_EQ(s("t", 25).text(), "6,95");
        EXPECT_EQ(monatssatzvon(fall, 3).zeilen[25], 695);
    }
}

// Typing the rate the cell shows changes nothing, for any fund: a West fund whose employee share
// is part of the levy, and the East funds whose employee pays a contribution of his own beside a
// levy the employer bears (row 41 kept, no month stored differently).
TEST_F(Kassensatzeingabe, GezeigterSatzGetipptAendertNichts) {
    struct Fall {
        int land, fonds;
    };
    constexpr int sachsen = 13;
    const Fall faelle[] = {{2, 5}, {sachsen, 36}, {sachsen, 37}, {sachsen, 38}};
    int fall = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fonds);
        ASSERT_TRUE(folgemonate);
        fallwaehlen(++fall);
        monatzeigen(3);
        test::optionboxwaehlen(2, f.land);
        test::optionboxwaehlen(4, 12);
        test::optionboxwaehlen(5, 8);
        test::optionboxwaehlen(25, f.fonds);
        ASSERT_EQ(Fallkopf[25], f.fonds);
        const int16_t anteil = Fallkopf[41];
        const int32_t zeile41 = Rechenspalte[41];
        ASSERT_GT(anteil, 0);
        ASSERT_LT(zeile41, 0);
        std::vector<std::string> vorher;
        for (int monat = 3; monat <= 12; ++monat) vorher.push_back(monatsbytes(fall, monat));

        const std::string gezeigt = s("t", 25).text();
        test::blattfeldeingeben(25, gezeigt);
        EXPECT_EQ(s("t", 25).text(), gezeigt);
        EXPECT_EQ(Fallkopf[41], anteil);
        EXPECT_EQ(Rechenspalte[41], zeile41);
        for (int monat = 3; monat <= 12; ++monat)
            EXPECT_EQ(monatsbytes(fall, monat), vorher[static_cast<size_t>(monat - 3)])
                << monat << ": " << test::monatsunterschied(monatsbytes(fall, monat), vorher[static_cast<size_t>(monat - 3)]);
    }
}

// A typed rate and its share last: the month shown again shows what its record holds, and Enter
// on its cell keeps it, also after a restart; the clerk's choice of a fund brings the fund's own.
TEST_F(Kassensatzeingabe, GetippterSatzBleibtBisZurWahlDerKasse) {
    ASSERT_TRUE(folgemonate);
    fallwaehlen(1);
    monatzeigen(3);
    test::optionboxwaehlen(2, 2);
    test::optionboxwaehlen(4, 12);
    test::optionboxwaehlen(5, 8);
    test::optionboxwaehlen(25, 5);
    test::blattfeldeingeben(25, "6,95");
    auto getippt = [this](const std::string& wann, int monat) {
        SCOPED_TRACE(wann);
        EXPECT_EQ(s("t", 25).text(), "6,95");
        EXPECT_EQ(Fallkopf[41], 50);
        EXPECT_EQ(trimmen(s("z", 41).beschriftung()), "ATV-Betriebsrente 0,50 %");
        const Monatssatz m = monatssatzvon(1, monat);
        EXPECT_EQ(m.zeilen[25], 695);
        EXPECT_EQ(m.fallkopf[41 - 1], 50);
    };
    monatzeigen(4);
    getippt("April", 4);
    monatzeigen(3);
    getippt("März wieder gezeigt", 3);
    test::blattfeldeingeben(25, "6,95");
    getippt("Enter im März", 3);

    programmbeenden();
    programmstarten(2011);
    fallwaehlen(1);
    monatzeigen(3);
    getippt("nach einem Neustart", 3);

    // The clerk chooses the fund again: its own rate and share, in this month and the later ones.
    // Another fund drops the rate typed, in every month it stands in: asked, and agreed to.
    dialogskript().antworten(Antwort::ja, "der eingegebene Umlagesatz 6,95 % von März bis Dezember");
    test::optionboxwaehlen(25, 6);
    EXPECT_EQ(dialogskript().offen(), 0u);
    test::optionboxwaehlen(25, 5);
    EXPECT_EQ(s("t", 25).text(), "7,86");
    EXPECT_EQ(Fallkopf[41], 141);
    monatzeigen(4);
    EXPECT_EQ(s("t", 25).text(), "7,86");
    EXPECT_EQ(monatssatzvon(1, 4).zeilen[25], 786);
    monatzeigen(3);
    EXPECT_EQ(s("t", 25).text(), "7,86");
    EXPECT_EQ(monatssatzvon(1, 3).fallkopf[41 - 1], 141);
}

// The way back from a typed rate to the fund's own, in one step the cell's help names: 0 (or the
// emptied cell) gives the fund's rate and share back, in the month and the later ones; choosing
// the fund already set still changes nothing.
TEST_F(Kassensatzeingabe, NullGibtDenSatzDerKasseZurueck) {
    for (const char* zurueck : {"0", ""}) {
        SCOPED_TRACE(std::string("\"") + zurueck + "\"");
        const int fall = zurueck[0] ? 1 : 2;
        kasse5immaerz(fall);
        test::blattfeldeingeben(25, "6,95");
        ASSERT_EQ(Fallkopf[41], 50);
        const std::string hilfe = blatttipp("dem", 25).value_or("");
        EXPECT_NE(hilfe.find("0 oder ein leeres Feld stellt den Umlagesatz der Kasse wieder her"), std::string::npos) << hilfe;

        // The fund clicked again in its box, as it is set: nothing changes.
        const std::string maerz = monatsbytes(fall, 3);
        s("z", 25).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar());
        test::gitterzeileklicken(s("zgrid"), 5);
        auswahlboxschliessen();
        EXPECT_EQ(s("t", 25).text(), "6,95");
        EXPECT_EQ(monatsbytes(fall, 3), maerz);

        if (zurueck[0]) {
            test::blattfeldeingeben(25, zurueck);
        } else {
            // The clerk empties the cell with Entf and leaves it with Enter.
            Steuerelement& feld = s("t", 25);
            feld.fokussetzen();
            feld.klicken();
            feld.markierungsetzen(0, feld.text().size() + 8);
            feld.tastedruecken(taste::entf);
            ASSERT_EQ(trimmen(feld.text()), "");
            feld.tastedruecken(taste::eingabe);
        }
        EXPECT_EQ(dialogskript().offen(), 0u);
        EXPECT_EQ(s("t", 25).text(), "7,86");
        EXPECT_EQ(Fallkopf[41], 141);
        for (int monat : {3, 4, 12}) {
            const Monatssatz m = monatssatzvon(fall, monat);
            EXPECT_EQ(m.zeilen[25], 786) << monat;
            EXPECT_EQ(m.fallkopf[41 - 1], 141) << monat;
        }
        // Shown again, the month keeps the fund's own rate.
        monatzeigen(4);
        EXPECT_EQ(s("t", 25).text(), "7,86");
        monatzeigen(3);
        EXPECT_EQ(s("t", 25).text(), "7,86");
    }
}

}  // namespace
}  // namespace soldara
