/*
 * Converts the record to and from its fixed-length bytes through the field list in
 * Edzsatz::felder, and builds the starting record of a case from its master data and the reserve
 * texts read before.
 */
#include "common/edzsatz.h"

#include "common/satzfelder.h"

namespace soldara {

std::array<std::byte, edzsatzlaenge> edzsatzkodieren(const Edzsatz& satz) { return satzkodieren<edzsatzlaenge>(satz); }

Edzsatz edzsatzdekodieren(std::span<const std::byte, edzsatzlaenge> puffer) {
    return satzdekodieren<edzsatzlaenge, Edzsatz>(puffer);
}

// Fields not set here stay zero or empty, among them the from and to dates. With month 3 of 2008,
// an entry day of 15.02.2005 gives 01.03.2008, whereas 01.02.2005 is kept.
Edzsatz edzgrundstellung(const Edzsatz& gelesen, const std::string& fallname, const std::string& geburtstag,
                         const std::string& einstellungstag, int monat, int jahr) {
    Edzsatz s;
    s.satzkennung = edzsatzkennung;
    s.fallname = fallname;
    s.reservetext1 = gelesen.reservetext1;
    s.reservetext2 = gelesen.reservetext2;
    s.reservetext3 = gelesen.reservetext3;
    s.geburtsdatum = geburtstag;
    if (einstellungstag.starts_with("01"))
        s.ernennungsdatum = einstellungstag.substr(0, 10);
    else
        s.ernennungsdatum = std::string(monat < 10 ? "01.0" : "01.") + std::to_string(monat) + "." + std::to_string(jahr);
    s.vorzeitentexte[0] = "Auszugleichende Zeit nach dem ASchG wegen Verzögerung durch Wehrdienst";
    for (size_t i : {1, 2}) s.vorzeitentexte[i] = "Tätigkeit im ö.D. als .... bei ....";
    for (size_t i : {3, 4, 5}) s.vorzeitentexte[i] = "Sonstige förderliche Zeit als... bei ...";
    s.prozente.fill(100);
    for (size_t k = 0; k < 9; ++k) {
        s.reservezahlen1[k] = int16_t(8 + k);
        s.reservezahlen2[k] = 36;
    }
    return s;
}

}  // namespace soldara
