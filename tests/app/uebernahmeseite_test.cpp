// The take-over page in the assembled program: the red hint follows the chosen folder, step I
// refuses while it is shown, and copies a previous edition's user folder when it is not; the
// step's button then reads "Fertig".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/satzdatei.h"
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
        {alt / "Daten", "Wählen Sie das Verzeichnis User001 aus."},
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

// Step II takes the catalogue sections of the previous edition's user folder, step III rolls the
// folder's cases from December 2010 into 2011; each step's button then reads "Fertig".
TEST_F(Uebernahmeseite, SchritteZweiUndDrei) {
    programmbeenden();
    programmstarten(2010);
    for (int fall : {1, 2})
        fallerfassen(fall, [](int) {
            Fallkopf[5] = 9;
            Fallkopf[7] = 4;
        });
    const Monatssatz dezember = monatssatzvon(1, 12);
    programmbeenden();
    programmstarten(2011);

    const fs::path alt = ordner.pfad() / "Soldara2010";
    const fs::path quelle = alt / "User001";
    fs::create_directories(quelle);
    fs::create_directories(alt / "Texte");
    {
        Satzdatei katalog(alt / "Texte" / "MyText10.txt", 35);
        for (size_t r = 1; r <= 4955; ++r) katalog.schreiben(r, std::vector<std::byte>(35, std::byte(r == 4801 ? 'k' : 'a')));
        fs::create_directories(ordner.pfad() / "Texte");
        Satzdatei neu(ordner.pfad() / "Texte" / "MyText11.txt", 35);
        for (size_t r = 1; r <= 8000; ++r) neu.schreiben(r, std::vector<std::byte>(35, std::byte{'n'}));
    }

    hauptdienste.tablettseitezeigen(221);
    Formular& t = tablett();
    t.steuer("Dir1").pfadsetzen(quelle.string());
    t.steuer("SSCommand4").klicken();
    EXPECT_EQ(t.steuer("SSCommand4").beschriftung(), "Fertig");
    EXPECT_EQ(test::dateiinhalt(ordner.pfad() / "Texte" / "MyText11.txt").substr(4800 * 35, 35), std::string(35, 'k'));

    // 2011 holds its blank case and spare at the numbers of the two cases: holding no data, they
    // are nothing to name, and the roll-over asks nothing before it writes over them.
    dialogskript().antworten(Antwort::ok, "Neuberechnen   a l l e r");
    t.steuer("SSCommand5").klicken();
    EXPECT_EQ(t.steuer("SSCommand5").beschriftung(), "Fertig");
    EXPECT_EQ(arbeitsjahr, 2011);
    EXPECT_EQ(seitencode, 221) << "the page still answers its buttons";
    const Monatssatz januar = monatssatzvon(1, 1);
    EXPECT_EQ(januar.fallkopf[4], dezember.fallkopf[4]) << "the case goes on in January 2011";
    EXPECT_EQ(januar.fallkopf[5], dezember.fallkopf[5]);
    EXPECT_EQ(januar.fallkopf[20], 0);
}

}  // namespace
}  // namespace soldara
