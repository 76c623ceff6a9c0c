#include "storage/falldateien.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <set>

#include "calc/parameterdateien.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/bdasatz.h"
#include "common/dateisperren.h"
#include "common/monatssatz.h"
#include "common/tarifsatz.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/svstatussatz.h"
#include "common/textsatz.h"
#include "storage/dateisuche.h"
#include "storage/ersetzungsjournal.h"
#include "storage/jahresvorgaben.h"
#include "storage/meldung.h"
#include "storage/speicherdienste.h"
#include "storage/tarifstand.h"
#include "storage/transferdateien.h"

namespace soldara {

std::array<Satzdatei, 12> monatsdateien;
Satzdatei jahresdatei;
Satzdatei einstellungsdatei;
Satzdatei vorlagemonatsdatei;
Satzdatei vorlagestammdatei;
int korrekturenfaellig = -1;
std::array<std::string, 121> kostenstellennamen;

namespace {
bool alleoffen = false;
// Why the working files are closed after a failed start or switch; empty otherwise.
std::string sperrgrund;
// Set by `fallbestandpruefen` until it has found the year's case files whole.
bool fallbestandschaden = false;
// The files it named: the message told the user they stay as they are.
std::vector<fs::path> gemeldetefalldateien;
}  // namespace

std::function<std::string(const fs::path&)> transferdateipruefung;

void falldateienzuruecksetzen() {
    alledateienschliessen();
    alleoffen = false;
    arbeitsstandgeladen();
    sperrgrund.clear();
    fallbestandschaden = false;
    gemeldetefalldateien.clear();
    korrekturenfaellig = -1;
    kostenstellennamen = {};
}

namespace {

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

std::string benutzerordnername(int nummer) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "User%03d", nummer);
    return puffer;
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


namespace {

// The month and year files of the working year and level.
void ebenendateienoeffnen() {
    if (arbeitsebene < 0 || arbeitsebene > 2) return;
    const fs::path ordner = benutzerpfad();
    for (int m = 1; m <= 12; ++m)
        monatsdateien[m - 1].oeffnen(dateisuchen(ordner, falldateiname(arbeitsjahr, arbeitsebene, m)), monatssatzlaenge);
    jahresdatei.oeffnen(dateisuchen(ordner, falldateiname(arbeitsjahr, arbeitsebene, 13)), stammsatzlaenge);
}

}  // namespace

void alledateienschliessen() {
    for (auto& d : monatsdateien) d.schliessen();
    jahresdatei.schliessen();
    tarifstandvergessen();
    einstellungsdatei.schliessen();
    vorlagemonatsdatei.schliessen();
    vorlagestammdatei.schliessen();
    for (auto& d : tarifdateien) d.schliessen();
    tarifdateibeschaedigt.fill(false);
    textkatalog.schliessen();
    jahresvorgabendatei.schliessen();
    parameterdateienschliessen();
}

void verzeichnissichern() { ordneranlegen(fs::path(datenpfad)); }

bool arbeitsdateienbereit() { return alleoffen && sperrgrund.empty() && !arbeitsstandverworfen(); }

void arbeitsdateiensperren(const std::string& grund) {
    alledateienschliessen();
    alleoffen = false;
    sperrgrund = grund;
}

void arbeitsdateiensperrepruefen() {
    if (!sperrgrund.empty()) throw Dateifehler(sperrgrund);
}

namespace {
[[noreturn]] void nichtalleoffen() {
    throw Dateifehler(sperrgrund.empty() ? "Die Dateien des Benutzerbereichs sind nicht alle geöffnet; es wurde nichts "
                                           "berechnet oder gespeichert. Bitte wechseln Sie das Arbeitsjahr oder starten "
                                           "Sie Soldara neu."
                                         : sperrgrund);
}
}  // namespace

void arbeitsdateienverlangen() {
    if (!arbeitsdateienbereit()) nichtalleoffen();
}

void arbeitsdateienoffenverlangen() {
    if (!alleoffen || !sperrgrund.empty()) nichtalleoffen();
}

bool fallbestandbeschaedigt() { return fallbestandschaden; }

bool alsbeschaedigtgemeldet(const fs::path& pfad) {
    return std::any_of(gemeldetefalldateien.begin(), gemeldetefalldateien.end(), [&pfad](const fs::path& g) {
        std::error_code ec;
        return g == pfad || fs::equivalent(g, pfad, ec);
    });
}

void arbeitsdateienoeffnen() {
    alleoffen = false;
    alledateienschliessen();
    fs::path ordner = benutzerpfad();
    journalabschliessen(ordner);
    ebenepruefen(arbeitsjahr, arbeitsebene);
    ebenendateienoeffnen();
    std::vector<std::string> beschaedigt;  // told once the tables are let go
    try {
        tarifdateienoeffnen(beschaedigt);
    } catch (const Riegelbelegt& fehler) {
        // The clerk gave up waiting for the program that holds the tables: this one works on, and
        // the next event opens them.
        meldungzeigen(std::string(fehler.what()) + "\rSoldara öffnet die Tariftabellen beim nächsten Schritt erneut.",
                      "Tariftabellen belegt", Knoepfe::ok, Symbol::ausruf);
    }
    for (const std::string& text : beschaedigt) meldungzeigen(text, "Tariftabelle beschädigt");
    fs::path texte = fs::path(datenpfad) / "Texte";
    if (!fs::is_directory(texte)) ordneranlegen(texte);
    textkatalog.oeffnen(dateisuchen(texte, katalogname(arbeitsjahr)), textsatzlaenge);
    textkatalogpruefen(textkatalog);
    // An operation that stores the month on screen with its cases writes it into its working
    // version, swapped in with them.
    einstellungsdatei.oeffnen(arbeitsfassungsuchen(ordner / "soldara11.dim").value_or(ordner / "soldara11.dim"), 584);
    vorlagemonatsdatei.oeffnen(dateisuchen(ordner, "soldara11.vaa"), monatssatzlaenge);
    vorlagestammdatei.oeffnen(dateisuchen(ordner, "soldara11.vbb"), stammsatzlaenge);
    parameterdateienoeffnen();
    if (korrekturenfaellig == -1) {
        korrekturenuebernehmen();
        korrekturenfaellig = 0;
    }
    alleoffen = true;
    sperrgrund.clear();
}

void falldateienwiederoeffnen() {
    if (!arbeitsdateienbereit()) return arbeitsdateienoeffnen();
    alleoffen = false;
    try {
        for (auto& d : monatsdateien) d.schliessen();
        jahresdatei.schliessen();
        journalabschliessen(benutzerpfad());
        ebenepruefen(arbeitsjahr, arbeitsebene);
        ebenendateienoeffnen();
    } catch (...) {
        alledateienschliessen();
        throw;
    }
    alleoffen = true;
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

namespace {

constexpr const char* monatsnamen[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",     "Juli",
                                       "August", "September", "Oktober", "November", "Dezember", "Stammdaten"};

// A level whose files hold cases needs all thirteen: a month file that is missing or empty would
// give every case an empty month (and the year file empty master data). Empty when the level is
// whole or holds no case at all.
std::string ebenenluecke(int jahr, int ebene) {
    const fs::path ordner = benutzerpfad();
    std::error_code ec;
    fs::path belegt;
    std::vector<int> leer;
    for (int m = 1; m <= 13; ++m) {
        const fs::path pfad = dateisuchen(ordner, falldateiname(jahr, ebene, m));
        const bool vorhanden = fs::exists(pfad, ec);
        const auto laenge = vorhanden ? fs::file_size(pfad, ec) : 0;
        if (!vorhanden || laenge == 0)
            leer.push_back(m);
        else if (belegt.empty())
            belegt = pfad;
    }
    if (belegt.empty() || leer.empty()) return {};
    const int m = leer.front();
    const fs::path luecke = dateisuchen(ordner, falldateiname(jahr, ebene, m));
    return (m == 1 ? "Die Januardatei " + luecke.string()
                   : "Die Datei " + luecke.string() + " (" + monatsnamen[m - 1] + ")") +
           " fehlt oder ist leer, obwohl " + belegt.filename().string() + " Personalfälle enthält";
}

}  // namespace

void ebenepruefen(int jahr, int ebene) {
    if (ebene < 0 || ebene > 2) return;
    fs::path ordner = benutzerpfad();
    std::error_code ec;
    for (int m = 1; m <= 13; ++m) {
        fs::path pfad = dateisuchen(ordner, falldateiname(jahr, ebene, m));
        size_t satzlaenge = m == 13 ? stammsatzlaenge : monatssatzlaenge;
        if (!fs::exists(pfad, ec)) continue;
        auto laenge = fs::file_size(pfad, ec);
        if (ec) throw Dateifehler("Die Datei " + pfad.string() + " kann nicht gelesen werden (" + ec.message() + ").");
        if (laenge % satzlaenge != 0)
            throw Dateifehler("Die Datei " + pfad.string() + " ist beschädigt: ihre Länge (" + std::to_string(laenge) +
                              " Bytes) ist kein Vielfaches der Satzlänge " + std::to_string(satzlaenge) +
                              ". Es wurde nichts verändert.");
    }
    if (const std::string luecke = ebenenluecke(jahr, ebene); !luecke.empty())
        throw Dateifehler(luecke + ". Bitte stellen Sie die Datei aus einer Sicherung wieder her; es wurde nichts verändert.");
}

namespace {

// A date field holds a date as typed ("TT.MM.JJJJ", another locale's "/", unfinished "_") or blanks.
bool datumsfeldplausibel(std::span<const std::byte> feld) {
    return std::all_of(feld.begin(), feld.end(), [](std::byte b) {
        auto c = static_cast<unsigned char>(b);
        return (c >= '0' && c <= '9') || c == '.' || c == '/' || c == '_' || c == ' ';
    });
}

bool textfeldplausibel(std::span<const std::byte> feld) {
    return std::all_of(feld.begin(), feld.end(), [](std::byte b) { return static_cast<unsigned char>(b) >= 0x20; });
}

constexpr size_t monatsdatumsstelle = 814;
constexpr size_t geburtsdatumsstelle = 0;
constexpr size_t fallnamenstelle = 1535;

// The first record of a month or year file that cannot be a case's, 0 when all can. A month after
// January that was never calculated for a case (a roll-over without the later months) is a record
// of zeros; but every case has its January and its year record, and the spare every month.
size_t unplausiblersatz(const Falldatei& d, bool nullsaetzeerlaubt) {
    Satzdatei datei(d.pfad, d.satzlaenge);
    const size_t anzahl = datei.satzanzahl();
    // A few hundred records at a time through one buffer, whatever the number of cases.
    constexpr size_t blocksaetze = 256;
    std::vector<std::byte> puffer;
    bool allesnull = true;  // every record so far
    size_t erster = 0;      // the first record that cannot be a case's
    for (size_t von = 1; von <= anzahl; von += blocksaetze) {
        const size_t n = std::min(blocksaetze, anzahl - von + 1);
        puffer.resize(n * d.satzlaenge);
        datei.bereichlesen(von, puffer);
        for (size_t k = 0; k < n; ++k) {
            auto satz = std::span(puffer).subspan(k * d.satzlaenge, d.satzlaenge);
            const bool null = (allesnull || nullsaetzeerlaubt) &&
                              std::all_of(satz.begin(), satz.end(), [](std::byte b) { return b == std::byte{0}; });
            allesnull = allesnull && null;
            if (erster == 0 && !(nullsaetzeerlaubt && null)) {
                const bool gut = d.satzlaenge == monatssatzlaenge
                                     ? datumsfeldplausibel(satz.subspan(monatsdatumsstelle, 10))
                                     : datumsfeldplausibel(satz.subspan(geburtsdatumsstelle, 10)) &&
                                           textfeldplausibel(satz.subspan(fallnamenstelle, 35));
                if (!gut) erster = von + k;
            }
            if (erster != 0 && !allesnull) return erster;
        }
    }
    return anzahl > 0 && allesnull ? 1 : erster;
}

// The social-insurance status and the pay-seniority file hold the user's entries of a window: a
// record no window wrote (bytes below the blank in a text, anything but a date in a date field) is
// damage, and so is a file of no record, as neither window makes one. Their first such record, or
// what is wrong with the file; empty when the file may be what the windows wrote. A record of zeros
// was never saved and fits.
std::string begleitbefund(const Falldatei& d) {
    const std::string name = kleinbuchstaben(d.pfad.filename().string());
    struct Feld {
        size_t stelle, laenge;
        bool datum;
    };
    std::vector<Feld> felder;
    if (name.starts_with("sv.") && d.satzlaenge == svstatussatzlaenge) {
        for (size_t i = 0; i < 4; ++i) felder.push_back({i * 35, 35, false});
        for (size_t i = 0; i < 4; ++i) felder.push_back({372 + i * 50, 50, false});
        felder.push_back({572, 50, false});
    } else if (name.starts_with("bda.") && d.satzlaenge == bdasatzlaenge) {
        for (size_t i = 0; i < 25; ++i) felder.push_back({i * 10, 10, true});
        for (size_t i = 0; i < 8; ++i) felder.push_back({250 + i * 60, 60, false});
    } else if (name == "besÜg.ttt" || name == "sunde.ttt") {
        return transferdateipruefung ? transferdateipruefung(d.pfad) : std::string();
    } else {
        return {};
    }
    Satzdatei datei;
    datei.lesendoeffnen(d.pfad, d.satzlaenge);
    const size_t anzahl = datei.satzanzahl();
    if (anzahl == 0) return "ist leer, obwohl sie nur mit gespeicherten Eingaben angelegt wird";
    const auto inhalt = datei.bereichlesen(1, anzahl);
    for (size_t n = 1; n <= anzahl; ++n) {
        const auto satz = std::span(inhalt).subspan((n - 1) * d.satzlaenge, d.satzlaenge);
        if (std::all_of(satz.begin(), satz.end(), [](std::byte b) { return b == std::byte{0}; })) continue;
        for (const Feld& f : felder) {
            const auto feld = satz.subspan(f.stelle, f.laenge);
            if (!(f.datum ? datumsfeldplausibel(feld) : textfeldplausibel(feld)))
                return "ist beschädigt oder gehört nicht hierher: Satz " + std::to_string(n) + " enthält keine gespeicherten Eingaben";
        }
    }
    return {};
}

}  // namespace

void fallbestandpruefen(int jahr, int ebene) {
    fallbestandschaden = true;
    gemeldetefalldateien.clear();
    ebenepruefen(jahr, ebene);
    std::string andere;
    const auto dateien = falldateiensatz(jahr);
    for (size_t i = 0; i < dateien.size(); ++i) {
        const Falldatei& d = dateien[i];
        std::error_code ec;
        if (!fs::exists(d.pfad, ec)) continue;
        auto laenge = fs::file_size(d.pfad, ec);
        std::string befund;
        if (ec)
            befund = "kann nicht gelesen werden";
        else if (laenge % d.satzlaenge != 0)
            befund = "ist beschädigt: ihre Länge ist kein Vielfaches der Satzlänge " + std::to_string(d.satzlaenge);
        else if (d.monatoderjahr) {
            if (size_t satz = unplausiblersatz(d, i % 13 != 0 && i % 13 != 12))
                befund = "ist beschädigt oder gehört nicht hierher: Satz " + std::to_string(satz) + " enthält keinen Personalfall";
        } else {
            befund = begleitbefund(d);
        }
        if (befund.empty()) continue;
        const bool geladen = d.monatoderjahr && static_cast<int>(i / 13) == ebene;
        if (geladen)
            throw Dateifehler("Die Datei " + d.pfad.string() + " " + befund +
                              ". Bitte laden Sie eine Sicherung zurück; es wurde nichts geladen oder verändert.");
        andere += "\r" + d.pfad.string() + " " + befund + ".";
        gemeldetefalldateien.push_back(d.pfad);
    }
    // The levels not loaded are named too: opening one later would stop at the same gap.
    for (int e = 0; e <= 2; ++e)
        if (e != ebene)
            if (const std::string luecke = ebenenluecke(jahr, e); !luecke.empty()) andere += "\r" + luecke + ".";
    // Record n is case n in every month and year file: files of another length than most are named.
    std::vector<std::pair<fs::path, uintmax_t>> anzahlen;
    for (size_t i = 0; i < 39 && i < dateien.size(); ++i) {
        std::error_code ec;
        auto laenge = fs::file_size(dateien[i].pfad, ec);
        if (!ec && laenge > 0 && laenge % dateien[i].satzlaenge == 0) anzahlen.emplace_back(dateien[i].pfad, laenge / dateien[i].satzlaenge);
    }
    uintmax_t ueblich = 0;
    size_t haeufigkeit = 0;
    for (const auto& [pfad, anzahl] : anzahlen) {
        auto n = static_cast<size_t>(std::count_if(anzahlen.begin(), anzahlen.end(), [&](const auto& p) { return p.second == anzahl; }));
        if (n > haeufigkeit || (n == haeufigkeit && anzahl > ueblich)) {
            haeufigkeit = n;
            ueblich = anzahl;
        }
    }
    for (const auto& [pfad, anzahl] : anzahlen)
        if (anzahl != ueblich) {
            andere += "\r" + pfad.string() + " enthält " + std::to_string(anzahl) + " Sätze, die übrigen Falldateien haben " +
                      std::to_string(ueblich) + ".";
            gemeldetefalldateien.push_back(pfad);
        }
    if (!andere.empty()) {
        dateifehlerzeigen("Beschädigte oder unstimmige Falldateien (sie bleiben unverändert; bitte prüfen Sie sie oder laden "
                          "Sie eine Sicherung zurück):" + andere);
        return;
    }
    fallbestandschaden = false;
}

int laengstemonatsdatei() {
    size_t laengste = 0;
    for (const Satzdatei& d : monatsdateien) laengste = std::max(laengste, d.satzanzahl());
    return static_cast<int>(laengste);
}

int fallanzahlermitteln() { return laengstemonatsdatei(); }

std::optional<fs::path> satzbelegt(int jahr, int nummer) {
    if (nummer < 1) return std::nullopt;
    fs::path ordner = benutzerpfad();
    for (int ebene = 0; ebene <= 2; ++ebene)
        for (int m = 1; m <= 13; ++m) {
            fs::path pfad = dateisuchen(ordner, falldateiname(jahr, ebene, m));
            size_t satzlaenge = m == 13 ? stammsatzlaenge : monatssatzlaenge;
            std::error_code ec;
            auto laenge = fs::file_size(pfad, ec);
            if (!ec && laenge >= static_cast<uintmax_t>(nummer) * satzlaenge) return pfad;
        }
    return std::nullopt;
}

int monatsdateisatzanzahl(int jahr, int ebene) {
    fs::path pfad = dateisuchen(benutzerpfad(), falldateiname(jahr, ebene, 1));
    std::error_code ec;
    auto laenge = fs::file_size(pfad, ec);
    if (ec) return 0;
    return static_cast<int>(laenge / monatssatzlaenge);
}

namespace {

// The companion files of the year and those without a year, named, with their record lengths.
std::vector<std::pair<std::string, size_t>> jahresbegleitnamen(int jahr) {
    const std::string yyy = jahresendung(jahr);
    return {{"bda." + yyy, 730},       {"jda." + yyy, 1292},    {"ZuschlägeA." + yyy, 1010},
            {"ZuschlägeB." + yyy, 1010}, {"Urlaub." + yyy, 889}, {"SV." + yyy, 624}};
}
std::vector<std::pair<std::string, size_t>> begleitnamenohnejahr() { return {{"SundE.ttt", 75}, {"EDZ.ttt", 819}, {"BesÜG.ttt", 95}}; }

// The files of the names, looked up together: a folder that lacks several is looked through once.
std::vector<Falldatei> falldateiensuchen(const std::vector<std::pair<std::string, size_t>>& namen, size_t monatoderjahr) {
    std::vector<std::string> nurnamen;
    for (const auto& [name, laenge] : namen) nurnamen.push_back(name);
    const std::vector<fs::path> pfade = dateiensuchen(benutzerpfad(), nurnamen);
    std::vector<Falldatei> dateien;
    for (size_t i = 0; i < namen.size(); ++i) dateien.push_back({pfade[i], namen[i].second, i < monatoderjahr});
    return dateien;
}

}  // namespace

std::vector<Falldatei> jahresbegleitdateien(int jahr) { return falldateiensuchen(jahresbegleitnamen(jahr), 0); }

std::vector<Falldatei> begleitdateienohnejahr() { return falldateiensuchen(begleitnamenohnejahr(), 0); }

std::vector<Falldatei> falldateiensatz(int jahr) {
    std::vector<std::pair<std::string, size_t>> namen;
    for (int ebene = 0; ebene <= 2; ++ebene)
        for (int m = 1; m <= 13; ++m) namen.emplace_back(falldateiname(jahr, ebene, m), m == 13 ? stammsatzlaenge : monatssatzlaenge);
    const size_t monatoderjahr = namen.size();
    for (auto& n : jahresbegleitnamen(jahr)) namen.push_back(std::move(n));
    for (auto& n : begleitnamenohnejahr()) namen.push_back(std::move(n));
    return falldateiensuchen(namen, monatoderjahr);
}

std::vector<Falldatei> ebenenfalldateien(int jahr, int ebene) {
    std::vector<Falldatei> dateien;
    for (int m = 1; m <= 13; ++m)
        dateien.push_back({dateisuchen(benutzerpfad(), falldateiname(jahr, ebene, m)), m == 13 ? stammsatzlaenge : monatssatzlaenge, true});
    return dateien;
}

std::vector<fs::path> ebenendateien(int jahr, int ebene) {
    std::vector<fs::path> dateien;
    for (int m = 1; m <= 13; ++m) dateien.push_back(dateisuchen(benutzerpfad(), falldateiname(jahr, ebene, m)));
    return dateien;
}

Arbeitsvorgang::Arbeitsvorgang(const std::vector<fs::path>& dateien) {
    beginnen([&](Ersetzungsjournal& j) {
        for (const fs::path& d : dateien) j.arbeitsfassung(d);
    });
}

Arbeitsvorgang::Arbeitsvorgang(const std::vector<Falldatei>& dateien, size_t blocksaetze) {
    // Inside another operation the files may be read by name: plain working versions there.
    if (offenesarbeitsjournal()) {
        beginnen([&](Ersetzungsjournal& j) {
            for (const Falldatei& d : dateien) j.arbeitsfassung(d.pfad);
        });
        return;
    }
    beginnen([&](Ersetzungsjournal& j) {
        for (const Falldatei& d : dateien) j.blockfassung(d.pfad, d.satzlaenge * blocksaetze);
    });
}

void Arbeitsvorgang::dateienschliessen() const { alledateienschliessen(); }

void Arbeitsvorgang::dateienoeffnen() const {
    try {
        arbeitsdateienoeffnen();
    } catch (...) {
        // The files open up to the one that failed: read from closed files, a month would
        // be zeros, and stored, a month of nothing. Nothing is worked in until all are open again,
        // which the end of the operation tries.
        alleoffen = false;
        arbeitsstandverwerfen();
        throw;
    }
}

void Arbeitsvorgang::beginnen(const std::function<void(Ersetzungsjournal&)>& fassungen) {
    if (Ersetzungsjournal* offen = offenesarbeitsjournal()) {
        fassungen(*offen);
        beendet_ = true;
        return;
    }
    jahr_ = arbeitsjahr;
    ebene_ = arbeitsebene;
    dateienschliessen();
    auto journal = std::make_unique<Ersetzungsjournal>(benutzerpfad());
    try {
        fassungen(*journal);
        dateienoeffnen();
    } catch (...) {
        journal.reset();
        try {
            dateienoeffnen();
        } catch (...) {
        }
        throw;
    }
    journal_ = journal.release();
}

Arbeitsvorgang::~Arbeitsvorgang() {
    if (!journal_) return;
    dateienschliessen();
    delete journal_;
    // Back on the files as they are on disk; their own failure must not hide the first one.
    if (!beendet_) {
        arbeitsjahr = jahr_;
        arbeitsebene = ebene_;
        try {
            dateienoeffnen();
        } catch (...) {
        }
    }
}

void Arbeitsvorgang::vollziehen() {
    if (beendet_) return;
    beendet_ = true;
    dateienschliessen();
    try {
        journal_->vollziehen();
    } catch (...) {
        beendet_ = false;
        throw;
    }
    delete journal_;
    journal_ = nullptr;
    nachdemtausch([this] { dateienoeffnen(); });
}

void inarbeitsfassungen(const std::vector<fs::path>& dateien, const std::function<void()>& vorgang) {
    Arbeitsvorgang arbeit(dateien);
    vorgang();
    arbeit.vollziehen();
}

}  // namespace soldara
