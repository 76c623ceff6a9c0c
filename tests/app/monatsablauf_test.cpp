// Whole months in the assembled program, from the pay table to the gross lines and the payout: an
// employee under the municipal agreement at half time, a married civil servant with the pension
// allocation, and an employee through every deduction step.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/jahreswerte.h"
#include "calc/kvcode.h"
#include "calc/parameterdateien.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "calc/tarifwerte.h"
#include "common/stammsatz.h"
#include "programmfixture.h"
#include "storage/jahresvorgaben.h"

namespace soldara {
namespace {

class Monatsablauf : public test::Programmtest {};

TEST_F(Monatsablauf, AngestellteTeilzeitImMaerz) {
    const test::Eingaben eingaben = [](int) {
        Fallkopf[4] = 12;   // municipal agreement
        Fallkopf[5] = 8;
        Fallkopf[7] = 3;
        Fallkopf[8] = 1;    // no family allowance
        Fallkopf[10] = 2;   // capital-forming benefit 6.65
        Fallkopf[13] = 40;  // allowance band 2, column 4: record 627 + 30 of the table
        Eingabespalte[1] = 1925000;
    };
    fallwaehlen(1);
    eingaben(3);
    Tarifsatz entgelt;
    for (int s = 0; s <= 5; ++s) entgelt.betraege[static_cast<size_t>(s)] = 250000 + 5000 * s;
    tarifzeileschreiben(entgelt);
    Tarifsatz zulagen;
    zulagen.betraege[4] = 5000;
    Satzdatei(ordner.pfad() / "Tarife" / "20113.ttt", tarifsatzlaenge).schreiben(627 + 30, tarifsatzkodieren(zulagen));
    tarifstandmerken();  // the test stands for this program here

    fallerfassen(1, eingaben);
    monatzeigen(3);

    EXPECT_EQ(tarifsatznummer, 208);
    const Monatssatz maerz = monatssatzvon(1, 3);
    EXPECT_EQ(maerz.zeilen[7], 265000);
    EXPECT_EQ(maerz.zeilen[8], 0);
    EXPECT_EQ(maerz.zeilen[10], 665);
    EXPECT_EQ(maerz.zeilen[13], 5000);
    EXPECT_EQ(maerz.zeilen[17], 0);
    EXPECT_EQ(maerz.zeilen[20], 270665);
    EXPECT_EQ(maerz.zeilen[21], 132500 + 333 + 2500);
    EXPECT_EQ(maerz.zeilen[22], 135333);
    // The payout is the gross less what the deduction steps took.
    int64_t abzuege = 0;
    for (int n = 33; n <= 44; ++n) abzuege += maerz.zeilen[static_cast<size_t>(n)];
    EXPECT_LT(abzuege, 0);
    EXPECT_EQ(maerz.zeilen[45], maerz.zeilen[22] + maerz.zeilen[26] + abzuege);
}

// A month computation writes the master record once, with what every step put into it (the carried
// ceilings of the social-insurance step, the September base after it), ahead of the month record;
// the social-insurance step run on its own, as the part-time calculator runs it, and a page's save
// of the master record without a month still reach the file.
TEST_F(Monatsablauf, StammsatzEinmalJeMonatUndAufJedemEigenenWeg) {
    const test::Eingaben eingaben = [](int) {
        Fallkopf[4] = 12;
        Fallkopf[5] = 8;
        Fallkopf[7] = 3;
        Fallkopf[8] = 1;
        Eingabespalte[1] = 1925000;
    };
    fallerfassen(1, eingaben);
    const std::string stammname = falldateiname(arbeitsjahr, arbeitsebene, 13);
    const std::string septembername = falldateiname(arbeitsjahr, arbeitsebene, 9);
    std::vector<std::string> geschrieben;
    auto aufzeichnen = [&](const std::function<void()>& vorgang) {
        geschrieben.clear();
        dateiaufrufpruefung = [&](Dateiaufruf art, const std::filesystem::path& pfad) {
            if (art == Dateiaufruf::schreiben) geschrieben.push_back(pfad.filename().string());
            return true;
        };
        vorgang();
        dateiaufrufpruefung = nullptr;
    };
    auto stammaufplatte = [&] {
        const auto roh = stammsatzkodieren(stammsatzvon(1));
        return std::string(reinterpret_cast<const char*>(roh.data()), roh.size());
    };
    auto stamminspeicher = [&] {
        const auto roh = stammsatzkodieren(stammsatz);
        return std::string(reinterpret_cast<const char*>(roh.data()), roh.size());
    };

    monatzeigen(9);
    const Stammsatz vorher = stammsatzvon(1);
    Eingabespalte[1] = 3000000;  // more hours: other ceilings carried and another September base
    aenderungscode = 0;
    aufzeichnen([] { monatberechnen(); });
    EXPECT_EQ(geschrieben, (std::vector<std::string>{stammname, septembername}));
    const Stammsatz nachher = stammsatzvon(1);
    EXPECT_NE(nachher.septemberbasis, vorher.septemberbasis);
    EXPECT_NE(nachher.rvgrenzrest, vorher.rvgrenzrest);
    EXPECT_EQ(stammaufplatte(), stamminspeicher());

    struct Weg {
        const char* name;
        std::function<void()> vorgang;
    };
    const Weg wege[] = {
        {"Sozialversicherung allein", [] { dienstaufrufen(rechendienste.svberechnen); }},
        {"Seite speichert den Stammsatz", [] { dienstaufrufen(rechendienste.stammsatzspeichern); }},
    };
    int32_t betrag = 123400;
    for (const Weg& w : wege) {
        stammwerte.ausgangsbetrag8 = ++betrag;
        aufzeichnen(w.vorgang);
        EXPECT_EQ(geschrieben, std::vector<std::string>{stammname}) << w.name;
        EXPECT_EQ(stammsatzvon(1).ausgangsbetrag8, betrag) << w.name;
        EXPECT_EQ(stammaufplatte(), stamminspeicher()) << w.name;
    }
}

TEST_F(Monatsablauf, VerheirateterBeamterMitVersorgungsumlage) {
    // The yearly settings page: 30 % pension allocation in Land 5.
    versorgungssaetze[5] = 3000;
    jahresvorgabenspeichern();
    const test::Eingaben eingaben = [](int) {
        Fallkopf[2] = 5;
        Fallkopf[4] = 0;
        Fallkopf[5] = 9;
        Fallkopf[7] = 5;
        Fallkopf[8] = 2;    // married, one child
        Fallkopf[9] = 0;
        Fallkopf[17] = 0;   // the special payment by the Land's rules, not by entry
        Fallkopf[18] = 0;
        Fallkopf[25] = 0;   // pension allocation by the Land's rate
    };
    fallwaehlen(1);
    eingaben(3);
    Tarifsatz besoldung;
    besoldung.betraege[5] = 310000;
    besoldung.betraege[16] = 12000;
    besoldung.betraege[17] = 10000;
    besoldung.betraege[25] = 2000;
    tarifzeileschreiben(besoldung);

    fallerfassen(1, eingaben);
    monatzeigen(3);

    EXPECT_EQ(besoldungsindex, 9);
    const Monatssatz maerz = monatssatzvon(1, 3);
    EXPECT_EQ(maerz.zeilen[7], 310000);
    EXPECT_EQ(maerz.zeilen[8], 22000);
    EXPECT_EQ(maerz.zeilen[9], 2000);
    EXPECT_EQ(maerz.zeilen[20], maerz.zeilen[7] + maerz.zeilen[8] + maerz.zeilen[9] + maerz.zeilen[17]);
    EXPECT_EQ(maerz.zeilen[22], maerz.zeilen[20]);
    EXPECT_EQ(maerz.zeilen[25], 3000);
    EXPECT_EQ(maerz.zeilen[30], maerz.zeilen[22]);
    EXPECT_EQ(maerz.zeilen[31], maerz.zeilen[30] * 3 / 10);
}

TEST_F(Monatsablauf, AngestellterWestMitKindKircheUndZusatzversorgung) {
    // The church-tax settings page: flat-rate church tax from all staff at the Land's reduced rate.
    kirchensteuerschalter = 0;
    kirchensteuervorgabenspeichern();
    const test::Eingaben eingaben = [](int) {
        // Pay scheme 10, group 3, step 4 of Land 5: 2,218.71 EUR basic pay.
        Fallkopf[2] = 5;
        Fallkopf[4] = 10;
        Fallkopf[5] = 3;
        Fallkopf[7] = 4;
        Fallkopf[33] = 35;  // tax class IV with 0.5 child allowances
        Fallkopf[34] = 1;   // child benefit for one child paid with the pay
        Fallkopf[36] = 1;   // church tax 9 %
        Fallkopf[46] = 0;   // health fund 0: 14.6 % general rate in 2011
        Fallkopf[52] = 0;
        kvcodesetzen();
        Fallkopf[26] = 1;   // the employee's extra 0.9 %
        Fallkopf[25] = 5;   // supplementary-pension fund: levy 7.86 %, employee 1.41 %, restructuring 2 %
        Fallkopf[41] = 141;
        stammsatz.umlage1pflicht = -1;
        stammsatz.umlage2pflicht = -1;
    };
    fallwaehlen(1);
    eingaben(5);
    Tarifsatz reihe;
    reihe.betraege[4] = 221871;
    tarifzeileschreiben(reihe);

    fallerfassen(1, eingaben);
    monatzeigen(5);
    const Monatssatz mai = monatssatzvon(1, 5);

    // Gross: the table's basic pay, nothing else due.
    EXPECT_EQ(mai.zeilen[7], 221871);
    EXPECT_EQ(mai.zeilen[20], 221871);
    EXPECT_EQ(mai.zeilen[22], 221871);

    // Supplementary pension: employer 7.86 - 1.41 = 6.45 % of 2,218.71 = 143.11 EUR. 55.00 EUR of it
    // are tax-free (4 % of the RV ceiling West of 66,000 EUR / 12); the rest, 88.11 EUR, stays below
    // the flat-tax limit of 92.03 EUR and is taxed at 20 % by the employer: 17.62 EUR, with 7 % church
    // tax (1.23 EUR) and 5.5 % surcharge cut (0.96 EUR). The remuneration rules make 100 EUR of the
    // levy free of contributions: 43.11 EUR plus 2.5 % of the 1,550.39 EUR that 100 EUR stand for at
    // 6.45 % (38.76 EUR), less the allowance of 13.30 EUR: 68.57 EUR are liable.
    EXPECT_EQ(mai.zeilen[30], 221871);
    EXPECT_EQ(mai.zeilen[31], 14311);
    EXPECT_EQ(zvkzeilen[0], 5500);
    EXPECT_EQ(zvkzeilen[14], 8811);
    EXPECT_EQ(zvkzeilen[15], 0);
    EXPECT_EQ(mai.zeilen[32], 1762);
    EXPECT_EQ(mai.zeilen[6], 123);
    EXPECT_EQ(mai.arbeitgeberblock[23], 96);
    EXPECT_EQ(zvkzeilen[18], 4311 + 3876 - 1330);
    EXPECT_EQ(mai.arbeitgeberblock[25], 4437);  // restructuring money 2 %
    EXPECT_EQ(mai.zeilen[41], -3128);           // the employee's 1.41 % of 2,218.71 EUR
    EXPECT_EQ(mai.fallkopf[40], 141);

    // Wage tax of 2,218.71 EUR in class IV with 0.5 child allowances, church tax 9 % (the published
    // flow of 2011: 274.00 EUR, surcharge 12.85 EUR, church-tax base 233.75 EUR, 9 % cut to the cent).
    EXPECT_EQ(mai.zeilen[27], 221871);
    EXPECT_EQ(mai.zeilen[33], -27400);
    EXPECT_EQ(mai.zeilen[35], -1285);
    EXPECT_EQ(mai.zeilen[36], -2103);

    // Contributions on 2,287.28 EUR (the pay and the liable levy): KV 14.6 % / 2 = 7.3 % (166.97)
    // and the employee's 0.9 % (20.59), PV 1.95 % / 2 (22.30), RV 19.9 % / 2 (227.58), AV 3.0 % / 2
    // (34.31), each half a cent up.
    EXPECT_EQ(mai.fallkopf[36], 92);
    EXPECT_EQ(mai.zeilen[29], 228728);
    EXPECT_EQ(mai.zeilen[28], 228728);
    EXPECT_EQ(mai.zeilen[37], -16697);
    EXPECT_EQ(mai.zeilen[26], -2059);
    EXPECT_EQ(mai.zeilen[38], -2230);
    EXPECT_EQ(mai.zeilen[39], -22758);
    EXPECT_EQ(mai.zeilen[40], -3431);
    EXPECT_EQ(mai.arbeitgeberblock[0], 16697);
    EXPECT_EQ(mai.arbeitgeberblock[1], 2230);
    EXPECT_EQ(mai.arbeitgeberblock[2], 22758);
    EXPECT_EQ(mai.arbeitgeberblock[3], 3431);
    // Levies of fund 0 in May 2011: U1 3.70 % (84.63 EUR), U2 0.20 % (4.57 EUR); no insolvency levy
    // in 2011.
    EXPECT_EQ(mai.arbeitgeberblock[28], 228728);
    EXPECT_EQ(mai.arbeitgeberblock[29], 8463);
    EXPECT_EQ(mai.arbeitgeberblock[30], 457);
    EXPECT_EQ(insolvenzgeldumlageberechnen(mai.arbeitgeberblock[34]), 0);

    // Child benefit for one child in 2011: 184 EUR.
    EXPECT_EQ(mai.zeilen[34], 18400);
    EXPECT_EQ(mai.zeilen[45], 221871 - 27400 - 1285 - 2103 - 16697 - 2059 - 2230 - 22758 - 3431 - 3128 + 18400);

    // The employer's cost: the gross, its social-insurance shares, the levies U1 and U2 and the
    // supplementary pension's levy, flat taxes and restructuring money.
    EXPECT_EQ(zvkzeilen[25], 14311 + 1762 + 123 + 96 + 4437);
}

}  // namespace
}  // namespace soldara
