#pragma once
// Bytes of a record's field taken a machine word at a time: a field of `n` bytes is covered by
// words of the widest size that fits, the last one overlapping the one before, with no library
// call. Where `n` is a constant once inlined (a field's width), no branch or loop is left either.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace soldara {

// Sixteen bytes, for the longer fields.
using Wortblock = uint64_t __attribute__((vector_size(16)));

template <class W>
W wort(const char* p) {
    W w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Calls `f.template operator()<W>(stelle)` for each word W at byte `stelle` that covers [0, n).
template <class F>
inline void jedeswort(size_t n, F&& f) {
    if (n >= 16) {
#pragma GCC unroll 16
        for (size_t i = 0; i + 16 < n; i += 16) f.template operator()<Wortblock>(i);
        f.template operator()<Wortblock>(n - 16);
    } else if (n >= 8) {
        f.template operator()<uint64_t>(0);
        f.template operator()<uint64_t>(n - 8);
    } else if (n >= 4) {
        f.template operator()<uint32_t>(0);
        f.template operator()<uint32_t>(n - 4);
    } else if (n >= 2) {
        f.template operator()<uint16_t>(0);
        f.template operator()<uint16_t>(n - 2);
    } else if (n == 1) {
        f.template operator()<uint8_t>(0);
    }
}

// Words gathered by OR, blocks and single words apart; tested once at the end.
struct Wortsammlung {
    Wortblock bloecke{};
    uint64_t worte = 0;

    template <class W>
    void hinzu(W w) {
        if constexpr (std::is_same_v<W, Wortblock>) bloecke |= w;
        else worte |= w;
    }
    uint64_t alle() const { return worte | bloecke[0] | bloecke[1]; }
};

// The differences of `n` bytes at `p` and `q`, gathered into `s`: equal while `s.alle()` is 0.
inline void unterschiedsammeln(Wortsammlung& s, const char* p, const char* q, size_t n) {
    jedeswort(n, [&]<class W>(size_t i) { s.hinzu(static_cast<W>(wort<W>(p + i) ^ wort<W>(q + i))); });
}

inline bool wortweisegleich(const char* p, const char* q, size_t n) {
    Wortsammlung s;
    unterschiedsammeln(s, p, q, n);
    return s.alle() == 0;
}

}  // namespace soldara
