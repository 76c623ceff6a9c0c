#include "storage/uebernahme.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/stammsatz.h"
#include "common/textsatz.h"
#include "storage/einstellungen.h"
#include "storage/ersetzungsjournal.h"
#include "storage/fallbelegung.h"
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

// A file step I copies: the source found and the name it gets in the target folder.
struct Uebernahmedatei {
    fs::path quelle;
    std::string name;
    int jahr;  // 0 for a file of no year
    size_t satzlaenge;
};

// A record file opened for reading when it exists (else it holds no record).
struct Lesedatei {
    Satzdatei datei;
    size_t saetze = 0;
    Lesedatei(const fs::path& pfad, size_t satzlaenge) {
        std::error_code ec;
        if (!fs::exists(pfad, ec)) return;
        datei.lesendoeffnen(pfad, satzlaenge);
        saetze = datei.satzanzahl();
    }
};

// The case numbers of `jahr` whose records the copy changes in the target folder: a record of a
// copied file whose bytes differ from the source's, or that only one of them has. Each file is
// compared a block of records at a time.
std::set<int> geaendertefaelle(const fs::path& ziel, const std::vector<Uebernahmedatei>& dateien, int jahr) {
    std::set<int> geaendert;
    for (const Uebernahmedatei& d : dateien) {
        if (d.jahr != jahr) continue;
        const Lesedatei z(dateisuchen(ziel, d.name), d.satzlaenge);
        if (z.saetze == 0) continue;
        const Lesedatei q(d.quelle, d.satzlaenge);
        const size_t ende = std::max(z.saetze, q.saetze);
        constexpr size_t block = 256;
        std::vector<std::byte> zb(block * d.satzlaenge), qb(block * d.satzlaenge);
        for (size_t erster = 1; erster <= ende; erster += block) {
            // Records past a file's end read as zeros; that they are missing is told apart below.
            z.datei.bereichlesen(erster, zb);
            q.datei.bereichlesen(erster, qb);
            for (size_t k = 0; k < block && erster + k <= ende; ++k) {
                const size_t nummer = erster + k;
                const auto a = zb.begin() + static_cast<long>(k * d.satzlaenge);
                const auto b = qb.begin() + static_cast<long>(k * d.satzlaenge);
                if ((nummer <= z.saetze) != (nummer <= q.saetze) || !std::equal(a, a + static_cast<long>(d.satzlaenge), b))
                    geaendert.insert(static_cast<int>(nummer));
            }
        }
    }
    return geaendert;
}

// Whether case `nummer` holds a case in the target folder on any level (the year's files of the
// three levels, months 1 to 12 and the master file).
bool zielhaeltfall(const std::array<std::vector<Lesedatei>, 3>& ebenen, int nummer) {
    for (const std::vector<Lesedatei>& dateien : ebenen) {
        std::vector<std::vector<std::byte>> saetze(13);
        for (size_t m = 0; m < 13; ++m)
            if (static_cast<size_t>(nummer) <= dateien[m].saetze) saetze[m] = dateien[m].datei.lesen(static_cast<size_t>(nummer));
        if (saetzehaltenfall(saetze)) return true;
    }
    return false;
}

