#include "calc/einmalzahlungen.h"

#include <array>

#include "calc/beamteneinmalzahlung.h"
#include "calc/betragseintraege.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/festkomma.h"

namespace soldara {

namespace {

int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }
int32_t& zeile(int n) { return Rechenspalte[static_cast<size_t>(n)]; }
int32_t& eingabe(int n) { return Eingabespalte[static_cast<size_t>(n)]; }
int monat() { return fk(20); }
int land() { return fk(2); }
int schema() { return fk(4); }
int gruppe() { return fk(5); }
void eingabe17() { zeile(17) = eingabe(17); }

// Capital-forming benefit by option 0 to 6, cents.
constexpr std::array<int32_t, 7> vwlbetraege = {0, 333, 665, 1329, 1994, 2659, 3988};

Festkomma septemberbasis(int jahr) {
    if (jahr < 2007 || jahr > 2011) return {};
    return stammwerte.septemberbasis[static_cast<size_t>(jahr - 2007)];
}

int32_t anteilvon(Festkomma basis, double satz) { return zuint32(basis.alsdouble() * satz); }

void jahre2006bis2008() {
    einmalzahlungsbetrag = 0;
    const int jahr = arbeitsjahr;
    // Where line 19 takes the typed amount is the table's; the rules below compute the others.
    const bool zeile19getippt = eintragnimmtbetrag(19, fk(19));
    if (land() == 4 && schema() <= 4 && jahr == 2008 && fk(18) < 7 && monat() == 2) {
        zeile(18) = 54000;
        eingabe(18) = 54000;
    }
    if (fk(17) == 0) {
        const int s = schema();
        if (s == 8 || s == 9 || s == 29) {
            if (monat() == 6) urlaubsgeldsetzen();
        } else if (s == 10 || (s >= 17 && s <= 19)) {
            if (monat() == 10) zeile(17) = zuint32(zeile(17) / 12.0 * bezugsmonate);
        } else if (s == 20) {
            if (monat() == 6 && gruppe() == 3) zeile(17) = 0;
        } else if (s == 21) {
            if (monat() == 6) {
                if (!zeile19getippt) zeile(19) = ostschalter == 0 ? 10000 : 0;
                urlaubsgeldsetzen();
            }
        } else if (s == 28 || (s >= 30 && s <= 37)) {
            // The payments of the West in April and July (scheme 30: and October); the East has none.
            if (!zeile19getippt) {
                const bool zahlmonat = ostschalter == 0 && (monat() != 9 || s == 30);
                zeile(19) = zahlmonat ? (s == 30 ? 10000 : 15000) : 0;
            }
            if (monat() == 6) urlaubsgeldsetzen();
        }
    } else if (eintragnimmtbetrag(17, fk(17))) {
        eingabe17();
    }
    einmalzahlungsbetrag = zeile(17);
    // December one-off payment of scheme 11: 12 % of the line-7 pay due in September. The rules of
    // line 19 replace it for the pay groups they cover in 2008.
    if (schema() == 11 && monat() == 11 && !zeile19getippt)
        zeile(19) = anteilvon(Festkomma::ausganzzahl(monatsauszuglesen(9).monatsbetraege[0]), 0.12);
}

// For civil servants, options 0 to 6 of row 17 are the number of children the family status
// counts for the special payment, and only option 7 is an amount typed by the clerk. The one-off
// payments of 2009 and 2011 (`beamteneinmalzahlung`) are due per holder of pay whatever the number
// of children: read as "the entry", a child count left a married civil servant with one child at
// 0,00.
void jahr2009() {
    const int s = schema();
    const int g = gruppe();
    // The row's own entry "lt. Eingabe" (7) is taken after the year's rules (`nach2008`), as is
    // every other entry that takes the typed amount.
    if (fk(17) < 7) {
        if (s <= 5) {
            if (const int32_t betrag = beamteneinmalzahlung(Fallkopf, arbeitsjahr)) zeile(17) = betrag;
            einmalzahlungsbetrag = zeile(17);
        } else if (s == 8 || s == 9 || s == 10 || s == 12 || s == 14 || s == 16 || s == 18 || s == 13) {
            const bool gruppepasst = s == 13 ? (g <= 14 || g == 19) : g <= 16;
            if (gruppepasst && fk(17) == 0 && monat() == 0) zeile(17) = 22500;
        } else if (s == 11) {
            if (monat() == 3 && fk(17) == 2) zeile(17) = 4000;
        }
    }
    if (land() == 4 && fk(18) < 7 && monat() == 1) {
        if (s <= 4) { zeile(18) = 16800; eingabe(18) = 16800; }
        else if (s == 5) { zeile(18) = 5040; eingabe(18) = 5040; }
    }
}

void jahr2011() {
    const int s = schema();
    const int g = gruppe();
    const int l = land();
    // The row's own entry "lt. Eingabe" is taken after the year's rules (`nach2008`).
    if (fk(17) >= 7) return;
    if (s <= 5) {
        if (const int32_t betrag = beamteneinmalzahlung(Fallkopf, arbeitsjahr)) zeile(17) = betrag;
        if (l == 7) {
            if (fk(18) < 7) {
                if (monat() == 11 && g < 14 && (s == 0 || s == 5)) zeile(18) = s == 0 ? 36000 : 12000;
            } else if (monat() == 3) {
                zeile(18) = eingabe(18);
            }
        }
        if (s <= 4) einmalzahlungsbetrag = zeile(17);
        return;
    }
    // Employees: entry 0 gives the agreement's amount in its month; an entry that takes the typed
    // amount is taken after the year's rules.
    auto betrag = [&](int zahlmonat, int32_t wert) {
        if (fk(17) == 0 && monat() == zahlmonat) zeile(17) = wert;
    };
    switch (s) {
    case 8: betrag(0, g <= 16 ? 24000 : 5000); break;
    case 9:
        if (g <= 16) {
            betrag(0, l != 0 ? 24000 : (g <= 1 ? 28800 : 24000));
        } else if (g <= 19) {
            betrag(0, 5000);
        }
        break;
    case 10: case 12: case 16: case 18: case 22:
        if (g <= 16) betrag(0, 24000);
        break;
    case 13:
        if (g <= 14 || g == 19) betrag(0, 24000);
        break;
    case 14:
        if (g <= 20) betrag(0, 24000);
        break;
    case 11: case 17:
        if (l == 2) betrag(11, 34920);
        else betrag(3, 36000);
        break;
    case 20:
        if (g == 1 || g == 4) betrag(3, 12000);
        else if (g == 0 || g == 2 || g == 3) betrag(0, 5000);
        break;
    case 21: betrag(0, 5000); break;
    default: break;
    }
}

// Last of the year's rules: July's holiday pay where the entry asks for none typed, then the
// typed amount wherever the entry takes it, over what a rule before computed.
void nach2008() {
    const int s = schema();
    if ((s == 8 || s == 9 || s >= 28) && monat() == 6 && fk(17) <= 0) urlaubsgeldsetzen();
    else if (eintragnimmtbetrag(17, fk(17))) eingabe17();
}

void zeile19regeln() {
    if (eintragnimmtbetrag(19, fk(19))) return;
    const int s = schema();
    const int g = gruppe();
    const int jahr = arbeitsjahr;
    if (s == 10 && jahr == 2008 && monat() == 3 && fk(19) == 1)
        zeile(19) = anteilvon(septemberbasis(2008), 0.06);
    if (s == 11 && jahr >= 2007 && monat() == 11 && (g <= 14 || (g >= 20 && g <= 25)) && fk(19) == 1) {
        if (jahr == 2008) zeile(19) = anteilvon(septemberbasis(2008), 0.12);
        else if (jahr > 2008) zeile(19) = 0;
    }
    if (monat() == 11 && jahr >= 2007 && s >= 12 && s <= 15 && fk(19) == 1) {
        if (jahr == 2007) zeile(19) = anteilvon(septemberbasis(2007), 0.12);
        else if (jahr <= 2011) zeile(19) = anteilvon(septemberbasis(jahr), 0.06);
        if (s == 13 && g >= 15 && g <= 19) zeile(19) = 0;
    }
    if (monat() == 8 && land() == 7 && jahr == 2008 && fk(19) == 3) {
        int32_t wert = -1;
        if (s == 0) wert = g <= 14 ? 15000 : 10000;
        else if (s >= 1 && s <= 5) wert = 10000;
        else if (s == 29) wert = g <= 10 ? 10000 : (g <= 19 ? 15000 : -1);
        else if (s == 31) wert = g <= 5 ? 15000 : (g <= 14 ? 10000 : -1);
        else if (s == 33) wert = g <= 15 ? 15000 : (g == 16 ? 10000 : -1);
        else if (s == 36 || s == 37) wert = 10000;
        if (wert >= 0) zeile(19) = wert;
    }
    if (jahr == 2009 && land() == 7 && (s == 29 || s == 31 || s == 33 || s == 35) && monat() == 5 && fk(19) == 3)
        zeile(19) = 50000;
}

// One stored month's contribution to the count of months with pay.
bool monatgezaehlt(const Monatsauszug& m, int monatsnr) {
    fehltage[static_cast<size_t>(monatsnr - 1)] =
        static_cast<int16_t>(rundengerade((static_cast<double>(m.rechenspalte[2]) - m.rechenspalte[3]) / 100000.0));
    return m.rechenspalte[7] > 0 && m.sonderzahlungsmerker[0] == -1;
}

// A month of the count as stored, but the month being computed as it stands now: its stored
// record is the result of the run before, and a month must not count by how often it was computed.
Monatsauszug gespeichertodergerechnet(int monat) {
    Monatsauszug a = monatsauszuglesen(monat);
    if (monat != Fallkopf[20] + 1) return a;
    for (size_t z : {2u, 3u, 7u}) a.rechenspalte[z] = Rechenspalte[z];
    a.sonderzahlungsmerker = sonderzahlungsmerker;
    return a;
}

}  // namespace

