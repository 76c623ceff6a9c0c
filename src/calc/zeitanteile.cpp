#include "calc/zeitanteile.h"

#include <array>
#include <cassert>

#include "calc/besoldungsindex.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sonderzahlung.h"
#include "common/arbeitsstand.h"

namespace soldara {

namespace {

int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }
int32_t zeile(int n) { return Rechenspalte[static_cast<size_t>(n)]; }
int32_t eingabe(int n) { return Eingabespalte[static_cast<size_t>(n)]; }
Festkomma& t(int n) { return teilzeitbetraege[static_cast<size_t>(n - 7)]; }
Festkomma& m(int n) { return monatsbetraege[static_cast<size_t>(n - 7)]; }
bool markiert(int n) { return teilzeitmerker[static_cast<size_t>(n - 7)] == -1; }
// Each variant of step 3 reads this marker its own way: outside partial retirement 1 mostly asks
// for the day factor, for employees in partial retirement a value below 5 halves the line.
int atz(int n) { return atzmerker[static_cast<size_t>(n - 7)]; }

Festkomma betrag(int64_t cent) { return Festkomma::ausganzzahl(cent); }
// An amount at a single-precision factor, through double as the rule is given. At a factor of
// exactly 1 that round trip gives the amount back (its error stays below a quarter of a
// ten-thousandth up to 2^50 of them), so a full month skips it.
Festkomma malfaktor(float faktor, Festkomma x) {
    constexpr int64_t exakt = int64_t{1} << 50;
    if (faktor == 1.0f && x.roh() > -exakt && x.roh() < exakt) return x;
    return Festkomma::ausdouble(static_cast<double>(faktor) * x.alsdouble());
}
Festkomma P(Festkomma x) { return malfaktor(teilzeitfaktor, x); }
Festkomma D(Festkomma x) { return malfaktor(tagefaktor, x); }
Festkomma halb(Festkomma x) { return Festkomma::ausdouble(x.alsdouble() / 2.0); }
Festkomma ganz(int64_t cent) { return Festkomma::ausganzzahl(cent); }

// Line n at the part-time factor when it is marked, else in full.
Festkomma anteil(int n) { return markiert(n) ? P(betrag(zeile(n))) : betrag(zeile(n)); }

// The comparison is exact, so a factor above 1 is not full time either and takes the prorating
// branches.
bool teilzeitvoll() { return teilzeitfaktor == 1.0f; }

// The sum of amounts already rounded to whole cents: rounding each partial sum again, as the rule
// is written, would give it unchanged.
Festkomma ganzecentsumme(const std::array<Festkomma, 13>& betraege) {
    Festkomma summe;
    for (Festkomma b : betraege) {
        // Callers must have rounded the whole array first; a fraction left over would slip into
        // the total.
        assert(b.nachkomma() == 0);
        summe += b;
    }
    return summe;
}

// Carried rounding of the part-time amounts 11 to 19: the remainder carries ten times the dropped
// fraction, further decimals included.
void teilzeituebertragrunden() {
    Festkomma rest;
    const Festkomma vier = Festkomma::ausganzzahl(4);
    const Festkomma fuenf = Festkomma::ausganzzahl(5);
    for (int n = 11; n <= 19; ++n) {
        // A whole cent adds nothing to the remainder, which never exceeds 5 between lines, and
        // keeps its value: most lines of a month are whole cents.
        if (t(n).nachkomma() == 0) continue;
        const int64_t ganzteil = t(n).ganzzahl();
        const Festkomma d = (t(n) - ganz(ganzteil)) * 10;
        rest += d;
        // Three amounts of 10.4 show the carry: the first leaves a remainder of 4 and goes down to
        // 10, the second raises it to 8 and goes up to 11, leaving -2, the third brings it to 2
        // and goes down to 10. The sum is 31 for an exact 31.2.
        if ((rest > vier && d > vier) || rest > fuenf) {
            t(n) = ganz(ganzteil + 1);
            rest -= Festkomma::ausganzzahl(10);
        } else {
            t(n) = ganz(ganzteil);
        }
    }
}

void stufe1teilzeit() {
    const int schema = fk(4);
    // Line 7.
    t(7) = erstedezimalerunden(anteil(7));

    // Line 8 and the family share.
    familienanteilregel = 0;
    const Festkomma L = betrag(tarifwerte[15]);
    if (!markiert(8)) {
        t(8) = schema == 27 ? Festkomma{} : betrag(zeile(8));
    } else {
        const bool familienschema = schema <= 4 || (schema >= 6 && schema <= 9) || (schema >= 28 && schema <= 32);
        if (familienschema && fk(8) >= 1 && fk(8) <= 13) {
            if (fk(21) == 3) {
                t(8) = P(betrag(zeile(8)));
            } else {
                auto familienanteil = [&] {
                    t(8) = P(L) + (betrag(zeile(8)) - L);
                    familienanteilregel = 1;
                };
                switch (fk(3)) {
                case 1: familienanteil(); break;
                case 2:
                    // The limit lies just under one half, so a single-precision factor that falls
                    // slightly short of 0.5 still counts as half.
                    if (teilzeitfaktor > 0.499999f) familienanteil();
                    else t(8) = P(betrag(zeile(8)));
                    break;
                case 3:
                    if (teilzeitfaktor <= 0.49999f) {
                        t(8) = P(betrag(eingabe(8)));
                        familienanteilregel = 1;
                    } else {
                        t(8) = P(betrag(zeile(8)));
                    }
                    break;
                default: t(8) = P(betrag(zeile(8))); break;
                }
            }
            // Land 11 pays a child part of the allowance unreduced from 2009.
            if (fk(2) == 11 && schema <= 4 && arbeitsjahr >= 2009) {
                int64_t v = 0;
                if (fk(8) >= 2 && fk(8) <= 7) v = 546 * (fk(8) - 1);
                else if (fk(8) >= 8 && fk(8) <= 13) v = 546 * (fk(8) - 7);
                // Gives back what the factor takes from v: code 4 makes v = 546 * 3 = 1638, and at
                // factor 0.5 another 819 is added. Codes 8 to 13 count from 7, so 8 again means
                // one times 546.
                t(8) = t(8) + ganz(v) - Festkomma::ausdouble(static_cast<double>(v) * teilzeitfaktor);
            }
        } else {
            t(8) = P(betrag(zeile(8)));
        }
    }
    t(8) = erstedezimalerunden(t(8));

    // Lines 9 to 14.
    for (int n = 9; n <= 14; ++n) t(n) = anteil(n);
    t(9) = erstedezimalerunden(t(9));
    t(10) = erstedezimalerunden(t(10));

    // Overtime and time surcharges are paid as worked.
    for (int n = 15; n <= 16; ++n) {
        t(n) = betrag(zeile(n));
        m(n) = betrag(zeile(n));
    }

    // Lines 17 and 18: one-off and special payments.
    t(17) = Festkomma{};
    t(18) = Festkomma{};
    if (schema <= 7) {
        if (teilzeitvoll()) {
            t(17) = betrag(zeile(17));
            t(18) = betrag(zeile(18));
        } else if (!beamtensonderzahlunggerechnet) {
            t(17) = anteil(17);
            t(18) = anteil(18);
        } else {
            besoldungsindexsetzen();
            teilzeitsonderzahlungberechnen();
            // The one-off payment is prorated here only if the special-payment record asks for it
            // at index 3; otherwise the value left by the calls above stands.
            if (fk(17) < 7 && einmalzahlungsbetrag > 0 && sonderzahlungssatzpuffer.teilzeitkuerzung[3] == 1)
                t(17) = P(betrag(einmalzahlungsbetrag));
        }
        if (schema <= 5 && arbeitsjahr == 2009 && fk(17) < 7 && (fk(2) == 3 || fk(2) == 17)) {
            t(17) = fk(20) == 0 ? anteil(17) : Festkomma{};
        }
        if (fk(17) == 7) t(17) = markiert(17) ? P(betrag(zeile(17))) : betrag(eingabe(17));
        if (fk(18) == 7) t(18) = markiert(18) ? P(betrag(zeile(18))) : betrag(eingabe(18));
    } else if (schema == 25) {
        t(17) = anteil(17);
        t(18) = anteil(18);
    } else if (schema == 27) {
        Rechenspalte[18] = 0;
    } else {
        t(17) = anteil(17);
        if (fk(20) == 10) {
            // Scheme 22 marks an entered special payment with 1, the other schemes of this branch
            // with 7.
            const bool eingabe18 = schema == 22 ? fk(18) == 1 : fk(18) == 7;
            if (eingabe18) t(18) = markiert(18) ? P(betrag(eingabe(18))) : betrag(eingabe(18));
            else teilzeitjahressonderzahlungberechnen();
        }
    }
    if (fk(18) == 7) t(18) = anteil(18);
    t(18) = erstedezimalerunden(t(18));

    t(19) = anteil(19);
    teilzeituebertragrunden();
}

void stufe2summen() {
    int64_t summe = 0;
    for (int n = 7; n <= 19; ++n) summe += zeile(n);
    Rechenspalte[20] = zuint32(Festkomma::ausganzzahl(summe));
    if (teilzeitvoll()) {
        Rechenspalte[21] = Rechenspalte[20];
    } else {
        // A factor of zero makes the total zero, even if unmarked lines kept their full amounts.
        Rechenspalte[21] = teilzeitfaktor > 0 ? zuint32(ganzecentsumme(teilzeitbetraege)) : 0;
    }
}

void stufe3ausserhalbatz() {
    const int schema = fk(4);
    // The day factor works on the part-time share, so both multiply: 300000 at 0.5 and 0.5 gives
    // 75000.
    for (int n = 7; n <= 17; ++n) m(n) = atz(n) == 1 ? D(t(n)) : t(n);
    if (schema <= 7) {
        if (fk(21) == 3) m(18) = t(18);
        else m(18) = atz(18) == 1 ? D(t(18)) : t(18);
    } else if (schema == 25) {
        m(18) = atz(18) == 1 ? D(t(18)) : t(18);
    } else if (schema == 27) {
        Rechenspalte[18] = 0;
    } else if (fk(20) == 10) {
        if (fk(18) == 7) {
            // Starts again from the entry and applies both factors in one product, so no rounding
            // falls between them.
            m(18) = atz(18) == 1 ? Festkomma::ausdouble(static_cast<double>(eingabe(18)) * teilzeitfaktor * tagefaktor)
                                 : t(18);
        } else {
            jahressonderzahlungtatsaechlichberechnen();
        }
    } else {
        // Any marker other than 0 counts here, while the other lines ask for exactly 1.
        m(18) = atz(18) != 0 ? D(t(18)) : t(18);
    }
    m(19) = atz(19) == 1 ? D(t(19)) : t(19);
}

void stufe3atzangestellte() {
    const Festkomma L = betrag(tarifwerte[15]);
    m(7) = atz(7) < 5 ? halb(t(7)) : t(7);
    if (fk(8) >= 1 && fk(8) <= 10) {
        switch (fk(3)) {
        case 1: case 3:
            if (teilzeitfaktor < 1.0f) {
                m(8) = D(t(8));
            } else {
                // The day factor touches only L: with t(8) at 25000, L at 12000 and a day factor
                // of 0.5 the result is 13000 + 6000 = 19000.
                m(8) = (t(8) - P(L)) + D(L);
                familienanteilregel = 1;
            }
            break;
        case 2:
            // Above full time the rule of a reduced post applies as well: the family share is
            // then prorated with the others rather than keeping an earlier value.
            if (teilzeitfaktor != 1.0f) {
                // L is put back in full before both factors apply: 19000 with L at 12000 and both
                // factors at 0.5 gives (13000 + 12000) * 0.25 = 6250.
                m(8) = Festkomma::ausdouble(((t(8) - P(L)).alsdouble() + L.alsdouble()) * teilzeitfaktor * tagefaktor);
            } else {
                m(8) = (t(8) - L) + halb(L);
            }
            break;
        default: m(8) = D(t(8)); break;
        }
    } else {
        m(8) = D(t(8));
    }
    for (int n = 9; n <= 17; ++n) m(n) = atz(n) < 5 ? halb(t(n)) : t(n);
    if (fk(20) == 10) {
        if (fk(18) == 7) m(18) = t(18);
        else jahressonderzahlungtatsaechlichberechnen();
    } else {
        m(18) = Festkomma{};
    }
    m(19) = atz(19) < 5 ? halb(t(19)) : t(19);
}

void stufe3atzbeamte() {
    const Festkomma L = betrag(tarifwerte[15]);
    m(7) = atz(7) == 1 ? D(t(7)) : t(7);
    if (fk(8) >= 1 && fk(8) <= 10) {
        auto familienanteil = [&] {
            m(8) = (t(8) - L) + D(L);
            familienanteilregel = 1;
        };
        switch (fk(3)) {
        case 1: familienanteil(); break;
        case 2:
            if (teilzeitfaktor > 0.499999f) familienanteil();
            else m(8) = D(t(8));
            break;
        default: m(8) = D(t(8)); break;
        }
    } else {
        m(8) = D(t(8));
    }
    for (int n : {9, 10, 11, 12, 13, 14, 16}) m(n) = atz(n) == 1 ? D(t(n)) : t(n);
    // Halved whatever its marker says, and taken from the line itself.
    m(15) = halb(betrag(zeile(15)));
    m(17) = atz(17) == 0 ? t(17) : halb(t(17));
    if (fk(18) == 7) {
        if (markiert(18)) {
            m(18) = halb(t(18));
            if (fk(20) == 1 && fk(2) == 4) {
                // In this case the marked entry is paid in full, so the share is reset along with
                // the month amount.
                t(18) = betrag(zeile(18));
                m(18) = t(18);
            }
        } else {
            m(18) = t(18);
        }
    } else if (beamtensonderzahlunggerechnet) {
        besoldungsindexsetzen();
        sonderzahlungberechnen();
        if (fk(17) < 7 && einmalzahlungsbetrag > 0) m(17) = D(t(17));
    } else {
        m(18) = markiert(18) ? halb(t(18)) : t(18);
    }
    m(19) = atz(19) == 1 ? D(t(19)) : t(19);
}

}  // namespace

