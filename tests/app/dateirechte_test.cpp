// Pay and personnel data are private: whatever the umask, the program creates its files readable and
// writable by their owner alone and its folders open to the owner alone, also where an older
// installation left them readable by others.
#include <sys/stat.h>

#include "common/dateisperren.h"
#include "programmfixture.h"
#include "storage/benutzerregister.h"
#include "storage/einstellungen.h"
#include "storage/fallbestand.h"
#include "storage/jahresabschluss.h"
#include "storage/jahreswechsel.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

unsigned modus(const fs::path& pfad) {
    struct stat st {};
    EXPECT_EQ(::stat(pfad.c_str(), &st), 0) << pfad;
    return st.st_mode & 07777;
}

class Dateirechte : public test::Programmtest {
protected:
    void TearDown() override {
        ::umask(vorher);
        Programmtest::TearDown();
    }
    mode_t vorher = ::umask(022);
};

TEST_F(Dateirechte, NurDerEigentuemerLiestWasDasProgrammAnlegt) {
    for (const mode_t maske : {mode_t{0}, mode_t{022}, mode_t{077}}) {
        ::umask(maske);
        programmbeenden();
        fs::remove_all(benutzer());
        fs::remove(ordner.pfad() / "soldara11.sr");
        programmstarten(2011);
        fallerfassen(1, [](int monat) { Rechenspalte[7] = Eingabespalte[7] = 250000 + monat; });
        fallwaehlen(2);
        einstellungenspeichern();
        EXPECT_EQ(modus(ordner.pfad() / "soldara11.sr"), 0600u) << "umask " << maske;
        EXPECT_EQ(modus(benutzer()), 0700u) << "umask " << maske;
        int dateien = 0;
        for (const auto& e : fs::recursive_directory_iterator(benutzer())) {
            ++dateien;
            EXPECT_EQ(modus(e.path()), e.is_directory() ? 0700u : 0600u) << e.path().filename() << " umask " << maske;
        }
        EXPECT_GT(dateien, 15);
    }
}

// An older installation left the registry, the user folder and the case files readable by others
// (0644, 0755): the start takes the others' bits from the registry and the user folders, and every
// file the program writes afterwards, in place or as a whole new version, is its owner's alone.
TEST_F(Dateirechte, AlteLesbareDateienWerdenPrivat) {
    fallerfassen(1, [](int monat) { Rechenspalte[7] = Eingabespalte[7] = 250000 + monat; });
    programmbeenden();
    const fs::path januar = benutzer() / falldateiname(2011, 0, 1);
    const fs::path maerz = benutzer() / falldateiname(2011, 0, 3);
    const fs::path einstellungen = benutzer() / "soldara11.dim";
    const fs::path registerdatei = ordner.pfad() / "soldara11.sr";
    for (const fs::path& p : {januar, maerz, einstellungen, registerdatei}) fs::permissions(p, fs::perms(0644));
    fs::permissions(benutzer(), fs::perms(0755));

    programmstarten(2011);
    EXPECT_EQ(modus(benutzer()), 0700u);
    EXPECT_EQ(modus(registerdatei), 0600u);
    // The month files the program opened to write; March written in place, the settings in place,
    // the registry made anew.
    fallwaehlen(1);
    monatzeigen(3);
    Rechenspalte[7] = Eingabespalte[7] = 260000;
    monatberechnen();
    einstellungenspeichern();
    fs::permissions(registerdatei, fs::perms(0644));
    registeranlegen();
    EXPECT_EQ(modus(januar), 0600u);
    EXPECT_EQ(modus(maerz), 0600u);
    EXPECT_EQ(modus(einstellungen), 0600u);
    EXPECT_EQ(modus(registerdatei), 0600u);
}

// An area whose data path is another folder: the start makes its folder and everything in it
// private once the registry names it, and the switch into it leaves its folder and lock file
// private whatever an older installation left there.
TEST_F(Dateirechte, BereichAufAnderemDatenpfadWirdPrivat) {
    test::Tempordner anderer;
    ASSERT_TRUE(datenpfadspeichern(2, anderer.pfad().string() + "/"));
    const fs::path bereich = anderer.pfad() / benutzerordnername(2);
    fs::create_directories(bereich / "Tresor1");
    const std::vector<fs::path> dateien = {bereich / "Export.txt", bereich / "Tresor1" / "soldara11.dim",
                                           bereich / sperrdateiname};
    for (const fs::path& p : dateien) test::dateischreiben(p, std::string(10, 'x'));
    auto lesbarmachen = [&] {
        for (const fs::path& p : dateien) fs::permissions(p, fs::perms(0644));
        fs::permissions(bereich, fs::perms(0755));
        fs::permissions(bereich / "Tresor1", fs::perms(0755));
    };
    lesbarmachen();
    programmbeenden();
    programmstarten(2011);
    EXPECT_EQ(modus(bereich), 0700u);
    EXPECT_EQ(modus(bereich / "Tresor1"), 0700u);
    for (const fs::path& p : dateien) EXPECT_EQ(modus(p), 0600u) << p;

    lesbarmachen();
    benutzernummer = 2;
    ASSERT_TRUE(dateivorgang(benutzerbereichwechseln));
    ASSERT_EQ(datenpfad, anderer.pfad().string() + "/");
    EXPECT_EQ(modus(bereich), 0700u);
    EXPECT_EQ(modus(bereich / sperrdateiname), 0600u);
    for (const auto& e : fs::recursive_directory_iterator(bereich))
        EXPECT_EQ(modus(e.path()), e.is_directory() ? 0700u : 0600u) << e.path();
    benutzernummer = 1;
    ASSERT_TRUE(dateivorgang(benutzerbereichwechseln));
}

}  // namespace
}  // namespace soldara
