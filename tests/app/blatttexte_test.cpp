// Captions and texts of the sheet and the windows beside it, read as a clerk reads them: each names
// what the sheet shows, on the line the sheet shows it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "platform/fenster.h"
#include "programmfixture.h"
#include "testhilfe/gitterklick.h"

namespace soldara {
namespace {

constexpr int minijob = 26;

class Blatttexte : public test::Katalogtest {
protected:
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
    Gitter& auswahl() { return s("zgrid").gitter(); }

    // The box of row `zeile` opened by its button; the entry that reads `text` clicked.
    void waehlen(int zeile, const std::string& text) {
        s("z", zeile).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar()) << zeile;
        for (int i = 0; i < auswahl().zeilen(); ++i)
            if (auswahl().zeilenhoehe(i) > 0 && trimmen(auswahl().textmatrix(i, 1)) == text) {
                test::gitterzeileklicken(s("zgrid"), i);
                return;
            }
        FAIL() << "Zeile " << zeile << " bietet \"" << text << "\" nicht an";
    }
    // The help of row `zeile`'s box as the open box shows it; the box closed again.
    std::string boxhilfe(int zeile) {
        s("z", zeile).klicken();
        EXPECT_TRUE(s("Kcombo").sichtbar()) << zeile;
        const std::string text = s("Anleitungstext1").beschriftung();
        s("Kcombo").klicken();
        return text;
    }
    void minijob(int fall) {
        fallerfassen(fall, [](int) {
            test::optionwaehlen(2, 9);
            test::optionwaehlen(4, soldara::minijob);
        });
    }
};

// A marginal job's line 07 names the kind of date the clerk picks, in the month shown and in the
// months the choice is carried into.
TEST_F(Blatttexte, MinijobZeile07NenntDieGewaehlteDatumsart) {
    minijob(1);
    monatzeigen(3);
    for (const char* art : {"Befristet bis", "Einstellungsdatum", "Ende der Probezeit"}) {
        SCOPED_TRACE(art);
        waehlen(1, art);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(trimmen(s("z", 1).beschriftung()), art);
        EXPECT_EQ(trimmen(auswahleintrag(1, Fallkopf[1])), art);
        monatzeigen(4);
        EXPECT_EQ(trimmen(s("z", 1).beschriftung()), art);
        monatzeigen(3);
    }
}

// The bold face of a caption under the pointer belongs to the pointer: the box opened by a click
// on line 27 or 30 leaves it behind, and the next case shown does not carry it.
TEST_F(Blatttexte, FetteBeschriftungBleibtNichtImNaechstenFall) {
    fallerfassen(1, [](int) { test::optionwaehlen(4, 12); });
    minijob(2);
    fallwaehlen(1);
    monatzeigen(3);
    for (int zeile : {25, 29}) {
        SCOPED_TRACE(zeilennummertext(zeile));
        s("z", zeile).mausbetreten();
        s("z", zeile).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar());
        EXPECT_TRUE(s("z", zeile).schrift().fett);
        s("Kcombo").klicken();
    }
    fallwaehlen(2);
    monatzeigen(3);
    for (int k = 0; k <= 53; ++k)
        if (Steuerelement* z = form1().suchen("z", k)) {
            EXPECT_FALSE(z->schrift().fett) << "Zeile " << zeilennummertext(k);
        }
}

// Texts that name a line of the sheet or what it holds, each read where the clerk reads it: the
// help of an option box, a caption, the category table of part-time retirement, the control of
// the settings. Each names the line the sheet shows and what the line holds today.
TEST_F(Blatttexte, TexteNennenWasDasBlattZeigt) {
    // A marginal job: its pay is typed on line 12.
    minijob(1);
    monatzeigen(3);
    EXPECT_EQ(trimmen(s("z", 11).beschriftung()), "Arbeitsentgelt lt. Eingabe");

    // An employee: the care surcharge of the childless sits on line 49.
    fallerfassen(2, [](int) { test::optionwaehlen(4, 12); });
    monatzeigen(3);
    const std::string pv = boxhilfe(38);
    EXPECT_NE(pv.find("Zusatzbeitrag von Kinderlosen in Programmzeile 49"), std::string::npos) << pv;
    ASSERT_EQ(zeilennummertext(26), "49");

    // A trainee of the TVAöD has no family allowance to protect: line 09's help says so.
    fallerfassen(3, [](int) {
        test::optionwaehlen(2, 9);
        test::optionwaehlen(4, 20);
    });
    monatzeigen(3);
    const std::string azubi = boxhilfe(8);
    EXPECT_EQ(azubi.find("12.02.2008"), std::string::npos) << azubi;
    EXPECT_NE(azubi.find("keinen Familienzuschlag"), std::string::npos) << azubi;

    // A judge R 1 moved from Berlin to the federal area: the grade's box names line 18 as the
    // sheet's button names it in the federal area.
    fallerfassen(4, [](int) {
        test::optionwaehlen(2, 2);
        test::optionwaehlen(4, 4);
        test::optionwaehlen(5, 0);
    });
    monatzeigen(3);
    test::optionboxwaehlen(2, 3);
    const std::string knopf18 = trimmen(s("z", 17).beschriftung());
    ASSERT_EQ(knopf18.rfind("Einmalzahlung", 0), 0u) << knopf18;
    const std::string gruppe = boxhilfe(5);
    EXPECT_NE(gruppe.find("Einmalzahlung(18)"), std::string::npos) << gruppe;
    EXPECT_EQ(gruppe.find("Sonderzahlung(18)"), std::string::npos) << gruppe;
}

