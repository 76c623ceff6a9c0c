// Page 38 in the assembled program: four cases of March 2011, a civil servant, two employees (one
// left with five cents after a deduction) and one whose deduction takes the whole payout.

#include <gtest/gtest.h>

#include <string>

#include "calc/rechenstand.h"
#include "common/betrag.h"
#include "mainwindow/zeilen/beschriftungseditor.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Ueberweisungsliste : public test::Programmtest {
protected:
    void fallanlegen(int fall, const std::string& name, int schema, int32_t bleibt) {
        fallwaehlen(fall);
        zeilenwahl = 0;
        beschriftungseditoroeffnen();
        beschriftungspeichern(name);
        const test::Eingaben eingaben = [schema](int) {
            Fallkopf[2] = 5;
            Fallkopf[4] = static_cast<int16_t>(schema);
            Fallkopf[5] = 9;
            Fallkopf[7] = 3;
            Fallkopf[8] = 1;
        };
        fallerfassen(fall, eingaben);
        if (bleibt < 0) return;
        // The clerk withholds all but `bleibt` cents of the March payout on line 44.
        monatzeigen(3);
        const int32_t auszahlung = monatssatzvon(fall, 3).zeilen[45];
        Eingabespalte[44] = -(auszahlung - bleibt);
        aenderungscode = 0;
        monatberechnen();
        ASSERT_EQ(monatssatzvon(fall, 3).zeilen[45], bleibt) << name;
    }
    static std::string zelle(int zeile, int spalte) { return tablett().steuer("MSFlexGrid1").gitter().textmatrix(zeile, spalte); }
    static std::string betrag(int64_t cent) { return betragtextbilden(cent).text; }
};

TEST_F(Ueberweisungsliste, AbschnitteSummenUndFaelligkeit) {
    fallanlegen(1, "Anna", 12, -1);
    fallanlegen(2, "Bernd", 0, -1);
    fallanlegen(3, "Clara", 12, 5);
    fallanlegen(4, "Dieter", 12, 0);
    monatzeigen(3);
    const auto rechenspalte = Rechenspalte;
    const int32_t anna = monatssatzvon(1, 3).zeilen[45], bernd = monatssatzvon(2, 3).zeilen[45];
    ASSERT_GT(anna, 0);
    ASSERT_GT(bernd, 0);

    hauptdienste.tablettseitezeigen(38);
    Formular& t = tablett();
    EXPECT_EQ(t.steuer("zeile", 0).beschriftung(), "Überweisungsliste für den Monat MÄRZ 2011 in EURO");
    const Gitter& g = t.steuer("MSFlexGrid1").gitter();
    EXPECT_EQ(g.zeilen(), fallanzahl + 6);
    const std::vector<std::vector<std::string>> erwartet = {
        {"B E S O L D U N G", "", "", "", ""},
        {"Bernd", "", "", betrag(bernd), "1.3.2011"},
        {"Gesamtsumme für MÄRZ 2011", "", "", betrag(bernd), ""},
        {"", "", "", "", ""},
        {"E N T G E L T E", "", "", "", ""},
        {"Anna", "", "", betrag(anna), "MÄRZ"},
        {"Clara", "", "", "0,05", "MÄRZ"},
        {"Gesamtsumme für MÄRZ 2011", "", "", betrag(anna + 5), ""},
        {"", "", "", "", ""},
    };
    for (size_t z = 0; z < erwartet.size(); ++z)
        for (int s = 0; s < 5; ++s) EXPECT_EQ(zelle(static_cast<int>(z) + 1, s), erwartet[z][static_cast<size_t>(s)]) << z + 1 << "/" << s;
    // The other cases were read into buffers of the list's own.
    EXPECT_EQ(Rechenspalte, rechenspalte);

    t.steuer("SSCommand2").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
}

// A folder of one case, left with the name it got: that case is the folder's last record and is
// listed all the same.
TEST_F(Ueberweisungsliste, EinzigerFallDesOrdnersSteht) {
    fallerfassen(1, [](int) {
        Fallkopf[2] = 5;
        Fallkopf[4] = 12;
        Fallkopf[5] = 9;
        Fallkopf[7] = 3;
        Fallkopf[8] = 1;
    });
    monatzeigen(3);
    const int32_t auszahlung = monatssatzvon(1, 3).zeilen[45];
    ASSERT_GT(auszahlung, 0);
    hauptdienste.tablettseitezeigen(38);
    EXPECT_EQ(zelle(4, 0), "E N T G E L T E");
    EXPECT_EQ(zelle(5, 0), fallnamen[0]);
    EXPECT_EQ(zelle(5, 3), betrag(auszahlung));
    EXPECT_EQ(zelle(6, 3), betrag(auszahlung));
}

}  // namespace
}  // namespace soldara
