// The children of a civil servant through the assembled program, as the clerk enters them in the
// sheet's option boxes: the family status of line 09 decides how many children lines 18 and 19
// count, whichever way it was entered, and the federal one-time payments of January 2009 and
// January 2011 are due whatever that number is.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "platform/fenster.h"
#include "programmfixture.h"
#include "testhilfe/gitterklick.h"

namespace soldara {
namespace {

class Einmalzahlungkinder : public test::Katalogtest {
protected:
    static Steuerelement& s(const char* name, int index = -1) { return form1().steuer(name, index); }

    // The clerk opens row `zeile`'s option box and clicks its entry `eintrag`.
    static void boxwaehlen(int zeile, int eintrag) {
        s("z", zeile).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar()) << zeile;
        test::gitterzeileklicken(s("zgrid"), eintrag);
        ASSERT_FALSE(s("Kcombo").sichtbar()) << zeile;
        ASSERT_EQ(Fallkopf[static_cast<size_t>(zeile)], eintrag) << zeile;
    }

    void jahreinstellen(int jahr) {
        if (jahr == arbeitsjahr) return;
        if (jahr != 2010 && jahr != 2011) test::volletarifeschreiben(ordner.pfad(), jahr);
        jahrwaehlen(jahr);
        ASSERT_EQ(arbeitsjahr, jahr);
    }

    // A civil servant of A 9, step 5 (a candidate of the first group), entered in January.
    void beamtereingeben(int fall, int land, int schema) {
        fallwaehlen(fall);
        monatzeigen(1);
        boxwaehlen(2, land);
        boxwaehlen(4, schema);
        boxwaehlen(5, schema == 0 ? 9 : 0);
        if (schema == 0) boxwaehlen(7, 4);
    }

