// A clerk's choice in an option box leaves what she entered alone unless she agrees: the entry
// already set changes nothing on any line of any scheme, no record is written; a choice whose
// rule would drop a typed amount, a date, a line's kind, days or a typed rate asks first, naming
// it with the months it goes in, and "Nein" keeps every byte.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "calc/kvcode.h"
#include "calc/monatsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "programmfixture.h"

namespace soldara {
namespace {

Steuerelement& st(const char* name, int index = -1) { return form1().steuer(name, index); }

// The entry of row `zeile`'s list whose text is `text`, -1 when there is none.
int eintragmit(int zeile, const std::string& text) {
    const auto& liste = auswahllisten[static_cast<size_t>(zeile)];
    for (size_t i = 0; i < liste.size(); ++i)
        if (trimmen(liste[i]) == text) return static_cast<int>(i);
    return -1;
}

// A click on entry `eintrag` of the open option box, scrolled into view as the clerk scrolls.
void eintragklicken(int eintrag) {
    Steuerelement& box = st("zgrid");
    Gitter& g = box.gitter();
    if (g.zeilenoben(eintrag) < 0 || g.zeilenoben(eintrag) + g.zeilenhoehe(eintrag) > box.hoehe()) g.oberstezeilesetzen(eintrag);
    box.klicken(g.spaltenlinks(1) + 60, g.zeilenoben(eintrag) + g.zeilenhoehe(eintrag) / 2);
}

// The clerk opens row `zeile`'s option box by its button and clicks entry `eintrag`.
void boxwaehlen(int zeile, int eintrag) {
    st("z", zeile).klicken();
    ASSERT_TRUE(st("zgrid").tatsaechlichsichtbar()) << zeile;
    eintragklicken(eintrag);
}

class GesetzteAuswahl : public test::Katalogtest {
protected:
    // A case of `land`, `schema` and `gruppe` in March, the later months carried.
    void fallanlegen(int fall, int land, int schema, int gruppe) {
        folgemonate = true;
        fallwaehlen(fall);
        monatzeigen(3);
        boxwaehlen(2, land);
        boxwaehlen(4, schema);
        boxwaehlen(5, gruppe);
        ASSERT_EQ(Fallkopf[4], schema);
        ASSERT_EQ(Fallkopf[5], gruppe);
    }
    void datumeingeben(const std::string& text) {
        Steuerelement& feld = st("bdabeginn");
        feld.fokussetzen();
        feld.textsetzen(text);
        feld.tastedruecken(taste::eingabe);
    }
    // Entry `eintrag` of row `zeile` chosen and the question answered with Enter ("Nein"): it names
    // each of `genannt`, and no byte of the folder nor the row in memory changed.
    void neinbehaeltalles(int zeile, int eintrag, const std::vector<std::string>& genannt) {
        const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
        const int16_t bisher = Fallkopf[static_cast<size_t>(zeile)];
        dialogskript().eingabetaste("gehen diese Eingaben verloren");
        boxwaehlen(zeile, eintrag);
        ASSERT_FALSE(dialogskript().protokoll().empty());
        const std::string frage = dialogskript().protokoll().back().text;
        for (const std::string& teil : genannt) EXPECT_NE(frage.find(teil), std::string::npos) << frage;
        EXPECT_EQ(folgeunterschiede(vorher), "");
        EXPECT_EQ(Fallkopf[static_cast<size_t>(zeile)], bisher);
    }
    // The same choice answered "Ja": applied in the month and carried to December; the notices
    // that name `danach` follow and are answered with Enter.
    void jawendetan(int fall, int zeile, int eintrag, const std::vector<std::string>& danach = {}) {
        dialogskript().antworten(Antwort::ja, "gehen diese Eingaben verloren");
        for (const std::string& hinweis : danach) dialogskript().eingabetaste(hinweis);
        boxwaehlen(zeile, eintrag);
        EXPECT_EQ(Fallkopf[static_cast<size_t>(zeile)], eintrag);
        // The stored record holds row k at k - 1; rows 51 to 53 follow rows 33 and 37.
        if (zeile <= 50) {
            EXPECT_EQ(monatssatzvon(fall, 12).fallkopf[static_cast<size_t>(zeile - 1)], eintrag);
        }
    }
    // The files whose bytes differ from `vorher`: each month and the master record named.
    std::string folgeunterschiede(const test::Ordnerinhalt& vorher) const {
        std::string text;
        for (const std::string& datei : test::unterschiede(vorher, test::ordnerinhalt(benutzer()))) text += datei + " ";
        return text;
    }
};

struct Fallart {
    const char* name;
    int land, schema, gruppe;
};

constexpr int bayern = 1, bund = 3, nrw = 10, sachsen = 13;
constexpr Fallart fallarten[] = {
    {"A Bund", bund, 0, 8},     {"A Land", bayern, 0, 8},  {"W", nrw, 3, 1},       {"TVöD", nrw, 12, 9},
    {"TV-L Ost", sachsen, 11, 9}, {"Auszubildende", nrw, 20, 0}, {"Minijob", nrw, 26, 0}, {"Kirche", nrw, 8, 5},
};

// Every line with an option box, in every kind of case: the entry in force clicked again writes
// nothing, asks nothing and leaves the case in memory as it was.
TEST_F(GesetzteAuswahl, GesetztenEintragWaehlenAendertNichts) {
    int fall = 0;
    for (const Fallart& a : fallarten) {
        SCOPED_TRACE(a.name);
        ++fall;
        fallanlegen(fall, a.land, a.schema, a.gruppe);
        int geprueft = 0;
        for (int zeile = 0; zeile <= 53; ++zeile) {
            const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
            Steuerelement* knopf = form1().suchen("z", zeile);
            if (!knopf || !knopf->tatsaechlichsichtbar() || !knopf->aktiv()) continue;
            const auto kopf = Fallkopf;
            const auto eingabe = Eingabespalte;
            knopf->klicken();
            Steuerelement& box = st("zgrid");
            if (!box.tatsaechlichsichtbar()) {
                st("Kcombo").sichtbarsetzen(false);
                continue;
            }
            const int inkraft = box.gitter().zeile();
            // A row whose value names no entry of its list (a code of its own) has none in force.
            // Row 41 holds a share (entry 2) or 401 to 403 (entries 3 to 5).
            const int wert = kopf[static_cast<size_t>(zeile)];
            const int eintrag = zeile != 41 ? wert : (wert <= 0 ? 0 : (wert <= 400 ? 1 : wert - 399));
            if (inkraft != eintrag) {
                st("Kcombo").sichtbarsetzen(false);
                continue;
            }
            eintragklicken(inkraft);
            ++geprueft;
            EXPECT_EQ(folgeunterschiede(vorher), "") << "Zeile " << zeile << " Eintrag " << inkraft << " Fallkopf " << kopf[static_cast<size_t>(zeile)];
            EXPECT_TRUE(Fallkopf == kopf) << "Zeile " << zeile;
            for (size_t n = 0; n < eingabe.size(); ++n)
                EXPECT_EQ(Eingabespalte[n], eingabe[n]) << "Zeile " << zeile << ", Spalte " << n;
        }
        EXPECT_GT(geprueft, 20);
    }
    EXPECT_EQ(fall, 8);
}

// TV-L Sachsen, March: a basic pay typed on "lt. Eingabe", a date on line 07 and its kind. A new
// scheme, a group that would switch line 07's kind: each asks first and names what goes; "Nein"
// (Enter) keeps every byte of every month and of the master record, "Ja" applies the choice.
TEST_F(GesetzteAuswahl, RegelDieEingabenVerwirftFragtZuerst) {
    struct Wahl {
        const char* name;
        int zeile;
        std::function<int()> eintrag;
        std::vector<std::string> genannt;  // what the question names
    };
    const std::vector<Wahl> wahlen = {
        {"Dienstverhältnis", 4, [] { return 12; }, {"Zeile 08: 2.800,00 EURO (Basisentgelt lt. Eingabe)", "Zeile 07: die Art \"Einstellungsdatum\""}},
        {"Entgeltgruppe", 5, [] { return 8; }, {"Zeile 07: die Art"}},
    };
    int fall = 0;
    for (const Wahl& w : wahlen) {
        SCOPED_TRACE(w.name);
        ++fall;
        fallanlegen(fall, sachsen, 11, 9);
        datumeingeben("01.03.2005");
        const int art = eintragmit(1, "Einstellungsdatum");
        ASSERT_GE(art, 0);
        boxwaehlen(1, art);
        const int eingabe = eintragmit(7, "Basisentgelt lt. Eingabe");
        ASSERT_GE(eingabe, 0);
        boxwaehlen(7, eingabe);
        test::blattfeldeingeben(7, "2.800,00");
        ASSERT_EQ(monatssatzvon(fall, 12).zeilen[7], 280000);
        neinbehaeltalles(w.zeile, w.eintrag(), w.genannt);
        EXPECT_EQ(Eingabespalte[7], 280000);
        EXPECT_EQ(trimmen(datumsfeld), "01.03.2005");
        jawendetan(fall, w.zeile, w.eintrag());
        EXPECT_EQ(dialogskript().offen(), 0u);
    }
}

// A rate typed for the Land's fund: another Land with another fund asks before the rate goes.
TEST_F(GesetzteAuswahl, LandMitAndererKasseFragtVorDemGetipptenSatz) {
    fallanlegen(1, sachsen, 11, 9);
    test::blattfeldeingeben(25, "1,50");
    ASSERT_NE(getipptekasse, 0);
    const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
    dialogskript().eingabetaste("Umlagesatz 1,50 %");
    boxwaehlen(2, nrw);
    EXPECT_EQ(folgeunterschiede(vorher), "");
    EXPECT_EQ(Fallkopf[2], sachsen);
    EXPECT_EQ(Eingabespalte[25], 150);
}

// Rules of other rows that reset what the clerk typed, in the month shown and in a later month
// the choice is carried into, which holds entries of its own: the question names each with its
// months; "Nein" (Enter) keeps every byte of the folder, "Ja" applies the rule in every month.
TEST_F(GesetzteAuswahl, AndereRegelnFragenAuchFuerDieFolgemonate) {
    struct Fall {
        const char* name;
        int land, schema, gruppe;
        std::function<void()> eingeben;  // in March, and in July where told
        int zeile;
        std::function<int()> eintrag;
        std::vector<std::string> genannt;
        std::function<void(int fall)> angewandt;  // after "Ja"
    };
    const std::vector<Fall> faelle = {
        {"Teilzeitart: die Tage des Monats",
         nrw, 12, 9,
         [this] {
             test::blattfeldeingeben(3, "15");
             monatzeigen(7);
             test::blattfeldeingeben(3, "20");
             monatzeigen(3);
         },
         21, [] { return 2; },
         {"15,00 von 31,00 Tagen im März", "20,00 von 31,00 Tagen im Juli"},
         [this](int fall) {
             EXPECT_EQ(monatssatzvon(fall, 3).zeilen[2], 3100000);
             EXPECT_EQ(monatssatzvon(fall, 7).zeilen[2], 3100000);
         }},
        {"Zusatzkasse: der eingegebene Umlagesatz",
         nrw, 12, 9,
         [] { test::blattfeldeingeben(25, "1,50"); },
         25, [] { return 5; },
         {"Zeile 27: der eingegebene Umlagesatz 1,50 % von März bis Dezember"},
         [this](int fall) {
             EXPECT_NE(monatssatzvon(fall, 3).zeilen[25], 150);
             EXPECT_NE(monatssatzvon(fall, 12).zeilen[25], 150);
         }},
        {"Krankenkasse: der eingegebene KV-Beitrag",
         nrw, 12, 9,
         [] {
             boxwaehlen(52, 7);
             ASSERT_EQ(Fallkopf[37], kvcodeeingabe);
             test::blattfeldeingeben(37, "-250,00");
         },
         46, [] { return 5; },
         {"Zeile 38: -250,00 EURO (KV-Beitrag", "von März bis Dezember"},
         [this](int fall) {
             EXPECT_NE(monatssatzvon(fall, 3).fallkopf[37 - 1], kvcodeeingabe);
             EXPECT_NE(monatssatzvon(fall, 12).fallkopf[37 - 1], kvcodeeingabe);
         }},
    };
    int fall = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ++fall;
        fallanlegen(fall, f.land, f.schema, f.gruppe);
        f.eingeben();
        ASSERT_EQ(Fallkopf[20], 2);
        ASSERT_GT(static_cast<int>(auswahllisten[static_cast<size_t>(f.zeile)].size()), f.eintrag());
        neinbehaeltalles(f.zeile, f.eintrag(), f.genannt);
        jawendetan(fall, f.zeile, f.eintrag());
        f.angewandt(fall);
        EXPECT_EQ(dialogskript().offen(), 0u);
    }
}

// The rows of the deductions, the benefit in kind, the tax class and the health contribution, and
// a row carried into later months that hold an amount its new entry does not take: the question
// names what goes with its months; "Nein" (Enter) keeps every byte of the folder, "Ja" applies the
// choice. A deduction or benefit chosen after January is set in January and carried from there:
// the entry the clerk chose in the months before goes, the amounts typed stay.
TEST_F(GesetzteAuswahl, AbzugsUndSteuerzeilenFragenVorDemVerlust) {
    struct Fall {
        const char* name;
        std::function<void()> eingeben;  // in March, other months where told
        int zeile, eintrag;
        std::vector<std::string> genannt;
        std::vector<std::string> danach;          // notices after "Ja"
        std::function<void(int fall)> angewandt;  // after "Ja"
    };
    const std::vector<Fall> faelle = {
        {"Einbehalt: die Einstellung der Monate vor dem gezeigten",
         [this] {
             monatzeigen(1);
             boxwaehlen(43, 10);
             test::blattfeldeingeben(43, "12,34");
             monatzeigen(3);
         },
         43, 9,
         {"Zeile 45: die Einstellung \"- Gewerkschaftsbeitrag\" von Januar bis Februar"},
         {"auf den Monat Januar zurückgestellt"},
         [this](int fall) {
             EXPECT_EQ(Fallkopf[20], 0);
             for (int monat : {1, 3, 12}) {
                 EXPECT_EQ(monatssatzvon(fall, monat).fallkopf[43 - 1], 9) << monat;
                 EXPECT_EQ(std::abs(monatssatzvon(fall, monat).zeilen[43]), 1234) << monat;
             }
         }},
        {"Einbehalt: die Sonderregel des Falles",
         [this] {
             monatzeigen(1);
             boxwaehlen(42, 10);
             st("SR", 42).klicken();
             ASSERT_TRUE(formulargeladen("Sonderregelungen"));
             formular("Sonderregelungen").steuer("AGauf", 1).klicken();
             ASSERT_EQ(sonderregelcodes[2], "000001");
             formular("Sonderregelungen").steuer("Schließen").klicken();
             monatzeigen(3);
         },
         42, 9,
         {"Zeile 44: die Sonderregel 000001", "Zeile 44: die Einstellung \"- Gewerkschaftsbeitrag\" von Januar bis Februar"},
         {"auf den Monat Januar zurückgestellt"},
         [this](int fall) {
             EXPECT_EQ(sonderregelcodes[2], "000000");
             EXPECT_EQ(stammsatzvon(fall).sonderregelcodes[2], "000000");
         }},
        {"Sachbezug: die Einstellung im Januar",
         [this] {
             folgemonate = false;
             monatzeigen(1);
             boxwaehlen(47, 9);
             test::blattfeldeingeben(47, "50,00");
             monatzeigen(3);
             folgemonate = true;
         },
         47, 10,
         {"Zeile 26: die Einstellung \"+ Laufender Arbeitslohn\" im Januar"},
         {"auf den Monat Januar zurückgestellt"},
         [this](int fall) {
             EXPECT_EQ(monatssatzvon(fall, 1).fallkopf[47 - 1], 10);
             EXPECT_EQ(monatssatzvon(fall, 1).zeilen[47], 5000);
         }},
        {"Steuerklasse: die Lohnsteuer lt. Eingabe",
         [this] {
             boxwaehlen(50, 11);
             test::blattfeldeingeben(33, "-123,45");
         },
         50, 0,
         {"Zeile 35: -123,45 EURO (Lohnsteuer lt. Eingabe) von März bis Dezember"},
         {},
         [this](int fall) { EXPECT_EQ(monatssatzvon(fall, 12).fallkopf[33 - 1], 0); }},
        {"Steuerklasse IV: der getippte Faktor",
         [this] {
             boxwaehlen(50, 3);
             test::blattfeldeingeben(57, "0,950");
             ASSERT_EQ(Rechenspalte[57], 950);
             boxwaehlen(50, 0);
         },
         50, 3,
         {"Zeile 35: der Faktor 0,950"},
         {},
         [](int) { EXPECT_EQ(Rechenspalte[57], 1000); }},
        {"Kinderfreibeträge: der Solidaritätszuschlag lt. Eingabe",
         [this] {
             boxwaehlen(35, 1);
             test::blattfeldeingeben(35, "-5,00");
         },
         51, 2,
         {"Zeile 36: -5,00 EURO (Solidaritätszuschlag lt. Eingabe) von März bis Dezember"},
         {},
         [this](int fall) {
             EXPECT_EQ(monatssatzvon(fall, 3).fallkopf[35 - 1], 0);
             EXPECT_EQ(monatssatzvon(fall, 12).fallkopf[35 - 1], 0);
         }},
        {"KV-Art: der KV-Beitrag lt. Eingabe",
         [this] {
             boxwaehlen(52, 7);
             test::blattfeldeingeben(37, "-250,00");
         },
         52, 0,
         {"Zeile 38: -250,00 EURO (KV-Beitrag laut Eingabe) von März bis Dezember"},
         {},
         [this](int fall) { EXPECT_NE(monatssatzvon(fall, 12).fallkopf[37 - 1], kvcodeeingabe); }},
        {"Vermögenswirksame Leistung: der Betrag späterer Monate",
         [this] {
             monatzeigen(5);
             boxwaehlen(10, 7);
             test::blattfeldeingeben(10, "40,00");
             monatzeigen(3);
         },
         10, 2,
         {"Zeile 11: 40,00 EURO (Vermögenswirks. Leistung lt. Eing.) von Mai bis Dezember"},
         {},
         [this](int fall) { EXPECT_EQ(monatssatzvon(fall, 5).fallkopf[10 - 1], 2); }},
    };
    int fall = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ++fall;
        fallanlegen(fall, nrw, 12, 9);
        f.eingeben();
        ASSERT_EQ(Fallkopf[20], 2);
        dialogskript().zuruecksetzen();
        neinbehaeltalles(f.zeile, f.eintrag, f.genannt);
        jawendetan(fall, f.zeile, f.eintrag, f.danach);
        f.angewandt(fall);
        EXPECT_EQ(dialogskript().offen(), 0u);
        EXPECT_TRUE(dialogskript().fehler().empty());
    }
}

