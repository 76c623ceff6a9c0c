// The start's recovery on journals that are not as their operation wrote them: real journals of each
// kind (the undo journal of a few records, the move, the whole-file swap), in a folder with a stamp
// of its state and in one without, changed in a deterministic run of ways (bytes flipped or zeroed,
// cut, lengthened with other bytes) and settled as a start settles them. Under the sanitizers of the
// test build nothing crashes and nothing is undefined; no case file is written unless the journal is
// the genuine one (a move whose head is whole completes from the files themselves); and the genuine
// journal is still carried out.
#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ordnerinhalt.h"
#include "speicherfixture.h"
#include "storage/ersetzungsjournal.h"
#include "storage/journalabschluss.h"
#include "storage/ordnerstempel.h"
#include "storage/satzjournal.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

using test::bytes;
using test::Inhalt;
using test::ordnerlesen;
using test::saetze;

enum class Art { rueck, umzug, ersetzung };

// A journal as it lay when its operation was cut off, the folder then, and the case files after a
// genuine recovery.
struct Abbruch {
    Art art;
    std::string journalname;
    std::string journal;
    Inhalt ordner;     // every file, the journal left out
    Inhalt alt, neu;   // the case files before the operation and after it
};

class Journalverformung : public test::Speichertest {
protected:
    void SetUp() override {
        Speichertest::SetUp();
        fachvorher = umzugsfachbytes;
        umzugsfachbytes = 4096;
    }
    void TearDown() override {
        umzugsfachbytes = fachvorher;
        dateiaufrufpruefung = nullptr;
        ersetzungsunterbrechung = nullptr;
        arbeitsstandgeladen();
        Speichertest::TearDown();
    }
    void fuellen(const Inhalt& inhalt) {
        for (const auto& e : fs::directory_iterator(benutzerpfad())) fs::remove_all(e.path());
        for (const auto& [name, text] : inhalt) test::dateischreiben(datei(name), text);
    }
    static Inhalt faelle(const Inhalt& inhalt) {
        Inhalt f;
        for (const auto& [name, text] : inhalt)
            if (name.size() == 1) f[name] = text;
        return f;
    }

    Abbruch abbrechen(Art art, bool stempel) {
        const Inhalt alt = art == Art::umzug ? Inhalt{{"L", saetze(24, 'l')}} : Inhalt{{"A", saetze(5, 'a')}, {"C", saetze(5, 'c')}};
        fuellen(alt);
        if (stempel) ordnerstempelanlegen(benutzerpfad());
        Abbruch a{art, art == Art::ersetzung ? journalname : satzjournalname, {}, {}, alt, alt};
        if (art == Art::ersetzung) {
            a.neu["A"] = saetze(3, 'n');
            a.neu["C"] = saetze(7, 'm');
            ersetzungsunterbrechung = [&](int stufe) {
                if (stufe != 2) return;
                a.journal = test::dateiinhalt(datei(journalname));
                a.ordner = ordnerlesen(benutzerpfad());
                throw Dateifehler("Absturz");
            };
            try {
                Ersetzungsjournal j(benutzerpfad());
                j.inhaltvorbereiten(datei("A"), bytes(a.neu["A"]));
                j.inhaltvorbereiten(datei("C"), bytes(a.neu["C"]));
                j.vollziehen();
            } catch (const Dateifehler&) {
            }
            ersetzungsunterbrechung = nullptr;
        } else {
            const std::string name = art == Art::umzug ? "L" : "A";
            dateiaufrufpruefung = [&](Dateiaufruf aufruf, const fs::path& pfad) {
                if (aufruf == Dateiaufruf::schreiben && pfad == datei(name) && a.journal.empty()) {
                    a.journal = test::dateiinhalt(datei(satzjournalname));
                    a.ordner = ordnerlesen(benutzerpfad());
                    throw Dateifehler("Absturz");
                }
                return true;
            };
            try {
                if (art == Art::umzug) {
                    satzeumziehen({Satzumzug{datei("L"), 8, {{12, 13, 12}}, {}, 23}});
                } else {
                    satzvorgang([&] {
                        Satzdatei(datei("A"), 8).schreiben(2, bytes("neuerA2."));
                        Satzdatei(datei("C"), 8).schreiben(2, bytes("neuerC2."));
                    });
                }
            } catch (const Dateifehler&) {
            }
            dateiaufrufpruefung = nullptr;
            arbeitsstandgeladen();
            if (art == Art::umzug) a.neu["L"] = saetze(24, 'l').erase(11 * 8, 8);
        }
        a.ordner.erase(a.journalname);
        EXPECT_FALSE(a.journal.empty());
        return a;
    }

