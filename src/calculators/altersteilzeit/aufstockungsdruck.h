#pragma once
// The printed civil servant's top-up sheet: page 200 of the panel on one portrait page, under the
// employer's letterhead, with the extra tax the top-up brings at the annual assessment.

namespace soldara {

// Prints the sheet as page 200 shows it; a failed job shows its message and is not reported
// printed. Expects page 200 built and shown.
void aufstockungdrucken();

// Hands the print to the page's "Drucken" button.
void aufstockungsdruckregistrieren();

}  // namespace soldara
