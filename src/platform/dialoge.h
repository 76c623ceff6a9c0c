#pragma once
// Message and input boxes, modal windows and the system pickers.
//
// Window code calls meldung/eingabe/...; what answers is the dialog service in use: the Qt
// renderer's real dialogs in the program, and by default the headless script, which answers
// from a queue that a test fills beforehand and records what was shown. A box that the test did
// not expect is an error of the test run (reported through fehlerhook) and gets the most
// cautious answer (Cancel, No).

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soldara {

class Formular;

enum class Knoepfe { ok = 0, okabbrechen = 1, janeinabbrechen = 3, janein = 4 };
enum class Symbol { keins = 0, kritisch = 16, frage = 32, ausruf = 48, information = 64 };
enum class Antwort { ok = 1, abbrechen = 2, ja = 6, nein = 7 };

enum class Dialogart { meldung, eingabe, modal, ordnerwahl, farbwahl, druckereinrichtung };

// One box as it was asked for. Line breaks in the text may be "\r", "\r\n" or "\n".
struct Dialogaufruf {
    Dialogart art = Dialogart::meldung;
    std::string text;
    std::string titel;  // the application title when the caller gave none
    Knoepfe knoepfe = Knoepfe::ok;
    // The button Enter presses: always one of `knoepfe`'s buttons.
    Antwort vorgabeantwort = Antwort::ok;
    Symbol symbol = Symbol::keins;
    std::string vorgabe;   // input box: the preset text; pickers: the start folder
    std::string formular;  // modal: the form's name
    int32_t farbe = 0;     // colour picker: the start colour
    // Printer set-up: puts the printer the user picks on the device, as the real dialog does.
    std::function<void(std::string_view)> druckerwahlsetzen;
};

class Dialogdienst {
public:
    virtual ~Dialogdienst() = default;
    virtual Antwort meldung(const Dialogaufruf& aufruf) = 0;
    // The typed text, or nothing when cancelled.
    virtual std::optional<std::string> eingabe(const Dialogaufruf& aufruf) = 0;
    // Runs while a modal form is shown; returns when it is hidden or unloaded.
    virtual void modalausfuehren(Formular& formular) = 0;
    virtual std::optional<std::string> ordnerwaehlen(const Dialogaufruf& aufruf) = 0;
    virtual std::optional<int32_t> farbewaehlen(const Dialogaufruf& aufruf) = 0;
    // The printer set-up dialog; false when cancelled.
    virtual bool druckereinrichten(const Dialogaufruf& aufruf) = 0;
};

// ---- calls of the window code

// `vorgabe` is the button Enter presses; without one it is the first (OK, "Ja"). A question whose
// "Ja" throws away or writes over what the clerk entered names "Nein" (or "Abbrechen"): an Enter
// meant for the sheet, or pressed out of habit, must not agree for her.
Antwort meldung(std::string_view text, Knoepfe knoepfe = Knoepfe::ok, Symbol symbol = Symbol::keins,
                std::string_view titel = {}, std::optional<Antwort> vorgabe = std::nullopt);
inline Antwort meldung(std::string_view text, std::string_view titel, Knoepfe knoepfe = Knoepfe::ok,
                       Symbol symbol = Symbol::keins, std::optional<Antwort> vorgabe = std::nullopt) {
    return meldung(text, knoepfe, symbol, titel, vorgabe);
}
// The button a box of `knoepfe` defaults to when `gewuenscht` is none of its buttons.
Antwort vorgabeknopf(Knoepfe knoepfe, std::optional<Antwort> gewuenscht);
// The input box: the typed text, "" when cancelled (callers test for the empty text).
std::string eingabe(std::string_view text, std::string_view titel = {}, std::string_view vorgabe = {});
std::optional<std::string> ordnerwaehlen(std::string_view titel, std::string_view startordner = {});
std::optional<int32_t> farbewaehlen(int32_t startfarbe);
// The printer set-up dialog is the printer's own call (platform/drucker.h): it knows the device.

// The service in use; nullptr restores the headless script.
Dialogdienst& dialogdienst();
void dialogdienstsetzen(Dialogdienst* dienst);

// ---- the headless script

struct Skriptantwort {
    Dialogart art = Dialogart::meldung;
    std::string textteil;  // when not empty, the box's text must contain it
    Antwort antwort = Antwort::ok;
    bool vorgabetaste = false;          // message box: Enter pressed, its default button answers
    std::optional<std::string> text;    // input box and folder picker; nothing = cancelled
    std::optional<int32_t> farbe;       // colour picker; nothing = cancelled
    std::function<void(Formular&)> aktion;  // modal form: what the user does in it
};

class Dialogskript : public Dialogdienst {
public:
    // Queue answers in the order the boxes will come.
    Dialogskript& antworten(Antwort antwort, std::string textteil = {});
    // The clerk presses Enter on the box: its default button answers, whatever it is.
    Dialogskript& eingabetaste(std::string textteil = {});
    Dialogskript& eingeben(std::optional<std::string> text, std::string textteil = {});
    Dialogskript& modal(std::string formularname, std::function<void(Formular&)> aktion);
    Dialogskript& ordner(std::optional<std::string> pfad);
    Dialogskript& farbe(std::optional<int32_t> farbe);
    // `wahl`: the printer the user picks (as Druckausgabe::druckerwahl names it); none: unchanged.
    Dialogskript& druckereinrichtung(bool ok, std::optional<std::string> wahl = std::nullopt);

    const std::vector<Dialogaufruf>& protokoll() const { return protokoll_; }
    const std::vector<std::string>& fehler() const { return fehler_; }
    size_t offen() const { return warteschlange_.size(); }
    // Empties queue, record and errors.
    void zuruecksetzen();
    // Called with a German description for every unexpected or mismatched box.
    std::function<void(const std::string&)> fehlerhook;

    Antwort meldung(const Dialogaufruf& aufruf) override;
    std::optional<std::string> eingabe(const Dialogaufruf& aufruf) override;
    void modalausfuehren(Formular& formular) override;
    std::optional<std::string> ordnerwaehlen(const Dialogaufruf& aufruf) override;
    std::optional<int32_t> farbewaehlen(const Dialogaufruf& aufruf) override;
    bool druckereinrichten(const Dialogaufruf& aufruf) override;

private:
    // The next queued answer when it fits the box; nothing (and an error) otherwise.
    std::optional<Skriptantwort> naechste(const Dialogaufruf& aufruf);
    void fehlermelden(std::string text);
    std::deque<Skriptantwort> warteschlange_;
    std::vector<Dialogaufruf> protokoll_;
    std::vector<std::string> fehler_;
};

Dialogskript& dialogskript();

}  // namespace soldara
