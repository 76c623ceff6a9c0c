// The year overview in the assembled program: the view of monthly pay and employer cost read from
// the month records the program stored, browsing the cases, the month click onto the main window,
// and that none of it changes a file or the main window's case.

#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <cstdlib>
#include <string>

#include "falscheeingaben.h"
#include "calc/kvcode.h"
#include "calc/sozialversicherung.h"
#include "common/auswahllisten.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/tastenmaschine.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "overviews/jahresuebersicht.h"
#include "overviews/monatsgehaelter.h"
#include "platform/fenster.h"
#include "calc/monatsberechnung.h"
#include "calc/rechenstand.h"
#include "mainwindow/form1.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"
#include "storage/fallbestand.h"
#include "overviews/einstellungskontrolle.h"
#include "overviews/jahressichten.h"
#include "overviews/monatskurztexte.h"
#include "platform/zahlformat.h"
#include "printing/druckprobe.h"
#include "printing/seriendruck.h"
#include "programmfixture.h"
#include "storage/falldateien.h"

namespace soldara {
namespace {

// Drives the whole program through its year views and compares what the grid, the captions and the
// printouts show with the month records on disk. The cases are typed in through the main window
// first, which stores them; only then does a view have something to read, so faelleanlegen() comes
// before oeffnen(). All views opened here share the one form Form3, and the command code decides
// which of them it shows. The current case and month live in program-wide variables that the views
// must leave alone, so arbeitsstand() takes a copy of them to compare before and after. The tests
// on hand-built months call the table and text functions directly and need no stored case.
class Jahresansicht : public test::Programmtest {
protected:
    // Three cases that differ from month to month: pay scheme 10 with a step rise in July, a
    // half-time case from April, one with the levies U1 to U3 and a cost centre.
    void faelleanlegen() {
        // The lambda runs for each month of each case, so whatever it sets by month number becomes
        // a change within the year. Fallkopf is addressed by element number here, while the stored
        // record counts from zero: Fallkopf[27] set to 2 comes back as fallkopf[26] equal to 2.
        for (int fall = 1; fall <= 3; ++fall) {
            fallerfassen(fall, [fall](int monat) {
                Fallkopf[2] = 5;
                Fallkopf[4] = 10;
                Fallkopf[5] = static_cast<int16_t>(2 + fall);
                // The value is one below the step on screen: 3 shows as "Stufe 4" until June, 4 as
                // "Stufe 5" from July.
                Fallkopf[7] = static_cast<int16_t>(monat >= 7 ? 4 : 3);
                Fallkopf[33] = 35;
                Fallkopf[46] = 0;
                // Has to follow the options above, because the health insurance code is set from
                // what has been entered so far.
                kvcodesetzen();
                // Hours are kept times 100000, so this is 19.25 hours against the full 38.5, a
                // factor of 0.5.
                if (fall == 2 && monat >= 4) Eingabespalte[1] = 1925000;
                if (fall == 3) {
                    Fallkopf[27] = 2;
                    // -1 is the value for "liable to this levy". The expected figures and the "U1
                    // U2 U3 " heading test for exactly -1.
                    stammsatz.umlage1pflicht = -1;
                    stammsatz.umlage2pflicht = -1;
                    stammsatz.umlage3pflicht = -1;
                }
            });
        }
        reservesichern();  // case 3 was typed into the spare: a new one behind it, as leaving the panel appends
        fallwaehlen(4);    // the blank spare behind the last case
        // Leaves the main window on case 1, May. Several tests count on this starting point, for
        // example when they change an entry of May and then look for it in case 1.
        fallwaehlen(1);
        monatzeigen(5);
    }

    Formular& f3() { return formular("Form3"); }
    Gitter& gitter() { return f3().steuer("MSFlexGrid1").gitter(); }
    // Goes the way of a line icon: the code is put into the shared command variable first, because
    // zeileniconauswerten() takes no argument and reads it from there. 46 opens the employee view,
    // 47 the monthly pay, 48 the employer view and 49 the check of the settings.
    void oeffnen(int icon) {
        befehlscode = icon;
        zeileniconauswerten();
    }

