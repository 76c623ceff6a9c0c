// What the option boxes and the name editor tell a clerk, in the assembled program with the
// shipped catalogue: each names the lines, entries and buttons as the sheet shows them.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "programmfixture.h"
#include "testhilfe/gitterklick.h"

namespace soldara {
namespace {

class Zeilentexte : public test::Katalogtest {
protected:
    Formular& f() { return formular("form1"); }
    std::string boxtexte() { return s("Anleitungstext1").beschriftung() + "|" + s("Anleitungstext").beschriftung(); }

public:  // read by the cases of a table
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
    // The entries row k's box offers (the rows it shows), joined by "|"; the box is closed again.
    std::string angeboten(int k) {
        s("z", k).klicken();
        if (!s("Kcombo").sichtbar()) return "(keine Box)";
        const Gitter& g = s("zgrid").gitter();
        std::string texte;
        for (int i = 0; i < g.zeilen(); ++i)
            if (g.zeilenhoehe(i) > 0) texte += g.textmatrix(i, 1) + "|";
        s("Kcombo").sichtbarsetzen(false);
        return texte;
    }
    // The clerk picks entry `eintrag` in row k's box.
    void waehlen(int k, int eintrag) {
        s("z", k).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar()) << k;
        test::gitterzeileklicken(s("zgrid"), eintrag);
    }
    std::string knopf(int k) { return s("z", k).beschriftung(); }
};

// Each box opened by its button on a case entered as a clerk does: what it must say, and what it
// said before (a line, an entry or a word the sheet does not show).
TEST_F(Zeilentexte, BoxenNennenZeilenUndEintraegeWieDasBlatt) {
    struct Fall {
        const char* name;
        int land, schema, gruppe;
        int zeile;  // the row whose box is opened
        const char* enthaelt;
        const char* nicht;
    };
    const Fall faelle[] = {
        // The church-tax rate of flat-rate taxation sits on the small button below line 51.
        {"Kirchensteuer, Pauschsteuersatz", 3, 0, 5, 36, "Schaltfläche unter Zeile 51 angezeigt", "in Zeile 36"},
        // Line 02 names the federal entries as its list does.
        {"Land, Bundeseinträge", 1, 12, 5, 2, "Die Einstellung 04-Bund (West und Ost) und\r18-Postnachf.Untern./ Bund-Ost ist",
         "Bund-West"},
        // Line 18 of a federal civil servant holds the one-time payment, no holiday pay.
        {"Besoldungsgruppe, Zeile 18", 3, 0, 5, 5, "Stundenvergütung(16), Einmalzahlung(18).", "Urlaubsgeld(18)"},
        {"Strukturausgleich", 1, 10, 5, 9, "die individuelle Endstufe zu verwenden", "Entstufe"},
        // Line 30 has a function from 2010: its two entries, the employer bearing all for trainees.
        {"Zeile 30, Eintrag 01", 1, 20, 0, 29, "Einstellungen der Zeilen 38 bis 42.", "O H N E"},
        {"Zeile 30, Eintrag 02", 1, 20, 0, 29, "02: Der Arbeitgeber trägt alle SV-Beiträge allein", "Lohnsteuertabelle"},
        {"Zeile 30, Auszubildende", 1, 20, 0, 29, "325 Euro nicht\rübersteigt (§ 20 Abs. 3 SGB IV).", "Programmzeile 39"},
    };
    int fall = 0;
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        fallerfassen(++fall, [&c](int) {
            test::optionwaehlen(2, c.land);
            test::optionwaehlen(4, c.schema);
            test::optionwaehlen(5, c.gruppe);
        });
        monatzeigen(3);
        s("z", c.zeile).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar());
        const std::string text = boxtexte();
        EXPECT_NE(text.find(c.enthaelt), std::string::npos) << text;
        EXPECT_EQ(text.find(c.nicht), std::string::npos) << text;
    }
}

