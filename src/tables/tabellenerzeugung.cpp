#include "tables/tabellenerzeugung.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/textsatz.h"
#include "common/tarifkommentar.h"

namespace soldara {

namespace fs = std::filesystem;

namespace {

constexpr int gebietsbloecke = 18;
constexpr int saetzejedatei = gebietsbloecke * tarifgebietsaetze;
constexpr int katalogsaetze = 8000;

// Section starts within an area block.
constexpr int abschnittA = 1;
constexpr int abschnittB = 23;
constexpr int abschnittR = 39;

// The pay-group list of pay scheme 0 names 21 rows: A 2 to A 4, A 5 and A 6 twice (without and
// with the raising amount of the middle service), A 7, A 8, A 9 and A 10 twice (without and with
// the raising amount of the upper service), A 11, A 12, A 13 three times, A 14 to A 16. The rows
// with a raising amount stay empty: the annex states that amount beside the table, and adding it
// would be a figure of our own.
constexpr Gruppenzuordnung zuordnungen[] = {
    {"A2", abschnittA, {0, -1, -1}},   {"A3", abschnittA, {1, -1, -1}},   {"A4", abschnittA, {2, -1, -1}},
    {"A5", abschnittA, {3, -1, -1}},   {"A6", abschnittA, {4, -1, -1}},   {"A7", abschnittA, {7, -1, -1}},
    {"A8", abschnittA, {8, -1, -1}},   {"A9", abschnittA, {9, -1, -1}},   {"A10", abschnittA, {10, -1, -1}},
    {"A11", abschnittA, {13, -1, -1}}, {"A12", abschnittA, {14, -1, -1}}, {"A13", abschnittA, {15, 16, 17}},
    {"A14", abschnittA, {18, -1, -1}}, {"A15", abschnittA, {19, -1, -1}}, {"A16", abschnittA, {20, -1, -1}},
    {"B1", abschnittB, {0, -1, -1}},   {"B2", abschnittB, {1, -1, -1}},   {"B3", abschnittB, {2, -1, -1}},
    {"B4", abschnittB, {3, -1, -1}},   {"B5", abschnittB, {4, -1, -1}},   {"B6", abschnittB, {5, -1, -1}},
    {"B7", abschnittB, {6, -1, -1}},   {"B8", abschnittB, {7, -1, -1}},   {"B9", abschnittB, {8, -1, -1}},
    {"B10", abschnittB, {9, -1, -1}},  {"B11", abschnittB, {10, -1, -1}}, {"R1", abschnittR, {0, -1, -1}},
    {"R2", abschnittR, {1, -1, -1}},
};

[[noreturn]] void quellfehler(const fs::path& pfad, int zeile, const std::string& was) {
    throw Dateifehler("Die Quelldatei " + pfad.filename().string() + " ist in Zeile " + std::to_string(zeile) +
                      " fehlerhaft: " + was);
}

std::vector<std::string> felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::stringstream ein(zeile);
    std::string feld;
    while (std::getline(ein, feld, '\t')) f.push_back(feld);
    if (!zeile.empty() && zeile.back() == '\t') f.emplace_back();
    return f;
}

bool ganzzahl(std::string_view text, long long& wert) {
    if (text.empty()) return false;
    auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc{} && ende == text.data() + text.size();
}

// The non-comment lines of a UTF-8 TSV with their line numbers.
std::vector<std::pair<int, std::string>> tsvzeilen(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) throw Dateifehler("Die Quelldatei " + pfad.string() + " lässt sich nicht lesen.");
    std::vector<std::pair<int, std::string>> zeilen;
    std::string zeile;
    int nummer = 0;
    while (std::getline(ein, zeile)) {
        ++nummer;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || zeile.front() == '#') continue;
        zeilen.emplace_back(nummer, zeile);
    }
    return zeilen;
}

// "<art>-<yyyy>-<mm>.tsv"
bool dateinamezerlegen(const std::string& name, std::string& art, int& jahr, int& monat) {
    if (name.size() < 13 || !name.ends_with(".tsv")) return false;
    const std::string stamm = name.substr(0, name.size() - 4);
    const size_t strich = stamm.size() - 8;
    if (stamm[strich] != '-' || stamm[strich + 5] != '-') return false;
    long long j = 0, m = 0;
    if (!ganzzahl(std::string_view(stamm).substr(strich + 1, 4), j) || !ganzzahl(std::string_view(stamm).substr(strich + 6, 2), m))
        return false;
    art = stamm.substr(0, strich);
    jahr = static_cast<int>(j);
    monat = static_cast<int>(m);
    return monat >= 1 && monat <= 12;
}

