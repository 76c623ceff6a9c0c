#include "calc/geringfuegigkeit.h"

#include <algorithm>
#include <string>

#include "calc/jahressumme.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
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

int64_t einmalzahlungenvon(const std::array<int16_t, 13>& merker, const std::array<int32_t, 13>& betraege) {
    int64_t summe = 0;
    for (int zeile = 17; zeile <= 19; ++zeile) {
        const size_t i = static_cast<size_t>(zeile - 7);
        if (merker[i] == -1) summe += betraege[i];
    }
    return std::max<int64_t>(0, summe);
}

}  // namespace

Geringfuegigkeitsbefund geringfuegigkeitbeurteilen(const std::array<Geringfuegigkeitsmonat, 12>& monate, int64_t monatsgrenze) {
    Geringfuegigkeitsbefund b;
    b.monatsgrenze = monatsgrenze;
    // The forecast leaves an occasional excess out: such a month counts with the limit itself.
    int64_t ohnegelegentliche = 0;
    for (size_t m = 0; m < 12; ++m) {
        const Geringfuegigkeitsmonat& g = monate[m];
        if (g.entgelt <= 0) continue;
        ++b.monate;
        const int64_t einmal = std::clamp<int64_t>(g.einmalzahlungen, 0, g.entgelt);
        const int64_t regel = g.entgelt - einmal;
        b.jahresentgelt += g.entgelt;
        b.ueberschritten[m] = regel > monatsgrenze;
        if (b.ueberschritten[m]) ++b.ueberschreitungen;
        ohnegelegentliche += std::min(regel, monatsgrenze) + einmal;
    }
    b.jahresgrenze = monatsgrenze * b.monate;
    if (b.jahresentgelt <= b.jahresgrenze) return b;
    // Above the year's limit only through months above the monthly one: occasional when they are
    // few and the rest of the year stays within.
    b.geringfuegig = b.ueberschreitungen > 0 && b.ueberschreitungen <= gelegentlichemonate(arbeitsjahr) &&
                     b.ueberschreitungen < b.monate && ohnegelegentliche <= b.jahresgrenze;
    return b;
}

Geringfuegigkeitsmonat geringfuegigkeitsmonat(const Monatssatz& s) {
    return {s.zeilen[22], einmalzahlungenvon(s.svmerker, s.monatsbetraege)};
}

Geringfuegigkeitsmonat geringfuegigkeitsmonat(const Monatsauszug& a) {
    return {a.rechenspalte[22], einmalzahlungenvon(a.svmerker, a.monatsbetraege)};
}

Geringfuegigkeitsbefund geringfuegigkeitdesfalls() {
    std::array<Geringfuegigkeitsmonat, 12> monate{};
    const bool geladen = monatsnummer >= 1 && monatsnummer <= 12 && !jahressummeimblatt();
    Geringfuegigkeitsmonat dieser;
    if (geladen) {
        std::array<int32_t, 13> betraege{};
        for (size_t i = 0; i < betraege.size(); ++i) betraege[i] = saettigenauf<int32_t>(rundengerade(monatsbetraege[i]));
        dieser = {Rechenspalte[22], einmalzahlungenvon(svmerker, betraege)};
    }
    for (int m = 1; m <= 12; ++m) {
        Geringfuegigkeitsmonat& g = monate[static_cast<size_t>(m - 1)];
        if (geladen && m == monatsnummer)
            g = dieser;
        else if (geladen && folgemonatslauf != 0 && m > monatsnummer)
            g = {dieser.entgelt - dieser.einmalzahlungen, 0};
        else
            g = geringfuegigkeitsmonat(monatsauszuglesen(m));
    }
    return geringfuegigkeitbeurteilen(monate, geringfuegigkeitsgrenzecent());
}

std::string geringfuegigkeitbefundtext(const Geringfuegigkeitsbefund& b, std::optional<int64_t> monatsentgelt) {
    const std::string jahr = betragtextbilden(b.jahresentgelt).text + " EURO";
    std::string text = monatsentgelt ? "Das regelmäßige Arbeitsentgelt von " + betragtextbilden(*monatsentgelt).text +
                                           " EURO ergibt mit den übrigen Monaten und den Einmalzahlungen " + jahr + " im Jahr"
                                     : "Das Arbeitsentgelt des Jahres von " + jahr;
    text += " und übersteigt die Grenze der geringfügigen Beschäftigung von " + betragtextbilden(b.jahresgrenze).text + " EURO (" +
            std::to_string(b.monate) + " × " + betragtextbilden(b.monatsgrenze).text + " EURO)";
    if (b.ueberschreitungen > 0)
        text += "; in " + std::to_string(b.ueberschreitungen) + (b.ueberschreitungen == 1 ? " Monat" : " Monaten") +
                " liegt das regelmäßige Arbeitsentgelt über " + betragtextbilden(b.monatsgrenze).text + " EURO" +
                (b.ueberschreitungen > gelegentlichemonate(arbeitsjahr) ? ", also nicht nur gelegentlich" : "");
    return text + " (§ 8 Abs. 1 Nr. 1 SGB IV).";
}

}  // namespace soldara
