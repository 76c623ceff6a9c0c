#include "exchange/personalfallimport.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <span>

#include "calc/dienste.h"
#include "calc/rechenstand.h"
#include "calc/tarifwerte.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "exchange/exportdatei.h"
#include "exchange/personalfallexport.h"
#include "panel/feldhandler.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/einstellungen.h"
#include "storage/fallbestand.h"
#include "storage/fallbelegung.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresabschluss.h"
#include "storage/meldung.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

constexpr int seite = 148;
// The first case record to be filled, as taken from `tdbnumber`(1).
int64_t ersterfallwert = 1;

struct Formatangaben {
    int felder;
    const char* endung;
};
Formatangaben angaben(Importformat f) { return f == Importformat::ab2007 ? Formatangaben{87, ".dat"} : Formatangaben{84, ".txt"}; }

// ---- Numbers of the file

// The leading decimal number of a text: sign, digits, one decimal point; blanks inside are
// skipped, reading stops at any other character. Nothing when the text holds no number.
// Apart from zahleingabelesen: the import file writes a decimal point and no thousands points ("38.5" hours, "1234").
std::optional<long double> fuehrendezahl(std::string_view t) {
    std::string zahl;
    bool ziffern = false, punkt = false;
    for (char c : t) {
        if (c == ' ') continue;
        if ((c == '+' || c == '-') && zahl.empty()) zahl += c;
        else if (c >= '0' && c <= '9') zahl += c, ziffern = true;
        else if (c == '.' && !punkt) zahl += c, punkt = true;
        else break;
    }
    if (!ziffern) return std::nullopt;
    return std::strtold(zahl.c_str(), nullptr);
}
long double zahlwert(std::string_view t) { return fuehrendezahl(t).value_or(0.0L); }
// Whether a field is wholly a number as the file writes it: blanks aside, a sign in front, digits
// and (unless `ganz`) one decimal point. "38x", "1e3", "38.5.5" or a code "1.5" would otherwise be
// taken by their leading figure.
bool zahlfeld(std::string_view t, bool ganz) {
    bool ziffern = false, punkt = false, vorne = true;
    for (char c : t) {
        if (c == ' ') continue;
        if ((c == '+' || c == '-') && vorne) {
        } else if (c >= '0' && c <= '9') {
            ziffern = true;
        } else if (c == '.' && !punkt && !ganz) {
            punkt = true;
        } else {
            return false;
        }
        vorne = false;
    }
    return ziffern;
}
// Halves to the even number.
long double gerundet(long double v) {
    const int alt = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double r = std::nearbyintl(v);
    std::fesetround(alt);
    return r;
}

// An amount holds whole cents: digits with an optional sign, blanks allowed.
std::optional<int32_t> ganzzahlfeld(std::string_view t) {
    std::string z;
    for (char c : t)
        if (c != ' ') z += c;
    size_t i = (!z.empty() && (z[0] == '+' || z[0] == '-')) ? 1 : 0;
    if (i >= z.size() || z.size() - i > 12) return std::nullopt;
    for (size_t k = i; k < z.size(); ++k)
        if (z[k] < '0' || z[k] > '9') return std::nullopt;
    const long long v = std::stoll(z);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
}

std::string ganz(long double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0Lf", gerundet(v));
    return text;
}

// ---- Field layout

struct Codefeld {
    int feld;
    int element;
    int grenze07;
    int grenze06;
    const char* titel;
};
constexpr Codefeld codefelder[] = {
    {3, 1, 4, 4, "Dienstalter (Zeile 7)"},
    {5, 2, 17, 17, "Bundesland (Zeile 2)"},
    {6, 3, 3, 3, "Ehegatte i.ö.D. (Zeile 3)"},
    {9, 6, 40, 19, "Dienstbezeichnung (Zeile 6)"},
    {14, 9, 4, 2, "Allg. Stellenzulage (Zeile 10)"},
    {16, 10, 7, 7, "VWL (Zeile 11)"},
    {18, 11, 10, 10, "Leistungszulage (Zeile 12)"},
    {20, 12, 120, 120, "Zulage 1 (Zeile 13)"},
    {22, 13, 120, 120, "Zulage 2 (Zeile 14)"},
    {24, 14, 120, 120, "Zulage 3 (Zeile 15)"},
    {26, 15, 10, 10, "Mehrarbeitsverg. (Zeile 16)"},
    {28, 16, 1, 1, "Str.freier Zuschlag (Zeile 17)"},
    {30, 17, 7, 7, "Lfd. Sonderzahlung (Zeile 18)"},
    {32, 18, 7, 7, "Einm. Sonderzahlung (Zeile 19)"},
    {34, 19, 9, 9, "Sonstige Bezüge (Zeile 20)"},
    {37, 21, 3, 3, "Teilzeit (Zeile 22)"},
    {38, 22, 4, 4, "Teilmonat (Zeile 23)"},
    {40, 23, 2, 2, "Steuerfreibetrag (Zeile 24)"},
    {42, 24, 8, 8, "Sachbezüge (Zeile 25)"},
    {44, 47, 8, 8, "Sachbezüge (Zeile 26)"},
    {46, 25, 39, 39, "Zusatzversicherung (Zeile 27)"},
    {49, 26, 6, 6, "Zusatzbeitrag (Zeile 42)"},
    {51, 27, 120, 120, "Kostenstelle (Zeile 29)"},
    {52, 28, 6, 6, "Bekenntnis (Zeile 30)"},
    {53, 29, 1, 1, "Lohnsteuertabelle (Zeile 31)"},
    {54, 30, 1, 1, "AG-Lohnstr.Ausgleich (Zeile 32)"},
    {55, 31, 1, 1, "Altersentlastung (Zeile 33)"},
    {56, 46, 35, 35, "Krankenkasse (Zeile 34)"},
    {57, 33, 54, 54, "Lohnsteuerklasse (Zeile 35)"},
    {58, 34, 7, 7, "Kindergeld/ATZ (Zeile 43)"},
    {60, 37, 129, 129, "KV-Beitragssatz (Zeile 38)"},
    {62, 35, 3, 3, "Solidaritätszuschlag (Zeile 36)"},
    {64, 36, 8, 8, "Kirchensteuer (Zeile 37)"},
    {66, 38, 8, 8, "Pflegeversicherung (Zeile 39)"},
    {68, 39, 10, 10, "Rentenversicherung (Zeile 40)"},
    {70, 40, 6, 6, "Arbeitslosenversicherung (Zeile 41)"},
    {72, 41, 252, 252, "ATV-AN-Anteil (Zeile 42)"},
    {74, 42, 29, 29, "Einbehalt 1 (Zeile 44)"},
    {76, 43, 29, 29, "Einbehalt 2 (Zeile 45)"},
    {78, 44, 29, 29, "Einbehalt 3 (Zeile 46)"},
    {80, 45, 1, 1, "Auszahlung (Zeile 47)"},
};

