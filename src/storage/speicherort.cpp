/*
 * Moves the data path to a chosen parent folder, or stores a server's program folder when the
 * administrator page is showing. For a move, the global data path is switched first, missing text
 * and pay table groups are copied there from the program folder, and the path is then saved and
 * the registry distributed. Success restarts the program; failure puts the old path back.
 */
#include "storage/speicherort.h"

#include <filesystem>
#include <vector>

#include "common/arbeitsstand.h"
#include "platform/dialoge.h"
#include "storage/benutzerregister.h"
#include "storage/fallbestand.h"
#include "storage/falldateien.h"
#include "storage/meldung.h"
#include "storage/programmstart.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

namespace fs = std::filesystem;

constexpr const char* installordner = "Soldara2011";

bool endetmittrenner(const std::string& s) { return !s.empty() && (s.back() == '/' || s.back() == '\\'); }

// Copies the listed files of a group from the program folder when the data path lacks its test
// file; files the program folder does not hold are named in one message afterwards.
void gruppekopieren(const std::string& ordner, const std::string& testdatei, const std::vector<std::string>& namen,
                    std::vector<std::string>& fehlend) {
    fs::path ziel = fs::path(datenpfad) / ordner;
    if (fs::exists(dateisuchen(ziel, testdatei))) return;
    ordneranlegen(ziel);
    for (const std::string& name : namen) {
        fs::path quelle = dateisuchen(fs::path(programmpfad) / ordner, name);
        if (!fs::exists(quelle)) {
            fehlend.push_back(ordner + "/" + name);
            continue;
        }
        dateikopieren(quelle, ziel / name);
    }
}

}  // namespace

// Appends the install folder and cuts one copy off if the name then ends the path twice: "/a"
// gives "/a/Soldara2011/", and "/a/Soldara2011" first becomes "/a/Soldara2011/Soldara2011/", then
// loses its last 12 characters.
std::string datenpfadfuerordner(const std::string& gewaehlt) {
    std::string pfad = endetmittrenner(gewaehlt) ? gewaehlt + installordner + "/" : gewaehlt + "/" + installordner + "/";
    const std::string doppelt = std::string(installordner) + "/" + installordner + "/";
    if (pfad.size() >= doppelt.size() && pfad.compare(pfad.size() - doppelt.size(), doppelt.size(), doppelt) == 0)
        pfad.erase(pfad.size() - std::string(installordner).size() - 1);
    return pfad;
}

bool serverordnerfestlegen(int k, const std::string& pfad, bool eingeschaltet) {
    // Both tests are "starts with" checks: only a network path beginning with two backslashes or
    // two slashes gets through.
    if (pfad.rfind("\\\\", 0) != 0 && pfad.rfind("//", 0) != 0) {
        meldungzeigen("Bitte suchen Sie das Programmverzeichnis in der Netzwerkumgebung.", "Korrektur erforderlich");
        return false;
    }
    if (!pfadpasst(pfad)) return false;
    return dateivorgang([&] {
        // The record is read first so that fields other than these two keep their values; the
        // switch is stored as "1" or "0" in `bezeichnung`.
        Benutzersatz s = registersatzlesen(ersterserversatz + k);
        s.pfad = pfad;
        s.bezeichnung = eingeschaltet ? "1" : "0";
        registersatzschreiben(ersterserversatz + k, s);
        registerverteilen();
    });
}

bool speicherortfestlegen() {
    auto gewaehlt = ordnerwaehlen("Speicherort festlegen", datenpfad);
    if (seitencode == 209) return serverordnerfestlegen(befehlscode, gewaehlt.value_or(""), true);
    if (!gewaehlt || gewaehlt->empty()) return false;
    // A relative path would depend on the folder the program happens to be started from.
    if (fs::path(*gewaehlt).is_relative()) {
        meldungzeigen("Der Ordner \"" + *gewaehlt + "\" ist kein vollständiger Pfad. Bitte wählen Sie den Speicherort "
                      "mit seinem vollständigen Pfad (beginnend mit \"/\").",
                      "Pfad nicht möglich");
        return false;
    }
    // Kept outside the operation because the data path is overwritten before anything that can
    // fail in it.
    std::string alterpfad = datenpfad;
    if (!pfadpasst(datenpfadfuerordner(*gewaehlt))) return false;
    bool gelungen = dateivorgang([&] {
        // Must come before the copying, as `gruppekopieren` builds its target folders from the
        // global path.
        datenpfad = datenpfadfuerordner(*gewaehlt);
        verzeichnissichern();
        alledateienschliessen();
        std::vector<std::string> fehlend;
        std::vector<std::string> texte;
        for (int n : {10, 11, 12}) texte.push_back("Mytext" + std::to_string(n) + ".txt");
        for (const char* name : {"Mytext08.txt", "Mytext09.txt", "BAT1a.txt", "BAT1a1.txt", "BATKR.txt", "BATVKA.txt",
                                 "BATVKA1.txt", "Belehrung.txt", "TMerkmale.ttt"})
            texte.push_back(name);
        gruppekopieren("Texte", "MyText11.txt", texte, fehlend);
        std::vector<std::string> tarife;
        // Months carry no leading zero, so January 2011 is "20111.ttt" and December "201112.ttt";
        // five years give 60 names.
        for (int jahr = 2008; jahr <= 2012; ++jahr)
            for (int m = 1; m <= 12; ++m) tarife.push_back(std::to_string(jahr) + std::to_string(m) + ".ttt");
        tarife.push_back("Kommentar.txt");
        tarife.push_back("Strukturausgleich.txt");
        gruppekopieren("Tarife", "20111.ttt", tarife, fehlend);
        // Missing files are only reported; the move goes on without them.
        if (!fehlend.empty()) {
            std::string liste;
            for (const auto& f : fehlend) liste += "\r" + f;
            meldungzeigen("Diese Dateien fehlen im Programmverzeichnis und wurden nicht kopiert:" + liste, "Hinweis");
        }
        // The user number is the last three characters of the user folder, so "007" gives 7; a
        // name without digits there makes `stoi` throw.
        int nummer = std::stoi(benutzerordner.substr(benutzerordner.size() - 3));
        if (!datenpfadspeichern(nummer, datenpfad)) throw Dateifehler("Der neue Speicherort wurde nicht übernommen.");
        registerverteilen();
    });
    // Only the path is put back; files already copied stay in the new folder.
    if (!gelungen) {
        datenpfad = alterpfad;
        return false;
    }
    programmstarten();
    // False even after a successful move, since true is kept for a stored server folder.
    return false;
}

}  // namespace soldara
