#pragma once
// Taking the cases of one user folder over from the previous edition: its case and companion
// files (step I), four sections of its 2010 text catalogue (step II), and the roll-over from
// December 2010 into January 2011 (step III).

#include <functional>
#include <string>

namespace soldara {

// Progress and "Fertig" of a step's button.
extern std::function<void(const std::string&)> uebernahmefortschritt;

// Where the folder list of the take-over page starts.
std::string uebernahmestartpfad();
// Step I: copies the case files of 2008 to 2011 and the companion files of the chosen folder
// into the folder of the same name under `datenpfad`, as one step. `hinweis` is the page's red
// hint; while it is shown nothing is copied. False when nothing was copied.
bool verzeichnisuebernehmen(const std::string& quellpfad, const std::string& hinweis);
// Step II: the benefits in kind, cost centres, health insurers and deductions of the previous
// edition's 2010 catalogue into the catalogues of 2010 to 2012.
bool listenuebernehmen(const std::string& quellpfad);
// Copies text records `von` to `bis` of the previous edition's catalogue into the catalogues
// step II has opened.
void textbereichkopieren(int von, int bis);
// Step III: all cases of the current folder from December 2010 into 2011.
void uebernahmefortschreiben();

}  // namespace soldara
