/*
 * Gives each test a known starting point although the state it works on is global: SetUp resets
 * that state, registers the hooks, then opens and fills a catalogue in a temporary folder. A test
 * sets the case header through fall and reads option texts through e. TearDown closes the
 * catalogue and fails the test if a scripted answer was left unused.
 */
#pragma once
// The option model on a fresh working state: a text catalogue the test writes (record n holds
// "R<n>" unless a test writes its own text), the program's hooks as it registers them, and the
// message boxes answered from a script.

#include <gtest/gtest.h>

#include <string>

#include "calc/dienste.h"
#include "calc/fallstand.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/stammsatz.h"
#include "common/textsatz.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/regeln.h"
#include "platform/dialoge.h"
#include "storage/speicherdienste.h"
#include "testhilfe/tempordner.h"

namespace soldara::test {

class Auswahltest : public ::testing::Test {
protected:
    void SetUp() override {
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        monatsstandzuruecksetzen();
        auswahlstandzuruecksetzen();
        for (auto& liste : auswahllisten) liste.clear();
        stammsatz = Stammsatz{};
        rechendienste = Rechendienste{};
        speicherdienste = Speicherdienste{};
        // Both service tables are emptied before this; assigning them later would drop any hook
        // registered in them.
        fallstandregistrieren();
        auswahlregistrieren();
        arbeitsjahr = 2011;
        fallnummer = 1;
        textkatalog.oeffnen(ordner / "MyText11.txt", textsatzlaenge);
        katalogfuellen(1, 7000);
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    }
    void TearDown() override {
        // Closed while the temporary folder still exists: the member ordner is destroyed only
        // after TearDown.
        textkatalog.schliessen();
        dialogskript().fehlerhook = nullptr;
        // The count has to be taken before the script is reset below.
        EXPECT_EQ(dialogskript().offen(), 0u) << "Nicht gezeigte Meldungen erwartet";
        dialogskript().zuruecksetzen();
        rechendienste = Rechendienste{};
        speicherdienste = Speicherdienste{};
    }

    static void katalogfuellen(int von, int bis) {
        for (int n = von; n <= bis; ++n) textsatzschreiben(textkatalog, static_cast<size_t>(n), "R" + std::to_string(n));
    }
    // Writes the header and the year only; no rule runs and nothing is recalculated. monatsindex
    // counts from 0, so June is 5.
    static void fall(int schema, int gruppe, int land, int monatsindex, int jahr) {
        Fallkopf[4] = static_cast<int16_t>(schema);
        Fallkopf[5] = static_cast<int16_t>(gruppe);
        Fallkopf[2] = static_cast<int16_t>(land);
        Fallkopf[20] = static_cast<int16_t>(monatsindex);
        arbeitsjahr = jahr;
    }
    static std::string e(int zeile, int eintrag) { return auswahleintrag(zeile, eintrag); }

    Tempordner ordner;
};

}  // namespace soldara::test
