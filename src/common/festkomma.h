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
    // A double to the fourth decimal, a half to the even neighbour.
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
    int64_t roh_ = 0;
};

// --- Rounding of fixed point to a whole number -------------------------------------------------

int64_t rundengerade(Festkomma x);
// Half away from zero on the exact value: 12.4999 gives 12, 12.5 gives 13, -12.5 gives -13.
int64_t rundenhalbauf(Festkomma x);
// Proration: only the first decimal decides, 0 to 4 down, 5 to 9 up (in magnitude).
int64_t rundenerstedezimale(Festkomma x);
int64_t abschneiden(Festkomma x);
int64_t abrunden(Festkomma x);

// Rounding of fixed point to fewer decimals (0 to 4), same rules; the result keeps its scale.
Festkomma rundengerade(Festkomma x, int dezimalen);
Festkomma rundenhalbauf(Festkomma x, int dezimalen);
Festkomma abschneiden(Festkomma x, int dezimalen);
Festkomma abrunden(Festkomma x, int dezimalen);

// --- Floating point ----------------------------------------------------------------------------

// Nearest whole number, a half to the even neighbour (the rule of every conversion to an integer).
int64_t rundengerade(double x);
// Half away from zero. Where a formula is specified in floating point the value is first taken to
// the fourth decimal (ties to even), so that 0.1 * 3 style noise cannot decide a cent.
int64_t rundenhalbauf(double x);

// A wide integer stored into a narrower field: held at the field's limits instead of wrapping.
template <typename T>
constexpr T saettigenauf(int64_t w) {
    if (w > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (w < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return static_cast<T>(w);
}

// A floating-point result stored into a 32-bit field (cents, hundredths of a percent, ...):
// nearest, ties to even, saturated at the limits of the field instead of overflowing.
int32_t zuint32(double x);
int32_t zuint32(Festkomma x);
int16_t zuint16(double x);

// Single precision where a rule says so: the value as the narrower type holds it.
inline float einfachgenau(double x) { return static_cast<float>(x); }

// For test messages: "-12,3456".
std::string festkommatext(Festkomma x);

}  // namespace soldara
