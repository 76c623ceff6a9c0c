// The part-time-retirement sheets 199 and 200 in the assembled program. Page 200 is opened by the
// row icon of line 42 and built by its own builder; the employees' sheet 199 is not part of this
// build, so the tests lay it out as its builder does (the percentage bar, the buttons, the grid)
// and run the panel's own branches on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/programmfixture.h"
#include "calculators/altersteilzeit/aufstockungsblatt.h"
#include "calc/jahreswerte.h"
#include "common/arbeitsstand.h"
#include "panel/atzseiten.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "storage/jahresvorgaben.h"

namespace soldara {
namespace {

class Atzseiten : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        gesichert = tablettdienste;
        tablettdienste.angestelltenblattzeigen = [this] { angestelltenblatt(); };
        // The program's own builder, counted.
        tablettdienste.beamtenblattzeigen = [this] {
            ++aufbauten;
            beamtenblattzeigen();
        };
        tablettdienste.internetseiteoeffnen = [this](const std::string& c, const std::string& p) { links.push_back(c + "/" + p); };
        formularanmelden("Progress", [this](Formular& f) { f.beiLaden([this](Formular&) { ansichten.push_back(gewaehlteansicht); }); });
    }
    void TearDown() override {
        tablettdienste = gesichert;
        Programmtest::TearDown();
    }

    // Page 199 as its builder lays it out: the percentage bar 69 to 100, eight buttons, the grid of
    // 51 rows with the gross lines in rows 8 to 20.
    void angestelltenblatt() {
        ++aufbauten;
        tablettleeren();
        Formular& f = tablett();
        Steuerelement& bar = poolfeldzeigen("ssScroll1", -1, 50, 50, 2000, 300);
        bar.grenzensetzen(69, 100);
        bar.wertsetzen(atzaufstockungangestellte);
        for (int k = 1; k <= 7; ++k) poolfeldzeigen("SSCommand" + std::to_string(k), -1, 50, 2100 + 1000 * k, 900, 300);
        Steuerelement& raster = poolfeldzeigen("MSFlexGrid1", -1, 400, 0, 12000, 7000);
        raster.gitter().zeilensetzen(51);
        raster.gitter().spaltensetzen(15);
        raster.gitter().festzeilensetzen(8);
        raster.gitter().textmatrixsetzen(0, 3, "Altersteilzeitgehalt mit Mindestnettogehalt von " +
                                                   std::to_string(atzaufstockungangestellte) + " %");
        f.zeigen();
        seitencode = 199;
    }
    // What a clerk enters: an employee (TV-L) or a civil servant in the working phase.
    void angestelltenfall() {
        fallerfassen(1, [](int) {
            Fallkopf[4] = 12;
            Fallkopf[22] = 2;
        });
        monatzeigen(3);
    }
    void beamtenfall(int schema, bool stichtag) {
        fallerfassen(1, [schema](int) {
            Fallkopf[2] = 5;
            Fallkopf[4] = static_cast<int16_t>(schema);
            Fallkopf[5] = 9;
            Fallkopf[7] = 5;
            test::optionwaehlen(34, 8);
        });
        monatzeigen(3);
        stammwerte.atzaltvereinbarung = stichtag ? -1 : 0;
    }
    void oeffnen(int seite) {
        if (seite == 199) {
            tablettleeren();
            angestelltenblatt();
        } else {
            befehlscode = 42;  // the row icon of line 42
            zeileniconauswerten();
        }
        aufbauten = 0;
    }
    Steuerelement& s(const char* name, int index = -1) { return tablett().steuer(name, index); }

    Tablettdienste gesichert;
    int aufbauten = 0;
    std::vector<std::string> links;
    std::vector<int> ansichten;
    int gewaehlteansicht = 0;  // the view the opener asked for
};

