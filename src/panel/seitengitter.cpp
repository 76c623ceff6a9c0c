/*
 * Gives the panel's pages one way to lay out controls, edit the grid by key and attach handlers to
 * its events. The branch helpers wrap a page's callback in the signature that
 * `seitenzweigregistrieren` takes, so a page handles just the arguments it needs. One shared flag
 * links two of them: `gittertastenzweig` sets it when a key changes the cell's text, and
 * `zelleverlassenzweig` passes it to the page and clears it.
 */
#include "panel/seitengitter.h"

#include <cmath>
#include <string>

#include "panel/tablett.h"
#include "panel/tablettdienste.h"

namespace soldara {

Steuerelement& tablettfeld(std::string_view name, int index) { return tablett().steuer(name, index); }
Steuerelement& tablettgitterfeld() { return tablett().steuer("MSFlexGrid1"); }
Gitter& tablettgitter() { return tablettgitterfeld().gitter(); }

Gitter& gitteranlegen(int zeilen, int spalten, int festzeilen, int festspalten) {
    Gitter& g = tablettgitter();
    // The flag outlives a page, so a text typed on the previous one would otherwise count as typed
    // here.
    zelleunberuehrt();
    g.zeilensetzen(zeilen);
    g.spaltensetzen(spalten);
    g.festzeilensetzen(festzeilen);
    g.festspaltensetzen(festspalten);
    return g;
}

void knopfsetzen(const char* name, std::string_view beschriftung, int32_t links, int32_t oben, int32_t breite,
                 int32_t hoehe) {
    Steuerelement& k = tablettfeld(name);
    k.beschriftungsetzen(beschriftung);
    k.lagesetzen(links, oben, breite, hoehe);
    k.sichtbarsetzen(true);
}

Steuerelement& zeilesetzen(int index, std::string_view text, int32_t links, int32_t oben, int32_t breite, int32_t hoehe) {
    Steuerelement& z = tablettfeld("zeile", index);
    z.beschriftungsetzen(text);
    z.lagesetzen(links, oben, breite, hoehe);
    z.sichtbarsetzen(true);
    return z;
}

// Follows the current rounding mode, by default half to even: 2.5 gives 2, 3.5 gives 4.
int64_t ganzgerade(double wert) { return static_cast<int64_t>(std::nearbyint(wert)); }

std::string ganztext(int64_t wert) { return std::to_string(wert); }

void verweisoeffnen(const std::string& linkcode, const std::string& pfad) {
    tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, linkcode, pfad);
}

void linksatzoeffnen(const std::string& linkcode, int linknummer) {
    tablettdienstausfuehren(tablettdienste.linknummeroeffnen, linkcode, linknummer);
}

void seiteschliessen() { tablettschliessen(); }

void seiteschliessenblattzeigen() {
    tablettschliessen();
    if (formulargeladen("form1"))
        if (Steuerelement* blatt = formular("form1").suchen("SSPanel1")) blatt->sichtbarsetzen(true);
}

void klickzweig(int seite, const char* feld, std::function<void()> zweig) {
    seitenzweigregistrieren(seite, feld, Poolereignis::klick,
                            [zweig = std::move(zweig)](Steuerelement&, int&, int) { zweig(); });
}

namespace {
// Enter does not clear this by itself: a page that stores on Enter calls `zelleunberuehrt`, or
// leaving the cell would take the same text again.
bool zellegetippt = false;
}  // namespace

void zellegeaendert() { zellegetippt = true; }
void zelleunberuehrt() { zellegetippt = false; }

void zelleverlassenzweig(int seite, std::function<void(Gitter& g, bool getippt)> zweig) {
    feldzweig(seite, "MSFlexGrid1", Poolereignis::zellverlassen, [zweig = std::move(zweig)](Steuerelement& feld) {
        // Read and cleared before the branch runs, so the next cell starts untouched even when the
        // branch returns early.
        const bool getippt = zellegetippt;
        zellegetippt = false;
        zweig(feld.gitter(), getippt);
    });
}

void gittertastenzweig(int seite, std::function<void(Gitter& g, int& taste)> zweig) {
    seitenzweigregistrieren(seite, "MSFlexGrid1", Poolereignis::tastendruck, [zweig = std::move(zweig)](Steuerelement& feld, int& gedrueckt, int) {
        // Enter takes the cell (and may move on); any other key that changed the text types into it.
        const int code = gedrueckt;
        // Comparing texts, not keys, keeps a key without effect, such as Backspace in an empty
        // cell, from marking the cell as typed.
        const std::string vorher = feld.gitter().text();
        zweig(feld.gitter(), gedrueckt);
        if (code != taste::eingabe && feld.gitter().text() != vorher) zellegeaendert();
    });
}

void feldzweig(int seite, const char* feld, Poolereignis art, std::function<void(Steuerelement& feld)> zweig) {
    seitenzweigregistrieren(seite, feld, art, [zweig = std::move(zweig)](Steuerelement& f, int&, int) { zweig(f); });
}

bool gittergrundtaste(Gitter& g, int code) {
    if (code == taste::rueck) {
        std::string t = g.text();
        if (!t.empty()) {
            // One character, also when it is a multi-byte one.
            size_t n = t.size() - 1;
            while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
            // `n` now stands on the character's first byte: for "3€", four bytes in UTF-8, it goes
            // from 3 back to 1 and "3" remains.
            t.erase(n);
            g.textsetzen(t);
        }
        return true;
    }
    if (code >= '0' && code <= '9') {
        g.textsetzen(g.text() + static_cast<char>(code));
        return true;
    }
    // Decimal separators and Enter end up here and are left to the page's own branch.
    return false;
}

}  // namespace soldara
