#include "common/textsatz.h"

#include <array>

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
