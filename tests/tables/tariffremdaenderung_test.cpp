// The pay-table editor beside a second program that installs an archive of the same year into the
// shared tables: the change is taken in and told at the next event, and the editor's save lands in
// the tables on disk or is refused with a message, never in a file already replaced.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>

#include "app/programmfixture.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/dateisperren.h"
#include "common/satzdatei.h"
#include "common/tarifsatz.h"
#include "platform/fenster.h"
#include "tables/tariftabellen.h"
#include "testhilfe/tariftabellen.h"
#include "web/tarifarchiv.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

// The second program: this test binary run again with only the test below; the archive and the
// tables folder come through the environment.
constexpr const char* fremdarchiv = "SOLDARA_FREMDARCHIV";
constexpr const char* fremdtarife = "SOLDARA_FREMDTARIFE";

constexpr int archivsaetze = 2000;
constexpr int32_t archivkennung = 500000;  // record n of month m holds kennung + 1000 m + n

TEST(ZweitesTarifprogramm, SpieltArchivEin) {
    const char* archiv = std::getenv(fremdarchiv);
    if (!archiv) GTEST_SKIP() << "nur als zweites Programm eines Tests";
    const Tarifarchivergebnis e = tarifarchiveinspielen(archiv, std::getenv(fremdtarife), 2011);
    EXPECT_TRUE(e.ok()) << e.ursache;
}

class Tariffremdaenderung : public test::Programmtest {
protected:
    void SetUp() override {
        test::Programmtest::SetUp();
        int fehler = 0;
        zip_t* z = zip_open(archiv().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
        ASSERT_NE(z, nullptr);
        inhalte.resize(12);
        for (int m = 1; m <= 12; ++m) {
            std::string& inhalt = inhalte[static_cast<size_t>(m - 1)];
            inhalt = test::tabellenbytes(archivsaetze, archivkennung + 1000 * m);
            const std::string name = "2011" + std::to_string(m) + ".ttt";
            ASSERT_GE(zip_file_add(z, name.c_str(), zip_source_buffer(z, inhalt.data(), inhalt.size(), 0), 0), 0);
        }
        ASSERT_EQ(zip_close(z), 0);
    }
    void TearDown() override {
        dateiaufrufpruefung = nullptr;
        riegelwartezeit = 30;
        freigeben();
        test::Programmtest::TearDown();
    }

    // A second program that holds the tables folder, as an install of many tables does, until
    // `freigeben`.
    void tabellenfesthalten() {
        int bereit[2], ende[2];
        ASSERT_EQ(::pipe(bereit), 0);
        ASSERT_EQ(::pipe(ende), 0);
        std::fflush(nullptr);
        halter = ::fork();
        if (halter == 0) {
            ::close(bereit[0]);
            ::close(ende[1]);
            const int fd = ::open((ordner.pfad() / "Tarife" / sperrdateiname).c_str(), O_RDWR | O_CREAT, 0600);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
            (void)!::write(bereit[1], "g", 1);
            char c = 0;
            (void)!::read(ende[0], &c, 1);
            ::_exit(0);
        }
        ASSERT_GT(halter, 0);
        ::close(bereit[1]);
        ::close(ende[0]);
        haltende = ende[1];
        char c = 0;
        ASSERT_EQ(::read(bereit[0], &c, 1), 1);
        ::close(bereit[0]);
    }
    void freigeben() {
        if (halter <= 0) return;
        ::close(haltende);
        int status = -1;
        ::waitpid(halter, &status, 0);
        halter = -1;
    }
    pid_t halter = -1;
    int haltende = -1;
    fs::path archiv() const { return ordner.pfad() / "Tarife2011.zip"; }

    // The second program, run to its end.
    void zweitesprogramm() {
        std::fflush(nullptr);
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::setenv(fremdarchiv, archiv().c_str(), 1);
            ::setenv(fremdtarife, (ordner.pfad() / "Tarife").c_str(), 1);
            ::execl("/proc/self/exe", "tests_tables", "--gtest_filter=ZweitesTarifprogramm.SpieltArchivEin",
                    "--gtest_brief=1", nullptr);
            ::_exit(127);
        }
        ASSERT_GT(kind, 0);
        int status = -1;
        ::waitpid(kind, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "zweites Programm";
    }

    // The editor on January, at row 5 of the civil servants of the federal area.
    Formular& editoroeffnen() {
        seitencode = 151;
        Fallkopf[20] = 0;
        Formular& f = formular("Tarife");
        f.zeigen();
        f.steuer("Tarifgebiet").listenindexsetzen(3);
        f.steuer("ssScroll1").bildlaufziehen(5);
        return f;
    }
    static int satz() { return 3 * 660 + 5; }
    static Steuerelement& feld(int k) { return formular("Tarife").steuer("fieldboxes", k); }
    static void eingeben(Steuerelement& e, const std::string& text) {
        e.fokussetzen();
        e.textsetzen(text);
        e.tastedruecken(taste::eingabe);
    }
    Tarifsatz gespeichert(int monat) const {
        const std::string inhalt = test::dateiinhalt(test::tarifpfad(ordner.pfad(), 2011, monat));
        std::array<std::byte, tarifsatzlaenge> b{};
        std::memcpy(b.data(), inhalt.data() + static_cast<size_t>(satz() - 1) * tarifsatzlaenge, b.size());
        return tarifsatzdekodieren(b);
    }
    static int32_t archivbetrag(int monat) { return archivkennung + 1000 * monat + satz(); }

    std::vector<std::string> inhalte;
};

// The second program installs while the editor stands open: the clerk's next Enter first takes the
// new tables in and says so, then stores the amount into them, the other columns as installed.
TEST_F(Tariffremdaenderung, SpeichernNachFremdemEinspielenLandetInDenNeuenTabellen) {
    Formular& f = editoroeffnen();
    ASSERT_EQ(f.steuer("SSPanel1").text().substr(0, 3), "5  ");
    zweitesprogramm();

    dialogskript().antworten(Antwort::ok, "von einem anderen Programm geändert");
    eingeben(feld(3), "1234,56");
    EXPECT_EQ(dialogskript().offen(), 0u) << "the change by the other program was not told";
    for (int m = 1; m <= 12; ++m) {
        const Tarifsatz s = gespeichert(m);
        EXPECT_EQ(s.betraege[3], 123456) << "month " << m << ": the amount is not in the tables on disk";
        EXPECT_EQ(s.betraege[2], archivbetrag(m)) << m;
    }
    EXPECT_EQ(feld(2).text(), tarifbetragtext(archivbetrag(1))) << "the editor shows the installed row";
    // The sheet computes with the installed tables from now on.
    EXPECT_EQ(tarifsatzlesen(1, satz()).betraege[5], archivbetrag(2));
}

// The second program installs after this event took the tables in but before the save holds the
// tables folder: the save is refused with a message, nothing is written into the replaced files,
// and the tables are read afresh.
TEST_F(Tariffremdaenderung, EinspielenWaehrendDesSpeichernsWirdAbgelehnt) {
    editoroeffnen();
    bool gelaufen = false;
    dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
        if (!gelaufen && art == Dateiaufruf::oeffnen && pfad.parent_path().filename() == "Tarife" &&
            pfad.filename() == sperrdateiname) {
            gelaufen = true;
            zweitesprogramm();
        }
        return true;
    };
    dialogskript().antworten(Antwort::ok, "nicht gespeichert");
    dialogskript().antworten(Antwort::ok, "von einem anderen Programm geändert");
    eingeben(feld(3), "1234,56");
    dateiaufrufpruefung = nullptr;
    ASSERT_TRUE(gelaufen);
    EXPECT_EQ(dialogskript().offen(), 0u) << "the refusal or the change was not told";
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(test::dateiinhalt(test::tarifpfad(ordner.pfad(), 2011, m)), inhalte[static_cast<size_t>(m - 1)]) << m;
    EXPECT_EQ(feld(3).text(), tarifbetragtext(archivbetrag(1)));
}

