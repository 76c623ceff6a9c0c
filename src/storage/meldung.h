#pragma once
// Message boxes of case storage, through the platform's dialog service (tests answer them from
// the headless script).

#include <string>

#include "platform/dialoge.h"

namespace soldara {

Antwort meldungzeigen(const std::string& text, const std::string& titel, Knoepfe knoepfe = Knoepfe::ok,
                      Symbol symbol = Symbol::keins);

// A failed file operation: the German text of the error in a box titled "Dateifehler".
void dateifehlerzeigen(const std::string& text);

// Once a run, where a folder's file system offered no lock: that a second program there would go
// unnoticed, rather than working on without a word.
void sperrhinweiszeigen();

}  // namespace soldara
