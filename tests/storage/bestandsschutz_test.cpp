// What the program keeps of what it finds on disk: bytes of a month record no working value owns,
// the factory shares and colours where a record was never written, the registry and its paths and
// passwords, and damaged parameter files repaired with a message. All through the real start.
#include <algorithm>
#include <cstring>

#include "calc/fortschreibung.h"
#include "calc/jahreswerte.h"
#include "calc/parameterdateien.h"
#include "common/farbvorgaben.h"
#include "platform/fenster.h"
#include "speicherfixture.h"
#include "storage/benutzerregister.h"
#include "storage/jahresvorgaben.h"
#include "storage/jahreswechsel.h"
#include "storage/programmstart.h"
#include "storage/speicherort.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

class Bestandsschutz : public test::Speichertest {
protected:
    void SetUp() override {
        Speichertest::SetUp();
        formularezuruecksetzen();
        fs::remove_all(benutzerpfad());
        benutzerordner.clear();
        datenpfad.clear();
    }
    void TearDown() override {
        formularezuruecksetzen();
        Speichertest::TearDown();
    }
    fs::path user001() const { return ordner.pfad() / "User001"; }
    // Starts the program through its start-up window, as the user does.
    void starten() {
        programmbeginnen();
        formular("Splash").steuer("Timer1").ticken();
    }
    // Ends the program (it saves its settings and makes a backup) and closes every file.
    void beenden() {
        formularezuruecksetzen();
        alledateienschliessen();
    }
    std::string datei(const std::string& name) const { return test::dateiinhalt(user001() / name); }
    void dateischreiben(const std::string& name, const std::string& inhalt) const {
        test::dateischreiben(user001() / name, inhalt);
    }
};

template <typename T>
T wertlesen(const std::string& daten, size_t offset) {
    T w{};
    std::memcpy(&w, daten.data() + offset, sizeof(T));
    return w;
}
template <typename T>
void wertsetzen(std::string& daten, size_t offset, T w) {
    std::memcpy(daten.data() + offset, &w, sizeof(T));
}

// --- Month record ----------------------------------------------------------------------------

TEST_F(Bestandsschutz, MonatsspeichernLaesstUngenutzteFelderDesSatzes) {
    starten();
    beenden();
    // Bytes no working value owns: line element 54, employer elements 39 to 50, the closing text.
    std::string maerz = datei("G2011I.3");
    constexpr size_t zeile54 = 100 + 4 * 54, arbeitgeber39 = 428 + 4 * 39, schluss = 848;
    for (size_t i = 0; i < 12; ++i) wertsetzen<int32_t>(maerz, arbeitgeber39 + 4 * i, 1000 + static_cast<int32_t>(i));
    wertsetzen<int32_t>(maerz, zeile54, 4711);
    std::memcpy(maerz.data() + schluss, "eigener Rest 123", 16);
    dateischreiben("G2011I.3", maerz);

    starten();
    monatsnummer = 3;
    Fallkopf[20] = 2;
    fallmonatladen();
    Eingabespalte[7] = Rechenspalte[7] = 300000;
    aenderungscode = 207;
    monatneuberechnen();
    beenden();

    const std::string nachher = datei("G2011I.3");
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(wertlesen<int32_t>(nachher, arbeitgeber39 + 4 * i), 1000 + static_cast<int32_t>(i)) << 39 + i;
    EXPECT_EQ(wertlesen<int32_t>(nachher, zeile54), 4711);
    EXPECT_EQ(nachher.substr(schluss, 16), "eigener Rest 123");
    EXPECT_NE(nachher, maerz);  // the month itself was saved
}

// --- Hessen shares ---------------------------------------------------------------------------

TEST_F(Bestandsschutz, HessensatzAusNullenBekommtDieVorgaben) {
    starten();
    beenden();
    const std::string vorher = datei("Jasoza.vee");
    const size_t hessen2011 = (jahressonderzahlungssatznummer(2011, 15) - 1) * jahressonderzahlungssatzlaenge;
    const size_t bereich1 = (jahressonderzahlungssatznummer(2011, 1) - 1) * jahressonderzahlungssatzlaenge;
    std::string genullt = vorher;
    std::fill_n(genullt.begin() + static_cast<ptrdiff_t>(hessen2011), jahressonderzahlungssatzlaenge, '\0');
    // A record of another area the user set to zeros is theirs and stays.
    std::fill_n(genullt.begin() + static_cast<ptrdiff_t>(bereich1), jahressonderzahlungssatzlaenge, '\0');
    dateischreiben("Jasoza.vee", genullt);

    starten();
    std::string nachher = datei("Jasoza.vee");
    EXPECT_EQ(nachher.substr(hessen2011, jahressonderzahlungssatzlaenge), vorher.substr(hessen2011, jahressonderzahlungssatzlaenge));
    EXPECT_EQ(nachher.substr(bereich1, jahressonderzahlungssatzlaenge), std::string(jahressonderzahlungssatzlaenge, '\0'));

    // The record zeroed while the folder is open: the calculation's load gets the factory shares.
    beenden();
    dateischreiben("Jasoza.vee", genullt);
    starten();
    Satzdatei(user001() / "Jasoza.vee", jahressonderzahlungssatzlaenge)
        .schreiben(jahressonderzahlungssatznummer(2011, 15), std::array<std::byte, jahressonderzahlungssatzlaenge>{});
    jahressonderzahlungladen(15);
    EXPECT_EQ(jahressonderzahlungspuffer.anteile[0], Festkomma::ausganzzahl(60));
    EXPECT_EQ(jahressonderzahlungspuffer.anteile[7], Festkomma::ausganzzahl(90));
    beenden();
    EXPECT_EQ(datei("Jasoza.vee").substr(hessen2011, jahressonderzahlungssatzlaenge),
              vorher.substr(hessen2011, jahressonderzahlungssatzlaenge));
}

