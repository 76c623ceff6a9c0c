

#include "calc/lohnsteuer.h"

#include "common/arbeitsstand.h"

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

Dezimal ZRE4J, ZVBEZJ, JLFREIB, JLHINZU;
Dezimal VBEZB;
Dezimal FVB, FVBZ, FVBSO, FVBZSO, ALTE, ANP, EFA, SAP, KFB, ZTABFB;
int16_t KZTAB = 1;
Dezimal ZRE4, ZRE4VP, ZVBEZ, VSP, ZVE, X, ST, LSTJAHR, JBMG;
Dezimal JW, ANTEIL1;
Dezimal VBEZBSO, JRE4ENT, SONSTENT;
Dezimal TAB1, TAB2, TAB3, TAB4, TAB5;
Dezimal STV, SOLZV, BKV;

namespace {

// Values of single steps that no other module reads.
Dezimal HFVB, HFVBZ, HFVBZSO, BMG, HBALTE;
Dezimal VSP1, VSP2, VSP3, VHB, VSPN, VSPO, VSPVOR, VSPMAX1, VSPMAX2, VSPKURZ, VSPREST;
Dezimal Y, RW, ZZX, ZX, ST1, ST2, DIFF, MIST, VERGL, HOCH, STOVMT;
Dezimal SOLZFREI, SOLZJ, SOLZMIN;
Dezimal LSTOSO, LSTSO, LST1, LST2, LST3;

// The legal values of one year. Amounts in euros, rates as decimal texts of the published flow.
struct Jahreswerte {
    int jahr;
    // Tariff: zone limits (X below the limit stays in the zone) and coefficients.
    int zone1, zone2, a, zone3, b, c, zone4, d, e;
    const char* p;  // progression factor of zone 2
    int q;          // its constant
    // Classes 5 and 6: the three limits and the minimum rate.
    int grenze1, grenze2, grenze3;
    const char* mindestsatz;
    int kinderfreibetrag;    // per child allowance, classes 1 to 3
    int sapklasse3, sapklasse5;
    int arbeitnehmerpauschbetrag;
    // Provision lump sum.
    const char* rvanteil;    // share of the pension contribution that counts
    const char* rvsatz;      // employee's pension-insurance rate
    int bbgrvwest, bbgrvost;
    const char* vsp2satz;    // minimum lump sum rate
    int bbgkvpv;             // ceiling of the health and care part (from 2010)
    const char* kvsatzan;
    const char* kvsatzag;
    // Rounding points that moved between the years' flows.
    int ztabfbstellen;       // decimals of the table allowances (2008 whole euros)
    bool anpaufrunden;       // the lump sum rounded up to whole euros (not in 2008)
    int altestellen;         // decimals of the old-age relief (whole euros from 2010)
};

constexpr Jahreswerte jahrestabelle[] = {
    {2008, 7665, 12740, 7664, 52152, 12739, 989, 250001, 7914, 15414, "883.74", 1500,
     9144, 25812, 200000, "0.15", 5808, 72, 0, 920,
     "0.32", "0.0995", 63600, 63600, "0.11", 0, "0", "0", 0, false, 2},
    {2009, 7835, 13140, 7834, 52552, 13139, 1007, 250401, 8064, 15576, "939.68", 1400,
     9225, 26276, 200320, "0.14", 6024, 72, 0, 920,
     "0.36", "0.0995", 64800, 64800, "0.11", 0, "0", "0", 2, true, 2},
    {2010, 8005, 13470, 8004, 52882, 13469, 1038, 250731, 8172, 15694, "912.17", 1400,
     9429, 26441, 200584, "0.14", 7008, 36, 36, 920,
     "0.40", "0.0995", 66000, 55800, "0.12", 45000, "0.076", "0.067", 2, true, 0},
    {2011, 8005, 13470, 8004, 52882, 13469, 1038, 250731, 8172, 15694, "912.17", 1400,
     9429, 26441, 200584, "0.14", 7008, 36, 36, 920,
     "0.44", "0.0995", 66000, 57600, "0.12", 44550, "0.079", "0.07", 2, true, 0},
    // 2012 with the values published for 2012 (pension ceilings, share and rate, the health and
    // care ceiling and the employee lump sum of 1,000 euros for the whole year).
    {2012, 8005, 13470, 8004, 52882, 13469, 1038, 250731, 8172, 15694, "912.17", 1400,
     9429, 26441, 200584, "0.14", 7008, 36, 36, 1000,
     "0.48", "0.098", 67200, 57600, "0.12", 45900, "0.079", "0.07", 2, true, 0},
};

const Jahreswerte* jw = &jahrestabelle[0];

Dezimal D(int64_t wert) { return Dezimal::ganz(wert); }
Dezimal K(const char* text) { return dezimalkonstante(text); }
Dezimal C(Festkomma cent) { return Dezimal::ausfestkomma(cent); }
const Dezimal hundert = Dezimal::ganz(100);

Dezimal maximum(Dezimal a, Dezimal b) { return a > b ? a : b; }

void jahrwaehlen() {
    int jahr = arbeitsjahr < 2008 ? 2008 : (arbeitsjahr > 2012 ? 2012 : arbeitsjahr);
    jw = &jahrestabelle[jahr - 2008];
}

// Row 19 option 5: the compensation of line 19 (from 2011).
constexpr int entschaedigungsoption = 5;

// --- Parameters of the pension allowance and the old-age relief ------------------------------------

// Index of a year into the tables that fall from 2005 to 2040.
int tabellenindex(int16_t& jahr) {
    if (jahr < 2006) { jahr = 2005; return 1; }
    if (jahr < 2040) return jahr - 2004;
    return 36;
}

void versorgungswertesetzen() {
    int j = tabellenindex(VJAHR);
    int k = tabellenindex(AJAHR);
    // Shares in thousandths; the amounts fall by fixed steps per year.
    auto anteil = [](int i) { return i < 17 ? 400 - (i - 1) * 16 : 160 - (i - 16) * 8; };
    TAB1 = Dezimal::aus(anteil(j), 3);
    TAB2 = D(j < 17 ? 3000 - (j - 1) * 120 : 1200 - (j - 16) * 60);
    TAB3 = D(j < 17 ? 900 - (j - 1) * 36 : 360 - (j - 16) * 18);
    TAB4 = Dezimal::aus(anteil(k), 3);
    TAB5 = D(k < 17 ? 1900 - (k - 1) * 76 : 760 - (k - 16) * 38);
}

// --- Annual wage and allowances ----------------------------------------------------------------------

// Amount of the period (cents) as euros of the year, cut to whole cents.
Dezimal aufjahr(Festkomma betrag) {
    Dezimal c = C(betrag);
    switch (LZZ) {
        case 1: return geteiltabschneiden(c, hundert, 2);
        case 2: return geteiltabschneiden(c * D(12), hundert, 2);
        case 3: return geteiltabschneiden(c * D(360), D(700), 2);
        default: return geteiltabschneiden(c * D(360), hundert, 2);
    }
}

void jahreswerteermitteln() {
    if (LZZ < 1 || LZZ > 4) return;
    ZRE4J = aufjahr(RE4);
    ZVBEZJ = aufjahr(VBEZ);
    JLFREIB = aufjahr(LZZFREIB);
    JLHINZU = aufjahr(LZZHINZU);
}

void altersentlastungsbetragberechnen() {
    if (ALTER1 == 0) { ALTE = Dezimal{}; return; }
    BMG = ZRE4J - ZVBEZJ;
    ALTE = aufrunden(BMG * TAB4, jw->altestellen);
    HBALTE = TAB5;
    if (ALTE > HBALTE) ALTE = HBALTE;
}

void versorgungsfreibetragberechnen() {
    if (ZVBEZJ.null()) {
        FVBZ = FVB = FVBZSO = FVBSO = Dezimal{};
    } else {
        if (LZZ == 1) {
            VBEZB = C(VBEZM) * D(ZMVB) + C(VBEZS);
            HFVB = geteiltabschneiden(TAB2, D(12), 10) * D(ZMVB);
            FVBZ = aufrunden(geteiltabschneiden(TAB3, D(12), 10) * D(ZMVB), 0);
        } else {
            VBEZB = abschneiden(C(VBEZM) * D(12) + C(VBEZS), 2);
            HFVB = TAB2;
            FVBZ = TAB3;
        }
        FVB = aufrunden(geteiltabschneiden(VBEZB * TAB1, hundert, 10), 2);
        if (FVB > HFVB) FVB = HFVB;
        // The capital payment of pensions takes part in the allowance of the fifth-rule run only;
        // 2008 took it in every run.
        if (jw->jahr == 2008) VBEZBSO = C(VKAPA);
        FVBSO = aufrunden(FVB + geteiltabschneiden(VBEZBSO * TAB1, hundert, 10), 2);
        if (FVBSO > TAB2) FVBSO = TAB2;
        HFVBZSO = abschneiden(geteiltabschneiden(VBEZB + VBEZBSO, hundert, 10) - FVBSO, 2);
        if (jw->jahr == 2008) {
            FVBZSO = HFVBZSO >= TAB3 ? TAB3 : aufrunden(HFVBZSO, 0);
        } else {
            FVBZSO = aufrunden(FVBZ + geteiltabschneiden(VBEZBSO, hundert, 10), 0);
            if (FVBZSO > HFVBZSO) FVBZSO = aufrunden(HFVBZSO, 0);
            if (FVBZSO > TAB3) FVBZSO = TAB3;
        }
        HFVBZ = abschneiden(geteiltabschneiden(VBEZB, hundert, 10) - FVB, 2);
        if (FVBZ > HFVBZ) FVBZ = aufrunden(HFVBZ, 0);
    }
    altersentlastungsbetragberechnen();
}

void jahresarbeitslohnberechnen() {
    ZRE4 = maximum(abschneiden(ZRE4J - FVB - ALTE - JLFREIB + JLHINZU, 2), Dezimal{});
    if (jw->jahr <= 2009) {
        ZRE4VP = maximum(abschneiden(ZRE4J - FVB - ALTE, 2), Dezimal{});
    } else {
        ZRE4VP = ZRE4J;
    }
    ZVBEZ = maximum(abschneiden(ZVBEZJ - FVB, 2), Dezimal{});
}

// The employee lump sum of December 2011: the year's new amount of 1,000 euros was granted in the
// last month as 1,880 euros on a period, 1,000 on the year.
void pauschbetragdezember2011berechnen() {
    Dezimal grenze = D(LZZ == 1 ? 1000 : 1880);
    Dezimal lohn = ZRE4 - ZVBEZ;
    ANP = aufrunden(ANP + (lohn < grenze ? lohn : grenze), 0);
}

void tabellenfreibetraegeberechnen() {
    ANP = Dezimal{};
    // The published flow takes the whole euros of the remaining pension here.
    if (!ZVBEZ.negativ() && ZVBEZ < FVBZ) FVBZ = abschneiden(ZVBEZ, 0);
    bool mitpauschbetrag = STKL >= 1 && STKL <= 5;
    if (mitpauschbetrag) {
        if (ZVBEZ > Dezimal{}) {
            Dezimal rest = ZVBEZ - FVBZ;
            // Whole euros: cut before 2010, rounded up from 2010.
            if (rest < D(102)) ANP = jw->jahr >= 2010 ? aufrunden(rest, 0) : abschneiden(rest, 0);
            else ANP = D(102);
        }
    } else if (STKL == 6) {
        FVBZ = FVBZSO = Dezimal{};
    }
    if (mitpauschbetrag && ZRE4 > ZVBEZ) {
        if (jw->jahr == 2011 && Fallkopf[20] == 11) {
            pauschbetragdezember2011berechnen();
        } else {
            Dezimal lohn = ZRE4 - ZVBEZ;
            Dezimal grenze = D(jw->arbeitnehmerpauschbetrag);
            if (lohn < grenze) ANP = jw->anpaufrunden ? aufrunden(ANP + lohn, 0) : ANP + lohn;
            else ANP = ANP + grenze;
        }
    }
    KZTAB = 1;
    Dezimal kfbjekind = D(jw->kinderfreibetrag);
    EFA = Dezimal{};
    SAP = Dezimal{};
    KFB = Dezimal{};
    switch (STKL) {
        case 1: SAP = D(36); KFB = abschneiden(C(ZKF) * kfbjekind, 0); break;
        case 2: EFA = D(1308); SAP = D(36); KFB = abschneiden(C(ZKF) * kfbjekind, 0); break;
        case 3: KZTAB = 2; SAP = D(jw->sapklasse3); KFB = abschneiden(C(ZKF) * kfbjekind, 0); break;
        case 4: SAP = D(36); KFB = abschneiden(C(ZKF) * D(jw->kinderfreibetrag / 2), 0); break;  // each parent half
        case 5: SAP = D(jw->sapklasse5); break;
        default: break;
    }
    ZTABFB = abschneiden(EFA + ANP + SAP + FVBZ, jw->ztabfbstellen);
}

// --- Provision lump sum --------------------------------------------------------------------------------

// 2008 and 2009: the maximum amounts with the advance deduction.
void vorwegabzugberechnen() {
    // The published flow cuts the difference to cents, not the product.
    VSPVOR = maximum(abschneiden(VSPVOR - ZRE4VP * K("0.16"), 2), Dezimal{});
    if (VSPO > VSPVOR) {
        VSP = VSPVOR;
        VSPREST = VSPO - VSPVOR;
        if (VSPREST > VSPMAX1) {
            VSP = VSP + VSPMAX1;
            VSPREST = geteiltaufrunden(VSPREST - VSPMAX1, D(2), 2);
            VSP = abschneiden(VSP + (VSPREST > VSPMAX2 ? VSPMAX2 : VSPREST), 0);
        } else {
            VSP = abschneiden(VSP + VSPREST, 0);
        }
    } else {
        VSP = abschneiden(VSPO, 0);
    }
}

void vorsorgeaufwandberechnen() {
    if (jw->jahr <= 2009) {
        VSPO = abschneiden(ZRE4VP * K("0.2"), 2);
        VSPVOR = D(3068 * KZTAB);
        VSPMAX1 = D(1334 * KZTAB);
        VSPMAX2 = D(667 * KZTAB);
        VSPKURZ = D(1134 * KZTAB);
        if (KRV == 1) {
            VSP = VSPO > VSPKURZ ? VSPKURZ : abschneiden(VSPO, 0);
        } else {
            vorwegabzugberechnen();
        }
        return;
    }
    // From 2010 the partial amounts for health and care insurance.
    if (ZRE4VP > D(jw->bbgkvpv)) ZRE4VP = D(jw->bbgkvpv);
    if (PKV > 0) {
        if (STKL == 6) {
            VSP3 = Dezimal{};
        } else {
            VSP3 = geteiltabschneiden(C(PKPV) * D(12), hundert, 6);
            if (PKV == 2) {
                Dezimal pvsatzag = K(PVS == 1 ? "0.00475" : "0.00975");
                VSP3 = abschneiden(VSP3 - ZRE4VP * (K(jw->kvsatzag) + pvsatzag), 2);
            }
        }
    } else {
        Dezimal pvsatzan = K(PVS == 1 ? "0.01475" : "0.00975");
        if (PVZ == 1) pvsatzan = pvsatzan + K("0.0025");
        VSP3 = abschneiden(ZRE4VP * (K(jw->kvsatzan) + pvsatzan), 2);
    }
    VSP = aufrunden(VSP3 + VSP1, 0);
}

void vorsorgepauschaleberechnen() {
    bool ohnerente = jw->jahr <= 2009 ? KRV > 0 : KRV > 1;
    if (ohnerente) {
        VSP1 = Dezimal{};
    } else {
        Dezimal grenze = D(KRV == 1 ? jw->bbgrvost : jw->bbgrvwest);
        if (ZRE4VP > grenze) ZRE4VP = grenze;
        VSP1 = abschneiden(ZRE4VP * K(jw->rvanteil), 2);
        VSP1 = abschneiden(VSP1 * K(jw->rvsatz), 2);
    }
    VSP2 = abschneiden(ZRE4VP * K(jw->vsp2satz), 2);
    if (jw->jahr <= 2009) VHB = D(1500 * KZTAB);
    else VHB = D(STKL == 3 ? 3000 : 1900);
    if (VSP2 > VHB) VSP2 = VHB;
    VSPN = aufrunden(VSP1 + VSP2, 0);
    vorsorgeaufwandberechnen();
    if (VSPN > VSP) VSP = abschneiden(VSPN, 2);
}

// --- Tariff ---------------------------------------------------------------------------------------------

void tarifdesjahres() {
    const Jahreswerte& t = *jw;
    if (X < D(t.zone1)) {
        ST = Dezimal{};
    } else if (X < D(t.zone2)) {
        Y = geteiltabschneiden(X - D(t.a), D(10000), 6);
        RW = Y * K(t.p);
        RW = RW + D(t.q);
        ST = abschneiden(RW * Y, 0);
    } else if (X < D(t.zone3)) {
        Y = geteiltabschneiden(X - D(t.b), D(10000), 6);
        RW = Y * K("228.74");
        RW = RW + D(2397);
        RW = RW * Y;
        ST = abschneiden(RW + D(t.c), 0);
    } else if (X < D(t.zone4)) {
        ST = abschneiden(X * K("0.42") - D(t.d), 0);
    } else {
        ST = abschneiden(X * K("0.45") - D(t.e), 0);
    }
    ST = ST * D(KZTAB);
}

void klasse56vergleichberechnen() {
    X = abschneiden(ZX * K("1.25"), 2);
    tarifdesjahres();
    ST1 = ST;
    X = abschneiden(ZX * K("0.75"), 2);
    tarifdesjahres();
    ST2 = ST;
    DIFF = (ST1 - ST2) * D(2);
    MIST = abschneiden(ZX * K(jw->mindestsatz), 0);
    ST = MIST > DIFF ? MIST : DIFF;
}

void klasse56tarifberechnen() {
    const Jahreswerte& t = *jw;
    ZZX = X;
    if (ZZX > D(t.grenze2)) {
        ZX = D(t.grenze2);
        klasse56vergleichberechnen();
        if (ZZX > D(t.grenze3)) {
            ST = abschneiden(ST + D(t.grenze3 - t.grenze2) * K("0.42"), 0);
            ST = abschneiden(ST + (ZZX - D(t.grenze3)) * K("0.45"), 0);
        } else {
            ST = abschneiden(ST + (ZZX - D(t.grenze2)) * K("0.42"), 0);
        }
    } else {
        ZX = ZZX;
        klasse56vergleichberechnen();
        if (ZZX > D(t.grenze1)) {
            VERGL = ST;
            ZX = D(t.grenze1);
            klasse56vergleichberechnen();
            HOCH = abschneiden(ST + (ZZX - D(t.grenze1)) * K("0.42"), 0);
            ST = HOCH < VERGL ? HOCH : VERGL;
        }
    }
}

void tarifanwendenimjahr() {
    if (ZVE < D(1)) {
        ZVE = Dezimal{};
        X = Dezimal{};
    } else {
        X = geteiltabschneiden(ZVE, D(KZTAB), 0);
    }
    if (STKL < 5) tarifdesjahres();
    else klasse56tarifberechnen();
}

// --- Annual tax -------------------------------------------------------------------------------------

Dezimal gesichertZRE4, gesichertZTABFB, gesichertFVBZ;  // 2008 fifth rule: the run without it

void jahressteuerberechnen() {
    if (jw->jahr >= 2010 || STKL < 5) vorsorgepauschaleberechnen();
    else VSP = Dezimal{};

    Dezimal vmt = geteiltabschneiden(C(VMT), hundert, 6);
    Dezimal vkapa = geteiltabschneiden(C(VKAPA), hundert, 6);
    if (jw->jahr == 2008) {
        if (KENNVMT == 1) {
            ZVE = abschneiden(gesichertZRE4 - gesichertZTABFB
                                  + geteiltabschneiden(vkapa + vmt - ZTABFB + gesichertZTABFB, D(5), 2) - VSP, 2);
        } else if (KENNVMT == 2) {
            ZVE = abschneiden(geteiltabschneiden(ZRE4 - ZTABFB, D(5), 2) - VSP, 2);
        } else {
            ZVE = abschneiden(ZRE4 - ZTABFB - VSP, 2);
        }
        tarifanwendenimjahr();
        return;
    }
    bool fuenftel = jw->jahr == 2009 ? KENNVMT != 0 : KENNVMT == 1;
    if (!fuenftel) {
        ZVE = abschneiden(ZRE4 - ZTABFB - VSP, 2);
        tarifanwendenimjahr();
        return;
    }
    ZVE = abschneiden(ZRE4 - ZTABFB - VSP - vmt - vkapa, 2);
    if (ZVE.negativ()) {
        ZVE = geteiltabschneiden(ZVE + vmt + vkapa, D(5), 2);
        tarifanwendenimjahr();
        ST = abschneiden(ST * D(5), 0);
    } else {
        tarifanwendenimjahr();
        STOVMT = ST;
        ZVE = abschneiden(ZVE + geteiltabschneiden(C(VMT) + C(VKAPA), D(500), 6), 2);
        tarifanwendenimjahr();
        ST = abschneiden((ST - STOVMT) * D(5) + STOVMT, 0);
    }
}

// --- Surcharges -----------------------------------------------------------------------------------

void solidaritaetszuschlagberechnen() {
    SOLZFREI = D(972 * KZTAB);
    if (JBMG > SOLZFREI) {
        SOLZJ = geteiltabschneiden(abschneiden(JBMG * K("5.5"), 0), hundert, 2);
        SOLZMIN = geteiltabschneiden((JBMG - SOLZFREI) * D(20), hundert, 4);
        if (SOLZMIN < SOLZJ) SOLZJ = SOLZMIN;
        JW = abschneiden(SOLZJ * hundert, 0);
        zeitraumanteilberechnen();
        SOLZLZZ = ANTEIL1.zufestkomma();
    } else {
        SOLZLZZ = Festkomma{};
    }
    if (R > 0) {
        JW = JBMG * hundert;
        zeitraumanteilberechnen();
        BK = ANTEIL1.zufestkomma();
    } else {
        BK = Festkomma{};
    }
}

void sonstigebezuegeberechnen() {
    LZZ = 1;
    LSTSO = Dezimal{};
}

// --- Fifth rule ---------------------------------------------------------------------------------------

void lohnsteuerohnesonstigeberechnen() {
    ZRE4J = geteiltabschneiden(C(JRE4), hundert, 2);
    ZVBEZJ = Dezimal{};
    JLFREIB = geteiltabschneiden(C(JFREIB), hundert, 2);
    JLHINZU = geteiltabschneiden(C(JHINZU), hundert, 2);
    versorgungsfreibetragberechnen();
    jahresarbeitslohnberechnen();
    if (jw->jahr >= 2011) ZRE4VP = ZRE4VP - geteiltabschneiden(JRE4ENT, hundert, 6);
    tabellenfreibetraegeberechnen();
    jahressteuerberechnen();
    LSTOSO = ST * hundert;
}

void entschaedigungabziehen() {
    if (jw->jahr >= 2011) ZRE4VP = ZRE4VP - geteiltabschneiden(SONSTENT + JRE4ENT, hundert, 6);
}

void jahreswertesonstigeermitteln() {
    versorgungsfreibetragberechnen();
    FVB = FVBSO;
    jahresarbeitslohnberechnen();
    entschaedigungabziehen();
    FVBZ = FVBZSO;
    tabellenfreibetraegeberechnen();
}

void fuenftelzeilenschreiben() {
    // Negative whole euros; the taxes are in cents.
    auto euro = [](Dezimal cent) { return static_cast<int32_t>(-rundengerade(geteiltgerade(cent, hundert, 10), 0).ganzteil()); };
    Rechenspalte[54] = euro(STV);
    Rechenspalte[55] = euro(SOLZV);
    Rechenspalte[56] = euro(BKV * C(kirchensteueranteil));
}

void fuenftelregelungberechnen() {
    if (VKAPA < Festkomma{}) VKAPA = Festkomma{};
    if (!(VMT + VKAPA > Festkomma{})) {
        STV = SOLZV = BKV = Dezimal{};
        fuenftelzeilenschreiben();
        return;
    }
    lohnsteuerohnesonstigeberechnen();
    LST1 = LSTOSO;
    VBEZBSO = C(VKAPA);
    ZRE4J = geteiltabschneiden(C(JRE4) + C(VMT) + C(VKAPA), hundert, 2);
    ZVBEZJ = geteiltabschneiden(C(VKAPA), hundert, 2);
    if (jw->jahr == 2008) {
        gesichertZRE4 = ZRE4;
        gesichertZTABFB = ZTABFB;
        gesichertFVBZ = FVBZ;
        jahreswertesonstigeermitteln();
        jahressteuerberechnen();
        LST3 = ST * hundert;
        ZTABFB = ZTABFB - FVBZ + gesichertFVBZ;
        KENNVMT = 1;
        if ((C(JRE4) - C(JFREIB) + C(JHINZU)).negativ()) KENNVMT = 2;
        jahressteuerberechnen();
        LST2 = ST * hundert;
        STV = (LST2 - LST1) * D(5);
    } else {
        if (jw->jahr >= 2010) KENNVMT = 2;
        jahreswertesonstigeermitteln();
        jahressteuerberechnen();
        LST3 = ST * hundert;
        jahresarbeitslohnberechnen();
        entschaedigungabziehen();
        KENNVMT = 1;
        jahressteuerberechnen();
        LST2 = ST * hundert;
        STV = LST2 - LST1;
    }
    LST3 = LST3 - LST1;
    if (LST3 < STV) STV = LST3;
    if (STV.negativ()) STV = Dezimal{};
    else if (jw->jahr >= 2010) STV = rundengerade(STV * C(F), 4);
    SOLZV = abschneiden(geteiltabschneiden(STV * K("5.5"), hundert, 6), 2);
    BKV = R > 0 ? STV : Dezimal{};
    fuenftelzeilenschreiben();
}

}  // namespace

