#include "mainwindow/zeilen/auswahlboxfenster.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "mainwindow/assistent.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "mainwindow/zeilen/auswahlbox.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/listenladen.h"
#include "mainwindow/monatsanzeige.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/rechenblatt.h"
#include "mainwindow/zeilen/regeln.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/programmstart.h"

namespace soldara {

namespace {

int32_t farbe(int32_t wert) { return wert >= 0 && wert <= 15 ? grundfarbe(wert) : wert; }

int32_t ankeroben(const Boxanker& a) {
    int32_t oben = a.twips;
    if (a.knopf >= 0) oben += blattsteuer("z", a.knopf).oben();
    if (a.bereich >= 0) oben += blattsteuer("Abereich", a.bereich).oben();
    return oben;
}

int32_t gitterhoehe(const Auswahlbox& b, int32_t gitteroben, int32_t kastenhoehe) {
    const int n = b.anzahl();
    const int32_t z = b.zeilenhoehe;
    const int32_t rand = 5 * z;
    const int32_t h = n * (z + 5) + 90;
    Steuerelement& a4 = blattsteuer("Abereich", 4);
    switch (b.hoehe) {
    case Gitterhoehe::zeile0: return std::min(h, a4.oben());
    case Gitterhoehe::zeile3: return n * (z + 4) + 90;
    case Gitterhoehe::eintraege: return h;
    case Gitterhoehe::kasten: return kastenhoehe;
    case Gitterhoehe::kasten92: return kastenhoehe * 92 / 100;
    case Gitterhoehe::kastenminus700: return kastenhoehe - 700;
    case Gitterhoehe::bisbereich4: {
        const int32_t grenze = a4.oben() + a4.hoehe();
        return gitteroben + h + rand > grenze ? grenze - gitteroben - rand - 100 : h;
    }
    case Gitterhoehe::bistip:
    default: {
        const int32_t tip = blattsteuer("Tip").oben();
        return gitteroben + h + rand > tip ? tip - rand - gitteroben : h;
    }
    }
}

void linkszeigen(const Auswahlbox& b, Steuerelement& gitter, Steuerelement& kasten, Steuerelement& hilfe) {
    for (int i = 0; i < 4; ++i) {
        Steuerelement& knopf = blattsteuer("zgridwww", i);
        const Auswahlboxlink& l = b.links[static_cast<size_t>(i)];
        knopf.sichtbarsetzen(false);
        knopf.breitesetzen(gitter.breite() - 100);
        knopf.hintergrundfarbesetzen(kasten.hintergrundfarbe());
        if (!l.sichtbar) continue;
        knopf.beschriftungsetzen(l.text);
        const int32_t oben = l.obenanteil > 0 ? static_cast<int32_t>(kasten.hoehe() * l.obenanteil) : ankeroben(l.oben);
        knopf.lagesetzen(l.amhilfetext ? hilfe.links() : gitter.links() + 60, oben, knopf.breite(), knopf.hoehe());
        if (b.zeile == 0) knopf.lagesetzen(30, 30, gitter.breite() + 200, knopf.hoehe());
        knopf.sichtbarsetzen(true);
    }
}

// The height a wrapped text needs in its label. The renderer's font metrics are not at hand in
// the model, so a generous mean letter width and line height reckon it: room to spare costs
// nothing in the box, a line too few would be cut off.
int32_t textbedarf(const Steuerelement& l) {
    const double punkt = std::max(1.0, l.schrift().groesse) * 20;  // twips of one em
    const double zeichenbreite = punkt * (l.schrift().fett ? 0.62 : 0.56);
    const int32_t zeilenhoehe = static_cast<int32_t>(punkt * 1.25) + 1;
    const int proZeile = std::max(1, static_cast<int>((l.breite() - 30) / zeichenbreite));
    int zeilen = 0;
    std::string absatz;
    auto absatzzaehlen = [&] {
        int laenge = 0;
        ++zeilen;
        size_t i = 0;
        while (i < absatz.size()) {
            size_t ende = absatz.find(' ', i);
            if (ende == std::string::npos) ende = absatz.size();
            const int wort = zeichenanzahl(absatz.substr(i, ende - i));
            if (laenge > 0 && laenge + 1 + wort > proZeile) {
                ++zeilen;
                laenge = 0;
            }
            laenge += (laenge > 0 ? 1 : 0) + wort;
            // A word longer than the line is broken where the line ends.
            while (laenge > proZeile) {
                ++zeilen;
                laenge -= proZeile;
            }
            i = ende + 1;
        }
        absatz.clear();
    };
    for (size_t i = 0; i < l.text().size(); ++i) {
        const char c = l.text()[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < l.text().size() && l.text()[i + 1] == '\n') ++i;
            absatzzaehlen();
        } else {
            absatz += c;
        }
    }
    absatzzaehlen();
    return zeilen * zeilenhoehe + 30;
}

bool nebeneinander(const Steuerelement& a, const Steuerelement& b) {
    return a.links() < b.links() + b.breite() && b.links() < a.links() + a.breite();
}

struct Strecke {
    int32_t oben, unten;  // twips from the box's top; a text may lie from `oben` to `unten`
};

// The spans of the box, from top to bottom, in which nothing lies in the label's column: the
// grid, the link buttons and texts already placed are kept clear of by a small gap.
std::vector<Strecke> freiestrecken(const Steuerelement& kasten, const Steuerelement& l,
                                   const std::vector<const Steuerelement*>& belegt) {
    constexpr int32_t abstand = 30;
    std::vector<Strecke> frei{{60, kasten.hoehe() - abstand}};
    for (const Steuerelement* b : belegt) {
        if (b == &l || !nebeneinander(*b, l)) continue;
        const int32_t o = b->oben() - abstand, u = b->oben() + b->hoehe() + abstand;
        std::vector<Strecke> rest;
        for (const Strecke s : frei) {
            if (u <= s.oben || o >= s.unten) {
                rest.push_back(s);
                continue;
            }
            if (o > s.oben) rest.push_back({s.oben, o});
            if (u < s.unten) rest.push_back({u, s.unten});
        }
        frei = std::move(rest);
    }
    return frei;
}

// The list's height; a list longer than that gets a scroll bar, whose width the text column gives.
// A list that scrolls ends after a whole entry: one cut in half at its foot reads as the last.
void gitterhoehesetzen(Steuerelement& gitter, int32_t hoehe, int32_t gitterbreite) {
    Gitter& g = gitter.gitter();
    int32_t eintragshoehen = 0, ganze = 0;
    for (int i = 0; i < g.zeilen(); ++i) {
        eintragshoehen += g.zeilenhoehe(i);
        if (eintragshoehen <= hoehe) ganze = eintragshoehen;
    }
    if (eintragshoehen > hoehe && ganze > 0) hoehe = ganze;
    g.spaltenbreitesetzen(1, gitterbreite * 85 / 100 - (eintragshoehen > hoehe ? Gitter::leistenbreite : 0));
    gitter.hoehesetzen(hoehe);
}

// The places the rows' layouts give the note and the help text reckon with the sheet: they may
// lie under the list, over a link button or each other, or be too low for their text. A text that
// has room where its row puts it stays there; any other goes to the free span nearest its place
// that holds it, and where no span does, the list gives up room below it (it scrolls then).
void textentflechten(const Steuerelement& kasten, Steuerelement& gitter, int32_t gitterbreite, int32_t mindestgitter,
                     Steuerelement& hinweis, Steuerelement& hilfe) {
    std::vector<const Steuerelement*> belegt{&gitter};
    for (int i = 0; i < 4; ++i)
        if (Steuerelement& knopf = blattsteuer("zgridwww", i); knopf.sichtbar()) belegt.push_back(&knopf);
    std::vector<Steuerelement*> verlegt;
    for (Steuerelement* l : {&hinweis, &hilfe}) {
        if (!l->sichtbar() || l->text().empty()) continue;
        if (l->links() + l->breite() > kasten.breite() - 30) l->breitesetzen(std::max<int32_t>(0, kasten.breite() - 30 - l->links()));
        const int32_t bedarf = textbedarf(*l);
        bool bleibt = false;
        for (const Strecke s : freiestrecken(kasten, *l, belegt)) {
            if (l->oben() < s.oben || l->oben() + bedarf > s.unten) continue;
            // Its height ends a little below its text, leaving the rest to a text placed after it.
            l->hoehesetzen(std::min(s.unten - l->oben(), std::max(bedarf, std::min(l->hoehe(), bedarf + bedarf / 4))));
            bleibt = true;
        }
        if (bleibt) belegt.push_back(l);
        else verlegt.push_back(l);
    }
    for (Steuerelement* l : verlegt) {
        const int32_t bedarf = textbedarf(*l);
        std::vector<Strecke> frei = freiestrecken(kasten, *l, belegt);
        // The place in a span nearest to where the row puts the text.
        auto naechste = [&](const Strecke& s) { return std::clamp(l->oben(), s.oben, std::max(s.oben, s.unten - bedarf)); };
        const Strecke* beste = nullptr;
        for (const Strecke& s : frei)
            if (s.unten - s.oben >= bedarf &&
                (!beste || std::abs(naechste(s) - l->oben()) < std::abs(naechste(*beste) - l->oben())))
                beste = &s;
        if (!beste && nebeneinander(*l, gitter)) {
            // The list ends earlier, down to a few entries, so that the text fits under it.
            const int32_t unten = kasten.hoehe() - 30;
            const int32_t kuerzer = gitter.oben() + gitter.hoehe() + 30 + bedarf - unten;
            if (kuerzer > 0 && gitter.hoehe() - kuerzer >= mindestgitter) {
                gitterhoehesetzen(gitter, gitter.hoehe() - kuerzer, gitterbreite);
                frei = freiestrecken(kasten, *l, belegt);
                for (const Strecke& s : frei)
                    if (s.unten - s.oben >= bedarf && s.oben > gitter.oben()) beste = &s;
            }
        }
        if (!beste) {
            for (const Strecke& s : frei)
                if (!beste || s.unten - s.oben > beste->unten - beste->oben) beste = &s;
            if (!beste) continue;
        }
        const int32_t oben = naechste(*beste);
        l->lagesetzen(l->links(), oben, l->breite(), std::min(bedarf, beste->unten - oben));
        belegt.push_back(l);
    }
}

// The list's current row, on which a key chooses: the option in force when the list shows it,
// else its first shown entry, scrolled into view. The row a former list, key or click left
// current means nothing in this one.
void startzeilesetzen(Steuerelement& gitter, int inkraft) {
    Gitter& g = gitter.gitter();
    auto gezeigt = [&g](int i) { return i >= 0 && i < g.zeilen() && g.zeilenhoehe(i) > 0; };
    int z = inkraft;
    for (int i = 0; !gezeigt(z) && i < g.zeilen(); ++i) z = i;
    if (!gezeigt(z)) z = 0;
    g.zeilewaehlen(z);
    const int32_t hoehe = gitter.hoehe() - (g.waagrechteleiste() ? Gitter::leistenbreite : 0);
    while (z > g.oberstezeile() && g.zeilenoben(z) + g.zeilenhoehe(z) > hoehe) g.oberstezeilesetzen(g.oberstezeile() + 1);
}

}  // namespace

