// The new-case wizard of the assembled program, driven as a clerk drives it: the button, the
// name, the master-data page, then one option box after the other down to line 12, with the
// shipped catalogue's lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/auswahllisten.h"
#include "common/stammsatz.h"
#include "common/tarifsatz.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "panel/tablett.h"
#include "programmfixture.h"
#include "storage/ordnerstempel.h"
#include "storage/satzjournalgrund.h"

namespace soldara {
namespace {

// The entry a clerk picks in the box of a row; empty: the first entry the box offers; none: the
// clerk clicks beside the entries, on the box's free area.
struct Wahl {
    int zeile;
    const char* text;
};

class Neufallassistent : public test::Katalogtest {
protected:
    void SetUp() override {
        Katalogtest::SetUp();
        fallwaehlen(1);
        monatzeigen(1);
    }
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
    Gitter& gitter() { return s("zgrid").gitter(); }

    // The wizard started and the name typed: the master-data page is open.
    void benennen(const std::string& name) {
        s("Wizard").klicken();
        Steuerelement& text = s("Text1");
        text.markierungsetzen(0, 35);
        text.tippen(name);
        text.tastedruecken(taste::eingabe);
        ASSERT_TRUE(formulargeladen("Tablett"));
    }
    void beginnen(const std::string& name) {
        benennen(name);
        if (HasFatalFailure()) return;
        tablett().steuer("SSCommand1").klicken();  // the master data's "Schließen"
    }

    // The open box of the row the wizard waits for shows its list; the entry is clicked.
    void waehlen(const std::vector<Wahl>& wahlen) {
        const int zeile = zeilenwahl;
        ASSERT_TRUE(s("Kcombo").tatsaechlichsichtbar()) << "Zeile " << zeile;
        ASSERT_TRUE(s("zgrid").tatsaechlichsichtbar()) << "Zeile " << zeile;
        std::string gesucht;
        for (const Wahl& w : wahlen) {
            if (w.zeile != zeile) continue;
            if (!w.text) {
                s("Kcombo").klicken();
                return;
            }
            gesucht = w.text;
        }
        int eintrag = -1;
        for (int i = 0; i < gitter().zeilen() && eintrag < 0; ++i) {
            if (gitter().zeilenhoehe(i) == 0) continue;
            if (gesucht.empty() || gitter().textmatrix(i, 1).find(gesucht) != std::string::npos) eintrag = i;
        }
        ASSERT_GE(eintrag, 0) << "Zeile " << zeile << " bietet \"" << gesucht << "\" nicht an";
        // Where the entry is drawn: the list may be scrolled to bring it into view.
        if (gitter().zeilenoben(eintrag) < 0) gitter().oberstezeilesetzen(eintrag);
        s("zgrid").klicken(gitter().spaltenlinks(1) + 60, gitter().zeilenoben(eintrag) + gitter().zeilenhoehe(eintrag) / 2);
    }

    // The date typed into line 07's field is left without Enter, as a clerk who clicks on.
    bool datumohneeingabe = false;
    // Every step: the box of the next line open and its step button marked in the level's colour.
    void durchlaufen(const std::vector<Wahl>& wahlen, std::vector<int>& zeilen, const std::string& datum = "") {
        dialogskript().antworten(Antwort::ok, "Hier endet die Hilfe");
        for (int schritt = 0; schritt < 14 && assistentschritt < 100; ++schritt) {
            zeilen.push_back(zeilenwahl);
            if (zeilenwahl == 1 && !datum.empty()) {
                // Beside line 6 the date field is offered with the box of the date's kind.
                Steuerelement& feld = s("bdabeginn");
                EXPECT_TRUE(feld.tatsaechlichsichtbar());
                feld.fokussetzen();
                feld.tippen(datum);
                if (!datumohneeingabe) feld.tastedruecken(taste::eingabe);
            }
            const int farbe = s("modi", arbeitsebene).hintergrundfarbe();
            int markiert = 0;
            for (int w = 2; w <= 12; ++w)
                if (s("wiz", w).sichtbar() && !s("wiz", w).aktiv()) {
                    EXPECT_EQ(s("wiz", w).hintergrundfarbe(), farbe) << "wiz " << w;
                    EXPECT_EQ(markiert, 0) << "zwei Schritte markiert";
                    markiert = w;
                }
            if (assistentschritt != 2) {
                EXPECT_GT(markiert, 0) << "Zeile " << zeilenwahl;
                // The open step's button carries the number of the line whose box is open.
                if (markiert > 0) {
                    const std::string nummer = zeilennummertext(zeilenwahl);
                    EXPECT_EQ(s("wiz", markiert).beschriftung(), nummer.substr(nummer[0] == '0' ? 1 : 0));
                }
                // The end button stands right after the open step.
                if (markiert > 0) {
                    EXPECT_NEAR(s("wiz", 13).links(), s("wiz", markiert).links() + s("wiz", markiert).breite(), 30);
                }
                for (int w = markiert + 1; w <= 12; ++w) EXPECT_FALSE(s("wiz", w).sichtbar()) << "wiz " << w;
            }
            waehlen(wahlen);
            if (HasFatalFailure()) return;
        }
    }

