// The folder's stamp is a hint, never the proof. In every state a clerk, a copy or a damaged disk
// may leave it (missing, empty, cut, random bytes, another folder's, an older one of this folder,
// a link to a file outside the folder, a second name of such a file, a folder, read-only), alone
// and beside the journal of each kind of operation (a case deleted: the move; a month saved alone:
// the undo journal; all cases computed anew: the whole-file journal) as a crash left it at each
// point, put back after its operation completed, or beside a backup copied back without its stamp:
// the case files end all old or all new, no journal is carried out over files it was not written
// for, nothing outside the folder is written, the stamp is the folder's own plain file afterwards,
// and the next start says nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "altoderneu.h"
#include "journalvorgaenge.h"
#include "storage/ersetzungsjournal.h"
#include "storage/ordnerstempel.h"
#include "storage/satzjournal.h"
#include "testhilfe/dateistoerung.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

enum class Stempel { heil, fehlt, leer, abgeschnitten, zufall, fremd, aelter, verweis, zweitername, verzeichnis, schreibgeschuetzt };
struct Stempelzustand {
    const char* name;
    Stempel art;
};
constexpr Stempelzustand zustaende[] = {
    {"unverändert", Stempel::heil},           {"fehlt", Stempel::fehlt},
    {"leer", Stempel::leer},                  {"abgeschnitten", Stempel::abgeschnitten},
    {"zufällige Bytes", Stempel::zufall},     {"eines anderen Ordners", Stempel::fremd},
    {"ein älterer", Stempel::aelter},         {"Verweis nach außen", Stempel::verweis},
    {"zweiter Name", Stempel::zweitername},   {"Ordner", Stempel::verzeichnis},
    {"schreibgeschützt", Stempel::schreibgeschuetzt},
};

using test::Art;
using test::journaldatei;
using test::Vorgang;
using test::vorgaenge;

// The files that hold cases: what must be all old or all new.
test::Ordnerinhalt falldateien(const test::Ordnerinhalt& inhalt) {
    test::Ordnerinhalt f;
    for (const auto& [name, text] : inhalt)
        if (name.starts_with("G") && name.find('/') == std::string::npos && name.find(".neu") == std::string::npos &&
            name.find(".alt") == std::string::npos)
            f[name] = text;
    return f;
}

// What an operation leaves: the folder before it, after it, and at each call while its journal lay
// whole (the states a crash there leaves).
struct Mitschnitt {
    test::Ordnerinhalt alt, neu;
    std::vector<test::Ordnerinhalt> abstuerze;
};

class Stempelzustaende : public test::Journalvorgaenge {
protected:
    void SetUp() override {
        test::Journalvorgaenge::SetUp();
        aelterer = test::dateiinhalt(benutzer() / ordnerstempelname);
        eingeben(2, 4);
    }

    fs::path aussen() const { return ordner.pfad() / "aussen.dat"; }

    // The operation of `art` run to its end, the folder taken at every changing call while its
    // journal lay whole; at most `hoechstens` of those, spread over the operation.
    Mitschnitt mitschneiden(Art art, size_t hoechstens = 4) {
        Mitschnitt m;
        programmbeenden();
        programmstarten(2011);
        m.alt = test::ordnerinhalt(benutzer());
        const fs::path jpfad = benutzer() / journaldatei(art);
        test::Dateistoerung stoerung;
        stoerung.beiaufruf = [&](Dateiaufruf aufruf, const fs::path&) {
            if (!test::aendernderaufruf(aufruf) || !fs::exists(jpfad)) return;
            const std::string j = test::dateiinhalt(jpfad);
            if (art != Art::ersetzung && (j.size() < 8 || j.compare(0, 8, std::string(8, '\0')) == 0)) return;
            test::Ordnerinhalt stand = test::ordnerinhalt(benutzer());
            if (m.abstuerze.empty() || m.abstuerze.back() != stand) m.abstuerze.push_back(std::move(stand));
        };
        stoerung.zaehlen();
        ausfuehren(art);
        stoerung.aus();
        programmbeenden();
        m.neu = test::ordnerinhalt(benutzer());
        EXPECT_FALSE(m.abstuerze.empty()) << "der Vorgang ging über kein Journal";
        if (m.abstuerze.size() > hoechstens) {
            std::vector<test::Ordnerinhalt> auswahl;
            for (size_t k = 0; k < hoechstens; ++k)
                auswahl.push_back(m.abstuerze[hoechstens == 1 ? 0 : k * (m.abstuerze.size() - 1) / (hoechstens - 1)]);
            m.abstuerze = std::move(auswahl);
        }
        programmstarten(2011);
        return m;
    }

