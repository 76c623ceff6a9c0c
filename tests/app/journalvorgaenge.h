#pragma once
// Six cases and the three kinds of operation whose journals a start may find: a case deleted (the
// move of the record journal), a month saved alone (its undo form) and all cases computed anew (the
// whole-file journal), each run through the program as the clerk runs it.

#include <filesystem>
#include <string>

#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "programmfixture.h"
#include "storage/ersetzungsjournal.h"
#include "storage/satzjournal.h"
#include "testhilfe/grosserweg.h"

namespace soldara::test {

enum class Art { umzug, monat, ersetzung };

struct Vorgang {
    const char* name;
    Art art;
};
inline constexpr Vorgang vorgaenge[] = {{"Löschen (Verschieben)", Art::umzug}, {"Monat allein gespeichert", Art::monat},
                                        {"Alle Fälle neu berechnet", Art::ersetzung}};

inline std::string journaldatei(Art art) { return art == Art::ersetzung ? journalname : satzjournalname; }

class Journalvorgaenge : public Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        for (int fall = 1; fall <= 6; ++fall)
            fallerfassen(fall, [](int monat) {
                if (monat == 1) optionwaehlen(4, 12);
            });
    }
    void TearDown() override {
        ersetzungsunterbrechung = nullptr;
        dateiaufrufpruefung = nullptr;
        Programmtest::TearDown();
    }

    // The clerk's entry: an amount typed into month `monat` of case `fall`, saved alone; each one
    // another amount, so that each changes the month.
    void eingeben(int fall, int monat) {
        fallwaehlen(fall);
        formular("form1").steuer("mon", monat - 1).klicken();
        if (folgemonate) formular("form1").steuer("men", 20).klicken();
        blattfeldeingeben(9, std::to_string(betrag++) + ",55");
    }
    int betrag = 1111;
    // Six cases are few: the deletion is taken through the move, the road of large folders.
    const Grosserweg grosserweg;

    // The operation of `art` as the clerk starts it: case 3 of 6 deleted from the case list, case
    // 3's May typed and saved, every case computed anew after a rate typed.
    void ausfuehren(Art art) {
        if (art == Art::ersetzung) {
            Formular& kv = kvsatzneutippen();
            dialogskript().antworten(Antwort::ok, "Neuberechnen");
            kv.steuer("SSCommand5").klicken();
        } else if (art == Art::umzug) {
            fallwaehlen(6);
            hauptdienste.tablettseitezeigen(150);
            tablett().steuer("ssScroll1").wertsetzen(3);
            dialogskript().antworten(Antwort::ja, "Personalfall 3");
            tablett().steuer("SSCommand5").klicken();
        } else {
            eingeben(3, 5);
        }
    }
};

}  // namespace soldara::test
