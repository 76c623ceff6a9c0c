/*
 * Pins down how a structure-compensation choice is stored, looked up and shown. A Strukturwahl is
 * read from and written to two fixed-width fields of 35 and 6 characters, then turned into a
 * ten-digit key that is matched against a table of 823 text records; the matching record yields
 * numbered year rows with monthly and yearly amounts. Other tests take the same kind of choice to
 * the option labels, to the colours of the permissible options and to the euro and period text of
 * a letter. Two small helpers build the tables in memory, so an expected amount can be traced to
 * the record beside it.
 */
#include "calculators/ueberleitung/strukturausgleich.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/ueberleitung/strukturdruck.h"

namespace soldara {
namespace {

std::string blanks(size_t n) { return std::string(n, ' '); }

// A table with one record at `nummer`: key, begin, duration, amount, second years and amount,
// East amounts, each in its field.
std::string satz(const std::string& schluessel, const char* beginn, const char* dauer, const char* betrag,
                 const char* folgejahre = "  ", const char* folgebetrag = "   ", const char* ost = "   ",
                 const char* ostfolge = "   ") {
    // The layout has no separators after the key: ten key digits, a blank, one character for the
    // begin, two for the duration, three for the amount, two and three for the second period, then
    // three for each East amount. Short numbers must be padded on the left, as in " 4" or " 90",
    // or every later field shifts.
    std::string s = schluessel + " " + beginn + dauer + betrag + folgejahre + folgebetrag + ost + ostfolge;
    // The fields take up 28 characters; padding brings the record to the same 35 as the blank ones
    // in the table.
    s.resize(35, ' ');
    return s;
}
// Record numbers count from 1, like fundsatz in the result, so n must lie between 1 and 823.
// Records not named stay blank, and a number given twice keeps the later text.
Strukturtabelle tabelle(std::vector<std::pair<int, std::string>> saetze) {
    std::vector<std::string> alle(823, blanks(35));
    for (auto& [n, s] : saetze) alle[size_t(n - 1)] = s;
    Strukturtabelle t;
    t.saetzesetzen(alle);
    return t;
}

// The blocks share f35, f6 and g, so their order matters: each save overwrites what the previous
// one left in the fields.
TEST(Strukturwahl, LesenUndSchreiben) {
    // A blank case: the defaults, and saving writes "st", the kennziffer and keeps the blanks.
    Strukturgelesen g = strukturwahllesen(blanks(35), blanks(6));
    EXPECT_FALSE(g.gespeichert);
    EXPECT_EQ(g.wahl, Strukturwahl{});
    EXPECT_EQ(g.wahl.halbierung, 1);
    std::string f35 = blanks(35), f6 = blanks(6);
    Strukturwahl w = g.wahl;
    strukturwahlschreiben(w, f35, f6);
    EXPECT_EQ(f35.substr(0, 14), "st0   6    000");
    EXPECT_EQ(f35[30], '1');
    // Three two-digit numbers: pay group 03, old pay group 06, aufstieg 00.
    EXPECT_EQ(f6, "030600");

    // "13Ü" is stored as 17 in the old field and 00 in the new one; the spouse as "3".
    w = {5, 1, 0, 18, 2, 2, 4, 7, 0};
    strukturwahlschreiben(w, f35, f6);
    EXPECT_EQ(f35.substr(3, 2), "17");
    EXPECT_EQ(f6, "001804");
    EXPECT_EQ(f35[30], '3');
    g = strukturwahllesen(f35, f6);
    EXPECT_TRUE(g.gespeichert);
    EXPECT_EQ(g.wahl, w);

    // Old groups 18 and 19 come back from the new field; a stored step 7 becomes step 1 once.
    f6 = "051900";
    // Only this character of the saved field changes, so the rest of f35 still holds the second
    // choice.
    f35[30] = '7';
    g = strukturwahllesen(f35, f6);
    EXPECT_EQ(g.wahl.verguetungsgruppe, 19);
    EXPECT_EQ(g.wahl.zuschlag, 1);
    EXPECT_EQ(g.wahl.halbierung, 1);
    EXPECT_TRUE(g.ortszuschlagzurueck);

    // Stored indexes beyond the window's options fall back instead of addressing no option.
    f35 = "st0   6    160";
    f35.resize(35, ' ');
    // The step field holds 16 and the aufstieg field 15, both out of range, so they fall back to 1
    // and 0. Old group 17 is still valid and must be kept.
    g = strukturwahllesen(f35, "031715");
    EXPECT_EQ(g.wahl.aufstieg, 0);
    EXPECT_EQ(g.wahl.stufe, 1);
    EXPECT_EQ(g.wahl.verguetungsgruppe, 17);
    // Non-digits and an out-of-range 99 both lead to the defaults, 3 and 6, the same values a
    // blank case saves as "0306".
    g = strukturwahllesen(f35, "xx99yy");
    EXPECT_EQ(g.wahl.entgeltgruppe, 3);
    EXPECT_EQ(g.wahl.verguetungsgruppe, 6);

    // Characters the window does not own survive a save.
    f35 = "stX12A6BBCC0100xxxxxxxxxxxxxxx2yyyy";
    ASSERT_EQ(f35.size(), 35u);
    strukturwahlschreiben(Strukturwahl{4, 0, 9, 5, 1, 1, 2, 3, 0}, f35, f6);
    // Region, dienst, step and the character at index 30 are replaced. The "12" at index 3 stays
    // although the pay group is 9: that number goes into f6 as "09".
    EXPECT_EQ(f35, "st012A4BBCC0300xxxxxxxxxxxxxxx1yyyy");
    EXPECT_EQ(f6, "090502");
}

TEST(Strukturwahl, Schluessel) {
    const Strukturwahl w{4, 0, 9, 5, 1, 1, 2, 3, 0};
    EXPECT_EQ(strukturauswahltext(w), "st009140502030");
    // Reads as pay group 09, zuschlag 1, dienst 4 counted from zero as 0, old group 05, aufstieg
    // 02 and step 03. Region and halbierung are not part of the key, which is why the East cases
    // below can reuse k.
    EXPECT_EQ(strukturschluesselbilden(w), "0910050203");
    // Pay group index 0 appears as 17 in the key, and dienst 7 as 3.
    EXPECT_EQ(strukturschluesselbilden(Strukturwahl{7, 1, 0, 0, 2, 2, 0, 0, 0}), "1723000000");
}

TEST(Strukturausgleich, Zahlungszeilen) {
    const Strukturwahl bund{4, 0, 9, 5, 1, 1, 2, 3, 0};
    const std::string k = strukturschluesselbilden(bund);
    // Begin 2 and duration 4 fill rows 3 to 7: four years starting in October 2007 touch five
    // calendar years, with 3 + 12 + 12 + 12 + 9 = 48 months at 110.
    Strukturergebnis e = strukturberechnen(bund, tabelle({{10, satz(k, "2", " 4", "110")}}));
    EXPECT_EQ(e.fundsatz, 10);
    EXPECT_EQ(e.jahr[3], "2007");
    const char* gesamt[] = {"330,00  ", "1.320,00  ", "1.320,00  ", "1.320,00  ", "990,00  "};
    for (int r = 3; r <= 7; ++r) {
        EXPECT_EQ(e.monat[size_t(r)], "110,00  ") << r;
        EXPECT_EQ(e.gesamt[size_t(r)], gesamt[r - 3]) << r;
    }
    EXPECT_TRUE(e.monat[2].empty());
    EXPECT_TRUE(e.monat[8].empty());
    EXPECT_EQ(e.ergebnis, "nach 2 Jahren für 4 Jahre");
    EXPECT_TRUE(e.zahlungsende);
    EXPECT_FALSE(e.monatsichtbar[13]);

    // Länder: the payment year runs November to October.
    Strukturwahl land = bund;
    land.dienst = 5;
    e = strukturberechnen(land, tabelle({{600, satz(strukturschluesselbilden(land), "2", " 4", "110")}}));
    EXPECT_EQ(e.jahr[1], "2006");
    EXPECT_EQ(e.jahr[3], "2008");
    // Two months remain in the first year and ten fall into the last, so the total is again 48
    // months.
    EXPECT_EQ(e.gesamt[3], "220,00  ");
    EXPECT_EQ(e.gesamt[7], "1.100,00  ");

    // East 92.5 % with the thousandths rule; halving before it.
    struct Ost {
        const char* betrag;
        int halbierung;
        int gebiet;
        const char* monat;
    } faelle[] = {{"110", 1, 1, "101,75  "}, {" 33", 1, 1, "30,53  "}, {" 55", 2, 0, "27,50  "}, {" 55", 2, 1, "25,44  "}};
    for (const Ost& f : faelle) {
        Strukturwahl w = bund;
        w.halbierung = f.halbierung;
        w.gebiet = f.gebiet;
        e = strukturberechnen(w, tabelle({{10, satz(k, "2", " 4", f.betrag)}}));
        EXPECT_EQ(e.monat[3], f.monat) << f.betrag;
    }

    // VKA East takes its own amount unscaled.
    Strukturwahl vka = bund;
    vka.dienst = 6;
    vka.gebiet = 1;
    // Scaling 110 would give 101.75; the 90 shows that the record's East field is used instead.
    e = strukturberechnen(vka, tabelle({{300, satz(strukturschluesselbilden(vka), "2", " 4", "110", "  ", "   ", " 90")}}));
    EXPECT_EQ(e.monat[3], "90,00  ");

    // Permanent: "dauerhaft" in row 16, twelve months, " dauernd".
    e = strukturberechnen(bund, tabelle({{10, satz(k, "2", "99", " 50")}}));
    EXPECT_EQ(e.jahr[16], "dauerhaft");
    EXPECT_TRUE(e.dauerhaftgelb);
    EXPECT_EQ(e.gesamt[16], "600,00  ");
    EXPECT_EQ(e.ergebnis, "nach 2 Jahren für  dauernd");
    EXPECT_TRUE(e.hoehergruppierung);
    EXPECT_FALSE(e.gesamtsichtbar[12]);

    // No duration: one row with the first year's months, everything visible.
    e = strukturberechnen(bund, tabelle({{10, satz(k, "1", " 0", " 50")}}));
    EXPECT_EQ(e.gesamt[2], "150,00  ");
    EXPECT_TRUE(e.monat[3].empty());
    EXPECT_EQ(e.ergebnis, "nach 1 Jahr für 0 Jahre");
    EXPECT_FALSE(e.zahlungsende);
    EXPECT_TRUE(e.monatsichtbar[16]);

    // A second period: TVöD 3/12/12/9, Länder 2/12/12/10, the years one lower.
    e = strukturberechnen(bund, tabelle({{10, satz(k, "2", " 4", "110", " 3", " 40")}}));
    const char* folge[] = {"120,00  ", "480,00  ", "480,00  ", "360,00  "};
    for (int r = 8; r <= 11; ++r) {
        // Row 8 shows 2011, the same year as row 7, because the second period starts in the
        // October after the first one ends in September. Later rows therefore run one year behind
        // the plain row count.
        EXPECT_EQ(e.jahr[size_t(r)], std::to_string(2003 + r));
        EXPECT_EQ(e.gesamt[size_t(r)], folge[r - 8]) << r;
    }
    // The text adds up both periods, 4 + 3 years.
    EXPECT_EQ(e.ergebnis, "nach 2 Jahren für 7 Jahre");
    e = strukturberechnen(land, tabelle({{600, satz(strukturschluesselbilden(land), "2", " 4", "110", " 3", " 40")}}));
    EXPECT_EQ(e.jahr[8], "2012");
    EXPECT_EQ(e.gesamt[8], "80,00  ");
    EXPECT_EQ(e.gesamt[11], "400,00  ");

    // The last of two equal keys wins; the special records show the note.
    e = strukturberechnen(bund, tabelle({{10, satz(k, "2", " 4", "110")}, {20, satz(k, "2", " 4", "120")}}));
    EXPECT_EQ(e.fundsatz, 20);
    EXPECT_FALSE(e.ab2009);
    e = strukturberechnen(land, tabelle({{818, satz(strukturschluesselbilden(land), "2", " 4", "110")}}));
    EXPECT_TRUE(e.ab2009);

    // No match: empty rows, years 2005 to 2020 also for Länder.
    e = strukturberechnen(land, tabelle({}));
    // Records count from 1, so 0 can stand for no match.
    EXPECT_EQ(e.fundsatz, 0);
    EXPECT_EQ(e.jahr[1], "2005");
    EXPECT_EQ(e.ergebnis, "nach 0 Jahren für 0 Jahre");
    EXPECT_TRUE(e.monatsichtbar[16]);
}

TEST(Strukturausgleich, Beschriftungen) {
    // One object serves all the calls below, so each call must also replace labels and flags left
    // by the one before.
    Strukturoptionen o;
    strukturoptionenbilden(o, Strukturwahl{4, 0, 3, 0, 1, 1, 0, 0, 0});
    EXPECT_EQ(o.aufstieg[0], "ohne");
    EXPECT_EQ(o.aufstieg[1], "Ja");
    EXPECT_TRUE(o.aufstiegsichtbar[1]);
    EXPECT_FALSE(o.aufstiegsichtbar[2]);
    EXPECT_TRUE(o.stufesichtbar[13]);
    EXPECT_FALSE(o.stufesichtbar[14]);
    EXPECT_EQ(o.stufe[13], "ab 47. Lebensjahr");
    EXPECT_FALSE(o.vgruppesichtbar[9]);

    strukturoptionenbilden(o, Strukturwahl{5, 0, 3, 3, 1, 1, 0, 0, 0});
    EXPECT_EQ(o.aufstieg[12], "nach 15 Jahren");
    EXPECT_TRUE(o.aufstiegsichtbar[12]);
    EXPECT_TRUE(o.aufstiegsichtbar[11]);

    // Only the old pay group differs in effect here: with 12 the fifteenth step appears, which was
    // hidden for group 0.
    strukturoptionenbilden(o, Strukturwahl{4, 0, 3, 12, 1, 1, 0, 0, 0});
    EXPECT_EQ(o.stufe[14], "ab 49. Lebensjahr");
    EXPECT_TRUE(o.stufesichtbar[14]);

    strukturoptionenbilden(o, Strukturwahl{6, 0, 3, 4, 2, 1, 10, 0, 0});
    EXPECT_EQ(o.stufe[5], "Stufe 6 der VGr. III");
    EXPECT_EQ(o.stufe[13], "Stufe 6 der VGr. II");
    EXPECT_TRUE(o.stufesichtbar[13]);
    // An ordinary label is one higher than its index; index 5 has a label naming an old pay group
    // instead.
    EXPECT_EQ(o.stufe[4], "Stufe 5");

    strukturoptionenbilden(o, Strukturwahl{7, 0, 3, 3, 1, 1, 0, 0, 0});
    EXPECT_EQ(o.aufstieg[2], "IV=2J,V=4J,Va");
    EXPECT_TRUE(o.aufstieghoch[8]);
    EXPECT_TRUE(o.aufstiegsichtbar[10]);
    // Back from dienst 7 to 4: the tall mark set on option 8 must be cleared again.
    strukturoptionenbilden(o, Strukturwahl{4, 0, 3, 3, 1, 1, 0, 0, 0});
    EXPECT_EQ(o.aufstieg[8], "nach 8 Jahren");
    EXPECT_FALSE(o.aufstieghoch[8]);
}

// One row per case: the choice, and the options that must stand out (all others of the
// colouring's ranges must not).
TEST(Strukturausgleich, ZulaessigeOptionen) {
    // The three lists hold option indexes, not the numbers on the labels; name only identifies the
    // case in a failure message.
    struct Fall {
        const char* name;
        Strukturwahl w;
        std::vector<int> vgruppen, aufstiege, stufen;
    };
    // Pay groups are indexes too: 0 is 13Ü, and for dienst 7 index 10 is 7a. The two 12a cases
    // differ only in zuschlag, which alone decides whether anything stands out.
    const Fall faelle[] = {
        {"Bund ohne Ortszuschlag", {4, 0, 9, 7, 0, 1, 0, 0, 0}, {}, {}, {}},
        {"Bund Stufe 1, 3", {4, 0, 3, 16, 1, 1, 0, 0, 0}, {}, {}, {}},
        {"Bund Stufe 1, 9, IIa", {4, 0, 9, 3, 1, 1, 0, 0, 0}, {7, 10}, {}, {}},
        {"Bund Stufe 1, 12, I", {4, 0, 12, 0, 1, 1, 0, 0, 0}, {5}, {5, 6, 8, 10}, {4, 6, 7, 8, 9, 10, 11}},
        {"Bund Stufe 2, 13, IIa", {4, 0, 13, 3, 2, 1, 0, 0, 0}, {3}, {0}, {9, 10, 11}},
        {"Länder Stufe 1, 11, IIb", {5, 0, 11, 4, 1, 1, 0, 0, 0}, {4, 5, 6}, {0}, {5, 9, 10}},
        {"Länder Stufe 2, 11, III", {5, 0, 11, 5, 2, 1, 0, 0, 0}, {4, 5, 6}, {0}, {}},
        {"Länder Stufe 1, 13Ü", {5, 0, 0, 3, 1, 1, 0, 0, 0}, {3}, {11, 12}, {3, 4, 6, 7, 8, 9, 10, 11, 12}},
        {"VKA Stufe 1, 2, I", {6, 0, 1, 0, 1, 1, 0, 0, 0}, {16}, {2}, {4}},
        {"VKA Stufe 2, 10, IVb", {6, 0, 10, 6, 2, 1, 0, 0, 0}, {5, 6}, {2, 4, 5, 6, 8}, {3, 4, 6, 7, 8}},
        {"VKA Stufe 2, 12", {6, 0, 12, 4, 2, 1, 0, 0, 0}, {4}, {5, 6, 8, 10}, {3, 4, 5, 6, 7, 8, 9, 11, 12, 13}},
        {"KR Stufe 1, 12a", {7, 0, 1, 12, 1, 1, 0, 0, 0}, {}, {}, {}},
        {"KR Stufe 2, 12a", {7, 0, 1, 12, 2, 1, 0, 0, 0}, {12}, {5}, {5}},
        {"KR Stufe 2, 7a, IV", {7, 0, 10, 3, 2, 1, 0, 0, 0}, {3, 4}, {2, 4, 8, 10}, {2, 3, 4, 5, 6, 7}},
        {"KR Stufe 2, 9b, IX", {7, 0, 7, 9, 2, 1, 0, 0, 0}, {6, 7}, {}, {}},
    };
    for (const Fall& f : faelle) {
        const Strukturfarben c = strukturfarbenbilden(f.w);
        auto pruefen = [&](const auto& farben, const std::vector<int>& weiss, const char* was) {
            for (size_t i = 0; i < farben.size(); ++i) {
                const bool soll = std::find(weiss.begin(), weiss.end(), int(i)) != weiss.end();
                // An untouched option has neither colour, so it passes only if the case does not
                // list it.
                if (farben[i] == Optionsfarbe::unberuehrt) {
                    EXPECT_FALSE(soll) << f.name << " " << was << " " << i;
                    continue;
                }
                EXPECT_EQ(farben[i] == Optionsfarbe::weiss, soll) << f.name << " " << was << " " << i;
            }
        };
        pruefen(c.vgruppe, f.vgruppen, "Vgruppe");
        pruefen(c.aufstieg, f.aufstiege, "Aufstieg");
        pruefen(c.stufe, f.stufen, "SStufe");
        EXPECT_EQ(c.zuschlag[1], Optionsfarbe::weiss) << f.name;
    }
    // Greyed new pay groups by area; the hospitals whiten all seventeen.
    EXPECT_EQ(strukturfarbenbilden({4, 0, 3, 0, 1, 1, 0, 0, 0}).egruppe[0], Optionsfarbe::grau);
    EXPECT_EQ(strukturfarbenbilden({5, 0, 3, 0, 1, 1, 0, 0, 0}).egruppe[0], Optionsfarbe::weiss);
    EXPECT_EQ(strukturfarbenbilden({6, 0, 3, 0, 1, 1, 0, 0, 0}).egruppe[5], Optionsfarbe::weiss);
    EXPECT_EQ(strukturfarbenbilden({7, 0, 3, 0, 1, 1, 0, 0, 0}).egruppe[16], Optionsfarbe::weiss);
    // The VKA leaves the old pay groups it hides as they were.
    EXPECT_EQ(strukturfarbenbilden({6, 0, 3, 0, 1, 1, 0, 0, 0}).vgruppe[18], Optionsfarbe::unberuehrt);
    // Only Bund and Länder whiten the chosen region.
    EXPECT_EQ(strukturfarbenbilden({4, 1, 3, 0, 1, 1, 0, 0, 0}).gebiet[1], Optionsfarbe::weiss);
    EXPECT_EQ(strukturfarbenbilden({6, 1, 3, 0, 1, 1, 0, 0, 0}).gebiet[1], Optionsfarbe::unberuehrt);
}

TEST(Strukturbrief, BetragsfeldUndZeitraum) {
    // The trailing blanks are dropped and the amount is set right-aligned in eight characters, so
    // 87,50 gets three blanks in front.
    EXPECT_EQ(strukturbetragfeld("87,50  "), "   87,50 €");
    EXPECT_EQ(strukturbetragfeld("1.320,00  "), "1.320,00 €");
    EXPECT_EQ(strukturbetragfeld("12.345,00  "), "2.345,00 €");
    // The period follows from the ratio of total to monthly amount: 330 / 110 is three months,
    // hence October to December. For dienst 5 the partial years have two or ten months instead of
    // three or nine.
    EXPECT_EQ(strukturzeitraumtext(4, "110,00", "330,00"), "    (Okt. bis Dez.)");
    EXPECT_EQ(strukturzeitraumtext(6, "110,00", "990,00"), "    (Jan. bis Sept.)");
    EXPECT_EQ(strukturzeitraumtext(5, "110,00", "220,00"), "    (Nov. bis Dez.)");
    EXPECT_EQ(strukturzeitraumtext(5, "110,00", "1.100,00"), "    (Jan. bis Okt.)");
    // Twelve months make a full year and need no period text.
    EXPECT_EQ(strukturzeitraumtext(4, "110,00", "1.320,00"), "");
    // Zero amounts give no usable month count and must yield an empty text too.
    EXPECT_EQ(strukturzeitraumtext(4, ",00", ",00"), "");
}

}  // namespace
}  // namespace soldara