    // The folder as `inhalt` holds it, its stamp in state `z` (from the stamp `inhalt` holds).
    void anlegen(const test::Ordnerinhalt& inhalt, Stempel z) {
        programmbeenden();
        fs::remove_all(benutzer());
        fs::remove(aussen());
        for (const auto& [datei, text] : inhalt) {
            if (datei == ordnerstempelname) continue;
            fs::create_directories((benutzer() / datei).parent_path());
            test::dateischreiben(benutzer() / datei, text);
        }
        const fs::path stempel = benutzer() / ordnerstempelname;
        const std::string heil = inhalt.contains(ordnerstempelname) ? inhalt.at(ordnerstempelname) : std::string();
        switch (z) {
            case Stempel::heil: test::dateischreiben(stempel, heil); break;
            case Stempel::fehlt: break;
            case Stempel::leer: test::dateischreiben(stempel, ""); break;
            case Stempel::abgeschnitten: test::dateischreiben(stempel, heil.substr(0, 16)); break;
            case Stempel::zufall: {
                std::string bytes;
                for (int i = 0; i < 32; ++i) bytes.push_back(static_cast<char>(i * 73 + 11));
                test::dateischreiben(stempel, bytes);
                break;
            }
            case Stempel::fremd: {
                Ordnerstempel anderer{};
                for (size_t i = 0; i < anderer.size(); ++i) anderer[i] = static_cast<std::byte>(i * 29 + 7);
                const auto bytes = stempelkodieren(anderer);
                test::dateischreiben(stempel, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
                break;
            }
            case Stempel::aelter: test::dateischreiben(stempel, aelterer); break;
            case Stempel::verweis:
                test::dateischreiben(aussen(), heil);
                fs::create_symlink(aussen(), stempel);
                break;
            case Stempel::zweitername:
                test::dateischreiben(aussen(), heil);
                fs::create_hard_link(aussen(), stempel);
                break;
            case Stempel::verzeichnis: fs::create_directory(stempel); break;
            case Stempel::schreibgeschuetzt:
                test::dateischreiben(stempel, heil);
                fs::permissions(stempel, fs::perms::owner_read);
                break;
        }
        aussentext = fs::exists(aussen()) ? test::dateiinhalt(aussen()) : std::string();
    }

    // A start on the folder as it lies: a journal that does not belong may be set aside and named,
    // nothing else is said. True when one was.
    bool starten(const std::string& fall) {
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [fall](const std::string& f) { ADD_FAILURE() << fall << ": " << f; };
        dialogskript().antworten(Antwort::ok, "wurde nicht ausgeführt");
        programmstarten(2011);
        const bool beiseite = dialogskript().offen() == 0;
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [fall](const std::string& f) { ADD_FAILURE() << fall << ": " << f; };
        // Nothing written outside the folder; the stamp the folder's own plain file again.
        if (fs::exists(aussen())) {
            EXPECT_EQ(test::dateiinhalt(aussen()), aussentext) << fall << ": die Datei außerhalb wurde geändert";
        }
        const Stempelbefund befund = stempellesen(benutzer());
        EXPECT_TRUE(befund.lesbar && befund.eigen && !fs::is_symlink(benutzer() / ordnerstempelname)) << fall << ": kein eigener Stand";
        return beiseite;
    }

    // The next start says nothing and changes no case file.
    void naechsterstart(const std::string& fall) {
        const test::Ordnerinhalt vorher = falldateien(test::ordnerinhalt(benutzer()));
        programmbeenden();
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [fall](const std::string& f) { ADD_FAILURE() << fall << ": der nächste Start: " << f; };
        programmstarten(2011);
        EXPECT_TRUE(dialogskript().protokoll().empty()) << fall << ": der nächste Start sagt etwas";
        EXPECT_EQ(test::standunterschied(falldateien(test::ordnerinhalt(benutzer())), vorher), "") << fall << ": der nächste Start";
    }

    std::string aelterer;
    std::string aussentext;
};

// The stamp in each state and no journal: the start makes it the folder's own plain file again
// without a word and writes nothing outside; a case deleted afterwards goes through, and the
// next start is silent.
TEST_F(Stempelzustaende, AlleinOhneJournal) {
    programmbeenden();
    const test::Ordnerinhalt stand = test::ordnerinhalt(benutzer());
    for (const Stempelzustand& z : zustaende) {
        const std::string fall = std::string("allein, Stand ") + z.name;
        anlegen(stand, z.art);
        EXPECT_FALSE(starten(fall)) << fall;
        EXPECT_EQ(test::standunterschied(falldateien(test::ordnerinhalt(benutzer())), falldateien(stand)), "") << fall;
        anlegen(stand, z.art);
        programmstarten(2011);
        const test::Ordnerinhalt vorher = falldateien(test::ordnerinhalt(benutzer()));
        dialogskript().fehlerhook = [fall](const std::string& f) { ADD_FAILURE() << fall << ", Löschen: " << f; };
        ausfuehren(Art::umzug);
        EXPECT_EQ(dialogskript().offen(), 0u) << fall;
        EXPECT_NE(test::standunterschied(falldateien(test::ordnerinhalt(benutzer())), vorher), "") << fall << ": nichts gelöscht";
        if (fs::exists(aussen())) {
            EXPECT_EQ(test::dateiinhalt(aussen()), aussentext) << fall << ": die Datei außerhalb wurde geändert";
        }
        naechsterstart(fall);
    }
}

// A crash at each point while the journal lay whole, the stamp in each state: the case files end
// all old or all new; files caught in the middle of the operation are completed (or, for the undo
// journal, taken back) whatever became of the stamp; files the operation had not touched yet are
// worked on only where the stamp says they are the state the journal was written on, and are
// otherwise left as they are, the journal set aside and named.
TEST_F(Stempelzustaende, JournalEinesAbsturzes) {
    for (const Vorgang& v : vorgaenge) {
        const Mitschnitt m = mitschneiden(v.art);
        const test::Ordnerinhalt alt = falldateien(m.alt), neu = falldateien(m.neu);
        for (size_t k = 0; k < m.abstuerze.size(); ++k) {
            const test::Ordnerinhalt& absturz = m.abstuerze[k];
            const bool mittendrin = falldateien(absturz) != alt && falldateien(absturz) != neu;
            for (const Stempelzustand& z : zustaende) {
                const std::string fall = std::string(v.name) + ", Absturz " + std::to_string(k) + ", Stand " + z.name;
                anlegen(absturz, z.art);
                const bool beiseite = starten(fall);
                const test::Ordnerinhalt gefunden = falldateien(test::ordnerinhalt(benutzer()));
                EXPECT_TRUE(gefunden == alt || gefunden == neu)
                    << fall << ": gegen alt" << test::standunterschied(gefunden, alt) << " | gegen neu" << test::standunterschied(gefunden, neu);
                EXPECT_FALSE(beiseite && (mittendrin || z.art == Stempel::heil)) << fall << ": das Journal wurde beiseitegelegt";
                naechsterstart(fall);
            }
        }
    }
}

// A write into a case file broken off while the journal lay whole: the bytes the operation puts
// there from where the file first differs from them, a few of them, more than one record, or
// several records' worth, the stamp in one state after another. Whatever the cut and whatever
// became of the stamp, the start carries out a journal whose files it caught in the middle, without
// a word: the case files end all old or all new.
TEST_F(Stempelzustaende, AbgebrochenesSchreibenWirdFortgesetzt) {
    for (const Vorgang& v : vorgaenge) {
        if (v.art == Art::ersetzung) continue;  // whole files, never written in place
        programmbeenden();
        programmstarten(2011);
        const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
        const fs::path jpfad = benutzer() / journaldatei(v.art);
        const auto journalganz = [&] {
            if (!fs::exists(jpfad)) return false;
            const std::string j = test::dateiinhalt(jpfad);
            return j.size() >= 8 && j.compare(0, 8, std::string(8, '\0')) != 0;
        };
        // What the journal leads to: the folder once it is no longer whole (at the end, where the
        // operation goes on no further).
        test::Ordnerinhalt ziel;
        bool gelegen = false;
        // Each run types the same amount.
        const int eingabe = betrag;
        test::Dateistoerung stoerung;
        stoerung.beiaufruf = [&](Dateiaufruf, const fs::path&) {
            if (journalganz()) gelegen = true;
            else if (gelegen && ziel.empty()) ziel = test::ordnerinhalt(benutzer());
        };
        stoerung.zaehlen();
        ausfuehren(v.art);
        stoerung.aus();
        ASSERT_TRUE(gelegen) << v.name;
        if (ziel.empty()) ziel = test::ordnerinhalt(benutzer());
        const test::Ordnerinhalt alt = falldateien(vorher), neu = falldateien(ziel);
        size_t zustand = 0;
        for (const size_t laenge : {size_t{3}, size_t{700}, size_t{6000}}) {
            anlegen(vorher, Stempel::heil);
            programmstarten(2011);
            std::vector<test::Ordnerinhalt> abgebrochen;
            stoerung.beiaufruf = [&](Dateiaufruf aufruf, const fs::path& pfad) {
                const std::string name = pfad.filename().string();
                if (aufruf != Dateiaufruf::schreiben || !neu.contains(name) || !journalganz()) return;
                const std::string jetzt = test::dateiinhalt(pfad), &soll = neu.at(name);
                size_t stelle = 0;
                while (stelle < std::min(jetzt.size(), soll.size()) && jetzt[stelle] == soll[stelle]) ++stelle;
                if (stelle >= soll.size()) return;
                std::string abbruch = jetzt;
                abbruch.resize(std::max(jetzt.size(), std::min(soll.size(), stelle + laenge)));
                abbruch.replace(stelle, std::min(laenge, soll.size() - stelle), soll, stelle, laenge);
                test::dateischreiben(pfad, abbruch);
                abgebrochen.push_back(test::ordnerinhalt(benutzer()));
                test::dateischreiben(pfad, jetzt);
            };
            betrag = eingabe;
            stoerung.zaehlen();
            ausfuehren(v.art);
            stoerung.aus();
            EXPECT_FALSE(abgebrochen.empty()) << v.name;
            for (size_t k = 0; k < abgebrochen.size(); k += std::max<size_t>(1, abgebrochen.size() / 6)) {
                const Stempelzustand& z = zustaende[zustand++ % std::size(zustaende)];
                const std::string fall =
                    std::string(v.name) + ", " + std::to_string(laenge) + " Bytes, Schreiben " + std::to_string(k) + ", Stand " + z.name;
                anlegen(abgebrochen[k], z.art);
                // A cut as long as all the operation writes leaves the files whole: as after any crash
                // there, the stamp decides.
                const test::Ordnerinhalt abbruch = falldateien(abgebrochen[k]);
                const bool mittendrin = abbruch != alt && abbruch != neu;
                EXPECT_FALSE(starten(fall) && (mittendrin || z.art == Stempel::heil)) << fall << ": das Journal wurde beiseitegelegt";
                const test::Ordnerinhalt gefunden = falldateien(test::ordnerinhalt(benutzer()));
                EXPECT_TRUE(gefunden == alt || gefunden == neu)
                    << fall << ": gegen alt" << test::standunterschied(gefunden, alt) << " | gegen neu" << test::standunterschied(gefunden, neu);
                naechsterstart(fall);
            }
        }
    }
}

// The journal put back after its operation completed and a later entry elsewhere, or beside a
// backup of the case files copied back by hand without its stamp (taken before an entry on the
// operation's own records): whatever the stamp, nothing of the journal is carried out, and every
// case file keeps its bytes. Beside the backup the stamp still holds the state of the crash (intact,
// a second name of it, read-only) and vouches for files that are no longer those: the backup's one
// changed record, which the journal writes, tells them apart.
TEST_F(Stempelzustaende, FremdesJournalBleibtUnausgefuehrt) {
    for (const Vorgang& v : vorgaenge) {
        for (const bool sicherung : {false, true}) {
            programmbeenden();
            programmstarten(2011);
            const test::Ordnerinhalt gesichert = falldateien(test::ordnerinhalt(benutzer()));
            // On the records the operation writes: case 4 moves up on the delete, case 3's May is the
            // month saved.
            if (sicherung) eingeben(v.art == Art::umzug ? 4 : 3, 5);
            const Mitschnitt m = mitschneiden(v.art, 1);
            const std::string journal = m.abstuerze.front().at(journaldatei(v.art));
            test::Ordnerinhalt lage;
            if (sicherung) {
                lage = m.abstuerze.front();
                for (const auto& [name, text] : falldateien(lage)) lage.erase(name);
                for (const auto& [name, text] : gesichert) lage[name] = text;
            } else {
                eingeben(1, 3);
                programmbeenden();
                lage = test::ordnerinhalt(benutzer());
                programmstarten(2011);
                lage[journaldatei(v.art)] = journal;
            }
            for (const Stempelzustand& z : zustaende) {
                const std::string fall =
                    std::string(v.name) + (sicherung ? ", neben einer Sicherung" : ", zurückgelegt") + ", Stand " + z.name;
                anlegen(lage, z.art);
                starten(fall);
                EXPECT_EQ(test::standunterschied(falldateien(test::ordnerinhalt(benutzer())), falldateien(lage)), "")
                    << fall << ": eine Falldatei wurde verändert";
                EXPECT_FALSE(fs::exists(benutzer() / journaldatei(v.art)) &&
                             test::dateiinhalt(benutzer() / journaldatei(v.art)) == journal)
                    << fall << ": das Journal liegt noch";
                naechsterstart(fall);
            }
            fs::remove(aussen());
        }
    }
}

}  // namespace
}  // namespace soldara
