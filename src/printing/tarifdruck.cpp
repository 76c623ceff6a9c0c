/*
 * Prints a section of the pay tables and ranges of the text catalogue; the editors reach both
 * through hooks. The section print turns the table on its side: the records of the section are
 * read first, then each amount column becomes a print line across them, followed by two check
 * sums. What to print comes from the shared `tarifeditorstand()` together with `arbeitsjahr` and
 * `Fallkopf`, so these must be set before the call. Both prints close their job through
 * `druckende`, which reports a failure.
 */
#include "printing/tarifdruck.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/tarifkommentar.h"
#include "common/tarifsatz.h"
#include "common/textsatz.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "tables/abschnittstexte.h"
#include "tables/tarifeditor.h"
#include "tables/tariftabellen.h"
#include "tables/textedit.h"

namespace soldara {

namespace {

// The program's title line of the print.
constexpr const char* programmtitel = "Soldara";
// A caption longer than this would run into the first amount column and push it onto a line of
// its own.
constexpr size_t beschriftungsbreite = 18;

// Cents as "####0.00" with the decimal comma.
std::string betrag(int64_t cent) {
    // The sign is taken off first and set in front at the end, because the division alone would
    // lose it below one euro: -5 cents gives b = 5 and prints "-0,05".
    const int64_t b = cent < 0 ? -cent : cent;
    std::string nachkomma = std::to_string(b % 100);
    if (nachkomma.size() < 2) nachkomma.insert(0, "0");
    return (cent < 0 ? "-" : "") + std::to_string(b / 100) + "," + nachkomma;
}

void druckende() {
    const Druckergebnis e = drucker().dokumentbeenden();
    if (!e.ok) meldung(e.meldung, "Drucken");
}

// Gives an empty text while the catalogue is closed. With `getrimmt` the text comes from
// `textsatzlesen`; otherwise the full record of `textsatzlaenge` bytes is decoded with whatever
// padding it holds.
std::string katalog(int n, bool getrimmt) {
    if (!textkatalog.offen()) return {};
    if (getrimmt) return textsatzlesen(textkatalog, static_cast<size_t>(n));
    std::array<std::byte, textsatzlaenge> roh{};
    textkatalog.lesen(static_cast<size_t>(n), roh);
    return auswindows1252(std::string_view(reinterpret_cast<const char*>(roh.data()), roh.size()));
}

}  // namespace

void tarifabschnittdrucken() {
    Sanduhr sanduhr;
    const Tarifeditorstand& s = tarifeditorstand();
    const Tarifabschnitt& a = tarifabschnitte()[static_cast<size_t>(s.abschnitt)];
    // The limit of 21 matches the size of `saetze` below; raising one without the other would
    // write past the array.
    const int zeilen = std::min(a.zeilen, 21);
    // The section's own captions; the editor keeps what it shows.
    const Abschnittstexte texte = abschnittstexte(
        {s.abschnitt, s.gebiet, Fallkopf[2], arbeitsjahr, s.monatsindex}, [](int n) { return katalog(n, true); },
        [](int n) { return katalog(n, false); }, [](int e) { return trimmen(auswahleintrag(5, e)); });

    Drucker& d = drucker();
    d.ausrichtungsetzen(Ausrichtung::querformat);
    d.schriftsetzen(Schrift{"Arial narrow", 12, false, false, false});
    // A negative index turns into a huge value in the cast and fails the same test as one that is
    // too high; the month name is then empty.
    const std::string monat = static_cast<size_t>(s.monatsindex) < monatsnamen.size() ? monatsnamen[static_cast<size_t>(s.monatsindex)] : "";
    d.drucken({std::string_view(programmtitel)});
    // The comment lookup counts months from 1, the editor state from 0.
    const std::string titel =
        kommentartitel(monat, arbeitsjahr, tarifkommentarlesen(tarifkommentarpfad(), arbeitsjahr, s.monatsindex + 1));
    d.drucken({std::string_view(titel)});
    const std::string gebiet = trimmen(auswahleintrag(2, s.gebiet));
    d.drucken({std::string_view(gebiet)});
    d.zeilenende();
    const std::string abschnitt = zeichenanfang(a.beschriftung, 30);
    d.drucken({std::string_view(abschnitt)});
    d.zeilenende();

    d.schriftgroessesetzen(8);
    d.drucken("Datensatz");
    for (int j = 1; j <= zeilen; ++j) {
        // Heads stand 11 columns apart: record 1 at 24, record 2 at 35, record 21 at 244.
        d.tab(24 + 11 * (j - 1));
        d.drucken(std::to_string(j));
    }
    d.zeilenende();
    d.drucken({std::string(static_cast<size_t>(24 + 11 * (zeilen - 1)), '_')});
    d.zeilenende();

    // A print line needs one amount from every record, so the records are all read before the
    // first line goes out.
    std::array<Tarifsatz, 21> saetze{};
    for (int j = 1; j <= zeilen; ++j)
        saetze[static_cast<size_t>(j - 1)] = tarifsatzlesen(s.monatsindex, tarifsatzadresse(s.gebiet, a.start, j));
    for (int k = 0; k <= 29; ++k) {
        if (k <= 26) d.drucken(zeichenanfang(trimmen(texte.beschriftungen[static_cast<size_t>(k)]), beschriftungsbreite));
        if (k == 28) d.drucken("Kontr.Su. 1");
        if (k == 29) d.drucken("Kontr.Su. 2");
        if (k != 27) {
            for (int j = 1; j <= zeilen; ++j) {
                const auto& b = saetze[static_cast<size_t>(j - 1)].betraege;
                int64_t wert = 0;
                if (k <= 26) {
                    wert = b[static_cast<size_t>(k)];
                } else {
                    // The first sum covers amounts 0 to 14, the second 15 to 26, so together they
                    // take in each of the 27 amounts once.
                    const int von = k == 28 ? 0 : 15, bis = k == 28 ? 14 : 26;
                    for (int i = von; i <= bis; ++i) wert += b[static_cast<size_t>(i)];
                }
                const std::string text = betrag(wert);
                // The start is moved left by the text's length, so that amounts end in one column:
                // for record 1, "1234,56" starts at 21 and ends at 27. A caption of 18 characters
                // leaves room for nine characters of amount, from 19 to 27.
                d.tab(28 + 11 * (j - 1) - static_cast<int>(text.size()));
                d.drucken(text);
            }
        }
        d.zeilenende();
    }
    druckende();
}

void katalogdrucken(int von, int bis, const std::function<std::string(int)>& satz) {
    // An empty range ends before the printer is used, so no empty job goes out; von equal to bis
    // prints one record.
    if (von > bis) return;
    Sanduhr sanduhr;
    Drucker& d = drucker();
    d.schriftsetzen(Schrift{"courier new", 8, false, false, false});
    for (int n = von; n <= bis; ++n) d.drucken({std::to_string(n) + "  " + satz(n)});
    druckende();
}

void tarifdruckregistrieren() {
    tarifdruckhook = tarifabschnittdrucken;
    katalogdruckhook = katalogdrucken;
}

}  // namespace soldara
