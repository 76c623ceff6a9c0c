#include "storage/tresor.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "storage/einstellungen.h"
#include "storage/ersetzungsjournal.h"
#include "storage/falldateien.h"
#include "storage/meldung.h"
#include "storage/ordnerstempel.h"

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
                                                   "sunde.ttt",     "edz.ttt",       "besüg.ttt", "besÜg.ttt",
                                                   // the folder's stamp, so that a journal of a later state never
                                                   // runs on the files restored
                                                   ordnerstempelname};
    std::string k = klein(name);
    return std::regex_match(k, falldatei) || std::regex_match(k, begleiter) ||
           std::find(feste.begin(), feste.end(), k) != feste.end();
}

void markeanlegen(const fs::path& ordner) { Satzdatei(ordner / "soldara11.dim", einstellungssatzlaenge); }

void ordnerkopieren(const fs::path& quelle, const fs::path& ziel) {
    ordneranlegen(ziel);
    for (const fs::path& datei : sicherungsdateien(quelle)) dateikopieren(datei, ziel / datei.filename());
    ordnersichern(ziel);
}

bool da(const fs::path& pfad) {
    std::error_code ec;
    return fs::exists(pfad, ec);
}

// Moves the generations one step down and the new one into "Backup1". Each step looks at which
// place is free, so that the same steps finish a rotation a crash interrupted: the oldest goes
// aside first and is removed last, and the newest complete generation always has a name.
// A rename that fails while the program runs puts the generations back as they were.
void generationeneinreihen(const fs::path& ordner) {
    fs::path neu = ordner / "Backup.neu", alt = ordner / "Backup.alt";
    fs::path b1 = ordner / "Backup1", b2 = ordner / "Backup2", b3 = ordner / "Backup3";
    std::vector<std::pair<fs::path, fs::path>> erledigt;
    auto umbenennen = [&](const fs::path& von, const fs::path& nach) {
        dateiumbenennen(von, nach);
        erledigt.emplace_back(von, nach);
    };
    try {
        if (da(b1) && da(b2) && da(b3)) {
            ordnerloeschen(alt);
            umbenennen(b3, alt);
        }
        if (!da(b3) && da(b2)) umbenennen(b2, b3);
        if (!da(b2) && da(b1)) umbenennen(b1, b2);
        if (!da(b1)) umbenennen(neu, b1);
    } catch (...) {
        try {
            for (auto it = erledigt.rbegin(); it != erledigt.rend(); ++it) dateiumbenennen(it->second, it->first);
        } catch (...) {
            // The next start finishes the rotation from where it stands.
        }
        throw;
    }
}

// After a rotation: its renames made durable, the generation put aside removed.
void einreihungabschliessen(const fs::path& ordner) {
    ordnersichern(ordner);
    ordnerloeschenversuchen(ordner / "Backup.alt");  // what is left goes at the next rotation or start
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

void tresorabschliessen(const fs::path& ordner) {
    fs::path neu = ordner / "Backup.neu";
    if (generationvollstaendig(neu)) {
        generationeneinreihen(ordner);
        einreihungabschliessen(ordner);
    } else if (da(neu))
        ordnerloeschen(neu);  // a copy a crash cut short: the generations before it are whole
    else if (da(ordner / "Backup.alt"))
        ordnerloeschen(ordner / "Backup.alt");
}

void tresoraktivieren() {
    dateivorgang([] {
        alledateienschliessen();
        fs::path ordner = benutzerpfad();
        tresorabschliessen(ordner);
        // The new generation is complete before any older one is given up.
        fs::path neu = ordner / "Backup.neu";
        quellordner = ordner.string();
        zielordner = neu.string();
        fs::path b1 = ordner / "Backup1", b2 = ordner / "Backup2", b3 = ordner / "Backup3";
        bool ersternutzung = !da(b1);
        try {
            benutzerordnerkopieren();
            { Satzdatei marke(neu / generationsmarke, 1); marke.sichern(); }
            ordnersichern(neu);
            generationeneinreihen(ordner);
        } catch (...) {
            // A generation that did not take its place is no generation.
            if (da(neu)) ordnerloeschenversuchen(neu);
            throw;
        }
        // The new generation has its name: the rest only tidies up.
        nachdemtausch([&] {
            einreihungabschliessen(ordner);
            if (ersternutzung)
                for (const fs::path& g : {b2, b3}) {
                    // Empty places that mark the two older generations as not yet made.
                    try {
                        ordneranlegen(g);
                        markeanlegen(g);
                    } catch (const Dateifehler&) {
                    }
                }
            ordnersichern(ordner);
        }, false);
    });
}

bool sicherungzurueckladen(int generation) {
    fs::path ordner = benutzerpfad();
    if (!dateivorgang([&] { tresorabschliessen(ordner); })) return false;
    fs::path quelle = ordner / ("Backup" + std::to_string(generation));
    if (generation < 1 || generation > 3 || !generationvollstaendig(quelle)) {
        meldungzeigen("Diese Sicherung ist nicht vollständig und kann deshalb nicht zurückgeladen werden. "
                      "Ihre Daten bleiben unverändert.",
                      "Sicherung unvollständig");
        return false;
    }
    bool gelungen = dateivorgang([&] {
        alledateienschliessen();
        journalabschliessen(ordner);
        // The state before the restore stays available as a copy of its own.
        fs::path kopie = ordner / sicherheitskopie;
        ordnerloeschen(kopie);
        ordnerkopieren(ordner, kopie);
        Ersetzungsjournal journal(ordner);
        std::vector<std::string> namen;
        for (const fs::path& datei : sicherungsdateien(quelle)) {
            journal.kopievorbereiten(dateisuchen(ordner, datei.filename().string()), datei);
            namen.push_back(klein(datei.filename().string()));
        }
        // Files begun after the backup would leave a mixture of two states: they go, and live on
        // in the safety copy.
        for (const fs::path& datei : sicherungsdateien(ordner))
            if (std::find(namen.begin(), namen.end(), klein(datei.filename().string())) == namen.end())
                journal.entfernenvorbereiten(datei);
        journal.vollziehen();
    });
    // The program goes on with the files as they are when nothing was restored.
    if (!gelungen) dateivorgang(arbeitsdateienoeffnen);
    return gelungen;
}

}  // namespace soldara