// What step I would replace in the target folder: for each year, the cases that hold data there
// and that the copy changes, named as the roll-over names them. Empty when the copy replaces no
// case (a new folder, or one that holds the source's cases already).
std::string ersetztezielfaelle(const fs::path& ziel, const std::vector<Uebernahmedatei>& dateien) {
    std::string text;
    for (int jahr = 2008; jahr <= 2011; ++jahr) {
        const std::set<int> geaendert = geaendertefaelle(ziel, dateien, jahr);
        if (geaendert.empty()) continue;
        std::array<std::vector<Lesedatei>, 3> ebenen;
        for (int ebene = 0; ebene <= 2; ++ebene)
            for (int m = 1; m <= 13; ++m)
                ebenen[static_cast<size_t>(ebene)].emplace_back(dateisuchen(ziel, falldateiname(jahr, ebene, m)),
                                                                m == 13 ? stammsatzlaenge : monatssatzlaenge);
        std::vector<int> faelle;
        for (int nummer : geaendert)
            if (zielhaeltfall(ebenen, nummer)) faelle.push_back(nummer);
        const std::string jahrestext = ersetztefaelletext(ziel, jahr, ebeneinfo, faelle);
        if (!jahrestext.empty()) text += (text.empty() ? "" : " ") + jahrestext;
    }
    return text;
}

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
    bool kopiert = false;
    const bool gelaufen = dateivorgang([&] {
        fs::path quelle = ohneendtrenner(quellpfad);
        std::string ordnername = quelle.filename().string();
        fs::path ziel = fs::path(datenpfad) / ordnername;
        // Every source file is checked before the first is copied: a damaged one stops the step.
        std::vector<Uebernahmedatei> dateien;
        auto vormerken = [&](const std::string& name, size_t satzlaenge, int jahr) {
            fs::path pfad = dateisuchen(quelle, name);
            std::error_code ec;
            if (!fs::exists(pfad, ec)) return;
            auto laenge = fs::file_size(pfad, ec);
            if (ec || laenge % satzlaenge != 0)
                throw Dateifehler("Die Datei " + pfad.string() + " ist beschädigt (ihre Länge ist kein Vielfaches von " +
                                  std::to_string(satzlaenge) + " Bytes). Es wurde nichts übernommen.");
            dateien.push_back({pfad, name, jahr, satzlaenge});
        };
        for (int jahr = 2008; jahr <= 2011; ++jahr)
            for (int m = 1; m <= 13; ++m)
                for (int ebene = 0; ebene <= 2; ++ebene) vormerken(falldateiname(jahr, ebene, m), m == 13 ? 1920 : 864, jahr);
        struct Begleiter {
            const char* name;
            size_t laenge;
        };
        constexpr Begleiter begleiter[] = {{"Urlaub.", 889}, {"jda.", 1292}, {"ZuschlägeA.", 1010}, {"ZuschlägeB.", 1010}, {"SV.", 624}};
        for (const Begleiter& b : begleiter)
            for (int jahr = 2008; jahr <= 2011; ++jahr) vormerken(b.name + jahresendung(jahr), b.laenge, jahr);
        vormerken("SundE.ttt", 75, 0);
        if (dateien.empty()) {
            meldungzeigen("Im Verzeichnis " + quelle.string() + " wurden keine Personalfalldateien gefunden. Es wurde nichts übernommen.",
                          "Keine Daten gefunden");
            return;
        }
        // Cases this edition's folder already holds are replaced only once the clerk has read
        // which; a folder left by an earlier interrupted copy is settled first, so that what is
        // compared is what the folder holds.
        alledateienschliessen();
        std::error_code ec;
        if (fs::is_directory(ziel, ec)) {
            std::string ersetzt;
            try {
                journalabschliessen(ziel);
                ersetzt = ersetztezielfaelle(ziel, dateien);
            } catch (...) {
                arbeitsdateienoeffnen();
                throw;
            }
            if (!ersetzt.empty() &&
                meldungzeigen("Schritt I überschreibt im Verzeichnis " + ziel.string() + " Personalfälle, die dort schon Daten enthalten. " +
                                  ersetzt + " Wollen Sie überschreiben?",
                              "Verzeichnis übernehmen", Knoepfe::janein, Symbol::kritisch, Antwort::nein) != Antwort::ja) {
                arbeitsdateienoeffnen();
                return;
            }
        }
        ordneranlegen(ziel);
        journalabschliessen(ziel);
        Ersetzungsjournal journal(ziel);
        for (const Uebernahmedatei& d : dateien) journal.kopievorbereiten(dateisuchen(ziel, d.name), d.quelle);
        journal.vollziehen();
        kopiert = true;
        fortschritt("Fertig");
        arbeitsjahr = 2011;
        arbeitsdateienoeffnen();
    });
    return gelaufen && kopiert;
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
