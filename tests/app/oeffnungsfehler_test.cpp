// A file that fails to open at the start, at a year switch or at a switch of the user area, and a
// damaged pay table: the program never computes or stores a month from an empty month or without
// its pay tables. It stays in (or goes back to) the year and the area whose files are all open, or,
// after a start that did not open them all, takes no entry; and it says which file failed.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/altoderneu.h"
#include "common/arbeitsdateien.h"
#include "common/dateisperren.h"
#include "mainwindow/form1.h"
#include "programmfixture.h"
#include "storage/fallbestand.h"
#include "storage/jahreswechsel.h"
#include "testhilfe/dateistoerung.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

// The first call of kind `art` on a path ending in `endung` fails as on a failing disk.
void einmalfehlschlagen(const std::string& endung, Dateiaufruf art = Dateiaufruf::oeffnen) {
    dateiaufrufpruefung = [endung, art, fertig = false](Dateiaufruf a, const fs::path& pfad) mutable {
        if (!fertig && a == art && pfad.string().ends_with(endung)) {
            fertig = true;
            throw Dateifehler(test::Dateistoerung::fehlermeldung(a, pfad));
        }
        return true;
    };
}

// The file calls tried of a sweep: that many spread from the first to the last, so that a sweep
// stays within the time of the suite.
constexpr int fehlerproben = 40, absturzproben = 20;

// Whether a box said `teil`; with `titel`, a box of that title.
bool gesagt(const std::string& teil, const std::string& titel = {}) {
    for (const auto& m : dialogskript().protokoll())
        if (m.text.find(teil) != std::string::npos && (titel.empty() || m.titel == titel)) return true;
    return false;
}

std::string gesagtes() {
    std::string text;
    for (const auto& m : dialogskript().protokoll()) text += "\n[" + m.titel + "] " + m.text;
    return text;
}

