// The structural-compensation window on the assembled program: opened from row icon 9, it works
// on a case of its own list and writes only that case's two choice fields.

#include <QString>
#include <cstdlib>
#include <fstream>

#include "calculators/ueberleitung/strukturausgleich.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "platform/qt/qtanwendung.h"
#include "pdfdruck.h"
#include "programmfixture.h"

namespace soldara {
namespace {

using test::dateiinhalt;

class Strukturfenster : public test::Programmtest {
protected:
    // A table with one federal record for "9", Stufe 1, Verg.Gr. Vb, promotion after 2 years,
    // age step 29: 110 euros from the third year for four years.
    void tabelleschreiben() {
        std::string inhalt(823 * 35, ' ');
        const std::string k = strukturschluesselbilden(Strukturwahl{4, 0, 9, 10, 1, 1, 2, 4, 0});
        inhalt.replace(9 * 35, 35, (k + " 2 4110").append(35 - 17, ' '));
        std::filesystem::create_directories(std::filesystem::path(datenpfad) / "Tarife");
        std::ofstream(std::filesystem::path(datenpfad) / "Tarife" / "Strukturausgleich.txt", std::ios::binary) << inhalt;
    }
    void oeffnen() {
        befehlscode = 9;
        zeileniconauswerten();
        ASSERT_TRUE(formulargeladen("Struktur"));
    }
    Formular& s() { return formular("Struktur"); }
    // The choice of the table's record, step by step as the window asks for it.
    void bundwaehlen() {
        for (auto [name, i] : {std::pair{"Dienst", 4}, {"Egruppe", 9}, {"zuschlag", 1}, {"Vgruppe", 10}, {"Aufstieg", 2}, {"SStufe", 4}})
            klicken(name, i);
    }
    void klicken(const char* name, int i) { s().steuer(name, i).wertsetzen(1); }
    std::string jahresdatei() const { return dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 13)); }
    std::string satz(const std::string& datei, int fall) const { return datei.substr(size_t(fall - 1) * stammsatzlaenge, stammsatzlaenge); }
};

TEST_F(Strukturfenster, SpeichertNurDieWahlDesGezeigtenFalls) {
    tabelleschreiben();
    for (int fall : {1, 2, 3, 4}) {
        fallwaehlen(fall);
        monatzeigen(1);
    }
    fallwaehlen(1);
    monatzeigen(1);
    const std::string vorher = jahresdatei();
    oeffnen();
    EXPECT_EQ(s().steuer("Combo1").listenindex(), 0);
    // Cases 1 to 4; the blank spare the number field made behind case 4 is no case.
    ASSERT_EQ(fallanzahl, 5);
    ASSERT_EQ(s().steuer("Combo1").listenanzahl(), 4u);
    s().steuer("Combo1").listenindexsetzen(2);
    bundwaehlen();
    EXPECT_EQ(s().steuer("Monatspalte", 3).beschriftung(), "110,00  ");
    EXPECT_EQ(s().steuer("Gesamtspalte", 3).beschriftung(), "330,00  ");
    EXPECT_EQ(s().steuer("Ergebnis").beschriftung(), "nach 2 Jahren für 4 Jahre");
    // The chosen options that the table admits are marked, the unsaved state is green.
    EXPECT_EQ(s().steuer("SStufe", 4).hintergrundfarbe(), 0xC0FFFF);
    EXPECT_EQ(s().steuer("Speichern").hintergrundfarbe(), 0x80FF80);
    s().steuer("Speichern").klicken();

    const std::string nachher = jahresdatei();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (size_t i = 0; i < nachher.size(); ++i) {
        const size_t im = i % stammsatzlaenge;
        const bool feld = i / stammsatzlaenge == 2 && ((im >= 1570 && im < 1605) || (im >= 1772 && im < 1778));
        if (!feld) {
            ASSERT_EQ(nachher[i], vorher[i]) << "Byte " << i;
        }
    }
    EXPECT_EQ(satz(nachher, 3).substr(1570, 14), "st0   4    040");
    EXPECT_EQ(satz(nachher, 3).substr(1772, 6), "091002");

    // The main window's next save of its own case keeps case 3's choice.
    monatzeigen(2);
    EXPECT_EQ(satz(jahresdatei(), 3).substr(1772, 6), "091002");
    EXPECT_EQ(satz(jahresdatei(), 1), satz(vorher, 1));

    // Another case shows its own (empty) choice, then case 3 comes back as saved.
    s().steuer("Combo1").listenindexsetzen(1);
    EXPECT_EQ(s().steuer("Dienst", 4).wert(), 0);
    s().steuer("Combo1").listenindexsetzen(2);
    EXPECT_EQ(s().steuer("Dienst", 4).wert(), 1);
    EXPECT_EQ(s().steuer("Monatspalte", 3).beschriftung(), "110,00  ");
    s().steuer("Schließen").klicken();
    EXPECT_FALSE(formulargeladen("Struktur"));
}

