// The printed salary calculation of cases computed by the assembled program: the four layouts of
// the gross block, the three variants, December, the insolvency levy, the year view whose lines
// add up, the page break of a long payslip, and a print that leaves the working state alone.

#include <gtest/gtest.h>

#include "app/programmfixture.h"
#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "common/auswahllisten.h"
#include "common/betrag.h"
#include "common/stammsatz.h"
#include "druckprobe.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/hauptdienste.h"
#include "printing/druckrahmen.h"
#include "printing/gehaltsdruck.h"
#include "storage/einstellungen.h"

namespace soldara {
namespace {

// Pay scheme 10, group 3, step 4 of Land 5, tax class IV, church tax, the employee's extra
// contribution, a supplementary-pension fund with restructuring money, levies U1 and U2.
void angestellter(int) {
    Fallkopf[2] = 5;
    Fallkopf[4] = 10;
    Fallkopf[5] = 3;
    Fallkopf[7] = 4;
    Fallkopf[33] = 35;
    Fallkopf[36] = 1;
    Fallkopf[46] = 0;
    Fallkopf[52] = 0;
    kvcodesetzen();
    Fallkopf[26] = 1;
    Fallkopf[25] = 5;
    Fallkopf[41] = 141;
    stammsatz.umlage1pflicht = -1;
    stammsatz.umlage2pflicht = -1;
}

class Gehaltsdruck : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        drucker().ausgabesetzen(nullptr);
        drucker().abbrechen();
        drucker().aufzeichnung().leeren();
        briefkopf = {"Stadtverwaltung Musterstadt", "Personalamt", "15.03.2011"};
        schlusstext = "Mit freundlichen Grüßen$Ihr Personalamt";
    }
    void TearDown() override {
        drucker().aufzeichnung().leeren();
        seriendruckart = 16;
        Programmtest::TearDown();
    }
    void erfassen(int fall, const test::Eingaben& weitere = nullptr) {
        fallwaehlen(fall);
        Tarifsatz reihe;
        reihe.betraege[4] = 221871;
        angestellter(3);
        tarifzeileschreiben(reihe);
        fallerfassen(fall, [&](int monat) {
            angestellter(monat);
            if (weitere) weitere(monat);
        });
    }
    // Prints through the main window's hook, as the tool icons do; the lines of the one job.
    std::vector<std::string> drucken(int variante) {
        const size_t vorher = drucker().aufzeichnung().auftraege().size();
        EXPECT_TRUE(hauptdienste.gehaltsberechnungdrucken);
        hauptdienste.gehaltsberechnungdrucken(variante);
        const auto& auftraege = drucker().aufzeichnung().auftraege();
        EXPECT_EQ(auftraege.size(), vorher + 1);
        if (auftraege.size() != vorher + 1) return {};
        return test::druckzeilen(auftraege.back());
    }
    static int64_t betragin(const std::vector<std::string>& zeilen, const std::string& text) {
        auto z = test::zeilemit(zeilen, text);
        EXPECT_TRUE(z) << text;
        if (!z) return 0;
        auto b = test::letzterbetrag(*z);
        EXPECT_TRUE(b) << *z;
        return b.value_or(0);
    }
};

TEST_F(Gehaltsdruck, VierLayoutsNachDenFaktoren) {
    struct Fall {
        int32_t stunden, tage;  // lines 1 and 3, 100000 = 1
        const char* titel;      // header line 1
        const char* zeile2;     // header line 2 begins with
        int summen;             // amounts on the total line
    };
    // 39 hours a week and 31 days in March.
    const Fall faelle[] = {
        {3900000, 3100000, "Vollzeit", "für", 1},
        {3900000, 1500000, "Vollzeit           Tage", "für", 2},
        {1950000, 3100000, "Vollzeit      TZ-Anteil", "für", 2},
        {1950000, 1500000, "Vollzeit      Teilzeit           Tage", "für", 3},
        {3899999, 3100000, "Vollzeit      TZ-Anteil", "für", 2},  // 0.9999999 is not 1
    };
    erfassen(1);
    for (const Fall& f : faelle) {
        monatzeigen(3);
        Eingabespalte[0] = 3900000;
        Eingabespalte[1] = f.stunden;
        Eingabespalte[2] = 3100000;
        Eingabespalte[3] = f.tage;
        aenderungscode = 0;
        monatberechnen();
        const auto z = drucken(2);
        const auto kopf = test::zeilemit(z, "L=steuerpflichtig");
        ASSERT_TRUE(kopf) << f.stunden;
        EXPECT_NE(kopf->find(f.titel), std::string::npos) << *kopf;
        EXPECT_TRUE(test::enthaelt(z, "S=soz.vers.pfl."));
        EXPECT_TRUE(test::enthaelt(z, "Kalendertage") || f.summen == 3);
        // The total line: as many amounts as columns, line 22 ending in column d + 71.
        const auto summe = test::zeilemit(z, "BRUTTO-");
        ASSERT_TRUE(summe);
        EXPECT_EQ(test::letzterbetrag(*summe), Rechenspalte[22]);
        const std::regex betrag(R"([0-9]+,[0-9]{2})");
        EXPECT_EQ(std::distance(std::sregex_iterator(summe->begin(), summe->end(), betrag), std::sregex_iterator()), f.summen)
            << *summe;
        EXPECT_EQ(test::endspalte(*summe, betragtextbilden(Rechenspalte[22]).text), 8 + 71) << *summe;
    }
}