void jahreslohnsteuerberechnen() {
    jahrwaehlen();
    jahressteuerberechnen();
}

void tarifanwenden() {
    jahrwaehlen();
    tarifanwendenimjahr();
}

void zeitraumanteilberechnen() {
    switch (LZZ) {
        case 1: ANTEIL1 = JW; break;
        case 2: ANTEIL1 = geteiltabschneiden(JW, D(12), 0); break;
        case 3: ANTEIL1 = geteiltabschneiden(JW * D(7), D(360), 0); break;
        case 4: ANTEIL1 = geteiltabschneiden(JW, D(360), 0); break;
        default: break;
    }
}

void lohnsteuerwerteloeschen() {
    for (Dezimal* d : {&ZRE4J, &ZVBEZJ, &JLFREIB, &JLHINZU, &VBEZB, &FVB, &FVBZ, &FVBSO, &FVBZSO, &ALTE, &ANP,
                       &EFA, &SAP, &KFB, &ZTABFB, &ZRE4, &ZRE4VP, &ZVBEZ, &VSP, &ZVE, &X, &ST, &LSTJAHR, &JBMG,
                       &JW, &ANTEIL1, &VBEZBSO, &JRE4ENT, &SONSTENT, &TAB1, &TAB2, &TAB3, &TAB4, &TAB5, &STV,
                       &SOLZV, &BKV, &HFVB, &HFVBZ, &HFVBZSO, &BMG, &HBALTE, &VSP1, &VSP2, &VSP3, &VHB, &VSPN,
                       &VSPO, &VSPVOR, &VSPMAX1, &VSPMAX2, &VSPKURZ, &VSPREST, &Y, &RW, &ZZX, &ZX, &ST1, &ST2,
                       &DIFF, &MIST, &VERGL, &HOCH, &STOVMT, &SOLZFREI, &SOLZJ, &SOLZMIN, &LSTOSO, &LSTSO,
                       &LST1, &LST2, &LST3, &gesichertZRE4, &gesichertZTABFB, &gesichertFVBZ}) {
        *d = Dezimal{};
    }
    KZTAB = 1;
}

