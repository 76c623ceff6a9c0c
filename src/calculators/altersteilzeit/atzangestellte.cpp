// The employees' month of part-time retirement: the comparison runs of the part-time retirement
// act and of the collective agreement side by side in the variant table, the month's top-up, and
// the employer's additional pension contribution with the reimbursement claims.

#include <algorithm>
#include <array>

#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sonderzahlung.h"
#include "calculators/altersteilzeit/altersteilzeit.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"

namespace soldara {

namespace {

Festkomma& V(int spalte, int zeile) { return variantenzelle(spalte, zeile); }
int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }
Festkomma cent(int64_t betrag) { return Festkomma::ausganzzahl(betrag); }
Festkomma& erg(int zeile) { return ergebnisspalte[static_cast<size_t>(zeile)]; }
Festkomma mal(Festkomma x, double faktor) { return Festkomma::ausdouble(x.alsdouble() * faktor); }
int32_t ganz(Festkomma x) { return static_cast<int32_t>(rundengerade(x)); }

constexpr int32_t einmalzahlungsgrenze = 15000;  // cents: smaller full-time one-time payments count not

// Half of an amount, a half of the last place to the even neighbour.
Festkomma halb(Festkomma x) {
    const int64_t roh = x.roh();
    int64_t q = roh / 2;
    if (roh % 2 != 0 && q % 2 != 0) q += roh > 0 ? 1 : -1;
    return Festkomma::ausroh(q);
}

// An amount in euros to whole cents: up from half a cent.
Festkomma eurorunden(Festkomma x) {
    const int64_t roh = x.roh();
    return Festkomma::ausroh((roh / 100 + (roh % 100 > 49 ? 1 : 0)) * 100);
}

// An amount in cents to whole cents by its first decimal: up from five tenths.
Festkomma zehntelrunden(Festkomma x) {
    const int64_t ziffer = rundengerade(x * 10) % 10;
    return cent(abschneiden(x) + (ziffer > 4 ? 1 : 0));
}

// Which categories (A-F = 0-5, a-g = 6-12) a comparison column counts.
bool in(int kategorie, std::initializer_list<int> kategorien) {
    return std::find(kategorien.begin(), kategorien.end(), kategorie) != kategorien.end();
}

void spalteaus(int ziel, int quelle, std::initializer_list<int> kategorien) {
    for (int r = 0; r <= 12; ++r) {
        const int k = atzmerker[static_cast<size_t>(r)];
        if (k < 0 || k > 12) continue;
        V(ziel, r) = in(k, kategorien) ? V(quelle, r) : Festkomma{};
    }
}

// The share of the family supplement (sheet row 8) for the agreements whose supplement follows
// the civil servants' rules on the married couple's part.
void familienanteil() {
    const int k = atzmerker[1];
    const int schema = fk(4);
    if (k < 0 || k > 12) return;
    if (k >= 6) {
        V(3, 1) = schema == 27 ? Festkomma{} : V(1, 1);
        return;
    }
    if ((schema >= 10 && schema <= 27) || (schema >= 33 && schema <= 36)) {
        V(3, 1) = teilzeitmerker[1] == -1 ? mal(V(1, 1), static_cast<double>(tagefaktor)) : V(1, 1);
        return;
    }
    if (!(schema == 8 || schema == 9 || (schema >= 28 && schema <= 32))) return;
    if (fk(8) < 1 || fk(8) > 10) {
        V(3, 1) = k < 5 ? halb(V(1, 1)) : V(1, 1);
        return;
    }
    const Festkomma basis = cent(tarifwerte[15]);
    const double p = static_cast<double>(teilzeitfaktor);
    const double d = static_cast<double>(tagefaktor);
    switch (fk(3)) {
        case 0:
        case 3: V(3, 1) = halb(V(1, 1)); break;
        case 1: V(3, 1) = p == 1.0 ? V(1, 1) - halb(basis) : halb(V(1, 1)); break;
        case 2:
            if (p < 1.0) {
                const Festkomma pb = mal(basis, p);
                V(3, 1) = mal(teilzeitbetraege[1] - pb, p * d) + mal(pb, d);
            } else {
                V(3, 1) = teilzeitbetraege[1] - basis + halb(basis);
            }
            break;
        default: break;
    }
}

}  // namespace

