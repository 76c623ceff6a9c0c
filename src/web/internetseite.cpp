#include "web/internetseite.h"

#include <array>
#include <filesystem>

#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/textsatz.h"
#include "mainwindow/befehlsstand.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilenerklaerung.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/systemdienste.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "web/vorschriften.h"
#include "web/zeilenhilfe.h"

namespace soldara {

std::string produktseite = "soldara.de";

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

// Folders of the product site by base code.
struct Basis {
    int code;
    const char* ordner;
};
constexpr Basis basen[] = {
    {10, ""},
    {11, "manual/"},
    {12, "Fachwortsammlung/"},
    {15, "Bundesbeamtengesetz/"},
    {16, "Bundesbesoldungsgesetz/"},
    {20, "Beamte/"},
    {21, "Beamte/f_r_alle_beamten/"},
    {22, "Beamte/f_r_alle_beamten/bundesbesoldungsgesetz/"},
    {23, "Beamte/f_r_beamte_der_l_nder_und_gemeinden/"},
    {24, "Beamte/f_r_beamte_des_bundes/"},
    {25, "Beamte/f_r_beamte_der_l_nder_und_gemeinden/sonderzahlungsgesetze/"},
    {27, "Besoldungsdienstalter/"},
    {28, "Bundesbesoldungsordnung/"},
    {30, "Tarifvertrag/"},
    {31, "Tarifvertrag/TVoeD/"},
    {32, "Tarifvertrag/TVoeD/TVoeD-Text/"},
    {33, "Tarifvertrag/TVoeD/Bundes-Angestelltentarifvertrag/"},
    {34, "Tarifvertrag/TVoeD/Bundes-Angestelltentarifvertrag/bat2/"},
    {35, "Tarifvertrag/TV-Laender/"},
    {36, "Tarifvertrag/TVoeD-K/"},
    {37, "Tarifvertrag/ATV/"},
    {38, "Tarifvertrag/ATV-K/"},
    {39, "Tarifvertrag/KraftfahrerTV-Bund/"},
    {40, "Tarifvertrag/PKW-Fahrer-TV/"},
    {41, "Tarifvertrag/Strukturausgleich/"},
    {42, "Tarifvertrag/Tariftabellen/"},
    {43, "Tarifvertrag/TV-Aerzte/"},
    {44, "Tarifvertrag/TV-Aerzte-VKA/"},
    {45, "Tarifvertrag/TVAoeD/"},
    {46, "Tarifvertrag/TV-ATZ/"},
    {47, "Tarifvertrag/TVoeD-B/"},
    {48, "Tarifvertrag/TVoeD-V/"},
    {49, "Tarifvertrag/TV-Versorgungsbetriebe/"},
    {50, "Tarifvertrag/Arbeiterloehne/"},
    {52, "Geringverdiener/"},
    {53, "Tarifvertrag/TVue-Bund/"},
    {54, "Tarifvertrag/TVue-Laender/"},
    {55, "Tarifvertrag/TVue-VKA/"},
    {56, "Tarifvertrag/AOK-TV/"},
    {57, "Tarifvertrag/"},
    {58, "Gleitzone/"},
    {59, "Pfaendung/"},
    {60, "Gesetze/"},
    {61, "Gesetze/Sonderzahlungsgesetz/"},
    {62, "Gesetze/Sozialgesetzbuecher/"},
    {70, "Taktaris/"},
    {71, "Tarifvertrag/Arbeiterloehne/gehalt/"},
    {72, "Pfaendung/"},
    {74, "Tarifvertrag/TVPoeD/"},
    {81, "Beamte/f_r_alle_beamten/anlagen_zum_bbesg/1__besoldungsordnung_a_und_b/aufsteigende_geh_lter__a_/"},
    {82, "Beamte/f_r_alle_beamten/anlagen_zum_bbesg/1__besoldungsordnung_a_und_b/feste_geh_lter__b_/"},
    {83, "Beamte/f_r_alle_beamten/anlagen_zum_bbesg/2__besoldungsordnung_c/besoldungsgruppen/"},
    {84, "Beamte/f_r_alle_beamten/anlagen_zum_bbesg/2__besoldungsordnung_w/besoldungsgruppen/"},
    {85, "Beamte/f_r_alle_beamten/anlagen_zum_bbesg/3__besoldungsordnung_r/besoldungsgruppen/"},
    {86, "Beamte/f_r_alle_beamten/anlagen_zum_bbesg/1__besoldungsordnung_a_und_b/vorbemerkungen/"},
    {87, "Beamte/f_r_alle_beamten/anlagen_zum_bbesg/2__besoldungsordnung_c/vorbemerkungen/"},
    {88, "Beamte/f_r_alle_beamten/anlagen_zum_bbesg/3__besoldungsordnung_r/vorbemerkungen/"},
    {89, "Beamte/strukturreformgesetz_2006/3__bezahlungsstrukturgesetz/anlage_2__tabellen_/bezstrukt0127"},
    {90, "Beamte/f_r_alle_beamten/bbvanpg_2003___2004/besoldung_ab_1_8_2004_west___1__/b_0804w_ix"},
    {91, "Beamte/f_r_alle_beamten/bbvanpg_2003___2004/besoldung_ab_1_8_2004_ost___1_0____92_5___/b_0804_o_ix"},
    {93, "Lohnsteuer/Einkommensteuergesetz/"},
    {94, "Lohnsteuer/Einkommensteuergesetz/Lohnsteuer/"},
    {95, "Lohnsteuer/Einkommensteuer-Richtlinien/"},
    {96, "Lohnsteuer/Lohnsteuer-Richtlinien/"},
    {97, "Lohnsteuer/Einkommensteuergesetz/Altersvorsorgezulage/"},
    {98, "Tarifvertrag/Caritas/"},
    {99, "Gesetze/Sozialversicherungsentgeltverordnung/"},
};
// Base codes of other sites or of the case's Land, which the program cannot address yet.
constexpr int fremdebasen[] = {14, 17, 18, 19, 63, 73, 79, 80, 92};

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

}  // namespace

