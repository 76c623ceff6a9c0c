// Deleting a case on page 150 while the clerk works on another: the clerk's place is stored with
// the deletion, so that a crash at any file call and the next start put him on the same person, and
// his next amount lands there; a failure behind the stored deletion tells that the case is deleted.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "altoderneu.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/beschriftungseditor.h"
#include "panel/tablett.h"
#include "programmfixture.h"
#include "storage/fallverwaltung.h"
#include "testhilfe/dateistoerung.h"
#include "testhilfe/grosserweg.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

// Whether the deletion of the click is stored: a whole journal of the click was seen, and it is now
// removed or lies wiped under its name (a journal wiped in place stays for the next click, and the
// start leaves one wiped before any click). Read from the folder at each file call, not from one
// call, since which call ends the journal depends on the road the deletion took.
struct Loeschungsstand {
    fs::path ordner;
    bool ganzgesehen = false, gespeichert = false;
    static bool ganz(const fs::path& journal) {
        if (!fs::exists(journal)) return false;
        const std::string kopf = test::dateiinhalt(journal).substr(0, 8);
        return kopf.size() == 8 && kopf != std::string(8, '\0');
    }
    bool sehen() {
        if (ganz(ordner / "soldara11.sjn") || ganz(ordner / "soldara11.jnl")) ganzgesehen = true;
        else if (ganzgesehen) gespeichert = true;
        return gespeichert;
    }
};

const char* const namen[] = {"Anna", "Bernd", "Carla", "Dieter", "Emil", "Frida"};

class Fallloeschung : public test::Programmtest {
protected:
    // Six cases are few: the deletion is taken through the move, the road of large folders, whose
    // files are opened again after it.
    const test::Grosserweg grosserweg;
    void SetUp() override {
        Programmtest::SetUp();
        for (int n = 1; n <= 6; ++n) {
            fallwaehlen(n);
            zeilenwahl = 0;
            beschriftungseditoroeffnen();
            beschriftungspeichern(namen[n - 1]);
        }
    }
    // The clerk on `fall` in March, page 150 open with `markiert` marked.
    void bereitstellen(int fall, int markiert) {
        fallwaehlen(fall);
        monatzeigen(3);
        hauptdienste.tablettseitezeigen(150);
        tablett().steuer("ssScroll1").wertsetzen(markiert);
    }
    void loeschenklicken(int markiert) {
        dialogskript().antworten(Antwort::ja, "Personalfall " + std::to_string(markiert) + " (" + namen[markiert - 1] + ")");
        tablett().steuer("SSCommand5").klicken();
    }
    static std::string gezeigt() { return fallnamen[static_cast<size_t>(fallnummer - 1)]; }
    // The failure behind a stored deletion was told as done (`erledigt`) with what failed, in a
    // box titled "Vorgang abgeschlossen" and in no failure box; the boxes are then cleared.
    static void geloeschtgemeldet(const std::string& erledigt, const std::string& fehler, const std::string& was) {
        bool gemeldet = false, fehlschlag = false;
        for (const auto& m : dialogskript().protokoll()) {
            fehlschlag = fehlschlag || m.titel == "Dateifehler";
            gemeldet = gemeldet || (m.titel == "Vorgang abgeschlossen" && m.text.find(erledigt) != std::string::npos &&
                                    m.text.find(fehler) != std::string::npos);
        }
        EXPECT_TRUE(gemeldet) << was << fehler;
        EXPECT_FALSE(fehlschlag) << was << fehler;
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    }
};