// A second program: whether it could take the lock of `ordner` now.
bool zweitesprogrammsperrt(const fs::path& ordner) {
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int fd = ::open((ordner / sperrdateiname).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ::_exit(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
    }
    int status = -1;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class Oeffnungsfehler : public test::Programmtest {
protected:
    void TearDown() override {
        dateiaufrufpruefung = nullptr;
        Programmtest::TearDown();
    }

    // Cases 1 and 2 (TVöD Bund, groups 4 and 5, step 3) in every month of 2010 and 2011; case 2's
    // March on screen, where a start opens again.
    void faelleanlegen() {
        for (int jahr : {2010, 2011}) {
            jahrwaehlen(jahr);
            for (int fall : {1, 2})
                fallerfassen(fall, [fall](int) {
                    test::optionwaehlen(4, 10);
                    test::optionwaehlen(5, 3 + fall);
                    test::optionwaehlen(7, 3);
                });
        }
        fallwaehlen(2);
        form1().steuer("mon", 2).klicken();
        ASSERT_EQ(monatsnummer, 3);
        monatetragentarif(benutzer(), "angelegt");
    }

    // Every stored month of both cases in both years holds the pay scheme, group and step entered
    // and a basic pay from the tables.
    static void monatetragentarif(const fs::path& bereich, const std::string& stelle) {
        for (int jahr : {2010, 2011})
            for (int monat = 1; monat <= 12; ++monat) {
                const std::string inhalt = test::dateiinhalt(bereich / falldateiname(jahr, ebeneinfo, monat));
                for (int fall = 1; fall <= 2; ++fall) {
                    const size_t anfang = static_cast<size_t>(fall - 1) * monatssatzlaenge;
                    ASSERT_GE(inhalt.size(), anfang + monatssatzlaenge) << stelle;
                    std::array<std::byte, monatssatzlaenge> roh{};
                    std::memcpy(roh.data(), inhalt.data() + anfang, roh.size());
                    const Monatssatz m = monatssatzdekodieren(roh);
                    const std::string wo = stelle + ": Fall " + std::to_string(fall) + ", " + std::to_string(monat) + "/" + std::to_string(jahr);
                    EXPECT_EQ(m.fallkopf[3], 10) << wo;
                    EXPECT_EQ(m.fallkopf[4], 3 + fall) << wo;
                    EXPECT_EQ(m.fallkopf[6], 3) << wo;
                    EXPECT_GT(m.zeilen[7], 0) << wo;
                }
            }
    }

    fs::path bereich(int nummer) const { return ordner.pfad() / benutzerordnername(nummer); }

    // Before each changing call while `stoerung` counts, the user areas `bereiche` as a crash
    // there leaves them, kept as crash point `absturzstellen` (counted on).
    void abbruecheaufnehmen(test::Dateistoerung& stoerung, std::vector<int> bereiche = {1}) {
        absturzstellen = 0;
        stoerung.beiaufruf = [this, bereiche](Dateiaufruf art, const fs::path& pfad) {
            std::error_code ec;
            if (!test::aendernderaufruf(art) || (art == Dateiaufruf::oeffnen && fs::exists(pfad, ec))) return;
            const fs::path stand = abbrueche() / std::to_string(absturzstellen++);
            fs::create_directories(stand);
            for (int nummer : bereiche)
                fs::copy(bereich(nummer), stand / benutzerordnername(nummer), fs::copy_options::recursive);
        };
    }
    // The user areas `bereiche` as a crash before crash point `i` left them.
    void abbruchwiederherstellen(int i, std::vector<int> bereiche = {1}) {
        for (int nummer : bereiche) {
            fs::remove_all(bereich(nummer));
            fs::copy(abbrueche() / std::to_string(i) / benutzerordnername(nummer), bereich(nummer), fs::copy_options::recursive);
        }
    }
    fs::path abbrueche() const { return ordner.pfad() / "Abbrueche"; }
    int absturzstellen = 0;

    // What the clerk does next: 7.777,77 typed on line 8, April clicked.
    static void weiterarbeiten() {
        test::blattfeldeingeben(8, "7777,77");
        form1().steuer("mon", 3).klicken();
    }
};

// The start meets an error opening a pay table or the yearly parameters once: it names the file and
// what to do, shows the main window, takes no entry and writes nothing, the settings neither; the
// next start opens case 2 in March as stored.
TEST_F(Oeffnungsfehler, StartOhneAlleDateienNimmtKeineEingabeAn) {
    faelleanlegen();
    programmbeenden();
    const auto vorher = test::fallstand(benutzer(), true);
    for (const char* datei : {"Tarife/20113.ttt", "User001/soldara11.vee"}) {
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = nullptr;
        einmalfehlschlagen(datei);
        programmstarten(2011);
        weiterarbeiten();
        dateiaufrufpruefung = nullptr;
        EXPECT_TRUE(gesagt(datei, "Dateifehler") && gesagt("starten Sie Soldara neu", "Dateifehler")) << datei << gesagtes();
        EXPECT_TRUE(form1().sichtbar()) << datei;
        EXPECT_FALSE(arbeitsdateienbereit()) << datei;
        programmbeenden();
        EXPECT_EQ(test::standunterschied(test::fallstand(benutzer(), true), vorher), "") << datei;
        monatetragentarif(benutzer(), datei);

        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        programmstarten(2011);
        EXPECT_EQ(fallnummer, 2) << datei;
        EXPECT_EQ(monatsnummer, 3) << datei;
        EXPECT_EQ(Rechenspalte[7], monatssatzvon(2, 3).zeilen[7]) << datei;
        programmbeenden();
    }
}

// The year's text catalogue damaged as a crash, a full disk or another program leaves it: cut
// inside a text, short by whole texts, nothing but zero bytes, random bytes. The start names it as
// a file it could not open and takes no entry; a sound catalogue, none at all (the program creates
// it empty) and one the program extended from there open as before.
TEST_F(Oeffnungsfehler, StartNenntEinenBeschaedigtenTextkatalog) {
    faelleanlegen();
    programmbeenden();
    const auto vorher = test::fallstand(benutzer(), true);
    const fs::path katalog = ordner.pfad() / "Texte" / "MyText11.txt";
    std::string ganz(8000 * 35, ' ');
    ganz.replace(4800 * 35, 13, "Kostenstelle1");
    std::string zufall(8000 * 35, '\0');
    std::mt19937 zahlen(4715);
    for (char& c : zufall) c = static_cast<char>(zahlen());
    struct Fall {
        const char* was;
        std::string inhalt;
        const char* befund;  // empty: sound
    };
    const Fall faelle[] = {
        {"mitten im Text abgerissen", ganz.substr(0, 7999 * 35 + 20), "kein Vielfaches der Satzlänge"},
        {"um ganze Texte zu kurz", ganz.substr(0, 7999 * 35), "nur 7999 der 8000 Texte"},
        {"aus Nullbytes", std::string(8000 * 35, '\0'), "nur Nullbytes"},
        {"aus Zufallsbytes", zufall, "enthält Zeichen, die kein Text sind"},
        {"ein Text mit einem Nullbyte", ganz.substr(0, 6000 * 35 + 7) + '\0' + ganz.substr(6000 * 35 + 8), "Satz 6001 enthält"},
        {"gesund", ganz, ""},
        {"leer", "", ""},
        // Created empty and a cost centre named by the editor: the texts before it never written.
        {"vom Programm verlängert", std::string(4800 * 35, '\0') + ganz.substr(4800 * 35, 35), ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        test::dateischreiben(katalog, f.inhalt);
        const bool gesund = std::string(f.befund).empty();
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = nullptr;
        programmstarten(2011);
        weiterarbeiten();
        EXPECT_EQ(arbeitsdateienbereit(), gesund) << gesagtes();
        if (!gesund) {
            EXPECT_TRUE(gesagt("MyText11.txt ist beschädigt", "Dateifehler") && gesagt(f.befund, "Dateifehler") &&
                        gesagt("starten Sie Soldara neu", "Dateifehler"))
                << gesagtes();
        } else {
            EXPECT_FALSE(gesagt("MyText11.txt") || gesagt("", "Dateifehler")) << gesagtes();
        }
        programmbeenden();
        // The catalogue as it was, and no case changed by the entry after a refused start.
        EXPECT_EQ(test::dateiinhalt(katalog), f.inhalt);
        if (!gesund) {
            EXPECT_EQ(test::standunterschied(test::fallstand(benutzer(), true), vorher), "");
        }
    }
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
}

// A year switch that meets an error opening one of the new year's tables stays in 2011 on the case
// and month shown, with 2011's files open, and stores nothing into 2010.
TEST_F(Oeffnungsfehler, JahreswechselOhneAlleDateienBleibtImJahr) {
    faelleanlegen();
    const auto vorher = test::fallstand(benutzer());
    dialogskript().fehlerhook = nullptr;
    einmalfehlschlagen("Tarife/20103.ttt");
    form1().steuer("year", 2).klicken();
    dateiaufrufpruefung = nullptr;
    EXPECT_TRUE(gesagt("20103.ttt", "Dateifehler") && gesagt("weiter im Jahr 2011")) << gesagtes();
    EXPECT_EQ(arbeitsjahr, 2011);
    EXPECT_EQ(fallnummer, 2);
    EXPECT_EQ(monatsnummer, 3);
    EXPECT_TRUE(arbeitsdateienbereit());
    EXPECT_EQ(monatsdateien[0].pfad().filename(), falldateiname(2011, ebeneinfo, 1));
    EXPECT_EQ(tarifdateien[2].pfad().filename(), "20113.ttt");
    EXPECT_TRUE(form1().steuer("year", 3).schrift().fett);
    EXPECT_EQ(test::standunterschied(test::fallstand(benutzer()), vorher), "");
    dialogskript().zuruecksetzen();
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    // The clerk works on in 2011; 2010 opens at the next try.
    weiterarbeiten();
    monatetragentarif(benutzer(), "nach dem Jahreswechsel");
    form1().steuer("year", 2).klicken();
    EXPECT_EQ(arbeitsjahr, 2010);
    EXPECT_EQ(fallnummer, 2);
}

// A switch to user area 2 that fails (at its lock file, its settings, a case file, a pay table)
// leaves the program in area 1: its number, folder, lock and files, the main window shown on the
// case and month it showed. A later year switch keeps it there, an entry lands in area 1, and a
// second program may take area 2 but not area 1.
TEST_F(Oeffnungsfehler, FehlgeschlagenerBereichswechselBleibtImBereich) {
    faelleanlegen();
    benutzernummer = 2;
    ASSERT_TRUE(dateivorgang(benutzerbereichwechseln));
    ASSERT_EQ(benutzerordner, "User002");
    fallerfassen(1, [](int) { test::optionwaehlen(7, 2); });
    benutzernummer = 1;
    ASSERT_TRUE(dateivorgang(benutzerbereichwechseln));
    ASSERT_EQ(benutzerordner, "User001");
    fallwaehlen(2);
    form1().steuer("mon", 2).klicken();

    for (const char* datei : {"User002/soldara11.lck", "User002/soldara11.dim", "User002/G2011I.1", "Tarife/20111.ttt"}) {
        const auto vorher2 = test::fallstand(bereich(2));
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = nullptr;
        einmalfehlschlagen(datei);
        benutzernummer = 2;
        EXPECT_FALSE(dateivorgang(benutzerbereichwechseln)) << datei;
        dateiaufrufpruefung = nullptr;
        EXPECT_TRUE(gesagt(fs::path(datei).filename().string(), "Dateifehler") && gesagt("weiter im Benutzerbereich User001"))
            << datei << gesagtes();
        EXPECT_EQ(benutzernummer, 1) << datei;
        EXPECT_EQ(benutzerordner, "User001") << datei;
        EXPECT_TRUE(ordnergesperrt(bereich(1))) << datei;
        EXPECT_FALSE(ordnergesperrt(bereich(2))) << datei;
        EXPECT_TRUE(form1().sichtbar()) << datei;
        EXPECT_TRUE(arbeitsdateienbereit()) << datei;
        EXPECT_EQ(monatsdateien[0].pfad().parent_path(), bereich(1)) << datei;
        EXPECT_EQ(fallnummer, 2) << datei;
        EXPECT_EQ(monatsnummer, 3) << datei;
        EXPECT_FALSE(zweitesprogrammsperrt(bereich(1))) << datei;
        EXPECT_TRUE(zweitesprogrammsperrt(bereich(2))) << datei;

        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        form1().steuer("year", 2).klicken();
        form1().steuer("year", 3).klicken();
        EXPECT_EQ(benutzerordner, "User001") << datei;
        EXPECT_EQ(monatsdateien[0].pfad().parent_path(), bereich(1)) << datei;
        weiterarbeiten();
        EXPECT_EQ(test::standunterschied(test::fallstand(bereich(2)), vorher2), "") << datei;
        monatetragentarif(bereich(1), datei);
        form1().steuer("mon", 2).klicken();
    }
    // Without the error the switch takes area 2 and lets area 1 go.
    benutzernummer = 2;
    ASSERT_TRUE(dateivorgang(benutzerbereichwechseln));
    EXPECT_EQ(benutzerordner, "User002");
    EXPECT_TRUE(ordnergesperrt(bereich(2)));
    EXPECT_TRUE(zweitesprogrammsperrt(bereich(1)));
}

// A damaged table of March (random bytes of its length, zeros, one byte short, empty) or of January
// (the same but empty) is named at the start; case 2's month shown from it comes with the warning and is never stored:
// the stored months and the master record keep what the sound table gave.
TEST_F(Oeffnungsfehler, BeschaedigteTarifTabelleUeberschreibtKeinenMonat) {
    faelleanlegen();
    programmbeenden();
    const auto vorher = test::fallstand(benutzer());
    // March's table, and January's: the first month's table is as much the year's as any other.
    for (int monat : {3, 1}) {
        const fs::path tabelle = ordner.pfad() / "Tarife" / ("2011" + std::to_string(monat) + ".ttt");
        const std::string heil = test::dateiinhalt(tabelle);
        struct Schaden {
            const char* name;
            std::function<std::string()> inhalt;
        };
        const Schaden schaeden[] = {
            {"Zufall",
             [&] {
                 std::mt19937 zufall(71);
                 std::string s(heil.size(), '\0');
                 for (char& c : s) c = static_cast<char>(zufall());
                 return s;
             }},
            {"Nullen", [&] { return std::string(heil.size(), '\0'); }},
            {"ein Byte kürzer", [&] { return heil.substr(0, heil.size() - 1); }},
            {"leer", [] { return std::string(); }},
        };
        for (const Schaden& schaden : schaeden) {
            // An empty January is a year whose tables start later, as 2009 ships.
            if (monat == 1 && std::string(schaden.name) == "leer") continue;
            const std::string wo = std::string(schaden.name) + ", Tabelle " + std::to_string(monat);
            {
                std::ofstream aus(tabelle, std::ios::binary | std::ios::trunc);
                const std::string inhalt = schaden.inhalt();
                aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
            }
            dialogskript().zuruecksetzen();
            dialogskript().fehlerhook = nullptr;
            programmstarten(2011);
            // Damaged, not failed to open: the year is worked in, and no box speaks of a file error.
            EXPECT_TRUE(arbeitsdateienbereit()) << wo;
            EXPECT_FALSE(gesagt("", "Dateifehler")) << wo << gesagtes();
            EXPECT_TRUE(gesagt("Die Tariftabelle " + tabelle.string(), "Tariftabelle beschädigt")) << wo << gesagtes();
            ASSERT_EQ(fallnummer, 2) << wo;
            ASSERT_EQ(monatsnummer, 3) << wo;
            // The clerk shows the month after the damaged one and the damaged one, types an amount
            // there and goes on to the next month.
            form1().steuer("mon", monat).klicken();
            form1().steuer("mon", monat - 1).klicken();
            EXPECT_TRUE(gesagt("dieses Monats ist beschädigt", "Tariftabelle beschädigt")) << wo << gesagtes();
            test::blattfeldeingeben(8, "7777,77");
            form1().steuer("mon", monat).klicken();
            form1().steuer("mon", 2).klicken();
            programmbeenden();
            EXPECT_EQ(test::standunterschied(test::fallstand(benutzer()), vorher), "") << wo;
            monatetragentarif(benutzer(), wo);
        }
        // The sound table again: nothing is named, and the months are stored as before.
        {
            std::ofstream aus(tabelle, std::ios::binary | std::ios::trunc);
            aus.write(heil.data(), static_cast<std::streamsize>(heil.size()));
        }
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        programmstarten(2011);
        EXPECT_EQ(test::standunterschied(test::fallstand(benutzer()), vorher), "");
        programmbeenden();
    }
}

// The start at each of its file calls: failing there, it takes no entry and changes nothing, and
// the next start opens case 2 in March; a crash before any call it makes leaves what the next start
// opens unchanged.
TEST_F(Oeffnungsfehler, StartAnJedemDateiaufruf) {
    faelleanlegen();
    programmbeenden();
    const auto vorher = test::fallstand(benutzer(), true);
    test::Dateistoerung stoerung;
    abbruecheaufnehmen(stoerung);
    stoerung.zaehlen();
    prozessstarten();
    stoerung.aus();
    const int aufrufe = stoerung.aufrufe;
    programmbeenden();
    ASSERT_EQ(test::standunterschied(test::fallstand(benutzer(), true), vorher), "");
    for (int k : test::stichprobe(aufrufe, fehlerproben)) {
        const std::string stelle = "Fehler bei Aufruf " + std::to_string(k);
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = nullptr;
        stoerung.fehlerbei([](Dateiaufruf) { return true; }, k);
        prozessstarten();
        stoerung.aus();
        if (!arbeitsdateienbereit()) {
            EXPECT_TRUE(gesagt(stoerung.fehlertext, "Dateifehler")) << stelle << gesagtes();
            weiterarbeiten();
        }
        programmbeenden();
        EXPECT_EQ(test::standunterschied(test::fallstand(benutzer(), true), vorher), "") << stelle << " (" << stoerung.fehlerpfad << ")";
        monatetragentarif(benutzer(), stelle);
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        prozessstarten();
        EXPECT_EQ(fallnummer, 2) << stelle;
        EXPECT_EQ(monatsnummer, 3) << stelle;
        programmbeenden();
    }
    for (int n : test::stichprobe(absturzstellen, absturzproben)) {
        const int i = n - 1;
        const std::string stelle = "Absturz vor Aufruf " + std::to_string(i);
        abbruchwiederherstellen(i);
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [stelle](const std::string& f) { ADD_FAILURE() << stelle << ": " << f; };
        prozessstarten();
        EXPECT_EQ(fallnummer, 2) << stelle;
        EXPECT_EQ(monatsnummer, 3) << stelle;
        programmbeenden();
        EXPECT_EQ(test::standunterschied(test::fallstand(benutzer(), true), vorher), "") << stelle;
        monatetragentarif(benutzer(), stelle);
    }
    EXPECT_GT(aufrufe, 20);
}

// The year switch at each of its file calls: failing there, the program is in 2011 with its
// files (or in 2010, when the switch went through), nothing stored is changed, and every month
// holds the basic pay of its table; after a crash before any of its calls the next start opens a
// year whose files are whole and changes nothing.
TEST_F(Oeffnungsfehler, JahreswechselAnJedemDateiaufruf) {
    faelleanlegen();
    programmbeenden();
    const auto vorher = test::fallstand(benutzer());
    test::Dateistoerung stoerung;
    dialogskript().fehlerhook = nullptr;
    prozessstarten();
    abbruecheaufnehmen(stoerung);
    stoerung.zaehlen();
    form1().steuer("year", 2).klicken();
    stoerung.aus();
    ASSERT_EQ(arbeitsjahr, 2010);
    const int aufrufe = stoerung.aufrufe;
    form1().steuer("year", 3).klicken();
    for (int k : test::stichprobe(aufrufe, fehlerproben)) {
        dialogskript().zuruecksetzen();
        stoerung.fehlerbei([](Dateiaufruf) { return true; }, k);
        form1().steuer("year", 2).klicken();
        stoerung.aus();
        const std::string wo = "Fehler bei Aufruf " + std::to_string(k) + " (" + stoerung.fehlerpfad + ")";
        EXPECT_TRUE(arbeitsdateienbereit()) << wo;
        if (arbeitsjahr == 2011) {
            EXPECT_TRUE(gesagt(stoerung.fehlertext, "Dateifehler")) << wo << gesagtes();
            EXPECT_EQ(fallnummer, 2) << wo;
            EXPECT_EQ(monatsnummer, 3) << wo;
        } else {
            EXPECT_EQ(arbeitsjahr, 2010) << wo;
        }
        EXPECT_EQ(monatsdateien[0].pfad().filename(), falldateiname(arbeitsjahr, ebeneinfo, 1)) << wo;
        EXPECT_EQ(test::standunterschied(test::fallstand(benutzer()), vorher), "") << wo;
        if (arbeitsjahr != 2011) form1().steuer("year", 3).klicken();
    }
    programmbeenden();
    for (int n : test::stichprobe(absturzstellen, absturzproben)) {
        const int i = n - 1;
        const std::string stelle = "Absturz vor Aufruf " + std::to_string(i);
        abbruchwiederherstellen(i);
        prozessstarten();
        EXPECT_TRUE(arbeitsdateienbereit()) << stelle;
        EXPECT_EQ(fallnummer, 2) << stelle;
        programmbeenden();
        EXPECT_EQ(test::standunterschied(test::fallstand(benutzer()), vorher), "") << stelle;
        monatetragentarif(benutzer(), stelle);
    }
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    EXPECT_GT(aufrufe, 20);
}

// The switch of the user area, with a damaged table of March in the tables, at each of its file
// calls: failing there, the program stays in area 1 with its lock, number and files; or the switch
// went through. Either way no month of either area is stored other than it was, and after a crash
// before any of the calls the next start changes nothing.
TEST_F(Oeffnungsfehler, BereichswechselAnJedemDateiaufruf) {
    faelleanlegen();
    benutzernummer = 2;
    ASSERT_TRUE(dateivorgang(benutzerbereichwechseln));
    faelleanlegen();
    benutzernummer = 1;
    ASSERT_TRUE(dateivorgang(benutzerbereichwechseln));
    programmbeenden();
    const fs::path tabelle = ordner.pfad() / "Tarife" / "20113.ttt";
    {
        std::ofstream aus(tabelle, std::ios::binary | std::ios::trunc);
        const std::string nullen(fs::file_size(ordner.pfad() / "Tarife" / "20112.ttt"), '\0');
        aus.write(nullen.data(), static_cast<std::streamsize>(nullen.size()));
    }
    const auto vorher1 = test::fallstand(bereich(1)), vorher2 = test::fallstand(bereich(2));
    test::Dateistoerung stoerung;
    auto wechseln = [] {
        benutzernummer = 2;
        return dateivorgang(benutzerbereichwechseln);
    };
    dialogskript().fehlerhook = nullptr;
    prozessstarten();
    abbruecheaufnehmen(stoerung, {1, 2});
    stoerung.zaehlen();
    ASSERT_TRUE(wechseln());
    stoerung.aus();
    const int aufrufe = stoerung.aufrufe;
    programmbeenden();
    for (int k : test::stichprobe(aufrufe, fehlerproben)) {
        const std::string stelle = "Fehler bei Aufruf " + std::to_string(k);
        prozessstarten();
        dialogskript().zuruecksetzen();
        stoerung.fehlerbei([](Dateiaufruf) { return true; }, k);
        const bool gelungen = wechseln();
        stoerung.aus();
        const std::string wo = stelle + " (" + stoerung.fehlerpfad + ")";
        if (gelungen) {
            EXPECT_EQ(benutzerordner, "User002") << wo;
            EXPECT_TRUE(ordnergesperrt(bereich(2))) << wo;
        } else {
            EXPECT_TRUE(gesagt(stoerung.fehlertext, "Dateifehler")) << wo << gesagtes();
            EXPECT_EQ(benutzernummer, 1) << wo;
            EXPECT_EQ(benutzerordner, "User001") << wo;
            EXPECT_TRUE(ordnergesperrt(bereich(1))) << wo;
            EXPECT_FALSE(ordnergesperrt(bereich(2))) << wo;
            EXPECT_TRUE(form1().sichtbar()) << wo;
            if (arbeitsdateienbereit()) {
                EXPECT_EQ(monatsdateien[0].pfad().parent_path(), bereich(1)) << wo;
            }
        }
        form1().steuer("mon", 3).klicken();
        programmbeenden();
        EXPECT_EQ(test::standunterschied(test::fallstand(bereich(1)), vorher1), "") << wo;
        EXPECT_EQ(test::standunterschied(test::fallstand(bereich(2)), vorher2), "") << wo;
    }
    for (int n : test::stichprobe(absturzstellen, absturzproben)) {
        const int i = n - 1;
        const std::string stelle = "Absturz vor Aufruf " + std::to_string(i);
        abbruchwiederherstellen(i, {1, 2});
        prozessstarten();
        programmbeenden();
        EXPECT_EQ(test::standunterschied(test::fallstand(bereich(1)), vorher1), "") << stelle;
        EXPECT_EQ(test::standunterschied(test::fallstand(bereich(2)), vorher2), "") << stelle;
    }
    fs::remove_all(abbrueche());
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    EXPECT_GT(aufrufe, 20);
}

}  // namespace
}  // namespace soldara
