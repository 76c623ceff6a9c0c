// The explanation pages and the annexes, letters and lists printed from panel pages, on cases
// computed by the assembled program: the figures are the calculation's, and opening a page or
// printing it changes nothing, neither in the folder nor in the working state.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/programmfixture.h"
#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "calc/tarifwerte.h"
#include "common/betrag.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/zeilen/beschriftungseditor.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/drucker.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "platform/zahlformat.h"
#include "printing/ableitungsseiten.h"
#include "printing/druckrahmen.h"
#include "printing/seitenbriefe.h"
#include "app/satzpruefung.h"
#include "storage/einstellungen.h"
#include "../printing/druckprobe.h"

namespace soldara {
namespace {

using test::druckzeilen;
using test::enthaelt;
using test::zeilemit;

class Anlagen : public test::Programmtest {
protected:
    // An employee in the West of 2011, liable to every branch, 3,600.00 a month and a one-time
    // payment of 2,000.00 in June; no church tax; tax class option `klasse` of row 33 (0: class I).
    void gesetzesfallerfassen(int fall = 1, int16_t klasse = 0) {
        fallerfassen(fall, [klasse](int monat) {
            Fallkopf[2] = 2;
            Fallkopf[4] = 25;
            Fallkopf[5] = 0;
            Fallkopf[7] = 0;
            Fallkopf[25] = 39;
            Fallkopf[33] = klasse;
            Fallkopf[36] = 3;
            Fallkopf[46] = 3;
            kvcodesetzen();
            Fallkopf[26] = 3;
            Fallkopf[38] = 0;
            Eingabespalte[7] = 360000;
            Eingabespalte[19] = monat == 6 ? 200000 : 0;
        });
    }
    static void zeilenicon(int n) { formular("form1").steuer("extra", n).klicken(); }
    static std::string kasten(int i) { return trimmen(tablett().steuer("Kasten", i).beschriftung()); }
    static std::string zeile(int i) { return tablett().steuer("zeile", i).beschriftung(); }
    static std::string euro(int64_t cent) { return betragtextbilden(cent).ergebnis; }
    static std::string gitter(int z, int s) { return trimmen(tablett().steuer("MSFlexGrid1").gitter().textmatrix(z, s)); }
    static std::vector<std::string> letzterdruck() {
        const auto& a = drucker().aufzeichnung().auftraege();
        return a.empty() ? std::vector<std::string>{} : druckzeilen(a.back());
    }
    static const Druckauftrag& letzterauftrag() { return drucker().aufzeichnung().auftraege().back(); }
    // The button of the open page that prints it.
    static void drucken(const char* knopf) {
        drucker().aufzeichnung().leeren();
        tablett().steuer(knopf).klicken();
    }
};

// The law's figures of a one-time payment in June 2011 (§ 23a SGB IV): the health ceiling left over
// from January to May takes 675.00 of it, the pension ceiling all of it; the contributions of the
// month follow from that: health 7.3 % on 4,275.00 (row 20; the 0.9 % of the employee alone stands
// with the care surcharge in row 24, together 8.2 % = 350.55), care 0.975 %, pension 9.95 % and
// unemployment 1.5 % on 5,600.00.
TEST_F(Anlagen, EinmalzahlungImJuniNachDemGesetz) {
    gesetzesfallerfassen();
    monatzeigen(6);
    zeilenicon(40);
    ASSERT_EQ(seitencode, 29);
    const std::pair<int, const char*> zeilen[] = {
        {14, "675,00"},   {15, "675,00"},   {16, "4.275,00"}, {17, "11.400,00"}, {18, "2.000,00"},
        {19, "5.600,00"}, {20, "312,08"},   {21, "41,68"},    {22, "557,20"},   {23, "84,00"},
    };
    for (auto [r, text] : zeilen) EXPECT_EQ(kasten(r), text) << r;
    // The ceiling table: June at the ceiling the calculation applied, and the column of what is
    // left over adds up to the rest the calculation carried on into July.
    const int ebene = std::clamp(arbeitsebene, 0, 2);
    EXPECT_EQ(gitter(11, 2), zahlformatieren(kvmonatsgrenze / 100.0, "###,##0.00"));
    EXPECT_EQ(gitter(19, 3), zahlformatieren(stammsatz.kvgrenzrestvon(ebene, 5) / 100.0, "###,##0.00"));
    EXPECT_EQ(gitter(19, 6), zahlformatieren(stammsatz.rvgrenzrestvon(ebene, 5) / 100.0, "###,##0.00"));
    EXPECT_EQ(gitter(19, 3), "0,00");
    EXPECT_EQ(gitter(19, 6), "9.400,00");
    EXPECT_EQ(gitter(12, 1), "");

    // A part month of 15 days: the ceiling the calculation applied is lowered by the day factor,
    // and what is left of it is what the calculation carried on.
    monatzeigen(1);
    Eingabespalte[3] = 15 * 100000;
    aenderungscode = 0;
    monatberechnen();
    ASSERT_LT(kvmonatsgrenze, 371250);
    zeilenicon(40);
    EXPECT_EQ(gitter(6, 2), zahlformatieren(kvmonatsgrenze / 100.0, "###,##0.00"));
    EXPECT_EQ(gitter(6, 3), zahlformatieren((stammsatz.kvgrenzrestvon(ebene, 0) - stammsatz.vorkvgrenzrest[static_cast<size_t>(ebene)]) / 100.0, "###,##0.00"));
    EXPECT_EQ(gitter(19, 3), zahlformatieren(stammsatz.kvgrenzrestvon(ebene, 0) / 100.0, "###,##0.00"));
    EXPECT_EQ(gitter(19, 6), zahlformatieren(stammsatz.rvgrenzrestvon(ebene, 0) / 100.0, "###,##0.00"));
    EXPECT_EQ(gitter(7, 1), "");
    tablettschliessen();
    zeilenicon(33);
    EXPECT_EQ(zeile(15), "15. Nr. 14 / 15 * 31 = voller Monat");
}

// Page 6 shows what the tax step taxed: the months left, the year's pay without and with the
// one-time payment, for January, June (with the payment) and December.
TEST_F(Anlagen, SteuerseiteZeigtDieZahlenDesSteuerschritts) {
    gesetzesfallerfassen();
    struct Fall {
        int monat;
        const char* rest;
    };
    for (const Fall f : {Fall{1, "23. + 12 restliche Monate ohne Einmalz."}, Fall{6, "23. + 7 restliche Monate ohne Einmalz."},
                         Fall{12, "23. + 1 restliche Monate ohne Einmalz."}}) {
        monatzeigen(f.monat);
        zeilenicon(33);
        ASSERT_EQ(seitencode, 6);
        EXPECT_EQ(zeile(24), f.rest);
        EXPECT_EQ(kasten(24), trimmen(euro(steuerzeilen[15]))) << f.monat;
        EXPECT_EQ(kasten(25), trimmen(euro(steuerzeilen[16]))) << f.monat;
        EXPECT_EQ(kasten(27), trimmen(euro(steuerzeilen[18]))) << f.monat;
        EXPECT_EQ(kasten(23), trimmen(euro(int64_t{steuerzeilen[16]} - steuerzeilen[15]))) << f.monat;
    }
    // June: the year "with" is the year "without" plus the taxable payment.
    monatzeigen(6);
    zeilenicon(33);
    EXPECT_EQ(steuerzeilen[18], steuerzeilen[16] + 200000);
    EXPECT_EQ(kasten(26), "2.000,00");
    EXPECT_EQ(zeile(21), "21.  0,0 %   Kirchensteuer aus Nr. 19");
}

// Steps 28 and 29 are the annual wage tax of the year without and with the one-time payment: on
// an independently computed annual line of 2011 (class V, childless surcharge, 69,180.00 a year)
// the page shows the line's tax. The earlier employment's pay brings the year to the line's pay.
TEST_F(Anlagen, JahreslohnsteuerNachDerPruefzeile) {
    int64_t re4 = 0, lstlzz = -1;
    {
        std::ifstream ein(std::filesystem::path(SOLDARA_PRUEFDATEN) / "lohnsteuer-pruefdaten.tsv");
        std::string zeile;
        while (std::getline(ein, zeile)) {
            std::vector<std::string> f;
            std::stringstream ss(zeile);
            for (std::string feld; std::getline(ss, feld, '\t');) f.push_back(feld);
            // 2011, annual, class V, no child, statutory insurances, childless surcharge, no church.
            if (f.size() >= 21 && f[0] == "2011" && f[1] == "1" && f[3] == "5" && f[4] == "0.0" && f[5] == "0" && f[6] == "0" &&
                f[9] == "1" && f[10] == "0" && f[13] == "0" && f[15] == "0" && f[18] == "0" && f[19] == "0") {
                re4 = std::stoll(f[2]);
                lstlzz = std::stoll(f[20]);
                break;
            }
        }
    }
    ASSERT_GT(lstlzz, 0) << "keine passende Prüfzeile";
    gesetzesfallerfassen(1, 47);
    monatzeigen(6);
    stammsatz.vorarbeitsentgelt[static_cast<size_t>(std::clamp(arbeitsebene, 0, 2))] =
        static_cast<int32_t>(re4 - steuerzeilen[15] - steuerzeilen[14]);
    aenderungscode = 0;
    monatberechnen();
    ASSERT_EQ(steuerzeilen[16], re4);
    zeilenicon(33);
    EXPECT_EQ(kasten(25), trimmen(euro(re4)));
    EXPECT_EQ(kasten(28), "0,00");
    EXPECT_EQ(kasten(29), trimmen(euro(lstlzz)));
    EXPECT_EQ(kasten(31), trimmen(euro(int64_t{steuerzeilen[20]} - lstlzz)));
}

// Opening the pages and printing every annex, letter and list writes nothing: the folder keeps
// its bytes and the case in memory stays as it was. An implausible earlier-employment pay or
// ceiling rest in memory stays too: clearing it is the calculation's business, not a page's.
TEST_F(Anlagen, OeffnenUndDruckenAendernNichts) {
    gesetzesfallerfassen(1);
    gesetzesfallerfassen(2);
    monatzeigen(12);
    const test::Ordnerinhalt vorher = test::ordnerinhalt(ordner.pfad());
    const int ebene = std::clamp(arbeitsebene, 0, 2);
    stammsatz.vorarbeitsentgelt[static_cast<size_t>(ebene)] = 12345678;
    stammsatz.vorkvgrenzrest[static_cast<size_t>(ebene)] = 23456789;
    const auto stamm = stammsatzkodieren(stammsatz);
    const auto rechenspalte = Rechenspalte;
    const auto fallkopf = Fallkopf;
    const auto sz = steuerzeilen;
    const auto sv = svzeilen;

    struct Schritt {
        int seite;
        const char* drucken;
    };
    for (const Schritt s : {Schritt{6, "SSCommand1"}, Schritt{29, "SSCommand1"}, Schritt{130, "SSCommand3"},
                            Schritt{38, "SSCommand1"}, Schritt{273, "SSCommand3"}}) {
        if (s.seite == 6) zeilenicon(33);
        else if (s.seite == 29) zeilenicon(40);
        else hauptdienste.tablettseitezeigen(s.seite);
        ASSERT_EQ(seitencode, s.seite);
        drucken(s.drucken);
        EXPECT_EQ(drucker().aufzeichnung().auftraege().size(), 1u) << s.seite;
        tablettschliessen();
    }
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad())), std::vector<std::string>{});
    EXPECT_EQ(stammsatzkodieren(stammsatz), stamm);
    EXPECT_EQ(Rechenspalte, rechenspalte);
    EXPECT_EQ(Fallkopf, fallkopf);
    EXPECT_EQ(steuerzeilen, sz);
    EXPECT_EQ(svzeilen, sv);
}

