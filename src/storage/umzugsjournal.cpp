#include "storage/umzugsjournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/satzdatei.h"
#include "storage/meldung.h"
#include "storage/ordnerstempel.h"
#include "storage/satzjournalgrund.h"

namespace soldara {

namespace fs = std::filesystem;

namespace satzjournale {

namespace {

// The most bytes of records set outright that wait in memory to be written beside the forcing.
constexpr size_t aufschiebenbis = size_t{1} << 20;

// A move (`satzeumziehen`) is written forward rather than taken back: an undo journal of a case
// deleted among tens of thousands would hold the old bytes of every record behind it, a new file as
// long as what moves, whose space the disk must first find. The journal of a move holds what the
// move is (each file's runs, the records it sets, its new length) and two compartments that the
// moved records pass through: a compartment of them is forced into the journal before its records
// are written in place, and the two take turns, each written over once the records it held are
// forced in place. So a crash in the middle of a compartment is mended from it, the records a later
// compartment reads are still untouched in their files, and the journal stays the size of two
// compartments however much moves. Once the journal is down under its name the move counts as made: a
// failure or a crash after that point completes it (at once, or before the files are opened next),
// and before it nothing has changed.
// The second form adds to each file records the move leaves alone and their prints, by which a start
// tells the files it was written for from others; a journal of the first form, as an earlier release
// wrote it, is completed only onto files whose lengths fit it. The third form, written in a folder
// that has a stamp (ordnerstempel.h), adds behind the files the folder's stamp before and after the
// move: a start completes it only on the state it was written on, and leaves it be where the folder
// holds the stamp after it (the move was complete).
// The fourth form adds to each file the old bytes of the records the move writes whose old bytes
// no compartment holds (the records it sets, and those a run writes before its first source: the
// case deleted), and always holds the stamp change: a start then knows, for every record the
// compartments it finds write, what the move found there and what it puts there, and decides by the
// files, the stamp only where they cannot tell.
// The fifth form, which this release writes, keeps its compartments' records in short
// (`satzfolgeverdichten`), block by block, each block behind a byte telling its form (0 as it is,
// 1 in short) and its length in 4 bytes; a block that would not get shorter stays as it is. A move
// forces every byte it moves into the journal before it writes it in place: in short, the disk
// writes far less than twice what moves. A compartment's print is still taken of its records as
// they are, so that a start tells a whole one by its records as they come back.
constexpr char umzugskennungfuenfte[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'U', '5'};
constexpr char umzugskennungvierte[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'U', '4'};
constexpr char umzugskennungdritte[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'U', '3'};
constexpr char umzugskennung[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'U', '2'};
constexpr char umzugskennungerste[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'U', '1'};
constexpr char fachkennung[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'F', '1'};
// Pieces of runs in one compartment at most; each is named in its head with 20 bytes.
constexpr size_t fachstueckebis = 4096;
constexpr size_t fachkopfbytes = 8 + 8 + 4 + 20 * fachstueckebis + 16;
constexpr size_t seitenbytes = 4096;
// A block's form and length in a compartment of the fifth form.
constexpr size_t blockkopfbytes = 5;

// A run's records `von` on, `saetze` of them, on their way to `nach` in the move's file `datei`.
struct Fachstueck {
    size_t datei = 0, nach = 0, von = 0, saetze = 0;
};
using Fach = std::vector<Fachstueck>;

// The compartments a move passes through, in order: its runs, file by file, cut into pieces that
// fill one compartment after another. The same move always gives the same ones, so that a start
// goes on with the compartment after the last one a crash left whole.
std::vector<Fach> faecherplanen(const std::vector<Satzumzug>& umzuege, size_t fachbytes) {
    std::vector<Fach> plan;
    Fach fach;
    size_t belegt = 0;
    for (size_t i = 0; i < umzuege.size(); ++i) {
        const Satzumzug& u = umzuege[i];
        for (const Satzumzug::Lauf& l : u.laeufe)
            for (size_t k = 0; k < l.saetze;) {
                const size_t frei = (fachbytes - belegt) / u.satzlaenge;
                if (frei == 0 || fach.size() == fachstueckebis) {
                    plan.push_back(std::move(fach));
                    fach.clear();
                    belegt = 0;
                    continue;
                }
                const size_t n = std::min(frei, l.saetze - k);
                fach.push_back({i, l.nach + k, l.von + k, n});
                belegt += n * u.satzlaenge;
                k += n;
            }
    }
    if (!fach.empty()) plan.push_back(std::move(fach));
    return plan;
}

// A record the move leaves alone (never a place a run writes, nor a record it sets), and its print.
struct Stichsatz {
    size_t nummer = 0;  // from 1
    Dateiabdruck abdruck;
};

struct Umzugskopf {
    std::vector<Satzumzug> umzuege;
    std::vector<size_t> altsaetze;
    std::vector<std::vector<Stichsatz>> stiche;  // per file; none in a journal of the first form
    // Per file, the old bytes of records the move writes that no compartment holds (fourth form).
    std::vector<std::map<size_t, std::vector<std::byte>>> altesaetze;
    bool pruefbar = true;
    bool vierte = false;
    bool fuenfte = false;  // its compartments' records in short
    Stempelwechsel wechsel;  // none in a journal of a folder without a stamp
    fs::path stempelordner;  // the folder whose stamp the move moves on
    size_t fachbytes = 0;
    size_t laenge = 0;  // bytes of the journal's head, its print included
};

// The folder's stamp change (`kopf.wechsel`) is taken from the head's other bytes, where the folder
// has a stamp (`befund`).
std::vector<std::byte> umzugskopfbilden(const fs::path& ordner, Umzugskopf& kopf, const Stempelbefund& befund) {
    std::vector<std::byte> aus;
    // Sized once: grown number by number, a head with a record of every file is copied over and over.
    size_t groesse = sizeof umzugskennung + 12 + stempelwechselbytes + 16;
    for (size_t i = 0; i < kopf.umzuege.size(); ++i) {
        const Satzumzug& u = kopf.umzuege[i];
        groesse += 2 + u.pfad.filename().native().size() + 24 + 24 * u.laeufe.size() + 4 + 1 + 24 * kopf.stiche[i].size();
        groesse += u.saetze.size() * (8 + u.satzlaenge);
        groesse += 4 + kopf.altesaetze[i].size() * (8 + u.satzlaenge);
    }
    aus.reserve(groesse);
    for (char c : kopf.fuenfte ? umzugskennungfuenfte : umzugskennungvierte) aus.push_back(static_cast<std::byte>(c));
    zahlanhaengen(aus, kopf.fachbytes, 8);
    zahlanhaengen(aus, kopf.umzuege.size(), 4);
    for (size_t i = 0; i < kopf.umzuege.size(); ++i) {
        const Satzumzug& u = kopf.umzuege[i];
        const std::string name = eintragsname(ordner, u.pfad);
        zahlanhaengen(aus, name.size(), 2);
        for (char c : name) aus.push_back(static_cast<std::byte>(c));
        zahlanhaengen(aus, u.satzlaenge, 4);
        zahlanhaengen(aus, kopf.altsaetze[i], 8);
        zahlanhaengen(aus, u.neusaetze, 8);
        zahlanhaengen(aus, u.laeufe.size(), 4);
        for (const Satzumzug::Lauf& l : u.laeufe) {
            zahlanhaengen(aus, l.nach, 8);
            zahlanhaengen(aus, l.von, 8);
            zahlanhaengen(aus, l.saetze, 8);
        }
        zahlanhaengen(aus, u.saetze.size(), 4);
        for (const auto& [nummer, satz] : u.saetze) {
            zahlanhaengen(aus, nummer, 8);
            aus.insert(aus.end(), satz.begin(), satz.end());
        }
        zahlanhaengen(aus, kopf.stiche[i].size(), 1);
        for (const Stichsatz& s : kopf.stiche[i]) {
            zahlanhaengen(aus, s.nummer, 8);
            zahlanhaengen(aus, s.abdruck.groesse, 8);
            zahlanhaengen(aus, s.abdruck.pruefsumme, 8);
        }
        zahlanhaengen(aus, kopf.altesaetze[i].size(), 4);
        for (const auto& [nummer, satz] : kopf.altesaetze[i]) {
            zahlanhaengen(aus, nummer, 8);
            aus.insert(aus.end(), satz.begin(), satz.end());
        }
    }
    kopf.wechsel = stempelwechsel(befund, aus);
    stempelwechselanhaengen(aus, kopf.wechsel);
    abdruckanhaengen(aus);
    return aus;
}

// The record of file `u` the move leaves alone that tells its files from others: the last before
// the first it writes, or, when it writes from the first on, the last of the file when the move cuts
// it off (which it reads and never writes).
std::vector<Stichsatz> stichsaetzewaehlen(const Satzumzug& u, Satzdatei& datei, size_t altsaetze) {
    size_t erster = std::min(altsaetze, u.neusaetze) + 1;
    for (const Satzumzug::Lauf& l : u.laeufe)
        if (l.saetze > 0) erster = std::min(erster, l.nach);
    if (!u.saetze.empty()) erster = std::min(erster, u.saetze.begin()->first);
    std::vector<size_t> nummern;
    if (erster > 1) nummern.push_back(erster - 1);
    else if (altsaetze > u.neusaetze && !u.saetze.contains(altsaetze))
        nummern.push_back(altsaetze);
    std::vector<Stichsatz> stiche;
    std::vector<std::byte> satz(u.satzlaenge);
    for (size_t nummer : nummern) {
        datei.bereichlesen(nummer, satz);
        stiche.push_back({nummer, abdruckvon(satz)});
    }
    return stiche;
}

// The old bytes the head keeps of records the move writes: no more than this in all (a move of
// many cases deleted at once keeps the first; the rest a start cannot check).
constexpr size_t altesaetzebis = size_t{4} << 20;

// The old bytes of the records of file `u` that the move writes and whose old bytes no compartment
// holds: the records it sets within the file, and those a run writes before its first source (the
// case deleted). Read now, before anything is written.
std::map<size_t, std::vector<std::byte>> altesaetzewaehlen(const Satzumzug& u, Satzdatei& datei, size_t altsaetze, size_t& budget) {
    std::map<size_t, std::vector<std::byte>> alte;
    const auto nehmen = [&](size_t nummer) {
        if (nummer == 0 || nummer > altsaetze || alte.contains(nummer) || budget < u.satzlaenge) return;
        std::vector<std::byte> satz(u.satzlaenge);
        datei.bereichlesen(nummer, satz);
        budget -= u.satzlaenge;
        alte.emplace(nummer, std::move(satz));
    };
    for (const auto& [nummer, satz] : u.saetze) nehmen(nummer);
    for (const Satzumzug::Lauf& l : u.laeufe)
        for (size_t r = l.nach; r < std::min(l.von, l.nach + l.saetze); ++r) nehmen(r);
    return alte;
}

// The head of a move's journal, when it is whole; nothing when it is not (cut off anywhere, its
// print too). A whole head that names a file outside its folder, or a run, a record or a length no
// move writes, is damaged (`Journalunpassend`): nothing depends on the files here.
std::optional<Umzugskopf> umzugskopflesen(const fs::path& ordner, int fd, uint64_t groesse, const fs::path& pfad) {
    Leser l(fd, 0, groesse, pfad);
    std::vector<std::byte> kennungbytes;
    if (!l.bytes(kennungbytes, sizeof(umzugskennung))) return std::nullopt;
    const bool erste = std::memcmp(kennungbytes.data(), umzugskennungerste, sizeof(umzugskennung)) == 0;
    const bool fuenfte = std::memcmp(kennungbytes.data(), umzugskennungfuenfte, sizeof(umzugskennung)) == 0;
    const bool vierte = fuenfte || std::memcmp(kennungbytes.data(), umzugskennungvierte, sizeof(umzugskennung)) == 0;
    const bool dritte = vierte || std::memcmp(kennungbytes.data(), umzugskennungdritte, sizeof(umzugskennung)) == 0;
    if (!erste && !dritte && std::memcmp(kennungbytes.data(), umzugskennung, sizeof(umzugskennung)) != 0) return std::nullopt;
    Umzugskopf kopf;
    kopf.pruefbar = !erste;
    kopf.vierte = vierte;
    kopf.fuenfte = fuenfte;
    uint64_t fachbytes = 0, anzahl = 0;
    if (!l.zahl(fachbytes, 8) || !l.zahl(anzahl, 4)) return std::nullopt;
    kopf.fachbytes = static_cast<size_t>(fachbytes);
    std::vector<std::vector<std::byte>> namen;
    std::vector<uint64_t> satzlaengen;
    for (uint64_t i = 0; i < anzahl; ++i) {
        Satzumzug u;
        uint64_t namenslaenge = 0, satzlaenge = 0, alt = 0, neu = 0, laeufe = 0, saetze = 0;
        std::vector<std::byte> name;
        if (!l.zahl(namenslaenge, 2) || !l.bytes(name, namenslaenge) || !l.zahl(satzlaenge, 4) || !l.zahl(alt, 8) ||
            !l.zahl(neu, 8) || !l.zahl(laeufe, 4))
            return std::nullopt;
        u.satzlaenge = static_cast<size_t>(satzlaenge);
        u.neusaetze = static_cast<size_t>(neu);
        for (uint64_t k = 0; k < laeufe; ++k) {
            uint64_t nach = 0, von = 0, zahl = 0;
            if (!l.zahl(nach, 8) || !l.zahl(von, 8) || !l.zahl(zahl, 8)) return std::nullopt;
            u.laeufe.push_back({static_cast<size_t>(nach), static_cast<size_t>(von), static_cast<size_t>(zahl)});
        }
        if (!l.zahl(saetze, 4) || satzlaenge == 0) return std::nullopt;
        for (uint64_t k = 0; k < saetze; ++k) {
            uint64_t nummer = 0;
            std::vector<std::byte> satz;
            if (!l.zahl(nummer, 8) || !l.bytes(satz, satzlaenge)) return std::nullopt;
            u.saetze[static_cast<size_t>(nummer)] = std::move(satz);
        }
        std::vector<Stichsatz> stiche;
        uint64_t stichzahl = 0;
        if (!erste && !l.zahl(stichzahl, 1)) return std::nullopt;
        for (uint64_t k = 0; k < stichzahl; ++k) {
            Stichsatz s;
            uint64_t nummer = 0;
            if (!l.zahl(nummer, 8) || !l.zahl(s.abdruck.groesse, 8) || !l.zahl(s.abdruck.pruefsumme, 8)) return std::nullopt;
            s.nummer = static_cast<size_t>(nummer);
            stiche.push_back(s);
        }
        std::map<size_t, std::vector<std::byte>> altesaetze;
        uint64_t altezahl = 0;
        if (vierte && !l.zahl(altezahl, 4)) return std::nullopt;
        for (uint64_t k = 0; k < altezahl; ++k) {
            uint64_t nummer = 0;
            std::vector<std::byte> satz;
            if (!l.zahl(nummer, 8) || !l.bytes(satz, satzlaenge)) return std::nullopt;
            altesaetze[static_cast<size_t>(nummer)] = std::move(satz);
        }
        kopf.altesaetze.push_back(std::move(altesaetze));
        namen.push_back(std::move(name));
        satzlaengen.push_back(satzlaenge);
        kopf.umzuege.push_back(std::move(u));
        kopf.altsaetze.push_back(static_cast<size_t>(alt));
        kopf.stiche.push_back(std::move(stiche));
    }
    std::vector<std::byte> stempel;
    if (dritte && !l.bytes(stempel, stempelwechselbytes)) return std::nullopt;
    if (!abdruckstimmt(fd, 0, l.stelle(), pfad)) return std::nullopt;
    kopf.laenge = l.stelle() + 16;
    kopf.stempelordner = ordner;
    if (dritte && !stempelwechsellesen(std::span(stempel).first<stempelwechselbytes>(), kopf.wechsel))
        throw Journalunpassend("(Kopf)", "der Stand des Ordners im Kopf ist unmöglich", true);

    // Whole: from here what no move writes is damage, and nothing of it is carried out.
    if (fachbytes < 4096 || fachbytes > (size_t{1} << 30))
        throw Journalunpassend("(Kopf)", "die Größe der Fächer ist unmöglich", true);
    for (size_t i = 0; i < kopf.umzuege.size(); ++i) {
        Satzumzug& u = kopf.umzuege[i];
        u.pfad = genanntedatei(ordner, namen[i]);
        const std::string datei = u.pfad.filename().string();
        const uint64_t alt = kopf.altsaetze[i], neu = u.neusaetze;
        auto beschaedigt = [&](const std::string& grund) { return Journalunpassend(datei, grund, true); };
        if (satzlaengen[i] > fachbytes) throw beschaedigt("die Satzlänge ist größer als ein Fach");
        // No length, run or record whose bytes would lie past what an offset can name.
        const uint64_t saetzebis = (uint64_t{1} << 62) / u.satzlaenge;
        if (alt > saetzebis || neu > saetzebis) throw beschaedigt("eine Länge liegt jenseits jeder Datei");
        if (neu == 0 && alt > 0) throw beschaedigt("der Vorgang würde die Datei leeren");
        for (const Satzumzug::Lauf& lauf : u.laeufe) {
            // Up within the file, from its records before the move to places within its new length.
            if (lauf.nach == 0 || lauf.von < lauf.nach || lauf.saetze > alt || lauf.von > alt + 1 - lauf.saetze ||
                lauf.saetze > neu || lauf.nach > neu + 1 - lauf.saetze)
                throw beschaedigt("ein Lauf von Datensätzen liegt außerhalb der Datei (ab Satz " + std::to_string(lauf.von) + ")");
        }
        uint64_t dahinter = 0, letzter = 0;
        for (const auto& [nummer, satz] : u.saetze) {
            if (nummer == 0 || nummer > std::max(alt, neu))
                throw beschaedigt("Datensatz " + std::to_string(nummer) + " liegt außerhalb der Datei");
            if (nummer > alt) ++dahinter;
            letzter = std::max<uint64_t>(letzter, nummer);
        }
        // A file grows only up to a record the move sets behind its end, and by at most twice the
        // records it sets there (the gaps between them are zeros): never by a length alone.
        if (neu > alt && (letzter != neu || neu - alt > 2 * dahinter))
            throw beschaedigt("die neue Länge geht über die gesetzten Datensätze hinaus");
        for (const Stichsatz& s : kopf.stiche[i]) {
            bool geschrieben = u.saetze.contains(s.nummer);
            for (const Satzumzug::Lauf& lauf : u.laeufe)
                geschrieben = geschrieben || (s.nummer >= lauf.nach && s.nummer - lauf.nach < lauf.saetze);
            if (s.nummer == 0 || s.nummer > alt || s.abdruck.groesse != u.satzlaenge || geschrieben)
                throw beschaedigt("ein Prüfsatz liegt außerhalb der Datei");
        }
        // Old bytes only of records the move writes, within the file before it.
        for (const auto& [nummer, satz] : kopf.altesaetze[i]) {
            bool geschrieben = u.saetze.contains(nummer);
            for (const Satzumzug::Lauf& lauf : u.laeufe)
                geschrieben = geschrieben || (nummer >= lauf.nach && nummer - lauf.nach < lauf.saetze);
            if (nummer == 0 || nummer > alt || !geschrieben) throw beschaedigt("ein alter Datensatz liegt außerhalb des Verschiebens");
        }
    }
    return kopf;
}

// Whether the move belongs to the files beside it, before or during it; throws `Journalunpassend`
// for the first file that does not fit. Each file is as long as before the move, after it or
// between, and the records it leaves alone hold what they held (one the move cuts off may be gone).
// A journal of the first form knows no such record: its lengths must fit.
void umzugpassend(const Umzugskopf& kopf) {
    for (size_t i = 0; i < kopf.umzuege.size(); ++i) {
        const Satzumzug& u = kopf.umzuege[i];
        const std::string datei = u.pfad.filename().string();
        const auto laenge = dateilaenge(u.pfad);
        if (!laenge) throw Journalunpassend(datei, "die Datei fehlt", false);
        const uint64_t alt = kopf.altsaetze[i], neu = u.neusaetze;
        if (*laenge < std::min(alt, neu) * u.satzlaenge || *laenge > std::max(alt, neu) * u.satzlaenge)
            throw Journalunpassend(datei, "sie hält " + std::to_string(*laenge / u.satzlaenge) + " Datensätze, das Journal erwartet " +
                                              std::to_string(alt) + " vor dem Verschieben und " + std::to_string(neu) + " danach",
                                   false);
        if (kopf.stiche[i].empty()) continue;
        const Journalhandle ein(::open(u.pfad.c_str(), O_RDONLY | O_CLOEXEC));
        if (ein.fd() < 0) throw Dateifehler("Die Datei " + u.pfad.string() + " kann nicht gelesen werden (" + systemgrund() + ").");
        std::vector<std::byte> satz(u.satzlaenge);
        for (const Stichsatz& s : kopf.stiche[i]) {
            if (s.nummer * u.satzlaenge > *laenge) {
                if (s.nummer > neu) continue;  // cut off by the move already
                throw Journalunpassend(datei, "Datensatz " + std::to_string(s.nummer) + " fehlt", false);
            }
            dateibereichlesen(ein.fd(), (s.nummer - 1) * u.satzlaenge, satz, u.pfad);
            if (abdruckvon(satz) != s.abdruck)
                throw Journalunpassend(datei, "Datensatz " + std::to_string(s.nummer) +
                                                  " ist nicht der, den das Journal für diese Datei festhält",
                                       false);
        }
    }
}

// Whether the files stand as the move leaves them: each as long as after it, the records it sets
// holding their bytes and the records it leaves alone their prints.
bool umzugnachher(const Umzugskopf& kopf) {
    for (size_t i = 0; i < kopf.umzuege.size(); ++i) {
        const Satzumzug& u = kopf.umzuege[i];
        if (dateilaenge(u.pfad) != std::optional<uint64_t>(uint64_t{u.neusaetze} * u.satzlaenge)) return false;
        const Journalhandle ein(::open(u.pfad.c_str(), O_RDONLY | O_CLOEXEC));
        if (ein.fd() < 0) throw Dateifehler("Die Datei " + u.pfad.string() + " kann nicht gelesen werden (" + systemgrund() + ").");
        std::vector<std::byte> satz(u.satzlaenge);
        for (const auto& [nummer, bytes] : u.saetze) {
            dateibereichlesen(ein.fd(), (nummer - 1) * u.satzlaenge, satz, u.pfad);
            if (satz != bytes) return false;
        }
        for (const Stichsatz& s : kopf.stiche[i]) {
            if (s.nummer > u.neusaetze) continue;
            dateibereichlesen(ein.fd(), (s.nummer - 1) * u.satzlaenge, satz, u.pfad);
            if (abdruckvon(satz) != s.abdruck) return false;
        }
    }
    return true;
}

// The block in which a move reads, checks and writes its records: the memory it takes, however
// large its compartments.
constexpr size_t umzugsblock = size_t{1} << 20;

// A move under way: its files open, its compartments planned, and which file has been written
// since it was last forced.
struct Umzugslauf {
    const Umzugskopf& kopf;
    std::vector<Fach> plan;
    // The move's files, beside its files' changes: the caller's handles where it gave them, else these.
    std::vector<Satzdatei*> dateien;
    std::deque<Satzdatei> eigene;
    std::vector<bool> offen;
    // The folder's stamp forced past the move with its files.
    bool gestempelt = false;
    // While set, the records are not written at once but kept per file (`aufgeschoben`, their bytes
    // in `puffer`), and written on the helpers that force the files at the move's end.
    bool aufschieben = false;
    std::vector<std::vector<std::pair<size_t, std::span<const std::byte>>>> aufgeschoben;
    std::deque<std::vector<std::byte>> puffer;
    // The last compartment's pieces per file, moved on the helpers that force the files at the end.
    std::vector<std::vector<Dateiabschluss::Verschiebung>> verschoben;
    void schreiben(size_t i, size_t von, std::span<const std::byte> saetze) {
        if (!aufschieben) {
            dateien[i]->bereichschreiben(von, saetze);
            return;
        }
        if (aufgeschoben.size() <= i) aufgeschoben.resize(dateien.size());
        const std::vector<std::byte>& kopie = puffer.emplace_back(saetze.begin(), saetze.end());
        aufgeschoben[i].emplace_back(von, kopie);
    }
    // The last compartment with a piece of each file (none: npos): after it the file's records
    // are no longer read, and the records it sets and its new length can be written.
    std::vector<size_t> letztesfach;
    size_t fachanfang = 0, fachbereich = 0;  // where compartment 0 lies in the journal, and each one's room
    // The prints of the compartments filled so far, in order (fourth form): each compartment holds
    // those of all before it, by which a start tells that the records they moved are in place.
    std::vector<Dateiabdruck> fachdrucke;
    // Of each compartment a start found whole: the prints it holds and its own.
    std::map<size_t, std::vector<Dateiabdruck>> gelesenedrucke;
    // Of each compartment a start found whole in the fifth form: its records as they are.
    std::map<size_t, std::vector<std::byte>> gelesenesaetze;
    std::vector<std::byte> block, verdichtet;

