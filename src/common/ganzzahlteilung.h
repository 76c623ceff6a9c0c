#pragma once
// Division of 128-bit integers by a named rounding rule, decided on the exact remainder. Fixed
// point, exact decimals and rate shares all settle their last digit here, so a rule is written once.

#include <cstdint>
#include <limits>

namespace soldara::teilung {

using int128 = __int128;

// All functions expect n > 0. Each rule is written once, for any signed integer type; the 128-bit
// names below serve fixed point, decimals and rate shares, and the wage-tax flow takes the 64-bit
// instances (a 128-bit division is a library call).
namespace regel {

// Toward zero.
template <class T> constexpr T abschneiden(T z, T n) { return z / n; }

// Toward minus infinity.
template <class T> constexpr T abrunden(T z, T n) {
    T q = z / n;
    return (z % n != 0 && z < 0) ? q - 1 : q;
}

// Away from zero.
template <class T> constexpr T aufrunden(T z, T n) {
    T q = z / n;
    if (z % n == 0) return q;
    return z < 0 ? q - 1 : q + 1;
}

// Nearest, a half away from zero.
template <class T> constexpr T halbauf(T z, T n) {
    T betrag = z < 0 ? -z : z;
    T q = (2 * betrag + n) / (2 * n);
    return z < 0 ? -q : q;
}

// Nearest, a half to the even neighbour.
template <class T> constexpr T gerade(T z, T n) {
    T q = z / n;
    T r = z % n;
    if (r < 0) { r += n; q -= 1; }  // now q = floor(z / n), 0 <= r < n
    T doppelt = 2 * r;
    if (doppelt > n || (doppelt == n && q % 2 != 0)) q += 1;
    return q;
}

}  // namespace regel

// Most values of a month are far below 2^61; there the 64-bit instance gives the same quotient
// (no intermediate of a rule, 2 * |z| + n at most, can pass 2^63) without the library call.
constexpr bool in64(int128 z, int128 n) {
    constexpr int128 grenze = int128{1} << 61;
    return z > -grenze && z < grenze && n < grenze;
}
constexpr int128 abschneiden(int128 z, int128 n) {
    return in64(z, n) ? regel::abschneiden<int64_t>(static_cast<int64_t>(z), static_cast<int64_t>(n)) : regel::abschneiden(z, n);
}
constexpr int128 abrunden(int128 z, int128 n) {
    return in64(z, n) ? regel::abrunden<int64_t>(static_cast<int64_t>(z), static_cast<int64_t>(n)) : regel::abrunden(z, n);
}
constexpr int128 aufrunden(int128 z, int128 n) {
    return in64(z, n) ? regel::aufrunden<int64_t>(static_cast<int64_t>(z), static_cast<int64_t>(n)) : regel::aufrunden(z, n);
}
constexpr int128 halbauf(int128 z, int128 n) {
    return in64(z, n) ? regel::halbauf<int64_t>(static_cast<int64_t>(z), static_cast<int64_t>(n)) : regel::halbauf(z, n);
}
constexpr int128 gerade(int128 z, int128 n) {
    return in64(z, n) ? regel::gerade<int64_t>(static_cast<int64_t>(z), static_cast<int64_t>(n)) : regel::gerade(z, n);
}

// The value held to the range of 64 bits.
constexpr int64_t saettigen(int128 wert) {
    constexpr int128 max = std::numeric_limits<int64_t>::max();
    constexpr int128 min = std::numeric_limits<int64_t>::min();
    if (wert > max) return std::numeric_limits<int64_t>::max();
    if (wert < min) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(wert);
}

}  // namespace soldara::teilung
