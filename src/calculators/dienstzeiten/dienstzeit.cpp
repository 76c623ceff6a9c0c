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

std::optional<Jubilaeen> jubilaeenberechnen(const std::string& geburtstag, const std::string& zahlbeginn,
                                            Zeitraum anrechenbar, Rentenalter alter) {
    if (!kalenderdatumlesen(geburtstag) || !kalenderdatumlesen(zahlbeginn)) return std::nullopt;
    std::string arbeitsdatum = datumverschieben(zahlbeginn, -anrechenbar.tage);
    // Credited days that end on a 31st end on the 30th of the 30-day month.
    if (anrechenbar.tage > 0 && arbeitsdatum.starts_with("31")) arbeitsdatum.replace(0, 2, "30");
    arbeitsdatum = jahreverschieben(monatezurueck(arbeitsdatum, anrechenbar.monate), -anrechenbar.jahre);
    Jubilaeen j;
    j.beginn = arbeitsdatum;
    const int grenze = 12 * alter.jahre + alter.monate;
    constexpr int jubilaeumsjahre[3] = {25, 40, 50};
    for (size_t k = 0; k < 3; ++k) {
        j.tage[k] = jahreverschieben(arbeitsdatum, jubilaeumsjahre[k]);
        j.erreicht[k] = monatsabstand(geburtstag, j.tage[k]) <= grenze;
    }
    j.ruhestand = jahreverschieben(monatezurueck(geburtstag, -alter.monate), alter.jahre);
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

std::optional<Kuendigungsfrist> kuendigungsfristberechnen(int jahre, const std::string& stichtag,
                                                         const std::string& geburtstag, bool ost) {
    auto d = kalenderdatumlesen(stichtag);
    if (!d || jahre < 0) return std::nullopt;
    Kuendigungsfrist f;
    if (jahre == 0) {
        f.zeile = 0;
        f.wirksam = monatsende(d->jahr, d->monat, 0);
        f.letztertag = monatsende(d->jahr, d->monat, -1);
        return f;
    }
    if (jahre < 5) {
        f.zeile = 1;
        f.wirksam = quartalsfrist(stichtag, 0)->wirksam;
        f.letztertag = datumverschieben(f.wirksam, -42);
        return f;
    }
    struct Stufe {
        int abjahren, zeile, monate;
    };
    constexpr Stufe stufen[] = {{15, 5, 6}, {12, 5, 6}, {10, 4, 5}, {8, 3, 4}, {5, 2, 3}};
    for (const Stufe& s : stufen) {
        if (jahre < s.abjahren) continue;
        f = *quartalsfrist(stichtag, s.monate);
        f.zeile = s.zeile;
        if (s.abjahren == 15 && !ost) {
            const std::string vierzig = geburtstagimjahr(geburtstag, 40);
            if (!vierzig.empty() && kalendertage(vierzig, stichtag) >= 0) f.zeile = 6;
        }
        return f;
    }
    return std::nullopt;
}

}  // namespace soldara
