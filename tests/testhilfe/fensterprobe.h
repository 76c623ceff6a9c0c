#pragma once
// Fixture for window tests: message boxes are answered from the script (an unexpected one fails
// the test at once), and every form is unloaded afterwards. Answers left over at the end fail
// the test too: the box the test waited for never came.
//
//   class Hauptfenster : public soldara::test::Fensterprobe {};
//   TEST_F(Hauptfenster, ...) { skript().antworten(soldara::Antwort::ja, "löschen"); ... }

#include <gtest/gtest.h>

#include "platform/dialoge.h"
#include "platform/fenster.h"

namespace soldara::test {

class Fensterprobe : public ::testing::Test {
protected:
    void SetUp() override {
        dialogdienstsetzen(nullptr);
        skript().zuruecksetzen();
        skript().fehlerhook = [](const std::string& fehler) { ADD_FAILURE() << fehler; };
    }
    void TearDown() override {
        EXPECT_EQ(skript().offen(), 0u) << "Vorgesehene Antworten wurden nicht abgerufen";
        skript().fehlerhook = nullptr;
        alleformulareentladen();
        skript().zuruecksetzen();
    }
    static Dialogskript& skript() { return dialogskript(); }
};

}  // namespace soldara::test
