#include "mainwindow/auswahlboxfenster.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/arbeitsstand.h"
#include "mainwindow/assistent.h"
#include "mainwindow/auswahlanwenden.h"
#include "mainwindow/auswahlbox.h"
#include "mainwindow/auswahlstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/menuebefehle.h"
#include "mainwindow/listenladen.h"
#include "mainwindow/monatsanzeige.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/rechenblatt.h"
#include "mainwindow/regeln.h"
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

bool ueberlappen(const Steuerelement& a, const Steuerelement& b) {
    return a.links() < b.links() + b.breite() && b.links() < a.links() + a.breite() && a.oben() < b.oben() + b.hoehe() &&
           b.oben() < a.oben() + a.hoehe();
}

// The places the rows' layouts give the note and the help text reckon with the sheet and may put
// them under the list or over each other: each goes to the free part of the box above or below
// the list (the larger), two in one part share it, and none runs out of the box.
void textentflechten(const Steuerelement& kasten, const Steuerelement& gitter, Steuerelement& hinweis, Steuerelement& hilfe) {
    struct Bereich {
        int32_t oben, unten;
    };
    const Bereich ueber{60, gitter.oben() - 30};
    const Bereich unter{gitter.oben() + gitter.hoehe() + 30, kasten.hoehe() - 30};
    const Bereich& frei = unter.unten - unter.oben >= ueber.unten - ueber.oben ? unter : ueber;
    std::vector<Steuerelement*> verlegt;
    for (Steuerelement* l : {&hinweis, &hilfe}) {
        if (!l->sichtbar()) continue;
        if (ueberlappen(*l, gitter) || l->oben() + l->hoehe() > kasten.hoehe() || l->links() + l->breite() > kasten.breite())
            verlegt.push_back(l);
    }
    if (hinweis.sichtbar() && hilfe.sichtbar() && ueberlappen(hinweis, hilfe) && verlegt.size() < 2) verlegt = {&hinweis, &hilfe};
    if (verlegt.empty() || frei.unten - frei.oben < 200) return;
    const int32_t teil = (frei.unten - frei.oben) / static_cast<int32_t>(verlegt.size());
    int32_t oben = frei.oben;
    for (Steuerelement* l : verlegt) {
        const int32_t breite = std::min(l->breite(), kasten.breite() - l->links() - 30);
        l->lagesetzen(l->links(), oben, breite, teil - 30);
        oben += teil;
    }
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
    // A scroll bar takes its width from the text column, so that no second bar appears under it.
    int32_t eintragshoehen = 0;
    for (int i = 0; i < g.zeilen(); ++i) eintragshoehen += g.zeilenhoehe(i);
    if (eintragshoehen > hoehe) g.spaltenbreitesetzen(1, gitterbreite * 85 / 100 - Gitter::leistenbreite);
    gitter.lagesetzen(std::clamp<int32_t>(gitterlinks, 0, std::max<int32_t>(0, kasten.breite() - gitterbreite - 30)), gitteroben,
                      gitterbreite, hoehe);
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
        hinweis.lagesetzen(100, 600, std::max<int32_t>(gitter.links() - 200, 0), kasten.hoehe());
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
    textentflechten(kasten, gitter, hinweis, hilfe);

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
    a.betragsfeldlook = [](int zeile, bool eingabe) {
        if (eingabe) betragsfeldfreigeben(zeile);
        else betragsfeldsperren(zeile);
    };
    a.steuerbeschriften = [](const std::string& name, int index, const std::string& text) {
        if (Steuerelement* s = form1().suchen(name, index)) s->beschriftungsetzen(text);
    };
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
