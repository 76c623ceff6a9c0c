/*
 * Moves a first appointment back by up to six earlier periods. erfahrungszeitberechnen measures
 * each period, scales it by its percentage and turns the sum into whole months, which
 * monatezurueck takes off the appointment date.
 */
#include "calculators/dienstzeiten/erfahrungszeit.h"

#include <chrono>

namespace soldara {

std::string monatezurueck(const std::string& datum, int monate) {
    auto d = kalenderdatumlesen(datum);
    if (!d) return {};
    // A running month count needs no special case at the turn of a year: 31.03.2010 less one month
    // gives 24121, remainder 1 for February and year 2010, and the day is then cut to 28.
    int monatsindex = d->jahr * 12 + (d->monat - 1) - monate;
    Kalenderdatum ziel{d->tag, monatsindex % 12 + 1, monatsindex / 12};
    const unsigned letzter = unsigned(std::chrono::year_month_day_last(
                                          std::chrono::year{ziel.jahr} / std::chrono::month{unsigned(ziel.monat)} /
                                          std::chrono::last)
                                          .day());
    if (unsigned(ziel.tag) > letzter) ziel.tag = int(letzter);
    return kalenderdatumschreiben(ziel);
}

std::optional<Erfahrungsergebnis> erfahrungszeitberechnen(const std::string& ernennung, const std::array<Vorzeit, 6>& zeiten) {
    if (!kalenderdatumlesen(ernennung)) return std::nullopt;
    Erfahrungsergebnis r;
    int32_t jahre = 0, monate = 0, tage = 0;
    for (size_t i = 0; i < zeiten.size(); ++i) {
        const Vorzeit& z = zeiten[i];
        Zeitraum teil{};
        if (!z.von.empty() && !z.bis.empty()) {
            teil = datumsdifferenz(z.von, z.bis);
            if (z.prozent < 100) {
                // Scaled in days of the same 30-day calendar the period was measured in, so that
                // 99 % of a year never counts more than the whole year.
                const int64_t zaehler = int64_t(z.prozent) * zeitraumtage(teil);
                int64_t skaliert = zaehler / 100;
                const int64_t rest = zaehler % 100;
                // 180.5 days become 180, but 181.5 become 182.
                if (rest > 50 || (rest == 50 && skaliert % 2 == 1)) ++skaliert;  // a half to the even day
                teil = {0, 0, int16_t(skaliert)};
            }
        }
        r.abschnitte[i] = teil;
        jahre += teil.jahre;
        monate += teil.monate;
        tage += teil.tage;
    }
    r.summe = {int16_t(jahre), int16_t(monate), int16_t(tage)};
    // 1 year, 14 months and 45 days give 1 + 12 + 14 + 1 = 28: the days hold one full month, and
    // the 15 left over count as another.
    r.vorverlegungsmonate = tage / 30 + 12 * jahre + monate + (tage % 30 > 0 ? 1 : 0);
    r.fiktivbeginn = r.vorverlegungsmonate == 0 ? ernennung : monatezurueck(ernennung, r.vorverlegungsmonate);
    return r;
}

}  // namespace soldara
