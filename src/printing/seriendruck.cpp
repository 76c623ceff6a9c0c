#include "printing/seriendruck.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/dienste.h"
#include "calc/jahressumme.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/listenladen.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "printing/druckrahmen.h"
#include "printing/gehaltsdruck.h"
#include "storage/fallverwaltung.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

constexpr int druckarten = 16;

const std::array<const char*, druckarten> druckarttexte = {
    "Brutto",
    "Brutto und Netto",
    "Brutto, Netto und Arbeitgeberaufwand",
    "Anlage ZVK/Soz/LSt",
    "AN-Sicht, Monate einzeln, MittelteilA (Basis für Abzüge)",
    "AN-Sicht, Monate einzeln, Mittelteil B (Personaldaten)",
    "AN-Sicht, Monate akkummuliert, Mittelteil A",
    "AN-Sicht, Monate akkummuliert, Mittelteil B",
    "AG-Sicht, Monate einzeln, Mittelteil A",
    "AG-Sicht, Monate einzeln, Mittelteil B",
    "AG-Sicht, Monate akkummuliert, Mittelteil A",
    "AG-Sicht, Monate akkummuliert, Mittelteil B",
    "Brutto",
    "Brutto und Netto",
    "Brutto, Netto und Arbeitgeberaufw.",
    "Anlage ZVK/Soz/LSt",
};

Formular& fenster() { return formular("Seriendruck"); }
Steuerelement& feld(const char* name, int index = -1) { return fenster().steuer(name, index); }
int feldwert(const char* name) { return static_cast<int>(std::lround(feld(name).wert())); }

std::string fallname(int fall) {
    if (fall < 1 || static_cast<size_t>(fall) > fallnamen.size()) return {};
    return trimmen(fallnamen[static_cast<size_t>(fall - 1)]);
}

std::string monatsname(int monat) {
    if (monat == 13) return "  JAHRESGEHALT " + std::to_string(arbeitsjahr);
    if (monat < 1 || monat > 12) return {};
    return "  " + trimmen(monatsnamen[static_cast<size_t>(monat - 1)]) + " " + std::to_string(arbeitsjahr);
}

// Whether a type can print in this build: the annex and the year views need their owners.
bool druckartverfuegbar(int art) {
    if (art == 3 || art == 15) return static_cast<bool>(hauptdienste.anlagedrucken);
    if (art >= 4 && art <= 11) return formularangemeldet("Form3");
    return art >= 0 && art < druckarten;
}

// ---------------------------------------------------------------- field rules

// The value a month field held before the last entry: an entry above 14 is refused and this
// value stands again.
std::array<int, 2> monatsvorwert = {1, 12};

void feldsetzen(Steuerelement& s, int wert) {
    if (static_cast<int>(std::lround(s.wert())) != wert || s.text() != std::to_string(wert)) s.wertsetzen(wert);
}

void anfanggeaendert() {
    const int wert = anfangregel(feldwert("Anfang"), feldwert("Ende"));
    feldsetzen(feld("Anfang"), wert);
    feld("erstername").beschriftungsetzen("  " + fallname(wert));
}

void endegeaendert() {
    const int wert = enderegel(feldwert("Ende"), feldwert("Anfang"), fallanzahl);
    feldsetzen(feld("Ende"), wert);
    if (feldwert("Anfang") > wert) feldsetzen(feld("Anfang"), wert);
    feld("letztername").beschriftungsetzen("  " + fallname(wert));
}

bool monatverweigert(const char* name, int index) {
    const int wert = feldwert(name);
    if (wert <= hoechstermonatswert) return false;
    meldung("Bitte geben Sie einen Monat von 1 bis 12 ein, 13 für das ganze Jahr.", "Seriendruck", Knoepfe::ok, Symbol::ausruf);
    feldsetzen(feld(name), monatsvorwert[static_cast<size_t>(index)]);
    return true;
}

void monatsanfanggeaendert() {
    if (monatverweigert("Anfang1", 0)) return;
    const int wert = monatsanfangregel(feldwert("Anfang1"), feldwert("Ende1"));
    feldsetzen(feld("Anfang1"), wert);
    monatsvorwert[0] = wert;
    feld("ersterMonat").beschriftungsetzen(monatsname(wert));
}

