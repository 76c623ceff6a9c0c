#include "common/monatssatz.h"

#include <bit>
#include <cstring>

#include "common/satzfelder.h"

namespace soldara {

Monatssatz monatssatz;

std::string datumsfeld;
std::array<int32_t, 3> arbeitnehmerpauschalsteuern{};
int32_t zaehlkinderkennung = 0;
int16_t soldatenmerker = 0;
int16_t zvkanteilsteuerfrei = 0;
int32_t atzteilzeitprozent = 0;
Festkomma vorlageumlagesatz;
std::array<bool, 3> eingabeskaliert{};
int16_t getipptekasse = 0;

namespace {
int32_t eingabenmaske(const Monatssatz& satz) {
    const int32_t marke = satz.arbeitgeberblock[getrennteeingabenmarke];
    return (marke & ~0x7) == getrennteeingabenkennung ? (marke & 0x7) : 0;
}
}  // namespace

void eingabenauslesen(const Monatssatz& satz, std::array<int32_t, 61>& zeilen, std::array<bool, 3>& skaliert) {
    for (size_t z = 0; z <= 53; ++z) zeilen[z] = satz.zeilen[z];
    const int32_t maske = eingabenmaske(satz);
    for (size_t i = 0; i < skaliert.size(); ++i) {
        skaliert[i] = (maske & (1 << i)) != 0;
        // Replaces the scaled amount copied above by the entry it was formed from. Elements 54 to
        // 60 of `zeilen` are left as the caller had them.
        if (skaliert[i]) zeilen[7 + i] = satz.arbeitgeberblock[getrennteeingabe + i];
    }
}

void eingabeneinpacken(Monatssatz& satz, const Monatssatz& gespeichert, const std::array<int32_t, 61>& eingaben,
                       const std::array<int32_t, 61>& zeilen, const std::array<bool, 3>& skaliert) {
    // An entry is kept apart only if its line was scaled and the amount really differs; with a
    // factor that changes nothing, the line still is the entry.
    int32_t maske = 0;
    for (size_t i = 0; i < skaliert.size(); ++i)
        if (skaliert[i] && eingaben[7 + i] != zeilen[7 + i]) maske |= 1 << i;
    auto& block = satz.arbeitgeberblock;
    if (maske == 0) {
        // Nothing apart now: a record that kept entries before gives its fields back to 0, any
        // other keeps its bytes.
        if (eingabenmaske(gespeichert) == 0) return;
        for (size_t i = 0; i < skaliert.size(); ++i) block[getrennteeingabe + i] = 0;
        block[getrennteeingabenmarke] = 0;
        return;
    }
    for (size_t i = 0; i < skaliert.size(); ++i)
        block[getrennteeingabe + i] = (maske & (1 << i)) != 0 ? eingaben[7 + i] : 0;
    block[getrennteeingabenmarke] = getrennteeingabenkennung | maske;
}

// The low half of the mark must equal the fund now in row 25, so a mark left from another fund is
// ignored: 0x4B530007 counts only while row 25 is 7. Funds below 5 give 0.
int16_t getipptekassevon(const Monatssatz& satz) {
    const int32_t marke = satz.arbeitgeberblock[getipptersatzmarke];
    const int16_t kasse = satz.fallkopf[25 - 1];
    if ((marke & ~0xFFFF) != getipptersatzkennung || (marke & 0xFFFF) != kasse || kasse < 5) return 0;
    return kasse;
}

void getipptekasseeinpacken(Monatssatz& satz, const Monatssatz& gespeichert) {
    const bool gekennzeichnet = (gespeichert.arbeitgeberblock[getipptersatzmarke] & ~0xFFFF) == getipptersatzkennung;
    // The typed fund counts only while the record being saved still has it in row 25; after a
    // change of fund it falls to 0 and an earlier mark is cleared below.
    const int16_t kasse = getipptekasse == satz.fallkopf[25 - 1] ? getipptekasse : int16_t{0};
    if (kasse == 0 && !gekennzeichnet) return;
    satz.arbeitgeberblock[getipptersatzmarke] = kasse == 0 ? 0 : getipptersatzkennung | kasse;
}

// Resets the record together with each working value defined above; one left out here would carry
// over from the case loaded before.
void monatssatzzuruecksetzen() {
    monatssatz = {};
    datumsfeld.clear();
    arbeitnehmerpauschalsteuern = {};
    zaehlkinderkennung = 0;
    soldatenmerker = 0;
    zvkanteilsteuerfrei = 0;
    atzteilzeitprozent = 0;
    vorlageumlagesatz = {};
    eingabeskaliert = {};
    getipptekasse = 0;
}

namespace {

// Every month load and save goes through these: the record's numbers are little-endian blocks,
// as in memory on such a machine, so each block is one copy; the texts take the shared codec's way.
constexpr bool blockweise = std::endian::native == std::endian::little;

// Visitor for `felder`: each call moves the pointer on by the size of its field, so the order of
// calls there is the layout on disk. Copying with memcpy puts no demand on the alignment of the
// buffer.
class Blockleser {
public:
    explicit Blockleser(const std::byte* p) : p_(p) {}
    void i16(int16_t& w) { stueck(&w, sizeof w); }
    void i32(int32_t& w) { stueck(&w, sizeof w); }
    template <class T, size_t N> void i16(std::array<T, N>& a) { stueck(a.data(), sizeof a); }
    template <class T, size_t N> void i32(std::array<T, N>& a) { stueck(a.data(), sizeof a); }
    void text(std::string& w, size_t breite) {
        textaufnehmen(w, std::string_view(reinterpret_cast<const char*>(p_), breite));
        p_ += breite;
    }
    const std::byte* ende() const { return p_; }

private:
    void stueck(void* ziel, size_t n) {
        std::memcpy(ziel, p_, n);
        p_ += n;
    }
    const std::byte* p_;
};

class Blockschreiber {
public:
    explicit Blockschreiber(std::byte* p) : p_(p) {}
    void i16(const int16_t& w) { stueck(&w, sizeof w); }
    void i32(const int32_t& w) { stueck(&w, sizeof w); }
    template <class T, size_t N> void i16(const std::array<T, N>& a) { stueck(a.data(), sizeof a); }
    template <class T, size_t N> void i32(const std::array<T, N>& a) { stueck(a.data(), sizeof a); }
    void text(const std::string& w, size_t breite) {
        // The text writer gets a span of just this field and keeps its own position, so the
        // pointer is moved on separately.
        Satzschreiber(std::span<std::byte>(p_, breite)).text(w, breite);
        p_ += breite;
    }
    std::byte* ende() const { return p_; }

private:
    void stueck(const void* quelle, size_t n) {
        std::memcpy(p_, quelle, n);
        p_ += n;
    }
    std::byte* p_;
};

// The field sizes must add up to the record length; a field added to or dropped from `felder`
// without adjusting the length shows up here as an exception.
void laengepruefen(const std::byte* anfang, const std::byte* ende) {
    if (ende != anfang + monatssatzlaenge)
        throw Satzlayoutfehler("Monatssatz: " + std::to_string(ende - anfang) + " statt " +
                               std::to_string(monatssatzlaenge) + " Bytes");
}

}  // namespace

std::array<std::byte, monatssatzlaenge> monatssatzkodieren(const Monatssatz& satz) {
    if constexpr (!blockweise) return satzkodieren<monatssatzlaenge>(satz);
    // Starts uninitialised, as the fields together fill the whole record.
    std::array<std::byte, monatssatzlaenge> puffer;
    Blockschreiber schreiber(puffer.data());
    const_cast<Monatssatz&>(satz).felder(schreiber);  // the writer only reads the fields
    laengepruefen(puffer.data(), schreiber.ende());
    return puffer;
}

// Overwrites the target field by field and checks the length last, so after an exception `ziel`
// already holds the new values.
void monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge> puffer, Monatssatz& ziel) {
    if constexpr (!blockweise) {
        ziel = satzdekodieren<monatssatzlaenge, Monatssatz>(puffer);
        return;
    }
    Blockleser leser(puffer.data());
    ziel.felder(leser);
    laengepruefen(puffer.data(), leser.ende());
}

Monatssatz monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge> puffer) {
    Monatssatz satz;
    monatssatzdekodieren(puffer, satz);
    return satz;
}

}  // namespace soldara