    // What the main window works on: nothing of it may change by looking at another case.
    struct Arbeitsstand {
        int fall, monat;
        std::array<int16_t, 56> kopf;
        Spalte rechen, eingaben;
        Stammsatz stamm;
        // Member-wise comparison, so a single changed element of the header, of either column or
        // of the master record is enough to fail the test.
        bool operator==(const Arbeitsstand&) const = default;
    };
    // Returns copies of the program-wide variables. References would follow later changes, and the
    // comparison would then always hold.
    static Arbeitsstand arbeitsstand() {
        return {fallnummer, monatsnummer, Fallkopf, Rechenspalte, Eingabespalte, stammsatz};
    }
};

// The figures of one month as the stored record holds them, listed here field by field.
std::array<int64_t, 20> erwartet(const Monatssatz& s, const Stammsatz& st) {
    // Entries 1 to 10 are the pay columns, 11 to 19 the employer columns 1 to 9, so employer
    // column c is entry c + 10. Entries 0, 16 and 17 stay zero. The formulas are written out here
    // without the program's own table, so an error in that table cannot cancel itself out.
    auto z = [&](int n) -> int64_t { return s.zeilen[static_cast<size_t>(n)]; };
    auto b = [&](int k) -> int64_t { return s.arbeitgeberblock[static_cast<size_t>(k)]; };
    std::array<int64_t, 20> w{};
    w[1] = b(7) + b(8) + b(9) + b(10) + b(11);
    w[2] = b(12) + b(13) + b(14) + b(15);
    w[3] = b(16) + b(17) + b(18) + b(19);
    w[4] = z(22);
    w[5] = z(33) + z(35) + z(36);
    w[6] = z(37) + z(38) + z(39) + z(40) + z(41) + b(26) + b(27);
    w[7] = z(34);
    w[8] = z(42) + z(43) + z(44);
    w[9] = w[4] + w[5] + w[6] + w[7] + w[8];
    // Net pay is the gross in w[4] plus the columns after it. The plain addition works only
    // because deductions are stored with their sign, and the test checks the sum against the
    // payout in row 45.
    w[10] = (s.fallkopf[23] < 10 ? z(24) : 0) + (s.fallkopf[46] < 10 ? z(47) : 0);
    // Only kinds below 10 count as benefits in kind; from 10 on the amount belongs to another
    // column or to none. Each of the two rows is judged by its own kind.
    w[11] = z(22);
    w[12] = b(0) + b(1) + b(2) + b(3);
    w[13] = z(31) + z(5) + b(25);
    w[14] = b(4) + b(5) + b(6) + b(23) + z(32) + z(6);
    w[15] = w[11] + w[12] + w[13] + w[14];
    // The first two levies are stored amounts, while the third is computed from its base in block
    // entry 34. The stored record alone does not say whether it is due, so the master record
    // decides.
    w[18] = b(29) + b(30) + (st.umlage3pflicht == -1 ? insolvenzgeldumlageberechnen(s.arbeitgeberblock[34]) : 0);
    w[19] = w[15] + w[18];
    return w;
}

TEST_F(Jahresansicht, JedeZelleDerMonatsgehaelterAusDenGespeichertenFeldern) {
    faelleanlegen();
    for (int fall = 1; fall <= 3; ++fall) {
        fallwaehlen(fall);
        monatzeigen(2);
        oeffnen(47);
        ASSERT_TRUE(f3().sichtbar());
        EXPECT_EQ(f3().steuer("HScroll1").wert(), fall);
        Stammsatz st;
        {
            // The master record is read from the year file and not from the program-wide
            // stammsatz, so the expectation rests on what is stored. Cases are addressed from 1,
            // the same number the scroll bar shows.
            std::array<std::byte, stammsatzlaenge> roh{};
            jahresdatei.lesen(static_cast<size_t>(fall), roh);
            st = stammsatzdekodieren(roh);
        }
        std::array<int64_t, 20> jahr{};
        for (int m = 1; m <= 12; ++m) {
            const Monatssatz s = monatssatzvon(fall, m);
            const auto w = erwartet(s, st);
            for (int c = 1; c <= 10; ++c) {
                // The pay block starts with January in row 5 and ends with December in row 16; row
                // 18 is the year. The sums are gathered from the expected values, so the year line
                // is not checked against the grid's own cells.
                EXPECT_EQ(gitter().textmatrix(m + 4, c), eurotext(w[static_cast<size_t>(c)])) << fall << "/" << m << "/" << c;
                jahr[static_cast<size_t>(c)] += w[static_cast<size_t>(c)];
            }
            for (int c = 1; c <= 9; ++c) {
                if (c == 6 || c == 7) continue;  // no top-up and no employer-borne amounts in these cases
                // The employer block follows the same pattern further down: January in row 26,
                // December in row 37, the year in row 39.
                EXPECT_EQ(gitter().textmatrix(m + 25, c), eurotext(w[static_cast<size_t>(c + 10)])) << fall << "/" << m << "/AG" << c;
                jahr[static_cast<size_t>(c + 10)] += w[static_cast<size_t>(c + 10)];
            }
            EXPECT_EQ(gitter().textmatrix(m + 25, 10), trimmen(kostenstellennamen[static_cast<size_t>(s.fallkopf[26])]));
            if (fall == 1) {
                EXPECT_EQ(gitter().textmatrix(m + 25, 10), "Keine Kostenstelle");
            }
            // The net pay is the payout of the month.
            EXPECT_EQ(w[9], s.zeilen[45]) << fall << "/" << m;
        }
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(gitter().textmatrix(18, c), eurotext(jahr[static_cast<size_t>(c)])) << c;
        for (int c : {1, 2, 3, 4, 5, 8, 9}) EXPECT_EQ(gitter().textmatrix(39, c), eurotext(jahr[static_cast<size_t>(c + 10)])) << c;
        std::string umlagen;
        // Each levy adds its name with a trailing space, which is part of the expected heading.
        // Case 3 gives "U1 U2 U3 ", a case without levies the empty text.
        if (st.umlage1pflicht == -1) umlagen += "U1 ";
        if (st.umlage2pflicht == -1) umlagen += "U2 ";
        if (st.umlage3pflicht == -1) umlagen += "U3 ";
        EXPECT_EQ(gitter().textmatrix(23, 8), umlagen);
        if (fall == 3) {
            EXPECT_EQ(umlagen, "U1 U2 U3 ");
        }
        EXPECT_EQ(gitter().textmatrix(18, 0), "2011");
        EXPECT_EQ(gitter().textmatrix(5, 0), "Jan");
        f3().steuer("SSCommand1").klicken();
        EXPECT_FALSE(formulargeladen("Form3"));
    }
}

TEST_F(Jahresansicht, BlaetternUeberAlleFaelleUndSchliessenAendertNichts) {
    faelleanlegen();
    const int zeilenanzahl = fallanzahl;
    // Three typed cases and the blank spare. The count includes the spare, which is why browsing
    // has to stop one short of it.
    ASSERT_EQ(zeilenanzahl, 4);
    const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
    const Arbeitsstand stand = arbeitsstand();

    oeffnen(47);
    Steuerelement& lauf = f3().steuer("HScroll1");
    ASSERT_EQ(lauf.wert(), 1);
    // Right past the last case gives the first, left of the first the last; the spare never shows.
    for (int schritt = 0; schritt < 4; ++schritt) lauf.wertsetzen(lauf.wert() + 1);
    EXPECT_EQ(lauf.wert(), 2);  // 1 -> 2 -> 3 -> 1 -> 2
    EXPECT_EQ(uebersichtsfall, 2);
    // Two steps, so that the value 0 is reached from case 1, the way the left arrow would get
    // there.
    lauf.wertsetzen(1);
    lauf.wertsetzen(0);
    EXPECT_EQ(lauf.wert(), 3);
    EXPECT_EQ(uebersichtsfall, 3);
    // Row 26 is January of the employer block and column 10 its cost centre. Case 3 has cost
    // centre 2, so the grid really changed along with the scroll bar.
    EXPECT_EQ(gitter().textmatrix(26, 10), trimmen(kostenstellennamen[2]));
    // Numbers outside the list of names give an empty text instead of reading past its ends.
    EXPECT_EQ(kostenstellentext(121), "");
    EXPECT_EQ(kostenstellentext(-1), "");
    EXPECT_NE(f3().beschriftung().find(" (Monate einzeln) in EURO"), std::string::npos);
    // The main window still works on its own case: nothing of the shown one reached it.
    EXPECT_EQ(arbeitsstand(), stand);
    f3().steuer("SSCommand1").klicken();
    EXPECT_FALSE(formulargeladen("Form3"));
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(benutzer())), std::vector<std::string>{});
    EXPECT_EQ(arbeitsstand(), stand);

    // A later entry on the main window saves its own case, and only that.
    const std::string fall3 = monatsbytes(3, 5);
    Eingabespalte[1] = 1925000;
    aenderungscode = 0;
    // Computing the month also stores it, for the case and month the main window stands on: case
    // 1, May.
    monatberechnen();
    EXPECT_EQ(monatsbytes(3, 5), fall3);
    EXPECT_NE(monatssatzvon(1, 5).zeilen[1], 0);
    EXPECT_EQ(monatssatzvon(1, 5).zeilen[1], 1925000);
}

TEST_F(Jahresansicht, AkkumuliertSummiertAbJanuarUndZweimalUmschaltenKehrtZurueck) {
    faelleanlegen();
    oeffnen(47);
    // Keeps the texts of the whole pay block, headings included, as the reference for the way
    // back. The sizes cover rows 0 to 18 and columns 0 to 10.
    std::array<std::array<std::string, 11>, 19> einzeln{};
    for (int z = 0; z <= 18; ++z)
        for (int c = 0; c <= 10; ++c) einzeln[static_cast<size_t>(z)][static_cast<size_t>(c)] = gitter().textmatrix(z, c);
    Steuerelement& modus = f3().steuer("SSCommand4");
    // The button names the mode a click leads to, while the form's caption names the mode shown.
    // The two texts are therefore opposite at any time.
    EXPECT_EQ(modus.beschriftung(), "akkumuliert");
    modus.klicken();
    EXPECT_EQ(modus.beschriftung(), "Monate einzeln");
    EXPECT_NE(f3().beschriftung().find(" (akkumuliert) in EURO"), std::string::npos);
    // Month m holds the sum of months 1 to m. Gross pay stands both in pay column 4 and in
    // employer column 1, so one sum checks both blocks.
    for (int m = 1; m <= 12; ++m) {
        int64_t brutto = 0;
        for (int k = 1; k <= m; ++k) brutto += monatssatzvon(1, k).zeilen[22];
        EXPECT_EQ(gitter().textmatrix(m + 4, 4), eurotext(brutto)) << m;
        EXPECT_EQ(gitter().textmatrix(m + 25, 1), eurotext(brutto)) << m;
    }
    // December accumulated is the year, and the year line is the same in both modes.
    EXPECT_EQ(gitter().textmatrix(16, 9), gitter().textmatrix(18, 9));
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(gitter().textmatrix(18, c), einzeln[18][static_cast<size_t>(c)]);
    // The second click must bring back the single months from the records. Rebuilding from the
    // accumulated figures would show in this comparison.
    modus.klicken();
    for (int z = 0; z <= 18; ++z)
        for (int c = 0; c <= 10; ++c)
            EXPECT_EQ(gitter().textmatrix(z, c), einzeln[static_cast<size_t>(z)][static_cast<size_t>(c)]) << z << "/" << c;
}

