#pragma once
// Exact decimal numbers with a free number of decimals, for the computations whose published rules
// work at scales other than the four decimals of `Festkomma` (the wage-tax flow rounds at two, five
// or six decimals and rounds up or down at named points). Sums and products are exact; a value
// only loses digits where a rounding function below is called, named by its rule.

#include <compare>
#include <cstdint>
#include <string>

#include "common/festkomma.h"

namespace soldara {

class Dezimal {
public:
    using int128 = __int128;

    constexpr Dezimal() = default;
    // mantisse / 10^skala, skala 0 to 30.
    static constexpr Dezimal aus(int128 mantisse, int skala) { Dezimal d; d.m_ = mantisse; d.s_ = skala; return d; }
    static constexpr Dezimal ganz(int64_t wert) { return aus(wert, 0); }
    static constexpr Dezimal ausfestkomma(Festkomma f) { return aus(f.roh(), 4); }

    constexpr int128 mantisse() const { return m_; }
    constexpr int skala() const { return s_; }

    Dezimal operator-() const { return aus(-m_, s_); }
    Dezimal operator+(Dezimal b) const;
    Dezimal operator-(Dezimal b) const;
    Dezimal operator*(Dezimal b) const;  // exact: the scales add up
    Dezimal& operator+=(Dezimal b) { return *this = *this + b; }
    Dezimal& operator-=(Dezimal b) { return *this = *this - b; }

    std::strong_ordering operator<=>(const Dezimal& b) const;
    bool operator==(const Dezimal& b) const { return (*this <=> b) == 0; }

    bool negativ() const { return m_ < 0; }
    bool null() const { return m_ == 0; }

    // To the fourth decimal, a half to the even neighbour (every value written back as fixed point).
    Festkomma zufestkomma() const;
    // The whole part toward zero.
    int64_t ganzteil() const;
    std::string text() const;  // "-12.3456" for test messages

private:
    int128 m_ = 0;
    int s_ = 0;
};

// --- Rounding to a number of decimals (0 to 30), named by the rule --------------------------------
Dezimal abschneiden(Dezimal x, int dezimalen);  // toward zero
Dezimal aufrunden(Dezimal x, int dezimalen);    // away from zero: any dropped digit above 0 counts
Dezimal rundengerade(Dezimal x, int dezimalen); // nearest, a half to the even neighbour

// The quotient a / b to `dezimalen` decimals by the named rule; b must not be 0.
Dezimal geteiltabschneiden(Dezimal a, Dezimal b, int dezimalen);
Dezimal geteiltaufrunden(Dezimal a, Dezimal b, int dezimalen);
Dezimal geteiltgerade(Dezimal a, Dezimal b, int dezimalen);

// A decimal constant written as it reads: dezimalkonstante("0.0995").
Dezimal dezimalkonstante(const char* text);

}  // namespace soldara
