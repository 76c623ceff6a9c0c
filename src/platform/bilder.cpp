// Pictures by name: the compiled-in icons and the installed picture folder.

#include "platform/bilder.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "common/arbeitsstand.h"

namespace soldara {

// Turns a picture name into pixels, looking first among the compiled-in icons and then for an XPM
// file in the picture folder. Both ways meet in xpmdekodieren, which takes the bare rows of an
// XPM; a file's text goes through xpmzeilen first to get them. Unknown names and rows that do not
// decode give an empty optional rather than an exception. Nothing is cached, so each call to
// bildladen decodes again, and a file changed on disk shows at the next call.
std::filesystem::path bilderordner;

namespace {

// The icons, drawn for this program, one XPM file each in data/bilder.
#include "../../data/bilder/abfindung.xpm"
#include "../../data/bilder/benutzer.xpm"
#include "../../data/bilder/bueroklammer.xpm"
#include "../../data/bilder/da.xpm"
#include "../../data/bilder/doppelkopf.xpm"
#include "../../data/bilder/drucker.xpm"
#include "../../data/bilder/druckerfarbe.xpm"
#include "../../data/bilder/euro.xpm"
#include "../../data/bilder/fenstergross.xpm"
#include "../../data/bilder/fensterklein.xpm"
#include "../../data/bilder/fernglas.xpm"
#include "../../data/bilder/folgejahr.xpm"
#include "../../data/bilder/folgemonate.xpm"
#include "../../data/bilder/haken.xpm"
#include "../../data/bilder/hilfe.xpm"
#include "../../data/bilder/ia.xpm"
#include "../../data/bilder/ib.xpm"
#include "../../data/bilder/info.xpm"
#include "../../data/bilder/internet.xpm"
#include "../../data/bilder/jubilaeum.xpm"
#include "../../data/bilder/kalender.xpm"
#include "../../data/bilder/kirche.xpm"
#include "../../data/bilder/kosten.xpm"
#include "../../data/bilder/liste.xpm"
#include "../../data/bilder/lupe.xpm"
#include "../../data/bilder/netto.xpm"
#include "../../data/bilder/paragraph.xpm"
#include "../../data/bilder/pfeilegruen.xpm"
#include "../../data/bilder/pfeilrechts.xpm"
#include "../../data/bilder/rechner.xpm"
#include "../../data/bilder/schliessen.xpm"
#include "../../data/bilder/seiteag.xpm"
#include "../../data/bilder/seitebrutto.xpm"
#include "../../data/bilder/seiten.xpm"
#include "../../data/bilder/seriendruck.xpm"
#include "../../data/bilder/soldara.xpm"
#include "../../data/bilder/sozialversicherung.xpm"
#include "../../data/bilder/stift.xpm"
#include "../../data/bilder/tabelle.xpm"
#include "../../data/bilder/umlage.xpm"
#include "../../data/bilder/urlaub.xpm"
#include "../../data/bilder/vergleich.xpm"
#include "../../data/bilder/vorgabe.xpm"
#include "../../data/bilder/werkzeugschluessel.xpm"

// Holds only a view of the rows, which are static arrays and so outlive it.
struct Eingebaut {
    const char* name;
    std::span<const char* const> zeilen;
};

// Names must be in lower case, because bildladen lowers the requested name before comparing. A new
// icon needs its include above and an entry here.
const Eingebaut eingebaut[] = {
    {"abfindung", abfindung_xpm},
    {"benutzer", benutzer_xpm},
    {"bueroklammer", bueroklammer_xpm},
    {"da", da_xpm},
    {"doppelkopf", doppelkopf_xpm},
    {"drucker", drucker_xpm},
    {"druckerfarbe", druckerfarbe_xpm},
    {"euro", euro_xpm},
    {"fenstergross", fenstergross_xpm},
    {"fensterklein", fensterklein_xpm},
    {"fernglas", fernglas_xpm},
    {"folgejahr", folgejahr_xpm},
    {"folgemonate", folgemonate_xpm},
    {"haken", haken_xpm},
    {"hilfe", hilfe_xpm},
    {"ia", ia_xpm},
    {"ib", ib_xpm},
    {"info", info_xpm},
    {"internet", internet_xpm},
    {"jubilaeum", jubilaeum_xpm},
    {"kalender", kalender_xpm},
    {"kirche", kirche_xpm},
    {"kosten", kosten_xpm},
    {"liste", liste_xpm},
    {"lupe", lupe_xpm},
    {"netto", netto_xpm},
    {"paragraph", paragraph_xpm},
    {"pfeilegruen", pfeilegruen_xpm},
    {"pfeilrechts", pfeilrechts_xpm},
    {"rechner", rechner_xpm},
    {"schliessen", schliessen_xpm},
    {"seiteag", seiteag_xpm},
    {"seitebrutto", seitebrutto_xpm},
    {"seiten", seiten_xpm},
    {"seriendruck", seriendruck_xpm},
    {"soldara", soldara_xpm},
    {"sozialversicherung", sozialversicherung_xpm},
    {"stift", stift_xpm},
    {"tabelle", tabelle_xpm},
    {"umlage", umlage_xpm},
    {"urlaub", urlaub_xpm},
    {"vergleich", vergleich_xpm},
    {"vorgabe", vorgabe_xpm},
    {"werkzeugschluessel", werkzeugschluessel_xpm},
};

// Works byte by byte. The cast matters because std::tolower is undefined for negative values,
// which a plain char may hold.
std::string klein(std::string_view s) {
    std::string k;
    for (char c : s) k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

// Takes exactly six hex digits. from_chars stops at the first other character, so "12G456" reads
// 12 without an error and only the comparison with the end rejects it.
bool hexlesen(std::string_view t, uint32_t& wert) {
    if (t.size() != 6) return false;
    auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert, 16);
    return fehler == std::errc() && ende == t.data() + t.size();
}

}  // namespace

// Reads a subset of XPM: one character per pixel, up to 256 colours, each given as #RRGGBB or
// None. Colour names such as "red" and longer hex forms are refused, and one bad row refuses the
// whole picture.
std::optional<Bild> xpmdekodieren(std::span<const std::string_view> zeilen) {
    if (zeilen.empty()) return std::nullopt;
    std::istringstream kopf{std::string(zeilen[0])};
    int breite = 0, hoehe = 0, farben = 0, zeichen = 0;
    // Only the first four numbers are read, so a hotspot after them is ignored.
    if (!(kopf >> breite >> hoehe >> farben >> zeichen)) return std::nullopt;
    // Icons and small pictures only: a larger header is a damaged or foreign file.
    if (breite <= 0 || hoehe <= 0 || breite > 4096 || hoehe > 4096 || zeichen != 1 || farben <= 0 || farben > 256)
        return std::nullopt;
    // One header row, then the colours, then the pixel rows: "16 16 3 1" needs 1 + 3 + 16 = 20.
    // Rows beyond that are ignored.
    if (zeilen.size() < static_cast<size_t>(1 + farben + hoehe)) return std::nullopt;
    std::map<char, uint32_t> palette;
    for (int i = 1; i <= farben; ++i) {
        std::string_view z = zeilen[static_cast<size_t>(i)];
        if (z.size() < 4) return std::nullopt;
        // The pixel character is cut off before the search because it may itself be a space. For
        // ". c #FF0000" the rest is " c #FF0000", the key is found at 0 and the value starts at 3.
        std::string_view rest = z.substr(1);
        size_t c = rest.find(" c ");
        if (c == std::string_view::npos) return std::nullopt;
        // Everything up to the end of the row counts as the value, so a further key after the
        // colour makes the row fail.
        std::string_view wert = rest.substr(c + 3);
        while (!wert.empty() && wert.front() == ' ') wert.remove_prefix(1);
        while (!wert.empty() && wert.back() == ' ') wert.remove_suffix(1);
        uint32_t farbe = 0;
        // None stays 0, fully transparent, while a hex colour gets full alpha; that keeps #000000,
        // stored as 0xFF000000, apart from it.
        if (klein(wert) == "none") farbe = 0;
        else if (wert.size() == 7 && wert[0] == '#' && hexlesen(wert.substr(1), farbe)) farbe |= 0xFF000000u;
        else return std::nullopt;
        palette[z[0]] = farbe;
    }
    Bild bild;
    bild.breite = breite;
    bild.hoehe = hoehe;
    bild.pixel.reserve(static_cast<size_t>(breite) * hoehe);
    for (int y = 0; y < hoehe; ++y) {
        std::string_view z = zeilen[static_cast<size_t>(1 + farben + y)];
        // The width must match exactly, as the pixels are appended without gaps and a short row
        // would shift all those after it.
        if (z.size() != static_cast<size_t>(breite)) return std::nullopt;
        for (char c : z) {
            auto it = palette.find(c);
            if (it == palette.end()) return std::nullopt;
            bild.pixel.push_back(it->second);
        }
    }
    return bild;
}

// Collects what stands between pairs of double quotes and skips the C text around them. Escapes
// are not interpreted, and quotes inside a C comment count too. An opening quote without a partner
// ends the list.
std::vector<std::string> xpmzeilen(std::string_view text) {
    std::vector<std::string> zeilen;
    size_t i = 0;
    while ((i = text.find('"', i)) != std::string_view::npos) {
        size_t ende = text.find('"', i + 1);
        if (ende == std::string_view::npos) break;
        zeilen.emplace_back(text.substr(i + 1, ende - i - 1));
        // Steps past the closing quote, which would otherwise be taken for the next opening one.
        i = ende + 1;
    }
    return zeilen;
}

std::optional<Bild> bildladen(std::string_view name) {
    std::string k = klein(name);
    if (k.empty()) return std::nullopt;
    // A compiled-in icon wins over a file of the same name, and the folder is not tried even if
    // the icon fails to decode.
    for (const auto& e : eingebaut) {
        if (k != e.name) continue;
        std::vector<std::string_view> zeilen(e.zeilen.begin(), e.zeilen.end());
        return xpmdekodieren(zeilen);
    }
    // Only plain names reach the folder: a name is never a path.
    if (k.find_first_of("/\\") != std::string::npos || k.find("..") != std::string::npos) return std::nullopt;
    // An empty bilderordner means the folder "bilder" under the program path, worked out at each
    // call.
    std::filesystem::path ordner = bilderordner.empty() ? std::filesystem::path(programmpfad) / "bilder" : bilderordner;
    // The lowered name is used here too: "Logo" opens logo.xpm, so on a case-sensitive file system
    // the files need lower-case names.
    std::ifstream datei(ordner / (k + ".xpm"), std::ios::binary);
    if (!datei) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    auto zeilen = xpmzeilen(text);
    // These views point into zeilen, which has to live until decoding is done.
    std::vector<std::string_view> sichten(zeilen.begin(), zeilen.end());
    return xpmdekodieren(sichten);
}

// Decodes the whole picture, so a damaged file counts as absent; a caller that wants the picture
// anyway does better to call bildladen once.
bool bildvorhanden(std::string_view name) { return bildladen(name).has_value(); }

// Lists the compiled-in icons only, sorted by name whatever the order of the table; files in the
// folder do not appear.
std::vector<std::string> eingebautebilder() {
    std::vector<std::string> namen;
    for (const auto& e : eingebaut) namen.emplace_back(e.name);
    std::sort(namen.begin(), namen.end());
    return namen;
}

}  // namespace soldara
