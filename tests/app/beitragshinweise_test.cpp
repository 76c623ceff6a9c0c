// What the program says and prints about the contributions of trainees and young members: the
// employer who bears all contributions of a trainee at or below 325 euros (§ 20 Abs. 3 SGB IV),
// the care surcharge of the childless not before the 23rd year (§ 55 Abs. 3 SGB XI), and the
// payslip's names and rates of what the employer pays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/hauptdienste.h"
#include "platform/drucker.h"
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
    void fallanlegen(int fall, const std::string& geburtsdatum, int schema) {
        fallerfassen(fall, [schema, geburtsdatum](int) {
            stammsatz.geburtsdatum = geburtsdatum;
            test::optionwaehlen(2, 1);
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
