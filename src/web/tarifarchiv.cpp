#include "web/tarifarchiv.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>

#include "common/dateisperren.h"
#include "common/satzdatei.h"
#include "common/tarifsatz.h"
#include "platform/systemdienste.h"
#include "storage/ersetzungsjournal.h"
#include "storage/falldateien.h"

namespace soldara {

namespace {

namespace fs = std::filesystem;

std::string klein(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool tabelledesjahres(const std::string& name, int jahr) {
    static const std::regex muster(R"(([0-9]{4})(1[0-2]|[1-9])\.ttt)", std::regex::icase);
    std::smatch teile;
    return std::regex_match(name, teile, muster) && teile[1].str() == std::to_string(jahr);
}

// Checked as opening a table checks it: whole records, every amount credible.
std::string tabellepruefen(const fs::path& tabelle) {
    std::error_code ec;
    const auto groesse = fs::file_size(tabelle, ec);
    const std::string name = tabelle.filename().string();
    if (ec || groesse == 0 || groesse % tarifsatzlaenge != 0)
        return "Die Tariftabelle " + name + " im Archiv ist beschädigt: sie besteht nicht aus vollständigen Sätzen.";
    try {
        Satzdatei datei;
        datei.lesendoeffnen(tabelle, tarifsatzlaenge);
        if (const size_t satz = tarifdateipruefen(datei); satz != 0)
            return "Die Tariftabelle " + name + " im Archiv ist beschädigt: Satz " + std::to_string(satz) +
                   " enthält Beträge von einer Million Euro oder mehr.";
    } catch (const std::exception& fehler) {
        // A table that cannot be read is not installed: the old one stays.
        return "Die Tariftabelle " + name + " im Archiv kann nicht geprüft werden.\r" + fehler.what();
    }
    return {};
}

}  // namespace

Tarifarchivergebnis tarifarchiveinspielen(const fs::path& archiv, const fs::path& tarife, int jahr) {
    Tarifarchivergebnis ergebnis;
    std::error_code ec;
    if (!fs::is_regular_file(archiv, ec)) {
        ergebnis.ursache = "Das Tarifarchiv " + archiv.filename().string() + " ist nicht vorhanden.";
        return ergebnis;
    }
    fs::create_directories(tarife, ec);
    // Beside "Tarife", never inside it: a half-unpacked member must not look like a table. One of
    // this run alone: a second program installing the same year must not unpack into it or remove it.
    std::optional<Laufordner> lauf;
    try {
        lauf.emplace(tarife.parent_path(), ".Tarifarchiv" + std::to_string(jahr));
    } catch (const std::exception& fehler) {
        ergebnis.ursache = fehler.what();
        return ergebnis;
    }
    const fs::path ordner = lauf->pfad();

    Ladegrenzen grenzen;
    grenzen.hoechsteintraege = tarifarchivhoechsteintraege;
    grenzen.hoechstbytes = 16ull << 20;
    grenzen.gesamtbytes = 64ull << 20;
    if (Dienstergebnis entpackt = archiventpacken(archiv, ordner, grenzen); !entpackt.ok) {
        ergebnis.ursache =
            "Das Tarifarchiv " + archiv.filename().string() + " kann nicht ausgepackt werden.\r" + entpackt.meldung;
        return ergebnis;
    }

    const std::string kommentar = "tarife" + std::to_string(jahr) + ".txt";
    std::map<std::string, fs::path> dateien;  // by the name in lower case
    std::map<std::string, int> namen;         // every table name of the archive, at any depth
    for (fs::recursive_directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path relativ = it->path().lexically_relative(ordner);
        const std::string name = it->path().filename().string();
        const bool tabelle = tabelledesjahres(name, jahr);
        // Two members of one name in different folders (or spelt in two cases) would both land
        // on one table: the archive is not the one the maker built.
        if (tabelle && ++namen[klein(name)] > 1) {
            ergebnis.ursache = "Das Tarifarchiv enthält die Tabelle " + name + " mehrfach.";
            return ergebnis;
        }
        const bool oben = relativ.parent_path().empty();
        if (oben && (tabelle || klein(name) == kommentar))
            dateien.emplace(klein(name), it->path());
        else
            ergebnis.uebersprungen.push_back(relativ.generic_string());
    }
    if (ec) {
        ergebnis.ursache = "Das ausgepackte Tarifarchiv kann nicht gelesen werden.";
        return ergebnis;
    }
    for (const auto& [schluessel, datei] : dateien)
        if (schluessel != kommentar) {
            if (std::string ursache = tabellepruefen(datei); !ursache.empty()) {
                ergebnis.ursache = ursache;
                return ergebnis;
            }
        }
    if (std::none_of(dateien.begin(), dateien.end(), [&](const auto& d) { return d.first != kommentar; })) {
        ergebnis.ursache = "Das Tarifarchiv enthält keine Tariftabelle des Jahres " + std::to_string(jahr) + ".";
        return ergebnis;
    }
    try {
        // Every change to the shared tables, and the recovery of an interrupted one, under their lock.
        Ordnerriegel riegel(tarife);
        Ersetzungsjournal journal(tarife);
        for (const auto& [schluessel, datei] : dateien) {
            journal.verschiebenvorbereiten(dateisuchen(tarife, datei.filename().string()), datei);
            ergebnis.eingespielt.push_back(datei.filename().string());
        }
        journal.vollziehen();
    } catch (const std::exception& fehler) {
        ergebnis.eingespielt.clear();
        ergebnis.ursache = std::string("Die Tariftabellen können nicht ersetzt werden.\r") + fehler.what();
    }
    return ergebnis;
}

}  // namespace soldara