// A kill before a file call of the deletion (every one from its commit on, a spread before), then
// the next start: the old six cases or the new five, and either way the clerk on the person he was
// on; the amount he types next is stored in that person's month and nobody else's. Deleting near
// the front moves whole files, near the end records in place, and the last case is cut off behind
// the clerk's: every road.
TEST_F(Fallloeschung, NachAbsturzOeffnetDerStartDenselbenFall) {
    struct Fall {
        int markiert, clerk;
        const char* person;
    };
    for (const Fall f : {Fall{2, 5, "Emil"}, Fall{5, 6, "Frida"}, Fall{6, 5, "Emil"}}) {
        const std::string was = "Fall " + std::to_string(f.markiert) + " gelöscht: ";
        bereitstellen(f.clerk, f.markiert);
        programmbeenden();
        const fs::path vorlage = ordner.pfad() / "Vorlage", abbrueche = ordner.pfad() / "Abbrueche";
        fs::remove_all(vorlage);
        fs::remove_all(abbrueche);
        fs::copy(benutzer(), vorlage, fs::copy_options::recursive);
        fs::create_directories(abbrueche);

        programmstarten(2011);
        ASSERT_EQ(gezeigt(), f.person);
        hauptdienste.tablettseitezeigen(150);
        tablett().steuer("ssScroll1").wertsetzen(f.markiert);
        test::Dateistoerung stoerung;
        int stellen = 0;
        stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
            std::error_code ec;
            if (!test::aendernderaufruf(art) || (art == Dateiaufruf::oeffnen && fs::exists(pfad, ec))) return;
            fs::copy(benutzer(), abbrueche / std::to_string(stellen++), fs::copy_options::recursive);
        };
        stoerung.zaehlen();
        loeschenklicken(f.markiert);
        stoerung.aus();
        fs::copy(benutzer(), abbrueche / std::to_string(stellen++), fs::copy_options::recursive);
        ASSERT_EQ(fallanzahl, 6) << was;
        EXPECT_EQ(gezeigt(), f.person) << was;
        programmbeenden();

        // Every crash point from the journal's commit on (the last calls), and a spread before it.
        std::set<int> proben;
        for (int n : test::stichprobe(stellen, 12)) proben.insert(n - 1);
        for (int i = std::max(0, stellen - 60); i < stellen; ++i) proben.insert(i);
        int alt = 0, neu = 0;
        for (int i : proben) {
            const std::string stelle = was + "Absturz vor Aufruf " + std::to_string(i);
            fs::remove_all(benutzer());
            fs::copy(abbrueche / std::to_string(i), benutzer(), fs::copy_options::recursive);
            programmstarten(2011);
            const bool geloescht = fallanzahl == 6;
            (geloescht ? neu : alt)++;
            EXPECT_EQ(fallnamen[static_cast<size_t>(f.markiert - 1)] != namen[f.markiert - 1], geloescht) << stelle;
            EXPECT_EQ(gezeigt(), f.person) << stelle;
            EXPECT_EQ(fallnummer, geloescht && f.markiert < f.clerk ? f.clerk - 1 : f.clerk) << stelle;
            const int monat = Fallkopf[20] + 1;
            test::blattfeldeingeben(13, "1.111,11");
            for (int fall = 1; fall < fallanzahl; ++fall)
                EXPECT_EQ(monatssatzvon(fall, monat).zeilen[13] == 111111, fallnamen[static_cast<size_t>(fall - 1)] == f.person)
                    << stelle << ", Fall " << fall << " " << fallnamen[static_cast<size_t>(fall - 1)];
            programmbeenden();
        }
        EXPECT_GT(alt, 0) << was;
        EXPECT_GT(neu, 0) << was;
        fs::remove_all(benutzer());
        fs::copy(vorlage, benutzer(), fs::copy_options::recursive);
        fs::remove_all(abbrueche);
        fs::remove_all(vorlage);
        programmstarten(2011);
    }
}

