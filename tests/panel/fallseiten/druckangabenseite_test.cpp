// Page 62: the letterhead, closing text, printer type, start user and switches are on disk as
// soon as they change.

#include <gtest/gtest.h>

#include <cstring>

#include "common/einstellungssatz.h"
#include "panel/fallseitenprobe.h"
#include "storage/einstellungen.h"

namespace soldara {
namespace {

// Changes the controls of page 62 one by one and reads the settings file again after each step, so
// a change that reached only the memory fails. At the end it closes the page, checks that the
// stored record stayed the same, and opens the page once more to see the saved values return.
class Druckangabenseite : public test::Fallseitenprobe {
protected:
    static Einstellungssatz gespeichert() {
        const std::string inhalt = test::dateiinhalt(benutzerpfad() / "soldara11.dim");
        std::array<std::byte, einstellungssatzlaenge> roh{};
        // A file shorter than one record is not copied. The bytes then stay zero and the checks
        // fail on the decoded values instead of reading past the end.
        if (inhalt.size() >= roh.size()) std::memcpy(roh.data(), inhalt.data(), roh.size());
        return einstellungssatzdekodieren(roh);
    }
};

TEST_F(Druckangabenseite, JedeAenderungStehtSofortImSatz) {
    // Set before the page opens, because the list takes its selection from the record at that
    // point.
    einstellungssatz.druckerart = 5;
    seiteoeffnen(62);
    EXPECT_EQ(feld("combo", 0).listenindex(), 0) << "an unknown printer type shows the laser printer";
    EXPECT_TRUE(feld("Text", 4).hatfokus());

    Steuerelement& dienstherr = feld("Text", 4);
    dienstherr.textsetzen("");
    dienstherr.tippen("Stadt Musterhausen X");
    // The letterhead is stored at a fixed 39 characters: 20 typed and 19 blanks here, 18 and 21
    // after the backspace.
    EXPECT_EQ(gespeichert().briefkopf1, "Stadt Musterhausen X" + std::string(19, ' '));
    dienstherr.tastedruecken(taste::rueck);
    EXPECT_EQ(gespeichert().briefkopf1, "Stadt Musterhausen" + std::string(21, ' ')) << "no control character, no blank kept";

    Steuerelement& zusatz = feld("Text", 15);
    zusatz.fokussetzen();
    zusatz.textsetzen("");
    zusatz.tippen(std::string(160, 'z'));
    // The label shows the characters left of 150 and goes negative: 150 - 160 = -10. Only the
    // first 150 reach the record.
    EXPECT_EQ(feld("zeile", 11).beschriftung(), "-10");
    EXPECT_EQ(gespeichert().schlusstext, std::string(150, 'z'));

    feld("combo", 0).listenindexsetzen(1);
    EXPECT_EQ(gespeichert().druckerart, 1);
    feld("Check", 0).klicken();
    EXPECT_EQ(gespeichert().realsperre, 1);
    feld("Check", 1).klicken();
    EXPECT_EQ(gespeichert().internetsperre, 1);
    feld("combo", 1).listenindexsetzen(36);
    // The list counts from 0 and the users from 1, so index 36 is user 37.
    EXPECT_EQ(gespeichert().startbenutzer, 37);
    EXPECT_EQ(feld("combo", 1).eintrag(36).substr(0, 22), "Mit User037 starten = ");

    const Einstellungssatz vorher = gespeichert();
    feld("SSCommand1").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(std::memcmp(einstellungssatzkodieren(vorher).data(), einstellungssatzkodieren(gespeichert()).data(),
                          einstellungssatzlaenge),
              0)
        << "closing only closes";
    seiteoeffnen(62);
    EXPECT_EQ(feld("combo", 1).listenindex(), 36);
    // The padding blanks of the stored letterhead do not come back into the text box.
    EXPECT_EQ(feld("Text", 4).text(), "Stadt Musterhausen");
}

}  // namespace
}  // namespace soldara
