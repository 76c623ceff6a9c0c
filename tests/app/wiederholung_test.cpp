// A month computed again gives the same bytes: however often the year is computed, after which
// case, and after the program was closed and started again. The pay multipliers of the year and
// the factor of line 51 scale the amounts of the pay tables once, never an amount the clerk typed
// or the month kept from its last computation.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "programmfixture.h"

namespace soldara {
namespace {

// --- What a clerk enters ----------------------------------------------------------------------------

struct Person {
    int land = 0;
    int schema = 12;
    int gruppe = 8;
    int stufe = 3;
    std::vector<std::pair<int, int>> optionen = {};        // row, option
    std::vector<std::pair<int, int32_t>> betraege = {};    // line, amount as typed (cents; hours * 100000)
    int32_t faktor = 0;                                    // line 51 in hundredths of a percent; 0 = as it is
};

// Amounts are typed into the sheet: the entry and the working column take the amount, and line
// 51 also sets the factor of the month's pay tables.
void tippen(int zeile, int32_t betrag) {
    Eingabespalte[static_cast<size_t>(zeile)] = Rechenspalte[static_cast<size_t>(zeile)] = betrag;
    if (zeile == 51) tabellenfaktor = betrag / 10000.0;
}

void person(const Person& p) {
    Fallkopf[2] = static_cast<int16_t>(p.land);
    Fallkopf[4] = static_cast<int16_t>(p.schema);
    Fallkopf[5] = static_cast<int16_t>(p.gruppe);
    Fallkopf[7] = static_cast<int16_t>(p.stufe);
    const bool beamter = p.schema <= 7;
    Fallkopf[25] = static_cast<int16_t>(beamter ? 39 : 5);
    Fallkopf[36] = 1;
    for (auto [zeile, wert] : p.optionen) Fallkopf[static_cast<size_t>(zeile)] = static_cast<int16_t>(wert);
    // Choosing the health fund sets the rate code of row 37.
    kvcodesetzen();
    for (auto [zeile, betrag] : p.betraege) tippen(zeile, betrag);
    if (p.faktor != 0) tippen(51, p.faktor);
}

struct Fall {
    std::string name;
    test::Eingaben eingaben;
};

class Wiederholung : public test::Programmtest {
protected:
    // The pay multipliers chosen on the page of the year's pay tables, each from month `ab`
    // (1 to 12), and saved there.
    void multiplikatorenwaehlen(int beamtetausendstel, int angestelltetausendstel, int ab) {
        ASSERT_TRUE(hauptdienste.tablettseitezeigen);
        hauptdienste.tablettseitezeigen(47);
        ASSERT_EQ(seitencode, 47);
        Formular& f = tablett();
        f.steuer("combo", 1).listenindexsetzen(beamtetausendstel - 900);
        f.steuer("combo", 2).listenindexsetzen(ab - 1);
        f.steuer("combo", 3).listenindexsetzen(angestelltetausendstel - 900);
        f.steuer("combo", 4).listenindexsetzen(ab - 1);
        f.steuer("SSCommand1").klicken();
        ASSERT_EQ(beamtenmultiplikator, Festkomma::ausganzzahl(beamtetausendstel) / 1000);
        ASSERT_EQ(angestelltenmultiplikator, Festkomma::ausganzzahl(angestelltetausendstel) / 1000);
    }

    std::vector<std::vector<std::string>> allemonate(int faelle) const {
        std::vector<std::vector<std::string>> alle;
        for (int fall = 1; fall <= faelle; ++fall) {
            std::vector<std::string> monate;
            for (int monat = 1; monat <= 12; ++monat) monate.push_back(monatsbytes(fall, monat));
            alle.push_back(std::move(monate));
        }
        return alle;
    }

    // Every month of every case stored as in `vorher`; a difference names the case and month.
    void gleich(const std::vector<Fall>& faelle, const std::vector<std::vector<std::string>>& vorher, const char* wann) {
        const auto nachher = allemonate(static_cast<int>(faelle.size()));
        for (size_t f = 0; f < faelle.size(); ++f)
            for (size_t m = 0; m < 12; ++m)
                EXPECT_EQ(test::monatsunterschied(nachher[f][m], vorher[f][m]), "")
                    << wann << ": " << faelle[f].name << ", Monat " << m + 1;
    }

    // The cases entered, each year computed once; then the year computed again and again, the
    // cases forwards and backwards, and after a restart of the program: nothing changes.
    void pruefen(const std::vector<Fall>& faelle) {
        const int anzahl = static_cast<int>(faelle.size());
        for (int fall = 1; fall <= anzahl; ++fall) fallerfassen(fall, faelle[static_cast<size_t>(fall - 1)].eingaben);
        for (int fall = 1; fall <= anzahl; ++fall) {
            fallwaehlen(fall);
            jahrberechnen();
        }
        const auto einmal = allemonate(anzahl);
        for (int fall = 1; fall <= anzahl; ++fall) {
            fallwaehlen(fall);
            jahrberechnen();
            jahrberechnen();
        }
        gleich(faelle, einmal, "zweimal");
        for (int fall = anzahl; fall >= 1; --fall) {
            fallwaehlen(fall);
            jahrberechnen();
        }
        gleich(faelle, einmal, "rückwärts");
        programmbeenden();
        programmstarten(2011);
        for (int fall = 1; fall <= anzahl; ++fall) {
            fallwaehlen(fall);
            jahrberechnen();
        }
        gleich(faelle, einmal, "nach Neustart");
    }
};

// Line 7 of a month as stored.
int32_t zeile7(const Monatssatz& s) { return s.zeilen[7]; }

// Multiplier 1.050 for civil servants and employees from January and a line-51 factor of 105 %:
// the basic pay of the table (step 5 of group 9, Land 2: 2,219.00) is 2,219.00 x 1.05 x 1.05 =
// 2,446.45 however often the month is computed; a basic pay typed by the clerk (3,000.00, the
// employee's step beyond the table) and line 9 that a pay scheme of employees keeps as typed
// (100.00) stay as typed.
TEST_F(Wiederholung, MultiplikatorUndFaktorSkalierenNurDieTabelleUndNurEinmal) {
    multiplikatorenwaehlen(1050, 1050, 1);
    const std::vector<Fall> faelle = {
        {"Beamter, Tabelle", [](int) { person({.land = 2, .schema = 0, .gruppe = 9, .stufe = 5, .faktor = 10500}); }},
        {"Angestellter, Grundgehalt lt. Eingabe",
         [](int) { person({.land = 2, .schema = 12, .gruppe = 8, .stufe = 6, .betraege = {{7, 300000}}, .faktor = 10500}); }},
        {"Angestellter, Zeile 9 lt. Eingabe",
         [](int) {
             person({.land = 2, .schema = 10, .gruppe = 5, .stufe = 2, .optionen = {{9, 0}}, .betraege = {{9, 10000}},
                     .faktor = 10500});
         }},
    };
    pruefen(faelle);
    for (int monat = 1; monat <= 12; ++monat) {
        EXPECT_EQ(zeile7(monatssatzvon(1, monat)), 244645) << "Monat " << monat;
        EXPECT_EQ(zeile7(monatssatzvon(2, monat)), 300000) << "Monat " << monat;
        EXPECT_EQ(monatssatzvon(3, monat).zeilen[9], 10000) << "Monat " << monat;
    }
}

}  // namespace
}  // namespace soldara
