#pragma once
// The program as `src/app` puts it together, on a temporary program folder: every hook registered
// by the same function the program calls, started through its start-up window, cases created,
// loaded and saved by case storage. A test sets by hand only what a user enters (options,
// amounts, markers, the year); everything else comes from the program's own paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/anwendungsstart.h"
#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/tarifwerte.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/tarifsatz.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahreswechsel.h"
#include "storage/ordnerwechsel.h"
#include "storage/programmstart.h"
#include "storage/speicherdienste.h"
#include "storage/tarifstand.h"
#include "testhilfe/tempordner.h"

namespace soldara::test {

// Pay tables in which every record holds amounts, so that any pay scheme, group, step and Land
// finds a row: steps 0 to 15 rise by 70.00 a step, the components 16 to 26 are allowances of
// 100.00 and up; the record number moves the row a little so that neighbours differ.
inline void volletarifeschreiben(const std::filesystem::path& datenwurzel, int jahr) {
    constexpr int saetze = 18 * 660 + 1;
    std::string inhalt(static_cast<size_t>(saetze) * tarifsatzlaenge, '\0');
    for (int nummer = 1; nummer < saetze; ++nummer) {
        Tarifsatz satz;
        for (int k = 0; k <= 15; ++k) satz.betraege[static_cast<size_t>(k)] = 180000 + 7000 * k + (nummer % 97) * 100;
        for (int k = 16; k <= 26; ++k) satz.betraege[static_cast<size_t>(k)] = 10000 + 1000 * (k - 16);
        const auto daten = tarifsatzkodieren(satz);
        // Record n lies at (n - 1) * length: record 1 is the first of the file.
        std::memcpy(inhalt.data() + static_cast<size_t>(nummer - 1) * tarifsatzlaenge, daten.data(), daten.size());
    }
    std::filesystem::create_directories(datenwurzel / "Tarife");
    for (int monat = 1; monat <= 12; ++monat) {
        std::ofstream aus(datenwurzel / "Tarife" / (std::to_string(jahr) + std::to_string(monat) + ".ttt"),
                          std::ios::binary | std::ios::trunc);
        aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    }
}

// The clerk clicks into the sheet's amount field of line n, selects what it holds, types `text`
// and leaves the field with key `schluss` (Enter unless told).
inline void blattfeldeingeben(int n, const std::string& text, int schluss = taste::eingabe) {
    Steuerelement& feld = form1().steuer("t", n);
    feld.fokussetzen();
    feld.klicken();
    feld.markierungsetzen(0, feld.text().size() + 8);
    feld.tippen(text);
    feld.tastedruecken(schluss);
}

// What a user enters into one month of a case: options, amounts, markers.
using Eingaben = std::function<void(int monat)>;

// The user picks option `wert` in row `zeile`: the row's rule runs as the option box runs it.
inline void optionwaehlen(int zeile, int wert) {
    Fallkopf[static_cast<size_t>(zeile)] = static_cast<int16_t>(wert);
    zeilenwahl = zeile;
    aenderungswert = static_cast<int16_t>(wert);
    if (rechendienste.regelzeileanwenden) rechendienste.regelzeileanwenden(zeile);
}

// The user clicks entry `wert` of row `zeile` in its option box: the row's rules, the month
// computed and the choice carried into the later months, as the box runs them.
inline void optionboxwaehlen(int zeile, int wert) {
    Fallkopf[static_cast<size_t>(zeile)] = static_cast<int16_t>(wert);
    zeilenwahl = zeile;
    aenderungscode = static_cast<int16_t>(100 + zeile);
    aenderungswert = static_cast<int16_t>(wert);
    auswahlanwenden();
}

// Every file of a folder and its bytes.
using Ordnerinhalt = std::map<std::string, std::string>;

inline Ordnerinhalt ordnerinhalt(const std::filesystem::path& ordner) {
    Ordnerinhalt inhalt;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner))
        if (e.is_regular_file()) inhalt[std::filesystem::relative(e.path(), ordner).string()] = dateiinhalt(e.path());
    return inhalt;
}

// The files whose bytes differ between two states of a folder (added and removed ones too).
inline std::vector<std::string> unterschiede(const Ordnerinhalt& vorher, const Ordnerinhalt& nachher) {
    std::vector<std::string> namen;
    for (const auto& [name, inhalt] : vorher) {
        auto it = nachher.find(name);
        if (it == nachher.end() || it->second != inhalt) namen.push_back(name);
    }
    for (const auto& [name, inhalt] : nachher)
        if (!vorher.contains(name)) namen.push_back(name);
    return namen;
}

