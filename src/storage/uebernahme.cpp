#include "storage/uebernahme.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/textsatz.h"
#include "common/ueberleitungssatz.h"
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
    bool falldatei;  // a month or year file of a level; else a companion file of a calculator's entries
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

// What the copy of the files of one year (0: the files of no year) changes in the target folder.
struct Aenderungen {
    // Case numbers whose record in a copied file differs from the source's, or that only one of
    // them has.
    std::set<int> saetze;
    // Of them, those whose record in a companion file holds what a calculator saved for the case
    // there: a record a calculator never wrote is zeros.
    std::set<int> eingaben;
};

// Compares each copied file of `jahr` with the target's, a block of records at a time.
Aenderungen geaendertesaetze(const fs::path& ziel, const std::vector<Uebernahmedatei>& dateien, int jahr) {
    Aenderungen a;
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
                const auto zs = zb.begin() + static_cast<long>(k * d.satzlaenge);
                const auto qs = qb.begin() + static_cast<long>(k * d.satzlaenge);
                const auto zende = zs + static_cast<long>(d.satzlaenge);
                if ((nummer <= z.saetze) == (nummer <= q.saetze) && std::equal(zs, zende, qs)) continue;
                a.saetze.insert(static_cast<int>(nummer));
                if (!d.falldatei && std::any_of(zs, zende, [](std::byte b) { return b != std::byte{0}; }))
                    a.eingaben.insert(static_cast<int>(nummer));
            }
        }
    }
    return a;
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

// The saved inputs of the transfer into table S that the copy replaces, named by the case name
// each record carries.
std::string ersetzteueberleitungen(const fs::path& ziel, const std::set<int>& faelle) {
    if (faelle.empty()) return {};
    const Lesedatei datei(dateisuchen(ziel, "SundE.ttt"), ueberleitungssatzlaenge);
    std::vector<std::pair<int, std::string>> benannt;
    std::array<std::byte, ueberleitungssatzlaenge> roh{};
    for (int nummer : faelle) {
        datei.datei.lesen(static_cast<size_t>(nummer), roh);
        benannt.emplace_back(nummer, trimmen(ueberleitungssatzdekodieren(roh).name));
    }
    return std::string("Ersetzt werden die gespeicherten Eingaben zur Überleitung in die Tabelle S ") +
           (faelle.size() == 1 ? "des Personalfalls " : "der Personalfälle ") + fallliste(benannt) + ".";
}

// What step I would replace in the target folder: for each year, the cases that hold data there
// and that the copy changes, named as the roll-over names them, and the cases whose entries in a
// calculator's companion file (of the year, or of no year as the transfer into table S) the copy
// changes. Empty when the copy replaces nothing (a new folder, or one that holds the source's
// cases already).
std::string ersetztezielfaelle(const fs::path& ziel, const std::vector<Uebernahmedatei>& dateien) {
    std::string text;
    auto anhaengen = [&text](const std::string& teil) {
        if (!teil.empty()) text += (text.empty() ? "" : " ") + teil;
    };
    for (int jahr = 2008; jahr <= 2011; ++jahr) {
        const Aenderungen geaendert = geaendertesaetze(ziel, dateien, jahr);
        if (geaendert.saetze.empty()) continue;
        std::array<std::vector<Lesedatei>, 3> ebenen;
        for (int ebene = 0; ebene <= 2; ++ebene)
            for (int m = 1; m <= 13; ++m)
                ebenen[static_cast<size_t>(ebene)].emplace_back(dateisuchen(ziel, falldateiname(jahr, ebene, m)),
                                                                m == 13 ? stammsatzlaenge : monatssatzlaenge);
        std::vector<int> faelle;
        for (int nummer : geaendert.saetze)
            if (geaendert.eingaben.contains(nummer) || zielhaeltfall(ebenen, nummer)) faelle.push_back(nummer);
        anhaengen(ersetztefaelletext(ziel, jahr, ebeneinfo, faelle));
    }
    anhaengen(ersetzteueberleitungen(ziel, geaendertesaetze(ziel, dateien, 0).eingaben));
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
        auto vormerken = [&](const std::string& name, size_t satzlaenge, int jahr, bool falldatei) {
            fs::path pfad = dateisuchen(quelle, name);
            std::error_code ec;
            if (!fs::exists(pfad, ec)) return;
            auto laenge = fs::file_size(pfad, ec);
            if (ec || laenge % satzlaenge != 0)
                throw Dateifehler("Die Datei " + pfad.string() + " ist beschädigt (ihre Länge ist kein Vielfaches von " +
                                  std::to_string(satzlaenge) + " Bytes). Es wurde nichts übernommen.");
            dateien.push_back({pfad, name, jahr, satzlaenge, falldatei});
        };
        for (int jahr = 2008; jahr <= 2011; ++jahr)
            for (int m = 1; m <= 13; ++m)
                for (int ebene = 0; ebene <= 2; ++ebene)
                    vormerken(falldateiname(jahr, ebene, m), m == 13 ? stammsatzlaenge : monatssatzlaenge, jahr, true);
        struct Begleiter {
            const char* name;
            size_t laenge;
        };
        constexpr Begleiter begleiter[] = {{"Urlaub.", 889}, {"jda.", 1292}, {"ZuschlägeA.", 1010}, {"ZuschlägeB.", 1010}, {"SV.", 624}};
        for (const Begleiter& b : begleiter)
            for (int jahr = 2008; jahr <= 2011; ++jahr) vormerken(b.name + jahresendung(jahr), b.laenge, jahr, false);
        vormerken("SundE.ttt", ueberleitungssatzlaenge, 0, false);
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
