#include "storage/fallverwaltung.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

#include "calc/dienste.h"
#include "calc/fallstand.h"
#include "calc/fortschreibung.h"
#include "calc/jahressumme.h"
#include "calc/kvcode.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/stufenaufstieg.h"
#include "calc/tarifwerte.h"
#include "calc/wertebereich.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/satzzwischenspeicher.h"
#include "common/stammsatz.h"
#include "common/wortweise.h"
#include "storage/einstellungen.h"
#include "storage/ersetzungsjournal.h"
#include "storage/fallbelegung.h"
#include "storage/falldateien.h"
#include "storage/jahresvorgaben.h"
#include "storage/meldung.h"
#include "storage/satzjournal.h"
#include "storage/speicherdienste.h"
#include "storage/vorjahresmonate.h"

namespace soldara {

int fallnummereingabe = 0;
std::vector<int> kostenstellenfaelle;

void fallverwaltungzuruecksetzen() {
    fallnummereingabe = 0;
    kostenstellenfaelle.clear();
}

namespace {

// Highest option index of each row a loaded month may hold; a larger one is reset to 0 and
// reported. Rows 0, 32 and 49 have no limit here.
struct Grenze {
    int element;
    int hoechstwert;
};
constexpr Grenze auswahlgrenzen[] = {
    {1, 5},    {2, 17},   {3, 22},   {4, 38},   {5, 26},   {6, 70},   {7, 22},   {8, 18},   {9, 7},
    {10, 7},   {11, 13},  {12, 107}, {13, 107}, {14, 107}, {15, 3},   {16, 1},   {17, 7},   {18, 8},
    {19, 9},   {20, 12},  {21, 3},   {22, 7},   {23, 7},   {24, 15},  {25, 39},  {26, 6},   {27, 121},
    {28, 6},   {29, 3},   {30, 1},   {31, 9},   {33, 54},  {34, 12},  {35, 3},   {36, 8},   {37, 129},
    {38, 8},   {39, 13},  {40, 6},   {41, 403}, {42, 45},  {43, 45},  {44, 45},  {45, 1},   {46, 35},
    {47, 15},  {48, 40},  {50, 12},  {51, 22},  {52, 12},  {53, 62},
};
// The same by element, no limit as the largest value (row 0 too): every load checks every element in a row.
constexpr auto hoechstwerte = [] {
    std::array<int16_t, 54> h{};
    h.fill(std::numeric_limits<int16_t>::max());
    for (const Grenze& g : auswahlgrenzen) h[static_cast<size_t>(g.element)] = static_cast<int16_t>(g.hoechstwert);
    return h;
}();

// std::byte arrays compare byte by byte otherwise.
template <size_t N>
bool gleichebytes(const std::array<std::byte, N>& a, const std::array<std::byte, N>& b) {
    return std::memcmp(a.data(), b.data(), N) == 0;
}

int32_t alsint32(int64_t wert) {
    return static_cast<int32_t>(std::clamp<int64_t>(wert, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

Monatssatz monatlesen(const Satzdatei& datei, int nummer) {
    std::array<std::byte, monatssatzlaenge> roh;
    datei.lesen(static_cast<size_t>(nummer), roh);
    return monatssatzdekodieren(roh);
}

Satzzwischenspeicher<Stammsatz, 16> gelesenestaemme;

void gehaltenenstammschreiben();

// Valid until the next read or write of a master record.
const Stammsatz& stammlesen(const Satzdatei& datei, int nummer) {
    gehaltenenstammschreiben();
    return gelesenestaemme.holen(datei, static_cast<size_t>(nummer), [&] {
        std::array<std::byte, stammsatzlaenge> roh;
        datei.lesen(static_cast<size_t>(nummer), roh);
        return stammsatzdekodieren(roh);
    });
}

// Records of the following cases, read together with the one asked for: recalculating all cases
// or printing a batch loads case 1, 2, 3, ... in turn, so one read serves a block of cases instead
// of one read each. A block is used only while its file's stand is the one it was read at; the
// program's own write of a record carries the block along (`geschrieben`).
template <size_t Laenge, size_t Saetze>
struct Satzblock {
    const Satzdatei* datei = nullptr;
    Satzstand stand{};
    size_t von = 0;  // first record of the block, from 1
    std::vector<std::byte> roh;
    bool enthaelt(size_t nummer) const { return nummer >= von && nummer - von < roh.size() / Laenge; }
    std::span<const std::byte, Laenge> satz(size_t nummer) const {
        return std::span<const std::byte, Laenge>(roh.data() + (nummer - von) * Laenge, Laenge);
    }
    // Record `nummer` (from 1) of the open file `d`, read with the records after it unless the block
    // holds it at the file's stand.
    std::span<const std::byte, Laenge> lesen(const Satzdatei& d, size_t nummer) {
        d.abgleichen();
        if (datei != &d || stand != d.stand() || !enthaelt(nummer)) {
            datei = nullptr;
            roh.resize(Saetze * Laenge);
            d.bereichlesen(nummer, roh);
            von = nummer;
            stand = d.stand();
            datei = &d;
        }
        return satz(nummer);
    }
    // Record `nummer` just written to `d`, `vorher` the file's stand before the write: a block read
    // at that stand holds the file's bytes again once the record is put into it.
    void geschrieben(const Satzdatei& d, size_t nummer, std::span<const std::byte, Laenge> neu, Satzstand vorher) {
        if (datei != &d || stand != vorher) {
            datei = nullptr;
            return;
        }
        if (enthaelt(nummer)) std::ranges::copy(neu, roh.begin() + static_cast<ptrdiff_t>((nummer - von) * Laenge));
        stand = d.stand();
    }
};
using Monatsblock = Satzblock<monatssatzlaenge, 64>;
std::array<Monatsblock, 12> monatsbloecke;

void monatimblocklesen(size_t m, int nummer, Monatssatz& ziel) {
    const Satzdatei& datei = monatsdateien[m];
    if (!datei.offen() || nummer < 1) {
        ziel = monatlesen(datei, nummer);  // which reports the fault
        return;
    }
    monatssatzdekodieren(monatsbloecke[m].lesen(datei, static_cast<size_t>(nummer)), ziel);
}

// The loaded case's month records as last read, one per month file. A carry-forward reads the
// earlier months of the case for every month it computes; while a file's stand is the one a
// record was read at, the disk still holds exactly those bytes and the decoded record is reused.
// The bytes themselves are kept too: a save that would write them again is left out.
struct Gelesenermonat {
    const Satzdatei* datei = nullptr;
    int nummer = 0;
    Satzstand stand{};
    Monatssatz satz{};
    std::array<std::byte, monatssatzlaenge> roh{};
    // What the calculation reads of the month as another month, built once from `satz`.
    bool auszuggebildet = false;
    Monatsauszug auszug{};
    uint64_t marke = 0;  // new with every record taken in, never 0
};
std::array<Gelesenermonat, 12> gelesenemonate;
uint64_t letztemonatsmarke = 0;

const Monatssatz& monatderdatei(size_t m, int nummer) {
    const Satzdatei& datei = monatsdateien[m];
    Gelesenermonat& g = gelesenemonate[m];
    datei.abgleichen();
    if (g.datei != &datei || g.nummer != nummer || g.stand != datei.stand() || !datei.offen()) {
        g.datei = nullptr;
        g.auszuggebildet = false;
        monatimblocklesen(m, nummer, g.satz);
        const Monatsblock& b = monatsbloecke[m];
        if (b.datei != &datei || b.stand != datei.stand() || !b.enthaelt(static_cast<size_t>(nummer))) return g.satz;
        std::ranges::copy(b.satz(static_cast<size_t>(nummer)), g.roh.begin());
        g.marke = ++letztemonatsmarke;
        g.datei = &datei;
        g.nummer = nummer;
        g.stand = datei.stand();
    }
    return g.satz;
}

// A month record just written, `vorher` the file's stand before the write: the next reader of the
// month takes it as decoding the bytes written gives it, exactly what reading them back would
// give, without the read; a block read at `vorher` holds the file's bytes again once the written
// record is put into it. Every later write to the file moves its stand past the ones kept here.
void monatgeschrieben(size_t m, int nummer, std::span<const std::byte, monatssatzlaenge> roh, Satzstand vorher) {
    const Satzdatei& datei = monatsdateien[m];
    monatsbloecke[m].geschrieben(datei, static_cast<size_t>(nummer), roh, vorher);
    Gelesenermonat& g = gelesenemonate[m];
    g.datei = nullptr;
    g.auszuggebildet = false;
    monatssatzdekodieren(roh, g.satz);
    std::ranges::copy(roh, g.roh.begin());
    g.marke = ++letztemonatsmarke;
    g.datei = &datei;
    g.nummer = nummer;
    g.stand = datei.stand();
}

// The master record of the loaded case as the file holds it, last written or read: `satz` is
// exactly what decoding `roh` gives, so a load copies it instead of reading and decoding again, and
// a save whose encoding gives `roh` again (every month saves the master record, mostly unchanged)
// writes nothing. While the texts of `roh` are plain ASCII, the save finds that by comparing the
// fields with `roh` in place; otherwise, once `satz` is known to encode to `roh`, by comparing the
// fields with `satz`. Either spares the encoding.
struct Geschriebenerstamm {
    bool gueltig = false;  // `roh` is record `nummer` of the year file at `stand`
    int nummer = 0;
    Satzstand stand{};
    std::array<std::byte, stammsatzlaenge> roh{};
    bool rohascii = false;
    bool satzgleich = false;  // `satz` encodes to `roh`
    Stammsatz satz{};
    bool aktuell() const { return gueltig && nummer == fallnummer && stand == jahresdatei.stand() && jahresdatei.offen(); }
};
Geschriebenerstamm geschriebenerstamm;

// Left by a save whose master record in memory was then exactly the one a load would give. Within
// an operation on working versions nothing but the next load runs in between, so that load keeps
// the buffer as it is; any other write to the year file gives it a new stand, and the check build
// compares what was kept.
struct Stammunveraendert {
    const Ersetzungsjournal* vorgang = nullptr;
    int nummer = 0;
    Satzstand stand{};
};
Stammunveraendert stammunveraendert;

void stammunveraendertmerken() {
    const Ersetzungsjournal* vorgang = offenesarbeitsjournal();
    stammunveraendert = vorgang ? Stammunveraendert{vorgang, fallnummer, jahresdatei.stand()} : Stammunveraendert{};
}

// The master records are read in blocks as the month records are: a batch loads case 1, 2, 3, ...
Satzblock<stammsatzlaenge, 32> stammblock;

const Stammsatz& fallstammlesen() {
    Geschriebenerstamm& g = geschriebenerstamm;
    jahresdatei.abgleichen();
    if (g.aktuell()) return g.satz;
    g.gueltig = false;
    if (jahresdatei.offen() && fallnummer >= 1) std::ranges::copy(stammblock.lesen(jahresdatei, static_cast<size_t>(fallnummer)), g.roh.begin());
    else jahresdatei.lesen(static_cast<size_t>(fallnummer), g.roh);  // which reports the fault
    stammsatzdekodieren(g.roh, g.satz);
    g.rohascii = g.satzgleich = stammsatzverlustfrei(g.roh);
    assert(!g.satzgleich || gleichebytes(stammsatzkodieren(g.satz), g.roh));
    g.nummer = fallnummer;
    g.stand = jahresdatei.stand();
    g.gueltig = true;
    return g.satz;
}

// The master record of the loaded case into the shared buffer, unless the buffer still holds it.
void fallstammladen() {
    const Stammunveraendert merk = std::exchange(stammunveraendert, Stammunveraendert{});
    const Stammsatz& satz = fallstammlesen();
    const bool unveraendert = merk.vorgang != nullptr && merk.vorgang == offenesarbeitsjournal() &&
                              merk.nummer == fallnummer && merk.stand == jahresdatei.stand() && geschriebenerstamm.aktuell();
    assert(!unveraendert || stammsatz == satz);
    if (!unveraendert) stammsatz = satz;
}

// The master fields the calculation works on live in its own `stammwerte` while a month is loaded.
// Two of them the calculation takes in another form than the record holds (the date trimmed, an
// empty mark as a blank); giving them back, a field whose working value still means what the record
// holds is left as it is, so that an unchanged month leaves the record exactly as it was loaded.
std::string_view alsnovembermarke(const std::string& feld) { return feld.empty() ? std::string_view(" ") : std::string_view(feld); }
// The date as `trimmen` gives it, without building a string.
std::string_view alsaltstufendatum(std::string_view datum) {
    while (!datum.empty() && (datum.front() == ' ' || datum.front() == '\0')) datum.remove_prefix(1);
    while (!datum.empty() && (datum.back() == ' ' || datum.back() == '\0')) datum.remove_suffix(1);
    return datum;
}

// The short texts given back twice a month (codes, marks, dates) are compared in two overlapping
// words each, inside their own bytes, instead of by a library call.
inline bool textgleich(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    if (n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
    return wortweisegleich(a.data(), b.data(), n);
}

// Runs twice a month, the texts nearly always unchanged: compared first, which is cheaper than
// std::string's assignment.
inline void textuebernehmen(std::string& ziel, std::string_view quelle) {
    if (!textgleich(ziel, quelle)) ziel.assign(quelle);
}

void stammwerteuebernehmen() {
    Stammwerte& w = stammwerte;
    const Stammsatz& st = stammsatz;
    for (size_t i = 0; i < w.septemberbasis.size(); ++i) w.septemberbasis[i] = st.septemberbasis[i];
    textuebernehmen(w.novembermarke, alsnovembermarke(st.novembermarke));
    w.atzaltvereinbarung = st.atzaltvereinbarung;
    w.zusatzumlagegezahlt = st.zusatzumlagegezahlt;
    w.ausgangsbetrag8 = st.ausgangsbetrag8;
    w.ausgangsbetrag9 = st.ausgangsbetrag9;
    w.altstufe = st.altstufe;
    textuebernehmen(w.altstufendatum, alsaltstufendatum(st.altstufendatum));
    textuebernehmen(w.zeilentext14, st.beschriftungen[2]);
    w.stammsatzmerker = st.stammsatzmerker;
    w.stammzeilenbetraege = {};
    for (size_t k = 0; k < 7; ++k) w.stammzeilenbetraege[8 + k] = st.stammzeilenbetraege[k];
    w.besitzstandsbetrag = st.stammzeilenbetraege[3];
    for (size_t k = 0; k < sonderregelcodes.size(); ++k) textuebernehmen(sonderregelcodes[k], st.sonderregelcodes[k]);
}

void stammwertezurueckschreiben() {
    const Stammwerte& w = stammwerte;
    Stammsatz& st = stammsatz;
    for (size_t i = 0; i < w.septemberbasis.size(); ++i) st.septemberbasis[i] = w.septemberbasis[i];
    if (!textgleich(alsnovembermarke(st.novembermarke), w.novembermarke)) st.novembermarke = w.novembermarke;
    st.atzaltvereinbarung = w.atzaltvereinbarung;
    st.zusatzumlagegezahlt = w.zusatzumlagegezahlt;
    st.ausgangsbetrag8 = w.ausgangsbetrag8;
    st.ausgangsbetrag9 = w.ausgangsbetrag9;
    st.altstufe = w.altstufe;
    if (!textgleich(alsaltstufendatum(st.altstufendatum), w.altstufendatum)) st.altstufendatum = w.altstufendatum;
    textuebernehmen(st.beschriftungen[2], w.zeilentext14);
    st.stammsatzmerker = w.stammsatzmerker;
    for (size_t k = 0; k < 7; ++k) st.stammzeilenbetraege[k] = w.stammzeilenbetraege[8 + k];
    // Line 11's amount is also the protected holding; a change made under that name wins.
    if (w.besitzstandsbetrag != w.stammzeilenbetraege[11]) st.stammzeilenbetraege[3] = w.besitzstandsbetrag;
    for (size_t k = 0; k < sonderregelcodes.size(); ++k) textuebernehmen(st.sonderregelcodes[k], sonderregelcodes[k]);
}

void stammsatzschreiben() {
    arbeitsdateienverlangen();
    Geschriebenerstamm& g = geschriebenerstamm;
    stammunveraendert = Stammunveraendert{};
    jahresdatei.abgleichen();
    const bool aktuell = g.aktuell();
    if (aktuell && (g.rohascii ? stammsatzwiekodiert(stammsatz, g.roh) : g.satzgleich && g.satz == stammsatz)) {
        assert(g.satz == stammsatz);
        return stammunveraendertmerken();
    }
    std::array<std::byte, stammsatzlaenge> roh;
    // Texts all plain at full width come back from the bytes exactly.
    const bool verlustfrei = stammsatzkodieren(stammsatz, roh);
    if (aktuell && gleichebytes(roh, g.roh)) {
        // The same bytes, nothing to write. The buffer is what a load would give (the kept record,
        // decoded from these bytes) unless it holds another form of them, a text of another width.
        assert(!verlustfrei || g.satz == stammsatz);
        if (verlustfrei || g.satz == stammsatz) {
            g.satzgleich = true;
            stammunveraendertmerken();
        }
        return;
    }
    g.gueltig = false;
    const Satzstand vorher = jahresdatei.stand();
    jahresdatei.schreiben(static_cast<size_t>(fallnummer), roh);
    stammblock.geschrieben(jahresdatei, static_cast<size_t>(fallnummer), roh, vorher);
    g.roh = roh;
    g.rohascii = verlustfrei;
    g.nummer = fallnummer;
    g.stand = jahresdatei.stand();
    stammsatzalsgelesen(g.satz, stammsatz, roh);
    g.satzgleich = g.gueltig = true;
    // Decoding evens out only what encoding already did.
    assert(gleichebytes(stammsatzkodieren(g.satz), roh));
}

// A save under a Stammsatzhalt leaves the master record of case `fall` to the hold's end.
struct Gehaltenerstamm {
    bool halt = false;
    bool ausstehend = false;
    int fall = 0;
};
Gehaltenerstamm gehaltenerstamm;

void gehaltenenstammschreiben() {
    Gehaltenerstamm& h = gehaltenerstamm;
    if (!h.ausstehend) return;
    h.ausstehend = false;
    const int fall = std::exchange(fallnummer, h.fall);
    try {
        stammsatzschreiben();
    } catch (...) {
        fallnummer = fall;
        throw;
    }
    fallnummer = fall;
}

void stammsatzsichern() {
    stammwertezurueckschreiben();
    if (gehaltenerstamm.halt) {
        gehaltenerstamm.fall = fallnummer;
        gehaltenerstamm.ausstehend = true;
    } else {
        stammsatzschreiben();
    }
    Stammsatzaufschub::geschrieben();
}

// Stored dates may use "/" (another locale) and never-finished input "_".
std::string datumnormalisieren(std::string datum) {
    if (datum.size() >= 6 && datum[2] == '/') {
        datum[2] = '.';
        datum[5] = '.';
    }
    if (datum.find('_') != std::string::npos) return std::string();
    return trimmen(datum);
}

void auszugbilden(const Monatssatz& s, Monatsauszug& a) {
    for (size_t k = 1; k <= 50; ++k) a.fallkopf[k] = s.fallkopf[k - 1];
    a.fallkopf[52] = static_cast<int16_t>(s.zeilen[55]);
    a.fallkopf[55] = s.stufenverlauf;
    for (size_t z = 0; z <= 53; ++z) a.rechenspalte[z] = s.zeilen[z];
    for (size_t i = 0; i < 4; ++i) a.rechenspalte[57 + i] = s.arbeitgeberblock[35 + i];
    a.teilzeitbetraege = s.teilzeitbetraege;
    a.monatsbetraege = s.monatsbetraege;
    a.sonderzahlungsmerker = s.sonderzahlungsmerker;
    a.steuermerker = s.steuermerker;
    a.svmerker = s.svmerker;
    for (size_t i = 0; i < a.arbeitgeberanteile.size(); ++i) a.arbeitgeberanteile[i] = s.arbeitgeberblock[i];
    a.arbeitgeberblock = s.arbeitgeberblock;
    a.pauschalsteuern = s.pauschalsteuern;
    std::array<bool, 3> skaliert{};
    eingabenauslesen(s, a.eingabespalte, skaliert);
    a.datumsfeld = datumnormalisieren(s.datumsfeld);
    a.getipptekasse = getipptekassevon(s);
}

// The one-time payment's annual method reads every earlier month at each month: the extract is
// kept with the record read, for as long as that record is.
Monatsauszug auszuglesen(int monat) {
    if (monat < 1 || monat > 12 || fallnummer < 1) return {};
    const auto m = static_cast<size_t>(monat - 1);
    const Monatssatz& s = monatderdatei(m, fallnummer);
    Gelesenermonat& g = gelesenemonate[m];
    if (g.datei == nullptr) {
        Monatsauszug a;
        auszugbilden(s, a);
        return a;
    }
    if (!g.auszuggebildet) {
        g.auszug = Monatsauszug{};
        auszugbilden(s, g.auszug);
        g.auszuggebildet = true;
    }
    return g.auszug;
}

// The mark of the month as last read or written, while the file still holds it; 0 otherwise.
uint64_t monatsmarke(int monat) {
    if (monat < 1 || monat > 12 || fallnummer < 1) return 0;
    const auto m = static_cast<size_t>(monat - 1);
    const Satzdatei& datei = monatsdateien[m];
    const Gelesenermonat& g = gelesenemonate[m];
    datei.abgleichen();
    const bool aktuell = g.datei == &datei && g.nummer == fallnummer && g.stand == datei.stand() && datei.offen();
    return aktuell ? g.marke : 0;
}

void vorlagefallschreiben();
void vorlagesatzanhaengen();
void vorlagefaelleanlegen(const std::function<void()>& schreiben);
void fallmonatausdateien();

}  // namespace

std::string leerfallname(int nummer) { return "Personalfall " + std::to_string(nummer); }

std::string fallnamelesen(int fall) { return trimmen(stammlesen(jahresdatei, fall).fallname); }

void nichtstun() {}

void fallmonatladen() {
    // Files that did not all open would give an empty month (or none, and a new case in its place).
    arbeitsdateienoffenverlangen();
    // After a tidying that failed, memory holds nothing to keep: a master record held back is the
    // one before, and the load below takes the case from the files.
    const bool verworfen = arbeitsstandverworfen();
    if (verworfen) {
        gehaltenerstamm.ausstehend = false;
        arbeitsstandgeladen();
    }
    try {
        fallmonatausdateien();
    } catch (...) {
        if (verworfen) arbeitsstandverwerfen();
        throw;
    }
}

namespace {

void fallmonatausdateien() {
    // What the disk holds of the master record is read below.
    gehaltenenstammschreiben();
    // Another program may have changed the files since this one last read them; not within an
    // operation on working versions, which no other program sees.
    if (!offenesarbeitsjournal()) dateienneupruefen();
    // Nothing of the case computed before may reach this one.
    fallstandzuruecksetzen();
    if (monatsnummer < 1 || monatsnummer > 12) monatsnummer = 1;
    if (fallnummer < 1) fallnummer = 1;
    // No case at all: the first month file that holds a record ends the search.
    if (std::ranges::none_of(monatsdateien, [](const Satzdatei& d) { return d.satzanzahl() > 0; })) {
        fallanzahl = 1;
        fallnummer = 1;
        fallanlegen();
    }
    if (jahresdatei.satzanzahl() == 0) {
        auto vorlage = vorlagestammdatei.lesen(1);
        jahresdatei.schreiben(static_cast<size_t>(fallnummer), vorlage);
    }
    monatssatz = monatderdatei(static_cast<size_t>(monatsnummer - 1), fallnummer);
    const Monatssatz& s = monatssatz;

    for (int k = 1; k <= 47; ++k) {
        int wert = std::abs(int{s.fallkopf[static_cast<size_t>(k - 1)]});
        Fallkopf[static_cast<size_t>(k)] = static_cast<int16_t>(wert > std::numeric_limits<int16_t>::max() ? 0 : wert);
    }
    // Nearly always every index is in its list: one pass without branches finds out.
    int ueberschritten = 0;
    for (size_t k = 0; k < hoechstwerte.size(); ++k) ueberschritten |= Fallkopf[k] > hoechstwerte[k] ? 1 : 0;
    int hoechstesrueckgesetzt = 0;
    for (size_t k = 1; ueberschritten && k < hoechstwerte.size(); ++k) {
        if (Fallkopf[k] > hoechstwerte[k]) {
            Fallkopf[k] = 0;
            hoechstesrueckgesetzt = static_cast<int>(k);
        }
    }
    if (hoechstesrueckgesetzt > 0)
        meldungzeigen("Es wurden Einstellungen verändert, um einen Programmabsturz zu vermeiden",
                      "Achtung (" + std::to_string(50 + hoechstesrueckgesetzt) + ")");
    Fallkopf[52] = static_cast<int16_t>((s.zeilen[55] >= 0 && s.zeilen[55] <= 11) ? s.zeilen[55] : 0);
    Fallkopf[55] = static_cast<int16_t>((s.stufenverlauf >= 0 && s.stufenverlauf <= 5) ? s.stufenverlauf : 0);
    if (Fallkopf[3] > 10) Fallkopf[3] = 0;
    if (Fallkopf[48] < 0) Fallkopf[48] = 0;
    ostschalterableiten();
    Fallkopf[20] = static_cast<int16_t>(monatsnummer - 1);

    for (size_t z = 0; z <= 53; ++z) Rechenspalte[z] = s.zeilen[z];
    // Lines 7 to 9 that a multiplier or the factor scaled come back as the clerk entered them.
    eingabenauslesen(s, Eingabespalte, eingabeskaliert);
    if (Rechenspalte[46] > 10000) Rechenspalte[46] = Eingabespalte[46] = 10000;
    if (Rechenspalte[51] < 1000) Rechenspalte[51] = 10000;
    if (Rechenspalte[52] > 1000000) Rechenspalte[52] = 0;
    if (Rechenspalte[53] > 1000) Rechenspalte[53] = 0;
    tabellenfaktor = Rechenspalte[51] / 10000.0;
    if (Fallkopf[22] == 2 || Fallkopf[22] == 3 || Fallkopf[22] == 7)
        atzteilzeitprozent = static_cast<int32_t>(rundengerade(Festkomma::ausganzzahl(Rechenspalte[3]) / 100000));
    if (Rechenspalte[25] < 0) Rechenspalte[25] = 0;

    for (size_t i = 0; i <= 34; ++i)
        if (i <= 6 || i >= 20) arbeitgeberanteile[i] = s.arbeitgeberblock[i];
    for (size_t i = 7; i <= 19; ++i) arbeitgeberanteile[i] = s.arbeitgeberblock[i];
    einheitlichepauschsteuer = einheitlichepauschsteuervon(s);
    for (size_t i = 0; i < 4; ++i) Rechenspalte[57 + i] = s.arbeitgeberblock[35 + i];
    Eingabespalte[58] = Rechenspalte[58];
    Eingabespalte[59] = Rechenspalte[59];
    for (size_t i = 0; i < 13; ++i) {
        teilzeitbetraege[i] = Festkomma::ausganzzahl(s.teilzeitbetraege[i]);
        monatsbetraege[i] = Festkomma::ausganzzahl(s.monatsbetraege[i]);
    }
    steuermerker = s.steuermerker;
    svmerker = s.svmerker;
    zvkmerker = s.zvkmerker;
    sonderzahlungsmerker = s.sonderzahlungsmerker;
    teilzeitmerker = s.teilzeitmerker;
    atzmerker = s.atzmerker;
    leistungsmerker = s.leistungsmerker;
    if (leistungsmerker[1] > 1) leistungsmerker[1] = 0;
    datumsfeld = datumnormalisieren(s.datumsfeld);
    tageskuerzung = s.tageskuerzung;
    soldatenmerker = s.soldatenmerker;
    zvkanteilsteuerfrei = s.zvkanteilsteuerfrei != 0 ? -1 : 0;
    getipptekasse = getipptekassevon(s);
    // The counting-children code belongs to the case's month like its options: kept from the case
    // shown before, it would pay that case's children and be saved into this case's months.
    zaehlkinderkennung = s.kinderkennung;

    fallstammladen();
    if (stammsatz.rentenbeginnjahr < 2005) stammsatz.rentenbeginnjahr = 2005;
    if (stammsatz.besitzstandsbetrag() > 200000) {
        stammsatz.besitzstandsbetrag() = 0;
        stammsatzschreiben();
    }
    stammwerteuebernehmen();
    fallmonatabgleichen();
}

}  // namespace

void fallmonatpacken() {
    if (Fallkopf[20] > 11 || Fallkopf[20] < 0) return;
    arbeitsdateienverlangen();
    // Computed from a damaged pay table: the stored month keeps what a sound one gave.
    if (tariftabellebeschaedigt) return;
    // The fields the record keeps come from the disk as it is now, not as this program last saw it.
    if (!offenesarbeitsjournal()) dateienneupruefen();
    // Within a month computation its steps left the master record to this save: it goes to the
    // disk once, ahead of the month record as when the steps wrote it. A save on its own writes
    // it after the month record.
    const bool stammzuerst = Stammsatzaufschub::aktiv();
    if (stammzuerst) stammsatzsichern();
    Monatssatz& s = monatssatz;
    for (size_t k = 1; k <= 50; ++k) s.fallkopf[k - 1] = Fallkopf[k];
    for (size_t z = 0; z <= 53; ++z) s.zeilen[z] = Rechenspalte[z];
    // Lines 54 to 56 hold whole euros that are stored only inside lines 33, 35 and 36.
    s.zeilen[33] = alsint32(int64_t{Rechenspalte[33]} + 100 * int64_t{Rechenspalte[54]});
    s.zeilen[35] = alsint32(int64_t{Rechenspalte[35]} + 100 * int64_t{Rechenspalte[55]});
    s.zeilen[36] = alsint32(int64_t{Rechenspalte[36]} + 100 * int64_t{Rechenspalte[56]});
    s.zeilen[55] = Fallkopf[52];
    for (size_t i = 0; i < 13; ++i) {
        s.teilzeitbetraege[i] = alsint32(rundengerade(teilzeitbetraege[i]));
        s.monatsbetraege[i] = alsint32(rundengerade(monatsbetraege[i]));
        s.arbeitgeberblock[7 + i] = s.monatsbetraege[i];
    }
    // Elements 7 to 19 hold the month amounts set above.
    for (size_t i = 0; i <= 6; ++i) s.arbeitgeberblock[i] = arbeitgeberanteile[i];
    for (size_t i = 20; i <= 34; ++i) s.arbeitgeberblock[i] = arbeitgeberanteile[i];
    for (size_t i = 0; i < 4; ++i) s.arbeitgeberblock[35 + i] = Rechenspalte[57 + i];
    // Line element 54, employer elements 39 to 50 and the closing text belong to no working value:
    // the record keeps its own bytes there, whichever record the buffer read last.
    const Monatssatz& gespeichert = monatderdatei(static_cast<size_t>(Fallkopf[20]), fallnummer);
    s.zeilen[54] = gespeichert.zeilen[54];
    for (size_t i = 39; i < s.arbeitgeberblock.size(); ++i) s.arbeitgeberblock[i] = gespeichert.arbeitgeberblock[i];
    // The uniform 2 % apart from the other flat taxes: a record that never held one keeps its bytes.
    if (einheitlichepauschsteuer != 0 ||
        gespeichert.arbeitgeberblock[einheitlichepauschsteuermarke] == einheitlichepauschsteuerkennung) {
        s.arbeitgeberblock[einheitlichepauschsteuerfeld] = einheitlichepauschsteuer;
        s.arbeitgeberblock[einheitlichepauschsteuermarke] = einheitlichepauschsteuerkennung;
    }
    s.reserve = gespeichert.reserve;
    getipptekasseeinpacken(s, gespeichert);
    eingabeneinpacken(s, gespeichert, Eingabespalte, Rechenspalte, eingabeskaliert);
    s.steuermerker = steuermerker;
    s.svmerker = svmerker;
    s.zvkmerker = zvkmerker;
    s.sonderzahlungsmerker = sonderzahlungsmerker;
    s.teilzeitmerker = teilzeitmerker;
    s.atzmerker = atzmerker;
    s.leistungsmerker = leistungsmerker;
    s.datumsfeld = datumsfeld;
    s.tageskuerzung = tageskuerzung;
    s.stufenverlauf = Fallkopf[55];
    s.pauschalsteuern = arbeitnehmerpauschalsteuern;
    s.kinderkennung = zaehlkinderkennung;
    s.soldatenmerker = soldatenmerker;
    s.zvkanteilsteuerfrei = zvkanteilsteuerfrei;
    monatsnummer = Fallkopf[20] + 1;
    const size_t m = static_cast<size_t>(monatsnummer - 1);
    const auto roh = monatssatzkodieren(s);
    // The record was compared with the disk above, in this round: the same bytes need no write.
    const Gelesenermonat& g = gelesenemonate[m];
    if (g.datei != &monatsdateien[m] || g.nummer != fallnummer || g.stand != monatsdateien[m].stand() || !gleichebytes(g.roh, roh)) {
        const Satzstand vorher = monatsdateien[m].stand();
        monatsdateien[m].schreiben(static_cast<size_t>(fallnummer), roh);
        monatgeschrieben(m, fallnummer, roh, vorher);
    }
    if (!stammzuerst) stammsatzsichern();
}

namespace {

void fallwechselnund(const std::function<void()>& monatbringen) {
    if (programmaenderung) return;
    const int gewaehlt = std::max(fallnummereingabe, 1);
    int gemerkt = monatsnummer;
    auto zeigen = [&] {
        if (monatsnummer == 13) {
            monatsnummer = 1;
            dienstaufrufen(speicherdienste.zvktexteaufbauen);
        }
        fallmonatladen();
        dienstaufrufen(speicherdienste.atzmodusbeenden);
        monatbringen();
    };
    if (gewaehlt > fallanzahl) {
        // The number after the last: a new case from the template, and behind it the blank spare
        // the list of cases ends with, made in the same record operation as the spare a choice on
        // the last record appends. Their numbers are set inside the operation, so that a failure
        // goes back to the case and month the clerk was on.
        const bool angelegt = fallvorgang([] {
            const int neu = fallanzahl + 1;
            monatsnummer = 1;
            vorlagefaelleanlegen([neu] {
                vorlagesatzanhaengen();
                fallnummer = neu;
                Fallkopf[0] = static_cast<int16_t>(fallnummer - 1);
                vorlagesatzanhaengen();
            });
        });
        if (!angelegt) {
            // The case on screen stays, loaded again from the files; the count and the list are
            // the disk's, whether the failure came before the new case was in place or behind it.
            if (laengstemonatsdatei() > 0) {
                fallanzahl = laengstemonatsdatei();
                fallnamenladen();
            }
            fallnummereingabe = fallnummer;
            return;
        }
        // The case is in place, but its files did not open again (the user has been told so).
        if (!arbeitsdateienbereit()) return;
        // The new case is stored: should showing it fail, the clerk learns that it is in place.
        monatsnummer = gemerkt;
        folgeschritt(
            [&] {
                dienstaufrufen(speicherdienste.zvktexteaufbauen);
                zeigen();
            },
            "Der neue Personalfall ist angelegt und gespeichert.");
        return;
    }
    fallnummer = gewaehlt;
    Fallkopf[0] = static_cast<int16_t>(fallnummer - 1);
    monatsnummer = gemerkt;
    zeigen();
}

}  // namespace

void fallwechseln() {
    fallwechselnund([] { dienstaufrufen(speicherdienste.monatanzeigen); });
}

void fallungezeigtwechseln(const std::function<void()>& monatrechnen) { fallwechselnund(monatrechnen); }

namespace {

// The blank case, built once: every recalculation of all cases fills the buffers with it before
// each month is loaded, and copying into the buffers keeps their text storage.
const Monatssatz& leermonatssatz() {
    static const Monatssatz leer = [] {
        Monatssatz m{};
        m.datumsfeld.assign(10, ' ');
        m.reserve.assign(16, ' ');
        constexpr std::pair<int, int16_t> fallkopfwerte[] = {{4, 25},  {5, 1},  {9, 2},  {10, 7},  {17, 1},  {18, 7}, {25, 39},
                                                             {26, 3},  {30, 1}, {32, 9}, {37, 78}, {41, 1}};
        for (auto [element, wert] : fallkopfwerte) m.fallkopf[static_cast<size_t>(element - 1)] = wert;
        m.zeilen[0] = m.zeilen[1] = 3850000;  // 38.5 hours
        m.zeilen[2] = m.zeilen[3] = 3100000;  // 31 days
        m.zeilen[51] = 100;
        //                               line: 7   8   9  10  11  12  13  14  15  16  17  18  19
        m.steuermerker =         {-1, -1, -1, -1, -1, -1, -1, -1, -1,  0, -1, -1, -1};
        m.svmerker =             {-1, -1, -1, -1, -1, -1, -1, -1, -1,  0, -1, -1, -1};
        m.zvkmerker =            {-1, -1, -1,  0, -1, -1, -1, -1, -1,  0,  0, -1, -1};
        m.sonderzahlungsmerker = {-1, -1, -1,  0, -1, -1, -1, -1, -1,  0,  0,  0,  0};
        m.teilzeitmerker =       {-1, -1, -1, -1, -1, -1, -1, -1,  0,  0, -1,  0,  0};
        m.atzmerker =            { 1,  1,  1,  1,  1,  1,  1,  1,  0,  0,  1,  0,  0};
        return m;
    }();
    return leer;
}

// Dates, address, bank, notes and memos empty; the number and the name follow the case.
const Stammsatz& leerstammsatz() {
    static const Stammsatz leer = [] {
        Stammsatz st{};
        st.frei170 = " ";
        st.eintrag171 = std::string(15, ' ');
        st.anrede = "a";
        st.novembermarke = "|";
        st.beschriftungen = {"Zulage lt. Eingabe",      "Zulage lt. Eingabe",      "Zulage lt. Eingabe",
                             "Sonstiger Bezug lt. Eingabe", "Dienstbezeichnung lt. Eingabe", "Einbehalt 1 lt. Eingabe",
                             "Einbehalt 2 lt. Eingabe", "Einbehalt 3 lt. Eingabe"};
        st.beschriftung24 = st.beschriftung47 = "Sachbezug lt. Eingabe";
        st.beschriftung3 = "Dienststelle lt. Eingabe";
        st.sonderregelcodes.fill("000000");
        st.frei758 = 123;
        st.umlage2pflicht = -1;
        st.rentenbeginnjahr = 2005;
        st.rentenmonate = 12;
        st.satzwochenstunden = 40;
        st.satzwochen = 4;
        return st;
    }();
    return leer;
}

// What a blank case made at record `nummer` holds: the template case as new cases are made from
// it, or the blank case where the folder has none yet.
struct Leerfall {
    Monatssatz monat;
    Stammsatz stamm;
};

Leerfall leerfallbilden() {
    Leerfall leer{leermonatssatz(), leerstammsatz()};
    const fs::path ordner = benutzerpfad();
    std::error_code ec;
    const fs::path monat = ordner / "soldara11.vaa", stamm = ordner / "soldara11.vbb";
    if (fs::file_size(monat, ec) >= monatssatzlaenge && !ec && fs::file_size(stamm, ec) >= stammsatzlaenge && !ec) {
        Satzdatei m, st;
        m.lesendoeffnen(monat, monatssatzlaenge);
        st.lesendoeffnen(stamm, stammsatzlaenge);
        std::array<std::byte, monatssatzlaenge> mroh{};
        std::array<std::byte, stammsatzlaenge> sroh{};
        m.lesen(1, mroh);
        st.lesen(1, sroh);
        leer.monat = monatssatzdekodieren(mroh);
        leer.stamm = stammsatzdekodieren(sroh);
    }
    leer.monat.datumsfeld.assign(10, ' ');
    return leer;
}

// The name and personnel number the program gives a blank record: "Personalfall " with a number,
// and 1000000 and that number. The spare keeps those of the place it was made at until it is
// renamed, so any number counts; a name or number a clerk gave is master data.
bool leerkennung(const Stammsatz& st) {
    const std::string name = trimmen(st.fallname);
    const std::string kopf = "Personalfall ";
    if (name.size() <= kopf.size() || name.size() > kopf.size() + 6 || name.compare(0, kopf.size(), kopf) != 0) return false;
    const std::string zahl = name.substr(kopf.size());
    if (!std::all_of(zahl.begin(), zahl.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    return trimmen(st.personalnummer) == std::to_string(1000000 + std::stoi(zahl));
}

// What a clerk enters into a month, compared with the blank record: options, markers, the date,
// hours and days, and an amount typed into a line that the blank record leaves empty. Not what
// computing the month writes beside them (its place in the year, the codes it derives, results,
// employer amounts, the table factor, the days of the calendar month, a pay-table amount of a line the template
// fills), so that a spare computed when it was made, or a month of it only looked at, still reads
// as blank; an option chosen on the last record appends a spare of its own anyway.
bool monatseingabengleich(const Monatssatz& a, const Monatssatz& b) {
    for (size_t k = 0; k < a.fallkopf.size(); ++k) {
        // Elements 20, 37 and 41: the month's index, the health fund's code and the levy code,
        // which the month's computation sets.
        if (k == 19 || k == 36 || k == 40) continue;
        if (a.fallkopf[k] != b.fallkopf[k]) return false;
    }
    if (a.zeilen[0] != b.zeilen[0] || a.zeilen[1] != b.zeilen[1]) return false;
    // Days: the template's, or those of a calendar month as the computation sets them.
    for (size_t z : {size_t{2}, size_t{3}})
        if (a.zeilen[z] != b.zeilen[z] && (a.zeilen[z] < 2800000 || a.zeilen[z] > 3100000 || a.zeilen[z] % 100000 != 0))
            return false;
    constexpr size_t eingabezeilen[] = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 24, 42, 43, 44};
    for (size_t z : eingabezeilen)
        if (b.zeilen[z] == 0 && a.zeilen[z] != 0) return false;
    for (size_t i = getrennteeingabe; i < getrennteeingabe + 4; ++i)
        if (a.arbeitgeberblock[i] != b.arbeitgeberblock[i]) return false;
    return a.steuermerker == b.steuermerker && a.svmerker == b.svmerker && a.zvkmerker == b.zvkmerker &&
           a.sonderzahlungsmerker == b.sonderzahlungsmerker && a.teilzeitmerker == b.teilzeitmerker &&
           a.atzmerker == b.atzmerker && a.leistungsmerker == b.leistungsmerker &&
           trimmen(a.datumsfeld) == trimmen(b.datumsfeld) && a.tageskuerzung == b.tageskuerzung &&
           a.stufenverlauf == b.stufenverlauf && a.kinderkennung == b.kinderkennung &&
           a.soldatenmerker == b.soldatenmerker && a.zvkanteilsteuerfrei == b.zvkanteilsteuerfrei;
}

// The master data a clerk enters, compared; the name, number and the bookkeeping a computation
// keeps there (ceilings carried, bases, per-month marks) are not.
bool stammeingabengleich(Stammsatz a, Stammsatz b) {
    for (Stammsatz* s : {&a, &b}) {
        s->personalnummer.clear();
        s->fallnummertext.clear();
        s->fallname.clear();
        s->novembermarke.clear();
        s->kvgrenzrest = {};
        s->rvgrenzrest = {};
        s->atzbetraege = {};
        s->rechtsmerker.clear();
        s->altstufendatum.clear();
        s->gruppestufe2008 = {};
        s->septemberbasis = {};
    }
    return stammsatzkodieren(a) == stammsatzkodieren(b);
}

}  // namespace

bool saetzehaltenfall(std::span<const std::vector<std::byte>> saetze) {
    const Leerfall leer = leerfallbilden();
    for (size_t m = 0; m < saetze.size() && m < 13; ++m) {
        const std::vector<std::byte>& roh = saetze[m];
        if (m == 12) {
            if (roh.size() < stammsatzlaenge) continue;
            const Stammsatz st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), stammsatzlaenge));
            if (!leerkennung(st) || !stammeingabengleich(st, leer.stamm)) return true;
        } else {
            if (roh.size() < monatssatzlaenge) continue;
            if (!monatseingabengleich(monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(roh.data(), monatssatzlaenge)),
                                      leer.monat))
                return true;
        }
    }
    return false;
}

bool satzhaeltfall(int nummer, const std::function<const Satzdatei*(int ebene, int monat)>& datei) {
    if (nummer < 1) return false;
    const Leerfall leer = leerfallbilden();
    for (int ebene = 0; ebene <= 2; ++ebene)
        for (int m = 13; m >= 1; --m) {
            const Satzdatei* d = datei(ebene, m);
            if (!d || !d->offen() || d->satzanzahl() < static_cast<size_t>(nummer)) continue;
            if (m == 13) {
                std::array<std::byte, stammsatzlaenge> roh{};
                d->lesen(static_cast<size_t>(nummer), roh);
                const Stammsatz st = stammsatzdekodieren(roh);
                if (!leerkennung(st) || !stammeingabengleich(st, leer.stamm)) return true;
            } else {
                std::array<std::byte, monatssatzlaenge> roh{};
                d->lesen(static_cast<size_t>(nummer), roh);
                if (!monatseingabengleich(monatssatzdekodieren(roh), leer.monat)) return true;
            }
        }
    return false;
}

bool satzhaeltfall(int jahr, int nummer) {
    if (nummer < 1) return false;
    const fs::path ordner = benutzerpfad();
    Satzdatei offen;
    return satzhaeltfall(nummer, [&](int ebene, int m) -> const Satzdatei* {
        const fs::path pfad = dateisuchen(ordner, falldateiname(jahr, ebene, m));
        const size_t laenge = m == 13 ? stammsatzlaenge : monatssatzlaenge;
        std::error_code ec;
        const auto groesse = fs::file_size(pfad, ec);
        if (ec || groesse < static_cast<uintmax_t>(nummer) * laenge) return nullptr;
        offen.lesendoeffnen(pfad, laenge);
        return &offen;
    });
}

namespace {

// Whether each record `von` to `bis` of `jahr` holds a case, told to `melden` in order. A blank
// record carries the name and number the program gives it in the information level's master
// record: only those few are looked at on every level, the others hold a case by their name alone.
void faelleerkennen(int jahr, int von, int bis, const std::function<void(int, bool)>& melden) {
    if (von < 1 || bis < von) return;
    const fs::path pfad = dateisuchen(benutzerpfad(), falldateiname(jahr, 0, 13));
    std::error_code ec;
    const auto groesse = fs::file_size(pfad, ec);
    const size_t vorhanden = ec ? 0 : std::min(static_cast<size_t>(groesse / stammsatzlaenge), static_cast<size_t>(bis));
    if (vorhanden >= static_cast<size_t>(von)) {
        Satzdatei datei;
        datei.lesendoeffnen(pfad, stammsatzlaenge);
        constexpr size_t block = 64;
        std::vector<std::byte> roh;
        for (size_t erster = static_cast<size_t>(von); erster <= vorhanden; erster += block) {
            const size_t anzahl = std::min(block, vorhanden - erster + 1);
            roh.resize(anzahl * stammsatzlaenge);
            datei.bereichlesen(erster, roh);
            for (size_t k = 0; k < anzahl; ++k) {
                const int nummer = static_cast<int>(erster + k);
                const Stammsatz st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data() + k * stammsatzlaenge, stammsatzlaenge));
                melden(nummer, !leerkennung(st) || satzhaeltfall(jahr, nummer));
            }
        }
    }
    // Records past the year file's end read as zeros: blank, unless another file holds the case.
    for (int nummer = std::max(von, static_cast<int>(vorhanden) + 1); nummer <= bis; ++nummer) melden(nummer, satzhaeltfall(jahr, nummer));
}

}  // namespace

