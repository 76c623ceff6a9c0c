// Installing a pay-table archive: the year's top-level tables, all checked, swapped in together;
// any fault of the archive keeps every old table byte for byte and says why in German.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/tarifsatz.h"
#include "testhilfe/tariftabellen.h"
#include "testhilfe/tempordner.h"
#include "web/tarifarchiv.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

// Packs real ZIP archives in a temporary folder, hands them to tarifarchiveinspielen for the year
// 2011 and compares the tables with their state before. The tests describe an archive as a list of
// entries, archivbauen writes it, and bestand records the files so that a refused archive can be
// shown to have changed nothing. The snapshot has to be taken before the install call; it leaves
// out the archive itself, which is rebuilt between cases.
struct Eintrag {
    std::string name, inhalt;
    bool verweis = false;  // a symbolic link
    bool verschluesselt = false;
};

class Tarifarchiv : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(tarife());
        for (int m = 1; m <= 12; ++m) test::dateischreiben(tarife() / name(2011, m), test::tabellenbytes(2, 1000 * m));
        test::dateischreiben(tarife() / name(2010, 1), test::tabellenbytes(2, 7));
    }
    // The month is not padded: January 2011 gives 20111.ttt and December 201112.ttt.
    static std::string name(int jahr, int monat) { return std::to_string(jahr) + std::to_string(monat) + ".ttt"; }
    fs::path tarife() const { return ordner.pfad() / "Tarife"; }
    fs::path archiv() const { return ordner.pfad() / "Tarife2011.zip"; }
    void archivbauen(const std::vector<Eintrag>& eintraege) {
        int fehler = 0;
        // Truncating matters because the failure test builds one archive after another under the
        // same path; without it members of the previous case would remain.
        zip_t* z = zip_open(archiv().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
        ASSERT_NE(z, nullptr);
        for (const Eintrag& e : eintraege) {
            // The 0 after the size leaves the buffer with the caller, and libzip reads it only in
            // zip_close, so eintraege must live until then. Without an overwrite flag, adding
            // exactly the same name twice gives -1.
            const zip_int64_t i =
                zip_file_add(z, e.name.c_str(), zip_source_buffer(z, e.inhalt.data(), e.inhalt.size(), 0), 0);
            ASSERT_GE(i, 0) << e.name;
            // ZIP keeps the Unix mode in the upper 16 bits of the external attributes, hence the
            // shift. The entry's content then serves as the link target.
            if (e.verweis)
                zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                                 static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
            if (e.verschluesselt) {
                ASSERT_EQ(zip_file_set_encryption(z, static_cast<zip_uint64_t>(i), ZIP_EM_AES_256, "geheim"), 0);
            }
        }
        ASSERT_EQ(zip_close(z), 0);
    }
    // Every file under the data folder with its bytes.
    std::map<std::string, std::string> bestand() const {
        // Keys look like Tarife/20112.ttt, and the sorted map makes snapshots comparable whatever
        // order the folder is read in. Only regular files count, so an empty leftover folder would
        // not show here.
        std::map<std::string, std::string> alles;
        for (const auto& e : fs::recursive_directory_iterator(ordner.pfad()))
            if (e.is_regular_file() && e.path() != archiv())
                alles[e.path().lexically_relative(ordner.pfad()).generic_string()] = test::dateiinhalt(e.path());
        return alles;
    }
    test::Tempordner ordner;
};

TEST_F(Tarifarchiv, GuterJahrgangErsetztSeineTabellen) {
    const std::string neu1 = test::tabellenbytes(3, 250000), neu12 = test::tabellenbytes(4, 260000);
    // Of the six members two are installed and three come back as skipped; Tarife2011.txt is
    // accepted without being listed as skipped.
    archivbauen({{"20111.ttt", neu1},
                 {"201112.ttt", neu12},
                 {"Tarife2011.txt", "Stand 1. März"},
                 {"unterordner/20112.ttt", test::tabellenbytes(1, 5)},
                 {"20101.ttt", test::tabellenbytes(1, 6)},
                 {"liesmich.txt", "x"}});
    const auto vorher = bestand();
    const Tarifarchivergebnis e = tarifarchiveinspielen(archiv(), tarife(), 2011);
    ASSERT_TRUE(e.ok()) << e.ursache;
    EXPECT_EQ(test::dateiinhalt(tarife() / "20111.ttt"), neu1);
    EXPECT_EQ(test::dateiinhalt(tarife() / "201112.ttt"), neu12);
    EXPECT_EQ(test::dateiinhalt(tarife() / "20112.ttt"), vorher.at("Tarife/20112.ttt")) << "only top-level members";
    EXPECT_EQ(test::dateiinhalt(tarife() / "20101.ttt"), vorher.at("Tarife/20101.ttt")) << "only the archive's year";
    EXPECT_EQ((std::vector<std::string>{"20101.ttt", "liesmich.txt", "unterordner/20112.ttt"}), [&] {
        auto u = e.uebersprungen;
        std::sort(u.begin(), u.end());
        return u;
    }());
    // No working folder or journal is left behind.
    for (const auto& d : fs::directory_iterator(ordner.pfad()))
        EXPECT_TRUE(d.path() == tarife() || d.path() == archiv()) << d.path();
}

