// The special payment of federal civil servants through the assembled program, each working year by
// the law of that year: 2.5 % of the year's pay (and 125 euros for A 2 to A 8) in December 2008; in
// 2009 once in June for January to June, nothing in December; nothing beside the pay tables from
// 2010. And the percentage of a federal employee under a BAT-type agreement by the West column.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/besoldungsindex.h"
#include "calc/tarifwerte.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/tarifsatz.h"
#include "programmfixture.h"
#include "storage/jahreswechsel.h"

namespace soldara {
namespace {

class SonderzahlungBund : public test::Programmtest {
protected:
    void jahreinstellen(int jahr) {
        if (jahr != 2010 && jahr != 2011) test::volletarifeschreiben(ordner.pfad(), jahr);
        jahrwaehlen(jahr);
        ASSERT_EQ(arbeitsjahr, jahr);
    }
    // The basic pay of step 5 in month `monat`'s table at the row the shown month looks up; nothing
    // else in that row, so the pay lines hold the basic pay alone.
    void grundgehaltschreiben(int monat, int32_t cent) {
        Tarifsatz satz;
        satz.betraege[4] = cent;
        Satzdatei datei(ordner.pfad() / "Tarife" / (std::to_string(arbeitsjahr) + std::to_string(monat) + ".ttt"),
                        tarifsatzlaenge);
        datei.schreiben(static_cast<size_t>(tarifsatznummerermitteln()), tarifsatzkodieren(satz));
        tarifstandmerken();  // the test stands for this program here
    }
};

// Pay of step 5: 2,400.00 euros a month; in 2009 2,637.00 from July, when the tables took the
// special payment in.
int32_t grundgehalt(int jahr, int monat) { return jahr == 2009 && monat >= 7 ? 263700 : 240000; }

TEST_F(SonderzahlungBund, JedesJahrNachSeinemGesetz) {
    struct Fall {
        int jahr, gruppe;
        bool teilzeit, abjuli;
        int32_t juni, dezember, junitz, dezembertz;
    };
    // Full time the part-time amount is the full-time one.
    const int32_t jahr2008 = 12 * 240000 / 40;  // 2.5 %
    const Fall faelle[] = {
        {2008, 9, false, false, 0, jahr2008, 0, jahr2008},
        {2008, 7, false, false, 0, jahr2008 + 12500, 0, jahr2008 + 12500},
        {2008, 9, true, false, 0, jahr2008, 0, jahr2008 / 2},
        // 2009: 2.5 % of January to June (6 x 2,400.00 = 14,400.00: 360.00) in June, and 6 x 10.42
        // euros for A 2 to A 8; December nothing. Joined in July: nothing at all.
        {2009, 9, false, false, 36000, 0, 36000, 0},
        {2009, 7, false, false, 36000 + 6252, 0, 36000 + 6252, 0},
        {2009, 9, true, false, 36000, 0, 18000, 0},
        {2009, 9, false, true, 0, 0, 0, 0},
        {2010, 9, false, false, 0, 0, 0, 0},
        {2011, 9, false, false, 0, 0, 0, 0},
        {2011, 9, true, false, 0, 0, 0, 0},
        {2012, 9, false, false, 0, 0, 0, 0},
        {2012, 7, false, false, 0, 0, 0, 0},
        {2012, 9, true, false, 0, 0, 0, 0},
    };
    int fall = 0;
    int jahr = 0;
    for (const auto& f : faelle) {
        if (f.jahr != jahr) {
            jahreinstellen(f.jahr);
            jahr = f.jahr;
            fall = 0;
        }
        ++fall;
        const std::string name = std::to_string(f.jahr) + " A " + std::to_string(f.gruppe) + (f.teilzeit ? " Teilzeit" : "") +
                                 (f.abjuli ? " ab Juli" : "");
        fallwaehlen(fall);
        const int erster = f.abjuli ? 7 : 1;
        for (int monat = erster; monat <= 12; ++monat) {
            monatzeigen(monat);
            Fallkopf[2] = 3;   // "Bund-West" / "Bund (West und Ost)"
            Fallkopf[4] = 0;   // pay order A
            Fallkopf[5] = static_cast<int16_t>(f.gruppe);
            Fallkopf[7] = 4;   // step 5
            Fallkopf[8] = 0;
            Fallkopf[17] = 0;  // the special payment by the rules, not by entry
            Fallkopf[18] = 0;
            if (f.teilzeit) Eingabespalte[1] = Rechenspalte[0] / 2;
            aenderungscode = 0;
            monatberechnen();
            grundgehaltschreiben(monat, grundgehalt(f.jahr, monat));
        }
        for (int monat = erster; monat <= 12; ++monat) monatzeigen(monat);
        ASSERT_EQ(besoldungsindex, f.gruppe) << name;

        for (int monat = 1; monat <= 12; ++monat) {
            const Monatssatz m = monatssatzvon(fall, monat);
            if (monat >= erster) {
                ASSERT_EQ(m.zeilen[7], grundgehalt(f.jahr, monat)) << name << ", Monat " << monat;
            }
            const int32_t voll = monat == 6 ? f.juni : monat == 12 ? f.dezember : 0;
            const int32_t teil = monat == 6 ? f.junitz : monat == 12 ? f.dezembertz : 0;
            // March 2008 carries the one-off payment of that year on line 18.
            if (f.jahr == 2008 && monat == 3) continue;
            EXPECT_EQ(m.zeilen[18], voll) << name << ", Monat " << monat;
            EXPECT_EQ(m.teilzeitbetraege[11], teil) << name << ", Monat " << monat;
        }
    }
}

// An employee of the Federation in the West ("Bund-West", Land 3) under a BAT-type agreement gets
// the West percentage of the annual special payment (82.14 %), not the East one (61.60 %).
TEST_F(SonderzahlungBund, BatAngestellterDesBundesNachDerWestspalte) {
    fallerfassen(1, [](int) {
        Fallkopf[2] = 3;
        Fallkopf[4] = 28;  // BAT Bund
        Fallkopf[5] = 5;
        Fallkopf[7] = 3;
        Fallkopf[8] = 1;
        Fallkopf[17] = 0;
        Fallkopf[18] = 0;
    });
    jahrberechnen();
    const Monatssatz september = monatssatzvon(1, 9);
    const Monatssatz november = monatssatzvon(1, 11);
    // The base is September's pay with the local allowance (lines 7 and 8), a whole year of pay.
    const int64_t basis = int64_t{september.zeilen[7]} + september.zeilen[8];
    ASSERT_GT(september.zeilen[7], 0);
    ASSERT_GT(september.zeilen[8], 0);
    EXPECT_EQ(november.zeilen[18], (basis * 8214 + 5000) / 10000);
}

}  // namespace
}  // namespace soldara
