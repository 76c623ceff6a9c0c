/*
 * Keeps two lookup tables: one leads from page, control name and event to a branch, the other from
 * page to its leave branch. Pages fill them by registering, and running a branch looks it up,
 * copies it and calls the copy, so the tables may change during the call. The boolean result tells
 * the caller whether a branch ran, which lets it fall back to other handling.
 */
#include "panel/seitenzweige.h"

#include <map>
#include <string>
#include <tuple>

#include "platform/fenster.h"

namespace soldara {

namespace {

using Schluessel = std::tuple<int, std::string, Poolereignis>;

std::map<Schluessel, Seitenzweig>& zweigregister() {
    static std::map<Schluessel, Seitenzweig> zweige;
    return zweige;
}

std::map<int, std::function<void()>>& verlassenregister() {
    static std::map<int, std::function<void()>> zweige;
    return zweige;
}

const Seitenzweig* zweigzu(int seite, std::string_view feld, Poolereignis art) {
    auto& zweige = zweigregister();
    auto it = zweige.find(Schluessel{seite, std::string(feld), art});
    // An empty function stored under a key counts as no branch. The pointer holds only until that
    // entry is replaced or cleared.
    return it != zweige.end() && it->second ? &it->second : nullptr;
}

}  // namespace

void seitenzweigregistrieren(int seite, std::string_view feld, Poolereignis art, Seitenzweig zweig) {
    zweigregister()[Schluessel{seite, std::string(feld), art}] = std::move(zweig);
}

bool seitenzweigausfuehren(int seite, Steuerelement& feld, Poolereignis art, int& taste, int umschalt) {
    const Seitenzweig* zweig = zweigzu(seite, feld.name(), art);
    if (!zweig) return false;
    // A copy: the branch may register or clear branches (a page that rebuilds itself).
    Seitenzweig laufend = *zweig;
    laufend(feld, taste, umschalt);
    return true;
}

bool seitenzweigausfuehren(int seite, Steuerelement& feld, Poolereignis art) {
    // Whatever the branch writes to the key ends in this local and is dropped.
    int keine = 0;
    return seitenzweigausfuehren(seite, feld, art, keine, 0);
}

bool seitenzweigvorhanden(int seite, std::string_view feld, Poolereignis art) {
    return zweigzu(seite, feld, art) != nullptr;
}

void seitenverlassenregistrieren(int seite, std::function<void()> zweig) {
    verlassenregister()[seite] = std::move(zweig);
}

bool seitenverlassenausfuehren(int seite) {
    auto& zweige = verlassenregister();
    auto it = zweige.find(seite);
    if (it == zweige.end() || !it->second) return false;
    // Copied so that the leave branch may replace its own entry while it runs.
    const std::function<void()> laufend = it->second;
    laufend();
    return true;
}

void seitenzweigeleeren() {
    zweigregister().clear();
    verlassenregister().clear();
}

}  // namespace soldara
