/*
 * Turns tab-separated source tables into files of fixed-length records: monthly pay tables, their
 * comments, yearly text catalogues and the activity characteristics. `quellordnerlesen` parses and
 * sorts the tables, `tarifmonatebilden` works out for each month which of them are in effect and
 * fills the records of the federal areas, and `auslieferungerzeugen` drives both and writes the
 * results. A fault found in a source ends the run with a `Dateifehler`. Apart from the optional
 * characteristics, the sources are read in full before anything is written, so a fault in them
 * leaves the target as it was.
 */
#include "tables/tabellenerzeugung.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "common/dateisperren.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/textsatz.h"
#include "common/tarifkommentar.h"

namespace soldara {

namespace fs = std::filesystem;

namespace {

constexpr int gebietsbloecke = 18;
// One month's file is 18 area blocks in a row, each `tarifgebietsaetze` records long; areas
// outside `bundesgebiete` keep empty records.
constexpr int saetzejedatei = gebietsbloecke * tarifgebietsaetze;
constexpr int katalogsaetze = 8000;

// Section starts within an area block.
constexpr int abschnittA = 1;
constexpr int abschnittB = 23;
// Section starts count from 1, the rows in `zuordnungen` from 0: A takes records 1 to 21 of a
// block, B 23 to 33, R 39 and 40. The records between them are not filled here.
constexpr int abschnittR = 39;

// The pay-group list of pay scheme 0 names 21 rows: A 2 to A 4, A 5 and A 6 twice (without and
// with the raising amount of the middle service), A 7, A 8, A 9 and A 10 twice (without and with
// the raising amount of the upper service), A 11, A 12, A 13 three times (plain, upper service,
// upper service with allowance), A 14 to A 16. The rows with an added amount are in zusatzzeilen.
constexpr Gruppenzuordnung zuordnungen[] = {
    {"A2", abschnittA, {0, -1, -1}},   {"A3", abschnittA, {1, -1, -1}},   {"A4", abschnittA, {2, -1, -1}},
    {"A5", abschnittA, {3, -1, -1}},   {"A6", abschnittA, {4, -1, -1}},   {"A7", abschnittA, {7, -1, -1}},
    {"A8", abschnittA, {8, -1, -1}},   {"A9", abschnittA, {9, -1, -1}},   {"A10", abschnittA, {10, -1, -1}},
    {"A11", abschnittA, {13, -1, -1}}, {"A12", abschnittA, {14, -1, -1}}, {"A13", abschnittA, {15, 16, -1}},
    {"A14", abschnittA, {18, -1, -1}}, {"A15", abschnittA, {19, -1, -1}}, {"A16", abschnittA, {20, -1, -1}},
    {"B1", abschnittB, {0, -1, -1}},   {"B2", abschnittB, {1, -1, -1}},   {"B3", abschnittB, {2, -1, -1}},
    {"B4", abschnittB, {3, -1, -1}},   {"B5", abschnittB, {4, -1, -1}},   {"B6", abschnittB, {5, -1, -1}},
    {"B7", abschnittB, {6, -1, -1}},   {"B8", abschnittB, {7, -1, -1}},   {"B9", abschnittB, {8, -1, -1}},
    {"B10", abschnittB, {9, -1, -1}},  {"B11", abschnittB, {10, -1, -1}}, {"R1", abschnittR, {0, -1, -1}},
    {"R2", abschnittR, {1, -1, -1}},
};

// Rows of pay scheme 0 that carry a grade's basic salary plus an amount the annex states beside
// the table. Anlage IV raises the basic salary of A 5/A 6 and A 9/A 10 in the middle and upper
// service by its "Erhöhungsbetrag"; the allowance of A 13 in the upper service counts as part of
// the basic salary (§ 42 Abs. 2 BBesG). Without its amount a raising row stays empty (a plain
// grade's salary there would pay too little without a sign), while the A 13 row keeps the plain
// grade's salary as it always has, the allowance then entered apart.
struct Zusatzzeile {
    std::string_view gruppe;
    // Counted from 0 within section A. The rows used, 5, 6, 11, 12 and 17, are exactly the ones
    // that `zuordnungen` skips, so no row is filled twice.
    int zeile;
    std::string_view posten;
    bool sonstgruppengehalt;  // without its amount the row carries the grade's salary
};
constexpr Zusatzzeile zusatzzeilen[] = {
    {"A5", 5, "erhoehung", false},  {"A6", 6, "erhoehung", false},    {"A9", 11, "erhoehung", false},
    {"A10", 12, "erhoehung", false}, {"A13", 17, "amtszulage", true},
};

// The item names that `postenlesen` accepts. The first two are looked up through `zusatzzeilen`,
// the others by `familienzuschlagspalten`; a name added here alone would be accepted but reach no
// pay table.
constexpr std::string_view postenarten[] = {"erhoehung", "amtszulage",   "stufe1",          "stufe2",
                                            "child2",    "child3plus",   "raise_child1",    "raise_child2plus"};

// The first family-allowance column of a pay-table row: 15 is a share nobody of the federal order
// gets, 16 the married share, 17 to 22 what 1 to 6 children add (the lookup reads them so).
constexpr int familienspalte = 16;

bool posttabelle(std::string_view art) { return art.ends_with("-post"); }
// A prefix test, so that the postal variant with its `-post` ending counts too.
bool zusatztabelle(std::string_view art) { return art.starts_with("bund-zusatzbetraege"); }

// Area 17 pays the civil servants of orders A and B at the postal successor companies: their
// rows take the postal tables alone (no postal table of order B is shipped, so those rows stay
// empty rather than show the general, higher salary). Judges there are paid as in the East.
bool postzeilen(int gebiet, int abschnittstart) { return gebiet == postgebiet && abschnittstart != abschnittR; }

[[noreturn]] void quellfehler(const fs::path& pfad, int zeile, const std::string& was) {
    throw Dateifehler("Die Quelldatei " + pfad.filename().string() + " ist in Zeile " + std::to_string(zeile) +
                      " fehlerhaft: " + was);
}

std::vector<std::string> felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::stringstream ein(zeile);
    std::string feld;
    while (std::getline(ein, feld, '\t')) f.push_back(feld);
    // `getline` reports no field after a final tab, so the empty last one is added by hand: A2,
    // tab, 100, tab gives A2, 100 and an empty field. Without this a row with an empty last column
    // would come out one field short.
    if (!zeile.empty() && zeile.back() == '\t') f.emplace_back();
    return f;
}

// The whole text must be a number, with at most a leading minus: blanks, a plus sign, "12,5" or a
// value too large give false. `wert` may have changed even then ("12x" leaves 12), so it counts
// only after a true result. Negative numbers pass, which is why callers check the range.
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
        // Counted before comments and empty lines are skipped, so that messages name the line as
        // an editor shows it.
        ++nummer;
        // The stream is binary, so the carriage return of a Windows line end can survive
        // `getline`; left in place it would stick to the last field and spoil a number or a column
        // name.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || zeile.front() == '#') continue;
        zeilen.emplace_back(nummer, zeile);
    }
    return zeilen;
}

