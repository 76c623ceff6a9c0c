/*
 * Shared groundwork for printed statements: it loads the stored records, checks the chosen month,
 * places text on the page and reports failed prints. Months and cases count from 1 for callers,
 * while arrays and loaded vectors count from 0. Text and amounts go through one column-setting
 * routine that works from the printer's current position and column width, so a line has to be
 * filled from left to right. Case count, case names and the chosen month come from program-wide
 * state.
 */
#include "printing/nachweisrahmen.h"

#include <algorithm>
#include <cstring>

#include "calc/kvcode.h"
#include "calc/sozialversicherung.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/satzkodierung.h"
#include "platform/dialoge.h"
#include "printing/druckrahmen.h"
#include "storage/falldateien.h"

namespace soldara {

namespace {

constexpr std::array<std::string_view, 12> monatsnamen = {
    "J A N U A R", "F E B R U A R",     "M Ä R Z",       "A P R I L",       "M A I",           "J U N I",
    "J U L I",     "A U G U S T",       "S E P T E M B E R", "O K T O B E R", "N O V E M B E R", "D E Z E M B E R"};

std::string_view ohneendblanks(std::string_view text) {
    const size_t ende = text.find_last_not_of(' ');
    return ende == std::string_view::npos ? std::string_view{} : text.substr(0, ende + 1);
}

}  // namespace

bool anminijobstelle(const Monatssatz& s) {
    return kopffeld(s, 46) == minijobstelle || geringfuegigentlohnt(kopffeld(s, 37), kopffeld(s, 39));
}

int64_t einheitlichepauschsteuerag(const Monatssatz& s) { return einheitlichepauschsteuervon(s); }

// A negative count becomes 0; cast to size_t in the readers below it would turn into a huge record
// count.
int nachweisfallanzahl() { return std::max(0, fallanzahl); }

// Element k holds case k + 1, since the block read starts at record 1. With no cases the file is
// not touched.
std::vector<Monatssatz> monatssaetzelesen(int monat) {
    std::vector<Monatssatz> saetze;
    const int n = nachweisfallanzahl();
    if (n == 0) return saetze;
    const std::vector<std::byte> roh = monatsdateien.at(static_cast<size_t>(monat - 1)).bereichlesen(1, static_cast<size_t>(n));
    saetze.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        saetze.push_back(monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(roh.data() + static_cast<size_t>(k) * monatssatzlaenge, monatssatzlaenge)));
    return saetze;
}

Monatssatz fallmonatlesen(int fall, int monat) {
    std::array<std::byte, monatssatzlaenge> roh{};
    monatsdateien.at(static_cast<size_t>(monat - 1)).lesen(static_cast<size_t>(fall), roh);
    return monatssatzdekodieren(roh);
}

// Same order and count as monatssaetzelesen, so one index finds a case's month and master record;
// this holds only while the case count stays unchanged between the two reads.
std::vector<Stammsatz> stammsaetzelesen() {
    std::vector<Stammsatz> saetze;
    const int n = nachweisfallanzahl();
    if (n == 0) return saetze;
    const std::vector<std::byte> roh = jahresdatei.bereichlesen(1, static_cast<size_t>(n));
    saetze.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        saetze.push_back(stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data() + static_cast<size_t>(k) * stammsatzlaenge, stammsatzlaenge)));
    return saetze;
}

std::string fallnameliste(int fall) {
    return fall >= 1 && static_cast<size_t>(fall) <= fallnamen.size() ? fallnamen[static_cast<size_t>(fall - 1)] : std::string();
}

int64_t insolvenzumlage(const Monatssatz& satz, bool pflicht) {
    return pflicht ? insolvenzgeldumlageberechnen(static_cast<int32_t>(agbetrag(satz, 34))) : 0;
}

void jahrabgelehnt() {
    meldung("Der Nachweis gilt für einen Monat. Bitte wählen Sie zuerst einen Monat aus.", "Nachweise", Knoepfe::ok,
            Symbol::information);
}

// The stored month runs from 0 to 11 and is returned as 1 to 12. On nullopt the user has already
// been told, so callers just return.
std::optional<int> nachweismonat() {
    // On the year the month file number would name the master file.
    if (Fallkopf[20] < 0 || Fallkopf[20] > 11) {
        jahrabgelehnt();
        return std::nullopt;
    }
    return Fallkopf[20] + 1;
}

std::string_view gesperrtermonat(int monat) {
    return monat >= 1 && monat <= 12 ? monatsnamen[static_cast<size_t>(monat - 1)] : std::string_view{};
}

// The minus sign is part of the returned text, so it counts in the width when an amount is
// right-aligned.
std::string nachweisbetrag(int64_t cent) {
    const Betragtext t = betragtextbilden(cent);
    return cent < 0 ? "-" + t.text : t.text;
}

// Column 29 lies 28 column widths from the left. If the print position is already past the target,
// a single blank separates the texts instead of overprinting, and what follows shifts right.
void spaltesetzen(Drucker& d, int spalte) {
    const int32_t ziel = static_cast<int32_t>(std::max(0, spalte - 1)) * d.spaltenbreite();
    if (d.x() > ziel) d.drucken(" ");
    else d.tab(spalte);
}

// Right-aligns by character count: with last column 29, an eight-character amount starts in column
// 22. This lines up only in a fixed-width face.
void betragbisspalte(Drucker& d, int letzte, int64_t cent) {
    const std::string text = nachweisbetrag(cent);
    spaltesetzen(d, std::max(1, letzte + 1 - static_cast<int>(text.size())));
    d.drucken(text);
}

// Trailing blanks are dropped because they would advance the print position and could push the
// next column to the right.
void textanspalte(Drucker& d, int spalte, std::string_view text) {
    spaltesetzen(d, spalte);
    d.drucken(ohneendblanks(text));
}

void zeiledrucken(Drucker& d, int spalte, std::string_view text) {
    textanspalte(d, spalte, text);
    d.zeilenende();
}

void zeilenhub(Drucker& d, int twips) {
    if (druckerart == 0) d.ysetzen(d.y() - twips);
}

Druckzustand::Druckzustand() : ausrichtung_(drucker().ausrichtung()), schrift_(drucker().schrift()) {}

// The delegated constructor runs first, so the old orientation is saved before the new one is set.
Druckzustand::Druckzustand(Ausrichtung ausrichtung) : Druckzustand() { drucker().ausrichtungsetzen(ausrichtung); }

Druckzustand::~Druckzustand() {
    drucker().ausrichtungsetzen(ausrichtung_);
    drucker().schriftsetzen(schrift_);
}

void querformatbeginnen(double groesse, bool fett) {
    berichtbeginnen();
    drucker().ausrichtungsetzen(Ausrichtung::querformat);
    schriftsetzen("courier new", groesse, fett);
}

void nachweisergebnismelden(const Druckergebnis& ergebnis, std::string_view nachweis) {
    if (ergebnis.ok) return;
    meldung("Der " + std::string(nachweis) + " wurde nicht gedruckt.\r" + ergebnis.meldung, "Drucken", Knoepfe::ok,
            Symbol::ausruf);
}

// Cancels the print job before the message appears; nachweisergebnismelden only reports a result
// and leaves the printer alone.
void nachweisfehlermelden(std::string_view nachweis, std::string_view grund) {
    drucker().abbrechen();
    meldung("Der " + std::string(nachweis) + " wurde nicht gedruckt.\r" + std::string(grund), "Drucken", Knoepfe::ok,
            Symbol::ausruf);
}

}  // namespace soldara
