// An operation whose files are in place but whose tidying fails (a working file that does not open
// again, the settings record that cannot be written), or an operation on one case that fails at
// one of its file calls, and then the clerk's next entry and a restart: whatever failed, every
// stored state is the operation's old or new one plus that entry, stored on the case and month the
// program shows, and the program shows the place the clerk had (or the one the operation leads
// to). Nothing in memory (a template month, a mark, a master record) is stored under another case,
// as a blank case, or from a month read out of files that did not open; an operation whose change
// is stored is never told as failed.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "altoderneu.h"
#include "mainwindow/form1.h"
#include "programmfixture.h"
#include "sozialfall.h"
#include "storage/jahresabschluss.h"
#include "storage/meldung.h"
#include "testhilfe/dateistoerung.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

// Where the program stands: year, case, month.
struct Ort {
    int jahr = 0, fall = 0, monat = 0;
    bool operator==(const Ort&) const = default;
};

std::string alstext(const Ort& o) {
    return std::to_string(o.jahr) + " Fall " + std::to_string(o.fall) + " Monat " + std::to_string(o.monat);
}

class Aufraeumfehlertest;

struct Vorgang {
    const char* name;
    int jahr;                      // the year the program is started in
    bool folgemonate;              // whether a change is carried into the later months
    std::function<void(Aufraeumfehlertest&)> oeffnen;  // to where the clerk begins
    std::function<void()> ausfuehren;
    // Whether it swaps whole files, and so has a tidying after the swap; a carry writes its records
    // in place through the record journal and has none.
    bool tausch = true;
};

// A fault of the tidying: once the journal of the swap is removed (the new files are in place),
// the first call of kind `art` on a file whose name is `datei` fails as on a failing disk.
struct Aufraeumfehler {
    std::string datei;
    Dateiaufruf art;
};

class Aufraeumfehlertest : public test::Sozialfalltest {
protected:
    void TearDown() override {
        dateiaufrufpruefung = nullptr;
        folgemonate = true;
        befehlscode = 0;
        Sozialfalltest::TearDown();
    }

    // Three cases (TVöD Bund, groups 4 to 6, step 3) in every month of 2010 and of 2011.
    void faelleerfassen() {
        for (int jahr : {2010, 2011}) {
            jahrwaehlen(jahr);
            for (int fall = 1; fall <= 3; ++fall)
                fallerfassen(fall, [fall](int) {
                    test::optionwaehlen(4, 10);
                    test::optionwaehlen(5, 3 + fall);
                    test::optionwaehlen(7, 3);
                });
        }
    }

    // The clerk's next entry: 55,55 typed on line 13 of the month shown (carried into the later
    // months as the operation's own change was, or not), then the next month's tab.
    void eintragen() const {
        folgemonate = eintragfolgemonate;
        test::blattfeldeingeben(13, "55,55");
        form1().steuer("mon", monatsnummer % 12).klicken();
    }

