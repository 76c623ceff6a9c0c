// Page 49 in the assembled program: the months of 2011 with the comment lines the pay-table
// editor stored for them, and a month's choice.

#include <gtest/gtest.h>

#include <string>

#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "storage/jahreswechsel.h"
#include "tables/tarifeditor.h"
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
    EXPECT_EQ(t.steuer("SSCommand3").beschriftung(), "Schließen");

    // July opens the editor on its table; the case stays in its month.
    t.steuer("opt", 6).klicken();
    EXPECT_EQ(Fallkopf[20], 0);
    EXPECT_EQ(seitencode, 157);
    EXPECT_FALSE(formulargeladen("Tablett"));
    ASSERT_TRUE(formulargeladen("Tarife"));
    EXPECT_TRUE(formular("Tarife").sichtbar());
    EXPECT_EQ(tarifeditorstand().monatsindex, 6);
}

// The month tab that is lit is the month the case has loaded, after every command of the menus
// that open pages and windows, and after a month chosen in the pay-table overview (which used to
// move the case to July behind a lit "Jan").
TEST_F(Tarifuebersicht, LeuchtenderMonatIstDerGeladene) {
    hauptdienste.internetseiteoeffnen = [](const std::string&, const std::string&) {};
    // Boxes a command may raise are answered as a cautious user would (no, cancel).
    dialogskript().fehlerhook = nullptr;
    auto leuchtend = [] {
        for (int i = 0; i <= 12; ++i)
            if (formular("form1").steuer("mon", i).schrift().fett) return i;
        return -1;
    };
    auto pruefen = [&](const std::string& wasgeschah) {
        for (const char* name : {"Tablett", "Tarife", "KV", "Zuschläge", "Sonderregelungen", "Form14", "Textedit"})
            if (formulargeladen(name)) formular(name).entladen();
        formular("form1").aktivieren();
        EXPECT_EQ(leuchtend(), Fallkopf[20]) << wasgeschah;
        EXPECT_EQ(monatsnummer, Fallkopf[20] + 1) << wasgeschah;
    };
    formular("form1").steuer("mon", 2).klicken();
    ASSERT_EQ(leuchtend(), 2);
    ASSERT_EQ(Fallkopf[20], 2);
    for (const char* code : {"Y05", "Y10", "Y21", "Y22", "Y23", "Y24", "Y25", "Y26", "Y27", "Y28", "Y29", "Y40",
                             "Y41", "Y42", "Y43", "Y44", "Y45", "Y61", "Y71", "Y72", "Y73", "Y74", "Y82", "Y94"}) {
        zwischentext = code;
        menueauswertung();
        pruefen(code);
    }
    for (int monat = 0; monat <= 11; ++monat) {
        zwischentext = "Y20";
        menueauswertung();
        ASSERT_TRUE(formulargeladen("Tablett"));
        tablett().steuer("opt", monat).klicken();
        EXPECT_TRUE(formulargeladen("Tarife")) << monat;
        pruefen("Y20, Monat " + std::to_string(monat + 1));
    }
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
