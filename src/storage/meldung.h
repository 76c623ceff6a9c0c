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

}  // namespace soldara