    void ganzesblattpruefen() {
        EXPECT_EQ(assistentschritt, 100);
        EXPECT_EQ(dialogskript().offen(), 0u);
        for (int a = 1; a <= 5; ++a) EXPECT_TRUE(s("Abereich", a).sichtbar()) << a;
        EXPECT_TRUE(s("SSPanel1").sichtbar());
        EXPECT_TRUE(s("Wizard").sichtbar());
        EXPECT_TRUE(s("tdbnumber1").aktiv());
        // Nothing of the step strip stays behind.
        for (int w = 2; w <= 13; ++w) EXPECT_FALSE(s("wiz", w).sichtbar()) << "wiz " << w;
        EXPECT_EQ(s("Tastenstand").beschriftung(), "");
    }
};

TEST_F(Neufallassistent, BundesbeamterA9Stufe5) {
    beginnen("Mustermann, Max");
    ASSERT_EQ(assistentschritt, 2);
    std::vector<int> zeilen;
    durchlaufen({{2, "Bund (West und Ost)"}, {4, "Bes.Ordn. A"}, {5, "Besoldungsgruppe A 9"}, {7, "Grundgehalt Stufe 5"}}, zeilen);
    // Without a step-start date line 8 (row 7, the pay step) is asked for. Choosing the
    // Federation may set the civil servants' scheme itself and go on to the group at once.
    std::vector<int> erwartet = {2, 4, 5, 6, 1, 3, 7, 9, 8, 11, 10};
    if (zeilen.size() + 1 == erwartet.size()) erwartet.erase(erwartet.begin() + 1);
    EXPECT_EQ(zeilen, erwartet);
    ganzesblattpruefen();
    EXPECT_EQ(Fallkopf[2], 3);
    EXPECT_EQ(Fallkopf[4], 0);
    EXPECT_NE(s("z", 5).beschriftung().find("A 9"), std::string::npos) << s("z", 5).beschriftung();
    EXPECT_NE(s("z", 7).beschriftung().find("Stufe 5"), std::string::npos) << s("z", 7).beschriftung();
    EXPECT_EQ(s("z", 0).beschriftung(), "Mustermann, Max");
    EXPECT_GT(Rechenspalte[22], 0);
}

// The family status moves the tax class: the buttons of line 34 and the caption of line 35 name
// the class the month is computed in, right after the wizard and after the month is shown again.
TEST_F(Neufallassistent, SteuerklasseNachDemFamilienstandWieBerechnet) {
    beginnen("Muster, Paul");
    std::vector<int> zeilen;
    durchlaufen({{2, "Bund (West und Ost)"}, {4, "Bes.Ordn. A"}, {5, "Besoldungsgruppe A 11"}, {7, "Grundgehalt Stufe 5"},
                 {8, "Verheiratet, 2 Kinder"}},
                zeilen);
    ASSERT_FALSE(HasFatalFailure());
    ganzesblattpruefen();
    for (const bool neugezeigt : {false, true}) {
        SCOPED_TRACE(neugezeigt ? "Monat neu gezeigt" : "nach dem Assistenten");
        if (neugezeigt) monatzeigen(1);
        EXPECT_EQ(Fallkopf[33], 25);  // class III with two child allowances, what the wage tax used
        EXPECT_EQ(s("z", 50).beschriftung(), "Steuerklasse III");
        EXPECT_EQ(s("z", 51).beschriftung(), "2,0 KFB");
        EXPECT_EQ(s("z", 33).beschriftung(), "Lohnsteuer StKl. III / 2,0 KFB");
    }
}

TEST_F(Neufallassistent, TarifbeschaeftigteTvl) {
    beginnen("Beispiel, Erika");
    std::vector<int> zeilen;
    durchlaufen({{2, "Niedersachsen"}, {4, "TV-Länder / TV-Hessen"}, {5, "Entgeltgruppe 9"}, {1, "Einstellungsdatum"},
                 {9, "Strukturausgleich lt. Eingabe"}, {8, "Kein Besitzstand"}, {11, "Leistungszulage lt. Eingabe"}},
                zeilen, "01.04.2006");
    // With a step-start date the pay step follows from it: line 8's box is passed over.
    EXPECT_EQ(zeilen, (std::vector<int>{2, 4, 5, 6, 1, 3, 9, 8, 11, 10}));
    ganzesblattpruefen();
    EXPECT_EQ(Fallkopf[2], 9);
    EXPECT_NE(s("z", 4).beschriftung().find("TV-Länder"), std::string::npos) << s("z", 4).beschriftung();
    EXPECT_NE(s("z", 5).beschriftung().find("Entgeltgruppe 9"), std::string::npos) << s("z", 5).beschriftung();
    EXPECT_GT(Rechenspalte[22], 0);
}

// Line 10 of the negotiated schemes offers no "none": a click beside the entries passes it over,
// and the wizard goes on with the family status instead of leaving lines 09 to 12 hidden and
// waiting on a step button it has greyed. Passed over, the line says "keine": the first entry
// ("Individuelle Erhöh. d. Entgeltstufe"), which nobody chose, was left on it.
TEST_F(Neufallassistent, KlickNebenDieEintraegeGehtZumNaechstenSchritt) {
    struct Fall {
        const char* schema;
        std::vector<Wahl> wahlen;
        const char* datum;
    };
    const Fall faelle[] = {
        {"TV-Länder / TV-Hessen",
         {{2, "Niedersachsen"}, {4, "TV-Länder / TV-Hessen"}, {5, "Entgeltgruppe 9"}, {1, "Einstellungsdatum"}, {9, nullptr},
          {8, "Kein Besitzstand"}, {11, "Leistungszulage lt. Eingabe"}},
         "01.04.2006"},
        {"TVöD Auszubildende", {{2, "Niedersachsen"}, {4, "TVöD Auszubildende"}, {9, nullptr}}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schema);
        beginnen(std::string("Fall ") + f.schema);
        std::vector<int> zeilen;
        durchlaufen(f.wahlen, zeilen, f.datum);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), 9), zeilen.end());
        ganzesblattpruefen();
        const std::string eintrag = trimmen(auswahleintrag(9, Fallkopf[9]));
        EXPECT_TRUE(eintrag == "keine" || eintrag.rfind("Kein", 0) == 0) << eintrag;
        EXPECT_EQ(s("z", 9).beschriftung().find("Individuelle"), std::string::npos) << s("z", 9).beschriftung();
        EXPECT_EQ(Rechenspalte[9], 0);
        EXPECT_EQ(monatssatzvon(fallnummer, 1).fallkopf[9 - 1], Fallkopf[9]);
        EXPECT_EQ(monatssatzvon(fallnummer, 12).fallkopf[9 - 1], Fallkopf[9]);
        for (int k = 8; k <= 11; ++k) {
            EXPECT_TRUE(s("z", k).sichtbar()) << "z " << k;
            EXPECT_FALSE(s("z", k).beschriftung().empty()) << "z " << k;
        }
    }
}

