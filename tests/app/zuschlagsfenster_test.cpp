// The allowance assistant of the assembled program: opened from row icon 15 for an employee
// in March 2011, hours typed, the totals carried into lines 14 to 16 and stored with the month
// and in "ZuschlägeA.011"; Escape and "Schließen" leave everything as it was; bad hours are
// named; the defaults of assistant A are edited and saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <utility>
#include <string>

#include "calc/jahreswerte.h"
#include "calc/rechenstand.h"
#include "calculators/zuschlagsfenster.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "mainwindow/befehlsstand.h"
#include "mainwindow/menuebefehle.h"
#include "mainwindow/zeileniconverteiler.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Zuschlagsfenster : public test::Programmtest {
protected:
    void SetUp() override {
        std::filesystem::copy(std::filesystem::path(SOLDARA_AUSLIEFERUNG) / "Texte", ordner.pfad() / "Texte",
                              std::filesystem::copy_options::recursive);
        Programmtest::SetUp();
        fallerfassen(1, [](int) { test::optionwaehlen(4, 12); });
        monatzeigen(3);
    }
    static void oeffnen(int icon) {
        befehlscode = icon;
        zeileniconauswerten();
    }
    static Formular& f() { return formular("Zuschläge"); }
    static Steuerelement& s(std::string_view name, int i = -1) { return f().steuer(name, i); }
    static void tippen(std::string_view name, int i, const std::string& text) {
        Steuerelement& feld = s(name, i);
        feld.fokussetzen();
        feld.markierungsetzen(0, feld.text().size());
        feld.tippen(text);
        s("Combo1").fokussetzen();
    }
    std::string satzbytes(const char* datei, int fall) const {
        const std::string inhalt = test::dateiinhalt(benutzer() / datei);
        const size_t anfang = size_t(fall - 1) * zuschlagssatzlaenge;
        return inhalt.size() < anfang + zuschlagssatzlaenge ? std::string() : inhalt.substr(anfang, zuschlagssatzlaenge);
    }
    std::string summe(const char* spalte) { return trimmen(s(spalte, 19).beschriftung()); }
};

