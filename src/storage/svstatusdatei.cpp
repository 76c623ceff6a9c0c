/*
 * Reads and writes one fixed-length record per case, numbered from 1, in the user folder's file
 * for the working year.
 */
#include "storage/svstatusdatei.h"

#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "storage/falldateien.h"

namespace soldara {

std::filesystem::path svstatusdateipfad() { return dateisuchen(benutzerpfad(), "SV." + jahresendung(arbeitsjahr)); }

std::optional<Svstatussatz> svstatuslesen(int fall) {
    std::error_code ec;
    // Tested before the file is opened, so that merely reading never creates it.
    if (fall < 1 || !std::filesystem::exists(svstatusdateipfad(), ec)) return std::nullopt;
    Satzdatei datei(svstatusdateipfad(), svstatussatzlaenge);
    // With four records, case 4 is inside and case 5 beyond.
    bool jenseits = static_cast<size_t>(fall) > datei.satzanzahl();
    return svstatussatzauswerten(datei.lesen(static_cast<size_t>(fall)), jenseits);
}

void svstatusschreiben(int fall, const Svstatussatz& satz) {
    Satzdatei datei(svstatusdateipfad(), svstatussatzlaenge);
    datei.schreiben(static_cast<size_t>(fall), svstatussatzkodieren(satz));
}

}  // namespace soldara
