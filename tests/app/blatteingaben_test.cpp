// Typed entries on the sheet of the assembled program as a clerk makes them: amounts refused and
// typed again, signs and texts the fields cannot hold, the pocket calculator's transfers, the
// step-start date, the key commands of the West switch and the row icon of the pension program.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/zeilen/beschriftungseditor.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "platform/dialoge.h"
#include "abgelehnteeingaben.h"
#include "programmfixture.h"
#include "testhilfe/gitterklick.h"

namespace soldara {
namespace {

class Blatteingaben : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        fallwaehlen(1);
        monatzeigen(1);
    }
    static Steuerelement& st(const char* name, int index = -1) { return form1().steuer(name, index); }
    // The clerk types a date into the step-start field and confirms it with Enter.
    static void datumeingeben(const std::string& text) {
        Steuerelement& feld = st("bdabeginn");
        feld.fokussetzen();
        feld.textsetzen(text);
        feld.tastedruecken(taste::eingabe);
    }
};

TEST_F(Blatteingaben, NachAbgelehnterEingabeWirdDieNaechsteGanzGelesen) {
    dialogskript().antworten(Antwort::ok, "Bitte geben Sie eine Zahl ein.");
    test::blattfeldeingeben(7, "abc");
    test::blattfeldeingeben(7, "1234,56");
    EXPECT_EQ(Eingabespalte[7], 123456);
    EXPECT_EQ(st("t", 7).text(), "1.234,56");
    EXPECT_EQ(monatssatzvon(1, 1).zeilen[7], 123456) << "line 7 on disk";
}

// The field of row 5 shows the table's hourly rate and takes no typing (the month would drop it
// without a word), and no step of the display writes it: nothing typed there stands on the next
// case or month.
TEST_F(Blatteingaben, FeldDerZeile5ZeigtNichtsVomVorigenFall) {
    const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
    test::blattfeldeingeben(5, "2800");
    EXPECT_EQ(st("t", 5).text(), "");
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty()) << "nothing stored";
    fallwaehlen(2);
    EXPECT_EQ(st("t", 5).text(), "") << "abgelehnter Text auf dem nächsten Fall";
    test::blattfeldeingeben(5, "3000");
    fallwaehlen(1);
    EXPECT_EQ(st("t", 5).text(), "") << "Eingabe des Falles 2 auf Fall 1";
    monatzeigen(2);
    EXPECT_EQ(st("t", 5).text(), "");
}

// Entries the fields cannot take as they stand are refused with a German message, and what was
// stored stays: no "0,00" for a doubled sign, no 30 or 1 calendar days for a negative or tiny
// count, no "?" for characters beyond the case files' code page.
TEST_F(Blatteingaben, UnzulaessigeWerteWerdenAbgelehntUndNichtsGespeichert) {
    struct Fall {
        int zeile;
        const char* text;
        const char* meldung;
    };
    const Fall faelle[] = {
        {7, "--5", "Bitte geben Sie eine Zahl ein."},
        {31, "--5", "Bitte geben Sie eine Zahl ein."},
        {2, "-5", "kein negativer Wert"},
        {2, "-0,01", "kein negativer Wert"},
        {2, ",5", "mindestens 1"},
        {1, "-3", "kein negativer Wert"},
    };
    test::blattfeldeingeben(7, "150");
    test::blattfeldeingeben(31, "20");
    for (const Fall& f : faelle) {
        const auto vorher = test::ordnerinhalt(benutzer());
        const int32_t eingabe = Eingabespalte[static_cast<size_t>(f.zeile)];
        dialogskript().antworten(Antwort::ok, f.meldung);
        test::blattfeldeingeben(f.zeile, f.text);
        EXPECT_EQ(dialogskript().offen(), 0u) << f.text;
        EXPECT_EQ(Eingabespalte[static_cast<size_t>(f.zeile)], eingabe) << f.zeile << " " << f.text;
        EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty()) << f.zeile << " " << f.text;
    }
    // The sheet's own limit stays: hours above 200 are taken as 100.
    test::blattfeldeingeben(0, "250");
    EXPECT_EQ(Eingabespalte[0], 10000000);
}

