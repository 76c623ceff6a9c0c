// The pay-seniority decision in the assembled program: the letter with the legal-remedy notice of
// the user folder, the calculation sheet with its struck-through days, both also as real PDF
// files, and the editor of the legal-remedy notice over the window.

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "common/stammsatz.h"
#include "common/uhr.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "printing/druckrahmen.h"
#include "programmfixture.h"
#include "storage/einstellungen.h"
#include "testhilfe/pdftext.h"

namespace soldara {
namespace {

using test::dateiinhalt;

constexpr const char* vorlagentext = "Gegen diesen Bescheid ist der Widerspruch gegeben. $Er ist binnen eines Monats einzulegen.";

std::string satz(const std::string& text) { return text + std::string(1400 - text.size(), ' '); }

class Dienstalterdruck : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        uhrstellen(Kalendertag{2011, 11, 15});
        briefkopf = {"Stadt Musterhausen", "Personalamt", "Bonn, 01.04.2011"};
        std::filesystem::create_directories(ordner.pfad() / "Texte");
        test::dateischreiben(vorlage(), satz(vorlagentext));
    }
    void TearDown() override {
        uhrstellen(std::nullopt);
        drucker().aufzeichnung().fehlerbeimende.reset();
        drucker().ausgabesetzen(nullptr);
        Programmtest::TearDown();
    }
    std::filesystem::path vorlage() const { return ordner.pfad() / "Texte" / "Belehrung.txt"; }
    std::filesystem::path kopie() const { return benutzer() / "Belehrung.txt"; }
    // A civil servant of a Land, group A 9, opened through row icon 1.
    void oeffnen(const char* ernennung = "01.10.1993") {
        fallwaehlen(1);
        monatzeigen(3);
        Fallkopf[2] = 2;
        Fallkopf[4] = 0;
        Fallkopf[5] = 8;
        stammsatz.geburtsdatum = "15.03.1960";
        stammsatz.eintrittsdatum = ernennung;
        stammsatz.anrede = "b";
        stammsatz.namenszeile1 = "Lindenweg 4";
        stammsatz.namenszeile2 = "53111 Bonn";
        stammsatz.zusatzzeile = "Rathaus, Zimmer 12";
        jahresdatei.schreiben(1, stammsatzkodieren(stammsatz));
        befehlscode = 1;
        zeileniconauswerten();
        ASSERT_TRUE(formulargeladen("BDAform"));
    }
    Steuerelement& s(std::string_view name, int i = -1) { return formular("BDAform").steuer(name, i); }
    const Druckseite* drucken(const char* knopf) {
        drucker().aufzeichnung().leeren();
        s(knopf).klicken();
        const auto& auftraege = drucker().aufzeichnung().auftraege();
        if (auftraege.size() != 1 || auftraege[0].seiten.empty()) return nullptr;
        return &auftraege[0].seiten[0];
    }
    static bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }
};

TEST_F(Dienstalterdruck, BescheidMitAnschriftGruendenUndBelehrung) {
    oeffnen();
    test::dateischreiben(kopie(), satz("Gegen diese Festsetzung: $Widerspruch binnen eines Monats.$$ Bei der Stelle oben."));
    const Druckseite* seite = drucken("Bescheid");
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->ausrichtung, Ausrichtung::hochformat);
    const std::string text = seite->klartext();
    for (const char* teil :
         {"Stadt Musterhausen Bonn, 01.04.2011\nPersonalamt\n", "\nHerrn\n", "Dienstanschrift:", "Lindenweg 4 Rathaus, Zimmer 12",
          "Festsetzung Ihres Besoldungsdienstalters", "wird mit Wirkung ab  01.10.1993", "festgesetzt auf 01.10.1981 .",
          "Das BDA wurde gemäß § 28 BBesG wie folgt berechnet:", "2. Vollendung des 21. Lebensjahres 14.03.1981",
          "3. Regel-Besoldungsdienstalter 01.03.1981", "5. Das Regel-BDA ist lt. Berechnung auf Seite 2 um 7 Monate und 0 Jahre",
          "hinauszuschieben und beginnt somit am  01.10.1981", "Rechtsbehelfsbelehrung",
          "Gegen diese Festsetzung: \nWiderspruch binnen eines Monats.\n Bei der Stelle oben.", "Sachlich und rechnerisch richtig:"})
        EXPECT_TRUE(hat(text, teil)) << teil << "\n" << text;
    // The notice stands at column 17 of the small font, each part after a "$" on its own line.
    for (const Drucktext& t : seite->texte)
        if (t.text.starts_with("Widerspruch binnen")) {
            EXPECT_EQ(t.schrift.groesse, 8);
            EXPECT_EQ(t.x, 16 * durchschnittsbreite(t.schrift));
        }
    EXPECT_EQ(notizspalte, 17);
}

