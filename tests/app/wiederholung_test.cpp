// A month computed again gives the same bytes: however often the year is computed, after which
// case, and after the program was closed and started again. The pay multipliers of the year and
// the factor of line 51 scale the amounts of the pay tables once, never an amount the clerk typed
// or the month kept from its last computation.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "mainwindow/form1.h"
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
        }
        gleich(faelle, einmal, "noch einmal");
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
// employee's step beyond the table) takes the multiplier but not the table factor (3,150.00), and
// line 9 that a pay scheme of employees keeps as typed (100.00) takes both (110.25), each once.
TEST_F(Wiederholung, MultiplikatorUndFaktorSkalierenEinmal) {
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
        EXPECT_EQ(zeile7(monatssatzvon(2, monat)), 315000) << "Monat " << monat;
        EXPECT_EQ(monatssatzvon(3, monat).zeilen[9], 11025) << "Monat " << monat;
    }
}

// A multiplier of 1.050 chosen on the page of the year's pay tables: the basic pay the clerk types
// in January (3,000.00 at the employee's step beyond the table) is paid as 3,150.00 in January and
// in every month it is carried into, after the year is computed again three times and after the
// program is started again; the sheet keeps the entry 3,000.00 for the next change.
TEST_F(Wiederholung, MultiplikatorAufEingabeNichtBeiJederRechnungErneut) {
    multiplikatorenwaehlen(1050, 1050, 1);
    fallerfassen(1, [](int) { person({.land = 2, .schema = 12, .gruppe = 8, .stufe = 6}); });
    monatzeigen(1);
    Steuerelement& feld = form1().steuer("t", 7);
    feld.fokussetzen();
    feld.klicken();
    feld.markierungsetzen(0, feld.text().size() + 8);
    feld.tippen("3000");
    feld.tastedruecken(taste::eingabe);
    auto pruefen = [&](const std::string& wann) {
        for (int monat = 1; monat <= 12; ++monat) {
            EXPECT_EQ(zeile7(monatssatzvon(1, monat)), 315000) << wann << ", Monat " << monat;
            monatzeigen(monat);
            EXPECT_EQ(Eingabespalte[7], 300000) << wann << ", Monat " << monat;
            EXPECT_EQ(form1().steuer("t", 7).text(), "3.150,00") << wann << ", Monat " << monat;
        }
    };
    pruefen("eingegeben");
    for (int runde = 1; runde <= 3; ++runde) {
        jahrberechnen();
        pruefen("Runde " + std::to_string(runde));
    }
    programmbeenden();
    programmstarten(2011);
    fallwaehlen(1);
    pruefen("nach Neustart");
}

// Allowance code 63 pays half of what step 3 of the Land's record 9 (2,019.00) exceeds the
// month's basic pay (2,013.00) by: 3.00 from the first computation on, not half of the whole step
// while the month had no basic pay stored yet.
TEST_F(Wiederholung, Zulage63SchonBeiDerErstenRechnung) {
    fallerfassen(1, [](int) { person({.land = 0, .schema = 0, .gruppe = 2, .stufe = 3, .optionen = {{12, 63}}}); });
    std::vector<Monatssatz> erste;
    for (int monat = 1; monat <= 12; ++monat) erste.push_back(monatssatzvon(1, monat));
    jahrberechnen();
    for (int monat = 1; monat <= 12; ++monat) {
        const Monatssatz& e = erste[static_cast<size_t>(monat - 1)];
        EXPECT_EQ(e.zeilen[7], 201300) << "Monat " << monat;
        EXPECT_EQ(e.zeilen[12], 300) << "Monat " << monat;
        EXPECT_EQ(monatssatzvon(1, monat).zeilen[12], 300) << "Monat " << monat;
        EXPECT_EQ(monatssatzvon(1, monat).zeilen[45], e.zeilen[45]) << "Monat " << monat;
    }
}

