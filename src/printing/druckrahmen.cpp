/*
 * Holds the shared print state and the helpers that place text, amounts, rules and page breaks on
 * the one printer object. Amounts are turned into text first and then positioned from their
 * length, so that their last digits line up. The printer type read at the start of a report
 * decides whether rules are lifted, so berichtbeginnen has to run before regeldrucken.
 */
#include "printing/druckrahmen.h"

#include <array>

#include "common/betrag.h"
#include "common/satzkodierung.h"
#include "common/uhr.h"
#include "storage/einstellungen.h"

namespace soldara {

int16_t druckrand = 8;
int16_t druckzusatz = 0;
int16_t druckerart = 0;
std::string notizpuffer;
int16_t notizspalte = 8;

// A setting other than 1 counts as a laser printer.
void berichtbeginnen() { druckerart = einstellungssatz.druckerart == 1 ? 1 : 0; }

void schriftsetzen(std::string_view name, double groesse, bool fett) {
    Drucker& d = drucker();
    d.schriftnamesetzen(name);
    d.schriftgroessesetzen(groesse);
    d.fettsetzen(fett);
}

namespace {

// A null page number switches the page check off; otherwise the check runs before each segment is
// printed.
void notizausgeben(int* seitennummer) {
    Drucker& d = drucker();
    std::string rest = trimmen(notizpuffer);
    while (!trimmen(rest).empty()) {
        if (seitennummer) seitenumbruchpruefen(*seitennummer);
        const size_t trenner = rest.find('$');
        if (trenner == std::string::npos) {
            d.drucken({Tab(notizspalte), rest});
            break;
        }
        // The line stays open here. The next segment starts at the same column, now left of the
        // print position, and so moves to a new line.
        d.drucken({Tab(notizspalte), std::string_view(rest).substr(0, trenner)}, true);
        rest.erase(0, trenner + 1);
    }
    notizpuffer.clear();
}

}  // namespace

void notizdrucken() { notizausgeben(nullptr); }
void notizdrucken(int& seitennummer) { notizausgeben(&seitennummer); }

std::string feldbetragtext(int64_t cent) {
    const Betragtext b = betragtextbilden(cent);
    std::string text = (cent < 0 ? "-" : "") + b.text;
    // Eight blanks were put in front and the last ten characters printed, which cut the millions
    // off: the field keeps its last digit in place and grows to the left instead.
    if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
    return text;
}

void feldbetragdrucken(int spalte, int64_t cent) {
    const std::string text = feldbetragtext(cent);
    // The start column moves left by whatever the text has beyond ten characters: "1.234.567,89"
    // has twelve, starts at spalte - 2 and still ends in spalte + 9.
    drucker().drucken({Tab(spalte + 10 - static_cast<int>(text.size())), text}, true);
}

void rechtsbuendigdrucken(int endspalte, std::string_view text) {
    // Characters are counted, not bytes, because an umlaut takes two bytes in UTF-8 and would
    // shift the text left.
    drucker().drucken({Tab(endspalte - static_cast<int>(zeichenanzahl(text))), text}, true);
}

std::string betragformattext(int32_t cent) {
    // betragformatieren works on shared variables, so the four of them are saved and put back
    // around the call; a caller in the middle of its own formatting keeps its values.
    const int32_t wert = formatwert;
    const std::string text = formattext, vorzeichen = formatvorzeichen, ergebnis = formatergebnis;
    formatwert = cent;
    betragformatieren();
    std::string aus = formatergebnis;
    formatwert = wert;
    formattext = text;
    formatvorzeichen = vorzeichen;
    formatergebnis = ergebnis;
    return aus;
}

void aussenbetragdrucken(int endspalte, int32_t cent) { rechtsbuendigdrucken(endspalte, betragformattext(cent)); }

void regeldrucken(int spalte, int laenge, Regelhub hub) {
    Drucker& d = drucker();
    const std::string strich(static_cast<size_t>(laenge), '_');
    const bool laser = druckerart == 0;
    if (hub == Regelhub::gehalt) {
        if (laser) d.ysetzen(d.y() - 100);
        d.drucken({Tab(spalte), strich}, true);
        if (laser) d.ysetzen(d.y() + 100);
    } else {
        if (laser) d.ysetzen(d.y() - 80);
        d.drucken({Tab(spalte), strich});
    }
}

void unterstrichdrucken(int spalte, int laenge) {
    drucker().drucken({Tab(spalte), std::string(static_cast<size_t>(laenge), '_')});
}

bool seitenumbruchpruefen(int& seitennummer) {
    Drucker& d = drucker();
    if (d.y() <= seitenumbruchgrenze) return false;
    d.neueseite();
    for (int i = 0; i < 3; ++i) d.zeilenende();
    ++seitennummer;
    d.xsetzen(5500);
    d.drucken({"Seite " + std::to_string(seitennummer)});
    d.zeilenende();
    d.zeilenende();
    return true;
}

std::string briefkopfdatum(bool kurz) {
    const std::string vorgabe = trimmen(briefkopf[2]);
    if (!vorgabe.empty()) return vorgabe;
    const Kalendertag heute = heutigertag();
    return kurz ? kurzdatum(heute) : langdatum(heute);
}

std::string grossschreiben(std::string_view text) {
    std::string aus;
    for (size_t i = 0; i < text.size();) {
        // The read moves i on to the next character, which is why the loop header has no step.
        // Characters outside the cases below, such as ß, pass unchanged.
        char32_t c = utf8lesen(text, i);
        if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
        else if (c == U'ä') c = U'Ä';
        else if (c == U'ö') c = U'Ö';
        else if (c == U'ü') c = U'Ü';
        utf8anhaengen(aus, c);
    }
    return aus;
}

}  // namespace soldara
