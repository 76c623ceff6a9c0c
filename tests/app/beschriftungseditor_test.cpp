// The caption editor over a sheet row in the assembled program: a key typed into it is text, and
// a keyboard command the clerk had begun before opening it is dropped with its display.

#include <gtest/gtest.h>

#include "mainwindow/befehle/befehlsstand.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Beschriftungseditor : public test::Programmtest {
protected:
    static Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
};

TEST_F(Beschriftungseditor, TasteImEditorLeertDieTastenanzeige) {
    fallwaehlen(1);
    monatzeigen(3);
    for (const int taste : {int('X'), int(taste::eingabe)}) {
        s("z", 3).fokussetzen();
        formular("form1").tastedruecken('H');
        ASSERT_EQ(s("Tastenstand").beschriftung(), "H");
        ASSERT_EQ(tastenstatus, 1);
        // The clerk changes his mind and opens the case name's editor with the mouse.
        s("z", 0).mausdruecken(60, 60, maus_rechts);
        ASSERT_TRUE(s("Eingabefeld").sichtbar());
        Steuerelement& text = s("Text1");
        text.fokussetzen();
        text.tastedruecken(taste);
        EXPECT_EQ(s("Tastenstand").beschriftung(), "") << taste;
        EXPECT_EQ(tastenstatus, 0) << taste;
        if (s("Eingabefeld").sichtbar()) formular("form1").tastedruecken(taste::escape);
    }
}

}  // namespace
}  // namespace soldara
