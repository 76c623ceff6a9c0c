// What the sheet's rows say and keep, in the assembled program with the shipped catalogue: the
// options a clerk picks in the boxes, what the rows of other months keep when she does, the
// captions of the lines without options, the help texts beside the boxes and the title bar.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "calc/monatsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "programmfixture.h"
#include "storage/jahreswechsel.h"
#include "testhilfe/dateistoerung.h"
#include "testhilfe/gitterklick.h"

namespace soldara {
namespace {

class Blattzeilen : public test::Katalogtest {
protected:
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
    const Gitter& gitter() { return s("zgrid").gitter(); }

    // A federal civil servant, married with two children, every month of the year.
    void bundesbeamter(int fall) {
        fallerfassen(fall, [](int) {
            test::optionwaehlen(2, 3);
            test::optionwaehlen(4, 0);
            test::optionwaehlen(5, 8);
            test::optionwaehlen(8, 3);
        });
    }

    // The box of row `zeile` opened by its button, the entry `eintrag` clicked.
    void waehlen(int zeile, int eintrag) {
        s("z", zeile).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar()) << zeile;
        test::gitterzeileklicken(s("zgrid"), eintrag);
        ASSERT_EQ(Fallkopf[static_cast<size_t>(zeile)], eintrag) << zeile;
    }

    // The entries the open box shows a clerk (rows of height 0 are hidden).
    std::vector<std::string> eintraege() {
        std::vector<std::string> texte;
        for (int i = 0; i < gitter().zeilen(); ++i)
            if (gitter().zeilenhoehe(i) > 0) texte.push_back(trimmen(gitter().textmatrix(i, 1)));
        return texte;
    }
    std::string hilfe() { return s("Anleitungstext1").beschriftung() + " " + s("Anleitungstext").beschriftung(); }
};

// The one-time payment and the annual special payment share the number of children; the entry
// "lt. Eingabe" of one is its own typed amount and reaches neither the other row nor, through the
// carry into the later months, the other row of those months.
TEST_F(Blattzeilen, LtEingabeEinerZahlungLaesstDieAndereZeileStehen) {
    struct Fall {
        int zeile, eintrag;       // chosen in March
        int zeile17, zeile18;     // what every month from April on holds then
        int maerz18;              // row 18 of March (row 17's rule runs in the later months only)
    };
    const Fall faelle[] = {
        {17, 7, 7, 2, 2},  // one-time payment by entry: the special payment keeps its two children
        {18, 7, 2, 7, 7},  // special payment by entry: the one-time payment keeps its children
        {17, 3, 3, 3, 2},  // another number of children is still shared
    };
    int fall = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Zeile " << f.zeile << " Eintrag " << f.eintrag);
        bundesbeamter(fall);
        ASSERT_EQ(Fallkopf[18], 2);
        s("mon", 2).klicken();  // March, by its tab
        ASSERT_EQ(monatsnummer, 3);
        waehlen(f.zeile, f.eintrag);
        for (int monat = 1; monat <= 12; ++monat) {
            const Monatsauszug m = monatsauszuglesen(monat);
            EXPECT_EQ(m.fallkopf[17], monat < 3 ? 2 : f.zeile17) << "Monat " << monat;
            EXPECT_EQ(m.fallkopf[18], monat < 3 ? 2 : (monat == 3 ? f.maerz18 : f.zeile18)) << "Monat " << monat;
        }
        ++fall;
    }
}

// A choice of the pay scheme whose recalculation fails on a file: the case typed next into the
// case-number field is shown. The scheme's rule shows a marker column, whose guard against the
// program's own changes stayed on after the failure and silently refused the switch, while the
// field named the new case over the old one's sheet.
TEST_F(Blattzeilen, NachGescheiterterSchemawahlWechseltDerFall) {
    fallwaehlen(2);
    fallwaehlen(1);
    monatzeigen(3);
    s("z", 4).klicken();
    ASSERT_TRUE(s("Kcombo").sichtbar());
    {
        test::Dateistoerung stoerung;
        stoerung.fehlerbei([](Dateiaufruf a) { return a == Dateiaufruf::schreiben; }, 1);
        dialogskript().fehlerhook = nullptr;
        test::gitterzeileklicken(s("zgrid"), 10);
        ASSERT_FALSE(stoerung.fehlerpfad.empty());
    }
    dialogskript().zuruecksetzen();
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    s("tdbnumber1").textsetzen("2");
    EXPECT_EQ(fallnummer, 2);
    EXPECT_EQ(Fallkopf[0], 1);
    EXPECT_EQ(s("z", 0).beschriftung(), fallnamen[1]);
}

