// The user registry: areas, passwords, the caption and the copies on office servers.
#include <openssl/evp.h>

#include "speicherfixture.h"
#include "storage/benutzerregister.h"

namespace soldara {
namespace {

// The base set-up runs first and registeranlegen() builds on it, so the tests on this fixture
// begin with a freshly created registry and may change single records at will.
class Benutzerregister : public test::Speichertest {
protected:
    void SetUp() override {
        Speichertest::SetUp();
        registeranlegen();
    }
};

TEST_F(Benutzerregister, AngelegtMitBereichenGruppenUndServern) {
    // The size is exact, 120 records of 170 bytes or 20,400 bytes in all, so a changed record
    // length or count shows up here first.
    EXPECT_EQ(std::filesystem::file_size(registerpfad()), 120u * 170u);
    EXPECT_EQ(trimmen(registersatzlesen(1).bezeichnung), "User001 (immer öffentlich)");
    EXPECT_EQ(trimmen(registersatzlesen(9).bezeichnung), "User009");
    // The number in a label need not be the record number: record 21 reads 11, and record 104
    // below reads 20.
    EXPECT_EQ(trimmen(registersatzlesen(21).bezeichnung), "Amtsleiter 11");
    EXPECT_EQ(trimmen(registersatzlesen(100).bezeichnung), "User100");
    EXPECT_EQ(trimmen(registersatzlesen(104).bezeichnung), "20 Stadtkämmerei");
    // This default wording matters beyond display: registerverteilen() stops at a server line that
    // still holds it.
    EXPECT_EQ(trimmen(registersatzlesen(113).pfad), "Bitte Programmverzeichnis auf dem 3. Server eintragen");
    EXPECT_EQ(datenpfadlesen(57), datenpfad);
    // No built-in password anywhere: areas are open and the administrator has none yet.
    EXPECT_FALSE(bereichgeschuetzt(2));
    EXPECT_FALSE(adminpasswortvorhanden());
    // With no administrator password stored, an empty entry must not count as a match.
    EXPECT_FALSE(adminzugangpruefen(""));
}

TEST_F(Benutzerregister, PasswoerterNurAlsHash) {
    ASSERT_TRUE(bereichspasswortsetzen(5, "Grün&Gelb"));
    std::string feld = trimmen(registersatzlesen(5).passwort);
    // The 35 characters are the sign '%', 22 for the 16-byte salt and 12 for the 9-byte hash.
    EXPECT_EQ(feld.size(), 35u);
    EXPECT_EQ(feld.find("Grün"), std::string::npos);
    EXPECT_TRUE(bereichgeschuetzt(5));
    // Blanks around the typed password are ignored, while the next check shows that upper and
    // lower case count.
    EXPECT_TRUE(bereichspasswortpruefen(5, "  Grün&Gelb "));
    EXPECT_FALSE(bereichspasswortpruefen(5, "grün&gelb"));
    // The same password twice gives two different fields (salted).
    ASSERT_TRUE(bereichspasswortsetzen(6, "Grün&Gelb"));
    EXPECT_NE(trimmen(registersatzlesen(6).passwort), feld);

    struct Fall {
        std::string passwort;
        const char* titelteil;
    };
    // The three refusals are a character the field cannot hold, 36 characters where a stored field
    // has 35, and an entry of nothing but blanks.
    const Fall abgelehnt[] = {{"Ganz😀", "Passwort nicht möglich"}, {std::string(36, 'x'), "Passwort nicht möglich"}, {"   ", "Passwort nicht möglich"}};
    for (const Fall& f : abgelehnt) {
        // The answer has to be queued before the call, because the refusal shows its message while
        // bereichspasswortsetzen() is still running.
        antworten().antworten(Antwort::ok);
        EXPECT_FALSE(bereichspasswortsetzen(7, f.passwort));
        EXPECT_EQ(meldungen().back().titel, f.titelteil);
    }
    EXPECT_FALSE(bereichgeschuetzt(7));
    // Area 1 is the one labelled as always public, so even a valid password is refused there.
    antworten().antworten(Antwort::ok, "öffentlich");
    EXPECT_FALSE(bereichspasswortsetzen(1, "geheim"));

    ASSERT_TRUE(adminpasswortsetzen("Verwaltung 7"));
    EXPECT_TRUE(adminzugangpruefen("Verwaltung 7"));
    EXPECT_FALSE(adminzugangpruefen("4308926"));
    bereichspasswortzuruecksetzen(5);
    EXPECT_FALSE(bereichgeschuetzt(5));
}

// The base64 text of bytes, without its padding.
std::string base64(const std::vector<unsigned char>& daten) {
    // Every started group of three bytes becomes four characters, and EVP_EncodeBlock adds a
    // terminating zero, hence the extra one. For 16 bytes that is 25 places; the returned length
    // 24 cuts the zero, and dropping two '=' leaves 22.
    std::string aus(4 * ((daten.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(aus.data()), daten.data(), static_cast<int>(daten.size()));
    aus.resize(static_cast<size_t>(n));
    while (!aus.empty() && aus.back() == '=') aus.pop_back();
    return aus;
}

// Derives the key directly with OpenSSL, so that the stored hashes are compared with a separate
// calculation and not with the storage code's own result.
std::vector<unsigned char> pbkdf2(const std::string& passwort, const std::vector<unsigned char>& salz, int runden, size_t laenge) {
    std::vector<unsigned char> aus(laenge);
    PKCS5_PBKDF2_HMAC(passwort.data(), static_cast<int>(passwort.size()), salz.data(), static_cast<int>(salz.size()), runden,
                      EVP_sha256(), static_cast<int>(laenge), aus.data());
    return aus;
}

// A new hash costs 600,000 rounds of PBKDF2-HMAC-SHA256 over a 16-byte salt, checked against the
// derivation computed here; a hash of the old format (60,000 rounds, 6-byte salt) still lets its
// user in, and that entry stores the password anew in the present format. A wrong password changes
// nothing.
TEST_F(Benutzerregister, PasswoerterMitHeutigenKostenAlteWerdenErneuert) {
    // passwortrunden is shared state that the test switches: the full cost for the checks on feld,
    // 1000 further down. The field has no room for a round count, so feld must be checked before
    // the switch.
    passwortrunden = passwortrundenvorgabe;
    ASSERT_EQ(passwortrunden, 600000);
    const std::string feld = passworthashbilden("Sonnenblume 12");
    ASSERT_EQ(feld.size(), 35u);
    ASSERT_EQ(feld[0], '%');
    std::string salztext = feld.substr(1, 22) + "==";
    std::vector<unsigned char> salz(18);
    // EVP_DecodeBlock wants whole groups of four, hence the "==" put back above. It counts padding
    // as zero bytes, so 24 characters give 18 bytes, and the last two are cut off afterwards.
    ASSERT_EQ(EVP_DecodeBlock(salz.data(), reinterpret_cast<const unsigned char*>(salztext.data()), 24), 18);
    salz.resize(16);
    EXPECT_EQ(feld.substr(23), base64(pbkdf2("Sonnenblume 12", salz, 600000, 9)));
    EXPECT_TRUE(passwortpasst(feld, "Sonnenblume 12"));
    EXPECT_FALSE(passwortpasst(feld, "Sonnenblume 13"));
    passwortrunden = 1000;

    // The old format, as registries written before hold it.
    const std::vector<unsigned char> altsalz = {1, 2, 3, 4, 5, 6};
    const std::string windows = "Alt&Bew\xe4hrt";  // the typed text as the field's code page holds it
    // Six salt bytes give 8 characters and 18 hash bytes give 24, which with the leading '$' makes
    // 33.
    const std::string altfeld = "$" + base64(altsalz) + base64(pbkdf2(windows, altsalz, 60000, 18));
    ASSERT_EQ(altfeld.size(), 33u);
    // The old hash is written straight into the records, since setting a password would store the
    // present format. One area and the administrator are covered, as each has its own checking
    // function.
    for (int nummer : {5, adminsatz}) {
        Benutzersatz s = registersatzlesen(nummer);
        s.passwort = altfeld;
        registersatzschreiben(nummer, s);
        EXPECT_TRUE(passwortveraltet(registersatzlesen(nummer).passwort));
    }
    // The wrong password has to come first: the first correct entry replaces the old hash, and
    // there would be nothing left to compare.
    EXPECT_FALSE(bereichspasswortpruefen(5, "Alt&Bewahrt"));
    EXPECT_EQ(trimmen(registersatzlesen(5).passwort), altfeld) << "a wrong password changes nothing";
    EXPECT_TRUE(bereichspasswortpruefen(5, "Alt&Bewährt"));
    EXPECT_TRUE(adminzugangpruefen("Alt&Bewährt"));
    for (int nummer : {5, adminsatz}) {
        const std::string neu = trimmen(registersatzlesen(nummer).passwort);
        EXPECT_EQ(neu.size(), 35u) << nummer;
        EXPECT_FALSE(passwortveraltet(neu)) << nummer;
    }
    // These checks now run against the renewed hash, which must accept and refuse the same entries
    // as the old one did.
    EXPECT_TRUE(bereichspasswortpruefen(5, "Alt&Bewährt"));
    EXPECT_FALSE(bereichspasswortpruefen(5, "Alt&Bewahrt"));
    EXPECT_TRUE(adminzugangpruefen("Alt&Bewährt"));
}

TEST_F(Benutzerregister, FenstertitelGeschuetzterBereich) {
    benutzernummer = 2;
    benutzerordner = "User002";
    // The label keeps its padding in the title: "Bürgermeister" has 13 characters, and 22 blanks
    // fill it up to 35.
    EXPECT_EQ(fenstertitel(), "geschützter Bereich für Bürgermeister" + std::string(22, ' ') + "    User002");
    // benutzernummer is still 2 here, so it is the folder User001 that brings back the plain
    // title.
    benutzerordner = "User001";
    EXPECT_EQ(fenstertitel(), "SOLDARA 2011");
}

TEST_F(Benutzerregister, LangerPfadWirdAbgelehntNichtGekuerzt) {
    auto vorher = registersatzlesen(3).pfad;
    antworten().antworten(Antwort::ok, "länger als 100");
    // With its two slashes the path has 122 characters. It must be refused whole, because a
    // shortened path would point to a different folder.
    EXPECT_FALSE(datenpfadspeichern(3, "/" + std::string(120, 'a') + "/"));
    EXPECT_EQ(registersatzlesen(3).pfad, vorher);
    EXPECT_TRUE(datenpfadspeichern(3, "/daten/soldara/"));
    EXPECT_EQ(datenpfadlesen(3), "/daten/soldara/");
    // A relative path, as a registry edited elsewhere may hold, is taken against the program folder,
    // never against whatever folder the program was started from.
    Benutzersatz s = registersatzlesen(3);
    s.pfad = "../ausserhalb/";
    registersatzschreiben(3, s);
    // The first parent_path() only removes the closing slash of programmpfad; the second goes up
    // one folder, as the ".." does.
    EXPECT_EQ(datenpfadlesen(3), (std::filesystem::path(programmpfad).parent_path().parent_path() / "ausserhalb").string() + "/");
}

TEST_F(Benutzerregister, VerteilenNurAnEingeschalteteServer) {
    std::vector<std::filesystem::path> server;
    for (int k = 1; k <= 3; ++k) {
        server.push_back(ordner.pfad() / ("server" + std::to_string(k)));
        std::filesystem::create_directories(server.back());
        // The old content "alt" serves as a marker: where it survives, no copy arrived.
        test::dateischreiben(server.back() / "soldara11.sr", "alt");
    }
    for (int k : {0, 1, 2}) {
        Benutzersatz s = registersatzlesen(ersterserversatz + k);
        // In a server line the label field is the switch, "1" for on and "0" for off. Only the
        // middle server is off, so the third one shows that a switched-off line is skipped and
        // does not end the run.
        s.bezeichnung = k == 1 ? "0" : "1";
        s.pfad = server[static_cast<size_t>(k)].string();
        registersatzschreiben(ersterserversatz + k, s);
    }
    registerverteilen();
    auto register_ = test::dateiinhalt(registerpfad());
    EXPECT_EQ(test::dateiinhalt(server[0] / "soldara11.sr"), register_);
    EXPECT_EQ(test::dateiinhalt(server[1] / "soldara11.sr"), "alt");
    EXPECT_EQ(test::dateiinhalt(server[2] / "soldara11.sr"), register_);
    EXPECT_FALSE(std::filesystem::exists(server[0] / "soldara11.sr.neu"));

    // A server line still holding its default text ends the distribution silently.
    Benutzersatz s = registersatzlesen(ersterserversatz);
    s.pfad = "Bitte Programmverzeichnis auf dem 1. Server eintragen";
    registersatzschreiben(ersterserversatz, s);
    // The third server is still switched on with a valid path. Its marker is set again so that a
    // copy made despite the first line's default text would be noticed.
    test::dateischreiben(server[2] / "soldara11.sr", "alt");
    registerverteilen();
    EXPECT_EQ(test::dateiinhalt(server[2] / "soldara11.sr"), "alt");
    EXPECT_TRUE(meldungen().empty());
}

class Einstellungen : public test::Speichertest {};

TEST_F(Einstellungen, VorgabenUndGeometrie) {
    // Zero is no valid working year, so the 2011 expected below can only come from
    // einstellungenladen().
    arbeitsjahr = 0;
    einstellungenladen();
    EXPECT_EQ(arbeitsjahr, 2011);
    EXPECT_EQ(fallnummer, 1);
    EXPECT_EQ(monatsnummer, 1);
    EXPECT_EQ(arbeitsebene, 0);
    EXPECT_EQ(fallanzahl, 1);
    EXPECT_EQ(briefkopf[0], "S T A D T   V A D E Z O Z U D");

    // Minimised: the kept position is written, a Top of 9000 as 0.
    hauptfenstergeometrie = {9000, 300, 9330, 11160};
    speicherdienste.hauptfensterlage = [] { return std::optional<Fensterlage>(); };
    einstellungenspeichern();
    EXPECT_EQ(einstellungssatz.geometrie[0], 0);
    EXPECT_EQ(einstellungssatz.geometrie[1], 300);
    // A reported position takes precedence over the kept one. The values are treated differently:
    // -200 stays, 25000 falls back to 0, and 99999 is limited to 32767.
    speicherdienste.hauptfensterlage = [] { return std::optional<Fensterlage>(Fensterlage{-200, 25000, 9000, 99999}); };
    einstellungenspeichern();
    EXPECT_EQ(einstellungssatz.geometrie[0], -200);
    EXPECT_EQ(einstellungssatz.geometrie[1], 0);
    EXPECT_EQ(einstellungssatz.geometrie[3], 32767);  // clamped to the 16-bit field, not wrapped

    arbeitsjahr = 2009;
    fallanzahl = 12;
    einstellungenspeichern();
    // The case count is kept per year: saving under 2009 fills entry 2 and leaves entry 4 at 1.
    EXPECT_EQ(einstellungssatz.fallzahlen[2], 12);
    EXPECT_EQ(einstellungssatz.fallzahlen[4], 1);
    auto roh = test::dateiinhalt(datei("soldara11.dim"));
    EXPECT_EQ(roh.size(), 584u);
    // Pins the place of entry 2 in the file; moving a field in front of it would make existing
    // settings files unreadable in their old meaning.
    EXPECT_EQ(static_cast<unsigned char>(roh[484]), 12);
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

class Schutz : public test::Speichertest {};

TEST_F(Schutz, FrageNurBeiGeschuetztenTabellen) {
    registeranlegen();
    int seiten = 0;
    // The user page is replaced by a counter, so the test can tell whether it was opened.
    speicherdienste.benutzerseitezeigen = [&] { ++seiten; };
    EXPECT_FALSE(schutzaufhebenfragen());
    EXPECT_TRUE(meldungen().empty());
    tabellenschutzsetzen(true);
    // The variable is cleared on purpose, so that the -1 must come from what
    // tabellenschutzsetzen() stored.
    tabellenschutz = 0;
    tabellenschutzlesen();
    EXPECT_EQ(tabellenschutz, -1);
    antworten().antworten(Antwort::nein, "geschützt");
    EXPECT_FALSE(schutzaufhebenfragen());
    antworten().antworten(Antwort::ja, "geschützt");
    EXPECT_TRUE(schutzaufhebenfragen());
    EXPECT_EQ(seitencode, 207);
    // One call after both answers means that "Nein" opened no page and "Ja" opened it once.
    EXPECT_EQ(seiten, 1);
    // seitencode outlives the test, so the 207 is cleared for whatever runs next.
    seitencode = 0;
}

}  // namespace
}  // namespace soldara
