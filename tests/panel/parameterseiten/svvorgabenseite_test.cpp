// Page 63: the year's social-insurance figures as the page shows them, and what an Enter on a
// cell stores in the year's settings record.

#include <gtest/gtest.h>

#include <cstring>

#include "calc/jahreswerte.h"
#include "common/jahresvorgaben.h"
#include "panel/fallseitenprobe.h"
#include "platform/dialoge.h"
#include "storage/jahresvorgaben.h"
#include "storage/jahreswechsel.h"

namespace soldara {
namespace {

// Works the grid of page 63 for the year 2011 and compares its cells with the settings record in
// the year's file. SetUp selects the year before opening the page and clicks "Vorgabewerte", so
// each test starts from the same figures. eintippen then enters a value as a user would, and
// gespeichert decodes the record from disk, which shows whether the Enter was accepted or refused.
class Svvorgabenseite : public test::Fallseitenprobe {
protected:
    void SetUp() override {
        Fallseitenprobe::SetUp();
        if (arbeitsjahr != 2011) jahrwaehlen(2011);
        ASSERT_EQ(arbeitsjahr, 2011);
        seiteoeffnen(63);
        feld("SSCommand1").klicken();  // "Vorgabewerte"
    }
    Gitter& gitter() { return feld("MSFlexGrid1").gitter(); }
    // The year's record as the file holds it.
    static Jahresvorgaben gespeichert() {
        const std::string inhalt = test::dateiinhalt(benutzerpfad() / "soldara11.vee");
        std::array<std::byte, jahresvorgabenlaenge> roh{};
        // The first record belongs to the year after jahresvorgabenersterjahr, hence the extra 1.
        // If the file is too short, the buffer stays zeroed and zeros are decoded.
        const size_t anfang = static_cast<size_t>(arbeitsjahr - jahresvorgabenersterjahr - 1) * jahresvorgabenlaenge;
        if (inhalt.size() >= anfang + roh.size()) std::memcpy(roh.data(), inhalt.data() + anfang, roh.size());
        return jahresvorgabendekodieren(roh);
    }
    void eintippen(int zeile, int spalte, const std::string& text) {
        Steuerelement& g = feld("MSFlexGrid1");
        g.fokussetzen();
        gitter().zellewaehlen(zeile, spalte);
        // Delete empties the cell first, so the typed text replaces the old value instead of being
        // added to it.
        g.tastedruecken(taste::entf);
        g.tippen(text);
        g.tastedruecken(taste::eingabe);
    }
};

TEST_F(Svvorgabenseite, VorgabewerteDesJahres2011) {
    // Rates are shown with a decimal comma, ceilings with a leading blank and a decimal point; the
    // first three rows are headings.
    const char* erwartet[8][5] = {
        {" ", "B e i t r a g s s ä t z e   in %", "B e i t r a g s s ä t z e   in %", "Bemessungsgrenzen", "Bemessungsgrenzen"},
        {" ", "AG und AN ", "AN", "West", "Ost"},
        {"", "je zur Hälfte", "zusätzlich", "", ""},
        {"Krankenvers.", "bes.Tab.", "0,90", " 3712.5", " 3712.5"},
        {"Pflegevers.", "1,95", "0,25", " 3712.5", " 3712.5"},
        {"Rentenvers.", "19,90", "", " 5500", " 4800"},
        {"Arbeitsl.Vers.", "3,00", "", " 5500", " 4800"},
        {"Geringverd.", "     ---", "", " 400", " 400"}};
    for (int z = 0; z < 8; ++z)
        for (int s = 0; s < 5; ++s) EXPECT_EQ(gitter().textmatrix(z, s), erwartet[z][s]) << z << "/" << s;
    EXPECT_EQ(feld("zeile", 0).beschriftung(), "Vorgaben für die Sozialversicherung im Jahr 2011");
    EXPECT_EQ(feld("SSCommand6").beschriftung(), "Rechengrößen 2011");
    const Jahresvorgaben v = gespeichert();
    // The record keeps half of the shown rate: 19,90 is stored as 9.95.
    EXPECT_EQ(v.halbsaetze[1], Festkomma::ausdouble(9.95));
    // Ceilings are stored in cents, 3712.5 as 371250, in pairs with West at the even place and Ost
    // after it.
    EXPECT_EQ(v.grenzpaare[2 * grenzpaarkv], Festkomma::ausganzzahl(371250));
    EXPECT_FLOAT_EQ(v.kvzusatzsatz, 0.9f);
}

TEST_F(Svvorgabenseite, EnterSpeichertOderNenntDenBereich) {
    // Above the range and no number at all are said as the sheet says them; below the range and
    // more than two decimals name the range.
    struct Fall {
        int zeile, spalte;
        const char* text;
        bool angenommen;
        const char* meldung;
    };
    // The rows build on one another: 19,6 is accepted first, so the later refusal of 26 must leave
    // 19,6 standing.
    const Fall faelle[] = {
        {5, 1, "19,6", true, nullptr},          {4, 3, "3800,25", true, nullptr},
        {6, 4, "4800", true, nullptr},          {3, 2, "1,5", false, "zu groß"},
        {5, 1, "26", false, "zu groß"},         {7, 3, "399", false, "muss zwischen"},
        {4, 4, "12000", false, "zu groß"},      {6, 3, "5500,555", false, "muss zwischen"},
        {4, 1, ",", false, "Bitte geben Sie eine Zahl ein."},
    };
    for (const Fall& f : faelle) {
        const Jahresvorgaben vorher = gespeichert();
        // Queued before typing, since the message comes up during the Enter inside eintippen.
        if (!f.angenommen) dialogskript().antworten(Antwort::ok, f.meldung);
        eintippen(f.zeile, f.spalte, f.text);
        const Jahresvorgaben nachher = gespeichert();
        if (f.angenommen) {
            EXPECT_NE(gitter().zeile(), f.zeile) << f.text << ": the cursor moves on";
        } else {
            // Comparing the whole encoded record shows that a refused entry changed no other
            // figure either.
            EXPECT_EQ(std::memcmp(jahresvorgabenkodieren(vorher).data(), jahresvorgabenkodieren(nachher).data(), jahresvorgabenlaenge), 0)
                << f.text;
            EXPECT_EQ(gitter().zeile(), f.zeile) << f.text;
        }
    }
    const Jahresvorgaben v = gespeichert();
    // Half of the accepted 19,6.
    EXPECT_EQ(v.halbsaetze[1], Festkomma::ausdouble(9.8));
    EXPECT_EQ(v.grenzpaare[2 * grenzpaarpv], Festkomma::ausganzzahl(380025));
    EXPECT_EQ(gitter().textmatrix(5, 1), "19,60");
    EXPECT_EQ(gitter().textmatrix(4, 3), " 3800.25");
    EXPECT_FLOAT_EQ(kvzusatzsatz, 0.9f) << "an extra rate above 1 is refused";
    // An unchanged ceiling passes as it stands.
    const Jahresvorgaben vorher = gespeichert();
    // Enter without typing takes the cell's own text, so the displayed ceiling must pass its own
    // check and the cursor goes from row 5 to row 6.
    gitter().zellewaehlen(5, 3);
    feld("MSFlexGrid1").tastedruecken(taste::eingabe);
    EXPECT_EQ(gespeichert().grenzpaare, vorher.grenzpaare);
    EXPECT_EQ(gitter().zeile(), 6);
}

}  // namespace
}  // namespace soldara
