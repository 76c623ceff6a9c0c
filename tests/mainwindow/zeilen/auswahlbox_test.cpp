// The option box as a value: entries, numbering, marks, hidden lines, colours, texts and links.
#include "mainwindow/auswahlfixture.h"
#include "calc/jahreswerte.h"
#include "mainwindow/zeilen/auswahlbox.h"
#include "mainwindow/zeilen/listenladen.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"

namespace soldara {
namespace {

using test::Auswahltest;

// One height for the boxes built here, so that line heights such as 200, 188 and 173 can be
// compared between cases.
constexpr int fensterhoehe = 9000;
constexpr int32_t weiss = rgbfarbe(255, 255, 255);

class Auswahlboxwert : public Auswahltest {
protected:
    void SetUp() override {
        Auswahltest::SetUp();
        // Two made-up colours, different from each other and from white, so that a marked entry
        // cannot pass for an unmarked one.
        Farbtabelle[15] = rgbfarbe(1, 2, 3);
        Farbtabelle[16] = rgbfarbe(4, 5, 6);
        auswahllistenladen();
    }
    // Hidden entries stay in the list with a height of 0, which keeps an entry's index equal to
    // the option number stored in Fallkopf. Counting what the user sees therefore means counting
    // heights, while anzahl() includes the hidden ones.
    static int sichtbare(const Auswahlbox& b) {
        int n = 0;
        for (const auto& e : b.eintraege) n += e.hoehe > 1 ? 1 : 0;
        return n;
    }
};

TEST_F(Auswahlboxwert, NummernMarkeUndZeilenhoehe) {
    fall(10, 0, 1, 0, 2011);
    kostenstellennamenladen();
    // The stored option counts from 0 and the printed number from 1, so option 9 marks the entry
    // numbered "10". Numbers are padded to two digits and simply grow to three at the end of the
    // list.
    Fallkopf[27] = 9;
    Auswahlbox b = auswahlboxbilden(27, fensterhoehe);
    ASSERT_EQ(b.anzahl(), 121);
    EXPECT_EQ(b.eintraege[8].nummer, "09");
    EXPECT_EQ(b.eintraege[9].nummer, "10");
    EXPECT_EQ(b.eintraege[120].nummer, "121");
    EXPECT_EQ(b.eintraege[9].farbe, Farbtabelle[16]);
    EXPECT_EQ(b.eintraege[8].farbe, weiss);
    EXPECT_EQ(b.eintraege[0].text, "Keine Kostenstelle");
    EXPECT_EQ(b.eintraege[1].text, "R4801");
    EXPECT_EQ(b.zeilenhoehe, 200);
    EXPECT_FALSE(b.rechts);
    EXPECT_EQ(b.gitteroben, (Boxanker{-1, -1, 60}));
    // Pay scheme 13 with groups 15 to 18 has smaller entries.
    fall(13, 16, 1, 0, 2011);
    EXPECT_EQ(auswahlboxbilden(27, fensterhoehe).zeilenhoehe, 188);
    // A value outside the list marks nothing.
    Fallkopf[27] = 500;
    for (const auto& e : auswahlboxbilden(27, fensterhoehe).eintraege) EXPECT_EQ(e.farbe, weiss);
}

TEST_F(Auswahlboxwert, ZeileVierFarbenUndBundOst) {
    fall(10, 0, 16, 0, 2009);
    // With the third argument true the entries of row 4 are coloured by groups; with false only
    // entries 25 to 27 keep a colour of their own and the others are white. The colours do not
    // hide anything: 38 entries are visible.
    Auswahlbox b = auswahlboxbilden(4, fensterhoehe, true);
    ASSERT_EQ(b.anzahl(), 38);
    EXPECT_EQ(b.eintraege[11].text, "TV-Länder");
    EXPECT_EQ(b.eintraege[0].farbe, rgbfarbe(255, 255, 176));
    EXPECT_EQ(b.eintraege[13].farbe, rgbfarbe(192, 238, 192));
    EXPECT_EQ(b.eintraege[10].farbe, rgbfarbe(192, 255, 192));
    EXPECT_EQ(b.eintraege[26].farbe, rgbfarbe(255, 192, 255));
    EXPECT_EQ(b.eintraege[30].farbe, rgbfarbe(255, 224, 192));
    EXPECT_EQ(sichtbare(b), 38);
    b = auswahlboxbilden(4, fensterhoehe, false);
    for (int i = 0; i < 38; ++i)
        EXPECT_EQ(b.eintraege[static_cast<size_t>(i)].farbe, (i >= 25 && i <= 27) ? rgbfarbe(255, 192, 255) : weiss) << i;
    // Under area 17 only six of the schemes can be chosen. The other entries are still in the box,
    // so the six keep their indices up to 31.
    fall(10, 0, 17, 0, 2009);
    b = auswahlboxbilden(4, fensterhoehe);
    EXPECT_EQ(sichtbare(b), 6);
    for (int i : {0, 1, 10, 29, 30, 31}) EXPECT_GT(b.eintraege[static_cast<size_t>(i)].hoehe, 0) << i;
    // Only the year changes and the lists are not loaded again here, so building the box has to
    // bring the caption of entry 11 up to date by itself.
    arbeitsjahr = 2010;
    EXPECT_EQ(auswahlboxbilden(4, fensterhoehe).eintraege[11].text, "TV-Länder / TV-Hessen");
}

TEST_F(Auswahlboxwert, ZeilenFuenfBisNeun) {
    fall(11, 0, 1, 0, 2009);
    Fallkopf[6] = 4;
    Auswahlbox b = auswahlboxbilden(5, fensterhoehe);
    EXPECT_EQ(b.anzahl(), 23);
    // In 2009 the box has 23 entries, with 15 to 18 hidden. The 19 visible ones counted for 2010
    // below are what remains of 23 without those four.
    for (int i = 15; i <= 18; ++i) EXPECT_EQ(b.eintraege[static_cast<size_t>(i)].hoehe, 0) << i;
    EXPECT_GT(b.eintraege[19].hoehe, 0);
    EXPECT_EQ(Fallkopf[6], 4);  // opening the box leaves the job title
    arbeitsjahr = 2010;
    EXPECT_EQ(sichtbare(auswahlboxbilden(5, fensterhoehe)), 19);
    fall(0, 0, 5, 1, 2009);
    EXPECT_EQ(auswahlboxbilden(5, fensterhoehe).anzahl(), 21);
    // Fallkopf[20] is the month counted from 0, the same value that fall() takes as its fourth
    // argument. Area 5 changes its groups from February (1) to March 2009 (2), which shortens the
    // list from 21 to 17 entries.
    Fallkopf[20] = 2;
    EXPECT_EQ(auswahlboxbilden(5, fensterhoehe).anzahl(), 17);

    fall(1, 5, 1, 0, 2011);
    b = auswahlboxbilden(6, fensterhoehe);
    EXPECT_EQ(b.anzahl(), 71);
    EXPECT_EQ(b.gitteroben, (Boxanker{-1, 0, 0}));
    EXPECT_EQ(b.hinweisvisible, 1);
    fall(14, 5, 1, 10, 2009);
    EXPECT_EQ(auswahlboxbilden(6, fensterhoehe).anzahl(), 12);
    // Index 9 is October and 10 is November 2009, so scheme 14 gains two job titles with the
    // November change of its groups.
    Fallkopf[20] = 9;
    EXPECT_EQ(auswahlboxbilden(6, fensterhoehe).anzahl(), 10);

    // The pay-group warning of row 8 shows in light red from group index 10 only.
    fall(12, 9, 1, 0, 2011);
    b = auswahlboxbilden(8, fensterhoehe);
    EXPECT_EQ(b.hinweisvisible, 0);
    Fallkopf[5] = 10;
    b = auswahlboxbilden(8, fensterhoehe);
    EXPECT_EQ(b.hinweisvisible, 1);
    EXPECT_EQ(b.hinweisfarbe, 12);

    // Month index 8 is September 2007, the last month for which the text with 30.09.2007 applies;
    // from October, index 9, another text takes its place.
    fall(12, 0, 1, 8, 2007);
    EXPECT_NE(auswahlboxbilden(9, fensterhoehe).hilfetext.find("bis 30.09.2007"), std::string::npos);
    Fallkopf[20] = 9;
    b = auswahlboxbilden(9, fensterhoehe);
    EXPECT_EQ(b.hilfetext.rfind("Nach § 12 TVÜ-VKA erhalten aus dem BAT über-", 0), 0u);
    EXPECT_NE(b.hilfetext.find("Ab 2008 kann"), std::string::npos);
}

TEST_F(Auswahlboxwert, DatumsartenJeLandUndMonat) {
    fall(0, 0, 14, 0, 2010);
    Auswahlbox b = auswahlboxbilden(1, fensterhoehe);
    EXPECT_EQ(b.anzahl(), 2);
    EXPECT_EQ(b.hilfetext.rfind("Die Grundgehaltsstufe", 0), 0u);
    // Area 14 goes through three states: help on the pay step in 2010, no help in February 2011,
    // and from April 2011 (index 3) a third kind of date with help of its own. The month index
    // decides within the year, so a test of the year alone would miss the last change.
    fall(0, 0, 14, 1, 2011);
    b = auswahlboxbilden(1, fensterhoehe);
    EXPECT_EQ(b.anzahl(), 2);
    EXPECT_EQ(b.hilfetext, "");
    fall(0, 0, 14, 3, 2011);
    b = auswahlboxbilden(1, fensterhoehe);
    EXPECT_EQ(b.anzahl(), 3);
    EXPECT_EQ(b.hilfetext.rfind("Für Beamte, die nach dem 31. März 2011", 0), 0u);
    fall(0, 0, 0, 0, 2011);
    EXPECT_EQ(auswahlboxbilden(1, fensterhoehe).anzahl(), 1);
    fall(11, 0, 1, 0, 2008);
    b = auswahlboxbilden(1, fensterhoehe);
    EXPECT_NE(b.hilfetext.find("zum 1. November 2008"), std::string::npos);
    // The lines of a help text are parted by a bare carriage return, which a search across a line
    // end has to contain.
    EXPECT_NE(b.hilfetext.find("unterbleibt, wenn im Januar 2008\rdas Datumfeld in Zeile 07 leer ist."), std::string::npos);
    // Scheme 24 is checked for the same year and month as scheme 11, so the missing note depends
    // on the scheme alone.
    fall(24, 0, 1, 0, 2008);
    EXPECT_EQ(auswahlboxbilden(1, fensterhoehe).hilfetext.find("unterbleibt"), std::string::npos);
}

TEST_F(Auswahlboxwert, VersorgungUndLinks) {
    fall(12, 0, 1, 0, 2011);
    Fallkopf[25] = 5;
    Auswahlbox b = auswahlboxbilden(25, fensterhoehe);
    // Scheme 12 uses the long list, whose first four places are filled with a placeholder so that
    // the real options keep their stored numbers from 4 on. Scheme 3 below gets a list of only
    // five entries, with links and a note beside it.
    ASSERT_EQ(b.anzahl(), 40);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.eintraege[static_cast<size_t>(i)].text, "nicht belegt");
    EXPECT_EQ(b.eintraege[4].text, "Anderweitig mit Versorgungszusage");
    EXPECT_EQ(b.hilfetext, "");
    for (const auto& l : b.links) EXPECT_FALSE(l.sichtbar);
    fall(3, 0, 7, 0, 2011);
    Fallkopf[25] = 1;
    b = auswahlboxbilden(25, fensterhoehe);
    EXPECT_EQ(b.anzahl(), 5);
    EXPECT_EQ(b.zeilenhoehe, 191);
    EXPECT_TRUE(b.links[0].sichtbar && b.links[1].sichtbar && b.links[2].sichtbar);
    EXPECT_FALSE(b.links[3].sichtbar);
    EXPECT_DOUBLE_EQ(b.links[2].obenanteil, 0.7);
    EXPECT_NE(b.hinweistext.find("Arbeitgeberaufwand"), std::string::npos);
    for (int landcode : {2, 3, 5, 6, 17}) {
        // Only the area is switched; scheme, year and the option chosen in row 25 stay as set
        // above.
        Fallkopf[2] = static_cast<int16_t>(landcode);
        b = auswahlboxbilden(25, fensterhoehe);
        EXPECT_TRUE(b.links[0].sichtbar) << landcode;
        EXPECT_EQ(b.links[0].text, "") << landcode;
        EXPECT_EQ(b.links[0].adresse, "") << landcode;
    }
    fall(0, 0, 1, 0, 2011);
    b = auswahlboxbilden(0, fensterhoehe);
    EXPECT_TRUE(b.links[0].sichtbar);
    EXPECT_EQ(b.links[0].adresse.rfind("hilfe:", 0), 0u);
}

TEST_F(Auswahlboxwert, ZeilenOhneBoxUndUntereZeilen) {
    fall(10, 0, 1, 0, 2011);
    // Row 12 has no box of its own but reports that the wizard is to be used. Callers must look at
    // gezeigt before they use the entries.
    EXPECT_TRUE(auswahlboxbilden(12, fensterhoehe).assistent);
    EXPECT_FALSE(auswahlboxbilden(12, fensterhoehe).gezeigt);
    EXPECT_FALSE(auswahlboxbilden(20, fensterhoehe).gezeigt);
    fall(26, 0, 1, 0, 2011);
    EXPECT_FALSE(auswahlboxbilden(17, fensterhoehe).gezeigt);

    fall(10, 0, 1, 0, 2011);
    Fallkopf[22] = 2;
    Fallkopf[8] = 16;
    // In the phase: the child-benefit entries that leave it, its two phases and the counting
    // children's entry; not the top-up as entered.
    Auswahlbox b = auswahlboxbilden(34, fensterhoehe);
    EXPECT_EQ(sichtbare(b), 11);
    EXPECT_EQ(b.hilfetext, "");
    // Both values are put back before the second count, so that it shows the ordinary list: 8
    // visible entries against 11 in the phase.
    Fallkopf[22] = 0;
    Fallkopf[8] = 0;
    b = auswahlboxbilden(34, fensterhoehe);
    EXPECT_EQ(sichtbare(b), 8);

    // The length of row 51 follows the choice in row 50: 9 entries for option 0, 13 for option 2.
    // Whoever changes row 50 must therefore expect an option in row 51 that lies beyond the new
    // list.
    Fallkopf[50] = 0;
    EXPECT_EQ(auswahlboxbilden(51, fensterhoehe).anzahl(), 9);
    Fallkopf[50] = 2;
    EXPECT_EQ(auswahlboxbilden(51, fensterhoehe).anzahl(), 13);
    Fallkopf[50] = 12;
    b = auswahlboxbilden(50, fensterhoehe);
    // Here the chosen entry carries the plain number 12, not Farbtabelle[16] as in row 27.
    EXPECT_EQ(b.eintraege[12].farbe, 12);

    b = auswahlboxbilden(53, fensterhoehe);
    EXPECT_EQ(b.anzahl(), 61);
    EXPECT_EQ(b.zeilenhoehe, 173);
    EXPECT_EQ(b.eintraege[0].text, "16,1 % / 2");
    EXPECT_EQ(auswahlboxbilden(47, fensterhoehe).anzahl(), 15);
    EXPECT_EQ(auswahlboxbilden(24, fensterhoehe).anzahl(), 16);
    // Row 31 has one entry for each birth year from 1941 to the year less 65, and one before and
    // after them. For 2012 that is 1941 to 1947, seven years, and so 9 entries.
    arbeitsjahr = 2012;
    EXPECT_EQ(auswahlboxbilden(31, fensterhoehe).anzahl(), 9);
    EXPECT_EQ(auswahlboxbilden(39, fensterhoehe).anzahl(), 14);
}

}  // namespace
}  // namespace soldara
