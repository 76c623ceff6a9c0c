#pragma once
// Texts an amount field of any window must refuse as the sheet refuses them, each with a part of
// the message the user reads: no number (points that group no thousands are none), a negative
// amount, more than the field holds.

#include <initializer_list>
#include <span>
#include <gtest/gtest.h>

#include <string_view>

#include "platform/dialoge.h"
#include "platform/fenster.h"

namespace soldara::test {

struct Falscheeingabe {
    const char* text;
    const char* meldung;
};

inline constexpr Falscheeingabe falschebetraege[] = {{"abc", "Bitte geben Sie eine Zahl ein."},
                                                     {"1e9", "Bitte geben Sie eine Zahl ein."},
                                                     {"1.2.3", "Bitte geben Sie eine Zahl ein."},
                                                     {"-5", "kein negativer Betrag"},
                                                     {"99999999999999999999", "zu groß"},
                                                     {"100000", "zu groß"}};

// A text typed into `feld` and confirmed with Enter, as a user takes a value.
inline void eingeben(Steuerelement& feld, const char* text) {
    feld.fokussetzen();
    feld.textsetzen(text);
    feld.tastedruecken(taste::eingabe);
}

// Every bad text into `feld`, confirmed with Enter and, a second time, by going on to `weiter`:
// each must be refused with its message; after each `pruefen(text)` checks what must have stayed.
// A field that holds 100000 or more leaves that text out.
template <typename Pruefen>
void allefalschen(Steuerelement& feld, Steuerelement& weiter, Pruefen pruefen, bool grossefelder = false) {
    for (bool verlassen : {false, true})
        for (const auto& f : falschebetraege) {
            if (grossefelder && std::string_view(f.text) == "100000") continue;
            // A field of few characters cuts the text while it is typed: "1.2.3" reaches a
            // two-character field as "1.", a number it takes.
            if (feld.maxlaenge() != 0 && std::string_view(f.text).size() > feld.maxlaenge() &&
                std::string_view(f.text).find('.') != std::string_view::npos)
                continue;
            feld.fokussetzen();
            feld.textsetzen(f.text);
            dialogskript().antworten(Antwort::ok, f.meldung);
            if (verlassen)
                weiter.fokussetzen();
            else
                feld.tastedruecken(taste::eingabe);
            EXPECT_EQ(dialogskript().offen(), 0u) << feld.name() << " " << f.text;
            pruefen(f.text);
        }
}

// Texts a date field must refuse as the sheet's date field refuses them: none is a date, and
// February has no 31st.
inline constexpr const char* falschedaten[] = {"abc", "1e9", "-5", "99999999999999999999", "31.02.2011"};

// Every bad date into `feld` (the table above, or the texts given), confirmed with Enter and, a
// second time, by going on to `weiter`: each must be refused with the sheet's date message; after
// each `pruefen(text)` checks what must have stayed.
template <typename Pruefen>
void allefalschendaten(Steuerelement& feld, Steuerelement& weiter, Pruefen pruefen,
                       std::initializer_list<const char*> texte = {}) {
    const std::span<const char* const> liste =
        texte.size() > 0 ? std::span<const char* const>(texte.begin(), texte.size()) : std::span<const char* const>(falschedaten);
    for (bool verlassen : {false, true})
        for (const char* text : liste) {
            feld.fokussetzen();
            feld.textsetzen(text);
            dialogskript().antworten(Antwort::ok, "ist kein gültiges Datum");
            if (verlassen)
                weiter.fokussetzen();
            else
                feld.tastedruecken(taste::eingabe);
            EXPECT_EQ(dialogskript().offen(), 0u) << feld.name() << feld.index() << " " << text;
            pruefen(text);
        }
}

}  // namespace soldara::test
