#include "calc/lohnsteuer.h"

#include <array>
#include <cstdint>

#include "common/arbeitsstand.h"
#include "common/ganzzahlteilung.h"

namespace soldara::lohnsteuer {

// --- Variables ------------------------------------------------------------------------------------
int16_t LZZ = 2;
Festkomma RE4, VBEZ, LZZFREIB, LZZHINZU, JFREIB, JHINZU, JRE4;
int16_t STKL = 1;
Festkomma ZKF;
int16_t KRV = 0, ALTER1 = 0, AJAHR = 0, VJAHR = 0;
Festkomma VBEZM, VBEZS, PKPV;
int16_t PKV = 0, PVS = 0, PVZ = 0, R = 0;
Festkomma F = Festkomma::ausganzzahl(1);
Festkomma VMT, VKAPA, kirchensteueranteil;
int16_t ZMVB = 12;
int16_t KENNVMT = 0;

Festkomma LSTLZZ, SOLZLZZ, BK;

int64_t ZRE4J, ZVBEZJ, JLFREIB, JLHINZU;
int64_t VBEZB, VBEZBSO;
int64_t FVB, FVBZ, FVBSO, FVBZSO, ALTE, ANP, EFA, SAP, KFB, ZTABFB;
int16_t KZTAB = 1;
int64_t ZRE4, ZRE4VP, ZVBEZ, VSP, ZVE, X;
int64_t ST, LSTJAHR, JBMG;
int64_t JW, ANTEIL1;
int64_t JRE4ENT, SONSTENT;
int64_t TAB1, TAB4;
int64_t TAB2, TAB3, TAB5;
int64_t STV, BKV;
int64_t SOLZV;

namespace {

// Scales. The inputs are fixed point: 1/10,000 cent, which is 1/1,000,000 euro. Euro amounts of
// two decimals are cents. Rates are integers over the power of ten their decimals need.
constexpr int64_t euro = 100;           // cents a euro
constexpr int64_t rohjecent = 10'000;   // fixed-point units a cent
constexpr int64_t rohjeeuro = 1'000'000;

// The flow's rounding directions on a quotient: toward zero, away from zero, and (for the lines
// in whole euros) to the nearest with a half to the even neighbour.
constexpr int64_t ab(int64_t z, int64_t n) { return teilung::regel::abschneiden(z, n); }
constexpr int64_t auf(int64_t z, int64_t n) { return teilung::regel::aufrunden(z, n); }
constexpr int64_t gerade(int64_t z, int64_t n) { return teilung::regel::gerade(z, n); }
// Cents to whole euros (in cents).
constexpr int64_t euroab(int64_t cent) { return ab(cent, euro) * euro; }
constexpr int64_t euroauf(int64_t cent) { return auf(cent, euro) * euro; }
constexpr int64_t groesser0(int64_t x) { return x > 0 ? x : 0; }

// Values of single steps that no other module reads (cents unless a comment says otherwise).
int64_t HFVB, HFVBZ, HFVBZSO, BMG, HBALTE;
int64_t VSP1, VSP2, VHB, VSPN, VSPO, VSPVOR, VSPMAX1, VSPMAX2, VSPKURZ, VSPREST;
int64_t VSP3;                                  // 1/1,000,000 euro: a private premium keeps its fractions
int64_t ZZX, ZX, ST1, ST2, DIFF, MIST, VERGL, HOCH, STOVMT;  // ZZX, ZX cents; the others whole euros
int64_t SOLZFREI;                              // whole euros
int64_t LSTOSO, LST1, LST2, LST3;              // cents
int64_t gesichertZRE4, gesichertZTABFB, gesichertFVBZ;  // 2008 fifth rule: the run without it

// The legal values of one year: amounts in whole euros, each rate as an integer over the power of
// ten of its decimals in the published flow.
struct Jahreswerte {
    int jahr;
    // Tariff: zone limits (X below the limit stays in the zone) and coefficients.
    int64_t zone1, zone2, a, zone3, b, c, zone4, d, e;
    int64_t p;  // progression factor of zone 2, hundredths
    int64_t q;  // its constant
    // Classes 5 and 6: the three limits and the minimum rate (hundredths).
    int64_t grenze1, grenze2, grenze3;
    int64_t mindestsatz;
    int64_t kinderfreibetrag;  // per child allowance, classes 1 to 3
    int64_t sapklasse3, sapklasse5;
    int64_t arbeitnehmerpauschbetrag;
    // Provision lump sum.
    int64_t rvanteil;  // share of the pension contribution that counts, hundredths
    int64_t rvsatz;    // employee's pension-insurance rate, 1/10,000
    int64_t bbgrvwest, bbgrvost;
    int64_t vsp2satz;  // minimum lump sum rate, hundredths
    int64_t bbgkvpv;   // ceiling of the health and care part (from 2010)
    int64_t kvsatzan;  // 1/100,000
    int64_t kvsatzag;  // 1/100,000
    // Rounding points that moved between the years' flows.
    bool ztabfbganz;   // the table allowances cut to whole euros (2008)
    bool anpaufrunden; // the lump sum rounded up to whole euros (not in 2008)
    bool alteganz;     // the old-age relief rounded up to whole euros (from 2010), else to cents
};

constexpr Jahreswerte jahrestabelle[] = {
    {2008, 7665, 12740, 7664, 52152, 12739, 989, 250001, 7914, 15414, 88374, 1500,
     9144, 25812, 200000, 15, 5808, 72, 0, 920,
     32, 995, 63600, 63600, 11, 0, 0, 0, true, false, false},
    {2009, 7835, 13140, 7834, 52552, 13139, 1007, 250401, 8064, 15576, 93968, 1400,
     9225, 26276, 200320, 14, 6024, 72, 0, 920,
     36, 995, 64800, 64800, 11, 0, 0, 0, false, true, false},
    {2010, 8005, 13470, 8004, 52882, 13469, 1038, 250731, 8172, 15694, 91217, 1400,
     9429, 26441, 200584, 14, 7008, 36, 36, 920,
     40, 995, 66000, 55800, 12, 45000, 7600, 6700, false, true, true},
    {2011, 8005, 13470, 8004, 52882, 13469, 1038, 250731, 8172, 15694, 91217, 1400,
     9429, 26441, 200584, 14, 7008, 36, 36, 920,
     44, 995, 66000, 57600, 12, 44550, 7900, 7000, false, true, true},
    // 2012 with the values published for 2012 (pension ceilings, share and rate, the health and
    // care ceiling and the employee lump sum of 1,000 euros for the whole year).
    {2012, 8005, 13470, 8004, 52882, 13469, 1038, 250731, 8172, 15694, 91217, 1400,
     9429, 26441, 200584, 14, 7008, 36, 36, 1000,
     48, 980, 67200, 57600, 12, 45900, 7900, 7000, false, true, true},
};

// The largest product of the tariff, zone 3 at its upper limit, stays inside 64 bits.
constexpr bool zone3passt(const Jahreswerte& t) {
    const int64_t y = (t.zone3 - t.b) * euro;  // 1/1,000,000
    const int64_t rw = y * 22874 + int64_t{2397} * 100'000'000;  // 1/100,000,000
    return rw < (INT64_MAX - t.c * 100'000'000'000'000) / y;
}
static_assert(zone3passt(jahrestabelle[0]) && zone3passt(jahrestabelle[1]) && zone3passt(jahrestabelle[2]));

// Care-insurance rates of the lump sum, 1/100,000.
constexpr int64_t pvsatzag = 975, pvsatzagsachsen = 475;
constexpr int64_t pvsatzan = 975, pvsatzansachsen = 1475, pvzuschlag = 250;

// Row 19 option 5: the compensation of line 19 (from 2011).
constexpr int entschaedigungsoption = 5;

// --- Parameters of the pension allowance and the old-age relief ------------------------------------

// Index of a year into the tables that fall from 2005 to 2040.
int tabellenindex(int16_t& jahr) {
    if (jahr < 2006) { jahr = 2005; return 1; }
    if (jahr < 2040) return jahr - 2004;
    return 36;
}

// The shares (thousandths) and amounts (cents) of each index; they fall by fixed steps a year.
struct Versorgungswerte { int64_t anteil, hoechstbetrag, zuschlag, altershoechstbetrag; };

constexpr Versorgungswerte versorgungswerte(int i) {
    if (i < 17) return {400 - (i - 1) * 16, (3000 - (i - 1) * 120) * euro, (900 - (i - 1) * 36) * euro, (1900 - (i - 1) * 76) * euro};
    return {160 - (i - 16) * 8, (1200 - (i - 16) * 60) * euro, (360 - (i - 16) * 18) * euro, (760 - (i - 16) * 38) * euro};
}

constexpr auto versorgungstabelle = [] {
    std::array<Versorgungswerte, 37> t{};
    for (int i = 1; i < 37; ++i) t[static_cast<size_t>(i)] = versorgungswerte(i);
    return t;
}();

void versorgungswertesetzen() {
    const Versorgungswerte& v = versorgungstabelle[static_cast<size_t>(tabellenindex(VJAHR))];
    const Versorgungswerte& a = versorgungstabelle[static_cast<size_t>(tabellenindex(AJAHR))];
    TAB1 = v.anteil;
    TAB2 = v.hoechstbetrag;
    TAB3 = v.zuschlag;
    TAB4 = a.anteil;
    TAB5 = a.altershoechstbetrag;
}

// --- Annual wage and allowances ----------------------------------------------------------------------

// Amount of the period as the year's, cut to whole cents.
int64_t aufjahr(Festkomma betrag) {
    const int64_t roh = betrag.roh();
    switch (LZZ) {
        case 1: return ab(roh, rohjecent);
        case 2: return ab(roh * 12, rohjecent);
        case 3: return ab(roh * 360, 7 * rohjecent);
        default: return ab(roh * 360, rohjecent);
    }
}

void jahreswerteermitteln() {
    if (LZZ < 1 || LZZ > 4) {
        ZRE4J = ZVBEZJ = JLFREIB = JLHINZU = 0;
        return;
    }
    ZRE4J = aufjahr(RE4);
    ZVBEZJ = aufjahr(VBEZ);
    JLFREIB = aufjahr(LZZFREIB);
    JLHINZU = aufjahr(LZZHINZU);
}

template <int J>
void altersentlastungsbetragberechnen() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    if (ALTER1 == 0) { ALTE = 0; return; }
    BMG = ZRE4J - ZVBEZJ;
    // Cents times thousandths; up to the cent, or from 2010 up to the euro.
    ALTE = t.alteganz ? auf(BMG * TAB4, 1000 * euro) * euro : auf(BMG * TAB4, 1000);
    HBALTE = TAB5;
    if (ALTE > HBALTE) ALTE = HBALTE;
}

// A pension amount in fixed-point units times a share in thousandths is exact in 1/1,000,000,000
// euro (the flow's cut to ten decimals takes nothing); so many of them make a cent.
constexpr int64_t anteilsteilejecent = 10'000'000;

template <int J>
void versorgungsfreibetragberechnen() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    if (ZVBEZJ == 0) {
        FVBZ = FVB = FVBZSO = FVBSO = 0;
    } else {
        if (LZZ == 1) {
            VBEZB = VBEZM.roh() * ZMVB + VBEZS.roh();
            // The yearly amounts fall by multiples of 60 and 18 euros: a twelfth of them is exact.
            HFVB = TAB2 / 12 * ZMVB;
            FVBZ = euroauf(TAB3 / 12 * ZMVB);
        } else {
            VBEZB = ab(VBEZM.roh() * 12 + VBEZS.roh(), 100) * 100;  // two decimals of a cent
            HFVB = TAB2;
            FVBZ = TAB3;
        }
        FVB = auf(VBEZB * TAB1, anteilsteilejecent);
        if (FVB > HFVB) FVB = HFVB;
        // The capital payment of pensions takes part in the allowance of the fifth-rule run only;
        // 2008 took it in every run.
        if (t.jahr == 2008) VBEZBSO = VKAPA.roh();
        FVBSO = auf(FVB * anteilsteilejecent + VBEZBSO * TAB1, anteilsteilejecent);
        if (FVBSO > TAB2) FVBSO = TAB2;
        HFVBZSO = ab(VBEZB + VBEZBSO - FVBSO * rohjecent, rohjecent);
        if (t.jahr == 2008) {
            FVBZSO = HFVBZSO >= TAB3 ? TAB3 : euroauf(HFVBZSO);
        } else {
            FVBZSO = auf(FVBZ * rohjecent + VBEZBSO, euro * rohjecent) * euro;
            if (FVBZSO > HFVBZSO) FVBZSO = euroauf(HFVBZSO);
            if (FVBZSO > TAB3) FVBZSO = TAB3;
        }
        HFVBZ = ab(VBEZB - FVB * rohjecent, rohjecent);
        if (FVBZ > HFVBZ) FVBZ = euroauf(HFVBZ);
    }
    altersentlastungsbetragberechnen<J>();
}

