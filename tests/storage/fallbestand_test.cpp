// Sorting, deleting, moving and copying cases: every per-case file follows, and an interruption
// leaves each case whole.
#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <set>

#include "speicherfixture.h"
#include "common/arbeitsdateien.h"
#include "common/tarifsatz.h"
#include "storage/ersetzungsjournal.h"
#include "storage/fallbestand.h"
#include "storage/journalabschluss.h"
#include "storage/ordnerstempel.h"
#include "storage/satzjournal.h"
#include "storage/satzjournalgrund.h"
#include "testhilfe/dateistoerung.h"
#include "testhilfe/fallmarken.h"
#include "testhilfe/grosserweg.h"

namespace soldara {
namespace {

// Every file of a folder by name.
std::map<std::string, std::string> ordnerdateien(const std::filesystem::path& ordner) {
    std::map<std::string, std::string> dateien;
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        if (e.is_regular_file()) dateien[e.path().filename().string()] = test::dateiinhalt(e.path());
    return dateien;
}

class Fallbestand : public test::Speichertest {
protected:
    // Cases 1 to 5 and the spare 6; every record carries its case number so its travels can be
    // followed: month records of the cases in line 7 (case * 100 + level; the blank spare 0),
    // companion records in their first byte.
    void SetUp() override {
        Speichertest::SetUp();
        ordneroeffnen();
        saetzeanlegen(6);
        test::fallmarkensetzen(benutzerpfad(), 2011, 5, {"Zorn", "meier", "Ärger", "Meier", "Ott"});
        begleiter("bda.011", 730, 3);
        begleiter("SV.011", 624, 6);
        begleiter("SundE.ttt", 75, 6);
        begleiter("EDZ.ttt", 819, 5);
        begleiter("BesÜG.ttt", 95, 4);
        alledateienschliessen();
        arbeitsebene = 2;
        arbeitsdateienoeffnen();
        fallnamenladen();
    }

    void begleiter(const std::string& name, size_t laenge, int anzahl) { test::begleitermarkensetzen(datei(name), laenge, anzahl); }
    // Case numbers in the order of a file's records (0 for a record of zeros).
    std::vector<int> reihe(const std::string& name, size_t laenge) { return test::begleiterreihe(datei(name), laenge); }
    std::vector<int> monatsreihe(int ebene, int monat) {
        std::vector<int> r;
        for (int marke : test::monatsmarken(datei(falldateiname(2011, ebene, monat)))) {
            if (marke != 0) {
                EXPECT_EQ(marke % 100, ebene);
            }
            r.push_back(marke / 100);
        }
        return r;
    }
    std::vector<std::string> namensreihe(int ebene) {
        std::vector<std::string> r;
        Satzdatei j(datei(falldateiname(2011, ebene, 13)), stammsatzlaenge);
        for (size_t k = 1; k <= j.satzanzahl(); ++k) {
            auto roh = j.lesen(k);
            r.push_back(trimmen(stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), roh.size())).fallname));
        }
        return r;
    }
    void alleebenenpruefen(const std::vector<int>& erwartet) {
        for (int ebene = 0; ebene <= 2; ++ebene)
            for (int m : {1, 7, 12}) EXPECT_EQ(monatsreihe(ebene, m), erwartet) << ebene << "/" << m;
    }
    std::string gesamtstand() {
        std::string alles;
        for (const auto& d : falldateiensatz(2011))
            if (std::filesystem::exists(d.pfad)) alles += d.pfad.filename().string() + test::dateiinhalt(d.pfad);
        return alles;
    }
    void TearDown() override {
        ersetzungsunterbrechung = nullptr;
        sortierfortschritt = nullptr;
        Speichertest::TearDown();
    }
};

TEST(Sortierschluessel, FuenfZeichenGrossUndUmlauteHinten) {
    EXPECT_EQ(sortierschluessel("meier"), sortierschluessel("Meier"));
    EXPECT_EQ(sortierschluessel("Müller Bernd"), sortierschluessel("Müller Anna"));
    std::vector<std::string> namen = {"Zeller", "Ärger", "Otten", "Ott", "12ab", "Personalfall 6"};
    EXPECT_EQ(sortierreihenfolge(namen, 6), (std::vector<int>{5, 4, 3, 1, 2, 6}));
    EXPECT_EQ(sortierreihenfolge({"b", "a"}, 2), (std::vector<int>{1, 2}));
}

