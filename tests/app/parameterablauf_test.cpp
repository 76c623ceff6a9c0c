// Walks of a pay clerk through the parameter pages of the assembled program: what is stored there
// reaches the calculation of the cases.

#include <gtest/gtest.h>

#include <string>

#include "calc/jahreswerte.h"
#include "common/arbeitsstand.h"
#include "panel/parameterseiten/parametergitter.h"
#include "parameterseitenfixture.h"

namespace soldara {
namespace {

class Parameterablauf : public test::Parameterseitentest {};

TEST_F(Parameterablauf, HessischerAnteilAendertDieJahressonderzahlungImNovember) {
    const test::Eingaben eingaben = [](int) {
        Fallkopf[2] = 7;
        Fallkopf[4] = 11;
        Fallkopf[5] = 5;
        Fallkopf[7] = 2;
        Fallkopf[18] = 1;              // the special payment is computed, not entered
        sonderzahlungsmerker[0] = -1;  // the table pay of line 7 counts for it
    };
    fallerfassen(1, eingaben);
    monatzeigen(11);
    const int32_t vorher = monatssatzvon(1, 11).zeilen[18];
    ASSERT_GT(vorher, 0);

    seiteoeffnen(117);
    ASSERT_EQ(feld("combo", 0).listenindex(), 14);  // TV-Hessen
    const std::string alt = zelle(6, 1);
    const double altanteil = std::stod(kommazupunkt(alt));
    ASSERT_GT(altanteil, 0);
    zellklick(6, 1);
    eingeben("45");
    EXPECT_EQ(zelle(6, 1), "45,0000");
    tablettschliessen();

    monatzeigen(11);
    const int32_t nachher = monatssatzvon(1, 11).zeilen[18];
    EXPECT_NEAR(nachher, vorher * 45.0 / altanteil, 1.0);
}

}  // namespace
}  // namespace soldara
