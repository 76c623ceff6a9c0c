#include "storage/tarifstand.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <set>

#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/dateisperren.h"
#include "common/satzdatei.h"
#include "common/tarifsatz.h"
#include "storage/dateisuche.h"
#include "storage/journalabschluss.h"
#include "storage/meldung.h"

namespace soldara {

int tarifefehlen = 0;

namespace fs = std::filesystem;

namespace {

// A table file as this program last saw it on disk.
struct Tarifdateikennung {
    bool vorhanden = false;
    uint64_t geraet = 0, knoten = 0;
    int64_t groesse = 0, sekunden = 0, nanos = 0;
    bool operator==(const Tarifdateikennung&) const = default;
};

Tarifdateikennung tarifdateikennung(const fs::path& pfad) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) return {};
    return {true, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), st.st_size, st.st_mtim.tv_sec,
            st.st_mtim.tv_nsec};
}

struct Tarifstand {
    std::array<fs::path, 12> pfade;
    std::array<Tarifdateikennung, 12> dateien;
    // What the open tables' handles and the folder showed then: a table written, replaced,
    // truncated or removed gives its handle a new stand (from the system's change notice, without
    // a call of its own where the disk reports changes), and a table created, renamed or removed
    // gives the folder a new time. While neither moved, no table needs a stat of its own.
    std::array<Satzstand, 12> staende;
    fs::path ordner;
    Tarifdateikennung ordnerkennung;
};
// The working year's tables as remembered; none while no folder's files are open.
std::optional<Tarifstand> tarifstand;
// The clerk gave up waiting for another program's hold of the tables: they are not open, and the
// next event tries again.
bool tarifeausstehend = false;

fs::path tarifmonatspfad(const fs::path& tarife, int monat) {
    const Satzdatei& d = tarifdateien[static_cast<size_t>(monat - 1)];
    return d.offen() ? d.pfad() : dateisuchen(tarife, std::to_string(arbeitsjahr) + std::to_string(monat) + ".ttt");
}

}  // namespace

void tarifdateienoeffnen(std::vector<std::string>& beschaedigt) {
    fs::path tarife = fs::path(datenpfad) / "Tarife";
    tarifstand.reset();
    // The tables are shared by the programs of every user area: a swap another program has in
    // progress there must neither be taken for leftovers nor be read half done.
    std::optional<Ordnerriegel> tarifriegel;
    try {
        tarifriegel.emplace(tarife);
    } catch (const Riegelbelegt&) {
        for (auto& d : tarifdateien) d.schliessen();
        tarifdateibeschaedigt.fill(false);
        tarifefehlen = -1;
        tarifeausstehend = true;
        throw;
    }
    tarifeausstehend = false;
    for (auto& d : tarifdateien) d.schliessen();
    // A table download swaps its tables through a journal there: an interrupted one is
    // finished before any table is read.
    journalabschliessen(tarife);
    // The year's January table decides whether the year has tables at all; set here, where
    // each year switch passes, so that no switch keeps the previous year's answer.
    tarifefehlen = fs::exists(dateisuchen(tarife, std::to_string(arbeitsjahr) + "1.ttt")) ? 0 : -1;
    tarifdateibeschaedigt.fill(false);
    if (tarifefehlen == 0) {
        // Every month's table holds the whole year's amounts, each as it stands that month. A table
        // of zeros while another month's table of the year has amounts lost them, January's as
        // well as any other. An empty file before the first month with amounts is a month whose
        // tables are not yet entered (2009 ships so until June); after one it lost them too.
        struct Monatstabelle {
            fs::path pfad;
            std::uintmax_t laenge = 0;
            bool unvollstaendig = false;
            Tarifdateibefund befund;
        };
        std::array<std::optional<Monatstabelle>, 12> tabellen;
        bool betraegeimjahr = false;
        int erstermitbetraegen = 13;
        for (int m = 1; m <= 12; ++m) {
            fs::path pfad = dateisuchen(tarife, std::to_string(arbeitsjahr) + std::to_string(m) + ".ttt");
            if (!fs::exists(pfad)) continue;
            Satzdatei& datei = tarifdateien[static_cast<size_t>(m - 1)];
            std::error_code ec;
            Monatstabelle t;
            t.pfad = pfad;
            t.laenge = fs::file_size(pfad, ec);
            // A table cut short opened well: it is damaged, not missing, and named as the others
            // are. It stays closed, so that its months read as zeros and are never stored.
            t.unvollstaendig = !ec && t.laenge % tarifsatzlaenge != 0;
            if (!t.unvollstaendig) datei.oeffnen(pfad, tarifsatzlaenge);
            t.befund = tarifdateibefund(datei);
            if (!t.unvollstaendig && !t.befund.allesnull) {
                betraegeimjahr = true;
                erstermitbetraegen = std::min(erstermitbetraegen, m);
            }
            tabellen[static_cast<size_t>(m - 1)] = std::move(t);
        }
        for (int m = 1; m <= 12; ++m) {
            if (!tabellen[static_cast<size_t>(m - 1)]) continue;
            const Monatstabelle& t = *tabellen[static_cast<size_t>(m - 1)];
            std::string schaden;
            if (t.unvollstaendig)
                schaden = "ist unvollständig: ihre Länge (" + std::to_string(t.laenge) + " Bytes) ist kein Vielfaches der "
                          "Satzlänge " + std::to_string(tarifsatzlaenge);
            else if (t.befund.unglaubhaftersatz != 0)
                schaden = "enthält in Satz " + std::to_string(t.befund.unglaubhaftersatz) +
                          " Beträge von einer Million Euro oder mehr; sie ist beschädigt oder keine Tariftabelle";
            else if (t.befund.allesnull && t.laenge > 0 && betraegeimjahr)
                schaden = "enthält nur Nullen, obwohl die Tabellen anderer Monate des Jahres Beträge enthalten; sie ist "
                          "beschädigt";
            else if (t.befund.allesnull && m > erstermitbetraegen)
                schaden = "ist leer, obwohl die Tabelle eines Monats davor Beträge enthält; sie ist beschädigt";
            if (schaden.empty()) continue;
            tarifdateibeschaedigt[static_cast<size_t>(m - 1)] = true;
            // Each damaged table once a run, as long as it stays the same file: the files are opened
            // again at every switch, and a table damaged anew is news.
            static std::set<std::string> gemeldet;
            const Tarifdateikennung k = tarifdateikennung(t.pfad);
            const std::string kennung = t.pfad.string() + "|" + std::to_string(k.knoten) + "|" + std::to_string(k.groesse) +
                                        "|" + std::to_string(k.sekunden) + "|" + std::to_string(k.nanos);
            if (gemeldet.insert(kennung).second)
                beschaedigt.push_back("Die Tariftabelle " + t.pfad.string() + " " + schaden + ".\rEin Monat, der nach "
                                      "dieser Tabelle gerechnet wird, wird nur angezeigt und nicht gespeichert; seine "
                                      "gespeicherten Beträge bleiben erhalten. Bitte spielen Sie die Tariftabellen neu ein "
                                      "oder stellen Sie die Datei aus einer Sicherung wieder her.");
        }
    }
    tarifstandmerken();
}