TEST_F(Jahresansicht, MonatsklickZeigtDenFallUndMonatImHauptfenster) {
    faelleanlegen();
    struct Klick {
        int zeile;
        bool oeffnet;
        int monat;
    };
    // Rows 4 and 20 are a heading and the gap between the blocks and open nothing. Row 7 is March
    // of the pay block (7 - 4), row 26 January (26 - 25) and row 37 December (37 - 25) of the
    // employer block.
    constexpr Klick klicks[] = {{4, false, 0}, {20, false, 0}, {26, true, 1}, {7, true, 3}, {37, true, 12}};
    for (const Klick& k : klicks) {
        fallwaehlen(1);
        monatzeigen(5);
        oeffnen(47);
        // The view shows case 2 while the main window stays on case 1, so a click that opened the
        // main window's own case would be caught.
        f3().steuer("HScroll1").wertsetzen(2);
        gitter().zellewaehlen(k.zeile, 3);
        f3().steuer("MSFlexGrid1").ausloesen(&Ereignisse::klick);
        EXPECT_EQ(formulargeladen("Form3"), !k.oeffnet) << k.zeile;
        if (k.oeffnet) {
            EXPECT_EQ(fallnummer, 2) << k.zeile;
            EXPECT_EQ(monatsnummer, k.monat) << k.zeile;
            // The month is kept a second time in the header, counted from zero, and has to move
            // together with monatsnummer.
            EXPECT_EQ(Fallkopf[20], k.monat - 1);
            EXPECT_EQ(static_cast<int>(form1().steuer("tdbnumber1").wert()), 2);
            // The month on screen is case 2's as stored.
            EXPECT_EQ(Rechenspalte[22], monatssatzvon(2, k.monat).zeilen[22]);
        } else {
            EXPECT_EQ(fallnummer, 1);
            EXPECT_EQ(monatsnummer, 5);
            // A click that opens nothing leaves the form loaded. It is unloaded here so that the
            // next round starts with a freshly opened view.
            f3().entladen();
        }
    }
}

TEST_F(Jahresansicht, EscapeSchliesstUndSetztDieTastenzurueck) {
    faelleanlegen();
    oeffnen(47);
    ASSERT_TRUE(formulargeladen("Form3"));
    f3().tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("Form3"));
    // Closing by key has to clear the window code as well as the typed-key display; a code left
    // over would still name a window that is gone.
    EXPECT_EQ(fensterkennung, 0);
    EXPECT_EQ(form1().steuer("Tastenstand").beschriftung(), "");
}

TEST_F(Jahresansicht, TeilzeitrechnerDesGezeigtenMonats) {
    faelleanlegen();
    befehlscode = 20;  // the part-time calculator of the shown month
    zeileniconauswerten();
    ASSERT_TRUE(formulargeladen("Form3"));
    // The calculator uses the same form as the year views, so a loaded Form3 proves little. The
    // window code and the 54 rows tell which content it got.
    EXPECT_EQ(fensterkennung, 9);
    EXPECT_EQ(gitter().zeilen(), 54);
}

// Kinds of the benefits in kind and the special-rule codes, the top-up option, the levies: a
// month built by hand where the program's own cases do not reach.
TEST(Monatsgehaeltertabelle, SachbezuegeUmlagenUndAufstockung) {
    Uebersichtsdaten d;
    d.fall = 1;
    d.stamm.sonderregelcodes = {"000001", "000001", "000001", "000000", "00000 "};
    d.stamm.umlage3pflicht = -1;
    // The rate is program-wide, so it is kept here and put back at the end; otherwise tests that
    // run later would compute with 410.
    const Festkomma satz = insolvenzumlagesatz;
    // 410 is 0.41 percent: a base of 301219 gives 1234.998 cents, rounded to 1235, that is 12,35.
    insolvenzumlagesatz = Festkomma::ausganzzahl(410);
    struct Fall {
        int art24, art47, option34;
        int64_t sach, ag6, ag7, ag8;  // pay column 10, employer columns 6 to 8 (levy 12,35 in column 8)
    };
    // In the last row kind 12 sends its 10000 to the levies, and kind 2 counts its 20000 both as
    // in kind and as employer-borne, together with the 3000. Options 8 and 10 put the 5000 into
    // employer column 6; options 1 and 11 do not.
    constexpr Fall faelle[] = {
        {3, 14, 1, 10000, 0, 10000 + 3000, 1235},       // kind 3, code "1": in kind and employer-borne
        {11, 12, 8, 0, 5000, 3000, 1235 + 10000 + 20000},  // kind 11 and 12 (code "1"): levies, not in kind
        {14, 15, 11, 0, 0, 3000, 1235},                  // 14 and 15: neither; option 11 is child benefit
        {12, 2, 10, 20000, 5000, 20000 + 3000, 1235 + 10000},
    };
    for (const Fall& f : faelle) {
        Monatssatz& m = d.monate[0];
        // Clears the month first, so no amount of the previous round stays behind. The other
        // eleven months stay empty throughout.
        m = {};
        m.fallkopf[23] = static_cast<int16_t>(f.art24);
        m.fallkopf[46] = static_cast<int16_t>(f.art47);
        m.fallkopf[33] = static_cast<int16_t>(f.option34);
        m.zeilen[24] = 10000;
        m.zeilen[47] = 20000;
        m.zeilen[34] = 5000;
        m.zeilen[42] = 3000;  // code "1": employer-borne
        m.zeilen[43] = 700;   // code "0": not
        m.arbeitgeberblock[34] = 301219;
        const Monatsgehaeltertabelle t = monatsgehaeltertabellefuellen(d, false);
        EXPECT_EQ(t.wert(1, 10), f.sach) << f.art24 << "/" << f.art47;
        // The employee's pay column 7 takes the 5000 under every option of the table. Only the
        // employer side distinguishes between them.
        EXPECT_EQ(t.wert(1, 7), 5000);
        EXPECT_EQ(t.wert(1, 16), f.ag6) << f.option34;
        EXPECT_EQ(t.wert(1, 17), f.ag7) << f.art24 << "/" << f.art47;
        EXPECT_EQ(t.wert(1, 18), f.ag8) << f.art24 << "/" << f.art47;
        EXPECT_EQ(t.wert(1, 19), t.wert(1, 15) + f.ag6 + f.ag7 + f.ag8);
        // Row 13 of the table is the year. With January the only filled month it has to equal
        // January.
        EXPECT_EQ(t.wert(13, 18), f.ag8);
    }
    d.stamm.umlage3pflicht = 0;
    // The month still holds the base 301219 from the last round. The zero therefore comes from the
    // missing liability and not from a missing base.
    EXPECT_EQ(insolvenzumlagedesmonats(d, 1), 0);
    insolvenzumlagesatz = satz;
}

