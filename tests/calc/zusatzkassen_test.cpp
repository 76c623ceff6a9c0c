// The fund values of a case month: a fund of the year's tables, and the case's own levy rate.
#include <gtest/gtest.h>

#include "calc/jahreswerte.h"
#include "calc/parameterdateien.h"
#include "calc/zusatzkassen.h"
#include "rechenfall.h"

namespace soldara {
namespace {

class Zusatzkassen : public ::testing::Test {
protected:
    void SetUp() override {
        test::rechenfallvorbereiten(2010, 2);
        for (int kasse = atverstekasse; kasse <= atvletztekasse; ++kasse)
            atvkassentabellen[static_cast<size_t>(kasse)] = atvkassenvorgabe(2010, kasse);
        Fallkopf[4] = 12;
    }
};

TEST_F(Zusatzkassen, FondsAusDerJahrestabelle) {
    Fallkopf[41] = 141;
    kassensaetzeladen(10);
    EXPECT_EQ(umlagesatz, Festkomma::ausganzzahl(6));
    EXPECT_EQ(arbeitnehmerumlagesatz, Festkomma::ausroh(4000));
    EXPECT_EQ(arbeitgeberumlagesatz, Festkomma::ausroh(56000));
    EXPECT_EQ(sanierungsgeldsatz, Festkomma::ausroh(25000));
    EXPECT_EQ(Fallkopf[25], 10);
    EXPECT_EQ(Eingabespalte[25], 600);
    EXPECT_EQ(Fallkopf[41], 40);
}

TEST_F(Zusatzkassen, AnteilscodeNachZeileUndFonds) {
    // A code of 0 stays 0 for a fund without an employee share, and its line 41 is cleared.
    Fallkopf[41] = 0;
    Rechenspalte[41] = -500;
    zeilenwahl = 0;
    kassensaetzeladen(8);  // 4.75 % levy, no employee share
    EXPECT_EQ(Fallkopf[41], 0);
    EXPECT_EQ(Rechenspalte[41], 0);
    // Entries by hand (401, 402) stay; fund 35 always ends with the Hamburg code.
    Fallkopf[41] = 402;
    kassensaetzeladen(10);
    EXPECT_EQ(Fallkopf[41], 402);
    kassensaetzeladen(35);
    EXPECT_EQ(Fallkopf[41], 403);
}

TEST_F(Zusatzkassen, OstKapitalanteil) {
    ostschalter = 1;
    Fallkopf[4] = 15;
    Fallkopf[5] = 5;
    kassensaetzeladen(6);
    EXPECT_EQ(arbeitnehmerumlagesatz, Festkomma{});
    EXPECT_EQ(kapitalbeitragssatzarbeitnehmer, Festkomma::ausganzzahl(4));
    Fallkopf[4] = 12;
    kassensaetzeladen(6);  // the fund's employee capital share of 2 % rises by 0.3
    EXPECT_EQ(kapitalbeitragssatzarbeitnehmer, Festkomma::ausroh(23000));
    EXPECT_EQ(arbeitnehmerumlagesatz, Festkomma{});
}

TEST_F(Zusatzkassen, EigenerUmlagesatz) {
    zvkeigenwerte.vorgabewerte[zvkvorgabebezugssatz] = Festkomma::ausroh(14100);
    Fallkopf[25] = 0;
    Rechenspalte[25] = 786;
    zusatzkasseabgleichen();
    // The employer bears the employee's 1.41 % and half of the rest: 4.635 %, so 3.225 % remain.
    EXPECT_EQ(umlagesatz, Festkomma::ausroh(78600));
    EXPECT_EQ(arbeitgeberumlagesatz, Festkomma::ausroh(46350));
    EXPECT_EQ(Fallkopf[41], 322);
    EXPECT_EQ(Eingabespalte[25], 786);

    Rechenspalte[25] = 0;
    zusatzkasseabgleichen();
    EXPECT_EQ(umlagesatz, Festkomma{});
    EXPECT_EQ(arbeitgeberumlagesatz, Festkomma{});
    EXPECT_EQ(Fallkopf[41], 0);

    // Civil servants: line 25 is the pension-allocation rate; no employee share.
    Fallkopf[4] = 0;
    Fallkopf[41] = 5;
    Rechenspalte[25] = 3000;
    zusatzkasseabgleichen();
    EXPECT_EQ(umlagesatz, Festkomma::ausganzzahl(30));
    EXPECT_EQ(Fallkopf[41], 0);
}

}  // namespace
}  // namespace soldara
