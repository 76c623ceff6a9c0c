#include "common/textsatz.h"

#include <array>
#include <map>
#include <span>
#include <utility>

#include "common/satzkodierung.h"
#include "common/satzzwischenspeicher.h"

namespace soldara {

std::string textsatzlesen(const Satzdatei& datei, size_t nummer) {
    static Satzzwischenspeicher<std::string, 4096> gelesen;
    return gelesen.holen(datei, nummer, [&] {
        std::array<std::byte, textsatzlaenge> satz{};
        datei.lesen(nummer, satz);
        Satzleser leser(satz);
        return trimmen(leser.text(textsatzlaenge));
    });
}

const std::vector<std::string>& textbereichlesen(const Satzdatei& datei, size_t von, size_t bis) {
    struct Bereich {
        const Satzdatei* datei = nullptr;
        Satzstand stand{};
        std::vector<std::string> texte;
    };
    static std::map<std::pair<size_t, size_t>, Bereich> bereiche;
    static const std::vector<std::string> leer;
    if (von == 0 || bis < von) return leer;
    Bereich& b = bereiche[{von, bis}];
    datei.abgleichen();
    const Satzstand stand = datei.stand();
    // Not open: what a read reports, each time.
    if (stand.schreiben != 0 && b.datei == &datei && b.stand == stand) return b.texte;
    const size_t anzahl = bis - von + 1;
    b.texte.assign(anzahl, std::string());
    if (datei.offen()) {
        const std::vector<std::byte> roh = datei.bereichlesen(von, bis);
        for (size_t i = 0; i < anzahl; ++i) {
            Satzleser leser(std::span<const std::byte>(roh).subspan(i * textsatzlaenge, textsatzlaenge));
            b.texte[i] = trimmen(leser.text(textsatzlaenge));
        }
    }
    b.datei = &datei;
    b.stand = stand;
    return b.texte;
}

void textsatzschreiben(Satzdatei& datei, size_t nummer, std::string_view text) {
    std::array<std::byte, textsatzlaenge> satz{};
    Satzschreiber schreiber(satz);
    schreiber.text(text, textsatzlaenge);
    schreiber.fertig();
    datei.schreiben(nummer, satz);
}

std::vector<std::string> zeilenzerlegen(std::string_view gespeichert) {
    std::vector<std::string> zeilen;
    size_t anfang = 0;
    for (;;) {
        size_t dollar = gespeichert.find('$', anfang);
        zeilen.emplace_back(gespeichert.substr(anfang, dollar == std::string_view::npos ? std::string_view::npos : dollar - anfang));
        if (dollar == std::string_view::npos) break;
        anfang = dollar + 1;
    }
    return zeilen;
}

std::string zeilenverbinden(const std::vector<std::string>& zeilen) {
    std::string text;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0) text += '$';
        text += zeilen[i];
    }
    return text;
}

}  // namespace soldara