// The performance pay (row 11, option 6: here 2 % of the lines marked for it) counts the
// capital-forming payment of row 10 (13.29) as this month pays it, already in the computation right
// after it is chosen.
TEST_F(Wiederholung, LeistungsentgeltMitDerVermoegenswirksamenLeistungDesMonats) {
    fallerfassen(1, [](int) {
        person({.land = 0, .schema = 11, .gruppe = 8, .stufe = 3, .optionen = {{10, 3}, {11, 6}}, .betraege = {{60, 200}}});
        sonderzahlungsmerker[3] = -1;
    });
    std::vector<Monatssatz> erste;
    for (int monat = 1; monat <= 12; ++monat) erste.push_back(monatssatzvon(1, monat));
    jahrberechnen();
    for (int monat = 1; monat <= 12; ++monat) {
        const Monatssatz& e = erste[static_cast<size_t>(monat - 1)];
        EXPECT_EQ(e.zeilen[11], 4229) << "Monat " << monat;  // 2 % of 2,101.00 + 13.29
        EXPECT_EQ(monatssatzvon(1, monat).zeilen[11], e.zeilen[11]) << "Monat " << monat;
    }
}

// --- Every kind of case, computed again and again ------------------------------------------------

struct Art {
    std::string name;
    Person person;
    std::vector<std::pair<int, int>> gewaehlt = {};  // options chosen through the row's rule
};

