// What the clerk entered survives an Enter she did not mean for a question: every question whose
// "Ja" (or OK) throws data away or writes over it defaults to "Nein" (or "Abbrechen"). Choosing
// "… lt. Eingabe" on line 08 asks nothing while a date stands on line 07: the date stays, only the
// automatic step rests, and the amount typed at once reaches its field. A choice on the last
// record, which becomes a case and gets a new spare behind it, applies the entry clicked.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/listenladen.h"
#include "panel/tablett.h"
#include "programmfixture.h"
#include "storage/falldateien.h"

namespace soldara {
namespace {

class Fragenvorgabe : public test::Programmtest {
protected:
    static Steuerelement& st(const char* name, int index = -1) { return form1().steuer(name, index); }
    // The clerk opens the box of line `zeile` by its button and clicks the entry that `passt`.
    static bool eintragklicken(int zeile, const std::function<bool(int, const std::string&)>& passt) {
        st("z", zeile).klicken();
        Steuerelement& box = st("zgrid");
        if (!box.tatsaechlichsichtbar()) return false;
        Gitter& gitter = box.gitter();
        for (int i = 0; i < gitter.zeilen(); ++i)
            if (gitter.zeilenhoehe(i) > 0 && passt(i, trimmen(gitter.textmatrix(i, 1)))) {
                if (gitter.zeilenoben(i) < 0) gitter.oberstezeilesetzen(i);
                box.klicken(gitter.spaltenlinks(1) + 60, gitter.zeilenoben(i) + gitter.zeilenhoehe(i) / 2);
                return true;
            }
        return false;
    }
    static bool eintragklicken(int zeile, const std::string& text) {
        return eintragklicken(zeile, [&](int, const std::string& t) { return t == text; });
    }
    static bool lauteingabeklicken() {
        return eintragklicken(7, [](int, const std::string& t) {
            return t.find("lt. Eing") != std::string::npos || t.find("lt.Eing") != std::string::npos;
        });
    }
    // The clerk types the step-start date on line 07 and confirms it with Enter.
    static void datumeingeben(const std::string& text) {
        Steuerelement& feld = st("bdabeginn");
        feld.fokussetzen();
        feld.textsetzen(text);
        feld.tastedruecken(taste::eingabe);
    }
};

// Each question, answered by an Enter: the data it would throw away or write over are all there.
TEST_F(Fragenvorgabe, EnterAufEineFrageVerliertNichts) {
    struct Frage {
        const char* name;
        std::function<void()> stellen;  // sets the case up and asks, with Enter as the answer queued
        std::function<void(const std::string&)> pruefen;
    };
    const std::string datum = "01.03.2004";
    test::Ordnerinhalt folgejahr;
    int faelle = 0;
    const std::vector<Frage> fragen = {
        {"Stufe von Hand bei einem Datum in Zeile 07",
         [&] {
             fallwaehlen(1);
             monatzeigen(3);
             test::optionboxwaehlen(2, 10);
             test::optionboxwaehlen(4, 0);
             test::optionboxwaehlen(5, 13);
             datumeingeben(datum);
             ASSERT_EQ(trimmen(monatssatzvon(1, 12).datumsfeld), datum);
             dialogskript().eingabetaste("Berechnung der Altersstufe");
             ASSERT_TRUE(eintragklicken(7, [](int i, const std::string&) { return i == 2; }));
         },
         [&](const std::string& wo) {
             for (int monat : {3, 12}) EXPECT_EQ(trimmen(monatssatzvon(1, monat).datumsfeld), datum) << wo << monat;
         }},
        {"Stufe von Hand nach einem getippten Entgelt",
         [&] {
             fallwaehlen(1);
             monatzeigen(3);
             test::optionboxwaehlen(2, 10);
             test::optionboxwaehlen(4, 11);
             test::optionboxwaehlen(5, 9);
             datumeingeben(datum);
             ASSERT_TRUE(lauteingabeklicken());
             ASSERT_NE(form1().fokus(), nullptr);
             form1().fokus()->tippen("2.345,67");
             form1().fokus()->tastedruecken(taste::eingabe);
             ASSERT_EQ(monatssatzvon(1, 12).zeilen[7], 234567);
             // The step would drop the salary typed from March on: agreed to, the step's own
             // question comes, and Enter there keeps the month.
             dialogskript().antworten(Antwort::ja, "gehen diese Eingaben verloren");
             dialogskript().eingabetaste("Berechnung der Altersstufe");
             ASSERT_TRUE(eintragklicken(7, [](int i, const std::string&) { return i == 1; }));
         },
         [&](const std::string& wo) {
             for (int monat : {3, 12}) {
                 EXPECT_EQ(trimmen(monatssatzvon(1, monat).datumsfeld), datum) << wo << monat;
                 EXPECT_EQ(monatssatzvon(1, monat).zeilen[7], 234567) << wo << monat;
             }
             EXPECT_EQ(Rechenspalte[7], 234567) << wo;
         }},
        {"Übertrag auf einen belegten Platz des Folgejahres",
         [&] {
             fallerfassen(1, [](int monat) {
                 if (monat == 1) test::blattfeldeingeben(12, "111,00");
             });
             programmbeenden();
             programmstarten(2010);
             fallerfassen(1, [](int monat) {
                 if (monat == 1) test::blattfeldeingeben(12, "265,00");
             });
             folgejahr = test::ordnerinhalt(benutzer());
             fallwaehlen(1);
             st("mon", 11).klicken();
             dialogskript().antworten(Antwort::ja, "wird auf das Folgejahr übertragen");
             dialogskript().eingabetaste("Wollen Sie überschreiben?");
             st("men", 0).klicken();
         },
         [&](const std::string& wo) {
             for (const std::string& datei : test::unterschiede(folgejahr, test::ordnerinhalt(benutzer())))
                 EXPECT_EQ(datei.find("2011"), std::string::npos) << wo << datei;
             EXPECT_EQ(monatssatzvon(1, 1).zeilen[12], 26500) << wo;
         }},
        {"Bundesland des Bundes für einen Beamten der Bes.Ordn. C",
         [&] {
             fallwaehlen(1);
             monatzeigen(1);
             test::optionboxwaehlen(2, 10);
             test::optionboxwaehlen(4, 2);
             dialogskript().eingabetaste("Bundesbeamten");
             ASSERT_TRUE(eintragklicken(2, [](int i, const std::string&) { return i == 3; }));
         },
         [&](const std::string& wo) {
             EXPECT_EQ(Fallkopf[2], 10) << wo;
             EXPECT_EQ(Fallkopf[4], 2) << wo;
         }},
        {"Fall löschen",
         [&] {
             fallwaehlen(2);
             fallwaehlen(1);
             test::blattfeldeingeben(12, "222,00");
             faelle = fallanzahl;
             hauptdienste.tablettseitezeigen(150);
             tablett().steuer("Kasten", 10).klicken();
             dialogskript().eingabetaste("endgültig gelöscht");
             tablett().steuer("SSCommand5").klicken();
             if (formulargeladen("Tablett")) formular("Tablett").entladen();
         },
         [&](const std::string& wo) {
             fallwaehlen(1);
             EXPECT_EQ(monatssatzvon(1, 1).zeilen[12], 22200) << wo;
             EXPECT_EQ(fallanzahl, faelle) << wo;
         }},
        {"Kopie von INFO über einen Fall mit Daten in PLAN",
         [&] {
             st("modi", ebeneplan).klicken();
             fallwaehlen(1);
             monatzeigen(3);
             test::blattfeldeingeben(12, "444,00");
             st("modi", ebeneinfo).klicken();
             fallwaehlen(1);
             // A case of its own in INFO: a blank one is not copied over data, and asks nothing.
             monatzeigen(3);
             test::blattfeldeingeben(12, "333,00");
             dialogskript().eingabetaste("enthält in PLAN bereits Daten");
             st("kopier", 0).klicken();
         },
         [&](const std::string& wo) {
             st("modi", ebeneplan).klicken();
             EXPECT_EQ(monatssatzvon(1, 3).zeilen[12], 44400) << wo;
         }},
        {"Grundstellung",
         [&] {
             fallwaehlen(1);
             monatzeigen(12);
             test::blattfeldeingeben(12, "333,00");
             dialogskript().eingabetaste("Grundstellung");
             befehlscode = 4;
             zeileniconauswerten();
         },
         [&](const std::string& wo) { EXPECT_EQ(monatssatzvon(1, 12).zeilen[12], 33300) << wo; }},
    };
    const auto anfang = test::ordnerinhalt(benutzer());
    for (const Frage& f : fragen) {
        neustartenmit(anfang);
        f.stellen();
        EXPECT_EQ(dialogskript().offen(), 0u) << f.name;
        f.pruefen(f.name);
        dialogskript().zuruecksetzen();
    }
}

// A TV-L employee and a TVöD trainee with a date on line 07: the clerk clicks "… lt. Eingabe" and
// types the amount with Enter at once. No question comes between (an unexpected box fails the
// test), the amount is stored, and the date stays in the month and in December.
TEST_F(Fragenvorgabe, BetragSofortNachLtEingabeUndDatumBleibt) {
    struct Fall {
        const char* name;
        int schema, gruppe;
        const char* datum;
    };
    const Fall faelle[] = {{"TV-L", 11, 9, "01.03.2004"}, {"TVöD Auszubildende", 20, 0, "01.08.2010"}};
    int fall = 0;
    for (const Fall& f : faelle) {
        fallwaehlen(++fall);
        monatzeigen(3);
        test::optionboxwaehlen(2, 10);
        test::optionboxwaehlen(4, f.schema);
        test::optionboxwaehlen(5, f.gruppe);
        datumeingeben(f.datum);
        ASSERT_EQ(trimmen(monatssatzvon(fall, 3).datumsfeld), f.datum) << f.name;
        ASSERT_TRUE(lauteingabeklicken()) << f.name;
        ASSERT_NE(form1().fokus(), nullptr) << f.name;
        form1().fokus()->tippen("2.345,67");
        form1().fokus()->tastedruecken(taste::eingabe);
        EXPECT_TRUE(grundentgeltlauteingabe(auswahllisten[7], Fallkopf[7])) << f.name;
        EXPECT_EQ(monatssatzvon(fall, 3).zeilen[7], 234567) << f.name;
        for (int monat : {3, 12}) EXPECT_EQ(trimmen(monatssatzvon(fall, monat).datumsfeld), f.datum) << f.name << monat;
        // The list says that the date stays before the clerk chooses.
        st("z", 7).klicken();
        EXPECT_NE(st("Anleitungstext1").beschriftung().find("bleibt das Datum in Zeile"), std::string::npos) << f.name;
    }
}

// The clerk's first choice on the last record makes it a case and appends the spare: the entry
// she clicked is the one applied, and the amount typed at once belongs to it.
TEST_F(Fragenvorgabe, WahlAufDemLetztenDatensatz) {
    fallwaehlen(1);
    test::blattfeldeingeben(12, "100,00");
    const int letzter = fallanzahl;
    fallwaehlen(letzter);
    monatzeigen(5);
    test::optionboxwaehlen(2, 10);
    // The new scheme keeps line 13 on its entry by amount: the amount typed stays, nothing asked.
    test::optionboxwaehlen(4, 11);
    EXPECT_EQ(Fallkopf[12], 0);
    EXPECT_EQ(Eingabespalte[12], 10000);
    test::optionboxwaehlen(5, 9);
    std::string geklickt;
    ASSERT_TRUE(eintragklicken(7, [&](int, const std::string& t) {
        if (t.find("lt. Eing") == std::string::npos) return false;
        geklickt = t;
        return true;
    }));
    EXPECT_EQ(fallanzahl, letzter + 1);
    EXPECT_EQ(trimmen(auswahleintrag(7, Fallkopf[7])), geklickt);
    ASSERT_NE(form1().fokus(), nullptr);
    form1().fokus()->tippen("2.000,00");
    form1().fokus()->tastedruecken(taste::eingabe);
    EXPECT_EQ(monatssatzvon(letzter, 5).zeilen[7], 200000);
}

// "Nein" to the step question on line 08 keeps March as it was, on the last record (a case with no
// spare behind it yet, whose choice appends one) as on a case with its spare: the stored month stays
// byte for byte, line 08 names the step the month holds, and March computed again gives its own
// figures. Once with the step the date drives, once with a typed salary.
TEST_F(Fragenvorgabe, NeinZurStufeHaeltDenMonatAuchAufDemLetztenDatensatz) {
    struct Lauf {
        const char* name;
        bool reservedahinter, getippt;
    };
    const Lauf laeufe[] = {{"letzter, Stufe nach Datum", false, false},
                           {"letzter, getipptes Entgelt", false, true},
                           {"mit Reserve, Stufe nach Datum", true, false},
                           {"mit Reserve, getipptes Entgelt", true, true}};
    const auto anfang = test::ordnerinhalt(benutzer());
    for (const Lauf& l : laeufe) {
        neustartenmit(anfang);
        const int fall = fallanzahl;
        fallwaehlen(fall);
        monatzeigen(3);
        // The clerk's first choice on the last record appends its spare; set up otherwise, the
        // case stands on the last record as the roll-over leaves its last carried case.
        if (l.reservedahinter) {
            ASSERT_TRUE(eintragklicken(2, [](int i, const std::string&) { return i == 10; })) << l.name;
        } else {
            test::optionboxwaehlen(2, 10);
        }
        test::optionboxwaehlen(4, 11);
        test::optionboxwaehlen(5, 9);
        datumeingeben("01.03.2004");
        if (l.getippt) {
            int lauteingabe = -1;
            for (int i = 0; i < 40 && lauteingabe < 0; ++i)
                if (grundentgeltlauteingabe(auswahllisten[7], i)) lauteingabe = i;
            ASSERT_GE(lauteingabe, 0) << l.name;
            test::optionboxwaehlen(7, lauteingabe);
            test::blattfeldeingeben(7, "2.345,67");
        }
        ASSERT_EQ(fallanzahl, l.reservedahinter ? fall + 1 : fall) << l.name;
        const std::string vorher = monatsbytes(fall, 3);
        const Monatssatz maerz = monatssatzvon(fall, 3);
        if (l.getippt) {
            ASSERT_EQ(maerz.zeilen[7], 234567) << l.name;
        }
        // The record keeps line k's choice at k - 1.
        const int stufe = maerz.fallkopf[6];
        const int andere = stufe == 1 ? 2 : 1;
        // A step of the table drops the typed salary: agreed to, the step's own question comes.
        if (l.getippt) dialogskript().antworten(Antwort::ja, "gehen diese Eingaben verloren");
        dialogskript().antworten(Antwort::nein, "Berechnung der Altersstufe");
        ASSERT_TRUE(eintragklicken(7, [&](int i, const std::string&) { return i == andere; })) << l.name;
        EXPECT_EQ(dialogskript().offen(), 0u) << l.name;
        EXPECT_EQ(fallanzahl, fall + 1) << l.name;
        EXPECT_EQ(fallnummer, fall) << l.name;
        EXPECT_EQ(Fallkopf[20], 2) << l.name;
        EXPECT_EQ(test::monatsunterschied(monatsbytes(fall, 3), vorher), "") << l.name;
        EXPECT_EQ(Fallkopf[7], stufe) << l.name;
        EXPECT_EQ(st("z", 7).beschriftung(), auswahleintrag(7, stufe)) << l.name;
        aenderungscode = 0;
        monatberechnen();
        EXPECT_EQ(Rechenspalte[7], maerz.zeilen[7]) << l.name;
        EXPECT_EQ(test::monatsunterschied(monatsbytes(fall, 3), vorher), "") << l.name;
        dialogskript().zuruecksetzen();
    }
}

// A case on the last record with no spare behind it (as the roll-over leaves its last carried case)
// gets its spare at the first choice, but the entry it already holds, chosen again, changes none
// of its records, later months of other entries included.
TEST_F(Fragenvorgabe, GesetzterEintragAufDemLetztenDatensatzAendertDenFallNicht) {
    const int fall = fallanzahl;
    fallwaehlen(fall);
    // July on with another church than March: chosen again in March, March's entry is no
    // choice to carry over July's.
    monatzeigen(7);
    test::optionboxwaehlen(29, 1);
    monatzeigen(3);
    test::blattfeldeingeben(18, "500");
    ASSERT_EQ(fallanzahl, fall);
    ASSERT_EQ(monatssatzvon(fall, 7).fallkopf[28], 1);
    ASSERT_EQ(monatssatzvon(fall, 3).fallkopf[28], 0);
    auto saetze = [&] {
        std::vector<std::string> alle;
        for (int ebene = 0; ebene <= 2; ++ebene)
            for (int m = 1; m <= 13; ++m) {
                const size_t laenge = m == 13 ? stammsatzlaenge : monatssatzlaenge;
                alle.push_back(test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, ebene, m)).substr((fall - 1) * laenge, laenge));
            }
        return alle;
    };
    const std::vector<std::string> vorher = saetze();
    const int kirche = Fallkopf[29];
    ASSERT_TRUE(eintragklicken(29, [&](int i, const std::string&) { return i == kirche; }));
    EXPECT_EQ(fallanzahl, fall + 1) << "the spare behind the case";
    EXPECT_EQ(fallnummer, fall);
    EXPECT_TRUE(saetze() == vorher) << "the case's records";
    EXPECT_EQ(Fallkopf[29], kirche);
}

}  // namespace
}  // namespace soldara
