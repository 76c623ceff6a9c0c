// The pocket calculator: left to right, its history, and the transfer into a sheet line.
#include "hauptfensterprobe.h"
#include "mainwindow/rechenblatt.h"
#include "mainwindow/taschenrechner.h"

namespace soldara {
namespace {

// Keys as the user presses them: digits, "," "+" "-" "X" "/" "=" "%" "±".
void tippen(Taschenrechner& r, const std::string& tasten) {
    // The operator keys go by number: 0 divides, 1 adds, 2 multiplies, 3 subtracts and 4 is the
    // equals sign. A character without a branch here is passed over silently.
    for (char c : tasten) {
        if (c >= '0' && c <= '9') r.ziffer(c - '0');
        else if (c == ',') r.komma();
        else if (c == '/') r.operatortaste(0);
        else if (c == '+') r.operatortaste(1);
        else if (c == 'X') r.operatortaste(2);
        else if (c == '-') r.operatortaste(3);
        else if (c == '=') r.operatortaste(4);
        else if (c == '%') r.prozent();
    }
}

class Rechner : public test::Fensterprobe {};

TEST_F(Rechner, RechnetVonLinksNachRechtsMitVerlauf) {
    struct Fall {
        const char* tasten;
        const char* anzeige;
        const char* verlauf;
    };
    // There is no precedence: in 12+3X2= the X first settles 12 + 3 = 15, and the equals sign then
    // gives 15 x 2 = 30, not 18. A minus as the first key is a sign and leaves the history empty.
    // The percent key divides by 100 at once and is recorded as a division.
    const Fall faelle[] = {
        {"12+3X2=", "30", "\n12 + 3 = 15\n15 x 2 = 30"},
        {"-5", "-5,", ""},
        {"200%", "2", "\n200 / 100 = 2"},
        {"1,5+1,25=", "2,75", "\n1,5 + 1,25 = 2,75"},
    };
    for (const Fall& f : faelle) {
        // A new calculator for each case, since the history grows with each operation.
        Taschenrechner r;
        tippen(r, f.tasten);
        EXPECT_EQ(r.anzeige(), f.anzeige) << f.tasten;
        EXPECT_EQ(r.verlauf(), f.verlauf) << f.tasten;
    }
}

TEST_F(Rechner, DivisionDurchNullBehaeltDenErstenOperanden) {
    Taschenrechner r;
    // The answer must be queued before the keys are pressed, because the message comes up during
    // the equals key.
    skript().antworten(Antwort::ok, "Division durch Null ist nicht möglich");
    tippen(r, "7/0=");
    EXPECT_EQ(r.anzeige(), "7");
    EXPECT_EQ(r.verlauf(), "\n7 / 0 = 7");
}

class Rechnerimblatt : public test::Hauptfensterprobe {
protected:
    void SetUp() override {
        Hauptfensterprobe::SetUp();
        starten();
    }
    void druecken(const char* name, int index = -1) { hauptfenster().steuer(name, index).klicken(); }
};

TEST_F(Rechnerimblatt, UebertragInZeile7UndZeile1) {
    druecken("dem", 7);
    EXPECT_TRUE(hauptfenster().steuer("Calculator").sichtbar());
    EXPECT_EQ(hauptfenster().steuer("Calcübertrag").beschriftung(), "Übertrag in Zeile " + betragsnummertext(7));
    druecken("Number", 1);
    druecken("Number", 2);
    druecken("Decimal");
    druecken("Number", 5);
    EXPECT_EQ(hauptfenster().steuer("Readout").beschriftung(), "12,5");
    druecken("Calcübertrag");
    EXPECT_EQ(Eingabespalte[7], 1250);
    EXPECT_EQ(aenderungscode, 207);
    EXPECT_FALSE(hauptfenster().steuer("Calculator").sichtbar());

    druecken("dem", 1);
    druecken("Number", 3);
    druecken("Number", 7);
    druecken("Decimal");
    druecken("Number", 5);
    druecken("Calcübertrag");
    EXPECT_EQ(Eingabespalte[1], 3750000);
}

TEST_F(Rechnerimblatt, BerechneteZelleOeffnetKeinenRechnerUndZweiterKlickSetztZurueck) {
    druecken("dem", 20);  // the full-time gross is computed
    EXPECT_FALSE(hauptfenster().steuer("Calculator").sichtbar());
    druecken("dem", 15);
    druecken("Number", 4);
    // The second click on the same line drops the 4 just typed and leaves the calculator open with
    // an empty readout.
    druecken("dem", 15);
    EXPECT_TRUE(hauptfenster().steuer("Calculator").sichtbar());
    EXPECT_EQ(hauptfenster().steuer("Readout").beschriftung(), "0,");
    druecken("Calcend");
    EXPECT_FALSE(hauptfenster().steuer("Calculator").sichtbar());
    EXPECT_NE(hauptfenster().steuer("dem", 15).hintergrundfarbe(), grundfarbe(14));
}

}  // namespace
}  // namespace soldara
