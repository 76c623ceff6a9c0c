// Number texts of the formatted fields and the patterns of the file lists.

#include "platform/zahlformat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace soldara {

namespace {
// The powers of ten a pattern's places need, exact as std::pow gives them.
constexpr std::array<double, 16> zehnerpotenzen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
}  // namespace

std::string zahlformatieren(double wert, std::string_view format) {
    if (format.empty()) {
        char puffer[64];
        std::snprintf(puffer, sizeof puffer, "%.10f", wert);
        std::string t = puffer;
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (!t.empty() && t.back() == '.') t.pop_back();
        for (char& c : t)
            if (c == '.') c = ',';
        return t == "-0" ? "0" : t;
    }
    size_t punkt = format.find('.');
    std::string_view ganz = format.substr(0, punkt);
    int nachkomma = 0, pflichtnachkomma = 0;
    if (punkt != std::string_view::npos)
        for (char c : format.substr(punkt + 1)) {
            if (c == '0' || c == '#') ++nachkomma;
            if (c == '0') pflichtnachkomma = nachkomma;
        }
    bool tausender = ganz.find(',') != std::string_view::npos;
    int mindeststellen = 0;
    for (char c : ganz)
        if (c == '0') ++mindeststellen;

    double faktor = nachkomma < static_cast<int>(zehnerpotenzen.size()) ? zehnerpotenzen[static_cast<size_t>(nachkomma)]
                                                                          : std::pow(10.0, nachkomma);
    // Round half away from zero on the shown digits; the small nudge absorbs binary noise such
    // as 0.125 stored as 0.12499999. Beyond 2^53 a double has no fraction left to round (and the
    // scaling could overflow to infinity).
    double skaliert = std::fabs(wert) * faktor * (1 + 1e-15);
    double gerundet = skaliert < 9e15 ? std::round(skaliert) / faktor : std::fabs(wert);
    bool negativ = wert < 0 && gerundet != 0;
    std::string ganzteil, bruch;
    if (skaliert < 1e14) {
        // The shown digits are those of the rounded count of the last place: below 10^14 of them the
        // quotient misses its decimal by less than a hundredth of that place, so printing it gave
        // exactly these digits. Every field of the sheet takes this way at each display.
        char puffer[24];
        const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, static_cast<uint64_t>(std::round(skaliert)));
        std::string ziffern(puffer, ende);
        if (static_cast<int>(ziffern.size()) <= nachkomma) ziffern.insert(0, static_cast<size_t>(nachkomma + 1) - ziffern.size(), '0');
        ganzteil = ziffern.substr(0, ziffern.size() - static_cast<size_t>(nachkomma));
        bruch = ziffern.substr(ziffern.size() - static_cast<size_t>(nachkomma));
    } else {
        // As long as the value needs: a large one has more than 300 digits.
        std::string ziffern(static_cast<size_t>(std::max(0, std::snprintf(nullptr, 0, "%.*f", nachkomma, gerundet))), '\0');
        std::snprintf(ziffern.data(), ziffern.size() + 1, "%.*f", nachkomma, gerundet);
        ganzteil = ziffern.substr(0, ziffern.find('.'));
        bruch = nachkomma > 0 ? ziffern.substr(ziffern.find('.') + 1) : "";
    }
    // "#" decimals show only when they are not zero.
    while (static_cast<int>(bruch.size()) > pflichtnachkomma && bruch.back() == '0') bruch.pop_back();
    // Leading zeros only as the pattern asks for them ("#.##" shows ",5").
    while (ganzteil.size() > 1 && ganzteil[0] == '0') ganzteil.erase(0, 1);
    if (ganzteil == "0" && mindeststellen == 0) ganzteil.clear();
    while (static_cast<int>(ganzteil.size()) < mindeststellen) ganzteil.insert(0, "0");
    if (tausender)
        for (int i = static_cast<int>(ganzteil.size()) - 3; i > 0; i -= 3) ganzteil.insert(static_cast<size_t>(i), ".");
    std::string ergebnis = (negativ ? "-" : "") + ganzteil;
    if (!bruch.empty()) ergebnis += "," + bruch;
    return ergebnis;
}

double zahllesen(std::string_view text) {
    std::string t;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) t += text[i++];
    bool komma = false;
    std::string roh;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            roh += c;
        } else if (c == ',' && !komma) {
            komma = true;
            roh += '.';
        } else if (c == '.' && !komma) {
            // A point followed by exactly three digits groups thousands; otherwise it is the
            // decimal point of a value typed the English way.
            size_t j = i + 1, n = 0;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++n;
            if (n == 3 && (j == text.size() || text[j] == '.' || text[j] == ',' || text[j] == ' ')) continue;
            komma = true;
            roh += '.';
        } else {
            break;
        }
    }
    t += roh;
    if (roh.empty() || roh == ".") return 0;
    // More digits than a double holds read as the largest finite value: the field's limits then
    // apply as to any too large amount, and nothing downstream meets an infinity.
    const double wert = std::strtod(t.c_str(), nullptr);
    if (std::isinf(wert)) return std::copysign(std::numeric_limits<double>::max(), wert);
    return wert;
}

bool musterpasst(std::string_view name, std::string_view muster) {
    if (muster == "*.*" || muster == "*") return true;
    // Iterative wildcard match with one back-tracking point.
    size_t n = 0, m = 0, stern = std::string_view::npos, merk = 0;
    auto gleich = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (m < muster.size() && (muster[m] == '?' || gleich(muster[m], name[n]))) {
            ++n;
            ++m;
        } else if (m < muster.size() && muster[m] == '*') {
            stern = m++;
            merk = n;
        } else if (stern != std::string_view::npos) {
            m = stern + 1;
            n = ++merk;
        } else {
            return false;
        }
    }
    while (m < muster.size() && muster[m] == '*') ++m;
    return m == muster.size();
}

std::string einfachgenautext(float wert) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.7g", static_cast<double>(wert));
    std::string text = puffer;
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

}  // namespace soldara
