#include "storage/fallbestand.h"
#include "storage/fallbelegung.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>
#include <span>

#include "common/arbeitsstand.h"
#include "common/ebenen.h"
#include "common/einstellungssatz.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "storage/einstellungen.h"
#include "storage/ersetzungsjournal.h"
#include "storage/fallverwaltung.h"
#include "storage/meldung.h"
#include "storage/satzjournal.h"
#include "storage/speicherdienste.h"

namespace soldara {

std::function<void(const std::string&)> sortierfortschritt;
int geladenesjahr = 0;

namespace {

void fortschritt(const std::string& text) {
    if (sortierfortschritt) sortierfortschritt(text);
}

// Records of the longest month file of the year: every record there belongs to a case or the spare.
int satzanzahlimjahr(int jahr) {
    int n = 0;
    for (int ebene = 0; ebene <= 2; ++ebene)
        for (int m = 1; m <= 12; ++m) {
            std::error_code ec;
            auto laenge = fs::file_size(dateisuchen(benutzerpfad(), falldateiname(jahr, ebene, m)), ec);
            if (!ec) n = std::max(n, static_cast<int>(laenge / monatssatzlaenge));
        }
    return n;
}

std::vector<int> gleichereihenfolge(int n) {
    std::vector<int> r(static_cast<size_t>(n));
    std::iota(r.begin(), r.end(), 1);
    return r;
}

// After a failed rewrite the files decide: whatever the failure left (the old order, or the new
// one a journal completed), the case list and count are read again before anything else happens,
// so that no case is ever shown under another's name.
void fallbestandneuladen(int ebene) {
    try {
        arbeitsebene = ebene;
        arbeitsdateienoeffnen();
        fallanzahl = std::max(1, laengstemonatsdatei());
        fallnummer = std::clamp(fallnummer, 1, fallanzahl);
        fallnummereingabe = std::clamp(fallnummereingabe, 1, fallanzahl);
        fallnamenladen();
    } catch (...) {
        // The first failure is the one the user sees.
    }
}

bool nichtleer(const fs::path& pfad) {
    std::error_code ec;
    return fs::exists(pfad, ec) && fs::file_size(pfad, ec) > 0 && !ec;
}

// Up to how many records that change their place the files are always reordered record by record
// (two cases exchanged): beyond, the road is chosen by the bytes it writes.
constexpr size_t satzweisebis = 2;

// Storage reused for one file's bytes after another, uninitialised where it grows. Taken in large
// pages where the system offers them: a buffer of a folder's year file is touched page by page
// as it is read into, and on a virtual machine each small page's first touch costs more than
// reading its bytes (a folder of 1,000 cases took three times as long to read in small pages).
class Puffer {
public:
    std::span<std::byte> platz(size_t bytes) {
        if (bytes > groesse_) {
            // A small folder's files fit in a few small pages; from a quarter of a large page on,
            // the one page is cheaper than the small ones, the rest of it left unused.
            constexpr size_t seite = size_t{2} << 20;
            const bool gross = bytes >= seite / 4;
            const size_t groesse = gross ? (bytes + seite - 1) / seite * seite : bytes;
            daten_.reset(static_cast<std::byte*>(gross ? std::aligned_alloc(seite, groesse) : std::malloc(groesse)));
            if (!daten_) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
            if (gross) ::madvise(daten_.get(), groesse, MADV_HUGEPAGE);
#endif
            groesse_ = groesse;
        }
        return {daten_.get(), bytes};
    }

private:
    struct Freigabe {
        void operator()(std::byte* p) const { std::free(p); }
    };
    std::unique_ptr<std::byte, Freigabe> daten_;
    size_t groesse_ = 0;
};

// Puts new record k (1 to `neu`) of `inhalt` from its old record herkunft(k) in the same buffer,
// a blank record where that is 0. In place, each record moved once, instead of built in a second
// buffer: records whose old bytes nobody takes begin a chain that is followed back through the
// records it frees; what is left are cycles, each opened with one record set aside. A source taken
// twice (no caller does so) is served from a copy of the old bytes.
template <class Herkunft>
void umordnen(std::span<std::byte> inhalt, size_t satzlaenge, size_t neu, Herkunft herkunft, Puffer& zweitpuffer) {
    auto satz = [&](size_t nummer) { return inhalt.data() + (nummer - 1) * satzlaenge; };
    const size_t saetze = inhalt.size() / satzlaenge;
    std::vector<size_t> abnehmer(saetze + 1, 0);  // the new record that takes an old one, 0: none
    bool eindeutig = true;
    for (size_t k = 1; k <= neu; ++k)
        if (const size_t q = herkunft(k); q != 0 && q != k) {
            eindeutig = eindeutig && abnehmer[q] == 0;
            abnehmer[q] = k;
        }
    if (!eindeutig) {
        const std::span<std::byte> alt = zweitpuffer.platz(inhalt.size());
        std::memcpy(alt.data(), inhalt.data(), inhalt.size());
        for (size_t k = 1; k <= neu; ++k)
            if (const size_t q = herkunft(k); q != 0)
                std::memcpy(satz(k), alt.data() + (q - 1) * satzlaenge, satzlaenge);
            else
                std::memset(satz(k), 0, satzlaenge);
        return;
    }
    std::vector<bool> gesetzt(neu + 1, false);
    for (size_t anfang = 1; anfang <= neu; ++anfang) {
        if (gesetzt[anfang] || abnehmer[anfang] != 0) continue;
        for (size_t k = anfang;;) {
            const size_t q = herkunft(k);
            gesetzt[k] = true;
            if (q == k) break;
            if (q == 0) {
                std::memset(satz(k), 0, satzlaenge);
                break;
            }
            std::memcpy(satz(k), satz(q), satzlaenge);
            // Old record q is taken: its place is free for its own new record.
            if (q > neu || gesetzt[q]) break;
            k = q;
        }
    }
    std::vector<std::byte> beiseite(satzlaenge);
    for (size_t anfang = 1; anfang <= neu; ++anfang) {
        if (gesetzt[anfang]) continue;
        std::memcpy(beiseite.data(), satz(anfang), satzlaenge);
        for (size_t k = anfang;;) {
            const size_t q = herkunft(k);
            gesetzt[k] = true;
            if (q == anfang) {
                std::memcpy(satz(k), beiseite.data(), satzlaenge);
                break;
            }
            std::memcpy(satz(k), satz(q), satzlaenge);
            k = q;
        }
    }
}

}  // namespace

namespace {

// May change one record of each file in the new order (`satz`, given that record's bytes) before
// it is written.
struct Nachbesserung {
    size_t nummer = 0;
    std::function<void(const Falldatei&, std::span<std::byte>)> satz;
    bool trifft(size_t neulaenge) const { return satz && nummer >= 1 && nummer <= neulaenge; }
};

// The settings record as an operation that moves cases leaves it: the case and month the clerk is
// on after it (the same person at the number it now has) and the year's case count. It is written
// with the case files, through the same journal, so that a start that completes the operation
// opens on that person and never on the one that took over the old number.
using Platzsatz = std::array<std::byte, einstellungssatzlaenge>;

// The road by which a reordering reached the files. In place by an operation of its own, every
// handle open on them before still names them; replaced whole, they are new files; joined to an
// operation around it, they are written when that one ends.
enum class Umordnung {
    ganzedateien,
    mitgefuehrt,
    umgezogen,  // moved up through the move journal
    satzweise,  // record by record through the journal that stays for the next click
};

fs::path einstellungspfad() { return benutzerpfad() / "soldara11.dim"; }

// The working file open on the settings, where it is: an operation that writes the clerk's place
// writes through it instead of opening the file again.
Satzdatei* offeneeinstellungen() {
    return einstellungsdatei.offen() && einstellungsdatei.pfad() == einstellungspfad() ? &einstellungsdatei : nullptr;
}

// The clerk's place after the operation: case `fall`, level `ebene`, `faelle` records in the year.
// Memory keeps the place before until the operation has stored its files.
Platzsatz platzsatz(int fall, int ebene, int faelle) {
    const int altfall = fallnummer, altebene = arbeitsebene, altfaelle = fallanzahl, altmonat = monatsnummer;
    fallnummer = fall;
    arbeitsebene = ebene;
    fallanzahl = faelle;
    monatsnummer = Fallkopf[20] + 1;
    const Platzsatz satz = einstellungssatzkodieren(einstellungssatzstellen());
    fallnummer = altfall;
    arbeitsebene = altebene;
    fallanzahl = altfaelle;
    monatsnummer = altmonat;
    return satz;
}

// The new order of every file, read from `quelle` once: new records 1 to quelle.size() as runs of
// old records that follow each other (`von` 0: blank records), so that a file's planning costs the
// runs that change it, not its records (a case deleted at the end of 50,000 gives two runs a file).
struct Neuordnung {
    struct Stueck {
        size_t nach = 0, von = 0, saetze = 0;
    };
    const std::vector<int>& quelle;
    size_t faelle = 0;
    std::vector<Stueck> stuecke;

