#include "storage/ordnerstempel.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "common/satzdatei.h"

namespace soldara {

namespace fs = std::filesystem;

namespace {

// The mark of an earlier release's one-slot file, and of a slot of this one.
constexpr char stempelmarke[8] = {'S', 'O', 'L', 'S', 'T', 'M', 'P', '1'};
constexpr char slotmarke[4] = {'S', 'S', 'T', '2'};

// The print in a slot's last 8 bytes: over its first 24 and its mark once more (a sum of the 24
// bytes alone would make the print of the whole slot the same for every stamp).
void summesetzen(std::array<std::byte, stempeldateibytes>& aus, std::span<const char> marke) {
    Abdruckrechnung abdruck;
    abdruck.hinzufuegen(std::span(aus).first(24));
    abdruck.hinzufuegen(std::as_bytes(marke));
    const uint64_t summe = abdruck.ergebnis().pruefsumme;
    for (int i = 0; i < 8; ++i) aus[static_cast<size_t>(24 + i)] = static_cast<std::byte>((summe >> (8 * i)) & 0xff);
}

// An earlier release's file: the mark, the stamp and the print.
std::array<std::byte, stempeldateibytes> altkodieren(const Ordnerstempel& stempel) {
    std::array<std::byte, stempeldateibytes> aus{};
    std::memcpy(aus.data(), stempelmarke, sizeof stempelmarke);
    std::copy(stempel.begin(), stempel.end(), aus.begin() + 8);
    summesetzen(aus, stempelmarke);
    return aus;
}

// A slot: the mark, the sequence number, the stamp and the print (a slot of zeros is never whole).
std::array<std::byte, stempeldateibytes> slotkodieren(const Ordnerstempel& stempel, uint32_t folge) {
    std::array<std::byte, stempeldateibytes> aus{};
    std::memcpy(aus.data(), slotmarke, sizeof slotmarke);
    for (int i = 0; i < 4; ++i) aus[static_cast<size_t>(4 + i)] = static_cast<std::byte>((folge >> (8 * i)) & 0xff);
    std::copy(stempel.begin(), stempel.end(), aus.begin() + 8);
    summesetzen(aus, slotmarke);
    return aus;
}

// The stamp and sequence a slot holds when it is whole.
std::optional<std::pair<Ordnerstempel, uint32_t>> slotlesen(std::span<const std::byte> slot) {
    Ordnerstempel stempel{};
    std::copy(slot.begin() + 8, slot.begin() + 24, stempel.begin());
    if (std::memcmp(slot.data(), stempelmarke, sizeof stempelmarke) == 0) {
        if (std::equal(slot.begin(), slot.end(), altkodieren(stempel).begin())) return std::pair(stempel, uint32_t{0});
        return std::nullopt;
    }
    uint32_t folge = 0;
    for (int i = 0; i < 4; ++i) folge |= static_cast<uint32_t>(slot[static_cast<size_t>(4 + i)]) << (8 * i);
    if (std::equal(slot.begin(), slot.end(), slotkodieren(stempel, folge).begin())) return std::pair(stempel, folge);
    return std::nullopt;
}

// A fresh stamp drawn at random.
Ordnerstempel neuerstempel(const fs::path& ordner) {
    Ordnerstempel stempel{};
    if (RAND_bytes(reinterpret_cast<unsigned char*>(stempel.data()), static_cast<int>(stempel.size())) != 1)
        throw Dateifehler("Für den Ordner " + ordner.string() + " kann kein Stand angelegt werden.");
    return stempel;
}

// The stamp's file replaced by a fresh plain file of one slot holding `stempel`: written beside it,
// forced, renamed over whatever lies under the name (a link is replaced, never followed), and the
// folder forced. An empty folder in its place goes first; one with files in it stays, and the
// clerk is told what to mend.
void stempelersetzen(const fs::path& ordner, const Ordnerstempel& stempel) {
    const fs::path ziel = ordner / ordnerstempelname;
    struct stat st {};
    if (::lstat(ziel.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        dateiaufruf(Dateiaufruf::loeschen, ziel);
        if (::rmdir(ziel.c_str()) != 0)
            throw Dateifehler("Im Ordner " + ordner.string() + " liegt an der Stelle der Datei " + ordnerstempelname +
                              " ein Ordner mit Inhalt (" + std::strerror(errno) + "). Bitte verschieben oder entfernen Sie "
                              "diesen Ordner; das Programm legt die Datei danach beim nächsten Start neu an. Es wurde "
                              "nichts geändert.");
    }
    dateiaufruf(Dateiaufruf::oeffnen, ziel);
    std::string muster = ziel.string() + ".neu.XXXXXX";
    const int fd = ::mkostemp(muster.data(), O_CLOEXEC);
    if (fd < 0)
        throw Dateifehler("Neben " + ziel.string() + " kann keine neue Datei angelegt werden (" + std::strerror(errno) + ").");
    const fs::path neu = muster;
    try {
        const auto bytes = stempelkodieren(stempel);
        dateiaufruf(Dateiaufruf::schreiben, neu);
        if (::fchmod(fd, 0600) != 0 || ::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
            throw Dateifehler("Die Datei " + neu.string() + " kann nicht geschrieben werden (" + std::strerror(errno) + ").");
        if (dateiaufruf(Dateiaufruf::sichern, neu) && ::fsync(fd) != 0)
            throw Dateifehler("Die Datei " + neu.string() + " kann nicht gesichert werden (" + std::strerror(errno) + ").");
        dateiaufruf(Dateiaufruf::umbenennen, ziel);
        if (::rename(neu.c_str(), ziel.c_str()) != 0)
            throw Dateifehler("Die Datei " + ziel.string() + " kann nicht ersetzt werden (" + std::strerror(errno) +
                              "). Bitte prüfen Sie, ob der Ordner " + ordner.string() + " beschreibbar ist. Es wurde nichts geändert.");
    } catch (...) {
        ::close(fd);
        ::unlink(neu.c_str());
        throw;
    }
    ::close(fd);
    ordnersichern(ordner);
}

}  // namespace

std::array<std::byte, stempeldateibytes> stempelkodieren(const Ordnerstempel& stempel) { return slotkodieren(stempel, 1); }

Stempelbefund stempellesen(const fs::path& ordner) { return stempeldateilesen(ordner / ordnerstempelname); }

Stempelbefund stempeldateilesen(const fs::path& pfad) {
    Stempelbefund befund;
    dateiaufruf(Dateiaufruf::lesen, pfad);
    struct stat lst {};
    if (::lstat(pfad.c_str(), &lst) != 0) return befund;
    befund.vorhanden = true;
    // Never through a link: what it points at is no file of this folder.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return befund;
    struct stat st {};
    std::array<std::byte, stempelslots * stempeldateibytes + 1> roh{};
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        befund.eigen = st.st_nlink == 1 && (st.st_mode & S_IWUSR) != 0 && st.st_uid == ::geteuid();
        n = ::pread(fd, roh.data(), roh.size(), 0);
    }
    ::close(fd);
    // One slot or two, nothing behind them; a second one cut short is what a crash leaves while
    // it is first written, and counts as none.
    if (n < static_cast<ssize_t>(stempeldateibytes) || n > static_cast<ssize_t>(stempelslots * stempeldateibytes)) {
        befund.eigen = befund.eigen && n >= 0;
        return befund;
    }
    std::copy(roh.begin(), roh.begin() + n, befund.slots.begin());
    for (size_t slot = 0; (slot + 1) * stempeldateibytes <= static_cast<size_t>(n); ++slot) {
        const auto gelesen = slotlesen(std::span(befund.slots).subspan(slot * stempeldateibytes, stempeldateibytes));
        if (!gelesen || (befund.lesbar && gelesen->second <= befund.folge)) continue;
        befund.lesbar = true;
        befund.stempel = gelesen->first;
        befund.folge = gelesen->second;
        befund.gueltigerslot = slot;
    }
    return befund;
}

std::array<std::byte, stempelslots * stempeldateibytes> stempelfortschreiben(const Stempelbefund& befund, const Ordnerstempel& stempel) {
    std::array<std::byte, stempelslots * stempeldateibytes> aus = befund.slots;
    const size_t frei = befund.lesbar ? 1 - befund.gueltigerslot : 1;
    const auto slot = slotkodieren(stempel, befund.lesbar ? befund.folge + 1 : 1);
    std::copy(slot.begin(), slot.end(), aus.begin() + static_cast<ptrdiff_t>(frei * stempeldateibytes));
    return aus;
}

Stempelwechsel stempelwechsel(const Stempelbefund& befund, std::span<const std::byte> inhalt) {
    Stempelwechsel wechsel;
    if (!befund.vorhanden) return wechsel;
    if (befund.lesbar) wechsel.vorher = befund.stempel;
    // The next state from the one before and all the operation writes: a digest, so that two
    // operations never lead to one stamp by chance.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int laenge = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const unsigned char art = wechsel.vorher ? 1 : 0;
    const bool gelungen = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1 &&
                          EVP_DigestUpdate(ctx, stempelmarke, sizeof stempelmarke) == 1 && EVP_DigestUpdate(ctx, &art, 1) == 1 &&
                          EVP_DigestUpdate(ctx, befund.stempel.data(), befund.stempel.size()) == 1 &&
                          EVP_DigestUpdate(ctx, inhalt.data(), inhalt.size()) == 1 && EVP_DigestFinal_ex(ctx, digest, &laenge) == 1;
    EVP_MD_CTX_free(ctx);
    if (!gelungen || laenge < 16) throw Dateifehler("Der neue Stand des Ordners kann nicht berechnet werden.");
    Ordnerstempel nachher{};
    std::memcpy(nachher.data(), digest, nachher.size());
    wechsel.nachher = nachher;
    return wechsel;
}

Stempellage stempellage(const Stempelwechsel& wechsel, const Stempelbefund& befund) {
    if (!befund.vorhanden) {
        // Written on a folder without a stamp (a swap may bring one in).
        if (!wechsel.vorher) return Stempellage::vorher;
        // The operation removed the stamp (a backup restored that holds none).
        if (!wechsel.nachher) return Stempellage::nachher;
        return Stempellage::fremd;
    }
    // An earlier release wrote the stamp in place, one slot, so that a crash could tear it while its
    // own journal lay beside it.
    if (!befund.lesbar) return wechsel.nachher ? Stempellage::vorher : Stempellage::fremd;
    if (wechsel.vorher && *wechsel.vorher == befund.stempel) return Stempellage::vorher;
    if (wechsel.nachher && *wechsel.nachher == befund.stempel) return Stempellage::nachher;
    return Stempellage::fremd;
}

std::string stempelgrund() {
    return "der Stand des Ordners ist nicht der, auf dem das Journal geschrieben wurde (ein späterer Vorgang oder eine "
           "zurückgespielte Sicherung)";
}

Journalentscheid journalentscheiden(Dateilage lage, const Stempelwechsel& wechsel, const Stempelbefund& befund) {
    if (lage == Dateilage::waehrend) return Journalentscheid::ausfuehren;
    bool bestaetigt = false;
    if (!wechsel.vorher && !wechsel.nachher)
        bestaetigt = !befund.vorhanden;  // written in a folder without a stamp, which still has none
    else if (befund.lesbar)
        bestaetigt = (wechsel.vorher && *wechsel.vorher == befund.stempel) ||
                     (lage == Dateilage::nachher && wechsel.nachher && *wechsel.nachher == befund.stempel);
    if (lage == Dateilage::vorher) return bestaetigt ? Journalentscheid::ausfuehren : Journalentscheid::beiseite;
    if (!bestaetigt) return Journalentscheid::beiseite;
    // On the state it was written on the journal is carried out as ever (taking back a change whose
    // records all landed before the crash); where the stamp moved past it, it stands.
    return befund.lesbar && wechsel.nachher && *wechsel.nachher == befund.stempel ? Journalentscheid::erledigt
                                                                                 : Journalentscheid::ausfuehren;
}

std::string stempelgrund(Dateilage lage) {
    const std::string stand = lage == Dateilage::vorher ? "die Dateien haben den Stand vor dem Vorgang"
                                                        : "die Dateien enthalten den Vorgang bereits ganz";
    return stand + ", der Stand des Ordners ist aber nicht der, auf dem das Journal geschrieben wurde (ein späterer "
                   "Vorgang, eine zurückgespielte Sicherung oder eine fehlende oder beschädigte Datei " +
           std::string(ordnerstempelname) + ")";
}

void stempelwechselanhaengen(std::vector<std::byte>& aus, const Stempelwechsel& wechsel) {
    aus.push_back(static_cast<std::byte>((wechsel.vorher ? 1 : 0) | (wechsel.nachher ? 2 : 0)));
    for (const auto& s : {wechsel.vorher, wechsel.nachher}) {
        const Ordnerstempel bytes = s.value_or(Ordnerstempel{});
        aus.insert(aus.end(), bytes.begin(), bytes.end());
    }
}

bool stempelwechsellesen(std::span<const std::byte, stempelwechselbytes> roh, Stempelwechsel& wechsel) {
    const auto art = static_cast<unsigned>(roh[0]);
    if (art > 3) return false;
    wechsel = {};
    Ordnerstempel s{};
    std::copy(roh.begin() + 1, roh.begin() + 17, s.begin());
    if (art & 1) wechsel.vorher = s;
    std::copy(roh.begin() + 17, roh.end(), s.begin());
    if (art & 2) wechsel.nachher = s;
    return true;
}

std::string stempeltext(const std::optional<Ordnerstempel>& stempel) {
    if (!stempel) return "-";
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string text;
    for (std::byte b : *stempel) {
        text.push_back(ziffern[static_cast<unsigned>(b) >> 4]);
        text.push_back(ziffern[static_cast<unsigned>(b) & 15]);
    }
    return text;
}

bool stempeltextlesen(const std::string& text, std::optional<Ordnerstempel>& stempel) {
    if (text == "-") {
        stempel.reset();
        return true;
    }
    if (text.size() != 32 || text.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
    Ordnerstempel s{};
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::byte>(std::stoul(text.substr(2 * i, 2), nullptr, 16));
    stempel = s;
    return true;
}

void stempelschreiben(const fs::path& ordner, const Ordnerstempel& stempel) {
    const fs::path pfad = ordner / ordnerstempelname;
    const Stempelbefund befund = stempellesen(ordner);
    if (!befund.lesbar || !befund.eigen) return stempelersetzen(ordner, stempel);
    const auto bytes = stempelfortschreiben(befund, stempel);
    dateiaufruf(Dateiaufruf::oeffnen, pfad);
    const int fd = ::open(pfad.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return stempelersetzen(ordner, stempel);
    struct stat st {};
    bool eigen = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
    int fehler = 0;
    if (eigen) {
        dateiaufruf(Dateiaufruf::schreiben, pfad);
        if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
            (dateiaufruf(Dateiaufruf::sichern, pfad) && ::fsync(fd) != 0))
            fehler = errno;
    }
    ::close(fd);
    if (!eigen) return stempelersetzen(ordner, stempel);
    if (fehler != 0)
        throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geschrieben werden (" + std::strerror(fehler) + ").");
}

Stempelbefund stempelbereitstellen(const fs::path& ordner) {
    Stempelbefund befund = stempellesen(ordner);
    if (!befund.vorhanden || (befund.lesbar && befund.eigen)) return befund;
    stempelersetzen(ordner, befund.lesbar ? befund.stempel : neuerstempel(ordner));
    befund = stempellesen(ordner);
    if (!befund.lesbar || !befund.eigen)
        throw Dateifehler("Die Datei " + (ordner / ordnerstempelname).string() + " kann nicht neu angelegt werden. Bitte prüfen "
                          "Sie, ob der Ordner beschreibbar ist. Es wurde nichts geändert.");
    return befund;
}

void ordnerstempelanlegen(const fs::path& ordner) {
    const Stempelbefund befund = stempellesen(ordner);
    if (befund.lesbar && befund.eigen) return;
    stempelersetzen(ordner, befund.lesbar ? befund.stempel : neuerstempel(ordner));
}

}  // namespace soldara
