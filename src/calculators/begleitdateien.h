#pragma once
// The companion files of the two transfer windows, checked as the month files are checked:
// "BesÜG.ttt" and "SundE.ttt" of the user folder (a whole number of records, each one either never
// written or with every field in its range) and "Texte/TMerkmale.ttt" (a whole number of texts,
// each of them text). A damaged file is named when its window opens, nothing is taken from it as
// if it were sound, and the window never writes over it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace soldara {

// "Texte/TMerkmale.ttt": 90 records of 450 Windows-1252 characters each.
inline constexpr size_t merkmalstextlaenge = 450;
inline constexpr int merkmalssaetze = 90;

// What is wrong with the file, as a German sentence naming it; nothing when it is sound. A
// missing or empty "BesÜG.ttt" or "SundE.ttt" is sound (no transfer saved yet); a missing or
// empty "TMerkmale.ttt" is not, it holds the texts the window shows.
std::optional<std::string> besuegdateipruefen(const std::filesystem::path& pfad);
std::optional<std::string> sundedateipruefen(const std::filesystem::path& pfad);
std::optional<std::string> merkmalsdateipruefen(const std::filesystem::path& pfad);

// A record never written: zero bytes only (or beyond the file's end).
bool satzleer(std::span<const std::byte> satz);
// A text of a record that is text: no control characters but line breaks and tabs.
bool merkmalstextplausibel(std::span<const std::byte> satz);

// What is wrong with "BesÜG.ttt" or "SundE.ttt" at `pfad`, as the end of a sentence naming the file
// ("ist beschädigt: ..."); empty when it is sound or another file. For the start's check of the
// user folder, which names the damaged companion files together.
std::string transferdateibefund(const std::filesystem::path& pfad);
// Lets storage's check of the user folder ask `transferdateibefund`.
void begleitdateienregistrieren();

// The window's sentence for a damaged file: what is wrong, and what the user may do.
std::string begleitdateischaden(const std::string& befund);

}  // namespace soldara