// After the message of a refused entry the field shows what stays stored, not the refused text.
TEST_F(Blatteingaben, AbgelehnteEingabeZeigtDenGespeichertenWert) {
    for (const test::Abgelehnteeingabe& f : test::abgelehnteeingaben) {
        test::blattfeldeingeben(f.zeile, f.gut);
        const int32_t gespeichert = Eingabespalte[static_cast<size_t>(f.zeile)];
        ASSERT_EQ(st("t", f.zeile).text(), f.gezeigt) << f.zeile;
        dialogskript().antworten(Antwort::ok, f.meldung);
        test::blattfeldeingeben(f.zeile, f.falsch);
        EXPECT_EQ(dialogskript().offen(), 0u) << f.zeile << " " << f.falsch;
        EXPECT_EQ(st("t", f.zeile).text(), f.gezeigt) << f.zeile << " " << f.falsch;
        EXPECT_EQ(Eingabespalte[static_cast<size_t>(f.zeile)], gespeichert) << f.zeile << " " << f.falsch;
    }
}

TEST_F(Blatteingaben, NamenUndBeschriftungenAusserhalbDerCodeseiteWerdenAbgelehnt) {
    for (const char* name : {"数据", "Anna 😀"}) {
        const auto vorher = test::ordnerinhalt(benutzer());
        zeilenwahl = 0;
        beschriftungseditoroeffnen();
        Steuerelement& text = st("Text1");
        text.fokussetzen();
        text.markierungsetzen(0, 40);
        text.tippen(name);
        dialogskript().antworten(Antwort::ok, "nicht speichern kann");
        text.tastedruecken(taste::eingabe);
        EXPECT_EQ(dialogskript().offen(), 0u) << name;
        EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty()) << name;
        EXPECT_NE(fallnamen[0], name);
        text.tastedruecken(taste::escape);
    }
    // A caption of a row with a free entry: the same refusal.
    zeilenwahl = 12;
    beschriftungseditoroeffnen();
    const auto vorher = test::ordnerinhalt(benutzer());
    dialogskript().antworten(Antwort::ok, "nicht speichern kann");
    beschriftungspeichern("Zulage 数据");
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
    // The names and address on the master-data page: the same refusal, key by key.
    hauptdienste.tablettseitezeigen(23);
    {
        Steuerelement& namenszeile = formular("Tablett").steuer("Text", 7);
        namenszeile.fokussetzen();
        dialogskript().antworten(Antwort::ok, "nicht speichern kann");
        namenszeile.tippen("Anna 😀");
        namenszeile.tastedruecken(taste::eingabe);
        EXPECT_EQ(dialogskript().offen(), 0u);
        formular("Tablett").entladen();
        const std::string inhalt = test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 13));
        std::array<std::byte, stammsatzlaenge> roh{};
        std::memcpy(roh.data(), inhalt.data(), roh.size());
        EXPECT_EQ(trimmen(stammsatzdekodieren(roh).namenszeile1), "Anna") << "what was typed before the emoji";
    }
    // Umlauts and the euro sign are Windows-1252 and stored.
    zeilenwahl = 0;
    beschriftungseditoroeffnen();
    beschriftungspeichern("Jürgen Müßig €");
    EXPECT_EQ(fallnamen[0], "Jürgen Müßig €");
}

