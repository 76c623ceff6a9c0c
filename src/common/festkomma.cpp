/*
 * Does the fixed-point work that the header's 64-bit inline paths leave over. Products and
 * quotients are formed in 128 bits, one of the shared division rules settles the last digit on the
 * exact remainder, and the result is held to the 64-bit range instead of wrapping. Rounding to
 * fewer decimals takes the same rules with a larger divisor; large doubles and the text form are
 * handled apart.
 */
#include "common/festkomma.h"

#include <cmath>
#include <limits>

#include "common/ganzzahlteilung.h"

namespace soldara {

namespace {

using teilung::int128;

constexpr int64_t zehnerpotenz[] = {1, 10, 100, 1000, 10000};

using teilung::saettigen;

// Ten-thousandths in one unit of the last kept decimal: 2 decimals give 100, 4 give 1. The clamp
// keeps the index inside the table.
int64_t stellenfaktor(int dezimalen) {
    if (dezimalen < 0) dezimalen = 0;
    if (dezimalen > 4) dezimalen = 4;
    return zehnerpotenz[4 - dezimalen];
}

}  // namespace

// Called once the 64-bit product has overflowed. Both factors carry the scale, so one division by
// it restores four decimals.
Festkomma Festkomma::mal128(Festkomma b) const {
    int128 produkt = static_cast<int128>(roh_) * b.roh_;
    return ausroh(saettigen(teilung::gerade(produkt, skala)));
}

Festkomma Festkomma::operator/(Festkomma b) const {
    if (b.roh_ == 0) return Festkomma{};
    int128 z = static_cast<int128>(roh_) * skala;
    int128 n = b.roh_;
    // The division rules expect a positive divisor, so the sign moves to the numerator.
    if (n < 0) { z = -z; n = -n; }
    return ausroh(saettigen(teilung::gerade(z, n)));
}

Festkomma Festkomma::geteilt128(int64_t n) const {
    if (n == 0) return Festkomma{};
    int128 z = roh_;
    int128 nn = n;
    if (nn < 0) { z = -z; nn = -nn; }
    return ausroh(saettigen(teilung::gerade(z, nn)));
}

namespace {
// Rounds to `dezimalen` decimals by the given division rule, keeping the four-decimal scale.
Festkomma aufstellenrunden(Festkomma x, int dezimalen, int128 (*teilen)(int128, int128)) {
    // 12.3456 to 2 decimals: 123456 / 100 gives 1235 to the nearest or 1234 when cut, and times
    // 100 that is 12.35 or 12.34.
    int64_t f = stellenfaktor(dezimalen);
    return Festkomma::ausroh(static_cast<int64_t>(teilen(x.roh(), f)) * f);
}
}  // namespace

Festkomma rundengerade(Festkomma x, int dezimalen) { return aufstellenrunden(x, dezimalen, teilung::gerade); }
Festkomma rundenhalbauf(Festkomma x, int dezimalen) { return aufstellenrunden(x, dezimalen, teilung::halbauf); }
Festkomma abschneiden(Festkomma x, int dezimalen) { return aufstellenrunden(x, dezimalen, teilung::abschneiden); }
Festkomma abrunden(Festkomma x, int dezimalen) { return aufstellenrunden(x, dezimalen, teilung::abrunden); }

int64_t rundengeraderand(double x) {
    if (!std::isfinite(x)) return 0;
    // Tested before the cast, which is undefined for a double outside the 64-bit range.
    if (x >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (x <= -9.2e18) return std::numeric_limits<int64_t>::min();
    // Every double of 2^52 or more is whole; between 2^51 and 2^52 only halves remain. The floor
    // by the cut toward zero, one lower for a negative fraction, and the exact rest decide.
    int64_t unten = static_cast<int64_t>(x);
    // For -2.5 the cast gives -2, lowered here to -3; the rest is 0.5 and -3 is odd, so the result
    // is -2.
    if (static_cast<double>(unten) > x) --unten;
    const double rest = x - static_cast<double>(unten);
    if (rest > 0.5 || (rest == 0.5 && unten % 2 != 0)) ++unten;
    return unten;
}

int64_t rundenhalbauf(double x) { return rundenhalbauf(Festkomma::ausdouble(x)); }


std::string festkommatext(Festkomma x) {
    std::string nach = std::to_string(x.nachkomma());
    nach.insert(0, 4 - nach.size(), '0');
    std::string vor = std::to_string(x.ganzzahl() < 0 ? -x.ganzzahl() : x.ganzzahl());
    // The sign comes from the raw value, since -0.5 has the whole part 0 and would lose its minus.
    return (x.roh() < 0 ? "-" : "") + vor + "," + nach;
}

}  // namespace soldara