// What a line names fits the case and month shown: no entry of another pay order, no rate the
// month is not computed with, no number missing.
TEST_F(Zeilentexte, ZeilenNennenWasDerFallHat) {
    struct Fall {
        const char* name;
        int jahr, land, schema, gruppe, monat;
        std::function<void(Zeilentexte&)> handlung;
        std::function<std::string(Zeilentexte&)> lesen;
        const char* enthaelt;
        const char* nicht;
    };
    const Fall faelle[] = {
        // Pay order W knows no general allowance (line 10), and no step that a performance award
        // moves ahead or a poor one holds back (line 12): its performance pay is typed.
        {"W, Zeile 10", 2011, 6, 3, 1, 3, nullptr, [](Zeilentexte& t) { return t.knopf(9) + "#" + t.angeboten(9); },
         "Keine Allgemeine Stellenzulage#Keine Allgemeine Stellenzulage|", "Allg. "},
        {"W, Zeile 12", 2011, 6, 3, 1, 3, nullptr, [](Zeilentexte& t) { return t.angeboten(11); },
         "W-Leistungsbezüge lt. Eingabe|", "Stufe"},
        // A marginal job hides what lines 13 to 15 hold, not their numbers.
        {"Minijob, Zeilen 13 bis 15", 2011, 0, 26, 0, 3, nullptr,
         [](Zeilentexte& t) {
             std::string nummern;
             for (int k = 11; k <= 15; ++k) nummern += (t.s("com", k).sichtbar() ? t.s("com", k).beschriftung() : "-") + " ";
             return nummern;
         },
         "12 13 14 15 16 ", "-"},
    };
    int fall = 0;
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        if (c.jahr != arbeitsjahr) {
            programmbeenden();
            test::volletarifeschreiben(ordner.pfad(), c.jahr);
            programmstarten(c.jahr);
            fall = 0;
        }
        fallerfassen(++fall, [&c](int) {
            test::optionwaehlen(2, c.land);
            test::optionwaehlen(4, c.schema);
            test::optionwaehlen(5, c.gruppe);
        });
        monatzeigen(c.monat);
        if (c.handlung) c.handlung(*this);
        const std::string text = c.lesen(*this);
        EXPECT_NE(text.find(c.enthaelt), std::string::npos) << text;
        EXPECT_EQ(text.find(c.nicht), std::string::npos) << text;
    }
}

// Row 51's note names the child allowances of the year shown, both parts and their sum, as the
// wage tax of that year takes them.
TEST_F(Zeilentexte, KinderfreibetraegeDesGezeigtenJahres) {
    struct Jahr {
        int jahr;
        const char* existenzminimum;
        const char* betreuung;
        const char* gesamt;
    };
    const Jahr jahre[] = {
        {2008, "- 3.648 Euro für das sächliche Existenzminimum", "- 2.160 Euro für Betreuung", "Gesamtfreibetrags von 5808 Euro"},
        {2009, "- 3.864 Euro für das sächliche Existenzminimum", "- 2.160 Euro für Betreuung", "Gesamtfreibetrags von 6024 Euro"},
        {2010, "- 4.368 Euro für das sächliche Existenzminimum", "- 2.640 Euro für Betreuung", "Gesamtfreibetrags von 7008 Euro"},
        {2012, "- 4.368 Euro für das sächliche Existenzminimum", "- 2.640 Euro für Betreuung", "Gesamtfreibetrags von 7008 Euro"},
    };
    for (const Jahr& j : jahre) {
        SCOPED_TRACE(j.jahr);
        programmbeenden();
        test::volletarifeschreiben(ordner.pfad(), j.jahr);
        programmstarten(j.jahr);
        fallerfassen(1, [](int) {
            test::optionwaehlen(2, 1);
            test::optionwaehlen(4, 12);
            test::optionwaehlen(5, 5);
        });
        monatzeigen(3);
        s("z", 51).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar());
        const std::string text = boxtexte();
        for (const char* teil : {j.existenzminimum, j.betreuung, j.gesamt}) EXPECT_NE(text.find(teil), std::string::npos) << text;
    }
}

// The name editor takes 35 characters; at the limit its counter line says that no more are taken,
// where the text stopped growing without a word.
TEST_F(Zeilentexte, NamenseditorSagtDieGrenze) {
    for (char c : std::string("N01")) f().tastedruecken(c);
    ASSERT_TRUE(s("Eingabefeld").sichtbar());
    Steuerelement& text = s("Text1");
    text.fokussetzen();
    text.markierungsetzen(0, 35);
    text.tippen("Ärzte-Vertretung Öhm");
    EXPECT_EQ(s("label2").beschriftung().find("voll"), std::string::npos) << s("label2").beschriftung();
    text.tippen(" und Partner, Nordstadt");
    EXPECT_EQ(zeichenanzahl(text.text()), 35u) << text.text();
    const std::string zaehler = s("label2").beschriftung();
    EXPECT_NE(zaehler.find("35 Buchstaben von maximal 35. Das Feld ist voll."), std::string::npos)
        << zaehler;
}

}  // namespace
}  // namespace soldara