// The annexes printed from the panel pages, into a real PDF file and on the recording printer:
// every figure inside its column and flush under its head where a frame holds them, no text past
// the page.
TEST_F(Anlagen, KeinTextUeberSpalteOderSeite) {
    test::qtanwendung();
    gesetzesfallerfassen(1);
    monatzeigen(6);
    struct Schritt {
        int seite;
        const char* drucken;
    };
    for (const Schritt s : {Schritt{6, "SSCommand1"}, Schritt{29, "SSCommand1"}, Schritt{130, "SSCommand3"},
                            Schritt{38, "SSCommand1"}, Schritt{273, "SSCommand3"}}) {
        const auto pfad = ordner.pfad() / ("anlage" + std::to_string(s.seite) + ".pdf");
        qt::Pdfausgabe pdf(QString::fromStdString(pfad.string()));
        test::Messausgabe inpdf(pdf), aufgezeichnet(drucker().aufzeichnung());
        for (test::Messausgabe* ausgabe : {&inpdf, &aufgezeichnet}) {
            if (s.seite == 6) zeilenicon(33);
            else if (s.seite == 29) zeilenicon(40);
            else hauptdienste.tablettseitezeigen(s.seite);
            ASSERT_EQ(seitencode, s.seite);
            drucker().ausgabesetzen(ausgabe);
            tablett().steuer(s.drucken).klicken();
            drucker().ausgabesetzen(nullptr);
            tablettschliessen();
            ASSERT_FALSE(ausgabe->seiten.empty()) << s.seite;
            for (const std::string& fehler : test::satzpruefen(ausgabe->seiten))
                ADD_FAILURE() << "Seite " << s.seite << (ausgabe == &inpdf ? " (PDF) " : " ") << fehler;
        }
    }
}

