#include "storage/benutzerregister.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "storage/falldateien.h"
#include "storage/meldung.h"
#include "storage/speicherdienste.h"

namespace soldara {

int tabellenschutz = 0;
int passwortrunden = passwortrundenvorgabe;

namespace {

constexpr const char* schutzein = "Schutz ein";
// The marker older registries used for "on"; read so that an existing protection stays on.
constexpr const char* altschutzein = "Jithks fmy";
// Two formats share the 35-character field. The first ("$", 33 characters) took 60,000 rounds and a
// 6-byte salt; it is still read, and replaced at the password's next successful entry. The present
// one ("%", all 35 characters) takes 600,000 rounds and a 16-byte salt; the field leaves 9 bytes
// for the derived key. That is no weakness: a guess costs the full rounds whatever part of the key
// is kept, and a wrong password matches 72 bits only by a chance of one in 4.7 * 10^21.
struct Hashformat {
    char marke;
    int runden;
    size_t salz;   // bytes
    size_t hash;   // bytes
    size_t salzzeichen, hashzeichen;  // in base64 without padding
};
constexpr Hashformat altesformat{'$', 60000, 6, 18, 8, 24};
constexpr Hashformat neuesformat{'%', passwortrundenvorgabe, 16, 9, 22, 12};

Benutzersatz satzaus(std::span<const std::byte> roh) {
    return benutzersatzdekodieren(roh.first<benutzersatzlaenge>());
}

// Base64 without its padding: every character of the field carries key or salt.
std::string base64(const unsigned char* daten, size_t n) {
    std::vector<unsigned char> aus(4 * ((n + 2) / 3) + 1);
    int laenge = EVP_EncodeBlock(aus.data(), daten, static_cast<int>(n));
    std::string text(reinterpret_cast<const char*>(aus.data()), static_cast<size_t>(laenge));
    while (!text.empty() && text.back() == '=') text.pop_back();
    return text;
}

// The `n` bytes of a base64 text without padding; empty when it holds anything else.
std::vector<unsigned char> base64zurueck(std::string text, size_t n) {
    if (text.find('=') != std::string::npos) return {};
    while (text.size() % 4 != 0) text.push_back('=');
    std::vector<unsigned char> aus(text.size());
    int laenge = EVP_DecodeBlock(aus.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (laenge < 0 || static_cast<size_t>(laenge) < n) return {};
    aus.resize(n);
    return aus;
}

std::vector<unsigned char> ableiten(const std::string& passwort, std::span<const unsigned char> salz, const Hashformat& f) {
    std::vector<unsigned char> ergebnis(f.hash);
    const int runden = f.marke == neuesformat.marke ? passwortrunden : f.runden;
    if (PKCS5_PBKDF2_HMAC(passwort.data(), static_cast<int>(passwort.size()), salz.data(), static_cast<int>(salz.size()),
                          runden, EVP_sha256(), static_cast<int>(ergebnis.size()), ergebnis.data()) != 1)
        throw Dateifehler("Das Passwort kann nicht geprüft werden.");
    return ergebnis;
}

// The format of a stored field, or nothing for a field no format fits.
const Hashformat* hashformat(const std::string& feld) {
    for (const Hashformat* f : {&neuesformat, &altesformat})
        if (!feld.empty() && feld[0] == f->marke && feld.size() == 1 + f->salzzeichen + f->hashzeichen) return f;
    return nullptr;
}

std::string registerlabel(int nummer) {
    if (nummer == 1) return "User001 (immer öffentlich)";
    if (nummer == 2) return "Bürgermeister";
    if (nummer >= 3 && nummer <= 7) {
        constexpr const char* personen[] = {"Frau Albers", "Herr Brandt", "Frau Conrad", "Herr Dietz", "Frau Ebert"};
        return personen[nummer - 3];
    }
    if (nummer <= 100) {
        if (nummer % 10 == 1 && nummer >= 11 && nummer <= 91) {
            constexpr const char* leiter[] = {"Amtsleiter 10", "Amtsleiter 11", "Amtsleiter 20", "Amtsleiter 60", "Amtsleiter 32",
                                             "Amtsleiter 50", "Amtsleiter 40", "Amtsleiter 14", "Amtsleiter 17"};
            return leiter[nummer / 10 - 1];
        }
        return benutzerordnername(nummer);
    }
    constexpr const char* gruppen[] = {"Dezernenten",    "10 Hauptamt",      "11Personalamt",   "20 Stadtkämmerei",
                                       "32 Ordnungsamt", "40 Kulturamt",     "50 Sozialamt",    "60 Bauverwaltungsamt",
                                       "14 Rechnungssprüfungsamt", "17 Personalrat"};
    if (nummer <= 110) return gruppen[nummer - 101];
    return "0";
}

// Stores a new password's hash in a record; false (after a message) when it cannot be stored.
bool passwortspeichern(int nummer, const std::string& passwort) {
    if (auto fehler = passwortfehler(passwort)) {
        meldungzeigen(*fehler, "Passwort nicht möglich");
        return false;
    }
    Benutzersatz s = registersatzlesen(nummer);
    s.passwort = passworthashbilden(passwort);
    registersatzschreiben(nummer, s);
    return true;
}

// Checks the typed password against record `nummer`; a password stored in the old, cheaper format
// is stored anew in the present one once it is known to be right. Should that write fail, the old
// hash stays valid and is replaced at a later entry: the user is let in either way.
bool passwortpruefenunderneuern(int nummer, const std::string& eingabe) {
    const Benutzersatz s = registersatzlesen(nummer);
    if (!passwortpasst(s.passwort, eingabe)) return false;
    if (passwortveraltet(s.passwort)) {
        try {
            Benutzersatz neu = s;
            neu.passwort = passworthashbilden(eingabe);
            registersatzschreiben(nummer, neu);
        } catch (const std::exception&) {
        }
    }
    return true;
}

bool beginntmit(const std::string& text, const std::string& anfang) { return text.compare(0, anfang.size(), anfang) == 0; }

// A server's copy of the registry: complete and on its disk before it takes the old one's place.
void neufassungkopieren(const fs::path& quelle, const fs::path& ziel) {
    const fs::path neu = fs::path(ziel.string() + ".neu");
    try {
        dateikopieren(quelle, neu);
        dateiumbenennen(neu, ziel);
    } catch (...) {
        dateiloeschenversuchen(neu);
        throw;
    }
    ordnersichern(ziel.parent_path());
}

// Every field of a record is text, blank-padded: bytes below the blank (a tab aside) were never
// written by this program.
bool fremdersatz(std::span<const std::byte> satz) {
    return std::any_of(satz.begin(), satz.end(), [](std::byte b) {
        const auto c = static_cast<unsigned char>(b);
        return c < 0x20 && c != '\t';
    });
}

}  // namespace

fs::path registerpfad() { return fs::path(programmpfad) / "soldara11.sr"; }

bool registervorhanden() {
    std::error_code ec;
    return fs::exists(registerpfad(), ec) && fs::file_size(registerpfad(), ec) > 0;
}

void registeranlegen() {
    std::vector<std::byte> inhalt;
    inhalt.reserve(registersaetze * benutzersatzlaenge);
    // A root the field cannot hold (too long, or characters the code page lacks) stays blank: blank
    // means the program folder.
    std::string pfad =
        zeichenanzahl(datenpfad) <= benutzerpfadbreite && windows1252darstellbar(datenpfad) ? datenpfad : std::string();
    for (int n = 1; n <= registersaetze; ++n) {
        Benutzersatz s;
        s.bezeichnung = registerlabel(n);
        if (n <= 100) s.pfad = pfad;
        if (n >= ersterserversatz)
            s.pfad = "Bitte Programmverzeichnis auf dem " + std::to_string(n - 110) + ". Server eintragen";
        auto roh = benutzersatzkodieren(s);
        inhalt.insert(inhalt.end(), roh.begin(), roh.end());
    }
    dateiersetzen(registerpfad(), inhalt);
    tabellenschutz = 0;
}

void registerbereitstellen() {
    if (registervorhanden()) return;
    std::vector<std::string> ordner;
    for (int n = 1; n <= 100; ++n)
        if (ordnervorhanden(fs::path(programmpfad) / benutzerordnername(n))) ordner.push_back(benutzerordnername(n));
    if (!ordner.empty()) {
        // A new registry would silently open every protected area and forget every area's storage
        // place: the user decides, knowing that.
        std::string liste = ordner.front();
        if (ordner.size() > 1) liste += " bis " + ordner.back();
        Antwort antwort = meldungzeigen(
            "Das Benutzerregister " + registerpfad().string() + " fehlt oder ist leer, obwohl im Programmordner "
            "Benutzerbereiche liegen (" + liste + "). Ein neues Register kennt die Passwörter und Speicherorte der "
            "Bereiche nicht mehr: geschützte Bereiche wären ungeschützt, Bereiche an einem anderen Speicherort nicht "
            "mehr erreichbar. Stellen Sie die Datei nach Möglichkeit aus einer Sicherung oder vom Server wieder her.\r\r"
            "Soll jetzt ein neues Benutzerregister angelegt werden?",
            "Benutzerregister fehlt", Knoepfe::janein, Symbol::frage, Antwort::nein);
        if (antwort != Antwort::ja)
            throw Dateifehler("Das Programm wurde nicht gestartet, weil das Benutzerregister " + registerpfad().string() +
                              " fehlt. Bitte stellen Sie die Datei wieder her.");
    }
    registeranlegen();
}

void registerpruefen() {
    Satzdatei datei(registerpfad(), 1);
    const size_t laenge = datei.satzanzahl();
    const auto inhalt = datei.bereichlesen(1, laenge);
    std::string befund;
    if (laenge % benutzersatzlaenge != 0) {
        befund = "seine Länge (" + std::to_string(laenge) + " Bytes) ist kein Vielfaches der Satzlänge " +
                 std::to_string(benutzersatzlaenge);
    } else if (laenge < registersaetze * benutzersatzlaenge) {
        // Every registry is made with all its records: a shorter one lost the areas behind its end,
        // whose passwords would read as none.
        befund = "es enthält nur " + std::to_string(laenge / benutzersatzlaenge) + " der " + std::to_string(registersaetze) +
                 " Sätze";
    } else {
        for (size_t n = 1; n * benutzersatzlaenge <= laenge && befund.empty(); ++n)
            if (fremdersatz(std::span(inhalt).subspan((n - 1) * benutzersatzlaenge, benutzersatzlaenge)))
                befund = "Satz " + std::to_string(n) + " ist kein Satz eines Benutzerregisters";
    }
    if (befund.empty()) return;
    // Read as it is, the record would open a protected area without its password or send the
    // area's files to another place.
    throw Dateifehler("Das Programm wurde nicht gestartet, weil das Benutzerregister " + registerpfad().string() +
                      " beschädigt ist: " + befund + ". Bitte stellen Sie die Datei aus einer Sicherung oder vom "
                      "Server wieder her.");
}

Benutzersatz registersatzlesen(int nummer) {
    // Reading never makes the registry: a start that refused to run for its lack leaves none behind.
    std::error_code ec;
    if (!fs::exists(registerpfad(), ec)) return {};
    Satzdatei datei(registerpfad(), benutzersatzlaenge);
    return satzaus(datei.lesen(static_cast<size_t>(nummer)));
}

void registersatzschreiben(int nummer, const Benutzersatz& satz) {
    Satzdatei datei(registerpfad(), benutzersatzlaenge);
    datei.schreiben(static_cast<size_t>(nummer), benutzersatzkodieren(satz));
    datei.sichern();
}

namespace {

std::string datenpfadaus(const Benutzersatz& satz) {
    std::string pfad = trimmen(satz.pfad);
    if (pfad.empty()) return programmpfad;
    auto ersetzen = [&](const std::string& ordner, const std::string& alt, const std::string& neu) {
        std::error_code ec;
        if (!fs::exists(ordner, ec) && beginntmit(pfad, alt)) pfad = neu + pfad.substr(alt.size());
    };
    ersetzen("C:\\Program Files (x86)\\Soldara2011", "C:\\Program Files (x86)", "C:\\Programme");
    ersetzen("C:\\Programme (x86)\\Soldara2011", "C:\\Programme (x86)", "C:\\Programme");
    ersetzen("C:\\Programme", "C:\\Programme", "C:\\Program Files (x86)");
    // A relative path would name another folder for every working folder the program is started
    // from: it is taken against the program folder, where the registry lies, and used so.
    const bool windowspfad = (pfad.size() >= 2 && pfad[1] == ':') || beginntmit(pfad, "\\\\");
    if (fs::path(pfad).is_relative() && !windowspfad) {
        std::string absolut = (fs::path(programmpfad) / pfad).lexically_normal().string();
        if (absolut.empty() || absolut.back() != '/') absolut += '/';
        return absolut;
    }
    return pfad;
}

}  // namespace

std::string datenpfadlesen(int nummer) { return datenpfadaus(registersatzlesen(nummer)); }

std::array<std::string, 100> alledatenpfadelesen() {
    std::array<std::string, 100> pfade;
    std::error_code ec;
    if (!fs::exists(registerpfad(), ec)) return pfade;
    // One opening for all areas, not one per area.
    Satzdatei datei(registerpfad(), benutzersatzlaenge);
    for (size_t n = 1; n <= pfade.size(); ++n) pfade[n - 1] = datenpfadaus(satzaus(datei.lesen(n)));
    return pfade;
}

bool pfadpasst(const std::string& pfad) {
    if (!windows1252darstellbar(pfad)) {
        // Stored with "?" in their place, the path would name another folder at the next start.
        meldungzeigen("Der Pfad \"" + pfad + "\" enthält Zeichen, die im Benutzerregister nicht gespeichert "
                          "werden können. Bitte wählen Sie einen Ordner, dessen Name nur Buchstaben (auch Umlaute), "
                          "Ziffern und übliche Satzzeichen enthält.",
                      "Pfad nicht möglich");
        return false;
    }
    if (zeichenanzahl(pfad) <= benutzerpfadbreite) return true;
    meldungzeigen("Der Pfad \"" + pfad + "\" ist länger als " + std::to_string(benutzerpfadbreite) +
                      " Zeichen und kann nicht gespeichert werden. Bitte wählen Sie einen kürzeren Pfad.",
                  "Pfad zu lang");
    return false;
}

bool datenpfadspeichern(int nummer, const std::string& pfad) {
    if (!pfadpasst(pfad)) return false;
    Benutzersatz s = registersatzlesen(nummer);
    s.pfad = pfad;
    registersatzschreiben(nummer, s);
    return true;
}

void tabellenschutzlesen() {
    std::string feld = trimmen(registersatzlesen(schutzsatz).passwort);
    tabellenschutz = (feld == schutzein || feld == altschutzein) ? -1 : 0;
}

void tabellenschutzsetzen(bool an) {
    Benutzersatz s = registersatzlesen(schutzsatz);
    s.passwort = an ? schutzein : "";
    registersatzschreiben(schutzsatz, s);
    tabellenschutz = an ? -1 : 0;
}

bool schutzaufhebenfragen() {
    if (tabellenschutz != -1) return false;
    Antwort antwort = meldungzeigen("Die Tariftabellen und die Textdateien sind geschützt. Der Schutz kann nur mit dem "
                                    "Administrator-Passwort aufgehoben werden. Wollen Sie den Schutz aufheben?",
                                    "Schutz", Knoepfe::janein, Symbol::keins, Antwort::ja);
    if (antwort == Antwort::nein) return false;
    seitencode = 207;
    dienstaufrufen(speicherdienste.benutzerseitezeigen);
    return true;
}

std::optional<std::string> passwortfehler(const std::string& passwort) {
    std::string p = trimmen(passwort);
    if (p.empty()) return "Bitte geben Sie ein Passwort ein.";
    if (zeichenanzahl(p) > benutzerpasswortbreite)
        return "Ein Passwort darf höchstens " + std::to_string(benutzerpasswortbreite) + " Zeichen lang sein.";
    if (!windows1252darstellbar(p))
        return "Das Passwort enthält Zeichen, die nicht gespeichert werden können. Bitte verwenden Sie nur "
               "Buchstaben (auch Umlaute), Ziffern und übliche Satzzeichen.";
    return std::nullopt;
}

std::string passworthashbilden(const std::string& passwort) {
    std::vector<unsigned char> salz(neuesformat.salz);
    if (RAND_bytes(salz.data(), static_cast<int>(salz.size())) != 1)
        throw Dateifehler("Für das Passwort steht kein Zufall zur Verfügung.");
    auto hash = ableiten(nachwindows1252(trimmen(passwort)), salz, neuesformat);
    return neuesformat.marke + base64(salz.data(), salz.size()) + base64(hash.data(), hash.size());
}

bool passwortpasst(const std::string& gespeichert, const std::string& eingabe) {
    std::string feld = trimmen(gespeichert);
    const Hashformat* f = hashformat(feld);
    if (!f) return false;
    auto salz = base64zurueck(feld.substr(1, f->salzzeichen), f->salz);
    auto soll = base64zurueck(feld.substr(1 + f->salzzeichen), f->hash);
    if (salz.empty() || soll.empty()) return false;
    // Every character the code page lacks would become "?": such a typed text is never the password.
    if (!windows1252darstellbar(trimmen(eingabe))) return false;
    auto ist = ableiten(nachwindows1252(trimmen(eingabe)), salz, *f);
    // Every byte compared, whatever the first difference: the time tells nothing of how much matched.
    unsigned char unterschied = 0;
    for (size_t i = 0; i < soll.size(); ++i) unterschied |= static_cast<unsigned char>(ist[i] ^ soll[i]);
    return unterschied == 0;
}

bool passwortveraltet(const std::string& gespeichert) { return hashformat(trimmen(gespeichert)) == &altesformat; }

bool bereichgeschuetzt(int nummer) { return nummer > 1 && !trimmen(registersatzlesen(nummer).passwort).empty(); }

bool bereichspasswortpruefen(int nummer, const std::string& eingabe) {
    if (!bereichgeschuetzt(nummer)) return true;
    return passwortpruefenunderneuern(nummer, eingabe);
}

bool bereichspasswortsetzen(int nummer, const std::string& passwort) {
    if (nummer == 1) {
        meldungzeigen("Der Speicherbereich des Users 001 ist öffentlich und kann nicht mit einem Paßwort geschützt werden.",
                      "Öffentlicher Speicherbereich");
        return false;
    }
    return passwortspeichern(nummer, passwort);
}

void bereichspasswortzuruecksetzen(int nummer) {
    Benutzersatz s = registersatzlesen(nummer);
    s.passwort.clear();
    registersatzschreiben(nummer, s);
}

bool adminpasswortvorhanden() { return !trimmen(registersatzlesen(adminsatz).passwort).empty(); }

bool adminpasswortsetzen(const std::string& passwort) { return passwortspeichern(adminsatz, passwort); }

bool adminzugangpruefen(const std::string& eingabe) {
    return adminpasswortvorhanden() && passwortpruefenunderneuern(adminsatz, eingabe);
}

namespace {
// The program's title names the working year shown, so that a clerk sees which year she is in.
std::string programmtitel() { return "SOLDARA " + std::to_string(arbeitsjahr); }
}  // namespace

std::string fenstertitel() {
    if (benutzerordner == "User001") return programmtitel();
    std::string label = registersatzlesen(benutzernummer).bezeichnung;
    // The label as stored: its 35 characters, blanks included.
    size_t zeichen = zeichenanzahl(label);
    if (zeichen < 35) label.append(35 - zeichen, ' ');
    return "geschützter Bereich für " + label + "    " + benutzerordner;
}

void fenstertitelsetzen() {
    // The title only names the area: the folder changes with the area's switch and its lock alone.
    std::string titel = registervorhanden() || benutzerordner == "User001" ? fenstertitel() : programmtitel();
    if (speicherdienste.fenstertitelanzeigen) speicherdienste.fenstertitelanzeigen(titel);
}

void registerverteilen() {
    for (int k = 0; k <= 9; ++k) {
        Benutzersatz s = registersatzlesen(ersterserversatz + k);
        std::string ordner = trimmen(s.pfad);
        if (trimmen(s.bezeichnung) != "1") continue;
        fs::path ziel = fs::path(ordner) / "soldara11.sr";
        std::error_code ec;
        if (!fs::exists(ziel, ec)) {
            if (!beginntmit(ordner, "Bitte"))
                meldungzeigen("Das Verzeichnis " + ordner +
                                  " ist kein Programmverzeichnis von Soldara. Das Benutzerregister wurde dorthin nicht kopiert.",
                              "Bitte anschließend korrigieren!");
            return;
        }
        neufassungkopieren(registerpfad(), ziel);
    }
}

}  // namespace soldara