// Texts a clerk met that belong to another kind of case or to another time: a W professor's line
// 07 offers no training, and the TVöD line 09 speaks of no program version.
TEST_F(Blatttexte, TexteDesDienstverhaeltnisses) {
    fallerfassen(1, [](int) {
        test::optionwaehlen(2, 6);
        test::optionwaehlen(4, 3);  // Bes.Ordn. W
    });
    monatzeigen(3);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(trimmen(auswahleintrag(1, i)).find("Ausbildung"), std::string::npos) << i;
    EXPECT_EQ(trimmen(auswahleintrag(1, 1)), "Diensteintritt am");

    fallerfassen(2, [](int) { test::optionwaehlen(4, 12); });
    monatzeigen(3);
    const std::string kinder = boxhilfe(8);
    EXPECT_EQ(kinder.find("Version"), std::string::npos) << kinder;
    EXPECT_EQ(kinder.find("updaten"), std::string::npos) << kinder;
    EXPECT_NE(kinder.find("Tariftabelle"), std::string::npos) << kinder;
}

// The category table of part-time retirement names lines 18 and 19 as an employee's sheet does,
// and the bases of its columns as the top-up sheets do.
TEST_F(Blatttexte, AltersteilzeitKategorienWieDasBlatt) {
    fallerfassen(1, [](int) {
        test::optionwaehlen(4, 12);
        Fallkopf[22] = 2;
    });
    monatzeigen(3);
    EXPECT_EQ(trimmen(s("z", 17).beschriftung()), "Tarifliche Einmalzahlung");
    EXPECT_EQ(trimmen(s("z", 18).beschriftung()), "Jahressonderzahlung");
    s("SSCommand2").klicken();
    ASSERT_TRUE(s("SSPanel6").sichtbar());
    const Gitter& t = s("MSFlexGrid1").gitter();
    const std::string a = t.textmatrix(9, 0);
    for (const char* teil : {"Tarifl. Einmalzahlung (18)", "Jahressonderzahlung (19)", "Einmalzahlungen (20)"})
        EXPECT_NE(a.find(teil), std::string::npos) << teil << "\n" << a;
    EXPECT_EQ(a.find("Urlaubsgeld"), std::string::npos) << a;
    for (int spalte : {1, 3}) EXPECT_EQ(t.textmatrix(2, spalte), "um\r20 %\rdes\rRegel-\rarbeits-\rentgelts") << spalte;
    EXPECT_EQ(t.textmatrix(2, 2), "auf\r70 %\rdes\rVoll-\rzeit-\rNetto-\rentgelts");
}

// The control of the settings (icon 49) numbers its rows by the lines the sheet shows, and shows
// the employee's share of the supplementary pension as the rate it is.
TEST_F(Blatttexte, EinstellungskontrolleNenntDieZeilenDesBlatts) {
    fallerfassen(1, [](int) {
        test::optionwaehlen(4, 12);
        Fallkopf[41] = 141;  // 1,41 %
    });
    monatzeigen(3);
    befehlscode = 49;
    hauptdienste.zeileniconauswerten();
    ASSERT_TRUE(formulargeladen("Form3"));
    const Gitter& g = formular("Form3").steuer("MSFlexGrid1").gitter();
    struct Zeile {
        const char* bezeichnung;
        int blattzeile;  // the sheet row whose option the control reads
    };
    const Zeile zeilen[] = {{"Bundesland", 2},     {"Stufe", 7},           {"Zuwendung", 18},
                            {"Kostenstelle Nr.", 27}, {"Kirchensteuer", 36}, {"KV-Beitragssatz", 37},
                            {"ATV-AN-Beitragssatz", 41}, {"Kindergeld", 34}};
    for (const Zeile& z : zeilen) {
        int r = -1;
        for (int i = 0; i < g.zeilen(); ++i)
            if (g.textmatrix(i, 1) == z.bezeichnung) r = i;
        ASSERT_GE(r, 0) << z.bezeichnung;
        EXPECT_EQ(g.textmatrix(r, 0), std::to_string(std::stoi(zeilennummertext(z.blattzeile)))) << z.bezeichnung;
        if (std::string(z.bezeichnung) != "ATV-AN-Beitragssatz") continue;
        // The rate each stored month holds, in percent with two decimals.
        for (int m = 1; m <= 12; ++m) {
            const int satz = monatssatzvon(1, m).fallkopf[40];
            ASSERT_LE(satz, 400) << m;
            const std::string erwartet = std::to_string(satz / 100) + "," + (satz % 100 < 10 ? "0" : "") + std::to_string(satz % 100);
            EXPECT_EQ(g.textmatrix(r, m + 1), erwartet) << m;
            if (m != 3) {
                EXPECT_EQ(erwartet, "1,41") << m;
            }
        }
    }
    formular("Form3").entladen();
}

}  // namespace
}  // namespace soldara