TEST(Monatsgehaeltertabelle, Klickzellen) {
    struct Fall {
        int ansicht, zeile, spalte, index;
    };
    // The result counts months from 0, with 12 for the whole year and -1 for a cell that opens
    // nothing. View 39 goes by the row, 26 - 26 = 0 and 16 - 5 = 11, and has no click on its year
    // line. Views 40 and 41 go by column - 1, view 42 by column - 2. View 45 opens nothing.
    constexpr Fall faelle[] = {{39, 4, 3, -1}, {39, 20, 1, -1}, {39, 26, 5, 0}, {39, 16, 0, 11}, {39, 39, 2, -1},
                               {40, 3, 13, 12}, {41, 9, 1, 0}, {42, 4, 2, 0}, {42, 4, 14, 12}, {45, 6, 3, -1}};
    for (const Fall& f : faelle) EXPECT_EQ(monatsindexausklick(f.ansicht, f.zeile, f.spalte), f.index) << f.ansicht << "/" << f.zeile;
}

TEST_F(Jahresansicht, ArbeitnehmersichtAusDenGespeichertenFeldern) {
    faelleanlegen();
    fallwaehlen(3);
    monatzeigen(2);
    oeffnen(46);
    ASSERT_TRUE(f3().sichtbar());
    // rfind with position 0 only tests the beginning, so the caption may go on after "EURO".
    EXPECT_EQ(f3().beschriftung().rfind("Personalfall 3    - Monatsgehälter 2011 (Monate einzeln) in EURO", 0), 0u) << f3().beschriftung();
    EXPECT_EQ(f3().steuer("SSCommand4").beschriftung(), "akkumuliert");
    EXPECT_TRUE(f3().steuer("SSCommand7").sichtbar());
    // Indexed by grid row, hence 43 entries for rows up to 42; rows that are not checked stay
    // unused.
    std::array<int64_t, 43> jahr{};
    for (int m = 1; m <= 12; ++m) {
        const Monatssatz s = monatssatzvon(3, m);
        struct Zelle {
            int zeile;
            int64_t wert;
        };
        // In this view the months are columns and the items rows. Row 25 shows stored row 33 less
        // the first flat-rate tax, so it matches no single stored field.
        const Zelle zellen[] = {{1, s.monatsbetraege[0]}, {5, s.monatsbetraege[4]}, {15, s.zeilen[22]},
                                {17, s.zeilen[23]},       {19, s.zeilen[27]},       {20, s.zeilen[29]},
                                {21, s.zeilen[28]},       {22, s.zeilen[30]},       {25, s.zeilen[33] - s.pauschalsteuern[0]},
                                {31, s.zeilen[37]},       {34, s.zeilen[40]},       {36, s.zeilen[26]},
                                {37, s.zeilen[34]},       {42, s.zeilen[45]}};
        for (const Zelle& z : zellen) {
            EXPECT_EQ(gitter().textmatrix(z.zeile, m), eurotext(z.wert)) << m << "/" << z.zeile;
            jahr[static_cast<size_t>(z.zeile)] += z.wert;
        }
        EXPECT_EQ(gitter().textmatrix(24, m), zahlformatieren(static_cast<float>(kvcodesatz(s.fallkopf[36]).alsdouble()), "###,##0.00"));
        // The short text comes as an optional. It is dereferenced directly, which needs a tax
        // class with a known text in each month.
        EXPECT_EQ(gitter().textmatrix(18, m), *steuerklassekuerzen(s.fallkopf[49], s.fallkopf[32])) << m;
    }
    for (int z : {1, 5, 15, 17, 19, 20, 21, 22, 25, 31, 34, 36, 37, 42})
        EXPECT_EQ(gitter().textmatrix(z, 13), eurotext(jahr[static_cast<size_t>(z)])) << z;
    // A fund name and a rate cannot be added up, so the year column has no name and 0,00 as the
    // rate. The employer view treats its rate differently and keeps December's.
    EXPECT_EQ(gitter().textmatrix(23, 13), "");
    EXPECT_EQ(gitter().textmatrix(24, 13), "0,00");
    EXPECT_EQ(gitter().textmatrix(0, 13), "2011");
    EXPECT_EQ(gitter().textmatrix(18, 0), "Steuerklasse");

    // Part B: the personal settings, the step rising in July.
    f3().steuer("SSCommand7").klicken();
    EXPECT_EQ(f3().steuer("SSCommand7").beschriftung(), "Mittelteil B");
    EXPECT_EQ(gitter().textmatrix(17, 0), "Entg.Gruppe");
    // Case 3 has the group value 5, which in scheme 10 reads "EG. 10"; the number shown is not the
    // stored one.
    EXPECT_EQ(gitter().textmatrix(17, 1), "EG. 10");
    EXPECT_EQ(gitter().textmatrix(18, 6), "Stufe 4");
    EXPECT_EQ(gitter().textmatrix(18, 7), "Stufe 5");
    EXPECT_EQ(gitter().textmatrix(21, 0), "Sachbezug Zeile 26");
    EXPECT_EQ(gitter().textmatrix(22, 1), "38,5/38,5");
    // The name is cut to its first 20 characters, the beginning being the part that is kept.
    EXPECT_EQ(gitter().textmatrix(24, 1), zeichenanfang(trimmen(kostenstellennamen[2]), 20));
    // The mode switch rebuilds with part B kept; accumulated December is the year.
    f3().steuer("SSCommand4").klicken();
    EXPECT_EQ(gitter().textmatrix(17, 0), "Entg.Gruppe");
    for (int z : {1, 15, 25, 42}) EXPECT_EQ(gitter().textmatrix(z, 12), gitter().textmatrix(z, 13)) << z;
    // Column 13 opens the year.
    gitter().zellewaehlen(10, 13);
    f3().steuer("MSFlexGrid1").ausloesen(&Ereignisse::klick);
    EXPECT_FALSE(formulargeladen("Form3"));
    EXPECT_EQ(fallnummer, 3);
    EXPECT_EQ(monatsnummer, 13);
}