// The case list takes each name from its master record exactly as the whole record reads it: full
// width, umlauts, the fields on either side filled, and cases past the file's end.
TEST_F(Fallbestand, FallnamenWieDerGanzeStammsatz) {
    const std::vector<std::string> namen = {"Ärger-Übermaß Jürgen Maximilian Ö", "  Ott", "", "x", "Zorn"};
    test::fallmarkensetzen(benutzerpfad(), 2011, 5, namen);
    Satzdatei j(datei(falldateiname(2011, 2, 13)), stammsatzlaenge);
    for (size_t fall = 1; fall <= namen.size(); ++fall) {
        auto roh = j.lesen(fall);
        auto st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), roh.size()));
        st.frei1523 = std::string(12, 'L');
        st.strukturschluessel = std::string(35, 'R');
        j.schreiben(fall, stammsatzkodieren(st));
    }
    j.schliessen();
    alledateienschliessen();
    arbeitsdateienoeffnen();
    fallanzahl = 70;  // past the file's end and across a block of 64 records
    fallnamenladen();
    for (int fall = 1; fall <= 70; ++fall)
        EXPECT_EQ(fallnamen[static_cast<size_t>(fall - 1)], fallnamelesen(fall)) << fall;
    EXPECT_EQ(fallnamen[0], "Ärger-Übermaß Jürgen Maximilian Ö");
    EXPECT_EQ(fallnamen[1], "Ott");
    EXPECT_EQ(fallnamen[4], "Zorn");
}

TEST_F(Fallbestand, SortierenNimmtJedeDateiMit) {
    std::vector<std::string> fortschritte;
    sortierfortschritt = [&](const std::string& t) { fortschritte.push_back(t); };
    faellesortieren();
    std::vector<int> neu = {2, 4, 5, 1, 3, 6};
    alleebenenpruefen({2, 4, 5, 1, 3, 0});
    for (int ebene = 0; ebene <= 2; ++ebene)
        EXPECT_EQ(namensreihe(ebene), (std::vector<std::string>{"meier", "Meier", "Ott", "Zorn", "Ärger", "Personalfall 6"}));
    EXPECT_EQ(reihe("SV.011", 624), neu);
    EXPECT_EQ(reihe("SundE.ttt", 75), neu);
    // Short companion files keep only what they hold; missing records read as zeros.
    EXPECT_EQ(reihe("bda.011", 730), (std::vector<int>{2, 0, 0, 1, 3}));
    EXPECT_EQ(reihe("BesÜG.ttt", 95), (std::vector<int>{2, 4, 0, 1, 3}));
    EXPECT_EQ(reihe("EDZ.ttt", 819), (std::vector<int>{2, 4, 5, 1, 3}));
    EXPECT_FALSE(std::filesystem::exists(datei("jda.011")));
    EXPECT_EQ(arbeitsebene, 0);
    EXPECT_EQ(fallnummer, 1);
    EXPECT_EQ(fallnamen[0], "meier");
    EXPECT_EQ(fortschritte.back(), "Sortierung abgeschlossen.");
}

// A file is replaced only when the new order changes its bytes: records equal wherever their cases
// go, or a differing record that keeps its place, leave it as it is (same file, same bytes); one
// differing record that moves does not.
TEST_F(Fallbestand, SortierenErsetztNurDateienMitNeuemInhalt) {
    const std::string edz(819 * 6, 'x');
    const std::string sunde = std::string(75 * 5, 's') + std::string(75, 't');
    test::dateischreiben(datei("EDZ.ttt"), edz);
    test::dateischreiben(datei("SundE.ttt"), sunde);
    test::dateischreiben(datei("bda.011"), std::string(730 * 2, 'x') + std::string(730, 'y') + std::string(730 * 2, 'x'));
    auto inode = [&](const char* name) {
        struct stat st {};
        EXPECT_EQ(::stat(datei(name).c_str(), &st), 0) << name;
        return st.st_ino;
    };
    const auto edzinode = inode("EDZ.ttt"), sundeinode = inode("SundE.ttt");
    faellesortieren();
    alleebenenpruefen({2, 4, 5, 1, 3, 0});
    EXPECT_EQ(inode("EDZ.ttt"), edzinode);
    EXPECT_EQ(inode("SundE.ttt"), sundeinode);
    EXPECT_EQ(test::dateiinhalt(datei("EDZ.ttt")), edz);
    EXPECT_EQ(test::dateiinhalt(datei("SundE.ttt")), sunde);
    EXPECT_EQ(test::dateiinhalt(datei("bda.011")), std::string(730 * 4, 'x') + std::string(730, 'y'));
}

