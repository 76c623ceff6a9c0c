// Start-up on an empty and on an existing program folder, driven through the start-up window.
#include <algorithm>
#include <cerrno>
#include <regex>

#include "common/dateisperren.h"
#include "common/textsatz.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1bindung.h"
#include "platform/fenster.h"
#include "speicherfixture.h"
#include "storage/benutzerregister.h"
#include "storage/jahreswechsel.h"
#include "storage/programmstart.h"

namespace soldara {
namespace {

class Programmstart : public test::Speichertest {
protected:
    void SetUp() override {
        Speichertest::SetUp();
        formularezuruecksetzen();
        hauptfensteranmelden();
        std::filesystem::remove_all(benutzerpfad());
        benutzerordner.clear();
        datenpfad.clear();
    }
    void TearDown() override {
        formularezuruecksetzen();
        hauptfensterdienstetrennen();
        Speichertest::TearDown();
    }
    std::filesystem::path user001() const { return ordner.pfad() / "User001"; }
};

TEST_F(Programmstart, ErsterStartLegtAllesAnUndZweiterFindetEsWieder) {
    programmbeginnen();
    Formular& splash = formular("Splash");
    EXPECT_TRUE(splash.sichtbar());
    // Centred on the screen, without control box and caption buttons.
    EXPECT_EQ(splash.links(), (bildschirmbreite() - splash.breite()) / 2);
    EXPECT_EQ(splash.oben(), (bildschirmhoehe() - splash.hoehe()) / 2);
    EXPECT_FALSE(splash.kontrollfeld() || splash.minimierknopf() || splash.maximierknopf());
    // The version box names the version and the day the program was built.
    const std::string version = splash.steuer("Label7").text();
    EXPECT_EQ(version.rfind("Version 1.0\nStand ", 0), 0u) << version;
    EXPECT_TRUE(std::regex_search(version, std::regex("Stand [0-3][0-9]\\.[01][0-9]\\.20[0-9][0-9]$"))) << version;
    splash.steuer("Timer1").ticken();

    EXPECT_FALSE(formulargeladen("Splash"));
    EXPECT_TRUE(formular("form1").sichtbar());
    EXPECT_EQ(formular("form1").beschriftung(), "SOLDARA 2011");
    EXPECT_EQ(std::filesystem::file_size(ordner.pfad() / "soldara11.sr"), 120u * 170u);
    for (const char* name : {"soldara11.vaa", "soldara11.vbb", "soldara11.dim", "soldara11.vee", "atv.vee", "kipausch.vee",
                             "sonderzahlung.vee", "Jasoza.vee", "G2011I.1", "G2011R.13"})
        EXPECT_TRUE(std::filesystem::exists(user001() / name)) << name;
    EXPECT_EQ(std::filesystem::file_size(user001() / "G2011I.1"), monatssatzlaenge);
    EXPECT_EQ(arbeitsjahr, 2011);
    EXPECT_EQ(fallanzahl, 1);
    EXPECT_EQ(trimmen(stammsatz.fallname), "Personalfall 1");
    EXPECT_EQ(registersatzlesen(2).bezeichnung.substr(0, 14), "Bürgermeister");

    auto januar = test::dateiinhalt(user001() / "G2011I.1");
    auto register_ = test::dateiinhalt(ordner.pfad() / "soldara11.sr");
    formularezuruecksetzen();  // closing the main window ends the program with a backup
    hauptfensteranmelden();
    EXPECT_TRUE(std::filesystem::exists(user001() / "Backup1" / "G2011I.1"));
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    EXPECT_EQ(test::dateiinhalt(user001() / "G2011I.1"), januar);
    EXPECT_EQ(test::dateiinhalt(ordner.pfad() / "soldara11.sr"), register_);
    EXPECT_EQ(arbeitsjahr, 2011);
    EXPECT_EQ(fallanzahl, 1);
}

// A registry of zeros has the right length but no record of ours, one cut short lost the areas
// behind its end: read as they are, they would open protected areas. The start stops and names the
// file, as for a registry that is empty, and leaves it as it is.
TEST_F(Programmstart, BeschaedigtesRegisterHaeltDenStartAn) {
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    ASSERT_TRUE(bereichspasswortsetzen(2, "geheim"));
    const std::string ganz = test::dateiinhalt(ordner.pfad() / "soldara11.sr");
    for (const std::string& schaden : {std::string(120u * 170u, '\0'), ganz.substr(0, ganz.size() / 2)}) {
        formularezuruecksetzen();
        hauptfensteranmelden();
        test::dateischreiben(ordner.pfad() / "soldara11.sr", schaden);
        antworten().fehlerhook = nullptr;
        programmbeginnen();
        formular("Splash").steuer("Timer1").ticken();
        bool genannt = false;
        for (const auto& m : meldungen()) genannt = genannt || m.text.find("soldara11.sr") != std::string::npos;
        EXPECT_TRUE(genannt) << schaden.size();
        EXPECT_EQ(test::dateiinhalt(ordner.pfad() / "soldara11.sr"), schaden);
        antworten().zuruecksetzen();
    }
}

// A registry missing beside user areas, and the clerk declines a new one: the start that then
// refuses to run leaves the program folder as it found it, with no empty registry in its place.
TEST_F(Programmstart, FehlendesRegisterAbgelehntLegtNichtsAn) {
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    formularezuruecksetzen();
    hauptfensteranmelden();
    std::filesystem::remove(ordner.pfad() / "soldara11.sr");
    auto namen = [&] {
        std::vector<std::string> n;
        for (const auto& e : std::filesystem::recursive_directory_iterator(ordner.pfad()))
            n.push_back(std::filesystem::relative(e.path(), ordner.pfad()).string());
        std::sort(n.begin(), n.end());
        return n;
    };
    const auto vorher = namen();
    antworten().fehlerhook = nullptr;
    antworten().antworten(Antwort::nein, "fehlt oder ist leer");
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    bool abgelehnt = false;
    for (const auto& m : meldungen()) abgelehnt = abgelehnt || m.text.find("nicht gestartet") != std::string::npos;
    EXPECT_TRUE(abgelehnt);
    EXPECT_FALSE(std::filesystem::exists(ordner.pfad() / "soldara11.sr"));
    EXPECT_EQ(namen(), vorher);
    antworten().zuruecksetzen();
}

// A file system without advisory locks (some network shares): the program works on, but says once
// that a second program there would go unnoticed, naming the folder.
TEST_F(Programmstart, OhneDateisperreEinmalGesagt) {
    flockersatz = [](int, int) {
        errno = ENOLCK;
        return -1;
    };
    for (int start = 1; start <= 2; ++start) {
        formularezuruecksetzen();
        hauptfensteranmelden();
        if (start == 1) antworten().antworten(Antwort::ok, "keine Dateisperren");
        programmbeginnen();
        formular("Splash").steuer("Timer1").ticken();
        EXPECT_TRUE(formular("form1").sichtbar()) << start;
    }
    flockersatz = nullptr;
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_EQ(meldungen()[0].titel, "Keine Dateisperre");
    EXPECT_NE(meldungen()[0].text.find(user001().string()), std::string::npos) << meldungen()[0].text;
}

TEST_F(Programmstart, WartehinweisStartetNie) {
    startfensteranmelden();
    seitencode = 333;
    formular("Splash").zeigen();
    for (int i = 0; i < 5; ++i) formular("Splash").steuer("Timer1").ticken();
    EXPECT_FALSE(std::filesystem::exists(ordner.pfad() / "soldara11.sr"));
    seitencode = 0;
}

TEST_F(Programmstart, FallzahlKommtAusDerJanuardatei) {
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    saetzeanlegen(4);
    // The stored count says 1 for 2011 and a later month file is damaged: the count follows the
    // January file, and the damage is shown, not padded over.
    formularezuruecksetzen();
    hauptfensteranmelden();
    einstellungssatz.fallzahlen[static_cast<size_t>(fallzahlindex(2011))] = 1;
    Satzdatei(user001() / "soldara11.dim", 584).schreiben(1, einstellungssatzkodieren(einstellungssatz));
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    EXPECT_EQ(fallanzahl, 4);

    alledateienschliessen();
    std::filesystem::resize_file(user001() / "G2011I.7", 4 * monatssatzlaenge - 10);
    auto rest = test::dateiinhalt(user001() / "G2011I.7");
    formularezuruecksetzen();
    hauptfensteranmelden();
    antworten().antworten(Antwort::ok, "G2011I.7");
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    ASSERT_FALSE(meldungen().empty());
    EXPECT_EQ(meldungen().back().titel, "Dateifehler");
    EXPECT_EQ(test::dateiinhalt(user001() / "G2011I.7"), rest);
    EXPECT_TRUE(formular("form1").sichtbar());
    // Closed on a damaged case file: the backup at the close is left out, with a word why.
    antworten().antworten(Antwort::ok, "automatische Sicherung");
    formular("form1").entladen();
}

TEST_F(Programmstart, FremdeDateiStattFalldateiWirdGemeldet) {
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    formularezuruecksetzen();
    hauptfensteranmelden();
    alledateienschliessen();
    std::filesystem::remove(user001() / "G2011R.4");
    std::filesystem::create_directories(user001() / "G2011R.4");  // a folder where a month file belongs
    test::dateischreiben(user001() / "G2011I.4", "kein Monatssatz");
    auto dezember = test::dateiinhalt(user001() / "G2011I.12");
    antworten().antworten(Antwort::ok, "G2011I.4");
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    EXPECT_EQ(test::dateiinhalt(user001() / "G2011I.4"), "kein Monatssatz");
    EXPECT_EQ(test::dateiinhalt(user001() / "G2011I.12"), dezember);
    EXPECT_TRUE(formular("form1").sichtbar());
    antworten().antworten(Antwort::ok, "automatische Sicherung");
    formular("form1").entladen();
}

TEST_F(Programmstart, FehlendeEinstellungenWerdenGemeldet) {
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    formularezuruecksetzen();  // the program ends (and saves its settings)
    hauptfensteranmelden();
    alledateienschliessen();
    std::filesystem::remove(user001() / "soldara11.dim");
    auto januar = test::dateiinhalt(user001() / "G2011P.1");
    antworten().antworten(Antwort::ok, "soldara11.dim");
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    ASSERT_FALSE(meldungen().empty());
    EXPECT_EQ(meldungen().back().titel, "Einstellungen neu angelegt");
    EXPECT_EQ(test::dateiinhalt(user001() / "G2011P.1"), januar);
}

TEST_F(Programmstart, NeuerOrdnerErgaenztNurFehlendeKataloge) {
    std::filesystem::create_directories(ordner.pfad() / "Texte");
    const std::string elf(35 * textkatalogsaetze, 'e');
    test::dateischreiben(ordner.pfad() / "Texte" / "MyText11.txt", elf);
    test::dateischreiben(ordner.pfad() / "Texte" / "MyText09.txt", std::string(35 * 2, 'n'));
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    EXPECT_EQ(test::dateiinhalt(ordner.pfad() / "Texte" / "MyText09.txt"), std::string(70, 'n'));
    EXPECT_EQ(test::dateiinhalt(ordner.pfad() / "Texte" / "MyText08.txt"), elf);
    EXPECT_EQ(test::dateiinhalt(ordner.pfad() / "Texte" / "MyText12.txt"), elf);
}

TEST_F(Programmstart, JahreswechselBehaeltEbeneMonatUndFall) {
    programmbeginnen();
    formular("Splash").steuer("Timer1").ticken();
    for (int i = 2; i <= 7; ++i) {
        fallnummereingabe = i;
        fallwechseln();
    }
    // 2010 with four records on every level.
    for (int ebene = 0; ebene <= 2; ++ebene)
        for (int m = 1; m <= 13; ++m)
            test::dateischreiben(user001() / falldateiname(2010, ebene, m),
                                 test::dateiinhalt(user001() / falldateiname(2011, ebene, m))
                                     .substr(0, 4 * (m == 13 ? stammsatzlaenge : monatssatzlaenge)));
    arbeitsebene = 1;
    monatsnummer = 5;
    fallnummer = 7;
    fallnummereingabe = 7;
    arbeitsdateienoeffnen();
    jahresindex = 2;
    jahrwechseln();
    EXPECT_EQ(arbeitsjahr, 2010);
    EXPECT_EQ(arbeitsebene, 1);
    EXPECT_EQ(monatsnummer, 5);
    EXPECT_EQ(fallnummer, 4);
    EXPECT_EQ(fallanzahl, 4);
    EXPECT_EQ(monatsdateien[0].pfad().filename(), "G2010P.1");

    // While the program itself changes fields, a year switch only counts the cases.
    programmaenderung = true;
    jahresindex = 3;
    jahrwechseln();
    EXPECT_EQ(arbeitsjahr, 2011);
    EXPECT_EQ(fallanzahl, 7);
    EXPECT_EQ(monatsdateien[0].pfad().filename(), "G2010P.1");
    programmaenderung = false;
    jahresindex = 2;
    jahrwechseln();

    // A year without files starts with case 1 from the template.
    jahresindex = 1;
    jahrwechseln();
    EXPECT_EQ(arbeitsjahr, 2009);
    EXPECT_EQ(fallanzahl, 1);
    EXPECT_EQ(fallnummer, 1);
    EXPECT_EQ(std::filesystem::file_size(user001() / "G2009R.3"), monatssatzlaenge);
}

}  // namespace
}  // namespace soldara
