#pragma once
// The date fields of the service-time calculators take a date by the sheet's rules.

#include <string>

#include "common/satzkodierung.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"

namespace soldara {

// Takes the date typed into `feld` into `datum` ("TT.MM.JJJJ" or empty) by the sheet's date
// rules; false, with the sheet's message and the stored date shown again, when refused. A field
// that still shows the date taken is left as it is: the windows set dates of their own (today as
// the reference date, beyond the years a user may type), and passing through such a field
// without typing must not refuse them. Their dates describe a person's life and service (birth,
// entry, periods, a reference date of today), not a month the program computes: they take the
// years of `lebensjahre`.
inline bool dienstzeitdatumnehmen(Steuerelement& feld, std::string& datum) {
    if (datum.empty() ? datumleer(feld.text()) : trimmen(feld.text()) == datum) return true;
    return fensterdatumannehmen(feld, datum, lebensjahre);
}

}  // namespace soldara
