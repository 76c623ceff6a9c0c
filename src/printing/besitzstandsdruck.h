#pragma once
// The print of the vested-amounts worksheet (page 179): the chain from its start row as the page
// shows it, the row in force in bold.

namespace soldara {

void besitzstandsblattdrucken();
void besitzstandsdruckregistrieren();

}  // namespace soldara
