#include "overviews/kostensummen.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>

#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "common/arbeitsstand.h"
#include "common/arbeitgebersteuern.h"
#include "common/aufstockung.h"
#include "common/ganzzahlteilung.h"
#include "common/satzdatei.h"
#include "common/satzfelder.h"
#include "overviews/uebersichtsdaten.h"
#include "storage/falldateien.h"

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

Kostenmarken kostenmarken(const Stammsatz& stamm) {
    Kostenmarken marken{};
    for (size_t i = 0; i < marken.size(); ++i) marken[i] = arbeitgeberkosten(stamm.sonderregelcodes[i]);
    return marken;
}

Kostenzeile kostenmonatberechnen(const Monatssatz& monat, const Stammsatz& stamm, int64_t insolvenzumlage) {
    return kostenmonatberechnen(monat, kostenmarken(stamm), insolvenzumlage);
}

Kostenzeile kostenmonatberechnen(const Monatssatz& monat, const Kostenmarken& marken, int64_t insolvenzumlage) {
    Kostenzeile k{};
    auto z = [&](int n) -> int64_t { return monat.zeilen[static_cast<size_t>(n)]; };
    auto b = [&](int j) -> int64_t { return monat.arbeitgeberblock[static_cast<size_t>(j)]; };
    auto element = [&](int n) -> int { return monat.fallkopf[static_cast<size_t>(n - 1)]; };
    auto aufwand = [&](int i) { return marken[static_cast<size_t>(i)]; };

    switch (gruppe(element(4))) {
    case Gruppe::beamte:
        k[2] = z(22);
        k[5] = z(31);
        k[9] = uebernommenesteuern(monat.arbeitgeberblock, monat.zeilen);
        break;
    case Gruppe::angestellte:
    case Gruppe::arbeiter: {
        const bool arbeiter = gruppe(element(4)) == Gruppe::arbeiter;
        k[arbeiter ? 4 : 3] = z(22);
        k[arbeiter ? 7 : 6] = b(0) + b(1) + b(2) + b(3);
        k[8] = z(31) + b(25) + z(5);
        k[9] = uebernommenesteuern(monat.arbeitgeberblock, monat.zeilen);
        break;
    }
    case Gruppe::keine: break;
    }
    for (int n = 2; n <= 9; ++n) k[10] += k[static_cast<size_t>(n)];

    // Line 34 counts where it is the part-time-retirement top-up, not child benefit; the benefits of rows 24 and
    // 47 (options up to 9 in kind, 10 to 12 imputed) and the deductions and payments of rows 42
    // to 44 count where their special rule makes them the employer's expense.
    if (aufstockungsoption(element(34))) k[11] += z(34);
    if (aufwand(0) && element(24) <= 12) k[11] += z(24);
    if (aufwand(1) && element(47) <= 12) k[11] += z(47);
    for (int i = 0; i < 3; ++i)
        if (aufwand(2 + i)) k[11] += z(42 + i);

    k[12] = b(29) + b(30) + insolvenzumlage;

    if (monat.leistungsmerker[0] == 1) k[13] += leistungsstufenanteil(monat.zeilen[52], monat.zeilen[1], monat.zeilen[0]);
    for (int zeile : leistungszeilen)
        if (monat.leistungsmerker[static_cast<size_t>(zeile - 7)] == 1) k[13] += monat.monatsbetraege[static_cast<size_t>(zeile - 7)];
    if (k[2] > 0) k[14] = k[13];
    if (k[3] > 0) k[15] = k[13];
    return k;
}

namespace {

// Where the master-record fields the rule reads lie in its bytes, from the record's field list.
struct Stammstellen {
    size_t codes = 0, umlage3 = 0, name = 0;
};
const Stammstellen& stammstellen() {
    static const Stammstellen stellen = [] {
        Stammsatz muster;
        return Stammstellen{feldstelle<stammsatzlaenge>(muster, muster.sonderregelcodes),
                            feldstelle<stammsatzlaenge>(muster, muster.umlage3pflicht),
                            feldstelle<stammsatzlaenge>(muster, muster.fallname)};
    }();
    return stellen;
}
constexpr size_t codebreite = 6, namensbreite = 35;

// Cases read together: one read of each file per block, into buffers of a size the processor's
// cache holds, instead of thirteen reads per case.
constexpr size_t blockfaelle = 128;

}  // namespace

