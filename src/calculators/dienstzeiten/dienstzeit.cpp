#include "calculators/dienstzeiten/dienstzeit.h"

#include <chrono>

#include "calculators/dienstzeiten/erfahrungszeit.h"

namespace soldara {

namespace {

int letztertag(int jahr, int monat) {
    return int(unsigned(std::chrono::year_month_day_last(std::chrono::year{jahr} / std::chrono::month{unsigned(monat)} /
                                                         std::chrono::last)
                            .day()));
}

// The last day of the month that lies `monate` after (before, when negative) month `monat` of `jahr`.
std::string monatsende(int jahr, int monat, int monate) {
    int index = jahr * 12 + (monat - 1) + monate;
    const int j = index / 12, m = index % 12 + 1;
    return kalenderdatumschreiben({letztertag(j, m), m, j});
}

// Statutory age per birth year from 1947 to 1963; earlier years 65, later ones 67.
constexpr Rentenalter uebergang[] = {{65, 1}, {65, 2}, {65, 3}, {65, 4},  {65, 5}, {65, 6},
                                     {65, 7}, {65, 8}, {65, 9}, {65, 10}, {65, 11}, {66, 0},
                                     {66, 2}, {66, 4}, {66, 6}, {66, 8},  {66, 10}};

}  // namespace

Rentenalter regelaltersgrenze(int geburtsjahr) {
    if (geburtsjahr < 1947) return {65, 0};
    if (geburtsjahr > 1963) return {67, 0};
    return uebergang[geburtsjahr - 1947];
}

std::string jahreverschieben(const std::string& datum, int jahre) {
    auto d = kalenderdatumlesen(datum);
    if (!d) return {};
    d->jahr += jahre;
    if (d->monat == 2 && d->tag == 29 && letztertag(d->jahr, 2) == 28) d->tag = 28;
    return kalenderdatumschreiben(*d);
}

int monatsabstand(const std::string& von, const std::string& bis) {
    auto a = kalenderdatumlesen(von), b = kalenderdatumlesen(bis);
    if (!a || !b) return 0;
    return 12 * (b->jahr - a->jahr) + (b->monat - a->monat);
}

std::string altersgrenzeerreicht(const std::string& geburtstag, Rentenalter alter) {
    auto d = kalenderdatumlesen(geburtstag);
    if (!d) return {};
    const int index = d->jahr * 12 + (d->monat - 1) + 12 * alter.jahre + alter.monate;
    const int j = index / 12, m = index % 12 + 1;
    if (d->tag > letztertag(j, m)) return kalenderdatumschreiben({letztertag(j, m), m, j});
    return datumverschieben(kalenderdatumschreiben({d->tag, m, j}), -1);
}

std::string ruhestandsbeginn(const std::string& geburtstag, Rentenalter alter) {
    auto d = kalenderdatumlesen(altersgrenzeerreicht(geburtstag, alter));
    if (!d) return {};
    return datumverschieben(monatsende(d->jahr, d->monat, 0), 1);
}

std::optional<Jubilaeen> jubilaeenberechnen(const std::string& geburtstag, const std::string& zahlbeginn,
                                            Zeitraum anrechenbar, Rentenalter alter) {
    if (!kalenderdatumlesen(geburtstag) || !kalenderdatumlesen(zahlbeginn)) return std::nullopt;
    std::string arbeitsdatum = datumverschieben(zahlbeginn, -anrechenbar.tage);
    // Credited days that end on a 31st end on the 30th of the 30-day month.
    if (anrechenbar.tage > 0 && arbeitsdatum.starts_with("31")) arbeitsdatum.replace(0, 2, "30");
    arbeitsdatum = jahreverschieben(monatezurueck(arbeitsdatum, anrechenbar.monate), -anrechenbar.jahre);
    Jubilaeen j;
    j.beginn = arbeitsdatum;
    j.grenze = altersgrenzeerreicht(geburtstag, alter);
    j.ruhestand = ruhestandsbeginn(geburtstag, alter);
    constexpr int jubilaeumsjahre[3] = {25, 40, 50};
    for (size_t k = 0; k < 3; ++k) {
        j.tage[k] = jahreverschieben(arbeitsdatum, jubilaeumsjahre[k]);
        // A jubilee on the last day of service is still reached.
        j.erreicht[k] = kalendertage(j.tage[k], j.ruhestand) > 0;
    }
    return j;
}

std::optional<Kuendigungsfrist> quartalsfrist(const std::string& stichtag, int monate) {
    auto d = kalenderdatumlesen(stichtag);
    if (!d) return std::nullopt;
    const int quartalsmonat = (d->monat - 1) / 3 * 3 + 3;
    Kuendigungsfrist f;
    f.wirksam = monatsende(d->jahr, quartalsmonat, 0);
    f.letztertag = monatsende(d->jahr, quartalsmonat, -monate);
    return f;
}

namespace {

// Ends every `schritt` months (1: month ends, 3: quarter ends) from the one holding the reference
// date on; the first whose latest notice day has not passed. The latest day lies `monate` months'
// ends or `tage` days before the end.
Kuendigungsfrist ersteerreichbare(const Kalenderdatum& stichtag, int schritt, int monate, int tage) {
    const std::string heute = kalenderdatumschreiben(stichtag);
    int jahr = stichtag.jahr, monat = (stichtag.monat - 1) / schritt * schritt + schritt;
    for (;;) {
        Kuendigungsfrist f;
        f.wirksam = monatsende(jahr, monat, 0);
        f.letztertag = tage > 0 ? datumverschieben(f.wirksam, -tage) : monatsende(jahr, monat, -monate);
        if (kalendertage(heute, f.letztertag) >= 0) return f;
        monat += schritt;
        if (monat > 12) {
            monat -= 12;
            ++jahr;
        }
    }
}

bool hoechstens(Zeitraum z, Zeitraum grenze) {
    return z.jahre != grenze.jahre ? z.jahre < grenze.jahre
                                   : (z.monate != grenze.monate ? z.monate < grenze.monate : z.tage <= grenze.tage);
}

}  // namespace

std::optional<Kuendigungsfrist> kuendigungsfristberechnen(Zeitraum beschaeftigungszeit, Zeitraum arbeitsverhaeltnis,
                                                         const std::string& stichtag, const std::string& geburtstag,
                                                         bool ost) {
    auto d = kalenderdatumlesen(stichtag);
    if (!d || beschaeftigungszeit.jahre < 0) return std::nullopt;
    Kuendigungsfrist f;
    // § 34 Abs. 1 Satz 1: "Bis zum Ende des sechsten Monats seit Beginn des Arbeitsverhältnisses"
    // two weeks to the month's end.
    if (arbeitsverhaeltnis.jahre >= 0 && hoechstens(arbeitsverhaeltnis, {0, 6, 0})) {
        f = ersteerreichbare(*d, 1, 0, 14);
        f.zeile = probezeitzeile;
        return f;
    }
    // Satz 2: "bis zu einem Jahr ein Monat zum Monatsschluss, von mehr als einem Jahr 6 Wochen".
    if (hoechstens(beschaeftigungszeit, {1, 0, 0})) {
        f = ersteerreichbare(*d, 1, 1, 0);
        f.zeile = 0;
        return f;
    }
    if (beschaeftigungszeit.jahre < 5) {
        f = ersteerreichbare(*d, 3, 0, 42);
        f.zeile = 1;
        return f;
    }
    struct Stufe {
        int abjahren, zeile, monate;
    };
    constexpr Stufe stufen[] = {{12, 5, 6}, {10, 4, 5}, {8, 3, 4}, {5, 2, 3}};
    for (const Stufe& s : stufen) {
        if (beschaeftigungszeit.jahre < s.abjahren) continue;
        f = ersteerreichbare(*d, 3, s.monate, 0);
        f.zeile = s.zeile;
        // § 34 Abs. 2: "nach einer Beschäftigungszeit von mehr als 15 Jahren", the 40th year
        // completed, in the West.
        if (s.abjahren == 12 && !ost && !hoechstens(beschaeftigungszeit, {15, 0, 0})) {
            const std::string vierzig = geburtstagimjahr(geburtstag, 40);
            // No ordinary notice is left: no date to give it by.
            if (!vierzig.empty() && kalendertage(vierzig, stichtag) >= 0) f = {6, {}, {}};
        }
        return f;
    }
    return std::nullopt;
}

}  // namespace soldara
