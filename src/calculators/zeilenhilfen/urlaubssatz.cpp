#include "calculators/zeilenhilfen/urlaubssatz.h"

#include "common/satzfelder.h"

namespace soldara {

std::array<std::byte, urlaubssatzlaenge> urlaubssatzkodieren(const Urlaubssatz& satz) {
    return satzkodieren<urlaubssatzlaenge>(satz);
}

Urlaubssatz urlaubssatzdekodieren(std::span<const std::byte, urlaubssatzlaenge> puffer) {
    return satzdekodieren<urlaubssatzlaenge, Urlaubssatz>(puffer);
}

Urlaubssatz urlaubssatzvorgabe(int grundurlaub) {
    Urlaubssatz s;
    s.geburtsdatum = "01.01.1960";
    s.grundurlaub = 30;
    s.gruppentext = "Vergütungsgruppe";
    s.tageindex = 9;
    s.korrekturindex = 25;
    s.monate = 12;
    // Last year's rest is a share of an entitlement like this year's: the base days the case has,
    // not 30 beside an entitlement of 26.
    s.vorjahresbasis = static_cast<float>(grundurlaub);
    s.zeitraeume.fill("von .. bis .. = Arb.Tage");
    s.basis.fill(static_cast<float>(grundurlaub));
    return s;
}

}  // namespace soldara
