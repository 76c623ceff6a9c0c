#pragma once
// The life of the main window: loading, activation, resizing and unloading (settings, geometry,
// backup), and the storage and calculation hooks the main window serves.

namespace soldara {

class Formular;

void fensterlebensetzen(Formular& f);
// Sets the hooks of storage and calculation that the main window owns.
void hauptfensterdiensteverbinden();

// The other windows the main window closes when it is unloaded.
void nebenfensterentladen();

}  // namespace soldara
