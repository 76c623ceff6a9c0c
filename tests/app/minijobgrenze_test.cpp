// A marginal job whose regular pay the clerk raises above the limit of 400,00 euros (2008 to 2012,
// § 8 Abs. 1 Nr. 1 SGB IV): the job is no longer marginal for the wage tax nor for the social
// insurance, and the clerk is told of both, with the lines to set; the sheet keeps what she set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/kvcode.h"
#include "common/arbeitsstand.h"
#include "common/blattzeilen.h"
#include "programmfixture.h"

namespace soldara {
namespace {

constexpr int minijob = 26;
constexpr int pauschsteuer = 53;   // row 33: flat tax 2 % borne by the employer
constexpr int steuerklasse1 = 0;   // row 33: tax class I, no child allowance

class Minijobgrenze : public test::Katalogtest {
protected:
    void minijobanlegen(int fall) {
        fallerfassen(fall, [](int) {
            test::optionwaehlen(2, 9);
            test::optionwaehlen(4, minijob);
        });
        monatzeigen(5);
    }
    std::vector<Dialogaufruf> meldungen(const std::string& teil) const {
        std::vector<Dialogaufruf> gefunden;
        for (const Dialogaufruf& a : dialogskript().protokoll())
            if (a.text.find(teil) != std::string::npos) gefunden.push_back(a);
        return gefunden;
    }
};

TEST_F(Minijobgrenze, UeberDerGrenzeNenntAuchDieSozialversicherung) {
    struct Fall {
        const char* betrag;  // typed on line 12, the pay of the marginal job
        int zeile33;
        const char* titel;   // nullptr: nothing is said
        const char* zone;
    };
    const Fall faelle[] = {
        {"500,00", pauschsteuer, "Pauschsteuer nicht zulässig", "in der Gleitzone von 400,01 bis 800,00 EURO"},
        {"500,00", steuerklasse1, "Keine geringfügige Beschäftigung", "in der Gleitzone von 400,01 bis 800,00 EURO"},
        {"950,00", pauschsteuer, "Pauschsteuer nicht zulässig", "über der Gleitzone"},
        {"400,00", pauschsteuer, nullptr, nullptr},
    };
    int fall = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.betrag) + " / " + std::to_string(f.zeile33));
        minijobanlegen(++fall);
        ASSERT_EQ(Fallkopf[37], kvcodeminijob13);
        ASSERT_EQ(Fallkopf[zeilerv], 2);
        if (Fallkopf[zeilesteuerklasse] != f.zeile33) test::optionboxwaehlen(zeilesteuerklasse, f.zeile33);
        const size_t vorher = meldungen("Sozialversicherung").size();
        if (f.titel) dialogskript().antworten(Antwort::ok, "Sozialversicherung");
        test::blattfeldeingeben(11, f.betrag);
        EXPECT_EQ(dialogskript().offen(), 0u);
        const auto gesagt = meldungen("Sozialversicherung");
        if (!f.titel) {
            EXPECT_EQ(gesagt.size(), vorher);
            continue;
        }
        ASSERT_EQ(gesagt.size(), vorher + 1);
        const Dialogaufruf& m = gesagt.back();
        EXPECT_EQ(m.titel, f.titel);
        for (const char* teil : {"nicht mehr geringfügig (§ 8 Abs. 1 Nr. 1 SGB IV)", "Zeilen 38 bis 42", "SV-Assistenten",
                                 f.zone})
            EXPECT_NE(m.text.find(teil), std::string::npos) << teil << "\n" << m.text;
        // The sheet keeps what the clerk set: the pay typed, the contributions as chosen.
        EXPECT_EQ(Rechenspalte[11], std::stoi(std::string(f.betrag).substr(0, 3)) * 100);
        EXPECT_EQ(Fallkopf[37], kvcodeminijob13);
        EXPECT_EQ(Fallkopf[zeilerv], 2);
        // Told once: the month shown again says nothing more.
        monatzeigen(5);
        EXPECT_EQ(meldungen("Sozialversicherung").size(), vorher + 1);
    }
}

}  // namespace
}  // namespace soldara
