// Page 150 in the assembled program: a clerk names four cases, marks one by clicking its name,
// moves it up and down, deletes one after the question, sorts all and leaves the page; the case
// files of every level follow.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"
#include "mainwindow/zeilen/beschriftungseditor.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "programmfixture.h"
#include "storage/fallverwaltung.h"

namespace soldara {
namespace {

class Fallordnung : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        const char* namen[] = {"Dora", "Anton", "Cäsar", "Berta"};
        for (int n = 1; n <= 4; ++n) {
            fallwaehlen(n);
            zeilenwahl = 0;
            beschriftungseditoroeffnen();
            beschriftungspeichern(namen[n - 1]);
        }
    }
    // The names of records 1 to `fallanzahl` in the year file of level `ebene`.
    std::vector<std::string> namenin(int ebene) const {
        const std::string inhalt = test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, ebene, 13));
        std::vector<std::string> namen;
        for (size_t r = 0; (r + 1) * stammsatzlaenge <= inhalt.size(); ++r) {
            std::array<std::byte, stammsatzlaenge> roh{};
            std::memcpy(roh.data(), inhalt.data() + r * stammsatzlaenge, roh.size());
            namen.push_back(trimmen(stammsatzdekodieren(roh).fallname));
        }
        return namen;
    }
    static Formular& seite() { return tablett(); }
    static std::string zeile10() { return tablett().steuer("Kasten", 10).beschriftung(); }
};

// A fresh folder: its one case is listed under its number, and it stays the spare that cannot
// be deleted.
class Fallordnungneu : public test::Programmtest {};

TEST_F(Fallordnungneu, EinzigerFallEinesNeuenOrdnersStehtInDerListe) {
    hauptdienste.tablettseitezeigen(150);
    ASSERT_EQ(seitencode, 150);
    EXPECT_EQ(tablett().steuer("zeile", 10).beschriftung(), "1");
    EXPECT_EQ(tablett().steuer("Kasten", 10).beschriftung(), fallnamen[0]);
    EXPECT_FALSE(fallnamen[0].empty());
    EXPECT_EQ(tablett().steuer("Kasten", 11).beschriftung(), "");
}

TEST_F(Fallordnung, VerschiebenLoeschenSortierenUndVerlassen) {
    hauptdienste.tablettseitezeigen(150);
    ASSERT_TRUE(seite().sichtbar());
    EXPECT_EQ(seite().steuer("Kasten", 21).beschriftung(), "N A M E N");
    // The page opens at the current case, the last one named.
    EXPECT_EQ(zeile10(), "Berta");
    EXPECT_EQ(seite().steuer("zeile", 10).beschriftung(), "4");
    EXPECT_EQ(seite().steuer("Kasten", 11).beschriftung(), "") << "the spare is not listed";
    EXPECT_EQ(seite().steuer("zeile", 11).beschriftung(), "5");

    // A click on the name two rows up marks record 2.
    seite().steuer("Kasten", 8).klicken();
    EXPECT_EQ(zeile10(), "Anton");
    seite().steuer("SSCommand1").klicken();  // nach oben
    EXPECT_EQ(zeile10(), "Anton");
    EXPECT_EQ(seite().steuer("zeile", 10).beschriftung(), "1");
    for (int ebene = 0; ebene <= 2; ++ebene)
        EXPECT_EQ(namenin(ebene), (std::vector<std::string>{"Anton", "Dora", "Cäsar", "Berta", "Personalfall 5"})) << ebene;
    // Up on the first record changes nothing.
    const auto vorher = test::ordnerinhalt(benutzer());
    seite().steuer("SSCommand1").klicken();
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
    seite().steuer("SSCommand2").klicken();  // nach unten: back again
    EXPECT_EQ(namenin(1)[0], "Dora");
    EXPECT_EQ(seite().steuer("zeile", 10).beschriftung(), "2");

    // Deleting asks with number and name; "Nein" keeps everything.
    dialogskript().antworten(Antwort::nein, "Personalfall 2 (Anton)");
    seite().steuer("SSCommand5").klicken();
    EXPECT_EQ(fallanzahl, 5);
    dialogskript().antworten(Antwort::ja, "Personalfall 2 (Anton)");
    seite().steuer("SSCommand5").klicken();
    EXPECT_EQ(fallanzahl, 4);
    EXPECT_EQ(namenin(2), (std::vector<std::string>{"Dora", "Cäsar", "Berta", "Personalfall 4"}));
    EXPECT_TRUE(seite().sichtbar()) << "the page is built again";

    seite().steuer("SSCommand6").klicken();
    EXPECT_EQ(seite().steuer("SSCommand6").beschriftung(), "Sortierung abgeschlossen.");
    EXPECT_EQ(namenin(0), (std::vector<std::string>{"Berta", "Cäsar", "Dora", "Personalfall 4"}));
    EXPECT_EQ(zeile10(), "Berta");

    // Leaving by a click on the main window keeps a blank spare and shows the current case.
    formular("form1").aktivieren();
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(fallanzahl, 4) << "the spare left by the deletion serves, no second one";
    EXPECT_EQ(fallnamen[3], "Personalfall 4");
}

