// The pay-table editor's save of an amount into its month and every later month, beside failures
// and crashes of the disk: the twelve tables hold the amount all together or not at all, also after
// the next start, and the program's own save, made or failed, is never told as another program's
// change of the tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/altoderneu.h"
#include "app/programmfixture.h"
#include "common/satzdatei.h"
#include "common/tarifsatz.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "tables/tarifeditor.h"
#include "tables/tariftabellen.h"
#include "testhilfe/dateistoerung.h"
#include "testhilfe/tariftabellen.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

class Tarifspeicherung : public test::Programmtest {
protected:
    void SetUp() override {
        test::Programmtest::SetUp();
        programmbeenden();
        // Small tables of 2011 alone: the crash test copies the folder before every file call.
        fs::remove_all(tarife());
        fs::create_directories(tarife());
        for (int m = 1; m <= 12; ++m)
            test::dateischreiben(tarife() / ("2011" + std::to_string(m) + ".ttt"), test::tabellenbytes(800, 100000 * m));
        programmstarten(2011);
    }
    fs::path tarife() const { return ordner.pfad() / "Tarife"; }
    // January's table in the editor, as the pay-table overview opens it, on row 5.
    static void oeffnen() {
        seitencode = 151;
        Fallkopf[20] = 0;
        Formular& f = formular("Tarife");
        f.zeigen();
        f.steuer("ssScroll1").bildlaufziehen(5);
        ASSERT_EQ(tarifeditorstand().zeile, 5);
    }
    // The clerk types an amount into column 3 and confirms it with Enter.
    static void speichern(const std::string& text) {
        Steuerelement& feld = formular("Tarife").steuer("fieldboxes", 3);
        feld.fokussetzen();
        feld.textsetzen(text);
        feld.tastedruecken(taste::eingabe);
    }
    Tarifsatz gespeichert(int monat, int satz) const {
        Satzdatei d(tarife() / ("2011" + std::to_string(monat) + ".ttt"), tarifsatzlaenge);
        std::array<std::byte, tarifsatzlaenge> b{};
        d.lesen(static_cast<size_t>(satz), b);
        return tarifsatzdekodieren(b);
    }
};

// A crash before any of the save's file calls, taken through the next start, and a failure of each
// of them: every table as it was, or every one with the amount.
TEST_F(Tarifspeicherung, BeiFehlerUndAbsturzAnJedemDateiaufrufAltOderNeu) {
    programmbeenden();
    const auto bilanz = test::altoderneupruefen(
        tarife(), [&] { programmstarten(2011); oeffnen(); }, [&] { programmbeenden(); }, [] { speichern("1234,56"); },
        [&] { programmstarten(2011); });
    EXPECT_GT(bilanz.absturzstellen, 12);
    EXPECT_GT(bilanz.fehlerstellen, bilanz.absturzstellen);
    programmstarten(2011);
    oeffnen();
    const int satz = tarifsatzadresse(tarifeditorstand().gebiet, 1, 5);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(gespeichert(m, satz).betraege[3], 123456) << m;
        EXPECT_EQ(gespeichert(m, satz).betraege[4], 100000 * m + satz) << "die anderen Spalten bleiben, Monat " << m;
    }
}

// A save that fails is told as the file error it is, and says that nothing was stored; the next
// event finds the tables as this program left them and says nothing of another program; the
// next save goes through.
TEST_F(Tarifspeicherung, FehlgeschlagenesSpeichernGiltNichtAlsFremdeAenderung) {
    oeffnen();
    const int satz = tarifsatzadresse(tarifeditorstand().gebiet, 1, 5);
    struct Stoerung {
        Dateiaufruf art;
        int nummer;
    };
    // The first and a middle new version written, and the third file put in place (which the
    // swap undoes).
    for (const Stoerung s : {Stoerung{Dateiaufruf::schreiben, 1}, Stoerung{Dateiaufruf::schreiben, 7},
                             Stoerung{Dateiaufruf::umbenennen, 3}}) {
        const test::Ordnerinhalt vorher = test::fallstand(tarife());
        {
            test::Dateistoerung stoerung;
            stoerung.fehlerbei([art = s.art](Dateiaufruf a) { return a == art; }, s.nummer);
            dialogskript().antworten(Antwort::ok, "Es wurde nichts gespeichert");
            speichern("1234,56");
            EXPECT_EQ(dialogskript().offen(), 0u) << s.nummer;
            ASSERT_FALSE(dialogskript().protokoll().empty());
            EXPECT_EQ(dialogskript().protokoll().back().titel, "Dateifehler");
            EXPECT_NE(dialogskript().protokoll().back().text.find(stoerung.fehlerpfad), std::string::npos);
        }
        EXPECT_EQ(test::standunterschied(test::fallstand(tarife()), vorher), "") << s.nummer;
        // The next event: no box about another program's change (an unexpected box fails here).
        ereignisausfuehren([] {});
        EXPECT_EQ(formular("Tarife").steuer("fieldboxes", 3).text(), tarifbetragtext(100000 + satz)) << s.nummer;
        dialogskript().zuruecksetzen();
    }
    speichern("1234,56");
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(gespeichert(m, satz).betraege[3], 123456) << m;
    ereignisausfuehren([] {});
}

}  // namespace
}  // namespace soldara
