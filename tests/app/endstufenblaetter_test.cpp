// The end-step worksheets in the assembled program: reached from the icon of sheet row 10 by the
// case's pay scheme, the amount entered on the master-data page carried through the pay rises,
// the figure of the month marked, past pay tables read for the TV-L, and nothing written.

#include <gtest/gtest.h>

#include <string>

#include "common/arbeitsstand.h"
#include "common/tarifsatz.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "falscheeingaben.h"
#include "parameterseitenfixture.h"
#include "platform/zahlformat.h"

namespace soldara {
namespace {

const int32_t hellgelb = rgbfarbe(255, 255, 0);

class Endstufenblaetter : public test::Parameterseitentest {
protected:
    // A case of pay scheme `schema` in Land `land`, March of the working year shown.
    void fallanlegen(int schema, int land, int gruppe, int stufe) {
        const test::Eingaben eingaben = [=](int) {
            Fallkopf[2] = static_cast<int16_t>(land);
            Fallkopf[4] = static_cast<int16_t>(schema);
            Fallkopf[5] = static_cast<int16_t>(gruppe);
            Fallkopf[7] = static_cast<int16_t>(stufe);
            // Row 9 keeps the individual end-step increase: its icon leads to the worksheet.
            test::optionwaehlen(9, 1);
        };
        fallerfassen(1, eingaben);
        monatzeigen(3);
    }
    // The user keeps the end-step increase on the master-data page and closes it.
    static void endstufenbetragerfassen(double euro) {
        seiteoeffnen(23);
        test::eingeben(feld("tdbnumber", 4), zahlformatieren(euro, "0.00").c_str());
        klick("SSCommand1");
    }
    static void zeilenicon(int n) { formular("form1").steuer("extra", n).klicken(); }
    static bool gelb(int z, int s) { return gitter().zellhintergrund(z, s) == hellgelb; }
    // The marked cells below the starting row.
    static std::vector<std::pair<int, int>> markiert() {
        std::vector<std::pair<int, int>> zellen;
        for (int z = 4; z < gitter().zeilen(); ++z)
            for (int s = 0; s < gitter().spalten(); ++s)
                if (gelb(z, s)) zellen.emplace_back(z, s);
        return zellen;
    }
    // A past pay table holding the case's row with `betraege` at the given elements.
    void alttabelleschreiben(const char* name, std::initializer_list<std::pair<int, int32_t>> betraege) {
        const int32_t nummer = tarifsatznummerermitteln();
        ASSERT_GT(nummer, 0);
        Tarifsatz satz;
        for (auto [element, cent] : betraege) satz.betraege[static_cast<size_t>(element)] = cent;
        Satzdatei datei(ordner.pfad() / "Tarife" / name, tarifsatzlaenge);
        datei.schreiben(static_cast<size_t>(nummer), tarifsatzkodieren(satz));
        tarifstandmerken();  // the test stands for this program here
    }
};

TEST_F(Endstufenblaetter, BundKetteAusDenStammdatenMitDemGueltigenBetrag) {
    fallanlegen(10, 7, 8, 5);
    endstufenbetragerfassen(100.00);
    const test::Ordnerinhalt vorher = test::ordnerinhalt(ordner.pfad());

    zeilenicon(10);
    ASSERT_EQ(seitencode, 400);
    ASSERT_TRUE(tablett().sichtbar());
    EXPECT_EQ(feld("zeile", 0).beschriftung(), "Anpassung der individuellen Endstufenerhöhung nach § 6 Abs. 3 TVÜ-Bund");
    EXPECT_EQ(zelle(0, 2), "Anpassungsgrund");
    EXPECT_EQ(zelle(3, 2).substr(0, 27), "Individuelle Endstufenerhö");
    const std::pair<int, int> zellen[] = {{3, 4}, {4, 4}, {4, 6}, {5, 5}, {6, 6}, {7, 4}, {7, 5}, {7, 6}};
    const char* werte[] = {"100,00", "103,10", "103,10", "111,46", "111,46", "105,99", "114,58", "114,58"};
    for (size_t i = 0; i < std::size(zellen); ++i) EXPECT_EQ(zelle(zellen[i].first, zellen[i].second), werte[i]) << i;
    EXPECT_EQ(zelle(5, 4), "");
    EXPECT_EQ(zelle(7, 3), "1,028");
    // A West case in 2011: the federal rise of 2009 is the amount in force.
    EXPECT_TRUE(gelb(3, 0));
    EXPECT_EQ(markiert(), (std::vector<std::pair<int, int>>{{7, 4}}));

    // There is no print of the worksheet; the button says so.
    dialogskript().antworten(Antwort::ok, "kein Ausdruck vorgesehen");
    klick("SSCommand1");
    EXPECT_EQ(dialogskript().offen(), 0U);
    EXPECT_EQ(drucker().aufzeichnung().auftraege().size(), 0U);

    klick("SSCommand2");
    EXPECT_FALSE(formulargeladen("Tablett") && tablett().sichtbar());
    EXPECT_TRUE(formular("form1").steuer("SSPanel1").sichtbar());
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad())).empty());
}

