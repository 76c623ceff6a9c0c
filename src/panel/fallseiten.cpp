/*
 * Runs the registration functions of the individual case and settings pages in turn, so a caller
 * needs only this one.
 */
#include "panel/fallseiten.h"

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
}

}  // namespace soldara