// An amount longer than its field keeps every digit on the annex: the field grows to the left.
TEST_F(Anlagen, GrosseBetraegeBehaltenJedeZiffer) {
    gesetzesfallerfassen();
    monatzeigen(6);
    zeilenicon(33);
    tablett().steuer("Kasten", 1).beschriftungsetzen(euro(12345678901) + "   ");
    drucken("SSCommand1");
    const auto brutto = zeilemit(letzterdruck(), "BRUTTOGEHALT");
    ASSERT_TRUE(brutto);
    EXPECT_NE(brutto->find(" 123.456.789,01"), std::string::npos) << *brutto;
}

// The annual tax adjustment annex prints the figures of page 130 as the page shows them.
TEST_F(Anlagen, JahresausgleichsanlageAusSeite130) {
    gesetzesfallerfassen();
    monatzeigen(12);
    hauptdienste.tablettseitezeigen(130);
    ASSERT_EQ(seitencode, 130);
    drucken("SSCommand3");
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    EXPECT_EQ(letzterauftrag().ausrichtung, Ausrichtung::hochformat);
    const auto z = letzterdruck();
    EXPECT_TRUE(enthaelt(z, "A N L A G E   zur Gehaltsabrechnung für den Monat Dezember 2011"));
    EXPECT_TRUE(enthaelt(z, "hier: Lohnsteuer-Jahresausgleich 2011 des Arbeitgebers"));
    // January: pay, tax-card amount, the three taxes, each as the page's cell.
    const auto januar = zeilemit(z, gitter(1, 0));
    ASSERT_TRUE(januar);
    for (int s = 1; s <= 5; ++s) EXPECT_NE(januar->find(gitter(1, s)), std::string::npos) << s;
    // December shows its pay and tax-card amount only; its taxes are the last line.
    const auto dezember = zeilemit(z, "DEZEMBER");
    ASSERT_TRUE(dezember);
    EXPECT_NE(dezember->find(gitter(12, 1)), std::string::npos);
    EXPECT_EQ(test::letzterbetrag(*dezember), test::letzterbetrag(gitter(12, 2)));
    const auto summe = zeilemit(z, "Summe");
    ASSERT_TRUE(summe);
    EXPECT_EQ(test::letzterbetrag(*summe), test::letzterbetrag(gitter(13, 5)));
    const auto tabelle = zeilemit(z, "Jahressteuer lt. Tabelle");
    ASSERT_TRUE(tabelle);
    EXPECT_NE(tabelle->find(gitter(16, 3)), std::string::npos);
    const auto kappung = zeilemit(z, "Ki-Steuerkappung bei");
    ASSERT_TRUE(kappung);
    EXPECT_EQ(test::letzterbetrag(*kappung), test::letzterbetrag(gitter(17, 5)));
    const auto ergebnis = zeilemit(z, "also Steuern im Dezember");
    ASSERT_TRUE(ergebnis);
    EXPECT_NE(ergebnis->find(gitter(18, 3)), std::string::npos);
    EXPECT_TRUE(enthaelt(z, std::string(81, '=')));
    // The frame and the columns where the annex puts them (twips from the left).
    std::map<std::string, int32_t> lage;
    for (const auto& t : letzterauftrag().seiten[0].texte) lage.emplace(t.text, t.x);
    for (auto [text, x] : {std::pair<std::string, int32_t>{" M O N A T", 500}, {"E N T G E L T", 2300},
                           {"+/- lt.Str.Karte", 4100}, {"LOHNSTEUER", 5900}, {"SOLI-Z.", 8200}, {" KIRCHENST.", 9500},
                           {"Summe", 500}, {std::string(90, '_'), 500}, {briefkopfdatum(false), 7500}}) {
        ASSERT_TRUE(lage.contains(text)) << text;
        EXPECT_EQ(lage[text], x) << text;
    }
    // January's pay right-aligned in ten characters of "Courier New" at 2300.
    const std::string januarbetrag = std::string(10 - gitter(1, 1).size(), ' ') + gitter(1, 1);
    ASSERT_TRUE(lage.contains(januarbetrag));
    EXPECT_EQ(lage[januarbetrag], 2300);
}