// A marginal job offers nothing to choose in line 12 and nothing to compute in line 11: the
// wizard passes over the one and ends after the other. A trainee runs through as well.
TEST_F(Neufallassistent, GeringfuegigeBeschaeftigungUndAuszubildendeLaufenBisZumEnde) {
    for (const char* schema : {"Geringfügige Beschäftigung", "TVöD Auszubildende"}) {
        SCOPED_TRACE(schema);
        beginnen(std::string("Fall ") + schema);
        // The trainee's only entry of line 3 is picked without a date: it shortens nothing, and
        // no message calls it an error (the fixture fails on any).
        std::vector<int> zeilen;
        durchlaufen({{2, "Nordrhein-Westfalen"}, {4, schema}}, zeilen);
        ASSERT_FALSE(HasFatalFailure());
        ganzesblattpruefen();
        EXPECT_NE(s("z", 4).beschriftung().find(schema), std::string::npos) << s("z", 4).beschriftung();
        // A marginal job has no allowance rows: their captions do not come back without their rows.
        const bool geringfuegig = std::string(schema) == "Geringfügige Beschäftigung";
        for (int k = 12; k <= 14; ++k) EXPECT_EQ(s("z", k).sichtbar(), !geringfuegig) << "z " << k;
    }
}

// A marginal job's line 8 chooses the flat health contribution and line 9 whether the employee
// tops up the pension contribution: what the clerk picks by its text is what the month pays.
TEST_F(Neufallassistent, MinijobWaehltKrankenversicherungUndRentenaufstockungWieBeschriftet) {
    beginnen("Minijob, Mia");
    std::vector<int> zeilen;
    durchlaufen({{2, "Nordrhein-Westfalen"}, {4, "Geringfügige Beschäftigung"}, {8, "Nicht gesetzl. krankenversichert"},
                 {9, "Mit RV-Aufstockung"}},
                zeilen);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), 8), zeilen.end());
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), 9), zeilen.end());
    EXPECT_EQ(Fallkopf[52], 6);  // no flat health contribution
    EXPECT_EQ(Fallkopf[39], 3);  // the employee tops the pension contribution up
}

