#include "storage/tresor.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "storage/einstellungen.h"
#include "storage/ersetzungsjournal.h"
#include "storage/fallbestand.h"
#include "storage/falldateien.h"
#include "storage/meldung.h"

namespace soldara {

std::string quellordner;
std::string zielordner;

namespace {

std::string klein(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool sicherungsname(const std::string& name) {
    static const std::regex falldatei("g20(0[4-9]|1[0-2])[ipr]\\.([1-9]|1[0-3])");
    static const std::regex begleiter("(urlaub|jda|bda|zuschl(ä|Ä)gea|zuschl(ä|Ä)geb|sv)\\.0(0[4-9]|1[0-2])");
    static const std::vector<std::string> feste = {"soldara11.vaa", "soldara11.vbb", "soldara11.vee", "soldara11.dim",
                                                   "kipausch.vee",  "sonderzahlung.vee", "jasoza.vee", "atv.vee",
                                                   "sunde.ttt",     "edz.ttt",       "besüg.ttt", "besÜg.ttt"};
    std::string k = klein(name);
    return std::regex_match(k, falldatei) || std::regex_match(k, begleiter) ||
           std::find(feste.begin(), feste.end(), k) != feste.end();
}

void markeanlegen(const fs::path& ordner) { Satzdatei(ordner / "soldara11.dim", einstellungssatzlaenge); }

void ordnerkopieren(const fs::path& quelle, const fs::path& ziel) {
    std::error_code ec;
    fs::create_directories(ziel, ec);
    if (ec) throw Dateifehler("Der Ordner " + ziel.string() + " kann nicht angelegt werden (" + ec.message() + ").");
    for (const fs::path& datei : sicherungsdateien(quelle)) {
        fs::copy_file(datei, ziel / datei.filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) throw Dateifehler("Die Datei " + datei.string() + " kann nicht gesichert werden (" + ec.message() + ").");
        Satzdatei(ziel / datei.filename(), 1).sichern();
    }
    ordnersichern(ziel);
}

void umbenennen(const fs::path& von, const fs::path& nach) {
    std::error_code ec;
    fs::rename(von, nach, ec);
    if (ec) throw Dateifehler("Der Ordner " + von.string() + " kann nicht umbenannt werden (" + ec.message() + ").");
}

}  // namespace

std::vector<fs::path> sicherungsdateien(const fs::path& ordner) {
    std::vector<fs::path> dateien;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(ordner, ec))
        if (e.is_regular_file(ec) && sicherungsname(e.path().filename().string())) dateien.push_back(e.path());
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

bool generationvollstaendig(const fs::path& generation) {
    std::error_code ec;
    return fs::exists(generation / generationsmarke, ec);
}

void benutzerordnerkopieren() {
    alledateienschliessen();
    ordnerkopieren(quellordner, zielordner);
}

void tresoraktivieren() {
    dateivorgang([] {
        alledateienschliessen();
        fs::path ordner = benutzerpfad();
        std::error_code ec;
        // The new generation is complete before any older one is given up.
        fs::path neu = ordner / "Backup.neu";
        fs::remove_all(neu, ec);
        quellordner = ordner.string();
        zielordner = neu.string();
        benutzerordnerkopieren();
        { Satzdatei marke(neu / generationsmarke, 1); marke.sichern(); }
        ordnersichern(neu);
        fs::path b1 = ordner / "Backup1", b2 = ordner / "Backup2", b3 = ordner / "Backup3";
        bool ersternutzung = !fs::exists(b1, ec);
        if (fs::exists(b3, ec)) {
            fs::remove_all(b3, ec);
            if (ec) throw Dateifehler("Die älteste Sicherung " + b3.string() + " kann nicht entfernt werden (" + ec.message() + ").");
        }
        if (fs::exists(b2, ec)) umbenennen(b2, b3);
        if (fs::exists(b1, ec)) umbenennen(b1, b2);
        umbenennen(neu, b1);
        if (ersternutzung)
            for (const fs::path& g : {b2, b3}) {
                fs::create_directories(g, ec);
                markeanlegen(g);
            }
        ordnersichern(ordner);
    });
}

bool sicherungzurueckladen(int generation) {
    fs::path ordner = benutzerpfad();
    fs::path quelle = ordner / ("Backup" + std::to_string(generation));
    if (generation < 1 || generation > 3 || !generationvollstaendig(quelle)) {
        meldungzeigen("Diese Sicherung ist nicht vollständig und kann deshalb nicht zurückgeladen werden. "
                      "Ihre Daten bleiben unverändert.",
                      "Sicherung unvollständig");
        return false;
    }
    return dateivorgang([&] {
        alledateienschliessen();
        // The state before the restore stays available as a copy of its own.
        fs::path kopie = ordner / sicherheitskopie;
        std::error_code ec;
        fs::remove_all(kopie, ec);
        ordnerkopieren(ordner, kopie);
        Ersetzungsjournal journal(ordner);
        for (const fs::path& datei : sicherungsdateien(quelle)) journal.kopievorbereiten(dateisuchen(ordner, datei.filename().string()), datei);
        journal.vollziehen();
    });
}

}  // namespace soldara
