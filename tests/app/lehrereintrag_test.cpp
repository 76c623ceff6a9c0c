// Position 5 of the job titles of the schemes whose tables carry a teachers' deduction: the list
// names the deduction before it is chosen, and a deduction of nothing says why.

#include <gtest/gtest.h>

#include "calc/rechenstand.h"
#include "common/auswahllisten.h"
#include "mainwindow/zeilen/auswahlbox.h"
#include "mainwindow/zeilen/listenladen.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Lehrereintrag : public test::Programmtest {};

TEST_F(Lehrereintrag, PositionFuenfNenntDieKuerzungSchonInDerListe) {
    // A TVöD employee of group 5; the fixture's table row carries a teachers' deduction of 170,00.
    fallerfassen(1, [](int) {
        test::optionwaehlen(4, 12);
        test::optionwaehlen(5, 5);
    });
    monatzeigen(3);
    ASSERT_EQ(Fallkopf[4], 12);
    ASSERT_NE(Fallkopf[6], 4);
    ASSERT_EQ(tarifwerte[23], 17000);
    EXPECT_EQ(auswahleintrag(6, 4), "Lehrer (Tab.-Entgelt - 170,00 €)");
    EXPECT_EQ(auswahlboxbilden(6, 9000).hilfetext.find("keinen Betrag"), std::string::npos);

    // Chosen, line 06 shows the same name.
    test::optionwaehlen(6, 4);
    monatberechnen();
    monatzeigen(3);
    ASSERT_EQ(Fallkopf[6], 4);
    EXPECT_EQ(formular("form1").steuer("z", 6).beschriftung(), "Lehrer (Tab.-Entgelt - 170,00 €)");

    // A table without the deduction, or a typed pay, cuts nothing, and the entry and the help say so.
    tarifwerte[23] = 0;
    EXPECT_EQ(lehrereintrag(), "Lehrer (ohne Tabellenkürzung)");
    const std::string hilfe = auswahlboxbilden(6, 9000).hilfetext;
    EXPECT_NE(hilfe.find("keinen Betrag (0,00 €): Position 5\rkürzt derzeit nicht, ein in Zeile 08 eingegebenes Entgelt nie."),
              std::string::npos)
        << hilfe;

    // Other schemes keep their own position 5.
    test::optionwaehlen(4, 10);
    monatberechnen();
    monatzeigen(3);
    ASSERT_EQ(Fallkopf[4], 10);
    EXPECT_EQ(auswahleintrag(6, 4).find("Lehrer"), std::string::npos);
}

}  // namespace
}  // namespace soldara