// Cases over all pay schemes and Länder (0 West, 3 and 17 Bund, 13 Saxony, 14 East) with the
// options of the pay lines, lines typed or kept, part time, a partial month and a one-time payment.
std::vector<Art> arten() {
    return {
        {"Beamter West, verheiratet, Teilzeit, Zeile 11 Opt. 1",
         {.land = 0, .schema = 0, .gruppe = 9, .stufe = 5, .optionen = {{8, 2}, {9, 0}, {11, 1}, {33, 21}}, .betraege = {{1, 1925000}}}},
        {"Beamter Bund, Stellenzulage, Tabellenzulage", {.land = 3, .schema = 0, .gruppe = 9, .stufe = 5, .optionen = {{9, 1}, {12, 5}, {17, 0}}}},
        {"Beamter Bund 17, Prozentzulage", {.land = 17, .schema = 1, .gruppe = 2, .stufe = 3, .optionen = {{12, 90}, {18, 1}}}},
        {"Beamter Sachsen, VL, Zeilen 11 bis 15",
         {.land = 13, .schema = 0, .gruppe = 7, .stufe = 4, .optionen = {{10, 3}, {11, 2}, {12, 30}, {13, 5}, {15, 1}},
          .betraege = {{15, 10000}}}},
        {"Beamter Sachsen, Zeile 11 lt. Eingabe", {.land = 13, .schema = 5, .gruppe = 3, .stufe = 2, .optionen = {{11, 4}}, .betraege = {{11, 3000}}}},
        {"Beamter Ost, Zeile 9 lt. Eingabe", {.land = 14, .schema = 4, .gruppe = 3, .stufe = 2, .optionen = {{9, 2}}, .betraege = {{9, 5000}}}},
        {"Beamter Ost, Grundgehalt lt. Eingabe", {.land = 14, .schema = 0, .gruppe = 2, .stufe = 15, .betraege = {{7, 250000}}}},
        {"Beamter Stufe lt. Eingabe", {.land = 2, .schema = 0, .gruppe = 14, .stufe = 12, .betraege = {{7, 123456}}}},
        {"Beamter Zeile 11 Opt. 12 lt. Eingabe", {.land = 2, .schema = 0, .gruppe = 9, .stufe = 3, .optionen = {{11, 12}}, .betraege = {{11, 4500}}}},
        {"Beamter Zulage Code 17", {.land = 2, .schema = 0, .gruppe = 9, .stufe = 3, .optionen = {{12, 17}}, .betraege = {{12, 7000}}}},
        {"Beamter Zulage Code 63", {.land = 2, .schema = 0, .gruppe = 9, .stufe = 3, .optionen = {{12, 63}}}},
        {"Besoldung 2", {.land = 5, .schema = 2, .gruppe = 2, .stufe = 3, .optionen = {{8, 1}, {11, 5}}}},
        {"Besoldung 3, Zeile 11 Opt. 11", {.land = 6, .schema = 3, .gruppe = 2, .stufe = 3, .optionen = {{11, 11}}}},
        {"Besoldung 6, Zeile 8 lt. Eingabe", {.land = 2, .schema = 6, .gruppe = 1, .stufe = 5, .optionen = {{8, 7}, {11, 3}}, .betraege = {{7, 210000}, {8, 20000}}}},
        {"Besoldung 7, Zeile 11 lt. Eingabe", {.land = 2, .schema = 7, .gruppe = 1, .stufe = 2, .optionen = {{11, 0}}, .betraege = {{11, 2500}}}},
        {"Kirche 8, Zeile 8 lt. Eingabe", {.land = 4, .schema = 8, .gruppe = 5, .stufe = 3, .optionen = {{8, 0}, {9, 1}}, .betraege = {{8, 15000}}}},
        {"Kirche 8, Gruppe 17", {.land = 4, .schema = 8, .gruppe = 17, .stufe = 1, .betraege = {{7, 190000}}}},
        {"Kirche 9, Zeile 11 lt. Eingabe", {.land = 4, .schema = 9, .gruppe = 5, .stufe = 9, .optionen = {{11, 1}}, .betraege = {{7, 260000}, {11, 2000}}}},
        {"Angestellter 10, Zeile 9 lt. Eingabe", {.land = 2, .schema = 10, .gruppe = 5, .stufe = 2, .optionen = {{9, 1}}, .betraege = {{9, 10000}}}},
        {"Angestellter 10, Stufe lt. Eingabe", {.land = 0, .schema = 10, .gruppe = 5, .stufe = 6, .betraege = {{7, 280000}}}},
        {"Angestellter 11, Leistungsentgelt", {.land = 0, .schema = 11, .gruppe = 8, .stufe = 3, .optionen = {{11, 6}}}},
        {"Angestellter 12, Zeile 8 lt. Eingabe, Altersteilzeit",
         {.land = 2, .schema = 12, .gruppe = 8, .stufe = 6, .optionen = {{8, 0}}, .betraege = {{7, 300000}, {8, 5000}}}, {{22, 2}}},
        {"Angestellter 12, Zeilen 23 und 24, Zeilen 19 bis 24",
         {.land = 0, .schema = 12, .gruppe = 5, .stufe = 2, .optionen = {{19, 1}, {21, 1}, {23, 1}, {24, 13}, {33, 3}},
          .betraege = {{23, 3000}, {24, 5000}}}},
        {"Angestellter 12, Pauschalsteuer", {.land = 2, .schema = 12, .gruppe = 3, .stufe = 2, .optionen = {{33, 53}}}},
        {"Angestellter 13 Ost", {.land = 14, .schema = 13, .gruppe = 6, .stufe = 2, .optionen = {{8, 3}}}},
        {"Angestellter 14", {.land = 3, .schema = 14, .gruppe = 20, .stufe = 2}},
        {"Angestellter 15", {.land = 1, .schema = 15, .gruppe = 18, .stufe = 2, .betraege = {{7, 240000}}}},
        {"Angestellter 16, Zulage Code 16", {.land = 2, .schema = 16, .gruppe = 5, .stufe = 3, .optionen = {{12, 16}}}},
        {"Angestellter 17, Sonderzahlung", {.land = 7, .schema = 17, .gruppe = 16, .stufe = 4, .optionen = {{18, 0}}, .betraege = {{7, 230000}}}},
        {"Angestellter 18", {.land = 2, .schema = 18, .gruppe = 3, .stufe = 2, .optionen = {{6, 0}}}},
        {"Angestellter 19", {.land = 2, .schema = 19, .gruppe = 3, .stufe = 4, .optionen = {{6, 1}}, .betraege = {{7, 205000}}}},
        {"Tarif 20", {.land = 2, .schema = 20, .gruppe = 2, .stufe = 5, .betraege = {{7, 150000}, {9, 3000}}}},
        {"Tarif 21, Zeile 8 bleibt", {.land = 2, .schema = 21, .gruppe = 3, .stufe = 1, .optionen = {{8, 2}}, .betraege = {{7, 90000}, {8, 4000}}}},
        {"Tarif 22, Zeile 8 Differenz", {.land = 2, .schema = 22, .gruppe = 3, .stufe = 2, .optionen = {{8, 1}}}},
        {"Tarif 22, Zeile 8 bleibt", {.land = 2, .schema = 22, .gruppe = 3, .stufe = 2, .optionen = {{8, 3}}, .betraege = {{8, 6000}}}},
        {"Tarif 23", {.land = 0, .schema = 23, .gruppe = 3, .stufe = 6, .betraege = {{7, 220000}}}},
        {"Tarif 24", {.land = 0, .schema = 24, .gruppe = 3, .stufe = 2, .optionen = {{8, 2}}}},
        {"Auszubildender 25", {.land = 0, .schema = 25, .gruppe = 0, .stufe = 0, .betraege = {{7, 95000}, {8, 1000}, {9, 2000}}}},
        {"Minijob 26",
         {.land = 2, .schema = 26, .gruppe = 0, .stufe = 0, .optionen = {{25, 39}, {33, 54}, {36, 3}, {37, 125}}, .betraege = {{12, 40000}}}},
        {"Ohne Bezüge 27", {.land = 2, .schema = 27, .gruppe = 0, .stufe = 0, .betraege = {{7, 100000}}}},
        {"Schema 28", {.land = 0, .schema = 28, .gruppe = 6, .stufe = 3, .optionen = {{8, 1}, {11, 2}, {12, 30}}}},
        {"Schema 29, Zeile 9 lt. Eingabe", {.land = 0, .schema = 29, .gruppe = 6, .stufe = 3, .optionen = {{9, 2}}, .betraege = {{9, 4000}}}},
        {"Schema 30, Zeile 11 Opt. 13", {.land = 0, .schema = 30, .gruppe = 6, .stufe = 3, .optionen = {{11, 13}}, .betraege = {{11, 1500}}}},
        {"Schema 31", {.land = 14, .schema = 31, .gruppe = 6, .stufe = 3, .optionen = {{12, 95}}}},
        {"Schema 32", {.land = 3, .schema = 32, .gruppe = 6, .stufe = 3, .optionen = {{9, 1}}}},
        {"Schema 33, Zeile 8 lt. Eingabe", {.land = 0, .schema = 33, .gruppe = 2, .stufe = 3, .optionen = {{8, 7}}, .betraege = {{8, 3000}}}},
        {"Schema 34", {.land = 0, .schema = 34, .gruppe = 2, .stufe = 3, .optionen = {{8, 2}}}},
        {"Schema 35", {.land = 13, .schema = 35, .gruppe = 2, .stufe = 3}},
        {"Schema 36, Stufe lt. Eingabe", {.land = 0, .schema = 36, .gruppe = 2, .stufe = 4, .betraege = {{7, 170000}}}},
        {"Schema 37", {.land = 0, .schema = 37, .gruppe = 4, .stufe = 1, .optionen = {{8, 1}}}},
        {"Schema 37, Gruppe außerhalb", {.land = 0, .schema = 37, .gruppe = 12, .stufe = 1, .betraege = {{7, 111111}, {8, 2222}}}},
    };
}

