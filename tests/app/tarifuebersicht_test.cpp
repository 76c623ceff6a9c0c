// Page 49 in the assembled program: the months of 2011 with the comment lines the pay-table
// editor stored for them, and a month's choice.

#include <gtest/gtest.h>

#include <string>

#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/menuebefehle.h"
#include "mainwindow/zeilenerklaerung.h"
#include "storage/jahreswechsel.h"
#include "storage/programmstart.h"
#include "panel/tablett.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Tarifuebersicht : public test::Programmtest {
protected:
    // Four comment lines of 75 characters in record `nummer`, as the editor stores them.
    void kommentarschreiben(size_t nummer, const std::array<std::string, 4>& zeilen) {
        std::string satz;
        for (const std::string& z : zeilen) {
            std::string feld = nachwindows1252(z);
            feld.resize(75, ' ');
            satz += feld;
        }
        std::vector<std::byte> roh(300);
        std::memcpy(roh.data(), satz.data(), satz.size());
        Satzdatei(ordner.pfad() / "Tarife" / "Kommentar.txt", 300).schreiben(nummer, roh);
    }
};

TEST_F(Tarifuebersicht, MonateMitIhrenKommentarenUndDieWahl) {
    kommentarschreiben(60, {"Dezember 2010", "", "", ""});
    kommentarschreiben(61, {"  Tarifeinigung Januar  ", "Zeile zwei", "", "Ende"});
    kommentarschreiben(72, {"Stand Dezember", "", "", "  Schluss"});
    hauptdienste.tablettseitezeigen(49);
    Formular& t = tablett();
    EXPECT_EQ(t.steuer("zeile", 25).beschriftung(), "Übersicht über den Inhalt der Tariftabellen");
    EXPECT_EQ(t.steuer("opt", 0).beschriftung(), "JANUAR 2011");
    EXPECT_EQ(t.steuer("opt", 11).beschriftung(), "DEZEMBER 2011");
    EXPECT_EQ(t.steuer("zeile", 0).beschriftung(), "Tarifeinigung Januar");
    EXPECT_EQ(t.steuer("zeile", 1).beschriftung(), "Zeile zwei");
    EXPECT_EQ(t.steuer("zeile", 3).beschriftung(), "Ende");
    EXPECT_EQ(t.steuer("zeile", 4).beschriftung(), "") << "February has no comment";
    EXPECT_EQ(t.steuer("Kasten", 20).beschriftung(), "Stand Dezember");
    EXPECT_EQ(t.steuer("Kasten", 23).beschriftung(), "Schluss");
    EXPECT_EQ(t.steuer("SSCommand3").beschriftung(), "Schliessen");

    // July opens the editor on its table (an apology while the editor is not part of the program).
    if (!formularangemeldet("Tarife")) dialogskript().antworten(Antwort::ok, "noch nicht gefahrlos");
    t.steuer("opt", 6).klicken();
    EXPECT_EQ(Fallkopf[20], 6);
    EXPECT_EQ(seitencode, 157);
    EXPECT_FALSE(formulargeladen("Tablett"));
}

TEST_F(Tarifuebersicht, OhneKommentardateiLeerUndNichtAngelegt) {
    hauptdienste.tablettseitezeigen(49);
    EXPECT_EQ(tablett().steuer("zeile", 0).beschriftung(), "");
    EXPECT_FALSE(std::filesystem::exists(ordner.pfad() / "Tarife" / "Kommentar.txt"));
    tablett().steuer("SSCommand3").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
}

// After a year switch the missing-tables flag is the new year's at once, not only after the
// row-4 option box has been opened: the tables overview refuses a year without tables and opens
// again in a year that has them.
TEST_F(Tarifuebersicht, TabellenfehlenFolgtDemJahr) {
    EXPECT_EQ(tarifefehlen, 0);
    jahrwaehlen(2012);
    EXPECT_EQ(tarifefehlen, -1);
    dialogskript().antworten(Antwort::ok, "noch keine Tariftabellen");
    zwischentext = "Y20";
    menueauswertung();
    jahrwaehlen(2011);
    EXPECT_EQ(tarifefehlen, 0);
}

}  // namespace
}  // namespace soldara
