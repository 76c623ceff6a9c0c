// The panel's Escape in the assembled program: the page closes, a half-typed command of the main
// window is abandoned, and the main window's next key starts a new one (no key is swallowed: the
// Escape never reaches the main window).

#include <gtest/gtest.h>

#include "app/programmfixture.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "platform/fenster.h"

namespace soldara {
namespace {

class Tablettablauf : public test::Programmtest {};

TEST_F(Tablettablauf, EscapeVerwirftDenHalbenBefehlDesHauptfensters) {
    Formular& haupt = formular("form1");
    haupt.tastedruecken('H');
    ASSERT_EQ(tastenstatus, 1);
    hauptdienste.tablettseitezeigen(22);
    ASSERT_TRUE(tablett().sichtbar());
    tablett().steuer("Text", 1).fokussetzen();
    tablett().tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(tastenstatus, 0);
    EXPECT_EQ(haupt.steuer("Tastenstand").beschriftung(), "");
    haupt.tastedruecken('H');
    EXPECT_EQ(tastenstatus, 1);
    EXPECT_EQ(haupt.steuer("Tastenstand").beschriftung(), "H");
}

}  // namespace
}  // namespace soldara
