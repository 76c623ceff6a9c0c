// Installing a pay-table archive while the disk fails, the program is killed, or a second program
// starts on another user area of the same data path, at every file call of the install: the year's
// tables are afterwards all old or all new, never empty or mixed, and the install says "done" only
// when they are new.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include "common/dateisperren.h"
#include "programmfixture.h"
#include "storage/ersetzungsjournal.h"
#include "testhilfe/dateistoerung.h"
#include "testhilfe/tariftabellen.h"
#include "web/tarifarchiv.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

// The second program: this test binary run again with only the test below. The data path, and
// the descriptor on which it tells that it waits for the tables, come through the environment.
constexpr const char* zweiterpfad = "SOLDARA_TARIF_ZWEITER";
constexpr const char* zweitermelder = "SOLDARA_TARIF_MELDER";

constexpr int archivmonate = 2;  // the archive brings January and February

class Tarifarchivzugriff : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        // Small tables, of the working year alone: every state of the folder is copied below.
        for (int m = 1; m <= 12; ++m) {
            test::dateischreiben(tarife() / name(m), test::tabellenbytes(3, 1000 * m));
            fs::remove(tarife() / ("2010" + std::to_string(m) + ".ttt"));
        }
        alt = tabellen();
        int fehler = 0;
        zip_t* z = zip_open(archiv().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
        ASSERT_NE(z, nullptr);
        std::vector<std::string> inhalte;
        for (int m = 1; m <= archivmonate; ++m) inhalte.push_back(test::tabellenbytes(4, 500000 + 1000 * m));
        inhalte.push_back("Stand 1. März");
        for (size_t i = 0; i < inhalte.size(); ++i) {
            const std::string n = i < archivmonate ? name(static_cast<int>(i) + 1) : "Tarife2011.txt";
            ASSERT_GE(zip_file_add(z, n.c_str(), zip_source_buffer(z, inhalte[i].data(), inhalte[i].size(), 0), 0), 0);
        }
        ASSERT_EQ(zip_close(z), 0);
        neu = alt;
        for (int m = 1; m <= archivmonate; ++m) neu[name(m)] = inhalte[static_cast<size_t>(m - 1)];
        neu["Tarife2011.txt"] = "Stand 1. März";
        vorlage = ordner.pfad() / "Vorlage";
        fs::copy(tarife(), vorlage, fs::copy_options::recursive);
    }
    void TearDown() override {
        dateiaufrufpruefung = nullptr;
        ordnerriegelwartet = nullptr;
        // The installs above ran as the program's own download runs them, which opens the tables
        // afresh after: no other program's change to tell at the close.
        tarifstandvergessen();
        Programmtest::TearDown();
    }

    static std::string name(int monat) { return "2011" + std::to_string(monat) + ".ttt"; }
    fs::path tarife() const { return ordner.pfad() / "Tarife"; }
    fs::path archiv() const { return ordner.pfad() / "Tarife2011.zip"; }
    // The tables and the comment file of the folder, by name.
    std::map<std::string, std::string> tabellen(const fs::path& wo) const {
        std::map<std::string, std::string> t;
        for (const auto& e : fs::directory_iterator(wo)) {
            const std::string n = e.path().filename().string();
            if (n.ends_with(".ttt") || n == "Tarife2011.txt") t[n] = test::dateiinhalt(e.path());
        }
        return t;
    }
    std::map<std::string, std::string> tabellen() const { return tabellen(tarife()); }
    void zuruecksetzen() {
        fs::remove_all(tarife());
        fs::copy(vorlage, tarife(), fs::copy_options::recursive);
    }
    // "alt", "neu" or what is wrong.
    std::string befund(const std::map<std::string, std::string>& t) const {
        if (t == alt) return "alt";
        if (t == neu) return "neu";
        std::string text = "gemischt:";
        for (const auto& [n, inhalt] : t) {
            if (inhalt.empty()) text += " " + n + " leer";
            else if (neu.contains(n) && inhalt == neu.at(n) && (!alt.contains(n) || inhalt != alt.at(n))) text += " " + n + " neu";
        }
        return text;
    }

    std::map<std::string, std::string> alt, neu;
    fs::path vorlage;
};

// The calls of one install, counted.
int aufrufezaehlen(const std::function<void()>& vorgang) {
    int aufrufe = 0;
    dateiaufrufpruefung = [&](Dateiaufruf, const fs::path&) {
        ++aufrufe;
        return true;
    };
    vorgang();
    dateiaufrufpruefung = nullptr;
    return aufrufe;
}

TEST_F(Tarifarchivzugriff, FehlerAnJedemAufrufAltOderNeu) {
    const int aufrufe = aufrufezaehlen([&] { ASSERT_TRUE(tarifarchiveinspielen(archiv(), tarife(), 2011).ok()); });
    ASSERT_EQ(tabellen(), neu);
    ASSERT_GT(aufrufe, 20);
    // A failure behind the swap is told as such ("Vorgang abgeschlossen"); the answer counts here.
    dialogskript().fehlerhook = nullptr;
    int gemeldet = 0;
    for (int k = 1; k <= aufrufe; ++k) {
        zuruecksetzen();
        test::Dateistoerung stoerung;
        stoerung.fehlerbei([](Dateiaufruf) { return true; }, k);
        const Tarifarchivergebnis e = tarifarchiveinspielen(archiv(), tarife(), 2011);
        stoerung.aus();
        const std::string b = befund(tabellen());
        if (e.ok()) {
            EXPECT_EQ(b, "neu") << "Aufruf " << k << " (" << stoerung.fehlerpfad << ") meldet Erfolg";
        } else {
            ++gemeldet;
            EXPECT_EQ(b, "alt") << "Aufruf " << k << " (" << stoerung.fehlerpfad << "): " << e.ursache;
            EXPECT_TRUE(e.eingespielt.empty()) << k;
        }
        // Nothing of the install stays beside the tables once the next program opened them.
        journalabschliessen(tarife());
        EXPECT_EQ(befund(tabellen()), b) << k;
        dialogskript().zuruecksetzen();
    }
    EXPECT_GT(gemeldet, 0);
}