int monatszahl(int jahr, int monat) { return jahr * 12 + monat - 1; }

std::string tarifdateiname(int jahr, int monat) { return std::to_string(jahr) + std::to_string(monat) + ".ttt"; }

std::span<const std::byte> bytes(const std::string& s) { return std::as_bytes(std::span(s.data(), s.size())); }

// The comment lines of "kommentare.tsv": from the month of column 1 on, four lines.
struct Kommentarzeilen {
    int ab = 0;
    std::array<std::string, 4> zeilen;
};

std::vector<Kommentarzeilen> kommentarelesen(const fs::path& pfad) {
    std::vector<Kommentarzeilen> liste;
    if (!fs::exists(pfad)) return liste;
    bool kopf = true;
    for (const auto& [nummer, zeile] : tsvzeilen(pfad)) {
        if (kopf) {
            kopf = false;
            continue;
        }
        auto f = felder(zeile);
        long long j = 0, m = 0;
        if (f.size() != 5 || f[0].size() != 7 || !ganzzahl(std::string_view(f[0]).substr(0, 4), j) ||
            !ganzzahl(std::string_view(f[0]).substr(5, 2), m))
            quellfehler(pfad, nummer, "erwartet werden ein Monat JJJJ-MM und vier Zeilen");
        Kommentarzeilen k;
        k.ab = monatszahl(static_cast<int>(j), static_cast<int>(m));
        for (size_t i = 0; i < 4; ++i) {
            if (zeichenanzahl(f[i + 1]) > tarifkommentarbreite || !windows1252darstellbar(f[i + 1]))
                quellfehler(pfad, nummer, "eine Zeile ist länger als 75 Zeichen oder nicht darstellbar");
            k.zeilen[i] = f[i + 1];
        }
        liste.push_back(k);
    }
    std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.ab < b.ab; });
    return liste;
}

}  // namespace

std::span<const Gruppenzuordnung> gruppenzuordnungen() { return zuordnungen; }

const Gruppenzuordnung* gruppenzuordnung(std::string_view gruppe) {
    for (const auto& z : zuordnungen)
        if (z.gruppe == gruppe) return &z;
    return nullptr;
}

int quellspalte(std::string_view name) {
    long long n = 0;
    if (name.starts_with("step") && ganzzahl(name.substr(4), n) && n >= 1 && n <= 8) return static_cast<int>(n) - 1;
    if (name.starts_with("ue") && ganzzahl(name.substr(2), n) && n >= 2 && n <= 8) return static_cast<int>(n) + 6;
    return -1;
}

Quelltabelle quelltabellelesen(const fs::path& pfad) {
    Quelltabelle t;
    if (!dateinamezerlegen(pfad.filename().string(), t.art, t.jahr, t.monat))
        quellfehler(pfad, 0, "der Name nennt kein Datum <Art>-JJJJ-MM.tsv");
    if (t.art != "bund-beamte" && t.art != "bund-besueg") quellfehler(pfad, 0, "unbekannte Tabellenart " + t.art);
    bool kopf = true;
    for (const auto& [nummer, zeile] : tsvzeilen(pfad)) {
        auto f = felder(zeile);
        if (kopf) {
            if (f.empty() || f[0] != "group") quellfehler(pfad, nummer, "die Kopfzeile beginnt nicht mit group");
            t.spalten.assign(f.begin() + 1, f.end());
            for (const auto& s : t.spalten)
                if (quellspalte(s) < 0) quellfehler(pfad, nummer, "unbekannte Spalte " + s);
            kopf = false;
            continue;
        }
        if (f.size() < 1 || f.size() > t.spalten.size() + 1) quellfehler(pfad, nummer, "falsche Spaltenzahl");
        if (!gruppenzuordnung(f[0])) quellfehler(pfad, nummer, "die Gruppe " + f[0] + " hat keinen Platz in der Tariftabelle");
        if (t.zeilen.contains(f[0])) quellfehler(pfad, nummer, "die Gruppe " + f[0] + " steht zweimal");
        std::vector<std::optional<int32_t>> werte(t.spalten.size());
        for (size_t i = 1; i < f.size(); ++i) {
            if (f[i].empty()) continue;
            long long cent = 0;
            if (!ganzzahl(f[i], cent) || cent <= 0 || cent >= tarifbetraghoechstwert)
                quellfehler(pfad, nummer, "kein Betrag in Cent: " + f[i]);
            werte[i - 1] = static_cast<int32_t>(cent);
        }
        t.zeilen[f[0]] = std::move(werte);
    }
    if (kopf) quellfehler(pfad, 0, "die Kopfzeile fehlt");
    return t;
}

