#pragma once
// Message boxes of case storage. They go through the platform's message-box service once it is
// connected, so that tests answer them from a script; until then the answer comes from the
// function below.

#include <functional>
#include <string>

namespace soldara {

enum class Meldungsknoepfe { ok, okabbrechen, janein };
enum class Meldungssymbol { keins, warnung, stopp, fehler, frage };
enum class Meldungsantwort { ok, abbrechen, ja, nein };

using Meldungsdienst = std::function<Meldungsantwort(const std::string& text, const std::string& titel,
                                                     Meldungsknoepfe knoepfe, Meldungssymbol symbol)>;
extern Meldungsdienst meldungsdienst;

// Without a service a question is answered with its refusing button (Abbrechen, Nein), so that
// nothing destructive runs unasked.
Meldungsantwort meldungzeigen(const std::string& text, const std::string& titel,
                              Meldungsknoepfe knoepfe = Meldungsknoepfe::ok,
                              Meldungssymbol symbol = Meldungssymbol::keins);

// A failed file operation: the German text of the error in a box titled "Dateifehler".
void dateifehlerzeigen(const std::string& text);

}  // namespace soldara
