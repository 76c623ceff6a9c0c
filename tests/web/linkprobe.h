#pragma once
// Headless windows for the link choosers: web pages switched on, the loaded case blank in the
// working year 2011, the opener's state (`linknummer`, `zwischentext`) cleared after each test.

#include "common/arbeitsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "storage/einstellungen.h"
#include "testhilfe/fensterprobe.h"

namespace soldara::test {

class Linkprobe : public Fensterprobe {
protected:
    void SetUp() override {
        Fensterprobe::SetUp();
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
    }
};

}  // namespace soldara::test
