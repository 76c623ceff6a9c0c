// The update check in the assembled program: the update information through the download seam
// against the installed program and December tables; newer opens page 1237 with the figures, an
// unreadable or missing answer says why in German, leaves the figures and no file behind.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "adresshinweis.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "panel/updateseite.h"
#include "platform/systemdienste.h"
#include "programmfixture.h"
#include "storage/einstellungen.h"
#include "storage/jahreswechsel.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "web/seitentabelle.h"
#include "web/updatepruefung.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

class Updatepruefung : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        programmdatum = "01.02.2011";
        for (const char* tabelle : {"201012.ttt", "201112.ttt"})
            ASSERT_TRUE(dateizeitsetzen(ordner.pfad() / "Tarife" / tabelle, Zeitpunkt{2011, 3, 15, 9, 0, 0}).ok);
        fs::remove(ordner.pfad() / "Tarife" / "201212.ttt");
        tarifstandmerken();  // the tables as the program knows them
        test::dateischreiben(ordner.pfad() / "Seiten.txt",
                             "seite\taktualisierung\thttps\tupdates.example.org\n"
                             "adresse\tupdatedatei\taktualisierung\t2011/Update.txt\n");
        seitentabelleladen();
        einstellungssatz.updatequelle = 0;
        updatestand.fill("alt");
    }
    void TearDown() override {
        systemhaken = Systemhaken{};
        fs::remove(ordner.pfad() / "Seiten.txt");
        seitentabelleladen();
        Programmtest::TearDown();
    }
    // The maker's answer as the download seam delivers it.
    void antwort(const std::string& inhalt) {
        systemhaken.herunterladen = [this, inhalt](std::string_view url, const fs::path& ziel) {
            angefragt = std::string(url);
            test::dateischreiben(ziel, inhalt);
            return Dienstergebnis{};
        };
    }
    static std::string satz(const std::array<const char*, 4>& daten) {
        std::string text;
        for (const char* datum : daten) text += std::string(datum) + "  1234.5  ";
        return text;
    }
    bool reste() const { return fs::exists(fs::path(datenpfad) / "Update.txt"); }
    std::string angefragt;
};

TEST_F(Updatepruefung, NeueresDatumOeffnetDieUpdateseite) {
    // Equal dates are not newer; a missing 2012 table counts as of 10 January 2011.
    antwort(satz({"01.02.2011", "15.03.2011", "15.03.2011", "10.01.2011"}));
    tablettdienste.internetupdatepruefen();
    EXPECT_EQ(angefragt, "https://updates.example.org/2011/Update.txt");
    EXPECT_FALSE(tablett().sichtbar());
    EXPECT_EQ(updatestand[1], "01.02.2011");
    EXPECT_EQ(updatestand[2], "15.03.2011");
    EXPECT_EQ(updatestand[4], "10.01.2011");
    EXPECT_EQ(updatestand[9], "1234,5");
    EXPECT_FALSE(reste());

    antwort(satz({"01.02.2011", "15.03.2011", "15.03.2011", "11.01.2011"}));
    tablettdienste.internetupdatepruefen();
    EXPECT_TRUE(tablett().sichtbar());
    EXPECT_EQ(seitencode, 1237);
    EXPECT_EQ(updatestand[8], "11.01.2011");
    EXPECT_FALSE(reste());
}

