// File times, opening documents, the login name, folders and other programs.

#include "platform/systemdienste.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

// Wraps system calls and reports failure through return values: an empty optional, false, or a
// result with a German message. Opening a document and starting a program share one helper that
// spawns the process; the first waits for its exit code, the second returns once it is launched. A
// hook set in the global systemhaken replaces the opening of documents, before the check for an
// empty address.
extern char** environ;

namespace soldara {

Systemhaken systemhaken;

std::optional<Zeitpunkt> dateizeitlesen(const std::filesystem::path& datei) {
    struct stat st {};
    if (::stat(datei.c_str(), &st) != 0) return std::nullopt;
    std::tm t{};
    if (!::localtime_r(&st.st_mtime, &t)) return std::nullopt;
    return Zeitpunkt{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

Dienstergebnis dateizeitsetzen(const std::filesystem::path& datei, const Zeitpunkt& z) {
    std::tm t{};
    // struct tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    t.tm_year = z.jahr - 1900;
    t.tm_mon = z.monat - 1;
    t.tm_mday = z.tag;
    t.tm_hour = z.stunde;
    t.tm_min = z.minute;
    t.tm_sec = z.sekunde;
    // With -1 mktime works out whether summer time applies on that date; 0 would shift summer
    // times by an hour.
    t.tm_isdst = -1;
    std::time_t sekunden = std::mktime(&t);
    if (sekunden == static_cast<std::time_t>(-1))
        return {false, "Ungültige Dateizeit für " + datei.string() + "."};
    // The first entry, the access time, stays as it is; only the modification time changes.
    struct timespec zeiten[2] = {{0, UTIME_OMIT}, {sekunden, 0}};
    if (::utimensat(AT_FDCWD, datei.c_str(), zeiten, 0) != 0)
        return {false, "Die Dateizeit von " + datei.string() + " konnte nicht gesetzt werden: " + std::strerror(errno)};
    return {};
}

namespace {

// Runs a program with its arguments, without a shell; waits when asked to.
Dienstergebnis ausfuehren(const std::vector<std::string>& argumente, bool warten) {
    std::vector<char*> argv;
    for (const auto& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int fehler = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so the message does not use errno.
    if (fehler != 0)
        return {false, "Das Programm " + argumente[0] + " konnte nicht gestartet werden: " + std::strerror(fehler)};
    if (!warten) return {};
    int status = 0;
    // A signal can interrupt the wait before the program ends; then it is repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {false, "Das Programm " + argumente[0] + " hat die Aufgabe nicht ausgeführt."};
    return {};
}

}  // namespace

Dienstergebnis dokumentoeffnen(std::string_view adresse) {
    if (systemhaken.oeffnen) return systemhaken.oeffnen(adresse);
    if (adresse.empty()) return {false, "Es ist keine Adresse angegeben."};
    auto e = ausfuehren({"xdg-open", std::string(adresse)}, true);
    if (!e.ok) e.meldung = "Die Seite \"" + std::string(adresse) + "\" konnte nicht geöffnet werden.";
    return e;
}

std::string anmeldename() {
    std::vector<char> puffer(16384);
    struct passwd pw {};
    struct passwd* ergebnis = nullptr;
    // A user without an entry also gives 0, but leaves ergebnis null.
    if (::getpwuid_r(::geteuid(), &pw, puffer.data(), puffer.size(), &ergebnis) == 0 && ergebnis && pw.pw_name)
        return pw.pw_name;
    return "Benutzer";
}

bool ordnerpfadanlegen(const std::filesystem::path& ordner) {
    std::error_code ec;
    std::filesystem::create_directories(ordner, ec);
    // The folder's presence decides, because create_directories returns false for one that already
    // exists.
    return std::filesystem::is_directory(ordner, ec);
}

Dienstergebnis programmstarten(const std::filesystem::path& programm) {
    std::error_code ec;
    // Folders can carry the execute bit too, so X_OK alone would not do.
    if (!std::filesystem::is_regular_file(programm, ec) || ::access(programm.c_str(), X_OK) != 0)
        return {false, "Das Programm " + programm.filename().string() + " ist auf diesem Rechner nicht installiert."};
    return ausfuehren({programm.string()}, false);
}

bool fensterfinden(std::string_view) { return false; }

}  // namespace soldara
