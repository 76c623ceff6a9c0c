#include "panel/feldhandler.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <string>

#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "mainwindow/betragseingabe.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"

namespace soldara {

namespace {

// What each date field held when it got the focus: the date a refused entry gives back.
std::map<int, std::string> datumvorher;

bool datumpruefenundzurueck(Steuerelement& feld) {
    const auto it = datumvorher.find(feld.index());
    return datumannehmbar(feld, it == datumvorher.end() ? std::string() : it->second);
}

void datumsfeldverlassen(Steuerelement& feld) {
    // An impossible date (31.02.1975) is refused with a message; the field, and the page's record
    // with it, get back the date they held.
    if (!datumpruefenundzurueck(feld)) return;
    pruefdatum = feld.text();
    datumpruefen();
    if (pruefdatum != feld.text()) feld.textsetzen(pruefdatum);
}

void datumsfeldtaste(Steuerelement& feld, int taste) {
    if (taste != soldara::taste::eingabe || seitencode == 179) return;
    if (!datumpruefenundzurueck(feld)) return;
    if (tablettdienste.stammdatenspeichern) tablettdienste.stammdatenspeichern();
    Formular& f = feld.formular();
    const int i = feld.index();
    if (i == 0) {
        geburtsjahrgangsetzen();
    } else if (i == 1 || i == 2) {
        if (Steuerelement* naechstes = f.suchen("Datumsfeld", i + 1)) naechstes->fokussetzen();
    } else {
        f.steuer("Text", 5).fokussetzen();
    }
}

void laufwerkwechseln(Steuerelement& laufwerk) {
    Formular& f = laufwerk.formular();
    std::error_code ec;
    const std::string pfad = laufwerk.pfad().empty() ? laufwerk.text() : laufwerk.pfad();
    if (pfad.empty() || !std::filesystem::is_directory(pfad, ec)) {
        meldung("Keine Daten verfügbar.", "Bitte Datenträger einlegen", Knoepfe::ok);
        return;
    }
    f.steuer("Dir1").pfadsetzen(pfad);
}

}  // namespace

void geburtsjahrgangsetzen() {
    Formular& f = tablett();
    const std::string datum = f.steuer("Datumsfeld", 0).text();
    if (datum.size() < 4) return;
    const std::string jahrtext = datum.substr(datum.size() - 4);
    if (jahrtext.find_first_not_of(' ') == std::string::npos) return;
    int jahr = 0;
    auto [ende, fehler] = std::from_chars(jahrtext.data(), jahrtext.data() + jahrtext.size(), jahr);
    // A year that is no number leaves the option alone, as an empty one does.
    if (fehler != std::errc{} || ende != jahrtext.data() + jahrtext.size()) return;
    if (arbeitsjahr >= 2008 && arbeitsjahr <= 2012) {
        const int a = arbeitsjahr - 64 - jahr;
        const int n = arbeitsjahr - 2004;
        Fallkopf[31] = static_cast<int16_t>(a <= 0 ? 0 : (a < n ? a : n));
    }
    zeilenwahl = 31;
    auswahlanwenden();
    if (formulargeladen("Tablett")) tablett().steuer("Datumsfeld", 1).fokussetzen();
}

void gemeinsamerzweig(Steuerelement& feld, Poolereignis art, int& taste, int) {
    const std::string& name = feld.name();
    if (name == "Datumsfeld") {
        if (art == Poolereignis::fokuserhalt) datumvorher[feld.index()] = feld.text();
        if (art == Poolereignis::fokusverlust) datumsfeldverlassen(feld);
        if (art == Poolereignis::tastendruck) datumsfeldtaste(feld, taste);
    } else if (name == "Dezi") {
        // The worksheet's own guard keeps its recomputation from running again while it sets fields.
        if (art == Poolereignis::aenderung && tablettdienste.besitzstandsketteberechnen)
            tablettdienste.besitzstandsketteberechnen();
    } else if (name == "Drive1") {
        if (art == Poolereignis::aenderung) laufwerkwechseln(feld);
    }
}

}  // namespace soldara