TEST_F(Zuschlagsfenster, UebertragInDieZeilenUndDieDatei) {
    oeffnen(15);
    ASSERT_TRUE(formulargeladen("Zuschläge"));
    EXPECT_EQ(fensterkennung, 5);
    EXPECT_EQ(s("Textfeld", 0).beschriftung(), "Zuschläge zum MÄRZ-Gehalt 2011");
    EXPECT_EQ(s("Combo1").listenindex(), 2) << "January: two months before the payment month";
    EXPECT_EQ(s("Combo1").eintrag(0), "Im NOVEMBER 2010 erarbeitete Zuschläge");
    EXPECT_EQ(s("Combo1").eintrag(2), "Im JANUAR 2011 erarbeitete Zuschläge");
    EXPECT_EQ(s("Textfeld", 24).beschriftung(), "Entgeltgr. 1 bis 9");
    EXPECT_EQ(s("Textfeld", 23).beschriftung(), "A");
    EXPECT_EQ(s("Pfeil", 5).beschriftung(), "-->");
    EXPECT_EQ(s("Pfeil", 1).beschriftung(), "<--");
    EXPECT_EQ(summe("Zeile16"), "0,00");

    // 30 euros an hour: 10 hours at 30 % taxed, 10 hours at 25 % free up to 25 euros.
    tippen("Stunden", 19, "30");
    tippen("Stunden", 1, "10");
    tippen("Stunden", 5, "10");
    EXPECT_EQ(summe("Zeile16"), "90,00");
    EXPECT_EQ(summe("Zeile17"), "62,50");
    EXPECT_EQ(summe("Zeile15"), "12,50");
    EXPECT_TRUE(s("Stunden", 1).schrift().fett);

    s("SSCommand1").klicken();
    EXPECT_FALSE(formulargeladen("Zuschläge"));
    EXPECT_EQ(Eingabespalte[15], 9000);
    EXPECT_EQ(Eingabespalte[16], 6250);
    EXPECT_EQ(Eingabespalte[14], 1250);
    EXPECT_EQ(trimmen(auswahllisten[14].at(0)), "Zeitzuschläge SV-pflichtig");
    EXPECT_EQ(trimmen(formular("form1").steuer("z", 14).beschriftung()), "Zeitzuschläge SV-pflichtig");
    EXPECT_EQ(formular("form1").steuer("soz", 14).beschriftung(), "x");
    EXPECT_EQ(formular("form1").steuer("lst", 14).beschriftung(), "-");
    monatzeigen(4);
    monatzeigen(3);
    EXPECT_EQ(trimmen(formular("form1").steuer("z", 14).beschriftung()), "Zeitzuschläge SV-pflichtig") << "kept with the case";

    // Stored through storage: the month record and the assistant's record of the case.
    const Monatssatz m = monatssatzvon(1, 3);
    EXPECT_EQ(m.zeilen[15], 9000);
    EXPECT_EQ(m.zeilen[16], 6250);
    EXPECT_EQ(m.zeilen[14], 1250);
    EXPECT_EQ(m.svmerker[14 - 7], -1);
    EXPECT_EQ(m.steuermerker[14 - 7], 0);
    EXPECT_EQ(m.arbeitgeberblock[31], 3000) << "the hourly rate of the time allowances, kept with the month";
    const std::string roh = satzbytes("ZuschlägeA.011", 1);
    ASSERT_EQ(roh.size(), zuschlagssatzlaenge);
    Zuschlagssatz satz = zuschlagssatzdekodieren(std::as_bytes(std::span(roh)));
    EXPECT_EQ(satz.zuschlagsmonat, 22202);
    EXPECT_EQ(satz.wert(1, 2), 10000);
    EXPECT_EQ(satz.wert(19, 2), 30000);
    EXPECT_EQ(satz.wert(1, 3), 0) << "computed, not flat: the later months are empty";
    EXPECT_EQ(satzbytes("ZuschlägeB.011", 1), "") << "assistant B keeps its own file";

    // Opened again, the month shows what was carried over.
    oeffnen(15);
    EXPECT_EQ(s("Stunden", 1).wert(), 10);
    EXPECT_EQ(s("Stunden", 19).wert(), 30);
    EXPECT_EQ(summe("Zeile16"), "90,00");
    s("SSCommand5").klicken();

    // No time allowances any more: the earlier line 14 is withdrawn.
    oeffnen(15);
    tippen("Stunden", 5, "0");
    s("SSCommand1").klicken();
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[14], 0);
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[15], 9000);
}

TEST_F(Zuschlagsfenster, EscapeUndSchliessenAendernNichts) {
    const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
    const auto zeilen = Eingabespalte;
    for (bool escape : {true, false}) {
        oeffnen(16);
        ASSERT_TRUE(formulargeladen("Zuschläge"));
        EXPECT_EQ(s("Textfeld", 22).beschriftung(), "B");
        tippen("Stunden", 19, "20");
        tippen("Stunden", 1, "10");
        if (escape)
            f().tastedruecken(taste::escape);
        else
            s("SSCommand5").klicken();
        EXPECT_FALSE(formulargeladen("Zuschläge"));
        EXPECT_EQ(zuschlagsassistentaktiv, 0);
    }
    EXPECT_EQ(Eingabespalte, zeilen);
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(benutzer())), std::vector<std::string>{});
}

TEST_F(Zuschlagsfenster, FalscheStundenWerdenGemeldet) {
    oeffnen(15);
    tippen("Stunden", 19, "20");
    dialogskript().antworten(Antwort::ok, "Bitte geben Sie zwischen 0 und 300 Stunden ein.");
    tippen("Stunden", 1, "400");
    EXPECT_EQ(s("Stunden", 1).wert(), 0);
    EXPECT_EQ(summe("Zeile16"), "0,00");
    dialogskript().antworten(Antwort::ok, "Bitte geben Sie einen Satz zwischen 0 und 999,99 ein.");
    tippen("Stunden", 19, "1000");
    EXPECT_EQ(s("Stunden", 19).wert(), 0);
}

