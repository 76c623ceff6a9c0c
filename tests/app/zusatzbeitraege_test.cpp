// The employee's health and care surcharges of line 26 split in two (row 26, option 3), in the
// assembled program of 2012 as a clerk enters the cases: the printed payslip, the sheet, the year
// view and the contribution statement carry the same two parts. And row 25's kind 4, which an
// employee leaves again: the insurer it set goes back.

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "common/auswahllisten.h"
#include "common/betrag.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "pdfdruck.h"
#include "platform/qt/qtanwendung.h"
#include "printing/beitragsnachweis.h"
#include "programmfixture.h"
#include "storage/jahreswechsel.h"

namespace soldara {
namespace {

// The amounts of a printed line, "1.234,56" or "-1.234,56", in cents, in their order.
std::vector<int64_t> betraege(const std::string& zeile) {
    static const std::regex muster(R"((-?)(\d{1,3}(?:\.\d{3})*),(\d\d))");
    std::vector<int64_t> werte;
    for (auto it = std::sregex_iterator(zeile.begin(), zeile.end(), muster); it != std::sregex_iterator(); ++it) {
        std::string euro = (*it)[2];
        std::erase(euro, '.');
        const int64_t cent = std::stoll(euro) * 100 + std::stoll((*it)[3]);
        werte.push_back((*it)[1].length() > 0 ? -cent : cent);
    }
    return werte;
}

// The first line of a text that holds `teil`.
std::optional<std::string> zeilemit(const std::string& text, const std::string& teil) {
    size_t pos = text.find(teil);
    if (pos == std::string::npos) return std::nullopt;
    const size_t anfang = text.rfind('\n', pos);
    const size_t ende = text.find('\n', pos);
    return text.substr(anfang == std::string::npos ? 0 : anfang + 1, ende == std::string::npos ? std::string::npos : ende - anfang - 1);
}

// A rate in 1/100 percent of a base in cents, to the cent half up, as a deduction.
int64_t abzug(int64_t basis, int64_t satz) { return -((basis * satz + 5000) / 10000); }

class Zusatzbeitraege : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        test::qtanwendung();
        test::volletarifeschreiben(ordner.pfad(), 2012);
        jahrwaehlen(2012);
        ASSERT_EQ(arbeitsjahr, 2012);
    }
    static Steuerelement& st(const char* name, int index = -1) { return form1().steuer(name, index); }
    // An employee of Land 2 paid by agreement (pay scheme 25), `betrag` typed into line 7 in
    // January and carried to December, both surcharges in row 26; in the sliding zone by the
    // health-insurance kind of row 52.
    void vereinbarungerfassen(int fall, const char* betrag, bool gleitzone) {
        fallwaehlen(fall);
        monatzeigen(1);
        test::optionboxwaehlen(2, 2);
        test::optionboxwaehlen(4, 25);
        test::optionboxwaehlen(33, 0);
        if (gleitzone) test::optionboxwaehlen(52, 2);
        test::optionboxwaehlen(26, 3);
        test::blattfeldeingeben(7, betrag);
    }
    // The payslip of the month shown, printed into a PDF and read back.
    std::string gehaltsabrechnung(const char* name) {
        return test::indiepdf(ordner.pfad() / name, [] { hauptdienste.gehaltsberechnungdrucken(3); });
    }
};

