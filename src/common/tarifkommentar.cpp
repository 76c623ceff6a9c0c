#include "common/tarifkommentar.h"

#include "common/satzdatei.h"
#include "common/satzkodierung.h"

namespace soldara {

std::array<std::byte, tarifkommentarlaenge> tarifkommentarkodieren(const Tarifkommentar& k) {
    std::array<std::byte, tarifkommentarlaenge> daten{};
    Satzschreiber s(daten);
    for (const auto& zeile : k.zeilen) s.text(zeile, tarifkommentarbreite);
    s.fertig();
    return daten;
}

Tarifkommentar tarifkommentardekodieren(std::span<const std::byte, tarifkommentarlaenge> daten) {
    Tarifkommentar k;
    Satzleser l(daten);
    for (auto& zeile : k.zeilen) zeile = l.text(tarifkommentarbreite);
    l.fertig();
    return k;
}

Tarifkommentar tarifkommentarlesen(const std::filesystem::path& datei, int jahr, int monat) {
    std::error_code ec;
    const int satz = tarifkommentarsatz(jahr, monat);
    if (satz < 1 || !std::filesystem::exists(datei, ec)) return {};
    Satzdatei d(datei, tarifkommentarlaenge);
    std::array<std::byte, tarifkommentarlaenge> daten{};
    d.lesen(static_cast<size_t>(satz), daten);
    return tarifkommentardekodieren(daten);
}

}  // namespace soldara
