// The allowance assistant of the assembled program: opened from row icon 15 for an employee
// in March 2011, hours typed, the totals carried into lines 14 to 16 and stored with the month
// and in "ZuschlägeA.011"; Escape and "Schließen" leave everything as it was; bad hours are
// named; the defaults of assistant A are edited and saved; the table prints as a one-page annex.

#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <utility>
#include <string>

#include "calc/jahreswerte.h"
#include "calc/rechenstand.h"
#include "calculators/zeilenhilfen/stundensatzregeln.h"
#include "calculators/zeilenhilfen/zuschlagsfenster.h"
#include "calc/tarifwerte.h"
#include "platform/zahlformat.h"
#include "storage/falldateien.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/uhr.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "mainwindow/hauptdienste.h"
#include "platform/drucker.h"
#include "platform/qt/qtanwendung.h"
#include "printing/druckrahmen.h"
#include "falscheeingaben.h"
#include "pdfdruck.h"
#include "programmfixture.h"
#include "storage/einstellungen.h"

namespace soldara {
namespace {

class Zuschlagsfenster : public test::Katalogtest {
protected:
    void SetUp() override {
        Katalogtest::SetUp();
        fallerfassen(1, [](int) { test::optionwaehlen(4, 12); });
        monatzeigen(3);
    }
    void TearDown() override {
        uhrstellen(std::nullopt);
        drucker().ausgabesetzen(nullptr);
        drucker().aufzeichnung().fehlerbeimbeginn.reset();
        Programmtest::TearDown();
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

// Hours, the base rate and the default rates take what the sheet takes: letters, "1e9", a
// negative figure, twenty nines and more than the field holds are refused with the sheet's
// message, confirmed with Enter or left; the figure taken before stays in the field, in the
// totals, in the transferred lines and the file, and in the saved defaults.
TEST_F(Zuschlagsfenster, FelderNehmenNurWasDasBlattNimmt) {
    oeffnen(15);
    tippen("Stunden", 19, "20");
    tippen("Stunden", 1, "10");
    ASSERT_EQ(summe("Zeile16"), "60,00");
    for (auto [index, vorher] : {std::pair{19, "20,00"}, std::pair{1, "10,000"}})
        test::allefalschen(s("Stunden", index), s("Combo1"), [&, index, vorher](const char* text) {
            EXPECT_EQ(s("Stunden", index).text(), vorher) << text;
            EXPECT_EQ(summe("Zeile16"), "60,00") << text;
        });
    s("SSCommand1").klicken();
    EXPECT_EQ(Eingabespalte[15], 6000);
    const std::string roh = satzbytes("ZuschlägeA.011", 1);
    Zuschlagssatz satz = zuschlagssatzdekodieren(std::as_bytes(std::span(roh)));
    EXPECT_EQ(satz.wert(1, 2), 10000);
    EXPECT_EQ(satz.wert(19, 2), 20000);

    befehlscode = 0;
    seitencode = 173;
    ASSERT_TRUE(fensteroeffnen("Zuschläge"));
    tippen("Prozent", 5, "30");
    test::allefalschen(s("Prozent", 5), s("Combo1"), [](const char* text) { EXPECT_EQ(s("Prozent", 5).text(), "30,00") << text; });
    s("SSCommand1").klicken();
    EXPECT_EQ(zuschlagsvorgaben[5][0], 3000);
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
    dialogskript().antworten(Antwort::ok, "zu groß");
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

// The printed texts of one line of the page, by their X.
std::map<int32_t, std::string> druckzeile(const Druckseite& seite, int32_t y) {
    std::map<int32_t, std::string> zeile;
    for (const Drucktext& t : seite.texte)
        if (t.y == y) zeile[t.x] = trimmen(t.text);
    return zeile;
}

const Drucktext* gedruckt(const Druckseite& seite, const std::string& text) {
    for (const Drucktext& t : seite.texte)
        if (trimmen(t.text) == text) return &t;
    return nullptr;
}

int32_t spalte(int n) {
    Schrift schrift;
    schrift.name = "courier new";
    schrift.groesse = 10;
    return (n - 1) * durchschnittsbreite(schrift);
}

TEST_F(Zuschlagsfenster, DruckDerAnlage) {
    uhrstellen(Kalendertag{2011, 11, 15});
    briefkopf = {"Stadt Musterhausen", "Personalamt", ""};
    oeffnen(15);
    tippen("Stunden", 19, "30");
    tippen("Stunden", 1, "10");
    tippen("Stunden", 7, "2");
    tippen("Stunden", 15, "4");
    tippen("Stunden", 16, "3");
    const std::string summe16 = summe("Zeile16"), summe17 = summe("Zeile17"), summe15 = summe("Zeile15");
    const auto vorher = test::ordnerinhalt(ordner.pfad());
    ASSERT_TRUE(s("SSCommand4").aktiv());
    drucker().aufzeichnung().leeren();
    s("SSCommand4").klicken();

    const auto& auftraege = drucker().aufzeichnung().auftraege();
    ASSERT_EQ(auftraege.size(), 1u);
    ASSERT_EQ(auftraege[0].seiten.size(), 1u);
    const Druckseite& seite = auftraege[0].seiten[0];
    EXPECT_EQ(seite.ausrichtung, Ausrichtung::querformat);
    const std::string text = seite.klartext();
    Formular& haupt = formular("form1");
    const std::string titel = "Anlage zu: " + grossschreiben(trimmen(haupt.steuer("z", 20).beschriftung())) + " für " +
                              haupt.steuer("z", 0).beschriftung();
    for (const std::string& teil : {titel, std::string("hier: Im JANUAR 2011 erarbeitete Zuschläge"), std::string(108, '_'),
                                    std::string("Stunden      Satz       Steuer- und      b e f r e i t    Soz.-vers.-"),
                                    std::string("1. Entgelt"), s("SSFrame1").beschriftung()})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;

    // The letterhead: today at column 92 on the employer's line.
    const Drucktext* heute = gedruckt(seite, "15.11.2011");
    const Drucktext* arbeitgeber = gedruckt(seite, "Stadt Musterhausen");
    ASSERT_TRUE(heute && arbeitgeber);
    EXPECT_EQ(heute->x, spalte(92));
    EXPECT_EQ(heute->y, arbeitgeber->y);
    EXPECT_EQ(arbeitgeber->x, 1500);

    // A line with hours carries the window's figures in its columns.
    const Drucktext* zeile1 = gedruckt(seite, "a) Überstd. " + s("Textfeld", 24).beschriftung());
    ASSERT_TRUE(zeile1) << text;
    const auto werte1 = druckzeile(seite, zeile1->y);
    const std::map<int32_t, std::string> erwartet1 = {{1500, trimmen(zeile1->text)},
                                                      {7000, trimmen(s("Stunden", 1).text())},
                                                      {8000, trimmen(s("Prozent", 1).text())},
                                                      {8500, "%"},
                                                      {10500, "90,00"},
                                                      {12400, "0,00"},
                                                      {14400, "0,00"}};
    EXPECT_EQ(werte1, erwartet1);

    // Line 16 in the first block without line 0; line 7 under its two-line heading without line 6.
    EXPECT_NE(gedruckt(seite, s("Textfeld", 18).beschriftung()), nullptr);
    EXPECT_EQ(text.find("a) Überstunden"), std::string::npos);
    const std::string kopf7 = s("Textfeld", 7).beschriftung();
    const Drucktext* kopfanfang = gedruckt(seite, trimmen(zeichenanfang(kopf7, 33)));
    ASSERT_TRUE(kopfanfang) << text;
    EXPECT_EQ(kopfanfang->x, 1500);
    // The caption's two parts are split, not printed twice.
    for (const Drucktext& t : seite.texte) {
        if (t.x != 2450) continue;
        EXPECT_NE(trimmen(t.text), trimmen(kopfanfang->text));
    }
    const Drucktext* zeile7 = gedruckt(seite, trimmen(s("Textfeld", 9).beschriftung()));
    ASSERT_TRUE(zeile7) << text;
    EXPECT_EQ(zeile7->x, 2450);
    EXPECT_EQ(druckzeile(seite, zeile7->y).at(7000), trimmen(s("Stunden", 7).text()));
    EXPECT_EQ(gedruckt(seite, trimmen(s("Textfeld", 8).beschriftung())), nullptr) << "line 6 has no hours";

    // Line 15 alone: the caption of line 14 stands alone, line 15 follows indented with its values.
    const Drucktext* kopf14 = gedruckt(seite, trimmen(s("Textfeld", 16).beschriftung()));
    const Drucktext* zeile15 = gedruckt(seite, trimmen(s("Textfeld", 17).beschriftung()));
    ASSERT_TRUE(kopf14 && zeile15) << text;
    EXPECT_EQ(druckzeile(seite, kopf14->y).size(), 1u);
    EXPECT_EQ(zeile15->x, 1950);
    EXPECT_EQ(druckzeile(seite, zeile15->y).at(7000), trimmen(s("Stunden", 15).text()));
    EXPECT_EQ(druckzeile(seite, zeile15->y).at(8500), "%");

    // The grand total: the window's totals in bold.
    const Drucktext* gesamt = gedruckt(seite, "Gesamtsumme Zuschläge zum MÄRZ-Gehalt 2011");
    ASSERT_TRUE(gesamt) << text;
    const std::map<int32_t, std::string> erwartetgesamt = {{1500, trimmen(gesamt->text)}, {10500, summe16}, {12400, summe17}, {14400, summe15}};
    EXPECT_EQ(druckzeile(seite, gesamt->y), erwartetgesamt);
    for (const Drucktext& t : seite.texte) {
        if (t.y != gesamt->y) continue;
        EXPECT_EQ(t.schrift.fett, t.x != 1500) << t.text;
    }

    // The print changes nothing: the window keeps its figures, no file is written.
    EXPECT_EQ(summe("Zeile16"), summe16);
    EXPECT_EQ(s("Stunden", 1).wert(), 10);
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad())).empty());

