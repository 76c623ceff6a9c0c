/*
 * Hooks the panel's separate page groups into the panel by calling the registration function of
 * each one in turn; it passes no arguments, gets no result back and keeps no state, so a further
 * page group joins by adding its header and its call here.
 */
#include "panel/eigeneseiten.h"

#include "panel/arbeitsblattseiten.h"
#include "panel/atzseiten.h"
#include "panel/austauschseiten.h"
#include "panel/erlaeuterungsseiten.h"
#include "panel/fallseiten/fallordnung.h"
#include "panel/sicherungsseite.h"
#include "panel/tarifuebersicht.h"
#include "panel/ueberweisungsliste.h"
#include "panel/uebernahmeseite.h"
#include "panel/updateseite.h"
#include "panel/fallseiten/zulagenassistent.h"

namespace soldara {

void eigeneseitenregistrieren() {
    fallordnungregistrieren();
    sicherungsseiteregistrieren();
    tarifuebersichtregistrieren();
    ueberweisungslisteregistrieren();
    updateseiteregistrieren();
    uebernahmeseiteregistrieren();
    zulagenassistentregistrieren();
    atzseitenregistrieren();
    erlaeuterungsseitenregistrieren();
    austauschseitenregistrieren();
    arbeitsblattseitenregistrieren();
}

}  // namespace soldara
