#include "panel/umlagen.h"

#include "panel/abzugsseite.h"
#include "panel/atvseiten.h"
#include "panel/kv.h"
#include "panel/svassistent.h"
#include "panel/umlagekassen.h"

namespace soldara {

void umlagenregistrieren() {
    kvfensteranmelden();
    umlagekassenanmelden();
    svassistentanmelden();
    atvseitenregistrieren();
    abzugsseiteregistrieren();
}

}  // namespace soldara