TEST_F(Strukturfenster, EigenerFallBehaeltDieWahlBeimNaechstenSpeichern) {
    tabelleschreiben();
    fallwaehlen(1);
    monatzeigen(1);
    oeffnen();
    klicken("Dienst", 5);
    klicken("zuschlag", 2);
    s().steuer("Halbierung").wertsetzen(1);
    s().steuer("Speichern").klicken();
    s().steuer("Schließen").klicken();
    monatzeigen(3);
    const std::string satz1 = satz(jahresdatei(), 1);
    EXPECT_EQ(satz1.substr(1570, 2), "st");
    EXPECT_EQ(satz1[1570 + 6], '5');
    EXPECT_EQ(satz1[1570 + 30], '3');
    EXPECT_EQ(stammsatz.strukturauswahl.substr(0, 2), "03");
}

TEST_F(Strukturfenster, FehlendeTabelleMeldetSichEinmal) {
    fallwaehlen(1);
    monatzeigen(1);
    dialogskript().antworten(Antwort::ok, "Tarife/Strukturausgleich.txt");
    oeffnen();
    klicken("Dienst", 4);
    EXPECT_EQ(s().steuer("Ergebnis").beschriftung(), "Für diesen Bereich enthält die installierte Tabelle keine Werte.");
    s().steuer("Schließen").klicken();
    oeffnen();  // no second message
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(datenpfad) / "Tarife" / "Strukturausgleich.txt"));
}

TEST_F(Strukturfenster, BriefDruckt) {
    tabelleschreiben();
    fallwaehlen(1);
    monatzeigen(1);
    oeffnen();
    bundwaehlen();
    drucker().aufzeichnung().leeren();
    s().steuer("Drucken").klicken();
    std::string text;
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    for (const auto& seite : drucker().aufzeichnung().auftraege()[0].seiten) text += seite.klartext() + "\n";
    EXPECT_NE(text.find("TVÜ-Bund"), std::string::npos);
    EXPECT_NE(text.find("  110,00 €"), std::string::npos);
    EXPECT_NE(text.find("    (Okt. bis Dez.)"), std::string::npos);
    EXPECT_NE(text.find("Verg.Gr. Vb"), std::string::npos);
    EXPECT_EQ(text.find("(Kein Strukturausgleich)"), std::string::npos);
    EXPECT_EQ(text.find("Herrn"), std::string::npos);
}

// The notice as a real PDF file, read back as text: the amounts right-aligned with the euro sign.
TEST_F(Strukturfenster, BriefAlsPdf) {
    test::qtanwendung();
    tabelleschreiben();
    fallwaehlen(1);
    monatzeigen(1);
    oeffnen();
    bundwaehlen();
    const std::string inhalt = test::indiepdf(ordner.pfad() / "struktur.pdf", [&] { s().steuer("Drucken").klicken(); });
    for (const char* teil : {"Festsetzung des Strukturausgleichs nach § 12 TVÜ-Bund", "110,00 €", "1.320,00 €", "(Okt. bis Dez.)",
                             "(Jan. bis Sept.)", "Vergütungsgruppe Verg.Gr. Vb", "Altersstufe ab 29. Lebensjahr"})
        EXPECT_NE(inhalt.find(teil), std::string::npos) << teil << "\n" << inhalt;
}

}  // namespace
}  // namespace soldara
