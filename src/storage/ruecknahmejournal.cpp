#include "storage/ruecknahmejournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/satzdatei.h"
#include "storage/meldung.h"
#include "storage/ordnerstempel.h"
#include "storage/satzjournalgrund.h"

namespace soldara {

namespace fs = std::filesystem;

namespace satzjournale {

namespace {

// The fourth form adds behind the mark the folder's stamp before and after the change: a start takes
// the journal back only on the state it was written on, and leaves it undone where the folder's stamp
// says the change is complete. The third form added to each file its length after the operation, one
// record the operation does not write with its print, and to each piece the bytes it writes: a start
// tells by them that the journal belongs to the files beside it, before or during the change, and
// takes nothing back otherwise. The second form added whether the operation creates the file;
// journals of the first three forms, as an earlier release wrote them, are still taken back where the
// files allow it, in a folder that has no stamp (as no folder had then).
constexpr char kennung[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'L', '4'};
constexpr char kennungdritte[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'L', '3'};
constexpr char kennungzweite[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'L', '2'};
constexpr char kennungerste[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'L', '1'};

// The widest record any file of the program has, with room to spare: a journal naming a wider one
// was made by no operation.
constexpr uint64_t satzlaengebis = uint64_t{1} << 24;

// The old bytes of a piece read back from a journal on the disk stay there (`altstelle`, `altbytes`,
// and the bytes it wrote at `neustelle`) and are read block by block as they go back: a journal of a
// case deleted among tens of thousands is as long as every record behind it.
struct Stueck {
    size_t position = 0;
    std::vector<std::byte> alt;
    std::vector<std::byte> neu;
    bool imjournal = false;
    uint64_t altstelle = 0;
    size_t altbytes = 0;
    bool mitneu = false;  // in the journal: the bytes written follow the old ones (a piece cut off writes none)
    uint64_t neustelle = 0;
    size_t altlaenge() const { return imjournal ? altbytes : alt.size(); }
};

// A file the operation creates holds no old bytes: its one piece is the whole new file, and the
// journal keeps its print, by which taking it back removes that file and never another.
struct Journaldatei {
    fs::path pfad;
    size_t satzlaenge = 0;
    size_t altlaenge = 0;
    size_t neulaenge = 0;
    std::vector<Stueck> stuecke;
    bool neu = false;
    Dateiabdruck neuabdruck;
    // A record (from 1) the operation leaves as it is, and its print: none is 0. And whether the
    // journal is of the third form (knows the length after and the bytes written).
    size_t stichsatz = 0;
    Dateiabdruck stichabdruck;
    bool pruefbar = true;
};

// The buffer a journal's bytes are built in, kept from one operation to the next while it is small:
// memory the process takes afresh costs a fault on the first write of each page, which for the
// hundred kilobytes of a click's journal cost more than writing them to the disk.
std::vector<std::byte> journalpuffer;
constexpr size_t journalpufferbis = size_t{1} << 20;

// The journal's bytes, and the stamp change they lead to (the next stamp taken from all the journal
// holds but the change itself).
std::vector<std::byte> journalbilden(const fs::path& ordner, const std::vector<Journaldatei>& dateien, const Stempelbefund& befund,
                                     Stempelwechsel& wechsel) {
    std::vector<std::byte> aus = std::move(journalpuffer);
    aus.clear();
    for (char c : kennung) aus.push_back(static_cast<std::byte>(c));
    aus.resize(aus.size() + stempelwechselbytes);
    const size_t inhaltab = aus.size();
    zahlanhaengen(aus, dateien.size(), 4);
    for (const Journaldatei& d : dateien) {
        const std::string name = eintragsname(ordner, d.pfad);
        zahlanhaengen(aus, name.size(), 2);
        for (char c : name) aus.push_back(static_cast<std::byte>(c));
        zahlanhaengen(aus, d.neu ? 1 : 0, 1);
        zahlanhaengen(aus, d.satzlaenge, 4);
        zahlanhaengen(aus, d.altlaenge, 8);
        zahlanhaengen(aus, d.neulaenge, 8);
        if (d.neu) {
            zahlanhaengen(aus, d.neuabdruck.groesse, 8);
            zahlanhaengen(aus, d.neuabdruck.pruefsumme, 8);
            zahlanhaengen(aus, 0, 4);
            continue;
        }
        zahlanhaengen(aus, d.stichsatz, 8);
        zahlanhaengen(aus, d.stichabdruck.groesse, 8);
        zahlanhaengen(aus, d.stichabdruck.pruefsumme, 8);
        zahlanhaengen(aus, d.stuecke.size(), 4);
        for (const Stueck& s : d.stuecke) {
            zahlanhaengen(aus, s.position, 8);
            zahlanhaengen(aus, s.alt.size(), 4);
            zahlanhaengen(aus, s.neu.empty() ? 0 : 1, 1);
            aus.insert(aus.end(), s.alt.begin(), s.alt.end());
            aus.insert(aus.end(), s.neu.begin(), s.neu.end());
        }
    }
    wechsel = stempelwechsel(befund, std::span(aus).subspan(inhaltab));
    std::vector<std::byte> stempel;
    stempelwechselanhaengen(stempel, wechsel);
    std::copy(stempel.begin(), stempel.end(), aus.begin() + sizeof(kennung));
    abdruckanhaengen(aus);
    return aus;
}

std::string zahltext(uint64_t wert) { return std::to_string(wert); }

// The files and old bytes of a whole journal (the journal file `fd`, `groesse` bytes long); nothing
// when it is not whole. Its print is taken over it block by block, never holding it whole. A whole
// one that names a file outside its folder, or a piece or a length no operation writes, is damaged
// (`Journalunpassend`): nothing that depends on the files is checked here.
std::optional<std::vector<Journaldatei>> journallesen(const fs::path& ordner, int fd, uint64_t groesse, const fs::path& pfad,
                                                      Stempelwechsel& wechsel) {
    if (groesse < sizeof(kennung) + 16) return std::nullopt;
    std::array<std::byte, sizeof(kennung)> kopf{};
    journalbereichlesen(fd, 0, kopf, pfad);
    const bool erste = std::memcmp(kopf.data(), kennungerste, sizeof(kennung)) == 0;
    const bool zweite = std::memcmp(kopf.data(), kennungzweite, sizeof(kennung)) == 0;
    const bool vierte = std::memcmp(kopf.data(), kennung, sizeof(kennung)) == 0;
    const bool dritte = vierte || std::memcmp(kopf.data(), kennungdritte, sizeof(kennung)) == 0;
    if (!erste && !zweite && !dritte) return std::nullopt;
    const uint64_t inhalt = groesse - 16;
    if (!abdruckstimmt(fd, 0, inhalt, pfad)) return std::nullopt;
    // Whole from here: what does not read is no journal of this program.
    const auto beschaedigt = [](const std::string& datei, const std::string& grund) {
        return Journalunpassend(datei.empty() ? "(Kopf)" : datei, grund, true);
    };
    Leser l(fd, sizeof(kennung), inhalt, pfad);
    wechsel = {};
    if (vierte) {
        std::vector<std::byte> roh;
        if (!l.bytes(roh, stempelwechselbytes) || !stempelwechsellesen(std::span(roh).first<stempelwechselbytes>(), wechsel))
            throw beschaedigt("", "der Stand des Ordners im Kopf ist unmöglich");
    }
    std::vector<Journaldatei> dateien;
    uint64_t anzahl = 0;
    if (!l.zahl(anzahl, 4)) throw beschaedigt("", "der Kopf des Journals ist unvollständig");
    for (uint64_t i = 0; i < anzahl; ++i) {
        Journaldatei d;
        d.pruefbar = dritte;
        uint64_t namenslaenge = 0, neu = 0, satzlaenge = 0, altlaenge = 0, neulaenge = 0, stuecke = 0;
        std::vector<std::byte> name;
        if (!l.zahl(namenslaenge, 2) || !l.bytes(name, namenslaenge)) throw beschaedigt("", "ein Dateiname ist unvollständig");
        d.pfad = genanntedatei(ordner, name);
        const std::string datei = d.pfad.filename().string();
        if ((!erste && !l.zahl(neu, 1)) || neu > 1 || !l.zahl(satzlaenge, 4) || !l.zahl(altlaenge, 8) ||
            (dritte && !l.zahl(neulaenge, 8)) || satzlaenge == 0 || satzlaenge > satzlaengebis)
            throw beschaedigt(datei, "die Angaben zur Datei sind unvollständig oder unmöglich");
        if (altlaenge % satzlaenge != 0 || neulaenge % satzlaenge != 0)
            throw beschaedigt(datei, "eine Länge ist kein Vielfaches der Satzlänge");
        if (neu && (altlaenge != 0 || !l.zahl(d.neuabdruck.groesse, 8) || !l.zahl(d.neuabdruck.pruefsumme, 8)))
            throw beschaedigt(datei, "die Angaben zur neuen Datei sind unvollständig");
        if (dritte && !neu) {
            uint64_t stich = 0;
            if (!l.zahl(stich, 8) || !l.zahl(d.stichabdruck.groesse, 8) || !l.zahl(d.stichabdruck.pruefsumme, 8) ||
                stich > std::min(altlaenge, neulaenge) / satzlaenge || (stich != 0 && d.stichabdruck.groesse != satzlaenge))
                throw beschaedigt(datei, "der Prüfsatz liegt außerhalb der Datei");
            d.stichsatz = static_cast<size_t>(stich);
        }
        if (!l.zahl(stuecke, 4) || (neu && stuecke != 0)) throw beschaedigt(datei, "die Liste der Datensätze ist unvollständig");
        d.neu = neu != 0;
        d.satzlaenge = static_cast<size_t>(satzlaenge);
        d.altlaenge = static_cast<size_t>(altlaenge);
        d.neulaenge = static_cast<size_t>(dritte ? neulaenge : altlaenge);
        // Every piece lies within the file before or after the operation: the old bytes of one are in
        // the journal, so that nothing a start writes back reaches further than the journal is long.
        const uint64_t reichweite = std::max(altlaenge, neulaenge);
        bool endegedeckt = !dritte || altlaenge <= neulaenge;
        for (uint64_t k = 0; k < stuecke; ++k) {
            Stueck s;
            uint64_t position = 0, laenge = 0, mitneu = 0;
            if (!l.zahl(position, 8) || !l.zahl(laenge, 4) || (dritte && !l.zahl(mitneu, 1)) || mitneu > 1 ||
                position % satzlaenge != 0 || laenge % satzlaenge != 0)
                throw beschaedigt(datei, "ein Datensatz liegt quer zu den Sätzen der Datei");
            if (dritte ? (position > reichweite || laenge > reichweite - position) : position > (uint64_t{1} << 62))
                throw beschaedigt(datei, "ein Datensatz liegt hinter dem Ende der Datei (Satz " +
                                             zahltext(position / satzlaenge + 1) + ")");
            if (position <= neulaenge && position + laenge >= altlaenge) endegedeckt = true;
            s.position = static_cast<size_t>(position);
            s.imjournal = true;
            s.altstelle = l.stelle();
            s.altbytes = static_cast<size_t>(laenge);
            s.mitneu = mitneu != 0;
            if (!l.ueberspringen(laenge)) throw beschaedigt(datei, "die alten Datensätze sind unvollständig");
            s.neustelle = l.stelle();
            if (s.mitneu && !l.ueberspringen(laenge)) throw beschaedigt(datei, "die neuen Datensätze sind unvollständig");
            d.stuecke.push_back(std::move(s));
        }
        // A file the operation shortened gets back only what the journal holds of its end.
        if (!endegedeckt) throw beschaedigt(datei, "das Journal hält das abgeschnittene Ende der Datei nicht");
        dateien.push_back(std::move(d));
    }
    if (!l.amende()) throw beschaedigt("", "hinter der letzten Datei folgen noch Daten");
    return dateien;
}

// What the files beside the journal hold of its operation; throws `Journalunpassend` for the first
// file that does not fit. Each file is as long as before the operation, as after it or between; the
// record the operation leaves alone holds what it held; and every record the journal takes back
// holds its old bytes or the ones the operation wrote, or a write of one over the other cut off at
// one byte (the new bytes up to there and the old behind, or the other way round). Anything else is
// a third state: a byte of neither, or both mixed in another order (a later entry on the journal's
// own records, a backup copied back). A file the operation created is there with what it wrote, or
// not there.
// A journal of an earlier form knows neither the length after nor the bytes written: it is taken
// back only onto files that are as long as before, or longer by the records it names (not asked
// here; `passtzudendateienalt`).
Dateilage dateilagepruefen(const std::vector<Journaldatei>& dateien, int journal, const fs::path& journalpfad) {
    bool alt = false, neu = false;
    for (const Journaldatei& d : dateien) {
        const std::string datei = d.pfad.filename().string();
        if (d.neu) {
            std::error_code ec;
            if (!fs::exists(d.pfad, ec)) {
                alt = true;
            } else if (dateiabdruck(d.pfad) == d.neuabdruck) {
                neu = true;
            }
            // A file of that name the operation did not write is left alone, as taking back does.
            continue;
        }
        const auto laenge = dateilaenge(d.pfad);
        if (!laenge) {
            if (d.altlaenge == 0 && d.neulaenge == 0) continue;
            throw Journalunpassend(datei, "die Datei fehlt", false);
        }
        const uint64_t bis = std::max(d.altlaenge, d.neulaenge), von = std::min(d.altlaenge, d.neulaenge);
        if (*laenge < von || *laenge > bis)
            throw Journalunpassend(datei, "sie ist " + zahltext(*laenge) + " Bytes lang, das Journal erwartet " +
                                              zahltext(d.altlaenge) + " Bytes vor dem Vorgang und " + zahltext(d.neulaenge) + " danach",
                                   false);
        if (d.altlaenge != d.neulaenge) {
            if (*laenge == d.altlaenge) alt = true;
            else if (*laenge == d.neulaenge) neu = true;
            else alt = neu = true;
        }
        const Journalhandle ein(::open(d.pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (ein.fd() < 0) throw Dateifehler("Die Datei " + d.pfad.string() + " kann nicht gelesen werden (" + systemgrund() + ").");
        std::vector<std::byte> jetzt(d.satzlaenge), altbytes, neubytes;
        if (d.stichsatz != 0) {
            dateibereichlesen(ein.fd(), (d.stichsatz - 1) * d.satzlaenge, jetzt, d.pfad);
            if (abdruckvon(jetzt) != d.stichabdruck)
                throw Journalunpassend(datei, "Datensatz " + zahltext(d.stichsatz) +
                                                  " ist nicht der, den das Journal für diese Datei festhält",
                                       false);
        }
        for (const Stueck& s : d.stuecke) {
            const size_t block = std::max<size_t>(1, rueckblock / d.satzlaenge) * d.satzlaenge;
            for (size_t ab = 0; ab < s.altlaenge() && s.position + ab < *laenge; ab += block) {
                const size_t n = std::min<size_t>({block, s.altlaenge() - ab, static_cast<size_t>(*laenge - s.position - ab)});
                jetzt.resize(n);
                altbytes.resize(n);
                dateibereichlesen(ein.fd(), s.position + ab, jetzt, d.pfad);
                journalbereichlesen(journal, s.altstelle + ab, altbytes, journalpfad);
                if (s.mitneu) {
                    neubytes.resize(n);
                    journalbereichlesen(journal, s.neustelle + ab, neubytes, journalpfad);
                }
                for (size_t satz = 0; satz < n; satz += d.satzlaenge) {
                    const size_t laenge = std::min(n, satz + d.satzlaenge) - satz;
                    const auto satzvon = [&](const std::vector<std::byte>& bytes) { return std::span(bytes).subspan(satz, laenge); };
                    // What a file loses at its end is never written, only cut off: it holds its old
                    // bytes while it is there.
                    const Satzvergleich v = satzvergleichen(satzvon(jetzt), satzvon(altbytes), satzvon(s.mitneu ? neubytes : altbytes));
                    if (!s.mitneu && !v.wiealt)
                        throw Journalunpassend(datei, "Datensatz " + zahltext((s.position + ab + satz) / d.satzlaenge + 1) +
                                                          " enthält nicht den alten Inhalt des Vorgangs",
                                               false);
                    // A record the operation writes with the bytes it had tells nothing.
                    if (!v.verschieden) continue;
                    if (v.wiealt) {
                        alt = true;
                        continue;
                    }
                    if (v.wieneu) {
                        neu = true;
                        continue;
                    }
                    // Torn between both: a write of one over the other cut off at one byte.
                    alt = neu = true;
                    einschnittpruefen(v, datei, zahltext((s.position + ab + satz) / d.satzlaenge + 1), "Vorgangs");
                }
            }
        }
    }
    if (alt && neu) return Dateilage::waehrend;
    return neu ? Dateilage::nachher : Dateilage::vorher;
}

// A journal of an earlier form, which knows neither the length after nor the bytes written: taken
// back only onto files as long as before, or longer by the records it names.
void passtzudendateienalt(const std::vector<Journaldatei>& dateien) {
    for (const Journaldatei& d : dateien) {
        if (d.neu) continue;
        const std::string datei = d.pfad.filename().string();
        const auto laenge = dateilaenge(d.pfad);
        if (!laenge) {
            if (d.altlaenge == 0) continue;
            throw Journalunpassend(datei, "die Datei fehlt", false);
        }
        uint64_t bis = d.altlaenge;
        for (const Stueck& s : d.stuecke) bis = std::max<uint64_t>(bis, s.position + s.altlaenge());
        if (*laenge < d.altlaenge || *laenge > bis)
            throw Journalunpassend(datei, "sie ist " + zahltext(*laenge) + " Bytes lang, das Journal erwartet " +
                                              zahltext(d.altlaenge) + " Bytes vor dem Vorgang",
                                   false);
    }
}

// A write past a file's end that was cut off leaves it at no whole number of records, which a
// record file refuses to open: such a file is first cut back to its old length. True when it was.
bool zerrissenekuerzen(const fs::path& pfad, size_t satzlaenge, size_t laenge) {
    std::error_code ec;
    const auto groesse = fs::file_size(pfad, ec);
    if (ec || groesse % satzlaenge == 0 || groesse <= laenge) return false;
    dateiaufruf(Dateiaufruf::schreiben, pfad);
    const Journalhandle datei(eigenedateioeffnen(pfad, O_RDWR));
    if (datei.fd() < 0 || ::ftruncate(datei.fd(), static_cast<off_t>(laenge)) != 0)
        throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geschrieben werden (" + std::strerror(errno) + ").");
    // Handles open on it knew the longer file.
    dateistaendeveralten();
    return true;
}

// Puts the old bytes back in place and forces the files: the state before the operation. Only a
// record that differs from its old bytes is written, so that a file whose write failed before it
// changed anything (a disk that refuses that file) does not stop the others going back.
//
// A file the operation created is removed, when it is there and is what the operation created: a
// file of that name that the operation did not write is left alone. Its folder is forced before
// the journal goes, so that no crash brings it back beside the old records.
//
// The folder's stamp goes back with them to the state the journal was written on, where the
// operation had moved it on already (or a crash tore it).
void altezurueckschreiben(const fs::path& stempelordner, const Stempelwechsel& wechsel, const std::vector<Journaldatei>& dateien,
                          int journal = -1, const fs::path& journalpfad = {}) {
    std::set<fs::path> ordner;
    for (const Journaldatei& d : dateien) {
        if (!d.neu) continue;
        std::error_code ec;
        if (!fs::exists(d.pfad, ec) || dateiabdruck(d.pfad) != d.neuabdruck) continue;
        dateiloeschen(d.pfad);
        ordner.insert(d.pfad.parent_path());
    }
    for (const fs::path& o : ordner) ordnersichern(o);
    for (const Journaldatei& d : dateien) {
        if (d.neu) continue;
        bool geschrieben = zerrissenekuerzen(d.pfad, d.satzlaenge, d.altlaenge);
        Satzdatei datei(d.pfad, d.satzlaenge);
        if (datei.satzanzahl() * d.satzlaenge > d.altlaenge) {
            datei.kuerzen(d.altlaenge / d.satzlaenge);
            geschrieben = true;
        } else if (datei.satzanzahl() * d.satzlaenge < d.altlaenge) {
            // Shortened by the operation: its length comes back first, its records below (a cut-off
            // record of zeros then needs no write).
            datei.verlaengern(d.altlaenge / d.satzlaenge);
            geschrieben = true;
        }
        // Block by block, in whole records.
        const size_t block = std::max<size_t>(1, rueckblock / d.satzlaenge) * d.satzlaenge;
        std::vector<std::byte> alt, jetzt;
        for (const Stueck& s : d.stuecke) {
            if (s.position >= d.altlaenge) continue;  // past the old end: gone with the shortening
            for (size_t von = 0; von < s.altlaenge(); von += block) {
                const size_t laenge = std::min(block, s.altlaenge() - von);
                std::span<const std::byte> altteil;
                if (s.imjournal) {
                    alt.resize(laenge);
                    journalbereichlesen(journal, s.altstelle + von, alt, journalpfad);
                    altteil = alt;
                } else {
                    altteil = std::span(s.alt).subspan(von, laenge);
                }
                jetzt.resize(laenge);
                datei.bereichlesen((s.position + von) / d.satzlaenge + 1, jetzt);
                if (std::equal(jetzt.begin(), jetzt.end(), altteil.begin(), altteil.end())) continue;
                datei.bereichschreiben((s.position + von) / d.satzlaenge + 1, altteil);
                geschrieben = true;
            }
        }
        if (geschrieben) datei.sichern();
    }
    // A stamp lost or damaged is made afresh by the start once every journal is settled.
    if (wechsel.vorher) {
        const Stempelbefund befund = stempellesen(stempelordner);
        if (befund.lesbar && befund.stempel != *wechsel.vorher) stempelschreiben(stempelordner, *wechsel.vorher);
    }
}

// The files the operation creates, each written whole beside its name and renamed into place, and
// then their folders forced once rather than once per file: a new case in a fresh folder creates the
// month and year files of two levels at once. Handles open on their names see them from now on.
void neuedateienanlegen(const std::vector<Journaldatei>& dateien) {
    std::set<fs::path> ordner;
    for (const Journaldatei& d : dateien) {
        if (!d.neu) continue;
        danebenschreiben(d.pfad, d.stuecke.front().neu);
        ordner.insert(d.pfad.parent_path());
    }
    if (ordner.empty()) return;
    dateistaendeveralten();
    for (const fs::path& o : ordner) ordnersichern(o);
}


// The frame of a record operation once it knows what changes: a journal still down from an earlier
// one is settled, this one is put down (`erzeugen` gives its bytes), the records are written in
// place (`schreiben`, true where it moved the folder's stamp on forced beside the files), and the
// journal is removed, with its folder forced where the stamp did not move. With `bleibend` the
// journal is not removed at the end but its mark wiped, and it stays under its name for the next
// change, which writes it again in place: a change the clerk makes at every Enter then forces the
// journal, its files and the journal again, and never the folder. A failure once the journal
// may be down puts the old bytes back (`zurueck`, else from the journal on the disk) and is thrown.
void journaliert(const fs::path& ordner, const std::function<void(const Ausgabe&)>& erzeugen,
                 const std::function<bool()>& schreiben, const std::function<void()>& zurueck, bool bleibend,
                 Abschluss abschliessen) {
    const fs::path journalpfad = ordner / satzjournalname;
    const bool entwertet = frueherenvorgangerledigen(ordner, journalpfad, abschliessen);
    Journalhandle handle;
    bool gestempelt = false;
    try {
        handle = bleibend && entwertet ? journalueberschreiben(journalpfad, erzeugen) : journalschreiben(ordner, journalpfad, erzeugen);
        gestempelt = schreiben();
        if (bleibend) {
            // A wipe that fails leaves the journal whole: it is then removed as any other. Where the
            // stamp moved past the change with the files, the wipe is not forced: the next change
            // forces the journal written over it, and one a power loss brings back whole finds the
            // folder past its change.
            try {
                journalentwerten(journalpfad, handle, !gestempelt);
            } catch (const Dateifehler&) {
                bleibend = false;
            }
        }
        if (!bleibend) journalentfernen(journalpfad);
    } catch (...) {
        // A journal left down would undo the change at the next start, after the user had gone on
        // with it: the old bytes go back now, and the operation has failed. Once they are back,
        // the journal holds what the files hold, and a journal that cannot be removed is harmless.
        const std::exception_ptr erster = std::current_exception();
        try {
            zurueck();
        } catch (...) {
            try {
                abschliessen(ordner);
            } catch (...) {
                const std::string grund = grundvon(erster);
                // The files hold part of the change until the journal is taken back when they
                // are opened again: nothing in memory may be stored over them, and no other record
                // operation may put its own journal over this one before then.
                arbeitsstandverwerfen();
                liegengebliebenvormerken(ordner, abschliessen);
                throw Dateifehler(grund +
                                  "\rDie alten Datensätze konnten noch nicht zurückgeschrieben werden; das geschieht, "
                                  "bevor die Dateien des Benutzerbereichs das nächste Mal geöffnet werden.");
            }
            std::rethrow_exception(erster);
        }
        try {
            journalentfernen(journalpfad);
        } catch (...) {
            liegengebliebenvormerken(ordner, abschliessen);
        }
        std::rethrow_exception(erster);
    }
    if (bleibend) return;
    // Forced with its folder, so that a commit once told lasts: a journal that came back after a
    // power loss would take it back at the next start. Not where the folder's stamp was forced past
    // the change with its files: a journal that comes back then finds the folder past its change
    // and takes nothing back, and every other operation forces the folder, and the removal with
    // it, before it moves the stamp on.
    if (gestempelt) return;
    try {
        ordnersichern(ordner);
    } catch (const Dateifehler& fehler) {
        entfernungunbestaetigt(journalpfad, handle, fehler.what());
    }
}

// The old bytes of a file around the records an operation holds for it: from the record before its
// first piece to the end of its last, or of what it cuts off, read in one go where the pieces lie
// close together (two cases exchanged, the last case deleted), instead of piece by piece; a read
// outside goes to the file.
class Altfenster {
public:
    Altfenster(const Satzdatei& datei, const Gehaltenedatei& h, size_t altlaenge, size_t neulaenge)
        : datei_(datei), satzlaenge_(h.satzlaenge) {
        if (h.stuecke.empty()) return;
        size_t gehaltenbytes = 0;
        for (const auto& [position, neu] : h.stuecke) gehaltenbytes += neu.size();
        const size_t vonsatz = h.stuecke.begin()->first / satzlaenge_;
        const size_t erstersatz = vonsatz > 0 ? vonsatz - 1 : 0;  // from 0
        const auto& [letzte, neu] = *h.stuecke.rbegin();
        size_t bissatz = (letzte + neu.size() + satzlaenge_ - 1) / satzlaenge_;
        if (neulaenge < altlaenge) {
            gehaltenbytes += altlaenge - neulaenge;
            bissatz = std::max(bissatz, altlaenge / satzlaenge_);
        }
        if ((bissatz - erstersatz) * satzlaenge_ > 2 * gehaltenbytes + 2 * satzlaenge_) return;
        anfang_ = erstersatz * satzlaenge_;
        bytes_.resize((bissatz - erstersatz) * satzlaenge_);
        datei_.bereichlesen(erstersatz + 1, bytes_);
    }
    // Whole records from byte `position` on; past the file's end zeros.
    void lesen(size_t position, std::span<std::byte> ziel) const {
        if (position >= anfang_ && position - anfang_ + ziel.size() <= bytes_.size())
            std::copy_n(bytes_.begin() + static_cast<ptrdiff_t>(position - anfang_), ziel.size(), ziel.begin());
        else
            datei_.bereichlesen(position / satzlaenge_ + 1, ziel);
    }

private:
    const Satzdatei& datei_;
    size_t satzlaenge_;
    size_t anfang_ = 0;
    std::vector<std::byte> bytes_;
};

void einschreiben(const fs::path& ordner, std::vector<Gehaltenedatei> gehalten, bool bleibend, std::span<Satzdatei* const> offene,
                  Abschluss abschliessen) {
    // The old bytes of every record that changes; a record written with the bytes it had is left alone.
    std::vector<Journaldatei> dateien;
    // Each file opened once: read for its old bytes and written in place through the same handle,
    // the caller's where it holds one.
    std::deque<Satzdatei> eigene;
    std::vector<Satzdatei*> handles;
    // The caller's handles by the spelling of their names, each looked up once: compared as paths,
    // forty files against forty handles cost more than reading their old bytes. A name spelled
    // otherwise is still compared as a path.
    std::unordered_map<std::string_view, Satzdatei*> gegebene;
    for (Satzdatei* d : offene)
        if (d && d->offen()) gegebene.emplace(d->pfad().native(), d);
    for (Gehaltenedatei& h : gehalten) {
        if (h.satzlaenge == 0) continue;
        if (h.neu) {
            if (h.laenge == 0) continue;
            // Nothing held on the disk: under the folder's lock no one else makes the file, and
            // one that appeared all the same is not written over by what was prepared without it.
            std::error_code ec;
            if (fs::exists(h.pfad, ec))
                throw Dateifehler("Die Datei " + h.pfad.string() +
                                  " ist angelegt worden, während der Vorgang lief; sie wurde nicht überschrieben.");
            std::vector<std::byte> inhalt(h.laenge);
            for (const auto& [position, neu] : h.stuecke) std::copy(neu.begin(), neu.end(), inhalt.begin() + static_cast<ptrdiff_t>(position));
            Abdruckrechnung abdruck;
            abdruck.hinzufuegen(inhalt);
            Journaldatei j{h.pfad, h.satzlaenge, 0, h.laenge, {}, true, abdruck.ergebnis(), 0, {}, true};
            j.stuecke.push_back({0, {}, std::move(inhalt)});
            dateien.push_back(std::move(j));
            handles.push_back(nullptr);
            continue;
        }
        Satzdatei* gegeben = nullptr;
        if (const auto g = gegebene.find(h.pfad.native()); g != gegebene.end()) {
            gegeben = g->second;
        } else {
            const auto d = std::find_if(offene.begin(), offene.end(), [&](const Satzdatei* d) { return d && d->offen() && d->pfad() == h.pfad; });
            if (d != offene.end()) gegeben = *d;
        }
        Satzdatei& datei = gegeben ? *gegeben : eigene.emplace_back(h.pfad, h.satzlaenge);
        // Its length as the hold found it on the disk, which nothing has changed since (the folder
        // is this program's alone).
        Journaldatei j{h.pfad, h.satzlaenge, h.altlaenge / h.satzlaenge * h.satzlaenge, h.laenge, {}, false, {}, 0, {}, true};
        for (const auto& [position, neu] : h.stuecke)
            if (position % h.satzlaenge != 0 || neu.size() % h.satzlaenge != 0)
                throw std::logic_error("Satzjournal: Schreibvorgang quer zu den Sätzen von " + h.pfad.string());
        const Altfenster fenster(datei, h, j.altlaenge, j.neulaenge);
        for (auto& [position, neu] : h.stuecke) {
            std::vector<std::byte> alt(neu.size());
            fenster.lesen(position, alt);
            if (alt == neu && position + neu.size() <= j.altlaenge) continue;
            j.stuecke.push_back({position, std::move(alt), std::move(neu)});
        }
        // A file the operation shortens keeps the old bytes of what it cuts off, as one piece that
        // writes nothing: taking it back lengthens the file and puts them there.
        if (j.neulaenge < j.altlaenge) {
            std::vector<std::byte> alt(j.altlaenge - j.neulaenge);
            fenster.lesen(j.neulaenge, alt);
            j.stuecke.push_back({j.neulaenge, std::move(alt), {}});
        }
        // A record the operation leaves alone, by which a start tells these files from others: the
        // last before the first it writes, or else the first behind the last, within both lengths.
        const size_t saetze = std::min(j.altlaenge, j.neulaenge) / h.satzlaenge;
        size_t erster = saetze + 1, letzter = 0;
        for (const Stueck& s : j.stuecke) {
            erster = std::min(erster, s.position / h.satzlaenge + 1);
            letzter = std::max(letzter, (s.position + s.alt.size()) / h.satzlaenge);
        }
        j.stichsatz = std::min(erster - 1, saetze);
        if (j.stichsatz == 0 && letzter < saetze) j.stichsatz = letzter + 1;
        if (j.stichsatz != 0) {
            std::vector<std::byte> satz(h.satzlaenge);
            fenster.lesen((j.stichsatz - 1) * h.satzlaenge, satz);
            j.stichabdruck = abdruckvon(satz);
        }
        if (!j.stuecke.empty() || j.neulaenge != j.altlaenge) {
            dateien.push_back(std::move(j));
            handles.push_back(&datei);
        }
    }
    if (dateien.empty()) return;

    // The state the change is made on; a stamp that cannot be written in place (damaged, a link, a
    // folder, read-only) is replaced by a fresh file first, before anything else is written.
    const Stempelbefund befund = stempelbereitstellen(ordner);
    Stempelwechsel wechsel;
    journaliert(
        ordner,
        [&](const Ausgabe& aus) {
            std::vector<std::byte> inhalt = journalbilden(ordner, dateien, befund, wechsel);
            aus(inhalt);
            if (inhalt.capacity() <= journalpufferbis) journalpuffer = std::move(inhalt);
        },
        [&] {
            // A file the operation creates is never torn under its name, so that the print in the
            // journal tells it apart from any other file.
            neuedateienanlegen(dateien);
            // Every file is written, cut and forced, and the files side by side: the disk serves
            // them together. Pieces that follow each other go in one write.
            std::vector<Dateiabschluss> schluss;
            std::deque<std::vector<std::byte>> verbunden;
            for (size_t i = 0; i < dateien.size(); ++i) {
                const Journaldatei& d = dateien[i];
                if (d.neu) continue;
                Satzdatei& datei = *handles[i];
                if (d.neulaenge > d.altlaenge) datei.verlaengern(d.neulaenge / d.satzlaenge);
                Dateiabschluss a{&datei, d.neulaenge < d.altlaenge ? std::optional(d.neulaenge / d.satzlaenge) : std::nullopt};
                for (size_t k = 0; k < d.stuecke.size();) {
                    // The pieces from `k` on that follow each other, joined where there are several.
                    size_t bis = k + 1;
                    while (bis < d.stuecke.size() && !d.stuecke[bis - 1].neu.empty() &&
                           d.stuecke[bis].position == d.stuecke[bis - 1].position + d.stuecke[bis - 1].neu.size())
                        ++bis;
                    std::span<const std::byte> lauf = d.stuecke[k].neu;
                    if (bis - k > 1) {
                        std::vector<std::byte>& bytes = verbunden.emplace_back();
                        for (size_t j = k; j < bis; ++j) bytes.insert(bytes.end(), d.stuecke[j].neu.begin(), d.stuecke[j].neu.end());
                        lauf = bytes;
                    }
                    if (!lauf.empty()) a.laeufe.emplace_back(d.stuecke[k].position / d.satzlaenge + 1, lauf);
                    k = bis;
                }
                schluss.push_back(std::move(a));
            }
            // The folder's stamp moves on once every file is written and cut, forced beside them.
            Satzdatei stempeldatei;
            std::array<std::byte, stempelslots * stempeldateibytes> stempel{};
            if (wechsel.nachher && befund.vorhanden) {
                stempel = stempelfortschreiben(befund, *wechsel.nachher);
                stempeldatei.oeffnen(ordner / ordnerstempelname, stempeldateibytes);
                schluss.push_back({&stempeldatei, std::nullopt, stempel});
            }
            dateienabschliessen(schluss);
            return wechsel.nachher && befund.vorhanden;
        },
        [&] { altezurueckschreiben(ordner, wechsel, dateien); }, bleibend, abschliessen);
}

}  // namespace

void ruecknahmejournalzuruecknehmen(const fs::path& ordner, const fs::path& journalpfad) {
    uint64_t groesse = 0;
    const Journalhandle ein = journaloeffnen(journalpfad, false, groesse);
    Stempelwechsel wechsel;
    const auto dateien = journallesen(ordner, ein.fd(), groesse, journalpfad, wechsel);
    if (!dateien) return;
    const Stempelbefund befund = stempellesen(ordner);
    const bool pruefbar = std::all_of(dateien->begin(), dateien->end(), [](const Journaldatei& d) { return d.pruefbar; });
    if (!pruefbar) {
        // An earlier release's journal: its files can be told only by their lengths, the state by
        // the stamp.
        switch (stempellage(wechsel, befund)) {
            case Stempellage::fremd:
                passtzudendateienalt(*dateien);
                throw Journalunpassend(ordnerstempelname, stempelgrund(), false);
            case Stempellage::nachher:
                return;
            case Stempellage::vorher:
                break;
        }
        passtzudendateienalt(*dateien);
        altezurueckschreiben(ordner, wechsel, *dateien, ein.fd(), journalpfad);
        return;
    }
    // The files decide before the stamp: every record the journal would write holds what the
    // operation found there or what it put there, or the journal does not belong here.
    const Dateilage lage = dateilagepruefen(*dateien, ein.fd(), journalpfad);
    switch (journalentscheiden(lage, wechsel, befund)) {
        case Journalentscheid::beiseite:
            throw Journalunpassend(ordnerstempelname, stempelgrund(lage), false);
        case Journalentscheid::erledigt:
            // The change was complete when the crash came before the journal's removal: it stands,
            // and nothing but the stamp is written.
            if (wechsel.nachher && befund.lesbar && befund.stempel != *wechsel.nachher) stempelschreiben(ordner, *wechsel.nachher);
            return;
        case Journalentscheid::ausfuehren:
            break;
    }
    altezurueckschreiben(ordner, wechsel, *dateien, ein.fd(), journalpfad);
}

void satzvorgangfuehren(const std::function<void()>& vorgang, bool bleibend, std::span<Satzdatei* const> offene,
                        Abschluss abschliessen) {
    if (Satzaufschub::offen() || arbeitsfassungenoffen()) return vorgang();
    std::vector<Gehaltenedatei> gehalten;
    {
        Satzaufschub aufschub;
        vorgang();
        gehalten = aufschub.herausgeben();
    }
    einschreiben(benutzerpfad(), std::move(gehalten), bleibend, offene, abschliessen);
}

}  // namespace satzjournale
}  // namespace soldara
