// Case operations that must never lose a record: the records behind the working year's cases,
// a restore that leaves no mixture, the spare that is no case, a damaged January file, the case
// list after a failure, crashes inside operations that change records in place, the journal's own
// leftovers and a backup rotation cut short.
#include "calc/rechenstand.h"
#include "speicherfixture.h"
#include "storage/ersetzungsjournal.h"
#include "storage/fallbestand.h"
#include "storage/jahresabschluss.h"
#include "storage/jahreswechsel.h"
#include "storage/satzjournal.h"
#include "storage/tresor.h"
#include "testhilfe/fallmarken.h"
#include "testhilfe/grosserweg.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

class Datenerhalt : public test::Speichertest {
protected:
    // Cases 1 to 3 and the spare 4 on every level of 2011; each month record of a case carries its
    // case in line 7 (the blank spare 0) and each companion record its case in every byte. EDZ.ttt and SV.011 hold more
    // records than the cases (other years' cases), bda.011 fewer.
    void SetUp() override {
        Speichertest::SetUp();
        ordneroeffnen();
        saetzeanlegen(4);
        test::fallmarkensetzen(benutzerpfad(), 2011, 3, {"Zorn", "Adam", "Meier"});
        begleiter("EDZ.ttt", 819, 9);
        begleiter("SV.011", 624, 7);
        begleiter("bda.011", 730, 2);
        alledateienschliessen();
        arbeitsdateienoeffnen();
        fallanzahl = 4;
        fallnamenladen();
    }
    void TearDown() override {
        ersetzungsunterbrechung = nullptr;
        Speichertest::TearDown();
    }