TEST_F(Blattzeilen, TitelleisteNenntDasArbeitsjahr) {
    test::volletarifeschreiben(ordner.pfad(), 2012);
    EXPECT_EQ(formular("form1").beschriftung(), "SOLDARA 2011");
    jahrwaehlen(2012);
    EXPECT_EQ(formular("form1").beschriftung(), "SOLDARA 2012");
    jahrwaehlen(2011);
    EXPECT_EQ(formular("form1").beschriftung(), "SOLDARA 2011");
}

// Lines 35 and 38 hold the wage tax and the health contribution; their rows are set on lines 34
// and 39, and their buttons say what the line holds without offering a choice.
TEST_F(Blattzeilen, LohnsteuerUndKvZeileSindBeschriftet) {
    struct Fall {
        const char* wer;
        std::function<void()> eingaben;
        const char* steuer;
        const char* kv;
    };
    const Fall faelle[] = {
        {"Bundesbeamter", [] { test::optionwaehlen(2, 3); test::optionwaehlen(4, 0); test::optionwaehlen(8, 3); },
         "Lohnsteuer StKl. III / 2,0 KFB", "Befreit von der KV-Pflicht"},
        {"TVöD", [] { test::optionwaehlen(2, 5); test::optionwaehlen(4, 10); test::optionwaehlen(46, 0); },
         "Lohnsteuer StKl. I / 0,0 KFB", "KV-Beitrag"},
    };
    int fall = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wer);
        fallerfassen(fall, [&f](int) { f.eingaben(); });
        monatzeigen(5);
        for (int k : {33, 37}) {
            EXPECT_TRUE(s("z", k).tatsaechlichsichtbar()) << k;
            EXPECT_FALSE(s("z", k).aktiv()) << k;
        }
        EXPECT_EQ(s("z", 33).beschriftung(), f.steuer);
        EXPECT_EQ(s("z", 37).beschriftung().rfind(f.kv, 0), 0u) << s("z", 37).beschriftung();
        ++fall;
    }
}

// The flat contributions the help of a marginal job names are the ones the month charges.
TEST_F(Blattzeilen, MinijobHilfeNenntDieSaetzeDesJahres) {
    fallerfassen(1, [](int) {
        test::optionwaehlen(2, 9);
        test::optionwaehlen(4, 26);
    });
    for (int jahr : {2011, 2012}) {
        SCOPED_TRACE(jahr);
        if (jahr != arbeitsjahr) {
            test::volletarifeschreiben(ordner.pfad(), jahr);
            jahrwaehlen(jahr);
            fallerfassen(1, [](int) {
                test::optionwaehlen(2, 9);
                test::optionwaehlen(4, 26);
            });
        }
        monatzeigen(2);
        s("z", 7).klicken();
        EXPECT_NE(hilfe().find("AG zahlt 13 % KV und 15 % RV"), std::string::npos) << hilfe();
        s("z", 8).klicken();
        EXPECT_NE(hilfe().find("pauschalen KV-Beitrag in Höhe von 13 %"), std::string::npos) << hilfe();
        // The month charges what the help says: 13 % of the gross to the employer.
        EXPECT_EQ(arbeitgeberanteile[0], (int64_t{Rechenspalte[22]} * 13 + 50) / 100) << Rechenspalte[22];
    }
}

