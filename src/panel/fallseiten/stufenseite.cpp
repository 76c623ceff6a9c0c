// Page 111: the amount of every step of the case's pay group in the month's pay table and the
// raise from each step to the next, with the raises around the case's step marked that may be
// withheld (red) or granted in advance (green). It only shows; it changes no data.

#include <algorithm>
#include <array>
#include <string>

#include "calc/rechenstand.h"
#include "calc/stufenzahl.h"
#include "calc/tarifwerte.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/tarifsatz.h"
#include "panel/seitengitter.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/tablett.h"

namespace soldara {

namespace {

constexpr int seite = 111;

bool bundesbeamter() { return Fallkopf[4] == 0 && Fallkopf[2] == 3 && arbeitsjahr >= 2010; }

// The case's own row of the month's pay table, read afresh: whatever the last lookup left in
// `tarifwerte` (an allowance row of the assistant, another case) is not the case's.
std::array<int32_t, 27> eigenezeile() {
    const int32_t nummer = tarifsatznummerermitteln();
    if (nummer <= 0) return {};
    const int monat = Fallkopf[20] >= 0 && Fallkopf[20] <= 11 ? Fallkopf[20] : 0;
    return tarifsatzlesen(monat, nummer).betraege;
}

}  // namespace

void stufenseitezeigen() {
    Formular& f = tablett();
    Steuerelement& abziehbar = zeilesetzen(0, "Abziehbare Stufen", 400, 50, 4000, 300);
    Steuerelement& vorweg = zeilesetzen(20, "Vorweg gewährbare Stufen", 400, 350, 4000, 350);
    for (Steuerelement* z : {&abziehbar, &vorweg}) {
        z->schriftgroessesetzen(13);
        z->fettsetzen(true);
    }
    abziehbar.vordergrundfarbesetzen(rgbfarbe(255, 0, 0));
    vorweg.vordergrundfarbesetzen(rgbfarbe(0, 128, 0));

    stufenzahlbestimmen();
    if (bundesbeamter()) stufenzahl = 8;
    const int n = std::clamp(stufenzahl, 0, 15);
    const std::array<int32_t, 27> werte = eigenezeile();
    double schrift = 8.25;
    if (formulargeladen("form1"))
        if (const Steuerelement* z8 = formular("form1").suchen("z", 8)) schrift = z8->schrift().groesse;

    const int32_t gelb = rgbfarbe(255, 255, 0);
    // Steps 500 twips apart, closer only where a table with many steps would reach past the
    // page's foot.
    const int32_t abstand = std::min<int32_t>(500, (f.hoehe() - 400 - 300) / std::max(n, 1));
    for (int i = 1; i <= n; ++i) {
        Steuerelement& stufe = zeilesetzen(i, "Stufe " + std::to_string(i), 400, 400 + abstand * i, 1400, 250);
        stufe.schriftgroessesetzen(schrift);
        stufe.fettsetzen(false);
        stufe.transparentsetzen(false);
        stufe.hintergrundfarbesetzen(gelb);

        Steuerelement& betrag = f.steuer("Kasten", i - 1);
        const std::string text = betragtextbilden(werte[static_cast<size_t>(i - 1)]).ergebnis;
        betrag.beschriftungsetzen(text.substr(0, text.size() - 1));
        betrag.lagesetzen(1900, 400 + abstand * i, 1000, 250);
        betrag.hintergrundfarbesetzen(gelb);
        betrag.sichtbarsetzen(true);

        Steuerelement& anstieg = f.steuer("Kasten", i + 14);
        anstieg.beschriftungsetzen(betragtextbilden(static_cast<int64_t>(werte[static_cast<size_t>(i)]) - werte[static_cast<size_t>(i - 1)]).ergebnis);
        anstieg.lagesetzen(2900, 400 + abstand * i + abstand / 2, 1000, 250);
        anstieg.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
        anstieg.sichtbarsetzen(true);
    }
    f.steuer("Kasten", 29).sichtbarsetzen(false);

    const int s = Fallkopf[7];
    auto markieren = [&](int kasten, int32_t farbe) {
        if (kasten >= 15 && kasten <= 36) f.steuer("Kasten", kasten).hintergrundfarbesetzen(farbe);
    };
    markieren(s + 15, rgbfarbe(0, 255, 0));
    markieren(s + 16, rgbfarbe(0, 255, 0));
    const int32_t rot = rgbfarbe(255, 136, 136);
    if (s > 0) markieren(s + 14, rot);
    if (s > 1) markieren(s + 13, rot);
    if (s > 2) markieren(s + 12, rot);
    // The raise beyond the last step is no raise.
    f.steuer("Kasten", n + 14).sichtbarsetzen(false);

    const bool daneben = n > 9;
    knopfsetzen("SSCommand1", "Hilfe", daneben ? 4000 : 600, 6250, daneben ? 1300 : 3300, 400);
    knopfsetzen("SSCommand2", "Schließen", daneben ? 4000 : 600, 6750, daneben ? 1300 : 3300, 400);
    for (const char* k : {"SSCommand1", "SSCommand2"}) f.steuer(k).schriftgroessesetzen(10);
}

void stufenseiteregistrieren() {
    klickzweig(seite, "SSCommand1", [] {
        if (bundesbeamter()) verweisoeffnen("000", "@bbesg");
        else verweisoeffnen("111", "19");
    });
    klickzweig(seite, "SSCommand2", seiteschliessen);
}

}  // namespace soldara
