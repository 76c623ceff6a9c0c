#include "calc/tabellenbefund.h"

#include <set>
#include <string>

#include "common/arbeitsstand.h"

namespace soldara {

namespace {

// Folder, year, level, case, month, Land and pay scheme of the month last told to have no row;
// empty when none. Another Land or pay scheme is another employment and is told anew.
std::string tabellenmeldungmonat;
// The employments (folder, year, Land and pay scheme) told that their pay tables are missing. The
// tables belong to the employment, not to the case: every case of it lacks them in every month and
// on every level, and a notice at each case the clerk turns to says nothing new.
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
    const std::string beschaeftigung = datenpfad + "|" + benutzerordner + "|" + std::to_string(arbeitsjahr) + "|" +
                                       std::to_string(land()) + "|" + std::to_string(schema());
    const std::string fall = beschaeftigung + "|" + std::to_string(arbeitsebene) + "|" + std::to_string(fallnummer);
    // A missing row is told once per employment and year (again for another Land or pay scheme,
    // whether chosen on the sheet or met in another case); missing amounts once per case and year
    // (again when other amounts are missing); neither at each month change. A damaged table once
    // per case month.
    if (tarifzeilefehlt && !tariftabellebeschaedigt) {
        tabellenmeldungmonat.clear();
        if (!tabellenlosgemeldet.insert(beschaeftigung).second) return false;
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
