#include "web/seitentabelle.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "common/arbeitsstand.h"

namespace soldara {

namespace {

namespace fs = std::filesystem;

// The fields of a line: separated by tabs or blanks, as a clerk types them into the file. No
// field of the table holds a blank; a trailing empty field (a site without host, a base at the
// site's root) is simply missing.
std::vector<std::string> spalten(const std::string& zeile) {
    std::vector<std::string> teile;
    size_t anfang = zeile.find_first_not_of(" \t");
    while (anfang != std::string::npos) {
        const size_t ende = zeile.find_first_of(" \t", anfang);
        teile.push_back(zeile.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
        anfang = ende == std::string::npos ? ende : zeile.find_first_not_of(" \t", ende);
    }
    return teile;
}

// The folder's file as it was read: a clerk who enters a host while the program runs gets the
// page at the next click, as the message promises.
struct Dateistand {
    bool da = false;
    std::uintmax_t groesse = 0;
    fs::file_time_type zeit{};
    bool operator==(const Dateistand&) const = default;
};
Dateistand dateistand(const fs::path& datei) {
    std::error_code ec;
    Dateistand stand;
    stand.zeit = fs::last_write_time(datei, ec);
    if (ec) return {};
    stand.groesse = fs::file_size(datei, ec);
    stand.da = !ec;
    return stand;
}

// A reload hands out a new table and keeps the one before it: a caller still holding an entry of
// the old table while the file changed under it reads what it had.
struct Geladen {
    bool da = false;
    std::string ordner;
    Dateistand datei;
    std::unique_ptr<Seitentabelle> tabelle = std::make_unique<Seitentabelle>();
    std::unique_ptr<Seitentabelle> vorige;
};
Geladen geladen;

bool hostzeichen(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.'; }

// A host as "Seiten.txt" names it: a name, and an office server's port after a colon
// ("server:8080", 1 to 65535). Empty parts are no host.
struct Hostteile {
    std::string_view name;
    bool mitport = false;
};
std::optional<Hostteile> hostzerlegen(std::string_view host) {
    Hostteile t{host};
    if (const size_t doppelpunkt = host.find(':'); doppelpunkt != std::string_view::npos) {
        const std::string_view port = host.substr(doppelpunkt + 1);
        if (port.empty() || port.size() > 5 || port.front() == '0') return std::nullopt;
        long wert = 0;
        for (char c : port) {
            if (c < '0' || c > '9') return std::nullopt;
            wert = wert * 10 + (c - '0');
        }
        if (wert > 65535) return std::nullopt;
        t.name = host.substr(0, doppelpunkt);
        t.mitport = true;
    }
    for (char c : t.name)
        if (!hostzeichen(c)) return std::nullopt;
    return t;
}

}  // namespace

bool hostmitwww(std::string_view host) {
    return host.size() > 4 && (host[0] == 'w' || host[0] == 'W') && (host[1] == 'w' || host[1] == 'W') &&
           (host[2] == 'w' || host[2] == 'W') && host[3] == '.';
}

bool hostohnepunkt(std::string_view host) {
    const auto t = hostzerlegen(host);
    return !t || t->name.find('.') == std::string_view::npos;
}

Seitentabelle seitentabellelesen(std::string_view text, std::string* fehler, Seitentabelle tabelle) {
    std::istringstream ein{std::string(text)};
    std::string zeile;
    int nummer = 0;
    while (std::getline(ein, zeile)) {
        ++nummer;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || zeile[0] == '#') continue;
        auto t = spalten(zeile);
        t.resize(std::max<size_t>(t.size(), 4));
        const std::string& art = t[0];
        bool gut = !t[1].empty();
        if (art == "seite") {
            // "seite <name> <host>" without a scheme keeps the scheme the table gives the site.
            if (t[2] != "http" && t[2] != "https" && t[3].empty() && !t[2].empty()) {
                const auto alt = tabelle.seiten.find(t[1]);
                t[3] = t[2];
                t[2] = alt == tabelle.seiten.end() ? "https" : alt->second.schema;
            }
            gut = gut && (t[2] == "http" || t[2] == "https");
            gut = gut && (t[3].empty() || hostzerlegen(t[3]));
            if (gut) tabelle.seiten[t[1]] = Seite{t[2], t[3]};
        } else if (art == "basis") {
            if (gut) tabelle.basen[t[1]] = Basiseintrag{t[2], t[3]};
        } else if (art == "schluessel") {
            gut = gut && t[2].size() == 3;
            if (gut) tabelle.schluessel[t[1]] = Namensverweis{t[2], t[3]};
        } else if (art == "adresse") {
            if (gut) tabelle.adressen[t[1]] = Namensverweis{t[2], t[3]};
        } else {
            gut = false;
        }
        if (!gut && fehler) *fehler += "Zeile " + std::to_string(nummer) + " der Seitentabelle ist unlesbar.\r";
    }
    return tabelle;
}

void seitentabelleladen() {
    const fs::path datei = fs::path(programmpfad) / "Seiten.txt";
    geladen.datei = dateistand(datei);
    std::ifstream ein(datei, std::ios::binary);
    // The office's file stands over the table the program carries line by line: a file with the
    // one line a message named is enough, and a copy of an older table loses no site it lacks.
    auto tabelle = std::make_unique<Seitentabelle>(seitentabellelesen(mitgelieferteseitentabelle()));
    if (ein) {
        std::ostringstream inhalt;
        inhalt << ein.rdbuf();
        *tabelle = seitentabellelesen(inhalt.str(), nullptr, std::move(*tabelle));
    }
    geladen.vorige = std::exchange(geladen.tabelle, std::move(tabelle));
    geladen.ordner = programmpfad;
    geladen.da = true;
}

const Seitentabelle& seitentabelle() {
    // The program folder is set before the start; a test that points it elsewhere gets the table
    // of that folder.
    if (!geladen.da || geladen.ordner != programmpfad ||
        !(geladen.datei == dateistand(fs::path(programmpfad) / "Seiten.txt")))
        seitentabelleladen();
    return *geladen.tabelle;
}

std::string hosteintragen(const std::string& seite) {
    return "Tragen Sie die Adresse der Website „" + seite + "“ in der Datei " +
           (fs::path(programmpfad) / "Seiten.txt").string() + " in der Zeile „seite " + seite + "“ ein:\r" +
           "seite " + seite + " https <Adresse>\r"
           "Fehlt die Datei, legen Sie sie mit dieser einen Zeile an.";
}

std::string dateihinweis(const std::string& name) {
    const auto& tabelle = seitentabelle();
    const auto adresse = tabelle.adressen.find(name);
    if (adresse == tabelle.adressen.end()) return {};
    const auto seite = tabelle.seiten.find(adresse->second.erstes);
    if (seite == tabelle.seiten.end() || !seite->second.host.empty()) return {};
    return hosteintragen(seite->first);
}

std::optional<std::string> seitenanfang(const std::string& seite) {
    const auto& seiten = seitentabelle().seiten;
    const auto it = seiten.find(seite);
    if (it == seiten.end() || it->second.host.empty()) return std::nullopt;
    return it->second.schema + "://" + it->second.host;
}

std::optional<std::string> dateiadresse(const std::string& name, int jahr) {
    const auto& adressen = seitentabelle().adressen;
    const auto it = adressen.find(name);
    if (it == adressen.end()) return std::nullopt;
    const auto anfang = seitenanfang(it->second.erstes);
    if (!anfang) return std::nullopt;
    std::string pfad = it->second.pfad;
    if (const size_t stelle = pfad.find("<Jahr>"); stelle != std::string::npos)
        pfad.replace(stelle, 6, std::to_string(jahr));
    return *anfang + "/" + prozentkodieren(pfad);
}

std::optional<std::string> seitenadresse(std::string_view nameundpfad) {
    const size_t strich = nameundpfad.find('/');
    const std::string name(nameundpfad.substr(0, strich));
    const std::string_view weg = strich == std::string_view::npos ? std::string_view{} : nameundpfad.substr(strich + 1);
    const auto& adressen = seitentabelle().adressen;
    const auto it = adressen.find(name);
    if (it == adressen.end()) return std::nullopt;
    const auto anfang = seitenanfang(it->second.erstes);
    if (!anfang) return std::nullopt;
    std::string adresse = *anfang + "/" + prozentkodieren(it->second.pfad + std::string(weg));
    if (!webadressegueltig(adresse)) return std::nullopt;
    return adresse;
}

std::string prozentkodieren(std::string_view adresse) {
    static constexpr char ziffern[] = "0123456789ABCDEF";
    auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string aus;
    for (size_t i = 0; i < adresse.size(); ++i) {
        const auto b = static_cast<unsigned char>(adresse[i]);
        const bool behalten = b > 0x20 && b < 0x7f &&
                              (b != '%' || (i + 2 < adresse.size() && hex(adresse[i + 1]) && hex(adresse[i + 2])));
        if (behalten) {
            aus += static_cast<char>(b);
        } else {
            aus += '%';
            aus += ziffern[b >> 4];
            aus += ziffern[b & 15];
        }
    }
    return aus;
}

bool webadressegueltig(std::string_view adresse) {
    size_t anfang;
    if (adresse.starts_with("http://"))
        anfang = 7;
    else if (adresse.starts_with("https://"))
        anfang = 8;
    else
        return false;
    const size_t ende = adresse.find_first_of("/?#", anfang);
    const auto teile = hostzerlegen(adresse.substr(anfang, ende == std::string_view::npos ? adresse.npos : ende - anfang));
    if (!teile) return false;
    const std::string_view host = teile->name;
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.front() == '-' ||
        host.find("..") != std::string_view::npos)
        return false;
    // A bare name ("abgabenrechner") is no site of the web; an office server named with its port
    // ("server:8080") is one the clerk set up.
    if (host.find('.') == std::string_view::npos) return teile->mitport;
    // "www." before a bare name ("www.abgabenrechner") is a half address, not a site.
    return !host.starts_with("www.") || host.find('.', 4) != std::string_view::npos;
}

}  // namespace soldara