    Neuordnung(const std::vector<int>& q, size_t f) : quelle(q), faelle(f) {
        for (size_t k = 1; k <= quelle.size(); ++k) {
            const size_t alt = quelle[k - 1] >= 1 ? static_cast<size_t>(quelle[k - 1]) : 0;
            if (!stuecke.empty()) {
                Stueck& letztes = stuecke.back();
                if (alt == 0 ? letztes.von == 0 : letztes.von != 0 && alt == letztes.von + letztes.saetze) {
                    ++letztes.saetze;
                    continue;
                }
            }
            stuecke.push_back({k, alt, 1});
        }
    }
    // The new records that do not keep their own, ascending.
    std::vector<size_t> bewegt() const {
        std::vector<size_t> b;
        for (const Stueck& s : stuecke)
            if (s.von != s.nach)
                for (size_t i = 0; i < s.saetze; ++i) b.push_back(s.nach + i);
        for (size_t k = quelle.size() + 1; k <= faelle; ++k) b.push_back(k);
        return b;
    }
};

// The new order as one file of `bestand` records takes it.
struct Dateiordnung {
    const Neuordnung& neu;
    size_t bestand;
    // Old record number of new record k; 0 for a blank record.
    size_t herkunft(size_t k) const {
        const size_t q = k <= neu.quelle.size() ? static_cast<size_t>(neu.quelle[k - 1]) : (k > neu.faelle ? k : 0);
        return q >= 1 && q <= bestand ? q : 0;
    }
    // A file shorter than the cases ends with its last record that holds something. Records behind
    // the working year's cases (companion files serve every year) keep their place and bytes; a
    // deleted case leaves a blank record at the end of the range.
    size_t neulaenge() const {
        if (bestand > neu.faelle) return bestand;
        for (auto s = neu.stuecke.rbegin(); s != neu.stuecke.rend(); ++s)
            if (s->von != 0 && s->von <= bestand) return s->nach + std::min(s->saetze, bestand - s->von + 1) - 1;
        return 0;
    }
    // New records 1 to `bis` piece by piece, in order, as herkunft gives them: `stueck(nach, von,
    // saetze)` for records `nach` on taking old records `von` on (0: blank ones); it returns whether
    // to go on.
    template <class Stueckweise>
    void stueckeablaufen(size_t bis, Stueckweise&& stueck) const {
        auto geben = [&](size_t nach, size_t von, size_t saetze) {
            if (nach > bis) return false;
            saetze = std::min(saetze, bis - nach + 1);
            if (von == 0 || von > bestand) return stueck(nach, size_t{0}, saetze);
            // Old records past the file's end read as blank.
            const size_t da = std::min(saetze, bestand - von + 1);
            return stueck(nach, von, da) && (da == saetze || stueck(nach + da, size_t{0}, saetze - da));
        };
        for (const Neuordnung::Stueck& s : neu.stuecke)
            if (!geben(s.nach, s.von, s.saetze)) return;
        const size_t q = neu.quelle.size();
        if (neu.faelle > q && !geben(q + 1, 0, neu.faelle - q)) return;
        const size_t ab = std::max(q, neu.faelle) + 1;
        if (bis >= ab) geben(ab, ab, bis - ab + 1);
    }
};

// Records of the new order that follow each other in the old one too (`von` the old number of the
// first, 0 for blank records), or the one record a Nachbesserung changes.
struct Lauf {
    size_t von = 0;
    size_t saetze = 0;
    bool nachbessern = false;
};

// Up to how many runs a file is written run by run from its old bytes; beyond (a sort) its records
// are put in their new order in memory and written at once.
constexpr size_t laeufebis = 64;

// The runs of records 1 to `neulaenge` in the new order; the search ends once there are more than
// `laeufebis`.
std::vector<Lauf> laeufe(const Dateiordnung& ordnung, size_t neulaenge, const Nachbesserung& nachbessern) {
    std::vector<Lauf> l;
    const size_t besser = nachbessern.trifft(neulaenge) ? nachbessern.nummer : 0;
    auto anhaengen = [&](size_t von, size_t saetze) {
        if (saetze == 0) return;
        if (!l.empty() && !l.back().nachbessern) {
            Lauf& letzter = l.back();
            if (von == 0 ? letzter.von == 0 : letzter.von != 0 && von == letzter.von + letzter.saetze) {
                letzter.saetze += saetze;
                return;
            }
        }
        l.push_back({von, saetze, false});
    };
    ordnung.stueckeablaufen(neulaenge, [&](size_t nach, size_t von, size_t saetze) {
        if (besser >= nach && besser - nach < saetze) {
            const size_t vor = besser - nach;
            anhaengen(von, vor);
            l.push_back({von == 0 ? 0 : von + vor, 1, true});
            anhaengen(von == 0 ? 0 : von + vor + 1, saetze - vor - 1);
        } else {
            anhaengen(von, saetze);
        }
        return l.size() <= laeufebis;
    });
    return l;
}

void ganzedateienumordnen(int jahr, const Neuordnung& neuordnung, const Nachbesserung& nachbessern, const Platzsatz* platz) {
    alledateienschliessen();
    Ersetzungsjournal journal(benutzerpfad());
    bool etwaszutun = false;
    // One buffer for all files, sized at once for a year file of every case: a fresh one per file
    // (or one grown file by file) would cost its pages anew, zeroed by the system and faulted in.
    // Its content is set whole below (read, moved or blanked): no zeroing first.
    Puffer puffer, zweitpuffer;
    puffer.platz(neuordnung.faelle * stammsatzlaenge);
    for (const Falldatei& d : falldateiensatz(jahr)) {
        if (!fs::exists(d.pfad)) continue;
        Satzdatei alt(d.pfad, d.satzlaenge);
        const Dateiordnung ordnung{neuordnung, alt.satzanzahl()};
        const size_t bestand = ordnung.bestand;
        auto herkunft = [&](size_t k) { return ordnung.herkunft(k); };
        const size_t neulaenge = ordnung.neulaenge();
        // An order that leaves every record of this file in place (a sort of sorted cases) changes
        // nothing whatever the file holds: it is not even read.
        bool bewegt = neulaenge != bestand;
        for (size_t k = 1; !bewegt && k <= neulaenge; ++k) bewegt = herkunft(k) != k;
        if (!bewegt) continue;
        const std::span<std::byte> inhalt = puffer.platz(std::max(bestand, neulaenge) * d.satzlaenge);
        alt.bereichlesen(1, inhalt.first(bestand * d.satzlaenge));
        auto altsatz = [&](size_t nummer) { return inhalt.data() + (nummer - 1) * d.satzlaenge; };
        // Whether the new order changes the file, told from the old bytes in place: most files of a
        // folder keep theirs, and building their new content only to compare it would copy each one.
        bool gleich = neulaenge == bestand;
        for (size_t k = 1; gleich && k <= neulaenge; ++k) {
            const size_t q = herkunft(k);
            if (q == k) continue;
            const std::byte* satz = altsatz(k);
            gleich = q != 0 ? std::memcmp(satz, altsatz(q), d.satzlaenge) == 0
                            : std::all_of(satz, satz + d.satzlaenge, [](std::byte b) { return b == std::byte{0}; });
        }
        if (gleich) continue;
        alt.schliessen();
        zwischenspeicherfreigeben(d.pfad);
        if (const auto stuecke = laeufe(ordnung, neulaenge, nachbessern); stuecke.size() <= laeufebis) {
            // Few runs of records that keep their order (a case deleted): the new version is
            // written from the old bytes as they were read, run by run, instead of moving every
            // record in memory first.
            // The pieces point into these: sized before the first is taken.
            std::vector<std::byte> nachgebessert, leer;
            for (const Lauf& lauf : stuecke)
                if (lauf.von == 0 && !lauf.nachbessern) leer.resize(std::max(leer.size(), lauf.saetze * d.satzlaenge));
            std::vector<std::span<const std::byte>> teile;
            for (const Lauf& lauf : stuecke) {
                const size_t bytes = lauf.saetze * d.satzlaenge;
                if (lauf.nachbessern) {
                    nachgebessert.assign(bytes, std::byte{0});
                    if (lauf.von != 0) std::memcpy(nachgebessert.data(), altsatz(lauf.von), bytes);
                    nachbessern.satz(d, nachgebessert);
                    teile.emplace_back(nachgebessert);
                } else if (lauf.von == 0) {
                    teile.emplace_back(leer.data(), bytes);
                } else {
                    teile.emplace_back(altsatz(lauf.von), bytes);
                }
            }
            journal.stueckevorbereiten(d.pfad, d.satzlaenge, teile, inhalt.first(bestand * d.satzlaenge));
        } else {
            // The print of the file replaced from its bytes as read, before they are put in their new order.
            Abdruckrechnung altdruck;
            altdruck.hinzufuegen(inhalt.first(bestand * d.satzlaenge));
            journal.ersetztabdruck(d.pfad, altdruck.ergebnis());
            umordnen(inhalt, d.satzlaenge, neulaenge, herkunft, zweitpuffer);
            if (nachbessern.trifft(neulaenge))
                nachbessern.satz(d, inhalt.subspan((nachbessern.nummer - 1) * d.satzlaenge, d.satzlaenge));
            journal.inhaltvorbereiten(d.pfad, inhalt.first(neulaenge * d.satzlaenge));
        }
        etwaszutun = true;
    }
    if (!etwaszutun) return;
    if (platz) {
        // Records behind the first, should the file hold any, stay as they are.
        const fs::path pfad = einstellungspfad();
        std::vector<std::byte> inhalt(platz->begin(), platz->end());
        if (std::error_code ec; fs::exists(pfad, ec)) {
            Satzdatei alt(pfad, einstellungssatzlaenge);
            if (const size_t saetze = alt.satzanzahl(); saetze > 1) {
                inhalt.resize(saetze * einstellungssatzlaenge);
                alt.bereichlesen(2, std::span(inhalt).subspan(einstellungssatzlaenge));
            }
        }
        journal.inhaltvorbereiten(pfad, inhalt);
    }
    journal.vollziehen();
}

// The per-case files of a year looked up once and each opened once, for an operation that reorders
// them: its checks, its plan, its journal and its writes go through these handles instead of opening
// every file again at each step. A missing file stays missing and unopened. They live for the one
// operation (unwatched), and are let go before the working files are opened again.
struct Offenefalldateien {
    std::vector<Falldatei> dateien;
    std::vector<Satzdatei> handles;  // beside each file; not open where it is missing
    explicit Offenefalldateien(int jahr) { oeffnen(jahr); }
    void oeffnen(int jahr) {
        handles.clear();
        dateien = falldateiensatz(jahr);
        handles.resize(dateien.size());
        for (size_t i = 0; i < dateien.size(); ++i) {
            std::error_code ec;
            if (fs::exists(dateien[i].pfad, ec)) handles[i].kurzoeffnen(dateien[i].pfad, dateien[i].satzlaenge);
        }
    }
    // The open month (1 to 12) or year file (13) of `ebene`: `falldateiensatz` lists those 39 first,
    // level by level.
    const Satzdatei* ebenendatei(int ebene, int monat) const {
        const auto i = static_cast<size_t>(ebene * 13 + monat - 1);
        return i < handles.size() && dateien[i].monatoderjahr && handles[i].offen() ? &handles[i] : nullptr;
    }
    // Records of the longest month file, as `satzanzahlimjahr` counts them, from the handles.
    int satzanzahl() const {
        size_t n = 0;
        for (size_t i = 0; i < dateien.size(); ++i)
            if (dateien[i].monatoderjahr && dateien[i].satzlaenge == monatssatzlaenge && handles[i].offen())
                n = std::max(n, handles[i].satzanzahl());
        return static_cast<int>(n);
    }
};

// File `i` of the year (`d`): the caller's handle where the caller holds the files open, else
// opened into `eigene`; none where the file is missing.
Satzdatei* dateiholen(Offenefalldateien* offene, size_t i, const Falldatei& d, Satzdatei& eigene) {
    if (offene) return offene->handles[i].offen() ? &offene->handles[i] : nullptr;
    std::error_code ec;
    if (!fs::exists(d.pfad, ec)) return nullptr;
    eigene.oeffnen(d.pfad, d.satzlaenge);
    return &eigene;
}

// The same order, written record by record through the record journal: of each file only the
// records whose place changes are read and written (in one read of the span they lie in), and a
// file whose end moves up is cut. `bewegt`: the new records that do not keep their own, ascending.
// `offene`: the files of `jahr` opened already by the caller, which the journal reads and writes
// through too.
void satzweiseumordnen(int jahr, const Neuordnung& neuordnung, const std::vector<size_t>& bewegt, const Nachbesserung& nachbessern,
                       const Platzsatz* platz, Offenefalldateien* offene, bool wiederholt) {
    std::vector<Satzdatei*> gegeben;
    if (offene)
        for (Satzdatei& h : offene->handles) gegeben.push_back(&h);
    Satzdatei* einstellungen = offeneeinstellungen();
    if (einstellungen) gegeben.push_back(einstellungen);
    const auto umordnen = [&] {
        if (platz) {
            if (einstellungen) einstellungen->schreiben(1, *platz);
            else Satzdatei(einstellungspfad(), einstellungssatzlaenge).schreiben(1, *platz);
        }
        std::vector<std::byte> bereich;
        const std::vector<Falldatei> gesucht = offene ? std::vector<Falldatei>{} : falldateiensatz(jahr);
        const std::vector<Falldatei>& dateien = offene ? offene->dateien : gesucht;
        for (size_t f = 0; f < dateien.size(); ++f) {
            const Falldatei& d = dateien[f];
            Satzdatei eigene;
            Satzdatei* gefunden = dateiholen(offene, f, d, eigene);
            if (!gefunden) continue;
            Satzdatei& datei = *gefunden;
            const Dateiordnung ordnung{neuordnung, datei.satzanzahl()};
            const size_t neulaenge = ordnung.neulaenge();
            std::vector<size_t> nummern;
            for (size_t k : bewegt)
                if (k <= neulaenge) nummern.push_back(k);
            if (nachbessern.trifft(neulaenge) && !std::binary_search(nummern.begin(), nummern.end(), nachbessern.nummer))
                nummern.insert(std::lower_bound(nummern.begin(), nummern.end(), nachbessern.nummer), nachbessern.nummer);
            // The records read: the sources of the new ones.
            size_t von = 0, bis = 0;
            for (size_t k : nummern)
                if (const size_t q = ordnung.herkunft(k); q != 0) {
                    von = von == 0 ? q : std::min(von, q);
                    bis = std::max(bis, q);
                }
            // Records far apart (a sort that swaps the first and the last) are read one by one.
            const bool amstueck = von != 0 && bis - von < 4 * nummern.size();
            if (amstueck) {
                bereich.resize((bis - von + 1) * d.satzlaenge);
                datei.bereichlesen(von, bereich);
            }
            // Read before the first write: the sources are the old records.
            std::vector<std::vector<std::byte>> neu(nummern.size(), std::vector<std::byte>(d.satzlaenge));
            for (size_t i = 0; i < nummern.size(); ++i) {
                const size_t k = nummern[i];
                const size_t q = ordnung.herkunft(k);
                std::vector<std::byte>& satz = neu[i];
                if (q != 0 && amstueck)
                    std::memcpy(satz.data(), bereich.data() + (q - von) * d.satzlaenge, d.satzlaenge);
                else if (q != 0)
                    datei.lesen(q, satz);
                if (nachbessern.trifft(neulaenge) && k == nachbessern.nummer) nachbessern.satz(d, satz);
            }
            for (size_t i = 0; i < nummern.size(); ++i) datei.schreiben(nummern[i], neu[i]);
            if (neulaenge < ordnung.bestand) datei.kuerzen(neulaenge);
        }
    };
    // Two cases exchanged, the last case deleted and a case deleted from a small folder are clicks
    // the clerk repeats: their journal stays for the next one.
    if (wiederholt) wiederholtersatzvorgang(umordnen, gegeben);
    else satzvorgang(umordnen, gegeben);
}

// The same order as a move of records up within their files (a case deleted), when every file's
// runs take records from their own place or behind it and there are few: nothing of it is held
// in memory (`satzeumziehen`). Nothing when the order moves a record down (two cases exchanged).
// `offene`: the files opened already, whose handles the move takes over (`handles`, beside each change).
std::optional<std::vector<Satzumzug>> umzuegeplanen(const std::vector<Falldatei>& dateien, const Neuordnung& neuordnung,
                                                    const Nachbesserung& nachbessern, const Platzsatz* platz,
                                                    Offenefalldateien* offene, std::vector<Satzdatei*>& handles) {
    if (!satzumzugmoeglich()) return std::nullopt;
    std::vector<Satzumzug> umzuege;
    for (size_t i = 0; i < dateien.size(); ++i) {
        const Falldatei& d = dateien[i];
        Satzdatei eigene;
        Satzdatei* gefunden = dateiholen(offene, i, d, eigene);
        if (!gefunden) continue;
        Satzdatei& datei = *gefunden;
        const Dateiordnung ordnung{neuordnung, datei.satzanzahl()};
        const size_t neulaenge = ordnung.neulaenge();
        const auto stuecke = laeufe(ordnung, neulaenge, nachbessern);
        if (stuecke.size() > laeufebis) return std::nullopt;
        Satzumzug u{d.pfad, d.satzlaenge, {}, {}, neulaenge};
        size_t k = 1;
        for (const Lauf& lauf : stuecke) {
            if (lauf.nachbessern) {
                std::vector<std::byte> satz(d.satzlaenge);
                if (lauf.von != 0) datei.lesen(lauf.von, satz);
                nachbessern.satz(d, satz);
                u.saetze[k] = std::move(satz);
            } else if (lauf.von == 0) {
                for (size_t i = 0; i < lauf.saetze; ++i) u.saetze[k + i].assign(d.satzlaenge, std::byte{0});
            } else if (lauf.von < k) {
                return std::nullopt;
            } else if (lauf.von > k) {
                u.laeufe.push_back({k, lauf.von, lauf.saetze});
            }
            k += lauf.saetze;
        }
        if (!u.laeufe.empty() || !u.saetze.empty() || neulaenge != ordnung.bestand) {
            umzuege.push_back(std::move(u));
            handles.push_back(offene ? &datei : nullptr);
        }
    }
    if (platz) {
        Satzdatei* einstellungen = offeneeinstellungen();
        std::error_code ec;
        if (!einstellungen && !fs::exists(einstellungspfad(), ec)) return std::nullopt;
        const size_t saetze = einstellungen ? einstellungen->satzanzahl() : Satzdatei(einstellungspfad(), einstellungssatzlaenge).satzanzahl();
        Satzumzug u{einstellungspfad(), einstellungssatzlaenge, {}, {}, std::max<size_t>(1, saetze)};
        u.saetze[1].assign(platz->begin(), platz->end());
        umzuege.push_back(std::move(u));
        handles.push_back(einstellungen);
    }
    return umzuege;
}

// Reorders every per-case file by the road that costs less: record by record through the record
// journal, which writes each record that changes its place twice, both times over bytes the disk
// already holds (into a compartment of the journal, then in place), or whole files, which writes
// every record of each file that changes once, but into new files, whose space the disk must find
// first: a byte written there costs about one and a half of one written over. So a case deleted
// anywhere costs about twice writing what changes in place: up to the front quarter the records
// behind it, near the front (where nearly all move) the files. Two cases exchanged and the last
// case deleted (the spare moves up into its place, and the file is cut behind it) always go record
// by record, through the journal that stays for the next click, and so does any change of few bytes
// (`satzweiseklein`: a small folder's deletion or sort), where a journal forced once over the wiped
// one costs less than a move's or the new files' own steps. Says by which road the files were
// written.
// `offene`: the files of `jahr` opened already by the caller.
Umordnung umordnenundnachbessern(int jahr, const std::vector<int>& quelle, int bereich, const Nachbesserung& nachbessern = {},
                                 const Platzsatz* platz = nullptr, Offenefalldateien* offene = nullptr) {
    const Neuordnung neuordnung(quelle, static_cast<size_t>(std::max<int>(bereich, static_cast<int>(quelle.size()))));
    const std::vector<size_t> bewegt = neuordnung.bewegt();
    const bool eigenstaendig = satzumzugmoeglich();
    const Umordnung eigenerweg = eigenstaendig ? Umordnung::satzweise : Umordnung::mitgefuehrt;
    if (bewegt.empty() && !nachbessern.satz) return eigenerweg;
    // A journal an earlier operation left is carried out before the files are planned on; should it
    // change them, they are opened again.
    if (offene && eigenstaendig && frueherensatzvorgangerledigen()) offene->oeffnen(jahr);
    size_t satzweise = 0, ganz = 0;
    // Looked up once: a companion file the folder lacks is searched for in every spelling.
    const std::vector<Falldatei> gesucht = offene ? std::vector<Falldatei>{} : falldateiensatz(jahr);
    const std::vector<Falldatei>& dateien = offene ? offene->dateien : gesucht;
    for (size_t i = 0; i < dateien.size(); ++i) {
        const Falldatei& d = dateien[i];
        std::error_code ec;
        const auto groesse = offene ? offene->handles[i].satzanzahl() * d.satzlaenge : fs::file_size(d.pfad, ec);
        if (ec || (offene && !offene->handles[i].offen())) continue;
        const size_t bestand = static_cast<size_t>(groesse) / d.satzlaenge;
        const auto betroffen = static_cast<size_t>(std::upper_bound(bewegt.begin(), bewegt.end(), bestand) - bewegt.begin());
        if (betroffen == 0) continue;
        satzweise += 2 * betroffen * d.satzlaenge;
        ganz += bestand * d.satzlaenge;
    }
    const bool klein = satzweise <= satzweiseklein;
    if (!klein && bewegt.size() > satzweisebis && 2 * satzweise > 3 * ganz) {
        ganzedateienumordnen(jahr, neuordnung, nachbessern, platz);
        return Umordnung::ganzedateien;
    }
    std::vector<Satzdatei*> handles;
    if (!klein && bewegt.size() > 2)
        if (auto umzuege = umzuegeplanen(dateien, neuordnung, nachbessern, platz, offene, handles)) {
            satzeumziehen(*umzuege, handles);
            return eigenstaendig ? Umordnung::umgezogen : Umordnung::mitgefuehrt;
        }
    satzweiseumordnen(jahr, neuordnung, bewegt, nachbessern, platz, offene, bewegt.size() <= 2 || klein);
    return eigenerweg;
}

// A reordering the clerk started, with his place committed beside it: on a failure the level's
// cases are loaded again from the files before the failure is passed on. The road as for
// `umordnenundnachbessern`.
Umordnung platzumordnen(const std::vector<int>& quelle, int bereich, const Nachbesserung& nachbessern, const Platzsatz& platz,
                        int ebene, Offenefalldateien* offene = nullptr) {
    try {
        return umordnenundnachbessern(arbeitsjahr, quelle, bereich, nachbessern, &platz, offene);
    } catch (const Vorgangfestgeschrieben&) {
        // The files hold part of the new order until they are opened next: read now, they would
        // give a list of cases that never was.
        throw;
    } catch (...) {
        fallbestandneuladen(ebene);
        throw;
    }
}

}  // namespace

size_t satzweiseklein = size_t{1} << 20;

void falldateienumordnen(int jahr, const std::vector<int>& quelle, int bereich) { umordnenundnachbessern(jahr, quelle, bereich); }

std::string sortierschluessel(const std::string& name) {
    std::string kodiert = nachwindows1252(trimmen(name)).substr(0, 5);
    for (char& c : kodiert) {
        auto b = static_cast<unsigned char>(c);
        if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 32);
        // Windows-1252 lower-case letters with accents and umlauts; 0xF7 is the division sign.
        else if (b >= 0xE0 && b <= 0xFE && b != 0xF7) b = static_cast<unsigned char>(b - 32);
        c = static_cast<char>(b);
    }
    kodiert.resize(35, ' ');
    return kodiert;
}

