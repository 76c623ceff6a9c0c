#pragma once
// The program started on a fresh folder with the panel put in as the program registers it; page
// builders of other subsystems are fixtures that lay out a few pool controls as their pages do.

#include "common/arbeitsstand.h"
#include "mainwindow/hauptfensterprobe.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"

namespace soldara::test {

class Tablettprobe : public Hauptfensterprobe {
protected:
    void SetUp() override {
        Hauptfensterprobe::SetUp();
        seitenregisterleeren();
        tablettdienste = Tablettdienste{};
        tablettanmelden();
        tablettregistrieren();
    }
    void TearDown() override {
        seitenregisterleeren();
        rechendienste.tablettseiteaktualisieren = nullptr;
        Hauptfensterprobe::TearDown();
    }
    // A builder that captions and moves what the test later expects back in its design state.
    static void seitebauen(const char* name, const char* titel) {
        seitenbauerregistrieren(name, [titel] {
            Formular& f = tablett();
            f.steuer("Kasten", 3).beschriftungsetzen(titel);
            f.steuer("Kasten", 3).sichtbarsetzen(true);
            f.steuer("Text", 1).lagesetzen(5000, 5000, 900, 300);
            f.steuer("Text", 1).sichtbarsetzen(true);
            f.steuer("SSCommand1").beschriftungsetzen("Schließen");
            f.steuer("SSCommand1").sichtbarsetzen(true);
        });
    }
    static void seiteoeffnen(int seite) {
        seitencode = seite;
        tablettseitezeigen();
    }
    static bool offen() { return formulargeladen("Tablett") && tablett().sichtbar(); }
};

}  // namespace soldara::test
