#pragma once
// Page 148: personnel cases from the semicolon files of another personnel system, in its newer
// format ("HIS ab 2007", ".dat", 87 fields) and its older one ("HIS bis 2006", ".txt", 84 fields).
// A file is read whole and checked before anything is written: a file that cannot be taken is
// refused with a message naming line, field and text, and the user folder stays as it was. Codes
// the program does not know are set to 0 with a line in the correction log the user sees at the end.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace soldara {

enum class Importformat { ab2007, bis2006 };

// A file that is refused whole; the text says why (German, ready for a message box).
class Importfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One record of the file: its fields as the reader takes them (Windows-1252, "," read as ".", an
// empty field between two separators read as "0"), the case it goes to and its month.
struct Importsatz {
    int zeile = 0;       // line of the file, from 1
    int startmonat = 0;  // 0 = January .. 11 = December
    int fall = 0;        // target case
    bool ohnejanuar = false;  // a first record that begins after January
    std::vector<std::string> felder;  // field k at index k - 1
};

inline constexpr size_t importhoechstgroesse = 50u * 1024u * 1024u;
inline constexpr int importhoechstfall = 10000;

// Splits and checks `inhalt` (the file's bytes) into records for the cases from `ersterfall` on.
// Throws Importfehler when the file is to be refused.
std::vector<Importsatz> importdateilesen(std::string_view inhalt, Importformat format, int ersterfall);

// The page builder and the panel hooks of page 148.
void personalfallimportanmelden();

}  // namespace soldara