// Amount fields and their sheet lines; field 85 (newer format only) overwrites line 23.
constexpr std::array<std::array<int, 2>, 32> wertfelder{{
    {11, 7},  {13, 8},  {15, 9},  {17, 10}, {19, 11}, {21, 12}, {23, 13}, {25, 14}, {27, 15}, {29, 16}, {31, 17},
    {33, 18}, {35, 19}, {39, 46}, {41, 23}, {43, 24}, {45, 47}, {47, 25}, {48, 5},  {50, 26}, {59, 34}, {61, 37},
    {63, 35}, {65, 36}, {67, 38}, {69, 39}, {71, 40}, {73, 41}, {75, 42}, {77, 43}, {79, 44}, {85, 23},
}};

std::optional<int> wertzeile(int feld) {
    for (const auto& [f, z] : wertfelder)
        if (f == feld) return z;
    return std::nullopt;
}

// The captions of the layout grid, fields 1 to 87 (column 1, column 2).
constexpr const char* aufbautexte[87][2] = {
    {"Angabe des Startmonats", "Jan. = 0, Febr. = 1 usw."},
    {"PersonalNr#VertragsNr#/", "String (max. 35 Zeichen)"},
    {"Dienstalter", "Kennzahl Zeile 7"},
    {"Besoldungsdienstalter", "String \"MM/JJJJ\""},
    {"Bundesland", "Kennzahl Zeile 2"},
    {"Ehegattenbeschäftigung", "Kennzahl Zeile 3"},
    {"Dienstverhaeltnis", "Kennzahl Zeile 4"},
    {"Besoldungsgruppe", "Kennzahl Zeile 5"},
    {"Dienstbezeichnung", "Kennzahl Zeile 6"},
    {"Gehaltsstufe", "Kennzahl Zeile 8"},
    {"Grundgehalt", "Wert"},
    {"Ortszuschlag", "Kennzahl Zeile 9"},
    {"Ortszuschlag", "Wert"},
    {"Allg.Stellenzulage", "Kennzahl Zeile 10"},
    {"Allg.Stellenzulage", "Wert"},
    {"VWL", "Kennzahl Zeile 11"},
    {"VWL", "Wert"},
    {"Leistungszulage", "Kennzahl Zeile 12"},
    {"Leistungszulage", "Wert"},
    {"Zulagen 1", "Kennzahl Zeile 13"},
    {"Zulagen 1", "Wert"},
    {"Zulagen 2", "Kennzahl Zeile 14"},
    {"Zulagen 2", "Wert"},
    {"Zulagen 3", "Kennzahl Zeile 15"},
    {"Zulagen 3", "Wert"},
    {"Steuerpflichtiger Zuschlag", "Kennzahl Zeile 16"},
    {"Steuerpflichtiger Zuschlag", "Wert"},
    {"Steuerfreier Zuschlag", "Kennzahl Zeile 17"},
    {"Steuerfreier Zuschlag", "Wert"},
    {"Sonderzahlungen 1", "Kennzahl Zeile 18"},
    {"Sonderzahlungen 1", "Wert"},
    {"Sonderzahlungen 2", "Kennzahl Zeile 19"},
    {"Sonderzahlungen 2", "Wert"},
    {"Sonstige Bezüge", "Kennzahl Zeile 20"},
    {"Sonstige Bezüge", "Wert"},
    {"Bruttogehalt", "Ordnungszahl des Monats)"},
    {"Teilzeitgehalt", "Kennzahl Zeile 22"},
    {"Bruchteilsgehalt", "Kennzahl Zeile 23"},
    {"Versorgungsabschlag", "Prozenzsatz Zeile 23H"},
    {"Steuerfreibetrag", "Kennzahl Zeile 24"},
    {"Steuerfreibetrag", "Wert"},
    {"Sachbezüge 1", "Kennzahl Zeile 26"},
    {"Sachbezüge 1", "Wert"},
    {"Sachbezüge 2", "Kennzahl Zeile 27"},
    {"Sachbezüge 2", "Wert Umlagesatz"},
    {"Zusatzversorgung", "Wert Kapitalbeitragssatz"},
    {"ZV Umlagesatz", "Kennzahl Zeile 28"},
    {"ZV Kapitalsatz", "Wert"},
    {"SV-Zusatzbeiträge", "Kennzahl Zeile 28"},
    {"SV-Zusatzbeiträge", "Wert"},
    {"Kostenstelle", "Kennzahl Zeile 29"},
    {"Konfession", "Kennzahl Zeile 30"},
    {"Lohnsteuertabelle", "Kennzahl Zeile 31"},
    {"Lohnsteuerausgleich AG", "Kennzahl Zeile 32"},
    {"Altersentlastung", "Kennzahl Zeile 33"},
    {"Krankenkasse", "Kennzahl Zeile 34"},
    {"Lohnsteuerklasse", "Kennzahl Zeile 35"},
    {"Kindergeld", "Kennzahl Zeile 43"},
    {"Kindergeld", "Wert"},
    {"Krankenversicherungssatz", "Kennzahl Zeile 38"},
    {"Krankenversicherungsbeitrag", "Wert"},
    {"Solidaritätszuschlag", "Kennzahl Zeile 36"},
    {"Solidaritätszuschlag", "Wert"},
    {"Kirchensteuer", "Kennzahl Zeile 37"},
    {"Kirchensteuer", "Wert"},
    {"Pflegeversicherung", "Kennzahl Zeile 39"},
    {"Pflegeversicherung", "Wert"},
    {"Rentenversicherung", "Kennzahl Zeile 40"},
    {"Rentenversicherung", "Wert"},
    {"Arbeitslosenversicherung", "Kennzahl Zeile 41"},
    {"Arbeitslosenversicherung", "Wert"},
    {"ATV-Betriebsrente", "Kennzahl Zeile 42"},
    {"ATV-Betriebsrente", "Wert"},
    {"Einbehalte 1", "Kennzahl Zeile 44"},
    {"Einbehalte 1", "Wert"},
    {"Einbehalte 2", "Kennzahl Zeile 45"},
    {"Einbehalte 2", "Wert"},
    {"Einbehalte 3", "Kennzahl Zeile 46"},
    {"Einbehalte 3", "Wert"},
    {"Nettogehalt", "Kennzahl Zeile 47"},
    {"reguläre Wochenstundenzahl", "Tarifliche Wochenstundenzahl"},
    {"Teilzeit Wochenstundenzahl", "Vereinbarte Wochenstundenzahl"},
    {"Arbeitstage Normal", "Arbeitstage des Monats"},
    {"Arbeitstage Teilmonat", "Tage mit Gehaltsanspruch"},
    {"Freibetrag", "Wert des Freibetrags in Zeile 25"},
    {"U1 (Entgeltfortzahlung)", "nein = 0, ja = 1"},
    {"U2 (Mutterschutz)", "nein = 0, ja = 1"},
};

