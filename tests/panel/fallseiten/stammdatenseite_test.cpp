// Page 23: what the master-data page shows of the stored record, and that every key, click and
// closing leaves the record on disk as the page shows it.

#include <gtest/gtest.h>

#include "common/satzkodierung.h"
#include "panel/fallseitenprobe.h"
#include "platform/dialoge.h"
#include "storage/falldateien.h"

namespace soldara {
namespace {

// Compares page 23 with the master record on disk in both directions. A test puts a record or
// Fallkopf values in place first and then opens the page, because the page is filled when it
// opens. It then types, clicks or closes as a user would and decodes the record from the file
// again. Amounts are whole cents in the record and euros in the fields.
class Stammdatenseite : public test::Fallseitenprobe {
protected:
    // The case number serves as the record number, counted from 1; gespeicherterstammsatz looks
    // for case n at (n - 1) times the record length.
    void satzablegen(const Stammsatz& s) { jahresdatei.schreiben(static_cast<size_t>(fallnummer), stammsatzkodieren(s)); }
    // Reads the file anew on each call, so a copy taken before a key press does not show what that
    // key stored.
    Stammsatz gespeichert() { return test::gespeicherterstammsatz(fallnummer); }
};

TEST_F(Stammdatenseite, ZeigtDenGespeichertenSatz) {
    struct Fall {
        const char* gespeichert;
        const char* gezeigt;
    };
    // The slashes of the first date are shown as dots, and the later key press must write that
    // shown form back to the record.
    constexpr Fall daten[] = {{"03/04/1961", "03.04.1961"}, {"__.__.____", ""}, {"15.06.1946", "15.06.1946"}, {"", ""}};
    Stammsatz s = gespeichert();
    s.geburtsdatum = daten[0].gespeichert;
    s.eintrittsdatum = daten[1].gespeichert;
    s.stufenbeginn = daten[2].gespeichert;
    s.viertesdatum = daten[3].gespeichert;
    s.anrede = " ";
    s.vorarbeitsentgelt = {12345678, 12345678, 12345678};  // over 100,000 euros: kept
    s.stammzeilenbetraege[5] = 4711;
    s.umlage2pflicht = -1;
    s.stammsatzmerker = 11;
    satzablegen(s);
    seiteoeffnen(23);

    for (int i = 0; i < 4; ++i) EXPECT_EQ(feld("Datumsfeld", i).text(), daten[i].gezeigt) << i;
    EXPECT_EQ(feld("Text", 0).text(), "Stammdaten von " + fallnamen[0]);
    EXPECT_EQ(feld("combo", 0).listenindex(), 1) << "a blank salutation shows Herrn";
    // 12345678 cents appear as 123456.78, and 4711 cents as 47.11 in the field below.
    EXPECT_DOUBLE_EQ(feld("tdbnumber", 1).wert(), 123456.78);
    EXPECT_DOUBLE_EQ(feld("tdbnumber", 4).wert(), 47.11);
    EXPECT_EQ(feld("Check", 3).wert(), 1);
    EXPECT_EQ(feld("Check", 2).wert(), 0);
    EXPECT_EQ(feld("Check", 5).wert(), 1);
    EXPECT_FALSE(feld("Text", 4).aktiv());
    EXPECT_EQ(feld("zeile", 20).beschriftung(), "40");  // Text(9): 40 free of 40
    EXPECT_FALSE(feld("Januar").sichtbar());

    // The first key stores the record as the page shows it: dates normalised, amounts kept.
    feld("Text", 7).fokussetzen();
    feld("Text", 7).tippen("M");
    // Read back without Enter or a change of focus: the single key must have stored the whole
    // record, including fields nobody touched.
    const Stammsatz danach = gespeichert();
    EXPECT_EQ(danach.geburtsdatum, "03.04.1961");
    EXPECT_EQ(trimmen(danach.eintrittsdatum), "");
    // The blank salutation was displayed as Herrn, so storing the page replaces the blank with
    // that choice's code.
    EXPECT_EQ(danach.anrede, "b");
    // The name line has a fixed width of 30, so one letter is followed by 29 blanks.
    EXPECT_EQ(danach.namenszeile1, "M" + std::string(29, ' '));
    for (int32_t betrag : danach.vorarbeitsentgelt) EXPECT_EQ(betrag, 12345678);
    EXPECT_EQ(danach.stammzeilenbetraege[5], 4711);
    EXPECT_EQ(danach.stammsatzmerker, 11);
}

TEST_F(Stammdatenseite, NettofeldLaesstDieAnredeStehen) {
    // A Land case from 2010 on shows the average net pay beside the part-time retirement box; its
    // caption took the salutation's caption box away.
    Fallkopf[2] = 1;
    seiteoeffnen(23);
    // The net pay field depends on the working year, so an earlier year stops the test here
    // instead of failing the checks below.
    ASSERT_GT(arbeitsjahr, 2009);
    EXPECT_TRUE(feld("tdbnumber", 11).sichtbar());
    EXPECT_TRUE(feld("Kasten", 16).sichtbar());
    EXPECT_EQ(feld("Kasten", 16).beschriftung(), "Anrede");
    bool nettobeschriftet = false;
    // The caption may sit in whichever box is visible; what matters is that it appears somewhere
    // while Kasten(16) keeps "Anrede".
    for (int k = 0; k <= 36; ++k)
        if (feld("Kasten", k).sichtbar() && feld("Kasten", k).beschriftung() == " Ø Nettobes.") nettobeschriftet = true;
    EXPECT_TRUE(nettobeschriftet);
}

TEST_F(Stammdatenseite, VolleFelderVerlierenKeineSteuertaste) {
    seiteoeffnen(23);
    Steuerelement& strasse = feld("Text", 7);
    strasse.fokussetzen();
    const std::string dreissig = "Lange Strasse Nummer 1234567890";  // 31 characters
    strasse.tippen(dreissig);
    EXPECT_EQ(strasse.text(), dreissig.substr(0, 30));
    // The label counts the free characters: 30 of 30 used leaves 0, and Backspace brings it to 1.
    EXPECT_EQ(feld("zeile", 18).beschriftung(), "0");
    strasse.tastedruecken(taste::rueck);
    EXPECT_EQ(strasse.text(), dreissig.substr(0, 29)) << "Backspace works at a full field";
    EXPECT_EQ(feld("zeile", 18).beschriftung(), "1");
    // Fills the field to 30 characters again, so the Enter that follows is tried at the limit.
    strasse.tippen("9");
    eingabe(strasse);
    EXPECT_TRUE(feld("Text", 8).hatfokus()) << "Enter moves on from a full field";
    EXPECT_EQ(gespeichert().namenszeile1, dreissig.substr(0, 29) + "9");

    // Text(10) stores 15 characters: its limit is the stored width.
    Steuerelement& frei = feld("Text", 10);
    frei.fokussetzen();
    // Of the 17 typed characters the last two are dropped.
    frei.tippen("12345678901234567");
    EXPECT_EQ(frei.text(), "123456789012345");
    EXPECT_EQ(feld("zeile", 21).beschriftung(), "0");
    eingabe(frei);
    EXPECT_TRUE(feld("Text", 11).hatfokus());
    feld("Text", 17).fokussetzen();
    eingabe(feld("Text", 17));
    EXPECT_TRUE(feld("Datumsfeld", 0).hatfokus());
}

TEST_F(Stammdatenseite, JedesSchliessenBehaeltDieLetzteTaste) {
    seiteoeffnen(23);
    Steuerelement& bemerkung = feld("Text", 15);
    bemerkung.fokussetzen();
    bemerkung.tippen("Vertrag bis 2012");
    // Escape arrives while the field still has the focus, so nothing but the typing and the
    // closing can have stored the remark.
    tablett().tastedruecken(taste::escape);
    ASSERT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(trimmen(gespeichert().eintrag708), "Vertrag bis 2012");

    seiteoeffnen(23);
    EXPECT_EQ(feld("Text", 15).text(), "Vertrag bis 2012");
    feld("Datumsfeld", 3).fokussetzen();
    // The date is set without a key press and the field is not left first; once the main window is
    // activated, the file must hold it.
    feld("Datumsfeld", 3).textsetzen("01.02.2003");
    hauptfenster().aktivieren();
    EXPECT_EQ(gespeichert().viertesdatum, "01.02.2003");
}

TEST_F(Stammdatenseite, KastenFuenfSchaltetNurZwischenNullUndElf) {
    struct Fall {
        int schema;
        int16_t vorher;
        int16_t nachklick;
        bool meldung;
    };
    // Under scheme 12 a click switches 0 to 11 and back, under scheme 4 the 0 stays. A stored 22
    // is neither value, so it is kept and a message says so.
    constexpr Fall faelle[] = {{12, 0, 11, false}, {12, 11, 0, false}, {4, 0, 0, false}, {12, 22, 22, true}};
    for (const Fall& f : faelle) {
        Fallkopf[4] = static_cast<int16_t>(f.schema);
        Stammsatz s = gespeichert();
        s.stammsatzmerker = f.vorher;
        satzablegen(s);
        seiteoeffnen(23);
        // The answer has to be queued before the click, because the message appears while the
        // click is being handled.
        if (f.meldung) dialogskript().antworten(Antwort::ok, "bleibt erhalten");
        feld("Check", 5).klicken();
        EXPECT_EQ(gespeichert().stammsatzmerker, f.nachklick) << f.schema << "/" << f.vorher;
        // The box is ticked for 11 only, so after the refused click on 22 it must stand unticked
        // again.
        EXPECT_EQ(feld("Check", 5).wert(), f.nachklick == 11 ? 1 : 0) << f.schema << "/" << f.vorher;
        tablettschliessen();
    }
}

TEST_F(Stammdatenseite, RestdeckungenNurImJanuar) {
    // Months count from 0 for January, so 2 is March, where the remaining amounts may not be
    // entered.
    Fallkopf[20] = 2;
    seiteoeffnen(23);
    Steuerelement& kv = feld("tdbnumber", 2);
    kv.fokussetzen();
    kv.tippen("500");
    eingabe(kv);
    // The refused 500 falls back to 0, and the hint stays only until the focus moves to another
    // field.
    EXPECT_DOUBLE_EQ(kv.wert(), 0);
    EXPECT_TRUE(feld("Januar").sichtbar());
    feld("tdbnumber", 3).fokussetzen();
    EXPECT_FALSE(feld("Januar").sichtbar());
    EXPECT_EQ(gespeichert().vorkvgrenzrest[0], 0);

    tablettschliessen();
    Fallkopf[20] = 0;
    seiteoeffnen(23);
    feld("tdbnumber", 1).fokussetzen();
    feld("tdbnumber", 1).tippen("1234,56");
    feld("tdbnumber", 2).fokussetzen();
    const Stammsatz s = gespeichert();
    // "1234,56" is stored as 123456 cents in every element of the array, not just the first.
    for (int32_t betrag : s.vorarbeitsentgelt) EXPECT_EQ(betrag, 123456);
}

}  // namespace
}  // namespace soldara