// The transfer list: totals of "0,00" left out, "Seite 2" once the list passes y 15,000, the
// signatures after the last row even on a new page.
TEST_F(Anlagen, UeberweisungslisteMitSeitenumbruch) {
    for (int fall = 1; fall <= 24; ++fall) {
        fallwaehlen(fall);
        zeilenwahl = 0;
        beschriftungseditoroeffnen();
        beschriftungspeichern("Fall " + std::to_string(fall));
        monatzeigen(3);
        Fallkopf[4] = 25;
        Fallkopf[46] = 3;
        kvcodesetzen();
        Eingabespalte[7] = 100000 + fall;
        aenderungscode = 0;
        monatberechnen();
    }
    hauptdienste.tablettseitezeigen(38);
    ASSERT_EQ(seitencode, 38);
    drucken("SSCommand1");
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    const Druckauftrag& a = letzterauftrag();
    ASSERT_GE(a.seiten.size(), 2u);
    const auto erste = druckzeilen(a, 0, 1), zweite = druckzeilen(a, 1, 2);
    EXPECT_TRUE(enthaelt(erste, "Überweisungsliste für den Monat MÄRZ 2011 in EURO"));
    EXPECT_TRUE(enthaelt(erste, "Name des Bediensteten"));
    EXPECT_FALSE(enthaelt(erste, "Seite "));
    EXPECT_TRUE(enthaelt(zweite, "Seite 2"));
    EXPECT_TRUE(enthaelt(druckzeilen(a, a.seiten.size() - 1), "Sachlich und rechnerisch richtig:"));
    // No civil servant: the section's heading prints, its total of 0,00 does not.
    const auto alle = druckzeilen(a);
    EXPECT_TRUE(enthaelt(alle, "B E S O L D U N G"));
    EXPECT_FALSE(enthaelt(alle, "0,00 "));
    int summen = 0;
    for (const auto& z : alle) summen += z.find("Gesamtsumme für") != std::string::npos;
    EXPECT_EQ(summen, 1);
    const auto fall1 = zeilemit(alle, "Fall 1 ");
    ASSERT_TRUE(fall1);
    EXPECT_EQ(test::letzterbetrag(*fall1), monatssatzvon(1, 3).zeilen[45]);
    for (const auto& t : a.seiten[0].texte) {
        if (t.text.find("Name des") != std::string::npos) {
            EXPECT_TRUE(t.schrift.fett);
        }
    }
}