// Every kind of order leaves each record whole in its new place (cycles, chains that end in a blank
// or a record that keeps its place, a source taken twice), in a file as long as the cases and in a
// shorter one: written run by run from the old bytes, and, for an order of many runs (a long
// reversal), moved inside one buffer first.
TEST_F(Fallbestand, JedeReihenfolgeSetztGanzeSaetze) {
    struct Fall {
        std::vector<int> quelle;
        int bereich;
        std::vector<int> sv, besueg;  // 6 and 4 records before
    };
    const Fall faelle[] = {
        {{6, 5, 4, 3, 2, 1}, 0, {6, 5, 4, 3, 2, 1}, {0, 0, 4, 3, 2, 1}},
        {{2, 3, 4, 5, 6, 1}, 0, {2, 3, 4, 5, 6, 1}, {2, 3, 4, 0, 0, 1}},
        {{1, 3, 4, 5, 6}, 6, {1, 3, 4, 5, 6}, {1, 3, 4}},
        {{3, 1, 2, 4, 6, 5}, 0, {3, 1, 2, 4, 6, 5}, {3, 1, 2, 4}},
        {{2, 2, 3, 4, 5, 6}, 0, {2, 2, 3, 4, 5, 6}, {2, 2, 3, 4}},
        {{5, 1}, 0, {5, 1, 3, 4, 5, 6}, {0, 1, 3, 4}},
    };
    auto inhalt = [](const std::vector<int>& reihe, size_t laenge) {
        std::string s;
        for (int fall : reihe) s += std::string(laenge, fall == 0 ? '\0' : static_cast<char>('0' + fall));
        return s;
    };
    for (const Fall& f : faelle) {
        begleiter("SV.011", 624, 6);
        begleiter("BesÜG.ttt", 95, 4);
        falldateienumordnen(2011, f.quelle, f.bereich);
        EXPECT_EQ(test::dateiinhalt(datei("SV.011")), inhalt(f.sv, 624)) << ::testing::PrintToString(f.quelle);
        EXPECT_EQ(test::dateiinhalt(datei("BesÜG.ttt")), inhalt(f.besueg, 95)) << ::testing::PrintToString(f.quelle);
    }
    std::vector<int> umgekehrt(70);
    std::iota(umgekehrt.rbegin(), umgekehrt.rend(), 1);
    begleiter("SV.011", 624, 70);
    begleiter("BesÜG.ttt", 95, 4);
    falldateienumordnen(2011, umgekehrt);
    EXPECT_EQ(test::dateiinhalt(datei("SV.011")), inhalt(umgekehrt, 624));
    std::vector<int> besueg(66, 0);
    for (int fall : {4, 3, 2, 1}) besueg.push_back(fall);
    EXPECT_EQ(test::dateiinhalt(datei("BesÜG.ttt")), inhalt(besueg, 95));
}

// Sorting cases that are sorted already moves no record: no file is read or replaced.
TEST_F(Fallbestand, GleicheReihenfolgeLiestKeineDatei) {
    const auto vorher = gesamtstand();
    int gelesen = 0;
    dateiaufrufpruefung = [&](Dateiaufruf art, const std::filesystem::path&) {
        gelesen += art == Dateiaufruf::lesen;
        return true;
    };
    falldateienumordnen(2011, {1, 2, 3, 4, 5, 6});
    dateiaufrufpruefung = nullptr;
    EXPECT_EQ(gelesen, 0);
    EXPECT_EQ(gesamtstand(), vorher);
}