template <int J>
void jahresarbeitslohnberechnen() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    ZRE4 = groesser0(ZRE4J - FVB - ALTE - JLFREIB + JLHINZU);
    ZRE4VP = t.jahr <= 2009 ? groesser0(ZRE4J - FVB - ALTE) : ZRE4J;
    ZVBEZ = groesser0(ZVBEZJ - FVB);
}

// The employee lump sum of December 2011: the year's new amount of 1,000 euros was granted in the
// last month as 1,880 euros on a period, 1,000 on the year.
void pauschbetragdezember2011berechnen() {
    const int64_t grenze = (LZZ == 1 ? 1000 : 1880) * euro;
    const int64_t lohn = ZRE4 - ZVBEZ;
    ANP = euroauf(ANP + (lohn < grenze ? lohn : grenze));
}

// The table allowances of each tax class (cents; the child allowance per child in whole euros).
struct Klassenwerte { int64_t efa, sap, kinderfreibetrag; int16_t kztab; };

template <int J>
constexpr Klassenwerte klassenwerte[7] = {
    {0, 0, 0, 1},  // no class of the flow
    {0, 36 * euro, jahrestabelle[J - 2008].kinderfreibetrag, 1},
    {1308 * euro, 36 * euro, jahrestabelle[J - 2008].kinderfreibetrag, 1},
    {0, jahrestabelle[J - 2008].sapklasse3 * euro, jahrestabelle[J - 2008].kinderfreibetrag, 2},
    {0, 36 * euro, jahrestabelle[J - 2008].kinderfreibetrag / 2, 1},  // each parent half
    {0, jahrestabelle[J - 2008].sapklasse5 * euro, 0, 1},
    {0, 0, 0, 1},
};

