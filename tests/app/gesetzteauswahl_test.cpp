// A clerk's choice in an option box leaves what she entered alone unless she agrees: the entry
// already set changes nothing on any line of any scheme, no record is written; a choice whose
// rule would drop a typed amount, a date, a line's kind, days or a typed rate asks first, naming
// it with the months it goes in, and "Nein" keeps every byte.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/kvcode.h"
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
    // The same choice answered "Ja": applied in the month and carried to December.
    void jawendetan(int fall, int zeile, int eintrag) {
        dialogskript().antworten(Antwort::ja, "gehen diese Eingaben verloren");
        boxwaehlen(zeile, eintrag);
        EXPECT_EQ(Fallkopf[static_cast<size_t>(zeile)], eintrag);
        // The stored record holds row k at k - 1.
        EXPECT_EQ(monatssatzvon(fall, 12).fallkopf[static_cast<size_t>(zeile - 1)], eintrag);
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
         {"Zeile 38: 250,00 EURO (KV-Beitrag", "von März bis Dezember"},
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

// A choice whose rule keeps what was typed asks nothing: a Land with the same fund keeps the
// typed rate, a full-time case has no hours to lose.
TEST_F(GesetzteAuswahl, RegelOhneVerlustFragtNicht) {
    fallanlegen(1, nrw, 12, 9);
    const int16_t eintrag = Fallkopf[22];
    boxwaehlen(21, 1);
    EXPECT_EQ(Fallkopf[21], 1);
    EXPECT_EQ(Fallkopf[22], eintrag);
    EXPECT_TRUE(dialogskript().protokoll().empty());
}

}  // namespace
}  // namespace soldara