// The rows of the fund and the cost centre name the case's own: a fund by its name, a case with
// no fund or no cost centre by "keine", not by the first or last words of the list entry that
// stands for none ("KV-Beitragssatz lt.Eing.", "Keine Kostenstelle").
TEST_F(Jahresansicht, KrankenkasseUndKostenstelleNennenDieDesFalls) {
    faelleanlegen();
    // A case whose health contribution is typed: the fund's list entry 35 stands for no fund.
    fallerfassen(4, [](int) { test::optionwaehlen(46, 35); });
    struct Fall {
        int fall;
        std::string kasse, kostenstelle;
    };
    const Fall faelle[] = {{1, zeichenanfang(trimmen(auswahleintrag(46, 0)), 10), "keine"}, {4, "keine", "keine"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        fallwaehlen(f.fall);
        monatzeigen(2);
        oeffnen(46);
        ASSERT_TRUE(f3().sichtbar());
        // Rows 23 and 24 change their meaning with the middle part. The second round finds the
        // fund here again although the first one ended in part B, so each opening starts with part
        // A.
        EXPECT_EQ(gitter().textmatrix(23, 0), "Krankenkasse");
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(gitter().textmatrix(23, m), f.kasse) << m;
        f3().steuer("SSCommand7").klicken();
        EXPECT_EQ(gitter().textmatrix(24, 0), "Kostenstelle");
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(gitter().textmatrix(24, m), f.kostenstelle) << m;
        f3().tastedruecken(taste::escape);
    }
}

// Pay by agreement in the sliding zone with its health contribution charged: part B named the
// agreed pay "EG. 15", the absent family allowance "lt.Eing." and the cost centre cut from the
// left ("stenstelle 1"); part A showed the rate 0,00 in every month although the fund's rate was
// charged on the reduced base.
TEST_F(Jahresansicht, VerguetungNachVereinbarungInDerGleitzone) {
    // The names are loaded before one is replaced, so that a load cannot overwrite the
    // replacement.
    kostenstellennamenladen();
    kostenstellennamen[1] = "Kostenstelle 1";  // as named in the folder's texts
    fallerfassen(1, [](int) {
        test::optionwaehlen(4, 25);
        Fallkopf[33] = 35;
        test::optionwaehlen(27, 1);
        test::optionwaehlen(52, 2);
        kvcodesetzen();  // the row's box sets the code from the kind as the month is computed
        // 600,00 of agreed pay, low enough for the reduced contribution base. The two assertions
        // below make sure the case really got there, since the rate check means nothing otherwise.
        Eingabespalte[7] = 60000;
    });
    fallwaehlen(1);
    monatzeigen(3);
    ASSERT_EQ(Fallkopf[37], kvcodegleitzone);
    ASSERT_NE(monatssatzvon(1, 3).zeilen[37], 0);  // the contribution is charged
    oeffnen(46);
    ASSERT_TRUE(f3().sichtbar());
    EXPECT_EQ(gitter().textmatrix(24, 0), "KV-Beitragssatz");
    for (int m = 1; m <= 12; ++m) {
        // The rate comes from the fund's table by month and fund, held there times 100. The fund
        // is read from the main window, which still stands on case 1.
        const float satz = static_cast<float>((kvsatztabelle[0][static_cast<size_t>(m - 1)][static_cast<size_t>(Fallkopf[46])] / 100).alsdouble());
        // Guards the comparison below: with an unfilled table both sides would read 0,00 and the
        // test would pass without checking anything.
        ASSERT_GT(satz, 10.0f);
        EXPECT_EQ(gitter().textmatrix(24, m), zahlformatieren(satz, "###,##0.00")) << m;
    }
    f3().steuer("SSCommand7").klicken();
    const std::pair<int, std::string> zeilen[] = {
        {17, "Vergütung"}, {19, "Familienzuschlag"}, {24, "Kostenstelle"}};
    for (const auto& [zeile, kopf] : zeilen) EXPECT_EQ(gitter().textmatrix(zeile, 0), kopf);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(gitter().textmatrix(17, m), "Vereinb. 1") << m;
        EXPECT_EQ(gitter().textmatrix(19, m), "ohne") << m;
        EXPECT_EQ(gitter().textmatrix(24, m), "Kostenstelle 1") << m;
    }
}

TEST_F(Jahresansicht, ArbeitgebersichtSummiertNebenUndGesamtkosten) {
    faelleanlegen();
    fallwaehlen(3);
    monatzeigen(4);
    const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
    oeffnen(48);
    ASSERT_TRUE(f3().sichtbar());
    EXPECT_NE(f3().beschriftung().find("A R B E I T G E B E R A U F W A N D   2011 (Monate einzeln) in EURO"), std::string::npos);
    int64_t gesamtjahr = 0;
    for (int m = 1; m <= 12; ++m) {
        const Monatssatz s = monatssatzvon(3, m);
        const auto& b = s.arbeitgeberblock;
        const int64_t u3 = insolvenzgeldumlageberechnen(b[34]);
        // The same parts as w[12] to w[14] in erwartet(), in another order. The total adds gross
        // pay and the three levies; the third needs no condition here, because case 3 is liable to
        // it.
        const int64_t neben = b[0] + b[1] + b[2] + b[3] + s.zeilen[31] + s.zeilen[32] + b[23] + s.zeilen[6] + s.zeilen[5] +
                              b[4] + b[5] + b[6] + b[25];
        const int64_t gesamt = s.zeilen[22] + neben + b[29] + b[30] + u3;
        EXPECT_EQ(gitter().textmatrix(1, m), eurotext(b[7])) << m;
        EXPECT_EQ(gitter().textmatrix(15, m), eurotext(s.zeilen[22])) << m;
        EXPECT_EQ(gitter().textmatrix(38, m), eurotext(neben)) << m;
        EXPECT_EQ(gitter().textmatrix(42, m), eurotext(b[29])) << m;
        EXPECT_EQ(gitter().textmatrix(44, m), eurotext(u3)) << m;
        EXPECT_EQ(gitter().textmatrix(46, m), eurotext(gesamt)) << m;
        EXPECT_EQ(gitter().textmatrix(35, m), "0,00");
        gesamtjahr += gesamt;
    }
    EXPECT_GT(gesamtjahr, 0);
    EXPECT_EQ(gitter().textmatrix(46, 13), eurotext(gesamtjahr));
    // The year column keeps December's rate.
    EXPECT_EQ(gitter().textmatrix(24, 13), gitter().textmatrix(24, 12));
    // Browsing, changing the part, changing the mode and closing are done only for their side
    // effects: the folder has to be the same afterwards.
    for (int fall : {1, 2, 3}) f3().steuer("HScroll1").wertsetzen(fall);
    f3().steuer("SSCommand7").klicken();
    f3().steuer("SSCommand4").klicken();
    f3().steuer("SSCommand1").klicken();
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(benutzer())), std::vector<std::string>{});
}

