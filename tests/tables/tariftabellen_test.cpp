// Pay-table files as the editor, the copy and the comments address them, and the names and
// captions of the sections.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/tarifkommentar.h"
#include "common/tarifsatz.h"
#include "tables/abschnittstexte.h"
#include "storage/tarifstand.h"
#include "tables/tariftabellen.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

// Checks the pay-table file layer against real files in a temporary folder, and the address,
// amount and caption functions by value alone. The fixture points the global `datenpfad` and
// `arbeitsjahr` at its own folder and opens twelve month tables. Tests plant recognisable amounts
// with `schreiben`, run the editor's or the copy's function, and read the result back with
// `lesen`. Both helpers open the month file anew by path instead of going through the shared
// `tarifdateien`. `TearDown` closes those shared handles before the folder member is destroyed.
class Tarifdateien : public ::testing::Test {
protected:
    void SetUp() override {
        datenpfad = ordner.pfad().string() + "/";
        arbeitsjahr = 2011;
        fs::create_directories(ordner.pfad() / "Tarife");
        for (int m = 1; m <= 12; ++m) tarifdateien[static_cast<size_t>(m - 1)].oeffnen(tarifdateipfad(2011, m), tarifsatzlaenge);
    }
    void TearDown() override {
        for (auto& d : tarifdateien) d.schliessen();
        // The remembered state of the tables is global too; dropped here, it can't carry over from
        // this folder to the next test's.
        tarifstandvergessen();
    }
    static Tarifsatz lesen(int jahr, int monat, int satz) {
        Satzdatei d(tarifdateipfad(jahr, monat), tarifsatzlaenge);
        std::array<std::byte, tarifsatzlaenge> b{};
        d.lesen(static_cast<size_t>(satz), b);
        return tarifsatzdekodieren(b);
    }
    static void schreiben(int jahr, int monat, int satz, int32_t grund) {
        Tarifsatz s;
        // Each column gets its own value, so a write to the wrong column shows: base 600 puts 607
        // in column 7 and 608 in column 8.
        for (int k = 0; k < tarifspalten; ++k) s.betraege[static_cast<size_t>(k)] = grund + k;
        Satzdatei(tarifdateipfad(jahr, monat), tarifsatzlaenge).schreiben(static_cast<size_t>(satz), tarifsatzkodieren(s));
    }
    test::Tempordner ordner;
};

TEST(Tarifadressen, SatzUndDateiname) {
    const auto& a = tarifabschnitte();
    EXPECT_EQ(tarifsatzadresse(0, a[0].start, 1), 1);
    // An area spans 660 records. Area 17 therefore follows record 17 * 660 = 11220, and this row
    // is the 660th within it: 11880. The next number, 11881, is refused further down.
    EXPECT_EQ(tarifsatzadresse(17, a[44].start, 6), 11880);
    EXPECT_EQ(tarifsatzadresse(0, a[29].start, 1), 440);
    EXPECT_EQ(tarifsatzadresse(0, a[30].start, 1), 463);
    // Section 29 covers 440 to 462, both included, which makes 23 records; section 30 follows at
    // 463 without a gap.
    EXPECT_EQ(a[29].ende, 462);
    datenpfad = "/daten/";
    EXPECT_EQ(tarifdateipfad(2011, 1).filename(), "20111.ttt");
    // The month is appended without a leading zero. The year always fills four digits here, so
    // 20111 and 201111 stay distinct.
    EXPECT_EQ(tarifdateipfad(2011, 11).filename(), "201111.ttt");
    // The section a pay scheme opens on.
    const std::pair<int, int> schemen[] = {{0, 0}, {2, 2}, {3, 4}, {4, 3}, {5, 5}, {8, 12}, {24, 28}, {28, 29},
                                           {37, 38}, {6, 0}, {7, 0}, {25, 0}, {27, 0}};
    // The mapping is no plain offset: schemes 3 and 4 cross over to sections 4 and 3, while 6, 7,
    // 25 and 27 open on section 0.
    for (auto [schema, abschnitt] : schemen) EXPECT_EQ(tarifabschnittzuschema(schema), abschnitt) << schema;
}

