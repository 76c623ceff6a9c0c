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
    // ZIP_TRUNCATE discards whatever an existing file at this path held, so the archive contains
    // exactly the members given.
    zip_t* z = zip_open(pfad.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, inhalt] : eintraege) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the strings in eintraege must stay alive and unchanged until then.
        zip_source_t* q = zip_source_buffer(z, inhalt.data(), inhalt.size(), 0);
        // zip_file_add returns the new member's index, or -1 on failure. The flag marks the name
        // as UTF-8, which names with umlauts need.
        ASSERT_GE(zip_file_add(z, name.c_str(), q, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    // The archive is written to disk only here. A failed ASSERT leaves just this helper, so the
    // calling test carries on after it.
    ASSERT_EQ(zip_close(z), 0);
}

TEST(Archiv, EntpacktUnterordnerUndUmlaute) {
    test::Tempordner tmp;
    fs::create_directory(tmp / "Tarife");
    // The archive has no member for the folder Kommentar itself, so unpacking must create it from
    // the path of the file inside it.
    archivschreiben(tmp / "tarife.zip", {{"201101.ttt", "Tabelle"}, {"Kommentar/Zuschläge.txt", "Text"}});
    auto e = archiventpacken(tmp / "tarife.zip", tmp / "Tarife");
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(test::dateiinhalt(tmp / "Tarife" / "201101.ttt"), "Tabelle");
    EXPECT_EQ(test::dateiinhalt(tmp / "Tarife" / "Kommentar" / "Zuschläge.txt"), "Text");
}

TEST(Archiv, FeindlicheEintraegeSchreibenNichts) {
    // Climbing out directly, an absolute path, climbing out after a harmless start, and the two
    // Windows forms: backslash and drive letter. "a/../../x" enters a, returns to the target and
    // then goes one level above it.
    const std::vector<std::string> feindlich = {"../x", "/etc/x", "a/../../x", "..\\x", "C:/x"};
    for (const auto& name : feindlich) {
        test::Tempordner tmp;
        fs::create_directory(tmp / "ziel");
        // The harmless member comes first, so an unpacker that wrote members as it checked them
        // would already have left it in the target.
        archivschreiben(tmp / "boese.zip", {{"harmlos.ttt", "ok"}, {name, "böse"}});
        auto e = archiventpacken(tmp / "boese.zip", tmp / "ziel");
        EXPECT_FALSE(e.ok) << name;
        EXPECT_NE(e.meldung.find("unzulässigen Eintrag"), std::string::npos) << e.meldung;
        // Seen from ziel, "../x" and "a/../../x" would both land here.
        EXPECT_FALSE(fs::exists(tmp / "x")) << name;
        EXPECT_TRUE(fs::is_empty(tmp / "ziel")) << name;  // not even the harmless member
    }
}

TEST(Archiv, VerweisImZielordnerFuehrtNichtHinaus) {
    test::Tempordner tmp;
    fs::create_directories(tmp / "ziel");
    fs::create_directories(tmp / "draussen");
    // The member name below has nothing suspicious in it. Only this link, already present in the
    // target, would lead the write outside, so checking names alone does not catch it.
    fs::create_directory_symlink(tmp / "draussen", tmp / "ziel" / "Tarife");
    archivschreiben(tmp / "a.zip", {{"Tarife/x.ttt", "böse"}});
    EXPECT_FALSE(archiventpacken(tmp / "a.zip", tmp / "ziel").ok);
    EXPECT_FALSE(fs::exists(tmp / "draussen" / "x.ttt"));
}

// Crafted archives: each is refused whole, the target keeps its old file and gets nothing new,
// and no temporary folder is left in it.
class Archivpruefung : public ::testing::Test {
protected:
    // Must be declared before ziel: members are initialised in order of declaration, and ziel is
    // built from tmp.
    test::Tempordner tmp;
    fs::path ziel = tmp / "ziel";
    void SetUp() override {
        fs::create_directory(ziel);
        test::dateischreiben(ziel / "201101.ttt", "alt");
    }
    // Call after a refused archive; fall names the case in failure messages. The walk also sees
    // folders directly in the target, so a leftover temporary folder fails the name check as well
    // as the count.
    void unveraendert(const std::string& fall) {
        EXPECT_EQ(test::dateiinhalt(ziel / "201101.ttt"), "alt") << fall;
        size_t eintraege = 0;
        for (const auto& e : fs::directory_iterator(ziel)) {
            ++eintraege;
            EXPECT_EQ(e.path().filename(), "201101.ttt") << fall;
        }
        EXPECT_EQ(eintraege, 1u) << fall;
    }
};

TEST_F(Archivpruefung, ZuGrosseEintraegeUndSummen) {
    Ladegrenzen grenzen;
    grenzen.hoechstbytes = 1000;
    grenzen.gesamtbytes = 1500;
    // One byte over the limit of 1000 for a single member, placed after a valid member that would
    // replace the old file.
    archivschreiben(tmp / "gross.zip", {{"201101.ttt", "neu"}, {"gross.ttt", std::string(1001, 'x')}});
    auto e = archiventpacken(tmp / "gross.zip", ziel, grenzen);
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.meldung.find("größer als"), std::string::npos) << e.meldung;
    unveraendert("Eintrag zu groß");
    // Each member is below 1000 bytes, but together they make 1600, over the total of 1500. Only
    // the sum can refuse this archive.
    archivschreiben(tmp / "summe.zip", {{"201101.ttt", std::string(800, 'a')}, {"b.ttt", std::string(800, 'b')}});
    EXPECT_FALSE(archiventpacken(tmp / "summe.zip", ziel, grenzen).ok);
    unveraendert("Summe zu groß");
    // Within the limits the old file is replaced and the new one appears.
    archivschreiben(tmp / "gut.zip", {{"201101.ttt", "neu"}, {"b.ttt", std::string(1000, 'b')}});
    // The second member has exactly 1000 bytes, so the limit itself is still allowed; the total is
    // 1003 of 1500.
    ASSERT_TRUE(archiventpacken(tmp / "gut.zip", ziel, grenzen).ok);
    EXPECT_EQ(test::dateiinhalt(ziel / "201101.ttt"), "neu");
    EXPECT_EQ(test::dateiinhalt(ziel / "b.ttt").size(), 1000u);
    EXPECT_EQ(std::distance(fs::directory_iterator(ziel), fs::directory_iterator()), 2);
}

