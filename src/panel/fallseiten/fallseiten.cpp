#include "panel/fallseiten/fallseiten.h"

namespace soldara {

void fallseitenregistrieren() {
    stammdatenseiteregistrieren();
    fallsucheregistrieren();
    fallloeschseiteregistrieren();
    benutzerseiteregistrieren();
    jahresausgleichseiteregistrieren();
    teilzeitgehaltseiteregistrieren();
    svvorgabenseiteregistrieren();
    druckangabenseiteregistrieren();
    familienzuschlagseiteregistrieren();
    linkseitenregistrieren();
    kassenlisteseiteregistrieren();
    tarifeinsatzseiteregistrieren();
    gehaltsfaktorenseiteregistrieren();
    verwaltungskostenseiteregistrieren();
    voreinstellungseiteregistrieren();
    sonderzahlungerklaerungregistrieren();
}

}  // namespace soldara
