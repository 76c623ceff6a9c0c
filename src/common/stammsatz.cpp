#include "common/stammsatz.h"

#include "common/satzfelder.h"

#include <bit>
#include <cstring>
#include <type_traits>

namespace soldara {

Stammsatz stammsatz;

namespace {

template <class W>
W wort(const char* p) {
    W w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The rare texts of another length (umlauts) take the string's own compare and copy, kept out of
// line: inlined into each of the fifty fields they would only bloat the flattened functions below.
[[gnu::noinline]] bool andertextgleich(const std::string& a, const std::string& b) { return a == b; }
[[gnu::noinline]] void andertextkopieren(std::string& ziel, const std::string& quelle) { ziel = quelle; }

// Sixteen bytes, for the differences of the longer fields.
using Block = uint64_t __attribute__((vector_size(16)));

// A save compares the whole record, and it is nearly always unchanged: the differences of every
// field are gathered by OR and tested once at the end, so an equal field costs a few loads and
// XORs and no branch. `n` is the field's width, a constant once inlined: no loop, no library call.
struct Vergleich {
    Block bloecke{};
    uint64_t worte = 0;
    bool anderetexte = false;

    void bytes(const char* p, const char* q, size_t n) {
        if (n >= 16) {
#pragma GCC unroll 16
            for (size_t i = 0; i + 16 < n; i += 16) bloecke |= wort<Block>(p + i) ^ wort<Block>(q + i);
            bloecke |= wort<Block>(p + n - 16) ^ wort<Block>(q + n - 16);
        } else if (n >= 8) {
            worte |= (wort<uint64_t>(p) ^ wort<uint64_t>(q)) | (wort<uint64_t>(p + n - 8) ^ wort<uint64_t>(q + n - 8));
        } else if (n >= 4) {
            worte |= (wort<uint32_t>(p) ^ wort<uint32_t>(q)) | (wort<uint32_t>(p + n - 4) ^ wort<uint32_t>(q + n - 4));
        } else if (n >= 2) {
            worte |= static_cast<uint16_t>((wort<uint16_t>(p) ^ wort<uint16_t>(q)) | (wort<uint16_t>(p + n - 2) ^ wort<uint16_t>(q + n - 2)));
        } else if (n == 1) {
            worte |= static_cast<unsigned char>(*p ^ *q);
        }
    }
    // A decoded text has its field's width unless it holds characters beyond ASCII.
    void text(size_t breite, const std::string& a, const std::string& b) {
        if (a.size() == breite && b.size() == breite) bytes(a.data(), b.data(), breite);
        else anderetexte |= !andertextgleich(a, b);
    }
    template <size_t N>
    void text(size_t breite, const std::array<std::string, N>& a, const std::array<std::string, N>& b) {
        for (size_t k = 0; k < N; ++k) text(breite, a[k], b[k]);
    }
    // The numeric fields are integers, fixed point values and runs of them, without padding.
    template <class T>
    void zahlen(const T& a, const T& b) {
        static_assert(std::has_unique_object_representations_v<T>);
        bytes(reinterpret_cast<const char*>(&a), reinterpret_cast<const char*>(&b), sizeof(T));
    }
    template <class T> void i16(const T& a, const T& b) { zahlen(a, b); }
    template <class T> void i32(const T& a, const T& b) { zahlen(a, b); }
    template <class T> void festkomma(const T& a, const T& b) { zahlen(a, b); }

    bool gleich() const { return !anderetexte && (worte | bloecke[0] | bloecke[1]) == 0; }
};

// A text of the same width goes into the storage the target already has.
void textkopieren(std::string& ziel, const std::string& quelle, size_t breite) {
    if (quelle.size() == breite && ziel.size() == breite) std::memcpy(ziel.data(), quelle.data(), breite);
    else andertextkopieren(ziel, quelle);
}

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
    return v.gleich();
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

namespace {

// The bytes of an encoded record that belong to texts, as a mask of their high bits, built once
// from the field list: a record's texts are all ASCII when no masked bit is set.
struct Textmaske {
    std::array<uint64_t, stammsatzlaenge / 8> worte{};
    size_t pos = 0;

    void text(size_t breite, std::string&) {
        for (size_t k = pos; k < pos + breite; ++k) worte[k / 8] |= uint64_t{0x80} << (8 * (k % 8));
        pos += breite;
    }
    template <size_t N> void text(size_t breite, std::array<std::string, N>& feld) {
        for (std::string& t : feld) text(breite, t);
    }
    template <class T> void i16(T& feld) { pos += 2 * (sizeof feld / sizeof(int16_t)); }
    template <class T> void i32(T& feld) { pos += 4 * (sizeof feld / sizeof(int32_t)); }
    template <class T> void festkomma(T& feld) { pos += 8 * (sizeof feld / sizeof(Festkomma)); }
};
// Byte k of a word is bits 8k to 8k + 7 of it.
static_assert(stammsatzlaenge % 8 == 0 && std::endian::native == std::endian::little);

const Textmaske& textmaske() {
    static const Textmaske maske = [] {
        Textmaske t;
        Stammsatz muster;
        Stammsatz::jedesfeld(t, muster);
        if (t.pos != stammsatzlaenge) throw Satzlayoutfehler("Stammsatz: Textbereiche passen nicht zur Satzlänge");
        return t;
    }();
    return maske;
}

}  // namespace

bool stammsatzverlustfrei(std::span<const std::byte, stammsatzlaenge> puffer) {
    const Textmaske& maske = textmaske();
    uint64_t hoch = 0;
    for (size_t i = 0; i < maske.worte.size(); ++i) hoch |= wort<uint64_t>(reinterpret_cast<const char*>(puffer.data()) + 8 * i) & maske.worte[i];
    return hoch == 0;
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
