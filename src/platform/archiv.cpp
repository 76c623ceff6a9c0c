// Unpacking zip archives through libzip: the whole archive is checked first, unpacked into a
// temporary folder, and moved into place only when every member came out whole.

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <memory>
#include <set>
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
    if (name.find('\0') != std::string::npos) return false;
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

// The member's path with backslashes as separators, as Windows-made archives write them.
std::string ordnername(std::string name) {
    for (char& c : name)
        if (c == '\\') c = '/';
    return name;
}

std::string megabyte(uint64_t bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB"; }

// A fresh folder inside the target for the unpacked members, removed with what is left in it.
class Entpackordner {
public:
    explicit Entpackordner(const fs::path& ziel) {
        std::string muster = (ziel / ".entpacken-XXXXXX").string();
        std::vector<char> puffer(muster.begin(), muster.end());
        puffer.push_back('\0');
        if (::mkdtemp(puffer.data())) pfad_ = puffer.data();
    }
    ~Entpackordner() {
        std::error_code ec;
        if (!pfad_.empty()) fs::remove_all(pfad_, ec);
    }
    Entpackordner(const Entpackordner&) = delete;
    Entpackordner& operator=(const Entpackordner&) = delete;
    const fs::path& pfad() const { return pfad_; }

private:
    fs::path pfad_;
};

struct Mitglied {
    zip_uint64_t index;
    std::string name;  // with '/' as separator
    bool ordner;
    uint64_t groesse;
};

}  // namespace

Dienstergebnis archiventpacken(const fs::path& archivpfad, const fs::path& zielordner) {
    return archiventpacken(archivpfad, zielordner, Ladegrenzen{});
}

