// The pages that explain a calculated case, built in the assembled program from months the
// program computed and stored: the annual tax adjustment, the part-time pay, the family
// allowance and the special-payment explanation.

#include <gtest/gtest.h>

#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "calc/sonderzahlung.h"
#include "common/betrag.h"
#include "mainwindow/hauptdienste.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "programmfixture.h"

namespace soldara {
namespace {

struct Person {
    int land = 7;
    int schema = 12;
    int gruppe = 8;
    int stufe = 3;
    int kirche = 1;  // row 36: 0 8 %, 1 9 %, 3 none
};

void person(const Person& p) {
    Fallkopf[2] = static_cast<int16_t>(p.land);
    Fallkopf[4] = static_cast<int16_t>(p.schema);
    Fallkopf[5] = static_cast<int16_t>(p.gruppe);
    Fallkopf[7] = static_cast<int16_t>(p.stufe);
    Fallkopf[25] = 39;
    Fallkopf[36] = static_cast<int16_t>(p.kirche);
    kvcodesetzen();
}

class Fallseitenbau : public test::Programmtest {
protected:
    static void seiteoeffnen(int seite) { hauptdienste.tablettseitezeigen(seite); }
    static Steuerelement& feld(const char* name, int index = -1) { return tablett().steuer(name, index); }
    static std::string euro(int64_t cent) { return (cent < 0 ? "-" : "") + betragtextbilden(cent).text; }
};

TEST_F(Fallseitenbau, JahresausgleichZeigtWasDerDezemberAbzieht) {
    // Bayern: a Land without a church-tax cap; the December adjustment refunds no year's church
    // tax.
    fallerfassen(1, [](int monat) {
        person({1, 12, 8, 3, 0});
        if (monat == 12) test::optionwaehlen(30, 0);  // "Mit LSt.J.Ausgl.d.AG i.Dez."
    });
    monatzeigen(12);
    ASSERT_EQ(Fallkopf[30], 0) << "December carries the employer's adjustment";
    seiteoeffnen(130);
    const Gitter& g = feld("MSFlexGrid1").gitter();
    const Monatssatz januar = monatssatzvon(1, 1), dezember = monatssatzvon(1, 12);
    EXPECT_EQ(g.textmatrix(0, 1), "St.pfl. Entgelt");
    EXPECT_EQ(g.textmatrix(1, 1), euro(januar.zeilen[27]));
    EXPECT_EQ(g.textmatrix(1, 3), euro(-int64_t{januar.zeilen[33]}));
    EXPECT_EQ(g.textmatrix(12, 1), euro(dezember.zeilen[27]));
    for (int s = 0; s < 3; ++s) {
        const int zeile = std::array{33, 35, 36}[static_cast<size_t>(s)];
        EXPECT_EQ(g.textmatrix(18, 3 + s), euro(-int64_t{dezember.zeilen[static_cast<size_t>(zeile)]})) << zeile;
    }
    EXPECT_GT(-dezember.zeilen[36], 0) << "December's church tax is no refund of the year's";
    EXPECT_EQ(g.textmatrix(17, 0).substr(0, 21), "Ki-Steuerkappung bei ");
    EXPECT_EQ(g.zellhintergrund(18, 5), 0x00FFFF);
    EXPECT_EQ(g.textmatrix(12, 0).substr(0, 8), "DEZEMBER");
}

TEST_F(Fallseitenbau, TeilzeitgehaltFolgtDerNeuberechnung) {
    fallwaehlen(1);
    monatzeigen(3);
    person({});
    Eingabespalte[1] = 1925000;  // 19.25 of 38.5 hours
    monatberechnen();
    ASSERT_FLOAT_EQ(teilzeitfaktor, 0.5f);
    seiteoeffnen(35);
    ASSERT_TRUE(tablett().sichtbar());
    EXPECT_EQ(feld("zeile", 0).beschriftung(), "T E I L Z E I T G E H A L T");
    ASSERT_EQ(teilzeitmerker[0], -1);
    EXPECT_EQ(feld("zeile", 7).beschriftung().substr(0, 11), "0,5       x");
    formatwert = static_cast<int32_t>(rundengerade(teilzeitbetraege[0]));
    betragformatieren();
    EXPECT_EQ(feld("Kasten", 7).beschriftung(), formatergebnis);
    EXPECT_EQ(feld("zeile", 21).beschriftung(), "TEILZEITGEHALT BRUTTO");
    const int32_t oben7 = formular("form1").steuer("z", 7).oben() + formular("form1").steuer("z", 7).behaelter()->oben();
    EXPECT_EQ(feld("zeile", 7).oben(), oben7) << "level with line 7 of the sheet";

    Eingabespalte[1] = 2887500;  // 28.875 hours
    monatberechnen();
    EXPECT_EQ(feld("zeile", 7).beschriftung().substr(0, 11), "0,75      x");
}

TEST_F(Fallseitenbau, GehaltsfaktorenEinesVollenMonats) {
    fallwaehlen(1);
    monatzeigen(3);
    person({});
    monatberechnen();
    ASSERT_FLOAT_EQ(tagefaktor, 1.0f);
    seiteoeffnen(147);
    EXPECT_EQ(feld("zeile", 0).beschriftung(), "Teilzeitgehalt    lt.Sp. B");
    for (int zeile = 7; zeile <= 19; ++zeile) {
        const size_t i = static_cast<size_t>(zeile - 7);
        EXPECT_EQ(feld("zeile", zeile).beschriftung(), atzmerker[i] == 1 ? "  x   1       " : "  x  1,0000 ") << zeile;
        formatwert = static_cast<int32_t>(rundengerade(monatsbetraege[i]));
        betragformatieren();
        EXPECT_EQ(feld("Kasten", zeile + 7).beschriftung(), formatergebnis) << zeile;
    }
    EXPECT_EQ(feld("Kasten", 1).beschriftung(), feld("Kasten", 14).beschriftung()) << "a full month pays what part time gives";
}

TEST_F(Fallseitenbau, FamilienzuschlagMarktDieEigenenTeileGelb) {
    struct Fall {
        int schema, familie, verheiratet;
        std::vector<int> gelb;
        const char* titel;
    };
    const Fall faelle[] = {{2, 1, 0, {1, 2, 3}, "Familienzuschlag"},
                           {2, 1, 1, {1, 2}, "Familienzuschlag"},
                           {2, 3, 0, {1, 2, 3, 5}, "Familienzuschlag"},
                           {2, 8, 0, {1, 4}, "Familienzuschlag"},
                           {30, 0, 0, {1}, "Ortszuschlag"}};
    fallwaehlen(1);
    for (const Fall& f : faelle) {
        monatzeigen(1);
        person({7, f.schema, 5, 3});
        Fallkopf[8] = static_cast<int16_t>(f.familie);
        Fallkopf[3] = static_cast<int16_t>(f.verheiratet);
        monatberechnen();
        seiteoeffnen(108);
        EXPECT_EQ(feld("zeile", 0).beschriftung(), f.titel);
        for (int i = 1; i <= 10; ++i) {
            const bool gelb = std::find(f.gelb.begin(), f.gelb.end(), i) != f.gelb.end();
            EXPECT_EQ(feld("Kasten", i).hintergrundfarbe() == rgbfarbe(255, 255, 192), gelb) << f.schema << "/" << f.familie << " panel " << i;
        }
        EXPECT_EQ(feld("Kasten", 10).beschriftung(), euro(Rechenspalte[8]));
        EXPECT_EQ(feld("Kasten", 2).beschriftung(), euro(rundengerade(Festkomma::ausganzzahl(tarifwerte[16]) / 2)));
        EXPECT_EQ(feld("Kasten", 14).beschriftung(), feld("Kasten", 18).beschriftung());
        tablettschliessen();
    }
}

TEST_F(Fallseitenbau, SonderzahlungMonatFuerMonat) {
    fallerfassen(1, [](int) {
        person({7, 11, 8, 3});
        Eingabespalte[1] = 1925000;
    });
    monatzeigen(3);
    seiteoeffnen(118);
    ASSERT_TRUE(tablett().sichtbar());
    EXPECT_EQ(Fallkopf[20], 10) << "the main window stands on November";
    EXPECT_EQ(feld("zeile", 0).beschriftung().substr(0, 25), "Jahressonderzahlung 2011 ");
    const Gitter& g = feld("MSFlexGrid1").gitter();
    EXPECT_EQ(g.textmatrix(0, 3), "Tatsächlich");
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(g.textmatrix(12, s), g.textmatrix(11, s)) << "December repeats November";
    EXPECT_EQ(g.textmatrix(17, 3), g.textmatrix(17, 2)) << "the paid column adds the children at the part-time factor";
    EXPECT_EQ(g.textmatrix(18, 0), "S U M M E ");
}

TEST_F(Fallseitenbau, SonderzahlungsvorgabenStattSeite118InVollerBreite) {
    // A civil servant's row 118 opens the annual-payment defaults, a table over the whole panel:
    // in the sheet half's narrow place its columns and buttons ran past the page.
    fallwaehlen(1);
    monatzeigen(1);
    Fallkopf[4] = 2;
    seiteoeffnen(118);
    ASSERT_EQ(seitencode, 500);
    const Tablettlage ganz = tablettlage(Platzierung::D);
    EXPECT_EQ(tablett().links(), ganz.links);
    EXPECT_EQ(tablett().breite(), ganz.breite);
}

}  // namespace
}  // namespace soldara