// An entry chosen on the line whose amount the clerk typed under another entry, which does not take
// it, asks first as well, where no later month is touched: without "Folgemonate" and in December.
TEST_F(GesetzteAuswahl, EigenerBetragFragtAuchOhneFolgemonate) {
    fallanlegen(1, nrw, 12, 9);
    for (int monat : {3, 12}) {
        SCOPED_TRACE(monat);
        folgemonate = monat == 12;
        monatzeigen(monat);
        boxwaehlen(10, 7);
        test::blattfeldeingeben(10, "40,00");
        dialogskript().zuruecksetzen();
        neinbehaeltalles(10, 2, {"Zeile 11: 40,00 EURO (Vermögenswirks. Leistung lt. Eing.)"});
        dialogskript().antworten(Antwort::ja, "gehen diese Eingaben verloren");
        boxwaehlen(10, 2);
        EXPECT_EQ(monatssatzvon(1, monat).fallkopf[10 - 1], 2);
        EXPECT_EQ(dialogskript().offen(), 0u);
    }
    folgemonate = true;
}

// A choice whose rule keeps what was typed asks nothing: a Land with the same fund keeps the
// typed rate, a full-time case has no hours to lose, and neither a deduction, a tax class nor a
// kind of health contribution finds anything typed to drop.
TEST_F(GesetzteAuswahl, RegelOhneVerlustFragtNicht) {
    fallanlegen(1, nrw, 12, 9);
    const int16_t eintrag = Fallkopf[22];
    boxwaehlen(21, 1);
    EXPECT_EQ(Fallkopf[21], 1);
    EXPECT_EQ(Fallkopf[22], eintrag);
    for (auto [zeile, wahl] : {std::pair{10, 3}, {50, 2}, {51, 2}, {52, 1}, {26, 1}}) {
        boxwaehlen(zeile, wahl);
        EXPECT_EQ(Fallkopf[static_cast<size_t>(zeile)], wahl) << zeile;
    }
    monatzeigen(1);
    for (int zeile : {42, 47}) {
        boxwaehlen(zeile, 3);
        EXPECT_EQ(monatssatzvon(1, 12).fallkopf[static_cast<size_t>(zeile - 1)], 3) << zeile;
    }
    EXPECT_TRUE(dialogskript().protokoll().empty());
}

}  // namespace
}  // namespace soldara
