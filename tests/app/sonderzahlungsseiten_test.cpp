// The civil servants' special-payment pages in the assembled program: the employer's rules of the
// year (page 500) with their save and its refusals, and a case's special payment month by month
// (page 555) with its print.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "calc/jahreswerte.h"
#include "calc/parameterdateien.h"
#include "common/arbeitsstand.h"
#include "panel/parameterseiten.h"
#include "parameterseitenfixture.h"
#include "platform/drucker.h"
#include "platform/zahlformat.h"

namespace soldara {
namespace {

class Sonderzahlungsseiten : public test::Parameterseitentest {
protected:
    Sonderzahlungssatz gespeichert(int slot) const {
        const std::string inhalt = dateibytes("sonderzahlung.vee");
        const size_t anfang = (sonderzahlungssatznummer(arbeitsjahr, slot) - 1) * sonderzahlungssatzlaenge;
        std::array<std::byte, sonderzahlungssatzlaenge> roh{};
        if (inhalt.size() >= anfang + roh.size()) std::memcpy(roh.data(), inhalt.data() + anfang, roh.size());
        return sonderzahlungssatzdekodieren(roh);
    }
    std::string satzroh(int slot) const {
        const std::string inhalt = dateibytes("sonderzahlung.vee");
        return inhalt.substr((sonderzahlungssatznummer(arbeitsjahr, slot) - 1) * sonderzahlungssatzlaenge, sonderzahlungssatzlaenge);
    }
    // A stored value as the page shows it: seven significant digits, a decimal comma.
    static std::string gezeigt(float wert) {
        char puffer[32];
        std::snprintf(puffer, sizeof puffer, "%.7g", static_cast<double>(wert));
        std::string t = puffer;
        for (char& c : t)
            if (c == '.') c = ',';
        return t;
    }
    static std::string kaesten() {
        std::string t;
        for (int k = 1; k <= 10; ++k) t += feld("Kasten", k).beschriftung() + (k < 10 ? " " : "");
        return t;
    }
};

TEST_F(Sonderzahlungsseiten, VorgabenHessen2011) {
    Fallkopf[2] = 7;
    seiteoeffnen(500);
    EXPECT_EQ(feld("zeile", 0).beschriftung(), "Vorgaben für die Sonderzahlungen im Jahr 2011");
    EXPECT_EQ(feld("combo", 1).listenindex(), 7);
    EXPECT_EQ(zelle(6, 0), "A 2      (F2)");
    EXPECT_EQ(zelle(36, 0), "Anw.höh.");
    EXPECT_EQ(zelle(0, 1), "Zahlung mit den lfd. Bezügen");
    EXPECT_EQ(gitter().bildlaufleisten(), Gitter::leisten_keine);
    for (int z = 6; z <= 36; ++z) {
        EXPECT_EQ(zelle(z, 1), "5") << z;
        EXPECT_EQ(zelle(z, 3), "2,13") << z;
        EXPECT_EQ(zelle(z, 6), z <= 12 ? "161,17" : "0") << z;
    }
    EXPECT_EQ(kaesten(), "Ja Ja Nein Ja Ja Nein Ja Ja Nein Nein");
    EXPECT_EQ(feld("Check", 0).wert(), 0);
    EXPECT_EQ(feld("Check", 1).wert(), 0);
    EXPECT_EQ(gitter().zellhintergrund(6, 1), rgbfarbe(192, 255, 255));
    EXPECT_EQ(gitter().zellhintergrund(6, 9), rgbfarbe(192, 255, 192));
    EXPECT_EQ(gitter().zellhintergrund(7, 1), -1);
}

TEST_F(Sonderzahlungsseiten, VorgabenBearbeitenUndSpeichern) {
    Fallkopf[2] = 7;
    seiteoeffnen(500);
    const std::string vorher = satzroh(7);

    // Keys go to the end of the text: a point is typed as a comma; Enter moves down, from the last
    // row back to the first.
    zellegehen(6, 2);
    rueck(3);
    tippen(".5");
    EXPECT_EQ(zelle(6, 2), ",5");
    zellegehen(7, 4);
    rueck(3);
    tippen("2.5");
    EXPECT_EQ(zelle(7, 4), "2,5");
    zellegehen(8, 1);
    rueck(3);
    zellegehen(36, 12);
    tippen("\n");
    EXPECT_EQ(gitter().zeile(), 6);
    zellegehen(10, 5);
    tippen("7");
    EXPECT_EQ(zelle(10, 5), "");  // the separator column takes no keys
    EXPECT_EQ(satzroh(7), vorher) << "nichts gespeichert vor dem Knopf";

    // The switches and the December basis.
    klick("Kasten", 3);
    EXPECT_EQ(feld("Kasten", 3).beschriftung(), "Ja");
    klick("Kasten", 3);
    klick("Kasten", 3);
    feld("Check", 0).wertsetzen(1);
    klick("Check", 0);
    feld("Check", 1).wertsetzen(1);
    klick("Check", 1);
    EXPECT_EQ(feld("Check", 0).wert(), 0);
    EXPECT_EQ(feld("Check", 1).wert(), 0);
    feld("Check", 1).wertsetzen(1);
    klick("Check", 1);
    EXPECT_EQ(feld("Check", 1).wert(), 1);

    // A cell that is no number refuses the save and names where it is.
    zellegehen(9, 7);
    rueck(6);
    tippen(",,");
    dialogskript().antworten(Antwort::ok, "A 5      (F5)");
    klick("SSCommand4");
    EXPECT_EQ(satzroh(7), vorher);
    EXPECT_EQ(feld("SSCommand4").beschriftung(), "Änderungen speichern");
    ASSERT_FALSE(dialogskript().protokoll().empty());
    EXPECT_NE(dialogskript().protokoll().back().text.find("Spalte \"im Juli: Sonderbetrag je Kind EURO\""), std::string::npos)
        << dialogskript().protokoll().back().text;

    rueck(2);
    tippen("3");
    klick("SSCommand4");
    EXPECT_EQ(feld("SSCommand4").beschriftung(), "Änderungen wurden gespeichert.");
    const Sonderzahlungssatz s = gespeichert(7);
    EXPECT_FLOAT_EQ(s.laufendfamilienzuschlagprozent[2], 0.5f);
    EXPECT_FLOAT_EQ(s.laufendfestbetrag[3], 2.5f);
    EXPECT_FLOAT_EQ(s.laufendgehaltprozent[4], 0.0f);
    EXPECT_FLOAT_EQ(s.julikinderbetrag[5], 3.0f);
    EXPECT_EQ(zelle(8, 1), "0");
    EXPECT_EQ(s.teilzeitkuerzung[3], 1);
    EXPECT_EQ(s.bemessungsart[2], 1);
    EXPECT_EQ(s.bemessungsart[1], 0);
    EXPECT_FLOAT_EQ(s.laufendgehaltprozent[5], 5.0f);

    // "Drucken" does nothing; "Vorgabewerte" brings back the defaults of every employer.
    klick("SSCommand3");
    EXPECT_TRUE(drucker().aufzeichnung().auftraege().empty());
    listewaehlen(1, 0);
    klick("SSCommand4");
    const std::string geaendert0 = satzroh(0);
    klick("SSCommand2");
    EXPECT_EQ(gespeichert(7).laufendfamilienzuschlagprozent[2], sonderzahlungsvorgabe(2011, 7).laufendfamilienzuschlagprozent[2]);
    EXPECT_EQ(zelle(6, 1), gezeigt(sonderzahlungsvorgabe(2011, 0).laufendgehaltprozent[2]));
    EXPECT_EQ(gespeichert(7).julikinderbetrag[5], sonderzahlungsvorgabe(2011, 7).julikinderbetrag[5]);
}

TEST_F(Sonderzahlungsseiten, BundLiestUndSchreibtDenSatzDerBerechnung) {
    Fallkopf[2] = 3;
    seiteoeffnen(500);
    EXPECT_EQ(feld("combo", 1).listenindex(), 3);
    const Sonderzahlungssatz bund = gespeichert(17);
    EXPECT_EQ(zelle(6, 9), gezeigt(bund.dezembergehaltprozent[2]));
    zellegehen(6, 11);
    rueck(10);
    tippen("123");
    const std::string slot3 = satzroh(3);
    klick("SSCommand4");
    EXPECT_FLOAT_EQ(gespeichert(17).dezemberfestbetrag[2], 123.0f);
    EXPECT_EQ(satzroh(3), slot3);
    // Opened again, the page shows what was saved for the Federation.
    seiteoeffnen(500);
    EXPECT_EQ(zelle(6, 11), "123");
    // Another employer's entry is its own record.
    listewaehlen(1, 9);
    EXPECT_EQ(zelle(6, 11), gezeigt(gespeichert(9).dezemberfestbetrag[2]));
}

}  // namespace
}  // namespace soldara
