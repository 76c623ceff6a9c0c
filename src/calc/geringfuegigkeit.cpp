#include "calc/geringfuegigkeit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/betragseintraege.h"
#include "calc/dienste.h"
#include "calc/jahressumme.h"
#include "calc/jahreswerte.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/blattzeilen.h"
#include "common/festkomma.h"

namespace soldara {

namespace {

// How many months of the twelve an unforeseeable excess of the monthly limit may fall on and
// still be occasional, by the first year it holds: two months by the marginal-employment
// guidelines (Geringfügigkeits-Richtlinien), which every year this program computes falls under.
struct Gelegentlich {
    int abjahr, monate;
};
constexpr Gelegentlich gelegentlich[] = {{2003, 2}};

int gelegentlichemonate(int jahr) {
    int monate = gelegentlich[0].monate;
    for (const Gelegentlich& g : gelegentlich)
        if (jahr >= g.abjahr) monate = g.monate;
    return monate;
}

constexpr const char* monatsnamen[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                       "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

std::string euro(int64_t cent) { return betragtextbilden(cent).text + " EURO"; }

// Month `t` of the run (0 to 23) by name, the year before with its year.
std::string verlaufsmonat(int t) {
    const std::string name = monatsnamen[t % 12];
    return t < 12 ? name + " " + std::to_string(arbeitsjahr - 1) : name;
}

// The one-time payments of lines 17 to 19 liable to contributions, by whether their entry expects
// them with certainty. A line's negative amount (a correction) lessens its own kind.
template <typename Kopf>
void einmalzahlungenzuordnen(Geringfuegigkeitsmonat& g, const Kopf& kopf, const std::array<int16_t, 13>& merker,
                             const std::array<int32_t, 13>& betraege) {
    for (int zeile = 17; zeile <= 19; ++zeile) {
        const auto i = static_cast<size_t>(zeile - 7);
        if (merker[i] != -1) continue;
        (einmalzahlungsicher(zeile, kopf[static_cast<size_t>(zeile)]) ? g.sicher : g.unsicher) += betraege[i];
    }
    g.sicher = std::max<int64_t>(0, g.sicher);
    g.unsicher = std::max<int64_t>(0, g.unsicher);
}

// The year's months with pay and its one-time payments expected with certainty, for the half of
// the run that month `t` lies in.
struct Jahresanteil {
    int monate = 0;
    int64_t sicher = 0;
};
Jahresanteil jahresanteil(const Geringfuegigkeitsverlauf& v, int t) {
    Jahresanteil a;
    const int anfang = t < 12 ? 0 : 12;
    for (int k = anfang; k < anfang + 12; ++k) {
        const Geringfuegigkeitsmonat& g = v[static_cast<size_t>(k)];
        if (!g.bezug()) continue;
        ++a.monate;
        a.sicher += g.sicher;
    }
    return a;
}

// A regular pay above the limit once the certain one-time payments are spread over the months:
// compared in whole cents times the months, so that no share is rounded.
bool ueber(int64_t regel, const Jahresanteil& a, int64_t grenze) {
    const int64_t n = std::max(a.monate, 1);
    return regel * n + a.sicher > grenze * n;
}

// Month `t` has pay, and the same regular pay as the month with pay before or after it: a pay
// that goes on, where a month whose pay stands alone is an exception to the pay around it.
bool bleibend(const Geringfuegigkeitsverlauf& v, int t) {
    const Geringfuegigkeitsmonat& g = v[static_cast<size_t>(t)];
    if (!g.bezug()) return false;
    for (int k = t - 1; k >= 0; --k)
        if (v[static_cast<size_t>(k)].bezug()) {
            if (v[static_cast<size_t>(k)].regel() == g.regel()) return true;
            break;
        }
    for (int k = t + 1; k < 24; ++k)
        if (v[static_cast<size_t>(k)].bezug()) return v[static_cast<size_t>(k)].regel() == g.regel();
    return false;
}

// The regular pay that holds in month `t`, as forecast in it: its own where it goes on (a raise
// holds from its month, the month before a raise keeps its own); for a month whose pay stands
// alone, the last pay that went on before it, else the first after it (a job that starts with a
// part month), else the month before (a pay that changes every month).
int64_t stehenderegel(const Geringfuegigkeitsverlauf& v, int t) {
    if (bleibend(v, t)) return v[static_cast<size_t>(t)].regel();
    for (int k = t - 1; k >= 0; --k)
        if (bleibend(v, k)) return v[static_cast<size_t>(k)].regel();
    for (int k = t + 1; k < 24; ++k)
        if (bleibend(v, k)) return v[static_cast<size_t>(k)].regel();
    for (int k = t - 1; k >= 0; --k)
        if (v[static_cast<size_t>(k)].bezug()) return v[static_cast<size_t>(k)].regel();
    return v[static_cast<size_t>(t)].regel();
}

// Month `t` exceeds the limit occasionally: its own regular pay is above it, the pay that holds
// in it is not.
bool gelegentlichueber(const Geringfuegigkeitsverlauf& v, int t, int64_t grenze) {
    const Geringfuegigkeitsmonat& g = v[static_cast<size_t>(t)];
    if (!g.bezug()) return false;
    const Jahresanteil a = jahresanteil(v, t);
    return ueber(g.regel(), a, grenze) && !ueber(stehenderegel(v, t), a, grenze);
}

int16_t kopffeld(const Monatsauszug& a, int n) { return a.fallkopf[static_cast<size_t>(n)]; }

}  // namespace

int64_t geringfuegigkeitsgrenzecent() {
    return geringfuegigkeitsgrenze[0] > 0.0f ? std::llround(static_cast<double>(geringfuegigkeitsgrenze[0])) : 40000;
}

// The month's gross less its one-time payments (held negative in element 3 of the contribution
// derivation), which § 8 Abs. 1 Nr. 1 SGB IV leaves out of the regular pay.
int64_t regelmaessigesentgelt() { return std::max<int64_t>(0, int64_t{Rechenspalte[22]} + std::min(svzeilen[3], 0)); }

int64_t Geringfuegigkeitsmonat::regel() const { return std::max<int64_t>(0, entgelt - sicher - unsicher); }

Geringfuegigkeitsbefund geringfuegigkeitbeurteilen(const Geringfuegigkeitsverlauf& v, int monat, int64_t grenze) {
    Geringfuegigkeitsbefund b;
    b.monat = monat;
    b.monatsgrenze = grenze;
    const int t = 11 + monat;
    const Geringfuegigkeitsmonat& g = v[static_cast<size_t>(t)];
    const Jahresanteil a = jahresanteil(v, t);
    b.bezugsmonate = a.monate;
    b.sichere = a.sicher;
    b.regelentgelt = g.regel();
    b.unsichere = g.unsicher;
    if (!g.bezug()) return b;
    b.prognose = stehenderegel(v, t);
    for (int k = std::max(0, t - 11); k <= t; ++k)
        if (gelegentlichueber(v, k, grenze)) b.ueberschreitungen.push_back(k);
    if (ueber(b.prognose, a, grenze)) {
        b.geringfuegig = false;
        b.grund = Geringfuegigkeitsgrund::prognose;
        int ab = t;
        while (ab > 12 && v[static_cast<size_t>(ab - 1)].bezug() && ueber(stehenderegel(v, ab - 1), a, grenze)) --ab;
        b.ab = ab - 11;
        for (int k = 12; k < ab; ++k) b.davor = b.davor || v[static_cast<size_t>(k)].bezug();
    } else if (!ueber(b.regelentgelt, a, grenze)) {
        b.grund = Geringfuegigkeitsgrund::innerhalb;
    } else if (static_cast<int>(b.ueberschreitungen.size()) > gelegentlichemonate(arbeitsjahr)) {
        b.geringfuegig = false;
        b.grund = Geringfuegigkeitsgrund::dritte;
    } else {
        b.grund = Geringfuegigkeitsgrund::gelegentlich;
    }
    return b;
}

std::array<Geringfuegigkeitsbefund, 12> geringfuegigkeitdesjahres(const Geringfuegigkeitsverlauf& v, int64_t grenze) {
    std::array<Geringfuegigkeitsbefund, 12> jahr;
    for (int m = 1; m <= 12; ++m) jahr[static_cast<size_t>(m - 1)] = geringfuegigkeitbeurteilen(v, m, grenze);
    return jahr;
}

Geringfuegigkeitsmonat geringfuegigkeitsmonat(const Monatssatz& s) {
    Geringfuegigkeitsmonat g{s.zeilen[22], 0, 0};
    // The month record keeps Fallkopf element n at n - 1.
    std::array<int16_t, 20> kopf{};
    for (size_t n = 17; n <= 19; ++n) kopf[n] = s.fallkopf[n - 1];
    einmalzahlungenzuordnen(g, kopf, s.svmerker, s.monatsbetraege);
    return g;
}

Geringfuegigkeitsmonat geringfuegigkeitsmonat(const Monatsauszug& a) {
    Geringfuegigkeitsmonat g{a.rechenspalte[22], 0, 0};
    einmalzahlungenzuordnen(g, a.fallkopf, a.svmerker, a.monatsbetraege);
    return g;
}

Geringfuegigkeitsverlauf geringfuegigkeitsverlaufdesfalls() {
    Geringfuegigkeitsverlauf v{};
    const bool geladen = monatsnummer >= 1 && monatsnummer <= 12 && !jahressummeimblatt();
    for (int m = 1; m <= 12; ++m) {
        Geringfuegigkeitsmonat& g = v[static_cast<size_t>(11 + m)];
        if (geladen && m == monatsnummer) {
            std::array<int32_t, 13> betraege{};
            for (size_t i = 0; i < betraege.size(); ++i) betraege[i] = saettigenauf<int32_t>(rundengerade(monatsbetraege[i]));
            g = {Rechenspalte[22], 0, 0};
            einmalzahlungenzuordnen(g, Fallkopf, svmerker, betraege);
        } else {
            g = geringfuegigkeitsmonat(monatsauszuglesen(m));
        }
        if (rechendienste.vorjahresmonatlesen)
            if (const std::optional<Monatssatz> vorjahr = rechendienste.vorjahresmonatlesen(m))
                v[static_cast<size_t>(m - 1)] = geringfuegigkeitsmonat(*vorjahr);
    }
    return v;
}

Geringfuegigkeitsbefund geringfuegigkeitdesmonats() {
    return geringfuegigkeitbeurteilen(geringfuegigkeitsverlaufdesfalls(), std::clamp(monatsnummer, 1, 12), geringfuegigkeitsgrenzecent());
}

std::array<Geringfuegigkeitsbefund, 12> geringfuegigkeitdesfalls() {
    return geringfuegigkeitdesjahres(geringfuegigkeitsverlaufdesfalls(), geringfuegigkeitsgrenzecent());
}

std::optional<bool> gespeichertepauschsteuer(const Monatsauszug& a) {
    const int option = kopffeld(a, zeilesteuerklasse);
    if ((option != 53 && option != 54) || a.rechenspalte[22] <= 0) return std::nullopt;
    // Borne by the employer, the tax stands apart within the employer's flat taxes; borne by the
    // employee, it is the month's line 33.
    return option == 53 ? a.arbeitgeberblock[46] != 0 : a.rechenspalte[33] != 0;
}

std::string monatsfolgetext(const std::vector<int>& monate) {
    std::vector<std::string> teile;
    for (size_t i = 0; i < monate.size();) {
        size_t j = i;
        while (j + 1 < monate.size() && monate[j + 1] == monate[j] + 1) ++j;
        const std::string von = monatsnamen[monate[i] - 1];
        teile.push_back(j == i ? von : von + " bis " + monatsnamen[monate[j] - 1]);
        i = j + 1;
    }
    std::string text;
    for (size_t i = 0; i < teile.size(); ++i) text += (i == 0 ? "" : i + 1 == teile.size() ? " und " : ", ") + teile[i];
    return text;
}

std::string geringfuegigkeitbefundtext(const Geringfuegigkeitsbefund& b) {
    using G = Geringfuegigkeitsgrund;
    const std::string monat = monatsnamen[std::clamp(b.monat, 1, 12) - 1];
    const std::string grenze = "die Grenze der geringfügigen Beschäftigung von " + euro(b.monatsgrenze);
    std::string text;
    auto mitanteil = [&](int64_t regel) {
        if (b.sichere <= 0 || b.bezugsmonate <= 0) return euro(regel);
        return euro(regel) + " und mit den sicher zu erwartenden Einmalzahlungen des Jahres (" + euro(b.sichere) +
               ", verteilt auf " + std::to_string(b.bezugsmonate) + (b.bezugsmonate == 1 ? " Monat" : " Monate") +
               " mit Entgelt) " + euro(regel + b.sichere / b.bezugsmonate);
    };
    std::string folge;
    for (size_t i = 0; i < b.ueberschreitungen.size(); ++i)
        folge += (i == 0 ? "" : i + 1 == b.ueberschreitungen.size() ? " und " : ", ") + verlaufsmonat(b.ueberschreitungen[i]);
    switch (b.grund) {
    case G::ohneentgelt:
        text = "Im " + monat + " wird kein Arbeitsentgelt gezahlt; es gibt nichts zu beurteilen.";
        break;
    case G::innerhalb:
        text = "Das regelmäßige Arbeitsentgelt von " + mitanteil(b.prognose) + " bleibt im " + monat +
               " innerhalb der Grenze der geringfügigen Beschäftigung von " + euro(b.monatsgrenze) + " (§ 8 Abs. 1 Nr. 1 SGB IV).";
        break;
    case G::prognose: {
        const std::string ab = monatsnamen[std::clamp(b.ab, 1, 12) - 1];
        text = "Das regelmäßige Arbeitsentgelt von " + mitanteil(b.prognose) + " übersteigt ab " + ab + " auf Dauer " + grenze +
               "; im " + monat + " ist die Beschäftigung deshalb nicht geringfügig (§ 8 Abs. 1 Nr. 1 SGB IV).";
        if (b.davor)
            text += " Für die Monate vor " + ab + " bleibt es bei der Geringfügigkeit, die dort vorausschauend festgestellt wurde.";
        break;
    }
    case G::gelegentlich:
        text = "Im " + monat + " übersteigt das Arbeitsentgelt von " + mitanteil(b.regelentgelt) + " " + grenze +
               " gelegentlich und nicht vorhersehbar (" + folge + " innerhalb von zwölf Monaten). Bis zu " +
               std::to_string(gelegentlichemonate(arbeitsjahr)) +
               " solche Monate im Jahr lassen die Beschäftigung geringfügig (§ 8 Abs. 1 Nr. 1 SGB IV).";
        break;
    case G::dritte:
        text = "Im " + monat + " übersteigt das Arbeitsentgelt von " + mitanteil(b.regelentgelt) + " " + grenze + " zum " +
               (b.ueberschreitungen.size() == 3 ? std::string("dritten") : std::to_string(b.ueberschreitungen.size()) + ".") +
               " Mal innerhalb von zwölf Monaten (" + folge + "). Nur bis zu " + std::to_string(gelegentlichemonate(arbeitsjahr)) +
               " gelegentliche Überschreitungen im Jahr lassen die Beschäftigung geringfügig (§ 8 Abs. 1 Nr. 1 SGB IV); " +
               "deshalb ist der " + monat + " nicht geringfügig.";
        break;
    }
    if (b.unsichere > 0)
        text += " Die Einmalzahlung von " + euro(b.unsichere) + " im " + monat +
                " zählt nicht zum regelmäßigen Arbeitsentgelt, weil sie nicht mit hinreichender Sicherheit jährlich zu "
                "erwarten ist (ihr Eintrag nennt z. B. eine Jubiläumszuwendung oder eine Prämie).";
    return text;
}

std::string nichtgeringfuegigemonatetext(const std::array<Geringfuegigkeitsbefund, 12>& jahr) {
    std::vector<int> monate;
    for (const Geringfuegigkeitsbefund& b : jahr)
        if (!b.geringfuegig) monate.push_back(b.monat);
    if (monate.empty()) return "In allen Monaten des Jahres ist die Beschäftigung geringfügig.";
    return std::string(monate.size() == 1 ? "Im " : "In den Monaten ") + monatsfolgetext(monate) +
           " ist die Beschäftigung nicht geringfügig.";
}

std::string geringfuegigkeitjahrestext(const std::array<Geringfuegigkeitsbefund, 12>& jahr) {
    if (std::ranges::all_of(jahr, [](const Geringfuegigkeitsbefund& b) { return b.geringfuegig; })) return {};
    std::string text = nichtgeringfuegigemonatetext(jahr);
    // Each reason once, told by its first month: a raise by the month it acts from.
    bool prognose = false, dritte = false;
    for (const Geringfuegigkeitsbefund& b : jahr) {
        if (b.geringfuegig) continue;
        bool& gesagt = b.grund == Geringfuegigkeitsgrund::prognose ? prognose : dritte;
        if (gesagt) continue;
        gesagt = true;
        text += " " + geringfuegigkeitbefundtext(b);
    }
    return text;
}

}  // namespace soldara
