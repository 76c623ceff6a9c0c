#pragma once
// Finding a file of a folder by its name: how storage names every file it opens, below the case
// files and the pay tables, which both look their files up so.

#include <filesystem>
#include <string>
#include <vector>

namespace soldara {

// A file of the folder by its name, matched without regard to upper and lower case, so that a
// folder written by another installation ("G2011i.1") is found under the canonical name. When no
// file matches, the canonical path is returned. While a journaled operation runs, the working
// version of the file is returned in its place.
std::filesystem::path dateisuchen(const std::filesystem::path& ordner, const std::string& name);

// The same for several names of one folder, in their order: the folder is looked through once for
// all names no file carries as written, instead of once for each.
std::vector<std::filesystem::path> dateiensuchen(const std::filesystem::path& ordner, const std::vector<std::string>& namen);

// A file name as `dateisuchen` compares it: ASCII letters in lower case.
std::string kleinbuchstaben(std::string s);

}  // namespace soldara