std::vector<int> leereueberfaellen(int jahr, int zieljahr, int von, int bis) {
    std::vector<int> leere;
    faelleerkennen(jahr, von, bis, [&](int nummer, bool fall) {
        if (!fall && satzhaeltfall(zieljahr, nummer)) leere.push_back(nummer);
    });
    return leere;
}

std::vector<int> faellemitdaten(int jahr, int von, int bis) {
    std::vector<int> faelle;
    faelleerkennen(jahr, von, bis, [&](int nummer, bool fall) {
        if (fall) faelle.push_back(nummer);
    });
    return faelle;
}

int faelleohnereserve(int jahr, int saetze) {
    if (saetze < 1) return 0;
    return satzhaeltfall(jahr, saetze) ? saetze : saetze - 1;
}

void leerfallvorbelegen() {
    // From zero: a new case or template must not inherit fields of the case read last.
    stammunveraendert = Stammunveraendert{};
    monatssatz = leermonatssatz();
    stammsatz = leerstammsatz();
    const int n = fallanzahl;
    for (size_t z = 0; z < 4; ++z) Eingabespalte[z] = Rechenspalte[z] = monatssatz.zeilen[z];
    Fallkopf[46] = 0;
    stammsatz.personalnummer = std::to_string(1000000 + n);
    stammsatz.fallnummertext = std::to_string(n);
    stammsatz.fallname = leerfallname(n);
}

