#include "calc/sonderzahlung.h"

#include <algorithm>

#include "calc/besoldungsindex.h"
#include "calc/einmalzahlungen.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/parameterdateien.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/stammsatz.h"

namespace soldara {

bool beamtensonderzahlunggerechnet = false;
std::array<float, 3> sonderzahlungszwischenwerte{};
int16_t kindermonate = 0;
float jahresbezugsumme = 0;

Monatsreihe vollzeitbasen{};
Monatsreihe teilzeitbasen{};
Monatsreihe auszahlungsbasen{};
Monatsmarken basismonate{};
Monatsmarken auszahlungsbasismonate{};
Festkomma vollzeitbasis, teilzeitbasis, auszahlungsbasis;
Festkomma vollzeitanteil, teilzeitanteil, auszahlungsanteil;
Festkomma vollzeitsonderzahlung, teilzeitsonderzahlung, auszahlungssonderzahlung;
int16_t massgeblichermonat = 11;
int16_t auszahlungsmonate = 0;
int16_t sonderzahlungsgebiet = 0;
int16_t sonderzahlungskinder = 0;
Festkomma kinderbetrag = Festkomma::ausganzzahl(2556);

namespace {

int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }
int16_t& fkref(int element) { return Fallkopf[static_cast<size_t>(element)]; }
int32_t L(int n) { return Rechenspalte[static_cast<size_t>(n)]; }
Festkomma& T(int n) { return teilzeitbetraege[static_cast<size_t>(n - 7)]; }
Festkomma& M(int n) { return monatsbetraege[static_cast<size_t>(n - 7)]; }
bool gezaehlt(const Zeilenmerker& merker, int n) { return merker[static_cast<size_t>(n - 7)] == -1; }
bool gezaehlt(int n) { return gezaehlt(sonderzahlungsmerker, n); }
bool teilzeitmarkiert(int n) { return teilzeitmerker[static_cast<size_t>(n - 7)] == -1; }

Festkomma fest(double wert) { return Festkomma::ausdouble(wert); }
Festkomma cent(int64_t wert) { return Festkomma::ausganzzahl(wert); }
// Whole cents of a single-precision amount, a half to the even cent.
int32_t cents(float wert) { return zuint32(static_cast<double>(wert)); }
float tz() { return teilzeitfaktor; }

// --- Civil servants: the parameter record ---------------------------------------------------------

// Column N (1 to 10) of the special-payment record at the pay group's row.
float spalte(int n) {
    const auto& s = sonderzahlungssatzpuffer;
    const std::array<float, 35>* werte = nullptr;
    switch (n) {
    case 1: werte = &s.laufendgehaltprozent; break;
    case 2: werte = &s.laufendfamilienzuschlagprozent; break;
    case 3: werte = &s.laufendkinderbetrag; break;
    case 4: werte = &s.laufendfestbetrag; break;
    case 5: werte = &s.julifestbetrag; break;
    case 6: werte = &s.julikinderbetrag; break;
    case 7: werte = &s.dezembergehaltprozent; break;
    case 8: werte = &s.dezemberfestbetrag; break;
    case 9: werte = &s.dezemberkinderbetrag; break;
    case 10: werte = &s.dezemberfamilienzuschlagprozent; break;
    default: return 0;
    }
    const int b = besoldungsindex;
    return b >= 0 && b < static_cast<int>(werte->size()) ? (*werte)[static_cast<size_t>(b)] : 0.0f;
}
double c(int n) { return static_cast<double>(spalte(n)); }
// Flag N (1 to 10) of the part-time reduction: 1 = "Ja".
bool f(int n) { return n >= 1 && n <= 13 && sonderzahlungssatzpuffer.teilzeitkuerzung[static_cast<size_t>(n)] == 1; }

bool dezembermodus() { return sonderzahlungssatzpuffer.dezemberbezuegemassgeblich(); }
bool allemonatemodus() { return sonderzahlungssatzpuffer.monatsbezuegemassgeblich(); }

bool dezemberbundesrecht() {
    const std::string& merker = stammsatz.rechtsmerker;
    return merker.size() >= 12 && merker[11] == 'j';
}

// The Federation paid its special payment of 2009 once, with the June pay, for January to June: the
// December terms of the record on that half year's pay, to those in service on 1 June 2009 (law on a
// one-off special payment of 5 February 2009, §§ 1 and 5). From July 2009 the payment is part of
// the pay tables, so December pays nothing.
constexpr int halbjahreszahlmonat = 5;  // month index: June
bool bundeshalbjahr() { return arbeitsjahr == 2009 && (fk(2) == 3 || fk(2) == 17) && allemonatemodus(); }
// In service on the first of the paying month: that month carries a basic pay.
bool imdienstzurhalbjahreszahlung() { return L(7) > 0; }

void satzfuerlandladen(int land) {
    // Both federal areas share slot 17 of the year.
    const int slot = (land == 3 || land == 17) ? 17 : land;
    if (sonderzahlungsdatei.offen() && slot >= 0 && slot <= 17) sonderzahlungssatzladen(slot);
}

// The federal reduction of the all-months mode: 0.85 % of the year's pay up to twelve health
// ceilings, for a federal civil servant whose row 21 holds option 3.
float bundeskuerzung(float betrag) {
    if (!dezemberbundesrecht()) return 0;
    if (fk(21) != 3) {
        jahresbezugsumme = 0;
        return 0;
    }
    jahresbezugsumme += betrag;
    const float grenze = 12.0f * kvbemessungsgrenze[static_cast<size_t>(ostschalter == 1 ? 1 : 0)];
    jahresbezugsumme = std::min(jahresbezugsumme, grenze);
    return jahresbezugsumme * 0.0085f;
}

// Family shares of a per-child amount by Land in the fixed December mode (full-time rule).
float kinderteilvoll(int k18) {
    const int land = fk(2);
    if (land == 9 || land == 14) {
        if (k18 > 2) return static_cast<float>(2 * c(9) * 100 + (k18 - 2) * 40000.0);
        return static_cast<float>(k18 * c(9) * 100);
    }
    if (land >= 0 && land <= 18) return static_cast<float>(k18 * c(9) * 100);
    return 0;
}

// The marked lines among 7 and 9 to 16 of a column (line 7 only when marked).
template <class Betrag>
double markiertesumme(Betrag betrag, const Zeilenmerker& merker = sonderzahlungsmerker) {
    double summe = 0;
    for (int n : {7, 9, 10, 11, 12, 13, 14, 15, 16})
        if (gezaehlt(merker, n)) summe += betrag(n);
    return summe;
}

// The half-year payment on one amount column: the months before June as stored (those with a
// basic pay, under the case's Land) and June as it stands, each with the December terms of the
// record at that month's pay group. `gespeichert` picks a stored month's amount of a line, `eigen`
// the current month's; `fest` scales the fixed amounts and `kind` the per-child amounts.
template <class Gespeichert, class Eigen>
double halbjahrsumme(Gespeichert gespeichert, Eigen eigen, double fest, double kind) {
    const int schema = fk(4);
    const int gruppe = fk(5);
    double summe = 0;
    auto monatsterme = [&](const Zeilenmerker& merker, auto betrag, int kinder) {
        for (int n = 7; n <= 16; ++n)
            if (gezaehlt(merker, n)) summe += (n == 8 ? c(10) : c(7)) * betrag(n) / 100.0;
        summe += c(8) * 100 * fest;
        if (kinder < 7) summe += kinder * c(9) * 100 * kind;
    };
    for (int monat = 1; monat <= halbjahreszahlmonat; ++monat) {
        const Monatsauszug a = monatsauszuglesen(monat);
        if (a.fallkopf[2] != fk(2) || a.rechenspalte[7] <= 0) continue;
        fkref(4) = a.fallkopf[4];
        fkref(5) = a.fallkopf[5];
        besoldungsindexsetzen();
        monatsterme(a.sonderzahlungsmerker, [&](int n) { return gespeichert(a, n); }, a.fallkopf[18]);
    }
    fkref(4) = static_cast<int16_t>(schema);
    fkref(5) = static_cast<int16_t>(gruppe);
    besoldungsindexsetzen();
    monatsterme(sonderzahlungsmerker, eigen, fk(18));
    return summe;
}

// --- Civil servants: the three variants -----------------------------------------------------------

enum class Variante { teilzeit, auszahlung };

// The December mode of the whole year on the lower variants (f7 decides the amount column).
void allemonateunten(Variante v) {
    Festkomma m17, m18;
    jahresbezugsumme = 0;
    const bool ja7 = f(7);
    const int schema = fk(4);
    const int gruppe = fk(5);
    const double teil = v == Variante::teilzeit ? tz() : tz() / 2.0;
    for (int monat = 1; monat <= 11; ++monat) {
        const Monatsauszug a = monatsauszuglesen(monat);
        if (a.fallkopf[2] != fk(2)) {
            // A month under another Land: from then on the amount comes from the entry.
            fkref(18) = 7;
            continue;
        }
        if (v == Variante::teilzeit) {
            satzfuerlandladen(dezemberbundesrecht() ? 17 : a.fallkopf[2]);
            fkref(4) = a.fallkopf[4];
            fkref(5) = a.fallkopf[5];
            besoldungsindexsetzen();
        }
        for (int n = 7; n <= 16; ++n) {
            if (!gezaehlt(a.sonderzahlungsmerker, n)) continue;
            const int32_t betrag = ja7 ? a.monatsbetraege[static_cast<size_t>(n - 7)] : a.rechenspalte[static_cast<size_t>(n)];
            if (v == Variante::teilzeit) {
                if (n == 8) m17 += fest(c(10) * betrag / 100.0);
                else m18 += fest(c(7) * betrag / 100.0);
                if (n <= 9) jahresbezugsumme += static_cast<float>(betrag);
            } else {
                if (n == 8) m17 += cent(betrag);
                else m18 += cent(betrag);
            }
        }
        if (v == Variante::teilzeit) m18 += fest(c(8) * 100 * (f(9) ? tz() : 1.0));
    }
    fkref(4) = static_cast<int16_t>(schema);
    fkref(5) = static_cast<int16_t>(gruppe);
    besoldungsindexsetzen();
    // December's own lines, counted by the markers stored with December.
    const Monatsauszug dezember = monatsauszuglesen(12);
    for (int n = 7; n <= 16; ++n) {
        if (!gezaehlt(dezember.sonderzahlungsmerker, n)) continue;
        const Festkomma eigen = ja7 ? (v == Variante::teilzeit ? T(n) : M(n)) : cent(L(n));
        if (v == Variante::teilzeit) {
            if (n == 8) m17 += fest(c(10) * eigen.alsdouble() / 100.0);
            else m18 += fest(c(7) * eigen.alsdouble() / 100.0);
        } else {
            if (n == 8) m17 += eigen;
            else m18 += eigen;
        }
    }
    if (v == Variante::teilzeit) {
        m18 += m17;
        m18 += fest(c(8) * 100 * (f(9) ? tz() : 1.0));
        m18 += fest(fk(18) * c(9) * 1200 * (f(10) ? tz() : 1.0));
        const Festkomma kuerzung = fest(bundeskuerzung(static_cast<float>(m18.alsdouble())));
        T(17) = Festkomma{};
        T(18) = m18 - kuerzung;
    } else {
        m18 = fest(m18.alsdouble() * c(7) / 100.0);
        m17 = fest(m17.alsdouble() * c(10) / 100.0);
        m18 += m17;
        m18 += fest(c(8) * 1200 * (f(9) ? teil : 1.0));
        m18 += fest(fk(18) * c(9) * 1200 * (f(10) ? teil : 1.0));
        M(17) = Festkomma{};
        M(18) = m18;
    }
}

void dezemberunten(Variante v) {
    Festkomma& x17 = v == Variante::teilzeit ? T(17) : M(17);
    Festkomma& x18 = v == Variante::teilzeit ? T(18) : M(18);
    auto spaltenwert = [&](int n) { return v == Variante::teilzeit ? T(n).alsdouble() : M(n).alsdouble(); };
    const int k18 = fk(18);
    const int land = fk(2);
    const double teil = v == Variante::teilzeit ? tz() : tz() / 2.0;
    if (dezembermodus()) {
        x17 = x18 = Festkomma{};
        const double basis = f(7) ? markiertesumme(spaltenwert) : markiertesumme([](int n) { return double(L(n)); });
        x18 = fest(basis * c(7) / 100.0);
        x17 = fest((f(8) ? spaltenwert(8) : L(8)) * c(10) / 100.0);
        x18 += x17;
        x17 = Festkomma{};
        if (v == Variante::teilzeit) {
            x18 += fest(c(8) * 100 * (f(9) ? tz() : 1.0));
            x18 += fest(k18 * c(9) * 100 * (f(10) ? tz() : 1.0));
        } else {
            x18 += fest(c(8) * 100 / 2.0 * (f(9) ? tz() : 1.0));
            x18 += fest(k18 * c(9) * 100 * (f(10) ? teil : 1.0));
        }
    }
    if (allemonatemodus()) allemonateunten(v);
    if (dezembermodus() || allemonatemodus()) {
        x17 = Festkomma{};
        return;
    }
    // Fixed December amount.
    if (v == Variante::teilzeit) {
        x18 += fest(c(8) * 100 * (f(9) ? tz() : 1.0));
        if (f(10)) {
            x18 += fest(k18 * c(9) * 100 * tz());
            if (land == 14 && k18 > 2) x18 += cent((k18 - 2) * 40000);
        } else if (land == 9) {
            x18 += fest(kinderteilvoll(k18));
        } else if (land == 14) {
            x18 += fest(k18 * c(9) * 100);
            if (k18 >= 3) x18 += cent((k18 - 2) * 37444);
        } else if (land >= 0 && land <= 18) {
            x18 += fest(k18 * c(9) * 100);
        }
    } else {
        x18 += fest(c(8) * 100 * (f(9) ? teil : 1.0));
        if (f(10)) {
            x18 += fest(k18 * c(9) * 100 * teil);
            if (land == 14 && k18 > 2) x18 += cent((k18 - 2) * 37444);
        } else if (land == 9) {
            x18 += fest(kinderteilvoll(k18));
        } else if (land == 14) {
            if (k18 >= 3) x18 += cent((k18 - 2) * 37444);
        } else if (land >= 0 && land <= 18) {
            x18 += fest(k18 * c(9) * 100);
        }
    }
}

void untereVariante(Variante v) {
    Festkomma& x17 = v == Variante::teilzeit ? T(17) : M(17);
    Festkomma& x18 = v == Variante::teilzeit ? T(18) : M(18);
    auto spaltenwert = [&](int n) { return v == Variante::teilzeit ? T(n).alsdouble() : M(n).alsdouble(); };
    const double teil = v == Variante::teilzeit ? tz() : tz() / 2.0;
    const int k17 = fk(17);
    const int monat = fk(20);

    if (k17 < 7) {
        x17 = x18 = Festkomma{};
        const double basis = f(1) ? markiertesumme(spaltenwert) : markiertesumme([](int n) { return double(L(n)); });
        x17 = fest(basis * c(1) / 100.0);
        x17 += fest(c(2) * (f(2) ? spaltenwert(8) : L(8)) / 100.0);
        x17 += fest(k17 * c(3) * 100 * (f(3) ? teil : 1.0));
        x17 += fest(c(4) * 100 * (f(4) ? teil : 1.0));
    } else {
        const double anteil = v == Variante::teilzeit ? tz() : tz() / 2.0;
        x17 = teilzeitmarkiert(17) ? fest(L(17) * anteil) : cent(L(17));
    }

    const int k18 = fk(18);
    if (monat == 1) februarzahlungsetzen();
    if (monat == 2 && arbeitsjahr == 2008 && fk(4) < 10 && fk(2) != 0) {
        M(18) = fest(L(18) / 2.0 * tz());
        T(18) = fest(L(18) * static_cast<double>(tz()));
    }
    if (bundeshalbjahr() && k18 < 7) {
        // Stored months count with their paid amounts (f7) as in the December modes.
        x18 = Festkomma{};
        if (monat == halbjahreszahlmonat && imdienstzurhalbjahreszahlung()) {
            const bool ja7 = f(7);
            x18 = fest(halbjahrsumme(
                [&](const Monatsauszug& a, int n) {
                    const size_t i = static_cast<size_t>(n - 7);
                    return static_cast<double>(ja7 ? a.monatsbetraege[i] : a.rechenspalte[static_cast<size_t>(n)]);
                },
                [&](int n) { return ja7 ? spaltenwert(n) : static_cast<double>(L(n)); }, f(9) ? teil : 1.0,
                f(10) ? teil : 1.0));
        }
    } else if ((monat == 6 || monat == 11) && k18 >= 7) {
        const double anteil = v == Variante::teilzeit ? tz() : tz() / 2.0;
        x18 = teilzeitmarkiert(18) ? fest(L(18) * anteil) : cent(L(18));
    } else if (monat == 6) {
        x18 = fest(c(5) * 100 * (f(5) ? teil : 1.0) + k18 * c(6) * 100 * (f(6) ? teil : 1.0));
        if (v == Variante::teilzeit && arbeitsjahr == 2009 && fk(2) == 3 && stammwerte.stammsatzmerker == 22)
            x18 = fest(L(18) * static_cast<double>(tz()));
    } else if (monat == 11) {
        dezemberunten(v);
    }
}

}  // namespace

