#include "common/stammsatz.h"

#include "common/satzfelder.h"
#include "common/wortweise.h"

#include <bit>
#include <concepts>
#include <cstring>
#include <type_traits>

namespace soldara {

Stammsatz stammsatz;

namespace {

// The rare texts of another length (umlauts) take the string's own compare and copy, kept out of
// line: inlined into each of the fifty fields they would only bloat the flattened functions below.
[[gnu::noinline]] bool andertextgleich(const std::string& a, const std::string& b) { return a == b; }
[[gnu::noinline]] void andertextkopieren(std::string& ziel, const std::string& quelle) { ziel = quelle; }

// A save compares the whole record, and it is nearly always unchanged: the differences of every
// field are gathered by OR and tested once at the end, so an equal field costs a few loads and
// XORs and no branch. `n` is the field's width, a constant once inlined: no loop, no library call.
struct Vergleich {
    Wortsammlung unterschiede;
    bool anderetexte = false;

    void bytes(const char* p, const char* q, size_t n) { unterschiedsammeln(unterschiede, p, q, n); }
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

    bool gleich() const { return !anderetexte && unterschiede.alle() == 0; }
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

namespace {

constexpr uint64_t hochbits = 0x8080808080808080ull;

// Copies `n` bytes, `n` a constant once inlined, a word at a time, and gathers the words copied:
// their high bits tell whether a byte was beyond ASCII.
struct Wortkopie {
    Wortsammlung kopiert;

    void kopieren(void* ziel, const void* quelle, size_t n) {
        auto* z = static_cast<char*>(ziel);
        const auto* q = static_cast<const char*>(quelle);
        jedeswort(n, [&]<class W>(size_t i) {
            const W w = wort<W>(q + i);
            std::memcpy(z + i, &w, sizeof w);
            kopiert.hinzu(w);
        });
    }
    bool nurascii() const { return (kopiert.alle() & hochbits) == 0; }
};

// The rare texts that are not plain ASCII at their field's width take the codec's general way,
// kept out of line like the compare's.
[[gnu::noinline]] void textkodieren(std::byte* ziel, const std::string& text, size_t breite) {
    Satzschreiber(std::span<std::byte>(ziel, breite)).text(text, breite);
}
[[gnu::noinline]] void textdekodieren(std::string& ziel, const std::byte* quelle, size_t breite) {
    textaufnehmen(ziel, std::string_view(reinterpret_cast<const char*>(quelle), breite));
}

// The numbers are stored as they lie in memory on a little-endian machine (fixed point as its raw
// 64-bit count): each field or run of fields is one copy.
template <class T>
constexpr bool wieimspeicher = std::has_unique_object_representations_v<T>;
static_assert(sizeof(Festkomma) == sizeof(int64_t) && wieimspeicher<Festkomma>);

// The field list's kinds onto a visitor's two ways: a text (a list text by text) and a number or
// run of numbers.
template <class D>
struct Feldarten {
    template <class Liste>
    void text(size_t breite, Liste& liste) {
        for (auto& t : liste) static_cast<D*>(this)->text(breite, t);
    }
    template <class T> void i16(T& feld) { static_cast<D*>(this)->zahlen(feld); }
    template <class T> void i32(T& feld) { static_cast<D*>(this)->zahlen(feld); }
    template <class T> void festkomma(T& feld) { static_cast<D*>(this)->zahlen(feld); }
};

// Walks the texts alone, each with its place in the encoded record.
template <class F>
struct Jedertext : Feldarten<Jedertext<F>> {
    explicit Jedertext(F funktion) : f(funktion) {}
    F f;
    size_t pos = 0;
    using Feldarten<Jedertext>::text;
    template <class T>
        requires std::same_as<std::remove_const_t<T>, std::string>
    void text(size_t breite, T& t) {
        f(t, pos, breite);
        pos += breite;
    }
    template <class T> void zahlen(T& feld) { pos += sizeof feld; }
};
template <class F, class S>
void jedentext(S& satz, F f) {
    Jedertext<F> t(f);
    Stammsatz::jedesfeld(t, satz);
}

// The texts beyond ASCII, in either direction, the codec's way.
[[gnu::noinline]] void texteumwandeln(std::byte* roh, const Stammsatz& satz) {
    jedentext(satz, [roh](const std::string& t, size_t stelle, size_t breite) {
        if (!nurascii(t)) textkodieren(roh + stelle, t, breite);
    });
}
[[gnu::noinline]] void texteumwandeln(const std::byte* roh, Stammsatz& ziel) {
    jedentext(ziel, [roh](std::string& t, size_t stelle, size_t breite) {
        if (!nurascii(std::string_view(reinterpret_cast<const char*>(roh + stelle), breite))) textdekodieren(t, roh + stelle, breite);
    });
}

// Every save encodes the master record and every write decodes it again. With each field's offset
// and width constants in the flattened functions below, a plain text at its full width is a few
// word copies; whether all of them were plain is asked once at the end, and only a record with a
// text beyond ASCII goes over its texts again to take the codec's way for those, which gives the
// same bytes.
struct Rohschreiber : Feldarten<Rohschreiber> {
    explicit Rohschreiber(std::byte* r) : roh(r) {}
    using Feldarten::text;
    std::byte* roh;
    size_t pos = 0;
    Wortkopie kopie;
    bool umgewandelt = false;  // a text took the codec's way

