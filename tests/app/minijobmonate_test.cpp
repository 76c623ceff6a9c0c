// The marginal status of a mini-job month by month, as the law decides it forward (2011, scheme 26,
// the flat tax of 2 % borne by the employee, limit 400,00 euros, § 8 Abs. 1 Nr. 1 SGB IV): typed
// as a clerk types a year, with the carry "-->DEZ" where the pay goes on. A raise acts from its
// month, never on the months before; the third excess in twelve months is the only one not
// marginal; a contractual payment counts with its share, a jubilee payment does not. Every stored
// month is the same whichever order the months were shown in afterwards, and the statements and
// the year view say what the months hold.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calc/geringfuegigkeit.h"
#include "common/arbeitsstand.h"
#include "common/blattzeilen.h"
#include "common/stammsatz.h"
#include "printing/beitragsnachweis.h"
#include "minijobfall.h"

namespace soldara {
namespace {

constexpr int jubilaeum = 2;  // row 19: "Jubiläumszuwendung"

struct Eingabe {
    int monat;
    int zeile;          // 11 the pay, 18 the annual payment, 19 a one-time payment of its kind
    const char* betrag;
    bool folgemonate;   // "-->DEZ": carried into the later months
    int eintrag = -1;   // the entry of the row chosen first, where the clerk names the kind
};

struct Fall {
    const char* name;
    std::vector<Eingabe> eingaben;
    const char* monate;  // 'j' marginal (the flat tax charged where the month pays), 'n' not
};

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = {
        {"400 jeden Monat", {{1, 11, "400,00", true}}, "jjjjjjjjjjjj"},
        {"400,01 jeden Monat", {{1, 11, "400,01", true}}, "nnnnnnnnnnnn"},
        {"Ab Juli 450", {{1, 11, "400,00", true}, {7, 11, "450,00", true}}, "jjjjjjnnnnnn"},
        {"Dreimal 450", {{1, 11, "400,00", true}, {3, 11, "450,00", false}, {7, 11, "450,00", false}, {10, 11, "450,00", false}},
         "jjjjjjjjjnjj"},
        {"Jahreszuwendung 300", {{1, 11, "400,00", true}, {12, 18, "300,00", false}}, "nnnnnnnnnnnn"},
        {"Jubilaeum 300", {{1, 11, "400,00", true}, {12, 19, "300,00", false, jubilaeum}}, "jjjjjjjjjjjj"},
        {"Ab Juli 400", {{7, 11, "400,00", true}, {9, 11, "450,00", false}}, "jjjjjjjjjjjj"},
    };
    return f;
}

class Minijobmonate : public test::Minijobtest {
protected:
    void SetUp() override {
        test::Minijobtest::SetUp();
        // The notices the entries raise are answered as the clerk would; the texts are checked
        // where they matter.
        dialogskript().fehlerhook = nullptr;
    }

    void carrysetzen(bool an) {
        if (folgemonate != an) form1().steuer("men", 20).klicken();
        ASSERT_EQ(folgemonate, an);
    }

    void erfassen(int nummer, const Fall& f) {
        minijobanlegen(nummer, f.name);
        for (const Eingabe& e : f.eingaben) {
            carrysetzen(e.folgemonate);
            monatzeigen(e.monat);
            if (e.eintrag >= 0) test::optionboxwaehlen(e.zeile, e.eintrag);
            test::blattfeldeingeben(e.zeile, e.betrag);
        }
        carrysetzen(true);
    }