template <int J>
void tabellenfreibetraegeberechnen() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    ANP = 0;
    // The published flow takes the whole euros of the remaining pension here.
    if (ZVBEZ >= 0 && ZVBEZ < FVBZ) FVBZ = euroab(ZVBEZ);
    const bool mitpauschbetrag = STKL >= 1 && STKL <= 5;
    if (mitpauschbetrag) {
        if (ZVBEZ > 0) {
            const int64_t rest = ZVBEZ - FVBZ;
            // Whole euros: cut before 2010, rounded up from 2010.
            if (rest < 102 * euro) ANP = t.jahr >= 2010 ? euroauf(rest) : euroab(rest);
            else ANP = 102 * euro;
        }
    } else if (STKL == 6) {
        FVBZ = FVBZSO = 0;
    }
    if (mitpauschbetrag && ZRE4 > ZVBEZ) {
        if (t.jahr == 2011 && Fallkopf[20] == 11) {
            pauschbetragdezember2011berechnen();
        } else {
            const int64_t lohn = ZRE4 - ZVBEZ;
            const int64_t grenze = t.arbeitnehmerpauschbetrag * euro;
            if (lohn < grenze) ANP = t.anpaufrunden ? euroauf(ANP + lohn) : ANP + lohn;
            else ANP = ANP + grenze;
        }
    }
    // Looked up by class instead of branched on: the class changes from one case to the next.
    const Klassenwerte& k = klassenwerte<J>[STKL >= 1 && STKL <= 6 ? STKL : 0];
    KZTAB = k.kztab;
    EFA = k.efa;
    SAP = k.sap;
    // Child allowances in fixed point times whole euros, cut to whole euros.
    KFB = ab(ZKF.roh() * k.kinderfreibetrag, 10'000) * euro;
    ZTABFB = EFA + ANP + SAP + FVBZ;
    if (t.ztabfbganz) ZTABFB = euroab(ZTABFB);
}