// Largest pay group of each pay scheme; -1: no check.
int hoechstegruppe(Importformat f, int schema) {
    static constexpr int neu[38] = {20, 10, 3, 2,  9,  6,  25, 25, 25, 7,  17, 23, 17, 19, 17, 17, 17, 16, 9,
                                    4,  9,  9, 15, 15, 15, 4,  1,  2,  19, 19, 16, 14, 15, 16, 19, 9,  4,  9};
    static constexpr int alt[30] = {20, 10, 3, 2, 9, 6, 16, 13, 16, 19, 17, 22, 17, 19, 16,
                                    14, 1,  14, 20, 4, 14, 19, 10, -1, -1, -1, -1, -1, -1, 19};
    if (schema < 0) return -1;
    if (f == Importformat::ab2007) return schema <= 37 ? neu[schema] : -1;
    return schema <= 29 ? alt[schema] : -1;
}

// The older format's pay-scheme codes in the program's numbering.
std::optional<int> altesschema(long double wert) {
    static constexpr int tabelle[24] = {0, 1, 2, 4, 5, 29, 30, 31, 33, 34, 35, 32, 36, 35, 35, 35, 26, 22, 27, 25, 35, 35, 37, 3};
    for (int i = 0; i < 24; ++i)
        if (wert == static_cast<long double>(i)) return tabelle[i];
    return std::nullopt;
}

std::string feldname(int feld) {
    return "Feld " + std::to_string(feld) + " (" + aufbautexte[feld - 1][0] + ")";
}

// The layout grid numbers 89 fields; a record with more has its fields shifted or is no record
// of this system at all.
constexpr int hoechstfelder = 89;

// Whether a text holds bytes beyond ASCII that together are valid UTF-8: a name written in UTF-8
// that the Windows-1252 reading would turn into "Ã¼" or "æ•°æ®". Windows-1252 names with
// umlauts ("M\xfcller") are no valid UTF-8.
bool utf8text(std::string_view t) {
    bool mehrbytig = false;
    for (size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t folge = 0;
        if (c >= 0xC2 && c <= 0xDF) folge = 1;
        else if (c >= 0xE0 && c <= 0xEF) folge = 2;
        else if (c >= 0xF0 && c <= 0xF4) folge = 3;
        else return false;
        if (i + folge >= t.size()) return false;
        for (size_t k = 1; k <= folge; ++k)
            if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) return false;
        mehrbytig = true;
        i += folge + 1;
    }
    return mehrbytig;
}

// ---- Applying one record to the month and master images

struct Bilder {
    Monatssatz monat;
    Stammsatz stamm;
};

class Satzanwender {
public:
    Satzanwender(Importformat f, std::string& protokoll) : format_(f), protokoll_(protokoll) {}

    void anwenden(const Importsatz& s, Bilder& b) {
        fall_ = s.fall;
        if (s.ohnejanuar) protokoll_ += "Datensatz " + std::to_string(fall_) + ", Startmonat ohne Januar-Datensatz\r";
        for (size_t i = 1; i < s.felder.size(); ++i) {
            const int feld = static_cast<int>(i) + 1;
            const std::string& text = s.felder[i];
            if (text.empty()) continue;
            if (feld == 2) {
                namesetzen(text, b);
            } else if (auto z = wertzeile(feld)) {
                // Checked whole before the import began.
                b.monat.zeilen[static_cast<size_t>(*z)] = ganzzahlfeld(text).value_or(0);
                if (feld == 15 && format_ == Importformat::ab2007) b.stamm.ausgangsbetrag9 = b.monat.zeilen[9];
            } else if (feld >= 81 && feld <= 84) {
                const long double faktor = format_ == Importformat::ab2007 ? 100000.0L : 1000.0L;
                b.monat.zeilen[static_cast<size_t>(feld - 81)] = static_cast<int32_t>(gerundet(zahlwert(text) * faktor));
            } else if (feld == 86 || feld == 87) {
                (feld == 86 ? b.stamm.umlage1pflicht : b.stamm.umlage2pflicht) = zahlwert(text) != 0 ? -1 : 0;
            } else if (feld == 36) {
                e(b, 20) = static_cast<int16_t>(s.startmonat);
            } else {
                // Codes are checked after each character, as a clerk's typing would be.
                for (size_t k = 1; k <= text.size(); ++k) zeichen(feld, std::string_view(text).substr(0, k), b);
            }
        }
    }

private:
    static int16_t& e(Bilder& b, int element) { return b.monat.fallkopf[static_cast<size_t>(element - 1)]; }

    void korrektur(const char* titel, const std::string& wert) {
        protokoll_ += "Datensatz " + std::to_string(fall_) + ", " + titel + " korrigiert von " + wert + " auf 0\r";
    }

