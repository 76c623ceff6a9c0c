#include "storage/satzjournal.h"

#include <system_error>

#include "common/satzdatei.h"
#include "storage/journalablage.h"
#include "storage/meldung.h"
#include "storage/ruecknahmejournal.h"
#include "storage/satzjournalgrund.h"
#include "storage/umzugsjournal.h"

namespace soldara {

namespace fs = std::filesystem;

// The one recovery of the record journal, for both its forms: a journal that is not whole was never
// relied on and goes, but for a wiped one, which stays for the next operation; a whole one is
// carried out only once it is sure to belong to the files beside it, and one that does not is set
// aside and named, every file as it was. Either way the folder's files can be opened afterwards.
void satzjournalzuruecknehmen(const fs::path& ordner) {
    const fs::path journalpfad = ordner / satzjournalname;
    std::error_code ec;
    // A wiped journal holds nothing to take back: it stays for the next operation to write over in
    // place, which then costs neither a new name nor a forced folder.
    if (!fs::exists(journalpfad, ec) || satzjournale::journalentwertet(journalpfad)) {
        ausstehendvergessen(ordner);
        return;
    }
    try {
        if (satzjournale::istumzugsjournal(journalpfad))
            satzjournale::umzugvollenden(ordner, journalpfad);
        else
            satzjournale::ruecknahmejournalzuruecknehmen(ordner, journalpfad);
    } catch (const satzjournale::Journalunpassend& unpassend) {
        journalbeiseitelegen(journalpfad, unpassend.datei(), unpassend.grund(), unpassend.beschaedigt());
        ausstehendvergessen(ordner);
        return;
    }
    dateiloeschen(journalpfad);
    ordnersichern(ordner);
    ausstehendvergessen(ordner);
}

// The forms of the journal write it; a journal an earlier operation left is settled through the
// entry above them, which knows both.
void satzvorgang(const std::function<void()>& vorgang) { satzjournale::satzvorgangfuehren(vorgang, false, {}, satzjournalzuruecknehmen); }

void satzvorgang(const std::function<void()>& vorgang, std::span<Satzdatei* const> dateien) {
    satzjournale::satzvorgangfuehren(vorgang, false, dateien, satzjournalzuruecknehmen);
}

void wiederholtersatzvorgang(const std::function<void()>& vorgang) {
    satzjournale::satzvorgangfuehren(vorgang, true, {}, satzjournalzuruecknehmen);
}

void wiederholtersatzvorgang(const std::function<void()>& vorgang, std::span<Satzdatei* const> dateien) {
    satzjournale::satzvorgangfuehren(vorgang, true, dateien, satzjournalzuruecknehmen);
}

void satzeumziehen(const std::vector<Satzumzug>& umzuege, std::span<Satzdatei* const> dateien) {
    satzjournale::umzugschreiben(umzuege, dateien, satzjournalzuruecknehmen);
}

bool frueherensatzvorgangerledigen() {
    const fs::path ordner = benutzerpfad();
    const fs::path journalpfad = ordner / satzjournalname;
    std::error_code ec;
    const bool ausstehend = fs::exists(journalpfad, ec) && !satzjournale::journalentwertet(journalpfad);
    satzjournale::frueherenvorgangerledigen(ordner, journalpfad, satzjournalzuruecknehmen);
    return ausstehend;
}

}  // namespace soldara