// --- Civil servants --------------------------------------------------------------------------------

void sonderzahlungssatzladen() { satzfuerlandladen(fk(2)); }

void sonderzahlungsmonatesummieren() {
    Rechenspalte[17] = 0;
    int zaehler = 0;
    const int schema = fk(4);
    const int gruppe = fk(5);
    const int land = fk(2);
    const int bis = stammwerte.stammsatzmerker == 22 ? 6 : 11;
    float& summe = sonderzahlungszwischenwerte[2];
    for (int monat = 1; monat <= bis; ++monat) {
        const Monatsauszug a = monatsauszuglesen(monat);
        if (a.fallkopf[2] != land) {
            summe += static_cast<float>(c(7) * a.rechenspalte[18] / 100.0);
            continue;
        }
        satzfuerlandladen(dezemberbundesrecht() ? 17 : a.fallkopf[2]);
        fkref(4) = a.fallkopf[4];
        fkref(5) = a.fallkopf[5];
        besoldungsindexsetzen();
        if (land == 12) {
            if (arbeitsjahr == 2009 && monat < 7 && a.rechenspalte[7] > 0) ++zaehler;
            continue;
        }
        for (int n = 7; n <= 16; ++n) {
            if (!gezaehlt(a.sonderzahlungsmerker, n)) continue;
            const int32_t betrag = a.rechenspalte[static_cast<size_t>(n)];
            if (n == 8) Rechenspalte[17] = cents(static_cast<float>(c(10) * betrag / 100.0) + static_cast<float>(Rechenspalte[17]));
            else summe += static_cast<float>(c(7) * betrag / 100.0);
        }
        if (a.fallkopf[18] < 7) kindermonate = static_cast<int16_t>(kindermonate + a.fallkopf[18]);
        summe += static_cast<float>(c(8) * 100);
    }
    fkref(4) = static_cast<int16_t>(schema);
    fkref(5) = static_cast<int16_t>(gruppe);
    satzfuerlandladen(land);
    besoldungsindexsetzen();
    if (land == 12 && arbeitsjahr == 2009) kindermonate = static_cast<int16_t>(zaehler);
}

