#include "web/seitentabelle.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"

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
    std::vector<std::string> hinweise;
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

std::string kleinschreiben(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool schemagueltig(const std::string& schema) { return schema == "http" || schema == "https"; }

// A field quoted in a message: a long one (a line without blanks, a file's garbage) by its start
// and its length, so that each box that names it stays readable and small.
std::string angefuehrt(std::string_view text) {
    constexpr size_t hoechstens = 60;
    size_t zeichen = 0, schnitt = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (zeichen == hoechstens) schnitt = i;
        ++zeichen;
    }
    if (zeichen <= hoechstens) return "„" + std::string(text) + "“";
    return "„" + std::string(text.substr(0, schnitt)) + "…“ (" + std::to_string(zeichen) + " Zeichen)";
}

std::string verbunden(const std::vector<std::string>& teile, size_t ab) {
    std::string text;
    for (size_t i = ab; i < teile.size(); ++i) text += (i > ab ? " " : "") + teile[i];
    return text;
}

// A "seite" line: "seite <name> [<scheme>] [<host>]". The host may be copied from the browser's
// address bar ("https://lbv.example.org/"): its scheme then stands for the scheme field, and the
// slash after the host is dropped. Only a complete host is taken; a half one would send every
// page of the site to the no-page message without saying why.
std::string seitelesen(const std::vector<std::string>& t, Seitentabelle& tabelle) {
    size_t feld = 2;
    std::string schema;
    if (t.size() > feld && schemagueltig(kleinschreiben(t[feld]))) schema = kleinschreiben(t[feld++]);
    if (t.size() > feld + 1) {
        // A word of letters before the host is a scheme the table cannot use; anything else is a
        // host broken by a blank.
        const bool wort = t[feld].find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") ==
                          std::string::npos;
        if (feld == 2 && t.size() == 4 && wort) return "das Schema " + angefuehrt(t[feld]) + " ist weder http noch https";
        return "die Adresse enthält ein Leerzeichen: " + angefuehrt(verbunden(t, feld));
    }
    std::string host = t.size() > feld ? t[feld] : std::string{};
    const std::string geschrieben = host;
    if (const size_t trenner = host.find("://"); trenner != std::string::npos) {
        const std::string vorn = kleinschreiben(host.substr(0, trenner));
        if (!schemagueltig(vorn)) return "das Schema " + angefuehrt(host.substr(0, trenner)) + " ist weder http noch https";
        schema = vorn;
        host.erase(0, trenner + 3);
        if (host.empty()) return angefuehrt(geschrieben) + " nennt keinen Server";
    }
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.find('/') != std::string::npos)
        return "die Adresse " + angefuehrt(geschrieben) +
               " enthält nach dem Servernamen einen Pfad; eingetragen wird nur der Servername";
    if (schema.empty()) {
        // Without a scheme the line keeps the one the table gives the site.
        const auto alt = tabelle.seiten.find(t[1]);
        schema = alt == tabelle.seiten.end() ? "https" : alt->second.schema;
    }
    if (!host.empty() && (!hostzerlegen(host) || !webadressegueltig(schema + "://" + host)))
        return angefuehrt(geschrieben) + " ist kein vollständiger Servername (etwa „lbv.example.org“ oder „server:8080“)";
    tabelle.seiten[t[1]] = Seite{schema, host};
    return {};
}

// One line of the table into `tabelle`; the reason when it is left out.
std::string zeilelesen(const std::vector<std::string>& t, Seitentabelle& tabelle) {
    const std::string& art = t[0];
    if (art != "seite" && art != "basis" && art != "schluessel" && art != "adresse")
        return angefuehrt(art) + " ist keine Angabe der Seitentabelle (seite, basis, schluessel oder adresse)";
    if (t.size() < 2) return "der Name fehlt";
    if (art == "seite") return seitelesen(t, tabelle);
    // No field holds a blank: a fifth field is a path or name broken apart.
    if (t.size() > 4)
        return "nach " + angefuehrt(t[3]) + " folgt noch " + angefuehrt(verbunden(t, 4)) +
               " (kein Feld enthält ein Leerzeichen)";
    auto feld = [&t](size_t i) { return i < t.size() ? t[i] : std::string{}; };
    if (art == "basis") {
        tabelle.basen[t[1]] = Basiseintrag{feld(2), feld(3)};
    } else if (art == "schluessel") {
        if (feld(2).size() != 3) return "der Link-Code " + angefuehrt(feld(2)) + " hat nicht drei Zeichen";
        tabelle.schluessel[t[1]] = Namensverweis{feld(2), feld(3)};
    } else {
        tabelle.adressen[t[1]] = Namensverweis{feld(2), feld(3)};
    }
    return {};
}

