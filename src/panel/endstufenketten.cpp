/*
 * Computes the figures of the three end-step worksheets and decides which cell is valid in a given
 * month, without touching the screen, files or shared state. tvoedkette and tvlkette return
 * amounts together with their grid positions, built from exact factor multiplication and several
 * rounding rules. A missing amount travels through the calculation as an empty value instead of an
 * error. tvlansicht and gruppenklasse choose the region and group variant, and gueltigezelle
 * relies on the same choice, so that mark and amounts meet in the same columns.
 */
#include "panel/endstufenketten.h"

#include "platform/zahlformat.h"

namespace soldara {

namespace {

// Each factor is a whole numerator and denominator, which lets faktoranwenden multiply without
// floating-point error; the text repeats the factor as the sheets print it.
constexpr Anpassungsfaktor faktor1031{1031, 1000, "1,031"};
constexpr Anpassungsfaktor faktor108108{108108, 100000, "1,08108"};
constexpr Anpassungsfaktor faktor1028{1028, 1000, "1,028"};
constexpr Anpassungsfaktor faktor10159574{10159574, 10000000, "1,0159574"};
constexpr Anpassungsfaktor faktor10157068{10157068, 10000000, "1,0157068"};
constexpr Anpassungsfaktor faktor103093{103093, 100000, "1,03093"};
constexpr Anpassungsfaktor faktor1029{1029, 1000, "1,029"};
constexpr Anpassungsfaktor faktor1081081{1081081, 1000000, "1,081081"};
// A rise not yet agreed when the worksheet was laid down: it carries the amounts unchanged.
constexpr Anpassungsfaktor faktoroffen{1, 1, "1,0??"};

using Wert = std::optional<Festkomma>;

// An empty operand gives an empty result here and in runden, plus and minus, so one unreadable
// table empties everything derived from it and nothing is computed from a false zero.
Wert mal(Wert w, const Anpassungsfaktor& f) {
    if (!w) return std::nullopt;
    return faktoranwenden(*w, f);
}
Wert runden(Wert w, Festkomma (*regel)(Festkomma)) {
    if (!w) return std::nullopt;
    return regel(*w);
}
Wert plus(Wert a, Wert b) {
    if (!a || !b) return std::nullopt;
    return *a + *b;
}
Wert minus(Wert a, Wert b) {
    if (!a || !b) return std::nullopt;
    return *a - *b;
}

// Whole cents c of an amount, a half to the even cent.
int64_t ganzecent(Festkomma betrag) { return rundengerade(betrag); }

Festkomma cent(int64_t c) { return Festkomma::ausganzzahl(c); }

// The next multiple of `schritt` cents above c, unless c is one already (then the amount stays).
Festkomma aufvielfaches(Festkomma betrag, int64_t schritt) {
    // Negative amounts come back unchanged; the division below cuts toward zero and would not give
    // the next higher multiple for them.
    if (betrag < Festkomma{}) return betrag;
    const int64_t c = ganzecent(betrag);
    if (c % schritt == 0) return betrag;
    // With a step of 500, 260320 cents give 520 whole steps, and (520 + 1) * 500 = 260500, so
    // 2603.20 becomes 2605.00.
    return cent((c / schritt + 1) * schritt);
}

}  // namespace

Festkomma faktoranwenden(Festkomma betrag, const Anpassungsfaktor& faktor) {
    // Amounts stay far below the range where the product could leave 64 bits, but the exact
    // quotient needs the full width before it is rounded.
    const __int128 produkt = static_cast<__int128>(betrag.roh()) * faktor.zaehler;
    // Rounds to the nearest raw unit, a tie going to the even one. Raw 500 times 1031/1000 is 515
    // remainder 500, a tie on an odd quotient, so 516; raw 1500 gives 1546 remainder 500 and stays
    // at 1546.
    __int128 q = produkt / faktor.nenner;
    __int128 r = produkt % faktor.nenner;
    // Division cuts toward zero and the remainder takes the product's sign, so it is made positive
    // for the comparison. The correction then follows the sign of the product, because the
    // quotient may be 0 and carry no sign.
    if (r < 0) {
        r = -r;
    }
    const __int128 doppelt = 2 * r;
    if (doppelt > faktor.nenner || (doppelt == faktor.nenner && q % 2 != 0)) q += produkt < 0 ? -1 : 1;
    return Festkomma::ausroh(static_cast<int64_t>(q));
}

Festkomma aufvollefuenfeuro(Festkomma betrag) { return aufvielfaches(betrag, 500); }
Festkomma aufvolleneuro(Festkomma betrag) { return aufvielfaches(betrag, 100); }

// From 50 cents on the amount rises to the full euro, 2605.50 to 2606.00. Below that it goes
// through abschneiden and not through the division by 100 that aufnaechsteneuro uses, so the two
// rules are not interchangeable.
Festkomma halbeeuroaufrunden(Festkomma betrag) {
    if (betrag < Festkomma{}) return betrag;
    const int64_t c = ganzecent(betrag);
    if (c % 100 >= 50) return cent((c / 100 + 1) * 100);
    return abschneiden(betrag, 0);
}

// The cents are rounded first and then decide: 2605.49 falls to 2605.00, while 2605.495 counts as
// 50 cents and rises to 2606.00. Negative amounts stay as they are.
Festkomma aufnaechsteneuro(Festkomma betrag) {
    if (betrag < Festkomma{}) return betrag;
    const int64_t c = ganzecent(betrag);
    if (c % 100 >= 50) return cent((c / 100 + 1) * 100);
    return cent(c / 100 * 100);
}

// The same index can fall into different classes: 15 is in the lower class for Bund and VKA but in
// none for the Länder, and 17 counts for Bund alone. An unlisted index gives no class, which
// leaves an East case without a mark.
Gruppenklasse gruppenklasse(int seite, int gruppenindex) {
    const int g = gruppenindex;
    if (seite == endstufenblattlaender) {
        if ((g >= 6 && g <= 14) || g == 22) return Gruppenklasse::biseg9;
        if ((g >= 0 && g <= 5) || g == 20 || g == 21) return Gruppenklasse::abeg10;
        return Gruppenklasse::keine;
    }
    if (g >= 6 && g <= 15) return Gruppenklasse::biseg9;
    if ((g >= 0 && g <= 5) || g == 16 || (seite == endstufenblattbund && g == 17)) return Gruppenklasse::abeg10;
    return Gruppenklasse::keine;
}

// Columns 4, 5 and 6 are West, East up to EG 9 and East from EG 10. No step rounds to the cent. On
// the Bund sheet 100.00 becomes 103.10, then 111.46 in the East, then 114.58; both East columns
// reach the same 111.46, but in different rows because the date differs.
std::vector<Blattzelle> tvoedkette(int seite, Festkomma betrag) {
    const Wert i = betrag;
    if (seite == endstufenblattbund) {
        const Wert a = mal(i, faktor1031);
        const Wert b = mal(a, faktor108108);
        return {{3, 4, i}, {3, 5, i}, {3, 6, i},
                {4, 4, a}, {4, 5, a}, {4, 6, a},
                {5, 5, b},
                {6, 6, b},
                {7, 4, mal(a, faktor1028)}, {7, 5, mal(b, faktor1028)}, {7, 6, mal(b, faktor1028)}};
    }
    // A page other than Bund gets the VKA chain. In the East from EG 10, 100.00 runs through
    // 101.60, 103.19, 106.39 and 109.37 to 112.75; the lower groups get the step from 97 to 100 %
    // already in row 7, before the 3.1 %.
    const Wert c = mal(i, faktor10159574);
    const Wert d = mal(c, faktor10157068);
    const Wert f = mal(i, faktor1031);
    const Wert g = mal(d, faktor103093);
    const Wert k = mal(g, faktor1031);
    const Wert l = mal(d, faktor1031);
    const Wert m = mal(l, faktor1028);
    return {{3, 4, i}, {3, 5, i}, {3, 6, i},
            {4, 5, c}, {4, 6, c},
            {5, 5, d}, {5, 6, d},
            {6, 4, f},
            {7, 5, g},
            {8, 5, k}, {8, 6, l},
            {9, 4, mal(f, faktor1028)}, {9, 5, mal(k, faktor1028)}, {9, 6, m},
            {10, 6, mal(m, faktor103093)}};
}

// The group matters only in the East: any marker other than 1 gives the West view, even for an
// unlisted group.
Tvlansicht tvlansicht(int ostmerker, int gruppenindex) {
    if (ostmerker != 1) return Tvlansicht::west;
    switch (gruppenklasse(endstufenblattlaender, gruppenindex)) {
        case Gruppenklasse::biseg9: return Tvlansicht::ostbiseg9;
        case Gruppenklasse::abeg10: return Tvlansicht::ostabeg10;
        case Gruppenklasse::keine: break;
    }
    return Tvlansicht::keine;
}

Tvlspalten tvlspalten(Tvlansicht ansicht) {
    switch (ansicht) {
        case Tvlansicht::west: return {3, 4, 5};
        case Tvlansicht::ostbiseg9: return {6, 7, 8};
        case Tvlansicht::ostabeg10: return {9, 10, 11};
        case Tvlansicht::keine: break;
    }
    return {};
}

// The end step and the total (end step plus individual amount) are raised and rounded separately,
// and the new individual amount is their difference. In the West, 2900 and 2950 times 1.029 give
// 2984.10 and 3035.55, rounded up to 2985 and 3040, so 50 becomes 55.
std::vector<Blattzelle> tvlkette(Tvlansicht ansicht, Festkomma betrag, const Tvlendstufen& endstufen) {
    const Wert i = betrag;
    // The start amount goes into the individual column of all three groups, so it appears in
    // whichever view is open and even without one.
    std::vector<Blattzelle> zellen{{3, 4, i}, {3, 7, i}, {3, 10, i}};
    if (ansicht == Tvlansicht::keine) return zellen;
    const Tvlspalten sp = tvlspalten(ansicht);
    auto zeile = [&](int z, Wert e, Wert s) {
        zellen.push_back({z, sp.endstufe, e});
        zellen.push_back({z, sp.summe, s});
    };
    auto aufstockung = [&](int z, Wert e, Wert s) { zellen.push_back({z, sp.individuell, minus(s, e)}); };

    switch (ansicht) {
        case Tvlansicht::west: {
            const Wert e3 = endstufen.dezember2007, s3 = plus(e3, i);
            const Wert e6 = runden(mal(e3, faktor1029), aufvollefuenfeuro), s6 = runden(mal(s3, faktor1029), aufvollefuenfeuro);
            const Wert e22 = runden(mal(e6, faktoroffen), aufvollefuenfeuro), s22 = runden(mal(s6, faktoroffen), aufvollefuenfeuro);
            zeile(3, e3, s3);
            zeile(5, mal(e3, faktor1029), mal(s3, faktor1029));
            zeile(6, e6, s6);
            aufstockung(7, e6, s6);
            zeile(21, mal(e6, faktoroffen), mal(s6, faktoroffen));
            zeile(22, e22, s22);
            aufstockung(23, e22, s22);
            break;
        }
        case Tvlansicht::ostbiseg9: {
            const Wert e3 = endstufen.dezember2007, s3 = plus(e3, i);
            const Wert s9 = mal(s3, faktor1081081);
            // January 2008 brings the East's lower groups to the West's table: the end step is read,
            // the old sum only rises to the full euro.
            const Wert e10 = endstufen.januar2008, s10 = runden(s9, aufvolleneuro);
            const Wert e14 = runden(mal(e10, faktor1029), aufvollefuenfeuro), s14 = runden(mal(s10, faktor1029), aufvollefuenfeuro);
            const Wert e22 = runden(mal(e14, faktoroffen), aufvollefuenfeuro), s22 = runden(mal(s14, faktoroffen), aufvollefuenfeuro);
            zeile(3, e3, s3);
            // The raised end step in row 9 is for display; the chain goes on with the table value
            // of row 10. From 1850 + 40 the total becomes 2043.24, rounded up to 2044; against a
            // table value of 2000 that leaves 44.
            zeile(9, mal(e3, faktor1081081), s9);
            zeile(10, e10, s10);
            aufstockung(11, e10, s10);
            zeile(13, mal(e10, faktor1029), mal(s10, faktor1029));
            zeile(14, e14, s14);
            aufstockung(15, e14, s14);
            zeile(21, mal(e14, faktoroffen), mal(s14, faktoroffen));
            zeile(22, e22, s22);
            aufstockung(23, e22, s22);
            break;
        }
        case Tvlansicht::ostabeg10: {
            const Wert e3 = endstufen.januar2008stufe5, s3 = plus(e3, i);
            const Wert s17 = mal(s3, faktor1029);
            const Wert e18 = endstufen.mai2008, s18 = runden(s17, aufvollefuenfeuro);
            const Wert e26 = runden(mal(e18, faktoroffen), halbeeuroaufrunden), s26 = runden(mal(s18, faktoroffen), halbeeuroaufrunden);
            // The last step rounds to the nearest euro: 3200 and 3240 times 1.081081 give 3459.46
            // and 3502.70, so 3459 and 3503, and a difference of 40 becomes 44.
            const Wert e30 = runden(mal(e26, faktor1081081), aufnaechsteneuro), s30 = runden(mal(s26, faktor1081081), aufnaechsteneuro);
            zeile(3, e3, s3);
            zeile(17, mal(e3, faktor1029), s17);
            zeile(18, e18, s18);
            aufstockung(19, e18, s18);
            zeile(25, mal(e18, faktoroffen), mal(s18, faktoroffen));
            zeile(26, e26, s26);
            aufstockung(27, e26, s26);
            zeile(29, mal(e26, faktor1081081), mal(s26, faktor1081081));
            zeile(30, e30, s30);
            aufstockung(31, e30, s30);
            break;
        }
        case Tvlansicht::keine: break;
    }
    return zellen;
}

std::optional<Blattposition> gueltigezelle(int seite, int jahr, int monatsindex, int ostmerker, int gruppenindex) {
    // Month indices count from 0, so this covers January to March 2008; the rises dated April take
    // effect from index 3.
    const bool fruehjahr2008 = jahr == 2008 && monatsindex <= 2;
    if (seite == endstufenblattlaender) {
        const Tvlansicht ansicht = tvlansicht(ostmerker, gruppenindex);
        // Also called when there is no view, but then no row is set and the function returns
        // before the column is used.
        const int spalte = tvlspalten(ansicht).individuell;
        std::optional<int> zeile;
        switch (ansicht) {
            case Tvlansicht::west: zeile = jahr <= 2008 ? 7 : 23; break;
            case Tvlansicht::ostbiseg9: zeile = jahr <= 2008 ? (monatsindex <= 3 ? 11 : 15) : 23; break;
            case Tvlansicht::ostabeg10:
                if (jahr <= 2008) {
                    // Row 19 is dated May, index 4; for a lower index no cell is marked in this
                    // view, nor is one for years after 2010.
                    if (monatsindex >= 4) zeile = 19;
                } else if (jahr == 2009) {
                    zeile = 27;
                } else if (jahr == 2010) {
                    zeile = 31;
                }
                break;
            case Tvlansicht::keine: break;
        }
        if (!zeile) return std::nullopt;
        return Blattposition{*zeile, spalte};
    }
    // The group is classified for the East alone, since the West has a single amount column and
    // needs no class.
    const Gruppenklasse klasse = ostmerker == 1 ? gruppenklasse(seite, gruppenindex) : Gruppenklasse::keine;
    if (ostmerker == 1 && klasse == Gruppenklasse::keine) return std::nullopt;
    if (seite == endstufenblattbund) {
        if (ostmerker != 1) return Blattposition{jahr <= 2008 ? 4 : 7, 4};
        if (klasse == Gruppenklasse::biseg9) return Blattposition{jahr <= 2008 ? 5 : 7, 5};
        return Blattposition{jahr <= 2008 ? (fruehjahr2008 ? 4 : 6) : 7, 6};
    }
    if (ostmerker != 1) return Blattposition{jahr <= 2008 ? 6 : 9, 4};
    if (klasse == Gruppenklasse::biseg9) return Blattposition{jahr <= 2008 ? (fruehjahr2008 ? 7 : 8) : 9, 5};
    if (jahr <= 2008) return Blattposition{fruehjahr2008 ? 5 : 8, 6};
    return Blattposition{jahr == 2009 ? 9 : 10, 6};
}

// Turns cents into euros, 10310 into 103.10 as a number; floating point enters only here, for
// display, after the chain is finished.
std::string blattbetrag(Festkomma cent) { return zahlformatieren(cent.alsdouble() / 100.0, "##0.00"); }

}  // namespace soldara