Kostenbestand summenladen() {
    Kostenbestand bestand;
    const size_t faelle = static_cast<size_t>(std::max(fallanzahl - 1, 0));
    bestand.faelle.resize(faelle);
    const Stammstellen& stellen = stammstellen();
    std::vector<std::byte> stammbytes, monatsbytes;
    std::vector<Kostenmarken> marken(blockfaelle);
    std::vector<bool> umlage3(blockfaelle);
    std::string code;
    Monatssatz satz;
    for (size_t von = 1; von <= faelle; von += blockfaelle) {
        const size_t anzahl = std::min(blockfaelle, faelle - von + 1);
        // Of the master record only what the rule reads: the special-rule codes, the U3 duty and
        // the name for a case the case list does not hold.
        stammbytes.resize(anzahl * stammsatzlaenge);
        jahresdatei.bereichlesen(von, stammbytes);
        for (size_t k = 0; k < anzahl; ++k) {
            const std::span<const std::byte> roh(stammbytes.data() + k * stammsatzlaenge, stammsatzlaenge);
            for (size_t i = 0; i < marken[k].size(); ++i) {
                Satzleser(roh.subspan(stellen.codes + i * codebreite, codebreite)).text(code, codebreite);
                marken[k][i] = arbeitgeberkosten(code);
            }
            umlage3[k] = Satzleser(roh.subspan(stellen.umlage3, 2)).i16() == -1;
            Kostenfall& kf = bestand.faelle[von - 1 + k];
            kf.fall = static_cast<int>(von + k);
            if (von - 1 + k < fallnamen.size()) kf.name = fallnamen[von - 1 + k];
            else Satzleser(roh.subspan(stellen.name, namensbreite)).text(kf.name, namensbreite);
        }
        monatsbytes.resize(anzahl * monatssatzlaenge);
        for (size_t m = 0; m < 12; ++m) {
            monatsdateien[m].bereichlesen(von, monatsbytes);
            for (size_t k = 0; k < anzahl; ++k) {
                monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(monatsbytes.data() + k * monatssatzlaenge,
                                                                                  monatssatzlaenge),
                                     satz);
                const int64_t u3 = umlage3[k] ? insolvenzgeldumlageberechnen(satz.arbeitgeberblock[34]) : 0;
                Kostenfall& kf = bestand.faelle[von - 1 + k];
                kf.monate[m] = kostenmonatberechnen(satz, marken[k], u3);
                kf.kostenstelle[m] = satz.fallkopf[26];
            }
        }
    }
    for (const Kostenfall& kf : bestand.faelle)
        for (int m = 1; m <= 12; ++m) {
            const int code = kf.kostenstelle[static_cast<size_t>(m - 1)];
            if (code < 0 || code >= kostenstelleneintraege) bestand.fremd.push_back({kf.fall, m, code});
        }
    return bestand;
}

namespace {

// What a kept read was read from. Stands are never given twice, so equal stands are the same
// files with the same bytes as far as this program and the disk's times can tell.
struct Summenquelle {
    std::array<Satzstand, 13> staende{};
    int fallanzahl = 0;
    size_t namen = 0;
    int64_t umlagesatz = 0;
    bool operator==(const Summenquelle&) const = default;
};

std::optional<Summenquelle> summenquelle() {
    Summenquelle q;
    for (size_t i = 0; i < 13; ++i) {
        const Satzdatei& datei = i < 12 ? monatsdateien[i] : jahresdatei;
        if (!datei.offen()) return std::nullopt;  // read afresh: the read says what is wrong
        datei.abgleichen();
        q.staende[i] = datei.stand();
    }
    q.fallanzahl = fallanzahl;
    q.namen = fallnamen.size();
    q.umlagesatz = insolvenzumlagesatz.roh();
    return q;
}

std::shared_ptr<Kostenbestand> gehalten;
Summenquelle gehaltenaus;

}  // namespace

std::shared_ptr<const Kostenbestand> summenbestand() {
    const std::optional<Summenquelle> quelle = summenquelle();
    if (!quelle || !gehalten || !(*quelle == gehaltenaus)) {
        gehalten.reset();
        auto neu = std::make_shared<Kostenbestand>(summenladen());
        if (!quelle) return neu;
        gehalten = std::move(neu);
        gehaltenaus = *quelle;
        return gehalten;
    }
    // The case list may name a case anew without a file changing.
    for (Kostenfall& kf : gehalten->faelle) {
        const size_t i = static_cast<size_t>(kf.fall - 1);
        if (i < fallnamen.size() && kf.name != fallnamen[i]) kf.name = fallnamen[i];
    }
    return gehalten;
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

namespace {

// A case joins a block with its year row `j` there: with blank rows shown when its December code
// is the centre, otherwise when its personnel costs there are above 0.
bool blockbeitritt(const Kostenfall& f, const Kostenzeile& j, int kostenstelle, bool leerzeilen) {
    return leerzeilen ? f.kostenstelle[11] == kostenstelle : j[10] > 0;
}

void blockaufnehmen(Kostenblock& block, const Kostenfall& f, const Kostenzeile& j) {
    block.reihen.push_back({f.fall, f.name, j});
    for (size_t n = 2; n < kostenspaltenzahl; ++n) block.summe[n] += j[n];
}

}  // namespace

Kostenblock kostenblockbilden(const Kostenbestand& bestand, int kostenstelle, bool leerzeilen) {
    Kostenblock block;
    block.kostenstelle = kostenstelle;
    for (const Kostenfall& f : bestand.faelle) {
        const Kostenzeile j = jahreszeile(f, kostenstelle);
        if (blockbeitritt(f, j, kostenstelle, leerzeilen)) blockaufnehmen(block, f, j);
    }
    return block;
}

std::vector<Kostenblock> kostenbloeckebilden(const Kostenbestand& bestand) {
    std::vector<Kostenblock> bloecke(kostenstelleneintraege);
    for (int s = 0; s < kostenstelleneintraege; ++s) bloecke[static_cast<size_t>(s)].kostenstelle = s;
    for (const Kostenfall& f : bestand.faelle) {
        // Without blank rows a case has nothing in a centre none of its months carries.
        std::array<int, 12> stellen = f.kostenstelle;
        std::sort(stellen.begin(), stellen.end());
        const auto ende = std::unique(stellen.begin(), stellen.end());
        for (auto s = stellen.begin(); s != ende; ++s) {
            if (*s < 0 || *s >= kostenstelleneintraege) continue;
            const Kostenzeile j = jahreszeile(f, *s);
            if (blockbeitritt(f, j, *s, false)) blockaufnehmen(bloecke[static_cast<size_t>(*s)], f, j);
        }
    }
    return bloecke;
}

}  // namespace soldara
