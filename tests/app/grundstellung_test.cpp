// The main window's reset of a case to the template from the shown month on (row icon 4) on the
// assembled program: the months, the master record and "BesÜG.ttt" change together or not at
// all, and a damaged "BesÜG.ttt" stops it before anything is written.

#include <optional>
#include <string>
#include <vector>

#include "common/besuegsatz.h"
#include "common/satzkodierung.h"
#include "altoderneu.h"
#include "besuegfall.h"
#include "programmfixture.h"

namespace soldara {
namespace {

using test::dateiinhalt;

class Grundstellung : public test::Altoderneutest {
protected:
    // Two cases with a typed amount in every month, and a stored pay transfer for each.
    void faelleerfassen() {
        for (int fall : {1, 2})
            fallerfassen(fall, [fall](int monat) {
                Steuerelement& t = formular("form1").steuer("t", 8);
                t.fokussetzen();
                t.textsetzen(std::to_string(100 * fall + monat) + ",00");
                t.tastedruecken(taste::eingabe);
            });
        Satzdatei datei(besueg(), besuegsatzlaenge);
        for (int fall : {1, 2}) {
            Besuegsatz satz;
            satz.satzmerker = besuegsatzkennung;
            satz.fallname = "Personalfall " + std::to_string(fall);
            satz.gruppenindex = 9;
            satz.altstufe = 4;
            satz.leistungsstufe = 4;
            satz.bdadatum = "01.01.1995";
            datei.schreiben(size_t(fall), besuegsatzkodieren(satz));
        }
    }
    std::filesystem::path besueg() const { return benutzer() / "BesÜG.ttt"; }
    // Case 1 in July, its month tab clicked.
    void oeffnen() {
        fallwaehlen(1);
        formular("form1").steuer("mon", 6).klicken();
        ASSERT_EQ(monatsnummer, 7);
    }
    void zuruecksetzen() {
        dialogskript().antworten(Antwort::ok, "auf die Grundstellung zurückgesetzt");
        formular("form1").steuer("extra", 4).klicken();
    }
};

// The reset writes July to December, the master record and "BesÜG.ttt": a failure or a crash at
// any of its file calls leaves all of them as they were or all reset, never a case reset in some
// months, nor renamed with its transfer forgotten while its months hold the old pay.
TEST_F(Grundstellung, BeiFehlerUndAbsturzAnJedemDateiaufrufAltOderNeu) {
    faelleerfassen();
    programmbeenden();
    const auto bilanz = imjahrpruefen(2011, [&] { oeffnen(); }, [&] { zuruecksetzen(); });
    EXPECT_GT(bilanz.absturzstellen, 10);
    EXPECT_GT(bilanz.fehlerstellen, bilanz.absturzstellen);
    // What the reset left: the months from July on from the template, the months before and the
    // other case as typed, the transfer forgotten only for this case.
    programmstarten(2011);
    EXPECT_EQ(monatssatzvon(1, 6).zeilen[8], 10600);
    for (int monat : {7, 12}) EXPECT_EQ(monatssatzvon(1, monat).zeilen[8], 0) << monat;
    EXPECT_EQ(monatssatzvon(2, 12).zeilen[8], 21200);
    EXPECT_EQ(trimmen(stammsatzvon(1).fallname), "Personalfall 1");
    const std::string b = dateiinhalt(besueg());
    ASSERT_EQ(b.size(), 2 * besuegsatzlaenge);
    EXPECT_EQ(b[0], '\0');
    EXPECT_EQ(b[besuegsatzlaenge], char(besuegsatzkennung));
}

// A damaged "BesÜG.ttt" is named and stops the reset: no file of the folder changes. A missing or
// empty file holds no transfer, which is no damage: the reset runs and does not create it.
TEST_F(Grundstellung, BeschaedigteBesuegDateiWirdGenanntUndNichtsZurueckgesetzt) {
    faelleerfassen();
    const std::string heil = dateiinhalt(besueg());
    for (const auto& s : test::besuegschaeden(heil)) {
        std::filesystem::remove(besueg());
        if (s.inhalt) test::dateischreiben(besueg(), *s.inhalt);
        oeffnen();
        const test::Ordnerinhalt vorher = test::fallstand(benutzer());
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = nullptr;
        zuruecksetzen();
        std::string gezeigt;
        for (const auto& m : dialogskript().protokoll()) gezeigt += m.text + " | ";
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        const std::vector<std::string> geaendert = test::unterschiede(vorher, test::fallstand(benutzer()));
        if (s.beschaedigt) {
            EXPECT_NE(gezeigt.find("BesÜG.ttt"), std::string::npos) << s.art << ": " << gezeigt;
            EXPECT_NE(gezeigt.find("nicht zurückgesetzt"), std::string::npos) << s.art << ": " << gezeigt;
            EXPECT_EQ(geaendert, std::vector<std::string>{}) << s.art;
            EXPECT_EQ(monatssatzvon(1, 7).zeilen[8], 10700) << s.art;
            EXPECT_EQ(formular("form1").steuer("t", 8).text(), "107,00") << s.art;
        } else {
            EXPECT_EQ(gezeigt.find("BesÜG.ttt"), std::string::npos) << s.art << ": " << gezeigt;
            EXPECT_EQ(monatssatzvon(1, 7).zeilen[8], 0) << s.art;
            EXPECT_EQ(dateiinhalt(besueg()), s.inhalt.value_or("")) << s.art;
            EXPECT_EQ(std::filesystem::exists(besueg()), s.inhalt.has_value()) << s.art;
            // Typed again for the next case of the table.
            for (int monat = 7; monat <= 12; ++monat) {
                monatzeigen(monat);
                Steuerelement& t = formular("form1").steuer("t", 8);
                t.fokussetzen();
                t.textsetzen(std::to_string(100 + monat) + ",00");
                t.tastedruecken(taste::eingabe);
            }
        }
    }
}

}  // namespace
}  // namespace soldara
