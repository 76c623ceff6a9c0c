// Pages 1237 and 1238 in the assembled program: the headline from the compared dates, the
// buttons of the server variant, the search switch stored at once, and the pay-table download
// through the download seam, good and failed.

#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "common/arbeitsdateien.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "panel/updateseite.h"
#include "platform/systemdienste.h"
#include "programmfixture.h"
#include "storage/einstellungen.h"
#include "storage/ersetzungsjournal.h"
#include "storage/programmstart.h"
#include "testhilfe/dateistoerung.h"
#include "testhilfe/tariftabellen.h"
#include "web/seitentabelle.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

class Updateseite : public test::Programmtest {
protected:
    // The archives' host comes from the site table of the program folder, as every address does.
    void SetUp() override {
        Programmtest::SetUp();
        test::dateischreiben(ordner.pfad() / "Seiten.txt",
                             "seite\taktualisierung\thttps\tupdates.example.org\n"
                             "adresse\ttarifarchiv\taktualisierung\t2011/Tarife<Jahr>.zip\n"
                             // The update information on a server the office has not named yet.
                             "seite\tupdateserver\thttps\n"
                             "adresse\tupdatedatei\tupdateserver\t2011/Update.txt\n");
        seitentabelleladen();
    }
    void TearDown() override {
        systemhaken = Systemhaken{};
        fs::remove(ordner.pfad() / "Seiten.txt");
        seitentabelleladen();
        Programmtest::TearDown();
    }
    // What the update check leaves for the page: the installed dates and those of the maker.
    static void seiteoeffnen(int quelle, const std::array<std::string, 4>& hersteller) {
        einstellungssatz.updatequelle = static_cast<int16_t>(quelle);
        const std::array<std::string, 4> lokal = {"10.01.2011", "10.01.2011", "10.01.2011", "10.01.2011"};
        for (size_t k = 0; k < 4; ++k) {
            updatestand[k + 1] = lokal[k];
            updatestand[k + 5] = hersteller[k];
            updatestand[k + 9] = "1234";
        }
        seitencode = quelle == 0 ? 1237 : 1238;
        hauptdienste.tablettseitezeigen(seitencode);
        updatehinweiszeigen();
    }
    fs::path tarife() const { return ordner.pfad() / "Tarife"; }
    // The maker's archive as the download seam delivers it; the address it was asked for.
    void archivanbieten(const std::vector<std::pair<std::string, std::string>>& eintraege) {
        const fs::path archiv = ordner.pfad() / "angebot.zip";
        int fehler = 0;
        zip_t* z = zip_open(archiv.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
        ASSERT_NE(z, nullptr);
        for (const auto& [name, inhalt] : eintraege)
            ASSERT_GE(zip_file_add(z, name.c_str(), zip_source_buffer(z, inhalt.data(), inhalt.size(), 0), 0), 0);
        ASSERT_EQ(zip_close(z), 0);
        systemhaken.herunterladen = [this, archiv](std::string_view url, const fs::path& ziel) {
            angefragt = std::string(url);
            fs::copy_file(archiv, ziel, fs::copy_options::overwrite_existing);
            return Dienstergebnis{};
        };
    }
    std::string angefragt;
};

TEST_F(Updateseite, UeberschriftNachDenDaten) {
    seiteoeffnen(0, {"10.01.2011", "10.01.2011", "10.01.2011", "10.01.2011"});
    Formular& t = tablett();
    EXPECT_EQ(t.steuer("zeile", 1).beschriftung(), "Sie benutzen bereits das neueste Haupt-Update.");
    EXPECT_EQ(t.steuer("Kasten", 9).beschriftung(), "1234");
    seiteoeffnen(0, {"10.01.2011", "10.01.2011", "01.03.2011", "10.01.2011"});
    EXPECT_EQ(t.steuer("zeile", 1).beschriftung(), "Ein Update steht im Internet bereit:");

    // The server variant: its program and older table updates apologise, the 2012 one and the
    // table news do nothing.
    seiteoeffnen(1, {"10.01.2011", "10.01.2011", "01.03.2011", "10.01.2011"});
    EXPECT_EQ(seitencode, 1238);
    EXPECT_EQ(tablett().steuer("zeile", 1).beschriftung(), "Ein Update steht auf dem Server Ihrer Dienststelle bereit:");
    for (const char* knopf : {"SSCommand1", "SSCommand2", "SSCommand3"}) {
        dialogskript().antworten(Antwort::ok, "noch nicht gefahrlos");
        tablett().steuer(knopf).klicken();
    }
    for (const char* knopf : {"SSCommand4", "SSCommand7", "SSCommand8", "SSCommand9"}) tablett().steuer(knopf).klicken();
    tablett().steuer("Kasten", 21).klicken();
    EXPECT_TRUE(tablett().sichtbar());
    tablett().steuer("SSCommand5").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
}

TEST_F(Updateseite, SuchschalterWirdSofortGespeichert) {
    einstellungssatz.updatealarm = 0;
    seiteoeffnen(0, {"", "", "", ""});
    const fs::path dim = benutzer() / "soldara11.dim";
    auto gespeichert = [&] { return static_cast<int>(static_cast<unsigned char>(test::dateiinhalt(dim)[466])); };
    Steuerelement& kasten = tablett().steuer("Check", 0);
    EXPECT_EQ(kasten.wert(), 0);
    kasten.klicken();
    EXPECT_EQ(einstellungssatz.updatealarm, 1);
    EXPECT_EQ(gespeichert(), 1);
    kasten.klicken();
    EXPECT_EQ(gespeichert(), 0);
}

TEST_F(Updateseite, TarifdownloadNimmtNurDieTabellenDesEigenenJahres) {
    const auto vorher = test::ordnerinhalt(tarife());
    const std::string neu = test::tabellenbytes(3, 250000);
    archivanbieten({{"20111.ttt", neu}, {"2011/20112.ttt", test::tabellenbytes(3, 5)}, {"2010/20101.ttt", test::tabellenbytes(3, 1)},
                    {"20122.ttt", test::tabellenbytes(3, 2)}, {"liesmich.txt", "Hallo"}, {"Tarife2011.txt", "Stand 1. März"}});
    seiteoeffnen(0, {"10.01.2011", "10.01.2011", "01.03.2011", "10.01.2011"});
    // The download says that it installed the table; the update check that follows has no
    // address in this site table and says so, not that there is no internet.
    dialogskript().antworten(Antwort::ok, "Die Tariftabellen 2011 wurden geladen und eingespielt (1 Tabelle).");
    dialogskript().antworten(Antwort::ok, "Für die Update-Prüfung ist keine Adresse eingerichtet.");
    tablett().steuer("SSCommand3").klicken();  // 2011
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(angefragt, "https://updates.example.org/2011/Tarife2011.zip");
    EXPECT_TRUE(test::dateiinhalt(tarife() / "20111.ttt") == neu);
    // The year's top-level tables and its comment file, as every installed archive: no table from
    // a folder of the archive, no other year's, no other note, no leftover beside the tables.
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(tarife())),
              (std::vector<std::string>{"20111.ttt", "Tarife2011.txt"}));
    for (const auto& e : fs::directory_iterator(tarife())) EXPECT_TRUE(e.is_regular_file()) << e.path();
    for (const auto& e : fs::directory_iterator(ordner.pfad())) EXPECT_EQ(e.path().filename().string().find(".laden"), std::string::npos);
    EXPECT_TRUE(tarifdateien[0].offen());
    EXPECT_EQ(tarifdateien[0].satzanzahl(), 3u);
    EXPECT_EQ(tarifefehlen, 0);
    EXPECT_EQ(seitencode, 1237);
    EXPECT_TRUE(tablett().sichtbar());
}

