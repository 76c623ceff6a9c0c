// The record journal: a change of a few records of several files, held until its end and then
// written in place behind a journal of the old bytes; a crash, a failure or a short write at any
// file call leaves every file old or every file new, and a journal that is not whole touches nothing.
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "ordnerinhalt.h"
#include "speicherfixture.h"
#include "storage/ersetzungsjournal.h"
#include "storage/satzjournal.h"
#include "storage/satzjournalgrund.h"
#include "testhilfe/dateistoerung.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

using test::bytes;
using test::Inhalt;
using test::ordnerlesen;

// Copies of the user folder, each what a crash at one point leaves behind.
class Abbruchablage {
public:
    explicit Abbruchablage(fs::path ablage) : ablage_(std::move(ablage)) { fs::create_directories(ablage_); }
    fs::path kopieren() {
        const fs::path ziel = kopie(anzahl_++);
        fs::copy(benutzerpfad(), ziel, fs::copy_options::recursive);
        return ziel;
    }
    // Runs `vorgang` with a copy before each of its changing calls and one after it; the calls it made.
    int durchlaufen(const std::function<void()>& vorgang) {
        test::Dateistoerung stoerung;
        stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path&) {
            if (test::aendernderaufruf(art)) kopieren();
        };
        stoerung.zaehlen();
        vorgang();
        stoerung.aus();
        kopieren();
        return stoerung.aufrufe;
    }
    int anzahl() const { return anzahl_; }
    fs::path kopie(int i) const { return ablage_ / std::to_string(i); }

private:
    fs::path ablage_;
    int anzahl_ = 0;
};

// Three files of records of 8 bytes: the operation changes record 2 of A, lengthens B by record 5,
// writes record 1 of C with the bytes it holds (no change) and record 3 of C anew, and writes record
// 2 of N, which does not exist before it.
struct Stelle {
    const char* datei;
    size_t nummer;
    const char* neu;
};
constexpr Stelle stellen[] = {{"A", 2, "AAAAneu2"}, {"B", 5, "BBBBneu5"}, {"C", 1, "cccccccc"}, {"C", 3, "CCCCneu3"},
                              {"N", 2, "NNNNneu2"}};

class Satzjournal : public test::Speichertest {
protected:
    void SetUp() override {
        Speichertest::SetUp();
        test::dateischreiben(datei("A"), std::string(8, 'a') + std::string(8, 'b') + std::string(8, 'c'));
        test::dateischreiben(datei("B"), std::string(16, 'x'));
        test::dateischreiben(datei("C"), std::string(8, 'c') + std::string(8, 'd') + std::string(8, 'e'));
        vorher = ordnerlesen(benutzerpfad());
        nachher = vorher;
        nachher["A"].replace(8, 8, "AAAAneu2");
        nachher["B"] += std::string(16, '\0') + "BBBBneu5";
        nachher["C"].replace(16, 8, "CCCCneu3");
        nachher["N"] = std::string(8, '\0') + "NNNNneu2";
    }
    void TearDown() override {
        dateiaufrufpruefung = nullptr;
        Speichertest::TearDown();
    }
    // The operation, through handles that stay open beside it as the program's working files do.
    void vorgang() {
        satzvorgang([&] {
            for (const Stelle& s : stellen) {
                Satzdatei d(datei(s.datei), 8);
                d.schreiben(s.nummer, bytes(s.neu));
            }
        });
    }
    // The journal as it lies when the first record is about to be written in place (N created by
    // then); the operation then fails there.
    std::string journalvordemeinschreiben() {
        std::string journal;
        dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
            if (art == Dateiaufruf::schreiben && pfad.filename() == "A" && journal.empty()) {
                journal = test::dateiinhalt(datei(satzjournalname));
                throw Dateifehler("Absturz");
            }
            return true;
        };
        EXPECT_THROW(vorgang(), Dateifehler);
        dateiaufrufpruefung = nullptr;
        return journal;
    }
    Inhalt vorher, nachher;
};

// While held, every handle reads the new records and counts the lengthened file, and the disk holds
// the old bytes; at the end the disk holds the new ones and no journal is left. Given up, the
// handles read the disk's old records again.
TEST_F(Satzjournal, GehaltenGelesenUndAmEndeEingeschrieben) {
    Satzdatei b(datei("B"), 8);
    EXPECT_EQ(b.satzanzahl(), 2u);
    satzvorgang([&] {
        for (const Stelle& s : stellen) Satzdatei(datei(s.datei), 8).schreiben(s.nummer, bytes(s.neu));
        EXPECT_EQ(b.satzanzahl(), 5u);
        EXPECT_EQ(b.lesen(5), bytes("BBBBneu5"));
        EXPECT_EQ(Satzdatei(datei("A"), 8).bereichlesen(1, 3), bytes(std::string(8, 'a') + "AAAAneu2" + std::string(8, 'c')));
        EXPECT_EQ(ordnerlesen(benutzerpfad()), vorher);
    });
    EXPECT_EQ(ordnerlesen(benutzerpfad()), nachher);
    EXPECT_EQ(b.satzanzahl(), 5u);

    Satzdatei a(datei("A"), 8);
    EXPECT_THROW(satzvorgang([&] {
                     a.schreiben(1, bytes("verloren"));
                     EXPECT_EQ(a.lesen(1), bytes("verloren"));
                     throw Dateifehler("abgebrochen");
                 }),
                 Dateifehler);
    EXPECT_EQ(a.lesen(1), bytes(std::string(8, 'a')));
    EXPECT_EQ(ordnerlesen(benutzerpfad()), nachher);
}