Festkomma erstedezimalerunden(Festkomma x) { return Festkomma::ausganzzahl(rundenerstedezimale(x)); }

// Carries the remainder from one amount to the next, so their order affects the result. Unlike the
// carry of step 1 it counts only the first decimal: a first amount of 10.49 adds 4 and goes down
// to 10, where step 1 adds 4.9 and goes up to 11.
void uebertragrunden(Festkomma* betraege, int anzahl) {
    int64_t rest = 0;
    for (int i = 0; i < anzahl; ++i) {
        Festkomma& b = betraege[i];
        const int64_t ganzteil = b.ganzzahl();
        const int64_t bruch = b.roh() - ganzteil * Festkomma::skala;
        if (bruch == 0) continue;  // as above: a whole cent changes neither itself nor the remainder
        const int64_t d = bruch / 1000;  // first decimal of the exact value
        rest += d;
        if ((rest > 4 && d > 4) || rest > 5) {
            b = Festkomma::ausganzzahl(ganzteil + 1);
            rest -= 10;
        } else {
            b = Festkomma::ausganzzahl(ganzteil);
        }
    }
}

void zeitanteilebilden() {
    stufe1teilzeit();
    stufe2summen();

    if (fk(4) == 27) m(8) = Festkomma{};
    const bool altersteilzeit = fk(22) == 2 || fk(22) == 3;
    if (!altersteilzeit) stufe3ausserhalbatz();
    else if (fk(4) >= 8) stufe3atzangestellte();
    else stufe3atzbeamte();

    uebertragrunden(monatsbetraege.data(), 13);

    Rechenspalte[22] = zuint32(ganzecentsumme(monatsbetraege));
    for (int n = 7; n <= 19; ++n) ergebnisspalte[static_cast<size_t>(n)] = m(n);
    Rechenspalte[46] = 0;
}

}  // namespace soldara
