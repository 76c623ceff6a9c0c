#include "calc/kirchensteuer.h"

#include <string>

#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"

namespace soldara {

std::array<int16_t, 2> mindestkirchensteuer{};

namespace {

constexpr int landzeile = 2;
constexpr int kirchensteuerzeile = 36;
constexpr int keinekirchensteuer = 3;
// Fields of a Land's settings.
constexpr int regelsatzfeld = 0;
constexpr int pauschalsatzfeld = 2;
constexpr int mindestbetragfeld = 3;

const std::array<int16_t, 7>& landwerte() {
    int land = Fallkopf[landzeile];
    if (land < 0 || land >= static_cast<int>(kirchensteuerlaender.size())) land = 0;
    return kirchensteuerlaender[static_cast<size_t>(land)];
}

// "9" or "6,5": the rate as the main window shows numbers.
std::string satztext(Festkomma satz) {
    std::string text = std::to_string(satz.ganzzahl());
    int64_t rest = satz.nachkomma();
    if (rest == 0) return text;
    std::string nachkomma = std::to_string(10000 + rest).substr(1);
    while (!nachkomma.empty() && nachkomma.back() == '0') nachkomma.pop_back();
    return text + "," + nachkomma;
}

}  // namespace

void kirchensteuerartsetzen() {
    if (Fallkopf[kirchensteuerzeile] > 1) return;
    int land = Fallkopf[landzeile];
    if (land == 0 || land == 1) Fallkopf[kirchensteuerzeile] = 0;
    else if (land >= 2 && land <= 16) Fallkopf[kirchensteuerzeile] = 1;
}

void kirchensteuersatzsetzen() {
    const auto& werte = landwerte();
    if (kirchensteuerschalter == -1) {
        // Flat-rate church tax only from church members, at the regular rate.
        kirchensteuersatz = Fallkopf[kirchensteuerzeile] == keinekirchensteuer
                                ? Festkomma{}
                                : Festkomma::ausganzzahl(werte[regelsatzfeld]);
    } else {
        // From all staff at the reduced flat rate: whole percent up to 10, tenths above.
        int16_t v = werte[pauschalsatzfeld];
        kirchensteuersatz = v <= 10 ? Festkomma::ausganzzahl(v) : Festkomma::ausroh(int64_t{v} * 1000);
    }
    // The sheet names the rate of the month it shows: the later months a change is carried into are
    // computed behind it, and the carry's end computes the shown month again.
    if (rechendienste.pauschalkirchensteueranzeigen && folgemonatslauf == 0)
        rechendienste.pauschalkirchensteueranzeigen("P " + satztext(kirchensteuersatz) + " %");
    mindestkirchensteuersetzen();
}

void mindestkirchensteuersetzen() {
    int16_t betrag = landwerte()[mindestbetragfeld];
    if (variantenspalte == 5 || variantenspalte == 8) betrag = 0;
    mindestkirchensteuer = {betrag, betrag};
}

}  // namespace soldara
