/*
 * Registers the parameter pages' builders and the branches of their controls in one call.
 */
#include "panel/parameterseiten/parameterseiten.h"

#include "panel/seitenaufruf.h"

namespace soldara {

void parameterseitenregistrieren() {
    struct Bauer {
        const char* name;
        void (*bauen)();
        void (*zweige)();
    };
    // The pages whose builder is registered from here; each row's `zweige` adds only the branches.
    // A page that is to be opened by name needs both.
    constexpr Bauer bauer[] = {
        {"versorgungssaetzeseitezeigen", versorgungssaetzeseitezeigen, versorgungssaetzeseiteregistrieren},
        {"dienstverhaeltnisprozenteseitezeigen", dienstverhaeltnisprozenteseitezeigen, dienstverhaeltnisprozenteregistrieren},
        {"kindergeldseitezeigen", kindergeldseitezeigen, kindergeldregistrieren},
        {"kirchensteuerseitezeigen", kirchensteuerseitezeigen, kirchensteuerregistrieren},
        {"jahressonderzahlungseitezeigen", jahressonderzahlungseitezeigen, jahressonderzahlungregistrieren},
        {"wochenarbeitszeitseitezeigen", wochenarbeitszeitseitezeigen, wochenarbeitszeitregistrieren},
        {"sonderzahlungsvorgabenseitezeigen", sonderzahlungsvorgabenseitezeigen, sonderzahlungsvorgabenregistrieren},
        {"sonderzahlungsmonateseitezeigen", sonderzahlungsmonateseitezeigen, sonderzahlungsmonateregistrieren},
    };
    for (const Bauer& b : bauer) {
        seitenbauerregistrieren(b.name, b.bauen);
        b.zweige();
    }
    // These four stand outside the table because they register their own builders along with their
    // branches, as `sonderzahlungerklaerungregistrieren` does for page 118. A row above would
    // register the builder a second time.
    svvorgabenseiteregistrieren();
    kassenlisteseiteregistrieren();
    tarifeinsatzseiteregistrieren();
    sonderzahlungerklaerungregistrieren();
}

}  // namespace soldara
