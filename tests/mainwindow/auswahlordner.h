#pragma once
// A real user folder of 2011 with case 1 loaded, every hook registered as the program does, the
// option lists of the year built from a catalogue the test writes, and the message boxes answered
// from a script.

#include <gtest/gtest.h>

#include "calc/dienste.h"
#include "calc/fallstand.h"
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
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenladen.h"
#include "mainwindow/zeilen/regeln.h"
#include "platform/dialoge.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresvorgaben.h"
#include "storage/programmstart.h"
#include "storage/speicherdienste.h"
#include "storage/speicherfixture.h"

namespace soldara::test {

class Auswahlordner : public Speichertest {
protected:
    void SetUp() override {
        Speichertest::SetUp();
        auswahlstandzuruecksetzen();
        auswahlanzeige = Auswahlanzeige{};
        rechendienste = Rechendienste{};
        speicherdiensteverbinden();
        jahresvorgabendiensteanmelden();
        steuerschrittregistrieren();
        svschritteregistrieren();
        fallstandregistrieren();
        auswahlregistrieren();
        ordneroeffnen();
        folgemonate = true;
        tarifefehlen = 0;
        for (int n = 1; n <= 7000; ++n) textsatzschreiben(textkatalog, static_cast<size_t>(n), "R" + std::to_string(n));
        auswahllistenladen();
    }
    void TearDown() override {
        Speichertest::TearDown();
        rechendienste = Rechendienste{};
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

};

}  // namespace soldara::test
