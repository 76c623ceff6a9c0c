/*
 * Writes the cases of the working year to a text file, twelve lines of 43 fields for each case,
 * and builds the page that starts this export. The page functions share the panel's controls: text
 * box 15 holds the folder and, after an export, the file written, while the first record to export
 * is kept in a variable. On export the page forms the file name, then the writer reads case after
 * case, has the fields formed month by month and replaces the file as a whole. The export needs
 * the page built first, since it looks up controls set there.
 */
#include "exchange/personalfallexport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>
#include <span>
#include <string>

#include "calc/jahreswerte.h"
#include "common/arbeitsstand.h"
#include "common/dateisperren.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/uhr.h"
#include "exchange/exportdatei.h"
#include "overviews/monatskurztexte.h"
#include "panel/feldhandler.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/fallbelegung.h"

namespace soldara {

namespace {

// The page number under which the number field's handler is registered.
constexpr int seite = 149;
// The first case record to export, as taken from `tdbnumber`(1).
constexpr int64_t hoechstsatz = 32767;
int64_t erstersatz = 1;

// The last two digits with a leading zero: 2011 gives 11, 7 gives 07. The second modulo brings a
// negative number into 0 to 99 as well, so the result is two characters long in each case.
std::string zwei(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", ((n % 100) + 100) % 100);
    return text;
}

// The captions of the layout grid, fields 1 to 43 without 3 and 7.
constexpr const char* feldnamen[41] = {
    "Name", "Monat", "Gehaltsstufe", "Grundgehalt", "Ortszuschlagsstufe", "Allg. Stellenzulage", "VWL",
    "Leistungszulage", "Zulage 1", "Zulage 2", "Zulage 3", "Mehrarbeitsvergütung", "Steuerfreie Zuschläge",
    "Laufende Sonderzahlungen", "Jährliche Sonderzahlungen", "Sonstige Bezüge", "Monatlicher Steuerfreibetrag",
    "Sachbezüge 1 (Betrag)", "Sachbezüge 2 (Betrag)", "ATV-pflichtiges Entgelt", "Steuerpflichtiges Entgelt",
    "KV-pflichtiges Entgelt", "RV-pflichtiges Entgelt", "KV-Beitragssatz", "KV-Beitrag-Arbeitgeberanteil",
    "PV-Beitragssatz", "PV-Beitrag-Arbeitgeberanteil", "RV-Beitragssatz", "RV-Beitrag-Arbeitgeberanteil",
    "AV-Beitragssatz", "AV-Beitrag-Arbeitgeberanteil", "ATV-AG-Umlageanteil", "ATV-AG-Kapitalbeitrag",
    "Lohnsteuer+Soli.Zuschlag für ATV-AG-Anteil", "Kirchensteuer für ATV-AG-Anteil", "AG-Sanierungszuschuß ATV",
    "ATZ-Aufstockung", "Vom AG übernommene Steuern", "Nebenkosten", "Umlage U1 (Entgeltfortzahlung)",
    "Umlage U2 (Mutterschutz)",
};

// A text field as the other system reads it: a ";", quote, CR or LF would shift every later
// field, so such a text is quoted with its quotes doubled.
std::string textfeld(const std::string& t) { return zitieren(getrimmt(t)); }

// A percent rate held with four decimals, doubled, in the amount form.
std::string doppelsatz(const Festkomma& halb) { return exportbetrag((2 * halb.roh() + 50) / 100); }

// Lays the page out in twentieths of the height and three columns of width c. Texts, visibility
// and the start value are set anew at each call, so nothing of an earlier export shows when the
// page is opened again.
void seitezeigen() {
    Formular& t = tablett();
    const int32_t u = t.hoehe() / 20;
    const int32_t c = static_cast<int32_t>(std::lround((t.breite() - 400) / 3.0));
    const int32_t w = t.breite() - 200;
    poolfeldzeigen("SSCommand1", -1, 0, 100, w / 2, u, "Hilfe");
    poolfeldzeigen("SSCommand2", -1, 0, w / 2 + 100, w / 2, u, "Schließen");
    Steuerelement& titel = poolfeldzeigen("zeile", 0, u, 100, w, u, "EXPORT von Personalfällen");
    titel.schriftgroessesetzen(16);
    titel.fettsetzen(true);
    titel.ausrichtungsetzen(2);
    poolfeldzeigen("SSCommand5", -1, 2 * u, 100, c, u, "Datensatz anzeigen");
    poolfeldzeigen("SSCommand3", -1, 2 * u, c + 100, c, u, "Speicherort bestimmen");
    poolfeldzeigen("SSCommand4", -1, 2 * u, 2 * c + 100, c, u, "Exportieren");
    // The user folder to begin with; the folder list changes it.
    Steuerelement& ordner = poolfeldzeigen("Text", 15, 3 * u, c + 200, 2 * c, 2 * u, datenpfad + benutzerordner + "/");
    ordner.schriftgroessesetzen(12);
    ordner.hintergrundfarbesetzen(tablettfarbe);
    const auto beschriftung = [&](int i, int32_t oben, int32_t links, const char* text) {
        poolfeldzeigen("zeile", i, oben, links, c, u, text).schriftgroessesetzen(12);
    };
    beschriftung(2, 5 * u, 100, "Datensatzaufbau");
    beschriftung(8, 5 * u, 2 * c + 300, "PKO_Datum_Zeit.txt (s.u.)");
    beschriftung(3, 6 * u, 100, "Exportieren aus");
    beschriftung(10, 6 * u, 2 * c + 300, "Einstellung im Hauptbildschirm");
    beschriftung(4, 7 * u, 100, "Ab Datensatz");
    constexpr const char* ebenen[3] = {" INFO", " PLAN", " REAL"};
    // The level indexes an array of three names and is therefore clamped to 0 to 2.
    Steuerelement& quelle = poolfeldzeigen("zeile", 9, 6 * u, c + 200, c, u * 9 / 10,
                                           std::to_string(arbeitsjahr) + " " + benutzerordner + " " +
                                               ebenen[std::clamp(arbeitsebene, 0, 2)]);
    quelle.schriftgroessesetzen(12);
    quelle.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
    quelle.transparentsetzen(false);
    quelle.randstilsetzen(1);
    Steuerelement& ab = poolfeldzeigen("tdbnumber", 1, 7 * u, c + 200, c, u * 8 / 10);
    ab.schriftgroessesetzen(12);
    ab.formatsetzen("0");
    // Field and variable are reset together: the export reads only the variable, so resetting one
    // alone would export from a record other than the one shown.
    ab.wertsetzen(1);
    erstersatz = 1;
    // This label and the next stay hidden until an export runs; this one then tells the number of
    // cases, the other that it is done.
    Steuerelement& fortschritt = poolfeldzeigen("zeile", 6, 7 * u, 2 * c + 300, c, u, "");
    fortschritt.sichtbarsetzen(false);
    Steuerelement& fertig = poolfeldzeigen("zeile", 7, 8 * u, 2 * c + 300, c, u, "Fertig");
    fertig.sichtbarsetzen(false);
    Steuerelement& formate = poolfeldzeigen("combo", 0, 5 * u, c + 200, c, u);
    formate.listeleeren();
    formate.eintraghinzufuegen("HIS ab  2007 (mit TVöD / TV-L)");
    formate.eintraghinzufuegen("HIS bis 2006 (ohne TVöD / TV-L)");
    formate.listenindexsetzen(0);
}

// The three head rows describe the file as a whole; the captions follow from row 3, so caption i
// stands in row i + 3 and the last of the 41 in row 43. The grid comes back hidden from its
// preparation and is shown only once it is filled.
void aufbauzeigen() {
    Gitter& g = austauschgittervorbereiten(45);
    for (int z = 3; z <= 44; ++z) g.textmatrixsetzen(z, 0, std::to_string(z - 2));
    for (int z = 3; z <= 43; ++z) g.textmatrixsetzen(z, 1, feldnamen[z - 3]);
    constexpr const char* kopf[3][2] = {{"Dateivorspann", "PKO_Datum_Zeit"},
                                        {"Trennzeichen zwischen Datenfeldern", "; (Semikolon)"},
                                        {"Trennzeichen zwischen Datensätzen", "CR LF (Wagenrücklauf, Zeilenvorschub)"}};
    for (int z = 0; z < 3; ++z) {
        g.textmatrixsetzen(z, 1, kopf[z][0]);
        g.textmatrixsetzen(z, 2, kopf[z][1]);
        // Must follow the preparation, which sets each cell to 10 points.
        g.zellschriftgroessesetzen(z, 2, 12);
    }
    tablett().steuer("MSFlexGrid1").sichtbarsetzen(true);
}

// Switches between the folder list and the grid. The list covers twentieths 8 to 19 of the page
// and the grid 9 to 19, so one has to be hidden while the other shows. The visibility of the list
// itself tells which way to switch.
void ordnerumschalten() {
    Formular& t = tablett();
    if (t.steuer("Dir1").sichtbar()) {
        for (const char* n : {"Drive1", "Dir1", "File1"}) t.steuer(n).sichtbarsetzen(false);
        t.steuer("MSFlexGrid1").sichtbarsetzen(true);
        return;
    }
    const int32_t u = t.hoehe() / 20;
    const int32_t c = static_cast<int32_t>(std::lround((t.breite() - 400) / 3.0));
    t.steuer("MSFlexGrid1").sichtbarsetzen(false);
    Steuerelement& ordner = t.steuer("Dir1");
    // The list starts where the folder box points, so that the user sees the folder in force.
    std::string pfad = t.steuer("Text", 15).text();
    // The form with an error code does not throw, so a path that cannot be reached is treated like
    // one that is no directory: the list starts at the user folder.
    std::error_code fehler;
    if (!std::filesystem::is_directory(pfad, fehler)) pfad = datenpfad + benutzerordner;
    ordner.pfadsetzen(pfad);
    poolfeldzeigen("Drive1", -1, 8 * u, 100, c, u);
    poolfeldzeigen("Dir1", -1, 8 * u, c + 200, c, 11 * u);
}

void exportieren() {
    Formular& t = tablett();
    // The mark of an earlier run goes first, so that it cannot stand there while this one works or
    // after it has failed.
    t.steuer("zeile", 7).sichtbarsetzen(false);
    t.steuer("zeile", 6).sichtbarsetzen(true);
    std::string ordner = t.steuer("Text", 15).text();
    // A box that shows the file of the last export names its folder.
    if (!ordner.empty() && ordner.back() != '/' && !std::filesystem::is_directory(ordner))
        ordner = std::filesystem::path(ordner).parent_path().string();
    const Kalendertag heute = heutigertag();
    const std::time_t jetzt = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm zeit{};
    localtime_r(&jetzt, &zeit);
    const std::string name = personalfalldateiname(heute.tag, heute.monat, heute.jahr, zeit.tm_hour, zeit.tm_min, zeit.tm_sec);
    bildschirmzeigersetzen(Mauszeiger::sanduhr);
    int faelle = 0;
    std::string danach;  // what failed once the file was in place
    try {
        faelle = personalfaelleschreiben(ordner, name, static_cast<int>(erstersatz));
    } catch (const Nachersetzungsfehler& e) {
        // The file is complete, but the return value was lost with the exception, so the number is
        // worked out from the range: last record 12 and first record 3 give 12 + 1 - 3 = 10. A
        // first record past the last gives 0 instead of a negative number.
        faelle = std::max(0, faelleohnereserve(arbeitsjahr, fallanzahl) + 1 - std::max(1, static_cast<int>(erstersatz)));
        danach = e.what();
    } catch (const std::exception& e) {
        // The pointer has to be reset here too because this branch returns early. The folder box
        // stays unchanged, so another try goes to the same folder.
        bildschirmzeigersetzen(Mauszeiger::pfeil);
        meldung("Die Exportdatei " + (std::filesystem::path(ordner) / name).string() + " konnte nicht geschrieben werden.\r" +
                    e.what(),
                "Export von Personalfällen");
        return;
    }
    bildschirmzeigersetzen(Mauszeiger::pfeil);
    // From now on the box names a file; the next export cuts it back to its folder.
    t.steuer("Text", 15).textsetzen((std::filesystem::path(ordner) / name).string());
    // With no case exported the label keeps the text it had.
    if (faelle > 0) t.steuer("zeile", 6).beschriftungsetzen(std::to_string(faelle) + " exportierte Personalfälle");
    t.steuer("zeile", 7).beschriftungsetzen("Fertig");
    t.steuer("zeile", 7).sichtbarsetzen(true);
    if (!danach.empty())
        meldung("Die Personalfälle wurden exportiert in die Datei\r" + (std::filesystem::path(ordner) / name).string() +
                    "\r\rDanach ist fehlgeschlagen:\r" + danach + "\rPrüfen Sie, ob der Datenträger voll oder schreibgeschützt ist.",
                "Export von Personalfällen", Knoepfe::ok, Symbol::ausruf);
}

}  // namespace

// 5 March 2011, 9:07:02 gives PKO_05-03-11_09-07-02.txt. The writer relies on this form: it cuts
// the last four characters to get the first line of the file, and it knows leftovers of earlier
// exports by the PKO_ in front and the .txt at the end.
std::string personalfalldateiname(int tag, int monat, int jahr, int stunde, int minute, int sekunde) {
    return "PKO_" + zwei(tag) + "-" + zwei(monat) + "-" + zwei(jahr) + "_" + zwei(stunde) + "-" + zwei(minute) + "-" +
           zwei(sekunde) + ".txt";
}

// Cents as an amount with dots and two decimals: 123456789 becomes 1.234.567,89 and -5 becomes
// -0,05. The magnitude is formed unsigned by way of cent + 1, because the smallest 64-bit value
// has no positive counterpart and negating it directly would overflow.
std::string exportbetrag(int64_t cent) {
    const bool negativ = cent < 0;
    const uint64_t betrag = negativ ? static_cast<uint64_t>(-(cent + 1)) + 1 : static_cast<uint64_t>(cent);
    std::string euro = std::to_string(betrag / 100);
    // Works from the right so that the positions still to come stay valid: 1234567 gets a dot at
    // 4, then at 1. Position 0 is excluded, or 123 would begin with a dot.
    for (int i = static_cast<int>(euro.size()) - 3; i > 0; i -= 3) euro.insert(static_cast<size_t>(i), ".");
    return (negativ ? "-" : "") + euro + "," + zwei(static_cast<int>(betrag % 100));
}

// The short form, without dots and with only the decimals needed: 1200 gives 12, 123450 gives
// 1234,5.
std::string exportzahl(int64_t cent) {
    const bool negativ = cent < 0;
    const uint64_t betrag = negativ ? static_cast<uint64_t>(-(cent + 1)) + 1 : static_cast<uint64_t>(cent);
    std::string t = std::to_string(betrag / 100);
    const int rest = static_cast<int>(betrag % 100);
    // A remainder ending in 0 drops that digit; one below 10 keeps its leading zero, since 12,5
    // for 1205 would read as 50 cents.
    if (rest != 0) t += "," + (rest % 10 == 0 ? std::to_string(rest / 10) : zwei(rest));
    return (negativ && betrag != 0 ? "-" : "") + t;
}

std::string kvsatzfeld(int code) {
    // Two neighbouring codes share a rate, as the integer division drops the odd one: 0 and 1 give
    // 10,00, 51 gives 1000 + 25 * 10 and so 12,50, 121 gives 16,00.
    if (code >= 0 && code <= 121) return exportbetrag(1000 + (code / 2) * 10);
    switch (code) {
    case 122: return "10,00";
    case 123: return "befreit";
    case 124:
    case 125: return "lt. Eingabe";
    case 126: return "11,00";
    case 127: return "0,00";
    case 128:
    case 129: return "Gleitzone";
    // An unknown code leaves the field empty. Its separator is still written, so the later fields
    // keep their places.
    default: return {};
    }
}

// The month must lie in 1 to 12, since monat - 1 is used as an index unchecked. The order of the
// array is the order of the fields in the file, so an entry put in between moves all later ones
// for whoever reads it.
std::array<std::string, 43> personalfallfelder(const Uebersichtsdaten& d, int monat, int jahr) {
    const Monatssatz& s = d.monate[static_cast<size_t>(monat - 1)];
    auto e = [&](int element) { return d.element(monat, element); };
    // This and the next helper return 64 bits, so the sums of several amounts further down are
    // formed in 64 bits too.
    auto zeile = [&](int n) -> int64_t { return d.zeile(monat, n); };
    auto ag = [&](int k) -> int64_t { return d.block(monat, k); };
    auto brutto = [&](int n) { return exportbetrag(s.monatsbetraege[static_cast<size_t>(n - 7)]); };
    std::array<std::string, 43> f;
    f[0] = textfeld(d.stamm.fallname);
    f[1] = std::to_string(monat);
    f[2] = std::to_string(jahr);
    f[3] = textfeld(stufekuerzen(s, monat).value_or(""));
    f[4] = brutto(7);
    f[5] = textfeld(familienstandkuerzen(e(4), e(8)).value_or(""));
    for (int n = 8; n <= 19; ++n) f[static_cast<size_t>(n - 2)] = brutto(n);
    f[18] = exportbetrag(zeile(23));
    f[19] = exportbetrag(zeile(24));
    f[20] = exportbetrag(zeile(47));
    f[21] = exportbetrag(zeile(30));
    f[22] = exportbetrag(zeile(27));
    f[23] = exportbetrag(zeile(29));
    f[24] = exportbetrag(zeile(28));
    f[25] = kvsatzfeld(e(37));
    f[26] = exportbetrag(ag(0));
    // The rates are held as halves with four decimals and are doubled, then rounded to two: a half
    // of 0.9750 is 9750 inside, (2 * 9750 + 50) / 100 is 195, and the field reads 1,95.
    f[27] = doppelsatz(pvhalbsatz);
    // The one amount in the short form: 1200 cents appear as 12 here and would be 12,00 in the
    // fields around it.
    f[28] = exportzahl(ag(1));
    f[29] = doppelsatz(rvhalbsatz);
    f[30] = exportbetrag(ag(2));
    f[31] = doppelsatz(avhalbsatz);
    f[32] = exportbetrag(ag(3));
    f[33] = exportbetrag(zeile(31));
    f[34] = exportbetrag(zeile(5));
    f[35] = exportbetrag(zeile(32) + ag(23));
    f[36] = exportbetrag(zeile(6));
    f[37] = exportbetrag(ag(25));
    // Only options from 8 on fill this field; below that it reads 0,00 whatever the row holds.
    f[38] = e(34) >= 8 ? exportbetrag(zeile(34)) : "0,00";
    f[39] = exportbetrag(ag(4) + ag(5) + ag(6));
    f[40] = exportbetrag(zeile(26));
    f[41] = exportbetrag(ag(29));
    f[42] = exportbetrag(ag(30));
    return f;
}

// The whole text is built in memory before the folder is touched, so a failure while reading a
// case leaves the folder as it was. A start below 1 counts as 1; one past the last record gives a
// file with its first line alone and the result 0.
int personalfaelleschreiben(const std::filesystem::path& ordner, const std::string& name, int von) {
    std::string text = name.substr(0, name.size() - 4) + "\r\n";
    int faelle = 0;
    // A last record the clerk typed a case into is exported; only a blank spare is left out.
    const int letzter = faelleohnereserve(arbeitsjahr, fallanzahl);
    for (int fall = std::max(1, von); fall <= letzter; ++fall) {
        // One read serves all twelve months of the case.
        const Uebersichtsdaten d = uebersichtsdatenlesen(fall);
        for (int monat = 1; monat <= 12; ++monat) {
            const auto felder = personalfallfelder(d, monat, arbeitsjahr);
            for (size_t i = 0; i < felder.size(); ++i) {
                // The separator goes before each field but the first, so a line does not end with
                // one.
                if (i > 0) text += ';';
                text += felder[i];
            }
            text += "\r\n";
        }
        ++faelle;
    }
    const std::string inhalt = nachwindows1252(text);
    // An export cut short by a crash left its temporary file in the user's folder.
    ersetzungsresteentfernen(ordner, [](const std::string& ziel) { return ziel.starts_with("PKO_") && ziel.ends_with(".txt"); });
    dateiersetzen(ordner / name, std::as_bytes(std::span(inhalt.data(), inhalt.size())));
    return faelle;
}

// Sets the grid up with three columns and three fixed head rows and returns it hidden; the caller
// fills it and must show it. The row count includes the head: the layout table passes 45 for 3 +
// 42.
Gitter& austauschgittervorbereiten(int zeilen) {
    Formular& t = tablett();
    const int32_t u = t.hoehe() / 20;
    const int32_t w = t.breite() - 200;
    Steuerelement& s = t.steuer("MSFlexGrid1");
    s.sichtbarsetzen(false);
    s.lagesetzen(100, 9 * u, w, 10 * u);
    Gitter& g = s.gitter();
    g.spaltensetzen(3);
    g.zeilensetzen(zeilen);
    g.festspaltensetzen(0);
    g.festzeilensetzen(3);
    // The width left beside the scroll bar; a tenth and twice 45 hundredths use it up, so the
    // columns together are no wider than the grid.
    const int32_t breite = w - Gitter::leistenbreite - 60;
    g.spaltenbreitesetzen(0, breite / 10);
    g.spaltenbreitesetzen(1, breite * 45 / 100);
    g.spaltenbreitesetzen(2, breite * 45 / 100);
    g.zeilenhoehesetzen(0, 350);
    g.zeilenhoehesetzen(1, 300);
    // The third head row holds a 12-point value too.
    g.zeilenhoehesetzen(2, 300);
    // The same grid is filled again and again, so text, size and bold are reset cell by cell;
    // otherwise remains of an earlier table could show through.
    for (int z = 0; z < zeilen; ++z)
        for (int sp = 0; sp < 3; ++sp) {
            g.textmatrixsetzen(z, sp, "");
            g.zellschriftgroessesetzen(z, sp, 10);
            g.zellfettsetzen(z, sp, false);
        }
    g.spaltenausrichtungsetzen(0, 0);
    return g;
}

// The page's functions are local, so the panel reaches them only through what is registered here.
// The number field's handler hands over the variable the export reads, together with the upper
// limit for it.
void personalfallexportanmelden() {
    seitenbauerregistrieren("exportseitezeigen", seitezeigen);
    zahlfeldzweig(seite, "tdbnumber", [](Steuerelement& feld) { abnehmen(feld, erstersatz, hoechstsatz); });
    tablettdienste.exportaufbauzeigen = aufbauzeigen;
    tablettdienste.ordnerauswahlumschalten = ordnerumschalten;
    tablettdienste.personalfaelleexportieren = exportieren;
}

}  // namespace soldara