// The two surcharge lines of the payslip carry the split the month stored, which the sheet shows
// beside each other in line 26's cell and the contribution statement reports; together they are
// line 26. The care part is 0.25 % of the printed base. In the sliding zone (600.00) the printed
// base is the reduced one, 551,95, and the health share 0,9 % of that: reduced a second time it was
// 4,41 for 4,97, the care line 1,94 for 1,38. On a health base of 2,992.53 the employee's 8.2 %
// health share, rounded once, is 0.9 % by one cent more than 0.9 % rounded alone (26,94 for
// 26,93 beside line 37's 7.3 %): the care line took that cent (7,49 for 7,48).
TEST_F(Zusatzbeitraege, GehaltsabrechnungTeiltWieBlattUndNachweis) {
    struct Fall {
        const char* was;
        bool gleitzone;
    };
    for (const Fall& f : {Fall{"Gleitzone 600", true}, Fall{"Vereinbarung 2881,23", false}}) {
        SCOPED_TRACE(f.was);
        vereinbarungerfassen(f.gleitzone ? 1 : 2, f.gleitzone ? "600" : "2881,23", f.gleitzone);
        ASSERT_EQ(Fallkopf[26], 3);
        monatzeigen(1);
        const Monatssatz januar = monatssatzvon(fallnummer, 1);
        const int64_t kv = januar.arbeitgeberblock[26], pv = januar.arbeitgeberblock[27];
        ASSERT_LT(kv, 0);
        ASSERT_LT(pv, 0);
        EXPECT_EQ(kv + pv, januar.zeilen[26]);
        // The sheet's split cell.
        EXPECT_EQ(betraege(st("t", 26).text()), std::vector<int64_t>{kv});
        EXPECT_EQ(betraege(st("dem", 26).beschriftung()), std::vector<int64_t>{pv});
        // The contribution statement of the month: the health and the care surcharge.
        const Beitragszeile nachweis = beitragsbetraege(januar, false);
        ASSERT_TRUE(nachweis.felder[4] && nachweis.felder[7]);
        EXPECT_EQ(*nachweis.felder[4], -kv);
        EXPECT_EQ(*nachweis.felder[7], -pv);

        const std::string text = gehaltsabrechnung(f.gleitzone ? "gleitzone.pdf" : "vereinbarung.pdf");
        const auto kvzeile = zeilemit(text, "Zusatzbeitrag zur Krankenvers.");
        const auto pvzeile = zeilemit(text, "PV-Zuschlag");
        ASSERT_TRUE(kvzeile && pvzeile) << text;
        // Rate, base and amount.
        const std::vector<int64_t> k = betraege(*kvzeile), p = betraege(*pvzeile);
        ASSERT_EQ(k.size(), 3u) << *kvzeile;
        ASSERT_EQ(p.size(), 3u) << *pvzeile;
        EXPECT_EQ(k[0], 90) << *kvzeile;
        EXPECT_EQ(p[0], 25) << *pvzeile;
        EXPECT_EQ(k[1], januar.zeilen[29]) << *kvzeile;
        EXPECT_EQ(k[2], kv) << *kvzeile;
        EXPECT_EQ(p[2], pv) << *pvzeile;
        EXPECT_EQ(p[2], abzug(p[1], 25)) << *pvzeile;
        if (f.gleitzone) {
            EXPECT_EQ(k[2], abzug(k[1], 90)) << *kvzeile;
        }
    }
}

// The year view of the sliding-zone job: line 26's two cells hold the twelve months' health and
// care surcharges, signed as the other year cells are (it showed the year's line 26 unsigned in
// the health cell and December's care part beside it). The year payslip prints the same sums.
TEST_F(Zusatzbeitraege, JahresansichtSummiertBeideTeile) {
    vereinbarungerfassen(1, "600", true);
    int64_t kv = 0, pv = 0;
    for (int monat = 1; monat <= 12; ++monat) {
        const Monatssatz m = monatssatzvon(1, monat);
        kv += m.arbeitgeberblock[26];
        pv += m.arbeitgeberblock[27];
    }
    ASSERT_EQ(kv, 12 * int64_t{monatssatzvon(1, 1).arbeitgeberblock[26]});
    monatzeigen(13);
    EXPECT_EQ(st("t", 26).text(), betragtextbilden(-kv).text + "-");
    EXPECT_EQ(st("dem", 26).beschriftung(), betragtextbilden(-pv).text + "-");
    // The neighbouring year cells carry their sign the same way.
    EXPECT_EQ(st("t", 37).text().back(), '-');

    const std::string text = gehaltsabrechnung("jahr.pdf");
    const auto kvzeile = zeilemit(text, "Zusatzbeitrag zur Krankenvers.");
    const auto pvzeile = zeilemit(text, "PV-Zuschlag");
    ASSERT_TRUE(kvzeile && pvzeile) << text;
    EXPECT_EQ(betraege(*kvzeile).back(), kv) << *kvzeile;
    EXPECT_EQ(betraege(*pvzeile).back(), pv) << *pvzeile;
}