TEST_F(Fallbestand, LoeschenRuecktAlleDateienAuf) {
    arbeitsebene = 1;
    arbeitsdateienoeffnen();
    fallnummer = 6;
    fallloeschen(3);
    alleebenenpruefen({1, 2, 4, 5, 0});
    EXPECT_EQ(reihe("SV.011", 624), (std::vector<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(reihe("bda.011", 730), (std::vector<int>{1, 2}));
    EXPECT_EQ(reihe("BesÜG.ttt", 95), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(fallanzahl, 5);
    EXPECT_EQ(fallnummer, 5);
    EXPECT_EQ(arbeitsebene, 1);
    EXPECT_EQ(einstellungssatz.fallzahlen[static_cast<size_t>(fallzahlindex(2011))], 5);

    fallloeschen(1);
    alleebenenpruefen({2, 4, 5, 0});
}

TEST_F(Fallbestand, ReservefallWirdNichtGeloescht) {
    auto vorher = gesamtstand();
    antworten().antworten(Antwort::ok);
    fallloeschen(6);
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_EQ(gesamtstand(), vorher);
}

// The last case deleted and a case moved are written in place and touch no pay table: the tables
// stay open as they were, neither opened nor checked again, while the level's files follow the
// deletion at once.
TEST_F(Fallbestand, LoeschenUndVerschiebenOeffnenDieTariftabellenNichtNeu) {
    const std::filesystem::path tarife = std::filesystem::path(datenpfad) / "Tarife";
    std::filesystem::create_directories(tarife);
    test::dateischreiben(tarife / "20111.ttt", std::string(3 * tarifsatzlaenge, '\0'));
    alledateienschliessen();
    arbeitsdateienoeffnen();
    ASSERT_TRUE(tarifdateien[0].offen());
    const std::pair<const char*, std::function<void()>> klicks[] = {{"4 nach unten", [] { fallnachuntenverschieben(4); }},
                                                                    {"5 löschen", [] { fallloeschen(5); }}};
    for (const auto& [was, klicken] : klicks) {
        std::vector<std::string> geoeffnet;
        test::Dateistoerung stoerung;
        stoerung.beiaufruf = [&](Dateiaufruf art, const std::filesystem::path& pfad) {
            if (art == Dateiaufruf::oeffnen) geoeffnet.push_back(pfad.filename().string());
        };
        stoerung.zaehlen();
        klicken();
        stoerung.aus();
        EXPECT_EQ(std::count(geoeffnet.begin(), geoeffnet.end(), "20111.ttt"), 0) << was;
        EXPECT_TRUE(arbeitsdateienbereit()) << was;
        EXPECT_TRUE(tarifdateien[0].offen()) << was;
    }
    EXPECT_EQ(fallanzahl, 5);
    EXPECT_EQ(laengstemonatsdatei(), 5);
    EXPECT_EQ(jahresdatei.satzanzahl(), 5u);
    alleebenenpruefen({1, 2, 3, 5, 0});
}

TEST_F(Fallbestand, ReservefallMitDatenBleibtErhalten) {
    // The blank spare stays as it is.
    auto vorher = gesamtstand();
    reservesichern();
    EXPECT_EQ(gesamtstand(), vorher);
    // Data typed into the spare through the case-number field: it stays, a new spare follows.
    {
        Satzdatei j(datei("G2011R.13"), stammsatzlaenge);
        auto roh = j.lesen(6);
        auto st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), roh.size()));
        st.fallname = "Neumann";
        j.schreiben(6, stammsatzkodieren(st));
    }
    reservesichern();
    EXPECT_EQ(fallanzahl, 7);
    EXPECT_EQ(namensreihe(2)[5], "Neumann");
    EXPECT_EQ(namensreihe(0)[6], "Personalfall 7");
}

// A deletion moves the last record up: a blank spare takes the name and personnel number of its new
// place, whatever number it was given before; a last record that holds data is a case, whatever
// its name, and keeps both. Deleted in front (whole files) and behind (record by record).
TEST_F(Fallbestand, LoeschenBenenntNurDenLeerenReservefallUm) {
    struct Fall {
        const char* name;
        const char* nummer;
        bool getippt;  // an amount typed into March of INFO
        const char* erwartet;
        const char* erwartetnummer;
    };
    const Fall faelle[] = {
        {"Personalfall 6", "1000006", false, "Personalfall 5", "1000005"},
        {"Personalfall 9", "1000009", false, "Personalfall 5", "1000005"},
        {"Personalfall 6", "1000006", true, "Personalfall 6", "1000006"},
    };
    const std::map<std::string, std::string> anfang = ordnerdateien(benutzerpfad());
    for (int geloescht : {2, 5})
        for (const Fall& f : faelle) {
            alledateienschliessen();
            for (const auto& [name, inhalt] : anfang) test::dateischreiben(datei(name), inhalt);
            for (int ebene = 0; ebene <= 2; ++ebene) {
                Satzdatei j(datei(falldateiname(2011, ebene, 13)), stammsatzlaenge);
                auto roh = j.lesen(6);
                auto st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), roh.size()));
                st.fallname = f.name;
                st.personalnummer = f.nummer;
                j.schreiben(6, stammsatzkodieren(st));
            }
            if (f.getippt) {
                Satzdatei m(datei(falldateiname(2011, 0, 3)), monatssatzlaenge);
                auto roh = m.lesen(6);
                auto s = monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(roh.data(), roh.size()));
                s.zeilen[8] = 124300;
                m.schreiben(6, monatssatzkodieren(s));
            }
            arbeitsebene = 2;
            arbeitsdateienoeffnen();
            fallanzahl = 6;
            fallnamenladen();
            fallloeschen(geloescht);
            ASSERT_EQ(fallanzahl, 5) << geloescht << " " << f.name;
            for (int ebene = 0; ebene <= 2; ++ebene) {
                Satzdatei j(datei(falldateiname(2011, ebene, 13)), stammsatzlaenge);
                auto roh = j.lesen(5);
                const auto st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), roh.size()));
                EXPECT_EQ(trimmen(st.fallname), f.erwartet) << geloescht << " " << f.name << " " << ebene;
                EXPECT_EQ(trimmen(st.personalnummer), f.erwartetnummer) << geloescht << " " << f.name << " " << ebene;
            }
            EXPECT_EQ(monatsreihe(0, 3).back(), 0);
        }
}