// "<art>-<yyyy>-<mm>.tsv"
bool dateinamezerlegen(const std::string& name, std::string& art, int& jahr, int& monat) {
    // 13 is the shortest possible name: one character of kind, eight for "-yyyy-mm" and four for
    // ".tsv".
    if (name.size() < 13 || !name.ends_with(".tsv")) return false;
    const std::string stamm = name.substr(0, name.size() - 4);
    // Counted from the end, because the kind may have hyphens of its own: "bund-beamte-2010-01"
    // has 19 characters, so the date's hyphen is at 11 and the kind is what lies before it.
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

// Months as one running number, so that dates compare and step across the end of a year: 2010-03
// gives 2010 * 12 + 2 = 24122, and back 24122 / 12 = 2010 and 24122 % 12 + 1 = 3.
int monatszahl(int jahr, int monat) { return jahr * 12 + monat - 1; }

// The month has no leading zero: January 2010 is "20101.ttt", December "201012.ttt".
std::string tarifdateiname(int jahr, int monat) { return std::to_string(jahr) + std::to_string(monat) + ".ttt"; }

// Only a view: `s` must stay alive and unchanged while the span is in use.
std::span<const std::byte> bytes(const std::string& s) { return std::as_bytes(std::span(s.data(), s.size())); }

// The comment lines of "kommentare.tsv": from the month of column 1 on, four lines.
struct Kommentarzeilen {
    // First month of validity, as a `monatszahl`.
    int ab = 0;
    std::array<std::string, 4> zeilen;
};

std::vector<Kommentarzeilen> kommentarelesen(const fs::path& pfad) {
    std::vector<Kommentarzeilen> liste;
    // The comments are optional; without the file every comment record stays blank.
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
    // Ascending by month, because `auslieferungerzeugen` walks the list and keeps the last entry
    // that has begun.
    std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.ab < b.ab; });
    return liste;
}

}  // namespace

