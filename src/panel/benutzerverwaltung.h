#pragma once
// The branches of the user-area pages 207 to 209 (the pages are laid out by their own builder).

namespace soldara {

// The area chosen in the list boxes of page 208 or 209. The program switches into it only after
// its password; `benutzernummer` and `benutzerordner` change with that switch alone.
extern int gewaehlterbereich;

void benutzerverwaltungregistrieren();

}  // namespace soldara