void monatsendegeaendert() {
    if (monatverweigert("Ende1", 1)) return;
    const int wert = monatsenderegel(feldwert("Ende1"), feldwert("Anfang1"));
    feldsetzen(feld("Ende1"), wert);
    monatsvorwert[1] = wert;
    feld("LetzterMonat").beschriftungsetzen(monatsname(wert));
}

// ---------------------------------------------------------------- window

void druckartklicken(int i) {
    for (int k = 0; k < druckarten; ++k) {
        Steuerelement& o = feld("Druckart", k);
        o.fettsetzen(k == i);
        o.vordergrundfarbesetzen(k == i ? grundfarbe(12) : grundfarbe(0));
    }
    seriendruckart = static_cast<int16_t>(i);
}

void schliessen() {
    dienstaufrufen(speicherdienste.hauptfensterzeigen);
    fenster().entladen();
}

void laden(Formular& f) {
    if (speicherdienste.hauptfensterlage)
        if (auto lage = speicherdienste.hauptfensterlage()) f.lagesetzen(lage->links, lage->oben, lage->breite, lage->hoehe);
    monatsnamensetzen();
    monatsvorwert = {1, 12};
    f.steuer("Ende").wertsetzen(std::max(fallanzahl - 1, 1));
    f.steuer("Anfang").wertsetzen(1);
    f.steuer("Ende1").wertsetzen(12);
    f.steuer("Anfang1").wertsetzen(1);
    // Programmatic values equal to the design's raise no change: the labels are written here.
    anfanggeaendert();
    endegeaendert();
    monatsanfanggeaendert();
    monatsendegeaendert();
    f.steuer("erstername").beschriftungsetzen(fallname(1));
    f.steuer("bediensteter1").beschriftungsetzen(fallname(fallnummer));
    f.steuer("letztername").beschriftungsetzen(fallname(fallanzahl < 2 ? fallanzahl : fallanzahl - 1));
    const int periode = std::clamp<int>(Fallkopf[20], 0, 12);
    Steuerelement& l3 = f.steuer("Label3");
    l3.beschriftungsetzen(l3.beschriftung() + " " + trimmen(monatsnamen[static_cast<size_t>(periode)]) + " " +
                          std::to_string(arbeitsjahr));
    Steuerelement& l2 = f.steuer("Label2");
    l2.beschriftungsetzen(l2.beschriftung() + "  " + std::to_string(arbeitsjahr));
    for (int k = 0; k < druckarten; ++k) f.steuer("Druckart", k).aktivsetzen(druckartverfuegbar(k));
    if (seriendruckart >= 0 && seriendruckart < druckarten) {
        f.steuer("Druckart", seriendruckart).fettsetzen(true);
        f.steuer("Druckart", seriendruckart).vordergrundfarbesetzen(grundfarbe(12));
    }
}

Steuerelement& anlegen(Formular& f, Steuerart art, const char* name, int index, int32_t links, int32_t oben, int32_t breite,
                       int32_t hoehe, const std::string& text = {}) {
    Steuerelement& s = f.anlegen(art, name, index);
    s.lagesetzen(links, oben, breite, hoehe);
    if (!text.empty()) s.beschriftungsetzen(text);
    return s;
}

