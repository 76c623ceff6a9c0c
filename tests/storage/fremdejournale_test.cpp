// Journals a start finds that were not written for the files beside them (another folder's, this
// folder's after a restore) and journals no operation writes (cut in their head, runs and lengths
// past any file, names outside the folder): none changes a byte of any file, inside the folder or
// outside it; each is set aside under a name no start reads and named to the clerk; and the next
// start finds nothing to do.
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ordnerinhalt.h"
#include "speicherfixture.h"
#include "storage/ersetzungsjournal.h"
#include "storage/journalabschluss.h"
#include "storage/satzjournal.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

using test::bytes;
using test::Inhalt;
using test::ordnerlesen;
using test::saetze;

// A journal as a crafted or damaged one would be: its content and then its print, which anyone can
// compute.
class Journalbau {
public:
    explicit Journalbau(const std::string& kennung) : b_(bytes(kennung)) {}
    Journalbau& zahl(uint64_t wert, int laenge) {
        for (int i = 0; i < laenge; ++i) b_.push_back(static_cast<std::byte>((wert >> (8 * i)) & 0xff));
        return *this;
    }
    Journalbau& text(const std::string& t) {
        const auto neu = bytes(t);
        b_.insert(b_.end(), neu.begin(), neu.end());
        return *this;
    }
    Journalbau& name(const std::string& n) { return zahl(n.size(), 2).text(n); }
    std::string fertig() const {
        std::vector<std::byte> aus = b_;
        Abdruckrechnung abdruck;
        abdruck.hinzufuegen(aus);
        for (uint64_t wert : {abdruck.ergebnis().groesse, abdruck.ergebnis().pruefsumme})
            for (int i = 0; i < 8; ++i) aus.push_back(static_cast<std::byte>((wert >> (8 * i)) & 0xff));
        return {reinterpret_cast<const char*>(aus.data()), aus.size()};
    }

private:
    std::vector<std::byte> b_;
};