// Another program holds the tables longer than the wait, at the start and at a save: the clerk is
// asked whether to wait on; "Ja" waits again, "Nein" gives up only what waited, with a message,
// and the program works on. It never says that Soldara runs already, nor ends.
TEST_F(Tariffremdaenderung, BelegteTabellenWartenOderAbbrechen) {
    riegelwartezeit = 1;
    tabellenfesthalten();
    programmbeenden();
    dialogskript().antworten(Antwort::nein, "weiter warten");
    dialogskript().antworten(Antwort::ok, "beim nächsten Schritt erneut");
    programmstarten(2011);
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_TRUE(formular("form1").sichtbar());
    EXPECT_EQ(tarifefehlen, -1);

    // Free again: the next event opens them.
    freigeben();
    dialogskript().antworten(Antwort::ok, "jetzt geöffnet");
    editoroeffnen();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(tarifefehlen, 0);
    const std::string januar = test::dateiinhalt(test::tarifpfad(ordner.pfad(), 2011, 1));
    const std::string gezeigt = feld(3).text();

    tabellenfesthalten();
    dialogskript().antworten(Antwort::ja, "weiter warten");
    dialogskript().antworten(Antwort::nein, "weiter warten");
    dialogskript().antworten(Antwort::ok, "abgebrochen");
    eingeben(feld(3), "1234,56");
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_TRUE(formulargeladen("Tarife"));
    EXPECT_EQ(feld(3).text(), gezeigt) << "the field shows what the table holds";
    EXPECT_EQ(test::dateiinhalt(test::tarifpfad(ordner.pfad(), 2011, 1)), januar);

    freigeben();
    eingeben(feld(3), "1234,56");
    EXPECT_EQ(gespeichert(1).betraege[3], 123456);
}


// Another program writes one amount into the March table in place (no new file, the same size):
// the clerk's next Enter takes the table in and says so, as after an install.
TEST_F(Tariffremdaenderung, FremdGeschriebenerSatzWirdBeimNaechstenEreignisGesehen) {
    Formular& f = editoroeffnen();
    // Once around with nothing changed: the quick look finds nothing and tells nothing.
    eingeben(feld(4), feld(4).text());
    EXPECT_EQ(dialogskript().offen(), 0u);
    Tarifsatz satzneu = tarifsatzlesen(2, satz());
    satzneu.betraege[6] = 777700;
    const auto bytes = tarifsatzkodieren(satzneu);
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int fd = ::open(test::tarifpfad(ordner.pfad(), 2011, 3).c_str(), O_WRONLY);
        const off_t ort = static_cast<off_t>(satz() - 1) * static_cast<off_t>(tarifsatzlaenge);
        ::_exit(fd >= 0 && ::pwrite(fd, bytes.data(), bytes.size(), ort) == static_cast<ssize_t>(bytes.size()) ? 0 : 1);
    }
    ASSERT_GT(kind, 0);
    int status = -1;
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    dialogskript().antworten(Antwort::ok, "von einem anderen Programm geändert");
    eingeben(feld(3), "1234,56");
    EXPECT_EQ(dialogskript().offen(), 0u) << "the change by the other program was not told";
    EXPECT_EQ(tarifsatzlesen(2, satz()).betraege[6], 777700);
    (void)f;
}

}  // namespace
}  // namespace soldara
