#include "calc/jahressumme.h"

#include <gtest/gtest.h>

#include "rechenfall.h"
#include "testhilfe/monatsspeicher.h"

namespace soldara {
namespace {

TEST(Jahressumme, SummiertZwoelfMonateUndNimmtZeile25AusDemDezember) {
    test::rechenfallvorbereiten();
    test::Monatsspeicher speicher;
    for (int m = 1; m <= 12; ++m) {
        auto& monat = speicher.monate[m];
        monat.spalte[7] = 300000;
        monat.spalte[25] = 100 * m;
        monat.spalte[33] = -40000;
        monat.spalte[51] = 10000;
    }
    fallnummer = 1;
    jahressummebilden();
    EXPECT_EQ(Jahressummenspalte[7], 3600000);
    EXPECT_EQ(Jahressummenspalte[33], -480000);
    EXPECT_EQ(Jahressummenspalte[25], 1200);
    EXPECT_EQ(Jahressummenspalte[51], 0);
    EXPECT_EQ(Rechenspalte[7], 3600000);
    EXPECT_EQ(Fallkopf[20], 12);
    EXPECT_EQ(monatsnummer, 13);
    EXPECT_EQ(jahreszeilentext(7), "36.000,00+");
    EXPECT_EQ(jahreszeilentext(33), "4.800,00-");
    EXPECT_EQ(jahreszeilentext(25), "12,00");
    EXPECT_EQ(jahreszeilentext(28), "");
}

TEST(Jahressumme, LeeresJahrZeigtNullMitPlusMinus) {
    test::rechenfallvorbereiten();
    test::Monatsspeicher speicher;
    jahressummebilden();
    for (int n : {7, 22, 33, 45}) EXPECT_EQ(jahreszeilentext(n), "0,00±") << n;
}

TEST(Jahressumme, NettoOhneSonderzeilenNurOhneSonderregel) {
    test::rechenfallvorbereiten();
    std::string titel;
    rechendienste.hinweiszeigen = [&](const std::string&, const std::string& t) { titel = t; };
    Fallkopf[45] = 1;
    auszahlunghinweisen();
    EXPECT_EQ(Fallkopf[45], 1);
    EXPECT_EQ(titel, "");
    sonderregelcodes[3] = "011000";
    auszahlunghinweisen();
    EXPECT_EQ(Fallkopf[45], 0);
    EXPECT_EQ(titel, "Hinweis");
}

}  // namespace
}  // namespace soldara
