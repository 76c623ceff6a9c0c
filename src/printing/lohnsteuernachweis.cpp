#include "printing/lohnsteuernachweis.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/aufstockung.h"
#include "common/satzkodierung.h"
#include "mainwindow/hauptdienste.h"
#include "platform/drucker.h"
#include "printing/druckrahmen.h"
#include "printing/nachweisrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

constexpr const char* nachweisname = "Lohnsteuernachweis";

// Shares of a church-tax amount c by denomination code (sheet row 28): ev., rk., ak.
std::array<std::optional<int64_t>, 3> kirchenanteile(int code, int64_t c) {
    const int64_t h = c / 2;  // toward zero, whole cents
    switch (code) {
        case 0: return {c, 0, 0};
        case 1: return {0, c, 0};
        case 2: return {0, 0, c};
        case 3: return {h, c - h, 0};
        case 4: return {h, 0, c - h};
        case 5: return {0, h, c - h};
        case 6: return {0, 0, 0};
        default: return {};
    }
}

// Last column of each amount, its head and the column of "EURO" (8 pt).
struct Lohnsteuerspalte {
    int letzte;
    const char* kopf;
    int kopfspalte, euro;
};
constexpr Lohnsteuerspalte spalten[11] = {
    {29, "Lohnstr.", 22, 24},   {41, "Sol.Zus.", 34, 36},   {53, "ev.KStr.", 46, 48},   {65, "rk.KStr.", 58, 60},
    {77, "ak KStr.", 70, 72},   {91, "Lohnstr.", 84, 86},   {103, "Sol.Zus.", 96, 98},  {115, "ev.KStr.", 108, 110},
    {127, "rk.KStr.", 120, 122}, {139, "ak KStr.", 132, 134}, {157, "Kindergeld", 148, 152}};

constexpr std::array<const char*, 12> monatstexte = {"Januar ", "Februar ", "März ",     "April ",   "Mai ",      "Juni ",
                                                     "Juli ",   "August ",  "September ", "Oktober ", "November ", "Dezember "};

// The rule as wide as a landscape page holds at 8 pt (167 columns), past the last amount.
void regel(Drucker& d) { zeiledrucken(d, 1, std::string(166, '_')); }

// The lines a case name takes in the narrow face when each may be `breite` twips wide: as many
// as the whole name needs, each cut after a word or hyphen where one ends in it.
std::vector<std::string> namenszeilen(Drucker& d, std::string_view name, int32_t breite) {
    std::vector<std::string> zeilen;
    std::string rest = trimmen(name);
    while (!rest.empty()) {
        const size_t alle = zeichenanzahl(rest);
        size_t n = alle;
        while (n > 1 && d.textbreite(zeichenanfang(rest, n)) > breite) --n;
        std::string teil = zeichenanfang(rest, n);
        if (n < alle) {
            const size_t grenze = teil.find_last_of(" -./");
            if (grenze != std::string::npos && grenze > 0) teil.resize(grenze + 1);
        }
        rest = trimmen(std::string_view(rest).substr(teil.size()));
        zeilen.push_back(trimmen(teil));
    }
    return zeilen;
}

// A case's line of the month statement: its name before the first amount, in the narrow face,
// which holds half again as many letters as the table's face; what of a long name does not fit
// there goes on in the lines below, so that the whole name stands on the statement and none of
// it runs into an amount.
void fallzeiledrucken(Drucker& d, const Lohnsteuerzeile& z) {
    int erste = spalten[0].kopfspalte;
    if (z.betraege[0]) erste = std::min(erste, spalten[0].letzte + 1 - static_cast<int>(nachweisbetrag(*z.betraege[0]).size()));
    const Schrift tabelle = d.schrift();
    // A blank column before the amount; the room is counted in the table face's columns.
    const int32_t breite = std::max(1, erste - 2) * d.spaltenbreite();
    schriftsetzen("Arial narrow", tabelle.groesse, tabelle.fett);
    const std::vector<std::string> zeilen = namenszeilen(d, z.text, breite);
    schriftsetzen(tabelle.name, tabelle.groesse, tabelle.fett);
    for (size_t k = 0; k < std::max<size_t>(zeilen.size(), 1); ++k) {
        if (k < zeilen.size()) {
            spaltesetzen(d, 1);
            schriftsetzen("Arial narrow", tabelle.groesse, tabelle.fett);
            d.drucken(zeilen[k]);
            schriftsetzen(tabelle.name, tabelle.groesse, tabelle.fett);
        }
        if (k == 0)
            for (size_t i = 0; i < 11; ++i)
                if (z.betraege[i]) betragbisspalte(d, spalten[i].letzte, *z.betraege[i]);
        d.zeilenende();
    }
}

