#pragma once
// Where a print put its texts, measured by the output that draws them (the real faces of a PDF
// file), and the check that no text runs past its column or the page: an amount or a name of a
// framed table stands inside one cell of the frame above it, the bars of a head line stand on the
// bars of the frame, and every text lies on its page.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/drucker.h"

namespace soldara::test {

struct Gesetzttext {
    int32_t x = 0, y = 0, breite = 0, hoehe = 0;
    Schrift schrift;
    std::string text;
    std::vector<int32_t> striche;  // the middle of each "|" of the text
    int32_t strichbreite = 0;
    std::vector<std::pair<int32_t, int32_t>> woerter;  // left and right edge of each word (a spaced-out title's letters are none)
};
struct Gesetztseite {
    int32_t breite = 0, hoehe = 0;
    std::vector<Gesetzttext> texte;
};

// Passes everything on to the output that draws it and keeps each text with the width that
// output measures.
class Messausgabe : public Druckausgabe {
public:
    explicit Messausgabe(Druckausgabe& ziel) : ziel_(ziel) {}
    std::vector<Gesetztseite> seiten;

    std::optional<std::string> beginnen(Ausrichtung a) override {
        seiteanfangen(a);
        return ziel_.beginnen(a);
    }
    int32_t seitenbreite(Ausrichtung a) const override { return ziel_.seitenbreite(a); }
    int32_t seitenhoehe(Ausrichtung a) const override { return ziel_.seitenhoehe(a); }
    int32_t textbreite(const Schrift& s, std::string_view t) override { return ziel_.textbreite(s, t); }
    void text(int32_t x, int32_t y, const Schrift& s, std::string_view t) override {
        // Trailing blanks print nothing: the text ends with its last mark.
        const std::string_view sichtbar = t.substr(0, t.find_last_not_of(' ') == std::string_view::npos ? 0 : t.find_last_not_of(' ') + 1);
        Gesetzttext g{x, y, ziel_.textbreite(s, sichtbar), zeilenhoehe(s), s, std::string(t), {}, ziel_.textbreite(s, "|"), {}};
        for (size_t i = t.find('|'); i != std::string_view::npos; i = t.find('|', i + 1))
            g.striche.push_back(x + ziel_.textbreite(s, t.substr(0, i)) + g.strichbreite / 2);
        for (size_t i = t.find_first_not_of(" |"); i != std::string_view::npos;) {
            const size_t e = std::min(t.find_first_of(" |", i), t.size());
            if (e - i >= 2) g.woerter.emplace_back(x + ziel_.textbreite(s, t.substr(0, i)), x + ziel_.textbreite(s, t.substr(0, e)));
            i = t.find_first_not_of(" |", e);
        }
        if (seiten.empty()) seiteanfangen(ausrichtung_);
        seiten.back().texte.push_back(std::move(g));
        ziel_.text(x, y, s, t);
    }
    void linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b) override { ziel_.linie(x1, y1, x2, y2, b); }
    void bild(const Bild& b, int32_t x, int32_t y, int32_t br, int32_t h) override { ziel_.bild(b, x, y, br, h); }
    void neueseite() override {
        seiteanfangen(ausrichtung_);
        ziel_.neueseite();
    }
    std::optional<std::string> neuesdokument(Ausrichtung a) override {
        seiteanfangen(a);
        return ziel_.neuesdokument(a);
    }
    std::optional<std::string> beenden() override { return ziel_.beenden(); }
    void abbrechen() override { ziel_.abbrechen(); }

private:
    void seiteanfangen(Ausrichtung a) {
        ausrichtung_ = a;
        seiten.push_back({ziel_.seitenbreite(a), ziel_.seitenhoehe(a), {}});
    }
    Druckausgabe& ziel_;
    Ausrichtung ausrichtung_ = Ausrichtung::hochformat;
};

namespace satz {

inline bool nuraus(const std::string& t, std::string_view zeichen) { return t.find_first_not_of(zeichen) == std::string::npos; }
// A frame line of a table: rules and bars only, across the table (not the bar after a field).
inline bool rahmen(const Gesetzttext& t) { return t.striche.size() >= 3 && t.text.size() >= 40 && nuraus(t.text, "_| "); }
// A rule without bars, of underscores, dashes or equals signs.
inline bool regel(const Gesetzttext& t) {
    std::string rest = t.text;
    for (size_t i = rest.find("—"); i != std::string::npos; i = rest.find("—")) rest.replace(i, std::string("—").size(), "-");
    return rest.size() >= 10 && nuraus(rest, "_=- ");
}

// An amount as the statements print it: "1.234,56", "-0,50".
inline bool betrag(const Gesetzttext& t) {
    static const std::regex muster(R"(-?[0-9]{1,3}(\.[0-9]{3})*,[0-9]{2})");
    return std::regex_match(t.text, muster);
}

inline std::string ort(size_t seite, const Gesetzttext& t) {
    return "Seite " + std::to_string(seite + 1) + ", y " + std::to_string(t.y) + ": \"" + t.text + "\"";
}

}  // namespace satz

