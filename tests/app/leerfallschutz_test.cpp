// Operations that write one year's or level's records over another's write only the cases their
// question names, and never a blank record over a case. 2010 holds case 1, a typed case 2 and the
// blank spare 3; 2011 holds cases 1 and 2, case 3 "Import Schulz" (imported) and its spare. Each
// operation meets a blank source record where the target holds case 3: that case stays byte for
// byte in every file of 2011, unless a question named it first.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "austauschfixture.h"
#include "common/arbeitsstand.h"
#include "common/ueberleitungssatz.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/befehle/werkzeugicons.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "platform/dialoge.h"
#include "storage/falldateien.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

class Leerfallschutz : public test::Austauschtest {
protected:
    void SetUp() override {
        Austauschtest::SetUp();
        programmbeenden();
        programmstarten(2010);
        fallerfassen(1, [](int) { stammsatz.fallname = "Anna Zehn"; });
        fallerfassen(2, [](int monat) {
            stammsatz.fallname = "Bernd Zehn";
            if (monat == 12) Eingabespalte[8] = 104200;
        });
        reservesichern();
        ASSERT_EQ(fallanzahl, 3);
        programmbeenden();
        programmstarten(2011);
        faelleanlegen(2);
        const fs::path datei = quelle.pfad() / "import.dat";
        std::string satz = "0;Import Schulz;1;;5;;10;5;;3;250000";
        for (int f = 12; f <= 87; ++f) satz += f == 36 ? ";x" : f == 57 ? ";1" : f == 81 || f == 82 ? ";38,5" : ";";
        std::ofstream(datei, std::ios::binary) << satz << "\r\n";
        importseiteoeffnen(datei, 0, 3);
        tablett().steuer("SSCommand4").klicken();
        tablettschliessen();
        ASSERT_EQ(fallnamen[2], "Import Schulz");
        ASSERT_EQ(fallanzahl, 4);
        programmbeenden();
        fs::copy(ordner.pfad(), vorlage.pfad(), fs::copy_options::recursive);
    }
    // The folder as set up, the program started in `jahr`.
    void zuruecklegen(int jahr) {
        programmbeenden();
        for (const char* teil : {"User001", "Texte"}) {
            fs::remove_all(ordner.pfad() / teil);
            fs::copy(vorlage.pfad() / teil, ordner.pfad() / teil, fs::copy_options::recursive);
        }
        programmstarten(jahr);
    }
    // Record 3 of every case file of 2011 on every level.
    std::vector<std::string> fall3von2011() const {
        std::vector<std::string> saetze;
        for (int ebene = 0; ebene <= 2; ++ebene)
            for (int m = 1; m <= 13; ++m) {
                const size_t laenge = m == 13 ? stammsatzlaenge : monatssatzlaenge;
                const std::string inhalt = test::dateiinhalt(benutzer() / falldateiname(2011, ebene, m));
                saetze.push_back(inhalt.size() >= 3 * laenge ? inhalt.substr(2 * laenge, laenge) : std::string());
            }
        return saetze;
    }
    // A previous edition's copy of this user folder from before the import: 2011 holds cases 1 and
    // 2 alone; every other file as here.
    fs::path vorjahresordner() const {
        const fs::path alt = quelle.pfad() / "Soldara2010" / "User001";
        fs::remove_all(alt);
        fs::create_directories(alt.parent_path());
        fs::copy(benutzer(), alt, fs::copy_options::recursive);
        for (int ebene = 0; ebene <= 2; ++ebene)
            for (int m = 1; m <= 13; ++m) {
                const fs::path datei = alt / falldateiname(2011, ebene, m);
                if (fs::exists(datei)) fs::resize_file(datei, std::min<uintmax_t>(fs::file_size(datei), 2 * (m == 13 ? stammsatzlaenge : monatssatzlaenge)));
            }
        return alt;
    }
    test::Tempordner quelle, vorlage;
};