std::vector<int> sortierreihenfolge(const std::vector<std::string>& namen, int anzahl) {
    auto reihenfolge = gleichereihenfolge(anzahl);
    if (anzahl <= 2) return reihenfolge;
    // Each case's key once, not twice per comparison.
    std::vector<std::string> schluessel(static_cast<size_t>(anzahl));
    for (size_t i = 0; i < schluessel.size(); ++i) schluessel[i] = sortierschluessel(i < namen.size() ? namen[i] : std::string());
    auto vergleich = [&](int a, int b) {
        const std::string& sa = schluessel[static_cast<size_t>(a - 1)];
        const std::string& sb = schluessel[static_cast<size_t>(b - 1)];
        return std::lexicographical_compare(sa.begin(), sa.end(), sb.begin(), sb.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    };
    // Equal keys keep their order; the spare (last record) stays last.
    std::stable_sort(reihenfolge.begin(), reihenfolge.end() - 1, vergleich);
    return reihenfolge;
}

void faellesortieren() {
    dateivorgang([] {
        fortschritt("Sortiere Personalfälle ....");
        int n = std::max(fallanzahl, satzanzahlimjahr(arbeitsjahr));
        std::vector<std::string> namen(fallnamen.begin(), fallnamen.end());
        for (int i = static_cast<int>(namen.size()) + 1; i <= n; ++i) namen.push_back(std::string());
        auto reihenfolge = sortierreihenfolge(namen, n);
        const int ebene = arbeitsebene;
        // The sort puts the clerk on the first case of the first level.
        const Platzsatz platz = platzsatz(1, 0, fallanzahl);
        platzumordnen(reihenfolge, 0, {}, platz, ebene);
        fortschritt("Sortierung abgeschlossen.");
        arbeitsebene = 0;
        fallnummer = 1;
        Fallkopf[0] = 0;
        // The cases are sorted on disk: opening them again only follows.
        nachdemtausch([] {
            arbeitsdateienoeffnen();
            fallnamenladen();
        });
    });
}

namespace {

// The list of names as the files hold it after case `x` of `n` records was deleted: the names
// behind it one place up, and the spare's under its new number when it was blank. Followed in
// memory: read again, a folder of 50,000 cases would give 95 MB of master records for it.
void namennachloeschung(int x, int n, bool reserve) {
    if (fallnamen.size() < static_cast<size_t>(n)) {
        fallnamenladen();
        return;
    }
    fallnamen.erase(fallnamen.begin() + (x - 1));
    fallnamen.emplace_back();
    if (reserve) fallnamen[static_cast<size_t>(n - 2)] = leerfallname(n - 1);
    if (Fallkopf[0] > fallanzahl - 1) Fallkopf[0] = static_cast<int16_t>(fallanzahl - 1);
}

}  // namespace

std::string loeschungerledigt(int fall, const std::string& name) {
    return "Der Personalfall " + std::to_string(fall) + " (" + trimmen(name) + ") ist in INFO, PLAN und REAL gelöscht.";
}

bool fallloeschen(int x) {
    bool reservesteht = false;
    dateivorgang([x, &reservesteht] {
        // Every per-case file opened once for the deletion: the spare's check, the plan, the journal
        // and the writes share the handles.
        std::optional<Offenefalldateien> offene(std::in_place, arbeitsjahr);
        int n = std::max(fallanzahl, offene->satzanzahl());
        if (x >= n) {
            meldungzeigen("Der letzte Datensatz ist der leere Reservefall und kann nicht gelöscht werden.",
                          "Löschen nicht möglich");
            return;
        }
        if (x < 1) return;
        int ebene = arbeitsebene;
        std::vector<int> quelle;
        quelle.reserve(static_cast<size_t>(n));
        for (int k = 1; k <= n; ++k)
            if (k != x) quelle.push_back(k);
        // The blank spare at the end moves up into the last place: its name and personnel
        // number follow its new record number, as a spare made there would carry them, so the
        // next case made from it does not skip a number. A last record that holds anything is a
        // case, whatever it is called, and keeps its name.
        const bool reserve = n >= 2 && !satzhaeltfall(n, [&](int e, int m) { return offene->ebenendatei(e, m); });
        Nachbesserung reservenachziehen;
        reservenachziehen.nummer = static_cast<size_t>(n - 1);
        reservenachziehen.satz = [n, reserve](const Falldatei& d, std::span<std::byte> satz) {
            if (!d.monatoderjahr || d.satzlaenge != stammsatzlaenge || !reserve) return;
            const std::span<std::byte, stammsatzlaenge> roh(satz.data(), stammsatzlaenge);
            Stammsatz st = stammsatzdekodieren(roh);
            st.fallname = leerfallname(n - 1);
            st.personalnummer = std::to_string(1000000 + n - 1);
            st.fallnummertext = std::to_string(n - 1);
            const auto neu = stammsatzkodieren(st);
            std::copy(neu.begin(), neu.end(), roh.begin());
        };
        // The clerk stays with his case, one number up when it stood behind the deleted one; on the
        // deleted case itself he comes to the one that follows.
        const int faelle = std::max(1, n - 1);
        const std::string name = static_cast<size_t>(x) <= fallnamen.size() ? fallnamen[static_cast<size_t>(x - 1)] : std::string();
        const int fall = std::clamp(x < fallnummer ? fallnummer - 1 : fallnummer, 1, faelle);
        const Platzsatz platz = platzsatz(fall, ebene, faelle);
        const bool offen = arbeitsdateienbereit();
        bool vollstaendig = true;
        Umordnung weg = Umordnung::ganzedateien;
        try {
            weg = platzumordnen(quelle, n, reservenachziehen, platz, ebene, &*offene);
        } catch (const Vorgangfestgeschrieben&) {
            // A deletion whose journal is down is made, even where the records behind it are not
            // all moved yet: opening the files again below moves them, or the clerk is told that
            // the case is deleted and what failed after.
            vollstaendig = false;
        }
        fallanzahl = faelle;
        fallnummer = fall;
        Fallkopf[0] = static_cast<int16_t>(fall - 1);
        monatsnummer = Fallkopf[20] + 1;
        arbeitsebene = ebene;
        fallnummereingabe = std::clamp(x, 1, fallanzahl);
        // Written whole, the blank spare stands last under its new name, renamed with the move.
        reservesteht = vollstaendig && reserve;
        offene.reset();
        // The case is gone from the files, the clerk's place with it: a failure opening them again
        // changes nothing of that, and is told so.
        folgeschritt(
            [&] {
                // Written record by record with every working file open, their handles follow
                // the files' new length, as after an exchange: nothing is opened again. Moved up
                // in place, the pay tables, the texts and the other working files were not
                // touched: only the level's case files are opened again. Files replaced whole, a
                // move left unfinished or files that were not all open are all opened again.
                const bool anort = weg == Umordnung::satzweise || weg == Umordnung::umgezogen;
                if (!vollstaendig || !offen || !anort) arbeitsdateienoeffnen();
                else if (weg == Umordnung::umgezogen) falldateienwiederoeffnen();
                // The move the files were left with is completed by opening them: the list is
                // read as they hold it then.
                if (vollstaendig) namennachloeschung(x, n, reserve);
                else fallnamenladen();
            },
            loeschungerledigt(x, name));
    });
    return reservesteht;
}

namespace {

// Exchanges records a and b of every per-case file; the clerk stays with his case, at its new number.
void verschieben(int a, int b) {
    // Every per-case file held open for the exchange: its count, its plan, its journal and its writes
    // find the files known instead of making each known afresh.
    std::optional<Offenefalldateien> offenehalter(std::in_place, arbeitsjahr);
    Offenefalldateien& offene = *offenehalter;
    const int n = offene.satzanzahl();
    // Neither case may be the spare, the last record.
    if (a < 1 || b >= n) return;
    // The names follow the files in memory, should the list hold both (it is read whole otherwise).
    if (fallnamen.size() < static_cast<size_t>(b)) fallnamenladen();
    const int ebene = arbeitsebene;
    const int fall = fallnummer == a ? b : fallnummer == b ? a : fallnummer;
    auto quelle = gleichereihenfolge(n);
    std::swap(quelle[static_cast<size_t>(a - 1)], quelle[static_cast<size_t>(b - 1)]);
    const Platzsatz platz = platzsatz(fall, ebene, fallanzahl);
    const bool offen = arbeitsdateienbereit();
    const Umordnung weg = platzumordnen(quelle, 0, {}, platz, ebene, &offene);
    const bool anort = weg == Umordnung::satzweise || weg == Umordnung::umgezogen;
    std::swap(fallnamen[static_cast<size_t>(a - 1)], fallnamen[static_cast<size_t>(b - 1)]);
    arbeitsebene = ebene;
    fallnummer = fall;
    Fallkopf[0] = static_cast<int16_t>(fallnummer - 1);
    // The cases have changed places on disk. Written in place with every working file open, the
    // working files' handles still name them: nothing is opened again. Otherwise opening them again
    // only follows.
    offenehalter.reset();
    if (!anort || !offen) nachdemtausch(arbeitsdateienoeffnen);
}

}  // namespace

void fallnachobenverschieben(int r) {
    if (r <= 1) return;
    dateivorgang([r] { verschieben(r - 1, r); });
}

void fallnachuntenverschieben(int r) {
    if (r < 1 || r > fallanzahl - 1) return;
    dateivorgang([r] { verschieben(r, r + 1); });
}

void reservesichern() {
    // Files a failure left closed are no year to give a spare: their cases stay as they are.
    if (!arbeitsdateienbereit()) return;
    dateivorgang([] {
        int n = std::max(1, laengstemonatsdatei());
        fallanzahl = n;
        // The last record is the spare only while it holds nothing: a case typed into it under the
        // name it was given keeps its place and gets a spare behind it.
        if (!satzhaeltfall(arbeitsjahr, n)) return;
        fallanzahl = n + 1;
        fallanlegen();
        fallnamenladen();
    });
}

bool fallkopieren(int quelle, int ziel) {
    bool kopiert = false;
    fallvorgang([quelle, ziel, &kopiert] {
        fs::path ordner = benutzerpfad();
        auto n = static_cast<size_t>(fallnummer);
        auto pfad = [&](int ebene, int monat) { return dateisuchen(ordner, falldateiname(arbeitsjahr, ebene, monat)); };
        // Everything is read before anything is written: a missing source copies nothing.
        std::vector<std::vector<std::byte>> monate;
        for (int m = 1; m <= 13; ++m) {
            fs::path p = pfad(quelle, m);
            size_t laenge = m == 13 ? stammsatzlaenge : monatssatzlaenge;
            std::error_code ec;
            if (!fs::exists(p, ec) || fs::file_size(p, ec) < n * laenge) {
                meldungzeigen("Die Datei " + p.filename().string() + " enthält den Personalfall " + std::to_string(n) +
                                  " nicht. Es wurde nichts kopiert.",
                              "Kopieren nicht möglich");
                return;
            }
            monate.push_back(Satzdatei(p, laenge).lesen(n));
        }
        auto st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(monate[12].data(), stammsatzlaenge));
        for (int monat = 0; monat < 12; ++monat) {
            st.kvgrenzrestvon(ziel, monat) = st.kvgrenzrestvon(quelle, monat);
            st.rvgrenzrestvon(ziel, monat) = st.rvgrenzrestvon(quelle, monat);
        }
        for (auto* feld : {&st.vorarbeitsentgelt, &st.vorkvgrenzrest, &st.vorrvgrenzrest})
            (*feld)[static_cast<size_t>(ziel)] = (*feld)[static_cast<size_t>(quelle)];
        // What the clerk entered on the target level stays until the clerk agrees to replace it.
        // Each record of the case is read where its file holds it: a level whose files are not all
        // as long (a file cut short) still holds the clerk's months in the others, and a file the
        // start named as damaged was promised to stay as it is.
        std::vector<std::vector<std::byte>> zielsaetze(13);
        for (int m = 1; m <= 13; ++m) {
            fs::path p = pfad(ziel, m);
            if (alsbeschaedigtgemeldet(p)) {
                meldungzeigen("Die Datei " + p.string() + " von " + ebenenname(ziel) +
                                  " wurde beim Start als beschädigt oder unstimmig gemeldet und bleibt unverändert; bitte "
                                  "prüfen Sie sie oder laden Sie eine Sicherung zurück. Es wurde nichts kopiert.",
                              "Kopieren nicht möglich");
                return;
            }
            size_t laenge = m == 13 ? stammsatzlaenge : monatssatzlaenge;
            std::error_code ec;
            if (fs::exists(p, ec) && fs::file_size(p, ec) >= n * laenge) zielsaetze[static_cast<size_t>(m - 1)] = Satzdatei(p, laenge).lesen(n);
        }
        if (saetzehaltenfall(zielsaetze)) {
            // A blank case is no case: it is never copied over one that holds data.
            if (!saetzehaltenfall(monate)) {
                meldungzeigen("Der Personalfall " + std::to_string(n) + " ist in " + ebenenname(quelle) +
                                  " leer, in " + ebenenname(ziel) + " enthält er bereits Daten. Ein leerer Fall wird nicht "
                                  "über Daten kopiert; es wurde nichts kopiert.",
                              "Kopieren nicht möglich");
                return;
            }
            // The target's name, or the source's where the target's year file does not reach the case.
            const std::vector<std::byte>& stamm = zielsaetze[12].empty() ? monate[12] : zielsaetze[12];
            std::string name = trimmen(stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(stamm.data(), stammsatzlaenge)).fallname);
            if (name.empty()) name = leerfallname(static_cast<int>(n));
            if (meldungzeigen("Der Personalfall " + std::to_string(n) + " (" + name + ") enthält in " + ebenenname(ziel) +
                                  " bereits Daten. Sollen sie durch den Fall aus " + ebenenname(quelle) +
                                  " ersetzt werden?\rAlle Monate und die Stammdaten des Falles in " + ebenenname(ziel) +
                                  " werden dabei überschrieben.",
                              "Personalfall kopieren", Knoepfe::janein, Symbol::frage, Antwort::nein) != Antwort::ja)
                return;
        }
        // Thirteen records of one case: a crash between them must leave the target level as it was.
        satzvorgang([&] {
            for (int m = 1; m <= 12; ++m)
                Satzdatei(pfad(ziel, m), monatssatzlaenge).schreiben(n, monate[static_cast<size_t>(m - 1)]);
            Satzdatei(pfad(ziel, 13), stammsatzlaenge).schreiben(n, stammsatzkodieren(st));
        });
        kopiert = true;
    });
    return kopiert;
}