TEST_F(Tarifarchiv, FehlerBehaeltJedeAlteTabelle) {
    // 65 notes and one good table make 66 members, so the count alone is the reason for refusal.
    std::vector<Eintrag> zuviele;
    for (int k = 0; k < 65; ++k) zuviele.push_back({"notiz" + std::to_string(k) + ".txt", "x"});
    zuviele.push_back({"20111.ttt", test::tabellenbytes(1, 1)});
    std::string unglaubhaft = test::tabellenbytes(4, 100000);
    // Overwrites four bytes at offset 8 of the third record. The length stays the same, so the
    // table still consists of whole records and only the amount is at fault.
    unglaubhaft.replace(2 * tarifsatzlaenge + 8, 4, "\x07\x07\x07\x07");
    struct Fall {
        const char* was;
        std::vector<Eintrag> eintraege;
        const char* meldung;  // part of the German cause
    };
    // Except for the case without a table of the year, each archive also carries a valid
    // 20111.ttt, so installing members one by one would be noticed. alt/20111.ttt counts as a
    // duplicate, although a subfolder table whose name does not clash is merely skipped, as in the
    // test above.
    const std::vector<Fall> faelle = {
        {"traversal", {{"20111.ttt", test::tabellenbytes(1, 1)}, {"../20112.ttt", test::tabellenbytes(1, 1)}}, "ausgepackt"},
        {"absolute path", {{"20111.ttt", test::tabellenbytes(1, 1)}, {"/tmp/20112.ttt", test::tabellenbytes(1, 1)}}, "ausgepackt"},
        {"link", {{"20111.ttt", test::tabellenbytes(1, 1)}, {"20112.ttt", "/etc/passwd", true}}, "ausgepackt"},
        {"107 bytes", {{"20111.ttt", test::tabellenbytes(1, 1)}, {"20112.ttt", std::string(107, 'x')}}, "vollständigen Sätzen"},
        {"empty table", {{"20111.ttt", test::tabellenbytes(1, 1)}, {"20112.ttt", ""}}, "vollständigen Sätzen"},
        {"incredible amount", {{"20111.ttt", test::tabellenbytes(1, 1)}, {"20113.ttt", unglaubhaft}}, "Million"},
        {"same name twice", {{"20111.ttt", test::tabellenbytes(1, 1)}, {"alt/20111.ttt", test::tabellenbytes(1, 2)}}, "mehrfach"},
        {"two cases", {{"20111.ttt", test::tabellenbytes(1, 1)}, {"20111.TTT", test::tabellenbytes(1, 2)}}, "mehrfach"},
        {"too many members", zuviele, "ausgepackt"},
        {"no table of the year", {{"20101.ttt", test::tabellenbytes(1, 1)}, {"unbekannt.bin", "x"}}, "keine Tariftabelle"},
        {"oversized", {{"20111.ttt", test::tabellenbytes(1, 1)}, {"20112.ttt", std::string((17u << 20) - 16, '\0')}}, "ausgepackt"},
    };
    const auto vorher = bestand();
    for (const Fall& f : faelle) {
        archivbauen(f.eintraege);
        const Tarifarchivergebnis e = tarifarchiveinspielen(archiv(), tarife(), 2011);
        EXPECT_NE(e.ursache.find(f.meldung), std::string::npos) << f.was << ": " << e.ursache;
        EXPECT_TRUE(e.eingespielt.empty()) << f.was;
        EXPECT_EQ(bestand(), vorher) << f.was;
    }
}

TEST_F(Tarifarchiv, DefektesOderFehlendesArchiv) {
    const auto vorher = bestand();
    Tarifarchivergebnis e = tarifarchiveinspielen(archiv(), tarife(), 2011);
    EXPECT_EQ(e.ursache, "Das Tarifarchiv Tarife2011.zip ist nicht vorhanden.");
    // Cut short in the middle of its data.
    archivbauen({{"20111.ttt", test::tabellenbytes(50, 1)}, {"20112.ttt", test::tabellenbytes(50, 2)}});
    const std::string ganz = test::dateiinhalt(archiv());
    // The ZIP directory lies at the end of the file, so the first half lacks it.
    test::dateischreiben(archiv(), ganz.substr(0, ganz.size() / 2));
    e = tarifarchiveinspielen(archiv(), tarife(), 2011);
    EXPECT_NE(e.ursache.find("kann nicht ausgepackt werden"), std::string::npos) << e.ursache;
    // AES depends on how libzip was built; without this check zip_file_set_encryption could fail
    // the test. Only the second member is encrypted, and the readable first one must not be
    // installed either.
    if (zip_encryption_method_supported(ZIP_EM_AES_256, 1)) {
        archivbauen({{"20111.ttt", test::tabellenbytes(1, 1)}, {"20112.ttt", test::tabellenbytes(1, 2), false, true}});
        e = tarifarchiveinspielen(archiv(), tarife(), 2011);
        EXPECT_NE(e.ursache.find("kann nicht ausgepackt werden"), std::string::npos) << e.ursache;
    }
    EXPECT_EQ(bestand(), vorher);
}

}  // namespace
}  // namespace soldara
