/*
 * Bundles the registrations of the KV and levy windows and of the ATV and deduction pages into one
 * call.
 */
#include "panel/parameterseiten/umlagen.h"

#include "panel/parameterseiten/abzugsseite.h"
#include "panel/parameterseiten/atvseiten.h"
#include "panel/parameterseiten/kv.h"
#include "panel/parameterseiten/umlagekassen.h"

namespace soldara {

void umlagenregistrieren() {
    kvfensteranmelden();
    umlagekassenanmelden();
    atvseitenregistrieren();
    abzugsseiteregistrieren();
}

}  // namespace soldara