void vorlagefallladen() {
    if (!vorlagemonatsdatei.offen()) vorlagemonatsdatei.oeffnen(benutzerpfad() / "soldara11.vaa", monatssatzlaenge);
    if (!vorlagestammdatei.offen()) vorlagestammdatei.oeffnen(benutzerpfad() / "soldara11.vbb", stammsatzlaenge);
    if (vorlagemonatsdatei.satzanzahl() == 0) {
        leerfallvorbelegen();
        vorlagemonatsdatei.schreiben(1, monatssatzkodieren(monatssatz));
        vorlagestammdatei.schreiben(1, stammsatzkodieren(stammsatz));
    }
    monatssatz = monatlesen(vorlagemonatsdatei, 1);
    vorlageumlagesatz = Festkomma::ausganzzahl(monatssatz.zeilen[25]) / 100;
    stammunveraendert = Stammunveraendert{};
    stammsatz = stammlesen(vorlagestammdatei, 1);
}

namespace {

// The template case written as record `fallanzahl` of every level, inside the record operation of
// its caller; the case on screen is not changed.
void vorlagefallanlegen() {
    if (fallanzahl < 1) fallanzahl = 1;
    // A record inside any case file holds a case (perhaps one a damaged January file hides): the
    // template is never written over it.
    if (auto belegt = satzbelegt(arbeitsjahr, fallanzahl))
        throw Dateifehler("Ein neuer Personalfall " + std::to_string(fallanzahl) + " würde den Datensatz " +
                          std::to_string(fallanzahl) + " in " + belegt->string() +
                          " überschreiben, der bereits einen Fall enthält. Es wurde nichts verändert.");
    const int gemerkteebene = arbeitsebene;
    // The new case is computed as itself, with no change of the case that was on screen.
    const int gemerkterfall = fallnummer;
    const int gemerkteraenderungscode = aenderungscode;
    auto zurueck = [&] {
        fallnummer = gemerkterfall;
        aenderungscode = gemerkteraenderungscode;
        arbeitsebene = gemerkteebene;
    };
    try {
        vorlagefallschreiben();
    } catch (...) {
        zurueck();
        throw;
    }
    zurueck();
}

// One more record behind the last, from the template and named for its place.
void vorlagesatzanhaengen() {
    fallanzahl += 1;
    if (fallnamen.size() < static_cast<size_t>(fallanzahl)) fallnamen.resize(static_cast<size_t>(fallanzahl) + 200);
    fallnamen[static_cast<size_t>(fallanzahl - 1)] = leerfallname(fallanzahl);
    vorlagefallanlegen();
}

// Runs `schreiben`, which makes cases from the template, level by level held and written in place
// together through the record journal: a crash in between leaves no half-created case, nor a case
// without the spare made with it. The settings follow once the records are in place.
void vorlagefaelleanlegen(const std::function<void()>& schreiben) {
    try {
        satzvorgang(schreiben);
    } catch (...) {
        try {
            arbeitsdateienoeffnen();
        } catch (...) {
        }
        throw;
    }
    // The new cases are in place: what follows only tidies up.
    nachdemtausch([] {
        arbeitsdateienoeffnen();
        monatsnummer = Fallkopf[20] + 1;
        einstellungensichern();
    });
}

}  // namespace

