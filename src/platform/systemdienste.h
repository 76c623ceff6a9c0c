#pragma once
// Services of the operating system: file times, opening a web page or document in the desktop's
// browser, downloading, unpacking archives, the login name, creating folder paths and starting
// other programs.
//
// Every service that can fail returns a Dienstergebnis with a German message for the user;
// none reports success for a failure.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace soldara {

struct Dienstergebnis {
    bool ok = true;
    std::string meldung;  // German, when not ok
};

// Local date and time of a file, to the second.
struct Zeitpunkt {
    int jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0;
    bool operator==(const Zeitpunkt&) const = default;
};
std::optional<Zeitpunkt> dateizeitlesen(const std::filesystem::path& datei);
Dienstergebnis dateizeitsetzen(const std::filesystem::path& datei, const Zeitpunkt& zeit);

// Opens an address (web page) or a document with the desktop's default program (xdg-open). The
// address is handed over as one argument, never through a shell.
Dienstergebnis dokumentoeffnen(std::string_view adresse);

// Limits for what comes from outside: a download's size and overall time, an archive's member
// and total sizes and its number of members.
struct Ladegrenzen {
    uint64_t hoechstbytes = 64ull << 20;  // a download, or one unpacked member
    uint64_t gesamtbytes = 256ull << 20;  // all members of an archive together
    uint64_t hoechsteintraege = 10000;    // members of an archive, folders included
    long sekunden = 300;                  // a whole download, redirects included
};

// Downloads a URL into a file. Only http and https are followed, also on redirects. The data go
// to a temporary file beside the target that replaces it only when the transfer is complete and
// within the limits; an HTTP error status (a missing page) is a failure, not a download of the
// error page.
Dienstergebnis herunterladen(std::string_view url, const std::filesystem::path& ziel);
Dienstergebnis herunterladen(std::string_view url, const std::filesystem::path& ziel, const Ladegrenzen& grenzen);

// Unpacks a zip archive into a folder. The whole archive is checked before anything is written:
// members with an absolute path, a drive letter or a ".." step, links, paths that would leave
// the folder through a link inside it, encrypted members, and members or a total larger than the
// limits are refused. The members are unpacked into a fresh temporary folder and only then moved
// into place, so a failure at any member leaves the target folder as it was.
Dienstergebnis archiventpacken(const std::filesystem::path& archiv, const std::filesystem::path& zielordner);
Dienstergebnis archiventpacken(const std::filesystem::path& archiv, const std::filesystem::path& zielordner,
                               const Ladegrenzen& grenzen);

// The user's login name.
std::string anmeldename();

// Creates a folder and every missing folder above it; true when it exists afterwards.
bool ordnerpfadanlegen(const std::filesystem::path& ordner);

// Starts another program when it is installed (without waiting for it).
Dienstergebnis programmstarten(const std::filesystem::path& programm);

// Another running window with this title: there is none to find on this platform.
bool fensterfinden(std::string_view titel);

// Replacements for tests and for the renderer: when set, they run instead of the real service.
struct Systemhaken {
    std::function<Dienstergebnis(std::string_view adresse)> oeffnen;
    std::function<Dienstergebnis(std::string_view url, const std::filesystem::path& ziel)> herunterladen;
};
extern Systemhaken systemhaken;

}  // namespace soldara
