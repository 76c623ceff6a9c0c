/*
 * Each piece goes straight to the printer that drucker() returns, so the caller must have begun a
 * document and set the font before using one. druckenspalte and druckenbei leave the line open, so
 * a left and a right part can share a row until zeilenende or leerzeilen closes it.
 */
#include "calculators/bescheiddruck.h"

#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

Drucker& d() { return drucker(); }

// Codes other than b, c and d give an empty text; the address block then drops the salutation row
// and starts with the name.
std::string anrede() {
    const std::string& c = stammsatz.anrede;
    if (c == "b") return "Herrn";
    if (c == "c") return "Frau";
    if (c == "d") return "Fräulein";
    return {};
}

}  // namespace

void druckenbei(int32_t x, std::string_view text) {
    d().xsetzen(x);
    d().drucken(text);
}
void druckenspalte(int spalte, std::string_view text) { d().drucken({Tab(spalte), text}, true); }
void leerzeilen(int zeilen) {
    for (int i = 0; i < zeilen; ++i) d().zeilenende();
}

void bescheidkopfdrucken() {
    druckenspalte(8, briefkopf[0]);
    druckenbei(7000, briefkopfdatum(true));
    d().zeilenende();
    druckenspalte(8, briefkopf[1]);
    d().zeilenende();
}

void bescheidanschriftdrucken(const std::string& name) {
    const std::string dienst = trimmen(stammsatz.zusatzzeile);
    if (const std::string a = anrede(); !a.empty()) {
        druckenspalte(12, a);
        d().zeilenende();
    }
    druckenspalte(12, name);
    // The trimmed copy only decides whether the service address appears, so a field of blanks
    // prints neither heading nor text.
    if (!dienst.empty()) druckenbei(7000, "Dienstanschrift:");
    d().zeilenende();
    druckenspalte(12, stammsatz.namenszeile1);
    if (!dienst.empty()) druckenbei(7000, stammsatz.zusatzzeile);
    d().zeilenende();
    leerzeilen();
    druckenspalte(12, stammsatz.namenszeile2);
    d().zeilenende();
}

void bescheidbeenden(const char* was) {
    const Druckergebnis e = d().dokumentbeenden();
    if (!e.ok) meldung(std::string(was) + " wurde nicht gedruckt.\n" + e.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

}  // namespace soldara