// What differs between two stored month records, field by field; empty when they are the same.
inline std::string monatsunterschied(const std::string& a, const std::string& b) {
    if (a == b) return {};
    if (a.size() != monatssatzlaenge || b.size() != monatssatzlaenge) return "Satzlänge " + std::to_string(a.size()) + "/" + std::to_string(b.size());
    std::array<std::byte, monatssatzlaenge> da{}, db{};
    std::memcpy(da.data(), a.data(), da.size());
    std::memcpy(db.data(), b.data(), db.size());
    const Monatssatz x = monatssatzdekodieren(da), y = monatssatzdekodieren(db);
    std::string text;
    auto vergleichen = [&](const char* name, const auto& u, const auto& v) {
        for (size_t i = 0; i < u.size(); ++i)
            if (u[i] != v[i]) text += std::string(name) + "[" + std::to_string(i) + "] " + std::to_string(u[i]) + "/" + std::to_string(v[i]) + "; ";
    };
    vergleichen("fallkopf", x.fallkopf, y.fallkopf);
    vergleichen("zeilen", x.zeilen, y.zeilen);
    vergleichen("teilzeitbetraege", x.teilzeitbetraege, y.teilzeitbetraege);
    vergleichen("monatsbetraege", x.monatsbetraege, y.monatsbetraege);
    vergleichen("arbeitgeberblock", x.arbeitgeberblock, y.arbeitgeberblock);
    vergleichen("steuermerker", x.steuermerker, y.steuermerker);
    vergleichen("svmerker", x.svmerker, y.svmerker);
    vergleichen("zvkmerker", x.zvkmerker, y.zvkmerker);
    vergleichen("sonderzahlungsmerker", x.sonderzahlungsmerker, y.sonderzahlungsmerker);
    vergleichen("teilzeitmerker", x.teilzeitmerker, y.teilzeitmerker);
    vergleichen("atzmerker", x.atzmerker, y.atzmerker);
    vergleichen("leistungsmerker", x.leistungsmerker, y.leistungsmerker);
    vergleichen("pauschalsteuern", x.pauschalsteuern, y.pauschalsteuern);
    if (x.datumsfeld != y.datumsfeld) text += "datumsfeld '" + x.datumsfeld + "'/'" + y.datumsfeld + "'; ";
    for (auto [name, u, v] : {std::tuple{"tageskuerzung", int{x.tageskuerzung}, int{y.tageskuerzung}},
                              std::tuple{"stufenverlauf", int{x.stufenverlauf}, int{y.stufenverlauf}},
                              std::tuple{"kinderkennung", int{x.kinderkennung}, int{y.kinderkennung}},
                              std::tuple{"soldatenmerker", int{x.soldatenmerker}, int{y.soldatenmerker}},
                              std::tuple{"zvkanteilsteuerfrei", int{x.zvkanteilsteuerfrei}, int{y.zvkanteilsteuerfrei}}})
        if (u != v) text += std::string(name) + " " + std::to_string(u) + "/" + std::to_string(v) + "; ";
    return text.empty() ? "andere Felder" : text;
}

