// Another parent folder for the user area, and the program folders of office servers.
#include "common/textsatz.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1bindung.h"
#include "platform/fenster.h"
#include "speicherfixture.h"
#include "storage/benutzerregister.h"
#include "storage/programmstart.h"
#include "storage/speicherort.h"

namespace soldara {
namespace {

// A table of chosen folder and expected data path. The root must give "/Soldara2011/" without a
// doubled slash, and a folder that already ends in Soldara2011 is taken as it is, so that choosing
// the data folder itself does not nest a second one inside it.
TEST(Speicherort, DatenpfadZumGewaehltenOrdner) {
    struct Fall {
        const char* gewaehlt;
        const char* datenpfad;
    };
    const Fall faelle[] = {{"/", "/Soldara2011/"}, {"/daten", "/daten/Soldara2011/"}, {"/daten/Soldara2011", "/daten/Soldara2011/"}};
    for (const Fall& f : faelle) EXPECT_EQ(datenpfadfuerordner(f.gewaehlt), f.datenpfad) << f.gewaehlt;
}

class Speicherortwahl : public test::Speichertest {
protected:
    void SetUp() override {
        // The base goes first because it points datenpfad at the fresh temporary folder and resets
        // the dialog script.
        Speichertest::SetUp();
        formularezuruecksetzen();
        hauptfensteranmelden();
        startfensteranmelden();
        registeranlegen();
        std::filesystem::create_directories(ordner.pfad() / "Texte");
        std::filesystem::create_directories(ordner.pfad() / "Tarife");
        test::dateischreiben(ordner.pfad() / "Texte" / "Mytext11.txt", std::string(35 * textkatalogsaetze, 't'));
        test::dateischreiben(ordner.pfad() / "Tarife" / "20111.ttt", std::string(108, '\1'));
    }
    // The base goes last: it closes the files and then fails the test if a scripted box was never
    // shown.
    void TearDown() override {
        formularezuruecksetzen();
        hauptfensterdienstetrennen();
        Speichertest::TearDown();
    }
};

TEST_F(Speicherortwahl, NeuerOrtMitKopienUndNeustart) {
    auto neu = ordner.pfad() / "anderswo";
    std::filesystem::create_directories(neu);
    // Both answers are queued before the call, which uses them up while it runs: first the folder
    // picked, then the OK for a box with this wording.
    antworten().ordner(neu.string()).antworten(Antwort::ok, "fehlen im Programmverzeichnis");
    speicherortfestlegen();
    std::string erwartet = (neu / "Soldara2011").string() + "/";
    EXPECT_EQ(datenpfad, erwartet);
    // The path is also read back through datenpfadlesen, so a change to the global alone would not
    // pass.
    EXPECT_EQ(datenpfadlesen(1), erwartet);
    EXPECT_EQ(test::dateiinhalt(neu / "Soldara2011" / "Texte" / "Mytext11.txt"), std::string(35 * textkatalogsaetze, 't'));
    EXPECT_TRUE(std::filesystem::exists(neu / "Soldara2011" / "Tarife" / "20111.ttt"));
    // This test never calls ordneroeffnen, so the working file in the new place shows that the
    // call went on to set up the user folder there.
    EXPECT_TRUE(std::filesystem::exists(neu / "Soldara2011" / "User001" / "G2011I.1"));
    EXPECT_TRUE(formular("form1").sichtbar());

    // Cancelling the picker changes nothing.
    antworten().ordner(std::nullopt);
    speicherortfestlegen();
    EXPECT_EQ(datenpfad, erwartet);
}

// A relative folder would depend on the folder the program happens to be started from: refused,
// and nothing is stored, created or restarted.
TEST_F(Speicherortwahl, RelativerOrdnerAbgelehnt) {
    const std::string vorher = datenpfad;
    // The whole register file is compared byte for byte, so a stray write to any record would
    // show.
    const std::string register_ = test::dateiinhalt(registerpfad());
    antworten().ordner("../ausserhalb").antworten(Antwort::ok, "kein vollständiger Pfad");
    speicherortfestlegen();
    EXPECT_EQ(datenpfad, vorher);
    EXPECT_EQ(test::dateiinhalt(registerpfad()), register_);
    EXPECT_FALSE(std::filesystem::exists("../ausserhalb"));
}

TEST_F(Speicherortwahl, ServerNurImNetzwerk) {
    seitencode = 209;
    befehlscode = 2;
    antworten().ordner("/lokal/ordner").antworten(Antwort::ok, "Netzwerkumgebung");
    speicherortfestlegen();
    // After the refused local folder, record 113 must still hold "0"; the accepted server path
    // further down lands in the same record.
    EXPECT_EQ(trimmen(registersatzlesen(113).bezeichnung), "0");
    // A server folder without a registry is stored, and the distribution says it found none there.
    antworten().antworten(Antwort::ok, "kein Programmverzeichnis");
    EXPECT_TRUE(serverordnerfestlegen(2, "\\\\server\\soldara", true));
    EXPECT_EQ(trimmen(registersatzlesen(113).pfad), "\\\\server\\soldara");
    // These globals outlive the test. EXPECT lets the run go on after a failed check, so the reset
    // is still reached.
    seitencode = 0;
    befehlscode = 0;
}

}  // namespace
}  // namespace soldara
