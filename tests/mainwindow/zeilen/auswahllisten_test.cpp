// The option lists of the sheet rows, built from a catalogue the test writes.
#include "mainwindow/auswahlfixture.h"
#include "calc/jahreswerte.h"
#include "mainwindow/zeilen/listenladen.h"

namespace soldara {
namespace {

using test::Auswahltest;

class Auswahllisten : public Auswahltest {};

// One expected entry of a list: the year it is built for, the sheet row, the index in the row
// counted from 0, and the text. A text of R and digits is a catalogue record taken over; around it
// stands what the list code adds.
struct Erwartung { int jahr; int zeile; int eintrag; const char* text; };

TEST_F(Auswahllisten, ListenDesJahres) {
    // Both rates must be set before the lists are loaded, because they are written into the texts
    // of row 26. The same 0,9 appears there in two forms, as "0,90%" in entry 1 and as "0,9%" in
    // entry 3.
    kvzusatzsatz = 0.9f;
    pvzusatzsatz = 0.25f;
    // Neighbouring lines with the same row and entry but another year pin down the year in which a
    // text changes. Rows 37 and 53 belong together: rate n of row 53 has the codes 2n for the
    // contribution and 2n + 1 for the subsidy in row 37. So rate 0 is code 0 with 16,1 %, and rate
    // 60 is code 121 with 16 %.
    constexpr Erwartung faelle[] = {
        {2011, 4, 0, "R5271"},
        {2011, 4, 11, "TV-Länder / TV-Hessen"},
        {2008, 19, 3, "Hessen: Einmalzahlung im Sept."},
        {2009, 19, 3, "Hessen: Einmalzahlung im Juni"},
        {2010, 19, 3, "R4459"},
        {2010, 19, 5, "R4461"},
        {2011, 19, 5, "Entschädigung § 24 Abs. 1 EStG"},
        {2009, 25, 6, "VBL-OST bis EGr. 9 Bund"},
        {2010, 25, 6, "VBL-Abr.-Verband OST"},
        {2010, 25, 0, "Versorgungsrücklage in %"},
        {2010, 25, 5, "R5465"},
        {2011, 42, 10, "- R3711"},
        {2011, 42, 11, "- R3712"},
        {2011, 42, 6, "- ESt §40b Gehaltsumw. Einmalzahlun"},  // cut to 35 characters
        {2008, 44, 44, "+ R3734"},
        {2009, 44, 44, "Versorgungsabfindung f.mehrere J."},
        {2011, 37, 0, "KV-Beitrag           16,1 % / 2"},
        {2011, 37, 19, "KV-AG-Zuschuß 17 % / 2"},
        {2011, 37, 20, "KV-Beitrag           11 % / 2"},
        {2011, 37, 121, "KV-AG-Zuschuß 16 % / 2"},
        {2011, 37, 128, "KV-Gleitzone - einzige Beschäftigung"},  // the program's own name, whole
        {2011, 53, 0, "16,1 % / 2"},
        {2011, 53, 60, "16 % / 2"},
        {2011, 26, 3, "Zusatzbetr.KV=0,9%, PV=0,25%"},
        {2011, 26, 1, "R4048 0,90%"},
        {2011, 51, 0, "0,0 KFB"},
        {2011, 51, 12, "6,0 KFB"},
        {2011, 48, 0, "100%    des normalen Tarifgehalts"},
        {2011, 48, 40, "75,00%    des normalen Tarifgehalts"},
        {2011, 47, 0, "+ R4111"},
        {2011, 24, 13, "- Abzugsfrei n. § 3 Nr. 26 EStG"},
        {2009, 29, 0, "SV-pflichtig"},
        {2010, 29, 0, "SV-Beiträge lt. Zeilen 38 bis 42"},
        {2011, 46, 35, "KV-Beitragssatz lt.Eing. in Z. 39"},
        {2011, 50, 8, "Pauschalsteuer AG=2%, AN=0%"},
    };
    for (const auto& f : faelle) {
        arbeitsjahr = f.jahr;
        // The lists are built for the year in force, so they are loaded anew after each change of
        // arbeitsjahr; otherwise the texts of the case before would be compared.
        auswahllistenladen();
        EXPECT_EQ(e(f.zeile, f.eintrag), f.text) << f.jahr << " Zeile " << f.zeile << " Eintrag " << f.eintrag;
    }
    EXPECT_EQ(ebenenbeschriftungen[2], "R4793");
    EXPECT_EQ(atvvorsatz, "ATV-Betriebsrente ");
}

// The first birth year listed is the year less 65: 2008 gives 1943 and 2011 gives 1946. From there
// the list runs down to 1941, with an entry "nach" in front and an entry "vor 1941" at the end.
// The last entry thus moves from index 4 to 7 as the years go on, and the same stored number means
// another birth year in another year.
TEST_F(Auswahllisten, GeburtsjahrgaengeNachJahr) {
    arbeitsjahr = 2008;
    geburtsjahrgaengeladen();
    EXPECT_EQ(e(31, 0), "Geburtsjahrgang nach 1943");
    EXPECT_EQ(e(31, 1), "Geburtsjahrgang 1943");
    EXPECT_EQ(e(31, 3), "Geburtsjahrgang 1941");
    EXPECT_EQ(e(31, 4), "Geburtsjahrgang vor 1941");
    arbeitsjahr = 2011;
    geburtsjahrgaengeladen();
    EXPECT_EQ(e(31, 0), "Geburtsjahrgang nach 1946");
    EXPECT_EQ(e(31, 6), "Geburtsjahrgang 1941");
    EXPECT_EQ(e(31, 7), "Geburtsjahrgang vor 1941");
}

TEST_F(Auswahllisten, VersicherungstexteNachSaetzen) {
    // The fields hold half of the rate in ten-thousandths of a percent: 9750 is 0,975 %, and twice
    // that is the 1,95 % shown. In the same way 99500 gives 19,9 % and 14000 gives 2,8 %.
    pvhalbsatz = Festkomma::ausroh(9750);    // 1,95 % in all
    rvhalbsatz = Festkomma::ausroh(99500);   // 19,9 %
    avhalbsatz = Festkomma::ausroh(14000);   // 2,8 %
    svtexteaufbauen();
    EXPECT_EQ(e(38, 0), "R3696 1,95 % / 2");
    // Entries 2 and 3 split the full rate between the two sides: 1,35 and 0,6 make 1,95.
    EXPECT_EQ(e(38, 2), "R3698 1,35 % von 1,95");
    EXPECT_EQ(e(38, 3), "R3699 0,6 % von 1,95");
    // The employee's part is what the employer's 15 % leave of 19,9 %, that is 4,9 %. It follows
    // the catalogue text without a space, so a gap has to come from the record itself.
    EXPECT_EQ(e(39, 3), "R37064,9 %, AG = 15 %");
    // This text ends after 35 characters, the same limit that cuts entry 6 of row 42.
    EXPECT_EQ(e(39, 10), "RV-Gleitz.-Beitrag aufgestockt lt.E");
    EXPECT_EQ(e(39, 12), "freiw.versichert gesetzl. Rentenv.");
    EXPECT_EQ(e(40, 0), "Arbeitslosenvers. 2,8 % / 2");
    EXPECT_EQ(e(40, 5), "AV, AN = 0 %, AG = 2,8 %");
    EXPECT_EQ(e(40, 6), "AV, AN = 0 %, AG = 1,4 %");
}

TEST_F(Auswahllisten, KnopftexteAusListenUndFallkopf) {
    auswahllistenladen();
    // The hook collects what would be written on the buttons, so the test needs no window.
    std::vector<std::pair<int, std::string>> gezeigt;
    auswahlanzeige.knopfbeschriften = [&](int k, const std::string& t) { gezeigt.emplace_back(k, t); };
    // Row 41 can hold a rate in hundredths of a percent instead of a list index: 250 is shown as
    // 2,50 %.
    Fallkopf[41] = 250;
    // The list of row 51 ends at index 12, so 13 lies just beyond it and has to be set back to 0
    // in Fallkopf itself, not only on the button.
    Fallkopf[51] = 13;
    Fallkopf[25] = 4;
    Fallkopf[4] = 10;
    auswahlknoepfebeschriften();
    EXPECT_EQ(Fallkopf[51], 0);
    EXPECT_EQ(auswahlknopftext(51), "0,0 KFB");
    EXPECT_EQ(auswahlknopftext(41), "ATV-Betriebsrente 2,50 %");
    EXPECT_EQ(auswahlknopftext(25), "Anderweitig mit Versorgungszusage");
    EXPECT_EQ(e(25, 4), "Anderweitig mit Versorgungszusage");
    // The caption depends on the scheme as well as on the list: option 4 of row 25 reads
    // differently under scheme 0, although the list has not been loaded again.
    Fallkopf[4] = 0;
    EXPECT_EQ(auswahlknopftext(25), "Vers.Aufw.=Juli(Endst.+FZ1+StZ)*%");
    // An unknown code of row 41 and the rows without a button keep their captions.
    gezeigt.clear();
    Fallkopf[41] = 404;
    auswahlknoepfebeschriften();
    for (const auto& [k, t] : gezeigt) EXPECT_TRUE(k != 41 && k != 32 && k != 33 && k != 37 && k != 48) << k;
    // The hook refers to the local gezeigt, so it has to be removed before the test ends; a later
    // call would write to a vector that is gone.
    auswahlanzeige = Auswahlanzeige{};
}

TEST_F(Auswahllisten, GruppenNachSchemaLandUndMonat) {
    struct Fall { int schema, gruppe, land, monat, jahr, eintrag; const char* text; };
    // Months count from 0, so 9 and 10 are October and November 2009, between which scheme 14
    // changes to its S groups. Cases that differ in one value only show which value decides:
    // scheme 11 has the 92,5 % group under area 13 but nothing at entry 23 under area 1, and area
    // 5 changes its groups in March 2009.
    constexpr Fall faelle[] = {
        {14, 0, 1, 9, 2009, 0, "R3271"},
        {14, 0, 1, 10, 2009, 0, "Entgeltgruppe S 18"},
        {14, 0, 1, 10, 2009, 16, "Entgeltgruppe S 2"},
        {14, 0, 1, 10, 2009, 17, "Entgeltgruppe S 16Ü"},
        {11, 0, 13, 0, 2009, 6, "Entgeltgruppe 9 (100 %)"},
        {11, 0, 13, 0, 2009, 23, "Entgeltgruppe 9 (92,5 %)"},
        {11, 0, 1, 0, 2009, 6, "R3277"},
        {11, 0, 1, 0, 2009, 23, ""},
        {21, 0, 1, 0, 2011, 10, "R1799 (TdL)"},
        {22, 0, 1, 0, 2011, 15, "R3286"},
        {22, 0, 1, 0, 2011, 16, "R3286"},
        {0, 0, 14, 4, 2011, 0, "BesGr.A 2 entfallen"},
        {0, 0, 14, 2, 2011, 0, "R3001"},
        {0, 0, 5, 2, 2009, 0, "LBGr. 1: Besold.Gr. A 3"},
        {0, 0, 5, 1, 2009, 0, "R3001"},
        {5, 0, 14, 0, 2011, 2, "Gehobener Dienst (A 10 - A 11"},
        {19, 0, 13, 0, 2011, 0, "E4, Pauschalgruppe I "},
        {19, 0, 6, 0, 2011, 9, "E5, Chefkraftfahrer"},
    };
    for (const auto& f : faelle) {
        fall(f.schema, f.gruppe, f.land, f.monat, f.jahr);
        gruppenlisteladen();
        EXPECT_EQ(e(5, f.eintrag), f.text) << f.schema << "/" << f.land << "/" << f.monat << "/" << f.jahr;
    }
    // Row 5 is blanked before it is built: no group of another scheme stays behind.
    fall(3, 0, 1, 0, 2011);
    gruppenlisteladen();
    EXPECT_EQ(e(5, 3), "");
    // The month captions of row 20 follow the scheme.
    fall(36, 0, 1, 0, 2011);
    gruppenlisteladen();
    EXPECT_EQ(e(20, 0), "R5224 R5226  2011");
    fall(10, 0, 1, 0, 2011);
    gruppenlisteladen();
    EXPECT_EQ(e(20, 12), "ENTGELT für R5982  2011");
}

TEST_F(Auswahllisten, GruppenlisteRaeumtZulageNurOhneUeberleitung) {
    fall(0, 7, 1, 0, 2011);
    // Option and amount of row 12 start at values other than 0, so that clearing them can be seen.
    // With the marker at 22 the option survives the building of the group list; with 0 both the
    // option and its amount are cleared. Building this list is therefore not free of effects on
    // the case.
    Fallkopf[12] = 32;
    Eingabespalte[12] = 12345;
    stammwerte.stammsatzmerker = 22;
    gruppenlisteladen();
    EXPECT_EQ(Fallkopf[12], 32);
    stammwerte.stammsatzmerker = 0;
    gruppenlisteladen();
    EXPECT_EQ(Fallkopf[12], 0);
    EXPECT_EQ(Eingabespalte[12], 0);
    // Schemes 13 and 16 always take the third kind of date.
    fall(13, 0, 1, 0, 2011);
    gruppenlisteladen();
    EXPECT_EQ(Fallkopf[1], 2);
}

TEST_F(Auswahllisten, DatumsartenUndDatumsfeld) {
    // The same area and month in two years: July 2009 still offers the next rise, July 2011 the
    // beginning of the step period.
    fall(0, 0, 3, 6, 2009);
    datumsartenladen();
    EXPECT_EQ(e(1, 0), "Nächster Stufenaufstieg");
    fall(0, 0, 3, 6, 2011);
    datumsartenladen();
    EXPECT_EQ(e(1, 0), "Beginn der Stufenlaufzeit");
    // Federal judges: by age until June 2009, by experience from July 2009 on, so in every month
    // of the later years too; R 1 and R 2 offer the next rise as a kind all along.
    struct Richter { int gruppe, monatsindex, jahr; const char* art0; const char* art1; };
    // Month index 5 is June and 6 is July 2009. The cases of early 2010 and 2011 have an index
    // below 6, so a rule that looked at the month without the year would fail there. Group 3 shows
    // the fixed salary in June 2009 where group 0 already offers the next rise.
    constexpr Richter richter[] = {
        {0, 5, 2009, "21. Geb.tag im Monat", "Nächster Stufenaufstieg"},
        {3, 5, 2009, "21. Geb.tag im Monat", "Festes Grundgehalt"},
        {0, 6, 2009, "Nächster Stufenaufstieg", "Nächster Stufenaufstieg"},
        {0, 2, 2010, "Nächster Stufenaufstieg", "Nächster Stufenaufstieg"},
        {3, 6, 2010, "Nächster Stufenaufstieg", "Nächster Stufenaufstieg"},
        {1, 0, 2011, "Nächster Stufenaufstieg", "Nächster Stufenaufstieg"},
    };
    for (const Richter& r : richter) {
        fall(4, r.gruppe, 3, r.monatsindex, r.jahr);
        datumsartenladen();
        EXPECT_EQ(e(1, 0), r.art0) << r.gruppe << " " << r.monatsindex << " " << r.jahr;
        EXPECT_EQ(e(1, 1), r.art1) << r.gruppe << " " << r.monatsindex << " " << r.jahr;
    }

    // A step date far ahead or back stays as it is; a short date is cleared.
    for (const char* datum : {"01.01.1925", "01.07.2019"}) {
        datumsfeld = datum;
        datumsartenladen();
        EXPECT_EQ(datumsfeld, datum);
    }
    // This date has 8 characters instead of 10 and is cleared without a message.
    datumsfeld = "1.1.2009";
    datumsartenladen();
    EXPECT_EQ(datumsfeld, "");
    // A leading point becomes the first of the month, with the notice.
    dialogskript().antworten(Antwort::ok, "Formatierungsfehlers");
    datumsfeld = ".1.03.2011";
    datumsartenladen();
    EXPECT_EQ(datumsfeld, "01.03.2011");
    dialogskript().antworten(Antwort::ok, "Formatierungsfehlers");
    // The point is replaced as before, but the month 13 makes the result no date, so the field is
    // cleared after the same notice. The answer is queued again because each notice uses one up.
    datumsfeld = ".1.13.2011";
    datumsartenladen();
    EXPECT_EQ(datumsfeld, "");
}

TEST_F(Auswahllisten, ZeilenDreiElfSiebzehnAchtzehn) {
    fall(2, 0, 1, 0, 2011);
    familienlisteladen();
    // Under scheme 2 two options share one text, so an option cannot be found again from its
    // caption.
    EXPECT_EQ(e(3, 1), e(3, 2));
    fall(0, 0, 0, 0, 2011);
    sonderzahlungslistenladen();
    // The year in the caption comes from the year of the case, not from the catalogue.
    EXPECT_EQ(e(17, 0), "Einmalzahlung 2011");
    EXPECT_EQ(e(17, 7), "Sonderzahlung lt. Eingabe");
    fall(0, 0, 7, 0, 2011);
    sonderzahlungslistenladen();
    EXPECT_EQ(e(18, 6), "Jährliche Sonderzahlung");
    EXPECT_EQ(e(18, 7), "R5998");
    fall(10, 0, 1, 0, 2011);
    leistungslisteladen();
    EXPECT_EQ(e(11, 5), "Garantiebetrag § 17 Abs. 4 TVöD");
    fall(0, 0, 1, 0, 2011);
    leistungslisteladen();
    EXPECT_EQ(e(11, 11), "4 % Absenkung der Zeile 08 und 10");
}

TEST_F(Auswahllisten, DienstbezeichnungenUndGebiete) {
    stammsatz.beschriftungen[4] = "";
    // Area 5 changes its job titles from February to March 2009, the same month in which its group
    // list changes. The two lists have to switch together, or a group would be shown with titles
    // of the old order.
    fall(0, 4, 5, 1, 2009);
    dienstbezeichnungenladen();
    EXPECT_EQ(e(6, 0), "Dienstbezeichnung lt. Eingabe");
    EXPECT_EQ(e(6, 1), "R71");
    fall(0, 4, 5, 2, 2009);
    dienstbezeichnungenladen();
    EXPECT_EQ(e(6, 1), "R141");
    fall(8, 3, 1, 0, 2011);
    dienstbezeichnungenladen();
    // Under scheme 8 the titles follow the records one by one, entry i being R6530 plus i;
    // checking both ends finds a list that has slipped by one.
    EXPECT_EQ(e(6, 1), "R6531");
    EXPECT_EQ(e(6, 11), "R6541");
    fall(5, 6, 1, 0, 2011);
    dienstbezeichnungenladen();
    EXPECT_EQ(e(6, 1), "R1091");
    fall(8, 0, 1, 0, 2009);
    gebietslisteladen();
    EXPECT_EQ(e(2, 3), "Region Mitte - Bistum Limburg");
    EXPECT_EQ(e(2, 17), "Mittelwerte");
    EXPECT_EQ(e(2, 0), "R6725");
    // For scheme 8 row 2 depends on the year: church regions in 2009, federal areas in 2008. The
    // stored number stays the same while its meaning changes.
    arbeitsjahr = 2008;
    gebietslisteladen();
    EXPECT_EQ(e(2, 3), "Bund-West");
    EXPECT_EQ(e(2, 17), "Bund-Ost");
}

TEST_F(Auswahllisten, StufenlistenOhneBereich) {
    fall(27, 0, 1, 0, 2011);
    stufenlisteladen();
    EXPECT_EQ(e(7, 0), "Grundvergütung");
    EXPECT_EQ(stufenzahl, 1);

    fall(14, 0, 1, 10, 2009);
    stufenlisteladen();
    // The entry for a typed amount stands at index 6 and stufenzahl is 6, so here it is not
    // counted. For scheme 17 below it is counted: stufenzahl is 4 with that entry at index 3. Do
    // not take stufenzahl for the index of the last entry without looking at the scheme.
    EXPECT_EQ(e(7, 6), "Entgelt lt. Eingabe");
    EXPECT_EQ(stufenzahl, 6);
    fall(14, 0, 1, 9, 2009);
    stufenlisteladen();
    EXPECT_EQ(e(7, 0), "R3196");

    // Pay scheme 17, group 16 has a fourth step from May 2009; a step beyond the list lands on
    // its entry "lt. Eingabe".
    fall(17, 16, 1, 3, 2009);
    Fallkopf[7] = 5;
    stufenlisteladen();
    EXPECT_EQ(stufenzahl, 4);
    EXPECT_EQ(Fallkopf[7], 3);
    EXPECT_EQ(e(7, 3), "Entgelt lt. Eingabe");
    fall(17, 16, 1, 4, 2009);
    Fallkopf[7] = 5;
    stufenlisteladen();
    EXPECT_EQ(stufenzahl, 5);
    EXPECT_EQ(Fallkopf[7], 4);
    EXPECT_EQ(e(7, 3), "Entgelt ab dem 10. Jahr (Endstufe)");

    // Eight steps of an A grade: the records, then the entry for an amount typed by hand.
    fall(0, 3, 1, 0, 2010);
    // Step 12 is beyond the list and falls back to 7, the last real step, not to entry 8 for the
    // typed amount as with scheme 17 above.
    Fallkopf[7] = 12;
    stufenlisteladen();
    EXPECT_EQ(e(7, 7), "R3351");
    EXPECT_EQ(e(7, 8), "Grundgehalt lt. Eingabe");
    EXPECT_EQ(Fallkopf[7], 7);

    // In April 2011 area 14 has additional steps for scheme 4, which push the entry for a typed
    // amount out to index 20.
    fall(4, 1, 14, 3, 2011);
    stufenlisteladen();
    EXPECT_EQ(e(7, 8), "Stufe 1a  (ab 27), dann 2 ab 33");
    EXPECT_EQ(e(7, 20), "Grundgehalt lt. Eingabe");

    fall(0, 0, 3, 5, 2009);
    stufenlisteladen();
    EXPECT_EQ(e(7, 0), "R3344");
    // Area 3 changes its table in July 2009, index 6, the month in which the kinds of date for its
    // judges change too. The new list also contains transitional steps, such as entry 8.
    fall(0, 0, 3, 6, 2009);
    stufenlisteladen();
    EXPECT_EQ(e(7, 0), "Grundgehalt Stufe 1");
    EXPECT_EQ(e(7, 8), "Überleitungsstufe zu Stufe 2");
}

TEST_F(Auswahllisten, FesteStufenlistenUndIhreKorrekturen) {
    // The cases are to run without a step date, whatever an earlier step has left in the field.
    datumsfeld.clear();
    // stufe is the step stored before the list is built and neuestufe the one that must be stored
    // afterwards. A zahl of -1 means that stufenzahl is not checked for that case.
    struct Fall { int schema, gruppe, titel, jahr, stufe, eintrag; const char* text; int zahl; int neuestufe; };
    // The letters name the fixed lists. A step beyond its list is pulled back: for scheme 11,
    // group 15, step 7 becomes 4, the final step, while for group 16 step 4 becomes 3, the place
    // after the final step. A valid step such as 6 for scheme 16 is kept. The two cases of scheme
    // 18 differ only in the job title, which takes one step away and moves the entry for a typed
    // amount from index 4 to 3.
    constexpr Fall faelle[] = {
        {11, 15, 1, 2010, 7, 4, "Entgelt ab dem 5. Jahr (Endstufe)", 6, 4},   // A
        {11, 21, 1, 2010, 0, 3, "Entgelt Stufe 4a (wie 14/3)", 7, 0},          // B
        {11, 16, 1, 2009, 4, 2, "Entgelt ab dem 7. Jahr (Endstufe)", 4, 3},    // C
        {13, 19, 1, 2011, 0, 1, "Grundentgelt in Stufe 2", -1, 0},             // D
        {13, 1, 1, 2011, 0, 2, "Stufe 3 unbenutzt", -1, 0},                    // D
        {16, 3, 1, 2011, 6, 5, "Stufe 6 unbenutzt", 7, 6},                     // E, the input step
        {13, 15, 1, 2011, 0, 2, "Entgelt im 25. bis 42. Monat", 6, 0},         // F
        {13, 16, 1, 2011, 6, 4, "Entgelt ab 11. Jahr (Endstufe)", 6, 5},       // G
        {13, 17, 1, 2011, 0, 1, "Entgelt ab 4. Jahr", 3, 0},                   // H
        {13, 18, 1, 2011, 2, 0, "Tabellenentgelt", 2, 1},                      // I
        {17, 0, 1, 2011, 0, 5, "Stufe 5 plus", -1, 0},                         // J
        {17, 20, 1, 2011, 2, 0, "Basisentgelt lt. Eingabe", -1, 0},            // L
        {18, 0, 0, 2011, 0, 4, "Entgelt lt. Eingabe", 4, 0},                   // M
        {18, 0, 1, 2011, 0, 3, "Entgelt lt. Eingabe", 3, 0},                   // M
    };
    for (const auto& f : faelle) {
        fall(f.schema, f.gruppe, 1, 0, f.jahr);
        // fall() takes neither the job title nor the step, so both are stored after it and before
        // the list is built, which reads the title and may correct the step.
        Fallkopf[6] = static_cast<int16_t>(f.titel);
        Fallkopf[7] = static_cast<int16_t>(f.stufe);
        stufenlisteladen();
        EXPECT_EQ(e(7, f.eintrag), f.text) << f.schema << "/" << f.gruppe;
        if (f.zahl >= 0) {
            EXPECT_EQ(stufenzahl, f.zahl) << f.schema << "/" << f.gruppe;
        }
        EXPECT_EQ(Fallkopf[7], f.neuestufe) << f.schema << "/" << f.gruppe;
    }
}

}  // namespace
}  // namespace soldara
