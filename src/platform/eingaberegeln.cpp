#include "platform/eingaberegeln.h"

#include <algorithm>
#include <climits>

#include "common/betrag.h"
#include "common/satzkodierung.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

using int128 = __int128;

int128 zehnhoch(int n) {
    int128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

std::string getrimmt(std::string_view s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return "";
    size_t b = s.find_last_not_of(" \t");
    return std::string(s.substr(a, b - a + 1));
}

}  // namespace

std::optional<Zahleingabe> zahleingabelesen(std::string_view roh) {
    std::string text = getrimmt(roh);
    Zahleingabe z;
    if (text.empty()) return z;
    size_t i = 0;
    bool negativ = false;
    if (text[0] == '-' || text[0] == '+') {
        negativ = text[0] == '-';
        i = 1;
    }
    std::string ziffern;
    int stellen = -1;  // digits after the decimal mark; -1 before it
    size_t komma = text.find(',');
    bool punktistkomma = false;
    if (komma == std::string::npos) {
        // Without a comma one point with other than three digits behind it is the decimal mark.
        size_t punkt = text.find('.');
        if (punkt != std::string::npos && text.find('.', punkt + 1) == std::string::npos && text.size() - punkt - 1 != 3)
            punktistkomma = true;
    }
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            ziffern += c;
            if (stellen >= 0) ++stellen;
        } else if (c == ',' || (c == '.' && punktistkomma)) {
            if (stellen >= 0) return std::nullopt;
            stellen = 0;
        } else if (c == '.') {
            if (stellen >= 0) return std::nullopt;  // a thousands point behind the decimals
            // A thousands point follows a digit: ".123" or "-.500" is no amount, not 123 or -500.
            if (ziffern.empty()) return std::nullopt;
            // A thousands point stands before a group of exactly three digits: "1.2.3" or "1.23,5"
            // is no amount, not 123 or 123,5.
            const size_t ende = text.find_first_of(".,", i + 1);
            if ((ende == std::string::npos ? text.size() : ende) - i - 1 != 3) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (ziffern.empty() || ziffern.size() > 30) return std::nullopt;
    for (char c : ziffern) z.mantisse = z.mantisse * 10 + (c - '0');
    z.stellen = std::max(stellen, 0);
    if (negativ) z.mantisse = -z.mantisse;
    return z;
}

std::optional<Zahleingabe> satzeingabelesen(std::string_view roh) {
    const std::string text = getrimmt(roh);
    std::string ziffern;
    int stellen = -1;  // digits after the decimal mark; -1 before it
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            ziffern += c;
            if (stellen >= 0) ++stellen;
        } else if ((c == '.' || c == ',') && stellen < 0) {
            stellen = 0;
        } else {
            // A second mark or any other sign: "1.2.3" or "14.9.5" is no rate, not 1,2 or 14,9.
            return std::nullopt;
        }
    }
    if (ziffern.empty() || ziffern.size() > 30) return std::nullopt;
    Zahleingabe z;
    for (char c : ziffern) z.mantisse = z.mantisse * 10 + (c - '0');
    z.stellen = std::max(stellen, 0);
    return z;
}

