// Buttons whose site has no address in the shipped site table, in the assembled program: the clerk
// reads which line to write where, writes exactly that, and the next click opens the page, while
// every page that opened before still opens. The program's own site ships without a host too.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mainwindow/befehle/befehlsstand.h"
#include "adresshinweis.h"
#include "platform/systemdienste.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Seitenadressen : public test::Programmtest {
public:
    struct Knopf {
        int land, schema, gruppe, zeile, element, option;  // option: Fallkopf element `element`
        const char* feld = "par";
    };

protected:
    void SetUp() override {
        Programmtest::SetUp();
        systemhaken.oeffnen = [this](std::string_view adresse) {
            adressen.emplace_back(adresse);
            return Dienstergebnis{};
        };
        fallwaehlen(1);
        monatzeigen(3);
    }
    void TearDown() override {
        systemhaken = Systemhaken{};
        std::filesystem::remove(ordner.pfad() / "Seiten.txt");
        Programmtest::TearDown();
    }

    // The clerk sets the case's rows and clicks the row's button; the addresses it opened.
    std::vector<std::string> klicken(const Knopf& k) {
        adressen.clear();
        Fallkopf[2] = static_cast<int16_t>(k.land);
        Fallkopf[4] = static_cast<int16_t>(k.schema);
        Fallkopf[5] = static_cast<int16_t>(k.gruppe);
        if (k.element) Fallkopf[static_cast<size_t>(k.element)] = static_cast<int16_t>(k.option);
        formular("form1").steuer(k.feld, k.zeile).klicken();
        return adressen;
    }
    std::vector<std::string> adressen;
};

// The pages that open with the shipped table keep opening whatever the office writes into the
// program folder's table.
const Seitenadressen::Knopf wikipedia{2, 12, 5, 27, 0, 0};
const Seitenadressen::Knopf leistungsstufen{2, 0, 9, 11, 0, 0};

TEST_F(Seitenadressen, WerDenHinweisBefolgtBekommtDieSeite) {
    struct Fall {
        Knopf knopf;
        const char* seite;
        bool eingetragen;     // the site's host was entered for an earlier button
        const char* adresse;  // once the host "<seite>.example.org" is entered
    };
    const Fall faelle[] = {
        {{2, 12, 5, 36, 0, 0}, "kirchensteuer", false, "https://kirchensteuer.example.org/uebersicht-2010"},
        // Row 2 of a Land without a law routine of its own: the Länder's pay-law site.
        {{2, 0, 9, 2, 0, 0}, "landesbesoldung", false, "https://www.landesbesoldung.example.org/"},
        {{16, 0, 5, 12, 12, 20}, "landesrecht-th", false,
         "https://www.landesrecht-th.example.org/jportal/?quelle=jlink&query=BesG+TH+%C2%A7+40&psml=bsthueprod.psml&max=true"},
        // The program's own pages: the civil servants' step rule and a row's help.
        {{2, 0, 9, 8, 0, 0}, "produkt", false, "https://www.produkt.example.org/Bundesbesoldungsgesetz/40-Stufen.htm"},
        {{2, 12, 5, 1, 0, 0, "com"}, "produkt", true, "https://www.produkt.example.org/manual/123.htm"},
    };
    for (const Fall& f : faelle) {
        if (!f.eingetragen) {
            dialogskript().antworten(Antwort::ok, "in der Zeile „seite " + std::string(f.seite) + "“ ein");
            EXPECT_TRUE(klicken(f.knopf).empty()) << f.seite;
            ASSERT_EQ(dialogskript().offen(), 0u) << f.seite;
            EXPECT_EQ(dialogskript().protokoll().back().titel, "Keine Adresse eingerichtet") << f.seite;
            test::adresshinweisbefolgen(dialogskript().protokoll().back().text, std::string(f.seite) + ".example.org");
        }
        EXPECT_EQ(klicken(f.knopf), std::vector<std::string>{f.adresse}) << f.seite;
        EXPECT_EQ(klicken(wikipedia), std::vector<std::string>{"https://de.wikipedia.org/wiki/Kostenrechnung"}) << f.seite;
        EXPECT_EQ(klicken(leistungsstufen), std::vector<std::string>{"https://gesetze-im-internet.de/blbv/"}) << f.seite;
        EXPECT_EQ(dialogskript().offen(), 0u) << f.seite;
    }
}

// Row 2 of every Land that no law routine of its own takes over leads to the Länder's pay-law
// site, whatever the pay scheme.
TEST_F(Seitenadressen, Zeile2DerLaenderOeffnetDieBesoldungsseite) {
    test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\tlandesbesoldung\thttps\twww.besoldung.example.org\n");
    for (const Knopf k : {Knopf{2, 0, 9, 2, 0, 0}, Knopf{0, 10, 5, 2, 0, 0}, Knopf{7, 11, 3, 2, 0, 0},
                          Knopf{15, 5, 0, 2, 0, 0}, Knopf{4, 28, 4, 2, 0, 0}})
        EXPECT_EQ(klicken(k), std::vector<std::string>{"https://www.besoldung.example.org/"})
            << "Land " << k.land << " Schema " << k.schema;
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// Performance steps belong to the pay orders A to R and the candidates: schemes 6 and 7 have no
// page in row 11.
TEST_F(Seitenadressen, Zeile11NurFuerDieBesoldungsordnungen) {
    for (int schema = 0; schema <= 7; ++schema) {
        const bool seite = schema <= 5;
        if (!seite) dialogskript().antworten(Antwort::ok, "Leider ist die Internetseite noch nicht fertig");
        EXPECT_EQ(klicken(Knopf{2, schema, 0, 11, 0, 0}),
                  seite ? std::vector<std::string>{"https://gesetze-im-internet.de/blbv/"} : std::vector<std::string>{})
            << "Schema " << schema;
        EXPECT_EQ(dialogskript().offen(), 0u) << "Schema " << schema;
    }
}

// A line written with blanks, as a clerk types it, and one without the scheme count as well.
TEST_F(Seitenadressen, ZeileMitLeerzeichenOderOhneSchema) {
    test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite  kirchensteuer   https  ks.example.org\n");
    EXPECT_EQ(klicken(Knopf{2, 12, 5, 36, 0, 0}), std::vector<std::string>{"https://ks.example.org/uebersicht-2010"});
    test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\tversorgungsbehoerde\tva.example.org\n");
    EXPECT_EQ(klicken(Knopf{2, 0, 9, 25, 0, 0}),
              std::vector<std::string>{"https://va.example.org/portal/page/portal/aka/beamte/ueberblick-bv_0.pdf"});
    EXPECT_EQ(dialogskript().offen(), 0u);
}

}  // namespace
}  // namespace soldara
