#include "storage/journalablage.h"

#include <system_error>

#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "storage/meldung.h"

namespace soldara {

namespace fs = std::filesystem;

namespace {

// A crafted journal may name anything: a tab, a line break or a name of thousands of characters
// would be drawn into the box as they stand. The clerk reads the name's start, each control
// character as a space, and how long it is when that is not all of it.
std::string dateinennen(const std::string& datei) {
    constexpr size_t hoechstens = 80;
    std::string text = zeichenanfang(datei, hoechstens);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    const size_t laenge = zeichenanzahl(datei);
    if (laenge > hoechstens) text += " ... (" + std::to_string(laenge) + " Zeichen)";
    return text;
}

}  // namespace

fs::path journalbeiseitelegen(const fs::path& journalpfad, const std::string& datei, const std::string& grund, bool beschaedigt) {
    // Never over an earlier one: each may be what the clerk still has to check.
    fs::path ziel = journalpfad.string() + ".beiseite";
    std::error_code ec;
    for (int nummer = 2; fs::exists(ziel, ec); ++nummer) ziel = journalpfad.string() + ".beiseite" + std::to_string(nummer);
    dateiumbenennen(journalpfad, ziel);
    ordnersichern(journalpfad.parent_path());
    const std::string was = beschaedigt ? "ist beschädigt" : "gehört nicht zu den Dateien dieses Ordners";
    meldungzeigen("Das Journal " + journalpfad.string() + " eines unterbrochenen Vorgangs " + was + " und wurde nicht ausgeführt:\r" +
                      dateinennen(datei) + ": " + grund + ".\r\rKeine Datei wurde verändert. Das Journal liegt jetzt als " +
                      ziel.filename().string() + " im selben Ordner und wird nicht mehr gelesen.\r\rBitte spielen Sie die "
                      "eigene Datensicherung dieses Ordners zurück, oder löschen Sie " + ziel.filename().string() +
                      ", sobald Sie die Daten geprüft haben.",
                  "Unterbrochener Vorgang", Knoepfe::ok, Symbol::ausruf);
    return ziel;
}

}  // namespace soldara