std::optional<int32_t> skaliert(const Zahleingabe& z, int64_t skala) {
    int128 zaehler = z.mantisse * skala;
    int128 nenner = zehnhoch(z.stellen);
    int128 q = zaehler / nenner;
    int128 rest = zaehler % nenner;
    if (rest < 0) rest = -rest;
    if (2 * rest > nenner || (2 * rest == nenner && q % 2 != 0)) q += zaehler < 0 ? -1 : 1;
    if (q > INT32_MAX || q < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(q);
}

bool ueber(const Zahleingabe& z, int64_t grenze) { return z.mantisse > static_cast<int128>(grenze) * zehnhoch(z.stellen); }

bool datumleer(std::string_view text) { return text.find_first_not_of("_. ") == std::string_view::npos; }

std::optional<std::string> datumtextlesen(std::string_view roh) {
    std::string text = getrimmt(roh);
    if (text.size() != 10) return std::nullopt;
    // Day, month and year stand apart by the same mark: the point, or a dash or slash a clerk may
    // type out of habit, read as the point. A letter or any other mark is no date.
    const char trenner = text[2];
    if (text[5] != trenner || (trenner != '.' && trenner != '-' && trenner != '/')) return std::nullopt;
    text[2] = text[5] = '.';
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    return text;
}

namespace {

// The refusal of a typed date, the same in every window; the field shows the stored date again.
void datumablehnen(Steuerelement& feld, const std::string& getippt, const std::string& gespeichert, Jahresbereich bereich) {
    meldung("\"" + getrimmt(getippt) + "\" ist kein gültiges Datum. Bitte geben Sie das Datum als TT.MM.JJJJ "
            "(Jahr " + std::to_string(bereich.von) + " bis " + std::to_string(bereich.bis) +
                ") ein.\nDas gespeicherte Datum bleibt erhalten.",
            "Ungültiges Datum", Knoepfe::ok, Symbol::ausruf);
    feld.textsetzen(gespeichert);
}

}  // namespace

bool datumannehmbar(Steuerelement& feld, const std::string& gespeichert, Jahresbereich bereich) {
    const std::string getippt = feld.text();
    if (datumleer(getippt)) return true;
    const auto datum = datumtextlesen(getippt);
    if (datum && datumgueltig(*datum, bereich)) {
        // The field and so the record hold the date in its one form, TT.MM.JJJJ.
        if (*datum != getippt) feld.textsetzen(*datum);
        return true;
    }
    datumablehnen(feld, getippt, gespeichert, bereich);
    return false;
}

namespace {

void fenstereingabefehler(const std::string& text) { meldung(text, "Eingabefehler", Knoepfe::ok, Symbol::ausruf); }

}  // namespace

std::optional<Zahleingabe> satzannehmbar(std::string_view text) {
    auto satz = satzeingabelesen(text);
    if (!satz) fenstereingabefehler("Bitte geben Sie eine Zahl ein.");
    return satz;
}

bool fensterbetragannehmen(Steuerelement& feld, int64_t& cent, int64_t hoechstcent, bool negativ) {
    return fensterzahlannehmen(feld, cent, 100, hoechstcent, negativ);
}

std::optional<int64_t> zahlannehmbar(std::string_view text, int64_t skala, int64_t hoechst, bool negativ,
                                     std::string_view format) {
    const auto zahl = zahleingabelesen(text);
    std::optional<int32_t> neu = zahl ? skaliert(*zahl, skala) : std::nullopt;
    if (!zahl) {
        fenstereingabefehler("Bitte geben Sie eine Zahl ein.");
    } else if (!negativ && zahl->mantisse < 0) {
        fenstereingabefehler("In diesem Feld ist kein negativer Betrag möglich. Der bisherige Wert bleibt erhalten.");
    } else if (!neu || *neu > hoechst || -int64_t{*neu} > hoechst) {
        // Amounts show as the sheet shows them; other figures in the field's own format.
        const std::string grenze = skala == 100 ? betragtextbilden(hoechst).text
                                                : zahlformatieren(static_cast<double>(hoechst) / static_cast<double>(skala), format);
        fenstereingabefehler("Der eingegebene Wert ist zu groß für dieses Feld (höchstens " + trimmen(grenze) + "). Er wurde nicht übernommen.");
    } else {
        return *neu;
    }
    return std::nullopt;
}

bool fensterzahlannehmen(Steuerelement& feld, int64_t& wert, int64_t skala, int64_t hoechst, bool negativ) {
    const std::string format = feld.format();
    const auto neu = zahlannehmbar(feld.text(), skala, hoechst, negativ, format);
    if (neu) wert = *neu;
    const double gezeigt = static_cast<double>(wert) / static_cast<double>(skala);
    // A plain text field has no value of its own: it shows the figure as text in its format.
    if (feld.art() == Steuerart::betragsfeld)
        feld.wertsetzen(gezeigt);
    else
        feld.textsetzen(zahlformatieren(gezeigt, format));
    return neu.has_value();
}

bool fensterdatumannehmen(Steuerelement& feld, std::string& datum, Jahresbereich bereich) {
    // The same rule as the sheet's date field: only an emptied field deletes the date, and a
    // refused text brings the stored date back.
    const std::string gespeichert = datum.empty() && !feld.maske().empty() ? feld.maske() : datum;
    if (!datumannehmbar(feld, gespeichert, bereich)) return false;
    const std::string text = getrimmt(feld.text());
    if (datumleer(text)) {
        datum.clear();
        return true;
    }
    if (text.size() != 10) {
        // A date the check takes in a short form still needs its full form in the record.
        datumablehnen(feld, text, gespeichert, bereich);
        return false;
    }
    datum = text;
    return true;
}

}  // namespace soldara