void atzanteileverteilen() {
    const int art = fk(22);
    auto kat = [](int r) { return static_cast<int>(atzmerker[static_cast<size_t>(r)]); };
    for (int r = 0; r <= 12; ++r) V(1, r) = teilzeitbetraege[static_cast<size_t>(r)];
    if (rueckrechnungsmodus == 1) V(1, 0) = cent(Rechenspalte[21]);
    for (int r = 0; r <= 12; ++r) {
        const int k = kat(r);
        if (k < 0 || k > 12) continue;
        V(2, r) = Festkomma::ausganzzahl(k > 5 ? 10000 : 5000);
        if (k == 12 && art == 3) V(2, r) = Festkomma{};
    }
    // Sheet row 7, the basic pay.
    if (const int k = kat(0); k >= 0 && k <= 5) {
        V(3, 0) = halb(V(1, 0));
    } else if (k >= 6 && k <= 11) {
        V(3, 0) = art == 2 ? V(1, 0) : Festkomma{};
    } else if (k == 12) {
        if (art == 2) V(3, 0) = V(1, 0) = Festkomma{};
        else if (art == 3) V(3, 0) = V(1, 0);
    }
    familienanteil();
    // Sheet rows 9 to 19: paid in full in the working phase, nothing in the release phase for
    // the kinds of pay earned by the work itself.
    if (art == 2 || art == 3) {
        for (int r = 2; r <= 12; ++r) {
            const int k = kat(r);
            if (k < 0 || k > 12) continue;
            if (k <= 5) V(3, r) = halb(V(1, r));
            else if (k == 12) { V(3, r) = Festkomma{}; if (art == 2) V(1, r) = Festkomma{}; }
            else if (art == 2) V(3, r) = V(1, r);
            else { V(3, r) = Festkomma{}; if (k != 10) V(1, r) = Festkomma{}; }
        }
    }
    if (fk(18) < 7) V(3, 11) = monatsbetraege[11];
    // Whole cents, the tenths carried so that halved lines add up to the whole.
    int64_t rest = 0;
    for (int r = 0; r <= 12; ++r) {
        const int64_t ziffer = rundengerade(V(3, r) * 10) % 10;
        rest += ziffer;
        if ((ziffer > 4 && rest > 4) || rest > 5) {
            V(3, r) = cent(abschneiden(V(3, r)) + 1);
            rest -= 10;
        } else {
            V(3, r) = cent(abschneiden(V(3, r)));
        }
    }
    const bool november = fk(20) == 10;
    spalteaus(4, 3, {0, 3, 6, 9});
    spalteaus(5, 1, {0, 1, 2, 6, 7, 8});
    if (november && fk(18) < 7) atzsonderzahlungberechnen();
    spalteaus(6, 3, {0, 1, 2, 6, 7, 8});
    spalteaus(7, 3, {0, 1, 3, 6, 7, 9});
    spalteaus(8, 1, {0, 1, 2, 4, 6, 7, 8, 10});
    for (int r = 0; r <= 12; ++r)
        if (kat(r) == 12 && art == 3) V(8, r) = V(1, r);
    if (november) {
        if (fk(18) < 7) atzsonderzahlungberechnen();
        V(8, 11) = V(5, 11);
    }
    spalteaus(9, 3, {0, 1, 2, 4, 6, 7, 8, 10});
    for (int c : {1, 3, 4, 5, 6, 7, 8, 9}) {
        V(c, 13) = Festkomma{};
        for (int r = 0; r <= 12; ++r) V(c, 13) += V(c, r);
    }
}

