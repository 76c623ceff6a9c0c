#pragma once
// A user folder in a fresh temporary data path, with the working state of a fresh start and the
// message boxes answered from a script.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "storage/benutzerregister.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/meldung.h"
#include "storage/speicherdienste.h"
#include "testhilfe/tempordner.h"

namespace soldara::test {

class Speichertest : public ::testing::Test {
protected:
    void SetUp() override {
        alledateienschliessen();
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        monatsstandzuruecksetzen();
        speicherdienste = Speicherdienste{};
        korrekturenfaellig = -1;
        // The full cost of a password hash is checked once (Benutzerregister); elsewhere it would only
        // slow the run.
        passwortrunden = 1000;
        datenpfad = ordner.pfad().string() + "/";
        programmpfad = datenpfad;
        benutzerordner = "User001";
        benutzernummer = 1;
        arbeitsjahr = 2011;
        arbeitsebene = 0;
        monatsnummer = 1;
        fallnummer = 1;
        fallanzahl = 1;
        std::filesystem::create_directories(benutzerpfad());
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    }
    void TearDown() override {
        alledateienschliessen();
        dialogskript().fehlerhook = nullptr;
        EXPECT_EQ(dialogskript().offen(), 0u) << "Nicht gezeigte Meldungen erwartet";
        dialogskript().zuruecksetzen();
        speicherdienste = Speicherdienste{};
        passwortrunden = passwortrundenvorgabe;
    }

    // Opens the working files and loads case 1, January, as the start does.
    void ordneroeffnen(int jahr = 2011) {
        arbeitsjahr = jahr;
        arbeitsdateienoeffnen();
        einstellungenladen();
        arbeitsjahr = jahr;
        arbeitsebene = 0;
        vorlagefallladen();
        fallnamenladen();
        fallmonatladen();
    }

    // Records up to `saetze` in the year opened, each made from the template as the spare behind the
    // last case is: the last one the blank spare, the others blank cases before it.
    void saetzeanlegen(int saetze) {
        while (fallanzahl < saetze) ASSERT_TRUE(dateivorgang(reserveanhaengen));
    }

    std::filesystem::path datei(const std::string& name) const { return benutzerpfad() / name; }

    Tempordner ordner;
    // Boxes shown so far and the script that answers them.
    const std::vector<Dialogaufruf>& meldungen() const { return dialogskript().protokoll(); }
    Dialogskript& antworten() { return dialogskript(); }
};

}  // namespace soldara::test