TEST_F(Atzseiten, Seite199ProzentKategorienUndSchliessen) {
    angestelltenfall();
    const int gespeichert = atzaufstockungangestellte;
    oeffnen(199);
    Steuerelement& bar = s("ssScroll1");
    for (int wert : {69, gespeichert}) {  // 68 and 69 and the value shown change nothing
        bar.wertsetzen(wert);
        EXPECT_EQ(atzaufstockungangestellte, gespeichert) << wert;
    }
    EXPECT_EQ(aufbauten, 0);
    bar.bildlaufziehen(90);
    EXPECT_EQ(atzaufstockungangestellte, 90);
    EXPECT_EQ(aufbauten, 1) << "the sheet is built again with the new percentage";
    EXPECT_EQ(tablett().steuer("MSFlexGrid1").gitter().textmatrix(0, 3), "Altersteilzeitgehalt mit Mindestnettogehalt von 90 %");

    // Row 12 is line 11: six clicks from "A" end at "a", the thirteenth is back at "A".
    Steuerelement& bru = formular("form1").steuer("bru", 11);
    atzmerker[4] = 0;
    for (int klick = 1; klick <= 13; ++klick) {
        s("MSFlexGrid1").zelleklicken(12, 1);
        if (klick == 6) {
            EXPECT_EQ(bru.beschriftung(), "a");
        }
    }
    EXPECT_EQ(bru.beschriftung(), "A");
    EXPECT_EQ(atzmerker[4], 0);
    EXPECT_FALSE(formular("form1").sichtbar()) << "the sheet alone stays on screen";
    s("MSFlexGrid1").zelleklicken(12, 1);
    EXPECT_EQ(monatssatzvon(1, 3).atzmerker[4], 1) << "the month is computed and saved with the new category";
    for (int zeile : {9, 18, 19}) {
        s("MSFlexGrid1").zelleklicken(zeile, 1);
        EXPECT_EQ(atzmerker[static_cast<size_t>(zeile - 8)], monatssatzvon(1, 3).atzmerker[static_cast<size_t>(zeile - 8)]);
    }
    EXPECT_TRUE(formulargeladen("Tablett"));
    formular("form1").sichtbarsetzen(true);
    formular("form1").aktivieren();
    EXPECT_TRUE(formulargeladen("Tablett")) << "the sheet stays open behind the main window";

    // "Schließen": the trial percentage goes, the stored one comes back, the month is computed.
    s("SSCommand4").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(seitencode, 0);
    EXPECT_EQ(atzaufstockungangestellte, gespeichert);
    EXPECT_EQ(atzaufstockungangestellte, jahresvorgabenpuffer.atzaufstockungangestellte + 70);
    EXPECT_TRUE(formular("form1").sichtbar());

    oeffnen(199);
    s("MSFlexGrid1").zelleklicken(21, 1);
    EXPECT_FALSE(formulargeladen("Tablett")) << "a click below the gross lines closes the sheet";
}

// The civil servant's sheet shows the top-up calculation of the loaded month: full-time cents in
// column B, shares in C, euros in D; Land 0 from 2011 guarantees 80 % by law and offers no bar.
TEST_F(Atzseiten, Seite200ZeigtDieAufstockung) {
    beamtenfall(2, false);
    oeffnen(200);
    ASSERT_TRUE(tablett().sichtbar());
    EXPECT_EQ(seitencode, 200);
    Gitter& g = s("MSFlexGrid1").gitter();
    EXPECT_EQ(g.zeilen(), 33);
    EXPECT_EQ(g.textmatrix(0, 1), "Berechnung des Aufstockungsbetrags bei Altersteilzeitarbeit");
    EXPECT_EQ(g.textmatrix(7, 0), "1");
    EXPECT_EQ(g.textmatrix(32, 0), "21");
    EXPECT_EQ(g.textmatrix(7, 1), formular("form1").steuer("z", 7).beschriftung());
    auto euro = [](double wert) { return zahlformatieren(wert, "###,##0.00") + "   "; };
    EXPECT_EQ(g.textmatrix(21, 2), euro(variantenzelle(2, 14).alsdouble() / 100));
    EXPECT_EQ(g.textmatrix(32, 4), euro(variantenzelle(4, 21).alsdouble()));
    EXPECT_EQ(g.textmatrix(30, 4), euro(Rechenspalte[34] / 100.0)) << "the top-up the month takes";
    EXPECT_EQ(g.textmatrix(7, 3), "50 % ");
    EXPECT_EQ(g.textmatrix(29, 1), "      davon 83 %");
    EXPECT_EQ(s("zeile", 3).beschriftung(), "50 %");
    EXPECT_TRUE(s("ssScroll1").sichtbar());
    EXPECT_EQ(euro(1234.5), "1.234,50   ");

    fallerfassen(1, [](int) {
        Fallkopf[2] = 0;
        Fallkopf[4] = 2;
        test::optionwaehlen(34, 8);
    });
    monatzeigen(3);
    oeffnen(200);
    EXPECT_FALSE(s("ssScroll1").sichtbar());
    EXPECT_EQ(s("MSFlexGrid1").gitter().textmatrix(29, 1), "      davon 80 %");
}

