// Special-rule buttons, the day-proration switch and the soldier box of the sheet.
#include "calc/rechenstand.h"
#include "hauptfensterprobe.h"

namespace soldara {
namespace {

// Drives the started main window through its controls and checks the global month, row and case
// values together with what the controls show. Both fixtures start the program in SetUp, after the
// base class has done its own. The tests then write the case header directly where they need a
// certain option, queue answers for expected messages, and click or hover.
class Blattknoepfe : public test::Hauptfensterprobe {
protected:
    void SetUp() override {
        Hauptfensterprobe::SetUp();
        starten();
    }
    Steuerelement& s(const char* name, int index = -1) { return hauptfenster().steuer(name, index); }
};

TEST_F(Blattknoepfe, SonderregelAusserhalbDesJanuarsStelltAufJanuarZurueck) {
    struct Fall {
        int zeile, option;
        const char* art;
    };
    // Row 43 appears twice because the wording follows the option as well as the row: 20 speaks of
    // a payout, 18 of a deduction.
    const Fall faelle[] = {{24, 0, "den Sachbezug"}, {43, 20, "die Auszahlung"}, {43, 18, "den Einbehalt"}};
    for (const Fall& f : faelle) {
        // Index 2 is March. It is chosen again in each round because the SR click leaves the sheet
        // in January.
        s("mon", 2).klicken();
        Fallkopf[static_cast<size_t>(f.zeile)] = static_cast<int16_t>(f.option);
        // Both answers are queued before the click, since the boxes open while it runs.
        skript().antworten(Antwort::ok, std::string("weil die Regel für ") + f.art);
        // The special-rules window is not part of this build: its notice comes instead.
        skript().antworten(Antwort::ok, "noch nicht gefahrlos");
        s("SR", f.zeile).klicken();
        EXPECT_EQ(monatsnummer, 1) << f.zeile;
        EXPECT_EQ(zeilenwahl, f.zeile);
        EXPECT_EQ(s("SR", f.zeile).hintergrundfarbe(), grundfarbe(14));
    }
}

TEST_F(Blattknoepfe, NichtKuerzenSchaltetUndRechnetNeu) {
    int16_t vorher = tageskuerzung;
    s("nichtkürzen").klicken();
    EXPECT_NE(tageskuerzung, vorher);
    // 1000 is shown as a dash and the other state as X; the second click must restore the exact
    // earlier value.
    EXPECT_EQ(s("nichtkürzen").beschriftung(), tageskuerzung == 1000 ? "-" : "X");
    s("nichtkürzen").klicken();
    EXPECT_EQ(tageskuerzung, vorher);
}

TEST_F(Blattknoepfe, ImJahresblattAendertNichtsDenFall) {
    // Index 12 comes after the twelve months and opens the year sheet, which monatsnummer holds as
    // 13.
    s("mon", 12).klicken();
    int16_t vorher = tageskuerzung;
    s("nichtkürzen").klicken();
    s("lst", 7).klicken();
    EXPECT_EQ(tageskuerzung, vorher);
    EXPECT_EQ(monatsnummer, 13);
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

class Zeilenerklaerung : public test::Hauptfensterprobe {
protected:
    void SetUp() override {
        Hauptfensterprobe::SetUp();
        starten();
    }
};

TEST_F(Zeilenerklaerung, TextNachZeileUndDienstverhaeltnis) {
    Fallkopf[4] = 25;
    z(3).mausbetreten();
    EXPECT_EQ(hauptfenster().steuer("Tip").beschriftung(),
              " a" + zeilennummertext(3) +
                  ". Beschäftigungsdienststelle. 1. Zeile der Auswahlbox editierbar nach Klick mit rechter Maustaste.");
    EXPECT_EQ(z(3).mauszeiger(), Mauszeiger::hand);
    z(52).mausbetreten();
    // Row 52 sits on line 39, and its explanation names the insurer's line 48.
    EXPECT_EQ(hauptfenster().steuer("Tip").beschriftung().substr(0, 6), " a" + zeilennummertext(52) + ". ");
    // A row without its own text repeats the explanation built last.
    Fallkopf[4] = 5;
    // Relies on the hover over row 52 just before: the line number is that of row 1, but the
    // sentence after it is the one built for row 52.
    z(1).mausbetreten();
    EXPECT_EQ(hauptfenster().steuer("Tip").beschriftung(),
              " a" + zeilennummertext(1) +
                  ". Bestimmt die Art des KV-Beitragssatz der Kasse in Zeile 48. A74 öffnet die Auswahl des Beitragssatzes.");
}

}  // namespace
}  // namespace soldara
