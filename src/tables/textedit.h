#pragma once
// The text catalogue editor `Textedit`: pages through the working year's catalogue by category,
// stores a changed text at once, searches, prints a range, copies a record into another year's
// catalogue, and on demand edits the link table "Links.txt" with the same tools.

#include <functional>
#include <string>

namespace soldara {

// Registers the window under "Textedit".
void texteditanmelden();

// The print of catalogue records von..bis of the file the window edits (set by the print
// library); the window passes a reader of record n as stored (35 characters).
extern std::function<void(int von, int bis, const std::function<std::string(int)>& satz)> katalogdruckhook;

}  // namespace soldara
