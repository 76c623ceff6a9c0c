#pragma once
// Switching the user area, the working year and reloading for a year, and the marks of year,
// level and month on the main window.

namespace soldara {

extern int jahresindex;  // arbeitsjahr - 2008, the index of the current year button
extern int zieljahr;     // the year the reload after a year step switches to

// Where the program works: the year, level, month and case, and the year's case count.
struct Arbeitsort {
    int jahr = 0, ebene = 0, monat = 1, fall = 1, faelle = 1;
};
Arbeitsort jetzigerarbeitsort();
// After an operation that failed, back to `ort` with its files and year parameters open and its
// month loaded and shown from disk, as before the operation: nothing the operation left in the
// buffers can be stored. When even these files do not open, nothing is worked in until a start
// opens them. The way back starts nothing of its own: a level whose month files are gone is named
// and not opened, and gets no new case.
void zurueckkehren(const Arbeitsort& ort);
// After an operation whose tidying failed (`arbeitsstandverworfen`): the same at the place the
// globals name, the one the operation leaves the clerk on; throws the reason when the files stay
// closed. Set as `speicherdienste.arbeitsstandneuladen`.
void arbeitsstandneuladen();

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