// Every table is checked whole before any is swapped in: one refusal keeps every old table.
TEST_F(Updateseite, TarifdownloadPrueftAllesVorDemTausch) {
    std::string unglaubhaft = test::tabellenbytes(4, 100000);
    unglaubhaft.replace(2 * tarifsatzlaenge + 8, 4, "\x07\x07\x07\x07");  // record 3, a billion euros
    std::vector<std::pair<std::string, std::string>> zuviele;
    for (int k = 0; k < 65; ++k) zuviele.emplace_back("notiz" + std::to_string(k) + ".txt", "x");
    zuviele.emplace_back("20111.ttt", test::tabellenbytes(2, 1));
    struct Fall {
        std::vector<std::pair<std::string, std::string>> archiv;
        const char* meldung;
    };
    const Fall faelle[] = {
        {{{"20111.ttt", test::tabellenbytes(2, 1)}, {"20112.ttt", std::string(100, '\x09')}}, "20112.ttt im Archiv ist beschädigt"},
        {{{"20111.ttt", test::tabellenbytes(2, 1)}, {"20113.ttt", unglaubhaft}}, "20113.ttt im Archiv ist beschädigt: Satz 3"},
        {{{"Bund/20111.ttt", test::tabellenbytes(2, 1)}, {"Land/20111.ttt", test::tabellenbytes(2, 2)}}, "20111.ttt mehrfach"},
        {{{"20111.ttt", test::tabellenbytes(2, 1)}, {"20111.TTT", test::tabellenbytes(2, 2)}}, "mehrfach"},
        {zuviele, "mehr als 64 Einträge"},
        {{{"20101.ttt", test::tabellenbytes(2, 1)}}, "keine Tariftabelle des Jahres 2011"},
    };
    const auto vorher = test::ordnerinhalt(tarife());
    seiteoeffnen(0, {"10.01.2011", "10.01.2011", "01.03.2011", "10.01.2011"});
    for (const Fall& f : faelle) {
        archivanbieten(f.archiv);
        dialogskript().antworten(Antwort::ok, f.meldung);
        tablett().steuer("SSCommand3").klicken();
        ASSERT_FALSE(dialogskript().protokoll().empty()) << f.meldung;
        EXPECT_NE(dialogskript().protokoll().back().text.find("bleiben unverändert"), std::string::npos) << f.meldung;
        EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(tarife())), std::vector<std::string>{}) << f.meldung;
    }
}