// A case in the back half deleted (the records behind it moved up in place), then the opening of
// a year file fails once the deletion is stored (the case files opened again, and whatever else the
// click opens after): the clerk is told that the case is deleted and what failed after, in no
// failure box, and is back on his case with the files as the deletion left them. Every opening the
// click makes after the deletion fails once in turn.
TEST_F(Fallloeschung, FehlerNachDemLoeschenMeldetDenGeloeschtenFall) {
    for (int nach = 1; nach <= 12; ++nach) {
        const std::string was = "Öffnen Nr. " + std::to_string(nach) + " nach dem Löschen: ";
        programmbeenden();
        if (nach == 1) {
            fs::remove_all(ordner.pfad() / "Vorlage");
            fs::copy(benutzer(), ordner.pfad() / "Vorlage", fs::copy_options::recursive);
        }
        fs::remove_all(benutzer());
        fs::copy(ordner.pfad() / "Vorlage", benutzer(), fs::copy_options::recursive);
        programmstarten(2011);
        bereitstellen(6, 5);
        test::Dateistoerung stoerung;
        Loeschungsstand stand{benutzer()};
        int oeffnungen = 0;
        std::string fehler;
        stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
            const std::string name = pfad.filename().string();
            if (!stand.sehen() || art != Dateiaufruf::oeffnen || !name.ends_with(".13") || ++oeffnungen != nach) return;
            fehler = test::Dateistoerung::fehlermeldung(art, pfad);
            throw Dateifehler(fehler);
        };
        stoerung.zaehlen();
        dialogskript().fehlerhook = nullptr;
        loeschenklicken(5);
        stoerung.aus();
        // Past the last opening the deletion went through untouched: every one has failed once.
        if (nach > 1 && fehler.empty()) {
            EXPECT_EQ(fallanzahl, 6) << was;
            dialogskript().zuruecksetzen();
            dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
            break;
        }
        ASSERT_FALSE(fehler.empty()) << was << "kein Öffnen einer Jahresdatei nach dem Löschen";
        geloeschtgemeldet("Der Personalfall 5 (Emil) ist in INFO, PLAN und REAL gelöscht.", fehler, was);
        EXPECT_EQ(fallanzahl, 6) << was;
        EXPECT_EQ(gezeigt(), "Frida") << was;
        for (int fall = 1; fall <= 6; ++fall) EXPECT_NE(trimmen(stammsatzvon(fall).fallname), "Emil") << was << fall;
    }
}

// A case in the back half deleted on a disk that, once the deletion is stored, keeps refusing every
// case file it is asked to open or change: the clerk learns once that the case is deleted and once
// what failed and what to do; the page, its "Schließen" and the way back to the sheet then make no
// case, ask nothing and tell nothing again, and no case file changes after the deletion.
TEST_F(Fallloeschung, DauerfehlerNachDemLoeschenFuehrtOhneNeuenFallZurueck) {
    bereitstellen(6, 5);
    test::Dateistoerung stoerung;
    Loeschungsstand stand{benutzer()};
    stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
        const std::string name = pfad.filename().string();
        if (!stand.sehen() || !name.starts_with("G2011") || (art != Dateiaufruf::oeffnen && !test::aendernderaufruf(art))) return;
        throw Dateifehler(test::Dateistoerung::fehlermeldung(art, pfad));
    };
    stoerung.zaehlen();
    dialogskript().fehlerhook = nullptr;
    loeschenklicken(5);
    ASSERT_TRUE(stand.gespeichert);
    std::map<fs::path, std::string> nachloeschung;
    for (const auto& eintrag : fs::directory_iterator(benutzer()))
        if (eintrag.path().filename().string().starts_with("G2011")) nachloeschung[eintrag.path()] = test::dateiinhalt(eintrag.path());
    int abgeschlossen = 0, gruende = 0;
    for (const auto& m : dialogskript().protokoll()) {
        if (m.text.find("endgültig gelöscht werden?") != std::string::npos) continue;
        abgeschlossen += m.titel == "Vorgang abgeschlossen" && m.text.find("Der Personalfall 5 (Emil) ist in INFO, PLAN und REAL gelöscht.") != std::string::npos;
        gruende += m.text.find("Bitte beheben Sie die Ursache") != std::string::npos;
        EXPECT_EQ(m.knoepfe, Knoepfe::ok) << m.text;
        EXPECT_EQ(m.text.find("Ein neuer Personalfall"), std::string::npos) << m.text;
    }
    EXPECT_EQ(abgeschlossen, 1);
    EXPECT_EQ(gruende, 1);
    dialogskript().zuruecksetzen();
    tablett().steuer("SSCommand3").klicken();
    for (const auto& m : dialogskript().protokoll()) ADD_FAILURE() << "nach dem Schließen: " << m.titel << ": " << m.text;
    stoerung.aus();
    dialogskript().zuruecksetzen();
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    EXPECT_EQ(fallanzahl, 6);
    for (const auto& [pfad, inhalt] : nachloeschung) EXPECT_TRUE(test::dateiinhalt(pfad) == inhalt) << pfad;
    // A start on the disk that works again opens the five cases that are left, the clerk on his.
    // The end leaves out the backup of files it could not open, and says so.
    dialogskript().antworten(Antwort::ok, "Sicherung beim Beenden wurde ausgelassen");
    programmbeenden();
    programmstarten(2011);
    EXPECT_EQ(fallanzahl, 6);
    EXPECT_EQ(gezeigt(), "Frida");
    const char* const geblieben[] = {"Anna", "Bernd", "Carla", "Dieter", "Frida"};
    for (int fall = 1; fall <= 5; ++fall) EXPECT_EQ(fallnamen[static_cast<size_t>(fall - 1)], geblieben[fall - 1]) << fall;
}