void beamtensonderzahlungberechnen() {
    sonderzahlungszwischenwerte = {};
    const int k17 = fk(17);
    const int k18 = fk(18);
    const int monat = fk(20);
    int32_t& l17 = Rechenspalte[17];
    int32_t& l18 = Rechenspalte[18];

    if (k17 < 7) {
        // Line 7 counts whether marked or not; line 8 is never part of the salary base.
        float basis = static_cast<float>(L(7));
        for (int n = 9; n <= 16; ++n)
            if (gezaehlt(n)) basis += static_cast<float>(L(n));
        float teil = basis * spalte(1) / 100.0f;
        teil += spalte(2) * static_cast<float>(L(8)) / 100.0f;
        teil += static_cast<float>(k17) * spalte(3) * 100.0f;
        teil += spalte(4) * 100.0f;
        sonderzahlungszwischenwerte[0] = teil;
        l17 = cents(teil);
    } else {
        l17 = Eingabespalte[17];
    }

    l18 = 0;
    if (bundeshalbjahr() && k18 < 7) {
        if (monat == halbjahreszahlmonat && imdienstzurhalbjahreszahlung())
            l18 = zuint32(halbjahrsumme([](const Monatsauszug& a, int n) { return static_cast<double>(a.rechenspalte[static_cast<size_t>(n)]); },
                                        [](int n) { return static_cast<double>(L(n)); }, 1.0, 1.0));
    } else if (monat == 6 && k18 < 7) {
        if (stammwerte.stammsatzmerker == 22) {
            sonderzahlungsmonatesummieren();
            l18 = cents(sonderzahlungszwischenwerte[2] + static_cast<float>(l17));
        } else {
            sonderzahlungszwischenwerte[1] = (spalte(5) + static_cast<float>(k18) * spalte(6)) * 100.0f;
            l18 = cents(sonderzahlungszwischenwerte[1]);
        }
    } else if (monat == 11 && k18 < 7) {
        float& summe = sonderzahlungszwischenwerte[2];
        if (dezembermodus()) {
            summe = static_cast<float>(markiertesumme([](int n) { return double(L(n)); }) * c(7) / 100.0);
            if (gezaehlt(8)) summe += spalte(10) * static_cast<float>(L(8)) / 100.0f;
            summe += spalte(8) * 100.0f;
            summe += static_cast<float>(k18) * spalte(9) * 100.0f;
            if (fk(2) == 12 && arbeitsjahr == 2009) {
                int monate = 0;
                for (int m = 1; m <= 6; ++m)
                    if (monatsauszuglesen(m).rechenspalte[7] > 0) ++monate;
                summe = summe / 12.0f * static_cast<float>(monate);
            }
            l18 = cents(summe);
            bezugsmonatezaehlen();
            if (fk(2) == 10) l18 = cents(static_cast<float>(l18) / 12.0f * static_cast<float>(bezugsmonate));
            l17 = 0;
        }
        if (allemonatemodus()) {
            l17 = 0;
            l18 = 0;
            kindermonate = 0;
            jahresbezugsumme = 0;
            summe = 0;
            // December is taken with the pay scheme and group on screen; its stored record is
            // read, never rewritten in the middle of the calculation.
            sonderzahlungsmonatesummieren();
            if (stammwerte.stammsatzmerker == 22) {
                l18 = 0;
            } else {
                besoldungsindexsetzen();
                const Monatsauszug dezember = monatsauszuglesen(12);
                for (int n : {9, 10, 11, 12, 13, 14, 15, 16, 7}) {
                    if (!gezaehlt(n)) continue;
                    l18 = cents(static_cast<float>(l18) + spalte(7) * static_cast<float>(L(n)) / 100.0f);
                    jahresbezugsumme += static_cast<float>(dezember.rechenspalte[static_cast<size_t>(n)]);
                }
                summe += static_cast<float>(l18);
                if (gezaehlt(8)) {
                    l17 = cents(static_cast<float>(l17) + spalte(10) * static_cast<float>(L(8)) / 100.0f);
                    jahresbezugsumme += static_cast<float>(dezember.rechenspalte[8]);
                }
                if (k18 < 7) kindermonate = static_cast<int16_t>(kindermonate + k18);
                summe += static_cast<float>(l17) + spalte(8) * 100.0f + static_cast<float>(kindermonate) * spalte(9) * 100.0f;
                summe -= bundeskuerzung(summe);
                l18 = cents(summe);
                l17 = 0;
            }
        }
        if (!dezembermodus() && !allemonatemodus()) {
            l18 = cents(spalte(8) * 100.0f);
            bezugsmonatezaehlen();
            l18 = cents(static_cast<float>(l18) / 12.0f * static_cast<float>(bezugsmonate));
            l18 = cents(static_cast<float>(l18) + kinderteilvoll(k18));
        }
    }
    if ((dezembermodus() || allemonatemodus()) && k17 < 7) l17 = 0;
    Eingabespalte[17] = l17;
    Eingabespalte[18] = l18;
}

