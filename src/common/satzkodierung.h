#pragma once
// Field-by-field encoding of the fixed-length records on disk: little-endian integers,
// IEEE single precision, fixed point as 64-bit ten-thousandths, and fixed-width text fields in
// Windows-1252. Text is UTF-8 in memory; widths count characters, not bytes in memory.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/festkomma.h"

namespace soldara {

// UTF-8 to Windows-1252. Characters the code page lacks become "?"; invalid UTF-8 bytes too.
std::string nachwindows1252(std::string_view utf8);
// Windows-1252 to UTF-8. The five unassigned bytes map to the C1 controls of the same value,
// so that every byte survives a round trip.
std::string auswindows1252(std::string_view cp1252);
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

// Writes the fields of one record in order into a buffer of the record's size.
class Satzschreiber {
public:
    explicit Satzschreiber(std::span<std::byte> puffer) : puffer_(puffer) {}

    void i16(int16_t wert);
    void i32(int32_t wert);
    void f32(float wert);
    void f64(double wert);
    void festkomma(Festkomma wert);
    // A text field of `breite` characters: cut to the width, padded with blanks.
    void text(std::string_view utf8, size_t breite);
    void bytes(std::span<const std::byte> daten);
    void leer(size_t anzahl);  // zero bytes (spare room in a record)

    size_t position() const { return pos_; }
    // Every field written: the offsets add up to the record size.
    void fertig() const;

private:
    std::span<std::byte> platz(size_t n);
    std::span<std::byte> puffer_;
    size_t pos_ = 0;
};

// Reads the fields of one record in the order they were written.
class Satzleser {
public:
    explicit Satzleser(std::span<const std::byte> puffer) : puffer_(puffer) {}

    int16_t i16();
    int32_t i32();
    float f32();
    double f64();
    Festkomma festkomma();
    // The text as stored (blanks kept); NUL bytes of a never-written field stay NULs.
    std::string text(size_t breite);
    void bytes(std::span<std::byte> ziel);
    void ueberspringen(size_t anzahl);

    size_t position() const { return pos_; }
    void fertig() const;

private:
    std::span<const std::byte> platz(size_t n);
    std::span<const std::byte> puffer_;
    size_t pos_ = 0;
};

}  // namespace soldara
