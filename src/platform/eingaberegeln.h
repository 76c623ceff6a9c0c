#pragma once
// The input rules of every window: how a typed number is read, and how the amount, figure and
// date fields of the sheet, the calculators and the panel pages take their text or refuse it with
// the same German message, so that one rule holds wherever a clerk types.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/betrag.h"

namespace soldara {

class Steuerelement;

// A typed number: German decimal comma, points between thousands (each before three digits), a
// sign in front. Empty reads as 0. Nothing when the text is no number.
struct Zahleingabe {
    __int128 mantisse = 0;  // value = mantisse / 10^stellen
    int stellen = 0;
};
std::optional<Zahleingabe> zahleingabelesen(std::string_view text);
// A rate typed into a rate box: digits with one point or comma as the decimal mark ("14.950" is
// 14,95), no sign, no thousands points. Nothing when the text is not wholly such a number.
std::optional<Zahleingabe> satzeingabelesen(std::string_view text);
// The value times `skala`, to the nearest integer with a half to the even neighbour; nothing
// beyond 32 bits.
std::optional<int32_t> skaliert(const Zahleingabe& z, int64_t skala);
// Whether the value is above `grenze`.
bool ueber(const Zahleingabe& z, int64_t grenze);

// The amount and date fields of the other windows (calculators, panel pages) take their text by
// the same rules and messages as the sheet: a text that is no number, a negative amount where
// the field takes none, an amount above `hoechstcent`, an impossible date are refused, and the
// field shows the stored value again. True and the new value in `cent` or `datum` when taken.
bool fensterbetragannehmen(Steuerelement& feld, int64_t& cent, int64_t hoechstcent, bool negativ = false);
// The same for a figure kept as a whole number of 1/`skala` (hours in thousandths, days whole):
// `wert` and `hoechst` in that unit.
bool fensterzahlannehmen(Steuerelement& feld, int64_t& wert, int64_t skala, int64_t hoechst, bool negativ = false);
// A rate box's text read as a rate, or nothing after the refusal's message "Bitte geben Sie eine
// Zahl ein."; the window then shows the stored rate again.
std::optional<Zahleingabe> satzannehmbar(std::string_view text);
// The same check of a text that stands in no field of its own (a grid cell): the value in
// 1/`skala`, or nothing after the refusal's message; `format` shows the limit in the message.
std::optional<int64_t> zahlannehmbar(std::string_view text, int64_t skala, int64_t hoechst, bool negativ = false,
                                     std::string_view format = "");
// An emptied date field (nothing left but the mask) is taken as the empty date.
// `bereich` the years the field takes: `rechenjahre` where the date steers the month's pay,
// `lebensjahre` where it describes a person's life and service; the refusal names them.
bool fensterdatumannehmen(Steuerelement& feld, std::string& datum, Jahresbereich bereich = rechenjahre);

// Whether a date field holds nothing but its mask ("__.__.____"), blanks and points: emptied.
bool datumleer(std::string_view text);
// A typed date in its stored form TT.MM.JJJJ: day, month and year of two, two and four digits
// apart by points, dashes or slashes (one mark both times). Nothing for any other text.
std::optional<std::string> datumtextlesen(std::string_view text);
// A date typed into a date field of any window: empty, or valid by the date check, and then
// shown in its stored form. Otherwise the
// German message of the refusal is shown, the field gets `gespeichert` back and the result is false.
bool datumannehmbar(Steuerelement& feld, const std::string& gespeichert, Jahresbereich bereich = rechenjahre);

}  // namespace soldara
