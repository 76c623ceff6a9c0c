/*
 * Computes the service-time results from one set of entries and checks single dates of it.
 * jdaberechnen goes from the rows to their sum, then to the total with the current employment, and
 * from these to notice period and jubilees. jdadatumpruefen and jdaalterswarnung only return a
 * text for the window and change nothing.
 */
#include "calculators/dienstzeiten/jdaberechnung.h"

namespace soldara {

namespace {

bool istdatum(const std::string& d) { return kalenderdatumlesen(d).has_value(); }

// The date of field `index`: 0 birthday, 1 pay start, 2 to 29 the rows, 30 the pay start again,
// 31 the reference date.
const std::string& feld(const Jdaeingabe& e, int index) {
    // The function returns a reference, so the empty text for an unknown index must outlive the
    // call.
    static const std::string leer;
    if (index == 0) return e.geburtstag;
    if (index == 1 || index == 30) return e.zahlbeginn;
    if (index == 31) return e.stichtag;
    if (index >= 2 && index <= 29) {
        // Fields 2 and 3 belong to row 0, fields 28 and 29 to row 13; the even one is the start,
        // the odd one the end.
        const Jdazeile& z = e.zeilen[size_t(index / 2 - 1)];
        return index % 2 == 0 ? z.von : z.bis;
    }
    return leer;
}

// Days from the birthday to a date, for the order checks.
int32_t abstand(const Jdaeingabe& e, const std::string& d) { return kalendertage(e.geburtstag, d); }

}  // namespace

// Days are carried before months, because their carry can fill a year: 11 months 20 days plus 15
// days gives 35 days, hence 12 months 5 days, hence 1 year 0 months 5 days.
Zeitraum zeitraumsummieren(Zeitraum a, Zeitraum b) {
    int tage = a.tage + b.tage, monate = a.monate + b.monate, jahre = a.jahre + b.jahre;
    if (tage > 29) {
        monate += tage / 30;
        tage %= 30;
    }
    if (monate > 11) {
        jahre += monate / 12;
        monate %= 12;
    }
    return {int16_t(jahre), int16_t(monate), int16_t(tage)};
}

Jdaergebnis jdaberechnen(const Jdaeingabe& e) {
    Jdaergebnis r;
    for (size_t i = 0; i < e.zeilen.size(); ++i) {
        const Jdazeile& z = e.zeilen[i];
        // A skipped row keeps its zero period. Start and end on the same day still count.
        if (!z.angerechnet || !istdatum(z.von) || !istdatum(z.bis) || kalendertage(z.von, z.bis) < 0) continue;
        r.zeilen[i] = datumsdifferenz(z.von, z.bis);
        r.vorzeiten = zeitraumsummieren(r.vorzeiten, r.zeilen[i]);
    }
    // The rows and their sum are already filled here and are returned even without birthday or pay
    // start.
    if (!istdatum(e.geburtstag) || !istdatum(e.zahlbeginn)) return r;
    // The employment up to the reference date always follows both ends, so a changed reference
    // date never leaves the total on an older one.
    if (istdatum(e.stichtag)) r.beschaeftigung = datumsdifferenz(e.zahlbeginn, e.stichtag);
    // The notice period below depends on this total, while the jubilees use the earlier periods
    // alone.
    r.gesamt = zeitraumsummieren(r.vorzeiten, r.beschaeftigung);
    if (istdatum(e.stichtag)) r.frist = kuendigungsfristberechnen(r.gesamt, r.beschaeftigung, e.stichtag, e.geburtstag, e.ost);
    r.jubilaeen = jubilaeenberechnen(e.geburtstag, e.zahlbeginn, r.vorzeiten, e.alter);
    return r;
}

std::optional<std::string> jdadatumpruefen(const Jdaeingabe& e, int index) {
    const std::string& d = feld(e, index);
    if (!istdatum(d) || !istdatum(e.geburtstag) || index == 0 || index > 31) return std::nullopt;
    const int zeile = index / 2;
    const bool periode = index >= 2 && index <= 29;
    if (periode && !e.zeilen[size_t(zeile - 1)].angerechnet) return std::nullopt;
    const int32_t t = abstand(e, d);
    if (t < 0) return "Das Datum " + d + " liegt   v o r   dem Geburtstag am " + e.geburtstag + ".";
    if (!periode) return std::nullopt;
    // The pay start itself is refused too; a period date must lie before it.
    if (istdatum(e.zahlbeginn) && t >= abstand(e, e.zahlbeginn))
        return "Das Datum " + d + " liegt   n a c h   dem Beginn der Dienstbezüge am " + e.zahlbeginn +
               " und damit außerhalb des hier zu prüfenden Zeitraums.";
    for (int k = 1; k <= jdazeilen; ++k) {
        const Jdazeile& z = e.zeilen[size_t(k - 1)];
        if (k == zeile || !z.angerechnet || !istdatum(z.von) || !istdatum(z.bis)) continue;
        // Both ends belong to the other period: if that ends on 31.12.1991, this day is refused
        // and 01.01.1992 passes.
        if (abstand(e, z.von) <= t && t <= abstand(e, z.bis))
            return "Das Datum " + d + " liegt in der bereits verwendeten Zeitspanne vom " + z.von + " bis " + z.bis;
    }
    const Jdazeile& eigene = e.zeilen[size_t(zeile - 1)];
    if (index % 2 == 1 && istdatum(eigene.von) && t < abstand(e, eigene.von))
        return "Das Datum " + d + " liegt   v o r   dem Datum " + eigene.von + " und damit nicht in der richtigen Zeitrichtung.";
    return std::nullopt;
}

std::optional<std::string> jdaalterswarnung(const Jdaeingabe& e) {
    if (!istdatum(e.geburtstag) || !istdatum(e.zahlbeginn)) return std::nullopt;
    // For 55 years the limit is 20075 days. Leap days are not allowed for, so the warning comes
    // some days before the 55th birthday; `alter.monate` plays no part.
    if (kalendertage(e.geburtstag, e.zahlbeginn) <= int32_t(e.alter.jahre) * 365) return std::nullopt;
    return "Zwischen Geburtstag und Ernennung liegen mehr als " + std::to_string(e.alter.jahre) + " Jahre.";
}

}  // namespace soldara
