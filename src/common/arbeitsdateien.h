#pragma once
// Files that stay open while a user folder is active: the twelve pay tables of the working year
// and the year's text catalogue. Case storage opens and closes them when the user folder, year or
// level changes; the calculation, the sheet and the prints read them.

#include <array>

#include "common/satzdatei.h"

namespace soldara {

// "Tarife/<year><month>.ttt", index 0 = January; a table that does not exist stays closed.
extern std::array<Satzdatei, 12> tarifdateien;
// Set by their opening for the tables found damaged (cut short, empty or all zeros after a month
// with amounts, or amounts no table holds): a month computed from one is shown, never stored.
extern std::array<bool, 12> tarifdateibeschaedigt;
// "Texte/MyText<yy>.txt" of the working year (35-character records).
extern Satzdatei textkatalog;

}  // namespace soldara