    void text(size_t breite, const std::string& t) {
        std::byte* ziel = roh + pos;
        pos += breite;
        if (t.size() == breite) [[likely]] return kopie.kopieren(ziel, t.data(), breite);
        textkodieren(ziel, t, breite);
        umgewandelt = true;
    }
    template <class T>
    void zahlen(const T& feld) {
        static_assert(wieimspeicher<T>);
        std::memcpy(roh + pos, &feld, sizeof feld);
        pos += sizeof feld;
    }

    void ende(const Stammsatz& satz) {
        if (kopie.nurascii()) return;
        umgewandelt = true;
        texteumwandeln(roh, satz);
    }
};

// Decodes the texts into the storage the record already has; the numbers either from the bytes
// too, or, when decoding onto a record that the bytes encode, from that record.
struct Rohleser : Feldarten<Rohleser> {
    explicit Rohleser(const std::byte* r) : roh(r) {}
    using Feldarten::text;
    using Feldarten::i16;
    using Feldarten::i32;
    using Feldarten::festkomma;
    const std::byte* roh;
    size_t pos = 0;
    Wortkopie kopie;

    void text(size_t breite, std::string& t) {
        const std::byte* quelle = roh + pos;
        pos += breite;
        if (t.size() == breite) [[likely]] return kopie.kopieren(t.data(), quelle, breite);
        textdekodieren(t, quelle, breite);
    }
    template <class T>
    void zahlen(T& feld) {
        static_assert(wieimspeicher<T>);
        std::memcpy(&feld, roh + pos, sizeof feld);
        pos += sizeof feld;
    }

    // The same with the numbers taken from `satz`.
    template <class T> void text(size_t breite, T& ziel, const T&) { text(breite, ziel); }
    template <class T> void i16(T& ziel, const T& satz) { uebernehmen(ziel, satz); }
    template <class T> void i32(T& ziel, const T& satz) { uebernehmen(ziel, satz); }
    template <class T> void festkomma(T& ziel, const T& satz) { uebernehmen(ziel, satz); }
    template <class T>
    void uebernehmen(T& ziel, const T& satz) {
        ziel = satz;
        pos += sizeof ziel;
    }

    void ende(Stammsatz& ziel) {
        if (!kopie.nurascii()) texteumwandeln(roh, ziel);
    }
};

// Compares a record's fields with their bytes in place, without encoding: the differences are
// gathered by OR and tested once, as in the compare of two records.
struct Rohvergleich : Feldarten<Rohvergleich> {
    explicit Rohvergleich(const std::byte* r) : roh(reinterpret_cast<const char*>(r)) {}
    using Feldarten::text;
    const char* roh;
    size_t pos = 0;
    Vergleich v;
    bool anderebreite = false;

    void text(size_t breite, const std::string& t) {
        if (t.size() == breite) [[likely]] v.bytes(t.data(), roh + pos, breite);
        else anderebreite = true;
        pos += breite;
    }
    template <class T>
    void zahlen(const T& feld) {
        static_assert(wieimspeicher<T>);
        v.bytes(reinterpret_cast<const char*>(&feld), roh + pos, sizeof feld);
        pos += sizeof feld;
    }
};

void laengepruefen(size_t pos) {
    if (pos != stammsatzlaenge) throw Satzlayoutfehler("Stammsatz: Felder passen nicht zur Satzlänge");
}

}  // namespace

[[gnu::flatten]] bool stammsatzkodieren(const Stammsatz& satz, std::span<std::byte, stammsatzlaenge> ziel) {
    Rohschreiber schreiber(ziel.data());
    Stammsatz::jedesfeld(schreiber, satz);
    laengepruefen(schreiber.pos);
    schreiber.ende(satz);
    return !schreiber.umgewandelt;
}

std::array<std::byte, stammsatzlaenge> stammsatzkodieren(const Stammsatz& satz) {
    std::array<std::byte, stammsatzlaenge> puffer;
    stammsatzkodieren(satz, puffer);
    return puffer;
}

[[gnu::flatten]] bool stammsatzwiekodiert(const Stammsatz& satz, std::span<const std::byte, stammsatzlaenge> roh) {
    Rohvergleich vergleich(roh.data());
    Stammsatz::jedesfeld(vergleich, satz);
    laengepruefen(vergleich.pos);
    return !vergleich.anderebreite && vergleich.v.gleich();
}

Stammsatz stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge> puffer) {
    Stammsatz satz;
    stammsatzdekodieren(puffer, satz);
    return satz;
}

[[gnu::flatten]] void stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge> puffer, Stammsatz& ziel) {
    Rohleser leser(puffer.data());
    Stammsatz::jedesfeld(leser, ziel);
    laengepruefen(leser.pos);
    leser.ende(ziel);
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

[[gnu::flatten]] void stammsatzalsgelesen(Stammsatz& ziel, const Stammsatz& satz, std::span<const std::byte, stammsatzlaenge> puffer) {
    Rohleser leser(puffer.data());
    Stammsatz::jedesfeld(leser, ziel, satz);
    laengepruefen(leser.pos);
    leser.ende(ziel);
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
