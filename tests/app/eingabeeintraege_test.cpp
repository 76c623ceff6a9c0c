// Every entry of the sheet's option boxes whose caption says "lt. Eingabe" takes the amount the
// clerk types: chosen in its box, typed into its line, it is what the month record holds, and the
// month shown again still shows the entry and the amount. The entries sit at other places in the
// lists of each pay scheme, group and year, so the check runs over the boxes as the shipped
// catalogue fills them, one case per kind of scheme.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "mainwindow/blattereignisse.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenladen.h"
#include "panel/tablett.h"
#include "programmfixture.h"
#include "testhilfe/gitterklick.h"

namespace soldara {
namespace {

#ifdef SOLDARA_AUSLIEFERUNG

class Eingabeeintraege : public test::Katalogtest {
protected:
    Formular& f() { return formular("form1"); }
    void eintragklicken(int i) { test::gitterzeileklicken(f().steuer("zgrid"), i); }
    // The clerk clicks the row's button; true when its box opened.
    bool boxoeffnen(int zeile) {
        Steuerelement* knopf = f().suchen("z", zeile);
        if (!knopf || !knopf->tatsaechlichsichtbar() || !knopf->tatsaechlichaktiv()) return false;
        knopf->klicken();
        return f().steuer("Kcombo").sichtbar();
    }
    // The texts of the open box, row by row, its columns joined; an entry the box hides is empty.
    std::vector<std::string> boxtexte() {
        const Gitter& g = f().steuer("zgrid").gitter();
        std::vector<std::string> texte;
        for (int i = 0; i < g.zeilen(); ++i) {
            std::string text;
            if (g.zeilenhoehe(i) == 0) {
                texte.push_back(text);
                continue;
            }
            for (int s = 0; s < g.spalten(); ++s) text += g.textmatrix(i, s) + " ";
            texte.push_back(text);
        }
        return texte;
    }
    void waehlen(int zeile, int eintrag) {
        ASSERT_TRUE(boxoeffnen(zeile)) << zeile;
        eintragklicken(eintrag);
        ASSERT_EQ(Fallkopf[static_cast<size_t>(zeile)], eintrag) << zeile;
    }
};

struct Schemafall {
    const char* name;
    int land;
    int schema;
    int gruppe;
};

// Federal and Land civil servants of every pay order, candidates, the employees' agreements, a
// trainee and a marginal job.
constexpr Schemafall schemafaelle[] = {
    {"A Bund", 3, 0, 9},       {"A Hamburg", 6, 0, 9},   {"B Bund", 3, 1, 2},  {"C Hamburg", 6, 2, 1},
    {"W Hamburg", 6, 3, 1},    {"R Bund", 3, 4, 1},      {"Anwärter", 3, 5, 3}, {"TVöD", 0, 12, 8},
    {"TV-L Sachsen", 13, 11, 8}, {"Auszubildende", 7, 20, 0}, {"Geringfügig", 0, 26, 0},
};

// Each scheme, each row 7 to 47 whose box opens, each entry saying "lt. Eingabe": chosen, 12,34
// typed, the record holds the entry and 12,34, and so does the month shown again.
TEST_F(Eingabeeintraege, JederEintragLautEingabeNimmtDenGetipptenBetrag) {
    dialogskript().fehlerhook = nullptr;  // the choices' notices are answered as a clerk would
    std::vector<std::string> fehler;
    int geprueft = 0;
    int fall = 0;
    for (const Schemafall& sf : schemafaelle) {
        fallwaehlen(++fall);
        monatzeigen(1);
        waehlen(2, sf.land);
        waehlen(4, sf.schema);
        waehlen(5, sf.gruppe);
        for (int zeile = 7; zeile <= 47; ++zeile) {
            if (zeile >= 20 && zeile <= 22) continue;  // hours and days, no amount of their own
            const bool feld = f().steuer("t", zeile).tatsaechlichsichtbar();
            if (!boxoeffnen(zeile)) continue;
            const std::vector<std::string> texte = boxtexte();
            auswahlboxschliessen();
            for (size_t i = 0; i < texte.size(); ++i) {
                // An entry naming another line ("... lt.Eing. in Z. 39") takes its amount there.
                if (!lauteingabetext(texte[i]) || texte[i].find(" in Z. ") != std::string::npos) continue;
                const std::string wo = std::string(sf.name) + ", Zeile " + betragsnummertext(zeile) + " \"" + trimmen(texte[i]) + "\"";
                if (!feld) {
                    fehler.push_back(wo + ": kein Betragsfeld");
                    continue;
                }
                if (!boxoeffnen(zeile)) {
                    fehler.push_back(wo + ": Box öffnet nicht wieder");
                    continue;
                }
                eintragklicken(static_cast<int>(i));
                auswahlboxschliessen();
                const int gewaehlt = Fallkopf[static_cast<size_t>(zeile)];
                if (!lauteingabetext(auswahlknopftext(zeile))) {
                    fehler.push_back(wo + ": gewählt ist \"" + trimmen(auswahlknopftext(zeile)) + "\"");
                    continue;
                }
                ++geprueft;
                // A deduction's positive amount is asked for; the clerk says it is a refund.
                dialogskript().antworten(Antwort::ja, "Erstattung");
                test::blattfeldeingeben(zeile, "12,34");
                dialogskript().zuruecksetzen();
                const Monatsauszug m = monatsauszuglesen(1);
                if (m.fallkopf[static_cast<size_t>(zeile)] != gewaehlt)
                    fehler.push_back(wo + ": gespeichert Eintrag " + std::to_string(m.fallkopf[static_cast<size_t>(zeile)]));
                // A deduction's entry ("- Sachbezug ...") gives the typed amount its sign.
                if (std::abs(m.rechenspalte[static_cast<size_t>(zeile)]) != 1234)
                    fehler.push_back(wo + ": gespeichert " + std::to_string(m.rechenspalte[static_cast<size_t>(zeile)]));
                monatzeigen(1);
                if (Fallkopf[static_cast<size_t>(zeile)] != gewaehlt)
                    fehler.push_back(wo + ": wieder gezeigt \"" + trimmen(auswahlknopftext(zeile)) + "\"");
                else if (f().steuer("t", zeile).text() != "12,34" && f().steuer("t", zeile).text() != "-12,34")
                    fehler.push_back(wo + ": wieder gezeigt " + f().steuer("t", zeile).text());
            }
        }
    }
    EXPECT_GT(geprueft, 20);  // the boxes were read at all
    std::string alle;
    for (const std::string& s : fehler) alle += s + "\n";
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " Einträge:\n" << alle;
}

// A case set up by the new-case wizard, an entry "lt. Eingabe" whose line the scheme computes
// otherwise: what is typed counts in the month (a civil servant's contribution is deducted from his
// payout, a marginal job's capital-forming benefit is pay), and the entry and the amount stay in
// the later months and after a fresh start of the program.
struct Wizardfall {
    const char* name;
    int schema;
    int zeile;
    const char* eintrag;
    const char* getippt;
    int32_t betrag;       // cents, as the line holds it
    int auswirkungszeile; // the line that moves by the amount: the payout or the gross
    const char* entgelt;  // a marginal job's pay typed first on its line, within the limit
};
constexpr Wizardfall wizardfaelle[] = {
    {"Beamter, RV-Beitrag", 0, 39, "RV-Beitrag AN lt. Eingabe", "-50,00", -5000, 45, nullptr},
    {"Beamter, PV-Beitrag", 0, 38, "PV-Beitrag lt. Eingabe", "-20,00", -2000, 45, nullptr},
    {"Minijob, VWL", 26, 10, "lt. Eing.", "12,34", 1234, 22, "300,00"},
};

TEST_F(Eingabeeintraege, GetippterBetragZaehltUndBleibtUeberAssistentUndNeustart) {
    for (const Wizardfall& w : wizardfaelle) {
        SCOPED_TRACE(w.name);
        fallwaehlen(1);
        monatzeigen(1);
        folgemonate = true;
        // The wizard from its button to its end: the scheme's entry, on the line the case has the
        // entry asked for, elsewhere the first entry the box offers.
        f().steuer("Wizard").klicken();
        Steuerelement& name = f().steuer("Text1");
        name.markierungsetzen(0, 35);
        name.tippen(w.name);
        name.tastedruecken(taste::eingabe);
        ASSERT_TRUE(formulargeladen("Tablett"));
        tablett().steuer("SSCommand1").klicken();
        dialogskript().antworten(Antwort::ok, "Hier endet die Hilfe");
        for (int schritt = 0; schritt < 14 && assistentschritt < 100; ++schritt) {
            ASSERT_TRUE(f().steuer("Kcombo").tatsaechlichsichtbar()) << "Zeile " << zeilenwahl;
            const std::vector<std::string> texte = boxtexte();
            int eintrag = -1;
            for (size_t i = 0; i < texte.size() && eintrag < 0; ++i) {
                if (texte[i].empty()) continue;
                const bool gesucht = (zeilenwahl == 4 && static_cast<int>(i) == w.schema) ||
                                     (zeilenwahl == w.zeile && texte[i].find(w.eintrag) != std::string::npos);
                if (gesucht || (zeilenwahl != 4 && zeilenwahl != w.zeile)) eintrag = static_cast<int>(i);
            }
            ASSERT_GE(eintrag, 0) << "Zeile " << zeilenwahl;
            Gitter& g = f().steuer("zgrid").gitter();
            if (g.zeilenoben(eintrag) < 0) g.oberstezeilesetzen(eintrag);
            f().steuer("zgrid").klicken(g.spaltenlinks(1) + 60, g.zeilenoben(eintrag) + g.zeilenhoehe(eintrag) / 2);
        }
        ASSERT_EQ(assistentschritt, 100);
        ASSERT_EQ(Fallkopf[4], w.schema);
        if (auswahlknopftext(w.zeile).find(w.eintrag) == std::string::npos) {
            ASSERT_TRUE(boxoeffnen(w.zeile));
            const std::vector<std::string> texte = boxtexte();
            for (size_t i = 0; i < texte.size(); ++i)
                if (texte[i].find(w.eintrag) != std::string::npos) eintragklicken(static_cast<int>(i));
            auswahlboxschliessen();
        }
        if (w.entgelt) test::blattfeldeingeben(11, w.entgelt);
        const int gewaehlt = Fallkopf[static_cast<size_t>(w.zeile)];
        ASSERT_NE(auswahlknopftext(w.zeile).find(w.eintrag), std::string::npos) << auswahlknopftext(w.zeile);
        test::blattfeldeingeben(w.zeile, "0");
        const int32_t ohne = monatsauszuglesen(1).rechenspalte[static_cast<size_t>(w.auswirkungszeile)];
        test::blattfeldeingeben(w.zeile, w.getippt);
        EXPECT_EQ(dialogskript().offen(), 0u);
        EXPECT_EQ(monatsauszuglesen(1).rechenspalte[static_cast<size_t>(w.auswirkungszeile)], ohne + w.betrag);
        auto pruefen = [&](int monat, const char* wann) {
            monatzeigen(monat);
            EXPECT_EQ(Fallkopf[static_cast<size_t>(w.zeile)], gewaehlt) << wann << ", Monat " << monat;
            EXPECT_EQ(monatsauszuglesen(monat).rechenspalte[static_cast<size_t>(w.zeile)], w.betrag) << wann << ", Monat " << monat;
            EXPECT_EQ(f().steuer("t", w.zeile).text(), w.getippt) << wann << ", Monat " << monat;
        };
        for (int monat : {1, 12}) pruefen(monat, "nach dem Assistenten");
        const int fall = fallnummer;  // the wizard's case
        programmbeenden();
        programmstarten(2011);
        fallwaehlen(fall);
        for (int monat : {1, 12}) pruefen(monat, "nach dem Neustart");
    }
}

#endif

}  // namespace
}  // namespace soldara