TEST(Tarifadressen, BetragstextZeigtZweiStellen) {
    EXPECT_EQ(tarifbetragtext(123456), "1234,56");
    EXPECT_EQ(tarifbetragtext(0), "0,00");
    // Amounts are whole hundredths. Here the integer part is zero and can't carry the minus sign,
    // so the sign has to be written separately.
    EXPECT_EQ(tarifbetragtext(-5), "-0,05");
}

TEST_F(Tarifdateien, BetragGiltAbDemMonatBisDezember) {
    for (int m = 1; m <= 12; ++m) schreiben(2011, m, 1000, 100 * m);
    // The month argument counts from 0, unlike the file names and `lesen`, which count from 1: 5
    // is June.
    tarifbetragfortschreiben(5, 1000, 7, 999999);  // June
    for (int m = 1; m <= 12; ++m) {
        const Tarifsatz s = lesen(2011, m, 1000);
        // May keeps 100 * 5 + 7 = 507, and June to December all take the new amount.
        EXPECT_EQ(s.betraege[7], m >= 6 ? 999999 : 100 * m + 7) << m;
        EXPECT_EQ(s.betraege[8], 100 * m + 8) << "die anderen Spalten bleiben " << m;
    }
    tarifbetragfortschreiben(11, 1000, 0, 1);  // December alone
    EXPECT_EQ(lesen(2011, 12, 1000).betraege[0], 1);
    EXPECT_EQ(lesen(2011, 11, 1000).betraege[0], 1100);

    // Clearing follows the same rule as an amount, from the given month to December, but empties
    // every column of the record.
    tarifsatznullen(5, 1000);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(lesen(2011, m, 1000) == Tarifsatz{}, m >= 6) << m;

    // A later month whose table was missing is created rather than skipped.
    tarifdateien[9].schliessen();
    fs::remove(tarifdateipfad(2011, 10));
    tarifstandmerken();  // missing when the program last looked: not another program's removal
    // Index 8 is September, so October is reached only as a later month.
    tarifbetragfortschreiben(8, 5, 3, 4200);
    EXPECT_EQ(lesen(2011, 10, 5).betraege[3], 4200);
    // One record past the end must throw instead of lengthening the table.
    EXPECT_THROW(tarifbetragfortschreiben(0, 11881, 0, 1), Dateifehler);
}

