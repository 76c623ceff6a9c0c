// The net-to-gross panel of line 47's row icon in the assembled program: what the sheet behind it
// shows while it is open, what its sliders compute, what "Übernehmen" takes, what a choice made
// while it is open shows, and that closing it leaves the month stored.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/betrag.h"
#include "mainwindow/rechenblatt.h"
#include "programmfixture.h"
#include "testhilfe/gitterklick.h"

namespace soldara {
namespace {

class Nettobrutto : public test::Programmtest {
protected:
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
    // The amounts of the sheet a clerk reads: gross, supplementary pension, wage tax and payout.
    std::map<int, std::string> blatt() {
        std::map<int, std::string> texte;
        for (int n : {7, 22, 31, 33, 45}) texte[n] = s("t", n).text();
        return texte;
    }
    // The ten figures of the panel.
    std::vector<std::string> tafel() {
        std::vector<std::string> texte;
        for (int i = 0; i <= 9; ++i) texte.push_back(s("TNetto", i).text());
        return texte;
    }
    // An employee of fund `fonds` in Berlin, stored in every month.
    void angestellter(int fall, int fonds) {
        fallwaehlen(fall);
        monatzeigen(1);
        test::optionboxwaehlen(2, 2);
        test::optionboxwaehlen(4, 12);
        test::optionboxwaehlen(5, 8);
        test::optionboxwaehlen(25, fonds);
    }
    // The clerk picks entry `eintrag` in the option box of row `zeile`.
    void boxwaehlen(int zeile, int eintrag) {
        s("z", zeile).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar()) << zeile;
        test::gitterzeileklicken(s("zgrid"), eintrag);
        ASSERT_FALSE(s("Kcombo").sichtbar()) << zeile;
    }
};

TEST_F(Nettobrutto, BlattZeigtDenGespeichertenMonatBisEinReglerRechnet) {
    // A federal civil servant, married with two children.
    fallerfassen(1, [](int) {
        test::optionwaehlen(2, 3);
        test::optionwaehlen(4, 0);
        test::optionwaehlen(5, 8);
        test::optionwaehlen(8, 3);
    });
    monatzeigen(5);
    const auto vorher = blatt();
    const std::string gespeichert = monatsbytes(1, 5);
    const int32_t brutto = Rechenspalte[22];
    ASSERT_GT(brutto, 0);

    // Opened: the sheet behind still shows the month as stored, the panel its cost.
    s("extra", 45).klicken();
    ASSERT_TRUE(s("SSPanel5").tatsaechlichsichtbar());
    EXPECT_EQ(blatt(), vorher);
    EXPECT_EQ(s("TNetto", 0).text(), betragtextbilden(brutto).text);

    // 3,000.00 € by the coarse slider: the month of that gross on the sheet and the panel.
    s("HScroll1").wertsetzen(30);
    EXPECT_EQ(Rechenspalte[22], 300000);
    // Every amount with its two decimals, as on the sheet: "3000" and "0" read as other figures.
    EXPECT_EQ(s("TNetto", 0).text(), "3.000,00");
    for (int i = 1; i <= 9; ++i) EXPECT_NE(s("TNetto", i).text().find(','), std::string::npos) << s("TNetto", i).text();
    EXPECT_NE(s("t", 22).text(), vorher.at(22));

    // Closed: the month as stored, on the sheet and on disk.
    s("SSCommand1").klicken();
    EXPECT_FALSE(s("SSPanel5").tatsaechlichsichtbar());
    EXPECT_EQ(blatt(), vorher);
    EXPECT_EQ(monatsbytes(1, 5), gespeichert);
}

// Opened again, the panel shows the stored month while the sliders still stand where the first
// opening left them: "Übernehmen" takes the gross the panel shows, not the sliders' 2.540,99.
TEST_F(Nettobrutto, UebernehmenNimmtDasGezeigteBrutto) {
    angestellter(1, 5);
    monatzeigen(3);
    const int32_t gespeichert = Rechenspalte[22];
    ASSERT_GT(gespeichert, 0);
    ASSERT_NE(gespeichert, 254099);

    s("extra", 45).klicken();
    s("HScroll1").wertsetzen(25);
    s("HScroll2").wertsetzen(40);
    s("HScroll3").wertsetzen(99);
    ASSERT_EQ(s("TNetto", 0).text(), "2.540,99");
    s("SSCommand1").klicken();

    s("extra", 45).klicken();
    ASSERT_EQ(s("TNetto", 0).text(), betragtextbilden(gespeichert).text);
    s("SSCommand3").klicken();
    EXPECT_FALSE(s("SSPanel5").tatsaechlichsichtbar());
    EXPECT_EQ(rueckrechnungsmodus, 0);
    const Monatssatz maerz = monatssatzvon(1, 3);
    EXPECT_EQ(maerz.fallkopf[4 - 1], 25);
    EXPECT_EQ(maerz.zeilen[7], gespeichert);
    EXPECT_EQ(s("t", 7).text(), betragtextbilden(gespeichert).text);
}

// A civil servant's "Übernehmen" is refused, and the refusal is all: the panel stays open in its
// mode with its figures, and nothing is stored.
TEST_F(Nettobrutto, AbgelehntesUebernehmenLaesstDieTafelOffen) {
    fallwaehlen(1);
    monatzeigen(1);
    test::optionboxwaehlen(2, 3);
    test::optionboxwaehlen(4, 0);
    test::optionboxwaehlen(5, 8);
    monatzeigen(5);
    const auto vorher = test::ordnerinhalt(benutzer());

    s("extra", 45).klicken();
    s("HScroll1").wertsetzen(30);
    const auto tafelvorher = tafel();
    const auto blattvorher = blatt();
    dialogskript().antworten(Antwort::ok, "Beamtenverhältnisse");
    s("SSCommand3").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_TRUE(s("SSPanel5").tatsaechlichsichtbar());
    EXPECT_EQ(rueckrechnungsmodus, 1);
    EXPECT_EQ(tafel(), tafelvorher);
    EXPECT_EQ(blatt(), blattvorher);
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
    // The sliders go on computing.
    s("HScroll1").wertsetzen(31);
    EXPECT_EQ(s("TNetto", 0).text(), "3.100,00");
}

// A choice made while the panel is open shows its effect in the panel: after choosing fund 7 in
// row 25 the panel shows what it shows for a case of fund 7 at the same gross. Before any slider
// moved, that gross is the stored month's the panel shows, not one of the sliders' old places.
TEST_F(Nettobrutto, AuswahlRechnetDieTafelNeu) {
    struct Fall {
        int grob;  // the coarse slider in this opening, 0: none moved
    };
    for (const Fall f : {Fall{30}, Fall{0}}) {
        // The case as the choice makes it, for the figures to expect.
        angestellter(1, 7);
        monatzeigen(3);
        const std::string gespeichert = betragtextbilden(Rechenspalte[22]).text;
        s("extra", 45).klicken();
        if (f.grob > 0) s("HScroll1").wertsetzen(f.grob);
        const auto erwartet = tafel();
        const auto blatterwartet = blatt();
        s("SSCommand1").klicken();

        angestellter(2, 5);
        monatzeigen(3);
        s("extra", 45).klicken();
        // Sliders at 25 / 40 / 99 from an earlier opening.
        s("HScroll1").wertsetzen(25);
        s("HScroll2").wertsetzen(40);
        s("HScroll3").wertsetzen(99);
        s("SSCommand1").klicken();
        s("extra", 45).klicken();
        if (f.grob > 0) {
            s("HScroll2").wertsetzen(0);
            s("HScroll3").wertsetzen(0);
            s("HScroll1").wertsetzen(f.grob);
        }
        const auto fuenf = tafel();
        // Entry 7 of row 25's box is fund 7.
        boxwaehlen(25, 7);
        ASSERT_EQ(Fallkopf[25], 7);
        EXPECT_TRUE(s("SSPanel5").tatsaechlichsichtbar()) << f.grob;
        EXPECT_EQ(s("TNetto", 0).text(), f.grob > 0 ? "3.000,00" : gespeichert) << f.grob;
        EXPECT_EQ(tafel(), erwartet) << f.grob;
        EXPECT_NE(tafel(), fuenf) << f.grob;
        EXPECT_EQ(blatt(), blatterwartet) << f.grob;
        s("SSCommand1").klicken();
    }
}

}  // namespace
}  // namespace soldara