    // A code within 0 to `grenze` (16 bits in any case); otherwise a correction line and 0.
    int16_t code(long double roh, int grenze, const char* titel, bool ungerundet = false) {
        const long double r = gerundet(roh);
        const long double pruef = ungerundet ? roh : r;
        if (r < 0 || r > std::numeric_limits<int16_t>::max() || pruef > grenze) {
            korrektur(titel, ganz(roh));
            return 0;
        }
        return static_cast<int16_t>(r);
    }

    void namesetzen(const std::string& text, Bilder& b) {
        std::string gelesen;
        for (char c : text) {
            if (static_cast<unsigned char>(c) < 32) {
                gelesen.clear();
                continue;
            }
            gelesen += c;
            b.stamm.fallname = zeichenanfang(auswindows1252(gelesen), 35);
        }
    }

    void datum(std::string_view t, Bilder& b) {
        if (t.size() != 7) return;
        const std::string monat(t.substr(0, 2)), jahr(t.substr(3, 4));
        if (zahlwert(monat) > 12) {
            protokoll_ += "Datensatz " + std::to_string(fall_) + ", Dienstalter (Datum in Zeile 7) Monat korrigiert von " +
                          auswindows1252(monat) + " auf 01\r";
            b.monat.datumsfeld = "01/01/" + auswindows1252(jahr);
        } else if (const long double j = zahlwert(jahr); j < 1950 || j > 2006) {
            protokoll_ += "Datensatz " + std::to_string(fall_) + ", Dienstalter (Datum in Zeile 7) Jahr korrigiert von " +
                          auswindows1252(jahr) + " auf 2000\r";
            b.monat.datumsfeld = "01/01/2000";
        } else {
            b.monat.datumsfeld = "01/" + auswindows1252(t);
        }
    }

    void zeichen(int feld, std::string_view t, Bilder& b) {
        const long double roh = zahlwert(t);
        const bool neu = format_ == Importformat::ab2007;
        switch (feld) {
        case 4: datum(t, b); return;
        case 7:
            if (!neu)
                if (auto s = altesschema(roh)) {
                    e(b, 4) = static_cast<int16_t>(*s);
                    return;
                }
            e(b, 4) = code(roh, 37, "Dienstverhältnis (Zeile 4)");
            return;
        case 8: {
            if (e(b, 4) == 2 && roh > 3) e(b, 4) = 3;
            const int hoechste = hoechstegruppe(format_, e(b, 4));
            e(b, 5) = code(roh, hoechste < 0 ? std::numeric_limits<int16_t>::max() : hoechste, "Vergütunggruppe (Zeile 5)");
            return;
        }
        case 10: {
            e(b, 7) = code(roh, std::numeric_limits<int16_t>::max(), "Altersstufe (Zeile 8)");
            Fallkopf[4] = e(b, 4);
            Fallkopf[5] = e(b, 5);
            if (rechendienste.stufenzahlermitteln) {
                rechendienste.stufenzahlermitteln();
                if (e(b, 7) > stufenzahl) {
                    korrektur("Altersstufe (Zeile 8)", ganz(roh));
                    e(b, 7) = 0;
                }
            }
            if (neu && b.monat.datumsfeld.rfind("01", 0) == 0 && speicherdienste.stufenaufstiegberechnen) {
                Fallkopf[7] = e(b, 7);
                std::string punkte = b.monat.datumsfeld;
                std::replace(punkte.begin(), punkte.end(), '/', '.');
                datumsfeld = punkte;
                speicherdienste.stufenaufstiegberechnen();
                e(b, 7) = Fallkopf[7];
            }
            return;
        }
        case 12:
            e(b, 8) = code(roh, 15, "Ortszuschlag (Zeile 9)");
            if (neu && e(b, 4) >= 10 && e(b, 4) <= 21 && e(b, 8) > 7) {
                e(b, 8) = static_cast<int16_t>(e(b, 8) - 6);
                e(b, 3) = 0;
            }
            return;
        default:
            for (const Codefeld& c : codefelder)
                if (c.feld == feld) {
                    e(b, c.element) = code(roh, neu ? c.grenze07 : c.grenze06, c.titel, feld == 56);
                    return;
                }
        }
    }

    Importformat format_;
    std::string& protokoll_;
    int fall_ = 0;
};

// ---- Case records

std::array<std::byte, monatssatzlaenge> roh(const Satzdatei& d, int n, std::array<std::byte, monatssatzlaenge>& puffer) {
    d.lesen(static_cast<size_t>(n), puffer);
    return puffer;
}

Monatssatz monatssatzlesen(int monat, int fall) {
    std::array<std::byte, monatssatzlaenge> puffer{};
    const Satzdatei& d = monatsdateien[static_cast<size_t>(monat - 1)];
    if (static_cast<int>(d.satzanzahl()) < fall) return monatssatz;
    return monatssatzdekodieren(roh(d, fall, puffer));
}

Stammsatz stammsatzlesen(int fall, const Stammsatz& sonst) {
    if (static_cast<int>(jahresdatei.satzanzahl()) < fall) return sonst;
    std::array<std::byte, stammsatzlaenge> puffer{};
    jahresdatei.lesen(static_cast<size_t>(fall), puffer);
    return stammsatzdekodieren(puffer);
}

// A stored case the import would write over: every case record but the last, and the last one
// (the blank spare the program keeps behind the cases) once it holds anything, whatever its name.
bool gespeicherterfall(int fall, bool letzterbelegt) {
    if (fall > fallanzahl) return false;
    return fall < fallanzahl || letzterbelegt;
}

std::string dateilesen(const std::filesystem::path& pfad) {
    std::error_code fehler;
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    if (fehler) throw Importfehler("Die Datei kann nicht gelesen werden.");
    if (groesse > importhoechstgroesse)
        throw Importfehler("Die Datei ist größer als 50 MB und ist damit keine Importdatei.");
    std::ifstream ein(pfad, std::ios::binary);
    std::string inhalt(static_cast<size_t>(groesse), '\0');
    if (!ein || !ein.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size())))
        throw Importfehler("Die Datei kann nicht gelesen werden.");
    return inhalt;
}