// A crash before each changing call, taken through the recovery a start runs; a failure of each
// call (a full disk, an I/O error of a write or a flush, a refused rename or removal); and a write
// that puts half of its record down before it fails, also followed by a crash: old or new, never a
// mix, no journal left, and a failure always leaves the old state.
TEST_F(Satzjournal, AbsturzFehlerUndHalberSchreibvorgangAnJedemAufruf) {
    Abbruchablage ablage(ordner.pfad() / "Abbrueche");
    const int aufrufe = ablage.durchlaufen([&] { vorgang(); });
    ASSERT_EQ(ordnerlesen(benutzerpfad()), nachher);
    const Inhalt neu = nachher;
    int alt = 0, neustand = 0;
    test::Dateistoerung stoerung;
    for (int i = 0; i < ablage.anzahl(); ++i) {
        const fs::path kopie = ablage.kopie(i);
        journalabschliessen(kopie);
        const Inhalt s = ordnerlesen(kopie);
        if (s == vorher) ++alt;
        else if (s == neu) ++neustand;
        else ADD_FAILURE() << "Absturz vor dem " << i + 1 << ". ändernden Aufruf: eine Mischung";
    }
    EXPECT_GT(alt, 0);
    EXPECT_GT(neustand, 0);

    auto zuruecksetzen = [&] {
        for (const auto& e : fs::directory_iterator(benutzerpfad())) fs::remove(e.path());
        for (const auto& [name, text] : vorher) test::dateischreiben(datei(name), text);
    };
    for (int k = 1; k <= aufrufe; ++k) {
        zuruecksetzen();
        stoerung.fehlerbei([](Dateiaufruf) { return true; }, k);
        bool fehlschlag = false;
        try {
            vorgang();
        } catch (const Dateifehler&) {
            fehlschlag = true;
        }
        stoerung.aus();
        EXPECT_EQ(ordnerlesen(benutzerpfad()), fehlschlag ? vorher : nachher) << "Fehler bei Aufruf " << k;
    }

    // Half of a record down (the first half of its new bytes, as a write broken off leaves it), then
    // the write fails; a crash right there, too. N is written whole beside its name ("N.neu.XXXXXX").
    const std::map<std::string, size_t> position = {{"A", 8}, {"B", 32}, {"C", 16}, {"N", 0}};
    for (int k = 1;; ++k) {
        zuruecksetzen();
        int schreiben = 0;
        bool getroffen = false;
        fs::path abbruch;
        dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
            const std::string datei = pfad.filename().string();
            const std::string name = datei.starts_with("N.neu.") ? "N" : datei;
            if (art != Dateiaufruf::schreiben || !position.contains(name) || ++schreiben != k) return true;
            getroffen = true;
            {
                std::fstream f(pfad, std::ios::in | std::ios::out | std::ios::binary);
                f.seekp(static_cast<std::streamoff>(position.at(name)));
                f.write(nachher.at(name).data() + position.at(name), 4);
            }
            abbruch = ablage.kopieren();
            throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geschrieben werden (Eingabe-/Ausgabefehler).");
        };
        bool geworfen = false;
        try {
            vorgang();
        } catch (const Dateifehler&) {
            geworfen = true;
        }
        dateiaufrufpruefung = nullptr;
        if (!getroffen) break;
        EXPECT_TRUE(geworfen);
        EXPECT_EQ(ordnerlesen(benutzerpfad()), vorher) << "halber Schreibvorgang " << k;
        journalabschliessen(abbruch);
        EXPECT_EQ(ordnerlesen(abbruch), vorher) << "Absturz nach halbem Schreibvorgang " << k;
    }
}

// A journal whose bytes are not all there (cut short) or not as written (a changed byte) was never
// relied on: it is removed, and no file is touched, whatever the files hold.
TEST_F(Satzjournal, UnvollstaendigesJournalBeruehrtNichts) {
    const std::string journal = journalvordemeinschreiben();
    ASSERT_GT(journal.size(), 40u);
    for (const auto& [name, text] : nachher) test::dateischreiben(datei(name), text);
    std::vector<std::string> faelle;
    for (size_t laenge : {size_t{0}, size_t{7}, size_t{20}, journal.size() / 2, journal.size() - 1}) faelle.push_back(journal.substr(0, laenge));
    for (size_t stelle : {size_t{3}, size_t{14}, journal.size() / 2, journal.size() - 3}) {
        std::string verdorben = journal;
        verdorben[stelle] = static_cast<char>(verdorben[stelle] ^ 0x20);
        faelle.push_back(verdorben);
    }
    for (const std::string& fall : faelle) {
        test::dateischreiben(datei(satzjournalname), fall);
        satzjournalzuruecknehmen(benutzerpfad());
        EXPECT_EQ(ordnerlesen(benutzerpfad()), nachher) << fall.size();
    }
    // The whole journal puts the old bytes back.
    test::dateischreiben(datei(satzjournalname), journal);
    satzjournalzuruecknehmen(benutzerpfad());
    EXPECT_EQ(ordnerlesen(benutzerpfad()), vorher);
}