TEST_F(Fallbestand, VerschiebenTauschtNachbarnUeberall) {
    auto vorher = gesamtstand();
    fallnachobenverschieben(1);
    fallnachobenverschieben(6);
    fallnachuntenverschieben(5);
    fallnachuntenverschieben(6);
    EXPECT_EQ(gesamtstand(), vorher);

    fallnachobenverschieben(3);
    alleebenenpruefen({1, 3, 2, 4, 5, 0});
    EXPECT_EQ(reihe("bda.011", 730), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(reihe("SundE.ttt", 75), (std::vector<int>{1, 3, 2, 4, 5, 6}));
    fallnachuntenverschieben(3);
    alleebenenpruefen({1, 3, 4, 2, 5, 0});
    EXPECT_EQ(reihe("bda.011", 730), (std::vector<int>{1, 3, 0, 2}));
}

// Moving a case and deleting one in the back half of the cases write only the records that
// change, in place through the record journal (no file is replaced), and leave every file byte for
// byte as rewriting the files whole in the same new order leaves it: short companion files
// lengthened or cut as there, the spare moved up into the deleted case's place under its new number.
TEST_F(Fallbestand, VerschiebenUndLetztenLoeschenSatzweiseWieGanzeDateien) {
    struct Klick {
        const char* name;
        std::function<void()> klicken;
        std::vector<int> quelle;
    };
    const Klick klicks[] = {
        {"3 nach unten", [] { fallnachuntenverschieben(3); }, {1, 2, 4, 3, 5, 6}},
        {"5 nach oben", [] { fallnachobenverschieben(5); }, {1, 2, 3, 5, 4, 6}},
        {"2 nach oben", [] { fallnachobenverschieben(2); }, {2, 1, 3, 4, 5, 6}},
        {"5 löschen", [] { fallloeschen(5); }, {1, 2, 3, 4, 6}},
        {"4 löschen", [] { fallloeschen(4); }, {1, 2, 3, 5, 6}},
    };
    const std::map<std::string, std::string> vorher = ordnerdateien(benutzerpfad());
    auto zuruecklegen = [&] {
        alledateienschliessen();
        for (const auto& [name, inhalt] : vorher) test::dateischreiben(datei(name), inhalt);
        arbeitsebene = 2;
        arbeitsdateienoeffnen();
        fallanzahl = 6;
        fallnamenladen();
    };
    auto inode = [&](const std::string& name) {
        struct stat st {};
        ::stat(datei(name).c_str(), &st);
        return st.st_ino;
    };
    for (const Klick& k : klicks) {
        zuruecklegen();
        std::map<std::string, ino_t> inodes;
        for (const auto& d : falldateiensatz(2011))
            if (std::filesystem::exists(d.pfad)) inodes[d.pfad.filename().string()] = inode(d.pfad.filename().string());
        k.klicken();
        const std::string satzweise = gesamtstand();
        for (const auto& [name, nummer] : inodes) EXPECT_EQ(inode(name), nummer) << k.name << ": " << name << " ersetzt";
        // The same order through whole files: a range of cases far larger than the files takes that road.
        zuruecklegen();
        falldateienumordnen(2011, k.quelle, 100);
        if (k.quelle.size() == 5)
            for (int ebene = 0; ebene <= 2; ++ebene) {
                Satzdatei j(datei(falldateiname(2011, ebene, 13)), stammsatzlaenge);
                auto roh = j.lesen(5);
                auto st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), roh.size()));
                ASSERT_EQ(trimmen(st.fallname), "Personalfall 6");
                st.fallname = "Personalfall 5";
                st.personalnummer = "1000005";
                st.fallnummertext = "5";
                j.schreiben(5, stammsatzkodieren(st));
            }
        EXPECT_EQ(satzweise, gesamtstand()) << k.name;
    }
}