TEST_F(Fallordnung, SchliessenZeigtFallEins) {
    hauptdienste.tablettseitezeigen(150);
    seite().steuer("SSCommand3").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(fallnummer, 1);
    EXPECT_EQ(formular("form1").steuer("tdbnumber1").wert(), 1) << "the case-number field shows case 1 too";
    EXPECT_EQ(fallnamen[0], "Dora");
}

// Whatever renumbers the cases while a case is shown, and however the page is left, the next save
// writes the shown case under its own number: every case's January stays whole, under the name it
// belongs to. (Leaving by Escape used to keep the old case's month under a number that belonged to
// another case by then.)
class Fallfolge150 : public Fallordnung {
protected:
    void SetUp() override {
        Fallordnung::SetUp();
        // Line 7 of January tells the cases apart: Dora 1,000.00, Anton 2,000.00, ...
        for (int n = 1; n <= 4; ++n) {
            fallwaehlen(n);
            monatzeigen(1);
            Eingabespalte[7] = Rechenspalte[7] = 100000 * n;
            aenderungscode = 0;
            monatberechnen();
        }
    }
    // The January amount each name was given.
    static int32_t betragvon(const std::string& name) {
        const char* namen[] = {"Dora", "Anton", "Cäsar", "Berta"};
        for (int n = 1; n <= 4; ++n)
            if (name == namen[n - 1]) return 100000 * n;
        return 0;
    }
};

TEST_F(Fallfolge150, JederFallBehaeltSeinenJanuarBeiJedemWegAusDerSeite) {
    enum class Weg { escape, schliessen, hauptfenster, andereseite };
    struct Pfad {
        const char* name;
        int aktuell;  // the case shown when the page opens
        int zeile;    // the list row clicked before the command (10: the current case)
        const char* knopf;
        int faelle;   // cases left
    };
    const Pfad pfade[] = {
        {"nach oben", 3, 10, "SSCommand1", 4},
        {"nach unten", 3, 10, "SSCommand2", 4},
        {"Nachbar nach oben", 2, 11, "SSCommand1", 4},
        {"Nachbar nach unten", 3, 9, "SSCommand2", 4},
        {"davor löschen", 3, 8, "SSCommand5", 3},
        {"den eigenen löschen", 3, 10, "SSCommand5", 3},
        {"sortieren", 3, 10, "SSCommand6", 4},
    };
    const std::pair<Weg, const char*> wege[] = {{Weg::escape, "Escape"},
                                                 {Weg::schliessen, "Schließen"},
                                                 {Weg::hauptfenster, "Klick aufs Hauptfenster"},
                                                 {Weg::andereseite, "eine andere Seite"}};
    const auto anfang = test::ordnerinhalt(benutzer());
    for (const Pfad& p : pfade) {
        for (const auto& [weg, wegname] : wege) {
            const std::string fall = std::string(p.name) + " / " + wegname;
            // Every combination starts from the same four cases.
            neustartenmit(anfang);
            fallwaehlen(p.aktuell);
            monatzeigen(1);

            hauptdienste.tablettseitezeigen(150);
            if (p.zeile != 10) seite().steuer("Kasten", p.zeile).klicken();
            if (std::string(p.knopf) == "SSCommand5") dialogskript().antworten(Antwort::ja, "endgültig gelöscht");
            seite().steuer(p.knopf).klicken();
            switch (weg) {
                case Weg::escape: seite().tastedruecken(taste::escape); break;
                case Weg::schliessen: seite().steuer("SSCommand3").klicken(); break;
                case Weg::hauptfenster: formular("form1").aktivieren(); break;
                case Weg::andereseite: hauptdienste.tablettseitezeigen(23); break;
            }
            if (formulargeladen("Tablett")) formular("Tablett").entladen();
            // The shown month is computed and saved, as the next entry would.
            aenderungscode = 0;
            monatberechnen();

            const std::vector<std::string> namen = namenin(arbeitsebene);
            std::vector<int32_t> betraege;
            for (int k = 1; k <= p.faelle; ++k) {
                const int32_t betrag = monatssatzvon(k, 1).zeilen[7];
                const std::string& name = namen[static_cast<size_t>(k - 1)];
                EXPECT_NE(betragvon(name), 0) << fall << ": record " << k << " is named " << name;
                EXPECT_EQ(betrag, betragvon(name)) << fall << ": record " << k << " " << name;
                betraege.push_back(betrag);
            }
            std::sort(betraege.begin(), betraege.end());
            EXPECT_EQ(std::adjacent_find(betraege.begin(), betraege.end()), betraege.end()) << fall << ": a January twice";
            // The sheet shows the case its number names.
            EXPECT_EQ(Rechenspalte[7], betragvon(namen[static_cast<size_t>(fallnummer - 1)])) << fall;
        }
    }
}

}  // namespace
}  // namespace soldara
