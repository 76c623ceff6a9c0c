// An amount (an allowance of line 12) typed into a month and carried into every later month writes
// the month, each later month and the master record: beside failures and crashes of the disk all
// of them are changed or none, also after the next start, and a failure says that nothing was
// changed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "altoderneu.h"
#include "programmfixture.h"
#include "testhilfe/dateistoerung.h"

namespace soldara {
namespace {

class Folgemonatsvorgang : public test::Programmtest {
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
    const auto bilanz = test::altoderneupruefen(
        benutzer(),
        [&] {
            programmstarten(2011);
            oeffnen();
        },
        [&] { programmbeenden(); }, [] { test::blattfeldeingeben(12, "4321,55"); }, [&] { programmstarten(2011); });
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

}  // namespace
}  // namespace soldara
