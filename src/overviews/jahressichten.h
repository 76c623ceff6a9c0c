#pragma once
// The employee and employer views of the year overview: a case's year month by month in the
// columns (13 the year), with the middle part A (the bases of the deductions) or B (the personal
// settings) in grid rows 17 to 24. Tables, short texts and captions are the views' own, read from
// the stored records; the captions of the sheet rows follow the main window's case month.

#include <array>
#include <cstdint>
#include <string>

#include "overviews/monatskurztexte.h"
#include "overviews/uebersichtsdaten.h"

namespace soldara {

class Gitter;

struct Jahressicht {
    int ansicht = 40;  // 40 employee, 41 employer
    Uebersichtsdaten daten;
    std::array<std::array<int64_t, 43>, 14> werte{};  // cents by month 1 to 13 and table row 0 to 42
    std::array<Kurztexte, 14> texte{};                // slots 1 to 12, 13 the work slot

    int64_t wert(int monat, int zeile) const { return werte[static_cast<size_t>(monat)][static_cast<size_t>(zeile)]; }
};

// The year of a case for view 40 or 41, single months or accumulated from January.
Jahressicht jahressichtfuellen(const Uebersichtsdaten& d, int ansicht, bool akkumuliert, int jahr);

// The performance-pay part of a month's gross, cents.
int64_t leistungsanteil(const Monatssatz& s);

// Middle part A or B: captions into column 0, values of column `spalte` (1 to 13), or both whole.
void mittelteilbeschriften(Gitter& g, const Jahressicht& j, bool teila);
void mittelteilspaltefuellen(Gitter& g, const Jahressicht& j, bool teila, int spalte);
void mittelteilfuellen(Gitter& g, const Jahressicht& j, bool teila);

// Lays out and fills the view's grid; returns the height the grid control takes.
int32_t jahressichtgitterfuellen(Gitter& g, const Jahressicht& j, bool teila, int32_t gitterhoehe, int32_t breite);

std::string jahressichttitel(const Jahressicht& j, bool akkumuliert);

}  // namespace soldara
