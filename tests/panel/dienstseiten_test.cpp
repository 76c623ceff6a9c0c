// The service pages: links and support, the fund list, the pay-table use, the cost model, the
// defaults for new cases and the single-case deletion list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include "calc/jahreswerte.h"
#include "common/auswahllisten.h"
#include "common/jahresvorgaben.h"
#include "common/monatssatz.h"
#include "fallseitenprobe.h"
#include "platform/dialoge.h"
#include "storage/fallverwaltung.h"

namespace soldara {
namespace {

// Operates several pages of the tablet form through their controls and checks what then shows on
// screen, in the shared year values and in the user's files. Each test opens a page by its number
// with seiteoeffnen and finds controls by name and index through feld. SetUp swaps the two link
// openers for ones that only append to links, so a click on a link can be checked as a string. The
// tests on saving compare file contents, since a value held in memory alone would not prove that
// it was written.
class Dienstseiten : public test::Fallseitenprobe {
protected:
    void SetUp() override {
        Fallseitenprobe::SetUp();
        // Both kinds of link land in one list in the order of the clicks: a path as "000
        // Web-Gesetze", a number as "000 #836". The last entry therefore belongs to the latest
        // click.
        tablettdienste.internetseiteoeffnen = [this](const std::string& code, const std::string& pfad) {
            links.push_back(code + " " + pfad);
        };
        tablettdienste.linknummeroeffnen = [this](const std::string& code, int nummer) {
            links.push_back(code + " #" + std::to_string(nummer));
        };
    }
    std::vector<std::string> links;
};

TEST_F(Dienstseiten, LinksGehenDurchDenLinkoeffner) {
    seiteoeffnen(82);
    struct Fall {
        int kasten;
        const char* beschriftung;
        const char* link;
    };
    // Boxes 10 and 17 open a path, boxes 18 and 21 a number, so both openers are exercised. The
    // leading blanks belong to the captions and are compared with them.
    constexpr Fall faelle[] = {{10, "    Mutterschutzgesetz", "000 Mutterschutzgesetz"},
                               {18, "   BMI", "000 #836"},
                               {17, "   Web-Gesetze", "000 Web-Gesetze"},
                               {21, "   KOMBA", "000 #842"}};
    for (const Fall& f : faelle) {
        Steuerelement& k = feld("Kasten", f.kasten);
        EXPECT_EQ(k.beschriftung(), f.beschriftung);
        k.klicken();
        // back() on an empty vector is undefined, so the test stops here if the first click
        // recorded nothing.
        ASSERT_FALSE(links.empty());
        EXPECT_EQ(links.back(), f.link);
        // The bevel marks the box clicked last. All 21 boxes are checked after each click, so box
        // 10 must be back at 0 once box 18 is clicked.
        for (int i = 1; i <= 21; ++i) EXPECT_EQ(feld("Kasten", i).innenfase(), i == f.kasten ? 2 : 0) << f.kasten << "/" << i;
    }

    seiteoeffnen(72);
    EXPECT_EQ(feld("zeile", 0).beschriftung(), "H  O  T  L  I  N  E");
    EXPECT_TRUE(feld("zeile", 17).sichtbar());
    feld("SSCommand3").klicken();
    feld("SSCommand4").klicken();
    EXPECT_EQ(links[links.size() - 2], "110 #757");
    EXPECT_EQ(links.back(), "000 #769");

    seiteoeffnen(63);
    feld("SSCommand6").klicken();
    EXPECT_EQ(links.back(), "160 Rechengroessengesetz/" + std::to_string(arbeitsjahr));
    feld("SSCommand4").klicken();
    EXPECT_EQ(links.back(), "280 #766");
}

TEST_F(Dienstseiten, KassenlisteNurZumLesen) {
    seiteoeffnen(77);
    // p is the number shown. The controls count from 0 and the entries of list 46 are read at p -
    // 1: for p = 19 that is control 0, entry 18 and a top of 250 * 19 - 1500 = 3250.
    for (int p = 19; p <= 35; ++p) {
        EXPECT_EQ(feld("Kasten", p - 19).beschriftung(), std::to_string(p));
        EXPECT_EQ(feld("Text", p - 19).text(), auswahleintrag(46, p - 1)) << p;
        EXPECT_TRUE(feld("Text", p - 19).gesperrt());
        EXPECT_EQ(feld("Text", p - 19).oben(), 250 * p - 1500);
    }
}

TEST_F(Dienstseiten, TarifeinsatzBehaeltOhneAuswahlDenGespeichertenWert) {
    seiteoeffnen(47);
    ASSERT_TRUE(offen());
    EXPECT_EQ(feld("combo", 1).eintrag(feld("combo", 1).listenindex()), "Beamtengehälter x  1");
    EXPECT_EQ(feld("combo", 1).eintrag(95), "Beamtengehälter x  .995 (§ 3a BBesG)");
    EXPECT_EQ(feld("combo", 3).eintrag(200), "Angestelltengehälter x  1.1");
    EXPECT_EQ(feld("combo", 2).eintrag(feld("combo", 2).listenindex()), "Multiplikator anwenden ab 1/" + std::to_string(arbeitsjahr));
    angestelltenmultiplikator = Festkomma::ausdouble(1.0123);  // outside the lists' steps
    feld("combo", 1).listenindexsetzen(95);
    feld("combo", 2).listenindexsetzen(3);
    // Index -1 means nothing is selected. Closing the page must then keep 1.0123, which no list
    // entry could give back, rather than replace it with a listed value.
    feld("combo", 3).listenindexsetzen(-1);
    feld("SSCommand1").klicken();
    EXPECT_FALSE(offen());
    EXPECT_EQ(beamtenmultiplikator, Festkomma::ausdouble(0.995));
    EXPECT_EQ(beamtenmultiplikatorab, 3);
    EXPECT_EQ(angestelltenmultiplikator, Festkomma::ausdouble(1.0123));
    const std::string inhalt = test::dateiinhalt(benutzerpfad() / "soldara11.vee");
    std::array<std::byte, jahresvorgabenlaenge> roh{};
    // The file holds one record of fixed length per year. The year after jahresvorgabenersterjahr
    // starts at offset 0, the next one a record length further on.
    std::memcpy(roh.data(), inhalt.data() + static_cast<size_t>(arbeitsjahr - jahresvorgabenersterjahr - 1) * roh.size(), roh.size());
    const Jahresvorgaben v = jahresvorgabendekodieren(roh);
    EXPECT_EQ(v.beamtenmultiplikator, Festkomma::ausdouble(0.995));
    EXPECT_EQ(v.beamtenmultiplikatorab, Festkomma::ausganzzahl(3));
    EXPECT_EQ(v.angestelltenmultiplikator, Festkomma::ausdouble(1.0123));
}

TEST_F(Dienstseiten, VerwaltungskostenSagtWasFehlt) {
    seiteoeffnen(66);
    const Gitter& g = feld("MSFlexGrid2").gitter();
    EXPECT_EQ(g.zeilen(), 51);
    EXPECT_EQ(g.textmatrix(1, 6), "  1.948,40");
    for (const char* knopf : {"SSCommand3", "SSCommand5", "SSCommand6", "SSCommand7"}) {
        // The reply is queued before the click because the message comes up while the click is
        // being handled.
        dialogskript().antworten(Antwort::ok, "Diese Funktion ist in Soldara nicht enthalten.");
        feld(knopf).klicken();
    }
    EXPECT_TRUE(offen());
}

TEST_F(Dienstseiten, VoreinstellungSchreibtNurDieVorlage) {
    // Maps each regular file in the user folder to its contents. The first call runs before the
    // page opens, so anything written on opening counts as a change too.
    const auto lesen = [] {
        std::map<std::string, std::string> inhalt;
        for (const auto& e : std::filesystem::directory_iterator(benutzerpfad()))
            if (e.is_regular_file()) inhalt[e.path().filename().string()] = test::dateiinhalt(e.path());
        return inhalt;
    };
    const auto vorher = lesen();
    seiteoeffnen(61);
    EXPECT_EQ(feld("zeile", 13).beschriftung(), std::to_string(fallanzahl));
    feld("SSCommand1").klicken();
    EXPECT_FALSE(offen());
    // Besides the template only the shown month and the master record of the case are saved.
    const std::string eigene[] = {"soldara11.vaa", "soldara11.vbb", falldateiname(arbeitsjahr, arbeitsebene, monatsnummer),
                                  falldateiname(arbeitsjahr, arbeitsebene, 13)};
    for (const auto& [name, inhalt] : lesen()) {
        if (std::find(std::begin(eigene), std::end(eigene), name) != std::end(eigene)) continue;
        // at() throws for a name that was not there before, so a newly created file outside the
        // list of expected ones fails the test as well.
        EXPECT_EQ(vorher.at(name), inhalt) << name;
    }
    const std::string vorlage = test::dateiinhalt(benutzerpfad() / "soldara11.vaa");
    ASSERT_EQ(vorlage.size(), monatssatzlaenge);
    // The first 50 bytes must match the record of the shown case, which starts at (fallnummer - 1)
    // record lengths: case 3 begins after two records. Bytes 38 and 39 are expected as zero, the
    // value for January, whatever month is shown.
    EXPECT_EQ(vorlage.substr(0, 50), test::dateiinhalt(benutzerpfad() / falldateiname(arbeitsjahr, arbeitsebene, monatsnummer))
                                         .substr(static_cast<size_t>(fallnummer - 1) * monatssatzlaenge, 50)
                                         .replace(38, 2, std::string(2, '\0')))
        << "the template is the shown month, set to January";
}

TEST_F(Dienstseiten, LoeschlisteOhneReservefall) {
    // Three records on disk, the last a blank spare; the page asks the files, not the count alone.
    while (fallanzahl < 3) reserveanhaengen();
    // The loop only adds records, so a start with more than three would get past it, and the three
    // names below would no longer fit the count.
    ASSERT_EQ(fallanzahl, 3);
    fallnamen = {"Anders", "Becker", "Personalfall 3"};
    seiteoeffnen(210);
    Steuerelement& liste = feld("combo", 1);
    // The spare counts in fallanzahl and has a name, yet it must not be offered for deletion, so
    // two entries remain of three.
    ASSERT_EQ(liste.listenanzahl(), 2u);
    // Number and name take 9 characters and 29 blanks follow, 38 in all.
    EXPECT_EQ(liste.eintrag(0), "1. Anders" + std::string(29, ' '));
    EXPECT_EQ(liste.listenindex(), 0);
    EXPECT_EQ(feld("zeile", 1).beschriftung(), "Einzelne Personalfälle löschen");
    EXPECT_EQ(feld("SSCommand3").beschriftung(), "Personalfall endgültig löschen");
}

}  // namespace
}  // namespace soldara
