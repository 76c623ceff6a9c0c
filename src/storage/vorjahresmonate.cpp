#include "storage/vorjahresmonate.h"

#include <array>
#include <exception>
#include <string>

#include "common/arbeitsstand.h"
#include "common/stammsatz.h"
#include "common/satzkodierung.h"
#include "storage/falldateien.h"

namespace soldara {

namespace {

// The year before's thirteen files, opened for reading once per folder, year and level; each
// record decoded is kept with the stand of its file, so that a carry through the year reads them
// once.
struct Vorjahr {
    fs::path ordner;
    int jahr = 0, ebene = -1;
    std::array<Satzdatei, 13> dateien;
    struct Gelesen {
        int fall = 0;
        Satzstand stand{};
        std::optional<Monatssatz> satz;
    };
    std::array<Gelesen, 12> monate;
};
Vorjahr vorjahr;

bool vorjahroeffnen() {
    const fs::path ordner = benutzerpfad();
    const int jahr = arbeitsjahr - 1;
    if (vorjahr.ordner == ordner && vorjahr.jahr == jahr && vorjahr.ebene == arbeitsebene) return vorjahr.dateien[0].offen();
    vorjahresdateienschliessen();
    vorjahr.ordner = ordner;
    vorjahr.jahr = jahr;
    vorjahr.ebene = arbeitsebene;
    try {
        for (int m = 1; m <= 13; ++m) {
            const fs::path pfad = dateisuchen(ordner, falldateiname(jahr, arbeitsebene, m));
            std::error_code ec;
            if (!fs::is_regular_file(pfad, ec)) {
                for (Satzdatei& d : vorjahr.dateien) d.schliessen();
                return false;
            }
            vorjahr.dateien[static_cast<size_t>(m - 1)].lesendoeffnen(pfad, m == 13 ? stammsatzlaenge : monatssatzlaenge);
        }
    } catch (const std::exception&) {
        // A year before that cannot be read counts as not at hand: the decision reads none of it.
        for (Satzdatei& d : vorjahr.dateien) d.schliessen();
        return false;
    }
    return true;
}

// The name of case `fall` as the master record of `datei` holds it, kept with the file's stand.
struct Name {
    const Satzdatei* datei = nullptr;
    int fall = 0;
    Satzstand stand{};
    std::string name;
};
std::array<Name, 2> namen;  // the year before's, the working year's

const std::string& fallnamevon(const Satzdatei& datei, Name& n, int fall) {
    datei.abgleichen();
    if (n.datei != &datei || n.fall != fall || n.stand != datei.stand()) {
        n = {&datei, fall, datei.stand(), {}};
        if (datei.offen() && static_cast<size_t>(fall) <= datei.satzanzahl()) {
            std::array<std::byte, stammsatzlaenge> roh{};
            datei.lesen(static_cast<size_t>(fall), roh);
            n.name = trimmen(stammsatzdekodieren(roh).fallname);
        }
    }
    return n.name;
}

}  // namespace

std::optional<Monatssatz> vorjahresmonat(int fall, int monat) {
    if (fall < 1 || monat < 1 || monat > 12) return std::nullopt;
    try {
        if (!vorjahroeffnen()) return std::nullopt;
        const std::string& name = fallnamevon(vorjahr.dateien[12], namen[0], fall);
        if (name.empty() || name != fallnamevon(jahresdatei, namen[1], fall)) return std::nullopt;
        Satzdatei& datei = vorjahr.dateien[static_cast<size_t>(monat - 1)];
        datei.abgleichen();
        Vorjahr::Gelesen& g = vorjahr.monate[static_cast<size_t>(monat - 1)];
        if (g.fall != fall || g.stand != datei.stand()) {
            g = {fall, datei.stand(), std::nullopt};
            if (static_cast<size_t>(fall) <= datei.satzanzahl()) {
                std::array<std::byte, monatssatzlaenge> roh{};
                datei.lesen(static_cast<size_t>(fall), roh);
                g.satz = monatssatzdekodieren(roh);
            }
        }
        return g.satz;
    } catch (const std::exception&) {
        vorjahresdateienschliessen();
        return std::nullopt;
    }
}

void vorjahresdateienschliessen() {
    for (Satzdatei& d : vorjahr.dateien) d.schliessen();
    vorjahr = {};
    namen = {};
}

}  // namespace soldara
