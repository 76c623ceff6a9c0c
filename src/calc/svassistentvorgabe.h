#pragma once
// The content a case's record of the marginal-job assistant starts from when it has none of its
// own: four employers named "Arbeitgeber", a main job of 1,000.00 euros liable to social insurance,
// a marginal job of 380.00 euros a month for 12 months with 40.00 euros holiday pay and 200.00 euros
// Christmas pay, and the year's legal code.

#include "common/svstatussatz.h"

namespace soldara {

// Fills `puffer` for `arbeitsjahr`, the current case's Land, month and name. It fills the buffer
// only: record 1 of the assistant's file is case 1's record and is never overwritten with it.
void svassistentvorgabeschreiben(Svstatussatz& puffer);

// The legal code of the year at offset 302: 1 for 2004, 2 for 2005, 3 or 4 for the first or second
// half of 2006, 5 from 2007 on; 0 before 2004.
int16_t svassistentjahreskennung(int jahr, int monatsindex);

}  // namespace soldara