std::string ersetztefaelletext(int jahr, int ebene, const std::vector<int>& faelle) {
    return ersetztefaelletext(benutzerpfad(), jahr, ebene, faelle);
}

std::string ersetztefaelletext(const fs::path& ordner, int jahr, int ebene, const std::vector<int>& faelle) {
    if (faelle.empty()) return {};
    std::vector<std::pair<int, std::string>> benannt;
    for (int fall : faelle) benannt.emplace_back(fall, std::string());
    const fs::path jahrespfad = dateisuchen(ordner, falldateiname(jahr, ebene, 13));
    std::error_code ec;
    if (const auto groesse = fs::file_size(jahrespfad, ec); !ec) {
        Satzdatei datei;
        datei.lesendoeffnen(jahrespfad, stammsatzlaenge);
        std::array<std::byte, stammsatzlaenge> roh{};
        for (size_t i = 0; i < benannt.size() && i < genanntefaelle; ++i) {
            const int fall = benannt[i].first;
            if (fall < 1 || static_cast<uintmax_t>(fall) * stammsatzlaenge > groesse) continue;
            datei.lesen(static_cast<size_t>(fall), roh);
            benannt[i].second = trimmen(stammsatzdekodieren(roh).fallname);
        }
    }
    return (faelle.size() == 1 ? "Ersetzt wird der Personalfall " : "Ersetzt werden die Personalfälle ") + fallliste(benannt) +
           " des Jahres " + std::to_string(jahr) + ".";
}