// Line 48 of a mini-job names the office its contributions go to, also where the folder's
// catalogue dates from before the office was named there and still holds the numbered
// placeholder of the 35th insurer.
TEST_F(Blattzeilen, Zeile48EinesMinijobsNenntDieMinijobZentrale) {
    for (bool alterkatalog : {false, true}) {
        SCOPED_TRACE(alterkatalog ? "Katalog mit \"Krankenkasse 35\"" : "ausgelieferter Katalog");
        if (alterkatalog) {
            programmbeenden();
            const std::filesystem::path datei = ordner.pfad() / "Texte" / "MyText11.txt";
            std::string inhalt = test::dateiinhalt(datei);
            const size_t stelle = inhalt.find("Minijob-Zentrale");
            ASSERT_NE(stelle, std::string::npos);
            inhalt.replace(stelle, 16, "Krankenkasse 35 ");
            std::ofstream(datei, std::ios::binary) << inhalt;
            programmstarten(2011);
        }
        fallerfassen(1, [](int) {
            test::optionwaehlen(2, 9);
            test::optionwaehlen(4, 26);
        });
        monatzeigen(2);
        ASSERT_EQ(Fallkopf[46], 34);
        EXPECT_EQ(trimmen(s("z", 46).beschriftung()), "Minijob-Zentrale");
    }
}

// Every entry a clerk can pick says what it does: no two entries of a box read alike, a box that
// sets an allowance offers not having one, and picking the only entry raises no message.
TEST_F(Blattzeilen, JederEintragSagtWasErTut) {
    struct Fall {
        const char* wer;
        int land, schema;
        int zeile;
    };
    const Fall faelle[] = {
        {"Bund, Einmalzahlung", 3, 0, 17},  {"Bund, Sonderzahlung", 3, 0, 18}, {"TVöD, Sonderzahlung", 5, 10, 18},
        {"TVöD, Kinder", 5, 10, 8},         {"TVöD, Stufenlaufzeit", 5, 10, 3}, {"Land 0, Einmalzahlung", 0, 0, 17},
    };
    int fall = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wer);
        fallerfassen(fall++, [&f](int) {
            test::optionwaehlen(2, f.land);
            test::optionwaehlen(4, f.schema);
        });
        monatzeigen(4);
        s("z", f.zeile).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar());
        const std::vector<std::string> texte = eintraege();
        ASSERT_FALSE(texte.empty());
        EXPECT_EQ(std::set<std::string>(texte.begin(), texte.end()).size(), texte.size())
            << testing::PrintToString(texte);
        if (f.zeile == 8) {
            bool kein = false;
            for (const std::string& t : texte) kein = kein || t.rfind("Kein", 0) == 0;
            EXPECT_TRUE(kein) << testing::PrintToString(texte);
        }
        if (f.zeile == 17) {
            EXPECT_EQ(hilfe().find("Urlaubsgeld"), std::string::npos) << hilfe();
        }
        // Each entry picked, the box opened again for the next: no message comes (the fixture
        // fails on any).
        for (int i = 0; i < gitter().zeilen(); ++i) {
            if (gitter().zeilenhoehe(i) == 0) continue;
            if (!s("Kcombo").sichtbar()) s("z", f.zeile).klicken();
            test::gitterzeileklicken(s("zgrid"), i);
        }
    }
}