// The performance-pay list: landscape, labels cut at 38 characters, rows 3, 6, 8, 10, 12 bold
// italic; and the printer's orientation and font come back afterwards.
TEST_F(Anlagen, LeistungsentgeltlisteQuerUndZurueckgesetzt) {
    gesetzesfallerfassen();
    monatzeigen(3);
    hauptdienste.tablettseitezeigen(273);
    ASSERT_EQ(seitencode, 273);
    Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    g.textmatrixsetzen(5, 0, "Stufe 5 (121 bis 180 Monate oder Endstufe)");
    g.textmatrixsetzen(3, 1, "123,45");
    const Schrift schrift = drucker().schrift();
    drucken("SSCommand3");
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    const Druckauftrag& a = letzterauftrag();
    EXPECT_EQ(a.ausrichtung, Ausrichtung::querformat);
    EXPECT_EQ(a.seiten.size(), 1u);
    EXPECT_EQ(drucker().ausrichtung(), Ausrichtung::hochformat);
    EXPECT_EQ(drucker().schrift(), schrift);
    bool gekuerzt = false, ganz = false, kursiv = false;
    for (const auto& t : a.seiten[0].texte) {
        gekuerzt |= t.text == "Stufe 5 (121 bis 180 Monate oder Endst";
        ganz |= t.text.find("Endstufe)") != std::string::npos;
        if (t.text == "123,45") kursiv = t.schrift.kursiv && t.schrift.fett && t.schrift.name == "Courier New";
    }
    EXPECT_TRUE(gekuerzt);
    EXPECT_FALSE(ganz);
    EXPECT_TRUE(kursiv);
}

