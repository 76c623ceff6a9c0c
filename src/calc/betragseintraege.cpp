#include "calc/betragseintraege.h"

#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "calc/stufenzahl.h"
#include "common/arbeitsstand.h"
#include "common/blattzeilen.h"

namespace soldara {

namespace {

bool zwischen(int x, int von, int bis) { return x >= von && x <= bis; }

struct Lage {
    const Fallkopffeld& kopf;
    int jahr;
    int fk(int n) const { return kopf[static_cast<size_t>(n)]; }
    int schema() const { return fk(4); }
    int land() const { return fk(2); }
    int gruppe() const { return fk(5); }
    int monatsindex() const { return fk(20); }
    // The computation passes the count it found for the month; the loaded month is asked with
    // the count it was computed with (`stufenzahl`), another month's settings are counted.
    int zahl = -1;
    int stufenzahl() const {
        if (zahl >= 0) return zahl;
        if (&kopf == &Fallkopf) return soldara::stufenzahl;
        Stufenlage l;
        l.schema = schema();
        l.gruppe = gruppe();
        l.land = land();
        l.monatsindex = monatsindex();
        l.jahr = jahr;
        l.dienstbezeichnung = fk(6);
        l.datumsart = fk(1);
        return stufenzahlzaehlen(l);
    }
};

// The civil servants of Land 14 from March 2011 keep a typed amount on the entry after their
// transfer steps; a step above 15 of pay schemes 0 and 4 is a row of the tables otherwise.
bool land14neu(const Lage& l) {
    return l.schema() <= 5 && l.land() == 14 && ((l.jahr == 2011 && l.monatsindex() >= 3) || l.jahr > 2011);
}
int land14eingabestufe(int g) {
    if (g == 2 || g == 19 || g == 20) return 15;
    if (g == 3 || g == 5) return 16;
    if (g == 4 || g == 6) return 17;
    if (g >= 7 && g <= 18) return 18;
    return -1;
}

bool grundgehalt(const Lage& l, int s) {
    const int g = l.gruppe();
    const int jahr = l.jahr;
    switch (l.schema()) {
    case 0: case 1: case 2: case 3: case 4: case 5: {
        // The step after the last one is the amount by entry; an unknown count (0) has none.
        const int zahl = l.stufenzahl();
        return zahl > 0 && s == zahl;
    }
    case 6: case 7: case 20: return s > 3;
    case 8: {
        constexpr int stufen[] = {12, 12, 11, 11, 11, 10, 10, 10, 9, 10, 10, 11, 9, 8, 9, 9, 9, 2};
        const int zahl = zwischen(g, 0, 17) ? stufen[g] : l.stufenzahl();
        // Group 17 keeps its first step by entry besides the one after the last.
        if (s == zahl) return true;
        return (g == 17 && s == 1) || (g == 18 && s == 4) || (g == 19 && s == 5);
    }
    case 9: return s > 8;
    case 10: return ((g <= 6 || g == 16) && s >= 5) || (zwischen(g, 7, 15) && s >= 6) || g == 17;
    case 11:
        if (jahr >= 2010) return (g <= 6 && s >= 5) || ((zwischen(g, 7, 14) || zwischen(g, 16, 18)) && s >= 6) || g == 15;
        if (g <= 6 || g == 15 || g == 20) return s >= 5;
        if (zwischen(g, 7, 14) || g == 19 || g == 21 || g == 22) return s >= 6;
        if (zwischen(g, 16, 18)) return s >= 3;
        return false;
    case 12: case 14: case 16: case 22: case 23:
        return s >= 6 || (l.schema() == 16 && g == 20 && jahr >= 2010);
    case 13: return (g <= 19 && s >= 6) || g == 20;
    case 15: return g > 17;
    case 17:
        if (((g <= 14 || g == 19) && s >= 6) || (g == 15 && s >= 5) || ((g == 17 || g == 18) && s >= 3) || g == 20)
            return true;
        if (g == 16) return s >= (jahr < 2009 ? 3 : jahr == 2009 ? (l.monatsindex() <= 3 ? 3 : 4) : 4);
        return false;
    case 18: case 19:
        // A job title gives three steps, the fourth place being the amount by entry.
        return l.fk(6) == 0 ? s >= 4 : s >= 3;
    case 21: return s != 0;
    case 36: return s == 4;
    default: return false;
    }
}

bool zeile7(const Lage& l, int s) {
    const int schema = l.schema();
    if (schema == 25) return true;
    if (schema == 33) return s == 8;
    if (schema == 26 || schema == 27) return false;
    if (land14neu(l)) {
        const int e = land14eingabestufe(l.gruppe());
        if (e >= 0 && s == e) return true;
        // The tables' row beyond step 15 replaces the amount by entry there.
        if ((schema == 0 || schema == 4) && s > 15) return false;
    }
    return grundgehalt(l, s);
}

bool zeile8(const Lage& l, int o) {
    const int s = l.schema();
    if (s == 25) return true;
    if (zwischen(s, 10, 19) || s == 24 || s == 22) return o == 0;
    if (s == 6 || s == 7) return o == 7 || o == 15;
    // The church's schemes take the family allowance by entry, and from 2008, when their own
    // table of the allowance came, the first entry too; before, it was the tables' single share.
    if (s == 8 || s == 9) return o == 15 || (o == 0 && l.jahr >= 2008);
    if (zwischen(s, 33, 35)) return o == 7;
    if (s <= 5 || zwischen(s, 28, 32) || s == 36 || s == 37) return o == 15;
    return false;
}

bool zeile9(const Lage& l, int e) {
    const int s = l.schema();
    if (zwischen(s, 0, 5)) {
        const int land = l.land();
        const bool gerade = e == 2 || e == 4 || e == 6;
        // The federal areas take the line by entry from July 2009, but "none" (3) is none.
        if (land == 3 || land == 17) {
            if (l.jahr <= 2008) return gerade;
            if (l.jahr == 2009) return (l.monatsindex() > 5 && e != 3) || gerade;
            return e != 3;
        }
        return gerade;
    }
    if (zwischen(s, 10, 19) || zwischen(s, 20, 23) || s == 25 || s == 26) return true;
    if (s == 8 || s == 9 || zwischen(s, 28, 37)) return e > 1;
    return false;
}

bool zeile11(const Lage& l, int e) {
    const int s = l.schema();
    if (zwischen(s, 10, 27)) return e != 6;
    if (zwischen(s, 0, 9) || zwischen(s, 28, 37)) {
        if (l.land() == 1 && l.jahr == 2008 && (s == 8 || s == 9)) return e == 1;
        return e == 0 || e == 12;
    }
    return false;
}

bool zeile17(const Lage& l, int e) {
    const int s = l.schema();
    if (zwischen(s, 0, 7)) return e > 6;
    if (s == 8 || s == 9 || zwischen(s, 28, 37)) return e > 0;
    if (zwischen(s, 10, 19) || zwischen(s, 23, 26)) return !(e == 0 || e == 2);
    // Trainees and interns: the holiday pay by entry, which July takes on entry 1 alone.
    if (zwischen(s, 20, 22)) return e == 1;
    return false;
}

bool zeile18(const Lage& l, int e) {
    const int s = l.schema();
    if (s == 25) return true;
    if (s <= 7) {
        // The civil servants of Land 0, and of Land 16 from June 2008, have no line 18 of their
        // own: the month pays line 17 alone and sets line 18 to nothing.
        const int land = l.land();
        if (land == 0 || (land == 16 && (l.jahr >= 2009 || l.monatsindex() >= 6))) return false;
        // The Federation's other area pays both lines as typed from 2009, whatever the entry.
        if (land == 17 && l.jahr >= 2009) return true;
        return land >= 0 && land <= 17 && e >= 7;
    }
    // The trainees' annual payment by entry is November's; in another month the entry pays none.
    if (s == 22) return e == 1 && l.monatsindex() == 10;
    return e == 7;
}

}  // namespace

bool grundgehaltstufenimmtbetrag(const Fallkopffeld& kopf, int stufe, int stufenzahl) {
    Lage l{kopf, arbeitsjahr};
    l.zahl = stufenzahl;
    return grundgehalt(l, stufe);
}

bool eintragnimmtbetrag(const Fallkopffeld& kopf, int zeile, int e) {
    const Lage l{kopf, arbeitsjahr};
    const int s = l.schema();
    // A case without pay takes no amount on its pay lines.
    if (s == 27 && zeile <= 19) return false;
    switch (zeile) {
    case 7: return zeile7(l, e);
    case 8: return zeile8(l, e);
    case 9: return zeile9(l, e);
    case 10: return e >= 7;
    case 11: return zeile11(l, e);
    case 12: case 13: case 14: return e == 0;
    case 15: case 16: case 19: case 23: case 24: case 42: case 43: case 44: case 46: case 47: return true;
    case 17: return zeile17(l, e);
    case 18: return zeile18(l, e);
    case 25: return e == 2 || e == 3 || e >= 5;
    case 26: return e > 3;
    case zeilesteuerklasse: return e == 51;
    case 34: return e == 7 || e == 10;
    case zeilesoli: return e == 1;
    case zeilekirchensteuer: return e == 2;
    case 37: return e == kvcodeeingabe || e == kvcodezuschusseingabe || e == kvcodegleitzoneeingabe;
    case 38: return e == 5 || e == 6 || e == 8;
    case 39: return e == 4 || e == 9 || e == 10;
    case 40: return e == 1 || e == 4;
    case 41: return e == 401 || e == 402;
    default: return false;
    }
}

bool eintragnimmtbetrag(int zeile, int eintrag) { return eintragnimmtbetrag(Fallkopf, zeile, eintrag); }

bool eintragziehtab(const Fallkopffeld& kopf, int zeile, int e) {
    if (!eintragnimmtbetrag(kopf, zeile, e)) return false;
    switch (zeile) {
    case zeilesteuerklasse: case zeilesoli: case zeilekirchensteuer: return true;
    // The employer's subsidies by entry (health 125, care 6) pay the employee: no deduction.
    case 37: return e != kvcodezuschusseingabe;
    case 38: return e != 6;
    case 39: case 40: case 41: return true;
    default: return false;
    }
}

bool eintragziehtab(int zeile, int eintrag) { return eintragziehtab(Fallkopf, zeile, eintrag); }

bool kindergeldeintrag(int eintrag) { return !zwischen(eintrag, 8, 10); }

}  // namespace soldara
