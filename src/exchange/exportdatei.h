#pragma once
// The spreadsheet file of the table on screen: a semicolon-separated text in Windows-1252 whose
// lines end with CR LF, opened by any spreadsheet. Each export appends one block; the formulas of
// a block name the rows the block stands on in the whole file, so every block computes when the
// file is read from its first cell.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace soldara {

// A cell's data text made safe for the file: a text a spreadsheet would take for a formula
// ("=", "+", "-", "@", a tab or a carriage return in front, and no German number; a spreadsheet
// skips the tab or return and reads the formula behind it) gets an apostrophe in front; a text
// holding ";", a double quote, CR or LF is quoted with its quotes doubled.
std::string exportfeld(std::string_view text);

// A text quoted for a semicolon file when it holds ";", a double quote, CR or LF (its quotes
// doubled), else as it stands.
std::string zitieren(std::string_view text);

// A text without its blanks at both ends.
std::string getrimmt(std::string_view text);
// Characters `von` (from 0) to `von + anzahl` of a UTF-8 text.
std::string zeichenteil(std::string_view text, size_t von, size_t anzahl);

// Whether a text is a German number: an optional sign, digits with or without thousands
// points, and an optional decimal comma with digits.
bool deutschezahl(std::string_view text);

// The lines of one export block. Cells are followed by ";" as the layouts write them; a line is
// ended by the next `zeile()` or by the end of the block.
class Exportblock {
public:
    // `vorzeilen`: the rows the file holds before this block.
    explicit Exportblock(int vorzeilen = 0) : vorzeilen_(vorzeilen) {}

    // Starts the next line (the first call starts line 1).
    Exportblock& zeile();
    // Empty lines.
    Exportblock& leerzeilen(int anzahl);
    // A data cell, blanks cut at both ends; an amount without its thousands points.
    Exportblock& zelle(std::string_view text, bool trenner = true);
    // A data cell as it stands.
    Exportblock& rohzelle(std::string_view text, bool trenner = true);
    // An empty cell (";" alone).
    Exportblock& leer();
    // A formula, written as it stands.
    Exportblock& formel(std::string_view text, bool trenner = true);

    // The file row of block line `n` (line 1 is the block's first).
    int reihe(int n) const { return vorzeilen_ + n; }
    // The number of the line being written, counted in the block.
    int nummer() const { return zeilen_; }
    int zeilenanzahl() const { return zeilen_; }
    // The block's text, UTF-8, every line ended by CR LF.
    std::string text() const;

private:
    void trennen();
    int vorzeilen_ = 0;
    int zeilen_ = 0;
    bool offenertrenner_ = false;
    std::string text_;
};

// The rows a spreadsheet reads from a file in this form: lines ended by CR LF, LF or CR alone,
// line ends inside quotes not counted; a last line without an end counts too.
int exportreihen(std::string_view inhalt);

// Why a file name typed into the dialog cannot be used, or empty when it can: no name, a
// character a file name cannot hold (/ \ : * ? " < > | or a control character), a leading ".".
std::string dateinamefehler(std::string_view name);

// Appends a block to the file (created when missing) by writing the whole new file beside it
// and renaming it over the old one: the old file stays whole when the write fails. The block is
// built by `bauen` for the rows the file already holds. Throws Dateifehler (a German text); a
// Nachersetzungsfehler when the file holds the block already and only the flush of its folder
// after the rename failed.
void exportanhaengen(const std::filesystem::path& datei, const std::function<void(Exportblock&)>& bauen);

}  // namespace soldara
