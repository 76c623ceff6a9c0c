// The notice of the July 2009 pay transfer in the assembled program: letterhead and address of
// the case, the new steps from their dates, the extra amount, the reasoning with its optional
// items, the legal-remedy text of the user folder (the template's while the copy is missing or
// blank), one job, a failed print told; once as a real PDF file.

#include <gtest/gtest.h>

#include <string>

#include "calculators/ueberleitung/besuegdruck.h"
#include "common/stammsatz.h"
#include "common/uhr.h"
#include "pdfdruck.h"
#include "platform/qt/qtanwendung.h"
#include "printing/druckrahmen.h"
#include "programmfixture.h"
#include "storage/einstellungen.h"

namespace soldara {
namespace {

using test::dateiinhalt;

std::string satz(const std::string& text) { return text + std::string(1400 - text.size(), ' '); }
bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

class Besuegdruck : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        uhrstellen(Kalendertag{2009, 8, 3});
        briefkopf = {"Bundesamt für Beispiele", "Bezügestelle", ""};
        std::filesystem::create_directories(ordner.pfad() / "Texte");
        test::dateischreiben(vorlage(), satz("Gegen diese Vorlage ist Widerspruch gegeben.$Binnen eines Monats."));
        fallwaehlen(1);
    }
    void TearDown() override {
        uhrstellen(std::nullopt);
        drucker().aufzeichnung().fehlerbeimende.reset();
        drucker().ausgabesetzen(nullptr);
        Programmtest::TearDown();
    }
    std::filesystem::path vorlage() const { return ordner.pfad() / "Texte" / "Belehrung.txt"; }
    std::filesystem::path kopie() const { return benutzer() / "Belehrung.txt"; }

    // A 9 g.D. from 01.01.2009: June 3.000,00 + 100,00 a step, July 3.500,00 + 150,00 a row; with
    // performance steps at step 7 (row 2), the job allowance 12,34.
    static Beseingabe eingabe(int gruppe = 11) {
        Beseingabe e;
        e.gruppe = gruppe;
        e.bda = "01.01.2009";
        for (int i = 0; i < 12; ++i) e.tabelle.juni[size_t(i)] = 300000 + 10000 * i;
        for (int r = 0; r < 15; ++r) e.tabelle.juli[size_t(r)] = 350000 + 15000 * r;
        if (gruppe <= 8) e.tabelle.aufstockung = Festkomma::ausroh(104200);
        besstufenuebernehmen(e, besstufendaten(0, gruppe, e.bda, e.tabelle));
        e.leistungsstufe = 6;
        e.stellenzulage = Festkomma::ausroh(123400);
        return e;
    }
    static Stammsatz anschrift(const char* anrede, const char* dienst) {
        Stammsatz s;
        s.anrede = anrede;
        s.namenszeile1 = "Lindenweg 4";
        s.namenszeile2 = "53111 Bonn";
        s.zusatzzeile = dienst;
        return s;
    }
    static Besbrief brief(const Beseingabe& e, const Stammsatz& s) {
        return besbriefbilden(e, besberechnung(e), "Erika Muster", "A 9 g.D.", s);
    }
    // Prints on the recording; the one page of the one job.
    const Druckseite* drucken(const Besbrief& b) {
        drucker().aufzeichnung().leeren();
        besbriefdrucken(b);
        const auto& auftraege = drucker().aufzeichnung().auftraege();
        if (auftraege.size() != 1 || auftraege[0].seiten.empty()) return nullptr;
        return &auftraege[0].seiten[0];
    }
};

TEST_F(Besuegdruck, BescheidMitNeuenStufenUndBegruendung) {
    test::dateischreiben(kopie(), satz("Gegen diesen Bescheid: $Widerspruch.$$ Bei der Stelle oben."));
    const Druckseite* seite = drucken(brief(eingabe(), anschrift("b", "Haus 2, Zimmer 12")));
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->ausrichtung, Ausrichtung::hochformat);
    const std::string text = seite->klartext();
    for (const char* teil : {
             "Bundesamt für Beispiele 03.08.2009\nBezügestelle\n", "\nHerrn\nErika Muster Dienstanschrift:\n",
             "Lindenweg 4 Haus 2, Zimmer 12\n53111 Bonn\n", "Überleitung Ihrer Besoldung zum 1. Juli 2009",
             "Ihre Besoldung in A 9 g.D. wird ab 1. Juli 2009 wie folgt neu festgelegt:",
             "ab  Stufe Grundgehalt\nnach der am 1. 7.2009 geltenden Tabelle\n",
             "01.07.2009 Stufe 1 3.500,00 Euro\n01.07.2011 Stufe 2 3.800,00 Euro\n",
             "01.07.2031 Stufe 8 (Endstufe) 5.600,00 Euro\n",
             "Anstelle der bisher gewährten Leistungsstufe wird ein ruhegehaltsfähiger\n",
             "Mehrbetrag in Höhe von        300,00  Euro gezahlt nach Maßgabe von § 3 Abs. 3 BesÜG.",
             "Begründung", "Zugrunde liegt Ihre Besoldung im Juni 2009 in A 9 g.D. mit dem\nBeginn des Besoldungsdienstalters am 01.01.2009:",
             "1.   Grundgehalt ohne Leistungsstufe in Stufe 1     3.000,00  Euro",
             "1a. Grundgehalt mit  Leistungsstufe in Stufe 7   ( 3.600,00  Euro)",
             "2.   Allgemeine Stellenzulage        12,34  Euro",
             "3.   2,5 % aus Nrn. 1 und 2 (Ersatz für Sonderzahlung)        75,31  Euro",
             "Summe (lt. Vorschrift auf volle Euro gerundet)     3.088,00  Euro",
             "Alle diese Besoldungsbestandteile werden durch die übergeleitete Besoldung ersetzt.",
             "Rechtsbehelfsbelehrung\nGegen diesen Bescheid: \nWiderspruch.\n Bei der Stelle oben.\nIm Auftrag"})
        EXPECT_TRUE(hat(text, teil)) << teil << "\n" << text;
    EXPECT_FALSE(hat(text, "3a.")) << text;
    EXPECT_FALSE(hat(text, "4.  Ausgleichszulage")) << text;
    EXPECT_FALSE(hat(text, "Überleitungsstufe")) << text;  // rows without a date do not print
    for (const Drucktext& t : seite->texte) {
        if (t.text.starts_with("Widerspruch")) {
            EXPECT_EQ(t.schrift.groesse, 8);
            EXPECT_EQ(t.x, 21 * durchschnittsbreite(t.schrift));
        }
        if (t.text.find("( 3.600,00") != std::string::npos) {
            EXPECT_TRUE(t.schrift.kursiv);
            EXPECT_EQ(t.schrift.name, "courier new");
        }
        if (t.text == "Überleitung Ihrer Besoldung zum 1. Juli 2009") {
            EXPECT_TRUE(t.schrift.fett);
            EXPECT_EQ(t.x, 1500);
        }
    }
    EXPECT_EQ(notizspalte, 22);
}

