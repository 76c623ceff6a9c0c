#pragma once
// The print of a civil servant's special payment month by month (panel page 555).

namespace soldara {

// Prints the month table as the page's grid shows it: one landscape sheet in a fixed-pitch font.
void sonderzahlungsmonatedrucken();

// Sets the panel's print hook of page 555.
void sonderzahlungdruckregistrieren();

}  // namespace soldara
