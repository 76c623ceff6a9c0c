#pragma once
// An operation of the assembled program under faults at every one of its file calls. A crash: the
// user folder as it stands before each changing call, taken through the next start's recovery.
// A failing call: each call in turn fails on a fresh copy of the folder. Either way the cases must
// be old or new, whole; a failure must be reported naming the file, and an operation that is
// complete must never be reported as failed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/programmfixture.h"
#include "platform/dialoge.h"
#include "storage/ersetzungsjournal.h"
#include "storage/ordnerstempel.h"
#include "storage/satzjournal.h"
#include "testhilfe/dateistoerung.h"

namespace soldara::test {

// What must be old or new: every file of the user folder but the settings record (the month on
// screen, not the cases; counted with them when `miteinstellungen`), the folder lock, its stamp, the backup
// generations (which the close of a program rotates) and a record journal whose mark is wiped or
// that never got it (it holds nothing a file depends on: a month saved alone leaves it so for the
// next Enter, a start removes it).
inline Ordnerinhalt fallstand(const std::filesystem::path& benutzer, bool miteinstellungen = false) {
    Ordnerinhalt inhalt = ordnerinhalt(benutzer);
    if (const auto j = inhalt.find(satzjournalname);
        j != inhalt.end() && (j->second.size() < 8 || j->second.compare(0, 8, std::string(8, '\0')) == 0))
        inhalt.erase(j);
    if (!miteinstellungen) inhalt.erase("soldara11.dim");
    inhalt.erase(sperrdateiname);
    // The folder's stamp names the state, it holds none: each operation moves it on from the stamp
    // before, so the same entry made on another history leaves another stamp (journalstand_test
    // checks it).
    inhalt.erase(ordnerstempelname);
    std::erase_if(inhalt, [](const auto& datei) { return datei.first.starts_with("Backup"); });
    return inhalt;
}

inline std::string standunterschied(const Ordnerinhalt& a, const Ordnerinhalt& b) {
    std::string text;
    for (const auto& n : unterschiede(a, b)) text += " " + n;
    return text;
}

// Starts the program where the operation begins, and keeps the folder then as `vorlage`, the old
// state each try begins from; gives that state.
inline Ordnerinhalt vorlageanlegen(const std::filesystem::path& benutzer, const std::filesystem::path& vorlage,
                                   const std::function<void()>& starten, bool miteinstellungen) {
    starten();
    const Ordnerinhalt vorher = fallstand(benutzer, miteinstellungen);
    std::filesystem::copy(benutzer, vorlage, std::filesystem::copy_options::recursive);
    return vorher;
}

struct Altoderneu {
    int absturzstellen = 0, fehlerstellen = 0;
    int aufrufe = 0;  // the file calls of the operation, changing or not
};

// Points 1 to `anzahl` tried in a sweep: every one up to `hoechstens`, else that many spread evenly
// from the first to the last, so that a sweep over a long operation stays within the suite's time.
inline std::vector<int> stichprobe(int anzahl, int hoechstens) {
    std::vector<int> k;
    if (hoechstens <= 0 || anzahl <= hoechstens) {
        for (int i = 1; i <= anzahl; ++i) k.push_back(i);
        return k;
    }
    for (int i = 0; i < hoechstens; ++i) k.push_back(1 + i * (anzahl - 1) / (hoechstens - 1));
    return k;
}

// `starten` brings a fresh program on the folder as it lies to the moment before the operation;
// `beenden` ends it; `vorgang` is what the user does. Returns the points tried. With `neustarten`
// the settings record (the case and month on screen) must be old or new with the cases, and after
// each crash `neustarten` starts the program on the folder as the crash left it: the start shows
// the case as it is and changes no byte of it. An operation that stores the month on screen only
// after its cases are in place (the roll-over, which then enters the new year) passes
// `einstellungenmitdenfaellen` false: the next starts are made all the same, the settings record
// is not compared. With `hoechstens` above 0 an operation of many file calls is tried at that many
// of them spread from the first to the last, and at every call around each change from the old
// state to the new (the journal's commit): every crash point is still taken for old or new, the
// next starts and the failures are made at those points only.
inline Altoderneu altoderneupruefen(const std::filesystem::path& benutzer, const std::function<void()>& starten,
                                    const std::function<void()>& beenden, const std::function<void()>& vorgang,
                                    const std::function<void()>& neustarten = {}, bool einstellungenmitdenfaellen = true,
                                    int hoechstens = 0) {
    namespace fs = std::filesystem;
    const bool mitstart = static_cast<bool>(neustarten) && einstellungenmitdenfaellen;
    Altoderneu bilanz;
    const fs::path ablage = benutzer.parent_path() / "Altoderneu";
    const fs::path vorlage = ablage / "Vorlage", abbrueche = ablage / "Abbrueche";
    fs::create_directories(abbrueche);
    const Ordnerinhalt vorher = vorlageanlegen(benutzer, vorlage, starten, mitstart);

    // The crashes, from one run.
    Dateistoerung stoerung;
    std::vector<int> absturzaufruf;  // the file call (from 1) before which each crash point lies
    stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
        std::error_code ec;
        if (!aendernderaufruf(art) || (art == Dateiaufruf::oeffnen && fs::exists(pfad, ec))) return;
        absturzaufruf.push_back(stoerung.aufrufe);
        fs::copy(benutzer, abbrueche / std::to_string(bilanz.absturzstellen++), fs::copy_options::recursive);
    };
    stoerung.zaehlen();
    dialogskript().fehlerhook = nullptr;
    vorgang();
    stoerung.aus();
    const int aufrufe = bilanz.aufrufe = stoerung.aufrufe;
    // And right after the last call: an operation whose last call is its commit (the removal of a
    // journal of old bytes) leaves the new state only there.
    absturzaufruf.push_back(aufrufe + 1);
    fs::copy(benutzer, abbrueche / std::to_string(bilanz.absturzstellen++), fs::copy_options::recursive);
    const fs::path ergebnis = ablage / "Nachher";
    fs::copy(benutzer, ergebnis, fs::copy_options::recursive);
    for (const auto& m : dialogskript().protokoll()) EXPECT_NE(m.titel, "Dateifehler") << m.text;
    dialogskript().zuruecksetzen();
    const Ordnerinhalt nachher = fallstand(benutzer, mitstart);
    EXPECT_NE(vorher, nachher) << "der Vorgang hat nichts verändert";
    int alt = 0, neu = 0;
    // The crash points and file calls tried further: spread, and around each change of the state left.
    std::set<int> absturzproben, fehlerproben;
    for (int n : stichprobe(bilanz.absturzstellen, hoechstens)) absturzproben.insert(n - 1);
    for (int k : stichprobe(aufrufe, hoechstens)) fehlerproben.insert(k);
    int vorigerstand = -1;
    for (int i = 0; i < bilanz.absturzstellen; ++i) {
        const fs::path kopie = abbrueche / std::to_string(i);
        journalabschliessen(kopie);
        const Ordnerinhalt s = fallstand(kopie, mitstart);
        const int stand = s == vorher ? 0 : s == nachher ? 1 : 2;
        if (i > 0 && stand != vorigerstand) {
            for (int j : {i - 1, i}) absturzproben.insert(j);
            for (int k = absturzaufruf[static_cast<size_t>(i - 1)] - 1; k <= absturzaufruf[static_cast<size_t>(i)] + 1; ++k)
                if (k >= 1 && k <= aufrufe && (k <= absturzaufruf[static_cast<size_t>(i - 1)] + 1 || k >= absturzaufruf[static_cast<size_t>(i)] - 1))
                    fehlerproben.insert(k);
        }
        vorigerstand = stand;
        if (s == vorher) ++alt;
        else if (s == nachher) ++neu;
        else ADD_FAILURE() << "Absturz vor Aufruf " << i << " hinterlässt eine Mischung: gegen alt" << standunterschied(s, vorher)
                           << " | gegen neu" << standunterschied(s, nachher);
    }
    EXPECT_GT(alt, 0);
    EXPECT_GT(neu, 0);
    // The next start on each of them shows the case as the crash left it.
    if (neustarten) {
        beenden();
        for (int i : absturzproben) {
            fs::remove_all(benutzer);
            fs::copy(abbrueche / std::to_string(i), benutzer, fs::copy_options::recursive);
            const Ordnerinhalt gefunden = fallstand(benutzer);
            neustarten();
            EXPECT_EQ(standunterschied(fallstand(benutzer), gefunden), "") << "der Start nach einem Absturz vor Aufruf " << i << " ändert";
            beenden();
        }
    }

