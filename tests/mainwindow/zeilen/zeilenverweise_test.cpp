// The line numbers the texts name: the table they take them from against the sheet's layout, and
// the texts of the option boxes and lists that name a line, each against the line the sheet shows.
#include "mainwindow/auswahlfixture.h"

#include "common/zeilenverweise.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/auswahlbox.h"
#include "mainwindow/zeilen/listenladen.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"

namespace soldara {
namespace {

using test::Auswahltest;

constexpr int fensterhoehe = 9000;

std::string zweistellig(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

TEST(Zeilenverweise, JederVerweisNenntDieZeileDieDasBlattZeigt) {
    for (const Zeilenverweis& z : zeilenverweise) {
        EXPECT_EQ(zweistellig(z.nummer), zeilennummertext(z.zeile)) << "Zeile " << z.zeile;
        EXPECT_EQ(zeilenverweis(z.verweis), zeilennummertext(z.zeile)) << "Zeile " << z.zeile;
    }
}

class Zeilenverweistexte : public Auswahltest {
protected:
    void SetUp() override {
        Auswahltest::SetUp();
        auswahllistenladen();
    }
};

// A text of a row's box by the case it is built for: what it must name, and what it named before
// (a line number the screen does not show, or an entry its list does not hold).
struct Boxtext {
    int schema, gruppe, land, jahr, zeile;
    bool hinweis;  // the box's note instead of its help text
    const char* enthaelt;
    const char* nicht;
};

constexpr Boxtext boxtexte[] = {
    // The step of a negotiated scheme follows the date of line 07 and the months of line 03.
    {12, 5, 1, 2011, 3, false, "Wenn in Zeile 07 ein Datum", "Zeile 6"},
    {12, 5, 1, 2011, 3, false, "die in Zeile 03 als Stufenverkürzung", "Zeile 7 "},
    {12, 5, 1, 2011, 3, false, "im rechten Zahlenfeld der Zeile 03", nullptr},
    // The office: its own line and the menu that renames the list.
    {25, 0, 1, 2011, 3, false, "Auswahlbox der Programmzeile 03.", "TEXTE"},
    {25, 0, 1, 2011, 3, false, "\"Start / Y08  Programmtexte anpassen\"", nullptr},
    {0, 5, 1, 2011, 5, false, "Grundgehalt(08), Familienzuschlag(09), Allg.Stellenzulage(10), Stundenvergütung(16)", "(17)"},
    // Pay order W knows no general post allowance.
    {3, 1, 1, 2011, 5, false, "Grundgehalt(08), Familienzuschlag(09), Stundenvergütung(16)", "Stellenzulage"},
    {0, 5, 1, 2011, 6, true, "Programmzeile 06.", "Programmzeile 5"},
    {12, 5, 1, 2011, 7, false, "Wenn Sie in Zeile 07\r", "Zeile 6"},
    {0, 5, 1, 2011, 8, false, "diese Zeile (09)", "(10)"},
    {0, 5, 1, 2011, 8, false, "Jahressonderzahlung (19) und der Steuerklasse (34)", "(35)"},
    // Negotiated pay has no protected allowances for children and no entries 02, 05 and 06 of
    // performance pay: their notes are not its.
    {25, 0, 1, 2011, 8, false, "", "Besitzstandszulage"},
    {25, 0, 1, 2011, 11, false, "", "02 Leistungszulage"},
    {12, 5, 1, 2011, 11, false, "02 Leistungszulage", nullptr},
    {12, 5, 1, 2011, 9, false, "ist die Zeile 10 für", "Zeile 9 "},
    {0, 5, 1, 2011, 10, false, "diese Zeile (11)", "(12)"},
    {12, 5, 1, 2011, 22, true, "Die Kürzung wird in Programmzeile 39 vorgenommen.", "37"},
    {0, 5, 1, 2011, 46, true, "AOK in Zeile 48 mit dem KV-Beitragssatz in Zeile 39", "Zeile 33"},
    {0, 5, 1, 2011, 46, true, "\"Abzüge / KV-Beiträge, Umlagen\"", "Vorgaben/"},
    {0, 5, 1, 2011, 25, false, "\"Abzüge / Pensionsumlage\"", "Vorgaben /"},
};

TEST_F(Zeilenverweistexte, BoxtexteNennenDieZeilenDesBlatts) {
    for (const Boxtext& t : boxtexte) {
        fall(t.schema, t.gruppe, t.land, 0, t.jahr);
        Fallkopf[25] = 1;  // a civil servant's pension allocation: the box of row 25 explains it
        datumsfeld = "01.04.2006";  // the step follows a date: the box of row 7 says where it stands
        auswahllistenladen();
        leistungslisteladen();
        const Auswahlbox b = auswahlboxbilden(t.zeile, fensterhoehe);
        const std::string& text = t.hinweis ? b.hinweistext : b.hilfetext;
        const std::string fall = "Schema " + std::to_string(t.schema) + ", Zeile " + std::to_string(t.zeile);
        EXPECT_NE(text.find(t.enthaelt), std::string::npos) << fall << ": " << text;
        if (t.nicht) {
            EXPECT_EQ(text.find(t.nicht), std::string::npos) << fall << ": " << text;
        }
    }
}

TEST_F(Zeilenverweistexte, ListenUndErklaerungenNennenDieZeilenDesBlatts) {
    fall(0, 5, 1, 0, 2011);
    auswahllistenladen();
    EXPECT_EQ(e(29, 0), "SV-Beiträge lt. Zeilen 38 bis 42");
    EXPECT_EQ(e(46, 35), "KV-Beitragssatz lt.Eing. in Z. 39");
    EXPECT_EQ(optionsfelderklaerung(50).value_or(""),
              "Wählt die Lohnsteuerklasse für die Berechnung der Steuern in Zeile 35, 36, 37. A68 öffnet die Auswahl der KFB");
    EXPECT_EQ(optionsfelderklaerung(46).value_or(""), "Wählt eine Krankenkassen und gibt deren KV-Beitragssatz in Zeile 39 vor.");
    EXPECT_NE(optionsfelderklaerung(5).value_or("").find("schlägt in Zeile 06 eine"), std::string::npos);
    Fallkopf[25] = 30;
    EXPECT_NE(optionsfelderklaerung(25).value_or("").find("im Menü \"Abzüge / VBL, ZVK, ATV\""), std::string::npos);
    // The explanation of row 52 carries the number of its own line.
    EXPECT_EQ(zeilenerklaerungtext(52).substr(0, 5), " a" + zeilennummertext(52) + ".");
}

}  // namespace
}  // namespace soldara