struct Vorgabe {
    const char* name;
    int beamte;       // multiplier of civil servants in thousandths, from March
    int angestellte;  // of employees
    int32_t faktor;   // line 51 of every case; 0 leaves it at 100 %
};

void PrintTo(const Vorgabe& v, std::ostream* os) { *os << v.name; }

class WiederholungAlleArten : public Wiederholung, public ::testing::WithParamInterface<Vorgabe> {};

// Each kind of case with its part-time hours, a partial May, a one-time payment in June, children
// and a tax class, entered month by month; then computed again in every way a clerk may.
TEST_P(WiederholungAlleArten, JederMonatBleibtWieEinmalGerechnet) {
    const Vorgabe v = GetParam();
    if (v.beamte != 1000 || v.angestellte != 1000) multiplikatorenwaehlen(v.beamte, v.angestellte, 3);
    std::vector<Fall> faelle;
    for (const Art& a : arten()) {
        faelle.push_back({a.name, [a, v](int monat) {
                              Person p = a.person;
                              if (v.faktor != 0) p.faktor = v.faktor;
                              person(p);
                              for (auto [zeile, wert] : a.gewaehlt) test::optionwaehlen(zeile, wert);
                              if (monat == 5) tippen(3, 1500000);  // 15 of 30 days
                              if (monat == 6) tippen(19, 50000);
                              if (monat == 7) tippen(19, 0);
                              Fallkopf[34] = static_cast<int16_t>(monat >= 9 ? 1 : 0);
                          }});
    }
    pruefen(faelle);
}

INSTANTIATE_TEST_SUITE_P(Vorgaben, WiederholungAlleArten,
                         ::testing::Values(Vorgabe{"ohne", 1000, 1000, 0}, Vorgabe{"Multiplikator", 995, 1050, 0},
                                           Vorgabe{"beides", 1050, 950, 10500}),
                         [](const ::testing::TestParamInfo<Vorgabe>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace soldara
