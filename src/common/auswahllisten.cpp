#include "common/auswahllisten.h"

namespace soldara {

std::array<std::vector<std::string>, auswahlzeilen> auswahllisten;

void auswahleintragsetzen(int zeile, int eintrag, std::string_view text) {
    if (zeile < 0 || zeile >= auswahlzeilen || eintrag < 0 || eintrag > 1000) return;
    auto& liste = auswahllisten[static_cast<size_t>(zeile)];
    if (liste.size() <= static_cast<size_t>(eintrag)) liste.resize(static_cast<size_t>(eintrag) + 1);
    liste[static_cast<size_t>(eintrag)].assign(text);
}

std::string auswahleintrag(int zeile, int eintrag) {
    if (zeile < 0 || zeile >= auswahlzeilen || eintrag < 0) return {};
    const auto& liste = auswahllisten[static_cast<size_t>(zeile)];
    return static_cast<size_t>(eintrag) < liste.size() ? liste[static_cast<size_t>(eintrag)] : std::string();
}

}  // namespace soldara
