#include "calc/zusatzkassen.h"

#include <algorithm>

#include "calc/jahreswerte.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"

namespace soldara {

namespace {

constexpr int fondszeile = 25;
constexpr int anteilzeile = 41;
constexpr int hamburgfonds = 35;  // the 1.25 % contribution of the Hamburg scheme
constexpr int code403 = 403;

// A fund-table rate in hundredths of a percent as a fixed-point percentage.
Festkomma prozent(int hundertstel) { return Festkomma::ausroh(int64_t{hundertstel} * 100); }

int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }
int16_t& fkref(int element) { return Fallkopf[static_cast<size_t>(element)]; }

// The employees' capital share in the East follows the dates of the agreements of 2006 and 2007.
void ostregelnanwenden(const Atvkassensatz& satz) {
    if (ostschalter != 1) return;
    const int schema = fk(4);
    const int gruppe = fk(5);
    if (schema == 15 && gruppe >= 4 && gruppe <= 7) {
        arbeitnehmerumlagesatz = {};
        const bool vierprozent = arbeitsjahr > 2007 || (arbeitsjahr == 2007 && fk(20) >= 6);
        if (arbeitsjahr >= 2006) kapitalbeitragssatzarbeitnehmer = Festkomma::ausganzzahl(vierprozent ? 4 : 3);
    } else if (schema == 12 || schema == 13 || schema == 30 || schema == 31) {
        if (satz.kapitalanteilan < 1) {
            arbeitnehmerumlagesatz += Festkomma::ausroh(3000);
        } else {
            kapitalbeitragssatzarbeitnehmer = prozent(satz.kapitalanteilan + 30);
            arbeitnehmerumlagesatz = {};
        }
    }
}

// The share of a fund of the tables: the employee's part of the levy and of the capital
// contribution, both, as the box of row 41 shows it.
int16_t tabellenanteil() {
    return static_cast<int16_t>(rundengerade((arbeitnehmerumlagesatz + kapitalbeitragssatzarbeitnehmer) * 100));
}
// The share of an own fund: what of the levy the employer does not bear.
int16_t eigenanteil() {
    return static_cast<int16_t>(std::min<int64_t>(400, rundengerade((umlagesatz - arbeitgeberumlagesatz) * 100)));
}

// Row 41's share for a typed rate (millionths of a percent) of the fund loaded: what the rate
// exceeds the employer's part of the levy by, and the employee's own contribution beside the levy
// (the capital-funded contribution of the East funds), which the levy rate does not touch.
int16_t getippteranteil(int64_t millionstel) {
    const int64_t differenz =
        millionstel - arbeitgeberumlagesatz.roh() * 100 + kapitalbeitragssatzarbeitnehmer.roh() * 100;
    int64_t anteil = differenz / 10000;
    int64_t anteilrest = differenz % 10000;
    if (anteilrest < 0) anteilrest = -anteilrest;
    if (anteilrest > 5000 || (anteilrest == 5000 && anteil % 2 != 0)) anteil += differenz < 0 ? -1 : 1;
    return static_cast<int16_t>(anteil < 0 || anteil > 400 ? 0 : anteil);
}

}  // namespace

void kassensaetzeladen(int fonds) {
    if (fonds < atverstekasse || fonds > atvletztekasse) return;
    const Atvkassensatz& satz = atvkassentabellen[static_cast<size_t>(fonds)];
    besteuerungsmodell = satz.besteuerungsart;
    pauschalierungsbetrag = satz.pauschalgrenze;
    freibetragsmodell = satz.steuermodell;
    svevnichterfuellt = satz.svevmerker;
    umlagesatz = prozent(satz.umlagesatz);
    arbeitnehmerumlagesatz = prozent(satz.umlageanteilan);
    arbeitgeberumlagesatz = umlagesatz - arbeitnehmerumlagesatz;
    sanierungsgeldsatz = prozent(satz.sanierungsgeld);
    kapitalbeitragssatz = prozent(satz.kapitalbeitrag);
    kapitalbeitragssatzarbeitnehmer = prozent(satz.kapitalanteilan);
    ostregelnanwenden(satz);

    fkref(fondszeile) = static_cast<int16_t>(fonds);
    // A rate the clerk typed for this fund stays with the share it gives, until the clerk chooses a
    // fund or types another rate. The share is taken from the typed rate again: a pay scheme chosen
    // since has put its mark into row 41, which must not stand as a share of 0,01 %.
    if (getipptekasse == fonds && Eingabespalte[fondszeile] > 0) {
        int16_t& code = fkref(anteilzeile);
        if (code >= 1 && code <= 400) code = getippteranteil(int64_t{Eingabespalte[fondszeile]} * 10000);
        return;
    }
    getipptekasse = 0;
    Eingabespalte[fondszeile] = satz.umlagesatz;

    // Row 41 holds the employee's share in hundredths of a percent; 401 to 403 are entries by hand.
    const int16_t anteil = tabellenanteil();
    int16_t& code = fkref(anteilzeile);
    if (code == 0) {
        if (zeilenwahl == fondszeile) code = anteil;
        else Rechenspalte[anteilzeile] = 0;
        if (anteil > 0 && fonds < atvletztekasse) code = anteil;
    } else if (code >= 1 && code <= 400) {
        code = anteil;
    }
    if (fonds == hamburgfonds) code = code403;
}

