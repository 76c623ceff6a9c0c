#include "storage/uebernahme.h"

#include <filesystem>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/textsatz.h"
#include "storage/einstellungen.h"
#include "storage/ersetzungsjournal.h"
#include "storage/fallbestand.h"
#include "storage/falldateien.h"
#include "storage/jahresabschluss.h"
#include "storage/meldung.h"
#include "storage/speicherdienste.h"

namespace soldara {

std::function<void(const std::string&)> uebernahmefortschritt;

namespace {

namespace fs = std::filesystem;

void fortschritt(const std::string& text) {
    if (uebernahmefortschritt) uebernahmefortschritt(text);
}

std::string ohneendtrenner(std::string pfad) {
    while (pfad.size() > 1 && (pfad.back() == '/' || pfad.back() == '\\')) pfad.pop_back();
    return pfad;
}

// Files open for step II's range copies: the source catalogue and the targets that exist.
Satzdatei* bereichsquelle = nullptr;
std::vector<Satzdatei>* bereichsziele = nullptr;

struct Bereich {
    int von, bis;
};
constexpr Bereich textbereiche[] = {{4111, 4119}, {4801, 4920}, {4921, 4955}, {3713, 3742}};

}  // namespace

std::string uebernahmestartpfad() {
    std::error_code ec;
    const std::string ueblich = "C:\\Programme\\Soldara2010\\User001";
    if (fs::exists(ueblich, ec)) return ueblich;
    // The previous edition beside this one: the same path with the edition year 2010.
    std::string abgeleitet = datenpfad;
    if (auto stelle = abgeleitet.rfind("2011"); stelle != std::string::npos) {
        abgeleitet.replace(stelle, 4, "2010");
        fs::path kandidat = fs::path(abgeleitet) / "User001";
        if (fs::is_directory(kandidat, ec)) return kandidat.string();
    }
    return datenpfad;
}

bool verzeichnisuebernehmen(const std::string& quellpfad, const std::string& hinweis) {
    if (!hinweis.empty()) {
        meldungzeigen("Bitte beachten Sie den Hinweis in roter Schrift\rin der rechten Spalte",
                      "Bitte Quellverzeichnis noch auswählen");
        return false;
    }
    return dateivorgang([&] {
        alledateienschliessen();
        fs::path quelle = ohneendtrenner(quellpfad);
        std::string ordnername = quelle.filename().string();
        fs::path ziel = fs::path(datenpfad) / ordnername;
        // Every source file is checked before the first is copied: a damaged one stops the step.
        std::vector<std::pair<fs::path, std::string>> dateien;
        auto vormerken = [&](const std::string& name, size_t satzlaenge) {
            fs::path pfad = dateisuchen(quelle, name);
            std::error_code ec;
            if (!fs::exists(pfad, ec)) return;
            auto laenge = fs::file_size(pfad, ec);
            if (ec || laenge % satzlaenge != 0)
                throw Dateifehler("Die Datei " + pfad.string() + " ist beschädigt (ihre Länge ist kein Vielfaches von " +
                                  std::to_string(satzlaenge) + " Bytes). Es wurde nichts übernommen.");
            dateien.emplace_back(pfad, name);
        };
        for (int jahr = 2008; jahr <= 2011; ++jahr)
            for (int m = 1; m <= 13; ++m)
                for (int ebene = 0; ebene <= 2; ++ebene) vormerken(falldateiname(jahr, ebene, m), m == 13 ? 1920 : 864);
        struct Begleiter {
            const char* name;
            size_t laenge;
        };
        constexpr Begleiter begleiter[] = {{"Urlaub.", 889}, {"jda.", 1292}, {"ZuschlägeA.", 1010}, {"ZuschlägeB.", 1010}, {"SV.", 624}};
        for (const Begleiter& b : begleiter)
            for (int jahr = 2008; jahr <= 2011; ++jahr) vormerken(b.name + jahresendung(jahr), b.laenge);
        vormerken("SundE.ttt", 75);
        if (dateien.empty()) {
            meldungzeigen("Im Verzeichnis " + quelle.string() + " wurden keine Personalfalldateien gefunden. Es wurde nichts übernommen.",
                          "Keine Daten gefunden");
            return;
        }
        ordneranlegen(ziel);
        journalabschliessen(ziel);
        Ersetzungsjournal journal(ziel);
        for (const auto& [pfad, name] : dateien) journal.kopievorbereiten(dateisuchen(ziel, name), pfad);
        journal.vollziehen();
        fortschritt("Fertig");
        arbeitsjahr = 2011;
        arbeitsdateienoeffnen();
    });
}

void textbereichkopieren(int von, int bis) {
    if (!bereichsquelle || !bereichsziele) return;
    for (int r = von; r <= bis; ++r) {
        auto satz = bereichsquelle->lesen(static_cast<size_t>(r));
        for (Satzdatei& ziel : *bereichsziele) ziel.schreiben(static_cast<size_t>(r), satz);
    }
}

bool listenuebernehmen(const std::string& quellpfad) {
    std::string pfad = ohneendtrenner(quellpfad);
    if (pfad.size() < 7 || pfad.compare(pfad.size() - 7, 4, "User") != 0) {
        meldungzeigen("Bitte wählen Sie zuerst ein User-Verzeichnis aus", "User-Verzeichnis");
        return false;
    }
    return dateivorgang([&] {
        fs::path programmordner = fs::path(pfad).parent_path();
        fs::path quelle = dateisuchen(programmordner / "Texte", "mytext10.txt");
        std::error_code ec;
        const size_t noetig = 4955;
        if (!fs::exists(quelle, ec) || fs::file_size(quelle, ec) < noetig * textsatzlaenge) {
            meldungzeigen("Der Textkatalog " + quelle.string() + " fehlt oder ist unvollständig. Es wurde nichts übernommen.",
                          "Keine Daten gefunden");
            return;
        }
        alledateienschliessen();
        Satzdatei quelldatei(quelle, textsatzlaenge);
        std::vector<Satzdatei> ziele;
        fs::path texte = fs::path(datenpfad) / "Texte";
        for (const char* name : {"mytext10.txt", "mytext11.txt", "mytext12.txt"}) {
            fs::path z = dateisuchen(texte, name);
            // Only catalogues that exist: a file of these records alone would be no catalogue.
            if (fs::exists(z, ec)) ziele.emplace_back(z, textsatzlaenge);
        }
        bereichsquelle = &quelldatei;
        bereichsziele = &ziele;
        try {
            for (const Bereich& b : textbereiche) textbereichkopieren(b.von, b.bis);
        } catch (...) {
            bereichsquelle = nullptr;
            bereichsziele = nullptr;
            throw;
        }
        bereichsquelle = nullptr;
        bereichsziele = nullptr;
        ziele.clear();
        arbeitsdateienoeffnen();
        dienstaufrufen(speicherdienste.auswahllistenladen);
        fortschritt("Fertig");
    });
}

void uebernahmefortschreiben() {
    einstellungssatz.fallzahlen[static_cast<size_t>(fallzahlindex(2010))] =
        static_cast<int16_t>(monatsdateisatzanzahl(2010, ebeneinfo));
    befehlscode = 1;
    if (jahrfortschreiben(2010)) fortschritt("Fertig");
}

}  // namespace soldara
