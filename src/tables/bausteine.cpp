/*
 * Converts text modules and their arrangements between structs and fixed-length records, and reads
 * or writes them by record number in two files held in shared globals. bausteindateienoeffnen
 * picks the pair of files for a catalogue and has to run before a write: while the files are
 * closed, reads return empty records and writes throw Dateifehler. Record numbers start at 1, and
 * the read and write functions check that before they touch a file.
 */
#include "tables/bausteine.h"

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "storage/falldateien.h"

namespace soldara {

namespace fs = std::filesystem;

Satzdatei bausteindatei;
Satzdatei bausteinindexdatei;

namespace {

struct Dateipaar {
    const char* baustein;
    const char* index;
};
// Indexed by the numeric value of Batkatalog, so the order must follow the enum: gemeinden is 1
// and picks the BATVKA pair.
constexpr Dateipaar paare[] = {{"BAT1a.txt", "BAT1a1.txt"}, {"BATVKA.txt", "BATVKA1.txt"}, {"BATKR.txt", "BATKR1.txt"}};

void nummerpruefen(int n) {
    if (n < 1) throw Dateifehler("Bitte geben Sie eine Satznummer ab 1 ein.");
}

}  // namespace

// Field order and widths are the file format: three 16-bit numbers, five 3-character strings and
// the text make 6 + 15 + 100 = 121 bytes. bausteinsatzdekodieren has to read in the same order.
std::array<std::byte, bausteinsatzlaenge> bausteinsatzkodieren(const Bausteinsatz& s) {
    std::array<std::byte, bausteinsatzlaenge> d{};
    Satzschreiber w(d);
    w.i16(s.satznummer);
    w.i16(s.formart);
    w.i16(s.schriftgroesse);
    for (const auto& v : s.vorspann) w.text(v, 3);
    w.text(s.bausteintext, bausteintextbreite);
    w.fertig();
    return d;
}

Bausteinsatz bausteinsatzdekodieren(std::span<const std::byte, bausteinsatzlaenge> d) {
    Bausteinsatz s;
    Satzleser r(d);
    s.satznummer = r.i16();
    s.formart = r.i16();
    s.schriftgroesse = r.i16();
    for (auto& v : s.vorspann) v = r.text(3);
    s.bausteintext = r.text(bausteintextbreite);
    r.fertig();
    return s;
}

// The 8, 9 and 9 numbers follow each other as 16-bit values without a mark between the columns, 26
// * 2 = 52 bytes. Changing the length of one column would shift everything stored after it.
std::array<std::byte, bausteinindexlaenge> bausteinindexkodieren(const Bausteinindex& s) {
    std::array<std::byte, bausteinindexlaenge> d{};
    Satzschreiber w(d);
    for (auto v : s.links) w.i16(v);
    for (auto v : s.mitte) w.i16(v);
    for (auto v : s.rechts) w.i16(v);
    w.fertig();
    return d;
}

Bausteinindex bausteinindexdekodieren(std::span<const std::byte, bausteinindexlaenge> d) {
    Bausteinindex s;
    Satzleser r(d);
    for (auto& v : s.links) v = r.i16();
    for (auto& v : s.mitte) v = r.i16();
    for (auto& v : s.rechts) v = r.i16();
    r.fertig();
    return s;
}

Batkatalog batkatalogzuschema(int s) {
    switch (s) {
        case 10: case 11: case 28: case 29: return Batkatalog::bundlaender;
        case 12: case 14: case 15: case 30: return Batkatalog::gemeinden;
        default: return Batkatalog::pflege;
    }
}

void bausteindateienoeffnen(Batkatalog katalog) {
    const fs::path texte = fs::path(datenpfad) / "Texte";
    ordneranlegen(texte);
    const Dateipaar& p = paare[static_cast<int>(katalog)];
    bausteindatei.oeffnen(dateisuchen(texte, p.baustein), bausteinsatzlaenge);
    bausteinindexdatei.oeffnen(dateisuchen(texte, p.index), bausteinindexlaenge);
}

void bausteindateienschliessen() {
    bausteindatei.schliessen();
    bausteinindexdatei.schliessen();
}

Bausteinsatz bausteinlesen(int n) {
    nummerpruefen(n);
    // Newly created files hold no records, so a number past the end is normal here: with 5
    // records, number 6 gives a default module whose satznummer is 0.
    if (!bausteindatei.offen() || static_cast<size_t>(n) > bausteindatei.satzanzahl()) return {};
    std::array<std::byte, bausteinsatzlaenge> d{};
    bausteindatei.lesen(static_cast<size_t>(n), d);
    return bausteinsatzdekodieren(d);
}

void bausteinschreiben(int n, Bausteinsatz s) {
    nummerpruefen(n);
    if (!bausteindatei.offen()) throw Dateifehler("Die Bausteindatei ist nicht geöffnet.");
    // The number stored in the record follows its place in the file, whatever the caller left in
    // `s`; the editor leaves it at 0.
    s.satznummer = static_cast<int16_t>(n);
    bausteindatei.schreiben(static_cast<size_t>(n), bausteinsatzkodieren(s));
}

Bausteinindex bausteinindexlesen(int n) {
    nummerpruefen(n);
    if (!bausteinindexdatei.offen() || static_cast<size_t>(n) > bausteinindexdatei.satzanzahl()) return {};
    std::array<std::byte, bausteinindexlaenge> d{};
    bausteinindexdatei.lesen(static_cast<size_t>(n), d);
    return bausteinindexdekodieren(d);
}

void bausteinindexschreiben(int n, const Bausteinindex& s) {
    nummerpruefen(n);
    if (!bausteinindexdatei.offen()) throw Dateifehler("Die Indexdatei der Bausteine ist nicht geöffnet.");
    bausteinindexdatei.schreiben(static_cast<size_t>(n), bausteinindexkodieren(s));
}

}  // namespace soldara
