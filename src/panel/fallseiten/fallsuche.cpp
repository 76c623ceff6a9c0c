// Page 22: finds a case of the open folder and level by a piece of its name. One match opens at
// once; several are listed as numbered rows, chosen by a click or by typing the number.

#include <algorithm>
#include <string>
#include <vector>

#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "common/textsatz.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"
#include "panel/tablettdienste.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

using namespace fallseite;

constexpr int seite = 22;
// `suchen` asks for one hit more than this, so that a 26th tells it the list is incomplete.
constexpr int zeilenanzahl = 25;       // result rows
// Hits 1 to 25 take rows 7 to 31, and the hint in row 32 follows directly; a change to either
// number has to keep these ranges apart.
constexpr int erstezeile = 7;          // `zeile`(7) shows hit 1
constexpr int hinweiszeile = 32;
constexpr int32_t hellgruen = 12648384;  // red 192, green 255, blue 192

// The listed hits of the last search and how many there were (more than 25: 26).
std::vector<int> treffer;
int trefferzahl = 0;
// The first digit of a two-digit number, 0 while none waits.
int ersteziffer = 0;

// Letters compared without regard to case, umlauts included.
std::string klein(std::string_view text) {
    // Decoded to whole characters first: an umlaut takes two bytes in UTF-8 and cannot be lowered
    // byte by byte.
    std::u32string breit;
    for (size_t i = 0; i < text.size();) breit.push_back(utf8lesen(text, i));
    std::string aus;
    for (char32_t c : breit) {
        // In both ranges the small letter lies 32 above its capital, as Ä (0xC4) and ä (0xE4) do.
        // 0xD7 is the multiplication sign and stays as it is.
        if (c >= U'A' && c <= U'Z') c += 32;
        else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 32;
        utf8anhaengen(aus, c);
    }
    return aus;
}

// Pads with blanks to 35 characters, counted as characters so that umlauts do not shorten the
// padding; longer names stay whole.
std::string gepolstert(std::string name) {
    const size_t n = zeichenanzahl(name);
    if (n < 35) name.append(35 - n, ' ');
    return name;
}

Steuerelement& zeile(int i) { return tablett().steuer("zeile", i); }

// Clears only what is displayed; `treffer` and `trefferzahl` keep the last search until the next
// one or until the page is built again.
void ergebnisverbergen() {
    zeile(5).beschriftungsetzen("");
    zeile(6).beschriftungsetzen("");
    tablett().steuer("Text", 2).sichtbarsetzen(false);
    for (int r = erstezeile; r < erstezeile + zeilenanzahl; ++r) zeile(r).sichtbarsetzen(false);
}

// Opens hit n (1 to the number of listed rows): the panel closes and the case-number field
// switches the main window to the case. Any other number opens nothing.
void trefferwaehlen(int n) {
    if (n < 1 || n > static_cast<int>(treffer.size())) return;
    const int fall = treffer[static_cast<size_t>(n - 1)];
    tablettschliessen();
    dienstaufrufen(speicherdienste.fallnummerfeldsetzen, fall);
}

