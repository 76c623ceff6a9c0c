/*
 * Compares the dates in a fetched update record with the build date and the dates of three
 * installed pay tables, and fills `updatestand` with both sets and the sizes. The menu command and
 * the start check both go through internetupdatepruefen, which downloads, parses, compares and
 * shows the page when something is newer. Dates travel as ten-character "TT.MM.JJJJ" text and
 * become day numbers only for the comparison, so each source has to produce exactly that shape.
 */
#include "web/updatepruefung.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/arbeitsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "panel/seitenverteiler.h"
#include "panel/updateseite.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "platform/systemdienste.h"
#include "storage/einstellungen.h"
#include "web/seitentabelle.h"

namespace soldara {

namespace {

namespace fs = std::filesystem;

constexpr const char* titel = "Ein Updaten ist nicht möglich";
constexpr size_t satzlaenge = 80;
// A pay table not installed counts as this old, so that any later tables on the site are offered.
constexpr const char* fehlendetabelle = "10.01.2011";

std::string baudatum() {
    // __DATE__ is "Mmm dd yyyy".
    static constexpr std::array<const char*, 12> monate = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The compiler pads a one-digit day with a blank: "Mar  7 2011" gives month 3 and day " 7" and
    // ends as "07.03.2011", the fixed width that kalendertag demands.
    const std::string roh = __DATE__;
    int monat = 1;
    for (size_t i = 0; i < monate.size(); ++i)
        if (roh.compare(0, 3, monate[i]) == 0) monat = static_cast<int>(i) + 1;
    std::string tag = roh.substr(4, 2);
    if (tag[0] == ' ') tag[0] = '0';
    return tag + "." + (monat < 10 ? "0" : "") + std::to_string(monat) + "." + roh.substr(7, 4);
}

std::string dateidatum(const fs::path& datei) {
    std::error_code ec;
    if (!fs::exists(datei, ec)) return fehlendetabelle;
    const auto zeit = dateizeitlesen(datei);
    // A table whose file time cannot be read is treated like one that is not installed, so the
    // check goes on and offers the update.
    if (!zeit) return fehlendetabelle;
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", zeit->tag, zeit->monat, zeit->jahr);
    return text;
}

// Removes the fetched file on every return from the check, also after a failed download or an
// unreadable record.
struct Dateiweg {
    fs::path datei;
    ~Dateiweg() {
        std::error_code ec;
        fs::remove(datei, ec);
    }
};

}  // namespace

std::string programmdatum = baudatum();

std::optional<long> kalendertag(std::string_view datum) {
    if (datum.size() != 10 || datum[2] != '.' || datum[5] != '.') return std::nullopt;
    // The digits are checked before std::stoi runs, so the conversion below cannot throw on
    // letters or blanks.
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (!std::isdigit(static_cast<unsigned char>(datum[i]))) return std::nullopt;
    auto zahl = [&](size_t von, size_t laenge) { return std::stoi(std::string(datum.substr(von, laenge))); };
    const int t = zahl(0, 2), m = zahl(3, 2), j = zahl(6, 4);
    static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (j % 4 == 0 && j % 100 != 0) || j % 400 == 0;
    if (j < 1900 || m < 1 || m > 12 || t < 1 || t > tage[m - 1] + (m == 2 && schalt ? 1 : 0)) return std::nullopt;
    // Days from 1 March of year 0 by the civil calendar.
    const int jj = m <= 2 ? j - 1 : j;
    // Counting the year from March puts the leap day at its end: 29.02.2000 is month 11 of year
    // 1999 and gives 730484, 01.03.2000 gives 730485.
    const int mm = m <= 2 ? m + 9 : m - 3;
    return 365L * jj + jj / 4 - jj / 100 + jj / 400 + (153 * mm + 2) / 5 + t - 1;
}

std::string groesselesen(std::string_view feld) {
    std::string ganz, bruch;
    bool punkt = false;
    // Blanks are skipped wherever they stand: " 1.50 MB" stops at the M and gives "1,5", ".5"
    // gives "0,5" and an empty field "0".
    for (char c : feld) {
        if (c == ' ') continue;
        if (std::isdigit(static_cast<unsigned char>(c)))
            (punkt ? bruch : ganz) += c;
        else if (c == '.' && !punkt)
            punkt = true;
        else
            break;
    }
    while (ganz.size() > 1 && ganz[0] == '0') ganz.erase(0, 1);
    while (!bruch.empty() && bruch.back() == '0') bruch.pop_back();
    if (ganz.empty()) ganz = "0";
    return bruch.empty() ? ganz : ganz + "," + bruch;
}

bool internetupdatepruefen() {
    Sanduhr sanduhr;
    const auto adresse = dateiadresse("updatedatei");
    if (!adresse) {
        meldung("Für die Update-Prüfung ist keine Adresse eingerichtet.\r"
                "Die Update-Information liegt auf dem Server Ihrer Dienststelle. " + hosteintragen("aktualisierung"),
                titel, Knoepfe::ok, Symbol::ausruf);
        return false;
    }
    const fs::path datei = fs::path(datenpfad) / "Update.txt";
    Dateiweg weg{datei};
    // The information is one record: a larger answer is not it.
    Ladegrenzen grenzen;
    grenzen.hoechstbytes = 4096;
    grenzen.sekunden = 30;
    if (Dienstergebnis geladen = herunterladen(*adresse, datei, grenzen); !geladen.ok) {
        // The download's own text says what happened: no connection, the server's refusal, an
        // answer beyond the record's size.
        meldung("Die Update-Information konnte nicht geladen werden.\r" + geladen.meldung, titel, Knoepfe::ok, Symbol::ausruf);
        return false;
    }
    std::string satz;
    {
        std::ifstream ein(datei, std::ios::binary);
        satz.assign(std::istreambuf_iterator<char>(ein), {});
    }
    std::array<std::string, 4> neu, groessen, lokal;
    // Four pairs of 20 characters, each a date and a size: the program, then the December tables
    // of 2010 to 2012. One bad date rejects the whole record, which lets the comparison below
    // dereference kalendertag without a test.
    bool lesbar = satz.size() >= satzlaenge;
    for (size_t s = 0; lesbar && s < 4; ++s) {
        neu[s] = satz.substr(20 * s, 10);
        groessen[s] = groesselesen(std::string_view(satz).substr(20 * s + 10, 10));
        lesbar = kalendertag(neu[s]).has_value();
    }
    if (!lesbar) {
        meldung("Die Update-Information ist unlesbar.", titel, Knoepfe::ok, Symbol::ausruf);
        return false;
    }
    lokal[0] = programmdatum;
    for (int s = 1; s <= 3; ++s)
        lokal[static_cast<size_t>(s)] =
            dateidatum(fs::path(datenpfad) / "Tarife" / (std::to_string(2009 + s) + "12.ttt"));
    bool neuer = false;
    // Slots 1 to 4 take the installed dates, 5 to 8 the offered ones, 9 to 12 the sizes. An
    // installed date that cannot be parsed counts as outdated.
    for (size_t s = 0; s < 4; ++s) {
        updatestand[1 + s] = lokal[s];
        updatestand[5 + s] = neu[s];
        updatestand[9 + s] = groessen[s];
        const auto hier = kalendertag(lokal[s]);
        neuer = neuer || !hier || *kalendertag(neu[s]) - *hier > 0;
    }
    if (!neuer) return true;
    seitencode = 1237;
    tablettseitezeigen();
    updatehinweiszeigen();
    return true;
}

void updatebefehlausfuehren() {
    // A failure has already been explained in a message. When something is newer, the check has
    // opened the page once with code 1237, and the code chosen below replaces it.
    if (!internetupdatepruefen()) return;
    // The clerk asked: the page shows the figures also when nothing is newer.
    seitencode = einstellungssatz.updatequelle == 0 ? 1237 : 1238;
    tablettseitezeigen();
    updatehinweiszeigen();
}

void startupdatepruefen() {
    if (einstellungssatz.updatealarm != 1 || einstellungssatz.internetsperre == 1) return;
    internetupdatepruefen();
}

}  // namespace soldara