    Umzugslauf(const Umzugskopf& k, std::span<Satzdatei* const> offene = {}) : kopf(k), plan(faecherplanen(k.umzuege, k.fachbytes)) {
        offen.assign(k.umzuege.size(), false);
        letztesfach.assign(k.umzuege.size(), std::string::npos);
        for (size_t j = 0; j < plan.size(); ++j)
            for (const Fachstueck& s : plan[j]) letztesfach[s.datei] = j;
        // As large as the largest piece's block: a move that only sets records and cuts its files
        // (the last case deleted) takes none.
        size_t blockbytes = 0;
        for (const Fach& fach : plan)
            for (const Fachstueck& s : fach) blockbytes = std::max(blockbytes, std::min(blocksaetze(satzlaenge(s)), s.saetze) * satzlaenge(s));
        block.resize(blockbytes);
        fachanfang = (k.laenge + seitenbytes - 1) / seitenbytes * seitenbytes;
        // In the fifth form each block adds its form and length, and stays no longer than it is.
        size_t bloeckebis = 0;
        for (const Fach& fach : plan) {
            size_t bloecke = 0;
            for (const Fachstueck& s : fach) bloecke += (s.saetze + blocksaetze(satzlaenge(s)) - 1) / blocksaetze(satzlaenge(s));
            bloeckebis = std::max(bloeckebis, bloecke);
        }
        fachbereich = (k.fachbytes + fachkopfbytes + (k.vierte ? 4 + 16 * plan.size() : 0) + (k.fuenfte ? blockkopfbytes * bloeckebis : 0) +
                       seitenbytes - 1) /
                      seitenbytes * seitenbytes;
        dateien.reserve(k.umzuege.size());
        for (size_t i = 0; i < k.umzuege.size(); ++i) {
            if (i < offene.size() && offene[i]) {
                dateien.push_back(offene[i]);
                continue;
            }
            const Satzumzug& u = k.umzuege[i];
            std::error_code ec;
            if (!fs::exists(u.pfad, ec))
                throw Dateifehler("Die Datei " + u.pfad.string() + " fehlt; das Verschieben der Personalfälle kann nicht abgeschlossen werden.");
            dateien.push_back(&eigene.emplace_back(u.pfad, u.satzlaenge));
        }
    }
    // A block is a quarter of a compartment at most, so that small compartments pass in blocks too.
    size_t blocksaetze(size_t satzlaenge) const {
        return std::max<size_t>(1, std::min(umzugsblock, kopf.fachbytes / 4) / satzlaenge);
    }
    size_t satzlaenge(const Fachstueck& s) const { return kopf.umzuege[s.datei].satzlaenge; }
    size_t stueckbytes(const Fachstueck& s) const { return s.saetze * satzlaenge(s); }
    size_t stelle(size_t j) const { return fachanfang + (j % 2) * fachbereich; }
    // Each piece of a compartment block by block: `tun(piece, the block's first record in it, the
    // block, where the block's bytes lie among the compartment's records)`, the block sized to the
    // records it holds.
    template <class Tun>
    void bloecke(const Fach& fach, Tun&& tun) {
        size_t stelle = 0;
        for (const Fachstueck& s : fach) {
            const size_t laenge = satzlaenge(s), saetze = blocksaetze(laenge);
            for (size_t k = 0; k < s.saetze; k += saetze) {
                const auto teil = std::span(block).first(std::min(saetze, s.saetze - k) * laenge);
                tun(s, k, teil, stelle);
                stelle += teil.size();
            }
        }
    }
    void sichern(size_t i) {
        if (!offen[i]) return;
        dateien[i]->sichern();
        offen[i] = false;
    }
};

// The list of the prints of the compartments before one, as the compartment holds it behind its
// records: their number, then each one's size and sum.
std::vector<std::byte> druckliste(std::span<const Dateiabdruck> vorige) {
    std::vector<std::byte> liste;
    zahlanhaengen(liste, vorige.size(), 4);
    for (const Dateiabdruck& d : vorige) {
        zahlanhaengen(liste, d.groesse, 8);
        zahlanhaengen(liste, d.pruefsumme, 8);
    }
    return liste;
}

std::vector<std::byte> fachkopf(const Fach& fach, size_t j) {
    std::vector<std::byte> kopf;
    for (char c : fachkennung) kopf.push_back(static_cast<std::byte>(c));
    zahlanhaengen(kopf, j, 8);
    zahlanhaengen(kopf, fach.size(), 4);
    for (const Fachstueck& s : fach) {
        zahlanhaengen(kopf, s.datei, 4);
        zahlanhaengen(kopf, s.nach, 8);
        zahlanhaengen(kopf, s.saetze, 8);
    }
    return kopf;
}

// Compartment `j` as it goes into the journal, handed to `aus` piece by piece, its records read
// from their files.
void fachfuellen(Umzugslauf& x, size_t j, const Ausgabe& aus) {
    Abdruckrechnung abdruck;
    const std::vector<std::byte> kopf = fachkopf(x.plan[j], j);
    abdruck.hinzufuegen(kopf);
    aus(kopf);
    x.bloecke(x.plan[j], [&](const Fachstueck& s, size_t k, std::span<std::byte> block, size_t) {
        x.dateien[s.datei]->bereichlesen(s.von + k, block);
        abdruck.hinzufuegen(block);
        if (!x.kopf.fuenfte) {
            aus(block);
            return;
        }
        // Sized once for the largest block: grown block by block, it would be zeroed each time.
        const size_t grenze = blockkopfbytes + satzfolgegrenze(block.size(), x.satzlaenge(s));
        if (x.verdichtet.size() < grenze) x.verdichtet.resize(grenze);
        const size_t laenge = satzfolgeverdichten(block, x.satzlaenge(s), std::span(x.verdichtet).subspan(blockkopfbytes));
        const bool kurz = laenge < block.size();
        std::vector<std::byte> blockkopf;
        zahlanhaengen(blockkopf, kurz ? 1 : 0, 1);
        zahlanhaengen(blockkopf, kurz ? laenge : block.size(), 4);
        std::copy(blockkopf.begin(), blockkopf.end(), x.verdichtet.begin());
        aus(std::span(x.verdichtet).first(blockkopfbytes + (kurz ? laenge : 0)));
        if (!kurz) aus(block);
    });
    if (x.kopf.vierte) {
        // The prints of the compartments before it.
        if (x.fachdrucke.size() < j) throw std::logic_error("Umzug: Abdrücke der Fächer vor " + std::to_string(j) + " fehlen");
        const std::vector<std::byte> drucke = druckliste(std::span(x.fachdrucke).first(j));
        abdruck.hinzufuegen(drucke);
        aus(drucke);
    }
    const Dateiabdruck ergebnis = abdruck.ergebnis();
    x.fachdrucke.resize(j);
    x.fachdrucke.push_back(ergebnis);
    std::vector<std::byte> schluss;
    zahlanhaengen(schluss, ergebnis.groesse, 8);
    zahlanhaengen(schluss, ergebnis.pruefsumme, 8);
    aus(schluss);
}

// Each piece of a compartment written at its new place, block by block, each block's records
// read first (`lesen`): from their old place, which no earlier write of the move has reached,
// or from the compartment in the journal.
void fachschreiben(Umzugslauf& x, const Fach& fach,
                   const std::function<void(const Fachstueck&, size_t, std::span<std::byte>, size_t)>& lesen) {
    x.bloecke(fach, [&](const Fachstueck& s, size_t k, std::span<std::byte> block, size_t stelle) {
        lesen(s, k, block, stelle);
        x.schreiben(s.datei, s.nach + k, block);
        x.offen[s.datei] = true;
    });
}

// The records file `i` sets and the length it grows to: written from the journal's head, again and
// again alike, once the file's runs no longer read its records. A file that gets shorter is cut
// when the move's files are forced at its end.
void dateiabschliessen(Umzugslauf& x, size_t i) {
    const Satzumzug& u = x.kopf.umzuege[i];
    Satzdatei& datei = *x.dateien[i];
    // Records that follow each other in one write.
    std::vector<std::byte> lauf;
    size_t laufanfang = 0;
    for (auto it = u.saetze.begin(); it != u.saetze.end(); ++it) {
        if (lauf.empty()) laufanfang = it->first;
        lauf.insert(lauf.end(), it->second.begin(), it->second.end());
        const auto naechster = std::next(it);
        if (naechster != u.saetze.end() && naechster->first == it->first + 1) continue;
        x.schreiben(i, laufanfang, lauf);
        lauf.clear();
    }
    if (u.neusaetze > x.kopf.altsaetze[i]) datei.verlaengern(u.neusaetze);
    x.offen[i] = true;
}

// Compartment `j` written into its room of the journal, and forced there beside the caller.
Nebenhersicherung fachablegen(Umzugslauf& x, size_t j, int fd, const fs::path& journalpfad) {
    dateiaufruf(Dateiaufruf::schreiben, journalpfad);
    size_t stelle = x.stelle(j);
    fachfuellen(x, j, [&](std::span<const std::byte> inhalt) {
        journalbereichschreiben(fd, stelle, inhalt, journalpfad);
        stelle += inhalt.size();
    });
    return nebenhersichern(fd, journalpfad, true);
}

// Moves the records from compartment `ab` on (`abgelegt`: its compartment is in the journal
// already, forced), and then writes what each file sets and its length, and forces every file.
// A compartment's records are written in place once it is forced in the journal, and its room is
// written over only once the records it held are forced in place. Within that order the forces
// run beside this thread, two compartments at a time: while one compartment's records are forced
// in place, the next one is forced in the journal, and the disk serves both together.
void faecherfuehren(Umzugslauf& x, int journal, const fs::path& journalpfad, size_t ab, bool abgelegt) {
    const size_t faecher = x.plan.size();
    std::vector<Nebenhersicherung> fachunten(faecher);
    std::vector<std::vector<Nebenhersicherung>> dateienunten(faecher);
    auto ablegen = [&](size_t j) {
        if (j >= 2)
            for (Nebenhersicherung& s : dateienunten[j - 2]) s.abwarten();
        fachunten[j] = fachablegen(x, j, journal, journalpfad);
    };
    auto einsetzen = [&](size_t j) {
        fachunten[j].abwarten();
        // The last compartment goes to its files with the records they set, each file's moved and
        // written on the helper that forces it, side by side.
        const bool letztes = j + 1 == faecher;
        if (letztes) {
            x.aufschieben = true;
            x.verschoben.resize(x.dateien.size());
            for (const Fachstueck& s : x.plan[j]) {
                x.verschoben[s.datei].push_back({s.nach, s.von, s.saetze});
                x.offen[s.datei] = true;
            }
        } else {
            fachschreiben(x, x.plan[j], [&](const Fachstueck& s, size_t k, std::span<std::byte> block, size_t) {
                x.dateien[s.datei]->bereichlesen(s.von + k, block);
            });
        }
        for (size_t k = 0; k < x.plan[j].size(); ++k) {
            const size_t datei = x.plan[j][k].datei;
            const bool letztesstueck = k + 1 == x.plan[j].size() || x.plan[j][k + 1].datei != datei;
            if (letztesstueck && x.letztesfach[datei] == j) dateiabschliessen(x, datei);
        }
        // The last compartment's files are forced with the others at the move's end; the others' are
        // sent on their way to the disk, and forced beside this thread.
        if (letztes) return;
        for (const Fachstueck& s : x.plan[j]) {
            if (!x.offen[s.datei]) continue;
            x.dateien[s.datei]->rueckschreibenanstossen();
            dateienunten[j].push_back(x.dateien[s.datei]->nebenhersichern());
            x.offen[s.datei] = false;
        }
    };
    if (ab < faecher && !abgelegt) ablegen(ab);
    for (size_t j = ab; j < faecher; j += 2) {
        if (j + 1 < faecher) ablegen(j + 1);
        einsetzen(j);
        if (j + 1 < faecher) einsetzen(j + 1);
        if (j + 2 < faecher) ablegen(j + 2);
    }
    for (std::vector<Nebenhersicherung>& unten : dateienunten)
        for (Nebenhersicherung& s : unten) s.abwarten();
    // The records the remaining files set, when few, wait for the forcing as well.
    size_t gesetzt = 0;
    for (size_t i = 0; i < x.dateien.size(); ++i)
        if (x.letztesfach[i] == std::string::npos || x.letztesfach[i] < ab)
            gesetzt += x.kopf.umzuege[i].saetze.size() * x.kopf.umzuege[i].satzlaenge;
    x.aufschieben = gesetzt <= aufschiebenbis;
    for (size_t i = 0; i < x.dateien.size(); ++i)
        if (x.letztesfach[i] == std::string::npos || x.letztesfach[i] < ab) dateiabschliessen(x, i);
    // Every file cut to its new length and forced, side by side: the disk serves them together.
    std::vector<Dateiabschluss> schluss;
    for (size_t i = 0; i < x.dateien.size(); ++i) {
        const Satzumzug& u = x.kopf.umzuege[i];
        const bool kuerzer = u.neusaetze < x.kopf.altsaetze[i];
        if (!x.offen[i] && !kuerzer) continue;
        schluss.push_back({x.dateien[i], kuerzer ? std::optional(u.neusaetze) : std::nullopt});
        if (i < x.aufgeschoben.size()) schluss.back().laeufe = std::move(x.aufgeschoben[i]);
        if (i < x.verschoben.size()) schluss.back().verschiebungen = std::move(x.verschoben[i]);
    }
    // The folder's stamp moves on once every file is written and cut, forced beside them; one a
    // crash tore is written whole afterwards.
    // A stamp lost or damaged meanwhile is made afresh by the start once the journals are settled.
    Satzdatei stempeldatei;
    std::array<std::byte, stempelslots * stempeldateibytes> stempel{};
    const Stempelbefund befund = x.kopf.wechsel.nachher ? stempellesen(x.kopf.stempelordner) : Stempelbefund{};
    x.gestempelt = befund.lesbar && befund.eigen;
    if (x.gestempelt) {
        stempel = stempelfortschreiben(befund, *x.kopf.wechsel.nachher);
        stempeldatei.oeffnen(x.kopf.stempelordner / ordnerstempelname, stempeldateibytes);
        schluss.push_back({&stempeldatei, std::nullopt, stempel});
    }
    dateienabschliessen(schluss);
    // A start completing the move beside a stamp it may not write in place (a second name, read-only)
    // replaces it with a fresh file holding the stamp after the move.
    if (!x.gestempelt && befund.lesbar) stempelschreiben(x.kopf.stempelordner, *x.kopf.wechsel.nachher);
    std::fill(x.offen.begin(), x.offen.end(), false);
}

// The rest of compartment `nummer` of the fifth form behind its head, read by `l`: its records
// brought back block by block, its list of prints and its own. The compartment's number when it is
// whole; its records are kept for the start (`gelesenesaetze`).
std::optional<size_t> kurzfachlesen(Umzugslauf& x, int fd, uint64_t groesse, const fs::path& pfad, uint64_t anfang, Leser& l, size_t nummer) {
    const Fach& fach = x.plan[nummer];
    const uint64_t ende = std::min<uint64_t>(groesse, anfang + x.fachbereich);
    size_t saetze = 0;
    for (const Fachstueck& s : fach) saetze += x.stueckbytes(s);
    std::vector<std::byte> inhalt(saetze), kurz;
    bool ganz = true;
    x.bloecke(fach, [&](const Fachstueck& s, size_t, std::span<std::byte> block, size_t stelle) {
        uint64_t form = 0, laenge = 0;
        if (!ganz || !l.zahl(form, 1) || !l.zahl(laenge, 4) || form > 1 || (form == 0 ? laenge != block.size() : laenge >= block.size()) ||
            laenge > ende - l.stelle()) {
            ganz = false;
            return;
        }
        const auto ziel = std::span(inhalt).subspan(stelle, block.size());
        if (form == 0) {
            journalbereichlesen(fd, l.stelle(), ziel, pfad);
        } else {
            kurz.resize(laenge);
            journalbereichlesen(fd, l.stelle(), kurz, pfad);
            ganz = satzfolgeentdichten(kurz, x.satzlaenge(s), ziel);
        }
        l.ueberspringen(laenge);
    });
    if (!ganz) return std::nullopt;
    // The prints of the compartments before it, and its own behind them.
    uint64_t anzahl = 0;
    if (!l.zahl(anzahl, 4) || anzahl != nummer) return std::nullopt;
    std::vector<Dateiabdruck> drucke;
    for (uint64_t i = 0; i <= anzahl; ++i) {
        Dateiabdruck d;
        if (!l.zahl(d.groesse, 8) || !l.zahl(d.pruefsumme, 8)) return std::nullopt;
        drucke.push_back(d);
    }
    Abdruckrechnung abdruck;
    abdruck.hinzufuegen(fachkopf(fach, nummer));
    abdruck.hinzufuegen(inhalt);
    abdruck.hinzufuegen(druckliste(std::span(drucke).first(nummer)));
    if (abdruck.ergebnis() != drucke.back()) return std::nullopt;
    x.gelesenedrucke[nummer] = std::move(drucke);
    x.gelesenesaetze[nummer] = std::move(inhalt);
    return nummer;
}

// The number of the compartment in room `bereich` of the journal, when it is whole and is the one
// the plan puts there; its print is taken block by block.
std::optional<size_t> fachlesen(Umzugslauf& x, int fd, uint64_t groesse, const fs::path& pfad, size_t bereich) {
    const uint64_t anfang = x.fachanfang + bereich * x.fachbereich;
    if (groesse < anfang + 8 + 8 + 4 + 16) return std::nullopt;
    Leser l(fd, anfang, std::min<uint64_t>(groesse, anfang + x.fachbereich), pfad);
    std::vector<std::byte> kennungbytes;
    uint64_t nummer = 0, stuecke = 0;
    if (!l.bytes(kennungbytes, sizeof(fachkennung)) || std::memcmp(kennungbytes.data(), fachkennung, sizeof(fachkennung)) != 0 ||
        !l.zahl(nummer, 8) || !l.zahl(stuecke, 4) || nummer >= x.plan.size() || nummer % 2 != bereich)
        return std::nullopt;
    const Fach& fach = x.plan[nummer];
    if (stuecke != fach.size()) return std::nullopt;
    for (const Fachstueck& s : fach) {
        uint64_t datei = 0, nach = 0, saetze = 0;
        if (!l.zahl(datei, 4) || !l.zahl(nach, 8) || !l.zahl(saetze, 8) || datei != s.datei || nach != s.nach || saetze != s.saetze)
            return std::nullopt;
    }
    if (x.kopf.fuenfte) return kurzfachlesen(x, fd, groesse, pfad, anfang, l, static_cast<size_t>(nummer));
    uint64_t laenge = l.stelle() - anfang;
    for (const Fachstueck& s : fach) laenge += x.stueckbytes(s);
    // The prints of the compartments before it, and its own behind them.
    std::vector<Dateiabdruck> drucke;
    if (x.kopf.vierte) {
        // A room written over only up to its records (a crash or a failure while the compartment
        // went down) ends before its list.
        if (anfang + laenge > groesse) return std::nullopt;
        Leser liste(fd, anfang + laenge, std::min<uint64_t>(groesse, anfang + x.fachbereich), pfad);
        uint64_t anzahl = 0;
        if (!liste.zahl(anzahl, 4) || anzahl != nummer) return std::nullopt;
        for (uint64_t i = 0; i <= anzahl; ++i) {
            Dateiabdruck d;
            if (!liste.zahl(d.groesse, 8) || !liste.zahl(d.pruefsumme, 8)) return std::nullopt;
            drucke.push_back(d);
        }
        laenge += 4 + 16 * anzahl;
    }
    if (anfang + laenge + 16 > groesse || !abdruckstimmt(fd, anfang, laenge, pfad)) return std::nullopt;
    if (x.kopf.vierte) x.gelesenedrucke[static_cast<size_t>(nummer)] = std::move(drucke);
    return static_cast<size_t>(nummer);
}

// Bytes of the records of compartment `j`, held whole in the journal, from `stelle` on among them:
// read from their room, or in the fifth form from its records as they came back.
void fachsaetzelesen(Umzugslauf& x, size_t j, size_t stelle, std::span<std::byte> ziel, int journal, const fs::path& journalpfad) {
    if (x.kopf.fuenfte) {
        const std::vector<std::byte>& saetze = x.gelesenesaetze.at(j);
        std::copy_n(saetze.begin() + static_cast<std::ptrdiff_t>(stelle), ziel.size(), ziel.begin());
        return;
    }
    // The compartment's records lie behind its head, piece after piece.
    journalbereichlesen(journal, x.stelle(j) + fachkopf(x.plan[j], j).size() + stelle, ziel, journalpfad);
}

// What a record the move writes holds: what the move found there, what it puts there, or a write
// of one of the two over the other cut off.
struct Satzbefund {
    bool alt = false, neu = false;
};

// Adds record `jetzt` to the evidence: `alt` none when the head does not know the old bytes.
void satzeinordnen(std::span<const std::byte> jetzt, std::optional<std::span<const std::byte>> alt, std::span<const std::byte> neu,
                   Satzbefund& befund, const std::string& datei, size_t nummer) {
    if (std::equal(jetzt.begin(), jetzt.end(), neu.begin(), neu.end())) {
        if (!alt || !std::equal(alt->begin(), alt->end(), neu.begin(), neu.end())) befund.neu = true;
        return;
    }
    // Old bytes unknown (a move of more than the head keeps, or a compartment gone): not new, so
    // counted as not yet written.
    if (!alt) {
        befund.alt = true;
        return;
    }
    const Satzvergleich v = satzvergleichen(jetzt, *alt, neu);
    if (v.wiealt) {
        befund.alt = true;
        return;
    }
    befund.alt = befund.neu = true;
    // A write cut off at one byte: the move caught in the middle, completed whatever became of the
    // stamp. A record changed since (a backup copied back by hand, a later entry) may share each of
    // its bytes with one of the two by chance, but hardly in that order.
    einschnittpruefen(v, datei, std::to_string(nummer), "Verschiebens");
}

// What the files hold of the move: each file's length, the records it sets, and every record the
// compartments the journal holds whole (`ganz`) write, against what the move found there and what
// it puts there. A record in a third state throws `Journalunpassend`.
Dateilage umzuglage(Umzugslauf& x, const std::vector<size_t>& ganz, int journal, const fs::path& journalpfad) {
    const Umzugskopf& kopf = x.kopf;
    std::vector<Satzbefund> befunde(kopf.umzuege.size());
    for (size_t i = 0; i < kopf.umzuege.size(); ++i) {
        const Satzumzug& u = kopf.umzuege[i];
        const uint64_t laenge = dateilaenge(u.pfad).value_or(0), alt = kopf.altsaetze[i] * u.satzlaenge,
                       neu = uint64_t{u.neusaetze} * u.satzlaenge;
        if (alt != neu) {
            if (laenge == alt) befunde[i].alt = true;
            else if (laenge == neu) befunde[i].neu = true;
            else befunde[i].alt = befunde[i].neu = true;
        }
        std::vector<std::byte> jetzt(u.satzlaenge);
        const std::vector<std::byte> leer(u.satzlaenge);
        // A file the move only sets a record of (where the clerk stands) must hold the old or the
        // new bytes, but tells nothing of how far the move went: its record may equal the new one
        // by chance beside case files restored from a backup.
        Satzbefund nebenbei;
        Satzbefund& befund = u.laeufe.empty() && alt == neu ? nebenbei : befunde[i];
        for (const auto& [nummer, satz] : u.saetze) {
            x.dateien[i]->bereichlesen(nummer, jetzt);
            std::optional<std::span<const std::byte>> altsatz;
            if (nummer > kopf.altsaetze[i]) altsatz = std::span<const std::byte>(leer);
            else if (const auto a = kopf.altesaetze[i].find(nummer); a != kopf.altesaetze[i].end()) altsatz = std::span<const std::byte>(a->second);
            satzeinordnen(jetzt, altsatz, satz, befund, u.pfad.filename().string(), nummer);
        }
    }
    // Which compartment held whole keeps the old bytes of record `nummer` of file `datei`, as the
    // source of a piece, and where among its records.
    const auto quellstelle = [&](size_t datei, size_t nummer) -> std::optional<std::pair<size_t, size_t>> {
        for (size_t j : ganz) {
            size_t stelle = 0;
            for (const Fachstueck& s : x.plan[j]) {
                if (s.datei == datei && nummer >= s.von && nummer - s.von < s.saetze)
                    return std::pair(j, stelle + (nummer - s.von) * x.satzlaenge(s));
                stelle += x.stueckbytes(s);
            }
        }
        return std::nullopt;
    };
    for (size_t j : ganz) {
        x.bloecke(x.plan[j], [&](const Fachstueck& s, size_t k, std::span<std::byte> block, size_t stelle) {
            const size_t laenge = x.satzlaenge(s), anzahl = block.size() / laenge;
            const Satzumzug& u = kopf.umzuege[s.datei];
            fachsaetzelesen(x, j, stelle, block, journal, journalpfad);
            std::vector<std::byte> jetzt(block.size()), alt(laenge);
            x.dateien[s.datei]->bereichlesen(s.nach + k, jetzt);
            for (size_t n = 0; n < anzahl; ++n) {
                const size_t nummer = s.nach + k + n;
                std::optional<std::span<const std::byte>> altsatz;
                if (const auto a = kopf.altesaetze[s.datei].find(nummer); a != kopf.altesaetze[s.datei].end()) {
                    altsatz = std::span<const std::byte>(a->second);
                } else if (const auto q = quellstelle(s.datei, nummer)) {
                    fachsaetzelesen(x, q->first, q->second, alt, journal, journalpfad);
                    altsatz = std::span<const std::byte>(alt);
                }
                satzeinordnen(std::span(jetzt).subspan(n * laenge, laenge), altsatz, std::span(block).subspan(n * laenge, laenge),
                              befunde[s.datei], u.pfad.filename().string(), nummer);
            }
        });
    }
    // The compartments before the first one held: forced in place before its room was written, so
    // each holds what it moved, whole, which the prints the first one holds tell.
    if (!ganz.empty() && ganz.front() > 0 && kopf.vierte) {
        const std::vector<Dateiabdruck>& drucke = x.gelesenedrucke.at(ganz.front());
        for (size_t i = 0; i < ganz.front(); ++i) {
            Abdruckrechnung abdruck;
            abdruck.hinzufuegen(fachkopf(x.plan[i], i));
            std::string erste;
            x.bloecke(x.plan[i], [&](const Fachstueck& s, size_t k, std::span<std::byte> block, size_t) {
                x.dateien[s.datei]->bereichlesen(s.nach + k, block);
                abdruck.hinzufuegen(block);
                if (erste.empty()) erste = kopf.umzuege[s.datei].pfad.filename().string();
            });
            abdruck.hinzufuegen(druckliste(std::span(drucke).first(i)));
            if (abdruck.ergebnis() != drucke[i])
                throw Journalunpassend(erste, "die schon verschobenen Datensätze sind nicht die, die der Vorgang verschoben hat", false);
        }
    }
    bool alt = false, neu = false;
    for (const Satzbefund& b : befunde) {
        alt = alt || b.alt;
        neu = neu || b.neu;
    }
    if (alt && neu) return Dateilage::waehrend;
    // Compartments written over already: the move had begun; compartments still to come: it had
    // not ended.
    const bool begonnen = neu || (!ganz.empty() && ganz.front() > 0);
    const bool zuende = ganz.empty() || ganz.back() + 1 == x.plan.size();
    if (!begonnen) return Dateilage::vorher;
    return neu && zuende ? Dateilage::nachher : Dateilage::waehrend;
}

}  // namespace

// Completes the move a journal of the folder holds: the compartments it holds whole are written
// in place again (the last one and the one before, whose records may not all be on the disk), and
// the move goes on behind them. False when the journal is not a move's whole head: nothing of the
// move was written then.
bool umzugvollenden(const fs::path& ordner, const fs::path& journalpfad) {
    uint64_t groesse = 0;
    const Journalhandle handle = journaloeffnen(journalpfad, true, groesse);
    const auto kopf = umzugskopflesen(ordner, handle.fd(), groesse, journalpfad);
    if (!kopf) return false;
    const Stempelbefund befund = stempellesen(ordner);
    if (!kopf->vierte) {
        // An earlier release's journal: its records can be told only in part, the state by the stamp.
        switch (stempellage(kopf->wechsel, befund)) {
            case Stempellage::fremd:
                // The first file that does not fit is named where there is one: it tells the clerk more.
                umzugpassend(*kopf);
                throw Journalunpassend(ordnerstempelname, stempelgrund(), false);
            case Stempellage::nachher:
                // Moved whole before the crash that came ahead of the journal's removal: nothing is
                // written. Files that do not hold the move's end are not the files it completed.
                if (!umzugnachher(*kopf))
                    throw Journalunpassend(ordnerstempelname,
                                           "der Ordner hat den Stand nach dem Verschieben, seine Dateien aber nicht", false);
                return true;
            case Stempellage::vorher:
                break;
        }
    }
    umzugpassend(*kopf);
    Umzugslauf x(*kopf);
    std::vector<size_t> ganz;
    for (size_t bereich = 0; bereich < 2; ++bereich)
        if (const auto j = fachlesen(x, handle.fd(), groesse, journalpfad, bereich)) ganz.push_back(*j);
    std::sort(ganz.begin(), ganz.end());
    // The move goes on with the prints of the compartments so far.
    if (kopf->vierte && !ganz.empty()) x.fachdrucke = x.gelesenedrucke.at(ganz.back());
    if (kopf->vierte) {
        // The files decide before the stamp: every record the start would write holds what the move
        // found there or what it puts there, or the journal does not belong here.
        const Dateilage lage = umzuglage(x, ganz, handle.fd(), journalpfad);
        switch (journalentscheiden(lage, kopf->wechsel, befund)) {
            case Journalentscheid::beiseite:
                throw Journalunpassend(ordnerstempelname, stempelgrund(lage), false);
            case Journalentscheid::erledigt:
                if (kopf->wechsel.nachher && befund.lesbar && befund.stempel != *kopf->wechsel.nachher)
                    stempelschreiben(ordner, *kopf->wechsel.nachher);
                return true;
            case Journalentscheid::ausfuehren:
                break;
        }
    }
    for (size_t j : ganz)
        fachschreiben(x, x.plan[j], [&](const Fachstueck&, size_t, std::span<std::byte> block, size_t stelle) {
            fachsaetzelesen(x, j, stelle, block, handle.fd(), journalpfad);
        });
    for (size_t i = 0; i < x.dateien.size(); ++i) x.sichern(i);
    faecherfuehren(x, handle.fd(), journalpfad, ganz.empty() ? 0 : ganz.back() + 1, false);
    return true;
}

bool istumzugsjournal(const fs::path& journalpfad) {
    dateiaufruf(Dateiaufruf::lesen, journalpfad);
    const int fd = ::open(journalpfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::array<char, sizeof(umzugskennung)> kopf{};
    const ssize_t n = ::pread(fd, kopf.data(), kopf.size(), 0);
    ::close(fd);
    return n == static_cast<ssize_t>(kopf.size()) && (std::memcmp(kopf.data(), umzugskennung, kopf.size()) == 0 ||
                                                        std::memcmp(kopf.data(), umzugskennungfuenfte, kopf.size()) == 0 ||
                                                        std::memcmp(kopf.data(), umzugskennungvierte, kopf.size()) == 0 ||
                                                        std::memcmp(kopf.data(), umzugskennungdritte, kopf.size()) == 0 ||
                                                        std::memcmp(kopf.data(), umzugskennungerste, kopf.size()) == 0);
}

}  // namespace satzjournale

using namespace satzjournale;

size_t umzugsfachbytes = size_t{32} << 20;
bool umzugskurzform = true;

bool satzumzugmoeglich() { return !Satzaufschub::offen() && !arbeitsfassungenoffen(); }

void satzjournale::umzugschreiben(const std::vector<Satzumzug>& umzuege, std::span<Satzdatei* const> dateien, Abschluss abschliessen) {
    if (!satzumzugmoeglich()) throw std::logic_error("Satzumzug innerhalb eines anderen Vorgangs");
    const fs::path ordner = benutzerpfad();
    const fs::path journalpfad = ordner / satzjournalname;
    const bool entwertet = frueherenvorgangerledigen(ordner, journalpfad, abschliessen);
    // The state the move is made on; a stamp that cannot be written in place (damaged, a link, a
    // folder, read-only) is replaced by a fresh file first, before anything else is written.
    const Stempelbefund befund = stempelbereitstellen(ordner);
    Umzugskopf kopf;
    kopf.stempelordner = ordner;
    kopf.umzuege = umzuege;
    kopf.fachbytes = std::max(umzugsfachbytes, seitenbytes);
    kopf.vierte = true;
    kopf.fuenfte = umzugskurzform;
    size_t altesbudget = altesaetzebis;
    // Each file opened once for the whole move: the caller's handle, else one opened here that the
    // move then writes through.
    std::deque<Satzdatei> eigene;
    std::vector<Satzdatei*> offene(umzuege.size());
    for (size_t i = 0; i < umzuege.size(); ++i) {
        const Satzumzug& u = umzuege[i];
        offene[i] = i < dateien.size() && dateien[i] ? dateien[i] : &eigene.emplace_back(u.pfad, u.satzlaenge);
        offene[i]->eigenpruefen();
        kopf.altsaetze.push_back(offene[i]->satzanzahl());
        kopf.stiche.push_back(stichsaetzewaehlen(u, *offene[i], kopf.altsaetze.back()));
        kopf.altesaetze.push_back(altesaetzewaehlen(u, *offene[i], kopf.altsaetze.back(), altesbudget));
    }
    const std::vector<std::byte> kopfbytes = umzugskopfbilden(ordner, kopf, befund);
    kopf.laenge = kopfbytes.size();
    Journalhandle handle;
    bool unten = false, gestempelt = false;
    try {
        std::optional<Umzugslauf> x;
        x.emplace(kopf, offene);
        // The first compartment goes down with the head: a small move forces its journal once,
        // over the wiped journal an earlier change left under the name (whose name the folder's
        // disk holds already), or else beside it and renamed, with its folder.
        const auto erzeugen = [&](const Ausgabe& aus) {
            aus(kopfbytes);
            if (x->plan.empty()) return;
            aus(std::vector<std::byte>(x->fachanfang - kopfbytes.size()));
            fachfuellen(*x, 0, aus);
        };
        if (entwertet) {
            try {
                handle = journalueberschreiben(journalpfad, erzeugen);
            } catch (...) {
                // Whole but unconfirmed by the disk, it would complete at the next start a move the
                // clerk is told failed.
                try {
                    journalentfernen(journalpfad);
                } catch (const Dateifehler&) {
                    // The failure told is the first.
                }
                throw;
            }
            unten = true;
        } else {
            handle = danebenschreiben(journalpfad, erzeugen);
            unten = true;
            ordnersichern(ordner);
        }
        faecherfuehren(*x, handle.fd(), journalpfad, 0, !x->plan.empty());
        gestempelt = x->gestempelt;
        x.reset();
        // Where the folder's stamp was forced past the move with its files, the journal stays under
        // its name with its mark wiped, the wipe left to the cache: the next move or record change
        // writes its journal over it in place and forces that alone, instead of a new file placed
        // with its folder forced; one a power loss brings back whole finds the folder past its move,
        // as one whose removal did not reach the disk.
        bool entfernen = !gestempelt;
        if (gestempelt) {
            try {
                journalentwerten(journalpfad, handle, false);
            } catch (const Dateifehler&) {
                entfernen = true;
            }
        }
        if (entfernen) journalentfernen(journalpfad);
    } catch (...) {
        if (!unten) throw;
        // The move is made from here: what failed is tried once more from the journal, as a start
        // would; failing again, it waits for the files to be opened next, and the records in memory
        // are not stored over the files until then.
        const std::string grund = grundvon(std::current_exception());
        handle = Journalhandle();
        try {
            abschliessen(ordner);
            return;
        } catch (const std::exception& zweiter) {
            arbeitsstandverwerfen();
            liegengebliebenvormerken(ordner, abschliessen);
            throw Vorgangfestgeschrieben(grund + "\r" + zweiter.what() +
                              "\rDer Vorgang ist festgeschrieben, aber noch nicht in allen Dateien ausgeführt; das geschieht, "
                              "bevor die Dateien des Benutzerbereichs das nächste Mal geöffnet werden. Bitte wiederholen Sie "
                              "den Vorgang nicht.");
        }
    }
    // The stamp forced past the move: a journal that comes back after a power loss completes
    // nothing, and every other operation forces the folder before it moves the stamp on.
    if (gestempelt) return;
    try {
        ordnersichern(ordner);
    } catch (const Dateifehler& fehler) {
        entfernungunbestaetigt(journalpfad, handle, fehler.what());
    }
}

}  // namespace soldara