// Case 5 of six deleted, its records moved record by record, and a disk that refuses one month
// file once the deletion's journal is down: while it keeps refusing (the move, its second try,
// the files opened again) the clerk is told that the case is deleted and what failed after, never
// that the deletion failed; once the disk takes the file again, the move is completed, and the
// clerk is on his person, every case under its own master record.
TEST_F(Fallloeschung, FehlerImFestgeschriebenenUmzugMeldetDenGeloeschtenFall) {
    bereitstellen(6, 5);
    test::Dateistoerung stoerung;
    std::string fehler;
    int fehlschlaege = 0;
    stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
        std::error_code ec;
        if (art != Dateiaufruf::schreiben || pfad.filename() != "G2011I.3" || !fs::exists(benutzer() / "soldara11.sjn", ec) ||
            ++fehlschlaege > 3)
            return;
        fehler = test::Dateistoerung::fehlermeldung(art, pfad);
        throw Dateifehler(fehler);
    };
    stoerung.zaehlen();
    dialogskript().fehlerhook = nullptr;
    loeschenklicken(5);
    stoerung.aus();
    ASSERT_GT(fehlschlaege, 3) << "keine Datei des Umzugs geschrieben";
    geloeschtgemeldet("Der Personalfall 5 (Emil) ist in INFO, PLAN und REAL gelöscht.", fehler, "");
    EXPECT_FALSE(fs::exists(benutzer() / "soldara11.sjn"));
    const std::vector<std::string> geblieben = {"Anna", "Bernd", "Carla", "Dieter", "Frida"};
    for (int neustart = 0; neustart <= 1; ++neustart) {
        if (neustart) {
            programmbeenden();
            programmstarten(2011);
        }
        EXPECT_EQ(fallanzahl, 6) << neustart;
        EXPECT_EQ(gezeigt(), "Frida") << neustart;
        for (size_t fall = 1; fall <= geblieben.size(); ++fall) {
            EXPECT_EQ(fallnamen[fall - 1], geblieben[fall - 1]) << neustart << ", Fall " << fall;
            EXPECT_EQ(trimmen(stammsatzvon(static_cast<int>(fall)).fallname), geblieben[fall - 1]) << neustart << ", Fall " << fall;
        }
    }
}

}  // namespace
}  // namespace soldara
