#pragma once
// The table of web sites (file "Seiten.txt"): per site its scheme and host, per base code of a
// link code its site and base path, and pages and files by name. No host lives in code: a site
// the program has no address for has an empty host, and its pages give the no-page message.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soldara {

struct Seite {
    std::string schema;  // "http" or "https"
    std::string host;    // empty: no address known
};
struct Basiseintrag {
    std::string seite;
    std::string pfad;
};
struct Namensverweis {
    std::string erstes;  // link code (a page) or site (a file)
    std::string pfad;
};

struct Seitentabelle {
    std::map<std::string, Seite> seiten;
    std::map<std::string, Basiseintrag> basen;  // "11", "63/14"
    std::map<std::string, Namensverweis> schluessel;
    std::map<std::string, Namensverweis> adressen;
};

// A line of the table that was left out, and why (German, for the clerk who wrote it).
struct Zeilenfehler {
    int zeile = 0;
    std::string grund;
};

// Reads the table's text over `grundlage` (a line replaces the entry of its name); a line it
// cannot read is named in `fehler` and left out. A host may be written as a browser shows it,
// with scheme and trailing slash.
Seitentabelle seitentabellelesen(std::string_view text, std::vector<Zeilenfehler>* fehler = nullptr,
                                 Seitentabelle grundlage = {});
// The bytes of a table file as text: a leading UTF-8 byte-order mark dropped, UTF-16 with its
// byte-order mark converted; nothing for other text with NUL bytes (UTF-16 without a mark).
std::optional<std::string> seitentabellentext(std::string_view bytes);
// The table in use: the copy the program carries, with the lines of "Seiten.txt" of the program
// folder over it.
const Seitentabelle& seitentabelle();
// Reads the table again from the program folder (at start, and after the folder changed).
void seitentabelleladen();
// What of the folder's "Seiten.txt" was not taken, one sentence each naming the file, the line and
// the reason; empty when the file was taken whole or is missing.
const std::vector<std::string>& seitentabellehinweise();
// The copy the program carries (the shipped "Seiten.txt" as it was built).
std::string_view mitgelieferteseitentabelle();

// The message's instruction for a site without host: the file and the line to write, which is
// all a clerk needs (the file may hold that one line). Lines of the file that were not taken
// come first: a clerk who wrote the line reads why it did not count.
std::string hosteintragen(const std::string& seite);
// The same for the site of file `name` ("tarifarchiv"); empty when that site has a host or the
// table names no such file.
std::string dateihinweis(const std::string& name);

// "scheme://host" of a site, or nothing when the site is unknown or has no host.
std::optional<std::string> seitenanfang(const std::string& seite);
// A file by name ("updatedatei", "tarifarchiv"): its whole address, "<Jahr>" replaced by `jahr`.
std::optional<std::string> dateiadresse(const std::string& name, int jahr = 0);
// A page of another site by name, "name" or "name/path": the address the table gives the name,
// the caller's path after it. Nothing for a name without an address or a site without a host.
std::optional<std::string> seitenadresse(std::string_view nameundpfad);

// Whether a host of the table already begins with "www.", and whether it is a bare name without
// a point ("server:8080"): the address forms put "www." before neither.
bool hostmitwww(std::string_view host);
bool hostohnepunkt(std::string_view host);

// Non-ASCII bytes, blanks and control characters as "%XX"; an existing "%XX" and "+" stay.
std::string prozentkodieren(std::string_view adresse);
// Only an http(s) address with a plain, complete host name may reach the browser.
bool webadressegueltig(std::string_view adresse);

}  // namespace soldara
