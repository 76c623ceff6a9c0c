/*
 * Builds semicolon-separated blocks and appends them to a file. `exportanhaengen` reads the old
 * bytes, counts their rows with `exportreihen` and gives that count to an `Exportblock`, which the
 * callback fills; only then is the text converted to Windows-1252 and the file replaced. Data
 * cells pass through `exportfeld`, formulas bypass it. Callers start a line with `zeile()` before
 * writing its cells, because a line end is written by the next start or by `text()`.
 */
#include "exchange/exportdatei.h"

#include <fstream>
#include <string>
#include <iterator>
#include <span>
#include <system_error>

#include "common/satzdatei.h"
#include "common/satzkodierung.h"

namespace soldara {

namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string getrimmt(std::string_view t) {
    const auto anfang = t.find_first_not_of(' ');
    // For blanks alone, `substr` would be called with npos and throw.
    if (anfang == std::string_view::npos) return {};
    return std::string(t.substr(anfang, t.find_last_not_of(' ') - anfang + 1));
}

std::string zeichenteil(std::string_view t, size_t von, size_t anzahl) {
    std::string aus;
    size_t n = 0;
    for (size_t i = 0; i < t.size();) {
        // The lead byte tells how many bytes the character takes, so no umlaut is split: the first
        // 3 characters of "März" come back as the 4 bytes of "Mär".
        size_t laenge = 1;
        const auto c = static_cast<unsigned char>(t[i]);
        if (c >= 0xF0) laenge = 4;
        else if (c >= 0xE0) laenge = 3;
        else if (c >= 0xC0) laenge = 2;
        if (n >= von && n < von + anzahl) aus.append(t.substr(i, laenge));
        i += laenge;
        ++n;
    }
    return aus;
}

std::string zitieren(std::string_view t) {
    if (t.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(t);
    std::string q = "\"";
    for (char c : t) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

bool deutschezahl(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t anfang = i;
    while (i < t.size() && ziffer(t[i])) ++i;
    const size_t erste = i - anfang;
    if (erste == 0) return false;
    // Thousands groups of three digits after a first group of one to three.
    while (i < t.size() && t[i] == '.') {
        // "1.234.567" passes, but the date "12.03.2024" fails here, so `zelle` leaves its points
        // in place.
        if (erste > 3 || i + 3 >= t.size() || !(ziffer(t[i + 1]) && ziffer(t[i + 2]) && ziffer(t[i + 3]))) return false;
        // A fourth digit breaks the group: "1.2345" is no number.
        if (i + 4 < t.size() && ziffer(t[i + 4])) return false;
        i += 4;
    }
    if (i < t.size() && t[i] == ',') {
        ++i;
        const size_t nachkomma = i;
        while (i < t.size() && ziffer(t[i])) ++i;
        if (i == nachkomma) return false;
    }
    return i == t.size();
}

std::string exportfeld(std::string_view text) {
    std::string t(text);
    // A spreadsheet skips leading white space of every kind (tab, line ends, vertical tab, form
    // feed, the no-break space) and reads a formula behind it: such a cell is text too.
    const bool formelanfang = !t.empty() && std::string_view("=+-@\t\r\n\v\f").find(t[0]) != std::string_view::npos;
    // "-5,00" stays a number, while "-5 EUR" becomes "'-5 EUR". The no-break space is matched as
    // its two UTF-8 bytes, so this must run before the conversion to Windows-1252.
    if ((formelanfang || t.starts_with("\xC2\xA0")) && !deutschezahl(t)) t.insert(0, 1, '\'');
    return zitieren(t);
}

void Exportblock::trennen() {
    if (offenertrenner_) text_ += ';';
    offenertrenner_ = false;
}

Exportblock& Exportblock::zeile() {
    // The first line has no predecessor to end, so its call only raises the count.
    if (zeilen_ > 0) {
        trennen();
        text_ += "\r\n";
    }
    ++zeilen_;
    return *this;
}

Exportblock& Exportblock::leerzeilen(int anzahl) {
    for (int i = 0; i < anzahl; ++i) zeile();
    return *this;
}

Exportblock& Exportblock::rohzelle(std::string_view text, bool trenner) {
    trennen();
    text_ += exportfeld(text);
    if (trenner) text_ += ';';
    return *this;
}

Exportblock& Exportblock::zelle(std::string_view text, bool trenner) {
    std::string t = getrimmt(text);
    // An amount as a plain number ("-1234,56"): read as a number by a spreadsheet of any locale
    // that takes the comma as its decimal mark, whatever it makes of points.
    if (deutschezahl(t)) std::erase(t, '.');
    // Without its points, "-1.234,56" is "-1234,56", still a German number, so `exportfeld` adds
    // no apostrophe.
    return rohzelle(t, trenner);
}

Exportblock& Exportblock::leer() {
    trennen();
    text_ += ';';
    return *this;
}

Exportblock& Exportblock::formel(std::string_view text, bool trenner) {
    trennen();
    // `exportfeld` would put an apostrophe before the "=" and turn the formula into text. A
    // formula holding ";" must therefore arrive already quoted.
    text_ += text;
    if (trenner) text_ += ';';
    return *this;
}

std::string Exportblock::text() const {
    std::string t = text_;
    if (zeilen_ > 0) t += "\r\n";
    return t;
}

int exportreihen(std::string_view inhalt) {
    int reihen = 0;
    bool inzitat = false, offen = false;
    for (size_t i = 0; i < inhalt.size(); ++i) {
        const char c = inhalt[i];
        // A doubled quote inside a quoted cell flips the state twice and so leaves it unchanged.
        if (c == '"') inzitat = !inzitat;
        if (inzitat) {
            offen = true;
            continue;
        }
        if (c == '\r' || c == '\n') {
            // CR LF is one line end; counting both would shift the row numbers in the formulas.
            if (c == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n') ++i;
            ++reihen;
            offen = false;
        } else {
            offen = true;
        }
    }
    return reihen + (offen ? 1 : 0);
}

std::string dateinamefehler(std::string_view name) {
    // Also keeps `front()` below from being called on an empty name.
    if (getrimmt(name).empty()) return "Bitte geben Sie eine Bezeichnung für die Exportdatei ein.";
    if (name.front() == '.') return "Die Bezeichnung der Exportdatei darf nicht mit einem Punkt beginnen.";
    for (char c : name) {
        // Where char is signed, the bytes of an umlaut are negative and would pass for control
        // characters.
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || b == 127)
            return "Die Bezeichnung der Exportdatei enthält ein Steuerzeichen. Bitte ändern Sie die Bezeichnung.";
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            return std::string("Die Bezeichnung der Exportdatei darf das Zeichen ") + c +
                   " nicht enthalten.\rNicht erlaubt sind: / \\ : * ? \" < > |";
    }
    if (!windows1252darstellbar(name))
        return "Die Bezeichnung der Exportdatei enthält Zeichen, die im Dateinamen nicht dargestellt werden können.";
    return {};
}

void exportanhaengen(const std::filesystem::path& datei, const std::function<void(Exportblock&)>& bauen) {
    std::string alt;
    std::error_code fehler;
    if (std::filesystem::exists(datei, fehler)) {
        std::ifstream ein(datei, std::ios::binary);
        if (!ein) throw Dateifehler("Die Datei " + datei.string() + " kann nicht gelesen werden.");
        alt.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
        if (ein.bad()) throw Dateifehler("Die Datei " + datei.string() + " kann nicht gelesen werden.");
    }
    Exportblock block(exportreihen(alt));
    bauen(block);
    // An old last line without its end would join the block's first line.
    if (!alt.empty() && alt.back() != '\n' && alt.back() != '\r') alt += "\r\n";
    // Only the new block is converted; the old content is carried over as the bytes that were
    // read.
    const std::string neu = alt + nachwindows1252(block.text());
    dateiersetzen(datei, std::as_bytes(std::span(neu.data(), neu.size())));
}

}  // namespace soldara
