#include "panel/feldhandler.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <string>

#include "common/arbeitsstand.h"
#include "mainwindow/betragseingabe.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

// The panel's pool hands the events of these fields to the shared handling here, so this module
// stands below the panel's window: it takes the window by its name from the window registry, as
// it asks whether the window is loaded.
constexpr const char* tablettname = "Tablett";

std::array<std::string, 12> datumsfeldwerte;

// What a taken date changes on the page that shows it: the master record is written at once,
// the vested-amounts worksheet marks the row in force again.
void datumgenommen() {
    if (seitencode == 23 && tablettdienste.stammdatenspeichern) tablettdienste.stammdatenspeichern();
    if (seitencode == 179 && tablettdienste.besitzstandsketteberechnen) tablettdienste.besitzstandsketteberechnen();
}

// The typed date by the sheet's rules; false when it was refused (the field shows the taken date).
bool datumsfeldnehmen(Steuerelement& feld) {
    const int i = feld.index();
    if (i < 0 || i >= static_cast<int>(datumsfeldwerte.size())) return false;
    std::string& datum = datumsfeldwerte[static_cast<size_t>(i)];
    const std::string vorher = datum;
    // The master data (page 23, the new-case wizard's too) and the vested-amounts worksheet (179)
    // hold dates of the person's life and service; the other pages' dates steer the pay.
    const Jahresbereich bereich = seitencode == 23 || seitencode == 179 ? lebensjahre : rechenjahre;
    if (!fensterdatumannehmen(feld, datum, bereich)) return false;
    if (datum != vorher && seitencode == 23 && i == 2) stufenbeginnhinweisen(datum);
    if (datum != vorher) datumgenommen();
    return true;
}

void datumsfeldtaste(Steuerelement& feld, int taste) {
    if (taste != soldara::taste::eingabe) return;
    if (!datumsfeldnehmen(feld) || seitencode == 179) return;
    if (seitencode == 23 && tablettdienste.stammdatenspeichern) tablettdienste.stammdatenspeichern();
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
    Formular& f = formular(tablettname);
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
    if (formulargeladen(tablettname)) formular(tablettname).steuer("Datumsfeld", 1).fokussetzen();
}

const std::string& datumsfeldwert(int index) {
    static const std::string leer;
    if (index < 0 || index >= static_cast<int>(datumsfeldwerte.size())) return leer;
    return datumsfeldwerte[static_cast<size_t>(index)];
}

void datumsfeldwertsetzen(int index, const std::string& datum) {
    if (index >= 0 && index < static_cast<int>(datumsfeldwerte.size())) datumsfeldwerte[static_cast<size_t>(index)] = datum;
}

void datumsfeldsetzen(int index, const std::string& datum) {
    datumsfeldwertsetzen(index, datum);
    formular(tablettname).steuer("Datumsfeld", index).textsetzen(datum);
}

void zahlfeldzweig(int seite, const char* feld, std::function<void(Steuerelement&)> nehmen) {
    seitenzweigregistrieren(seite, feld, Poolereignis::tastendruck, [nehmen](Steuerelement& s, int& taste, int) {
        if (taste == soldara::taste::eingabe) nehmen(s);
    });
    seitenzweigregistrieren(seite, feld, Poolereignis::fokusverlust, [nehmen](Steuerelement& s, int&, int) { nehmen(s); });
}

bool poolzahlnehmen(Steuerelement& feld, int64_t& wert, int64_t skala, int64_t hoechst, bool negativ) {
    // A field left as it was shown takes nothing: the page may hold more places than it shows.
    if (feld.text() == zahlformatieren(static_cast<double>(wert) / static_cast<double>(skala), feld.format())) return false;
    const int64_t vorher = wert;
    return fensterzahlannehmen(feld, wert, skala, hoechst, negativ) && wert != vorher;
}

void abnehmen(Steuerelement& feld, int64_t& nummer, int64_t hoechst) {
    if (feld.index() != 1) return;
    poolzahlnehmen(feld, nummer, 1, hoechst);
    if (nummer >= 1) return;
    nummer = 1;
    feld.wertsetzen(1);
}

void gemeinsamerzweig(Steuerelement& feld, Poolereignis art, int& taste, int) {
    const std::string& name = feld.name();
    if (name == "Datumsfeld") {
        if (art == Poolereignis::fokusverlust) datumsfeldnehmen(feld);
        if (art == Poolereignis::tastendruck) datumsfeldtaste(feld, taste);
    } else if (name == "Drive1") {
        if (art == Poolereignis::aenderung) laufwerkwechseln(feld);
    }
}

}  // namespace soldara
