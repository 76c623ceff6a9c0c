#pragma once
// The program started on a fresh folder as the executable assembles it: the start-up window's
// timer runs the start, which shows the main window on case 1, January. Message boxes are
// answered from the script of the window fixture.

#include <filesystem>

#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "calc/steuerberechnung.h"
#include "common/arbeitsstand.h"
#include "mainwindow/zeilen/auswahlboxfenster.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1bindung.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/regeln.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/jahresvorgaben.h"
#include "storage/programmstart.h"
#include "storage/speicherdienste.h"
#include "testhilfe/fensterprobe.h"
#include "testhilfe/tempordner.h"

namespace soldara::test {

class Hauptfensterprobe : public Fensterprobe {
protected:
    void SetUp() override {
        Fensterprobe::SetUp();
        formularezuruecksetzen();
        alledateienschliessen();
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        monatsstandzuruecksetzen();
        blattstandzuruecksetzen();
        auswahlstandzuruecksetzen();
        speicherdienste = Speicherdienste{};
        hauptdienste = Hauptdienste{};
        korrekturenfaellig = -1;
        programmpfad = ordner.pfad().string() + "/";
        datenpfad.clear();
        benutzerordner.clear();
        benutzernummer = 1;
        jahresvorgabendiensteanmelden();
        steuerschrittregistrieren();
        svschritteregistrieren();
        hauptfensteranmelden();
        auswahlregistrieren();
        auswahlfensteranmelden();
    }
    void TearDown() override {
        formularezuruecksetzen();
        hauptfensterdienstetrennen();
        alledateienschliessen();
        speicherdienste = Speicherdienste{};
        Fensterprobe::TearDown();
    }
    // Starts the program as the user does: the start-up window, then its timer.
    void starten() {
        programmbeginnen();
        formular("Splash").steuer("Timer1").ticken();
    }
    std::filesystem::path user001() const { return ordner.pfad() / "User001"; }
    Formular& hauptfenster() { return formular("form1"); }
    Steuerelement& t(int n) { return formular("form1").steuer("t", n); }
    Steuerelement& z(int n) { return formular("form1").steuer("z", n); }

    Tempordner ordner;
};

}  // namespace soldara::test