TEST_F(Tarifdateien, Kopieren) {
    // Column 0 holds the record's position within area 3 times 1000, so each copied record tells
    // which source record it came from.
    for (int satz = 1; satz <= 660; ++satz) schreiben(2011, 1, 3 * 660 + satz, satz * 1000);
    const std::string vorher = test::dateiinhalt(tarifdateipfad(2011, 2));

    // Section 0 of area 3 into section 0 of area 17: records 11,221 to 11,242.
    EXPECT_EQ(tarifekopieren({2011, 1, 3, 0, 2011, 2, 17, 0}), std::nullopt);
    EXPECT_EQ(lesen(2011, 2, 11221).betraege[0], 1000);
    EXPECT_EQ(lesen(2011, 2, 11242).betraege[0], 22000);
    // The records on both sides of the target span must stay blank, which catches a span one too
    // long or shifted by one.
    EXPECT_EQ(lesen(2011, 2, 11243), Tarifsatz{});
    EXPECT_EQ(lesen(2011, 2, 11220), Tarifsatz{});

    // Entry 45: records 1 to 60; entry 46: 1 to 51 onto 61 to 111, the East allowances untouched.
    EXPECT_EQ(tarifekopieren({2011, 1, 3, 45, 2011, 3, 3, 45}), std::nullopt);
    EXPECT_EQ(lesen(2011, 3, 3 * 660 + 60).betraege[0], 60000);
    EXPECT_EQ(lesen(2011, 3, 3 * 660 + 61), Tarifsatz{});
    EXPECT_EQ(tarifekopieren({2011, 1, 3, 46, 2011, 4, 3, 46}), std::nullopt);
    // Only the target is shifted by 60: record 61 carries 1000, the value of source record 1, not
    // 61000.
    EXPECT_EQ(lesen(2011, 4, 3 * 660 + 61).betraege[0], 1000);
    EXPECT_EQ(lesen(2011, 4, 3 * 660 + 111).betraege[0], 51000);
    EXPECT_EQ(lesen(2011, 4, 3 * 660 + 112), Tarifsatz{});

    // All twelve months of another year, from the same source month.
    EXPECT_EQ(tarifekopieren({2011, 1, 3, 29, 2012, 13, 5, 29}), std::nullopt);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(lesen(2012, m, 5 * 660 + 440).betraege[0], 440000) << m;
        EXPECT_EQ(lesen(2012, m, 5 * 660 + 462).betraege[0], 462000) << m;
    }

    // Refused: spans of different length, a source that does not exist. Nothing is written.
    const std::string maerz = test::dateiinhalt(tarifdateipfad(2011, 5));
    EXPECT_NE(tarifekopieren({2011, 1, 3, 29, 2011, 5, 3, 30}), std::nullopt);
    EXPECT_NE(tarifekopieren({2011, 1, 3, 45, 2011, 5, 3, 46}), std::nullopt);
    EXPECT_NE(tarifekopieren({2010, 1, 3, 0, 2011, 5, 3, 0}), std::nullopt);
    // Looking for the source must not create it as an empty table.
    EXPECT_FALSE(fs::exists(tarifdateipfad(2010, 1)));
    EXPECT_EQ(test::dateiinhalt(tarifdateipfad(2011, 5)), maerz);
    EXPECT_EQ(kopierquelle(5).anzahl, 8);
    EXPECT_EQ(kopierquelle(11).anzahl, 6);
    EXPECT_EQ(kopierquelle(29).anzahl, 23);
}

TEST_F(Tarifdateien, Kommentare) {
    // Twelve records a year, counted from January 2006: (2011 - 2006) * 12 + 1 = 61.
    EXPECT_EQ(tarifkommentarsatz(2011, 1), 61);
    EXPECT_EQ(tarifkommentarsatz(2011, 12), 72);
    EXPECT_EQ(tarifkommentarsatz(2012, 12), 84);
    // No comment has been stored yet: the four lines read as blank, the separators stay, and the
    // padding of the month name is trimmed.
    EXPECT_EQ(kommentartitel("JANUAR  ", 2011, tarifkommentarlesen(tarifkommentarpfad(), 2011, 1)),
              "Tarife ab JANUAR 2011:  ; ; ; ");
    kommentarzeileschreiben(2011, 1, 2, std::string(80, 'x'));
    kommentarzeileschreiben(2011, 1, 0, "Tabelle vom Januar");
    const auto k = tarifkommentarlesen(tarifkommentarpfad(), 2011, 1);
    // A comment line holds 75 characters; the surplus five are cut off and don't run into the next
    // line.
    EXPECT_EQ(k.zeilen[2], std::string(75, 'x'));
    EXPECT_EQ(kommentartitel("JANUAR", 2011, k), "Tarife ab JANUAR 2011:  Tabelle vom Januar; ; " + std::string(75, 'x') + "; ");
    // Four lines of 75 make a record of 300 bytes, and the file ends with record 61, the last one
    // written.
    EXPECT_EQ(fs::file_size(tarifkommentarpfad()), 61u * 300);
    // Record 62 lies behind the end of the file and must read as blank lines, not fail.
    for (const auto& zeile : tarifkommentarlesen(tarifkommentarpfad(), 2011, 2).zeilen) EXPECT_EQ(trimmen(zeile), "");
}