void falschedatei(const std::string& pfad, Importformat f) {
    std::string text = "Bei der Datei \r" + pfad + "\r handelt es sich nicht um eine \rImportdatei.";
    if (f == Importformat::ab2007) text += " Benötigt wird eine Datei namens import.dat";
    meldung(text, "Falsche Datei");
}

// ---- Page

Formular& t() { return tablett(); }

void seitezeigen() {
    Formular& f = t();
    const int32_t u = f.hoehe() / 20;
    const int32_t c = static_cast<int32_t>(std::lround((f.breite() - 400) / 3.0));
    const int32_t w = f.breite() - 200;
    poolfeldzeigen("SSCommand1", -1, 0, 100, w / 2, u, "Hilfe");
    poolfeldzeigen("SSCommand2", -1, 0, w / 2 + 100, w / 2, u, "Schließen");
    Steuerelement& titel = poolfeldzeigen("zeile", 0, u * 3 / 2, 100, w, u, "Import von Personalfällen");
    titel.schriftgroessesetzen(16);
    titel.fettsetzen(true);
    titel.ausrichtungsetzen(2);
    poolfeldzeigen("SSCommand3", -1, 3 * u, 100, c, u, "Importdatei suchen");
    Steuerelement& pfad = poolfeldzeigen("Text", 15, 3 * u, c + 200, 2 * c, 2 * u, "");
    pfad.schriftgroessesetzen(12);
    pfad.hintergrundfarbesetzen(tablettfarbe);
    const auto beschriftung = [&](int i, int32_t oben, int32_t links, const char* text) {
        poolfeldzeigen("zeile", i, oben, links, c, u, text).schriftgroessesetzen(12);
    };
    beschriftung(2, 5 * u, 100, "Datensatzaufbau");
    Steuerelement& formate = poolfeldzeigen("combo", 0, 5 * u, c + 200, c, u);
    beschriftung(8, 5 * u, 2 * c + 300, "Import.dat (Aufbau siehe unten)");
    beschriftung(3, 6 * u, 100, "Importieren nach");
    constexpr const char* ebenen[3] = {" INFO", " PLAN", " REAL"};
    Steuerelement& ziel = poolfeldzeigen("zeile", 9, 6 * u, c + 200, c, u * 9 / 10,
                                         std::to_string(arbeitsjahr) + " " + benutzerordner + " " +
                                             ebenen[std::clamp(arbeitsebene, 0, 2)]);
    ziel.schriftgroessesetzen(12);
    ziel.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
    ziel.transparentsetzen(false);
    ziel.randstilsetzen(1);
    beschriftung(10, 6 * u, 2 * c + 300, "Einstellung im Hauptbildschirm");
    beschriftung(4, 7 * u, 100, "Einfügen ab Datensatz");
    Steuerelement& ab = poolfeldzeigen("tdbnumber", 1, 7 * u, c + 200, c, u * 8 / 10);
    ab.schriftgroessesetzen(12);
    ab.formatsetzen("0");
    ab.wertsetzen(1);
    ersterfallwert = 1;
    poolfeldzeigen("zeile", 6, 7 * u, 2 * c + 300, c, u, "").sichtbarsetzen(false);
    poolfeldzeigen("SSCommand4", -1, 8 * u, c + 200, c, u, "Importieren").aktivsetzen(false);
    poolfeldzeigen("zeile", 7, 8 * u, 2 * c + 300, c, u, "Fertig").sichtbarsetzen(false);
    formate.listeleeren();
    formate.eintraghinzufuegen("HIS ab 2007 (mit TVöD und TV-L)");
    formate.eintraghinzufuegen("HIS bis 2006(ohne TVöD und TV-L)");
    formate.listenindexsetzen(0);
}

void aufbauzeigen() {
    Gitter& g = austauschgittervorbereiten(92);
    constexpr const char* kopf[3][2] = {{"Dateivorspann", "Kein Vorspann"},
                                        {"Trennzeichen für Datenfelder", "; (Semikolon)"},
                                        {"Trennzeichen für Datensätze", "chr$(13) (Zeilenvorschub)"}};
    for (int z = 0; z < 3; ++z) {
        g.textmatrixsetzen(z, 1, kopf[z][0]);
        g.textmatrixsetzen(z, 2, kopf[z][1]);
    }
    for (int z = 3; z <= 91; ++z) g.textmatrixsetzen(z, 0, std::to_string(z - 2));
    for (int z = 3; z <= 89; ++z) {
        g.textmatrixsetzen(z, 1, aufbautexte[z - 3][0]);
        g.textmatrixsetzen(z, 2, aufbautexte[z - 3][1]);
    }
    t().steuer("MSFlexGrid1").sichtbarsetzen(true);
}

void dateiwahlumschalten() {
    Formular& f = t();
    if (f.steuer("Drive1").sichtbar()) {
        for (const char* n : {"Drive1", "Dir1", "File1"}) f.steuer(n).sichtbarsetzen(false);
        f.steuer("MSFlexGrid1").sichtbarsetzen(true);
        return;
    }
    const int32_t u = f.hoehe() / 20;
    const int32_t c = static_cast<int32_t>(std::lround((f.breite() - 400) / 3.0));
    f.steuer("MSFlexGrid1").sichtbarsetzen(false);
    Steuerelement& ordner = f.steuer("Dir1");
    std::error_code fehler;
    if (ordner.pfad().empty() || !std::filesystem::is_directory(ordner.pfad(), fehler))
        ordner.pfadsetzen(datenpfad + benutzerordner);
    f.steuer("File1").pfadsetzen(ordner.pfad());
    poolfeldzeigen("Drive1", -1, 8 * u, 100, c, u);
    poolfeldzeigen("Dir1", -1, 8 * u, f.steuer("combo", 0).links(), c, 11 * u);
    poolfeldzeigen("File1", -1, 8 * u, f.steuer("zeile", 6).links(), c, 11 * u);
}

