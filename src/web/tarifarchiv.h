#pragma once
// Installing a downloaded pay-table archive "Tarife<Jahr>.zip": whole or not at all.

#include <filesystem>
#include <string>
#include <vector>

namespace soldara {

struct Tarifarchivergebnis {
    std::string ursache;                     // German; empty after success
    std::vector<std::string> eingespielt;    // installed files, by name
    std::vector<std::string> uebersprungen;  // members that are not the year's tables, by path
    bool ok() const { return ursache.empty(); }
};

// Most members an archive may hold: twelve tables, their comment file and some room.
inline constexpr unsigned tarifarchivhoechsteintraege = 64;

// Takes from `archiv` only the top-level tables "<jahr><1-12>.ttt" and the comment file
// "Tarife<jahr>.txt"; every table must be whole 108-byte records with credible amounts. They
// unpack into a fresh folder beside `tarife`, are all checked, and then replace their targets in
// one journalled swap. Any failure removes that folder and keeps every old table.
Tarifarchivergebnis tarifarchiveinspielen(const std::filesystem::path& archiv, const std::filesystem::path& tarife,
                                          int jahr);

}  // namespace soldara