void auswahlboxzeigen() {
    Formular& f = form1();
    const int k = zeilenwahl;
    bool januartabelle = true;
    if (k == 4) {
        januartabelle = januartabellevorhanden();
        tarifefehlen = januartabelle ? 0 : -1;
    }
    Auswahlbox b = auswahlboxbilden(k, f.hoehe(), januartabelle);
    if (b.assistent) {
        befehlscode = k;
        befehlausfuehren(hauptdienste.zeileniconauswerten, "Zulagenassistent");
        return;
    }
    Steuerelement& kasten = blattsteuer("Kcombo");
    // The box's own caption would be drawn behind the grid and the notes: the hint goes to the
    // status line and the free area's mouse-over instead.
    constexpr const char* schliesshinweis = "Ein Klick auf diese Freifläche schließt die Auswahlbox.";
    kasten.beschriftungsetzen("");
    kasten.hinweistextsetzen(b.ueberschriftleer ? "" : schliesshinweis);
    if (!b.gezeigt) {
        kasten.sichtbarsetzen(false);
        return;
    }
    if (!b.vorabmeldung.empty()) meldung(b.vorabmeldung);
    if (k == 4) blattsteuer("z", 5).hinweistextsetzen(b.knopftipp5);

    Steuerelement& rechts = blattsteuer("SSPanel1");
    Steuerelement& linkehaelfte = blattsteuer("SSPanel2");
    if (b.knopfmarkieren) blattsteuer("z", k).hintergrundfarbesetzen(b.farbe);
    int32_t links = kasten.links(), breite = kasten.breite();
    if (k <= 22) {
        links = rechts.links();
        breite = rechts.breite();
    } else if (k != 49) {
        links = 0;
        breite = linkehaelfte.breite();
    }
    kasten.lagesetzen(links, rechts.oben(), breite, rechts.hoehe());
    kasten.hintergrundfarbesetzen(b.farbe);
    if (!b.ueberschriftleer) tipzeigen(schliesshinweis);

    Steuerelement& gitter = blattsteuer("zgrid");
    Gitter& g = gitter.gitter();
    const int32_t gitterbreite = linkehaelfte.breite() * 7 / 10;
    const int32_t gitterlinks = k <= 22 ? 60 : kasten.breite() - gitterbreite - 120;
    g.spaltenbreitesetzen(0, gitterbreite * 14 / 100);
    g.spaltenbreitesetzen(1, gitterbreite * 85 / 100);
    g.festfarbesetzen(b.farbe);
    gitter.hintergrundfarbesetzen(b.farbe);

    Steuerelement& hinweis = blattsteuer("Anleitungstext");
    Steuerelement& hilfe = blattsteuer("Anleitungstext1");
    hinweis.hoehesetzen(0);
    hinweis.beschriftungsetzen("");
    hilfe.beschriftungsetzen("");
    hilfe.vordergrundfarbesetzen(grundfarbe(0));

    int32_t gitteroben = gitter.oben();
    if (!b.gitterunveraendert) {
        gitteroben = ankeroben(b.gitteroben);
        g.zeilensetzen(b.anzahl());
        g.oberstezeilesetzen(0);
        for (int i = 0; i < b.anzahl(); ++i) {
            const Auswahlboxeintrag& e = b.eintraege[static_cast<size_t>(i)];
            g.zeilenhoehesetzen(i, e.hoehe);
            g.textmatrixsetzen(i, 0, e.nummer);
            g.textmatrixsetzen(i, 1, e.text);
            g.zellhintergrundsetzen(i, 1, farbe(e.farbe));
            // The number centred, the text from the left (0 left, 1 right, 2 centred).
            g.zellausrichtungsetzen(i, 0, 2);
            g.zellausrichtungsetzen(i, 1, 0);
        }
    }
    int32_t hoehe = gitterhoehe(b, gitteroben, kasten.hoehe());
    if (b.hoehe == Gitterhoehe::kasten92) gitteroben = 0;
    if (kasten.hoehe() - hoehe - gitteroben < 1) gitteroben = 0;
    // A list longer than the box ends at the box's bottom with a scroll bar, never below the
    // window's edge where its last entries could not be reached.
    const int32_t unten = kasten.hoehe() - 30;
    const int32_t mindestens = std::min<int32_t>(unten, 4 * std::max(b.zeilenhoehe, 200));
    if (gitteroben + mindestens > unten) gitteroben = std::max<int32_t>(0, unten - mindestens);
    // The rules for a grid's height reckon with the sheet's places and may leave nothing (or less)
    // below a low anchor: at least a few entries are shown.
    hoehe = std::clamp(hoehe, mindestens, std::max(mindestens, unten - gitteroben));
    // A list that would scroll below a low anchor while the box is free above moves up until it
    // shows whole (or starts at the box's top); the texts then find their place beside it.
    int32_t eintragshoehen = 0;
    for (int i = 0; i < g.zeilen(); ++i) eintragshoehen += g.zeilenhoehe(i);
    if (hoehe < eintragshoehen && gitteroben > 0) {
        gitteroben = std::max<int32_t>(0, unten - eintragshoehen - 30);
        hoehe = std::min<int32_t>(unten - gitteroben, eintragshoehen + 30);
    }
    gitter.lagesetzen(std::clamp<int32_t>(gitterlinks, 0, std::max<int32_t>(0, kasten.breite() - gitterbreite - 30)), gitteroben,
                      gitterbreite, hoehe);
    gitterhoehesetzen(gitter, hoehe, gitterbreite);
    // A choice hides the grid with its box; every road that opens a box (the wizard's steps too)
    // brings both back.
    kasten.sichtbarsetzen(true);
    gitter.sichtbarsetzen(true);

    for (Steuerelement* l : {&hinweis, &hilfe}) {
        l->linkssetzen(gitter.links() + 60);
        l->breitesetzen(gitter.breite() - 60);
        l->hintergrundfarbesetzen(kasten.hintergrundfarbe());
    }
    hinweis.hoehesetzen(kasten.hoehe() - gitter.oben());
    if (k != 0) hilfe.hoehesetzen(std::max<int32_t>(kasten.hoehe() - gitter.hoehe() - gitter.oben(), 0));

    // The note label.
    hinweis.beschriftungsetzen(b.hinweistext);
    hinweis.vordergrundfarbesetzen(farbe(b.hinweisfarbe));
    switch (b.hinweislage) {
    case Hinweislage::untergitter:
        hinweis.obensetzen(gitter.oben() + gitter.hoehe());
        hinweis.hoehesetzen(std::max<int32_t>(rechts.hoehe() - (gitter.hoehe() + gitter.oben() + 100), 0));
        break;
    case Hinweislage::anker:
        hinweis.obensetzen(ankeroben(b.hinweisoben));
        if (k == 3 || k == 7) hinweis.linkssetzen(100);
        break;
    case Hinweislage::spalte:
        hinweis.lagesetzen(100, 600, std::max<int32_t>(gitter.links() - 200, 0), std::max<int32_t>(kasten.hoehe() - 630, 0));
        break;
    case Hinweislage::keine: break;
    }
    if (b.hinweisvisible >= 0) hinweis.sichtbarsetzen(b.hinweisvisible == 1);
    if (k == 7 && b.hinweisfarbe != 0) hinweis.linkssetzen(100);

    // The help label.
    hilfe.beschriftungsetzen(b.hilfetext);
    hilfe.vordergrundfarbesetzen(farbe(b.hilfefarbe));
    if (b.hilfeuntergitter) hilfe.obensetzen(gitter.oben() + gitter.hoehe() + (k == 38 ? 100 : 0));
    else hilfe.obensetzen(ankeroben(b.hilfeoben));
    if (b.hilfehoehe > 0) hilfe.hoehesetzen(b.hilfehoehe);
    if (b.hilfezeigen) hilfe.sichtbarsetzen(true);

    linkszeigen(b, gitter, kasten, hilfe);
    // A label without text would only paint the box's colour over the list beside or under it.
    if (hinweis.text().empty()) hinweis.sichtbarsetzen(false);
    else if (b.hinweisvisible != 0) hinweis.sichtbarsetzen(true);
    hilfe.sichtbarsetzen(!hilfe.text().empty());
    textentflechten(kasten, gitter, gitterbreite, mindestens, hinweis, hilfe);
    startzeilesetzen(gitter, b.inkraft >= 0 ? b.inkraft : Fallkopf[static_cast<size_t>(k)]);
    // The list takes the keys: the arrows move its current row and Return chooses it. The row's
    // button, which had the focus, clears the marks of the row buttons as it loses it: its own is
    // set again. A window in front keeps its focus.
    if (f.aktiv() && gitter.tatsaechlichsichtbar() && !gitter.hatfokus()) {
        gitter.fokussetzen();
        if (b.knopfmarkieren) blattsteuer("z", k).hintergrundfarbesetzen(b.farbe);
    }

    // The connector strip joins a box over the left half to the right half, where the row's
    // button lies. It lives in the box, so it is seen only there: at its resting place it would
    // lie over the grid's numbers and the first letters of the note.
    Steuerelement& streifen = blattsteuer("SSPanel4");
    const int32_t anschluss = kasten.breite() - streifen.breite();
    if (k <= 22) {
        streifen.linkssetzen(100);
    } else if (k <= 47 && streifen.links() == 100) {
        streifen.lagesetzen(anschluss, 0, streifen.breite(), kasten.hoehe() - 30);
        streifen.hintergrundfarbesetzen(kasten.hintergrundfarbe());
    }
    streifen.sichtbarsetzen(k > 22 && k <= 47 && streifen.links() == anschluss);
}

