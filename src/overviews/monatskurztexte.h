#pragma once
// Short texts of a case's settings month by month, for the middle parts of the year views: pay
// group, step, family allowance, tax class, working hours, days, health fund, its rate and the
// cost centre. Each is formed from one stored month record; a month for which a formatter has no
// rule repeats the month before (January then stays empty). Nothing passes between cases or
// builds: every year starts from empty texts.

#include <array>
#include <optional>
#include <string>

#include "common/monatssatz.h"

namespace soldara {

struct Kurztexte {
    std::string gruppe, stufe, familie, steuerklasse;  // 20 characters each
    std::string arbeitszeit, tage, kasse;              // 10 characters each
    std::string kostenstelle;                          // 20 characters
    float kvsatz = 0;                                  // per cent
};

// The formatters on the values of one month record. Nothing: no rule, the month before stands.
std::optional<std::string> gruppekuerzen(int schema, int gruppe, int land, int jahr, int monat);
std::optional<std::string> stufekuerzen(int schema, int gruppe, int stufe);
// The step of stored month `monat` (1 to 12) of the working year: "lt.Eing." for the entry of
// the basic pay typed by hand, wherever the group's step list puts it; otherwise as above.
std::optional<std::string> stufekuerzen(const Monatssatz& satz, int monat);
std::optional<std::string> familienstandkuerzen(int schema, int familie);
std::optional<std::string> steuerklassekuerzen(int klasse, int freibetrag);
std::optional<std::string> teilzeitkuerzen(int art, int32_t vollzeit, int32_t teilzeit);
std::optional<std::string> tagekuerzen(int art, int32_t kalendertage, int32_t arbeitstage);
std::string kassekuerzen(int kasse);
// The rate charged in percent; the sliding zone's code takes fund `kasse`'s general rate of the
// loaded year.
std::optional<float> kvsatzermitteln(int schema, int code, int jahr, int monat, int kasse = -1);
std::string besoldungsgruppekuerzen(int gruppe);

// The twelve months of a year (slots 1 to 12) from the stored records, January at 0.
std::array<Kurztexte, 13> monatskurztextebilden(const std::array<Monatssatz, 12>& monate, int jahr);

}  // namespace soldara
