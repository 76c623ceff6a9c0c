#pragma once
// Pages 400 to 402: how the individual end-step increase kept from the BAT transfer grows with
// the pay rises under the TVöD Bund, the TV-L and the TVöD VKA, with the figure valid in the
// month on display marked. They only show: nothing on them is stored or written into the case.

namespace soldara {

void endstufenblattbundzeigen();
void endstufenblattlaenderzeigen();
void endstufenblattvkazeigen();

// Registers the three builders with the panel and what their buttons do.
void endstufenblaetterregistrieren();

}  // namespace soldara
