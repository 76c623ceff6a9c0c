#include "tables/tariftabellen.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/dateisperren.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "storage/ersetzungsjournal.h"
#include "storage/tarifstand.h"

namespace soldara {

namespace fs = std::filesystem;

namespace {

constexpr std::array<Tarifabschnitt, tarifabschnittanzahl> abschnitte{{
    {"  Bes.Ordn. A    ", 1, 22, 21, false},
    {"  Bes.Ordn. B", 23, 34, 11, false},
    {"  Bes.Ordn. C", 35, 38, 4, false},
    {"  Bes.Ordn. R ", 39, 48, 10, false},
    {"  Bes.Ordn. W", 49, 51, 3, false},
    {"  Anwärter A", 52, 59, 8, false},
    {"  A-Westbeamte im Osten", 61, 82, 21, false},
    {"  B-Westbeamte im Osten", 83, 94, 11, false},
    {"  C-Westbeamte im Osten", 95, 98, 4, false},
    {"  R-Westbeamte im Osten", 99, 108, 10, false},
    {"  W-Westbeamte im Osten", 109, 111, 3, false},
    {"  Zul.f.Westbamte im Osten", 112, 117, 5, true},
    {"  Caritas", 120, 139, 20, false},
    {"  Caritas Pflegedienst KR", 140, 159, 15, false},
    {"  TVöD Bund", 160, 179, 20, false},
    {"  TVöD Land", 180, 199, 20, false},
    {"  TVöD Gemeinden", 200, 219, 20, false},
    {"  TVöD Pflege", 220, 239, 20, false},
    {"  TVöD Sozial- und Erz.D.", 240, 259, 20, false},
    {"  Arzt / Ärztin", 260, 279, 18, false},
    {"  TVöD Krankenhaus", 280, 299, 20, false},
    {"  TV-L Krankenhaus", 300, 319, 20, false},
    {"  TVöD-Fahrer Bund", 320, 339, 10, false},
    {"  TVöD Fahrer Land", 340, 359, 10, false},
    {"  TVöD Auszubildende", 360, 369, 10, false},
    {"  TVöD Praktikanten", 370, 379, 10, false},
    {"  TV Versorg.betr.", 380, 399, 17, false},
    {"  TV Verkehrsbetr.", 400, 419, 17, false},
    {"  Sondertarif", 420, 439, 17, false},
    {"  BAT Bund", 440, 462, 20, false},
    {"  BAT Länder", 463, 484, 20, false},
    {"  BAT VKA", 485, 504, 17, false},
    {"  BAT Pflegedienst", 505, 524, 14, false},
    {"  BAT AOK", 525, 544, 16, false},
    {"  BMT-G Arbeiter", 545, 564, 17, false},
    {"  MTArb Fahrer Bund ", 565, 584, 20, false},
    {"  MTArb Fahrer Land", 585, 604, 10, false},
    {"  BAT Auszubildende", 605, 614, 10, false},
    {"  BAT Praktikanten", 615, 624, 10, false},
    {"  Zulagen Beamte", 625, 630, 6, true},
    {"  Zulagen BAT B/L", 631, 636, 6, true},
    {"  Zulagen BAT VKA / Caritas", 637, 642, 6, true},
    {"  Zulagen TVöD Bund", 643, 648, 6, true},
    {"  Zulagen TVöD Land", 649, 654, 6, true},
    {"  Zulagen TVöD VKA", 655, 660, 6, true},
}};

constexpr int monatsletzter = 11;

// Under the tables folder's lock, before a save: the tables are still those this program last read
// or wrote. Another program's change in between (an archive installed, another editor's save)
// would otherwise be overwritten with records read before it, or the amount written into a file
// already replaced; the save is refused instead, and the next event reads the tables afresh.
void plattenstandpruefen() {
    if (tarifefremdgeaendert())
        throw Tarifspeicherungabgelehnt("Die Tariftabellen wurden soeben von einem anderen Programm geändert. Der Betrag wurde "
                          "nicht gespeichert; bitte prüfen Sie die neu eingelesenen Beträge und geben Sie ihn noch "
                          "einmal ein.");
}

// New versions of the table files `pfade`, each its bytes as they are (none for a missing file)
// given to `aendern`, put in place as one swap of the tables folder: a failure or a crash leaves
// every table as it was, or every one changed, never some months old and some new. Called under
// the folder's lock. Whatever the swap met, the working year's tables among them are opened again
// and remembered as they are on disk: this program's own change, made or failed, is never taken at
// the next event for another program's.
void tabellenersetzen(const std::vector<fs::path>& pfade,
                      const std::function<void(size_t i, std::vector<std::byte>& inhalt)>& aendern) {
    if (pfade.empty()) return;
    std::optional<Dateifehler> fehlschlag;
    try {
        Ersetzungsjournal journal(pfade.front().parent_path());
        for (size_t i = 0; i < pfade.size(); ++i) {
            std::vector<std::byte> inhalt;
            std::error_code ec;
            if (fs::exists(pfade[i], ec)) {
                Satzdatei alt;
                alt.lesendoeffnen(pfade[i], tarifsatzlaenge);
                if (alt.satzanzahl() > 0) inhalt = alt.bereichlesen(1, alt.satzanzahl());
            }
            aendern(i, inhalt);
            journal.inhaltvorbereiten(pfade[i], inhalt);
        }
        journal.vollziehen();
    } catch (const Dateifehler& fehler) {
        fehlschlag.emplace(std::string(fehler.what()) + "\rEs wurde nichts gespeichert: alle Tariftabellen sind unverändert.");
    }
    bool betroffen = false, offen = true;
    for (size_t m = 0; m < tarifdateien.size(); ++m) {
        Satzdatei& d = tarifdateien[m];
        const fs::path pfad = d.offen() ? d.pfad() : tarifdateipfad(arbeitsjahr, static_cast<int>(m) + 1);
        if (std::find(pfade.begin(), pfade.end(), pfad) == pfade.end()) continue;
        betroffen = true;
        d.schliessen();
        std::error_code ec;
        try {
            if (fs::exists(pfad, ec)) d.oeffnen(pfad, tarifsatzlaenge);
        } catch (const std::exception&) {
            // Not remembered then: the next event finds the table not open as it is on disk and reads
            // the tables afresh, rather than computing a month without it.
            offen = false;
        }
    }
    if (betroffen && offen) tarifstandmerken();
    if (fehlschlag) throw *fehlschlag;
}

// The tables of month index `von` to December of the working year, under the names they are open
// or found by.
std::vector<fs::path> folgetabellen(int von) {
    std::vector<fs::path> pfade;
    for (int m = von; m <= monatsletzter; ++m) {
        const Satzdatei& d = tarifdateien[static_cast<size_t>(m)];
        pfade.push_back(d.offen() ? d.pfad() : tarifdateipfad(arbeitsjahr, m + 1));
    }
    return pfade;
}

// Record `satz` of a table's bytes, lengthened with zero records to hold it, changed by `aendern`.
void satzaendern(std::vector<std::byte>& inhalt, int satz, const std::function<void(Tarifsatz&)>& aendern) {
    const size_t anfang = static_cast<size_t>(satz - 1) * tarifsatzlaenge;
    if (inhalt.size() < anfang + tarifsatzlaenge) inhalt.resize(anfang + tarifsatzlaenge);
    const std::span<std::byte, tarifsatzlaenge> roh(inhalt.data() + anfang, tarifsatzlaenge);
    Tarifsatz s = tarifsatzdekodieren(roh);
    aendern(s);
    const auto neu = tarifsatzkodieren(s);
    std::copy(neu.begin(), neu.end(), roh.begin());
}

void bereichpruefen(int monatsindex, int satz, int spalte) {
    if (monatsindex < 0 || monatsindex > monatsletzter || satz < 1 || satz > 18 * tarifgebietsaetze || spalte < 0 ||
        spalte >= tarifspalten)
        throw Tarifspeicherungabgelehnt("Dieser Tabellenplatz liegt außerhalb der Tariftabelle.");
}

}  // namespace

const std::array<Tarifabschnitt, tarifabschnittanzahl>& tarifabschnitte() { return abschnitte; }

int tarifabschnittzuschema(int s) {
    if (s >= 0 && s <= 2) return s;
    if (s == 3) return 4;
    if (s == 4) return 3;
    if (s == 5) return 5;
    if (s >= 8 && s <= 24) return s + 4;
    if (s >= 28 && s <= 37) return s + 1;
    return 0;
}

fs::path tarifdateipfad(int jahr, int monat) {
    return fs::path(datenpfad) / "Tarife" / (std::to_string(jahr) + std::to_string(monat) + ".ttt");
}

void tarifbetragfortschreiben(int monatsindex, int satz, int spalte, int32_t cent) {
    bereichpruefen(monatsindex, satz, spalte);
    // The tables are shared by the programs of every user area: changed only under their lock.
    Ordnerriegel riegel(tarifdateipfad(arbeitsjahr, 1).parent_path());
    plattenstandpruefen();
    tabellenersetzen(folgetabellen(monatsindex), [&](size_t, std::vector<std::byte>& inhalt) {
        satzaendern(inhalt, satz, [&](Tarifsatz& s) { s.betraege[static_cast<size_t>(spalte)] = cent; });
    });
}

void tarifsatznullen(int monatsindex, int satz) {
    bereichpruefen(monatsindex, satz, 0);
    Ordnerriegel riegel(tarifdateipfad(arbeitsjahr, 1).parent_path());
    plattenstandpruefen();
    tabellenersetzen(folgetabellen(monatsindex), [&](size_t, std::vector<std::byte>& inhalt) {
        satzaendern(inhalt, satz, [](Tarifsatz& s) { s = Tarifsatz{}; });
    });
}

std::string tarifbetragtext(int32_t cent) {
    const int64_t w = cent;
    const int64_t betrag = w < 0 ? -w : w;
    std::string rest = std::to_string(betrag % 100);
    if (rest.size() < 2) rest.insert(0, "0");
    return (w < 0 ? "-" : "") + std::to_string(betrag / 100) + "," + rest;
}

Kopierbereich kopierquelle(int eintrag) {
    if (eintrag == 45) return {1, 60};
    // Records 1 to 51 onto 61 to 111: record 52 would land on the first allowance row of the
    // civil servants serving in the East.
    if (eintrag == 46) return {1, 51};
    const auto& a = abschnitte.at(static_cast<size_t>(eintrag));
    return {a.start, a.ende - a.start + 1};
}

int kopierziel(int eintrag) {
    if (eintrag == 45) return 1;
    if (eintrag == 46) return 61;
    return abschnitte.at(static_cast<size_t>(eintrag)).start;
}

std::optional<std::string> tarifekopieren(const Tarifkopie& k) {
    auto imbereich = [](int w, int von, int bis) { return w >= von && w <= bis; };
    if (!imbereich(k.quelljahr, 2008, 2012) || !imbereich(k.zieljahr, 2008, 2012) || !imbereich(k.quellmonat, 1, 12) ||
        !imbereich(k.zielmonat, 1, 13) || !imbereich(k.quellgebiet, 0, 17) || !imbereich(k.zielgebiet, 0, 17) ||
        !imbereich(k.quelleintrag, 0, kopiereintraege - 1) || !imbereich(k.zieleintrag, 0, kopiereintraege - 1))
        return std::string("Bitte wählen Sie Quelle und Ziel vollständig aus.");
    const Kopierbereich quelle = kopierquelle(k.quelleintrag);
    const Kopierbereich zielbereich = kopierquelle(k.zieleintrag);
    if (quelle.anzahl != zielbereich.anzahl)
        return "Quelle und Ziel sind verschieden groß (" + std::to_string(quelle.anzahl) + " und " +
               std::to_string(zielbereich.anzahl) + " Zeilen). Bitte wählen Sie gleichartige Bereiche.";
    const fs::path quellpfad = tarifdateipfad(k.quelljahr, k.quellmonat);
    std::error_code ec;
    if (!fs::exists(quellpfad, ec))
        return "Die Tariftabelle " + std::to_string(k.quelljahr) + "_" + std::to_string(k.quellmonat) +
               " gibt es nicht; es wurde nichts kopiert.";
    Ordnerriegel riegel(quellpfad.parent_path());
    if (k.zieljahr == arbeitsjahr) plattenstandpruefen();
    Satzdatei q(quellpfad, tarifsatzlaenge);
    const int erster = k.quellgebiet * tarifgebietsaetze + quelle.erster;
    const auto daten = q.bereichlesen(static_cast<size_t>(erster), static_cast<size_t>(erster + quelle.anzahl - 1));
    const int zielerster = k.zielgebiet * tarifgebietsaetze + kopierziel(k.zieleintrag);
    const int von = k.zielmonat == 13 ? 1 : k.zielmonat;
    const int bis = k.zielmonat == 13 ? 12 : k.zielmonat;
    std::vector<fs::path> ziele;
    for (int m = von; m <= bis; ++m) {
        const Satzdatei& d = tarifdateien[static_cast<size_t>(m - 1)];
        ziele.push_back(k.zieljahr == arbeitsjahr && d.offen() ? d.pfad() : tarifdateipfad(k.zieljahr, m));
    }
    // Copied into all twelve months, the records reach every table or none.
    tabellenersetzen(ziele, [&](size_t, std::vector<std::byte>& inhalt) {
        const size_t anfang = static_cast<size_t>(zielerster - 1) * tarifsatzlaenge;
        if (inhalt.size() < anfang + daten.size()) inhalt.resize(anfang + daten.size());
        std::copy(daten.begin(), daten.end(), inhalt.begin() + static_cast<std::ptrdiff_t>(anfang));
    });
    return std::nullopt;
}

fs::path tarifkommentarpfad() { return fs::path(datenpfad) / "Tarife" / "Kommentar.txt"; }

std::string kommentartitel(std::string_view monatsname, int jahr, const Tarifkommentar& k) {
    std::string titel = "Tarife ab " + trimmen(monatsname) + " " + std::to_string(jahr) + ":  ";
    for (size_t i = 0; i < k.zeilen.size(); ++i) {
        if (i > 0) titel += "; ";
        titel += trimmen(k.zeilen[i]);
    }
    return titel;
}

void kommentarzeileschreiben(int jahr, int monat, int zeile, std::string_view text) {
    if (zeile < 0 || zeile > 3) return;
    Ordnerriegel riegel(tarifkommentarpfad().parent_path());
    Tarifkommentar k = tarifkommentarlesen(tarifkommentarpfad(), jahr, monat);
    k.zeilen[static_cast<size_t>(zeile)] = zeichenanfang(text, tarifkommentarbreite);
    // A never-written neighbour reads as NULs; it is stored as blanks.
    for (auto& z : k.zeilen)
        if (trimmen(z).empty()) z.clear();
    Satzdatei d(tarifkommentarpfad(), tarifkommentarlaenge);
    d.schreiben(static_cast<size_t>(tarifkommentarsatz(jahr, monat)), tarifkommentarkodieren(k));
}

}  // namespace soldara