TEST_F(Gehaltsdruck, DreiVariantenUndIhreAbschnitte) {
    erfassen(1, [](int) {
        stammsatz.kontonummer = "123456789";
        stammsatz.bankleitzahl = "37010050";
    });
    monatzeigen(3);

    const auto v1 = drucken(1);
    EXPECT_TRUE(test::enthaelt(v1, "A U S S E R D E M :"));
    EXPECT_TRUE(test::enthaelt(v1, "Versicherungsbeiträge des Arbeitgebers"));
    int summen = 0;
    for (const auto& zeile : v1) summen += zeile.find("Summe") != std::string::npos;
    EXPECT_EQ(summen, 2);
    EXPECT_FALSE(test::enthaelt(v1, "A U S Z A H L U N G"));
    EXPECT_FALSE(test::enthaelt(v1, "ARBEITGEBERAUFWAND"));

    const auto v2 = drucken(2);
    EXPECT_EQ(betragin(v2, "A U S Z A H L U N G"), Rechenspalte[45]);
    EXPECT_TRUE(test::enthaelt(v2, "auf das Konto 123456789 bei der Bank mit der BLZ 37010050."));
    EXPECT_FALSE(test::enthaelt(v2, "ARBEITGEBERAUFWAND"));
    EXPECT_TRUE(test::enthaelt(v2, "Mit freundlichen Grüßen"));
    EXPECT_TRUE(test::enthaelt(v2, "Ihr Personalamt"));
    // The employee's deductions add up to the payout.
    int64_t abzuege = 0;
    for (int n : {33, 35, 36, 37, 38, 39, 40, 41}) abzuege += Rechenspalte[static_cast<size_t>(n)];
    EXPECT_EQ(Rechenspalte[22] + Rechenspalte[26] + abzuege, Rechenspalte[45]);

    const auto v3 = drucken(3);
    EXPECT_EQ(betragin(v3, "A U S Z A H L U N G"), Rechenspalte[45]);
    // Every item of the employer's cost is printed, and they add up to the total.
    const auto anfang = std::find_if(v3.begin(), v3.end(), [](auto& z) { return z.find("ARBEITGEBERAUFWAND:") != std::string::npos; });
    ASSERT_NE(anfang, v3.end());
    int64_t posten = 0, insgesamt = 0;
    for (auto it = anfang + 1; it != v3.end(); ++it) {
        if (it->find("ARBEITGEBERAUFWAND INSGESAMT") != std::string::npos) {
            insgesamt = test::letzterbetrag(*it).value_or(0);
            break;
        }
        if (auto b = test::letzterbetrag(*it)) posten += *b;
    }
    EXPECT_EQ(posten, insgesamt);
    EXPECT_GT(insgesamt, Rechenspalte[22]);
    EXPECT_TRUE(test::enthaelt(v3, "+ Übernommene Steuern"));
    EXPECT_TRUE(test::enthaelt(v3, "+ ATV-Sanierungsgeld"));
}

TEST_F(Gehaltsdruck, DezemberMitJahresausgleichUndTitel) {
    erfassen(1, [](int) { Fallkopf[30] = 0; });
    monatzeigen(12);
    const auto z = drucken(2);
    EXPECT_TRUE(test::enthaelt(z, "m i t   Lohnsteuer-Jahresausgleich des Arbeitgebers"));
    // Printed from the main window before any batch: the period's caption, in capitals.
    ASSERT_FALSE(z.empty());
    EXPECT_TRUE(test::enthaelt(z, "BRUTTO-" + grossschreiben(trimmen(auswahleintrag(20, 11)))));
}