// Without a user copy the letter prints the template's notice, and neither the letter nor the
// editor creates the copy; only Enter in the editor writes it.
TEST_F(Dienstalterdruck, BelehrungAusVorlageBisZumSpeichern) {
    oeffnen();
    const Druckseite* seite = drucken("Bescheid");
    ASSERT_TRUE(seite);
    EXPECT_TRUE(hat(seite->klartext(), "Gegen diesen Bescheid ist der Widerspruch gegeben. \nEr ist binnen")) << seite->klartext();
    EXPECT_FALSE(std::filesystem::exists(kopie()));

    s("RB_Text").klicken();
    ASSERT_TRUE(s("Rechtsmittelträger").sichtbar());
    EXPECT_EQ(s("Rechtsmittel").text(), vorlagentext);
    EXPECT_EQ(s("Zeichenzähler").beschriftung(), std::to_string(std::string(vorlagentext).size()) + " von möglichen 1400 Zeichen");
    EXPECT_FALSE(std::filesystem::exists(kopie()));
    // Closing with the button drops the edit.
    s("Rechtsmittel").textsetzen("Verworfen");
    s("RB_Text").klicken();
    EXPECT_FALSE(s("Rechtsmittelträger").sichtbar());
    EXPECT_FALSE(std::filesystem::exists(kopie()));

    // A wording of the user's own, whatever it begins with, is stored and kept.
    s("RB_Text").klicken();
    s("Rechtsmittel").textsetzen("Widerspruch ist möglich.");
    s("Rechtsmittel").tastedruecken(taste::eingabe);
    EXPECT_FALSE(s("Rechtsmittelträger").sichtbar());
    EXPECT_EQ(dateiinhalt(kopie()), satz("Widerspruch ist m\xf6glich."));
    s("RB_Text").klicken();
    EXPECT_EQ(s("Rechtsmittel").text(), "Widerspruch ist möglich.");
    s("SSCommand1").klicken();
    EXPECT_FALSE(s("Rechtsmittelträger").sichtbar());
    EXPECT_TRUE(hat(drucken("Bescheid")->klartext(), "Widerspruch ist möglich."));

    // A blank copy stands for none: the template comes back.
    s("RB_Text").klicken();
    s("Rechtsmittel").textsetzen("");
    s("Rechtsmittel").tastedruecken(taste::eingabe);
    EXPECT_EQ(dateiinhalt(kopie()), std::string(1400, ' '));
    s("RB_Text").klicken();
    EXPECT_EQ(s("Rechtsmittel").text(), vorlagentext);
}

// The shipped template: one record of 1,400 Windows-1252 characters that begins with "Gegen".
TEST_F(Dienstalterdruck, AusgelieferteVorlage) {
    const std::string inhalt = dateiinhalt(std::filesystem::path(SOLDARA_AUSLIEFERUNG) / "Texte" / "Belehrung.txt");
    ASSERT_EQ(inhalt.size(), 1400u);
    EXPECT_TRUE(inhalt.starts_with("Gegen "));
    EXPECT_NE(inhalt.find("k\xf6nnen"), std::string::npos);
    EXPECT_NE(inhalt.find('$'), std::string::npos);
}

TEST_F(Dienstalterdruck, BerechnungMitDurchgestrichenenTagen) {
    oeffnen();
    ASSERT_TRUE(s("SSFrame1").sichtbar());
    ASSERT_FALSE(s("SSFrame2").sichtbar());
    const Druckseite* seite = drucken("Berechnung");
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->ausrichtung, Ausrichtung::querformat);
    const std::string text = seite->klartext();
    for (const char* teil : {"Seite 2", "zur Festsetzung des BDA für", "(Geb.tag = 15.03.1960, Ernennungstag 01.10.1993)",
                             "Berechnung des Hinausschiebens", "Tage Monate Jahre", "Anrechenbare Zeiten",
                             "Das BDA wird um      ein Viertel", "B D A", "Das Regel-BDA  01.03.1981  wird somit auf  01.10.1981  hinausgeschoben."})
        EXPECT_TRUE(hat(text, teil)) << teil << "\n" << text;
    EXPECT_FALSE(hat(text, "die Hälfte")) << text;
    int gestrichen = 0;
    for (const Drucktext& t : seite->texte) {
        if (t.schrift.durchgestrichen) {
            ++gestrichen;
            EXPECT_EQ(t.text, s("Tag3").beschriftung());
        }
        if (t.text == std::string(9, '=')) {
            EXPECT_EQ(t.x, 6450);
        }
    }
    EXPECT_EQ(gestrichen, 1);

    // No result yet: a message, nothing printed. A failing printer says so.
    s("Datum", 0).fokussetzen();
    s("Datum", 0).textsetzen("");
    s("Datum", 0).tastedruecken(taste::eingabe);
    ASSERT_EQ(s("Datum", 19).text(), "__.__.____");
    dialogskript().antworten(Antwort::ok, "Bitte vorher Daten eingeben");
    EXPECT_EQ(drucken("Berechnung"), nullptr);
}