TEST_F(Archivpruefung, VerschluesselterEintragNachGuten) {
    int fehler = 0;
    zip_t* z = zip_open((tmp / "geheim.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    ASSERT_NE(z, nullptr);
    std::string gut = "neu", geheim = "geheim";
    zip_file_add(z, "201101.ttt", zip_source_buffer(z, gut.data(), gut.size(), 0), 0);
    zip_file_add(z, "a.ttt", zip_source_buffer(z, gut.data(), gut.size(), 0), 0);
    // The index is kept because encryption is set per member. The two members before it stay
    // readable, so the refusal has to undo or precede their unpacking.
    zip_int64_t i = zip_file_add(z, "geheim.ttt", zip_source_buffer(z, geheim.data(), geheim.size(), 0), 0);
    // AES support depends on how libzip was built; the 1 asks about encrypting, not decrypting.
    if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1)) GTEST_SKIP() << "libzip without encryption";
    ASSERT_EQ(zip_file_set_encryption(z, static_cast<zip_uint64_t>(i), ZIP_EM_AES_256, "kennwort"), 0);
    ASSERT_EQ(zip_close(z), 0);
    auto e = archiventpacken(tmp / "geheim.zip", ziel);
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.meldung.find("verschlüsselt"), std::string::npos) << e.meldung;
    unveraendert("verschlüsselt");
}

TEST_F(Archivpruefung, BeschaedigterEintragNachGutenUndDoppelteNamen) {
    // Stored members, so that one flipped byte of the last member's data fails its check sum.
    int fehler = 0;
    zip_t* z = zip_open((tmp / "kaputt.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    ASSERT_NE(z, nullptr);
    std::string gut = "neu", letzter = "LETZTER-EINTRAG";
    // The pairs hold pointers, not copies, because the sources borrow the strings' bytes until
    // zip_close.
    for (auto [name, inhalt] : {std::pair{"201101.ttt", &gut}, {"a.ttt", &gut}, {"z.ttt", &letzter}}) {
        zip_int64_t i = zip_file_add(z, name, zip_source_buffer(z, inhalt->data(), inhalt->size(), 0), 0);
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
    std::string bytes = test::dateiinhalt(tmp / "kaputt.zip");
    // Works because the member is stored uncompressed, so its text stands verbatim in the archive.
    size_t stelle = bytes.find(letzter);
    ASSERT_NE(stelle, std::string::npos);
    // Turns "LETZTER" into "LETxTER". The length stays the same, so sizes and offsets in the
    // archive still fit and only the check sum gives the damage away.
    bytes[stelle + 3] = 'x';
    test::dateischreiben(tmp / "kaputt.zip", bytes);
    auto e = archiventpacken(tmp / "kaputt.zip", ziel);
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.meldung.find("beschädigt"), std::string::npos) << e.meldung;
    unveraendert("beschädigt");
    // Two members of one name (one with a Windows separator) would overwrite each other.
    archivschreiben(tmp / "doppelt.zip", {{"T/201101.ttt", "eins"}, {"T\\201101.ttt", "zwei"}});
    EXPECT_FALSE(archiventpacken(tmp / "doppelt.zip", ziel).ok);
    unveraendert("doppelt");
}

TEST(Archiv, KaputtesArchivIstEinFehler) {
    test::Tempordner tmp;
    test::dateischreiben(tmp / "kaputt.zip", "kein Archiv");
    EXPECT_FALSE(archiventpacken(tmp / "kaputt.zip", tmp.pfad()).ok);
}

TEST(Dateizeit, SetzenUndLesen) {
    test::Tempordner tmp;
    test::dateischreiben(tmp / "d.ttt", "x");
    Zeitpunkt z{2011, 12, 18, 10, 30, 15};
    ASSERT_TRUE(dateizeitsetzen(tmp / "d.ttt", z).ok);
    EXPECT_EQ(dateizeitlesen(tmp / "d.ttt"), z);
    // A missing file yields an empty optional when reading and a failed result when setting,
    // rather than some default time.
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
    // The hook is shared state outside this test and captures a local by reference, so it must be
    // reset before geoeffnet goes out of scope.
    systemhaken.oeffnen = [&](std::string_view a) {
        geoeffnet = a;
        return Dienstergebnis{};
    };
    EXPECT_TRUE(dokumentoeffnen("https://example.org/hilfe").ok);
    systemhaken.oeffnen = nullptr;
    EXPECT_EQ(geoeffnet, "https://example.org/hilfe");
    // Runs after the reset, so the refusal of an empty target comes from dokumentoeffnen and not
    // from the hook, which would have reported success.
    EXPECT_FALSE(dokumentoeffnen("").ok);
}

}  // namespace
}  // namespace soldara
