// Message and input boxes through the dialog service in use, and the headless script.

#include "platform/dialoge.h"

#include "platform/fenster.h"

namespace soldara {

namespace {

// Free functions pack each request into a Dialogaufruf and hand it to the service in use, which is
// the script until another is set. The script works as one first-in, first-out queue shared by all
// kinds of box: the chained builder methods append answers, and each box shown is recorded, then
// takes the front entry through naechste. If that entry does not fit, an error is noted and the
// box falls back to a cautious answer. The pointer here is not owned, so a service must outlive
// its use.
Dialogdienst* dienst = nullptr;

const char* artname(Dialogart art) {
    switch (art) {
        case Dialogart::meldung: return "Meldung";
        case Dialogart::eingabe: return "Eingabefeld";
        case Dialogart::modal: return "modales Fenster";
        case Dialogart::ordnerwahl: return "Ordnerauswahl";
        case Dialogart::farbwahl: return "Farbauswahl";
        case Dialogart::druckereinrichtung: return "Druckereinrichtung";
    }
    return "Dialog";
}

std::string titeloderanwendung(std::string_view titel) {
    return titel.empty() ? anwendungstitel : std::string(titel);
}

}  // namespace

// Created on first use and then the same object for the rest of the run, so answers queued in one
// place are found by boxes opened anywhere else.
Dialogskript& dialogskript() {
    static Dialogskript skript;
    return skript;
}

Dialogdienst& dialogdienst() { return dienst ? *dienst : dialogskript(); }
void dialogdienstsetzen(Dialogdienst* d) { dienst = d; }

// An empty `gewuenscht` equals no button, so it falls through to the first one, as does a button
// the box lacks: janein with abbrechen gives ja, janein with nein gives nein.
Antwort vorgabeknopf(Knoepfe knoepfe, std::optional<Antwort> gewuenscht) {
    switch (knoepfe) {
        case Knoepfe::ok: return Antwort::ok;
        case Knoepfe::okabbrechen: return gewuenscht == Antwort::abbrechen ? Antwort::abbrechen : Antwort::ok;
        case Knoepfe::janein: return gewuenscht == Antwort::nein ? Antwort::nein : Antwort::ja;
        case Knoepfe::janeinabbrechen:
            // Dereferencing is sound here because either comparison holds only when the optional
            // has a value.
            return gewuenscht == Antwort::nein || gewuenscht == Antwort::abbrechen ? *gewuenscht : Antwort::ja;
    }
    return Antwort::ok;
}

Antwort meldung(std::string_view text, Knoepfe knoepfe, Symbol symbol, std::string_view titel,
                std::optional<Antwort> vorgabe) {
    Dialogaufruf a;
    a.art = Dialogart::meldung;
    a.text = text;
    a.titel = titeloderanwendung(titel);
    a.knoepfe = knoepfe;
    a.vorgabeantwort = vorgabeknopf(knoepfe, vorgabe);
    a.symbol = symbol;
    return dialogdienst().meldung(a);
}

std::string eingabe(std::string_view text, std::string_view titel, std::string_view vorgabe) {
    Dialogaufruf a;
    a.art = Dialogart::eingabe;
    a.text = text;
    a.titel = titeloderanwendung(titel);
    a.knoepfe = Knoepfe::okabbrechen;
    a.vorgabe = vorgabe;
    // Cancelling and confirming an empty field both arrive as "", so a caller that must tell them
    // apart has to ask the service directly.
    return dialogdienst().eingabe(a).value_or("");
}

std::optional<std::string> ordnerwaehlen(std::string_view titel, std::string_view startordner) {
    Dialogaufruf a;
    a.art = Dialogart::ordnerwahl;
    // The picker's title travels as the text, while the window title stays the application's; the
    // script's record and error messages therefore show it.
    a.text = titel;
    a.titel = titeloderanwendung({});
    a.vorgabe = startordner;
    return dialogdienst().ordnerwaehlen(a);
}

std::optional<int32_t> farbewaehlen(int32_t startfarbe) {
    Dialogaufruf a;
    a.art = Dialogart::farbwahl;
    a.titel = titeloderanwendung({});
    a.farbe = startfarbe;
    return dialogdienst().farbewaehlen(a);
}

// ---------------------------------------------------------------- the script

Dialogskript& Dialogskript::antworten(Antwort antwort, std::string textteil) {
    Skriptantwort s;
    s.art = Dialogart::meldung;
    s.antwort = antwort;
    s.textteil = std::move(textteil);
    warteschlange_.push_back(std::move(s));
    return *this;
}

Dialogskript& Dialogskript::eingabetaste(std::string textteil) {
    Skriptantwort s;
    s.art = Dialogart::meldung;
    // The answer field keeps its default and is ignored; the button is taken from the box itself
    // when it appears.
    s.vorgabetaste = true;
    s.textteil = std::move(textteil);
    warteschlange_.push_back(std::move(s));
    return *this;
}

Dialogskript& Dialogskript::eingeben(std::optional<std::string> text, std::string textteil) {
    Skriptantwort s;
    s.art = Dialogart::eingabe;
    s.text = std::move(text);
    s.textteil = std::move(textteil);
    warteschlange_.push_back(std::move(s));
    return *this;
}

Dialogskript& Dialogskript::modal(std::string formularname, std::function<void(Formular&)> aktion) {
    Skriptantwort s;
    s.art = Dialogart::modal;
    // For a modal entry the text part holds the form's name, which naechste compares with the form
    // instead of with a message text.
    s.textteil = std::move(formularname);
    s.aktion = std::move(aktion);
    warteschlange_.push_back(std::move(s));
    return *this;
}

Dialogskript& Dialogskript::ordner(std::optional<std::string> pfad) {
    Skriptantwort s;
    s.art = Dialogart::ordnerwahl;
    s.text = std::move(pfad);
    warteschlange_.push_back(std::move(s));
    return *this;
}

Dialogskript& Dialogskript::farbe(std::optional<int32_t> farbe) {
    Skriptantwort s;
    s.art = Dialogart::farbwahl;
    s.farbe = farbe;
    warteschlange_.push_back(std::move(s));
    return *this;
}

Dialogskript& Dialogskript::druckereinrichtung(bool ok, std::optional<std::string> wahl) {
    Skriptantwort s;
    s.art = Dialogart::druckereinrichtung;
    s.antwort = ok ? Antwort::ok : Antwort::abbrechen;
    s.text = std::move(wahl);
    warteschlange_.push_back(std::move(s));
    return *this;
}

// The fehlerhook is left in place, so it goes on receiving errors after a reset.
void Dialogskript::zuruecksetzen() {
    warteschlange_.clear();
    protokoll_.clear();
    fehler_.clear();
}

void Dialogskript::fehlermelden(std::string text) {
    // Stored before the hook runs, so the error stays on record even if the hook throws.
    fehler_.push_back(text);
    if (fehlerhook) fehlerhook(text);
}

// Takes the front entry and checks kind first, then text. The call is recorded before any check,
// so unexpected boxes appear in the record too.
std::optional<Skriptantwort> Dialogskript::naechste(const Dialogaufruf& aufruf) {
    protokoll_.push_back(aufruf);
    std::string beschreibung = std::string(artname(aufruf.art)) + " \"" +
                               (aufruf.art == Dialogart::modal ? aufruf.formular : aufruf.text) + "\"";
    if (warteschlange_.empty()) {
        fehlermelden("Unerwartete " + beschreibung + " (Titel \"" + aufruf.titel + "\")");
        return std::nullopt;
    }
    Skriptantwort s = std::move(warteschlange_.front());
    // Removed before the checks, so a misfit is used up. With an input and then a message queued,
    // two message boxes in a row give an error for the first and the queued answer for the second.
    warteschlange_.pop_front();
    if (s.art != aufruf.art) {
        fehlermelden("Erwartet war " + std::string(artname(s.art)) + ", gekommen ist " + beschreibung);
        return std::nullopt;
    }
    const std::string& vergleich = aufruf.art == Dialogart::modal ? aufruf.formular : aufruf.text;
    // A case-sensitive substring test; an empty part accepts any box of the right kind. For modal
    // forms, too, part of the name is enough.
    if (!s.textteil.empty() && vergleich.find(s.textteil) == std::string::npos) {
        fehlermelden("Erwartet war eine " + std::string(artname(s.art)) + " mit \"" + s.textteil + "\", gekommen ist " +
                     beschreibung);
        return std::nullopt;
    }
    return s;
}

Antwort Dialogskript::meldung(const Dialogaufruf& aufruf) {
    auto s = naechste(aufruf);
    // With vorgabetaste the button comes from the call, where vorgabeknopf has already settled it.
    if (s) return s->vorgabetaste ? aufruf.vorgabeantwort : s->antwort;
    switch (aufruf.knoepfe) {
        case Knoepfe::ok: return Antwort::ok;
        case Knoepfe::janein: return Antwort::nein;
        // Covers okabbrechen and janeinabbrechen, which both have a cancel button; janein has none
        // and so gets nein above.
        default: return Antwort::abbrechen;
    }
}

std::optional<std::string> Dialogskript::eingabe(const Dialogaufruf& aufruf) {
    auto s = naechste(aufruf);
    return s ? s->text : std::nullopt;
}

void Dialogskript::modalausfuehren(Formular& formular) {
    Dialogaufruf a;
    a.art = Dialogart::modal;
    a.formular = formular.name();
    a.titel = formular.geladen() ? formular.beschriftung() : std::string();
    auto s = naechste(a);
    if (s && s->aktion) s->aktion(formular);
    // Nobody is there to close it: the modal window ends as if the user had closed it, so that a
    // forgotten step in a test cannot leave a form shown modal forever.
    if (formular.geladen() && formular.sichtbar()) {
        // Reported only when an entry matched; otherwise naechste has already noted an error for
        // this form.
        if (s) fehlermelden("Modales Fenster \"" + formular.name() + "\" blieb nach dem Skript offen");
        formular.verbergen();
    }
}

std::optional<std::string> Dialogskript::ordnerwaehlen(const Dialogaufruf& aufruf) {
    auto s = naechste(aufruf);
    return s ? s->text : std::nullopt;
}

std::optional<int32_t> Dialogskript::farbewaehlen(const Dialogaufruf& aufruf) {
    auto s = naechste(aufruf);
    return s ? s->farbe : std::nullopt;
}

bool Dialogskript::druckereinrichten(const Dialogaufruf& aufruf) {
    auto s = naechste(aufruf);
    // The printer the user picks in the dialog, as the real dialog sets it on the device.
    if (s && s->antwort == Antwort::ok && s->text && aufruf.druckerwahlsetzen) aufruf.druckerwahlsetzen(*s->text);
    // A missing or misfitting entry counts as cancelled, and a printer queued together with a
    // cancel is not passed on.
    return s && s->antwort == Antwort::ok;
}

}  // namespace soldara