void fallanlegen() { vorlagefaelleanlegen(vorlagefallanlegen); }

void reserveanhaengen() {
    const int faelle = fallanzahl;
    // The spare is written and computed from its January, in memory too; the clerk stays on the
    // case and month he works on, loaded again from the files.
    const int fall = fallnummer, monat = monatsnummer;
    try {
        vorlagefaelleanlegen(vorlagesatzanhaengen);
    } catch (...) {
        // No spare on disk, none in the count.
        fallanzahl = faelle;
        fallnummer = fall;
        monatsnummer = monat;
        throw;
    }
    fallnummer = fall;
    monatsnummer = monat;
    fallmonatladen();
}

namespace {

void vorlagefallschreiben() {
    for (int ebene = 0; ebene <= 2; ++ebene) {
        arbeitsebene = ebene;
        arbeitsdateienoeffnen();
        if (vorlagemonatsdatei.satzanzahl() == 0) {
            leerfallvorbelegen();
            vorlagemonatsdatei.schreiben(1, monatssatzkodieren(monatssatz));
            vorlagestammdatei.schreiben(1, stammsatzkodieren(stammsatz));
        }
        monatssatz = monatlesen(vorlagemonatsdatei, 1);
        monatssatz.datumsfeld.assign(10, ' ');
        Eingabespalte[25] = monatssatz.zeilen[25];
        stammsatz = stammlesen(vorlagestammdatei, 1);
        stammsatz.personalnummer = std::to_string(1000000 + fallanzahl);
        stammsatz.fallnummertext = std::to_string(fallanzahl);
        stammsatz.fallname = leerfallname(fallanzahl);
        jahresdatei.schreiben(static_cast<size_t>(fallanzahl), stammsatzkodieren(stammsatz));
        for (size_t z = 0; z < 4; ++z) Eingabespalte[z] = monatssatz.zeilen[z];
        auto roh = monatssatzkodieren(monatssatz);
        for (auto& datei : monatsdateien) datei.schreiben(static_cast<size_t>(fallanzahl), roh);
        monatsnummer = 1;
        fallnummer = fallanzahl;
        aenderungscode = 0;
        fallmonatladen();
        // The template keeps the fund's rate code of the year it was saved in; January takes the
        // fund's rate of this year as the carried months do, or it alone pays the old rate.
        monatskvcodesetzen(0);
        dienstaufrufen(speicherdienste.monatberechnen);
        dienstaufrufen(speicherdienste.aenderungfortschreiben);
    }
}

}  // namespace

