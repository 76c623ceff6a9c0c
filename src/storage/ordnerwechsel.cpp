/*
 * Puts per-folder state back in two stages: first a fixed sequence of resets for storage, common
 * and calc, then the callbacks other modules announced, in the order they were announced.
 */
#include "storage/ordnerwechsel.h"

#include <algorithm>
#include <vector>

#include "calc/fallstand.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/svklassifikation.h"
#include "calc/zulagenprozent.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresvorgaben.h"

namespace soldara {

namespace {

// Being local to the function, the list is built on first use, so a module may announce itself
// even during static initialisation.
std::vector<void (*)()>& angemeldet() {
    static std::vector<void (*)()> liste;
    return liste;
}

}  // namespace

void ordnerstandanmelden(void (*zuruecksetzen)()) {
    auto& liste = angemeldet();
    // A null pointer is dropped here, so the loop in `ordnerschliessen` can call each entry
    // unchecked.
    if (zuruecksetzen && std::find(liste.begin(), liste.end(), zuruecksetzen) == liste.end()) liste.push_back(zuruecksetzen);
}

// The announced list is kept, so the same callbacks run at each later close; none may announce a
// new one meanwhile, since growing the vector would invalidate the loop.
void ordnerschliessen() {
    falldateienzuruecksetzen();
    jahresvorgabenzuruecksetzen();
    fallverwaltungzuruecksetzen();
    ordnerarbeitsstandzuruecksetzen();
    monatssatzzuruecksetzen();
    stammsatzzuruecksetzen();
    rechenstandzuruecksetzen();
    fallstandzuruecksetzen();
    monatsstandzuruecksetzen();
    jahreswertezuruecksetzen();
    svklassifikationzuruecksetzen();
    zulagenprozentzuruecksetzen();
    // The windows' and pages' own state last: a reset there may look at the values above.
    for (auto* zuruecksetzen : angemeldet()) zuruecksetzen();
}

}  // namespace soldara