namespace {

void schritt(const std::function<void()>& dienst) { dienstaufrufen(dienst); }
void zvk() { schritt(rechendienste.zvkberechnen); }
void steuer() { schritt(rechendienste.steuerberechnen); }
void sv() { schritt(rechendienste.svberechnen); }
void zvkanteil() { schritt(rechendienste.zvkanteilberechnen); }

void laden(int c) {
    variantenspalte = static_cast<int16_t>(c);
    for (int r = 0; r <= 12; ++r) erg(7 + r) = V(c, r);
    erg(22) = V(c, 13);
    erg(24) = cent(int64_t{Rechenspalte[24]} + Rechenspalte[47]);
}

void grundwerteuebernehmen(int c) {
    V(c, 14) = erg(24);
    V(c, 16) = cent(zvkzeilen[7]);
    V(c, 17) = erg(31);
    V(c, 18) = cent(zvkzeilen[15]);
    V(c, 19) = cent(zvkzeilen[18]);
    V(c, 37) = erg(26);
}

void variantenspalteuebernehmen() {
    const int c = variantenspalte;
    grundwerteuebernehmen(c);
    V(c, 15) = erg(23);
    V(c, 20) = cent(steuerzeilen[7]);
    V(c, 21) = cent(svzeilen[17]);
    V(c, 23) = erg(33);
    if (c > 7) erg(41) = Festkomma{};
    for (int r = 24; r <= 30; ++r) V(c, r) = erg(11 + r);
    Festkomma netto = V(c, 37);
    if (c == 5 || c == 8) {
        for (int r = 22; r <= 29; ++r) netto += V(c, r);
    } else {
        netto += V(c, 13);
        for (int r = 23; r <= 30; ++r) netto += V(c, r);
    }
    V(c, 31) = netto;
}

void volllauf() {
    zvk();
    steuer();
    sv();
    zvkanteil();
    variantenspalteuebernehmen();
}

// The 20 % bases: contributions only, the liable pay of the part-time month.
void zuschlagslauf(int c, double satz) {
    laden(c);
    zvk();
    sv();
    grundwerteuebernehmen(c);
    V(c, 20) = Festkomma{};
    V(c, 21) = cent(int64_t{svzeilen[6]} - svzeilen[3] - svzeilen[27]);
    V(c, 22) = V(c, 21);
    V(c, 32) = mal(V(c, 22), satz);
}

// The flat-rate full-time nets are taxed by the 2008 tariff, without pension allowances.
void pauschalsteuer() {
    const int16_t rentenbeginn = Fallkopf[31];
    const int jahr = arbeitsjahr;
    Fallkopf[31] = 0;
    arbeitsjahr = 2008;
    steuer();
    Fallkopf[31] = rentenbeginn;
    arbeitsjahr = jahr;
}

void mindestnettos(int c) {
    variantenspalteuebernehmen();
    V(c, 30) = Festkomma{};
    V(c, 33) = ganzcentrunden(mal(V(c, 31), 0.7));
    V(c, 34) = ganzcentrunden(Festkomma::ausdouble(V(c, 33).alsdouble() / 70.0 * atzaufstockungangestellte));
}

// The variant runs take the insurance of the part-time month without the kinds that depend on
// the full pay: a rate code instead of a fixed one, contributions instead of subsidies.
void versicherungscodesaendern() {
    int16_t& kv = Fallkopf[37];
    if (kv >= 122) kv = 50;
    else if (kv % 2 != 0) kv = static_cast<int16_t>(kv - 1);
    int16_t& pv = Fallkopf[38];
    if (pv == 1) pv = 0;
    else if (pv == 3) pv = 2;
    else if (pv > 4) pv = 0;
    if (Fallkopf[39] > 0) Fallkopf[39] = 0;
}

// The additional pension base of the month and what the employer may claim back; euros in
// columns 10 to 13. Since 1 July 2004 the employer pays pension contributions on 80 % of the
// Regelarbeitsentgelt, the regular liable pay of the part-time month without one-time payments and
// at most the ceiling, but only up to 90 % of the ceiling less that pay, and never on less than
// nothing (§ 3 Abs. 1 Nr. 1 b AltTZG, § 163 Abs. 5 SGB VI); the labour office reimburses the
// contribution on the same amount (§ 4 Abs. 1 Nr. 2 AltTZG). The rule before, 90 % of the
// full-time pay less the part-time pay, goes on only for a phase begun before that day
// (§ 15g AltTZG); the case keeps no date on which its phase began, so the rule in force applies.
// One-time payments are no part of the Regelarbeitsentgelt and so raise the base no more.
void rentenaufstockung(double satz, int32_t regelarbeitsentgelt) {
    const Festkomma grenze = cent(static_cast<int64_t>(rvbemessungsgrenze[ostschalter == 1 ? 1 : 0]));
    const Festkomma grenzeeuro = grenze / 100;
    for (int r = 0; r <= 10; ++r) V(11, r) = Festkomma{};
    V(11, 4) = V(5, 10) + V(5, 11) + V(5, 12);
    V(11, 6) = V(3, 10) + V(3, 11) + V(3, 12);
    if (V(11, 4) < cent(einmalzahlungsgrenze)) V(11, 4) = V(11, 6) = Festkomma{};
    V(11, 4) = V(11, 4) / 100;
    // Row 1: the Regelarbeitsentgelt; 4: 80 % of it; 0: 90 % of the ceiling less it; 3: the
    // additional base, the smaller of the two and not below 0; 2: the pay contributed regularly.
    const Festkomma regel = cent(std::min<int64_t>(regelarbeitsentgelt, rundengerade(grenze))) / 100;
    const Festkomma achtzig = eurorunden(mal(regel, 0.8));
    const Festkomma rahmen = eurorunden(mal(grenzeeuro, 0.9)) - regel;
    const Festkomma zusatz = std::max(std::min(achtzig, rahmen), Festkomma{});
    for (int c : {10, 12}) {
        V(c, 1) = regel;
        V(c, 4) = achtzig;
        V(c, 0) = rahmen;
        V(c, 2) = regel;
        V(c, 3) = zusatz;
    }

    // The year so far: the case's own months in part-time retirement, from its stored records.
    V(11, 2) = V(11, 0) = Festkomma{};
    const int monat = std::clamp<int>(fk(20), 0, 11);
    for (int m = 1; m <= monat; ++m) {
        const Monatsauszug a = monatsauszuglesen(m);
        // A month counts only while it is in part-time retirement: an amount kept from before the
        // phase was left is no part of the frame.
        if (a.fallkopf[22] > 1) {
            V(11, 0) += grenze;
            V(11, 2) += cent(a.arbeitgeberanteile[24]);
        }
    }
    // Maximum A takes no one-time share: the one-time payments do not raise the additional base.
    V(11, 4) = Festkomma{};
    V(11, 0) = (V(11, 0) + grenze) / 100;
    V(11, 1) = mal(V(11, 0), 0.9);
    V(11, 2) = V(11, 2) / 100 + V(12, 2) + V(12, 3);
    V(11, 6) = V(11, 6) / 100;
    V(11, 5) = mal(V(11, 4), 0.9);
    V(11, 3) = std::max(V(11, 1) - V(11, 2), Festkomma{});
    V(11, 7) = std::max(V(11, 5) - V(11, 6), Festkomma{});
    V(11, 8) = std::min(V(11, 3), V(11, 7));
    V(13, 2) = V(11, 0);
    V(13, 3) = V(11, 1);
    // What was contributed so far is one sum for both frames: the regular and the additional
    // pay of the months of the phase, this month included (row 2 of column 11).
    V(13, 4) = V(11, 2);
    V(13, 5) = V(13, 3) - V(13, 4);
    V(13, 6) = std::max(std::min(V(11, 7), V(13, 5)), Festkomma{});
    V(13, 7) = V(10, 3) + V(13, 6);
    V(13, 8) = mal(V(13, 7), satz);
    V(10, 6) = ganzcentrunden(V(6, 32)) / 100;
    V(10, 7) = ganzcentrunden(V(6, 33)) / 100;
    V(10, 8) = V(13, 8) + V(10, 6) + V(10, 7);
    V(12, 5) = V(12, 3) + V(11, 8);
    V(13, 6) = std::min(V(13, 6), V(11, 8));
    V(12, 6) = mal(V(12, 5), satz);
    // The month's fictitious full-time amount, kept with the case for the later months' frame.
    stammsatz.atzbetraege[static_cast<size_t>(monat)] = ganz((V(10, 4) + V(13, 6) + V(11, 6)) * 100);
}

}  // namespace

