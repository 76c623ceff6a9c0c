#include "calc/sonderzahlungsmonate.h"

#include "calc/besoldungsindex.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/parameterdateien.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/stammsatz.h"

namespace soldara {

namespace {

Festkomma& zelle(int monat, int spalte) { return variantenzelle(monat, spalte); }

// What one saved month gives the table: its pay group across the tables and its part-time factor.
struct Monatsdaten {
    Monatsauszug auszug;
    int index = 2;      // besoldungsindex of the month
    float faktor = 0;   // part-time factor f
};

Monatsdaten monatlesen(int monat) {
    Monatsdaten d;
    d.auszug = monatsauszuglesen(monat);
    // The month's pay group through the same mapping as the loaded case; the working state is put
    // back, the table reads other months without changing the month on screen.
    const auto fallkopf4 = Fallkopf[4], fallkopf5 = Fallkopf[5];
    const int bisher = besoldungsindex;
    Fallkopf[4] = d.auszug.fallkopf[4];
    Fallkopf[5] = d.auszug.fallkopf[5];
    besoldungsindexsetzen();
    d.index = besoldungsindex;
    Fallkopf[4] = fallkopf4;
    Fallkopf[5] = fallkopf5;
    besoldungsindex = bisher;
    if (d.index < 1 || d.index > 34) d.index = 1;  // a column element that is never written: zero
    const int optionatz = d.auszug.fallkopf[22];
    const auto& z = d.auszug.rechenspalte;
    if (optionatz == 2 || optionatz == 3) d.faktor = 0.5f;
    // A month without the working time of a full-time post (never stored) has no factor: it
    // contributes nothing instead of dividing by zero.
    else d.faktor = z[0] != 0 ? static_cast<float>(z[1]) / static_cast<float>(z[0]) : 0.0f;
    return d;
}

Festkomma vierstellig(double wert) { return Festkomma::ausdouble(wert); }

// x times a percentage / 100: the product in fixed point, the division in floating point.
Festkomma anteil(Festkomma betrag, Festkomma prozent) { return vierstellig((betrag * prozent).alsdouble() / 100.0); }

Festkomma wertvon(float w) { return vierstellig(w); }

// A parameter value reduced by the part-time factor where the basis is part time and the record's
// flag for the column says so. The record's values are single precision and so is the arithmetic
// on them (161.17 times 100 is 16117, not 16116.9998), before the result is taken to four decimals.
Festkomma gekuerzt(float wert, int flag, float faktor, bool teilzeit, float mal = 1.0f) {
    float v = wert;
    if (teilzeit && sonderzahlungssatzpuffer.teilzeitkuerzung[flag] == 1) v = wert * faktor;
    return vierstellig(v * mal);
}

void basissummieren(bool teilzeit) {
    for (int m = 1; m <= 13; ++m) zelle(m, 1) = zelle(m, 4) = Festkomma{};
    for (int m = 1; m <= 12; ++m) {
        const auto a = monatsauszuglesen(m);
        const auto& z = a.rechenspalte;
        // The paid share of the month; a month without calendar days contributes nothing.
        const float tage = z[2] != 0 ? static_cast<float>(z[3]) / static_cast<float>(z[2]) : 0.0f;
        for (int zeile = 7; zeile <= 16; ++zeile) {
            if (a.sonderzahlungsmerker[zeile - 7] != -1) continue;
            const Festkomma betrag = teilzeit ? Festkomma::ausganzzahl(a.monatsbetraege[zeile - 7])
                                              : vierstellig(static_cast<double>(tage) * z[zeile]);
            zelle(m, zeile == 8 ? 4 : 1) += betrag;
        }
        zelle(13, 1) += zelle(m, 1);
        zelle(13, 4) += zelle(m, 4);
    }
}

Festkomma kinderanteil(int monat) { return zelle(monat, 7) * zelle(monat, 8) * 100; }

// Extra per child in December for three and more children (Länder 9 and 14).
int64_t dezemberkinderzuschlag(int land, int jahr, int kinder) {
    if (kinder < 3 || kinder > 6) return 0;
    if (land == 9 && jahr == 2007) return (kinder - 2) * 37444;
    if (land == 9 && jahr >= 2008) return (kinder - 2) * 28000;
    if (land == 14 && jahr >= 2007) return (kinder - 2) * 37444;
    return 0;
}

}  // namespace

void sonderzahlungsbezuegeanteiligsummieren(const Sonderzahlungsmonatsangaben& angaben) {
    basissummieren(false);
    sonderzahlungsmonateberechnen(angaben);
}

void sonderzahlungsbezuegesummieren(const Sonderzahlungsmonatsangaben& angaben) {
    basissummieren(true);
    sonderzahlungsmonateberechnen(angaben);
}

void sonderzahlungsmonatetabelle(const Sonderzahlungsmonatsangaben& angaben) {
    if (angaben.teilzeit) sonderzahlungsbezuegesummieren(angaben);
    else sonderzahlungsbezuegeanteiligsummieren(angaben);
}

void sonderzahlungsmonateberechnen(const Sonderzahlungsmonatsangaben& angaben) {
    const bool tz = angaben.teilzeit;
    const auto& s = sonderzahlungssatzpuffer;
    for (int m = 1; m <= 12; ++m) zelle(m, 12) = Festkomma{};
    int g = 2;
    float f = 0;
    for (int v = 1; v <= 12; ++v) {
        const auto d = monatlesen(v);
        g = d.index;
        f = d.faktor;
        sonderzahlungssatzladen(angaben.slot);
        zelle(v, 2) = wertvon(s.laufendgehaltprozent[g]);
        zelle(v, 5) = wertvon(s.laufendfamilienzuschlagprozent[g]);
        zelle(v, 3) = anteil(zelle(v, 1), zelle(v, 2));
        zelle(v, 6) = anteil(zelle(v, 4), zelle(v, 5));
        zelle(v, 12) = zelle(v, 3) + zelle(v, 6);
        zelle(v, 7) = gekuerzt(s.laufendkinderbetrag[g], 3, f, tz);
        const int kinder = d.auszug.fallkopf[17];
        zelle(v, 8) = Festkomma::ausganzzahl(kinder <= 6 ? kinder : 0);
        zelle(v, 9) = kinderanteil(v);
        zelle(v, 10) = gekuerzt(s.laufendfestbetrag[g], 4, f, tz, 100.0f);
        zelle(v, 12) += zelle(v, 9) + zelle(v, 10);

        if (v == 7) {
            Festkomma julibetrag;
            if (d.auszug.fallkopf[18] >= 7) {
                julibetrag = Festkomma::ausganzzahl(d.auszug.rechenspalte[17]);
            } else {
                // The monthly per-child amount is not reduced here, only the July one.
                zelle(v, 7) = gekuerzt(s.julikinderbetrag[g], 6, f, tz) + wertvon(s.laufendkinderbetrag[g]);
                julibetrag = gekuerzt(s.julifestbetrag[g], 5, f, tz, 100.0f);
            }
            zelle(v, 10) = julibetrag;
            zelle(v, 12) += julibetrag + vierstellig(static_cast<float>(zelle(v, 8).alsdouble()) * s.julikinderbetrag[g] * 100.0f);
        }
        if (v != 12) continue;

        bool dezemberschonbemessen = false;
        if (s.monatsbezuegemassgeblich()) {
            dezemberschonbemessen = true;
            // The Federation's 2009 payment: January to June, paid with the June pay to those in
            // service then (as the monthly calculation pays it).
            const bool bundeshalbjahr = arbeitsjahr == 2009 && (angaben.slot == 3 || angaben.slot == 17);
            const int zahlmonat = bundeshalbjahr ? 6 : 12;
            const int bis = stammwerte.stammsatzmerker == 22 || bundeshalbjahr ? 6 : 12;
            const bool imdienst = !bundeshalbjahr || monatlesen(6).auszug.rechenspalte[7] > 0;
            for (int k = 1; k <= bis && imdienst; ++k) {
                const auto dk = monatlesen(k);
                g = dk.index;
                f = dk.faktor;
                zelle(k, 2) = wertvon(s.dezembergehaltprozent[g]);
                zelle(k, 5) = wertvon(s.dezemberfamilienzuschlagprozent[g]);
                zelle(k, 7) = gekuerzt(s.dezemberkinderbetrag[g], 10, f, tz);
                zelle(k, 10) = gekuerzt(s.dezemberfestbetrag[g], 9, f, tz, 100.0f);
                zelle(zahlmonat, 12) += anteil(zelle(k, 1), zelle(k, 2)) + anteil(zelle(k, 4), zelle(k, 5)) +
                                        kinderanteil(k) + zelle(k, 10);
            }
        }
        if (s.dezemberbezuegemassgeblich()) {
            dezemberschonbemessen = true;
            for (int m : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11})
                for (int k = 1; k <= 12; ++k) zelle(m, k) = Festkomma{};
            zelle(7, 12) -= zelle(7, 3) + zelle(7, 6);
            for (int k = 1; k <= 4; ++k) zelle(7, k) = Festkomma{};
            zelle(12, 2) = wertvon(s.dezembergehaltprozent[g]);
            zelle(12, 5) = wertvon(s.dezemberfamilienzuschlagprozent[g]);
            zelle(12, 7) = gekuerzt(s.dezemberkinderbetrag[g], 10, f, tz);
            zelle(12, 10) += gekuerzt(s.dezemberfestbetrag[g], 9, f, tz, 100.0f);
            zelle(12, 12) = vierstellig(((zelle(12, 1) * zelle(12, 2)) + (zelle(12, 4) * zelle(12, 5))).alsdouble() / 100.0) +
                            kinderanteil(12) + zelle(12, 10);
            if (Fallkopf[2] == 12 && arbeitsjahr == 2009) {
                zelle(12, 10) = zelle(12, 10) / 2;
                zelle(12, 12) = zelle(12, 12) / 2;
            }
        }
        if (!dezemberschonbemessen) {
            if (Fallkopf[18] < 7) zelle(12, 8) = Festkomma::ausganzzahl(Fallkopf[18]);
            if (zelle(12, 7) == Festkomma{}) zelle(12, 7) = gekuerzt(s.dezemberkinderbetrag[g], 10, f, tz);
            if (zelle(12, 10) == Festkomma{}) zelle(12, 10) = gekuerzt(s.dezemberfestbetrag[g], 9, f, tz, 100.0f);
            zelle(12, 12) = vierstellig(((zelle(12, 1) * zelle(12, 2)) + (zelle(12, 4) * zelle(12, 5))).alsdouble() / 100.0) +
                            kinderanteil(12) + zelle(12, 10);
        }
    }
    sonderzahlungsmonateanzeigen(angaben);
}