// In a folder with a stamp, as every folder the program opens has, the journal is the one forced
// step before the records: two cases exchanged again write their journal over the wiped one the
// last exchange left, and the last case deleted then does the same; neither forces the folder,
// and every file either writes is forced before it returns.
TEST_F(Fallbestand, TauschUndLetztesLoeschenSichernKeinenOrdner) {
    ordnerstempelanlegen(benutzerpfad());
    fallnachuntenverschieben(2);
    ASSERT_TRUE(satzjournale::journalentwertet(datei(satzjournalname)));
    for (const auto& [name, klicken] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"3 nach unten", [] { fallnachuntenverschieben(3); }}, {"5 löschen", [] { fallloeschen(5); }}}) {
        int ordner = 0, journal = 0;
        std::set<std::filesystem::path> geschrieben, gesichert;
        dateiaufrufpruefung = [&](Dateiaufruf art, const std::filesystem::path& pfad) {
            ordner += art == Dateiaufruf::ordnersichern;
            journal += art == Dateiaufruf::sichern && pfad.filename() == satzjournalname;
            if (art == Dateiaufruf::schreiben) geschrieben.insert(pfad);
            if (art == Dateiaufruf::sichern) gesichert.insert(pfad);
            return true;
        };
        klicken();
        dateiaufrufpruefung = nullptr;
        EXPECT_EQ(ordner, 0) << name;
        EXPECT_GE(journal, 1) << name;
        EXPECT_GT(geschrieben.size(), 39u) << name;
        for (const auto& p : geschrieben) EXPECT_TRUE(gesichert.contains(p)) << name << ": " << p << " geschrieben, nicht gesichert";
    }
    EXPECT_EQ(monatsreihe(0, 1), (std::vector<int>{1, 3, 4, 2, 0}));
}

// A crash before every changing call of a move and of deleting a case in the back half, taken through the
// recovery of the next start, leaves every per-case file old or every one new; a failure at any
// call of the record operation leaves them old, no journal behind, and the program, where it has its files open
// again, counts the cases they hold.
TEST_F(Fallbestand, VerschiebenUndLetztenLoeschenUeberstehenAbsturzUndFehlerAnJedemAufruf) {
    struct Klick {
        const char* name;
        std::function<void()> klicken;
    };
    // A deletion in six cases goes through the record journal that stays; through the move as well,
    // the road of large folders.
    const Klick klicks[] = {{"3 nach unten", [] { fallnachuntenverschieben(3); }},
                            {"5 löschen", [] { fallloeschen(5); }},
                            {"4 löschen", [] { fallloeschen(4); }},
                            {"4 löschen durch den Umzug", [] {
                                 const test::Grosserweg weg;
                                 fallloeschen(4);
                             }}};
    const std::map<std::string, std::string> anfang = ordnerdateien(benutzerpfad());
    auto zuruecklegen = [&] {
        alledateienschliessen();
        for (const auto& e : std::filesystem::directory_iterator(benutzerpfad())) std::filesystem::remove_all(e.path());
        for (const auto& [name, inhalt] : anfang) test::dateischreiben(datei(name), inhalt);
        arbeitsebene = 2;
        arbeitsdateienoeffnen();
        fallanzahl = 6;
        fallnamenladen();
    };
    auto stand = [](const std::filesystem::path& ordner) {
        std::string alles;
        for (const auto& d : falldateiensatz(2011)) {
            const auto pfad = ordner / d.pfad.filename();
            if (std::filesystem::exists(pfad)) alles += d.pfad.filename().string() + test::dateiinhalt(pfad);
        }
        return alles;
    };
    dialogskript().fehlerhook = nullptr;  // the failures are told; what they say is not the point here
    const std::filesystem::path ablage = ordner.pfad() / "Abbrueche";
    for (const Klick& k : klicks) {
        zuruecklegen();
        const std::string vorher = stand(benutzerpfad());
        std::vector<std::filesystem::path> kopien;
        test::Dateistoerung stoerung;
        stoerung.beiaufruf = [&](Dateiaufruf art, const std::filesystem::path&) {
            if (!test::aendernderaufruf(art)) return;
            kopien.push_back(ablage / (std::string(k.name) + std::to_string(kopien.size())));
            std::filesystem::create_directories(kopien.back());
            std::filesystem::copy(benutzerpfad(), kopien.back(), std::filesystem::copy_options::recursive);
        };
        // A failure is tried at each call of the record operation that writes, forces, renames or
        // removes, up to the journal's removal: reads and openings fail before anything is
        // written, as the first write's failure does.
        auto geprueft = [](Dateiaufruf art) { return art != Dateiaufruf::lesen && art != Dateiaufruf::oeffnen; };
        // The record operation ends with the journal's removal, or, where the journal stays for the
        // next click, with its wipe after the case files are forced.
        int aufrufe = 0;
        bool entfernt = false, dateiengesichert = false;
        stoerung.beiaufruf = [&, kopieren = stoerung.beiaufruf](Dateiaufruf art, const std::filesystem::path& pfad) {
            kopieren(art, pfad);
            aufrufe += !entfernt && geprueft(art);
            const bool journal = pfad.filename() == satzjournalname;
            entfernt = entfernt || (journal && (art == Dateiaufruf::loeschen ||
                                                ((art == Dateiaufruf::sichern || art == Dateiaufruf::schreiben) && dateiengesichert)));
            dateiengesichert = dateiengesichert || (art == Dateiaufruf::sichern && !pfad.filename().string().starts_with(satzjournalname));
        };
        stoerung.zaehlen();
        k.klicken();
        stoerung.aus();
        ASSERT_TRUE(entfernt) << k.name << ": kein Satzjournal";
        stoerung.beiaufruf(Dateiaufruf::schreiben, {});  // a crash right after the click
        const std::string nachher = stand(benutzerpfad());
        ASSERT_NE(nachher, vorher) << k.name;
        int alt = 0, neu = 0;
        for (const auto& kopie : kopien) {
            journalabschliessen(kopie);
            const std::string s = stand(kopie);
            alt += s == vorher;
            neu += s == nachher;
            EXPECT_TRUE(s == vorher || s == nachher) << "Absturz: " << kopie.filename();
        }
        EXPECT_GT(alt, 0) << k.name;
        EXPECT_GT(neu, 0) << k.name;
        alt = neu = 0;
        for (int i = 1; i <= aufrufe; ++i) {
            zuruecklegen();
            stoerung.fehlerbei(geprueft, i);
            k.klicken();
            stoerung.aus();
            const std::string s = stand(benutzerpfad());
            alt += s == vorher;
            neu += s == nachher;
            EXPECT_TRUE(s == vorher || s == nachher) << k.name << ": Fehler bei Aufruf " << i;
            // No journal that would take anything back (a wiped one holds nothing).
            EXPECT_TRUE(!std::filesystem::exists(datei(satzjournalname)) || satzjournale::journalentwertet(datei(satzjournalname)))
                << k.name << ": Fehler bei Aufruf " << i;
            if (monatsdateien[0].offen()) {
                EXPECT_EQ(fallanzahl, laengstemonatsdatei()) << k.name << ": Fehler bei Aufruf " << i;
            }
        }
        EXPECT_GT(alt, 0) << k.name;
    }
}

