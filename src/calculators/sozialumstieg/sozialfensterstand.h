#pragma once
// What the files of the transfer window `Sozialumstieg` share while it is open: its state, the
// window's own copy of the case and the methods one part of the window calls in another.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calculators/fensterbindung.h"
#include "calculators/sozialumstieg/sozialumstieg.h"
#include "calculators/sozialumstieg/merkmalstexte.h"
#include "common/ueberleitungssatz.h"
#include "platform/fenster.h"

namespace soldara::sozialfenster {

constexpr int32_t blinkgruen = rgbfarbe(192, 255, 192), gruen = rgbfarbe(128, 255, 128), grau = rgbfarbe(224, 224, 224),
                  cyan = rgbfarbe(128, 255, 255), hellcyan = rgbfarbe(192, 255, 255), blassgelb = rgbfarbe(255, 255, 192),
                  gelb = rgbfarbe(255, 255, 0), weiss = rgbfarbe(255, 255, 255), hellgrau = rgbfarbe(239, 239, 239),
                  hellblau = rgbfarbe(221, 238, 255), orange = rgbfarbe(255, 192, 128), rot = rgbfarbe(255, 0, 0);

struct Vgzulage {
    const char* text;
    double betrag;  // euros
};
// The input aid's seven carried-over allowances, West and East.
inline constexpr std::array<Vgzulage, 7> vgzulagen = {{
    {"BAT Verg.Gr. Vc   =     85,65 Euro", 85.65},
    {"BAT Verg.Gr. Vc   =   102,78 Euro", 102.78},
    {"BAT Verg.Gr. Vb   =   113,84 Euro", 113.84},
    {"BAT Verg.Gr. IVb  =   105,32 Euro", 105.32},
    {"BAT Verg.Gr. IVb  =   126,38 Euro", 126.38},
    {"BAT Verg.Gr. IVa  =   140,60 Euro", 140.60},
    {"0,00 Euro", 0},
}};

// The case as the window found it when it opened: the window computes on this copy and never on
// the main window's working state.
struct Fallkopie {
    int land = 0;
    int gruppe = 0;      // pay-group row of the general table (EG 15 - row)
    int stufe = 0;       // step index 0 to 5
    int monatsindex = 0;  // the month the case showed, 0 = January
    std::string stufenbeginndatum;
    int fallkopf6 = 0;   // job-title option: the short ladder of S 4
};

struct Fensterstand {
    Fensterbindung bindung;
    Fallkopie kopie;
    Sozialtabellen tabellen;
    int satznummer = 0;
    Ueberleitungssatz satz;  // as read: `kennung` and the spare field go back as they were
    int altgruppe = 0;
    int gruppeS = -1;
    int fallgruppennummer = 0;
    int fallgruppenposition = 0;
    int s8schalter = 0;
    int gpschalter = 0;
    int gpangebot = 0;
    int eingabestand = 1;
    bool ladevorgang = false;
    bool listenansicht = false;
    int protokollgezeigt = 0;
    bool blinkhell = false;
    Merkmalseditor editor;
    // The comparison pay and the S step of the last computation.
    Vergleichsergebnis vergleich;
    std::optional<Zuordnungsergebnis> zuordnung;
    // The last table gap reported, so that each recomputation does not repeat the message.
    std::string gemeldeteluecke;
    // What the step date and the three amount fields hold as taken: a typed text counts only once
    // the sheet's input rules have taken it.
    std::string stufebeginn;
    int64_t endstufecent = 0, sonstigescent = 0, vgzcent = 0;
};

Fensterstand& fensterstand();
Formular& fenster();
Steuerelement& el(std::string_view name, int index = -1);

// What the old-side fields and the window state hold, as the computation takes it.
Umstiegseingaben eingabenlesen();
// Puts an amount (cents) into one of the amount fields as the program's own value.
void betragsetzen(std::string_view feld, int64_t cent);
// An amount as the window computes with it: euros, as the field would show them.
double betragswert(int64_t cent);
// Reads a record of "Texte/TMerkmale.ttt", telling the user once when the file cannot be read.
std::string merkmallesen(int satz);

// The computation, on the window's inputs and its own copy of the case.
void vergleichanzeigen();  // the comparison pay into `Ergebnisalt`
void stufeanzeigen();      // the S step into `Ergebnisneu`
void sleeren();            // the S-side captions emptied
void gruppeneinfaerben();
void sgruppewaehlen();
void fallgruppenlisten();
void altgruppewaehlen(int k);
void stufenlistesetzen(int index);
void stufebeginnuebernehmen();

// The saved record of case `satznummer` in "SundE.ttt"; nothing when there is none, or when the
// file is damaged (which is named).
std::optional<Ueberleitungssatz> ueberleitungssatzlesen(int satznummer);

// Inputs and the blinking guide.
void eingabenverbinden(Formular& f);
// Saving, transferring, closing.
void abspeichern();
void speichernundschliessen();
void uebertragen();
// The check grid and the prints.
void pruefungverbinden(Formular& f);
void pruefungaufbauen();
void pruefungdrucken();
void blattdrucken();
void protokollzeigen(int n);

}  // namespace soldara::sozialfenster
