#include "common/tarifsatz.h"

#include <algorithm>
#include <vector>

#include "common/arbeitsdateien.h"
#include "common/satzkodierung.h"
#include "common/satzzwischenspeicher.h"

namespace soldara {

std::array<std::byte, tarifsatzlaenge> tarifsatzkodieren(const Tarifsatz& satz) {
    std::array<std::byte, tarifsatzlaenge> daten{};
    Satzschreiber schreiber(daten);
    for (int32_t betrag : satz.betraege) schreiber.i32(betrag);
    schreiber.fertig();
    return daten;
}

Tarifsatz tarifsatzdekodieren(std::span<const std::byte, tarifsatzlaenge> daten) {
    Tarifsatz satz;
    Satzleser leser(daten);
    for (int32_t& betrag : satz.betraege) betrag = leser.i32();
    leser.fertig();
    return satz;
}

bool tarifsatzglaubhaft(const Tarifsatz& satz) {
    for (int32_t betrag : satz.betraege)
        if (betrag >= tarifbetraghoechstwert || betrag <= -tarifbetraghoechstwert) return false;
    return true;
}

size_t tarifdateipruefen(const Satzdatei& datei) { return tarifdateibefund(datei).unglaubhaftersatz; }

Tarifdateibefund tarifdateibefund(const Satzdatei& datei) {
    Tarifdateibefund befund;
    if (!datei.offen() || datei.satzlaenge() != tarifsatzlaenge) return befund;
    // Every opening of the working files checks all twelve tables of some ten thousand records
    // each: read in blocks, not one system call per record.
    constexpr size_t block = 1024;
    const size_t anzahl = datei.satzanzahl();
    for (size_t von = 1; von <= anzahl; von += block) {
        const size_t bis = std::min(anzahl, von + block - 1);
        const std::vector<std::byte> daten = datei.bereichlesen(von, bis);
        // The amounts of the block one after the other, judged as tarifsatzglaubhaft judges a
        // record's: a record holds nothing but its amounts, so the first one out of range names it.
        static_assert(tarifsatzlaenge == tarifspalten * sizeof(int32_t));
        constexpr auto spalten = static_cast<size_t>(tarifspalten);
        const size_t betraege = (bis - von + 1) * spalten;
        for (size_t i = 0; i < betraege; ++i) {
            const int32_t betrag = kleinendianentnehmen<int32_t>(daten.data() + i * sizeof(int32_t));
            befund.allesnull = befund.allesnull && betrag == 0;
            if (betrag >= tarifbetraghoechstwert || betrag <= -tarifbetraghoechstwert) {
                befund.unglaubhaftersatz = von + i / spalten;
                return befund;
            }
        }
    }
    return befund;
}

Tarifsatz tarifsatzlesen(int monatsindex, int satznummer) {
    if (monatsindex < 0 || monatsindex > 11 || satznummer < 1) return {};
    const Satzdatei& datei = tarifdateien[static_cast<size_t>(monatsindex)];
    if (!datei.offen() || datei.satzlaenge() != tarifsatzlaenge) return {};
    static Satzzwischenspeicher<Tarifsatz, 2048> gelesen;
    return gelesen.holen(datei, static_cast<size_t>(satznummer), [&] {
        std::array<std::byte, tarifsatzlaenge> daten{};
        datei.lesen(static_cast<size_t>(satznummer), daten);
        Tarifsatz satz = tarifsatzdekodieren(daten);
        for (int32_t& betrag : satz.betraege)
            if (betrag >= tarifbetraghoechstwert || betrag <= -tarifbetraghoechstwert) betrag = 0;
        return satz;
    });
}

}  // namespace soldara
