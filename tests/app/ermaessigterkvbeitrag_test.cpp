// The reduced health-insurance contribution chosen for an employee in 2009, the year the law
// cut both rates on 1 July: the code stored is the reduced rate of the month shown, the choice
// and its rate stay when the month is shown again, after the next Enter and in the months the
// carry writes, and the captions of the rate and of the kind name the same rate.

#include <gtest/gtest.h>

#include <string>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "mainwindow/form1.h"
#include "mainwindow/rechenblatt.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Ermaessigterkvbeitrag : public test::Programmtest {
protected:
    static Steuerelement& s(const char* name, int index = -1) { return form1().steuer(name, index); }
};

// The reduced rate's code: (rate - 10 %) in steps of 0.05 points, a contribution's even code.
constexpr int code140 = 80;  // 14.0 %: reduced until June 2009
constexpr int code134 = 68;  // 13.4 %: reduced from July 2009

TEST_F(Ermaessigterkvbeitrag, HaeltDenErmaessigtenSatzDesMonats) {
    test::volletarifeschreiben(ordner.pfad(), 2009);
    programmstarten(2009);
    // The rate the captions of lines 38 and 39 name, and its code, by month.
    const auto satz = [](int monat) { return monat <= 6 ? "14 % / 2" : "13,4 % / 2"; };
    const auto code = [](int monat) { return monat <= 6 ? code140 : code134; };
    int fall = 0;
    const auto pruefen = [&](int monat, const char* wann) {
        SCOPED_TRACE(std::string(wann) + " " + std::to_string(monat));
        EXPECT_EQ(Fallkopf[37], code(monat));
        EXPECT_EQ(Fallkopf[52], 10);
        EXPECT_EQ(trimmen(s("z", 52).beschriftung()), "Ermäß.KV-Beitrag");
        EXPECT_NE(s("z", 37).beschriftung().find(satz(monat)), std::string::npos) << s("z", 37).beschriftung();
        if (Steuerelement* rate = form1().suchen("z", 53)) {
            EXPECT_NE(rate->beschriftung().find(satz(monat)), std::string::npos) << rate->beschriftung();
        }
        const Monatssatz m = monatssatzvon(fall, monat);
        EXPECT_EQ(m.fallkopf[37 - 1], code(monat));
        EXPECT_EQ(m.zeilen[55], 10);
    };
    // Chosen in January, before the cut, and in July, after it.
    for (const int gewaehlt : {1, 7}) {
        ASSERT_TRUE(folgemonate);
        fallwaehlen(++fall);
        monatzeigen(gewaehlt);
        test::optionboxwaehlen(2, 2);
        test::optionboxwaehlen(4, 12);
        test::optionboxwaehlen(5, 8);
        test::optionboxwaehlen(52, 10);
        pruefen(gewaehlt, "gewählt");
        monatzeigen(gewaehlt);
        pruefen(gewaehlt, "wieder gezeigt");
        // Enter in an amount the clerk may type, leaving it as it stands.
        int feld = 10;
        while (feld < 24 && !betragsfeldeditierbar(feld)) ++feld;
        ASSERT_LT(feld, 24);
        test::blattfeldeingeben(feld, s("t", feld).text());
        pruefen(gewaehlt, "nach Enter");

        // The carry writes each later month with the reduced rate of that month; shown, July
        // and December keep the choice.
        for (int monat = gewaehlt + 1; monat <= 12; ++monat) {
            const Monatssatz m = monatssatzvon(fall, monat);
            EXPECT_EQ(m.fallkopf[37 - 1], code(monat)) << gewaehlt << " -> " << monat;
            EXPECT_EQ(m.zeilen[55], 10) << gewaehlt << " -> " << monat;
        }
        for (const int monat : {7, 12}) {
            if (monat == gewaehlt) continue;
            monatzeigen(monat);
            pruefen(monat, "fortgeschrieben");
        }
    }
}

}  // namespace
}  // namespace soldara
