// The regulation button of a sheet line: the law, ordinance or agreement clause by row, Land,
// pay scheme and group, year and month, East area and chosen options.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/arbeitsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "platform/fenster.h"
#include "web/internetseite.h"
#include "web/linkprobe.h"
#include "web/vorschriften.h"

namespace soldara {
namespace {

struct Fall {
    int zeile;
    int land;
    int schema;
    int gruppe;
    int jahr;
    int monat;  // Fallkopf element 20, 0 January
    int ost;
    std::vector<std::pair<int, int>> optionen;  // further Fallkopf elements
    Linkwahl erwartet;
};

Vorschriftfall fallbauen(const Fall& f) {
    Vorschriftfall v;
    v.fallkopf[2] = static_cast<int16_t>(f.land);
    v.fallkopf[4] = static_cast<int16_t>(f.schema);
    v.fallkopf[5] = static_cast<int16_t>(f.gruppe);
    v.fallkopf[20] = static_cast<int16_t>(f.monat);
    for (auto [element, wert] : f.optionen) v.fallkopf[static_cast<size_t>(element)] = static_cast<int16_t>(wert);
    v.jahr = f.jahr;
    v.ost = f.ost;
    return v;
}

TEST(Vorschriften, AllgemeineTabelle) {
    const Fall faelle[] = {
        // Row 7 of grade order A in Land 0 before the state's own law; scheme 10 in every year.
        {7, 0, 0, 5, 2010, 0, 0, {}, {"116", "27-Bemessung-alt", 0}},
        {7, 0, 10, 5, 2011, 0, 0, {}, {"132", "", 105}},
        // The federal area East changed its pay measure in July 2009.
        {1, 17, 0, 5, 2009, 5, 0, {}, {"116", "27-Bemessung-alt", 0}},
        {1, 17, 0, 5, 2009, 6, 0, {}, {"116", "27-Bemessung", 0}},
        {1, 5, 2, 0, 2009, 6, 0, {}, {"127", "Index", 0}},
        {3, 5, 8, 0, 2011, 0, 0, {}, {"073", "", 36}},
        {10, 5, 8, 0, 2011, 0, 0, {}, {"173", "", 154}},
        // East records and the split of the groups 15 to 18.
        {1, 5, 18, 0, 2011, 0, 1, {}, {"139", "", 15}},
        {1, 5, 18, 0, 2011, 0, 0, {}, {"139", "", 14}},
        {1, 5, 11, 16, 2011, 0, 0, {}, {"143", "", 9}},
        {1, 5, 11, 26, 2011, 0, 0, {}, {}},
        {20, 5, 11, 26, 2011, 0, 0, {}, {"135", "", 265}},
        {8, 5, 11, 15, 2011, 0, 0, {}, {}},
        {5, 5, 13, 3, 2011, 0, 1, {}, {"155", "", 84}},
        // Rows 5 and 6 of the social and educational services change in November 2009.
        {5, 5, 14, 0, 2009, 9, 0, {}, {"155", "", 82}},
        {6, 5, 14, 0, 2009, 9, 0, {}, {"132", "", 93}},
        {5, 5, 14, 0, 2009, 10, 0, {}, {"032", "V-VKA-56-M.htm#S18", 0}},
        {6, 5, 14, 16, 2010, 0, 0, {}, {"032", "V-VKA-56-M.htm#S2", 0}},
        {5, 5, 14, 17, 2010, 0, 0, {}, {"010", "Sozial-und-Erziehungsdienst/TVUE-VKA-3.htm#S16Ue", 0}},
        // Grade keys of the federal orders and of the older agreements.
        {5, 5, 0, 11, 2011, 0, 0, {}, {"128", "A9", 0}},
        {6, 5, 2, 1, 2011, 0, 0, {}, {"128", "W2", 0}},
        {5, 5, 8, 1, 2011, 0, 0, {}, {"073", "/avr-anlage02.htm#1a", 0}},
        {6, 5, 9, 5, 2011, 0, 0, {}, {"073", "avr-anlage02a.htm#5a", 0}},
        {5, 5, 22, 0, 2011, 0, 0, {}, {"149", "Entgeltgruppe-15", 0}},
        {5, 5, 30, 8, 2011, 0, 0, {}, {"134", "bat1avkai_05b", 0}},
        {6, 5, 30, 8, 2011, 0, 0, {}, {}},
        {5, 5, 31, 20, 2011, 0, 0, {}, {}},
        {5, 5, 15, 9, 2011, 0, 0, {}, {"135", "TVL41-7-Eingruppierung", 0}},
        {6, 5, 25, 0, 2011, 0, 0, {{6, 6}}, {"110", "B/Bundesfreiwilligendienst", 0}},
        // Hesse: its tariff-law site for every group; row 4 takes a record of its own, row 3
        // knows no replacement.
        {7, 7, 11, 3, 2011, 0, 0, {}, {"000", "@tarifrechthessen", 0}},
        {7, 7, 11, 16, 2011, 0, 0, {}, {"000", "@tarifrechthessen", 0}},
        // The church-tax overview of the working year; it ends with 2010.
        {36, 5, 12, 0, 2009, 0, 0, {}, {"100", "@kirchensteuerueberblick/uebersicht-2009", 0}},
        {36, 5, 12, 0, 2010, 0, 0, {}, {"100", "@kirchensteuerueberblick/uebersicht-2010", 0}},
        {36, 5, 12, 0, 2012, 0, 0, {}, {"100", "@kirchensteuerueberblick/uebersicht-2010", 0}},
        {4, 7, 11, 3, 2011, 0, 0, {}, {"000", "", 900}},
        {3, 7, 11, 3, 2011, 0, 0, {}, {"135", "", 38}},
        {4, 4, 8, 0, 2011, 0, 0, {}, {"198", "3/Beschluss", 0}},
        {4, 10, 9, 0, 2011, 0, 0, {}, {"198", "10/Beschluss", 0}},
        {4, 5, 37, 9, 2011, 0, 1, {}, {"134", "", 77}},
        // Row 9 of the TV-L by the month of its change.
        {9, 5, 11, 0, 2008, 9, 0, {}, {"154", "", 142}},
        {9, 5, 11, 0, 2008, 10, 0, {}, {"154", "", 143}},
        {9, 5, 11, 0, 2009, 0, 0, {}, {"154", "", 144}},
        // Allowance rows: civil servants through the online allowance table of their Land.
        {12, 17, 0, 0, 2011, 0, 0, {}, {}},
        {12, 2, 0, 0, 2011, 0, 0, {}, {"119", "", 0}},
        {12, 10, 0, 0, 2011, 6, 0, {}, {"119", "Z0808", 0}},
        {14, 0, 3, 0, 2009, 12, 0, {}, {"119", "", 0}},
        {13, 5, 11, 16, 2011, 0, 0, {}, {"143", "", 182}},
        {14, 5, 28, 0, 2011, 0, 1, {{14, 38}}, {"134", "", 191}},
        {12, 5, 28, 0, 2011, 0, 0, {}, {}},
        {13, 5, 30, 0, 2011, 0, 1, {{13, 73}}, {"134", "", 211}},
        {17, 5, 12, 0, 2009, 0, 0, {}, {"057", "Einmalzahlung-2009.htm", 0}},
        {17, 5, 12, 0, 2010, 0, 0, {}, {"055", "", 228}},
        {17, 5, 10, 0, 2010, 0, 0, {}, {}},
        {17, 17, 3, 0, 2010, 0, 0, {}, {"310", "P/Postnachfolgeunternehmen", 0}},
        {18, 5, 37, 0, 2011, 0, 1, {}, {"134", "", 254}},
        {18, 5, 37, 9, 2011, 0, 0, {}, {"134", "", 252}},
        {19, 5, 11, 15, 2011, 0, 0, {}, {}},
        {21, 5, 3, 0, 2011, 0, 0, {{21, 3}}, {}},
        {22, 5, 3, 0, 2011, 0, 0, {{22, 1}, {21, 2}}, {"116", "3-Anspruch-auf-Besoldung", 0}},
        {22, 5, 12, 0, 2011, 0, 0, {{22, 3}}, {"146", "", 297}},
        {22, 5, 12, 0, 2011, 0, 0, {{22, 4}}, {"130", "TV-FlexAZ/Index", 0}},
        {24, 5, 12, 0, 2011, 0, 0, {{24, 3}}, {"099", "#§_2", 0}},
        {47, 5, 12, 0, 2011, 0, 0, {{47, 9}}, {"199", "Index", 0}},
        {47, 5, 12, 0, 2011, 0, 0, {{47, 16}}, {}},
        {28, 5, 12, 0, 2011, 0, 0, {}, {"   ", "", 318}},
        {33, 5, 12, 0, 2011, 0, 0, {{21, 3}}, {}},
        {34, 0, 0, 0, 2011, 0, 0, {{34, 7}}, {"194", "72", 0}},
        {34, 5, 12, 0, 2011, 0, 0, {{34, 9}}, {"146", "", 327}},
        // Special rules: "Tarif/34" only when row 44 holds option 44 or more.
        {42, 5, 12, 0, 2011, 0, 0, {{42, 44}, {44, 0}}, {}},
        {43, 5, 12, 0, 2011, 0, 0, {{43, 44}, {44, 44}}, {"193", "Tarif/34", 0}},
        {44, 5, 12, 0, 2011, 0, 0, {{44, 44}}, {"193", "Tarif/34", 0}},
        {42, 5, 12, 0, 2011, 0, 0, {{42, 34}}, {"079", "", 366}},
        {46, 5, 12, 0, 2011, 0, 0, {{46, 33}}, {"280", "sgb_5/__257", 0}},
        {41, 5, 15, 17, 2011, 0, 0, {}, {"138", "", 338}},
        {41, 5, 15, 13, 2011, 0, 0, {}, {}},
        {48, 5, 12, 0, 2011, 0, 0, {}, {}},
        {50, 5, 12, 0, 2011, 0, 0, {}, {}},
    };
    for (const Fall& f : faelle) {
        const Vorschriftfall v = fallbauen(f);
        ASSERT_FALSE(landesvorschriftzeile(f.zeile, v)) << f.zeile;
        const Linkwahl wahl = vorschriftwaehlen(f.zeile, v);
        EXPECT_EQ(wahl, f.erwartet) << "Zeile " << f.zeile << " Land " << f.land << " Schema " << f.schema << " Gruppe "
                                    << f.gruppe << " " << f.jahr << "/" << f.monat << ": " << wahl.linkcode << " "
                                    << wahl.pfad << " " << wahl.satz;
    }
}

// Which rows the pay law of a Land takes over, and the federal pay-law pages of Land 3.
TEST(Vorschriften, LandesrechtUndBund) {
    struct Zeile {
        int zeile, land, schema, jahr, option34;
        bool land_uebernimmt;
    };
    const Zeile zeilen[] = {
        {7, 0, 0, 2010, 0, false}, {7, 0, 0, 2011, 0, true},  {7, 0, 10, 2011, 0, false}, {34, 0, 0, 2011, 7, false},
        {34, 0, 0, 2011, 8, true}, {7, 1, 11, 2011, 0, true}, {6, 1, 11, 2011, 0, false}, {0, 1, 0, 2011, 0, false},
        {23, 3, 0, 2011, 0, false}, {22, 16, 0, 2011, 0, true},
    };
    for (const Zeile& z : zeilen) {
        Vorschriftfall v;
        v.fallkopf[2] = static_cast<int16_t>(z.land);
        v.fallkopf[4] = static_cast<int16_t>(z.schema);
        v.fallkopf[34] = static_cast<int16_t>(z.option34);
        v.jahr = z.jahr;
        EXPECT_EQ(landesvorschriftzeile(z.zeile, v), z.land_uebernimmt) << z.zeile << " Land " << z.land;
    }
    const Fall bund[] = {
        {5, 3, 1, 2, 2011, 0, 0, {}, {"128", "B3", 0}},
        {5, 3, 2, 0, 2011, 0, 0, {}, {"128", "C1", 0}},
        {5, 3, 0, 11, 2011, 0, 0, {}, {"128", "A9", 0}},
        {22, 3, 0, 0, 2011, 0, 0, {{22, 1}}, {"116", "9-Fernbleiben", 0}},
        {22, 3, 0, 0, 2011, 0, 0, {{22, 2}}, {"300", "@altersteilzeitzuschlag", 0}},
        {12, 3, 0, 6, 2011, 0, 0, {{12, 96}}, {"128", "A6", 0}},
        {12, 3, 0, 0, 2011, 0, 0, {{12, 1}}, {"116", "44-Lehrkraefte", 0}},
        {12, 3, 0, 0, 2011, 0, 0, {{12, 6}}, {"128", "", 0}},
        {7, 3, 11, 0, 2011, 0, 0, {}, {"116", "", 0}},
    };
    for (const Fall& f : bund) {
        const Linkwahl wahl = bundesvorschriftwaehlen(f.zeile, fallbauen(f));
        EXPECT_EQ(wahl, f.erwartet) << "Zeile " << f.zeile << " Schema " << f.schema << ": " << wahl.pfad;
    }
}

// The state law portals: the key of the row's paragraph, annex, pay order or grade before the
// portal's fixed part (Bavaria: a document key before it and an article key after it).
TEST(Vorschriften, Landesportale) {
    constexpr const char* bw = "&psml=bsbawueprod.psml&max=true";
    constexpr const char* by = "&showdoccase=1&doc.id=jlr-BesGBY2010p";
    constexpr const char* st = "&psml=bssahprod.psml&max=true";
    constexpr const char* th = "&psml=bsthueprod.psml&max=true";
    auto w = [](std::string pfad) { return Linkwahl{"063", std::move(pfad), 0}; };
    const Fall faelle[] = {
        {5, 0, 1, 2, 2011, 0, 0, {}, w(std::string("Besoldungsgruppe+B+3") + bw)},
        {5, 0, 0, 11, 2011, 0, 0, {}, w(std::string("Besoldungsgruppe+A+9") + bw)},
        {5, 0, 0, 3, 2011, 0, 0, {}, w("")},
        {11, 0, 4, 1, 2011, 0, 0, {{11, 11}}, w(std::string("%C2%A7+23") + bw)},
        {11, 0, 3, 2, 2011, 0, 0, {}, w(std::string("%C2%A7+38") + bw)},
        {12, 0, 0, 5, 2011, 0, 0, {{12, 82}}, w(std::string("13") + bw)},
        {12, 0, 0, 5, 2011, 0, 0, {{12, 97}}, w("")},
        {2, 0, 0, 5, 2011, 0, 0, {}, w(bw)},
        {7, 1, 2, 0, 2011, 0, 0, {}, w(by)},
        {5, 1, 4, 8, 2011, 0, 0, {}, w(std::string("4q") + by + "Anlage1b-G56")},
        {11, 1, 3, 0, 2011, 0, 0, {}, w(std::string("2c") + by + "Art70")},
        {5, 14, 0, 5, 2011, 0, 0, {}, w(std::string("Besoldungsordnung+A") + st)},
        {5, 14, 11, 5, 2011, 0, 0, {}, w("")},
        {11, 14, 3, 1, 2011, 0, 0, {}, w(std::string("%C2%A7+29") + st)},
        {12, 16, 0, 5, 2011, 0, 0, {{12, 20}}, w(std::string("%C2%A7+40") + th)},
        {12, 16, 0, 5, 2011, 0, 0, {{12, 60}}, w(std::string("TH+II.+Stellenzulagen") + th)},
        {12, 16, 0, 5, 2011, 0, 0, {{12, 108}}, w("")},
        {7, 16, 2, 0, 2011, 0, 0, {}, w("")},
        {2, 16, 0, 5, 2011, 0, 0, {}, w(th)},
    };
    for (const Fall& f : faelle) {
        const Linkwahl wahl = landesvorschriftwaehlen(f.zeile, fallbauen(f));
        EXPECT_EQ(wahl, f.erwartet) << "Land " << f.land << " Zeile " << f.zeile << " Schema " << f.schema << ": " << wahl.pfad;
    }
}

using Vorschriftoeffnen = test::Linkprobe;

// Row 0 is the export of the sheet: the notice for the year view; for a month the export window
// with the sheet's table code.
TEST_F(Vorschriftoeffnen, ZeileNullUndLandesportale) {
    Fallkopf[20] = 12;
    skript().antworten(Antwort::ok, "Für das Jahresgehalt stehen nur die Tabellen zur Verfügung,");
    vorschriftoeffnen(0);
    EXPECT_EQ(skript().protokoll().back().titel, "Export der Tabelle für das Jahresgehalt");
    EXPECT_EQ(seitencode, 0);
    Fallkopf[20] = 3;
    Fallkopf[2] = 1;
    formularanmelden("Export", [](Formular&) {});
    vorschriftoeffnen(0);
    EXPECT_EQ(seitencode, 206);
    EXPECT_TRUE(formulargeladen("Export"));
    formular("Export").entladen();
    // A Bavarian case's row 7 goes to the state's portal, whose host the shipped table leaves
    // to the clerk.
    Fallkopf[4] = 11;
    skript().antworten(Antwort::ok, "Website „landesrecht-by“");
    vorschriftoeffnen(7);
    EXPECT_TRUE(geoeffnet().empty());
    // Land 3's federal pages open on the program's site, at the server the office named.
    Fallkopf[2] = 3;
    Fallkopf[4] = 0;
    vorschriftoeffnen(8);
    ASSERT_EQ(geoeffnet().size(), 1u);
    EXPECT_EQ(geoeffnet()[0], "https://www.handbuch.example.org/Bundesbesoldungsgesetz/40-Stufen.htm");
    EXPECT_EQ(skript().offen(), 0u);
}

// An entry handed in (the general special rules' list) is read in place of the case's own entry
// of the row; the case keeps its entry.
TEST_F(Vorschriftoeffnen, EintragStattDesEigenen) {
    Fallkopf[2] = 1;
    Fallkopf[4] = 11;
    Vorschriftfall fall;
    fall.fallkopf = Fallkopf;
    fall.jahr = 2011;
    // Two entries of row 42 whose pages are paths and differ.
    std::vector<std::pair<int, Linkwahl>> mitpfad;
    for (int e = 0; e <= 50; ++e) {
        fall.fallkopf[42] = static_cast<int16_t>(e);
        const Linkwahl w = vorschriftwaehlen(42, fall);
        if (w.satz == 0 && !w.pfad.empty() && internetadresse(w.linkcode, w.pfad) &&
            (mitpfad.empty() || !(mitpfad[0].second == w)))
            mitpfad.emplace_back(e, w);
    }
    ASSERT_GE(mitpfad.size(), 2u);
    const auto& [gewaehlt, seite] = mitpfad[0];
    Fallkopf[42] = static_cast<int16_t>(mitpfad[1].first);
    vorschriftoeffnen(42, gewaehlt);
    ASSERT_EQ(geoeffnet().size(), 1u);
    EXPECT_EQ(geoeffnet()[0], internetadresse(seite.linkcode, seite.pfad).value_or("?"));
    EXPECT_EQ(Fallkopf[42], mitpfad[1].first);
    vorschriftoeffnen(42);
    ASSERT_EQ(geoeffnet().size(), 2u);
    EXPECT_EQ(geoeffnet()[1], internetadresse(mitpfad[1].second.linkcode, mitpfad[1].second.pfad).value_or("?"));
}

}  // namespace
}  // namespace soldara
