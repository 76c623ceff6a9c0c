#pragma once
// The one way to a web page: a three-character link code (the address form, then the base code
// of the site's folder) and a path, given directly or as a record of the link table "Links.txt"
// in the program folder, become an address that the desktop's browser opens.

#include <optional>
#include <string>
#include <string_view>

namespace soldara {

// The address of a page, or nothing when its site has no address in the site table or the
// result would not be a plain http(s) address. A path "@name" is the page `name` of the table;
// "@ccc|path" is `path` under its own link code `ccc` (for a caller whose code is fixed);
// "@name/path" is `path` behind the address the table gives the page `name` of another site.
std::optional<std::string> internetadresse(std::string_view linkcode, std::string_view pfad);
// The path of link-table record `nummer` (from 1): its trimmed text, joined with the following
// records while it ends in "#" (at most nine records). Empty for a record past the end or a
// missing table.
std::string linktabellenpfad(int nummer);
// Opens the page of `linkcode` with `linknummer`'s record (above 0) or `pfad`; web pages switched
// off, or no page, are said in a message. `linknummer` is 0 after every call; after an opened
// page `zwischentext` is empty too.
void internetseiteoeffnen(const std::string& linkcode, const std::string& pfad);
// The same; `sperrebeachten` false opens the page also with web pages switched off.
void seiteoeffnen(const std::string& linkcode, const std::string& pfad, bool sperrebeachten);

}  // namespace soldara
