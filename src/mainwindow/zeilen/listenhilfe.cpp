#include "mainwindow/zeilen/listenhilfe.h"

#include "common/arbeitsdateien.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/textsatz.h"

namespace soldara::auswahl {

void eintrag(int zeile, int i, std::string_view text) {
    // Nearly every entry is shorter than the cut (35 bytes hold at most 35 characters): it goes in
    // as it is, without a copy, as the lists are built anew for every case of a batch.
    if (text.size() <= 35) auswahleintragsetzen(zeile, i, text);
    else auswahleintragsetzen(zeile, i, zeichenanfang(text, 35));
}

std::string satz(int nummer) {
    if (!textkatalog.offen() || nummer < 1) return {};
    return textsatzlesen(textkatalog, static_cast<size_t>(nummer));
}

void saetze(int zeile, int ab, int von, int bis) {
    if (von < 1 || bis < von || !textkatalog.offen()) {
        for (int n = von; n <= bis; ++n) eintrag(zeile, ab + n - von, satz(n));
        return;
    }
    // The block read once while the catalogue stays as it is: the lists are built anew for every
    // case of a batch.
    const std::vector<std::string>& texte = textbereichlesen(textkatalog, static_cast<size_t>(von), static_cast<size_t>(bis));
    for (int n = von; n <= bis; ++n) eintrag(zeile, ab + n - von, texte[static_cast<size_t>(n - von)]);
}

void gleich(int zeile, int von, int bis, std::string_view text) {
    for (int i = von; i <= bis; ++i) eintrag(zeile, i, text);
}

void gezaehlt(int zeile, int von, int bis, std::string_view vor, int erste, std::string_view nach, int schritt) {
    for (int i = von; i <= bis; ++i)
        eintrag(zeile, i, std::string(vor) + std::to_string(erste + (i - von) * schritt) + std::string(nach));
}

}  // namespace soldara::auswahl