std::span<const Gruppenzuordnung> gruppenzuordnungen() { return zuordnungen; }

// The pointer leads into the constant table and stays valid. Null means that the pay table has no
// row for the group, which is how the readers recognise an unknown group name.
const Gruppenzuordnung* gruppenzuordnung(std::string_view gruppe) {
    for (const auto& z : zuordnungen)
        if (z.gruppe == gruppe) return &z;
    return nullptr;
}

// Maps a column heading to its index among the salaries of a record: step1 to step8 give 0 to 7,
// ue2 to ue8 give 8 to 14 (ue2: 2 + 6). There is no ue1; it gives -1 like any other unknown
// heading.
int quellspalte(std::string_view name) {
    long long n = 0;
    if (name.starts_with("step") && ganzzahl(name.substr(4), n) && n >= 1 && n <= 8) return static_cast<int>(n) - 1;
    if (name.starts_with("ue") && ganzzahl(name.substr(2), n) && n >= 2 && n <= 8) return static_cast<int>(n) + 6;
    return -1;
}

namespace {

// "A13" -> ('A', 13); false for anything else.
bool gruppezerlegen(std::string_view gruppe, char& buchstabe, long long& nummer) {
    if (gruppe.size() < 2 || gruppe[0] < 'A' || gruppe[0] > 'Z') return false;
    buchstabe = gruppe[0];
    return ganzzahl(gruppe.substr(1), nummer);
}

// Accepts `all`, `other`, a single known group, or a rising range within one letter whose ends are
// both known: A2-A8 passes, while A5-A5, A8-A2 and A13-B2 do not.
bool gruppenbereichgueltig(std::string_view bereich) {
    if (bereich == "all" || bereich == "other") return true;
    const size_t strich = bereich.find('-');
    if (strich == std::string_view::npos) return gruppenzuordnung(bereich) != nullptr;
    char a = 0, b = 0;
    long long von = 0, bis = 0;
    return gruppezerlegen(bereich.substr(0, strich), a, von) && gruppezerlegen(bereich.substr(strich + 1), b, bis) && a == b &&
           von < bis && gruppenzuordnung(bereich.substr(0, strich)) && gruppenzuordnung(bereich.substr(strich + 1));
}

// Fills `t.posten` from a table of added amounts, where each row names an item, the groups it
// holds for and the cents. The header must match exactly, and any fault throws, so no caller gets
// a half-read table.
void postenlesen(const fs::path& pfad, Quelltabelle& t) {
    bool kopf = true;
    for (const auto& [nummer, zeile] : tsvzeilen(pfad)) {
        auto f = felder(zeile);
        if (kopf) {
            if (f.size() != 3 || f[0] != "item" || f[1] != "groups" || f[2] != "cents")
                quellfehler(pfad, nummer, "die Kopfzeile lautet nicht item, groups, cents");
            kopf = false;
            continue;
        }
        if (f.size() != 3) quellfehler(pfad, nummer, "erwartet werden drei Spalten");
        if (std::find(std::begin(postenarten), std::end(postenarten), f[0]) == std::end(postenarten))
            quellfehler(pfad, nummer, "unbekannter Posten " + f[0]);
        if (!gruppenbereichgueltig(f[1])) quellfehler(pfad, nummer, "unbekannte Gruppen " + f[1]);
        long long cent = 0;
        if (!ganzzahl(f[2], cent) || cent <= 0 || cent >= tarifbetraghoechstwert) quellfehler(pfad, nummer, "kein Betrag in Cent: " + f[2]);
        // Two rows of one item may not share a group, even if they are written differently:
        // `child2` for `all` and again for A5 meet at A5. Trying each known group against both
        // selections finds that, and it lets `postenbetrag` stop at its first hit.
        for (const auto& [schluessel, betrag] : t.posten)
            for (const auto& z : zuordnungen)
                if (schluessel.first == f[0] && gruppenbereichenthaelt(schluessel.second, z.gruppe) &&
                    gruppenbereichenthaelt(f[1], z.gruppe))
                    quellfehler(pfad, nummer, "der Posten " + f[0] + " steht für " + std::string(z.gruppe) + " zweimal");
        t.posten[{f[0], f[1]}] = static_cast<int32_t>(cent);
    }
    // Still set when the file holds nothing but comments and empty lines.
    if (kopf) quellfehler(pfad, 0, "die Kopfzeile fehlt");
}

}  // namespace

