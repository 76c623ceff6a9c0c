#include "calc/atvaufwand.h"

#include "calc/atvzeilen.h"
#include "calc/jahreswerte.h"
#include "calc/kvcode.h"
#include "calc/lohnsteuer.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

constexpr int32_t weiss = rgbfarbe(255, 255, 255);
constexpr int32_t hellgruen = rgbfarbe(192, 255, 192);
constexpr int32_t hellgelb = rgbfarbe(255, 255, 192);

Festkomma cent(int64_t c) { return Festkomma::ausganzzahl(c); }
Festkomma inf(Festkomma cent) { return cent / 100; }
std::string betrag(Festkomma cent, const char* format = "##,##0.00") { return zahlformatieren(cent.alsdouble() / 100.0, format); }
std::string euro(Festkomma euro) { return zahlformatieren(euro.alsdouble(), "##0.00"); }

}  // namespace

Atvaufwand atvaufwandberechnen() {
    Atvaufwand w;
    // The KV rate the row-37 code stands for; fixed codes carry no contribution rate.
    int code = Fallkopf[37];
    Festkomma kv = code >= 0 && code <= 121 ? kvcodesatz(code) : Festkomma{};
    w.p = kv / 2 + pvhalbsatz + rvhalbsatz + avhalbsatz;

    int64_t zeile41 = Rechenspalte[41];
    w.kapitalan = kapitalbeitragssatzarbeitnehmer > Festkomma{} ? -zeile41 : 0;
    w.umlagean = kapitalbeitragssatzarbeitnehmer <= Festkomma{} ? -zeile41 : 0;
    // A month without taxable pay has no tax ratio; it causes no taxes.
    if (Rechenspalte[27] != 0)
        w.steuerquote = static_cast<double>(int64_t{Rechenspalte[35]} + Rechenspalte[33]) / Rechenspalte[27];
    w.steuernrest = Festkomma::ausdouble(w.steuerquote * zvkzeilen[15] * -1.0);
    w.kircherest = w.steuernrest * lohnsteuer::kirchensteueranteil;
    w.svpflicht = Festkomma::ausdouble(zvkzeilen[18] * w.p.alsdouble() / 100.0);
    w.svumlage = w.umlagean == 0 ? Festkomma{} : Festkomma::ausdouble(static_cast<double>(-zeile41) * w.p.alsdouble() / 100.0);
    w.steuernumlage = Festkomma::ausdouble(w.steuerquote * static_cast<double>(zeile41));
    w.kircheumlage = w.steuernumlage * lohnsteuer::kirchensteueranteil;

    auto& ag = w.arbeitgeber;
    auto& an = w.arbeitnehmer;
    ag[2] = inf(cent(Rechenspalte[5]));
    an[2] = inf(cent(w.kapitalan));
    ag[3] = an[3] = inf(w.svpflicht + w.svumlage);
    ag[4] = inf(cent(zvkzeilen[12]));
    an[4] = inf(cent(w.umlagean));
    ag[5] = inf(cent(arbeitgeberanteile[25]));
    ag[6] = inf(cent(int64_t{zvkzeilen[24]} + zvkzeilen[22]));
    an[6] = inf(w.steuernrest + w.steuernumlage);
    ag[7] = inf(cent(zvkzeilen[23]));
    an[7] = inf(w.kircherest + w.kircheumlage);
    for (size_t j = 2; j <= 7; ++j) {
        ag[1] += ag[j];
        an[1] += an[j];
    }
    return w;
}