// A journal of the first form (no file flagged as created), as the program wrote it before it
// created files, still puts its old bytes back.
TEST_F(Satzjournal, JournalDerErstenFormWirdZurueckgenommen) {
    std::vector<std::byte> journal = bytes("SOLSJNL1");
    auto zahl = [&](uint64_t wert, int laenge) {
        for (int i = 0; i < laenge; ++i) journal.push_back(static_cast<std::byte>((wert >> (8 * i)) & 0xff));
    };
    // One file, A: records of 8 bytes, 24 bytes long before; record 2 held "bbbbbbbb".
    zahl(1, 4);
    zahl(1, 2);
    journal.push_back(std::byte{'A'});
    zahl(8, 4);
    zahl(24, 8);
    zahl(1, 4);
    zahl(8, 8);
    zahl(8, 4);
    const auto alt = bytes(std::string(8, 'b'));
    journal.insert(journal.end(), alt.begin(), alt.end());
    Abdruckrechnung abdruck;
    abdruck.hinzufuegen(journal);
    zahl(abdruck.ergebnis().groesse, 8);
    zahl(abdruck.ergebnis().pruefsumme, 8);
    test::dateischreiben(datei("A"), nachher["A"]);
    test::dateischreiben(datei(satzjournalname), std::string(reinterpret_cast<const char*>(journal.data()), journal.size()));
    satzjournalzuruecknehmen(benutzerpfad());
    EXPECT_EQ(ordnerlesen(benutzerpfad()), vorher);
}

// A file missing when the operation opens it is not created by the opening: every handle on its
// name shares the held records while nothing is on the disk, and the journal creates it, private
// to its owner. Given up, the operation leaves it missing, and a handle still open on it reads it
// empty without creating it; the next operation creates it through that handle all the same.
TEST_F(Satzjournal, FehlendeDateiEntstehtErstMitDemJournal) {
    Satzdatei spaeter;
    EXPECT_THROW(satzvorgang([&] {
                     spaeter.oeffnen(datei("N"), 8);
                     spaeter.schreiben(2, bytes("verloren"));
                     throw Dateifehler("abgebrochen");
                 }),
                 Dateifehler);
    EXPECT_EQ(spaeter.satzanzahl(), 0u);
    EXPECT_EQ(spaeter.lesen(2), bytes(std::string(8, '\0')));
    EXPECT_EQ(ordnerlesen(benutzerpfad()), vorher);

    satzvorgang([&] {
        Satzdatei a(datei("N"), 8), b(datei("N"), 8);
        a.schreiben(2, bytes("NNNNneu2"));
        EXPECT_EQ(b.satzanzahl(), 2u);
        EXPECT_EQ(b.lesen(2), bytes("NNNNneu2"));
        EXPECT_EQ(spaeter.lesen(2), bytes("NNNNneu2"));
        Satzdatei lesend;
        lesend.lesendoeffnen(datei("N"), 8);
        EXPECT_EQ(lesend.lesen(2), bytes("NNNNneu2"));
        EXPECT_EQ(ordnerlesen(benutzerpfad()), vorher);
    });
    Inhalt erwartet = vorher;
    erwartet["N"] = nachher["N"];
    EXPECT_EQ(ordnerlesen(benutzerpfad()), erwartet);
    EXPECT_EQ(fs::status(datei("N")).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(spaeter.satzanzahl(), 2u);
    spaeter.schreiben(1, bytes("nachher1"));
    EXPECT_EQ(test::dateiinhalt(datei("N")), "nachher1NNNNneu2");
}

// Taking a journal back removes a file the operation created only while it holds what the
// operation wrote: a file of that name with other bytes, or one that was there before, stays.
TEST_F(Satzjournal, ZuruecknehmenEntferntNurDieAngelegteDatei) {
    const std::string journal = journalvordemeinschreiben();
    ASSERT_FALSE(journal.empty());
    // Put back at once: N, created by then, is gone again.
    EXPECT_EQ(ordnerlesen(benutzerpfad()), vorher);

    for (const auto& [name, text] : nachher) test::dateischreiben(datei(name), text);
    test::dateischreiben(datei("N"), "fremdes1fremdes2");
    test::dateischreiben(datei(satzjournalname), journal);
    satzjournalzuruecknehmen(benutzerpfad());
    Inhalt erwartet = vorher;
    erwartet["N"] = "fremdes1fremdes2";
    EXPECT_EQ(ordnerlesen(benutzerpfad()), erwartet);
}

// A commit lasts once it is told: after the journal of either kind is removed, its folder is forced
// before the operation returns, so that no power loss brings the journal back.
TEST_F(Satzjournal, OrdnerNachDemEntfernenDesJournalsGesichert) {
    struct Fall {
        const char* name;
        const char* journal;
        std::function<void()> vorgang;
    };
    const Fall faelle[] = {
        {"Satzjournal", satzjournalname, [&] { vorgang(); }},
        {"Ersetzungsjournal", journalname,
         [&] {
             Ersetzungsjournal ganz(benutzerpfad());
             ganz.inhaltvorbereiten(datei("A"), bytes(nachher["A"]));
             ganz.vollziehen();
         }},
    };
    for (const Fall& fall : faelle) {
        std::vector<std::pair<Dateiaufruf, fs::path>> aufrufe;
        dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
            aufrufe.emplace_back(art, pfad);
            return true;
        };
        fall.vorgang();
        dateiaufrufpruefung = nullptr;
        const auto entfernt = std::find_if(aufrufe.rbegin(), aufrufe.rend(), [&](const auto& a) {
            return a.first == Dateiaufruf::loeschen && a.second.filename() == fall.journal;
        });
        ASSERT_NE(entfernt, aufrufe.rend()) << fall.name;
        EXPECT_TRUE(std::any_of(aufrufe.rbegin(), entfernt, [&](const auto& a) {
            return a.first == Dateiaufruf::ordnersichern && a.second == benutzerpfad();
        })) << fall.name;
        EXPECT_FALSE(fs::exists(datei(fall.journal))) << fall.name;
    }
}