void teilzeitsonderzahlungberechnen() { untereVariante(Variante::teilzeit); }

void sonderzahlungberechnen() { untereVariante(Variante::auszahlung); }

void februarzahlungsetzen() {
    if (fk(20) != 1 || fk(2) != 4 || !teilzeitmarkiert(18) || fk(18) >= 7) return;
    T(18) = cent(L(18));
    M(18) = fest(T(18).alsdouble() / 2.0);
}

// --- Employees ---------------------------------------------------------------------------------------

namespace {

Festkomma& prozentsatz() {
    const int schema = std::clamp(fk(4), 0, 37);
    return dienstverhaeltnisprozente[static_cast<size_t>(sonderzahlungsgebiet == 1 ? 1 : 0)][static_cast<size_t>(schema)];
}

// The share of a pay group in the area record in memory, by the East switch.
Festkomma gruppenanteil(int gruppe) {
    if (gruppe < 0 || gruppe > 24) return {};
    return jahressonderzahlungspuffer.anteile[static_cast<size_t>((ostschalter == 1 ? 25 : 0) + gruppe)];
}

void bereichladen(int bereich) {
    // What is stored is used as it stands; the parameter page keeps it valid.
    if (bereich >= 1 && bereich <= 15 && jahressonderzahlungsdatei.offen()) jahressonderzahlungladen(bereich);
}

// The sum of the lines 7 to 16 a stored month marks for the special payment, from one of its
// amount columns (0 full time, 1 part time, 2 paid).
Festkomma monatsbasis(const Monatsauszug& a, int spalte) {
    Festkomma summe;
    for (int n = 7; n <= 16; ++n) {
        if (!gezaehlt(a.sonderzahlungsmerker, n)) continue;
        const size_t i = static_cast<size_t>(n - 7);
        summe += cent(spalte == 0 ? a.rechenspalte[static_cast<size_t>(n)] : spalte == 1 ? a.teilzeitbetraege[i] : a.monatsbetraege[i]);
    }
    return summe;
}

Festkomma aktuellebasis(int spalte) {
    Festkomma summe;
    for (int n = 7; n <= 16; ++n) {
        if (!gezaehlt(n)) continue;
        summe += spalte == 0 ? cent(L(n)) : spalte == 1 ? T(n) : M(n);
    }
    return summe;
}

bool tarifschema(int schema) { return (schema >= 10 && schema <= 19) || schema == 21 || schema == 23 || schema == 24; }
bool einbasismonat(int schema) { return schema == 8 || schema == 9 || schema >= 28; }

// Before 2010 some groups of these agreements had no annual special payment of this kind.
bool ohnesonderzahlung2009() {
    const int s = fk(4);
    const int g = fk(5);
    return arbeitsjahr < 2010 && (s == 11 || s == 13 || s == 16 || s == 17) && g >= 15 && g <= 18 && fk(18) < 7;
}

Festkomma anteilvon(Festkomma basis, int monate) { return basis / 12 * monate; }
Festkomma mitprozent(Festkomma anteil) { return anteil * prozentsatz() / 100; }

// The base of the July-to-September average, of the month when nothing was paid before October,
// or of the last paid month before July; marks the months it took.
Festkomma durchschnittsbasis(Monatsreihe& basen, Monatsmarken& marken) {
    const int schema = fk(4);
    if (ohnebezug == -1) {
        if (basen[10] > Festkomma{}) {
            marken[10] = -1;
            massgeblichermonat = 10;
            return basen[10];
        }
        marken[11] = -1;
        massgeblichermonat = 11;
        return basen[11];
    }
    if (schema == 21) {
        const int monat = arbeitsjahr <= 2009 ? 10 : 11;
        for (int m = 7; m <= 11; ++m) marken[static_cast<size_t>(m)] = 0;
        marken[static_cast<size_t>(monat)] = -1;
        massgeblichermonat = static_cast<int16_t>(monat);
        return basen[static_cast<size_t>(monat)];
    }
    const Festkomma summe = basen[7] + basen[8] + basen[9];
    if (summe > Festkomma{}) {
        int teiler = 0;
        for (int m = 7; m <= 9; ++m) {
            if (basen[static_cast<size_t>(m)] > Festkomma::ausganzzahl(1)) ++teiler;
            marken[static_cast<size_t>(m)] = -1;
        }
        // Three months of at most a cent each: the sum itself rather than a division by zero.
        return summe / (teiler > 0 ? teiler : 1);
    }
    for (int m = 7; m <= 9; ++m) marken[static_cast<size_t>(m)] = 0;
    for (int m = 6; m >= 1; --m) {
        if (basen[static_cast<size_t>(m)] > Festkomma{}) {
            marken[static_cast<size_t>(m)] = -1;
            return basen[static_cast<size_t>(m)];
        }
    }
    return {};
}

int septemberkinder(const Monatsauszug& september) {
    int kinder = september.fallkopf[8] - 1;
    if (kinder < 0) kinder = 0;
    if (kinder > 6) kinder -= 6;
    if (kinder > 6) kinder = 0;
    return kinder;
}

void septemberanteilkopieren(const Monatsauszug& a) {
    const int schema = a.fallkopf[4];
    if (schema < 10 || schema > 24) return;
    int gruppe = a.fallkopf[5];
    if (schema == 11 && gruppe == 17 && a.fallkopf[7] > 2) gruppe = 16;
    prozentsatz() = gruppenanteil(gruppe);
}

int massgeblichermonatermitteln() {
    if (monatsauszuglesen(9).rechenspalte[20] != 0) return 9;
    if (monatsauszuglesen(10).rechenspalte[20] != 0) return 10;
    return 11;
}

}  // namespace

