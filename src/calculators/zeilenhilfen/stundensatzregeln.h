#pragma once
// The rules of the allowance assistant's hourly-rate panel, apart from its controls: which pay
// table month it reads, which step each of its three rates starts from, the rate of a monthly
// salary, and which regulation explains each rate for a pay scheme.

#include <array>
#include <cstdint>
#include <string>

namespace soldara {

// The panel's three rates in the order of its frames.
enum Satzrahmen : int { ueberstundenrahmen = 0, mehrarbeitsrahmen = 1, zeitzuschlagsrahmen = 2 };

// The step each frame starts from when no choice is stored; -1 leaves the frame as it is.
struct Stufenvorwahl {
    std::array<int, 3> stufe{-1, -1, -1};  // by Satzrahmen
    bool operator==(const Stufenvorwahl&) const = default;
};
Stufenvorwahl satzstufenvorwaehlen(int schema, int gruppe, int eigenestufe);

// The pay table a month choice of the assistant (22200 + index of its month list) stands for:
// 22200 November and 22201 December of the year before, 22202 + k month k + 1 of the year. A
// choice not made yet (or outside the list) is the entry two months before the payment month
// `fallmonat` (0 January to 11 December).
struct Tabellenmonat {
    int jahr = 0;
    int monat = 0;  // 1 to 12
    bool operator==(const Tabellenmonat&) const = default;
};
int satzmonatswahl(int fallmonat, int wahl);
Tabellenmonat satztabellenmonat(int arbeitsjahr, int wahl);

// The hourly rate of a monthly salary in cents: salary / hours, half a cent and more up; 0
// without hours.
int64_t gehaltsstundensatz(int64_t gehaltcent, double stundenpromonat);

// What the panel says about one rate: the link button's caption, the page key of the site table
// ("@name") and the explaining text. Empty parts stay empty.
struct Vorschrifthinweis {
    std::string knopf;
    std::string seite;
    std::string text;
    bool operator==(const Vorschrifthinweis&) const = default;
};
// By Satzrahmen.
std::array<Vorschrifthinweis, 3> vorschrifthinweise(int schema, int gruppe);

}  // namespace soldara