    void begleiter(const std::string& name, size_t laenge, int anzahl) { test::begleitermarkensetzen(datei(name), laenge, anzahl); }
    std::vector<int> reihe(const std::string& name, size_t laenge) { return test::begleiterreihe(datei(name), laenge); }
    std::vector<int> monatsreihe(int ebene, int monat) {
        std::vector<int> r;
        for (int marke : test::monatsmarken(datei(falldateiname(2011, ebene, monat)))) r.push_back(marke / 100);
        return r;
    }
    // Every per-case file of 2011 and the template, by name.
    std::map<std::string, std::string> stand() {
        std::map<std::string, std::string> s;
        for (const auto& e : fs::directory_iterator(benutzerpfad()))
            // Not the settings and the yearly parameters, which operations save beside the cases.
            if (e.is_regular_file() && e.path().filename() != "soldara11.dim" && e.path().extension() != ".vee")
                s[e.path().filename().string()] = test::dateiinhalt(e.path());
        return s;
    }
    bool gemeldet(const std::string& textteil) const {
        for (const auto& m : meldungen())
            if (m.text.find(textteil) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Datenerhalt, UmordnenLaesstSaetzeHinterDenFaellenStehen) {
    const auto edz = test::dateiinhalt(datei("EDZ.ttt"));
    faellesortieren();  // Adam, Meier, Zorn, spare
    EXPECT_EQ(monatsreihe(0, 5), (std::vector<int>{2, 3, 1, 0}));
    EXPECT_EQ(reihe("EDZ.ttt", 819), (std::vector<int>{2, 3, 1, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(test::dateiinhalt(datei("EDZ.ttt")).substr(4 * 819), edz.substr(4 * 819));
    EXPECT_EQ(reihe("SV.011", 624), (std::vector<int>{2, 3, 1, 4, 5, 6, 7}));
    EXPECT_EQ(reihe("bda.011", 730), (std::vector<int>{2, 0, 1}));  // short, and not padded to the cases

    fallloeschen(1);  // Adam
    EXPECT_EQ(monatsreihe(1, 12), (std::vector<int>{3, 1, 0}));
    EXPECT_EQ(reihe("EDZ.ttt", 819), (std::vector<int>{3, 1, 4, 0, 5, 6, 7, 8, 9}));
    EXPECT_EQ(reihe("SV.011", 624), (std::vector<int>{3, 1, 4, 0, 5, 6, 7}));

    fallnachuntenverschieben(1);
    EXPECT_EQ(monatsreihe(2, 1), (std::vector<int>{1, 3, 0}));
    EXPECT_EQ(reihe("EDZ.ttt", 819), (std::vector<int>{1, 3, 4, 0, 5, 6, 7, 8, 9}));
}

TEST_F(Datenerhalt, ZurueckladenHinterlaesstKeineMischung) {
    tresoraktivieren();
    arbeitsdateienoeffnen();
    const auto gesichert = stand();
    // Begun after the backup: a later year's companion and month files.
    test::dateischreiben(datei("SV.012"), std::string(624, 'x'));
    test::dateischreiben(datei("G2012I.1"), std::string(864, 'y'));
    test::dateischreiben(datei("EDZ.ttt"), std::string(819, 'z'));
    ASSERT_TRUE(sicherungzurueckladen(1));
    EXPECT_EQ(stand(), gesichert);
    EXPECT_EQ(test::dateiinhalt(datei(sicherheitskopie) / "G2012I.1"), std::string(864, 'y'));
    EXPECT_EQ(test::dateiinhalt(datei(sicherheitskopie) / "SV.012"), std::string(624, 'x'));
}

class Nurreserve : public test::Speichertest {};

TEST_F(Nurreserve, NeuberechnungZaehltDenReservefallNicht) {
    ordneroeffnen();
    int berechnet = 0;
    speicherdienste.monatberechnen = [&] { ++berechnet; };
    ASSERT_EQ(fallanzahl, 1);
    antworten().antworten(Antwort::ok, "Neuberechnen");
    allefaelleneuberechnen();
    EXPECT_EQ(berechnet, 0);
    EXPECT_EQ(fallanzahl, 1);
    EXPECT_EQ(fs::file_size(benutzerpfad() / "G2011I.1"), monatssatzlaenge);
}

TEST_F(Datenerhalt, FehlendeOderLeereJanuardateiHaeltAn) {
    struct Schaden {
        const char* art;
        std::function<void(const fs::path&)> anrichten;
    };
    const Schaden schaeden[] = {
        {"leer", [](const fs::path& p) { fs::resize_file(p, 0); }},
        {"fehlt", [](const fs::path& p) { fs::remove(p); }},
        {"unlesbar", [](const fs::path& p) { fs::resize_file(p, 2 * monatssatzlaenge + 17); }},
    };
    for (const Schaden& s : schaeden) {
        alledateienschliessen();
        const auto januar = test::dateiinhalt(datei("G2011I.1"));
        s.anrichten(datei("G2011I.1"));
        const auto vorher = stand();
        antworten().zuruecksetzen();
        antworten().fehlerhook = nullptr;
        // The year is entered again (as at a start or a year switch).
        dateivorgang([] { jahrwaehlen(2011); });
        EXPECT_TRUE(gemeldet("G2011I.1")) << s.art;
        EXPECT_EQ(stand(), vorher) << s.art;  // no case 1 written anywhere, no file created
        test::dateischreiben(datei("G2011I.1"), januar);
    }
    antworten().zuruecksetzen();
}

TEST_F(Datenerhalt, FallzahlAusDerLaengstenMonatsdatei) {
    alledateienschliessen();
    fs::resize_file(datei("G2011I.1"), 2 * monatssatzlaenge);  // cut at a record boundary
    antworten().antworten(Antwort::ok, "G2011I.1");
    dateivorgang([] { jahrwaehlen(2011); });
    EXPECT_EQ(fallanzahl, 4);
    // A new case goes behind every case, never over case 3 hidden by the short January file, and
    // the blank spare behind it.
    fallnummereingabe = 5;
    fallwechseln();
    EXPECT_EQ(fallanzahl, 6);
    EXPECT_EQ(monatsreihe(0, 5), (std::vector<int>{1, 2, 3, 0, 0, 0}));
    EXPECT_EQ(monatsreihe(2, 12), (std::vector<int>{1, 2, 3, 0, 0, 0}));
    EXPECT_EQ(fallnamelesen(3), "Meier");
}

TEST_F(Datenerhalt, NeuerFallUeberschreibtKeinenBelegtenSatz) {
    const auto vorher = stand();
    fallanzahl = 3;  // a count that is too small
    EXPECT_THROW(fallanlegen(), Dateifehler);
    EXPECT_EQ(stand(), vorher);
}

TEST_F(Datenerhalt, FehlgeschlagenesLoeschenLiestDieFalllisteNeu) {
    const test::Grosserweg weg;  // the files written whole
    // A crash stand-in after the journal: the swap is completed, and the list follows the disk.
    ersetzungsunterbrechung = [](int stufe) {
        if (stufe == 2) throw Dateifehler("Stromausfall");
    };
    antworten().antworten(Antwort::ok, "Stromausfall");
    fallloeschen(1);
    ersetzungsunterbrechung = nullptr;
    EXPECT_EQ(fallanzahl, 3);
    EXPECT_EQ(fallnamen[0], "Adam");
    EXPECT_EQ(fallnamen[1], "Meier");
    EXPECT_EQ(fallnamelesen(1), "Adam");
}

TEST_F(Datenerhalt, AbsturzInVorgaengenMitEinzelsaetzen) {
    // A crash stand-in before the journal: the next start finds every file as it was.
    struct Vorgang {
        const char* name;
        std::function<void()> ausfuehren;
    };
    const Vorgang vorgaenge[] = {
        {"Anlegen",
         [] {
             fallnummereingabe = 5;
             fallwechseln();
         }},
        {"Kopieren",
         [] {
             fallnummer = 2;
             dialogskript().antworten(Antwort::ja, "bereits Daten");
             realnachinfokopieren();
         }},
        {"Neuberechnen",
         [] {
             dialogskript().antworten(Antwort::ok, "Neuberechnen");
             allefaelleneuberechnen();
         }},
        {"Jahresübertrag",
         [] {
             befehlscode = 1;
             jahrfortschreiben(2011);
         }},
    };
    speicherdienste.monatberechnen = [] { fallmonatpacken(); };
    for (const Vorgang& v : vorgaenge) {
        // Level INFO of case 2 differs from REAL, so that a copy changes something.
        Satzdatei(datei("G2011R.3"), monatssatzlaenge).schreiben(2, std::vector<std::byte>(monatssatzlaenge, std::byte{' '}));
        alledateienschliessen();
        arbeitsdateienoeffnen();
        const auto vorher = stand();
        ersetzungsunterbrechung = [](int stufe) {
            if (stufe == 1) throw Dateifehler("Stromausfall");
        };
        // An operation on a few records puts down a record journal instead: the same moment is
        // before that journal is opened.
        dateiaufrufpruefung = [](Dateiaufruf art, const fs::path& pfad) {
            if (art == Dateiaufruf::oeffnen && pfad.filename().string().starts_with(satzjournalname))
                throw Dateifehler("Stromausfall");
            return true;
        };
        antworten().zuruecksetzen();
        antworten().fehlerhook = nullptr;
        v.ausfuehren();
        ersetzungsunterbrechung = nullptr;
        dateiaufrufpruefung = nullptr;
        alledateienschliessen();
        journalabschliessen(benutzerpfad());  // the next start
        EXPECT_EQ(stand(), vorher) << v.name;
        EXPECT_TRUE(gemeldet("Stromausfall")) << v.name;
        arbeitsjahr = 2011;
        arbeitsebene = 0;
        arbeitsdateienoeffnen();
        fallanzahl = 4;
    }
    antworten().zuruecksetzen();
}

TEST_F(Datenerhalt, KeineResteDesJournalsNachDemStart) {
    // A crash inside the journal's own replacement leaves its temporary file; and new versions and
    // second names of a swap that never got its journal.
    test::dateischreiben(datei(std::string(journalname) + ".neu.Ab12Cd"), "G2011I.1\n");
    test::dateischreiben(datei("G2011I.1.neu"), "halb");
    test::dateischreiben(datei("G2011I.2.alt"), "zweitname");
    alledateienschliessen();
    arbeitsdateienoeffnen();
    for (const auto& e : fs::directory_iterator(benutzerpfad())) {
        std::string n = e.path().filename().string();
        EXPECT_EQ(n.find(".neu"), std::string::npos) << n;
        EXPECT_EQ(n.find(".alt"), std::string::npos) << n;
    }
    EXPECT_EQ(monatsreihe(0, 1), (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(Datenerhalt, UnterbrocheneRotationBehaeltDieNeuesteSicherung) {
    for (char stand : {'1', '2', '3'}) {
        test::dateischreiben(datei("Urlaub.011"), std::string(889, stand));
        tresoraktivieren();
    }
    // The newest generation is complete beside the others, and the crash came after Backup1 had
    // moved down to Backup2 (and the oldest aside) but before the new one took its name.
    test::dateischreiben(datei("Urlaub.011"), std::string(889, '4'));
    fs::copy(benutzerpfad(), ordner.pfad() / "Kopie", fs::copy_options::none);
    for (const char* g : {"Backup1", "Backup2", "Backup3", "Sicherheitskopie"}) fs::remove_all(ordner.pfad() / "Kopie" / g);
    fs::rename(ordner.pfad() / "Kopie", datei("Backup.neu"));
    test::dateischreiben(datei("Backup.neu") / generationsmarke, "");
    fs::rename(datei("Backup3"), datei("Backup.alt"));
    fs::rename(datei("Backup2"), datei("Backup3"));
    fs::rename(datei("Backup1"), datei("Backup2"));
    test::dateischreiben(datei("Urlaub.011"), std::string(889, '9'));
    alledateienschliessen();
    ASSERT_TRUE(sicherungzurueckladen(1));
    EXPECT_EQ(test::dateiinhalt(datei("Urlaub.011")), std::string(889, '4'));
    EXPECT_EQ(test::dateiinhalt(datei("Backup2") / "Urlaub.011"), std::string(889, '3'));
    EXPECT_EQ(test::dateiinhalt(datei("Backup3") / "Urlaub.011"), std::string(889, '2'));
    EXPECT_FALSE(fs::exists(datei("Backup.neu")));
    EXPECT_FALSE(fs::exists(datei("Backup.alt")));
}

}  // namespace
}  // namespace soldara
