// The export of the main sheet's month through the "§" of row 0 in the assembled program: the
// dialog opens for a month (a notice for the year), and the written file holds the month as a
// salary statement whose sums a spreadsheet recomputes, also in a block appended to the file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../exchange/tabellenlesen.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "exchange/exportdatei.h"
#include "mainwindow/form1.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "testhilfe/dateistoerung.h"
#include "austauschfixture.h"

namespace soldara {
namespace {

class Blattexport : public test::Austauschtest {
protected:
    void SetUp() override {
        Austauschtest::SetUp();
        faelleanlegen(2);
        fallwaehlen(2);
        monatzeigen(5);
    }
    void oeffnen() {
        form1().steuer("par", 0).klicken();
        ASSERT_TRUE(formulargeladen("Export"));
    }
    std::filesystem::path exportieren(const std::string& name) {
        formular("Export").steuer("Text1").textsetzen(name);
        dialogskript().antworten(Antwort::ok, "wurde exportiert");
        formular("Export").steuer("SSCommand1").klicken();
        return benutzer() / (name + ".csv");
    }
    static double euro(int zeile) { return Rechenspalte[static_cast<size_t>(zeile)] / 100.0; }
    static std::string option(int zeile) { return auswahllisten[static_cast<size_t>(zeile)][static_cast<size_t>(Fallkopf[static_cast<size_t>(zeile)])]; }
    static double zahl(const std::string& text) {
        std::string t;
        for (char c : text) t += c == ',' ? '.' : c;
        return t.empty() ? 0 : std::stod(t);
    }
};

TEST_F(Blattexport, ParagraphDerZeile0SchreibtDenMonatAlsGehaltsabrechnung) {
    oeffnen();
    EXPECT_EQ(formular("Export").steuer("Text1").text().substr(0, 11), "G_MAI_2011_");
    const auto datei = exportieren("Blatt");
    EXPECT_FALSE(formulargeladen("Export"));
    // Exported twice: the second block's formulas name its own rows.
    oeffnen();
    exportieren("Blatt");
    const test::Tabelle t = test::tabellelesen(datei);
    ASSERT_GE(t.zeilen, 0) << t.fehler;
    const int zweiter = t.zeilen / 2;
    EXPECT_EQ(t.zelle(zweiter + 1, 0), "Import aus SOLDARA2011");
    for (int block : {0, zweiter}) {
        SCOPED_TRACE(block);
        EXPECT_EQ(t.zelle(block + 4, 0), getrimmt(option(20)) + " für");
        std::string name = fallnamen[1];
        name.resize(std::max<size_t>(35, name.size()), ' ');
        EXPECT_EQ(t.zelle(block + 5, 0), name);
        EXPECT_EQ(t.zelle(block + 14, 0), "B R U T T O");
        EXPECT_EQ(t.zelle(block + 14, 3), "Teilmonat");
        // The second case works half time from April: factors as fractions, not percentages.
        EXPECT_EQ(t.zelle(block + 15, 2), "0,5");
        EXPECT_EQ(t.zelle(block + 15, 3), "1");
        double brutto = 0;
        for (int k = 7; k <= 19; ++k) {
            EXPECT_EQ(getrimmt(t.zelle(block + k + 10, 0)), getrimmt(option(k))) << k;
            EXPECT_NEAR(zahl(t.zelle(block + k + 10, 1)), euro(k), 0.001) << k;
            brutto += euro(k);
        }
        EXPECT_NEAR(t.formel(block + 31, 1), brutto, 0.001);
        EXPECT_EQ(t.zelle(block + 45, 0), "A B Z Ü G E");
        EXPECT_NEAR(zahl(t.zelle(block + 46, 3)), euro(33), 0.001);
        EXPECT_EQ(t.zelle(block + 46, 2), "aus " + t.zelle(block + 46, 2).substr(4));
        // The payout: the month's gross less the deductions, as the sheet's row 45 shows it.
        EXPECT_NEAR(t.formel(block + 60, 3), euro(45), 0.001);
        EXPECT_EQ(t.zelle(block + 62, 0), "ARBEITGEBERAUFWAND");
        EXPECT_NEAR(zahl(t.zelle(block + 63, 3)), euro(22), 0.001);
        double aufwand = 0;
        for (int z = 62; z <= 80; ++z) aufwand += zahl(t.zelle(block + z, 3));
        EXPECT_GT(aufwand, euro(22));
        EXPECT_EQ(t.zelle(block + 83, 0), "ARBEITGEBERAUFWAND INSGESAMT");
        EXPECT_NEAR(t.formel(block + 83, 3), aufwand, 0.001);
    }
}

// A fault of the disk during the export: before the rename the file stays as it was, the message
// says so and the dialog stays for a second try; after the rename (the flush of the folder) the
// block is in the file, the message says that it was exported and what failed after, and the
// dialog closes, so that no second click appends the same block again.
TEST_F(Blattexport, FehlerNachDemUmbenennenMeldetDenExportUndSchliesstDenDialog) {
    struct Fall {
        Dateiaufruf art;
        bool geschrieben;
        const char* meldung;
    };
    const Fall faelle[] = {
        {Dateiaufruf::schreiben, false, "Die Datei ist unverändert."},
        {Dateiaufruf::sichern, false, "Die Datei ist unverändert."},
        {Dateiaufruf::umbenennen, false, "Die Datei ist unverändert."},
        {Dateiaufruf::ordnersichern, true, "Danach ist fehlgeschlagen:"},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        const std::string name = "Stoerung" + std::to_string(++n);
        const auto datei = benutzer() / (name + ".csv");
        // A first block, exported without a fault.
        oeffnen();
        exportieren(name);
        const std::string vorher = test::dateiinhalt(datei);
        const int einblock = exportreihen(vorher);
        ASSERT_GT(einblock, 0);

        oeffnen();
        formular("Export").steuer("Text1").textsetzen(name);
        test::Dateistoerung stoerung;
        stoerung.fehlerbei([&](Dateiaufruf art) { return art == f.art; }, 1);
        dialogskript().antworten(Antwort::ok, f.meldung);
        formular("Export").steuer("SSCommand1").klicken();
        stoerung.aus();
        EXPECT_EQ(dialogskript().offen(), 0u);
        ASSERT_FALSE(dialogskript().protokoll().empty());
        const std::string meldung = dialogskript().protokoll().back().text;
        EXPECT_NE(meldung.find(stoerung.fehlertext), std::string::npos) << meldung;
        EXPECT_EQ(meldung.find("Die Tabelle wurde exportiert in die Datei\r" + datei.string()) != std::string::npos, f.geschrieben)
            << meldung;
        EXPECT_EQ(formulargeladen("Export"), !f.geschrieben);
        const std::string nachher = test::dateiinhalt(datei);
        if (!f.geschrieben) {
            EXPECT_EQ(nachher, vorher);
            // The second click appends the block once.
            exportieren(name);
            EXPECT_FALSE(formulargeladen("Export"));
        }
        EXPECT_EQ(exportreihen(test::dateiinhalt(datei)), 2 * einblock);
        // No working copy is left beside the file.
        for (const auto& e : std::filesystem::directory_iterator(benutzer()))
            EXPECT_EQ(e.path().filename().string().find(".neu."), std::string::npos) << e.path();
    }
}

TEST_F(Blattexport, JahrZeigtNurDenHinweis) {
    Fallkopf[20] = 12;
    dialogskript().antworten(Antwort::ok, "Jahresgehalt");
    form1().steuer("par", 0).klicken();
    EXPECT_FALSE(formulargeladen("Export"));
    EXPECT_EQ(dialogskript().offen(), 0u);
}

}  // namespace
}  // namespace soldara
