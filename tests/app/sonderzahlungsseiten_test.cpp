// The civil servants' special-payment pages in the assembled program: the employer's rules of the
// year (page 500) with their save and its refusals, and a case's special payment month by month
// (page 555) with its print.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calc/jahreswerte.h"
#include "calc/parameterdateien.h"
#include "common/arbeitsstand.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "parameterseitenfixture.h"
#include "platform/drucker.h"
#include "platform/zahlformat.h"
#include "common/satzkodierung.h"
#include "storage/einstellungen.h"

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
    klick("Check", 0);
    klick("Check", 1);
    EXPECT_EQ(feld("Check", 0).wert(), 0);
    EXPECT_EQ(feld("Check", 1).wert(), 0);
    klick("Check", 1);
    EXPECT_EQ(feld("Check", 1).wert(), 1);

    // A cell that is no number refuses the save, becomes the current cell and shows its stored value.
    zellegehen(9, 7);
    rueck(6);
    tippen(",,");
    dialogskript().antworten(Antwort::ok, "Bitte geben Sie eine Zahl ein.");
    klick("SSCommand4");
    EXPECT_EQ(satzroh(7), vorher);
    EXPECT_EQ(feld("SSCommand4").beschriftung(), "Änderungen speichern");
    EXPECT_EQ(zelle(9, 7), "0");
    EXPECT_EQ(gitter().zeile(), 9);
    EXPECT_EQ(gitter().spalte(), 7);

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