void suchen() {
    const std::string begriff = tablett().steuer("Text", 1).text();
    // With 40 matching cases this returns 26 numbers: `trefferzahl` becomes 26, while `treffer`
    // keeps the first 25 that have a row.
    const std::vector<int> gefunden = faellesuchen(begriff, zeilenanzahl + 1);
    trefferzahl = static_cast<int>(gefunden.size());
    treffer.assign(gefunden.begin(), gefunden.begin() + std::min<ptrdiff_t>(zeilenanzahl, trefferzahl));

    // A single match leaves here, before any row is laid out, since choosing it closes the panel.
    if (trefferzahl == 1) {
        trefferwaehlen(1);
        return;
    }
    // Every row is laid out hidden and given new text, so nothing of a longer earlier list
    // remains; only rows with a hit are shown further down. Hit 1 is row 7 at height 600, hit 25
    // is row 31 at 7800.
    for (int n = 1; n <= zeilenanzahl; ++n) {
        Steuerelement& z = legen("zeile", erstezeile - 1 + n, breite() / 2 + 500, 300 * (erstezeile - 1 + n) - 1500, 4550, 300);
        z.sichtbarsetzen(false);
        z.randstilsetzen(1);
        z.mauszeigersetzen(Mauszeiger::pfeil);
        z.schriftgroessesetzen(10);
        z.beschriftungsetzen(n <= static_cast<int>(treffer.size())
                                 ? "  " + std::to_string(n) + ".)    " + gepolstert(fallnamen[static_cast<size_t>(treffer[static_cast<size_t>(n - 1)] - 1)])
                                 : std::string());
    }
    Steuerelement& nummer = tablett().steuer("Text", 2);
    if (trefferzahl == 0) {
        zeile(5).beschriftungsetzen("Die gesuchte Zeichenfolge konnte ");
        zeile(6).beschriftungsetzen("nicht gefunden werden.");
        nummer.sichtbarsetzen(false);
        // Nothing can be chosen, so the search field takes the next attempt.
        tablett().steuer("Text", 1).fokussetzen();
    } else {
        const bool zuviele = trefferzahl > zeilenanzahl;
        zeile(5).beschriftungsetzen(zuviele ? "Es konnten nicht alle gefundenen"
                                            : "Ihre Eingabe trifft auf  " + std::to_string(trefferzahl) + " Personalfälle zu.");
        zeile(6).beschriftungsetzen(zuviele ? "Personalfälle angezeigt werden."
                                            : "Gewünschtes anklicken oder lfd. Nr. + Entertaste eingeben");
        for (int n = 1; n <= static_cast<int>(treffer.size()); ++n) {
            Steuerelement& z = zeile(erstezeile - 1 + n);
            z.transparentsetzen(false);
            z.hintergrundfarbesetzen(hellgruen);
            z.sichtbarsetzen(true);
        }
        zeile(hinweiszeile).sichtbarsetzen(zuviele);
        nummer.textsetzen("");
        nummer.sichtbarsetzen(true);
        // Gaining the focus also runs the branch that resets `ersteziffer`, so a digit typed for
        // an earlier list is not joined to one typed for this list.
        nummer.fokussetzen();
    }
    // Both outcomes need the two message lines, which the page builder left hidden.
    for (int i : {5, 6}) {
        zeile(i).hintergrundfarbesetzen(Farbtabelle[14]);
        zeile(i).sichtbarsetzen(true);
    }
}

// Serves both text fields, told apart by index: 1 is the search text, 2 the number of a hit.
// `taste` is written back as 0 for keys dealt with here.
void suchtaste(Steuerelement& feld, int& taste, int) {
    if (feld.index() == 1) {
        if (taste == taste::eingabe) {
            taste = 0;
            suchen();
        } else {
            // Any other key changes the search text, so the result shown no longer belongs to it.
            ergebnisverbergen();
        }
        return;
    }
    if (feld.index() != 2) return;
    const bool ziffer = taste >= '0' && taste <= '9';
    // With fewer than ten hits one digit is a complete number and opens its hit at once.
    // `trefferwaehlen` ignores 0 and digits beyond the list.
    if (trefferzahl < 10) {
        if (ziffer) {
            const int n = taste - '0';
            taste = 0;
            trefferwaehlen(n);
            return;
        }
        taste = 0;
        feld.textsetzen("");
        return;
    }
    if (taste == taste::eingabe) {
        taste = 0;
        const std::string t = trimmen(feld.text());
        // The checks for length and digits keep `std::stoi` from throwing. Enter is how hits 1 and
        // 2 of a long list are chosen by keyboard, as those digits wait for a second one.
        if (!t.empty() && t.size() <= 3 && t.find_first_not_of("0123456789") == std::string::npos) trefferwaehlen(std::stoi(t));
        return;
    }
    if (!ziffer) {
        taste = 0;
        feld.textsetzen("");
        return;
    }
    const int d = taste - '0';
    // A waiting 1 followed by 7 opens hit 17. The waiting digit is cleared even if the number lies
    // beyond the list, as 29 does.
    if (ersteziffer > 0) {
        const int n = 10 * ersteziffer + d;
        ersteziffer = 0;
        taste = 0;
        trefferwaehlen(n);
        return;
    }
    // No row number above 25 exists, so a first digit from 3 to 9 can only mean a one-digit hit.
    if (d >= 3) {
        taste = 0;
        trefferwaehlen(d);
        return;
    }
    // 1 or 2 wait for a second digit; 0 leaves no digit waiting.
    ersteziffer = d;
}

