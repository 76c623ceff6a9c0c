// The levy overview in the assembled program: a case computed month by month, the window opened
// over it, what it shows and prints, and that the loaded month stays as it was.

#include <gtest/gtest.h>

#include "app/programmfixture.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "common/betrag.h"
#include "common/stammsatz.h"
#include "platform/zahlformat.h"
#include "panel/parameterseiten/umlagekassen.h"
#include "platform/drucker.h"

namespace soldara {
namespace {

// Computes case 1 with a given health fund and levy obligations, opens the levy window over March
// and compares what it shows with the stored March record. A helper fills the globals Fallkopf and
// stammsatz, has the case computed and leaves March loaded, so it has to run before a test reads a
// record or opens the window. One test goes through the row icon, prints, and then makes a print
// fail; the other shows the window directly for a different fund. Expected amounts are derived
// from the record and the rate table, so they move with the calculation.
class Umlagekassen : public test::Programmtest {
protected:
    // The obligation flags hold -1 for owed and 0 for not owed; `u2` changes the second one alone.
    // The month passed to the lambda is ignored, so the same inputs apply to whichever month it is
    // called for.
    void erfassen(int kasse, bool u2) {
        const test::Eingaben eingaben = [kasse, u2](int) {
            Fallkopf[4] = 12;
            Fallkopf[5] = 8;
            Fallkopf[7] = 3;
            Fallkopf[46] = static_cast<int16_t>(kasse);
            stammsatz.umlage1pflicht = -1;
            stammsatz.umlage2pflicht = u2 ? -1 : 0;
            stammsatz.umlage3pflicht = -1;
        };
        fallwaehlen(1);
        eingaben(3);
        fallerfassen(1, eingaben);
        monatzeigen(3);
    }
};

TEST_F(Umlagekassen, ZeigtDieGespeichertenMonateUndLaesstDenGeladenenMonatStehen) {
    erfassen(0, false);
    // Both are copies, not references: a window that wrote into the globals while reading other
    // months would differ from them below.
    const auto kopf = Fallkopf;
    const auto spalte = Rechenspalte;
    const Monatssatz maerz = monatssatzvon(1, 3);
    formular("form1").steuer("extra", 32).klicken();  // the row icon of row 32
    ASSERT_TRUE(formulargeladen("Umlagekassen"));
    Formular& f = formular("Umlagekassen");
    EXPECT_TRUE(f.sichtbar());
    EXPECT_EQ(Fallkopf, kopf);
    EXPECT_EQ(Rechenspalte, spalte);
    EXPECT_EQ(monatsnummer, 3);

    EXPECT_EQ(f.beschriftung(), "Umlagen nach dem Aufwendungsausgleichsgesetz im Jahr 2011");
    // U1 is owed and U2 is not, so only the first mark is set, the U2 grid is hidden and Label2
    // appears.
    EXPECT_EQ(f.steuer("Marke", 0).beschriftung(), "X");
    EXPECT_EQ(f.steuer("Marke", 1).beschriftung(), "");
    EXPECT_TRUE(f.steuer("Flex", 0).sichtbar());
    EXPECT_FALSE(f.steuer("Flex", 1).sichtbar());
    EXPECT_TRUE(f.steuer("Label2").sichtbar());
    const Gitter& u1 = f.steuer("Flex", 0).gitter();
    // Grid row 3 is March, the loaded month, and is therefore the yellow one; row 4 keeps the
    // grey.
    Betragtext basis = betragtextbilden(maerz.arbeitgeberblock[28]);
    EXPECT_EQ(u1.textmatrix(3, 0), basis.text + "  ");
    EXPECT_EQ(u1.zellhintergrund(3, 2), rgbfarbe(255, 255, 0));
    EXPECT_EQ(f.steuer("Flex", 3).gitter().zellhintergrund(3, 0), rgbfarbe(255, 255, 0));
    EXPECT_EQ(f.steuer("Flex", 3).gitter().zellhintergrund(4, 0), 0xE0E0E0);
    const Gitter& ins = f.steuer("Flex", 2).gitter();
    // The levy comes back in cents, hence the division by 100 before formatting; the two trailing
    // blanks are part of the cell text.
    EXPECT_EQ(ins.textmatrix(3, 2), zahlformatieren(insolvenzgeldumlageberechnen(maerz.arbeitgeberblock[34]) / 100.0, "##0.00") + "  ");
    EXPECT_EQ(f.steuer("SSCommand2").beschriftung(), "Umlagesätze aktualisieren");

    // Printed: U1 in full, U2 not owed, the letterhead date, rules before rows 1 and 13.
    drucker().aufzeichnung().leeren();
    f.steuer("Drucken").klicken();
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    const std::string seite = drucker().aufzeichnung().auftraege()[0].seiten.at(0).klartext();
    EXPECT_NE(seite.find("Es besteht keine Umlagepflicht"), std::string::npos);
    EXPECT_NE(seite.find("Umlage U1 Entgeltfortzahlung"), std::string::npos);
    EXPECT_EQ(seite.find("Insolvenzgeld"), std::string::npos);
    size_t regeln = 0;
    // The search resumes one character after each hit, so a rule counts once only if it is exactly
    // 67 underscores long; 68 would count as two.
    for (size_t p = seite.find(std::string(67, '_')); p != std::string::npos; p = seite.find(std::string(67, '_'), p + 1)) ++regeln;
    EXPECT_EQ(regeln, 2u);  // before month 1 and the year of the U1 table; the U2 table ends at its heading
    EXPECT_NE(seite.find(" 2011 "), std::string::npos);

    // A print that fails says so.
    drucker().aufzeichnung().fehlerbeimbeginn = "Kein Drucker eingerichtet.";
    dialogskript().antworten(Antwort::ok, "Kein Drucker");
    f.steuer("Drucken").klicken();
    // The print recorder is shared, so the simulated error has to be taken out again before
    // anything else prints.
    drucker().aufzeichnung().fehlerbeimbeginn.reset();
    EXPECT_EQ(dialogskript().offen(), 0u);

    f.tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("Umlagekassen"));
}

TEST_F(Umlagekassen, EingabesatzKassenLesenPosition32) {
    erfassen(35, true);
    Formular& f = formular("Umlagekassen");
    f.zeigen();
    // The caption counts positions from 1 and the rate table from 0, so "Pos. 33" is index 32
    // below.
    EXPECT_NE(f.steuer("SSCommand2").beschriftung().find("Pos. 33"), std::string::npos);
    const Gitter& u2 = f.steuer("Flex", 1).gitter();
    EXPECT_EQ(u2.textmatrix(1, 1), zahlformatieren(kvsatztabelle[2][0][32].alsdouble() / 100.0, "0.00") + "     ");
    f.steuer("Schließen").klicken();
    EXPECT_FALSE(formulargeladen("Umlagekassen"));
}

}  // namespace
}  // namespace soldara