Dienstergebnis archiventpacken(const fs::path& archivpfad, const fs::path& zielordner, const Ladegrenzen& grenzen) {
    std::string archivname = archivpfad.filename().string();
    int fehler = 0;
    std::unique_ptr<zip_t, Zipschliessen> archiv(zip_open(archivpfad.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &fehler));
    if (!archiv) return {false, "Das Archiv " + archivname + " kann nicht gelesen werden."};
    std::error_code ec;
    if (!fs::is_directory(zielordner, ec))
        return {false, "Der Zielordner " + zielordner.string() + " existiert nicht."};
    fs::path ziel = fs::canonical(zielordner, ec);
    if (ec) return {false, "Der Zielordner " + zielordner.string() + " ist nicht erreichbar."};
    auto unzulaessig = [&](const std::string& name, const std::string& grund) {
        return Dienstergebnis{false, "Das Archiv " + archivname + " enthält den unzulässigen Eintrag \"" + name + "\" (" +
                                         grund + "). Es wurde nichts entpackt."};
    };

    // 1. Every member is checked before anything is written.
    zip_int64_t anzahl = zip_get_num_entries(archiv.get(), 0);
    // Counted from the central directory before any member is looked at: a crafted archive of
    // a million empty members would otherwise cost a file each.
    if (anzahl < 0 || static_cast<uint64_t>(anzahl) > grenzen.hoechsteintraege)
        return {false, "Das Archiv " + archivname + " enthält mehr als " + std::to_string(grenzen.hoechsteintraege) +
                           " Einträge. Es wurde nichts entpackt."};
    std::vector<Mitglied> mitglieder;
    std::set<std::string> namen;
    uint64_t gesamt = 0;
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        const char* n = zip_get_name(archiv.get(), index, ZIP_FL_ENC_GUESS);
        std::string name = n ? n : "";
        if (!namesicher(name) || istverweis(archiv.get(), index) || !innerhalb(ziel / ordnername(name), ziel))
            return unzulaessig(name, "Pfad außerhalb des Zielordners");
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archiv.get(), index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return {false, "Der Eintrag \"" + name + "\" des Archivs " + archivname + " ist nicht lesbar. Es wurde nichts entpackt."};
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return unzulaessig(name, "verschlüsselt");
        if (st.size > grenzen.hoechstbytes) return unzulaessig(name, "größer als " + megabyte(grenzen.hoechstbytes));
        gesamt += st.size;
        if (gesamt > grenzen.gesamtbytes)
            return {false, "Das Archiv " + archivname + " ist entpackt größer als " + megabyte(grenzen.gesamtbytes) +
                               ". Es wurde nichts entpackt."};
        std::string pfad = ordnername(name);
        bool ordner = pfad.back() == '/';
        while (!pfad.empty() && pfad.back() == '/') pfad.pop_back();
        if (!ordner && !namen.insert(pfad).second) return unzulaessig(name, "doppelt");
        mitglieder.push_back({index, pfad, ordner, st.size});
    }

    // 2. Unpacked into a fresh temporary folder inside the target, so the final moves are renames.
    Entpackordner temp(ziel);
    if (temp.pfad().empty()) return {false, "Im Zielordner " + zielordner.string() + " kann nicht entpackt werden."};
    for (const Mitglied& m : mitglieder) {
        fs::path pfad = temp.pfad() / m.name;
        if (m.ordner) {
            fs::create_directories(pfad, ec);
            continue;
        }
        fs::create_directories(pfad.parent_path(), ec);
        if (ec) return {false, "Der Eintrag \"" + m.name + "\" kann nicht angelegt werden. Es wurde nichts entpackt."};
        std::unique_ptr<zip_file_t, Zipdateischliessen> datei(zip_fopen_index(archiv.get(), m.index, 0));
        if (!datei) return {false, "Der Eintrag \"" + m.name + "\" des Archivs ist nicht lesbar. Es wurde nichts entpackt."};
        try {
            Dateiersetzung neu(pfad);
            std::vector<std::byte> puffer(65536);
            zip_int64_t gelesen;
            uint64_t summe = 0;
            while ((gelesen = zip_fread(datei.get(), puffer.data(), puffer.size())) > 0) {
                summe += static_cast<uint64_t>(gelesen);
                if (summe > m.groesse) return {false, "Der Eintrag \"" + m.name + "\" des Archivs ist beschädigt. Es wurde nichts entpackt."};
                neu.anhaengen(std::span(puffer.data(), static_cast<size_t>(gelesen)));
            }
            if (gelesen < 0 || summe != m.groesse)
                return {false, "Der Eintrag \"" + m.name + "\" des Archivs ist beschädigt. Es wurde nichts entpackt."};
            neu.uebernehmen();
        } catch (const std::exception& e) {
            return {false, std::string("Beim Entpacken von \"") + m.name + "\" ist ein Fehler aufgetreten: " + e.what() +
                               " Es wurde nichts entpackt."};
        }
    }

    // 3. Moved into place. Every target is checked first: a folder where a file goes, or a path
    // that a link inside the target carries elsewhere, stops before the first move.
    for (const Mitglied& m : mitglieder) {
        fs::path pfad = ziel / m.name;
        fs::path oben = pfad.parent_path();
        while (!fs::exists(oben, ec) && oben != ziel) oben = oben.parent_path();
        if (!innerhalb(fs::canonical(oben, ec), ziel) || ec)
            return {false, "Der Eintrag \"" + m.name + "\" kann nicht im Zielordner angelegt werden. Es wurde nichts entpackt."};
        auto status = fs::symlink_status(pfad, ec);
        bool belegt = fs::exists(status);
        if (belegt && (fs::is_symlink(status) || (m.ordner ? !fs::is_directory(status) : !fs::is_regular_file(status))))
            return {false, "Im Zielordner steht \"" + m.name + "\" einem Eintrag des Archivs im Weg. Es wurde nichts entpackt."};
    }
    // Files replaced are kept aside until every move has worked, so that a failing move can
    // put the folder back as it was.
    fs::path alt = temp.pfad() / ".alt";
    std::vector<std::pair<fs::path, fs::path>> ersetzt;  // target, kept copy
    std::vector<fs::path> neu;
    auto zurueck = [&] {
        std::error_code e2;
        for (auto it = neu.rbegin(); it != neu.rend(); ++it) fs::remove(*it, e2);
        for (auto it = ersetzt.rbegin(); it != ersetzt.rend(); ++it) fs::rename(it->second, it->first, e2);
    };
    size_t nummer = 0;
    for (const Mitglied& m : mitglieder) {
        fs::path pfad = ziel / m.name;
        if (m.ordner) {
            fs::create_directories(pfad, ec);
            continue;
        }
        fs::create_directories(pfad.parent_path(), ec);
        if (fs::exists(pfad, ec)) {
            fs::create_directories(alt, ec);
            fs::path kopie = alt / std::to_string(++nummer);
            fs::rename(pfad, kopie, ec);
            if (ec) {
                zurueck();
                return {false, "Die Datei " + pfad.string() + " kann nicht ersetzt werden. Der Zielordner ist unverändert."};
            }
            ersetzt.emplace_back(pfad, kopie);
        }
        fs::rename(temp.pfad() / m.name, pfad, ec);
        if (ec) {
            zurueck();
            return {false, "Die Datei " + pfad.string() + " kann nicht angelegt werden. Der Zielordner ist unverändert."};
        }
        neu.push_back(pfad);
    }
    try {
        ordnersichern(ziel);
    } catch (const Dateifehler& fehler) {
        return {false, fehler.what()};
    }
    return {};
}

}  // namespace soldara
