// Part-time retirement entered and left on the sheet of the assembled program: rows 22 and 34 put
// a month into the phase, the later months follow, a case switch and a year switch keep what is
// stored, and leaving pays the month by its days again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/programmfixture.h"
#include "common/arbeitsstand.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "calc/fortschreibung.h"
#include "platform/fenster.h"
#include "storage/jahreswechsel.h"
#include "testhilfe/gitterklick.h"

namespace soldara {
namespace {

constexpr int32_t hundert = 10000000;
constexpr int32_t haelfte = 5000000;
constexpr int kalendertage2011[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

class Atzmodus : public test::Programmtest {
protected:
    static Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }

    // A TVöD employee of the municipalities in Niedersachsen, class I, 2011.
    static void tvoed(int) {
        Fallkopf[2] = 9;
        Fallkopf[4] = 12;
        Fallkopf[5] = 8;
        Fallkopf[7] = 3;
    }
    // A federal civil servant in A 9.
    static void bundA9(int) {
        Fallkopf[2] = 3;
        Fallkopf[4] = 0;
        Fallkopf[5] = 7;
        Fallkopf[7] = 3;
    }
    // An element of the stored case settings: the record keeps elements 1 to 50 from its start.
    static int element(const Monatssatz& m, int e) { return m.fallkopf[static_cast<size_t>(e - 1)]; }
    // The user picks option `wert` of row `zeile` in the month shown: the row's rule, then the
    // month computed and the choice carried into the later months.
    static void waehlen(int zeile, int wert) {
        test::optionwaehlen(zeile, wert);
        aenderungscode = static_cast<int16_t>(100 + zeile);
        aenderungswert = static_cast<int16_t>(wert);
        monatneuberechnen();
    }
    // The month's tab, as the user picks it.
    static void reiterwaehlen(int monat) {
        ASSERT_TRUE(auswahlanzeige.monatwaehlen);
        auswahlanzeige.monatwaehlen(monat - 1);
        ASSERT_EQ(Fallkopf[20], monat - 1);
    }
    // The same through the option box the row's button opens: the entry clicked.
    static void boxwaehlen(int zeile, int eintrag) {
        s("z", zeile).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar()) << zeile;
        test::gitterzeileklicken(s("zgrid"), eintrag);
        ASSERT_FALSE(s("Kcombo").sichtbar()) << zeile;
    }
};

// Entering the working phase in March: the month and every later one pay half by the phase's
// share, carry the start categories and lock line 34; February stays a normal month. The sheet
// shows the categories, red letters where a click chooses one.
TEST_F(Atzmodus, AngestellterTrittImMaerzEin) {
    fallerfassen(1, tvoed);
    const Monatssatz vorher = monatssatzvon(1, 3);
    monatzeigen(3);
    waehlen(22, 2);

    const std::array<int16_t, 13> kategorien = {0, 0, 0, 0, 0, 0, 0, 0, 11, 11, 0, 0, 6};
    for (int monat = 3; monat <= 12; ++monat) {
        const Monatssatz m = monatssatzvon(1, monat);
        EXPECT_EQ(element(m, 22), 2) << monat;
        EXPECT_EQ(element(m, 34), 8) << monat;
        EXPECT_EQ(m.zeilen[2], hundert) << monat;
        EXPECT_EQ(m.zeilen[3], haelfte) << monat;
        EXPECT_EQ(m.atzmerker, kategorien) << monat;
        // Half the gross of the full-time month, and the deductions on that half.
        EXPECT_EQ(m.zeilen[7], vorher.zeilen[7]) << monat;
        EXPECT_EQ(m.zeilen[22], (vorher.zeilen[22] + 1) / 2) << monat;
        EXPECT_EQ(m.zeilen[39], (vorher.zeilen[39] - 1) / 2) << monat;
        EXPECT_LT(m.zeilen[33], 0) << monat;
        EXPECT_GT(m.zeilen[33], vorher.zeilen[33]) << monat;
    }
    const Monatssatz februar = monatssatzvon(1, 2);
    EXPECT_EQ(element(februar, 22), 0);
    EXPECT_EQ(februar.zeilen[3], 28 * 100000);

    EXPECT_EQ(s("SSCommand2").beschriftung(), "A");
    EXPECT_TRUE(s("SSCommand2").schrift().fett);
    EXPECT_EQ(s("bru", 15).beschriftung(), "f");
    EXPECT_EQ(s("bru", 19).beschriftung(), "a");
    for (int n : {10, 11, 16, 19}) EXPECT_EQ(s("bru", n).vordergrundfarbe(), grundfarbe(12)) << n;
    for (int n : {7, 9, 17}) EXPECT_EQ(s("bru", n).vordergrundfarbe(), grundfarbe(0)) << n;
    EXPECT_TRUE(s("t", 34).gesperrt());
}

// Switching to another case and back, and to another year and back, shows the month as stored:
// computing it again writes the same bytes, whichever case was computed before.
TEST_F(Atzmodus, FallwechselUndJahreswechselAendernNichts) {
    fallerfassen(1, tvoed);
    monatzeigen(3);
    waehlen(22, 2);
    fallerfassen(2, bundA9);
    fallwaehlen(1);
    monatzeigen(5);
    auto alles = [this] {
        std::vector<std::string> b;
        for (int monat = 1; monat <= 12; ++monat) b.push_back(monatsbytes(1, monat));
        return b;
    };
    const std::vector<std::string> vorher = alles();
    fallwaehlen(2);
    monatzeigen(5);
    fallwaehlen(1);
    monatzeigen(5);
    EXPECT_EQ(s("bru", 16).beschriftung(), "f");
    EXPECT_EQ(s("SSCommand2").beschriftung(), "A");
    jahrwaehlen(2010);
    jahrwaehlen(2011);
    fallwaehlen(1);
    monatzeigen(5);
    EXPECT_EQ(s("SSCommand2").beschriftung(), "A");
    const std::vector<std::string> nachher = alles();
    for (size_t i = 0; i < vorher.size(); ++i)
        EXPECT_EQ(test::monatsunterschied(vorher[i], nachher[i]), "") << "Monat " << i + 1;
}

// A month never in the phase keeps its paid days and proration markers over a year switch.
TEST_F(Atzmodus, JahreswechselBehaeltTageUndMerker) {
    fallerfassen(1, tvoed);
    monatzeigen(1);
    Eingabespalte[3] = 15 * 100000;
    atzmerker[2] = 0;  // row 9 not prorated
    aenderungscode = 0;
    monatberechnen();
    jahrwaehlen(2010);
    jahrwaehlen(2011);
    ASSERT_EQ(Fallkopf[20], 0);  // the year opens at January
    aenderungscode = 0;
    monatberechnen();  // the next entry computes and saves what the sheet holds
    EXPECT_EQ(Eingabespalte[3], 15 * 100000);
    EXPECT_EQ(atzmerker[2], 0);
    EXPECT_EQ(monatssatzvon(1, 1).zeilen[3], 15 * 100000);
    EXPECT_EQ(s("bru", 9).beschriftung(), "-");
}

// A federal civil servant enters the release phase by row 34 in March: the phase's share of
// 50 % and the top-up in line 34, carried to the later months; leaving by row 34 in June pays
// June to December by their days again, without the top-up the phase computed.
TEST_F(Atzmodus, BeamterUeberZeile34HineinUndHinaus) {
    fallerfassen(1, bundA9);
    const Monatssatz voll = monatssatzvon(1, 3);
    monatzeigen(3);
    waehlen(34, 9);
    for (int monat = 3; monat <= 12; ++monat) {
        const Monatssatz m = monatssatzvon(1, monat);
        EXPECT_EQ(element(m, 22), 3) << monat;
        EXPECT_EQ(m.zeilen[2], hundert) << monat;
        EXPECT_EQ(m.zeilen[3], haelfte) << monat;
        EXPECT_EQ(m.zeilen[22], (voll.zeilen[22] + 1) / 2) << monat;
        EXPECT_GT(m.zeilen[34], 0) << monat;
    }
    monatzeigen(6);
    waehlen(34, 0);
    for (int monat = 3; monat <= 12; ++monat) {
        const Monatssatz m = monatssatzvon(1, monat);
        const bool phase = monat < 6;
        EXPECT_EQ(element(m, 22), phase ? 3 : 0) << monat;
        EXPECT_EQ(m.zeilen[2], phase ? hundert : kalendertage2011[monat - 1] * 100000) << monat;
        EXPECT_EQ(m.zeilen[3], phase ? haelfte : kalendertage2011[monat - 1] * 100000) << monat;
        if (!phase) {
            EXPECT_EQ(m.zeilen[34], 0) << monat;
            EXPECT_EQ(m.zeilen[22], voll.zeilen[22]) << monat;
        }
    }
}

// An employee who leaves the working phase by row 34 is paid June by its days, not half.
TEST_F(Atzmodus, AngestellterVerlaesstUeberZeile34) {
    fallerfassen(1, tvoed);
    const Monatssatz voll = monatssatzvon(1, 6);
    monatzeigen(3);
    waehlen(22, 2);
    monatzeigen(6);
    waehlen(34, 0);
    const Monatssatz juni = monatssatzvon(1, 6);
    EXPECT_EQ(element(juni, 22), 0);
    EXPECT_EQ(element(juni, 34), 0);
    EXPECT_EQ(juni.zeilen[3], 30 * 100000);
    EXPECT_EQ(juni.zeilen[22], voll.zeilen[22]);
    EXPECT_EQ(juni.zeilen[45], voll.zeilen[45]);
    EXPECT_EQ(monatssatzvon(1, 12).zeilen[3], 31 * 100000);
    EXPECT_EQ(s("bru", 7).beschriftung(), "x");
    EXPECT_EQ(s("SSCommand2").beschriftung(), "B");
}

// Row 34's option box moves an employee from the working to the release phase and leaves the
// phase by a child-benefit entry: June and the later months are paid by their days again, May
// stays in the release phase.
TEST_F(Atzmodus, ZeileVierunddreissigInDerAuswahlbox) {
    fallerfassen(1, tvoed);
    const Monatssatz voll = monatssatzvon(1, 6);
    monatzeigen(3);
    waehlen(22, 2);
    reiterwaehlen(5);
    boxwaehlen(34, 9);
    for (int monat = 5; monat <= 12; ++monat) {
        const Monatssatz m = monatssatzvon(1, monat);
        EXPECT_EQ(element(m, 22), 3) << monat;
        EXPECT_EQ(element(m, 34), 9) << monat;
        EXPECT_EQ(m.zeilen[3], haelfte) << monat;
    }
    EXPECT_EQ(element(monatssatzvon(1, 4), 22), 2);

    reiterwaehlen(6);
    boxwaehlen(34, 0);
    EXPECT_EQ(element(monatssatzvon(1, 5), 22), 3);
    for (int monat = 6; monat <= 12; ++monat) {
        const Monatssatz m = monatssatzvon(1, monat);
        EXPECT_EQ(element(m, 22), 0) << monat;
        EXPECT_EQ(element(m, 34), 0) << monat;
        EXPECT_EQ(m.zeilen[2], kalendertage2011[monat - 1] * 100000) << monat;
        EXPECT_EQ(m.zeilen[3], kalendertage2011[monat - 1] * 100000) << monat;
    }
    const Monatssatz juni = monatssatzvon(1, 6);
    EXPECT_EQ(juni.zeilen[22], voll.zeilen[22]);
    EXPECT_EQ(juni.zeilen[34], voll.zeilen[34]) << "no top-up left over as child benefit";
    EXPECT_EQ(juni.zeilen[45], voll.zeilen[45]);
    EXPECT_EQ(s("SSCommand2").beschriftung(), "B");
}

// Outside the phase row 34 is the child benefit alone: choosing it keeps the paid days and
// proration markers of the month and of the months it is carried to.
TEST_F(Atzmodus, KindergeldAusserhalbBehaeltTageUndMerker) {
    fallerfassen(1, [](int monat) {
        tvoed(monat);
        Eingabespalte[3] = 15 * 100000;
        atzmerker[2] = 0;  // row 9 not prorated
    });
    reiterwaehlen(5);
    boxwaehlen(34, 2);
    for (int monat = 5; monat <= 12; ++monat) {
        const Monatssatz m = monatssatzvon(1, monat);
        EXPECT_EQ(element(m, 34), 2) << monat;
        EXPECT_EQ(m.zeilen[3], 15 * 100000) << monat;
        EXPECT_EQ(m.atzmerker[2], 0) << monat;
    }
    EXPECT_EQ(s("bru", 9).beschriftung(), "-");
}

// The red letters take a category: rows 10 to 16 and 19, stored and carried; thirteen clicks come
// back to the letter they started from. The black letters of rows 7 to 9, 17 and 18 stay.
TEST_F(Atzmodus, KategorieklickNurAufDenRotenBuchstaben) {
    fallerfassen(1, tvoed);
    monatzeigen(3);
    waehlen(22, 2);
    s("bru", 10).klicken();
    EXPECT_EQ(s("bru", 10).beschriftung(), "B");
    for (int monat = 3; monat <= 12; ++monat) EXPECT_EQ(monatssatzvon(1, monat).atzmerker[3], 1) << monat;
    const std::string vorher = s("bru", 12).beschriftung();
    for (int i = 0; i < 13; ++i) s("bru", 12).klicken();
    EXPECT_EQ(s("bru", 12).beschriftung(), vorher);
    const std::string gespeichert = monatsbytes(1, 7);
    for (int n : {7, 9, 17, 18}) {
        s("bru", n).klicken();
        EXPECT_EQ(s("bru", n).beschriftung(), "A") << n;
    }
    EXPECT_EQ(test::monatsunterschied(gespeichert, monatsbytes(1, 7)), "");
}

// After a year switch a month of the phase shows its categories again, lines 15, 16 and 19 at
// their fixed letters; line 17 keeps the category stored for it.
TEST_F(Atzmodus, JahreswechselZeigtDieKategorien) {
    fallerfassen(1, tvoed);
    monatzeigen(1);
    waehlen(22, 3);
    atzmerker[15 - 7] = 2;
    atzmerker[19 - 7] = 0;
    atzmerker[17 - 7] = 3;
    aenderungscode = 0;
    monatberechnen();
    jahrwaehlen(2010);
    EXPECT_EQ(s("SSCommand2").beschriftung(), "B");
    jahrwaehlen(2011);
    ASSERT_EQ(Fallkopf[20], 0);
    EXPECT_EQ(s("SSCommand2").beschriftung(), "A");
    EXPECT_EQ(s("bru", 15).beschriftung(), "f");
    EXPECT_EQ(s("bru", 16).beschriftung(), "f");
    EXPECT_EQ(s("bru", 19).beschriftung(), "a");
    EXPECT_EQ(s("bru", 17).beschriftung(), "D");
    EXPECT_EQ(Fallkopf[34], 9);
    EXPECT_EQ(atzmerker[15 - 7], 11);
}

}  // namespace
}  // namespace soldara
