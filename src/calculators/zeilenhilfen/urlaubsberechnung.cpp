#include "calculators/zeilenhilfen/urlaubsberechnung.h"

#include <charconv>
#include <cmath>

#include "common/festkomma.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

// The thousandths of a value (the half-even rounding of value x 1000, modulo 1000) decide the
// whole days: from a half day on the day is full.
int64_t tausendstel(double x) { return rundengerade(x * 1000) % 1000; }

// Whole days, a half day and more counting as a day.
double ganztaggerundet(double x) { return std::trunc(x) + (tausendstel(x) >= 500 ? 1 : 0); }
// A half day and more lifts to the next day; less stays as it is, fraction included.
double halbtaggehoben(double x) { return tausendstel(x) >= 500 ? std::trunc(x) + 1 : x; }
// Cut to thousandths, toward zero.
double tausendstelgekuerzt(double x) { return std::trunc(x * 1000) / 1000; }

// The age scales give 26 days "bis zum vollendeten 30. Lebensjahr", the middle figure "bis zum
// vollendeten 40. Lebensjahr" and the last one after it, counting the year of life completed in
// the calendar year (§ 26 Abs. 1 TVöD/TV-L in the version up to February 2012, § 48 BAT
// alike): one who completes the 30th year in the year still has 26 days, one who
// completes the 40th the middle figure.
int altersstaffel(int lebensjahr, int bis40, int danach) {
    if (lebensjahr >= 0 && lebensjahr <= 30) return 26;
    if (lebensjahr >= 31 && lebensjahr <= 40) return bis40;
    return danach;
}

// The years in which the age scale of § 26 Abs. 1 Satz 2 no longer decides, after the Federal
// Labour Court held it discriminatory (BAG 20.03.2012, 9 AZR 529/10) and granted 30 days:
// - TVöD: the amending agreement no. 7 of 31.03.2012 keeps for 2012 every claim beyond the old
//   wording (§ 38a Abs. 1 Satz 2 TVöD (Bund), likewise for the municipalities), so every employee
//   has 30 days in 2012; its new scale of 29 and 30 days first decides the year 2013.
// - TV-L: the members' meeting of the Länder employers (TdL, 19.04.2012) grants 30 days
//   regardless of age for the leave year 2012, the trainees included. Its grant for 2011 came
//   after that year had been paid and was made on claim, outside the agreement: a month of 2011
//   is computed by the agreement's wording, as for the TVöD.
constexpr struct {
    Urlaubstarif tarif;
    int vonjahr, bisjahr;
} dreissigtage[] = {{Urlaubstarif::tvoed, 2012, 2012}, {Urlaubstarif::tvl, 2012, 2012}};

enum class Staffel { dreissig, bis29, bis30 };

Staffel staffelfuer(int s, int g) {
    switch (s) {
        case 0: case 5: return g <= 18 ? Staffel::bis29 : (g <= 20 ? Staffel::bis30 : Staffel::dreissig);
        case 1: return Staffel::bis30;
        case 2: case 4: return g == 0 ? Staffel::bis29 : Staffel::dreissig;
        case 3: return (g == 0 || g == 4) ? Staffel::bis29 : Staffel::dreissig;
        case 8: case 28: case 29: case 30: case 32: case 33: case 34: case 35: case 36: case 37:
            return g <= 1 ? Staffel::bis30 : Staffel::bis29;
        default: return (s == 9 || s == 31 || (s >= 10 && s <= 23)) ? Staffel::bis29 : Staffel::dreissig;
    }
}

// The value as shown and read back: hundredths.
float hundertstel(double x) { return static_cast<float>(std::round(x * 100) / 100); }

}  // namespace

Urlaubstarif urlaubstarif(int schema) {
    switch (schema) {
        case 10: case 12: case 13: case 14: case 16: case 18: case 20: case 21: return Urlaubstarif::tvoed;
        case 11: case 17: case 19: return Urlaubstarif::tvl;
        default: return Urlaubstarif::keiner;
    }
}

