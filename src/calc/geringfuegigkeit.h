#pragma once
// Whether a job is of marginal pay (§ 8 Abs. 1 Nr. 1 SGB IV), decided once for the month's
// calculation, the contribution statements, the year view and the sheet's notices alike.
//
// The regular pay is a forecast over the year: the year's regular pay, with the one-time payments
// certain to come by their share, within 12 times the monthly limit (per month of the job where it
// runs for fewer). An occasional, unforeseeable excess in at most two months of the twelve keeps
// the job marginal; pay regularly above the limit ends it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/monatssatz.h"

namespace soldara {

struct Monatsauszug;

// One month of the job: its pay liable to contributions (line 22) and the one-time payments in it
// (lines 17 to 19 liable to contributions). Cents.
struct Geringfuegigkeitsmonat {
    int64_t entgelt = 0;
    int64_t einmalzahlungen = 0;
};

struct Geringfuegigkeitsbefund {
    bool geringfuegig = true;
    int monate = 0;             // months with pay
    int ueberschreitungen = 0;  // months whose regular pay is above the monthly limit
    int64_t monatsgrenze = 0;   // cents
    int64_t jahresgrenze = 0;   // the monthly limit times the months with pay, cents
    int64_t jahresentgelt = 0;  // the year's regular pay and one-time payments, cents
    std::array<bool, 12> ueberschritten{};
};

// The decision from the twelve months of the job and the limit of the year.
Geringfuegigkeitsbefund geringfuegigkeitbeurteilen(const std::array<Geringfuegigkeitsmonat, 12>& monate, int64_t monatsgrenze);

Geringfuegigkeitsmonat geringfuegigkeitsmonat(const Monatssatz& satz);
Geringfuegigkeitsmonat geringfuegigkeitsmonat(const Monatsauszug& auszug);

// The loaded case's job in the working year: the stored months, the loaded month (when it is one
// of 1 to 12) from the working state of its last calculation. While a change is carried into the
// later months, those months will hold what the month computed now holds: they count with its pay,
// so that a month's result does not depend on how far the carry has come.
Geringfuegigkeitsbefund geringfuegigkeitdesfalls();

// Why a job is no marginal job, in the clerk's words: the year's pay against the year's limit and
// the months above the monthly one. `monatsentgelt`, when given, is the month's regular pay the
// sentence starts from (the year view has no month).
std::string geringfuegigkeitbefundtext(const Geringfuegigkeitsbefund& b, std::optional<int64_t> monatsentgelt);

}  // namespace soldara