void summenzeile(Drucker& d, std::string_view label, int64_t an, int64_t ag) {
    textanspalte(d, 1, label);
    betragbisspalte(d, 44, an);
    betragbisspalte(d, 68, ag);
    betragbisspalte(d, 98, an + ag);
    d.zeilenende();
}

}  // namespace

int64_t Lohnsteuernachweis::arbeitnehmerseite() const {
    return summen[0] - summen[10] + summen[1] + summen[2] + summen[3] + summen[4];
}
int64_t Lohnsteuernachweis::arbeitgeberseite() const {
    return summen[5] + summen[6] + summen[7] + summen[8] + summen[9];
}

Lohnsteuerzeile lohnsteuerbetraege(const Monatssatz& s) {
    Lohnsteuerzeile z;
    const int bekenntnis = kopffeld(s, 28);
    // The uniform 2 % flat tax of a marginal job (row 33 options 53 and 54) is remitted with the
    // contributions to the mini-job office (§ 40a Abs. 6 EStG), on its statement; counted here
    // too it would be paid twice. Where the mini-job office does not collect the case, this
    // statement keeps it, so that a tax the month charges is remitted somewhere.
    const int steuerart = kopffeld(s, 33);
    const bool beiminijobstelle = anminijobstelle(s);
    const bool einheitlichan = beiminijobstelle && steuerart == 54;
    z.betraege[0] = einheitlichan ? 0 : -zeilenbetrag(s, 33);
    z.betraege[1] = -zeilenbetrag(s, 35);
    const auto an = kirchenanteile(bekenntnis, -zeilenbetrag(s, 36));
    for (size_t i = 0; i < 3; ++i) z.betraege[2 + i] = an[i];
    // The employer's flat taxes: that of the supplementary-pension levy (line 32, its surcharge and
    // church tax) and those of the special rows (employer shares 4 to 6, taxed at 15, 20 or 25 %),
    // all remitted with the wage tax.
    // Element 4 sums the uniform 2 % with the § 40 EStG flat taxes (§ 40 Abs. 3 EStG: owed by the
    // employer); only the 2 % leaves for the mini-job office.
    z.betraege[5] = zeilenbetrag(s, 32) + (beiminijobstelle ? paragraph40pauschsteuer(s) : agbetrag(s, 4));
    z.betraege[6] = agbetrag(s, 23) + agbetrag(s, 5);
    const auto ag = kirchenanteile(bekenntnis, zeilenbetrag(s, 6) + agbetrag(s, 6));
    for (size_t i = 0; i < 3; ++i) z.betraege[7 + i] = ag[i];
    // Options 8 to 10 hold the part-time-retirement top-up, not child benefit; every other option
    // of row 34, the child benefit composed child by child (11) included, is child benefit.
    const int option = kopffeld(s, 34);
    z.betraege[10] = aufstockungsoption(option) ? 0 : zeilenbetrag(s, 34);
    return z;
}

namespace {

void hinzufuegen(Lohnsteuernachweis& n, Lohnsteuerzeile z) {
    for (size_t i = 0; i < 11; ++i)
        if (z.betraege[i]) n.summen[i] += *z.betraege[i];
    n.zeilen.push_back(std::move(z));
}

}  // namespace

Lohnsteuernachweis lohnsteuernachweismonat(int monat) {
    Lohnsteuernachweis n;
    n.monat = monat;
    const std::vector<Monatssatz> saetze = monatssaetzelesen(monat);
    std::vector<Stammsatz> stamm;
    for (size_t k = 0; k < saetze.size(); ++k) {
        Lohnsteuerzeile z = lohnsteuerbetraege(saetze[k]);
        // A case with nothing paid and nothing withheld owes nothing; one without a payout but with
        // tax withheld (a payout of 0 after deductions) is listed, or its tax would go unremitted.
        bool etwas = zeilenbetrag(saetze[k], 45) != 0;
        for (const auto& b : z.betraege) etwas = etwas || (b && *b != 0);
        if (!etwas) continue;
        if (stamm.empty()) stamm = stammsaetzelesen();
        z.text = trimmen(stamm[k].fallname);
        hinzufuegen(n, std::move(z));
    }
    return n;
}

Lohnsteuernachweis lohnsteuernachweisjahr(int fall) {
    Lohnsteuernachweis n;
    n.name = fallnameliste(fall);
    for (int monat = 1; monat <= 12; ++monat) {
        Lohnsteuerzeile z = lohnsteuerbetraege(fallmonatlesen(fall, monat));
        z.text = std::string(monatstexte[static_cast<size_t>(monat - 1)]) + " " + std::to_string(arbeitsjahr) + " ";
        hinzufuegen(n, std::move(z));
    }
    return n;
}