namespace soldara {
namespace {

class Sonderzahlungsmonate : public test::Parameterseitentest {
protected:
    // A civil servant in pay scheme A of a Land, every month of the year computed and saved.
    void beamtererfassen(int land) {
        const test::Eingaben eingaben = [land](int) {
            Fallkopf[2] = static_cast<int16_t>(land);
            Fallkopf[4] = 0;
            Fallkopf[5] = 7;
            Fallkopf[7] = 3;
        };
        fallerfassen(1, eingaben);
        monatzeigen(11);
    }
    static std::string euro(Festkomma cent) { return "   " + zahlformatieren(cent.alsdouble() / 100.0, "###,##0.00"); }
};

TEST_F(Sonderzahlungsmonate, TabelleDesFallesUndSummenzeile) {
    beamtererfassen(7);
    seiteoeffnen(555);
    EXPECT_EQ(feld("combo", 1).listenindex(), 7);
    EXPECT_EQ(feld("combo", 2).eintrag(feld("combo", 2).listenindex()), "bei Vollzeit");
    EXPECT_EQ(feld("zeile", 0).beschriftung().rfind("Sonderzahlungen für ", 0), 0u);
    EXPECT_NE(feld("zeile", 0).beschriftung().find(" im Jahr 2011"), std::string::npos);
    EXPECT_EQ(zelle(10, 0), "Mai ");
    EXPECT_EQ(zelle(20, 0), "Summe");
    EXPECT_EQ(gitter().zeilenhoehe(18), 10);
    EXPECT_EQ(gitter().bildlaufleisten(), Gitter::leisten_keine);

    // The grid shows the table the calculation left; an amount of 0 is an empty cell.
    int gezahlt = 0;
    for (int m = 1; m <= 12; ++m) {
        const Festkomma auszahlung = variantenzelle(m, 12);
        EXPECT_EQ(zelle(m + 5, 9), auszahlung > Festkomma{} ? euro(auszahlung) : "") << m;
        if (auszahlung > Festkomma{}) ++gezahlt;
    }
    EXPECT_GT(gezahlt, 0);
    EXPECT_EQ(zelle(20, 9), euro(variantenzelle(13, 12)));
    EXPECT_EQ(zelle(20, 2), "");

    // "bei Teilzeit" stays when another employer is chosen.
    listewaehlen(2, 1);
    listewaehlen(1, 0);
    EXPECT_EQ(feld("combo", 2).listenindex(), 1);

    // A header row does nothing; the September row shows September on the main window.
    zellklick(2, 3);
    EXPECT_TRUE(formulargeladen("Tablett"));
    zellklick(14, 2);
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(Fallkopf[20], 8);
    EXPECT_EQ(monatsnummer, 9);
}

TEST_F(Sonderzahlungsmonate, OhneSummenzeileInNiedersachsenUndSachsenAnhalt) {
    for (int land : {9, 14, 10}) {
        beamtererfassen(land);
        seiteoeffnen(555);
        bool summe = false;
        for (int s = 1; s <= 9; ++s) summe = summe || !zelle(20, s).empty();
        EXPECT_EQ(summe, land == 10) << land;
    }
}

TEST_F(Sonderzahlungsmonate, BeiTeilzeitDrucken) {
    beamtererfassen(7);
    seiteoeffnen(555);
    listewaehlen(2, 1);
    const std::string juni = zelle(11, 9);
    for (int druckerart : {0, 1}) {
        einstellungssatz.druckerart = static_cast<int16_t>(druckerart);
        einstellungssatz.briefkopf1 = "Land Hessen";
        einstellungssatz.briefkopf3 = "01.12.2011";
        drucker().aufzeichnung().leeren();
        klick("SSCommand3");
        const auto& auftraege = drucker().aufzeichnung().auftraege();
        ASSERT_EQ(auftraege.size(), 1u);
        ASSERT_EQ(auftraege[0].seiten.size(), 1u);
        EXPECT_EQ(auftraege[0].ausrichtung, Ausrichtung::querformat);
        const Druckseite& seite = auftraege[0].seiten[0];
        const std::string text = seite.klartext();
        EXPECT_NE(text.find("Land Hessen"), std::string::npos);
        EXPECT_NE(text.find("01.12.2011"), std::string::npos);
        EXPECT_NE(text.find("Berechnung nach dem Sonderzahlungsgesetz des Landes"), std::string::npos);
        EXPECT_NE(text.find("| Monat    |         Maßgebliche Besoldung"), std::string::npos);
        EXPECT_NE(text.find("Mai "), std::string::npos);
        EXPECT_NE(text.find(std::string(122, '_')), std::string::npos);
        if (!juni.empty()) {
            EXPECT_NE(text.find(trimmen(juni)), std::string::npos);
        }
        // The header's bars join on a laser printer: its lines stand closer than the line height.
        std::vector<int32_t> kopf;
        for (const Drucktext& t : seite.texte)
            if (t.text.rfind("|", 0) == 0 && t.text.size() > 100) kopf.push_back(t.y);
        ASSERT_GE(kopf.size(), 9u);
        const int32_t hoehe = zeilenhoehe(Schrift{"courier new", 10, true});
        EXPECT_EQ(kopf[1] - kopf[0], druckerart == 0 ? hoehe - 100 : hoehe) << druckerart;
    }
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

// The save takes each cell by the sheet's rules: a second decimal comma or a lone comma is no
// number (it was refused with a message of the page's own), a percentage above 100 and an amount
// of 100.000 euros or more are too large (they were stored without a word). A refused cell shows
// its stored value and nothing is written; the limits themselves and every valid text store the
// bytes they always did.
TEST_F(Sonderzahlungsseiten, VorgabenNehmenNurWasDasBlattNimmt) {
    Fallkopf[2] = 7;
    seiteoeffnen(500);
    const std::string vorher = satzroh(7);
    beimspeichernabgelehnt({{6, 1, "1.2.3", "Bitte geben Sie eine Zahl ein.", "5"},
                            {7, 9, ",", "Bitte geben Sie eine Zahl ein.", "0"},
                            {8, 2, "100,01", "höchstens 100,00)", "5"},
                            {9, 6, "100000", "höchstens 99.999,99)", "161,17"},
                            {10, 3, "99999999999999999999", "zu groß", "2,13"}},
                           "SSCommand4", [&](const test::Falschezelle& f) {
                               EXPECT_EQ(satzroh(7), vorher) << f.tasten;
                               EXPECT_EQ(feld("SSCommand4").beschriftung(), "Änderungen speichern") << f.tasten;
                           });

    // At the limits and with a typed point, the record holds exactly the numbers typed.
    Sonderzahlungssatz erwartet = gespeichert(7);
    struct Gut {
        int zeile, spalte;
        const char* tasten;
        float wert;
    };
    const Gut gute[] = {{6, 1, "100", 100.0f}, {9, 6, "99999,99", 99999.99f}, {10, 3, ".5", 0.5f}, {11, 10, "7.0241666", 7.0241666f}};
    for (const Gut& g : gute) {
        zellegehen(g.zeile, g.spalte);
        rueck(10);
        tippen(g.tasten);
    }
    erwartet.laufendgehaltprozent[2] = 100.0f;
    erwartet.julifestbetrag[5] = 99999.99f;
    erwartet.laufendkinderbetrag[6] = 0.5f;
    erwartet.dezemberfamilienzuschlagprozent[7] = 7.0241666f;
    klick("SSCommand4");
    EXPECT_EQ(feld("SSCommand4").beschriftung(), "Änderungen wurden gespeichert.");
    const auto bytes = sonderzahlungssatzkodieren(erwartet);
    EXPECT_EQ(satzroh(7), std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    seiteoeffnen(500);
    for (const Gut& g : gute) EXPECT_EQ(zelle(g.zeile, g.spalte), gezeigt(g.wert)) << g.tasten;
}

}  // namespace
}  // namespace soldara
