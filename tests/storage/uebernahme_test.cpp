// Take-over of a user folder from the previous edition.
#include "speicherfixture.h"
#include "storage/uebernahme.h"

namespace soldara {
namespace {

// Runs the take-over on a small old user folder built by hand and checks what arrives below the
// test folder. SetUp opens the test folder first, because `quelle` lies under it, and leaves the
// old folder empty for each test to fill. Answers are registered before the call whose message
// they meet, and `schritte` gathers the progress texts.
class Uebernahme : public test::Speichertest {
protected:
    void SetUp() override {
        Speichertest::SetUp();
        ordneroeffnen();
        quelle = ordner.pfad() / "alt" / "Soldara2010" / "User007";
        std::filesystem::create_directories(quelle);
    }
    std::filesystem::path quelle;
    std::vector<std::string> schritte;
};

TEST_F(Uebernahme, VerzeichnisKopiertGenauDieFalldateien) {
    for (int m = 1; m <= 13; ++m)
        test::dateischreiben(quelle / ("G2010i." + std::to_string(m)), std::string(m == 13 ? 1920 : 864, 'a'));
    test::dateischreiben(quelle / "SV.010", std::string(624, 's'));
    test::dateischreiben(quelle / "notiz.txt", "bleibt");
    uebernahmefortschritt = [&](const std::string& t) { schritte.push_back(t); };

    antworten().antworten(Antwort::ok, "roter Schrift");
    EXPECT_FALSE(verzeichnisuebernehmen(quelle.string(), "Wählen Sie das Programmverzeichnis der Version 2010 aus."));
    EXPECT_FALSE(std::filesystem::exists(ordner.pfad() / "User007"));

    // With the trailing slash the path's last component is empty for std::filesystem, yet the
    // target must still be named User007.
    EXPECT_TRUE(verzeichnisuebernehmen(quelle.string() + "/", ""));
    auto ziel = ordner.pfad() / "User007";
    int anzahl = 0;
    for (const auto& e : std::filesystem::directory_iterator(ziel)) {
        ++anzahl;
        EXPECT_NE(e.path().filename(), "notiz.txt");
    }
    // 13 files G2010i.1 to G2010i.13 plus SV.010 make 14.
    EXPECT_EQ(anzahl, 14);
    EXPECT_EQ(test::dateiinhalt(ziel / "G2010I.13"), std::string(1920, 'a'));
    EXPECT_EQ(schritte.back(), "Fertig");
    EXPECT_EQ(arbeitsjahr, 2011);
    // The callback refers to this fixture object, which is gone after the test.
    uebernahmefortschritt = nullptr;
}

TEST_F(Uebernahme, BeschaedigteQuelleKopiertNichts) {
    test::dateischreiben(quelle / "G2010I.1", std::string(864, 'a'));
    test::dateischreiben(quelle / "G2010I.2", std::string(800, 'a'));
    antworten().antworten(Antwort::ok, "G2010I.2");
    EXPECT_FALSE(verzeichnisuebernehmen(quelle.string(), ""));
    // G2010I.1 is intact and comes first, so copying file by file up to the damaged one would
    // leave it here.
    EXPECT_FALSE(std::filesystem::exists(ordner.pfad() / "User007" / "G2010I.1"));
}

TEST_F(Uebernahme, ListenNurAusEinemUserverzeichnis) {
    antworten().antworten(Antwort::ok, "User-Verzeichnis");
    EXPECT_FALSE(listenuebernehmen((ordner.pfad() / "alt" / "Soldara2010").string()));

    std::filesystem::create_directories(quelle.parent_path() / "Texte");
    {
        Satzdatei alt(quelle.parent_path() / "Texte" / "MyText10.txt", 35);
        for (size_t r = 1; r <= 4955; ++r) alt.schreiben(r, std::vector<std::byte>(35, std::byte(r == 4801 ? 'k' : 'a')));
        for (const char* name : {"MyText10.txt", "MyText11.txt", "MyText12.txt"}) {
            Satzdatei neu(ordner.pfad() / "Texte" / name, 35);
            for (size_t r = 1; r <= 8000; ++r) neu.schreiben(r, std::vector<std::byte>(35, std::byte{'n'}));
        }
    }
    EXPECT_TRUE(listenuebernehmen(quelle.string()));
    for (const char* name : {"MyText10.txt", "MyText11.txt", "MyText12.txt"}) {
        auto inhalt = test::dateiinhalt(ordner.pfad() / "Texte" / name);
        // Records count from 1, so offset 4800 * 35 is record 4801. Record 4800 keeps its 'n'
        // although the source holds 'a' there, while record 3713 is taken: only parts of the list
        // are replaced, in all three files from the one source.
        EXPECT_EQ(inhalt.substr(4800 * 35, 35), std::string(35, 'k')) << name;
        EXPECT_EQ(inhalt.substr(4799 * 35, 35), std::string(35, 'n')) << name;
        EXPECT_EQ(inhalt.substr(3712 * 35, 35), std::string(35, 'a')) << name;
    }
}

}  // namespace
}  // namespace soldara
