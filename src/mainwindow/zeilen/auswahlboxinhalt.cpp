/*
 * Turns a row's option list into the entries of the box: each gets its number, text, back colour
 * and height. Filling has to come first, since hiding works on entries that already exist, and a
 * later fill writes the heights afresh. Hidden entries stay in the vector with height 0, so
 * positions keep matching the option numbers.
 */
#include "mainwindow/zeilen/auswahlboxinhalt.h"

#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "mainwindow/zeilen/listenhilfe.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"

namespace soldara {

using namespace auswahl;

namespace {

constexpr int32_t weiss = rgbfarbe(255, 255, 255);

std::string eintragsnummer(int i) {
    std::string nummer = std::to_string(i + 1);
    if (i < 9) nummer.insert(nummer.begin(), '0');
    return nummer;
}

}  // namespace

void eintraegefuellen(Auswahlbox& b, int n, int markiert) {
    b.eintraege.resize(static_cast<size_t>(n > 0 ? n : 0));
    // Row 4 colours its entries by kind instead of marking one; its option in force is still the
    // case's.
    b.inkraft = markiert >= 0 ? markiert : fk(b.zeile);
    for (int i = 0; i < n; ++i) {
        Auswahlboxeintrag& e = b.eintraege[static_cast<size_t>(i)];
        e.nummer = eintragsnummer(i);
        if (b.zeile == 0) e.text = static_cast<size_t>(i) < fallnamen.size() ? fallnamen[static_cast<size_t>(i)] : std::string();
        else if (b.zeile == 27) e.text = static_cast<size_t>(i) < kostenstellennamen.size() ? trimmen(kostenstellennamen[static_cast<size_t>(i)]) : std::string();
        else e.text = auswahleintrag(b.zeile, i);
        e.farbe = i == markiert ? b.farbe : weiss;
        e.hoehe = b.zeilenhoehe;
    }
}

void eintraegefuellen(Auswahlbox& b, int n) { eintraegefuellen(b, n, fk(b.zeile)); }

void eintraegeverbergen(Auswahlbox& b, int von, int bis, int hoehe) {
    // Both ends are clipped to the entries present; a range past the end changes nothing there.
    for (int i = von; i <= bis && i < b.anzahl(); ++i)
        if (i >= 0) b.eintraege[static_cast<size_t>(i)].hoehe = hoehe;
}

int rundezeilenhoehe(int fensterhoehe, int teiler) {
    // Rounds to the nearest twip: 9010 / 47 is 191.7 and gives (18020 + 47) / 94 = 192.
    return static_cast<int>((static_cast<int64_t>(fensterhoehe) * 2 + teiler) / (2 * teiler));
}

}  // namespace soldara
