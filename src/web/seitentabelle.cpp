#include "web/seitentabelle.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/arbeitsstand.h"

namespace soldara {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> spalten(const std::string& zeile) {
    std::vector<std::string> teile;
    size_t anfang = 0;
    for (;;) {
        const size_t tab = zeile.find('\t', anfang);
        teile.push_back(zeile.substr(anfang, tab == std::string::npos ? std::string::npos : tab - anfang));
        if (tab == std::string::npos) break;
        anfang = tab + 1;
    }
    return teile;
}

struct Geladen {
    bool da = false;
    std::string ordner;
    Seitentabelle tabelle;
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

namespace {

}  // namespace

Seitentabelle seitentabellelesen(std::string_view text, std::string* fehler) {
    Seitentabelle tabelle;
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
    std::ifstream ein(datei, std::ios::binary);
    if (ein) {
        std::ostringstream inhalt;
        inhalt << ein.rdbuf();
        geladen.tabelle = seitentabellelesen(inhalt.str());
    } else {
        geladen.tabelle = seitentabellelesen(mitgelieferteseitentabelle());
    }
    geladen.ordner = programmpfad;
    geladen.da = true;
}

const Seitentabelle& seitentabelle() {
    // The program folder is set before the start; a test that points it elsewhere gets the table
    // of that folder.
    if (!geladen.da || geladen.ordner != programmpfad) seitentabelleladen();
    return geladen.tabelle;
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
