#pragma once
// The contribution statements: per health insurer and month (all insurers in one job), the
// statement for the mini-job office, and one case's year. Every figure is a stored month result;
// each line adds exactly what it prints to the totals.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/monatssatz.h"

namespace soldara {

inline constexpr int letztekasse = 35;

// Fields 0 to 14: pay liable to health and to pension insurance; health AG, AN, AN extra;
// nursing AG, AN, AN extra; pension AG, AN; unemployment AG, AN; levies U1, U2, U3. Cents. An
// empty field prints nothing (a civil servant's pension, an unknown nursing kind).
struct Beitragszeile {
    std::string text;   // the case name or the month
    std::string kasse;  // the month's insurer (year statement)
    std::array<std::optional<int64_t>, 15> felder{};
};

struct Beitragsnachweis {
    int kasse = 0;
    int monat = 0;     // 1 to 12; 0 for the year statement
    std::string name;  // the case of the year statement
    std::vector<Beitragszeile> zeilen;
    std::array<int64_t, 15> summen{};
};

// Mini-job fields 0 to 8: pay, flat-rate tax, health (6000), pension of one exempt (0500),
// pension of one liable AG and AN (0100), U1, U2, U3 (from 2009; empty before).
struct Minijobzeile {
    std::string name;
    std::array<std::optional<int64_t>, 9> felder{};
    int64_t pauschalag = 0, pauschalan = 0;  // the flat-rate tax borne by the employer / employee
};

struct Minijobnachweis {
    int monat = 0;
    std::vector<Minijobzeile> zeilen;
    std::array<int64_t, 9> summen{};
    int64_t pauschalag = 0, pauschalan = 0;
    // Cases whose month holds flat contributions though the decision for that month says the job
    // is not marginal in it: on the statement with what the month holds, and named on it and to
    // the clerk with the regular pay the decision found.
    std::vector<std::string> ueberdergrenze;
};

// Every insurer that occurs in the month, the mini-job office's statement in its place, and the
// cases with pay whose stored insurer is none of the list.
struct Beitragslauf {
    std::vector<Beitragsnachweis> kassen;
    std::optional<Minijobnachweis> minijob;
    std::vector<std::string> ungueltig;
    std::vector<std::string> ueberdergrenze;  // see `Minijobnachweis`
};

// The line of one stored month; `u3pflicht` the case's switch of the insolvency-money levy.
Beitragszeile beitragsbetraege(const Monatssatz& satz, bool u3pflicht);
Minijobzeile minijobbetraege(const Monatssatz& satz, bool u3pflicht);

Beitragslauf beitragslaufbilden(int monat);
Beitragsnachweis beitragsnachweiskasse(int monat, int kasse);
Minijobnachweis minijobnachweis(int monat);
Beitragsnachweis beitragsnachweisjahr(int fall);

// The menu commands and the mini-job office's statement of `monat` (1 to 12).
void beitragsnachweisealledrucken();
void beitragsnachweiskassedrucken(int monat, int kasse);
void beitragsnachweisjahrdrucken();

// Sets the menu hooks of the contribution statements in `hauptdienste`.
void beitragsnachweisregistrieren();

}  // namespace soldara
