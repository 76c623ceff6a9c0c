/*
 * Gives the state that the steps of a monthly calculation share its storage and start values, with
 * two resets: a full one, and a narrower one it calls, which clears just what a single calculation
 * derives.
 */
#include "calc/monatsstand.h"

namespace soldara {

int16_t aenderungswert = 0;
int32_t aenderungsbetrag = 0;
std::string aenderungsdatum;
int16_t steuermerkerwert = 0;
int16_t svmerkerwert = 0;
int16_t zvkmerkerwert = 0;
int16_t sonderzahlungsmerkerwert = 0;
int16_t teilzeitmerkerwert = 0;
int16_t atzmerkerwert = 0;
std::array<int32_t, 20> hilfswerte{};
int16_t folgemonatslauf = 0;
int16_t soldatenschalter = 0;

std::array<std::string, 5> sonderregelcodes{"000000", "000000", "000000", "000000", "000000"};
// Digit 6 of slot 4 lands at 5 * 6 + 4 = 34, inside the 40 elements.
std::array<int16_t, 40> sonderregelziffern{};

int32_t einmalzahlungsbetrag = 0;
int16_t familienanteilregel = 0;
int16_t bezugsmonate = 0;
std::array<int16_t, 12> fehltage{};
int16_t ohnebezug = 0;
std::array<int32_t, 27> tarifsatzpuffer{};
int32_t tarifsatznummer = 0;
int16_t tarifdateinummer = 0;
int16_t zulagenzeile = 0;
int16_t zuschlagsassistentaktiv = 0;
int16_t stufenmonate = 0;

Stammwerte stammwerte;

void monatsstandzuruecksetzen() {
    aenderungswert = 0;
    aenderungsbetrag = 0;
    aenderungsdatum.clear();
    steuermerkerwert = svmerkerwert = zvkmerkerwert = 0;
    sonderzahlungsmerkerwert = teilzeitmerkerwert = atzmerkerwert = 0;
    hilfswerte = {};
    folgemonatslauf = 0;
    soldatenschalter = 0;
    sonderregelcodes = {"000000", "000000", "000000", "000000", "000000"};
    zuschlagsassistentaktiv = 0;
    zwischenwertezuruecksetzen();
    // A fresh Stammwerte brings back its member defaults, such as a novembermarke of one blank.
    stammwerte = Stammwerte{};
}

// Leaves zuschlagsassistentaktiv alone, because the assistant can stay open across a calculation.
void zwischenwertezuruecksetzen() {
    sonderregelziffern = {};
    einmalzahlungsbetrag = 0;
    familienanteilregel = 0;
    bezugsmonate = 0;
    fehltage = {};
    ohnebezug = 0;
    tarifsatzpuffer = {};
    tarifsatznummer = 0;
    tarifdateinummer = 0;
    zulagenzeile = 0;
    stufenmonate = 0;
}

}  // namespace soldara