// Twelve tables installed are said as such; the check after it that finds the server's answer
// too large says that, not "no internet".
TEST_F(Updateseite, ErfolgreicherDownloadSagtEsUndDiePruefungDanachIhrenGrund) {
    test::dateischreiben(ordner.pfad() / "Seiten.txt",
                         "seite\taktualisierung\thttps\tupdates.example.org\n"
                         "adresse\ttarifarchiv\taktualisierung\t2011/Tarife<Jahr>.zip\n"
                         "adresse\tupdatedatei\taktualisierung\t2011/Update.txt\n");
    seitentabelleladen();
    std::vector<std::pair<std::string, std::string>> zwoelf;
    for (int m = 1; m <= 12; ++m) zwoelf.emplace_back("2011" + std::to_string(m) + ".ttt", test::tabellenbytes(3, m));
    archivanbieten(zwoelf);
    const auto archiv = systemhaken.herunterladen;
    systemhaken.herunterladen = [archiv](std::string_view url, const fs::path& ziel) {
        if (url.ends_with("Update.txt"))
            return Dienstergebnis{false, "Die Datei " + std::string(url) + " ist größer als 4 KB und wurde nicht übernommen."};
        return archiv(url, ziel);
    };
    seiteoeffnen(0, {"10.01.2011", "10.01.2011", "01.03.2011", "10.01.2011"});
    dialogskript().antworten(Antwort::ok, "Die Tariftabellen 2011 wurden geladen und eingespielt (12 Tabellen).");
    dialogskript().antworten(Antwort::ok, "Die Update-Information konnte nicht geladen werden.\rDie Datei "
                                          "https://updates.example.org/2011/Update.txt ist größer als 4 KB");
    tablett().steuer("SSCommand3").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    for (const auto& m : dialogskript().protokoll()) EXPECT_EQ(m.text.find("Kein Internetzugang"), std::string::npos) << m.text;
    EXPECT_TRUE(test::dateiinhalt(tarife() / "201112.ttt") == test::tabellenbytes(3, 12));
}

// A rename failing halfway through the swap puts every table back as it was.
TEST_F(Updateseite, TarifdownloadTauschtAllesOderNichts) {
    const auto vorher = test::ordnerinhalt(tarife());
    archivanbieten({{"20111.ttt", test::tabellenbytes(2, 1)}, {"20112.ttt", test::tabellenbytes(2, 2)}, {"20113.ttt", test::tabellenbytes(2, 3)}});
    seiteoeffnen(0, {"10.01.2011", "10.01.2011", "01.03.2011", "10.01.2011"});
    test::Dateistoerung stoerung;
    stoerung.beiaufruf = [this](Dateiaufruf art, const fs::path& pfad) {
        if (art == Dateiaufruf::umbenennen && pfad == tarife() / "20112.ttt") throw Dateifehler("Datenträger voll");
    };
    stoerung.zaehlen();
    dialogskript().antworten(Antwort::ok, "Datenträger voll");
    tablett().steuer("SSCommand3").klicken();
    stoerung.aus();
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(tarife())), std::vector<std::string>{});
    EXPECT_TRUE(tarifdateien[0].offen());
}