TEST(Kurztexte, Formatierer) {
    struct Gruppe {
        int schema, gruppe, land, jahr, monat;
        const char* text;
    };
    // The date rows check both sides of a change. Scheme 14, group 3 is "EG. 12" in October 2009
    // and "EG S15" from November; January 2010 shows that year and month must be compared
    // together, since month 1 alone is less than 11. Trailing spaces and the differing "F4a" and
    // "F 4a" are part of the texts.
    constexpr Gruppe gruppen[] = {
        {0, 4, 5, 2010, 3, "A 7"},       {0, 4, 5, 2009, 2, "A 6e"},    {0, 4, 1, 2011, 6, "A 6e"},
        {14, 3, 1, 2009, 10, "EG. 12"},  {14, 3, 1, 2009, 11, "EG S15"}, {14, 3, 1, 2010, 1, "EG S15"},
        {10, 17, 1, 2011, 1, "a.t. "},   {11, 15, 1, 2011, 1, "a.t."},   {34, 6, 1, 2011, 1, "LGr.F4a"},
        {35, 6, 1, 2011, 1, "LGr.F 4a"}, {5, 7, 1, 2011, 1, "Anw."},     {5, 1, 1, 2011, 1, "Anw. m.D."},
        {15, 4, 1, 2011, 1, "Ä 1"},      {28, 9, 1, 2011, 1, "B/L Vb gD"}, {30, 7, 1, 2011, 1, "VKA Vb gD"},
        {0, 12, 5, 2011, 1, "A 12a"},    {0, -1, 1, 2011, 1, "A"},
    };
    for (const Gruppe& g : gruppen) EXPECT_EQ(gruppekuerzen(g.schema, g.gruppe, g.land, g.jahr, g.monat), g.text) << g.schema << "/" << g.gruppe;
    // A group the scheme does not have gives no value, which callers can tell apart from an empty
    // text.
    EXPECT_EQ(gruppekuerzen(15, 21, 1, 2011, 1), std::nullopt);
    // The numbers follow the order of the list and not the grade: 7 is "A 10" but 8 is "A 9", so
    // no formula can replace the table.
    for (auto [g, text] : {std::pair{0, "A 3"}, {7, "A 10"}, {8, "A 9"}, {11, "A 12"}, {12, "A 12a"}, {13, "A 13"}, {-1, "A"}})
        EXPECT_EQ(besoldungsgruppekuerzen(g), text) << g;
    EXPECT_EQ(steuerklassekuerzen(2, 1), "III / .5");
    // The child allowance goes in halves, 0 for none, 1 for .5 and 2 for 1. The value 9 reads like
    // 1.
    EXPECT_EQ(steuerklassekuerzen(2, 9), "III / .5");
    EXPECT_EQ(steuerklassekuerzen(0, 2), "I / 1");
    EXPECT_EQ(steuerklassekuerzen(0, 0), "I / 0");
    EXPECT_EQ(familienstandkuerzen(33, 2), "SZ 2 Ki");
    EXPECT_EQ(tagekuerzen(0, 3100000, 2000000), "20/31");
    EXPECT_EQ(tagekuerzen(0, 3100000, 1550000), "15,5/31");
    // 15 of 31 days is 0.48387, cut and not rounded to three places.
    EXPECT_EQ(tagekuerzen(1, 3100000, 1500000), " .483");
    EXPECT_EQ(tagekuerzen(7, 3100000, 1500000), std::nullopt);
    EXPECT_EQ(teilzeitkuerzen(0, 3850000, 1925000), "19,25/38,5");
    EXPECT_EQ(teilzeitkuerzen(0, 3850000, 3850000), "38,5/38,5");
    // 30 of 38.5 hours is 77.92207 percent, cut to four places, with the closing zero dropped.
    // 66,6666 below shows the cut, as rounding would end in 7.
    EXPECT_EQ(teilzeitkuerzen(2, 3850000, 3000000), "77,922%");
    EXPECT_EQ(teilzeitkuerzen(2, 300000, 200000), "66,6666%");
    EXPECT_EQ(teilzeitkuerzen(2, 200000, 100000), "50%");
    // The full-time hours are zero here, so this must return before it divides.
    EXPECT_EQ(teilzeitkuerzen(3, 0, 100000), "0%");
    EXPECT_EQ(teilzeitkuerzen(4, 200000, 100000), std::nullopt);
    for (auto [code, satz] : {std::pair{0, 16.1f}, {19, 17.0f}, {20, 11.0f}, {121, 16.0f}, {122, 10.0f}, {126, 13.0f}, {124, 0.0f}})
        EXPECT_FLOAT_EQ(*kvsatzermitteln(10, code, 2011, 1), satz) << code;
    // No value means there is no rule for the code. That is not the same as code 124 above, which
    // has a rule with the rate 0.
    EXPECT_EQ(kvsatzermitteln(10, 130, 2011, 1), std::nullopt);
    EXPECT_FLOAT_EQ(*kvsatzermitteln(26, 40, 2006, 3), 11.0f);
    EXPECT_FLOAT_EQ(*kvsatzermitteln(26, 40, 2011, 3), 13.0f);
    EXPECT_EQ(kassekuerzen(36), "");

    // Within a year a month without a rule repeats the one before; January then stays empty.
    std::array<Monatssatz, 12> monate{};
    for (size_t m = 0; m < 12; ++m) {
        monate[m].fallkopf[20] = static_cast<int16_t>(m >= 6 ? 0 : 4);  // element 21: kind 4 until June
        monate[m].zeilen[0] = 3850000;
        monate[m].zeilen[1] = 1925000;
        monate[m].fallkopf[36] = static_cast<int16_t>(m == 8 ? 130 : 40);  // element 37
        monate[m].fallkopf[3] = 10;
    }
    // The result is addressed by month number from 1, the records from 0. Code 130 in record 8 is
    // September, which therefore repeats August's rate. January to June have no working-time text,
    // and with nothing before January to repeat they stay empty until July.
    const auto t = monatskurztextebilden(monate, 2011);
    EXPECT_EQ(t[1].arbeitszeit, "");
    EXPECT_EQ(t[7].arbeitszeit, "19,25/38,5");
    EXPECT_FLOAT_EQ(t[9].kvsatz, t[8].kvsatz);
}

// The icons of the last area stand on its lines 47 to 51 in order, each on the line its hint
// names: the employer's year view (icon 48) had no place on the sheet, so neither a click nor the
// typed "I50" reached it, while 46 and 47 opened their views.
TEST_F(Jahresansicht, ZeileniconDerArbeitgebersichtOeffnetSieVomBlatt) {
    Formular& h = formular("form1");
    for (int icon = 45; icon <= 49; ++icon) {
        Steuerelement& knopf = h.steuer("extra", icon);
        ASSERT_TRUE(knopf.tatsaechlichsichtbar()) << icon;
        // The line is found by its visible number, icon + 2. Position alone is not enough: top
        // edges count from the container, so icon and number must also share the same one.
        bool aufzeile = false;
        for (int zeile = 0; zeile <= 53; ++zeile)
            if (Steuerelement* nummer = h.suchen("com", zeile); nummer && nummer->tatsaechlichsichtbar() &&
                                                                nummer->beschriftung() == std::to_string(icon + 2))
                aufzeile = nummer->behaelter() == knopf.behaelter() && nummer->oben() == knopf.oben();
        EXPECT_TRUE(aufzeile) << "Icon " << icon << " nicht auf Zeile " << icon + 2;
    }
    h.steuer("extra", 48).klicken();
    ASSERT_TRUE(formulargeladen("Form3"));
    EXPECT_TRUE(f3().sichtbar());
    EXPECT_EQ(seitencode, 41);
    f3().entladen();
    // Typed commands use the line number and not the icon number, so I50 is icon 48. The form was
    // unloaded before, so the view found below was opened by the keys.
    for (char c : std::string("I50")) h.tastedruecken(c);
    ASSERT_TRUE(formulargeladen("Form3"));
    EXPECT_EQ(seitencode, 41);
}

