#pragma once
// The handling of pool fields that several pages use alike (date fields, decimal fields, the
// drive list) and the routine of the birth-date field. The pool's handlers run it for an event
// only when the open page registered no branch of its own for that field and event.

#include <cstdint>
#include <functional>
#include <string>

#include "panel/seitenzweige.h"

namespace soldara {

class Steuerelement;

// The date each pooled date field `Datumsfeld`(0..11) holds as taken: what the page stores and
// computes from, never the text as it is being typed. A page that fills a date field sets it here
// with `datumsfeldsetzen`; the shared handling takes a typed date by the sheet's rules on Enter or
// when the field is left (only an emptied field deletes, a refused text brings the taken date back).
const std::string& datumsfeldwert(int index);
void datumsfeldsetzen(int index, const std::string& datum);
// The taken date alone, for the pool's design text.
void datumsfeldwertsetzen(int index, const std::string& datum);

// Page `seite` takes the typed text of pooled number field `feld` (tdbnumber, Dezi) on Enter and
// when the field is left, by the sheet's rules (`fensterzahlannehmen`). `nehmen` is called then.
void zahlfeldzweig(int seite, const char* feld, std::function<void(Steuerelement&)> nehmen);
// The typed text of a pooled number field by the sheet's rules, when it differs from what the
// field shows of `wert` (in 1/`skala`): true when a new value was taken into `wert`.
bool poolzahlnehmen(Steuerelement& feld, int64_t& wert, int64_t skala, int64_t hoechst, bool negativ = false);
// The record number from which the import or export pages start (`tdbnumber`(1)): a whole number
// up to `hoechst` by the sheet's rules, and at least 1 (a 0 taken becomes 1).
void abnehmen(Steuerelement& feld, int64_t& nummer, int64_t hoechst);

void gemeinsamerzweig(Steuerelement& feld, Poolereignis art, int& taste, int umschalt);

// The age-relief option of sheet row 31 from the birth year in `Datumsfeld`(0), applied as if
// chosen on the sheet; the focus then moves to `Datumsfeld`(1).
void geburtsjahrgangsetzen();

}  // namespace soldara