// A birth date typed key by key on the master-data page and confirmed with Enter stays: in the
// field, in the case file and on the page opened again after a month has been shown. The page
// empties the field of a case without a date, and the masked field took no digit then.
TEST_F(Blatteingaben, GetipptesGeburtsdatumBleibt) {
    for (bool mitschliessknopf : {true, false}) {
        hauptdienste.tablettseitezeigen(23);
        Steuerelement& datum = formular("Tablett").steuer("Datumsfeld", 0);
        datum.fokussetzen();
        datum.markierungsetzen(0, 0);
        datum.tippen(mitschliessknopf ? "15031960" : "02071971");
        datum.tastedruecken(taste::eingabe);
        const std::string erwartet = mitschliessknopf ? "15.03.1960" : "02.07.1971";
        EXPECT_EQ(formular("Tablett").steuer("Datumsfeld", 0).text(), erwartet);
        if (mitschliessknopf) formular("Tablett").steuer("SSCommand1").klicken();
        else formular("Tablett").entladen();
        monatzeigen(2);
        monatzeigen(1);
        EXPECT_EQ(stammsatz.geburtsdatum, erwartet);
        const std::string inhalt = test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 13));
        std::array<std::byte, stammsatzlaenge> roh{};
        std::memcpy(roh.data(), inhalt.data() + static_cast<size_t>(fallnummer - 1) * stammsatzlaenge, roh.size());
        EXPECT_EQ(stammsatzdekodieren(roh).geburtsdatum, erwartet);
        hauptdienste.tablettseitezeigen(23);
        EXPECT_EQ(formular("Tablett").steuer("Datumsfeld", 0).text(), erwartet);
        formular("Tablett").entladen();
    }
}

// A master-data date is emptied as any field's text is: Ctrl+A selects it, Delete or Backspace
// removes it, and Enter stores the empty date; a digit typed over the selection starts a new
// date instead of overwriting only the places it reaches.
TEST_F(Blatteingaben, StammdatumLaesstSichMarkierenUndLoeschen) {
    for (const int taste : {taste::entf, taste::rueck}) {
        SCOPED_TRACE(taste == taste::entf ? "Entf" : "Rückschritt");
        hauptdienste.tablettseitezeigen(23);
        Steuerelement& datum = formular("Tablett").steuer("Datumsfeld", 1);
        datum.fokussetzen();
        datum.markierungsetzen(0, 0);
        datum.tippen("01042009");
        datum.tastedruecken(taste::eingabe);
        ASSERT_EQ(stammsatz.eintrittsdatum, "01.04.2009");
        Steuerelement& wieder = formular("Tablett").steuer("Datumsfeld", 1);
        wieder.fokussetzen();
        wieder.tastedruecken('A', umschalt_strg);
        wieder.tippen("1");
        EXPECT_EQ(wieder.text(), "1_.__.____");
        wieder.tastedruecken('A', umschalt_strg);
        wieder.tastedruecken(taste);
        EXPECT_EQ(wieder.text(), "__.__.____");
        wieder.tastedruecken(taste::eingabe);
        formular("Tablett").steuer("SSCommand1").klicken();
        EXPECT_EQ(trimmen(stammsatz.eintrittsdatum), "");
        const std::string inhalt = test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 13));
        std::array<std::byte, stammsatzlaenge> roh{};
        std::memcpy(roh.data(), inhalt.data() + static_cast<size_t>(fallnummer - 1) * stammsatzlaenge, roh.size());
        EXPECT_EQ(trimmen(stammsatzdekodieren(roh).eintrittsdatum), "");
    }
}

// An impossible birth date on the master-data page is refused with a message, by Enter or by
// leaving the field, and the date stored before comes back: in the field, the case and its file.
TEST_F(Blatteingaben, UnmoeglichesGeburtsdatumWirdAbgelehnt) {
    auto feld = []() -> Steuerelement& { return formular("Tablett").steuer("Datumsfeld", 0); };
    auto stammdatei = [this] {
        const std::string inhalt = test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 13));
        std::array<std::byte, stammsatzlaenge> roh{};
        std::memcpy(roh.data(), inhalt.data() + static_cast<size_t>(fallnummer - 1) * stammsatzlaenge, roh.size());
        return stammsatzdekodieren(roh).geburtsdatum;
    };
    hauptdienste.tablettseitezeigen(23);
    Steuerelement& datum = feld();
    datum.fokussetzen();
    datum.markierungsetzen(0, 0);
    datum.tippen("15031960");
    datum.tastedruecken(taste::eingabe);
    ASSERT_EQ(stammsatz.geburtsdatum, "15.03.1960");
    for (bool mitenter : {true, false}) {
        Steuerelement& d = feld();
        d.fokussetzen();
        d.markierungsetzen(0, 10);
        d.tippen("31021975");
        dialogskript().antworten(Antwort::ok, "\"31.02.1975\" ist kein gültiges Datum");
        if (mitenter) d.tastedruecken(taste::eingabe);
        else formular("Tablett").steuer("Text", 5).fokussetzen();
        EXPECT_EQ(dialogskript().offen(), 0u) << mitenter;
        EXPECT_EQ(feld().text(), "15.03.1960") << mitenter;
        EXPECT_EQ(stammsatz.geburtsdatum, "15.03.1960") << mitenter;
    }
    formular("Tablett").steuer("SSCommand1").klicken();
    EXPECT_EQ(stammdatei(), "15.03.1960");
}