TEST_F(Tarifarchivzugriff, AbsturzAnJedemAufrufAltOderNeu) {
    // The state a kill after the calls so far leaves: the data path as it is before each call that
    // changes the disk.
    const fs::path abbrueche = ordner.pfad() / "Abbrueche";
    int stellen = 0;
    dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path&) {
        // Flushes need not wait: a copy is taken at every step anyway.
        const bool warten = art != Dateiaufruf::sichern && art != Dateiaufruf::ordnersichern;
        if (!test::aendernderaufruf(art)) return warten;
        const fs::path ziel = abbrueche / std::to_string(stellen++);
        fs::create_directories(ziel);
        for (const auto& e : fs::directory_iterator(ordner.pfad()))
            if (e.path().filename() == "Tarife" || e.path().filename().string().starts_with(".Tarifarchiv"))
                fs::copy(e.path(), ziel / e.path().filename(), fs::copy_options::recursive);
        return warten;
    };
    ASSERT_TRUE(tarifarchiveinspielen(archiv(), tarife(), 2011).ok());
    dateiaufrufpruefung = nullptr;
    ASSERT_GT(stellen, 10);
    int alte = 0, neue = 0;
    for (int i = 0; i < stellen; ++i) {
        // The next start completes or discards the interrupted swap.
        const fs::path stand = abbrueche / std::to_string(i) / "Tarife";
        journalabschliessen(stand);
        const std::string b = befund(tabellen(stand));
        alte += b == "alt";
        neue += b == "neu";
        EXPECT_TRUE(b == "alt" || b == "neu") << "Absturz an Stelle " << i << ": " << b;
    }
    EXPECT_GT(alte, 0);
    EXPECT_GT(neue, 0);
}

// The second program's side: started on user area 2 of the data path the first works in, as a
// double-click on the icon starts it. It tells the first when it has to wait for the tables.
TEST(ZweiterTarifstart, StartetAufBereichZwei) {
    const char* wurzel = std::getenv(zweiterpfad);
    if (!wurzel) GTEST_SKIP() << "nur als zweites Programm eines Tests";
    const int melder = std::atoi(std::getenv(zweitermelder));
    dialogskript().zuruecksetzen();
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    ordnerriegelwartet = [melder](const fs::path&) { (void)!::write(melder, "w", 1); };
    programmpfad = std::string(wurzel) + "/";
    benutzernummer = 2;
    diensteregistrieren();
    bool gezeigt = false;
    anwendungstarten();
    speicherdienste.hauptfensterzeigen = [&] { gezeigt = true; };
    formular("Splash").steuer("Timer1").ticken();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(benutzerordner, "User002");
    EXPECT_EQ(tarifefehlen, 0);
    alleformulareentladen();
    ::close(melder);
}

// At every file call of the install a second program starts on another user area; it runs while
// the install goes on (as far as it must wait for the tables). Neither may empty a table, and the
// install's answer is true.
TEST_F(Tarifarchivzugriff, ZweitesProgrammAnJedemAufruf) {
    const int aufrufe = aufrufezaehlen([&] { ASSERT_TRUE(tarifarchiveinspielen(archiv(), tarife(), 2011).ok()); });
    for (int k = 1; k <= aufrufe; ++k) {
        zuruecksetzen();
        int gezaehlt = 0;
        pid_t kind = -1;
        int lesen = -1;
        bool gewartet = false;
        dateiaufrufpruefung = [&](Dateiaufruf, const fs::path&) {
            if (++gezaehlt != k) return true;
            int rohr[2];
            EXPECT_EQ(::pipe(rohr), 0);
            std::fflush(nullptr);
            kind = ::fork();
            if (kind == 0) {
                ::close(rohr[0]);
                ::setenv(zweiterpfad, ordner.pfad().c_str(), 1);
                ::setenv(zweitermelder, std::to_string(rohr[1]).c_str(), 1);
                ::execl("/proc/self/exe", "tests_app", "--gtest_filter=ZweiterTarifstart.StartetAufBereichZwei",
                        "--gtest_brief=1", nullptr);
                ::_exit(127);
            }
            ::close(rohr[1]);
            lesen = rohr[0];
            // On until the second program waits for the tables or has ended.
            char zeichen = 0;
            gewartet = ::read(lesen, &zeichen, 1) == 1;
            return true;
        };
        const Tarifarchivergebnis e = tarifarchiveinspielen(archiv(), tarife(), 2011);
        dateiaufrufpruefung = nullptr;
        ASSERT_GT(kind, 0) << k;
        int status = -1;
        ::waitpid(kind, &status, 0);
        ::close(lesen);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "zweites Programm an Aufruf " << k;
        EXPECT_TRUE(e.ok()) << "Aufruf " << k << (gewartet ? " (gewartet)" : "") << ": " << e.ursache;
        EXPECT_EQ(befund(tabellen()), "neu") << "Aufruf " << k << (gewartet ? " (gewartet)" : "");
    }
}

}  // namespace
}  // namespace soldara
