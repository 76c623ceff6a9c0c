/*
 * Gathers the registration of the panel's case and service pages into one function, which runs
 * each page's own registration in turn. For the pay-group steps, the step calculator and the start
 * of the pension it also registers the builder by name first. The marginal-job assistant comes
 * last.
 */
#include "panel/fallseiten/fallseiten.h"

#include "panel/fallseiten/svassistent.h"
#include "panel/seitenaufruf.h"

namespace soldara {

void fallseitenregistrieren() {
    stammdatenseiteregistrieren();
    fallsucheregistrieren();
    fallloeschseiteregistrieren();
    benutzerseiteregistrieren();
    jahresausgleichseiteregistrieren();
    teilzeitgehaltseiteregistrieren();
    druckangabenseiteregistrieren();
    familienzuschlagseiteregistrieren();
    linkseitenregistrieren();
    gehaltsfaktorenseiteregistrieren();
    verwaltungskostenseiteregistrieren();
    voreinstellungseiteregistrieren();
    seitenbauerregistrieren("stufenseitezeigen", stufenseitezeigen);
    stufenseiteregistrieren();
    seitenbauerregistrieren("stufenrechnerseitezeigen", stufenrechnerseitezeigen);
    stufenrechnerregistrieren();
    seitenbauerregistrieren("versorgungsbeginnseitezeigen", versorgungsbeginnseitezeigen);
    versorgungsbeginnregistrieren();
    svassistentanmelden();
}

}  // namespace soldara
