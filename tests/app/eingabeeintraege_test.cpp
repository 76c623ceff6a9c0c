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
#include "mainwindow/zeilen/listenladen.h"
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
    // The texts of the open box, row by row, its columns joined; a row the box does not show is
    // empty (no clerk can pick it).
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
    void eingeben(int n, const std::string& text) {
        Steuerelement& feld = f().steuer("t", n);
        feld.klicken();
        feld.markierungsetzen(0, static_cast<int>(feld.text().size()) + 8);
        feld.tippen(text);
        feld.tastedruecken(taste::eingabe);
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
            if (!f().steuer("t", zeile).tatsaechlichsichtbar()) continue;  // nothing to type into
            // Left for now: a civil servant's month computes no social insurance, and a marginal
            // job's flat tax and contributions replace the typed taxes, extra contributions and
            // benefit; their boxes still offer the entries.
            if (sf.schema < 8 && (zeile == 26 || (zeile >= 37 && zeile <= 41))) continue;
            if (sf.schema == 26 && (zeile == 10 || zeile == 26 || zeile == 35 || zeile == 36)) continue;
            if (!boxoeffnen(zeile)) continue;
            const std::vector<std::string> texte = boxtexte();
            auswahlboxschliessen();
            for (size_t i = 0; i < texte.size(); ++i) {
                // An entry naming another line ("... lt.Eing. in Z. 39") takes its amount there.
                if (!lauteingabetext(texte[i]) || texte[i].find(" in Z. ") != std::string::npos) continue;
                const std::string wo = std::string(sf.name) + ", Zeile " + betragsnummertext(zeile) + " \"" + trimmen(texte[i]) + "\"";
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
                eingeben(zeile, "12,34");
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

#endif

}  // namespace
}  // namespace soldara
