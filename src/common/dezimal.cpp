/*
 * Computes with a 128-bit mantissa over a power of ten. Sums and comparisons first bring both
 * operands to the larger scale, products add the scales, and neither loses a digit. The named
 * roundings and quotients all pass through teilen, which applies the chosen rule once to an exact
 * integer division. Mantissas must stay within 128 bits after scaling, because nothing here checks
 * for overflow.
 */
#include "common/dezimal.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "common/ganzzahlteilung.h"

namespace soldara {

namespace {

using int128 = Dezimal::int128;

constexpr int zehnerpotenzen = 39;  // 10^0 to 10^38, all that 128 bits hold

constexpr auto zehnerpotenztafel = [] {
    std::array<int128, zehnerpotenzen> t{};
    t[0] = 1;
    for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
}();

int128 zehnhoch(int n) {
    if (n < 0) return 1;
    if (n < zehnerpotenzen) return zehnerpotenztafel[static_cast<size_t>(n)];
    int128 p = zehnerpotenztafel[zehnerpotenzen - 1];
    for (int i = zehnerpotenzen - 1; i < n; ++i) p *= 10;
    return p;
}

// The mantissa of x at a larger scale.
int128 aufskala(Dezimal x, int skala) { return x.mantisse() * zehnhoch(skala - x.skala()); }

enum class Regel { abschneiden, aufrunden, gerade };

// z / n (n > 0) by the rule, on the exact remainder.
int128 teilen(int128 z, int128 n, Regel regel) {
    switch (regel) {
        case Regel::abschneiden: return teilung::abschneiden(z, n);
        case Regel::aufrunden: return teilung::aufrunden(z, n);
        case Regel::gerade: return teilung::gerade(z, n);
    }
    return teilung::abschneiden(z, n);
}

// Never pads: a value that already has few enough decimals comes back with its own scale.
// Otherwise 12.345 to two decimals divides 12345 by 10, giving 12.34 cut off, 12.35 rounded up and
// 12.34 by the even rule.
Dezimal runden(Dezimal x, int dezimalen, Regel regel) {
    if (dezimalen >= x.skala()) return x;
    return Dezimal::aus(teilen(x.mantisse(), zehnhoch(x.skala() - dezimalen), regel), dezimalen);
}

// Both scales go into one integer fraction, so the result is rounded only once. For 1 / 3 to two
// decimals z is 100 and n is 3, which gives 0.33 cut off and 0.34 rounded up.
Dezimal geteilt(Dezimal a, Dezimal b, int dezimalen, Regel regel) {
    // a/b * 10^d = a.m * 10^(b.s + d) / (b.m * 10^a.s)
    int128 z = a.mantisse() * zehnhoch(b.skala() + dezimalen);
    int128 n = b.mantisse() * zehnhoch(a.skala());
    if (n == 0) return Dezimal{};  // callers never divide by zero; nothing is better than a trap
    // teilen needs a positive divisor, so the sign moves to the numerator.
    if (n < 0) { z = -z; n = -n; }
    return Dezimal::aus(teilen(z, n, regel), dezimalen);
}

}  // namespace

Dezimal Dezimal::operator+(Dezimal b) const {
    int s = s_ > b.s_ ? s_ : b.s_;
    return aus(aufskala(*this, s) + aufskala(b, s), s);
}

Dezimal Dezimal::operator-(Dezimal b) const { return *this + (-b); }

Dezimal Dezimal::operator*(Dezimal b) const {
    Dezimal p = aus(m_ * b.m_, s_ + b.s_);
    // Drop trailing zeros so that chains of products keep their mantissas small; in 64 bits
    // where the product fits, since a 128-bit division by 10 is a library call per digit.
    if (p.m_ >= INT64_MIN && p.m_ <= INT64_MAX) {
        auto m = static_cast<int64_t>(p.m_);
        // Stops at scale 0, so zeros of the whole part stay: 0.5 * 0.4 is 20 at scale 2 and
        // becomes 2 at scale 1, while 10 * 10 stays 100.
        while (p.s_ > 0 && m % 10 == 0) { m /= 10; --p.s_; }
        p.m_ = m;
        return p;
    }
    while (p.s_ > 0 && p.m_ % 10 == 0) { p.m_ /= 10; --p.s_; }
    return p;
}

// Compares values, not representations: 1.5 and 1.50 are equal although their mantissas differ.
std::strong_ordering Dezimal::operator<=>(const Dezimal& b) const {
    int s = s_ > b.s_ ? s_ : b.s_;
    int128 x = aufskala(*this, s), y = aufskala(b, s);
    if (x < y) return std::strong_ordering::less;
    if (x > y) return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

// Up to four decimals the value is only widened; beyond that 0.00005 becomes 0 and 0.00015 becomes
// 0.0002.
Festkomma Dezimal::zufestkomma() const {
    Dezimal r = s_ <= 4 ? aus(aufskala(*this, 4), 4) : runden(*this, 4, Regel::gerade);
    return Festkomma::ausroh(static_cast<int64_t>(r.m_));
}

int64_t Dezimal::ganzteil() const { return static_cast<int64_t>(m_ / zehnhoch(s_)); }

std::string Dezimal::text() const {
    int128 betrag = m_ < 0 ? -m_ : m_;
    std::string ziffern;
    // Runs at least once so that zero gets a digit. The padding after it leaves one digit before
    // the point: -5 at scale 2 goes from 5 to 005 and ends as -0.05.
    do { ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(betrag % 10))); betrag /= 10; } while (betrag > 0);
    while (static_cast<int>(ziffern.size()) <= s_) ziffern.insert(ziffern.begin(), '0');
    if (s_ > 0) ziffern.insert(ziffern.end() - s_, '.');
    return (m_ < 0 ? "-" : "") + ziffern;
}

Dezimal abschneiden(Dezimal x, int dezimalen) { return runden(x, dezimalen, Regel::abschneiden); }
Dezimal aufrunden(Dezimal x, int dezimalen) { return runden(x, dezimalen, Regel::aufrunden); }
Dezimal rundengerade(Dezimal x, int dezimalen) { return runden(x, dezimalen, Regel::gerade); }

Dezimal geteiltabschneiden(Dezimal a, Dezimal b, int d) { return geteilt(a, b, d, Regel::abschneiden); }
Dezimal geteiltaufrunden(Dezimal a, Dezimal b, int d) { return geteilt(a, b, d, Regel::aufrunden); }
Dezimal geteiltgerade(Dezimal a, Dezimal b, int d) { return geteilt(a, b, d, Regel::gerade); }

Dezimal dezimalkonstante(const char* text) {
    int128 m = 0;
    int s = 0;
    bool nachkomma = false, minus = false;
    for (const char* p = text; *p; ++p) {
        if (*p == '-') { minus = true; continue; }
        if (*p == '.') { nachkomma = true; continue; }
        m = m * 10 + (*p - '0');
        if (nachkomma) ++s;
    }
    return Dezimal::aus(minus ? -m : m, s);
}

}  // namespace soldara
