// The pages around the case's steps and pension in the assembled program: the steps of the pay
// group with the marks around the case's step (page 111), the step calculator over the saved months
// (page 273), and the start of the pension payments (page 230).

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/falscheeingaben.h"
#include "calc/rechenstand.h"
#include "calc/stufenzahl.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/stammsatz.h"
#include "parameterseitenfixture.h"
#include "mainwindow/form1.h"
#include "storage/falldateien.h"
#include "testhilfe/gitterklick.h"

namespace soldara {
namespace {

class Stufenseiten : public test::Parameterseitentest {
protected:
    // Stored master record of case 1 of the working year and level.
    Stammsatz stammsatzgespeichert() const { return stammsatzvon(1); }
};

TEST_F(Stufenseiten, StufenMitMarkenUmDieStufeDesFalles) {
    const int32_t gruen = rgbfarbe(0, 255, 0), rot = rgbfarbe(255, 136, 136);
    struct Fall { int land, gruppe, stufe; };
    for (const Fall& f : {Fall{7, 9, 0}, Fall{7, 9, 4}, Fall{7, 9, -1}, Fall{3, 9, 2}}) {
        fallwaehlen(1);
        monatzeigen(3);
        Fallkopf[2] = static_cast<int16_t>(f.land);
        Fallkopf[4] = 0;
        Fallkopf[5] = static_cast<int16_t>(f.gruppe);
        const int n = f.land == 3 ? 8 : stufenzahlbestimmen();
        ASSERT_GT(n, 2);
        Fallkopf[7] = static_cast<int16_t>(f.stufe < 0 ? n - 1 : f.stufe);
        const int s = Fallkopf[7];
        seiteoeffnen(111);
        EXPECT_EQ(feld("zeile", 0).beschriftung(), "Abziehbare Stufen");
        int stufen = 0;
        for (int i = 1; i <= 15; ++i)
            if (feld("zeile", i).sichtbar()) ++stufen;
        EXPECT_EQ(stufen, n) << f.land;
        EXPECT_EQ(feld("zeile", n).oben(), 400 + 500 * n);
        EXPECT_EQ(feld("SSCommand1").links(), n > 9 ? 4000 : 600);
        // The amounts of the case's own row; each raise with its sign position.
        EXPECT_FALSE(feld("Kasten", 0).beschriftung().empty());
        EXPECT_EQ(feld("Kasten", 15).beschriftung().back(), ' ');
        EXPECT_FALSE(feld("Kasten", n + 14).sichtbar());
        int gruenemarken = 0, rotemarken = 0;
        for (int k = 15; k <= n + 13; ++k) {
            if (!feld("Kasten", k).sichtbar()) continue;
            if (feld("Kasten", k).hintergrundfarbe() == gruen) ++gruenemarken;
            if (feld("Kasten", k).hintergrundfarbe() == rot) ++rotemarken;
        }
        EXPECT_EQ(rotemarken, std::min(s, 3)) << s;
        EXPECT_EQ(gruenemarken, s == n - 1 ? 0 : s == n - 2 ? 1 : 2) << s;
    }
}

TEST_F(Stufenseiten, StufenrechnerLaesstDenGezeigtenMonatUnveraendert) {
    const test::Eingaben eingaben = [](int monat) {
        Fallkopf[4] = 12;
        Fallkopf[5] = 8;
        Fallkopf[1] = 0;
        // The case leaves in July: from then on the months have no date; May's is no date.
        datumsfeld = monat >= 7 ? "" : monat == 5 ? "31.02.2005" : "01.03.2005";
        Eingabespalte[53] = -12;
    };
    fallerfassen(1, eingaben);
    monatzeigen(3);
    const auto fallkopf = Fallkopf;
    const auto rechenspalte = Rechenspalte;
    const std::string datum = datumsfeld;
    seiteoeffnen(273);
    EXPECT_EQ(Fallkopf, fallkopf);
    EXPECT_EQ(Rechenspalte, rechenspalte);
    EXPECT_EQ(datumsfeld, datum);
    EXPECT_EQ(monatsnummer, 3);

    EXPECT_EQ(zelle(0, 1), "Jan.");
    EXPECT_EQ(zelle(3, 0), "Monate bis zum lfd. Monat");
    EXPECT_EQ(zelle(1, 1), "03.05");
    EXPECT_EQ(zelle(3, 1), "71");  // March 2005 to January 2011, both counted
    EXPECT_EQ(zelle(3, 4), "74");
    EXPECT_EQ(zelle(3, 5), "");    // the invalid date leaves May empty
    EXPECT_EQ(zelle(3, 6), "76");
    for (int h = 7; h <= 12; ++h) EXPECT_EQ(zelle(19, h), "") << h;
    // The running total adds the months shown.
    int64_t summe = 0;
    for (int h = 1; h <= 6; ++h) {
        if (zelle(18, h).empty()) continue;
        summe += std::stoll(zelle(18, h));
        EXPECT_EQ(zelle(19, h), std::to_string(summe)) << h;
    }
    EXPECT_EQ(variantenzelle(13, 3).ganzzahl(), summe);
}

TEST_F(Stufenseiten, VersorgungsbeginnZeigtOhneZuSpeichern) {
    fallwaehlen(1);
    monatzeigen(3);
    const std::string jahresdatei = test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 13));
    seiteoeffnen(230);
    EXPECT_EQ(test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 13)), jahresdatei) << "Öffnen speichert nichts";
    ASSERT_EQ(feld("combo", 0).eintraege().size(), 7u);
    EXPECT_EQ(feld("combo", 0).listenindex(), 0);
    EXPECT_EQ(feld("combo", 0).eintrag(0), "Beginn der Versorgung im Jahr 2005 oder vorher");

    feld("combo", 0).listenindexsetzen(6);
    EXPECT_EQ(feld("zeile", 4).beschriftung(), "Im Jahr 2011 besteht  ein Rechtsanspruch auf eine Sonderzahlung zur Versorgung von:");
    EXPECT_EQ(stammsatzgespeichert().rentenbeginnjahr, 2011);
    feld("combo", 0).listenindexsetzen(2);
    EXPECT_NE(feld("zeile", 4).beschriftung().find(" bestand "), std::string::npos);

    test::eingeben(feld("tdbnumber", 1), "1234,56");
    EXPECT_EQ(stammsatzgespeichert().rentenbetraege[0], 123456);

    dialogskript().antworten(Antwort::ok, "kein negativer Betrag");
    test::eingeben(feld("tdbnumber", 2), "-5");
    EXPECT_EQ(stammsatzgespeichert().rentenbetraege[1], 0);
    EXPECT_EQ(feld("tdbnumber", 2).wert(), 0);
}

