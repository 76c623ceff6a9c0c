// A levy rate of her own typed into line 25 for an employee of a fund of the tables, in the
// assembled program: row 41 names the employee's share the rate gives (what it exceeds the
// employer's part by), the month computes with that share, and the carry into the later months
// ("-->DEZ") gives the month the same result as without it; the fund's rate cell takes the typing
// whatever the sheet showed before.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "mainwindow/form1.h"
#include "mainwindow/rechenblatt.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Kassensatzeingabe : public test::Programmtest {
protected:
    static Steuerelement& s(const char* name, int index = -1) { return form1().steuer(name, index); }
};

// Fund 5 (7,86 %, the employee 1,41 %): 6,95 typed in March with the carry off and with it on.
TEST_F(Kassensatzeingabe, GetippterSatzGiltMitUndOhneFortschreibung) {
    std::map<bool, int32_t> zeile41;
    int fall = 0;
    for (const bool fortschreiben : {true, false}) {
        // The case is set up with the carry on, as a new program starts.
        ASSERT_TRUE(folgemonate);
        fallwaehlen(++fall);
        monatzeigen(3);
        test::optionboxwaehlen(2, 2);
        test::optionboxwaehlen(4, 12);
        test::optionboxwaehlen(5, 8);
        test::optionboxwaehlen(25, 5);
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

}  // namespace
}  // namespace soldara