// --- Colours ---------------------------------------------------------------------------------

TEST(Farbvorgaben, VorgabenDerJahre) {
    struct Fall {
        int jahr;
        size_t eintrag;
        int32_t wert;
    };
    constexpr Fall faelle[] = {
        {2008, 0, 16777215}, {2008, 1, 15532012}, {2008, 5, 12058548}, {2008, 10, 15527114}, {2008, 13, 14737632},
        {2008, 17, 1},       {2009, 0, 14548974}, {2009, 11, 15066597}, {2009, 17, 0},       {2010, 4, 12648447},
        {2010, 14, 14737632}, {2011, 0, 16774389}, {2011, 16, 16767449}, {2012, 9, 16777215}, {2012, 15, 14737632},
    };
    for (const Fall& f : faelle) EXPECT_EQ(farbvorgabe(f.jahr)[f.eintrag], f.wert) << f.jahr << " " << f.eintrag;
    // 2010 leaves the left-half backgrounds: on its own it keeps the table's, created in order it
    // has 2009's grey.
    EXPECT_FALSE(farbvorgabeeintraege(2010)[13].has_value());
    EXPECT_FALSE(farbvorgabeeintraege(2010)[15].has_value());
    Farbwerte tabelle{};
    tabelle[13] = 77;
    farbvorgabeanwenden(2010, tabelle);
    EXPECT_EQ(tabelle[13], 77);
    EXPECT_EQ(tabelle[14], 14737632);
    EXPECT_EQ(farbvorgabe(2010)[13], 14737632);
    EXPECT_EQ(farbvorgabe(2010)[15], 14737632);
}

TEST_F(Bestandsschutz, JahresfarbenAusNullenBekommenDieVorgabeDesJahres) {
    starten();
    // A new folder's years start with their presets.
    EXPECT_EQ(Farbtabelle, farbvorgabe(2011));
    beenden();
    std::string vee = datei("soldara11.vee");
    for (int jahr : {2010, 2011})
        std::fill_n(vee.begin() + static_cast<ptrdiff_t>((jahr - 1998 - 1) * jahresvorgabenlaenge + 4628), 72, '\0');
    dateischreiben("soldara11.vee", vee);

    starten();
    EXPECT_EQ(Farbtabelle, farbvorgabe(2011));
    jahresindex = 2;
    jahrwechseln();
    ASSERT_EQ(arbeitsjahr, 2010);
    EXPECT_EQ(Farbtabelle, farbvorgabe(2010));
    // A colour the user chose is kept as it stands.
    Farbtabelle[3] = 255;
    jahresvorgabenspeichern();
    jahresvorgabenladen();
    EXPECT_EQ(Farbtabelle[3], 255);
    EXPECT_EQ(Farbtabelle[0], farbvorgabe(2010)[0]);
}

// --- Registry and passwords ----------------------------------------------------------------------

TEST_F(Bestandsschutz, PfadMitZeichenAusserhalbDerCodeseiteWirdAbgelehnt) {
    starten();
    const std::string vorher = test::dateiinhalt(ordner.pfad() / "soldara11.sr");
    for (const std::string pfad : {"/daten/Gehälter ✓/", "/daten/\xff\xfe/", "/daten/Χαρτί/"}) {
        antworten().antworten(Antwort::ok, "nicht gespeichert werden");
        EXPECT_FALSE(datenpfadspeichern(3, pfad)) << pfad;
        EXPECT_EQ(meldungen().back().titel, "Pfad nicht möglich");
    }
    EXPECT_EQ(test::dateiinhalt(ordner.pfad() / "soldara11.sr"), vorher);

    // Through the folder picker: the data path stays and no folder is made at the refused place.
    const fs::path fremd = ordner.pfad() / "Büro ✓";
    fs::create_directories(fremd);
    const std::string datenpfadvorher = datenpfad;
    antworten().ordner(fremd.string()).antworten(Antwort::ok, "nicht gespeichert werden");
    speicherortfestlegen();
    EXPECT_EQ(datenpfad, datenpfadvorher);
    EXPECT_FALSE(fs::exists(fremd / "Soldara2011"));
    EXPECT_EQ(test::dateiinhalt(ordner.pfad() / "soldara11.sr"), vorher);
    // Umlauts are part of the code page.
    EXPECT_TRUE(datenpfadspeichern(3, "/daten/Gehälter/"));
    EXPECT_EQ(datenpfadlesen(3), "/daten/Gehälter/");
}