class Fremdejournale : public test::Speichertest {
protected:
    void SetUp() override {
        Speichertest::SetUp();
        fachvorher = umzugsfachbytes;
        umzugsfachbytes = 4096;
        opfer = ordner.pfad() / "opfer";
        test::dateischreiben(opfer, saetze(6, 'o'));
    }
    void TearDown() override {
        umzugsfachbytes = fachvorher;
        dateiaufrufpruefung = nullptr;
        arbeitsstandgeladen();
        Speichertest::TearDown();
    }
    void leeren() {
        for (const auto& e : fs::directory_iterator(benutzerpfad())) fs::remove_all(e.path());
    }
    void fuellen(const Inhalt& inhalt) {
        leeren();
        for (const auto& [name, text] : inhalt) test::dateischreiben(datei(name), text);
    }
    // The record journal as it lies when `vorgang` first writes into `datei` in place: a crash there.
    std::string abgebrochen(const std::string& name, const std::function<void()>& vorgang) {
        std::string journal;
        dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
            if (art == Dateiaufruf::schreiben && pfad == datei(name) && journal.empty()) {
                journal = test::dateiinhalt(datei(satzjournalname));
                throw Dateifehler("Absturz");
            }
            return true;
        };
        try {
            vorgang();
        } catch (const Dateifehler&) {
        }
        dateiaufrufpruefung = nullptr;
        arbeitsstandgeladen();
        EXPECT_FALSE(journal.empty()) << name;
        return journal;
    }
    // A month saved into record 2 of A and C (a few records of two files).
    std::string monatsjournal(const Inhalt& ordnerinhalt) {
        fuellen(ordnerinhalt);
        return abgebrochen("A", [&] {
            satzvorgang([&] {
                Satzdatei(datei("A"), 8).schreiben(2, bytes("neuerA2."));
                Satzdatei(datei("C"), 8).schreiben(2, bytes("neuerC2."));
            });
        });
    }
    // Case `fall` deleted from L: the records behind it move up, the file loses its last.
    std::string loeschjournal(size_t saetzevorher, char art, size_t fall) {
        fuellen({{"L", saetze(saetzevorher, art)}});
        return abgebrochen("L", [&] {
            satzeumziehen({Satzumzug{datei("L"), 8, {{fall, fall + 1, saetzevorher - fall}}, {}, saetzevorher - 1}});
        });
    }

    // Sets `inhalt` and `journal` (under `journalname`) in the folder and starts: nothing may change
    // but the journal, set aside and named with `genannt`; a second start says nothing.
    void pruefen(const std::string& fall, const Inhalt& inhalt, const std::string& journal, const std::string& name,
                 const std::string& genannt) {
        fuellen(inhalt);
        test::dateischreiben(datei(name), journal);
        antworten().zuruecksetzen();
        antworten().fehlerhook = nullptr;
        journalabschliessen(benutzerpfad());
        ASSERT_EQ(meldungen().size(), 1u) << fall;
        EXPECT_EQ(meldungen()[0].titel, "Unterbrochener Vorgang") << fall;
        EXPECT_NE(meldungen()[0].text.find(genannt), std::string::npos) << fall << ": " << meldungen()[0].text;
        EXPECT_NE(meldungen()[0].text.find(name + ".beiseite"), std::string::npos) << fall;
        EXPECT_NE(meldungen()[0].text.find("Datensicherung"), std::string::npos) << fall;
        // What a crafted journal names reaches the box as readable text of bounded length.
        EXPECT_EQ(meldungen()[0].text.find_first_of("\t\n"), std::string::npos) << fall;
        EXPECT_LT(meldungen()[0].text.size(), 1000u) << fall;
        antworten().zuruecksetzen();
        antworten().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        Inhalt erwartet = inhalt;
        erwartet[name + ".beiseite"] = journal;
        EXPECT_TRUE(ordnerlesen(benutzerpfad()) == erwartet) << fall;
        EXPECT_EQ(test::dateiinhalt(opfer), saetze(6, 'o')) << fall;
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner.pfad()), fs::directory_iterator()), 2) << fall;
        // The next start: no journal is left to settle; new versions of a swap no journal names
        // are leftovers it removes, as ever.
        journalabschliessen(benutzerpfad());
        std::erase_if(erwartet, [](const auto& e) { return e.first.ends_with(neufassungsendung); });
        EXPECT_TRUE(ordnerlesen(benutzerpfad()) == erwartet) << fall << ": der nächste Start";
    }

    size_t fachvorher = 0;
    fs::path opfer;
};

