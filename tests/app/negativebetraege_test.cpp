// A negative amount typed into the sheet: refused with a German message where the line's amount
// is never below zero (pay and allowances of the tables, hours, rates), the stored amount kept in
// the month and the later ones; asked first where a negative amount corrects an earlier payment.

#include <gtest/gtest.h>

#include <string>

#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "mainwindow/blattereignisse.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/listenladen.h"
#include "platform/dialoge.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Negativebetraege : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        folgemonate = true;
        fallwaehlen(1);
        monatzeigen(1);
        waehlen(2, 3);  // the Federation
        waehlen(4, 0);  // pay order A
        waehlen(5, 9);
        waehlen(7, eingabeeintrag(7));
    }
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
    // The first entry of row `zeile` that takes the typed amount.
    static int eingabeeintrag(int zeile) {
        const auto& liste = auswahllisten[static_cast<size_t>(zeile)];
        for (size_t i = 0; i < liste.size(); ++i)
            if (lauteingabetext(liste[i])) return static_cast<int>(i);
        return -1;
    }
    // The clerk opens the row's box and clicks the entry, scrolled into view.
    void waehlen(int zeile, int eintrag) {
        ASSERT_GE(eintrag, 0) << zeile;
        s("z", zeile).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar()) << zeile;
        Gitter& g = s("zgrid").gitter();
        if (g.zeilenoben(eintrag) < 0) g.oberstezeilesetzen(eintrag);
        s("zgrid").klicken(g.spaltenlinks(1) + 60, g.zeilenoben(eintrag) + g.zeilenhoehe(eintrag) / 2);
        ASSERT_EQ(Fallkopf[static_cast<size_t>(zeile)], eintrag) << zeile;
    }
    // Whether a box whose text holds `teil` was shown since the last look.
    bool gezeigt(const std::string& teil) {
        for (const Dialogaufruf& a : dialogskript().protokoll())
            if (a.text.find(teil) != std::string::npos) return true;
        return false;
    }
};

// Basic pay, family allowance, post allowance, capital-forming benefit and the pension rate of a
// civil servant, each typed by hand: -500 is refused and the amount typed before stays stored in
// January and December; the field shows it again.
TEST_F(Negativebetraege, NieNegativeBetraegeWerdenAbgelehnt) {
    struct Zeile {
        int n;
        int eintrag;  // the row's entry that opens the amount; -1: open as the case stands
        const char* vorher;
        int32_t gespeichert;
    };
    const Zeile zeilen[] = {
        {7, -1, "2.000,00", 200000},  // the step chosen in SetUp
        {8, 15, "150,00", 15000},
        {9, -1, "80,00", 8000},
        {10, 7, "40,00", 4000},
        {25, 2, "3,50", 350},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE("Zeile " + betragsnummertext(z.n));
        if (z.eintrag >= 0) waehlen(z.n, z.eintrag);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(s("t", z.n).gesperrt());
        test::blattfeldeingeben(z.n, z.vorher);
        ASSERT_EQ(monatsauszuglesen(1).rechenspalte[static_cast<size_t>(z.n)], z.gespeichert);
        dialogskript().zuruecksetzen();
        dialogskript().antworten(Antwort::ok, "kein negativer Wert möglich");
        test::blattfeldeingeben(z.n, "-500");
        EXPECT_EQ(dialogskript().offen(), 0u) << "keine Meldung";
        for (int monat : {1, 12})
            EXPECT_EQ(monatsauszuglesen(monat).rechenspalte[static_cast<size_t>(z.n)], z.gespeichert) << "Monat " << monat;
        EXPECT_EQ(s("t", z.n).text(), z.vorher);
    }
}

// An allowance line may carry the correction of an earlier month: a negative amount there is
// asked for, "Nein" keeps what was stored, "Ja" stores the correction and carries it on.
TEST_F(Negativebetraege, KorrekturzeileFragtVorDemNegativenBetrag) {
    const int n = 12;  // the first allowance line, on its entry typed by hand
    ASSERT_EQ(Fallkopf[n], 0);
    ASSERT_FALSE(s("t", n).gesperrt());
    test::blattfeldeingeben(n, "100,00");
    ASSERT_EQ(monatsauszuglesen(1).rechenspalte[n], 10000);

    dialogskript().zuruecksetzen();
    dialogskript().antworten(Antwort::nein, "Korrektur");
    test::blattfeldeingeben(n, "-50,00");
    EXPECT_EQ(dialogskript().offen(), 0u) << "nicht gefragt";
    EXPECT_EQ(monatsauszuglesen(1).rechenspalte[n], 10000);
    EXPECT_EQ(monatsauszuglesen(12).rechenspalte[n], 10000);
    EXPECT_EQ(s("t", n).text(), "100,00");

    dialogskript().zuruecksetzen();
    dialogskript().antworten(Antwort::ja, "Korrektur");
    test::blattfeldeingeben(n, "-50,00");
    EXPECT_EQ(dialogskript().offen(), 0u) << "nicht gefragt";
    EXPECT_TRUE(gezeigt("-50,00"));
    EXPECT_EQ(monatsauszuglesen(1).rechenspalte[n], -5000);
    EXPECT_EQ(monatsauszuglesen(12).rechenspalte[n], -5000);
}

}  // namespace
}  // namespace soldara