// Passed without a date, line 07 keeps its date field in view (it turned into an empty box
// after the office or step of line 03), and the seniority calculator's icon beside it is the other
// way to the pay step where the scheme has one: a trainee has none.
TEST_F(Neufallassistent, OhneDatumBietetZeile6DenRechnerAn) {
    struct Fall {
        const char* land;
        const char* schema;
        bool rechner;
    };
    for (const Fall& f : {Fall{"Bund (West und Ost)", "Bes.Ordn. A", true}, Fall{"Niedersachsen", "TVöD Auszubildende", false}}) {
        SCOPED_TRACE(f.schema);
        beginnen(std::string("Datum, ") + f.schema);
        while (assistentschritt < 100 && zeilenwahl != 7) {
            waehlen({{2, f.land}, {4, f.schema}});
            if (HasFatalFailure()) return;
        }
        ASSERT_EQ(assistentschritt, 7);
        EXPECT_TRUE(s("bdabeginn").tatsaechlichsichtbar());
        EXPECT_EQ(s("bdabeginn").text(), s("bdabeginn").maske());
        EXPECT_EQ(s("extra", 1).sichtbar(), f.rechner);
        if (f.rechner) {
            EXPECT_TRUE(s("extra", 1).aktiv());
        }
        s("wiz", 13).klicken();
        ganzesblattpruefen();
    }
}

