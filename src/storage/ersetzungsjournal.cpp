#include "storage/ersetzungsjournal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <optional>

#include "common/dateisperren.h"
#include "storage/journalablage.h"
#include "storage/meldung.h"
#include "storage/ordnerstempel.h"

namespace soldara {

std::function<void(int)> ersetzungsunterbrechung;

namespace {

// The journal whose working versions `dateisuchen` hands out; one at a time.
Ersetzungsjournal* offenesjournal = nullptr;

fs::path neupfad(const fs::path& ziel) { return fs::path(ziel.string() + neufassungsendung); }
fs::path altpfad(const fs::path& ziel) { return fs::path(ziel.string() + altfassungsendung); }

bool endetmit(const std::string& name, const std::string& endung) {
    return name.size() > endung.size() && name.compare(name.size() - endung.size(), endung.size(), endung) == 0;
}

// New and old versions of a swap, and the temporary file of a single replacement
// ("<name>.neu.XXXXXX", the journal's own among them): what a crash may leave behind.
bool zwischendatei(const std::string& name) {
    if (endetmit(name, neufassungsendung) || endetmit(name, altfassungsendung)) return true;
    auto stelle = name.rfind(".neu.");
    return stelle != std::string::npos && stelle > 0 && name.size() - stelle == 11;
}

// A second name of the old file, so that a failed swap can put it back.
void zweitnamenanlegen(const fs::path& ziel) {
    fs::path alt = altpfad(ziel);
    dateiloeschen(alt);
    dateiaufruf(Dateiaufruf::umbenennen, alt);
    if (::link(ziel.c_str(), alt.c_str()) != 0)
        throw Dateifehler("Die Datei " + ziel.string() + " kann nicht für die Ersetzung vorbereitet werden (" +
                          std::strerror(errno) + ").");
}

bool gleicherdatentraeger(const fs::path& datei, const fs::path& ordner) {
    struct stat a{}, b{};
    return ::stat(datei.c_str(), &a) == 0 && ::stat(ordner.c_str(), &b) == 0 && a.st_dev == b.st_dev;
}

bool vorhanden(const fs::path& pfad) {
    std::error_code ec;
    return fs::exists(pfad, ec);
}

// The journal's form: its first line names it and the folder's stamp before and after the swap, its
// file lines follow, and its last line is the print of all before it. A journal of the first form (its
// file lines alone, as an earlier release wrote it) is carried out only in a folder without a stamp.
constexpr const char* journalkennung = "SOLDARA-ERSETZUNG\t2";

Dateiabdruck druckvon(std::span<const std::byte> bytes) {
    Abdruckrechnung abdruck;
    abdruck.hinzufuegen(bytes);
    return abdruck.ergebnis();
}

std::string abdrucktext(const Dateiabdruck& abdruck) {
    char zahlen[64];
    std::snprintf(zahlen, sizeof zahlen, "\t%llu\t%016llx", static_cast<unsigned long long>(abdruck.groesse),
                  static_cast<unsigned long long>(abdruck.pruefsumme));
    return zahlen;
}

// A journal line: the file's name ("-" before one the swap removes), then what the file must be
// for the line to apply: the new version's length and checksum, or those of the file to remove;
// for a new version also what the file it replaces is ("-" twice: there is none), so that a swap is
// carried out only over the files it was written for.
std::string journalzeile(const std::string& name, bool entfernen, const Dateiabdruck& abdruck,
                         const std::optional<Dateiabdruck>& ersetzt = std::nullopt, bool mitersetzt = false) {
    std::string zeile = (entfernen ? "-" : "") + name + abdrucktext(abdruck);
    if (mitersetzt) zeile += ersetzt ? abdrucktext(*ersetzt) : std::string("\t-\t-");
    return zeile + "\n";
}

// A new version written or moved here earlier in this operation, opened to force it to disk. It
// is never made anew: one that is gone was taken by someone else (another program's clean-up), and
// an empty file in its place would empty the file it replaces.
void fassungoeffnen(std::vector<Satzdatei>& dateien, const fs::path& neu) {
    if (!vorhanden(neu))
        throw Dateifehler("Die vorbereitete neue Fassung " + neu.string() + " ist verschwunden, bevor sie an ihren Platz kam; "
                          "es wurde nichts ersetzt, die bisherige Datei bleibt unverändert.");
    dateien.emplace_back();
    dateien.back().lesendoeffnen(neu, 1);
}

struct Journaleintrag {
    std::string name;
    bool entfernen = false;
    Dateiabdruck abdruck;
    bool mitersetzt = false;             // the second form: what the file replaced was
    std::optional<Dateiabdruck> ersetzt;  // none: there was no file
};

std::optional<Dateiabdruck> abdrucklesen(const std::string& groesse, const std::string& summe) {
    if (groesse.empty() || groesse.size() > 19 || summe.size() != 16 || groesse.find_first_not_of("0123456789") != std::string::npos ||
        summe.find_first_not_of("0123456789abcdef") != std::string::npos)
        return std::nullopt;
    return Dateiabdruck{std::stoull(groesse), std::stoull(summe, nullptr, 16)};
}

std::optional<Journaleintrag> journalzeilelesen(const std::string& zeile);

// A line of the second form: a new version's line ends with what the file it replaces was. Nothing
// for a line that is not one.
std::optional<Journaleintrag> journalzeilelesenzweite(const std::string& zeile) {
    if (!zeile.empty() && zeile[0] == '-') return journalzeilelesen(zeile);
    std::vector<size_t> tabs;
    for (size_t stelle = zeile.size(); tabs.size() < 4;) {
        const auto t = stelle == 0 ? std::string::npos : zeile.rfind('\t', stelle - 1);
        if (t == std::string::npos || t == 0) return std::nullopt;
        tabs.push_back(t);
        stelle = t;
    }
    auto e = journalzeilelesen(zeile.substr(0, tabs[1]));
    if (!e) return std::nullopt;
    e->mitersetzt = true;
    const std::string groesse = zeile.substr(tabs[1] + 1, tabs[0] - tabs[1] - 1), summe = zeile.substr(tabs[0] + 1);
    if (groesse == "-" && summe == "-") return e;
    e->ersetzt = abdrucklesen(groesse, summe);
    if (!e->ersetzt) return std::nullopt;
    return e;
}

// Nothing for a line that is not one of ours (an older journal's bare name among them).
std::optional<Journaleintrag> journalzeilelesen(const std::string& zeile) {
    const auto zweites = zeile.rfind('\t');
    if (zweites == std::string::npos || zweites == 0) return std::nullopt;
    const auto erstes = zeile.rfind('\t', zweites - 1);
    if (erstes == std::string::npos) return std::nullopt;
    Journaleintrag e;
    e.name = zeile.substr(0, erstes);
    e.entfernen = !e.name.empty() && e.name[0] == '-';
    if (e.entfernen) e.name.erase(0, 1);
    const std::string groesse = zeile.substr(erstes + 1, zweites - erstes - 1);
    const std::string summe = zeile.substr(zweites + 1);
    if (groesse.empty() || groesse.size() > 19 || summe.size() != 16 ||
        groesse.find_first_not_of("0123456789") != std::string::npos ||
        summe.find_first_not_of("0123456789abcdef") != std::string::npos)
        return std::nullopt;
    e.abdruck.groesse = std::stoull(groesse);
    e.abdruck.pruefsumme = std::stoull(summe, nullptr, 16);
    return e;
}

}  // namespace

Ersetzungsjournal::Ersetzungsjournal(fs::path ordner) : ordner_(std::move(ordner)) {
    // What an earlier operation left to be done here goes first; a journal still lying here belongs
    // to an earlier, interrupted swap: it is finished before this one begins.
    ausstehendesnachholen(ordner_);
    ersetzungenabschliessen(ordner_);
}

Ersetzungsjournal::~Ersetzungsjournal() {
    vorausgesichert_.clear();
    dateien_.clear();
    for (auto& b : bloecke_) b->abloesen();
    bloecke_.clear();
    if (offenesjournal == this) {
        offenesjournal = nullptr;
        arbeitsfassungenoffen(false);
    }
    // Once the journal is down, the new versions are part of a swap the next start completes.
    if (journalgeschrieben_ || vollzogen_) return;
    for (const auto& [ziel, neu] : paare_) {
        if (!neu.empty()) dateiloeschenversuchen(neu);
        dateiloeschenversuchen(altpfad(ziel));
    }
}

Satzdatei& Ersetzungsjournal::neuefassung(const fs::path& ziel, size_t satzlaenge) {
    fs::path neu = neupfad(ziel);
    // Created fresh: a leftover of an earlier run must not lend its records to the new version.
    dateiloeschen(neu);
    paare_.emplace_back(ziel, neu);
    dateien_.emplace_back(neu, satzlaenge);
    return dateien_.back();
}

void Ersetzungsjournal::inhaltvorbereiten(const fs::path& ziel, std::span<const std::byte> inhalt) {
    const std::span<const std::byte> stueck[] = {inhalt};
    stueckevorbereiten(ziel, std::max<size_t>(1, inhalt.size()), stueck);
}

void Ersetzungsjournal::stueckevorbereiten(const fs::path& ziel, size_t satzlaenge,
                                           std::span<const std::span<const std::byte>> stuecke,
                                           std::optional<std::span<const std::byte>> alt) {
    // The prints from the bytes in hand, so that the journal reads neither the new version back nor
    // the file it replaces: the new one from the pieces, the old one from the bytes the caller read
    // to make them. Each is one chain of multiplications, as long as copying the bytes into the
    // file: for a large file they are taken by the helpers kept for forcing files while this thread
    // writes. They only read the pieces, which stay as they are until the call returns.
    Dateiabdruck neudruck, altdruck;
    const std::function<void()> drucke[] = {
        [&] {
            Abdruckrechnung rechnung;
            for (std::span<const std::byte> s : stuecke) rechnung.hinzufuegen(s);
            neudruck = rechnung.ergebnis();
        },
        [&] {
            if (!alt) return;
            Abdruckrechnung rechnung;
            rechnung.hinzufuegen(*alt);
            altdruck = rechnung.ergebnis();
        },
    };
    size_t gesamt = 0;
    for (std::span<const std::byte> s : stuecke) gesamt += s.size();
    constexpr size_t nebenherab = size_t{128} << 10;
    Satzdatei& neu = neuefassung(ziel, satzlaenge);
    const auto schreiben = [&] {
        size_t nummer = 1;
        for (std::span<const std::byte> s : stuecke) {
            if (s.empty()) continue;
            neu.bereichschreiben(nummer, s);
            nummer += s.size() / satzlaenge;
        }
    };
    if (gesamt >= nebenherab) {
        nebenherausfuehren(schreiben, drucke);
    } else {
        schreiben();
        for (const auto& drucken : drucke) drucken();
    }
    abdruecke_.emplace_back(neupfad(ziel), neudruck);
    if (alt) ersetztabdruck(ziel, altdruck);
    // Forced now, on a kept thread, while the caller reads and writes its next files: forced all at
    // once before the swap, the new versions kept the disk busy for as long again after the last was
    // written (a hint to write them back early did not make the disk start).
    vorausgesichert_.emplace_back(&neu, neu.nebenhersichern());
}

void Ersetzungsjournal::ersetztabdruck(const fs::path& ziel, const Dateiabdruck& abdruck) {
    std::erase_if(altabdruecke_, [&](const auto& a) { return a.first == ziel; });
    altabdruecke_.emplace_back(ziel, abdruck);
}

void Ersetzungsjournal::kopievorbereiten(const fs::path& ziel, const fs::path& quelle) {
    fs::path neu = neupfad(ziel);
    dateiloeschen(neu);
    paare_.emplace_back(ziel, neu);
    dateikopieren(quelle, neu);
}

void Ersetzungsjournal::verschiebenvorbereiten(const fs::path& ziel, const fs::path& quelle) {
    fs::path neu = neupfad(ziel);
    dateiloeschen(neu);
    paare_.emplace_back(ziel, neu);
    // Either way forced to disk with the other new versions, before the journal that makes it
    // valid; until then a crash leaves it as a leftover the next start removes.
    if (gleicherdatentraeger(quelle, ordner_))
        dateiumbenennen(quelle, neu);
    else
        dateikopierenungesichert(quelle, neu);
    verschoben_.push_back(neu);
}

void Ersetzungsjournal::entfernenvorbereiten(const fs::path& ziel) { paare_.emplace_back(ziel, fs::path()); }

void Ersetzungsjournal::arbeitsfassungbeginnen(const fs::path& ziel, const std::function<void(const fs::path& neu)>& anlegen) {
    if (offenesjournal && offenesjournal != this)
        throw Dateifehler("Es wird bereits eine Änderung des Ordners " + ordner_.string() + " vorbereitet.");
    // Already a working version of this operation (an inner step asking for its files again).
    const std::string name = ziel.string();
    if (hatarbeitsfassung(ziel) || (endetmit(name, neufassungsendung) && hatarbeitsfassung(name.substr(0, name.size() - 4))))
        return;
    fs::path neu = neupfad(ziel);
    dateiloeschen(neu);
    paare_.emplace_back(ziel, neu);
    // Not forced to disk here: vollziehen() forces every working version before the journal
    // that lets it take effect is written, and a working version without a journal is discarded.
    anlegen(neu);
    arbeitsfassungen_.push_back(ziel);
    offenesjournal = this;
    arbeitsfassungenoffen(true);
}

void Ersetzungsjournal::arbeitsfassung(const fs::path& ziel) {
    arbeitsfassungbeginnen(ziel, [&](const fs::path& neu) {
        // The print of the file replaced from the bytes copied: the swap need not read it again.
        if (vorhanden(ziel))
            ersetztabdruck(ziel, dateikopierenungesichert(ziel, neu));
        else
            Satzdatei(neu, 1);
    });
}

void Ersetzungsjournal::blockfassung(const fs::path& ziel, size_t blockbytes) {
    arbeitsfassungbeginnen(ziel, [&](const fs::path& neu) {
        bloecke_.push_back(std::make_shared<Blockfassung>(neu, ziel, blockbytes));
    });
}

void Ersetzungsjournal::vollziehen() {
    // Working versions written in blocks get their last block and the old records behind it; their
    // prints come from the bytes as written, so that the journal need not read them back.
    // One whose every byte is still its file's is that file: left as it is, not written again.
    std::vector<std::pair<fs::path, Dateiabdruck>> abdruecke = std::move(abdruecke_);
    // The prints of the files they replace, likewise from the old bytes as they were read, by new version.
    std::vector<std::pair<fs::path, Dateiabdruck>> blockaltdruecke;
    std::vector<fs::path> unveraendert;
    for (auto& b : bloecke_) {
        if (b->unveraendert()) {
            b->abloesen();
            unveraendert.push_back(b->pfad());
            continue;
        }
        if (auto abdruck = b->abschliessen()) abdruecke.emplace_back(b->pfad(), *abdruck);
        if (auto alt = b->altabdruck()) blockaltdruecke.emplace_back(b->pfad(), *alt);
    }
    bloecke_.clear();
    if (offenesjournal == this) {
        offenesjournal = nullptr;
        arbeitsfassungenoffen(false);
    }
    // Working versions were written in place by other handles. One of a file that did not exist
    // and received nothing is no new file, nor is one left unchanged: both drop out of the swap.
    std::vector<Satzdatei> arbeit;
    for (const fs::path& ziel : arbeitsfassungen_) {
        fs::path neu = neupfad(ziel);
        std::error_code ec;
        if (std::ranges::find(unveraendert, neu) != unveraendert.end() ||
            (!vorhanden(ziel) && fs::file_size(neu, ec) == 0 && !ec)) {
            dateiloeschen(neu);
            std::erase_if(paare_, [&](const auto& paar) { return paar.first == ziel; });
            continue;
        }
        fassungoeffnen(arbeit, neu);
    }
    for (const fs::path& neu : verschoben_) fassungoeffnen(arbeit, neu);
    // A new version replaces its file with the mode the user gave that file.
    for (const auto& [ziel, neu] : paare_)
        if (!neu.empty()) modusuebernehmen(neu, ziel);
    if (paare_.empty()) {
        for (auto& datei : dateien_) {
            datei.sichern();
            datei.schliessen();
        }
        for (auto& datei : arbeit) datei.sichern();
        vollzogen_ = true;
        return;
    }
    // The folder's stamp moves with the swap: its file is one more new version, renamed last, so
    // that the stamp after the swap stands only once every file does. A swap that brings a stamp of
    // its own (a backup restored) moves that one on: the restored files are a state of their own,
    // on which no journal of the state saved nor of the state replaced is ever carried out.
    const fs::path stempelziel = ordner_ / ordnerstempelname;
    const Stempelbefund befund = stempelbereitstellen(ordner_);
    Stempelbefund basis = befund;
    for (auto paar = paare_.begin(); paar != paare_.end(); ++paar) {
        if (paar->first != stempelziel) continue;
        if (!paar->second.empty()) {
            const Stempelbefund mitgebracht = stempeldateilesen(paar->second);
            if (mitgebracht.vorhanden) basis = mitgebracht;
            dateiloeschen(paar->second);
        }
        paare_.erase(paar);
        break;
    }
    // One line per file with what it must be, so that a start replays a line only onto the very
    // file it was written for: a damaged or foreign journal touches nothing. Each line holds the
    // print of the new version and of the file it replaces. Both are known from the bytes the
    // operation wrote and read (a file rebuilt from its old bytes, a working version written in
    // blocks); only the others are read here, side by side on the helpers kept for forcing files.
    // A print known is taken only while the file still has the length it was taken at.
    const auto bekannt = [](const std::vector<std::pair<fs::path, Dateiabdruck>>& drucke, const fs::path& pfad,
                            const fs::path& datei) -> std::optional<Dateiabdruck> {
        const auto d = std::find_if(drucke.begin(), drucke.end(), [&](const auto& a) { return a.first == pfad; });
        std::error_code ec;
        if (d == drucke.end() || fs::file_size(datei, ec) != d->second.groesse || ec) return std::nullopt;
        return d->second;
    };
    std::vector<bool> hattealt;
    std::vector<std::optional<Dateiabdruck>> neudrucke(paare_.size()), ersetzt(paare_.size());
    std::vector<std::function<void()>> lesen;
    for (size_t i = 0; i < paare_.size(); ++i) {
        const auto& [ziel, neu] = paare_[i];
        hattealt.push_back(vorhanden(ziel));
        if (!neu.empty()) {
            neudrucke[i] = bekannt(abdruecke, neu, neu);
            if (!neudrucke[i]) lesen.push_back([&, i] { neudrucke[i] = dateiabdruck(paare_[i].second); });
        }
        if (!hattealt[i]) continue;
        ersetzt[i] = bekannt(altabdruecke_, ziel, ziel);
        if (!ersetzt[i] && !neu.empty()) ersetzt[i] = bekannt(blockaltdruecke, neu, ziel);
        if (!ersetzt[i]) lesen.push_back([&, i] { ersetzt[i] = dateiabdruck(paare_[i].first); });
    }
    nebenherausfuehren([] {}, lesen);
    std::string neuzeilen;
    for (size_t i = 0; i < paare_.size(); ++i)
        if (!paare_[i].second.empty()) neuzeilen += paare_[i].first.filename().string() + abdrucktext(*neudrucke[i]) + "\n";
    Stempelwechsel wechsel;
    Satzdatei stempelneu;
    if (basis.vorhanden) {
        wechsel.nachher = stempelwechsel(basis, std::as_bytes(std::span(neuzeilen.data(), neuzeilen.size()))).nachher;
        if (befund.lesbar) wechsel.vorher = befund.stempel;
        const fs::path neu = neupfad(stempelziel);
        dateiloeschen(neu);
        stempelneu.oeffnen(neu, stempeldateibytes);
        stempelneu.schreiben(1, stempelkodieren(*wechsel.nachher));
        if (befund.vorhanden) modusuebernehmen(neu, stempelziel);
        paare_.emplace_back(stempelziel, neu);
        hattealt.push_back(befund.vorhanden);
        neudrucke.push_back(druckvon(stempelkodieren(*wechsel.nachher)));
        ersetzt.push_back(befund.vorhanden ? std::optional(dateiabdruck(stempelziel)) : std::nullopt);
    }
    // Every new version to the disk, forced side by side: the disk serves them together. Those
    // forced as they were written are only waited for.
    for (auto& [datei, sicherung] : vorausgesichert_) sicherung.abwarten();
    std::vector<Dateiabschluss> sichern;
    for (auto& datei : dateien_)
        if (std::ranges::find(vorausgesichert_, &datei, [](const auto& v) { return v.first; }) == vorausgesichert_.end())
            sichern.push_back({&datei, std::nullopt});
    for (auto& datei : arbeit) sichern.push_back({&datei, std::nullopt});
    if (stempelneu.offen()) sichern.push_back({&stempelneu, std::nullopt});
    for (const Dateiabschluss& a : sichern) a.datei->rueckschreibenanstossen();
    dateienabschliessen(sichern);
    for (auto& datei : dateien_) datei.schliessen();
    stempelneu.schliessen();
    arbeit.clear();
    for (size_t i = 0; i < paare_.size(); ++i)
        if (hattealt[i]) zweitnamenanlegen(paare_[i].first);
    ordnersichern(ordner_);
    if (ersetzungsunterbrechung) ersetzungsunterbrechung(1);
    std::string text = std::string(journalkennung) + "\t" + stempeltext(wechsel.vorher) + "\t" + stempeltext(wechsel.nachher) + "\n";
    for (size_t i = 0; i < paare_.size(); ++i) {
        const auto& [ziel, neu] = paare_[i];
        if (neu.empty() && !hattealt[i]) continue;  // nothing to remove
        if (neu.empty())
            text += journalzeile(ziel.filename().string(), true, *ersetzt[i]);
        else
            text += journalzeile(ziel.filename().string(), false, *neudrucke[i], ersetzt[i], true);
    }
    // The print of the whole, so that a journal cut short anywhere is never carried out in part.
    text += "#" + abdrucktext(druckvon(std::as_bytes(std::span(text.data(), text.size())))) + "\n";
    try {
        dateiersetzen(ordner_ / journalname, std::as_bytes(std::span(text.data(), text.size())));
    } catch (...) {
        // The journal may stand under its name already (its folder would not flush): without it the
        // swap has not begun, and the destructor removes the new versions it names. A journal that
        // cannot be removed keeps them for the next start, which completes the swap whole.
        try {
            dateiloeschen(ordner_ / journalname);
        } catch (...) {
            journalgeschrieben_ = true;
        }
        throw;
    }
    journalgeschrieben_ = true;
    if (ersetzungsunterbrechung) ersetzungsunterbrechung(2);
    size_t umbenannt = 0;
    try {
        for (; umbenannt < paare_.size(); ++umbenannt) {
            const auto& [ziel, neu] = paare_[umbenannt];
            if (neu.empty())
                dateiloeschen(ziel);
            else
                dateiumbenennen(neu, ziel);
        }
    } catch (...) {
        // The program still runs: put the old files back, so that the failure changes nothing. Should
        // that fail too, the journal stays and the next start completes the swap instead.
        try {
            for (size_t i = 0; i < umbenannt; ++i) {
                const fs::path& ziel = paare_[i].first;
                if (hattealt[i])
                    dateiumbenennen(altpfad(ziel), ziel);
                else
                    dateiloeschen(ziel);
            }
            for (size_t i = umbenannt; i < paare_.size(); ++i)
                if (!paare_[i].second.empty()) dateiloeschen(paare_[i].second);
            ordnersichern(ordner_);
            dateiloeschen(ordner_ / journalname);
            ordnersichern(ordner_);
            journalgeschrieben_ = false;
            for (size_t i = 0; i < paare_.size(); ++i)
                if (hattealt[i]) dateiloeschenversuchen(altpfad(paare_[i].first));
        } catch (...) {
        }
        throw;
    }
    vollzogen_ = true;
    // A journal that stays is harmless: the next start finds every new version in place.
    nachdemtausch(
        [&] {
            ordnersichern(ordner_);
            dateiloeschen(ordner_ / journalname);
            ordnersichern(ordner_);
        },
        false);
    for (const auto& [ziel, neu] : paare_) dateiloeschennebenher(altpfad(ziel));
}

bool nachdemtausch(const std::function<void()>& schritt, bool arbeitsstandbetroffen) {
    try {
        schritt();
        return true;
    } catch (const std::exception& fehler) {
        // Whatever the step left in memory (a month of the files before, a case of another number,
        // a month half loaded from files that did not open) is not stored: the operation's end
        // loads it again from the files.
        if (arbeitsstandbetroffen) arbeitsstandverwerfen();
        meldungzeigen("Der Vorgang ist abgeschlossen, alle Daten sind gespeichert. Nur das Aufräumen danach ist "
                      "fehlgeschlagen:\r" + std::string(fehler.what()) +
                      "\r\rBitte wiederholen Sie den Vorgang nicht. Prüfen Sie, ob der Datenträger voll oder "
                      "schreibgeschützt ist.",
                      "Vorgang abgeschlossen", Knoepfe::ok, Symbol::ausruf);
        return false;
    }
}

std::optional<fs::path> arbeitsfassungsuchen(const fs::path& ziel) {
    if (!offenesjournal || !offenesjournal->hatarbeitsfassung(ziel)) return std::nullopt;
    return neupfad(ziel);
}

Ersetzungsjournal* offenesarbeitsjournal() { return offenesjournal; }

bool arbeitsfassungenin(const fs::path& ordner) {
    std::error_code ec;
    return offenesjournal && fs::equivalent(offenesjournal->ordner(), ordner, ec);
}

void ersetzungenabschliessen(const fs::path& ordner) {
    std::error_code ec;
    if (!fs::is_directory(ordner, ec)) return;
    // The working versions of an operation in progress are no leftovers.
    if (arbeitsfassungenin(ordner)) return;
    fs::path journalpfad = ordner / journalname;
    if (vorhanden(journalpfad)) {
        dateiaufruf(Dateiaufruf::lesen, journalpfad);
        std::ifstream ein(journalpfad, std::ios::binary);
        if (!ein) throw Dateifehler("Das Journal " + journalpfad.string() + " kann nicht gelesen werden.");
        const std::string journal((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
        if (ein.bad()) throw Dateifehler("Das Journal " + journalpfad.string() + " kann nicht gelesen werden.");
        ein.close();
        // Every line is checked before the first rename: a journal of which one line does not fit
        // the files beside it (another folder's, a restored folder's, a damaged one) or their state
        // is carried out nowhere, never in part.
        struct Schritt {
            fs::path von, nach;  // a rename; `nach` empty: `von` is removed
        };
        std::vector<Schritt> schritte;
        std::optional<std::pair<std::string, std::string>> unpassend;  // the first file and why
        bool beschaedigt = false;
        bool gestempelt = false;  // the swap moves the folder's stamp
        std::vector<std::string> zeilen;
        for (size_t anfang = 0; anfang < journal.size();) {
            const size_t ende = journal.find('\n', anfang);
            zeilen.push_back(journal.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
            anfang = ende == std::string::npos ? journal.size() : ende + 1;
        }
        const std::string kennung = journalkennung;
        const bool zweite = journal.starts_with(kennung + "\t");
        if (zweite) {
            // Whole only with its last line, the print of all before it, behind a line end.
            const size_t schluss = journal.size() >= 2 ? journal.rfind('\n', journal.size() - 2) : std::string::npos;
            const std::string letzte = schluss == std::string::npos ? std::string() : journal.substr(schluss + 1);
            const auto druck = letzte.starts_with("#\t") && letzte.ends_with("\n") ? journalzeilelesen(letzte.substr(0, letzte.size() - 1))
                                                                                  : std::nullopt;
            if (!druck || druck->name != "#" || druck->abdruck != druckvon(std::as_bytes(std::span(journal.data(), schluss + 1))))
                unpassend.emplace("(Ende)", "das Journal ist nicht vollständig, sein Schluss fehlt oder passt nicht zum Inhalt");
            else
                zeilen.pop_back();
            beschaedigt = unpassend.has_value();
        } else if (journal.empty()) {
            unpassend.emplace("(Kopf)", "das Journal ist leer");
            beschaedigt = true;
        }
        Stempelwechsel wechsel;
        if (!unpassend && zweite) {
            const std::string kopf = zeilen.front();
            const auto trenner = kopf.rfind('\t');
            const auto erster = trenner == std::string::npos || trenner == 0 ? std::string::npos : kopf.rfind('\t', trenner - 1);
            if (erster != kennung.size() || !stempeltextlesen(kopf.substr(erster + 1, trenner - erster - 1), wechsel.vorher) ||
                !stempeltextlesen(kopf.substr(trenner + 1), wechsel.nachher)) {
                unpassend.emplace("(Kopf)", "der Stand des Ordners im Kopf ist unmöglich");
                beschaedigt = true;
            }
            zeilen.erase(zeilen.begin());
        }
        gestempelt = wechsel.nachher.has_value();
        // What the files hold of the swap, line by line: a file still to be renamed over the one it
        // replaces, or renamed already; any other file means the journal does not belong here. The
        // folder's stamp is no such file: its new version goes in where it is there, whatever lies
        // under its name.
        const fs::path stempelziel = ordner / ordnerstempelname;
        std::optional<Schritt> stempelschritt;
        bool alt = false, neu = false;
        for (size_t z = 0; !unpassend && z < zeilen.size(); ++z) {
            const std::string& zeile = zeilen[z];
            if (zeile.empty()) continue;
            const auto e = zweite ? journalzeilelesenzweite(zeile) : journalzeilelesen(zeile);
            // Only plain names of files in this folder: a damaged or foreign journal must not
            // touch files elsewhere ("../x", "/x").
            const fs::path eintrag(e ? e->name : std::string());
            if (!e || e->name.empty() || eintrag != eintrag.filename() || e->name == "." || e->name == ".." ||
                e->name.find('\0') != std::string::npos) {
                // The name the line gives, where it can be read; else the line itself.
                unpassend.emplace(e ? e->name : zeile, "diese Zeile nennt keine Datei des eigenen Ordners");
                beschaedigt = true;
                continue;
            }
            const fs::path ziel = ordner / e->name;
            if (ziel == stempelziel) {
                if (!e->entfernen && vorhanden(neupfad(ziel))) stempelschritt = Schritt{neupfad(ziel), ziel};
                continue;
            }
            if (e->entfernen) {
                if (!vorhanden(ziel)) {
                    neu = true;  // removed before the interruption
                } else if (dateiabdruck(ziel) == e->abdruck) {
                    alt = true;
                    schritte.push_back({ziel, {}});
                } else {
                    unpassend.emplace(e->name, "die Datei ist nicht die, die der Vorgang entfernen sollte");
                }
                continue;
            }
            const fs::path neufassung = neupfad(ziel);
            if (!vorhanden(neufassung)) {
                // Renamed before the interruption: the file must be that new version. In a folder
                // without a stamp a journal may have outlived its swap (its removal failed), and the
                // clerk worked on: nothing is left to do.
                if (vorhanden(ziel) && dateiabdruck(ziel) == e->abdruck)
                    neu = true;
                else if (gestempelt)
                    unpassend.emplace(e->name, "die Datei ist weder die, die der Vorgang ersetzen sollte, noch die neue Fassung");
                continue;
            }
            if (dateiabdruck(neufassung) != e->abdruck) {
                unpassend.emplace(e->name, "ihre neue Fassung ist nicht die, die der Vorgang geschrieben hat");
                continue;
            }
            // Not yet renamed: the file must still be the one the swap was written over.
            if (e->mitersetzt && (vorhanden(ziel) ? !e->ersetzt || dateiabdruck(ziel) != *e->ersetzt : e->ersetzt.has_value())) {
                unpassend.emplace(e->name, "die Datei ist nicht die, die der Vorgang ersetzen sollte");
                continue;
            }
            alt = true;
            schritte.push_back({neufassung, ziel});
        }
        if (!unpassend) {
            // The files decide before the stamp; only where they show none or all of the swap does
            // the stamp say whether this journal is the folder's own.
            const Dateilage lage = alt && neu ? Dateilage::waehrend : neu ? Dateilage::nachher : Dateilage::vorher;
            switch (journalentscheiden(lage, wechsel, stempellesen(ordner))) {
                case Journalentscheid::beiseite:
                    unpassend.emplace(ordnerstempelname, stempelgrund(lage));
                    break;
                case Journalentscheid::erledigt:
                    schritte.clear();
                    break;
                case Journalentscheid::ausfuehren:
                    break;
            }
        }
        if (unpassend) {
            journalbeiseitelegen(journalpfad, unpassend->first, unpassend->second, beschaedigt);
            return;
        }
        for (const Schritt& s : schritte) {
            if (s.nach.empty())
                dateiloeschen(s.von);
            else
                dateiumbenennen(s.von, s.nach);
        }
        // The stamp last, as the swap renames it. A folder in its place keeps it out: the new
        // version then goes with the leftovers, and the start tells the clerk what to mend.
        if (stempelschritt) {
            try {
                dateiumbenennen(stempelschritt->von, stempelschritt->nach);
            } catch (const Dateifehler&) {
            }
        }
        ordnersichern(ordner);
        dateiloeschen(journalpfad);
        ordnersichern(ordner);
    }
    // New versions no journal names never became part of a swap: the old files are whole. Second
    // names of old files are not needed once no journal is down.
    std::vector<fs::path> reste;
    for (const auto& eintrag : fs::directory_iterator(ordner, ec))
        if (eintrag.is_regular_file(ec) && zwischendatei(eintrag.path().filename().string())) reste.push_back(eintrag.path());
    for (const fs::path& rest : reste) dateiloeschen(rest);
}

}  // namespace soldara
