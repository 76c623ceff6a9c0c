#include "common/stammsatz.h"

#include "common/satzfelder.h"

#include <cstring>
#include <type_traits>

namespace soldara {

Stammsatz stammsatz;

namespace {

uint64_t wort(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// Where `n` is a constant (the field's width, inlined), this unrolls into a few word compares,
// the last overlapping the one before: no library call for each of the record's fifty texts.
bool gleichebytes(const char* p, const char* q, size_t n) {
    if (n < 8) return std::memcmp(p, q, n) == 0;
    uint64_t unterschied = 0;
#pragma GCC unroll 32
    for (size_t i = 0; i + 8 < n; i += 8) unterschied |= wort(p + i) ^ wort(q + i);
    return (unterschied | (wort(p + n - 8) ^ wort(q + n - 8))) == 0;
}

// A decoded text has its field's width unless it holds characters beyond ASCII.
bool textgleich(const std::string& a, const std::string& b, size_t breite) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    if (n == breite) return gleichebytes(a.data(), b.data(), breite);
    return a == b;
}

// A text of the same width goes into the storage the target already has.
void textkopieren(std::string& ziel, const std::string& quelle, size_t breite) {
    if (quelle.size() == breite && ziel.size() == breite) std::memcpy(ziel.data(), quelle.data(), breite);
    else ziel = quelle;
}

// The numeric fields are integers, fixed point values and runs of them, without padding.
template <class T>
bool zahlengleich(const T& a, const T& b) {
    static_assert(std::has_unique_object_representations_v<T>);
    return gleichebytes(reinterpret_cast<const char*>(&a), reinterpret_cast<const char*>(&b), sizeof(T));
}

struct Vergleich {
    bool gleich = true;
    void text(size_t breite, const std::string& a, const std::string& b) { gleich &= textgleich(a, b, breite); }
    template <size_t N>
    void text(size_t breite, const std::array<std::string, N>& a, const std::array<std::string, N>& b) {
        for (size_t k = 0; k < N; ++k) gleich &= textgleich(a[k], b[k], breite);
    }
    template <class T> void i16(const T& a, const T& b) { gleich &= zahlengleich(a, b); }
    template <class T> void i32(const T& a, const T& b) { gleich &= zahlengleich(a, b); }
    template <class T> void festkomma(const T& a, const T& b) { gleich &= zahlengleich(a, b); }
};

struct Kopie {
    void text(size_t breite, std::string& ziel, const std::string& quelle) { textkopieren(ziel, quelle, breite); }
    template <size_t N>
    void text(size_t breite, std::array<std::string, N>& ziel, const std::array<std::string, N>& quelle) {
        for (size_t k = 0; k < N; ++k) textkopieren(ziel[k], quelle[k], breite);
    }
    template <class T> void i16(T& ziel, const T& quelle) { ziel = quelle; }
    template <class T> void i32(T& ziel, const T& quelle) { ziel = quelle; }
    template <class T> void festkomma(T& ziel, const T& quelle) { ziel = quelle; }
};

}  // namespace

// Flattened, so that every field's width is a constant where its text is compared or copied.
[[gnu::flatten]] Stammsatz& Stammsatz::operator=(const Stammsatz& quelle) {
    if (this != &quelle) jedesfeld(Kopie{}, *this, quelle);
    return *this;
}

[[gnu::flatten]] bool Stammsatz::operator==(const Stammsatz& b) const {
    Vergleich v;
    jedesfeld(v, *this, b);
    return v.gleich;
}

void stammsatzzuruecksetzen() { stammsatz = {}; }

int beschriftungsindex(int zeile) {
    constexpr int zeilen[] = {12, 13, 14, 19, 6, 42, 43, 44};
    for (int i = 0; i < 8; ++i)
        if (zeilen[i] == zeile) return i;
    return -1;
}

std::array<std::byte, stammsatzlaenge> stammsatzkodieren(const Stammsatz& satz) {
    return satzkodieren<stammsatzlaenge>(satz);
}

Stammsatz stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge> puffer) {
    return satzdekodieren<stammsatzlaenge, Stammsatz>(puffer);
}

void stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge> puffer, Stammsatz& ziel) {
    satzdekodieren<stammsatzlaenge>(puffer, ziel);
}

void stammsatzalsgelesen(Stammsatz& ziel, const Stammsatz& satz, std::span<const std::byte, stammsatzlaenge> puffer) {
    alsgelesenuebernehmen(ziel, satz, puffer);
}

namespace {
bool aufschubaktiv = false;
bool aufschubausstehend = false;
}  // namespace

Stammsatzaufschub::Stammsatzaufschub() : vorher_(aufschubaktiv) { aufschubaktiv = true; }

Stammsatzaufschub::~Stammsatzaufschub() {
    // Left by an exception: nothing is written on the way out, and a later hold starts clean.
    if (!beendet_) {
        aufschubaktiv = vorher_;
        if (!vorher_) aufschubausstehend = false;
    }
}

bool Stammsatzaufschub::beenden() {
    if (beendet_) return false;
    beendet_ = true;
    aufschubaktiv = vorher_;
    if (vorher_) return false;
    const bool ausstehend = aufschubausstehend;
    aufschubausstehend = false;
    return ausstehend;
}

bool Stammsatzaufschub::aktiv() { return aufschubaktiv; }
void Stammsatzaufschub::vormerken() { aufschubausstehend = true; }
void Stammsatzaufschub::geschrieben() { aufschubausstehend = false; }

}  // namespace soldara