std::string fallliste(const std::vector<std::pair<int, std::string>>& faelle) {
    // A long list would push the question off the screen: the first cases by name, the rest counted.
    const size_t namen = std::min(genanntefaelle, faelle.size());
    std::string liste;
    for (size_t i = 0; i < namen; ++i) {
        if (i > 0) liste += i + 1 == faelle.size() ? " und " : ", ";
        const std::string& name = faelle[i].second;
        liste += "Nr. " + std::to_string(faelle[i].first) + (name.empty() ? std::string() : " „" + name + "“");
    }
    if (faelle.size() > genanntefaelle) liste += " und " + std::to_string(faelle.size() - genanntefaelle) + " weitere";
    return liste;
}

bool leerenfallabweisen(int jahr, int fall) {
    if (leereueberfaellen(jahr, jahr + 1, fall, fall).empty()) return false;
    meldungzeigen("Der Personalfall " + std::to_string(fall) + " des Jahres " + std::to_string(jahr) +
                      " ist leer, der Personalfall " + std::to_string(fall) + " des Jahres " + std::to_string(jahr + 1) +
                      " enthält bereits Daten. Ein leerer Fall wird nicht über Daten übertragen; es wurde nichts übertragen.",
                  "Von " + std::to_string(jahr) + " nach " + std::to_string(jahr + 1));
    return true;
}

