#include "common/textsatz.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <utility>

#include "common/satzkodierung.h"
#include "common/satzzwischenspeicher.h"

namespace soldara {

void textkatalogpruefen(const Satzdatei& katalog) {
    const size_t anzahl = std::min(katalog.satzanzahl(), textkatalogsaetze);
    if (anzahl == 0) return;
    const std::string name = "Die Datei " + katalog.pfad().string() + " ist beschädigt: ";
    const std::vector<std::byte> inhalt = katalog.bereichlesen(1, anzahl);
    // A text never written is zero bytes: the program extends a catalogue by them when it writes
    // past its end, as into one it created empty. Any other text is Windows-1252 characters
    // padded with blanks; a zero byte or another control character (a line break aside) in it is
    // no text the program or the editor wrote.
    bool ungeschrieben = false, alleungeschrieben = true;
    for (size_t n = 0; n < anzahl; ++n) {
        const auto satz = std::span(inhalt).subspan(n * textsatzlaenge, textsatzlaenge);
        if (std::all_of(satz.begin(), satz.end(), [](std::byte b) { return b == std::byte{0}; })) {
            ungeschrieben = true;
            continue;
        }
        alleungeschrieben = false;
        for (std::byte zeichen : satz) {
            const auto b = std::to_integer<unsigned char>(zeichen);
            if (b < 0x20 && b != '\t' && b != '\r' && b != '\n')
                throw Dateifehler(name + "Satz " + std::to_string(n + 1) + " enthält Zeichen, die kein Text sind.");
        }
    }
    if (alleungeschrieben) throw Dateifehler(name + "sie enthält nur Nullbytes.");
    // Installed whole, a catalogue holds every text; one shorter without a text never written in
    // it was cut short (a copy broken off), not extended by the program.
    if (anzahl < textkatalogsaetze && !ungeschrieben)
        throw Dateifehler(name + "sie enthält nur " + std::to_string(anzahl) + " der " + std::to_string(textkatalogsaetze) +
                          " Texte.");
}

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