void seriendruckentwerfen(Formular& f) {
    f.beschriftungsetzen("   Auswahlmenü für den Druck von Gehaltsberechnungen in Serie");
    f.lagesetzen(0, 0, blattbreite, blatthoehe);
    f.tastenvorschausetzen(true);
    const Schrift schrift{"MS Sans Serif", 8.25, false, false, false};
    auto beschriftung = [&](const char* name, int32_t x, int32_t y, int32_t breite, const std::string& text = {}) {
        anlegen(f, Steuerart::beschriftung, name, -1, x, y, breite, 255, text).schriftsetzen(schrift);
    };
    auto zahlfeld = [&](const char* name, int32_t x, int32_t y) {
        Steuerelement& s = anlegen(f, Steuerart::betragsfeld, name, -1, x, y, 800, 300);
        s.formatsetzen("0");
        s.wertsetzen(1);
    };
    beschriftung("Label1", 240, 240, 5000, "Gehaltsberechnungen  für folgende Bedienstete");
    beschriftung("Label4", 240, 700, 500, "von");
    zahlfeld("Anfang", 840, 660);
    beschriftung("erstername", 1800, 700, 3600);
    beschriftung("Label5", 240, 1100, 500, "bis");
    zahlfeld("Ende", 840, 1060);
    beschriftung("letztername", 1800, 1100, 3600);
    beschriftung("Label3", 240, 1560, 5200, "für den  Monat");
    beschriftung("Label2", 240, 3360, 5200, "Jahresübersichten");
    beschriftung("Label6", 5880, 240, 5100, "Gehaltsberechnungen für den aktuell eingestellten Bediensteten");
    beschriftung("bediensteter1", 5880, 600, 5100);
    beschriftung("Label9", 5880, 1000, 5100, "für folgende Monate");
    zahlfeld("Anfang1", 5880, 1400);
    beschriftung("ersterMonat", 6840, 1440, 4000);
    zahlfeld("Ende1", 5880, 1800);
    beschriftung("LetzterMonat", 6840, 1840, 4000);
    for (int k = 0; k < druckarten; ++k) {
        int32_t x = 480, y = 1900 + 330 * k;
        if (k >= 4 && k <= 11) y = 3700 + 330 * (k - 4);
        if (k >= 12) x = 6120, y = 2400 + 330 * (k - 12);
        anlegen(f, Steuerart::optionsknopf, "Druckart", k, x, y, k >= 12 ? 4800 : 5000, 300, druckarttexte[static_cast<size_t>(k)])
            .schriftsetzen(schrift);
    }
    anlegen(f, Steuerart::linie, "Line1", -1, 0, 0, 0, 0).liniesetzen(5640, 120, 5640, 6500);
    anlegen(f, Steuerart::linie, "Line2", -1, 0, 0, 0, 0).liniesetzen(120, 6500, 10900, 6500);
    anlegen(f, Steuerart::knopf, "Druckbefehl", -1, 840, 6840, 2200, 480, "Druckbefehl");
    anlegen(f, Steuerart::knopf, "Hilfe", -1, 4440, 6840, 2200, 480, "Hilfe");
    anlegen(f, Steuerart::knopf, "Schließen", -1, 8040, 6840, 2200, 480, "Schließen");

    f.steuer("Anfang").beiAenderung([](Steuerelement&) { anfanggeaendert(); });
    f.steuer("Ende").beiAenderung([](Steuerelement&) { endegeaendert(); });
    f.steuer("Anfang1").beiAenderung([](Steuerelement&) { monatsanfanggeaendert(); });
    f.steuer("Ende1").beiAenderung([](Steuerelement&) { monatsendegeaendert(); });
    f.feld("Druckart").beiKlick([](Steuerelement& s) { druckartklicken(s.index()); });
    f.steuer("Druckbefehl").beiKlick([](Steuerelement&) {
        dienstaufrufen(speicherdienste.hauptfensterverbergen);
        seriedrucken();
        dienstaufrufen(speicherdienste.hauptfensterverbergen);
    });
    f.steuer("Hilfe").beiKlick([](Steuerelement&) {
        befehlausfuehren(hauptdienste.internetseiteoeffnen, "Hilfe", std::string("111"), std::string("723001"));
    });
    f.steuer("Schließen").beiKlick([](Steuerelement&) { schliessen(); });
    f.beiTasteab([](Formular&, int& code, int) {
        if (code != taste::escape) return;
        code = 0;
        if (auswahlanzeige.tastenzuruecksetzen) auswahlanzeige.tastenzuruecksetzen();
        schliessen();
    });
    f.beiLaden(laden);
    f.beiEntladen([](Formular&, int&) { dienstaufrufen(speicherdienste.hauptfensterzeigen); });
}

// ---------------------------------------------------------------- the batch

// The main window switched to case `fall` as its case-number field switches it.
void fallumschalten(int fall) {
    const bool feld = speicherdienste.fallnummerfeldsetzen && speicherdienste.fallnummerfeldwert;
    if (feld && speicherdienste.fallnummerfeldwert() != fall) speicherdienste.fallnummerfeldsetzen(fall);
    if (fallnummer != fall || !feld) {
        fallnummereingabe = fall;
        fallwechseln();
    }
}

void periodesetzen(int monat) {
    blattsteuer("z", 20).beschriftungsetzen(zeichenanfang(auswahleintrag(20, monat - 1), 35));
    Fallkopf[20] = static_cast<int16_t>(monat - 1);
    monatsnummer = monat;
    zeilenwahl = 20;
    if (monat > 12) jahressummebilden();
    else dienstaufrufen(speicherdienste.monatanzeigen);
}

