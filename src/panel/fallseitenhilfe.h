#pragma once
// Small helpers the case and service pages and the parameter pages beside them share to lay out
// the panel's pool.

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "panel/tablett.h"
#include "common/betrag.h"
#include "common/festkomma.h"
#include "panel/seitenaufruf.h"
#include "panel/tablettdienste.h"
#include "platform/fenster.h"

namespace soldara::fallseite {

// A pool control placed, captioned and shown.
inline Steuerelement& legen(std::string_view name, int index, int32_t links, int32_t oben, int32_t breite,
                            int32_t hoehe) {
    Steuerelement& s = tablett().steuer(name, index);
    s.lagesetzen(links, oben, breite, hoehe);
    s.sichtbarsetzen(true);
    return s;
}

inline Steuerelement& beschriften(Steuerelement& s, std::string_view text, double groesse = 0, bool fett = false) {
    s.beschriftungsetzen(text);
    if (groesse > 0) s.schriftgroessesetzen(groesse);
    s.fettsetzen(fett);
    return s;
}

// A button of the pool placed and captioned.
inline Steuerelement& knopf(int nummer, std::string_view text, int32_t links, int32_t oben, int32_t breite,
                            int32_t hoehe, double groesse = 10) {
    Steuerelement& k = legen("SSCommand" + std::to_string(nummer), -1, links, oben, breite, hoehe);
    k.beschriftungsetzen(text);
    k.schriftgroessesetzen(groesse);
    return k;
}

// The grid `MSFlexGrid1` placed and shaped; column widths as fractions of its width.
inline Gitter& gitterlegen(int32_t links, int32_t oben, int32_t breite, int32_t hoehe, int zeilen, int festzeilen,
                           std::initializer_list<double> anteile) {
    Steuerelement& feld = legen("MSFlexGrid1", -1, links, oben, breite, hoehe);
    Gitter& g = feld.gitter();
    g.zeilensetzen(zeilen);
    g.spaltensetzen(static_cast<int>(anteile.size()));
    g.festzeilensetzen(festzeilen);
    g.festspaltensetzen(1);
    int s = 0;
    for (double anteil : anteile) g.spaltenbreitesetzen(s++, static_cast<int32_t>(breite * anteil));
    return g;
}

// A number with a decimal comma, by a printf format ("%.2f", "%g").
inline std::string kommazahl(double wert, const char* format) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, format, wert);
    std::string text = puffer;
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

// The main window's option button of sheet row `n`, when the main window is loaded.
inline Steuerelement* blattzeile(int n) {
    if (!formulargeladen("form1")) return nullptr;
    return formular("form1").suchen("z", n);
}

// The top of a sheet row's option button within the sheet half: its own top and its area's, so
// that a page's label stands level with the row.
inline int32_t blattzeilenoben(int n) {
    const Steuerelement* z = blattzeile(n);
    if (!z) return 300 * n;
    return z->oben() + (z->behaelter() ? z->behaelter()->oben() : 0);
}

// The height a box level with a sheet row may take: up to the next gross row (7 to 22) below
// `oben`, at most `hoechstens`, so that boxes beside neighbouring rows never cover each other.
inline int32_t blattzeilenhoehe(int32_t oben, int32_t hoechstens) {
    int32_t hoehe = hoechstens;
    for (int n = 7; n <= 22; ++n)
        if (const int32_t abstand = blattzeilenoben(n) - oben; abstand > 0 && abstand < hoehe) hoehe = abstand;
    return hoehe;
}

// An amount as the sheet writes it, with the sign character at its end.
inline std::string blattbetrag(int64_t cent) {
    formatwert = saettigenauf<int32_t>(cent);
    betragformatieren();
    return formatergebnis;
}

// The panel of a page whose boxes stand level with the sheet's rows starts where those rows are
// counted from, the top of the sheet's halves: below the year buttons and month tabs, which stay
// in reach, not under the icon bar, where it covered the tabs and stood a row and more too high.
inline void tablettaufblatthoehe() {
    if (!formulargeladen("form1")) return;
    const Steuerelement* haelfte = formular("form1").suchen("SSPanel1");
    if (!haelfte) return;
    Formular& t = tablett();
    const int32_t oben = formular("form1").innenoben() + haelfte->formoben();
    const int32_t unten = t.oben() + t.hoehe();
    if (oben > t.oben() && oben < unten) t.lagesetzen(t.links(), oben, t.breite(), unten - oben);
}

// The panel's own width (its pages place by fractions of it).
inline int32_t breite() { return tablett().breite(); }

// Closes the panel and shows the main window's sheet half again.
inline void schliessenundblattzeigen() {
    tablettschliessen();
    if (formulargeladen("form1"))
        if (Steuerelement* rechts = formular("form1").suchen("SSPanel1")) rechts->sichtbarsetzen(true);
}

// A web page through the link opener: by path, or by a record of the link table.
inline void linkoeffnen(const std::string& linkcode, const std::string& pfad) {
    tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, linkcode, pfad);
}
inline void linksatzoeffnen(const std::string& linkcode, int linknummer) {
    tablettdienstausfuehren(tablettdienste.linknummeroeffnen, linkcode, linknummer);
}

// Whether the pool control is the given element of its array.
inline bool ist(const Steuerelement& s, int index) { return s.index() == index; }

}  // namespace soldara::fallseite