void infonachplankopieren() { fallkopieren(ebeneinfo, ebeneplan); }
void plannachrealkopieren() { fallkopieren(ebeneplan, ebenereal); }
void plannachinfokopieren() { fallkopieren(ebeneplan, ebeneinfo); }
void realnachplankopieren() { fallkopieren(ebenereal, ebeneplan); }
void infonachrealkopieren() { fallkopieren(ebeneinfo, ebenereal); }
void realnachinfokopieren() { fallkopieren(ebenereal, ebeneinfo); }

void personaldatenloeschen() {
    seitencode = 22;
    int jahr = arbeitsjahr;
    auto antwort = meldungzeigen("Warnung! Bei Auswahl von  O K  werden   a l l e  bisher für  " + std::to_string(jahr) +
                                     "  eingegebenen Namen und die dazu gehörenden Personaldaten einschließlich der "
                                     "Kostenstellen gelöscht. Änderungen in den Tarifdateien und der Textdatei bleiben erhalten.",
                                 "Personaldaten löschen?", Knoepfe::okabbrechen, Symbol::kritisch, Antwort::abbrechen);
    if (antwort != Antwort::ok) {
        // The working files of the loaded year are still open; the year returns to it.
        arbeitsjahr = geladenesjahr;
        return;
    }
    bool fertig = dateivorgang([jahr] {
        alledateienschliessen();
        fs::path ordner = benutzerpfad();
        journalabschliessen(ordner);
        for (int ebene = 0; ebene <= 2; ++ebene) {
            if (!nichtleer(dateisuchen(ordner, falldateiname(jahr, ebene, 1)))) continue;
            for (int m = 1; m <= 13; ++m) {
                fs::path p = dateisuchen(ordner, falldateiname(jahr, ebene, m));
                if (fs::exists(p)) dateiloeschen(p);
            }
        }
        if (jahr == 2009) {
            fs::path besueg = dateisuchen(ordner, "BesÜG.ttt");
            if (nichtleer(besueg)) dateiloeschen(besueg);
        }
        // The template case stays: it is the folder's own default for every year.
        for (const Falldatei& d : jahresbegleitdateien(jahr))
            if (nichtleer(d.pfad)) dateiloeschen(d.pfad);
    });
    if (jahr == geladenesjahr && fertig) {
        dateivorgang([] {
            arbeitsdateienoeffnen();
            fallanzahl = 1;
            fallnummer = 1;
            fallnummereingabe = 1;
            Fallkopf[20] = 0;
            monatsnummer = 1;
            fallanlegen();
            einstellungenspeichern();
            fallnamenladen();
            dienstaufrufen(speicherdienste.monatwaehlen);
            dienstaufrufen(speicherdienste.monatneuberechnen);
            dienstaufrufen(speicherdienste.folgemonateberechnen);
        });
        return;
    }
    arbeitsjahr = geladenesjahr;
    dateivorgang([] { arbeitsdateienoeffnen(); });
}

}  // namespace soldara
