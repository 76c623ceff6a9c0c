#pragma once
// Switching the user area, the working year and reloading for a year, and the marks of year,
// level and month on the main window.

namespace soldara {

extern int jahresindex;  // arbeitsjahr - 2008, the index of the current year button
extern int zieljahr;     // the year the reload after a year step switches to

void benutzerbereichwechseln();
void jahrwechseln();
// The year steps: save the settings and reload everything for the year.
void jahrwaehlen(int jahr);
void jahr2008waehlen();
void jahr2009waehlen();
void jahr2010waehlen();
void jahr2011waehlen();
void jahr2012waehlen();
void ebenewechseln();
void jahresknoepfemarkieren();
void ebenenknoepfemarkieren();
void auswahlknoepfemarkieren();

}  // namespace soldara
