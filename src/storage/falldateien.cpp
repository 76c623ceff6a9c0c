#include "storage/falldateien.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

#include "calc/parameterdateien.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/tarifsatz.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/textsatz.h"
#include "storage/ersetzungsjournal.h"
#include "storage/jahresvorgaben.h"
#include "storage/meldung.h"
#include "storage/speicherdienste.h"

namespace soldara {

std::array<Satzdatei, 12> monatsdateien;
Satzdatei jahresdatei;
Satzdatei einstellungsdatei;
Satzdatei vorlagemonatsdatei;
Satzdatei vorlagestammdatei;
int korrekturenfaellig = -1;
std::array<std::string, 121> kostenstellennamen;

namespace {

std::string kleinbuchstaben(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The record that marks a catalogue already holding the corrections.
constexpr const char* korrekturmarke = "A4 FN1 Sitzungsdienstzulage";
constexpr size_t ersterkorrektursatz = 6940;
constexpr size_t letzterkorrektursatz = 7101;
constexpr size_t korrekturmarkensatz = 7066;

std::string katalogname(int jahr) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "MyText%02d.txt", jahr % 100);
    return puffer;
}

// Copies the correction records into the catalogues of 2010 to 2012. Only catalogues that exist
// receive them, and only from a complete correction file: records read past the end of a short
// file would be zeros written over real captions.
void korrekturenuebernehmen() {
    fs::path texte = fs::path(datenpfad) / "Texte";
    fs::path quelle = dateisuchen(texte, "Korrekturen.txt");
    if (!fs::exists(quelle)) return;
    Satzdatei korrekturen(quelle, textsatzlaenge);
    if (korrekturen.satzanzahl() < letzterkorrektursatz) return;
    fs::path pfad2012 = dateisuchen(texte, katalogname(2012));
    if (fs::exists(pfad2012)) {
        Satzdatei katalog2012(pfad2012, textsatzlaenge);
        if (katalog2012.satzanzahl() >= korrekturmarkensatz && textsatzlesen(katalog2012, korrekturmarkensatz) == korrekturmarke)
            return;
    }
    std::vector<Satzdatei> ziele;
    for (int jahr : {2010, 2011, 2012}) {
        fs::path pfad = dateisuchen(texte, katalogname(jahr));
        if (fs::exists(pfad)) ziele.emplace_back(pfad, textsatzlaenge);
    }
    for (size_t r = ersterkorrektursatz; r <= letzterkorrektursatz; ++r) {
        auto satz = korrekturen.lesen(r);
        for (auto& ziel : ziele) ziel.schreiben(r, satz);
    }
}

}  // namespace

char ebenenbuchstabe(int ebene) {
    constexpr char buchstaben[] = {'I', 'P', 'R'};
    return (ebene >= 0 && ebene <= 2) ? buchstaben[ebene] : '?';
}

std::string falldateiname(int jahr, int ebene, int monat) {
    return "G" + std::to_string(jahr) + ebenenbuchstabe(ebene) + "." + std::to_string(monat);
}

std::string jahresendung(int jahr) {
    std::string s = std::to_string(jahr);
    return s.size() >= 3 ? s.substr(s.size() - 3) : s;
}

fs::path benutzerpfad() { return fs::path(datenpfad) / benutzerordner; }

std::string benutzerordnername(int nummer) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "User%03d", nummer);
    return puffer;
}

fs::path dateisuchen(const fs::path& ordner, const std::string& name) {
    fs::path kanonisch = ordner / name;
    std::error_code ec;
    if (fs::exists(kanonisch, ec)) return kanonisch;
    std::string gesucht = kleinbuchstaben(name);
    for (const auto& eintrag : fs::directory_iterator(ordner, ec)) {
        if (kleinbuchstaben(eintrag.path().filename().string()) == gesucht) return eintrag.path();
    }
    return kanonisch;
}

bool ordnervorhanden(const fs::path& ordner) {
    std::error_code ec;
    if (!fs::is_directory(ordner, ec)) return false;
    fs::path ohneendtrenner = ordner;
    if (!ohneendtrenner.has_filename()) ohneendtrenner = ohneendtrenner.parent_path();
    fs::path elter = ohneendtrenner.parent_path();
    std::string name = ohneendtrenner.filename().string();
    // The entry as the folder lists it must carry exactly the expected name.
    for (const auto& eintrag : fs::directory_iterator(elter.empty() ? fs::path(".") : elter, ec))
        if (eintrag.path().filename().string() == name) return true;
    return false;
}

void alledateienschliessen() {
    for (auto& d : monatsdateien) d.schliessen();
    jahresdatei.schliessen();
    einstellungsdatei.schliessen();
    vorlagemonatsdatei.schliessen();
    vorlagestammdatei.schliessen();
    for (auto& d : tarifdateien) d.schliessen();
    textkatalog.schliessen();
    jahresvorgabendatei.schliessen();
    parameterdateienschliessen();
}

void verzeichnissichern() {
    std::error_code ec;
    fs::create_directories(fs::path(datenpfad), ec);
    if (ec) throw Dateifehler("Der Ordner " + datenpfad + " kann nicht angelegt werden (" + ec.message() + ").");
}

