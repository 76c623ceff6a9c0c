/*
 * Turns twelve stored months into the cell texts of a levy grid. The U1 and U2 grid shows the
 * amounts as stored and looks up only the rate, while the insolvency grid computes each amount
 * from its stored base. Both add up whole cents and format afterwards, so the year's cell is the
 * sum of the months shown.
 */
#include "calc/umlagenuebersicht.h"

#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

std::string euro(int64_t cent, std::string_view format) { return zahlformatieren(static_cast<double>(cent) / 100.0, format); }

void ueberschriftensetzen(Umlagegitter& g) {
    g[0] = {"Entgelt *)", "%", "Umlage (Euro)"};
}

}  // namespace

int umlagekasse(int kasse) {
    if (kasse == 33 || kasse == 35) return 32;
    // Other positions outside 0 to 35 fall back to 32 too, so the result can serve as an index
    // without a further check.
    if (kasse < 0 || kasse > 35) return 32;
    return kasse;
}

Festkomma umlagesatzdesmonats(int block, int monatsindex, int kasse) {
    if (block < 1 || block > 2 || monatsindex < 0 || monatsindex > 11) return {};
    return kvsatztabelle[static_cast<size_t>(block)][static_cast<size_t>(monatsindex)]
                        [static_cast<size_t>(umlagekasse(kasse))];
}

Umlagegitter umlagegitterbilden(int block, const std::array<Umlagemonat, 12>& monate) {
    Umlagegitter g{};
    ueberschriftensetzen(g);
    int64_t summe = 0;
    for (size_t m = 0; m < 12; ++m) {
        const auto& monat = monate[m];
        int32_t umlage = block == 1 ? monat.umlage1 : monat.umlage2;
        Festkomma satz = umlagesatzdesmonats(block, static_cast<int>(m), monat.kasse);
        g[m + 1][0] = euro(monat.basis, "##,##0.00") + "  ";
        // The rate comes in hundredths of a percent: 160 is formatted as 1.6.
        g[m + 1][1] = zahlformatieren(satz.alsdouble() / 100.0, "0.00") + "     ";
        g[m + 1][2] = euro(umlage, "###0.00") + "  ";
        summe += umlage;
    }
    g[13][2] = euro(summe, "###,##0.00") + "  ";
    return g;
}

Umlagegitter insolvenzgitterbilden(const std::array<Umlagemonat, 12>& monate) {
    Umlagegitter g{};
    ueberschriftensetzen(g);
    int64_t summe = 0;
    // This rate is divided by 1000, not by 100 as for U1 and U2: 150 is formatted as 0.15.
    std::string satz = zahlformatieren(insolvenzumlagesatz.alsdouble() / 1000.0, "0.000");
    for (size_t m = 0; m < 12; ++m) {
        int32_t umlage = insolvenzgeldumlageberechnen(monate[m].insolvenzbasis);
        g[m + 1][0] = euro(monate[m].insolvenzbasis, "##,##0.00") + "  ";
        g[m + 1][1] = satz;
        g[m + 1][2] = euro(umlage, "##0.00") + "  ";
        summe += umlage;
    }
    g[13][2] = euro(summe, "###,##0.00") + "  ";
    return g;
}

}  // namespace soldara
