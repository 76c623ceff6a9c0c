#include "calc/kvcode.h"

#include <algorithm>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"

namespace soldara {

namespace {

constexpr int64_t grundsatz = 1000;        // 10.00 %: code 0 of the lower range
constexpr int64_t hochsatzgrenze = 1600;   // above 16.00 % the upper range applies
constexpr int64_t hochgrundsatz = 1610;    // 16.10 %: code 0 of the upper range

// Row 52: the fixed code of kinds 2 to 9.
constexpr int festcodes[] = {0, 0, kvcodegleitzone, kvcodebefreit, kvcodeminijob10, kvcodeminijob13,
                             kvcodeminijob0, kvcodeeingabe, kvcodezuschusseingabe, kvcodegleitzoneeingabe};

int64_t hundertstelprozent(Festkomma satz) { return rundengerade(satz); }

}  // namespace

int kvratencode(Festkomma satz) {
    int64_t rate = std::max(hundertstelprozent(satz), grundsatz);
    if (rate > hochsatzgrenze) {
        int64_t code = rundengerade(Festkomma::ausganzzahl(rate - hochgrundsatz) / 5);
        return static_cast<int>(std::clamp<int64_t>(code, 0, 18));
    }
    int64_t code = rundengerade(Festkomma::ausganzzahl(rate - grundsatz) / 5);
    return static_cast<int>(std::clamp<int64_t>(code, 20, 120));
}

std::optional<int> kvratencodeermitteln(int monatsindex, int kasse, bool ermaessigt) {
    if (monatsindex < 0 || monatsindex > 11) return std::nullopt;
    if (kasse < 0 || kasse > 34 || kasse == 33) return std::nullopt;
    Festkomma satz = kvsatztabelle[ermaessigt ? 3 : 0][monatsindex][kasse];
    if (satz.roh() <= 0) return std::nullopt;
    return kvratencode(satz);
}

Festkomma kvcodesatz(int code) {
    // Tenths of a percent: a tenth is exactly 1000 ten-thousandths, no division needed.
    const int64_t zehntel = code / 2;
    return Festkomma::ausroh(((code < 20 ? 161 : 100) + zehntel) * 1000);
}

void kvcodesetzen() {
    // The year view has no month of its own; its code follows January.
    monatskvcodesetzen((monatsnummer >= 1 && monatsnummer <= 12) ? monatsnummer - 1 : 0);
}

void monatskvcodesetzen(int monatsindex) {
    int art = Fallkopf[52];
    int code = Fallkopf[37];
    if (auto ratencode = kvratencodeermitteln(monatsindex, Fallkopf[46], art >= 10)) code = *ratencode;

    // Kinds 0 and 10 are contributions (even codes), 1 and 11 the employer's subsidy (odd), at the
    // general or the reduced rate; the reduced kinds keep their parity too, or a subsidy would be
    // charged as a contribution.
    bool zuschuss = art == 1 || art == 11;
    bool beitrag = art == 0 || art == 10;
    if (beitrag && code < 122 && code % 2 != 0) code -= 1;
    else if (zuschuss && code < 122 && code % 2 == 0) code += 1;
    else if (art >= 2 && art <= 9) code = festcodes[art];
    Fallkopf[37] = static_cast<int16_t>(code);

    if (Fallkopf[4] == 26) {  // minor employment
        if (Fallkopf[5] == 0) {
            if (Fallkopf[7] == 0 || Fallkopf[7] == 1 || Fallkopf[7] == 4) Fallkopf[37] = kvcodeminijob10;
            if (Fallkopf[8] == 1) Fallkopf[37] = kvcodebefreit;
        } else if (Fallkopf[5] == 1) {
            Fallkopf[37] = kvcodebefreit;
        }
    }
}

bool geringfuegigentlohnt(int kvcode, int rvoption) {
    return kvcode == kvcodeminijob10 || kvcode == kvcodeminijob13 || kvcode == kvcodeminijob0 || rvoption == 2 ||
           rvoption == 3;
}

int32_t einheitlichepauschsteuervon(const Monatssatz& satz) {
    const auto& block = satz.arbeitgeberblock;
    if (block[einheitlichepauschsteuermarke] == einheitlichepauschsteuerkennung) return block[einheitlichepauschsteuerfeld];
    // Fallkopf element n is field n - 1 of the record.
    if (satz.fallkopf[33 - 1] != 53 || block[4] <= 0) return 0;
    // No surcharge or church tax beside it: no flat tax of § 40 EStG either, element 4 is the 2 %.
    if (block[5] == 0 && block[6] == 0) return block[4];
    const int kvcode = satz.fallkopf[37 - 1];
    const int32_t basis = kvcode == kvcodeminijob13 || kvcode == kvcodeminijob0 ? satz.zeilen[29] : satz.zeilen[27];
    const int64_t steuer = rundengerade(Festkomma::ausganzzahl(basis) * Festkomma::ausroh(200));
    return static_cast<int32_t>(std::clamp<int64_t>(steuer, 0, block[4]));
}

}  // namespace soldara
