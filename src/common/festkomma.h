#pragma once
// Fixed point with four decimals and the named rounding rules of the calculation.
//
// Every rounding of money goes through one of the functions below, named by its rule, so a
// reader sees at each call which rule the law or the pay agreement asks for:
//   rundengerade          nearest, a half to the even neighbour (all type conversions)
//   rundenhalbauf         nearest, a half away from zero on the exact value (contributions, levies)
//   rundenerstedezimale   by the first dropped decimal only (proration)
//   abschneiden           toward zero (the wage-tax flow's cuts)
//   abrunden              toward minus infinity

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

#include "common/ganzzahlteilung.h"

namespace soldara {

// A 64-bit signed count of ten-thousandths. Amounts in it are cents unless a comment says euros.
class Festkomma {
public:
    static constexpr int64_t skala = 10000;

    constexpr Festkomma() = default;

    // Raw count of ten-thousandths, as stored on disk.
    static constexpr Festkomma ausroh(int64_t roh) { Festkomma f; f.roh_ = roh; return f; }
    // A whole number (cents, euros, ...).
    static constexpr Festkomma ausganzzahl(int64_t wert) { return ausroh(wert * skala); }
    // A double to the fourth decimal, a half to the even neighbour; not finite gives zero.
    static Festkomma ausdouble(double wert);

    constexpr int64_t roh() const { return roh_; }
    double alsdouble() const { return static_cast<double>(roh_) / skala; }

    constexpr Festkomma operator-() const { return ausroh(-roh_); }
    constexpr Festkomma operator+(Festkomma b) const { return ausroh(roh_ + b.roh_); }
    constexpr Festkomma operator-(Festkomma b) const { return ausroh(roh_ - b.roh_); }
    constexpr Festkomma& operator+=(Festkomma b) { roh_ += b.roh_; return *this; }
    constexpr Festkomma& operator-=(Festkomma b) { roh_ -= b.roh_; return *this; }
    constexpr Festkomma operator*(int64_t n) const { return ausroh(roh_ * n); }

    // The exact product, rounded to the fourth decimal, a half to the even neighbour.
    Festkomma operator*(Festkomma b) const;
    // The exact quotient, rounded to the fourth decimal, a half to the even neighbour.
    // Division by zero gives zero: a month without days or hours contributes nothing.
    Festkomma operator/(Festkomma b) const;
    Festkomma operator/(int64_t n) const;

    constexpr auto operator<=>(const Festkomma&) const = default;

    // Whole-unit part toward zero and the four decimals (always 0..9999).
    constexpr int64_t ganzzahl() const { return roh_ / skala; }
    constexpr int64_t nachkomma() const { return (roh_ < 0 ? -roh_ : roh_) % skala; }

private:
    Festkomma mal128(Festkomma b) const;
    Festkomma geteilt128(int64_t n) const;

    int64_t roh_ = 0;
};

// --- Rounding of fixed point to a whole number -------------------------------------------------
// Inline: a month rounds some hundred times, and each rule is a division by a constant.

inline int64_t rundengerade(Festkomma x) { return teilung::regel::gerade<int64_t>(x.roh(), Festkomma::skala); }
// Half away from zero on the exact value: 12.4999 gives 12, 12.5 gives 13, -12.5 gives -13.
inline int64_t rundenhalbauf(Festkomma x) { return static_cast<int64_t>(teilung::halbauf(x.roh(), Festkomma::skala)); }
// Proration: only the first decimal decides, 0 to 4 down, 5 to 9 up (in magnitude).
inline int64_t rundenerstedezimale(Festkomma x) {
    // Only the first decimal decides: .4999 stays, .5000 goes up. On four exact decimals this is
    // the same as half away from zero; kept as its own name because proration is its own rule.
    int64_t ganz = x.ganzzahl();
    if (x.nachkomma() / 1000 >= 5) ganz += (x.roh() < 0 ? -1 : 1);
    return ganz;
}
inline int64_t abschneiden(Festkomma x) { return x.ganzzahl(); }
inline int64_t abrunden(Festkomma x) { return teilung::regel::abrunden<int64_t>(x.roh(), Festkomma::skala); }

// Rounding of fixed point to fewer decimals (0 to 4), same rules; the result keeps its scale.
Festkomma rundengerade(Festkomma x, int dezimalen);
Festkomma rundenhalbauf(Festkomma x, int dezimalen);
Festkomma abschneiden(Festkomma x, int dezimalen);
Festkomma abrunden(Festkomma x, int dezimalen);

// --- Floating point ----------------------------------------------------------------------------

// Values of 2^51 and more in magnitude, and values not finite.
int64_t rundengeraderand(double x);

// Nearest whole number, a half to the even neighbour (the rule of every conversion to an integer).
inline int64_t rundengerade(double x) {
    // Below 2^51 adding 1.5 * 2^52 leaves no room for a fraction, so the addition itself rounds,
    // a half to the even neighbour (the default rounding mode, which the program keeps), and the
    // subtraction is exact.
    constexpr double grenze = 2251799813685248.0;         // 2^51
    constexpr double verschiebung = 6755399441055744.0;   // 1.5 * 2^52
    if (x > -grenze && x < grenze) return static_cast<int64_t>((x + verschiebung) - verschiebung);
    return rundengeraderand(x);
}
// Half away from zero. Where a formula is specified in floating point the value is first taken to
// the fourth decimal (ties to even), so that 0.1 * 3 style noise cannot decide a cent.
int64_t rundenhalbauf(double x);

// Not finite: rundengerade gives zero for the value and for its overflow alike.
inline Festkomma Festkomma::ausdouble(double wert) { return ausroh(rundengerade(wert * static_cast<double>(skala))); }

inline Festkomma Festkomma::operator*(Festkomma b) const {
    int64_t produkt;
    if (__builtin_mul_overflow(roh_, b.roh_, &produkt)) return mal128(b);
    return ausroh(teilung::regel::gerade<int64_t>(produkt, skala));
}

inline Festkomma Festkomma::operator/(int64_t n) const {
    // Below 2^62 no step of the rule (twice the remainder) passes the range of 64 bits.
    if (n > 0 && n < (int64_t{1} << 62)) return ausroh(teilung::regel::gerade<int64_t>(roh_, n));
    return geteilt128(n);
}

// A wide integer stored into a narrower field: held at the field's limits instead of wrapping.
template <typename T>
constexpr T saettigenauf(int64_t w) {
    if (w > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (w < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return static_cast<T>(w);
}

// A floating-point result stored into a 32-bit field (cents, hundredths of a percent, ...):
// nearest, ties to even, saturated at the limits of the field instead of overflowing.
inline int32_t zuint32(double x) { return saettigenauf<int32_t>(rundengerade(x)); }
inline int32_t zuint32(Festkomma x) { return saettigenauf<int32_t>(rundengerade(x)); }
inline int16_t zuint16(double x) { return saettigenauf<int16_t>(rundengerade(x)); }

// Single precision where a rule says so: the value as the narrower type holds it.
inline float einfachgenau(double x) { return static_cast<float>(x); }

// For test messages: "-12,3456".
std::string festkommatext(Festkomma x);

}  // namespace soldara
