/*
 * Computes the allowance of one row from a pay-table record and writes it in cents to that row's
 * entry. The option code picks the formula and the pay scheme picks the branch; both come from the
 * case header. Civil servants' percentages read an area record of the Land, the other amounts the
 * case's own row, so `tarifsatznummer` must be set before the call.
 */
#include "calc/tabellenzulagen.h"

#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/tarifsatz.h"

namespace soldara {

const std::array<Beamtenprozentzulage, 18> beamtenprozentzulagen = {{
    {4, 7, 7, 125},   {10, 9, 10, 125}, {16, 11, 11, 125}, {20, 11, 11, 125}, {25, 0, 0, 125}, {28, 0, 0, 125},
    {31, 0, 0, 125},  {40, 14, 14, 125}, {42, 0, 0, 125},  {45, 0, 0, 125},   {48, 0, 0, 125}, {20, 11, 11, 135},
    {21, 11, 11, 135}, {25, 0, 0, 135}, {26, 0, 0, 135},   {27, 0, 0, 135},   {28, 0, 0, 135}, {29, 0, 0, 135},
}};

const std::array<Angestelltenprozentzulage, 18> angestelltenprozentzulagen = {{
    {0, 50}, {0, 55}, {0, 60}, {0, 65}, {0, 70}, {0, 75}, {0, 80}, {0, 90}, {0, 95}, {0, 100},
    {3, 45}, {3, 50}, {3, 60}, {3, 65}, {3, 70}, {3, 80}, {3, 90}, {3, 100},
}};

namespace {

int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }
// An index outside 0 to 26 reads 0, so a step beyond the row adds nothing.
int32_t wert(const std::array<int32_t, 27>& satz, int i) { return i >= 0 && i < 27 ? satz[static_cast<size_t>(i)] : 0; }

// A percentage in tenths of an amount in cents, to the nearest cent, a half to the even cent.
int32_t prozentbetrag(int64_t cent, int zehntelprozent) {
    // For example 10020 cents at 125 give 1252.5 and become 1252.
    return zuint32(Festkomma::ausganzzahl(cent * zehntelprozent) / 1000);
}

// Overwrites the shared `tarifwerte`; `tarifwertelesen` loads them again after the allowance rows.
void eigenensatzlesen() { tarifwerte = tarifsatzlesen(fk(20), tarifsatznummer).betraege; }

}  // namespace

void tabellenzulageberechnen() {
    const int zeile = zulagenzeile;
    if (zeile < 12 || zeile > 14) return;
    const int code = fk(zeile);
    const int schema = fk(4);
    const bool prozent = code >= 90 && code <= 107;
    // Stays untouched when no branch applies, such as code 17; `zulagenzeilenlesen` recognises
    // that by a marker and restores the stored amount.
    int32_t& eintrag = Eingabespalte[static_cast<size_t>(zeile)];

    if (schema >= 0 && schema <= 9) {
        if (code == 30) {
            eigenensatzlesen();
            const int64_t zusatz = fk(9) >= 2 ? Eingabespalte[9] : wert(tarifwerte, 25);
            eintrag = (schema == 5 || schema == 9) ? 0 : prozentbetrag(wert(tarifwerte, fk(7)) + zusatz, 190);
        } else if (prozent) {
            const auto& z = beamtenprozentzulagen[static_cast<size_t>(code - 90)];
            // Kept in a local, so `tarifwerte` is not replaced here.
            const auto satz = tarifsatzlesen(fk(20), fk(2) * tarifgebietsaetze + z.gebietssatz).betraege;
            eintrag = prozentbetrag(wert(satz, z.wertrechnung), z.zehntelprozent);
        }
    } else if (schema >= 10 && schema <= 27) {
        if (code == 30 || prozent) {
            // With the code at 0 the next computation skips the row.
            Fallkopf[static_cast<size_t>(zeile)] = 0;
            eintrag = 0;
        }
    } else if (schema >= 28 && schema <= 37) {
        eigenensatzlesen();
        if (code == 30) {
            eintrag = schema == 28
                          ? prozentbetrag(int64_t{wert(tarifwerte, 0)} + wert(tarifwerte, 15) + wert(tarifwerte, 25), 190)
                          : 0;
        } else if (prozent) {
            const auto& z = angestelltenprozentzulagen[static_cast<size_t>(code - 90)];
            eintrag = prozentbetrag(wert(tarifwerte, z.wert), z.zehntelprozent);
        }
    }
}

}  // namespace soldara
