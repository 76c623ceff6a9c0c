#include "common/festkomma.h"

#include <cmath>
#include <limits>

namespace soldara {

namespace {

using int128 = __int128;

constexpr int64_t zehnerpotenz[] = {1, 10, 100, 1000, 10000};

// z / n for n > 0 by the rule of the caller; all of them work on the exact remainder.
int128 teilengerade(int128 z, int128 n) {
    int128 q = z / n;
    int128 r = z % n;
    if (r < 0) { r += n; q -= 1; }  // now z = q*n + r with 0 <= r < n, q = floor
    int128 doppelt = 2 * r;
    if (doppelt > n || (doppelt == n && (q % 2 != 0))) q += 1;
    return q;
}

int128 teilenhalbauf(int128 z, int128 n) {
    int128 betrag = z < 0 ? -z : z;
    int128 q = (2 * betrag + n) / (2 * n);
    return z < 0 ? -q : q;
}

int128 teilenabschneiden(int128 z, int128 n) { return z / n; }

int128 teilenabrunden(int128 z, int128 n) {
    int128 q = z / n;
    if (z % n != 0 && z < 0) q -= 1;
    return q;
}

int64_t saettigen(int128 wert) {
    constexpr int128 max = std::numeric_limits<int64_t>::max();
    constexpr int128 min = std::numeric_limits<int64_t>::min();
    if (wert > max) return std::numeric_limits<int64_t>::max();
    if (wert < min) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(wert);
}

int64_t stellenfaktor(int dezimalen) {
    if (dezimalen < 0) dezimalen = 0;
    if (dezimalen > 4) dezimalen = 4;
    return zehnerpotenz[4 - dezimalen];
}

}  // namespace

Festkomma Festkomma::ausdouble(double wert) {
    if (!std::isfinite(wert)) return Festkomma{};
    return ausroh(rundengerade(wert * static_cast<double>(skala)));
}

Festkomma Festkomma::operator*(Festkomma b) const {
    int128 produkt = static_cast<int128>(roh_) * b.roh_;
    return ausroh(saettigen(teilengerade(produkt, skala)));
}

Festkomma Festkomma::operator/(Festkomma b) const {
    if (b.roh_ == 0) return Festkomma{};
    int128 z = static_cast<int128>(roh_) * skala;
    int128 n = b.roh_;
    if (n < 0) { z = -z; n = -n; }
    return ausroh(saettigen(teilengerade(z, n)));
}

Festkomma Festkomma::operator/(int64_t n) const {
    if (n == 0) return Festkomma{};
    int128 z = roh_;
    int128 nn = n;
    if (nn < 0) { z = -z; nn = -nn; }
    return ausroh(saettigen(teilengerade(z, nn)));
}

int64_t rundengerade(Festkomma x) { return static_cast<int64_t>(teilengerade(x.roh(), Festkomma::skala)); }
int64_t rundenhalbauf(Festkomma x) { return static_cast<int64_t>(teilenhalbauf(x.roh(), Festkomma::skala)); }

int64_t rundenerstedezimale(Festkomma x) {
    // Only the first decimal decides: .4999 stays, .5000 goes up. On four exact decimals this is
    // the same as half away from zero; kept as its own name because proration is its own rule.
    int64_t ganz = x.ganzzahl();
    int64_t erste = x.nachkomma() / 1000;
    if (erste >= 5) ganz += (x.roh() < 0 ? -1 : 1);
    return ganz;
}

int64_t abschneiden(Festkomma x) { return x.ganzzahl(); }
int64_t abrunden(Festkomma x) { return static_cast<int64_t>(teilenabrunden(x.roh(), Festkomma::skala)); }

// Rounds to `dezimalen` decimals by the given division rule, keeping the four-decimal scale.
Festkomma aufstellenrunden(Festkomma x, int dezimalen, int128 (*teilen)(int128, int128)) {
    int64_t f = stellenfaktor(dezimalen);
    return Festkomma::ausroh(static_cast<int64_t>(teilen(x.roh(), f)) * f);
}

Festkomma rundengerade(Festkomma x, int dezimalen) { return aufstellenrunden(x, dezimalen, teilengerade); }
Festkomma rundenhalbauf(Festkomma x, int dezimalen) { return aufstellenrunden(x, dezimalen, teilenhalbauf); }
Festkomma abschneiden(Festkomma x, int dezimalen) { return aufstellenrunden(x, dezimalen, teilenabschneiden); }
Festkomma abrunden(Festkomma x, int dezimalen) { return aufstellenrunden(x, dezimalen, teilenabrunden); }

int64_t rundengerade(double x) {
    if (!std::isfinite(x)) return 0;
    if (x >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (x <= -9.2e18) return std::numeric_limits<int64_t>::min();
    double unten = std::floor(x);
    double rest = x - unten;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(unten, 2.0) != 0.0)) unten += 1.0;
    return static_cast<int64_t>(unten);
}

int64_t rundenhalbauf(double x) { return rundenhalbauf(Festkomma::ausdouble(x)); }

namespace {
template <typename T>
T saettigenauf(int64_t w) {
    if (w > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (w < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return static_cast<T>(w);
}
}  // namespace

int32_t zuint32(double x) { return saettigenauf<int32_t>(rundengerade(x)); }
int32_t zuint32(Festkomma x) { return saettigenauf<int32_t>(rundengerade(x)); }
int16_t zuint16(double x) { return saettigenauf<int16_t>(rundengerade(x)); }

std::string festkommatext(Festkomma x) {
    std::string nach = std::to_string(x.nachkomma());
    nach.insert(0, 4 - nach.size(), '0');
    std::string vor = std::to_string(x.ganzzahl() < 0 ? -x.ganzzahl() : x.ganzzahl());
    return (x.roh() < 0 ? "-" : "") + vor + "," + nach;
}

}  // namespace soldara
