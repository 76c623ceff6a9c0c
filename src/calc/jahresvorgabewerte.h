#pragma once
// Factory values of the value groups of the yearly settings record: the health-insurance and levy
// rates per fund and month, the social-insurance figures, the supplementary-pension amounts, the
// special-payment shares per pay scheme, the weekly working hours and the child benefit. Each
// writer sets the working parameters of `arbeitsjahr` (calc/jahreswerte.h) and saves nothing; the
// caller stores the year's record.

#include <array>
#include <cstdint>
#include <string>

namespace soldara {

// Health-insurance and levy rates of one year into `kvsatztabelle`: funds 0 to 34 all four kinds,
// fund 35 (the rate entered in line 37, not stored) the law's general and reduced rate from 2009.
// A year outside 2008 to 2012 changes nothing.
void kvsaetzesetzen(int jahr);
// Fund 35's general and reduced rate of a year: the law's from 2009, none (0) before. The year's
// record does not hold them, so loading the record sets them.
void eingabekassesetzen(int jahr);
void kvsaetze2008setzen();
void kvsaetze2009setzen();
void kvsaetze2010setzen();
void kvsaetze2011setzen();
void kvsaetze2012setzen();

// Social-insurance figures of `arbeitsjahr` (2006 to 2012; other years change nothing).
void svrechengroessensetzen();

// Supplementary-pension amounts of `arbeitsjahr` and the presets of the working fund values.
void atvjahreswertesetzen();

// Special-payment percentages per pay scheme of `arbeitsjahr`.
void dienstverhaeltnisprozentesetzen();

// Weekly working hours of `arbeitsjahr`, Land codes 0 to 17 (the spare slot 18 keeps its value).
void wochenarbeitszeitvorgeben();
// Employer group of the weekly-hours table for a pay scheme (row 4) and pay group (row 5);
// -1 for pay scheme 6, which has no column.
int arbeitszeitgruppe(int dienstverhaeltnis, int entgeltgruppe);
// Stores hours (x 100 after rounding, halves to even) for one Land and group. A value that does not
// fit the 16-bit field is refused: the result is the message for the user, empty when stored.
std::string wochenarbeitszeitsetzen(int land, int gruppe, double stunden);

// Child benefit of `arbeitsjahr` into `kindergeldsummen` and `kindergeldtabelle`.
void kindergeldsetzen();
// The running sums from the single amounts of children 1 to 6 (whole euros). When a sum would not
// fit the 16-bit field nothing changes and the result is the message for the user; empty when
// stored into `kindergeldsummen` and `kindergeldtabelle`.
std::string kindergeldsummenbilden(const std::array<int64_t, 6>& einzelbetraege);

}  // namespace soldara
