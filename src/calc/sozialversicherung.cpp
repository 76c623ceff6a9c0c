#include "calc/sozialversicherung.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "calc/betragseintraege.h"
#include "calc/dienste.h"
#include "calc/gleitzone.h"
#include "calc/jahreswerte.h"
#include "calc/kvcode.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/zusatzversorgung.h"
#include "common/anteil.h"
#include "common/arbeitsstand.h"
#include "common/blattzeilen.h"
#include "common/stammsatz.h"

namespace soldara {

int32_t kvmonatsgrenze = 0;
int32_t rvmonatsgrenze = 0;
int16_t atzgemerkterkvcode = 0;
int16_t atzgemerktepvart = 0;
int32_t geringverdienerueberschuss = 0;

namespace {

// Land 13 (Saxony) keeps the holiday given up for the care insurance: the employee bears half a
// point more, the employer half a point less.
constexpr int sachsen = 13;
// Land 3 always takes the West health ceiling.
constexpr int landwestkvgrenze = 3;

constexpr Festkomma prozent(int64_t hundertstel) { return Festkomma::ausroh(hundertstel * 100); }
constexpr Festkomma cent(int64_t c) { return Festkomma::ausganzzahl(c); }

// Contributions and levies: a share of a base in cents, half a cent up on the exact amount.
int32_t beitrag(int64_t basis, Festkomma satz, int64_t teiler = 100) {
    return static_cast<int32_t>(anteilhalbauf(cent(basis), satz, teiler));
}
int32_t alscent(Festkomma x) { return zuint32(x); }
// Sums of several lines are formed wide: a year of large entries passes the 32-bit line.
int32_t gesaettigt(int64_t summe) { return saettigenauf<int32_t>(summe); }
int32_t betragvon(Festkomma x) { return std::abs(zuint32(x)); }

bool altersteilzeit() { return Fallkopf[22] == 2 || Fallkopf[22] == 3; }

// From 2010 row 29's choice is the employer bearing a low earner's contributions. A trainee's
// month whose current pay stays within the limit and that a one-time payment lifts above it.
bool geringverdienerteilung() {
    const auto& s = svzeilen;
    return arbeitsjahr >= 2010 && auszubildenderfall() && s[6] <= geringverdienergrenze && (s[13] > 0 || s[16] > 0) &&
           (s[14] > geringverdienergrenze || s[17] > geringverdienergrenze);
}
int monatsindex() { return std::clamp<int>(Fallkopf[20], 0, 11); }

// The column of the variant table that a part-time-retirement variant writes.
Festkomma& variante(int zeile) { return variantenzelle(variantenspalte, zeile); }
bool festsatzvariante() { return variantenspalte == 5 || variantenspalte == 8; }

// A month ceiling: a full month's, or a part month's share of it. Contributions count a month as
// 30 days whatever its length, and a part month's ceiling as a 360th of the year's for each
// calendar day of the employment (§ 223 Abs. 2 and 3 SGB V; the other branches count their days
// alike): the monthly ceiling times the paid days / 30. Prorating by paid / calendar days would
// give a 31-day month too little and February too much. A month paid beyond its days keeps its
// factor.
int32_t grenzebilden(const std::array<float, 2>& paar, int seite, bool nachtagen) {
    double grenze = paar[seite];
    if (!nachtagen) return zuint32(grenze);
    if (tagefaktor > 0.0f && tagefaktor < 1.0f && Rechenspalte[3] > 0) {
        const int64_t tage = std::min<int64_t>(Rechenspalte[3], 3000000);  // days times 100000
        return static_cast<int32_t>(anteilgerade(cent(zuint32(grenze)), Festkomma::ausganzzahl(tage), 3000000));
    }
    grenze *= static_cast<double>(tagefaktor);
    return zuint32(grenze);
}

// --- Contribution bases -------------------------------------------------------------------------

void grundlagenbilden() {
    auto& s = svzeilen;
    const auto& a = abzugsgrundlagen;
    const int v = variantenspalte;
    // In part-time retirement the ordinary run and variant 2 leave the gross to the variants.
    if (!altersteilzeit() || v == 1 || (v >= 3 && v <= 9)) s[1] = alscent(ergebnisspalte[22]);

    Festkomma frei;
    for (int zeile = 7; zeile <= 19; ++zeile)
        if (svmerker[zeile - 7] == 0) frei += ergebnisspalte[zeile];
    s[2] = -alscent(frei);
    if (int64_t{s[1]} + s[2] < 0) s[2] = -s[1];
    s[28] = a[2];
    s[29] = gesaettigt(int64_t{a[18]} + a[26]);

    if (zvkanteilsteuerfrei == -1) {
        const int code = Fallkopf[41];
        if ((code >= 1 && code <= 400 && kapitalbeitragssatzarbeitnehmer.roh() > 0) || code == 402) {
            s[29] = gesaettigt(int64_t{s[29]} + alscent(ergebnisspalte[41]));
        } else if (code == 403 && Fallkopf[2] == 6) {
            ergebnisspalte[41] = -anteil(cent(zvkzeilen[7]), Festkomma::ausroh(12500), 100);
            s[29] = gesaettigt(int64_t{s[29]} + alscent(ergebnisspalte[41]));
        }
    }

    // One-time payments of lines 17 to 19 and of the special lines.
    int64_t einmalig = s[3];
    int64_t umlagepflichtig = 0;
    for (int zeile = 17; zeile <= 19; ++zeile) {
        if (svmerker[zeile - 7] == -1) einmalig -= alscent(ergebnisspalte[zeile]);
        if (zvkmerker[zeile - 7] == -1) umlagepflichtig += alscent(ergebnisspalte[zeile]);
    }
    einmalig += int64_t{a[11]} + a[27] + a[3];
    umlagepflichtig += int64_t{a[13]} + a[29] + a[5] + a[21];
    s[3] = gesaettigt(std::min<int64_t>(einmalig, 0));
    s[27] = gesaettigt(std::max<int64_t>(umlagepflichtig, 0));

    // The contribution-liable levy falls on the one-time payments by their share of the levy pay.
    if (zvkzeilen[5] > 0 && s[3] != 0) {
        s[27] = static_cast<int32_t>(anteilgerade(cent(-zvkzeilen[12]), cent(s[27]), zvkzeilen[5]));
        s[27] = std::max(s[27], -zvkzeilen[18]);
    } else {
        s[27] = 0;
    }
    if (rueckrechnungsmodus == 1) s[3] = s[27] = 0;

    s[4] = zvkzeilen[18];
    s[5] = a[10];
    s[6] = gesaettigt(std::max<int64_t>(0, int64_t{s[1]} + s[2] + s[3] + s[4] + s[5] + s[27] + s[28] + s[29]));
}

// The month ceilings of the case.
void monatsgrenzensetzen() {
    const int seite = ostschalter == 1 ? 1 : 0;
    const int kvseite = Fallkopf[2] == landwestkvgrenze ? 0 : seite;
    const int art = Fallkopf[22];
    const bool nachtagen = !(art >= 1 && art <= 3) && tageskuerzung != 1000;
    kvmonatsgrenze = grenzebilden(kvbemessungsgrenze, kvseite, nachtagen);
    rvmonatsgrenze = grenzebilden(rvbemessungsgrenze, seite, nachtagen);
}

// Part-time-retirement variants 5 and 8 take the liable pay in 5-euro steps.
void variantengrundlagebilden() {
    auto& s = svzeilen;
    s[6] -= s[3] + s[27];
    s[3] = s[27] = 0;
    variante(21) = cent(s[6]);
    int64_t tausender = s[6] / 1000 * 1000;
    int64_t rest = s[6] % 1000;
    int64_t gestuft = rest < 250 ? tausender : rest < 750 ? tausender + 500 : tausender + 1000;
    if (variantenspalte == 5) {
        int64_t grenze = zuint32(static_cast<double>(rvbemessungsgrenze[ostschalter == 1 ? 1 : 0]));
        gestuft = std::min(gestuft, grenze);
        rvmonatsgrenze = static_cast<int32_t>(gestuft);
    }
    variante(22) = cent(gestuft);
    if (variantenspalte == 5) variante(32) = cent(gestuft) * Festkomma::ausroh(2000);
}

int32_t variantenbasis(bool rvgrenze) {
    int64_t v = rundengerade(variante(22));
    int64_t grenze = rvgrenze ? zuint32(static_cast<double>(rvbemessungsgrenze[ostschalter == 1 ? 1 : 0]))
                              : rvmonatsgrenze;
    return static_cast<int32_t>(std::min(v, grenze));
}

// Whether this run keeps the carry of the remaining ceilings: not the fixed-rate variants, not the
// net-to-gross sliders, and only for a month of its own (the year view has none).
bool grenzrestefuehrbar() {
    const int v = variantenspalte;
    return !(v == 4 || v == 5 || v == 7 || v == 8) && rueckrechnungsmodus != 1 && Fallkopf[20] >= 0 && Fallkopf[20] <= 11;
}

// What is left of the ceilings of the year so far takes the one-time payments.
void grenzrestefuehren() {
    auto& s = svzeilen;
    const bool fuehren = grenzrestefuehrbar();
    const int m = monatsindex();
    const int l = std::clamp(arbeitsebene, 0, 2);
    auto kv = [](int monat, int ebene) -> int32_t& { return stammsatz.kvgrenzrestvon(ebene, monat); };
    auto rv = [](int monat, int ebene) -> int32_t& { return stammsatz.rvgrenzrestvon(ebene, monat); };

    if (fuehren) {
        if (sonderzahlungsmerker[0] == -1) {
            if (m == 0) {
                kv(0, l) = stammsatz.vorkvgrenzrest[l];
                rv(0, l) = stammsatz.vorrvgrenzrest[l];
            }
            const int vorher = m == 0 ? 0 : m - 1;
            s[12] = kvmonatsgrenze - s[7] + kv(vorher, l);
            s[15] = rvmonatsgrenze - s[8] + rv(vorher, l);
        } else if (sonderzahlungsmerker[0] == 0) {
            if (m == 0) {
                kv(0, l) = stammsatz.vorkvgrenzrest[l];
                rv(0, l) = stammsatz.vorrvgrenzrest[l];
            } else {
                kv(m, l) = kv(m - 1, l);
                rv(m, l) = rv(m - 1, l);
            }
            s[12] = kv(m, l);
            s[15] = rv(m, l);
        }
    }

    if (s[3] < 0) {
        const int32_t einmal = -(s[27] + s[3] - abzugsgrundlagen[19]);
        s[13] = std::max(0, std::min(einmal, s[12]));
        s[16] = std::max(0, std::min(einmal, s[15]));
    }
    if (!(altersteilzeit() && festsatzvariante())) s[14] = s[13] + s[7];
    if (fuehren) kv(m, l) = s[12] - s[13];
}

// --- Health insurance ---------------------------------------------------------------------------

void pauschsteuerminijob(int32_t basis) {
    // Marginal jobs: the 2 % flat tax, borne by the employer (option 53) or the employee (54). A
    // tax, not a contribution: whole cents, a half to the even cent.
    const int64_t steuer = anteilgerade(cent(basis), prozent(200), 100);
    if (Fallkopf[zeilesteuerklasse] == 53) {
        arbeitgeberanteile[4] = static_cast<int32_t>(steuer);
    } else if (Fallkopf[zeilesteuerklasse] == 54) {
        ergebnisspalte[33] = -cent(steuer);
        Eingabespalte[33] = -static_cast<int32_t>(steuer);
    }
}

void kvberechnen() {
    auto& s = svzeilen;
    auto& zeile37 = ergebnisspalte[37];
    const int c = Fallkopf[37];

    if (festsatzvariante()) {
        s[14] = variantenbasis(false);
        zeile37 = -cent(beitrag(s[14], prozent(715)));
        variante(37) = zeile37;
        return;
    }

    if (eintragnimmtbetrag(37, c)) {
        zeile37 = cent(Eingabespalte[37]);
        // Beside an employee's contribution by entry the employer pays as much; a subsidy by entry
        // is the employer's; the sliding zone's employer share comes from a calculation of its own
        // and is not known here, nor left over from an earlier month.
        arbeitgeberanteile[0] = c == kvcodeeingabe ? -Eingabespalte[37] : c == kvcodezuschusseingabe ? Eingabespalte[37] : 0;
    } else if (c < kvcodeminijob10) {
        const int art = Fallkopf[52];
        if (art != 1 && art != 3 && art != 8 && art != 11) Rechenspalte[58] = Rechenspalte[59] = 0;
        const int32_t betrag = beitrag(s[14], kvcodesatz(c), 200);
        if (c % 2 == 0) {
            arbeitgeberanteile[0] = betrag;
            zeile37 = -cent(betrag);
        } else {
            int32_t zuschuss = betrag;
            if (Fallkopf[46] == 33) {
                // A private insurer's premium: the subsidy is at most half of it. Without an entry the
                // premium counts as the whole statutory contribution, both halves, so that the
                // subsidy is the employer's half and not half of that again.
                if (Rechenspalte[49] == 0) Rechenspalte[49] = 2 * betrag;
                zuschuss = std::min<int32_t>(zuschuss, static_cast<int32_t>(rundenhalbauf(cent(Rechenspalte[49]) / 2)));
            }
            arbeitgeberanteile[0] = zuschuss;
            zeile37 = cent(zuschuss);
        }
    } else {
        switch (c) {
        case kvcodeminijob10:
            zeile37 = {};
            Eingabespalte[37] = 0;
            arbeitgeberanteile[0] = beitrag(s[14], prozent(1000));
            break;
        case kvcodebefreit:
            zeile37 = {};
            Eingabespalte[37] = 0;
            arbeitgeberanteile[0] = 0;
            break;
        case kvcodeminijob13:
            arbeitgeberanteile[0] = beitrag(s[14], prozent(minijobpauschalen(arbeitsjahr).kv));
            zeile37 = {};
            pauschsteuerminijob(s[14]);
            break;
        case kvcodeminijob0:
            arbeitgeberanteile[0] = 0;
            zeile37 = {};
            pauschsteuerminijob(s[14]);
            if (Fallkopf[zeilesteuerklasse] == 54) arbeitgeberanteile[4] = 0;
            break;
        case kvcodegleitzone: {
            const int kasse = std::clamp<int>(Fallkopf[46], 0, 35);
            gleitzone::beitragssatz = kvsatztabelle[0][monatsindex()][kasse] / 100;
            gleitzone::beitragsentgelt = cent(s[14]);
            gleitzoneberechnen();
            zeile37 = -gleitzone::arbeitnehmerbeitrag;
            arbeitgeberanteile[0] = alscent(gleitzone::arbeitgeberbeitrag);
            s[14] = alscent(gleitzone::bemessungsgrundlage);
            break;
        }
        default:
            break;
        }
    }
    if (variantenspalte == 9 && atzgemerkterkvcode == kvcodezuschusseingabe)
        zeile37 = -cent(std::abs(Eingabespalte[37]));
}

// --- Care insurance and extras ------------------------------------------------------------------

// The employer's subsidy to a private care insurance is at most half the premium the employee
// pays for it (line 59, entered for the wage tax); without a premium entered it stays as computed.
int32_t pflegezuschussbegrenzen(int32_t zuschuss) {
    if (Rechenspalte[59] <= 0) return zuschuss;
    return std::min<int32_t>(zuschuss, static_cast<int32_t>(rundenhalbauf(cent(Rechenspalte[59]) / 2)));
}

void pvberechnen() {
    auto& s = svzeilen;
    auto& zeile38 = ergebnisspalte[38];
    const int o = Fallkopf[38];
    const int m = monatsindex();
    const bool erstehalbjahr2008 = arbeitsjahr == 2008 && m <= 5;
    if (arbeitsjahr == 2008) pvhalbsatz = erstehalbjahr2008 ? prozent(85) : Festkomma::ausroh(9750);
    const Festkomma halb = pvhalbsatz;
    const int32_t basis = s[14];
    const Festkomma einpunkt = Festkomma::ausganzzahl(1);

    if (festsatzvariante()) {
        zeile38 = cent(beitrag(variantenbasis(false), prozent(85)));
        if (o == 4) zeile38 = -zeile38;
    } else if (eintragnimmtbetrag(38, o)) {
        zeile38 = cent(Eingabespalte[38]);
        // The employer's share beside a typed amount: the amount itself (5, 6), or for the sliding
        // zone's (8) none known here; the extras below take this month's reduced base.
        arbeitgeberanteile[1] = o == 8 ? 0 : Eingabespalte[38];
        if (o == 8) gleitzone::bemessungsgrundlage = gleitzonenbemessung(cent(basis), arbeitsjahr);
    } else {
        switch (o) {
        case 0:
        case 1:
            arbeitgeberanteile[1] = beitrag(basis, halb);
            if (o == 1) arbeitgeberanteile[1] = pflegezuschussbegrenzen(arbeitgeberanteile[1]);
            zeile38 = cent(arbeitgeberanteile[1]);
            break;
        case 2:
            zeile38 = cent(beitrag(basis, halb * 2 + einpunkt, 200));
            arbeitgeberanteile[1] = beitrag(basis, halb * 2 - einpunkt, 200);
            break;
        case 3:
            arbeitgeberanteile[1] = pflegezuschussbegrenzen(beitrag(basis, halb * 2 - einpunkt, 200));
            zeile38 = cent(arbeitgeberanteile[1]);
            break;
        case 4:
            zeile38 = {};
            arbeitgeberanteile[1] = 0;
            if (variantenspalte == 6 || variantenspalte == 9) zeile38 = -anteil(cent(basis), halb, 100);
            break;
        case 7:
            if (Fallkopf[2] == sachsen) {
                const Festkomma agsatz = erstehalbjahr2008 ? prozent(35) : Festkomma::ausroh(4750);
                const Festkomma gesamtsatz = erstehalbjahr2008 ? prozent(170) : prozent(195);
                // Both on the month's pay itself: when health insurance ran through the sliding
                // zone, the base of this branch is its reduced base already, and reducing that
                // again (or taking the employer's share of it) would shrink both contributions.
                const int32_t entgelt = s[6] + s[13];
                const int32_t ag = beitrag(entgelt, agsatz);
                gleitzone::bemessungsgrundlage = gleitzonenbemessung(cent(entgelt), arbeitsjahr);
                const int32_t gesamt = static_cast<int32_t>(anteilhalbauf(gleitzone::bemessungsgrundlage, gesamtsatz, 100));
                zeile38 = -cent(gesamt - ag);
                arbeitgeberanteile[1] = ag;
            } else {
                gleitzone::beitragssatz = halb * 2;
                gleitzone::beitragsentgelt = cent(s[6] + s[13]);
                gleitzoneberechnen();
                zeile38 = -gleitzone::arbeitnehmerbeitrag;
                arbeitgeberanteile[1] = alscent(gleitzone::arbeitgeberbeitrag);
            }
            break;
        default:
            break;
        }
    }

    zeile38 = cent(rundenhalbauf(zeile38));
    if (o == 0 || o == 2) zeile38 = -cent(betragvon(zeile38));
    if ((o == 5 || o == 6) && zeile38.roh() < 0) arbeitgeberanteile[1] = std::abs(arbeitgeberanteile[1]);
    if (variantenspalte == 9 && (atzgemerktepvart == 5 || atzgemerktepvart == 6) && Eingabespalte[38] > 0)
        zeile38 = -cent(Eingabespalte[38]);
}

void zusatzbeitraegeberechnen() {
    auto& s = svzeilen;
    auto& zeile26 = ergebnisspalte[26];
    auto& ag = arbeitgeberanteile;
    const int o = Fallkopf[26];
    Festkomma basis = cent(s[22]);
    if (Fallkopf[38] == 7 || Fallkopf[38] == 8) basis = gleitzone::bemessungsgrundlage;
    const Festkomma kvsatz = Festkomma::ausdouble(kvzusatzsatz);
    const Festkomma pvsatz = Festkomma::ausdouble(pvzusatzsatz);
    auto zusatz = [&](Festkomma satz) { return -static_cast<int32_t>(anteilhalbauf(basis, satz, 100)); };

    if (variantenspalte == 5 || variantenspalte == 6 || variantenspalte == 8) {
        zeile26 = {};
        ag[26] = ag[27] = 0;
        return;
    }
    // The employee's health contribution is half the general rate plus the extra rate, rounded
    // once on the base; the extra shown here is what that share adds to line 37's half. Two
    // roundings would lose or gain a cent.
    auto kvzusatz = [&] {
        const int c = Fallkopf[37];
        const bool gemeinsam = c < kvcodeminijob10 && c % 2 == 0 && Fallkopf[38] != 7 && Fallkopf[38] != 8;
        if (!gemeinsam) return zusatz(kvsatz);
        const int64_t arbeitnehmeranteil = anteilhalbauf(basis, kvcodesatz(c) + kvsatz * 2, 200);
        return -static_cast<int32_t>(arbeitnehmeranteil - betragvon(ergebnisspalte[37]));
    };
    switch (o) {
    case 1: ag[26] = kvzusatz(); ag[27] = 0; zeile26 = cent(ag[26]); break;
    case 2: ag[26] = 0; ag[27] = zusatz(pvsatz); zeile26 = cent(ag[27]); break;
    case 3: ag[26] = kvzusatz(); ag[27] = zusatz(pvsatz); zeile26 = cent(ag[26] + ag[27]); break;
    case 4:
    case 6: zeile26 = cent(Eingabespalte[26]); ag[26] = Eingabespalte[26]; ag[27] = 0; break;
    case 5: zeile26 = cent(Eingabespalte[26]); ag[26] = 0; ag[27] = Eingabespalte[26]; break;
    default: zeile26 = {}; ag[26] = ag[27] = 0; break;
    }
}

// --- Pension and unemployment insurance ---------------------------------------------------------

void rvberechnen() {
    auto& s = svzeilen;
    auto& zeile39 = ergebnisspalte[39];
    auto& ag = arbeitgeberanteile;
    const Festkomma halb = rvhalbsatz;
    const int32_t basis = s[17];
    const Festkomma pauschal = prozent(minijobpauschalen(arbeitsjahr).rv);  // marginal jobs: the employer's flat rate

    if (festsatzvariante()) {
        zeile39 = -cent(beitrag(variantenbasis(true), prozent(975)));
        return;
    }
    if (eintragnimmtbetrag(39, Fallkopf[39])) {
        zeile39 = cent(Eingabespalte[39]);
        // A civil servant's typed contribution (4) has the employer's share opposite it; the
        // sliding zone's by entry (9, 10) has none known here, nor one left by an earlier month.
        ag[2] = Fallkopf[39] == 4 ? std::abs(Eingabespalte[39]) : 0;
        return;
    }
    switch (Fallkopf[39]) {
    case 0:
    case 8:
        zeile39 = -cent(beitrag(basis, halb));
        ag[2] = betragvon(zeile39);
        break;
    case 1: zeile39 = {}; ag[2] = 0; break;
    case 2: zeile39 = {}; ag[2] = beitrag(basis, pauschal); break;
    case 3: {
        // A marginal job topped up by the employee: the full rate less the employer's 15 %, on at
        // least 155 euros.
        ag[2] = beitrag(basis, pauschal);
        zeile39 = -cent(beitrag(basis, halb * 2 - pauschal));
        constexpr int64_t mindestbasis = 15500;
        if (ergebnisspalte[22] < cent(mindestbasis)) {
            const Festkomma voll = anteil(cent(mindestbasis), halb * 2, 100);
            zeile39 = -cent(rundenhalbauf(voll - cent(ag[2])));
        }
        break;
    }
    case 5: zeile39 = cent(beitrag(basis, halb)); ag[2] = alscent(zeile39); break;
    case 6: zeile39 = {}; ag[2] = beitrag(basis, halb); break;
    case 7:
        gleitzone::beitragssatz = halb * 2;
        gleitzone::beitragsentgelt = cent(basis);
        gleitzoneberechnen();
        zeile39 = -gleitzone::arbeitnehmerbeitrag;
        ag[2] = alscent(gleitzone::arbeitgeberbeitrag);
        s[17] = alscent(gleitzone::bemessungsgrundlage);
        break;
    case 11:
    case 12:
    case 13:
        zeile39 = {};
        Eingabespalte[39] = 0;
        Rechenspalte[39] = 0;
        ag[2] = 0;
        break;
    default:
        break;
    }
}

void avberechnen() {
    auto& s = svzeilen;
    auto& zeile40 = ergebnisspalte[40];
    auto& ag = arbeitgeberanteile;
    const Festkomma halb = avhalbsatz;
    s[24] = s[17];
    const int32_t basis = s[17];

    if (festsatzvariante()) {
        zeile40 = -cent(beitrag(variantenbasis(true), prozent(325)));
        ag[3] = betragvon(zeile40);
        return;
    }
    if (eintragnimmtbetrag(40, Fallkopf[40])) {
        zeile40 = cent(Eingabespalte[40]);
        // An employee's typed contribution (1) has the employer's share opposite it; the sliding
        // zone's by entry (4) none known here.
        ag[3] = Fallkopf[40] == 1 ? -Eingabespalte[40] : 0;
        return;
    }
    switch (Fallkopf[40]) {
    case 0: ag[3] = beitrag(basis, halb); zeile40 = -cent(ag[3]); break;
    case 2: zeile40 = {}; ag[3] = 0; break;
    case 3:
        gleitzone::beitragssatz = halb * 2;
        gleitzone::beitragsentgelt = cent(s[6] + s[16]);
        gleitzoneberechnen();
        zeile40 = -gleitzone::arbeitnehmerbeitrag;
        ag[3] = alscent(gleitzone::arbeitgeberbeitrag);
        break;
    case 5: zeile40 = {}; ag[3] = beitrag(basis, halb * 2); break;
    case 6: zeile40 = {}; ag[3] = beitrag(basis, halb); break;
    default: break;
    }
}

// --- Levies U1 and U2 --------------------------------------------------------------------------

int32_t umlageberechnen(int tabelle, bool pflicht) {
    if (!pflicht) return 0;
    int kasse = std::clamp<int>(Fallkopf[46], 0, 35);
    // A job of marginal pay pays its levies to the mini-job office at its rates (§ 28i Satz 5 SGB
    // IV, § 7 AAG), whatever insurer the case names.
    if (geringfuegigentlohnt(Fallkopf[37], Fallkopf[39])) kasse = 34;
    if (kasse == 33 || kasse == 35) kasse = 32;  // funds with a rate by entry take fund 32's levies
    return static_cast<int32_t>(anteilhalbauf(cent(arbeitgeberanteile[28]), kvsatztabelle[tabelle][monatsindex()][kasse], 10000));
}

// One branch of a trainee's month that a one-time payment lifts above the low-earner limit: the
// employee's shares on the part above the limit, the employer's the contributions on the limit and
// his share of that part (cents, positive).
struct Teilung {
    bool geteilt = false;
    int32_t arbeitnehmer = 0, zusatz = 0, arbeitgeber = 0;
    Teilungssatz saetze;
};
struct Geringverdienerteilung {
    Teilung kv, pv, rv, av;
};

// The shares as any employee's of the same options; the subsidies and the exempt keep the employer
// bearing all, and the branches by entry keep what the clerk typed.
Geringverdienerteilung teilungberechnen() {
    const auto& s = svzeilen;
    const int64_t grenze = geringverdienergrenze;
    // A month ceiling below the limit leaves nothing above it.
    const int64_t kvdarueber = std::max<int64_t>(0, s[14] - grenze), kvbis = std::min<int64_t>(s[14], grenze);
    const int64_t rvdarueber = std::max<int64_t>(0, s[17] - grenze), rvbis = std::min<int64_t>(s[17], grenze);
    const int zusatz = Fallkopf[26];
    const bool kvzusatz = zusatz == 1 || zusatz == 3;
    const bool pvzusatz = zusatz == 2 || zusatz == 3;
    const Festkomma kvz = Festkomma::ausdouble(kvzusatzsatz);
    const Festkomma pvz = Festkomma::ausdouble(pvzusatzsatz);
    const Festkomma einpunkt = Festkomma::ausganzzahl(1);
    Geringverdienerteilung t;

    const int c = Fallkopf[37];
    if (c < kvcodeminijob10 && c % 2 == 0) {
        const Festkomma satz = kvcodesatz(c);  // both halves, without the member's extra
        t.kv.geteilt = true;
        t.kv.saetze = {kvzusatz ? satz + kvz : satz, satz / 2};
        t.kv.arbeitnehmer = beitrag(kvdarueber, satz, 200);
        if (kvzusatz) t.kv.zusatz = static_cast<int32_t>(anteilhalbauf(cent(kvdarueber), satz + kvz * 2, 200)) - t.kv.arbeitnehmer;
        t.kv.arbeitgeber = beitrag(kvbis, kvzusatz ? satz + kvz : satz) + beitrag(kvdarueber, satz, 200);
    }
    const int pv = Fallkopf[38];
    if (pv == 0 || pv == 2) {
        const Festkomma voll = pvhalbsatz * 2;
        t.pv.geteilt = true;
        t.pv.saetze = {pvzusatz ? voll + pvz : voll, pv == 0 ? pvhalbsatz : (voll - einpunkt) / 2};
        t.pv.arbeitnehmer = pv == 0 ? beitrag(kvdarueber, pvhalbsatz) : beitrag(kvdarueber, voll + einpunkt, 200);
        if (pvzusatz) t.pv.zusatz = beitrag(kvdarueber, pvz);
        t.pv.arbeitgeber = beitrag(kvbis, pvzusatz ? voll + pvz : voll) +
                           (pv == 0 ? beitrag(kvdarueber, pvhalbsatz) : beitrag(kvdarueber, voll - einpunkt, 200));
    }
    auto haelftig = [&](Teilung& teil, Festkomma halb) {
        teil.geteilt = true;
        teil.saetze = {halb * 2, halb};
        teil.arbeitnehmer = beitrag(rvdarueber, halb);
        teil.arbeitgeber = beitrag(rvbis, halb * 2) + beitrag(rvdarueber, halb);
    };
    if (Fallkopf[39] == 0 || Fallkopf[39] == 8) haelftig(t.rv, rvhalbsatz);
    if (Fallkopf[40] == 0) haelftig(t.av, avhalbsatz);
    return t;
}

// Row 29 option 1: the employer bears the employee's contributions as well. A trainee's month that
// a one-time payment lifts above the low-earner limit is shared on the part above it (§ 20 Abs. 3
// Satz 2 SGB IV): the employer bears the contributions on the limit alone, those on the part above
// are shared as usual.
// A line whose kind takes the amount by entry holds what the clerk typed for the employee, and the
// clerk's entry stays: the employer takes over what the month computes. A civil servant's case
// stands on this option from its scheme, and a contribution typed for him would be gone from his
// line and paid by the employer instead.
void arbeitgebertraegtalles() {
    auto& ag = arbeitgeberanteile;
    Geringverdienerteilung t;
    if (geringverdienerteilung()) t = teilungberechnen();
    const bool geteilt = t.kv.geteilt || t.pv.geteilt || t.rv.geteilt || t.av.geteilt;
    geringverdienerueberschuss = geteilt ? std::max(svzeilen[14], svzeilen[17]) - geringverdienergrenze : 0;
    const int kv = Fallkopf[37], pv = Fallkopf[38], rv = Fallkopf[39], av = Fallkopf[40], zusatz = Fallkopf[26];
    const bool getippt[] = {zusatz >= 4 && zusatz <= 6, kv == kvcodeeingabe || kv == kvcodezuschusseingabe || kv == kvcodegleitzoneeingabe,
                            pv == 5 || pv == 6 || pv == 8, rv == 4 || rv == 9 || rv == 10, av == 1 || av == 4};
    const int32_t zusatzkv = getippt[0] ? 0 : std::abs(ag[26]), zusatzpv = getippt[0] ? 0 : std::abs(ag[27]);
    auto uebernommen = [](bool eingabe, int zeile) { return eingabe ? 0 : betragvon(ergebnisspalte[zeile]); };
    ag[0] = t.kv.geteilt ? t.kv.arbeitgeber : ag[0] + uebernommen(getippt[1], 37) + zusatzkv;
    ag[1] = t.pv.geteilt ? t.pv.arbeitgeber : ag[1] + uebernommen(getippt[2], 38) + zusatzpv;
    ag[2] = t.rv.geteilt ? t.rv.arbeitgeber : ag[2] + uebernommen(getippt[3], 39);
    ag[3] = t.av.geteilt ? t.av.arbeitgeber : ag[3] + uebernommen(getippt[4], 40);
    const Teilung* teile[] = {nullptr, &t.kv, &t.pv, &t.rv, &t.av};
    constexpr int zeilen[] = {26, 37, 38, 39, 40};
    for (size_t i = 0; i < 5; ++i) {
        if (getippt[i]) continue;
        ergebnisspalte[zeilen[i]] = i == 0 ? -cent(t.kv.zusatz + t.pv.zusatz) : -cent(teile[i]->arbeitnehmer);
        Rechenspalte[zeilen[i]] = alscent(ergebnisspalte[zeilen[i]]);
    }
    if (!getippt[0]) {
        ag[26] = -t.kv.zusatz;
        ag[27] = -t.pv.zusatz;
    }
    // Up to 2009 the option read "Nicht SV-pflichtig": no levies either. From 2010 it is the employer
    // bearing a low earner's contributions (§ 20 Abs. 3 SGB IV); the job stays insured, and the
    // levies of the AAG are owed on its pay as on any other.
    if (arbeitsjahr < 2010) ag[29] = ag[30] = 0;
}

}  // namespace

Teilungssaetze geringverdienersaetze() {
    // The rates depend on the options and the year's parameters alone, not on the month's bases.
    const Geringverdienerteilung t = teilungberechnen();
    auto saetze = [](const Teilung& teil) { return teil.geteilt ? std::optional<Teilungssatz>(teil.saetze) : std::nullopt; };
    return {saetze(t.kv), saetze(t.pv), saetze(t.rv), saetze(t.av)};
}

bool auszubildenderfall() {
    const int schema = Fallkopf[4];
    return schema == 20 || schema == 36 || (schema == 8 && Fallkopf[5] == 19);
}

void svberechnen() {
    auto& s = svzeilen;
    geringverdienerueberschuss = 0;
    if (arbeitsjahr == 2010 && rechendienste.avtexteaufbauen) rechendienste.avtexteaufbauen();
    leeren(s);

    grundlagenbilden();
    monatsgrenzensetzen();
    if (festsatzvariante()) variantengrundlagebilden();
    s[7] = std::min(s[6], kvmonatsgrenze);
    s[8] = std::min(s[6], rvmonatsgrenze);
    grenzrestefuehren();

    kvberechnen();
    s[20] = s[14];
    pvberechnen();
    s[22] = s[14];
    zusatzbeitraegeberechnen();

    s[17] = s[16] + s[8];
    arbeitgeberanteile[28] = s[8];
    if (grenzrestefuehrbar())
        stammsatz.rvgrenzrestvon(std::clamp(arbeitsebene, 0, 2), monatsindex()) = s[15] - s[16];
    arbeitgeberanteile[34] = s[17];

    rvberechnen();
    avberechnen();
    const int32_t rvbasis = s[8];
    if (Fallkopf[37] == kvcodegleitzone) {
        const bool rvaufgestockt = Fallkopf[39] == 8 && s[8] >= gleitzoneanfang && s[8] <= gleitzoneende;
        if (!rvaufgestockt) s[8] = alscent(gleitzonenbemessung(cent(s[8]), arbeitsjahr));
    }
    // An employee who waives the reduced pension base pays pension contributions on the full pay.
    // The levies are due on the pay the pension contributions are (§ 7 Abs. 2 AAG, § 358 Abs. 2
    // SGB III), so their bases stay the full pay too, whatever the other branches' sliding-zone
    // steps reduced.
    if (Fallkopf[39] == 8 || Fallkopf[39] == 10) {
        arbeitgeberanteile[28] = rvbasis;
        arbeitgeberanteile[34] = s[17];
    }
    arbeitgeberanteile[29] = umlageberechnen(1, stammsatz.umlage1pflicht == -1);
    arbeitgeberanteile[30] = umlageberechnen(2, stammsatz.umlage2pflicht == -1);
    s[26] = s[17];

    if (variantenspalte == 5) variantenzelle(11, 11) = cent(s[6]);

    // The carried ceilings belong to the master record; the sliders of the net-to-gross mode
    // store nothing.
    if (rueckrechnungsmodus != 1) dienstaufrufen(rechendienste.stammsatzspeichern);

    if (Fallkopf[29] == 1) arbeitgebertraegtalles();
}

bool pvzuschlagnochnichtfaellig(const std::string& geburtsdatum, int jahr, int monat) {
    int tag = 0, gmonat = 0, gjahr = 0;
    if (geburtsdatum.size() != 10 || geburtsdatum[2] != '.' || geburtsdatum[5] != '.') return false;
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (geburtsdatum[i] < '0' || geburtsdatum[i] > '9') return false;
    tag = std::stoi(geburtsdatum.substr(0, 2));
    gmonat = std::stoi(geburtsdatum.substr(3, 2));
    gjahr = std::stoi(geburtsdatum.substr(6, 4));
    if (tag < 1 || gmonat < 1 || gmonat > 12 || gjahr < 1) return false;
    // A year of life is completed at the end of the day before the birthday (§ 187 Abs. 2, § 188
    // Abs. 2 BGB): born on the first of a month, the 23rd year ends in the month before it.
    int vollendet = (gjahr + 23) * 12 + (gmonat - 1);
    if (tag == 1) --vollendet;
    return jahr * 12 + (monat - 1) <= vollendet;
}

void svschritteregistrieren() {
    rechendienste.zvkberechnen = zvkberechnen;
    rechendienste.svberechnen = svberechnen;
    rechendienste.zvkanteilberechnen = zvkanteilberechnen;
}

int32_t insolvenzgeldumlageberechnen(int32_t basis) {
    return static_cast<int32_t>(anteilhalbauf(cent(basis), insolvenzumlagesatz, 100000));
}

namespace {
struct Minijobjahr {
    int jahr;
    Minijobpauschalen saetze;
};
// Since 1 July 2006: 13 % health, 15 % pension for marginal jobs outside private households.
constexpr Minijobjahr minijobjahre[] = {
    {2008, {1300, 1500}}, {2009, {1300, 1500}}, {2010, {1300, 1500}}, {2011, {1300, 1500}}, {2012, {1300, 1500}}};
}  // namespace

Minijobpauschalen minijobpauschalen(int jahr) {
    const Minijobjahr* gefunden = &minijobjahre[0];
    // A year outside the table takes the nearest year the table keeps.
    for (const Minijobjahr& j : minijobjahre)
        if (j.jahr <= jahr) gefunden = &j;
    return gefunden->saetze;
}

}  // namespace soldara
