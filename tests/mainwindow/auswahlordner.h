#pragma once
// A real user folder of 2011 with case 1 loaded, every hook registered as the program does, the
// option lists of the year built from a catalogue the test writes, and the message boxes answered
// from a script.

#include <gtest/gtest.h>

#include "calc/dienste.h"
#include "calc/fortschreibung.h"
#include "calc/kvcode.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "calc/steuerberechnung.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/textsatz.h"
#include "mainwindow/auswahlstand.h"
#include "mainwindow/listenladen.h"
#include "mainwindow/regeln.h"
#include "platform/dialoge.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresvorgaben.h"
#include "storage/programmstart.h"
#include "storage/speicherdienste.h"
#include "testhilfe/tempordner.h"

namespace soldara::test {

class Auswahlordner : public ::testing::Test {
protected:
    void SetUp() override {
        alledateienschliessen();
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        monatsstandzuruecksetzen();
        auswahlstandzuruecksetzen();
        rechendienste = Rechendienste{};
        speicherdienste = Speicherdienste{};
        speicherdiensteverbinden();
        jahresvorgabendiensteanmelden();
        steuerschrittregistrieren();
        svschritteregistrieren();
        auswahlregistrieren();
        korrekturenfaellig = -1;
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
        arbeitsdateienoeffnen();
        einstellungenladen();
        arbeitsjahr = 2011;
        arbeitsebene = 0;
        vorlagefallladen();
        fallnamenladen();
        fallmonatladen();
        folgemonate = true;
        tarifefehlen = 0;
        for (int n = 1; n <= 7000; ++n) textsatzschreiben(textkatalog, static_cast<size_t>(n), "R" + std::to_string(n));
        auswahlstandzuruecksetzen();
        auswahlanzeige = Auswahlanzeige{};
        auswahllistenladen();
    }
    void TearDown() override {
        alledateienschliessen();
        dialogskript().fehlerhook = nullptr;
        EXPECT_EQ(dialogskript().offen(), 0u) << "Nicht gezeigte Meldungen erwartet";
        dialogskript().zuruecksetzen();
        rechendienste = Rechendienste{};
        speicherdienste = Speicherdienste{};
        auswahlanzeige = Auswahlanzeige{};
    }

    // The month is loaded, the option stored and its rule run, then recalculated and carried on,
    // as a choice on the sheet does.
    static void waehlen(int monat, int zeile, int wert) {
        monatsnummer = monat;
        fallmonatladen();
        Fallkopf[20] = static_cast<int16_t>(monat - 1);
        Fallkopf[static_cast<size_t>(zeile)] = static_cast<int16_t>(wert);
        regelzeileanwenden(zeile);
        aenderungscode = 100 + zeile;
        aenderungswert = static_cast<int16_t>(wert);
        monatneuberechnen();
    }

    Tempordner ordner;
};

}  // namespace soldara::test
