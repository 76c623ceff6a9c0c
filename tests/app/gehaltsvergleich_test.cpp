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

TEST(Vergleichsbezeichnungen, GruppenStufenUndKlassen) {
    struct Fall {
        std::optional<std::string> (*holen)(int, int);
        int schema, index;
        std::optional<std::string> text;
    };
    const Fall faelle[] = {
        {gruppenbezeichnung, 0, 17, "A 13 kl.Z."}, {gruppenbezeichnung, 0, 11, "A 9 g.D."},
        {gruppenbezeichnung, 10, 0, "EGr. 15"},    {gruppenbezeichnung, 10, 14, "EGr. 1"},
        {gruppenbezeichnung, 10, 17, "EGr. Außertar."}, {gruppenbezeichnung, 11, 15, "EGr. Ä1"},
        {gruppenbezeichnung, 11, 22, "EGr. 2Ü"},   {gruppenbezeichnung, 8, 3, "F4"},
        {gruppenbezeichnung, 21, 9, "Arzt"},       {gruppenbezeichnung, 21, 10, "Arzt"},
        {gruppenbezeichnung, 25, 4, ""},           {gruppenbezeichnung, 13, 0, std::nullopt},
        {gruppenbezeichnung, 10, 18, std::nullopt}, {gruppenbezeichnung, 1, 10, "B 11"},
        {stufenbezeichnung, 28, 3, "ab 27. J."},   {stufenbezeichnung, 30, 3, "4"},
        {stufenbezeichnung, 37, 2, ""},            {stufenbezeichnung, 1, 7, "fest"},
        {stufenbezeichnung, 5, 2, "Grd.Betr."},    {stufenbezeichnung, 7, 0, std::nullopt},
        {stufenbezeichnung, 34, 3, std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.holen(f.schema, f.index), f.text) << f.schema << "/" << f.index;
    EXPECT_EQ(steuerklassenbezeichnung(34), "IV / 0");
    EXPECT_EQ(steuerklassenbezeichnung(46), "IV / 6");
    EXPECT_EQ(steuerklassenbezeichnung(9), "II / 0,5");
    EXPECT_EQ(steuerklassenbezeichnung(52), "NV-Besch.");
    EXPECT_EQ(steuerklassenbezeichnung(53), std::nullopt);
    EXPECT_EQ(kvsatzbezeichnung(0), " 10.0 %");
    EXPECT_EQ(kvsatzbezeichnung(9), " 10.4 %");
    EXPECT_EQ(kvsatzbezeichnung(123), "befreit");
    EXPECT_EQ(schemabezeichnung(7), "Diakonie");
    EXPECT_EQ(schemabezeichnung(38), std::nullopt);
}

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