Quelltabelle quelltabellelesen(const fs::path& pfad) {
    Quelltabelle t;
    if (!dateinamezerlegen(pfad.filename().string(), t.art, t.jahr, t.monat))
        quellfehler(pfad, 0, "der Name nennt kein Datum <Art>-JJJJ-MM.tsv");
    // Drops the five characters of "-post", so that "bund-beamte-post" is tested as "bund-beamte".
    // The view points into `t.art`, which must not change while it is used.
    const std::string_view grundart = posttabelle(t.art) ? std::string_view(t.art).substr(0, t.art.size() - 5) : t.art;
    if (grundart != "bund-beamte" && grundart != "bund-besueg" && grundart != "bund-zusatzbetraege")
        quellfehler(pfad, 0, "unbekannte Tabellenart " + t.art);
    // The added amounts have a column layout of their own; `spalten` and `zeilen` stay empty for
    // them.
    if (zusatztabelle(t.art)) {
        postenlesen(pfad, t);
        return t;
    }
    bool kopf = true;
    for (const auto& [nummer, zeile] : tsvzeilen(pfad)) {
        auto f = felder(zeile);
        if (kopf) {
            if (f.empty() || f[0] != "group") quellfehler(pfad, nummer, "die Kopfzeile beginnt nicht mit group");
            // Leaves out the group column, so heading i - 1 belongs to field i of a row.
            t.spalten.assign(f.begin() + 1, f.end());
            for (const auto& s : t.spalten)
                if (quellspalte(s) < 0) quellfehler(pfad, nummer, "unbekannte Spalte " + s);
            kopf = false;
            continue;
        }
        // A row may be shorter than the header; the columns it lacks count as empty cells.
        if (f.size() < 1 || f.size() > t.spalten.size() + 1) quellfehler(pfad, nummer, "falsche Spaltenzahl");
        const Gruppenzuordnung* z = gruppenzuordnung(f[0]);
        // A postal table may hold only groups of orders A and B: the judges' rows of area 17 read
        // the general tables, so an R row here would never be used.
        if (!z || (posttabelle(t.art) && !postzeilen(postgebiet, z->abschnittstart)))
            quellfehler(pfad, nummer, "die Gruppe " + f[0] + " hat keinen Platz in der Tariftabelle");
        if (t.zeilen.contains(f[0])) quellfehler(pfad, nummer, "die Gruppe " + f[0] + " steht zweimal");
        std::vector<std::optional<int32_t>> werte(t.spalten.size());
        for (size_t i = 1; i < f.size(); ++i) {
            // An empty cell means no amount for this step; a written 0 is refused below, so the
            // two cannot be confused.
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
        // Passes over the other tables of the folder, kommentare.tsv and tmerkmale.tsv, which have
        // their own readers.
        if (name.starts_with("bund-") && name.ends_with(".tsv")) quellen.push_back(quelltabellelesen(e.path()));
    }
    // A directory is listed in no fixed order, while `tarifmonatebilden` needs the tables by
    // rising date.
    std::sort(quellen.begin(), quellen.end(), [](const auto& a, const auto& b) {
        return std::tie(a.jahr, a.monat, a.art) < std::tie(b.jahr, b.monat, b.art);
    });
    return quellen;
}

// Tells whether a selection from the `groups` column covers one group. `other` is whatever lies
// outside A2-A8, so A9 and up as well as orders B and R.
bool gruppenbereichenthaelt(std::string_view bereich, std::string_view gruppe) {
    char b = 0;
    long long n = 0;
    if (!gruppezerlegen(gruppe, b, n)) return false;
    if (bereich == "all") return true;
    if (bereich == "other") return !gruppenbereichenthaelt("A2-A8", gruppe);
    const size_t strich = bereich.find('-');
    if (strich == std::string_view::npos) return bereich == gruppe;
    char a = 0;
    // Bounds are compared as numbers: as text, A10 would sort before A2 and fall out of A2-A16.
    // The upper bound's letter overwrites the lower one's in `a`, which is enough because
    // `gruppenbereichgueltig` lets through only ranges within one letter.
    long long von = 0, bis = 0;
    return gruppezerlegen(bereich.substr(0, strich), a, von) && gruppezerlegen(bereich.substr(strich + 1), a, bis) &&
           a == b && n >= von && n <= bis;
}

namespace {

// Gives nothing when no row covers the group. The first hit is also the only one, since
// `postenlesen` refuses overlapping rows of an item.
std::optional<int32_t> postenbetrag(const Quelltabelle& zusatz, std::string_view posten, std::string_view gruppe) {
    for (const auto& [schluessel, betrag] : zusatz.posten)
        if (schluessel.first == posten && gruppenbereichenthaelt(schluessel.second, gruppe)) return betrag;
    return std::nullopt;
}

// A missing part makes the whole sum missing, so that an incomplete total does not pass for an
// amount.
std::optional<int32_t> summe(std::optional<int32_t> a, std::optional<int32_t> b) {
    if (!a || !b) return std::nullopt;
    return *a + *b;
}

}  // namespace

// Gives the married share, then running totals for one to six children rather than the share of
// each single child. An item without an amount leaves a gap that carries on: without `child2` the
// columns for two to six children all stay empty.
std::array<std::optional<int32_t>, 7> familienzuschlagspalten(const Quelltabelle& zusatz, std::string_view gruppe) {
    std::array<std::optional<int32_t>, 7> spalten;
    const auto stufe1 = postenbetrag(zusatz, "stufe1", gruppe);
    const auto stufe2 = postenbetrag(zusatz, "stufe2", gruppe);
    spalten[0] = stufe1;
    // Anlage V gives Stufe 2 (married with one child) as an amount; the first child adds the
    // difference, in A 2 to A 5 raised by the amount for the first child.
    const bool untere = gruppenbereichenthaelt("A2-A5", gruppe);
    std::optional<int32_t> kinder = (stufe1 && stufe2) ? std::optional<int32_t>(*stufe2 - *stufe1) : std::nullopt;
    if (untere) kinder = summe(kinder, postenbetrag(zusatz, "raise_child1", gruppe));
    spalten[1] = kinder;
    // With assumed cents, stufe1 100, stufe2 190, child2 90 and child3plus 230 give 100, 90, 180,
    // 410, 640, 870, 1100. In A 2 to A 5, a raise_child1 of 5 and a raise_child2plus of 20 turn
    // that into 100, 95, 205, 455 and so on.
    for (int kind = 2; kind <= 6; ++kind) {
        const auto zuschlag = postenbetrag(zusatz, kind == 2 ? "child2" : "child3plus", gruppe);
        kinder = summe(kinder, zuschlag);
        // In A 2 to A 5 every further child raises it once more, by the amount of the grade.
        if (untere) kinder = summe(kinder, postenbetrag(zusatz, "raise_child2plus", gruppe));
        spalten[static_cast<size_t>(kind)] = kinder;
    }
    return spalten;
}

namespace {

using Spaltenwerte = std::array<std::optional<int32_t>, 15>;  // steps 0 to 7, transfer steps 8 to 14

// Every grade's salaries that the month's group tables of one kind (general or postal) give.
// Two tables that give the same cell must agree.
std::map<std::string, Spaltenwerte> grundgehaeltersammeln(const std::vector<const Quelltabelle*>& tabellen,
                                                         const std::string& dateiname) {
    std::map<std::string, Spaltenwerte> gehaelter;
    for (const Quelltabelle* q : tabellen)
        for (const auto& [gruppe, werte] : q->zeilen)
            for (size_t i = 0; i < werte.size(); ++i) {
                if (!werte[i]) continue;
                // The map creates a grade with all its cells empty at first use. The cast needs a
                // column other than -1, which `quelltabellelesen` ensures by refusing unknown
                // headings.
                auto& zelle = gehaelter[gruppe][static_cast<size_t>(quellspalte(q->spalten[i]))];
                if (zelle && *zelle != *werte[i])
                    throw Dateifehler("Die Quellen für " + dateiname + " widersprechen sich bei " + gruppe + " " + q->spalten[i] + ".");
                zelle = werte[i];
            }
    return gehaelter;
}

// Rebuilds the name that `dateinamezerlegen` took apart, with the month padded again: 1 becomes
// "01".
std::string quelldateiname(const Quelltabelle& q) {
    return q.art + "-" + std::to_string(q.jahr) + "-" + (q.monat < 10 ? "0" : "") + std::to_string(q.monat) + ".tsv";
}

}  // namespace

// Builds a full set of records for each month from the first table up to December of
// `letztesjahr`; a table stays in force until a newer one of its kind replaces it. `quellen` must
// be sorted by date, as `quellordnerlesen` returns it. Without tables the result is empty.
std::vector<Tarifmonat> tarifmonatebilden(const std::vector<Quelltabelle>& quellen) {
    std::vector<Tarifmonat> monate;
    if (quellen.empty()) return monate;
    int erster = monatszahl(letztesjahr, 12);
    for (const auto& q : quellen) erster = std::min(erster, monatszahl(q.jahr, q.monat));
    // Tables older than `erstesjahr` still apply, but the output does not start before its
    // January.
    erster = std::max(erster, monatszahl(erstesjahr, 1));
    for (int mz = erster; mz <= monatszahl(letztesjahr, 12); ++mz) {
        Tarifmonat t;
        t.jahr = mz / 12;
        t.monat = mz % 12 + 1;
        t.saetze.assign(saetzejedatei, Tarifsatz{});
        // Per kind, the latest table that has taken effect by this month.
        std::map<std::string, const Quelltabelle*> gueltig;
        // Rising dates make the last assignment the newest table; an unsorted list could leave an
        // older one in force. The pointers lead into `quellen`, which the caller keeps alive.
        for (const auto& q : quellen)
            if (monatszahl(q.jahr, q.monat) <= mz) gueltig[q.art] = &q;
        // Index 0 the general tables, 1 the postal ones.
        std::array<std::vector<const Quelltabelle*>, 2> gruppentabellen;
        std::array<const Quelltabelle*, 2> zusatz{nullptr, nullptr};
        for (const auto& [art, q] : gueltig) {
            t.quelldateien.push_back(quelldateiname(*q));
            const size_t post = posttabelle(art) ? 1 : 0;
            if (zusatztabelle(art))
                zusatz[post] = q;
            else
                gruppentabellen[post].push_back(q);
        }
        const std::string dateiname = tarifdateiname(t.jahr, t.monat);
        // Gathered once per month ahead of the areas, because the areas share these salaries.
        const std::array<std::map<std::string, Spaltenwerte>, 2> gehaelter{
            grundgehaeltersammeln(gruppentabellen[0], dateiname), grundgehaeltersammeln(gruppentabellen[1], dateiname)};

        for (int gebiet : bundesgebiete) {
            auto satz = [&](int abschnittstart, int zeile) -> Tarifsatz& {
                // Areas and vector indexes count from 0 but section starts from 1, hence the - 1:
                // row 2 of order B in area 0 is index 23 + 2 - 1 = 24, the 25th record.
                return t.saetze[static_cast<size_t>(gebiet * tarifgebietsaetze + abschnittstart + zeile - 1)];
            };
            auto gehalt = [&](int abschnittstart, std::string_view gruppe) -> const Spaltenwerte* {
                // For orders A and B, area 17 looks only in the postal tables and gets null when
                // the grade is missing there; there is no fallback to the general ones.
                const auto& g = gehaelter[postzeilen(gebiet, abschnittstart) ? 1 : 0];
                auto it = g.find(std::string(gruppe));
                return it == g.end() ? nullptr : &it->second;
            };
            auto zuschlaege = [&](int abschnittstart) { return zusatz[postzeilen(gebiet, abschnittstart) ? 1 : 0]; };
            auto familieeintragen = [&](Tarifsatz& s, int abschnittstart, std::string_view gruppe) {
                // Without a table of added amounts in force the family columns keep their initial
                // value.
                if (!zuschlaege(abschnittstart)) return;
                const auto spalten = familienzuschlagspalten(*zuschlaege(abschnittstart), gruppe);
                for (size_t i = 0; i < spalten.size(); ++i)
                    if (spalten[i]) s.betraege[familienspalte + i] = *spalten[i];
            };
            auto gehalteintragen = [](Tarifsatz& s, const Spaltenwerte* werte, int32_t zuschlag) {
                if (!werte) return;
                // For salaries the index of the cell is also the index in the record. The added
                // amount goes only onto steps the grade has; otherwise an empty step would show
                // the bare allowance as a salary.
                for (size_t i = 0; i < werte->size(); ++i)
                    if ((*werte)[i]) s.betraege[i] = *(*werte)[i] + zuschlag;
            };
            for (const auto& z : zuordnungen)
                for (int zeile : z.zeilen) {
                    // -1 fills the unused places; only A13 takes two rows here, 15 and 16.
                    if (zeile < 0) continue;
                    Tarifsatz& s = satz(z.abschnittstart, zeile);
                    gehalteintragen(s, gehalt(z.abschnittstart, z.gruppe), 0);
                    familieeintragen(s, z.abschnittstart, z.gruppe);
                }
            for (const auto& z : zusatzzeilen) {
                const Quelltabelle* q = zuschlaege(abschnittA);
                const std::optional<int32_t> betrag = q ? postenbetrag(*q, z.posten, z.gruppe) : std::nullopt;
                Tarifsatz& s = satz(abschnittA, z.zeile);
                // With A13 at 400000 cents and an `amtszulage` of 20000, row 17 gets 420000;
                // without the amount it gets 400000, while the four raising rows are skipped.
                if (betrag || z.sonstgruppengehalt) gehalteintragen(s, gehalt(abschnittA, z.gruppe), betrag.value_or(0));
                // Independent of the salary above: the family columns are filled even if that
                // stays empty.
                familieeintragen(s, abschnittA, z.gruppe);
            }
        }
        monate.push_back(std::move(t));
    }
    return monate;
}

// Reads the catalogue texts together with the years each is valid for. Length and character set
// are checked here, so that a text that does not fit its record stops the run with its line
// number.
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
        // A single year stands for both ends: without a hyphen "2010" is read twice and gives 2010
        // to 2010, while "2008-2010" is split at the hyphen.
        if (!ganzzahl(f[1].substr(0, strich), von) || !ganzzahl(strich == std::string::npos ? f[1] : f[1].substr(strich + 1), bis) ||
            von < erstesjahr || bis > letztesjahr || von > bis)
            quellfehler(pfad, nummer, "Jahre außerhalb 2008 bis 2012");
        if (zeichenanzahl(f[2]) > textsatzlaenge) quellfehler(pfad, nummer, "der Text ist länger als 35 Zeichen");
        if (!windows1252darstellbar(f[2])) quellfehler(pfad, nummer, "der Text enthält Zeichen ohne Windows-1252-Zeichen");
        e.satz = static_cast<int>(satz);
        e.vonjahr = static_cast<int>(von);
        e.bisjahr = static_cast<int>(bis);
        e.text = f[2];
        // Occupancy is kept by record and year, so one record may have several texts for separate
        // years: 2008-2009 beside 2010-2012 passes, a further 2009-2010 would collide.
        for (int j = e.vonjahr; j <= e.bisjahr; ++j)
            if (!belegt.emplace(std::pair{e.satz, j}, nummer).second)
                quellfehler(pfad, nummer, "Satz " + f[0] + " steht für " + std::to_string(j) + " zweimal");
        liste.push_back(std::move(e));
    }
    if (kopf) quellfehler(pfad, 0, "die Kopfzeile fehlt");
    return liste;
}

