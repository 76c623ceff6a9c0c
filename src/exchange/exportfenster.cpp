#include "exchange/exportfenster.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <string>

#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/uhr.h"
#include "exchange/exportdatei.h"
#include "exchange/exportlayouts.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenladen.h"
#include "overviews/jahresuebersicht.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "tables/fensterbau.h"

namespace soldara {

namespace {

constexpr const char* fenstername = "Export";
constexpr const char* titel = "Daten als Datei exportieren für den anschließenden Import in eine Tabellenkalkulation";

Formular& fenster() { return formular(fenstername); }

std::string zweistellig(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", ((n % 100) + 100) % 100);
    return text;
}

struct Zeitpunkt {
    int tag, monat, jahr, stunde, minute, sekunde;
};

Zeitpunkt jetzt() {
    const Kalendertag heute = heutigertag();
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm ortszeit{};
    localtime_r(&t, &ortszeit);
    return {heute.tag, heute.monat, heute.jahr, ortszeit.tm_hour, ortszeit.tm_min, ortszeit.tm_sec};
}

std::string fallname() {
    const size_t i = static_cast<size_t>(fallnummer - 1);
    return fallnummer >= 1 && i < fallnamen.size() ? fallnamen[i] : std::string();
}

// The case name as a piece of a file name: every character a file name cannot hold ("Meier/Schulz")
// becomes "-", so that the dialog takes its own proposal.
std::string dateinamenteil(std::string_view name) {
    std::string teil;
    for (size_t i = 0; i < name.size();) {
        const std::string zeichen = zeichenteil(name.substr(i), 0, 1);
        i += std::max<size_t>(zeichen.size(), 1);
        teil += dateinamefehler("x" + zeichen).empty() ? zeichen : "-";
    }
    return teil;
}

// The table on screen of code `code` into the block; a code without a table or a window no
// longer open adds nothing to the header.
void tabelleschreiben(Exportblock& b, int code) {
    if ((code >= 39 && code <= 41) || code == 45) {
        if (!formulargeladen("Form3")) return;
        Formular& f = formular("Form3");
        const Gitter& g = f.steuer("MSFlexGrid1").gitter();
        const bool einzeln = f.steuer("SSCommand4").beschriftung() == "akkumuliert";
        if (code == 39) jahresexport39(b, g, f.beschriftung(), einzeln);
        else if (code == 45) jahresexport45(b, g, f.beschriftung());
        else {
            // Both middle parts go out; the part on screen is put back afterwards, so that the
            // grid keeps showing what its button names.
            const bool teila = jahresteilagezeigt();
            jahresexport4041(b, g, f.beschriftung(), code, einzeln, jahresmittelteilsetzen);
            jahresmittelteilsetzen(teila);
        }
        return;
    }
    if (code == 199 || code == 300) {
        Formular& t = tablett();
        const Gitter& g = t.steuer("MSFlexGrid1").gitter();
        if (code == 199) return atzexport199(b, g, t.beschriftung(), fallname());
        std::array<std::string, 6> wahl;
        for (int k = 0; k < 6; ++k) {
            Steuerelement& liste = t.steuer("combo", k);
            if (liste.listenindex() >= 0) wahl[static_cast<size_t>(k)] = liste.eintrag(liste.listenindex());
        }
        return vergleichsexport300(b, g, wahl);
    }
    if (code == 206) {
        // The captions of the six marker buttons of every gross line, as the sheet shows them.
        std::array<std::string, 13> marker;
        if (formulargeladen("form1")) {
            Formular& haupt = formular("form1");
            auto beschriftung = [&](const char* spalte, int zeile) {
                const Steuerelement* s = haupt.suchen(spalte, zeile);
                return s ? s->beschriftung() : std::string(" ");
            };
            for (int k = 7; k <= 19; ++k) {
                std::string& m = marker[static_cast<size_t>(k - 7)];
                for (const char* spalte : {"lst", "soz", "zvk"}) m += beschriftung(spalte, k);
                m += "  ";
                for (const char* spalte : {"Wei", "tei", "bru"}) m += beschriftung(spalte, k);
            }
        }
        return blattexport206(b, fallname(), marker);
    }
    if (code == 205 && formulargeladen("Form2")) {
        Formular& f = formular("Form2");
        const bool einzeln = !f.gibt("akkumopt", 0) || f.steuer("akkumopt", 0).wert() != 0;
        summenexport205(b, f.steuer("MSFlexGrid1").gitter(), f.beschriftung(), einzeln);
    }
}

void anleitungdrucken() {
    Formular& f = fenster();
    f.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
    f.steuer("SSCommand2").sichtbarsetzen(false);
    f.steuer("SSCommand3").sichtbarsetzen(false);
    formulardrucken(f);
    const Druckergebnis ergebnis = drucker().dokumentbeenden();
    f.hintergrundfarbesetzen(rgbfarbe(224, 224, 224));
    f.steuer("SSCommand2").sichtbarsetzen(true);
    f.steuer("SSCommand3").sichtbarsetzen(true);
    if (!ergebnis.ok) meldung(ergebnis.meldung, "Drucken");
}

void laden(Formular& f) {
    const Zeitpunkt z = jetzt();
    f.steuer("Text1").textsetzen(exportnamevorschlagen(seitencode, z.tag, z.monat, z.jahr, z.stunde, z.minute));
    f.steuer("Pfad").beschriftungsetzen(datenpfad + benutzerordner);
}

void entwerfen(Formular& f) {
    f.beschriftungsetzen(titel);
    // Tall enough that the last button stays inside under any caption bar.
    f.lagesetzen(0, 0, 10230, 7300);
    // A fixed border: the steps are laid at fixed places, and a sizable border gets a resize
    // handle from the desktop that draws its grip lines right under the last button.
    f.rahmenstilsetzen(1);
    f.startpositionsetzen(Formular::start_bildschirm);
    f.hintergrundfarbesetzen(rgbfarbe(224, 224, 224));
    f.tastenvorschausetzen(true);
    struct Zeile {
        const char* name;
        int32_t links, oben, breite;
        const char* text;
    };
    // The steps; the places of the original layout, the widths to the window's right edge.
    constexpr Zeile zeilen[] = {
        {"Label1", 150, 180, 9800, "1. Für die Exportdatei wird folgende Bezeichnung vorgeschlagen. Sie können die Bezeichnung abändern."},
        {"Label3", 150, 930, 9800, "2. Klicken Sie auf die folgende Schaltfläche, um den Export zu starten:"},
        {"Label5", 150, 1620, 9800, "3. Öffnen Sie die Exportdatei mit Ihrer Tabellenkalkulation (Menü Datei / Öffnen)."},
        {"Label11", 150, 1980, 4300, "4. Im Dateidialog finden Sie die Exportdatei im "},
        {"Label16", 360, 2520, 9600, "Dort markieren Sie die Exportdatei und klicken auf \"Öffnen\"."},
        {"Label6", 150, 3000, 9800, "5. Im dann erscheinenden Textimport:"},
        {"Label7", 360, 3270, 9600, "- als Trennzeichen nur \"Semikolon\" markieren,"},
        {"Label8", 360, 3570, 9600, "- als Zeichensatz \"Westeuropäisch (Windows-1252)\" wählen,"},
        {"Label17", 360, 3870, 9600, "- mit \"OK\" bestätigen."},
        // The formulas name the rows of the whole file, every block in it included.
        {"Label15", 150, 4290, 9800, "6. Öffnen Sie die Datei als Ganzes, nicht als Ausschnitt in einer anderen Tabelle: "},
        {"Label14", 360, 4560, 9600, "Die Summenformeln beziehen sich auf die Zeilen der Datei."},
        {"Label10", 150, 4980, 9800, "7. Die Beträge kommen als Zahlen mit Dezimalkomma an; formatieren Sie sie mit zwei "},
        {"Label4", 360, 5280, 9600, "Dezimalen und Tausenderpunkt und passen Sie die Spalten an."},
        {"Label13", 150, 5700, 9800, "8. Die Exportdatei ist nicht passwortgeschützt. Löschen Sie sie, wenn sie nicht  in fremde Hände fallen darf."},
    };
    for (const Zeile& z : zeilen) {
        Steuerelement& l = steuerelementanlegen(f, Steuerart::beschriftung, z.name, -1, z.links, z.oben, z.breite, 255, z.text);
        l.schriftnamesetzen("Arial");
        l.schriftgroessesetzen(9.75);
        l.transparentsetzen(true);
    }
    Steuerelement& user = steuerelementanlegen(f, Steuerart::beschriftung, "Label9", -1, 4450, 1980, 2000, 255, "Userverzeichnis ");
    user.schriftnamesetzen("Arial");
    user.schriftgroessesetzen(9.75);
    user.fettsetzen(true);
    user.vordergrundfarbesetzen(rgbfarbe(255, 0, 0));
    user.transparentsetzen(true);
    Steuerelement& pfad = steuerelementanlegen(f, Steuerart::beschriftung, "Pfad", -1, 360, 2250, 9600, 255);
    pfad.schriftnamesetzen("Arial");
    pfad.schriftgroessesetzen(9.75);
    pfad.transparentsetzen(true);
    Steuerelement& name = steuerelementanlegen(f, Steuerart::textfeld, "Text1", -1, 360, 450, 8300, 375);
    name.schriftnamesetzen("Arial");
    name.schriftgroessesetzen(9.75);
    name.fettsetzen(true);
    // The ending in the name's own font, as the end of the name: larger, its small letters stood
    // as high as the name's capitals, and the dialog read ".CSV" over a file written ".csv".
    Steuerelement& endung = steuerelementanlegen(f, Steuerart::beschriftung, "Label2", -1, 8730, 510, 900, 315, ".csv");
    endung.schriftsetzen(name.schrift());
    endung.transparentsetzen(true);
    steuerelementanlegen(f, Steuerart::knopf, "SSCommand1", -1, 390, 1170, 8505, 375, "E x p o r t i e r e n");
    steuerelementanlegen(f, Steuerart::knopf, "SSCommand2", -1, 330, 6030, 8295, 375, "Schließen");
    steuerelementanlegen(f, Steuerart::knopf, "SSCommand3", -1, 330, 6420, 8295, 375, "Diesen Hinweis als Anleitung drucken");
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) { tabelleexportieren(); });
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { fenster().entladen(); });
    f.steuer("SSCommand3").beiKlick([](Steuerelement&) { anleitungdrucken(); });
    f.beiLaden(laden);
    escapeschliesst(f);
}

}  // namespace

