// The help and the regulation button of the sheet rows in the assembled program: a case on
// screen, the user clicks a row's buttons, and the browser is handed the row's page.

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "adresshinweis.h"
#include "common/satzdatei.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "platform/systemdienste.h"
#include "storage/einstellungen.h"
#include "programmfixture.h"
#include "web/internetseite.h"
#include "web/seitentabelle.h"

namespace soldara {
namespace {

class Zeilenlinks : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        systemhaken.oeffnen = [this](std::string_view adresse) {
            adressen.emplace_back(adresse);
            return Dienstergebnis{};
        };
    }
    void TearDown() override {
        systemhaken = Systemhaken{};
        Programmtest::TearDown();
    }
    Steuerelement& knopf(const char* feld, int zeile) { return formular("form1").steuer(feld, zeile); }
    std::vector<std::string> adressen;
};

TEST_F(Zeilenlinks, HilfeUndVorschriftDerZeileOeffnenIhreSeite) {
    // The office's server for the program's own pages, which ship without a host.
    test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\tprodukt\thttps\thandbuch.example.org\n");
    std::string satz = "TVoeD-Stufen";
    satz.resize(35, ' ');
    Satzdatei(ordner.pfad() / "Links.txt", 35).schreiben(37, std::as_bytes(std::span(satz.data(), satz.size())));
    fallwaehlen(1);
    monatzeigen(3);
    test::optionwaehlen(4, 12);

    knopf("com", 1).klicken();
    knopf("par", 3).klicken();
    ASSERT_EQ(adressen.size(), 2u);
    EXPECT_EQ(adressen[0], "https://www.handbuch.example.org/manual/123.htm");
    EXPECT_EQ(adressen[1], "https://www.handbuch.example.org/Tarifvertrag/TVoeD/TVoeD-Text/TVoeD-Stufen.htm");
    EXPECT_EQ(linknummer, 0);
    // The regulation button of the step-movement page is row 3's.
    seitencode = 273;
    tablettseitezeigen();
    tablett().steuer("SSCommand1").klicken();
    ASSERT_EQ(adressen.size(), 3u);
    EXPECT_EQ(adressen[2], adressen[1]);

    // A row without a page says so; row 0 opens the export of the sheet and no page.
    dialogskript().antworten(Antwort::ok, "Leider ist die Internetseite noch nicht fertig");
    knopf("par", 32).klicken();
    knopf("par", 0).klicken();
    EXPECT_TRUE(formulargeladen("Export"));
    EXPECT_EQ(adressen.size(), 3u);
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// A link of the panel that opened nothing (a record the link table lacks) hands its record to no
// later link: the next button that passes a path opens that path's page.
TEST_F(Zeilenlinks, EinLinkOhneSeiteHinterlaesstKeinenSatz) {
    // The office's server for the program's own pages, which ship without a host.
    test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\tprodukt\thttps\thandbuch.example.org\n");
    Fallkopf[4] = 10;
    seitencode = 117;
    tablettseitezeigen();
    Steuerelement& bereich = tablett().steuer("combo", 0);
    ASSERT_EQ(bereich.listenindex(), 0);
    dialogskript().antworten(Antwort::ok, "Leider ist die Internetseite noch nicht fertig");
    tablett().steuer("SSCommand4").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_TRUE(adressen.empty());
    // TV-L: its regulation by path, then the page's own help.
    bereich.listenindexsetzen(7);
    bereich.klicken();
    tablett().steuer("SSCommand4").klicken();
    tablett().steuer("SSCommand3").klicken();
    ASSERT_EQ(adressen.size(), 2u);
    EXPECT_EQ(adressen[0], internetadresse("135", "TVL_20-Jahressonderzahlung").value_or("?"));
    EXPECT_EQ(adressen[1], "https://www.handbuch.example.org/manual/127.htm");

    // With a link table: TVöD-Bund's regulation refused while web pages are switched off, then
    // TV-Hessen, which has no regulation page, opens nothing (not TVöD-Bund's record).
    std::string satz = "TVoeD-Bund";
    satz.resize(35, ' ');
    Satzdatei(ordner.pfad() / "Links.txt", 35).schreiben(731, std::as_bytes(std::span(satz.data(), satz.size())));
    einstellungssatz.internetsperre = 1;
    bereich.listenindexsetzen(0);
    bereich.klicken();
    dialogskript().antworten(Antwort::ok, "Der Aufruf von Internetseiten ist im Programm deaktiviert.");
    tablett().steuer("SSCommand4").klicken();
    einstellungssatz.internetsperre = 0;
    bereich.listenindexsetzen(14);
    bereich.klicken();
    dialogskript().antworten(Antwort::ok, "Leider ist die Internetseite noch nicht fertig");
    tablett().steuer("SSCommand4").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(adressen.size(), 2u);
    EXPECT_EQ(linknummer, 0);
}

// The "§" of a civil servant's row in Baden-Württemberg (from 2011), Bavaria, Saxony-Anhalt and
// Thuringia opens the state's law portal with the key of the paragraph, annex or grade, once the
// portal's host stands in the site table; without a host the clerk reads where to enter it.
TEST_F(Zeilenlinks, LandesportaleMitSchluessel) {
    test::dateischreiben(ordner.pfad() / "Seiten.txt",
                         "seite\tlandesrecht-bw\thttps\tbw.example.org\n"
                         "seite\tlandesrecht-by\thttps\tby.example.org\n"
                         "seite\tlandesrecht-st\thttps\tst.example.org\n"
                         "seite\tlandesrecht-th\thttps\tth.example.org\n"
                         "basis\t63/0\tlandesrecht-bw\tjportal/?quelle=jlink&query=BesG+BW+\n"
                         "basis\t63/1\tlandesrecht-by\tjportal/portal/page/bsbayprod.psml?nid=\n"
                         "basis\t63/14\tlandesrecht-st\tjportal/?quelle=jlink&query=BesG+ST+\n"
                         "basis\t63/16\tlandesrecht-th\tjportal/?quelle=jlink&query=BesG+TH+\n");
    seitentabelleladen();
    fallwaehlen(1);
    monatzeigen(3);
    struct Fall {
        int land, schema, gruppe, zeile, option;  // option: of the row itself
        const char* adresse;                      // "": the no-page message
    };
    const Fall faelle[] = {
        {0, 1, 2, 5, 0,
         "https://www.bw.example.org/jportal/?quelle=jlink&query=BesG+BW+Besoldungsgruppe+B+3&psml=bsbawueprod.psml&max=true"},
        {0, 0, 5, 2, 0, "https://www.bw.example.org/jportal/?quelle=jlink&query=BesG+BW+&psml=bsbawueprod.psml&max=true"},
        {1, 0, 9, 5, 0,
         "https://www.by.example.org/jportal/portal/page/bsbayprod.psml?nid=3u&showdoccase=1&doc.id=jlr-BesGBY2010pAnlage1a-G27"},
        {1, 2, 0, 7, 0, "https://www.by.example.org/jportal/portal/page/bsbayprod.psml?nid=&showdoccase=1&doc.id=jlr-BesGBY2010p"},
        {14, 0, 5, 5, 0,
         "https://www.st.example.org/jportal/?quelle=jlink&query=BesG+ST+Besoldungsordnung+A&psml=bssahprod.psml&max=true"},
        {14, 11, 5, 5, 0, ""},
        {16, 0, 5, 12, 20, "https://www.th.example.org/jportal/?quelle=jlink&query=BesG+TH+%C2%A7+40&psml=bsthueprod.psml&max=true"},
        {16, 0, 5, 12, 60,
         "https://www.th.example.org/jportal/?quelle=jlink&query=BesG+TH+TH+II.+Stellenzulagen&psml=bsthueprod.psml&max=true"},
    };
    for (const Fall& f : faelle) {
        adressen.clear();
        Fallkopf[2] = static_cast<int16_t>(f.land);
        Fallkopf[4] = static_cast<int16_t>(f.schema);
        Fallkopf[5] = static_cast<int16_t>(f.gruppe);
        Fallkopf[12] = static_cast<int16_t>(f.option);
        if (!*f.adresse) dialogskript().antworten(Antwort::ok, "Leider ist die Internetseite noch nicht fertig");
        knopf("par", f.zeile).klicken();
        EXPECT_EQ(adressen, *f.adresse ? std::vector<std::string>{f.adresse} : std::vector<std::string>{})
            << "Land " << f.land << " Zeile " << f.zeile;
    }
    EXPECT_EQ(dialogskript().offen(), 0u);

    // The shipped table has no host for the portals.
    std::filesystem::remove(ordner.pfad() / "Seiten.txt");
    seitentabelleladen();
    adressen.clear();
    dialogskript().antworten(Antwort::ok, "Website „landesrecht-th“ in der Datei " + (ordner.pfad() / "Seiten.txt").string() +
                                              " in der Zeile „seite landesrecht-th“ ein");
    knopf("par", 12).klicken();
    EXPECT_TRUE(adressen.empty());
    EXPECT_EQ(dialogskript().protokoll().back().titel, "Keine Adresse eingerichtet");
}

// The "§" of a row whose law lies on another site: the Hesse tariff law, the federal ordinances of
// performance steps, overtime pay and the part-time-retirement top-up, the encyclopaedia and the
// Minijob-Zentrale open where the shipped site table puts them; the sites it leaves without a host
// name the line where the office enters one, and then open with the row's own path. A site the
// office writes without a host names its line instead of opening.
TEST_F(Zeilenlinks, SeitenAndererSites) {
    fallwaehlen(1);
    monatzeigen(3);
    struct Fall {
        int land, schema, gruppe, zeile, element, option;  // option: Fallkopf element `element`
        const char* adresse;                                // "": no host, the named site's line
        const char* seite;
    };
    const Fall faelle[] = {
        {7, 11, 3, 7, 0, 0, "https://innen.hessen.de/", ""},
        {7, 11, 3, 9, 0, 0, "https://innen.hessen.de/", ""},
        {2, 0, 9, 11, 0, 0, "https://gesetze-im-internet.de/blbv/", ""},
        {3, 0, 9, 11, 0, 0, "https://gesetze-im-internet.de/blbv/", ""},
        {2, 0, 9, 16, 0, 0, "https://gesetze-im-internet.de/mvergv/", ""},
        {2, 0, 9, 22, 22, 2, "https://gesetze-im-internet.de/atzv/", ""},
        {3, 0, 9, 22, 22, 3, "https://gesetze-im-internet.de/atzv/", ""},
        {2, 0, 9, 34, 34, 8, "https://gesetze-im-internet.de/atzv/", ""},
        {2, 12, 5, 27, 0, 0, "https://de.wikipedia.org/wiki/Kostenrechnung", ""},
        {2, 12, 5, 46, 46, 34, "https://www.minijob-zentrale.de/DE/0__Home/navNode.html__nnn=true", ""},
        {2, 0, 9, 17, 0, 0, "", "sonderzahlungsrecht"},
        {2, 0, 9, 25, 0, 0, "", "versorgungsbehoerde"},
        {2, 12, 5, 36, 0, 0, "", "kirchensteuer"},
    };
    auto klicken = [&](const Fall& f) {
        adressen.clear();
        Fallkopf[2] = static_cast<int16_t>(f.land);
        Fallkopf[4] = static_cast<int16_t>(f.schema);
        Fallkopf[5] = static_cast<int16_t>(f.gruppe);
        if (f.element) Fallkopf[static_cast<size_t>(f.element)] = static_cast<int16_t>(f.option);
        knopf("par", f.zeile).klicken();
    };
    for (const Fall& f : faelle) {
        if (!*f.adresse)
            dialogskript().antworten(Antwort::ok, "in der Zeile „seite " + std::string(f.seite) + "“ ein");
        klicken(f);
        EXPECT_EQ(adressen, *f.adresse ? std::vector<std::string>{f.adresse} : std::vector<std::string>{})
            << "Land " << f.land << " Zeile " << f.zeile;
        EXPECT_EQ(dialogskript().offen(), 0u) << "Zeile " << f.zeile;
    }

    // The office's table: hosts for the three, the year's overview of church tax (the working year
    // 2011 reads 2010's), and the Hesse tariff-law site without its host.
    test::dateischreiben(ordner.pfad() / "Seiten.txt",
                         "seite\ttarifrecht-hessen\thttps\n"
                         "seite\tsonderzahlungsrecht\thttps\tsz.example.org\n"
                         "seite\tversorgungsbehoerde\thttps\tva.example.org\n"
                         "seite\tkirchensteuer\thttps\tks.example.org\n"
                         "adresse\tsonderzahlungsgesetz\tsonderzahlungsrecht\t\n"
                         "adresse\tversorgungsueberblick\tversorgungsbehoerde\t\n"
                         "adresse\tkirchensteuerueberblick\tkirchensteuer\t\n");
    seitentabelleladen();
    const Fall eingetragen[] = {
        {2, 0, 9, 17, 0, 0, "https://sz.example.org/", ""},
        {2, 0, 9, 25, 0, 0, "https://va.example.org/portal/page/portal/aka/beamte/ueberblick-bv_0.pdf", ""},
        {2, 12, 5, 36, 0, 0, "https://ks.example.org/uebersicht-2010", ""},
    };
    for (const Fall& f : eingetragen) {
        klicken(f);
        EXPECT_EQ(adressen, std::vector<std::string>{f.adresse}) << "Zeile " << f.zeile;
    }
    dialogskript().antworten(Antwort::ok, "in der Zeile „seite tarifrecht-hessen“ ein");
    klicken(faelle[0]);
    EXPECT_TRUE(adressen.empty());
    EXPECT_EQ(dialogskript().offen(), 0u);
    std::filesystem::remove(ordner.pfad() / "Seiten.txt");
    seitentabelleladen();
}

// Buttons whose site has no address in the shipped site table: the clerk reads which line to
// write where, writes exactly that, and the next click opens the page, while every page that
// opened before still opens. The program's own site ships without a host too.
class Seitenadressen : public Zeilenlinks {
public:
    struct Knopf {
        int land, schema, gruppe, zeile, element, option;  // option: Fallkopf element `element`
        const char* feld = "par";
    };

protected:
    void SetUp() override {
        Zeilenlinks::SetUp();
        fallwaehlen(1);
        monatzeigen(3);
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

// The line the box asks for, written as a clerk writes it: copied from the browser's address bar,
// with a trailing slash, saved with a byte-order mark, in UTF-16, with Windows line ends. The
// page opens; a line that still cannot count is named in the box with its reason, instead of the
// box asking for the line the file already holds.
TEST_F(Seitenadressen, ZeileWieSieGeschriebenWird) {
    const Knopf landesbesoldung{2, 0, 9, 2, 0, 0};
    auto utf16 = [](std::string_view text, bool mitmarke) {
        std::string bytes = mitmarke ? "\xFF\xFE" : "";
        for (char c : text) bytes += std::string{c, '\0'};
        return bytes;
    };
    const std::string datei = (ordner.pfad() / "Seiten.txt").string();
    struct Fall {
        const char* was;
        std::string inhalt;
        std::string meldung;  // empty: the page opens
    };
    const Fall faelle[] = {
        {"browser form", "seite landesbesoldung https https://lbv.example.org\n", ""},
        {"trailing slash", "seite landesbesoldung https lbv.example.org/\n", ""},
        {"address bar alone, CRLF", "seite\tlandesbesoldung\thttps://lbv.example.org/\r\n", ""},
        {"BOM", "\xEF\xBB\xBFseite landesbesoldung https lbv.example.org\r\n", ""},
        {"UTF-16", utf16("# Dienststelle\r\nseite landesbesoldung https lbv.example.org\r\n", true), ""},
        {"blank in the host", "# Dienststelle\nseite landesbesoldung https lbv.example .org\n",
         "Zeile 2 von " + datei + " wurde nicht übernommen: die Adresse enthält ein Leerzeichen: „lbv.example .org“."},
        {"UTF-16 without a mark", utf16("seite landesbesoldung https lbv.example.org\r\n", false),
         "Die Datei " + datei + " wurde nicht übernommen: sie ist keine Textdatei in UTF-8 oder ANSI"},
    };
    for (const Fall& f : faelle) {
        test::dateischreiben(ordner.pfad() / "Seiten.txt", f.inhalt);
        if (f.meldung.empty()) {
            EXPECT_EQ(klicken(landesbesoldung), std::vector<std::string>{"https://www.lbv.example.org/"}) << f.was;
            EXPECT_EQ(dialogskript().offen(), 0u) << f.was;
            continue;
        }
        dialogskript().antworten(Antwort::ok, f.meldung);
        EXPECT_TRUE(klicken(landesbesoldung).empty()) << f.was;
        ASSERT_EQ(dialogskript().offen(), 0u) << f.was;
        const Dialogaufruf& box = dialogskript().protokoll().back();
        EXPECT_EQ(box.titel, "Keine Adresse eingerichtet") << f.was;
        EXPECT_NE(box.text.find("in der Zeile „seite landesbesoldung“ ein"), std::string::npos) << f.was;
    }
    std::filesystem::remove(ordner.pfad() / "Seiten.txt");
}

}  // namespace
}  // namespace soldara
