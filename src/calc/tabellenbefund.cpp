#include "calc/tabellenbefund.h"

#include <set>
#include <string>

#include "common/arbeitsstand.h"

namespace soldara {

namespace {

// Folder, year, level, case, month, Land and pay scheme of the month last told to have no row;
// empty when none. Another Land or pay scheme is another employment and is told anew.
std::string tabellenmeldungmonat;
// The cases (with their year, Land and pay scheme) told that their pay tables are missing: such a
// case lacks them in every month, and a notice at each month change says nothing new.
std::set<std::string> tabellenlosgemeldet;
// The cases (with their year, Land and pay scheme and what their row lacks) told that amounts are
// missing: a 2009 to 2011 federal case lacks the same amount in month after month, and a notice at
// each month change would only repeat itself.
std::set<std::string> fehlbetraegegemeldet;

int monatsindex() { return Fallkopf[20]; }
int land() { return Fallkopf[2]; }
int schema() { return Fallkopf[4]; }

}  // namespace

bool tarifzeilefehlt = false;
bool tariftabellebeschaedigt = false;
unsigned fehlendebetraege = 0;
bool tabellenmeldungruht = false;

bool tabellenmeldungfaellig() {
    if ((!tarifzeilefehlt && !tariftabellebeschaedigt && fehlendebetraege == 0) || monatsindex() < 0 || monatsindex() > 11) {
        tabellenmeldungmonat.clear();
        return false;
    }
    const std::string fall = datenpfad + "|" + benutzerordner + "|" + std::to_string(arbeitsjahr) + "|" +
                             std::to_string(arbeitsebene) + "|" + std::to_string(fallnummer) + "|" + std::to_string(land()) +
                             "|" + std::to_string(schema());
    // A missing row and missing amounts are told once per case and year (again for another Land,
    // pay scheme or other amounts missing), not at each month change; a damaged table once per
    // case month.
    if (tarifzeilefehlt && !tariftabellebeschaedigt) {
        tabellenmeldungmonat.clear();
        if (!tabellenlosgemeldet.insert(fall).second) return false;
        return !tabellenmeldungruht;
    }
    if (!tariftabellebeschaedigt) {
        tabellenmeldungmonat.clear();
        if (!fehlbetraegegemeldet.insert(fall + "|" + std::to_string(fehlendebetraege)).second) return false;
        return !tabellenmeldungruht;
    }
    const std::string monat = fall + "|" + std::to_string(monatsindex()) + "|Tabelle";
    if (monat == tabellenmeldungmonat) return false;
    tabellenmeldungmonat = monat;
    return !tabellenmeldungruht;
}

void tabellenmeldungzuruecksetzen() {
    tabellenmeldungmonat.clear();
    tabellenlosgemeldet.clear();
    fehlbetraegegemeldet.clear();
    tabellenmeldungruht = false;
    tarifzeilefehlt = false;
    tariftabellebeschaedigt = false;
    fehlendebetraege = 0;
}

}  // namespace soldara