void fallnamenladen() {
    // Working files a failure left closed (and told why) hold no list: read from them the year
    // would look empty and get a new case over the records it holds.
    if (!jahresdatei.offen() || !std::all_of(monatsdateien.begin(), monatsdateien.end(), [](const Satzdatei& d) { return d.offen(); }))
        return;
    // An empty year starts with case 1; a stale count must not leave records of zeros before it.
    if (laengstemonatsdatei() == 0) {
        fallanzahl = 1;
        fallanlegen();
    }
    fallnamen.assign(static_cast<size_t>(std::max(fallanzahl, 0)) + 201, std::string());
    kostenstellenfaelle.assign(fallnamen.size(), 0);
    // Only the name's bytes of each master record are decoded, read block by block (a buffer of
    // 64 records however many cases there are); records past the file's end read as zeros, as a
    // single record read gives them.
    constexpr size_t namensstelle = 1535, namensbreite = 35, block = 64;
    std::vector<std::byte> roh;
    for (size_t von = 1; von <= static_cast<size_t>(std::max(fallanzahl, 0)); von += block) {
        const size_t anzahl = std::min(block, static_cast<size_t>(fallanzahl) - von + 1);
        roh.resize(anzahl * stammsatzlaenge);
        jahresdatei.bereichlesen(von, roh);
        for (size_t k = 0; k < anzahl; ++k) {
            const auto* name = reinterpret_cast<const char*>(roh.data() + k * stammsatzlaenge + namensstelle);
            fallnamen[von - 1 + k] = trimmen(auswindows1252(std::string_view(name, namensbreite)));
        }
    }
    if (Fallkopf[0] > fallanzahl - 1) Fallkopf[0] = static_cast<int16_t>(fallanzahl - 1);
    if (Fallkopf[0] < 0) {
        Fallkopf[0] = 0;
        fallanzahl = 1;
    }
}

