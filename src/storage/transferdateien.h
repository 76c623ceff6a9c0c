#pragma once
// The companion files of the two transfer windows ("BesÜG.ttt", "SundE.ttt") as the start's check
// of the user folder sees them: their records are judged where the windows live.

#include <filesystem>
#include <functional>
#include <string>

namespace soldara {

// What is wrong with the file at the path, as the end of a sentence naming it ("ist beschädigt:
// ..."); empty when it is sound. Set by the transfer windows' library.
extern std::function<std::string(const std::filesystem::path&)> transferdateipruefung;

}  // namespace soldara