    // The folder as the crash left it with `journal` beside it, settled as a start settles it; the
    // case files it was written over (the journal's own files, not its new versions).
    std::set<std::string> settle(const Abbruch& a, const std::string& journal) {
        fuellen(a.ordner);
        test::dateischreiben(datei(a.journalname), journal);
        std::set<std::string> geschrieben;
        dateiaufrufpruefung = [&](Dateiaufruf aufruf, const fs::path& pfad) {
            if (aufruf != Dateiaufruf::lesen && aufruf != Dateiaufruf::sichern && aufruf != Dateiaufruf::ordnersichern &&
                pfad.parent_path() == benutzerpfad() && pfad.filename().string().size() == 1)
                geschrieben.insert(pfad.filename().string());
            return true;
        };
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = nullptr;
        EXPECT_NO_THROW(journalabschliessen(benutzerpfad()));
        dateiaufrufpruefung = nullptr;
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        return geschrieben;
    }

    size_t fachvorher = 0;
};

// Every kind of change of the journal's bytes, from one seed: the run is the same each time.
std::vector<std::string> verformungen(const std::string& journal, unsigned saat) {
    std::mt19937 zufall(saat);
    auto zahl = [&](size_t bis) { return static_cast<size_t>(zufall() % std::max<size_t>(bis, 1)); };
    std::vector<std::string> aus;
    // Each byte of the head zeroed (a name of no characters, a count of none, a form unknown).
    for (size_t stelle = 0; stelle < std::min<size_t>(journal.size(), 96); ++stelle) {
        if (journal[stelle] == '\0') continue;
        std::string v = journal;
        v[stelle] = '\0';
        aus.push_back(v);
    }
    for (int i = 0; i < 120; ++i) {
        std::string v = journal;
        switch (i % 4) {
            case 0:  // one to three bytes flipped anywhere
                for (size_t k = 0, n = 1 + zahl(3); k < n; ++k) v[zahl(v.size())] ^= static_cast<char>(1 + zahl(255));
                break;
            case 1:  // cut anywhere
                v.resize(zahl(v.size()));
                break;
            case 2:  // lengthened by other bytes
                for (size_t k = 0, n = 1 + zahl(64); k < n; ++k) v.push_back(static_cast<char>(zufall()));
                break;
            default:  // a length in the head made large
                v[zahl(std::min<size_t>(v.size(), 64))] = static_cast<char>(0xff);
                break;
        }
        if (v != journal) aus.push_back(v);
    }
    return aus;
}

TEST_F(Journalverformung, KeinAbsturzKeinSchreibenOhneEchtesJournal) {
    unsigned saat = 4711;
    for (Art art : {Art::rueck, Art::umzug, Art::ersetzung})
        for (bool stempel : {false, true}) {
            const Abbruch a = abbrechen(art, stempel);
            const std::string fall = std::to_string(static_cast<int>(art)) + (stempel ? " mit Stand" : " ohne Stand");
            int versuche = 0;
            for (const std::string& v : verformungen(a.journal, saat++)) {
                ++versuche;
                const std::set<std::string> geschrieben = settle(a, v);
                const Inhalt ergebnis = faelle(ordnerlesen(benutzerpfad()));
                if (art == Art::umzug) {
                    // A head cut or changed is no journal; one whole completes the move from the
                    // records in their files, whatever became of the compartment.
                    EXPECT_TRUE(ergebnis == a.alt || ergebnis == a.neu) << fall << ", Versuch " << versuche;
                    if (ergebnis == a.alt) {
                        EXPECT_TRUE(geschrieben.empty()) << fall << ", Versuch " << versuche;
                    }
                } else {
                    EXPECT_TRUE(ergebnis == a.alt) << fall << ", Versuch " << versuche;
                    EXPECT_TRUE(geschrieben.empty()) << fall << ", Versuch " << versuche << ": " << (geschrieben.empty() ? std::string() : *geschrieben.begin());
                }
                // Whatever was done with it, the journal is gone from its name.
                EXPECT_FALSE(fs::exists(datei(a.journalname))) << fall << ", Versuch " << versuche;
            }
            // The genuine journal: the undo journal of an operation cut off before its first write
            // puts back what is there already, the move and the swap are completed.
            settle(a, a.journal);
            EXPECT_TRUE(faelle(ordnerlesen(benutzerpfad())) == (art == Art::rueck ? a.alt : a.neu)) << fall << ": das echte Journal";
            EXPECT_FALSE(fs::exists(datei(a.journalname))) << fall;
        }
}

}  // namespace
}  // namespace soldara