TEST_F(Atzseiten, Seite200GarantieUndTeilzeit) {
    beamtenfall(2, true);
    atzaufstockungbeamte = 83;
    atzteilzeitprozent = 70;
    oeffnen(200);
    EXPECT_EQ(atzteilzeitprozent, 70) << "the builder's own setting of the bar's range is not taken";
    Steuerelement& garantie = s("ssScroll1");
    garantie.bildlaufziehen(69);  // under the cut-off rule the bar goes to 80
    EXPECT_EQ(garantie.wert(), 80);
    EXPECT_EQ(atzaufstockungbeamte, 80);
    EXPECT_GE(aufbauten, 1);

    Steuerelement& teilzeit = s("ssScroll2");
    aufbauten = 0;
    teilzeit.bildlaufziehen(60);
    EXPECT_EQ(atzteilzeitprozent, 60);
    EXPECT_EQ(Rechenspalte[3], 6000000);
    const int32_t aufstockung60 = Rechenspalte[34];
    teilzeit.bildlaufziehen(100);  // dragging ignores 100, the release takes it
    EXPECT_EQ(atzteilzeitprozent, 100);
    EXPECT_EQ(Rechenspalte[3], 10000000);
    EXPECT_NE(Rechenspalte[34], aufstockung60) << "the top-up is computed again";
    EXPECT_EQ(aufbauten, 2);

    // The same move without the cut-off rule changes nothing.
    beamtenfall(6, false);
    atzaufstockungbeamte = 83;
    oeffnen(200);
    s("ssScroll1").bildlaufziehen(69);
    EXPECT_EQ(atzaufstockungbeamte, 83);
    EXPECT_EQ(aufbauten, 0);
}

TEST_F(Atzseiten, Seite200UebertraegtDenTeilzeitsatzInDenFall) {
    beamtenfall(2, false);
    oeffnen(200);
    EXPECT_FALSE(s("SSCommand1").sichtbar());
    // The sheet's own builder keeps this button hidden; the transfer waits for one that shows it.
    s("SSCommand1").sichtbarsetzen(true);
    Rechenspalte[3] = 6250000;  // 62.5 %, as the bars leave it
    s("SSCommand1").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(atzteilzeitprozent, 62) << "62.5 goes to the even neighbour";
    EXPECT_EQ(aenderungscode, 203);
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[3], 6200000) << "the month is computed with the whole percentage and saved";
}

// Help by pay scheme, the progression-proviso window in the view each button asks for (an open one
// is closed first), and the prints and the export through their owners' hooks.
TEST_F(Atzseiten, KnoepfeBeiderBlaetter) {
    beamtenfall(2, false);
    oeffnen(200);
    formular("form1").aktivieren();
    ASSERT_TRUE(formulargeladen("Tablett")) << "the sheet stays open behind the main window";
    s("SSCommand3").klicken();
    tablettdienste.progressfensterzeigen = [this](int ansicht) {
        gewaehlteansicht = ansicht;
        formular("Progress").zeigen();
    };
    s("SSCommand5").klicken();
    s("SSCommand5").klicken();
    drucker().aufzeichnung().leeren();
    s("SSCommand2").klicken();
    EXPECT_EQ(drucker().aufzeichnung().auftraege().size(), 1u) << "the top-up sheet is printed";
    s("SSCommand4").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_FALSE(formulargeladen("Progress")) << "closing the panel closes the window with it";

    angestelltenfall();
    oeffnen(199);
    s("SSCommand3").klicken();
    s("SSCommand6").klicken();
    s("SSCommand1").klicken();
    std::vector<std::string> gedruckt;
    tablettdienste.atzhinweisdrucken = [&] { gedruckt.push_back("Hinweis"); };
    tablettdienste.atzberechnungdrucken = [&] { gedruckt.push_back("Berechnung"); };
    tablettdienste.exportfensterzeigen = [&] { gedruckt.push_back("Export " + std::to_string(seitencode)); };
    for (const char* knopf : {"SSCommand2", "SSCommand5", "SSCommand7"}) s(knopf).klicken();

    EXPECT_EQ(links, (std::vector<std::string>{"000/altersteilzeitzuschlagsverordnung", "110/A/Altersteilzeit/Index"}));
    EXPECT_EQ(ansichten, (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(gedruckt, (std::vector<std::string>{"Hinweis", "Berechnung", "Export 199"}));
}

}  // namespace
}  // namespace soldara