TEST_F(Bestandsschutz, VerlorenesRegisterWirdNichtStillNeuAngelegt) {
    starten();
    ASSERT_TRUE(bereichspasswortsetzen(5, "Grün&Gelb"));
    beenden();
    const fs::path sr = ordner.pfad() / "soldara11.sr";

    // Emptied, then missing: "Nein" starts nothing and leaves no new registry behind.
    for (bool leer : {true, false}) {
        if (leer) test::dateischreiben(sr, "");
        else fs::remove(sr);
        const std::string januar = datei("G2011I.1");
        const std::string einstellungen = datei("soldara11.dim");
        antworten().antworten(Antwort::nein, "soldara11.sr").antworten(Antwort::ok, "nicht gestartet");
        starten();
        EXPECT_EQ(meldungen()[meldungen().size() - 2].titel, "Benutzerregister fehlt");
        EXPECT_EQ(meldungen().back().titel, "Dateifehler");
        EXPECT_TRUE(!fs::exists(sr) || fs::file_size(sr) == 0);
        beenden();
        EXPECT_EQ(datei("G2011I.1"), januar);
        EXPECT_EQ(datei("soldara11.dim"), einstellungen);
        EXPECT_TRUE(!fs::exists(sr) || fs::file_size(sr) == 0);
    }

    // "Ja" makes a new one, knowingly.
    antworten().antworten(Antwort::ja, "User001");
    starten();
    EXPECT_EQ(fs::file_size(sr), 120u * 170u);
    EXPECT_FALSE(bereichgeschuetzt(5));
    beenden();

    // The first start of a program folder without user folders asks nothing.
    fs::remove_all(user001());
    fs::remove(sr);
    starten();
    EXPECT_EQ(fs::file_size(sr), 120u * 170u);
}

TEST_F(Bestandsschutz, EingetipptesPasswortAusserhalbDerCodeseitePasstNie) {
    starten();
    ASSERT_TRUE(bereichspasswortsetzen(4, "Akte?7"));
    ASSERT_TRUE(adminpasswortsetzen("Amt?"));
    // Stored with "?" for the missing character, these would have matched.
    for (const std::string eingabe : {"Akte✓7", "Akte😀7", "Akte\xff" "7"})
        EXPECT_FALSE(bereichspasswortpruefen(4, eingabe)) << eingabe;
    EXPECT_FALSE(adminzugangpruefen("Amt✓"));
    EXPECT_TRUE(bereichspasswortpruefen(4, "Akte?7"));
    EXPECT_TRUE(adminzugangpruefen("Amt?"));
}

// --- Parameter files -------------------------------------------------------------------------

TEST_F(Bestandsschutz, BeschaedigteParameterdateiWirdMitMeldungRepariert) {
    starten();
    beenden();
    struct Parameterdatei {
        const char* name;
        size_t satzlaenge;
    };
    const Parameterdatei dateien[] = {{"soldara11.vee", jahresvorgabenlaenge},
                                      {"sonderzahlung.vee", sonderzahlungssatzlaenge},
                                      {"Jasoza.vee", jahressonderzahlungssatzlaenge},
                                      {"atv.vee", atvkassensatzlaenge},
                                      {"kipausch.vee", kirchensteuervorgabensatzlaenge}};
    for (const auto& [name, satzlaenge] : dateien) {
        const std::string vorher = datei(name);
        struct Schaden {
            const char* art;
            std::string inhalt;
        };
        const Schaden schaeden[] = {
            {"angerissen", vorher.substr(0, vorher.size() - 100)},
            {"ohne den letzten Satz", vorher.substr(0, vorher.size() - satzlaenge)},
            {"fremd", std::string(1000, 'x')},
        };
        for (const Schaden& schaden : schaeden) {
            dateischreiben(name, schaden.inhalt);
            antworten().antworten(Antwort::ok, name);
            starten();
            ASSERT_FALSE(meldungen().empty()) << name << " " << schaden.art;
            EXPECT_EQ(meldungen().back().titel, "Datei repariert") << name << " " << schaden.art;
            EXPECT_NE(meldungen().back().text.find(name), std::string::npos) << meldungen().back().text;
            beenden();
            dialogskript().zuruecksetzen();
            dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        }
        // Whole records the user had are kept; what was cut is the factory's again.
        dateischreiben(name, vorher.substr(0, vorher.size() - 100));
        antworten().antworten(Antwort::ok, name);
        starten();
        beenden();
        EXPECT_EQ(datei(name), vorher) << name;
    }
    // An undamaged folder starts without a word.
    starten();
}

}  // namespace
}  // namespace soldara
