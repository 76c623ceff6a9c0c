#include "common/belehrungstext.h"

#include <fstream>
#include <optional>

#include "common/satzdatei.h"
#include "common/satzkodierung.h"

namespace soldara {

namespace {

// Record 1 of a file as text, or nothing when the file does not exist.
std::optional<std::string> erstersatz(const std::filesystem::path& pfad) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pfad, ec)) return std::nullopt;
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) throw Dateifehler("Die Datei " + pfad.filename().string() + " kann nicht gelesen werden.");
    std::array<std::byte, belehrungstextlaenge> roh{};
    ein.read(reinterpret_cast<char*>(roh.data()), std::streamsize(roh.size()));
    if (ein.bad()) throw Dateifehler("Die Datei " + pfad.filename().string() + " kann nicht gelesen werden.");
    // A short file reads as zeros past its end, like any record file.
    return belehrungstextdekodieren(roh);
}

}  // namespace

std::array<std::byte, belehrungstextlaenge> belehrungstextkodieren(std::string_view text) {
    std::array<std::byte, belehrungstextlaenge> roh{};
    Satzschreiber s(roh);
    s.text(text, belehrungstextlaenge);
    s.fertig();
    return roh;
}

std::string belehrungstextdekodieren(std::span<const std::byte, belehrungstextlaenge> roh) {
    Satzleser l(roh);
    std::string text = l.text(belehrungstextlaenge);
    for (char& c : text)
        if (c == '\0') c = ' ';
    return text;
}

std::string belehrungstextlesen(const std::filesystem::path& kopie, const std::filesystem::path& vorlage) {
    if (auto text = erstersatz(kopie); text && !trimmen(*text).empty()) return *text;
    if (auto text = erstersatz(vorlage)) return *text;
    return {};
}

void belehrungstextspeichern(const std::filesystem::path& kopie, std::string_view text) {
    const auto roh = belehrungstextkodieren(text);
    dateiersetzen(kopie, roh);
}

}  // namespace soldara
