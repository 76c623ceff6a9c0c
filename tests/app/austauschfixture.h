#pragma once
// Cases for the export and import tests: employees of pay scheme 10 whose group differs from case
// to case and whose step rises in July, entered and stored by the program, with the blank spare
// behind the last case.

#include <filesystem>
#include <string>

#include "app/falscheeingaben.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "platform/fenster.h"
#include "programmfixture.h"
#include "storage/fallbestand.h"

namespace soldara::test {

class Austauschtest : public Programmtest {
protected:
    void faelleanlegen(int anzahl) {
        for (int fall = 1; fall <= anzahl; ++fall) {
            fallerfassen(fall, [fall](int monat) {
                Fallkopf[2] = 5;
                Fallkopf[4] = 10;
                Fallkopf[5] = static_cast<int16_t>(2 + fall);
                Fallkopf[7] = static_cast<int16_t>(monat >= 7 ? 4 : 3);
                Fallkopf[33] = 35;
                if (fall == 2 && monat >= 4) Eingabespalte[1] = 1925000;
            });
        }
        // The last case typed into the spare has none behind it until the program appends one, as
        // leaving the panel does; the case-number field then opens the spare.
        reservesichern();
        fallwaehlen(anzahl + 1);
        ASSERT_EQ(fallanzahl, anzahl + 1);
    }
    // The import page as the clerk leaves it after clicking the file in the file list, choosing the
    // format and typing the first case to write.
    static void importseiteoeffnen(const std::filesystem::path& datei, int format, int ab) {
        hauptdienste.tablettseitezeigen(148);
        Formular& t = tablett();
        t.steuer("SSCommand3").klicken();
        Steuerelement& dateien = t.steuer("File1");
        dateien.pfadsetzen(datei.parent_path().string());
        for (int i = 0; i < static_cast<int>(dateien.listenanzahl()); ++i)
            if (dateien.eintrag(i) == datei.filename().string()) dateien.listenindexsetzen(i);
        dateien.klicken();
        t.steuer("combo", 0).listenindexsetzen(format);
        test::eingeben(t.steuer("tdbnumber", 1), std::to_string(ab).c_str());
    }
};

}  // namespace soldara::test