void vwlsetzen() {
    if (schema() == 27) {
        Fallkopf[10] = 0;
        return;
    }
    const int option = fk(10);
    if (option >= 0 && option <= 6) {
        zeile(10) = vwlbetraege[static_cast<size_t>(option)];
        eingabe(10) = zeile(10);
    }
}

void urlaubsgeldsetzen() {
    const int s = schema();
    const int g = gruppe();
    const int jahr = arbeitsjahr;
    int32_t betrag = 0;
    if (monat() == 6) {
        betrag = 25565;
        auto kirchlich = [&](bool hoeheregruppe) {
            if (jahr < 2010) { if (hoeheregruppe) betrag = 33234; }
            else if (jahr == 2010) betrag = hoeheregruppe ? 33633 : 25872;
            else if (jahr == 2011) betrag = hoeheregruppe ? 33835 : 26027;
            else betrag = hoeheregruppe ? 34004 : 26157;
        };
        switch (s) {
        case 0: if (g <= 8) betrag = 33234; break;
        case 5: betrag = 25565; break;
        case 8: kirchlich(g >= 8 && g <= 16); break;
        case 9: kirchlich(g < 7); break;
        case 28: case 29: if (g > 10) betrag = 33234; break;
        case 30: if (g > 8) betrag = 33234; break;
        case 31: if (g < 7) betrag = 33234; break;
        case 32: if (g > 9) betrag = 33234; break;
        case 33: case 34: case 35: betrag = 33234; break;
        case 37: betrag = g == 9 ? 25565 : 0; break;
        case 22: betrag = 0; break;
        default: break;
        }
        if (s != 8 && s != 9 && ostschalter == 1) betrag = 25565;
        if (land() == 3) betrag = 25565;
        if (s == 22) betrag = 0;
        // Holiday pay goes only to a case that was paid in January.
        if (monatsauszuglesen(1).rechenspalte[45] == 0) betrag = 0;
        if (fk(17) == 1) betrag = eingabe(17);
    } else {
        betrag = fk(17) != 0 ? eingabe(17) : 0;
    }
    zeile(17) = betrag;
    if (s == 26) zeile(17) = eingabe(17);
    if (fk(21) == 3) {
        zeile(17) = 0;
        eingabe(17) = 0;
    }
    if (s == 22) {
        zeile(17) = 0;
        if (fk(17) == 1) zeile(17) = eingabe(17);
        else eingabe(17) = zeile(17);
    }
}