// The folder will not come to the disk after the record journal's removal: the change is in the
// files, and told as done. A journal that comes back after a power loss (kept here under a second
// name taken at its removal) is wiped through the handle still open, so that the next start leaves
// the change in place, and the wiped journal with it for the next operation to write over; should
// the wipe fail too, the clerk is told that a power loss would take the change back whole, and it is.
TEST_F(Satzjournal, OrdnerNachDemEntfernenNichtGesichert) {
    struct Fall {
        const char* name;
        bool entwertenscheitert;
        const Inhalt& nachdemstart;
    };
    const Fall faelle[] = {{"Journal entwertet", false, nachher}, {"Entwerten scheitert", true, vorher}};
    const fs::path zurueck = ordner.pfad() / "zurueckgekehrt";
    for (const Fall& fall : faelle) {
        for (const auto& e : fs::directory_iterator(benutzerpfad())) fs::remove(e.path());
        for (const auto& [name, text] : vorher) test::dateischreiben(datei(name), text);
        bool entfernt = false;
        dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
            if (art == Dateiaufruf::loeschen && pfad.filename() == satzjournalname) {
                fs::create_hard_link(pfad, zurueck);
                entfernt = true;
            }
            if (entfernt && art == Dateiaufruf::ordnersichern) throw Dateifehler("Eingabe-/Ausgabefehler");
            if (entfernt && fall.entwertenscheitert && art == Dateiaufruf::schreiben && pfad.filename() == satzjournalname)
                throw Dateifehler("Eingabe-/Ausgabefehler");
            return true;
        };
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = nullptr;
        EXPECT_NO_THROW(vorgang()) << fall.name;
        dateiaufrufpruefung = nullptr;
        EXPECT_EQ(ordnerlesen(benutzerpfad()), nachher) << fall.name;
        const bool gesagt = std::any_of(meldungen().begin(), meldungen().end(),
                                        [](const Dialogaufruf& m) { return m.titel == "Vorgang abgeschlossen"; });
        EXPECT_EQ(gesagt, fall.entwertenscheitert) << fall.name;
        EXPECT_EQ(meldungen().size(), fall.entwertenscheitert ? 1u : 0u) << fall.name;
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        fs::rename(zurueck, datei(satzjournalname));
        journalabschliessen(benutzerpfad());
        auto nachdemstart = ordnerlesen(benutzerpfad());
        EXPECT_EQ(nachdemstart.contains(satzjournalname), !fall.entwertenscheitert) << fall.name;
        if (nachdemstart.contains(satzjournalname)) {
            EXPECT_TRUE(satzjournale::journalentwertet(datei(satzjournalname))) << fall.name;
        }
        nachdemstart.erase(satzjournalname);
        EXPECT_EQ(nachdemstart, fall.nachdemstart) << fall.name;
    }
}

// A change made again and again leaves its journal wiped under its name, and a start leaves it
// there for the next change, which writes over it in place. A wiped journal that also has a name
// elsewhere (a link made to it) is not written through: the next change removes it and puts its
// own journal down, and the other name keeps its bytes.
TEST_F(Satzjournal, GewischtesJournalBleibtUndNurEinEigenesWirdUeberschrieben) {
    const fs::path journal = datei(satzjournalname), anderswo = ordner.pfad() / "anderswo.sjn";
    auto schreiben = [this](size_t nummer, const char* text) {
        wiederholtersatzvorgang([&] { Satzdatei(datei("A"), 8).schreiben(nummer, bytes(text)); });
    };
    schreiben(2, "zweiter2");
    ASSERT_TRUE(satzjournale::journalentwertet(journal));
    journalabschliessen(benutzerpfad());
    ASSERT_TRUE(satzjournale::journalentwertet(journal));
    schreiben(3, "dritter3");
    EXPECT_TRUE(satzjournale::journalentwertet(journal));
    EXPECT_EQ(fs::hard_link_count(journal), 1u);

    fs::create_hard_link(journal, anderswo);
    EXPECT_FALSE(satzjournale::journalentwertet(journal)) << "ein Journal mit zweitem Namen";
    const std::string verlinkt = test::dateiinhalt(anderswo);
    schreiben(1, "erster_1");
    EXPECT_EQ(test::dateiinhalt(anderswo), verlinkt);
    EXPECT_EQ(fs::hard_link_count(journal), 1u);
    EXPECT_TRUE(satzjournale::journalentwertet(journal));
    EXPECT_EQ(test::dateiinhalt(datei("A")), "erster_1zweiter2dritter3");
}

