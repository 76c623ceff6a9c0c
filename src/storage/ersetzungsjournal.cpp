#include "storage/ersetzungsjournal.h"

#include <fstream>
#include <sstream>

namespace soldara {

std::function<void(int)> ersetzungsunterbrechung;

namespace {

fs::path neupfad(const fs::path& ziel) { return fs::path(ziel.string() + neufassungsendung); }

void umbenennen(const fs::path& von, const fs::path& nach) {
    std::error_code ec;
    fs::rename(von, nach, ec);
    if (ec)
        throw Dateifehler("Die Datei " + von.string() + " kann nicht in " + nach.filename().string() +
                          " umbenannt werden (" + ec.message() + ").");
}

}  // namespace

Ersetzungsjournal::Ersetzungsjournal(fs::path ordner) : ordner_(std::move(ordner)) {
    // A journal still lying here belongs to an earlier, interrupted swap: finish it first.
    journalabschliessen(ordner_);
}

Ersetzungsjournal::~Ersetzungsjournal() {
    dateien_.clear();
    // Once the journal is down, the new versions are part of a swap the next start completes.
    if (journalgeschrieben_ || vollzogen_) return;
    for (const auto& [ziel, neu] : paare_) {
        std::error_code ec;
        fs::remove(neu, ec);
    }
}

Satzdatei& Ersetzungsjournal::neuefassung(const fs::path& ziel, size_t satzlaenge) {
    fs::path neu = neupfad(ziel);
    // Created fresh: a leftover of an earlier run must not lend its records to the new version.
    std::error_code ec;
    fs::remove(neu, ec);
    if (ec) throw Dateifehler("Die alte Zwischendatei " + neu.string() + " kann nicht entfernt werden.");
    paare_.emplace_back(ziel, neu);
    dateien_.emplace_back(neu, satzlaenge);
    return dateien_.back();
}

void Ersetzungsjournal::kopievorbereiten(const fs::path& ziel, const fs::path& quelle) {
    fs::path neu = neupfad(ziel);
    std::error_code ec;
    fs::remove(neu, ec);
    paare_.emplace_back(ziel, neu);
    fs::copy_file(quelle, neu, fs::copy_options::overwrite_existing, ec);
    if (ec) throw Dateifehler("Die Datei " + quelle.string() + " kann nicht kopiert werden (" + ec.message() + ").");
    // Opened as records of one byte only to force the copy to disk with the others.
    dateien_.emplace_back(neu, 1);
}

void Ersetzungsjournal::vollziehen() {
    for (auto& datei : dateien_) {
        datei.sichern();
        datei.schliessen();
    }
    ordnersichern(ordner_);
    if (ersetzungsunterbrechung) ersetzungsunterbrechung(1);
    std::ostringstream journal;
    for (const auto& [ziel, neu] : paare_) journal << ziel.filename().string() << '\n';
    std::string text = journal.str();
    dateiersetzen(ordner_ / journalname, std::as_bytes(std::span(text.data(), text.size())));
    journalgeschrieben_ = true;
    if (ersetzungsunterbrechung) ersetzungsunterbrechung(2);
    for (const auto& [ziel, neu] : paare_) umbenennen(neu, ziel);
    ordnersichern(ordner_);
    std::error_code ec;
    fs::remove(ordner_ / journalname, ec);
    ordnersichern(ordner_);
    vollzogen_ = true;
}

void journalabschliessen(const fs::path& ordner) {
    std::error_code ec;
    if (!fs::is_directory(ordner, ec)) return;
    fs::path journalpfad = ordner / journalname;
    if (fs::exists(journalpfad, ec)) {
        std::ifstream ein(journalpfad);
        std::string name;
        while (std::getline(ein, name)) {
            // Only plain names of files in this folder: a damaged or foreign journal must not move
            // files elsewhere ("../x", "/x").
            const fs::path eintrag(name);
            if (name.empty() || eintrag != eintrag.filename() || name == "." || name == ".." ||
                name.find('\0') != std::string::npos)
                continue;
            fs::path ziel = ordner / name;
            fs::path neu = neupfad(ziel);
            // A name whose new version is gone was renamed before the interruption.
            if (fs::exists(neu, ec)) umbenennen(neu, ziel);
        }
        ordnersichern(ordner);
        fs::remove(journalpfad, ec);
        ordnersichern(ordner);
    }
    // New versions no journal names never became part of a swap: the old files are whole.
    for (const auto& eintrag : fs::directory_iterator(ordner, ec)) {
        std::string name = eintrag.path().filename().string();
        const std::string endung = neufassungsendung;
        if (eintrag.is_regular_file(ec) && name.size() > endung.size() &&
            name.compare(name.size() - endung.size(), endung.size(), endung) == 0)
            fs::remove(eintrag.path(), ec);
    }
}

}  // namespace soldara