// --- Provision lump sum --------------------------------------------------------------------------------

// 2008 and 2009: the maximum amounts with the advance deduction.
void vorwegabzugberechnen() {
    // The published flow cuts the difference to cents, not the product (cents x 0.16 in 1/10,000
    // euro).
    VSPVOR = groesser0(ab(VSPVOR * 100 - ZRE4VP * 16, 100));
    if (VSPO > VSPVOR) {
        VSP = VSPVOR;
        VSPREST = VSPO - VSPVOR;
        if (VSPREST > VSPMAX1) {
            VSP = VSP + VSPMAX1;
            VSPREST = auf(VSPREST - VSPMAX1, 2);
            VSP = euroab(VSP + (VSPREST > VSPMAX2 ? VSPMAX2 : VSPREST));
        } else {
            VSP = euroab(VSP + VSPREST);
        }
    } else {
        VSP = euroab(VSPO);
    }
}

template <int J>
void vorsorgeaufwandberechnen() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    if (t.jahr <= 2009) {
        VSPO = ab(ZRE4VP * 2, 10);
        VSPVOR = 3068 * KZTAB * euro;
        VSPMAX1 = 1334 * KZTAB * euro;
        VSPMAX2 = 667 * KZTAB * euro;
        VSPKURZ = 1134 * KZTAB * euro;
        if (KRV == 1) {
            VSP = VSPO > VSPKURZ ? VSPKURZ : euroab(VSPO);
        } else {
            vorwegabzugberechnen();
        }
        return;
    }
    // From 2010 the partial amounts for health and care insurance; cents times 1/100,000 gives
    // 1/10,000,000 euro, cut to cents.
    constexpr int64_t satzteiler = 100'000;
    if (ZRE4VP > t.bbgkvpv * euro) ZRE4VP = t.bbgkvpv * euro;
    if (PKV > 0) {
        if (STKL == 6) {
            VSP3 = 0;
        } else {
            VSP3 = PKPV.roh() * 12;  // the year's premium, 1/1,000,000 euro
            if (PKV == 2) {
                const int64_t pv = PVS == 1 ? pvsatzagsachsen : pvsatzag;
                VSP3 = ab(VSP3 * 10 - ZRE4VP * (t.kvsatzag + pv), satzteiler) * rohjecent;
            }
        }
    } else {
        int64_t pv = PVS == 1 ? pvsatzansachsen : pvsatzan;
        if (PVZ == 1) pv += pvzuschlag;
        VSP3 = ab(ZRE4VP * (t.kvsatzan + pv), satzteiler) * rohjecent;
    }
    VSP = auf(VSP3 + VSP1 * rohjecent, rohjeeuro) * euro;
}