// A federal civil servant's pension ("% Ruhegehalt von %") with pension payments on line 23 and no
// first monthly pension yet: every choice asks for it on page 230, until it is given there. With
// nothing on line 23 no choice asks.
TEST_F(Stufenseiten, JedeAuswahlFragtNachDemVersorgungsbeginn) {
    auto offen = [] { return formulargeladen("Tablett") && tablett().sichtbar() && seitencode == 230; };
    auto schliessen = [&] {
        klick("SSCommand1");
        ASSERT_FALSE(offen());
    };
    auto waehlen = [](int zeile, int eintrag) {
        Steuerelement& knopf = form1().steuer("z", zeile);
        knopf.klicken();
        ASSERT_TRUE(form1().steuer("Kcombo").sichtbar()) << zeile;
        test::gitterzeileklicken(form1().steuer("zgrid"), eintrag);
    };
    fallwaehlen(1);
    monatzeigen(1);
    test::optionboxwaehlen(2, 3);
    test::optionboxwaehlen(4, 0);
    test::optionboxwaehlen(5, 8);
    test::optionboxwaehlen(21, 3);
    test::optionboxwaehlen(23, 2);
    monatzeigen(3);
    ASSERT_EQ(Fallkopf[21], 3);
    ASSERT_EQ(stammsatzgespeichert().rentenbetraege[0], 0);

    waehlen(8, 1);
    EXPECT_FALSE(offen()) << "ohne Betrag in Zeile 23";

    test::blattfeldeingeben(23, "1500");
    ASSERT_EQ(Rechenspalte[23], 150000);
    ASSERT_TRUE(offen()) << "der Betrag fragt selbst";
    schliessen();

    for (int eintrag : {3, 1}) {
        waehlen(8, eintrag);
        EXPECT_TRUE(offen()) << eintrag;
        if (offen()) schliessen();
    }

    waehlen(8, 3);
    ASSERT_TRUE(offen());
    test::eingeben(feld("tdbnumber", 1), "2100");
    ASSERT_EQ(stammsatzgespeichert().rentenbetraege[0], 210000);
    schliessen();
    waehlen(8, 1);
    EXPECT_FALSE(offen()) << "der Betrag steht";
}

}  // namespace
}  // namespace soldara
