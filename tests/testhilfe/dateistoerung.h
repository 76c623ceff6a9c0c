#pragma once
// Faults of the disk for tests, through the file layer's one seam: a chosen call fails as a full
// disk would, every changing call fails as on a read-only folder, or a copy of the folder is taken
// before each changing call, which is the state a crash after the calls so far leaves behind.

#include <filesystem>
#include <functional>
#include <string>

#include "common/satzdatei.h"

namespace soldara::test {

// Calls that change the disk; a crash right after a read leaves the state of the change before it.
inline bool aendernderaufruf(Dateiaufruf art) {
    return art != Dateiaufruf::lesen && art != Dateiaufruf::sichern && art != Dateiaufruf::ordnersichern;
}

class Dateistoerung {
public:
    Dateistoerung() = default;
    ~Dateistoerung() { dateiaufrufpruefung = nullptr; }
    Dateistoerung(const Dateistoerung&) = delete;
    Dateistoerung& operator=(const Dateistoerung&) = delete;

    // Counts calls; flushes skip the wait for the disk (a simulated fault loses nothing).
    void zaehlen() {
        dateiaufrufpruefung = [this](Dateiaufruf art, const std::filesystem::path& pfad) {
            ++aufrufe;
            if (beiaufruf) beiaufruf(art, pfad);
            return art != Dateiaufruf::sichern && art != Dateiaufruf::ordnersichern;
        };
    }
    // The `nummer`-th call of the kind `passt` accepts fails with a Dateifehler.
    void fehlerbei(std::function<bool(Dateiaufruf)> passt, int nummer) {
        int gezaehlt = 0;
        fehlerpfad.clear();
        beiaufruf = [this, passt = std::move(passt), nummer, gezaehlt](Dateiaufruf art, const std::filesystem::path& pfad) mutable {
            if (passt(art) && ++gezaehlt == nummer) {
                fehlerpfad = pfad.string();
                throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geschrieben werden (Auf dem Gerät ist kein Speicherplatz mehr verfügbar).");
            }
        };
        zaehlen();
    }
    // Every changing call fails, as on a folder the user may only read.
    void schreibgeschuetzt() {
        beiaufruf = [](Dateiaufruf art, const std::filesystem::path& pfad) {
            if (aendernderaufruf(art)) throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geändert werden (Schreibgeschütztes Dateisystem).");
        };
        zaehlen();
    }
    void aus() { dateiaufrufpruefung = nullptr; }

    int aufrufe = 0;
    std::string fehlerpfad;  // the call that failed
    std::function<void(Dateiaufruf, const std::filesystem::path&)> beiaufruf;
};

}  // namespace soldara::test
