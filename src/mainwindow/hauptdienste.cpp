#include "mainwindow/hauptdienste.h"

#include "mainwindow/form1.h"
#include "platform/fenster.h"

namespace soldara {

Hauptdienste hauptdienste;

bool fensteroeffnen(const char* name) {
    if (!formularangemeldet(name)) {
        entschuldigung();
        return false;
    }
    formular(name).zeigen(Anzeigeart::nichtmodal, &form1());
    return true;
}

}  // namespace soldara