// Works like `katalogtsvlesen`, but a text has no years here, so a record number may occur only
// once.
std::vector<std::pair<int, std::string>> merkmalstsvlesen(const fs::path& pfad) {
    std::vector<std::pair<int, std::string>> liste;
    std::set<int> belegt;
    bool kopf = true;
    for (const auto& [nummer, zeile] : tsvzeilen(pfad)) {
        auto f = felder(zeile);
        if (kopf) {
            if (f.size() != 2 || f[0] != "satz") quellfehler(pfad, nummer, "die Kopfzeile lautet nicht satz, text");
            kopf = false;
            continue;
        }
        long long satz = 0;
        if (f.size() != 2) quellfehler(pfad, nummer, "erwartet werden zwei Spalten");
        if (!ganzzahl(f[0], satz) || satz < 1 || satz > merkmalsdateisaetze) quellfehler(pfad, nummer, "Satznummer außerhalb 1 bis 90");
        if (zeichenanzahl(f[1]) > merkmalsdateisatzlaenge) quellfehler(pfad, nummer, "der Text ist länger als 450 Zeichen");
        if (!windows1252darstellbar(f[1])) quellfehler(pfad, nummer, "der Text enthält Zeichen ohne Windows-1252-Zeichen");
        if (!belegt.insert(static_cast<int>(satz)).second) quellfehler(pfad, nummer, "Satz " + f[0] + " steht zweimal");
        liste.emplace_back(static_cast<int>(satz), f[1]);
    }
    if (kopf) quellfehler(pfad, 0, "die Kopfzeile fehlt");
    return liste;
}