class Programmtest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        for (int jahr : {2010, 2011}) volletarifeschreiben(ordner.pfad(), jahr);
        programmstarten(2011);
    }
    void TearDown() override {
        programmbeenden();
        dialogskript().fehlerhook = nullptr;
        dialogskript().zuruecksetzen();
        // What belongs to the process rather than to a folder goes back to how a new process
        // finds it, so that the next test starts as a fresh program would.
        drucker().aufzeichnung().leeren();
        drucker().ausrichtungsetzen(Ausrichtung::hochformat);
        bildschirmgroessesetzen(1024 * 15, 768 * 15);
    }

    // A fresh start of the program in the program folder, as a new process would begin: the
    // shared state of a fresh start, the hooks registered, the start-up window's timer; the
    // program opens the year its settings name.
    void prozessstarten() {
        alledateienschliessen();
        formularezuruecksetzen();
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        monatsstandzuruecksetzen();
        jahreswertezuruecksetzen();
        rechendienste = Rechendienste{};
        speicherdienste = Speicherdienste{};
        programmpfad = ordner.pfad().string() + "/";
        diensteregistrieren();
        anwendungstarten();
        formular("Splash").steuer("Timer1").ticken();
    }
    // The same, and the working year the user picks.
    void programmstarten(int jahr) {
        prozessstarten();
        if (jahr != arbeitsjahr) jahrwaehlen(jahr);
        ASSERT_EQ(arbeitsjahr, jahr);
    }
    void programmbeenden() {
        formularezuruecksetzen();
        ordnerschliessen();
        rechendienste = Rechendienste{};
        speicherdienste = Speicherdienste{};
    }

    std::filesystem::path benutzer() const { return ordner.pfad() / "User001"; }

    // The program started again on the user folder as `anfang` holds it (a saved state put back).
    void neustartenmit(const Ordnerinhalt& anfang, int jahr = 2011) {
        programmbeenden();
        std::filesystem::remove_all(benutzer());
        for (const auto& [datei, inhalt] : anfang) {
            std::filesystem::create_directories((benutzer() / datei).parent_path());
            std::ofstream(benutzer() / datei, std::ios::binary) << inhalt;
        }
        programmstarten(jahr);
    }

    // Case `fall` as the case-number field opens it; a number past the last creates the case.
    void fallwaehlen(int fall) {
        fallnummereingabe = fall;
        fallwechseln();
        ASSERT_EQ(fallnummer, fall);
    }

    // Case `fall` on TVöD, Berlin, pay group 8, chosen in January as a clerk chooses them.
    void tvoedberlinanlegen(int fall) {
        fallwaehlen(fall);
        monatzeigen(1);
        optionboxwaehlen(2, 2);
        optionboxwaehlen(4, 12);
        optionboxwaehlen(5, 8);
    }

    // The window "KV-Beiträge, Umlagen" opened from its menu entry, the general rate of fund 0 typed
    // anew (15,5 or 15,9 %, whichever it is not) and taken with Enter; leaving it through
    // "SSCommand5" offers the recalculation of all cases.
    static Formular& kvsatzneutippen() {
        zwischentext = "Y42";
        menueauswertung();
        EXPECT_TRUE(formulargeladen("KV"));
        Formular& kv = formular("KV");
        kv.steuer("Combo1").listenindexsetzen(0);
        Steuerelement& feld = kv.steuer("kvzahl", 11);
        feld.fokussetzen();
        feld.tippen(feld.text() == "15,5" ? "15,9" : "15,5");
        feld.tastedruecken(taste::eingabe);
        return kv;
    }

    // Shows month `monat` of the current case as the month tabs show it: loaded by storage,
    // computed and so saved, and drawn.
    void monatzeigen(int monat) {
        monatsnummer = monat;
        Fallkopf[20] = static_cast<int16_t>(monat - 1);
        aenderungscode = 0;
        ASSERT_TRUE(speicherdienste.monatanzeigen);
        speicherdienste.monatanzeigen();
    }

    // The user's entries into every month of the case, each month shown, then computed and saved
    // after them.
    void fallerfassen(int fall, const Eingaben& eingaben) {
        fallwaehlen(fall);
        for (int monat = 1; monat <= 12; ++monat) {
            monatzeigen(monat);
            eingaben(monat);
            aenderungscode = 0;
            monatberechnen();
        }
    }

    void jahrberechnen() {
        for (int monat = 1; monat <= 12; ++monat) monatzeigen(monat);
    }

    // A row of the pay tables of every month of the working year at the record the loaded case
    // month looks up (as a table update would bring it).
    void tarifzeileschreiben(const Tarifsatz& satz) {
        const int nummer = tarifsatznummerermitteln();
        for (int monat = 1; monat <= 12; ++monat) {
            Satzdatei datei(ordner.pfad() / "Tarife" / (std::to_string(arbeitsjahr) + std::to_string(monat) + ".ttt"),
                            tarifsatzlaenge);
            datei.schreiben(static_cast<size_t>(nummer), tarifsatzkodieren(satz));
        }
        // Brought by this program, as its own install would: no other program's change to tell.
        tarifstandmerken();
    }

    // The stored record of month `monat` of case `fall` in the working year and level.
    std::string monatsbytes(int fall, int monat) const {
        const std::string inhalt = dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, monat));
        const size_t anfang = static_cast<size_t>(fall - 1) * monatssatzlaenge;
        if (inhalt.size() < anfang + monatssatzlaenge) return {};
        return inhalt.substr(anfang, monatssatzlaenge);
    }
    // The stored master record of case `fall` in the working year and level.
    Stammsatz stammsatzvon(int fall) const {
        const std::string inhalt = dateiinhalt(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 13));
        const size_t anfang = static_cast<size_t>(fall - 1) * stammsatzlaenge;
        std::array<std::byte, stammsatzlaenge> roh{};
        if (inhalt.size() >= anfang + stammsatzlaenge) std::memcpy(roh.data(), inhalt.data() + anfang, roh.size());
        return stammsatzdekodieren(roh);
    }
    Monatssatz monatssatzvon(int fall, int monat) const {
        const std::string roh = monatsbytes(fall, monat);
        std::array<std::byte, monatssatzlaenge> daten{};
        std::memcpy(daten.data(), roh.data(), std::min(roh.size(), daten.size()));
        return monatssatzdekodieren(daten);
    }
    Tempordner ordner;
};

#ifdef SOLDARA_AUSLIEFERUNG
// The program on the text catalogue it ships: the sheet's captions and lists as a clerk reads them
// (in the test programs that are given the shipped files).
class Katalogtest : public Programmtest {
protected:
    void SetUp() override {
        std::filesystem::copy(std::filesystem::path(SOLDARA_AUSLIEFERUNG) / "Texte", ordner.pfad() / "Texte",
                              std::filesystem::copy_options::recursive);
        Programmtest::SetUp();
    }
};
#endif

}  // namespace soldara::test