// The name typed into the wizard belongs to the case the wizard took, the spare case at the end
// of the list; the program appends a new blank spare behind it. A click beside the master data's
// fields goes on with the Land, and after a restart the list shows the name.
TEST_F(Neufallassistent, StammdatenVerlassenFuehrtWeiterUndDerNameBleibt) {
    {
        s("Wizard").klicken();
        Steuerelement& text = s("Text1");
        text.markierungsetzen(0, 35);
        const std::string name = "Schulz, Bert";
        text.tippen(name);
        text.tastedruecken(taste::eingabe);
        ASSERT_TRUE(formulargeladen("Tablett"));
        const int fall = fallnummer;
        ASSERT_EQ(fall + 1, fallanzahl);
        tablett().klicken();
        EXPECT_FALSE(formulargeladen("Tablett"));
        // The sheet shows the case named and offers the next step: the box of the Land.
        EXPECT_EQ(assistentschritt, 2);
        EXPECT_TRUE(s("z", 0).tatsaechlichsichtbar());
        EXPECT_EQ(s("z", 0).beschriftung(), name);
        EXPECT_TRUE(s("Kcombo").tatsaechlichsichtbar());
        EXPECT_EQ(s("z", 2).beschriftung(), "Bitte rechts auswählen. ");
        s("wiz", 13).klicken();

        programmbeenden();
        programmstarten(2011);
        EXPECT_EQ(fallnamen[static_cast<size_t>(fall - 1)], name);
        EXPECT_EQ(fallnamen[static_cast<size_t>(fallanzahl - 1)], "Personalfall " + std::to_string(fallanzahl));
        fallwaehlen(fall);
        monatzeigen(1);
        EXPECT_EQ(s("z", 0).beschriftung(), name);
    }
}

// Escape on the master data of the case just named cancels the wizard as Escape at any other step
// does: the page closes, the case it took goes and no Land list follows. The spare that moves up
// into its place carries the name and personnel number of its place, so the next wizard offers
// "Personalfall" with the next number, not one skipped, also after a restart.
TEST_F(Neufallassistent, EscapeAufDenStammdatenBrichtAbOhneNummernluecke) {
    const int anzahl = fallanzahl;
    ASSERT_EQ(fallnamen[static_cast<size_t>(anzahl - 1)], "Personalfall " + std::to_string(anzahl));
    benennen("Meier, Anna");
    if (HasFatalFailure()) return;
    ASSERT_EQ(fallanzahl, anzahl + 1);
    tablett().tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_FALSE(s("wiz", 13).sichtbar()) << "the wizard is over";
    EXPECT_FALSE(s("Kcombo").tatsaechlichsichtbar()) << "no list of the Länder";
    ganzesblattpruefen();
    EXPECT_EQ(fallanzahl, anzahl);
    for (const bool neustart : {false, true}) {
        SCOPED_TRACE(neustart ? "nach dem Neustart" : "gleich");
        if (neustart) {
            programmbeenden();
            programmstarten(2011);
        }
        ASSERT_EQ(fallanzahl, anzahl);
        EXPECT_EQ(fallnamen[static_cast<size_t>(anzahl - 1)], "Personalfall " + std::to_string(anzahl));
        for (const std::string& name : fallnamen) EXPECT_EQ(name.find("Meier"), std::string::npos) << name;
        fallwaehlen(anzahl);
        EXPECT_EQ(trimmen(stammsatz.personalnummer), std::to_string(1000000 + anzahl));
    }
    fallwaehlen(1);
    monatzeigen(1);
    s("Wizard").klicken();
    ASSERT_TRUE(s("Eingabefeld").sichtbar());
    EXPECT_EQ(trimmen(s("Text1").text()), "Personalfall " + std::to_string(anzahl));
    EXPECT_EQ(fallnamen[static_cast<size_t>(anzahl)], "Personalfall " + std::to_string(anzahl + 1));
}

// A birthday the calendar does not have is refused on the master-data page: the message, then
// the clerk stays on the field with the page open; a date typed right then goes on, and leaving
// the page goes on with the Land.
TEST_F(Neufallassistent, AbgelehnterGeburtstagHaeltAufDemFeld) {
    benennen("Datum, Doris");
    if (HasFatalFailure()) return;
    Steuerelement& geburt = tablett().steuer("Datumsfeld", 0);
    geburt.fokussetzen();
    geburt.tippen("31.02.1955");
    dialogskript().antworten(Antwort::ok, "kein gültiges Datum");
    geburt.tastedruecken(taste::eingabe);
    EXPECT_EQ(dialogskript().offen(), 0u);
    ASSERT_TRUE(formulargeladen("Tablett"));
    EXPECT_TRUE(tablett().sichtbar());
    EXPECT_TRUE(geburt.hatfokus()) << "the clerk stays on the refused field";
    EXPECT_EQ(assistentschritt, 0);
    geburt.markierungsetzen(0, 10);
    geburt.tippen("28.02.1955");
    geburt.tastedruecken(taste::eingabe);
    EXPECT_EQ(stammsatz.geburtsdatum, "28.02.1955");
    tablett().steuer("SSCommand1").klicken();
    EXPECT_EQ(assistentschritt, 2);
    EXPECT_TRUE(s("Kcombo").tatsaechlichsichtbar());
}

