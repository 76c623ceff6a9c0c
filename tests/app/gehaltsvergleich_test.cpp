// The salary comparison (page 300) in the assembled program: the short labels, two stored months
// side by side with their differences, both views, and the working state left as it was.

#include <gtest/gtest.h>

#include <string>

#include "common/arbeitsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "panel/gehaltsvergleich.h"
#include "parameterseitenfixture.h"
#include "platform/zahlformat.h"

namespace soldara {
namespace {

class Gehaltsvergleich : public test::Parameterseitentest {
protected:
    void SetUp() override {
        Parameterseitentest::SetUp();
        fallerfassen(1, [](int monat) {
            Fallkopf[4] = 12;
            Fallkopf[5] = 8;
            Fallkopf[7] = 2;
            Eingabespalte[12] = monat == 3 ? 25000 : 0;
        });
        monatzeigen(3);
    }
    static std::string betrag(int64_t c) { return zahlformatieren(static_cast<double>(c) / 100.0, "###,##0.00") + " "; }
};

TEST_F(Gehaltsvergleich, ZweiMonateNebeneinanderOhneDenArbeitsstandZuAendern) {
    const int jahr = arbeitsjahr, ebene = arbeitsebene, monat = monatsnummer;
    const test::Ordnerinhalt vorher = test::ordnerinhalt(ordner.pfad());
    seiteoeffnen(300);
    EXPECT_EQ(zelle(0, 1), "A");
    EXPECT_EQ(zelle(2, 1), "TVöD-VKA");
    EXPECT_EQ(zelle(3, 1), "EGr. 7");
    EXPECT_EQ(zelle(4, 1), "3");
    EXPECT_EQ(zelle(22, 0), " BRUTTOGEHALT");
    const Monatssatz maerz = monatssatzvon(1, 3), januar = monatssatzvon(1, 1);
    EXPECT_EQ(zelle(22, 1), betrag(maerz.zeilen[20]));
    EXPECT_EQ(zelle(22, 2), betrag(januar.zeilen[20]));
    EXPECT_EQ(zelle(22, 3), betrag(int64_t{maerz.zeilen[20]} - januar.zeilen[20]));
    EXPECT_NE(zelle(22, 3), betrag(0));
    EXPECT_EQ(zelle(29, 6), betrag(maerz.zeilen[45]));
    EXPECT_EQ(zelle(7, 1), "");
    EXPECT_EQ(zelle(3, 8), "");

    // Side B on March as well: every amount difference is 0,00.
    listewaehlen(4, 2);
    for (int z : {8, 12, 22, 29}) EXPECT_EQ(zelle(z, 3), betrag(0)) << z;
    for (int z : {12, 27, 29}) EXPECT_EQ(zelle(z, 8), betrag(0)) << z;
    EXPECT_EQ(zelle(5, 3), "0,0000 ");

    // The employer's view reloads both sides with its own rows.
    klick("SSCommand3");
    EXPECT_EQ(feld("SSCommand3").beschriftung(), "Arbeitnehmer-Sicht");
    EXPECT_EQ(zelle(12, 5), " Bruttogehalt");
    EXPECT_EQ(zelle(12, 6), betrag(maerz.zeilen[22]));
    EXPECT_EQ(zelle(24, 6), betrag(0));
    EXPECT_EQ(zelle(13, 6), "");

    // The print in the employer's view: settings of both sides, only rows with an amount.
    klick("SSCommand2");
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1U);
    std::string text;
    for (const auto& seite : drucker().aufzeichnung().auftraege().at(0).seiten) text += seite.klartext();
    for (const char* teil : {"Gehaltsvergleich (AG-Sicht)", "Differenz", "BRUTTOGEHALT", " Dienstverhältnis",
                             "TVöD-VKA", "EGr. 7", " Steuerpflichtig", " AG-GESAMTAUFWAND"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    EXPECT_EQ(text.find(" Zulage 3"), std::string::npos) << "a row that is 0 on both sides";

    EXPECT_EQ(arbeitsjahr, jahr);
    EXPECT_EQ(arbeitsebene, ebene);
    EXPECT_EQ(monatsnummer, monat);
    klick("SSCommand4");
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad())).empty());
}

}  // namespace
}  // namespace soldara