std::vector<Quelltabelle> quellordnerlesen(const fs::path& ordner) {
    std::vector<Quelltabelle> quellen;
    for (const auto& e : fs::directory_iterator(ordner)) {
        const std::string name = e.path().filename().string();
        if (name.starts_with("bund-") && name.ends_with(".tsv")) quellen.push_back(quelltabellelesen(e.path()));
    }
    std::sort(quellen.begin(), quellen.end(), [](const auto& a, const auto& b) {
        return std::tie(a.jahr, a.monat, a.art) < std::tie(b.jahr, b.monat, b.art);
    });
    return quellen;
}

std::vector<Tarifmonat> tarifmonatebilden(const std::vector<Quelltabelle>& quellen) {
    std::vector<Tarifmonat> monate;
    if (quellen.empty()) return monate;
    int erster = monatszahl(letztesjahr, 12);
    for (const auto& q : quellen) erster = std::min(erster, monatszahl(q.jahr, q.monat));
    erster = std::max(erster, monatszahl(erstesjahr, 1));
    for (int mz = erster; mz <= monatszahl(letztesjahr, 12); ++mz) {
        Tarifmonat t;
        t.jahr = mz / 12;
        t.monat = mz % 12 + 1;
        t.saetze.assign(saetzejedatei, Tarifsatz{});
        std::vector<bool> gesetzt(static_cast<size_t>(saetzejedatei) * tarifspalten, false);
        // Per kind, the latest table that has taken effect by this month.
        std::map<std::string, const Quelltabelle*> gueltig;
        for (const auto& q : quellen)
            if (monatszahl(q.jahr, q.monat) <= mz) gueltig[q.art] = &q;
        for (const auto& [art, q] : gueltig) {
            t.quelldateien.push_back(art + "-" + std::to_string(q->jahr) + "-" + (q->monat < 10 ? "0" : "") +
                                     std::to_string(q->monat) + ".tsv");
            for (const auto& [gruppe, werte] : q->zeilen) {
                const Gruppenzuordnung* z = gruppenzuordnung(gruppe);
                for (size_t i = 0; i < werte.size(); ++i) {
                    if (!werte[i]) continue;
                    const int spalte = quellspalte(q->spalten[i]);
                    for (int gebiet : bundesgebiete)
                        for (int zeile : z->zeilen) {
                            if (zeile < 0) continue;
                            const int nummer = gebiet * tarifgebietsaetze + z->abschnittstart + zeile;
                            auto& betrag = t.saetze[static_cast<size_t>(nummer - 1)].betraege[static_cast<size_t>(spalte)];
                            const size_t marke = static_cast<size_t>(nummer - 1) * tarifspalten + static_cast<size_t>(spalte);
                            // Two sources of the same month that give the same cell must agree.
                            if (gesetzt[marke] && betrag != *werte[i])
                                throw Dateifehler("Die Quellen für " + tarifdateiname(t.jahr, t.monat) + " widersprechen sich bei " +
                                                  gruppe + " " + q->spalten[i] + ".");
                            betrag = *werte[i];
                            gesetzt[marke] = true;
                        }
                }
            }
        }
        monate.push_back(std::move(t));
    }
    return monate;
}

std::vector<Katalogeintrag> katalogtsvlesen(const fs::path& pfad) {
    std::vector<Katalogeintrag> liste;
    bool kopf = true;
    std::map<std::pair<int, int>, int> belegt;  // (record, year) -> line
    for (const auto& [nummer, zeile] : tsvzeilen(pfad)) {
        auto f = felder(zeile);
        if (kopf) {
            if (f.size() != 3 || f[0] != "satz") quellfehler(pfad, nummer, "die Kopfzeile lautet nicht satz, jahre, text");
            kopf = false;
            continue;
        }
        if (f.size() != 3) quellfehler(pfad, nummer, "erwartet werden drei Spalten");
        Katalogeintrag e;
        long long satz = 0, von = 0, bis = 0;
        if (!ganzzahl(f[0], satz) || satz < 1 || satz > katalogsaetze) quellfehler(pfad, nummer, "Satznummer außerhalb 1 bis 8000");
        const size_t strich = f[1].find('-');
        if (!ganzzahl(f[1].substr(0, strich), von) || !ganzzahl(strich == std::string::npos ? f[1] : f[1].substr(strich + 1), bis) ||
            von < erstesjahr || bis > letztesjahr || von > bis)
            quellfehler(pfad, nummer, "Jahre außerhalb 2008 bis 2012");
        if (zeichenanzahl(f[2]) > textsatzlaenge) quellfehler(pfad, nummer, "der Text ist länger als 35 Zeichen");
        if (!windows1252darstellbar(f[2])) quellfehler(pfad, nummer, "der Text enthält Zeichen ohne Windows-1252-Zeichen");
        e.satz = static_cast<int>(satz);
        e.vonjahr = static_cast<int>(von);
        e.bisjahr = static_cast<int>(bis);
        e.text = f[2];
        for (int j = e.vonjahr; j <= e.bisjahr; ++j)
            if (!belegt.emplace(std::pair{e.satz, j}, nummer).second)
                quellfehler(pfad, nummer, "Satz " + f[0] + " steht für " + std::to_string(j) + " zweimal");
        liste.push_back(std::move(e));
    }
    if (kopf) quellfehler(pfad, 0, "die Kopfzeile fehlt");
    return liste;
}

