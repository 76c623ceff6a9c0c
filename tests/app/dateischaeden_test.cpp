// Files of a user folder damaged as a crash, a full disk or another program leaves them, met by
// the program at its start: the start goes on where the damaged file holds no case, says so in
// German, keeps the damaged bytes for the user, and changes no case file.
#include <random>

#include "common/einstellungssatz.h"
#include "programmfixture.h"
#include "storage/einstellungen.h"
#include "storage/tresor.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

struct Schaden {
    const char* art;
    const char* datei;
    // What the start does with it: set the file aside and go on, or stop naming it.
    bool startgehtweiter;
    std::function<void(const fs::path&)> anrichten;
};

void kuerzen(const fs::path& p, size_t um) {
    auto s = test::dateiinhalt(p);
    s.resize(s.size() - um);
    test::dateischreiben(p, s);
}

// A file of `laenge` random bytes.
void zufallsbytes(const fs::path& p, size_t laenge, unsigned saat) {
    std::string inhalt(laenge, '\0');
    std::mt19937 zufall(saat);
    for (char& c : inhalt) c = static_cast<char>(zufall());
    test::dateischreiben(p, inhalt);
}

const Schaden schaeden[] = {
    {"Einstellungen mitten im Satz abgerissen", "soldara11.dim", true, [](const fs::path& p) { kuerzen(p, 289); }},
    {"Einstellungen mit angehängtem Rest", "soldara11.dim", true,
     [](const fs::path& p) { test::dateischreiben(p, test::dateiinhalt(p) + std::string(17, '\x7f')); }},
    // Of full length, but holding what no settings record holds: the switches are not taken as
    // they read (a REAL lock of -10257), nor written back at the close.
    {"Einstellungen mit Zufallsbytes", "soldara11.dim", true,
     [](const fs::path& p) { zufallsbytes(p, einstellungssatzlaenge, 4712); }},
    {"Einstellungen mit Nullbytes", "soldara11.dim", true,
     [](const fs::path& p) { test::dateischreiben(p, std::string(einstellungssatzlaenge, '\0')); }},
    {"Einstellungsschalter außerhalb ihres Bereichs", "soldara11.dim", true,
     [](const fs::path& p) {
         std::string inhalt = test::dateiinhalt(p);
         inhalt[460] = '\xef';
         inhalt[461] = '\xd7';
         test::dateischreiben(p, inhalt);
     }},
    // The printer choice (bytes 370 to 449) with control characters: they would be handed to the
    // printer ("Datei:" and a path of them) and written back at the close.
    {"Druckerwahl mit Steuerzeichen", "soldara11.dim", true,
     [](const fs::path& p) {
         std::string inhalt = test::dateiinhalt(p);
         inhalt.replace(370, 12, std::string("Datei:\x01\x1b[2J\x07\x08", 12));
         test::dateischreiben(p, inhalt);
     }},
    {"Vorlagemonat abgerissen", "soldara11.vaa", true, [](const fs::path& p) { kuerzen(p, 10); }},
    {"Vorlagestamm abgerissen", "soldara11.vbb", true, [](const fs::path& p) { kuerzen(p, 1); }},
    {"Ordner statt Einstellungen", "soldara11.dim", false,
     [](const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
     }},
    // The transfer windows' companion files are named at the start as the others are, not only
    // when their window opens.
    {"Überleitungsdatei mit Zufallsbytes", "BesÜG.ttt", false, [](const fs::path& p) { zufallsbytes(p, 4 * 95, 4713); }},
    {"Überleitungsdatei aus Nullbytes", "BesÜG.ttt", false,
     [](const fs::path& p) { test::dateischreiben(p, std::string(3 * 95, '\0')); }},
    {"Umstiegsdatei mit Zufallsbytes", "SundE.ttt", false, [](const fs::path& p) { zufallsbytes(p, 4 * 75, 4714); }},
    {"Umstiegsdatei aus Nullbytes", "SundE.ttt", false,
     [](const fs::path& p) { test::dateischreiben(p, std::string(2 * 75, '\0')); }},
    {"Ordner statt Monatsdatei", "G2011I.5", false,
     [](const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
     }},
};

class Dateischaeden : public test::Programmtest, public ::testing::WithParamInterface<size_t> {
protected:
    // Line 7 of every month of cases 1 and 2 as the month files of 2011, INFO, hold it (-1 where
    // a month cannot be read).
    std::vector<int32_t> betraege() const {
        std::vector<int32_t> werte;
        for (int fall : {1, 2})
            for (int monat = 1; monat <= 12; ++monat) {
                const fs::path pfad = benutzer() / falldateiname(2011, 0, monat);
                const std::string inhalt = fs::is_regular_file(pfad) ? test::dateiinhalt(pfad) : std::string();
                const size_t anfang = static_cast<size_t>(fall - 1) * monatssatzlaenge;
                if (inhalt.size() < anfang + monatssatzlaenge) {
                    werte.push_back(-1);
                    continue;
                }
                std::array<std::byte, monatssatzlaenge> roh{};
                std::memcpy(roh.data(), inhalt.data() + anfang, roh.size());
                werte.push_back(monatssatzdekodieren(roh).zeilen[7]);
            }
        return werte;
    }
    static bool istfalldatei(const std::string& name) { return !name.empty() && name[0] == 'G'; }
};

