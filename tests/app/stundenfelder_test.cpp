// The two hours fields of line 22 in the assembled program, as a clerk meets them: each says in
// the status line what it holds, by the kind of the hours entry, and an emptied field is refused
// with the stored hours kept in the month and in the months carried after it.

#include <gtest/gtest.h>

#include <string>

#include "common/monatssatz.h"
#include "mainwindow/form1.h"
#include "platform/dialoge.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Stundenfelder : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        fallwaehlen(1);
        monatzeigen(1);
    }
    static Steuerelement& st(const char* name, int index = -1) { return form1().steuer(name, index); }
    static std::string hinweis(int feld) {
        st("Tip").beschriftungsetzen("");
        st("t", feld).mausbetreten();
        const std::string text = st("Tip").beschriftung();
        st("t", feld).mausverlassen();
        return text;
    }
    // The clerk selects what the field holds, deletes it and presses Enter.
    static void leeren(int feld) {
        Steuerelement& t = st("t", feld);
        t.fokussetzen();
        t.klicken();
        t.markierungsetzen(0, t.text().size() + 8);
        t.tastedruecken(taste::rueck);
        ASSERT_EQ(t.text(), "");
        t.tastedruecken(taste::eingabe);
    }
};

// Left the full-time figure, right the employee's: typing the employee's hours into the left
// field doubled the pay without a word, because neither field said which it was.
TEST_F(Stundenfelder, JedesFeldSagtWasEsHaelt) {
    struct Fall {
        int art;
        const char* links;
        const char* rechts;
    };
    constexpr Fall faelle[] = {
        {0, "Vollbeschäftigten", "des Beschäftigten"},
        {1, "Vollbeschäftigung", "des Beschäftigten"},
        {2, "Vollbeschäftigung", "des Beschäftigten"},
    };
    const std::string zeile = betragsnummertext(0);
    ASSERT_EQ(zeile, betragsnummertext(1));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        test::optionboxwaehlen(21, f.art);
        const std::string links = hinweis(0), rechts = hinweis(1);
        EXPECT_NE(links.find(" e" + zeile + "."), std::string::npos) << links;
        EXPECT_NE(links.find("Linkes Feld"), std::string::npos) << links;
        EXPECT_NE(links.find(f.links), std::string::npos) << links;
        EXPECT_NE(rechts.find("Rechtes Feld"), std::string::npos) << rechts;
        EXPECT_NE(rechts.find(f.rechts), std::string::npos) << rechts;
        EXPECT_NE(links, rechts);
    }
}

// An emptied hours field was read as 0 hours: the month paid nothing, and carried on it zeroed
// every later month. It is refused like any text that is no figure, and the hours stay.
TEST_F(Stundenfelder, GeleertesFeldWirdAbgelehntUndDieStundenBleiben) {
    monatzeigen(4);
    for (int feld : {0, 1}) {
        SCOPED_TRACE(feld);
        const int32_t vorher = Eingabespalte[static_cast<size_t>(feld)];
        ASSERT_GT(vorher, 0);
        const int32_t brutto = Rechenspalte[22];
        dialogskript().antworten(Antwort::ok, "leer");
        leeren(feld);
        EXPECT_EQ(dialogskript().offen(), 0u) << "keine Meldung";
        EXPECT_EQ(Eingabespalte[static_cast<size_t>(feld)], vorher);
        EXPECT_EQ(Rechenspalte[22], brutto);
        EXPECT_FALSE(st("t", feld).text().empty());
        EXPECT_NE(st("t", feld).text().find_first_not_of("0,. "), std::string::npos) << st("t", feld).text();
        for (int monat : {4, 12}) EXPECT_EQ(monatssatzvon(1, monat).zeilen[static_cast<size_t>(feld)], vorher) << monat;
    }
    // A typed zero is a figure and stays what it was.
    test::blattfeldeingeben(1, "0");
    EXPECT_EQ(Eingabespalte[1], 0);
}

// 50 hours of 40 paid a quarter more than the full salary without a word. A share above full time
// is asked, from either field: "Nein" keeps the stored hours in the month and the months after
// it, "Ja" takes them; a share up to full time is taken without a question.
TEST_F(Stundenfelder, ArbeitszeitUeberVollzeitWirdGefragt) {
    monatzeigen(4);
    test::blattfeldeingeben(0, "40");
    test::blattfeldeingeben(1, "30");
    ASSERT_EQ(dialogskript().offen(), 0u);
    ASSERT_EQ(Eingabespalte[1], 3000000);
    struct Fall {
        int feld;
        const char* text;
        Antwort antwort;
        int32_t zeile0, zeile1;
    };
    const Fall faelle[] = {
        {1, "50", Antwort::nein, 4000000, 3000000},
        {0, "20", Antwort::nein, 4000000, 3000000},
        {1, "40", Antwort::ja, 4000000, 4000000},  // full time itself: no question
        {1, "50", Antwort::ja, 4000000, 5000000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.feld) + " " + f.text);
        const bool gefragt = !(f.feld == 1 && std::string(f.text) == "40");
        if (gefragt) dialogskript().antworten(f.antwort, "über der Vollzeit");
        test::blattfeldeingeben(f.feld, f.text);
        EXPECT_EQ(dialogskript().offen(), 0u);
        EXPECT_EQ(Eingabespalte[0], f.zeile0);
        EXPECT_EQ(Eingabespalte[1], f.zeile1);
        for (int monat : {4, 12}) {
            EXPECT_EQ(monatssatzvon(1, monat).zeilen[0], f.zeile0) << monat;
            EXPECT_EQ(monatssatzvon(1, monat).zeilen[1], f.zeile1) << monat;
        }
        if (gefragt && f.antwort == Antwort::nein) {
            EXPECT_EQ(st("t", f.feld).text().substr(0, 2), f.feld == 1 ? "30" : "40");
        }
    }
}

}  // namespace
}  // namespace soldara
