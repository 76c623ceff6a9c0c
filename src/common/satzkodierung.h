#pragma once
// Field-by-field encoding of the fixed-length records on disk: little-endian integers,
// IEEE single precision, fixed point as 64-bit ten-thousandths, and fixed-width text fields in
// Windows-1252. Text is UTF-8 in memory; widths count characters, not bytes in memory.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/festkomma.h"

namespace soldara {

// Most texts of the records (names, dates, numbers, blanks) are plain ASCII, which both encodings
// share byte for byte: those are copied through without decoding each character.
inline bool nurascii(std::string_view text) {
    // Eight bytes at a time: a record's texts are mostly tens of characters wide.
    uint64_t oder = 0;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t wort;
        std::memcpy(&wort, text.data() + i, 8);
        oder |= wort;
    }
    for (; i < text.size(); ++i) oder |= static_cast<unsigned char>(text[i]);
    return (oder & 0x8080808080808080ull) == 0;
}

// UTF-8 to Windows-1252. Characters the code page lacks become "?"; invalid UTF-8 bytes too.
std::string nachwindows1252(std::string_view utf8);
// Windows-1252 to UTF-8. The five unassigned bytes map to the C1 controls of the same value,
// so that every byte survives a round trip.
std::string auswindows1252(std::string_view cp1252);
// A stored text into `ziel`, whose storage is reused: the usual ASCII text is copied as it is.
inline void textaufnehmen(std::string& ziel, std::string_view cp1252) {
    if (nurascii(cp1252)) ziel.assign(cp1252);
    else ziel = auswindows1252(cp1252);
}
// True when every character of a UTF-8 text has a Windows-1252 byte (and the text is valid UTF-8),
// so that it reaches the disk unchanged instead of with "?".
bool windows1252darstellbar(std::string_view utf8);

// Number of characters of a UTF-8 text, and its first n characters.
size_t zeichenanzahl(std::string_view utf8);
std::string zeichenanfang(std::string_view utf8, size_t n);
// One character appended as UTF-8, and the character at byte i (i advanced past it).
void utf8anhaengen(std::string& s, char32_t c);
char32_t utf8lesen(std::string_view s, size_t& i);

// Blanks and NULs removed at both ends (a never-written text field reads as NULs).
std::string trimmen(std::string_view text);

// Raised when a record does not match its declared layout: a programming fault, not a user's.
class Satzlayoutfehler : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Raises the layout fault of a field that runs past the record's end (`ende` > `groesse`).
[[noreturn]] void satzendeueberschritten(size_t ende, size_t groesse);

// Little-endian integers at a byte position, whatever the machine's own order.
template <typename T>
void kleinendianablegen(std::byte* ziel, T wert) {
    auto u = static_cast<std::make_unsigned_t<T>>(wert);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(ziel, &u, sizeof(T));
    } else {
        for (size_t i = 0; i < sizeof(T); ++i) ziel[i] = static_cast<std::byte>((u >> (8 * i)) & 0xFF);
    }
}
template <typename T>
T kleinendianentnehmen(const std::byte* quelle) {
    std::make_unsigned_t<T> u = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&u, quelle, sizeof(T));
    } else {
        for (size_t i = 0; i < sizeof(T); ++i) u |= static_cast<std::make_unsigned_t<T>>(std::to_integer<uint8_t>(quelle[i])) << (8 * i);
    }
    return static_cast<T>(u);
}

// Writes the fields of one record in order into a buffer of the record's size.
class Satzschreiber {
public:
    explicit Satzschreiber(std::span<std::byte> puffer) : puffer_(puffer) {}