    // The operations tried, from the clerk's place.
    static const Vorgang& vorgang(size_t i) {
        static const Vorgang vorgaenge[] = {
            {"Übertrag in die Folgemonate", 2011, true,
             [](Aufraeumfehlertest& t) {
                 t.fallwaehlen(3);
                 form1().steuer("mon", 4).klicken();
             },
             [] { test::blattfeldeingeben(12, "4321,55"); },
             false},
            {"Jahresübertrag eines Falles", 2010, false,
             [](Aufraeumfehlertest& t) {
                 befehlscode = 0;
                 t.fallwaehlen(2);
                 form1().steuer("mon", 11).klicken();
             },
             [] {
                 dialogskript().antworten(Antwort::ja, "wird auf das Folgejahr übertragen");
                 dialogskript().antworten(Antwort::ja, "Wenn Sie JA wählen, werden bereits vorhandene");
                 dialogskript().antworten(Antwort::abbrechen, "Das Neuberechnen");
                 form1().steuer("men", 0).klicken();
             }},
            {"Jahresübertrag aller Fälle", 2010, false,
             [](Aufraeumfehlertest& t) {
                 befehlscode = 0;
                 t.fallwaehlen(2);
                 form1().steuer("mon", 11).klicken();
             },
             [] {
                 befehlscode = 1;
                 dialogskript().antworten(Antwort::abbrechen, "Das Neuberechnen");
                 jahrfortschreiben(2010);
                 befehlscode = 0;
             }},
            // The number after the last in the case-number field, from January of case 2.
            {"Neuer Fall aus der Vorlage", 2011, true,
             [](Aufraeumfehlertest& t) {
                 t.fallwaehlen(2);
                 form1().steuer("mon", 0).klicken();
             },
             [] {
                 fallnummereingabe = fallanzahl + 1;
                 dateivorgang(fallwechseln);
             },
             false},
            // Case 2 from PLAN into INFO, the level shown, whose May the clerk shows; INFO holds
            // the clerk's entries, which the clerk agrees to replace.
            {"Kopie von PLAN nach INFO", 2011, true,
             [](Aufraeumfehlertest& t) {
                 t.fallwaehlen(2);
                 form1().steuer("mon", 4).klicken();
             },
             [] {
                 dialogskript().antworten(Antwort::ja, "enthält in INFO bereits Daten");
                 form1().steuer("kopier", 2).klicken();
             },
             false},
            // The inputs into table S of case 1, October shown, saved into a "SundE.ttt" not yet
            // there: the inputs' record and the mark in the master record.
            {"Tabelle S speichern und schließen", 2009, true,
             [](Aufraeumfehlertest& t) {
                 t.fallwaehlen(1);
                 form1().steuer("mon", 9).klicken();
                 t.oeffnen();
                 t.el("SSOption1", 0).klicken();
                 t.datumeingeben("01.03.2008");
                 t.enter("Endstufenerhöhung");
                 t.enter("VGZ");
                 dialogskript().antworten(Antwort::ok, "von Entgeltgruppe 8 nach Entgeltgruppe S 8");
                 t.el("EntgeltgruppeS", 10).klicken();
                 t.el("Mal", 0).klicken();
             },
             [] { formular(sozialumstiegname).steuer("SSCommand1").klicken(); },
             false},
        };
        return vorgaenge[i];
    }

    bool eintragfolgemonate = true;

    // Flushes skip the wait for the disk: the runs simulate their faults, none loses what the disk
    // has not written.
    static void ohnewarten() {
        dateiaufrufpruefung = [](Dateiaufruf art, const fs::path&) { return art != Dateiaufruf::sichern && art != Dateiaufruf::ordnersichern; };
    }

    struct Lauf {
        Ort ort;                     // where the program stood before the entry
        bool bereit = true;          // whether it took entries
        bool abgeschlossen = false;  // whether it said the operation was done and only the tidying failed
        bool fehlschlag = false;     // whether it told a failure
        test::Ordnerinhalt vorher;   // the cases before the entry
        test::Ordnerinhalt stand;    // the cases after the entry, the end of the program and a restart
    };

    // The program on the folder as it is, from `beginnen` to the entry and its end.
    Lauf laufen(const std::function<void()>& beginnen, const std::function<void()>& nachbeginn = {}) {
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = nullptr;
        ohnewarten();
        beginnen();
        ohnewarten();
        Lauf lauf;
        lauf.ort = {arbeitsjahr, fallnummer, monatsnummer};
        lauf.bereit = arbeitsdateienbereit();
        for (const auto& m : dialogskript().protokoll()) {
            lauf.abgeschlossen = lauf.abgeschlossen || m.titel == "Vorgang abgeschlossen";
            lauf.fehlschlag = lauf.fehlschlag || m.titel == "Dateifehler";
        }
        dateiaufrufpruefung = nullptr;
        lauf.vorher = test::fallstand(benutzer());
        ohnewarten();
        if (nachbeginn) nachbeginn();
        eintragen();
        programmbeenden();
        // What the next start makes of it (a journal left behind is taken back there).
        prozessstarten();
        programmbeenden();
        dateiaufrufpruefung = nullptr;
        lauf.stand = test::fallstand(benutzer());
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        return lauf;
    }

    void ordnersetzen(const fs::path& quelle) {
        fs::remove_all(benutzer());
        fs::copy(quelle, benutzer(), fs::copy_options::recursive);
    }

    // The folders before and after the operation, and what the entry makes of each at a place.
    struct Bezug {
        fs::path alt, neu;
        test::Ordnerinhalt altstand, neustand;
        std::map<std::tuple<int, int, int, int>, test::Ordnerinhalt> mit;
    };

