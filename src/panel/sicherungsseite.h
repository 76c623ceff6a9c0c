#pragma once
// Page 1234: the backup generations of the user folder.

#include <filesystem>
#include <string>

namespace soldara {

void sicherungsseitezeigen();
// "TT.MM.JJJJ hh:mm:ss" of a generation's completion; empty without one.
std::string generationsdatum(const std::filesystem::path& generation);
void sicherungsseiteregistrieren();

}  // namespace soldara
