// Typed entries on the sheet of the assembled program as a clerk makes them: amounts refused and
// typed again, signs and texts the fields cannot hold, the pocket calculator's transfers, the
// step-start date, the key commands of the West switch and the row icon of the pension program.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"
#include "mainwindow/auswahlstand.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/beschriftungseditor.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeileniconverteiler.h"
#include "platform/dialoge.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Blatteingaben : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        fallwaehlen(1);
        monatzeigen(1);
    }
    static Steuerelement& st(const char* name, int index = -1) { return form1().steuer(name, index); }
    // The user clicks into field n, selects what it holds, types the text and presses the key.
    void eingeben(int n, const std::string& text, int taste = taste::eingabe) {
        Steuerelement& feld = st("t", n);
        feld.fokussetzen();
        feld.klicken();
        feld.markierungsetzen(0, feld.text().size() + 8);
        feld.tippen(text);
        feld.tastedruecken(taste);
    }
};

TEST_F(Blatteingaben, NachAbgelehnterEingabeWirdDieNaechsteGanzGelesen) {
    dialogskript().antworten(Antwort::ok, "Bitte geben Sie eine Zahl ein.");
    eingeben(7, "abc");
    eingeben(7, "1234,56");
    EXPECT_EQ(Eingabespalte[7], 123456);
    EXPECT_EQ(st("t", 7).text(), "1.234,56");
    EXPECT_EQ(monatssatzvon(1, 1).zeilen[7], 123456) << "line 7 on disk";
}

}  // namespace
}  // namespace soldara
