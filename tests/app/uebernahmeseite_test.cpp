// The take-over page in the assembled program: the red hint follows the chosen folder, step I
// refuses while it is shown, and copies a previous edition's user folder when it is not; the
// step's button then reads "Fertig".

#include <gtest/gtest.h>

#include <string>

#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "programmfixture.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

class Uebernahmeseite : public test::Programmtest {};

TEST_F(Uebernahmeseite, HinweisUndSchrittEins) {
    const fs::path alt = ordner.pfad() / "Soldara2010";
    const fs::path quelle = alt / "User005";
    fs::create_directories(quelle);
    fs::create_directories(alt / "Daten");
    // The previous edition's INFO files of 2010: January with two cases and the year file.
    {
        std::ofstream(quelle / "G2010I.1", std::ios::binary) << std::string(2 * 864, '\x01');
        std::ofstream(quelle / "G2010I.13", std::ios::binary) << std::string(2 * 1920, '\x02');
    }
    hauptdienste.tablettseitezeigen(221);
    Formular& t = tablett();
    Steuerelement& ordnerliste = t.steuer("Dir1");
    EXPECT_TRUE(ordnerliste.sichtbar());

    struct Fall { fs::path pfad; std::string hinweis; };
    const Fall faelle[] = {
        {ordner.pfad(), "Wählen Sie das Programmverzeichnis der Version 2010 aus."},
        {alt / "Daten", "Wählen Sie das das Verzeichnes User001 aus."},
        {quelle, ""},
    };
    for (const Fall& f : faelle) {
        ordnerliste.pfadsetzen(f.pfad.string());
        EXPECT_EQ(t.steuer("zeile", 0).beschriftung(), f.hinweis) << f.pfad;
        EXPECT_EQ(t.steuer("zeile", 4).beschriftung(), f.pfad.string());
    }

    ordnerliste.pfadsetzen((alt / "Daten").string());
    dialogskript().antworten(Antwort::ok, "roter Schrift");
    t.steuer("SSCommand1").klicken();
    EXPECT_FALSE(fs::exists(ordner.pfad() / "User005"));

    ordnerliste.pfadsetzen(quelle.string());
    t.steuer("SSCommand1").klicken();
    EXPECT_TRUE(test::dateiinhalt(ordner.pfad() / "User005" / "G2010I.1") == std::string(2 * 864, '\x01'));
    EXPECT_EQ(t.steuer("SSCommand1").beschriftung(), "Fertig");
    t.steuer("SSCommand3").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
}

}  // namespace
}  // namespace soldara
