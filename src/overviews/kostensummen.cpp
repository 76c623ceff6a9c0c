#include "overviews/kostensummen.h"

#include <cstdlib>

#include "calc/sozialversicherung.h"
#include "common/arbeitsstand.h"
#include "common/ganzzahlteilung.h"
#include "common/aufstockung.h"
#include "overviews/uebersichtsdaten.h"

namespace soldara {

namespace {

enum class Gruppe { beamte, angestellte, arbeiter, keine };

// The pay-scheme code of the month: 6 and 7 cannot be chosen on the sheet but count with the
// civil servants; codes outside the table feed none of the pay columns.
Gruppe gruppe(int code) {
    if (code >= 0 && code <= 7) return Gruppe::beamte;
    if (code == 26 || (code >= 33 && code <= 35)) return Gruppe::arbeiter;
    if ((code >= 8 && code <= 25) || (code >= 27 && code <= 32) || code == 36 || code == 37) return Gruppe::angestellte;
    return Gruppe::keine;
}

// The lines whose performance-pay marker column 13 reads besides line 7.
constexpr int leistungszeilen[] = {11, 12, 13, 14, 19};

}  // namespace

int64_t leistungsstufenanteil(int32_t zeile52, int32_t zeile1, int32_t zeile0) {
    if (zeile0 == 0) return 0;
    int64_t zaehler = static_cast<int64_t>(zeile52) * zeile1;
    int64_t nenner = zeile0;
    if (nenner < 0) {
        nenner = -nenner;
        zaehler = -zaehler;
    }
    return teilung::regel::halbauf<int64_t>(zaehler, nenner);
}

Kostenzeile kostenmonatberechnen(const Monatssatz& monat, const Stammsatz& stamm, int64_t insolvenzumlage) {
    Kostenzeile k{};
    auto z = [&](int n) -> int64_t { return monat.zeilen[static_cast<size_t>(n)]; };
    auto b = [&](int j) -> int64_t { return monat.arbeitgeberblock[static_cast<size_t>(j)]; };
    auto element = [&](int n) -> int { return monat.fallkopf[static_cast<size_t>(n - 1)]; };
    auto code = [&](int i) -> const std::string& { return stamm.sonderregelcodes[static_cast<size_t>(i)]; };

    switch (gruppe(element(4))) {
    case Gruppe::beamte:
        k[2] = z(22);
        k[5] = z(31);
        break;
    case Gruppe::angestellte:
    case Gruppe::arbeiter: {
        const bool arbeiter = gruppe(element(4)) == Gruppe::arbeiter;
        k[arbeiter ? 4 : 3] = z(22);
        k[arbeiter ? 7 : 6] = b(0) + b(1) + b(2) + b(3);
        k[8] = z(31) + b(25) + z(5);
        k[9] = z(32) + z(6) + b(4) + b(5) + b(6) + b(23);
        break;
    }
    case Gruppe::keine: break;
    }
    for (int n = 2; n <= 9; ++n) k[10] += k[static_cast<size_t>(n)];

    // Line 34 counts where it is the part-time-retirement top-up, not child benefit; the benefits of rows 24 and
    // 47 (options up to 9 in kind, 10 to 12 imputed) and the deductions and payments of rows 42
    // to 44 count where their special rule makes them the employer's expense.
    if (aufstockungsoption(element(34))) k[11] += z(34);
    if (arbeitgeberkosten(code(0)) && element(24) <= 12) k[11] += z(24);
    if (arbeitgeberkosten(code(1)) && element(47) <= 12) k[11] += z(47);
    for (int i = 0; i < 3; ++i)
        if (arbeitgeberkosten(code(2 + i))) k[11] += z(42 + i);

    k[12] = b(29) + b(30) + insolvenzumlage;

    if (monat.leistungsmerker[0] == 1) k[13] += leistungsstufenanteil(monat.zeilen[52], monat.zeilen[1], monat.zeilen[0]);
    for (int zeile : leistungszeilen)
        if (monat.leistungsmerker[static_cast<size_t>(zeile - 7)] == 1) k[13] += monat.monatsbetraege[static_cast<size_t>(zeile - 7)];
    if (k[2] > 0) k[14] = k[13];
    if (k[3] > 0) k[15] = k[13];
    return k;
}

Kostenbestand summenladen() {
    Kostenbestand bestand;
    if (fallanzahl > 1) bestand.faelle.reserve(static_cast<size_t>(fallanzahl - 1));
    for (int fall = 1; fall < fallanzahl; ++fall) {
        const Uebersichtsdaten d = uebersichtsdatenlesen(fall);
        Kostenfall kf;
        kf.fall = fall;
        kf.name = static_cast<size_t>(fall - 1) < fallnamen.size() ? fallnamen[static_cast<size_t>(fall - 1)] : d.stamm.fallname;
        for (int m = 1; m <= 12; ++m) {
            const Monatssatz& satz = d.monate[static_cast<size_t>(m - 1)];
            const int64_t u3 = d.stamm.umlage3pflicht == -1 ? insolvenzgeldumlageberechnen(satz.arbeitgeberblock[34]) : 0;
            kf.monate[static_cast<size_t>(m - 1)] = kostenmonatberechnen(satz, d.stamm, u3);
            const int code = satz.fallkopf[26];
            kf.kostenstelle[static_cast<size_t>(m - 1)] = code;
            if (code < 0 || code >= kostenstelleneintraege) bestand.fremd.push_back({fall, m, code});
        }
        bestand.faelle.push_back(std::move(kf));
    }
    return bestand;
}

Kostenzeile jahreszeile(const Kostenfall& fall, int kostenstelle) {
    Kostenzeile j{};
    for (size_t m = 0; m < 12; ++m) {
        if (kostenstelle >= 0 && fall.kostenstelle[m] != kostenstelle) continue;
        for (int n = 2; n <= 13; ++n) j[static_cast<size_t>(n)] += fall.monate[m][static_cast<size_t>(n)];
    }
    // A case with civil servants' and employees' months shows its whole year's performance pay in
    // both hidden columns.
    if (j[2] > 0) j[14] = j[13];
    if (j[3] > 0) j[15] = j[13];
    return j;
}

Monatstafel monatstafelbilden(const Kostenbestand& bestand, int kostenstelle) {
    Monatstafel t;
    for (const Kostenfall& f : bestand.faelle) {
        for (size_t m = 0; m < 12; ++m) {
            if (kostenstelle >= 0 && f.kostenstelle[m] != kostenstelle) continue;
            for (int n = 2; n < kostenspaltenzahl; ++n) t.monate[m][static_cast<size_t>(n)] += f.monate[m][static_cast<size_t>(n)];
        }
        const Kostenzeile j = jahreszeile(f, kostenstelle);
        for (int n = 2; n < kostenspaltenzahl; ++n) t.summe[static_cast<size_t>(n)] += j[static_cast<size_t>(n)];
    }
    return t;
}

std::array<Kostenzeile, 12> akkumulieren(const std::array<Kostenzeile, 12>& einzeln) {
    std::array<Kostenzeile, 12> a = einzeln;
    for (size_t m = 1; m < 12; ++m)
        for (size_t n = 2; n < kostenspaltenzahl; ++n) a[m][n] += a[m - 1][n];
    return a;
}

std::vector<Kostenreihe> fallreihenbilden(const Kostenbestand& bestand, bool leerzeilen) {
    std::vector<Kostenreihe> reihen;
    for (const Kostenfall& f : bestand.faelle) {
        const Kostenzeile j = jahreszeile(f);
        if (!leerzeilen && j[10] == 0) continue;
        reihen.push_back({f.fall, f.name, j});
    }
    return reihen;
}

Kostenblock kostenblockbilden(const Kostenbestand& bestand, int kostenstelle, bool leerzeilen) {
    Kostenblock block;
    block.kostenstelle = kostenstelle;
    for (const Kostenfall& f : bestand.faelle) {
        const Kostenzeile j = jahreszeile(f, kostenstelle);
        const bool dabei = leerzeilen ? f.kostenstelle[11] == kostenstelle : j[10] > 0;
        if (!dabei) continue;
        block.reihen.push_back({f.fall, f.name, j});
        for (size_t n = 2; n < kostenspaltenzahl; ++n) block.summe[n] += j[n];
    }
    return block;
}

}  // namespace soldara