template <int J>
void vorsorgepauschaleberechnen() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    const bool ohnerente = t.jahr <= 2009 ? KRV > 0 : KRV > 1;
    if (ohnerente) {
        VSP1 = 0;
    } else {
        const int64_t grenze = (KRV == 1 ? t.bbgrvost : t.bbgrvwest) * euro;
        if (ZRE4VP > grenze) ZRE4VP = grenze;
        VSP1 = ab(ZRE4VP * t.rvanteil, 100);
        VSP1 = ab(VSP1 * t.rvsatz, 10'000);
    }
    VSP2 = ab(ZRE4VP * t.vsp2satz, 100);
    VHB = (t.jahr <= 2009 ? 1500 * KZTAB : (STKL == 3 ? 3000 : 1900)) * euro;
    if (VSP2 > VHB) VSP2 = VHB;
    VSPN = euroauf(VSP1 + VSP2);
    vorsorgeaufwandberechnen<J>();
    if (VSPN > VSP) VSP = VSPN;
}

// --- Tariff ---------------------------------------------------------------------------------------------

// X is in cents (classes 5 and 6 give it two decimals), ST in whole euros. Y = (X - limit) / 10,000
// euros has at most six decimals and is held in millionths; RW in 1/100,000,000.
template <int J>
void tarifdesjahres() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    if (X < t.zone1 * euro) {
        ST = 0;
    } else if (X < t.zone2 * euro) {
        const int64_t y = X - t.a * euro;
        const int64_t rw = y * t.p + t.q * 100'000'000;
        ST = ab(rw * y, 100'000'000'000'000);
    } else if (X < t.zone3 * euro) {
        const int64_t y = X - t.b * euro;
        const int64_t rw = y * 22874 + int64_t{2397} * 100'000'000;
        ST = ab(rw * y + t.c * 100'000'000'000'000, 100'000'000'000'000);
    } else if (X < t.zone4 * euro) {
        ST = ab(X * 42 - t.d * 10'000, 10'000);
    } else {
        ST = ab(X * 45 - t.e * 10'000, 10'000);
    }
    ST = ST * KZTAB;
}

