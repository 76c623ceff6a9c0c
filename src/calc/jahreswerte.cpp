/*
 * Holds the working parameters of the loaded year as plain globals and puts them back to empty
 * values in one call. The writers of the yearly presets fill many of them for the current working
 * year, and the calculation reads them from here, so they describe one year at a time.
 */
#include "calc/jahreswerte.h"

namespace soldara {

// Half rates in percent, one side's share: 9.8 for the pension in 2012.
Festkomma pvhalbsatz;
Festkomma rvhalbsatz;
Festkomma avhalbsatz;
// Monthly limits in cents, index 0 West and 1 Ost; a float holds whole cents exactly up to
// 16,777,216.
std::array<float, 2> kvbemessungsgrenze{};
std::array<float, 2> pvbemessungsgrenze{};
std::array<float, 2> rvbemessungsgrenze{};
std::array<float, 2> avbemessungsgrenze{};
std::array<float, 2> geringfuegigkeitsgrenze{};
float kvzusatzsatz = 0;
float pvzusatzsatz = 0;

std::array<int32_t, 8> zusatzumlagegrenzen{};
std::array<int32_t, 2> umlagebemessungsgrenzen{};
Zvkeigenwerte zvkeigenwerte;
Festkomma kirchensteuersatz;

// Indexed by side (0 West, 1 Ost), then pay scheme code.
std::array<std::array<Festkomma, 38>, 2> dienstverhaeltnisprozente{};
Festkomma beamtenmultiplikator;
int16_t beamtenmultiplikatorab = 0;
Festkomma angestelltenmultiplikator;
int16_t angestelltenmultiplikatorab = 0;
int32_t atzaufstockungangestellte = 0;
int32_t atzaufstockungbeamte = 0;
std::array<std::array<int16_t, 2>, 21> zuschlagsvorgaben{};
std::array<std::array<int16_t, 2>, 21> zuschlagsvorgabeflags{};
std::array<std::string, 16> sachbezugsregeln;
std::array<std::string, 51> einbehaltsregeln;

std::array<int16_t, 6> kindergeldsummen{};
// Shifted by one against the sums, so the index is the number of children: 308 euros for two in
// 2008 stand in element 2, and element 0 stays 0.
std::array<int16_t, 8> kindergeldtabelle{};
// Group comes first, Land second, the reverse of the preset table.
std::array<std::array<int16_t, arbeitszeitlaender>, arbeitszeitgruppen> wochenarbeitszeit{};
std::array<int16_t, 19> versorgungssaetze{};

std::array<std::array<int16_t, 7>, 18> kirchensteuerlaender{};
int16_t kirchensteuerschalter = 0;

Sonderzahlungssatz sonderzahlungssatzpuffer;
Jahressonderzahlungssatz jahressonderzahlungspuffer;
Kirchensteuervorgabensatz kirchensteuervorgabenpuffer;
std::array<Atvkassensatz, 40> atvkassentabellen{};

Satzdatei sonderzahlungsdatei;
Satzdatei jahressonderzahlungsdatei;
Satzdatei atvdatei;
Satzdatei kirchensteuerdatei;


// The presets skip a year they have no row for, so after this call its limits stay 0 instead of
// keeping another year's. The four Satzdatei objects are left as they are.
void jahreswertezuruecksetzen() {
    pvhalbsatz = rvhalbsatz = avhalbsatz = Festkomma{};
    kvbemessungsgrenze = pvbemessungsgrenze = rvbemessungsgrenze = avbemessungsgrenze = {};
    geringfuegigkeitsgrenze = {};
    kvzusatzsatz = pvzusatzsatz = 0;
    zusatzumlagegrenzen = {};
    umlagebemessungsgrenzen = {};
    zvkeigenwerte = {};
    kirchensteuersatz = {};
    dienstverhaeltnisprozente = {};
    beamtenmultiplikator = angestelltenmultiplikator = Festkomma{};
    beamtenmultiplikatorab = angestelltenmultiplikatorab = 0;
    atzaufstockungangestellte = atzaufstockungbeamte = 0;
    zuschlagsvorgaben = {};
    zuschlagsvorgabeflags = {};
    sachbezugsregeln = {};
    einbehaltsregeln = {};
    kindergeldsummen = {};
    kindergeldtabelle = {};
    wochenarbeitszeit = {};
    versorgungssaetze = {};
    kirchensteuerlaender = {};
    kirchensteuerschalter = 0;
    sonderzahlungssatzpuffer = {};
    jahressonderzahlungspuffer = {};
    kirchensteuervorgabenpuffer = {};
    atvkassentabellen = {};
}

}  // namespace soldara