    const test::Ordnerinhalt& mitEintrag(Bezug& b, bool neu, const Ort& o) {
        const auto schluessel = std::tuple{neu ? 1 : 0, o.jahr, o.fall, o.monat};
        if (auto it = b.mit.find(schluessel); it != b.mit.end()) return it->second;
        ordnersetzen(neu ? b.neu : b.alt);
        const Lauf lauf = laufen([&] {
            programmstarten(o.jahr);
            fallwaehlen(o.fall);
            form1().steuer("mon", o.monat - 1).klicken();
        });
        return b.mit[schluessel] = lauf.stand;
    }

    // Every stored state is the old or the new one with the entry on the case and month shown; a
    // program that takes no entry has stored nothing from memory.
    void beurteilen(Bezug& b, const Lauf& lauf, const std::string& stelle) {
        if (!lauf.bereit) {
            EXPECT_TRUE(lauf.stand == b.altstand || lauf.stand == b.neustand)
                << stelle << ": ohne geöffnete Dateien gespeichert:" << test::standunterschied(lauf.stand, b.neustand);
            return;
        }
        const auto& alt = mitEintrag(b, false, lauf.ort);
        const auto& neu = mitEintrag(b, true, lauf.ort);
        if (lauf.stand == alt || lauf.stand == neu) return;
        ADD_FAILURE() << stelle << " (gezeigt " << alstext(lauf.ort) << "): der Eintrag hinterlässt einen Stand, der weder alt noch "
                      << "neu mit dem Eintrag ist: gegen alt" << test::standunterschied(lauf.stand, alt) << " | gegen neu"
                      << test::standunterschied(lauf.stand, neu);
    }

    // The operation with each fault of its tidying, with a failure at its file calls and with a
    // crash before its changing calls (`hoechstens` of each spread over it; 0: every one), each
    // followed by the next entry.
    void pruefen(const Vorgang& v, int hoechstens) {
        eintragfolgemonate = v.folgemonate;
        programmbeenden();
        Bezug b;
        b.alt = ordner.pfad() / "Alt";
        b.neu = ordner.pfad() / "Neu";
        const fs::path abbrueche = ordner.pfad() / "Abbrueche";
        fs::copy(benutzer(), b.alt, fs::copy_options::recursive);
        b.altstand = test::fallstand(b.alt);
        Ort begonnen;  // where the clerk starts the operation
        auto mitvorgang = [&](const std::function<void()>& stoerung) {
            return [&, stoerung] {
                programmstarten(v.jahr);
                folgemonate = v.folgemonate;
                v.oeffnen(*this);
                begonnen = {arbeitsjahr, fallnummer, monatsnummer};
                if (stoerung) stoerung();
                v.ausfuehren();
            };
        };
        // The operation undisturbed, its crash points taken on the way.
        test::Dateistoerung zaehler;
        int absturzstellen = 0;
        fs::create_directories(abbrueche);
        zaehler.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
            std::error_code ec;
            if (!test::aendernderaufruf(art) || (art == Dateiaufruf::oeffnen && fs::exists(pfad, ec))) return;
            fs::copy(benutzer(), abbrueche / std::to_string(absturzstellen++), fs::copy_options::recursive);
        };
        const Lauf neu = laufen(mitvorgang([&] { zaehler.zaehlen(); }), [&] {
            fs::copy(benutzer(), b.neu, fs::copy_options::recursive);
            b.neustand = test::fallstand(b.neu);
        });
        const int aufrufe = zaehler.aufrufe;
        ASSERT_TRUE(b.altstand != b.neustand) << v.name;
        ASSERT_FALSE(neu.abgeschlossen) << v.name;

