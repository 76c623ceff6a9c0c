// Page 22: which cases a search finds and how a listed case is chosen by its number.

#include <gtest/gtest.h>

#include "panel/fallseitenprobe.h"
#include "storage/speicherdienste.h"

namespace soldara {
namespace {

// Checks the case search twice over: by calling faellesuchen directly with a term and a limit, and
// by working page 22 through its text fields. faelle fills the globals fallanzahl and fallnamen
// that the search reads, so it has to run before suchen opens the page and enters the term. The
// number of an opened case comes back through the storage hook into gewaehlt.
class Fallsuche : public test::Fallseitenprobe {
protected:
    void SetUp() override {
        Fallseitenprobe::SetUp();
        speicherdienste.fallnummerfeldsetzen = [this](int fall) { gewaehlt = fall; };
    }
    // The case list as storage holds it: names 1 to n - 1 and the blank spare record n.
    static void faelle(std::vector<std::string> namen) {
        // The spare's number is taken before it is appended, so two names get "Personalfall 3" and
        // fallanzahl becomes 3, one more than the real cases.
        namen.push_back("Personalfall " + std::to_string(namen.size() + 1));
        fallanzahl = static_cast<int>(namen.size());
        fallnamen = namen;
    }
    static std::vector<std::string> nummeriert(const std::string& stamm, int anzahl) {
        std::vector<std::string> namen;
        for (int i = 1; i <= anzahl; ++i) namen.push_back(stamm + " " + std::to_string(i));
        return namen;
    }
    void suchen(const std::string& begriff) {
        seiteoeffnen(22);
        feld("Text", 1).tippen(begriff);
        eingabe(feld("Text", 1));
    }
    int gewaehlt = 0;
};

TEST_F(Fallsuche, Treffer) {
    struct Fall {
        std::vector<std::string> namen;
        std::string begriff;
        std::vector<int> treffer;
    };
    // Hits are case numbers counted from 1: "chul" sits in "Meier-Schulz" and "Schulze", which
    // gives {1, 4}.
    const Fall faelle_[] = {
        {{"Meier-Schulz", "Obermeier", "Müller", "Schulze"}, "MEIER", {1, 2}},
        {{"Meier-Schulz", "Obermeier", "Müller", "Schulze"}, "müller", {3}},
        {{"Meier-Schulz", "Obermeier", "Müller", "Schulze"}, "chul", {1, 4}},
        {{"Meier", "Becker"}, "fall", {}},  // the spare "Personalfall 3" holds no case
        {{"Meier", "Becker"}, "", {1, 2}},
    };
    for (const Fall& f : faelle_) {
        faelle(f.namen);
        EXPECT_EQ(faellesuchen(f.begriff, 26), f.treffer) << f.begriff;
    }
    faelle(nummeriert("Personalfall", 40));
    EXPECT_EQ(faellesuchen("", 26).size(), 26u);
}

TEST_F(Fallsuche, ListeUndNummernwahl) {
    struct Fall {
        int anzahl;
        std::string tasten;
        bool eingabe;
        int gewaehlt;  // 0: nothing opens
    };
    // With 12 cases "5" can only mean case 5 and opens at once, while "1" could still grow into 10
    // to 12 and is finished with Enter.
    const Fall faelle_[] = {
        {12, "12", false, 12}, {12, "5", false, 5},  {12, "1", true, 1},   {12, "0", true, 0},
        {12, "x", false, 0},   {7, "3", false, 3},   {7, "9", false, 0},   {7, "a", false, 0},
        {30, "2", true, 2},    {30, "28", false, 0},
    };
    for (const Fall& f : faelle_) {
        faelle(nummeriert("Fall", f.anzahl));
        // Without the reset, the "0" row would still read the 1 chosen by the row before it.
        gewaehlt = 0;
        suchen("fall");
        ASSERT_TRUE(offen());
        Steuerelement& nummer = feld("Text", 2);
        ASSERT_TRUE(nummer.hatfokus());
        nummer.tippen(f.tasten);
        // A typed digit may already have opened the case and closed the panel, so Enter is sent
        // only while it is open.
        if (f.eingabe && offen()) eingabe(nummer);
        EXPECT_EQ(gewaehlt, f.gewaehlt) << f.anzahl << " " << f.tasten;
        EXPECT_EQ(offen(), f.gewaehlt == 0) << f.anzahl << " " << f.tasten;
        tablettschliessen();
    }
}

TEST_F(Fallsuche, Meldungen) {
    faelle(nummeriert("Fall", 30));
    suchen("");
    EXPECT_EQ(feld("zeile", 5).beschriftung(), "Es konnten nicht alle gefundenen");
    EXPECT_EQ(feld("zeile", 6).beschriftung(), "Personalfälle angezeigt werden.");
    EXPECT_TRUE(feld("zeile", 32).sichtbar());
    EXPECT_TRUE(feld("zeile", 31).sichtbar());
    EXPECT_EQ(feld("zeile", 31).beschriftung().substr(0, 12), "  25.)    Fa");

    feld("Text", 1).fokussetzen();
    feld("Text", 1).tippen("zz");
    // Typing a new term takes the old list and the number field away even before Enter starts the
    // next search.
    EXPECT_FALSE(feld("zeile", 7).sichtbar());
    EXPECT_FALSE(feld("Text", 2).sichtbar());
    eingabe(feld("Text", 1));
    EXPECT_EQ(feld("zeile", 5).beschriftung(), "Die gesuchte Zeichenfolge konnte ");
    EXPECT_TRUE(feld("Text", 1).hatfokus());

    faelle(nummeriert("Fall", 3));
    // The spare is "Personalfall 4" here, so "fall 2" matches case 2 alone.
    suchen("fall 2");
    EXPECT_FALSE(offen()) << "one match opens at once";
    EXPECT_EQ(gewaehlt, 2);
}

}  // namespace
}  // namespace soldara