// An operation that creates many files (a new case in a fresh folder creates the month and year files
// of two levels) forces their folder once for them all, not once per file: with the journal's own
// putting down and removal, three times whatever their number. Each file is whole under its name.
TEST_F(Satzjournal, NeueDateienMitEinemOrdnersichernAngelegt) {
    int ordnersicherungen = 0;
    dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
        if (art == Dateiaufruf::ordnersichern && pfad == benutzerpfad()) ++ordnersicherungen;
        return true;
    };
    satzvorgang([&] {
        for (int m = 1; m <= 13; ++m) Satzdatei(datei("G2011P." + std::to_string(m)), 8).schreiben(1, bytes("neufall" + std::to_string(m % 10)));
    });
    dateiaufrufpruefung = nullptr;
    EXPECT_EQ(ordnersicherungen, 3);
    for (int m = 1; m <= 13; ++m) EXPECT_EQ(test::dateiinhalt(datei("G2011P." + std::to_string(m))), "neufall" + std::to_string(m % 10));
}

// A record journal whose old bytes could not go back while the program ran (A refuses its writes
// after half a record) stays down; a swap of whole files in that folder takes it back before it
// begins, so that the next start does not put A's old record 2 over what the swap wrote.
TEST_F(Satzjournal, LiegengebliebenesJournalVorEinerErsetzungZurueckgenommen) {
    bool halb = false;
    dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
        if (art != Dateiaufruf::schreiben || pfad != datei("A")) return true;
        if (!halb) {
            std::fstream f(pfad, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(8);
            f.write(nachher.at("A").data() + 8, 4);
            halb = true;
        }
        throw Dateifehler("Eingabe-/Ausgabefehler");
    };
    EXPECT_THROW(vorgang(), Dateifehler);
    dateiaufrufpruefung = nullptr;
    ASSERT_TRUE(fs::exists(datei(satzjournalname)));
    ASSERT_TRUE(arbeitsstandverworfen());
    {
        Ersetzungsjournal ganz(benutzerpfad());
        ganz.inhaltvorbereiten(datei("A"), bytes("ersetzt1ersetzt2ersetzt3"));
        ganz.vollziehen();
    }
    journalabschliessen(benutzerpfad());  // the next start
    Inhalt erwartet = vorher;
    erwartet["A"] = "ersetzt1ersetzt2ersetzt3";
    EXPECT_EQ(ordnerlesen(benutzerpfad()), erwartet);
    arbeitsstandgeladen();
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

// An operation that cuts files: C loses its last record, D (whose last record is zeros) its last
// two and then takes one of them back with new bytes, and A changes record 1. While held, reads see
// the cut files; at the end the disk holds them. A crash before any changing call comes back old
// or new; a failure at any call, or the whole journal taken back, leaves the old files with their
// old lengths, the cut-off records of zeros too.
TEST_F(Satzjournal, GekuerzteDateiKommtMitLaengeUndSaetzenZurueck) {
    test::dateischreiben(datei("D"), std::string(8, 'd') + std::string(8, 'e') + std::string(8, '\0'));
    const Inhalt alt = ordnerlesen(benutzerpfad());
    Inhalt neu = alt;
    neu["A"].replace(0, 8, "AAAAneu1");
    neu["C"].resize(16);
    neu["D"] = std::string(8, 'd') + "DDDDneu2";
    auto kuerzen = [&] {
        satzvorgang([&] {
            Satzdatei c(datei("C"), 8), d(datei("D"), 8);
            Satzdatei(datei("A"), 8).schreiben(1, bytes("AAAAneu1"));
            c.kuerzen(2);
            d.kuerzen(1);
            EXPECT_EQ(c.satzanzahl(), 2u);
            EXPECT_EQ(c.lesen(3), bytes(std::string(8, '\0')));
            d.verlaengern(2);
            EXPECT_EQ(d.lesen(2), bytes(std::string(8, '\0'))) << "a record cut off reads as zeros when the file grows again";
            d.schreiben(2, bytes("DDDDneu2"));
            EXPECT_EQ(ordnerlesen(benutzerpfad()), alt);
        });
    };
    auto zuruecksetzen = [&] {
        for (const auto& e : fs::directory_iterator(benutzerpfad())) fs::remove_all(e.path());
        for (const auto& [name, text] : alt) test::dateischreiben(datei(name), text);
    };
    kuerzen();
    ASSERT_EQ(ordnerlesen(benutzerpfad()), neu);

    // A crash before each changing call, taken through the recovery of the next start.
    zuruecksetzen();
    const fs::path ablage = ordner.pfad() / "Abbrueche";
    std::vector<fs::path> kopien;
    test::Dateistoerung stoerung;
    stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path&) {
        if (!test::aendernderaufruf(art)) return;
        kopien.push_back(ablage / std::to_string(kopien.size()));
        fs::create_directories(kopien.back());
        fs::copy(benutzerpfad(), kopien.back(), fs::copy_options::recursive);
    };
    stoerung.zaehlen();
    kuerzen();
    stoerung.aus();
    stoerung.beiaufruf(Dateiaufruf::schreiben, {});  // a crash right after the last call
    const int aufrufe = stoerung.aufrufe;
    int altstand = 0, neustand = 0;
    for (const fs::path& kopie : kopien) {
        journalabschliessen(kopie);
        const Inhalt s = ordnerlesen(kopie);
        altstand += s == alt;
        neustand += s == neu;
        EXPECT_TRUE(s == alt || s == neu) << "Absturz vor Aufruf " << kopie.filename();
    }
    EXPECT_GT(altstand, 0);
    EXPECT_GT(neustand, 0);

    // A failure at each call.
    for (int k = 1; k <= aufrufe; ++k) {
        zuruecksetzen();
        stoerung.fehlerbei([](Dateiaufruf) { return true; }, k);
        bool fehlschlag = false;
        try {
            kuerzen();
        } catch (const Dateifehler&) {
            fehlschlag = true;
        }
        stoerung.aus();
        EXPECT_EQ(ordnerlesen(benutzerpfad()), fehlschlag ? alt : neu) << "Fehler bei Aufruf " << k;
    }

    // The journal as it lies once the first file is cut, taken back by itself.
    zuruecksetzen();
    std::string journal;
    dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
        if (art == Dateiaufruf::schreiben && pfad.filename() == "D" && journal.empty())
            journal = test::dateiinhalt(datei(satzjournalname));
        return true;
    };
    kuerzen();
    dateiaufrufpruefung = nullptr;
    ASSERT_FALSE(journal.empty());
    test::dateischreiben(datei(satzjournalname), journal);
    satzjournalzuruecknehmen(benutzerpfad());
    EXPECT_EQ(ordnerlesen(benutzerpfad()), alt);
}

