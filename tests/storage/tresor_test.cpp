// The backup safe: three generations, complete ones only, restore with a safety copy.
#include "speicherfixture.h"
#include "storage/ersetzungsjournal.h"
#include "storage/tresor.h"

namespace soldara {
namespace {

class Tresor : public test::Speichertest {
protected:
    void SetUp() override {
        Speichertest::SetUp();
        ordneroeffnen();
    }
    void TearDown() override {
        // A test that ends early would leave its hook in this global, and the next replacement
        // would be interrupted too.
        ersetzungsunterbrechung = nullptr;
        Speichertest::TearDown();
    }
    // Plays one program end. The first character of `stand` fills SV.011, so that sv() can later
    // tell from a single byte which end a generation was taken at.
    void programmende(const std::string& stand) {
        test::dateischreiben(datei("SV.011"), std::string(624, stand[0]));
        tresoraktivieren();
    }
    std::string sv(const std::string& generation) { return test::dateiinhalt(datei(generation) / "SV.011").substr(0, 1); }
};

TEST_F(Tresor, DreiGenerationenRotieren) {
    test::dateischreiben(datei("EDZ.ttt"), std::string(819, 'e'));
    test::dateischreiben(datei("notiz.txt"), "kein Teil der Sicherung");
    programmende("1");
    for (const char* g : {"Backup1", "Backup2", "Backup3"}) EXPECT_TRUE(std::filesystem::is_directory(datei(g))) << g;
    // All three folders exist after the first end, but only Backup1 has been filled. The empty
    // soldara11.dim in Backup2 goes with a generation that counts as incomplete, so a folder being
    // there does not prove a usable backup.
    EXPECT_EQ(std::filesystem::file_size(datei("Backup2") / "soldara11.dim"), 0u);
    EXPECT_EQ(std::filesystem::file_size(datei("Backup1") / "soldara11.dim"), 584u);
    EXPECT_EQ(test::dateiinhalt(datei("Backup1") / "G2011R.13"), test::dateiinhalt(datei("G2011R.13")));
    EXPECT_TRUE(std::filesystem::exists(datei("Backup1") / "EDZ.ttt"));
    EXPECT_TRUE(std::filesystem::exists(datei("Backup1") / "atv.vee"));
    EXPECT_FALSE(std::filesystem::exists(datei("Backup1") / "notiz.txt"));
    EXPECT_TRUE(generationvollstaendig(datei("Backup1")));
    EXPECT_FALSE(generationvollstaendig(datei("Backup2")));

    // Each end moves the generations back by one. After four ends Backup1 to Backup3 hold 4, 3 and
    // 2, and state 1 has dropped out.
    programmende("2");
    programmende("3");
    programmende("4");
    EXPECT_EQ(sv("Backup1"), "4");
    EXPECT_EQ(sv("Backup2"), "3");
    EXPECT_EQ(sv("Backup3"), "2");
    EXPECT_FALSE(std::filesystem::exists(datei("Backup.neu")));
}

TEST_F(Tresor, NurVollstaendigeGenerationenUndMitSicherheitskopie) {
    programmende("1");
    auto vorher = test::dateiinhalt(datei("SV.011"));
    // With a single program end behind it, generation 3 is still incomplete: the restore is
    // refused with a box and SV.011 stays untouched.
    antworten().antworten(Antwort::ok, "nicht vollständig");
    EXPECT_FALSE(sicherungzurueckladen(3));
    EXPECT_EQ(test::dateiinhalt(datei("SV.011")), vorher);

    // The second end pushes state 1 into Backup2. The working file then gets 9, so reading 1 after
    // the restore rules out both the newer backup and the unsaved state.
    programmende("2");
    test::dateischreiben(datei("SV.011"), std::string(624, '9'));
    test::dateischreiben(datei("jda.011"), std::string(1292, 'j'));  // begun after the backup
    EXPECT_TRUE(sicherungzurueckladen(2));
    EXPECT_EQ(sv(""), "1");
    // A file begun after the backup is no part of the restored state; the safety copy keeps it.
    EXPECT_FALSE(std::filesystem::exists(datei("jda.011")));
    EXPECT_EQ(test::dateiinhalt(datei(sicherheitskopie) / "jda.011"), std::string(1292, 'j'));
    EXPECT_EQ(test::dateiinhalt(datei(sicherheitskopie) / "SV.011"), std::string(624, '9'));
}

TEST_F(Tresor, UnterbrocheneWiederherstellungWirdVollendet) {
    programmende("1");
    test::dateischreiben(datei("SV.011"), std::string(624, '9'));
    // The hook throws once the replacement reaches stage 2; other stages pass. The restore reports
    // the error text in a box and returns false.
    ersetzungsunterbrechung = [](int stufe) {
        if (stufe == 2) throw Dateifehler("Stromausfall");
    };
    antworten().antworten(Antwort::ok, "Stromausfall");
    EXPECT_FALSE(sicherungzurueckladen(1));
    ersetzungsunterbrechung = nullptr;
    // Opening the working files finishes the interrupted replacement, so SV.011 holds 1 from the
    // backup and not the 9 written before. The hook has to be cleared first, or it could throw
    // again here.
    arbeitsdateienoeffnen();  // the next start
    EXPECT_EQ(sv(""), "1");
    EXPECT_EQ(test::dateiinhalt(datei("G2011I.1")), test::dateiinhalt(datei("Backup1") / "G2011I.1"));
}

}  // namespace
}  // namespace soldara
