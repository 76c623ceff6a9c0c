// The link opener: addresses from link code and path, the link table with its continued records,
// the switch that turns web pages off, and the page that is not there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "panel/parameterseiten/parametergitter.h"
#include "panel/tablettdienste.h"
#include "platform/systemdienste.h"
#include "storage/einstellungen.h"
#include "testhilfe/fensterprobe.h"
#include "testhilfe/tempordner.h"
#include "web/internetseite.h"
#include "web/seitentabelle.h"
#include "web/webdienste.h"

namespace soldara {
namespace {

class Internetseite : public test::Fensterprobe {
protected:
    void SetUp() override {
        Fensterprobe::SetUp();
        programmpfad = ordner.pfad().string() + "/";
        // The office's server for the program's own pages, which ship without a host.
        test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\tprodukt\thttps\thandbuch.example.org\n");
        seitentabelleladen();
        einstellungssatz.internetsperre = 0;
        linknummer = 0;
    }
    void TearDown() override {
        Fensterprobe::TearDown();
        linknummer = 0;
        zwischentext.clear();
    }
    void linkablegen(int nummer, const std::string& text) {
        std::string satz = nachwindows1252(text);
        satz.resize(35, ' ');
        Satzdatei(ordner.pfad() / "Links.txt", 35)
            .schreiben(static_cast<size_t>(nummer), std::as_bytes(std::span(satz.data(), satz.size())));
    }
    test::Tempordner ordner;
};

TEST_F(Internetseite, FormBasisUndLand) {
    auswahleintragsetzen(2, 5, "Bremen       ");
    auswahleintragsetzen(2, 17, "Bund Ost     ");
    struct Fall {
        const char* code;
        const char* pfad;
        int land, jahr, monat;  // monat: index 0 to 11
        const char* adresse;    // "" none
    };
    const Fall faelle[] = {
        {"111", "20440", 0, 2011, 0, "https://www.handbuch.example.org/manual/20440.htm"},
        {"134", "bat_vg_vb", 0, 2011, 0,
         "https://www.handbuch.example.org/Tarifvertrag/TVoeD/Bundes-Angestelltentarifvertrag/bat2/bat_vg_vb.htm"},
        // A code without a base names no host: the page is not available, never a guessed
        // "http://" before whatever the path says.
        {"000", "example.org/seite.htm", 0, 2011, 0, ""},
        {"600", "example.org/seite.htm", 0, 2011, 0, ""},
        {"513", "egal", 0, 2011, 0, "https://www.handbuch.example.org/Landesbeamtengesetze/index.htm"},
        {"310", "start", 0, 2011, 0, "https://www.handbuch.example.org/start/Index.htm"},
        {"x26", "example.org/a", 0, 2011, 0, ""},
        {"226", "example.org/a", 0, 2011, 0, ""},
        {"0 1", "example.org/a", 0, 2011, 0, ""},
        {"117", "egal", 5, 2011, 0, "https://www.handbuch.example.org/Amtszulagen/Bremen.htm"},
        {"818", "egal", 5, 2011, 0, "https://handbuch.example.org/Leistungszulagen/Bremen/Index.htm"},
        {"119", "A0310", 0, 2011, 0, "https://www.handbuch.example.org/Beamte/Baden-Wuerttemberg/A0310.htm"},
        {"119", "A0310", 3, 2011, 0, "https://www.handbuch.example.org/Beamte/Bund/A0310.htm"},
        {"119", "W0309", 17, 2009, 5, "https://www.handbuch.example.org/Beamte/Bund%20Ost/W0309.htm"},
        {"119", "W0309", 17, 2009, 6, "https://gesetze-im-internet.de/bbesg_bes_gbek/BJNR164600009.html"},
        {"119", "A0112", 17, 2012, 0, "https://gesetze-im-internet.de/bbesg_bes_gbek/BJNR164600009.html"},
        // State portals, the state pay-law site, the maker's working-time program and the church
        // guidelines: no address the program can vouch for.
        {"063", "15", 0, 2011, 0, ""},
        {"063", "15", 1, 2011, 0, ""},
        {"063", "15", 4, 2011, 0, ""},
        {"063", "15", 14, 2011, 0, ""},
        {"063", "15", 16, 2011, 0, ""},
        {"063", "example.org/b", 2, 2011, 0, ""},
        {"014", "egal", 0, 2011, 0, ""},
        {"070", "seite", 0, 2011, 0, ""},
        {"092", "avr-anlage03-ost", 0, 2011, 0, ""},
        // Umlauts go out as UTF-8 escapes; an escape and "+" that are there stay.
        {"111", "Größe+Maß%20x", 0, 2011, 0, "https://www.handbuch.example.org/manual/Gr%C3%B6%C3%9Fe+Ma%C3%9F%20x.htm"},
        // Only web addresses reach the browser.
        {"x26", "file:///etc/passwd", 0, 2011, 0, ""},
        {"x26", "/etc/passwd", 0, 2011, 0, ""},
        {"000", "abgabenrechner", 0, 2011, 0, ""},
        {"000", "", 0, 2011, 0, ""},
        // Pages by name in the site table.
        {"000", "@bbesg", 0, 2011, 0, "https://www.gesetze-im-internet.de/bbesg"},
        {"000", "@azv", 0, 2011, 0, "https://www.gesetze-im-internet.de/azv_2006"},
        {"000", "@insolvenzgeldumlage", 0, 2011, 0, "https://www.gesetze-im-internet.de/sgb_3/__358.html"},
        // A site without a confirmed host gives no address.
        {"000", "@erfahrungszeitbescheid", 0, 2011, 0, ""},
        {"000", "@bdahilfe", 0, 2011, 0, "https://www.handbuch.example.org/Besoldungsdienstalter/Hilfe.htm"},
        {"000", "@unbekannt", 0, 2011, 0, ""},
    };
    for (const Fall& f : faelle) {
        Fallkopf[2] = static_cast<int16_t>(f.land);
        Fallkopf[20] = static_cast<int16_t>(f.monat);
        arbeitsjahr = f.jahr;
        const auto a = internetadresse(f.code, f.pfad);
        EXPECT_EQ(a.value_or(""), f.adresse) << f.code << " " << f.pfad << " Land " << f.land;
    }
    Fallkopf = {};
}

// The site table of the program folder is the one in force: a site given no host there says where
// its host goes; a line it cannot read is left out and named.
TEST_F(Internetseite, SeitentabelleDesProgrammordners) {
    std::vector<Zeilenfehler> fehler;
    const Seitentabelle gelesen = seitentabellelesen("seite\tprodukt\tftp\tsoldara.de\nquatsch\n", &fehler);
    EXPECT_TRUE(gelesen.seiten.empty());
    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_EQ(fehler[1].zeile, 2);
    {
        std::ofstream aus(ordner.pfad() / "Seiten.txt");
        aus << "seite\tprodukt\thttps\t\nbasis\t11\tprodukt\tmanual/\n";
    }
    seitentabelleladen();
    skript().antworten(Antwort::ok, "in der Zeile „seite produkt“ ein");
    internetseiteoeffnen("111", "43");
    EXPECT_TRUE(geoeffnet().empty());
    // The table the program carries has no host for the program's site either.
    std::filesystem::remove(ordner.pfad() / "Seiten.txt");
    seitentabelleladen();
    EXPECT_EQ(internetadresse("111", "43").value_or(""), "");
    skript().antworten(Antwort::ok, "in der Zeile „seite produkt“ ein");
    internetseiteoeffnen("111", "43");
    EXPECT_TRUE(geoeffnet().empty());
}

// A host in the site table may be typed with "www." (none is put before it a second time) and
// with an office server's port.
TEST_F(Internetseite, HostMitWwwUndPort) {
    std::vector<Zeilenfehler> fehler;
    const Seitentabelle gelesen = seitentabellelesen("seite\ta\thttps\tserver:8080\nseite\tb\thttp\tintranet.example.org:81\n"
                                                     "seite\tc\thttp\tserver:0\nseite\td\thttp\tserver:70000\n"
                                                     "seite\te\thttp\tserver:\n",
                                                     &fehler);
    EXPECT_EQ(gelesen.seiten.size(), 2u);
    ASSERT_EQ(fehler.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fehler[static_cast<size_t>(i)].zeile, 3 + i);
    test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\tprodukt\thttps\twww.handbuch.example.org\n"
                                                       "seite\tbuero\thttp\tserver:8080\n"
                                                       "seite\tportal\thttps\tportal.example.org:8443\n"
                                                       "basis\t11\tprodukt\tmanual/\nbasis\t30\tbuero\tTarifvertrag/\n"
                                                       "basis\t35\tportal\ttvl/\n");
    seitentabelleladen();
    EXPECT_EQ(internetadresse("111", "43").value_or(""), "https://www.handbuch.example.org/manual/43.htm");
    EXPECT_EQ(internetadresse("130", "x").value_or(""), "http://server:8080/Tarifvertrag/x.htm");
    EXPECT_EQ(internetadresse("635", "y").value_or(""), "https://portal.example.org:8443/tvl/y.htm");
    EXPECT_EQ(internetadresse("135", "y").value_or(""), "https://www.portal.example.org:8443/tvl/y.htm");
    std::filesystem::remove(ordner.pfad() / "Seiten.txt");
    seitentabelleladen();
    EXPECT_FALSE(webadressegueltig("http://abgabenrechner/x"));
    EXPECT_FALSE(webadressegueltig("http://server:/x"));
    EXPECT_FALSE(webadressegueltig("http://server:8a/x"));
    EXPECT_TRUE(webadressegueltig("http://server:8080"));
}

// Every base of the table the program carries, in every Land and with an address form and
// without one: the page opens, or the box names the line where its site's host goes. The
// states' folders of bases 17 to 19 lie on the program's own site, which ships without a host.
TEST_F(Internetseite, JedeBasisOeffnetOderNenntIhreZeile) {
    std::filesystem::remove(ordner.pfad() / "Seiten.txt");
    seitentabelleladen();
    skript().fehlerhook = nullptr;
    for (const auto& [basis, eintrag] : seitentabelle().basen) {
        const bool mitland = basis.size() > 2;
        const int erstes = mitland ? std::stoi(basis.substr(3)) : 0;
        const int letztes = mitland ? erstes : 18;
        for (int land = erstes; land <= letztes; ++land) {
            for (const char form : {'1', 'x'}) {
                Fallkopf[2] = static_cast<int16_t>(land);
                const std::string code = form + basis.substr(0, 2);
                const size_t seiten = geoeffnet().size(), boxen = skript().protokoll().size();
                internetseiteoeffnen(code, "A0311");
                const bool offen = geoeffnet().size() == seiten + 1;
                const bool box = skript().protokoll().size() == boxen + 1 &&
                                 skript().protokoll().back().titel == "Keine Adresse eingerichtet";
                EXPECT_TRUE(offen != box) << code << " Land " << land;
                if (box) {
                    EXPECT_NE(skript().protokoll().back().text.find("„seite " + eintrag.seite + "“"), std::string::npos)
                        << code << " Land " << land;
                }
            }
        }
    }
    Fallkopf = {};
    skript().zuruecksetzen();
}

// The lines of the table are read as a clerk writes them; what cannot be taken says why. The
// table the program carries reads without a word.
TEST_F(Internetseite, ZeilenWieSieGeschriebenWerden) {
    std::vector<Zeilenfehler> fehler;
    seitentabellelesen(mitgelieferteseitentabelle(), &fehler);
    EXPECT_TRUE(fehler.empty()) << fehler.front().zeile << ": " << fehler.front().grund;
    struct Fall {
        const char* zeile;
        const char* adresse;  // "scheme://host" taken, or ""
        const char* grund;    // part of the reason when not taken
    };
    const Fall faelle[] = {
        {"seite x https https://lbv.example.org", "https://lbv.example.org", ""},
        {"seite x https lbv.example.org/", "https://lbv.example.org", ""},
        {"seite x HTTPS://lbv.example.org//", "https://lbv.example.org", ""},
        {"seite x https http://lbv.example.org/", "http://lbv.example.org", ""},
        {"  seite\tx\thttps\tlbv.example.org  \r", "https://lbv.example.org", ""},
        {"seite x https lbv.example .org", "", "Leerzeichen: „lbv.example .org“"},
        {"seite x ftp lbv.example.org", "", "Schema „ftp“"},
        {"seite x https ftp://lbv.example.org", "", "Schema „ftp“"},
        {"seite x https https://", "", "„https://“ nennt keinen Server"},
        {"seite x https lbv.example.org/besoldung/", "", "einen Pfad"},
        {"seite x https :443", "", "„:443“ ist kein vollständiger Servername"},
        {"seite x https www.lbv", "", "„www.lbv“ ist kein vollständiger Servername"},
        {"seite x https lbv", "", "„lbv“ ist kein vollständiger Servername"},
        {"seite", "", "der Name fehlt"},
        {"basiss 11 produkt", "", "„basiss“ ist keine Angabe"},
        {"adresse x y Tarife 2011.zip", "", "folgt noch „2011.zip“"},
        {"schluessel x 79 bbesg", "", "Link-Code „79“"},
    };
    for (const Fall& f : faelle) {
        fehler.clear();
        const Seitentabelle t = seitentabellelesen(std::string("# Kommentar\n\n") + f.zeile + "\n", &fehler);
        if (*f.adresse) {
            ASSERT_TRUE(fehler.empty()) << f.zeile << ": " << fehler.front().grund;
            ASSERT_EQ(t.seiten.count("x"), 1u) << f.zeile;
            EXPECT_EQ(t.seiten.at("x").schema + "://" + t.seiten.at("x").host, f.adresse) << f.zeile;
        } else {
            ASSERT_EQ(fehler.size(), 1u) << f.zeile;
            EXPECT_EQ(fehler[0].zeile, 3) << f.zeile;
            EXPECT_NE(fehler[0].grund.find(f.grund), std::string::npos) << f.zeile << ": " << fehler[0].grund;
            EXPECT_TRUE(t.seiten.empty() && t.adressen.empty() && t.schluessel.empty()) << f.zeile;
        }
    }
    // A long field is quoted by its start and its length, whole characters, in any reason.
    std::string lang;
    for (int i = 0; i < 100000; ++i) lang += "\xC3\xA4";
    for (const std::string& zeile : {"seite x https " + lang, lang, "adresse x y z " + lang}) {
        fehler.clear();
        seitentabellelesen(zeile + "\n", &fehler);
        ASSERT_EQ(fehler.size(), 1u);
        EXPECT_LT(fehler[0].grund.size(), 400u) << fehler[0].grund.substr(0, 400);
        EXPECT_NE(fehler[0].grund.find("…“ (100000 Zeichen)"), std::string::npos) << fehler[0].grund.substr(0, 400);
        EXPECT_NE(fehler[0].grund.find("„" + lang.substr(0, 120) + "…"), std::string::npos);
    }
    // The file's bytes: a byte-order mark of UTF-8 is no text; UTF-16 is read with its mark and
    // named without one.
    EXPECT_EQ(seitentabellentext("\xEF\xBB\xBFseite").value_or("?"), "seite");
    EXPECT_EQ(seitentabellentext(std::string("\xFF\xFEs\0\xE4\0\x3D\xD8\x00\xDE", 10)).value_or("?"), "s\xC3\xA4\xF0\x9F\x98\x80");
    EXPECT_EQ(seitentabellentext(std::string("\xFE\xFF\0s\xD8\x3D", 6)).value_or("?"), "s\xEF\xBF\xBD");
    EXPECT_FALSE(seitentabellentext(std::string("s\0e\0", 4)));
}

TEST_F(Internetseite, LinktabelleOeffnenUndLeeren) {
    linkablegen(438, "Tarifvertrag/TVoeD/Bundes-#");
    linkablegen(439, "  Angestelltentarifvertrag/vb  ");
    linkablegen(440, "einzeln");
    EXPECT_EQ(linktabellenpfad(438), "Tarifvertrag/TVoeD/Bundes-Angestelltentarifvertrag/vb");
    EXPECT_EQ(linktabellenpfad(440), "einzeln");
    EXPECT_EQ(linktabellenpfad(999), "");
    for (int n = 1; n <= 9; ++n) linkablegen(n, "a#");
    EXPECT_EQ(linktabellenpfad(1), "aaaaaaaaa#") << "nine records at most";

    linknummer = 440;
    zwischentext = "überschrieben";
    internetseiteoeffnen("134", "");
    ASSERT_EQ(geoeffnet().size(), 1u);
    EXPECT_EQ(geoeffnet()[0], "https://www.handbuch.example.org/Tarifvertrag/TVoeD/Bundes-Angestelltentarifvertrag/bat2/einzeln.htm");
    EXPECT_EQ(linknummer, 0);
    EXPECT_EQ(zwischentext, "");
}

TEST_F(Internetseite, GesperrtOderKeineSeite) {
    einstellungssatz.internetsperre = 1;
    skript().antworten(Antwort::ok, "Der Aufruf von Internetseiten ist im Programm deaktiviert.");
    internetseiteoeffnen("111", "43");
    EXPECT_EQ(skript().protokoll().back().titel, "Alle Hilfetexte und Vorschriften nur noch im Internet");
    einstellungssatz.internetsperre = 2;
    // "nnn", an empty path and a record past the table's end say that the page is not there; the
    // record number is used up by the first.
    linknummer = 77;
    for (const char* code : {"nnn", "134", "063"}) {
        skript().antworten(Antwort::ok, "Leider ist die Internetseite noch nicht fertig");
        internetseiteoeffnen(code, "");
    }
    // A page on a site whose host the site table leaves empty says where to enter it.
    linknummer = 0;
    skript().antworten(Antwort::ok, "Website „landesrecht-bw“ in der Datei");
    internetseiteoeffnen("063", "15");
    EXPECT_EQ(skript().protokoll().back().titel, "Keine Adresse eingerichtet");
    EXPECT_TRUE(geoeffnet().empty());
    EXPECT_EQ(zwischentext, "15");
}

// The panel's pages reach the same opener, by path and by a record of the link table; a browser
// that does not start is said, not passed over.
TEST_F(Internetseite, TablettseitenOeffnenUeberDenselbenWeg) {
    webregistrieren();
    linkablegen(440, "einzeln");
    tablettdienste.linknummeroeffnen("134", 440);
    tablettdienste.internetseiteoeffnen("111", "43");
    ASSERT_EQ(geoeffnet().size(), 2u);
    EXPECT_EQ(geoeffnet()[0], "https://www.handbuch.example.org/Tarifvertrag/TVoeD/Bundes-Angestelltentarifvertrag/bat2/einzeln.htm");
    EXPECT_EQ(geoeffnet()[1], internetadresse("111", "43").value_or("?"));

    systemhaken.oeffnen = [](std::string_view) { return Dienstergebnis{false, "Es ist kein Browser eingerichtet."}; };
    skript().antworten(Antwort::ok, "Es ist kein Browser eingerichtet.");
    tablettdienste.internetseiteoeffnen("111", "43");
    EXPECT_EQ(skript().offen(), 0u);
    tablettdienste.internetseiteoeffnen = nullptr;
    tablettdienste.linknummeroeffnen = nullptr;
    hauptdienste.internetseiteoeffnen = nullptr;
}

// The special-payment law of pages 500 and 555: the postal successors' page for Land 17; the
// other Länder's laws lie on a site the shipped table leaves without a host, and the message
// names the line where it goes instead of opening an address of no host.
TEST_F(Internetseite, SonderzahlungsgesetzDesLandes) {
    webregistrieren();
    Fallkopf[2] = 17;
    sonderzahlungsgesetzoeffnen();
    ASSERT_EQ(geoeffnet().size(), 1u);
    EXPECT_EQ(geoeffnet()[0], internetadresse("310", "P/Postnachfolgeunternehmen").value_or("?"));
    Fallkopf[2] = 5;
    skript().antworten(Antwort::ok, "in der Zeile „seite sonderzahlungsrecht“ ein");
    sonderzahlungsgesetzoeffnen();
    EXPECT_EQ(geoeffnet().size(), 1u);
    EXPECT_EQ(skript().protokoll().back().titel, "Keine Adresse eingerichtet");
    Fallkopf[2] = 0;
    tablettdienste.internetseiteoeffnen = nullptr;
    tablettdienste.linknummeroeffnen = nullptr;
    hauptdienste.internetseiteoeffnen = nullptr;
}

// The regulation buttons of the allowance assistant's rate panel open their page also with web
// pages switched off; a site without address still says that it has none.
TEST_F(Internetseite, RegelungsseitenDesStundensatzfensters) {
    webregistrieren();
    einstellungssatz.internetsperre = 1;
    for (const char* seite : {"@marbv4", "@marbv", "@ezulv4", "@tvoed7", "@tvl8", "@tvv10"}) hauptdienste.regelungsseiteoeffnen(seite);
    ASSERT_EQ(geoeffnet().size(), 6u);
    EXPECT_EQ(geoeffnet()[0], "https://www.gesetze-im-internet.de/marbv/__4.html");
    EXPECT_EQ(geoeffnet()[1], "https://www.gesetze-im-internet.de/marbv/index.html");
    EXPECT_EQ(geoeffnet()[2], "https://www.gesetze-im-internet.de/ezulv_1976/__4.html");
    EXPECT_EQ(geoeffnet()[3], "https://www.handbuch.example.org/Tarifvertrag/TVoeD/TVoeD-Text/paragraf-7.htm");
    EXPECT_EQ(geoeffnet()[4], "https://www.handbuch.example.org/Tarifvertrag/TV-Laender/paragraf-8.htm");
    EXPECT_EQ(geoeffnet()[5], "https://www.handbuch.example.org/Tarifvertrag/TV-Versorgungsbetriebe/paragraf-10.htm");
    skript().antworten(Antwort::ok, "Website „avr“");
    hauptdienste.regelungsseiteoeffnen("@avr6a");
    EXPECT_EQ(geoeffnet().size(), 6u);
    // The sheet's own regulation button still minds the switch.
    skript().antworten(Antwort::ok, "Der Aufruf von Internetseiten ist im Programm deaktiviert.");
    hauptdienste.internetseiteoeffnen("000", "@marbv4");
    EXPECT_EQ(geoeffnet().size(), 6u);
    hauptdienste = {};
    tablettdienste = {};
}

}  // namespace
}  // namespace soldara
