// Page 273, the step calculator: month by month, how much performance pay a step movement (a
// shortened or lengthened time to the next step, sheet line 53) produces in the working year. For
// each month it compares the pay of the step the case has by the regular step times with the pay
// of the step it reaches with the movement. It reads the case's saved months into records of its
// own: the month shown on the main window stays as it is, and nothing is stored.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/stufenaufstieg.h"
#include "calc/tarifwerte.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/betrag.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/tarifsatz.h"
#include "common/zeilenverweise.h"
#include "mainwindow/hauptdienste.h"
#include "panel/seitengitter.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/zahlformat.h"
#include "storage/falldateien.h"

namespace soldara {

namespace {

constexpr int seite = 273;

constexpr const char* monatskoepfe[] = {"Jan.", "Febr.", "März", "April", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."};

std::string erlaeuterung() {
    return
    "Mit dem Begriff Stufenbewegungen werden Stufenverkürzungen und Stufenverlängerungen zusammengefasst. Durch eine "
    "Stufenverkürzung wird die regulär vorgeschriebene Zeit bis zum Aufstieg in die nächste Stufe verkürzt. Da dieses "
    "Programm nur mit den regulären Stufenlaufzeiten rechnet, behandelt es in der obigen Tabelle eine Stufenverkürzung "
    "fiktiv als zusätzliche Beschäftigungszeit und nimmt aufgrund der so verlängerten Beschäftigungszeit die Zuordnung "
    "zu den Stufen vor. Unabhängig davon ist in Programmzeile " + zeilenverweis(Verweis::stufenmonate) +
    " eine Stufenverkürzung als negativer Wert und eine Stufenverlängerung als positiver Wert einzugeben.";
}

// The working state that the step routine and the pay-table lookup read and write, kept while the
// loop puts the saved months through them and put back afterwards.
struct Arbeitsstandsicherung {
    std::array<int16_t, 56> fallkopf = Fallkopf;
    Spalte rechenspalte = Rechenspalte;
    Spalte eingabespalte = Eingabespalte;
    std::string datum = datumsfeld;
    int stufen = stufenzahl;
    int16_t monate = stufenmonate;
    int monat = monatsnummer;
    ~Arbeitsstandsicherung() {
        Fallkopf = fallkopf;
        Rechenspalte = rechenspalte;
        Eingabespalte = eingabespalte;
        datumsfeld = datum;
        stufenzahl = stufen;
        stufenmonate = monate;
        monatsnummer = monat;
    }
};

// Step index and regular step index of a saved month, and its row of the pay table.
struct Monatsstufen {
    int stufe = 0, regelstufe = 0;
    std::array<int32_t, 27> werte{};
};

Monatsstufen stufenermitteln(const Monatssatz& satz, int monat) {
    for (size_t k = 1; k <= 50; ++k) Fallkopf[k] = satz.fallkopf[k - 1];
    Fallkopf[52] = static_cast<int16_t>(satz.zeilen[55]);
    Fallkopf[55] = satz.stufenverlauf;
    for (size_t z = 0; z <= 53; ++z) Rechenspalte[z] = satz.zeilen[z];
    datumsfeld = satz.datumsfeld;
    monatsnummer = monat;
    stufenaufstiegberechnen();
    Monatsstufen m;
    m.stufe = std::clamp<int>(Fallkopf[7], 0, 26);
    m.regelstufe = std::clamp<int>(Fallkopf[55], 0, 26);
    const int32_t nummer = tarifsatznummerermitteln();
    if (nummer > 0) m.werte = tarifsatzlesen(monat - 1, nummer).betraege;
    return m;
}

std::string euro(int64_t cent) { return zahlformatieren(static_cast<double>(cent) / 100.0, ""); }

void monatfuellen(Gitter& g, int h, const Monatssatz& satz, const Monatsstufen& st) {
    const std::string& d = satz.datumsfeld;
    g.textmatrixsetzen(1, h, d.substr(3, 3) + d.substr(8, 2));
    g.textmatrixsetzen(2, h, "Monate");
    g.zellausrichtungsetzen(2, h, 1);
    const int jahr = std::stoi(d.substr(6, 4)), monat = std::stoi(d.substr(3, 2));
    const int m = (arbeitsjahr * 12 + h) - (jahr * 12 + monat) + 1;
    const int bewegung = satz.zeilen[53];
    variantenzelle(h, 1) = Festkomma::ausganzzahl(m);
    g.textmatrixsetzen(3, h, ganztext(m));
    g.textmatrixsetzen(4, h, ganztext(-bewegung));
    variantenzelle(h, 2) = Festkomma::ausganzzahl(m - bewegung);
    g.textmatrixsetzen(5, h, ganztext(m - bewegung));
    if (st.regelstufe >= 2 && st.regelstufe <= 5) {
        const int z = 6 + 2 * (st.regelstufe - 2);
        g.textmatrixsetzen(z, h, ganztext(m));
        g.zellvordergrundsetzen(z, h, rgbfarbe(0, 128, 0));
        g.zellfettsetzen(z, h, true);
    }
    if (st.stufe >= 2 && st.stufe <= 5) {
        const int z = 7 + 2 * (st.stufe - 2);
        g.textmatrixsetzen(z, h, ganztext(m - bewegung));
        g.zellvordergrundsetzen(z, h, rgbfarbe(255, 0, 0));
        g.zellfettsetzen(z, h, true);
    }
    g.textmatrixsetzen(14, h, "EURO");
    g.zellausrichtungsetzen(14, h, 1);
    const int64_t mit = st.werte[static_cast<size_t>(st.stufe)], ohne = st.werte[static_cast<size_t>(st.regelstufe)];
    g.textmatrixsetzen(15, h, euro(mit));
    g.zellvordergrundsetzen(15, h, rgbfarbe(255, 0, 0));
    g.textmatrixsetzen(16, h, euro(ohne));
    g.zellvordergrundsetzen(16, h, rgbfarbe(0, 128, 0));
    g.textmatrixsetzen(17, h, euro(mit - ohne));
    // Whole euros of the difference at the month's part-time factor, cut toward zero; a month
    // without the hours of a full-time post pays nothing.
    const int32_t voll = satz.zeilen[0], eigen = satz.zeilen[1];
    const int64_t leistung = voll != 0 ? static_cast<int64_t>(std::trunc((mit - ohne) / 100.0 * eigen / voll)) : 0;
    variantenzelle(h, 3) = Festkomma::ausganzzahl(leistung);
    g.textmatrixsetzen(18, h, ganztext(leistung));
    g.zellfettsetzen(18, h, true);
    variantenzelle(13, 3) += Festkomma::ausganzzahl(leistung);
    g.textmatrixsetzen(19, h, ganztext(variantenzelle(13, 3).ganzzahl()));
}

void monatsschleife(Gitter& g) {
    Arbeitsstandsicherung sicherung;
    variantenzelle(13, 3) = Festkomma{};
    for (int h = 1; h <= 12; ++h) {
        if (!monatsdateien[static_cast<size_t>(h - 1)].offen() || fallnummer < 1) break;
        std::array<std::byte, monatssatzlaenge> roh{};
        monatsdateien[static_cast<size_t>(h - 1)].lesen(static_cast<size_t>(fallnummer), roh);
        const Monatssatz satz = monatssatzdekodieren(roh);
        if (trimmen(satz.datumsfeld).empty()) break;
        // A date the step routine cannot read leaves the month's column empty.
        if (satz.datumsfeld.size() != 10 || !datumgueltig(satz.datumsfeld)) continue;
        const Monatsstufen st = stufenermitteln(satz, h);
        monatfuellen(g, h, satz, st);
    }
}

}  // namespace

void stufenrechnerseitezeigen() {
    Formular& f = tablett();
    const int32_t w = f.breite();
    f.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
    if (formulargeladen("form1")) {
        Formular& haupt = formular("form1");
        // Down to the foot of the tip line, wherever the panel starts: no sheet row shows below.
        if (const Steuerelement* tip = haupt.suchen("Tip"))
            f.hoehesetzen(std::max<int32_t>(0, haupt.innenoben() + tip->formoben() + tip->hoehe() - f.oben()));
    }
    const int32_t fuenftel = w / 5;
    const char* knoepfe[][2] = {{"SSCommand3", "Drucken"}, {"SSCommand4", "Stufenrechner"}, {"SSCommand1", "Vorschrift"},
                                {"SSCommand5", "Hilfe"}, {"SSCommand2", "Schließen"}};
    for (int i = 0; i < 5; ++i) {
        knopfsetzen(knoepfe[i][0], knoepfe[i][1], i * fuenftel, 0, fuenftel, 400);
        f.steuer(knoepfe[i][0]).schriftgroessesetzen(10);
    }
    std::string name = trimmen(auswahleintrag(0, Fallkopf[0]));
    // The page is as high as the sheet and the tip line: the grid takes what the heading and
    // the explanation at the foot leave.
    const int32_t h = f.hoehe();
    zeilesetzen(0, name, 200, 450, w - 400, 300).schriftgroessesetzen(10);
    Steuerelement& titel = zeilesetzen(1, "So entsteht im Jahr " + std::to_string(arbeitsjahr) + " aus der Stufenbewegung das Leistungsentgelt:", 200, 780, w - 400, 350);
    titel.schriftgroessesetzen(12);
    titel.fettsetzen(true);

    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gitteranlegen(20, 13, 1, 0);
    gf.randstilsetzen(0);
    const int32_t breite = w - 200;
    gf.lagesetzen(100, 1200, breite, std::min(5900, h - 1200 - 1550));
    g.festfarbesetzen(rgbfarbe(255, 255, 192));
    g.spaltenbreitesetzen(0, breite / 4 - 100);
    for (int s = 1; s <= 12; ++s) g.spaltenbreitesetzen(s, breite / 16);
    // All twenty rows within the grid, so that no scroll bar takes the December column; the
    // step captions wrap within their two merged rows.
    const int32_t zeilenhoehe = std::min(Gitter::standardzeilenhoehe, (gf.hoehe() - 60) / 20);
    for (int z = 0; z < 20; ++z) g.zeilenhoehesetzen(z, zeilenhoehe);
    g.mehrzeiligsetzen(true);
    g.verbindungsartsetzen(Gitter::verbinden_frei);
    g.spalteverbindensetzen(0, true);

    const std::string faktor = Rechenspalte[0] != 0 ? zahlformatieren(static_cast<double>(Rechenspalte[1]) / Rechenspalte[0], "") : "0";
    const std::string beschriftungen[20] = {
        "", trimmen(auswahleintrag(1, Fallkopf[1])), "", "Monate bis zum lfd. Monat", "Stufenbewegung in Monaten",
        "Maßgebl. Monate insgesamt", "Stufe 3 (37 bis 72 Monate", "Stufe 3 (37 bis 72 Monate", "Stufe 4 (73 bis 120 Monate)",
        "Stufe 4 (73 bis 120 Monate)", "Stufe 5 (121 bis 180 Monate oder Endstufe)", "Stufe 5 (121 bis 180 Monate oder Endstufe)",
        "Stufe 6 (ab 180 Monate)", "Stufe 6 (ab 180 Monate)", "", "Entgelt mit Stufenwegung", "-- Entgelt ohne Stufenbewegung",
        "= Leistungsentgelt", "*  Teilzeitfaktor " + faktor, "akkumuliert"};
    for (int z = 0; z < 20; ++z) {
        g.textmatrixsetzen(z, 0, beschriftungen[z]);
        if (z >= 16) g.zellausrichtungsetzen(z, 0, 0);
    }
    for (int s = 0; s <= 12; ++s) {
        if (s >= 1) g.textmatrixsetzen(0, s, monatskoepfe[s - 1]);
        g.zellfettsetzen(0, s, true);
        g.zellausrichtungsetzen(0, s, 1);
        for (int z : {2, 14}) g.zellhintergrundsetzen(z, s, rgbfarbe(234, 234, 234));
        g.zellhintergrundsetzen(3, s, rgbfarbe(0, 128, 0));
        g.zellvordergrundsetzen(3, s, rgbfarbe(255, 255, 255));
        g.zellhintergrundsetzen(5, s, rgbfarbe(255, 0, 0));
        g.zellvordergrundsetzen(5, s, rgbfarbe(255, 255, 255));
        for (int z : {8, 9, 12, 13}) g.zellhintergrundsetzen(z, s, rgbfarbe(255, 255, 192));
        for (int z : {17, 18, 19}) g.zellhintergrundsetzen(z, s, rgbfarbe(255, 255, 0));
    }
    monatsschleife(g);
    gf.sichtbarsetzen(true);

    const int32_t unten = gf.oben() + gf.hoehe();
    zeilesetzen(2, "Stufenbewegungen sind nicht zugelassen, solange Stufe 3 noch nicht normal erreicht worden ist.", 200, unten + 50, w - 400, 300)
        .schriftgroessesetzen(10);
    Steuerelement& text = zeilesetzen(3, erlaeuterung(), 200, unten + 400, w - 400, h - unten - 450);
    text.schriftgroessesetzen(9);
    text.wortumbruchsetzen(true);
}

void stufenrechnerregistrieren() {
    klickzweig(seite, "SSCommand3", [] { tablettdienstausfuehren(tablettdienste.stufenleistungsentgeltdrucken); });
    klickzweig(seite, "SSCommand1", [] { befehlausfuehren(hauptdienste.vorschriftoeffnen, "Vorschrift", 3, -1); });
    klickzweig(seite, "SSCommand5", [] { verweisoeffnen("111", "132"); });
    klickzweig(seite, "SSCommand2", seiteschliessen);
}

}  // namespace soldara