    void i16(int16_t wert) { ablegen(wert); }
    void i32(int32_t wert) { ablegen(wert); }
    void f32(float wert) { ablegen(std::bit_cast<int32_t>(wert)); }
    void f64(double wert) { ablegen(std::bit_cast<int64_t>(wert)); }
    void festkomma(Festkomma wert) { ablegen(wert.roh()); }
    // A run of integer fields, checked against the record's end once.
    template <typename T, size_t N>
    void reihe(const std::array<T, N>& werte) {
        std::byte* ziel = naechste(N * sizeof(T));
        if constexpr (std::endian::native == std::endian::little) std::memcpy(ziel, werte.data(), N * sizeof(T));
        else for (size_t k = 0; k < N; ++k) kleinendianablegen(ziel + k * sizeof(T), werte[k]);
    }
    // A text field of `breite` characters: cut to the width, padded with blanks. A pure-ASCII text
    // is its own Windows-1252 bytes: it is copied while it is checked, eight bytes a step, as a
    // record's texts are encoded at every save that compares them with the disk.
    void text(std::string_view utf8, size_t breite) {
        std::byte* ziel = naechste(breite);
        const char* quelle = utf8.data();
        const size_t n = std::min(utf8.size(), breite);
        uint64_t oder = 0;
        if (n >= 8) {
            // Whole words, the last one overlapping the one before.
            auto wort = [&](size_t i) {
                uint64_t w;
                std::memcpy(&w, quelle + i, 8);
                oder |= w;
                std::memcpy(ziel + i, &w, 8);
            };
            for (size_t i = 0; i + 8 < n; i += 8) wort(i);
            wort(n - 8);
        } else {
            for (size_t i = 0; i < n; ++i) {
                oder |= static_cast<unsigned char>(quelle[i]);
                ziel[i] = static_cast<std::byte>(quelle[i]);
            }
        }
        // The first `breite` bytes ASCII are the first `breite` characters: what follows is cut.
        if ((oder & 0x8080808080808080ull) != 0) return textumwandeln(ziel, utf8, breite);
        std::byte* rest = ziel + n;
        const size_t leer = breite - n;
        constexpr uint64_t leerzeichen = 0x2020202020202020ull;
        if (leer >= 8) {
            for (size_t i = 0; i + 8 < leer; i += 8) std::memcpy(rest + i, &leerzeichen, 8);
            std::memcpy(rest + leer - 8, &leerzeichen, 8);
        } else {
            for (size_t i = 0; i < leer; ++i) rest[i] = std::byte{' '};
        }
    }
    void bytes(std::span<const std::byte> daten);
    void leer(size_t anzahl);  // zero bytes (spare room in a record)

    size_t position() const { return pos_; }
    // Every field written: the offsets add up to the record size.
    void fertig() const;

private:
    std::span<std::byte> platz(size_t n);
    // A text with characters beyond ASCII into its field at `ziel`.
    static void textumwandeln(std::byte* ziel, std::string_view utf8, size_t breite);
    // Integers are written in the header, so that encoding a record of some hundred fields
    // compiles to plain stores instead of one call per field.
    template <typename T>
    void ablegen(T wert) {
        kleinendianablegen(naechste(sizeof(T)), wert);
    }
    std::byte* naechste(size_t n) {
        if (pos_ + n > puffer_.size()) satzendeueberschritten(pos_ + n, puffer_.size());
        std::byte* feld = puffer_.data() + pos_;
        pos_ += n;
        return feld;
    }
    std::span<std::byte> puffer_;
    size_t pos_ = 0;
};

// Reads the fields of one record in the order they were written.
class Satzleser {
public:
    explicit Satzleser(std::span<const std::byte> puffer) : puffer_(puffer) {}

    int16_t i16() { return entnehmen<int16_t>(); }
    int32_t i32() { return entnehmen<int32_t>(); }
    float f32() { return std::bit_cast<float>(entnehmen<int32_t>()); }
    double f64() { return std::bit_cast<double>(entnehmen<int64_t>()); }
    Festkomma festkomma() { return Festkomma::ausroh(entnehmen<int64_t>()); }
    template <typename T, size_t N>
    void reihe(std::array<T, N>& werte) {
        const std::byte* quelle = naechste(N * sizeof(T));
        if constexpr (std::endian::native == std::endian::little) std::memcpy(werte.data(), quelle, N * sizeof(T));
        else for (size_t k = 0; k < N; ++k) werte[k] = kleinendianentnehmen<T>(quelle + k * sizeof(T));
    }
    // The text as stored (blanks kept); NUL bytes of a never-written field stay NULs.
    std::string text(size_t breite);
    // The same into `ziel`, whose storage is reused.
    void text(std::string& ziel, size_t breite);
    void bytes(std::span<std::byte> ziel);
    void ueberspringen(size_t anzahl);

    size_t position() const { return pos_; }
    void fertig() const;

private:
    std::span<const std::byte> platz(size_t n);
    template <typename T>
    T entnehmen() {
        return kleinendianentnehmen<T>(naechste(sizeof(T)));
    }
    const std::byte* naechste(size_t n) {
        if (pos_ + n > puffer_.size()) satzendeueberschritten(pos_ + n, puffer_.size());
        const std::byte* feld = puffer_.data() + pos_;
        pos_ += n;
        return feld;
    }
    std::span<const std::byte> puffer_;
    size_t pos_ = 0;
};

}  // namespace soldara