// The pocket calculator of the toolbar writes into the memo field; the calculator of a sheet line
// hands its result to the routine of a typed amount, with the line's own limits.
TEST_F(Blatteingaben, RechnerInsMemofeldUndInZeilenMitIhrenRegeln) {
    jahrberechnen();
    monatzeigen(1);
    std::vector<std::string> monate;
    for (int monat = 1; monat <= 12; ++monat) monate.push_back(monatsbytes(1, monat));
    const int32_t zeile50 = Eingabespalte[50];
    st("men", 24).klicken();
    ASSERT_TRUE(st("Calculator").sichtbar());
    EXPECT_EQ(st("Calcübertrag").beschriftung(), "ins Memofeld");
    st("Number", 1).klicken();
    st("Number", 2).klicken();
    st("Calcübertrag").klicken();
    EXPECT_FALSE(st("Calculator").sichtbar());
    EXPECT_EQ(st("mencalc").wert(), 12.0);
    EXPECT_EQ(Eingabespalte[50], zeile50);
    for (int monat = 1; monat <= 12; ++monat)
        EXPECT_EQ(test::monatsunterschied(monate[static_cast<size_t>(monat - 1)], monatsbytes(1, monat)), "") << monat;

    struct Fall {
        int zeile;
        const char* tasten;
        int32_t eingabe;
    };
    const Fall faelle[] = {{51, "300", 20000}, {60, "300", 20000}, {0, "250", 10000000}, {7, "125", 12500}};
    for (const Fall& f : faelle) {
        if (f.zeile < 48) {
            st("dem", f.zeile).klicken();
        } else {
            // Lines 51 and 60 have no unit label on this sheet: the calculator stands open for
            // them as its opening leaves it.
            befehlscode = betragsfeldnummer = f.zeile;
            st("Calculator").sichtbarsetzen(true);
        }
        ASSERT_TRUE(st("Calculator").sichtbar()) << f.zeile;
        for (const char* c = f.tasten; *c; ++c) st("Number", *c - '0').klicken();
        st("Calcübertrag").klicken();
        EXPECT_EQ(Eingabespalte[static_cast<size_t>(f.zeile)], f.eingabe) << f.zeile;
        if (f.zeile <= 53) {
            EXPECT_EQ(monatssatzvon(1, 1).zeilen[static_cast<size_t>(f.zeile)], f.eingabe) << f.zeile;
        }
    }
}

