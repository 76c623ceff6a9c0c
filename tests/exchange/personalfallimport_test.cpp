// The reader of the import files: records and fields as the other system writes them, the cases
// the records go to, and the files that are refused whole.

#include "exchange/personalfallimport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace soldara {
namespace {

std::vector<Importsatz> lesen(std::string_view inhalt, int ab = 1, Importformat f = Importformat::ab2007) {
    return importdateilesen(inhalt, f, ab);
}

// The records of `inhalt` (each ended by a carriage return) with empty fields added up to the
// format's `felder`; what follows the last carriage return or a NUL stays as it is.
std::string voll(std::string_view inhalt, int felder = 87) {
    std::string text;
    int trenner = 0;
    size_t i = 0;
    for (; i < inhalt.size() && inhalt[i] != '\0'; ++i) {
        if (inhalt[i] == '\r') {
            text.append(size_t(std::max(0, felder - 1 - trenner)), ';');
            trenner = 0;
        } else if (inhalt[i] == ';') {
            ++trenner;
        }
        text += inhalt[i];
    }
    return text + std::string(inhalt.substr(i));
}

TEST(Importleser, FelderUndSatzenden) {
    struct Fall {
        std::string inhalt;
        size_t saetze;
        std::vector<std::string> felder0;  // the first fields of the first record
    };
    const Fall faelle[] = {
        {"0;a;;b\r", 1, {"0", "a", "0", "b"}},           // an empty field between separators reads 0
        {"0;38,5\r\n1;x\r\n", 2, {"0", "38.5"}},          // CR LF as CR, "," read as "."
        {"0;a\n0;7\r", 1, {"0", "a0", "7"}},              // a line feed alone ends nothing
        {std::string("0;a\r\0" "0;b\r", 9), 1, {"0", "a"}},  // NUL ends the file
        {"0;a\r\n", 1, {"0", "a"}},                       // a CR LF at the end ends the last record
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        const auto s = lesen(voll(f.inhalt));
        ASSERT_EQ(s.size(), f.saetze);
        ASSERT_EQ(s[0].felder.size(), 87u);
        EXPECT_EQ(std::vector<std::string>(s[0].felder.begin(), s[0].felder.begin() + std::ssize(f.felder0)), f.felder0);
        // A last empty field is not read.
        EXPECT_EQ(s[0].felder.back(), "");
    }
}

TEST(Importleser, FelderHinterDemFormatWerdenVerworfen) {
    std::string satz = "0";
    for (int f = 2; f <= 89; ++f) satz += ";" + std::to_string(f);
    EXPECT_EQ(lesen(satz + "\r")[0].felder.size(), 87u);
    EXPECT_EQ(lesen(satz + "\r", 1, Importformat::bis2006)[0].felder.size(), 84u);
}

TEST(Importleser, StartmonateOrdnenDieFaelleZu) {
    // January begins a case, a later month continues the case before it; a first record after
    // January begins the first case with a note; a later record with field 3 empty (read as 0)
    // continues the case too.
    const auto s = lesen(voll("5;a;1\r0;b;1\r5;b;1\r11;b;1\r0;c;1\r3;d\r"), 4);
    ASSERT_EQ(s.size(), 6u);
    const int faelle[] = {4, 5, 5, 5, 6, 6};
    for (size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i].fall, faelle[i]) << i;
    EXPECT_TRUE(s[0].ohnejanuar);
    EXPECT_FALSE(s[2].ohnejanuar);
    EXPECT_EQ(s[3].startmonat, 11);
}

