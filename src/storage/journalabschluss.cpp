#include "storage/journalabschluss.h"

#include "storage/ersetzungsjournal.h"
#include "storage/satzjournal.h"

namespace soldara {

void journalabschliessen(const std::filesystem::path& ordner) {
    if (arbeitsfassungenin(ordner)) return;
    // A change of a few records cut off halfway: its old bytes go back first. A swap is only ever
    // begun once no record journal is down, so its files hold no record half changed.
    satzjournalzuruecknehmen(ordner);
    ersetzungenabschliessen(ordner);
}

}  // namespace soldara