// The case-number field takes a number as any field does: Ctrl+A selects its text and a digit
// replaces it, and its keys are no keyboard command. A number beyond the list makes no case:
// refused with a message, the case shown stays and no record is added, Return too. Emptied and
// left, the field shows the case again.
TEST_F(Blatteingaben, FallnummerfeldWieJedesFeldUndOhneNeueFaelle) {
    fallwaehlen(2);
    fallwaehlen(3);
    fallwaehlen(1);
    monatzeigen(1);
    const int anzahl = fallanzahl;
    const auto saetze = [this] {
        return test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 1)).size() / monatssatzlaenge;
    };
    const size_t vorher = saetze();
    Steuerelement& feld = st("tdbnumber1");
    feld.fokussetzen();
    feld.tastedruecken('A', umschalt_strg);
    feld.tippen("2");
    EXPECT_EQ(feld.text(), "2");
    EXPECT_EQ(fallnummer, 2);
    // The next digit follows the first: 29 lies beyond the list.
    dialogskript().antworten(Antwort::ok, "Einen Personalfall 29 gibt es nicht");
    feld.tippen("9");
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(feld.text(), "2");
    // The digits chose a case; they started no keyboard command ("A29" opened a row's box, and
    // Return then took the spare case into use).
    EXPECT_EQ(st("Tastenstand").beschriftung(), "");
    feld.tastedruecken(taste::eingabe);
    EXPECT_EQ(fallnummer, 2);
    EXPECT_EQ(fallanzahl, anzahl);
    EXPECT_EQ(saetze(), vorher);
    feld.tastedruecken('A', umschalt_strg);
    feld.tastedruecken(taste::rueck);
    EXPECT_EQ(feld.text(), "");
    EXPECT_EQ(fallnummer, 2);
    st("bdabeginn").fokussetzen();
    EXPECT_EQ(feld.text(), "2");
    EXPECT_EQ(fallanzahl, anzahl);
}

// A step start beyond the working year is taken as typed, on the sheet and on the master-data
// page, but the clerk is told that it steers no step of this year; one within the year says nothing.
TEST_F(Blatteingaben, StufenbeginnNachDemArbeitsjahrWirdGenannt) {
    const auto eingeben = [](bool stammseite, const std::string& text) {
        if (stammseite) {
            hauptdienste.tablettseitezeigen(23);
            Steuerelement& feld = formular("Tablett").steuer("Datumsfeld", 2);
            feld.fokussetzen();
            feld.tastedruecken('A', umschalt_strg);
            feld.tippen(text);
            feld.tastedruecken(taste::eingabe);
            formular("Tablett").steuer("SSCommand1").klicken();
        } else {
            Steuerelement& feld = formular("form1").steuer("bdabeginn");
            feld.fokussetzen();
            feld.textsetzen(text);
            feld.tastedruecken(taste::eingabe);
        }
    };
    // The sheet's field takes years to 2020, the master data's those of a working life.
    for (const bool stammseite : {true, false}) {
        SCOPED_TRACE(stammseite ? "Stammdaten" : "Blatt");
        const std::string spaet = stammseite ? "01.04.2025" : "01.04.2015";
        dialogskript().antworten(Antwort::ok, "(" + spaet + ") liegt nach dem Ende des Arbeitsjahres 2011");
        eingeben(stammseite, stammseite ? "01042025" : spaet);
        EXPECT_EQ(dialogskript().offen(), 0u);
        EXPECT_EQ(trimmen(stammsatz.stufenbeginn), spaet);
        eingeben(stammseite, stammseite ? "01032011" : "01.03.2011");
        EXPECT_EQ(trimmen(stammsatz.stufenbeginn), "01.03.2011");
    }
}

// The step-start date: a date that is no date keeps the stored one in the field, every month
// and the master record, and says so; only an emptied field deletes it, with the warning.
TEST_F(Blatteingaben, UngueltigesDatumBehaeltDasGespeicherte) {
    Steuerelement& feld = st("bdabeginn");
    auto stammdatum = [&] {
        const std::string inhalt = test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 13));
        std::array<std::byte, stammsatzlaenge> roh{};
        std::memcpy(roh.data(), inhalt.data(), roh.size());
        return trimmen(stammsatzdekodieren(roh).stufenbeginn);
    };
    datumeingeben("15.03.1990");
    const std::string gespeichert = trimmen(datumsfeld);
    ASSERT_EQ(gespeichert.size(), 10u);
    ASSERT_EQ(stammdatum(), gespeichert);
    // A text without a single digit is no emptied field: it deletes nothing.
    for (const char* falsch : {"31.02.1990", "15.13.1990", "1a.03.1990", "abc", "-", "__.-_.____"}) {
        const auto vorher = test::ordnerinhalt(benutzer());
        dialogskript().antworten(Antwort::ok, "kein gültiges Datum");
        datumeingeben(falsch);
        EXPECT_EQ(dialogskript().offen(), 0u) << falsch;
        EXPECT_EQ(feld.text(), gespeichert) << falsch;
        EXPECT_EQ(trimmen(datumsfeld), gespeichert) << falsch;
        EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty()) << falsch;
    }
    for (int monat = 1; monat <= 12; ++monat) EXPECT_EQ(trimmen(monatssatzvon(1, monat).datumsfeld), gespeichert) << monat;

    dialogskript().antworten(Antwort::ok, "Dies ist nach dem Löschen nicht mehr möglich.");
    datumeingeben("");
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(stammdatum(), "");
    EXPECT_EQ(trimmen(monatssatzvon(1, 1).datumsfeld), "");
}

