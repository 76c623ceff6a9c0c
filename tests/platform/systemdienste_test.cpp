// System services: archives with hostile members, downloads, file times and folders.

#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/systemdienste.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

// Writes a zip archive with the given members (name, content).
void archivschreiben(const fs::path& pfad, const std::vector<std::pair<std::string, std::string>>& eintraege) {
    int fehler = 0;
    zip_t* z = zip_open(pfad.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, inhalt] : eintraege) {
        zip_source_t* q = zip_source_buffer(z, inhalt.data(), inhalt.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), q, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(z), 0);
}

TEST(Archiv, EntpacktUnterordnerUndUmlaute) {
    test::Tempordner tmp;
    fs::create_directory(tmp / "Tarife");
    archivschreiben(tmp / "tarife.zip", {{"201101.ttt", "Tabelle"}, {"Kommentar/Zuschläge.txt", "Text"}});
    auto e = archiventpacken(tmp / "tarife.zip", tmp / "Tarife");
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(test::dateiinhalt(tmp / "Tarife" / "201101.ttt"), "Tabelle");
    EXPECT_EQ(test::dateiinhalt(tmp / "Tarife" / "Kommentar" / "Zuschläge.txt"), "Text");
}

TEST(Archiv, FeindlicheEintraegeSchreibenNichts) {
    const std::vector<std::string> feindlich = {"../x", "/etc/x", "a/../../x", "..\\x", "C:/x"};
    for (const auto& name : feindlich) {
        test::Tempordner tmp;
        fs::create_directory(tmp / "ziel");
        archivschreiben(tmp / "boese.zip", {{"harmlos.ttt", "ok"}, {name, "böse"}});
        auto e = archiventpacken(tmp / "boese.zip", tmp / "ziel");
        EXPECT_FALSE(e.ok) << name;
        EXPECT_NE(e.meldung.find("unzulässigen Eintrag"), std::string::npos) << e.meldung;
        EXPECT_FALSE(fs::exists(tmp / "x")) << name;
        EXPECT_TRUE(fs::is_empty(tmp / "ziel")) << name;  // not even the harmless member
    }
}

TEST(Archiv, VerweisImZielordnerFuehrtNichtHinaus) {
    test::Tempordner tmp;
    fs::create_directories(tmp / "ziel");
    fs::create_directories(tmp / "draussen");
    fs::create_directory_symlink(tmp / "draussen", tmp / "ziel" / "Tarife");
    archivschreiben(tmp / "a.zip", {{"Tarife/x.ttt", "böse"}});
    EXPECT_FALSE(archiventpacken(tmp / "a.zip", tmp / "ziel").ok);
    EXPECT_FALSE(fs::exists(tmp / "draussen" / "x.ttt"));
}

TEST(Archiv, KaputtesArchivIstEinFehler) {
    test::Tempordner tmp;
    test::dateischreiben(tmp / "kaputt.zip", "kein Archiv");
    EXPECT_FALSE(archiventpacken(tmp / "kaputt.zip", tmp.pfad()).ok);
}

TEST(Herunterladen, DateiAdresseUndFehlendeQuelle) {
    test::Tempordner tmp;
    test::dateischreiben(tmp / "quelle.txt", "Inhalt");
    auto ok = herunterladen("file://" + (tmp / "quelle.txt").string(), tmp / "ziel.txt");
    ASSERT_TRUE(ok.ok) << ok.meldung;
    EXPECT_EQ(test::dateiinhalt(tmp / "ziel.txt"), "Inhalt");

    test::dateischreiben(tmp / "alt.txt", "alt");
    auto fehlt = herunterladen("file://" + (tmp / "gibtesnicht.txt").string(), tmp / "alt.txt");
    EXPECT_FALSE(fehlt.ok);
    EXPECT_EQ(test::dateiinhalt(tmp / "alt.txt"), "alt");  // the old file stays whole
    for (const auto& e : fs::directory_iterator(tmp.pfad()))  // and no half-written file lies about
        EXPECT_TRUE(e.path().filename() == "quelle.txt" || e.path().filename() == "ziel.txt" ||
                    e.path().filename() == "alt.txt")
            << e.path();
}

TEST(Dateizeit, SetzenUndLesen) {
    test::Tempordner tmp;
    test::dateischreiben(tmp / "d.ttt", "x");
    Zeitpunkt z{2011, 12, 18, 10, 30, 15};
    ASSERT_TRUE(dateizeitsetzen(tmp / "d.ttt", z).ok);
    EXPECT_EQ(dateizeitlesen(tmp / "d.ttt"), z);
    EXPECT_FALSE(dateizeitlesen(tmp / "fehlt").has_value());
    EXPECT_FALSE(dateizeitsetzen(tmp / "fehlt", z).ok);
}

TEST(Systemdienste, OrdnerProgrammeUndAnmeldename) {
    test::Tempordner tmp;
    EXPECT_TRUE(ordnerpfadanlegen(tmp / "a" / "b" / "c"));
    EXPECT_TRUE(fs::is_directory(tmp / "a" / "b" / "c"));
    auto p = programmstarten(tmp / "Zusatzprogramm.exe");
    EXPECT_FALSE(p.ok);
    EXPECT_NE(p.meldung.find("nicht installiert"), std::string::npos);
    EXPECT_FALSE(anmeldename().empty());
    EXPECT_FALSE(fensterfinden("Soldara"));
}

TEST(Systemdienste, HakenErsetztDasOeffnen) {
    std::string geoeffnet;
    systemhaken.oeffnen = [&](std::string_view a) {
        geoeffnet = a;
        return Dienstergebnis{};
    };
    EXPECT_TRUE(dokumentoeffnen("https://example.org/hilfe").ok);
    systemhaken.oeffnen = nullptr;
    EXPECT_EQ(geoeffnet, "https://example.org/hilfe");
    EXPECT_FALSE(dokumentoeffnen("").ok);
}

}  // namespace
}  // namespace soldara