// The special-payment letter: no salutation for "a" (the name takes its line), no service
// address column when it is blank, the base months bold and underlined.
TEST_F(Anlagen, SonderzahlungsbriefAnschriftUndMarkierteMonate) {
    fallerfassen(1, [](int) {
        Fallkopf[2] = 2;
        Fallkopf[4] = 12;
        Fallkopf[5] = 8;
        Fallkopf[7] = 3;
        Fallkopf[46] = 3;
        kvcodesetzen();
        stammsatz.anrede = "a";
        stammsatz.namenszeile1 = "Hauptstraße 1";
        stammsatz.namenszeile2 = "12345 Musterstadt";
        stammsatz.zusatzzeile = "";
    });
    hauptdienste.tablettseitezeigen(118);
    ASSERT_EQ(seitencode, 118);
    // The print takes the page as it stands: a base month marked light yellow.
    Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    g.zellhintergrundsetzen(3, 1, grundfarbe(14));
    g.textmatrixsetzen(3, 1, "1.234,5");
    drucken("SSCommand3");
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    const Druckauftrag& a = letzterauftrag();
    EXPECT_EQ(a.ausrichtung, Ausrichtung::hochformat);
    const auto z = druckzeilen(a);
    EXPECT_FALSE(enthaelt(z, "Herrn"));
    EXPECT_NE(zeilemit(z, "März")->find("  1.234,50"), std::string::npos);
    EXPECT_FALSE(enthaelt(z, "Dienstanschrift:"));
    EXPECT_TRUE(enthaelt(z, "Hauptstraße 1"));
    EXPECT_TRUE(enthaelt(z, trimmen(zeile(0))));
    EXPECT_TRUE(enthaelt(z, "Die am Bildschirm gelbmarkierten Monatsgehälter sind im Ausdruck unterstrichen."));
    int markiert = 0;
    for (int r = 1; r <= 11; ++r) {
        const bool gelb = g.zellhintergrund(r, 1) == grundfarbe(14);
        markiert += gelb;
        for (const auto& t : a.seiten[0].texte)
            if (t.text == g.textmatrix(r, 0)) {
                EXPECT_EQ(t.schrift.fett, gelb) << r;
                EXPECT_EQ(t.schrift.unterstrichen, gelb) << r;
            }
    }
    EXPECT_EQ(markiert, 1);

    // A salutation and a service address: the address block gets its second column.
    stammsatz.anrede = "c";
    stammsatz.zusatzzeile = "Amt 7, Zimmer 3";
    drucken("SSCommand3");
    const auto mit = letzterdruck();
    EXPECT_TRUE(enthaelt(mit, "Frau"));
    const auto amt = zeilemit(mit, "Amt 7, Zimmer 3");
    ASSERT_TRUE(amt);
    EXPECT_NE(amt->find("Hauptstraße 1"), std::string::npos);
}