// A dash or slash between day, month and year is read as the point, and the date is stored as
// TT.MM.JJJJ; a letter between them is no date and keeps the stored one.
TEST_F(Blatteingaben, DatumMitAnderemTrennzeichen) {
    Steuerelement& feld = st("bdabeginn");
    datumeingeben("15.03.1990");
    const std::string punkt = trimmen(datumsfeld);
    datumeingeben("15.04.1991");
    datumeingeben("15-03-1990");
    EXPECT_EQ(trimmen(datumsfeld), punkt);
    EXPECT_EQ(feld.text(), punkt);
    EXPECT_EQ(trimmen(monatssatzvon(1, 12).datumsfeld), punkt);
    datumeingeben("15.04.1991");
    datumeingeben("15/03/1990");
    EXPECT_EQ(trimmen(datumsfeld), punkt);
    const std::string gespeichert = trimmen(datumsfeld);
    for (const char* falsch : {"01x01y1996", "01-01/1996"}) {
        dialogskript().antworten(Antwort::ok, "kein gültiges Datum");
        datumeingeben(falsch);
        EXPECT_EQ(dialogskript().offen(), 0u) << falsch;
        EXPECT_EQ(trimmen(datumsfeld), gespeichert) << falsch;
        EXPECT_EQ(feld.text(), gespeichert) << falsch;
    }
}

// I03 and I07 set the West switch by the case's mark; while the box is hidden (from 2010, and
// for employees) they change nothing, where they used to store a hidden West mark for the year.
TEST_F(Blatteingaben, WestbefehleNurBeiSichtbaremKasten) {
    ASSERT_FALSE(st("Westcheck").sichtbar());
    const auto vorher = test::ordnerinhalt(benutzer());
    for (const char* befehl : {"I03", "I07", "I03"}) {
        for (const char* c = befehl; *c; ++c) form1().tastedruecken(*c);
        EXPECT_EQ(leistungsmerker[1], 0) << befehl;
    }
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
}

TEST_F(Blatteingaben, WestbefehleFolgenDemMerkerDesFalles) {
    test::volletarifeschreiben(ordner.pfad(), 2009);
    jahrwaehlen(2009);
    fallwaehlen(1);
    monatzeigen(1);
    test::optionwaehlen(4, 0);
    test::optionwaehlen(2, 13);  // an East Land: the box offers West pay
    aenderungscode = 0;
    monatberechnen();
    monatzeigen(1);
    ASSERT_TRUE(st("Westcheck").sichtbar());
    ASSERT_EQ(leistungsmerker[1], 0);
    // Each command turns the case's mark, whatever the box showed last.
    const int16_t erwartet[] = {1, 0, 1};
    const char* befehle[] = {"I03", "I07", "I07"};
    for (size_t i = 0; i < 3; ++i) {
        for (const char* c = befehle[i]; *c; ++c) form1().tastedruecken(*c);
        EXPECT_EQ(leistungsmerker[1], erwartet[i]) << befehle[i];
        EXPECT_EQ(monatssatzvon(1, 12).leistungsmerker[1], erwartet[i]) << befehle[i] << " December's record";
    }
}

