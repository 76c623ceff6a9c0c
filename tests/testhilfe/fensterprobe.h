#pragma once
// Fixture for window tests: message boxes are answered from the script (an unexpected one fails
// the test at once), every form is unloaded afterwards, prints go to a fresh recording, and no
// browser is started and nothing downloaded: those requests are only recorded. Answers left
// over at the end fail the test too: the box the test waited for never came.
//
//   class Hauptfenster : public soldara::test::Fensterprobe {};
//   TEST_F(Hauptfenster, ...) { skript().antworten(soldara::Antwort::ja, "löschen"); ... }

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/systemdienste.h"

namespace soldara::test {

class Fensterprobe : public ::testing::Test {
protected:
    void SetUp() override {
        dialogdienstsetzen(nullptr);
        skript().zuruecksetzen();
        skript().fehlerhook = [](const std::string& fehler) { ADD_FAILURE() << fehler; };
        drucker().ausgabesetzen(nullptr);
        drucker().abbrechen();
        drucker().aufzeichnung().leeren();
        geoeffnet_.clear();
        systemhaken.oeffnen = [this](std::string_view adresse) {
            geoeffnet_.emplace_back(adresse);
            return Dienstergebnis{};
        };
        systemhaken.herunterladen = [](std::string_view url, const std::filesystem::path&) {
            return Dienstergebnis{false, "Im Test wird nichts heruntergeladen: " + std::string(url)};
        };
    }
    void TearDown() override {
        EXPECT_EQ(skript().offen(), 0u) << "Vorgesehene Antworten wurden nicht abgerufen";
        skript().fehlerhook = nullptr;
        alleformulareentladen();
        skript().zuruecksetzen();
        drucker().abbrechen();
        systemhaken = {};
    }
    static Dialogskript& skript() { return dialogskript(); }
    // Finished print jobs of the test.
    static const std::vector<Druckauftrag>& druckauftraege() { return drucker().aufzeichnung().auftraege(); }
    // Addresses the code asked to open in the browser.
    const std::vector<std::string>& geoeffnet() const { return geoeffnet_; }

private:
    std::vector<std::string> geoeffnet_;
};

}  // namespace soldara::test
