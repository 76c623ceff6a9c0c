// The pocket calculator of the assembled program as a clerk keys it: results and history with at
// most fifteen significant digits, the last one rounded, and the sign change named by the number it
// acts on; the allowance assistant's calculator shares the registers and the history.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/befehle/zeileniconverteiler.h"
#include "mainwindow/taschenrechner.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Taschenrechnerprogramm : public test::Katalogtest {
protected:
    void SetUp() override {
        Katalogtest::SetUp();
        fallerfassen(1, [](int) { test::optionwaehlen(4, 12); });
        monatzeigen(3);
    }
    // Keys by their captions: digits, "," "+" "-" "X" "/" "=" and "±" for the sign change.
    static void tasten(Formular& f, const std::string& folge) {
        for (size_t i = 0; i < folge.size(); ++i) {
            const char c = folge[i];
            if (c >= '0' && c <= '9') f.steuer("Number", c - '0').klicken();
            else if (c == ',') f.steuer("Decimal").klicken();
            else if (c == '/') f.steuer("Operator", 0).klicken();
            else if (c == '+') f.steuer("Operator", 1).klicken();
            else if (c == 'X') f.steuer("Operator", 2).klicken();
            else if (c == '-') f.steuer("Operator", 3).klicken();
            else if (c == '=') f.steuer("Operator", 4).klicken();
            else if (folge.compare(i, std::string("±").size(), "±") == 0) {
                f.steuer("Operator", 5).klicken();
                i += std::string("±").size() - 1;
            }
        }
    }
    // The history as the "Verlauf" key shows it.
    static std::string verlaufzeigen(Formular& f) {
        dialogskript().antworten(Antwort::ok);
        f.steuer("AusEin").klicken();
        const auto& protokoll = dialogskript().protokoll();
        return protokoll.empty() ? std::string() : protokoll.back().text;
    }
};

// The display and every history entry carry no binary remainder of the double: 1,1 + 2,2 shows
// 3,3, not 3,3000000000000003; 10 / 3 rounds in its fifteenth digit; the sign change after a
// pending addition writes the number it negates.
TEST_F(Taschenrechnerprogramm, FuenfzehnStellenUndVorzeichenwechsel) {
    struct Fall {
        const char* tasten;
        const char* anzeige;
        const char* eintrag;
    };
    const Fall faelle[] = {
        {"1,1+2,2=", "3,3", "1,1 + 2,2 = 3,3"},
        {"10/3=", "3,33333333333333", "10 / 3 = 3,33333333333333"},
        {"2/3=", "0,666666666666667", "2 / 3 = 0,666666666666667"},
        {"0,1X3=", "0,3", "0,1 x 3 = 0,3"},
        {"3+5±", "-5", "5 x -1 = -5"},
        {"99999999X99999999=", "9999999800000000", "99999999 x 99999999 = 9999999800000000"},
    };
    Formular& f = form1();
    for (const Fall& fall : faelle) {
        f.steuer("dem", 12).klicken();
        ASSERT_TRUE(f.steuer("Calculator").sichtbar()) << fall.tasten;
        f.steuer("Cancel").klicken();
        tasten(f, fall.tasten);
        EXPECT_EQ(f.steuer("Readout").beschriftung(), fall.anzeige) << fall.tasten;
        EXPECT_EQ(verlaufzeigen(f), std::string("\n") + fall.eintrag) << fall.tasten;
        f.steuer("Calcend").klicken();
    }
    // The result taken into the line is the shown one.
    f.steuer("dem", 12).klicken();
    tasten(f, "1,1+2,2=");
    f.steuer("Calcübertrag").klicken();
    EXPECT_EQ(Eingabespalte[12], 330);
}

// The allowance assistant's calculator is the same calculator: its history goes on from the main
// window's and rounds the same way.
TEST_F(Taschenrechnerprogramm, ZuschlagsrechnerTeiltVerlaufUndRundung) {
    Formular& haupt = form1();
    haupt.steuer("dem", 12).klicken();
    haupt.steuer("Cancel").klicken();
    tasten(haupt, "1,1+2,2=");
    haupt.steuer("Calcend").klicken();

    befehlscode = 15;
    zeileniconauswerten();
    ASSERT_TRUE(formulargeladen("Zuschläge"));
    Formular& z = formular("Zuschläge");
    z.steuer("Knopf", 1).klicken();
    ASSERT_TRUE(z.steuer("Calculator").sichtbar());
    tasten(z, "10/3=");
    EXPECT_EQ(z.steuer("Readout").beschriftung(), "3,33333333333333");
    EXPECT_EQ(verlaufzeigen(z), "\n1,1 + 2,2 = 3,3\n10 / 3 = 3,33333333333333");
}

}  // namespace
}  // namespace soldara