TEST(Importleser, AbgelehnteDateienNennenZeileUndFeld) {
    struct Fall {
        std::string inhalt;
        int ab;
        const char* text;
    };
    auto mitfeld = [](int feld, const std::string& wert) {
        std::string s = "0";
        for (int f = 2; f <= feld; ++f) s += ";" + (f == feld ? wert : std::string("1"));
        return voll("0;a\r" + s + "\r");
    };
    const Fall faelle[] = {
        // Fields missing at the end of a record, an empty line, a file of the older format: the
        // case's other fields would be overwritten with nothing.
        {voll("0;a\r") + "0;Bernd\r", 1, "Zeile 2: Der Datensatz hat nur 2 Felder; ein Datensatz dieses Formats hat 87."},
        {voll("0;a\r") + "\r\n" + voll("0;b\r"), 1, "Zeile 2: Der Datensatz hat nur 1 Feld;"},
        {voll("0;a\r", 84), 1, "Zeile 1: Der Datensatz hat nur 84 Felder; ein Datensatz dieses Formats hat 87."},
        {"", 1, "beginnt nicht mit einer Ziffer"},
        {"x;a\r", 1, "beginnt nicht mit einer Ziffer"},
        {"0;a;1", 1, "Die Datei endet in Zeile 1, Feld 3 mitten in einem Datensatz"},
        {voll("0;a\r") + "0;b", 1, "Die Datei endet in Zeile 2, Feld 2 mitten in einem Datensatz"},
        {voll("0;a\r13;b\r"), 1, "Zeile 2, Feld 1 (Angabe des Startmonats): \"13\" ist kein Startmonat"},
        {voll("0;a\r-1;b\r"), 1, "Zeile 2, Feld 1 (Angabe des Startmonats): \"-1\""},
        {voll("0;a\r1x;b\r"), 1, "Zeile 2, Feld 1 (Angabe des Startmonats): \"1x\""},
        {voll("0;a\r") + "0" + std::string(199, ';') + "\r", 1, "Zeile 2: Der Datensatz hat mehr als 89 Felder (Feld 90)"},
        {voll("0;a\r0;\xc3\xa6\xe2\x80\xa2\xc2\xb0\xc3\xa6\xc2\xae\r"), 1, "Zeile 2, Feld 2 (PersonalNr#VertragsNr#/): Der Name"},
        {voll("0;a\r0;M\xc3\xbcller\r"), 1, "ist in UTF-8 geschrieben"},
        {mitfeld(82, "-20"), 1, "Zeile 2, Feld 82 (Teilzeit Wochenstundenzahl): \"-20\" ist negativ"},
        {mitfeld(84, "-0.5"), 1, "Zeile 2, Feld 84 (Arbeitstage Teilmonat): \"-0.5\" ist negativ"},
        {mitfeld(11, "2500,00"), 1, "Zeile 2, Feld 11 (Grundgehalt): \"2500.00\" ist kein Betrag in ganzen Cent"},
        {mitfeld(13, "1.234,56"), 1, "Zeile 2, Feld 13 (Ortszuschlag): \"1.234.56\""},
        {mitfeld(17, "99999999999"), 1, "Zeile 2, Feld 17 (VWL)"},
        {mitfeld(81, "99999"), 1, "Zeile 2, Feld 81 (reguläre Wochenstundenzahl): \"99999\" ist zu groß"},
        {mitfeld(81, "200.5"), 1, "\"200.5\" ist zu groß (höchstens 200)"},
        {mitfeld(82, "38.5.5"), 1, "Zeile 2, Feld 82 (Teilzeit Wochenstundenzahl): \"38.5.5\" ist keine Zahl."},
        {mitfeld(10, "3-"), 1, "Zeile 2, Feld 10 (Gehaltsstufe): \"3-\" ist keine ganze Zahl (Kennzahl)."},
        {voll("0;a\r0;b\r"), 10000, "mehr Personalfälle"},
        {std::string(importhoechstgroesse + 1, '0'), 1, "größer als 50 MB"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        try {
            lesen(f.inhalt, f.ab);
            ADD_FAILURE() << "nicht abgelehnt";
        } catch (const Importfehler& e) {
            EXPECT_NE(std::string(e.what()).find(f.text), std::string::npos) << e.what();
        }
    }
    // Hours keep their decimals, amounts are whole cents, a name with umlauts in Windows-1252 is a
    // name; the older format counts hours in hundredths.
    EXPECT_NO_THROW(lesen(mitfeld(81, "38,5") + mitfeld(11, "-250000") + voll("0;M\xfcller \xc4rger\r")));
    EXPECT_NO_THROW(lesen(mitfeld(81, "3850"), 1, Importformat::bis2006));
    // Codes may carry blanks and a sign (a negative one is corrected to 0 with a line in the log).
    EXPECT_NO_THROW(lesen(mitfeld(5, " 5 ") + mitfeld(10, "-1") + mitfeld(87, "1")));
}

}  // namespace
}  // namespace soldara
