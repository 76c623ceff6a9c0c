/*
 * Converts text between UTF-8 and Windows-1252, which takes one byte per character, and walks
 * fixed-length record buffers for writing and reading. Writer and reader keep a position and claim
 * the bytes of a field through `platz`, which checks the bounds and moves the position on.
 * `fertig` belongs after the last field: a field list that is too long fails at the field that
 * crosses the end, one that is too short fails there.
 */
#include "common/satzkodierung.h"

#include <bit>
#include <algorithm>
#include <cstring>

namespace soldara {

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252; 0 marks the unassigned ones.
constexpr char32_t cp1252oben[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Unassigned bytes become the code point of the same number, so every byte decodes to something
// that `bytevonzeichen` turns back into it: 0x81 gives U+0081 and again 0x81.
char32_t zeichenvonbyte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        char32_t c = cp1252oben[b - 0x80];
        return c != 0 ? c : char32_t(b);
    }
    return char32_t(b);
}

// Returns -1 if Windows-1252 has no byte for the character. U+0080 is such a case, because byte
// 0x80 is taken by U+20AC.
int bytevonzeichen(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i) {
        char32_t z = cp1252oben[i];
        if (z == c || (z == 0 && c == char32_t(0x80 + i))) return 0x80 + i;
    }
    return -1;
}

}  // namespace

void utf8anhaengen(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at i; an invalid sequence yields one replacement step of one byte.
char32_t utf8lesen(std::string_view s, size_t& i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    // The leading bits give the length; 0 stands for a byte that cannot start a character, such as
    // a continuation byte. The caller must ensure that `i` lies inside `s`.
    int laenge = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (laenge == 0 || i + laenge > s.size()) { ++i; return 0xFFFD; }
    if (laenge == 1) { ++i; return b0; }
    // Strips the length bits: the mask is 0x1F for two bytes, 0x0F for three and 0x07 for four.
    char32_t c = b0 & (0x7F >> laenge);
    for (int k = 1; k < laenge; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        // Steps over the first byte only, so that characters after a broken start are still read:
        // E2 41 42 gives U+FFFD, then A and B.
        if ((b & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        c = (c << 6) | (b & 0x3F);
    }
    i += laenge;
    return c;
}

void satzendeueberschritten(size_t ende, size_t groesse) {
    throw Satzlayoutfehler("Satzfeld reicht über das Satzende: " + std::to_string(ende) + " > " + std::to_string(groesse));
}

namespace {

// The next n bytes of a record buffer, or a layout fault when the field runs past its end.
template <typename Span>
Span feldbereich(Span puffer, size_t& pos, size_t n) {
    // The check comes before the move, so a field that does not fit leaves the position unchanged.
    if (pos + n > puffer.size()) satzendeueberschritten(pos + n, puffer.size());
    auto s = puffer.subspan(pos, n);
    pos += n;
    return s;
}

}  // namespace

std::string nachwindows1252(std::string_view utf8) {
    if (nurascii(utf8)) return std::string(utf8);
    std::string aus;
    aus.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        // Invalid UTF-8 arrives as U+FFFD, which has no byte either, and so also turns into '?'.
        int b = bytevonzeichen(utf8lesen(utf8, i));
        aus += static_cast<char>(b < 0 ? '?' : b);
    }
    return aus;
}

std::string auswindows1252(std::string_view cp1252) {
    if (nurascii(cp1252)) return std::string(cp1252);
    std::string aus;
    aus.reserve(cp1252.size() + cp1252.size() / 8);
    for (char ch : cp1252) utf8anhaengen(aus, zeichenvonbyte(static_cast<unsigned char>(ch)));
    return aus;
}

// Compares the round trip instead of looking for '?', since a question mark may be genuine text.
bool windows1252darstellbar(std::string_view utf8) { return auswindows1252(nachwindows1252(utf8)) == utf8; }

size_t zeichenanzahl(std::string_view utf8) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size();) { utf8lesen(utf8, i); ++n; }
    return n;
}

// Cuts between characters, never inside one: three characters of "Größe" are the four bytes of
// "Grö". If `n` exceeds the character count, the whole text comes back.
std::string zeichenanfang(std::string_view utf8, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n && i < utf8.size(); ++k) utf8lesen(utf8, i);
    return std::string(utf8.substr(0, i));
}

std::string trimmen(std::string_view text) {
    auto leer = [](char c) { return c == ' ' || c == '\0'; };
    size_t a = 0, e = text.size();
    while (a < e && leer(text[a])) ++a;
    while (e > a && leer(text[e - 1])) --e;
    return std::string(text.substr(a, e - a));
}

// --- Satzschreiber ---------------------------------------------------------------------------

std::span<std::byte> Satzschreiber::platz(size_t n) { return feldbereich(puffer_, pos_, n); }

// Cutting happens after the conversion, so `breite` counts characters: "Größe" in width 8 gets
// three trailing spaces, in width 3 it is silently cut to "Grö".
void Satzschreiber::textumwandeln(std::byte* ziel, std::string_view utf8, size_t breite) {
    if (breite == 0) return;
    const std::string kodiert = nachwindows1252(utf8);  // one byte per character from here on
    const size_t n = std::min(kodiert.size(), breite);
    std::memcpy(ziel, kodiert.data(), n);
    std::memset(ziel + n, ' ', breite - n);
}

void Satzschreiber::bytes(std::span<const std::byte> daten) {
    auto ziel = platz(daten.size());
    std::copy(daten.begin(), daten.end(), ziel.begin());
}

// Gaps must be written, not skipped, because `satzkodieren` hands over an uninitialised buffer.
void Satzschreiber::leer(size_t anzahl) {
    auto ziel = platz(anzahl);
    std::fill(ziel.begin(), ziel.end(), std::byte{0});
}

void Satzschreiber::fertig() const {
    if (pos_ != puffer_.size())
        throw Satzlayoutfehler("Satz unvollständig geschrieben: " + std::to_string(pos_) + " von " +
                               std::to_string(puffer_.size()) + " Bytes");
}

// --- Satzleser -------------------------------------------------------------------------------

std::span<const std::byte> Satzleser::platz(size_t n) { return feldbereich(puffer_, pos_, n); }

std::string Satzleser::text(size_t breite) {
    std::string aus;
    text(aus, breite);
    return aus;
}

void Satzleser::text(std::string& ziel, size_t breite) {
    // The position moves by the full field width, however short the resulting text is.
    auto quelle = platz(breite);
    textaufnehmen(ziel, std::string_view(reinterpret_cast<const char*>(quelle.data()), breite));
}

void Satzleser::bytes(std::span<std::byte> ziel) {
    auto quelle = platz(ziel.size());
    std::copy(quelle.begin(), quelle.end(), ziel.begin());
}

// Skipped bytes pass the same bounds check as bytes that are read.
void Satzleser::ueberspringen(size_t anzahl) { platz(anzahl); }

void Satzleser::fertig() const {
    if (pos_ != puffer_.size())
        throw Satzlayoutfehler("Satz unvollständig gelesen: " + std::to_string(pos_) + " von " +
                               std::to_string(puffer_.size()) + " Bytes");
}

}  // namespace soldara
