// The journals an operation cut off by a crash leaves in a user area are settled where the program
// opens the area's files: at a year switch and at a switch into the area (the start calls the same
// entry before it opens any file). A record journal puts its old bytes back, a whole-file journal
// completes its swap.
#include <functional>
#include <stdexcept>
#include <string>

#include "speicherfixture.h"
#include "storage/ersetzungsjournal.h"
#include "storage/jahreswechsel.h"
#include "storage/meldung.h"
#include "storage/satzjournal.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

std::vector<std::byte> bytes(const std::string& text) {
    const auto* anfang = reinterpret_cast<const std::byte*>(text.data());
    return {anfang, anfang + text.size()};
}

class Journalabschluss : public test::Speichertest {
protected:
    void TearDown() override {
        dateiaufrufpruefung = nullptr;
        ersetzungsunterbrechung = nullptr;
        Speichertest::TearDown();
    }
    fs::path benutzer() const { return benutzerpfad(); }

    // In `ziel`: "Satz" with its record 2 written in place and the record journal that holds its
    // old bytes, as a crash before the journal's removal leaves them; "Ganz" not yet replaced by
    // its new version and the whole-file journal that names it, as a crash before the rename.
    // Both made in the area open now (a journal names the files of its own folder) and moved there.
    void abgebrochenevorgaengehinterlassen(const fs::path& ziel) {
        const fs::path satz = benutzer() / "Satz";
        test::dateischreiben(satz, "altsatz1altsatz2");
        std::string journal;
        dateiaufrufpruefung = [&](Dateiaufruf art, const fs::path& pfad) {
            if (art == Dateiaufruf::schreiben && pfad == satz && journal.empty()) {
                journal = test::dateiinhalt(benutzer() / satzjournalname);
                throw Dateifehler("Absturz");
            }
            return true;
        };
        EXPECT_THROW(satzvorgang([&] { Satzdatei(satz, 8).schreiben(2, bytes("neusatz2")); }), Dateifehler);
        dateiaufrufpruefung = nullptr;
        ASSERT_FALSE(journal.empty());
        fs::remove(satz);
        test::dateischreiben(ziel / "Satz", "altsatz1neusatz2");
        test::dateischreiben(ziel / satzjournalname, journal);

        test::dateischreiben(ziel / "Ganz", "alte Fassung");
        ersetzungsunterbrechung = [](int stufe) {
            if (stufe == 2) throw std::runtime_error("Absturz");
        };
        {
            Ersetzungsjournal ganz(ziel);
            const std::string neu = "neue Fassung";
            ganz.inhaltvorbereiten(ziel / "Ganz", bytes(neu));
            EXPECT_THROW(ganz.vollziehen(), std::runtime_error);
        }
        ersetzungsunterbrechung = nullptr;
        ASSERT_TRUE(fs::exists(ziel / journalname));
        ASSERT_EQ(test::dateiinhalt(ziel / "Ganz"), "alte Fassung");
    }

    void abgeschlossen(const fs::path& bereich, const std::string& weg) {
        EXPECT_EQ(test::dateiinhalt(bereich / "Satz"), "altsatz1altsatz2") << weg;
        EXPECT_EQ(test::dateiinhalt(bereich / "Ganz"), "neue Fassung") << weg;
        EXPECT_FALSE(fs::exists(bereich / satzjournalname)) << weg;
        EXPECT_FALSE(fs::exists(bereich / journalname)) << weg;
        EXPECT_FALSE(fs::exists(bereich / "Ganz.neu")) << weg;
    }
};

TEST_F(Journalabschluss, BeimJahreswechselUndBeimBereichswechsel) {
    ordneroeffnen();
    const fs::path bereich1 = benutzerpfad();
    const fs::path bereich2 = ordner.pfad() / benutzerordnername(2);
    struct Weg {
        const char* name;
        std::function<fs::path()> vorbereiten;  // the area whose files are opened next
        std::function<void()> oeffnen;
    };
    const Weg wege[] = {
        {"Jahreswechsel", [&] { return bereich1; }, [] { EXPECT_TRUE(dateivorgang([] { jahrwaehlen(2010); })); }},
        {"Bereichswechsel",
         [&] {
             benutzernummer = 2;
             EXPECT_TRUE(dateivorgang(benutzerbereichwechseln));
             benutzernummer = 1;
             EXPECT_TRUE(dateivorgang(benutzerbereichwechseln));
             return bereich2;
         },
         [] {
             benutzernummer = 2;
             EXPECT_TRUE(dateivorgang(benutzerbereichwechseln));
         }},
    };
    for (const Weg& weg : wege) {
        const fs::path bereich = weg.vorbereiten();
        abgebrochenevorgaengehinterlassen(bereich);
        weg.oeffnen();
        abgeschlossen(bereich, weg.name);
        EXPECT_TRUE(arbeitsdateienbereit()) << weg.name;
    }
    EXPECT_EQ(benutzerordner, "User002");
}

}  // namespace
}  // namespace soldara
