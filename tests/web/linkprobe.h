#pragma once
// Headless windows for the link choosers: web pages switched on, the loaded case blank in the
// working year 2011, a program folder whose site table names a server for the program's own pages
// (which ship without a host), the opener's state (`linknummer`, `zwischentext`) cleared after
// each test.

#include "common/arbeitsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "storage/einstellungen.h"
#include "testhilfe/fensterprobe.h"
#include "testhilfe/tempordner.h"
#include "web/seitentabelle.h"

namespace soldara::test {

class Linkprobe : public Fensterprobe {
protected:
    void SetUp() override {
        Fensterprobe::SetUp();
        programmpfad = ordner.pfad().string() + "/";
        dateischreiben(ordner.pfad() / "Seiten.txt", "seite\tprodukt\thttps\thandbuch.example.org\n");
        seitentabelleladen();
        einstellungssatz.internetsperre = 0;
        linknummer = 0;
        Fallkopf = {};
        arbeitsjahr = 2011;
        seitencode = 0;
    }
    void TearDown() override {
        Fensterprobe::TearDown();
        Fallkopf = {};
        linknummer = 0;
        zwischentext.clear();
        programmpfad.clear();
    }
    Tempordner ordner;
};

}  // namespace soldara::test
