#include "mainwindow/hauptdienste.h"

#include "platform/dialoge.h"

namespace soldara {

Hauptdienste hauptdienste;

void nichtverfuegbarmelden(std::string_view was) {
    std::string text = "Diese Funktion ist in dieser Programmausgabe nicht verfügbar";
    if (!was.empty()) text += ":\n" + std::string(was);
    meldung(text, "Nicht verfügbar", Knoepfe::ok, Symbol::information);
}

}  // namespace soldara
