// An amount (an allowance of line 12) typed into a month and carried into every later month writes
// the month, each later month and the master record: beside failures and crashes of the disk all
// of them are changed or none, also after the next start, and a failure says that nothing was
// changed.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "altoderneu.h"
#include "programmfixture.h"
#include "storage/satzjournal.h"
#include "testhilfe/dateistoerung.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

class Folgemonatsvorgang : public test::Altoderneutest {
protected:
    // Three cases computed in every month.
    void faelleerfassen() {
        for (int fall = 1; fall <= 3; ++fall) fallerfassen(fall, [](int) {});
    }
    // Case 3 in May, its month tab clicked.
    void oeffnen() {
        fallwaehlen(3);
        formular("form1").steuer("mon", 4).klicken();
        ASSERT_EQ(monatsnummer, 5);
    }
};

// A crash before any file call of the carry, taken through the next start, and a failure of each
// of them: May to December old, or all of them with the amount.
TEST_F(Folgemonatsvorgang, BeiFehlerUndAbsturzAnJedemDateiaufrufAltOderNeu) {
    faelleerfassen();
    programmbeenden();
    const auto bilanz = imjahrpruefen(2011, [&] { oeffnen(); }, [] { test::blattfeldeingeben(12, "4321,55"); }, true);
    EXPECT_GT(bilanz.absturzstellen, 8);
    EXPECT_GT(bilanz.fehlerstellen, bilanz.absturzstellen);
    programmstarten(2011);
    for (int monat = 5; monat <= 12; ++monat) EXPECT_EQ(monatssatzvon(3, monat).zeilen[12], 432155) << monat;
    EXPECT_EQ(monatssatzvon(3, 4).zeilen[12], 0);
    EXPECT_EQ(monatssatzvon(2, 12).zeilen[12], 0);
}

// A write that fails in August stops the carry: no month of the case is changed, the message names
// the file and says so, and the sheet shows May as stored. Typed again, the amount reaches every
// month.
TEST_F(Folgemonatsvorgang, FehlschlagAendertKeinenMonatUndSagtEs) {
    faelleerfassen();
    oeffnen();
    const std::string gezeigt = formular("form1").steuer("t", 12).text();
    const test::Ordnerinhalt vorher = test::fallstand(benutzer());
    const std::string august = falldateiname(2011, arbeitsebene, 8);
    dateiaufrufpruefung = [&](Dateiaufruf art, const std::filesystem::path& pfad) {
        if (art == Dateiaufruf::schreiben && pfad.filename().string().starts_with(august))
            throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geschrieben werden (Eingabe-/Ausgabefehler).");
        return true;
    };
    dialogskript().antworten(Antwort::ok, "Es wurde nichts geändert");
    test::blattfeldeingeben(12, "4321,55");
    dateiaufrufpruefung = nullptr;
    EXPECT_EQ(dialogskript().offen(), 0u);
    ASSERT_FALSE(dialogskript().protokoll().empty());
    EXPECT_EQ(dialogskript().protokoll().back().titel, "Dateifehler");
    EXPECT_NE(dialogskript().protokoll().back().text.find(august), std::string::npos);
    EXPECT_EQ(test::standunterschied(test::fallstand(benutzer()), vorher), "");
    EXPECT_EQ(monatsnummer, 5);
    EXPECT_EQ(Fallkopf[20], 4);
    EXPECT_EQ(formular("form1").steuer("t", 12).text(), gezeigt);
    EXPECT_EQ(folgemonatslauf, 0);

    test::blattfeldeingeben(12, "4321,55");
    for (int monat = 5; monat <= 12; ++monat) EXPECT_EQ(monatssatzvon(3, monat).zeilen[12], 432155) << monat;
    EXPECT_EQ(formular("form1").steuer("t", 12).text(), "4.321,55");
}

// The carry of one case costs what it changes: the case's records are written in place, no file of
// the level is replaced or copied (each keeps its inode), every other case's records keep their
// bytes, and nothing is renamed but the journal of the old bytes into its place.
TEST_F(Folgemonatsvorgang, SchreibtNurDieSaetzeDesFallesAnIhremOrt) {
    faelleerfassen();
    oeffnen();
    struct Vorher {
        ino_t inode;
        std::string inhalt;
        size_t satzlaenge;
    };
    std::map<std::filesystem::path, Vorher> vorher;
    const auto dateien = ebenenfalldateien(2011, arbeitsebene);
    for (const Falldatei& d : dateien) {
        struct stat st {};
        ASSERT_EQ(::stat(d.pfad.c_str(), &st), 0);
        vorher[d.pfad] = {st.st_ino, test::dateiinhalt(d.pfad), d.satzlaenge};
    }
    std::set<std::string> umbenannt, kopiert;
    dateiaufrufpruefung = [&](Dateiaufruf art, const std::filesystem::path& pfad) {
        if (art == Dateiaufruf::umbenennen) umbenannt.insert(pfad.filename().string());
        if (art == Dateiaufruf::kopieren) kopiert.insert(pfad.filename().string());
        return true;
    };
    test::blattfeldeingeben(12, "4321,55");
    dateiaufrufpruefung = nullptr;
    EXPECT_EQ(umbenannt, std::set<std::string>{satzjournalname});
    EXPECT_TRUE(kopiert.empty());
    EXPECT_FALSE(std::filesystem::exists(benutzer() / satzjournalname));
    int geaendert = 0;
    for (const auto& [pfad, alt] : vorher) {
        struct stat st {};
        ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
        EXPECT_EQ(st.st_ino, alt.inode) << pfad;
        std::string jetzt = test::dateiinhalt(pfad), frueher = alt.inhalt;
        ASSERT_EQ(jetzt.size(), frueher.size()) << pfad;
        if (jetzt != frueher) ++geaendert;
        // Case 3's record aside, every byte as before.
        const size_t stelle = 2 * alt.satzlaenge;
        jetzt.erase(stelle, alt.satzlaenge);
        frueher.erase(stelle, alt.satzlaenge);
        EXPECT_TRUE(jetzt == frueher) << pfad;
    }
    EXPECT_GE(geaendert, 8);  // May to December at least
    for (int monat = 5; monat <= 12; ++monat) EXPECT_EQ(monatssatzvon(3, monat).zeilen[12], 432155) << monat;
}

}  // namespace
}  // namespace soldara
