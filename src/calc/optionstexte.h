#pragma once
// The option texts of the sheet rows whose codes the pay-table lookup decodes: row 8 (family
// allowance), row 9 (post or structural allowance) and the allowance rows 12 to 14, by pay
// scheme, Land, year and month, partly from the year's text catalogue.

#include <string>

namespace soldara {

void tarifzeilenbenennen();
void familienzuschlagbenennen();
// The counting-children text of entry 16 of row 8.
void kinderzuschlagbenennen();
std::string kinderzuschlagtext(int kennung);
// `vonlandregel`: the Land rule calls it; entry 0 of rows 12 to 14 then takes the case's own
// captions of lines 12 to 14.
void zulagenbenennen(bool vonlandregel = false);
// The code of an old federal allowance code in the federal list valid from July 2009 (0: none).
int zulagentextwaehlen(int code);

}  // namespace soldara