// What runs past its column or its page, one line each; empty when the print is in order.
inline std::vector<std::string> satzpruefen(const std::vector<Gesetztseite>& seiten) {
    using namespace satz;
    std::vector<std::string> fehler;
    constexpr int32_t spiel = 3;  // twips of rounding
    for (size_t s = 0; s < seiten.size(); ++s) {
        const Gesetztseite& seite = seiten[s];
        for (const Gesetzttext& t : seite.texte) {
            if (nuraus(t.text, " ")) continue;
            if (t.x < 0 || t.x + t.breite > seite.breite + spiel) fehler.push_back(ort(s, t) + " ragt über den Rand der Seite");
            if (t.y + t.hoehe > seite.hoehe + spiel) fehler.push_back(ort(s, t) + " ragt unter die Seite");
        }
        // Lines top to bottom, texts left to right; a table is a run of lines without an empty
        // line between them.
        std::vector<const Gesetzttext*> texte;
        for (const Gesetzttext& t : seite.texte)
            if (!nuraus(t.text, " ")) texte.push_back(&t);
        std::stable_sort(texte.begin(), texte.end(), [](auto* a, auto* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
        for (size_t anfang = 0; anfang < texte.size();) {
            size_t ende = anfang + 1;
            while (ende < texte.size() && (texte[ende]->y - texte[ende - 1]->y) * 2 <= texte[ende]->hoehe * 3) ++ende;
            // The column bars of the table: those of its frame lines.
            std::vector<int32_t> striche;
            int32_t links = 0, rechts = 0, strichbreite = 0, oben = 0;
            bool gerahmt = false;
            for (size_t i = anfang; i < ende; ++i) {
                const Gesetzttext& r = *texte[i];
                if (!rahmen(r)) continue;
                if (!gerahmt) {
                    links = r.x;
                    oben = r.y;
                }
                gerahmt = true;
                links = std::min(links, r.x);
                rechts = std::max(rechts, r.x + r.breite);
                strichbreite = r.strichbreite;
                for (int32_t x : r.striche)
                    if (std::none_of(striche.begin(), striche.end(), [&](int32_t y) { return std::abs(x - y) <= r.strichbreite / 2; }))
                        striche.push_back(x);
            }
            std::sort(striche.begin(), striche.end());
            for (size_t i = anfang; gerahmt && i < ende; ++i) {
                const Gesetzttext& t = *texte[i];
                if (!t.striche.empty()) {
                    // A head line or a field's closing bar: each bar on a bar of the frame.
                    for (int32_t strich : t.striche) {
                        if (std::none_of(striche.begin(), striche.end(), [&](int32_t r) { return std::abs(r - strich) <= strichbreite / 2; })) {
                            fehler.push_back(ort(s, t) + ": ein Strich steht neben den Spalten des Rahmens (x " + std::to_string(strich) + ")");
                            break;
                        }
                    }
                    continue;
                }
                if (t.y <= oben || regel(t)) continue;
                // Below the frame's first line: inside one cell.
                std::vector<int32_t> grenzen{links};
                for (int32_t r : striche) grenzen.push_back(r);
                grenzen.push_back(rechts);
                const int32_t halb = strichbreite / 2;
                bool drin = false;
                for (size_t k = 0; k + 1 < grenzen.size() && !drin; ++k) {
                    const int32_t l = k == 0 ? grenzen[k] : grenzen[k] + halb;
                    const int32_t r = k + 2 == grenzen.size() ? grenzen[k + 1] : grenzen[k + 1] - halb;
                    drin = t.x >= l - spiel && t.x + t.breite <= r + spiel;
                }
                if (!drin) {
                    fehler.push_back(ort(s, t) + " steht in keiner Spalte der Tabelle");
                    continue;
                }
                // An amount ends where the words of its column's heading end.
                if (!betrag(t)) continue;
                size_t k = 0;
                while (k + 1 < grenzen.size() && grenzen[k + 1] < t.x + t.breite / 2) ++k;
                bool ueberschrift = false, unter = false;
                for (size_t j = anfang; j < i; ++j) {
                    const Gesetzttext& kopf = *texte[j];
                    if (kopf.striche.empty() || rahmen(kopf) || kopf.y >= t.y) continue;
                    for (const auto& [wl, wr] : kopf.woerter) {
                        if (wl < grenzen[k] || wr > grenzen[k + 1]) continue;
                        ueberschrift = true;
                        unter = unter || std::abs(wr - (t.x + t.breite)) <= strichbreite / 2;
                    }
                }
                if (ueberschrift && !unter) fehler.push_back(ort(s, t) + " steht nicht bündig unter seiner Überschrift");
            }
            anfang = ende;
        }
    }
    return fehler;
}

}  // namespace soldara::test
