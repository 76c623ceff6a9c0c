// The spreadsheet file: cells made safe, rows counted as a spreadsheet counts them, names the
// file system cannot hold refused, and blocks appended so that every block's formulas still
// meet their rows when the whole file is read from its first cell.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "exchange/exportdatei.h"
#include "exchange/exportlayouts.h"
#include "platform/fenster.h"
#include "tabellenlesen.h"
#include "testhilfe/dateistoerung.h"
#include "testhilfe/fensterprobe.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

// A text starting with =, +, - or @ gets a leading apostrophe unless it is a complete German
// number, so "+12" stays while "-1.23" is marked: its point is not followed by three digits.
// Quoting comes second and encloses the apostrophe, as in "=a;b". Separators, quotes, CR and LF
// call for quotes; tab, vertical tab and form feed do not.
TEST(Exportfeld, FormelnWerdenTextUndTrennzeichenGequotet) {
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"Müller", "Müller"},
        {"1.234,56", "1.234,56"},
        {"-1.234,56", "-1.234,56"},
        {"+12", "+12"},
        {"=SUMME(A1:A9)", "'=SUMME(A1:A9)"},
        {"+ AG-Anteil", "'+ AG-Anteil"},
        {"@x", "'@x"},
        {"-", "'-"},
        {"-1.23", "'-1.23"},
        {"a;b", "\"a;b\""},
        {"Er sagte \"ja\"", "\"Er sagte \"\"ja\"\"\""},
        {"zwei\r\nZeilen", "\"zwei\r\nZeilen\""},
        {"=a;b", "\"'=a;b\""},
        // A spreadsheet skips a leading tab or carriage return and reads the formula behind it.
        {"\t=1+1", "'\t=1+1"},
        {"\r=1+1", "\"'\r=1+1\""},
        {"\t-5", "'\t-5"},
        {"\n=1+1", "\"'\n=1+1\""},
        {"\v=1+1", "'\v=1+1"},
        {"\f@SUMME(A1)", "'\f@SUMME(A1)"},
        {"\xC2\xA0+1", "'\xC2\xA0+1"},
        {"\xC2\xA0-A1", "'\xC2\xA0-A1"},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(exportfeld(ein), aus) << ein;
}

// A sign is optional, points must part groups of exactly three digits, and a comma needs digits on
// both sides. "1234.567" fails because four digits stand before its point. Blanks are not trimmed
// here, so " 12" is no number.
TEST(Exportfeld, DeutscheZahlen) {
    for (const char* ja : {"0", "12", "-3", "1.234", "12.345.678,90", "0,5", "+7,00"}) EXPECT_TRUE(deutschezahl(ja)) << ja;
    for (const char* nein : {"", "-", ",5", "1.23", "1.2345", "1234.567", "12,", "1,2,3", "12a", " 12"})
        EXPECT_FALSE(deutschezahl(nein)) << nein;
}

// An empty result means the name can be used; otherwise the result is non-empty. Umlauts, commas
// and inner blanks pass, but a leading dot, a blank-only name and control characters do not.
TEST(Exportdateiname, VerboteneNamen) {
    for (const char* gut : {"JAH_2011_Personalfall 1__am_10_12_26_um_15_21", "AN_MÄR_2011_Müller, Hans"})
        EXPECT_EQ(dateinamefehler(gut), "") << gut;
    // The last literal is split after \x01 because a hex escape takes in as many hex digits as
    // follow, and the b would become part of it.
    for (const char* schlecht : {"", "   ", ".versteckt", "a/b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b",
                                 "a\tb", "a\x01" "b"})
        EXPECT_NE(dateinamefehler(schlecht), "") << schlecht;
}

// CR LF counts once, a lone CR or LF also ends a row, and a last line without an ending still
// counts: "a\rb\nc" gives 3. A line break inside quotes belongs to its cell and adds no row.
TEST(Exportreihen, ZeilenendenWieEineTabellenkalkulation) {
    EXPECT_EQ(exportreihen(""), 0);
    EXPECT_EQ(exportreihen("a;\r\nb;\r\n"), 2);
    EXPECT_EQ(exportreihen("a;\r\n\r\n\r\n"), 3);
    EXPECT_EQ(exportreihen("a\rb\nc"), 3);
    EXPECT_EQ(exportreihen("\"zwei\r\nZeilen\";x\r\ny\r\n"), 2);
}

