/*
 * Works out what an hourly-rate panel starts from and shows: the preset pay step of three rates,
 * the pay table month, the rate of a monthly salary, and the regulation hints. Each function
 * computes from its arguments alone and shares no changing state. Only the month choice runs in
 * two stages: one function settles the list entry, the other turns it into year and month. Steps
 * and hints come from two separate chains of conditions over the same scheme `s` and group `g`, so
 * a change to a scheme usually concerns both. Both results are indexed by Satzrahmen.
 */
#include "calculators/zeilenhilfen/stundensatzregeln.h"

#include <algorithm>
#include <utility>

#include "common/festkomma.h"

namespace soldara {

namespace {

// Lies above the cap of 14, so it cannot be confused with a fixed step.
constexpr int eigen = 100;  // the case's own step
constexpr int keine = -1;

// Steps count from 0: index 2 is the "Stufe 3" of the texts. The cap also binds the case's own
// step, so `eigen` with own step 5 and cap 3 gives 3; a negative own step gives `keine`.
int stufewaehlen(int regel, int eigenestufe, int hoechstens = 14) {
    if (regel == keine) return keine;
    const int stufe = regel == eigen ? eigenestufe : regel;
    return stufe < 0 ? keine : std::min(stufe, hoechstens);
}

// The regulations' texts, as the panel shows them.
constexpr const char* t1 =
    "Für Beamte sind die Mehrarbeitsvergütungen betragsmäßig in der Mehrarbeitsvergütungs-Verordnung zu § 48 BBesG "
    "festgelegt. Verwenden Sie den hinterlegten Stundensatz. Für den Schuldienst gelten besondere Werte.";
constexpr const char* t2 = "Bei Beamten wird nicht zwischen Mehrarbeitsstunden und Überstunden unterschieden.";
constexpr const char* t3 =
    "Für Beamte sind die Zeitzuschläge betragsmäßig in der Erschwerniszulagenverordnung zu § 47 BBesG festgelegt.";
constexpr const char* t4 =
    "Bitte beachten auch die Sonderregelungen zu § 7 TVöD, insb. § 43 BT-V hinsichtlich Überstunden. Danach richtet "
    "sich der Stundensatz höchstens nach Stufe 4.";
constexpr const char* t5 = "Es ist das Tabellenentgelt der jeweiligen Entgeltgruppe und Stufe maßgebend.";
constexpr const char* t6 =
    "Die Zeitzuschläge betragen je Stunde ..... % des auf eine Stunde entfallenden Anteils des Tabellenentgelts der "
    "Stufe 3 der jeweiligen Entgeltgruppe.";
constexpr const char* t7 =
    "Es ist das Tabellenentgelt der jeweiligen Entgeltgruppe und Stufe maßgebend, höchstens nach der Stufe 4. Ab EG 13 "
    "werden Überstunden nur noch eingeschränkt abgegolten.";
constexpr const char* t8 = "Für Zeitzuschläge ist das Tabellenentgelt der Stufe 3 der jeweiligen Entgeltgruppe maßgebend.";
constexpr const char* t9 =
    "Es ist das Tabellenentgelt der jeweiligen Entgeltgruppe und Stufe maßgebend, bei Überstunden höchstens nach Stufe 2.";
constexpr const char* t10 = "Bei Ä1 ist Stufe 3 und bei Ä2 bis Ä4 ist Stufe 1 maßgebend.";
constexpr const char* t11 = "Bei EG I und EG II ist Stufe 3, bei EG III und EG IV  ist die höchste tarifliche Stufe maßgebend.";
constexpr const char* t12 =
    "Es ist das Tabellenentgelt der jeweiligen Entgeltgruppe und Stufe maßgebend gemäß Anlagen 3a und 3b zum TV-V.";
constexpr const char* t13 =
    "Die Zeitzuschläge betragen je Stunde ..... % des auf eine Stunde entfallenden Anteils des Tabellenentgelts der "
    "Stufe 1 der jeweiligen Entgeltgruppe.";
constexpr const char* t14 =
    "§ 35 Abs. 3 BAT: Die Stundenvergütung wird für jede Vergütungsgruppe im Vergütungstarifvertrag festgelegt. Die "
    "Stundenvergütung zuzüglich des Zeitzuschlags für Mehrarbeit ist die Überstundenvergütung.";
constexpr const char* t15 =
    "Die Zeitzuschläge betragen je Stunde .... % des auf eine Stunde entfallenden Anteil des Monatstabellenlohnes der "
    "Lohnstufe 1 der jeweiligen Lohngruppe (§ 27 MTArb: zuzüglich etwaiger Lohnzulagen).";

// The link buttons: caption and page of the site table.
struct Verweis {
    const char* knopf;
    const char* seite;
};
constexpr Verweis l1{"§ 4 Mehrarbeitsvergütungsverordnung", "@marbv4"};
constexpr Verweis l2{"Mehrarbeitsvergütungsverordnung", "@marbv"};
constexpr Verweis l3{"§ 4 Erschwerniszulagenverordnung", "@ezulv4"};
constexpr Verweis l4{"AVR Caritas, Anlage 6a", "@avr6a"};
constexpr Verweis l5{"§ 7 TVöD", "@tvoed7"};
constexpr Verweis l6{"§ 8 TVöD", "@tvoed8"};
constexpr Verweis l7{"§ 8 TV-L", "@tvl8"};
constexpr Verweis l8{"§ 8 TV-Ärzte", "@tvaerzte8"};
constexpr Verweis l9{"§ 11 TV-Ärzte/VKA", "@tvaerztevka11"};
constexpr Verweis l10{"§ 10 TV-V", "@tvv10"};
constexpr Verweis ohne{"", ""};

// Copies the literals into strings, so the result owns its parts.
Vorschrifthinweis hinweis(const Verweis& v, const char* text) { return {v.knopf, v.seite, text}; }

}  // namespace

// `mehr` starts as `eigen`, so extra work follows the case's own step unless the scheme is turned
// away before the results are stored.
Stufenvorwahl satzstufenvorwaehlen(int s, int g, int eigenestufe) {
    // By rule: time allowances, overtime, extra work.
    int zeit = keine, ueber = keine, mehr = eigen, ueberhoechstens = 14;
    if ((s >= 0 && s <= 9) || (s >= 28 && s <= 32)) {
        zeit = ueber = eigen;
    } else if (s == 10 || s == 12 || (s >= 14 && s <= 21)) {
        zeit = 2;
        ueber = eigen;
    } else if (s == 11) {
        // Without a group only extra work gets a step. In the next branch own step 5 gives 2 for
        // time allowances, 3 for overtime and 5 for extra work; groups 15 to 18 use fixed steps
        // for the first two.
        if (g < 0) mehr = eigen;
        else if (g <= 14 || g > 18) zeit = 2, ueber = eigen, ueberhoechstens = 3;
        else if (g == 15) zeit = 2, ueber = 1;
        else zeit = 0, ueber = 1;
    } else if (s == 13) {
        zeit = 2;
        // Groups outside 0 to 18 leave the overtime frame untouched, while time allowances keep
        // index 2.
        ueber = g >= 0 && g <= 14 ? eigen : g >= 15 && g <= 18 ? 1 : keine;
    } else if (s == 22 || s == 23) {
        zeit = ueber = 0;
    } else if (s == 24) {
        zeit = 0;
    } else if (s >= 33 && s <= 37) {
        zeit = 0;
        ueber = eigen;
    }
    Stufenvorwahl v;
    // The schemes without pay steps have no table row to start from.
    if (s < 0 || s > 37 || (s >= 25 && s <= 27)) return v;
    v.stufe[zeitzuschlagsrahmen] = stufewaehlen(zeit, eigenestufe);
    v.stufe[ueberstundenrahmen] = stufewaehlen(ueber, eigenestufe, ueberhoechstens);
    v.stufe[mehrarbeitsrahmen] = stufewaehlen(mehr, eigenestufe);
    return v;
}

// An unset choice takes the case month as list index: January (0) gives 22200, November of the
// year before; March (2) gives 22202, January. The clamp keeps an odd month inside the list.
int satzmonatswahl(int fallmonat, int wahl) {
    if (wahl >= 22200 && wahl <= 22213) return wahl;
    return 22200 + std::clamp(fallmonat, 0, 11);
}

Tabellenmonat satztabellenmonat(int arbeitsjahr, int wahl) {
    if (wahl == 22200) return {arbeitsjahr - 1, 11};
    if (wahl == 22201) return {arbeitsjahr - 1, 12};
    // 22202 gives month 1 and 22213 month 12; other values are held to that range.
    return {arbeitsjahr, std::clamp(wahl - 22201, 1, 12)};
}

int64_t gehaltsstundensatz(int64_t gehaltcent, double stundenpromonat) {
    // Guards the division and keeps `x` positive for the truncation below.
    if (stundenpromonat <= 0 || gehaltcent <= 0) return 0;
    // Cents an hour with their fraction; the hundredths of a cent decide, a half of them to even.
    const double x = static_cast<double>(gehaltcent) / stundenpromonat;
    // 250000 cents over 160 hours are 1562.5, so 50 hundredths lift the rate to 1563; 249990 cents
    // give 1562.4375, 44 hundredths, and stay at 1562.
    const int64_t hundertstel = rundengerade(x * 100) % 100;
    return static_cast<int64_t>(x) + (hundertstel >= 50 ? 1 : 0);
}

std::array<Vorschrifthinweis, 3> vorschrifthinweise(int s, int g) {
    std::array<Vorschrifthinweis, 3> h{};
    // Takes overtime, extra work, time allowances in that order; swapped arguments would compile
    // unnoticed.
    auto setzen = [&h](Vorschrifthinweis ueber, Vorschrifthinweis mehr, Vorschrifthinweis zeit) {
        h[ueberstundenrahmen] = std::move(ueber);
        h[mehrarbeitsrahmen] = std::move(mehr);
        h[zeitzuschlagsrahmen] = std::move(zeit);
    };
    // Scheme 13 is split by group: 0 to 14 and 19 belong here, 15 to 18 and 20 to the TV-Ärzte/VKA
    // branch.
    const bool tvoed = s == 10 || s == 12 || (s >= 14 && s <= 21) || (s == 13 && ((g >= 0 && g <= 14) || g == 19));
    if (s >= 0 && s <= 7) {
        setzen(hinweis(l1, t1), hinweis(l2, t2), hinweis(l3, t3));
    } else if (s == 8 || s == 9) {
        setzen(hinweis(l4, ""), hinweis(l4, ""), {"AVR Caritas Anlage 6a", l4.seite, ""});
    } else if (tvoed) {
        setzen(hinweis(l5, t4), hinweis(l6, t5), s == 13 && g == 19 ? Vorschrifthinweis{} : hinweis(l6, t6));
    } else if (s == 11 && ((g >= 0 && g <= 14) || g > 18)) {
        setzen(hinweis(l7, t7), hinweis(l7, t5), hinweis(l7, t8));
    } else if (s == 11 && g >= 15 && g <= 18) {
        setzen(hinweis(l8, t9), hinweis(l8, t5), hinweis(l8, t10));
    } else if (s == 13 && ((g >= 15 && g <= 18) || g == 20)) {
        setzen(hinweis(l9, t9), hinweis(l9, t5), g == 20 ? Vorschrifthinweis{} : hinweis(l9, t11));
    } else if (s == 22 || s == 23) {
        setzen(hinweis(l10, t12), hinweis(l10, t12), hinweis(l10, t13));
    } else if (s >= 28 && s <= 30) {
        setzen(hinweis(ohne, t14), hinweis(ohne, t14), hinweis(ohne, t14));
    } else if (s >= 33 && s <= 35) {
        setzen(hinweis(ohne, t15), hinweis(ohne, t15), hinweis(ohne, t15));
    }
    // Combinations no branch names, such as scheme 24 or scheme 11 with a negative group, return
    // three empty hints.
    return h;
}

}  // namespace soldara
