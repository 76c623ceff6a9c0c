#pragma once
// Message boxes of case storage, through the platform's dialog service (tests answer them from
// the headless script), and the run of an operation the user started, whose file failure ends in
// such a box.

#include <functional>
#include <string>

#include "platform/dialoge.h"

namespace soldara {

Antwort meldungzeigen(const std::string& text, const std::string& titel, Knoepfe knoepfe = Knoepfe::ok,
                      Symbol symbol = Symbol::keins);

// A failed file operation: the German text of the error in a box titled "Dateifehler".
void dateifehlerzeigen(const std::string& text);

// Runs a storage operation started by the user: a file failure stops it and is shown as a
// message box; the result says whether it ran to its end.
bool dateivorgang(const std::function<void()>& vorgang);

// Once a run, where a folder's file system offered no lock: that a second program there would go
// unnoticed, rather than working on without a word.
void sperrhinweiszeigen();

}  // namespace soldara