// A journal longer than the blocks in which a start reads it back (a file of 200,000 records cut
// to one: every old byte is kept): a crash once it is down, and a failure at the first write in
// place, give back every byte, across the blocks' edges. The records of 24 bytes do not divide a
// block.
TEST_F(Satzjournal, LangesJournalKommtBlockweiseZurueck) {
    constexpr size_t satzlaenge = 24, saetze = 200000;
    std::string inhalt(satzlaenge * saetze, '\0');
    for (size_t k = 0; k < inhalt.size(); ++k) inhalt[k] = static_cast<char>((k * 131 + k / satzlaenge) % 251);
    test::dateischreiben(datei("L"), inhalt);
    const Inhalt alt = ordnerlesen(benutzerpfad());
    const fs::path abbruch = ordner.pfad() / "Abbruch";
    dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
        if (art == Dateiaufruf::schreiben && pfad.filename() == "L" && !fs::exists(abbruch)) {
            fs::copy(benutzerpfad(), abbruch, fs::copy_options::recursive);
            throw Dateifehler("Absturz");
        }
        return true;
    };
    EXPECT_THROW(satzvorgang([&] { Satzdatei(datei("L"), satzlaenge).kuerzen(1); }), Dateifehler);
    dateiaufrufpruefung = nullptr;
    EXPECT_TRUE(ordnerlesen(benutzerpfad()) == alt) << "Fehler";
    ASSERT_TRUE(fs::exists(abbruch / satzjournalname));
    EXPECT_GT(fs::file_size(abbruch / satzjournalname), size_t{4} << 20);
    journalabschliessen(abbruch);
    EXPECT_TRUE(ordnerlesen(abbruch) == alt) << "Absturz";
}

// Records moving up in two files (a case deleted from L, two from M), a record set in each and a
// file lengthened, through compartments of a few records, so that the move passes through many of
// them in turn. Every record differs from its neighbour in every word, so that the journal keeps
// them as they are.
class Satzumzugtest : public test::Speichertest {
protected:
    static constexpr size_t l = 24, m = 16;
    virtual std::string fuellen(size_t laenge, size_t saetze, int art) const {
        std::string s(laenge * saetze, '\0');
        for (size_t k = 0; k < s.size(); ++k) s[k] = static_cast<char>((k * 131 + k / laenge * art) % 251);
        return s;
    }
    void SetUp() override {
        Speichertest::SetUp();
        fachvorher = umzugsfachbytes;
        umzugsfachbytes = 4096;
        test::dateischreiben(datei("L"), fuellen(l, 600, 7));
        test::dateischreiben(datei("M"), fuellen(m, 300, 3));
        test::dateischreiben(datei("S"), "platz--1");
        vorher = ordnerlesen(benutzerpfad());
        nachher = vorher;
        std::string& nl = nachher["L"];
        nl.erase(99 * l, l);  // record 100 gone
        nl.replace(598 * l, l, std::string(l, 'R'));
        std::string& nm = nachher["M"];
        nm.erase(1 * m, 2 * m);  // records 2 and 3 gone
        nachher["S"] = "platz--2" + std::string(8, '\0') + "dritter3";
    }
    void TearDown() override {
        umzugsfachbytes = fachvorher;
        dateiaufrufpruefung = nullptr;
        arbeitsstandgeladen();  // a working state set aside is the program's to load again, not the next test's
        Speichertest::TearDown();
    }
    void umziehen() {
        auto satz = [](const std::string& s) { return bytes(s); };
        satzeumziehen({Satzumzug{datei("L"), l, {{100, 101, 499}}, {{599, satz(std::string(l, 'R'))}}, 599},
                       Satzumzug{datei("M"), m, {{2, 4, 297}}, {}, 298},
                       Satzumzug{datei("S"), 8, {}, {{1, satz("platz--2")}, {3, satz("dritter3")}}, 3}});
    }
    void zuruecksetzen() {
        for (const auto& e : fs::directory_iterator(benutzerpfad())) fs::remove(e.path());
        for (const auto& [name, text] : vorher) test::dateischreiben(datei(name), text);
    }
    void jederaufruf();
    size_t fachvorher = 0;
    Inhalt vorher, nachher;
};