int grundurlaubberechnen(int schema, int gruppe, int lebensjahr, int jahr) {
    const Urlaubstarif tarif = urlaubstarif(schema);
    for (const auto& z : dreissigtage)
        if (tarif != Urlaubstarif::keiner && z.tarif == tarif && jahr >= z.vonjahr && jahr <= z.bisjahr) return 30;
    switch (staffelfuer(schema, gruppe)) {
        case Staffel::bis29: return altersstaffel(lebensjahr, 29, 30);
        case Staffel::bis30: return altersstaffel(lebensjahr, 30, 30);
        case Staffel::dreissig: break;
    }
    return 30;
}

int jugendwerktage(const Kalendertag& geburtstag, int jahr) {
    int alter = jahr - geburtstag.jahr - 1;
    if (geburtstag.monat == 1 && geburtstag.tag == 1) ++alter;
    if (alter < 16) return 30;
    if (alter < 17) return 27;
    if (alter < 18) return 25;
    return 0;
}

int jahresarbeitstageberechnen(int tageindex, int korrekturindex) {
    return (tageindex + 1) * 26 + korrekturindex - 25;  // (k / 2 + 0.5) x 52
}

Urlaubsergebnis urlaubberechnen(const Urlaubseingabe& e) {
    Urlaubsergebnis r;
    const bool angestellt = e.schema > 5;  // civil servants keep fractions and BUrlG does not bind them
    r.zeile4 = static_cast<int>(rundengerade(e.zusatz4));
    r.zeile5 = e.grundurlaub + r.zeile4;
    const int w = r.jahresarbeitstage = jahresarbeitstageberechnen(e.tageindex, e.korrekturindex);
    r.zeile6 = static_cast<float>(ganztaggerundet(double(w) * r.zeile5 / 260));
    r.zeile8 = static_cast<int>(rundengerade(e.zusatz7 + r.zeile6));
    const double zwoelftel = r.zeile8 / 12.0;
    r.zeile9 = static_cast<float>(tausendstelgekuerzt(e.monate * zwoelftel));
    r.zeile10 = static_cast<float>(tausendstelgekuerzt(-e.rentenmonate * zwoelftel));
    r.zeile11 = static_cast<float>(tausendstelgekuerzt(-e.sonderurlaubsmonate * zwoelftel));
    double z12 = double(r.zeile10) + r.zeile9 + r.zeile11;
    // BUrlG § 5 (2): a half day and more is a whole day, for employees only; a smaller fraction
    // stays owed. § 26 Abs. 1 Satz 4 TVöD (and the same sentence of the TV-L) rounds a fraction of
    // at least half a day up and leaves a smaller one out; line 13 still keeps the statutory
    // minimum when that is more.
    const int64_t zehntausendstel = rundengerade(z12 * 10000);
    if (urlaubstarif(e.schema) != Urlaubstarif::keiner)
        z12 = double(zehntausendstel / 10000 + (zehntausendstel % 10000 >= 5000 ? 1 : 0));
    else if (angestellt && zehntausendstel % 10000 >= 5000)
        z12 = std::trunc(z12) + 1;
    r.zeile12 = static_cast<float>(z12);

    // BUrlG § 3: 24 Werktage of a six-day week.
    r.zeile13voll = static_cast<float>(halbtaggehoben(tausendstelgekuerzt(w * 24.0 / 312)));
    r.formel13 = angestellt ? "(24 Werktage / 312 * " + std::to_string(w) + " = gerundet " + kurzzahl(r.zeile13voll) + " Arb.Tage)"
                            : "(gilt nicht für Beamte)";
    if (e.monate > 5) {
        r.zeile13 = r.zeile13voll;
    } else {
        r.formel13 += " x " + std::to_string(e.monate) + " Zwölftel";
        const double z = tausendstelgekuerzt(e.monate * (double(r.zeile13voll) / 12));
        r.zeile13 = static_cast<float>(angestellt ? halbtaggehoben(z) : z);
    }
    r.markiert13 = angestellt && r.zeile13 > r.zeile12;
    r.markiert12 = !r.markiert13;

    r.jugend = e.jugendwerktage > 0;
    if (r.jugend) {
        const int b = e.jugendwerktage;
        r.zeile14voll = static_cast<float>(halbtaggehoben(double(w) * b / 312));
        r.formel14 = "(" + std::to_string(b) + " Werktage / 312 * " + std::to_string(w) + " = gerundet " + kurzzahl(r.zeile14voll) +
                     " Arb.Tage)";
        if (e.monate > 5) {
            r.zeile14 = r.zeile14voll;
        } else {
            r.formel14 += " x " + std::to_string(e.monate) + " Zwölftel";
            r.zeile14 = static_cast<float>(halbtaggehoben(e.monate * (double(r.zeile14voll) / 12)));
        }
        if (r.zeile14 > r.zeile12) {
            r.markiert12 = r.markiert13 = false;
            r.markiert14 = true;
        } else {
            r.markiert12 = true;
        }
    }

    // SGB IX § 125: five days on a five-day week, in proportion on other weeks.
    r.zeile15 = static_cast<float>(double(w) * 5 / 260);
    r.formel15 = "(5 Werktage / 260 * " + std::to_string(w) + " = " + kurzzahl(r.zeile15) + " Arb.Tage)";
    float anspruch = 0;
    if (r.markiert12) anspruch = r.zeile12;
    if (r.markiert13) anspruch = r.zeile13;
    if (r.markiert14) anspruch = r.zeile14;
    if (e.schwerbehindert)
        anspruch += r.zeile15;
    else
        r.zeile15 = 0;
    r.jahresanspruch = anspruch;

    // Remaining leave: every number of days as a share of the entitlement it refers to.
    r.anteilvorjahr = e.vorjahresbasis >= 1 ? e.vorjahresrest / e.vorjahresbasis : 0.0f;
    float bezug = static_cast<float>(r.zeile8) + r.zeile15;
    if (r.markiert13) bezug = r.zeile13;
    if (r.markiert14) bezug = r.zeile14;
    r.bezugsanspruch = bezug;
    float summe = 0;
    for (size_t i = 0; i < 6; ++i) {
        r.anteile[i] = e.basis[i] > 0 ? e.genommen[i] / e.basis[i] : 0.0f;
        summe += r.anteile[i];
    }
    r.gesamtanteil = 1.0f + r.anteilvorjahr;
    r.restanteil = r.gesamtanteil - summe;
    r.resturlaub = hundertstel(double(r.restanteil) * bezug);
    if (e.monate < 12 || e.rentenmonate > 0 || e.sonderurlaubsmonate > 0) {
        // The year was not served in full: what the marked line leaves out of line 8 is not
        // compensated.
        const std::pair<bool, float> zeilen[3] = {{r.markiert12, r.zeile12}, {r.markiert13, r.zeile13}, {r.markiert14, r.zeile14}};
        for (int k = 0; k < 3; ++k) {
            if (!zeilen[k].first) continue;
            r.kuerzungstage = static_cast<float>(r.zeile8) - zeilen[k].second;
            r.kuerzungshinweis = "(lt. Zeile " + std::to_string(12 + k) + ")";
        }
    }
    const double rest = double(r.resturlaub) - r.kuerzungstage;
    // Nothing left over: nothing to compensate.
    r.abzugeltendetage = rest > 0 ? static_cast<int>(std::trunc(rest)) : 0;
    Urlaubseingabe mit = e;
    mit.abzugeltendetage = r.abzugeltendetage;
    abgeltungberechnen(mit, r);
    return r;
}

void abgeltungberechnen(const Urlaubseingabe& e, Urlaubsergebnis& r) {
    const int w = jahresarbeitstageberechnen(e.tageindex, e.korrekturindex);
    r.abgeltungsbetrag = static_cast<float>(e.abzugeltendetage * (e.monatsverguetung * 12 / w));
    r.abgeltungszeile = zahlformatieren(e.monatsverguetung, "###0.00") + " Euro x 12 x " + std::to_string(e.abzugeltendetage) + " / " +
                        std::to_string(w) + " = " + zahlformatieren(r.abgeltungsbetrag, "####0.00") + " Euro";
}

std::string kurzzahl(double x) {
    char puffer[32];
    const float f = static_cast<float>(x);
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, f, std::chars_format::fixed);
    std::string t = fehler == std::errc() ? std::string(puffer, ende) : std::to_string(f);
    for (char& c : t)
        if (c == '.') c = ',';
    if (t == "-0") t = "0";
    return t;
}

}  // namespace soldara
