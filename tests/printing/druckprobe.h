#pragma once
// What a print put on paper, as lines of text: each text placed at its character column, lines
// by their position on the page. Payslip and batch tests read amounts and captions from them.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "common/satzkodierung.h"
#include "platform/drucker.h"

namespace soldara::test {

// The lines of pages [von, bis) of a job, texts at their columns (the column width of each
// text's own font).
inline std::vector<std::string> druckzeilen(const Druckauftrag& auftrag, size_t von = 0, size_t bis = SIZE_MAX) {
    std::vector<std::string> zeilen;
    for (size_t s = von; s < std::min(bis, auftrag.seiten.size()); ++s) {
        std::map<int32_t, std::vector<const Drucktext*>> nachy;
        for (const auto& t : auftrag.seiten[s].texte) nachy[t.y].push_back(&t);
        for (const auto& [y, texte] : nachy) {
            std::u32string zeile;
            for (const Drucktext* t : texte) {
                const size_t spalte = static_cast<size_t>(t->x / std::max(1, durchschnittsbreite(t->schrift)));
                std::u32string text;
                for (size_t i = 0; i < t->text.size();) text += utf8lesen(t->text, i);
                if (zeile.size() < spalte) zeile.resize(spalte, U' ');
                zeile.replace(spalte, std::min(text.size(), zeile.size() - spalte), text);
            }
            std::string aus;
            for (char32_t c : zeile) utf8anhaengen(aus, c);
            zeilen.push_back(aus);
        }
    }
    return zeilen;
}

// The documents of a job (a batch joins several in one job).
inline std::vector<std::vector<std::string>> dokumente(const Druckauftrag& auftrag) {
    std::vector<std::vector<std::string>> d;
    for (size_t i = 0; i < auftrag.dokumentanfaenge.size(); ++i) {
        size_t bis = i + 1 < auftrag.dokumentanfaenge.size() ? auftrag.dokumentanfaenge[i + 1] : auftrag.seiten.size();
        d.push_back(druckzeilen(auftrag, auftrag.dokumentanfaenge[i], bis));
    }
    return d;
}

// The first line that contains `text`, or nothing.
inline std::optional<std::string> zeilemit(const std::vector<std::string>& zeilen, const std::string& text) {
    for (const auto& z : zeilen)
        if (z.find(text) != std::string::npos) return z;
    return std::nullopt;
}
inline bool enthaelt(const std::vector<std::string>& zeilen, const std::string& text) { return zeilemit(zeilen, text).has_value(); }

// The last amount of a line in cents: "1.234,56", "-1.234,56" or the sign-suffixed "1.234,56-".
inline std::optional<int64_t> letzterbetrag(const std::string& zeile) {
    static const std::regex betrag(R"((-?)([0-9]{1,3}(?:\.[0-9]{3})*),([0-9]{2})(-?))");
    std::optional<int64_t> wert;
    for (auto it = std::sregex_iterator(zeile.begin(), zeile.end(), betrag); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        std::string ziffern = m[2].str();
        std::erase(ziffern, '.');
        int64_t cent = std::stoll(ziffern) * 100 + std::stoll(m[3].str());
        if (!m[1].str().empty() || !m[4].str().empty()) cent = -cent;
        wert = cent;
    }
    return wert;
}

// The number of the column (1-based) in which the last character of `text` stands in `zeile`.
inline int endspalte(const std::string& zeile, const std::string& text) {
    const size_t pos = zeile.rfind(text);
    if (pos == std::string::npos) return -1;
    return static_cast<int>(zeichenanzahl(zeile.substr(0, pos + text.size())));
}

}  // namespace soldara::test
