#pragma once
// The classification of the marginal-job assistant: from the entries of the four job columns
// (main job, short-term job, first minor job, later minor jobs) it computes the yearly figures
// of the minor jobs, decides for each column whether the job is free of contributions, a minor
// job, in the sliding zone or normally liable, and proposes the options of sheet rows 33 and 37
// to 40 per column. It works on values only; the window `SV` shows what it decides.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/festkomma.h"

namespace soldara {

// The entries of the window and what the classification computes from them. Index 1 and 2 of the
// minor-job arrays are the first and the later minor jobs (index 0 unused).
struct Svzustand {
    int hauptart = 0;     // 0..12: kind of the main job
    int kvart = 0;        // 0..3: health-insurance status
    int schuelerart = 0;  // 0..3
    bool ueber20std = false, hrvoll = false, rvverzicht = false;
    Festkomma hauptentgelt;  // euros with four decimals
    int kurzart = 0;         // 0..2
    bool regelmaessig = false, ueber400 = false, berufsmaessig = false;
    std::array<bool, 3> privathaushalt{};
    std::array<Festkomma, 3> monatslohn{}, urlaubsgeld{}, weihnachtsgeld{};
    std::array<int, 3> monate{};

    // Computed.
    std::array<Festkomma, 3> jahreslohn{}, jahressumme{}, monatsdurchschnitt{};
    Festkomma gesamtentgelt;
    int gleitzonenart = 1;
    // [column 1..4][slot 36..40]: proposed options of rows 33 and 37 to 40.
    std::array<std::array<int, 41>, 5> svcodes{};
    int lstinfoart = 0;
    int svspalte = 0;
};

// What the window shows and hides after a classification.
struct Svanzeige {
    bool kvtafel = true, schuelertafel = false, sventgelt = true, hbcheck = false, hr = false;
    bool gbcheck1 = true, lstinfo = false, lstkurz = false, deckel2 = false;
    std::array<bool, 3> priv{true, true, true};
    std::array<bool, 4> vielleicht{};
    std::array<std::string, 4> vielleichttext{};
    std::array<bool, 4> uebertrag{true, true, true, true};
    std::array<bool, 3> kbcheck{true, true, true};
    std::array<bool, 3> kbcheckb{true, true, true};
    std::array<bool, 3> gbgrenze{};
    std::string hb1text = "Zeitgeringfügige Beschäftigung";
    std::string gbcheck1text = "Verzicht auf die Beitrags- Befreiung in der RV";
};

// The case month the classification reads, and the one value it may write back (row 37 to 126
// when the case's fund is 34).
struct Svfall {
    int steueroption = 0;  // Fallkopf 33
    int kvoption = 0;      // Fallkopf 37
    int kasse = 0;         // Fallkopf 46
    int monatsindex = 0;   // Fallkopf 20 (12: the year view, read as January)
};

inline constexpr const char* svtextgleitzonevoll = "AN zahlt auch in der Gleitzone die vollen RV-Beiträge";
inline constexpr const char* svtextverzicht = "Verzicht auf die Beitrags- Befreiung in der RV";

// The option values the last transfer of the assistant carried into the case, in the order of rows
// 33, 35, 36, 37, 38, 39 and 40: the change rule that re-applies them reads the first, the row
// rules of the status values the second.
extern std::array<int16_t, 7> svuebernahmewerte;
extern std::array<int16_t, 7> svstatuswerte;
void svklassifikationzuruecksetzen();

// Runs the whole classification. `anzeige` starts from what the window showed, as some controls
// keep their state in some branches.
void svzentrum(Svzustand& z, Svanzeige& anzeige, Svfall& fall);

// The KV rate code of a case's fund in a month from the general rate table; empty when the fund
// has no positive rate there.
std::optional<int> svkassencode(int kasse, int monatsindex);

}  // namespace soldara
