// The transition button of a collective-agreement case in the assembled program: the notice that
// the BAT transition is not part of this edition says where the previous year's edition lies, on
// the program's site as the office set it up.

#include <gtest/gtest.h>

#include <string>

#include "programmfixture.h"

namespace soldara {
namespace {

class Ueberleitungshinweis : public test::Programmtest {
protected:
    void TearDown() override {
        std::filesystem::remove(ordner.pfad() / "Seiten.txt");
        Programmtest::TearDown();
    }
    std::string hinweis() {
        dialogskript().antworten(Antwort::ok, "Die Ausgabe des Vorjahres mit diesem Assistenten ist kostenlos erhältlich");
        formular("form1").steuer("TVD").klicken();
        EXPECT_EQ(dialogskript().offen(), 0u);
        if (dialogskript().protokoll().empty()) return {};
        EXPECT_EQ(dialogskript().protokoll().back().titel, "S o r r y . . . .");
        return dialogskript().protokoll().back().text;
    }
};

TEST_F(Ueberleitungshinweis, NenntDieVorjahresausgabe) {
    fallwaehlen(1);
    monatzeigen(3);
    test::optionwaehlen(4, 10);
    // No address for the program's site yet: the notice names the line where it goes.
    EXPECT_NE(hinweis().find("in der Zeile „seite produkt“ ein"), std::string::npos);
    test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\tprodukt\thttps\thandbuch.example.org\n");
    EXPECT_NE(hinweis().find("auf der Website des Programms:\rhttps://www.handbuch.example.org/"), std::string::npos);
}

}  // namespace
}  // namespace soldara
