#pragma once
// Loading and saving the yearly settings record of the working year (`soldara11.vee` of the user
// folder) and building the records of 2008 to 2012 from the factory values.

#include "common/jahresvorgaben.h"
#include "common/satzdatei.h"

namespace soldara {

// The record buffer of the working year, and the open file.
extern Jahresvorgaben jahresvorgabenpuffer;
extern Satzdatei jahresvorgabendatei;
void jahresvorgabenzuruecksetzen();

// Opens `soldara11.vee` of the user folder and loads the record of `arbeitsjahr` into the working
// parameters. A file that is empty gets all five years from `jahresvorgabenerstellen`; a year's
// record that is missing, never written (all zeros) or cut short gets that year's factory values
// and is saved, so the calculation never reads zeros for a rate. Failures are `Dateifehler`.
void jahresvorgabenladen();

// Copies the working parameters into the buffer and writes it as the record of `arbeitsjahr`.
void jahresvorgabenspeichern();

// Builds and saves the factory records of 2008 to 2012 and completes the special-payment files;
// `arbeitsjahr` is restored afterwards (2011 when it lay outside 2008 to 2012).
void jahresvorgabenerstellen();

// Sets the hooks through which case storage and the calculation reach the yearly parameters.
void jahresvorgabendiensteanmelden();

}  // namespace soldara