// --- names and captions

std::string text(int n) { return "T" + std::to_string(n); }

TEST(Abschnittstexte, NamenUndBeschriftungen) {
    // `gewaehlt` is the area chosen in the editor, `fall` the area of the case; they are separate
    // because names and captions can depend on different ones.
    auto texte = [](int abschnitt, int jahr, int monatsindex, int gewaehlt = 3, int fall = 3) {
        return abschnittstexte({abschnitt, gewaehlt, fall, jahr, monatsindex}, text, text,
                               [](int i) { return "G" + std::to_string(i); });
    };
    // The month index counts from 0: October 2009 still takes the catalogue text, November 2009
    // the fixed S names.
    EXPECT_EQ(texte(18, 2009, 9).zeilennamen[0], "T3271");
    EXPECT_EQ(texte(18, 2009, 10).zeilennamen[0], "Entgeltgruppe S 18");
    EXPECT_EQ(texte(18, 2009, 10).zeilennamen[15], "Entgeltgruppe S 3");
    EXPECT_EQ(texte(39, 2009, 6).zeilennamen[0], "Anl.IX Nr. 1 bis 5a");
    EXPECT_EQ(texte(39, 2008, 6).zeilennamen[0], "Allgemein");
    EXPECT_EQ(texte(39, 2011, 0, 4, 1).zeilennamen[3], "LBesO. Teil 1");
    EXPECT_EQ(texte(0, 2011, 0, 5, 5).zeilennamen[0], "G0");
    // In 2011 only part of the rows comes from the G lookup; row 19 still comes from the
    // catalogue, as row 0 does in 2008.
    EXPECT_EQ(texte(0, 2011, 0, 5, 5).zeilennamen[19], "T3020");
    EXPECT_EQ(texte(0, 2008, 0, 5, 5).zeilennamen[0], "T3001");
    EXPECT_EQ(texte(5, 2011, 0).zeilennamen[6], "Mittlerer Dienst (A6 - A9)");
    EXPECT_EQ(texte(5, 2011, 0).beschriftungen[2], "Anwärter-Sonderzuschlag");
    EXPECT_EQ(texte(5, 2011, 0).beschriftungen[3], "");
    EXPECT_EQ(texte(23, 2011, 0).zeilennamen[4], "E4, Ständiger persönl. Fahrer");
    EXPECT_EQ(texte(22, 2011, 0).beschriftungen[0], "");
    EXPECT_EQ(texte(14, 2011, 0).beschriftungen[20], "T3216");
    EXPECT_EQ(texte(0, 2011, 0).beschriftungen[26], "T4246");
    // Allowance captions: with the case in area 0 in 2011 from the area-0 list, whatever the
    // area chosen in the editor names the rows.
    EXPECT_EQ(texte(39, 2011, 0, 3, 0).beschriftungen[0], "T6940");
    EXPECT_EQ(texte(39, 2011, 0, 3, 0).zeilennamen[0], "Anl.IX Nr. 1 bis 5a");
    const Abschnittslage vierzig{40, 7, 7, 2011, 0};
    EXPECT_EQ(zulagentexte(vierzig, 1, text)[0], "T3387");
    EXPECT_EQ(zulagentexte(vierzig, 6, text)[18], "T3495");
    const Abschnittslage land16{39, 16, 7, 2011, 0};
    EXPECT_EQ(zulagentexte(land16, 1, text)[0], "T6481");
    // The sum is 6172. Compared with the case above, both the chosen area and the second argument
    // differ, and both tests expect the first caption of the list.
    EXPECT_EQ(zulagentexte({39, 2, 7, 2011, 0}, 5, text)[0], std::string("T") + std::to_string(6064 + 36 + 72));
}

}  // namespace
}  // namespace soldara