// Line 32 of a civil servant holds the employer's pension allocation, formed as row 25 chooses: its
// button names that allocation with line 27's rate instead of the birth-year class of the wage
// tax. The classes stay on the button (chosen there, the caption keeps naming the amount, and the
// hint says which class is set). Without an allocation the line holds none and the button names
// the class, as an employee's does.
TEST_F(Blattzeilen, Zeile32NenntDenVersorgungsaufwandDenSieZeigt) {
    struct Fall {
        const char* wer;
        int schema, kasse;
        int32_t eingabe25;           // line 27 typed (kind 3: the allocation in cents)
        const char* knopf;           // line 32's caption in May
        const char* knopfnachwahl;   // after class 3 was chosen on it
        bool betrag;                 // line 32 holds an amount
    };
    const Fall faelle[] = {
        {"Versorgungszuschlag", 0, 1, 0, "Versorgungszuschlag 30 %", "Versorgungszuschlag 30 %", true},
        {"Versorgungsaufwand lt. Eingabe", 0, 3, 45000, "Versorgungsaufwand in Euro lt.Eing.",
         "Versorgungsaufwand in Euro lt.Eing.", true},
        {"ohne Versorgungsaufwand", 0, 39, 0, "Geburtsjahrgang nach 1946", "Geburtsjahrgang 1944", false},
        {"TVöD", 10, 39, 0, "Geburtsjahrgang nach 1946", "Geburtsjahrgang 1944", false},
    };
    int fall = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wer);
        fallerfassen(fall++, [&f](int) {
            test::optionwaehlen(2, 3);
            test::optionwaehlen(4, f.schema);
            test::optionwaehlen(5, 8);
            test::optionwaehlen(25, f.kasse);
            if (f.eingabe25 != 0) Eingabespalte[25] = f.eingabe25;
        });
        monatzeigen(5);
        EXPECT_EQ(s("z", 31).beschriftung(), f.knopf);
        EXPECT_EQ(Rechenspalte[31] != 0, f.betrag) << Rechenspalte[31];
        if (f.kasse == 3) {
            EXPECT_EQ(Rechenspalte[31], f.eingabe25);
        }
        s("z", 31).mausbetreten();
        const std::string tip = s("Tip").beschriftung();
        s("z", 31).mausverlassen();
        EXPECT_NE(tip.find("Altersfreibetrag"), std::string::npos) << tip;
        if (f.betrag) {
            EXPECT_NE(tip.find("Geburtsjahrgang nach 1946"), std::string::npos) << tip;
        }
        waehlen(31, 3);
        EXPECT_EQ(s("z", 31).beschriftung(), f.knopfnachwahl);
        EXPECT_EQ(monatsauszuglesen(12).fallkopf[31], 3) << "the class is carried into the later months";
    }
}

// Lines 18 and 19 count the same children: the number picked on line 19 is taken over by line 18,
// and each caption names the number it counts. A candidate's line 18 kept "Einmalzahlung
// (0 Kinder)" beside "Jährliche Sonderzahlung (2 Kinder)".
TEST_F(Blattzeilen, Zeilen18Und19NennenDieKinderzahlDieSieRechnen) {
    int fall = 1;
    for (int schema : {0, 1, 5, 6, 7}) {
        SCOPED_TRACE(schema);
        fallerfassen(fall++, [schema](int) {
            test::optionwaehlen(2, 3);
            test::optionwaehlen(4, schema);
        });
        monatzeigen(4);
        s("z", 18).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar());
        int zeile = -1;
        for (int i = 0; i < gitter().zeilen(); ++i)
            if (gitter().zeilenhoehe(i) > 0 && gitter().textmatrix(i, 1).find("(2 Kinder)") != std::string::npos) zeile = i;
        ASSERT_GE(zeile, 0) << testing::PrintToString(eintraege());
        test::gitterzeileklicken(s("zgrid"), zeile);
        EXPECT_EQ(Fallkopf[18], 2);
        EXPECT_EQ(Fallkopf[17], 2);
        EXPECT_EQ(s("z", 18).beschriftung(), auswahleintrag(18, 2));
        EXPECT_EQ(s("z", 17).beschriftung(), auswahleintrag(17, Fallkopf[17])) << s("z", 17).beschriftung();
    }
}

// Trainees and interns of the TVöD have no steps: line 03 offers them the offices, and the
// office picked is the office, without the message about a missing date for a step shortening
// and without the month fields and the caption of step months. Line 07's help speaks of what
// the date sets for them, not of pay steps and former workers.
TEST_F(Blattzeilen, AuszubildendeWaehlenInZeile03DieDienststelle) {
    for (const int schema : {20, 21}) {
        SCOPED_TRACE(schema);
        fallwaehlen(schema - 19);
        monatzeigen(1);
        test::optionboxwaehlen(2, 2);
        test::optionboxwaehlen(4, schema);
        test::optionboxwaehlen(5, 0);
        waehlen(3, 1);
        if (HasFatalFailure()) return;
        EXPECT_EQ(dialogskript().offen(), 0u);
        const std::string dienststelle = trimmen(auswahleintrag(3, 1));
        EXPECT_FALSE(dienststelle.empty());
        EXPECT_EQ(dienststelle.find("Monate"), std::string::npos) << dienststelle;
        EXPECT_EQ(trimmen(s("z", 3).beschriftung()), dienststelle);
        EXPECT_FALSE(s("t", 53).sichtbar());
        // Kept in the month as stored and shown again.
        monatzeigen(1);
        EXPECT_EQ(Fallkopf[3], 1);
        EXPECT_EQ(trimmen(s("z", 3).beschriftung()), dienststelle);

        s("z", 1).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar());
        const std::string text = hilfe();
        EXPECT_EQ(text.find("Entgeltstufe"), std::string::npos) << text;
        EXPECT_EQ(text.find("Arbeiter"), std::string::npos) << text;
        EXPECT_EQ(text.find("Stufenverkürzung"), std::string::npos) << text;
        EXPECT_NE(text.find("Einstellungsdatum"), std::string::npos) << text;
        if (schema == 20) {
            EXPECT_NE(text.find("Ausbildungsjahr"), std::string::npos) << text;
        }
    }
}

