// A second program started on the folder the program works in, at rest and in the middle of each
// long operation (its working versions complete, its journal not yet down): it must refuse with a
// message naming the folder and end without touching a file, and the running operation must
// finish with every case in place.
#include <sys/wait.h>
#include <unistd.h>

#include "calc/jahreswerte.h"
#include "programmfixture.h"
#include "storage/ersetzungsjournal.h"
#include "storage/fallbestand.h"
#include "storage/jahresabschluss.h"
#include "storage/jahresvorgaben.h"
#include "storage/satzjournal.h"

namespace soldara {
namespace {

// The second program: this test binary run again with only the test below, on the folder the
// variable names. A fresh process, as a double-click on the icon starts one.
constexpr const char* zweiterordner = "SOLDARA_ZWEITER_START";

class Zweitesprogramm : public test::Programmtest {
protected:
    void TearDown() override {
        ersetzungsunterbrechung = nullptr;
        dateiaufrufpruefung = nullptr;
        Programmtest::TearDown();
    }

    // Runs the second program to its end; true when it passed its own checks.
    bool zweitenstarten() {
        std::fflush(nullptr);
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::setenv(zweiterordner, ordner.pfad().c_str(), 1);
            ::execl("/proc/self/exe", "tests_app", "--gtest_filter=ZweiterStart.AbgelehntOhneDateizugriff", "--gtest_brief=1", nullptr);
            ::_exit(127);
        }
        int status = -1;
        ::waitpid(kind, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Starts the second program once, at the first moment the operation's working versions are
    // complete (or, for an operation on a few records, as its record journal is opened), and
    // checks that it changed nothing.
    void waehrenddessenstarten(const std::string& vorgang) {
        auto starten = [this, vorgang] {
            if (gestartet) return;
            const auto vorher = test::ordnerinhalt(ordner.pfad());
            EXPECT_TRUE(zweitenstarten()) << vorgang;
            EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad())), std::vector<std::string>{}) << vorgang;
            gestartet = true;
        };
        ersetzungsunterbrechung = [starten](int stufe) {
            if (stufe == 1) starten();
        };
        dateiaufrufpruefung = [starten](Dateiaufruf art, const std::filesystem::path& pfad) {
            if (art == Dateiaufruf::oeffnen && pfad.filename().string().starts_with(satzjournalname)) starten();
            return true;
        };
    }

    void faelleerfassen(int anzahl) {
        for (int fall = 1; fall <= anzahl; ++fall)
            fallerfassen(fall, [](int monat) { Rechenspalte[7] = Eingabespalte[7] = 250000 + monat; });
    }

    bool gestartet = false;
};

// The second program's side: started as the program starts, it must say that Soldara already
// works with the folder, name it, show no main window, and end as the program ends.
TEST(ZweiterStart, AbgelehntOhneDateizugriff) {
    const char* wurzel = std::getenv(zweiterordner);
    if (!wurzel) GTEST_SKIP() << "nur als zweites Programm eines Tests";
    dialogskript().zuruecksetzen();
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    dialogskript().antworten(Antwort::ok, "arbeitet bereits");
    programmpfad = std::string(wurzel) + "/";
    diensteregistrieren();
    bool gezeigt = false;
    anwendungstarten();
    speicherdienste.hauptfensterzeigen = [&] { gezeigt = true; };
    formular("Splash").steuer("Timer1").ticken();
    bool abgelehnt = false;
    for (const auto& m : dialogskript().protokoll()) {
        if (m.titel != "Soldara läuft bereits") continue;
        abgelehnt = true;
        EXPECT_NE(m.text.find((std::filesystem::path(wurzel) / "User001").string()), std::string::npos) << m.text;
    }
    EXPECT_TRUE(abgelehnt);
    EXPECT_FALSE(gezeigt);
    // What the program does when it ends.
    alleformulareentladen();
    EXPECT_EQ(dialogskript().offen(), 0u);
}

TEST_F(Zweitesprogramm, InRuheAbgelehnt) {
    faelleerfassen(2);
    const auto vorher = test::ordnerinhalt(ordner.pfad());
    EXPECT_TRUE(zweitenstarten());
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad())), std::vector<std::string>{});
    // This program goes on saving into the files on disk.
    monatzeigen(3);
    Rechenspalte[7] = Eingabespalte[7] = 333300;
    monatberechnen();
    EXPECT_EQ(monatssatzvon(2, 3).zeilen[7], 333300);
}

struct Langervorgang {
    const char* name;
    int jahr;
    std::function<void()> ausfuehren;
};

TEST_F(Zweitesprogramm, WaehrendJedesLangenVorgangsAbgelehnt) {
    const Langervorgang vorgaenge[] = {
        {"Anlegen", 2011, [this] { fallwaehlen(4); }},
        {"Kopieren", 2011,
         [this] {
             fallwaehlen(2);
             infonachplankopieren();
         }},
        {"Neuberechnen", 2011,
         [] {
             // A rate every case pays changed: the recalculation has files to replace (it leaves
             // the files of a folder it does not change as they are, without any swap).
             rvhalbsatz += Festkomma::ausroh(1000);
             jahresvorgabenspeichern();
             dialogskript().antworten(Antwort::ok, "Neuberechnen");
             allefaelleneuberechnen();
         }},
        {"Jahresübertrag", 2010,
         [] {
             befehlscode = 1;
             dialogskript().antworten(Antwort::abbrechen, "Neuberechnen");
             ASSERT_TRUE(jahrfortschreiben(2010));
         }},
    };
    for (const Langervorgang& v : vorgaenge) {
        programmbeenden();
        std::filesystem::remove_all(benutzer());
        programmstarten(v.jahr);
        faelleerfassen(3);
        gestartet = false;
        waehrenddessenstarten(v.name);
        v.ausfuehren();
        EXPECT_TRUE(gestartet) << v.name;
        EXPECT_TRUE(dialogskript().protokoll().empty() || dialogskript().protokoll().back().titel != "Dateifehler") << v.name;
        // Every case of the operation's year is whole: none emptied by the second start.
        const int jahr = std::string(v.name) == "Jahresübertrag" ? 2011 : v.jahr;
        for (int monat = 1; monat <= 12; ++monat) {
            const auto inhalt = test::dateiinhalt(benutzer() / falldateiname(jahr, 0, monat));
            EXPECT_GE(inhalt.size(), 3 * monatssatzlaenge) << v.name << " Monat " << monat;
        }
        dialogskript().zuruecksetzen();
    }
}

}  // namespace
}  // namespace soldara
