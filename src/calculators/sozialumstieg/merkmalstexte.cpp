/*
 * Keeps the activity texts of table S in a file of fixed-length records and turns S groups and
 * case-group numbers into those records. Reading and writing work on the file itself, while the
 * case-group and protocol functions fetch texts through a reader callback. One constant table
 * links an S group's index to its first case-group number and its records, and both the lookup of
 * a saved number and the building of the list go through it. The editor sits on top of reading and
 * writing and stores the screen text before it moves on.
 */
#include "calculators/sozialumstieg/merkmalstexte.h"

#include <algorithm>

#include "calculators/begleitdateien.h"
#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"

namespace soldara {

// The text is cut by characters before it is written, so a longer one loses its end instead of
// running past the record.
std::array<std::byte, merkmalstextlaenge> merkmalstextkodieren(std::string_view text) {
    std::array<std::byte, merkmalstextlaenge> daten{};
    Satzschreiber s(daten);
    s.text(zeichenanfang(text, merkmalstextlaenge), merkmalstextlaenge);
    s.fertig();
    return daten;
}

std::string merkmalstextdekodieren(std::span<const std::byte, merkmalstextlaenge> daten) {
    Satzleser l(daten);
    std::string text = l.text(merkmalstextlaenge);
    l.fertig();
    // The padding is the file's, not the text's; a never-written record reads as NULs.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

std::filesystem::path merkmalsdateipfad() { return std::filesystem::path(datenpfad + "Texte/TMerkmale.ttt"); }

std::string merkmalstextlesen(int nummer) {
    if (nummer < 1) return {};
    const auto pfad = merkmalsdateipfad();
    std::error_code fehler;
    // Reading must not leave an empty file behind where the program folder ships none.
    if (!std::filesystem::exists(pfad, fehler)) return {};
    Satzdatei datei(pfad, merkmalstextlaenge);
    std::array<std::byte, merkmalstextlaenge> daten{};
    // The buffer starts as zeros. An empty record passes the check below and decodes to an empty
    // text, so it is not taken for damage.
    datei.lesen(static_cast<size_t>(nummer), daten);
    // Bytes that are no text are damage, never a caption.
    if (!merkmalstextplausibel(daten) && !satzleer(daten))
        throw Dateifehler("Die Datei " + pfad.string() + " ist beschädigt: Satz " + std::to_string(nummer) +
                          " enthält Zeichen, die kein Text sind.");
    return merkmalstextdekodieren(daten);
}

void merkmalstextschreiben(int nummer, std::string_view text) {
    if (nummer < 1) return;
    // A damaged file is kept as it is for the user to restore; a missing or empty one is no loss.
    std::error_code fehler;
    // For a missing file `file_size` returns the largest possible value and sets the error code,
    // so the size test alone would pass. The error must therefore be tested second, after the call
    // has set it.
    if (std::filesystem::file_size(merkmalsdateipfad(), fehler) > 0 && !fehler)
        if (auto befund = merkmalsdateipruefen(merkmalsdateipfad())) throw Dateifehler(begleitdateischaden(*befund));
    Satzdatei datei(merkmalsdateipfad(), merkmalstextlaenge);
    datei.schreiben(static_cast<size_t>(nummer), merkmalstextkodieren(text));
}

// ---------------------------------------------------------------- case groups

namespace {

struct Fallgruppenzeile {
    // The case-group number of the first text, which need not be that text's record number.
    int erstenummer;
    std::array<int, 7> saetze;  // 0 ends the list
    bool verbunden;
};

// Per S group (index 0 = S 18 ... 16 = S 2): the number of its first case group and the records of
// its texts. S 4 counts from 3 although its first text is record 2, and the texts added later to
// S 4 and S 8 (records 85, 86) carry on the numbering of their group.
constexpr std::array<Fallgruppenzeile, 17> fallgruppentabelle{{
    {45, {45, 46}, false},
    {39, {39, 40, 41, 42, 43, 44}, false},
    {35, {35, 36, 37, 38}, false},
    {28, {28, 29, 30, 31, 32, 33, 34}, false},
    {26, {26, 27}, true},
    {20, {20, 21, 22, 23, 24, 25}, false},
    {19, {19}, false},
    {18, {18}, false},
    {15, {15, 16, 17}, false},
    {13, {13, 14}, false},
    {9, {9, 10, 11, 12, 86}, false},
    {7, {7, 8}, false},
    {6, {6}, false},
    {4, {4, 5}, false},
    {3, {2, 3, 85}, false},
    {1, {1}, false},
    {84, {84}, false},
}};

}  // namespace

// An index outside 0 to 16 gives an empty list with first number 0, which `fallgruppesuchen`
// answers with no match.
Fallgruppenliste fallgruppenliste(int gruppeS) {
    Fallgruppenliste liste;
    if (gruppeS < 0 || gruppeS > 16) return liste;
    const auto& z = fallgruppentabelle[static_cast<size_t>(gruppeS)];
    liste.erstenummer = z.erstenummer;
    liste.verbunden = z.verbunden;
    for (int s : z.saetze)
        if (s > 0) liste.saetze.push_back(s);
    return liste;
}

// Subtracts the group's first number to get the place in the list. For S 15 (`gruppeS` 3, first
// number 28) number 30 gives index 2, so position 3 and record 30. For S 14 number 27 gives index
// 1 and finds nothing, because its two records count as one case group.
std::optional<Fallgruppenfund> fallgruppesuchen(int gruppeS, int fallgruppennummer) {
    const Fallgruppenliste liste = fallgruppenliste(gruppeS);
    if (liste.saetze.empty()) return std::nullopt;
    const int index = fallgruppennummer - liste.erstenummer;
    // The joined text of S 14 is one case group.
    const int anzahl = liste.verbunden ? 1 : static_cast<int>(liste.saetze.size());
    if (index < 0 || index >= anzahl) return std::nullopt;
    return Fallgruppenfund{index + 1, liste.saetze[static_cast<size_t>(index)]};
}

// `p` is not compared with the length of the list. For S 8 (`gruppeS` 10, first number 9) `p` 4
// gives number 13 and position 5.
Fallgruppenwahl fallgruppeklicken(int gruppeS, int p) {
    return {fallgruppenliste(gruppeS).erstenummer + p, p + 1};
}

std::string fallgruppenlistentitel(int gruppeS) { return "Fallgruppen der Entgeltgruppe S " + std::to_string(18 - gruppeS); }

// Returns one text per list position, so that index and position stay in step; the joined group
// returns exactly one. Its parts are trimmed and separated by a blank, and an empty part adds no
// blank.
std::vector<std::string> fallgruppentexte(int gruppeS, const Merkmalsleser& lesen) {
    const Fallgruppenliste liste = fallgruppenliste(gruppeS);
    std::vector<std::string> texte;
    if (liste.verbunden) {
        std::string text;
        for (int s : liste.saetze) {
            const std::string teil = trimmen(lesen(s));
            if (teil.empty()) continue;
            text = text.empty() ? teil : text + " " + teil;
        }
        texte.push_back(text);
        return texte;
    }
    for (int s : liste.saetze) texte.push_back(lesen(s));
    return texte;
}

std::string fallgruppentext(int gruppeS, int fallgruppennummer, const Merkmalsleser& lesen) {
    if (auto fund = fallgruppesuchen(gruppeS, fallgruppennummer)) {
        const auto texte = fallgruppentexte(gruppeS, lesen);
        // The position fits the vector, since `fallgruppesuchen` limits a joined group to position
        // 1 and other groups to their record count.
        return texte[static_cast<size_t>(fund->position - 1)];
    }
    return lesen(fallgruppennummer == 0 ? 1 : fallgruppennummer);
}

int merkmalsschriftgroesse(std::string_view text) { return zeichenanzahl(trimmen(text)) < 391 ? 10 : 8; }

// ---------------------------------------------------------------- admissible S groups

Sgruppenbereich sgruppenbereich(int altgruppe, int s8schalter) {
    struct Zeile {
        int von, bis, voreinstellung;
    };
    // Old group index 3 (EG 12) to 13 (EG 2).
    constexpr std::array<Zeile, 11> tabelle{{
        {0, 2, 0},
        {0, 2, 1},
        {1, 4, -1},
        {3, 11, -1},
        {9, 13, -1},
        {10, 13, -1},
        {11, 14, -1},
        {12, 15, 14},
        {14, 16, 15},
        {14, 16, 15},
        {14, 16, 16},
    }};
    // The default range ends before it begins (0 to -1), so a loop over it admits no S group.
    if (altgruppe < 3 || altgruppe > 13) return {};
    // With the switch set, old group 6 (EG 9) narrows from S 15 to S 7 down to S 9 and S 8.
    if (altgruppe == 6 && s8schalter == 1) return {9, 10, -1};
    // Old group 10 (EG 5) reads row 7: indexes 12 to 15, which are S 6 to S 3, with 14 (S 4)
    // preset.
    const Zeile z = tabelle[static_cast<size_t>(altgruppe - 3)];
    return {z.von, z.bis, z.voreinstellung};
}

// ---------------------------------------------------------------- protocol notes

Protokollnotiz protokollnotizbilden(int n, const Merkmalsleser& lesen) {
    struct Notiz {
        int erster, letzter;
        int slots;  // 0: one record per label; else the records joined into a tall `Prot(0)`
    };
    // A note without slots may span at most seven records, the number of labels; note 6 (61 to 67)
    // uses them all.
    constexpr std::array<Notiz, 12> notizen{{
        {47, 49, 4}, {50, 55, 0}, {56, 56, 0}, {57, 57, 0}, {58, 60, 0}, {61, 67, 0},
        {68, 69, 3}, {70, 70, 0}, {71, 72, 3}, {73, 73, 0}, {74, 79, 0}, {80, 80, 2},
    }};
    Protokollnotiz p;
    p.sichtbar.fill(true);
    if (n < 1 || n > 12) return p;
    const Notiz z = notizen[static_cast<size_t>(n - 1)];
    if (z.slots > 0) {
        std::string text;
        if (z.erster == z.letzter) {
            text = lesen(z.erster);
        } else {
            // The parts are joined without a blank, unlike the joined case group. The text so far
            // is trimmed again on each pass.
            for (int s = z.erster; s <= z.letzter; ++s) text = trimmen(text) + trimmen(lesen(s));
        }
        p.texte[0] = text;
        p.slots = z.slots;
        // A note of 4 slots hides labels 1 to 3, which the tall first label covers.
        for (int i = 1; i < z.slots; ++i) p.sichtbar[static_cast<size_t>(i)] = false;
    } else {
        for (int s = z.erster; s <= z.letzter; ++s) p.texte[static_cast<size_t>(s - z.erster)] = lesen(s);
    }
    for (int i : {1, 3, 5}) p.grau[static_cast<size_t>(i)] = !p.texte[static_cast<size_t>(i)].empty();
    return p;
}

// ---------------------------------------------------------------- editor

std::string Merkmalseditor::oeffnen() {
    satznummer_ = 1;
    return merkmalstextlesen(1);
}

// The order matters: the old record is stored while `satznummer_` still names it. If storing
// fails, the exception leaves the number unchanged and the editor stays on the same record.
std::string Merkmalseditor::blaettern(int nummer, std::string_view bildschirmtext) {
    merkmalstextschreiben(satznummer_, bildschirmtext);
    satznummer_ = std::clamp(nummer, 1, merkmalssaetze);
    return merkmalstextlesen(satznummer_);
}

void Merkmalseditor::schliessen(std::string_view bildschirmtext) { merkmalstextschreiben(satznummer_, bildschirmtext); }

// Both lengths are made signed before the subtraction, so a text over the limit shows a negative
// rest instead of wrapping round to a huge number.
std::string merkmalsresttext(std::string_view text) {
    return "übrig " + std::to_string(static_cast<int>(merkmalstextlaenge) - static_cast<int>(zeichenanzahl(trimmen(text))));
}

}  // namespace soldara