TEST_P(Dateischaeden, StartGehtWeiterOderNenntDieDatei) {
    const Schaden& s = schaeden[GetParam()];
    fallerfassen(1, [](int monat) { Rechenspalte[7] = Eingabespalte[7] = 200000 + monat; });
    fallerfassen(2, [](int monat) { Rechenspalte[7] = Eingabespalte[7] = 300000 + monat; });
    programmbeenden();
    const fs::path pfad = benutzer() / s.datei;
    s.anrichten(pfad);
    const auto vorher = betraege();
    const std::string beschaedigt = fs::is_regular_file(pfad) ? test::dateiinhalt(pfad) : std::string();
    const auto heil = test::ordnerinhalt(benutzer());

    dialogskript().fehlerhook = nullptr;
    programmstarten(2011);
    std::string gezeigt;
    for (const auto& m : dialogskript().protokoll()) gezeigt += m.titel + ": " + m.text + " | ";
    dialogskript().zuruecksetzen();
    ASSERT_NE(gezeigt.find(s.datei), std::string::npos) << gezeigt;
    // Nothing of damaged settings is taken: the switches are the defaults'.
    if (std::string(s.datei) == "soldara11.dim") {
        EXPECT_EQ(einstellungssatzfehler(einstellungssatz), "");
    }

    if (s.startgehtweiter) {
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        // The damaged bytes stay beside, and the next start finds a whole file.
        EXPECT_NE(gezeigt.find("Einstellungen neu angelegt"), std::string::npos) << gezeigt;
        EXPECT_EQ(test::dateiinhalt(benutzer() / (std::string(s.datei) + ".defekt")), beschaedigt);
        fallwaehlen(2);
        monatzeigen(6);
        EXPECT_EQ(Rechenspalte[7], 300006);
        programmbeenden();
        programmstarten(2011);
        EXPECT_TRUE(dialogskript().protokoll().empty());
    }
    // The start itself writes into no case file (a program that could not start may say at its
    // end that it cannot keep its settings).
    programmbeenden();
    dialogskript().fehlerhook = nullptr;
    EXPECT_EQ(betraege(), vorher);
    for (const auto& name : test::unterschiede(heil, test::ordnerinhalt(benutzer())))
        EXPECT_FALSE(istfalldatei(name) && name.find('/') == std::string::npos) << name;
}

INSTANTIATE_TEST_SUITE_P(Arten, Dateischaeden, ::testing::Range<size_t>(0, std::size(schaeden)),
                         [](const ::testing::TestParamInfo<size_t>& info) { return "Schaden" + std::to_string(info.param); });

// Damaged case files found at the start: the backup at the close would take the place of the
// newest sound generation, and three closes would leave no sound one to restore. The generations
// stay as they were, and the user is told why no backup was made.
struct Fallschaden {
    const char* art;
    const char* datei;
    std::function<void(const fs::path&)> anrichten;
};

const Fallschaden fallschaeden[] = {
    {"Januar mitten im Satz abgerissen", "G2011I.1", [](const fs::path& p) { kuerzen(p, 10); }},
    {"Ordner statt Begleitdatei", "bda.011",
     [](const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
     }},
    {"Stammsätze mit Zufallsbytes", "G2011I.13",
     [](const fs::path& p) {
         std::string inhalt = test::dateiinhalt(p);
         std::mt19937 zufall(4711);
         for (char& c : inhalt) c = static_cast<char>(zufall());
         test::dateischreiben(p, inhalt);
     }},
};

class Sicherungbeischaden : public test::Programmtest, public ::testing::WithParamInterface<size_t> {
protected:
    // The user closes the main window, and starts the program again.
    void beendenundstarten() {
        formular("form1").entladen();
        programmbeenden();
        programmstarten(2011);
    }
    test::Ordnerinhalt generationen() const {
        test::Ordnerinhalt inhalt;
        for (const auto& [name, bytes] : test::ordnerinhalt(benutzer()))
            if (name.starts_with("Backup")) inhalt[name] = bytes;
        return inhalt;
    }
};

TEST_P(Sicherungbeischaden, GenerationenBleiben) {
    const Fallschaden& s = fallschaeden[GetParam()];
    fallerfassen(1, [](int monat) { Rechenspalte[7] = Eingabespalte[7] = 200000 + monat; });
    fallerfassen(2, [](int monat) { Rechenspalte[7] = Eingabespalte[7] = 300000 + monat; });
    for (int i = 0; i < 3; ++i) beendenundstarten();
    ASSERT_TRUE(fs::exists(benutzer() / "Backup3" / "G2011I.1"));
    programmbeenden();
    s.anrichten(benutzer() / s.datei);
    const auto vorher = generationen();

    dialogskript().fehlerhook = nullptr;
    for (int i = 0; i < 3; ++i) {
        programmstarten(2011);
        dialogskript().zuruecksetzen();
        formular("form1").entladen();
        bool gesagt = false;
        for (const auto& m : dialogskript().protokoll()) gesagt = gesagt || m.titel == "Sicherung ausgelassen";
        EXPECT_TRUE(gesagt) << s.art;
        programmbeenden();
    }
    EXPECT_EQ(generationen(), vorher) << s.art;
    // The sound newest generation brings the cases back.
    programmstarten(2011);
    dialogskript().zuruecksetzen();
    EXPECT_TRUE(sicherungzurueckladen(1));
    programmbeenden();
    // A folder where a file belongs is no file of a backup and stays: its start and close still
    // name it.
    programmstarten(2011);
    fallwaehlen(2);
    monatzeigen(1);
    EXPECT_EQ(Rechenspalte[7], 300001);
}

INSTANTIATE_TEST_SUITE_P(Arten, Sicherungbeischaden, ::testing::Range<size_t>(0, std::size(fallschaeden)),
                         [](const ::testing::TestParamInfo<size_t>& info) { return "Schaden" + std::to_string(info.param); });

}  // namespace
}  // namespace soldara
