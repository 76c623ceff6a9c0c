// What the program says and prints about the contributions of trainees and young members: the
// employer who bears all contributions of a trainee at or below 325 euros (§ 20 Abs. 3 SGB IV),
// the care surcharge of the childless not before the 23rd year (§ 55 Abs. 3 SGB XI), and the
// payslip's names and rates of what the employer pays.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mainwindow/hauptdienste.h"
#include "platform/drucker.h"
#include "printing/beitragsnachweis.h"
#include "printing/druckprobe.h"
#include "programmfixture.h"

namespace soldara {
namespace {

constexpr int auszubildende = 20;  // pay scheme "TVöD Auszubildende"
constexpr int tvoedgemeinden = 12;
constexpr int agtraegtalles = 1;   // row 29 from 2010: "AG trägt alle SV-Beiträge"

class Beitragshinweise : public test::Katalogtest {
protected:
    void SetUp() override {
        Katalogtest::SetUp();
        drucker().ausgabesetzen(nullptr);
        drucker().aufzeichnung().leeren();
    }

    // A case whose master data the clerk filled with a birth date, then its scheme in every month.
    void fallanlegen(int fall, const std::string& geburtsdatum, int schema, int land = 1) {
        fallerfassen(fall, [schema, geburtsdatum, land](int) {
            stammsatz.geburtsdatum = geburtsdatum;
            test::optionwaehlen(2, land);
            test::optionwaehlen(4, schema);
            test::optionwaehlen(5, 0);
        });
    }
    // The trainee's pay typed into line 08 after "lt. Eingabe" (entry 05 of the year of training),
    // on a pay-table row that brings no allowances of its own (the fixture's full tables do).
    void ausbildungsverguetung(const std::string& betrag) {
        tarifzeileschreiben(Tarifsatz{});
        test::optionboxwaehlen(7, 4);
        test::blattfeldeingeben(7, betrag);
    }
    std::vector<Dialogaufruf> meldungen(const std::string& teil) const {
        std::vector<Dialogaufruf> gefunden;
        for (const Dialogaufruf& a : dialogskript().protokoll())
            if (a.text.find(teil) != std::string::npos) gefunden.push_back(a);
        return gefunden;
    }
    // The trainee of Hessen in 2012 at 300,00 from August, the employer bearing all, and
    // November shown with the annual special payment; the hint on it answered.
    void novembermitsonderzahlung() {
        programmbeenden();
        test::volletarifeschreiben(ordner.pfad(), 2012);
        programmstarten(2012);
        ASSERT_TRUE(folgemonate);
        constexpr int hessen = 7;
        dialogskript().antworten(Antwort::ok, "noch keine Tariftabellen verfügbar");
        fallanlegen(1, "15.05.1994", auszubildende, hessen);
        monatzeigen(8);
        tarifzeileschreiben(Tarifsatz{});
        test::optionboxwaehlen(29, agtraegtalles);
        ausbildungsverguetung("300,00");
        ASSERT_EQ(Rechenspalte[7], 30000);
        EXPECT_TRUE(meldungen("§ 20 Abs. 3 Satz 2").empty()) << "August stays within the limit";
        dialogskript().antworten(Antwort::ok, "§ 20 Abs. 3 Satz 2");
        monatzeigen(11);
        ASSERT_EQ(dialogskript().offen(), 0u);
    }
    std::vector<std::string> gehaltsabrechnung() {
        drucker().aufzeichnung().leeren();
        hauptdienste.gehaltsberechnungdrucken(3);
        const auto& auftraege = drucker().aufzeichnung().auftraege();
        if (auftraege.empty()) return {};
        return test::druckzeilen(auftraege.back());
    }
};

// A trainee at 300.00: the month the clerk changes says once per case and year that the employer
// bears all contributions; chosen so, the month says no more and the payslip names the whole rate
// the employer pays in place of half of it.
TEST_F(Beitragshinweise, AuszubildenderBisGeringverdienergrenze) {
    fallanlegen(1, "15.05.1995", auszubildende);
    monatzeigen(8);
    dialogskript().antworten(Antwort::ok, "§ 20 Abs. 3 SGB IV");
    ausbildungsverguetung("300,00");
    ASSERT_EQ(Rechenspalte[7], 30000);
    ASSERT_EQ(dialogskript().offen(), 0u);
    const auto gesagt = meldungen("§ 20 Abs. 3 SGB IV");
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_EQ(gesagt[0].titel, "Geringverdiener");
    // The typed 300,00 and the capital-forming payment of the fixture's tables.
    EXPECT_NE(gesagt[0].text.find("313,29 EURO"), std::string::npos) << gesagt[0].text;
    EXPECT_NE(gesagt[0].text.find("Zeile 30 \"AG trägt alle SV-Beiträge\""), std::string::npos) << gesagt[0].text;

    // Another change of the same case and year: told already.
    monatzeigen(9);
    ausbildungsverguetung("310,00");
    EXPECT_EQ(meldungen("§ 20 Abs. 3 SGB IV").size(), 1u);

    test::optionboxwaehlen(29, agtraegtalles);
    EXPECT_EQ(Rechenspalte[37], 0);
    const auto z = gehaltsabrechnung();
    const auto kv = test::zeilemit(z, "+ AG-Anteil: KV-Beitrag");
    ASSERT_TRUE(kv);
    EXPECT_NE(kv->find("14,6 % + 0,9 %"), std::string::npos) << *kv;
    EXPECT_NE(kv->find("50,11"), std::string::npos) << *kv;  // 15,5 % of September's 323,29
    EXPECT_EQ(kv->find("/ 2"), std::string::npos) << *kv;
    for (const char* zweig : {"+ AG-Anteil: PV", "+ AG-Anteil: Rentenvers.", "+ AG-Anteil: Arbeitslosenvers."}) {
        const auto zeile = test::zeilemit(z, zweig);
        ASSERT_TRUE(zeile) << zweig;
        EXPECT_EQ(zeile->find("/ 2"), std::string::npos) << *zeile;
    }
}

// A trainee of Hessen at 300,00 in 2012 whose employer bears all contributions: the annual
// special payment of November (270,00) lifts the month above 325 euros, to a contribution base of
// 584,24 (the pay of 313,29 with the capital-forming payment, the special payment and its share of
// the liable levy). The employer bears the contributions on 325,00 alone, those on the 259,24 above
// are shared as any employee's by the year's rates. The sheet, the stored month and the year's
// contribution statement show the split; the clerk is told once for the month, and the months
// within the limit stay the employer's alone.
TEST_F(Beitragshinweise, EinmalzahlungUeberDerGrenzeTeiltDieBeitraegeDarueber) {
    ASSERT_NO_FATAL_FAILURE(novembermitsonderzahlung());
    ASSERT_EQ(Rechenspalte[18], 27000) << "the special payment of November";
    ASSERT_EQ(Rechenspalte[29], 58424) << "the contribution base of November";
    const auto gesagt = meldungen("§ 20 Abs. 3 Satz 2");
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_NE(gesagt[0].text.find("auf 584,24 EURO"), std::string::npos) << gesagt[0].text;
    EXPECT_NE(gesagt[0].text.find("(259,24 EURO)"), std::string::npos) << gesagt[0].text;

    // Line, the trainee's share (negative), the employer's element and its amount.
    struct Zweig {
        int zeile;
        int32_t arbeitnehmer;
        size_t element;
        int32_t arbeitgeber;
    };
    const Zweig zweige[] = {
        {37, -1892, 0, 6930},  // 7,3 % of 259,24 = 18,92; the employer 15,5 % of 325 = 50,38 and 18,92
        {26, -234, 26, -234},  // 8,2 % of 259,24 = 21,26, less line 37's 18,92
        {38, -253, 1, 887},    // 0,975 % of 259,24; 1,95 % of 325 = 6,34 and 2,53
        {39, -2541, 2, 8911},  // 9,8 % of 259,24 = 25,41; 19,6 % of 325 = 63,70 and 25,41
        {40, -389, 3, 1364},   // 1,5 % of 259,24 = 3,89; 3 % of 325 = 9,75 and 3,89
    };
    const Monatssatz november = monatssatzvon(1, 11);
    for (const Zweig& z : zweige) {
        EXPECT_EQ(Rechenspalte[static_cast<size_t>(z.zeile)], z.arbeitnehmer) << "Zeile " << z.zeile;
        EXPECT_EQ(november.zeilen[static_cast<size_t>(z.zeile)], z.arbeitnehmer) << "Zeile " << z.zeile;
        EXPECT_EQ(november.arbeitgeberblock[z.element], z.arbeitgeber) << "Element " << z.element;
    }
    // The year's contribution statement reads the stored months: November's shares.
    const Beitragsnachweis jahr = beitragsnachweisjahr(1);
    bool gefunden = false;
    for (const Beitragszeile& zeile : jahr.zeilen) {
        if (zeile.felder[0].value_or(0) != 58424) continue;
        gefunden = true;
        const std::pair<size_t, int64_t> felder[] = {{2, 6930}, {3, 1892}, {4, 234}, {5, 887},
                                                     {6, 253},  {8, 8911}, {9, 2541}, {10, 1364}, {11, 389}};
        for (const auto& [feld, betrag] : felder) EXPECT_EQ(zeile.felder[feld].value_or(0), betrag) << "Feld " << feld;
    }
    EXPECT_TRUE(gefunden);

    // Told once for the month; October, within the limit, stays the employer's alone.
    monatzeigen(10);
    for (int z : {26, 37, 38, 39, 40}) EXPECT_EQ(Rechenspalte[static_cast<size_t>(z)], 0) << "Oktober Zeile " << z;
    monatzeigen(11);
    EXPECT_EQ(meldungen("§ 20 Abs. 3 Satz 2").size(), 1u);
    EXPECT_EQ(Rechenspalte[39], -2541);
}

// The payslip of that November says what was computed: each employer line names the rate on
// 325,00 and his rate on the 259,24 above, with the stored amount; each of the trainee's lines the
// 259,24 his share is on. The whole rate on the whole base would be neither.
TEST_F(Beitragshinweise, GehaltsabrechnungZeigtDieTeilungUeberDerGrenze) {
    ASSERT_NO_FATAL_FAILURE(novembermitsonderzahlung());
    ASSERT_EQ(Rechenspalte[29], 58424);
    const auto z = gehaltsabrechnung();
    struct Zeile {
        const char* anfang;
        std::vector<const char*> teile;
    };
    const Zeile zeilen[] = {
        {"+ AG-Anteil: KV-Beitrag", {"15,5 % aus 325,00 + 7,3 % aus 259,24", "69,30"}},
        {"+ AG-Anteil: PV", {"1,95 % aus 325,00 + 0,975 % aus 259,24", "8,87"}},
        {"+ AG-Anteil: Rentenvers.", {"19,6 % aus 325,00 + 9,8 % aus 259,24", "89,11"}},
        {"+ AG-Anteil: Arbeitslosenvers.", {"3 % aus 325,00 + 1,5 % aus 259,24", "13,64"}},
    };
    for (const Zeile& zeile : zeilen) {
        const auto gedruckt = test::zeilemit(z, zeile.anfang);
        ASSERT_TRUE(gedruckt) << zeile.anfang;
        for (const char* teil : zeile.teile) EXPECT_NE(gedruckt->find(teil), std::string::npos) << *gedruckt;
        EXPECT_EQ(gedruckt->find("/ 2"), std::string::npos) << *gedruckt;
    }
    // The trainee's shares: each on the part above the limit.
    for (const char* betrag : {"18,92", "2,34", "2,53", "25,41", "3,89"}) {
        bool gefunden = false;
        for (const std::string& zeile : z)
            if (zeile.find(" aus ") != std::string::npos && zeile.find(betrag) != std::string::npos &&
                zeile.find("AG-Anteil") == std::string::npos) {
                gefunden = true;
                EXPECT_NE(zeile.find("259,24 ="), std::string::npos) << zeile;
            }
        EXPECT_TRUE(gefunden) << betrag;
    }
}

// Above the limit, or with the employer bearing all, nothing is said.
TEST_F(Beitragshinweise, UeberDerGrenzeOderGewaehltKeinHinweis) {
    struct Fall {
        const char* verguetung;
        int zeile29;
    };
    const Fall faelle[] = {{"325,01", 0}, {"300,00", agtraegtalles}};
    int fall = 0;
    for (const Fall& f : faelle) {
        fallanlegen(++fall, "15.05.1995", auszubildende);
        monatzeigen(8);
        if (f.zeile29 != 0) test::optionboxwaehlen(29, f.zeile29);
        ausbildungsverguetung(f.verguetung);
        // The next case's scheme finds its row again.
        Tarifsatz voll;
        for (int k = 0; k <= 15; ++k) voll.betraege[static_cast<size_t>(k)] = 180000;
        tarifzeileschreiben(voll);
        EXPECT_TRUE(meldungen("§ 20 Abs. 3 SGB IV").empty()) << f.verguetung;
    }
}

// The surcharge of the childless (line 49) by the birth date: a new case's scheme presets it only
// for a member past the 23rd year, in the month after the one the year is completed in; chosen for
// a younger one, the month says so once.
TEST_F(Beitragshinweise, ZuschlagFuerKinderloseNichtVor23) {
    struct Fall {
        const char* geburtsdatum;
        int schema;
        int maerz, august;  // row 26 preset in March and August 2011
    };
    const Fall faelle[] = {
        {"15.05.1995", auszubildende, 1, 1},
        {"10.09.1988", tvoedgemeinden, 1, 1},     // 23rd year completed on 9 September 2011
        {"15.04.1988", tvoedgemeinden, 1, 3},
        {"01.04.1988", tvoedgemeinden, 1, 3},     // completed on 31 March: due from April
        {"20.07.1970", tvoedgemeinden, 3, 3},
        {"", tvoedgemeinden, 3, 3},                // no birth date: the surcharge as before
    };
    int fall = 0;
    for (const Fall& f : faelle) {
        fallanlegen(++fall, f.geburtsdatum, f.schema);
        // The stored record keeps elements 1 to 50 from its first field on.
        EXPECT_EQ(monatssatzvon(fall, 3).fallkopf[25], f.maerz) << f.geburtsdatum;
        EXPECT_EQ(monatssatzvon(fall, 8).fallkopf[25], f.august) << f.geburtsdatum;
    }
    EXPECT_TRUE(meldungen("§ 55 Abs. 3 SGB XI").empty());

    fallwaehlen(1);
    monatzeigen(3);
    dialogskript().antworten(Antwort::ok, "§ 55 Abs. 3 SGB XI");
    test::optionboxwaehlen(26, 3);
    ASSERT_EQ(dialogskript().offen(), 0u);
    const auto gesagt = meldungen("§ 55 Abs. 3 SGB XI");
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_NE(gesagt[0].text.find("15.05.1995"), std::string::npos) << gesagt[0].text;
    EXPECT_NE(gesagt[0].text.find("Zeile 49"), std::string::npos) << gesagt[0].text;
    monatzeigen(4);
    test::optionboxwaehlen(26, 3);
    EXPECT_EQ(meldungen("§ 55 Abs. 3 SGB XI").size(), 1u);
}

// The payslip names the care surcharge as what it is: the surcharge of the childless.
TEST_F(Beitragshinweise, GehaltsabrechnungNenntDenZuschlagFuerKinderlose) {
    fallanlegen(1, "20.07.1970", tvoedgemeinden);
    monatzeigen(3);
    ASSERT_EQ(Fallkopf[26], 3);
    const auto z = gehaltsabrechnung();
    const auto zuschlag = test::zeilemit(z, "0,25%");
    ASSERT_TRUE(zuschlag);
    EXPECT_NE(zuschlag->find("PV-Zuschlag für Kinderlose"), std::string::npos) << *zuschlag;
    EXPECT_FALSE(test::zeilemit(z, "Zusatzbeitrag zur Pflegevers."));
}

}  // namespace
}  // namespace soldara
