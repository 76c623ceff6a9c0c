#pragma once
// One record of the user registry "soldara11.sr" (170 bytes): records 1 to 100 are the user
// areas, 101 to 110 the group names (101 also the table protection), 111 to 120 the office servers.

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace soldara {

inline constexpr size_t benutzersatzlaenge = 170;
inline constexpr size_t benutzerpfadbreite = 100;
inline constexpr size_t benutzerpasswortbreite = 35;

struct Benutzersatz {
    std::string bezeichnung;  //   0, 35
    std::string pfad;         //  35, 100
    std::string passwort;     // 135, 35

    template <class V>
    void felder(V& v) {
        v.text(bezeichnung, 35);
        v.text(pfad, benutzerpfadbreite);
        v.text(passwort, benutzerpasswortbreite);
    }
};

std::array<std::byte, benutzersatzlaenge> benutzersatzkodieren(const Benutzersatz& satz);
Benutzersatz benutzersatzdekodieren(std::span<const std::byte, benutzersatzlaenge> puffer);

}  // namespace soldara