void monatsmerkersetzen() {
    if (Fallkopf[4] < 0 || Fallkopf[4] > 7) return;
    char merker = (Fallkopf[2] == 3 || Fallkopf[2] == 17) ? 'j' : 'n';
    std::string& m = stammsatz.rechtsmerker;
    if (m.size() < 12) m.resize(12, ' ');
    for (int monat = std::max<int>(0, Fallkopf[20]); monat <= 11; ++monat) m[static_cast<size_t>(monat)] = merker;
    stammwertezurueckschreiben();
    stammsatzschreiben();
}

Stammsatzhalt::Stammsatzhalt() { gehaltenerstamm = Gehaltenerstamm{.halt = true}; }

Stammsatzhalt::~Stammsatzhalt() {
    // Left by an exception: the held record is dropped with the operation that failed.
    gehaltenerstamm = Gehaltenerstamm{};
}

void Stammsatzhalt::beenden() {
    gehaltenenstammschreiben();
    gehaltenerstamm = Gehaltenerstamm{};
}

namespace {

// A change carried into the later months writes the month on screen, each later month and the
// master record of the case: held until the end and written in place through the record journal,
// so that a failure or a crash leaves all the months as they were or all changed, at the cost of
// the records changed. A month saved alone writes two records, the month's and the master record,
// the same way: both forced before the sheet shows them, so that what the clerk sees lasts. Its
// journal stays wiped beside the files for the next Enter (wiederholtersatzvorgang), which so
// forces no folder. Inside another operation (a transfer that types into the sheet) the change is
// part of that one, which tells its failure.
bool fallaenderungsvorgang(const std::function<void()>& aenderung, bool mitfolgemonaten) {
    if (offenesarbeitsjournal() || Satzaufschub::offen() || !arbeitsdateienbereit()) {
        aenderung();
        return true;
    }
    const int monat = monatsnummer;
    const int16_t reiter = Fallkopf[20];
    bool abgelehnt = false;
    const bool gelungen = fallvorgang([&] {
        try {
            if (mitfolgemonaten) satzvorgang(aenderung);
            else wiederholtersatzvorgang(aenderung);
        } catch (const Wertebereichfehler&) {
            // Nothing was written; what memory holds of the refused change is set aside, and the
            // operation's end loads and shows the month as stored.
            abgelehnt = true;
            monatsnummer = monat;
            Fallkopf[20] = reiter;
            arbeitsstandverwerfen();
            return;
        } catch (const std::exception& fehler) {
            const std::string grund = dynamic_cast<const Dateifehler*>(&fehler)
                                          ? std::string(fehler.what())
                                          : std::string("Der Vorgang wurde abgebrochen: ") + fehler.what();
            throw Dateifehler(grund + (mitfolgemonaten ? "\rEs wurde nichts geändert: der Monat und die folgenden Monate "
                                                         "des Falles sind gespeichert wie zuvor."
                                                       : "\rEs wurde nichts geändert: der Monat ist gespeichert wie zuvor."));
        }
        // Stored, but what memory holds may differ from the files (a record journal whose old
        // bytes could not be put back at once): the clerk's month is loaded afresh.
        if (arbeitsstandverworfen()) {
            monatsnummer = monat;
            Fallkopf[20] = reiter;
        }
    });
    // Told over the month as stored, once the sheet shows it again.
    if (abgelehnt) meldungzeigen(wertebereichtext, "Eingabefehler");
    return gelungen && !abgelehnt;
}

}  // namespace