        std::vector<Aufraeumfehler> fehler;
        for (int m = 1; m <= 13; ++m) fehler.push_back({falldateiname(2011, ebeneinfo, m), Dateiaufruf::oeffnen});
        fehler.push_back({"soldara11.dim", Dateiaufruf::oeffnen});
        fehler.push_back({"soldara11.dim", Dateiaufruf::schreiben});
        int getroffen = 0;
        for (const Aufraeumfehler& f : fehler) {
            bool ausgeloest = false;
            ordnersetzen(b.alt);
            const Lauf lauf = laufen(mitvorgang([&] {
                dateiaufrufpruefung = [&, getauscht = false](Dateiaufruf art, const fs::path& pfad) mutable {
                    if (art == Dateiaufruf::loeschen && pfad.filename() == journalname) getauscht = true;
                    if (getauscht && !ausgeloest && art == f.art && pfad.filename() == f.datei) {
                        ausgeloest = true;
                        throw Dateifehler(test::Dateistoerung::fehlermeldung(art, pfad));
                    }
                    return art != Dateiaufruf::sichern && art != Dateiaufruf::ordnersichern;
                };
            }));
            if (!ausgeloest) continue;
            ++getroffen;
            const std::string stelle = std::string(v.name) + ", Aufräumen an " + f.datei;
            EXPECT_TRUE(lauf.abgeschlossen) << stelle;
            // The files are in place: the clerk stands where the operation leads to.
            EXPECT_EQ(alstext(lauf.ort), alstext(neu.ort)) << stelle;
            beurteilen(b, lauf, stelle);
        }
        EXPECT_EQ(getroffen > 0, v.tausch) << v.name;
        for (int k : test::stichprobe(aufrufe, hoechstens)) {
            test::Dateistoerung stoerung;
            ordnersetzen(b.alt);
            const Lauf lauf = laufen(mitvorgang([&] { stoerung.fehlerbei([](Dateiaufruf) { return true; }, k); }));
            const std::string stelle = std::string(v.name) + ", Fehler bei Aufruf " + std::to_string(k) + " (" + stoerung.fehlerpfad + ")";
            // Failed, the clerk stays where the operation began; done, where it leads.
            if (lauf.bereit) {
                EXPECT_TRUE(lauf.ort == begonnen || lauf.ort == neu.ort) << stelle << ": gezeigt " << alstext(lauf.ort);
            }
            // A change that is stored is told as done, whatever failed after it.
            if (lauf.vorher == b.neustand) {
                EXPECT_FALSE(lauf.fehlschlag) << stelle << ": abgeschlossen, gemeldet als Fehlschlag";
            }
            beurteilen(b, lauf, stelle);
        }
        for (int n : test::stichprobe(absturzstellen, hoechstens)) {
            ordnersetzen(abbrueche / std::to_string(n - 1));
            const Lauf lauf = laufen([&] { prozessstarten(); });
            beurteilen(b, lauf, std::string(v.name) + ", Absturz vor Aufruf " + std::to_string(n - 1));
        }
        for (const fs::path& p : {b.alt, b.neu, abbrueche}) fs::remove_all(p);
    }
};

// The change typed into May of case 3 and carried to December, and the roll-over of one case and
// of all cases from 2010 into 2011 (January computed alone): after each fault of their tidying,
// after a failure at their file calls and after a crash before their changing calls (taken through
// the next start), the next entry lands on the case and month shown, on the old state or the new;
// after a fault of the tidying the program shows where the operation leads (the clerk's case and
// month for the carry). The recalculation's tidying is tried in neuberechnungsabbruch_test.
TEST_F(Aufraeumfehlertest, UebertragInDieFolgemonate) {
    faelleerfassen();
    pruefen(vorgang(0), 12);
}
TEST_F(Aufraeumfehlertest, JahresuebertragEinesFalles) {
    faelleerfassen();
    pruefen(vorgang(1), 6);
}
TEST_F(Aufraeumfehlertest, JahresuebertragAllerFaelle) {
    faelleerfassen();
    pruefen(vorgang(2), 6);
}

// A new case from the template (the number after the last in the case-number field), a copy of
// a case from PLAN into INFO shown, and the save of table-S inputs into a "SundE.ttt" not yet
// there: a failure at each of their file calls and a crash before each changing one, each followed
// by the next entry and a restart, leave the operation's old or new state plus the entry on the
// case and month shown; the program shows the case and month the clerk was on, loaded again from
// the files (not the template's blank January, nor the master record with the mark of table S);
// a copy that is stored is told as complete when only showing its month fails.
TEST_F(Aufraeumfehlertest, NeuerFallAusDerVorlage) {
    faelleerfassen();
    // Every call of the new case takes most of an hour with the sanitizers; points spread over
    // all of them keep the suite's time.
    pruefen(vorgang(3), 30);
}
TEST_F(Aufraeumfehlertest, KopieZwischenEbenen) {
    faelleerfassen();
    // Case 2 into PLAN as it is, then a change of its INFO months from May on that the copy back
    // from PLAN takes away.
    fallwaehlen(2);
    form1().steuer("kopier", 0).klicken();
    folgemonate = true;
    form1().steuer("mon", 4).klicken();
    test::blattfeldeingeben(12, "4321,55");
    pruefen(vorgang(4), 0);
}
TEST_F(Aufraeumfehlertest, TabelleSSpeichern) {
    sozialfallanlegen(7, 2);
    pruefen(vorgang(5), 0);
}

}  // namespace
}  // namespace soldara

