// The civil servants' top-up of part-time retirement in the assembled program: the settings of the
// master-data page decide the guaranteed share, in the month as on the top-up sheet.
#include <gtest/gtest.h>

#include <string>

#include "app/atzfall.h"
#include "calc/rechenstand.h"
#include "calculators/altersteilzeit/altersteilzeit.h"
#include "common/arbeitsstand.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "panel/tablett.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {
namespace {

class Atzbeamte : public test::Atzangestelltentest {
protected:
    // A civil servant of Land `land` in A 9, step 5, in the working phase by row 34 in March 2011.
    void erfassen(int land) { beamtenerfassen(34, 8, land); }

    // Page 23 as the clerk fills it: the part-time-retirement box ticked and, where the page asks
    // for it, the average net pay typed; then March shown again.
    void stammdateneingeben(const std::string& durchschnittsnetto) {
        hauptdienste.tablettseitezeigen(23);
        Formular& f = formular("Tablett");
        Steuerelement& kasten = f.steuer("Check", 0);
        if (kasten.wert() != 1) kasten.klicken();
        if (!durchschnittsnetto.empty()) {
            Steuerelement& netto = f.steuer("tdbnumber", 11);
            ASSERT_TRUE(netto.sichtbar());
            netto.fokussetzen();
            netto.tippen(durchschnittsnetto);
            f.steuer("tdbnumber", 1).fokussetzen();
        }
        f.entladen();
        monatzeigen(3);
    }

    static Festkomma vollzeitnetto() { return variantenzelle(2, 18); }
    static Festkomma garantiert() { return variantenzelle(2, 19); }
};

// Land 0 guarantees 83 % of the full-time net to a part-time retirement agreed before 2011, 80 %
// to a later one; the top-up of the month grows by the 3 % of the net, 100.98 EUR, and page 200
// shows the month's figure.
TEST_F(Atzbeamte, Land0VereinbartVor2011) {
    erfassen(0);
    const int32_t ohne = monatssatzvon(1, 3).zeilen[34];
    EXPECT_EQ(garantiert(), ganzcentrunden(vollzeitnetto() * 80 / 100));

    stammdateneingeben("");
    EXPECT_EQ(garantiert(), ganzcentrunden(vollzeitnetto() * 83 / 100));
    const int32_t mit = monatssatzvon(1, 3).zeilen[34];
    EXPECT_EQ(mit - ohne, 10098);

    befehlscode = 42;  // the row icon of line 42: the top-up sheet
    zeileniconauswerten();
    ASSERT_EQ(seitencode, 200);
    const Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    EXPECT_EQ(g.textmatrix(29, 1), "      davon 83 %");
    EXPECT_EQ(g.textmatrix(30, 4), zahlformatieren(mit / 100.0, "###,##0.00") + "   ");
}

// Land 1 from 2010: a phase begun after 2009 guarantees 80 % of the average net of the five years
// before, entered on the master-data page, instead of the fictitious full-time net. Here the net
// of the phase lies above 1,600.00: no top-up.
TEST_F(Atzbeamte, Land1FuenfjahresdurchschnittNetto) {
    erfassen(1);
    ASSERT_GT(monatssatzvon(1, 3).zeilen[34], 0);
    stammdateneingeben("2000");
    EXPECT_EQ(vollzeitnetto(), Festkomma::ausganzzahl(200000));
    EXPECT_EQ(garantiert(), Festkomma::ausganzzahl(160000));
    EXPECT_EQ(variantenzelle(4, 20), Festkomma{});
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[34], 0);
}

}  // namespace
}  // namespace soldara
