// Page 38: the bank transfers of the month on show, civil servants' pay and employees' pay in
// two sections with a total each.

#include "panel/ueberweisungsliste.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenladen.h"
#include "panel/seitenaufruf.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"

namespace soldara {

namespace {

constexpr int seite = 38;

std::string betrag(int64_t cent) {
    return betragvorzeichentext(cent);
}

}  // namespace

std::vector<Ueberweisung> ueberweisungenlesen(int monat) {
    std::vector<Ueberweisung> liste;
    const auto ordner = benutzerpfad();
    // The list reads every case into buffers of its own: the current case's records in memory
    // stay as they are.
    Satzdatei monate(dateisuchen(ordner, falldateiname(arbeitsjahr, arbeitsebene, monat)), monatssatzlaenge);
    Satzdatei stamm(dateisuchen(ordner, falldateiname(arbeitsjahr, arbeitsebene, 13)), stammsatzlaenge);
    // Every record, the last one too: in a folder of one case that case is the last record, and a
    // spare record without a payout is left out below anyway.
    const int saetze = std::max(fallanzahl, static_cast<int>(monate.satzanzahl()));
    for (int r = 1; r <= saetze; ++r) {
        std::array<std::byte, monatssatzlaenge> mroh{};
        monate.lesen(static_cast<size_t>(r), mroh);
        const Monatssatz m = monatssatzdekodieren(mroh);
        const int32_t auszahlung = m.zeilen[45];
        if (auszahlung <= 0) continue;
        std::array<std::byte, stammsatzlaenge> sroh{};
        stamm.lesen(static_cast<size_t>(r), sroh);
        const Stammsatz s = stammsatzdekodieren(sroh);
        Ueberweisung u;
        u.fall = r;
        u.schema = m.fallkopf[3];  // Fallkopf element 4
        u.name = r - 1 < static_cast<int>(fallnamen.size()) ? fallnamen[static_cast<size_t>(r - 1)] : trimmen(s.fallname);
        u.konto = trimmen(s.kontonummer);
        u.blz = trimmen(s.bankleitzahl);
        u.cent = auszahlung;
        liste.push_back(std::move(u));
    }
    return liste;
}

void ueberweisungslisteseitezeigen() {
    Formular& f = tablett();
    const int32_t w = f.breite();
    monatsnamensetzen();
    const int monatsindex = Fallkopf[20] >= 0 && Fallkopf[20] <= 11 ? Fallkopf[20] : 0;
    const std::string monatsname = trimmen(monatsnamen[static_cast<size_t>(monatsindex)]);
    const std::string jahr = std::to_string(arbeitsjahr);

    Steuerelement& kopf = f.steuer("zeile", 0);
    kopf.lagesetzen((w - 8000) / 2, 200, 8000, 400);
    kopf.schriftgroessesetzen(14);
    kopf.beschriftungsetzen("Überweisungsliste für den Monat " + monatsname + " " + jahr + " in EURO");
    kopf.sichtbarsetzen(true);

    Steuerelement& gitterfeld = f.steuer("MSFlexGrid1");
    gitterfeld.lagesetzen((w - 10000) / 2, 700, 10000, 6000);
    gitterfeld.schriftgroessesetzen(10);
    Gitter& g = gitterfeld.gitter();
    g.festspaltensetzen(0);
    g.spaltensetzen(5);
    g.zeilensetzen(fallanzahl + 6);
    g.festzeilensetzen(1);
    g.leeren();
    constexpr int32_t breiten[] = {3700, 1700, 1300, 1600, 1300};
    const char* koepfe[] = {"Name des Bediensteten", "Konto", "BLZ", "Nettogehalt", "Fälligkeit"};
    for (int s = 0; s < 5; ++s) {
        g.spaltenbreitesetzen(s, breiten[s]);
        g.textmatrixsetzen(0, s, koepfe[s]);
        if (s >= 1) g.zellausrichtungsetzen(0, s, 1);
    }
    g.spaltenausrichtungsetzen(3, 1);
    g.spaltenausrichtungsetzen(4, 1);

    const std::vector<Ueberweisung> liste = ueberweisungenlesen(monatsnummer >= 1 && monatsnummer <= 12 ? monatsnummer : monatsindex + 1);
    int zeile = 1;
    auto abschnitt = [&](const char* titel, bool beamte) {
        g.textmatrixsetzen(zeile, 0, titel);
        ++zeile;
        int64_t summe = 0;
        for (const Ueberweisung& u : liste) {
            if ((u.schema < 10) != beamte) continue;
            g.textmatrixsetzen(zeile, 0, u.name);
            g.textmatrixsetzen(zeile, 1, u.konto);
            g.zellausrichtungsetzen(zeile, 1, 1);
            g.textmatrixsetzen(zeile, 2, u.blz);
            g.zellausrichtungsetzen(zeile, 2, 1);
            g.textmatrixsetzen(zeile, 3, betrag(u.cent));
            summe += u.cent;
            g.textmatrixsetzen(zeile, 4, beamte ? "1." + std::to_string(monatsindex + 1) + "." + jahr : monatsname);
            ++zeile;
        }
        g.textmatrixsetzen(zeile, 0, "Gesamtsumme für " + monatsname + " " + jahr);
        g.textmatrixsetzen(zeile, 3, betrag(summe));
        ++zeile;
    };
    abschnitt("B E S O L D U N G", true);
    ++zeile;  // one row stays empty between the sections
    abschnitt("E N T G E L T E", false);
    gitterfeld.sichtbarsetzen(true);

    const int32_t b = (w - 1000) / 4;
    Steuerelement& drucken = f.steuer("SSCommand1");
    drucken.lagesetzen(b + 400, 7000, b, 400);
    drucken.beschriftungsetzen("Drucken");
    drucken.sichtbarsetzen(true);
    Steuerelement& schliessen = f.steuer("SSCommand2");
    schliessen.lagesetzen(2 * b + 600, 7000, b, 400);
    schliessen.beschriftungsetzen("Schließen");
    schliessen.sichtbarsetzen(true);
}

void ueberweisungslisteregistrieren() {
    seitenbauerregistrieren("ueberweisungslisteseitezeigen", ueberweisungslisteseitezeigen);
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, [](Steuerelement&, int&, int) {
        tablettdienstausfuehren(tablettdienste.ueberweisungslistedrucken);
    });
    seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, [](Steuerelement&, int&, int) {
        tablettschliessen();
        if (formulargeladen("form1"))
            if (Steuerelement* rechts = formular("form1").suchen("SSPanel1")) rechts->sichtbarsetzen(true);
    });
}

}  // namespace soldara