TEST_F(Jahresansicht, EinstellungskontrolleMarkiertDieStufeAbJuli) {
    faelleanlegen();
    fallwaehlen(2);
    monatzeigen(1);
    const Arbeitsstand stand = arbeitsstand();
    oeffnen(49);
    ASSERT_TRUE(f3().sichtbar());
    EXPECT_EQ(f3().beschriftung(), "Personalfall 2    -   Kontrolle der Einstellungen  2011");
    // There is no second middle part and no accumulated mode in this view, so their buttons must
    // not be offered.
    for (int n : {2, 4, 6, 7}) EXPECT_FALSE(f3().steuer("SSCommand" + std::to_string(n)).sichtbar()) << n;
    EXPECT_EQ(gitter().textmatrix(6, 1), "Stufe");
    for (int m = 1; m <= 12; ++m) {
        // Month m stands in column m + 1. The mark belongs to the first month with the new value
        // only, so July is marked and August, equal to July, is not. January has no month before
        // it and stays plain.
        const bool gelb = gitter().zellhintergrund(6, m + 1) == rgbfarbe(255, 255, 0);
        EXPECT_EQ(gelb, m == 7) << m;
        EXPECT_EQ(gitter().zellunterstrichen(6, m + 1) == 1, m == 7) << m;
    }
    EXPECT_EQ(gitter().textmatrix(6, 7), "4");
    EXPECT_EQ(gitter().textmatrix(6, 8), "5");
    // Half time from April: the factor changes there.
    EXPECT_EQ(gitter().textmatrix(24, 4), "1,00000");
    // 1925000 of 3850000 gives 0.5, from April in column 5 on.
    EXPECT_EQ(gitter().textmatrix(24, 5), "0,50000");
    EXPECT_EQ(gitter().zellhintergrund(24, 5), rgbfarbe(255, 255, 0));
    EXPECT_EQ(gitter().textmatrix(25, 2), "1,00000");
    EXPECT_EQ(arbeitsstand(), stand);
    // A click in column c opens month c - 2.
    gitter().zellewaehlen(10, 5);
    f3().steuer("MSFlexGrid1").ausloesen(&Ereignisse::klick);
    EXPECT_EQ(fallnummer, 2);
    EXPECT_EQ(monatsnummer, 4);
}

// The marking rules on months built by hand: an option changed from 5 to 12 with the same amount
// is underlined on white; 12 in two months with a changed amount is yellow without underline.
TEST(Einstellungskontrolle, BetragHinterUnveraenderterOption) {
    // Empties the register of forms so that the small form made for this test stands alone; the
    // same call at the end removes it again.
    formularezuruecksetzen();
    formularanmelden("Probe", [](Formular& f) { f.anlegen(Steuerart::gitter, "g"); });
    Gitter& g = formular("Probe").steuer("g").gitter();
    Uebersichtsdaten d;
    for (size_t m = 0; m < 12; ++m) {
        Monatssatz& s = d.monate[m];
        s.fallkopf[7] = static_cast<int16_t>(m < 3 ? 4 : 11);  // element 8: shown 5, then 12 from April
        s.zeilen[8] = m < 5 ? 10000 : 12000;                   // the amount changes in June
        s.fallkopf[36] = 123;                                  // element 37: shown 124
        s.zeilen[37] = m == 8 ? 500 : 400;
        s.zeilen[0] = 3850000;
        s.zeilen[1] = 3000000;
        s.zeilen[16] = 2550;
    }
    einstellungskontrollegitterfuellen(g, d, 12000, 20000);
    const int32_t gelb = rgbfarbe(255, 255, 0), weiss = rgbfarbe(255, 255, 255);
    EXPECT_EQ(g.textmatrix(7, 5), "12");
    EXPECT_EQ(g.zellunterstrichen(7, 5), 1);
    EXPECT_EQ(g.zellhintergrund(7, 5), weiss);
    EXPECT_EQ(g.zellhintergrund(7, 7), gelb);  // June: the amount changed
    EXPECT_EQ(g.zellunterstrichen(7, 7), 0);
    EXPECT_EQ(g.zellhintergrund(7, 8), weiss);
    EXPECT_EQ(g.textmatrix(35, 2), "124");
    EXPECT_EQ(g.zellhintergrund(35, 10), gelb);  // September's amount differs from August's
    // Going back from 500 to 400 is a change too. A month is compared with the one before it, not
    // with January.
    EXPECT_EQ(g.zellhintergrund(35, 11), gelb);  // and October's from September's
    EXPECT_EQ(g.zellhintergrund(35, 12), weiss);
    // 3000000 / 3850000 is 0.77922; the factor is kept to four places and printed with five.
    EXPECT_EQ(g.textmatrix(24, 2), "0,77920");
    EXPECT_EQ(g.textmatrix(15, 2), "25,50");
    // A stored 0 below a factor gives 0, not a crash.
    d.monate[0].zeilen[0] = 0;
    einstellungskontrollegitterfuellen(g, d, 12000, 20000);
    EXPECT_EQ(g.textmatrix(24, 2), "0,00000");
    formularezuruecksetzen();
}

// Reads printouts back from the printer's recording, where each job holds pages and each page the
// texts placed on it. drucktext() joins the pages of a job for searching, while suchen() finds one
// placed text to check its position. Clearing the recording before printing keeps job 0 the one
// under test.
class Jahresansichtdruck : public Jahresansicht {
protected:
    std::string drucktext(size_t auftrag = 0) {
        std::string text;
        for (const auto& seite : drucker().aufzeichnung().auftraege().at(auftrag).seiten) text += seite.klartext() + "\n";
        return text;
    }
    // Only a text equal to the whole string matches, so "2011" does not find the headline
    // containing it. The pointer leads into the recording and must not be used after it is
    // cleared.
    const Drucktext* suchen(std::string_view text) {
        for (const auto& seite : drucker().aufzeichnung().auftraege().at(0).seiten)
            for (const auto& t : seite.texte)
                if (t.text == text) return &t;
        return nullptr;
    }
};

TEST_F(Jahresansichtdruck, MonatsgehaelterMitNotizUndSchlusstext) {
    faelleanlegen();
    {
        std::array<std::byte, stammsatzlaenge> roh{};
        jahresdatei.lesen(1, roh);
        Stammsatz st = stammsatzdekodieren(roh);
        st.bemerkungabrechnung = "Erste Notiz$Zweite Notiz";
        // The note is written only to the file, not to the program-wide stammsatz. If it appears
        // on paper, the printout took it from the stored record.
        jahresdatei.schreiben(1, stammsatzkodieren(st));
    }
    schlusstext = "Mit freundlichen Grüßen";
    drucker().aufzeichnung().leeren();
    oeffnen(47);
    f3().steuer("SSCommand3").klicken();
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    EXPECT_EQ(drucker().aufzeichnung().auftraege()[0].ausrichtung, Ausrichtung::querformat);
    const std::string text = drucktext();
    EXPECT_NE(text.find("1. Monatsgehälter des Jahres 2011 (Monate einzeln) in EURO"), std::string::npos) << text;
    EXPECT_NE(text.find("2. Arbeitgeberaufwand 2011 (Monate einzeln) in EURO"), std::string::npos);
    EXPECT_NE(text.find(std::string(153, '_')), std::string::npos);
    EXPECT_NE(text.find(briefkopfdatum(false)), std::string::npos);
    const size_t erste = text.find("Erste Notiz"), zweite = text.find("Zweite Notiz"), schluss = text.find("Mit freundlichen");
    ASSERT_NE(erste, std::string::npos);
    ASSERT_NE(zweite, std::string::npos);
    EXPECT_NE(text.substr(erste, zweite - erste).find('\n'), std::string::npos);  // "$" broke the line
    EXPECT_LT(zweite, schluss);
    EXPECT_TRUE(f3().sichtbar());
}

