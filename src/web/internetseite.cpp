#include "web/internetseite.h"

#include <array>
#include <filesystem>
#include <utility>

#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/textsatz.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "platform/dialoge.h"
#include "platform/systemdienste.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "web/seitentabelle.h"

namespace soldara {

namespace {

namespace fs = std::filesystem;

// Address forms by the first character of the link code: what goes before and after.
struct Form {
    const char* vorn;
    const char* hinten;
};
constexpr std::array<Form, 10> formen = {{{"www.", ""},
                                          {"www.", ".htm"},
                                          {"www.", ".html"},
                                          {"www.", "/Index.htm"},
                                          {"www.", "/Index.html"},
                                          {"www.", "/index.htm"},
                                          {"", ".htm"},
                                          {"", ".html"},
                                          {"", "/Index.htm"},
                                          {"", "/Index.html"}}};

// The state name of bases 17 and 18 and the state folder of base 19: the Land's entry in the
// list of sheet row 2, with the umlauts of two Länder written out as their site folders are named.
std::string landesname(int land) {
    if (land == 0) return "Baden-Wuerttemberg";
    if (land == 16) return "Thueringen";
    return trimmen(auswahleintrag(2, land));
}

// A base of the site table: "scheme://host/base", or nothing for a site without address.
std::optional<std::string> basisanfang(const std::string& code) {
    const auto& basen = seitentabelle().basen;
    const auto it = basen.find(code);
    if (it == basen.end()) return std::string{};
    const auto anfang = seitenanfang(it->second.seite);
    if (!anfang) return std::nullopt;
    return *anfang + "/" + it->second.pfad;
}

constexpr size_t linksatzlaenge = 35;

void webgesperrt() {
    meldung("Die gewünschte Information befindet sich auf einer Internetseite.\r"
            "Der Aufruf von Internetseiten ist im Programm deaktiviert.\r"
            "Aktivierung in der Menüzeile unter Start / Daten über den Arbeitgeber",
            "Alle Hilfetexte und Vorschriften nur noch im Internet");
}

void keineseite() {
    meldung("Leider ist die Internetseite noch nicht fertig,\roder dieser Zeileninhalt bedarf keiner Erläuterung.",
            "Bitte noch etwas Geduld.");
}

// The site of a page named "@name" or "@name/path" among the table's addresses; nothing for a
// name the table gives no address (a page under a link code, or one the office removed).
struct Benanntseite {
    std::string name;
    std::string host;
};
std::optional<Benanntseite> seitenamevon(std::string_view pfad) {
    const std::string name(pfad.substr(1, pfad.substr(1).find('/')));
    const auto& tabelle = seitentabelle();
    const auto adresse = tabelle.adressen.find(name);
    if (adresse == tabelle.adressen.end()) return std::nullopt;
    const auto seite = tabelle.seiten.find(adresse->second.erstes);
    if (seite == tabelle.seiten.end()) return std::nullopt;
    return Benanntseite{seite->first, seite->second.host};
}

// The site of the site table a page lies on, when the table names no host for it: the page has
// an address except for the host the clerk has to enter.
std::optional<std::string> seiteohnehost(std::string_view linkcode, std::string_view pfad) {
    if (pfad.starts_with("@") && pfad.size() >= 5 && pfad[4] == '|') return seiteohnehost(pfad.substr(1, 3), pfad.substr(5));
    const auto& tabelle = seitentabelle();
    if (pfad.starts_with("@")) {
        if (const auto seite = seitenamevon(pfad)) return seite->host.empty() ? std::optional(seite->name) : std::nullopt;
        const auto it = tabelle.schluessel.find(std::string(pfad.substr(1)));
        if (it == tabelle.schluessel.end() || it->second.pfad.starts_with("@")) return std::nullopt;
        return seiteohnehost(it->second.erstes, it->second.pfad);
    }
    if (linkcode.size() < 3) return std::nullopt;
    std::string code(linkcode.substr(1, 2));
    if (code == "63") code += "/" + std::to_string(Fallkopf[2]);
    const auto basis = tabelle.basen.find(code);
    if (basis == tabelle.basen.end()) return std::nullopt;
    const auto seite = tabelle.seiten.find(basis->second.seite);
    if (seite == tabelle.seiten.end() || !seite->second.host.empty()) return std::nullopt;
    return basis->second.seite;
}

void keinhost(const std::string& seite) {
    meldung("Für diese Internetseite ist keine Adresse eingerichtet.\r" + hosteintragen(seite) +
                " Danach öffnet sich die Seite.",
            "Keine Adresse eingerichtet");
}

}  // namespace

std::optional<std::string> internetadresse(std::string_view linkcode, std::string_view pfad) {
    // A path that names its own link code: "@ccc|path".
    if (pfad.starts_with("@") && pfad.size() >= 5 && pfad[4] == '|')
        return internetadresse(pfad.substr(1, 3), pfad.substr(5));
    // A page of another site by name, the caller's own path after it: the site table gives the
    // whole address, which the link code's address form leaves as it stands.
    if (pfad.starts_with("@") && seitenamevon(pfad)) return seitenadresse(pfad.substr(1));
    // A page by name: the site table gives its link code and path.
    if (pfad.starts_with("@")) {
        const auto& schluessel = seitentabelle().schluessel;
        const auto it = schluessel.find(std::string(pfad.substr(1)));
        if (it == schluessel.end() || it->second.pfad.starts_with("@")) return std::nullopt;
        return internetadresse(it->second.erstes, it->second.pfad);
    }
    std::string weg(pfad);
    std::string code(linkcode.size() >= 3 ? linkcode.substr(1, 2) : std::string_view{});
    char art = linkcode.empty() ? ' ' : linkcode[0];
    const int land = Fallkopf[2];
    if (code == "19" && land == 17 && (arbeitsjahr > 2009 || (arbeitsjahr == 2009 && Fallkopf[20] >= 6))) {
        // The federal administration's pay law from July 2009 lies on the federal law site.
        weg = "bbesg_bes_gbek/BJNR164600009";
        art = '7';
        code = "79";
    }
    // The base: "scheme://host/base path" of its site. A code without a base names no host: its
    // path is no address of the site table, and guessing "http://" before it would send the
    // clerk to whatever that text names, unencrypted. Such a page is not available, and neither
    // is a state's folder on a site without host.
    const auto anfang = basisanfang(code == "63" ? "63/" + std::to_string(land) : code);
    if (!anfang || anfang->empty()) return std::nullopt;
    std::string basis = *anfang;
    if (code == "13" || code == "14") weg.clear();
    if (code == "17" || code == "18" || code == "19") {
        if (land < 0 || land > 17) return std::nullopt;
        if (code == "19") {
            basis += (land == 3 ? std::string("Bund") : landesname(land)) + "/";
        } else {
            basis += landesname(land);
            weg.clear();
        }
    }
    const Form form = art >= '0' && art <= '9' ? formen[static_cast<size_t>(art - '0')] : Form{"", ""};
    // "www." goes before the host, after the scheme; not a second time before a host typed with
    // it, and not before an office server's bare name.
    const size_t host = basis.find("://") + 3;
    const std::string_view hostname = std::string_view(basis).substr(host, basis.find('/', host) - host);
    const std::string_view vorn = hostmitwww(hostname) || hostohnepunkt(hostname) ? "" : form.vorn;
    std::string adresse = basis.substr(0, host) + std::string(vorn) + basis.substr(host) + weg + form.hinten;
    adresse = prozentkodieren(adresse);
    if (!webadressegueltig(adresse)) return std::nullopt;
    return adresse;
}

std::string linktabellenpfad(int nummer) {
    const fs::path datei = dateisuchen(fs::path(programmpfad), "Links.txt");
    std::error_code ec;
    if (nummer < 1 || !fs::exists(datei, ec)) return {};
    Satzdatei tabelle(datei, linksatzlaenge);
    auto satz = [&tabelle](int n) -> std::string {
        if (static_cast<size_t>(n) > tabelle.satzanzahl()) return {};
        std::array<std::byte, linksatzlaenge> roh{};
        tabelle.lesen(static_cast<size_t>(n), roh);
        return trimmen(auswindows1252(std::string_view(reinterpret_cast<const char*>(roh.data()), roh.size())));
    };
    std::string weg = satz(nummer);
    for (int k = 1; k <= 8 && !weg.empty() && weg.back() == '#'; ++k) {
        weg.pop_back();
        weg += satz(nummer + k);
    }
    return weg;
}

void internetseiteoeffnen(const std::string& linkcode, const std::string& pfad) { seiteoeffnen(linkcode, pfad, true); }

void seiteoeffnen(const std::string& linkcode, const std::string& pfad, bool sperrebeachten) {
    // The record number belongs to this one call, whatever comes of it: a link that opened nothing
    // must not hand its record to the next link that passes a path of its own.
    const int nummer = std::exchange(linknummer, 0);
    if (nummer > 0) zwischentext = linktabellenpfad(nummer);
    else zwischentext = pfad;
    if (sperrebeachten && einstellungssatz.internetsperre == 1) {
        webgesperrt();
        return;
    }
    // "nnn" is a scheme without a page of its own; a chooser that found one names its address
    // in the path ("@ccc|path" or "@name"), and that address wins.
    const bool keinecode = linkcode == "nnn" && !zwischentext.starts_with("@");
    const auto adresse = keinecode || trimmen(zwischentext).empty() ? std::nullopt
                                                                     : internetadresse(linkcode, zwischentext);
    if (!adresse) {
        const auto ohnehost = keinecode || trimmen(zwischentext).empty() ? std::nullopt
                                                                         : seiteohnehost(linkcode, zwischentext);
        if (ohnehost)
            keinhost(*ohnehost);
        else
            keineseite();
        return;
    }
    const Dienstergebnis geoeffnet = dokumentoeffnen(*adresse);
    if (!geoeffnet.ok)
        meldung("Die Internetseite " + *adresse + " kann nicht geöffnet werden.\r" + geoeffnet.meldung, "Internetseite",
                Knoepfe::ok, Symbol::ausruf);
    zwischentext.clear();
}

}  // namespace soldara
