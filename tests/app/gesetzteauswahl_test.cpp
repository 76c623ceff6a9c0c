// A clerk's choice in an option box leaves what she entered alone unless she agrees: the entry
// already set changes nothing on any line of any scheme, no record is written; a choice whose
// rule would drop a typed amount, a date, line 07's kind or a typed fund rate asks first, naming
// it, and "Nein" keeps every byte.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
        const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
        const int16_t bisher = Fallkopf[static_cast<size_t>(w.zeile)];

        dialogskript().eingabetaste("gehen diese Eingaben verloren");
        boxwaehlen(w.zeile, w.eintrag());
        ASSERT_FALSE(dialogskript().protokoll().empty());
        const std::string frage = dialogskript().protokoll().back().text;
        for (const std::string& teil : w.genannt) EXPECT_NE(frage.find(teil), std::string::npos) << frage;
        EXPECT_EQ(folgeunterschiede(vorher), "");
        EXPECT_EQ(Fallkopf[static_cast<size_t>(w.zeile)], bisher);
        EXPECT_EQ(Eingabespalte[7], 280000);
        EXPECT_EQ(trimmen(datumsfeld), "01.03.2005");

        dialogskript().antworten(Antwort::ja, "gehen diese Eingaben verloren");
        boxwaehlen(w.zeile, w.eintrag());
        EXPECT_EQ(Fallkopf[static_cast<size_t>(w.zeile)], w.eintrag());
        // The stored record holds row k at k - 1.
        EXPECT_EQ(monatssatzvon(fall, 12).fallkopf[static_cast<size_t>(w.zeile - 1)], w.eintrag());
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

}  // namespace
}  // namespace soldara
