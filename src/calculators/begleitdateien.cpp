/*
 * Checks the record files that accompany the program before their contents are used, and words
 * what is wrong in German for the user. The public checks pass a record length, a flag for empty
 * files and a record test to one routine, which checks the length and then reads the file block by
 * block until a record fails. Record tests take raw bytes, since text and date fields are judged
 * before decoding can hide odd characters. Findings travel as optional texts: nothing means sound.
 * The transfer check returns just the end of the sentence, the others a full one naming the file.
 */
#include "calculators/begleitdateien.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <vector>

#include "common/besuegsatz.h"
#include "common/betrag.h"
#include "common/satzdatei.h"
#include "common/ueberleitungssatz.h"
#include "storage/transferdateien.h"

namespace soldara {

namespace fs = std::filesystem;

namespace {

// What is wrong with one written record: the field and its range; nothing when all fit.
using Satzpruefung = std::function<std::optional<std::string>(std::span<const std::byte>)>;

// What is wrong with the file, as the end of a sentence that names it ("ist leer"); nothing when it
// is sound.
std::optional<std::string> dateibefund(const fs::path& pfad, size_t satzlaenge, bool leererlaubt, const Satzpruefung& pruefen) {
    // The error code keeps exists and file_size from throwing. One test after both calls is
    // enough: if exists fails, file_size is not called and the code stays set.
    std::error_code ec;
    const bool da = fs::exists(pfad, ec);
    const uintmax_t laenge = da ? fs::file_size(pfad, ec) : 0;
    if (ec) return "kann nicht gelesen werden";
    // A missing file and an empty one both arrive here with length 0, and leererlaubt accepts both
    // alike.
    if (laenge == 0) {
        if (leererlaubt) return std::nullopt;
        return da ? "ist leer" : "fehlt";
    }
    if (laenge % satzlaenge != 0)
        return "ist beschädigt: ihre Länge ist kein Vielfaches der Satzlänge " + std::to_string(satzlaenge);
    Satzdatei datei;
    datei.lesendoeffnen(pfad, satzlaenge);
    const size_t anzahl = laenge / satzlaenge;
    constexpr size_t blocksaetze = 256;
    std::vector<std::byte> puffer;
    // Records never written lie between saved ones; a file of nothing else was never written by
    // the program.
    bool allesleer = true;
    for (size_t von = 1; von <= anzahl; von += blocksaetze) {
        // Records count from 1 and the last block may be short: with 600 records the blocks start
        // at 1, 257 and 513, and the last holds 600 - 513 + 1 = 88.
        const size_t n = std::min(blocksaetze, anzahl - von + 1);
        puffer.resize(n * satzlaenge);
        datei.bereichlesen(von, puffer);
        for (size_t k = 0; k < n; ++k) {
            const auto satz = std::span<const std::byte>(puffer).subspan(k * satzlaenge, satzlaenge);
            allesleer = allesleer && satzleer(satz);
            // Stops at the first bad record and names it by its number in the file: block start
            // 257 with k = 3 is record 260.
            if (auto fehler = pruefen(satz)) return "ist beschädigt: Satz " + std::to_string(von + k) + " " + *fehler;
        }
    }
    // Needed because the record tests let all-zero records pass. At least one record has been read
    // here, as length 0 returned earlier.
    if (allesleer) return "ist beschädigt: sie enthält nur Nullbytes";
    return std::nullopt;
}

std::optional<std::string> dateipruefen(const fs::path& pfad, size_t satzlaenge, bool leererlaubt, const Satzpruefung& pruefen) {
    if (auto befund = dateibefund(pfad, satzlaenge, leererlaubt, pruefen)) return "Die Datei " + pfad.string() + " " + *befund + ".";
    return std::nullopt;
}

bool textfeld(std::span<const std::byte> s, size_t stelle, size_t breite) {
    const auto feld = s.subspan(stelle, breite);
    // Refuses control characters and zero bytes but lets bytes from 0x80 up pass, so umlauts are
    // accepted. The field must lie within the record, because subspan does not check that.
    return std::all_of(feld.begin(), feld.end(), [](std::byte b) { return std::to_integer<unsigned char>(b) >= 0x20; });
}

// A date field holds a date "TT.MM.JJJJ" or nothing (blanks, the empty mask).
bool datumsfeld(std::span<const std::byte> s, size_t stelle) {
    std::string text;
    for (std::byte b : s.subspan(stelle, 10)) text += static_cast<char>(b);
    // The dots are tested besides datumgueltig, so a text with other separators, such as
    // "01-02-2008", fails whatever that function accepts.
    return text == std::string(10, ' ') || text == "__.__.____" || (datumgueltig(text) && text[2] == '.' && text[5] == '.');
}

std::optional<std::string> bereich(const char* feld, int wert, int von, int bis) {
    // Both limits are allowed values.
    if (wert >= von && wert <= bis) return std::nullopt;
    return std::string("enthält im Feld \"") + feld + "\" den Wert " + std::to_string(wert) + " (zulässig " + std::to_string(von) +
           " bis " + std::to_string(bis) + ")";
}

// Gives the first finding in list order. All entries are evaluated before the call, so a check in
// the list cannot rely on an earlier one having passed.
std::optional<std::string> erstes(std::initializer_list<std::optional<std::string>> befunde) {
    for (const auto& b : befunde)
        if (b) return b;
    return std::nullopt;
}

std::optional<std::string> nurwenn(bool gut, const char* was) {
    if (gut) return std::nullopt;
    return std::string(was);
}

// The amounts of a saved pay transfer: euros with four decimals, as the fields can hold them (an
// earlier edition took negative amounts as well).
std::optional<std::string> besuegbetrag(const char* feld, Festkomma euro) {
    // The limit is 9,999,999 cents times 100 ten-thousandths of a euro per cent, so amounts from
    // -99,999.99 to 99,999.99 euros pass.
    constexpr int64_t grenze = int64_t{9999999} * 100;
    if (euro.roh() >= -grenze && euro.roh() <= grenze) return std::nullopt;
    return std::string("enthält im Feld \"") + feld + "\" keinen möglichen Betrag";
}

std::optional<std::string> besuegsatzpruefen(std::span<const std::byte> roh) {
    // A record never written is no fault. It has to be let through here, because the zero bytes in
    // its name field would fail the text check.
    if (satzleer(roh)) return std::nullopt;
    // first needs at least a full record; dateibefund hands over exactly one record length.
    const Besuegsatz s = besuegsatzdekodieren(roh.first<besuegsatzlaenge>());
    return erstes({
        nurwenn(s.satzmerker == 0 || s.satzmerker == besuegsatzkennung, "hat keine gültige Kennung"),
        bereich("Besoldungsordnung", s.besoldungsordnung, 0, 4),
        nurwenn(textfeld(roh, 4, 35), "enthält im Namen Zeichen, die kein Text sind"),
        bereich("Besoldungsgruppe", s.gruppenindex, 0, 20),
        bereich("Stufe", s.altstufe, 0, 11),
        bereich("Leistungsstufe", s.leistungsstufe, 0, 11),
        nurwenn(datumsfeld(roh, 45), "enthält kein gültiges Datum"),
        besuegbetrag("Allgemeine Stellenzulage", s.stellenzulage),
        besuegbetrag("Ausgleichszulage", s.ausgleichszulage),
        bereich("Soldat auf Zeit", s.soldatzeitwahl, 0, 1),
        bereich("Soldat", s.soldatwahl, 0, 1),
    });
}

// A Single amount of a saved table-S transfer: finite, within what the fields can hold.
std::optional<std::string> sundebetrag(const char* feld, float wert, double grenze) {
    // NaN and infinity are refused explicitly. The limit used, 9999999, is below 2^24, so a float
    // holds it exactly and the comparison is sharp at the edge.
    if (std::isfinite(wert) && std::fabs(wert) <= grenze) return std::nullopt;
    return std::string("enthält im Feld \"") + feld + "\" keinen möglichen Betrag";
}

std::optional<std::string> sundesatzpruefen(std::span<const std::byte> roh) {
    // Without this a zero record would fail twice over: by its name field and by the pay group,
    // which starts at 3.
    if (satzleer(roh)) return std::nullopt;
    const Ueberleitungssatz s = ueberleitungssatzdekodieren(roh.first<ueberleitungssatzlaenge>());
    // Name and date are tested on the raw bytes, the rest on decoded values. The two cent amounts
    // may be negative, the guarantee amount in euros may not.
    return erstes({
        nurwenn(textfeld(roh, 0, 35), "enthält im Namen Zeichen, die kein Text sind"),
        nurwenn(s.kennung == 0 || s.kennung == 22, "hat keine gültige Kennung"),
        bereich("Überleitung", s.nacheinstellung, 0, 1),
        bereich("Entgeltgruppe", s.altgruppenindex, 3, 13),
        nurwenn(datumsfeld(roh, 43), "enthält kein gültiges Datum"),
        sundebetrag("Besitzstandszulage", s.vgzcent, 9999999),
        sundebetrag("Individuelle Erhöhung der Endstufe", s.endstufenerhoehungcent, 9999999),
        bereich("Entgeltgruppe S", s.sgruppenindex, 0, 16),
        bereich("Fallgruppe", s.fallgruppensatz, 0, merkmalssaetze),
        bereich("Stufe", s.altstufe, 0, 5),
        bereich("S 8/9", s.s8, 0, 1),
        bereich("Günstigerprüfung", s.gp, 0, 1),
        nurwenn(std::isfinite(s.sonstigesbetrag) && s.sonstigesbetrag >= 0 && s.sonstigesbetrag <= 10000,
                "enthält im Feld \"Garantiebetrag\" keinen möglichen Betrag (zulässig 0 bis 10.000 Euro)"),
    });
}

}  // namespace

// An empty span counts as empty too, since all_of holds for no elements.
bool satzleer(std::span<const std::byte> satz) {
    return std::all_of(satz.begin(), satz.end(), [](std::byte b) { return b == std::byte{0}; });
}

// Looser than the check of name fields: line breaks and tabs are allowed, as this text may run
// over several lines. A zero byte still fails, so a record never written needs its own test.
bool merkmalstextplausibel(std::span<const std::byte> satz) {
    return std::all_of(satz.begin(), satz.end(), [](std::byte b) {
        const auto c = std::to_integer<unsigned char>(b);
        return c >= 0x20 || c == '\r' || c == '\n' || c == '\t';
    });
}

std::optional<std::string> besuegdateipruefen(const fs::path& pfad) {
    // A missing or empty file is accepted here, unlike with the feature texts below.
    return dateipruefen(pfad, besuegsatzlaenge, true, besuegsatzpruefen);
}

std::optional<std::string> sundedateipruefen(const fs::path& pfad) {
    return dateipruefen(pfad, ueberleitungssatzlaenge, true, sundesatzpruefen);
}

std::optional<std::string> merkmalsdateipruefen(const fs::path& pfad) {
    // The file must exist and hold at least one record that is not all zeros.
    return dateipruefen(pfad, merkmalstextlaenge, false, [](std::span<const std::byte> satz) -> std::optional<std::string> {
        // A record never written lies before one the editor wrote.
        if (merkmalstextplausibel(satz) || satzleer(satz)) return std::nullopt;
        return std::string("enthält Zeichen, die kein Text sind");
    });
}

// Chooses the check by file name alone, whatever the folder. An unknown name gives the same empty
// text as a sound file, so it counts as having no finding.
std::string transferdateibefund(const fs::path& pfad) {
    std::string name;
    for (char c : pfad.filename().string()) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::optional<std::string> befund;
    // In the C locale tolower changes only ASCII letters; the bytes of the Ü stay as they are,
    // hence the capital in this otherwise lower-case name.
    if (name == "besÜg.ttt") befund = dateibefund(pfad, besuegsatzlaenge, true, besuegsatzpruefen);
    else if (name == "sunde.ttt") befund = dateibefund(pfad, ueberleitungssatzlaenge, true, sundesatzpruefen);
    return befund.value_or(std::string());
}

// Installs the check as the hook of the transfer files; until this has run, the hook does not
// point here.
void begleitdateienregistrieren() { transferdateipruefung = transferdateibefund; }

// Expects a complete sentence, as the three file checks return it, and adds the consequence and
// the advice on a new line.
std::string begleitdateischaden(const std::string& befund) {
    return befund + "\nAus ihr wird nichts übernommen, und sie wird nicht überschrieben. Bitte laden Sie eine Sicherung zurück.";
}

}  // namespace soldara