template <int J>
void klasse56vergleichberechnen() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    X = ab(ZX * 125, 100);
    tarifdesjahres<J>();
    ST1 = ST;
    X = ab(ZX * 75, 100);
    tarifdesjahres<J>();
    ST2 = ST;
    DIFF = (ST1 - ST2) * 2;
    MIST = ab(ZX * t.mindestsatz, 10'000);
    ST = MIST > DIFF ? MIST : DIFF;
}

// ST (whole euros) plus 42 or 45 % of an amount in cents, cut to whole euros.
int64_t plussatz(int64_t st, int64_t cent, int64_t prozent) { return ab(st * 10'000 + cent * prozent, 10'000); }

template <int J>
void klasse56tarifberechnen() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    ZZX = X;
    if (ZZX > t.grenze2 * euro) {
        ZX = t.grenze2 * euro;
        klasse56vergleichberechnen<J>();
        if (ZZX > t.grenze3 * euro) {
            ST = plussatz(ST, (t.grenze3 - t.grenze2) * euro, 42);
            ST = plussatz(ST, ZZX - t.grenze3 * euro, 45);
        } else {
            ST = plussatz(ST, ZZX - t.grenze2 * euro, 42);
        }
    } else {
        ZX = ZZX;
        klasse56vergleichberechnen<J>();
        if (ZZX > t.grenze1 * euro) {
            VERGL = ST;
            ZX = t.grenze1 * euro;
            klasse56vergleichberechnen<J>();
            HOCH = plussatz(ST, ZZX - t.grenze1 * euro, 42);
            ST = HOCH < VERGL ? HOCH : VERGL;
        }
    }
}

template <int J>
void tarifanwendenimjahr() {
    if (ZVE < euro) {
        ZVE = 0;
        X = 0;
    } else {
        // Two constant divisors instead of one by KZTAB: a division by a variable is slow.
        X = (KZTAB == 2 ? ab(ZVE, 2 * euro) : ab(ZVE, euro)) * euro;
    }
    if (STKL < 5) tarifdesjahres<J>();
    else klasse56tarifberechnen<J>();
}

// --- Annual tax -------------------------------------------------------------------------------------

template <int J>
void jahressteuermitvorsorgeberechnen();

template <int J>
void jahressteuerberechnen() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    if (t.jahr >= 2010 || STKL < 5) vorsorgepauschaleberechnen<J>();
    else VSP = 0;
    jahressteuermitvorsorgeberechnen<J>();
}

// The annual tax on the provision lump sum VSP already set.
template <int J>
void jahressteuermitvorsorgeberechnen() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    // The payments in millionths of a euro, as the flow divides them by 100 to six decimals.
    const int64_t vmt = VMT.roh();
    const int64_t vkapa = VKAPA.roh();
    if (t.jahr == 2008) {
        if (KENNVMT == 1) {
            const int64_t fuenftel = ab(vkapa + vmt + (gesichertZTABFB - ZTABFB) * rohjecent, 5 * rohjecent);
            ZVE = gesichertZRE4 - gesichertZTABFB + fuenftel - VSP;
        } else if (KENNVMT == 2) {
            ZVE = ab(ZRE4 - ZTABFB, 5) - VSP;
        } else {
            ZVE = ZRE4 - ZTABFB - VSP;
        }
        tarifanwendenimjahr<J>();
        return;
    }
    const bool fuenftel = t.jahr == 2009 ? KENNVMT != 0 : KENNVMT == 1;
    if (!fuenftel) {
        ZVE = ZRE4 - ZTABFB - VSP;
        tarifanwendenimjahr<J>();
        return;
    }
    ZVE = ab((ZRE4 - ZTABFB - VSP) * rohjecent - vmt - vkapa, rohjecent);
    if (ZVE < 0) {
        ZVE = ab(ZVE * rohjecent + vmt + vkapa, 5 * rohjecent);
        tarifanwendenimjahr<J>();
        ST = ST * 5;
    } else {
        tarifanwendenimjahr<J>();
        STOVMT = ST;
        ZVE = ab(ZVE * rohjecent + ab(vmt + vkapa, 5), rohjecent);
        tarifanwendenimjahr<J>();
        ST = (ST - STOVMT) * 5 + STOVMT;
    }
}

// The annual tax in whole euros times the factor, cut to whole euros (from 2010).
template <int J>
int64_t mitfaktor(int64_t st) {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    constexpr int64_t eins = 10'000;  // F without the factor procedure: no division
    return t.jahr >= 2010 && F.roh() != eins ? ab(st * F.roh(), eins) : st;
}