// Row icon 38 starts no program, not even one lying in the data folder under the expected name.
TEST_F(Blatteingaben, Zeilenicon38StartetKeinProgramm) {
    const std::filesystem::path programm = std::filesystem::path(datenpfad) / "Vorsorgara.exe";
    const std::filesystem::path spur = ordner.pfad() / "gestartet";
    {
        std::ofstream aus(programm);
        aus << "#!/bin/sh\ntouch '" << spur.string() << "'\n";
    }
    std::filesystem::permissions(programm, std::filesystem::perms::owner_all);
    dialogskript().antworten(Antwort::ok, "nicht Teil von Soldara");
    befehlscode = 38;
    zeileniconauswerten();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_FALSE(std::filesystem::exists(spur));
}

// Part-time retirement fixes the paid share of the month in line 3: half, or 60 % for a civil
// servant whose master data carry the switch.
TEST_F(Blatteingaben, AltersteilzeitSechzigProzentFuerBeamteMitSchalter) {
    struct Fall {
        int schema;
        bool schalter;
        int32_t zeile3;
    };
    const Fall faelle[] = {{0, true, 6000000}, {0, false, 5000000}, {10, true, 5000000}};
    for (const Fall& f : faelle) {
        test::optionwaehlen(4, f.schema);
        hauptdienste.tablettseitezeigen(23);
        Steuerelement& kasten = formular("Tablett").steuer("Check", 0);
        if ((kasten.wert() == 1) != f.schalter) kasten.klicken();
        formular("Tablett").entladen();
        ASSERT_EQ(stammwerte.atzaltvereinbarung == -1, f.schalter) << f.schema;
        test::optionwaehlen(22, 2);  // "% ATZ Arbeitsph."
        test::blattfeldeingeben(1, "30");  // within every scheme's full time: no question
        EXPECT_EQ(Eingabespalte[3], f.zeile3) << f.schema << " " << f.schalter;
        EXPECT_EQ(monatssatzvon(1, 1).zeilen[3], f.zeile3) << f.schema << " " << f.schalter;
        if (f.zeile3 == 6000000) {
            EXPECT_EQ(atzteilzeitprozent, 60);
        }
    }
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

// The first choice on a fresh folder's case takes the spare case into use, and writing the new
// spare computes it. When the choice is then refused (here the 2 % flat tax on 1,000.00, above the
// marginal limit), the sheet showed the empty spare's zeros in every line of the month chosen.
TEST_F(Blatteingaben, AbgelehnteWahlZeigtDenMonatUndNichtDenNeuenErsatzfall) {
    test::blattfeldeingeben(11, "1000");
    std::vector<std::pair<int, std::string>> vorher;
    for (int i = 0; i < 60; ++i)
        if (form1().suchen("t", i)) vorher.emplace_back(i, st("t", i).text());
    const std::string klasse = st("z", 50).beschriftung();
    st("z", 50).klicken();
    ASSERT_TRUE(st("Kcombo").sichtbar());
    dialogskript().antworten(Antwort::ok, "§ 40a Abs. 2 EStG");
    test::gitterzeileklicken(st("zgrid"), 9);  // "Pauschalsteuer 2 % (AN)"
    EXPECT_EQ(dialogskript().offen(), 0u);
    for (const auto& [i, text] : vorher) EXPECT_EQ(st("t", i).text(), text) << "Zeile " << i;
    EXPECT_EQ(st("z", 50).beschriftung(), klasse);
    EXPECT_EQ(monatssatzvon(1, 1).zeilen[11], 100000);
}

// 1,000.00 pays 14.39 tax and church tax, 1 % of the gross: a bar that thin cut "Steuer 1%" in
// half. It shows no caption then, and the mouse-over still names the share.
TEST_F(Blatteingaben, ZuDuennerBalkenZeigtKeineHalbeBeschriftung) {
    test::blattfeldeingeben(11, "1000");
    Steuerelement& steuer = st("SSPanel10");
    EXPECT_EQ(steuer.beschriftung(), "");
    EXPECT_EQ(steuer.hinweistext(), "Steuer 1%");
    EXPECT_EQ(st("SSPanel11").beschriftung(), "Soz.V. 21%");
    EXPECT_EQ(st("SSPanel12").beschriftung(), "Netto   78%");
}

}  // namespace
}  // namespace soldara
