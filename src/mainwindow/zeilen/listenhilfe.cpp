#include "mainwindow/zeilen/listenhilfe.h"

#include "common/arbeitsdateien.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/textsatz.h"

namespace soldara::auswahl {

void eintrag(int zeile, int i, std::string_view text) {
    auswahleintragsetzen(zeile, i, zeichenanfang(text, 35));
}

std::string satz(int nummer) {
    if (!textkatalog.offen() || nummer < 1) return {};
    return textsatzlesen(textkatalog, static_cast<size_t>(nummer));
}

void saetze(int zeile, int ab, int von, int bis) {
    for (int n = von; n <= bis; ++n) eintrag(zeile, ab + n - von, satz(n));
}

void gleich(int zeile, int von, int bis, std::string_view text) {
    for (int i = von; i <= bis; ++i) eintrag(zeile, i, text);
}

void gezaehlt(int zeile, int von, int bis, std::string_view vor, int erste, std::string_view nach, int schritt) {
    for (int i = von; i <= bis; ++i)
        eintrag(zeile, i, std::string(vor) + std::to_string(erste + (i - von) * schritt) + std::string(nach));
}

}  // namespace soldara::auswahl
