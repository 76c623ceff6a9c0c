// Net-to-gross sliders: the gross of the three sliders, nothing saved while they move, and the
// take-over into line 7.
#include "calc/rechenstand.h"
#include "calc/rueckwaertsrechnung.h"
#include "common/betrag.h"
#include "hauptfensterprobe.h"
#include "mainwindow/rechenblatt.h"
#include "mainwindow/schieberegler.h"

namespace soldara {
namespace {

// The coarse slider counts 10000, the middle one 100 and the fine one 1: 25, 40 and 99 give 250000
// + 4000 + 99 = 254099. Positions above 99 are simply added, so three times 150 gives 1500000 +
// 15000 + 150 = 1515150.
TEST(Schieberegler, BruttoAusDenDreiStellungen) {
    EXPECT_EQ(schiebereglerbrutto(25, 40, 99), 254099);
    EXPECT_EQ(schiebereglerbrutto(25, 37, 50), 253750);
    EXPECT_EQ(schiebereglerbrutto(150, 150, 150), 1515150);
    EXPECT_EQ(schiebereglerbrutto(0, 0, 0), 0);
}

class Nettobrutto : public test::Hauptfensterprobe {
protected:
    void SetUp() override {
        Hauptfensterprobe::SetUp();
        starten();
    }
    // Joins three month files and the year file in a fixed order, so one string comparison shows a
    // change in any of them.
    std::string dateien() {
        std::string alles;
        for (const char* name : {"G2011I.1", "G2011I.2", "G2011I.12", "G2011I.13"}) alles += test::dateiinhalt(user001() / name);
        return alles;
    }
    void schieben(int grob, int mittel, int fein) {
        hauptfenster().steuer("HScroll1").bildlaufziehen(grob);
        hauptfenster().steuer("HScroll2").bildlaufziehen(mittel);
        hauptfenster().steuer("HScroll3").bildlaufziehen(fein);
    }
};

TEST_F(Nettobrutto, ReglerRechnenOhneZuSpeichernUndUebernehmenInZeile7) {
    // The files are closed before each reading, so that the comparison sees what is on disk, and
    // opened again for the work that follows.
    alledateienschliessen();
    const std::string vorher = dateien();
    arbeitsdateienoeffnen();
    nettobruttooeffnen();
    EXPECT_TRUE(hauptfenster().steuer("SSPanel5").sichtbar());
    schieben(25, 40, 99);
    EXPECT_EQ(Rechenspalte[20], 254099);
    EXPECT_EQ(Rechenspalte[7], 254099);
    EXPECT_EQ(hauptfenster().steuer("TNetto", 0).text(), betragtextbilden(Rechenspalte[22]).text);
    alledateienschliessen();
    EXPECT_EQ(dateien(), vorher);
    arbeitsdateienoeffnen();

    hauptfenster().steuer("SSCommand3").klicken();
    EXPECT_EQ(rueckrechnungsmodus, 0);
    EXPECT_FALSE(hauptfenster().steuer("SSPanel5").sichtbar());
    EXPECT_EQ(Eingabespalte[7], 254099);
    EXPECT_EQ(aenderungscode, 207);
}

TEST_F(Nettobrutto, SchliessenZeigtDenGespeichertenMonat) {
    const int32_t zeile7 = Eingabespalte[7];
    nettobruttooeffnen();
    // Moves the gross to 30 * 10000 = 300000, so that closing has a trial value to discard.
    schieben(30, 0, 0);
    hauptfenster().steuer("SSCommand1").klicken();
    EXPECT_EQ(rueckrechnungsmodus, 0);
    EXPECT_EQ(Eingabespalte[7], zeile7);
}

}  // namespace
}  // namespace soldara