TEST_F(Leerfallschutz, LeererSatzUeberschreibtKeinenFall) {
    struct Vorgang {
        const char* name;
        int jahr;
        std::function<void()> ausfuehren;
        bool genannt;  // the question names case 3 before it is written
    };
    const Vorgang vorgaenge[] = {
        {"Menü Pers.Daten Dez 10 > Jan 11", 2010,
         [] {
             dialogskript().antworten(Antwort::ja, "");
             dialogskript().antworten(Antwort::ja, "Wollen Sie überschreiben?");
             dialogskript().antworten(Antwort::ok, "Sie starten den Vorgang mit OK.");
             dialogskript().antworten(Antwort::abbrechen, "Neuberechnen");
             zwischentext = "Y64";
             menueauswertung();
         },
         false},
        {"Symbol Fall fortschreiben auf dem Reservefall", 2010,
         [this] {
             fallwaehlen(3);
             dialogskript().antworten(Antwort::ok, "Ein leerer Fall wird nicht über Daten übertragen");
             befehlscode = 0;
             menueiconauswerten();
         },
         false},
        {"Übernahme Schritt III", 2011,
         [] {
             hauptdienste.tablettseitezeigen(221);
             dialogskript().antworten(Antwort::ja, "Wollen Sie überschreiben?");
             dialogskript().antworten(Antwort::abbrechen, "Neuberechnen");
             tablett().steuer("SSCommand5").klicken();
         },
         false},
        {"Kopie PLAN nach INFO", 2011,
         [this] {
             fallwaehlen(3);
             dialogskript().antworten(Antwort::ok, "Ein leerer Fall wird nicht über Daten kopiert");
             form1().steuer("kopier", 2).klicken();
         },
         false},
        {"Übernahme Schritt I", 2011,
         [this] {
             const fs::path alt = vorjahresordner();
             hauptdienste.tablettseitezeigen(221);
             tablett().steuer("Dir1").pfadsetzen(alt.string());
             dialogskript().antworten(Antwort::ja, "Ersetzt wird der Personalfall Nr. 3 „Import Schulz“ des Jahres 2011. Wollen Sie überschreiben?");
             tablett().steuer("SSCommand1").klicken();
             tablettschliessen();
         },
         true},
        {"Import in Fall 3", 2011,
         [this] {
             const fs::path datei = quelle.pfad() / "import.dat";
             importseiteoeffnen(datei, 0, 3);
             dialogskript().antworten(Antwort::ja, "Ersetzt wird der Personalfall Nr. 3 „Import Schulz“ des Jahres 2011. Fortfahren?");
             tablett().steuer("SSCommand4").klicken();
             tablettschliessen();
         },
         true},
    };
    for (const Vorgang& v : vorgaenge) {
        zuruecklegen(v.jahr);
        const std::vector<std::string> vorher = fall3von2011();
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [&v](const std::string& f) { ADD_FAILURE() << v.name << ": " << f; };
        v.ausfuehren();
        EXPECT_EQ(dialogskript().offen(), 0u) << v.name;
        bool genannt = false;
        for (const auto& m : dialogskript().protokoll())
            genannt = genannt || (m.knoepfe != Knoepfe::ok && m.text.find("Nr. 3 „Import Schulz“") != std::string::npos);
        EXPECT_EQ(genannt, v.genannt) << v.name;
        if (!genannt) {
            EXPECT_TRUE(fall3von2011() == vorher) << v.name << ": Fall 3 von 2011 verändert, ohne genannt zu sein";
        }
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    }
}

// A roll-over's question names the cases it replaces, not one it keeps because the year before
// holds a blank record at its number (2010's spare 3 under 2011's "Import Schulz"), nor a blank
// record of its own (2011's spare 4), which holds nothing to lose.
TEST_F(Leerfallschutz, FrageNenntNurErsetzteFaelle) {
    zuruecklegen(2011);
    const std::string text = ersetztefaelle(2011, 1, 4);
    EXPECT_NE(text.find("Nr. 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Nr. 2"), std::string::npos) << text;
    EXPECT_EQ(text.find("Import Schulz"), std::string::npos) << text;
    EXPECT_EQ(text.find("Nr. 4"), std::string::npos) << text;
}

