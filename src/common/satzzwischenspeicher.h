#pragma once
// Decoded records kept for the next reader. The month's calculation reads the same catalogue
// texts and pay-table rows again and again (lists, captions, every month of a carry-forward), and
// each read would be a system call and a decoding. A record is reused only while its file's stand
// is the one it was read at, and the file is compared with the disk first (a change by another
// program gives it a new stand), so a reader gets exactly what the disk holds, as by a fresh read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "common/satzdatei.h"

namespace soldara {

// A fixed number of slots, each holding one record of one file version; a record that meets an
// occupied slot replaces it. Never grows, so reading every record of a large file costs no memory.
template <typename T, size_t Plaetze>
class Satzzwischenspeicher {
    static_assert(Plaetze % 2 == 0, "places come in pairs");

public:
    // The record as a fresh read would give it; the reference holds until the next call.
    // `lesen` returns the record, or reads it into the T& it is given (whose storage it may reuse).
    template <typename Lesen>
    const T& holen(const Satzdatei& datei, size_t nummer, Lesen&& lesen) {
        auto einlesen = [&](T& ziel) {
            if constexpr (std::is_invocable_v<Lesen&, T&>) lesen(ziel);
            else ziel = lesen();
        };
        datei.abgleichen();
        const Satzstand stand = datei.stand();
        if (stand.schreiben == 0) {  // not open: the read reports it
            einlesen(ungeoeffnet_);
            return ungeoeffnet_;
        }
        // Two places a record may lie in, the one used last first: two records of one batch
        // that meet at one place would otherwise throw each other out at every case.
        const size_t platz = platzfuer(stand, nummer);
        Platz& p = (*plaetze_)[platz];
        if (trifft(p, stand, nummer)) return p.wert;
        Platz& zweiter = (*plaetze_)[platz ^ 1];
        if (trifft(zweiter, stand, nummer)) {
            std::swap(p, zweiter);
            return p.wert;
        }
        // The one used last moves to the second place; what lay there goes.
        std::swap(p, zweiter);
        p.belegt = false;
        einlesen(p.wert);
        p.nummer = nummer;
        p.stand = stand;
        p.belegt = true;
        return p.wert;
    }

    // A record this process has just written: `fuellen` sets it as decoding the bytes written
    // gives it. The write gave the file a new stand, under which the next reader finds the record
    // without reading it back. Call it only right after a write that succeeded, before any other
    // write to the file.
    template <typename Fuellen>
    void ablegen(const Satzdatei& datei, size_t nummer, Fuellen&& fuellen) {
        const Satzstand stand = datei.stand();
        if (stand.schreiben == 0) return;
        const size_t platz = platzfuer(stand, nummer);
        Platz& p = (*plaetze_)[platz];
        // The record's older version elsewhere goes as well: it is of an older stand anyway.
        std::swap(p, (*plaetze_)[platz ^ 1]);
        p.belegt = false;
        fuellen(p.wert);
        p.nummer = nummer;
        p.stand = stand;
        p.belegt = true;
    }

private:
    struct Platz {
        bool belegt = false;
        size_t nummer = 0;
        Satzstand stand{};
        T wert{};
    };
    static bool trifft(const Platz& p, const Satzstand& stand, size_t nummer) {
        return p.belegt && p.nummer == nummer && p.stand == stand;
    }
    static size_t platzfuer(const Satzstand& stand, size_t nummer) {
        uint64_t h = (stand.schreiben * 0x9E3779B97F4A7C15ull) ^ (nummer * 0xC2B2AE3D27D4EB4Full);
        return static_cast<size_t>((h ^ (h >> 29)) % Plaetze);
    }
    std::unique_ptr<std::array<Platz, Plaetze>> plaetze_ = std::make_unique<std::array<Platz, Plaetze>>();
    T ungeoeffnet_{};
};

}  // namespace soldara
