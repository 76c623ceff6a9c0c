// An amount typed with the carry on ("-->DEZ") goes into the later months, but a later month's own
// typed amount is the clerk's too: before it is replaced the clerk is asked, with the months and
// amounts; "Nein", the default, keeps every later month's own amount and carries the new one only
// into the months before the first of them.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "mainwindow/form1.h"
#include "platform/dialoge.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Betragsfortschreibung : public test::Programmtest {
protected:
    // The performance pay of line 12 takes the amount typed on its first entry.
    void tvoedberlin(int fall) {
        tvoedberlinanlegen(fall);
        ASSERT_TRUE(folgemonate);
    }
    std::array<int32_t, 12> zeile11(int fall) const {
        std::array<int32_t, 12> werte{};
        for (int monat = 1; monat <= 12; ++monat) werte[static_cast<size_t>(monat - 1)] = monatssatzvon(fall, monat).zeilen[11];
        return werte;
    }
};

// June 50,00, then March 120,00: the question names June to December with 50,00; "Nein" carries
// the 120,00 into April and May alone, "Ja" into every month.
TEST_F(Betragsfortschreibung, EigenerBetragEinesSpaeterenMonatsWirdErfragt) {
    struct Fall {
        Antwort antwort;
        std::array<int32_t, 12> erwartet;
    };
    const Fall faelle[] = {
        {Antwort::nein, {0, 0, 12000, 12000, 12000, 5000, 5000, 5000, 5000, 5000, 5000, 5000}},
        {Antwort::ja, {0, 0, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000}},
    };
    int fall = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort == Antwort::ja ? "Ja" : "Nein");
        tvoedberlin(++fall);
        monatzeigen(6);
        test::blattfeldeingeben(11, "50,00");
        EXPECT_EQ(dialogskript().offen(), 0u);
        monatzeigen(3);
        dialogskript().antworten(f.antwort, "Der Betrag 120,00 EURO in Zeile 12 wird in die folgenden Monate übertragen und "
                                            "ersetzt dort diese eigenen Eingaben:\r- 50,00 EURO von Juni bis Dezember\r");
        test::blattfeldeingeben(11, "120,00");
        EXPECT_EQ(dialogskript().offen(), 0u) << "nicht gefragt";
        ASSERT_FALSE(dialogskript().protokoll().empty());
        const Dialogaufruf& frage = dialogskript().protokoll().back();
        EXPECT_EQ(frage.titel, "Eingaben gehen verloren");
        EXPECT_NE(frage.text.find("Mit \"Nein\" bleiben sie erhalten, und der Betrag gilt nur von März bis Mai."), std::string::npos)
            << frage.text;
        EXPECT_EQ(zeile11(fall), f.erwartet);
        // The month on the sheet is March with what it stores.
        EXPECT_EQ(monatsnummer, 3);
        EXPECT_EQ(form1().steuer("t", 11).text(), "120,00");
        dialogskript().zuruecksetzen();
    }
}

// Nothing to ask: later months that hold the amount the month held before (carried from it) or
// nothing, or the very amount typed, take the carry without a question; so does the clerk's
// change after a "Nein", which asks again only about the months that kept their own.
TEST_F(Betragsfortschreibung, OhneEigenenBetragKeineFrage) {
    tvoedberlin(1);
    monatzeigen(3);
    test::blattfeldeingeben(11, "80,00");
    test::blattfeldeingeben(11, "90,00");
    EXPECT_EQ(zeile11(1), (std::array<int32_t, 12>{0, 0, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000}));
    monatzeigen(9);
    test::blattfeldeingeben(11, "60,00");
    // The amount September holds already is typed in March: nothing of September's goes.
    monatzeigen(3);
    dialogskript().antworten(Antwort::nein, "- 60,00 EURO von September bis Dezember");
    test::blattfeldeingeben(11, "70,00");
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(zeile11(1), (std::array<int32_t, 12>{0, 0, 7000, 7000, 7000, 7000, 7000, 7000, 6000, 6000, 6000, 6000}));
    test::blattfeldeingeben(11, "60,00");
    EXPECT_EQ(zeile11(1), (std::array<int32_t, 12>{0, 0, 6000, 6000, 6000, 6000, 6000, 6000, 6000, 6000, 6000, 6000}));
    // With the carry off ("lfd.Monat") nothing goes into a later month and nothing is asked.
    form1().steuer("men", 20).klicken();
    ASSERT_FALSE(folgemonate);
    test::blattfeldeingeben(11, "10,00");
    EXPECT_EQ(zeile11(1), (std::array<int32_t, 12>{0, 0, 1000, 6000, 6000, 6000, 6000, 6000, 6000, 6000, 6000, 6000}));
    form1().steuer("men", 20).klicken();
}

// A deduction typed as an amount of its own is negative; the question names both amounts with
// their sign. Chosen in March and carried, the entry brings March's solidarity surcharge into the
// later months, November's with its one-time payment too: only June's typed amount is asked about.
TEST_F(Betragsfortschreibung, AbzugWirdMitVorzeichenGenannt) {
    tvoedberlin(1);
    monatzeigen(11);
    test::blattfeldeingeben(19, "2000,00");
    monatzeigen(3);
    test::optionboxwaehlen(35, 1);
    monatzeigen(6);
    test::blattfeldeingeben(35, "-7,00");
    monatzeigen(3);
    dialogskript().antworten(Antwort::nein, "Der Betrag -6,00 EURO in Zeile 36 wird in die folgenden Monate übertragen und "
                                            "ersetzt dort diese eigenen Eingaben:\r- -7,00 EURO von Juni bis Dezember\r");
    test::blattfeldeingeben(35, "-6,00");
    EXPECT_EQ(dialogskript().offen(), 0u);
    for (const auto& [monat, betrag] : {std::pair{3, -600}, std::pair{5, -600}, std::pair{6, -700}, std::pair{11, -700}})
        EXPECT_EQ(monatssatzvon(1, monat).zeilen[35], betrag) << monat;
}

}  // namespace
}  // namespace soldara