// The same move where neighbouring records share most of their words, as neighbouring cases do:
// the journal keeps them in short.
class Satzumzugkurztest : public Satzumzugtest {
protected:
    std::string fuellen(size_t laenge, size_t saetze, int art) const override {
        std::string s(laenge * saetze, '\0');
        for (size_t r = 0; r < saetze; ++r) {
            s[r * laenge + 1] = static_cast<char>(r % 200 + art);
            s[r * laenge + laenge - 3] = static_cast<char>(art);
        }
        return s;
    }
};

// A crash before any changing call, and one halfway through any write of records in place, leave
// after the next start every file old (up to the journal's name) or every record moved; so does a
// failure at any call, which from the journal's name on the move gets over at once, without a
// journal left behind.
// The same move in short, its journal written as the earlier release wrote it (records as they are):
// a start of this release completes that journal too.
class Satzumzugvorform : public Satzumzugkurztest {
protected:
    void SetUp() override {
        Satzumzugkurztest::SetUp();
        umzugskurzform = false;
    }
    void TearDown() override {
        umzugskurzform = true;
        Satzumzugkurztest::TearDown();
    }
};

TEST_F(Satzumzugtest, AbsturzUndFehlerAnJedemAufruf) { jederaufruf(); }
TEST_F(Satzumzugkurztest, AbsturzUndFehlerAnJedemAufruf) { jederaufruf(); }
TEST_F(Satzumzugvorform, AbsturzUndFehlerAnJedemAufruf) { jederaufruf(); }

void Satzumzugtest::jederaufruf() {
    Abbruchablage ablage(ordner.pfad() / "Abbrueche");
    const int aufrufe = ablage.durchlaufen([&] { umziehen(); });
    ASSERT_TRUE(ordnerlesen(benutzerpfad()) == nachher);
    int alt = 0, neu = 0;
    test::Dateistoerung stoerung;
    for (int i = 0; i < ablage.anzahl(); ++i) {
        const fs::path kopie = ablage.kopie(i);
        journalabschliessen(kopie);
        const Inhalt s = ordnerlesen(kopie);
        alt += s == vorher;
        neu += s == nachher;
        EXPECT_TRUE(s == vorher || s == nachher) << "Absturz vor dem " << i + 1 << ". ändernden Aufruf";
    }
    EXPECT_GT(alt, 0);
    EXPECT_GT(neu, 0);

    for (int k = 1; k <= aufrufe; ++k) {
        zuruecksetzen();
        stoerung.fehlerbei([](Dateiaufruf) { return true; }, k);
        bool fehlschlag = false;
        try {
            umziehen();
        } catch (const Dateifehler&) {
            fehlschlag = true;
        }
        stoerung.aus();
        EXPECT_TRUE(ordnerlesen(benutzerpfad()) == (fehlschlag ? vorher : nachher)) << "Fehler bei Aufruf " << k;
    }

    // Half a record written over where a write in place begins (the first half of the new bytes of
    // the first record not yet as the move leaves it), then a crash; the program itself gets over the
    // failure.
    int getroffen = 0;
    for (int k = 1;; ++k) {
        zuruecksetzen();
        int schreiben = 0;
        fs::path abbruch;
        dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
            const std::string name = pfad.filename().string();
            if (art != Dateiaufruf::schreiben || (name != "L" && name != "M") || ++schreiben != k || !abbruch.empty()) return true;
            const std::string jetzt = test::dateiinhalt(pfad), &soll = nachher.at(name);
            const size_t laenge = name == "L" ? l : m;
            size_t stelle = 0;
            while (stelle + laenge <= std::min(jetzt.size(), soll.size()) && jetzt.compare(stelle, laenge, soll, stelle, laenge) == 0)
                stelle += laenge;
            if (stelle + laenge > jetzt.size()) return true;
            {
                std::fstream f(pfad, std::ios::in | std::ios::out | std::ios::binary);
                f.seekp(static_cast<std::streamoff>(stelle));
                f.write(soll.data() + stelle, static_cast<std::streamsize>(laenge / 2));
            }
            abbruch = ablage.kopieren();
            throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geschrieben werden (Eingabe-/Ausgabefehler).");
        };
        EXPECT_NO_THROW(umziehen()) << "halber Schreibvorgang " << k;
        dateiaufrufpruefung = nullptr;
        if (abbruch.empty()) break;
        ++getroffen;
        EXPECT_TRUE(ordnerlesen(benutzerpfad()) == nachher) << "halber Schreibvorgang " << k;
        EXPECT_FALSE(fs::exists(datei(satzjournalname))) << k;
        journalabschliessen(abbruch);
        EXPECT_TRUE(ordnerlesen(abbruch) == nachher) << "Absturz nach halbem Schreibvorgang " << k;
    }
    EXPECT_GT(getroffen, 4);
}

