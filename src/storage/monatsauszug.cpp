/*
 * Reads one month's record of the current case straight from its month file, decodes it locally
 * and copies selected parts into the returned extract.
 */
#include "storage/monatsauszug.h"

#include "common/monatssatz.h"
#include "storage/falldateien.h"

namespace soldara {

Monatsauszug monatsauszugladen(int monat) {
    Monatsauszug auszug;
    if (monat < 1 || monat > 12 || fallnummer < 1) return auszug;
    // The files are indexed from 0, so month 12 is at index 11.
    const Satzdatei& datei = monatsdateien[static_cast<size_t>(monat - 1)];
    if (!datei.offen()) return auszug;
    std::array<std::byte, monatssatzlaenge> roh;
    datei.lesen(static_cast<size_t>(fallnummer), roh);
    const Monatssatz satz = monatssatzdekodieren(roh);
    // Shifted by one: the record's element 0 lands in the extract's element 1.
    for (size_t i = 0; i < satz.fallkopf.size(); ++i) auszug.fallkopf[i + 1] = satz.fallkopf[i];
    for (size_t z = 0; z <= 53; ++z) auszug.rechenspalte[z] = satz.zeilen[z];
    auszug.teilzeitbetraege = satz.teilzeitbetraege;
    auszug.monatsbetraege = satz.monatsbetraege;
    auszug.sonderzahlungsmerker = satz.sonderzahlungsmerker;
    return auszug;
}

}  // namespace soldara
