/*
 * Puts one fixed text in a message box with the title "Hinweis" and a single OK button.
 */
#include "mainwindow/befehle/entschuldigung.h"

#include "platform/dialoge.h"

namespace soldara {

void entschuldigung() {
    meldung("Die nun benötigte Funktion funktioniert noch nicht gefahrlos\r"
            "und wurde deshalb noch nicht ins Programm aufgenommen.\r"
            "Bitte gedulden Sie sich noch etwas.",
            "Hinweis", Knoepfe::ok);
}

}  // namespace soldara