TEST_F(Gehaltsdruck, InsolvenzgeldumlageWieInDerRechnung) {
    EXPECT_EQ(soldara::insolvenzgeldumlageberechnen(0), 0);
    programmbeenden();
    programmstarten(2010);  // 0.41 % in 2010
    erfassen(1, [](int) { stammsatz.umlage3pflicht = -1; });
    monatzeigen(3);
    const auto z = drucken(3);
    const auto zeile = test::zeilemit(z, "+ Umlage U3 für Insolvenzgeld  0,410 %");
    ASSERT_TRUE(zeile);
    // The levy base times 410 thousandths of a percent, half a cent up.
    const int64_t basis = arbeitgeberanteile[34];
    EXPECT_GT(basis, 0);
    EXPECT_EQ(test::letzterbetrag(*zeile), (basis * 410 + 50000) / 100000);
    // The two figures of the rule: 123,456 cents at 410 and 300,050 cents at 100.
    EXPECT_EQ(insolvenzgeldumlageberechnen(123456), 506);
    insolvenzumlagesatz = Festkomma::ausganzzahl(100);
    EXPECT_EQ(insolvenzgeldumlageberechnen(300050), 300);
}

TEST_F(Gehaltsdruck, JahresansichtGehtAufUndLaesstDenArbeitsstand) {
    // Half time in the first quarter: full-time and paid amounts differ in the year.
    erfassen(1, [](int monat) { Eingabespalte[1] = monat <= 3 ? 1950000 : Eingabespalte[0]; });
    monatzeigen(12);
    Fallkopf[20] = 12;
    monatsnummer = 13;
    speicherdienste.monatanzeigen();
    ASSERT_EQ(Fallkopf[20], 12);

    const Spalte rechen = Rechenspalte, eingabe = Eingabespalte;
    const auto teilzeit = teilzeitbetraege, monat = monatsbetraege;
    const auto namen = monatsnamen;
    const auto kopf = Fallkopf;
    const auto ordner = test::ordnerinhalt(benutzer());

    const auto z = drucken(3);
    // The gross lines between the column rule and the total add up to the year's gross.
    const auto regel = std::find_if(z.begin(), z.end(), [](auto& s) { return s.find("EURO") != std::string::npos; });
    ASSERT_NE(regel, z.end());
    int64_t summe = 0;
    auto it = regel + 1;
    for (; it != z.end() && it->find("____") == std::string::npos; ++it)
        if (auto b = test::letzterbetrag(*it)) summe += *b;
    EXPECT_EQ(summe, Rechenspalte[22]);
    EXPECT_EQ(betragin(z, "BRUTTO-"), Rechenspalte[22]);
    EXPECT_TRUE(test::enthaelt(z, "+ AG-Anteil Krankenversicherung"));

    EXPECT_EQ(Rechenspalte, rechen);
    EXPECT_EQ(Eingabespalte, eingabe);
    EXPECT_EQ(teilzeitbetraege, teilzeit);
    EXPECT_EQ(monatsbetraege, monat);
    EXPECT_EQ(monatsnamen, namen);
    EXPECT_EQ(Fallkopf, kopf);
    EXPECT_TRUE(test::unterschiede(ordner, test::ordnerinhalt(benutzer())).empty());
}

TEST_F(Gehaltsdruck, LangeAbrechnungBrichtMitSeite2Um) {
    erfassen(1);
    monatzeigen(3);
    // A memo and a closing text of one short line each between the breaks, as long as their
    // fields hold: the payslip runs over its page and continues numbered.
    std::string notiz, schluss;
    for (int i = 0; i < 50; ++i) notiz += std::string(1, char('A' + i % 26)) + "$";
    for (int i = 0; i < 60; ++i) schluss += std::string(1, char('a' + i % 26)) + "$";
    stammsatz.bemerkungabrechnung = notiz;
    schlusstext = schluss + "Ihr Personalamt";
    hauptdienste.gehaltsberechnungdrucken(3);
    const Druckauftrag& a = drucker().aufzeichnung().auftraege().back();
    ASSERT_GE(a.seiten.size(), 2u);
    for (const auto& s : a.seiten)
        for (const auto& t : s.texte) EXPECT_LE(t.y + zeilenhoehe(t.schrift), drucker().seitenhoehe()) << t.text;
    EXPECT_EQ(test::druckzeilen(a, 1, 2).front().find("Seite 2") != std::string::npos, true);
    EXPECT_TRUE(test::enthaelt(test::druckzeilen(a), "Ihr Personalamt"));
}

}  // namespace
}  // namespace soldara