    // The caption of line `zeile`'s option button as the sheet shows it in month `monat`.
    std::string beschriftung(int zeile, int monat) {
        monatzeigen(monat);
        return s("z", zeile).beschriftung();
    }
};

// § 85 BBesG (BBVAnpG 2008/2009): 225 euros with January's pay 2009; BBVAnpG 2010/2011: 240 euros
// to every holder of Dienstbezüge and 50 euros to candidates with January's pay 2011; whatever
// the family status of line 09. A child count on line 18 was read as
// "the entry": "Verheiratet, 1 Kind" paid 0,00. Option 7 stays the clerk's own amount.
TEST_F(Einmalzahlungkinder, BundZahltDieEinmalzahlungJederKinderzahl) {
    struct Fall {
        int jahr, land, schema, familie;
        int32_t januar;
    };
    const Fall faelle[] = {
        {2009, 3, 0, 0, 22500},  {2009, 3, 0, 2, 22500},  {2009, 3, 0, 9, 22500},  {2009, 17, 0, 3, 22500},
        {2011, 3, 0, 0, 24000},  {2011, 3, 0, 1, 24000},  {2011, 3, 0, 2, 24000},  {2011, 3, 0, 7, 24000},
        {2011, 3, 0, 8, 24000},  {2011, 3, 0, 15, 24000}, {2011, 3, 5, 2, 5000},
    };
    int fall = 0;
    for (const Fall& f : faelle) {
        if (f.jahr != arbeitsjahr) fall = 0;
        jahreinstellen(f.jahr);
        beamtereingeben(++fall, f.land, f.schema);
        boxwaehlen(8, f.familie);
        const std::string name = std::to_string(f.jahr) + " Land " + std::to_string(f.land) + " Schema " +
                                 std::to_string(f.schema) + " Familie " + std::to_string(f.familie);
        const Monatssatz januar = monatssatzvon(fall, 1);
        EXPECT_EQ(januar.zeilen[17], f.januar) << name << ": " << s("z", 17).beschriftung();
        EXPECT_EQ(monatssatzvon(fall, 2).zeilen[17], 0) << name;
    }

    // Option 7 with an amount the clerk typed: the amount, whatever the family status.
    beamtereingeben(++fall, 3, 0);
    boxwaehlen(8, 3);
    boxwaehlen(17, 7);
    test::blattfeldeingeben(17, "100,00");
    EXPECT_EQ(monatssatzvon(fall, 1).zeilen[17], 10000);
}

// "Bund A9 verh 1K" as the clerk reads it on the sheet in January: the one-time payment line
// shows the law's amount beside its child count, the gross of January exceeds February's by it and
// the payout rises with it (on main the line showed 0,00 and the payout lacked it).
TEST_F(Einmalzahlungkinder, BundA9Verheiratet1KindZeigtDenBetragAufDemBlatt) {
    struct Fall {
        int jahr;
        int32_t betrag;
        const char* text;
    };
    for (const Fall& f : {Fall{2011, 24000, "240,00"}, Fall{2009, 22500, "225,00"}}) {
        SCOPED_TRACE(f.jahr);
        jahreinstellen(f.jahr);
        beamtereingeben(1, 3, 0);
        boxwaehlen(8, 2);
        EXPECT_NE(beschriftung(5, 1).find("A 9"), std::string::npos) << beschriftung(5, 1);
        EXPECT_NE(beschriftung(8, 1).find("1 Kind"), std::string::npos) << beschriftung(8, 1);
        EXPECT_NE(beschriftung(17, 1).find("Einmalzahlung (1 Kind)"), std::string::npos) << beschriftung(17, 1);
        EXPECT_EQ(s("t", 17).text(), f.text);
        const Monatssatz januar = monatssatzvon(1, 1), februar = monatssatzvon(1, 2);
        EXPECT_EQ(januar.zeilen[17], f.betrag);
        EXPECT_EQ(januar.zeilen[20] - februar.zeilen[20], f.betrag);
        EXPECT_GT(januar.zeilen[45], februar.zeilen[45]);
    }
}

// Lines 18 and 19 count the children line 09 counts, for every way of entering them: typing the
// family allowance keeps the children the case had ("Einmalzahlung (0 Kinder)" stood beside
// "Jährliche Sonderzahlung (1 Kind)"), the counting children of the children's window count as
// many as are ticked, and a candidate's "Verheiratet" counts none on both lines.
TEST_F(Einmalzahlungkinder, EineKinderzahlAufDenZeilenNeunAchtzehnUndNeunzehn) {
    auto gleich = [&](int fall, int kinder, const std::string& wie) {
        for (int monat : {1, 8, 12}) {
            const Monatssatz m = monatssatzvon(fall, monat);
            EXPECT_EQ(m.fallkopf[17 - 1], kinder) << wie << ", Monat " << monat;
            EXPECT_EQ(m.fallkopf[18 - 1], kinder) << wie << ", Monat " << monat;
        }
        const std::string kind = kinder == 1 ? "(1 Kind)" : "(" + std::to_string(kinder) + " Kinder)";
        for (int monat : {1, 8}) {
            EXPECT_NE(beschriftung(17, monat).find(kind), std::string::npos) << wie << ", Monat " << monat << ": " << beschriftung(17, monat);
            EXPECT_NE(beschriftung(18, monat).find(kind), std::string::npos) << wie << ", Monat " << monat << ": " << beschriftung(18, monat);
        }
    };

    // "Verheiratet, 1 Kind", then "Familienzuschlag lt. Eingabe" and the allowance typed.
    beamtereingeben(1, 3, 0);
    boxwaehlen(8, 2);
    gleich(1, 1, "Verheiratet, 1 Kind");
    monatzeigen(1);
    boxwaehlen(8, 15);
    test::blattfeldeingeben(8, "250,00");
    gleich(1, 1, "Familienzuschlag lt. Eingabe");

    // "Familienzuschlag mit Zählkindern": married, the first and the second child ticked.
    beamtereingeben(2, 3, 0);
    boxwaehlen(8, 16);
    Formular& kinder = formular("zkind");
    ASSERT_TRUE(kinder.sichtbar());
    for (int n : {0, 1, 2}) kinder.steuer("Kind", n).wertsetzen(1);
    kinder.steuer("Übernehmen").klicken();
    ASSERT_EQ(Fallkopf[8], 16);
    gleich(2, 2, "Zählkinder");

    // A candidate: one child, then "Verheiratet".
    beamtereingeben(3, 3, 5);
    boxwaehlen(8, 2);
    gleich(3, 1, "Anwärter mit 1 Kind");
    monatzeigen(1);
    boxwaehlen(8, 1);
    gleich(3, 0, "Anwärter verheiratet");
}

}  // namespace
}  // namespace soldara
