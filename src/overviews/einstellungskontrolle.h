#pragma once
// The check of the settings: a case's sheet settings month by month, every change against the
// month before marked, so that a clerk sees in which month a setting changed.

#include <cstdint>
#include <string>

#include "overviews/uebersichtsdaten.h"

namespace soldara {

class Gitter;

// Lays out and fills the grid (14 columns, 39 rows) from the stored months; returns the height
// the grid control takes.
int32_t einstellungskontrollegitterfuellen(Gitter& g, const Uebersichtsdaten& d, int32_t gitterhoehe, int32_t breite);

std::string einstellungskontrolletitel(const Uebersichtsdaten& d);

}  // namespace soldara