void auslieferungerzeugen(const fs::path& quellordner, const fs::path& katalog, const fs::path& ziel) {
    const auto monate = tarifmonatebilden(quellordnerlesen(quellordner));
    const auto kommentare = kommentarelesen(quellordner / "kommentare.tsv");
    const auto texte = katalogtsvlesen(katalog);

    ordneranlegen(ziel / "Tarife");
    ordneranlegen(ziel / "Texte");

    // The tables: a year with a table gets all twelve files, so that it opens; months before its
    // first table stay empty (they read as zeros until the user enters them).
    for (int jahr = erstesjahr; jahr <= letztesjahr; ++jahr) {
        const bool jahrmittabelle = std::any_of(monate.begin(), monate.end(), [&](const auto& t) { return t.jahr == jahr; });
        if (!jahrmittabelle) continue;
        for (int monat = 1; monat <= 12; ++monat) {
            std::string inhalt;
            auto it = std::find_if(monate.begin(), monate.end(), [&](const auto& t) { return t.jahr == jahr && t.monat == monat; });
            if (it != monate.end()) {
                inhalt.resize(it->saetze.size() * tarifsatzlaenge);
                for (size_t i = 0; i < it->saetze.size(); ++i) {
                    if (it->saetze[i] == Tarifsatz{}) continue;  // zeros already
                    const auto daten = tarifsatzkodieren(it->saetze[i]);
                    std::memcpy(inhalt.data() + i * tarifsatzlaenge, daten.data(), daten.size());
                }
            }
            dateiersetzen(ziel / "Tarife" / tarifdateiname(jahr, monat), bytes(inhalt));
        }
    }

    // The comments: each month with a table names its source; other records stay blank.
    std::string kommentardatei(static_cast<size_t>(tarifkommentarsatz(letztesjahr, 12)) * tarifkommentarlaenge, ' ');
    for (const auto& t : monate) {
        const Kommentarzeilen* passend = nullptr;
        for (const auto& k : kommentare)
            if (k.ab <= monatszahl(t.jahr, t.monat)) passend = &k;
        if (!passend) continue;
        Tarifkommentar k;
        k.zeilen = passend->zeilen;
        const auto daten = tarifkommentarkodieren(k);
        std::memcpy(kommentardatei.data() + static_cast<size_t>(tarifkommentarsatz(t.jahr, t.monat) - 1) * tarifkommentarlaenge,
                    daten.data(), daten.size());
    }
    dateiersetzen(ziel / "Tarife" / "Kommentar.txt", bytes(kommentardatei));

    // The catalogues: every record of 1 to 8000 written, blanks where no text is given.
    for (int jahr = erstesjahr; jahr <= letztesjahr; ++jahr) {
        std::string inhalt(static_cast<size_t>(katalogsaetze) * textsatzlaenge, ' ');
        for (const auto& e : texte) {
            if (jahr < e.vonjahr || jahr > e.bisjahr) continue;
            std::array<std::byte, textsatzlaenge> satz{};
            Satzschreiber schreiber(satz);
            schreiber.text(e.text, textsatzlaenge);
            schreiber.fertig();
            std::memcpy(inhalt.data() + static_cast<size_t>(e.satz - 1) * textsatzlaenge, satz.data(), satz.size());
        }
        char name[20];
        std::snprintf(name, sizeof name, "MyText%02d.txt", jahr % 100);
        dateiersetzen(ziel / "Texte" / name, bytes(inhalt));
    }
}

}  // namespace soldara
