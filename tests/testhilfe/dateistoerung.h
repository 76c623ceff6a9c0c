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
                fehlertext = fehlermeldung(art, pfad);
                throw Dateifehler(fehlertext);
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

    // What the file layer says when a call of `art` fails as on a full or failing disk.
    static std::string fehlermeldung(Dateiaufruf art, const std::filesystem::path& pfad) {
        const std::string p = pfad.string();
        switch (art) {
            case Dateiaufruf::oeffnen: return "Die Datei " + p + " kann nicht geöffnet werden (Zu viele offene Dateien).";
            case Dateiaufruf::lesen: return "Die Datei " + p + " kann nicht gelesen werden (Eingabe-/Ausgabefehler).";
            case Dateiaufruf::sichern: return "Die Datei " + p + " kann nicht gesichert werden (Eingabe-/Ausgabefehler).";
            case Dateiaufruf::ordnersichern: return "Der Ordner " + p + " kann nicht gesichert werden (Eingabe-/Ausgabefehler).";
            case Dateiaufruf::umbenennen: return "Die Datei " + p + " kann nicht ersetzt werden (Keine Berechtigung).";
            case Dateiaufruf::loeschen: return "Die Datei " + p + " kann nicht gelöscht werden (Keine Berechtigung).";
            case Dateiaufruf::ordneranlegen: return "Der Ordner " + p + " kann nicht angelegt werden (Auf dem Gerät ist kein Speicherplatz mehr verfügbar).";
            case Dateiaufruf::schreiben:
            case Dateiaufruf::kopieren: break;
        }
        return "Die Datei " + p + " kann nicht geschrieben werden (Auf dem Gerät ist kein Speicherplatz mehr verfügbar).";
    }

    int aufrufe = 0;
    std::string fehlerpfad;  // the call that failed
    std::string fehlertext;  // and what it said
    std::function<void(Dateiaufruf, const std::filesystem::path&)> beiaufruf;
};

}  // namespace soldara::test