void lohnsteuerberechnen() {
    jahrwaehlen();
    lohnsteuerwerteloeschen();
    // The pension payments come from sheet line 23 whenever the case marks it as pensions; what a
    // caller left in VBEZ is replaced.
    VBEZ = (Fallkopf[23] == 2 || Fallkopf[32] == 2) ? Festkomma::ausganzzahl(Rechenspalte[23]) : Festkomma{};
    versorgungswertesetzen();

    jahreswerteermitteln();
    VBEZBSO = Dezimal{};
    KENNVMT = 0;
    versorgungsfreibetragberechnen();
    jahresarbeitslohnberechnen();
    tabellenfreibetraegeberechnen();

    jahressteuerberechnen();
    const Dezimal faktor = C(F);
    LSTJAHR = jw->jahr >= 2010 ? abschneiden(ST * faktor, 0) : ST;

    if (jw->jahr >= 2011 && Fallkopf[19] == entschaedigungsoption) {
        JRE4ENT = SONSTENT = D(Rechenspalte[19]);
    }

    JW = LSTJAHR * hundert;
    zeitraumanteilberechnen();
    LSTLZZ = ANTEIL1.zufestkomma();

    if (ZKF > Festkomma{}) {
        ZTABFB = ZTABFB + KFB;
        if (jw->jahr >= 2010) jahresarbeitslohnberechnen();
        jahressteuerberechnen();
        JBMG = jw->jahr >= 2010 ? abschneiden(ST * faktor, 0) : ST;
    } else {
        JBMG = LSTJAHR;
    }
    solidaritaetszuschlagberechnen();
    sonstigebezuegeberechnen();
    fuenftelregelungberechnen();
}

}  // namespace soldara::lohnsteuer