Atvaufwandgitter atvaufwandgitterbilden(const Atvaufwand& w, int monat, int jahr) {
    Atvaufwandgitter g;
    for (auto& zeile : g.farbe) zeile.fill(-1);
    auto& t = g.text;
    const char* kopf[8][2] = {{"", ""},        {"GEHALT", ""},  {"Kapital-", "beitrag"}, {"Soz.Vers.-", "Beiträge"},
                              {"ATV-", "Umlage"}, {"ATV-", "Sanierung"}, {"Lohn-", "steuer"}, {"Kirchen-", "steuer"}};
    for (size_t j = 1; j < 8; ++j) {
        t[0][j] = kopf[j][0];
        t[1][j] = kopf[j][1];
    }
    t[1][1] = std::to_string(monat) + " / " + std::to_string(jahr);
    auto e = [](size_t i) { return cent(zvkzeilen[i]); };
    std::string p = satzalstext(w.p.alsdouble());
    auto r = [](Festkomma f) { return satzalstext(f.alsdouble()); };

    t[2][0] = "1. Bruttogehalt";                      t[2][1] = betrag(e(1));
    t[3][0] = "2. - ATV-freie Zulagen";               t[3][1] = betrag(e(2));
    t[4][0] = "3. - ATV-freier Anteil i.d. Zuwendung"; t[4][1] = betrag(-e(29));
    t[5][0] = "4. + ATV-pflichtige Sachbezüge";       t[5][1] = betrag(e(3));
    t[6][0] = "5. = Summe";                           t[6][1] = betrag(e(5));
    t[7][0] = "6. ATV-Bemessungsgrenze";              t[7][1] = betrag(e(6));
    t[8][0] = "7. ATV-pflichtiges Entgelt";           t[8][1] = betrag(e(28));
    t[9][0] = "8. Nr. 7 x 1,8 bei ATZ vereinbart n.d.1.1.03"; t[9][1] = betrag(e(7));
    t[11][0] = "9.   " + r(kapitalbeitragssatz - kapitalbeitragssatzarbeitnehmer) + " % Kapitalbeitrag des AG aus Nr. 8";
    t[11][2] = betrag(cent(Rechenspalte[5]), "##0.00");
    t[12][0] = "10. " + r(kapitalbeitragssatzarbeitnehmer) + " % Kapitalbeitrag des AN aus Nr. 8";
    t[12][2] = betrag(cent(w.kapitalan));
    t[14][0] = "11. " + r(arbeitgeberumlagesatz) + " % Umlage des AG aus Nr. 8"; t[14][4] = betrag(e(8));
    t[15][0] = "12. 9-%ige Zusatzumlage des AG";       t[15][4] = betrag(e(11));
    t[16][0] = "13. Gesamtumlage";                     t[16][4] = betrag(e(12));
    t[17][0] = "14. Pauschalsteuern des AG für";
    t[17][1] = betrag(e(14));
    t[17][6] = betrag(e(24) + e(22));
    t[17][7] = betrag(e(23));
    bool umlage = zvkzeilen[12] >= 1;
    t[18][0] = "15. individuelle Steuern des AN für";
    t[18][1] = betrag(e(15));
    t[18][6] = betrag(umlage ? w.steuernrest : Festkomma{});
    t[18][7] = betrag(umlage ? w.kircherest : Festkomma{});
    t[19][0] = "16. " + p + " % SV-Beitragsanteil des AG für"; t[19][1] = betrag(e(18)); t[19][3] = betrag(w.svpflicht);
    t[20][0] = "17. " + p + " % SV-Beitragsanteil des AN für"; t[20][1] = betrag(e(18)); t[20][3] = betrag(w.svpflicht);
    t[22][0] = "18. Umlageanteil des AN  " + r(arbeitnehmerumlagesatz) + " % aus Nr. 8";
    t[22][4] = betrag(cent(w.umlagean));
    bool anteil = w.umlagean > 0;
    t[23][0] = "19. Steuern des AN für Nr. 18";
    t[23][6] = betrag(anteil ? w.steuernumlage : Festkomma{});
    t[23][7] = betrag(anteil ? w.kircheumlage : Festkomma{});
    t[24][0] = "20. " + p + " % SV-Beiträge des AG für Nr. 18"; t[24][3] = betrag(w.svumlage);
    t[25][0] = "21. " + p + " % SV-Beiträge des AN aus Nr. 18"; t[25][3] = betrag(w.svumlage);
    t[27][0] = "22. " + r(sanierungsgeldsatz) + " % Sanierungsgeld des AG aus Nr. 8";
    t[27][5] = betrag(cent(arbeitgeberanteile[25]));
    t[29][0] = "23. Summe";
    t[30][0] = "24.    davon Arbeitgeber";
    t[31][0] = "25.    davon Arbeitnehmer";
    for (size_t j = 1; j <= 7; ++j) {
        t[29][j] = euro(w.arbeitgeber[j] + w.arbeitnehmer[j]);
        t[30][j] = euro(w.arbeitgeber[j]);
        t[31][j] = euro(w.arbeitnehmer[j]);
        g.farbe[29][j] = weiss;
        g.farbe[30][j] = hellgruen;
        g.farbe[31][j] = hellgelb;
    }
    for (size_t z = 2; z <= 9; ++z) g.farbe[z][1] = weiss;
    for (auto [z, s] : {std::pair{11, 2}, {19, 3}, {24, 3}, {16, 4}, {27, 5}, {17, 6}, {17, 7}})
        g.farbe[static_cast<size_t>(z)][static_cast<size_t>(s)] = hellgruen;
    for (auto [z, s] : {std::pair{12, 2}, {20, 3}, {25, 3}, {22, 4}, {18, 6}, {18, 7}, {23, 6}, {23, 7}})
        g.farbe[static_cast<size_t>(z)][static_cast<size_t>(s)] = hellgelb;
    g.farbe[14][4] = g.farbe[15][4] = weiss;
    return g;
}

}  // namespace soldara
