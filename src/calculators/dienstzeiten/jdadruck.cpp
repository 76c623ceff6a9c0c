/*
 * Lays out and prints the one-page letter from a filled Jdabrief, whose strings come ready for
 * display from the window. The flag jubilaeum picks one of two letters that share letterhead,
 * address, table of earlier periods and signature lines, while the decision at the top and the
 * closing part differ. Text flows strictly from top to bottom: the small helpers place pieces on
 * the current line, and zeile() ends it before the next one starts. Bold is a state of the
 * printer, so each bold passage switches it off again.
 */
#include "calculators/dienstzeiten/jdadruck.h"

#include <string>

#include "calculators/bescheiddruck.h"
#include "common/satzkodierung.h"
#include "platform/drucker.h"
#include "printing/druckrahmen.h"

namespace soldara {

namespace {

Drucker& d() { return drucker(); }

void bei(int32_t x, std::string_view text) { druckenbei(x, text); }
void spalte(int n, std::string_view text) { druckenspalte(n, text); }
void leer(int zeilen = 1) { leerzeilen(zeilen); }
void zeile() { d().zeilenende(); }

// Days, months and years of a result row in the three value columns.
void werte(const Jdabrief::Zeit& z) {
    bei(9500, z.tage);
    bei(10000, z.monate);
    bei(10500, z.jahre);
}

}  // namespace

void jdabriefdrucken(const Jdabrief& b) {
    berichtbeginnen();
    d().ausrichtungsetzen(Ausrichtung::hochformat);
    schriftsetzen("arial", 12, true);
    leer(3);
    bescheidkopfdrucken();
    leer();
    d().fettsetzen(false);
    leer(6);
    bescheidanschriftdrucken(b.name);
    leer(2);
    d().fettsetzen(true);
    leer(2);
    spalte(8, b.jubilaeum ? "Festsetzung des Beginns Ihres Jubiläumsdienstalters" : "Berechnung der Beschäftigungszeit");
    zeile();
    leer();
    d().fettsetzen(false);
    if (b.jubilaeum) {
        spalte(12, "Ihr Jubiläumsdienstalter (JDA) wird mit Wirkung ab ");
        // The window refuses to print while this date is empty; the other dates may be empty and
        // then leave a gap after their label.
        bei(7000, b.datum[1]);
        zeile();
        spalte(12, "festgesetzt auf");
        d().fettsetzen(true);
        bei(7000, b.datum[32]);
        d().fettsetzen(false);
        d().drucken(".");
        zeile();
    } else {
        spalte(12, "Sie werden voraussichtlich bis zum " + b.datum[31] + " folgende Beschäftigungszeit erreichen:");
        zeile();
        d().fettsetzen(true);
        // The total announced here is the same entry that closes the table at the bottom, so both
        // places agree.
        const Jdabrief::Zeit& g = b.zeiten[17];
        spalte(12, g.jahre + " Jahre, " + g.monate + " Monate und " + g.tage + " Tage.");
        zeile();
        d().fettsetzen(false);
    }
    leer(2);
    d().fettsetzen(true);
    spalte(8, "Begründung");
    zeile();
    d().fettsetzen(false);
    leer();
    if (b.jubilaeum) {
        spalte(12, "Das JDA wurde wie folgt berechnet:");
        zeile();
        leer();
        spalte(12, "1. Geburtstag:");
        bei(7000, b.datum[0]);
        zeile();
        leer();
        spalte(12, "2. Tag, ab dem Ihnen Dienstbezüge zustehen:");
        bei(7000, b.datum[1]);
        zeile();
        leer();
    }
    spalte(12, b.jubilaeum ? "3. Anzurechnende Zeiten bei anderen Dienstherren" : "Berechnung der anrechenbaren Vordienstzeiten:");
    bei(9500, "T");
    bei(10000, "M");
    bei(10500, "J");
    zeile();
    leer();
    // Remembers whether a row was printed, so that the adding line appears only above a sum that
    // has something to add.
    bool zeilen = false;
    for (size_t i = 1; i <= 14; ++i) {
        // Row i owns the dates 2i and 2i+1, so row 14 reads 28 and 29. A row without a start date
        // or without its tick is left out; a missing end date alone doesn't drop it.
        if (b.datum[2 * i].empty() || !b.angerechnet[i]) continue;
        zeilen = true;
        bei(1500, b.datum[2 * i] + "  -");
        bei(3000, b.datum[2 * i + 1]);
        bei(4500, trimmen(b.texte[i]));
        werte(b.zeiten[i]);
        zeile();
    }
    if (zeilen) {
        bei(9500, std::string(10, '_'));
        zeile();
    }
    // This sum is printed even when no row stands above it.
    werte(b.zeiten[16]);
    zeile();
    leer();
    if (b.jubilaeum) {
        spalte(12, "4. Beginn des Jubiläumsdienstalters");
        bei(7000, b.datum[32]);
        zeile();
        leer();
        spalte(12, "5. " + b.ruhestandstext);
        bei(7000, b.datum[38]);
        zeile();
        // Without a birthday there is no retirement date and no age to name.
        if (!trimmen(b.datum[38]).empty()) {
            // Only exactly 1 takes the singular: 65 and 1 give "65 Jahren und 1 Monat", 65 and 0
            // give "0 Monaten".
            spalte(15, "im Alter von " + std::to_string(b.alter.jahre) + " Jahren und " + std::to_string(b.alter.monate) +
                           (b.alter.monate == 1 ? " Monat" : " Monaten"));
            zeile();
            spalte(15, "Ruhestand ab");
            bei(7000, b.datum[39]);
            zeile();
        }
        leer();
        spalte(12, "6. Nachrichtlich und vorbehaltlich zu berücksichtigender künftiger Umstände:");
        zeile();
        constexpr const char* jubilaeen[3] = {"25-jähriges Dienstjubiläum", "40-jähriges Dienstjubiläum", "50-jähriges Dienstjubiläum"};
        // Name, flag and date share the index k: the 40-year jubilee is k = 1 and reads datum[34].
        for (size_t k = 0; k < 3; ++k) {
            bei(1500, std::string(jubilaeen[k]) + (b.nichterreicht[k] ? " (wird nicht erreicht) " : ""));
            bei(7000, b.datum[33 + k]);
            zeile();
        }
    } else {
        spalte(12, "+ aktuelle Beschäftigungszeit bei uns vom " + b.datum[1] + " bis " + b.datum[31]);
        werte(b.zeiten[15]);
        zeile();
        bei(9500, std::string(10, '_'));
        zeile();
        spalte(12, "= anrechenbare Beschäftigungszeiten insgesamt");
        werte(b.zeiten[17]);
        zeile();
        bei(9500, std::string(10, '='));
        zeile();
    }
    leer(2);
    // Blanks alone position the right-hand signature, so the counts 23 and 26 depend on the
    // proportional font set at the start.
    spalte(9, "Sachlich und rechnerisch richtig: " + std::string(23, ' ') + "Festgestellt:");
    zeile();
    leer(2);
    spalte(9, std::string(25, '_') + std::string(26, ' ') + std::string(25, '_'));
    zeile();
    bescheidbeenden("Der Brief");
}

}  // namespace soldara