std::string ausutf16(std::string_view bytes, bool grossendian) {
    auto einheit = [&](size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return grossendian ? (char32_t{a} << 8 | b) : (char32_t{b} << 8 | a);
    };
    std::string aus;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t z = einheit(i);
        if (z >= 0xD800 && z < 0xDC00 && i + 3 < bytes.size() && einheit(i + 2) >= 0xDC00 && einheit(i + 2) < 0xE000) {
            z = 0x10000 + ((z - 0xD800) << 10) + (einheit(i + 2) - 0xDC00);
            i += 2;
        } else if (z >= 0xD800 && z < 0xE000) {
            z = 0xFFFD;
        }
        utf8anhaengen(aus, z);
    }
    return aus;
}

}  // namespace

Seitentabelle seitentabellelesen(std::string_view text, std::vector<Zeilenfehler>* fehler, Seitentabelle tabelle) {
    std::istringstream ein{std::string(text)};
    std::string zeile;
    int nummer = 0;
    while (std::getline(ein, zeile)) {
        ++nummer;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const auto t = spalten(zeile);
        if (t.empty() || t[0].starts_with("#")) continue;
        std::string grund = zeilelesen(t, tabelle);
        if (!grund.empty() && fehler) fehler->push_back({nummer, std::move(grund)});
    }
    return tabelle;
}

std::optional<std::string> seitentabellentext(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    else if (bytes.starts_with("\xFF\xFE")) return ausutf16(bytes.substr(2), false);
    else if (bytes.starts_with("\xFE\xFF")) return ausutf16(bytes.substr(2), true);
    if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
    return std::string(bytes);
}

void seitentabelleladen() {
    const fs::path datei = fs::path(programmpfad) / "Seiten.txt";
    geladen.datei = dateistand(datei);
    // The office's file stands over the table the program carries line by line: a file with the
    // one line a message named is enough, and a copy of an older table loses no site it lacks.
    auto tabelle = std::make_unique<Seitentabelle>(seitentabellelesen(mitgelieferteseitentabelle()));
    std::vector<std::string> hinweise;
    if (geladen.datei.da) {
        std::ifstream ein(datei, std::ios::binary);
        std::ostringstream inhalt;
        if (ein) inhalt << ein.rdbuf();
        const auto text = ein ? seitentabellentext(inhalt.str()) : std::nullopt;
        if (!ein)
            hinweise.push_back("Die Datei " + datei.string() + " kann nicht gelesen werden und wurde nicht übernommen.");
        else if (!text)
            hinweise.push_back("Die Datei " + datei.string() +
                               " wurde nicht übernommen: sie ist keine Textdatei in UTF-8 oder ANSI (etwa UTF-16 ohne "
                               "Kennung am Anfang). Bitte speichern Sie sie als UTF-8 oder ANSI.");
        else {
            std::vector<Zeilenfehler> fehler;
            *tabelle = seitentabellelesen(*text, &fehler, std::move(*tabelle));
            for (const Zeilenfehler& f : fehler)
                hinweise.push_back("Zeile " + std::to_string(f.zeile) + " von " + datei.string() +
                                   " wurde nicht übernommen: " + f.grund + ".");
        }
    }
    geladen.vorige = std::exchange(geladen.tabelle, std::move(tabelle));
    geladen.hinweise = std::move(hinweise);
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

const std::vector<std::string>& seitentabellehinweise() {
    seitentabelle();
    return geladen.hinweise;
}

std::string hosteintragen(const std::string& seite) {
    // A file that went wrong in many lines is named by its first few; the rest are said as a count.
    constexpr size_t genannt = 5;
    const auto& hinweise = seitentabellehinweise();
    std::string vorweg;
    for (size_t i = 0; i < hinweise.size() && i < genannt; ++i) vorweg += hinweise[i] + "\r";
    if (hinweise.size() > genannt)
        vorweg += "Weitere " + std::to_string(hinweise.size() - genannt) + " Zeilen wurden nicht übernommen.\r";
    return vorweg + "Tragen Sie die Adresse der Website „" + seite + "“ in der Datei " +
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
    // A download goes to the same kind of address as a page, never to a half one.
    std::string adresse = *anfang + "/" + prozentkodieren(pfad);
    if (!webadressegueltig(adresse)) return std::nullopt;
    return adresse;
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