// A small table with a sum line: the rows of the sum must be those of its own block.
void summenblock(Exportblock& b, const std::vector<std::string>& werte) {
    exportkopf(b, 2011, "10.12.2026", "15:21:36");
    const int erste = b.nummer() + 1;
    for (const std::string& w : werte) b.zeile().rohzelle("Monat; \"x\"").zelle(w);
    const int letzte = b.nummer();
    b.zeile().zelle("Summe").formel("=summe(b" + std::to_string(b.reihe(erste)) + ":B" + std::to_string(b.reihe(letzte)) + ")");
    // These empty lines count as rows of the block and so shift whatever is appended next.
    b.leerzeilen(2);
}

TEST(Exportanhaengen, ZweiterBlockRechnetMitSeinenEigenenZeilen) {
    test::Tempordner ordner;
    const auto datei = ordner.pfad() / "Summen.csv";
    exportanhaengen(datei, [](Exportblock& b) { summenblock(b, {" 1.000,00", "2,50"}); });
    exportanhaengen(datei, [](Exportblock& b) { summenblock(b, {"10,00", "20,00", "30,00"}); });
    const std::string roh = test::dateiinhalt(datei);
    // Every line ends CR LF; no CR stands alone.
    for (size_t i = 0; i < roh.size(); ++i)
        if (roh[i] == '\r') {
            // If the CR were the last byte, index i + 1 would equal size(), where a std::string
            // yields a NUL, so the check fails without reading out of bounds.
            ASSERT_EQ(roh[i + 1], '\n') << i;
        }
    // Rows of the table count from 1 and columns from 0, so cell (4, 1) is B4. A negative row
    // count reports a failed read, with the reason in fehler.
    const test::Tabelle t = test::tabellelesen(datei);
    ASSERT_GE(t.zeilen, 0) << t.fehler;
    EXPECT_EQ(t.zelle(1, 0), "Import aus SOLDARA2011");
    EXPECT_EQ(t.zelle(2, 0), " am 10.12.2026 um 15:21:36 Uhr:");
    EXPECT_EQ(t.zelle(4, 0), "Monat; \"x\"");
    // Amounts as plain numbers: no thousands point and no blank a spreadsheet would read as text.
    EXPECT_EQ(t.zelle(4, 1), "1000,00");
    EXPECT_DOUBLE_EQ(t.formel(6, 1), 1002.5);
    // The second block begins after the first one's two empty lines.
    EXPECT_EQ(t.zelle(9, 0), "Import aus SOLDARA2011");
    EXPECT_DOUBLE_EQ(t.formel(15, 1), 60.0);
    // 8 rows of the first block plus 3 + 3 + 1 + 2 = 9 of the second; the closing empty lines are
    // counted too.
    EXPECT_EQ(t.zeilen, 17);
}

TEST(Exportanhaengen, FehlgeschlageneSchreibungLaesstDieAlteDateiStehen) {
    test::Tempordner ordner;
    const auto datei = ordner.pfad() / "Alt.csv";
    exportanhaengen(datei, [](Exportblock& b) { summenblock(b, {"1,00"}); });
    const std::string vorher = test::dateiinhalt(datei);
    // Failing the write and the rename in turn covers both steps at which the old file could be
    // lost. The disturbance lives for one round only, so the reads below run without it.
    for (Dateiaufruf art : {Dateiaufruf::schreiben, Dateiaufruf::umbenennen}) {
        test::Dateistoerung stoerung;
        stoerung.fehlerbei([art](Dateiaufruf a) { return a == art; }, 1);
        EXPECT_THROW(exportanhaengen(datei, [](Exportblock& b) { summenblock(b, {"2,00"}); }), Dateifehler);
    }
    EXPECT_EQ(test::dateiinhalt(datei), vorher);
    // A leftover of either failed attempt would show up here as a second name.
    for (const auto& e : std::filesystem::directory_iterator(ordner.pfad())) EXPECT_EQ(e.path().filename(), "Alt.csv");
}

TEST(Exportanhaengen, UmlauteInWindows1252) {
    test::Tempordner ordner;
    const auto datei = ordner.pfad() / "U.csv";
    exportanhaengen(datei, [](Exportblock& b) { b.zeile().zelle("Zuschläge"); });
    EXPECT_EQ(test::dateiinhalt(datei), "Zuschl\xe4ge;\r\n");
}