    // The failures, each on the old state: a fresh copy and a fresh start after one that left the
    // new state; after one that left the old state the program goes on as the user would, with
    // the next try.
    bool frisch = false;
    for (int k : fehlerproben) {
        if (!frisch) {
            beenden();
            fs::remove_all(benutzer);
            fs::copy(vorlage, benutzer, fs::copy_options::recursive);
            dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
            starten();
        }
        frisch = false;
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = nullptr;
        stoerung.fehlerbei([](Dateiaufruf) { return true; }, k);
        vorgang();
        stoerung.aus();
        ++bilanz.fehlerstellen;
        bool gemeldet = false, wahr = false, abgeschlossen = false;
        for (const auto& m : dialogskript().protokoll()) {
            gemeldet = gemeldet || m.titel == "Dateifehler";
            abgeschlossen = abgeschlossen || m.titel == "Vorgang abgeschlossen";
            wahr = wahr || m.text.find(stoerung.fehlertext) != std::string::npos;
        }
        dialogskript().zuruecksetzen();
        Ordnerinhalt s = fallstand(benutzer, mitstart);
        const bool weiter = s == vorher;
        if (s != vorher && s != nachher) {
            // What a failed tidying leaves, the next start completes.
            alledateienschliessen();
            journalabschliessen(benutzer);
            s = fallstand(benutzer, mitstart);
        }
        const std::string stelle = "Fehler bei Aufruf " + std::to_string(k) + " (" + stoerung.fehlerpfad + ")";
        frisch = weiter;
        if (s == nachher && !gemeldet) continue;
        if (s == nachher) {
            ADD_FAILURE() << stelle << ": der Vorgang ist abgeschlossen, gemeldet wurde ein Fehlschlag";
        } else if (s == vorher) {
            EXPECT_TRUE(gemeldet && wahr) << stelle << ": ohne Meldung, die ihn nennt";
            EXPECT_FALSE(abgeschlossen) << stelle;
        } else {
            ADD_FAILURE() << stelle << " hinterlässt eine Mischung: gegen alt" << standunterschied(s, vorher) << " | gegen neu"
                          << standunterschied(s, nachher);
        }
    }
    std::cout << "Absturzstellen " << bilanz.absturzstellen << ", Fehlerstellen " << bilanz.fehlerstellen << "\n";
    beenden();
    // The folder as the operation left it when it succeeded, whatever the last failure left: a
    // failure of its last call (the commit) leaves the old state.
    fs::remove_all(benutzer);
    fs::copy(ergebnis, benutzer, fs::copy_options::recursive);
    fs::remove_all(ablage);
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    return bilanz;
}