void atzberechnen() {
    // Every run below steers the shared state of the month; what the month's own run left is put
    // back before the final run, so that a result never depends on how often the month was
    // computed or on the case computed before.
    const auto fallkopf = Fallkopf;
    const Spalte rechenspalte = Rechenspalte;
    const auto ergebnis = ergebnisspalte;
    const auto tarif = tarifwerte;
    const int jahr = arbeitsjahr;

    for (int c = 1; c <= 9; ++c)
        for (int r = 0; r <= 35; ++r) V(c, r) = Festkomma{};
    atzanteileverteilen();

    const Festkomma zeile23 = cent(Rechenspalte[23]);
    laden(1);
    erg(23) = zeile23;
    volllauf();
    laden(3);
    erg(23) = zeile23;
    volllauf();
    // The regular liable pay of the month, capped at its ceiling, one-time payments left out.
    const int32_t regelarbeitsentgelt = svzeilen[8];
    versicherungscodesaendern();
    zuschlagslauf(4, 0.2);
    zuschlagslauf(7, fk(4) == 32 ? 0.34 : 0.2);
    laden(6);
    erg(23) = zeile23;
    zvk();
    steuer();
    sv();
    zvkanteil();
    erg(41) = Festkomma{};
    variantenspalteuebernehmen();
    laden(9);
    erg(23) = zeile23;
    volllauf();
    laden(5);
    erg(23) = Festkomma{};
    erg(26) = cent(Rechenspalte[26]);
    zvk();
    sv();
    pauschalsteuer();
    mindestnettos(5);
    laden(8);
    erg(23) = Festkomma{};
    const Festkomma zeile25 = erg(25);
    erg(25) = Festkomma{};
    zvk();
    erg(25) = zeile25;
    sv();
    pauschalsteuer();
    mindestnettos(8);

    // The statutory top-up: 20 % of the part-time gross and up to 70 % of the flat full-time net.
    V(6, 32) = V(4, 32);
    V(6, 33) = std::max(V(5, 33) - V(6, 31) - V(6, 32), Festkomma{});
    V(6, 35) = V(6, 31) + V(6, 32) + V(6, 33);
    // The agreement's top-up: 20 % and up to the guaranteed share of the flat full-time net.
    V(3, 32) = V(9, 32) = V(7, 32);
    V(8, 34) = ganzcentrunden(V(8, 31) * atzaufstockungangestellte / 100);
    V(9, 34) = std::max(V(8, 34) - V(7, 32) - V(9, 31), Festkomma{});
    if (fk(4) == 32 && V(9, 31) + V(9, 32) > V(8, 31)) V(9, 34) = V(8, 31) - V(9, 31) - V(9, 32);
    V(9, 35) = V(9, 31) + V(9, 32) + V(9, 34);
    V(3, 34) = V(9, 34);
    V(3, 35) = V(3, 31) + V(3, 32) + V(3, 34);
    V(10, 10) = zehntelrunden(V(3, 32) + V(3, 34));

    // The year's pension rate, both halves.
    const double rentensatz = (rvhalbsatz * 2).alsdouble() / 100.0;
    rentenaufstockung(rentensatz, regelarbeitsentgelt);

    // The final run: the month's actual pay, on the state the month's own run left.
    Fallkopf = fallkopf;
    Rechenspalte = rechenspalte;
    ergebnisspalte = ergebnis;
    tarifwerte = tarif;
    arbeitsjahr = jahr;
    for (int r = 0; r <= 12; ++r) erg(7 + r) = V(3, r);
    erg(22) = V(3, 13);
    Rechenspalte[22] = ganz(V(3, 13));
    Rechenspalte[27] = ganz(V(3, 20));
    Rechenspalte[28] = ganz(V(3, 21));
    Rechenspalte[30] = ganz(V(3, 16));
    Rechenspalte[31] = ganz(V(3, 17));
    Eingabespalte[34] = ganz(V(10, 10));
    if (fk(34) < 10) Rechenspalte[34] = ganz(V(10, 10));
    variantenspalte = 3;
    zvk();
    sv();
    steuer();
    zvkanteil();
    // The pay liable to health and care insurance of the month's actual pay, capped at the health
    // ceiling (§ 223 Abs. 3 SGB V), not the pension base: statements and year views read it.
    Rechenspalte[29] = svzeilen[14];
    // The employee's extra health contribution of the month's actual pay: the month's own run had
    // no base for it in the phase.
    Rechenspalte[26] = ganz(erg(26));
    // The pay contributed to pension insurance includes the additional base, so that the later
    // months of the year read the frame used so far from the stored record.
    arbeitgeberanteile[24] = ganz(V(3, 21) + V(12, 5) * 100);
    for (int i : {2, 4, 5, 6})
        arbeitgeberanteilskopie[static_cast<size_t>(i)] = cent(arbeitgeberanteile[static_cast<size_t>(i)]);
    arbeitgeberanteilskopie[2] += V(12, 6) * 100;
}

}  // namespace soldara