void kassensatzgetippt(int64_t millionstel, int32_t bisher) {
    const int fonds = fk(fondszeile);
    if (fonds < atverstekasse || fonds > atvletztekasse) return;
    // The rate as line 25 stores it, hundredths of a percent, half to even.
    int64_t hundertstel = millionstel / 10000;
    const int64_t rest = millionstel % 10000;
    if (rest > 5000 || (rest == 5000 && hundertstel % 2 != 0)) ++hundertstel;
    // The rate the cell shows: nothing changes, for any fund.
    if (hundertstel == bisher) return;
    // An emptied cell or 0 is the way back from a rate typed by hand: the fund's own rate of the
    // month with its share, as choosing the fund anew would give it.
    if (hundertstel <= 0) {
        getipptekasse = 0;
        kassensaetzeladen(fonds);
        return;
    }
    getipptekasse = hundertstel == atvkassentabellen[static_cast<size_t>(fonds)].umlagesatz ? 0 : static_cast<int16_t>(fonds);
    // A share entered by hand stays.
    int16_t& code = fkref(anteilzeile);
    if (code < 0 || code > 400) return;
    code = getippteranteil(millionstel);
}

void zusatzkasseabgleichen() {
    const int schema = fk(4);
    if (schema == 27) Rechenspalte[fondszeile] = 0;
    if (fk(fondszeile) >= atverstekasse) return;
    const Festkomma satz25 = Festkomma::ausganzzahl(Rechenspalte[fondszeile]) / 100;
    if (schema <= 7) {
        fkref(anteilzeile) = 0;
        umlagesatz = satz25;
        return;
    }
    if (Rechenspalte[fondszeile] <= 0) {
        umlagesatz = arbeitnehmerumlagesatz = arbeitgeberumlagesatz = {};
        fkref(anteilzeile) = 0;
        return;
    }
    const Zvkeigenwerte& eigen = zvkeigenwerte;
    besteuerungsmodell = eigen.besteuerungsmodell;
    freibetragsmodell = eigen.freibetragsmodell;
    svevnichterfuellt = eigen.svevnichterfuellt;
    sanierungsgeldsatz = eigen.sanierungsgeldsatz;
    pauschalierungsbetrag = eigen.pauschalierungsbetrag;
    arbeitnehmerumlagesatz = eigen.vorgabewerte[zvkvorgabebezugssatz];
    umlagesatz = satz25;
    Eingabespalte[fondszeile] = Rechenspalte[fondszeile];
    // The employer bears the reference share and half of what the levy exceeds it by.
    const Festkomma an = arbeitnehmerumlagesatz;
    arbeitgeberumlagesatz = (an.roh() > 0 && an < umlagesatz) ? an + (umlagesatz - an) / 2 : umlagesatz;
    kapitalbeitragssatz = kapitalbeitragssatzarbeitnehmer = {};
    fkref(anteilzeile) = eigenanteil();
}

int16_t arbeitnehmeranteilcode() {
    const int fonds = fk(fondszeile);
    if (fonds < atverstekasse) return fk(4) <= 7 || Rechenspalte[fondszeile] <= 0 ? 0 : eigenanteil();
    if (fonds > atvletztekasse) return 0;
    if (getipptekasse == fonds && Eingabespalte[fondszeile] > 0)
        return getippteranteil(int64_t{Eingabespalte[fondszeile]} * 10000);
    return tabellenanteil();
}

void zusatzkasseladen() {
    if (fk(fondszeile) < atverstekasse) zusatzkasseabgleichen();
    else kassensaetzeladen(fk(fondszeile));
}

}  // namespace soldara