// The headings and messages are `zeile` controls too: rows 0 to 6 give 0 or less and the hint in
// row 32 gives 26, so clicks on them do nothing.
void zeilenklick(Steuerelement& feld) {
    const int n = feld.index() - (erstezeile - 1);
    if (n < 1 || n > zeilenanzahl) return;
    trefferwaehlen(n);
}

}  // namespace

// Goes through the cases in ascending order and stops once `hoechstens` are found. The padded name
// is searched, so a blank typed after a name still matches; an empty search text matches every
// case.
std::vector<int> faellesuchen(const std::string& suchbegriff, size_t hoechstens) {
    std::vector<int> gefunden;
    const std::string gesucht = klein(suchbegriff);
    // The spare record at the end holds no case.
    for (int k = 1; k <= fallanzahl - 1 && gefunden.size() < hoechstens; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        const std::string name = gepolstert(i < fallnamen.size() ? fallnamen[i] : std::string());
        if (klein(name).find(gesucht) != std::string::npos) gefunden.push_back(k);
    }
    return gefunden;
}

// The hits and the waiting digit outlive the panel, so they are reset first; otherwise a key or
// click on the new page could act on the previous search.
void fallsucheseitezeigen() {
    treffer.clear();
    trefferzahl = 0;
    ersteziffer = 0;
    const int32_t w = breite();
    knopf(1, "Hilfe", 100, 100, w / 4, 400, 12);
    knopf(2, "Schließen", w / 4 + 200, 100, w / 4, 400, 12);
    beschriften(legen("zeile", 0, 100, 700, 6000, 500), "Suche eines Personalfalles", 13.5, true);
    for (int k = 1; k <= 4; ++k) {
        const size_t satz = static_cast<size_t>(4056 + 2 * (k - 1));
        // The explanation ends before the search field and the list of hits on the right half.
        Steuerelement& z = legen("zeile", k, 100, 1200 + 250 * (k - 1), w / 2 + 350, 250);
        beschriften(z, trimmen(textsatzlesen(textkatalog, satz)) + " " + trimmen(textsatzlesen(textkatalog, satz + 1)), 9);
        z.vordergrundfarbesetzen(0);
    }
    for (int i : {5, 6}) {
        Steuerelement& z = legen("zeile", i, 100, i == 5 ? 2700 : 2950, w / 2 + 350, 250);
        z.vordergrundfarbesetzen(grundfarbe(12));
        z.sichtbarsetzen(false);
    }
    Steuerelement& hinweis = legen("zeile", hinweiszeile, 100, 3500, 4500, 250);
    hinweis.beschriftungsetzen("Geben Sie einen längeren Suchbegriff ein.");
    hinweis.vordergrundfarbesetzen(grundfarbe(12));
    hinweis.sichtbarsetzen(false);
    const int32_t rechts = w / 2 + 500;
    for (int i : {1, 2}) {
        Steuerelement& t = legen("Text", i, i == 1 ? rechts : rechts + 4050, 150, i == 1 ? 4000 : 500, 400);
        t.schriftgroessesetzen(12);
        t.vordergrundfarbesetzen(grundfarbe(12));
        t.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
        t.textsetzen("");
    }
    // The number field stays hidden until `suchen` has several hits to choose from.
    tablett().steuer("Text", 2).sichtbarsetzen(false);
    tablett().zeigen(Anzeigeart::nichtmodal, formulargeladen("form1") ? &formular("form1") : nullptr);
    tablett().steuer("Text", 1).fokussetzen();
}

void fallsucheregistrieren() {
    seitenbauerregistrieren("fallsucheseitezeigen", fallsucheseitezeigen);
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, [](Steuerelement&, int&, int) {
        tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, std::string("111"), std::string("35"));
    });
    seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, [](Steuerelement&, int&, int) { schliessenundblattzeigen(); });
    seitenzweigregistrieren(seite, "Text", Poolereignis::tastendruck, suchtaste);
    // Registered for both text fields: entering either one drops a waiting first digit, so number
    // entry starts afresh.
    seitenzweigregistrieren(seite, "Text", Poolereignis::fokuserhalt, [](Steuerelement&, int&, int) { ersteziffer = 0; });
    seitenzweigregistrieren(seite, "zeile", Poolereignis::klick, [](Steuerelement& feld, int&, int) { zeilenklick(feld); });
}

}  // namespace soldara
