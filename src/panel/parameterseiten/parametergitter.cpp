/*
 * Reads text typed into the grids' cells and opens the special-payment law of the case's Land. Two
 * readers stand side by side: `zahlwert` takes the number a text begins with and silently ignores
 * the rest, while `zellzahlannehmen` judges the whole text and may refuse it. `anteilzellenehmen`
 * settles the length of a percentage first and then goes through `zellzahlannehmen`. The number
 * readers store nothing; an empty result leaves it to the caller to show the old value again.
 */
#include "panel/parameterseiten/parametergitter.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"

namespace soldara {

double zahlwert(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
    // `stelle` is both the weight of the next decimal and the mark that a point was read: 0 means
    // still before it. "82.14" runs 82, then 82.1 with weight 0.1, then 82.14 with weight 0.01. A
    // second point or a comma ends the reading, so "82,14" gives 82 unless `kommazupunkt` ran
    // first.
    double wert = 0, stelle = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (stelle == 0) {
                wert = wert * 10 + (c - '0');
            } else {
                wert += (c - '0') * stelle;
                stelle /= 10;
            }
        } else if (c == '.' && stelle == 0) {
            stelle = 0.1;
        } else {
            break;
        }
    }
    return negativ ? -wert : wert;
}

std::string kommazupunkt(std::string_view text) {
    std::string t(text);
    if (size_t k = t.find(','); k != std::string::npos) t[k] = '.';
    return t;
}

std::optional<int64_t> zellzahlannehmen(std::string text, int64_t skala, int64_t hoechst, bool negativ,
                                        std::string_view format) {
    std::replace(text.begin(), text.end(), '.', ',');
    return zahlannehmbar(text, skala, hoechst, negativ, format);
}

std::optional<Festkomma> anteilzellenehmen(std::string_view text) {
    std::string t = trimmen(text);
    // Seven characters hold "82,1400" and "100.500". A longer text passes only as 100, and its
    // decimals are dropped: "100,5000" has eight characters and is taken as 100, not 100.5.
    if (zeichenanzahl(t) > 7) {
        if (kommazupunkt(t).rfind("100.", 0) != 0) {
            meldung("Bitte geben Sie höchstens sieben Zeichen ein, zum Beispiel 82,1400. Der bisherige Wert bleibt erhalten.",
                    "Eingabefehler", Knoepfe::ok, Symbol::ausruf);
            return std::nullopt;
        }
        t = "100";
    }
    const auto wert = zellzahlannehmen(t, Festkomma::skala, 101 * Festkomma::skala, false, "##0.0000");
    if (!wert) return std::nullopt;
    return Festkomma::ausroh(*wert);
}

std::string landname(int land) { return trimmen(auswahleintrag(2, land)); }

void sonderzahlungsgesetzoeffnen() {
    // The federal administration East follows the law of the postal successor companies.
    if (Fallkopf[2] == 17) verweisoeffnen("310", "P/Postnachfolgeunternehmen");
    // The Länder's laws lie on an information site of its own, which "Seiten.txt" names.
    else verweisoeffnen("000", "@sonderzahlungsgesetz");
}

}  // namespace soldara
