#include "panel/seitenaufruf.h"

#include <algorithm>
#include <map>
#include <vector>

#include "common/arbeitsstand.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "panel/seitenzweige.h"
#include "platform/fenster.h"
#include "storage/benutzerregister.h"

namespace soldara {

namespace {

struct Seite {
    int code;
    Platzierung platz;
    // Builders in the order they run; the pages 8 and 118 choose one of their two (below).
    const char* bauer = nullptr;
    const char* zweiter = nullptr;
};

constexpr const char* zulagenassistent = "zulagenassistentbauen";

using enum Platzierung;
constexpr Seite seitentabelle[] = {
    {6, R, "steuerableitungaufbauen", "steuerableitungfuellen"},
    {8, S, "abzugsseitebauen", "versorgungsumlagezeigen"},
    {9, S, "versorgungssaetzeseitezeigen"},
    {22, D, "fallsucheseitezeigen"},
    {23, D, "stammdatenseitezeigen"},
    {29, D, "svableitungaufbauen", "svableitungfuellen"},
    {35, S, "teilzeitgehaltseitezeigen"},
    {38, D, "ueberweisungslisteseitezeigen"},
    {47, S, "tarifeinsatzseitezeigen"},
    {49, D, "tarifuebersichtseitezeigen"},
    {61, D, "voreinstellungseitezeigen"},
    {62, D, "druckangabenseitezeigen"},
    {63, D, "svvorgabenseitezeigen"},
    {64, D, "dienstverhaeltnisprozenteseitezeigen"},
    {65, D, "atvvorgabenzeigen"},
    {66, D, "verwaltungskostenseitezeigen"},
    {72, D, "hotlineseitezeigen"},
    {77, D, "krankenkassenseitezeigen"},
    {82, D, "linkseitezeigen"},
    {83, D, "atzvorgabenzeigen"},
    {84, D, "kindergeldseitezeigen"},
    {85, D, "kirchensteuerseitezeigen"},
    {108, S, "familienzuschlagseitezeigen"},
    {111, R, "stufenseitezeigen"},
    {112, S, zulagenassistent},
    {113, S, zulagenassistent},
    {114, S, zulagenassistent},
    {117, D, "jahressonderzahlungseitezeigen"},
    {118, S, "sonderzahlungzeigen", "sonderzahlungsvorgabenseitezeigen"},
    {130, D, "jahresausgleichseitezeigen"},
    {147, S, "gehaltsfaktorenseitezeigen"},
    {148, D, "importseitezeigen"},
    {149, D, "exportseitezeigen"},
    {150, D, "namenordnenzeigen"},
    {179, S, "besitzstandsblattzeigen"},
    {201, D, "atvaufwandzeigen"},
    {202, D},
    {207, D, "benutzerseitezeigen"},
    {210, D, "fallloeschenseitezeigen"},
    {221, D, "uebernahmeseitezeigen"},
    {222, D, "wochenarbeitszeitseitezeigen"},
    {230, P, "versorgungsbeginnseitezeigen"},
    {273, D, "stufenrechnerseitezeigen"},
    {300, D, "gehaltsvergleichzeigen"},
    {334, S, "tarifhinweisseitezeigen"},
    {400, D, "endstufenblattbundzeigen"},
    {401, D, "endstufenblattlaenderzeigen"},
    {402, D, "endstufenblattvkazeigen"},
    {500, D, "sonderzahlungsvorgabenseitezeigen"},
    {555, D, "sonderzahlungsmonateseitezeigen"},
    {1112, S, zulagenassistent},
    {1113, S, zulagenassistent},
    {1114, S, zulagenassistent},
    {1234, D, "sicherungsseitezeigen"},
    {1237, D, "updateseitezeigen"},
    {1238, D, "updateseitezeigen"},
};

const Seite* seiteintabelle(int code) {
    for (const Seite& s : seitentabelle)
        if (s.code == code) return &s;
    return nullptr;
}

std::map<std::string, std::function<void()>, std::less<>>& bauerregister() {
    static std::map<std::string, std::function<void()>, std::less<>> bauer;
    return bauer;
}

std::map<int, std::function<void()>>& aktualisiererregister() {
    static std::map<int, std::function<void()>> aktualisierer;
    return aktualisierer;
}

const std::function<void()>* bauerzu(std::string_view name) {
    auto& bauer = bauerregister();
    auto it = bauer.find(name);
    return it != bauer.end() && it->second ? &it->second : nullptr;
}

// The builders a page runs, in order: both for the derivation pages, one of two by the case for
// pages 8 and 118.
std::vector<const char*> bauerfolge(const Seite& s) {
    if (!s.bauer) return {};
    const int schema = Fallkopf[4];
    if (s.code == 8) return {Fallkopf[25] > 4 || schema >= 8 ? s.bauer : s.zweiter};
    if (s.code == 118) return {schema >= 8 ? s.bauer : s.zweiter};
    if (s.zweiter) return {s.bauer, s.zweiter};
    return {s.bauer};
}

// A main-window control when the main window is loaded and has it.
Steuerelement* hauptsteuer(const char* name, int index = -1) {
    if (!formulargeladen("form1")) return nullptr;
    return formular("form1").suchen(name, index);
}

struct Masse {
    int32_t links = 0, oben = 0, breite = 0, hoehe = 0;
};
Masse masse(const char* name, int index = -1) {
    const Steuerelement* s = hauptsteuer(name, index);
    if (!s) return {};
    return {s->formlinks(), s->formoben(), s->breite(), s->hoehe()};
}

}  // namespace

std::optional<Platzierung> seitenplatzierung(int seite) {
    const Seite* s = seiteintabelle(seite);
    if (!s) return std::nullopt;
    return s->platz;
}

Tablettlage tablettlage(Platzierung platz) {
    if (!formulargeladen("form1")) return {};
    Formular& haupt = formular("form1");
    const Masse band = masse("Coolbar1");
    const Masse tip = masse("Tip");
    const Masse icons = masse("Iconträger");
    // Measured from the main window's inside, so that the panel lies flush with it: from below the
    // tool band to the tip line, over the whole width.
    const int32_t innen = haupt.innenlinks(), oben = haupt.innenoben();
    const int32_t bandunten = band.oben + band.hoehe, iconsunten = icons.oben + icons.hoehe;
    Tablettlage lage{innen, oben + bandunten, haupt.innenbreite(), tip.oben - bandunten};
    switch (platz) {
        case Platzierung::R: {
            // Right of the line-7 switch, below the icon bar, up to the inside's right edge.
            const Masse schalter = masse("wei", 7);
            lage.links = innen + schalter.links + 60;
            lage.breite = haupt.innenbreite() - schalter.links - 60;
            lage.oben = oben + iconsunten;
            lage.hoehe = tip.oben - iconsunten;
            break;
        }
        case Platzierung::S: {
            const Masse rechts = masse("SSPanel1");
            lage.breite = rechts.breite - 60;
            lage.links = haupt.links() + rechts.links;
            // Measured inside the main window like the left edge, so that the panel covers the
            // sheet wherever the main window stands.
            // The top comes from the window's outer edge but the height from its inside: the
            // page keeps its height and ends at the tip line like the other pages, not below the
            // main window's bottom (and off the screen when the main window stands at its bottom).
            const int32_t unten = oben + tip.oben;
            lage.hoehe = tip.oben - iconsunten;
            lage.oben = std::max(oben + bandunten, std::min(haupt.oben() + masse("Abereich", 1).oben, unten - lage.hoehe));
            lage.hoehe = std::min(lage.hoehe, unten - lage.oben);
            break;
        }
        case Platzierung::P:
            lage.breite = masse("SSPanel2").breite - 60;
            break;
        case Platzierung::D:
            break;
    }
    return lage;
}

// The notice of missing pay tables stands until the next click, and that click goes to the month
// tabs, the year and level buttons above them or the sheet: it covers the sheet below them only.
namespace {
Tablettlage unterdenmonaten(Tablettlage lage) {
    if (!formulargeladen("form1")) return lage;
    const Masse monate = masse("Abereich", 12);
    const int32_t oben = formular("form1").innenoben() + monate.oben + monate.hoehe;
    const int32_t unten = lage.oben + lage.hoehe;
    if (oben > lage.oben && oben < unten) {
        lage.oben = oben;
        lage.hoehe = unten - oben;
    }
    return lage;
}
}  // namespace

void seitenbauerregistrieren(std::string_view name, std::function<void()> bauer) {
    bauerregister()[std::string(name)] = std::move(bauer);
}

void seitenaktualisiererregistrieren(int seite, std::function<void()> aktualisierer) {
    aktualisiererregister()[seite] = std::move(aktualisierer);
}

std::vector<int> seitencodes() {
    std::vector<int> codes;
    for (const Seite& s : seitentabelle)
        if (s.bauer && bauerregister().contains(s.bauer)) codes.push_back(s.code);
    return codes;
}

void seitenregisterleeren() {
    bauerregister().clear();
    aktualisiererregister().clear();
    seitenzweigeleeren();
}

void tablettseitezeigen() {
    const int seite = seitencode;
    const Seite* eintrag = seiteintabelle(seite);
    std::vector<const std::function<void()>*> bauer;
    if (eintrag) {
        for (const char* name : bauerfolge(*eintrag)) {
            const auto* b = bauerzu(name);
            // Checked before anything changes: the page that is open stays as it was.
            if (!b) {
                entschuldigung();
                return;
            }
            bauer.push_back(b);
        }
    }

    // Page 334 is opened over a frozen screen by a rule that has closed the panel itself.
    if (seite != 334) tablettschliessen();
    tablettleeren();
    Steuerelement* rechts = hauptsteuer("SSPanel1");
    if (rechts) rechts->sichtbarsetzen(false);
    // Page 118 of a case before the collective agreements shows page 500, which needs that
    // page's whole width.
    const Seite* platzvon = seite == 118 && Fallkopf[4] < 8 ? seiteintabelle(500) : eintrag;
    Tablettlage lage = tablettlage(platzvon ? platzvon->platz : Platzierung::D);
    if (seite == 334) lage = unterdenmonaten(lage);
    tablett().lagesetzen(lage.links, lage.oben, lage.breite, lage.hoehe);
    if (rechts) rechts->sichtbarsetzen(true);

    if (seite == 118 && Fallkopf[4] < 8) seitencode = 500;
    if (seite == 500 && Fallkopf[20] > 11) Fallkopf[20] = 0;
    if (seite == 179) tablett().steuer("SSCommand4").beschriftungsetzen(ostgebiet ? "O s t" : "West");
    for (const auto* b : bauer) (*b)();

    if (seite == 47 && tabellenschutz == -1) return;
    tablett().zeigen(Anzeigeart::nichtmodal, formulargeladen("form1") ? &formular("form1") : nullptr);
    if (seite == 85) tablett().steuer("SSCommand3").fokussetzen();
}

void tablettseiteaktualisieren(int seite) {
    if (!formulargeladen("Tablett") || !tablett().sichtbar() || seitencode != seite) return;
    auto& aktualisierer = aktualisiererregister();
    auto it = aktualisierer.find(seite);
    if (it != aktualisierer.end() && it->second) it->second();
}

void tablettfarbensetzen() {
    Formular& f = tablett();
    f.hintergrundfarbesetzen(Farbtabelle[13]);
    for (int i = 0; i <= 18; ++i) f.steuer("opt", i).hintergrundfarbesetzen(Farbtabelle[13]);
}

}  // namespace soldara