// Types 4 to 11: the employee (4 to 7) or employer (8 to 11) view of the year overview for case
// `fall`, single months or accumulated, middle part A or B, built in the overview window without
// touching the main window's case.
Druckergebnis jahresuebersichtdrucken(int art, int fall) {
    seitencode = art <= 7 ? 40 : 41;
    uebersichtsfall = fall;
    if (formulargeladen("Form3")) formular("Form3").entladen();
    Formular& f = formular("Form3");
    if ((art - 4) % 4 >= 2) f.steuer("SSCommand4").ausloesen(&Ereignisse::klick);
    f.steuer("SSCommand7").beschriftungsetzen(art % 2 == 0 ? "Mittelteil A" : "Mittelteil B");
    befehlausfuehren(hauptdienste.mittelteilfuellen, "Mittelteil");
    befehlausfuehren(hauptdienste.jahresuebersichtdrucken, "Jahresübersicht");
    f.entladen();
    if (drucker().fehler()) return {false, *drucker().fehler()};
    return {};
}

Druckergebnis dokumentdrucken(int art) {
    if (art == 3 || art == 15) {
        befehlausfuehren(hauptdienste.anlagedrucken, "Anlage");
        if (drucker().fehler()) return {false, *drucker().fehler()};
        return {};
    }
    return gehaltsberechnungdrucken();
}

}  // namespace

int anfangregel(int anfang, int ende) {
    if (anfang > ende) anfang = ende;
    if (anfang <= 0) anfang = 1;
    return anfang;
}

int enderegel(int ende, int anfang, int faelle) {
    if (ende >= faelle) ende = faelle - 1;
    if (ende <= 0) ende = 1;
    if (ende < anfang) ende = anfang;
    return ende;
}

int monatsanfangregel(int anfang, int ende) {
    if (anfang > ende) anfang = ende;
    if (anfang <= 0) anfang = 1;
    return anfang;
}

int monatsenderegel(int ende, int anfang) {
    if (ende == 14 || ende <= 0) ende = 1;
    if (ende < anfang) ende = anfang;
    return ende;
}

bool seriedrucken() {
    const int art = seriendruckart;
    if (art < 0 || art >= druckarten || !druckartverfuegbar(art)) return true;
    const bool faelle = art <= 11;
    const int von = feldwert(faelle ? "Anfang" : "Anfang1");
    const int bis = feldwert(faelle ? "Ende" : "Ende1");
    switch (art % 12) {
        case 0: ausdruckvariante = 1, befehlscode = 16; break;
        case 1: ausdruckvariante = 2, befehlscode = 11; break;
        case 2: ausdruckvariante = 3, befehlscode = 12; break;
        default: befehlscode = 13; break;
    }
    const bool jahr = faelle && art <= 2 && serienjahrgewaehlt();
    std::string erreicht;
    Druckergebnis fehler;
    {
        Druckserie serie(drucker());
        for (int position = von; position <= bis; ++position) {
            if (art >= 4 && art <= 11) {
                erreicht = "bei Fall " + std::to_string(position) + " (" + fallname(position) + ")";
                fehler = jahresuebersichtdrucken(art, position);
                if (!fehler.ok) break;
                continue;
            }
            if (faelle) {
                fallumschalten(position);
                erreicht = "bei Fall " + std::to_string(position) + " (" + fallname(position) + ")";
                if (jahr) jahressummebilden();
            } else {
                periodesetzen(position);
                erreicht = "beim Monat" + monatsname(position);
            }
            fehler = dokumentdrucken(art);
            if (!fehler.ok) break;
        }
        const Druckergebnis ende = serie.beenden();
        if (fehler.ok) fehler = ende;
    }
    if (fehler.ok) return true;
    meldung("Der Seriendruck wurde " + erreicht + " abgebrochen; es wurde nichts gedruckt.\n" + fehler.meldung, "Seriendruck",
            Knoepfe::ok, Symbol::ausruf);
    return false;
}

void druckregistrieren() {
    formularanmelden("Seriendruck", seriendruckentwerfen);
    hauptdienste.gehaltsberechnungdrucken = [](int variante) {
        ausdruckvariante = static_cast<int16_t>(variante);
        befehlscode = variante == 1 ? 16 : variante == 2 ? 11 : 12;
        gehaltsberechnungdruckenmelden();
    };
    hauptdienste.notizdrucken = [] { notizdrucken(); };
}

}  // namespace soldara