// A disk that keeps refusing one file once the journal is down: the failure says that the move is
// made but not yet in every file, the records in memory are set aside, and the journal stays; the
// next opening of the folder completes the move.
TEST_F(Satzumzugtest, BleibenderFehlerNachDemJournalWirdBeimNaechstenOeffnenVollendet) {
    dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
        if (art == Dateiaufruf::schreiben && pfad.filename() == "M" && fs::exists(datei(satzjournalname)))
            throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geschrieben werden (Eingabe-/Ausgabefehler).");
        return true;
    };
    try {
        umziehen();
        ADD_FAILURE() << "kein Fehler";
    } catch (const Dateifehler& f) {
        EXPECT_NE(std::string(f.what()).find("festgeschrieben, aber noch nicht in allen Dateien"), std::string::npos) << f.what();
    }
    dateiaufrufpruefung = nullptr;
    EXPECT_TRUE(arbeitsstandverworfen());
    ASSERT_TRUE(fs::exists(datei(satzjournalname)));
    journalabschliessen(benutzerpfad());
    EXPECT_TRUE(ordnerlesen(benutzerpfad()) == nachher);
}

// The short form of records in a journal brings back every record as it was, whatever its length
// and bytes, and is far shorter where neighbours share most words; anything but exactly the short
// form of that many records is refused.
TEST(Satzfolge, KurzformKommtGenauZurueckUndFremdesWirdAbgelehnt) {
    using satzjournale::satzfolgeentdichten, satzjournale::satzfolgegrenze, satzjournale::satzfolgeverdichten;
    auto folge = [](size_t laenge, size_t saetze, int art) {
        std::vector<std::byte> s(laenge * saetze);
        for (size_t k = 0; k < s.size(); ++k) {
            const size_t r = k / laenge, i = k % laenge;
            const unsigned wert = art == 0 ? 0u : art == 1 ? (i == 1 ? static_cast<unsigned>(r) : i % 7 == 0 ? 42u : 0u) : (k * 131 + r * 7) % 251;
            s[k] = static_cast<std::byte>(wert);
        }
        return s;
    };
    struct Fall {
        size_t laenge, saetze;
        int art;  // 0 zeros, 1 neighbours alike but for one byte, 2 every byte different
    };
    for (const Fall f : {Fall{864, 40, 0}, Fall{864, 40, 1}, Fall{864, 40, 2}, Fall{1920, 3, 1}, Fall{13, 50, 1}, Fall{13, 50, 2},
                         Fall{1, 9, 2}, Fall{7, 1, 1}, Fall{584, 1, 2}}) {
        SCOPED_TRACE(std::to_string(f.laenge) + " × " + std::to_string(f.saetze) + ", Art " + std::to_string(f.art));
        const std::vector<std::byte> saetze = folge(f.laenge, f.saetze, f.art);
        std::vector<std::byte> kurz(satzfolgegrenze(saetze.size(), f.laenge) + 1, std::byte{0x55});
        kurz.resize(satzfolgeverdichten(saetze, f.laenge, std::span(kurz).first(kurz.size() - 1)));
        std::vector<std::byte> zurueck(saetze.size(), std::byte{0xEE});
        ASSERT_TRUE(satzfolgeentdichten(kurz, f.laenge, zurueck));
        EXPECT_TRUE(zurueck == saetze);
        if (f.art != 2 && f.saetze >= 40 && f.laenge >= 64) {
            EXPECT_LT(kurz.size() * 8, saetze.size());
        }
        // Cut by a byte, a byte too many, and read as one record more or less.
        std::vector<std::byte> ziel(saetze.size());
        EXPECT_FALSE(satzfolgeentdichten(std::span(kurz).first(kurz.size() - 1), f.laenge, ziel));
        std::vector<std::byte> laenger = kurz;
        laenger.push_back(std::byte{0});
        EXPECT_FALSE(satzfolgeentdichten(laenger, f.laenge, ziel));
        std::vector<std::byte> mehr(saetze.size() + f.laenge), weniger(saetze.size() - f.laenge);
        EXPECT_FALSE(satzfolgeentdichten(kurz, f.laenge, mehr));
        EXPECT_FALSE(satzfolgeentdichten(kurz, f.laenge, weniger));
    }
    // A word marked as present that is zero, a mark past the record's last word, and bytes past the
    // record's end in its last word: no short form of it.
    std::vector<std::byte> satz(8, std::byte{0});
    EXPECT_FALSE(satzfolgeentdichten(std::vector<std::byte>{std::byte{1}, std::byte{0}, std::byte{0}, std::byte{0}, std::byte{0},
                                                            std::byte{0}, std::byte{0}, std::byte{0}, std::byte{0}},
                                     8, satz));
    EXPECT_FALSE(satzfolgeentdichten(std::vector<std::byte>{std::byte{2}}, 8, satz));
    std::vector<std::byte> kurzersatz(5);
    EXPECT_FALSE(satzfolgeentdichten(std::vector<std::byte>{std::byte{1}, std::byte{0}, std::byte{0}, std::byte{0}, std::byte{0},
                                                            std::byte{0}, std::byte{9}, std::byte{0}, std::byte{0}},
                                     5, kurzersatz));
}

}  // namespace
}  // namespace soldara