// Grids as the windows fill them, for the layouts' golden lines.
class Exportlayout : public test::Fensterprobe {
protected:
    void SetUp() override {
        // The override hides the base version, which has to be called explicitly to set up the
        // window environment before the form is registered.
        Fensterprobe::SetUp();
        formularanmelden("gitter", [](Formular& f) { f.anlegen(Steuerart::gitter, "MSFlexGrid1"); });
    }
    Gitter& gitter(int zeilen, int spalten) {
        Gitter& g = formular("gitter").steuer("MSFlexGrid1").gitter();
        g.zeilensetzen(zeilen);
        g.spaltensetzen(spalten);
        return g;
    }
    static std::vector<std::string> zeilen(const Exportblock& b) {
        std::vector<std::string> aus;
        const std::string t = b.text();
        size_t anfang = 0;
        while (anfang < t.size()) {
            const size_t ende = t.find("\r\n", anfang);
            aus.push_back(t.substr(anfang, ende - anfang));
            anfang = ende + 2;
        }
        return aus;
    }
};

// Grid row r lands in z[r + 5] up to row 37 and in z[r + 6] from row 40 on, because the heading
// between the two parts takes one line more.
TEST_F(Exportlayout, Jahresansicht45MitDifferenzenUndSummen) {
    Gitter& g = gitter(54, 5);
    for (int z = 0; z < 54; ++z)
        for (int s = 0; s < 5; ++s) g.textmatrixsetzen(z, s, "z" + std::to_string(z) + "s" + std::to_string(s));
    g.textmatrixsetzen(40, 0, "Bruttogehalt");
    // The leading "+ " and "  = " of the captions are dropped in the export, where they would
    // otherwise look like the start of a formula.
    g.textmatrixsetzen(41, 0, "+ AG-Anteil Krankenversicherung");
    g.textmatrixsetzen(52, 0, "  = SUMME ARBEITGEBERAUFWAND");
    // 100 rows are taken to precede this block, so z[8], its ninth line, must refer to row 109.
    Exportblock b(100);
    exportkopf(b, 2011, "10.12.2026", "15:21:36");
    jahresexport45(b, g, "Abrechnung");
    const auto z = zeilen(b);
    ASSERT_EQ(z.size(), 59u);
    EXPECT_EQ(z[3], "Abrechnung");
    EXPECT_EQ(z[8], "z3s0;z3s1;z3s2;z3s3;=B109-D109");
    EXPECT_EQ(z[22], "z17s0;=summe(B109:B121);=summe(C109:C121);=summe(D109:D121);=summe(E109:E121);");
    EXPECT_EQ(z[42], "z37s0;=B123+summe(B130:B141);=C123+summe(C130:C141);=D123+summe(D130:D141);=E123+summe(E130:E141);");
    EXPECT_EQ(z[44], "ARBEITGEBERAUFWAND:;");
    EXPECT_EQ(z[46], "Bruttogehalt;z40s1;z40s2;z40s3;=B147-D147");
    EXPECT_EQ(z[47], "AG-Anteil Krankenversicherung;z41s1;z41s2;z41s3;=B148-D148");
    EXPECT_EQ(z[58], "SUMME ARBEITGEBERAUFWAND;=summe(B146:B157);=summe(C146:C157);=summe(D146:D157);=summe(E146:E157);");
}

// Three header lines and a title precede the grid, giving 4 + 43 = 47 lines.
TEST_F(Exportlayout, Jahresansicht39EinzelnUndAkkumuliert) {
    Gitter& g = gitter(43, 11);
    for (bool einzeln : {true, false}) {
        Exportblock b;
        exportkopf(b, 2011, "d", "t");
        jahresexport39(b, g, "T", einzeln);
        const auto z = zeilen(b);
        ASSERT_EQ(z.size(), 47u);
        EXPECT_EQ(z[10], ";;;;=summe(B11:D11);;;;;=summe(E11:I11);;");
        // The second half starts from the first one's result: B34 takes over E11, and F34 then
        // sums B to E.
        EXPECT_EQ(z[33], ";=E11;;;;=summe(B34:E34);;;;=summe(F34:I34);;");
        // Single months are summed over the twelve rows 11 to 22, while accumulated figures
        // already contain the earlier months, so the last row, 22, is the total.
        EXPECT_EQ(z[23].substr(0, einzeln ? 17 : 16), einzeln ? ";=summe(b11:b22);" : ";=b22;=c22;=d22;");
        EXPECT_EQ(z[46].substr(0, einzeln ? 17 : 16), einzeln ? ";=summe(b34:b45);" : ";=b45;=c45;=d45;");
    }
}

