#include "storage/jahresvorgaben.h"

#include <algorithm>
#include <limits>

#include "calc/dienste.h"
#include "calc/jahresvorgabewerte.h"
#include "calc/jahreswerte.h"
#include "calc/regelvorgaben.h"
#include "calc/parameterdateien.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/farbvorgaben.h"
#include "storage/speicherdienste.h"

namespace soldara {

Jahresvorgaben jahresvorgabenpuffer;
Satzdatei jahresvorgabendatei;

void jahresvorgabenzuruecksetzen() {
    jahresvorgabendatei.schliessen();
    jahresvorgabenpuffer = {};
}

namespace {

constexpr int erstesjahr = 2008;
constexpr int letztesjahr = 2012;
constexpr int kvkassenimsatz = 35;  // fund 35 is entered per case and not stored

size_t satznummer(int jahr) { return static_cast<size_t>(jahr - jahresvorgabenersterjahr); }

int16_t auf16bit(int64_t wert) {
    if (wert > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (wert < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(wert);
}

// Ceilings are held as single precision in memory and as fixed point on disk.
float grenzelesen(int paar, int seite) {
    return static_cast<float>(jahresvorgabenpuffer.grenzpaare[2 * paar + seite].alsdouble());
}
void grenzeschreiben(int paar, int seite, double cent) {
    jahresvorgabenpuffer.grenzpaare[2 * paar + seite] = Festkomma::ausdouble(cent);
}

void pufferuebernehmen() {
    const auto& p = jahresvorgabenpuffer;
    for (int art = 0; art < 4; ++art)
        for (int monat = 0; monat < 12; ++monat)
            for (int kasse = 0; kasse < kvkassenimsatz; ++kasse)
                kvsatztabelle[art][monat][kasse] = Festkomma::ausganzzahl(p.kvsaetze[kvsatzindex(art, monat, kasse)]);
    eingabekassesetzen(arbeitsjahr);
    pvhalbsatz = p.halbsaetze[0];
    rvhalbsatz = p.halbsaetze[1];
    avhalbsatz = p.halbsaetze[2];
    for (int seite = 0; seite < 2; ++seite) {
        kvbemessungsgrenze[seite] = grenzelesen(grenzpaarkv, seite);
        pvbemessungsgrenze[seite] = grenzelesen(grenzpaarpv, seite);
        rvbemessungsgrenze[seite] = grenzelesen(grenzpaarrv, seite);
        avbemessungsgrenze[seite] = grenzelesen(grenzpaarav, seite);
        geringfuegigkeitsgrenze[seite] = grenzelesen(grenzpaargeringfuegig, seite);
        umlagebemessungsgrenzen[seite] =
            static_cast<int32_t>(rundengerade(p.grenzpaare[2 * grenzpaaratv + seite]));
    }
    for (int i = 0; i < 8; ++i) zusatzumlagegrenzen[i] = p.atvjahreswerte[i];
    zvkeigenwerte.vorgabewerte = p.zvkvorgabewerte;
    zvkeigenwerte.svevnichterfuellt = p.zvksvevnichterfuellt;
    zvkeigenwerte.sanierungsgeldsatz = p.zvksanierungsgeldsatz;
    zvkeigenwerte.pauschalierungsbetrag = p.zvkpauschalierungsbetrag;
    // An extra rate above 1 % cannot be meant; such values come from damaged or foreign records.
    kvzusatzsatz = p.kvzusatzsatz > 1.0f ? 0.9f : p.kvzusatzsatz;
    pvzusatzsatz = p.pvzusatzsatz > 1.0f ? 0.25f : p.pvzusatzsatz;
    for (int seite = 0; seite < 2; ++seite)
        for (int code = 0; code < 38; ++code)
            dienstverhaeltnisprozente[seite][code] = p.dienstverhaeltnisprozente[seite * 38 + code];
    // Lines 19 and 20 of the allowance tables keep their working values.
    for (int zeile = 0; zeile <= 18; ++zeile)
        for (int assistent = 0; assistent < 2; ++assistent) {
            zuschlagsvorgaben[zeile][assistent] = p.zuschlagsvorgaben[assistent + 2 * zeile];
            zuschlagsvorgabeflags[zeile][assistent] = p.zuschlagsvorgabeflags[assistent + 2 * zeile];
        }
    beamtenmultiplikator = p.beamtenmultiplikator;
    beamtenmultiplikatorab = auf16bit(rundengerade(p.beamtenmultiplikatorab));
    angestelltenmultiplikator = p.angestelltenmultiplikator;
    angestelltenmultiplikatorab = auf16bit(rundengerade(p.angestelltenmultiplikatorab));
    atzaufstockungangestellte = p.atzaufstockungangestellte + 70;
    atzaufstockungbeamte = p.atzaufstockungbeamte + 70;
    insolvenzumlagesatz = Festkomma::ausganzzahl(p.versorgungssaetze[18]);
    for (int i = 0; i < 18; ++i) Farbtabelle[i] = p.farbtabelle[i];
    kindergeldsummen = p.kindergeldsummen;
    kindergeldtabelle = {};
    for (int n = 0; n < 6; ++n) kindergeldtabelle[n + 1] = p.kindergeldsummen[n];
    for (int i = 0; i < 18; ++i) versorgungssaetze[i] = p.versorgungssaetze[i];
    versorgungssaetze[18] = versorgungssaetze[3];
    for (int g = 0; g < arbeitszeitgruppen; ++g)
        for (int l = 0; l < arbeitszeitlaender; ++l) wochenarbeitszeit[g][l] = p.wochenarbeitszeit[g * 19 + l];
    sachbezugsregeln = p.sachbezugsregeln;
    einbehaltsregeln = p.einbehaltsregeln;
}

void pufferfuellen() {
    auto& p = jahresvorgabenpuffer;
    for (int art = 0; art < 4; ++art)
        for (int monat = 0; monat < 12; ++monat)
            for (int kasse = 0; kasse < kvkassenimsatz; ++kasse)
                p.kvsaetze[kvsatzindex(art, monat, kasse)] = auf16bit(rundengerade(kvsatztabelle[art][monat][kasse]));
    p.halbsaetze = {pvhalbsatz, rvhalbsatz, avhalbsatz};
    for (int seite = 0; seite < 2; ++seite) {
        grenzeschreiben(grenzpaarkv, seite, kvbemessungsgrenze[seite]);
        grenzeschreiben(grenzpaarpv, seite, pvbemessungsgrenze[seite]);
        grenzeschreiben(grenzpaarrv, seite, rvbemessungsgrenze[seite]);
        grenzeschreiben(grenzpaarav, seite, avbemessungsgrenze[seite]);
        grenzeschreiben(grenzpaaratv, seite, umlagebemessungsgrenzen[seite]);
        grenzeschreiben(grenzpaargeringfuegig, seite, geringfuegigkeitsgrenze[seite]);
    }
    for (int i = 0; i < 8; ++i) p.atvjahreswerte[i] = zusatzumlagegrenzen[i];
    // The yearly default levy and reference rate go back as loaded (or as the factory set them), so
    // that a saved record keeps them instead of zeros.
    p.zvkvorgabewerte = zvkeigenwerte.vorgabewerte;
    p.zvksvevnichterfuellt = auf16bit(svevnichterfuellt);
    p.zvksanierungsgeldsatz = sanierungsgeldsatz;
    p.zvkpauschalierungsbetrag = pauschalierungsbetrag;
    p.kvzusatzsatz = kvzusatzsatz;
    p.pvzusatzsatz = pvzusatzsatz;
    for (int seite = 0; seite < 2; ++seite)
        for (int code = 0; code < 38; ++code)
            p.dienstverhaeltnisprozente[seite * 38 + code] = dienstverhaeltnisprozente[seite][code];
    for (int zeile = 0; zeile <= 20; ++zeile)
        for (int assistent = 0; assistent < 2; ++assistent) {
            p.zuschlagsvorgaben[assistent + 2 * zeile] = zuschlagsvorgaben[zeile][assistent];
            p.zuschlagsvorgabeflags[assistent + 2 * zeile] = zuschlagsvorgabeflags[zeile][assistent];
        }
    p.beamtenmultiplikator = beamtenmultiplikator;
    p.beamtenmultiplikatorab = Festkomma::ausganzzahl(beamtenmultiplikatorab);
    p.angestelltenmultiplikator = angestelltenmultiplikator;
    p.angestelltenmultiplikatorab = Festkomma::ausganzzahl(angestelltenmultiplikatorab);
    // A top-up below 70 % cannot be stored as the offset; the stored value stays as it was.
    if (atzaufstockungangestellte > 69) p.atzaufstockungangestellte = atzaufstockungangestellte - 70;
    if (atzaufstockungbeamte > 69) p.atzaufstockungbeamte = atzaufstockungbeamte - 70;
    for (int i = 0; i < 18; ++i) p.farbtabelle[i] = Farbtabelle[i];
    p.kindergeldsummen = kindergeldsummen;
    for (int i = 0; i < 18; ++i) p.versorgungssaetze[i] = versorgungssaetze[i];
    p.versorgungssaetze[18] = auf16bit(rundengerade(insolvenzumlagesatz));
    for (int g = 0; g < arbeitszeitgruppen; ++g)
        for (int l = 0; l < arbeitszeitlaender; ++l) p.wochenarbeitszeit[g * 19 + l] = wochenarbeitszeit[g][l];
    p.sachbezugsregeln = sachbezugsregeln;
    p.einbehaltsregeln = einbehaltsregeln;
}

// Insolvency levy in thousandths of a percent: 0.10 % until 2009, 0.41 % in 2010, none in 2011,
// 0.04 % in 2012.
int16_t insolvenzumlagevorgabe(int jahr) {
    if (jahr < 2010) return 100;
    if (jahr == 2010) return 410;
    if (jahr == 2011) return 0;
    return 40;
}

// The value groups of one year from the factory, in the working parameters and the buffer.
void jahresvorgabenvorgeben(int jahr) {
    arbeitsjahr = jahr;
    // The fields carried along unchanged start empty: a new record takes nothing of another year's or
    // another folder's record that the buffer held before.
    jahresvorgabenpuffer = Jahresvorgaben{};
    svrechengroessensetzen();
    beamtenmultiplikator = angestelltenmultiplikator = Festkomma::ausganzzahl(1);
    beamtenmultiplikatorab = angestelltenmultiplikatorab = 0;
    jahresvorgabenpuffer.mitgefuehrtwert = 0;
    jahresvorgabenpuffer.mitgefuehrtschalter = -1;
    kvsaetzesetzen(jahr);
    Farbtabelle = farbvorgabe(jahr);
    dienstverhaeltnisprozentesetzen();
    zuschlagsvorgabeneinssetzen();
    zuschlagsvorgabenzweisetzen();
    atvjahreswertesetzen();
    kindergeldsetzen();
    atzaufstockungangestellte = atzaufstockungbeamte = 83;
    sachbezugregelnvorgeben();
    einbehaltregelnvorgeben();
    wochenarbeitszeitvorgeben();
    versorgungssaetzesetzen();
    insolvenzumlagesatz = Festkomma::ausganzzahl(insolvenzumlagevorgabe(jahr));
}

Jahresvorgaben jahresvorgabenlesen(size_t nummer) {
    std::array<std::byte, jahresvorgabenlaenge> daten{};
    jahresvorgabendatei.lesen(nummer, daten);
    return jahresvorgabendekodieren(daten);
}

void jahresvorgabendateioeffnen() {
    parameterdateioeffnen(jahresvorgabendatei, benutzerdatei("soldara11.vee"), jahresvorgabenlaenge);
}

}  // namespace

void jahresvorgabenspeichern() {
    if (!jahresvorgabendatei.offen()) jahresvorgabendateioeffnen();
    pufferfuellen();
    jahresvorgabendatei.schreiben(satznummer(arbeitsjahr), jahresvorgabenkodieren(jahresvorgabenpuffer));
}

void jahresvorgabenerstellen() {
    const int gemerkt = arbeitsjahr;
    if (!jahresvorgabendatei.offen()) jahresvorgabendateioeffnen();
    for (int jahr = erstesjahr; jahr <= letztesjahr; ++jahr) {
        jahresvorgabenvorgeben(jahr);
        jahresvorgabenspeichern();
    }
    Fallkopf[21] = 0;
    if (sonderzahlungsdatei.offen() && jahressonderzahlungsdatei.offen()) sonderzahlungsdateienergaenzen();
    arbeitsjahr = (gemerkt >= erstesjahr && gemerkt <= letztesjahr) ? gemerkt : 2011;
}

void jahresvorgabenladen() {
    jahresvorgabendateioeffnen();
    if (jahresvorgabendatei.satzanzahl() == 0) jahresvorgabenerstellen();
    // A year whose record is missing or was never written gets its factory values before it is read,
    // so a rate or ceiling never comes back as zero. Other years' records are not touched.
    const int gemerkt = arbeitsjahr;
    for (int jahr = erstesjahr; jahr <= letztesjahr; ++jahr) {
        const size_t nummer = satznummer(jahr);
        if (nummer <= jahresvorgabendatei.satzanzahl() && !nullsatz(jahresvorgabendatei.lesen(nummer))) continue;
        jahresvorgabenvorgeben(jahr);
        jahresvorgabenspeichern();
        parameterdateiergaenzt(jahresvorgabendatei);
    }
    arbeitsjahr = gemerkt;
    jahresvorgabenpuffer = jahresvorgabenlesen(satznummer(arbeitsjahr));
    pufferuebernehmen();
    // Records written while no preset reached them hold an all-black table; no user chooses black
    // for every area, so the year's preset stands in (it is stored with the record's next write).
    if (std::all_of(Farbtabelle.begin(), Farbtabelle.end(), [](int32_t f) { return f == 0; }))
        Farbtabelle = farbvorgabe(arbeitsjahr);
    parameterdateischaedenmelden();
}

// Case storage calls the yearly parameters and the parameter files directly (same library); only
// the calculation needs hooks.
void jahresvorgabendiensteanmelden() {
    rechendienste.atvkassenladen = atvkassenladen;
}

}  // namespace soldara