// A crash once the journal of the swap is down: the next opening of the tables completes it.
TEST_F(Updateseite, UnterbrochenerTarifTauschWirdBeimNaechstenStartVollendet) {
    const std::string neu = test::tabellenbytes(2, 7);
    archivanbieten({{"20111.ttt", neu}, {"20112.ttt", neu}});
    seiteoeffnen(0, {"10.01.2011", "10.01.2011", "01.03.2011", "10.01.2011"});
    ersetzungsunterbrechung = [](int stufe) {
        if (stufe == 2) throw Dateifehler("Absturz");
    };
    dialogskript().antworten(Antwort::ok, "Absturz");
    tablett().steuer("SSCommand3").klicken();
    ersetzungsunterbrechung = nullptr;
    programmbeenden();
    programmstarten(2011);
    EXPECT_TRUE(test::dateiinhalt(tarife() / "20111.ttt") == neu);
    EXPECT_TRUE(test::dateiinhalt(tarife() / "20112.ttt") == neu);
    // Only tables, and the folder's lock file, which holds nothing.
    for (const auto& e : fs::directory_iterator(tarife())) {
        if (e.path().filename() == sperrdateiname) continue;
        EXPECT_EQ(e.path().extension(), ".ttt") << e.path();
    }
}

TEST_F(Updateseite, FehlgeschlagenerDownloadBehaeltDieTabellen) {
    const auto vorher = test::ordnerinhalt(tarife());
    systemhaken.herunterladen = [](std::string_view, const fs::path&) {
        return Dienstergebnis{false, "Der Server antwortet nicht."};
    };
    seiteoeffnen(0, {"10.01.2011", "10.01.2011", "01.03.2011", "10.01.2011"});
    dialogskript().antworten(Antwort::ok, "Der Server antwortet nicht.");
    tablett().steuer("SSCommand4").klicken();  // 2012
    EXPECT_NE(dialogskript().protokoll().back().text.find("bleiben unverändert"), std::string::npos);
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(tarife())).empty());
    EXPECT_TRUE(tarifdateien[0].offen());

    // An archive without a whole table changes nothing either.
    archivanbieten({{"20113.ttt", std::string(tarifsatzlaenge + 1, '\x01')}});
    dialogskript().antworten(Antwort::ok, "nicht aus vollständigen Sätzen");
    tablett().steuer("SSCommand3").klicken();
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(tarife())).empty());
}

// The shipped site table gives the archives no host: the download says so and asks no server,
// where it used to fetch from an address written into the program.
// An office's line that names only a port is no host either: the line is named, no server asked.
TEST_F(Updateseite, TarifdownloadOhneAdresseImSeitenverzeichnisFragtKeinenServer) {
    const auto vorher = test::ordnerinhalt(tarife());
    bool gefragt = false;
    systemhaken.herunterladen = [&gefragt](std::string_view, const fs::path&) {
        gefragt = true;
        return Dienstergebnis{};
    };
    for (const bool ohneserver : {false, true}) {
        fs::remove(ordner.pfad() / "Seiten.txt");
        if (ohneserver) test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\taktualisierung\thttps\t:443\n");
        seitentabelleladen();
        seiteoeffnen(0, {"10.01.2011", "10.01.2011", "01.03.2011", "10.01.2011"});
        dialogskript().antworten(Antwort::ok, ohneserver ? "wurde nicht übernommen: „:443“" : "keine Adresse eingerichtet");
        tablett().steuer("SSCommand3").klicken();  // 2011
        EXPECT_EQ(dialogskript().offen(), 0u) << ohneserver;
        EXPECT_FALSE(gefragt) << ohneserver;
        EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(tarife())).empty());
        EXPECT_TRUE(tarifdateien[0].offen());
    }
}

}  // namespace
}  // namespace soldara