// Writes the records into the case files, each month recalculated and carried into the later
// months, inside one journaled operation over the case files of all levels: it is in place
// whole or not at all.
void saetzeschreiben(const std::vector<Importsatz>& saetze, Importformat format, int ersterfall, bool letzterbelegt,
                     std::string& protokoll, int& erreicht, std::vector<int>& ohnetabellen) {
    std::vector<std::filesystem::path> dateien;
    for (int ebene = 0; ebene <= 2; ++ebene)
        for (const auto& d : ebenendateien(arbeitsjahr, ebene)) dateien.push_back(d);
    // The cases made and shown on the way store their place in the settings: with the cases, so
    // that an interrupted import opens again where the clerk was.
    dateien.push_back(benutzerpfad() / "soldara11.dim");
    inarbeitsfassungen(dateien, [&] {
        const int letzteranzahl = fallanzahl;
        Satzanwender anwender(format, protokoll);
        leerfallvorbelegen();
        Bilder b{monatssatz, stammsatzlesen(ersterfall, stammsatz)};
        b.stamm.fallname.clear();
        int vorigerfall = -1;
        int vorigermonat = 1;
        for (const Importsatz& s : saetze) {
            erreicht = s.fall;
            while (fallanzahl < s.fall) {
                fallanzahl += 1;
                fallanlegen();
            }
            if (vorigerfall >= 0 && s.fall != vorigerfall) {
                b.monat = monatssatzlesen(1, s.fall);
                b.stamm = stammsatzlesen(s.fall, stammsatz);
                b.stamm.fallname.clear();
            } else if (vorigerfall >= 0) {
                b.monat = monatssatzlesen(vorigermonat, s.fall);
                const std::string name = b.stamm.fallname;
                b.stamm = stammsatzlesen(s.fall, b.stamm);
                b.stamm.fallname = name;
            }
            anwender.anwenden(s, b);
            const int monat = std::clamp<int>(b.monat.fallkopf[19], 0, 11) + 1;
            b.monat.fallkopf[19] = static_cast<int16_t>(monat - 1);
            monatsdateien[static_cast<size_t>(monat - 1)].schreiben(static_cast<size_t>(s.fall), monatssatzkodieren(b.monat));
            jahresdatei.schreiben(static_cast<size_t>(s.fall), stammsatzkodieren(b.stamm));
            fallnummer = s.fall;
            Fallkopf[0] = static_cast<int16_t>(s.fall - 1);
            Fallkopf[20] = static_cast<int16_t>(monat - 1);
            monatsnummer = monat;
            aenderungscode = 0;
            dienstaufrufen(speicherdienste.monatanzeigen);
            bool ohnetabelle = tarifzeilefehlt;
            if (folgemonate) {
                dienstaufrufen(speicherdienste.folgemonateberechnen);
                ohnetabelle = ohnetabelle || tarifzeilefehlt;
            }
            if (ohnetabelle && (ohnetabellen.empty() || ohnetabellen.back() != s.fall)) ohnetabellen.push_back(s.fall);
            Steuerelement& fortschritt = t().steuer("zeile", 6);
            fortschritt.beschriftungsetzen(std::to_string(s.fall - ersterfall + 1) + " importierte Personalfälle");
            t().neuzeichnen();
            // A case that took the blank last record leaves a new blank one behind it.
            if (s.fall == fallanzahl) {
                fallanzahl += 1;
                fallanlegen();
            }
            vorigerfall = s.fall;
            vorigermonat = monat;
        }
        // A case typed into the last record had no spare behind it; it gets one, as a case taken
        // into use does, so that the list of cases ends with a blank record again.
        if (letzterbelegt && fallanzahl == letzteranzahl) {
            fallanzahl += 1;
            fallanlegen();
        }
        // The place the import ends on, the first imported case in January, goes in with the cases:
        // a start after an interruption opens where the clerk was or there.
        fallnummer = ersterfall;
        monatsnummer = 1;
        einstellungenspeichern();
    });
}

