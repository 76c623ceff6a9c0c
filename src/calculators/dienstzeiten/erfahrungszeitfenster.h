#pragma once
// The experience-period window `EDZeit` of federal civil servants: the first appointment brought
// forward by creditable earlier periods, handed to the case as the fictitious step start.

namespace soldara {

// Registers the window; the row icon of sheet line 1 opens it by name.
void erfahrungszeitregistrieren();

}  // namespace soldara