void auslieferungerzeugen(const fs::path& quellordner, const fs::path& katalog, const fs::path& ziel) {
    const auto monate = tarifmonatebilden(quellordnerlesen(quellordner));
    const auto kommentare = kommentarelesen(quellordner / "kommentare.tsv");
    const auto texte = katalogtsvlesen(katalog);

    // The folders must exist before the lock on `Tarife` is taken and the first file is written.
    ordneranlegen(ziel / "Tarife");
    ordneranlegen(ziel / "Texte");
    // Programs of the data path read the tables meanwhile: the writing holds the folder's lock.
    Ordnerriegel riegel(ziel / "Tarife");

    // The tables: a year with a table gets all twelve files, so that it opens; months before its
    // first table stay empty (they read as zeros until the user enters them).
    for (int jahr = erstesjahr; jahr <= letztesjahr; ++jahr) {
        // Since `tarifmonatebilden` runs through to the last December, only years before the first
        // table are left out, and these get no file at all.
        const bool jahrmittabelle = std::any_of(monate.begin(), monate.end(), [&](const auto& t) { return t.jahr == jahr; });
        if (!jahrmittabelle) continue;
        for (int monat = 1; monat <= 12; ++monat) {
            // Stays empty for the months before the first table, which thus get a file of zero
            // length.
            std::string inhalt;
            auto it = std::find_if(monate.begin(), monate.end(), [&](const auto& t) { return t.jahr == jahr && t.monat == monat; });
            if (it != monate.end()) {
                // `resize` fills with zero bytes, which the skip below relies on.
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
        // The last entry that has begun by this month wins, thanks to the sorting in
        // `kommentarelesen`; a month before the first entry keeps its blanks.
        const Kommentarzeilen* passend = nullptr;
        for (const auto& k : kommentare)
            if (k.ab <= monatszahl(t.jahr, t.monat)) passend = &k;
        if (!passend) continue;
        Tarifkommentar k;
        k.zeilen = passend->zeilen;
        const auto daten = tarifkommentarkodieren(k);
        // Record numbers count from 1, offsets from 0.
        std::memcpy(kommentardatei.data() + static_cast<size_t>(tarifkommentarsatz(t.jahr, t.monat) - 1) * tarifkommentarlaenge,
                    daten.data(), daten.size());
    }
    dateiersetzen(ziel / "Tarife" / "Kommentar.txt", bytes(kommentardatei));

    // The catalogues: every record of 1 to 8000 written, blanks where no text is given.
    for (int jahr = erstesjahr; jahr <= letztesjahr; ++jahr) {
        std::string inhalt(static_cast<size_t>(katalogsaetze) * textsatzlaenge, ' ');
        for (const auto& e : texte) {
            // Each year gets its own file, holding only the texts valid in it.
            if (jahr < e.vonjahr || jahr > e.bisjahr) continue;
            std::array<std::byte, textsatzlaenge> satz{};
            Satzschreiber schreiber(satz);
            schreiber.text(e.text, textsatzlaenge);
            schreiber.fertig();
            // Record 1 starts at offset 0; `katalogtsvlesen` has limited the number to 1 to 8000,
            // which keeps the copy within the buffer.
            std::memcpy(inhalt.data() + static_cast<size_t>(e.satz - 1) * textsatzlaenge, satz.data(), satz.size());
        }
        char name[20];
        // Two digits with a leading zero: 2008 gives MyText08.txt.
        std::snprintf(name, sizeof name, "MyText%02d.txt", jahr % 100);
        dateiersetzen(ziel / "Texte" / name, bytes(inhalt));
    }

    // The activity characteristics: every record written, blank where no text is given.
    const fs::path merkmale = quellordner / "tmerkmale.tsv";
    // Optional: without the source no TMerkmale.ttt is written, and one already in the target
    // stays.
    if (fs::exists(merkmale)) {
        std::string inhalt(static_cast<size_t>(merkmalsdateisaetze) * merkmalsdateisatzlaenge, ' ');
        for (const auto& [nummer, text] : merkmalstsvlesen(merkmale)) {
            std::array<std::byte, merkmalsdateisatzlaenge> satz{};
            Satzschreiber schreiber(satz);
            schreiber.text(text, merkmalsdateisatzlaenge);
            schreiber.fertig();
            std::memcpy(inhalt.data() + static_cast<size_t>(nummer - 1) * merkmalsdateisatzlaenge, satz.data(), satz.size());
        }
        dateiersetzen(ziel / "Texte" / "TMerkmale.ttt", bytes(inhalt));
    }
}

}  // namespace soldara