std::string exportnamevorschlagen(int code, int tag, int monat, int jahr, int stunde, int minute) {
    monatsnamensetzen();
    const int zeile = std::clamp<int>(Fallkopf[20], 0, 12);
    std::string vorsilbe;
    switch (code) {
    case 39: vorsilbe = "AN_AG_"; break;
    case 40: vorsilbe = "AN_"; break;
    case 41: vorsilbe = "AG_"; break;
    case 45: vorsilbe = "ABR_"; break;
    case 199: vorsilbe = "ATZ"; break;
    case 205: vorsilbe = "K_"; break;
    case 206: vorsilbe = "G_"; break;
    case 300: vorsilbe = "Vgl_"; break;
    default: break;
    }
    const std::string am = "__am_" + zweistellig(tag) + "_" + zweistellig(monat) + "_" + zweistellig(jahr) + "_um_" + zweistellig(stunde) +
                           "_" + zweistellig(minute);
    // The annual totals are a table of every case over the year: the case and month on screen
    // have no part in it.
    if (code == 205) return vorsilbe + "Jahr_" + std::to_string(arbeitsjahr) + "_alle_Personalfälle" + am;
    return vorsilbe + zeichenteil(monatsnamen[static_cast<size_t>(zeile)], 0, 3) + "_" + std::to_string(arbeitsjahr) + "_" +
           dateinamenteil(getrimmt(fallname())) + am;
}