// Escape cancels the wizard, at the name as at a later step: the whole sheet comes back with
// nothing of the step strip or the name editor, the case the wizard took is deleted again (the
// list is as before, also after a restart) and the case and month shown before are shown again.
TEST_F(Neufallassistent, EscapeBrichtAbUndLoeschtDenBegonnenenFall) {
    for (const bool beimnamen : {true, false}) {
        SCOPED_TRACE(beimnamen ? "beim Namen" : "bei der Auswahlbox der Zeile 2");
        fallwaehlen(2);  // a case in use before the spare
        fallwaehlen(1);
        monatzeigen(3);
        const int anzahl = fallanzahl;
        const std::vector<std::string> namen(fallnamen.begin(), fallnamen.begin() + anzahl);
        const auto vorher = test::ordnerinhalt(benutzer());
        s("Wizard").klicken();
        ASSERT_TRUE(s("Eingabefeld").sichtbar());
        ASSERT_EQ(fallanzahl, anzahl + 1);
        if (!beimnamen) {
            Steuerelement& text = s("Text1");
            text.markierungsetzen(0, 35);
            text.tippen("Escape, Emil");
            text.tastedruecken(taste::eingabe);
            ASSERT_TRUE(formulargeladen("Tablett"));
            tablett().steuer("SSCommand1").klicken();
            ASSERT_EQ(assistentschritt, 2);
            s("zgrid").fokussetzen();
        }
        formular("form1").tastedruecken(taste::escape);
        EXPECT_FALSE(s("Eingabefeld").sichtbar());
        ganzesblattpruefen();
        EXPECT_TRUE(s("z", 0).tatsaechlichsichtbar());
        EXPECT_EQ(fallanzahl, anzahl);
        EXPECT_EQ(fallnummer, 1);
        EXPECT_EQ(monatsnummer, 3);
        // The cases before the spare keep their names; the spare's month records are as before.
        EXPECT_EQ(std::vector<std::string>(fallnamen.begin(), fallnamen.begin() + fallanzahl - 1),
                  std::vector<std::string>(namen.begin(), namen.end() - 1));
        // The folder's stamp moves on with each operation the wizard's case went through; the
        // record journal its deletion wrote stays, wiped, for the next one.
        for (const std::string& datei : test::unterschiede(vorher, test::ordnerinhalt(benutzer())))
            EXPECT_TRUE(datei == "soldara11.dim" || datei.ends_with(".13") || datei == ordnerstempelname ||
                        (datei == satzjournalname && satzjournale::journalentwertet(benutzer() / datei)))
                << "changed: " << datei;
    }
    programmbeenden();
    programmstarten(2011);
    for (const std::string& name : fallnamen) EXPECT_EQ(name.find("Escape"), std::string::npos) << name;
}