TEST_F(Fallbestand, UnterbrechungVorDemJournalLaesstAllesAlt) {
    const test::Grosserweg weg;
    auto vorher = gesamtstand();
    ersetzungsunterbrechung = [](int stufe) {
        if (stufe == 1) throw Dateifehler("Stromausfall");
    };
    antworten().antworten(Antwort::ok);
    faellesortieren();
    ersetzungsunterbrechung = nullptr;
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_EQ(meldungen()[0].titel, "Dateifehler");
    arbeitsdateienoeffnen();  // the next start
    EXPECT_EQ(gesamtstand(), vorher);
    for (const auto& e : std::filesystem::directory_iterator(benutzerpfad()))
        EXPECT_EQ(e.path().filename().string().find(".neu"), std::string::npos) << e.path();
}

TEST_F(Fallbestand, UnterbrechungNachDemJournalWirdVollendet) {
    const test::Grosserweg weg;
    ersetzungsunterbrechung = [](int stufe) {
        if (stufe == 2) throw Dateifehler("Stromausfall");
    };
    antworten().antworten(Antwort::ok);
    fallloeschen(2);
    ersetzungsunterbrechung = nullptr;
    alledateienschliessen();
    arbeitsdateienoeffnen();  // the next start completes the swap
    alleebenenpruefen({1, 3, 4, 5, 0});
    EXPECT_EQ(reihe("SV.011", 624), (std::vector<int>{1, 3, 4, 5, 6}));
    EXPECT_FALSE(std::filesystem::exists(datei(journalname)));
}

TEST_F(Fallbestand, BeschaedigteDateiStopptOhneVerlust) {
    alledateienschliessen();
    // A torn month file of another level: the sort refuses before anything is replaced.
    auto pfad = datei("G2011P.5");
    std::filesystem::resize_file(pfad, 6 * monatssatzlaenge - 100);
    auto vorher = gesamtstand();
    arbeitsdateienoeffnen();
    antworten().antworten(Antwort::ok);
    faellesortieren();
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_NE(meldungen()[0].text.find("G2011P.5"), std::string::npos);
    EXPECT_EQ(gesamtstand(), vorher);
}

