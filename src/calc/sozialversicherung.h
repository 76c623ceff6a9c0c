#pragma once
// The social-insurance step of the month: health (KV), long-term care (PV), pension (RV) and
// unemployment insurance (AV) with their ceilings and the carry of the remaining ceilings into
// one-time payments, the employee-only extras, the sliding zone, the marginal-job rules and the
// employer's levies U1 and U2.
//
// The employee's amounts go into lines 26 and 37 to 40 of `ergebnisspalte` (negative when
// deducted, positive when the employer pays a subsidy out); the employer's side into
// `arbeitgeberanteile`; the derivation into `svzeilen`.

#include <cstdint>
#include <optional>
#include <string>

#include "common/festkomma.h"

namespace soldara {

// Month ceilings of the case after the day factor, cents (the yearly pairs they come from are
// `kvbemessungsgrenze` and `rvbemessungsgrenze` of the yearly values).
extern int32_t kvmonatsgrenze;
extern int32_t rvmonatsgrenze;

// The case's KV code (row 37) and PV kind (row 38) as they stood before the part-time-retirement
// driver ran its variants; its variant column 9 reads them.
extern int16_t atzgemerkterkvcode;
extern int16_t atzgemerktepvart;

// The employer's flat-rate contributions for a marginal job (§ 249b SGB V, § 172 Abs. 3 SGB VI) of
// year `jahr`, in hundredths of a percent: what the month charges, and what the help texts state.
struct Minijobpauschalen {
    int kv;
    int rv;
};
Minijobpauschalen minijobpauschalen(int jahr);

// Trainees whose monthly pay does not exceed 325 euros: the employer bears their contributions
// (§ 20 Abs. 3 Satz 1 Nr. 1 SGB IV), cents.
inline constexpr int32_t geringverdienergrenze = 32500;

// Whether the loaded case is a trainee's (the pay schemes of trainees and the trainee group).
bool auszubildenderfall();

// What the month's contribution base exceeds the low-earner limit by where row 29 has the employer
// bear all and a one-time payment lifts a trainee's month above the limit, so that the employee
// pays his shares on that part; 0 in every other month. Set by `svberechnen`.
extern int32_t geringverdienerueberschuss;

// The rates of a branch shared so (percent): the employer's on the part up to the limit, his on the
// part above (the employee pays his usual share there).
struct Teilungssatz {
    Festkomma grenze, darueber;
};
// Each branch as the loaded case's options and the year's rates share it, or none where the
// branch stays the employer's alone (set by entry, a subsidy, exempt): for texts that show a
// shared month.
struct Teilungssaetze {
    std::optional<Teilungssatz> kv, pv, rv, av;
};
Teilungssaetze geringverdienersaetze();

// Whether the care surcharge of the childless is not yet due in month `monat` (1 to 12) of `jahr`
// for a member born on `geburtsdatum` ("TT.MM.JJJJ"): it is due from the month after the one in
// which the 23rd year of life is completed (§ 55 Abs. 3 SGB XI). False for a date not given.
bool pvzuschlagnochnichtfaellig(const std::string& geburtsdatum, int jahr, int monat);

// Runs the step for the loaded case month and writes the master record (the carried ceilings).
void svberechnen();

// Hands the social-insurance and supplementary-pension steps to the monthly calculation.
void svschritteregistrieren();

// The insolvency-money levy of a month on the levy base `arbeitgeberanteile` 34 at
// `insolvenzumlagesatz` (thousandths of a percent): cents, a half cent up.
int32_t insolvenzgeldumlageberechnen(int32_t basis);

}  // namespace soldara
