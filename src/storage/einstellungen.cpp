#include "storage/einstellungen.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/meldung.h"

namespace soldara {

Einstellungssatz einstellungssatz;
std::array<std::string, 3> briefkopf;
std::string schlusstext;
Fensterlage hauptfenstergeometrie{0, 0, 9330, 11160};
bool einstellungenneu = false;
Fensterlage form2geometrie;
Fensterlage form3geometrie;
std::array<int, 2> geometriereserve{};
int startbenutzer = 1;

namespace {

constexpr int standardhoehe = 9330;
constexpr int standardbreite = 11160;

// The fields are 16-bit: a window dragged far off screen must not wrap into a different place.
int16_t feld(int wert) {
    return static_cast<int16_t>(std::clamp(wert, int{std::numeric_limits<int16_t>::min()},
                                           int{std::numeric_limits<int16_t>::max()}));
}

// The windows that open full screen in a new folder take the screen's size, held to the 16-bit
// fields (a very large screen would otherwise wrap into a tiny window).
int schirmhoehe() { return feld(bildschirmhoehe()); }
int schirmbreite() { return feld(bildschirmbreite()); }

void dateisichern() {
    if (!einstellungsdatei.offen()) einstellungsdatei.oeffnen(benutzerpfad() / "soldara11.dim", einstellungssatzlaenge);
}

void satzschreiben() {
    dateisichern();
    einstellungsdatei.schreiben(1, einstellungssatzkodieren(einstellungssatz));
}

Fensterlage lagelesen(const Einstellungssatz& s, size_t ab) {
    return {s.geometrie[ab], s.geometrie[ab + 1], s.geometrie[ab + 2], s.geometrie[ab + 3]};
}

void lageschreiben(Einstellungssatz& s, size_t ab, const Fensterlage& l) {
    s.geometrie[ab] = feld(l.oben);
    s.geometrie[ab + 1] = feld(l.links);
    s.geometrie[ab + 2] = feld(l.hoehe);
    s.geometrie[ab + 3] = feld(l.breite);
}

// A stored size that cannot be a window (zero, negative) falls back to the default.
Fensterlage lagepruefen(Fensterlage l, int hoehe, int breite) {
    if (l.hoehe <= 0) l.hoehe = hoehe;
    if (l.breite <= 0) l.breite = breite;
    return l;
}

// Whether the settings record of a file of whole records holds a value outside its field's range:
// random bytes or another file's sector there would otherwise switch the REAL lock, the web and the
// backup as they happen to read, and be written back at the close.
bool einstellungenbeschaedigt(const fs::path& pfad) {
    Satzdatei datei;
    datei.lesendoeffnen(pfad, einstellungssatzlaenge);
    if (datei.satzanzahl() == 0) return false;
    std::array<std::byte, einstellungssatzlaenge> roh{};
    datei.lesen(1, roh);
    return !einstellungssatzfehler(einstellungssatzdekodieren(roh)).empty();
}

// The settings and the template case hold no case. One of them torn by a crash or a full disk (a
// length that is no whole number of records), or settings whose values cannot be, would stop every
// start or act on what was never set; it is put aside under a
// name of its own, so that its bytes stay for the user, and made anew from the defaults. Returns
// the names it put aside under, for the user's message.
std::vector<std::string> zerrissenevorgabenbeiseitelegen(const fs::path& ordner) {
    std::vector<std::string> beiseite;
    for (const auto& [name, satzlaenge] : {std::pair<const char*, size_t>{"soldara11.dim", einstellungssatzlaenge},
                                           {"soldara11.vaa", monatssatzlaenge},
                                           {"soldara11.vbb", stammsatzlaenge}}) {
        const fs::path pfad = ordner / name;
        std::error_code ec;
        if (!fs::is_regular_file(pfad, ec)) continue;
        const auto groesse = fs::file_size(pfad, ec);
        if (ec || (groesse % satzlaenge == 0 && !(satzlaenge == einstellungssatzlaenge && einstellungenbeschaedigt(pfad))))
            continue;
        fs::path ziel = pfad;
        ziel += ".defekt";
        for (int n = 2; fs::exists(ziel, ec); ++n) {
            ziel = pfad;
            ziel += ".defekt" + std::to_string(n);
        }
        dateiumbenennen(pfad, ziel);
        beiseite.push_back(ziel.filename().string());
    }
    if (!beiseite.empty()) ordnersichern(ordner);
    return beiseite;
}

}  // namespace

Einstellungssatz einstellungsvorgaben() {
    Einstellungssatz s;
    s.briefkopf1 = "S T A D T   V A D E Z O Z U D";
    s.briefkopf2 = "- Personalstelle -";
    s.schlusstext = "Die Berechnung dient der Information$und ergeht ohne Gewähr.$ $Mit freundlichem Gruß$Ihr Personalamt$";
    s.jahr = static_cast<int16_t>(arbeitsjahr == 0 ? 2011 : arbeitsjahr);
    s.fall = 1;
    s.monat = 1;
    s.ebene = 0;
    s.fallzahlen.fill(1);
    const auto h = static_cast<int16_t>(schirmhoehe());
    const auto b = static_cast<int16_t>(schirmbreite());
    s.geometrie = {0, 0, standardhoehe, standardbreite, 0, 0, h, b, 0, 0, h, b, 0, 0, h, b, 0, 1};
    s.startbenutzer = 1;
    return s;
}

void einstellungenladen() {
    dateisichern();
    einstellungenneu = einstellungsdatei.satzanzahl() == 0;
    if (einstellungenneu) {
        einstellungssatz = einstellungsvorgaben();
        satzschreiben();
    }
    auto roh = einstellungsdatei.lesen(1);
    einstellungssatz = einstellungssatzdekodieren(std::span<const std::byte, einstellungssatzlaenge>(roh.data(), roh.size()));
    const Einstellungssatz& s = einstellungssatz;
    briefkopf = {trimmen(s.briefkopf1), trimmen(s.briefkopf2), trimmen(s.briefkopf3)};
    schlusstext = trimmen(s.schlusstext);
    // The calculation knows the years 2008 to 2012 only; a record from elsewhere opens 2011.
    arbeitsjahr = (s.jahr >= 2008 && s.jahr <= 2012) ? s.jahr : 2011;
    fallanzahl = 1;
    if (arbeitsjahr >= 2008 && arbeitsjahr <= 2012) fallanzahl = std::max<int>(1, s.fallzahlen[fallzahlindex(arbeitsjahr)]);
    monatsnummer = (s.monat >= 1 && s.monat <= 13) ? s.monat : 1;
    fallnummer = std::max<int>(1, s.fall);
    Fallkopf[20] = static_cast<int16_t>(monatsnummer - 1);
    arbeitsebene = (s.ebene >= 0 && s.ebene <= 2) ? s.ebene : 0;
    hauptfenstergeometrie = lagepruefen(lagelesen(s, 0), standardhoehe, standardbreite);
    form2geometrie = lagepruefen(lagelesen(s, 4), schirmhoehe(), schirmbreite());
    form3geometrie = lagepruefen(lagelesen(s, 8), schirmhoehe(), schirmbreite());
    geometriereserve = {s.geometrie[12], s.geometrie[13]};
    startbenutzer = (s.startbenutzer >= 1 && s.startbenutzer <= 100) ? s.startbenutzer : 1;
    // The printer chosen at an earlier start; a folder that kept none leaves the one in use.
    if (const std::string wahl = trimmen(s.druckerwahl); !wahl.empty()) drucker().ausgabe().druckerwahlsetzen(wahl);
}

std::string druckerwahlmerken() {
    const std::string wahl = drucker().ausgabe().druckerwahl();
    if (zeichenanzahl(wahl) > druckerwahllaenge || !windows1252darstellbar(wahl))
        return "Die Druckerwahl \"" + wahl + "\" ist zu lang oder enthält Zeichen, die die Einstellungen nicht aufnehmen "
               "können (höchstens " + std::to_string(druckerwahllaenge) + " Zeichen). Sie gilt bis zum Programmende; "
               "beim nächsten Start ist der bisherige Drucker eingestellt.";
    try {
        einstellungssatz.druckerwahl = wahl;
        einstellungenspeichern();
    } catch (const std::exception& e) {
        return std::string("Die Druckerwahl konnte nicht in den Einstellungen gespeichert werden:\r") + e.what() +
               "\rSie gilt bis zum Programmende.";
    }
    return {};
}

void einstellungenspeichern() {
    // Settings never loaded from the folder (a start whose files did not all open) would be
    // written over the stored ones: the letterhead, the case and month to open on.
    arbeitsdateiensperrepruefen();
    einstellungssatzstellen();
    satzschreiben();
}

const Einstellungssatz& einstellungssatzstellen() {
    Einstellungssatz& s = einstellungssatz;
    s.briefkopf1 = briefkopf[0];
    s.briefkopf2 = briefkopf[1];
    s.briefkopf3 = briefkopf[2];
    s.schlusstext = schlusstext;
    s.jahr = feld(arbeitsjahr);
    s.fall = feld(fallnummer);
    s.monat = feld(monatsnummer);
    s.ebene = feld(arbeitsebene);
    if (int i = fallzahlindex(arbeitsjahr); i >= 0) s.fallzahlen[static_cast<size_t>(i)] = feld(fallanzahl);
    Fensterlage& h = hauptfenstergeometrie;
    if (h.oben > 8000) h.oben = 0;
    if (h.links < 0) h.links = 0;
    if (h.oben < 0) h.oben = 0;
    if (speicherdienste.hauptfensterlage)
        if (auto jetzt = speicherdienste.hauptfensterlage()) h = *jetzt;
    if (h.links > 20000) h.links = 0;
    lageschreiben(s, 0, h);
    lageschreiben(s, 4, form2geometrie);
    lageschreiben(s, 8, form3geometrie);
    s.geometrie[12] = feld(geometriereserve[0]);
    s.geometrie[13] = feld(geometriereserve[1]);
    s.startbenutzer = feld(startbenutzer);
    return s;
}

void einstellungensichern() {
    einstellungenspeichern();
    einstellungsdatei.sichern();
}

bool beschaedigtevorgabenbeiseitelegen(const fs::path& ordner) {
    const std::vector<std::string> beiseite = zerrissenevorgabenbeiseitelegen(ordner);
    if (beiseite.empty()) return false;
    std::string namen;
    for (const std::string& n : beiseite) namen += "\r" + n;
    meldungzeigen("Die Einstellungen oder der Vorlagefall dieses Benutzerbereichs waren beschädigt (unvollständig "
                  "geschrieben oder mit Werten, die es nicht geben kann). Sie wurden mit den Standardwerten neu "
                  "angelegt; die beschädigten Dateien bleiben unter diesen Namen erhalten:" + namen +
                      "\r\rDie Personalfälle sind davon nicht betroffen.",
                  "Einstellungen neu angelegt");
    return std::any_of(beiseite.begin(), beiseite.end(), [](const std::string& n) { return n.starts_with("soldara11.dim"); });
}

}  // namespace soldara
