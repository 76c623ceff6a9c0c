#include "calculators/zeilenhilfen/zuschlagsberechnung.h"

#include <cmath>

namespace soldara {

namespace {

constexpr int64_t einheit = 10000;  // ten-thousandths of a cent in a cent

// A value of ten-thousandths to whole units: a first decimal of 5 or more rounds up, a negative
// value is cut toward zero.
int64_t aufganze(int64_t zehntausendstel) {
    if (zehntausendstel < 0) return zehntausendstel / einheit;
    return (zehntausendstel + einheit / 2) / einheit;
}

// Hours x 1000 times cents an hour, to whole cents by the same rule.
int64_t stundenmal(int64_t stunden, int64_t centjestunde) {
    const int64_t x = stunden * centjestunde;  // thousandths of a cent
    if (x < 0) return x / 1000;
    return (x + 500) / 1000;
}

// Cents an hour of a rate (cents) times a percentage (x 100).
int64_t prozentjestunde(int64_t satz, int64_t prozent) { return aufganze(satz * prozent); }

// The tax-free share of a percentage and the share liable to social insurance above the cap.
void steuerfreianteil(int64_t stunden, int64_t satz, int64_t prozent, std::array<int64_t, 3>& s) {
    if (satz <= steuerfreigrenze) {
        s[1] = stundenmal(stunden, prozentjestunde(satz, prozent)) * einheit;
    } else {
        s[1] = stundenmal(stunden, prozentjestunde(steuerfreigrenze, prozent)) * einheit;
        s[2] = stundenmal(stunden, prozentjestunde(satz - steuerfreigrenze, prozent)) * einheit;
    }
}

int64_t halbgerade(int64_t zehnfach) {  // round x / 10, a half to the even number
    int64_t q = zehnfach / 10, r = zehnfach % 10;
    if (r > 5 || (r == 5 && (q % 2) != 0)) ++q;
    return q;
}

}  // namespace

Zuschlagsergebnis zuschlaegeberechnen(const Zuschlagseingabe& e) {
    Zuschlagsergebnis ergebnis;
    std::array<int64_t, 3> summe{};
    for (int i = 0; i < zuschlagszeilen; ++i) {
        const size_t z = static_cast<size_t>(i);
        const int64_t h = e.stunden[z], p = e.saetze[z], r = e.stundensatz;
        std::array<int64_t, 3> s{};
        if (betragszeile(i)) {
            if (e.pflichtig[z]) {
                // h x p in hundredths of a cent, to the cent by its last two digits.
                const int64_t zehnfach = h * p;  // tenths of a hundredth of a cent
                if (zehnfach < 0) {
                    s[0] = zehnfach / 1000 * einheit;
                } else {
                    const int64_t ganz = zehnfach / 1000;
                    s[0] = (ganz + (halbgerade(zehnfach) % 100 >= 50 ? 1 : 0)) * einheit;
                }
            } else {
                s[1] = h * p * 10;  // not rounded: fractions of a cent stay until the total
            }
        } else if (!e.pflichtig[z]) {
            // A tax-free allowance; on lines 6 and 8 the basic pay is tax-free as well then.
            steuerfreianteil(h, r, p, s);
        } else if (!grundlohnzeile(i)) {
            s[0] = stundenmal(h, prozentjestunde(r, p)) * einheit;
        } else {
            s[0] = stundenmal(h, r) * einheit;  // the basic pay of the hours
            steuerfreianteil(h, r, p - 10000, s);
        }
        // Civil servants pay no contributions: what is liable to them only is simply tax-free.
        if (e.schema < 7) {
            s[1] += s[2];
            s[2] = 0;
        }
        ergebnis.spalten[z] = s;
        for (size_t k = 0; k < 3; ++k) summe[k] += s[k];
    }
    for (size_t k = 0; k < 3; ++k) ergebnis.summen[k] = summe[k] / einheit;
    return ergebnis;
}

int64_t tarifstundensatz(int32_t betrag, int32_t wochenstunden) {
    if (wochenstunden <= 0 || betrag <= 0) return 0;
    const double c = static_cast<double>(betrag) / wochenstunden / 4.348 * 100000.0;
    const double zehntel = std::nearbyint(c * 10);  // the current mode rounds a half to even
    const int64_t e = static_cast<int64_t>(zehntel) % 10;
    return static_cast<int64_t>(c) + (e >= 5 ? 1 : 0);
}

}  // namespace soldara