// Another folder's journal of a month save or a deleted case, and this folder's after a restore from
// a backup of another day, each found where its files are not: nothing is written.
TEST_F(Fremdejournale, FremdesJournalAendertKeinenSatz) {
    const Inhalt fuenf = {{"A", saetze(5, 'a')}, {"C", saetze(5, 'c')}};
    const Inhalt vierundzwanzig = {{"A", saetze(24, 'A')}, {"C", saetze(24, 'C')}};
    const std::string monatfuenf = monatsjournal(fuenf);
    const std::string monat24 = monatsjournal(vierundzwanzig);
    // The backup of another day: the same lengths, the records of other people.
    Inhalt gesichert = vierundzwanzig;
    gesichert["A"] = saetze(24, 'S');
    gesichert["C"] = saetze(24, 'T');
    // Restored over the month's record only (other amounts, another name), the rest as it was.
    Inhalt zurueckgespielt = vierundzwanzig;
    zurueckgespielt["A"].replace(8, 8, "Zurueck!");

    const std::string loeschen24 = loeschjournal(24, 'l', 12);
    const std::string loeschen40 = loeschjournal(40, 'l', 12);
    const std::string loeschenanders = loeschjournal(24, 'x', 12);

    struct Fall {
        const char* name;
        Inhalt inhalt;
        std::string journal;
        const char* genannt;
    };
    const Fall faelle[] = {
        {"Monat von 5 Sätzen bei 24", vierundzwanzig, monatfuenf, "A"},
        {"Monat von 24 Sätzen bei 5", fuenf, monat24, "A"},
        {"Monat einer anderen Sicherung", gesichert, monat24, "A"},
        {"Monat nach dem Zurückspielen", zurueckgespielt, monat24, "A"},
        {"Löschen bei 24 in 40 Sätzen", {{"L", saetze(40, 'l')}}, loeschen24, "L"},
        {"Löschen bei 40 in 24 Sätzen", {{"L", saetze(24, 'l')}}, loeschen40, "L"},
        {"Löschen eines anderen Ordners gleicher Länge", {{"L", saetze(24, 'l')}}, loeschenanders, "L"},
    };
    for (const Fall& f : faelle) pruefen(f.name, f.inhalt, f.journal, satzjournalname, f.genannt);

    // Its own journal in its own folder is carried out as before, without a word.
    fuellen({{"L", saetze(24, 'l')}});
    test::dateischreiben(datei(satzjournalname), loeschen24);
    journalabschliessen(benutzerpfad());
    std::string geloescht = saetze(24, 'l');
    geloescht.erase(11 * 8, 8);
    EXPECT_EQ(test::dateiinhalt(datei("L")), geloescht);
    EXPECT_FALSE(fs::exists(datei(satzjournalname)));
}

// A month's record as a crash in its write leaves it (the new bytes up to one byte and the old
// behind, or, while the old went back, the other way round) is taken back without a word; one that
// holds both mixed in another order or a byte of neither (a backup restored over it, another entry
// since) is no state the journal led to: nothing is written.
TEST_F(Fremdejournale, AbgebrochenesSchreibenOderFremderSatz) {
    const Inhalt vorher = {{"A", saetze(24, 'A')}, {"C", saetze(24, 'C')}};
    const std::string journal = monatsjournal(vorher);
    const std::string alt = vorher.at("A").substr(8, 8), neu = "neuerA2.";
    struct Fall {
        const char* name;
        std::string satz;
        bool gehoert;
    };
    const Fall faelle[] = {
        {"neu bis Byte 5, dahinter alt", neu.substr(0, 5) + alt.substr(5), true},
        {"alt bis Byte 3, dahinter neu", alt.substr(0, 3) + neu.substr(3), true},
        {"alt, neu, alt", alt.substr(0, 2) + neu.substr(2, 3) + alt.substr(5), false},
        {"neu, alt, neu", neu.substr(0, 2) + alt.substr(2, 3) + neu.substr(5), false},
        {"ein Byte von keinem", neu.substr(0, 4) + "#" + alt.substr(5), false},
    };
    for (const Fall& f : faelle) {
        Inhalt lage = vorher;
        lage["A"].replace(8, 8, f.satz);
        if (!f.gehoert) {
            pruefen(f.name, lage, journal, satzjournalname, "A");
            continue;
        }
        fuellen(lage);
        test::dateischreiben(datei(satzjournalname), journal);
        journalabschliessen(benutzerpfad());
        EXPECT_TRUE(meldungen().empty()) << f.name;
        EXPECT_TRUE(ordnerlesen(benutzerpfad()) == vorher) << f.name;
    }
}