void sonderzahlungsmonateanzeigen(const Sonderzahlungsmonatsangaben& angaben) {
    zelle(13, 10) = zelle(13, 11) = zelle(13, 12) = Festkomma{};
    for (int m = 1; m <= 12; ++m) {
        zelle(m, 3) = anteil(zelle(m, 1), zelle(m, 2));
        zelle(m, 6) = anteil(zelle(m, 4), zelle(m, 5));
        zelle(m, 9) = kinderanteil(m);
        zelle(m, 11) = zelle(m, 3) + zelle(m, 6) + zelle(m, 9) + zelle(m, 10);
        for (int k = 10; k <= 12; ++k) zelle(13, k) += zelle(m, k);
    }
    // December's deduction and extras come after the year sums.
    const bool bundesrecht = stammsatz.rechtsmerker.size() >= 12 && stammsatz.rechtsmerker[11] == 'j';
    if (bundesrecht && angaben.dezemberabzugsbasis > Festkomma{})
        zelle(12, 12) -= vierstellig(0.0085 * angaben.dezemberabzugsbasis.alsdouble());
    const int64_t extra = dezemberkinderzuschlag(Fallkopf[2], arbeitsjahr, Fallkopf[18]);
    for (int k = 10; k <= 12; ++k) zelle(12, k) += Festkomma::ausganzzahl(extra);
}

}  // namespace soldara