    std::array<std::string, 12> jahresbytes(int fall) const {
        std::array<std::string, 12> b;
        for (int m = 1; m <= 12; ++m) b[static_cast<size_t>(m - 1)] = monatsbytes(fall, m);
        return b;
    }
};

TEST_F(Minijobmonate, VorausschauendInJederReihenfolge) {
    const auto& f = faelle();
    for (size_t i = 0; i < f.size(); ++i) erfassen(static_cast<int>(i) + 1, f[i]);

    for (size_t i = 0; i < f.size(); ++i) {
        SCOPED_TRACE(f[i].name);
        const int fall = static_cast<int>(i) + 1;
        // Right after typing: the flat tax where the month is marginal and pays, and the decision
        // the statements read says the same.
        std::string gespeichert, entschieden;
        Geringfuegigkeitsverlauf v{};
        for (int m = 1; m <= 12; ++m) v[static_cast<size_t>(11 + m)] = geringfuegigkeitsmonat(monatssatzvon(fall, m));
        for (int m = 1; m <= 12; ++m) {
            const Monatssatz s = monatssatzvon(fall, m);
            gespeichert += s.zeilen[22] <= 0 || s.zeilen[33] != 0 ? 'j' : 'n';
            entschieden += geringfuegigkeitbeurteilen(v, m, 40000).geringfuegig ? 'j' : 'n';
        }
        EXPECT_EQ(gespeichert, f[i].monate);
        EXPECT_EQ(entschieden, f[i].monate);

        // The year shown forward, backward and each month alone gives the same bytes.
        const std::array<std::string, 12> getippt = jahresbytes(fall);
        fallwaehlen(fall);
        for (int m = 1; m <= 12; ++m) monatzeigen(m);
        EXPECT_EQ(jahresbytes(fall), getippt) << "vorwärts";
        for (int m = 12; m >= 1; --m) monatzeigen(m);
        EXPECT_EQ(jahresbytes(fall), getippt) << "rückwärts";
        for (int m : {7, 12, 3, 10, 1, 9}) {
            monatzeigen(m);
            for (int k = 1; k <= 12; ++k)
                EXPECT_EQ(test::monatsunterschied(monatsbytes(fall, k), getippt[static_cast<size_t>(k - 1)]), "") << m << " / " << k;
        }
    }

    // The mini-job statement of each month names a case exactly where its month is not marginal,
    // and carries the flat tax the stored month holds.
    for (int monat = 1; monat <= 12; ++monat) {
        SCOPED_TRACE(monat);
        const Beitragslauf lauf = beitragslaufbilden(monat);
        ASSERT_TRUE(lauf.minijob);
        for (size_t i = 0; i < f.size(); ++i) {
            const std::string fall = "Fall " + std::to_string(i + 1) + ": " + f[i].name;
            const bool genannt = std::ranges::any_of(lauf.ueberdergrenze, [&](const std::string& z) { return z.starts_with(fall); });
            const Monatssatz s = monatssatzvon(static_cast<int>(i) + 1, monat);
            EXPECT_EQ(genannt, s.zeilen[22] > 0 && f[i].monate[monat - 1] == 'n') << fall;
        }
        for (const Minijobzeile& z : lauf.minijob->zeilen) {
            const auto it = std::ranges::find_if(f, [&](const Fall& x) { return z.name.starts_with(x.name); });
            ASSERT_NE(it, f.end()) << z.name;
            const Monatssatz s = monatssatzvon(static_cast<int>(it - f.begin()) + 1, monat);
            EXPECT_EQ(z.pauschalan, -int64_t{s.zeilen[33]}) << z.name;
        }
    }

    // The year view names the months that are not marginal, and the reason.
    struct Jahressicht {
        int fall;
        const char* teil;
    };
    for (const Jahressicht j : {Jahressicht{3, "In den Monaten Juli bis Dezember ist die Beschäftigung nicht geringfügig. Das "
                                                 "regelmäßige Arbeitsentgelt von 450,00 EURO übersteigt ab Juli auf Dauer"},
                                Jahressicht{4, "Im Oktober ist die Beschäftigung nicht geringfügig. Im Oktober übersteigt das "
                                               "Arbeitsentgelt von 450,00 EURO die Grenze der geringfügigen Beschäftigung von "
                                               "400,00 EURO zum dritten Mal innerhalb von zwölf Monaten (März, Juli und Oktober)."},
                                Jahressicht{5, "mit den sicher zu erwartenden Einmalzahlungen des Jahres (300,00 EURO, verteilt auf 12 "
                                               "Monate mit Entgelt) 425,00 EURO"}}) {
        fallwaehlen(j.fall);
        monatzeigen(1);
        form1().steuer("mon", 12).klicken();
        ASSERT_FALSE(dialogskript().protokoll().empty());
        const Dialogaufruf& a = dialogskript().protokoll().back();
        EXPECT_EQ(a.titel, "Keine geringfügige Beschäftigung");
        EXPECT_NE(a.text.find(j.teil), std::string::npos) << a.text;
    }
}

// The month with the jubilee payment tells what it counted and what not, in whole sentences.
TEST_F(Minijobmonate, MonatNenntWasErZaehlt) {
    erfassen(1, faelle()[5]);
    const Dialogaufruf& a = dialogskript().protokoll().back();
    EXPECT_EQ(a.titel, "Pauschsteuer");
    EXPECT_NE(a.text.find("Die Einmalzahlung von 300,00 EURO im Dezember zählt nicht zum regelmäßigen Arbeitsentgelt"),
              std::string::npos)
        << a.text;
    EXPECT_NE(a.text.find("Die einheitliche Pauschsteuer von 2 % bleibt."), std::string::npos) << a.text;
}

// The excesses of the year before count in the twelve months ending with the month judged, where
// the year before's files hold the same case.
TEST_F(Minijobmonate, VorjahrZaehltMit) {
    const Fall vorjahr{"Vorjahr darueber", {{1, 11, "400,00", true}, {10, 11, "450,00", false}, {12, 11, "450,00", false}}, ""};
    jahrwaehlen(2010);
    ASSERT_EQ(arbeitsjahr, 2010);
    erfassen(1, vorjahr);
    jahrwaehlen(2011);
    ASSERT_EQ(arbeitsjahr, 2011);
    const Fall jahr{"Vorjahr darueber", {{1, 11, "400,00", true}, {2, 11, "450,00", false}}, ""};
    erfassen(1, jahr);
    std::string gespeichert;
    for (int m = 1; m <= 12; ++m) gespeichert += monatssatzvon(1, m).zeilen[33] != 0 ? 'j' : 'n';
    EXPECT_EQ(gespeichert, "jnjjjjjjjjjj");
}

}  // namespace
}  // namespace soldara
