#include "mainwindow/befehle/befehlsstand.h"

namespace soldara {

int tastenstatus = 0;
bool tastensperre = false;
int tastenbuchstabe = 0;
std::array<int, 4> tastenziffern{};
int tastenzahl = 0;
int betragszeile = 0;
int fensterkennung = 0;
int uebersichtsfall = 0;
int strukturfall = 0;
std::string monatneuladen;
int linknummer = 0;
int schaubildnummer = 0;
int arbeitgebersicht = 0;
bool eingabemerker = false;

void befehlsstandzuruecksetzen() {
    tastenstatus = 0;
    tastensperre = false;
    tastenbuchstabe = 0;
    tastenziffern = {};
    tastenzahl = 0;
    betragszeile = 0;
    fensterkennung = 0;
    uebersichtsfall = 0;
    strukturfall = 0;
    monatneuladen.clear();
    linknummer = 0;
    schaubildnummer = 0;
    arbeitgebersicht = 0;
    eingabemerker = false;
}

}  // namespace soldara