void importieren(Importformat format) {
    Formular& f = t();
    const std::string pfad = getrimmt(f.steuer("Text", 15).text());
    const auto fmt = angaben(format);
    f.steuer("zeile", 7).sichtbarsetzen(false);
    std::string inhalt;
    try {
        if (pfad.size() < 4 || pfad.substr(pfad.size() - 4) != fmt.endung) {
            falschedatei(pfad, format);
            return;
        }
        bildschirmzeigersetzen(Mauszeiger::sanduhr);
        inhalt = dateilesen(pfad);
        bildschirmzeigersetzen(Mauszeiger::pfeil);
    } catch (const Importfehler& e) {
        bildschirmzeigersetzen(Mauszeiger::pfeil);
        meldung("Die Datei " + pfad + " wurde nicht importiert.\r" + e.what() + "\rEs wurde nichts verändert.",
                "Import von Personalfällen");
        return;
    }
    if (inhalt.empty() || inhalt[0] < '0' || inhalt[0] > '9') {
        falschedatei(pfad, format);
        return;
    }
    const int ersterfall = static_cast<int>(std::clamp<int64_t>(ersterfallwert, 1, importhoechstfall));
    std::vector<Importsatz> saetze;
    try {
        if (ersterfall > fallanzahl + 1)
            throw Importfehler("Einfügen ab Datensatz " + std::to_string(ersterfall) +
                               " liegt hinter dem letzten Personalfall " + std::to_string(fallanzahl) + ".");
        saetze = importdateilesen(inhalt, format, ersterfall);
    } catch (const Importfehler& e) {
        meldung("Die Datei " + pfad + " wurde nicht importiert.\r" + e.what() + "\rEs wurde nichts verändert.",
                "Import von Personalfällen");
        return;
    }
    // The last record is read once: the spare, or a case typed into it.
    bool letzterbelegt = false;
    try {
        letzterbelegt = satzhaeltfall(arbeitsjahr, fallanzahl);
    } catch (const std::exception& e) {
        meldung("Die Datei " + pfad + " wurde nicht importiert.\r" + e.what() + "\rEs wurde nichts verändert.",
                "Import von Personalfällen");
        return;
    }
    // The stored cases the import writes into, named as the roll-over names those it replaces.
    std::vector<int> ersetzt;
    for (const Importsatz& s : saetze)
        if (gespeicherterfall(s.fall, letzterbelegt)) ersetzt.push_back(s.fall);
    std::sort(ersetzt.begin(), ersetzt.end());
    ersetzt.erase(std::unique(ersetzt.begin(), ersetzt.end()), ersetzt.end());
    std::string frage;
    try {
        frage = ersetztefaelletext(arbeitsjahr, arbeitsebene, ersetzt);
    } catch (const std::exception& e) {
        meldung("Die Datei " + pfad + " wurde nicht importiert.\r" + e.what() + "\rEs wurde nichts verändert.",
                "Import von Personalfällen");
        return;
    }
    if (!frage.empty() && meldung(frage + " Fortfahren?", "Import von Personalfällen", Knoepfe::janein, Symbol::frage,
                                  Antwort::nein) != Antwort::ja)
        return;

    std::string protokoll;
    const int gemerkterfall = fallnummer;
    const int gemerkteanzahl = fallanzahl;
    const int gemerktermonat = monatsnummer;
    std::vector<std::byte> gemerkteeinstellungen;
    if (einstellungsdatei.offen() && einstellungsdatei.satzanzahl() >= 1) {
        gemerkteeinstellungen.resize(einstellungsdatei.satzlaenge());
        einstellungsdatei.lesen(1, gemerkteeinstellungen);
    }
    dienstaufrufen(speicherdienste.hauptfensterverbergen);
    f.steuer("zeile", 6).beschriftungsetzen("");
    f.steuer("zeile", 6).sichtbarsetzen(true);
    bildschirmzeigersetzen(Mauszeiger::sanduhr);
    bool fertig = true;
    int erreicht = ersterfall;
    // Cases without pay tables are named once in the closing log, not in a box per case.
    std::vector<int> ohnetabellen;
    tabellenmeldungruht = true;
    try {
        saetzeschreiben(saetze, format, ersterfall, letzterbelegt, protokoll, erreicht, ohnetabellen);
    } catch (const std::exception& e) {
        fertig = false;
        fallanzahl = gemerkteanzahl;
        try {
            arbeitsdateienoeffnen();
        } catch (...) {
        }
        bildschirmzeigersetzen(Mauszeiger::pfeil);
        meldung("Der Import wurde beim Personalfall " + std::to_string(erreicht) +
                    " abgebrochen; es wurde nichts verändert.\r" + std::string(e.what()),
                "Import von Personalfällen");
        fallnummer = gemerkterfall;
    }
    bildschirmzeigersetzen(Mauszeiger::pfeil);
    if (fertig && arbeitsstandverworfen()) {
        // The cases are in place, but their tidying failed (told as such): the first imported case
        // is loaded from the files and shown, or nothing is taken until they open.
        fallnummer = fallnummereingabe = ersterfall;
        Fallkopf[0] = static_cast<int16_t>(ersterfall - 1);
        monatsnummer = 1;
        Fallkopf[20] = 0;
        aenderungscode = 0;
        tabellenmeldungruht = false;
        dienstaufrufen(speicherdienste.hauptfensterzeigen);
        arbeitsstandnachbereiten();
        return;
    }
    if (fallanzahl < laengstemonatsdatei()) fallanzahl = laengstemonatsdatei();
    fallnamenladen();
    // After a failure the main window returns to the case and month it showed, so that the
    // settings its display saves are those of before as well.
    const int zeigen = fertig ? ersterfall : gemerkterfall;
    fallnummer = zeigen;
    fallnummereingabe = zeigen;
    Fallkopf[0] = static_cast<int16_t>(zeigen - 1);
    monatsnummer = fertig ? 1 : gemerktermonat;
    Fallkopf[20] = static_cast<int16_t>(std::clamp(monatsnummer, 1, 12) - 1);
    aenderungscode = 0;
    dienstaufrufen(speicherdienste.hauptfensterzeigen);
    fallmonatladen();
    dienstaufrufen(speicherdienste.fallnummerfeldsetzen, zeigen);
    dienstaufrufen(speicherdienste.atzmodusbeenden);
    dienstaufrufen(speicherdienste.monatanzeigen);
    tabellenmeldungruht = false;
    if (!fertig) {
        // The displays during the import saved their case and count in the settings: they go
        // back to what they were.
        if (!gemerkteeinstellungen.empty()) einstellungsdatei.schreiben(1, gemerkteeinstellungen);
        return;
    }
    // The display of the month may have redrawn the page: the count is set once more at the end.
    int faelle = 0;
    for (const Importsatz& s : saetze) faelle = std::max(faelle, s.fall - ersterfall + 1);
    f.steuer("zeile", 6).beschriftungsetzen(std::to_string(faelle) + " importierte Personalfälle");
    f.steuer("zeile", 6).sichtbarsetzen(true);
    f.steuer("zeile", 7).sichtbarsetzen(true);
    if (!ohnetabellen.empty()) protokoll += tabellenlosefaelletext(ohnetabellen) + "\r";
    if (!protokoll.empty()) meldung(protokoll, "Import von Personalfällen: Protokoll", Knoepfe::ok);
}

}  // namespace

