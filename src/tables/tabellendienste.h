#pragma once
// Registration of the tables library: its windows ("Tarife", "Textedit", the catalogue windows)
// and the hooks of the main window it fills.

namespace soldara {

void tabellenregistrieren();

}  // namespace soldara