void tarifstandvergessen() {
    tarifstand.reset();
    tarifeausstehend = false;
}

namespace {

// Takes in the open tables' stands and the folder's time as they are now.
void staendemerken(Tarifstand& stand) {
    for (size_t i = 0; i < 12; ++i) stand.staende[i] = tarifdateien[i].stand();
    stand.ordnerkennung = tarifdateikennung(stand.ordner);
}

}  // namespace

void tarifstandmerken() {
    const fs::path tarife = fs::path(datenpfad) / "Tarife";
    Tarifstand stand;
    for (int m = 1; m <= 12; ++m) {
        stand.pfade[static_cast<size_t>(m - 1)] = tarifmonatspfad(tarife, m);
        stand.dateien[static_cast<size_t>(m - 1)] = tarifdateikennung(stand.pfade[static_cast<size_t>(m - 1)]);
    }
    stand.ordner = tarife;
    staendemerken(stand);
    tarifstand = std::move(stand);
}

bool tarifefremdgeaendert() {
    if (tarifeausstehend) return true;
    if (!tarifstand) return false;
    // Asked at every event: one look at the folder and at the handles' stands sees whether any
    // table may have changed; only then is each table compared with what was remembered.
    bool pruefen = tarifdateikennung(tarifstand->ordner) != tarifstand->ordnerkennung;
    for (size_t i = 0; i < 12 && !pruefen; ++i) {
        const Satzdatei& d = tarifdateien[i];
        if (d.offen() && d.pfad() == tarifstand->pfade[i]) {
            d.abgleichen();
            pruefen = d.stand() != tarifstand->staende[i];
        } else {
            // A table that exists but is not open here has no handle to be told of a change.
            pruefen = tarifstand->dateien[i].vorhanden;
        }
    }
    if (!pruefen) return false;
    for (size_t i = 0; i < 12; ++i)
        if (tarifdateikennung(tarifstand->pfade[i]) != tarifstand->dateien[i]) return true;
    // Nothing another program did (this program's own writes, a file elsewhere replaced): the
    // next event looks from here.
    staendemerken(*tarifstand);
    return false;
}

bool tarifaenderungaufnehmen() {
    if (!tarifefremdgeaendert()) return false;
    const bool ausstehend = tarifeausstehend;
    std::vector<std::string> beschaedigt;
    try {
        tarifdateienoeffnen(beschaedigt);
    } catch (const Riegelbelegt& fehler) {
        // Still held by the other program: tried again at the next event.
        meldungzeigen(fehler.what(), "Tariftabellen belegt", Knoepfe::ok, Symbol::ausruf);
        return true;
    } catch (const std::exception& fehler) {
        // Not open as they are on disk: no table of before is read or written any more.
        for (auto& d : tarifdateien) d.schliessen();
        tarifdateibeschaedigt.fill(false);
        tarifefehlen = -1;
        tarifstand.reset();
        dateifehlerzeigen("Die Tariftabellen wurden von einem anderen Programm geändert und können nicht neu "
                          "eingelesen werden:\r" + std::string(fehler.what()) +
                          "\rBitte wechseln Sie das Arbeitsjahr oder starten Sie Soldara neu, bevor Sie weiterrechnen.");
        return true;
    }
    const std::string jahr = std::to_string(arbeitsjahr);
    if (ausstehend)
        meldungzeigen("Das andere Programm hat die Tariftabellen freigegeben. Soldara hat die Tariftabellen des Jahres " +
                          jahr + " jetzt geöffnet und rechnet mit ihnen.",
                      "Tariftabellen geöffnet", Knoepfe::ok, Symbol::information);
    else
        meldungzeigen("Die Tariftabellen des Jahres " + jahr +
                          " wurden von einem anderen Programm geändert (etwa durch das Einspielen eines Tarifarchivs "
                          "oder im Tarifeditor eines anderen Benutzerbereichs). Soldara hat sie neu eingelesen und "
                          "rechnet ab jetzt mit den geänderten Tabellen.",
                      "Tariftabellen geändert", Knoepfe::ok, Symbol::information);
    for (const std::string& text : beschaedigt) meldungzeigen(text, "Tariftabelle beschädigt");
    return true;
}

}  // namespace soldara