std::vector<Importsatz> importdateilesen(std::string_view inhalt, Importformat format, int ersterfall) {
    const int felder = angaben(format).felder;
    if (inhalt.size() > importhoechstgroesse)
        throw Importfehler("Die Datei ist größer als 50 MB und ist damit keine Importdatei.");
    if (inhalt.empty() || inhalt[0] < '0' || inhalt[0] > '9')
        throw Importfehler("Die Datei beginnt nicht mit einer Ziffer (Startmonat) und ist damit keine Importdatei.");
    std::vector<Importsatz> saetze;
    Importsatz satz;
    satz.felder.assign(1, "");
    int zeile = 1;
    int feld = 1;
    bool trenner = false;
    bool begonnen = false;  // the record being read holds a byte
    auto zeichen = [&](char c) {
        trenner = false;
        if (feld <= felder) satz.felder.back() += (c == ',' ? '.' : c);
    };
    auto zuvielefelder = [&] {
        throw Importfehler("Zeile " + std::to_string(zeile) + ": Der Datensatz hat mehr als " + std::to_string(hoechstfelder) +
                           " Felder (Feld " + std::to_string(feld) + "); ein Datensatz dieses Formats hat " +
                           std::to_string(felder) + ". Die Felder sind verschoben oder die Datei hat ein anderes Format.");
    };
    for (char c : inhalt) {
        if (c == '\n') continue;
        if (c == '\0') break;
        if (c == '\r') {
            // A record with fields missing would overwrite the case's other fields with nothing.
            if (feld < felder)
                throw Importfehler("Zeile " + std::to_string(zeile) + ": Der Datensatz hat nur " + std::to_string(feld) +
                                   (feld == 1 ? " Feld" : " Felder") + "; ein Datensatz dieses Formats hat " +
                                   std::to_string(felder) + ". Es fehlen Felder, oder die Datei hat ein anderes Format.");
            satz.zeile = zeile++;
            saetze.push_back(std::move(satz));
            satz = Importsatz{};
            satz.felder.assign(1, "");
            feld = 1;
            trenner = false;
            begonnen = false;
            continue;
        }
        begonnen = true;
        if (c == ';') {
            if (trenner) zeichen('0');
            ++feld;
            if (feld > hoechstfelder) zuvielefelder();
            if (feld <= felder) satz.felder.emplace_back();
            trenner = true;
            continue;
        }
        zeichen(c);
    }
    // A last record without its carriage return was cut off (a copy broken off, a disk full at
    // the other system): taking the file without it would lose a case or a month unseen.
    if (begonnen)
        throw Importfehler("Die Datei endet in Zeile " + std::to_string(zeile) + ", Feld " + std::to_string(feld) +
                           " mitten in einem Datensatz (ohne Wagenrücklauf am Ende). Die Datei ist unvollständig.");
    if (saetze.empty())
        throw Importfehler("Die Datei enthält keinen vollständigen Datensatz (jeder Datensatz endet mit einem Wagenrücklauf).");

    for (const Importsatz& s : saetze) {
        const std::string ort = "Zeile " + std::to_string(s.zeile) + ", ";
        // The start month names the month file the record goes to: anything but 0 to 11 is no
        // month, and taking it as December would write a month the other system never meant.
        const bool leer = s.felder.size() == 1 && s.felder[0].empty();
        if (!leer) {
            const auto monat = ganzzahlfeld(s.felder[0]);
            if (!monat || *monat < 0 || *monat > 11)
                throw Importfehler(ort + feldname(1) + ": \"" + auswindows1252(s.felder[0]) +
                                   "\" ist kein Startmonat (0 = Januar bis 11 = Dezember).");
        }
        // The file is Windows-1252; a name written in UTF-8 would be stored as "æ•°æ®".
        if (s.felder.size() >= 2 && utf8text(s.felder[1]))
            throw Importfehler(ort + feldname(2) + ": Der Name \"" + s.felder[1] +
                               "\" ist in UTF-8 geschrieben. Bitte speichern Sie die Importdatei im Zeichensatz "
                               "Windows-1252 (Westeuropäisch).");
        for (size_t i = 0; i < s.felder.size(); ++i) {
            const int nr = static_cast<int>(i) + 1;
            const std::string& text = s.felder[i];
            if (text.empty()) continue;
            const auto z = wertzeile(nr);
            // Amounts are whole cents; anything else would be stored a hundred times too small or cut off.
            if (z && (nr != 85 || format == Importformat::ab2007) && !ganzzahlfeld(text))
                throw Importfehler(ort + feldname(nr) + ": \"" + auswindows1252(text) +
                                   "\" ist kein Betrag in ganzen Cent (2.500,00 € steht als 250000).");
            // Every other field but the name (2), the date (4) and the month's ordinal (36, which
            // the start month replaces) is a figure: codes whole numbers, hours and days decimals.
            if (!z && nr >= 3 && nr != 4 && nr != 36 && !zahlfeld(text, nr < 81 || nr > 84))
                throw Importfehler(ort + feldname(nr) + ": \"" + auswindows1252(text) + "\" ist keine " +
                                   (nr >= 81 && nr <= 84 ? "Zahl." : "ganze Zahl (Kennzahl)."));
            if (nr >= 81 && nr <= 84) {
                // Hours and days (the older format in hundredths): never negative, and no more
                // than the sheet takes in these lines, 200.
                const bool hundertstel = format == Importformat::bis2006;
                const long double wert = zahlwert(text) / (hundertstel ? 100.0L : 1.0L);
                if (wert < 0)
                    throw Importfehler(ort + feldname(nr) + ": \"" + auswindows1252(text) +
                                       "\" ist negativ; Stunden und Tage können nicht negativ sein.");
                if (wert > 200)
                    throw Importfehler(ort + feldname(nr) + ": \"" + auswindows1252(text) + "\" ist zu groß (höchstens " +
                                       (hundertstel ? "20000 Hundertstel" : std::string("200")) + ").");
            }
        }
    }

    // The cases: a January record begins the next case, a later record continues the case of the
    // record before it. A first record that begins later has no case before it: it begins one.
    int naechster = ersterfall;
    int voriger = 0;
    for (Importsatz& s : saetze) {
        s.startmonat = static_cast<int>(std::clamp<long double>(gerundet(zahlwert(s.felder[0])), 0, 11));
        const bool fortsetzung = s.startmonat > 0 && s.felder.size() >= 3 && !s.felder[2].empty();
        if (fortsetzung && voriger > 0) {
            s.fall = voriger;
        } else {
            s.ohnejanuar = fortsetzung;
            s.fall = naechster++;
        }
        voriger = s.fall;
        if (s.fall > importhoechstfall)
            throw Importfehler("Die Datei enthält mehr Personalfälle, als ab Datensatz " + std::to_string(ersterfall) +
                               " gespeichert werden können (höchstens bis Datensatz " + std::to_string(importhoechstfall) +
                               ").");
    }
    return saetze;
}

void personalfallimportanmelden() {
    seitenbauerregistrieren("importseitezeigen", seitezeigen);
    zahlfeldzweig(seite, "tdbnumber", [](Steuerelement& feld) { abnehmen(feld, ersterfallwert, importhoechstfall); });
    tablettdienste.importaufbauzeigen = aufbauzeigen;
    tablettdienste.dateiauswahlumschalten = dateiwahlumschalten;
    tablettdienste.hisab2007importieren = [] { importieren(Importformat::ab2007); };
    tablettdienste.hisbis2006importieren = [] { importieren(Importformat::bis2006); };
}

}  // namespace soldara