bool tabelleexportieren() {
    Formular& f = fenster();
    const std::string name = f.steuer("Text1").text();
    if (const std::string fehler = dateinamefehler(name); !fehler.empty()) {
        meldung(fehler, "Export");
        f.steuer("Text1").fokussetzen();
        return false;
    }
    const std::filesystem::path datei = std::filesystem::path(datenpfad + benutzerordner) / (name + ".csv");
    const int code = seitencode;
    const Zeitpunkt z = jetzt();
    bildschirmzeigersetzen(Mauszeiger::sanduhr);
    try {
        exportanhaengen(datei, [&](Exportblock& b) {
            exportkopf(b, arbeitsjahr, zweistellig(z.tag) + "." + zweistellig(z.monat) + "." + std::to_string(z.jahr),
                       zweistellig(z.stunde) + ":" + zweistellig(z.minute) + ":" + zweistellig(z.sekunde));
            tabelleschreiben(b, code);
            b.leerzeilen(2);
        });
    } catch (const Nachersetzungsfehler& e) {
        // The block is in the file: the dialog closes as after any export, so that a second click
        // cannot append the same block again.
        bildschirmzeigersetzen(Mauszeiger::pfeil);
        f.entladen();
        meldung("Die Tabelle wurde exportiert in die Datei\r" + datei.string() +
                    "\r\rDanach ist fehlgeschlagen:\r" + e.what() +
                    "\rBitte exportieren Sie die Tabelle nicht noch einmal; sie stünde sonst zweimal in der Datei. "
                    "Prüfen Sie, ob der Datenträger voll oder schreibgeschützt ist.",
                "Export", Knoepfe::ok, Symbol::ausruf);
        return true;
    } catch (const std::exception& e) {
        bildschirmzeigersetzen(Mauszeiger::pfeil);
        meldung("Die Exportdatei " + datei.string() + " konnte nicht geschrieben werden.\r" + e.what() +
                    "\rDie Datei ist unverändert.",
                "Export");
        return false;
    }
    bildschirmzeigersetzen(Mauszeiger::pfeil);
    f.entladen();
    meldung("Die Tabelle wurde exportiert in die Datei\r" + datei.string(), "Export");
    return true;
}

void exportfensteranmelden() {
    formularanmelden(fenstername, entwerfen);
    tablettdienste.exportfensterzeigen = [] { fenster().zeigen(Anzeigeart::nichtmodal, &tablett()); };
}

}  // namespace soldara
