/*
 * Holds the storage of the shared working state and returns it to its start values. The folder
 * reset covers case data, tables and controls; the full reset runs it first and then also forgets
 * the user folder and the paths. The start values stand both at the definitions and in the resets,
 * so a changed default must be changed in both places.
 */
#include "common/arbeitsstand.h"

namespace soldara {

std::array<int16_t, 56> Fallkopf{};
Spalte Eingabespalte{};
Spalte Rechenspalte{};
std::array<int32_t, 52> Jahressummenspalte{};

Zeilenmerker steuermerker{};
Zeilenmerker svmerker{};
Zeilenmerker zvkmerker{};
Zeilenmerker sonderzahlungsmerker{};
Zeilenmerker teilzeitmerker{};
Zeilenmerker atzmerker{};
Zeilenmerker leistungsmerker{};

std::array<Festkomma, variantenspalten * variantenzeilen> Variantentabelle{};
// Every row counts as reached at first, so the first clearing covers the whole table.
uint64_t variantenzeilenberuehrt = allevariantenzeilen;
std::array<int32_t, 18> Farbtabelle{};

int arbeitsjahr = 2011;
int arbeitsebene = ebenereal;
int monatsnummer = 1;
int fallnummer = 1;
int fallanzahl = 0;
std::vector<std::string> fallnamen;
std::string benutzerordner = "User001";
int benutzernummer = 1;
std::string datenpfad;
std::string programmpfad;

int seitencode = 0;
int aenderungscode = 0;
bool folgemonate = true;
bool programmaenderung = false;
int zeilenwahl = 0;
int befehlscode = 0;
int schleifenzaehler = 0;

void ordnerarbeitsstandzuruecksetzen() {
    Fallkopf = {};
    Eingabespalte = {};
    Rechenspalte = {};
    Jahressummenspalte = {};
    // A marker array missing from this list would keep the closed folder's values.
    for (Zeilenmerker* m : {&steuermerker, &svmerker, &zvkmerker, &sonderzahlungsmerker, &teilzeitmerker, &atzmerker,
                            &leistungsmerker})
        *m = {};
    Variantentabelle = {};
    Farbtabelle = {};
    arbeitsjahr = 2011;
    arbeitsebene = ebenereal;
    monatsnummer = 1;
    fallnummer = 1;
    fallanzahl = 0;
    fallnamen.clear();
    seitencode = 0;
    aenderungscode = 0;
    folgemonate = true;
    programmaenderung = false;
    zeilenwahl = 0;
    befehlscode = 0;
    schleifenzaehler = 0;
}

void arbeitsstandzuruecksetzen() {
    ordnerarbeitsstandzuruecksetzen();
    benutzerordner = "User001";
    benutzernummer = 1;
    datenpfad.clear();
    programmpfad.clear();
}

}  // namespace soldara