// --- Surcharges -----------------------------------------------------------------------------------

void solidaritaetszuschlagberechnen() {
    SOLZFREI = 972 * KZTAB;
    if (JBMG > SOLZFREI) {
        // 5.5 % cut to whole euros and at most 20 % of the part above the free amount (to four
        // decimals of a euro), in cents cut.
        const int64_t solzj = ab(JBMG * 55, 10) * 100;            // 1/10,000 euro
        const int64_t solzmin = (JBMG - SOLZFREI) * 2000;          // 1/10,000 euro
        JW = ab(solzmin < solzj ? solzmin : solzj, 100);
        zeitraumanteilberechnen();
        SOLZLZZ = Festkomma::ausganzzahl(ANTEIL1);
    } else {
        SOLZLZZ = Festkomma{};
    }
    if (R > 0) {
        JW = JBMG * euro;
        zeitraumanteilberechnen();
        BK = Festkomma::ausganzzahl(ANTEIL1);
    } else {
        BK = Festkomma{};
    }
}

// --- Fifth rule ---------------------------------------------------------------------------------------

template <int J>
void lohnsteuerohnesonstigeberechnen() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    ZRE4J = ab(JRE4.roh(), rohjecent);
    ZVBEZJ = 0;
    JLFREIB = ab(JFREIB.roh(), rohjecent);
    JLHINZU = ab(JHINZU.roh(), rohjecent);
    versorgungsfreibetragberechnen<J>();
    jahresarbeitslohnberechnen<J>();
    if (t.jahr >= 2011) ZRE4VP = ZRE4VP - JRE4ENT;
    tabellenfreibetraegeberechnen<J>();
    jahressteuerberechnen<J>();
    LSTOSO = ST * euro;
}

template <int J>
void entschaedigungabziehen() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    if (t.jahr >= 2011) ZRE4VP = ZRE4VP - (SONSTENT + JRE4ENT);
}

template <int J>
void jahreswertesonstigeermitteln() {
    versorgungsfreibetragberechnen<J>();
    FVB = FVBSO;
    jahresarbeitslohnberechnen<J>();
    entschaedigungabziehen<J>();
    FVBZ = FVBZSO;
    tabellenfreibetraegeberechnen<J>();
}

