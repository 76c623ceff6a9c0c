/*
 * Works out today's date and formats dates. A day held in `gestellt` takes precedence; without
 * one, the system's local date is read anew on each call. The two formatters use only the day
 * passed to them.
 */
#include "common/uhr.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace soldara {

namespace {
std::optional<Kalendertag> gestellt;
}

Kalendertag heutigertag() {
    if (gestellt) return *gestellt;
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    ::localtime_r(&jetzt, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

void uhrstellen(std::optional<Kalendertag> tag) { gestellt = tag; }

std::string kurzdatum(const Kalendertag& tag) {
    char text[16];
    // The remainders bound the width: even -99.-99.-9999 needs just 14 bytes with its terminator.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", tag.tag % 100, tag.monat % 100, tag.jahr % 10000);
    return text;
}

std::string langdatum(const Kalendertag& tag) {
    static constexpr std::array<const char*, 12> monate = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                                           "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    char text[8];
    std::snprintf(text, sizeof text, "%02d. ", tag.tag % 100);
    // Keeps the index inside the array: month 13 prints as Januar.
    const int monat = tag.monat >= 1 && tag.monat <= 12 ? tag.monat : 1;
    return text + std::string(monate[static_cast<size_t>(monat - 1)]) + " " + std::to_string(tag.jahr);
}

}  // namespace soldara