// Journals whose print is right but whose content no operation writes: names outside the folder,
// runs and lengths past any file, offsets that wrap, in both forms of the record journal and in the
// whole-file journal. Each is damaged: set aside, named, and no byte written anywhere.
TEST_F(Fremdejournale, FeindlichesJournalSchreibtNichts) {
    const Inhalt l24 = {{"L", saetze(24, 'l')}};
    const std::string draussen = opfer.string();
    // The undo form, third form: one file of records of 8 bytes, 24 records before and after, record
    // 1 left alone, one piece.
    auto rueck = [&](const std::string& kennung, const std::string& name, uint64_t alt, uint64_t neu, uint64_t position,
                     uint64_t laenge) {
        Journalbau j(kennung);
        j.zahl(1, 4).name(name);
        if (kennung != "SOLSJNL1") j.zahl(0, 1);
        j.zahl(8, 4).zahl(alt, 8);
        if (kennung == "SOLSJNL3") {
            Abdruckrechnung stich;
            stich.hinzufuegen(bytes(saetze(1, 'l')));
            j.zahl(neu, 8).zahl(1, 8).zahl(stich.ergebnis().groesse, 8).zahl(stich.ergebnis().pruefsumme, 8);
        }
        j.zahl(1, 4).zahl(position, 8).zahl(laenge, 4);
        if (kennung == "SOLSJNL3") j.zahl(0, 1);
        j.text(std::string(laenge, '\0'));
        return j.fertig();
    };
    // The move form: one file, one run, records set.
    auto umzug = [&](const std::string& name, uint64_t alt, uint64_t neu, uint64_t nach, uint64_t von, uint64_t zahl,
                     const std::vector<uint64_t>& gesetzt) {
        Journalbau j("SOLSJNU2");
        j.zahl(4096, 8).zahl(1, 4).name(name).zahl(8, 4).zahl(alt, 8).zahl(neu, 8);
        j.zahl(zahl ? 1 : 0, 4);
        if (zahl) j.zahl(nach, 8).zahl(von, 8).zahl(zahl, 8);
        j.zahl(gesetzt.size(), 4);
        for (uint64_t nummer : gesetzt) j.zahl(nummer, 8).text("gesetzt!");
        j.zahl(0, 1);
        return j.fertig();
    };
    constexpr uint64_t riesig = uint64_t{1} << 40, lang = uint64_t{1} << 34;
    struct Fall {
        const char* name;
        std::string journal;
        const char* genannt;
        const char* journalname = satzjournalname;
    };
    const Fall faelle[] = {
        {"Rücknahme: Pfad von außen", rueck("SOLSJNL3", draussen, 48, 48, 8, 8), "opfer"},
        {"Rücknahme: ../", rueck("SOLSJNL3", "../opfer", 48, 48, 8, 8), "../opfer"},
        {"Rücknahme alter Form: ../, Länge 0", rueck("SOLSJNL2", "../opfer", 0, 0, 0, 0), "../opfer"},
        {"Rücknahme erster Form: Pfad von außen", rueck("SOLSJNL1", draussen, 0, 0, 0, 0), "opfer"},
        {"Rücknahme: Satz bei 2^40", rueck("SOLSJNL3", "L", 192, 192, riesig * 8, 8), "L"},
        {"Rücknahme: Stelle, die überläuft", rueck("SOLSJNL3", "L", 192, 192, UINT64_MAX - 7, 8), "L"},
        {"Rücknahme: alte Länge 2^34", rueck("SOLSJNL3", "L", lang * 8, 192, 8, 8), "L"},
        {"Rücknahme alter Form: alte Länge 2^34", rueck("SOLSJNL2", "L", lang * 8, 0, 8, 8), "L"},
        {"Umzug: Pfad von außen", umzug(draussen, 6, 5, 1, 2, 5, {}), "opfer"},
        {"Umzug: ../", umzug("../opfer", 6, 5, 1, 2, 5, {}), "../opfer"},
        {"Umzug: Lauf von 2^40 Sätzen", umzug("L", 24, 24, 1, 2, riesig, {}), "L"},
        {"Umzug: alte Länge 2^40", umzug("L", riesig + 2, riesig + 1, 1, 2, riesig, {}), "L"},
        {"Umzug: neue Länge 0", umzug("L", 24, 0, 1, 2, 0, {}), "L"},
        {"Umzug: neue Länge 2^34", umzug("L", 24, lang, 1, 2, 0, {lang}), "L"},
        {"Umzug: Satznummer, die überläuft", umzug("L", 24, 24, 1, 2, 0, {UINT64_MAX / 8 + 2}), "L"},
        {"Umzug: Ziel hinter der neuen Länge", umzug("L", 24, 23, 24, 24, 1, {}), "L"},
        {"Ersetzung: ../", "../opfer\t48\t0123456789abcdef\n", "../opfer", journalname},
        {"Ersetzung: Pfad von außen", draussen + "\t48\t0123456789abcdef\n", "opfer", journalname},
        {"Ersetzung: Tabulator im Namen", "../op\tfer\t48\t0123456789abcdef\n", "../op fer: ", journalname},
        {"Ersetzung: Name von 10.002 Zeichen", std::string(10000, 'x') + "/y\t48\t0123456789abcdef\n", "(10002 Zeichen)",
         journalname},
    };
    for (const Fall& f : faelle) pruefen(f.name, l24, f.journal, f.journalname, f.genannt);

    // A length after the change far past the file takes nothing back either: going back means the
    // length before, and the piece past it is gone with the shortening.
    fuellen(l24);
    test::dateischreiben(datei(satzjournalname), rueck("SOLSJNL3", "L", 192, lang * 8, lang * 8 - 8, 8));
    journalabschliessen(benutzerpfad());
    EXPECT_TRUE(ordnerlesen(benutzerpfad()) == l24);
}