// A preset letter date ends at column 120 where that fits, else at the right margin; a failed
// job says so and prints nothing as done.
TEST_F(Anlagen, BriefdatumUndFehlgeschlagenerDruck) {
    gesetzesfallerfassen();
    monatzeigen(3);
    briefkopf[2] = "Bonn, 1.4.2011";
    hauptdienste.tablettseitezeigen(273);
    drucken("SSCommand3");
    for (const auto& t : letzterauftrag().seiten[0].texte)
        if (t.text == "Bonn, 1.4.2011") {
            EXPECT_LE(t.x + durchschnittsbreite(t.schrift) * 14, 120 * durchschnittsbreite(t.schrift) + 200);
            EXPECT_GT(t.x, 8000);
        }
    tablettschliessen();
    hauptdienste.tablettseitezeigen(38);
    drucken("SSCommand1");
    bool gefunden = false;
    for (const auto& t : letzterauftrag().seiten[0].texte)
        if (t.text == "Bonn, 1.4.2011") {
            gefunden = true;
            Drucker& d = drucker();
            EXPECT_LE(t.x + d.aufzeichnung().textbreite(t.schrift, t.text), a4breite);
        }
    EXPECT_TRUE(gefunden);

    drucker().aufzeichnung().fehlerbeimbeginn = "Kein Drucker eingerichtet.";
    dialogskript().antworten(Antwort::ok, "Kein Drucker");
    tablett().steuer("SSCommand1").klicken();
    drucker().aufzeichnung().fehlerbeimbeginn.reset();
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// The seniority notice: the old federal ladder of step dates, the basic pay of each step from the
// month's pay table (the chosen step's equals the month's line 7), the special-payment rule of the
// Land or of federal law; the month's calculation state stays as it was.
TEST_F(Anlagen, BesoldungsmitteilungStufenUndSonderzahlung) {
    fallerfassen(1, [](int) {
        Fallkopf[2] = 9;
        Fallkopf[4] = 0;
        Fallkopf[5] = 9;
        Fallkopf[7] = 4;
    });
    monatzeigen(3);
    const auto rechenspalte = Rechenspalte;
    const auto werte = tarifwerte;
    const auto fallkopf = Fallkopf;
    ASSERT_GT(Rechenspalte[7], 0);
    drucker().aufzeichnung().leeren();
    besoldungsmitteilungdrucken("01.03.2000");
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    EXPECT_EQ(letzterauftrag().ausrichtung, Ausrichtung::hochformat);
    EXPECT_EQ(Rechenspalte, rechenspalte);
    EXPECT_EQ(tarifwerte, werte);
    EXPECT_EQ(Fallkopf, fallkopf);
    const auto z = letzterdruck();
    struct Stufe {
        int n;
        const char* ab;
    };
    for (const Stufe s : {Stufe{1, "01.03.2000"}, Stufe{2, "01.03.2002"}, Stufe{5, "01.03.2008"}, Stufe{6, "01.03.2011"},
                          Stufe{9, "01.03.2020"}, Stufe{10, "01.03.2024"}}) {
        const auto zeile = zeilemit(z, "Stufe " + std::to_string(s.n) + " ");
        ASSERT_TRUE(zeile) << s.n;
        EXPECT_NE(zeile->find("ab " + std::string(s.ab)), std::string::npos) << *zeile;
    }
    const auto gewaehlt = zeilemit(z, "Stufe 5 ");
    EXPECT_EQ(test::letzterbetrag(*gewaehlt), Rechenspalte[7]);
    EXPECT_TRUE(enthaelt(z, "Besoldungsdienstalter"));
    EXPECT_TRUE(enthaelt(z, "4. Laufende Sonderzahlung 4,17 %"));
    EXPECT_TRUE(enthaelt(z, "5. Sonderzahlung im Juli in Höhe von 25,56 Euro je Kind"));
    EXPECT_TRUE(enthaelt(z, "am 01.3.2011 gültigen Besoldungstabelle."));

    struct Fall {
        int schema;
        char bund;
        int stufenzeilen;
        const char* regel;
    };
    for (const Fall f : {Fall{2, 'n', 15, "4. Laufende Sonderzahlung 4,17 %"}, Fall{1, 'n', 0, "4. Laufende Sonderzahlung 4,17 %"},
                         Fall{0, 'j', -1, "4. Sonderzahlung im Dezember von 5 % der Monatsgehälter"}}) {
        Fallkopf[4] = static_cast<int16_t>(f.schema);
        stammsatz.rechtsmerker[2] = f.bund;
        drucker().aufzeichnung().leeren();
        besoldungsmitteilungdrucken("01.03.2000");
        const auto t = letzterdruck();
        int stufenzeilen = 0;
        for (const auto& zeile : t) stufenzeilen += zeile.find(" ab ") != std::string::npos;
        if (f.stufenzeilen >= 0) {
            EXPECT_EQ(stufenzeilen, f.stufenzeilen) << f.schema;
        }
        EXPECT_TRUE(enthaelt(t, f.regel)) << f.schema;
        EXPECT_TRUE(enthaelt(t, "Weitere Gehaltsbestandteile:"));
    }
    stammsatz.rechtsmerker[2] = 'n';

    // Without a valid seniority date nothing is printed, and the user is told why.
    for (const char* datum : {"", "31.02.2000", "kein Datum"}) {
        drucker().aufzeichnung().leeren();
        dialogskript().antworten(Antwort::ok, "gültiges Besoldungsdienstalter");
        besoldungsmitteilungdrucken(datum);
        EXPECT_EQ(dialogskript().offen(), 0u);
        EXPECT_TRUE(drucker().aufzeichnung().auftraege().empty());
    }
}

}  // namespace
}  // namespace soldara