// Step I names the cases of this edition's folder it would replace, "Nein" leaves every file as it
// was, and a folder that already holds the source's cases is copied again without a question.
TEST_F(Leerfallschutz, UebernahmeNenntErsetzteFaelle) {
    zuruecklegen(2011);
    const fs::path alt = vorjahresordner();
    const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
    hauptdienste.tablettseitezeigen(221);
    tablett().steuer("Dir1").pfadsetzen(alt.string());
    dialogskript().antworten(Antwort::nein, "Nr. 3 „Import Schulz“ des Jahres 2011. Wollen Sie überschreiben?");
    tablett().steuer("SSCommand1").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
    EXPECT_NE(tablett().steuer("SSCommand1").beschriftung(), "Fertig");
    EXPECT_EQ(fallnamen[2], "Import Schulz") << "the case shown before is still there";

    dialogskript().antworten(Antwort::ja, "Nr. 3 „Import Schulz“ des Jahres 2011. Wollen Sie überschreiben?");
    tablett().steuer("SSCommand1").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(fs::file_size(benutzer() / falldateiname(2011, 0, 13)), 2 * stammsatzlaenge);

    // From a source that holds what the folder holds: no case is replaced, nothing is asked.
    fs::remove_all(alt);
    fs::copy(benutzer(), alt, fs::copy_options::recursive);
    const std::size_t fragen = dialogskript().protokoll().size();
    tablett().steuer("SSCommand1").klicken();
    EXPECT_EQ(dialogskript().protokoll().size(), fragen);
    EXPECT_EQ(tablett().steuer("SSCommand1").beschriftung(), "Fertig");
    tablettschliessen();
}

// Step I replaces the calculators' companion files with the case files: a record saved there is
// named before it goes, though no case file changes. Since the previous edition's copy was made,
// the table-S inputs of case 1 and a leave record of case 2 of 2011 were saved here; the copy holds
// a blank record in their places.
TEST_F(Leerfallschutz, UebernahmeNenntGespeicherteBegleitsaetze) {
    zuruecklegen(2011);
    const fs::path alt = quelle.pfad() / "Soldara2010" / "User001";
    fs::remove_all(alt);
    fs::create_directories(alt.parent_path());
    fs::copy(benutzer(), alt, fs::copy_options::recursive);
    auto satz = [](const std::string& name) {
        Ueberleitungssatz s;
        s.name = name;
        s.kennung = 22;
        s.altgruppenindex = 6;
        s.stufenbeginn = "01.10.2005";
        s.sgruppenindex = 9;
        const auto roh = ueberleitungssatzkodieren(s);
        return std::string(reinterpret_cast<const char*>(roh.data()), roh.size());
    };
    const std::string leer(ueberleitungssatzlaenge, '\0');
    test::dateischreiben(benutzer() / "SundE.ttt", satz("Anna Zehn"));
    test::dateischreiben(alt / "SundE.ttt", leer + satz("Bernd Zehn"));
    constexpr size_t urlaub = 889;
    test::dateischreiben(benutzer() / "Urlaub.011", std::string(urlaub, '\0') + "Bernd" + std::string(urlaub - 5, '\0'));
    test::dateischreiben(alt / "Urlaub.011", std::string(urlaub, '\0'));
    const std::string sunde = test::dateiinhalt(alt / "SundE.ttt");

    const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
    hauptdienste.tablettseitezeigen(221);
    tablett().steuer("Dir1").pfadsetzen(alt.string());
    dialogskript().antworten(Antwort::nein, "Ersetzt wird der Personalfall Nr. 2 „" + fallnamen[1] +
                                                "“ des Jahres 2011. Ersetzt werden die gespeicherten Eingaben zur Überleitung in die "
                                                "Tabelle S des Personalfalls Nr. 1 „Anna Zehn“. Wollen Sie überschreiben?");
    tablett().steuer("SSCommand1").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
    for (const auto& m : dialogskript().protokoll()) EXPECT_EQ(m.text.find("Nr. 3"), std::string::npos) << m.text;

    dialogskript().antworten(Antwort::ja, "„Anna Zehn“");
    tablett().steuer("SSCommand1").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(test::dateiinhalt(benutzer() / "SundE.ttt"), sunde);
    tablettschliessen();
}

}  // namespace
}  // namespace soldara