TEST_F(Endstufenblaetter, ZeilenIconNachTarifgebiet) {
    struct Fall {
        int schema, land, gruppe;
        int seite;
        std::pair<int, int> gueltig;
    };
    // VKA in the East up to EG 9 (2011): the rise of 2009 on the East's own chain.
    const Fall faelle[] = {{12, 8, 8, 402, {9, 5}}, {17, 7, 2, 402, {9, 4}}, {12, 8, 2, 402, {10, 6}}};
    for (const Fall& f : faelle) {
        fallanlegen(f.schema, f.land, f.gruppe, 3);
        zeilenicon(10);
        ASSERT_EQ(seitencode, f.seite) << f.schema;
        EXPECT_EQ(markiert(), (std::vector<std::pair<int, int>>{f.gueltig})) << f.schema << " " << f.land;
        klick("SSCommand2");
    }
    // Other pay schemes have no such worksheet: the icon opens nothing.
    seitencode = 0;
    fallanlegen(0, 7, 8, 3);
    zeilenicon(10);
    EXPECT_EQ(seitencode, 0);
}

TEST_F(Endstufenblaetter, TvlOstAbEg10LiestDieAltenTabellen) {
    fallanlegen(11, 8, 5, 3);
    ASSERT_EQ(ostgebiet, 1);
    endstufenbetragerfassen(50.00);
    alttabelleschreiben("20081.ttt", {{5, 410000}, {3, 1}});
    alttabelleschreiben("20085.ttt", {{3, 430000}, {5, 2}});
    zeilenicon(10);
    ASSERT_EQ(seitencode, 401);
    EXPECT_EQ(zelle(3, 9), "4100,00");
    EXPECT_EQ(zelle(3, 11), "4150,00");
    EXPECT_EQ(zelle(17, 11), "4270,35");
    EXPECT_EQ(zelle(18, 9), "4300,00");
    EXPECT_EQ(zelle(18, 11), "4275,00");
    EXPECT_EQ(zelle(19, 10), "-25,00");
    EXPECT_EQ(zelle(31, 10), "-27,00");
    // Only the view of the East from EG 10 is left to see.
    for (int s = 3; s <= 8; ++s) EXPECT_EQ(gitter().spaltenbreite(s), 0) << s;
    EXPECT_GT(gitter().spaltenbreite(9), 0);
    for (int z : {9, 16, 21}) EXPECT_EQ(gitter().zeilenhoehe(z), 0) << z;
    EXPECT_GT(gitter().zeilenhoehe(31), 0);
    // 2011 has no rise of this chain: only the starting row is marked.
    EXPECT_TRUE(markiert().empty());
    EXPECT_EQ(zelle(1, 9), "O S T  ab EG 10");
    EXPECT_TRUE(feld("zeile", 1).sichtbar());
    klick("SSCommand2");

    // A West case whose December 2007 table is not there: the cells say so and nothing is
    // computed from them; the top-up of the stored amount still shows.
    fallanlegen(11, 7, 8, 3);
    zeilenicon(10);
    ASSERT_EQ(seitencode, 401);
    EXPECT_EQ(zelle(3, 3), "Tabelle fehlt");
    EXPECT_EQ(zelle(23, 4), "Tabelle fehlt");
    EXPECT_EQ(zelle(3, 4), "50,00");
    EXPECT_EQ(zelle(23, 1), "Angepasste Aufstockung (Sp6 - Sp4)");
    EXPECT_EQ(markiert(), (std::vector<std::pair<int, int>>{{23, 4}}));
    EXPECT_FALSE(std::filesystem::exists(ordner.pfad() / "Tarife" / "200712.ttt"));
}

}  // namespace
}  // namespace soldara