// The low grades: the top-up item, the compensatory allowance; no salutation for "a", no office
// address, no extra amount when both columns reach the same row, no item 1a.
TEST_F(Besuegdruck, AufstockungAusgleichUndOhneAnrede) {
    Beseingabe e = eingabe(8);
    e.leistungsstufe = e.altstufe;
    e.ausgleichszulage = Festkomma::ausroh(250000);
    const std::string text = drucken(brief(e, anschrift("a", "")))->klartext();
    for (const char* teil : {"\nErika Muster\nLindenweg 4\n", "3a.  Aufstockung (Ersatz für Aufstockung Sonderzahlung)        10,42  Euro",
                             "4.  Ausgleichszulage         25,00  Euro"})
        EXPECT_TRUE(hat(text, teil)) << teil << "\n" << text;
    for (const char* teil : {"Herrn", "Frau", "Dienstanschrift:", "1a.", "Mehrbetrag"}) EXPECT_FALSE(hat(text, teil)) << teil << "\n" << text;
}

// The template stands in for a missing or blank copy, and no print creates the copy.
TEST_F(Besuegdruck, BelehrungAusDerVorlage) {
    std::string text = drucken(brief(eingabe(), anschrift("c", "")))->klartext();
    EXPECT_TRUE(hat(text, "\nFrau\n")) << text;
    EXPECT_TRUE(hat(text, "Gegen diese Vorlage ist Widerspruch gegeben.\nBinnen eines Monats.")) << text;
    EXPECT_FALSE(std::filesystem::exists(kopie()));
    test::dateischreiben(kopie(), std::string(1400, ' '));
    text = drucken(brief(eingabe(), anschrift("c", "")))->klartext();
    EXPECT_TRUE(hat(text, "Gegen diese Vorlage")) << text;
    // A user's own wording, whatever it begins with.
    test::dateischreiben(kopie(), satz("Widerspruch ist möglich."));
    text = drucken(brief(eingabe(), anschrift("c", "")))->klartext();
    EXPECT_TRUE(hat(text, "Widerspruch ist m")) << text;
    EXPECT_FALSE(hat(text, "Gegen diese Vorlage")) << text;
}

// Nothing to carry, nothing to print; a failed print is told, never success.
TEST_F(Besuegdruck, FehlerUndDruckfehler) {
    Beseingabe e = eingabe();
    e.tabelle.fehler = "Die Besoldungstabelle Juni 2009 (Tarife/20096.ttt) enthält keine Werte für A 9.";
    dialogskript().antworten(Antwort::ok, "enthält keine Werte für A 9.");
    EXPECT_EQ(drucken(brief(e, anschrift("b", ""))), nullptr);
    EXPECT_TRUE(drucker().aufzeichnung().auftraege().empty());

    drucker().aufzeichnung().fehlerbeimende = "Der Drucker ist nicht bereit.";
    dialogskript().antworten(Antwort::ok, "Der Überleitungsbescheid wurde nicht gedruckt.\nDer Drucker ist nicht bereit.");
    besbriefdrucken(brief(eingabe(), anschrift("b", "")));
    EXPECT_EQ(dialogskript().offen(), 0u);
}

TEST_F(Besuegdruck, AlsPdf) {
    test::qtanwendung();
    test::dateischreiben(kopie(), satz("Gegen diesen Bescheid: $Widerspruch binnen eines Monats."));
    const Besbrief b = brief(eingabe(), anschrift("b", "Haus 2"));
    const std::string inhalt = test::indiepdf(ordner.pfad() / "besueg.pdf", [&] { besbriefdrucken(b); });
    for (const char* teil : {"Überleitung Ihrer Besoldung zum 1. Juli 2009", "Stufe 8 (Endstufe)", "5.600,00 Euro",
                             "ruhegehaltsfähiger", "Allgemeine Stellenzulage", "Widerspruch binnen eines Monats."})
        EXPECT_NE(inhalt.find(teil), std::string::npos) << teil << "\n" << inhalt;
}

}  // namespace
}  // namespace soldara
