// A journal the start finds beside files it was not written for: the deletion's journal of a folder
// of six cases, found in the same folder after two more cases were added (a folder restored from
// another day's backup, or copied over another). The start carries none of it out, tells the clerk
// which journal and which file, sets it aside, and opens the folder as it is; the next start says
// nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/beschriftungseditor.h"
#include "panel/tablett.h"
#include "programmfixture.h"
#include "storage/satzjournal.h"
#include "testhilfe/dateistoerung.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> sechs = {"Anna", "Bernd", "Carla", "Dieter", "Emil", "Frida"};
const std::vector<std::string> danach = {"Anna", "Bernd", "Carla", "Dieter", "Frida", "Gerd", "Hanna", "Ida"};

class Fremdesjournal : public test::Programmtest {
protected:
    void benennen(const std::vector<std::string>& namen, int von) {
        for (int n = von; n <= static_cast<int>(namen.size()); ++n) {
            fallwaehlen(n);
            zeilenwahl = 0;
            beschriftungseditoroeffnen();
            beschriftungspeichern(namen[static_cast<size_t>(n - 1)]);
        }
    }
    std::map<std::string, std::string> fallbestand() const {
        std::map<std::string, std::string> inhalt;
        for (const auto& e : fs::directory_iterator(benutzer()))
            if (e.path().filename().string().starts_with("G")) inhalt[e.path().filename().string()] = test::dateiinhalt(e.path());
        return inhalt;
    }
};

TEST_F(Fremdesjournal, StartLegtFremdesJournalBeiseite) {
    benennen(sechs, 1);
    // Case 5 of six deleted record by record; its journal as it lies before the first record moves.
    fallwaehlen(6);
    monatzeigen(3);
    hauptdienste.tablettseitezeigen(150);
    tablett().steuer("ssScroll1").wertsetzen(5);
    std::string journal;
    {
        test::Dateistoerung stoerung;
        stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
            std::error_code ec;
            if (journal.empty() && art == Dateiaufruf::schreiben && pfad.filename().string().starts_with("G2011") &&
                fs::exists(benutzer() / satzjournalname, ec))
                journal = test::dateiinhalt(benutzer() / satzjournalname);
        };
        stoerung.zaehlen();
        dialogskript().antworten(Antwort::ja, "Personalfall 5 (Emil)");
        tablett().steuer("SSCommand5").klicken();
    }
    ASSERT_FALSE(journal.empty()) << "die Löschung ging nicht über das Satzjournal";
    EXPECT_EQ(fallanzahl, 6);
    // Two cases more: the folder the journal now lies in is not the one it was written for.
    benennen(danach, 6);
    const int faelle = fallanzahl;
    programmbeenden();
    const auto vorher = fallbestand();
    test::dateischreiben(benutzer() / satzjournalname, journal);

    dialogskript().zuruecksetzen();
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    dialogskript().antworten(Antwort::ok, "gehört nicht zu den Dateien dieses Ordners");
    programmstarten(2011);
    ASSERT_EQ(dialogskript().protokoll().size(), 1u);
    const std::string& text = dialogskript().protokoll()[0].text;
    EXPECT_NE(text.find((benutzer() / satzjournalname).string()), std::string::npos) << text;
    EXPECT_NE(text.find("G2011"), std::string::npos) << text;
    EXPECT_NE(text.find("Datensicherung"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(satzjournalname) + ".beiseite"), std::string::npos) << text;
    EXPECT_TRUE(fallbestand() == vorher) << "eine Falldatei wurde verändert";
    EXPECT_FALSE(fs::exists(benutzer() / satzjournalname));
    EXPECT_EQ(test::dateiinhalt(benutzer() / (std::string(satzjournalname) + ".beiseite")), journal);
    EXPECT_EQ(fallanzahl, faelle);
    for (size_t fall = 0; fall < danach.size(); ++fall) EXPECT_EQ(fallnamen[fall], danach[fall]) << fall + 1;

    // The next start finds nothing to tell.
    dialogskript().zuruecksetzen();
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    programmbeenden();
    programmstarten(2011);
    EXPECT_TRUE(dialogskript().protokoll().empty());
    EXPECT_TRUE(fallbestand() == vorher);
}

}  // namespace
}  // namespace soldara