// The calculator beside the hours: its result goes into the field and is computed at once; a
// field's value is offered as the result, and closing the calculator keeps the field as it was.
TEST_F(Zuschlagsfenster, RechnerNebenDenStunden) {
    oeffnen(15);
    tippen("Stunden", 19, "20");
    auto tasten = [](std::initializer_list<std::pair<const char*, int>> folge) {
        for (auto [name, index] : folge) s(name, index).klicken();
    };
    s("Knopf", 1).klicken();
    ASSERT_TRUE(s("Calculator").sichtbar());
    EXPECT_EQ(s("Readout").beschriftung(), "0,");
    tasten({{"Number", 2}, {"Number", 0}, {"Operator", 2}, {"Number", 3}, {"Operator", 4}});
    EXPECT_EQ(s("Readout").beschriftung(), "60");
    s("Calcübertrag").klicken();
    EXPECT_FALSE(s("Calculator").sichtbar());
    EXPECT_EQ(s("Stunden", 1).wert(), 60);
    EXPECT_EQ(summe("Zeile16"), "360,00") << "60 hours at 30 % of 20 euros";

    s("Knopf", 1).klicken();
    EXPECT_EQ(s("Readout").beschriftung(), "60,00");
    s("Calcend").klicken();
    EXPECT_EQ(s("Stunden", 1).wert(), 60) << "closing takes nothing away";

    s("Knopf", 2).klicken();
    dialogskript().antworten(Antwort::ok, "Division durch Null ist nicht möglich");
    tasten({{"Number", 8}, {"Operator", 0}, {"Number", 0}, {"Operator", 4}});
    EXPECT_EQ(s("Readout").beschriftung(), "8");
    // A result out of range is named like a typed one and not taken.
    tasten({{"Operator", 2}, {"Number", 1}, {"Number", 0}, {"Number", 0}, {"Operator", 4}});
    dialogskript().antworten(Antwort::ok, "Bitte geben Sie zwischen 0 und 300 Stunden ein.");
    s("Calcübertrag").klicken();
    EXPECT_EQ(s("Stunden", 2).wert(), 0);
}

// The defaults of A: line 5 saved at 30 %, an arrow turned; B keeps its own.
TEST_F(Zuschlagsfenster, VorgabenDesAssistentenA) {
    befehlscode = 0;
    seitencode = 173;
    ASSERT_TRUE(fensteroeffnen("Zuschläge"));
    EXPECT_FALSE(s("Textfeld", 0).sichtbar());
    EXPECT_EQ(s("SSCommand1").beschriftung(), "Speichern");
    EXPECT_FALSE(s("Stunden", 1).aktiv());
    tippen("Prozent", 5, "30");
    s("Pfeil", 5).klicken();
    EXPECT_EQ(s("Pfeil", 5).beschriftung(), "<--");
    s("SSCommand1").klicken();
    EXPECT_FALSE(formulargeladen("Zuschläge"));
    EXPECT_EQ(zuschlagsvorgaben[5][0], 3000);
    EXPECT_EQ(zuschlagsvorgabeflags[5][0], -1);
    EXPECT_EQ(zuschlagsvorgaben[5][1], 2500);

    // Saved with the year's settings: a fresh start reads them back.
    programmbeenden();
    programmstarten(2011);
    EXPECT_EQ(zuschlagsvorgaben[5][0], 3000);
    fallwaehlen(1);
    monatzeigen(3);
    oeffnen(15);
    EXPECT_EQ(s("Prozent", 5).wert(), 30);
    EXPECT_EQ(s("Pfeil", 5).beschriftung(), "<--");
}

}  // namespace
}  // namespace soldara