void lohnsteuernachweisausgeben(const Lohnsteuernachweis& n) {
    Drucker& d = drucker();
    querformatbeginnen(12, true);
    // The letter date prints as stored: a blank field stays blank.
    textanspalte(d, 1, briefkopf[0]);
    zeiledrucken(d, 90, briefkopf[2]);
    zeiledrucken(d, 1, briefkopf[1]);
    for (int i = 0; i < 3; ++i) d.zeilenende();

    d.schriftgroessesetzen(14);
    if (n.monat > 0)
        zeiledrucken(d, 1, "L O H N S T E U E R   -   N A C H W E I S    für den Monat   " + std::string(gesperrtermonat(n.monat)) +
                               "   " + std::to_string(arbeitsjahr));
    else
        zeiledrucken(d, 1, "L O H N S T E U E R   -   N A C H W E I S    " + std::to_string(arbeitsjahr) + "   für   " + n.name);
    d.schriftgroessesetzen(8);
    d.zeilenende();
    d.fettsetzen(false);
    regel(d);
    d.schriftgroessesetzen(14);
    d.zeilenende();
    textanspalte(d, 13, "Von den AN einbehaltene Steuern");
    textanspalte(d, 48, "Pauschalsteuern des AG");
    zeiledrucken(d, 85, "Ki-Geld");
    d.schriftgroessesetzen(8);
    d.zeilenende();
    textanspalte(d, 1, n.monat > 0 ? "N A M E" : "M O N A T");
    for (const auto& s : spalten) textanspalte(d, s.kopfspalte, s.kopf);
    d.zeilenende();
    for (const auto& s : spalten) textanspalte(d, s.euro, "EURO");
    d.zeilenende();
    regel(d);
    d.zeilenende();

    for (const Lohnsteuerzeile& z : n.zeilen) {
        if (n.monat > 0) {
            fallzeiledrucken(d, z);
            continue;
        }
        textanspalte(d, 1, z.text);
        for (size_t i = 0; i < 11; ++i)
            if (z.betraege[i]) betragbisspalte(d, spalten[i].letzte, *z.betraege[i]);
        d.zeilenende();
    }

    regel(d);
    d.zeilenende();
    d.fettsetzen(true);
    textanspalte(d, 1, "Summe");
    for (size_t i = 0; i < 11; ++i) betragbisspalte(d, spalten[i].letzte, n.summen[i]);
    d.zeilenende();
    d.zeilenende();
    regel(d);
    d.zeilenende();
    textanspalte(d, 1, "Zusammenstellung:");
    textanspalte(d, 31, "Steuerabzugsbeträge");
    textanspalte(d, 60, "AG-Pauschalsteuer");
    zeiledrucken(d, 90, "Quersumme");
    textanspalte(d, 39, "EURO");
    textanspalte(d, 63, "EURO");
    zeiledrucken(d, 93, "EURO");
    regel(d);
    d.fettsetzen(false);

    const auto& t = n.summen;
    summenzeile(d, "Lohnsteuer", t[0], t[5]);
    summenzeile(d, "./. Kindergeld", -t[10], 0);
    summenzeile(d, "= Zwischensumme", t[0] - t[10], t[5]);
    summenzeile(d, "+ Solidaritätszuschlag", t[1], t[6]);
    summenzeile(d, "+ Evang. Kirchensteuer", t[2], t[7]);
    summenzeile(d, "+ Röm.-kath. Kirchensteuer", t[3], t[8]);
    summenzeile(d, "+ Altkath. Kirchensteuer", t[4], t[9]);
    regel(d);
    d.zeilenende();
    summenzeile(d, "= Abzuliefernde Summe", n.arbeitnehmerseite(), n.arbeitgeberseite());
    regel(d);
    d.zeilenende();
}

void lohnsteuernachweismonatdrucken() {
    const std::optional<int> monat = nachweismonat();
    if (!monat) return;
    nachweislauf(nachweisname, [&] { return lohnsteuernachweismonat(*monat); },
                 [](Drucker&, const Lohnsteuernachweis& n) { lohnsteuernachweisausgeben(n); });
}

void lohnsteuernachweisjahrdrucken() {
    nachweislauf(nachweisname, [] { return lohnsteuernachweisjahr(fallnummer); },
                 [](Drucker&, const Lohnsteuernachweis& n) { lohnsteuernachweisausgeben(n); });
}

void lohnsteuernachweisregistrieren() {
    hauptdienste.lohnsteuernachweismonatdrucken = lohnsteuernachweismonatdrucken;
    hauptdienste.lohnsteuernachweisjahrdrucken = lohnsteuernachweisjahrdrucken;
}

}  // namespace soldara