bool fallmonatsichern() { return fallaenderungsvorgang(fallmonatpacken, false); }

void speicherregistrieren() {
    rechendienste.fallmonatladen = fallmonatladen;
    rechendienste.fallmonatpacken = fallmonatpacken;
    rechendienste.monatsauszuglesen = auszuglesen;
    rechendienste.monatsmarke = monatsmarke;
    rechendienste.vorjahresmonatlesen = [](int monat) { return vorjahresmonat(fallnummer, monat); };
    rechendienste.stammsatzspeichern = [] {
        if (!Stammsatzaufschub::aktiv()) return stammsatzsichern();
        stammwertezurueckschreiben();
        Stammsatzaufschub::vormerken();
    };
    // The calculation hands every change of the loaded month here, carried or saved alone.
    rechendienste.fortschreibungsvorgang = [](const std::function<void()>& aenderung) {
        fallaenderungsvorgang(aenderung, Fallkopf[20] < 11 && rueckrechnungsmodus == 0 && folgemonate);
    };
    rechendienste.jahressummebilden = jahressummebilden;
    rechendienste.jahresvorgabenspeichern = jahresvorgabenspeichern;
    rechendienste.hinweiszeigen = [](const std::string& text, const std::string& titel) { meldungzeigen(text, titel); };
    // The monthly calculation that storage runs for new cases, the roll-over and recalculations.
    speicherdienste.monatberechnen = monatberechnen;
    speicherdienste.aenderungfortschreiben = aenderungfortschreiben;
    speicherdienste.folgemonateberechnen = folgemonateberechnen;
    speicherdienste.stufenaufstiegberechnen = stufenaufstiegberechnen;
}

}  // namespace soldara