std::optional<std::string> internetadresse(std::string_view linkcode, std::string_view pfad) {
    std::string basis;
    std::string weg(pfad);
    const std::string_view code = linkcode.size() >= 3 ? linkcode.substr(1, 2) : std::string_view{};
    const bool zahl = code.size() == 2 && code[0] >= '0' && code[0] <= '9' && code[1] >= '0' && code[1] <= '9';
    const int nummer = zahl ? (code[0] - '0') * 10 + (code[1] - '0') : -1;
    for (int fremd : fremdebasen)
        if (nummer == fremd) return std::nullopt;
    if (nummer == 13) {
        // The index of the state laws: the caller's path names no page of its own.
        basis = produktseite + "/Landesbeamtengesetze";
        weg.clear();
    }
    for (const Basis& b : basen)
        if (b.code == nummer) basis = produktseite + "/" + b.ordner;
    const char art = linkcode.empty() ? ' ' : linkcode[0];
    const Form form = art >= '0' && art <= '9' ? formen[static_cast<size_t>(art - '0')] : Form{"", ""};
    return "http://" + std::string(form.vorn) + basis + weg + form.hinten;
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

void internetseiteoeffnen(const std::string& linkcode, const std::string& pfad) {
    if (linknummer > 0) zwischentext = linktabellenpfad(linknummer);
    else zwischentext = pfad;
    if (einstellungssatz.internetsperre == 1) {
        webgesperrt();
        return;
    }
    const auto adresse = linkcode == "nnn" || trimmen(zwischentext).empty() ? std::nullopt
                                                                              : internetadresse(linkcode, zwischentext);
    if (!adresse) {
        keineseite();
        return;
    }
    const Dienstergebnis geoeffnet = dokumentoeffnen(*adresse);
    if (!geoeffnet.ok) meldung(geoeffnet.meldung, "Internetseite", Knoepfe::ok, Symbol::ausruf);
    zwischentext.clear();
    linknummer = 0;
}

void webregistrieren() {
    hauptdienste.internetseiteoeffnen = internetseiteoeffnen;
    // The panel's pages open the same pages, by path or by a record of the link table.
    tablettdienste.internetseiteoeffnen = internetseiteoeffnen;
    tablettdienste.linknummeroeffnen = [](const std::string& linkcode, int nummer) {
        linknummer = nummer;
        internetseiteoeffnen(linkcode, {});
    };
    // The help and the regulation button of every sheet row, and the regulation button of the
    // panel's pages, which put their row in `befehlscode`.
    hauptdienste.zeilenhilfeoeffnen = zeilenhilfeoeffnen;
    hauptdienste.vorschriftoeffnen = vorschriftoeffnen;
    tablettdienste.vorschriftoeffnen = [] { vorschriftoeffnen(befehlscode); };
}

}  // namespace soldara