// An employee of fund 5 with insurer 10 takes kind 4 of row 25 ("Anderweitig mit
// Versorgungszusage") in January, carried to December, and goes back to fund 5: the insurer, the
// contribution group and the Z marks come back in every month, and the contribution statement
// counts the case under its insurer again with that insurer's levy rates.
TEST_F(Zusatzbeitraege, ArtVierUndZurueckGibtDieKasseZurueck) {
    fallwaehlen(1);
    monatzeigen(1);
    test::optionboxwaehlen(2, 2);
    test::optionboxwaehlen(4, 12);
    test::optionboxwaehlen(5, 8);
    test::optionboxwaehlen(33, 0);
    test::optionboxwaehlen(46, 10);
    test::optionboxwaehlen(25, 5);
    const std::vector<Monatssatz> vorher = [&] {
        std::vector<Monatssatz> v;
        for (int monat = 1; monat <= 12; ++monat) v.push_back(monatssatzvon(1, monat));
        return v;
    }();
    ASSERT_EQ(vorher[0].fallkopf[46 - 1], 10);
    ASSERT_EQ(vorher[0].fallkopf[25 - 1], 5);
    ASSERT_EQ(beitragsnachweiskasse(1, 10).zeilen.size(), 1u);

    test::optionboxwaehlen(25, 4);
    for (int monat = 1; monat <= 12; ++monat) ASSERT_EQ(monatssatzvon(1, monat).fallkopf[46 - 1], 35) << monat;
    EXPECT_EQ(st("soz", 7).beschriftung(), "-");

    test::optionboxwaehlen(25, 5);
    for (int monat = 1; monat <= 12; ++monat) {
        const Monatssatz m = monatssatzvon(1, monat);
        const Monatssatz& v = vorher[static_cast<size_t>(monat - 1)];
        EXPECT_EQ(m.fallkopf[46 - 1], 10) << monat;
        EXPECT_EQ(m.fallkopf[29 - 1], v.fallkopf[29 - 1]) << monat;
        EXPECT_EQ(m.svmerker, v.svmerker) << monat;
        EXPECT_EQ(m.zvkmerker, v.zvkmerker) << monat;
        EXPECT_EQ(m.zeilen, v.zeilen) << monat;
        EXPECT_EQ(m.arbeitgeberblock, v.arbeitgeberblock) << monat;
    }
    EXPECT_EQ(trimmen(st("z", 46).beschriftung()), trimmen(auswahleintrag(46, 10)));
    EXPECT_EQ(beitragsnachweiskasse(1, 10).zeilen.size(), 1u);
    EXPECT_TRUE(beitragsnachweiskasse(1, 35).zeilen.empty());
}

// A TV-L employee in the East names the fund of the East on line 27. Kind 4 ("Anderweitig mit
// Versorgungszusage") still read as that fund, and after going back to the fund the S column of
// lines 08 to 12 kept the "-" of kind 4 until the month was loaded again: what the line and the
// marks show is the state the month is computed in.
TEST_F(Zusatzbeitraege, ArtVierImOstenZeigtSichUndDieMerkerKommenZurueck) {
    fallwaehlen(1);
    monatzeigen(1);
    test::optionboxwaehlen(2, 13);
    test::optionboxwaehlen(4, 11);
    test::optionboxwaehlen(5, 8);
    const int kasse = Fallkopf[25];
    ASSERT_GE(kasse, 5);
    const std::string kassentext = st("z", 25).beschriftung();
    std::vector<std::string> merker;
    for (int z = 7; z <= 11; ++z) merker.push_back(st("soz", z).beschriftung());
    ASSERT_EQ(merker[0], "x");

    test::optionboxwaehlen(25, 4);
    EXPECT_EQ(trimmen(st("z", 25).beschriftung()), "Anderweitig mit Versorgungszusage");
    for (int z = 7; z <= 11; ++z) EXPECT_EQ(st("soz", z).beschriftung(), "-") << z;

    test::optionboxwaehlen(25, kasse);
    EXPECT_EQ(st("z", 25).beschriftung(), kassentext);
    for (int z = 7; z <= 11; ++z) {
        EXPECT_EQ(st("soz", z).beschriftung(), merker[static_cast<size_t>(z - 7)]) << z;
        EXPECT_EQ(svmerker[static_cast<size_t>(z - 7)], monatssatzvon(1, 1).svmerker[static_cast<size_t>(z - 7)]) << z;
    }
    // What the month shows loaded again is what it showed.
    monatzeigen(1);
    for (int z = 7; z <= 11; ++z) EXPECT_EQ(st("soz", z).beschriftung(), merker[static_cast<size_t>(z - 7)]) << z;
}

}  // namespace
}  // namespace soldara