// A journal cut anywhere in the last 16 bytes of its head (its print) is not whole, as one cut
// before them: removed without a word, nothing written, and the start goes on.
TEST_F(Fremdejournale, AbgeschnittenerKopfWirdEntfernt) {
    const std::string journal = loeschjournal(24, 'l', 12);
    // The head of a move of one file, one run, nothing set, one record left alone, the old bytes of
    // the one record the run writes before its first source, and the stamp change (none here).
    const size_t kopf = 8 + 8 + 4 + (2 + 1 + 4 + 8 + 8 + 4 + 24 + 4 + 1 + 24 + 4 + 8 + 8) + 33 + 16;
    ASSERT_GT(journal.size(), kopf);
    Abdruckrechnung abdruck;
    abdruck.hinzufuegen(bytes(journal.substr(0, kopf - 16)));
    std::string druck;
    for (uint64_t wert : {abdruck.ergebnis().groesse, abdruck.ergebnis().pruefsumme})
        for (int i = 0; i < 8; ++i) druck.push_back(static_cast<char>((wert >> (8 * i)) & 0xff));
    ASSERT_EQ(journal.substr(kopf - 16, 16), druck) << "Kopflänge";
    for (size_t laenge = kopf - 16; laenge < kopf; ++laenge) {
        fuellen({{"L", saetze(24, 'l')}});
        test::dateischreiben(datei(satzjournalname), journal.substr(0, laenge));
        EXPECT_NO_THROW(journalabschliessen(benutzerpfad())) << laenge;
        EXPECT_TRUE(ordnerlesen(benutzerpfad()) == (Inhalt{{"L", saetze(24, 'l')}})) << laenge;
    }
}

// A whole-file journal of which one line fits and another does not is carried out nowhere: no file
// is half swapped.
TEST_F(Fremdejournale, ErsetzungNurGanzOderGarNicht) {
    const std::string neu = saetze(3, 'n');
    Abdruckrechnung abdruck;
    abdruck.hinzufuegen(bytes(neu));
    char zahlen[64];
    std::snprintf(zahlen, sizeof zahlen, "\t%llu\t%016llx\n", static_cast<unsigned long long>(abdruck.ergebnis().groesse),
                  static_cast<unsigned long long>(abdruck.ergebnis().pruefsumme));
    const Inhalt inhalt = {{"A", saetze(3, 'a')}, {"A.neu", neu}, {"B", saetze(3, 'b')}, {"B.neu", saetze(3, 'f')}};
    pruefen("eine Zeile passt, die andere nicht", inhalt, std::string("A") + zahlen + "B" + zahlen, journalname, "B");
}

}  // namespace
}  // namespace soldara