void jahressonderzahlungberechnen() {
    const int schema = fk(4);
    const int land = fk(2);
    bereichladen(schema == 11 && land == 7 ? 15 : schema - 9);
    Rechenspalte[18] = 0;
    bezugsmonatezaehlen();
    // The column of the percentages follows the area: Land 3 is the Federation's West (an employee
    // there has the West switch off), Land 17 its East.
    sonderzahlungsgebiet = static_cast<int16_t>(ostschalter);
    if (land == 3) sonderzahlungsgebiet = 0;
    if (land == 17 && schema >= 29 && schema <= 31) sonderzahlungsgebiet = 1;
    if (schema >= 10 && schema <= 27) sonderzahlungskinder = 0;
    else if (fk(18) < 7) sonderzahlungskinder = static_cast<int16_t>(fk(18));
    for (int m = 7; m <= 12; ++m) {
        const size_t i = static_cast<size_t>(m);
        vollzeitbasen[i] = teilzeitbasen[i] = auszahlungsbasen[i] = Festkomma{};
        basismonate[i] = 0;
    }
    vollzeitanteil = vollzeitsonderzahlung = Festkomma{};

    if (tarifschema(schema)) {
        int kinder = 0;
        for (int m = 1; m <= 11; ++m) {
            const Monatsauszug a = monatsauszuglesen(m);
            vollzeitbasen[static_cast<size_t>(m)] = monatsbasis(a, 0);
            if (m == 9) {
                kinder = septemberkinder(a);
                septemberanteilkopieren(a);
            } else if (m >= 10 && monatsauszuglesen(m - 1).rechenspalte[7] == 0) {
                septemberanteilkopieren(a);
            }
        }
        vollzeitbasen[11] = aktuellebasis(0);
        vollzeitbasis = durchschnittsbasis(vollzeitbasen, basismonate);
        vollzeitanteil = anteilvon(vollzeitbasis, bezugsmonate);
        vollzeitsonderzahlung = mitprozent(vollzeitanteil);
        if (fk(18) == 0) {
            sonderzahlungskinder = static_cast<int16_t>(kinder);
            fkref(18) = static_cast<int16_t>(kinder);
        }
        Rechenspalte[18] = zuint32(vollzeitsonderzahlung);
        if (ohnesonderzahlung2009()) Rechenspalte[18] = 0;
    } else if (schema == 20) {
        prozentsatz() = gruppenanteil(fk(5));
        for (int m = 1; m <= 10; ++m) {
            const Monatsauszug a = monatsauszuglesen(m);
            vollzeitbasen[static_cast<size_t>(m)] = cent(static_cast<int64_t>(a.rechenspalte[7]) + a.rechenspalte[8]);
        }
        vollzeitbasen[11] = cent(static_cast<int64_t>(L(7)) + L(8));
        vollzeitbasis = vollzeitbasen[11];
        vollzeitanteil = anteilvon(vollzeitbasis, bezugsmonate);
        vollzeitsonderzahlung = mitprozent(vollzeitanteil);
        if (fk(17) != 0) Rechenspalte[17] = Eingabespalte[17];
        basismonate[11] = -1;
        Rechenspalte[18] = zuint32(vollzeitsonderzahlung);
        T(18) = M(18) = cent(Rechenspalte[18]);
    } else if (schema == 22) {
        for (int m = 1; m <= 10; ++m) vollzeitbasen[static_cast<size_t>(m)] = monatsbasis(monatsauszuglesen(m), 0);
        vollzeitbasen[11] = aktuellebasis(0);
        for (int m = 7; m <= 11; ++m) basismonate[static_cast<size_t>(m)] = auszahlungsbasismonate[static_cast<size_t>(m)] = 0;
        massgeblichermonat = vollzeitbasen[10] > Festkomma{} ? 10 : 11;
        basismonate[static_cast<size_t>(massgeblichermonat)] = -1;
        vollzeitbasis = vollzeitbasen[static_cast<size_t>(massgeblichermonat)];
        bereichladen(13);
        prozentsatz() = gruppenanteil(fk(5));
        vollzeitanteil = anteilvon(vollzeitbasis, bezugsmonate);
        vollzeitsonderzahlung = mitprozent(vollzeitanteil);
        Rechenspalte[18] = zuint32(vollzeitsonderzahlung);
    } else if (einbasismonat(schema)) {
        massgeblichermonat = static_cast<int16_t>(massgeblichermonatermitteln());
        basismonate[static_cast<size_t>(massgeblichermonat)] = -1;
        auszahlungsbasismonate[static_cast<size_t>(massgeblichermonat)] = -1;
        vollzeitbasen[11] = aktuellebasis(0);
        for (int m = 1; m <= 10; ++m) vollzeitbasen[static_cast<size_t>(m)] = monatsbasis(monatsauszuglesen(m), 0);
        vollzeitbasis = vollzeitbasen[static_cast<size_t>(massgeblichermonat)];
        vollzeitanteil = anteilvon(vollzeitbasis, bezugsmonate);
        vollzeitsonderzahlung = mitprozent(vollzeitanteil);
        Rechenspalte[18] = zuint32(vollzeitsonderzahlung + kinderbetrag * sonderzahlungskinder);
    }
}