TEST_F(Jahresansichtdruck, ArbeitgebersichtDrucktBeideMittelteileOhneDenSchirmZuAendern) {
    faelleanlegen();
    drucker().aufzeichnung().leeren();
    druckerart = 0;
    oeffnen(48);
    f3().steuer("SSCommand7").klicken();
    ASSERT_EQ(gitter().textmatrix(17, 0), "Entg.Gruppe");
    f3().steuer("SSCommand3").klicken();
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    const std::string text = drucktext();
    // The screen shows part B only, yet both parts must be printed; "Steuerklasse" belongs to part
    // A. Printing must therefore fill them without touching the visible grid.
    EXPECT_NE(text.find("Entg.Gruppe"), std::string::npos);
    EXPECT_NE(text.find("Steuerklasse"), std::string::npos);
    EXPECT_NE(text.find("G E S A M T K O S T E N"), std::string::npos);
    // The screen still shows part B.
    EXPECT_EQ(gitter().textmatrix(17, 0), "Entg.Gruppe");
    // The year column ends in print column 214, January in 58, in 6-point courier.
    const int32_t w = durchschnittsbreite(Schrift{"courier new", 6, false, false, false});
    const Drucktext* jan = suchen("JAN.");
    ASSERT_NE(jan, nullptr);
    // Right-aligned text starts its own length before the end column: four characters ending in 58
    // start at 54. The year ends 156 characters further on, twelve columns of 13.
    EXPECT_EQ(jan->x, (58 - 4) * w);
    const Drucktext* jahr = suchen("2011");
    ASSERT_NE(jahr, nullptr);
    EXPECT_EQ(jahr->x, (214 - 4) * w);
}

TEST_F(Jahresansichtdruck, EinstellungskontrolleFettWoMarkiertUndAlleZeilen) {
    faelleanlegen();
    drucker().aufzeichnung().leeren();
    fallwaehlen(2);
    oeffnen(49);
    f3().steuer("SSCommand3").klicken();
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    const std::string text = drucktext();
    EXPECT_NE(text.find("Kindergeld"), std::string::npos);
    EXPECT_NE(text.find("ATV-AN-Beitragssatz"), std::string::npos);
    EXPECT_EQ(text.find("Erste Notiz"), std::string::npos);
    // July's step is marked on screen and bold on paper; June's is not.
    int fett = 0, mager = 0;
    // Other cells may print a 4 or a 5 as well, so at least one match of each sort is asked for
    // and not an exact number.
    for (const auto& t : drucker().aufzeichnung().auftraege()[0].seiten[0].texte) {
        if (t.text == "5" && t.schrift.fett) ++fett;
        if (t.text == "4" && !t.schrift.fett) ++mager;
    }
    EXPECT_GE(fett, 1);
    EXPECT_GE(mager, 1);
}

TEST_F(Jahresansichtdruck, SeriendruckDerJahressichtenLaesstDenHauptfensterfallStehen) {
    faelleanlegen();
    drucker().ausgabesetzen(nullptr);
    drucker().aufzeichnung().leeren();
    const Arbeitsstand stand = arbeitsstand();
    std::vector<std::string> vorher;
    // The content of all twelve month files is kept, because the series goes through other cases
    // and must write none of them back.
    for (int m = 1; m <= 12; ++m) vorher.push_back(test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, m)));
    struct Art {
        int art;
        const char* titel;
        const char* mittelteil;
        const char* modus;
    };
    // The two kinds differ in view, mode and middle part, so a setting left over from the first
    // series would show in the second.
    constexpr Art arten[] = {{9, "A R B E I T G E B E R A U F W A N D", "Entg.Gruppe", "(Monate einzeln)"},
                             {6, "Monatsgehälter", "Steuerklasse", "(akkumuliert)"}};
    for (const Art& a : arten) {
        drucker().aufzeichnung().leeren();
        Formular& f = formular("Seriendruck");
        f.zeigen();
        f.steuer("Druckart", a.art).klicken();
        test::eingeben(f.steuer("Anfang"), "1");
        test::eingeben(f.steuer("Ende"), "3");
        f.steuer("Druckbefehl").klicken();
        ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u) << a.art;
        // The series is a single print job, divided here into one document per case; the order has
        // to follow the case numbers.
        const auto docs = test::dokumente(drucker().aufzeichnung().auftraege()[0]);
        ASSERT_EQ(docs.size(), 3u) << a.art;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(test::enthaelt(docs[i], "Personalfall " + std::to_string(i + 1))) << a.art << "/" << i;
            EXPECT_TRUE(test::enthaelt(docs[i], a.titel)) << a.art;
            EXPECT_TRUE(test::enthaelt(docs[i], a.modus)) << a.art;
            EXPECT_TRUE(test::enthaelt(docs[i], a.mittelteil)) << a.art;
        }
        // The dialog may or may not close itself after printing. Unloading it only when it is
        // still there gives the second kind a fresh one.
        if (formulargeladen("Seriendruck")) formular("Seriendruck").entladen();
    }
    EXPECT_FALSE(formulargeladen("Form3"));
    EXPECT_EQ(arbeitsstand(), stand);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, m)), vorher[static_cast<size_t>(m - 1)]) << m;
}

// The employer view as a real PDF file, read back as text.
TEST_F(Jahresansichtdruck, ArbeitgebersichtAlsPdf) {
    // Qt needs its application object before it can work with fonts and paint, so this comes
    // before the PDF output is created.
    test::qtanwendung();
    faelleanlegen();
    oeffnen(48);
    f3().steuer("HScroll1").wertsetzen(3);
    // The year total as shown on screen for case 3. Finding the same text in the PDF ties the
    // printed figure to the displayed one.
    const std::string gesamt = gitter().textmatrix(46, 13);
    const auto pdf = ordner.pfad() / "arbeitgeber.pdf";
    {
        // The block ends the life of the output object, so the file is complete before it is read.
        // The printer is detached first, as it would otherwise keep a pointer to a destroyed
        // object.
        qt::Pdfausgabe ausgabe(QString::fromStdString(pdf.string()));
        drucker().ausgabesetzen(&ausgabe);
        f3().steuer("SSCommand3").klicken();
        drucker().ausgabesetzen(nullptr);
    }
    const auto txt = ordner.pfad() / "arbeitgeber.txt";
    // Needs the pdftotext program on the search path; without it the command returns non-zero and
    // the test stops here. The quotes allow for spaces in the folder name.
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'").c_str()), 0);
    const std::string inhalt = test::dateiinhalt(txt);
    for (const std::string& teil : {std::string("Personalfall 3"), std::string("A R B E I T G E B E R A U F W A N D"),
                                    std::string("G E S A M T K O S T E N"), std::string("Entg.Gruppe"), std::string("Steuerklasse"),
                                    std::string("JAN."), gesamt})
        EXPECT_NE(inhalt.find(teil), std::string::npos) << teil << "\n" << inhalt;
}

}  // namespace
}  // namespace soldara