void arbeitsdateienoeffnen() {
    alledateienschliessen();
    fs::path ordner = benutzerpfad();
    journalabschliessen(ordner);
    if (arbeitsebene >= 0 && arbeitsebene <= 2) {
        for (int m = 1; m <= 12; ++m)
            monatsdateien[m - 1].oeffnen(dateisuchen(ordner, falldateiname(arbeitsjahr, arbeitsebene, m)), monatssatzlaenge);
        jahresdatei.oeffnen(dateisuchen(ordner, falldateiname(arbeitsjahr, arbeitsebene, 13)), stammsatzlaenge);
    }
    fs::path tarife = fs::path(datenpfad) / "Tarife";
    if (fs::exists(dateisuchen(tarife, std::to_string(arbeitsjahr) + "1.ttt"))) {
        for (int m = 1; m <= 12; ++m) {
            fs::path pfad = dateisuchen(tarife, std::to_string(arbeitsjahr) + std::to_string(m) + ".ttt");
            if (fs::exists(pfad)) tarifdateien[m - 1].oeffnen(pfad, tarifsatzlaenge);
            // Each damaged table once a run: the files are opened again at every switch.
            static std::set<std::string> gemeldet;
            size_t satz = tarifdateipruefen(tarifdateien[m - 1]);
            if (satz != 0 && gemeldet.insert(pfad.string()).second)
                meldungzeigen("Die Tariftabelle " + pfad.string() + " enthält in Satz " + std::to_string(satz) +
                                  " Beträge von einer Million Euro oder mehr; sie ist beschädigt oder keine "
                                  "Tariftabelle. Solche Beträge werden als 0 gerechnet. Bitte spielen Sie die "
                                  "Tariftabellen neu ein.",
                              "Tariftabelle beschädigt");
        }
    }
    fs::path texte = fs::path(datenpfad) / "Texte";
    std::error_code ec;
    fs::create_directories(texte, ec);
    textkatalog.oeffnen(dateisuchen(texte, katalogname(arbeitsjahr)), textsatzlaenge);
    einstellungsdatei.oeffnen(ordner / "soldara11.dim", 584);
    vorlagemonatsdatei.oeffnen(dateisuchen(ordner, "soldara11.vaa"), monatssatzlaenge);
    vorlagestammdatei.oeffnen(dateisuchen(ordner, "soldara11.vbb"), stammsatzlaenge);
    parameterdateienoeffnen();
    if (korrekturenfaellig == -1) {
        korrekturenuebernehmen();
        korrekturenfaellig = 0;
    }
}

void kostenstellennamenladen() {
    kostenstellennamen[0] = "Keine Kostenstelle";
    // As stored, blanks included.
    for (size_t n = 1; n <= 120; ++n) {
        if (!textkatalog.offen()) {
            kostenstellennamen[n].clear();
            continue;
        }
        auto satz = textkatalog.lesen(4800 + n);
        kostenstellennamen[n] = auswindows1252(std::string_view(reinterpret_cast<const char*>(satz.data()), satz.size()));
    }
}

void einmalzahlungenloeschen() {
    for (int zeile = 17; zeile <= 19; ++zeile) {
        monatssatz.zeilen[zeile] = 0;
        monatssatz.teilzeitbetraege[zeile - 7] = 0;
        monatssatz.monatsbetraege[zeile - 7] = 0;
        Rechenspalte[zeile] = 0;
    }
}

int januarsatzanzahl() { return static_cast<int>(monatsdateien[0].satzanzahl()); }

int monatsdateisatzanzahl(int jahr, int ebene) {
    fs::path pfad = dateisuchen(benutzerpfad(), falldateiname(jahr, ebene, 1));
    std::error_code ec;
    auto laenge = fs::file_size(pfad, ec);
    if (ec) return 0;
    return static_cast<int>(laenge / monatssatzlaenge);
}

std::vector<Falldatei> jahresbegleitdateien(int jahr) {
    fs::path ordner = benutzerpfad();
    std::string yyy = jahresendung(jahr);
    return {
        {dateisuchen(ordner, "bda." + yyy), 730, false},
        {dateisuchen(ordner, "jda." + yyy), 1292, false},
        {dateisuchen(ordner, "ZuschlägeA." + yyy), 1010, false},
        {dateisuchen(ordner, "ZuschlägeB." + yyy), 1010, false},
        {dateisuchen(ordner, "Urlaub." + yyy), 889, false},
        {dateisuchen(ordner, "SV." + yyy), 624, false},
    };
}

std::vector<Falldatei> begleitdateienohnejahr() {
    fs::path ordner = benutzerpfad();
    return {
        {dateisuchen(ordner, "SundE.ttt"), 75, false},
        {dateisuchen(ordner, "EDZ.ttt"), 819, false},
        {dateisuchen(ordner, "BesÜG.ttt"), 95, false},
    };
}

std::vector<Falldatei> falldateiensatz(int jahr) {
    std::vector<Falldatei> satz;
    fs::path ordner = benutzerpfad();
    for (int ebene = 0; ebene <= 2; ++ebene)
        for (int m = 1; m <= 13; ++m)
            satz.push_back({dateisuchen(ordner, falldateiname(jahr, ebene, m)), m == 13 ? stammsatzlaenge : monatssatzlaenge, true});
    for (auto& d : jahresbegleitdateien(jahr)) satz.push_back(d);
    for (auto& d : begleitdateienohnejahr()) satz.push_back(d);
    return satz;
}

}  // namespace soldara