void teilzeitjahressonderzahlungberechnen() {
    const int schema = fk(4);
    if (schema == 20) {
        // Trainees are paid the full-time amount; the proration cleared the part-time column
        // before calling here, so it is set again rather than lost.
        T(18) = cent(L(18));
        return;
    }
    T(18) = Festkomma{};
    teilzeitanteil = teilzeitsonderzahlung = Festkomma{};
    if (tarifschema(schema)) {
        for (int m = 1; m <= 11; ++m) teilzeitbasen[static_cast<size_t>(m)] = monatsbasis(monatsauszuglesen(m), 1);
        teilzeitbasen[11] = aktuellebasis(1);
        teilzeitbasis = durchschnittsbasis(teilzeitbasen, basismonate);
        teilzeitanteil = anteilvon(teilzeitbasis, bezugsmonate);
        teilzeitsonderzahlung = mitprozent(teilzeitanteil);
        T(18) = ohnesonderzahlung2009() ? Festkomma{} : teilzeitsonderzahlung;
    } else if (schema == 22) {
        for (int m = 1; m <= 10; ++m) teilzeitbasen[static_cast<size_t>(m)] = monatsbasis(monatsauszuglesen(m), 1);
        teilzeitbasen[11] = aktuellebasis(1);
        const int monat = teilzeitbasen[10] > Festkomma{} ? 10 : 11;
        teilzeitbasis = teilzeitbasen[static_cast<size_t>(monat)];
        teilzeitanteil = anteilvon(teilzeitbasis, bezugsmonate);
        teilzeitsonderzahlung = mitprozent(teilzeitanteil);
        T(18) = teilzeitsonderzahlung;
    } else if (einbasismonat(schema)) {
        for (int m = 1; m <= 10; ++m) teilzeitbasen[static_cast<size_t>(m)] = monatsbasis(monatsauszuglesen(m), 1);
        teilzeitbasen[11] = aktuellebasis(1);
        teilzeitbasis = teilzeitbasen[static_cast<size_t>(std::clamp<int>(massgeblichermonat, 1, 12))];
        teilzeitanteil = anteilvon(teilzeitbasis, bezugsmonate);
        teilzeitsonderzahlung = mitprozent(teilzeitanteil);
        T(18) = teilzeitsonderzahlung + fest((kinderbetrag * sonderzahlungskinder).alsdouble() * tz());
    }
}