// Appointed before the 31st birthday nothing moves: no block, no postponement line, and the
// letter says so. With the half frame alone, block 2 follows the empty line of block 1's place.
TEST_F(Dienstalterdruck, OhneVerschiebungUndNurZweiterBlock) {
    oeffnen("01.10.1989");
    ASSERT_FALSE(s("SSFrame1").sichtbar());
    ASSERT_FALSE(s("SSFrame2").sichtbar());
    std::string text = drucken("Berechnung")->klartext();
    EXPECT_FALSE(hat(text, "Anrechenbare Zeiten")) << text;
    EXPECT_FALSE(hat(text, "hinausgeschoben.")) << text;
    EXPECT_TRUE(hat(text, "B D A")) << text;
    EXPECT_TRUE(text.ends_with("\n====================")) << text;
    text = drucken("Bescheid")->klartext();
    EXPECT_TRUE(hat(text, "5. Das Regel-BDA lt. Ziffer 3 ist nicht hinauszuschieben.")) << text;
    EXPECT_FALSE(hat(text, "hinauszuschieben und beginnt")) << text;

    formular("BDAform").entladen();
    oeffnen("01.10.1997");
    s("Eingangsamt", 1).klicken();
    ASSERT_FALSE(s("SSFrame1").sichtbar());
    ASSERT_TRUE(s("SSFrame2").sichtbar());
    text = drucken("Berechnung")->klartext();
    EXPECT_TRUE(hat(text, "die Hälfte")) << text;
    EXPECT_FALSE(hat(text, "ein Viertel")) << text;
    EXPECT_TRUE(hat(text, "wird somit auf  01.06.1982  hinausgeschoben.")) << text;
    text = drucken("Bescheid")->klartext();
    EXPECT_TRUE(hat(text, "Das BDA wurde gemäß § 28 BBesG wie folgt")) << text;
}

// "Stufen" lists the basic pay of the steps for the seniority date the window worked out, with
// the editor's text box out of the way; without a date it says so and prints nothing.
TEST_F(Dienstalterdruck, StufenlisteFuerDasBerechneteDienstalter) {
    oeffnen();
    ASSERT_EQ(s("Grundgehälter").beschriftung(), "Stufen");
    const std::string bda = s("Datum", 19).text();
    ASSERT_EQ(bda, "01.10.1981");
    s("RB_Text").klicken();
    ASSERT_TRUE(s("Rechtsmittel").sichtbar());
    const Druckseite* seite = drucken("Grundgehälter");
    ASSERT_TRUE(seite);
    const std::string text = seite->klartext();
    EXPECT_TRUE(hat(text, "Besoldungsdienstalter")) << text;
    EXPECT_TRUE(hat(text, "ab " + bda)) << text;
    EXPECT_FALSE(s("Rechtsmittel").sichtbar());

    s("Datum", 0).fokussetzen();
    s("Datum", 0).textsetzen("");
    s("Datum", 0).tastedruecken(taste::eingabe);
    ASSERT_EQ(s("Datum", 19).text(), "__.__.____");
    dialogskript().antworten(Antwort::ok, "Bitte berechnen Sie zuerst ein gültiges Besoldungsdienstalter.");
    EXPECT_EQ(drucken("Grundgehälter"), nullptr);
}

TEST_F(Dienstalterdruck, FehlgeschlagenerDruckMeldetSich) {
    oeffnen();
    drucker().aufzeichnung().fehlerbeimende = "Die Druckdatei konnte nicht geschrieben werden.";
    dialogskript().antworten(Antwort::ok, "Die Druckdatei konnte nicht geschrieben werden.");
    s("Bescheid").klicken();
    dialogskript().antworten(Antwort::ok, "Die Druckdatei konnte nicht geschrieben werden.");
    s("Berechnung").klicken();
}

// Both pages as real PDF files, read back as text.
TEST_F(Dienstalterdruck, BeideSeitenAlsPdf) {
    test::qtanwendung();
    oeffnen();
    for (auto [knopf, erwartet] : {std::pair{"Bescheid", "Festsetzung Ihres Besoldungsdienstalters"},
                                   std::pair{"Berechnung", "Berechnung des Hinausschiebens"}}) {
        const auto pdf = ordner.pfad() / (std::string(knopf) + ".pdf");
        {
            qt::Pdfausgabe ausgabe(QString::fromStdString(pdf.string()));
            drucker().ausgabesetzen(&ausgabe);
            s(knopf).klicken();
            drucker().ausgabesetzen(nullptr);
        }
        const std::string inhalt = test::pdftext(pdf);
        for (const char* teil : {erwartet, "01.10.1981"}) EXPECT_TRUE(hat(inhalt, teil)) << teil << "\n" << inhalt;
        if (std::string(knopf) == "Bescheid") {
            EXPECT_TRUE(hat(inhalt, "Gegen diesen Bescheid")) << inhalt;
        }
    }
}

}  // namespace
}  // namespace soldara
