#include "storage/ordnerstempel.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "common/satzdatei.h"

namespace soldara {

namespace fs = std::filesystem;

namespace {

constexpr char stempelmarke[8] = {'S', 'O', 'L', 'S', 'T', 'M', 'P', '1'};

uint64_t markensumme(std::span<const std::byte> bytes) {
    Abdruckrechnung abdruck;
    abdruck.hinzufuegen(bytes);
    return abdruck.ergebnis().pruefsumme;
}

}  // namespace

std::array<std::byte, stempeldateibytes> stempelkodieren(const Ordnerstempel& stempel) {
    std::array<std::byte, stempeldateibytes> aus{};
    std::memcpy(aus.data(), stempelmarke, sizeof stempelmarke);
    std::copy(stempel.begin(), stempel.end(), aus.begin() + 8);
    // Over the mark and stamp and the mark once more: a sum of the 24 bytes alone would make the print
    // of the whole file the same for every stamp.
    std::array<std::byte, 32> gesichert{};
    std::copy(aus.begin(), aus.begin() + 24, gesichert.begin());
    std::memcpy(gesichert.data() + 24, stempelmarke, sizeof stempelmarke);
    const uint64_t summe = markensumme(gesichert);
    for (int i = 0; i < 8; ++i) aus[static_cast<size_t>(24 + i)] = static_cast<std::byte>((summe >> (8 * i)) & 0xff);
    return aus;
}

Stempelbefund stempellesen(const fs::path& ordner) { return stempeldateilesen(ordner / ordnerstempelname); }

Stempelbefund stempeldateilesen(const fs::path& pfad) {
    Stempelbefund befund;
    dateiaufruf(Dateiaufruf::lesen, pfad);
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return befund;
    struct stat st {};
    std::array<std::byte, stempeldateibytes + 1> roh{};
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        befund.vorhanden = true;
        n = ::pread(fd, roh.data(), roh.size(), 0);
    }
    ::close(fd);
    if (n != static_cast<ssize_t>(stempeldateibytes) || std::memcmp(roh.data(), stempelmarke, sizeof stempelmarke) != 0)
        return befund;
    std::copy(roh.begin() + 8, roh.begin() + 24, befund.stempel.begin());
    std::array<std::byte, stempeldateibytes> gelesen{};
    std::copy(roh.begin(), roh.begin() + stempeldateibytes, gelesen.begin());
    befund.lesbar = gelesen == stempelkodieren(befund.stempel);
    return befund;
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
    // Torn only while an operation wrote it in place: its own journal lies beside it.
    if (!befund.lesbar) return wechsel.nachher ? Stempellage::vorher : Stempellage::fremd;
    if (wechsel.vorher && *wechsel.vorher == befund.stempel) return Stempellage::vorher;
    if (wechsel.nachher && *wechsel.nachher == befund.stempel) return Stempellage::nachher;
    return Stempellage::fremd;
}

std::string stempelgrund() {
    return "der Stand des Ordners ist nicht der, auf dem das Journal geschrieben wurde (ein späterer Vorgang oder eine "
           "zurückgespielte Sicherung)";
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
    dateiersetzen(ordner / ordnerstempelname, stempelkodieren(stempel));
}

void ordnerstempelanlegen(const fs::path& ordner) {
    if (stempellesen(ordner).lesbar) return;
    Ordnerstempel stempel{};
    if (RAND_bytes(reinterpret_cast<unsigned char*>(stempel.data()), static_cast<int>(stempel.size())) != 1)
        throw Dateifehler("Für den Ordner " + ordner.string() + " kann kein Stand angelegt werden.");
    stempelschreiben(ordner, stempel);
}

}  // namespace soldara