void bezugsmonatezaehlen() {
    int a = 0;
    int b = 0;
    ohnebezug = -1;
    for (int m = 1; m <= 9; ++m) {
        const Monatsauszug auszug = monatsauszuglesen(m);
        if (monatgezaehlt(auszug, m)) ++a;
        if (auszug.rechenspalte[7] > 0) ohnebezug = 0;
        if (m == 9 && auszug.fallkopf[22] < 2 && auszug.rechenspalte[22] < auszug.rechenspalte[21]) ohnebezug = -1;
    }
    if (stammwerte.novembermarke == "|") {
        b = 2;
        stammwerte.novembermarke = " ";
    } else {
        for (int m = 10; m <= 11; ++m)
            if (monatgezaehlt(gespeichertodergerechnet(m), m)) ++b;
    }
    if (zeile(7) > 0) ++b;
    bezugsmonate = static_cast<int16_t>(a + b);
}

void einmalzahlungensetzen() {
    const int jahr = arbeitsjahr;
    if (jahr <= 2008) jahre2006bis2008();
    if (jahr == 2009) jahr2009();
    if (jahr == 2011) jahr2011();
    if (jahr > 2008) nach2008();
    // A stored base of 100,000 euros or more is a remnant, not a September pay; 2011 is used as stored.
    for (int j = 2007; j <= 2010; ++j) {
        Festkomma& basis = stammwerte.septemberbasis[static_cast<size_t>(j - 2007)];
        if (basis >= Festkomma::ausganzzahl(10000000)) basis = Festkomma{};
    }
    zeile19regeln();
}

void septemberbasisspeichern() {
    if (monat() != 8) return;
    const int s = schema();
    const int jahr = arbeitsjahr;
    const Festkomma m7 = monatsbetraege[0];
    const Festkomma m9 = monatsbetraege[2];
    const Festkomma ohnestruktur = fk(9) >= 3 ? m7 : m7 + m9;
    auto setzen = [](int j, Festkomma wert) {
        if (j >= 2007 && j <= 2011) stammwerte.septemberbasis[static_cast<size_t>(j - 2007)] = wert;
    };
    if (s == 11) {
        if (jahr == 2008) setzen(2008, m7 + m9);
        else if (jahr == 2009) setzen(2009, ohnestruktur);
        else if (jahr > 2009) setzen(2010, ohnestruktur);
    } else if (s >= 12 && s <= 16) {
        if (jahr == 2007) setzen(2007, m7 + m9);
        else setzen(jahr, ohnestruktur);
    }
}

}  // namespace soldara