void auswahlfensteranmelden() {
    Hauptdienste& h = hauptdienste;
    h.auswahlboxzeigen = auswahlboxzeigen;
    h.assistentbeenden = [] { assistentschritt = 100; };
    h.restjahrberechnen = restjahrberechnen;

    Auswahlanzeige& a = auswahlanzeige;
    a.auswahlboxzeigen = auswahlboxzeigen;
    // A row's rule names the look its entry gives; whether the cell takes typing is the table's the
    // month's computation reads, the same that the sheet's redraw applies.
    a.betragsfeldlook = [](int zeile, bool) { betragsfeldeinstellen(zeile); };
    a.steuerbeschriften = [](const std::string& name, int index, const std::string& text) {
        if (Steuerelement* s = form1().suchen(name, index)) s->beschriftungsetzen(text);
    };
    a.betragsfeldoffen = [](int zeile) { return betragsfeldeditierbar(zeile); };
    a.steuersichtbar = [](const std::string& name, int index, bool an) {
        if (Steuerelement* s = form1().suchen(name, index)) s->sichtbarsetzen(an);
    };
    a.steuerfreigeben = [](const std::string& name, int index, bool an) {
        if (Steuerelement* s = form1().suchen(name, index)) s->aktivsetzen(an);
    };
    a.monatwaehlen = [](int monatsindex) {
        monatsreiterwahl = monatsindex;
        const int zeile = zeilenwahl;
        monatwaehlen();
        zeilenwahl = zeile;
    };
    a.internetseiteoeffnen = [](const std::string& linkcode, const std::string& pfad) {
        befehlausfuehren(hauptdienste.internetseiteoeffnen, "Internetseite", linkcode, pfad);
    };
    a.kinderfensterzeigen = [] { fensteroeffnen("zkind"); };
}

}  // namespace soldara
