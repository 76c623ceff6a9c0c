#pragma once
// The print of the salary comparison (page 300) as the page shows it.

namespace soldara {

void gehaltsvergleichdrucken();
void gehaltsvergleichdruckregistrieren();

}  // namespace soldara
