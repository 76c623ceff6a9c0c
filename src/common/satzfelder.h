#pragma once
// One field list per record serves both directions: a record type describes its fields once, in
// offset order, through a visitor, and the writer or the reader below walks it. Encoding and
// decoding therefore cannot drift apart, and the codec's size check covers both.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/satzkodierung.h"

namespace soldara {

class Feldschreiber {
public:
    explicit Feldschreiber(std::span<std::byte> puffer) : s_(puffer) {}
    void i16(int16_t& w) { s_.i16(w); }
    void i32(int32_t& w) { s_.i32(w); }
    void f32(float& w) { s_.f32(w); }
    void festkomma(Festkomma& w) { s_.festkomma(w); }
    void text(std::string& w, size_t breite) { s_.text(w, breite); }
    template <size_t N> void i16(std::array<int16_t, N>& a) { s_.reihe(a); }
    template <size_t N> void i32(std::array<int32_t, N>& a) { s_.reihe(a); }
    template <size_t N> void festkomma(std::array<Festkomma, N>& a) { for (auto& w : a) s_.festkomma(w); }
    template <size_t N> void text(std::array<std::string, N>& a, size_t breite) { for (auto& w : a) s_.text(w, breite); }
    void fertig() const { s_.fertig(); }

private:
    Satzschreiber s_;
};

class Feldleser {
public:
    explicit Feldleser(std::span<const std::byte> puffer) : l_(puffer) {}
    void i16(int16_t& w) { w = l_.i16(); }
    void i32(int32_t& w) { w = l_.i32(); }
    void f32(float& w) { w = l_.f32(); }
    void festkomma(Festkomma& w) { w = l_.festkomma(); }
    void text(std::string& w, size_t breite) { l_.text(w, breite); }
    template <size_t N> void i16(std::array<int16_t, N>& a) { l_.reihe(a); }
    template <size_t N> void i32(std::array<int32_t, N>& a) { l_.reihe(a); }
    template <size_t N> void festkomma(std::array<Festkomma, N>& a) { for (auto& w : a) w = l_.festkomma(); }
    template <size_t N> void text(std::array<std::string, N>& a, size_t breite) { for (auto& w : a) l_.text(w, breite); }
    void fertig() const { l_.fertig(); }

private:
    Satzleser l_;
};

// Reads only the text fields of an encoded record into a record that already holds its numbers:
// numbers come back from their encoding unchanged (integers, fixed point and single precision bit
// for bit), texts may not (padded, cut, converted), so only those are decoded.
class Textleser {
public:
    explicit Textleser(std::span<const std::byte> puffer) : l_(puffer) {}
    void i16(int16_t&) { l_.ueberspringen(2); }
    void i32(int32_t&) { l_.ueberspringen(4); }
    void f32(float&) { l_.ueberspringen(4); }
    void festkomma(Festkomma&) { l_.ueberspringen(8); }
    void text(std::string& w, size_t breite) { l_.text(w, breite); }
    template <size_t N> void i16(std::array<int16_t, N>&) { l_.ueberspringen(2 * N); }
    template <size_t N> void i32(std::array<int32_t, N>&) { l_.ueberspringen(4 * N); }
    template <size_t N> void festkomma(std::array<Festkomma, N>&) { l_.ueberspringen(8 * N); }
    template <size_t N> void text(std::array<std::string, N>& a, size_t breite) { for (auto& w : a) l_.text(w, breite); }
    void fertig() const { l_.fertig(); }

private:
    Satzleser l_;
};

// Finds where one field of a record lies in its encoding by walking the record's field list:
// readers that take a few fields of many records straight from the bytes need no offsets of
// their own, which would drift from the list.
class Stellensucher {
public:
    explicit Stellensucher(const void* feld) : feld_(feld) {}
    void i16(int16_t& w) { weiter(&w, 2); }
    void i32(int32_t& w) { weiter(&w, 4); }
    void f32(float& w) { weiter(&w, 4); }
    void festkomma(Festkomma& w) { weiter(&w, 8); }
    void text(std::string& w, size_t breite) { weiter(&w, breite); }
    template <size_t N> void i16(std::array<int16_t, N>& a) { weiter(&a, 2 * N); }
    template <size_t N> void i32(std::array<int32_t, N>& a) { weiter(&a, 4 * N); }
    template <size_t N> void festkomma(std::array<Festkomma, N>& a) { weiter(&a, 8 * N); }
    template <size_t N> void text(std::array<std::string, N>& a, size_t breite) { weiter(&a, breite * N); }
    // The field's offset; a field not in the list is a layout fault.
    size_t stelle(size_t laenge) const {
        if (!gefunden_ || position_ != laenge) throw Satzlayoutfehler("Feld nicht in der Feldliste des Satzes");
        return stelle_;
    }

private:
    void weiter(const void* feld, size_t breite) {
        if (feld == feld_ && !gefunden_) {
            gefunden_ = true;
            stelle_ = position_;
        }
        position_ += breite;
    }
    const void* feld_;
    size_t position_ = 0;
    size_t stelle_ = 0;
    bool gefunden_ = false;
};

// The offset of `feld`, a member of `satz` (or the first of a member array), in the encoding of
// a record of `Laenge` bytes.
template <size_t Laenge, class Satz, class Feld>
size_t feldstelle(Satz& satz, const Feld& feld) {
    Stellensucher sucher(&feld);
    satz.felder(sucher);
    return sucher.stelle(Laenge);
}

// The record just encoded into `puffer` as decoding `puffer` gives it, from a copy of the record
// instead of a full decoding.
template <size_t Laenge, class Satz>
void alsgelesenuebernehmen(Satz& ziel, const Satz& satz, std::span<const std::byte, Laenge> puffer) {
    ziel = satz;
    Textleser leser(puffer);
    ziel.felder(leser);
    leser.fertig();
}

// Encodes a record whose type offers `template <class V> void felder(V&)`.
template <size_t Laenge, class Satz>
std::array<std::byte, Laenge> satzkodieren(const Satz& satz) {
    std::array<std::byte, Laenge> puffer;  // every byte is written: `fertig` checks the fields fill it
    Feldschreiber schreiber(puffer);
    const_cast<Satz&>(satz).felder(schreiber);  // the writer only reads the fields
    schreiber.fertig();
    return puffer;
}

// Every field of `satz` is set from `puffer`; its texts keep their storage.
template <size_t Laenge, class Satz>
void satzdekodieren(std::span<const std::byte, Laenge> puffer, Satz& satz) {
    Feldleser leser(puffer);
    satz.felder(leser);
    leser.fertig();
}

template <size_t Laenge, class Satz>
Satz satzdekodieren(std::span<const std::byte, Laenge> puffer) {
    Satz satz{};
    satzdekodieren<Laenge>(puffer, satz);
    return satz;
}

}  // namespace soldara
