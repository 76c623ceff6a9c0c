#pragma once
// Choosing another parent folder for the current user area (a folder "Soldara2011" is created
// there with copies of the text catalogues and pay tables), or, on the administrator page, the
// program folder of an office server.

#include <string>

namespace soldara {

// The data path for a chosen folder: "<folder>/Soldara2011/", the install folder itself not twice.
std::string datenpfadfuerordner(const std::string& gewaehlt);
// Shows the folder picker and acts on the choice (`seitencode` 209: the server line `befehlscode`);
// true when a server folder was stored (the administrator page then shows it afresh).
bool speicherortfestlegen();
// Stores the program folder of server line k (0 to 9) with its switch and distributes the registry.
bool serverordnerfestlegen(int k, const std::string& pfad, bool eingeschaltet);

}  // namespace soldara
