// Nothing of one program folder reaches the next: a user area computed after another gives the
// bytes it gives alone, right after a fresh start of the program.

#include <gtest/gtest.h>

#include <filesystem>

#include "calc/kvcode.h"
#include "common/monatssatz.h"
#include "programmfixture.h"
#include "storage/fallbestand.h"
#include "storage/jahreswechsel.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

// A case's Land, pay scheme, group, step and fund (row 25), then the health fund's rate code as the
// fund's choice sets it.
void person(int land, int schema, int gruppe, int stufe, int fonds) {
    for (auto [element, wert] : {std::pair{2, land}, {4, schema}, {5, gruppe}, {7, stufe}, {25, fonds}})
        Fallkopf[static_cast<size_t>(element)] = static_cast<int16_t>(wert);
    kvcodesetzen();
}

class Ordnerwechsel : public test::Programmtest {
protected:
    // The user area `nummer` taken over as the user page does once its password is confirmed.
    static void bereichwechseln(int nummer) {
        benutzernummer = nummer;
        ASSERT_TRUE(dateivorgang(benutzerbereichwechseln));
        ASSERT_EQ(benutzerordner, benutzerordnername(nummer));
    }
    fs::path bereich(int nummer) const { return ordner.pfad() / benutzerordnername(nummer); }

    // Area B's cases: a civil servant whose family allowance counts children by the code of his
    // own months, and an employee with a fund, each entered into every month.
    void bereichberechnen() {
        fallerfassen(1, [](int) {
            Fallkopf[8] = 16;
            Fallkopf[33] = 21;
            person(5, 0, 9, 5, 39);
        });
        fallerfassen(2, [](int monat) {
            Fallkopf[36] = 1;
            person(2, 12, 8, 3, 5);
            Eingabespalte[19] = monat == 6 ? 50000 : 0;
        });
    }

    // Area A: cases of its own and a counting-children code confirmed in its window.
    void anderenbereichbearbeiten() {
        fallerfassen(1, [](int) {
            Fallkopf[8] = 16;
            person(14, 0, 11, 7, 39);
        });
        Formular& kinder = formular("zkind");
        kinder.zeigen();
        for (int k : {0, 1, 2}) kinder.steuer("Kind", k).wertsetzen(1);
        kinder.steuer("Übernehmen").klicken();
        ASSERT_NE(zaehlkinderkennung, 0);
        fallerfassen(2, [](int) { person(14, 12, 10, 4, 6); });
        monatzeigen(12);
    }
};

TEST_F(Ordnerwechsel, BereichNachEinemAnderenGleichBereichAllein) {
    bereichwechseln(2);
    bereichberechnen();
    const auto allein = test::ordnerinhalt(bereich(2));
    programmbeenden();
    fs::remove_all(bereich(2));

    programmstarten(2011);
    anderenbereichbearbeiten();
    bereichwechseln(2);
    bereichberechnen();
    const auto danach = test::ordnerinhalt(bereich(2));
    EXPECT_EQ(test::unterschiede(allein, danach), std::vector<std::string>{});
    for (int fall = 1; fall <= 2; ++fall)
        for (int monat = 1; monat <= 12; ++monat) {
            const std::string name = falldateiname(2011, arbeitsebene, monat);
            const auto a = allein.find(name), b = danach.find(name);
            if (a == allein.end() || b == danach.end()) continue;
            const size_t anfang = static_cast<size_t>(fall - 1) * monatssatzlaenge;
            EXPECT_EQ(test::monatsunterschied(a->second.substr(anfang, monatssatzlaenge), b->second.substr(anfang, monatssatzlaenge)), "")
                << "Fall " << fall << ", Monat " << monat;
        }
}

}  // namespace
}  // namespace soldara