// Each write of the operation in turn puts only the first bytes of what it writes down and then
// fails, as a disk failing halfway through: the bytes down are the first four of the new state
// where the file first differs from it (four bytes at the end of a file the new state does not
// hold, a new version or journal beside its name). Each on the old state, started afresh: the
// failure is reported and leaves the old state, and a crash right after the torn write, taken
// through the next start's recovery, leaves the old state too. `miteinstellungen` as in
// `fallstand`. Returns the writes tried.
inline int halbgeschriebenpruefen(const std::filesystem::path& benutzer, const std::function<void()>& starten,
                                  const std::function<void()>& beenden, const std::function<void()>& vorgang,
                                  bool miteinstellungen) {
    namespace fs = std::filesystem;
    const fs::path ablage = benutzer.parent_path() / "Halbgeschrieben";
    const fs::path vorlage = ablage / "Vorlage", abbruch = ablage / "Abbruch";
    fs::create_directories(ablage);
    const Ordnerinhalt vorher = vorlageanlegen(benutzer, vorlage, starten, miteinstellungen);
    Dateistoerung stoerung;
    int schreibaufrufe = 0;
    stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path&) { schreibaufrufe += art == Dateiaufruf::schreiben; };
    stoerung.zaehlen();
    dialogskript().fehlerhook = nullptr;
    vorgang();
    stoerung.aus();
    const Ordnerinhalt nachher = ordnerinhalt(benutzer);
    const fs::path ergebnis = ablage / "Nachher";
    fs::copy(benutzer, ergebnis, fs::copy_options::recursive);
    dialogskript().zuruecksetzen();
    for (int k = 1; k <= schreibaufrufe; ++k) {
        beenden();
        fs::remove_all(benutzer);
        fs::remove_all(abbruch);
        fs::copy(vorlage, benutzer, fs::copy_options::recursive);
        starten();
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = nullptr;
        int gezaehlt = 0;
        std::string fehlerpfad;
        stoerung.beiaufruf = [&](Dateiaufruf art, const fs::path& pfad) {
            if (art != Dateiaufruf::schreiben || ++gezaehlt != k) return;
            fehlerpfad = pfad.string();
            const std::string jetzt = dateiinhalt(pfad);
            size_t stelle = jetzt.size();
            std::string teil = "halb";
            if (const auto neu = nachher.find(fs::relative(pfad, benutzer).string()); neu != nachher.end()) {
                stelle = 0;
                while (stelle < neu->second.size() && stelle < jetzt.size() && neu->second[stelle] == jetzt[stelle]) ++stelle;
                teil = neu->second.substr(std::min(stelle, neu->second.size()), 4);
            }
            {
                std::fstream f(pfad, std::ios::in | std::ios::out | std::ios::binary);
                f.seekp(static_cast<std::streamoff>(stelle));
                f.write(teil.data(), static_cast<std::streamsize>(teil.size()));
            }
            fs::copy(benutzer, abbruch, fs::copy_options::recursive);
            throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geschrieben werden (Eingabe-/Ausgabefehler).");
        };
        stoerung.zaehlen();
        vorgang();
        stoerung.aus();
        const std::string stelle = "halber Schreibvorgang " + std::to_string(k) + " (" + fehlerpfad + ")";
        bool gemeldet = false;
        for (const auto& m : dialogskript().protokoll()) gemeldet = gemeldet || m.text.find("Eingabe-/Ausgabefehler") != std::string::npos;
        EXPECT_TRUE(gemeldet) << stelle;
        EXPECT_EQ(standunterschied(fallstand(benutzer, miteinstellungen), vorher), "") << stelle;
        journalabschliessen(abbruch);
        EXPECT_EQ(standunterschied(fallstand(abbruch, miteinstellungen), vorher), "") << "Absturz nach " << stelle;
    }
    beenden();
    dialogskript().zuruecksetzen();
    fs::remove_all(benutzer);
    fs::copy(ergebnis, benutzer, fs::copy_options::recursive);
    fs::remove_all(ablage);
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    return schreibaufrufe;
}

// A fixture for the usual run of the check: the program started on a year and brought by
// `oeffnen` to where the user begins the operation; with `mitneustart` every crash state is
// started again on that year.
class Altoderneutest : public Programmtest {
protected:
    Altoderneu imjahrpruefen(int jahr, const std::function<void()>& oeffnen, const std::function<void()>& vorgang,
                             bool mitneustart = false) {
        return altoderneupruefen(
            benutzer(),
            [&] {
                programmstarten(jahr);
                oeffnen();
            },
            [&] { programmbeenden(); }, vorgang,
            mitneustart ? std::function<void()>([&] { programmstarten(jahr); }) : std::function<void()>());
    }
};

}  // namespace soldara::test
