// Unpacking zip archives through libzip, refusing members that would leave the target folder.

#include <sys/stat.h>
#include <zip.h>

#include <memory>
#include <vector>

#include "common/satzdatei.h"
#include "platform/systemdienste.h"

namespace soldara {

namespace {

namespace fs = std::filesystem;

struct Zipschliessen {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct Zipdateischliessen {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// A member name that stays inside the folder: relative, no drive letter, no "..", nothing
// that a Windows-made archive would use as a separator to the same end.
bool namesicher(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    size_t anfang = 0;
    while (anfang <= name.size()) {
        size_t ende = name.find_first_of("/\\", anfang);
        if (ende == std::string::npos) ende = name.size();
        if (name.compare(anfang, ende - anfang, "..") == 0) return false;
        anfang = ende + 1;
    }
    return true;
}

bool istverweis(zip_t* archiv, zip_uint64_t i) {
    zip_uint8_t system = 0;
    zip_uint32_t attribute = 0;
    if (zip_file_get_external_attributes(archiv, i, 0, &system, &attribute) != 0) return false;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attribute >> 16);
}

bool innerhalb(const fs::path& pfad, const fs::path& ordner) {
    auto p = pfad.lexically_normal().string();
    auto o = ordner.lexically_normal().string();
    if (!p.empty() && p.back() != '/') p += '/';
    if (!o.empty() && o.back() != '/') o += '/';
    return p.compare(0, o.size(), o) == 0;
}

}  // namespace

Dienstergebnis archiventpacken(const fs::path& archivpfad, const fs::path& zielordner) {
    int fehler = 0;
    std::unique_ptr<zip_t, Zipschliessen> archiv(zip_open(archivpfad.c_str(), ZIP_RDONLY, &fehler));
    if (!archiv) return {false, "Das Archiv " + archivpfad.filename().string() + " kann nicht gelesen werden."};
    std::error_code ec;
    if (!fs::is_directory(zielordner, ec))
        return {false, "Der Zielordner " + zielordner.string() + " existiert nicht."};
    fs::path ziel = fs::canonical(zielordner, ec);
    if (ec) return {false, "Der Zielordner " + zielordner.string() + " ist nicht erreichbar."};

    // Every member is checked before anything is written.
    zip_int64_t anzahl = zip_get_num_entries(archiv.get(), 0);
    std::vector<std::string> namen;
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        const char* n = zip_get_name(archiv.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        std::string name = n ? n : "";
        if (!namesicher(name) || istverweis(archiv.get(), static_cast<zip_uint64_t>(i)) || !innerhalb(ziel / name, ziel))
            return {false, "Das Archiv " + archivpfad.filename().string() + " enthält den unzulässigen Eintrag \"" +
                               name + "\". Es wurde nichts entpackt."};
        namen.push_back(std::move(name));
    }

    for (zip_int64_t i = 0; i < anzahl; ++i) {
        const std::string& name = namen[static_cast<size_t>(i)];
        fs::path pfad = ziel / name;
        if (name.back() == '/' || name.back() == '\\') {
            fs::create_directories(pfad, ec);
            continue;
        }
        fs::create_directories(pfad.parent_path(), ec);
        // A link already inside the folder must not carry the member elsewhere.
        if (ec || !innerhalb(fs::canonical(pfad.parent_path(), ec), ziel) || ec)
            return {false, "Der Eintrag \"" + name + "\" kann nicht im Zielordner angelegt werden."};
        std::unique_ptr<zip_file_t, Zipdateischliessen> datei(
            zip_fopen_index(archiv.get(), static_cast<zip_uint64_t>(i), 0));
        if (!datei) return {false, "Der Eintrag \"" + name + "\" des Archivs ist nicht lesbar."};
        try {
            Dateiersetzung neu(pfad);
            std::vector<std::byte> puffer(65536);
            zip_int64_t gelesen;
            while ((gelesen = zip_fread(datei.get(), puffer.data(), puffer.size())) > 0)
                neu.anhaengen(std::span(puffer.data(), static_cast<size_t>(gelesen)));
            if (gelesen < 0) return {false, "Der Eintrag \"" + name + "\" des Archivs ist beschädigt."};
            neu.uebernehmen();
        } catch (const std::exception& e) {
            return {false, std::string("Beim Entpacken von \"") + name + "\" ist ein Fehler aufgetreten: " + e.what()};
        }
    }
    return {};
}

}  // namespace soldara
