#pragma once
// A case of the social and educational services on the assembled program in 2009: pay scheme 14,
// the old group and step chosen by the user, October shown; the scheme-14 rows of the October and
// November 2009 tables as a table update would bring them, and the case-group texts.

#include <filesystem>
#include <string>

#include "app/programmfixture.h"
#include "calculators/sozialumstieg/merkmalstexte.h"
#include "calculators/sozialumstieg/sozialfenster.h"
#include "calculators/sozialumstieg/sozialumstieg.h"
#include "common/satzdatei.h"
#include "common/tarifsatz.h"
#include "storage/jahreswechsel.h"

namespace soldara::test {

class Sozialfalltest : public Programmtest {
protected:
    // Old group row k (EG 15 - k), step i: 2,000.00 and up; table S row r a little below.
    static int32_t oktoberwert(int k, int i) { return 200000 + 10000 * i + (13 - k) * 5000; }
    static int32_t novemberwert(int r, int i) { return 190000 + 12000 * i + (16 - r) * 6000; }

    void tabellezeileschreiben(int monat, int zeile, const Tarifsatz& satz) {
        Satzdatei datei(ordner.pfad() / "Tarife" / ("2009" + std::to_string(monat) + ".ttt"), tarifsatzlaenge);
        datei.schreiben(size_t(sozialsatznummer(Fallkopf[2], zeile)), tarifsatzkodieren(satz));
        tarifstandmerken();  // the test stands for this program here
    }
    void tabellenschreiben() {
        for (int k = 0; k < sozialzeilen; ++k) {
            Tarifsatz okt, nov;
            for (int i = 0; i <= 5; ++i) {
                okt.betraege[size_t(i)] = oktoberwert(k, i);
                nov.betraege[size_t(i)] = novemberwert(k, i);
            }
            tabellezeileschreiben(10, k, okt);
            tabellezeileschreiben(11, k, nov);
        }
    }

    // Case 1 in 2009 in old group row `gruppe` and step index `stufe`, every month computed and
    // stored, October shown.
    void sozialfallanlegen(int gruppe, int stufe) {
        volletarifeschreiben(ordner.pfad(), 2009);
        jahrwaehlen(2009);
        ASSERT_EQ(arbeitsjahr, 2009);
        fallerfassen(1, [&](int) {
            optionwaehlen(4, 14);
            optionwaehlen(5, gruppe);
            optionwaehlen(7, stufe);
        });
        tabellenschreiben();
        for (int n = 1; n <= 90; ++n) merkmalstextschreiben(n, "Merkmal " + std::to_string(n));
        monatzeigen(10);
    }

    Formular& w() { return formular(sozialumstiegname); }
    Steuerelement& el(const char* name, int index = -1) { return w().steuer(name, index); }
    void oeffnen() { formular("form1").steuer("TVD").klicken(); }
    void datumeingeben(const std::string& datum) {
        Steuerelement& f = el("Stufebeginn");
        f.fokussetzen();
        f.tippen(datum);
        f.tastedruecken(13);
    }
    void enter(const char* feld) {
        el(feld).fokussetzen();
        el(feld).tastedruecken(13);
    }
};

}  // namespace soldara::test