// A trainee whose tables hold no training allowance (the clerk types it later): the wizard leads
// from box to box without the notice of the low-pay limit, which the capital-forming payment alone
// brought in January; it comes once the clerk types an allowance at or below 325,00 euros in
// August (§ 20 Abs. 3 Satz 1 Nr. 1 SGB IV).
TEST_F(Neufallassistent, AuszubildendeHoertDieGeringverdienergrenzeBeiDerVerguetung) {
    // Tables without amounts, as a year whose agreement ships none.
    programmbeenden();
    const std::string leer(static_cast<size_t>(18 * 660 + 1) * tarifsatzlaenge, '\0');
    for (int monat = 1; monat <= 12; ++monat)
        std::ofstream(ordner.pfad() / "Tarife" / ("2011" + std::to_string(monat) + ".ttt"), std::ios::binary | std::ios::trunc)
            << leer;
    programmstarten(2011);
    fallwaehlen(1);
    monatzeigen(1);

    beginnen("Azubi, Anna");
    dialogskript().antworten(Antwort::ok, "keine Tariftabellen");
    std::vector<int> zeilen;
    durchlaufen({{2, "Nordrhein-Westfalen"}, {4, "TVöD Auszubildende"}}, zeilen);
    ASSERT_FALSE(HasFatalFailure());
    ganzesblattpruefen();
    const int fall = fallnummer;
    ASSERT_EQ(Rechenspalte[7], 0);
    auto hinweise = [] {
        size_t n = 0;
        for (const Dialogaufruf& a : dialogskript().protokoll()) n += a.text.find("Geringverdienergrenze") != std::string::npos;
        return n;
    };
    EXPECT_EQ(hinweise(), 0u);

    fallwaehlen(fall);
    monatzeigen(8);
    dialogskript().antworten(Antwort::ok, "Geringverdienergrenze von 325,00 EURO");
    test::optionboxwaehlen(7, 4);  // "lt. Eingabe" of the year of training
    test::blattfeldeingeben(7, "300,00");
    ASSERT_EQ(Rechenspalte[7], 30000);
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(hinweise(), 1u);
}

// A trainee's pay "lt. Eing." chosen in the wizard: the focus goes to line 08's amount, the
// clerk types the pay there at once, and the wizard still opens its next box and runs to the end
// with the pay kept.
TEST_F(Neufallassistent, GetipptesEntgeltImAssistentenHaeltDenNaechstenSchrittOffen) {
    beginnen("Azubi, Ben");
    dialogskript().antworten(Antwort::ok, "Hier endet die Hilfe");
    std::vector<int> zeilen;
    bool getippt = false;
    for (int schritt = 0; schritt < 14 && assistentschritt < 100; ++schritt) {
        zeilen.push_back(zeilenwahl);
        waehlen({{2, "Hessen"}, {4, "TVöD Auszubildende"}, {7, "lt. Eing"}});
        ASSERT_FALSE(HasFatalFailure()) << "nach Zeile " << zeilen.back();
        if (zeilen.back() == 7 && !getippt) {
            getippt = true;
            Steuerelement& betrag = s("t", 7);
            ASSERT_TRUE(betrag.hatfokus());
            EXPECT_TRUE(s("Kcombo").tatsaechlichsichtbar()) << "der nächste Schritt ist zu";
            betrag.tippen("300");
            betrag.tastedruecken(taste::eingabe);
            EXPECT_EQ(Rechenspalte[7], 30000);
        }
    }
    EXPECT_TRUE(getippt);
    ganzesblattpruefen();
    EXPECT_EQ(Rechenspalte[7], 30000);
    EXPECT_NE(s("z", 7).beschriftung().find("lt. Eing"), std::string::npos) << s("z", 7).beschriftung();
}

// The clerk types the hiring date beside line 07 and then clicks "Einstellungsdatum" in the box
// of its kind, without Enter in between: the date stands on line 07 and in the case, it is not
// thrown away by the choice of its kind.
TEST_F(Neufallassistent, DatumOhneEnterVorDerArtBleibtInZeile7) {
    datumohneeingabe = true;
    beginnen("Muster, Tom");
    dialogskript().antworten(Antwort::ok, "individuellen Zwischenstufen");
    std::vector<int> zeilen;
    durchlaufen({{2, "Bayern"}, {4, "TVöD Bund"}, {1, "Einstellungsdatum"}}, zeilen, "01.04.2006");
    ASSERT_FALSE(HasFatalFailure());
    ganzesblattpruefen();
    EXPECT_EQ(s("z", 1).beschriftung(), "Einstellungsdatum");
    for (const bool neugezeigt : {false, true}) {
        SCOPED_TRACE(neugezeigt ? "Monat neu gezeigt" : "nach dem Assistenten");
        if (neugezeigt) monatzeigen(1);
        EXPECT_EQ(s("bdabeginn").text(), "01.04.2006");
        EXPECT_EQ(datumsfeld, "01.04.2006");
        EXPECT_EQ(trimmen(stammsatz.stufenbeginn), "01.04.2006");
    }
}

}  // namespace
}  // namespace soldara