TEST_F(Exportlayout, Jahresansicht40BeideMittelteileUndSummen) {
    Gitter& g = gitter(47, 14);
    std::vector<bool> teile;
    // Both middle parts share the same grid rows. The callback refills them before each is
    // written, so row 17 appears as "Gruppe" in z[6] and as "Steuerklasse" in z[33].
    auto mittelteil = [&](bool teila) {
        teile.push_back(teila);
        g.textmatrixsetzen(17, 0, teila ? "Steuerklasse" : "Gruppe");
    };
    Exportblock b;
    exportkopf(b, 2011, "d", "t");
    jahresexport4041(b, g, "T", 40, true, mittelteil);
    const auto z = zeilen(b);
    ASSERT_EQ(z.size(), 60u);
    // The export asks for part B (false) first and part A (true) second.
    EXPECT_EQ(teile, (std::vector<bool>{false, true}));
    // The middle parts: texts and rates with the year cell the window shows, amounts with a sum;
    // every row a caption, twelve months and a year cell.
    EXPECT_EQ(z[6], "Gruppe" + std::string(14, ';'));
    EXPECT_EQ(z[9], std::string(13, ';') + "=summe(B10:M10);") << "payment in kind of part B";
    EXPECT_EQ(z[13], std::string(14, ';')) << "cost centre";
    EXPECT_EQ(z[33], "Steuerklasse" + std::string(13, ';') + "=summe(B34:M34);") << "the amount of row 23's option";
    EXPECT_EQ(z[34], std::string(14, ';')) << "tax class";
    EXPECT_EQ(z[40], std::string(14, ';')) << "health-insurance rate";
    EXPECT_EQ(z[30].substr(0, 17), ";=summe(B17:B29);");
    EXPECT_EQ(z[59].substr(z[59].size() - 19), "=N31+summe(N42:N58)");
}

// Grid rows 21 to 24 land in z[27] to z[30]; the empty last row 25 adds no line.
TEST_F(Exportlayout, Summen205SchreibtJedenFallAufSeineZeile) {
    Gitter& g = gitter(26, 16);
    g.textmatrixsetzen(22, 1, "Fall 1");
    g.textmatrixsetzen(24, 1, "Fall 3");
    g.textmatrixsetzen(22, 2, "1,00");
    g.textmatrixsetzen(24, 2, "3,00");
    g.textmatrixsetzen(21, 1, "Kostenstelle 1");
    g.textmatrixsetzen(23, 0, ".");
    g.textmatrixsetzen(23, 1, "Kostenstelle 2");
    Exportblock b;
    exportkopf(b, 2011, "d", "t");
    summenexport205(b, g, "Jahressummen", true);
    const auto z = zeilen(b);
    ASSERT_EQ(z.size(), 31u);
    EXPECT_EQ(z[11], ";;;;;;;;;;=summe(c12:J12);;;=summe(k12:M12);;");
    EXPECT_EQ(z[22].substr(0, 19), ";;=summe(c10:c21);=");
    EXPECT_EQ(z[24], "davon");
    // Grid row 21 on its own line: the first block's name; a later name without the screen's
    // "."; names and empty rows carry no formula.
    EXPECT_EQ(z[27], ";Kostenstelle 1");
    // Column K sums C to J, and N then sums K to M, so N builds on the subtotal in its own row.
    EXPECT_EQ(z[28], ";Fall 1;1,00;;;;;;;;=summe(c29:J29);;;=summe(k29:M29);;");
    EXPECT_EQ(z[29], ";Kostenstelle 2");
    EXPECT_EQ(z[30], ";Fall 3;3,00;;;;;;;;=summe(c31:J31);;;=summe(k31:M31);;");
}

TEST_F(Exportlayout, Vergleich300UndAtz199) {
    Gitter& g = gitter(51, 15);
    g.textmatrixsetzen(0, 0, "Personalfall 1");
    Exportblock b;
    exportkopf(b, 2011, "d", "t");
    // The six texts are two column headings of three lines each: entries 0 and 3 share z[7],
    // entries 2 and 5 share z[9].
    vergleichsexport300(b, g, {"Ebene 1", "Januar", "  2011", "Ebene 1", "Juli", "  2011"});
    auto z = zeilen(b);
    ASSERT_EQ(z.size(), 69u);
    EXPECT_EQ(z[7], ";Ebene 1;Ebene 1;Differenz");
    EXPECT_EQ(z[9], ";  2011;  2011");
    EXPECT_EQ(z[28], ";;;=B29-C29;");
    EXPECT_EQ(z[51], ";;;=B52-C52;");

    Exportblock a;
    exportkopf(a, 2011, "d", "t");
    atzexport199(a, g, "Altersteilzeit", "Müller");
    z = zeilen(a);
    ASSERT_EQ(z.size(), 55u);
    // The name is padded to 35 characters, not bytes: "Müller" has 6 characters but 7 bytes in
    // UTF-8, and 29 blanks follow.
    EXPECT_EQ(z[5], ";Müller" + std::string(29, ' ') + ";;");
}

}  // namespace
}  // namespace soldara