TEST_F(Updatepruefung, UnlesbarOderOhneVerbindungBleibtAllesWieEsWar) {
    struct Fall {
        const char* was;
        std::string inhalt;  // empty: the download fails
        const char* meldung;
    };
    const Fall faelle[] = {
        {"60 characters", std::string(60, '1'), "Die Update-Information ist unlesbar."},
        {"no calendar date", satz({"01.02.2011", "31.02.2011", "15.03.2011", "10.01.2011"}),
         "Die Update-Information ist unlesbar."},
        // The server answered: the download's own text, never "no internet access".
        {"404", "", "Die Update-Information konnte nicht geladen werden.\rDer Server meldet 404."},
    };
    for (const Fall& f : faelle) {
        if (f.inhalt.empty())
            systemhaken.herunterladen = [](std::string_view, const fs::path&) {
                return Dienstergebnis{false, "Der Server meldet 404."};
            };
        else
            antwort(f.inhalt);
        dialogskript().antworten(Antwort::ok, f.meldung);
        tablettdienste.internetupdatepruefen();
        ASSERT_FALSE(dialogskript().protokoll().empty()) << f.was;
        EXPECT_EQ(dialogskript().protokoll().back().text, f.meldung) << f.was;
        EXPECT_EQ(dialogskript().protokoll().back().titel, "Ein Updaten ist nicht möglich") << f.was;
        EXPECT_EQ(updatestand[5], "alt") << f.was;
        EXPECT_FALSE(tablett().sichtbar()) << f.was;
        EXPECT_FALSE(reste()) << f.was;
    }

    // The shipped table names no update address: nothing is fetched.
    fs::remove(ordner.pfad() / "Seiten.txt");
    seitentabelleladen();
    antwort(satz({"01.02.2011", "15.03.2011", "15.03.2011", "11.01.2011"}));
    angefragt.clear();
    dialogskript().antworten(Antwort::ok, "Für die Update-Prüfung ist keine Adresse eingerichtet.");
    tablettdienste.internetupdatepruefen();
    EXPECT_EQ(angefragt, "");
    EXPECT_EQ(updatestand[5], "alt");
    // The clerk writes the one line the message shows into the file it names: the check asks the
    // office's server at once.
    test::adresshinweisbefolgen(dialogskript().protokoll().back().text, "updates.example.org");
    tablettdienste.internetupdatepruefen();
    EXPECT_EQ(angefragt, "https://updates.example.org/2011/Update.txt");
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// A host the office wrote without its name, only the port, is no address: the check asks no
// server and names the line that was not taken.
TEST_F(Updatepruefung, AdresseOhneServerWirdNichtGefragt) {
    test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\taktualisierung\thttps\t:443\n");
    antwort(satz({"01.02.2011", "15.03.2011", "15.03.2011", "11.01.2011"}));
    dialogskript().antworten(Antwort::ok, "Für die Update-Prüfung ist keine Adresse eingerichtet.");
    tablettdienste.internetupdatepruefen();
    EXPECT_EQ(angefragt, "");
    EXPECT_EQ(updatestand[5], "alt");
    ASSERT_EQ(dialogskript().offen(), 0u);
    EXPECT_NE(dialogskript().protokoll().back().text.find("Zeile 1 von " + (ordner.pfad() / "Seiten.txt").string() +
                                                          " wurde nicht übernommen: „:443“"),
              std::string::npos)
        << dialogskript().protokoll().back().text;
}

// The menu command "Y03": in the working year 2011 it checks and shows the update page with the
// figures, also when the installed files are the newest; in another year it says why not.
TEST_F(Updatepruefung, MenuebefehlZeigtDieUpdateseite) {
    antwort(satz({"01.02.2011", "15.03.2011", "15.03.2011", "10.01.2011"}));
    zwischentext = "Y03";
    menueauswertung();
    EXPECT_EQ(angefragt, "https://updates.example.org/2011/Update.txt");
    ASSERT_TRUE(tablett().sichtbar());
    EXPECT_EQ(seitencode, 1237);
    EXPECT_EQ(tablett().steuer("zeile", 1).beschriftung(), "Sie benutzen bereits das neueste Haupt-Update.");
    EXPECT_EQ(tablett().steuer("Kasten", 6).beschriftung(), "15.03.2011");
    tablett().steuer("SSCommand5").klicken();

    angefragt.clear();
    jahrwaehlen(2010);
    dialogskript().antworten(Antwort::ok, "wenn das Jahr 2011 eingestellt ist.");
    zwischentext = "Y03";
    menueauswertung();
    EXPECT_TRUE(angefragt.empty());
    EXPECT_FALSE(tablett().sichtbar());
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// With the search at every start switched on, the program start checks and shows what is newer;
// switched off, or with web pages switched off, the start asks nothing.
TEST_F(Updatepruefung, ProgrammstartSuchtWennEingeschaltet) {
    struct Fall {
        int suche, sperre;
        bool gefragt;
    };
    for (const Fall f : {Fall{1, 0, true}, Fall{0, 0, false}, Fall{1, 1, false}}) {
        einstellungssatz.updatealarm = static_cast<int16_t>(f.suche);
        einstellungssatz.internetsperre = static_cast<int16_t>(f.sperre);
        einstellungenspeichern();
        antwort(satz({"01.02.2011", "15.03.2011", "16.03.2011", "10.01.2011"}));
        angefragt.clear();
        programmbeenden();
        programmstarten(2011);
        // The search waits for the main window's first tick, when the window is on the screen.
        EXPECT_TRUE(angefragt.empty());
        formular("form1").steuer("Timer2").ticken();
        EXPECT_EQ(!angefragt.empty(), f.gefragt) << f.suche << f.sperre;
        EXPECT_EQ(tablett().sichtbar(), f.gefragt) << f.suche << f.sperre;
        if (f.gefragt) {
            EXPECT_EQ(tablett().steuer("zeile", 1).beschriftung(), "Ein Update steht im Internet bereit:");
        }
    }
}

}  // namespace
}  // namespace soldara
