#pragma once
// Pages 199 and 200: the part-time-retirement sheets of employees and civil servants, laid out by
// part-time retirement; here what their controls do.

namespace soldara {

// Page 199's scroll bar: the agreement's top-up of the sheet again at the guaranteed percentage
// `atzaufstockungangestellte`, in `Variantentabelle` only.
void tarifaufstockungneuberechnen();

// Page 83: the guaranteed percentages of the net for civil servants and employees in the working
// year, chosen from 70 to 100 and stored at once, with the links to the act, the regulation and
// the agreement.
void atzvorgabenzeigen();

void atzseitenregistrieren();

}  // namespace soldara