TEST_F(Fallbestand, KopierenZwischenEbenen) {
    {
        Satzdatei j(datei("G2011I.13"), stammsatzlaenge);
        auto roh = j.lesen(4);
        auto st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), roh.size()));
        st.kvgrenzrestvon(0, 2) = 12345;
        st.kvgrenzrestvon(1, 2) = 555;
        st.vorarbeitsentgelt = {1, 2, 3};
        j.schreiben(4, stammsatzkodieren(st));
    }
    fallnummer = 4;
    int anzahl = fallanzahl;
    dialogskript().antworten(Antwort::ja, "Personalfall 4 (Meier) enthält in REAL bereits Daten");
    infonachrealkopieren();
    Satzdatei j(datei("G2011R.13"), stammsatzlaenge);
    auto roh = j.lesen(4);
    auto st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), roh.size()));
    EXPECT_EQ(st.kvgrenzrestvon(2, 2), 12345);
    EXPECT_EQ(st.kvgrenzrestvon(1, 2), 555);  // the PLAN column as read from INFO
    EXPECT_EQ(st.vorarbeitsentgelt, (std::array<int32_t, 3>{1, 2, 1}));
    EXPECT_EQ(fallanzahl, anzahl);
    // The month records are INFO's, byte for byte (level 0 in line 7's marker).
    auto inhalt = test::dateiinhalt(datei("G2011R.7"));
    int32_t z7;
    std::memcpy(&z7, inhalt.data() + 3 * monatssatzlaenge + 100 + 28, 4);
    EXPECT_EQ(z7, 400);
}

TEST_F(Fallbestand, JahrLoeschenFragtUndKehrtZurueck) {
    // Data of 2010 beside the working year 2011.
    for (int m = 1; m <= 13; ++m)
        test::dateischreiben(datei(falldateiname(2010, 0, m)), std::string(m == 13 ? stammsatzlaenge : monatssatzlaenge, 'x'));
    test::dateischreiben(datei("SV.010"), std::string(624, 'x'));
    auto stand2011 = gesamtstand();

    geladenesjahr = 2011;
    arbeitsjahr = 2010;
    antworten().antworten(Antwort::abbrechen);
    personaldatenloeschen();
    EXPECT_EQ(arbeitsjahr, 2011);
    EXPECT_TRUE(std::filesystem::exists(datei("G2010I.1")));
    EXPECT_NE(meldungen()[0].text.find("für  2010  eingegebenen"), std::string::npos);

    arbeitsjahr = 2010;
    antworten().antworten(Antwort::ok);
    personaldatenloeschen();
    EXPECT_EQ(arbeitsjahr, 2011);
    EXPECT_FALSE(std::filesystem::exists(datei("G2010I.1")));
    EXPECT_FALSE(std::filesystem::exists(datei("G2010I.13")));
    EXPECT_FALSE(std::filesystem::exists(datei("SV.010")));
    EXPECT_TRUE(std::filesystem::exists(datei("soldara11.vaa")));
    EXPECT_EQ(gesamtstand(), stand2011);
    EXPECT_TRUE(monatsdateien[0].offen());
}

TEST_F(Fallbestand, ArbeitsjahrLoeschenBeginntMitEinemFall) {
    test::dateischreiben(datei("G2010I.1"), std::string(monatssatzlaenge, 'x'));
    auto vorlage = test::dateiinhalt(datei("soldara11.vaa"));
    geladenesjahr = 2011;
    arbeitsjahr = 2011;
    antworten().antworten(Antwort::ok, "für  2011  eingegebenen");
    personaldatenloeschen();
    EXPECT_EQ(arbeitsjahr, 2011);
    EXPECT_EQ(fallanzahl, 1);
    for (int ebene = 0; ebene <= 2; ++ebene) {
        EXPECT_EQ(std::filesystem::file_size(datei(falldateiname(2011, ebene, 1))), monatssatzlaenge);
        EXPECT_EQ(namensreihe(ebene), std::vector<std::string>{"Personalfall 1"});
    }
    EXPECT_FALSE(std::filesystem::exists(datei("SV.011")));
    EXPECT_FALSE(std::filesystem::exists(datei("bda.011")));
    EXPECT_TRUE(std::filesystem::exists(datei("SundE.ttt")));
    EXPECT_TRUE(std::filesystem::exists(datei("EDZ.ttt")));
    EXPECT_TRUE(std::filesystem::exists(datei("BesÜG.ttt")));  // only 2009 takes it along
    EXPECT_EQ(test::dateiinhalt(datei("G2010I.1")), std::string(monatssatzlaenge, 'x'));
    EXPECT_EQ(test::dateiinhalt(datei("soldara11.vaa")), vorlage);
}

}  // namespace
}  // namespace soldara