void fuenftelzeilenschreiben() {
    // Negative whole euros, a half to the even euro.
    Rechenspalte[54] = static_cast<int32_t>(-gerade(STV, rohjeeuro));
    Rechenspalte[55] = static_cast<int32_t>(-gerade(SOLZV, 10'000));
    // 1/10,000 cent times the fixed-point fraction: 1/10,000,000,000 euro.
    Rechenspalte[56] = static_cast<int32_t>(-gerade(BKV * kirchensteueranteil.roh(), 10'000'000'000));
}

// Kept out of the ordinary run, which has no such payment.
template <int J>
[[gnu::noinline]] void fuenftelsteuerberechnen() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    lohnsteuerohnesonstigeberechnen<J>();
    LST1 = LSTOSO;
    VBEZBSO = VKAPA.roh();
    ZRE4J = ab(JRE4.roh() + VMT.roh() + VKAPA.roh(), rohjecent);
    ZVBEZJ = ab(VKAPA.roh(), rohjecent);
    int64_t stv = 0;  // cents
    if (t.jahr == 2008) {
        gesichertZRE4 = ZRE4;
        gesichertZTABFB = ZTABFB;
        gesichertFVBZ = FVBZ;
        jahreswertesonstigeermitteln<J>();
        jahressteuerberechnen<J>();
        LST3 = ST * euro;
        ZTABFB = ZTABFB - FVBZ + gesichertFVBZ;
        KENNVMT = 1;
        if ((JRE4 - JFREIB + JHINZU) < Festkomma{}) KENNVMT = 2;
        jahressteuerberechnen<J>();
        LST2 = ST * euro;
        stv = (LST2 - LST1) * 5;
    } else {
        if (t.jahr >= 2010) KENNVMT = 2;
        jahreswertesonstigeermitteln<J>();
        jahressteuerberechnen<J>();
        LST3 = ST * euro;
        jahresarbeitslohnberechnen<J>();
        entschaedigungabziehen<J>();
        KENNVMT = 1;
        jahressteuerberechnen<J>();
        LST2 = ST * euro;
        stv = LST2 - LST1;
    }
    LST3 = LST3 - LST1;
    if (LST3 < stv) stv = LST3;
    // From 2010 the factor applies; a cent times a fixed-point factor is exact in 1/10,000 cent.
    if (stv < 0) STV = 0;
    else STV = t.jahr >= 2010 ? stv * F.roh() : stv * rohjecent;
    // 5.5 % of it, cut to hundredths of a cent.
    SOLZV = ab(STV * 55, 100'000);
    BKV = R > 0 ? STV : 0;
    fuenftelzeilenschreiben();
}

template <int J>
void fuenftelregelungberechnen() {
    if (VKAPA < Festkomma{}) VKAPA = Festkomma{};
    if (VMT + VKAPA > Festkomma{}) {
        fuenftelsteuerberechnen<J>();
    } else {
        STV = SOLZV = BKV = 0;
        Rechenspalte[54] = Rechenspalte[55] = Rechenspalte[56] = 0;
    }
}

// The whole run inlined into one function per year: the year's values are constants in it.
template <int J>
[[gnu::flatten]] void lohnsteuerimjahr() {
    constexpr const Jahreswerte& t = jahrestabelle[J - 2008];
    // The pension payments come from sheet line 23 whenever the case marks it as pensions; what a
    // caller left in VBEZ is replaced.
    VBEZ = (Fallkopf[23] == 2 || Fallkopf[32] == 2) ? Festkomma::ausganzzahl(Rechenspalte[23]) : Festkomma{};
    versorgungswertesetzen();

    // Every value below is written before it is read, except the compensation of line 19, which
    // only a later step of this run sets.
    JRE4ENT = SONSTENT = 0;
    jahreswerteermitteln();
    VBEZBSO = 0;
    KENNVMT = 0;
    versorgungsfreibetragberechnen<J>();
    jahresarbeitslohnberechnen<J>();
    tabellenfreibetraegeberechnen<J>();

    jahressteuerberechnen<J>();
    LSTJAHR = mitfaktor<J>(ST);

    if (t.jahr >= 2011 && Fallkopf[19] == entschaedigungsoption) JRE4ENT = SONSTENT = Rechenspalte[19];

    JW = LSTJAHR * euro;
    zeitraumanteilberechnen();
    LSTLZZ = Festkomma::ausganzzahl(ANTEIL1);

    if (ZKF > Festkomma{}) {
        ZTABFB = ZTABFB + KFB;
        // The child allowances change only the table allowances: the annual wage and the provision
        // lump sum, computed again, would come out as they stand.
        jahressteuermitvorsorgeberechnen<J>();
        JBMG = mitfaktor<J>(ST);
    } else {
        JBMG = LSTJAHR;
    }
    solidaritaetszuschlagberechnen();
    LZZ = 1;  // the other payments of the year are taxed on the year
    fuenftelregelungberechnen<J>();
}


// The flow of the working year, held to the years of the table.
template <class Lauf>
void imarbeitsjahr(Lauf lauf) {
    switch (arbeitsjahr < 2008 ? 2008 : (arbeitsjahr > 2012 ? 2012 : arbeitsjahr)) {
        case 2008: lauf.template operator()<2008>(); break;
        case 2009: lauf.template operator()<2009>(); break;
        case 2010: lauf.template operator()<2010>(); break;
        case 2011: lauf.template operator()<2011>(); break;
        default: lauf.template operator()<2012>(); break;
    }
}

}  // namespace

void jahreslohnsteuerberechnen() {
    imarbeitsjahr([]<int J>() { jahressteuerberechnen<J>(); });
}

void tarifanwenden() {
    imarbeitsjahr([]<int J>() { tarifanwendenimjahr<J>(); });
}

void zeitraumanteilberechnen() {
    switch (LZZ) {
        case 1: ANTEIL1 = JW; break;
        case 2: ANTEIL1 = ab(JW, 12); break;
        case 3: ANTEIL1 = ab(JW * 7, 360); break;
        case 4: ANTEIL1 = ab(JW, 360); break;
        default: ANTEIL1 = 0; break;
    }
}

void lohnsteuerberechnen() {
    imarbeitsjahr([]<int J>() { lohnsteuerimjahr<J>(); });
}

}  // namespace soldara::lohnsteuer