    // A preset date ends in column 99.
    briefkopf[2] = "1. Dezember 2011";
    drucker().aufzeichnung().leeren();
    s("SSCommand4").klicken();
    const Drucktext* datum = gedruckt(drucker().aufzeichnung().auftraege().at(0).seiten.at(0), "1. Dezember 2011");
    ASSERT_TRUE(datum);
    EXPECT_EQ(datum->x, spalte(100 - 16));
}

TEST_F(Zuschlagsfenster, DruckOhneStundenUndFehlgeschlagenerDruck) {
    oeffnen(15);
    drucker().aufzeichnung().leeren();
    s("SSCommand4").klicken();
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    const std::string text = drucker().aufzeichnung().auftraege()[0].seiten.at(0).klartext();
    for (const char* teil : {"Anlage zu: ", "1. Entgelt", "2. Zeitzuschläge", "Gesamtsumme Zuschläge zum MÄRZ-Gehalt 2011"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;

    // No printer: the user is told, nothing is recorded as printed and nothing changes.
    tippen("Stunden", 19, "30");
    tippen("Stunden", 1, "10");
    const auto vorher = test::ordnerinhalt(ordner.pfad());
    drucker().aufzeichnung().leeren();
    drucker().aufzeichnung().fehlerbeimbeginn = "Kein Drucker eingerichtet.";
    dialogskript().antworten(Antwort::ok, "Kein Drucker");
    s("SSCommand4").klicken();
    drucker().aufzeichnung().fehlerbeimbeginn.reset();
    EXPECT_EQ(dialogskript().offen(), 0u) << "the failure is reported";
    EXPECT_TRUE(drucker().aufzeichnung().auftraege().empty());
    ASSERT_TRUE(formulargeladen("Zuschläge"));
    EXPECT_EQ(summe("Zeile16"), "90,00");
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad())).empty());
}

TEST_F(Zuschlagsfenster, DruckAlsPdf) {
    test::qtanwendung();
    oeffnen(15);
    tippen("Stunden", 19, "30");
    tippen("Stunden", 1, "10");
    const std::string inhalt = test::indiepdf(ordner.pfad() / "zuschlaege.pdf", [&] { s("SSCommand4").klicken(); });
    for (const char* teil : {"Anlage zu:", "Gesamtsumme", "90,00"})
        EXPECT_NE(inhalt.find(teil), std::string::npos) << teil << "\n" << inhalt;
}

// The hourly-rate panel: opened for the case's month, its steps preselected from the pay table
// of two months before, rates chosen, taken over into the window and the computation, kept in the
// master record and shown again after a restart of the program.
class Stundensatzfenster : public Zuschlagsfenster {
protected:
    // Step k of the full test tables at the case's record, in cents.
    static int32_t stufenbetrag(int k) { return 180000 + 7000 * k + (tarifsatznummerermitteln() % 97) * 100; }
    static std::string euro(double w) { return zahlformatieren(w, "##,##0.00"); }
};

// The panel's components, individual rates, weekly hours and weeks take what the sheet takes:
// a refused text is named with the sheet's message, confirmed with Enter or left, and the value
// taken before stays in the field, the computed rates and what "Auswahl übernehmen" keeps.
TEST_F(Stundensatzfenster, FelderNehmenNurWasDasBlattNimmt) {
    oeffnen(15);
    s("Berechnungaufrufen").klicken();
    ASSERT_TRUE(s("Satzberechnung").sichtbar());
    const struct {
        const char* name;
        int index;
        const char* text;
        const char* gezeigt;
    } felder[] = {{"Satz", 1, "100", "100,00"},
                  {"Mindividuell", -1, "30", "30,00"},
                  {"Individuell", -1, "21,5", "21,50"},
                  {"Arbeitsstunden", -1, "40", "40,000"},
                  {"Wochen", -1, "4,5", "4,500"}};
    for (const auto& feld : felder) {
        Steuerelement& e = s(feld.name, feld.index);
        test::eingeben(e, feld.text);
        ASSERT_EQ(e.text(), feld.gezeigt) << feld.name;
        const std::string stunden = s("proMonat").text(), ueberstunden = s("MProStunde").text(), zeit = s("ProStunde").text();
        test::allefalschen(e, s("Combo1"), [&](const char* text) {
            EXPECT_EQ(e.text(), feld.gezeigt) << feld.name << " " << text;
            EXPECT_EQ(s("proMonat").text(), stunden) << feld.name << " " << text;
            EXPECT_EQ(s("MProStunde").text(), ueberstunden) << feld.name << " " << text;
            EXPECT_EQ(s("ProStunde").text(), zeit) << feld.name << " " << text;
        });
    }
    s("SSCommand7").klicken();
    const Stammsatz gespeichert = stammsatzvon(1);
    EXPECT_EQ(gespeichert.satzzusaetze[1], 10000);
    EXPECT_EQ(gespeichert.satzindividuell[0], 3000);
    EXPECT_EQ(gespeichert.satzindividuell[2], 2150);
    EXPECT_EQ(gespeichert.satzwochenstunden, 4000000);
    EXPECT_EQ(gespeichert.satzwochen, 4500);
    EXPECT_EQ(s("Stunden", 19).text(), "21,50");
}

TEST_F(Stundensatzfenster, AuswahlUebernehmenUndBehalten) {
    oeffnen(15);
    ASSERT_TRUE(s("Berechnungaufrufen").sichtbar());
    EXPECT_EQ(s("Berechnungaufrufen").beschriftung(), "Stundensätze festlegen");
    EXPECT_FALSE(s("Satzberechnung").sichtbar());
    const auto stufenliste = auswahllisten[7];
    const int16_t gruppe = Fallkopf[5], eigene = Fallkopf[7];
    s("Berechnungaufrufen").klicken();
    ASSERT_TRUE(s("Satzberechnung").sichtbar());
    EXPECT_FALSE(s("Vorgabewe").sichtbar());
    EXPECT_EQ(s("Gruppenbezeichnung").listenindex(), gruppe);

    // Scheme 12: time allowances from step 3 (index 2), overtime and extra work from the case's
    // own step; the table of January for a March case; 38.5 hours over 4.348 weeks.
    const double stunden = 4.348 * Rechenspalte[0] / 100000.0;
    EXPECT_EQ(s("EStufe", 2).hintergrundfarbe(), rgbfarbe(255, 255, 0));
    EXPECT_EQ(s("MStufe", eigene).hintergrundfarbe(), rgbfarbe(255, 255, 0));
    EXPECT_EQ(s("EStufe", 2).beschriftung(), euro(stufenbetrag(2) / 100.0));
    EXPECT_EQ(s("Monatsgehalt", 0).text(), euro(stufenbetrag(2) / 100.0));
    EXPECT_EQ(s("ProStunde").wert(), gehaltsstundensatz(stufenbetrag(2), stunden) / 100.0);
    EXPECT_EQ(s("MTabellenwert").wert(), 200.0) << "the table's own hourly rate";
    EXPECT_EQ(s("Zopt", 0).wert(), 1) << "an employee's rates start computed";
    EXPECT_EQ(s("ProStunde").hintergrundfarbe(), rgbfarbe(0, 255, 0));
    EXPECT_EQ(s("Überstundenlink").beschriftung(), "§ 7 TVöD");
    EXPECT_TRUE(s("Label25").beschriftung().starts_with("Bitte beachten auch die Sonderregelungen"));
    EXPECT_EQ(s("Label7").beschriftung(), "Gehalt / " + s("proMonat").text() + " Stunden = ");

    // Another group of the panel's list is the panel's alone: the case keeps its rows 5 and 7.
    s("Gruppenbezeichnung").listenindexsetzen(gruppe + 1);
    EXPECT_EQ(Fallkopf[5], gruppe);
    EXPECT_EQ(auswahllisten[7], stufenliste);
    s("Gruppenbezeichnung").listenindexsetzen(gruppe);

    // Extra work from step 5 at the table's rate, overtime with 100 euros more, the time
    // allowances at an individual rate, 40 hours a week.
    s("RStufe", 4).klicken();
    EXPECT_EQ(s("Monatsgehalt", 2).text(), euro(stufenbetrag(4) / 100.0));
    s("Ropt", 1).klicken();
    tippen("Satz", 1, "100");
    EXPECT_EQ(s("Monatsgehalt", 1).text(), euro(stufenbetrag(eigene) / 100.0 + 100));
    tippen("Individuell", -1, "21,5");
    EXPECT_EQ(s("Zopt", 2).wert(), 1);
    tippen("Arbeitsstunden", -1, "40");
    tippen("Satz", 2, "0");
    EXPECT_EQ(s("Arbeitsstunden").wert(), 40) << "a component typed keeps the hours";
    const double ueberstunden = gehaltsstundensatz(stufenbetrag(eigene) + 10000, 4.348 * 40) / 100.0;
    EXPECT_EQ(s("MProStunde").wert(), ueberstunden);
    EXPECT_EQ(s("RStufe", 4).hintergrundfarbe(), rgbfarbe(255, 255, 0)) << "a component typed keeps the steps marked";

    s("SSCommand7").klicken();
    EXPECT_FALSE(s("Satzberechnung").sichtbar());
    EXPECT_TRUE(s("Vorgabewe").sichtbar());
    EXPECT_EQ(s("Stunden", 19).wert(), 21.5);
    EXPECT_EQ(s("Prozent", 0).wert(), ueberstunden);
    EXPECT_EQ(s("Prozent", 10).wert(), ueberstunden);
    EXPECT_EQ(s("Prozent", 16).wert(), 200.0);
    const Stammsatz gespeichert = stammsatzvon(1);
    EXPECT_EQ(gespeichert.satzgespeichert, 1);
    EXPECT_EQ(gespeichert.satzstufen, (std::array<int16_t, 3>{eigene, 4, 2}));
    EXPECT_EQ(gespeichert.satzarten, (std::array<int16_t, 3>{0, 1, 2}));
    EXPECT_EQ(gespeichert.satzzusaetze, (std::array<int32_t, 3>{0, 10000, 0}));
    EXPECT_EQ(gespeichert.satzindividuell[2], 2150);
    EXPECT_EQ(gespeichert.satzwochenstunden, 4000000);
    EXPECT_EQ(gespeichert.satzwochen, 4348);
    EXPECT_EQ(gespeichert.satzgruppe, gruppe);

    // The computation takes the new rates: 10 hours of line 1 at its percentage of 21.50 euros,
    // 2 hours of extra work at 200 euros.
    tippen("Stunden", 1, "10");
    tippen("Stunden", 16, "2");
    const double zeile1 = 10 * 21.5 * s("Prozent", 1).wert() / 100;
    EXPECT_EQ(summe("Zeile16"), zahlformatieren(zeile1 + 400, "####0.00"));
    s("SSCommand1").klicken();
    const Monatssatz m = monatssatzvon(1, 3);
    EXPECT_EQ(m.arbeitgeberblock[31], 2150);
    EXPECT_EQ(m.arbeitgeberblock[33], 20000);

    // A new start of the program: the window and the panel show what was chosen.
    programmbeenden();
    programmstarten(2011);
    fallwaehlen(1);
    monatzeigen(3);
    oeffnen(15);
    EXPECT_EQ(s("Stunden", 19).wert(), 21.5);
    EXPECT_EQ(s("Prozent", 16).wert(), 200.0);
    s("Berechnungaufrufen").klicken();
    EXPECT_EQ(s("MStufe", eigene).hintergrundfarbe(), rgbfarbe(255, 255, 0));
    EXPECT_EQ(s("RStufe", 4).hintergrundfarbe(), rgbfarbe(255, 255, 0));
    EXPECT_EQ(s("EStufe", 2).hintergrundfarbe(), rgbfarbe(255, 255, 0));
    EXPECT_EQ(s("Ropt", 1).wert(), 1);
    EXPECT_EQ(s("Zopt", 2).wert(), 1);
    EXPECT_EQ(s("Mopt", 0).wert(), 1);
    EXPECT_EQ(s("Individuell").wert(), 21.5);
    EXPECT_EQ(s("Satz", 1).wert(), 100);
    EXPECT_EQ(s("Arbeitsstunden").wert(), 40);
    EXPECT_EQ(s("Wochen").wert(), 4.348);
    EXPECT_EQ(s("Monatsgehalt", 1).text(), euro(stufenbetrag(eigene) / 100.0 + 100));
    EXPECT_EQ(s("Monatsgehalt", 2).text(), euro(stufenbetrag(4) / 100.0));
    EXPECT_EQ(s("Monatsgehalt", 0).text(), euro(stufenbetrag(2) / 100.0));
    s("SSCommand9").klicken();
    EXPECT_FALSE(s("Satzberechnung").sichtbar());
}

// A month without its pay table reads as an empty row and creates no table; a choice taken over
// after the main window went on to another month is refused and nothing is stored.
TEST_F(Stundensatzfenster, OhneTabelleUndNachFallwechsel) {
    const std::filesystem::path januar = ordner.pfad() / "Tarife" / "20111.ttt";
    std::filesystem::remove(januar);
    tarifstandmerken();  // missing as the program last saw the tables, not removed by another
    oeffnen(15);
    s("Berechnungaufrufen").klicken();
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(s("MStufe", i).sichtbar()) << i;
    EXPECT_EQ(s("Tabellenwert").wert(), 0);
    EXPECT_EQ(s("ProStunde").wert(), 0);
    EXPECT_FALSE(std::filesystem::exists(januar));
    // February's table is there: choosing its month fills the open panel anew.
    s("Combo1").listenindexsetzen(3);
    EXPECT_TRUE(s("MStufe", 2).sichtbar());
    EXPECT_EQ(s("Tabellenwert").wert(), 200.0);

    monatzeigen(4);
    dialogskript().antworten(Antwort::ok, "Der Fall wurde inzwischen gewechselt.");
    s("SSCommand7").klicken();
    EXPECT_TRUE(s("Satzberechnung").sichtbar());
    EXPECT_EQ(stammsatz.satzgespeichert, 0);
    EXPECT_EQ(stammsatzvon(1).satzgespeichert, 0);
}

// The panel reads pay-table rows of its own: a month computed while the window is open still
// takes every line the pay table gives it (here the family allowance of another family status).
TEST_F(Stundensatzfenster, MonatBeiOffenemFensterVollstaendig) {
    test::optionwaehlen(4, 0);
    monatberechnen();
    const int32_t ledig = Rechenspalte[8];
    oeffnen(15);
    s("Berechnungaufrufen").klicken();
    s("Combo1").listenindexsetzen(0);
    test::optionwaehlen(8, 1);
    monatberechnen();
    const auto offen = Rechenspalte;
    s("SSCommand5").klicken();
    monatberechnen();
    EXPECT_NE(Rechenspalte[8], ledig) << "the family status changes line 8";
    for (int zeile : {7, 8, 9, 11, 21}) EXPECT_EQ(offen[static_cast<size_t>(zeile)], Rechenspalte[static_cast<size_t>(zeile)]) << zeile;
}

}  // namespace
}  // namespace soldara
