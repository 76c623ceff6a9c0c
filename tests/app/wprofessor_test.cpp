// A W 2 professor set up by the new-case wizard: line 12 on the performance pay typed by hand
// takes the amount, and the entry and the amount stay chosen through the wizard's end, the later
// months and a fresh start of the program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenladen.h"
#include "panel/tablett.h"
#include "programmfixture.h"
#include "testhilfe/gitterklick.h"

namespace soldara {
namespace {

#ifdef SOLDARA_AUSLIEFERUNG

class WProfessor : public test::Katalogtest {
protected:
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }

    // The wizard from its button to its end: for each row the entry whose text holds the part
    // given, else the first entry the box offers.
    void assistentdurchlaufen(const std::vector<std::pair<int, std::string>>& wahlen) {
        s("Wizard").klicken();
        Steuerelement& name = s("Text1");
        name.markierungsetzen(0, 35);
        name.tippen("Professorin, Petra");
        name.tastedruecken(taste::eingabe);
        ASSERT_TRUE(formulargeladen("Tablett"));
        tablett().steuer("SSCommand1").klicken();
        dialogskript().antworten(Antwort::ok, "Hier endet die Hilfe");
        for (int schritt = 0; schritt < 14 && assistentschritt < 100; ++schritt) {
            const int zeile = zeilenwahl;
            ASSERT_TRUE(s("Kcombo").tatsaechlichsichtbar()) << "Zeile " << zeile;
            std::string gesucht;
            for (const auto& [z, text] : wahlen)
                if (z == zeile) gesucht = text;
            Gitter& g = s("zgrid").gitter();
            int eintrag = -1;
            for (int i = 0; i < g.zeilen() && eintrag < 0; ++i) {
                if (g.zeilenhoehe(i) == 0) continue;
                if (gesucht.empty() || g.textmatrix(i, 1).find(gesucht) != std::string::npos) eintrag = i;
            }
            ASSERT_GE(eintrag, 0) << "Zeile " << zeile << " bietet \"" << gesucht << "\" nicht an";
            if (g.zeilenoben(eintrag) < 0) g.oberstezeilesetzen(eintrag);
            s("zgrid").klicken(g.spaltenlinks(1) + 60, g.zeilenoben(eintrag) + g.zeilenhoehe(eintrag) / 2);
        }
        ASSERT_EQ(assistentschritt, 100);
    }
    // Month `monat` shown: line 12 shows the entry chosen and 600,00, and so does the record.
    void zeile12pruefen(int monat, int eintrag, const std::string& wann) {
        monatzeigen(monat);
        EXPECT_EQ(Fallkopf[11], eintrag) << wann << ", Monat " << monat << ": " << trimmen(auswahlknopftext(11));
        EXPECT_EQ(s("t", 11).text(), "600,00") << wann << ", Monat " << monat;
        EXPECT_EQ(monatsauszuglesen(monat).rechenspalte[11], 60000) << wann << ", Monat " << monat;
    }
};

TEST_F(WProfessor, Zeile12LautEingabeBleibtUeberAssistentUndNeustart) {
    fallwaehlen(1);
    monatzeigen(1);
    folgemonate = true;
    assistentdurchlaufen({{2, "Hamburg"}, {4, "Bes.Ordn. W"}, {5, "W 2"}, {11, "lt. Eingabe"}});
    ASSERT_FALSE(HasFatalFailure());
    const int eintrag = Fallkopf[11];
    ASSERT_TRUE(lauteingabetext(auswahlknopftext(11))) << auswahlknopftext(11);
    EXPECT_EQ(s("z", 11).beschriftung(), auswahlknopftext(11));
    test::blattfeldeingeben(11, "600,00");
    EXPECT_EQ(dialogskript().offen(), 0u);
    for (int monat : {1, 6, 12}) zeile12pruefen(monat, eintrag, "nach dem Assistenten");

    programmbeenden();
    programmstarten(2011);
    fallwaehlen(1);
    for (int monat : {1, 12}) zeile12pruefen(monat, eintrag, "nach dem Neustart");
}

// The amount typed at once after the entry is clicked, without a click into the field, is the
// performance pay of the month.
TEST_F(WProfessor, Zeile12BetragSofortNachDerWahl) {
    fallwaehlen(1);
    monatzeigen(3);
    test::optionboxwaehlen(2, 6);
    test::optionboxwaehlen(4, 3);
    test::optionboxwaehlen(5, 1);
    s("z", 11).klicken();
    ASSERT_TRUE(s("Kcombo").sichtbar());
    test::gitterzeileklicken(s("zgrid"), 0);
    ASSERT_TRUE(lauteingabetext(auswahlknopftext(11))) << auswahlknopftext(11);
    ASSERT_NE(formular("form1").fokus(), nullptr);
    formular("form1").fokus()->tippen("600,00");
    formular("form1").fokus()->tastedruecken(taste::eingabe);
    EXPECT_EQ(monatsauszuglesen(3).rechenspalte[11], 60000);
    EXPECT_EQ(s("t", 11).text(), "600,00");
}

#endif

}  // namespace
}  // namespace soldara