void jahressonderzahlungtatsaechlichberechnen() {
    const int schema = fk(4);
    constexpr int tage[] = {31, 31, 30, 31};  // July to October
    for (int m = 7; m <= 10; ++m)
        if (teilzeitbasen[static_cast<size_t>(m)] == Festkomma{}) fehltage[static_cast<size_t>(m - 1)] = static_cast<int16_t>(tage[m - 7]);
    fehltage[11] = static_cast<int16_t>(fehltage[6] + fehltage[7] + fehltage[8]);
    auszahlungsanteil = auszahlungssonderzahlung = Festkomma{};

    if (tarifschema(schema)) {
        auszahlungsmonate = 1;
        // November is the month being computed: it counts with what it pays now, not with what its
        // stored record paid on the run before.
        for (int m = 1; m <= 11; ++m) {
            auszahlungsbasen[static_cast<size_t>(m)] = m == 11 ? aktuellebasis(2) : monatsbasis(monatsauszuglesen(m), 2);
            if (auszahlungsbasen[static_cast<size_t>(m)] > Festkomma{}) ++auszahlungsmonate;
        }
        const Festkomma summe = auszahlungsbasen[7] + auszahlungsbasen[8] + auszahlungsbasen[9];
        Festkomma basis;
        if (ohnebezug == -1) {
            const int monat = fehltage[9] == 0 ? 10 : 11;
            auszahlungsbasismonate[static_cast<size_t>(monat)] = -1;
            basis = auszahlungsbasen[static_cast<size_t>(monat)];
        } else {
            if (fk(22) > 1) fehltage[11] = 0;
            const int d = fehltage[11];
            if (d >= 63) {
                for (int m = 7; m <= 9; ++m) auszahlungsbasismonate[static_cast<size_t>(m)] = 0;
                for (int m = 6; m >= 1; --m) {
                    if (auszahlungsbasen[static_cast<size_t>(m)] > Festkomma{}) {
                        auszahlungsbasismonate[static_cast<size_t>(m)] = -1;
                        basis = auszahlungsbasen[static_cast<size_t>(m)];
                        break;
                    }
                }
            } else {
                if (d == 62) basis = summe;
                // The missing days filled with the average daily pay of the quarter.
                else if (d >= 1) basis = summe / (92 - d) * Festkomma::ausroh(306700);
                else basis = summe / 3;
                for (int m = 7; m <= 9; ++m) auszahlungsbasismonate[static_cast<size_t>(m)] = -1;
            }
        }
        if (schema == 21) {
            const int monat = arbeitsjahr <= 2009 ? 10 : 11;
            for (int m = 1; m <= 11; ++m) auszahlungsbasismonate[static_cast<size_t>(m)] = 0;
            auszahlungsbasismonate[static_cast<size_t>(monat)] = -1;
            basis = auszahlungsbasen[static_cast<size_t>(monat)];
        }
        auszahlungsbasis = basis;
        auszahlungsanteil = anteilvon(basis, auszahlungsmonate);
        auszahlungssonderzahlung = mitprozent(auszahlungsanteil);
        M(18) = ohnesonderzahlung2009() ? Festkomma{} : auszahlungssonderzahlung;
    } else if (einbasismonat(schema)) {
        auszahlungsbasen[11] = aktuellebasis(2);
        auszahlungsmonate = 2;
        for (int m = 1; m <= 10; ++m) {
            auszahlungsbasen[static_cast<size_t>(m)] = monatsbasis(monatsauszuglesen(m), 2);
            if (auszahlungsbasen[static_cast<size_t>(m)] > Festkomma{}) ++auszahlungsmonate;
        }
        auszahlungsbasis = auszahlungsbasen[static_cast<size_t>(std::clamp<int>(massgeblichermonat, 1, 12))];
        auszahlungsanteil = anteilvon(auszahlungsbasis, auszahlungsmonate);
        auszahlungssonderzahlung = mitprozent(auszahlungsanteil);
        M(18) = auszahlungssonderzahlung + fest((kinderbetrag * sonderzahlungskinder).alsdouble() * tz());
    } else if (schema == 22) {
        M(18) = T(18);
    }
}

void atzsonderzahlungberechnen() {
    sonderzahlungsgebiet = static_cast<int16_t>(fk(2) == 3 ? 0 : ostschalter);
    Festkomma& zelle = variantenzelle(5, 11);
    zelle = Festkomma{};
    const int schema = fk(4);
    if (schema == 25) {
        zelle = cent(L(18));
    } else if (schema != 26 && schema != 27) {
        const Monatsauszug august = monatsauszuglesen(8);
        Festkomma summe;
        for (int n = 7; n <= 15; ++n)
            if (gezaehlt(n)) summe += cent(august.teilzeitbetraege[static_cast<size_t>(n - 7)]);
        zelle = mitprozent(summe) + kinderbetrag * fk(18);
    }
}

}  // namespace soldara