// The kinds of date line 07 offers follow the month shown: a federal civil servant rises by
// experience from July 2009 on, and a judge of R 1 or R 2 from then on in every month, as the step
// calculation counts. Chosen in January, the scheme's rules run through the later months as well;
// January's box still offers January's kinds, and so does January after July and the year view.
// Where the step calculation no longer reads the date, the line's status says it is information.
TEST_F(Blattzeilen, DatumsartenFolgenDemMonat) {
    struct Monat {
        std::vector<std::string> arten;
        bool information;  // the status line: the date serves as information only
    };
    struct Fall {
        int jahr, schema, gruppe;
        Monat januar, juli;
    };
    const std::vector<std::string> erfahrung = {"Nächster Stufenaufstieg", "Nächster Stufenaufstieg"};
    const std::vector<std::string> laufzeit = {"Beginn der Stufenlaufzeit", "Diensteintritt (fiktiv)"};
    const Fall faelle[] = {
        {2009, 0, 8, {{"Beginn des BDA", "Diensteintritt (fiktiv)"}, false}, {{"Nächster Stufenaufstieg", "Diensteintritt (fiktiv)"}, true}},
        {2009, 4, 0, {{"21. Geb.tag im Monat", "Nächster Stufenaufstieg"}, false}, {erfahrung, true}},
        {2010, 4, 1, {erfahrung, true}, {erfahrung, true}},
        {2011, 4, 0, {erfahrung, true}, {erfahrung, true}},
        {2011, 0, 8, {laufzeit, true}, {laufzeit, true}},
    };
    // The box of line 07 opened, its entries read and the first one taken, as its caption says;
    // then the status line with the pointer on the line's button.
    auto zeile07 = [&](const Monat& erwartet, const char* wann) {
        SCOPED_TRACE(wann);
        s("z", 1).klicken();
        ASSERT_TRUE(s("Kcombo").sichtbar());
        const std::vector<std::string> texte = eintraege();
        test::gitterzeileklicken(s("zgrid"), 0);
        EXPECT_EQ(texte, erwartet.arten);
        if (!texte.empty()) {
            EXPECT_EQ(trimmen(s("z", 1).beschriftung()), texte[0]);
        }
        s("z", 1).mausbetreten();
        const std::string status = s("Tip").beschriftung();
        s("z", 1).mausverlassen();
        EXPECT_EQ(status.find("dient nur der Information") != std::string::npos, erwartet.information) << status;
        EXPECT_EQ(status.find("Bestimmung der Grundgehaltsstufe") != std::string::npos, !erwartet.information) << status;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.jahr) + " Dienstverhältnis " + std::to_string(f.schema));
        programmbeenden();
        std::filesystem::remove_all(benutzer());
        programmstarten(f.jahr);
        fallwaehlen(1);
        s("mon", 0).klicken();
        waehlen(2, 3);
        waehlen(4, f.schema);
        waehlen(5, f.gruppe);
        if (HasFatalFailure()) return;
        zeile07(f.januar, "Januar");
        s("mon", 6).klicken();
        zeile07(f.juli, "Juli");
        s("mon", 12).klicken();
        s("mon", 0).klicken();
        zeile07(f.januar, "Januar nach dem Jahr");
        EXPECT_EQ(dialogskript().offen(), 0u);
    }
}
}  // namespace
}  // namespace soldara
