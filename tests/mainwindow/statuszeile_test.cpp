// The status line of the main window explains the selectors above the sheet as the mouse enters
// them, and the open calendar carries the time in its title.
#include <string>

#include "hauptfensterprobe.h"
#include "mainwindow/blattknoepfe.h"

namespace soldara {
namespace {

class Statuszeile : public test::Hauptfensterprobe {
protected:
    void SetUp() override {
        Hauptfensterprobe::SetUp();
        starten();
    }
    // The index -1 asks for a control that stands alone; members of a group such as "year" or
    // "mon" are asked for by their index from 0.
    Steuerelement& s(const char* name, int index = -1) { return hauptfenster().steuer(name, index); }
};

TEST_F(Statuszeile, SelektorenErklaerenSichBeimDarueberfahren) {
    struct Fall {
        const char* name;
        int index;
        const char* text;
    };
    // The texts hold for 2011, the year the window starts in. Year button 0 is 2008 and button 4
    // is 2012, and month button 12 follows December as the annual pay.
    const Fall faelle[] = {
        {"year", 0, "  j08 Ruft die entsprechende Berechnung des Jahres 2008 auf, falls vorhanden."},
        {"year", 4, "  j12 Ruft die entsprechende Berechnung des Jahres 2012 auf, falls vorhanden."},
        {"mon", 0, " m01 Ruft die Berechnung für den Monat Jan 2011 auf."},
        {"mon", 11, " m12 Ruft die Berechnung für den Monat Dez 2011 auf."},
        {"mon", 12, " m13 Ruft das Jahresgehalt auf."},
        {"modi", 2, "  INFO, PLAN und REAL sind voneinander völlig getrennte Speicherbereiche."},
        {"kopier", 0, "  Kopiert von der Bearbeitungsebene INFO nach PLAN,"},
        {"kopier", 5, "  Kopiert von der Bearbeitungsebene REAL nach INFO und läßt PLAN unverändert."},
    };
    for (const Fall& f : faelle) {
        Steuerelement& k = s(f.name, f.index);
        k.mausbetreten();
        // rfind from position 0 matches at the very start or not at all, so the caption may run on
        // after the expected text.
        EXPECT_EQ(s("Tip").beschriftung().rfind(f.text, 0), 0u) << f.name << f.index << ": " << s("Tip").beschriftung();
        EXPECT_TRUE(k.schrift().fett) << f.name << f.index;
        k.mausverlassen();
        EXPECT_FALSE(k.schrift().fett) << f.name << f.index;
    }
}

TEST_F(Statuszeile, OffenerKalenderZeigtDieUhrzeitImTitel) {
    s("Calculator").sichtbarsetzen(true);
    s("Kalender").sichtbarsetzen(true);
    // The tick is given by hand, so the test need not wait for the timer.
    s("Timer2").ticken();
    const std::string titel = s("Calculator").beschriftung();
    EXPECT_EQ(titel.rfind("K A L E N D E R    ", 0), 0u) << titel;
    // The time itself changes from run to run, so only the length is compared: the heading plus
    // the eight characters of hh:mm:ss.
    EXPECT_EQ(titel.size(), std::string("K A L E N D E R    12:34:56").size()) << titel;
    s("Kalender").sichtbarsetzen(false);
    s("Timer2").ticken();
    EXPECT_EQ(s("Calculator").beschriftung(), "");
}

}  // namespace
}  // namespace soldara
